#pragma once

#include <QString>

namespace orvane {

class TDonneesAppli;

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
