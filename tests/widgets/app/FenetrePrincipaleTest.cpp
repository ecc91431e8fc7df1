// The application as an engineer meets it: the real main window built as
// main() builds it, on real files in a temporary folder.
#include "app/DemarrageAppli.h"
#include "app/TFBaseM2.h"
#include "app/TFOrvane.h"
#include "app/TFsynthese.h"
#include "app/TFinfoRev.h"

#include "controls/TDataControl.h"
#include "controls/TPageControl.h"
#include "controls/TdcGenEdit.h"
#include "controls/TdcMemo.h"
#include "controls/TdcTabControl.h"
#include "document/TCalcul.h"
#include "document/TDocFich.h"
#include "document/TFichPb.h"
#include "model/TDonneesAppli.h"
#include "output/TFrmPbx.h"
#include "shared/DialoguesScript.h"
#include "shared/RepartiteurRepos.h"
#include "shared/WinRegFiche.h"

#include "FenetreEssai.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QMouseEvent>
#include <QTabBar>
#include <QTimer>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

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

class FenetrePrincipale : public FenetreEssai
{
protected:
    static void Taper(QWidget *w, const QString &texte)
    {
        w->setFocus();
        if (auto *m = qobject_cast<QPlainTextEdit *>(w))
            m->moveCursor(QTextCursor::End);
        for (QChar c : texte) {
            QKeyEvent p(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &p);
            QKeyEvent r(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &r);
        }
        QApplication::processEvents();
    }

    static inline const QColor Vert{0, 0x80, 0};
    static inline const QColor Rouge{0xFF, 0, 0};
    static inline const QColor Noir{0, 0, 0};

    // The pen the strip paints tab ix's caption with (blue when left as is).
    QColor CouleurOnglet(int ix) const
    {
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter peintre(&image);
        peintre.setPen(Qt::blue);
        bool fond = false;
        F->TCDrawTab(ix, peintre, fond);
        return peintre.pen().color();
    }

    QStringList Images() const
    {
        QStringList l;
        for (TCalcul *c : FichPbActif->Calculs)
            l << c->nomtab + u'\n' + c->CalcToStr(false);
        return l;
    }
};

} // namespace

