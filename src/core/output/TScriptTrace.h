#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace orvane {

// One line (or one run of point lines) of a drawing script, as read.
struct TElementScript
{
    enum TGenre : std::uint8_t {
        Ligne, // the next point starts a new polyline
        Couleur, // Valeur: pen colour
        Epaisseur, // Valeur: pen width
        Repere, // Valeur: colour of the axes
        Fleche, // Debut: index of its two points (start, end)
        Texte, // Debut: index in Textes
        Points // Points[Debut .. Fin - 1], one per point line
    };
    TGenre Genre;
    std::int32_t Valeur = 0;
    std::int32_t Debut = 0;
    std::int32_t Fin = 0;
};

struct TPointScript
{
    double x;
    double y;
};

struct TTexteScript
{
    QString Police;
    std::int32_t Hauteur = 0;
    bool Italique = false;
    bool Gras = false;
    bool Souligne = false;
    double x = 0;
    double y = 0;
    QString Texte;
};

// A drawing script read once into its elements, so that every repaint walks
// numbers instead of text. Lines are separated by CR LF and trimmed; empty
// ones are skipped; a field that is not a number reads as 0.
class TScriptTrace
{
public:
    TScriptTrace() = default;
    explicit TScriptTrace(const QString &script) { Analyser(script); }

    void Analyser(const QString &script);
    void Vider();

    std::vector<TElementScript> Elements;
    std::vector<TPointScript> Points;
    std::vector<TTexteScript> Textes;
};

} // namespace orvane
