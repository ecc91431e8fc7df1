// The cursor the person sees during a command that calculates cases: the
// hourglass while the cases are calculated, none forced while a message
// waits for a click in the middle of it (the box shows its own, the arrow),
// and the cursor of before at its end.
#include "app/TFsynthese.h"
#include "controls/TdcTabControl.h"
#include "document/TCalcul.h"
#include "shared/Curseurs.h"

#include <QPushButton>
#include <QTimer>

#include "SaisieCopieEssai.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orvane;

namespace {

const QString Refus = QStringLiteral("le calcul demande au moins 10 joints");

} // namespace

class CurseurCommandes : public SaisieCopie
{
protected:
    std::vector<int> PendantCalcul;  // at each case's calculation notification
    std::vector<int> PendantMessage; // while each message waits
    std::vector<int> PendantSynthese; // while the summary shows

    // Runs the command, sampling the cursor shown at each moment above.
    void Relever(const std::function<void()> &commande)
    {
        const auto notification = NotificationEtatCalcul;
        NotificationEtatCalcul = [&] {
            PendantCalcul.push_back(CurseurAffiche());
            if (notification)
                notification();
        };
        D.PendantMessage = [&](const QString &) { PendantMessage.push_back(CurseurAffiche()); };
        // The summary is modal: closed as soon as it shows.
        QTimer guet;
        guet.setInterval(5);
        QObject::connect(&guet, &QTimer::timeout, [&] {
            if (auto *s = dynamic_cast<TFsynthese *>(QApplication::activeModalWidget())) {
                PendantSynthese.push_back(CurseurAffiche());
                s->reject();
            }
        });
        guet.start();
        commande();
        guet.stop();
        NotificationEtatCalcul = notification;
        D.PendantMessage = nullptr;
        Repos();
    }

    // Every case selected, the last one (too few joints) among them.
    void SelectionnerTout()
    {
        F->TC->DeSelect();
        for (int i = 0; i < FichPbActif->Calculs.size(); ++i)
            F->TC->SetSelection(i, true);
        F->TC->ChangeSel();
        Repos();
    }
};

TEST_F(CurseurCommandes, CalculationShowsItsMessageWithNoCursorForced)
{
    OuvrirCopie(QStringLiteral("calcul"));
    ASSERT_FALSE(HasFatalFailure());
    SelectionnerTout();
    const int avant = CurseurAffiche();
    const int profondeur = ProfondeurPileCurseurs();
    Relever([this] { F->MiCalcul->trigger(); });
    ASSERT_EQ(D.Messages, QStringList{Refus});
    EXPECT_EQ(PendantMessage, std::vector<int>{crDefaut});
    ASSERT_FALSE(PendantCalcul.empty());
    for (int c : PendantCalcul)
        EXPECT_EQ(c, int(Qt::WaitCursor));
    EXPECT_EQ(CurseurAffiche(), avant);
    EXPECT_EQ(ProfondeurPileCurseurs(), profondeur);
}

TEST_F(CurseurCommandes, SummaryCalculatesUnderTheHourglassAndShowsWithout)
{
    OuvrirCopie(QStringLiteral("synthese"));
    ASSERT_FALSE(HasFatalFailure());
    const int avant = CurseurAffiche();
    const int profondeur = ProfondeurPileCurseurs();
    Relever([this] { FOrvane->BtSynthese->click(); });
    EXPECT_EQ(D.Messages, QStringList{Refus});
    EXPECT_EQ(PendantMessage, std::vector<int>{crDefaut});
    ASSERT_FALSE(PendantCalcul.empty());
    for (int c : PendantCalcul)
        EXPECT_EQ(c, int(Qt::WaitCursor));
    EXPECT_EQ(PendantSynthese, std::vector<int>{avant});
    EXPECT_EQ(CurseurAffiche(), avant);
    EXPECT_EQ(ProfondeurPileCurseurs(), profondeur);
}
