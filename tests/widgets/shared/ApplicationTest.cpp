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

#include <functional>
#include <memory>

#include "GestionnairesRepos.h"

using namespace orvane;

namespace {
class Lanceur : public QObject
{
protected:
    bool event(QEvent *) override { throw EErreur(QStringLiteral("lecture hors tableau")); }
};
} // namespace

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
    const QPointingDevice ecranTactile(QStringLiteral("écran tactile"), 1001, QInputDevice::DeviceType::TouchScreen,
                                       QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 10,
                                       0);
    const QPointingDevice stylet(QStringLiteral("stylet"), 1002, QInputDevice::DeviceType::Stylus,
                                 QPointingDevice::PointerType::Pen,
                                 QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
    auto souris = [=](QEvent::Type type, Qt::MouseButton bouton, Qt::MouseButtons boutons) {
        return [=] { return std::make_unique<QMouseEvent>(type, point, point, bouton, boutons, Qt::NoModifier); };
    };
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
        g.Ajouter(TRepartiteurRepos::OrdreSauvegardeAuto, QStringLiteral("copie"));
        g.Ajouter(TRepartiteurRepos::OrdreAffichage, QStringLiteral("affichage"));
        g.Ajouter(TRepartiteurRepos::OrdreEtatCommandes, QStringLiteral("commandes"));
        Destinataire d(l.Type, g.Journal);
        r.Demander();
        const std::unique_ptr<QEvent> e = l.Creer();
        ASSERT_EQ(e->type(), l.Type);
        QApplication::sendEvent(&d, e.get());
        EXPECT_EQ(g.Lu(), l.Saisie ? "affichage | commandes | saisie" : "saisie");
        EXPECT_TRUE(r.PassePrevue());
        g.Journal.clear();
        TournerBoucle();
        EXPECT_EQ(g.Lu(), "affichage | commandes | copie");
        EXPECT_FALSE(r.PassePrevue());
    }
}
