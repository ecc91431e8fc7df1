/*
 * Tests the functions that decide which commands are enabled and what the window title shows. They
 * work from a few flags alone, so the rules can be checked without any window.
 */
#include "app/EtatCommandes.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(EtatCommandes, TruthTable)
{
    // doc, modified, undo, redo -> save, the document commands, undo, redo
    struct Cas { bool doc, modif, ud, rd; bool enr, docCmd, defaire, refaire; };
    // Without a document, only Nouveau and Ouvrir are enabled, even when the modified, undo and
    // redo flags are all set.
    const Cas cas[] = {
        {false, false, false, false, false, false, false, false},
        {false, true, true, true, false, false, false, false},
        {true, false, false, false, false, true, false, false},
        {true, true, false, false, true, true, false, false},
        // the panel's history alone never enables the save button
        {true, false, true, false, false, true, true, false},
        {true, false, false, true, false, true, false, true},
    };
    for (const Cas &c : cas) {
        const TEtatCommandes e = EtatCommandes(c.doc, c.modif, c.ud, c.rd);
        SCOPED_TRACE(testing::Message() << c.doc << c.modif << c.ud << c.rd);
        EXPECT_TRUE(e.Nouveau);
        EXPECT_TRUE(e.Ouvrir);
        // Nouveau and Ouvrir are expected on in every row, whatever the flags.
        EXPECT_EQ(e.Enregistrer, c.enr);
        for (bool b : {e.EnregistrerSous, e.Fermer, e.Proprietes, e.Calcul, e.Onglets})
            EXPECT_EQ(b, c.docCmd);
        EXPECT_EQ(e.Defaire, c.defaire);
        EXPECT_EQ(e.Refaire, c.refaire);
    }
}

TEST(EtatCommandes, TabMenuFromSelection)
{
    // memo tab alone: only "Ajouter"
    TEtatMenuOnglets m = EtatMenuOnglets(1, 0, true);
    EXPECT_TRUE(m.Ajouter);
    EXPECT_FALSE(m.Couper || m.Copier || m.CollerAvant || m.CollerEnFin || m.DupliquerEnFin
                 || m.Supprimer || m.Inserer || m.Renommer || m.EnregistrerCommeDefaut);
    // nothing selected
    m = EtatMenuOnglets(0, -1, true);
    EXPECT_TRUE(m.Ajouter);
    EXPECT_FALSE(m.Couper || m.Supprimer || m.Inserer);
    // two cases
    m = EtatMenuOnglets(2, 1, false);
    EXPECT_TRUE(m.Couper && m.Copier && m.Supprimer && m.DupliquerEnFin && m.Ajouter);
    EXPECT_FALSE(m.Renommer || m.Inserer || m.EnregistrerCommeDefaut || m.CollerAvant);
    // one case, tabs to paste
    m = EtatMenuOnglets(1, 2, true);
    EXPECT_TRUE(m.Renommer && m.Inserer && m.EnregistrerCommeDefaut && m.CollerAvant
                && m.CollerEnFin);
}

TEST(EtatCommandes, Title)
{
    // Without a document, the title ignores the path passed in. With a document, it shows the full
    // path with its accents.
    EXPECT_EQ(TitreFenetre(false, QStringLiteral("/x/a.OVR")), QStringLiteral("Orvane : (rien en cours)"));
    EXPECT_EQ(TitreFenetre(true, QStringLiteral("/x/é.OVR")), QStringLiteral("Orvane : /x/é.OVR"));
}
