// The strip of case tabs: colours, tab menu, drag, several cases at once.
#include "app/InterfaceAppli.h"
#include "app/TFOrvane.h"
#include "controls/TDataControl.h"
#include "controls/TdcGenEdit.h"
#include "controls/TdcTabControl.h"
#include "model/CalculCas.h"
#include "model/TDonneesAppli.h"
#include "shared/DialoguesScript.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

#include <cstdint>
#include <limits>

#include "FenetrePrincipaleEssai.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Counts the paint events a widget receives.
class TCompteurPeintures : public QObject
{
public:
    int N = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++N;
        return false;
    }
};

} // namespace

// A tab's colour is that of a calculation on the data it holds now; the
// strip is painted again as soon as they change.
TEST_F(FenetrePrincipale, ATabIsGreenOnlyWhileItsResultsAreThoseOfItsPresentData)
{
    Demarrer();
    Ouvrir(Copier(QStringLiteral("PlusieursCas.OVR")));
    ASSERT_NE(FichPbActif, nullptr);
    ASSERT_TRUE(FOrvane);
    SelectionnerOnglet(1);
    TCalcul *base = FichPbActif->Calculs.at(0);
    F->MiCalcul->trigger();
    Repos();
    ASSERT_EQ(base->EtatCalcul(), 1);
    EXPECT_EQ(CouleurOnglet(1), Vert);

    TCompteurPeintures peintures;
    F->TC->installEventFilter(&peintures);
    auto saisir = [&](const QString &champ, const QString &texte) {
        TdcGenEdit *g = FOrvane->Champ(champ);
        g->setFocus();
        g->selectAll();
        Taper(g, texte);
        F->DC->EnregistrerChangements();
        Repos();
    };

    // Edited: not calculated on these data, whatever the state stored.
    peintures.N = 0;
    saisir(QStringLiteral("GEdNivSolFini"), QStringLiteral("6.55"));
    ASSERT_DOUBLE_EQ(base->DAP->Data.NivSolFini, 6.55);
    EXPECT_EQ(base->DAP->ResultatCalcul(), 1);
    EXPECT_EQ(base->EtatCalcul(), 0);
    EXPECT_EQ(CouleurOnglet(1), Noir);
    EXPECT_GT(peintures.N, 0);

    F->MiCalcul->trigger();
    Repos();
    EXPECT_EQ(CouleurOnglet(1), Vert);

    // Undone: these are not the data calculated either.
    peintures.N = 0;
    F->AcEditUndo->trigger();
    Repos();
    ASSERT_DOUBLE_EQ(base->DAP->Data.NivSolFini, 5.55);
    EXPECT_EQ(CouleurOnglet(1), Noir);
    EXPECT_GT(peintures.N, 0);
    F->MiCalcul->trigger();
    Repos();
    EXPECT_EQ(CouleurOnglet(1), Vert);

    // Refused as they stand by "Calcul": red, noted as a refusal as with the
    // validation asked first.
    saisir(QStringLiteral("GEdNbMinJts"), QStringLiteral("999"));
    EXPECT_EQ(CouleurOnglet(1), Noir);
    peintures.N = 0;
    D.Messages.clear();
    F->MiCalcul->trigger();
    Repos();
    EXPECT_TRUE(D.Messages.contains(QStringLiteral("le calcul demande au moins 999 joints"))) << D.Messages.join(u'|').toStdString();
    EXPECT_EQ(base->DAP->ResultatCalcul(), -1);
    EXPECT_EQ(base->EtatCalcul(), -1);
    EXPECT_EQ(CouleurOnglet(1), Rouge);
    EXPECT_GT(peintures.N, 0);
    F->TC->removeEventFilter(&peintures);
}

