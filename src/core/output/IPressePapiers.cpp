/*
 * Sends the core's clipboard writes to an installable IPressePapiers, an in-memory one by default,
 * and builds the CF_HTML bytes for HTML copies. CopierHtmlPressePapiers builds both the plain HTML
 * and the CF_HTML data of one fragment and hands them over in a single Ecrire, so the two forms
 * stay consistent.
 */
#include "output/IPressePapiers.h"

#include "shared/Format.h"

namespace orvane {

namespace {

IPressePapiers *PressePapiersInstalle = nullptr;

} // namespace

void TPressePapiersMemoire::Ecrire(const TContenuPressePapiers &contenu, bool vider)
{
    // Replacing takes every member, so a form absent from the new content is cleared; merging
    // keeps each stored form for which the new content has none.
    if (vider) {
        Contenu = contenu;
        return;
    }
    if (contenu.Texte)
        Contenu.Texte = contenu.Texte;
    if (contenu.Html)
        Contenu.Html = contenu.Html;
    if (!contenu.FormatHtml.isEmpty())
        Contenu.FormatHtml = contenu.FormatHtml;
}

IPressePapiers &PressePapiers()
{
    // Made on the first call and kept, so reinstalling null returns to it with whatever it already
    // held.
    static TPressePapiersMemoire defaut;
    return PressePapiersInstalle ? *PressePapiersInstalle : defaut;
}

void DefinirPressePapiers(IPressePapiers *p)
{
    PressePapiersInstalle = p;
}

QByteArray DonneesCfHtml(const QString &fragment, const QString &before, const QString &after)
{
    const QByteArray avant = before.toUtf8();
    const QByteArray frag = fragment.toUtf8();
    const QByteArray apres = after.toUtf8();
    const QByteArray debutFrag = QByteArrayLiteral("<!-- StartFragment-->");
    const QByteArray finFrag = QByteArrayLiteral("<!-- EndFragment-->");
    // 157 is the length of the header built below: "Version:1.0" and six labels, each with a
    // ten-digit number, all lines ending in CRLF (13 + 22 + 20 + 26 + 24 + 27 + 25). The offsets
    // count bytes from the start of the whole data.
    constexpr qint64 LongEnTete = 157;
    // Offsets are in UTF-8 bytes, not QString characters. Example with empty before and "abc":
    // StartFragment 157 + 0 + 21 = 178, EndFragment 181, EndHTML 181 + 19 = 200.
    const qint64 startFragment = LongEnTete + avant.size() + debutFrag.size();
    const qint64 endFragment = startFragment + frag.size();
    const qint64 endHtml = endFragment + finFrag.size() + apres.size();
    const QString crlf = QStringLiteral("\r\n");
    const QString enTete = QStringLiteral("Version:1.0") + crlf
        + Formater(QStringLiteral("StartHTML:%10.10d"), LongEnTete) + crlf
        + Formater(QStringLiteral("EndHTML:%10.10d"), endHtml) + crlf
        + Formater(QStringLiteral("StartFragment:%10.10d"), startFragment) + crlf
        + Formater(QStringLiteral("EndFragment:%10.10d"), endFragment) + crlf
        + Formater(QStringLiteral("StartSelection:%10.10d"), startFragment) + crlf
        + Formater(QStringLiteral("EndSelection:%10.10d"), endFragment) + crlf;
    // The header holds only ASCII, so Latin-1 gives the same bytes as UTF-8.
    return enTete.toLatin1() + avant + debutFrag + frag + finFrag + apres;
}

void CopierHtmlPressePapiers(
    const QString &fragment, const QString &before, const QString &after, bool clear)
{
    TContenuPressePapiers c;
    c.Html = before + fragment + after;
    c.FormatHtml = DonneesCfHtml(fragment, before, after);
    PressePapiers().Ecrire(c, clear);
}

} // namespace orvane
