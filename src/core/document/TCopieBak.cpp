#include "document/TCopieBak.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace orvane {

namespace {

std::filesystem::path CheminFs(const QString &p)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(p.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(p).toStdString());
#endif
}

// A free name in the folder of chemin.
QString NomProvisoire(const QString &chemin)
{
    QTemporaryFile t(QFileInfo(chemin).absolutePath() + QStringLiteral("/.bak-XXXXXX"));
    if (!t.open())
        return QString();
    return t.fileName(); // removed when t goes
}

} // namespace

TCopieBak::~TCopieBak()
{
    Abandonner();
}

bool TCopieBak::Preparer(const QString &chemin, const QString &bak)
{
    Abandonner();
    const QString provisoire = NomProvisoire(chemin);
    if (provisoire.isEmpty())
        return false;
    // A link to the link would follow the document to its new content.
    std::error_code ec = std::make_error_code(std::errc::not_supported);
    if (!QFileInfo(chemin).isSymLink())
        std::filesystem::create_hard_link(CheminFs(chemin), CheminFs(provisoire), ec);
    if (ec && !QFile::copy(chemin, provisoire)) {
        QFile::remove(provisoire);
        return false;
    }
    FProvisoire = provisoire;
    FBak = bak;
    return true;
}

bool TCopieBak::Valider()
{
    if (FProvisoire.isEmpty())
        return false;
    std::error_code ec;
    std::filesystem::rename(CheminFs(FProvisoire), CheminFs(FBak), ec);
    if (ec) {
        // The former backup may be in the way where renaming does not replace.
        QFile::remove(FBak);
        ec.clear();
        std::filesystem::rename(CheminFs(FProvisoire), CheminFs(FBak), ec);
    }
    if (ec) {
        Abandonner();
        return false;
    }
    FProvisoire.clear();
    return true;
}

void TCopieBak::Abandonner()
{
    if (!FProvisoire.isEmpty())
        QFile::remove(FProvisoire);
    FProvisoire.clear();
}

} // namespace orvane
