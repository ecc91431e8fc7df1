// The autosave pass comes at any moment: inside every question and window a
// command shows, as a real message loop lets it, and while a text is being
// typed. The command ends as it does without it, the editors stay as they
// are, and the copy holds the document as the editors show it.
#include "app/TFConfig.h"
#include "app/TFDecalqarc.h"
#include "app/TFGenArc.h"
#include "app/TFImportListes.h"
#include "app/TFOrvane.h"
#include "controls/TDataControl.h"
#include "controls/TGenEdit.h"
#include "controls/TModeleDataControl.h"
#include "controls/TdcBaseRelais.h"
#include "controls/TdcGenEdit.h"
#include "controls/TdcMemo.h"
#include "document/NomsDocument.h"
#include "document/TDocFich.h"
#include "document/TFichPb.h"
#include "shared/Ansi.h"
#include "model/TDonneesAppli.h"

#include "FenetrePrincipaleEssai.h"

#include <QDialog>
#include <QScrollBar>
#include <QDir>
#include <QKeyEvent>
#include <QTextBlock>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

using namespace orvane;

namespace {

const QString Marque = QStringLiteral("note du jour");

class CopieSvgATousMoments : public FenetrePrincipale
{
protected:
    struct TLigne
    {
        const char *Nom;
        QString Document;
        // Brings the document to where the command starts (after the memo
        // was marked, so that a copy is due).
        std::function<void()> Preparer;
        std::function<void()> Commande;
    };

    bool FPasse = false;
    QStringList FCopies; // what each pass found, or why not

    // What a command leaves behind, to compare with and without the pass.
    QStringList Issue() const
    {
        QStringList r;
        r << QStringLiteral("messages: ") + D.Messages.join(u'|');
        r << QStringLiteral("questions: ") + D.Questions.join(u'|');
        r << QStringLiteral("fenêtre: ") + QString::number(F->isVisible());
        if (!FichPbActif) {
            r << QStringLiteral("aucun document");
            return r;
        }
        r << QStringLiteral("document: ") + QFileInfo(F->DF->PathFichier()).fileName()
                + QStringLiteral(" modifié ") + QString::number(F->DF->Modified());
        r << QStringLiteral("mémo: ") + FichPbActif->MemoFich;
        r << QStringLiteral("défaire: ") + F->DC->TexteListeUR(TModeleDataControl::URundo);
        r << QStringLiteral("refaire: ") + F->DC->TexteListeUR(TModeleDataControl::URredo);
        for (int ix = 1; ix < F->TC->TabsCount(); ++ix) {
            auto *c = dynamic_cast<TCalcul *>(static_cast<TObjTab *>(F->TC->GetObjet(ix)));
            r << F->TC->GetTab(ix) + QStringLiteral(" état ") + QString::number(c ? c->EtatCalcul() : 9)
                    + QStringLiteral(" sélectionné ") + QString::number(F->TC->GetSelection(ix));
            if (c)
                r << c->CalcToStr(false);
        }
        return r;
    }

    // The period ends and the idle pass runs, here, inside the dialog.
    void PasseDansDialogue()
    {
        if (!FPasse || !FichPbActif)
            return;
        const QString copie = NomCopieSvgAuto(F->DF->PathFichier(), QStringLiteral("OVR"));
        QFile::remove(copie);
        // The command may hold the document's lists: they stay the very
        // lists it holds, not lists equal to them.
        const QList<TCalcul *> calculs = FichPbActif->Calculs;
        const QList<TCalcul *> selection = FichPbActif->CalculsSel;
        F->DF->TimerSvgAuto();
        TRepartiteurRepos::Instance().Executer();
        if (!FichPbActif->Calculs.isSharedWith(calculs) || !FichPbActif->CalculsSel.isSharedWith(selection))
            FCopies << QStringLiteral("listes du document remplacées");
        // A document saved meanwhile (at the save question) needs no copy.
        if (!F->DF->Modified())
            return;
        // The copy reads back as the document, with the cases the strip shows.
        TFichPb lu;
        bool ok = false;
        bool modif = false;
        lu.Lire(copie, ok, modif);
        const bool marque = lu.MemoFich.contains(Marque);
        const qsizetype nb = lu.Calculs.size();
        qDeleteAll(lu.Calculs);
        lu.Calculs.clear();
        if (!QFile::exists(copie))
            FCopies << QStringLiteral("pas de copie");
        else if (!ok || !marque || nb != F->TC->TabsCount() - 1)
            FCopies << QStringLiteral("copie %1 lue %2 : %3 cas").arg(copie).arg(ok).arg(nb);
        else
            FCopies << QStringLiteral("copie");
    }

