/*
 * Reads a drawing script into three flat vectors: elements, points and text items. Each element
 * refers to its points or its text by an index into the other vectors. Analyser cuts the script at
 * each CR LF and trims every line. A line that starts with a capital word followed by a TAB is a
 * keyword line; any other line is read as a point. ExtraireChamp takes the fields off one at a
 * time. Numbers go first through a quick digit-only path and then through the program's
 * conversion, and 0 stands in when both fail. A run of consecutive point lines is stored as one
 * Points element.
 */
#include "output/TScriptTrace.h"

#include "shared/Nombres.h"

#include <charconv>
#include <cmath>

namespace orvane {

namespace {

// Takes the text before the first TAB (and the TAB) off the front of s.
QStringView ExtraireChamp(QStringView &s)
{
    const qsizetype tab = s.indexOf(QLatin1Char('\t'));
    // With no TAB left, the whole rest is the field and s becomes empty, so every later read on
    // that line gets an empty field.
    if (tab < 0) {
        const QStringView champ = s;
        s = QStringView();
        return champ;
    }
    const QStringView champ = s.left(tab);
    s = s.mid(tab + 1);
    return champ;
}

// Plain "-ddd.ddd" fields (every point the writer produces) are converted
// straight from their digits; any other form goes through the program's
// decimal conversion. Both round correctly, so both give the same double.
bool ReelSimple(QStringView s, double &v)
{
    const qsizetype n = s.size();
    // More than 40 characters would not fit tampon, so such a field takes the general conversion.
    if (n == 0 || n > 40)
        return false;
    char tampon[41];
    bool chiffre = false;
    bool point = false;
    // Only digits, at most one point and a minus at index 0 are accepted. So "-12.5" passes, while
    // "1e3", "+1" or "1,5" go to the general path. Every accepted character is ASCII, which keeps
    // the char narrowing below exact.
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i].unicode();
        if (c >= u'0' && c <= u'9')
            chiffre = true;
        else if (c == u'.' && !point)
            point = true;
        else if (!(c == u'-' && i == 0))
            return false;
        tampon[i] = char(c);
    }
    // A lone "-" or "." has no digit and is refused.
    if (!chiffre)
        return false;
    const auto r = std::from_chars(tampon, tampon + n, v);
    // The field must be consumed to its last character and give a finite value; anything else
    // falls back to the general path.
    return r.ec == std::errc() && r.ptr == tampon + n && std::isfinite(v);
}

double LireReel(QStringView &s)
{
    const QStringView champ = RognerVue(ExtraireChamp(s));
    double v = 0.0;
    if (ReelSimple(champ, v))
        return v;
    // The quick path may already have written into v, so it is reset before the second try.
    v = 0.0;
    // A failed or non-finite conversion reads as 0.
    if (!TexteVersReel(champ.toString(), v) || !std::isfinite(v))
        return 0.0;
    return v;
}

std::int32_t LireEntier(QStringView &s, std::int32_t defaut)
{
    return EntierDef(RognerVue(ExtraireChamp(s)).toString(), defaut);
}

} // namespace

void TScriptTrace::Vider()
{
    Elements.clear();
    Points.clear();
    Textes.clear();
}

