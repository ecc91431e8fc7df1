// Keys and clicks that follow a command at once, before the program has had
// an idle moment: each lands on the editors as the step before left them.
// Every sequence runs on fresh copies of the document with an idle moment
// after each step, in a burst (nothing processed between the steps, the
// display pass asked for by a step still waiting), and with the idle moment
// one key late; all must end the same, with what the person typed captured
// and saved.
#include "controls/TDataControl.h"
#include "controls/TdcMemo.h"
#include "controls/TdcTabControl.h"
#include "document/NomsDocument.h"
#include "document/TDocFich.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <vector>

#include "GestionnairesRepos.h"
#include "SaisieCopieEssai.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// One key or click; a command is a step that may ask for a display pass.
struct TEtape
{
    std::function<void()> faire;
    bool commande = true;
};
using TEtapes = std::vector<TEtape>;

QWidget *Focus()
{
    return QApplication::focusWidget();
}

// A key as the platform delivers it: to the focused widget, the shortcut
// step first.
TEtapes Touche(Qt::Key touche, Qt::KeyboardModifiers modificateurs = Qt::NoModifier)
{
    return { { [=] {
        QWidget *w = Focus();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, touche, modificateurs);
    } } };
}

// Ctrl held down over several presses of a key, as a person undoes step
// after step: one press of Ctrl, then each key pressed and released with it
// held (the shortcut step first), then Ctrl released.
TEtapes ControleTenu(Qt::Key touche, int fois)
{
    auto controle = [](bool presse) {
        return TEtape{ [=] {
                          QWidget *w = Focus();
                          ASSERT_NE(w, nullptr);
                          QTest::simulateEvent(w, presse, Qt::Key_Control,
                              presse ? Qt::NoModifier : Qt::ControlModifier, QString(), false);
                      },
            false };
    };
    TEtapes etapes{ controle(true) };
    for (int i = 0; i < fois; ++i)
        etapes.push_back({ [=] {
            QWidget *w = Focus();
            ASSERT_NE(w, nullptr);
            const QString texte(QChar::fromLatin1(QTest::keyToAscii(touche)));
            QTest::simulateEvent(w, true, touche, Qt::ControlModifier, texte, false);
            QTest::simulateEvent(w, false, touche, Qt::ControlModifier, texte, false);
        } });
    etapes.push_back(controle(false));
    return etapes;
}

// Characters typed, one step each.
TEtapes Texte(const QString &texte)
{
    TEtapes etapes;
    for (QChar c : texte)
        etapes.push_back({ [=] {
                              QWidget *w = Focus();
                              ASSERT_NE(w, nullptr);
                              QTest::keyClick(w, c.toLatin1());
                          },
            false });
    return etapes;
}

TEtapes Suite(std::initializer_list<TEtapes> l)
{
    TEtapes etapes;
    for (const TEtapes &e : l)
        etapes.insert(etapes.end(), e.begin(), e.end());
    return etapes;
}

// A click of the left button at the end of a field, or where the caret
// would go at position pos of a list (its end when pos is -1).
TEtapes Clic(std::function<QWidget *()> editeur, int pos = -1)
{
    return { { [=] {
        QWidget *w = editeur();
        ASSERT_NE(w, nullptr);
        QPoint point;
        QWidget *cible = w;
        if (qobject_cast<QLineEdit *>(w)) {
            point = QPoint(w->width() - 3, w->height() / 2);
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(w)) {
            QTextCursor c(memo->document());
            c.setPosition(pos < 0 ? memo->document()->characterCount() - 1 : pos);
            point = memo->cursorRect(c).center();
            cible = memo->viewport();
        }
        QTest::mouseClick(cible, Qt::LeftButton, Qt::NoModifier, point);
    } } };
}

// The lines where a differs from b.
std::string Differences(const std::string &a, const std::string &b)
{
    const QStringList la = QString::fromStdString(a).split(u'\n');
    const QStringList lb = QString::fromStdString(b).split(u'\n');
    QString d;
    for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i) {
        const QString x = la.value(i), y = lb.value(i);
        if (x != y)
            d += QStringLiteral("\n« %1 » au lieu de « %2 »").arg(x, y);
    }
    return d.toStdString();
}

struct TSequence
{
    const char *nom;
    int onglet;
    // Puts the caret where the sequence starts (with idle moments).
    std::function<void()> preparer;
    TEtapes etapes;
    // What the person expects once the sequence is over: "" when it holds.
    std::function<std::string()> attendu;
    // The undo steps it leaves before its last save: one for each editor
    // left changed since the save before, and one for a paste.
    qsizetype pas;
};

} // namespace

