/*
 * Tests TModeleDataControl through the headless bench. A display pass calls OnAfficher once for
 * each selected object, and each field compares the text it shows now with what it showed last.
 * EnregistrerChangements reads the changed fields back into every object through OnLireFiche and
 * records one undo entry. Undo and Redo replay those entries. SurInactivite completes the display
 * pass that a change or a replay asks for.
 */
#include "ChampsFaux.h"

#include "controls/EnregistrementUR.h"
#include "shared/Curseurs.h"
#include "shared/DialoguesScript.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::essai;

TEST(DataControl, DisplayPassCallsTheOwnerOncePerSelectedObjectInOrder)
{
    // For each selection: how many OnAfficher calls are expected, and DebutAffichage at each call.
    // An empty selection gives one call with nullptr.
    struct TCasAffichage
    {
        QList<int> selection;
        int appels;
        QList<bool> debuts;
    };
    const QList<TCasAffichage> table = {
        {{}, 1, {true}},
        {{1}, 1, {true}},
        {{2, 0, 1}, 3, {true, false, false}},
    };
    for (const TCasAffichage &t : table) {
        TBanc b(3);
        b.selection.clear();
        for (int i : t.selection)
            b.selection << b.cas[i].get();
        b.Afficher();
        ASSERT_EQ(b.affiches.size(), t.appels);
        EXPECT_EQ(b.debuts, t.debuts);
        if (t.selection.isEmpty())
            EXPECT_EQ(b.affiches.first(), nullptr);
        else
            EXPECT_EQ(b.affiches, b.selection);
        // At the end of a pass nothing is left running or asking for a refresh.
        EXPECT_FALSE(b.dc.AffichageEnCours());
        EXPECT_FALSE(b.dc.DemandeRaff());
    }
}

// A pass that shows again the objects of the pass before (after a change, a
// paste or an undo) says so, so that editors keep their caret and view; a
// pass over another selection does not, nor does anything outside a pass.
TEST(DataControl, APassKnowsWhetherItShowsTheSameObjectsAgain)
{
    TBanc b(3);
    QList<bool> memes;
    const auto afficher = b.dc.OnAfficher;
    // Wraps the bench's handler so that MemesObjetsAffiches is sampled before each object is
    // shown.
    b.dc.OnAfficher = [&](void *p) {
        memes << b.dc.MemesObjetsAffiches();
        afficher(p);
    };
    const struct
    {
        QList<int> selection;
        QList<bool> memes;
    } passes[] = {
        {{0}, {false}}, {{0}, {true}}, {{0, 1}, {false, false}}, {{0, 1}, {true, true}},
        {{1, 0}, {false, false}}, {{}, {false}}, {{}, {false}}, {{1, 0}, {false, false}},
    };
    for (const auto &p : passes) {
        b.selection.clear();
        for (int i : p.selection)
            b.selection << b.cas[i].get();
        memes.clear();
        b.Afficher();
        EXPECT_EQ(memes, p.memes) << memes.size();
        // Outside a pass the flag is always false.
        EXPECT_FALSE(b.dc.MemesObjetsAffiches());
    }
}

TEST(DataControl, SeveralObjectsShowTheCommonValueOrTheMultipleState)
{
    // The state after each object's display, for values shown through "%.2f".
    struct TCasFusion
    {
        QList<double> valeurs;
        QList<bool> multiple;
        QString texte;
    };
    // Once a field turns multiple it stays so for the pass, as {1,2,1} shows. Values are compared
    // through their formatted text, so 2.499 and 2.5 both give "2.50" and the field is not
    // multiple.
    const QList<TCasFusion> table = {
        {{1, 1, 2}, {false, false, true}, QString()},
        {{1, 2, 1}, {false, true, true}, QString()},
        {{2.5, 2.5}, {false, false}, QStringLiteral("2.50")},
        {{2.499, 2.5}, {false, false}, QStringLiteral("2.50")},
    };
    for (const TCasFusion &t : table) {
        TBanc b(int(t.valeurs.size()));
        QList<bool> etats;
        // Replaces the bench's handler so that only FL is shown and its state is logged after each
        // object.
        b.dc.OnAfficher = [&](void *p) {
            b.FL->AfficherD(static_cast<TCas *>(p)->L);
            etats << b.FL->rel.AffichageMultiple();
        };
        for (int i = 0; i < t.valeurs.size(); ++i) {
            b.cas[i]->L = t.valeurs[i];
            b.selection << b.cas[i].get();
        }
        b.Afficher();
        EXPECT_EQ(etats, t.multiple);
        EXPECT_EQ(b.FL->texte, t.texte);
    }
}

