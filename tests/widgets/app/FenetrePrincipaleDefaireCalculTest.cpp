// Undo and redo back to the data of the last calculation: the case shows
// that calculation again, as it left it.
#include "app/TFOrvane.h"
#include "controls/TDataControl.h"
#include "controls/TPageControl.h"
#include "controls/TdcGenEdit.h"
#include "controls/TdcMemo.h"
#include "output/TFrmPbx.h"
#include "output/TVuePageWB.h"
#include "shared/DialoguesScript.h"

#include <QLabel>
#include <QTextCursor>

#include <functional>

#include "FenetrePrincipaleEssai.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// What the case's page shows of its calculation, each read from the case as
// it stands: the tab, the status, the drawing and the note.
struct TVueCalcul
{
    QColor Couleur;
    QString Statut;
    QString Dessin;
    QString Note;
};

} // namespace

class FenetrePrincipaleDefaireCalcul : public FenetrePrincipale
{
protected:
    TVueCalcul Vue()
    {
        Repos();
        TVueCalcul v;
        v.Couleur = CouleurOnglet(1);
        v.Statut = FOrvane->PnStatutCalcul->text();
        FOrvane->ReDessiner();
        v.Dessin = FrmPbx->Ftxtra();
        FOrvane->AfficherNdC(FOrvane->DACourant());
        v.Note = FOrvane->WB->Page.Html();
        return v;
    }

    void VerifierComme(const TVueCalcul &vu, const TVueCalcul &attendu)
    {
        EXPECT_EQ(vu.Couleur.name(), attendu.Couleur.name());
        EXPECT_EQ(vu.Statut, attendu.Statut);
        EXPECT_TRUE(vu.Dessin == attendu.Dessin);
        EXPECT_TRUE(vu.Note == attendu.Note);
    }

    // Data no calculation was made on: black, no status, neither the lines
    // nor the results of the calculation (ref) made on other data.
    void VerifierNonCalcule(const TVueCalcul &vu, const TVueCalcul &ref)
    {
        EXPECT_EQ(vu.Couleur.name(), Noir.name());
        EXPECT_TRUE(vu.Statut.isEmpty()) << vu.Statut.toStdString();
        EXPECT_FALSE(vu.Dessin == ref.Dessin);
        EXPECT_FALSE(vu.Note == ref.Note);
    }

    void Repeter(QAction *a, int n)
    {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(a->isEnabled()) << i;
            a->trigger();
            Repos();
        }
    }

    // Types into a field, the focus left there.
    void Saisir(const QString &champ, const QString &texte)
    {
        F->activateWindow();
        Repos();
        TdcGenEdit *g = FOrvane->Champ(champ);
        ASSERT_NE(g, nullptr);
        g->setFocus();
        g->selectAll();
        Taper(g, texte);
    }

    void QuitterChamp(QWidget *vers)
    {
        vers->setFocus();
        F->DC->EnregistrerChangements();
        Repos();
    }
};

