// Text that reaches an editor with no key press (a letter composed by the
// input method, the editor's own menu) enables the commands as typed keys
// do, whether the save button is clicked after an idle moment or at once.
#include "controls/TdcMemo.h"
#include "shared/Curseurs.h"

#include <QInputMethodEvent>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "SaisieCopieEssai.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

void Composer(QWidget *w, const QString &texte)
{
    QInputMethodEvent e;
    e.setCommitString(texte);
    QApplication::sendEvent(w, &e);
}

} // namespace

class SaisieSansTouche : public SaisieCopie
{
protected:
    // The tool bar's button, clicked as the person clicks it.
    void CliquerEnregistrer()
    {
        QWidget *bouton = nullptr;
        for (QToolBar *barre : F->findChildren<QToolBar *>())
            if (QWidget *w = barre->widgetForAction(F->AcFichEnr))
                bouton = w;
        ASSERT_NE(bouton, nullptr);
        QTest::mouseClick(bouton, Qt::LeftButton);
    }
};

TEST_F(SaisieSansTouche, ComposedTextAfterASaveEnablesTheCommandsAndIsSaved)
{
    struct TCas
    {
        const char *nom;
        int onglet;
        std::function<QWidget *()> editeur;
        QString avant; // typed, then saved
        std::function<std::string()> verifier; // "" when the file holds "ô" or 7
    };
    const std::vector<TCas> cas = {
        { "le mémo", 0, [this] { return static_cast<QWidget *>(F->MemoFich); },
            QStringLiteral(" mot"),
            [this] {
                return Fichier().contains(QStringLiteral(" motô<")) ? "" : "fichier sans « motô »";
            } },
        { "un champ", 1, [this] { return static_cast<QWidget *>(Niveau()); },
            QStringLiteral("6"),
            [this] {
                if (Base().NivSolFini != 7.0)
                    return "niveau différent de 7";
                return Fichier().contains(QStringLiteral("\r\n7.00 1800.00")) ? ""
                                                                             : "fichier sans 7.00";
            } },
    };
    int n = 0;
    for (const TCas &c : cas)
        for (bool repos : { true, false }) {
            SCOPED_TRACE(std::string(c.nom) + (repos ? " au calme" : " en rafale"));
            OuvrirCopie(QStringLiteral("ime-%1").arg(n++));
            ASSERT_FALSE(HasFatalFailure());
            SelectionnerOnglet(c.onglet);
            QWidget *w = c.editeur();
            w->setFocus();
            if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
                memo->moveCursor(QTextCursor::End);
            else
                static_cast<QLineEdit *>(w)->selectAll();
            Repos();
            QTest::keyClicks(w, c.avant);
            QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
            Repos();
            ASSERT_FALSE(F->AcFichEnr->isEnabled());
            if (auto *champ = qobject_cast<QLineEdit *>(w))
                champ->selectAll();
            Composer(w, c.onglet == 0 ? QStringLiteral("ô") : QStringLiteral("7"));
            if (repos) {
                Repos();
                EXPECT_TRUE(F->AcFichEnr->isEnabled());
                EXPECT_TRUE(F->AcEditUndo->isEnabled());
            }
            CliquerEnregistrer();
            ASSERT_FALSE(HasFatalFailure());
            Repos();
            EXPECT_EQ(c.verifier(), "");
            EXPECT_FALSE(F->AcFichEnr->isEnabled());
            EXPECT_TRUE(D.Messages.isEmpty()) << D.Messages.join(u'/').toStdString();
        }
}

// The editor's own menu changes the text with no key either.
TEST_F(SaisieSansTouche, TheEditorsMenuCutEnablesTheCommands)
{
    OuvrirCopie(QStringLiteral("menu"));
    ASSERT_FALSE(HasFatalFailure());
    SelectionnerOnglet(1);
    QLineEdit *champ = Niveau();
    EntrerDans(champ);
    ASSERT_FALSE(F->AcFichEnr->isEnabled());
    std::unique_ptr<QMenu> menu(champ->createStandardContextMenu());
    QAction *couper = nullptr;
    for (QAction *a : menu->actions())
        if (a->text().section(u'\t', 0, 0).remove(u'&') == QLineEdit::tr("Cu&t").remove(u'&'))
            couper = a;
    ASSERT_NE(couper, nullptr);
    couper->trigger();
    Repos();
    EXPECT_EQ(champ->text().toStdString(), "");
    EXPECT_TRUE(F->AcFichEnr->isEnabled());
    EXPECT_TRUE(F->AcEditUndo->isEnabled());
}

// "Calcul" shows the busy cursor while the cases are calculated, and gives
// the cursor back at its end.
TEST_F(SaisieSansTouche, CalculationShowsTheBusyCursor)
{
    OuvrirCopie(QStringLiteral("calcul"));
    ASSERT_FALSE(HasFatalFailure());
    const int avant = CurseurAffiche();
    std::vector<int> pendant;
    const auto notification = NotificationEtatCalcul;
    NotificationEtatCalcul = [&] {
        pendant.push_back(CurseurAffiche());
        if (notification)
            notification();
    };
    F->MiCalcul->trigger();
    NotificationEtatCalcul = notification;
    Repos();
    ASSERT_FALSE(pendant.empty());
    for (int c : pendant)
        EXPECT_EQ(c, int(Qt::WaitCursor));
    EXPECT_EQ(CurseurAffiche(), avant);
}
