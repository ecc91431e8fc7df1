/*
 * Tests the configuration dialog, reached through ConfigurerParametres and ConfigurerAppli, and
 * the list selection dialog, reached through SelectionnerDansListe. Each of these calls blocks in
 * a modal dialog, so each test first arms SurDialogue, whose callback drives the dialog's widgets
 * and then closes it; the call's result and its output values are checked afterwards.
 * TDialoguesScriptPortee supplies scripted answers to the inner prompts, filled through
 * ReponsesSaisie and ReponsesFichier.
 */
#include "app/ConfigurerAppli.h"
#include "app/TFConfig.h"
#include "app/TFSelListe.h"

#include "document/TDocFich.h"
#include "shared/DialoguesScript.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Runs f on the modal dialog of type T once it shows (the settings load
// processes events before the dialog's own loop starts).
template<typename T>
void SurDialogue(std::function<void(T *)> f)
{
    // The timer stops before f runs, so another timeout fired while f processes events cannot run
    // f a second time; deleteLater frees the timer once the event loop returns.
    auto *t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, f] {
        if (auto *d = dynamic_cast<T *>(QApplication::activeModalWidget())) {
            t->stop();
            t->deleteLater();
            f(d);
        }
    });
    t->start();
}

// Character code 1 separates fields: in spec it splits a line's number from its label, and in
// valeurs it splits one line's value from the next.
const QChar S(1);

} // namespace

TEST(TFConfig, CancelKeepsTheValuesOkReturnsTheEdits)
{
    TDialoguesScriptPortee d;
    // Two lines joined by CR LF, "0"+S+"titre" and "1"+S+"dossier par défaut"; valeurs holds an
    // empty first value and "/ancien" as the second.
    const QString spec = QStringLiteral("0") + S + QStringLiteral("titre") + "\r\n" + QStringLiteral("1") + S
        + QStringLiteral("dossier par défaut");
    QString valeurs = S + QStringLiteral("/ancien");

    d.ReponsesSaisie = {QStringLiteral("/nouveau")};
    SurDialogue<TFConfig>([](TFConfig *f) {
        EXPECT_FALSE(f->BtModifier->isEnabled());
        f->LbParams->setCurrentRow(0);
        EXPECT_TRUE(f->BtModifier->isEnabled());
        EXPECT_FALSE(f->BtRechercher->isEnabled());
        f->LbParams->setCurrentRow(1);
        EXPECT_TRUE(f->BtRechercher->isEnabled());
        f->BtModifier->click();
        // Row 1 was current when BtModifier was clicked, so only the second value takes the
        // scripted answer.
        EXPECT_EQ(f->valtxt(), S + QStringLiteral("/nouveau"));
        f->BBann->click();
    });
    // Cancel returns false and leaves valeurs as it was, even though the dialog's own text had
    // already changed.
    EXPECT_FALSE(ConfigurerParametres(QStringLiteral("Configuration Orvane"), spec, valeurs));
    EXPECT_EQ(valeurs, S + QStringLiteral("/ancien"));

    d.ReponsesSaisie = {QStringLiteral("/nouveau")};
    SurDialogue<TFConfig>([](TFConfig *f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Configuration Orvane"));
        f->LbParams->setCurrentRow(1);
        f->BtModifier->click();
        f->BBok->click();
    });
    EXPECT_TRUE(ConfigurerParametres(QStringLiteral("Configuration Orvane"), spec, valeurs));
    EXPECT_EQ(valeurs, S + QStringLiteral("/nouveau"));
}

// The list takes a current line without selecting it (the focus, Ctrl and
// an arrow): the buttons and a double click act on the selected line only.
TEST(TFConfig, EditsTheSelectedLineNotTheCurrentOne)
{
    TDialoguesScriptPortee d;
    const QString spec = QStringLiteral("5") + S + QStringLiteral("titre") + "\r\n" + QStringLiteral("1") + S
        + QStringLiteral("dossier par défaut");
    QString valeurs = QStringLiteral("ancien") + S + QStringLiteral("/ancien");
    d.ReponsesSaisie = {QStringLiteral("nouveau")};
    SurDialogue<TFConfig>([](TFConfig *f) {
        // current, not selected: nothing to edit
        f->LbParams->setCurrentRow(1, QItemSelectionModel::NoUpdate);
        ASSERT_EQ(f->LbParams->currentRow(), 1);
        EXPECT_FALSE(f->BtModifier->isEnabled());
        EXPECT_FALSE(f->BtRechercher->isEnabled());
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(1, 1), QPointF(f->mapToGlobal(QPoint(1, 1))),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f, &dbl);
        // the first line selected, the current line moved to the second
        f->LbParams->setCurrentRow(0);
        f->LbParams->setCurrentRow(1, QItemSelectionModel::NoUpdate);
        EXPECT_TRUE(f->BtModifier->isEnabled());
        EXPECT_FALSE(f->BtRechercher->isEnabled());
        f->BtModifier->click();
        f->BBok->click();
    });
    EXPECT_TRUE(ConfigurerParametres(QStringLiteral("Configuration Orvane"), spec, valeurs));
    EXPECT_EQ(valeurs, QStringLiteral("nouveau") + S + QStringLiteral("/ancien"));
    EXPECT_TRUE(d.ReponsesSaisie.isEmpty());
}

TEST(TFSelListe, ChoiceAndCancel)
{
    // Both outputs start with values the calls must overwrite, so the checks below prove they were
    // written.
    int index = 5;
    QString choix = QStringLiteral("x");
    SurDialogue<TFSelListe>([](TFSelListe *f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("choisir l'imprimante"));
        f->LBx->setCurrentRow(1);
        f->accept();
    });
    EXPECT_TRUE(SelectionnerDansListe(index, {QStringLiteral("a"), QStringLiteral("b")},
        QStringLiteral("choisir l'imprimante"), choix));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(choix, QStringLiteral("b"));

    SurDialogue<TFSelListe>([](TFSelListe *f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Sélectionner un répertoire"));
        f->reject();
    });
    // With an empty title the dialog shows "Sélectionner un répertoire". On reject, index keeps 1
    // and choix is emptied.
    EXPECT_FALSE(SelectionnerDansListe(index, {QStringLiteral("a")}, QString(), choix));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(choix.isEmpty());
}

TEST(ConfigurerAppli, DefaultFolderChangedOnOkOnly)
{
    TDialoguesScriptPortee d;
    TDocFich DF;
    QTemporaryDir d1, d2;
    DF.SetDirDossDefaut(d1.path());
    const QString avant = DF.DirDossDefaut();
    // This is the scripted answer to the folder dialog opened by BtRechercher on row 0, given
    // again before each run.
    d.ReponsesFichier = {d2.path()};
    SurDialogue<TFConfig>([](TFConfig *f) {
        f->LbParams->setCurrentRow(0);
        f->BtRechercher->click();
        f->BBann->click();
    });
    ConfigurerAppli(DF);
    EXPECT_EQ(DF.DirDossDefaut(), avant);
    d.ReponsesFichier = {d2.path()};
    SurDialogue<TFConfig>([](TFConfig *f) {
        f->LbParams->setCurrentRow(0);
        f->BtRechercher->click();
        f->BBok->click();
    });
    ConfigurerAppli(DF);
    // Comparing as QDir rather than as strings lets the same folder written two ways still match.
    EXPECT_EQ(QDir(DF.DirDossDefaut()), QDir(d2.path()));
}
