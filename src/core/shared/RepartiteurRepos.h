#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

namespace orvane {

// The application's idle moment: handlers registered with an order run, lowest
// order first, in one pass started by Demander() from the event loop (a 0-ms
// single-shot timer, so many requests make one pass). Each handler decides for
// itself whether it has work. Tests call Executer() to run a pass by hand.
class TRepartiteurRepos : public QObject
{
public:
    // Orders of the program's idle work: the display pass, then the commands'
    // state (which depends on what is shown), then the autosave.
    static constexpr int OrdreAffichage = 10;
    static constexpr int OrdreEtatCommandes = 15;
    static constexpr int OrdreSauvegardeAuto = 20;

    static TRepartiteurRepos &Instance();

    // Returns an id for Retirer; handlers of equal order run in the order added.
    int Ajouter(int ordre, std::function<void()> gestionnaire);
    void Retirer(int id);

    // Asks for an idle pass (coalesced). Asked while a pass runs, it is only
    // noted: the timer starts when that pass is over.
    void Demander();
    bool PassePrevue() const { return FMinuterie.isActive() || FReportee; }
    // Runs one pass now (cancels the planned one). A fault in a handler is
    // shown and the next handler runs. Called while a pass runs, it runs
    // nothing and a whole pass follows that one.
    void Executer();
    // Runs now, when a pass is planned, the handlers up to the commands'
    // state; the autosave keeps its idle moment. Called before each input
    // event: a key typed after a command must land on the editors and the
    // commands as that command left them, not be overwritten by a display
    // pass that ran late, nor meet a command not yet enabled. The planned
    // pass waits until it is over, even if a handler turns the event loop.
    void ExecuterAvantSaisie();

private:
    TRepartiteurRepos();
    void ExecuterJusqua(int ordreMax);
    class TPasseEnCours;

    struct TGestionnaire
    {
        int Id;
        int Ordre;
        std::function<void()> Fonction;
    };
    std::vector<TGestionnaire> FGestionnaires;
    QTimer FMinuterie;
    int FDernierId = 0;
    // A pass (the timer's, by hand or before input) is running: idle work
    // never runs halfway through other idle work, which a handler that shows
    // a message or waits would otherwise let the timer or input start.
    bool FEnCours = false;
    // A pass asked for while one runs (the planned pass held back by the
    // flush before input among them): the timer starts when it is over.
    bool FReportee = false;
};

} // namespace orvane