TEST_F(FenetrePrincipale, StartsWithoutADocumentAndOpensOneWithItsTabs)
{
    Demarrer();
    EXPECT_EQ(F->windowTitle(), QStringLiteral("Orvane"));
    EXPECT_FALSE(F->TC->isEnabled());
    for (QAction *a : {F->AcFichEnr, F->AcFichEnrSous, F->AcFichFerm, F->MIproprietes, F->MiCalcul,
                       F->AcEditUndo, F->AcEditRedo})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_TRUE(F->AcFichNv->isEnabled());
    EXPECT_TRUE(F->AcFichOuv->isEnabled());
    // No texts file beside the program: no "Langue" menu.
    EXPECT_FALSE(F->MILangue->isVisible());

    const QString doc = Copier(QStringLiteral("PlusieursCas.OVR"));
    Ouvrir(doc);
    ASSERT_NE(FichPbActif, nullptr);
    EXPECT_EQ(F->windowTitle(), QStringLiteral("Orvane : ") + doc);
    EXPECT_EQ(F->TC->TabsCount(), 4);
    EXPECT_EQ(FichPbActif->Calculs.size(), 3);
    EXPECT_TRUE(F->PnPG->isVisible());
    EXPECT_FALSE(F->PnData->isVisible());
    EXPECT_FALSE(F->AcFichEnr->isEnabled());
    EXPECT_TRUE(F->TC->isEnabled());
    EXPECT_FALSE(F->DC->CanUndo());

    // Only case tabs: the data panel.
    SelectionnerOnglet(2);
    EXPECT_TRUE(F->PnData->isVisible());
    EXPECT_FALSE(F->PnPG->isVisible());
    EXPECT_EQ(FichPbActif->CalculsSel.size(), 1);

    // "Calcul" colours the tabs by their states; the refusal names its tab.
    D.Messages.clear();
    D.Sujets.clear();
    F->MiCalcul->trigger();
    Repos();
    ASSERT_EQ(D.Messages, QStringList(QStringLiteral("le calcul demande au moins 10 joints")));
    EXPECT_EQ(D.Sujets, QStringList(FichPbActif->Calculs.at(2)->nomtab));
    EXPECT_EQ(FichPbActif->Calculs.at(0)->EtatCalcul(), 1);
    EXPECT_EQ(FichPbActif->Calculs.at(1)->EtatCalcul(), -1);
    EXPECT_EQ(FichPbActif->Calculs.at(2)->EtatCalcul(), 0);
    // Tab captions in the state colours: green, red for no admissible line
    // and for data refused as they stand; the memo tab as is.
    const QColor attendues[] = {Vert, Rouge, Rouge};
    for (int ix = 1; ix <= 3; ++ix)
        EXPECT_EQ(CouleurOnglet(ix), attendues[ix - 1]) << ix;
    EXPECT_EQ(CouleurOnglet(0), QColor(Qt::blue));

    // Saved under a new name: the title follows.
    const QString copie = Dir.filePath(QStringLiteral("Copie.OVR"));
    D.ReponsesFichier = {copie};
    F->AcFichEnrSous->trigger();
    Repos();
    EXPECT_TRUE(QFile::exists(copie));
    EXPECT_EQ(F->windowTitle(), QStringLiteral("Orvane : ") + copie);

    // Close: no document, the title kept.
    F->AcFichFerm->trigger();
    Repos();
    EXPECT_EQ(FichPbActif, nullptr);
    EXPECT_EQ(F->TC->TabsCount(), 1);
    EXPECT_FALSE(F->PnPG->isVisible() || F->PnData->isVisible());
    EXPECT_EQ(F->windowTitle(), QStringLiteral("Orvane : ") + copie);

    // "Nouveau": only the memo tab, selected, its page shown; nothing to save;
    // the title left as it was.
    F->AcFichNv->trigger();
    Repos();
    ASSERT_NE(FichPbActif, nullptr);
    EXPECT_EQ(F->TC->TabsCount(), 1);
    EXPECT_TRUE(F->TC->GetSelection(0));
    EXPECT_TRUE(F->PnPG->isVisible());
    EXPECT_FALSE(F->AcFichEnr->isEnabled());
    EXPECT_TRUE(F->AcFichEnrSous->isEnabled());
    EXPECT_EQ(F->windowTitle(), QStringLiteral("Orvane : ") + copie);
}

// A laptop's screen: a case's pages never grow the window past its screen,
// the layout asks no more than 1000 x 680, and every button of every page is
// on the window or in the part of the page that scrolls.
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
    EXPECT_EQ(base->EtatCalcul(), 1);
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

    // Refused as they stand by "Calcul": red, the stored state as it was.
    saisir(QStringLiteral("GEdNbMinJts"), QStringLiteral("999"));
    EXPECT_EQ(CouleurOnglet(1), Noir);
    peintures.N = 0;
    D.Messages.clear();
    F->MiCalcul->trigger();
    Repos();
    EXPECT_TRUE(D.Messages.contains(QStringLiteral("le calcul demande au moins 999 joints"))) << D.Messages.join(u'|').toStdString();
    EXPECT_EQ(base->EtatCalcul(), 1);
    EXPECT_EQ(CouleurOnglet(1), Rouge);
    EXPECT_GT(peintures.N, 0);
    F->TC->removeEventFilter(&peintures);
}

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

// A size restored from the settings is the user's, even past the screen (a
// window once spread over two screens): neither the start nor a page
// changes it.
TEST_F(FenetrePrincipale, ARestoredSizeIsNeverFittedAway)
{
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize voulue(ecran.width() + 300, ecran.height() - 20);
    {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KAV"), QStringLiteral("Orvane"));
        s.setValue(QStringLiteral("FBaseM2/WinLTWH"),
                   QStringLiteral("%1 %2 %3 %4").arg(ecran.x()).arg(ecran.y()).arg(voulue.width()).arg(voulue.height()));
    }
    Demarrer();
    EXPECT_EQ(F->size(), voulue);
    Ouvrir(Copier(QStringLiteral("PlusieursCas.OVR")));
    SelectionnerOnglet(1);
    for (int page : {0, 1, 2, 0}) {
        FOrvane->PC->setCurrentIndex(page);
        Repos();
        EXPECT_EQ(F->size(), voulue) << page;
    }
}

