#pragma once

#include <QString>

#include <functional>

namespace orvane {

// The page of a listing view: the whole HTML text of the page, to which
// listings are appended at the end of the body. A view shows it and, in
// design mode, lets the user edit what it shows.
class TPageWB
{
public:
    bool Actif = false;
    bool ModeEdition = false;
    // Fired after every change of the page text.
    std::function<void()> OnChange;

    const QString &Html() const { return FHtml; }
    void Charger(const QString &html);
    // Inserts html just before the end of the body (at the end without one).
    void InsererFinCorps(const QString &html);
    // The root element's HTML: the page from "<html>" to "</html>".
    QString HtmlRacine() const;
    // The page as text: cells TAB-separated, rows CR LF.
    QString Texte() const;

private:
    void Change();
    QString FHtml;
};

// Replaces the page by an empty page headed by tete, in design mode.
void InitPageWB(TPageWB *wb, const QString &tete);
// Appends html at the end of the page's body.
void AjouterHtmlWB(TPageWB *wb, const QString &html);
// The page model is ready and free at once; kept for the callers' sake.
bool AttendreWBPret(TPageWB *wb);
void AttendreWBLibre(TPageWB *wb);
// Puts the page on the clipboard as plain text, HTML and "HTML Format".
void CopierPageWB(TPageWB *wb);

} // namespace orvane