    // The same with a window of the program's own up: once it shows, the
    // pass, then what the user does there.
    template <class TFenetre>
    void DansFenetre(const std::function<void(TFenetre &)> &action)
    {
        auto *attente = new QTimer(F.get());
        auto essais = std::make_shared<int>(0);
        QObject::connect(attente, &QTimer::timeout, F.get(), [this, attente, essais, action] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *f = dynamic_cast<TFenetre *>(w);
                if (!f || !f->isVisible())
                    continue;
                attente->deleteLater();
                attente->stop();
                PasseDansDialogue();
                action(*f);
                return;
            }
            if (++*essais > 500) {
                attente->stop();
                ADD_FAILURE() << "the window did not show";
            }
        });
        attente->start(10);
    }

    void MarquerMemo()
    {
        SelectionnerOnglet(0);
        Taper(F->MemoFich, Marque);
        ASSERT_TRUE(TModeleDataControl::EnregistrerTousChangements());
        Repos();
    }

    void FermerFenetre()
    {
        if (!F)
            return;
        D.PendantDialogue = nullptr;
        D.ReponsesQuestion = {IDialogues::Non};
        F->close();
        F.reset();
        DefinirFichePrincipale(nullptr);
        TRepartiteurRepos::Instance().Executer();
    }

    QStringList Executer(const TLigne &l, bool passe)
    {
        FPasse = passe;
        FCopies.clear();
        Demarrer();
        Ouvrir(Copier(l.Document));
        EXPECT_NE(FichPbActif, nullptr);
        if (!FichPbActif)
            return {};
        MarquerMemo();
        if (l.Preparer)
            l.Preparer();
        D.Messages.clear();
        D.Questions.clear();
        D.PendantDialogue = [this] { PasseDansDialogue(); };
        l.Commande();
        Repos();
        D.PendantDialogue = nullptr;
        const QStringList r = Issue();
        FermerFenetre();
        return r;
    }
};

TEST_F(CopieSvgATousMoments, ACommandEndsAsWithoutThePassAndTheCopyHoldsTheDocument)
{
    const QString pont = QStringLiteral("PontPleinCintre.OVR");
    const TLigne lignes[] = {
        {"Calcul, a refused first case", QStringLiteral("PlusieursCas.OVR"),
         [this] {
             // The partial survey, refused for its joints, goes in front.
             SelectionnerOnglet(3);
             F->MITbCouper->trigger();
             Repos();
             SelectionnerOnglet(1);
             F->MITbCollerAvant->trigger();
             Repos();
         },
         [this] { F->MiCalcul->trigger(); }},
        {"Calcul, a zero replaced", pont,
         [this] {
             F->MiTbDupliquerEnFin->trigger();
             Repos();
             SelectionnerOnglet(1);
             TdcGenEdit *g = FOrvane->Champ(QStringLiteral("GEdPondG"));
             ASSERT_NE(g, nullptr);
             g->setFocus();
             g->selectAll();
             Taper(g, QStringLiteral("0"));
             ASSERT_TRUE(TModeleDataControl::EnregistrerTousChangements());
             Repos();
         },
         [this] { F->MiCalcul->trigger(); }},
        {"Fermer, cancelled at the save question", pont, nullptr,
         [this] {
             D.ReponsesQuestion = {IDialogues::Annuler};
             F->AcFichFerm->trigger();
         }},
        {"Nouveau, not saved", pont, nullptr,
         [this] {
             D.ReponsesQuestion = {IDialogues::Non};
             F->AcFichNv->trigger();
         }},
        {"Ouvrir, saved first", pont, nullptr,
         [this] {
             D.ReponsesQuestion = {IDialogues::Oui};
             D.ReponsesFichier = {Copier(QStringLiteral("ArcSurbaisse.OVR"))};
             F->AcFichOuv->trigger();
         }},
        {"Quitter, cancelled", pont, nullptr,
         [this] {
             D.ReponsesQuestion = {IDialogues::Annuler};
             F->close();
         }},
        {"Enregistrer sous", pont, nullptr,
         [this] {
             const QString autre = Dir.filePath(QStringLiteral("Autre.OVR"));
             QFile::remove(autre);
             D.ReponsesFichier = {autre};
             F->AcFichEnrSous->trigger();
         }},
        {"a tab renamed", pont,
         [this] { SelectionnerOnglet(1); },
         [this] {
             D.ReponsesSaisie = {QStringLiteral("Cas renommé")};
             F->MITbRenommer->trigger();
         }},
        {"the parameter window", pont, nullptr,
         [this] {
             DansFenetre<TFConfig>([](TFConfig &d) { d.accept(); });
             F->MIoptions->trigger();
         }},
        {"the import window", pont,
         [this] { SelectionnerOnglet(1); },
         [this] {
             DansFenetre<TFImportListes>([](TFImportListes &d) { d.reject(); });
             FOrvane->BtImportListes->click();
         }},
        {"the generator window", pont,
         [this] { SelectionnerOnglet(1); },
         [this] {
             DansFenetre<TFGenArc>([](TFGenArc &) {
                 FGenArc->GEdPortee->setText(QStringLiteral("10"));
                 FGenArc->GEdFleche->setText(QStringLiteral("5"));
                 FGenArc->GEdHClav->setText(QStringLiteral("0.5"));
                 FGenArc->GEdNClav->setText(QStringLiteral("12"));
                 FGenArc->GEdLargeurPied->setText(QStringLiteral("0"));
                 FGenArc->BBOK->click();
             });
             FOrvane->BtGenArc->click();
         }},
        {"the tracing window", pont,
         [this] { SelectionnerOnglet(1); },
         [this] {
             DansFenetre<TFDecalqarc>([](TFDecalqarc &d) { d.reject(); });
             FOrvane->BtDecalquer->click();
         }},
    };
    for (const TLigne &l : lignes) {
        SCOPED_TRACE(l.Nom);
        const QStringList sans = Executer(l, false);
        EXPECT_TRUE(FCopies.isEmpty());
        const QStringList avec = Executer(l, true);
        EXPECT_EQ(avec.join(u'\n').toStdString(), sans.join(u'\n').toStdString());
        EXPECT_FALSE(FCopies.isEmpty());
        EXPECT_EQ(FCopies.count(QStringLiteral("copie")), FCopies.size()) << FCopies.join(u'\n').toStdString();
    }
}

