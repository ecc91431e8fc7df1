/*
 * Tests helpers for separated field lists, CR LF lines and key=value pairs, plus readers that
 * consume tokens or numbers from the front or back of a QString. It also covers comment-line
 * filtering, marker-delimited blocks and a byte-to-letter codec. Field and line indexes are
 * 0-based while PosNum returns 1-based positions. Errors go through AttendreErreur, which demands
 * the exact EErreur message.
 */
#include "shared/Erreur.h"
#include "shared/StringUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

using namespace orvane;

namespace {

QString T(const char16_t *s)
{
    return QString::fromUtf16(s);
}

// A normal return or a different message fails the test.
void AttendreErreur(const std::function<void()> &appel, const QString &message)
{
    try {
        appel();
        ADD_FAILURE() << "no error for " << message.toStdString();
    } catch (const EErreur &e) {
        EXPECT_EQ(e.Message(), message);
    }
}

const QString PV = QStringLiteral(";");

} // namespace

TEST(StringUtils, ComptageEtPositions)
{
    EXPECT_EQ(NbOccurrences(T(u"aaaa"), T(u"aa")), 2); // no overlap
    EXPECT_EQ(NbOccurrences(T(u"a;b;c;d"), PV, 4), 2); // occurrences starting at or before 4
    EXPECT_EQ(NbOccurrences(T(u"a;b"), QString()), 0);
    EXPECT_EQ(NbChamps(QString(), PV), 0);
    // A trailing separator adds an empty last field, but an empty list has no field at all.
    EXPECT_EQ(NbChamps(T(u"a;"), PV), 2);
    EXPECT_EQ(NbChamps(T(u"a::b::"), T(u"::")), 3);
    EXPECT_EQ(NbLignes(T(u"a\r\n")), 2);
    // Only CR LF separates lines: a bare LF stays inside a line, and a trailing CR LF yields an
    // empty last line.
    EXPECT_EQ(NbLignes(T(u"a\nb\n")), 1);
    EXPECT_EQ(NbLignes(QString()), 0);

    // PosNum gives the 1-based start of field n, or 0 when the list has fewer fields.
    EXPECT_EQ(PosNum(0, T(u"ab;cd"), PV), 1);
    EXPECT_EQ(PosNum(1, T(u"ab;cd"), PV), 4);
    EXPECT_EQ(PosNum(2, T(u"ab;cd"), PV), 0);
    EXPECT_EQ(PosNum(1, T(u"ab;"), PV), 4); // empty last field at length + 1
    EXPECT_EQ(PosNum(0, QString(), PV), 0);
    AttendreErreur([] { PosNum(-1, QString(), PV); }, T(u"PosNum : index négatif"));

    EXPECT_EQ(IndexChamp(T(u"b"), T(u"a;b;b"), PV), 1);
    EXPECT_EQ(IndexChamp(T(u"b"), T(u"a;bb;B"), PV), -1); // whole fields, case counts
    // Here an empty list holds one empty field at index 0, although NbChamps counts zero for it.
    EXPECT_EQ(IndexChamp(QString(), QString(), PV), 0);
    EXPECT_EQ(IndexChamp(QString(), T(u"a;;c"), PV), 1);
    EXPECT_EQ(IndexChamp(T(u"c"), T(u"a;;c"), PV), 2);
}

TEST(StringUtils, LectureDUnChamp)
{
    // An index past the last field yields an empty QString. A negative index throws with PosNum's
    // message.
    const struct { int n; const char16_t *s; const char16_t *attendu; } cas[] = {
        {0, u"a;;c", u"a"}, {1, u"a;;c", u""}, {2, u"a;;c", u"c"}, {5, u"a;b", u""},
        {1, u"a;", u""}, {0, u"", u""}, {0, u";", u""},
    };
    for (const auto &c : cas)
        EXPECT_EQ(ChampNum(c.n, T(c.s), PV), T(c.attendu)) << c.n;
    EXPECT_EQ(ChampNumCar(1, T(u"x\ty"), u'\t'), T(u"y"));
    EXPECT_EQ(ChampNum(1, T(u"x::y::z"), T(u"::")), T(u"y"));
    EXPECT_EQ(LigneNum(1, T(u"l0\r\nl1\r\n")), T(u"l1"));
    EXPECT_EQ(LigneNum(0, T(u"l0\nl1")), T(u"l0\nl1"));
    AttendreErreur([] { ChampNum(-1, T(u"a"), PV); }, T(u"PosNum : index négatif"));
}

