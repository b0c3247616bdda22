#pragma once
// The program's own pictures and sounds, and the folder that holds the example
// passages, manuals and sounds. Each picture or sound has an accessor named
// after it that loads it on first use and keeps it: a picture that could not be
// opened is looked for again at the next call, a sound is looked for once per
// run (found or not, every later call gives the same answer).
#include "platform/soundclip.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>

// One sound of the resources: decoded once into memory and played through the
// platform's sound layer, so that it is heard at every play, however long
// after loading. prepare() starts the decoding; the play window does it once
// it is shown, so the first placement finds the samples ready.
class Sound : public SoundClip {
public:
    using SoundClip::SoundClip;
};

namespace Resources {

// The resources folder: "resources" next to the executable in the build tree,
// else the installed share/vantoli-player; empty when neither exists.
QString folder();
// The path of a file of the resources folder, or empty when it is not there.
QString file(const QString &fileName);
// A picture of the resources by its name ("icons8open32", "Girl 1 Pict.jpg"):
// a null image when there is none. Not cached; the accessors below cache.
QImage openPicture(const QString &name);
// A file opened as a sound, or nullptr when it is missing or not a WAV or MP3
// stream. The caller owns it.
Sound *openSound(const QString &path);

// Pictures
QImage Girl1Pict();
QImage icons8open32();
QImage icons8save32();
QImage icons8print32();
QImage New32();
QImage icons8broom32();
QImage Girl32();
QImage icons8dictionary32();
QImage icons8timer32();
QImage icons8Graphic32();
QImage Help32();
QImage iconapp76x761x();
QImage PellamyMobile();
QImage PellamyMobileDark();
QImage ClozeWordmark(); // the About window's second logo
QImage ClozeTextBkgnd();
QImage ClozeSplash2();
QImage iconsplash4();
QImage PellamyLoadPic();
QImage PellamyLoadPicDark();

// Sounds (nullptr: none). They live for the whole run.
Sound *CorrectSnd();
Sound *wrongnd();
Sound *Clapping();
// Prepares the three sounds, so that no later play waits for its player.
void prepareSounds();

// Tests: look pictures up in this folder instead of the built-in ones, and the
// resources folder here instead of next to the executable (empty: the normal
// places). resetForTesting() forgets every cached picture and sound.
void setPictureFolderForTesting(const QString &dir);
void setFolderForTesting(const QString &dir);
void resetForTesting();

} // namespace Resources

// A drawing area that shows a picture: either as a backdrop (drawn at its own
// size from the top-left corner) or by a paint handler of its window.
class PictureCanvas : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<void(class QPainter &, PictureCanvas *)>;
    explicit PictureCanvas(QWidget *parent = nullptr);
    void setBackdrop(const QImage &image);
    void setPainter(Painter painter) { m_painter = std::move(painter); }

protected:
    void paintEvent(class QPaintEvent *event) override;

private:
    QImage m_backdrop;
    Painter m_painter;
};