// What an editor shows and where its caret and view are.
QString EtatEditeur(QWidget *w)
{
    if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        return m->toPlainText() + QStringLiteral(" @%1-%2 v%3")
                                      .arg(m->textCursor().anchor())
                                      .arg(m->textCursor().position())
                                      .arg(m->verticalScrollBar()->value());
    auto *e = qobject_cast<QLineEdit *>(w);
    return e ? e->text()
                   + QStringLiteral(" @%1 %2 %3")
                         .arg(e->cursorPosition())
                         .arg(e->selectionStart())
                         .arg(e->selectedText())
             : QString();
}

// Keys typed where the caret is, as the user types them.
void TaperAuCurseur(QWidget *w, const QString &texte)
{
    for (QChar c : texte) {
        const int touche = c == u'\n' ? int(Qt::Key_Return) : 0;
        const QString t = c == u'\n' ? QStringLiteral("\r") : QString(c);
        QKeyEvent p(QEvent::KeyPress, touche, Qt::NoModifier, t);
        QApplication::sendEvent(w, &p);
        QKeyEvent r(QEvent::KeyRelease, touche, Qt::NoModifier, t);
        QApplication::sendEvent(w, &r);
    }
}

// Words typed at the start of line ligne of a list or memo, then a selection
// from after them back into them, and the view scrolled halfway, neither
// where the text starts or ends nor, for a long text, where the caret is.
void TaperAuMilieu(QWidget *w, int ligne, const QString &texte)
{
    auto *m = static_cast<QPlainTextEdit *>(w);
    const QTextBlock bloc = m->document()->findBlockByNumber(ligne);
    ASSERT_TRUE(bloc.isValid());
    QTextCursor k(bloc);
    m->setTextCursor(k);
    TaperAuCurseur(m, texte);
    k = m->textCursor();
    const int apres = k.position();
    k.setPosition(apres + 3);
    k.setPosition(apres - 2, QTextCursor::KeepAnchor);
    m->setTextCursor(k);
    QScrollBar *b = m->verticalScrollBar();
    EXPECT_GT(b->maximum(), 1);
    b->setValue(b->maximum() / 2);
}

