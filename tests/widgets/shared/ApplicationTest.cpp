/*
 * Checks application-wide event handling: an exception leaving a handler becomes a message and the
 * send returns, the standard buttons read in French, and the idle dispatcher runs its planned
 * display and command-state handlers before an input event is delivered, while the autosave waits
 * for the next loop turn. Handlers are registered through GestionnairesRepos, whose log Lu() the
 * tests compare against handler names joined by " | ". Destinataire writes "saisie" into that same
 * log when the event reaches it, so one string shows both the order of the pass and whether, and
 * when, the input arrived.
 */
#include "shared/DialoguesScript.h"
#include "shared/Erreur.h"
#include "shared/RepartiteurRepos.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventPoint>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QPushButton>
#include <QObject>
#include <QTabletEvent>
#include <QTimer>
#include <QTouchEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <utility>

#include "GestionnairesRepos.h"

using namespace orvane;

namespace {
// Throws from event() on every event it gets, to see what the application does with an exception
// leaving a handler in the middle of sendEvent.
class Lanceur : public QObject
{
protected:
    bool event(QEvent *) override { throw EErreur(QStringLiteral("lecture hors tableau")); }
};
} // namespace

// sendEvent returns normally and the exception's text is the only message the scripted dialogs
// record: the exception is caught between the sender and the handler.
TEST(Application, ExceptionInHandlerIsShownAndEventLoopGoesOn)
{
    TDialoguesScriptPortee d;
    Lanceur l;
    QEvent e(QEvent::User);
    QCoreApplication::sendEvent(&l, &e);
    EXPECT_EQ(d.Messages, QStringList{QStringLiteral("lecture hors tableau")});
}

TEST(Application, QtStandardButtonsSpeakFrench)
{
    QMessageBox boite;
    boite.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // The mnemonic ampersand is removed before comparing, because only the words are checked, not
    // where the shortcut letter sits.
    EXPECT_EQ(boite.button(QMessageBox::Yes)->text().remove(u'&'), QStringLiteral("Oui"));
    EXPECT_EQ(boite.button(QMessageBox::No)->text().remove(u'&'), QStringLiteral("Non"));
    EXPECT_EQ(boite.button(QMessageBox::Cancel)->text().remove(u'&'), QStringLiteral("Annuler"));
}

namespace {

// Writes into the log when the event of its type reaches it.
class Destinataire : public QObject
{
public:
    Destinataire(QEvent::Type type, QStringList &journal)
        : FType(type)
        , FJournal(journal)
    {
    }

protected:
    // Events of any other type go to QObject::event and are not logged, so only the awaited input
    // leaves "saisie" in the log; returning true marks that input as handled.
    bool event(QEvent *e) override
    {
        if (e->type() != FType)
            return QObject::event(e);
        FJournal << QStringLiteral("saisie");
        return true;
    }

private:
    QEvent::Type FType;
    QStringList &FJournal;
};

} // namespace

