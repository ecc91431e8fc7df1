#include "shared/DialoguesScript.h"
#include "shared/Erreur.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(Dialogues, ScriptRecordsMessagesAndAnswersInOrder)
{
    TDialoguesScriptPortee d;
    d.ReponsesConfirmer = {true, false};
    MessageAppli(QStringLiteral("Données incorrectes"));
    EXPECT_TRUE(Dialogues().Confirmer(QStringLiteral("q1")));
    EXPECT_FALSE(Dialogues().Confirmer(QStringLiteral("q2")));
    EXPECT_FALSE(Dialogues().Confirmer(QStringLiteral("q3"))); // queue empty: no
    EXPECT_EQ(d.Messages, QStringList{QStringLiteral("Données incorrectes")});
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
