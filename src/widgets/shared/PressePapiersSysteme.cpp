/*
 * Wraps Qt's system clipboard for the program. A TEcrivainPressePapiers gathers every form of one
 * copy in a QMimeData it owns, can merge in the formats the clipboard already holds, and hands the
 * whole set over in Publier. Reads take the text once into a QString. SelectionBureau can be
 * redirected for tests through a function kept in a function-local static.
 */
#include "shared/PressePapiersSysteme.h"

#include "shared/StringUtils.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <utility>

namespace orvane {

QString FormatHtmlPressePapiers()
{
    return QStringLiteral("application/x-qt-windows-mime;value=\"HTML Format\"");
}

TEcrivainPressePapiers::TEcrivainPressePapiers()
    : FDonnees(new QMimeData)
{
}

TEcrivainPressePapiers::~TEcrivainPressePapiers()
{
    delete FDonnees;
}

void TEcrivainPressePapiers::Texte(const QString &texte)
{
    FDonnees->setText(texte);
}

void TEcrivainPressePapiers::Html(const QString &html)
{
    FDonnees->setHtml(html);
}

void TEcrivainPressePapiers::Octets(const QString &format, const QByteArray &octets)
{
    // The stored value is one byte longer than the input: "abc" is stored as four bytes, the last
    // one zero. Donnees stores the bytes unchanged.
    FDonnees->setData(format, octets + QByteArray(1, '\0'));
}

void TEcrivainPressePapiers::Donnees(const QString &format, const QByteArray &octets)
{
    FDonnees->setData(format, octets);
}

void TEcrivainPressePapiers::Image(const QImage &image)
{
    FDonnees->setImageData(image);
}

void TEcrivainPressePapiers::GarderContenuActuel()
{
    const QMimeData *actuel = QGuiApplication::clipboard()->mimeData();
    if (!actuel)
        return;
    // Only formats the new data lacks are copied, so any form this writer already holds takes
    // precedence over the clipboard's older version.
    for (const QString &f : actuel->formats()) {
        if (!FDonnees->hasFormat(f))
            FDonnees->setData(f, actuel->data(f));
    }
}

void TEcrivainPressePapiers::Publier()
{
    // the clipboard takes ownership
    QGuiApplication::clipboard()->setMimeData(FDonnees);
    // A fresh QMimeData replaces the one handed over, so the destructor never deletes the
    // clipboard's object, and the writer stays usable.
    FDonnees = new QMimeData;
}

QString TexteAColler()
{
    return QGuiApplication::clipboard()->text();
}

namespace {

std::function<std::optional<QString>()> &SourceSelectionEssai()
{
    static std::function<std::optional<QString>()> source;
    return source;
}

} // namespace

void RemplacerSelectionBureau(std::function<std::optional<QString>()> source)
{
    SourceSelectionEssai() = std::move(source);
}

std::optional<QString> SelectionBureau()
{
    // A test source, when one is set, answers on its own, even on a platform that has a selection.
    if (const auto &essai = SourceSelectionEssai())
        return essai();
    const QClipboard *pp = QGuiApplication::clipboard();
    // Without a platform selection the result is nullopt, which callers can tell apart from an
    // empty selection.
    if (!pp->supportsSelection())
        return std::nullopt;
    return pp->text(QClipboard::Selection);
}

QString TexteDonnees(const QMimeData *donnees)
{
    return donnees ? donnees->text() : QString();
}

QString TextePressePapiers()
{
    return LignesCRLF(TexteAColler());
}

void CopierDansPressePapiers(const QString &format, const QByteArray &s, bool vider)
{
    TEcrivainPressePapiers e;
    e.Octets(format, s);
    if (!vider)
        e.GarderContenuActuel();
    e.Publier();
}

} // namespace orvane
