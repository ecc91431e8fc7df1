#pragma once

#include <QString>

namespace orvane {

class TEntreesCas;

// A list typed or read back: every TAB becomes one blank.
QString TabsEnBlanc(const QString &texte);
// A list pasted from the clipboard: every TAB becomes two blanks, so that
// pasted columns stay apart and aligned.
QString TexteColle(const QString &texte);

// What follows the read-back of the frame's fields into a case's inputs: the
// strength in daN/m2, the lists without TAB, the joints parsed again.
void FinirLectureFiche(TEntreesCas &E);

} // namespace orvane