TEST_F(FenetrePrincipale, TabMenuKeepsTheDocumentListsAndSurvivesUndo)
{
    Demarrer();
    const QString doc = Copier(QStringLiteral("PlusieursCas.OVR"));
    Ouvrir(doc);
    ASSERT_NE(FichPbActif, nullptr);

    // Memo tab alone: only "Ajouter".
    F->PPmTabPopup();
    EXPECT_TRUE(F->MITbAjouter->isEnabled());
    EXPECT_FALSE(F->MITbSupprimer->isEnabled());

    D.ReponsesSaisie = {QStringLiteral("Nouveau cas")};
    F->MITbAjouter->trigger();
    Repos();
    ASSERT_EQ(F->TC->TabsCount(), 5);
    EXPECT_EQ(FichPbActif->Calculs.size(), 4);
    EXPECT_EQ(FichPbActif->Calculs.constLast()->nomtab, QStringLiteral("Nouveau cas"));
    EXPECT_TRUE(F->AcFichEnr->isEnabled());

    SelectionnerOnglet(4);
    F->PPmTabPopup();
    EXPECT_TRUE(F->MITbRenommer->isEnabled());
    D.ReponsesSaisie = {QStringLiteral("Cas renommé")};
    F->MITbRenommer->trigger();
    Repos();
    EXPECT_EQ(F->TC->GetTab(4), QStringLiteral("Cas renommé"));

    SelectionnerOnglet(1);
    F->MITbSupprimer->trigger();
    Repos();
    EXPECT_EQ(F->TC->TabsCount(), 4);
    EXPECT_EQ(FichPbActif->Calculs.size(), 3);
    EXPECT_EQ(FichPbActif->TabToCalcul(QStringLiteral("Base")), nullptr);

    // Undo from the Edition menu brings the case back, in the document too.
    F->AcEditUndo->trigger();
    Repos();
    EXPECT_EQ(F->TC->TabsCount(), 5);
    EXPECT_EQ(FichPbActif->Calculs.size(), 4);
    EXPECT_NE(FichPbActif->TabToCalcul(QStringLiteral("Base")), nullptr);

    // Saved and reopened: the same cases, the same text images.
    const QStringList images = Images();
    F->AcFichEnr->trigger();
    Repos();
    EXPECT_FALSE(F->AcFichEnr->isEnabled());
    F->AcFichFerm->trigger();
    Repos();
    Ouvrir(doc);
    ASSERT_NE(FichPbActif, nullptr);
    EXPECT_EQ(Images(), images);
}

