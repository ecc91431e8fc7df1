/*
 * Checks the document naming helpers by comparing whole strings, using fixed paths, or files made
 * in a temporary directory where existence matters. The helpers cover backup names, the save-as
 * name chosen from a dialog filter, and the conversion of that filter for file dialogs. They also
 * cover autosave and recovery names, numbered side names for copies, the listing of copies present
 * beside a document, and comma text for lists of files.
 */
#include "document/NomsDocument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Pairs of description and patterns separated by '|', with ';' between patterns; index 1 picks the
// *.OVR pair and index 2 picks *.*.
const QString Filtre = QStringLiteral("fichiers OVR (*.OVR *.ovr)|*.OVR;*.ovr|tous fichiers (*.*)|*.*");

TEST(NomsDocument, BackupNames)
{
    // A rule beginning with '+' is appended to the whole name, with its blanks and extra dots
    // dropped. Otherwise the rule replaces the last extension of the file name, and a dot in a
    // directory name is not one.
    struct { const char *Chemin, *Regle, *Attendu; } cas[] = {
        {"/arcs/pont.OVR", "+bak", "/arcs/pont.OVR.bak"},
        {"/arcs/pont.OVR", " +..bak ", "/arcs/pont.OVR.bak"},
        {"/arcs/pont.OVR", "bak", "/arcs/pont.bak"},
        {"/arcs.2/pont", "bak", "/arcs.2/pont.bak"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(NomBak(QString::fromUtf8(c.Chemin), QString::fromUtf8(c.Regle)), QString::fromUtf8(c.Attendu))
            << c.Chemin << " " << c.Regle;
}

TEST(NomsDocument, SaveAsKeepsTheCaseTypedAndTheFilterExtension)
{
    // An extension matching one of the chosen patterns is kept as typed, in either case. Any other
    // name gets the first pattern's extension appended, so ".txt" becomes ".txt.OVR".
    struct { const char *Choisi; int Index; const char *Attendu; } cas[] = {
        {"/Arcs/Pont.OVR", 1, "/Arcs/Pont.OVR"},
        {"/Arcs/Pont.ovr", 1, "/Arcs/Pont.ovr"},
        {"/Arcs/Pont", 1, "/Arcs/Pont.OVR"},
        {"/Arcs/Pont.txt", 1, "/Arcs/Pont.txt.OVR"},
        {"/Arcs.v2/Pont", 1, "/Arcs.v2/Pont.OVR"},
        // "*.*" gives no usable extension: the name as typed
        {"/Arcs/Pont.txt", 2, "/Arcs/Pont.txt"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(NomEnregistrerSous(QString::fromUtf8(c.Choisi), Filtre, c.Index), QString::fromUtf8(c.Attendu))
            << c.Choisi << " " << c.Index;
}

TEST(NomsDocument, FilterForTheFileDialogs)
{
    // Each pair becomes "description (patterns)", with ';' turned into a blank and ";;" between
    // pairs; a trailing '|' adds no entry.
    EXPECT_EQ(FiltreDialogue(Filtre), QStringLiteral("fichiers OVR (*.OVR *.ovr);;tous fichiers (*.*)"));
    EXPECT_EQ(FiltreDialogue(QStringLiteral("textes|*.txt;*.TXT|")), QStringLiteral("textes (*.txt *.TXT)"));
}

TEST(NomsDocument, AutosaveCopyNames)
{
    EXPECT_EQ(NomCopieSvgAuto(QStringLiteral("/arcs/pont.OVR"), QStringLiteral("OVR")),
              QStringLiteral("/arcs/pont.OVR.SVG"));
    // A document with no name gets "non enregistré" in the current directory.
    EXPECT_EQ(NomCopieSvgAuto(QString(), QStringLiteral("OVR")),
              QDir::current().absoluteFilePath(QStringLiteral("non enregistré.OVR.SVG")));
}

TEST(NomsDocument, RecoveryNamesBesideTheDamagedFileAndFree)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pont = dir.filePath(QStringLiteral("pont.OVR"));
    const QString ovr = QStringLiteral("OVR");
    EXPECT_EQ(NomRecupere(pont, ovr), dir.filePath(QStringLiteral("pont (récupéré).OVR")));
    QFile(dir.filePath(QStringLiteral("pont (récupéré).OVR"))).open(QIODevice::WriteOnly);
    // Once the plain recovery name exists, numbering starts at 2.
    EXPECT_EQ(NomRecupere(pont, ovr), dir.filePath(QStringLiteral("pont (récupéré 2).OVR")));
    // Whatever the damaged file's name, what is kept of it is a document.
    const struct
    {
        const char *nom;
        const char *recupere;
    } cas[] = {
        {"pont.ovr", "pont (récupéré).ovr"},
        {"pont.OVR.bak", "pont.OVR (récupéré).OVR"},
        {"pont.OVR.SVG", "pont.OVR (récupéré).OVR"},
        {"sans", "sans (récupéré).OVR"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(NomRecupere(dir.filePath(QString::fromUtf8(c.nom)), ovr),
                  dir.filePath(QString::fromUtf8(c.recupere)));
    }
}

TEST(NomsDocument, ACopyThatMayNotReplaceItsFileGoesBeside)
{
    // The number goes before the last extension, or at the end when the file name has none; the
    // dot in "arcs.d" does not count.
    EXPECT_EQ(NomCopieAutre(QStringLiteral("/arcs/pont.OVR.bak")), QStringLiteral("/arcs/pont.OVR (2).bak"));
    EXPECT_EQ(NomCopieAutre(QStringLiteral("/arcs/pont.OVR.SVG")), QStringLiteral("/arcs/pont.OVR (2).SVG"));
    EXPECT_EQ(NomCopieAutre(QStringLiteral("/arcs.d/pont")), QStringLiteral("/arcs.d/pont (2)"));
}

// A file already at a side name is passed over unless the chooser takes it;
// a dangling link counts as a file, as a write would go through it.
TEST(NomsDocument, SideNamesPassOverTheFilesThere)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto nom = [&](const char *n) { return dir.filePath(QString::fromUtf8(n)); };
    // An ASSERT inside this lambda only leaves the lambda, not the test.
    const auto creer = [](const QString &c) { QFile f(c); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); };
    const QString svg = nom("pont.OVR.SVG");
    // With no file there and no chooser, the plain name itself is free.
    EXPECT_EQ(NomCopieLibre(svg, {}), svg);
    creer(svg);
    creer(nom("pont.OVR (2).SVG"));
    // The link's target does not exist, so it dangles, yet " (3)" counts as taken.
    ASSERT_TRUE(QFile::link(nom("ailleurs"), nom("pont.OVR (3).SVG")));
    EXPECT_EQ(NomCopieLibre(svg, {}), nom("pont.OVR (4).SVG"));
    // NomCopieAutre never gives the plain name; here it gives the same " (4)" as NomCopieLibre.
    EXPECT_EQ(NomCopieAutre(svg), nom("pont.OVR (4).SVG"));
    // The chooser gets each name and whether a file is there, and returning true takes that name.
    // This one refuses the taken plain name but takes the taken " (2)", which comes before " (4)".
    const TChoixNom deux = [&](const QString &n, bool pris) { return !pris || n == nom("pont.OVR (2).SVG"); };
    EXPECT_EQ(NomCopieLibre(svg, deux), nom("pont.OVR (2).SVG"));

    // Bounded: the last side name is " (999)"; when every one is taken, none.
    for (int n = 4; n <= 998; ++n)
        creer(dir.filePath(QStringLiteral("pont.OVR (%1).SVG").arg(n)));
    // With " (2)" to " (998)" taken, " (999)" is the last one tried.
    EXPECT_EQ(NomCopieAutre(svg), nom("pont.OVR (999).SVG"));
    EXPECT_EQ(NomCopieLibre(svg, {}), nom("pont.OVR (999).SVG"));
    creer(nom("pont.OVR (999).SVG"));
    EXPECT_EQ(NomCopieAutre(svg), QString());
    EXPECT_EQ(NomCopieLibre(svg, {}), QString());
}

TEST(NomsDocument, TheCopiesOfADocumentPresentBesideIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Only regular files at the plain name or at " (n)" count, where n has no leading zero and is
    // at most 999. They are listed plain name first, then by number, so 2 comes before 10. The
    // directory at " (3)" and the other names made here are not listed.
    for (const char *n : {"pont.OVR.SVG", "pont.OVR (10).SVG", "pont.OVR (2).SVG", "pont.OVR (02).SVG",
                          "pont.OVR (x).SVG", "pont.OVR (1000).SVG", "pont.OVR (2).bak", "pont.OVR (2) (3).SVG",
                          "autre.OVR.SVG"})
        QFile(dir.filePath(QString::fromUtf8(n))).open(QIODevice::WriteOnly);
    QDir(dir.path()).mkdir(QStringLiteral("pont.OVR (3).SVG"));
    const QString svg = dir.filePath(QStringLiteral("pont.OVR.SVG"));
    EXPECT_EQ(NomsCopiesPresentes(svg),
              (QStringList{svg, dir.filePath(QStringLiteral("pont.OVR (2).SVG")),
                           dir.filePath(QStringLiteral("pont.OVR (10).SVG"))}));
    EXPECT_TRUE(NomsCopiesPresentes(dir.filePath(QStringLiteral("absent.OVR.SVG"))).isEmpty());
}

TEST(NomsDocument, CommaText)
{
    const QStringList entrees = {QStringLiteral("/a/pont.OVR"), QStringLiteral("/mes arcs/x,y.OVR"),
                                 QStringLiteral("/a/\"q\".OVR")};
    const QString texte = TexteVirgule(entrees);
    // Entries holding a comma or a blank are quoted, and quotes inside them are doubled.
    EXPECT_EQ(texte, QStringLiteral("/a/pont.OVR,\"/mes arcs/x,y.OVR\",\"/a/\"\"q\"\".OVR\""));
    EXPECT_EQ(ListeVirgule(texte), entrees);
    // unquoted blanks separate entries too
    EXPECT_EQ(ListeVirgule(QStringLiteral("  a b,c ,")), (QStringList{"a", "b", "c", ""}));
    EXPECT_TRUE(ListeVirgule(QString()).isEmpty());
}

} // namespace
