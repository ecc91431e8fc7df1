#include "controls/TDataControl.h"
#include "controls/TFSelUR.h"
#include "controls/TdcGenEdit.h"
#include "controls/TdcMemo.h"
#include "controls/TdcTabControl.h"
#include "controls/TObjTab.h"
#include "shared/DialoguesScript.h"
#include "shared/Erreur.h"
#include "shared/PressePapiersSysteme.h"
#include "shared/RepartiteurRepos.h"

#include "MenuChamp.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace orvane;

namespace {

struct TCasW : TObjTab
{
    double L = 0.0;
    QString Liste;
};

void Taper(QWidget *w, const QString &s)
{
    for (QChar c : s) {
        QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, c.unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

void SourisTabs(QWidget *w, QEvent::Type type, int x)
{
    const QPointF p(x, w->height() / 2);
    QMouseEvent e(type, p, w->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The desktop's selection that the middle button pastes, as the test sets
// it: the offscreen platform has none. The desktop's again once it ends.
struct TSelectionEssai
{
    std::optional<QString> Texte;

    TSelectionEssai() { RemplacerSelectionBureau([this] { return Texte; }); }
    ~TSelectionEssai() { RemplacerSelectionBureau({}); }
    TSelectionEssai(const TSelectionEssai &) = delete;
    TSelectionEssai &operator=(const TSelectionEssai &) = delete;
};

// The middle button clicked at p of w (a memo's viewport, a field).
void CliquerMilieu(QWidget *w, const QPointF &p)
{
    for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, p, w->mapToGlobal(p), Qt::MiddleButton,
                      t == QEvent::MouseButtonPress ? Qt::MiddleButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

void Relacher(QWidget *w, const QPoint &p)
{
    QMouseEvent e(QEvent::MouseButtonRelease, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A window with the panel, the case strip, one bound number field, one bound
// memo and a plain field to move the focus to; two cases A and B.
class Liaison : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fenetre = std::make_unique<QWidget>();
        auto *disposition = new QVBoxLayout(fenetre.get());
        dc = new TDataControl(fenetre.get());
        dc->setObjectName(QStringLiteral("DC"));
        dc->SetDC_listes(true);
        dc->setFixedSize(84, 24);
        tc = new TdcTabControl(fenetre.get());
        tc->setMinimumWidth(400);
        ed = new TdcGenEdit(fenetre.get());
        ed->setObjectName(QStringLiteral("GEdL"));
        ed->SetGE_TypeVal(_double);
        ed->SetGE_ChnFrmt(QStringLiteral("%.2f"));
        ed->SetURtext(QStringLiteral("longueur"));
        ed->SetDataControl(dc);
        memo = new TdcMemo(fenetre.get());
        memo->setObjectName(QStringLiteral("MemoListe"));
        memo->SetRefuserSaisieMult(true);
        memo->SetDataControl(dc);
        autre = new QLineEdit(fenetre.get());
        for (QWidget *w : {static_cast<QWidget *>(dc), static_cast<QWidget *>(tc), static_cast<QWidget *>(ed),
                           static_cast<QWidget *>(memo), static_cast<QWidget *>(autre)})
            disposition->addWidget(w);

        tc->SetDataControl(dc);
        dc->SetTabControl(tc);
        tc->OndcGetNouvelObjet = [](TObjTab *&ot) { ot = new TCasW; };
        tc->InitPG();
        QObject::connect(tc, &TCustomTabsZQ::OnChange, [this] { ++changesOnglets; });
        dc->OnAfficher = [this](void *p) {
            if (!p || p == tc->ObjetPG())
                return;
            auto *c = static_cast<TCasW *>(p);
            ed->AfficherValeurD(c->L);
            memo->AfficherValeur(c->Liste);
        };
        dc->OnLireFiche = [this](void *p) {
            if (!p || p == tc->ObjetPG())
                return;
            auto *c = static_cast<TCasW *>(p);
            ed->LireValeurD(c->L);
            memo->LireValeur(c->Liste);
        };
        a = new TCasW;
        a->nomtab = QStringLiteral("A");
        a->L = 1;
        a->Liste = QStringLiteral("1 2\r\n");
        b = new TCasW;
        b->nomtab = QStringLiteral("B");
        b->L = 2;
        tc->AddTOs({a, b});

        fenetre->resize(500, 300);
        fenetre->show();
        Activer();
    }

    void Activer()
    {
        fenetre->activateWindow();
        for (int i = 0; i < 5 && QApplication::activeWindow() != fenetre.get(); ++i)
            QApplication::processEvents();
    }

    void TearDown() override
    {
        fenetre.reset();
        TRepartiteurRepos::Instance().Executer();
    }

    void Selectionner(std::initializer_list<int> ix)
    {
        tc->Modele().DeSelect();
        for (int i : ix)
            tc->SetSelection(i, true);
        dc->Afficher();
        Afficher();
    }

    static void Afficher() { TRepartiteurRepos::Instance().Executer(); }

    // Focus into the field, its whole text selected, typed over, then left.
    void Saisir(const QString &texte)
    {
        ed->setFocus();
        ed->selectAll();
        Taper(ed, texte);
        autre->setFocus();
    }

    QString Noms() const
    {
        QStringList l;
        for (int i = 0; i < tc->TabsCount(); ++i)
            l << tc->GetTab(i);
        return l.join(QLatin1Char(','));
    }

    TSelectionEssai selection;
    TDialoguesScriptPortee dlg;
    std::unique_ptr<QWidget> fenetre;
    TDataControl *dc = nullptr;
    TdcTabControl *tc = nullptr;
    TdcGenEdit *ed = nullptr;
    TdcMemo *memo = nullptr;
    QLineEdit *autre = nullptr;
    TCasW *a = nullptr;
    TCasW *b = nullptr;
    int changesOnglets = 0;
};

} // namespace

TEST_F(Liaison, TypingThenLeavingMakesOneRecordAndTheUndoButtonRestoresIt)
{
    ASSERT_EQ(QApplication::activeWindow(), fenetre.get());
    Selectionner({1});
    EXPECT_EQ(ed->text(), QStringLiteral("1.00"));
    Saisir(QStringLiteral("3.5"));
    EXPECT_EQ(a->L, 3.5);
    EXPECT_EQ(a->Liste, QStringLiteral("1 2\r\n"));
    EXPECT_EQ(dc->TexteListeUR(TModeleDataControl::URundo), QStringLiteral("longueur"));
    EXPECT_TRUE(dc->BoutonUR(1)->isEnabled());
    EXPECT_FALSE(dc->BoutonUR(3)->isEnabled());
    EXPECT_EQ(dc->BoutonUR(3)->objectName(), QStringLiteral("DC_URSB3"));

    // Moving the focus again records nothing more.
    ed->setFocus();
    autre->setFocus();
    EXPECT_EQ(dc->Historique().Libelles(TModeleDataControl::URundo).size(), 1);

    dc->BoutonUR(1)->click();
    Afficher();
    EXPECT_EQ(a->L, 1.0);
    EXPECT_EQ(ed->text(), QStringLiteral("1.00"));
    EXPECT_TRUE(dc->BoutonUR(3)->isEnabled());
    EXPECT_FALSE(dc->BoutonUR(1)->isEnabled());
}

// A capture made while the field still has the focus (a page tab clicked,
// Ctrl+S): leaving the field afterwards only reformats "3.5" as "3.50", which
// is no second change.
TEST_F(Liaison, LeavingAFieldAlreadyCapturedRecordsNothingMore)
{
    Selectionner({1});
    ed->setFocus();
    ed->selectAll();
    Taper(ed, QStringLiteral("3.5"));
    ASSERT_TRUE(TModeleDataControl::EnregistrerTousChangements());
    EXPECT_EQ(a->L, 3.5);
    autre->setFocus();
    EXPECT_EQ(ed->text(), QStringLiteral("3.50"));
    EXPECT_EQ(dc->Historique().Libelles(TModeleDataControl::URundo).size(), 1);

    // A real change typed after the capture is still recorded on leaving.
    ed->setFocus();
    ed->selectAll();
    Taper(ed, QStringLiteral("4"));
    ASSERT_TRUE(TModeleDataControl::EnregistrerTousChangements());
    ed->selectAll();
    Taper(ed, QStringLiteral("6"));
    autre->setFocus();
    EXPECT_EQ(a->L, 6.0);
    EXPECT_EQ(dc->Historique().Libelles(TModeleDataControl::URundo).size(), 3);
}

TEST_F(Liaison, TheUndoButtonRecordsTheFieldBeingTypedInFirst)
{
    Selectionner({1});
    Saisir(QStringLiteral("4"));
    Afficher();
    ed->setFocus();
    ed->selectAll();
    Taper(ed, QStringLiteral("5"));
    dc->BoutonUR(1)->click();
    Afficher();
    EXPECT_EQ(a->L, 4.0);
    EXPECT_EQ(ed->text(), QStringLiteral("4.00"));
    dc->BoutonUR(3)->click();
    Afficher();
    EXPECT_EQ(a->L, 5.0);
}

TEST_F(Liaison, AValueThatDoesNotConvertStaysInItsFieldAndNothingIsWritten)
{
    Selectionner({1});
    Saisir(QStringLiteral("1-2"));
    Afficher();
    EXPECT_EQ(a->L, 1.0);
    EXPECT_FALSE(dc->CanUndo());
    EXPECT_EQ(ed->text(), QStringLiteral("1-2"));
    EXPECT_EQ(ed->palette().color(QPalette::Base), QColor(0xFF, 0x00, 0x00));
    ASSERT_EQ(dlg.Messages.size(), 1);
    EXPECT_TRUE(dlg.Messages[0].contains(QStringLiteral("longueur")));
    EXPECT_FALSE(dc->TerminerSaisie());
}

// One click, one message: the undo and redo buttons report a refused text
// once and replay nothing.
TEST_F(Liaison, AClickOnTheUndoOrRedoButtonReportsARefusedTextOnce)
{
    Selectionner({1});
    Saisir(QStringLiteral("4"));
    Afficher();
    Saisir(QStringLiteral("5"));
    Afficher();
    dc->BoutonUR(1)->click();
    Afficher();
    ASSERT_EQ(a->L, 4.0);
    ASSERT_TRUE(dc->BoutonUR(1)->isEnabled());
    ASSERT_TRUE(dc->BoutonUR(3)->isEnabled());
    ed->setFocus();
    ed->selectAll();
    Taper(ed, QStringLiteral("1-2"));
    for (int tag : {1, 3}) {
        SCOPED_TRACE(tag);
        dlg.Messages.clear();
        dc->BoutonUR(tag)->click();
        Afficher();
        EXPECT_EQ(dlg.Messages.size(), 1) << dlg.Messages.join(QStringLiteral(" / ")).toStdString();
        EXPECT_EQ(a->L, 4.0);
        EXPECT_EQ(ed->text(), QStringLiteral("1-2"));
    }
}

// Going back to a refused field moves the focus into it without a second
// report; giving it up shows the case's value again.
TEST_F(Liaison, GoingBackToARefusedFieldReportsNothingMoreAndGivingItUpShowsTheValue)
{
    Selectionner({1});
    Saisir(QStringLiteral("1-2"));
    ASSERT_EQ(dlg.Messages.size(), 1);
    ASSERT_EQ(QApplication::focusWidget(), autre);
    dlg.ReponsesConfirmer = {false};
    EXPECT_FALSE(TModeleDataControl::EnregistrerTousChangements(TModeleDataControl::srDemander));
    EXPECT_EQ(dlg.Questions.size(), 1);
    EXPECT_EQ(dlg.Messages.size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), ed);
    EXPECT_EQ(ed->text(), QStringLiteral("1-2"));

    dlg.ReponsesConfirmer = {true};
    EXPECT_TRUE(TModeleDataControl::EnregistrerTousChangements(TModeleDataControl::srDemander));
    EXPECT_EQ(ed->text(), QStringLiteral("1.00"));
    EXPECT_EQ(a->L, 1.0);
    EXPECT_FALSE(dc->CanUndo());
    autre->setFocus();
    EXPECT_EQ(dlg.Messages.size(), 1);
    EXPECT_FALSE(dc->CanUndo());
}

TEST_F(Liaison, APasteInTheMemoRecordsWithoutAFocusMove)
{
    Selectionner({1});
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(QStringLiteral("3 4"));
    memo->paste();
    EXPECT_EQ(a->Liste, QStringLiteral("1 2\r\n3 4"));
    EXPECT_EQ(dc->TexteListeUR(TModeleDataControl::URundo), QStringLiteral("MemoListe"));
}

// The memo keeps no undo of its own, whichever way its text was shown (a
// case shown anew, the same case shown again after a change), and its menu
// offers none: what is typed is one step of the panel's history.
TEST_F(Liaison, TheMemoKeepsNoUndoOfItsOwnAndItsMenuOffersNone)
{
    Selectionner({1});
    for (int fois = 0; fois < 2; ++fois) {
        SCOPED_TRACE(fois);
        const QString avant = a->Liste;
        memo->setFocus();
        memo->moveCursor(QTextCursor::End);
        Taper(memo, QStringLiteral("x"));
        const QString tape = memo->TexteCRLF();
        EXPECT_FALSE(memo->document()->isUndoAvailable());
        memo->undo();
        EXPECT_EQ(memo->TexteCRLF(), tape);

        EXPECT_EQ(DefautMenuSansAnnulation(memo).toStdString(), "");
        Activer();

        const auto etapes = dc->Historique().Libelles(TModeleDataControl::URundo).size();
        autre->setFocus();
        EXPECT_EQ(a->Liste, tape);
        EXPECT_EQ(dc->Historique().Libelles(TModeleDataControl::URundo).size(), etapes + 1);
        dc->Undo();
        Afficher();
        EXPECT_EQ(a->Liste, avant);
        EXPECT_EQ(memo->TexteCRLF(), avant);
        dc->Redo();
        Afficher();
        EXPECT_FALSE(memo->document()->isUndoAvailable());
        // Another case, then this one shown anew.
        Selectionner({2});
        Selectionner({1});
    }
}

// Ctrl+V, Shift+Insert, "Coller" of the field's menu, the middle button and
// a drop are one paste: the text is coloured and taken at once, a refused one
// said at once, naming the field pasted into even while another field still
// holds a refused text.
TEST_F(Liaison, EveryWayOfPastingIsTakenAsCtrlV)
{
    // Each pastes the clipboard's text into the field, its text selected.
    const std::function<void(TdcGenEdit *)> facons[] = {
        [](TdcGenEdit *champ) {
            QKeyEvent e(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
            QApplication::sendEvent(champ, &e);
        },
        [](TdcGenEdit *champ) {
            QKeyEvent e(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
            QApplication::sendEvent(champ, &e);
        },
        [](TdcGenEdit *champ) { EXPECT_TRUE(ChoisirDansMenu(champ, "&Paste")); },
        [this](TdcGenEdit *champ) {
            // The middle button inserts the desktop's selection where it
            // clicks, not what the clipboard holds.
            const QString texte = QApplication::clipboard()->text();
            selection.Texte = texte;
            QApplication::clipboard()->setText(QStringLiteral("9"));
            champ->clear();
            CliquerMilieu(champ, QPointF(4, champ->height() / 2));
            QApplication::clipboard()->setText(texte);
        },
        [](TdcGenEdit *champ) {
            // A drop inserts where it falls; the field takes it once the drag
            // has entered it.
            champ->clear();
            QMimeData donnees;
            donnees.setText(QApplication::clipboard()->text());
            const QPoint p(4, champ->height() / 2);
            QDragEnterEvent entree(p, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(champ, &entree);
            QDropEvent depot(p, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(champ, &depot);
        },
    };
    int facon = 0;
    for (const auto &coller : facons) {
        SCOPED_TRACE(facon++);
        // A second number field, shown with the case.
        auto *hauteur = new TdcGenEdit(fenetre.get());
        std::unique_ptr<TdcGenEdit> finHauteur(hauteur);
        hauteur->setObjectName(QStringLiteral("GEdH"));
        hauteur->SetGE_TypeVal(_double);
        hauteur->SetURtext(QStringLiteral("hauteur"));
        hauteur->SetDataControl(dc);
        hauteur->show();
        const auto afficher = dc->OnAfficher;
        dc->OnAfficher = [&](void *p) {
            afficher(p);
            if (p && p != tc->ObjetPG())
                hauteur->AfficherValeurD(2);
        };

        a->L = 1;
        Selectionner({1});
        dlg.Messages.clear();
        ed->setFocus();
        ed->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("abc"));
        coller(ed);
        EXPECT_EQ(ed->text(), QStringLiteral("abc"));
        EXPECT_EQ(ed->palette().color(QPalette::Base), QColor(0xFF, 0x00, 0x00));
        ASSERT_EQ(dlg.Messages.size(), 1);
        EXPECT_EQ(dlg.Messages[0], QStringLiteral("Valeur refusée pour « longueur » : « abc » n'est pas un nombre."));
        EXPECT_EQ(a->L, 1.0);

        // The same into the second field while the first still holds "abc".
        hauteur->selectAll();
        coller(hauteur);
        EXPECT_EQ(hauteur->text(), QStringLiteral("abc"));
        ASSERT_EQ(dlg.Messages.size(), 2);
        EXPECT_EQ(dlg.Messages[1], QStringLiteral("Valeur refusée pour « hauteur » : « abc » n'est pas un nombre."));
        dc->OnAfficher = afficher;
        finHauteur.reset();

        ed->setFocus();
        ed->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("4.5"));
        coller(ed);
        EXPECT_EQ(a->L, 4.5); // taken without leaving the field
        EXPECT_EQ(dlg.Messages.size(), 2);
        EXPECT_NE(ed->palette().color(QPalette::Base), QColor(0xFF, 0x00, 0x00));
        dc->Undo();
    }
}

// Every way of pasting, into a field and into a memo. A clipboard that offers
// no type at all (what one whose owner has just gone gives; this Qt's own
// paste into a text edit faults on it) pastes nothing: no fault, no message,
// no record, the selection kept. A text lands at the caret, is taken at once,
// and the display pass that follows leaves the caret after it and the memo's
// view where it was.
TEST_F(Liaison, EveryWayOfPastingLeavesTheCaretAfterThePastedTextAndAnEmptyClipboardPastesNothing)
{
    // Where a paste by the mouse lands: at the caret (at the start of the
    // field, which is empty when a text is pasted).
    const auto pointCaret = [](QWidget *w) {
        if (auto *m = qobject_cast<QPlainTextEdit *>(w))
            return m->cursorRect().center();
        return QPoint(4, w->height() / 2);
    };
    const auto recepteur = [](QWidget *w) {
        auto *m = qobject_cast<QPlainTextEdit *>(w);
        return m ? m->viewport() : w;
    };
    struct Facon
    {
        const char *nom;
        std::function<void(QWidget *)> coller;
        // The click itself places the caret, as any click does.
        bool clic = false;
        // Pastes the desktop's selection rather than the clipboard.
        bool parSelection = false;
    };
    const Facon facons[] = {
        {"Ctrl+V",
            [](QWidget *w) {
                QKeyEvent e(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
                QApplication::sendEvent(w, &e);
            }},
        {"Maj+Inser",
            [](QWidget *w) {
                QKeyEvent e(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
                QApplication::sendEvent(w, &e);
            }},
        // The entry is greyed while the clipboard holds no text. The window
        // is active again once the menu is gone, as on a desktop.
        {"menu",
            [this](QWidget *w) {
                ChoisirDansMenu(w, "&Paste");
                Activer();
            }},
        {"bouton du milieu", [&](QWidget *w) { CliquerMilieu(recepteur(w), pointCaret(w)); }, true, true},
        {"déposer",
            [&](QWidget *w) {
                QMimeData donnees;
                const QString texte = QApplication::clipboard()->text();
                if (!texte.isEmpty())
                    donnees.setText(texte);
                const QPoint p = pointCaret(w);
                QWidget *r = recepteur(w);
                QDragEnterEvent entree(p, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(r, &entree);
                QDropEvent depot(p, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(r, &depot);
            }},
    };
    // The way's own source holds texte, the other one another text, which
    // must never be pasted.
    const auto remplirSources = [this](const Facon &f, const QString &texte) {
        const QString autreTexte = QStringLiteral("9");
        auto *donnees = new QMimeData;
        if (!f.parSelection && !texte.isEmpty())
            donnees->setText(texte);
        else if (f.parSelection)
            donnees->setText(autreTexte);
        QApplication::clipboard()->setMimeData(donnees);
        selection.Texte = f.parSelection ? texte : autreTexte;
    };
    QString lignes;
    for (int i = 0; i < 60; ++i)
        lignes += QStringLiteral("ligne %1\r\n").arg(i);
    const auto nbRecords = [this] { return dc->Historique().Libelles(TModeleDataControl::URundo).size(); };

    for (const Facon &f : facons) {
        SCOPED_TRACE(f.nom);
        {
            SCOPED_TRACE("champ");
            a->L = 1;
            Selectionner({1});
            dlg.Messages.clear();
            const auto records = nbRecords();
            ed->setFocus();
            ed->selectAll();
            remplirSources(f, QString());
            f.coller(ed);
            EXPECT_EQ(ed->text(), QStringLiteral("1.00"));
            if (!f.clic) {
                EXPECT_EQ(ed->selectedText(), QStringLiteral("1.00"));
            }
            EXPECT_EQ(nbRecords(), records);

            ed->clear();
            remplirSources(f, QStringLiteral("4.5"));
            f.coller(ed);
            EXPECT_EQ(a->L, 4.5); // taken without leaving the field
            EXPECT_EQ(nbRecords(), records + 1);
            Afficher();
            // Still as pasted while the field has the focus, the caret after it.
            EXPECT_EQ(ed->text(), QStringLiteral("4.5"));
            EXPECT_EQ(ed->cursorPosition(), 3);
            EXPECT_FALSE(ed->hasSelectedText());
            // Left: in the field's format, and nothing recorded twice.
            autre->setFocus();
            EXPECT_EQ(ed->text(), QStringLiteral("4.50"));
            EXPECT_EQ(nbRecords(), records + 1);
            EXPECT_TRUE(dlg.Messages.isEmpty()) << dlg.Messages.join(QStringLiteral(" / ")).toStdString();
        }
        {
            SCOPED_TRACE("memo");
            a->Liste = lignes;
            Selectionner({1});
            dlg.Messages.clear();
            const auto records = nbRecords();
            memo->setFocus();
            // A selection on line 25, in view in the middle of the list.
            QTextCursor c(memo->document()->findBlockByNumber(25));
            const int debut = c.position();
            c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            memo->setTextCursor(c);
            memo->verticalScrollBar()->setValue(22);
            const int defilement = memo->verticalScrollBar()->value();
            ASSERT_GT(defilement, 0);
            ASSERT_TRUE(memo->viewport()->rect().contains(memo->cursorRect()));
            remplirSources(f, QString());
            f.coller(memo);
            EXPECT_EQ(memo->TexteCRLF(), lignes);
            if (!f.clic) {
                EXPECT_EQ(memo->textCursor().selectedText(), QStringLiteral("ligne 25"));
            }
            EXPECT_EQ(nbRecords(), records);

            c.setPosition(debut);
            memo->setTextCursor(c);
            remplirSources(f, QStringLiteral("3 4 "));
            f.coller(memo);
            QString attendu = lignes;
            attendu.insert(lignes.indexOf(QStringLiteral("ligne 25")), QStringLiteral("3 4 "));
            EXPECT_EQ(a->Liste, attendu); // taken at once
            EXPECT_EQ(nbRecords(), records + 1);
            Afficher();
            EXPECT_EQ(memo->TexteCRLF(), attendu);
            EXPECT_EQ(memo->textCursor().position(), debut + 4);
            EXPECT_FALSE(memo->textCursor().hasSelection());
            EXPECT_EQ(memo->verticalScrollBar()->value(), defilement);
            EXPECT_TRUE(dlg.Messages.isEmpty()) << dlg.Messages.join(QStringLiteral(" / ")).toStdString();
        }
    }
}

// The middle button pastes where it clicks, the caret being elsewhere, and
// leaves the caret after the pasted text. The points come from the widgets'
// own layout, whatever the fonts.
TEST_F(Liaison, TheMiddleButtonPastesWhereItClicksNotAtTheCaret)
{
    QApplication::clipboard()->setText(QStringLiteral("9"));
    {
        SCOPED_TRACE("memo");
        a->Liste = QStringLiteral("1 2\r\n3 4\r\n5 6\r\n");
        Selectionner({1});
        memo->setFocus();
        // The caret inside the second line, the click after the "5".
        QTextCursor c(memo->document());
        c.setPosition(5);
        memo->setTextCursor(c);
        QTextCursor cible(memo->document());
        cible.setPosition(9);
        selection.Texte = QStringLiteral("0");
        CliquerMilieu(memo->viewport(), memo->cursorRect(cible).center());
        EXPECT_EQ(a->Liste, QStringLiteral("1 2\r\n3 4\r\n50 6\r\n"));
        Afficher();
        EXPECT_EQ(memo->textCursor().position(), 10);
    }
    {
        SCOPED_TRACE("champ");
        a->L = 1;
        Selectionner({1});
        ed->setFocus();
        ASSERT_EQ(ed->text(), QStringLiteral("1.00"));
        ed->setCursorPosition(4);
        // The first point of the field that places the caret after the "1".
        int x = 0;
        while (x < ed->width() && ed->cursorPositionAt(QPoint(x, ed->height() / 2)) != 1)
            ++x;
        ASSERT_LT(x, ed->width());
        selection.Texte = QStringLiteral("5");
        CliquerMilieu(ed, QPointF(x, ed->height() / 2));
        EXPECT_EQ(a->L, 15.0);
        Afficher();
        EXPECT_EQ(ed->text(), QStringLiteral("15.00"));
        EXPECT_EQ(ed->cursorPosition(), 2);
    }
    EXPECT_TRUE(dlg.Messages.isEmpty()) << dlg.Messages.join(QStringLiteral(" / ")).toStdString();
}

TEST_F(Liaison, SeveralCasesShowTheMultipleStateAndTakeTheTypedValue)
{
    Selectionner({1, 2});
    EXPECT_TRUE(memo->AffichageMultiple());
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->placeholderText(), QStringLiteral("(multiples)"));
    EXPECT_NE(memo->palette().color(QPalette::Base), QColor(0xFF, 0x00, 0x00));
    EXPECT_TRUE(ed->text().isEmpty());
    Saisir(QStringLiteral("7"));
    EXPECT_EQ(a->L, 7.0);
    EXPECT_EQ(b->L, 7.0);
    // The untouched multiple-values memo left both lists alone.
    EXPECT_EQ(a->Liste, QStringLiteral("1 2\r\n"));
    EXPECT_TRUE(b->Liste.isEmpty());
}

// Differing values are a state, not an error: the empty field says so in
// grey; a text that does not convert still takes the error colour.
TEST_F(Liaison, DifferingValuesShowNeutrallyAndABadTextStillInRed)
{
    const QColor erreur(0xFF, 0x00, 0x00);
    Selectionner({1, 2});
    ASSERT_TRUE(ed->text().isEmpty());
    EXPECT_FALSE(ed->placeholderText().isEmpty());
    EXPECT_NE(ed->palette().color(QPalette::Base), erreur);
    // focus in and out, untouched: still neutral, nothing written
    ed->setFocus();
    autre->setFocus();
    EXPECT_NE(ed->palette().color(QPalette::Base), erreur);
    EXPECT_EQ(a->L, 1.0);
    EXPECT_EQ(b->L, 2.0);

    // one case: its value, no placeholder
    Selectionner({1});
    EXPECT_TRUE(ed->placeholderText().isEmpty());
    EXPECT_EQ(ed->text(), QStringLiteral("1.00"));

    Selectionner({1, 2});
    Saisir(QStringLiteral("1-2"));
    EXPECT_EQ(ed->palette().color(QPalette::Base), erreur);
    EXPECT_EQ(a->L, 1.0);
    EXPECT_EQ(b->L, 2.0);
}

// The lists of a case stay editable over differing lists: untouched, the
// memo shows the state neutrally and writes nothing; typed, it gives its
// text to every case.
TEST_F(Liaison, AnEditableMemoOverDifferingListsIsNeutralAndWritesOnlyWhatIsTyped)
{
    memo->SetRefuserSaisieMult(false);
    Selectionner({1, 2});
    ASSERT_TRUE(memo->AffichageMultiple());
    EXPECT_FALSE(memo->isReadOnly());
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    EXPECT_EQ(memo->placeholderText(), QStringLiteral("(multiples)"));
    EXPECT_EQ(memo->palette().color(QPalette::Base), QApplication::palette(memo).color(QPalette::Base));

    // In and out untouched, then a read pass for another field.
    memo->setFocus();
    autre->setFocus();
    Saisir(QStringLiteral("7"));
    ASSERT_EQ(b->L, 7.0);
    EXPECT_EQ(a->Liste, QStringLiteral("1 2\r\n"));
    EXPECT_TRUE(b->Liste.isEmpty());

    // One case: its list, no placeholder.
    Selectionner({1});
    EXPECT_TRUE(memo->placeholderText().isEmpty());
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("1 2\n"));

    Selectionner({1, 2});
    Taper(memo, QStringLiteral("5 6"));
    dc->EnregistrerChangements();
    Afficher();
    EXPECT_EQ(a->Liste, QStringLiteral("5 6"));
    EXPECT_EQ(b->Liste, QStringLiteral("5 6"));
    EXPECT_FALSE(memo->AffichageMultiple());
    EXPECT_TRUE(memo->placeholderText().isEmpty());
}

TEST_F(Liaison, TheFieldsTextIsReachedOnlyThroughThePanel)
{
    try {
        ed->Text();
        FAIL();
    } catch (const EErreur &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("GEdL : l'accès à la propriété Text est interdit"));
    }
    try {
        memo->Lines();
        FAIL();
    } catch (const EErreur &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("MemoListe : l'accès à la propriété Lines est interdit"));
    }
}

TEST_F(Liaison, ADragInTheStripReordersRecordsAndNotifies)
{
    auto milieu = [this](int ix) {
        int x = 0;
        for (int i = tc->Modele().PremierTab(); i < ix; ++i)
            x += tc->Modele().LargeurTab(i);
        return x + tc->Modele().LargeurTab(ix) / 2;
    };
    const int x0 = milieu(1);
    SourisTabs(tc, QEvent::MouseButtonPress, x0);
    SourisTabs(tc, QEvent::MouseMove, milieu(2) + 5);
    const int avant = changesOnglets;
    SourisTabs(tc, QEvent::MouseButtonRelease, milieu(2) + 5);
    EXPECT_EQ(Noms(), QStringLiteral("PG,B,A"));
    EXPECT_GT(changesOnglets, avant);
    EXPECT_EQ(dc->TexteListeUR(TModeleDataControl::URundo), QStringLiteral("Couper-coller les onglets"));
    dc->Undo();
    EXPECT_EQ(Noms(), QStringLiteral("PG,A,B"));
}

TEST_F(Liaison, ThePopupListUndoesUpToTheEntryClicked)
{
    Selectionner({1});
    for (const char *v : {"2", "3", "4", "5"}) {
        Saisir(QString::fromLatin1(v));
        Afficher();
    }
    EXPECT_EQ(a->L, 5.0);
    QTimer::singleShot(0, [] {
        auto *f = qobject_cast<TFSelUR *>(QApplication::activePopupWidget());
        ASSERT_NE(f, nullptr);
        const QRect r = f->LB()->visualItemRect(f->LB()->item(2));
        Relacher(f->LB()->viewport(), r.center());
    });
    dc->BoutonUR(2)->click();
    Afficher();
    EXPECT_EQ(a->L, 2.0);
    EXPECT_EQ(dc->Historique().Libelles(TModeleDataControl::URredo).size(), 3);
}

TEST(SelUR, RowsHeightAndWidthClamps)
{
    QStringList dix;
    for (int i = 0; i < 10; ++i)
        dix << QStringLiteral("action %1").arg(i);
    TFSelUR f;
    f.Preparer(nullptr, 50, 60, dix.join(QStringLiteral("\r\n")), 100, 100, 500);
    EXPECT_EQ(f.LB()->count(), 10);
    EXPECT_EQ(f.height(), 100);
    EXPECT_EQ(f.width(), 100);
    EXPECT_EQ(f.pos(), QPoint(49, 59));
    f.show();
    EXPECT_GT(f.LB()->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(f.LB()->visualItemRect(f.LB()->item(1)).height(), TFSelUR::HauteurLigne);

    TFSelUR large;
    large.Preparer(nullptr, 0, 0, QString(300, QLatin1Char('m')), 100, 100, 500);
    EXPECT_EQ(large.width(), 500);

    EXPECT_EQ(TFSelUR::LargeurPopup(150, 20, 100, 500), 175);
    EXPECT_EQ(TFSelUR::LargeurPopup(10, 20, 100, 0), 100);
    EXPECT_EQ(TFSelUR::LargeurPopup(900, 20, 100, 0), 925);
}

TEST(SelUR, ReleasingOutsideTheListChoosesNothing)
{
    TFSelUR f;
    f.Preparer(nullptr, 50, 60, QStringLiteral("a\r\nb"), 100, 100, 500);
    f.show();
    Relacher(f.LB()->viewport(), QPoint(10, f.LB()->viewport()->height() + 40));
    EXPECT_EQ(f.Fnbsel, -1);
    f.show();
    Relacher(f.LB()->viewport(), QPoint(10, f.LB()->viewport()->height() - 2));
    EXPECT_EQ(f.Fnbsel, 2);
}

// Two cases, a field edited in both, undo, redo, a tab deleted and brought back.
TEST_F(Liaison, Scenario)
{
    Selectionner({1});
    Saisir(QStringLiteral("10"));
    Selectionner({2});
    Saisir(QStringLiteral("20"));
    Afficher();
    EXPECT_EQ(a->L, 10.0);
    EXPECT_EQ(b->L, 20.0);

    dc->Undo();
    Afficher();
    EXPECT_EQ(b->L, 2.0);
    EXPECT_EQ(a->L, 10.0);
    EXPECT_EQ(ed->text(), QStringLiteral("2.00"));
    dc->Redo();
    Afficher();
    EXPECT_EQ(b->L, 20.0);
    EXPECT_EQ(ed->text(), QStringLiteral("20.00"));

    tc->Modele().DeSelect();
    tc->SetSelection(2, true);
    const int avant = changesOnglets;
    tc->Supprimer();
    EXPECT_EQ(Noms(), QStringLiteral("PG,A"));
    EXPECT_EQ(tc->ExclurePG(tc->ObjTabs()), ArrayOfPointer{a});

    dc->Undo();
    Afficher();
    EXPECT_EQ(Noms(), QStringLiteral("PG,A,B"));
    EXPECT_EQ(tc->ExclurePG(tc->ObjTabs()), (ArrayOfPointer{a, b}));
    EXPECT_GT(changesOnglets, avant + 1);
    EXPECT_EQ(b->L, 20.0);
    // The history goes on past the tab operations.
    dc->Undo();
    dc->Undo();
    EXPECT_EQ(b->L, 2.0);
    EXPECT_EQ(a->L, 1.0);
}

TEST_F(Liaison, FocusGoingToAnotherWindowCapturesNothingUntilAFieldIsLeftHere)
{
    Selectionner({1});
    ed->setFocus();
    ed->selectAll();
    Taper(ed, QStringLiteral("9"));
    QLineEdit ailleurs;
    ailleurs.show();
    ailleurs.activateWindow();
    ailleurs.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(a->L, 1.0);
    EXPECT_FALSE(dc->CanUndo());

    // Coming back gives the field its focus again: still nothing left.
    fenetre->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), ed);
    EXPECT_FALSE(dc->CanUndo());
    autre->setFocus();
    EXPECT_EQ(a->L, 9.0);
}
