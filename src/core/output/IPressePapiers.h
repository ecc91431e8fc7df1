#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace orvane {

// One write to the clipboard: whichever of plain text, HTML and the exact
// "HTML Format" (CF_HTML) bytes are given, in one hand-over.
struct TContenuPressePapiers
{
    std::optional<QString> Texte;
    std::optional<QString> Html;
    QByteArray FormatHtml; // CF_HTML bytes (the clipboard adds a zero byte); empty: none
};

// The clipboard as the core sees it; the widgets put it on the system
// clipboard, tests keep it in memory.
class IPressePapiers
{
public:
    virtual ~IPressePapiers() = default;
    // vider: the content replaces the clipboard's; otherwise it joins it.
    virtual void Ecrire(const TContenuPressePapiers &contenu, bool vider) = 0;
};

class TPressePapiersMemoire : public IPressePapiers
{
public:
    TContenuPressePapiers Contenu;
    void Ecrire(const TContenuPressePapiers &contenu, bool vider) override;
};

// The clipboard in force; never null (an in-memory one until the application
// installs its own).
IPressePapiers &PressePapiers();
// Installs p (not owned); null restores the default.
void DefinirPressePapiers(IPressePapiers *p);

// The CF_HTML data of a fragment: a 157-byte header of byte offsets, then
// before, the fragment between its two markers, and after, in UTF-8.
QByteArray DonneesCfHtml(const QString &fragment, const QString &before, const QString &after);
// Puts the fragment on the clipboard in the "HTML Format" (and as HTML).
void CopierHtmlPressePapiers(
    const QString &fragment, const QString &before, const QString &after, bool clear);

} // namespace orvane
