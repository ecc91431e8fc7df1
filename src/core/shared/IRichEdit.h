#pragma once

#include <QString>

#include <cstdint>

namespace orvane {

// Character attributes of a rich-text control.
struct TAttributsTexte
{
    bool Gras = false;
    bool Italique = false;
    bool Souligne = false;
    std::uint32_t Couleur = 0; // 0xRRGGBB
    QString Police; // empty: the control's own face
    int TaillePt = 0; // 0: the control's own size

    bool operator==(const TAttributsTexte &) const = default;
};

// What the core needs of a rich-text control; the widgets implement it over a
// text edit. Insertion attributes stay in force until changed.
class IRichEdit
{
public:
    virtual ~IRichEdit() = default;
    virtual void Effacer() = 0;
    virtual TAttributsTexte Attributs() const = 0;
    virtual void DefinirAttributs(const TAttributsTexte &a) = 0;
    // Inserts at the caret with the insertion attributes, leaves the caret
    // after the text and keeps it in view. Line breaks are CR LF.
    virtual void InsererTexte(const QString &texte) = 0;
};

} // namespace orvane