TEST(DataControl, ShowingAFieldTwiceForOneObjectNamesTheField)
{
    TDialoguesScriptPortee dlg;
    TBanc b(1);
    b.Selectionner({0});
    // Showing one field twice for one object raises a message naming the field by NomCdS. The last
    // value shown stays.
    b.dc.OnAfficher = [&](void *) {
        b.FL->AfficherD(1);
        b.FL->AfficherD(2);
    };
    b.Afficher();
    ASSERT_EQ(dlg.Messages.size(), 1);
    EXPECT_EQ(dlg.Messages[0],
              QStringLiteral("longueur : erreur, 2 appels à AfficherValeur dans la procédure AfficherDonnees"));
    EXPECT_EQ(b.FL->texte, QStringLiteral("2.00"));
}

TEST(DataControl, LeavingAnUnchangedFieldRecordsNothing)
{
    TBanc b(1);
    b.Selectionner({0});
    b.cas[0]->L = 2.5;
    b.Afficher();
    // A capture with all texts unchanged succeeds without recording an entry or firing
    // OnDataChanged.
    EXPECT_TRUE(b.dc.CapterChangements());
    EXPECT_FALSE(b.dc.CanUndo());
    EXPECT_EQ(b.changements, 0);
}

TEST(DataControl, OnlyChangedFieldsAreWrittenBack)
{
    // "2.50" is shown for 2.499: writing it back would change the case.
    TBanc b(2);
    b.Selectionner({0, 1});
    b.cas[0]->L = 2.499;
    b.cas[1]->L = 2.499;
    b.Afficher();
    b.FListe->texte = QStringLiteral("nouvelle");
    // Only FListe differs from what it showed, so only it is written. FL's "2.50" is not read
    // back, and L keeps 2.499 in both objects.
    ASSERT_TRUE(b.dc.EnregistrerChangements());
    for (auto &c : b.cas) {
        EXPECT_EQ(c->L, 2.499);
        EXPECT_EQ(c->Liste, QStringLiteral("nouvelle"));
    }
    // One OnDataChanged is fired per capture, and a refresh is asked for.
    EXPECT_EQ(b.changements, 1);
    EXPECT_TRUE(b.dc.DemandeRaff());
    const TEnregistrementUR e = DecoderEnregistrementUR(b.dc.aDefaire());
    EXPECT_EQ(e.Code, CodeURValeurs);
    // The entry is labelled by the changed field's URtext, and Extra holds the edited objects as
    // pointer text.
    EXPECT_EQ(e.Libelle, QStringLiteral("liste"));
    EXPECT_EQ(e.Extra, PtrsEnTexte(b.selection, false));
}

