// The undo and redo keys of the "Edition" menu, pressed wherever the caret
// is. Keys go to the focused widget as the platform delivers them: the
// shortcut step first, then the key itself.
#include "app/TFOrvane.h"
#include "controls/TDataControl.h"
#include "controls/TdcGenEdit.h"
#include "controls/TdcMemo.h"
#include "controls/TdcTabControl.h"
#include "model/TDonneesAppli.h"

#include <QFile>
#include <QTest>

#include <functional>

#include "FenetrePrincipaleEssai.h"
#include "MenuChamp.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

struct ToucheUR
{
    const char *nom;
    Qt::Key touche;
    Qt::KeyboardModifiers modificateurs;
    bool defaire;
};

const ToucheUR TouchesUR[] = {
    {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, true},
    {"Ctrl+Maj+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, false},
    {"Alt+Retour arrière", Qt::Key_Backspace, Qt::AltModifier, true},
};

void Presser(Qt::Key touche, Qt::KeyboardModifiers modificateurs)
{
    QWidget *w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    // Shortcuts are looked for in the active window only.
    ASSERT_EQ(QApplication::activeWindow(), w->window());
    QTest::keyClick(w, touche, modificateurs);
}

void Presser(const ToucheUR &t)
{
    Presser(t.touche, t.modificateurs);
}

} // namespace

// The document of several cases, open, with two fields of its first case.
class EditeursFenetre : public FenetrePrincipale
{
protected:
    TdcGenEdit *Niveau = nullptr;
    TdcGenEdit *Poids = nullptr;

    void OuvrirPlusieursCas()
    {
        Demarrer();
        Ouvrir(Copier(QStringLiteral("PlusieursCas.OVR")));
        ASSERT_NE(FichPbActif, nullptr);
        ASSERT_TRUE(FOrvane);
        Niveau = FOrvane->Champ(QStringLiteral("GEdNivSolFini"));
        Poids = FOrvane->Champ(QStringLiteral("GEdPoiRempl"));
        ASSERT_NE(Niveau, nullptr);
        ASSERT_NE(Poids, nullptr);
    }
};

// In a field, a list, the memo and the tab strip, each key undoes or redoes
// the last change, the text typed and not left being that change; the caret
// stays where it was.
TEST_F(FenetrePrincipale, TheUndoKeysWorkWhereverTheCaretIs)
{
    Demarrer();
    Ouvrir(Copier(QStringLiteral("PlusieursCas.OVR")));
    ASSERT_NE(FichPbActif, nullptr);
    ASSERT_TRUE(FOrvane);
    TdcGenEdit *niveau = FOrvane->Champ(QStringLiteral("GEdNivSolFini"));
    ASSERT_NE(niveau, nullptr);
    const auto cas = []() -> const TData & { return FichPbActif->TabToCalcul(QStringLiteral("Base"))->DAP->Data; };

    struct Lieu
    {
        const char *nom;
        // Changes something and leaves the caret in the widget it returns.
        std::function<QWidget *()> modifier;
        // What the widget shows, and what the document holds.
        std::function<QString()> montre;
        std::function<QString()> tient;
    };
    const Lieu lieux[] = {
        {"champ",
            [&] {
                SelectionnerOnglet(1);
                niveau->setFocus();
                niveau->selectAll();
                Taper(niveau, QStringLiteral("6.55"));
                return niveau;
            },
            [&] { return niveau->text(); }, [&] { return QString::number(cas().NivSolFini); }},
        {"liste",
            [&] {
                SelectionnerOnglet(1);
                TdcMemo *charges = FOrvane->MmCharges;
                charges->setFocus();
                charges->moveCursor(QTextCursor::End);
                QTest::keyClick(charges, Qt::Key_Return);
                Taper(charges, QStringLiteral("; revu"));
                return charges;
            },
            [&] { return FOrvane->MmCharges->TexteCRLF(); }, [&] { return cas().ChargesTxt; }},
        {"mémo",
            [&] {
                SelectionnerOnglet(0);
                Taper(F->MemoFich, QStringLiteral(" Revu."));
                return F->MemoFich;
            },
            [&] { return F->MemoFich->TexteCRLF(); }, [] { return FichPbActif->MemoFich; }},
        {"onglets",
            [&] {
                SelectionnerOnglet(2);
                F->MITbSupprimer->trigger();
                Repos();
                F->TC->setFocus();
                return F->TC;
            },
            [&] {
                QStringList l;
                for (int i = 1; i < F->TC->TabsCount(); ++i)
                    l << F->TC->GetTab(i);
                return l.join(u'/');
            },
            [] {
                QStringList l;
                for (const TCalcul *c : std::as_const(FichPbActif->Calculs))
                    l << c->nomtab;
                return l.join(u'/');
            }},
    };
    for (const Lieu &lieu : lieux) {
        SCOPED_TRACE(lieu.nom);
        const std::string avant = lieu.tient().toStdString();
        QWidget *cible = lieu.modifier();
        ASSERT_EQ(QApplication::focusWidget(), cible);
        const std::string apres = lieu.montre().toStdString();
        ASSERT_NE(apres, avant);
        for (const ToucheUR &t : TouchesUR) {
            SCOPED_TRACE(t.nom);
            Presser(t);
            Repos();
            EXPECT_EQ(lieu.tient().toStdString(), t.defaire ? avant : apres);
            EXPECT_EQ(lieu.montre().toStdString(), lieu.tient().toStdString());
            EXPECT_EQ(QApplication::focusWidget(), cible);
        }
    }
}

