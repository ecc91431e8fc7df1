#include "shared/Nombres.h"
#include "shared/Placement.h"
#include "shared/Valeurs.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orvane;

namespace {

// The rule as first written: try every prefix from the longest down.
bool ExtraireEntierReference(QString &s, int &v)
{
    int n = 0;
    if (TexteVersEntier(s, n)) {
        v = n;
        s.clear();
        return true;
    }
    for (qsizetype k = s.size() - 1; k > 0; --k) {
        const QString debut = s.left(k);
        bool chiffre = false;
        for (QChar c : debut)
            chiffre = chiffre || c.isDigit();
        if (chiffre && TexteVersEntier(debut, n)) {
            v = n;
            s.remove(0, k);
            return true;
        }
    }
    v = 0;
    return false;
}

void ComparerALaReference(const QString &texte)
{
    QString a = texte, b = texte;
    int va = 99, vb = 99;
    const bool ra = ExtraireEntier(a, va);
    const bool rb = ExtraireEntierReference(b, vb);
    EXPECT_EQ(ra, rb) << qPrintable(texte);
    EXPECT_EQ(va, vb) << qPrintable(texte);
    EXPECT_EQ(a, b) << qPrintable(texte);
}

} // namespace

TEST(ExtraireEntier, TakesLeadingIntegersOneAfterAnother)
{
    QString s = QStringLiteral("120 80 640 480");
    int v = -1;
    const int attendus[] = {120, 80, 640, 480};
    const char *restes[] = {" 80 640 480", " 640 480", " 480", ""};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(ExtraireEntier(s, v)) << i;
        EXPECT_EQ(v, attendus[i]);
        EXPECT_EQ(s, QString::fromLatin1(restes[i]));
    }
    EXPECT_FALSE(ExtraireEntier(s, v));
}

TEST(ExtraireEntier, StopsAtTheFirstForeignCharacterOrRefuses)
{
    struct Cas { const char *texte; bool ok; int v; const char *reste; };
    const Cas cas[] = {
        {"-12;x", true, -12, ";x"},
        {"7", true, 7, ""},
        {"abc", false, 0, "abc"},
        {"", false, 0, ""},
        {"#12", false, 0, "#12"},
        {"x1F;", true, 31, ";"},  // hexadecimal, as the integer conversion reads it
    };
    for (const Cas &c : cas) {
        QString s = QString::fromLatin1(c.texte);
        int v = 99;
        EXPECT_EQ(ExtraireEntier(s, v), c.ok) << c.texte;
        EXPECT_EQ(v, c.v) << c.texte;
        EXPECT_EQ(s, QString::fromLatin1(c.reste)) << c.texte;
    }
}

TEST(ExtraireEntier, SameResultsAsTryingEveryPrefix)
{
    // Every text of up to four characters over blanks, signs, radix marks,
    // digits, hexadecimal and other letters and a separator.
    const QString alphabet = QStringLiteral(" +-$xX07aF;g");
    QString t;
    const auto parcourir = [&](auto &&self, int reste) -> void {
        ComparerALaReference(t);
        if (reste == 0)
            return;
        for (QChar c : alphabet) {
            t.append(c);
            self(self, reste - 1);
            t.chop(1);
        }
    };
    parcourir(parcourir, 4);
    // Around the limits of 32 bits and long leading zeros.
    for (const char *texte : {"2147483647;", "2147483648;", "21474836470 1", "-2147483648;",
                              "-2147483649;", "$FFFFFFFF;", "$100000000;", "x0000000FFFFFFFF0;",
                              "0x1F;", "0x;", "0X1F", " -0x7FFFFFFF;", "xAB;", "$AB9;",
                              "000000000000000000012 5", "+-1;", "12.5"})
        ComparerALaReference(QString::fromLatin1(texte));
}

