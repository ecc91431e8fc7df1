/*
 * Tests the loader of numbered texts. Charger reads a block of language names up to the first
 * blank line, then entries, each a number followed by lines framed by ">" and "<", and reports Lu,
 * Illisible or Absent. The tests also cover choosing an active language and how a fault stops the
 * reading.
 */
#include "app/TextesNdC.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {
// The names block ends at the blank line and ";;" starts a comment wherever it stands. Entry 12
// has two lines, the first padded with spaces outside its markers.
const QString Deux = QStringLiteral(
    "Français\r\n"
    ";; a comment does not end the names\r\n"
    "english ;; with a comment\r\n"
    "\r\n"
    "12\r\n"
    "  >a_b<  \r\n"
    ">second<\r\n"
    ";; between entries\r\n"
    "3\r\n"
    ">x<\r\n"
    ">y<\r\n");
} // namespace

TEST(TextesNdC, NamesBlockEntriesCommentsAndTabs)
{
    TTextesNdC t;
    ASSERT_EQ(t.Charger(Deux), TTextesNdC::Lu);
    EXPECT_EQ(t.Langues(), (QStringList{QStringLiteral("français"), QStringLiteral("english")}));
    // "  >a_b<  " gives "a\tb": the spaces outside the markers are dropped, the underscore reads
    // as a tab, and each line keeps a CRLF ending.
    EXPECT_EQ(t.Texte(12), QStringLiteral("a\tb\r\nsecond\r\n"));
    EXPECT_EQ(t.Texte(3), QStringLiteral("x\r\ny\r\n"));
    EXPECT_EQ(t.NomLangueActive(), QStringLiteral("français"));
}

TEST(TextesNdC, LanguageChoiceFallsBackOnTheFirst)
{
    TTextesNdC t;
    // Before any load the active name is "erreur".
    EXPECT_EQ(t.NomLangueActive(), QStringLiteral("erreur"));
    ASSERT_EQ(t.Charger(Deux), TTextesNdC::Lu);
    // Names are stored in lower case, so "ENGLISH" finds "english".
    t.Choisir(QStringLiteral("ENGLISH"));
    EXPECT_EQ(t.NomLangueActive(), QStringLiteral("english"));
    // An unknown name falls back on the first language.
    t.Choisir(QStringLiteral("deutsch"));
    EXPECT_EQ(t.NomLangueActive(), QStringLiteral("français"));
}

TEST(TextesNdC, FaultsStopTheReadingAndKeepWhatWasRead)
{
    struct Cas { const char *texte; TTextesNdC::TResultat attendu; int lus; };
    // Each faulty text keeps its first entry and stops at the fault: a zero number, a number that
    // is not a digit string, a line missing its closing "<", and a number with no lines.
    // Blank-only text is Absent.
    const Cas cas[] = {
        {"a\r\n\r\n1\r\n>x<\r\n0\r\n>y<\r\n", TTextesNdC::Illisible, 1},
        {"a\r\n\r\n1\r\n>x<\r\ndeux\r\n>y<\r\n", TTextesNdC::Illisible, 1},
        {"a\r\n\r\n1\r\n>x<\r\n2\r\n>y\r\n", TTextesNdC::Illisible, 1},
        {"a\r\n\r\n1\r\n>x<\r\n2\r\n", TTextesNdC::Illisible, 1},
        {"  \r\n ", TTextesNdC::Absent, 0},
    };
    for (const Cas &c : cas) {
        TTextesNdC t;
        EXPECT_EQ(t.Charger(QString::fromUtf8(c.texte)), c.attendu) << c.texte;
        EXPECT_EQ(t.NbTextes(), c.lus) << c.texte;
    }
}

TEST(TextesNdC, HugeIdentifierIsSkippedWithItsLines)
{
    TTextesNdC t;
    // The huge number is skipped together with its line, so the load still succeeds and only entry
    // 7 is counted.
    ASSERT_EQ(t.Charger(QStringLiteral("a\r\n\r\n2000000000\r\n>gros<\r\n7\r\n>sept<\r\n")),
        TTextesNdC::Lu);
    EXPECT_EQ(t.NbTextes(), 1);
    EXPECT_EQ(t.Texte(7), QStringLiteral("sept\r\n"));
    EXPECT_TRUE(t.Texte(2000000000).isEmpty());
}