// A text being typed that does not convert stops each key with its message,
// as it stops every command: the text stays, nothing is undone or redone.
TEST_F(FenetrePrincipale, AnUndoKeyStopsAtATypedTextThatDoesNotConvert)
{
    Demarrer();
    Ouvrir(Copier(QStringLiteral("PlusieursCas.OVR")));
    ASSERT_NE(FichPbActif, nullptr);
    const QString memo = FichPbActif->MemoFich;
    // Something to redo.
    Taper(F->MemoFich, QStringLiteral("z"));
    F->AcEditUndo->trigger();
    Repos();
    ASSERT_EQ(FichPbActif->MemoFich, memo);
    SelectionnerOnglet(1);
    TdcGenEdit *niveau = FOrvane->Champ(QStringLiteral("GEdNivSolFini"));
    ASSERT_NE(niveau, nullptr);
    niveau->setFocus();
    niveau->selectAll();
    Taper(niveau, QStringLiteral("1-2"));
    for (const ToucheUR &t : TouchesUR) {
        SCOPED_TRACE(t.nom);
        D.Messages.clear();
        Presser(t);
        Repos();
        EXPECT_EQ(D.Messages.join(u'/').toStdString(), "Valeur refusée pour « Niveau supérieur de l'ouvrage fini (m) » : "
                                                      "« 1-2 » n'est pas un nombre.");
        EXPECT_EQ(niveau->text(), QStringLiteral("1-2"));
        EXPECT_DOUBLE_EQ(FichPbActif->TabToCalcul(QStringLiteral("Base"))->DAP->Data.NivSolFini, 5.55);
        EXPECT_EQ(FichPbActif->MemoFich, memo);
        EXPECT_EQ(QApplication::focusWidget(), niveau);
    }
}

