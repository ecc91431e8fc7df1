#include "app/TFOrvane.h"

#include "ArcsEssai.h"
#include "controls/TGenEdit.h"
#include "controls/TPageControl.h"
#include "document/TCalcul.h"
#include "document/TFichPb.h"
#include "model/TDonneesAppli.h"
#include "output/TFrmPbx.h"
#include "output/TVuePageWB.h"
#include "shared/DialoguesScript.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <memory>

using namespace orvane;

namespace {

// The frame in a window of its own, over a document whose cases the test
// selects.
class FrameOrvane : public ::testing::Test
{
protected:
    QWidget fenetre;
    QWidget *panneau = new QWidget(&fenetre);
    TFOrvane *frame = nullptr;
    TFichPb doc;
    std::vector<std::unique_ptr<TCalcul>> cas;
    TDialoguesScriptPortee dialogues;

    void SetUp() override
    {
        FichPbActif = &doc;
        frame = CreerFrameAppli(&fenetre, panneau);
        fenetre.resize(1000, 760);
        panneau->resize(1000, 760);
        fenetre.show();
    }
    void TearDown() override
    {
        cas.clear();
        delete frame;
        FichPbActif = nullptr;
    }

    TCalcul *AjouterCas(int nbJoints = 11)
    {
        cas.push_back(std::make_unique<TCalcul>());
        TCalcul *c = cas.back().get();
        ArcPleinCintreEssai(*c->DAP, nbJoints);
        c->DAP->Data.NbPtsPassage = 7;
        c->DAP->Data.NbPasEffort = 20;
        c->DAP->Data.CoefHSup = 1.1;
        c->DAP->Data.CoefHInf = 0.9;
        doc.Calculs.append(c);
        return c;
    }
    // What the panel's display pass does for the selected cases.
    void Selectionner(std::initializer_list<TCalcul *> sel)
    {
        doc.CalculsSel = sel;
        for (TCalcul *c : sel)
            c->AfficherDonnees();
    }
    void CliquerOnglet(int index)
    {
        QTabBar *barre = frame->PC->tabBar();
        const QPointF p = barre->tabRect(index).center();
        QMouseEvent appui(QEvent::MouseButtonPress, p, barre->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(barre, &appui);
        QMouseEvent relache(QEvent::MouseButtonRelease, p, barre->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(barre, &relache);
    }
    int PixelsFuniculaire()
    {
        const QImage im = FrmPbx->PBx->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                n += im.pixelColor(x, y) == QColor(Qt::red);
        return n;
    }
};

TEST_F(FrameOrvane, MontreUnCas)
{
    TCalcul *c = AjouterCas();
    c->DAP->Data.NivSolFini = 6.5;
    c->DAP->Data.CoefHSup = 1.25;
    c->DAP->Data.NbClavBloqGD.v2 = 1;
    Selectionner({c});
    EXPECT_EQ(frame->Champ(QStringLiteral("GEdRepere"))->text(), QStringLiteral("Arc"));
    EXPECT_EQ(frame->Champ(QStringLiteral("GEdNivSolFini"))->text(), QStringLiteral("6.50"));
    EXPECT_EQ(frame->Champ(QStringLiteral("GEdPoiRempl"))->text(), QStringLiteral("1800"));
    EXPECT_EQ(frame->Champ(QStringLiteral("GEdAmpEffNor"))->text(), QStringLiteral("1.25"));
    EXPECT_EQ(frame->Champ(QStringLiteral("GEdNbClavBloqD"))->text(), QStringLiteral("1"));
    EXPECT_EQ(frame->MmJoints->toPlainText().count(QLatin1Char('\n')), 11);
    EXPECT_EQ(frame->DACourant(), c->DAP.get());
}

TEST_F(FrameOrvane, QuitterDonneesCalculeEtDessine)
{
    TCalcul *c = AjouterCas();
    Selectionner({c});
    ASSERT_EQ(c->EtatCalcul(), 0);
    CliquerOnglet(TFOrvane::PageDessin);
    EXPECT_EQ(frame->PC->currentIndex(), TFOrvane::PageDessin);
    EXPECT_EQ(c->EtatCalcul(), 1);
    EXPECT_TRUE(dialogues.Messages.isEmpty()) << dialogues.Messages.join(u'|').toStdString();
    EXPECT_TRUE(frame->PnStatutCalcul->text().contains(QStringLiteral(" funiculaire(s) trouvé(s) sur ")));
    EXPECT_GT(PixelsFuniculaire(), 20);

    // From the drawing to the note: no new calculation.
    c->DAP->SetResultatCalcul(0);
    CliquerOnglet(TFOrvane::PageResultats);
    EXPECT_EQ(frame->PC->currentIndex(), TFOrvane::PageResultats);
    EXPECT_EQ(c->EtatCalcul(), 0);
    EXPECT_TRUE(frame->WB->Page.Html().contains(QStringLiteral("Arc")));
}

TEST_F(FrameOrvane, DeuxCasGardentLesDonnees)
{
    TCalcul *a = AjouterCas();
    TCalcul *b = AjouterCas();
    Selectionner({a, b});
    CliquerOnglet(TFOrvane::PageDessin);
    CliquerOnglet(TFOrvane::PageResultats);
    EXPECT_EQ(frame->PC->currentIndex(), TFOrvane::PageDonnees);
    EXPECT_EQ(a->EtatCalcul(), 0);
    EXPECT_EQ(b->EtatCalcul(), 0);
    // Nor by the keyboard.
    QKeyEvent ctrlTab(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier);
    QApplication::sendEvent(frame->PC, &ctrlTab);
    EXPECT_EQ(frame->PC->currentIndex(), TFOrvane::PageDonnees);
}

TEST_F(FrameOrvane, RetourAuxDonneesQuandLesCasChangent)
{
    TCalcul *a = AjouterCas();
    TCalcul *b = AjouterCas();
    Selectionner({a});
    CliquerOnglet(TFOrvane::PageResultats);
    ASSERT_EQ(frame->PC->currentIndex(), TFOrvane::PageResultats);
    // The same case shown again (after a captured edit): the page stays.
    Selectionner({a});
    EXPECT_EQ(frame->PC->currentIndex(), TFOrvane::PageResultats);
    // Another case: back to its data, without a calculation.
    Selectionner({b});
    EXPECT_EQ(frame->PC->currentIndex(), TFOrvane::PageDonnees);
    EXPECT_EQ(b->EtatCalcul(), 0);
}

TEST_F(FrameOrvane, CasCourantOublieQuandIlEstLibere)
{
    TCalcul *c = AjouterCas();
    Selectionner({c});
    CliquerOnglet(TFOrvane::PageDessin);
    ASSERT_NE(frame->DACourant(), nullptr);
    dialogues.Messages.clear();
    doc.Calculs.clear();
    doc.CalculsSel.clear();
    cas.clear();
    EXPECT_EQ(frame->DACourant(), nullptr);
    frame->BtPlusDInfos->click();
    frame->ReDessiner();
    EXPECT_TRUE(dialogues.Messages.isEmpty());
}

TEST_F(FrameOrvane, PlusDInfos)
{
    TCalcul *c = AjouterCas();
    Selectionner({c});
    c->DAP->Data.ReacVG = 100;
    frame->BtPlusDInfos->click();
    ASSERT_EQ(dialogues.Messages.size(), 1);
    EXPECT_TRUE(dialogues.Messages[0].startsWith(QStringLiteral("Réactions vert. : -gauche 100 daN")));
}

TEST_F(FrameOrvane, LectureDesChamps)
{
    TCalcul *c = AjouterCas();
    Selectionner({c});
    frame->Champ(QStringLiteral("GEdSigMacoELU"))->SetText(QStringLiteral("3.5"));
    frame->MmJoints->setPlainText(QStringLiteral("0\t0\t0\t1\n1\t1\t1\t2\n2\t0\t2\t1\n"));
    c->LireFiche();
    const TData &d = c->DAP->Data;
    EXPECT_EQ(d.SigMacoELUMPa, 3.5);
    EXPECT_EQ(d.SigJtELUui, 350000);
    EXPECT_EQ(d.JointsTxt, QStringLiteral("0 0 0 1\r\n1 1 1 2\r\n2 0 2 1\r\n"));
    EXPECT_EQ(d.Joints.size(), 3u);
    EXPECT_TRUE(c->DAP->Modified());
}

TEST_F(FrameOrvane, CollerLesJoints)
{
    TCalcul *c = AjouterCas();
    Selectionner({c});
    QGuiApplication::clipboard()->setText(QStringLiteral("1\t2\t3\t4\n5\t6\t7\t8\n"));
    frame->BtCollerJoints->click();
    EXPECT_EQ(frame->MmJoints->toPlainText(), QStringLiteral("1  2  3  4\n5  6  7  8\n"));
}

} // namespace
