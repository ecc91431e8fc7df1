/*
 * Converts the listing markup to plain text, HTML or rich-edit formatting through one scanner,
 * Parcourir, which passes ordinary text and each code with its argument to two callbacks in the
 * order they come. Each converter only decides what a code becomes. The colour letters of one
 * table serve both HTML and the rich edit. BalisesEnHtml keeps the open state of superscript and
 * subscript between codes, while the rich edit carries its state in the control's current
 * attributes.
 */
#include "shared/Balises.h"

#include "shared/IRichEdit.h"
#include "shared/Nombres.h"

#include <functional>

namespace orvane {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Walks s: ordinary text goes to texte, each code to code(character, argument).
void Parcourir(QString s, const std::function<void(const QString &)> &texte,
    const std::function<void(QChar, const QString &)> &code)
{
    while (!s.isEmpty()) {
        // Only the pair && opens a code; a lone & in ordinary text stays text.
        const qsizetype p = s.indexOf(QLatin1String("&&"));
        if (p < 0) {
            texte(s);
            return;
        }
        // Empty when a code starts s or follows another code; the rich edit skips such pieces.
        texte(s.left(p));
        s.remove(0, p + 2);
        // A trailing && with no code character after it is dropped.
        if (s.isEmpty())
            return;
        const QChar c = s.at(0);
        s.remove(0, 1);
        // The argument ends at the next single &, which is consumed; with none, it takes the rest.
        // Example: "a&&Pb c&d" gives text "a", code P with "b c", then text "d".
        const qsizetype q = s.indexOf(QLatin1Char('&'));
        QString argument;
        if (q < 0) {
            argument = s;
            s.clear();
        } else {
            argument = s.left(q);
            s.remove(0, q + 1);
        }
        code(c, argument);
    }
}

// Code letter, HTML colour name and 0xRRGGBB value.
struct TCouleur
{
    char lettre;
    const char *nom;
    std::uint32_t rgb;
};

constexpr TCouleur Couleurs[] = {
    { 'B', "blue", 0x0000FF },
    { 'J', "yellow", 0xFFFF00 },
    { 'N', "black", 0x000000 },
    { 'R', "red", 0xFF0000 },
    { 'V', "green", 0x008000 },
};

const TCouleur *Couleur(QChar c)
{
    for (const TCouleur &k : Couleurs)
        if (c == QLatin1Char(k.lettre))
            return &k;
    return nullptr;
}

} // namespace

QString BalisesEnTexte(const QString &s)
{
    QString r;
    Parcourir(
        s, [&](const QString &t) { r += t; },
        [&](QChar c, const QString &a) {
            if (c == QLatin1Char('P') || c == QLatin1Char('\\'))
                r += a;
        });
    return r;
}