// A size the user gives the window through the window system (here spread
// past the screen, as over two screens) is never fitted away by a page.
TEST_F(FenetrePrincipale, ASizeTheUserSetIsNeverFittedAway)
{
    Demarrer();
    Ouvrir(Copier(QStringLiteral("PlusieursCas.OVR")));
    SelectionnerOnglet(1);
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize voulue(ecran.width() + 300, ecran.height() - 20);
    F->windowHandle()->resize(voulue);
    Repos();
    ASSERT_EQ(F->size(), voulue);
    for (int page : {1, 2, 0}) {
        FOrvane->PC->setCurrentIndex(page);
        Repos();
        EXPECT_EQ(F->size(), voulue) << page;
    }
}

TEST_F(FenetrePrincipale, ATypedMemoCountsAtOnceAndIsNeverLost)
{
    Demarrer();
    const QString doc = Copier(QStringLiteral("PontPleinCintre.OVR"));
    Ouvrir(doc);
    ASSERT_NE(FichPbActif, nullptr);
    const QString avant = FichPbActif->MemoFich;
    Taper(F->MemoFich, QStringLiteral(" Revu."));
    // Typed, not left: the save button follows at once.
    EXPECT_TRUE(F->AcFichEnr->isEnabled());
    // Saving without leaving the memo writes what was typed.
    F->AcFichEnr->trigger();
    Repos();
    EXPECT_FALSE(F->AcFichEnr->isEnabled());
    EXPECT_TRUE(FichPbActif->MemoFich.endsWith(QStringLiteral(" Revu.")));
    // A save empties the history.
    EXPECT_FALSE(F->AcEditUndo->isEnabled());

    Taper(F->MemoFich, QStringLiteral("!"));
    F->MiCalcul->trigger();
    Repos();
    EXPECT_TRUE(FichPbActif->MemoFich.endsWith(QStringLiteral("Revu.!")));
    ASSERT_TRUE(F->AcEditUndo->isEnabled());
    F->AcEditUndo->trigger();
    Repos();
    EXPECT_TRUE(FichPbActif->MemoFich.endsWith(QStringLiteral("Revu.")));
    EXPECT_TRUE(F->AcEditRedo->isEnabled());

    // Reopen: the saved memo.
    F->AcFichFerm->trigger();
    Repos();
    Ouvrir(doc);
    ASSERT_NE(FichPbActif, nullptr);
    EXPECT_EQ(FichPbActif->MemoFich, avant + QStringLiteral(" Revu."));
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
// selected alone first; one inside it keeps the whole selection.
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

    // "Base" selected, right click on "Relevé partiel", "Supprimer".
    SelectionnerOnglet(ix(base));
    clicDroit(ix(releve));
    EXPECT_TRUE(F->TC->GetSelection(ix(releve)));
    EXPECT_FALSE(F->TC->GetSelection(ix(base)));
    EXPECT_EQ(FichPbActif->CalculsSel.size(), 1);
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
    clicDroit(ix(base));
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

TEST_F(FenetrePrincipale, QuittingAsksAndCancelKeepsEverything)
{
    Demarrer();
    F->show();
    const QString doc = Copier(QStringLiteral("PontPleinCintre.OVR"));
    Ouvrir(doc);
    Taper(F->MemoFich, QStringLiteral("x"));
    D.Questions.clear();
    D.ReponsesQuestion = {IDialogues::Annuler};
    EXPECT_FALSE(F->close());
    EXPECT_TRUE(F->FermetureRefusee());
    ASSERT_NE(FichPbActif, nullptr);
    EXPECT_TRUE(FichPbActif->MemoFich.endsWith(u'x'));
    EXPECT_EQ(D.Questions.size(), 1) << D.Questions.join(QStringLiteral(" / ")).toStdString();
    EXPECT_TRUE(F->isVisible());

    // The autosave copy that follows a cancelled quit is no save: the
    // document stays modified and the history stays.
    ASSERT_TRUE(F->AcEditUndo->isEnabled());
    F->DF->TimerSvgAuto();
    F->DF->PasseSauvegardeAuto();
    EXPECT_TRUE(QFile::exists(doc + QStringLiteral(".SVG")));
    Repos();
    EXPECT_TRUE(F->AcFichEnr->isEnabled());
    EXPECT_TRUE(F->AcEditUndo->isEnabled());
    EXPECT_TRUE(FichPbActif->DU.Modified());

    // Without a document the close is immediate.
    D.ReponsesQuestion = {IDialogues::Non};
    F->AcFichFerm->trigger();
    Repos();
    D.Questions.clear();
    EXPECT_TRUE(F->close());
    EXPECT_TRUE(D.Questions.isEmpty());
    F.reset();
}

TEST_F(FenetrePrincipale, AFailedSaveSaysWhyAndKeepsTheProgramAndTheOldFile)
{
    Demarrer();
    const QString dossier = Dir.filePath(QStringLiteral("d"));
    QDir().mkpath(dossier);
    const QString doc = dossier + QStringLiteral("/Pont.OVR");
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVANE_EXAMPLES "/PontPleinCintre.OVR"), doc));
    QFile::setPermissions(doc, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    Ouvrir(doc);
    ASSERT_NE(FichPbActif, nullptr);
    Taper(F->MemoFich, QStringLiteral("y"));

    // Save as under a path nobody can write, root included (below a file).
    QFile bloc(Dir.filePath(QStringLiteral("bloc")));
    ASSERT_TRUE(bloc.open(QIODevice::WriteOnly));
    bloc.close();
    D.ReponsesFichier = {Dir.filePath(QStringLiteral("bloc/Autre.OVR"))};
    F->AcFichEnrSous->trigger();
    Repos();
    ASSERT_FALSE(D.Messages.isEmpty());
    EXPECT_EQ(F->windowTitle(), QStringLiteral("Orvane : ") + doc);
    EXPECT_TRUE(F->AcFichEnr->isEnabled());

    // Quit, "save: yes", and the save in place fails: the program stays.
    const QString ailleurs = Dir.filePath(QStringLiteral("d2"));
    ASSERT_TRUE(QDir().rename(dossier, ailleurs));
    QFile(dossier).open(QIODevice::WriteOnly);
    D.Messages.clear();
    D.ReponsesQuestion = {IDialogues::Oui};
    EXPECT_FALSE(F->close());
    EXPECT_FALSE(D.Messages.isEmpty());
    ASSERT_NE(FichPbActif, nullptr);
    EXPECT_TRUE(FichPbActif->MemoFich.endsWith(u'y'));
    // The old file is untouched.
    QFile ancien(ailleurs + QStringLiteral("/Pont.OVR"));
    ASSERT_TRUE(ancien.open(QIODevice::ReadOnly));
    QFile exemple(QStringLiteral(ORVANE_EXAMPLES "/PontPleinCintre.OVR"));
    ASSERT_TRUE(exemple.open(QIODevice::ReadOnly));
    EXPECT_EQ(ancien.readAll(), exemple.readAll());
    QFile::remove(dossier);
    QDir().rename(ailleurs, dossier);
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
    FOrvane->MmCharges->undo();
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

    // "Synthèse" compares the cases.
    QString synthese;
    QTimer::singleShot(0, [&] {
        if (Fsynthese) {
            synthese = Fsynthese->MM->toPlainText();
            Fsynthese->reject();
        }
    });
    FOrvane->BtSynthese->click();
    EXPECT_TRUE(synthese.contains(QStringLiteral("Base")));
    EXPECT_TRUE(synthese.contains(QStringLiteral("Maçonnerie faible")));
}

