// A case's pages in the main window: the window's size, the fields, the
// drawing and the summary.
#include "app/TFOrvane.h"
#include "app/TFsynthese.h"
#include "controls/TDataControl.h"
#include "controls/TPageControl.h"
#include "controls/TdcGenEdit.h"
#include "controls/TdcMemo.h"
#include "model/TDonneesAppli.h"
#include "output/TFrmPbx.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "FenetrePrincipaleEssai.h"

#include <gtest/gtest.h>

using namespace orvane;

// A laptop's screen: a case's pages never grow the window past its screen,
// the layout asks no more than 1000 x 680, and every button of every page is
// on the window or in the part of the page that scrolls.
TEST_F(FenetrePrincipale, ACasePageNeverGrowsTheWindowPastItsScreen)
{
    Demarrer();
    Ouvrir(Copier(QStringLiteral("PlusieursCas.OVR")));
    const QSize avant = F->size();
    SelectionnerOnglet(1);
    ASSERT_TRUE(F->PnData->isVisible());
    const QRect ecran = F->screen()->availableGeometry();
    for (int page : {0, 1, 2, 0}) {
        FOrvane->PC->setCurrentIndex(page);
        Repos();
        ASSERT_EQ(FOrvane->PC->currentIndex(), page);
        EXPECT_LE(F->frameGeometry().width(), ecran.width()) << page;
        EXPECT_LE(F->frameGeometry().height(), ecran.height()) << page;
        // the page did not grow the window, even where the screen had room
        EXPECT_LE(F->height(), avant.height()) << page;
        EXPECT_LE(F->minimumSize().width(), 1000) << page;
        EXPECT_LE(F->minimumSize().height(), 680) << page;
        const auto dansFenetre = [this](const QWidget *w) {
            return F->rect().contains(QRect(w->mapTo(F.get(), QPoint(0, 0)), w->size()));
        };
        EXPECT_TRUE(dansFenetre(FOrvane->BtSynthese)) << page;
        EXPECT_TRUE(dansFenetre(FOrvane->PC->tabBar())) << page;
        const auto boutons = FOrvane->PC->currentWidget()->findChildren<QPushButton *>();
        for (const QPushButton *b : boutons) {
            if (!b->isVisibleTo(F.get()))
                continue;
            const QWidget *visible = b;
            for (const QWidget *w = b; w && w != F.get(); w = w->parentWidget()) {
                if (qobject_cast<const QScrollArea *>(w))
                    visible = w;
            }
            EXPECT_TRUE(dansFenetre(visible)) << page << ' ' << b->objectName().toStdString();
        }
    }
}

// A size the settings restored, then one the user gives through the window
// system, both shown whole by the screen: neither the start nor a page
// changes them. (Past the screens, they are fitted: the tests on one and on
// two screens.)
TEST_F(FenetrePrincipale, ASizeTheScreenShowsIsNeverFittedAway)
{
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize restauree(ecran.width() - 40, ecran.height() - 40);
    {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KAV"), QStringLiteral("Orvane"));
        s.setValue(QStringLiteral("FBaseM2/WinLTWH"), QStringLiteral("%1 %2 %3 %4")
                                                          .arg(ecran.x())
                                                          .arg(ecran.y())
                                                          .arg(restauree.width())
                                                          .arg(restauree.height()));
    }
    Demarrer();
    ASSERT_EQ(F->size(), restauree) << F->minimumWidth() << ' ' << F->minimumHeight();
    Ouvrir(Copier(QStringLiteral("PlusieursCas.OVR")));
    SelectionnerOnglet(1);
    const QSize utilisateur(ecran.width() - 20, ecran.height() - 30);
    for (const QSize &voulue : {restauree, utilisateur}) {
        if (voulue != F->size()) {
            F->windowHandle()->resize(voulue);
            Repos();
            ASSERT_EQ(F->size(), voulue);
        }
        for (int page : {0, 1, 2, 0}) {
            FOrvane->PC->setCurrentIndex(page);
            Repos();
            EXPECT_EQ(F->size(), voulue) << page;
        }
    }
}