TEST(DataControl, AFieldThatDoesNotConvertWritesNothingAndKeepsItsText)
{
    TDialoguesScriptPortee dlg;
    TBanc b(2);
    b.Selectionner({0, 1});
    b.cas[0]->L = 1;
    b.cas[1]->L = 1;
    b.Afficher();
    b.FListe->texte = QStringLiteral("changée");
    // "3,5" fails the field's VerifierCdS check, so the whole capture is refused and FListe's
    // change is not written either.
    b.FL->texte = QStringLiteral("3,5");
    EXPECT_FALSE(b.dc.EnregistrerChangements());
    ASSERT_EQ(dlg.Messages.size(), 1);
    EXPECT_EQ(dlg.Messages[0], QStringLiteral("Valeur refusée pour « longueur » : « 3,5 » n'est pas un nombre."));
    for (auto &c : b.cas) {
        EXPECT_EQ(c->L, 1);
        EXPECT_TRUE(c->Liste.isEmpty());
    }
    EXPECT_FALSE(b.dc.CanUndo());
    EXPECT_FALSE(b.dc.DemandeRaff());
    EXPECT_EQ(b.FL->texte, QStringLiteral("3,5"));
    // The suspension counter is back to zero after the refusal.
    EXPECT_EQ(TModeleDataControl::Suspension(), 0);

    // Corrected, the same edit goes through as one record.
    b.FL->texte = QStringLiteral("3.5");
    // Once corrected, both changed fields go through as one entry.
    EXPECT_TRUE(b.dc.EnregistrerChangements());
    EXPECT_EQ(b.cas[1]->L, 3.5);
    EXPECT_EQ(b.cas[1]->Liste, QStringLiteral("changée"));
    EXPECT_EQ(b.dc.Historique().Libelles(TModeleDataControl::URundo).size(), 1);
}

// A command that leaves the objects asks instead of refusing: going back
// keeps everything as it was and puts the focus on the field; abandoning
// shows the objects' value again and captures the other changes.
TEST(DataControl, ALeavingCaptureAsksToAbandonARefusedTextOrGoBackToIt)
{
    for (const bool abandon : {false, true}) {
        SCOPED_TRACE(abandon);
        TDialoguesScriptPortee dlg;
        TBanc b(2);
        int retours = 0;
        b.FL->rel.AllerAuCdS = [&retours] { ++retours; };
        b.FL->rel.Libelle = QStringLiteral("Longueur (m)");
        b.Selectionner({0, 1});
        b.cas[0]->L = 1;
        b.cas[1]->L = 1;
        b.Afficher();
        b.FListe->texte = QStringLiteral("changée");
        b.FL->texte = QStringLiteral("abc");
        dlg.ReponsesConfirmer = {abandon};
        // With srDemander a refused text raises a question, not a message, and it names the field
        // by Libelle. Answering no calls AllerAuCdS and returns false. Answering yes shows the
        // objects' value again and captures the other changes.
        EXPECT_EQ(TModeleDataControl::EnregistrerTousChangements(TModeleDataControl::srDemander), abandon);
        EXPECT_TRUE(dlg.Messages.isEmpty());
        ASSERT_EQ(dlg.Questions.size(), 1);
        EXPECT_TRUE(dlg.Questions[0].startsWith(
            QStringLiteral("Valeur refusée pour « Longueur (m) » : « abc » n'est pas un nombre.\r")));
        EXPECT_EQ(TModeleDataControl::Suspension(), 0);
        for (auto &c : b.cas)
            EXPECT_EQ(c->L, 1);
        if (!abandon) {
            EXPECT_EQ(retours, 1);
            EXPECT_EQ(b.FL->texte, QStringLiteral("abc"));
            EXPECT_TRUE(b.cas[0]->Liste.isEmpty());
            EXPECT_FALSE(b.dc.CanUndo());
            continue;
        }
        EXPECT_EQ(retours, 0);
        EXPECT_EQ(b.FL->texte, QStringLiteral("1.00"));
        for (auto &c : b.cas)
            EXPECT_EQ(c->Liste, QStringLiteral("changée"));
        EXPECT_EQ(b.dc.Historique().Libelles(TModeleDataControl::URundo), QStringList{QStringLiteral("liste")});
        // The text given up is no change any more.
        EXPECT_TRUE(b.dc.EnregistrerChangements());
        EXPECT_EQ(dlg.Questions.size(), 1);
    }

    // The refused text alone: given up, nothing is recorded.
    TDialoguesScriptPortee dlg;
    TBanc b(1);
    b.Selectionner({0});
    b.Afficher();
    b.FL->texte = QStringLiteral("x");
    dlg.ReponsesConfirmer = {true};
    // Abandoning the only changed field records nothing, and the field shows the objects' value
    // "0.00" again.
    EXPECT_TRUE(TModeleDataControl::EnregistrerTousChangements(TModeleDataControl::srDemander));
    EXPECT_EQ(b.FL->texte, QStringLiteral("0.00"));
    EXPECT_FALSE(b.dc.CanUndo());
    EXPECT_TRUE(dlg.Messages.isEmpty());
}