QString BalisesEnHtml(const QString &s)
{
    QString r;
    bool sup = false;
    bool sub = false;
    QString source = s;
    // Done before scanning, so a line break inside an argument becomes <BR> too.
    source.replace(CrLf, QStringLiteral("<BR>"));
    Parcourir(
        source, [&](const QString &t) { r += t; },
        [&](QChar c, const QString &a) {
            switch (c.unicode()) {
            case 'P':
                r += QString(a).replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
                break;
            case '\\':
                r += QStringLiteral("<font style=\"font-family:GreekC;\">") + a
                    + QStringLiteral("</font>");
                break;
            case '@':
                // Each letter switches one style: capitals open it, lower case closes it, and
                // other letters are ignored.
                for (qsizetype i = 0; i < a.size(); ++i) {
                    switch (a.at(i).unicode()) {
                    case 'G':
                        r += QStringLiteral("<b>");
                        break;
                    case 'I':
                        r += QStringLiteral("<i>");
                        break;
                    case 'S':
                        r += QStringLiteral("<u>");
                        break;
                    case 'g':
                        r += QStringLiteral("</b>");
                        break;
                    case 'i':
                        r += QStringLiteral("</i>");
                        break;
                    case 's':
                        r += QStringLiteral("</u>");
                        break;
                    case 'C':
                        // The letter after C is always its colour, known or not.
                        if (i + 1 < a.size()) {
                            ++i;
                            // An unknown colour letter is still consumed but writes nothing.
                            if (const TCouleur *k = Couleur(a.at(i)))
                                r += QStringLiteral("<font color=\"%1\">")
                                         .arg(QLatin1String(k->nom));
                        }
                        break;
                    default:
                        break;
                    }
                }
                break;
            case '#': {
                // An empty argument closes the latest font element, whether it was opened by # or
                // by a colour.
                if (a.isEmpty()) {
                    r += QStringLiteral("</font>");
                    break;
                }
                // Size runs up to the first blank and the face comes after it: "10 Arial" gives
                // <font face="Arial" size=10pt>.
                const qsizetype b = a.indexOf(QLatin1Char(' '));
                const QString taille = b < 0 ? a : a.left(b);
                const QString face = b < 0 ? QString() : RognerGauche(a.mid(b + 1));
                if (face.isEmpty())
                    r += QStringLiteral("<font size=%1pt>").arg(taille);
                else
                    r += QStringLiteral("<font face=\"%1\" size=%2pt>").arg(face, taille);
                break;
            }
            case '+':
            case '-': {
                const bool haut = c == QLatin1Char('+');
                const QString balise = haut ? QStringLiteral("sup") : QStringLiteral("sub");
                bool &ouvert = haut ? sup : sub;
                // A non-empty argument gets its own closed element; an empty one toggles, with sup
                // and sub each keeping its own state. Example: "x&&+&2&&+&" gives x<sup>2</sup>.
                if (!a.isEmpty()) {
                    r += QStringLiteral("<%1>%2</%1>").arg(balise, a);
                } else {
                    ouvert = !ouvert;
                    r += ouvert ? QStringLiteral("<%1>").arg(balise)
                                : QStringLiteral("</%1>").arg(balise);
                }
                break;
            }
            default:
                break;
            }
        });
    return r;
}

void BalisesEnRichEdit(IRichEdit &richEdit, const QString &s, bool ajouter)
{
    if (!ajouter)
        richEdit.Effacer();
    Parcourir(
        s,
        [&](const QString &t) {
            if (!t.isEmpty())
                richEdit.InsererTexte(t);
        },
        [&](QChar c, const QString &a) {
            switch (c.unicode()) {
            // The rich edit inserts these arguments as plain text, with no raising, lowering or
            // unbreakable blanks.
            case 'P':
            case '+':
            case '-':
                richEdit.InsererTexte(a);
                break;
            case '\\': {
                // GreekC serves only this argument; the font in use before it is restored
                // afterwards.
                TAttributsTexte at = richEdit.Attributs();
                const QString police = at.Police;
                at.Police = QStringLiteral("GreekC");
                richEdit.DefinirAttributs(at);
                richEdit.InsererTexte(a);
                at.Police = police;
                richEdit.DefinirAttributs(at);
                break;
            }
            case '@': {
                // Starts from the current attributes, so switches not named persist, and applies
                // them once after all letters.
                TAttributsTexte at = richEdit.Attributs();
                for (qsizetype i = 0; i < a.size(); ++i) {
                    switch (a.at(i).unicode()) {
                    case 'G':
                        at.Gras = true;
                        break;
                    case 'I':
                        at.Italique = true;
                        break;
                    case 'S':
                        at.Souligne = true;
                        break;
                    case 'g':
                        at.Gras = false;
                        break;
                    case 'i':
                        at.Italique = false;
                        break;
                    case 's':
                        at.Souligne = false;
                        break;
                    case 'C':
                        if (i + 1 < a.size()) {
                            ++i;
                            if (const TCouleur *k = Couleur(a.at(i)))
                                at.Couleur = k->rgb;
                        }
                        break;
                    default:
                        break;
                    }
                }
                richEdit.DefinirAttributs(at);
                break;
            }
            case '#': {
                TAttributsTexte at = richEdit.Attributs();
                // The whole argument becomes the font name, a size included; an empty argument
                // sets an empty name.
                at.Police = a;
                richEdit.DefinirAttributs(at);
                break;
            }
            default:
                break;
            }
        });
}

} // namespace orvane
