/*
 * Tests the tab strip controller linked to a panel. The strip always starts with a fixed tab PG,
 * and cut, copy, paste, add, delete, rename and drag each record a CodeUROnglets entry. The
 * entry's Data starts with an operation letter, and Undo and Redo rebuild the strip from it.
 * Deleted or undone tabs are kept, listed by TabsSupprimes, so that a redo can bring back the same
 * objects.
 */
#include "controls/EnregistrementUR.h"
#include "controls/TModeleDataControl.h"
#include "controls/TModeleDcTabControl.h"
#include "controls/TModeleTabsZQ.h"
#include "controls/TObjTab.h"
#include "shared/DialoguesScript.h"
#include "shared/Erreur.h"
#include "shared/RegistreIds.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Counts every Changer notification and logs the kept list at each one.
struct TBande : TModeleDcTabControl
{
    int changes = 0;
    // The kept list at each change, also those in the middle of a replay.
    QStringList gardes;
    explicit TBande(TModeleTabsZQ &m)
        : TModeleDcTabControl(m)
    {
    }
    void Changer() override
    {
        ++changes;
        gardes << TabsSupprimes();
    }
};

// A strip PG, A, B, C... linked to its panel.
struct TBancOnglets
{
    TModeleTabsZQ onglets;
    TModeleDataControl dc;
    TBande tc{onglets};

    // Links the controller and the panel both ways, and creates PG before the named tabs so that
    // PG is tab 0.
    explicit TBancOnglets(const QStringList &noms)
    {
        tc.SetDataControl(&dc);
        dc.SetTabControl(&tc);
        tc.InitPG();
        ArrayOfPointer ap;
        for (const QString &n : noms) {
            auto *o = new TObjTab;
            o->nomtab = n;
            ap << o;
        }
        tc.AddTOs(ap);
    }

    QString Noms() const
    {
        QStringList l;
        for (int i = 0; i < onglets.TabsCount(); ++i)
            l << onglets.GetTab(i);
        return l.join(QLatin1Char(','));
    }

    TObjTab *Objet(int ix) const { return static_cast<TObjTab *>(tc.ObjTabs().at(ix)); }

    void Selectionner(std::initializer_list<int> ix)
    {
        onglets.DeSelect();
        for (int i : ix)
            onglets.SetSelection(i, true);
    }

    TEnregistrementUR Dernier() const
    {
        // Decodes the newest undo entry, the first section of aDefaire.
        return DecoderEnregistrementUR(dc.aDefaire().section(SepEnregUR, 0, 0));
    }

    // The identity number registered for the object at that tab.
    QString Num(int ix) const { return QString::number(IdentiteObjet(Objet(ix))); }
};

} // namespace

