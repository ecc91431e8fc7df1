#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>

class QMimeData;

namespace orvane {

// The clipboard type of the exact CF_HTML bytes ("HTML Format" of the other
// desktop platform, kept under its own name here).
QString FormatHtmlPressePapiers();

// One copy to the clipboard: every form of the copied thing goes into one
// QMimeData, published at once by Publier().
class TEcrivainPressePapiers
{
public:
    TEcrivainPressePapiers();
    ~TEcrivainPressePapiers();
    TEcrivainPressePapiers(const TEcrivainPressePapiers &) = delete;
    TEcrivainPressePapiers &operator=(const TEcrivainPressePapiers &) = delete;

    void Texte(const QString &texte);  // text/plain
    void Html(const QString &html);    // text/html
    // The bytes followed by one zero byte, under the given type.
    void Octets(const QString &format, const QByteArray &octets);
    // The bytes as they are.
    void Donnees(const QString &format, const QByteArray &octets);
    void Image(const QImage &image);
    // Also keeps what the clipboard holds under other types.
    void GarderContenuActuel();
    void Publier();

private:
    QMimeData *FDonnees;
};

// The clipboard's text to paste, taken once into a string of the program's
// own ("" when there is none): what Qt hands over for the clipboard may be
// gone or changing while it is read, and this Qt's text editors fault on data
// that offers no type at all (a clipboard whose owner has just gone), so no
// paste hands Qt's data to Qt's own insertion.
QString TexteAColler();
// The desktop's selection that the middle button pastes, taken once likewise;
// none where the platform has no such selection.
std::optional<QString> SelectionBureau();
// For tests: what SelectionBureau gives instead of the desktop's selection
// (the offscreen platform has none); an empty function gives it back.
void RemplacerSelectionBureau(std::function<std::optional<QString>()> source);
// The text of data handed over for a paste or a drop, taken once likewise.
QString TexteDonnees(const QMimeData *donnees);

// The clipboard's plain text with its line ends made CR LF ("" when it holds
// none), for the lists pasted into the program.
QString TextePressePapiers();

// Puts s and a zero byte under format; the clipboard is emptied first when
// vider, else its other contents stay.
void CopierDansPressePapiers(const QString &format, const QByteArray &s, bool vider);

} // namespace orvane
