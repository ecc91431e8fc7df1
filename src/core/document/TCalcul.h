#pragma once

#include "controls/TObjTab.h"
#include "document/TDoUndo.h"

#include <QString>

#include <memory>

namespace orvane {

class TDonneesAppli;

// One case of a document, as carried by one tab of the case tab strip.
class TCalcul : public TObjTab
{
public:
    std::unique_ptr<TDonneesAppli> DAP;
    TDoUndo DU;

    TCalcul();
    ~TCalcul() override;

    // Reads one case (tab name and text image) off the front of S; vbase is
    // the body layout, via the case-data version. entier is false when the
    // case's text ended inside a framed block (what could be read is kept).
    // nom is the tab name, given before the case is made, so that a failure
    // can name the case it dropped.
    // via is passed on as the interface names it; the case reader does not use it.
    static std::unique_ptr<TCalcul> CreateFromStr(
        QString &S, int vbase, int via, bool &entier, QString &nom);

    // Also copies the case data; src must be a TCalcul.
    void Assign(const TObjTab &src) override;

    // dll: kept for the document interface; always off here, it changes nothing.
    QString SaveToStr(bool dll = false) const;
    // The same under this tab's name with DA's image (a copy of this case's
    // data as the frame shows it).
    QString SaveToStr(const TDonneesAppli &DA, bool dll = false) const;
    // The case's image alone, kept for the document interface; nothing here calls them.
    QString CalcToStr(bool dll = false) const;
    QString WriteToStr(bool dll = false) const { return CalcToStr(dll); }
    // The tab name and the case's texts as the file's code page keeps them
    // (its letters lacking there become '?'); its CRC follows, and so does
    // its outcome unless the letters were read by the calculation: false then.
    bool RamenerEnAnsi();
    // The identifier, kept for the document interface; nothing here calls it.
    QString TitreCalcul() const;
    // The state for the present inputs (TDonneesAppli::ResultatPresent).
    int EtatCalcul() const;

    // Kept for the document interface; Calculer validates through the data itself.
    bool ValiderDonnees();
    void AfficherDonnees();
    // Does nothing until the case has been displayed once, so that a case
    // never shown keeps the data read from its file.
    void LireFiche();
    // One rule for every fault raised in the case's calculation, before,
    // during or after the search: shown under the tab's name, the case keeps
    // no result (those of the same data before it no longer count), and the
    // answer is false, on which the loops over the cases stop, leaving the
    // later ones as they were. Data refused (the validation, the load list)
    // are no fault: the reason is shown and noted, the answer is true.
    bool Calculer(bool AvecValidation);
};

} // namespace orvane
