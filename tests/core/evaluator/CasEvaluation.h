/*
 * Table-driven helpers for the evaluator tests. Each TCasEval row holds an expression text, the
 * kind of result expected and that result's value; the short factory functions build rows in a
 * fixed field order. verifier evaluates a row through EvaluerExpression and checks the outcome
 * kind by kind. PrintTo makes gtest show QStrings as quoted text in failure messages.
 */
#pragma once

#include "evaluator/Evaluateur.h"
#include "evaluator/Tvaleur.h"
#include "shared/Erreur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace orvane::test {

// One row of an expression table: the text and what evaluating it gives.
struct TCasEval {
    // Echec means evaluation returns false, and Erreur means an EErreur whose message equals
    // chaine. ReelProche allows a relative tolerance, and NaN needs its own kind because NaN never
    // compares equal.
    enum TGenre { Echec, Entier, Reel, ReelProche, NaN, Booleen, Texte, Erreur };

    QString texte;
    TGenre genre;
    // Also carries the Booleen expectation as 0 or 1.
    std::int64_t entier = 0;
    double reel = 0.0;
    // The expected text for Texte rows, or the expected message for Erreur rows.
    QString chaine = {};
};

// Aggregate initialisation follows the field order texte, genre, entier, reel, chaine, so the
// zeros fill fields that the row's kind does not use.
inline TCasEval echec(const char16_t *t) { return {QString::fromUtf16(t), TCasEval::Echec}; }
inline TCasEval entier(const char16_t *t, std::int64_t v) { return {QString::fromUtf16(t), TCasEval::Entier, v}; }
inline TCasEval reel(const char16_t *t, double v) { return {QString::fromUtf16(t), TCasEval::Reel, 0, v}; }
inline TCasEval proche(const char16_t *t, double v) { return {QString::fromUtf16(t), TCasEval::ReelProche, 0, v}; }
inline TCasEval nan(const char16_t *t) { return {QString::fromUtf16(t), TCasEval::NaN}; }
// The bool is stored in entier and read back as entier != 0.
inline TCasEval booleen(const char16_t *t, bool v) { return {QString::fromUtf16(t), TCasEval::Booleen, v}; }
inline TCasEval texte(const char16_t *t, const char16_t *v)
{
    return {QString::fromUtf16(t), TCasEval::Texte, 0, 0.0, QString::fromUtf16(v)};
}
inline TCasEval erreur(const char16_t *t, const char16_t *message)
{
    return {QString::fromUtf16(t), TCasEval::Erreur, 0, 0.0, QString::fromUtf16(message)};
}

// Evaluates the row's text into a value that already holds a marker, so that a
// failure must leave it untouched.
inline void verifier(const TCasEval &c)
{
    SCOPED_TRACE(c.texte.toStdString());
    // A failing evaluation, whether by exception or by false, must leave this text in place.
    Tvaleur v = Tvaleur::CreateVal(QStringLiteral("marqueur"));
    bool ok = false;
    try {
        ok = EvaluerExpression(v, c.texte);
    } catch (const EErreur &e) {
        EXPECT_EQ(c.genre, TCasEval::Erreur) << e.Message().toStdString();
        EXPECT_EQ(e.Message(), c.chaine);
        EXPECT_EQ(v.val_S(), QStringLiteral("marqueur"));
        return;
    }
    // Stops here when an Erreur row threw nothing, before any value is checked.
    ASSERT_NE(c.genre, TCasEval::Erreur) << "no exception";
    if (c.genre == TCasEval::Echec) {
        EXPECT_FALSE(ok);
        EXPECT_EQ(v.val_S(), QStringLiteral("marqueur"));
        return;
    }
    ASSERT_TRUE(ok);
    // Every successful row must give a scalar, never an array.
    EXPECT_EQ(v.NbDimTbl(), 0);
    switch (c.genre) {
    case TCasEval::Entier:
        ASSERT_EQ(v.TypeVal(), Tvaleur::tvEntier);
        EXPECT_EQ(v.val_I(), c.entier);
        break;
    case TCasEval::Reel:
        ASSERT_EQ(v.TypeVal(), Tvaleur::tvReel);
        // Exact equality, so Reel rows must expect exactly representable results; infinity equals
        // infinity, so 1/0 rows pass.
        EXPECT_EQ(v.val_D(), c.reel);
        break;
    case TCasEval::ReelProche:
        ASSERT_EQ(v.TypeVal(), Tvaleur::tvReel);
        // The tolerance is 1e-12 times the expected magnitude, but never below 1e-12: 3e-12 for
        // 3.0 and 1e-12 for 0.25.
        EXPECT_NEAR(v.val_D(), c.reel, 1e-12 * std::max(1.0, std::fabs(c.reel)));
        break;
    case TCasEval::NaN:
        ASSERT_EQ(v.TypeVal(), Tvaleur::tvReel);
        EXPECT_TRUE(std::isnan(v.val_D()));
        break;
    case TCasEval::Booleen:
        ASSERT_EQ(v.TypeVal(), Tvaleur::tvBooleen);
        EXPECT_EQ(v.val_B(), c.entier != 0);
        break;
    case TCasEval::Texte:
        ASSERT_EQ(v.TypeVal(), Tvaleur::tvChaine);
        EXPECT_EQ(v.val_S(), c.chaine);
        break;
    default:
        break;
    }
}

} // namespace orvane::test
