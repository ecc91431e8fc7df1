// A letter the document's code page lacks is never lost without a word: the
// save names it, writes '?' for it, and the window then shows and holds what
// the file holds, so the document counts as saved.
#include "controls/TPageControl.h"
#include "controls/TdcMemo.h"
#include "document/TDocFich.h"
#include "output/TVuePageWB.h"
#include "shared/Erreur.h"

#include <QClipboard>
#include <QMouseEvent>
#include <QTabBar>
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

    // Ctrl+S where the caret is, as the engineer types it.
    void Enregistrer()
    {
        QWidget *w = QApplication::focusWidget();
        QTest::keyClick(w ? w : F.get(), Qt::Key_S, Qt::ControlModifier);
        Repos();
    }

    // The write fails once the body is written, as on a full disk.
    static void DisquePlein()
    {
        const auto ecrireCorps = FichPbActif->FH.OnSave;
        FichPbActif->FH.OnSave = [ecrireCorps](QIODevice &fs, void *data) {
            ecrireCorps(fs, data);
            throw EErreur(QStringLiteral("disque plein"));
        };
    }

    // The frame's page clicked, as the engineer leaves "Données".
    static void CliquerPage(int index)
    {
        QTabBar *barre = FOrvane->PC->tabBar();
        const QPointF p = barre->tabRect(index).center();
        QMouseEvent appui(QEvent::MouseButtonPress, p, barre->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(barre, &appui);
        QMouseEvent relache(QEvent::MouseButtonRelease, p, barre->mapToGlobal(p), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(barre, &relache);
        Repos();
    }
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
        // The message comes over the saved document as it reopens.
        QString ecranPendant;
        bool enregistrePendant = true;
        D.PendantMessage = [&](const QString &) {
            ecranPendant = c.ecran();
            enregistrePendant = F->AcFichEnr->isEnabled();
        };
        Enregistrer();
        D.PendantMessage = nullptr;
        if (c.message.isEmpty()) {
            EXPECT_TRUE(D.Messages.isEmpty()) << D.Messages.join(u'/').toStdString();
        } else {
            EXPECT_EQ(D.Messages, QStringList{ c.message });
            EXPECT_EQ(ecranPendant.toStdString(), QString(c.fichier).remove(u'<').toStdString());
            EXPECT_FALSE(enregistrePendant);
        }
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

// A save that fails changes nothing: the letters stay where they were typed,
// in the document and on screen, the file keeps its bytes, the undo list is
// as it was, and the only message is the failure's.
TEST_F(LettresHorsAnsi, AFailedSaveKeepsEveryLetter)
{
    const QString gamma = QStringLiteral(" γ = 20 kN/m³");
    struct TCas
    {
        const char *nom;
        bool memo;        // else the "Repère" field of the first case
        const char *echec; // "plein": a full disk; "dossier": saved as a folder's name
        bool fermer;       // from the question of a close
    };
    const std::vector<TCas> cas = {
        { "mémo, disque plein", true, "plein", false },
        { "repère, disque plein", false, "plein", false },
        { "mémo, enregistré sous le nom d'un dossier", true, "dossier", false },
        { "repère, question de la fermeture", false, "plein", true },
    };
    int n = 0;
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.nom);
        OuvrirCopie(QStringLiteral("echec-%1").arg(n++));
        ASSERT_FALSE(HasFatalFailure());
        const QByteArray avant = Octets();
        const QString repereAvant = FichPbActif->Calculs.at(0)->DAP->Repere;
        const QString memoAvant = Memo();
        if (c.memo)
            CollerMemo(gamma);
        else
            CollerChamp("GEdRepere", QStringLiteral("Voûte γ1"));
        ASSERT_FALSE(HasFatalFailure());
        const auto ecran = [&] { return c.memo ? Memo() : Champ("GEdRepere")->text(); };
        const auto document = [&] {
            return c.memo ? FichPbActif->MemoFich : FichPbActif->Calculs.at(0)->DAP->Repere;
        };
        const QString tape = c.memo ? memoAvant + gamma : QStringLiteral("Voûte γ1");
        D.Messages.clear();
        QString dossier;
        if (std::string_view(c.echec) == "dossier") {
            dossier = Dir.filePath(QStringLiteral("dossier-%1.OVR").arg(n));
            ASSERT_TRUE(QDir().mkdir(dossier));
            D.ReponsesFichier = { dossier };
            D.ReponsesConfirmer = { true }; // "remplacer ?"
            F->AcFichEnrSous->trigger();
            Repos();
        } else {
            DisquePlein();
            if (c.fermer) {
                D.ReponsesQuestion = { IDialogues::Oui };
                F->AcFichFerm->trigger();
                Repos();
            } else {
                Enregistrer();
            }
        }
        ASSERT_EQ(D.Messages.size(), 1) << D.Messages.join(u'/').toStdString();
        EXPECT_TRUE(D.Messages.first().contains(QStringLiteral("le document n'a pas pu être enregistré")))
            << D.Messages.first().toStdString();
        if (dossier.isEmpty())
            EXPECT_EQ(D.Messages.first(),
                      Chemin + QStringLiteral(" :\rle document n'a pas pu être enregistré\rdisque plein"));
        else
            EXPECT_TRUE(QFileInfo(dossier).isDir());
        ASSERT_NE(FichPbActif, nullptr);
        EXPECT_EQ(FichPbActif->pathF, Chemin);
        EXPECT_EQ(Octets(), avant);
        EXPECT_EQ(ecran().toStdString(), tape.toStdString());
        EXPECT_EQ(document().toStdString(), tape.toStdString());
        EXPECT_TRUE(FichPbActif->DU.Modified());
        EXPECT_TRUE(F->AcFichEnr->isEnabled());
        // The undo takes the paste away whole and the redo brings it back.
        QWidget *w = QApplication::focusWidget();
        QTest::keyClick(w ? w : F.get(), Qt::Key_Z, Qt::ControlModifier);
        Repos();
        EXPECT_EQ(ecran().toStdString(), (c.memo ? memoAvant : repereAvant).toStdString());
        w = QApplication::focusWidget();
        QTest::keyClick(w ? w : F.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        Repos();
        EXPECT_EQ(ecran().toStdString(), tape.toStdString());
        EXPECT_EQ(FichPbActif->HorsAnsi(), QStringList{ QStringLiteral("γ") });
    }
}

// The save keeps the engineer on the page they read, and a case whose
// calculation did not read the letter keeps its results; one that read it
// is shown as to be calculated again, and the message says so.
TEST_F(LettresHorsAnsi, TheSaveKeepsThePageAndTheResultsOfTheSameInputs)
{
    struct TCas
    {
        const char *nom;
        std::function<void()> saisir;
        int page;
        bool garde;
    };
    const auto joints = [this](const QString &texte, QTextCursor::MoveOperation ou) {
        SelectionnerOnglet(1);
        TdcMemo *liste = FOrvane->MmJoints;
        liste->setFocus();
        liste->moveCursor(ou);
        QApplication::clipboard()->setText(texte);
        QTest::keyClick(liste, Qt::Key_V, Qt::ControlModifier);
        Repos();
    };
    const std::vector<TCas> cas = {
        { "repère, page des résultats", [&] { CollerChamp("GEdRepere", QStringLiteral("Voûte γ1")); },
            TFOrvane::PageResultats, true },
        { "commentaire des joints, page du dessin",
            [&] { joints(QStringLiteral("; γ\n"), QTextCursor::Start); }, TFOrvane::PageDessin, true },
        { "ligne de joint, page des résultats", [&] { joints(QStringLiteral(" γ"), QTextCursor::End); },
            TFOrvane::PageResultats, false },
    };
    int n = 0;
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.nom);
        OuvrirCopie(QStringLiteral("page-%1").arg(n++));
        ASSERT_FALSE(HasFatalFailure());
        c.saisir();
        ASSERT_FALSE(HasFatalFailure());
        CliquerPage(c.page);
        ASSERT_EQ(FOrvane->PC->currentIndex(), c.page);
        TCalcul *base = FichPbActif->Calculs.at(0);
        ASSERT_NE(base->EtatCalcul(), 0);
        const int etat = base->EtatCalcul();
        D.Messages.clear();
        Enregistrer();
        ASSERT_EQ(D.Messages.size(), 1);
        EXPECT_EQ(D.Messages.first().endsWith(QStringLiteral("Le cas « Base » doit être calculé à nouveau.")),
                  !c.garde)
            << D.Messages.first().toStdString();
        EXPECT_EQ(FOrvane->PC->currentIndex(), c.page);
        EXPECT_EQ(base->EtatCalcul(), c.garde ? etat : 0);
        EXPECT_EQ(CouleurOnglet(1), c.garde ? (etat > 0 ? Vert : Rouge) : Noir);
        EXPECT_FALSE(FichPbActif->DU.Modified());
        EXPECT_TRUE(FichPbActif->HorsAnsi().isEmpty());
        // The note shown is that of the case as saved.
        if (n == 1) {
            EXPECT_TRUE(FOrvane->WB->Page.Html().contains(QStringLiteral("Voûte ?1")));
        }
        // The next display pass leaves the page where it is.
        SelectionnerOnglet(1);
        EXPECT_EQ(FOrvane->PC->currentIndex(), c.page);
    }
}