class SaisieApresCommande : public SaisieCopie
{
protected:
    // All a person sees and keeps: the editors, the caret, the cases, the
    // file on disk. Dates are left out: a run may cross
    // midnight.
    std::string Etat() const
    {
        QStringList l;
        for (const char *nom : { "GEdNivSolFini", "GEdPoiRempl", "GEdPoiArc" })
            l << QString::fromLatin1(nom) + u'=' + Champ(nom)->text();
        l << QStringLiteral("joints=") + FOrvane->MmJoints->TexteCRLF()
          << QStringLiteral("charges=") + FOrvane->MmCharges->TexteCRLF()
          << QStringLiteral("mémo=") + F->MemoFich->TexteCRLF();
        QWidget *w = Focus();
        l << QStringLiteral("focus=") + (w ? w->objectName() : QString());
        if (auto *champ = qobject_cast<QLineEdit *>(w))
            l << QStringLiteral("caret=%1 sélection=%2")
                     .arg(champ->cursorPosition())
                     .arg(champ->selectedText());
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
            l << QStringLiteral("caret=%1 sélection=%2")
                     .arg(memo->textCursor().position())
                     .arg(memo->textCursor().selectedText());
        l << Images();
        l << QStringLiteral("modifié=%1").arg(F->AcFichEnr->isEnabled());
        l << QStringLiteral("fichier=") + Fichier();
        return l.join(u'\n')
            .replace(QRegularExpression(QStringLiteral("\\d\\d/\\d\\d/\\d{4}")),
                QStringLiteral("jj/mm/aaaa"))
            .toStdString();
    }

    // How the idle moments fall between the steps.
    enum TRythme {
        Calme, // after every step
        Rafale, // none until the end
        Tardif, // after each character typed, never right after a command:
                // the pass a command asked for comes one key too late
    };

    std::string Jouer(const TSequence &s, TRythme rythme)
    {
        static const char *const noms[] = { "au calme", "en rafale", "en retard" };
        SCOPED_TRACE(noms[rythme]);
        OuvrirCopie(QStringLiteral("%1-%2").arg(&s - Sequences().data()).arg(int(rythme)));
        if (HasFatalFailure())
            return {};
        SelectionnerOnglet(s.onglet);
        s.preparer();
        Repos();
        // Every sequence ends with a save, which starts a new undo list: the
        // steps are counted as it starts.
        QStringList pas;
        for (const TEtape &e : s.etapes) {
            if (&e == &s.etapes.back())
                pas = F->DC->Historique().Libelles(TModeleDataControl::URundo);
            e.faire();
            if (rythme == Calme)
                Repos();
            else if (rythme == Tardif && !e.commande)
                TRepartiteurRepos::Instance().Executer();
        }
        Repos();
        EXPECT_EQ(s.attendu(), "");
        EXPECT_EQ(pas.size(), s.pas) << pas.join(u'|').toStdString();
        EXPECT_TRUE(D.Messages.isEmpty()) << D.Messages.join(u'/').toStdString();
        return Etat() + "\n" + pas.join(u'|').toStdString();
    }

    std::vector<TSequence> FSequences;

