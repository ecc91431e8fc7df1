/*
 * Maps system error codes to French or system text, reads the logon user's and host's names, and
 * formats version and shell-parameter texts. Every failure path goes through Echec, which shows
 * the system text of the code and returns an empty string, so callers can return its result
 * directly. TexteErreurFichier and TexteErreurShell both fall back on TexteErreurSysteme for codes
 * they do not name, and the two TexteRevision overloads share one parser.
 */
#include "shared/Systeme.h"

#include "shared/Dialogues.h"
#include "shared/Nombres.h"

#include <QHash>
#include <QStringList>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace orvane {

namespace {

// strerror_r comes in two flavours; both end up here.
[[maybe_unused]] const char *TexteStrerror(int r, const char *tampon)
{
    // The XSI flavour returns 0 and fills the buffer on success; on failure the text is empty, so
    // the caller's result is just " (code)".
    return r == 0 ? tampon : "";
}
[[maybe_unused]] const char *TexteStrerror(const char *r, const char *)
{
    // The GNU flavour returns the message pointer itself, which need not point into the buffer, so
    // it is used as is.
    return r;
}

// Shows the failure through MessageAppli and yields an empty string, which NomUtilisateur and
// NomPoste hand back as their result.
QString Echec(int code)
{
    MessageAppli(TexteErreurSysteme(code));
    return QString();
}

} // namespace

QString TexteErreurSysteme(int code)
{
    char tampon[512] = {};
    // Overload resolution on strerror_r's return type picks the matching TexteStrerror, so this
    // one line builds against either flavour.
    const char *t = TexteStrerror(strerror_r(code, tampon, sizeof tampon), tampon);
    // The code always follows the trimmed text, so even an empty message gives something like "
    // (2)".
    return Rogner(QString::fromLocal8Bit(t)) + QStringLiteral(" (") + QString::number(code)
           + QStringLiteral(")");
}

QString TexteErreurFichier(int code)
{
    // Several codes share a text: EACCES and EPERM both give "accès refusé", ENOSPC and EDQUOT
    // both "disque plein".
    switch (code) {
    case EACCES:
    case EPERM:
        return QStringLiteral("accès refusé");
    case EROFS:
        return QStringLiteral("support en lecture seule");
    case ENOENT:
        return QStringLiteral("chemin introuvable");
    case ENOTDIR:
        return QStringLiteral("un élément du chemin n'est pas un dossier");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("disque plein");
    case ENAMETOOLONG:
        return QStringLiteral("nom trop long");
    default:
        return TexteErreurSysteme(code);
    }
}

QString NomUtilisateur()
{
    // sysconf returns -1 when the system sets no limit; a 16384-byte buffer is used then.
    long taille = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> tampon(size_t(taille > 0 ? taille : 16384));
    passwd pw{};
    passwd *resultat = nullptr;
    // getpwuid_r returns its error number instead of setting errno; a zero return with a null
    // result means the uid has no entry, which is reported as ENOENT.
    const int r = getpwuid_r(getuid(), &pw, tampon.data(), tampon.size(), &resultat);
    if (r != 0 || !resultat)
        return Echec(r != 0 ? r : ENOENT);
    return QString::fromLocal8Bit(resultat->pw_name).toUpper();
}

QString NomPoste()
{
    char nom[256] = {};
    // Passing one byte less than the zeroed buffer keeps a terminating zero even if the name is
    // cut short.
    if (gethostname(nom, sizeof nom - 1) != 0)
        return Echec(errno);
    return QString::fromLocal8Bit(nom).toUpper();
}

