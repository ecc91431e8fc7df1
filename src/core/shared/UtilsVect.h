#pragma once

#include <cstdint>
#include <vector>

namespace orvane {

// Out-of-range index of a fixed-size vector: raises EErreur.
[[noreturn]] void ErreurIndiceVecteur(int i);

// A point or a vector; [1] is x, [2] is y (1-based, as everywhere in the
// model's formulas).
struct TV2R
{
    double x = 0.0;
    double y = 0.0;

    double &operator[](int i)
    {
        if (i == 1) return x;
        if (i == 2) return y;
        ErreurIndiceVecteur(i);
    }
    double operator[](int i) const
    {
        if (i == 1) return x;
        if (i == 2) return y;
        ErreurIndiceVecteur(i);
    }
    bool operator==(const TV2R &) const = default;
};

using aryTV2R = std::vector<TV2R>;

// Two 32-bit integers, [1] and [2].
struct TV2I
{
    std::int32_t v1 = 0;
    std::int32_t v2 = 0;

    std::int32_t &operator[](int i)
    {
        if (i == 1) return v1;
        if (i == 2) return v2;
        ErreurIndiceVecteur(i);
    }
    std::int32_t operator[](int i) const
    {
        if (i == 1) return v1;
        if (i == 2) return v2;
        ErreurIndiceVecteur(i);
    }
    bool operator==(const TV2I &) const = default;
};

// 2x2 matrix indexed [row][column] from 1. As a local frame, row 1 is the
// first unit vector (tangent or axis), row 2 the second (normal), both in
// global coordinates.
struct TV2x2R
{
    TV2R r1;
    TV2R r2;

    TV2R &operator[](int i)
    {
        if (i == 1) return r1;
        if (i == 2) return r2;
        ErreurIndiceVecteur(i);
    }
    const TV2R &operator[](int i) const
    {
        if (i == 1) return r1;
        if (i == 2) return r2;
        ErreurIndiceVecteur(i);
    }
    bool operator==(const TV2x2R &) const = default;
};

TV2R FaireXY(double x, double y);
TV2R AjouterXY(const TV2R &u, const TV2R &v);
TV2R SoustraireXY(const TV2R &u, const TV2R &v);
TV2R MultiplierXY(const TV2R &u, double k);
TV2R CombinaisonXY(const TV2R &u, const TV2R &v, double a, double b);
double NormeXY(const TV2R &u);
// False (u unchanged) when the length is below 1e-30.
bool NormaliserXY(TV2R &u, double &norme);
// (A - O) x (B - O).
double ProduitVectorielXY(const TV2R &A, const TV2R &O, const TV2R &B);
// The same; sinus gets its absolute value over the product of both lengths.
double ProduitVectorielXY(const TV2R &A, const TV2R &O, const TV2R &B, double &sinus);
TV2x2R ProduitMat22(const TV2x2R &m1, const TV2x2R &m2);
// r[i] = mcb[i] . v
TV2R GlobalVersRepere(const TV2x2R &mcb, const TV2R &v);
// v[1] mcb[1] + v[2] mcb[2]
TV2R RepereVersGlobal(const TV2x2R &mcb, const TV2R &v);
TV2R MatFoisXY(const TV2x2R &mcb, const TV2R &v);
TV2R PointRepereVersGlobal(const TV2x2R &mcb, const TV2R &origine, const TV2R &local);
TV2R PointGlobalVersRepere(const TV2x2R &mcb, const TV2R &origine, const TV2R &p);

} // namespace orvane
