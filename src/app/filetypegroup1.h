#pragma once
// The five kinds of file the program names: its saved games and passages,
// JPEG and PNG pictures, and plain text.
#include <QList>
#include <QString>
#include <QStringList>

struct FileType {
    QString Name;
    QStringList Extensions; // each with its leading dot, in the declared order
    QString MacType;
    QString MacCreator;
    QString MimeType;
    bool Imported = false;
    QString ConformsTo;
    QString Identifier;

    // A Qt name filter: "Vantoli File (*.vtptext *.vtp)".
    QString filter() const;
    // Whether the file name ends in one of the extensions (letter case ignored).
    bool matches(const QString &fileName) const;
    // The name, as a type converts to text; converting registers the type first.
    operator QString() const
    {
        Registered = true;
        return Name;
    }
    // Registered with the desktop: on Linux the installed shared-mime-info and
    // desktop entry declare the program's own types, so this only records it.
    mutable bool Registered = false;
};

namespace FileTypeGroup1 {
// Creates the five types once; later calls do nothing.
void Initialize();
// Each returns the same object on every call (created on first use).
const FileType &vantoligame();
const FileType &vantolifile();
const FileType &Jpeg();
const FileType &Png();
const FileType &Text();
// All five, in creation order.
QList<const FileType *> all();
// One Qt name filter for two types: "image/jpeg;image/png (*.jfif ... *.png)".
QString filter(const FileType &a, const FileType &b);
} // namespace FileTypeGroup1
