#include "platform/speech.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QLocalSocket>
#include <QMediaDevices>
#include <QMutex>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTextToSpeech>
#include <QThread>
#include <QTimer>
#include <QVoice>
#include <QWaitCondition>

#include <iterator>
#include <memory>

// One engine of the pool. Never freed: see the header.
struct SpeechEngine {
    QString name;
    QTextToSpeech *tts = nullptr;
    bool taken = false;
    // flite takes the audio output of the moment it is made, for good.
    bool hadOutput = false;
    // Asked to stop and not yet answered: its worker may still be writing.
    bool lettingGo = false;
    QDeadlineTimer letGoLimit;
    // Left alone until then: its audio output may still be going away.
    QDeadlineTimer quiet;
    // Given an utterance that it has not ended (Ready or Error) yet: its worker
    // may be in flite. Bounded, should the end never be told.
    bool working = false;
    QDeadlineTimer workLimit;

    // Milliseconds until it may be given work again; 0 when it may now.
    qint64 restLeft() const
    {
        if (lettingGo && !letGoLimit.hasExpired())
            return qMin<qint64>(50, letGoLimit.remainingTime());
        return qMax<qint64>(0, quiet.remainingTime());
    }
};

namespace {

using Engine = SpeechEngine;

// Long enough for the sound server's late replies about an output the engine
// dropped; measured at well under this, so there is room on a busy machine.
constexpr int kQuietMs = 500;
// The worker answers a stop only once it has written the whole utterance.
constexpr int kLetGoLimitMs = 5000;
// Making an utterance takes a few seconds on a busy machine at most.
constexpr int kWorkLimitMs = 30000;
constexpr int kMakeLimitMs = 10000;

// The ways an utterance is said to flite: as it is, then a hair slower or
// faster, or with a short pause at its end. Each changes the length of the
// sound, and with it whether flite's last piece of sound comes out empty.
struct Way {
    const char *tail;
    double rate;
};
constexpr Way kWays[] = {{"", 0.0}, {"", -0.03}, {" ,", 0.03}, {"", 0.06}, {" , ,", -0.015}};
constexpr int kWayCount = int(std::size(kWays));
constexpr int kHeardWaysKept = 256;

// The way last heard, by voice and text, so that a text said again (the voice
// test's sentence) is heard at once.
QHash<QString, int> &heardWays()
{
    static QHash<QString, int> ways;
    return ways;
}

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

QList<Engine *> &pool()
{
    static auto *engines = new QList<Engine *>;
    return *engines;
}

bool hasAudioOutput() { return !QMediaDevices::defaultAudioOutput().isNull(); }

// speech-dispatcher's client library waits for ever on a daemon that does not
// answer, so that engine is made on a thread of its own with a time limit;
// past it the thread is left to its wait and there is no engine.
QTextToSpeech *makeEngine(const QString &name)
{
    if (name != QLatin1String("speechd"))
        return new QTextToSpeech(name);
    struct Made {
        QMutex mutex;
        QWaitCondition ready;
        QTextToSpeech *tts = nullptr;
        bool done = false;
    };
    auto made = std::make_shared<Made>();
    QThread *home = QThread::currentThread();
    QThread *maker = QThread::create([made, home, name] {
        auto *tts = new QTextToSpeech(name);
        tts->moveToThread(home);
        QMutexLocker lock(&made->mutex);
        made->tts = tts;
        made->done = true;
        made->ready.wakeAll();
    });
    maker->start();
    QMutexLocker lock(&made->mutex);
    if (!made->done)
        made->ready.wait(&made->mutex, QDeadlineTimer(kMakeLimitMs));
    if (!made->done)
        return nullptr; // maker and whatever it makes are left as they are
    QTextToSpeech *tts = made->tts;
    lock.unlock();
    maker->wait();
    delete maker;
    return tts;
}

// An idle engine of that name, or a new one; null when none could be made.
void quietPoolForExit();
void closeRestedEngines();

Engine *acquire(const QString &name)
{
    for (Engine *e : pool()) {
        if (!e->taken && e->name == name) {
            e->taken = true;
            return e;
        }
    }
    const bool hadOutput = hasAudioOutput();
    QTextToSpeech *tts = makeEngine(name);
    if (!tts)
        return nullptr;
    auto *e = new Engine;
    e->name = name;
    e->hadOutput = hadOutput;
    e->tts = tts;
    e->taken = true;
    // Kept up to date whoever holds the engine.
    QObject::connect(e->tts, &QTextToSpeech::stateChanged, e->tts, [e](QTextToSpeech::State s) {
        if (s == QTextToSpeech::Error || (s == QTextToSpeech::Ready && e->lettingGo)) {
            e->lettingGo = false;
            e->quiet = QDeadlineTimer(kQuietMs);
        }
        if (s == QTextToSpeech::Error || s == QTextToSpeech::Ready)
            e->working = false;
    });
    pool().append(e);
    static bool exitHooked = false;
    if (!exitHooked && QCoreApplication::instance()) {
        exitHooked = true;
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                         &quietPoolForExit);
        qAddPostRoutine(&closeRestedEngines);
    }
    return e;
}

