#pragma once
// The rules behind the editor sheet's inputs, free of any window: line ends,
// the two number fields, reading a text file, and taking a picture from a
// file or a drop (a picture too large to be used is said so in a box, through
// the dialog seam).
#include <QImage>
#include <QString>
#include <optional>

class QMimeData;
class QByteArray;

namespace EditorInputs {

// The sheet's text as the builder wants it: every line end (CR LF, LF, CR and
// the paragraph and line separators of a text area) becomes one carriage return.
// A text handed over with std::move is changed in place, not copied.
QString toBuilderText(QString text);
// A text file's content for the text area: CR LF, LF and CR become the platform's line end.
QString toTextAreaText(const QString &text);
// Bytes read as UTF-8 (a leading byte-order mark is the encoding's, not the text's).
QString decodeText(const QByteArray &bytes);

enum class TextFile { Ok, Unreadable };
// Reads a whole text file into text (line ends for the text area); text is
// left alone when the file cannot be opened or read.
TextFile readTextFile(const QString &path, QString &text);

// The most items a passage file holds: it counts them in 16 bits (unsigned).
inline constexpr qint64 kMaxItems = 65535;

// Only ASCII digits, at most two: the two number fields accept nothing else.
inline constexpr const char *kDigitFieldPattern = "[0-9]{0,2}";
inline constexpr int kDigitFieldLength = 2;
// The every-n-th-word field as a number; none when it is empty (Apply refuses
// then, rather than taking it for 0, which would remove every word).
std::optional<qint64> everyNth(const QString &field);
// The extra-words field as a number; empty counts as 0.
double extraWords(const QString &field);

// A size scaled down, keeping its shape, to at most the pixels a saved game's
// picture may claim; a size within that bound is returned as it is.
QSize fittedSize(const QSize &size);
enum class PictureFile { Ok, NotAPicture, TooLarge };
// A regular PNG or JPEG file as a picture, scaled while it is decoded to fit
// fittedSize, keeping its shape. NotAPicture (no message: the editor takes
// whatever the reader gives) for anything else, a pipe or device included, or
// when it cannot be decoded; TooLarge when it needed scaling and the decoder
// could not make it at any size it tried. claimed: the size the file gives.
PictureFile readPictureFile(const QString &path, QImage &picture, QSize *claimed = nullptr);
// readPictureFile's picture; a picture too large to be used is said so in a
// box and gives a null image, as anything that is not a picture does.
QImage readPicture(const QString &path);
// Whether the well takes this drop: a picture, or a PNG or JPEG file.
bool dropAccepted(const QMimeData *mime);
// The first picture or picture file of a drop; a null image when none reads
// (a file too large to be used is said so, as by readPicture).
QImage pictureFromDrop(const QMimeData *mime);

} // namespace EditorInputs
