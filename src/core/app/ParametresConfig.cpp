/*
 * Edits the values of a parameter dialog from its spec text: each spec line gives a parameter's
 * type and label, and the value at the same index in the Sep-joined value text is the one edited.
 * Editer picks the editor from the type, EditerValeur opens the matching dialog through
 * Dialogues() or the installed list callbacks, and a new value is written back in place into
 * FValeurs.
 */
#include "app/ParametresConfig.h"

#include "document/NomsDocument.h"
#include "shared/Chemins.h"
#include "shared/Dialogues.h"
#include "shared/Format.h"
#include "shared/Nombres.h"
#include "shared/StringUtils.h"

#include <QFileInfo>

namespace orvane {

TParametresConfig::TParametresConfig(const QString &spec, const QString &valeurs)
    : FValeurs(valeurs)
{
    // Trailing empty lines, such as the one a final CR LF leaves, are dropped so that they do not
    // count as parameters.
    FLignes = spec.split(QStringLiteral("\r\n"));
    while (!FLignes.isEmpty() && FLignes.constLast().isEmpty())
        FLignes.removeLast();
}

QString TParametresConfig::Champ(int i, int n) const
{
    if (i < 0 || i >= NbLignes())
        return QString();
    return ChampNumCar(n, FLignes.at(i), Sep);
}

QChar TParametresConfig::Type(int i) const
{
    const QString t = Rogner(Champ(i, 0));
    // An empty type field, or a line outside the spec, reads as '0', which EditerValeur refuses.
    return t.isEmpty() ? QChar(u'0') : t.at(0);
}

QString TParametresConfig::Libelle(int i) const
{
    return Champ(i, 1);
}

QString TParametresConfig::Valeur(int i) const
{
    return i < 0 ? QString() : ChampNumCar(i, FValeurs, Sep);
}

bool TParametresConfig::PeutRechercher(int i) const
{
    if (i < 0 || i >= NbLignes())
        return false;
    const QChar t = Type(i);
    return t == u'1' || t == u'2' || t == u'6' || t == u'8';
}

bool TParametresConfig::Editer(int i, bool recherche)
{
    if (i < 0 || i >= NbLignes())
        return false;
    QChar type = Type(i);
    if (!recherche && (type == u'1' || type == u'2' || type == u'6' || type == u'8'))
        type = u'5';
    QString valeur = Valeur(i);
    // The value is written back only when the editor reports success, so a cancelled dialog leaves
    // FValeurs unchanged.
    if (!EditerValeur(i, type, valeur))
        return false;
    FValeurs = StrRemplacerCar(i, valeur, FValeurs, Sep);
    return true;
}

bool TParametresConfig::EditerValeur(int i, QChar type, QString &valeur)
{
    const QString libelle = Libelle(i);
    switch (type.unicode()) {
    case u'1': {
        // No network drive letters here: the full form is the absolute path.
        QString dossier = valeur.isEmpty() ? valeur : CheminComplet(valeur);
        if (!Dialogues().ChoisirDossier(libelle, dossier))
            return false;
        valeur = NormaliserRepertoire(dossier);
        return true;
    }
    case u'2':
    case u'6': {
        QString chemin = valeur.isEmpty() ? valeur : CheminComplet(valeur);
        if (!Dialogues().OuvrirFichier(libelle, FiltreDialogue(Champ(i, 2)), chemin))
            return false;
        // Type '2' keeps the full path and type '6' only the file name: a chosen /data/b.txt is
        // stored as b.txt.
        valeur = type == u'2' ? CheminComplet(chemin) : QFileInfo(chemin).fileName();
        return true;
    }
    case u'3':
        // Confirmation stores "T" and anything else stores "F"; this editor always reports a
        // change.
        valeur = Dialogues().Confirmer(libelle + QStringLiteral(" ?")) ? QStringLiteral("T")
                                                                       : QStringLiteral("F");
        return true;
    case u'4': {
        QString texte = valeur;
        if (!Dialogues().SaisirTexte(QStringLiteral("Configurer"), libelle, texte))
            return false;
        int v = 0;
        // The integer conversion skips only leading blanks: trim both ends first.
        if (!TexteVersEntier(texte.trimmed(), v))
            return false;
        // The text is kept only when it reads as an integer, and what is stored is the trimmed
        // text, not the number formatted again.
        valeur = texte.trimmed();
        return true;
    }
    case u'5': {
        QString texte = valeur;
        if (!Dialogues().SaisirTexte(QStringLiteral("Configurer"), libelle, texte))
            return false;
        valeur = texte;
        return true;
    }
    case u'7': {
        quint32 c = CouleurParametre(valeur);
        if (!Dialogues().ChoisirCouleur(c))
            return false;
        valeur = Formater(QStringLiteral("%d"), c);
        return true;
    }
    case u'8': {
        // Without a list chooser installed, a printer line cannot be edited; without a printer
        // lister the list offered is empty.
        if (!ChoisirDansListe)
            return false;
        const QStringList imprimantes = ListeImprimantes ? ListeImprimantes() : QStringList();
        int index = -1;
        QString choix;
        if (!ChoisirDansListe(index, imprimantes, QStringLiteral("choisir l'imprimante"), choix)
            || choix.isEmpty())
            return false;
        valeur = choix;
        return true;
    }
    default:
        return false;
    }
}

quint32 CouleurParametre(const QString &valeur)
{
    int v = 0;
    // An unreadable value gives colour 0, which the colour dialog then starts from.
    if (!TexteVersEntier(valeur, v))
        return 0;
    return quint32(v);
}

} // namespace orvane
