/*
 * Drives the dialog layer through the script scope, which answers from queues and records each
 * message and question instead of opening a window. The last test checks that every dialog entry
 * point waits with the default cursor, whatever cursor the caller pushed, and that the caller's
 * cursor and stack depth come back afterwards, also when the dialog throws.
 */
#include "shared/Curseurs.h"
#include "shared/DialoguesScript.h"
#include "shared/Erreur.h"

#include <Qt>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace orvane;

TEST(Dialogues, ScriptRecordsMessagesAndAnswersInOrder)
{
    TDialoguesScriptPortee d;
    // Confirmer answers are used in order; once the queue is empty the answer is false.
    d.ReponsesConfirmer = {true, false};
    MessageAppli(QStringLiteral("Données incorrectes"));
    EXPECT_TRUE(Dialogues().Confirmer(QStringLiteral("q1")));
    EXPECT_FALSE(Dialogues().Confirmer(QStringLiteral("q2")));
    EXPECT_FALSE(Dialogues().Confirmer(QStringLiteral("q3"))); // queue empty: no
    EXPECT_EQ(d.Messages, QStringList{QStringLiteral("Données incorrectes")});
    // Each question is recorded, whether it was answered from the queue or not.
    EXPECT_EQ(d.Questions.size(), 3);
}

TEST(Dialogues, ErrorCarriesExactFrenchText)
{
    try {
        throw EErreur(QStringLiteral("PosNum : index négatif"));
    } catch (const EErreur &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("PosNum : index négatif"));
    }
}

// Whatever cursor the caller holds, each dialog waits with none forced (its
// widgets show their own) and the caller's cursor comes back after, also
// when the dialog throws.
TEST(Dialogues, EveryDialogWaitsWithNoCursorForced)
{
    QString t;
    quint32 c = 0;
    // One entry per dialog kind; the name labels the trace and singles out the colour picker, the
    // only one recording neither message nor question.
    const std::vector<std::pair<const char *, std::function<void()>>> appels = {
        {"Message", [] { MessageAppli(QStringLiteral("m")); }},
        {"Confirmer", [] { Dialogues().Confirmer(QStringLiteral("q")); }},
        {"Oui/Non/Annuler", [] { Dialogues().QuestionOuiNonAnnuler(QStringLiteral("q")); }},
        {"Saisie", [&] { Dialogues().SaisirTexte(QStringLiteral("t"), QStringLiteral("q"), t); }},
        {"Ouvrir", [&] { Dialogues().OuvrirFichier(QStringLiteral("t"), QString(), t); }},
        {"Enregistrer", [&] { Dialogues().EnregistrerFichier(QStringLiteral("t"), QString(), t); }},
        {"Dossier", [&] { Dialogues().ChoisirDossier(QStringLiteral("t"), t); }},
        {"Couleur", [&] { Dialogues().ChoisirCouleur(c); }},
    };
    for (const auto &[nom, appel] : appels)
        for (bool erreur : {false, true}) {
            SCOPED_TRACE(std::string(nom) + (erreur ? " qui échoue" : ""));
            TDialoguesScriptPortee d;
            std::vector<int> pendant;
            // Runs while the dialog waits: it samples the cursor shown then and, in the failing
            // pass, throws from inside the dialog.
            d.PendantDialogue = [&] {
                pendant.push_back(CurseurAffiche());
                if (erreur)
                    throw EErreur(QStringLiteral("x"));
            };
            const int profondeur = ProfondeurPileCurseurs();
            // Pushed for the whole iteration, so after the dialog the wait cursor must be back,
            // one level above the starting depth.
            TCurseurSablier sablier;
            try {
                appel();
                EXPECT_FALSE(erreur);
            } catch (const EErreur &) {
                EXPECT_TRUE(erreur);
            }
            EXPECT_EQ(pendant, std::vector<int>{crDefaut});
            EXPECT_EQ(CurseurAffiche(), int(Qt::WaitCursor));
            EXPECT_EQ(ProfondeurPileCurseurs(), profondeur + 1);
            EXPECT_EQ(d.Messages.size() + d.Questions.size(), std::string(nom) == "Couleur" ? 0 : 1);
        }
}
