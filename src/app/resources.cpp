/*
 * Finds the program's pictures and sounds and keeps them for reuse, and paints pictures in a small
 * widget. Two macros stamp out the accessors; each accessor owns one heap entry, which it adds to
 * a shared list on its first call so that resetForTesting() can empty them together. Pictures come
 * from the compiled-in resources, or from a test folder when one is set, while sounds are files on
 * disk found through folder() and file(). The overrides at the top of the unnamed namespace steer
 * both searches, but changing them does not touch what is already cached.
 */
#include "app/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

// The pictures are compiled into the static library; nothing else refers to
// them, so they are registered by hand before the first look-up.
static void initPictures()
{
    // Q_INIT_RESOURCE declares a function in the scope around it, so this helper must stay outside
    // every namespace. The function static makes the registration run once, however often
    // openPicture() calls in.
    static const bool done = [] {
        Q_INIT_RESOURCE(vantoli);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {

QString g_pictureFolder;
QString g_folder;
bool g_folderOverridden = false;

// Every cache, so that tests can forget them all at once.
struct PictureCache {
    // Null stands for "nothing loaded", which is why a failed load is tried again.
    QImage image;
};
struct SoundCache {
    // Tells "not looked for yet" from "looked for and not found"; a null pointer alone could not.
    bool tried = false;
    Sound *sound = nullptr;
};
QList<PictureCache *> &pictureCaches()
{
    static QList<PictureCache *> all;
    return all;
}
QList<SoundCache *> &soundCaches()
{
    static QList<SoundCache *> all;
    return all;
}

// Returning by value is cheap: QImage shares its pixels until one copy is changed.
QImage cachedPicture(PictureCache &cache, const QString &name)
{
    if (cache.image.isNull())
        cache.image = Resources::openPicture(name);
    return cache.image;
}

Sound *cachedSound(SoundCache &cache, const QString &fileName)
{
    if (!cache.tried) {
        // Set before the search, so a missing file or one that is no sound also counts as tried
        // and the disk is not searched again.
        cache.tried = true;
        const QString path = Resources::file(fileName);
        if (!path.isEmpty())
            cache.sound = Resources::openSound(path);
    }
    return cache.sound;
}

// Judges by the first bytes, not by the file name. WAV needs all 12: "RIFF" at 0 and "WAVE" at 8.
// For a bare MPEG frame two bytes are enough: FF FB passes since FB & E0 is E0, FF 1B fails since
// 1B & E0 is 0.
bool isSoundStream(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(12);
    if (head.size() >= 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE")
        return true;
    if (head.startsWith("ID3"))
        return true;
    // A bare MPEG audio frame: eleven set sync bits.
    return head.size() >= 2 && quint8(head[0]) == 0xFF && (quint8(head[1]) & 0xE0) == 0xE0;
}

} // namespace

// The entry is never freed, so the pointers in the list and in the function static stay valid. The
// resource name must be a string literal, as QStringLiteral demands.
#define VANTOLI_PICTURE(fn, resourceName)                                                          \
    QImage Resources::fn()                                                                         \
    {                                                                                              \
        static PictureCache *cache = [] {                                                          \
            auto *c = new PictureCache;                                                            \
            pictureCaches().append(c);                                                             \
            return c;                                                                              \
        }();                                                                                       \
        return cachedPicture(*cache, QStringLiteral(resourceName));                               \
    }

#define VANTOLI_SOUND(fn, fileName)                                                                \
    Sound *Resources::fn()                                                                         \
    {                                                                                              \
        static SoundCache *cache = [] {                                                            \
            auto *c = new SoundCache;                                                              \
            soundCaches().append(c);                                                               \
            return c;                                                                              \
        }();                                                                                       \
        return cachedSound(*cache, QStringLiteral(fileName));                                     \
    }

// The name's form decides the search: one with a dot is taken as it stands, one without gets
// ".png" added by openPicture().
VANTOLI_PICTURE(Girl1Pict, "Girl 1 Pict.jpg")
VANTOLI_PICTURE(icons8open32, "icons8open32")
VANTOLI_PICTURE(icons8save32, "icons8save32")
VANTOLI_PICTURE(icons8print32, "icons8print32")
VANTOLI_PICTURE(New32, "New32")
VANTOLI_PICTURE(icons8broom32, "icons8broom32")
VANTOLI_PICTURE(Girl32, "Girl32")
VANTOLI_PICTURE(icons8dictionary32, "icons8dictionary32")
VANTOLI_PICTURE(icons8timer32, "icons8timer32")
VANTOLI_PICTURE(icons8Graphic32, "icons8Graphic32")
VANTOLI_PICTURE(Help32, "Help32")
VANTOLI_PICTURE(iconapp76x761x, "iconapp76x761x")
VANTOLI_PICTURE(PellamyMobile, "PellamyMobile")
VANTOLI_PICTURE(PellamyMobileDark, "PellamyMobileDark")
VANTOLI_PICTURE(ClozeWordmark, "ClozeWordmark")
VANTOLI_PICTURE(ClozeTextBkgnd, "ClozeTextBkgnd")
VANTOLI_PICTURE(ClozeSplash2, "ClozeSplash2")
VANTOLI_PICTURE(iconsplash4, "iconsplash4")
VANTOLI_PICTURE(PellamyLoadPic, "PellamyLoadPic")
VANTOLI_PICTURE(PellamyLoadPicDark, "PellamyLoadPicDark")

VANTOLI_SOUND(CorrectSnd, "CorrectSnd.mp3")
VANTOLI_SOUND(wrongnd, "wrongnd.wav")
VANTOLI_SOUND(Clapping, "Clapping.wav")

QString Resources::folder()
{
    // An override is final: when it is no directory the answer is empty, with no fall back to the
    // normal places.
    if (g_folderOverridden)
        return QFileInfo(g_folder).isDir() ? g_folder : QString();
    QStringList candidates;
    // applicationDirPath() needs an application object; without one only the compiled-in directory
    // is tried.
    if (QCoreApplication::instance()) {
        const QString exeDir = QCoreApplication::applicationDirPath();
        candidates << exeDir + QStringLiteral("/resources")
                   << exeDir + QStringLiteral("/../share/vantoli-player");
    }
    candidates << QStringLiteral(VANTOLI_SHARE_DIR);
    // The first existing directory wins. cleanPath() resolves the climb, so
    // /opt/v/bin/../share/vantoli-player becomes /opt/v/share/vantoli-player.
    for (const QString &dir : candidates) {
        if (QFileInfo(dir).isDir())
            return QDir::cleanPath(dir);
    }
    return {};
}

QString Resources::file(const QString &fileName)
{
    const QString dir = folder();
    // Only a plain name of the folder itself: never a path that climbs out of it.
    if (dir.isEmpty() || fileName.isEmpty() || fileName.contains(QLatin1Char('/')))
        return {};
    const QString path = dir + QLatin1Char('/') + fileName;
    // The isFile() test also turns away "..", which has no slash but is a directory.
    return QFileInfo(path).isFile() ? path : QString();
}

QImage Resources::openPicture(const QString &name)
{
    initPictures();
    QStringList candidates;
    const bool hasExtension = name.contains(QLatin1Char('.'));
    // A test folder replaces the built-in pictures entirely, so a picture missing from it gives a
    // null image.
    if (!g_pictureFolder.isEmpty()) {
        candidates << g_pictureFolder + QLatin1Char('/') + name;
        if (!hasExtension)
            candidates << g_pictureFolder + QLatin1Char('/') + name + QStringLiteral(".png");
    } else if (hasExtension) {
        candidates << QStringLiteral(":/pictures/") + name;
    } else {
        candidates << QStringLiteral(":/icons/") + name + QStringLiteral(".png")
                   << QStringLiteral(":/pictures/") + name + QStringLiteral(".png");
    }
    for (const QString &path : candidates) {
        if (!QFileInfo::exists(path))
            continue;
        // A candidate that exists but does not decode is passed over, and the next one gets its
        // chance.
        QImage image(path);
        if (!image.isNull())
            return image;
    }
    return {};
}

Sound *Resources::openSound(const QString &path)
{
    if (!isSoundStream(path))
        return nullptr;
    // The application object becomes the parent, so a sound nobody deletes goes when it does.
    return new Sound(path, QCoreApplication::instance());
}

void Resources::prepareSounds()
{
    // Calling the accessors loads whichever sounds are not loaded yet.
    for (Sound *sound : {CorrectSnd(), wrongnd(), Clapping()}) {
        if (sound)
            sound->prepare();
    }
}

void Resources::setPictureFolderForTesting(const QString &dir) { g_pictureFolder = dir; }

void Resources::setFolderForTesting(const QString &dir)
{
    g_folder = dir;
    // A folder that does not exist still counts as an override; only an empty string restores the
    // normal search.
    g_folderOverridden = !dir.isEmpty();
}

void Resources::resetForTesting()
{
    // Entries are emptied, not removed, because the accessors keep pointing at them. Sound
    // pointers handed out earlier are invalid afterwards.
    for (PictureCache *c : pictureCaches())
        c->image = QImage();
    for (SoundCache *c : soundCaches()) {
        c->tried = false;
        delete c->sound;
        c->sound = nullptr;
    }
}

PictureCanvas::PictureCanvas(QWidget *parent) : QWidget(parent) {}

void PictureCanvas::setBackdrop(const QImage &image)
{
    m_backdrop = image;
    update();
}

void PictureCanvas::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The backdrop goes first, so a paint handler set as well draws on top of it.
    if (!m_backdrop.isNull())
        p.drawImage(QPoint(0, 0), m_backdrop);
    if (m_painter)
        m_painter(p, this);
}