// The tab menu acts on the tab right-clicked: one outside the selection is
// selected alone first, and the panel shows its case; one inside it keeps
// the whole selection.
TEST_F(FenetrePrincipale, TheTabMenuActsOnTheTabRightClicked)
{
    Demarrer();
    const QString doc = Copier(QStringLiteral("PlusieursCas.OVR"));
    auto ix = [this](const QString &nom) {
        for (int i = 0; i < F->TC->TabsCount(); ++i)
            if (F->TC->GetTab(i) == nom)
                return i;
        return -1;
    };
    // As the desktop sends it: the press, then the menu request.
    auto clicDroit = [this](int i) {
        const TModeleTabsZQ &m = F->TC->Modele();
        int x = 0;
        for (int j = m.PremierTab(); j < i; ++j)
            x += m.LargeurTab(j);
        const QPoint p(x + m.LargeurTab(i) / 2, F->TC->height() / 2);
        ASSERT_LT(p.x(), m.ZoneTabsWidth());
        QMouseEvent appui(QEvent::MouseButtonPress, p, F->TC->mapToGlobal(p), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        QApplication::sendEvent(F->TC, &appui);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, p, F->TC->mapToGlobal(p));
        QApplication::sendEvent(F->TC, &menu);
        Repos();
        EXPECT_TRUE(F->PPmTab->isVisible());
        F->PPmTab->hide();
    };
    const QString base = QStringLiteral("Base");
    const QString faible = QStringLiteral("Maçonnerie faible");
    const QString releve = QStringLiteral("Relevé partiel");
    Ouvrir(doc);
    ASSERT_NE(FichPbActif, nullptr);
    ASSERT_NE(FOrvane, nullptr);
    // The case the panel shows, by its identifier and as the frame's own.
    auto montre = [this](const QString &repere) {
        EXPECT_TRUE(F->PnData->isVisible());
        EXPECT_EQ(FOrvane->Champ(QStringLiteral("GEdRepere"))->text(), repere);
        ASSERT_EQ(FichPbActif->CalculsSel.size(), 1);
        EXPECT_EQ(FOrvane->DACourant(), FichPbActif->CalculsSel.first()->DAP.get());
    };

    // "Base" selected, right click on "Relevé partiel", "Supprimer".
    SelectionnerOnglet(ix(base));
    montre(QStringLiteral("Pont plein cintre 8 m"));
    clicDroit(ix(releve));
    EXPECT_TRUE(F->TC->GetSelection(ix(releve)));
    EXPECT_FALSE(F->TC->GetSelection(ix(base)));
    montre(QStringLiteral("Relevé partiel"));
    F->MITbSupprimer->trigger();
    Repos();
    EXPECT_EQ(ix(releve), -1);
    EXPECT_NE(ix(base), -1);
    EXPECT_EQ(FichPbActif->Calculs.size(), 2);
    F->AcEditUndo->trigger();
    Repos();
    ASSERT_EQ(F->TC->TabsCount(), 4);

    // "Maçonnerie faible" selected, right click on "Base", "Renommer".
    SelectionnerOnglet(ix(faible));
    montre(QStringLiteral("Maçonnerie dégradée"));
    clicDroit(ix(base));
    montre(QStringLiteral("Pont plein cintre 8 m"));
    EXPECT_TRUE(F->MITbRenommer->isEnabled());
    D.ReponsesSaisie = {QStringLiteral("Base renommée")};
    F->MITbRenommer->trigger();
    Repos();
    EXPECT_EQ(ix(base), -1);
    EXPECT_NE(ix(QStringLiteral("Base renommée")), -1);
    EXPECT_NE(ix(faible), -1);
    F->AcEditUndo->trigger();
    Repos();
    ASSERT_NE(ix(base), -1);

    // Two selected, right click on one of them: both stay selected, so
    // "Renommer" is off and "Supprimer" takes both.
    SelectionnerOnglet(ix(base));
    F->TC->SetSelection(ix(releve), true);
    F->TC->ChangeSel();
    Repos();
    clicDroit(ix(base));
    EXPECT_FALSE(F->MITbRenommer->isEnabled());
    EXPECT_TRUE(F->MITbSupprimer->isEnabled());
    F->MITbSupprimer->trigger();
    Repos();
    EXPECT_EQ(ix(base), -1);
    EXPECT_EQ(ix(releve), -1);
    EXPECT_EQ(FichPbActif->Calculs.size(), 1);

    // A right click on the memo tab selects it alone: only "Ajouter".
    clicDroit(0);
    EXPECT_EQ(FichPbActif->CalculsSel.size(), 0);
    EXPECT_TRUE(F->MITbAjouter->isEnabled());
    EXPECT_FALSE(F->MITbSupprimer->isEnabled());
    EXPECT_FALSE(F->MITbRenommer->isEnabled());
}