TEST(DcTabControl, PasteOfCutTabsGoesRightAfterTheSelectedTab)
{
    TBancOnglets b({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // B and C are cut and pasted right after A, which is where they already were. The strip is
    // unchanged, yet the entry is recorded as "X" with equal before and after layouts, and the
    // paste empties the clipboard.
    b.Selectionner({2, 3});
    b.tc.CouperTab();
    b.Selectionner({1});
    const QString avant = b.tc.DispositionOnglets();
    b.tc.CollerAvant();
    EXPECT_EQ(b.Noms(), QStringLiteral("PG,A,B,C"));
    const TEnregistrementUR e = b.Dernier();
    EXPECT_EQ(e.Code, CodeUROnglets);
    EXPECT_EQ(e.Libelle, QStringLiteral("Couper-coller les onglets"));
    EXPECT_EQ(e.Data, QStringLiteral("X") + avant + SepValeurUR + avant);
    EXPECT_FALSE(b.tc.TabsAColler());

    b.Selectionner({3});
    b.tc.CouperTab();
    b.Selectionner({0});
    b.tc.CollerAvant();
    EXPECT_EQ(b.Noms(), QStringLiteral("PG,C,A,B"));
    // The replay takes every tab off, PG included, and puts them back: PG is
    // never on the kept list, not even in between.
    b.tc.gardes.clear();
    b.dc.Undo();
    EXPECT_EQ(b.Noms(), QStringLiteral("PG,A,B,C"));
    b.dc.Redo();
    EXPECT_EQ(b.Noms(), QStringLiteral("PG,C,A,B"));
    ASSERT_GE(b.tc.gardes.size(), 8);
    const QString pg = QString::number(IdentiteObjet(b.tc.ObjetPG()));
    for (const QString &g : b.tc.gardes)
        EXPECT_FALSE(g.split(QLatin1Char(' ')).contains(pg)) << g.toStdString();
}

TEST(DcTabControl, CopyPasteNamesTheCopyFreelyAndUndoKeepsTheCopiesForRedo)
{
    TBancOnglets b({QStringLiteral("A"), QStringLiteral("B")});
    b.Selectionner({1});
    b.tc.CopierTab();
    b.tc.CollerEnFin();
    // The pasted copy is named A(2), and duplicating A takes the next free suffix, A(3).
    EXPECT_EQ(b.Noms(), QStringLiteral("PG,A,B,A(2)"));
    b.Selectionner({1});
    b.tc.DupliquerEnFin();
    EXPECT_EQ(b.Noms(), QStringLiteral("PG,A,B,A(2),A(3)"));
    TObjTab *copie = b.Objet(4);

    b.dc.Undo();
    EXPECT_EQ(b.Noms(), QStringLiteral("PG,A,B,A(2)"));
    // Undoing the duplicate keeps the copy on the kept list. Redo puts that same object back and
    // empties the list.
    EXPECT_EQ(b.tc.TabsSupprimes(), QString::number(IdentiteObjet(copie)));
    b.dc.Redo();
    EXPECT_EQ(b.Noms(), QStringLiteral("PG,A,B,A(2),A(3)"));
    EXPECT_EQ(b.Objet(4), copie);
    EXPECT_TRUE(b.tc.TabsSupprimes().isEmpty());
}

TEST(DcTabControl, AddAsksANameAndRecordsWhereTheTabWent)
{
    TDialoguesScriptPortee dlg;
    TBancOnglets b({QStringLiteral("A"), QStringLiteral("B")});
    b.Selectionner({2});
    // The blank answer and " b " (taken once trimmed, whatever the case) are asked again, and " N
    // " is accepted trimmed. Ajouter(false) inserts before the selected tab 2 and selects the new
    // tab.
    dlg.ReponsesSaisie << QStringLiteral("   ") << QStringLiteral(" b ") << QStringLiteral(" N ");
    TObjTab *n = b.tc.Ajouter(false);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(b.Noms(), QStringLiteral("PG,A,N,B"));
    EXPECT_TRUE(b.onglets.GetSelection(2));
    const TEnregistrementUR e = b.Dernier();
    EXPECT_EQ(e.Libelle, QStringLiteral("Ajouter un onglet"));
    // Data is "A", the index, then the new tab's id.
    EXPECT_EQ(e.Data, QStringLiteral("A2") + SepValeurUR + b.Num(2));

    b.dc.Undo();
    EXPECT_EQ(b.Noms(), QStringLiteral("PG,A,B"));
    b.dc.Redo();
    EXPECT_EQ(b.Noms(), QStringLiteral("PG,A,N,B"));

    // Cancelled: nothing changes, nothing is recorded.
    const QString historique = b.dc.aDefaire();
    // With no scripted answer left the dialog is cancelled and Ajouter returns nullptr.
    EXPECT_EQ(b.tc.Ajouter(true), nullptr);
    EXPECT_EQ(b.dc.aDefaire(), historique);
}

TEST(DcTabControl, AddProposesPageAndAsksAgainWithTheTrimmedAnswer)
{
    struct TDialoguesVus : TDialoguesScriptPortee
    {
        QStringList proposes;
        bool SaisirTexte(const QString &t, const QString &i, QString &v) override
        {
            proposes << v;
            return TDialoguesScriptPortee::SaisirTexte(t, i, v);
        }
    } dlg;
    TBancOnglets b({QStringLiteral("A")});
    dlg.ReponsesSaisie << QStringLiteral("  a  ") << QStringLiteral("Z");
    b.tc.Ajouter(true);
    // The first proposal is "page ". After a refusal the trimmed answer is proposed again, and the
    // question gives the reason first.
    EXPECT_EQ(dlg.proposes, (QStringList{QStringLiteral("page "), QStringLiteral("a")}));
    EXPECT_EQ(dlg.Questions.value(1), QStringLiteral("Le nom « a » est déjà pris par un onglet.\rNom de la page"));
    EXPECT_EQ(b.Noms(), QStringLiteral("PG,A,Z"));
}

TEST(DcTabControl, DeleteRecordsThePairsAndUndoRedoRebuildTheStrip)
{
    TBancOnglets b({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    const QString a = b.Num(1);
    const QString c = b.Num(3);
    b.Selectionner({1, 3});
    b.tc.Supprimer();
    EXPECT_EQ(b.Noms(), QStringLiteral("PG,B"));
    const TEnregistrementUR e = b.Dernier();
    EXPECT_EQ(e.Libelle, QStringLiteral("Supprimer les onglets"));
    // Data is "S" followed by an index and id pair for each deleted tab, with indices taken before
    // the deletion.
    EXPECT_EQ(e.Data, QStringLiteral("S1") + SepValeurUR + a + SepValeurUR + QStringLiteral("3") + SepValeurUR + c);

    const int changes = b.tc.changes;
    b.dc.Undo();
    EXPECT_EQ(b.Noms(), QStringLiteral("PG,A,B,C"));
    EXPECT_GT(b.tc.changes, changes);
    EXPECT_TRUE(b.tc.TabsSupprimes().isEmpty());
    b.dc.Redo();
    EXPECT_EQ(b.Noms(), QStringLiteral("PG,B"));

    // Nothing selected but PG: nothing deleted, nothing recorded.
    const QString historique = b.dc.aDefaire();
    b.Selectionner({0});
    // With only PG selected, Supprimer does nothing.
    b.tc.Supprimer();
    EXPECT_EQ(b.dc.aDefaire(), historique);
    EXPECT_EQ(b.Noms(), QStringLiteral("PG,B"));
}

TEST(DcTabControl, RenameAsksAgainForATakenNameAndUndoes)
{
    TDialoguesScriptPortee dlg;
    TBancOnglets b({QStringLiteral("A"), QStringLiteral("B")});
    b.Selectionner({1});
    dlg.ReponsesSaisie << QStringLiteral("a") << QStringLiteral("b") << QStringLiteral("  ")
                       << QStringLiteral("Voûte");
    // Four answers are used: two taken names, a blank name, then the accepted one.
    b.tc.Renommer();
    EXPECT_EQ(b.Noms(), QStringLiteral("PG,Voûte,B"));
    // Each time asked again, the dialog says why.
    EXPECT_EQ(dlg.Questions,
              (QStringList{QStringLiteral("Nouveau nom"),
                           QStringLiteral("Le nom « a » est déjà pris par un onglet.\rNouveau nom"),
                           QStringLiteral("Le nom « b » est déjà pris par un onglet.\rNouveau nom"),
                           QStringLiteral("Le nom ne peut pas être vide.\rNouveau nom")}));
    // Data is "R", the new name, the old name, then the tab's id.
    EXPECT_EQ(b.Dernier().Data,
              QStringLiteral("RVoûte") + SepValeurUR + QStringLiteral("A") + SepValeurUR + b.Num(1));
    // The owner hears of both replays (its case list shows the names).
    int changes = b.tc.changes;
    b.dc.Undo();
    EXPECT_EQ(b.Noms(), QStringLiteral("PG,A,B"));
    EXPECT_GT(b.tc.changes, changes);
    changes = b.tc.changes;
    b.dc.Redo();
    EXPECT_EQ(b.Noms(), QStringLiteral("PG,Voûte,B"));
    EXPECT_GT(b.tc.changes, changes);
    b.dc.Undo();
    b.Selectionner({1, 2});
    b.tc.Renommer();
    EXPECT_EQ(dlg.ReponsesSaisie.size(), 0);
}

TEST(DcTabControl, ANameHoldingTheHistorySeparatorsUndoesAndRedoesExactly)
{
    TDialoguesScriptPortee dlg;
    TBancOnglets b({QStringLiteral("A"), QStringLiteral("B")});
    // The name holds all three history separators plus a control character.
    const QString nom = QStringLiteral("x") + SepEnregUR + SepChampUR + SepValeurUR + QChar(4) + u'y';
    b.Selectionner({1});
    dlg.ReponsesSaisie << nom;
    b.tc.Renommer();
    b.Selectionner({2});
    dlg.ReponsesSaisie << QStringLiteral("C");
    b.tc.Renommer();
    b.dc.Undo();
    b.dc.Undo();
    EXPECT_EQ(b.Noms(), QStringLiteral("PG,A,B"));
    b.dc.Redo();
    EXPECT_EQ(b.Objet(1)->nomtab, nom);
    b.dc.Redo();
    EXPECT_EQ(b.Noms(), QStringLiteral("PG,") + nom + QStringLiteral(",C"));
    EXPECT_FALSE(b.dc.CanRedo());
}

TEST(DcTabControl, DragReordersRecordsAndNotifies)
{
    TBancOnglets b({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    b.Selectionner({1});
    const int changes = b.tc.changes;
    // Dropping at 4, past the last tab, moves A to the end. It is recorded like a cut-paste and
    // leaves the clipboard empty.
    b.tc.DeposerOnglets(4);
    EXPECT_EQ(b.Noms(), QStringLiteral("PG,B,C,A"));
    EXPECT_GT(b.tc.changes, changes);
    EXPECT_EQ(b.Dernier().Libelle, QStringLiteral("Couper-coller les onglets"));
    EXPECT_FALSE(b.tc.TabsAColler());

    // Onto PG's place, or with PG selected: nothing.
    const QString historique = b.dc.aDefaire();
    b.Selectionner({2});
    // Dropping onto PG's place, or dragging PG itself, changes nothing and records nothing.
    b.tc.DeposerOnglets(0);
    b.Selectionner({0});
    b.tc.DeposerOnglets(2);
    EXPECT_EQ(b.Noms(), QStringLiteral("PG,B,C,A"));
    EXPECT_EQ(b.dc.aDefaire(), historique);
}

TEST(DcTabControl, PGIsSelectedAloneAndInitEmptiesTheStrip)
{
    TBancOnglets b({QStringLiteral("A")});
    // Going by the test's name, these checks keep PG selected alone: of the three patterns, only
    // "xX" is refused.
    EXPECT_FALSE(b.tc.PeutChangerSelDc(1, QStringLiteral("xX")));
    EXPECT_TRUE(b.tc.PeutChangerSelDc(0, QStringLiteral("X ")));
    EXPECT_TRUE(b.tc.PeutChangerSelDc(1, QStringLiteral(" X")));

    b.Selectionner({1});
    b.tc.CopierTab();
    EXPECT_TRUE(b.tc.TabsAColler());
    TObjTab *a = b.Objet(1);
    const auto id = IdentiteObjet(a);
    // Init leaves only PG, empties the clipboard, and frees the copied object, so its id no longer
    // resolves.
    b.tc.Init();
    EXPECT_EQ(b.Noms(), QStringLiteral("PG"));
    EXPECT_FALSE(b.tc.TabsAColler());
    EXPECT_EQ(ObjetIdentite(id), nullptr);
    EXPECT_EQ(b.tc.ExclurePG(b.tc.ObjTabs()).size(), 0);
}

TEST(DcTabControl, ARecordNamingAFreedTabChangesNothing)
{
    TBancOnglets b({QStringLiteral("A"), QStringLiteral("B")});
    b.Selectionner({1});
    b.tc.Supprimer();
    // The kept object goes (the document was cleared) but the history stayed.
    b.tc.ClearObjects();
    b.tc.AddTOs({new TObjTab});
    const QString noms = b.Noms();
    EXPECT_THROW(b.dc.Undo(), EErreur);
    EXPECT_EQ(b.Noms(), noms);
    EXPECT_TRUE(b.dc.CanUndo());
}