TEST_F(FenetrePrincipale, AFieldChangedAndNotLeftIsDrawnUndoneAndSummarised)
{
    Demarrer();
    const QString doc = Copier(QStringLiteral("PlusieursCas.OVR"));
    Ouvrir(doc);
    ASSERT_NE(FichPbActif, nullptr);
    ASSERT_TRUE(FOrvane);
    SelectionnerOnglet(1);
    ASSERT_TRUE(F->PnData->isVisible());
    TCalcul *base = FichPbActif->Calculs.at(0);
    TdcGenEdit *niveau = FOrvane->Champ(QStringLiteral("GEdNivSolFini"));
    ASSERT_NE(niveau, nullptr);
    EXPECT_EQ(niveau->text(), QStringLiteral("5.55"));

    // Enter moves on from a typed field, and breaks a line in a memo.
    auto entree = [](QWidget *w) {
        QKeyEvent p(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(w, &p);
        QKeyEvent r(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(w, &r);
    };
    // Only a field of the active window takes the focus.
    F->activateWindow();
    for (int i = 0; i < 5 && QApplication::activeWindow() != F.get(); ++i)
        QApplication::processEvents();
    niveau->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), niveau);
    entree(niveau);
    EXPECT_EQ(QApplication::focusWidget(), FOrvane->Champ(QStringLiteral("GEdPoiRempl")));
    FOrvane->MmCharges->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), FOrvane->MmCharges);
    const int lignes = FOrvane->MmCharges->blockCount();
    entree(FOrvane->MmCharges);
    EXPECT_EQ(FOrvane->MmCharges->blockCount(), lignes + 1);
    QTest::keyClick(FOrvane->MmCharges, Qt::Key_Backspace);
    EXPECT_EQ(FOrvane->MmCharges->blockCount(), lignes);
    F->DC->EnregistrerChangements();

    // Retype the level, then click "Dessin" with the focus still in the field.
    niveau->setFocus();
    niveau->selectAll();
    Taper(niveau, QStringLiteral("6.55"));
    EXPECT_TRUE(F->AcFichEnr->isEnabled());
    QTabBar *onglets = FOrvane->PC->tabBar();
    const QPoint p = onglets->tabRect(TFOrvane::PageDessin).center();
    QMouseEvent appui(QEvent::MouseButtonPress, p, onglets->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(onglets, &appui);
    QMouseEvent relache(QEvent::MouseButtonRelease, p, onglets->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(onglets, &relache);
    Repos();
    EXPECT_EQ(FOrvane->PC->currentIndex(), int(TFOrvane::PageDessin));
    EXPECT_DOUBLE_EQ(base->DAP->Data.NivSolFini, 6.55);
    ASSERT_TRUE(FrmPbx);
    EXPECT_TRUE(FrmPbx->Ftxtra().contains(QStringLiteral("6.55"))) << FrmPbx->Ftxtra().left(400).toStdString();
    EXPECT_TRUE(FichPbActif->DU.Modified());
    EXPECT_TRUE(F->AcFichEnr->isEnabled());
    EXPECT_EQ(base->EtatCalcul(), 1);

    F->AcEditUndo->trigger();
    Repos();
    EXPECT_DOUBLE_EQ(base->DAP->Data.NivSolFini, 5.55);

    // "Synthèse" compares the cases. Events also run while it calculates
    // (its hourglass, its messages): the summary is read once it shows.
    QString synthese;
    QTimer guet;
    guet.setInterval(5);
    QObject::connect(&guet, &QTimer::timeout, [&] {
        if (Fsynthese && QApplication::activeModalWidget() == Fsynthese) {
            synthese = Fsynthese->MM->toPlainText();
            Fsynthese->reject();
        }
    });
    guet.start();
    FOrvane->BtSynthese->click();
    guet.stop();
    EXPECT_TRUE(synthese.contains(QStringLiteral("Base")));
    EXPECT_TRUE(synthese.contains(QStringLiteral("Maçonnerie faible")));
}