QString TexteErreurShell(int code)
{
    // Built once, on the first call; codes missing from it fall through to the strerror_r text of
    // the same number.
    static const QHash<int, QString> textes = {
        {2, QStringLiteral("pas trouvé le fichier spécifié")},
        {3, QStringLiteral("chemin pas trouvé")},
        {5, QStringLiteral("accès refusé")},
        {8, QStringLiteral("pas assez de mémoire pour effectuer l'opération")},
        {26, QStringLiteral("violation de partage")},
        {27, QStringLiteral("association incomplète ou invalide")},
        {28, QStringLiteral("requête DDE : délai de réponse dépassé")},
        {29, QStringLiteral("erreur DDE")},
        {30, QStringLiteral("DDE occupé")},
        {31, QStringLiteral("aucune application associée à cette extension")},
        {32, QStringLiteral("une bibliothèque nécessaire est introuvable")},
        {113, QStringLiteral("Les fichiers source et de destination sont le même fichier.")},
        {114, QStringLiteral("Plusieurs chemins d’accès aux fichiers ont été spécifiés dans la mémoire tampon source, mais un seul chemin d’accès au fichier de destination.")},
        {115, QStringLiteral("L'opération renommer a été spécifiée, mais le chemin d’accès de destination est un répertoire différent. Utilisez plutôt l'opération de déplacement.")},
        {116, QStringLiteral("La source est un répertoire racine, qui ne peut pas être déplacé ou renommé.")},
        {117, QStringLiteral("L'opération a été annulée par l'utilisateur ou annulée silencieusement si les indicateurs appropriés ont été fournis à SHFileOperation.")},
        {118, QStringLiteral("La destination est une sous-arborescence de la source.")},
        {120, QStringLiteral("Les paramètres de sécurité ont refusé l'accès à la source.")},
        {121, QStringLiteral("Le chemin d'accès source ou de destination a dépassé ou dépasserait MAX_PATH.")},
        {122, QStringLiteral("L'opération impliquait plusieurs chemins de destination, qui peuvent échouer dans le cas d’une opération de déplacement.")},
        {124, QStringLiteral("Le chemin d’accès dans la source ou la destination ou les deux n'était pas valide.")},
        {125, QStringLiteral("La source et la destination ont le même dossier parent.")},
        {126, QStringLiteral("Le chemin d’accès de destination est un fichier existant.")},
        {128, QStringLiteral("Le chemin de destination est un dossier existant.")},
        {129, QStringLiteral("Le nom du fichier dépasse MAX_PATH.")},
        {130, QStringLiteral("La destination est un CD-ROM en lecture seule, éventuellement non formaté.")},
        {131, QStringLiteral("La destination est un DVD en lecture seule, éventuellement non formaté.")},
        {132, QStringLiteral("La destination est un CD-ROM accessible en écriture, éventuellement non formaté.")},
        {133, QStringLiteral("Le fichier impliqué dans l'opération est trop volumineux pour le support ou le système de fichiers de destination.")},
        {134, QStringLiteral("La source est un CD-ROM en lecture seule, éventuellement non formaté.")},
        {135, QStringLiteral("La source est un DVD en lecture seule, éventuellement non formaté.")},
        {136, QStringLiteral("La source est un CD-ROM inscriptible, éventuellement non formaté.")},
        {183, QStringLiteral("MAX_PATH a été dépassée pendant l'opération.")},
        {65536, QStringLiteral("Une erreur non spécifiée s'est produite sur la destination.")},
        {65652, QStringLiteral("Destination est un répertoire racine et ne peut pas être renommé.")},
    };
    // Zero gives an empty text before any lookup, so success never shows the system's text for 0.
    if (code == 0)
        return QString();
    const auto it = textes.constFind(code);
    return it != textes.constEnd() ? *it : TexteErreurSysteme(code);
}

bool EstWindows64()
{
    // True only when Qt reports exactly "x86_64" for the running CPU; any other text gives false.
    return QSysInfo::currentCpuArchitecture() == QLatin1String("x86_64");
}

QString TexteRevision(const QString &version)
{
    // An empty or blank version splits into one empty part, which the loop rejects.
    QStringList parties = Rogner(version).split(u'.');
    QStringList nombres;
    for (const QString &p : parties) {
        int n = 0;
        if (p.isEmpty() || !TexteVersEntier(p, n) || n < 0 || n > 65535 || nombres.size() == 4)
            return QStringLiteral("informations de révision non accessibles");
        nombres.append(QString::number(n));
    }
    while (nombres.size() < 4)
        nombres.append(QStringLiteral("0"));
    return QStringLiteral("Révision ") + nombres.join(u'.');
}

QString TexteRevision()
{
#ifdef ORVANE_VERSION
    // ORVANE_VERSION must expand to a string literal; without it, the empty text yields the "non
    // accessibles" message.
    return TexteRevision(QStringLiteral(ORVANE_VERSION));
#else
    return TexteRevision(QString());
#endif
}

QString ParametresShell(const QString &params)
{
    const QString p = Rogner(params);
    // An empty value stays empty rather than becoming a pair of quotes. For example, "  a b "
    // becomes "\"a b\"".
    if (p.isEmpty() || p.startsWith(u'"'))
        return p;
    return u'"' + p + u'"';
}

} // namespace orvane
