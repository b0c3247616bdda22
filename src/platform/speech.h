#pragma once
// Speaking with the system's voices over QTextToSpeech.
//
// One catalogue of voices is built once per run, across every locale the
// engine offers (QTextToSpeech lists only the current locale's voices), with
// identifiers of our own that stay the same between runs: locale name, "/",
// voice name (for example "en_US/slt"). The engine is speech-dispatcher when it
// connects, else flite, else none: then there are no voices and nothing is
// ever spoken, but nothing fails either.
//
// Engines are kept for the whole run and handed from one synthesizer to the
// next: Qt 6.4's flite engine crashes when it is destroyed, or given new work,
// while its audio output is still being torn down (after a failed utterance or
// a stop), and it crashes when asked to speak while the sound server is gone.
// So an engine is never destroyed, rests a moment after such an end, and is
// asked to speak only when an audio output can be opened. The same engine
// throws away an utterance whose last piece of sound comes out empty, after it
// has written all the rest, and ends it in Error: whether that happens depends
// on the exact length of the sound, so such an utterance is said again a hair
// slower or faster, or with a short pause at its end, until one is heard (and
// the way that was heard is kept for the next time). A speech-dispatcher
// that does not answer (its own output hangs without a sound server) is given
// a few seconds and then passed over, rather than waited for.
#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

class QTextToSpeech;
class QTimer;
struct SpeechEngine; // one engine of the pool

struct SpeechVoice {
    QString id;   // "en_US/slt"
    QString name; // the engine's voice name, shown to the user
    QLocale locale;
};

class SpeechSynthesizer : public QObject {
    Q_OBJECT
public:
    // Speaks with the catalogue's engine; no voice is set until setVoice().
    explicit SpeechSynthesizer(QObject *parent = nullptr);
    ~SpeechSynthesizer() override;

    // True from startSpeakingString() until the utterance has ended or was stopped.
    virtual bool isSpeaking() const;
    virtual void stopSpeaking();
    // True when id names a voice of the catalogue and the engine took it.
    virtual bool setVoice(const QString &id);
    // Starts speaking and returns at once; false when there is no engine or
    // nothing to say. An utterance that cannot be heard (no sound output, the
    // engine failed) ends with speakingFinished() and no speakingStarted().
    // Another utterance asked for while one is spoken replaces it.
    virtual bool startSpeakingString(const QString &text);

    // ---- the catalogue ----
    // "speechd", "flite", or empty when no engine works.
    static QString engineName();
    static const QList<SpeechVoice> &voices();
    static int availableVoicesCount();
    // The identifier of the voice at a 0-based position; empty outside the list.
    static QString availableVoice(int position);
    // The display name of a voice; empty for an unknown identifier.
    static QString voiceName(const QString &id);

    // Tests pin the engine ("flite", or "none" for silence) before the first use
    // of the catalogue, or reset it with an empty name to choose again.
    static void setEngineForTesting(const QString &engine);
    // Tests and benchmarks: a catalogue of their own (empty: no voice at all);
    // no engine is asked and nothing is spoken with these voices.
    static void setVoicesForTesting(const QList<SpeechVoice> &voices);

signals:
    // The engine began to play the utterance (once, also when it is said again).
    void speakingStarted();
    void speakingFinished();

protected:
    // For test doubles: no engine at all.
    struct NoEngine {};
    SpeechSynthesizer(NoEngine, QObject *parent);

private:
    enum class Phase { Idle, Waiting, Saying, Speaking };

    void startEngine();
    void renewDeafEngine();
    void onStateChanged(int state);
    void sayPending();
    bool sayAgain();
    void finishUtterance();
    QString utteranceKey() const;

    SpeechEngine *m_engine = nullptr;
    Phase m_phase = Phase::Idle;
    QString m_pending;
    QTimer *m_wait = nullptr;
    // How the utterance is said: its first way, and how many were tried.
    int m_firstWay = 0;
    int m_tries = 0;
    bool m_announced = false;
};
