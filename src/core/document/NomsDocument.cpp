/*
 * Derives names for the document: full paths, extensions, backup, save-as, autosave and recovery
 * names, and numbered copies written " (n)" before the extension, n from 2 to 999. NomNumero
 * builds numbered names both for the generators and for NomsCopiesPresentes, so a listed name is
 * exactly one they could produce. TexteVirgule and ListeVirgule write and read comma lists,
 * quoting entries that need it.
 */
#include "document/NomsDocument.h"

#include "shared/Chemins.h"
#include "shared/Nombres.h"
#include "shared/StringUtils.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <climits>

namespace orvane {

QString CheminComplet(const QString &p)
{
    // A blank path gives empty rather than the current folder.
    if (Rogner(p).isEmpty())
        return QString();
    return QDir::toNativeSeparators(
        QDir::cleanPath(QDir::current().absoluteFilePath(QDir::fromNativeSeparators(p))));
}

QString ExtensionNom(const QString &chemin)
{
    // The dot counts only inside the last name component: "/a.b/c" has no extension,
    // "pont.OVR.bak" gives ".bak", ".cfg" gives ".cfg".
    const qsizetype debutNom = chemin.lastIndexOf(QDir::separator()) + 1;
    const qsizetype point = chemin.lastIndexOf(u'.');
    return point >= debutNom ? chemin.mid(point) : QString();
}

QString NomBak(const QString &chemin, const QString &extBak)
{
    QString ext = Rogner(extBak);
    // A leading '+' appends after the whole name; otherwise the extension is replaced. "pont.ovr"
    // with "bak" gives "pont.bak", with "+bak" gives "pont.ovr.bak".
    const bool apres = ext.startsWith(u'+');
    if (apres)
        ext.remove(0, 1);
    while (ext.startsWith(u'.'))
        ext.remove(0, 1);
    ext = RognerGauche(ext);
    if (apres)
        return chemin + u'.' + ext;
    return chemin.left(chemin.size() - ExtensionNom(chemin).size()) + u'.' + ext;
}

QString NomEnregistrerSous(const QString &choisi, const QString &filtre, int indexFiltre)
{
    const QString ext = ExtensionNom(choisi);
    // An extension is known when the filter holds "*" plus it, ignoring case.
    const bool connue = !ext.isEmpty() && filtre.toLower().contains(u'*' + ext.toLower());
    const QString base = connue ? choisi.left(choisi.size() - ext.size()) : choisi;

    // The filter alternates description|patterns, so 1-based index n picks field 2n-1.
    // Out-of-range indexes use the first patterns, and the bound keeps 2n-1 within int.
    const int champ = indexFiltre > 0 && indexFiltre <= (INT_MAX + 1LL) / 2 ? 2 * indexFiltre - 1 : 1;
    const QString motif = Rogner(ChampNum(0, ChampNum(champ, filtre, QStringLiteral("|")), QStringLiteral(";")));
    const QString extMotif = ExtensionNom(motif);
    // Patterns like "*" or "*.*" give no usable extension, so the chosen name is kept.
    if (extMotif.size() < 2 || extMotif.contains(u'*') || extMotif.contains(u'?'))
        return choisi;
    if (connue && ext.compare(extMotif, Qt::CaseInsensitive) == 0)
        return choisi;
    // Example: "pont.txt" with "Docs|*.ovr;*.txt" and index 1: ".txt" is known, so the result is
    // "pont.ovr". An unknown "pont.v2" gives "pont.v2.ovr".
    return base + extMotif;
}

QString FiltreDialogue(const QString &filtre)
{
    const QStringList champs = filtre.split(u'|');
    QStringList entrees;
    // Fields go in description and patterns pairs; a trailing description without patterns is
    // dropped.
    for (qsizetype i = 0; i + 1 < champs.size(); i += 2) {
        QString motifs = champs.at(i + 1);
        motifs.replace(u';', u' ');
        const QString description = Rogner(champs.at(i));
        // Gives "Desc (*.a *.b)" entries joined by ";;", the form Qt file dialogs take. A
        // description already holding '(' is used as is.
        entrees.append(description.contains(u'(') ? description : description + QStringLiteral(" (") + Rogner(motifs) + u')');
    }
    return entrees.join(QStringLiteral(";;"));
}

QString NomCopieSvgAuto(const QString &pathF, const QString &extension)
{
    // An unnamed document gets "non enregistré.<ext>.SVG" in the current folder.
    if (SupprimerEspaces(pathF).isEmpty())
        return CheminComplet(QStringLiteral("non enregistré.") + extension + QStringLiteral(".SVG"));
    return pathF + QStringLiteral(".SVG");
}

bool MemeChemin(const QString &a, const QString &b)
{
    return CheminComplet(a) == CheminComplet(b) || MemeFichier(a, b);
}

QString NomRecupere(const QString &chemin, const QString &extension)
{
    // A copy read as a document ("pont.OVR.bak") is saved as a document.
    QString ext = ExtensionNom(chemin);
    const QString base = chemin.left(chemin.size() - ext.size());
    // The extension becomes the document's: "pont.bak" with "ovr" gives "pont (récupéré).ovr".
    if (!extension.isEmpty() && ext.compare(u'.' + extension, Qt::CaseInsensitive) != 0)
        ext = u'.' + extension;
    QString nom;
    // Bounded: past that many earlier recoveries the last name is proposed,
    // and replacing it is asked.
    for (int n = 1; n <= 999; ++n) {
        // Tries " (récupéré)", then " (récupéré 2)" and so on; when all are taken, nom is left at
        // the 999th.
        nom = base + (n == 1 ? QStringLiteral(" (récupéré)") : QStringLiteral(" (récupéré %1)").arg(n)) + ext;
        if (!QFileInfo::exists(nom))
            break;
    }
    return nom;
}

namespace {

// Past that many side names none is given rather than a file of the user's.
constexpr int MaxNomsCopie = 999;

// chemin with " (n)" before its extension; chemin itself for n 1.
QString NomNumero(const QString &chemin, int n)
{
    if (n <= 1)
        return chemin;
    const QString ext = ExtensionNom(chemin);
    return chemin.left(chemin.size() - ext.size()) + QStringLiteral(" (%1)").arg(n) + ext;
}

// A dangling link is taken too: a write would go through it.
bool NomPris(const QString &nom)
{
    const QFileInfo fi(nom);
    // A dangling link has exists() false but isSymLink() true.
    return fi.exists() || fi.isSymLink();
}

bool Accepte(const TChoixNom &choix, const QString &nom)
{
    const bool pris = NomPris(nom);
    // choix decides, told whether the name is taken; without it only free names pass.
    return choix ? choix(nom, pris) : !pris;
}

} // namespace

QString NomCopieAutre(const QString &chemin, const TChoixNom &choix)
{
    // Starts at 2 because n 1 is the name itself; gives empty when none up to 999 is accepted.
    for (int n = 2; n <= MaxNomsCopie; ++n) {
        const QString nom = NomNumero(chemin, n);
        if (Accepte(choix, nom))
            return nom;
    }
    return QString();
}

QString NomCopieLibre(const QString &chemin, const TChoixNom &choix)
{
    return Accepte(choix, chemin) ? chemin : NomCopieAutre(chemin, choix);
}

QStringList NomsCopiesPresentes(const QString &chemin)
{
    // One listing of the folder rather than a look-up of every number.
    const QFileInfo fi(chemin);
    const QString nom = fi.fileName();
    const QString ext = ExtensionNom(nom);
    const QString debut = nom.left(nom.size() - ext.size()) + QStringLiteral(" (");
    QList<int> numeros;
    // Hidden and system files are listed too, so none of their names is missed.
    const QStringList fichiers = fi.dir().entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &f : fichiers) {
        if (f == nom) {
            numeros.append(1);
            continue;
        }
        if (!f.startsWith(debut) || !f.endsWith(u')' + ext))
            continue;
        bool ok = false;
        const int n = f.mid(debut.size(), f.size() - debut.size() - ext.size() - 1).toInt(&ok);
        // The round trip through NomNumero rejects forms toInt accepts but the generators never
        // write, such as "pont (02).ovr".
        if (ok && n >= 2 && n <= MaxNomsCopie && NomNumero(nom, n) == f)
            numeros.append(n);
    }
    // Ascending, so the name itself (n 1) comes first.
    std::sort(numeros.begin(), numeros.end());
    QStringList noms;
    for (int n : std::as_const(numeros))
        noms.append(NomNumero(chemin, n));
    return noms;
}

