/*
 * Tests that window placement is restored from and saved to the user settings under "<object
 * name>/WinLTWH" as left, top, width and height. An "A" prefix marks a maximised window and an "I"
 * prefix a minimised one. Loading and saving through the main window's TWinRegFiche also covers
 * the other windows. A script-dialogue scope collects any messages, and the tests expect none.
 */
#include "shared/DialoguesScript.h"
#include "shared/WinRegFiche.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

class TFenetre : public QWidget
{
public:
    explicit TFenetre(const char *nom) { setObjectName(QString::fromLatin1(nom)); }
    // Each window owns a TWinRegFiche bound to itself, and its object name is the settings group.
    TWinRegFiche WR{this};
};

QSettings Reglages()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KAV"),
                     QStringLiteral("Orvane"));
}

} // namespace

TEST(WinRegFiche, WindowsRestoreAndSaveTheirPlacement)
{
    QTemporaryDir dir;
    // Points user-scope settings at the temporary directory, so the test starts from an empty
    // store.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    {
        QSettings s = Reglages();
        s.setValue("FBaseM2/WinLTWH", "A100 50 400 300");
        s.setValue("Fsynthese/WinLTWH", "20 30 200 150");
        s.setValue("FImportListes/WinLTWH", "120 80 640");
    }
    TDialoguesScriptPortee d;
    TFenetre principale("FBaseM2"), synthese("Fsynthese"), import("FImportListes");
    DefinirFichePrincipale(&principale);
    principale.WR.NomAppli = QStringLiteral("Orvane");
    import.setGeometry(7, 8, 250, 120);
    // Loading from the main window also places the other two windows, as the checks below show.
    principale.WR.ChargeReg(0);

    EXPECT_TRUE(principale.isMaximized());
    EXPECT_EQ(principale.normalGeometry(), QRect(100, 50, 400, 300));
    EXPECT_EQ(synthese.geometry(), QRect(20, 30, 200, 150));
    EXPECT_EQ(import.geometry(), QRect(7, 8, 250, 120));  // three numbers: left as it was

    synthese.setGeometry(40, 60, 220, 160);
    // Saving writes all three keys, so the import window's untouched geometry now gets four
    // numbers.
    principale.WR.RangeReg(-1);
    QSettings s = Reglages();
    EXPECT_EQ(s.value("FBaseM2/WinLTWH").toString(), QStringLiteral("A100 50 400 300"));
    EXPECT_EQ(s.value("Fsynthese/WinLTWH").toString(), QStringLiteral("40 60 220 160"));
    EXPECT_EQ(s.value("FImportListes/WinLTWH").toString(), QStringLiteral("7 8 250 120"));
    EXPECT_TRUE(d.Messages.isEmpty());
    // Clears the main form so it does not outlive this stack-allocated window.
    DefinirFichePrincipale(nullptr);
}

TEST(WinRegFiche, WindowMinimisedFromMaximisedIsSavedMinimised)
{
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    TDialoguesScriptPortee d;
    TFenetre principale("FBaseM2");
    DefinirFichePrincipale(&principale);
    principale.WR.NomAppli = QStringLiteral("Orvane");
    principale.setGeometry(100, 50, 400, 300);
    principale.WR.ChargeReg(0);
    // Qt keeps the maximised flag under the minimised one
    principale.setWindowState(Qt::WindowMaximized | Qt::WindowMinimized);
    principale.WR.RangeReg(-1);
    // The "I" wins over the maximised flag that Qt still holds.
    EXPECT_EQ(Reglages().value("FBaseM2/WinLTWH").toString(), QStringLiteral("I100 50 400 300"));
    DefinirFichePrincipale(nullptr);
}