TEST_F(FenetrePrincipale, RevisionWindowAtStartUntilToldNotToAndMissingHelpNamed)
{
    F.reset(DemarrerAppli({}));
    QApplication::processEvents();
    ASSERT_TRUE(FInfoRev);
    EXPECT_TRUE(FInfoRev->isVisible());
    EXPECT_EQ(FInfoRev->LbRev->text(), RevisionCourante());
    FInfoRev->CkBxNoAffi->setChecked(true);
    FInfoRev->accept();

    // No help file beside the program: the message names it.
    F->MiIndexAide->trigger();
    ASSERT_FALSE(D.Messages.isEmpty());
    EXPECT_TRUE(D.Messages.constLast().contains(QStringLiteral("Orvane.chm")));

    EXPECT_TRUE(F->close());
    F.reset();
    DefinirFichePrincipale(nullptr);

    // Next start, same settings: not shown again for this revision.
    F.reset(DemarrerAppli({}));
    QApplication::processEvents();
    ASSERT_TRUE(FInfoRev);
    EXPECT_FALSE(FInfoRev->isVisible());
    EXPECT_TRUE(FInfoRev->CkBxNoAffi->isChecked());
}

// Every command that reads, replaces or closes the cases, run with a value
// typed in a field and the focus still in it (menus and shortcuts take no
// focus): the value reaches the case, and a document replaced or closed was
// asked about and saved with it.
TEST_F(FenetrePrincipale, AValueTypedAndNotLeftReachesTheFileWhateverTheCommand)
{
    struct Cas
    {
        const char *nom;
        std::function<void(const QString &doc)> commande;
    };
    const Cas cas[] = {
        {"Enregistrer", [this](const QString &) { F->AcFichEnr->trigger(); }},
        {"Enregistrer sous",
            [this](const QString &doc) {
                D.ReponsesFichier = {doc};
                D.ReponsesQuestion = {IDialogues::Oui};
                D.ReponsesConfirmer = {true};
                F->AcFichEnrSous->trigger();
            }},
        {"Copier l'onglet",
            [this](const QString &) {
                F->MITbCopier->trigger();
                Repos();
                F->AcFichEnr->trigger();
            }},
        {"Fermer",
            [this](const QString &) {
                D.ReponsesQuestion = {IDialogues::Oui};
                F->AcFichFerm->trigger();
            }},
        {"Nouveau",
            [this](const QString &) {
                D.ReponsesQuestion = {IDialogues::Oui};
                F->AcFichNv->trigger();
            }},
        {"Ouvrir",
            [this](const QString &doc) {
                D.ReponsesQuestion = {IDialogues::Oui};
                D.ReponsesFichier = {Copier(QStringLiteral("PontPleinCintre.OVR"))};
                (void)doc;
                F->AcFichOuv->trigger();
            }},
        {"Récent",
            [this](const QString &) {
                // The other document goes first in the history.
                const QString autre = Copier(QStringLiteral("PontPleinCintre.OVR"));
                F->DF->AjouterHisto(autre);
                QMetaObject::invokeMethod(F->MIfichiers, "aboutToShow");
                ASSERT_FALSE(F->MiRecents->actions().isEmpty());
                D.ReponsesQuestion = {IDialogues::Oui};
                for (QAction *a : F->MiRecents->actions())
                    if (a->text() == autre) {
                        a->trigger();
                        return;
                    }
                ADD_FAILURE() << "no recent entry";
            }},
        {"Calcul",
            [this](const QString &) {
                F->MiCalcul->trigger();
                Repos();
                F->AcFichEnr->trigger();
            }},
        {"Quitter",
            [this](const QString &) {
                D.ReponsesQuestion = {IDialogues::Oui};
                F->close();
            }},
    };
    Demarrer();
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        if (!F)
            Demarrer();
        const QString doc = Copier(QStringLiteral("PlusieursCas.OVR"));
        Ouvrir(doc);
        ASSERT_NE(FichPbActif, nullptr);
        SelectionnerOnglet(1);
        TdcGenEdit *niveau = FOrvane->Champ(QStringLiteral("GEdNivSolFini"));
        ASSERT_NE(niveau, nullptr);
        niveau->setFocus();
        niveau->selectAll();
        Taper(niveau, QStringLiteral("6.25"));
        D.Messages.clear();
        c.commande(doc);
        Repos();
        EXPECT_FALSE(D.Messages.join(u'\n').contains(QStringLiteral("Valeur refusée"))) << D.Messages.join(QStringLiteral(" / ")).toStdString();
        if (F && F->FermetureRefusee())
            ADD_FAILURE() << "quit refused";
        if (F && FichPbActif && F->AcFichFerm->isEnabled()) {
            D.ReponsesQuestion = {IDialogues::Non};
            F->AcFichFerm->trigger();
            Repos();
        }
        if (!F || !F->isVisible()) {
            F.reset();
            DefinirFichePrincipale(nullptr);
            Demarrer();
        }
        Ouvrir(doc);
        ASSERT_NE(FichPbActif, nullptr);
        EXPECT_DOUBLE_EQ(FichPbActif->Calculs.at(0)->DAP->Data.NivSolFini, 6.25);
        D.ReponsesQuestion = {IDialogues::Non};
        F->AcFichFerm->trigger();
        Repos();
    }
}