TEST(DataControl, AReadThatFailsPartWayPutsTheObjectsBack)
{
    TDialoguesScriptPortee dlg;
    TBanc b(2);
    b.Selectionner({0, 1});
    b.Afficher();
    b.FL->texte = QStringLiteral("7");
    // OnLireFiche throws on the second object after FL was already read into it. The first object
    // gets its old value back, nothing is recorded, and the field keeps "7".
    b.echecLecture = b.cas[1].get();
    EXPECT_FALSE(b.dc.EnregistrerChangements());
    EXPECT_EQ(dlg.Messages, QStringList{QStringLiteral("lecture refusée")});
    EXPECT_EQ(b.cas[0]->L, 0.0);
    EXPECT_EQ(b.cas[1]->L, 0.0);
    EXPECT_FALSE(b.dc.CanUndo());
    EXPECT_EQ(b.FL->texte, QStringLiteral("7"));
}

TEST(DataControl, UndoAndRedoFollowTheHistory)
{
    TBanc b(1);
    b.Selectionner({0});
    b.Afficher();
    // Two captures, each followed by a display pass, give two entries, newest first.
    b.FL->texte = QStringLiteral("1");
    b.dc.EnregistrerChangements();
    b.Afficher();
    b.FListe->texte = QStringLiteral("ligne\r\n");
    b.dc.EnregistrerChangements();
    b.Afficher();
    EXPECT_EQ(b.dc.Historique().Libelles(TModeleDataControl::URundo),
              (QStringList{QStringLiteral("liste"), QStringLiteral("longueur")}));

    // The buttons are off while a replay runs.
    bool boutonsPendant = true;
    // OnDebutLecture is sampled while a replay runs, to check that neither button is active then.
    b.dc.OnDebutLecture = [&] { boutonsPendant = b.dc.BoutonUndoActif() || b.dc.BoutonRedoActif(); };
    b.dc.Undo();
    b.dc.SurInactivite();
    EXPECT_FALSE(boutonsPendant);
    EXPECT_TRUE(b.cas[0]->Liste.isEmpty());
    // Undoing the newest entry reverts only the list text. L keeps the value of the older entry.
    EXPECT_EQ(b.cas[0]->L, 1.0);
    EXPECT_EQ(b.dc.Historique().Libelles(TModeleDataControl::URredo), QStringList{QStringLiteral("liste")});
    b.dc.Undo();
    EXPECT_EQ(b.cas[0]->L, 0.0);
    EXPECT_FALSE(b.dc.BoutonUndoActif());
    b.dc.Redo();
    b.dc.Redo();
    b.dc.SurInactivite();
    EXPECT_EQ(b.cas[0]->L, 1.0);
    EXPECT_EQ(b.cas[0]->Liste, QStringLiteral("ligne\r\n"));
    // The display pass after the replay shows the restored text in the field.
    EXPECT_EQ(b.FListe->texte, QStringLiteral("ligne\r\n"));

    // A new edit empties the redo list.
    b.dc.Undo();
    b.dc.SurInactivite();
    EXPECT_TRUE(b.dc.CanRedo());
    // A new capture after an undo empties the redo stack.
    b.FL->texte = QStringLiteral("4");
    b.dc.EnregistrerChangements();
    EXPECT_FALSE(b.dc.CanRedo());
}

TEST(DataControl, UndoSelectsTheEditedObjectAndLeavesTheOthers)
{
    TBanc b(2);
    b.cas[1]->L = 9;
    b.Selectionner({0});
    b.Afficher();
    b.FL->texte = QStringLiteral("5");
    b.dc.EnregistrerChangements();
    b.Selectionner({1});
    b.Afficher();

    // Undo selects the objects of the entry through OnSetSelectionObjets before changing them.
    // Redo does the same, and the object outside the entry keeps 9.
    b.dc.Undo();
    EXPECT_EQ(b.selection, ArrayOfPointer{b.cas[0].get()});
    EXPECT_EQ(b.cas[0]->L, 0.0);
    b.Selectionner({1});
    b.dc.Redo();
    EXPECT_EQ(b.selection, ArrayOfPointer{b.cas[0].get()});
    EXPECT_EQ(b.cas[0]->L, 5.0);
    EXPECT_EQ(b.cas[1]->L, 9.0);
}