// Input meets the editors and the commands as the pass planned before it
// leaves them; the autosave keeps its idle moment. Releases and moves type
// nothing and run nothing.
TEST(Application, InputRunsThePlannedDisplayPassFirstButNotTheAutosave)
{
    const QPointF point(5, 5);
    QMimeData donnees;
    donnees.setText(QStringLiteral("12"));
    // A touch event needs a device: a touch screen with a finger pointer, position only, up to 10
    // points and no buttons; the stylus below reports pressure, with 1 point and 2 buttons.
    const QPointingDevice ecranTactile(QStringLiteral("écran tactile"), 1001, QInputDevice::DeviceType::TouchScreen,
                                       QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 10,
                                       0);
    const QPointingDevice stylet(QStringLiteral("stylet"), 1002, QInputDevice::DeviceType::Stylus,
                                 QPointingDevice::PointerType::Pen,
                                 QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
    // Gives back a factory rather than an event, so each row builds a fresh mouse event only when
    // the loop reaches it.
    auto souris = [=](QEvent::Type type, Qt::MouseButton bouton, Qt::MouseButtons boutons) {
        return [=] { return std::make_unique<QMouseEvent>(type, point, point, bouton, boutons, Qt::NoModifier); };
    };
    // Each row pairs an event type with whether it counts as input; input rows must see the
    // display and command-state handlers run before delivery, and the others only their own
    // delivery.
    const struct
    {
        QEvent::Type Type;
        bool Saisie;
        std::function<std::unique_ptr<QEvent>()> Creer;
    } lignes[] = {
        {QEvent::ShortcutOverride, true,
         [] { return std::make_unique<QKeyEvent>(QEvent::ShortcutOverride, Qt::Key_Z, Qt::ControlModifier); }},
        {QEvent::KeyPress, true,
         [] { return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1")); }},
        {QEvent::MouseButtonPress, true, souris(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton)},
        {QEvent::MouseButtonDblClick, true, souris(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton)},
        {QEvent::Wheel, true,
         [=] {
             return std::make_unique<QWheelEvent>(point, point, QPoint(), QPoint(0, 120), Qt::NoButton,
                                                  Qt::NoModifier, Qt::NoScrollPhase, false);
         }},
        {QEvent::InputMethod, true,
         [] {
             auto e = std::make_unique<QInputMethodEvent>();
             e->setCommitString(QStringLiteral("é"));
             return e;
         }},
        {QEvent::Drop, true,
         [&] {
             // The drop event keeps a pointer to donnees, so the row captures by reference and
             // donnees lives for the whole test.
             return std::make_unique<QDropEvent>(point, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
         }},
        {QEvent::TouchBegin, true,
         [&] {
             const QEventPoint doigt(1, QEventPoint::State::Pressed, point, point);
             return std::make_unique<QTouchEvent>(QEvent::TouchBegin, &ecranTactile, Qt::NoModifier,
                                                  QList<QEventPoint>{doigt});
         }},
        {QEvent::TabletPress, true,
         [&] {
             return std::make_unique<QTabletEvent>(QEvent::TabletPress, &stylet, point, point, 0.5, 0.f, 0.f, 0.f,
                                                   0.0, 0.f, Qt::NoModifier, Qt::LeftButton, Qt::LeftButton);
         }},
        {QEvent::KeyRelease, false,
         [] {
             return std::make_unique<QKeyEvent>(QEvent::KeyRelease, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
         }},
        {QEvent::MouseButtonRelease, false, souris(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton)},
        {QEvent::MouseMove, false, souris(QEvent::MouseMove, Qt::NoButton, Qt::NoButton)},
    };
    auto &r = TRepartiteurRepos::Instance();
    for (const auto &l : lignes) {
        SCOPED_TRACE(QMetaEnum::fromType<QEvent::Type>().valueToKey(l.Type));
        GestionnairesRepos g;
        // The autosave is registered first, yet every expected log puts it last: the pass runs
        // handlers in the order they are given, not the order they were registered.
        g.Ajouter(TRepartiteurRepos::OrdreSauvegardeAuto, QStringLiteral("copie"));
        g.Ajouter(TRepartiteurRepos::OrdreAffichage, QStringLiteral("affichage"));
        g.Ajouter(TRepartiteurRepos::OrdreEtatCommandes, QStringLiteral("commandes"));
        Destinataire d(l.Type, g.Journal);
        // The pass is planned before the event is built, so delivery meets a pass that is still
        // waiting for the loop.
        r.Demander();
        const std::unique_ptr<QEvent> e = l.Creer();
        // Guards the table itself: a factory that built the wrong type would leave its row testing
        // nothing.
        ASSERT_EQ(e->type(), l.Type);
        QApplication::sendEvent(&d, e.get());
        // For input, the planned display and command handlers run before the receiver's "saisie"
        // and the autosave does not; releases and moves are delivered alone. Either way the pass
        // stays planned.
        EXPECT_EQ(g.Lu(), l.Saisie ? "affichage | commandes | saisie" : "saisie");
        EXPECT_TRUE(r.PassePrevue());
        g.Journal.clear();
        // Turning the loop runs the planned pass whole, the autosave included, and clears it.
        TournerBoucle();
        EXPECT_EQ(g.Lu(), "affichage | commandes | copie");
        EXPECT_FALSE(r.PassePrevue());
    }
}

// A fault leaves the pass: a handler's fault whose message cannot be shown
// (no memory left for the box). It is shown where the event arrived, and the
// idle work goes on after it, the autosave included: the pass held back by
// the flush before input (it runs as soon as the loop turns, here at that
// message, which waits under the arrow), then any pass asked for.
TEST(Application, AFaultLeavingAnIdlePassLeavesTheIdleWorkGoingOn)
{
    auto &r = TRepartiteurRepos::Instance();
    const struct
    {
        const char *Nom;
        std::function<void(QStringList &)> Lancer;
        const char *Apres;
    } lignes[] = {
        {"avant une saisie",
         [&r](QStringList &journal) {
             // The expected log for this row has no "saisie": after the fault the key press is not
             // delivered, and the display runs a second time, followed by the rest of the pass and
             // the autosave.
             Destinataire d(QEvent::KeyPress, journal);
             QKeyEvent e(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
             // The request comes before the key press, so the flush before input runs the display
             // handler that fails.
             r.Demander();
             QApplication::sendEvent(&d, &e);
         },
         "affichage | affichage | commandes | copie"},
        {"passe de la minuterie",
         [&r](QStringList &) {
             // A pass from the timer: its failing display handler is the only entry in the
             // expected log.
             r.Demander();
             TournerBoucle();
         },
         "affichage"},
    };
    for (const auto &l : lignes) {
        SCOPED_TRACE(l.Nom);
        TDialoguesScriptPortee dialogues;
        GestionnairesRepos g;
        // Each fault happens once. The display handler throws on its first call only, and the
        // message hook throws bad_alloc on the first message only, so the box for the handler's
        // fault cannot be shown and a memory message follows it.
        bool panneAffichage = true;
        bool panneMessage = true;
        dialogues.PendantMessage = [&](const QString &) {
            if (std::exchange(panneMessage, false))
                throw std::bad_alloc();
        };
        g.Ajouter(TRepartiteurRepos::OrdreAffichage, [&] {
            g.Journal << QStringLiteral("affichage");
            if (std::exchange(panneAffichage, false))
                throw EErreur(QStringLiteral("Affichage impossible"));
        });
        g.Ajouter(TRepartiteurRepos::OrdreEtatCommandes, QStringLiteral("commandes"));
        g.Ajouter(TRepartiteurRepos::OrdreSauvegardeAuto, QStringLiteral("copie"));
        l.Lancer(g.Journal);
        EXPECT_EQ(g.Lu(), l.Apres);
        // Both messages are recorded: first the handler's, then the one for the message that could
        // not be shown.
        EXPECT_EQ(dialogues.Messages,
                  (QStringList{QStringLiteral("Affichage impossible"), QStringLiteral("Mémoire insuffisante")}));
        // Whichever way the pass started, the fault leaves no pass planned.
        EXPECT_FALSE(r.PassePrevue());
        // Two more requests, each run whole by one loop turn, show that every later request still
        // gets a full pass after the fault.
        for (int i = 0; i < 2; ++i) {
            g.Journal.clear();
            r.Demander();
            TournerBoucle();
            EXPECT_EQ(g.Lu(), "affichage | commandes | copie");
            EXPECT_FALSE(r.PassePrevue());
        }
    }
}

// The display pass run before input deletes the input's receiver, and
// another object is built in its storage, at its very address: the input is
// dropped, not delivered to the newcomer.
TEST(Application, InputWhoseReceiverThePassDeletedGoesToNoObjectBuiltInItsPlace)
{
    auto &r = TRepartiteurRepos::Instance();
    GestionnairesRepos g;
    // Raw aligned storage lets the receiver be destroyed and another built at the very same
    // address with placement new; the object is never deleted, only destroyed by hand.
    alignas(Destinataire) std::byte zone[sizeof(Destinataire)];
    Destinataire *d = new (zone) Destinataire(QEvent::KeyPress, g.Journal);
    QObject *const cible = d;
    bool remplace = false;
    // The display handler runs in the flush before the key press. On its first call only, it
    // destroys the receiver and builds a new one in the same storage.
    g.Ajouter(TRepartiteurRepos::OrdreAffichage, [&] {
        g.Journal << QStringLiteral("affichage");
        if (std::exchange(remplace, true))
            return;
        d->~Destinataire();
        d = new (zone) Destinataire(QEvent::KeyPress, g.Journal);
    });
    g.Ajouter(TRepartiteurRepos::OrdreEtatCommandes, QStringLiteral("commandes"));
    r.Demander();
    QKeyEvent e(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    // The event goes to the address captured before the pass, which by delivery time holds the new
    // object.
    QApplication::sendEvent(cible, &e);
    ASSERT_TRUE(remplace);
    // Proves the newcomer sits at the old address, so a missing "saisie" means the input was
    // dropped, not delivered to a different object.
    ASSERT_EQ(static_cast<QObject *>(d), cible);
    // The log holds the pass but no "saisie": neither the old receiver nor the new one got the key
    // press.
    EXPECT_EQ(g.Lu(), "affichage | commandes");
    // An object built with placement new needs its destructor called by hand; the storage itself
    // is on the stack.
    d->~Destinataire();
}