// What the strip shows after a drag, a redone deletion or an edit of several
// cases at once is what the file holds once saved and reopened.
TEST_F(FenetrePrincipale, ReorderRedoneDeletionAndMultipleEditAreSaved)
{
    Demarrer();
    const QString doc = Copier(QStringLiteral("PlusieursCas.OVR"));
    Ouvrir(doc);
    ASSERT_NE(FichPbActif, nullptr);
    ASSERT_EQ(F->TC->TabsCount(), 4);
    const QString n1 = F->TC->GetTab(1), n2 = F->TC->GetTab(2), n3 = F->TC->GetTab(3);

    // Two cases at once: the field takes the multiple state, a typed value
    // goes to both.
    F->TC->DeSelect();
    F->TC->SetSelection(2, true);
    F->TC->SetSelection(3, true);
    F->TC->ChangeSel();
    Repos();
    TdcGenEdit *niveau = FOrvane->Champ(QStringLiteral("GEdNivSolFini"));
    ASSERT_NE(niveau, nullptr);
    niveau->setFocus();
    niveau->selectAll();
    Taper(niveau, QStringLiteral("7.75"));

    // Drag the first case to the end: the press on its tab takes the value in.
    bool peut = true;
    F->TC->OnSelectTab(1, peut);
    ASSERT_TRUE(peut);
    EXPECT_DOUBLE_EQ(FichPbActif->TabToCalcul(n2)->DAP->Data.NivSolFini, 7.75);
    SelectionnerOnglet(1);
    F->TC->DeposerOnglets(4);
    Repos();
    EXPECT_EQ(F->TC->GetTab(3), n1);
    EXPECT_EQ(FichPbActif->Calculs.constLast()->nomtab, n1);

    // Delete, undo, redo: the case is gone from the document too.
    SelectionnerOnglet(1);
    F->MITbSupprimer->trigger();
    Repos();
    F->AcEditUndo->trigger();
    Repos();
    F->AcEditRedo->trigger();
    Repos();
    ASSERT_EQ(F->TC->TabsCount(), 3);
    EXPECT_EQ(FichPbActif->TabToCalcul(n2), nullptr);

    F->AcFichEnr->trigger();
    Repos();
    D.ReponsesQuestion = {IDialogues::Non};
    F->AcFichFerm->trigger();
    Repos();
    Ouvrir(doc);
    ASSERT_NE(FichPbActif, nullptr);
    ASSERT_EQ(FichPbActif->Calculs.size(), 2);
    EXPECT_EQ(FichPbActif->Calculs.at(0)->nomtab, n3);
    EXPECT_EQ(FichPbActif->Calculs.at(1)->nomtab, n1);
    EXPECT_DOUBLE_EQ(FichPbActif->Calculs.at(0)->DAP->Data.NivSolFini, 7.75);
    EXPECT_NE(FichPbActif->Calculs.at(1)->DAP->Data.NivSolFini, 7.75);
}

// The loop over the selected cases stops at a case whose calculation faults:
// the fault is shown under its tab, the case keeps no result, and the cases
// after it are left as they were.
TEST_F(FenetrePrincipale, TheLoopOverTheSelectedCasesStopsAtAFault)
{
    Demarrer();
    Ouvrir(Copier(QStringLiteral("PlusieursCas.OVR")));
    ASSERT_NE(FichPbActif, nullptr);
    ASSERT_TRUE(FOrvane);
    ASSERT_EQ(F->TC->TabsCount(), 4);
    TCalcul *fautif = FichPbActif->Calculs.at(1);
    // Every line tried recorded, more of them than any memory holds.
    FOrvane->CmBxAffiFuni->setCurrentIndex(mfTentes);
    fautif->DAP->ModifierEntrees([](TEntreesCas &e) {
        e.Data.NbPtsPassage = e.Data.NbPasEffort = std::numeric_limits<std::int32_t>::max();
    });
    F->TC->DeSelect();
    for (int ix = 1; ix <= 3; ++ix)
        F->TC->SetSelection(ix, true);
    F->TC->ChangeSel();
    Repos();
    ASSERT_EQ(FichPbActif->CalculsSel.size(), 3);

    D.Messages.clear();
    D.Sujets.clear();
    CalculerAppli();
    Repos();
    EXPECT_EQ(D.Messages, QStringList(QStringLiteral("Mémoire insuffisante")));
    EXPECT_EQ(D.Sujets, QStringList(fautif->nomtab));
    EXPECT_EQ(FichPbActif->Calculs.at(0)->EtatCalcul(), 1);
    EXPECT_EQ(fautif->EtatCalcul(), -1);
    // The third, refused if it were calculated, was not.
    EXPECT_EQ(FichPbActif->Calculs.at(2)->EtatCalcul(), 0);
    EXPECT_EQ(CouleurOnglet(3), Noir);
}
