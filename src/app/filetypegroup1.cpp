/*
 * Builds the program's file types on first use and turns their extension lists into dialog filters
 * and file name tests. The accessors all go through group(), which creates one shared set and
 * hands out references into it. Converting a type to text also marks it as registered, so those
 * conversions do more than yield a name.
 */
#include "app/filetypegroup1.h"

// Reads Name directly, so unlike the two-type filter below it does not mark the type as
// registered.
QString FileType::filter() const
{
    QStringList patterns;
    for (const QString &ext : Extensions)
        patterns << QLatin1Char('*') + ext;
    return Name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// Compares endings, dot included: "STORY.VTP" matches ".vtp", but "story.vtp.bak" does not.
bool FileType::matches(const QString &fileName) const
{
    for (const QString &ext : Extensions) {
        if (fileName.endsWith(ext, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

namespace FileTypeGroup1 {
namespace {
// The list points at the members beside it, so a copied Group would still point into the first
// one.
struct Group {
    FileType game, passage, jpeg, png, text;
    QList<const FileType *> list;
};

// Extensions are separated by semicolons and keep their order. A stray semicolon would add an
// empty extension, and every file name ends in that.
FileType make(const char *name, const char *extensions, const char *macType, bool imported,
              const char *conforms, const QString &identifier)
{
    FileType t;
    t.Name = QString::fromLatin1(name);
    t.Extensions = QString::fromLatin1(extensions).split(QLatin1Char(';'));
    t.MacType = QString::fromLatin1(macType);
    t.Imported = imported;
    t.ConformsTo = QString::fromLatin1(conforms);
    t.Identifier = identifier;
    return t;
}

Group &group()
{
    // Allocated once and never deleted, so references and pointers handed out stay valid until the
    // program ends.
    static Group *g = [] {
        auto *g = new Group;
        const QString prefix = QStringLiteral(VANTOLI_REVERSE_DNS);
        g->game = make("Vantoli Player File", ".vtgtext;.vtg", "", false, "public.data, public.item",
                       prefix + QStringLiteral(".vantoliplayer-Vantoli-Player-File"));
        g->passage = make("Vantoli File", ".vtptext;.vtp", "", false, "public.data, public.item",
                          prefix + QStringLiteral(".vantoli-Vantoli-File"));
        g->jpeg = make("image/jpeg", ".jfif;.jpe;.jpeg;.jpg", "JPEG", true, "public.image",
                       QStringLiteral("public.jpeg"));
        g->png = make("image/png", ".png", "PNGf", true, "public.image", QStringLiteral("public.png"));
        g->text = make("text/plain",
                       ".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt",
                       "TEXT", true, "public.data, public.content", QStringLiteral("public.text"));
        g->list = {&g->game, &g->passage, &g->jpeg, &g->png, &g->text};
        // The conversion is made for its side effect, setting Registered; the text is dropped.
        for (const FileType *t : g->list)
            (void)QString(*t);
        return g;
    }();
    return *g;
}
} // namespace

void Initialize() { group(); }
const FileType &vantoligame() { return group().game; }
const FileType &vantolifile() { return group().passage; }
const FileType &Jpeg() { return group().jpeg; }
const FileType &Png() { return group().png; }
const FileType &Text() { return group().text; }
QList<const FileType *> all() { return group().list; }

QString filter(const FileType &a, const FileType &b)
{
    QStringList patterns;
    // The patterns of the first type come first, and an extension found in both is listed twice.
    for (const FileType *t : {&a, &b}) {
        for (const QString &ext : t->Extensions)
            patterns << QLatin1Char('*') + ext;
    }
    return QString(a) + QLatin1Char(';') + QString(b) + QStringLiteral(" (") + patterns.join(QLatin1Char(' '))
        + QLatin1Char(')');
}

} // namespace FileTypeGroup1
