#include "output/TraceDonnees.h"

#include "model/TDonneesAppli.h"
#include "shared/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace orvane {

namespace {

constexpr double MaxD = std::numeric_limits<double>::max();

// "%.3f" of one coordinate into buf, as the program's formatter writes it,
// without its generality (a drawing holds millions of points). False when v
// is one the quick way does not cover: the formatter then writes it.
bool Reel3(double v, char *&buf, char *fin)
{
    const double a = std::abs(v);
    // Below 0.0005 the sign of a negative value is the formatter's business.
    if (!(a < 1e15) || (std::signbit(v) && a < 0.0005))
        return false;
    if (std::signbit(v))
        *buf++ = '-';
    const auto r = std::to_chars(buf, fin, a, std::chars_format::fixed, 3);
    if (r.ec != std::errc())
        return false;
    // to_chars breaks an exact tie towards the even digit, the program's
    // rounding away from zero. At three decimals a double is an exact tie
    // only when 16 times it is an odd integer: those go to the formatter.
    const double t = a * 16;
    if (t == std::floor(t) && std::fmod(t, 2.0) == 1.0)
        return false;
    buf = r.ptr;
    return true;
}

// The smallest value MaxTableau returns.
constexpr double PlancherMax = std::numeric_limits<double>::min();

// The script under construction and its bounds.
class TEcrivain
{
public:
    TEcrivain(const TData &d, double &xmin, double &ymin, double &xmax, double &ymax)
        : D(d)
        , Xmin(xmin)
        , Ymin(ymin)
        , Xmax(xmax)
        , Ymax(ymax)
    { }

    const TData &D;
    double &Xmin, &Ymin, &Xmax, &Ymax;
    QString S;

    void Ecrire(QLatin1StringView l)
    {
        S += l;
        S += QLatin1StringView("\r\n");
        if (l == QLatin1StringView("LIGNE"))
            FCoupure = false;
    }

    void Mot(QLatin1StringView mot, std::int64_t v)
    {
        S += mot;
        S += QLatin1Char('\t');
        S += QString::number(v); // an integer: no locale involved
        S += QLatin1StringView("\r\n");
    }

    // A point that is not finite is left out, and the polyline starts again
    // after it rather than joining across the gap.
    void AjouterPoint(double x, double y)
    {
        if (!std::isfinite(x) || !std::isfinite(y)) {
            FCoupure = true;
            return;
        }
        Dxmin = std::min(Dxmin, x);
        Dxmax = std::max(Dxmax, x);
        Dymin = std::min(Dymin, y);
        Dymax = std::max(Dymax, y);
        if (FCoupure) {
            Ecrire(QLatin1StringView("LIGNE"));
            FCoupure = false;
        }
        char tampon[64];
        char *p = tampon;
        char *const fin = tampon + sizeof tampon;
        if (Reel3(x, p, fin - 32)) {
            *p++ = '\t';
            if (Reel3(y, p, fin - 3)) {
                *p++ = '\r';
                *p++ = '\n';
                char16_t u[64];
                const qsizetype n = p - tampon;
                for (qsizetype i = 0; i < n; ++i)
                    u[i] = char16_t(tampon[i]);
                S.append(QStringView(u, n));
                return;
            }
        }
        S += Formater(QStringLiteral("%.3f\t%.3f"), x, y);
        S += QLatin1StringView("\r\n");
    }

    void AjouterPoint(const TV2R &p) { AjouterPoint(p.x, p.y); }

    // The bounds take in every point drawn, so that the first view shows
    // the whole case (a wall high above the arch, a load beyond a support).
    void Englober()
    {
        if (Dxmin > Dxmax)
            return;
        Xmin = std::min(Xmin, Dxmin);
        Xmax = std::max(Xmax, Dxmax);
        Ymin = std::min(Ymin, Dymin);
        Ymax = std::max(Ymax, Dymax);
    }

    void Etendre(double &bmin, double &bmax, double v)
    {
        if (!std::isfinite(v))
            return;
        bmin = std::min(bmin, v);
        bmax = std::max(bmax, v);
    }

