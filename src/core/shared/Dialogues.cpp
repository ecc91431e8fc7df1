#include "shared/Dialogues.h"
#include "shared/DialoguesScript.h"

namespace orvane {

namespace {
IDialogues *GDialogues = nullptr;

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

} // namespace orvane