void release(Engine *e)
{
    if (e)
        e->taken = false;
}

void stopEngine(Engine *e)
{
    e->tts->stop(QTextToSpeech::BoundaryHint::Immediate);
    e->lettingGo = true;
    e->letGoLimit = QDeadlineTimer(kLetGoLimitMs);
}

// Waits, input aside, until no engine of the pool is still working through a
// stop (each at most its let-go limit).
void settlePool()
{
    const auto busy = [] {
        for (const Engine *e : pool())
            if (e->lettingGo && !e->letGoLimit.hasExpired())
                return true;
        return false;
    };
    if (!busy())
        return;
    QEventLoop rest;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &rest, [&] {
        if (!busy())
            rest.quit();
    });
    poll.start(20);
    rest.exec(QEventLoop::ExcludeUserInputEvents);
}

// Milliseconds until a flite engine may be given an utterance. Its engines
// share flite's voices, and an utterance sets its voice's settings there,
// freeing what an utterance still being made with that voice uses (a crash:
// the voice test's Speak makes a new channel, with an engine of its own, at
// every press). So it waits for its own rest and until no flite engine is
// making an utterance.
qint64 fliteRestLeft(const Engine *self)
{
    qint64 rest = self->restLeft();
    for (const Engine *e : pool()) {
        if (e->name == QLatin1String("speechd") || !e->tts)
            continue;
        if (e->working && !e->workLimit.hasExpired())
            rest = qMax<qint64>(rest, qMin<qint64>(50, e->workLimit.remainingTime()));
        if (e != self)
            rest = qMax(rest, e->restLeft());
    }
    return rest;
}

// The program is quitting: whatever still speaks is stopped, and the exit
// waits until no worker is writing, so the sound server's connection is not
// torn down under one (that hangs the exit).
void quietPoolForExit()
{
    for (Engine *e : pool())
        if (e->tts->state() == QTextToSpeech::Speaking)
            stopEngine(e);
    settlePool();
}

// As the application object goes: flite's engines that are at rest are
// closed, so that their sound streams are gone before Qt Multimedia takes
// down its PulseAudio connection at exit (an open stream can abort or hang
// the exit then). Closing one at rest is safe; one still letting go of a
// stop, or set aside without output, is left to the system.
void closeRestedEngines()
{
    for (Engine *e : pool()) {
        if (e->name != QLatin1String("flite") || !e->tts || e->lettingGo)
            continue;
        if (!e->quiet.hasExpired())
            QThread::msleep(quint64(e->quiet.remainingTime()));
        delete e->tts;
        e->tts = nullptr;
    }
}

// Whether a sound output can be opened right now. The flite engine of Qt 6.4
// crashes when it cannot open one, so it is asked only after this says yes.
// The probes are kept: a sink is opened and closed, never destroyed.
bool audioOutputOpens()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    static auto *probes = new QHash<QByteArray, QAudioSink *>;
    QAudioSink *&probe = (*probes)[device.id()];
    if (!probe) {
        QAudioFormat format;
        format.setSampleRate(16000);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        probe = new QAudioSink(device, format);
    }
    const bool opens = probe->start() != nullptr;
    probe->stop();
    return opens;
}

// The socket speech-dispatcher listens on, as its client library finds it.
QString speechDispatcherSocket()
{
    const QString address = qEnvironmentVariable("SPEECHD_ADDRESS");
    if (address.startsWith(QLatin1String("unix_socket:")))
        return address.mid(12);
    if (!address.isEmpty())
        return {}; // over the network: not ours to wait for
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        runtime = QDir::homePath() + QLatin1String("/.cache");
    return runtime + QLatin1String("/speech-dispatcher/speechd.sock");
}

