/*
 * Checks the evaluator's built-in constants and functions through tables of TCasEval cases. Each
 * case comes from a helper (reel, entier, booleen, proche, nan, echec, erreur) that pairs an
 * expression with the kind of result expected, and verifier runs it. The four tests cover names,
 * real functions, integer and mixed functions, and malformed argument lists. They pin down edge
 * behaviour: signed infinities and NaN at and beyond domain limits, rounding of halves to even,
 * 32-bit wrap of integer results, and the assignment message for text arguments.
 */
#include "CasEvaluation.h"

#include <numbers>

using namespace orvane;
using namespace orvane::test;

namespace {
// Expected result where a limit is reached, such as EXP(1000), or with its sign flipped for LN(0)
// and LOG10(0).
const double kInf = std::numeric_limits<double>::infinity();
// Text the erreur cases expect when a text argument reaches a numeric function.
const char16_t kAffectation[] = u"impossible d'affecter la valeur à cette variable";
} // namespace

// Names match in any case (pi, Pi, VRAI, vrai), and TRUE and FALSE are accepted. A constant called
// with parentheses, an unknown name, or a name led by ? or _ fails. GRADENDEG is 180 / 200 = 0.9.
TEST(Fonctions, ConstantsAndNames)
{
    const TCasEval cas[] = {
        reel(u"pi", std::numbers::pi),
        reel(u"Pi*2", 2 * std::numbers::pi),
        echec(u"PI()"),
        booleen(u"VRAI", true),
        booleen(u"vrai", true),
        booleen(u"TRUE", true),
        booleen(u"FAUX", false),
        booleen(u"FALSE", false),
        reel(u"DEGENRAD", std::numbers::pi / 180),
        reel(u"RADENDEG", 180 / std::numbers::pi),
        reel(u"GRADENRAD", std::numbers::pi / 200),
        reel(u"RADENGRAD", 200 / std::numbers::pi),
        reel(u"DEGENGRAD", 200.0 / 180.0),
        reel(u"GRADENDEG", 0.9),
        proche(u"DEGENRAD*180", std::numbers::pi),
        entier(u"NUMVERSION", 0),
        echec(u"?PI"),
        echec(u"COSINUS(0)"),
        echec(u"LOG10X"),
        echec(u"_X"),
    };
    for (const auto &c : cas)
        verifier(c);
}

// Arguments at a domain limit give a signed infinity: ARCTANH(±1) is ±inf, and PUI2(1E200)
// overflows to inf. Arguments beyond the limit give NaN rather than a failure, as do RAC3 of a
// negative number and PUISS(-8,1/3). A Boolean reads as 1, so SIN(VRAI) is sin(1).
TEST(Fonctions, RealFunctions)
{
    const TCasEval cas[] = {
        reel(u"SIN(PI/2)", 1.0),
        reel(u"SIN(VRAI)", std::sin(1.0)),
        reel(u"sin(0)", 0.0),
        proche(u"COS(PI)", -1.0),
        proche(u"TAN(PI/4)", 1.0),
        proche(u"ARCSIN(1)", std::numbers::pi / 2),
        proche(u"ARCCOS(-1)", std::numbers::pi),
        proche(u"ARCTAN(1)*4", std::numbers::pi),
        proche(u"SINH(1)", std::sinh(1.0)),
        proche(u"COSH(1)", std::cosh(1.0)),
        proche(u"TANH(1)", std::tanh(1.0)),
        proche(u"ARCSINH(1)", std::asinh(1.0)),
        proche(u"ARCCOSH(2)", std::acosh(2.0)),
        proche(u"ARCTANH(0.5)", std::atanh(0.5)),
        reel(u"ARCTANH(1)", kInf),
        reel(u"ARCTANH(-1)", -kInf),
        nan(u"ARCTANH(2)"),
        nan(u"ARCCOSH(0.5)"),
        nan(u"ARCSIN(2)"),
        nan(u"ARCCOS(-1.5)"),
        proche(u"LOG10(1000)", 3.0),
        reel(u"LOG10(0)", -kInf),
        nan(u"LOG10(-1)"),
        reel(u"LN(1)", 0.0),
        reel(u"LN(0)", -kInf),
        proche(u"LN(EXP(2))", 2.0),
        reel(u"EXP(0)", 1.0),
        reel(u"EXP(1000)", kInf),
        proche(u"DEG2RAD(180)", std::numbers::pi),
        reel(u"PUISS(2,10)", 1024.0),
        nan(u"PUISS(-8,1/3)"),
        reel(u"PUI2(-3)", 9.0),
        reel(u"PUI2(1E200)", kInf),
        reel(u"PUI3(-2)", -8.0),
        reel(u"RAC2(16)", 4.0),
        nan(u"RAC2(-1)"),
        proche(u"RAC3(27)", 3.0),
        reel(u"RAC3(0)", 0.0),
        nan(u"RAC3(-8)"),
        reel(u"SIN(2)+1", std::sin(2.0) + 1),
    };
    for (const auto &c : cas)
        verifier(c);
}

