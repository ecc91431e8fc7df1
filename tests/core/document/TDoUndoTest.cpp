/*
 * Tests how TDoUndo decides whether a document is modified. Modified() asks the owner through
 * OnDemandeEtatExt only while the file counter is zero. SetModified(true) raises both counters and
 * reports the state to OnChgEtat. SetModified(false) zeroes them, calls OnClearModified and lets
 * the owner be asked again. ModifSvg raises only the cumulated count.
 */
#include "document/TDoUndo.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>
#include <vector>

using namespace orvane;

TEST(TDoUndo, OwnerAnswerCountsOnlyWhenNothingRecorded)
{
    TDoUndo du;
    EXPECT_FALSE(du.Modified()); // no handler

    int questions = 0;
    bool reponse = true;
    du.OnDemandeEtatExt = [&](bool &m) {
        ++questions;
        m = reponse;
    };
    EXPECT_TRUE(du.Modified());
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(du.NbModifsFichier(), 0);
    EXPECT_EQ(du.NbModifsFichierCumulees(), 0);

    reponse = false;
    // The owner now answers false, so a true result can only come from the counter.
    du.SetModified(true);
    EXPECT_TRUE(du.Modified()); // counter wins, owner not asked
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(du.NbModifsFichier(), 1);
    EXPECT_EQ(du.NbModifsFichierCumulees(), 1);

    int clears = 0;
    du.OnClearModified = [&](TDoUndo *s) {
        EXPECT_EQ(s, &du);
        ++clears;
    };
    du.SetModified(false);
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(du.NbModifsFichier(), 0);
    EXPECT_FALSE(du.Modified());
    // A second question shows that zeroing the counter hands the answer back to the owner.
    EXPECT_EQ(questions, 2); // asked again after the clear
}

TEST(TDoUndo, ReentrantQuestionAnswersFalseWithoutAskingAgain)
{
    TDoUndo du;
    int questions = 0;
    bool interne = true;
    du.OnDemandeEtatExt = [&](bool &m) {
        ++questions;
        // The nested call answers false at once and does not run the handler again, so questions
        // stays at 1.
        interne = du.Modified();
        m = true;
    };
    EXPECT_TRUE(du.Modified());
    EXPECT_FALSE(interne);
    EXPECT_EQ(questions, 1);
}

TEST(TDoUndo, GuardIsReleasedWhenTheOwnerRaises)
{
    TDoUndo du;
    bool lever = true;
    du.OnDemandeEtatExt = [&](bool &m) {
        if (lever)
            throw std::runtime_error("x");
        m = true;
    };
    EXPECT_THROW(du.Modified(), std::runtime_error);
    lever = false;
    // This succeeds only if the guard was released when the handler threw; otherwise it would
    // answer false as a reentrant call.
    EXPECT_TRUE(du.Modified());
}

TEST(TDoUndo, CountersAndStateReports)
{
    TDoUndo du;
    std::vector<std::tuple<bool, bool, bool>> etats;
    du.OnChgEtat = [&](bool f, bool u, bool r) { etats.emplace_back(f, u, r); };
    du.SetModified(true);
    du.SetModified(true);
    du.SetModified(true);
    du.ModifSvg();
    EXPECT_EQ(du.NbModifsFichier(), 3);
    // The three SetModified(true) calls count 3, and ModifSvg adds 1 to the cumulated count only.
    EXPECT_EQ(du.NbModifsFichierCumulees(), 4);
    // Only the three SetModified calls reported a state; ModifSvg reported none.
    ASSERT_EQ(etats.size(), 3u);
    EXPECT_EQ(etats.back(), std::make_tuple(true, false, false));

    etats.clear();
    du.SetModified(false);
    EXPECT_EQ(du.NbModifsFichier(), 0);
    EXPECT_EQ(du.NbModifsFichierCumulees(), 0);
    const auto propre = std::make_tuple(false, false, false);
    EXPECT_EQ(etats, (std::vector<std::tuple<bool, bool, bool>> { propre, propre }));
}