QString TexteVirgule(const QStringList &entrees)
{
    QStringList parts;
    for (const QString &e : entrees) {
        bool guillemets = false;
        for (QChar c : e) {
            // Quoted when an entry holds a space or control character, a comma or a quote, with
            // inner quotes doubled: a b gives "a b", and x"y gives "x""y".
            if (c.unicode() <= 32 || c == u',' || c == u'"') {
                guillemets = true;
                break;
            }
        }
        if (guillemets) {
            QString q = e;
            q.replace(QStringLiteral("\""), QStringLiteral("\"\""));
            parts.append(u'"' + q + u'"');
        } else {
            parts.append(e);
        }
    }
    return parts.join(u',');
}

QStringList ListeVirgule(const QString &texteEntier)
{
    // A zero character ends the text, as it always did.
    const QString texte = texteEntier.left(texteEntier.indexOf(QChar(0)) < 0 ? texteEntier.size()
                                                                          : texteEntier.indexOf(QChar(0)));
    QStringList r;
    const qsizetype n = texte.size();
    qsizetype i = 0;
    // Blanks are codes 1 to 32.
    auto blanc = [&](qsizetype k) { return k < n && texte.at(k).unicode() >= 1 && texte.at(k).unicode() <= 32; };
    while (blanc(i))
        ++i;
    while (i < n) {
        QString e;
        if (texte.at(i) == u'"') {
            ++i;
            while (i < n) {
                if (texte.at(i) == u'"') {
                    // A doubled quote inside a quoted entry gives one quote.
                    if (i + 1 < n && texte.at(i + 1) == u'"') {
                        e += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                e += texte.at(i++);
            }
        } else {
            const qsizetype debut = i;
            // An unquoted entry ends at a blank or a comma.
            while (i < n && texte.at(i).unicode() > 32 && texte.at(i) != u',')
                ++i;
            e = texte.mid(debut, i - debut);
        }
        r.append(e);
        while (blanc(i))
            ++i;
        if (i < n && texte.at(i) == u',') {
            // A trailing comma adds an empty last entry: "a," gives "a" and "". Empty text gives
            // an empty list.
            if (i + 1 == n)
                r.append(QString());
            do
                ++i;
            while (blanc(i));
        }
    }
    return r;
}

} // namespace orvane
