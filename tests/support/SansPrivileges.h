#pragma once

// Permission bits bind root only when it acts as another user. Under root, an
// object of this class hands the folder a test works in to the user nobody
// (65534) and lowers its identity to that user until it goes out of
// scope; for an ordinary user it does nothing. Failures to read or write that
// the test then provokes are the ones an engineer meets.

#include <QDirIterator>
#include <QFile>
#include <QString>

#include <sys/types.h>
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

} // namespace orvane::test