TEST(ExtraireEntier, AMillionDigitsAreReadInOnePass)
{
    // Leading zeros: the whole run is one integer.
    QString s = QString(1000000, u'0') + QStringLiteral("12 5");
    int v = 0;
    ASSERT_TRUE(ExtraireEntier(s, v));
    EXPECT_EQ(v, 12);
    EXPECT_EQ(s, QStringLiteral(" 5"));

    // Significant digits: the longest prefix within 32 bits, again and again.
    s = QString(1000000, u'9') + QStringLiteral(" 2");
    ASSERT_TRUE(ExtraireEntier(s, v));
    EXPECT_EQ(v, 999999999);
    EXPECT_EQ(s.size(), 1000000 - 9 + 2);

    // A damaged window placement is read, not frozen on.
    const TWinLTWHLu lu = LireWinLTWH(QStringLiteral("A") + QString(1000000, u'1') + QStringLiteral(" 2 3 4"));
    EXPECT_TRUE(lu.Maximisee);
    QRect r;
    EXPECT_TRUE(LireBornes(lu.Bornes, r));
    EXPECT_EQ(r, QRect(1 << 24, 1 << 24, 1 << 24, 1 << 24));
}

TEST(DateCourte, TwoDigitFieldsWithTheSeparator)
{
    EXPECT_EQ(DateCourte(QDate(2023, 7, 14), u'/'), QStringLiteral("14/07/23"));
    EXPECT_EQ(DateCourte(QDate(2005, 1, 2), u'.'), QStringLiteral("02.01.05"));
    EXPECT_FALSE(SeparateurDate().isLetterOrNumber());
}

TEST(MaxTableau, StartsFromSmallestPositiveNormal)
{
    const double plancher = 2.2250738585072014e-308;
    EXPECT_EQ(MaxTableau(std::vector<double>{-3, -1}), plancher);
    EXPECT_EQ(MaxTableau(std::vector<double>{}), plancher);
    EXPECT_EQ(MaxTableau(std::vector<double>{0.0}), plancher);
    EXPECT_EQ(MaxTableau(std::vector<double>{2, 5}), 5.0);
}

TEST(Placement, DialogAtMouseStaysWithinPrimaryScreen)
{
    const QSize ecran(1920, 1080), dlg(300, 120);
    EXPECT_EQ(PositionAuCurseur({100, 200}, dlg, ecran), QPoint(100, 200));
    EXPECT_EQ(PositionAuCurseur({1800, 1050}, dlg, ecran), QPoint(1620, 960));
    // no lower bound: a dialog larger than the screen goes above its top
    EXPECT_EQ(PositionAuCurseur({10, 10}, QSize(400, 1200), ecran), QPoint(10, -120));
}

