// A letter the document's code page lacks is never lost without a word: the
// save names it, writes '?' for it, and the window then shows and holds what
// the file holds, so the document counts as saved.
#include "controls/TdcMemo.h"
#include "document/TDocFich.h"

#include <QClipboard>
#include <QTest>

#include "SaisieCopieEssai.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

class LettresHorsAnsi : public SaisieCopie
{
protected:
    // Pasted at the end of the memo, as Ctrl+V pastes it.
    void CollerMemo(const QString &texte)
    {
        SelectionnerOnglet(0);
        F->MemoFich->setFocus();
        F->MemoFich->moveCursor(QTextCursor::End);
        QApplication::clipboard()->setText(texte);
        QTest::keyClick(F->MemoFich, Qt::Key_V, Qt::ControlModifier);
        Repos();
    }

    // Pasted over the whole text of a field of the first case.
    void CollerChamp(const char *nom, const QString &texte)
    {
        SelectionnerOnglet(1);
        QLineEdit *champ = Champ(nom);
        ASSERT_NE(champ, nullptr);
        EntrerDans(champ);
        QApplication::clipboard()->setText(texte);
        QTest::keyClick(champ, Qt::Key_V, Qt::ControlModifier);
        Repos();
    }

    void RenommerOnglet(const QString &nom)
    {
        SelectionnerOnglet(1);
        D.ReponsesSaisie = { nom };
        F->MITbRenommer->trigger();
        Repos();
    }

    QByteArray Octets() const
    {
        QFile f(Chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString Memo() const { return F->MemoFich->toPlainText(); }
};

} // namespace

TEST_F(LettresHorsAnsi, TheSaveNamesTheLostLettersAndTheWindowHoldsWhatTheFileHolds)
{
    const QString gamma = QStringLiteral("γ = 20 kN/m³");
    const QString gammaEcrit = QStringLiteral("? = 20 kN/m³");
    const QString un = QStringLiteral("Le document ne peut pas garder ce caractère, enregistré comme « ? » : ");
    const QString plusieurs
        = QStringLiteral("Le document ne peut pas garder ces caractères, enregistrés comme « ? » : ");
    struct TCas
    {
        const char *nom;
        std::function<void()> saisir;
        QString message;    // empty: none
        QString fichier;    // what the file holds
        std::function<QString()> ecran; // what the window shows then
    };
    const std::vector<TCas> cas = {
        { "γ collé dans le mémo", [&] { CollerMemo(gamma); }, un + QStringLiteral("γ"), gammaEcrit + u'<',
            [&] { return Memo().right(gammaEcrit.size()); } },
        { "lettres du code page seules", [&] { CollerMemo(QStringLiteral(" é œ € ³ ’ …")); }, {},
            QStringLiteral(" é œ € ³ ’ …<"), [&] { return Memo().right(12); } },
        { "plusieurs lettres, chacune nommée une fois",
            [&] { CollerMemo(QStringLiteral("γ ŵ γ 😀 é")); }, plusieurs + QStringLiteral("γ ŵ 😀"),
            QStringLiteral("? ? ? ? é<"), [&] { return Memo().right(9); } },
        { "le champ Repère", [&] { CollerChamp("GEdRepere", QStringLiteral("Voûte γ1")); }, un + QStringLiteral("γ"),
            QStringLiteral("\r\nVoûte ?1\r\n"),
            [&] { return QStringLiteral("\r\n") + Champ("GEdRepere")->text() + QStringLiteral("\r\n"); } },
        { "la liste des joints", [&] {
              SelectionnerOnglet(1);
              TdcMemo *liste = FOrvane->MmJoints;
              liste->setFocus();
              liste->moveCursor(QTextCursor::Start);
              QApplication::clipboard()->setText(QStringLiteral("; Ø γ\n"));
              QTest::keyClick(liste, Qt::Key_V, Qt::ControlModifier);
              Repos();
          },
            un + QStringLiteral("γ"), QStringLiteral("; Ø ?\r\n"),
            [&] {
                return FOrvane->MmJoints->toPlainText().left(5)
                    + QStringLiteral("\r\n");
            } },
        { "un nom d'onglet", [&] { RenommerOnglet(QStringLiteral("Base γ")); }, un + QStringLiteral("γ"),
            QStringLiteral("\r\nBase ?\r\n"),
            [&] { return QStringLiteral("\r\n") + F->TC->Onglets().GetTab(1) + QStringLiteral("\r\n"); } },
    };
    int n = 0;
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.nom);
        OuvrirCopie(QStringLiteral("lettres-%1").arg(n++));
        ASSERT_FALSE(HasFatalFailure());
        D.Messages.clear();
        c.saisir();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(F->AcFichEnr->isEnabled());
        QWidget *w = QApplication::focusWidget();
        QTest::keyClick(w ? w : F.get(), Qt::Key_S, Qt::ControlModifier);
        Repos();
        if (c.message.isEmpty())
            EXPECT_TRUE(D.Messages.isEmpty()) << D.Messages.join(u'/').toStdString();
        else
            EXPECT_EQ(D.Messages, QStringList{ c.message });
        // Windows-1252 bytes, '?' where a letter was lost.
        EXPECT_TRUE(Octets().contains(VersAnsi(c.fichier))) << c.fichier.toStdString();
        EXPECT_EQ(c.ecran().toStdString(), QString(c.fichier).remove(u'<').toStdString());
        EXPECT_FALSE(FichPbActif->DU.Modified());
        EXPECT_FALSE(F->AcFichEnr->isEnabled());
        EXPECT_TRUE(FichPbActif->HorsAnsi().isEmpty());
    }
}

