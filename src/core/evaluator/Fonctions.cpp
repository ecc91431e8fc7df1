/*
 * Recognises and computes the built-in functions and constants, and hands other names to the host.
 * LireFonction reads an optional "?", a name and a parenthesised argument list, each argument a
 * full expression read back through the evaluator. The name is then looked up in kFonctions and
 * its argument count checked, and calculer switches on the table code, sending the one-argument
 * real functions to fonctionReelle. Names unknown to the table, and every name after "?", go to
 * the identifier hook; any failure rewinds the reader.
 */
#include "evaluator/Fonctions.h"

#include "evaluator/Arithmetique.h"
#include "evaluator/TEvaluateur.h"

#include <cmath>

namespace orvane {

namespace {

// Long double pi, so DEG2RAD scales in extended precision before its single rounding to double.
constexpr long double piL = 3.141592653589793238462643383279502884L;

// One table entry: the code that calculer switches on, the exact argument count, and the
// upper-case name.
struct TFonctionIntegree {
    int code;
    int arite;
    const char16_t *nom;
};

// French and English names; FAUX and VRAI share their codes with FALSE and TRUE.
constexpr TFonctionIntegree kFonctions[] = {
    {0, 0, u"FALSE"},      {0, 0, u"FAUX"},       {1, 0, u"TRUE"},       {1, 0, u"VRAI"},
    {2, 0, u"PI"},         {3, 1, u"SIN"},        {4, 1, u"COS"},        {5, 1, u"TAN"},
    {6, 1, u"ARCSIN"},     {7, 1, u"ARCCOS"},     {8, 1, u"ARCTAN"},     {9, 1, u"SINH"},
    {10, 1, u"COSH"},      {11, 1, u"TANH"},      {12, 1, u"ARCSINH"},   {13, 1, u"ARCCOSH"},
    {14, 1, u"ARCTANH"},   {15, 1, u"LOG10"},     {16, 1, u"LN"},        {17, 1, u"EXP"},
    {18, 1, u"DEG2RAD"},   {19, 2, u"PUISS"},     {20, 1, u"PUI2"},      {21, 1, u"PUI3"},
    {22, 1, u"RAC2"},      {23, 1, u"RAC3"},      {24, 1, u"ABS"},       {25, 2, u"MIN"},
    {26, 2, u"MAX"},       {27, 1, u"ARRONDIR"},  {28, 1, u"TRONQUER"},  {29, 0, u"DEGENRAD"},
    {30, 0, u"RADENDEG"},  {31, 0, u"GRADENRAD"}, {32, 0, u"RADENGRAD"}, {33, 0, u"DEGENGRAD"},
    {34, 0, u"GRADENDEG"}, {35, 0, u"NUMVERSION"}, {36, 1, u"PAIR"},     {37, 3, u"BVR"},
};

// Linear search where the first match wins; names arrive upper-cased from lireNom, so "pi" finds
// PI.
const TFonctionIntegree *chercher(const QString &nom)
{
    for (const auto &f : kFonctions)
        if (nom == QStringView(f.nom))
            return &f;
    return nullptr;
}

Tvaleur entier32(std::int64_t v)
{
    return Tvaleur::CreateValI(Garder32Bits(v));
}

// True for an empty array; a single real argument makes it false.
bool tousEntiers(const TValArray &a)
{
    for (const auto &v : a)
        if (!v.valint())
            return false;
    return true;
}

// Built-ins of one double argument; the extended-precision ones are computed
// in long double and rounded once.
double fonctionReelle(int code, double x)
{
    const long double xl = x;
    switch (code) {
    case 3: return static_cast<double>(std::sin(xl));
    case 4: return static_cast<double>(std::cos(xl));
    case 5: return std::tan(x);
    case 6: return std::asin(x);
    case 7: return std::acos(x);
    case 8: return static_cast<double>(std::atan(xl));
    case 9: return std::sinh(x);
    case 10: return std::cosh(x);
    case 11: return std::tanh(x);
    case 12: return std::asinh(x);
    case 13: return std::acosh(x);
    case 14: return std::atanh(x);
    case 15: return std::log10(x);
    case 16: return static_cast<double>(std::log(xl));
    case 17: return static_cast<double>(std::exp(xl));
    case 18: return static_cast<double>(xl * piL / 180.0L);
    case 20: return static_cast<double>(xl * xl);
    case 21: return Puissance(x, 3.0);
    case 22: return static_cast<double>(std::sqrt(xl));
    case 23: return PuissanceEtendue(x, 1.0L / 3.0L);
    default: return std::nan("");
    }
}

// False when the arguments do not fit (the reading then fails).
bool calculer(int code, const TValArray &a, Tvaleur &r)
{
    switch (code) {
    case 0: r = Tvaleur::CreateVal(false); return true;
    case 1: r = Tvaleur::CreateVal(true); return true;
    case 2: r = Tvaleur::CreateValD(3.141592653589793238462643383279502884); return true;
    // PUISS reads both arguments as reals, so its result is a real even for two integers.
    case 19: r = Tvaleur::CreateValD(Puissance(a[0].val_D(), a[1].val_D())); return true;
    case 24:
        if (tousEntiers(a)) {
            const std::int64_t v = a[0].val_I();
            // Integer ABS negates through OpposeCirculaire and stays integer; a real argument
            // gives a real result.
            r = entier32(v < 0 ? OpposeCirculaire(v) : v);
        } else {
            r = Tvaleur::CreateValD(std::fabs(a[0].val_D()));
        }
        return true;
    case 25:
    case 26:
        if (tousEntiers(a)) {
            const std::int64_t x = a[0].val_I(), y = a[1].val_I();
            // MIN and MAX stay integer only when both arguments are; MIN(2, 3.5) compares as reals
            // and gives the real 2.
            r = entier32(code == 25 ? std::min(x, y) : std::max(x, y));
        } else {
            // NaN in either gives the first argument.
            const double x = a[0].val_D(), y = a[1].val_D();
            const bool second = code == 25 ? y <= x : y >= x;
            r = Tvaleur::CreateValD(second ? y : x);
        }
        return true;
    // ARRONDIR rounds with ArrondiPair before converting, while TRONQUER converts directly; both
    // give an integer passed through Garder32Bits.
    case 27: r = entier32(ReelVersEntier64(ArrondiPair(a[0].val_D()))); return true;
    case 28: r = entier32(ReelVersEntier64(a[0].val_D())); return true;
    case 29: r = Tvaleur::CreateValD(0.017453292519943295769236907684886); return true;
    case 30: r = Tvaleur::CreateValD(57.295779513082320876798154814105); return true;
    case 31: r = Tvaleur::CreateValD(0.015707963267948966192313216916398); return true;
    case 32: r = Tvaleur::CreateValD(63.661977236758134307553505349006); return true;
    case 33: r = Tvaleur::CreateValD(200.0 / 180.0); return true;
    case 34: r = Tvaleur::CreateValD(0.9); return true;
    // NUMVERSION always yields the integer 0.
    case 35: r = Tvaleur::CreateValI(0); return true;
    case 36:
        // PAIR refuses a real argument, which makes the reading fail.
        if (!a[0].valint())
            return false;
        // Tests the low bit: 7 gives false and -4 gives true, since two's complement keeps the low
        // bit of even numbers clear.
        r = Tvaleur::CreateVal((a[0].val_I() & 1) == 0);
        return true;
    case 37: {
        if (!tousEntiers(a))
            return false;
        const auto u = [](std::int64_t v) { return static_cast<std::uint64_t>(v); };
        // The sum is formed in unsigned 64 bits so negative parts wrap rather than overflow;
        // BVR(1, 2, 3) gives 65536 + 512 + 3 = 66051.
        const std::uint64_t s = (u(a[0].val_I()) << 16) + (u(a[1].val_I()) << 8) + u(a[2].val_I());
        r = entier32(static_cast<std::int64_t>(s));
        return true;
    }
    default:
        // The table codes that reach this point are the one-argument real functions 3 to 18 and 20
        // to 23.
        r = Tvaleur::CreateValD(fonctionReelle(code, a[0].val_D()));
        return true;
    }
}

} // namespace

int LireFonction(TEvaluateur &ev, Tvaleur &operande)
{
    TLecteur &L = ev.lecteur;
    // Every failure returns the reader to this start, before any "?", so that LireOperande can
    // retry the name as a variable.
    const qsizetype memo = L.pos;
    const auto echec = [&](int code) {
        L.pos = memo;
        return code;
    };

    const bool pourHote = L.courant() == u'?';
    if (pourHote)
        ++L.pos;
    // A first character below 'A' after upper-casing, such as a digit, blank or parenthesis,
    // cannot start a name.
    if (TLecteur::majuscule(L.courant()) < u'A')
        return echec(lecErreur);
    const QString nom = L.lireNom();

    TValArray arguments;
    // Without "(" the name has no arguments; an empty list such as "PI()" fails because each
    // argument must be an expression.
    if (L.courant() == u'(') {
        ++L.pos;
        for (;;) {
            Tvaleur argument;
            // Arguments allow blanks, and LireExpression skips those after each one, so the
            // separator is the very next character.
            const int code = ev.LireExpression(argument, false);
            if (code != lecOK)
                return echec(code);
            arguments.push_back(std::move(argument));
            const char16_t sep = L.prendre();
            if (sep == u')')
                break;
            if (sep != u',')
                return echec(lecErreur);
        }
    }

    if (!pourHote) {
        // A built-in name never reaches the host hook: a wrong argument count or argument type
        // fails here even when a hook is set.
        if (const TFonctionIntegree *f = chercher(nom)) {
            if (arguments.size() != static_cast<std::size_t>(f->arite))
                return echec(lecErreur);
            Tvaleur r;
            if (!calculer(f->code, arguments, r))
                return echec(lecErreur);
            operande = std::move(r);
            return lecOK;
        }
    }

    // With no hook, or when the hook returns nothing, the name is not a function and the caller
    // tries it as a variable.
    if (!ev.rappelIdentificateur)
        return echec(lecErreur);
    std::unique_ptr<Tvaleur> v = ev.rappelIdentificateur(nom, arguments);
    if (!v)
        return echec(lecErreur);
    operande = std::move(*v);
    return lecOK;
}

} // namespace orvane
