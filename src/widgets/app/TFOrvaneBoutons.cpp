#include "app/TFOrvane.h"

#include "app/LectureFiche.h"
#include "app/TextesFiche.h"
#include "model/TDonneesAppli.h"
#include "output/PressePapiers.h"
#include "output/TFParamsClrs.h"
#include "output/TVuePageWB.h"
#include "shared/Dialogues.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolTip>

namespace orvane {

namespace {

QString TexteDuPressePapiers()
{
    QString t = QGuiApplication::clipboard()->text();
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

void CopierTexte(const QString &texte)
{
    TContenuPressePapiers c;
    c.Texte = texte;
    PressePapiers().Ecrire(c, true);
}

} // namespace

void TFOrvane::RemplacerListe(QPlainTextEdit *memo, const QString &texte, const QString &texteUR)
{
    Q_UNUSED(texteUR);
    memo->setPlainText(texte);
}

void TFOrvane::BtCollerJointsClick()
{
    RemplacerListe(MmJoints, TexteColle(TexteDuPressePapiers()), QStringLiteral("coller les joints"));
}

void TFOrvane::BtCollerChargesClick()
{
    RemplacerListe(MmCharges, TexteColle(TexteDuPressePapiers()), QStringLiteral("coller les charges"));
}

void TFOrvane::BtCopierJClick()
{
    CopierTexte(MmJoints->toPlainText());
}

void TFOrvane::BtCopierChClick()
{
    CopierTexte(MmCharges->toPlainText());
}

void TFOrvane::PnInfoChClick()
{
    const QString aide = TexteAideCharges();
    PnInfoCh->setToolTip(aide);
    QToolTip::showText(QCursor::pos(), aide, PnInfoCh);
}

void TFOrvane::BtCouleursClick()
{
    if (!FParamsClrs)
        FParamsClrs = new TFParamsClrs(window());
    FParamsClrs->ReDessiner = [] {
        if (FOrvane)
            FOrvane->ReDessiner();
    };
    FParamsClrs->executer();
}

void TFOrvane::BtResulPPClick()
{
    WB->CopierPage();
}

void TFOrvane::BtPlusDInfosClick()
{
    if (const TDonneesAppli *DA = DACourant())
        MessageAppli(TextePlusDInfos(DA->Data));
}

void TFOrvane::SBechChargesChange()
{
    Dessiner(DACourant());
}

void TFOrvane::MajBoutons()
{
}

} // namespace orvane