    const std::vector<TSequence> &Sequences()
    {
        std::vector<TSequence> &sequences = FSequences;
        if (!sequences.empty())
            return sequences;
        auto niveau = [this] { return static_cast<QWidget *>(Niveau()); };
        auto poids = [this] { return static_cast<QWidget *>(Poids()); };
        auto charges = [] { return static_cast<QWidget *>(FOrvane->MmCharges); };
        auto joints = [] { return static_cast<QWidget *>(FOrvane->MmJoints); };
        auto saisirNiveau = [this] {
            Niveau()->setFocus();
            Niveau()->selectAll();
        };
        const TEtapes enregistrer = Touche(Qt::Key_S, Qt::ControlModifier);
        const TEtapes coller = Touche(Qt::Key_V, Qt::ControlModifier);
        auto verifier = [](std::initializer_list<std::pair<const char *, bool>> l) {
            std::string s;
            for (const auto &[quoi, ok] : l)
                if (!ok)
                    s += std::string(quoi) + "; ";
            return s;
        };
        sequences = {
            { "Tab puis des chiffres dans le champ suivant", 1, saisirNiveau,
                Suite({ Texte(QStringLiteral("6.5")), Touche(Qt::Key_Tab),
                    Texte(QStringLiteral("1003")), Touche(Qt::Key_Tab), enregistrer }),
                [=, this] {
                    return verifier({ { "niveau 6.5", Base().NivSolFini == 6.5 },
                        { "poids 1003", Base().PoiVolRempl == 1003.0 },
                        { "fichier", Fichier().contains(QStringLiteral("6.50 1003.00 2300.00")) },
                        { "enregistré", !F->AcFichEnr->isEnabled() } });
                },
                2 },
            { "Maj+Tab puis des chiffres dans le champ précédent", 1,
                [this] {
                    Poids()->setFocus();
                    Poids()->selectAll();
                },
                Suite({ Texte(QStringLiteral("1005")), Touche(Qt::Key_Backtab, Qt::ShiftModifier),
                    Texte(QStringLiteral("7")), Touche(Qt::Key_Tab), enregistrer }),
                [=, this] {
                    return verifier({ { "niveau 7", Base().NivSolFini == 7.0 },
                        { "poids 1005", Base().PoiVolRempl == 1005.0 },
                        { "fichier",
                            Fichier().contains(QStringLiteral("7.00 1005.00 2300.00")) } });
                },
                2 },
            // The click selects the field's whole text, as its focus does.
            { "un clic dans un autre champ puis des chiffres", 1, saisirNiveau,
                Suite({ Texte(QStringLiteral("6.5")), Clic(poids), Touche(Qt::Key_Backspace),
                    Texte(QStringLiteral("1")), Clic(niveau), enregistrer }),
                [=, this] {
                    return verifier({ { "niveau 6.5", Base().NivSolFini == 6.5 },
                        { "poids 1", Base().PoiVolRempl == 1.0 },
                        { "fichier", Fichier().contains(QStringLiteral("6.50 1.00 2300.00")) } });
                },
                2 },
            { "Ctrl+S puis des mots dans le mémo", 0, [this] { F->MemoFich->setFocus(); },
                Suite({ Touche(Qt::Key_End, Qt::ControlModifier), Texte(QStringLiteral(" abc")),
                    enregistrer, Texte(QStringLiteral(" de")), enregistrer }),
                [=] {
                    return verifier(
                        { { "mémo", FichPbActif->MemoFich.endsWith(QStringLiteral(" abc de")) },
                            { "fichier", Fichier().contains(QStringLiteral(" abc de<")) },
                            { "enregistré", !F->AcFichEnr->isEnabled() } });
                },
                0 },
            { "un collage puis des touches dans un champ", 1,
                [=] {
                    saisirNiveau();
                    QGuiApplication::clipboard()->setText(QStringLiteral("2"));
                },
                Suite({ coller, Texte(QStringLiteral(".5")), Touche(Qt::Key_Tab), enregistrer }),
                [=, this] {
                    return verifier({ { "niveau 2.5", Base().NivSolFini == 2.5 },
                        { "fichier", Fichier().contains(QStringLiteral("2.50 1800.00")) } });
                },
                2 },
            { "un collage puis des touches dans une liste", 1,
                [this] {
                    FOrvane->MmCharges->setFocus();
                    FOrvane->MmCharges->moveCursor(QTextCursor::End);
                    QGuiApplication::clipboard()->setText(QStringLiteral("\n; coll"));
                },
                Suite({ coller, Texte(QStringLiteral("age")), Clic(poids), enregistrer }),
                [=] {
                    return verifier(
                        { { "charges",
                              Base().ChargesTxt.endsWith(QStringLiteral("\r\n; collage")) },
                            { "fichier", Fichier().contains(QStringLiteral("\r\n; collage")) } });
                },
                2 },
            { "une liste quittée puis des touches dans l'autre", 1,
                [this] {
                    FOrvane->MmCharges->setFocus();
                    FOrvane->MmCharges->moveCursor(QTextCursor::End);
                },
                Suite({ Touche(Qt::Key_Return), Texte(QStringLiteral("; a")), Clic(joints, 0),
                    Texte(QStringLiteral("; b")), Touche(Qt::Key_Return), Clic(charges),
                    enregistrer }),
                [=] {
                    return verifier({ { "charges",
                                          Base().ChargesTxt.endsWith(QStringLiteral("\r\n; a")) },
                        { "joints",
                            Base().JointsTxt.startsWith(QStringLiteral("; b\r\n; intrados")) },
                        { "fichier", Fichier().contains(QStringLiteral("; b\r\n; intrados")) } });
                },
                2 },
            { "Ctrl+Z puis des chiffres sur la valeur défaite", 1, saisirNiveau,
                Suite({ Texte(QStringLiteral("6.5")), Touche(Qt::Key_Z, Qt::ControlModifier),
                    Texte(QStringLiteral("4")), Touche(Qt::Key_Tab), enregistrer }),
                [=, this] {
                    return verifier({ { "niveau 4", Base().NivSolFini == 4.0 },
                        { "fichier", Fichier().contains(QStringLiteral("\r\n4.00 1800.00")) } });
                },
                1 },
            // Each step taken back meets the fields as the one before left
            // them, the second with no new press of Ctrl.
            { "Ctrl tenu sur deux Z après deux champs laissés", 1, saisirNiveau,
                Suite({ Texte(QStringLiteral("6.5")), Touche(Qt::Key_Tab), Texte(QStringLiteral("1003")),
                    Touche(Qt::Key_Tab), ControleTenu(Qt::Key_Z, 2), enregistrer }),
                [=, this] {
                    return verifier({ { "niveau 5.55", Base().NivSolFini == 5.55 },
                        { "poids 1800", Base().PoiVolRempl == 1800.0 },
                        { "champs", Niveau()->text() == QStringLiteral("5.55")
                                && Poids()->text() == QStringLiteral("1800") },
                        { "fichier",
                            Fichier().contains(QStringLiteral("\r\n5.55 1800.00 2300.00")) } });
                },
                0 },
        };
        return sequences;
    }
};

