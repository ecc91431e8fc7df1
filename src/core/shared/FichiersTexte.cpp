#include "shared/FichiersTexte.h"

#include "shared/Ansi.h"
#include "shared/Erreur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

namespace orvane {

namespace {

// Retries of a file that cannot be read stop within this budget: the one
// thread must not freeze for long.
constexpr int AttenteMaxMs = 2000;
constexpr int PasAttenteMs = 100;

[[noreturn]] void ErreurLecture(const QString &nom, const QString &raison)
{
    throw EErreur(QStringLiteral("Impossible de lire le fichier « %1 » : %2")
                      .arg(QDir::toNativeSeparators(nom), raison));
}

// Length of the well-formed UTF-8 sequence at p (lead bytes C2-F4, encoded
// surrogates accepted), 0 when malformed or cut short; cp receives its value.
int SequenceUtf8(const unsigned char *p, qsizetype reste, char32_t &cp)
{
    const unsigned char b = p[0];
    if (b < 0x80) {
        cp = b;
        return 1;
    }
    int n = 0;
    unsigned char min2 = 0x80, max2 = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        cp = b & 0x0F;
        if (b == 0xE0)
            min2 = 0xA0;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        cp = b & 0x07;
        if (b == 0xF0)
            min2 = 0x90;
        if (b == 0xF4)
            max2 = 0x8F;
    } else {
        return 0;
    }
    if (reste < n)
        return 0;
    for (int i = 1; i < n; ++i) {
        const unsigned char c = p[i];
        if (c < (i == 1 ? min2 : 0x80) || c > (i == 1 ? max2 : 0xBF))
            return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    return n;
}

bool Utf8BienForme(const QByteArray &o, qsizetype debut)
{
    const auto *p = reinterpret_cast<const unsigned char *>(o.constData());
    char32_t cp = 0;
    for (qsizetype i = debut; i < o.size();) {
        const int n = SequenceUtf8(p + i, o.size() - i, cp);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

QString DepuisUtf8(const QByteArray &o, qsizetype debut)
{
    // Our own decoder, so that encoded surrogates (accepted above) come out
    // as the code units they stand for; what is malformed becomes U+FFFD.
    QString r;
    r.reserve(o.size() - debut);
    const auto *p = reinterpret_cast<const unsigned char *>(o.constData());
    for (qsizetype i = debut; i < o.size();) {
        char32_t cp = 0;
        const int n = SequenceUtf8(p + i, o.size() - i, cp);
        if (n == 0) {
            r += QChar(QChar::ReplacementCharacter);
            ++i;
            continue;
        }
        i += n;
        if (cp >= 0x10000) {
            r += QChar(QChar::highSurrogate(cp));
            r += QChar(QChar::lowSurrogate(cp));
        } else {
            r += QChar(char16_t(cp));
        }
    }
    return r;
}

QString DepuisUtf16(const QByteArray &o, qsizetype debut, bool grosBoutiste)
{
    QString r;
    r.reserve((o.size() - debut) / 2);
    for (qsizetype i = debut; i + 1 < o.size(); i += 2) {
        const auto b0 = static_cast<unsigned char>(o[i]);
        const auto b1 = static_cast<unsigned char>(o[i + 1]);
        r += QChar(grosBoutiste ? char16_t(b0 << 8 | b1) : char16_t(b1 << 8 | b0));
    }
    return r;
}

} // namespace

bool DecoderTexte(const QByteArray &octets, QString &texte)
{
    if (octets.startsWith("\xFF\xFE")) {
        texte = DepuisUtf16(octets, 2, false);
        return true;
    }
    if (octets.startsWith("\xEF\xBB\xBF")) {
        texte = DepuisUtf8(octets, 3);
        return true;
    }
    if (octets.startsWith("\xFE\xFF")) {
        texte = DepuisUtf16(octets, 2, true);
        return true;
    }
    qsizetype premier = 0;
    while (premier < octets.size() && static_cast<unsigned char>(octets[premier]) < 0x80)
        ++premier;
    if (premier == octets.size()) {
        texte = DepuisAnsi(octets);
        return false;
    }
    if (Utf8BienForme(octets, premier))
        texte = DepuisUtf8(octets, 0);
    else
        texte = DepuisAnsi(octets);
    return true;
}

QByteArray EncoderTexte(const QString &texte, QChar mode)
{
    if (mode == u'A')
        return VersAnsi(texte);
    if (mode == u'U')
        return QByteArray("\xEF\xBB\xBF") + texte.toUtf8();
    return QByteArray();
}

bool ChargerFichierTexte(const QString &nom, QString &texte, int nbEssais, quint16 modeOuverture)
{
    // Every caller reads with others allowed to read and write meanwhile,
    // which is what a plain read-only open gives here.
    Q_UNUSED(modeOuverture);
    texte.clear();
    const QFileInfo info(nom);
    if (!info.exists() || info.isDir() || nbEssais <= 0)
        return false;
    int attendu = 0;
    for (int essai = 1;; ++essai) {
        QFile f(nom);
        QString raison;
        if (f.open(QIODevice::ReadOnly)) {
            if (f.size() == 0)
                return false;
            const QByteArray octets = f.readAll();
            if (f.error() == QFileDevice::NoError)
                return DecoderTexte(octets, texte);
            raison = f.errorString();
        } else {
            raison = f.errorString();
            const QFileInfo apres(nom);
            if (!apres.exists() || apres.isDir())
                return false; // gone meanwhile: as missing
            if (!apres.isReadable())
                ErreurLecture(nom, raison); // permission: waiting will not help
        }
        const int pause = std::min(PasAttenteMs * essai, AttenteMaxMs - attendu);
        if (essai >= nbEssais || pause <= 0)
            ErreurLecture(nom, raison);
        QThread::msleep(static_cast<unsigned long>(pause));
        attendu += pause;
    }
}

bool ChargerTexte(const QString &nom, QString &texte, quint16 modeOuverture)
{
    return ChargerFichierTexte(nom, texte, 100, modeOuverture);
}

bool ChargerTexteMode(const QString &nom, quint16 modeOuverture, QString &texte)
{
    return ChargerTexte(nom, texte, modeOuverture);
}

void EcrireOctetsFichier(const QByteArray &octets, const QString &nom)
{
    // A temporary file beside the target, renamed over it once complete: a
    // failed write leaves the previous file as it was.
    QSaveFile f(nom);
    bool ok = f.open(QIODevice::WriteOnly);
    if (ok)
        ok = f.write(octets) == octets.size();
    if (ok)
        ok = f.commit();
    if (!ok) {
        const QString raison = f.errorString();
        f.cancelWriting();
        throw EErreur(QStringLiteral("Impossible d'enregistrer le fichier « %1 » : %2")
                          .arg(QDir::toNativeSeparators(nom), raison));
    }
}

void RangerFichierTexte(const QString &texte, const QString &nom)
{
    EcrireOctetsFichier(EncoderTexte(texte, u'A'), nom);
}

void LireLigneFlux(QIODevice &flux, QByteArray &ligne)
{
    ligne.clear();
    for (;;) {
        // peek, then consume only what the line takes: works on sequential
        // devices as well, where a seek back is impossible.
        const QByteArray bloc = flux.peek(255);
        if (bloc.isEmpty())
            return;
        const qsizetype cr = bloc.indexOf('\r');
        if (cr < 0) {
            ligne += bloc;
            flux.skip(bloc.size());
            continue;
        }
        ligne += bloc.left(cr);
        // The byte after the CR goes too, whatever it is.
        flux.skip(cr + 2);
        return;
    }
}

void LireFluxEnChaine(QIODevice &flux, QByteArray &s)
{
    s = flux.readAll();
}

void EcrireChaineFlux(QIODevice &flux, const QByteArray &s)
{
    flux.write(s);
}

} // namespace orvane