// A field edit, a joint list edit and a tab operation that takes in a value
// still being typed, each undone then redone: back on the data calculated,
// the tab, the status, the drawing and the note are the calculation's, and
// the document is in its saved state; on other data, none of it shows.
TEST_F(FenetrePrincipaleDefaireCalcul, UndoAndRedoBackToTheDataCalculatedShowThatCalculation)
{
    struct Cas
    {
        const char *nom;
        std::function<void()> faire;
        int pas; // undo steps it records
    };
    const Cas cas[] = {
        {"field",
            [this] {
                Saisir(QStringLiteral("GEdSigMacoELU"), QStringLiteral("3.00"));
                QuitterChamp(FOrvane->Champ(QStringLiteral("GEdRepere")));
            },
            1},
        {"joint list",
            [this] {
                // The last joint's extrados a tenth of a millimetre higher.
                TdcMemo *m = FOrvane->MmJoints;
                m->setFocus();
                QTextCursor fin = m->document()->find(QStringLiteral("10.560 0.420"));
                ASSERT_FALSE(fin.isNull());
                fin.clearSelection();
                m->setTextCursor(fin);
                QKeyEvent p(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
                QApplication::sendEvent(m, &p);
                QuitterChamp(FOrvane->Champ(QStringLiteral("GEdRepere")));
            },
            1},
        {"tab renamed over a value being typed",
            [this] {
                Saisir(QStringLiteral("GEdSigMacoELU"), QStringLiteral("3.00"));
                D.ReponsesSaisie = {QStringLiteral("Renommé")};
                F->MITbRenommer->trigger();
                Repos();
                ASSERT_EQ(F->TC->GetTab(1), QStringLiteral("Renommé"));
            },
            2},
    };
    Demarrer();
    const QString doc = Copier(QStringLiteral("ArcSurbaisse.OVR"));
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        Ouvrir(doc);
        ASSERT_NE(FichPbActif, nullptr);
        SelectionnerOnglet(1);
        ASSERT_EQ(FOrvane->Champ(QStringLiteral("GEdSigMacoELU"))->text(), QStringLiteral("4.00"));

        // Calculated by leaving "Données".
        FOrvane->PC->setCurrentIndex(TFOrvane::PageDessin);
        Repos();
        FOrvane->PC->setCurrentIndex(TFOrvane::PageDonnees);
        const TVueCalcul calcule = Vue();
        ASSERT_EQ(calcule.Couleur, Vert);
        ASSERT_TRUE(calcule.Statut.contains(QStringLiteral("funiculaire(s) trouvé(s)")));

        c.faire();
        Repos();
        {
            SCOPED_TRACE("done");
            VerifierNonCalcule(Vue(), calcule);
        }
        {
            SCOPED_TRACE("undone");
            Repeter(F->AcEditUndo, c.pas);
            EXPECT_EQ(FOrvane->Champ(QStringLiteral("GEdSigMacoELU"))->text(), QStringLiteral("4.00"));
            EXPECT_FALSE(F->AcFichEnr->isEnabled());
            VerifierComme(Vue(), calcule);
        }
        {
            SCOPED_TRACE("redone");
            Repeter(F->AcEditRedo, c.pas);
            VerifierNonCalcule(Vue(), calcule);
        }

        // Calculated on the new data: undone, not theirs; redone, theirs.
        F->MiCalcul->trigger();
        const TVueCalcul recalcule = Vue();
        ASSERT_FALSE(recalcule.Statut.isEmpty());
        ASSERT_NE(recalcule.Couleur, Noir);
        {
            SCOPED_TRACE("calculated, undone");
            Repeter(F->AcEditUndo, c.pas);
            VerifierNonCalcule(Vue(), recalcule);
        }
        {
            SCOPED_TRACE("calculated, redone");
            Repeter(F->AcEditRedo, c.pas);
            VerifierComme(Vue(), recalcule);
        }

        D.ReponsesQuestion = {IDialogues::Non};
        F->AcFichFerm->trigger();
        Repos();
        ASSERT_EQ(FichPbActif, nullptr);
    }
}

// A value typed again as it was, and left: the data are those calculated,
// and so is what the case shows.
TEST_F(FenetrePrincipaleDefaireCalcul, AValueRetypedAsItWasKeepsTheCalculation)
{
    Demarrer();
    Ouvrir(Copier(QStringLiteral("ArcSurbaisse.OVR")));
    ASSERT_NE(FichPbActif, nullptr);
    SelectionnerOnglet(1);
    FOrvane->PC->setCurrentIndex(TFOrvane::PageDessin);
    Repos();
    FOrvane->PC->setCurrentIndex(TFOrvane::PageDonnees);
    const TVueCalcul calcule = Vue();
    ASSERT_EQ(calcule.Couleur, Vert);

    Saisir(QStringLiteral("GEdSigMacoELU"), QStringLiteral("4"));
    QuitterChamp(FOrvane->Champ(QStringLiteral("GEdRepere")));
    EXPECT_EQ(FOrvane->Champ(QStringLiteral("GEdSigMacoELU"))->text(), QStringLiteral("4.00"));
    VerifierComme(Vue(), calcule);
}

