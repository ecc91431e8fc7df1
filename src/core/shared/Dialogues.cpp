#include "shared/Dialogues.h"
#include "shared/Curseurs.h"
#include "shared/DialoguesScript.h"

#include <utility>

namespace orvane {

namespace {
IDialogues *GDialogues = nullptr;
QString GSujet;

TDialoguesScript &ParDefaut()
{
    static TDialoguesScript defaut;
    return defaut;
}

IDialogues &Installes()
{
    return GDialogues ? *GDialogues : ParDefaut();
}

// Every dialog waits with no cursor forced, whatever cursor the command
// holds (a calculation's hourglass, say): each of its widgets shows its own,
// the file name and input fields their I-beam, the boxes their arrow. The
// command's cursor comes back after, also when the dialog throws. Done here
// so that no caller can forget it.
class TDialoguesCurseursPropres : public IDialogues
{
    template<typename F>
    static auto SansCurseurForce(F appel)
    {
        const TCurseursPropres propres;
        return appel(Installes());
    }

public:
    void Message(const QString &texte) override
    {
        SansCurseurForce([&](IDialogues &d) { d.Message(texte); });
    }
    bool Confirmer(const QString &texte) override
    {
        return SansCurseurForce([&](IDialogues &d) { return d.Confirmer(texte); });
    }
    Reponse QuestionOuiNonAnnuler(const QString &texte) override
    {
        return SansCurseurForce([&](IDialogues &d) { return d.QuestionOuiNonAnnuler(texte); });
    }
    bool SaisirTexte(const QString &titre, const QString &invite, QString &valeur) override
    {
        return SansCurseurForce([&](IDialogues &d) { return d.SaisirTexte(titre, invite, valeur); });
    }
    bool OuvrirFichier(const QString &titre, const QString &filtre, QString &chemin) override
    {
        return SansCurseurForce([&](IDialogues &d) { return d.OuvrirFichier(titre, filtre, chemin); });
    }
    bool EnregistrerFichier(const QString &titre, const QString &filtre, QString &chemin) override
    {
        return SansCurseurForce([&](IDialogues &d) { return d.EnregistrerFichier(titre, filtre, chemin); });
    }
    bool ChoisirDossier(const QString &titre, QString &dossier) override
    {
        return SansCurseurForce([&](IDialogues &d) { return d.ChoisirDossier(titre, dossier); });
    }
    bool ChoisirCouleur(quint32 &couleur) override
    {
        return SansCurseurForce([&](IDialogues &d) { return d.ChoisirCouleur(couleur); });
    }
};
} // namespace

IDialogues &Dialogues()
{
    static TDialoguesCurseursPropres propres;
    return propres;
}

void DefinirDialogues(IDialogues *d)
{
    GDialogues = d;
}

void MessageAppli(const QString &texte)
{
    Dialogues().Message(texte);
}

TSujetMessages::TSujetMessages(const QString &sujet)
    : FAvant(std::exchange(GSujet, sujet))
{
}

TSujetMessages::~TSujetMessages()
{
    GSujet = std::move(FAvant);
}

QString SujetMessages()
{
    return GSujet;
}

} // namespace orvane