TEST_F(SaisieApresCommande, KeysTypedRightAfterACommandLandAsAfterAnIdleMoment)
{
    for (const TSequence &s : Sequences()) {
        SCOPED_TRACE(s.nom);
        const std::string calme = Jouer(s, Calme);
        ASSERT_FALSE(HasFatalFailure());
        for (TRythme r : { Rafale, Tardif }) {
            const std::string etat = Jouer(s, r);
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(Differences(etat, calme), "") << (r == Rafale ? "en rafale" : "en retard");
        }
    }
}

// A copy falls due while the display pass a command asked for still waits,
// and the person types before any idle moment: the keys run that pass, not
// the copy, which waits for the idle moment and holds them.
TEST_F(SaisieApresCommande, ACopyDueWaitsForTheIdleMomentAndHoldsTheKeysTypedBefore)
{
    OuvrirCopie(QStringLiteral("copie-due"));
    ASSERT_FALSE(HasFatalFailure());
    SelectionnerOnglet(1);
    EntrerDans(Niveau());
    const QString copie = NomCopieSvgAuto(F->DF->PathFichier(), QStringLiteral("OVR"));
    ASSERT_FALSE(QFile::exists(copie));
    // A Ctrl left down by an earlier test of this program reads, at start,
    // as the key that resets the windows' places: not this test's concern.
    D.Messages.clear();
    const QString fichier = Fichier();
    auto jouer = [](const TEtapes &etapes) {
        for (const TEtape &e : etapes)
            e.faire();
    };

    jouer(Suite({ Texte(QStringLiteral("6.5")), Touche(Qt::Key_Tab) }));
    // The period ends, as the autosave timer ends it.
    F->DF->TimerSvgAuto();
    TRepartiteurRepos::Instance().Demander();
    jouer(Texte(QStringLiteral("12")));
    EXPECT_FALSE(QFile::exists(copie));
    ASSERT_EQ(Focus(), Poids());
    EXPECT_EQ(Poids()->text().toStdString(), "12");

    TournerBoucle();
    EXPECT_FALSE(TRepartiteurRepos::Instance().PassePrevue());
    QFile f(copie);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString copiee = DepuisAnsi(f.readAll());
    EXPECT_TRUE(copiee.contains(QStringLiteral("\r\n6.50 12.00 2300.00")))
        << copiee.mid(copiee.indexOf(QStringLiteral("Pont plein cintre")), 60).toStdString();
    // Still being typed, and the document itself untouched.
    EXPECT_EQ(Focus(), Poids());
    EXPECT_EQ(Poids()->text().toStdString(), "12");
    EXPECT_EQ(Fichier(), fichier);
    EXPECT_TRUE(D.Messages.isEmpty()) << D.Messages.join(u'/').toStdString();
}
