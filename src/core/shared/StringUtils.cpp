/*
 * Delimiter-separated field lists, CR LF line texts and key=value lookups, built on 0-based
 * QString searches, plus token readers that consume the front or back of a string in place. Field
 * lookups go through DebutChamp, which skips n delimiters, and through Chercher, so that an empty
 * delimiter finds nothing. The insertion and deletion functions append one delimiter, edit the
 * list, then chop that delimiter off. Framed blocks pick a marker that is absent from their text.
 */
#include "shared/StringUtils.h"

#include "shared/Erreur.h"
#include "shared/Nombres.h"

#include <cstdint>

namespace orvane {

namespace {

const QString CRLF = QStringLiteral("\r\n");
// Every marker built by Marqueur and recognised by ExtraireTexteDelimite starts with this text.
const QString DebutMarqueur = QStringLiteral("< délimstr ");

// indexOf that never matches an empty delimiter, so that no loop over
// delimiters can stand still.
qsizetype Chercher(const QString &s, const QString &delim, qsizetype depuis)
{
    if (delim.isEmpty())
        return -1;
    return s.indexOf(delim, depuis);
}

// 0-based start of field n of s, -1 when there is none.
qsizetype DebutChamp(int n, const QString &s, const QString &delim)
{
    // Example: with s "ab;cd" and delim ";", n = 1 finds ';' at 2 and returns 3; n = 2 finds no
    // second ';' and returns -1.
    qsizetype p = 0;
    for (int k = 0; k < n; ++k) {
        const qsizetype q = Chercher(s, delim, p);
        if (q < 0)
            return -1;
        p = q + delim.size();
    }
    return p;
}

// Lower case for A-Z only, so positions stay where they were.
QString MinusculesAZ(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        c = MinusculeCar(c);
    return r;
}

QString Marqueur(int soulignes, int lettre)
{
    return DebutMarqueur + QString(soulignes, u'_') + QChar(u'A' + lettre) + QStringLiteral(" >");
}

} // namespace

int NbOccurrences(const QString &s, const QString &sub, int limite)
{
    if (sub.isEmpty())
        return 0;
    // p is 0-based, so p + 1 <= lim keeps matches that start at or before the 1-based position
    // limite. Each search resumes after the previous match, so "aaaa" holds two "aa".
    const qsizetype lim = limite == 0 ? s.size() : limite;
    int k = 0;
    for (qsizetype p = s.indexOf(sub); p >= 0 && p + 1 <= lim; p = s.indexOf(sub, p + sub.size()))
        ++k;
    return k;
}

int NbChamps(const QString &s, const QString &delim)
{
    return s.isEmpty() ? 0 : NbOccurrences(s, delim, 0) + 1;
}

int NbLignes(const QString &s)
{
    return NbChamps(s, CRLF);
}

int PosNum(int n, const QString &s, const QString &delim)
{
    if (n < 0)
        throw EErreur(QStringLiteral("PosNum : index négatif"));
    if (s.isEmpty())
        return 0;
    const qsizetype p = DebutChamp(n, s, delim);
    // Example: "ab;cd" with n = 1 gives the 0-based start 3, which is answered as 4.
    return p < 0 ? 0 : int(p + 1);
}

int IndexChamp(const QString &item, const QString &liste, const QString &delim)
{
    // With no delimiter the list is a single field, so only an exact match gives index 0.
    if (delim.isEmpty())
        return item == liste ? 0 : -1;
    // Framing both list and item with delim lets the first and last fields match like the inner
    // ones. For item "b" in "a,b", the target ",b," is found in ",a,b," at the second delimiter,
    // which is index 1.
    const QString cadre = delim + liste + delim;
    const QString cible = delim + item + delim;
    int k = 0;
    // p walks over each delimiter start of cadre and k counts them, so k is the number of the
    // field that begins at delimiter p.
    for (qsizetype p = 0; p >= 0; p = cadre.indexOf(delim, p + delim.size()), ++k)
        if (QStringView(cadre).mid(p).startsWith(cible))
            return k;
    return -1;
}

QString ChampNum(int n, const QString &s, const QString &delim)
{
    if (n < 0)
        throw EErreur(QStringLiteral("PosNum : index négatif"));
    if (s.isEmpty())
        return QString();
    // The appended delimiter closes the last field.
    const QString t = s + delim;
    const qsizetype p = DebutChamp(n, t, delim);
    if (p < 0)
        return QString();
    // fin is negative only with an empty delimiter; DebutChamp has then already failed for any n >
    // 0, so field 0 is the whole text. Example: "a;b" gives "b" for n = 1 and "" for n = 2.
    const qsizetype fin = Chercher(t, delim, p);
    if (fin < 0)
        return delim.isEmpty() ? s : QString();
    return t.mid(p, fin - p);
}

QString ChampNumCar(int n, const QString &s, QChar c)
{
    return ChampNum(n, s, QString(c));
}

QString LigneNum(int n, const QString &s)
{
    return ChampNum(n, s, CRLF);
}

QString StrInserer(int n, const QString &valeur, const QString &liste, const QString &delim, bool remplacer)
{
    if (n < 0)
        throw EErreur(QStringLiteral("StrInserer : index négatif"));
    QString l = liste;
    // Closing the list with a delimiter makes the delimiter count equal the field count: "a;b"
    // becomes "a;b;", so nb = 2.
    if (!l.isEmpty())
        l += delim;
    const int nb = NbOccurrences(l, delim, 0);
    if (nb <= n) {
        // Example: n = 3 on "a;b" adds one empty field and then "x;", giving "a;b;;x;", which the
        // final chop turns into "a;b;;x".
        for (int k = nb; k < n; ++k)
            l += delim;
        l += valeur + delim;
    } else {
        const qsizetype p = DebutChamp(n, l, delim);
        // Replacing removes field n with its closing delimiter before the insert: n = 0 on "a;b;"
        // leaves "b;", which becomes "x;b;".
        if (remplacer) {
            const qsizetype fin = Chercher(l, delim, p);
            l.remove(p, fin + delim.size() - p);
        }
        l.insert(p, valeur + delim);
    }
    // Drops the closing delimiter added above, or the one after valeur when the list was empty.
    l.chop(delim.size());
    return l;
}

QString StrInsererCar(int n, const QString &valeur, const QString &liste, QChar c)
{
    return StrInserer(n, valeur, liste, QString(c), false);
}

QString StrRemplacerCar(int n, const QString &valeur, const QString &liste, QChar c)
{
    return StrInserer(n, valeur, liste, QString(c), true);
}

QString LigneInserer(int n, const QString &valeur, const QString &texte)
{
    return StrInserer(n, valeur, texte, CRLF, false);
}

QString LigneRemplacer(int n, const QString &valeur, const QString &texte)
{
    return StrInserer(n, valeur, texte, CRLF, true);
}

QString AjouterChamp(const QString &item, const QString &liste, const QString &delim, bool unique)
{
    if (unique && IndexChamp(item, liste, delim) != -1)
        return liste;
    return liste.isEmpty() ? item : liste + delim + item;
}

QString AjouterChampCar(const QString &item, const QString &liste, QChar c, bool unique)
{
    return AjouterChamp(item, liste, QString(c), unique);
}

QString AjouterLigneTexte(const QString &ligne, const QString &texte, bool unique)
{
    return AjouterChamp(ligne, texte, CRLF, unique);
}

QString StrSupp(int n, const QString &liste, const QString &delim)
{
    if (n < 0)
        throw EErreur(QStringLiteral("StrSupp : index négatif"));
    // The appended delimiter closes the last field, so each field is removed together with the
    // delimiter after it: "a;b;c" with n = 1 becomes "a;c;" and then "a;c".
    QString l = liste + delim;
    qsizetype p = 0;
    for (int k = 0;; ++k) {
        const qsizetype q = Chercher(l, delim, p);
        if (q < 0)
            throw EErreur(QStringLiteral("StrSupp:index après la fin"));
        if (k == n) {
            l.remove(p, q + delim.size() - p);
            break;
        }
        p = q + delim.size();
    }
    // An empty list with n = 0 is left empty by the removal, so no closing delimiter is left to
    // chop.
    if (l.size() >= delim.size())
        l.chop(delim.size());
    return l;
}

QString StrSuppCar(int n, const QString &liste, QChar c)
{
    return StrSupp(n, liste, QString(c));
}

QString LigneSupp(int n, const QString &texte)
{
    return StrSupp(n, texte, CRLF);
}

QString ValeurCle(const QString &cle, const QString &liste, const QString &delim, bool ignorerCasse, QChar sep)
{
    const QString cadre = delim + liste + delim;
    const QString cible = delim + cle + sep;
    // MinusculesAZ keeps the length, so an index found in the lower-cased copy is valid in cadre.
    // Example: key "b" in "a=1\r\nB=2", ignoring case, matches "\r\nB=" and yields "2".
    const qsizetype p = ignorerCasse ? MinusculesAZ(cadre).indexOf(MinusculesAZ(cible)) : cadre.indexOf(cible);
    if (p < 0)
        return QString();
    const qsizetype debut = p + cible.size();
    const qsizetype fin = Chercher(cadre, delim, debut);
    // cadre ends with delim, so fin is negative only when delim is empty, and the value then runs
    // to the end.
    return fin < 0 ? cadre.mid(debut) : cadre.mid(debut, fin - debut);
}

QString ValeurCleLigne(const QString &cle, const QString &texte, bool ignorerCasse, QChar sep)
{
    return ValeurCle(cle, texte, CRLF, ignorerCasse, sep);
}

int ValeurCleEntier(const QString &cle, const QString &texte, int defaut)
{
    return EntierDef(ValeurCleLigne(cle, texte, true, u'='), defaut);
}

double ValeurCleReel(const QString &cle, const QString &texte, double defaut)
{
    return ReelDef(ValeurCleLigne(cle, texte, true, u'='), defaut);
}

QString ExtrairePremier(QString &s, const QString &delim)
{
    const qsizetype p = Chercher(s, delim, 0);
    QString r;
    if (p < 0) {
        r = s;
        s.clear();
    } else {
        r = s.left(p);
        s.remove(0, p + delim.size());
    }
    return r;
}

QString ExtrairePremierCar(QString &s, QChar c)
{
    return ExtrairePremier(s, QString(c));
}

QString ExtraireLigne(QString &s)
{
    return ExtrairePremier(s, CRLF);
}

QString ExtraireChampTab(QString &s)
{
    return ExtrairePremierCar(s, u'\t');
}

QString ExtraireChampBlanc(QString &s)
{
    return ExtrairePremierCar(s, u' ');
}

QString ExtraireMot(QString &s)
{
    const QString r = ExtraireChampBlanc(s);
    // Left-trimming makes a run of blanks between words act as a single separator.
    s = RognerGauche(s);
    return r;
}

QString ExtraireDebut(QString &s, int n)
{
    const QString r = s.left(n < 0 ? 0 : n);
    s.remove(0, r.size());
    return r;
}

double LireReelTab(QString &s)
{
    return ReelDef(Rogner(ExtraireChampTab(s)), 0.0);
}

double LireReelMot(QString &s)
{
    return ReelDef(Rogner(ExtraireMot(s)), 0.0);
}

int LireEntierTab(QString &s, int defaut)
{
    return EntierDef(Rogner(ExtraireChampTab(s)), defaut);
}

int LireEntierMot(QString &s, int defaut)
{
    return EntierDef(Rogner(ExtraireMot(s)), defaut);
}

qint64 LireEntier64Tab(QString &s, qint64 defaut)
{
    int v = 0;
    if (TexteVersEntier(Rogner(ExtraireChampTab(s)), v))
        return v;
    // The cast chain keeps only the low 32 bits of defaut, sign-extended: a defaut of 0x100000005
    // falls back as 5.
    return std::int32_t(std::uint32_t(std::uint64_t(defaut)));
}

bool LireBoolTab(QString &s)
{
    const QString champ = Rogner(ExtraireChampTab(s));
    // "True" or "1" read as false: only a single-letter field counts.
    return champ.size() == 1 && (champ[0] == u'T' || champ[0] == u't');
}

QString ExtraireDernier(QString &s, const QString &delim)
{
    // An empty delimiter takes the whole of s, as when there is no match.
    const qsizetype p = delim.isEmpty() ? -1 : s.lastIndexOf(delim);
    QString r;
    if (p < 0) {
        r = s;
        s.clear();
    } else {
        r = s.mid(p + delim.size());
        s.truncate(p);
    }
    return r;
}

QString ExtraireDernierCar(QString &s, QChar c)
{
    return ExtraireDernier(s, QString(c));
}

QString LignesCRLF(const QString &s)
{
    QString r;
    r.reserve(s.size() + s.size() / 16);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'\r') {
            r += QStringLiteral("\r\n");
            // A CR followed by an LF is one line end: "a\rb\n\r\nc" becomes "a\r\nb\r\n\r\nc".
            if (i + 1 < s.size() && s[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            r += QStringLiteral("\r\n");
        } else {
            r += c;
        }
    }
    return r;
}

QString SupprimerEspaces(const QString &s)
{
    QString r;
    r.reserve(s.size());
    for (const QChar c : s)
        if (c != u' ' && c != QChar(0x00A0))
            r += c;
    return r;
}

QChar MinusculeCar(QChar c)
{
    // Adding 32 maps A-Z onto a-z; every other character, accented capitals included, is returned
    // as it is.
    return (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + 32) : c;
}

QString EntierVersHex(int v)
{
    static const char chiffres[] = "0123456789ABCDEF";
    const auto u = std::uint32_t(v);
    QString r(8, u'0');
    // Digits are written starting from the low nibble at the right: -1 gives "FFFFFFFF" and 255
    // gives "000000FF".
    for (int i = 0; i < 8; ++i)
        r[7 - i] = QChar(chiffres[(u >> (4 * i)) & 0xFu]);
    return r;
}

int HexVersEntier(const QString &s)
{
    if (s.isEmpty())
        return 0;
    // The '$' prefix makes TexteVersEntier read the digits as hexadecimal; text that does not
    // convert gives 0.
    return EntierDef(QLatin1Char('$') + s, 0);
}

void LigneSignificative(QString &texte, bool sauterBlancs, QString &ligne)
{
    for (;;) {
        if (texte.isEmpty()) {
            ligne.clear();
            return;
        }
        ligne = ExtraireLigne(texte);
        const QString rognee = Rogner(ligne);
        // The tests use the trimmed line, but ligne keeps the line as it was read.
        if (rognee.startsWith(u';'))
            continue;
        if (sauterBlancs && rognee.isEmpty())
            continue;
        return;
    }
}

QString SansCommentaires(const QString &texte, bool sauterBlancs)
{
    QString reste = texte;
    QString r;
    QString ligne;
    while (!reste.isEmpty()) {
        LigneSignificative(reste, sauterBlancs, ligne);
        // Each significant line gets its CR LF back, since ExtraireLigne removed it.
        r += ligne + CRLF;
    }
    return r;
}

QString DelimiterTexte(const QString &texte, bool enLigne)
{
    QString m;
    // A marker longer than the text cannot occur in it, so this ends.
    for (int k = 0; m.isEmpty(); ++k)
        for (int lettre = 0; lettre < 26; ++lettre) {
            const QString essai = Marqueur(k, lettre);
            if (!texte.contains(essai)) {
                m = essai;
                break;
            }
        }
    if (enLigne)
        return m + texte + m;
    // In block mode the marker stands on its own line, which ExtraireTexteDelimite reads back as
    // the first line of s.
    return m + CRLF + texte + m + CRLF;
}

QString ExtraireTexteDelimite(QString &s, bool enLigne)
{
    bool ferme = false;
    return ExtraireTexteDelimite(s, enLigne, ferme);
}

QString ExtraireTexteDelimite(QString &s, bool enLigne, bool &ferme)
{
    ferme = false;
    if (s.isEmpty())
        return QString();
    QString r;
    if (enLigne && s.startsWith(DebutMarqueur)) {
        // The inline marker runs to the first '>'. With no '>', all of s is taken as the marker,
        // and the block text comes back empty and unclosed.
        const qsizetype q = s.indexOf(u'>');
        const QString m = q < 0 ? s : s.left(q + 1);
        s.remove(0, m.size());
        const qsizetype p = s.indexOf(m);
        if (p < 0) {
            r = s;
            s.clear();
        } else {
            r = s.left(p);
            s.remove(0, p + m.size());
            ferme = true;
        }
        return r;
    }
    const QString m = ExtraireLigne(s);
    // The block closes at the first occurrence of the marker followed by CR LF; when that is not
    // found, the cases below apply.
    const QString fermeture = m + CRLF;
    const qsizetype p = s.indexOf(fermeture);
    if (p >= 0) {
        r = s.left(p);
        s.remove(0, p + fermeture.size());
        ferme = true;
    } else if (!m.isEmpty() && s.endsWith(m)) {
        // A closing marker whose line end was stripped (by an editor) still closes.
        r = s.left(s.size() - m.size());
        s.clear();
        ferme = true;
    } else {
        r = s;
        s.clear();
    }
    return r;
}

void CoderDecoderTexte(QByteArray &octets, QByteArray &lettres, QChar mode)
{
    if (mode == u'C') {
        lettres.resize(octets.size() * 2);
        for (qsizetype i = 0; i < octets.size(); ++i) {
            const auto b = static_cast<unsigned char>(octets[i]);
            lettres[2 * i] = char('A' + (b & 0xF));
            // Low nibble first: byte 0x3A gives 'K' (A + 10), then 'D' (A + 3).
            lettres[2 * i + 1] = char('A' + (b >> 4));
        }
    } else if (mode == u'D') {
        // A trailing odd letter is ignored; each pair is rebuilt as low + 16 * high.
        const qsizetype n = lettres.size() / 2;
        octets.resize(n);
        for (qsizetype i = 0; i < n; ++i) {
            const int l1 = static_cast<unsigned char>(lettres[2 * i]) - 'A';
            const int l2 = static_cast<unsigned char>(lettres[2 * i + 1]) - 'A';
            octets[i] = char(static_cast<unsigned char>((l1 + 16 * l2) & 0xFF));
        }
    } else {
        throw EErreur(QStringLiteral("paramètre CD faux dans l'appel à CoderDecoderTexte"));
    }
}

QByteArray CoderDecoderChaine(const QByteArray &s, QChar mode)
{
    QByteArray octets;
    QByteArray lettres;
    // Coding reads s as bytes and returns letters. Any other mode hands s over as letters, and
    // CoderDecoderTexte raises for any mode other than 'D'.
    if (mode == u'C') {
        octets = s;
        CoderDecoderTexte(octets, lettres, mode);
        return lettres;
    }
    lettres = s;
    CoderDecoderTexte(octets, lettres, mode);
    return octets;
}

} // namespace orvane
