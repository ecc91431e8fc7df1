#pragma once

#include <QString>

namespace orvane {

// A light reader of the listing pages' style sheet, for views whose HTML
// engine leaves some of its rules aside.

// The value of a property in the rules whose selector list holds selecteur
// (names compared without case); the last declaration wins, as in a browser.
// Empty when no rule declares it.
QString ValeurCss(const QString &style, const QString &selecteur, const QString &propriete);

// A border shorthand such as "1px solid black": its words in any order.
struct TBordureCss
{
    double Largeur = 0; // in pixels
    QString Trait; // "solid", "dashed"... ; empty: none given
    QString Couleur; // as written; empty: none given
};
// A missing width counts as the browsers' "medium" (3 px); no line style,
// "none" or "hidden" give no border (width 0).
TBordureCss BordureCss(const QString &valeur);

// A length in CSS pixels: "px", "pt" (96 pixels to the inch) or a bare 0.
// False (px unchanged) for anything else.
bool LongueurCss(const QString &mot, double &px);

// The number of a percentage such as "95%"; -1 when the value is not one.
double PourCentCss(const QString &valeur);

} // namespace orvane