// The right-click menu of a field, a list and the memo offers no undo of its
// own beside the window's: no "Annuler" or "Rétablir" there, and the redo
// keys with nothing to redo change nothing, the text typed included. Leaving
// then records the text typed, one step that "Défaire" takes back.
TEST_F(EditeursFenetre, TheEditorsMenusOfferNoUndoOfTheirOwnAndNoEmptyStepFollows)
{
    OuvrirPlusieursCas();
    ASSERT_FALSE(HasFatalFailure());
    TdcGenEdit *niveau = Niveau;
    TdcGenEdit *poids = Poids;
    const auto cas = []() -> const TData & { return FichPbActif->TabToCalcul(QStringLiteral("Base"))->DAP->Data; };

    struct Lieu
    {
        const char *nom;
        int onglet;
        // The editor, its text shown and what the document holds.
        std::function<QWidget *()> editeur;
        std::function<QString()> montre;
        std::function<QString()> tient;
        QString saisie;
    };
    const Lieu lieux[] = {
        {"champ", 1, [&] { return niveau; }, [&] { return niveau->text(); },
            [&] { return QString::number(cas().NivSolFini); }, QStringLiteral("7")},
        {"liste", 1, [&] { return FOrvane->MmCharges; }, [&] { return FOrvane->MmCharges->TexteCRLF(); },
            [&] { return cas().ChargesTxt; }, QStringLiteral("; revu")},
        {"mémo", 0, [&] { return F->MemoFich; }, [&] { return F->MemoFich->TexteCRLF(); },
            [] { return FichPbActif->MemoFich; }, QStringLiteral(" Revu.")},
    };
    for (const Lieu &lieu : lieux) {
        SCOPED_TRACE(lieu.nom);
        SelectionnerOnglet(lieu.onglet);
        QWidget *w = lieu.editeur();
        const QString avant = lieu.tient();
        const QStringList etapes = F->DC->Historique().Libelles(TModeleDataControl::URundo);
        w->setFocus();
        if (auto *champ = qobject_cast<QLineEdit *>(w))
            champ->selectAll();
        Taper(w, lieu.saisie);
        Repos();
        const QString tape = lieu.montre();
        ASSERT_NE(tape, avant);

        EXPECT_EQ(DefautMenuSansAnnulation(w).toStdString(), "");
        // What an undo of the editor's own would do, were it offered; then
        // an entry that is there.
        EXPECT_FALSE(ChoisirDansMenu(w, "&Undo"));
        F->activateWindow();
        Repos();
        EXPECT_TRUE(ChoisirDansMenu(w, "Select All"));
        F->activateWindow();
        Repos();
        ASSERT_EQ(QApplication::focusWidget(), w);

        ASSERT_FALSE(F->AcEditRedo->isEnabled());
        for (const QKeySequence &k : F->AcEditRedo->shortcuts()) {
            SCOPED_TRACE(k.toString().toStdString());
            Presser(k[0].key(), k[0].keyboardModifiers());
            Repos();
            EXPECT_EQ(lieu.montre(), tape);
            EXPECT_EQ(lieu.tient(), avant);
        }

        // Left: the text typed is one step.
        (w == poids ? static_cast<QWidget *>(niveau) : poids)->setFocus();
        if (lieu.onglet == 0)
            F->TC->setFocus();
        Repos();
        const QString enregistre = lieu.tient();
        EXPECT_NE(enregistre, avant);
        EXPECT_EQ(F->DC->Historique().Libelles(TModeleDataControl::URundo).size(), etapes.size() + 1);
        EXPECT_TRUE(F->AcFichEnr->isEnabled());
        F->AcEditUndo->trigger();
        Repos();
        EXPECT_EQ(lieu.tient(), avant);
        EXPECT_EQ(lieu.montre(), avant);
        EXPECT_EQ(F->DC->Historique().Libelles(TModeleDataControl::URundo), etapes);
        F->AcEditRedo->trigger();
        Repos();
        EXPECT_EQ(lieu.tient(), enregistre);
    }
}