TEST(Placement, WindowBroughtBackOntoTheScreen)
{
    const QRect bureau(0, 0, 3840, 1080);  // two monitors side by side
    const QRect travail(1920, 0, 1920, 1040);
    struct Cas { QRect fiche; QPoint attendu; };
    const Cas cas[] = {
        {QRect(3700, 100, 400, 300), QPoint(3440, 100)},  // past the right edge: just enough
        {QRect(2000, -50, 400, 300), QPoint(2000, 0)},    // above the work area's top
        {QRect(2000, 900, 400, 300), QPoint(2000, 740)},  // below the task bar
        {QRect(-500, 100, 400, 300), QPoint(0, 100)},
        {QRect(100, 100, 5000, 2000), QPoint(0, 0)},      // larger: on the left and top limits
        {QRect(2000, 100, 400, 300), QPoint(2000, 100)},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(GarderDansLimites(c.fiche, bureau, travail), c.attendu) << c.fiche.x();
}

TEST(Placement, WindowSizeKeptWithinTheWorkArea)
{
    const QRect travail(0, 0, 1024, 728);  // a 768-pixel screen less a task bar
    const QSize cadre(2, 30);              // borders and title bar
    struct Cas { QSize client; QSize minimum; QSize attendu; };
    const Cas cas[] = {
        {QSize(1000, 778), QSize(300, 200), QSize(1000, 698)},  // grown by its layout: back to the work area
        {QSize(900, 700), QSize(300, 200), QSize(900, 698)},
        {QSize(800, 500), QSize(300, 200), QSize(800, 500)},    // fits: never grown
        {QSize(1200, 900), QSize(1100, 800), QSize(1100, 800)}, // never below its minimum
        // 1700 pixels once spread over two screens, on this one alone
        {QSize(1700, 650), QSize(300, 200), QSize(1022, 650)},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(TailleDansTravail(c.client, cadre, c.minimum, travail), c.attendu) << c.client.height();
}

// Two 1000-pixel screens side by side, their task bars 40 pixels high: a
// window spread over both may fill both; one that grew itself onto the next
// does not keep it.
TEST(Placement, TheScreensAWindowStandsOn)
{
    const QList<TEcran> ecrans = {
        {QRect(0, 0, 1000, 800), QRect(0, 0, 1000, 760)},
        {QRect(1000, 0, 1000, 800), QRect(1000, 0, 1000, 760)},
    };
    const QRect gauche(0, 0, 1000, 760), droite(1000, 0, 1000, 760), deux(0, 0, 2000, 760);
    const QSize aucune;  // no size set by the user or the settings
    struct Cas { QRect cadre; QSize propre; QRect attendu; };
    const Cas cas[] = {
        {QRect(100, 50, 1700, 700), QSize(1700, 700), deux},       // spread over both
        {QRect(1700, 50, 1700, 700), QSize(1700, 700), droite},    // mostly right, past the desktop
        {QRect(100, 50, 800, 600), QSize(800, 600), gauche},       // on the left one only
        {QRect(2500, 50, 400, 300), QSize(400, 300), droite},      // on none: the nearest
        {QRect(-900, 900, 400, 300), QSize(400, 300), gauche},
        // grown by itself past its own size, or with none: where its corner is
        {QRect(600, 50, 1300, 700), QSize(300, 200), gauche},
        {QRect(600, 50, 1300, 700), aucune, gauche},
        {QRect(1200, 50, 400, 300), aucune, droite},
        // fitted below its own size: its frame counts
        {QRect(100, 50, 800, 600), QSize(1700, 700), gauche},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(TravailSousFiche(c.cadre, c.propre, ecrans), c.attendu) << c.cadre.x() << ' ' << c.propre.width();
    EXPECT_EQ(TravailSousFiche(QRect(0, 0, 10, 10), aucune, {}), QRect());

    // The review's case: 1700 pixels over the two screens is kept, as it is,
    // at once and after any growth of its own that still fits.
    const QSize cadre(2, 30);
    EXPECT_EQ(TailleDansTravail(QSize(1700, 700), cadre, QSize(424, 303), deux), QSize(1700, 700));
    EXPECT_EQ(TailleDansTravail(QSize(2100, 700), cadre, QSize(424, 303), deux), QSize(1998, 700));
    EXPECT_EQ(IndiceEcranLePlusProche(QPoint(1500, 10), ecrans), 1);
    EXPECT_EQ(IndiceEcranLePlusProche(QPoint(-5, -5), ecrans), 0);
    EXPECT_EQ(IndiceEcranLePlusProche(QPoint(0, 0), {}), -1);
}

TEST(Placement, WinLTWHTextRoundTrip)
{
    TPlacementFiche p;
    p.Normale = QRect(100, 50, 800, 600);
    p.Maximisee = true;
    EXPECT_EQ(TexteWinLTWH(p), QStringLiteral("A100 50 800 600"));
    p.Maximisee = false;
    p.Minimisee = true;
    EXPECT_EQ(TexteWinLTWH(p), QStringLiteral("I100 50 800 600"));
    p.Minimisee = false;
    p.Normale = QRect(-8, -8, 1936, 1056);
    EXPECT_EQ(TexteWinLTWH(p), QStringLiteral("-8 -8 1936 1056"));

    QRect r;
    const TWinLTWHLu a = LireWinLTWH(QStringLiteral("a100 50 800 600"));
    EXPECT_TRUE(a.Maximisee);
    EXPECT_TRUE(LireBornes(a.Bornes, r));
    EXPECT_EQ(r, QRect(100, 50, 800, 600));
    const TWinLTWHLu i = LireWinLTWH(QStringLiteral("I1 2 3 4"));
    EXPECT_TRUE(i.Minimisee);
    EXPECT_TRUE(LireBornes(i.Bornes, r));
    EXPECT_EQ(r, QRect(1, 2, 3, 4));
    const TWinLTWHLu sans = LireWinLTWH(QStringLiteral("120 80 640"));
    EXPECT_FALSE(sans.Maximisee || sans.Minimisee);
    EXPECT_FALSE(LireBornes(sans.Bornes, r));
    EXPECT_EQ(r, QRect(1, 2, 3, 4));
    // junk from a hand-edited store must not overflow the rectangle
    EXPECT_TRUE(LireBornes(QStringLiteral("2147483647 2147483647 2147483647 2147483647"), r));
}