TEST(DataControl, UndoGivesBackTheExactValueNotItsRoundedText)
{
    TBanc b(1);
    b.Selectionner({0});
    b.cas[0]->L = 2.499;
    b.Afficher();
    b.FL->texte = QStringLiteral("3");
    b.dc.EnregistrerChangements();
    b.dc.Undo();
    // The entry holds the exact 2.499, not the rounded "2.50" the field showed.
    EXPECT_EQ(b.cas[0]->L, 2.499);
}

TEST(DataControl, AReplayThatFailsLeavesObjectsFlagsAndHistoryAsBefore)
{
    TBanc b(2);
    b.Selectionner({0, 1});
    b.Afficher();
    b.FL->texte = QStringLiteral("6");
    b.dc.EnregistrerChangements();
    const QString avant = b.dc.aDefaire();
    const int curseurs = ProfondeurPileCurseurs();

    // The replay throws while reading the second object. Both objects keep 6, the history is
    // unchanged, no replay is left running, and the suspension counter and cursor stack are back
    // where they were.
    b.echecLecture = b.cas[1].get();
    EXPECT_THROW(b.dc.Undo(), EErreur);
    EXPECT_EQ(b.cas[0]->L, 6.0);
    EXPECT_EQ(b.cas[1]->L, 6.0);
    EXPECT_EQ(b.dc.aDefaire(), avant);
    EXPECT_FALSE(b.dc.CanRedo());
    EXPECT_FALSE(b.dc.UndoRedoEnCours());
    EXPECT_EQ(TModeleDataControl::Suspension(), 0);
    EXPECT_EQ(ProfondeurPileCurseurs(), curseurs);

    b.echecLecture = nullptr;
    // Once the read no longer fails, the same entry replays normally.
    b.dc.Undo();
    EXPECT_EQ(b.cas[1]->L, 0.0);
}

TEST(DataControl, ARecordWhoseObjectIsGoneFailsWithAMessage)
{
    TBanc b(2);
    b.Selectionner({1});
    b.Afficher();
    b.FL->texte = QStringLiteral("6");
    b.dc.EnregistrerChangements();
    b.selection.clear();
    // The edited object no longer exists. Undo throws an error saying so, and the entry stays on
    // the stack.
    b.cas.removeLast();
    try {
        b.dc.Undo();
        FAIL() << "no error";
    } catch (const EErreur &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("n'existe plus")));
    }
    EXPECT_TRUE(b.dc.CanUndo());
    EXPECT_FALSE(b.dc.UndoRedoEnCours());
}

TEST(DataControl, FillingByProgramMakesOneRecordUnderItsLabel)
{
    TBanc b(1);
    b.Selectionner({0});
    b.Afficher();
    // Between DebutModifParBouton and FinModifParBouton captures are held and not recorded. The
    // end records one entry under the given label and clears URtext.
    b.dc.DebutModifParBouton(QStringLiteral("coller"));
    b.FL->texte = QStringLiteral("2");
    EXPECT_TRUE(b.dc.CapterChangements());
    EXPECT_FALSE(b.dc.CanUndo());
    b.FListe->texte = QStringLiteral("collée");
    b.dc.FinModifParBouton();
    EXPECT_EQ(b.dc.Historique().Libelles(TModeleDataControl::URundo), QStringList{QStringLiteral("coller")});
    EXPECT_EQ(b.cas[0]->L, 2.0);
    EXPECT_TRUE(b.dc.URtext.isEmpty());

    // A filling that changed nothing leaves no label behind for the next edit.
    b.Afficher();
    // A fill that changed nothing clears the label, so the next edit is recorded under its field's
    // label.
    b.dc.DebutModifParBouton(QStringLiteral("générer"));
    b.dc.FinModifParBouton();
    EXPECT_TRUE(b.dc.URtext.isEmpty());
    b.FListe->texte = QStringLiteral("tapée");
    b.dc.EnregistrerChangements();
    EXPECT_EQ(b.dc.Historique().Libelles(TModeleDataControl::URundo).first(), QStringLiteral("liste"));
    EXPECT_EQ(TModeleDataControl::Suspension(), 0);
}