// "enregistrer Sous..." has a key wherever the caret is: the platform's, or
// Ctrl+Maj+S where it gives none.
TEST_F(FenetrePrincipale, SaveAsHasAKeyWhereverThePlatformGivesNone)
{
    Demarrer();
    Ouvrir(Copier(QStringLiteral("PlusieursCas.OVR")));
    ASSERT_NE(FichPbActif, nullptr);
    ASSERT_TRUE(FOrvane);
    QList<QKeySequence> attendues = QKeySequence::keyBindings(QKeySequence::SaveAs);
    if (attendues.isEmpty())
        attendues = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)};
    EXPECT_EQ(F->AcFichEnrSous->shortcuts(), attendues);
    // Shown in the "Fichiers" menu beside the caption.
    EXPECT_FALSE(F->AcFichEnrSous->shortcut().isEmpty());
    EXPECT_TRUE(F->MIfichiers->actions().contains(F->AcFichEnrSous));

    struct Lieu
    {
        const char *nom;
        int onglet;
        std::function<QWidget *()> editeur;
    };
    const Lieu lieux[] = {
        {"mémo", 0, [&] { return F->MemoFich; }},
        {"liste", 1, [&] { return FOrvane->MmJoints; }},
        {"champ", 1, [&] { return FOrvane->Champ(QStringLiteral("GEdNivSolFini")); }},
        {"onglets", 1, [&] { return F->TC; }},
    };
    int n = 0;
    for (const Lieu &lieu : lieux) {
        SCOPED_TRACE(lieu.nom);
        SelectionnerOnglet(lieu.onglet);
        lieu.editeur()->setFocus();
        Repos();
        const QString copie = Dir.filePath(QStringLiteral("Sous%1.OVR").arg(++n));
        D.ReponsesFichier = {copie};
        const QKeySequence k = attendues.first();
        Presser(k[0].key(), k[0].keyboardModifiers());
        Repos();
        EXPECT_TRUE(D.ReponsesFichier.isEmpty());
        EXPECT_TRUE(QFile::exists(copie));
        EXPECT_EQ(FichPbActif->pathF, copie);
    }
}

// A text typed then taken back by hand (a value typed as it showed, a
// character typed then erased) and left is no change: no step, and once the
// caret has left, neither "Défaire" nor "Enregistrer" stays enabled by it.
TEST_F(EditeursFenetre, AnEditTakenBackByHandLeavesNoStepAndNoCommandEnabled)
{
    OuvrirPlusieursCas();
    ASSERT_FALSE(HasFatalFailure());
    TdcGenEdit *niveau = Niveau;
    TdcGenEdit *poids = Poids;

    struct Lieu
    {
        const char *nom;
        int onglet;
        std::function<QWidget *()> editeur;
        std::function<QWidget *()> ailleurs;
    };
    const Lieu lieux[] = {
        {"champ", 1, [&] { return niveau; }, [&] { return poids; }},
        {"liste", 1, [&] { return FOrvane->MmCharges; }, [&] { return poids; }},
        {"mémo", 0, [&] { return F->MemoFich; }, [&] { return F->TC; }},
    };
    for (const Lieu &lieu : lieux) {
        SCOPED_TRACE(lieu.nom);
        SelectionnerOnglet(lieu.onglet);
        QWidget *w = lieu.editeur();
        w->setFocus();
        Repos();
        if (auto *champ = qobject_cast<QLineEdit *>(w)) {
            // "5.550" over "5.55": the same value, another text until left.
            const QString texte = champ->text() + QStringLiteral("0");
            champ->selectAll();
            Taper(w, texte);
            Repos();
            // Being typed: "Défaire" would take it in.
            EXPECT_TRUE(F->AcEditUndo->isEnabled());
        } else {
            Taper(w, QStringLiteral("x"));
            QTest::keyClick(w, Qt::Key_Backspace);
        }

        lieu.ailleurs()->setFocus();
        Repos();
        EXPECT_TRUE(F->DC->Historique().Libelles(TModeleDataControl::URundo).isEmpty());
        EXPECT_FALSE(FichPbActif->DU.Modified());
        EXPECT_FALSE(F->AcEditUndo->isEnabled());
        EXPECT_FALSE(F->AcFichEnr->isEnabled());
    }
}