// Saved under a new name, or from the question of a close: the same.
TEST_F(LettresHorsAnsi, TheSaveAsAndTheCloseQuestionNameThemToo)
{
    for (bool fermer : { false, true }) {
        SCOPED_TRACE(fermer ? "question de la fermeture" : "enregistrer sous");
        OuvrirCopie(fermer ? QStringLiteral("fermer") : QStringLiteral("sous"));
        ASSERT_FALSE(HasFatalFailure());
        D.Messages.clear();
        CollerMemo(QStringLiteral("γ = 20 kN/m³"));
        if (fermer) {
            D.ReponsesQuestion = { IDialogues::Oui };
            F->AcFichFerm->trigger();
        } else {
            Chemin = Dir.filePath(QStringLiteral("autre.ovr"));
            D.ReponsesFichier = { Chemin };
            F->AcFichEnrSous->trigger();
        }
        Repos();
        EXPECT_EQ(D.Messages,
                  QStringList{ QStringLiteral(
                      "Le document ne peut pas garder ce caractère, enregistré comme « ? » : γ") });
        EXPECT_TRUE(Octets().contains(VersAnsi(QStringLiteral("? = 20 kN/m³<"))));
        if (fermer) {
            EXPECT_EQ(FichPbActif, nullptr);
        } else {
            EXPECT_EQ(FichPbActif->pathF, Chemin);
            EXPECT_TRUE(Memo().endsWith(QStringLiteral("? = 20 kN/m³")));
            EXPECT_FALSE(F->AcFichEnr->isEnabled());
        }
    }
}

// The autosave copy says nothing and leaves the document as typed.
TEST_F(LettresHorsAnsi, TheAutosaveCopyStaysSilentAndChangesNothing)
{
    OuvrirCopie(QStringLiteral("copie"));
    ASSERT_FALSE(HasFatalFailure());
    D.Messages.clear();
    CollerMemo(QStringLiteral("γ = 20 kN/m³"));
    F->DF->TimerSvgAuto();
    Repos();
    QFile copie(Chemin + QStringLiteral(".SVG"));
    ASSERT_TRUE(copie.open(QIODevice::ReadOnly));
    EXPECT_TRUE(copie.readAll().contains(VersAnsi(QStringLiteral("? = 20 kN/m³<"))));
    EXPECT_TRUE(D.Messages.isEmpty()) << D.Messages.join(u'/').toStdString();
    EXPECT_TRUE(Memo().endsWith(QStringLiteral("γ = 20 kN/m³")));
    EXPECT_TRUE(F->AcFichEnr->isEnabled());
}