// A text that does not convert stops every such command with a message, and
// stays in its field, the document in place.
TEST_F(FenetrePrincipale, ATextThatDoesNotConvertStopsEveryCommandAndStays)
{
    struct Cas
    {
        const char *nom;
        std::function<void()> commande;
    };
    const Cas cas[] = {
        {"Enregistrer", [this] { F->AcFichEnr->trigger(); }},
        {"Enregistrer sous", [this] { F->AcFichEnrSous->trigger(); }},
        {"Propriétés", [this] { F->MIproprietes->trigger(); }},
        {"Calcul", [this] { F->MiCalcul->trigger(); }},
        {"Défaire", [this] { F->AcEditUndo->trigger(); }},
        {"Synthèse", [] { FOrvane->BtSynthese->click(); }},
        {"Générer arc", [] { FOrvane->BtGenArc->click(); }},
        {"Importer", [] { FOrvane->BtImportListes->click(); }},
        {"Coller les joints", [] { FOrvane->BtCollerJoints->click(); }},
        {"Décalquer", [] { FOrvane->BtDecalquer->click(); }},
    };
    Demarrer();
    const QString doc = Copier(QStringLiteral("PlusieursCas.OVR"));
    Ouvrir(doc);
    ASSERT_NE(FichPbActif, nullptr);
    // Something to undo.
    Taper(F->MemoFich, QStringLiteral("z"));
    ASSERT_TRUE(F->DC->EnregistrerChangements());
    Repos();
    ASSERT_TRUE(F->AcEditUndo->isEnabled());
    SelectionnerOnglet(1);
    TdcGenEdit *niveau = FOrvane->Champ(QStringLiteral("GEdNivSolFini"));
    ASSERT_NE(niveau, nullptr);
    const QString joints = FOrvane->MmJoints->toPlainText();
    niveau->setFocus();
    niveau->selectAll();
    Taper(niveau, QStringLiteral("1-2"));
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        D.Messages.clear();
        D.Questions.clear();
        // Any window the command opens anyway is closed at once.
        QTimer::singleShot(0, [] {
            if (QWidget *w = QApplication::activeModalWidget())
                w->close();
        });
        c.commande();
        Repos();
        ASSERT_TRUE(F);
        EXPECT_FALSE(F->FermetureRefusee() && !F->isVisible());
        ASSERT_NE(FichPbActif, nullptr);
        EXPECT_EQ(F->windowTitle(), QStringLiteral("Orvane : ") + doc);
        EXPECT_EQ(niveau->text(), QStringLiteral("1-2"));
        EXPECT_EQ(FOrvane->MmJoints->toPlainText(), joints);
        EXPECT_DOUBLE_EQ(FichPbActif->Calculs.at(0)->DAP->Data.NivSolFini, 5.55);
        EXPECT_TRUE(FichPbActif->MemoFich.endsWith(u'z'));
        // Stopped before anything is asked, with one message naming the
        // field by its caption.
        EXPECT_TRUE(D.Questions.isEmpty()) << D.Questions.join(QStringLiteral(" / ")).toStdString();
        ASSERT_EQ(D.Messages.size(), 1) << D.Messages.join(QStringLiteral(" / ")).toStdString();
        EXPECT_EQ(D.Messages[0], QStringLiteral("Valeur refusée pour « Niveau supérieur de l'ouvrage fini (m) » : "
                                                "« 1-2 » n'est pas un nombre."));
    }
}

