#pragma once
// Speaking with the system's voices over QTextToSpeech.
//
// One catalogue of voices is built once per run, across every locale the
// engine offers (QTextToSpeech lists only the current locale's voices), with
// identifiers of our own that stay the same between runs: locale name, "/",
// voice name (for example "en_US/slt"). The engine is speech-dispatcher when it
// connects, else flite, else none: then there are no voices and nothing is
// ever spoken, but nothing fails either.
#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

class QTextToSpeech;

struct SpeechVoice {
    QString id;     // "en_US/slt"
    QString name;   // the engine's voice name, shown to the user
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
    // Starts speaking and returns at once; false when nothing could be started.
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
    void speakingStarted();
    void speakingFinished();

protected:
    // For test doubles: no engine at all.
    struct NoEngine {};
    SpeechSynthesizer(NoEngine, QObject *parent);

private:
    void startEngine();
    void onStateChanged(int state);

    QTextToSpeech *m_tts = nullptr;
    bool m_busy = false;
    bool m_stopping = false;
};
