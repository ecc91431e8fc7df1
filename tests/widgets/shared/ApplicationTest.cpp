#include "shared/DialoguesScript.h"
#include "shared/Erreur.h"

#include <QCoreApplication>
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