// Whether speech-dispatcher answers, asked with a time limit of our own. Its
// client library waits for ever when the daemon does not answer, as it does
// while its output hangs for want of a sound server.
bool speechDispatcherAnswers()
{
    const QString path = speechDispatcherSocket();
    if (path.isEmpty())
        return false;
    if (!QFile::exists(path)) {
        // Started as the client library would start it, but within bounds.
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher"));
        if (daemon.isEmpty())
            return false;
        QProcess spawn;
        spawn.start(daemon, {QStringLiteral("--spawn"), QStringLiteral("--communication-method"),
                             QStringLiteral("unix_socket"), QStringLiteral("--socket-path"), path});
        if (!spawn.waitForFinished(10000))
            spawn.kill();
    }
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(2000))
        return false;
    socket.write("SET SELF CLIENT_NAME \"user:vantoli:probe\"\r\n");
    QElapsedTimer clock;
    clock.start();
    while (!socket.canReadLine() && clock.elapsed() < 8000)
        socket.waitForReadyRead(int(8000 - clock.elapsed()));
    const bool answered = socket.canReadLine() && socket.readLine().startsWith("2");
    socket.write("QUIT\r\n");
    socket.flush();
    socket.disconnectFromServer();
    return answered;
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
        if (name == QLatin1String("speechd") && !speechDispatcherAnswers())
            continue;
        Engine *engine = acquire(name);
        if (!engine)
            continue;
        QTextToSpeech &tts = *engine->tts;
        QList<SpeechVoice> found;
        if (engineWorks(tts)) {
            QSet<QString> seen;
            const QList<QLocale> locales = tts.availableLocales();
            for (const QLocale &locale : locales) {
                tts.setLocale(locale);
                const QList<QVoice> vs = tts.availableVoices();
                for (const QVoice &v : vs) {
                    SpeechVoice sv;
                    sv.locale = locale;
                    sv.name = v.name();
                    sv.id = locale.name() + QLatin1Char('/') + v.name();
                    if (seen.contains(sv.id))
                        continue;
                    seen.insert(sv.id);
                    found.append(sv);
                }
            }
        }
        release(engine);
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

SpeechSynthesizer::SpeechSynthesizer(NoEngine, QObject *parent) : QObject(parent) {}

// An engine made while there was no sound output never gets one: when an
// output has come since, it is parked for good and a new one takes its place.
void SpeechSynthesizer::renewDeafEngine()
{
    if (m_engine->name != QLatin1String("flite") || m_engine->hadOutput || !hasAudioOutput())
        return;
    SpeechEngine *deaf = m_engine;
    if (m_wait)
        disconnect(deaf->tts, nullptr, this, nullptr);
    deaf->name = QStringLiteral("(parked)");
    m_engine = acquire(QStringLiteral("flite")); // made on the spot, never null
    // The voice chosen goes along.
    m_engine->tts->setLocale(deaf->tts->locale());
    m_engine->tts->setVoice(deaf->tts->voice());
    release(deaf);
    if (m_wait)
        connect(m_engine->tts, &QTextToSpeech::stateChanged, this,
                [this](QTextToSpeech::State s) { onStateChanged(int(s)); });
}

void SpeechSynthesizer::startEngine()
{
    const QString name = engineName();
    if (name.isEmpty())
        return;
    m_engine = acquire(name);
    if (!m_engine)
        return; // silent: its daemon did not answer
    renewDeafEngine();
    if (!m_wait) {
        m_wait = new QTimer(this);
        m_wait->setSingleShot(true);
        connect(m_wait, &QTimer::timeout, this, &SpeechSynthesizer::sayPending);
    }
    connect(m_engine->tts, &QTextToSpeech::stateChanged, this,
            [this](QTextToSpeech::State s) { onStateChanged(int(s)); });
}

SpeechSynthesizer::~SpeechSynthesizer()
{
    if (!m_engine)
        return;
    if (!m_engine->tts) { // closed as the program ended
        release(m_engine);
        return;
    }
    disconnect(m_engine->tts, nullptr, this, nullptr);
    if (m_phase == Phase::Saying || m_phase == Phase::Speaking)
        stopEngine(m_engine);
    // Nothing waiting may be said from the wait below.
    m_wait->stop();
    m_phase = Phase::Idle;
    // The engine goes back to the pool, never to the destructor; a later
    // owner waits for it to come to rest before it speaks.
    release(m_engine);
    // Dropped while the program runs (a window closing, say): no wait, the
    // window answers at once. Outside any event loop the program is ending
    // (or a script drives it): then no worker may still be writing, or the
    // sound server's connection is torn down under it and the exit hangs.
    if (QThread::currentThread()->loopLevel() == 0)
        settlePool();
}

