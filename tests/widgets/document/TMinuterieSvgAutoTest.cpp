/*
 * Tests autosave of a document. SetDelaiSvgAuto gives the timer a period in minutes, for example
 * 10 → 600000 ms, and 0 stops it. A timeout only schedules an idle pass on TRepartiteurRepos; the
 * pass writes a copy through OnEcrire when the document's undo object reports a change. The second
 * test runs the real event loop with a 20 ms period. The last test checks the recent-files and
 * new-document menus that follow the document.
 */
#include "document/TDoUndo.h"
#include "document/TDocFich.h"
#include "document/TMenusDocFich.h"
#include "document/TMinuterieSvgAuto.h"
#include "shared/DialoguesScript.h"
#include "shared/RepartiteurRepos.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

TEST(MinuterieSvgAuto, PeriodIdlePassAndZeroDelay)
{
    // The copy of a new document is named in the current folder, where a
    // copy another program left would move it to a side name.
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString avant = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dossier.path()));
    // The folder is restored on every exit, including an early return from a failed ASSERT.
    const auto retour = qScopeGuard([&] { QDir::setCurrent(avant); });
    TDialoguesScriptPortee dlg;
    TDocFich DF;
    TDoUndo du;
    QStringList ecrits;
    // Hands the test's undo object to the document, so SetModified decides whether a copy is due.
    DF.OnNouveau = [&](const QString &, QString &, TCtrlFic *, TDoUndo *&DU, bool &ok) {
        DU = &du;
        ok = true;
    };
    DF.OnEcrire = [&](const QString &PF, TCtrlFic *, int mode, TDoUndo *&, bool &ok, bool &) {
        ecrits << QStringLiteral("%1 %2").arg(mode).arg(PF.section(u'/', -1));
        ok = true;
    };
    DF.ExtensionFichiers = QStringLiteral("OVR");
    // Set before the timer object is built, which starts the timer at once with this period.
    DF.SetDelaiSvgAuto(10);
    TMinuterieSvgAuto m(DF);
    EXPECT_TRUE(m.Timer.isActive());
    EXPECT_EQ(m.Timer.interval(), 600000);

    ASSERT_TRUE(DF.Nouveau());
    du.SetModified(true);
    // The timeout writes nothing itself; the copy is made only when the scheduled idle pass is
    // executed.
    m.TimerTimer();
    EXPECT_TRUE(TRepartiteurRepos::Instance().PassePrevue());
    TRepartiteurRepos::Instance().Executer();
    // The copy is written in mode 3, with the document's extension and then ".SVG" added to its
    // name.
    EXPECT_EQ(ecrits, QStringList{"3 non enregistré.OVR.SVG"});
    // A finished copy clears NeedSvg and leaves the timer running.
    EXPECT_FALSE(DF.NeedSvg);
    EXPECT_TRUE(m.Timer.isActive());

    DF.SetDelaiSvgAuto(0);
    EXPECT_FALSE(m.Timer.isActive());
    du.SetModified(true);
    // Calling the document's own handler still makes a copy even after the delay was set to 0.
    DF.TimerSvgAuto();
    TRepartiteurRepos::Instance().Executer();
    EXPECT_EQ(ecrits.size(), 2);
    EXPECT_FALSE(m.Timer.isActive()); // a pass does not restart a stopped timer
    DF.Fermer(false);
}

// With a short period and the real event loop: a copy after a period in
// which the document changed, none after periods without an edit.
TEST(MinuterieSvgAuto, ACopyAfterEachPeriodWithAnEditOnly)
{
    TDialoguesScriptPortee dlg;
    TDocFich DF;
    TDoUndo du;
    QString texte;
    // An empty text means unchanged; the fingerprint is the text's length, so "a" (1) and "ab" (2)
    // count as different edits.
    du.OnDemandeEtatExt = [&](bool &m) { m = !texte.isEmpty(); };
    du.OnDemandeEmpreinte = [&] { return std::uint32_t(texte.size()); };
    QStringList ecrits;
    DF.OnNouveau = [&](const QString &, QString &, TCtrlFic *, TDoUndo *&DU, bool &ok) {
        DU = &du;
        ok = true;
    };
    DF.OnEcrire = [&](const QString &, TCtrlFic *, int, TDoUndo *&, bool &ok, bool &) {
        ecrits << texte;
        ok = true;
    };
    DF.SetDelaiSvgAuto(10);
    TMinuterieSvgAuto m(DF);
    // Shortened after construction; the check at the end shows each later period keeps 20 ms.
    m.Timer.setInterval(20);
    ASSERT_TRUE(DF.Nouveau());
    int fins = 0;
    // Counts timeouts alongside the timer object's own handler.
    QObject::connect(&m.Timer, &QTimer::timeout, [&] { ++fins; });
    // n periods, each with its idle pass done.
    const auto periodes = [&](int n) {
        const int but = fins + n;
        QElapsedTimer t;
        t.start();
        // Waits for n more timeouts and for no idle pass still pending; the 20 s cap makes a
        // stalled timer fail at ASSERT_GE rather than hang.
        while ((fins < but || TRepartiteurRepos::Instance().PassePrevue()) && t.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_GE(fins, but);
    };
    periodes(3);
    EXPECT_TRUE(ecrits.isEmpty());
    texte = QStringLiteral("a");
    periodes(3);
    // Three periods with "a" give a single copy: after it, the unchanged fingerprint means no
    // further copy is due.
    EXPECT_EQ(ecrits, QStringList{QStringLiteral("a")});
    texte = QStringLiteral("ab");
    periodes(3);
    EXPECT_EQ(ecrits, (QStringList{QStringLiteral("a"), QStringLiteral("ab")}));
    EXPECT_EQ(m.Timer.interval(), 20); // each period as long as the first
    EXPECT_TRUE(m.Timer.isActive());
    DF.Fermer(false);
}

TEST(MenusDocFich, RecentFilesAndTemplates)
{
    TDialoguesScriptPortee dlg;
    TDocFich DF;
    QMenu nouveau, recents;
    TMenusDocFich menus(DF, &nouveau, &recents);
    // With an empty history the recent-files menu starts disabled.
    EXPECT_FALSE(recents.isEnabled());
    DF.AjouterHisto(QStringLiteral("/arcs/a&b.OVR"));
    DF.AjouterHisto(QStringLiteral("/arcs/c.OVR"));
    ASSERT_EQ(recents.actions().size(), 2);
    // The newest entry comes first, and "&" is doubled so it is shown as text rather than taken as
    // a shortcut mark.
    EXPECT_EQ(recents.actions().at(0)->text(), QStringLiteral("/arcs/c.OVR"));
    EXPECT_EQ(recents.actions().at(1)->text(), QStringLiteral("/arcs/a&&b.OVR"));

    int nouveaux = 0;
    DF.EltMenuNouveau = [&] { ++nouveaux; };
    DF.CreerSousMenuNouveau();
    ASSERT_EQ(nouveau.actions().size(), 1);
    // The single action calls EltMenuNouveau once.
    nouveau.actions().at(0)->trigger();
    EXPECT_EQ(nouveaux, 1);
}

} // namespace