TEST(StringUtils, InsertionEtRemplacement)
{
    // Insertion or replacement past the end first pads with empty fields: replacing field 4 of
    // "a;b" adds empty fields 2 and 3 before x. Replacing with an empty value leaves an empty
    // field in place.
    const struct { int n; const char16_t *valeur, *liste; bool remplacer; const char16_t *attendu; } cas[] = {
        {0, u"x", u"a;b", false, u"x;a;b"},  {1, u"x", u"a;b", false, u"a;x;b"},
        {1, u"x", u"a;b", true, u"a;x"},     {0, u"x", u"a;b", true, u"x;b"},
        {2, u"x", u"a;b", false, u"a;b;x"},  {4, u"x", u"a;b", true, u"a;b;;;x"},
        {2, u"v", u"", false, u";;v"},       {0, u"v", u"", true, u"v"},
        {1, u"", u"a;b;c", true, u"a;;c"},   {1, u"x", u"a;", true, u"a;x"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(StrInserer(c.n, T(c.valeur), T(c.liste), PV, c.remplacer), T(c.attendu))
            << c.n << " " << QString::fromUtf16(c.liste).toStdString();
    EXPECT_EQ(StrInsererCar(1, T(u"x"), T(u"a,b"), u','), T(u"a,x,b"));
    EXPECT_EQ(StrRemplacerCar(1, T(u"x"), T(u"a,b"), u','), T(u"a,x"));
    EXPECT_EQ(LigneInserer(1, T(u"x"), T(u"a\r\nb")), T(u"a\r\nx\r\nb"));
    EXPECT_EQ(LigneRemplacer(0, T(u"x"), T(u"a\r\nb")), T(u"x\r\nb"));
    EXPECT_EQ(StrInserer(1, T(u"x"), T(u"a::b"), T(u"::"), true), T(u"a::x"));
    AttendreErreur([] { StrInserer(-1, T(u"x"), T(u"a"), PV, false); }, T(u"StrInserer : index négatif"));
}

TEST(StringUtils, AjoutDeChamps)
{
    EXPECT_EQ(AjouterChamp(T(u"c"), T(u"a;b"), PV, false), T(u"a;b;c"));
    // With the last argument true, a value already present as a whole field is not added again.
    EXPECT_EQ(AjouterChamp(T(u"b"), T(u"a;b"), PV, true), T(u"a;b"));
    EXPECT_EQ(AjouterChamp(T(u"b"), T(u"a;b"), PV, false), T(u"a;b;b"));
    EXPECT_EQ(AjouterChamp(T(u"a"), QString(), PV, true), T(u"a"));
    // "ab" is still added beside "a", since only whole fields compare.
    EXPECT_EQ(AjouterChampCar(T(u"ab"), T(u"a"), u',', true), T(u"a,ab"));
    EXPECT_EQ(AjouterLigneTexte(T(u"x"), T(u"x\r\ny"), true), T(u"x\r\ny"));
    EXPECT_EQ(AjouterLigneTexte(T(u"z"), T(u"x\r\ny"), true), T(u"x\r\ny\r\nz"));
}

TEST(StringUtils, Suppression)
{
    // Removing the last field also drops the separator before it, so "a;" without field 1 is "a".
    const struct { int n; const char16_t *liste, *attendu; } cas[] = {
        {0, u"a;b", u"b"}, {1, u"a;b", u"a"}, {1, u"a;", u"a"}, {0, u"a;", u""},
        {0, u"", u""}, {1, u"a;b;c", u"a;c"}, {2, u"a;b;c", u"a;b"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(StrSupp(c.n, T(c.liste), PV), T(c.attendu)) << c.n;
    EXPECT_EQ(StrSuppCar(0, T(u"a,b"), u','), T(u"b"));
    EXPECT_EQ(LigneSupp(1, T(u"a\r\nb\r\nc")), T(u"a\r\nc"));
    EXPECT_EQ(StrSupp(0, T(u"a::b"), T(u"::")), T(u"b"));
    // Any index at or past the field count throws, and an empty list has none. The messages differ
    // in spacing and must match exactly.
    AttendreErreur([] { StrSupp(1, QString(), PV); }, T(u"StrSupp:index après la fin"));
    AttendreErreur([] { StrSupp(3, T(u"a;b"), PV); }, T(u"StrSupp:index après la fin"));
    AttendreErreur([] { StrSupp(-1, T(u"a;b"), PV); }, T(u"StrSupp : index négatif"));
}

TEST(StringUtils, ClesEtValeurs)
{
    // The key must open a field and be followed by the given separator. The flag selects
    // case-insensitive matching, and the value comes back verbatim, trailing blanks included.
    const QString liste = T(u"Nom=Arc 1;NB=3;nbx=4");
    EXPECT_EQ(ValeurCle(T(u"nom"), liste, PV, true, u'='), T(u"Arc 1"));
    EXPECT_EQ(ValeurCle(T(u"nom"), liste, PV, false, u'='), QString());
    EXPECT_EQ(ValeurCle(T(u"NB"), liste, PV, false, u'='), T(u"3"));
    EXPECT_EQ(ValeurCle(T(u"nbx"), T(u"a:1;nbx:X y "), PV, false, u':'), T(u"X y "));
    EXPECT_EQ(ValeurCle(T(u"b"), T(u"ab=1"), PV, false, u'='), QString()); // only at a field start
    // A key must start its line, so " k=2" is passed over and k=3 is returned.
    EXPECT_EQ(ValeurCleLigne(T(u"k"), T(u"a=1\r\n k=2\r\nk=3"), false, u'='), T(u"3"));

    // The value goes through the integer parser: blanks after '=' pass and $A is 10. A trailing
    // blank, an empty value or a missing key gives the default, and the key matches in any case.
    const struct { const char16_t *texte; int attendu; } entiers[] = {
        {u"NbJointsMin= 12", 12}, {u"x=1\r\nnbjointsmin=12", 12}, {u"NbJointsMin=12 ", -1},
        {u"  NbJointsMin=12", -1}, {u"NbJointsMin=", -1}, {u"Autre=5", -1}, {u"NbJointsMin=$A", 10},
    };
    for (const auto &c : entiers)
        EXPECT_EQ(ValeurCleEntier(T(u"NbJointsMin"), T(c.texte), -1), c.attendu)
            << QString::fromUtf16(c.texte).toStdString();
    EXPECT_EQ(ValeurCleReel(T(u"Coef"), T(u"coef=1.1\r\n"), 0.5), 1.1);
    // A comma is no decimal separator here either, so the default comes back.
    EXPECT_EQ(ValeurCleReel(T(u"Coef"), T(u"coef=1,1\r\n"), 0.5), 0.5);
}

TEST(StringUtils, LecteursDeJetons)
{
    // Each call removes the returned field and its separator from s. An empty middle field comes
    // back empty, and reading past the end keeps returning empty.
    QString s = T(u"a;b;;c");
    EXPECT_EQ(ExtrairePremier(s, PV), T(u"a"));
    EXPECT_EQ(ExtrairePremierCar(s, u';'), T(u"b"));
    EXPECT_EQ(ExtrairePremier(s, PV), QString());
    EXPECT_EQ(ExtrairePremier(s, PV), T(u"c"));
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(ExtrairePremier(s, PV), QString());

    s = T(u"l1\nsuite\r\nl2");
    EXPECT_EQ(ExtraireLigne(s), T(u"l1\nsuite"));
    EXPECT_EQ(ExtraireLigne(s), T(u"l2"));
    EXPECT_EQ(s, QString());

    s = T(u"x y\tz");
    EXPECT_EQ(ExtraireChampTab(s), T(u"x y"));
    s = T(u"x  y");
    // ExtraireChampBlanc cuts at the first blank and removes only that one. ExtraireMot also drops
    // the run of blanks and tabs after the word.
    EXPECT_EQ(ExtraireChampBlanc(s), T(u"x"));
    EXPECT_EQ(s, T(u" y"));
    s = T(u"x  \t y z");
    EXPECT_EQ(ExtraireMot(s), T(u"x"));
    EXPECT_EQ(s, T(u"y z"));
    s = T(u"abcdef");
    EXPECT_EQ(ExtraireDebut(s, 2), T(u"ab"));
    // Asking for more characters than remain returns the rest and empties s.
    EXPECT_EQ(ExtraireDebut(s, 10), T(u"cdef"));
    EXPECT_EQ(ExtraireDebut(s, 1), QString());

    s = T(u"a/b/c");
    // Reading from the end removes the last field and its separator, so the first field comes back
    // last.
    EXPECT_EQ(ExtraireDernierCar(s, u'/'), T(u"c"));
    EXPECT_EQ(s, T(u"a/b"));
    s = T(u"a::b");
    EXPECT_EQ(ExtraireDernier(s, T(u"::")), T(u"b"));
    EXPECT_EQ(ExtraireDernier(s, T(u"::")), T(u"a"));
    EXPECT_EQ(s, QString());
}

TEST(StringUtils, LecteursDeNombres)
{
    QString s = T(u" 1.5 2");
    // A leading blank ends an empty first word, read as 0.0; an exhausted text also gives 0.0.
    EXPECT_EQ(LireReelMot(s), 0.0); // the empty word before the first blank
    EXPECT_EQ(LireReelMot(s), 1.5);
    EXPECT_EQ(LireReelMot(s), 2.0);
    EXPECT_EQ(LireReelMot(s), 0.0);

    s = T(u" 2.5 \tx\t-3\t 7 \t\t$10 z");
    // Fields are trimmed before parsing. "x" gives 0.0 as a real, and an empty or unreadable
    // integer field gives the default. LireEntierMot then reads the remaining "$10 z" as 16, then
    // 9.
    EXPECT_EQ(LireReelTab(s), 2.5);
    EXPECT_EQ(LireReelTab(s), 0.0);
    EXPECT_EQ(LireEntierTab(s, 9), -3);
    EXPECT_EQ(LireEntierTab(s, 9), 7);
    EXPECT_EQ(LireEntierTab(s, 9), 9);
    EXPECT_EQ(LireEntierMot(s, 9), 16);
    EXPECT_EQ(LireEntierMot(s, 9), 9);
    EXPECT_EQ(LireEntierTab(s, 9), 9);

    // An out-of-range field gives the default, reduced to its low 32 bits as a signed int:
    // 0x1FFFFFFFF becomes -1, 0x100000005 becomes 5 and 0x80000000 becomes INT_MIN.
    const struct { const char16_t *champ; qint64 defaut; qint64 attendu; } cas64[] = {
        {u"-5", 0, -5}, {u"4294967296", 77, 77}, {u"4294967296", 0x1FFFFFFFFLL, -1},
        {u"x", 0x100000005LL, 5}, {u"", 0x80000000LL, INT_MIN},
    };
    for (const auto &c : cas64) {
        QString t = T(c.champ);
        EXPECT_EQ(LireEntier64Tab(t, c.defaut), c.attendu) << QString::fromUtf16(c.champ).toStdString();
    }

    // Only a trimmed "t" or "T" reads true.
    const struct { const char16_t *champ; bool attendu; } casBool[] = {
        {u"t", true}, {u" T ", true}, {u"T", true}, {u"TRUE", false}, {u"F", false}, {u"", false},
    };
    for (const auto &c : casBool) {
        QString t = T(c.champ);
        EXPECT_EQ(LireBoolTab(t), c.attendu) << QString::fromUtf16(c.champ).toStdString();
    }
}

TEST(StringUtils, PetitesConversions)
{
    // Spaces and U+00A0 go wherever they are, while tabs and the comma stay.
    EXPECT_EQ(SupprimerEspaces(T(u" 1\u00A0234 ,5\t")), T(u"1234,5\t"));
    // Each LF, lone CR or CR LF becomes one CR LF, so "\r\r\n" yields two line ends.
    EXPECT_EQ(LignesCRLF(T(u"a\nb\r\nc\rd\n\n")), T(u"a\r\nb\r\nc\r\nd\r\n\r\n"));
    EXPECT_EQ(LignesCRLF(T(u"\r\r\n")), T(u"\r\n\r\n"));
    EXPECT_EQ(MinusculeCar(u'A'), QChar(u'a'));
    EXPECT_EQ(MinusculeCar(u'Z'), QChar(u'z'));
    // Only A to Z are lowered.
    EXPECT_EQ(MinusculeCar(u'É'), QChar(u'É'));
    EXPECT_EQ(MinusculeCar(u'['), QChar(u'['));
    // The result is eight upper-case digits of the 32-bit two's complement.
    EXPECT_EQ(EntierVersHex(255), T(u"000000FF"));
    EXPECT_EQ(EntierVersHex(-1), T(u"FFFFFFFF"));
    EXPECT_EQ(EntierVersHex(INT_MIN), T(u"80000000"));
    // Any invalid input gives 0: over 32 bits of value, blanks, signs, prefixes or non-hex digits.
    // Leading zeros beyond eight digits are fine.
    const struct { const char16_t *s; int attendu; } hex[] = {
        {u"ff", 255}, {u"FFFFFFFF", -1}, {u"1FFFFFFFF", 0}, {u"000000001", 1}, {u"", 0},
        {u" ff", 0}, {u"fg", 0}, {u"-1", 0}, {u"$1", 0},
    };
    for (const auto &c : hex)
        EXPECT_EQ(HexVersEntier(T(c.s)), c.attendu) << QString::fromUtf16(c.s).toStdString();
}

TEST(StringUtils, LignesDeCommentaire)
{
    QString texte = T(u"; note\r\n   \r\n  ;x\r\n  a ; b \r\nsuite");
    QString ligne;
    // Lines whose first non-blank is ';' are skipped, and with true blank lines too. The chosen
    // line comes back unchanged, and texte loses everything through its CR LF.
    LigneSignificative(texte, true, ligne);
    EXPECT_EQ(ligne, T(u"  a ; b "));
    EXPECT_EQ(texte, T(u"suite"));

    texte = T(u"; note\r\n   \r\nb");
    LigneSignificative(texte, false, ligne);
    EXPECT_EQ(ligne, T(u"   "));

    texte = T(u";a\r\n;b");
    LigneSignificative(texte, true, ligne);
    // When every line is a comment, both the line and the text end up empty.
    EXPECT_EQ(ligne, QString());
    EXPECT_EQ(texte, QString());

    // Every kept line ends with CR LF, the last one included. With false a comment line leaves an
    // empty line, and with true empty lines go as well.
    EXPECT_EQ(SansCommentaires(T(u"a\r\n; note"), false), T(u"a\r\n\r\n"));
    EXPECT_EQ(SansCommentaires(T(u"a\r\n\r\nb"), true), T(u"a\r\nb\r\n"));
    EXPECT_EQ(SansCommentaires(T(u"a\r\n\r\nb"), false), T(u"a\r\n\r\nb\r\n"));
    EXPECT_EQ(SansCommentaires(QString(), true), QString());
}

TEST(StringUtils, BlocsEncadres)
{
    const QString a = T(u"< délimstr A >");
    // Outside inline mode, a CR LF follows both markers. The closing marker comes right after the
    // text, so text without a final CR LF shares its line.
    EXPECT_EQ(DelimiterTexte(T(u"x\r\n"), false), a + T(u"\r\nx\r\n") + a + T(u"\r\n"));
    EXPECT_EQ(DelimiterTexte(T(u"x"), false), a + T(u"\r\nx") + a + T(u"\r\n"));
    EXPECT_EQ(DelimiterTexte(QString(), false), a + T(u"\r\n") + a + T(u"\r\n"));
    EXPECT_EQ(DelimiterTexte(T(u"x"), true), a + T(u"x") + a);
    // The marker letter moves on when the text already contains the current marker. Once all 26
    // letters occur, underscored names follow.
    EXPECT_EQ(DelimiterTexte(a, true), T(u"< délimstr B >") + a + T(u"< délimstr B >"));

    QString tous;
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        tous += T(u"< délimstr ") + QChar(c) + T(u" >\r\n");
    EXPECT_TRUE(DelimiterTexte(tous, false).startsWith(T(u"< délimstr _A >\r\n")));
    QString plus = tous + T(u"< délimstr _A >");
    EXPECT_TRUE(DelimiterTexte(plus, true).startsWith(T(u"< délimstr _B >")));
}

TEST(StringUtils, BlocsEncadresRelus)
{
    // Blocks written one after another are read back exactly, in order.
    const QString textes[] = {T(u"x\r\n"), T(u"sans fin de ligne"), QString(), T(u"< délimstr A >\r\nici\r\n"),
                              T(u"\r\n\r\n")};
    QString flux;
    for (const QString &t : textes)
        flux += DelimiterTexte(t, false);
    flux += T(u"reste");
    // Blocks come back in order and exactly, including an empty one and one holding another
    // marker.
    for (const QString &t : textes)
        EXPECT_EQ(ExtraireTexteDelimite(flux, false), t);
    EXPECT_EQ(flux, T(u"reste"));

    QString enLigne = DelimiterTexte(T(u"a>b"), true) + DelimiterTexte(T(u"c"), true) + T(u"z");
    // The closing marker is matched as a whole, so a '>' inside the text does not end the block.
    EXPECT_EQ(ExtraireTexteDelimite(enLigne, true), T(u"a>b"));
    EXPECT_EQ(ExtraireTexteDelimite(enLigne, true), T(u"c"));
    EXPECT_EQ(enLigne, T(u"z"));
}

TEST(StringUtils, BlocsEncadresCasLimites)
{
    QString s = T(u"abc\r\ndef\r\nabc\r\nrest");
    // Any first line serves as the marker: "abc" opens, the next "abc" line closes, and the lines
    // between are returned.
    EXPECT_EQ(ExtraireTexteDelimite(s, false), T(u"def\r\n"));
    EXPECT_EQ(s, T(u"rest"));

    // No closing marker: the rest of the text.
    s = T(u"< délimstr A >\r\nxyz\r\n< délimstr B >\r\n");
    EXPECT_EQ(ExtraireTexteDelimite(s, false), T(u"xyz\r\n< délimstr B >\r\n"));
    EXPECT_EQ(s, QString());

    // A closing marker whose line end was stripped still closes the block.
    s = T(u"< délimstr A >\r\nxyz\r\n< délimstr A >");
    EXPECT_EQ(ExtraireTexteDelimite(s, false), T(u"xyz\r\n"));
    EXPECT_EQ(s, QString());

    s = QString();
    EXPECT_EQ(ExtraireTexteDelimite(s, false), QString());

    // Inline reading of a text without a marker reads its first line as one.
    s = T(u"m\r\nab\r\nm\r\nz");
    EXPECT_EQ(ExtraireTexteDelimite(s, true), T(u"ab\r\n"));
    EXPECT_EQ(s, T(u"z"));
}

TEST(StringUtils, CodeurDOctets)
{
    // Each byte becomes two letters counted from 'A', low nibble first: 'a' is 0x61, giving 'B'
    // then 'G'. 'C' codes and 'D' decodes.
    EXPECT_EQ(CoderDecoderChaine("abc", u'C'), QByteArray("BGCGDG"));
    EXPECT_EQ(CoderDecoderChaine("BGCGDG", u'D'), QByteArray("abc"));
    EXPECT_EQ(CoderDecoderChaine("BGCGDGX", u'D'), QByteArray("abc")); // unpaired letter ignored
    EXPECT_EQ(CoderDecoderChaine(QByteArray(), u'D'), QByteArray());
    // Letters past 'P' still count from 'A'. The byte is the first letter's value plus 16 times
    // the second's, reduced modulo 256.
    EXPECT_EQ(CoderDecoderChaine("ZZ", u'D'), QByteArray(1, char((25 + 16 * 25) % 256)));

    QByteArray tous;
    for (int b = 0; b < 256; ++b)
        tous += char(b);
    QByteArray lettres;
    // CoderDecoderTexte takes the bytes, then the letters, and the mode decides which side it
    // fills. All 256 byte values make 512 letters and decode back unchanged.
    CoderDecoderTexte(tous, lettres, u'C');
    EXPECT_EQ(lettres.size(), 512);
    QByteArray octets;
    CoderDecoderTexte(octets, lettres, u'D');
    EXPECT_EQ(octets, tous);

    const QString message = T(u"paramètre CD faux dans l'appel à CoderDecoderTexte");
    // Any other mode letter throws, lower case included.
    AttendreErreur([] { CoderDecoderChaine("BGCGDG", u'X'); }, message);
    AttendreErreur([] { CoderDecoderChaine("BG", u'c'); }, message);
    AttendreErreur(
        [] {
            QByteArray o, l;
            CoderDecoderTexte(o, l, u'x');
        },
        message);
}
