/*
 * Arithmetic on 2D vectors and 2x2 matrices whose two rows serve as a local frame.
 * GlobalVersRepere projects onto the rows and RepereVersGlobal recombines them, so each undoes the
 * other when the rows are orthonormal. The point versions add or subtract the frame's origin
 * around these.
 */
#include "shared/UtilsVect.h"

#include "shared/Erreur.h"

#include <cmath>

namespace orvane {

void ErreurIndiceVecteur(int i)
{
    throw EErreur(QStringLiteral("indice de vecteur hors limites : ") + QString::number(i));
}

TV2R FaireXY(double x, double y)
{
    return {x, y};
}

TV2R AjouterXY(const TV2R &u, const TV2R &v)
{
    return {u.x + v.x, u.y + v.y};
}

TV2R SoustraireXY(const TV2R &u, const TV2R &v)
{
    return {u.x - v.x, u.y - v.y};
}

TV2R MultiplierXY(const TV2R &u, double k)
{
    return {k * u.x, k * u.y};
}

TV2R CombinaisonXY(const TV2R &u, const TV2R &v, double a, double b)
{
    return {a * u.x + b * v.x, a * u.y + b * v.y};
}

double NormeXY(const TV2R &u)
{
    return std::sqrt(u.x * u.x + u.y * u.y);
}

bool NormaliserXY(TV2R &u, double &norme)
{
    norme = NormeXY(u);
    if (norme < 1e-30)
        return false;
    u.x /= norme;
    u.y /= norme;
    return true;
}

double ProduitVectorielXY(const TV2R &A, const TV2R &O, const TV2R &B)
{
    // Positive when B turns counter-clockwise from A about O. For example, A = (1,0), O = (0,0), B
    // = (0,1) gives 1.
    return (A.x - O.x) * (B.y - O.y) - (B.x - O.x) * (A.y - O.y);
}

double ProduitVectorielXY(const TV2R &A, const TV2R &O, const TV2R &B, double &sinus)
{
    const double p = ProduitVectorielXY(A, O, B);
    sinus = std::fabs(p) / (NormeXY(SoustraireXY(A, O)) * NormeXY(SoustraireXY(B, O)));
    return p;
}

TV2x2R ProduitMat22(const TV2x2R &m1, const TV2x2R &m2)
{
    TV2x2R r;
    // The 1-based loops match operator[], which throws on 0.
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
            r[i][j] = m1[i][1] * m2[1][j] + m1[i][2] * m2[2][j];
    return r;
}

TV2R GlobalVersRepere(const TV2x2R &mcb, const TV2R &v)
{
    // For example, rows (0,1) and (-1,0) take v = (2,3) to (3,-2).
    return {mcb.r1.x * v.x + mcb.r1.y * v.y, mcb.r2.x * v.x + mcb.r2.y * v.y};
}

TV2R RepereVersGlobal(const TV2x2R &mcb, const TV2R &v)
{
    // The rows act as columns here: (3,-2) with the rows above gives 3(0,1) - 2(-1,0) = (2,3).
    return {v.x * mcb.r1.x + v.y * mcb.r2.x, v.x * mcb.r1.y + v.y * mcb.r2.y};
}

TV2R MatFoisXY(const TV2x2R &mcb, const TV2R &v)
{
    // The same transposed product as RepereVersGlobal.
    return RepereVersGlobal(mcb, v);
}

TV2R PointRepereVersGlobal(const TV2x2R &mcb, const TV2R &origine, const TV2R &local)
{
    return AjouterXY(origine, RepereVersGlobal(mcb, local));
}

TV2R PointGlobalVersRepere(const TV2x2R &mcb, const TV2R &origine, const TV2R &p)
{
    return GlobalVersRepere(mcb, SoustraireXY(p, origine));
}

} // namespace orvane