// Integer arguments give an integer result, while any real argument gives a real. For the wrap,
// 2147483647 + 2 = 2147483649 keeps -2147483647, and TRONQUER(4294967297.5) = 2^32 + 1 keeps 1.
// NaN and infinities round to 0. BVR(r,g,b) is r*65536 + g*256 + b, so BVR(65536,0,0) = 2^32 wraps
// to 0. PAIR and BVR take integers only.
TEST(Fonctions, IntegerAndMixedFunctions)
{
    const TCasEval cas[] = {
        entier(u"ABS(-5)", 5),
        reel(u"ABS(-5.5)", 5.5),
        reel(u"ABS(VRAI)", 1.0), // a Boolean is not an integer
        entier(u"MIN(3,2)", 2),
        reel(u"MIN(1,2.5)", 1.0),
        entier(u"MAX( 1 , 2 )", 2),
        reel(u"MAX(2.5,1)", 2.5),
        // NaN in either argument gives the first one.
        nan(u"MIN(0/0,1)"),
        reel(u"MIN(1,0/0)", 1.0),
        reel(u"MAX(1,0/0)", 1.0),
        entier(u"ARRONDIR(2.5)", 2),
        entier(u"ARRONDIR(3.5)", 4),
        entier(u"ARRONDIR(-2.5)", -2),
        entier(u"ARRONDIR(2.6)", 3),
        entier(u"ARRONDIR(7)", 7),
        entier(u"TRONQUER(-2.7)", -2),
        entier(u"TRONQUER(2.7)", 2),
        // Results are kept to their low 32 bits.
        entier(u"ABS(2147483647+1)", -2147483648LL),
        entier(u"MAX(1,2147483647+2)", -2147483647LL),
        entier(u"ABS(65536*65536*65536*32768)", 0),
        entier(u"TRONQUER(4294967297.5)", 1),
        entier(u"TRONQUER(1E300)", 0),
        entier(u"ARRONDIR(0/0)", 0),
        entier(u"ARRONDIR(-1/0)", 0),
        booleen(u"PAIR(4)", true),
        booleen(u"PAIR(-3)", false),
        booleen(u"PAIR(0)", true),
        echec(u"PAIR(4.0)"),
        echec(u"PAIR(VRAI)"),
        entier(u"BVR(1,2,3)", 65536 + 2 * 256 + 3),
        entier(u"BVR(255,255,255)", 16777215),
        entier(u"BVR(65536,0,0)", 0),
        echec(u"BVR(1,2,3.0)"),
        echec(u"BVR(1,2)"),
    };
    for (const auto &c : cas)
        verifier(c);
}

// A space before the parenthesis, a wrong argument count, a semicolon or an unclosed list fails
// the parse. A text argument instead raises the assignment error, except for PAIR, which fails.
TEST(Fonctions, ArgumentListErrors)
{
    const TCasEval cas[] = {
        echec(u"SIN (1)"),
        echec(u"SIN(1,2)"),
        echec(u"SIN"),
        echec(u"SIN("),
        echec(u"SIN(1"),
        echec(u"SIN(1,"),
        echec(u"SIN(1;2)"),
        echec(u"SIN()"),
        echec(u"MIN(1)"),
        erreur(u"SIN('a')", kAffectation),
        erreur(u"ABS('a')", kAffectation),
        erreur(u"MIN(1,'a')", kAffectation),
        erreur(u"ARRONDIR('a')", kAffectation),
        echec(u"PAIR('a')"),
    };
    for (const auto &c : cas)
        verifier(c);
}
