#pragma once

#include <QString>

namespace orvane {

class TDonneesAppli;
class TJoint;

// Why the case refuses one joint line.
enum class TRefusLigneJoint {
    Aucun,
    Illisible,          // a coordinate or the width mistyped
    HorsBornes,         // a coordinate not finite or beyond TJoint::CoordMax
    SansLongueur,       // both ends at one point
    LargeurImpossible,  // a written width no arch has
    ClaveauSansSurface, // no area between this joint and the previous one
};

// The case's rule for one line of its joint list, read into J. A joint
// left out of the calculation need only read and stay in bounds;
// precedent is the used joint before a used one, or null.
TRefusLigneJoint RefusLigneJoint(const QString &ligne, const TJoint &J, bool utilise, const TJoint *precedent);

// Checks a case before its calculation: refuses a case without identifier,
// with a mistyped or unusable joint line, a used joint without width, too few
// joints, or a negative unit weight, joint recess or load factor (message,
// False); replaces zero strength, friction angle and load factors by their
// defaults, announcing each. Parses the joint list again. A refusal's text,
// the one its message showed, goes to refus.
bool ValiderCas(TDonneesAppli &DA, QString *refus = nullptr);

// Shows why a case is not calculated and hands the text to refus (when
// given), so that what the case keeps is what was said; false.
bool RefuserCalcul(QString *refus, const QString &texte);

} // namespace orvane
