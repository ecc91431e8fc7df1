#include "shared/DialoguesScript.h"
#include "shared/Erreur.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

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
