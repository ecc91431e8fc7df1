/*
 * Covers the cursor stack, the scoped hourglass, the wait helpers, the fault guard and the idle
 * dispatcher. Each cursor change pushes onto a stack that RestaurerCurseur pops, and tests begin
 * and end at depth 0 so no cursor leaks into later tests.
 */
#include "shared/Attente.h"
#include "shared/Curseurs.h"
#include "shared/DialoguesScript.h"
#include "shared/Erreur.h"
#include "shared/Garde.h"
#include "shared/RepartiteurRepos.h"

#include <Qt>

#include <gtest/gtest.h>

using namespace orvane;

TEST(Curseurs, StackRestoresInReverseOrder)
{
    ASSERT_EQ(ProfondeurPileCurseurs(), 0);
    const int avant = CurseurAffiche();
    // Popping an empty stack changes nothing.
    RestaurerCurseur();  // empty: nothing
    EXPECT_EQ(CurseurAffiche(), avant);

    CurseurSablier();
    EXPECT_EQ(CurseurAffiche(), int(Qt::WaitCursor));
    CurseurFleche();
    EXPECT_EQ(CurseurAffiche(), int(Qt::ArrowCursor));
    RestaurerCurseur();
    EXPECT_EQ(CurseurAffiche(), int(Qt::WaitCursor));
    RestaurerCurseur();
    EXPECT_EQ(CurseurAffiche(), avant);
    EXPECT_EQ(ProfondeurPileCurseurs(), 0);
}

TEST(Curseurs, ScopedHourglassPopsOnError)
{
    const int avant = CurseurAffiche();
    try {
        // Its destructor pops while the exception unwinds, so the cursor shown before comes back.
        TCurseurSablier s;
        throw EErreur(QStringLiteral("x"));
    } catch (const EErreur &) {
    }
    EXPECT_EQ(CurseurAffiche(), avant);
    EXPECT_EQ(ProfondeurPileCurseurs(), 0);
}

TEST(Attente, NonPositiveWaitsReturnAtOnce)
{
    Attendre(0);
    Attendre(-5);
    Patienter(0);
    SUCCEED();
}

TEST(Garde, FaultIsShownWithItsTextAndReported)
{
    TDialoguesScriptPortee d;
    // Garder returns true when the call finishes and false when it throws; an EErreur shows its
    // own text and any other throw shows "Erreur inattendue", both recorded by the script scope.
    EXPECT_TRUE(Garder([] {}));
    EXPECT_FALSE(Garder([] { throw EErreur(QStringLiteral("lecture hors tableau")); }));
    EXPECT_FALSE(Garder([] { throw 42; }));
    EXPECT_EQ(d.Messages, (QStringList{QStringLiteral("lecture hors tableau"),
                                       QStringLiteral("Erreur inattendue")}));
}

TEST(RepartiteurRepos, RunsHandlersByOrderAndSurvivesFaults)
{
    TDialoguesScriptPortee d;
    auto &r = TRepartiteurRepos::Instance();
    QStringList trace;
    // Display handlers run before the autosave one, whatever the order they were added in; the
    // throw in the first is shown and the pass goes on, and the autosave handler is removed before
    // its turn comes.
    const int a = r.Ajouter(TRepartiteurRepos::OrdreSauvegardeAuto, [&] { trace << "svg"; });
    const int b = r.Ajouter(TRepartiteurRepos::OrdreAffichage, [&] {
        trace << "aff";
        throw EErreur(QStringLiteral("panne"));
    });
    int c = 0;
    c = r.Ajouter(TRepartiteurRepos::OrdreAffichage, [&] {
        trace << "aff2";
        r.Retirer(a);  // removed during the pass: does not run
    });
    r.Executer();
    EXPECT_EQ(trace, (QStringList{"aff", "aff2"}));
    EXPECT_EQ(d.Messages, QStringList{QStringLiteral("panne")});
    r.Retirer(b);
    r.Retirer(c);
    trace.clear();
    r.Executer();
    EXPECT_TRUE(trace.isEmpty());
}
