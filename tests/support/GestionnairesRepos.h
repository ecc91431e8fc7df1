// Idle handlers a test adds to the process-wide dispatcher, each writing its
// name into one log: removed at the end, with no pass left planned, so that
// the next test meets the dispatcher as it was.
#pragma once

#include "shared/RepartiteurRepos.h"

#include <QEventLoop>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

class GestionnairesRepos
{
public:
    GestionnairesRepos() = default;
    GestionnairesRepos(const GestionnairesRepos &) = delete;
    GestionnairesRepos &operator=(const GestionnairesRepos &) = delete;
    ~GestionnairesRepos()
    {
        auto &r = orvane::TRepartiteurRepos::Instance();
        for (int id : FIds)
            r.Retirer(id);
        if (r.PassePrevue())
            r.Executer();
    }

    void Ajouter(int ordre, std::function<void()> gestionnaire)
    {
        FIds.push_back(orvane::TRepartiteurRepos::Instance().Ajouter(ordre, std::move(gestionnaire)));
    }
    // A handler that only writes its name.
    void Ajouter(int ordre, const QString &nom)
    {
        Ajouter(ordre, [this, nom] { Journal << nom; });
    }

    QStringList Journal;
    // The log as one line, for readable failures.
    std::string Lu() const { return Journal.join(QStringLiteral(" | ")).toStdString(); }

private:
    std::vector<int> FIds;
};

// The event loop turned until what is due now has run, as in an idle moment,
// a wait or a message box. The loop ends on a timer of its own, started after
// those already due, so that they fire first under either event dispatcher: a
// posted quit (a 0-ms single shot) ends the loop before the non-GLib
// dispatcher looks at its timers.
inline void TournerBoucle()
{
    QEventLoop boucle;
    QTimer fin;
    fin.setSingleShot(true);
    QObject::connect(&fin, &QTimer::timeout, &boucle, &QEventLoop::quit);
    fin.start(0);
    boucle.exec();
}
