#pragma once

// Permission bits bind root only when it acts as another user. Under root, an
// object of this class hands the folder a test works in to the user nobody
// (65534) and lowers its identity to that user until it goes out of
// scope; for an ordinary user it does nothing. Failures to read or write that
// the test then provokes are the ones an engineer meets.

#include <QDirIterator>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvane::test {

class TSansPrivileges
{
public:
    static constexpr uid_t Personne = 65534;

    explicit TSansPrivileges(const QString &dossier)
    {
        if (::geteuid() != 0)
            return;
        // Real and effective identities both change (access() checks the real
        // one); the saved identity stays root's, so that it can come back.
        FOk = Ceder(dossier) && ::setresgid(Personne, Personne, 0) == 0;
        if (FOk && ::setresuid(Personne, Personne, 0) != 0) {
            (void)::setresgid(0, 0, 0);
            FOk = false;
        }
        FAbaisse = FOk;
    }

    ~TSansPrivileges()
    {
        if (FAbaisse) {
            (void)::setresuid(0, 0, 0);
            (void)::setresgid(0, 0, 0);
        }
    }

    TSansPrivileges(const TSansPrivileges &) = delete;
    TSansPrivileges &operator=(const TSansPrivileges &) = delete;

    // False when root could not lower itself: the test cannot mean anything.
    bool Ok() const { return FOk; }

private:
    bool FOk = true;
    bool FAbaisse = false;

    static bool Ceder(const QString &dossier)
    {
        const auto ceder = [](const QString &chemin) {
            return ::lchown(QFile::encodeName(chemin).constData(), Personne, Personne) == 0;
        };
        bool ok = ceder(dossier);
        QDirIterator it(dossier, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            ok = ceder(it.next()) && ok;
        return ok;
    }
};

// Whether this process, being root, may become another user (a container may
// give root no such power); tried in a child, which changes nothing here.
inline bool RootPeutDevenirUnAutre()
{
    if (::geteuid() != 0)
        return false;
    const pid_t enfant = ::fork();
    if (enfant == 0)
        ::_exit(::setresgid(TSansPrivileges::Personne, TSansPrivileges::Personne, TSansPrivileges::Personne) == 0
                        && ::setresuid(TSansPrivileges::Personne, TSansPrivileges::Personne,
                                       TSansPrivileges::Personne) == 0
                    ? 0
                    : 1);
    int etat = 0;
    return enfant > 0 && ::waitpid(enfant, &etat, 0) == enfant && WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
}

} // namespace orvane::test

// Root that cannot act as another user cannot meet the failures the test is
// about (permission bits do not bind it): the test is skipped and says why. An
// ordinary account meets them itself and goes on.
#define ORVANE_PASSER_SANS_AUTRE_UTILISATEUR(utilisateur)                                               \
    if ((utilisateur).Ok()) {                                                                         \
    } else                                                                                            \
        GTEST_SKIP() << "root cannot act as another user here: permission bits would not bind it"