    void TracerClaveaux(int a, int b)
    {
        for (int j = a; j <= b; ++j) {
            const TJoint &J = D.Joints[size_t(j)];
            Etendre(Xmin, Xmax, J.intrados.x);
            Etendre(Xmin, Xmax, J.extrados.x);
            Etendre(Ymin, Ymax, J.intrados.y);
            Etendre(Ymin, Ymax, J.extrados.y);
            Ecrire(QLatin1StringView("LIGNE"));
            AjouterPoint(J.intrados);
            AjouterPoint(J.extrados);
        }
        Ecrire(QLatin1StringView("LIGNE"));
        for (int j = a; j <= b; ++j)
            AjouterPoint(D.Joints[size_t(j)].intrados);
        Ecrire(QLatin1StringView("LIGNE"));
        for (int j = a; j <= b; ++j)
            AjouterPoint(D.Joints[size_t(j)].extrados);
    }

    // An arrow head with its tip at (x, y): a positive horizontal value points
    // left, a positive vertical one points down.
    void TracerFleche(bool horizontal, bool positif, double x, double y, double taille)
    {
        const double d = positif ? -2 * taille : 2 * taille;
        if (horizontal) {
            AjouterPoint(x - d, y + taille);
            AjouterPoint(x - d, y - taille);
        } else {
            AjouterPoint(x + taille, y - d);
            AjouterPoint(x - taille, y - d);
        }
        AjouterPoint(x, y);
    }

private:
    bool FCoupure = false;
    // The extent of the points written.
    double Dxmin = MaxD, Dymin = MaxD, Dxmax = -MaxD, Dymax = -MaxD;
};

int Borner(int i, int bas, int haut)
{
    return std::clamp(i, bas, std::max(bas, haut));
}

} // namespace

