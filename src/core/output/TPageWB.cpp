/*
 * Holds the whole HTML text of a page and edits it in place, calling OnChange after every
 * replacement or insertion. InitPageWB writes a fresh page and switches the page to active and
 * edit mode, and AjouterHtmlWB appends listings before the end of its body. HtmlRacine cuts the
 * root element out of the text. Texte and CopierPageWB both turn that cut into tab-separated text
 * with TexteDePageHtml. AttendreWBPret and AttendreWBLibre return at once.
 */
#include "output/TPageWB.h"

#include "output/IPressePapiers.h"
#include "output/TexteDePageHtml.h"

namespace orvane {

void TPageWB::Change()
{
    if (OnChange)
        OnChange();
}

void TPageWB::Charger(const QString &html)
{
    FHtml = html;
    Change();
}

void TPageWB::InsererFinCorps(const QString &html)
{
    // The search runs from the end and ignores case, so html lands before the last closing body
    // tag, however it is written.
    const qsizetype p = FHtml.lastIndexOf(QLatin1String("</body>"), -1, Qt::CaseInsensitive);
    if (p < 0)
        FHtml += html;
    else
        FHtml.insert(p, html);
    Change();
}

QString TPageWB::HtmlRacine() const
{
    const qsizetype debut = FHtml.indexOf(QLatin1String("<html"), 0, Qt::CaseInsensitive);
    if (debut < 0)
        return FHtml;
    const QString fin = QStringLiteral("</html>");
    const qsizetype p = FHtml.lastIndexOf(fin, -1, Qt::CaseInsensitive);
    // With no closing tag after the opening one, everything from "<html" on is kept. Example:
    // "x<html>a</html>y" gives debut 1 and p 8, so mid(1, 8 + 7 - 1 = 14) is "<html>a</html>".
    return p < debut ? FHtml.mid(debut) : FHtml.mid(debut, p + fin.size() - debut);
}

QString TPageWB::Texte() const
{
    return TexteDePageHtml(HtmlRacine());
}

void InitPageWB(TPageWB *wb, const QString &tete)
{
    if (!wb)
        return;
    const QString crlf = QStringLiteral("\r\n");
    const QString page
        = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                         "\"http://www.w3.org/TR/html4/loose.dtd\">")
        + crlf + QStringLiteral("<html>") + crlf + tete + crlf
        + QStringLiteral("<body>&nbsp;</body>") + crlf + QStringLiteral("</html>") + crlf;
    // Both flags are set before Charger, so an OnChange handler fired by Charger already sees
    // them.
    wb->Actif = true;
    wb->ModeEdition = true;
    wb->Charger(page);
}

void AjouterHtmlWB(TPageWB *wb, const QString &html)
{
    if (!wb)
        return;
    AttendreWBPret(wb);
    AttendreWBLibre(wb);
    wb->InsererFinCorps(html);
}

bool AttendreWBPret(TPageWB *)
{
    return true;
}

void AttendreWBLibre(TPageWB *) { }

void CopierPageWB(TPageWB *wb)
{
    // A page never loaded has no document: the clipboard keeps what it holds.
    if (!wb || wb->Html().isEmpty())
        return;
    AttendreWBPret(wb);
    TContenuPressePapiers c;
    const QString racine = wb->HtmlRacine();
    c.Texte = TexteDePageHtml(racine);
    c.Html = racine;
    c.FormatHtml = DonneesCfHtml(racine, QString(), QString());
    PressePapiers().Ecrire(c, true);
}

} // namespace orvane
