#include "platform/soundclip.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QHash>
#include <QMediaDevices>
#include <QThread>
#include <QUrl>

namespace {

// One clip's samples and its sink, on the sound thread.
struct Voice {
    QBuffer *data = nullptr;
    QAudioFormat format;
    QAudioSink *sink = nullptr;
};

// Lives on the sound thread: every member runs there.
//
// Qt 6.4's sink runs this thread's queued events while it is destroyed, so a
// request deleting a sink would run the next request in the middle of its own:
// a play right after a play deleted the same sink a second time. So no request
// deletes a sink: one that is done with is stopped, taken from its voice and
// left to the event loop, where no request is under way.
class SoundRoom : public QObject {
public:
    ~SoundRoom() override
    {
        // The program is ending: requests still queued are dropped, and every
        // stream stops before the sinks and samples (children) go, so none of
        // them reads samples already gone while another is destroyed.
        QCoreApplication::removePostedEvents(this);
        for (Voice &v : m_voices) {
            if (v.sink)
                v.sink->stop();
        }
    }

    void add(int id, const QByteArray &pcm, const QAudioFormat &format)
    {
        Voice v;
        v.data = new QBuffer(this);
        v.data->setData(pcm);
        v.format = format;
        m_voices.insert(id, v);
    }

    void play(int id, const QAudioDevice &device)
    {
        const auto it = m_voices.find(id);
        if (it == m_voices.end())
            return;
        Voice &v = it.value();
        // One still playing is cut short. A new sink every time: Qt 6.4's
        // sink asks for a smaller buffer at each start, until it plays nothing.
        retire(v.sink);
        if (!device.isFormatSupported(v.format))
            return;
        v.sink = new QAudioSink(device, v.format, this);
        v.data->close();
        v.data->open(QIODevice::ReadOnly);
        v.sink->start(v.data);
    }

    void stop(int id)
    {
        const auto it = m_voices.find(id);
        if (it != m_voices.end() && it->sink)
            it->sink->stop();
    }

    void remove(int id)
    {
        const auto it = m_voices.find(id);
        if (it == m_voices.end())
            return;
        Voice v = it.value();
        m_voices.erase(it);
        retire(v.sink);
        v.data->deleteLater();
    }

private:
    // Stops a sink and leaves it to the event loop to delete.
    static void retire(QAudioSink *&sink)
    {
        if (QAudioSink *done = std::exchange(sink, nullptr)) {
            done->stop();
            done->deleteLater();
        }
    }

    QHash<int, Voice> m_voices;
};

class SoundThread : public QThread {
public:
    SoundRoom *room = nullptr;

protected:
    void run() override
    {
        exec();
        // The streams close here, on their own thread, before Qt Multimedia
        // takes down its connection to the sound server.
        delete room;
        room = nullptr;
    }
};

SoundThread *g_thread = nullptr;
bool g_ended = false; // the program is ending: nothing more is posted
int g_lastId = 0;

// As the application object goes. A sound thread stuck on a sound server
// that does not answer is left to the system.
void endSoundThread()
{
    g_ended = true;
    if (!g_thread)
        return;
    g_thread->quit();
    if (g_thread->wait(5000))
        delete g_thread;
    g_thread = nullptr;
}

// Runs work on the sound thread, started on first use; nothing once the
// program is ending.
template <typename Work>
void post(Work work)
{
    if (g_ended || !QCoreApplication::instance())
        return;
    if (!g_thread) {
        g_thread = new SoundThread;
        g_thread->setObjectName(QStringLiteral("sound"));
        g_thread->room = new SoundRoom;
        g_thread->room->moveToThread(g_thread);
        g_thread->start();
        qAddPostRoutine(&endSoundThread);
    }
    SoundRoom *room = g_thread->room;
    QMetaObject::invokeMethod(
        room, [room, work] { work(room); }, Qt::QueuedConnection);
}

} // namespace

SoundClip::SoundClip(const QString &path, QObject *parent) : QObject(parent), m_path(path) {}

SoundClip::~SoundClip()
{
    if (m_id)
        post([id = m_id](SoundRoom *room) { room->remove(id); });
}

qint64 SoundClip::durationMs() const
{
    if (m_phase != Phase::Ready)
        return 0;
    return m_format.durationForBytes(qint32(qMin<qint64>(m_bytes, INT_MAX))) / 1000;
}

void SoundClip::prepare()
{
    if (m_phase != Phase::Unprepared)
        return;
    m_phase = Phase::Decoding;
    // The sound server is reached now, once, rather than at the first play.
    static const bool reached = !QMediaDevices::defaultAudioOutput().isNull();
    Q_UNUSED(reached);
    m_decoder = new QAudioDecoder(this);
    if (!m_decoder->isSupported()) {
        finishDecoding(false);
        return;
    }
    connect(m_decoder, &QAudioDecoder::bufferReady, this, &SoundClip::takeBuffers);
    connect(m_decoder, &QAudioDecoder::finished, this, [this] { finishDecoding(true); });
    connect(m_decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this,
            [this] { finishDecoding(false); });
    m_decoder->setSource(QUrl::fromLocalFile(m_path));
    m_decoder->start();
}

void SoundClip::takeBuffers()
{
    while (m_phase == Phase::Decoding && m_decoder->bufferAvailable()) {
        const QAudioBuffer buffer = m_decoder->read();
        if (!buffer.isValid())
            continue;
        if (!m_format.isValid())
            m_format = buffer.format();
        if (buffer.format() != m_format) {
            // Pieces of another kind cannot be joined into one stream.
            finishDecoding(false);
            return;
        }
        m_pcm.append(buffer.constData<char>(), buffer.byteCount());
    }
}

void SoundClip::finishDecoding(bool ok)
{
    if (m_phase != Phase::Decoding)
        return;
    if (ok)
        takeBuffers();
    if (m_phase != Phase::Decoding)
        return;
    ok = ok && m_format.isValid() && !m_pcm.isEmpty();
    m_phase = ok ? Phase::Ready : Phase::Failed;
    // From within its own signal: it goes once the signal is done.
    m_decoder->disconnect(this);
    m_decoder->deleteLater();
    m_decoder = nullptr;
    if (ok) {
        m_id = ++g_lastId;
        m_bytes = m_pcm.size();
        post([id = m_id, pcm = std::exchange(m_pcm, {}), format = m_format](SoundRoom *room) {
            room->add(id, pcm, format);
        });
    } else {
        m_pcm.clear();
    }
    emit decoded(ok);
    if (ok && std::exchange(m_playWhenReady, false))
        play();
}

void SoundClip::play()
{
    prepare();
    if (m_phase == Phase::Decoding) {
        m_playWhenReady = true;
        return;
    }
    if (m_phase != Phase::Ready)
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return; // no sound output: silence
    post([id = m_id, device](SoundRoom *room) { room->play(id, device); });
}

void SoundClip::stop()
{
    m_playWhenReady = false;
    if (m_id)
        post([id = m_id](SoundRoom *room) { room->stop(id); });
}
