/*
 * Parses the output texts file into one shared TTextesNdC. The file is a block of language names,
 * ended by the first truly blank line, followed by entries, each an identifier line and then one
 * ">text<" line per language. ChargerTextesNdC reads the file beside the executable and reports
 * failures. ChoisirLangue loads it on first use before choosing.
 */
#include "app/TextesNdC.h"

#include "shared/Chemins.h"
#include "shared/Dialogues.h"
#include "shared/FichiersTexte.h"
#include "shared/Nombres.h"

namespace orvane {

namespace {

// Reads the next significant line from pos; vide tells whether the raw line
// was empty before its comment was removed (it ends the block of names).
bool LigneSuivante(const QStringList &lignes, int &pos, QString &ligne, bool &vide)
{
    while (pos < lignes.size()) {
        QString l = Rogner(lignes.at(pos++));
        // vide is taken before the comment is cut off. A line holding only a ";;" comment
        // therefore counts as not blank, and is skipped instead of ending the names block.
        vide = l.isEmpty();
        const int c = l.indexOf(QStringLiteral(";;"));
        if (c >= 0)
            l = Rogner(l.left(c));
        if (!l.isEmpty() || vide) {
            ligne = l;
            return true;
        }
    }
    return false;
}

// The next non-empty line.
bool LigneUtile(const QStringList &lignes, int &pos, QString &ligne)
{
    bool vide = false;
    while (LigneSuivante(lignes, pos, ligne, vide))
        if (!ligne.isEmpty())
            return true;
    return false;
}

} // namespace

TTextesNdC::TResultat TTextesNdC::Charger(const QString &texte)
{
    // An empty text returns before clearing, so whatever was loaded earlier stays.
    const QString t = Rogner(texte);
    if (t.isEmpty())
        return Absent;
    FTextes.clear();
    FLangues.clear();
    FActive = 0;
    const QStringList lignes = t.split(QStringLiteral("\n"));
    int pos = 0;
    QString ligne;
    bool vide = false;
    // Names are lowered so that Choisir matches them in any case.
    while (LigneSuivante(lignes, pos, ligne, vide) && !vide)
        FLangues.append(ligne.toLower());
    const int nb = int(FLangues.size());
    while (LigneUtile(lignes, pos, ligne)) {
        int id = 0;
        // The identifier must be a positive integer; anything else stops the load with what was
        // read so far kept.
        if (!TexteVersEntier(ligne, id) || id <= 0)
            return Illisible;
        QString entree;
        for (int k = 0; k < nb; ++k) {
            // For example, ">Bonjour_monde<" gives "Bonjour\tmonde\r\n" once the underscores are
            // replaced. "><" gives an empty text.
            if (!LigneUtile(lignes, pos, ligne) || !ligne.startsWith(u'>') || !ligne.endsWith(u'<')
                || ligne.size() < 2)
                return Illisible;
            entree += ligne.mid(1, ligne.size() - 2) + QStringLiteral("\r\n");
        }
        // The entry's lines have already been consumed, so the entries that follow stay aligned.
        if (id > IdMax)
            continue;
        entree.replace(u'_', u'\t');
        // A repeated identifier replaces the earlier entry.
        FTextes.insert(id, entree);
    }
    return Lu;
}

void TTextesNdC::Choisir(const QString &nom)
{
    const int i = int(FLangues.indexOf(nom.toLower()));
    // An unknown name falls back to the first language.
    FActive = i < 0 ? 0 : i;
}

QString TTextesNdC::NomLangueActive() const
{
    if (FActive < 0 || FActive >= FLangues.size())
        return QStringLiteral("erreur");
    return FLangues.at(FActive);
}

TTextesNdC &TextesNdC()
{
    static TTextesNdC t;
    return t;
}

QString CheminTextesNdC()
{
    return RepertoireAppli() + QStringLiteral("textesndc.txt");
}

bool ChargerTextesNdC(bool afficher)
{
    const QString chemin = CheminTextesNdC();
    QString texte;
    try {
        // A read that throws is treated as an empty text, which is reported as a missing file.
        ChargerTexte(chemin, texte);
    } catch (const std::exception &) {
        texte.clear();
    }
    switch (TextesNdC().Charger(texte)) {
    case TTextesNdC::Lu:
        return true;
    case TTextesNdC::Absent:
        if (afficher)
            MessageAppli(QStringLiteral("pas trouvé le fichier des textes de NdC : ") + chemin);
        return false;
    case TTextesNdC::Illisible:
        if (afficher)
            MessageAppli(QStringLiteral("fichier des textes de NdC illisible : ") + chemin);
        return false;
    }
    return false;
}

void ChoisirLangue(const QString &nom)
{
    // The file is loaded only when no language is known yet.
    if (TextesNdC().SansLangue())
        ChargerTextesNdC(true);
    TextesNdC().Choisir(nom);
}

QString NomLangueActive()
{
    return TextesNdC().NomLangueActive();
}

} // namespace orvane