void TScriptTrace::Analyser(const QString &script)
{
    Vider();
    QStringView reste(script);
    // One point a line, nearly: one allocation instead of a growing copy.
    Points.reserve(size_t(reste.count(QLatin1Char('\n'))) + 1);
    while (!reste.isEmpty()) {
        // Lines end with CR LF; a LF alone does not end one.
        qsizetype fin = -1;
        // fin becomes the index of the CR of the first CR LF pair. A LF with no CR before it is
        // passed over. Without any pair, the rest of the script is one last line.
        for (qsizetype de = 0;;) {
            const qsizetype lf = reste.indexOf(QLatin1Char('\n'), de);
            if (lf < 0)
                break;
            // The lf > 0 test keeps reste[lf - 1] inside the view when the view starts with a LF.
            if (lf > 0 && reste[lf - 1] == QLatin1Char('\r')) {
                fin = lf - 1;
                break;
            }
            de = lf + 1;
        }
        QStringView ligne;
        if (fin < 0) {
            ligne = reste;
            reste = QStringView();
        } else {
            ligne = reste.left(fin);
            // Skips both characters of the CR LF.
            reste = reste.mid(fin + 2);
        }
        ligne = RognerVue(ligne);
        if (ligne.isEmpty())
            continue;

        // The word must be followed by a TAB. "COULEUR" alone or "COULEURS\t5" therefore match no
        // keyword and fall through to the point branch.
        auto motCle = [&ligne](QLatin1StringView mot) {
            return ligne.size() > mot.size() && ligne.startsWith(mot)
                && ligne[mot.size()] == QLatin1Char('\t');
        };

        TElementScript e {};
        // Every word starts with a capital letter; point lines never do.
        const char16_t c0 = ligne[0].unicode();
        // Point lines start with a digit, a minus or a point.
        bool point = !(c0 >= u'A' && c0 <= u'Z');
        if (point) {
        } else if (ligne == QLatin1StringView("LIGNE")) {
            e.Genre = TElementScript::Ligne;
        } else if (motCle(QLatin1StringView("COULEUR"))) {
            // Drops the keyword field, so the number is the next field read.
            ExtraireChamp(ligne);
            e.Genre = TElementScript::Couleur;
            e.Valeur = LireEntier(ligne, 0);
        } else if (motCle(QLatin1StringView("EPTRAIT"))) {
            ExtraireChamp(ligne);
            e.Genre = TElementScript::Epaisseur;
            e.Valeur = LireEntier(ligne, 0);
        } else if (motCle(QLatin1StringView("REPERE"))) {
            ExtraireChamp(ligne);
            e.Genre = TElementScript::Repere;
            e.Valeur = LireEntier(ligne, 0);
        } else if (motCle(QLatin1StringView("FLECHE"))) {
            ExtraireChamp(ligne);
            e.Genre = TElementScript::Fleche;
            // Debut is taken before the two pushes, so the start point is at Debut and the end
            // point at Debut + 1.
            e.Debut = std::int32_t(Points.size());
            const double x1 = LireReel(ligne);
            const double y1 = LireReel(ligne);
            const double x2 = LireReel(ligne);
            const double y2 = LireReel(ligne);
            Points.push_back({ x1, y1 });
            Points.push_back({ x2, y2 });
        } else if (motCle(QLatin1StringView("TEXTE"))) {
            ExtraireChamp(ligne);
            TTexteScript t;
            t.Police = ExtraireChamp(ligne).toString();
            t.Hauteur = LireEntier(ligne, 0);
            // The style letters may come in any case and any order; "gi" gives italic and bold.
            const QString styles = ExtraireChamp(ligne).toString().toUpper();
            t.Italique = styles.contains(QLatin1Char('I'));
            t.Gras = styles.contains(QLatin1Char('G'));
            t.Souligne = styles.contains(QLatin1Char('S'));
            t.x = LireReel(ligne);
            t.y = LireReel(ligne);
            // Whatever follows y, TABs included, is the text.
            t.Texte = ligne.toString();
            e.Genre = TElementScript::Texte;
            e.Debut = std::int32_t(Textes.size());
            Textes.push_back(std::move(t));
        } else {
            // A capital-led word that is not a keyword is read as a point line, fields and all.
            point = true;
        }
        if (point) {
            const double x = LireReel(ligne);
            const double y = LireReel(ligne);
            const auto i = std::int32_t(Points.size());
            Points.push_back({ x, y });
            // Consecutive point lines share one element.
            if (!Elements.empty() && Elements.back().Genre == TElementScript::Points
                && Elements.back().Fin == i) {
                // Extends the open run by one point. A LIGNE, COULEUR or any other element between
                // two point lines ends the run. Lines "0\t0", "1\t1", "LIGNE", "2\t2" give
                // Points[0..1], then Ligne, then Points[2..2].
                Elements.back().Fin = i + 1;
                continue;
            }
            e.Genre = TElementScript::Points;
            e.Debut = i;
            e.Fin = i + 1;
        }
        Elements.push_back(e);
    }
}

} // namespace orvane
