#include "platform/speech.h"

#include <QEventLoop>
#include <QTextToSpeech>
#include <QTimer>
#include <QVoice>

namespace {

struct Catalogue {
    bool built = false;
    QString engine;
    QList<SpeechVoice> voices;
};

QString g_pinnedEngine; // empty: choose
bool g_pinned = false;

Catalogue &catalogue()
{
    static Catalogue c;
    return c;
}

bool engineWorks(QTextToSpeech &tts)
{
    return tts.engine().size() > 0 && tts.state() != QTextToSpeech::Error;
}

void build(Catalogue &c)
{
    c.built = true;
    c.engine.clear();
    c.voices.clear();
    QStringList candidates;
    if (g_pinned)
        candidates << g_pinnedEngine;
    else
        candidates << QStringLiteral("speechd") << QStringLiteral("flite");
    const QStringList installed = QTextToSpeech::availableEngines();
    for (const QString &name : candidates) {
        if (!installed.contains(name))
            continue;
        QTextToSpeech tts(name);
        if (!engineWorks(tts))
            continue;
        QList<SpeechVoice> found;
        const QList<QLocale> locales = tts.availableLocales();
        for (const QLocale &locale : locales) {
            tts.setLocale(locale);
            const QList<QVoice> vs = tts.availableVoices();
            for (const QVoice &v : vs) {
                SpeechVoice sv;
                sv.locale = locale;
                sv.name = v.name();
                sv.id = locale.name() + QLatin1Char('/') + v.name();
                bool dup = false;
                for (const SpeechVoice &o : found)
                    dup = dup || o.id == sv.id;
                if (!dup)
                    found.append(sv);
            }
        }
        // An engine without a single voice cannot speak: try the next one.
        if (found.isEmpty())
            continue;
        c.engine = name;
        c.voices = found;
        return;
    }
}

} // namespace

const QList<SpeechVoice> &SpeechSynthesizer::voices()
{
    Catalogue &c = catalogue();
    if (!c.built)
        build(c);
    return c.voices;
}

QString SpeechSynthesizer::engineName()
{
    voices();
    return catalogue().engine;
}

int SpeechSynthesizer::availableVoicesCount() { return int(voices().size()); }

QString SpeechSynthesizer::availableVoice(int position)
{
    const QList<SpeechVoice> &vs = voices();
    if (position < 0 || position >= vs.size())
        return {};
    return vs.at(position).id;
}

QString SpeechSynthesizer::voiceName(const QString &id)
{
    for (const SpeechVoice &v : voices())
        if (v.id == id)
            return v.name;
    return {};
}

void SpeechSynthesizer::setEngineForTesting(const QString &engine)
{
    g_pinned = !engine.isEmpty();
    g_pinnedEngine = engine;
    catalogue().built = false;
}

void SpeechSynthesizer::setVoicesForTesting(const QList<SpeechVoice> &voices)
{
    g_pinned = true;
    g_pinnedEngine = QStringLiteral("none");
    Catalogue &c = catalogue();
    c.built = true;
    c.engine.clear();
    c.voices = voices;
}

SpeechSynthesizer::SpeechSynthesizer(QObject *parent) : QObject(parent) { startEngine(); }

void SpeechSynthesizer::startEngine()
{
    const QString engine = engineName();
    if (engine.isEmpty())
        return;
    m_tts = new QTextToSpeech(engine, this);
    connect(m_tts, &QTextToSpeech::stateChanged, this,
            [this](QTextToSpeech::State s) { onStateChanged(int(s)); });
}

SpeechSynthesizer::SpeechSynthesizer(NoEngine, QObject *parent) : QObject(parent) {}

SpeechSynthesizer::~SpeechSynthesizer()
{
    // The flite engine crashes when destroyed while it speaks or has just been
    // stopped: stop it and let it come to rest first (briefly at most).
    if (!m_tts || m_tts->state() != QTextToSpeech::Speaking)
        return;
    QEventLoop rest;
    QTimer::singleShot(3000, &rest, &QEventLoop::quit);
    connect(m_tts, &QTextToSpeech::stateChanged, &rest, [&rest](QTextToSpeech::State s) {
        if (s != QTextToSpeech::Speaking)
            rest.quit();
    });
    m_tts->stop(QTextToSpeech::BoundaryHint::Immediate);
    if (m_tts->state() == QTextToSpeech::Speaking)
        rest.exec();
}

void SpeechSynthesizer::onStateChanged(int state)
{
    switch (QTextToSpeech::State(state)) {
    case QTextToSpeech::Speaking:
        emit speakingStarted();
        break;
    case QTextToSpeech::Ready:
    case QTextToSpeech::Error:
        // The engine's late word on an utterance we stopped already.
        if (m_stopping) {
            m_stopping = false;
            break;
        }
        if (m_busy) {
            m_busy = false;
            emit speakingFinished();
        }
        break;
    case QTextToSpeech::Paused:
        break;
    }
}

bool SpeechSynthesizer::isSpeaking() const
{
    // The engine reports Speaking only a little after say() and Ready a little
    // after stop(); what counts is what was asked for last.
    return m_busy;
}

void SpeechSynthesizer::stopSpeaking()
{
    if (!m_tts)
        return;
    if (m_tts->state() == QTextToSpeech::Speaking)
        m_stopping = true;
    m_tts->stop(QTextToSpeech::BoundaryHint::Immediate);
    if (m_busy) {
        m_busy = false;
        emit speakingFinished();
    }
}

bool SpeechSynthesizer::setVoice(const QString &id)
{
    if (!m_tts)
        return false;
    // An engine that failed (its sound output went away, say) stays failed:
    // start a fresh one, so that speech works again once the output is back.
    if (m_tts->state() == QTextToSpeech::Error) {
        delete m_tts;
        m_tts = nullptr;
        m_busy = m_stopping = false;
        startEngine();
        if (!m_tts)
            return false;
    }
    for (const SpeechVoice &v : voices()) {
        if (v.id != id)
            continue;
        if (m_tts->locale() != v.locale)
            m_tts->setLocale(v.locale);
        const QList<QVoice> vs = m_tts->availableVoices();
        for (const QVoice &qv : vs) {
            if (qv.name() == v.name) {
                m_tts->setVoice(qv);
                return true;
            }
        }
        return false;
    }
    return false;
}

bool SpeechSynthesizer::startSpeakingString(const QString &text)
{
    if (!m_tts || text.trimmed().isEmpty() || m_tts->state() == QTextToSpeech::Error)
        return false;
    m_busy = true;
    m_tts->say(text);
    return true;
}