void SpeechSynthesizer::onStateChanged(int state)
{
    switch (QTextToSpeech::State(state)) {
    case QTextToSpeech::Speaking:
        if (m_phase == Phase::Saying) {
            m_phase = Phase::Speaking;
            if (!std::exchange(m_announced, true))
                emit speakingStarted();
        }
        break;
    case QTextToSpeech::Ready:
        if (m_phase == Phase::Speaking) {
            // Ended by itself: heard whole.
            QHash<QString, int> &ways = heardWays();
            if (ways.size() >= kHeardWaysKept)
                ways.clear();
            ways.insert(utteranceKey(), (m_firstWay + m_tries - 1) % kWayCount);
        }
        if (m_phase == Phase::Saying || m_phase == Phase::Speaking)
            finishUtterance();
        break;
    case QTextToSpeech::Error:
        // Failed once it had begun to play: flite threw its sound away.
        if (m_phase == Phase::Speaking && sayAgain())
            break;
        if (m_phase == Phase::Saying || m_phase == Phase::Speaking)
            finishUtterance();
        break;
    case QTextToSpeech::Paused:
        break;
    }
}

// Says the utterance again the next way, once the engine has rested; false
// when every way was tried.
bool SpeechSynthesizer::sayAgain()
{
    if (m_engine->name != QLatin1String("flite") || m_tries >= kWayCount)
        return false;
    m_phase = Phase::Waiting;
    m_wait->start(int(m_engine->restLeft()));
    return true;
}

QString SpeechSynthesizer::utteranceKey() const
{
    const QTextToSpeech *tts = m_engine->tts;
    return tts->locale().name() + QLatin1Char('/') + tts->voice().name() + QLatin1Char('\n')
           + m_pending;
}

void SpeechSynthesizer::finishUtterance()
{
    m_phase = Phase::Idle;
    m_pending.clear();
    if (m_wait)
        m_wait->stop();
    emit speakingFinished();
}

bool SpeechSynthesizer::isSpeaking() const
{
    // What counts is what was asked for last: the engine reports Speaking only
    // a little after say() and Ready a little after stop().
    return m_phase != Phase::Idle;
}

void SpeechSynthesizer::stopSpeaking()
{
    if (!m_engine || m_phase == Phase::Idle)
        return;
    if (m_phase == Phase::Saying || m_phase == Phase::Speaking)
        stopEngine(m_engine);
    finishUtterance();
}

bool SpeechSynthesizer::setVoice(const QString &id)
{
    if (!m_engine)
        return false;
    QTextToSpeech *tts = m_engine->tts;
    for (const SpeechVoice &v : voices()) {
        if (v.id != id)
            continue;
        if (tts->locale() != v.locale)
            tts->setLocale(v.locale);
        const QList<QVoice> vs = tts->availableVoices();
        for (const QVoice &qv : vs) {
            if (qv.name() == v.name) {
                tts->setVoice(qv);
                return true;
            }
        }
        return false;
    }
    return false;
}

bool SpeechSynthesizer::startSpeakingString(const QString &text)
{
    if (!m_engine || text.trimmed().isEmpty())
        return false;
    // One utterance at a time.
    if (m_phase != Phase::Idle)
        stopSpeaking();
    if (!m_engine->lettingGo)
        renewDeafEngine();
    m_pending = text;
    m_phase = Phase::Waiting;
    m_firstWay = m_engine->name == QLatin1String("flite") ? heardWays().value(utteranceKey()) : 0;
    m_tries = 0;
    m_announced = false;
    // Said from the event loop, after the engine's rest if it needs one.
    m_wait->start(int(m_engine->restLeft()));
    return true;
}

void SpeechSynthesizer::sayPending()
{
    if (m_phase != Phase::Waiting)
        return;
    const bool flite = m_engine->name == QLatin1String("flite");
    const qint64 rest = flite ? fliteRestLeft(m_engine) : m_engine->restLeft();
    if (rest > 0) {
        m_wait->start(int(rest));
        return;
    }
    // speech-dispatcher plays on its own; flite plays through Qt's output.
    if (flite && !audioOutputOpens()) {
        finishUtterance();
        return;
    }
    m_phase = Phase::Saying;
    QString text = m_pending;
    if (flite) {
        const Way &way = kWays[(m_firstWay + m_tries) % kWayCount];
        m_engine->tts->setRate(way.rate);
        text += QLatin1String(way.tail);
    }
    ++m_tries;
    m_engine->working = true;
    m_engine->workLimit = QDeadlineTimer(kWorkLimitMs);
    m_engine->tts->say(text);
}
