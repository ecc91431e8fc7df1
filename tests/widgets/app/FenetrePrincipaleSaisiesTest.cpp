// A value typed in a field and not left when a command runs: taken in when
// it converts, and when it does not, the command refused or the text given up.
#include "app/TFOrvane.h"
#include "controls/TdcGenEdit.h"
#include "controls/TdcMemo.h"
#include "controls/TDataControl.h"
#include "document/TDocFich.h"
#include "model/TDonneesAppli.h"
#include "shared/DialoguesScript.h"
#include "shared/WinRegFiche.h"

#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <string>

#include "FenetrePrincipaleEssai.h"

#include <gtest/gtest.h>

using namespace orvane;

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
        {"Coller les joints",
            [] {
                QApplication::clipboard()->setText(QStringLiteral("0 0 1 1"));
                FOrvane->BtCollerJoints->click();
            }},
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
