#include "app/TFsynthese.h"
#include "document/TCalcul.h"
#include "document/TFichPb.h"
#include "model/TDonneesAppli.h"
#include "output/IPressePapiers.h"
#include "shared/Polices.h"

#include <QApplication>
#include <QCheckBox>
#include <QScreen>
#include <QScrollBar>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QShowEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace orvane;

namespace {

class FenSynthese : public ::testing::Test
{
protected:
    TPressePapiersMemoire PP;
    TFichPb Doc;
    std::vector<std::unique_ptr<TCalcul>> Cas;
    TFsynthese F;

    void SetUp() override
    {
        DefinirPressePapiers(&PP);
        for (int i = 1; i <= 2; ++i) {
            Cas.push_back(std::make_unique<TCalcul>());
            Cas.back()->nomtab = QStringLiteral("Cas %1").arg(i);
            TData &d = Cas.back()->DAP->Data;
            d.NbFuniOk = 12 * (i - 1);
            d.CtrMin = d.CtrMax = 1.5;
            d.ReacHmin = d.ReacHmax = 12345.6;
            Cas.back()->DAP->NoterFinCalcul(d.NbFuniOk > 0 ? TDonneesAppli::fcLignes : TDonneesAppli::fcAucuneLigne);
            Doc.AddCalcul(Cas.back().get());
        }
        FichPbActif = &Doc;
    }
    void TearDown() override
    {
        FichPbActif = nullptr;
        DefinirPressePapiers(nullptr);
    }

    void Executer(std::function<void()> action)
    {
        QTimer::singleShot(0, &F, std::move(action));
        F.executer();
    }

    static void Taper(QWidget *w, std::initializer_list<Qt::Key> touches)
    {
        for (const Qt::Key k : touches) {
            const QString texte = k == Qt::Key_N ? QStringLiteral("n") : QString();
            QKeyEvent p(QEvent::KeyPress, k, Qt::NoModifier, texte);
            QApplication::sendEvent(w, &p);
            QKeyEvent r(QEvent::KeyRelease, k, Qt::NoModifier, texte);
            QApplication::sendEvent(w, &r);
        }
    }
};

TEST_F(FenSynthese, ShowsTheBoxedTextAndCopiesEitherForm)
{
    EXPECT_EQ(Fsynthese, &F);
    QString montre, tabule, garde, copie;
    Executer([&] {
        montre = F.MM->toPlainText();
        // Wide enough for its lines when the screen is: no sideways scroll.
        QApplication::processEvents();
        const QRect ecran = F.screen()->availableGeometry();
        EXPECT_LE(F.frameGeometry().width(), ecran.width());
        const int ligne = QFontMetrics(F.MM->font()).horizontalAdvance(montre.section(u'\n', 0, 0));
        if (ligne + 60 < ecran.width()) {
            EXPECT_EQ(F.MM->horizontalScrollBar()->maximum(), 0) << ligne;
            EXPECT_FALSE(F.MM->horizontalScrollBar()->isVisible()) << ligne;
        }
        // The bars are those of the size it opens at: seven short lines
        // need none upright.
        EXPECT_FALSE(F.MM->verticalScrollBar()->isVisible());
        F.CkBxTabul->setChecked(true);
        F.BtCopier->click();
        tabule = *PP.Contenu.Texte;
        // Read-only: keys typed over the whole table change nothing.
        F.MM->setFocus();
        F.MM->selectAll();
        Taper(F.MM, {Qt::Key_N, Qt::Key_Backspace, Qt::Key_Delete});
        garde = F.MM->toPlainText();
        // the memo's text when not ticked
        F.CkBxTabul->setChecked(false);
        F.BtCopier->click();
        copie = *PP.Contenu.Texte;
        F.BBOK->click();
    });
    // The columns line up: every character of the table has one advance,
    // whatever font the machine gives for the name asked.
    QString caracteres = montre;
    caracteres.remove(u'\n');
    EXPECT_TRUE(AvancesEgales(F.MM->font(), caracteres)) << F.MM->font().family().toStdString();
    const QStringList lignes = montre.split(u'\n');
    ASSERT_EQ(lignes.size(), 2 + 2 * 2 + 1 + 1); // the last line break ends an empty line
    EXPECT_EQ(lignes[3], QStringLiteral("|           Cas 1 |        0  |        0  |        0  |        - |        - |         - |         - |"));
    EXPECT_EQ(lignes[5], QStringLiteral("|           Cas 2 |        0  |       12  |        0  |     1.50 |     1.50 |     12346 |     12346 |"));
    EXPECT_EQ(tabule, QStringLiteral("onglet\téchecs inf.\tréussis\téchecs sup.\tctr.min.\tctr.max.\teff.H min\teff.H max\r\n"
                                     "Cas 1\t0\t0\t0\t-\t-\t-\t-\r\n"
                                     "Cas 2\t0\t12\t0\t1.50\t1.50\t12346\t12346\r\n"));
    EXPECT_EQ(garde, montre);
    EXPECT_EQ(copie, QString(montre).replace(QStringLiteral("\n"), QStringLiteral("\r\n")));

    // the next showing is filled anew; the tick stays as left
    Cas.front()->nomtab = QStringLiteral("Renommé");
    Executer([&] {
        EXPECT_TRUE(F.MM->toPlainText().contains(QStringLiteral("|         Renommé |")));
        EXPECT_FALSE(F.CkBxTabul->isChecked());
        F.close();
    });
}

// Filled once per opening: the desktop showing the window again (a second
// show event) keeps the text shown and where the user stood in it.
TEST_F(FenSynthese, ASecondShowEventKeepsWhatIsShown)
{
    QString avant, apres;
    int ancre = -1, position = -1;
    Executer([&] {
        avant = F.MM->toPlainText();
        QTextCursor c = F.MM->textCursor();
        c.setPosition(150);
        c.setPosition(260, QTextCursor::KeepAnchor);
        F.MM->setTextCursor(c);
        QShowEvent montrer;
        QApplication::sendEvent(&F, &montrer);
        apres = F.MM->toPlainText();
        ancre = F.MM->textCursor().anchor();
        position = F.MM->textCursor().position();
        F.close();
    });
    ASSERT_TRUE(avant.contains(QStringLiteral("Cas 1")));
    EXPECT_EQ(apres, avant);
    EXPECT_EQ(ancre, 150);
    EXPECT_EQ(position, 260);
}

TEST_F(FenSynthese, NothingWithoutADocument)
{
    FichPbActif = nullptr;
    F.executer(); // returns at once: no modal loop to end
    EXPECT_FALSE(F.isVisible());
}

} // namespace
