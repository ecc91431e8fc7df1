#pragma once

#include "shared/FichiersOrdinaires.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QIODevice;

namespace orvane {

// Encoding recognised from the byte-order mark at the last read; Aucune when
// the file had fewer than 2 bytes. It is kept for information only: header
// and body are always decoded as ANSI.
enum class TCodage { Aucune, Ansi, Utf8, Utf16LE, Utf16BE };

// The name=value header in front of document files. The body is read and
// written by the owner, from the same stream, through OnLoad and OnSave.
class TFileHeader
{
public:
    using TFHLSevent = std::function<void(QIODevice &FS, void *data)>;

    static const QString LigneMagique;

    QStringList Strings; // one property per line: name=value, line breaks as byte 07
    std::uint32_t CRC = 0; // reference CRC of the property text
    TFHLSevent OnLoad;
    TFHLSevent OnSave;

    TFileHeader();
    TFileHeader(const TFileHeader &) = delete;
    TFileHeader &operator=(const TFileHeader &) = delete;

    TCodage Codage() const { return FCodage; }
    // At the last read: the file began with the magic line (after a
    // byte-order mark, if any).
    bool EnteteLue() const { return FEnteteLue; }

    void Init();
    QString GetValeur(const QString &nom) const;
    void SetValeur(const QString &nom, const QString &valeur);
    // The property text differs from what was last cleared, read or written.
    bool Modified() const;
    std::uint32_t CRCProprietes() const;
    QString TexteEntete() const;

    // Far above any document: a larger file is no document of ours.
    static constexpr qint64 TailleMaxFichier = qint64(64) << 20;

    // A missing file is no error and changes nothing; a file that cannot be
    // read raises EErreur, as does what is no plain file (a pipe, a device)
    // or one larger than TailleMaxFichier.
    void LoadFromFile(const QString &PF, void *data);
    // Written to a temporary file beside PF, which then replaces PF; on any
    // failure PF is left as it was and EErreur is raised.
    void SaveToFile(const QString &PF, void *data);
    // The header's text followed by corps, in a new file put at PF, which
    // it replaces (a link there included) without following it; the header's
    // reference CRC is left as it is. What was written is returned. The file
    // grants no more than the one at document does (ModeDuDocument).
    TFichierEcrit EcrireCopie(const QString &PF, const QByteArray &corps, const QString &document) const;
    void LoadFromStream(QIODevice &FS, void *data);
    void SaveToStream(QIODevice &FS, void *data);

private:
    TCodage FCodage = TCodage::Aucune;
    bool FEnteteLue = false;

    int IndexNom(const QString &nom) const;
    // Through a temporary file beside PF, which replaces PF once written.
    static void EcrireFichier(const QString &PF, const std::function<void(QIODevice &)> &ecrire);
    static bool FluxEnDebut(QIODevice &FS);
};

} // namespace orvane