// A zero the calculation replaced, the field then showing the value used:
// the data calculated hold that value. Undone, put back or redone back to
// them, the case shows that calculation, note included;
// the zero typed again is other data. The calculation itself modifies
// nothing; the value used, once read back, is a change of the data saved.
TEST_F(FenetrePrincipaleDefaireCalcul, AZeroTheCalculationReplacedKeepsItOnShowOverTheValueUsed)
{
    Demarrer();
    Ouvrir(Copier(QStringLiteral("ArcSurbaisse.OVR")));
    ASSERT_NE(FichPbActif, nullptr);
    SelectionnerOnglet(1);
    TdcGenEdit *g = FOrvane->Champ(QStringLiteral("GEdPondG"));
    TdcGenEdit *repere = FOrvane->Champ(QStringLiteral("GEdRepere"));

    // Saved with fk 3 and G at 0.
    Saisir(QStringLiteral("GEdSigMacoELU"), QStringLiteral("3.00"));
    QuitterChamp(repere);
    Saisir(QStringLiteral("GEdPondG"), QStringLiteral("0"));
    QuitterChamp(repere);
    F->AcFichEnr->trigger();
    Repos();
    ASSERT_FALSE(FichPbActif->DU.Modified());

    // Calculated by leaving "Données".
    FOrvane->PC->setCurrentIndex(TFOrvane::PageDessin);
    Repos();
    FOrvane->PC->setCurrentIndex(TFOrvane::PageDonnees);
    const TVueCalcul calcule = Vue();
    EXPECT_EQ(D.Messages, QStringList(QStringLiteral("le coeff de pondération des CP a été fixé à 1.35")));
    ASSERT_EQ(calcule.Couleur, Vert);
    EXPECT_EQ(g->text(), QStringLiteral("1.35"));
    EXPECT_FALSE(FichPbActif->DU.Modified());

    {
        SCOPED_TRACE("typed as it was");
        // The field's text comes back as it showed: nothing to read back.
        Saisir(QStringLiteral("GEdNivSolFini"), QStringLiteral("3.9"));
        QuitterChamp(repere);
        VerifierComme(Vue(), calcule);
        EXPECT_FALSE(FichPbActif->DU.Modified());
    }
    {
        SCOPED_TRACE("the zero typed again");
        Saisir(QStringLiteral("GEdPondG"), QStringLiteral("0"));
        QuitterChamp(repere);
        VerifierNonCalcule(Vue(), calcule);
    }
    {
        SCOPED_TRACE("the zero undone");
        Repeter(F->AcEditUndo, 1);
        EXPECT_EQ(g->text(), QStringLiteral("1.35"));
        VerifierComme(Vue(), calcule);
    }
    {
        SCOPED_TRACE("fk changed then put back");
        Saisir(QStringLiteral("GEdSigMacoELU"), QStringLiteral("4.00"));
        QuitterChamp(repere);
        VerifierNonCalcule(Vue(), calcule);
        Saisir(QStringLiteral("GEdSigMacoELU"), QStringLiteral("3.00"));
        QuitterChamp(repere);
        VerifierComme(Vue(), calcule);
        // Read back, G as shown: other data than those saved.
        EXPECT_TRUE(FichPbActif->DU.Modified());
    }
    {
        SCOPED_TRACE("fk put back, undone");
        Repeter(F->AcEditUndo, 1);
        VerifierNonCalcule(Vue(), calcule);
    }
    {
        SCOPED_TRACE("fk put back, redone");
        Repeter(F->AcEditRedo, 1);
        EXPECT_EQ(g->text(), QStringLiteral("1.35"));
        VerifierComme(Vue(), calcule);
    }
}
