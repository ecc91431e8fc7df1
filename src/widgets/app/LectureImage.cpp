/*
 * Decodes a picture file for display and refuses it before decoding when its header announces more
 * pixels than LimiteImageMo megabytes can hold at 4 bytes each. Other pictures are converted to
 * one of the two 32-bit formats the painter scales directly. On any failure raison receives a
 * French message, built from the reader's error code through RaisonLecteur, and image keeps its
 * previous content because it is assigned only on success.
 */
#include "app/LectureImage.h"

#include "shared/Format.h"

#include <QImageReader>

namespace orvane {

namespace {

// Maps the reader's error code to a French reason; UnknownError and any code not listed fall
// through to "erreur inconnue".
QString RaisonLecteur(QImageReader::ImageReaderError e)
{
    switch (e) {
    case QImageReader::FileNotFoundError:
        return QStringLiteral("fichier introuvable");
    case QImageReader::DeviceError:
        return QStringLiteral("le fichier ne peut pas être lu");
    case QImageReader::UnsupportedFormatError:
        return QStringLiteral("format d'image non reconnu");
    case QImageReader::InvalidDataError:
        return QStringLiteral("données d'image invalides ou incomplètes");
    case QImageReader::UnknownError:
        break;
    }
    return QStringLiteral("erreur inconnue");
}

} // namespace

bool LireImage(const QString &chemin, QImage &image, QString &raison)
{
    // The limit is static and so applies to every QImageReader in the program; it also caps
    // decoding when the header gives no size.
    QImageReader::setAllocationLimit(LimiteImageMo);
    QImageReader lecteur(chemin);
    lecteur.setAutoTransform(false);
    // size() reads only the header; when it is unknown the result is invalid and the check below
    // is skipped.
    const QSize taille = lecteur.size();
    // Bytes at 4 per pixel against the limit in bytes: 20,000 x 15,000 needs 1,200,000,000, which
    // exceeds 1024 << 20 = 1,073,741,824, so the picture is refused.
    if (taille.isValid() && qint64(taille.width()) * taille.height() * 4 > qint64(LimiteImageMo) << 20) {
        raison = Formater(QStringLiteral("image trop grande (%d x %d pixels)"), taille.width(),
                          taille.height());
        return false;
    }
    QImage lue;
    if (!lecteur.read(&lue)) {
        raison = RaisonLecteur(lecteur.error());
        return false;
    }
    // Scans come as 1-bit, grey or indexed pictures; the painter scales
    // 32-bit ones directly, without converting the whole picture each time.
    if (lue.format() != QImage::Format_RGB32 && lue.format() != QImage::Format_ARGB32_Premultiplied)
        lue.convertTo(lue.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // Reached after the conversion; a null picture at this point is reported as a lack of memory.
    if (lue.isNull()) {
        raison = QStringLiteral("mémoire insuffisante pour l'image");
        return false;
    }
    image = std::move(lue);
    return true;
}

} // namespace orvane