void TraceDonnees(const TDonneesAppli &DA, double &xmin, double &ymin, double &xmax, double &ymax,
    QString &txttra, int ixtracesel, double coefechch, const TTableCouleurs &couleurs, bool calcule)
{
    const TData &D = DA.Data;
    const double N = D.NivSolFini;
    xmin = MaxD;
    ymin = MaxD;
    xmax = -MaxD;
    ymax = N;
    const auto nj = D.Joints.size();
    if (nj == 0)
        return;
    // The index fields come from the last parse and calculation and may not
    // fit the present list: they are brought into it, never read outside it.
    const int n = int(std::min<size_t>(nj, size_t(std::numeric_limits<int>::max())));
    const int Lo = Borner(D.LoJtClavCal, 0, n - 1);
    const int Hi = Borner(D.HiJointsCal, 0, n - 1);
    const int HiC = std::min(D.HiClaveauxCal, n - 2);
    const int cle = Borner(D.IndexJtCle0, 0, n - 1);
    const auto &J = D.Joints;

    TEcrivain w(D, xmin, ymin, xmax, ymax);
    {
        // About 20 characters a point: one allocation for millions of points.
        size_t points = 8 * size_t(n) + 16 * D.ChargesRempl.size();
        for (const TChargeHeberge &h : D.ChargesHeberge)
            points += h.heberge.size();
        for (int j = Lo; j <= Hi; ++j)
            points += J[size_t(j)].CdPs.size();
        w.S.reserve(qsizetype(std::min<size_t>(points * 20, 1u << 30)));
    }
    auto couleur = [&](int i) { w.Mot(QLatin1StringView("COULEUR"), couleurs[size_t(i)]); };

    const double d0 = N - J[size_t(cle)].extrados.y;

    // Finished level.
    couleur(ClrNiveauFini);
    w.Mot(QLatin1StringView("EPTRAIT"), D.PoiVolRempl == 0 ? 1 : 2);
    w.Ecrire(QLatin1StringView("LIGNE"));
    w.AjouterPoint(J[0].JTcoo.x, N);
    w.AjouterPoint(J[size_t(n) - 1].JTcoo.x, N);

    // Voussoirs: the neutralised ones thin, the used ones thick.
    couleur(ClrClaveaux);
    w.Mot(QLatin1StringView("EPTRAIT"), 1);
    if (D.NbClavBloqGD.v1 > 0)
        w.TracerClaveaux(0, Lo);
    if (D.NbClavBloqGD.v2 > 0)
        w.TracerClaveaux(Hi, n - 1);
    w.Mot(QLatin1StringView("EPTRAIT"), 2);
    w.TracerClaveaux(Lo, Hi);
    if (!calcule) {
        w.Englober();
        txttra = w.S;
        return;
    }

    // Walls.
    couleur(ClrHeberges);
    for (const TChargeHeberge &h : D.ChargesHeberge) {
        w.Ecrire(QLatin1StringView("LIGNE"));
        for (const Txy &p : h.heberge)
            w.AjouterPoint(p.X, p.Y);
    }
    w.Mot(QLatin1StringView("EPTRAIT"), 1);

    // Load scale: the largest magnitude is drawn a tenth of the height long.
    double h10 = (ymax - ymin) / 10;
    if (!std::isfinite(h10))
        h10 = 0;
    const double s = h10 / 10;
    ymax = ymax + h10;
    double mx = 0;
    for (int j = Lo; j <= HiC; ++j) {
        const TClaveau &c = J[size_t(j)].Claveau;
        for (double v : { mx, std::abs(c.GHVclav.x), std::abs(c.QHVclav.x), std::abs(c.Gtot) })
            mx = std::max(mx, std::max(v, PlancherMax));
    }
    // A uniform load of zero width has no load per metre: it takes no part in
    // the scale and is not drawn.
    auto largeurNulle = [](const TChargeRempl &c) { return c.PU && c.abs2 - c.abs1 == 0; };
    for (const TChargeRempl &c : D.ChargesRempl) {
        if (largeurNulle(c))
            continue;
        const double q = c.PU ? c.chargetot / (c.abs2 - c.abs1) : c.chargetot;
        if (std::abs(q) > mx)
            mx = std::abs(q);
    }
    double echelle = std::pow(10.0, coefechch) * h10 / mx;
    // With every magnitude zero there is nothing to scale.
    if (!std::isfinite(echelle))
        echelle = 0;

    // Loads on the fill.
    for (const TChargeRempl &c : D.ChargesRempl) {
        if (largeurNulle(c))
            continue;
        couleur(c.GQ ? ClrChargesQ : ClrChargesG);
        w.Ecrire(QLatin1StringView("LIGNE"));
        const bool positif = c.chargetot > 0;
        if (c.PU) {
            const double h = c.chargetot * echelle / (c.abs2 - c.abs1);
            w.AjouterPoint(c.abs1, N);
            w.TracerFleche(false, positif, c.abs1, N, s);
            w.AjouterPoint(c.abs1, N + h);
            w.AjouterPoint(c.abs2, N + h);
            w.AjouterPoint(c.abs2, N);
            w.TracerFleche(false, positif, c.abs2, N, s);
            w.AjouterPoint(c.absd, N - d0);
            w.AjouterPoint(c.absg, N - d0);
            w.AjouterPoint(c.abs1, N);
        } else {
            const double h = c.chargetot * echelle;
            w.AjouterPoint(c.abs1, N + h);
            w.AjouterPoint(c.abs1, N);
            w.TracerFleche(false, positif, c.abs1, N, s);
            w.AjouterPoint(c.absg, N - d0);
            w.AjouterPoint(c.absd, N - d0);
            w.AjouterPoint(c.abs1, N);
        }
    }

    // Loads applied to the voussoirs.
    couleur(ClrChargesELU);
    for (int j = Lo; j <= HiC; ++j) {
        const TClaveau &c = J[size_t(j)].Claveau;
        const double cx = c.CoCtrClav.x, cy = c.CoCtrClav.y;
        const struct
        {
            double v;
            bool horizontal;
        } composantes[4] = { { c.GHVclav.x, true }, { c.GHVclav.y, false }, { c.QHVclav.x, true },
            { c.QHVclav.y, false } };
        for (const auto &k : composantes) {
            if (k.v == 0)
                continue;
            const double h = k.v * echelle;
            w.Ecrire(QLatin1StringView("LIGNE"));
            if (k.horizontal)
                w.AjouterPoint(cx + h, cy);
            else
                w.AjouterPoint(cx, cy + h);
            w.AjouterPoint(cx, cy);
            w.TracerFleche(k.horizontal, k.v > 0, cx, cy, s);
        }
    }

    // Thrust lines.
    couleur(ClrFuniculaire);
    const size_t m = J[size_t(Lo)].CdPs.size();
    if (m > 0) {
        size_t k0 = 0, k1 = m;
        if (ixtracesel >= 0) {
            // A line that was not recorded is not drawn.
            k0 = size_t(ixtracesel);
            k1 = std::min(m, k0 + 1);
        }
        for (size_t k = k0; k < k1; ++k) {
            w.Ecrire(QLatin1StringView("LIGNE"));
            for (int j = Lo; j <= Hi; ++j) {
                const aryTV2R &cdps = J[size_t(j)].CdPs;
                if (k >= cdps.size())
                    break;
                const TV2R &P = cdps[k];
                w.Etendre(ymin, ymax, P.y);
                if (P.x == MaxD)
                    break;
                w.AjouterPoint(P);
            }
        }
    }
    w.Englober();
    txttra = w.S;
}

} // namespace orvane
