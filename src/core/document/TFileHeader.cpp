/*
 * Reads and writes the name=value header placed ahead of document files, then hands the same
 * stream to the owner's OnLoad or OnSave for the body. Properties live in Strings, one per line,
 * with line breaks stored as byte 07 and given back as CR LF on read. CRC holds the property
 * text's CRC from the last Init, read or write, and Modified compares against it. Saves go through
 * QSaveFile, so PF is replaced only after a complete write. Loading skips any byte-order mark and
 * takes a header only when the next line equals LigneMagique; otherwise it rewinds to 0 so the
 * body reader sees the whole file.
 */
#include "document/TFileHeader.h"

#include "shared/Ansi.h"
#include "shared/Crc32.h"
#include "shared/Dialogues.h"
#include "shared/Erreur.h"
#include "shared/FichiersTexte.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <unistd.h>

namespace orvane {

namespace {
const QString CRLF = QStringLiteral("\r\n");
const QChar Sept(0x07);

QString VersUneLigne(QString valeur)
{
    // CR LF goes first, so "a\r\nb" gives one 07 and not two; since GetValeur turns each 07 into
    // CR LF, a lone CR or LF comes back as CR LF.
    valeur.replace(CRLF, QString(Sept));
    valeur.replace(QChar(u'\r'), Sept);
    valeur.replace(QChar(u'\n'), Sept);
    return valeur;
}
} // namespace

const QString TFileHeader::LigneMagique
    = QStringLiteral("TFileHeader V1.00 030504 01234kavoleb43210");

TFileHeader::TFileHeader()
{
    Init();
}

void TFileHeader::Init()
{
    Strings.clear();
    CRC = CRCProprietes();
}

int TFileHeader::IndexNom(const QString &nom) const
{
    for (int i = 0; i < Strings.size(); ++i) {
        const QString &l = Strings.at(i);
        // A line without "=" has no name and matches none.
        const int p = l.indexOf(u'=');
        // Names compare case-insensitively and the first match wins: with "Nom=1" and "NOM=2",
        // "nom" finds the first.
        if (p >= 0 && l.left(p).compare(nom, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TFileHeader::GetValeur(const QString &nom) const
{
    const int i = IndexNom(nom);
    if (i < 0)
        return QString();
    const QString &l = Strings.at(i);
    const int p = l.indexOf(u'=');
    if (p < 0)
        return QString();
    QString v = l.mid(p + 1);
    v.replace(Sept, CRLF);
    return v;
}

void TFileHeader::SetValeur(const QString &nom, const QString &valeur)
{
    const QString v = VersUneLigne(valeur);
    const int i = IndexNom(nom);
    // An absent name is appended even when the value is empty (giving "nom="); an empty value
    // removes an existing line.
    if (i < 0)
        Strings.append(nom + u'=' + v);
    else if (v.isEmpty())
        Strings.removeAt(i);
    else
        Strings[i] = nom + u'=' + v;
}

std::uint32_t TFileHeader::CRCProprietes() const
{
    QString t;
    for (const QString &l : Strings)
        t += l + CRLF;
    return CRCChaine(t);
}

bool TFileHeader::Modified() const
{
    return CRCProprietes() != CRC;
}

QString TFileHeader::TexteEntete() const
{
    QString t = LigneMagique + CRLF;
    for (const QString &l : Strings)
        t += l + CRLF;
    // The empty line ends the header; LoadFromStream stops at the first empty line.
    return t + CRLF;
}

bool TFileHeader::FluxEnDebut(QIODevice &FS)
{
    // Both load and save need position 0; otherwise a message is shown, nothing is read or
    // written, and the callbacks are not called.
    if (FS.pos() == 0)
        return true;
    MessageAppli(QStringLiteral("erreur TFileHeader : le flux n'est pas en début (Position>0)"));
    return false;
}

void TFileHeader::LoadFromFile(const QString &PF, void *data)
{
    if (!QFileInfo::exists(PF))
        return;
    // Without waiting: a pipe put at the name would hold the one thread.
    QString raison;
    // A negative fd means the open was refused, with raison set.
    const int fd = OuvrirLectureOrdinaire(PF, TailleMaxFichier, raison);
    QFile f;
    if (fd < 0 || !f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        // The fd is closed here only when QFile failed to take it over.
        if (fd >= 0) {
            raison = f.errorString();
            ::close(fd);
        }
        throw EErreur(QStringLiteral("Impossible de lire le fichier « %1 » : %2").arg(PF, raison));
    }
    LoadFromStream(f, data);
}

void TFileHeader::EcrireFichier(const QString &PF, const std::function<void(QIODevice &)> &ecrire)
{
    QSaveFile f(PF);
    if (!f.open(QIODevice::WriteOnly))
        throw EErreur(
            QStringLiteral("Impossible d'écrire le fichier « %1 » : %2").arg(PF, f.errorString()));
    ecrire(f); // on a throw, f's destructor discards the temporary file
    // commit puts the temporary file in place of PF; on failure PF is untouched.
    if (!f.commit())
        throw EErreur(
            QStringLiteral("Impossible d'écrire le fichier « %1 » : %2").arg(PF, f.errorString()));
}

void TFileHeader::SaveToFile(const QString &PF, void *data)
{
    EcrireFichier(PF, [&](QIODevice &f) { SaveToStream(f, data); });
}

TFichierEcrit TFileHeader::EcrireCopie(const QString &PF, const QByteArray &corps, const QString &document) const
{
    // The header is converted to ANSI here; corps arrives already as bytes.
    return EcrireFichierTenu(PF, VersAnsi(TexteEntete()) + corps, ModeDuDocument(document));
}

void TFileHeader::LoadFromStream(QIODevice &FS, void *data)
{
    if (!FluxEnDebut(FS))
        return;
    FEnteteLue = false;
    // At least 2 bytes are needed to test for a byte-order mark.
    const QByteArray debut = FS.read(4);
    if (debut.size() >= 2) {
        qint64 apres = 0;
        if (debut.startsWith("\xEF\xBB\xBF")) {
            FCodage = TCodage::Utf8;
            apres = 3;
        } else if (debut.startsWith("\xFF\xFE")) {
            FCodage = TCodage::Utf16LE;
            apres = 2;
        } else if (debut.startsWith("\xFE\xFF")) {
            FCodage = TCodage::Utf16BE;
            apres = 2;
        } else {
            FCodage = TCodage::Ansi;
        }
        // The position moves just past the mark, or back to 0 when there is none.
        FS.seek(apres);
    } else {
        FCodage = TCodage::Aucune;
    }

    QByteArray ligne;
    LireLigneFlux(FS, ligne);
    // The line is decoded as ANSI whatever mark was found.
    if (DepuisAnsi(ligne) == LigneMagique) {
        FEnteteLue = true;
        Strings.clear();
        for (;;) {
            LireLigneFlux(FS, ligne);
            if (ligne.isEmpty())
                break;
            Strings.append(DepuisAnsi(ligne));
        }
        // The baseline follows the read, so a freshly loaded header is unmodified.
        CRC = CRCProprietes();
    } else {
        // Back to the very start, before any mark, so the body is read from the file's first byte.
        FS.seek(0);
    }
    if (OnLoad)
        OnLoad(FS, data);
}

void TFileHeader::SaveToStream(QIODevice &FS, void *data)
{
    if (!FluxEnDebut(FS))
        return;
    const QString t = TexteEntete();
    // CRC moves before the write; TFichPb::Ecrire restores it when the save fails.
    CRC = CRCProprietes();
    EcrireChaineFlux(FS, VersAnsi(t));
    if (OnSave)
        OnSave(FS, data);
}

} // namespace orvane
