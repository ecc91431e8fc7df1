// The main window at start and over a document's life: opened, typed in,
// saved, closed, quit.
#include "app/DemarrageAppli.h"
#include "app/TFinfoRev.h"
#include "controls/TDataControl.h"
#include "controls/TdcMemo.h"
#include "controls/TdcTabControl.h"
#include "document/TDocFich.h"
#include "shared/DialoguesScript.h"
#include "shared/WinRegFiche.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>

#include "FenetrePrincipaleEssai.h"

#include <gtest/gtest.h>

using namespace orvane;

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
    EXPECT_EQ(FichPbActif->Calculs.at(0)->DAP->ResultatCalcul(), 1);
    EXPECT_EQ(FichPbActif->Calculs.at(1)->DAP->ResultatCalcul(), -1);
    EXPECT_EQ(FichPbActif->Calculs.at(2)->DAP->ResultatCalcul(), -1);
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