TEST(DataControl, TerminerSaisieCapturesInEveryPanel)
{
    TBanc a(1);
    TBanc b(1);
    a.Selectionner({0});
    b.Selectionner({0});
    a.Afficher();
    b.Afficher();
    a.FL->texte = QStringLiteral("1");
    b.FL->texte = QStringLiteral("2");
    // TerminerSaisie on one panel also captures the other panel's pending edit.
    EXPECT_TRUE(a.dc.TerminerSaisie());
    EXPECT_EQ(a.cas[0]->L, 1.0);
    EXPECT_EQ(b.cas[0]->L, 2.0);
}

TEST(DataControl, AFieldNotShownInTheLatestPassNeverCountsAsChanged)
{
    TBanc b(1);
    b.Selectionner({0});
    b.Afficher();
    // The handler now shows only FListe. FL was not shown in the latest pass, so its edited text
    // is ignored.
    b.dc.OnAfficher = [&](void *p) { b.FListe->AfficherS(static_cast<TCas *>(p)->Liste); };
    b.Afficher();
    b.FL->texte = QStringLiteral("8");
    EXPECT_TRUE(b.dc.EnregistrerChangements());
    EXPECT_FALSE(b.dc.CanUndo());
}

TEST(DataControl, ButtonLayout)
{
    struct TCasBoutons
    {
        int largeur;
        bool listes;
        std::array<int, 4> largeurs;
        std::array<int, 4> gauches;
    };
    // Expected width and left edge of the four undo/redo places for a panel width, with or without
    // the list buttons. A width of 0 means the place is hidden, and its left edge is not checked.
    const QList<TCasBoutons> table = {
        {86, false, {42, 0, 42, 0}, {0, 42, 42, 84}},
        {86, true, {28, 14, 28, 14}, {0, 28, 42, 70}},
        {72, false, {36, 0, 36, 0}, {0, 36, 36, 72}},
    };
    for (const TCasBoutons &t : table) {
        const auto places = TModeleDataControl::DispositionBoutonsUR(t.largeur, t.listes);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(places[i].Largeur, t.largeurs[i]) << t.largeur << " " << i;
            if (t.largeurs[i] > 0) {
                EXPECT_EQ(places[i].Gauche, t.gauches[i]) << t.largeur << " " << i;
            }
        }
    }
}

TEST(DataControl, CapturesBeforeTheNextDisplayPassRecordNothingMore)
{
    TBanc b(1);
    b.Selectionner({0});
    b.Afficher();
    b.FL->texte = QStringLiteral("1");
    b.dc.EnregistrerChangements();
    // A second capture before a new display pass records nothing more.
    b.dc.EnregistrerChangements();
    EXPECT_EQ(b.dc.Historique().Libelles(TModeleDataControl::URundo).size(), 1);

    // Undone while the field still shows the typed text: it is not taken again.
    b.dc.Undo();
    // The undone field still shows "1", but it is not captured again. The next idle display shows
    // "0.00".
    b.dc.EnregistrerChangements();
    EXPECT_EQ(b.cas[0]->L, 0.0);
    EXPECT_FALSE(b.dc.CanUndo());
    b.dc.SurInactivite();
    EXPECT_EQ(b.FL->texte, QStringLiteral("0.00"));
}

