#pragma once
// Short sounds decoded once into memory and played through audio sinks of our
// own, on a thread of their own.
//
// Qt 6.4's QMediaPlayer goes silent when play() comes seconds after its source
// was loaded, and never ends. A sink fed from memory opens a fresh stream at
// every play, however long after loading, so each play is heard. The sinks
// live on the sound thread: opening a stream waits for the sound server, and
// feeding it must not wait for a busy window; the user-interface thread only
// posts the request. Without a sound output (no server, or one that went) a
// play is silent and returns at once.
#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QString>

class QAudioDecoder;

class SoundClip : public QObject {
    Q_OBJECT
public:
    explicit SoundClip(const QString &path, QObject *parent = nullptr);
    ~SoundClip() override;

    QString path() const { return m_path; }
    // Starts decoding the file into memory, once; play() does it when nobody
    // has. Decoding runs in the background; only its pieces pass this thread.
    void prepare();
    bool isPrepared() const { return m_phase != Phase::Unprepared; }
    // The samples are in memory (or the file could not be decoded).
    bool isDecoded() const { return m_phase == Phase::Ready; }
    bool hasFailed() const { return m_phase == Phase::Failed; }
    QAudioFormat format() const { return m_format; }
    qint64 durationMs() const;

    // Plays from the start, cutting short this clip's previous play; other
    // clips play on together. A clip still being decoded plays once it is
    // ready; one that cannot be decoded stays silent.
    void play();
    void stop();

signals:
    // Decoding has ended, with samples or without.
    void decoded(bool ok);

private:
    enum class Phase { Unprepared, Decoding, Ready, Failed };

    void takeBuffers();
    void finishDecoding(bool ok);

    QString m_path;
    Phase m_phase = Phase::Unprepared;
    QAudioDecoder *m_decoder = nullptr;
    QByteArray m_pcm; // while decoding; then the sound thread holds the samples
    qint64 m_bytes = 0;
    QAudioFormat m_format;
    bool m_playWhenReady = false;
    int m_id = 0; // this clip's voice on the sound thread; 0: none yet
};
