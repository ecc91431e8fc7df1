#pragma once

// A plain file that another process holds under a lease, as a file server
// holds what its clients use: an open that conflicts with the lease (any open
// for a write lease, an open for writing for a read lease) fails at once when
// it may not wait, and makes the kernel ask the holder to let go; the holder
// here does so a moment later, as a server answers.

#include <QFile>
#include <QString>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvane::test {

class TBailEtranger
{
public:
    // type: F_RDLCK or F_WRLCK. The process must own the file (or be root),
    // and the file must have no other open handle for a write lease.
    TBailEtranger(const QString &nom, int type)
    {
        const QByteArray chemin = QFile::encodeName(nom);
        int tube[2];
        if (::pipe(tube) != 0)
            return;
        FPid = ::fork();
        if (FPid == 0) {
            // The child of a program that may run threads: system calls only.
            ::close(tube[0]);
            sigset_t rupture;
            sigemptyset(&rupture);
            sigaddset(&rupture, SIGIO);  // the kernel's request to let go
            sigprocmask(SIG_BLOCK, &rupture, nullptr);
            ::alarm(60);  // never outlives a failed test
            const int fd = ::open(chemin.constData(), O_RDONLY | O_CLOEXEC);
            // 0 once held, else why not (errno).
            char etat = fd >= 0 && ::fcntl(fd, F_SETLEASE, type) == 0 ? 0 : char(errno);
            (void)::write(tube[1], &etat, 1);
            if (etat != 0)
                ::_exit(1);
            siginfo_t info;
            const timespec attente{55, 0};
            if (::sigtimedwait(&rupture, &info, &attente) == SIGIO) {
                const timespec moment{0, 300 * 1000 * 1000};
                ::nanosleep(&moment, nullptr);
                etat = ::fcntl(fd, F_SETLEASE, F_UNLCK) == 0 ? 'R' : 'E';
                (void)::write(tube[1], &etat, 1);
            }
            ::_exit(0);
        }
        ::close(tube[1]);
        FTube = tube[0];
        char etat = 0;
        if (FPid > 0 && ::read(FTube, &etat, 1) == 1)
            FEtat = static_cast<unsigned char>(etat);
    }

    ~TBailEtranger()
    {
        if (FPid > 0) {
            ::kill(FPid, SIGKILL);
            ::waitpid(FPid, nullptr, 0);
        }
        if (FTube >= 0)
            ::close(FTube);
    }

    TBailEtranger(const TBailEtranger &) = delete;
    TBailEtranger &operator=(const TBailEtranger &) = delete;

    // Whether the lease was taken; else why not.
    bool Tenu() const { return FEtat == 0; }
    QString Raison() const
    {
        return Tenu() ? QString() : QStringLiteral("no lease: %1").arg(qt_error_string(qMax(FEtat, 0)));
    }

    // Whether the holder was asked to let go and did: it waits for that.
    bool Rompu()
    {
        char etat = 0;
        return Tenu() && ::read(FTube, &etat, 1) == 1 && etat == 'R';
    }

private:
    pid_t FPid = -1;
    int FTube = -1;
    int FEtat = -1;  // what the child said
};

} // namespace orvane::test
