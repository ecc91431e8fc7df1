#pragma once

#include "shared/FichiersOrdinaires.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace orvane {

class TDoUndo;

// The document component's record of one open document; the owner's event
// handlers receive it as HF.
class TCtrlFic
{
public:
    bool FModified = false;       // used only when no tracker is attached
    QString FPathF;               // empty for a document never written
    bool FDocNouveau = false;
    bool FLectureSeule = false;   // no access lock; saved through "save as"
    TDoUndo *FCompDoUndo = nullptr; // the document's tracker, not owned
    std::int32_t NbModifsFichierSvg = 0; // tracker count at the last autosave copy
    std::optional<std::uint32_t> EmpreinteSvg; // owner's fingerprint at the last copy
    std::optional<QString> PathFSvg; // FPathF at the last copy
    // Set by the handler of an autosave copy (OnEcrire, mode 3): the file it
    // wrote. A copy it does not tell of is not known as this run's.
    TFichierEcrit CopieEcrite;
    QString PathNv;               // proposed path of a new document
    // The file this document was read from damaged: never written over,
    // renamed over or deleted, so that what could not be read stays in it.
    QString FPathEndommage;
    std::function<void()> OnCheckModified;

    TCtrlFic() = default;
    TCtrlFic(const TCtrlFic &) = delete;
    TCtrlFic &operator=(const TCtrlFic &) = delete;

    bool Modified();
    // With a tracker: true adds a modification, false clears it.
    void SetModified(bool valeur);
};

} // namespace orvane
