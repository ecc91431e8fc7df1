#include "shared/Dialogues.h"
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
} // namespace

IDialogues &Dialogues()
{
    return GDialogues ? *GDialogues : ParDefaut();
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