TEST_F(CopieSvgATousMoments, TheCopyHoldsWhatTheEditorsShowAndLeavesThemAsTheyAre)
{
    const struct
    {
        const char *Nom;
        int Onglet;
        std::function<QWidget *()> Editeur;
        std::function<void(QWidget *)> Saisir;
        QString DansLaCopie; // what the case's image or the memo then holds
    } lignes[] = {
        {"words in the memo", 0, [this] { return static_cast<QWidget *>(F->MemoFich); },
         [](QWidget *w) { Taper(w, QStringLiteral(" et encore")); }, Marque + QStringLiteral(" et encore")},
        {"a line in the joint list", 1, [] { return static_cast<QWidget *>(FOrvane->MmJoints); },
         [](QWidget *w) { Taper(w, QStringLiteral("\n; relevé du jour")); },
         QStringLiteral("8.750 0.000\r\n; relevé du jour")},
        {"a line in the load list", 1, [] { return static_cast<QWidget *>(FOrvane->MmCharges); },
         [](QWidget *w) { Taper(w, QStringLiteral("\nR Q U 1 500 2 0")); },
         QStringLiteral("R Q U -0.75 9500 8.75 30\r\nR Q U 1 500 2 0")},
        {"a number in a field", 1, [] { return static_cast<QWidget *>(FOrvane->Champ(QStringLiteral("GEdSigMacoELU"))); },
         [](QWidget *w) {
             auto *e = static_cast<QLineEdit *>(w);
             e->selectAll();
             e->insert(QStringLiteral("3.5"));
         },
         QStringLiteral(" 3.50 1.35 ")},
        {"a text that is no number", 1, [] { return static_cast<QWidget *>(FOrvane->Champ(QStringLiteral("GEdSigMacoELU"))); },
         [](QWidget *w) {
             // As a paste may leave it: refused when the field is left.
             auto *e = static_cast<QLineEdit *>(w);
             e->end(false);
             e->insert(QStringLiteral(",5"));
         },
         QStringLiteral(" 4.00 1.35 ")},
        // The caret and a selection mid-text, the view away from them.
        {"words typed mid-memo", 0, [this] { return static_cast<QWidget *>(F->MemoFich); },
         [](QWidget *w) {
             static_cast<QPlainTextEdit *>(w)->setPlainText(QStringLiteral("ligne\n").repeated(200) + Marque);
             ASSERT_TRUE(TModeleDataControl::EnregistrerTousChangements());
             Repos();
             TaperAuMilieu(w, 150, QStringLiteral("voûte "));
         },
         QStringLiteral("ligne\r\nvoûte ligne\r\n")},
        {"a line typed mid joint list", 1, [] { return static_cast<QWidget *>(FOrvane->MmJoints); },
         [](QWidget *w) { TaperAuMilieu(w, 2, QStringLiteral("; clé\n")); },
         QStringLiteral("0.000 0.000 -0.750 0.000\r\n; clé\r\n0.061 0.695 -0.678 0.825")},
        {"a line typed mid load list", 1, [] { return static_cast<QWidget *>(FOrvane->MmCharges); },
         [](QWidget *w) { TaperAuMilieu(w, 2, QStringLiteral("R Q U 1 500 2 0\n")); },
         QStringLiteral("R G U -0.75 2400 8.75 30\r\nR Q U 1 500 2 0\r\nR Q U -0.75 9500")},
        {"a figure typed mid-field, a selection after it", 1,
         [] { return static_cast<QWidget *>(FOrvane->Champ(QStringLiteral("GEdSigMacoELU"))); },
         [](QWidget *w) {
             auto *e = static_cast<QLineEdit *>(w);
             e->setCursorPosition(1);
             TaperAuCurseur(e, QStringLiteral("2"));
             e->setSelection(e->text().size(), -2);
         },
         QStringLiteral(" 42.00 1.35 ")},
        // Refused when the field is left; till then the copy keeps the value
        // last taken in, without a word.
        {"a text that is no integer", 1,
         [] { return static_cast<QWidget *>(FOrvane->Champ(QStringLiteral("GEdNbMinJts"))); },
         [](QWidget *w) {
             auto *e = static_cast<QLineEdit *>(w);
             e->selectAll();
             e->insert(QStringLiteral("12"));
             ASSERT_TRUE(TModeleDataControl::EnregistrerTousChangements());
             Repos();
             // As a paste may leave it, the caret inside.
             e->setCursorPosition(1);
             e->insert(QStringLiteral(",5"));
             EXPECT_EQ(e->text(), QStringLiteral("1,52"));
         },
         QStringLiteral(" 1.50 12 9 40 ")},
    };
    for (const auto &l : lignes) {
        SCOPED_TRACE(l.Nom);
        Demarrer();
        const QString doc = Copier(QStringLiteral("PontPleinCintre.OVR"));
        Ouvrir(doc);
        ASSERT_NE(FichPbActif, nullptr);
        MarquerMemo();
        SelectionnerOnglet(l.Onglet);
        QWidget *w = l.Editeur();
        ASSERT_NE(w, nullptr);
        w->setFocus();
        Repos();
        l.Saisir(w);
        const QStringList images = Images();
        const QString memo = FichPbActif->MemoFich;
        const QString annuler = F->DC->TexteListeUR(TModeleDataControl::URundo);
        const QString editeur = EtatEditeur(w);
        D.Messages.clear();

        F->DF->TimerSvgAuto();
        TRepartiteurRepos::Instance().Executer();

        QFile f(doc + QStringLiteral(".SVG"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString copie = DepuisAnsi(f.readAll());
        EXPECT_TRUE(copie.contains(l.DansLaCopie)) << copie.toStdString();
        // Nothing moved: the editor, the document's own data, the history.
        EXPECT_EQ(EtatEditeur(w).toStdString(), editeur.toStdString());
        EXPECT_EQ(Images(), images);
        EXPECT_EQ(FichPbActif->MemoFich, memo);
        EXPECT_EQ(F->DC->TexteListeUR(TModeleDataControl::URundo), annuler);
        EXPECT_TRUE(D.Messages.isEmpty()) << D.Messages.join(u'|').toStdString();
        EXPECT_TRUE(F->SaisieEnCours());
        EXPECT_TRUE(F->AcFichEnr->isEnabled());

        // The text is still there to be taken, and no copy comes again for it.
        QFile::remove(f.fileName());
        F->DF->TimerSvgAuto();
        TRepartiteurRepos::Instance().Executer();
        EXPECT_FALSE(QFile::exists(f.fileName()));
        FermerFenetre();
    }
}

// What each relay holds of a text being typed: changed, several values.
QStringList EtatRelais()
{
    QStringList l;
    for (const TdcBaseRelais *r : TdcBaseRelais::Relais())
        l << r->Nom() + QStringLiteral(" modifié %1 multiple %2").arg(r->Modifie()).arg(r->AffichageMultiple());
    return l;
}

// Whether a copy is due is a look at the editors, which may come inside any
// command: a text typed over two cases' differing values, not yet left,
// leaves every relay as the typing left it, through the check and the copy.
// Left, it goes to both cases.
TEST_F(CopieSvgATousMoments, TheCheckForACopyChangesNoRelay)
{
    Demarrer();
    const QString doc = Copier(QStringLiteral("PlusieursCas.OVR"));
    Ouvrir(doc);
    ASSERT_NE(FichPbActif, nullptr);
    F->TC->DeSelect();
    F->TC->SetSelection(1, true);
    F->TC->SetSelection(2, true);
    F->TC->ChangeSel();
    Repos();
    TdcGenEdit *g = FOrvane->Champ(QStringLiteral("GEdSigMacoELU"));
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->AffichageMultiple());
    g->setFocus();
    Repos();
    g->insert(QStringLiteral("3.5"));
    const std::string relais = EtatRelais().join(u'|').toStdString();
    ASSERT_NE(relais.find("GEdSigMacoELU modifié 0 multiple 1"), std::string::npos) << relais;

    // The document is as read: the check asks for the text being typed.
    F->DF->TimerSvgAuto();
    TRepartiteurRepos::Instance().Executer();
    ASSERT_TRUE(QFile::exists(NomCopieSvgAuto(doc, QStringLiteral("OVR"))));
    EXPECT_EQ(EtatRelais().join(u'|').toStdString(), relais);
    EXPECT_TRUE(D.Messages.isEmpty()) << D.Messages.join(u'|').toStdString();
    EXPECT_TRUE(F->SaisieEnCours());
    EXPECT_EQ(EtatRelais().join(u'|').toStdString(), relais);

    ASSERT_TRUE(TModeleDataControl::EnregistrerTousChangements());
    Repos();
    for (int ix : {1, 2}) {
        auto *c = dynamic_cast<TCalcul *>(static_cast<TObjTab *>(F->TC->GetObjet(ix)));
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->CalcToStr(false).contains(QStringLiteral(" 3.50 1.35 "))) << ix;
    }
}

} // namespace