TEST(DataControl, UndoRecordsThePendingEditFirstAndStopsOnAWrongText)
{
    TDialoguesScriptPortee dlg;
    TBanc b(1);
    b.Selectionner({0});
    b.Afficher();
    b.FL->texte = QStringLiteral("1");
    // Undo first records the pending "1" and then undoes it, so it can be redone.
    b.dc.Undo();
    EXPECT_EQ(b.cas[0]->L, 0.0);
    EXPECT_TRUE(b.dc.CanRedo());
    b.dc.Redo();
    EXPECT_EQ(b.cas[0]->L, 1.0);

    b.Afficher();
    b.FL->texte = QStringLiteral("x");
    // With a text that does not convert, Undo shows one message and stops: nothing is replayed and
    // the text stays.
    b.dc.Undo();
    EXPECT_EQ(b.cas[0]->L, 1.0);
    EXPECT_EQ(b.FL->texte, QStringLiteral("x"));
    EXPECT_EQ(dlg.Messages.size(), 1);
}

// The history's own separators may come in with a pasted text: undo and redo
// still give back every text exactly, the neighbouring records too.
TEST(DataControl, SeparatorCharactersInATextSurviveUndoAndRedo)
{
    // Each of the three history separators in turn is placed inside texts of two consecutive
    // entries.
    for (const QChar sep : {SepEnregUR, SepChampUR, SepValeurUR}) {
        SCOPED_TRACE(int(sep.unicode()));
        TBanc b(2);
        b.Selectionner({0, 1});
        b.Afficher();
        const QString premier = QStringLiteral("a") + sep + QStringLiteral("b") + sep;
        b.FListe->texte = premier;
        ASSERT_TRUE(b.dc.EnregistrerChangements());
        b.Afficher();
        b.FListe->texte = sep + QStringLiteral("c");
        ASSERT_TRUE(b.dc.EnregistrerChangements());
        b.Afficher();
        b.dc.Undo();
        b.dc.SurInactivite();
        EXPECT_EQ(b.cas[0]->Liste, premier);
        EXPECT_EQ(b.cas[1]->Liste, premier);
        b.dc.Undo();
        b.dc.SurInactivite();
        EXPECT_TRUE(b.cas[0]->Liste.isEmpty());
        EXPECT_TRUE(b.cas[1]->Liste.isEmpty());
        b.dc.Redo();
        b.dc.Redo();
        b.dc.SurInactivite();
        EXPECT_EQ(b.cas[0]->Liste, sep + QStringLiteral("c"));
        EXPECT_EQ(b.cas[1]->Liste, sep + QStringLiteral("c"));
        EXPECT_FALSE(b.dc.CanRedo());
        EXPECT_EQ(b.dc.Historique().Libelles(TModeleDataControl::URundo).size(), 2);
    }
}

// The field shows the multiple-values state when the replay starts: the
// recorded values are given all the same, and the step can be redone.
TEST(DataControl, UndoAndRedoWorkWhileTheFieldShowsSeveralValues)
{
    TBanc b(2);
    b.cas[1]->L = 9;
    b.Selectionner({0});
    b.Afficher();
    b.FL->texte = QStringLiteral("5");
    ASSERT_TRUE(b.dc.EnregistrerChangements());
    b.Selectionner({0, 1});
    b.Afficher();
    ASSERT_TRUE(b.FL->rel.AffichageMultiple());

    // The field showed the multiple state, yet each object gets its own recorded value back: the
    // first returns to 0 and the second keeps 9.
    b.dc.Undo();
    EXPECT_EQ(b.cas[0]->L, 0.0);
    EXPECT_EQ(b.cas[1]->L, 9.0);
    EXPECT_FALSE(b.dc.CanUndo());
    ASSERT_EQ(b.dc.Historique().Libelles(TModeleDataControl::URredo), QStringList{QStringLiteral("longueur")});

    b.Selectionner({0, 1});
    b.Afficher();
    ASSERT_TRUE(b.FL->rel.AffichageMultiple());
    b.dc.Redo();
    EXPECT_EQ(b.cas[0]->L, 5.0);
    EXPECT_EQ(b.cas[1]->L, 9.0);
    EXPECT_TRUE(b.dc.CanUndo());

    // And back again, from the same state.
    b.Selectionner({0, 1});
    b.Afficher();
    b.dc.Undo();
    EXPECT_EQ(b.cas[0]->L, 0.0);
    EXPECT_TRUE(b.dc.CanRedo());
}