// The commands that leave the document ask once, instead of refusing: going
// back leaves the document as it was, the focus in the field with its text;
// giving the text up shows the case's value again, takes the other edits in
// and goes on with the command (here up to the save question).
TEST_F(FenetrePrincipale, ACommandLeavingTheDocumentAsksToAbandonARefusedTextOrGoBack)
{
    struct Cas
    {
        const char *nom;
        std::function<void()> commande;
    };
    const Cas cas[] = {
        {"Fermer", [this] { F->AcFichFerm->trigger(); }},
        {"Nouveau", [this] { F->AcFichNv->trigger(); }},
        {"Ouvrir", [this] { F->AcFichOuv->trigger(); }},
        {"Récent",
            [this] {
                F->DF->AjouterHisto(Copier(QStringLiteral("PontPleinCintre.OVR")));
                // Opening the menu reports nothing: the entry chosen asks.
                QMetaObject::invokeMethod(F->MIfichiers, "aboutToShow");
                ASSERT_FALSE(F->MiRecents->actions().isEmpty());
                F->MiRecents->actions().at(0)->trigger();
            }},
        {"Quitter", [this] { F->MiQuitter->trigger(); }},
        {"Bouton de fermeture", [this] { F->close(); }},
    };
    Demarrer();
    const QString doc = Copier(QStringLiteral("PlusieursCas.OVR"));
    for (const Cas &c : cas) {
        for (const bool abandon : {false, true}) {
            SCOPED_TRACE(std::string(c.nom) + (abandon ? " abandon" : " retour"));
            Ouvrir(doc);
            ASSERT_NE(FichPbActif, nullptr);
            SelectionnerOnglet(1);
            TdcGenEdit *niveau = FOrvane->Champ(QStringLiteral("GEdNivSolFini"));
            TdcGenEdit *largeur = FOrvane->Champ(QStringLiteral("GEdLrgArc"));
            ASSERT_TRUE(niveau && largeur);
            F->activateWindow();
            Repos();
            ASSERT_EQ(QApplication::activeWindow(), F.get());
            niveau->setFocus();
            niveau->selectAll();
            Taper(niveau, QStringLiteral("1-2"));
            ASSERT_EQ(QApplication::focusWidget(), niveau);
            // Left for another field: refused once there, the text kept.
            largeur->setFocus();
            largeur->selectAll();
            Taper(largeur, QStringLiteral("2.5"));
            ASSERT_EQ(D.Messages.size(), 1);
            D.Messages.clear();
            D.Questions.clear();
            D.ReponsesConfirmer = {abandon};
            D.ReponsesQuestion = {IDialogues::Annuler};
            D.ReponsesFichier.clear();
            c.commande();
            Repos();
            ASSERT_TRUE(F);
            EXPECT_TRUE(D.Messages.isEmpty()) << D.Messages.join(QStringLiteral(" / ")).toStdString();
            ASSERT_FALSE(D.Questions.isEmpty());
            EXPECT_EQ(D.Questions[0], QStringLiteral("Valeur refusée pour « Niveau supérieur de l'ouvrage fini (m) » : "
                                                     "« 1-2 » n'est pas un nombre.\rAbandonner cette saisie ? "
                                                     "Le champ reprend sa valeur.\r(Non : revenir au champ pour la "
                                                     "corriger)"));
            // Either way the document stays: going back, or the save question
            // cancelled.
            EXPECT_TRUE(F->isVisible());
            ASSERT_NE(FichPbActif, nullptr);
            EXPECT_EQ(F->windowTitle(), QStringLiteral("Orvane : ") + doc);
            const TDonneesAppli &cas1 = *FichPbActif->Calculs.at(0)->DAP;
            EXPECT_DOUBLE_EQ(cas1.Data.NivSolFini, 5.55);
            if (abandon) {
                EXPECT_EQ(niveau->text(), QStringLiteral("5.55"));
                EXPECT_DOUBLE_EQ(cas1.Data.LargeurArc, 2.5);
                EXPECT_GE(D.Questions.size(), 2); // then the save question
            } else {
                EXPECT_EQ(D.Questions.size(), 1);
                EXPECT_EQ(niveau->text(), QStringLiteral("1-2"));
                EXPECT_EQ(QApplication::focusWidget(), niveau);
                EXPECT_EQ(largeur->text(), QStringLiteral("2.50"));
                EXPECT_NE(cas1.Data.LargeurArc, 2.5);
            }
            D.ReponsesConfirmer = {true};
            D.ReponsesQuestion = {IDialogues::Non};
            F->AcFichFerm->trigger();
            Repos();
            ASSERT_EQ(FichPbActif, nullptr);
        }
    }

    // Given up, the text no longer stands in the way: the program quits.
    Ouvrir(doc);
    SelectionnerOnglet(1);
    TdcGenEdit *niveau = FOrvane->Champ(QStringLiteral("GEdNivSolFini"));
    niveau->setFocus();
    niveau->selectAll();
    Taper(niveau, QStringLiteral("1-2"));
    D.Messages.clear();
    D.ReponsesConfirmer = {true};
    F->close();
    Repos();
    EXPECT_FALSE(F->FermetureRefusee());
    EXPECT_FALSE(F->isVisible());
    EXPECT_TRUE(D.Messages.isEmpty());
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
