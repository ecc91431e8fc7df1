/*
 * Checks the Qt side of the platform layer: the cursor stack behind the override cursor, the idle
 * dispatcher's passes as the event loop, input and message boxes reach them, waits that serve the
 * loop, the clipboard writers, window bounds, guarded slots, and the dialogs' answers, placement
 * and cursors. A modal dialog blocks the calling test inside its own event loop, so
 * SurProchainDialogue polls from a timer that this loop serves and acts on the dialog once it
 * shows. The test that adds a dispatcher handler itself removes it, and the installed Qt dialogs
 * are reset when their scope ends.
 */
#include "shared/Attente.h"
#include "shared/Curseurs.h"
#include "shared/DialoguesQt.h"
#include "shared/DialoguesScript.h"
#include "shared/Erreur.h"
#include "shared/Fiches.h"
#include "shared/Garde.h"
#include "shared/OuvrirDocument.h"
#include "shared/PressePapiersQt.h"
#include "shared/PressePapiersSysteme.h"
#include "shared/RepartiteurRepos.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "GestionnairesRepos.h"

using namespace orvane;

namespace {

// Runs action on the next modal dialog as soon as it shows.
void SurProchainDialogue(std::function<void(QWidget *)> action)
{
    // The timer has no parent and outlives this call; it deletes itself through deleteLater once
    // it finds a modal widget. Its 10 ms ticks are served by the dialog's own loop while the
    // caller is blocked.
    auto *t = new QTimer;
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, [t, action] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            // Stopped before the action runs, so an action that opens or closes dialogs cannot be
            // triggered a second time by a later tick.
            t->stop();
            t->deleteLater();
            action(w);
        }
    });
    t->start();
}

// The cursor the person sees over w: the application's override when there
// is one, w's own otherwise.
int CurseurVuSur(const QWidget *w)
{
    // An override cursor hides the widget's own cursor, so it is checked first.
    const QCursor *c = QGuiApplication::overrideCursor();
    return int(c ? c->shape() : w->cursor().shape());
}

} // namespace

TEST(CurseursQt, StackDrivesTheOverrideCursor)
{
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Each call pushes a shape and RestaurerCurseur pops one; the override always shows the top
    // shape.
    CurseurSablier();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    CurseurFleche();
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    RestaurerCurseur();
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Popping the last entry removes the override instead of leaving a default shape set.
    RestaurerCurseur();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(RepartiteurReposQt, RequestsMakeOneCoalescedPassFromTheEventLoop)
{
    auto &r = TRepartiteurRepos::Instance();
    int passes = 0;
    // The dispatcher is a process-wide singleton and this handler captures a local, so it is
    // removed at the end with Retirer(id).
    const int id = r.Ajouter(TRepartiteurRepos::OrdreAffichage, [&] { ++passes; });
    // Two requests before the loop turns make a single pass: passes goes from 0 to 1, not 2.
    r.Demander();
    r.Demander();
    // Demander only plans a pass; nothing runs until the event loop is served.
    EXPECT_EQ(passes, 0);
    EXPECT_TRUE(r.PassePrevue());
    Attendre(30);  // serves the event loop
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(r.PassePrevue());
    r.Retirer(id);
}

// The display pass run before input turns the event loop (a wait, a message)
// and meets input there: the pass planned waits for the flush to end, then
// runs whole, the autosave at last.
TEST(RepartiteurReposQt, FlushBeforeInputIsNeverInterruptedByThePlannedPass)
{
    auto &r = TRepartiteurRepos::Instance();
    GestionnairesRepos g;
    int profondeur = 0;
    bool prevueDedans = false;
    // profondeur counts nested calls. At depth 0 the display handler runs a flush before input and
    // turns the loop from inside itself, and any handler reached there would log a "dans
    // l'affichage" name.
    g.Ajouter(TRepartiteurRepos::OrdreAffichage, [&] {
        g.Journal << (profondeur ? QStringLiteral("affichage dans l'affichage") : QStringLiteral("affichage"));
        if (profondeur++ == 0) {
            r.ExecuterAvantSaisie();
            TournerBoucle();
        }
        --profondeur;
    });
    g.Ajouter(TRepartiteurRepos::OrdreEtatCommandes, [&] {
        g.Journal << (profondeur ? QStringLiteral("commandes dans l'affichage") : QStringLiteral("commandes"));
        // Records whether the request is still planned while the flush is running its handlers.
        prevueDedans = r.PassePrevue();
    });
    g.Ajouter(TRepartiteurRepos::OrdreSauvegardeAuto,
              [&] { g.Journal << (profondeur ? QStringLiteral("copie dans l'affichage") : QStringLiteral("copie")); });
    r.Demander();
    // The flush runs display and command state only. The nested flush and loop turn run nothing,
    // so the log has no nested entries and no autosave.
    r.ExecuterAvantSaisie();
    EXPECT_EQ(g.Lu(), "affichage | commandes");
    EXPECT_TRUE(prevueDedans);
    // The flush leaves the pass planned, so the loop turn that follows runs it whole, autosave
    // last.
    EXPECT_TRUE(r.PassePrevue());
    g.Journal.clear();
    TournerBoucle();
    EXPECT_EQ(g.Lu(), "affichage | commandes | copie");
    EXPECT_FALSE(r.PassePrevue());
}

// A handler's fault is shown in a message box, whose event loop serves the
// timer and input: no idle work runs inside the pass that showed it, however
// that pass started and whatever comes in meanwhile; what was asked runs
// once, whole, after it.
TEST(RepartiteurReposQt, IdleWorkNeverRunsHalfwayThroughAnother)
{
    auto &r = TRepartiteurRepos::Instance();
    // The three ways a pass starts: from the timer, as the flush before input (which leaves out
    // the autosave), or by a direct call.
    const struct
    {
        const char *Nom;
        std::function<void()> Lancer;
        const char *Lancee;
    } passes[] = {
        {"passe de la minuterie", [&r] { r.Demander(); TournerBoucle(); }, "affichage | commandes | copie"},
        {"avant une saisie", [&r] { r.Demander(); r.ExecuterAvantSaisie(); }, "affichage | commandes"},
        {"passe à la main", [&r] { r.Executer(); }, "affichage | commandes | copie"},
    };
    // What happens while the fault's message is up: a request and a loop turn, a request and a
    // flush, or a direct call.
    const struct
    {
        const char *Nom;
        std::function<void()> Faire;
    } dedans[] = {
        {"demande, puis la boucle", [&r] { r.Demander(); TournerBoucle(); }},
        {"demande, puis une saisie", [&r] { r.Demander(); r.ExecuterAvantSaisie(); }},
        {"passe à la main", [&r] { r.Executer(); }},
    };
    for (const auto &p : passes) {
        for (const auto &d : dedans) {
            SCOPED_TRACE(std::string(p.Nom) + " / " + d.Nom);
            TDialoguesScriptPortee dialogues;
            GestionnairesRepos g;
            bool dansMessage = false;
            bool panne = true;
            const auto noter = [&](const QString &nom) {
                g.Journal << (dansMessage ? nom + QStringLiteral(" dans le message") : nom);
            };
            // The scripted message hook stands in for the box's loop: it runs the inner action
            // with dansMessage set, so any handler run at that point is logged with " dans le
            // message".
            dialogues.PendantMessage = [&](const QString &) {
                dansMessage = true;
                d.Faire();
                dansMessage = false;
            };
            // Fails on its first call only. The pass still runs the handlers after it, as the
            // expected logs show with commandes and copie.
            g.Ajouter(TRepartiteurRepos::OrdreAffichage, [&] {
                noter(QStringLiteral("affichage"));
                if (std::exchange(panne, false))
                    throw EErreur(QStringLiteral("Affichage impossible"));
            });
            g.Ajouter(TRepartiteurRepos::OrdreEtatCommandes, [&] { noter(QStringLiteral("commandes")); });
            g.Ajouter(TRepartiteurRepos::OrdreSauvegardeAuto, [&] { noter(QStringLiteral("copie")); });
            p.Lancer();
            // No expected entry carries " dans le message": nothing ran inside the outer pass
            // while its single message was shown.
            EXPECT_EQ(g.Lu(), p.Lancee);
            EXPECT_EQ(dialogues.Messages, QStringList{QStringLiteral("Affichage impossible")});
            // In all nine combinations, even a direct call, what the inner action asked for is
            // kept as a planned pass.
            EXPECT_TRUE(r.PassePrevue());
            g.Journal.clear();
            // One loop turn runs that pass once and whole, then clears it.
            TournerBoucle();
            EXPECT_EQ(g.Lu(), "affichage | commandes | copie");
            EXPECT_FALSE(r.PassePrevue());
        }
    }
}

TEST(Attente, WaitsServeTheEventLoop)
{
    bool servi = false;
    QTimer::singleShot(0, [&] { servi = true; });
    QElapsedTimer t;
    t.start();
    // Attendre returns after at least 30 ms and meanwhile runs the zero-delay timer posted before
    // it.
    Attendre(30);
    EXPECT_TRUE(servi);
    EXPECT_GE(t.elapsed(), 30);
    servi = false;
    QTimer::singleShot(0, [&] { servi = true; });
    // Patienter also serves the loop; only that the timer ran is checked, not how long it took.
    Patienter(20);
    EXPECT_TRUE(servi);
}

TEST(PressePapiers, OneCopyHoldsEveryForm)
{
    // The writer gathers every form and puts them on the clipboard together at Publier, so one
    // copy holds text, HTML, raw bytes and an image.
    TEcrivainPressePapiers e;
    e.Texte(QStringLiteral("a\tb"));
    e.Html(QStringLiteral("<table><tr><td>a</td></tr></table>"));
    e.Octets(FormatHtmlPressePapiers(), QByteArray("Version:0.9\r\n"));
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    e.Image(image);
    e.Publier();
    const QMimeData *m = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->text(), QStringLiteral("a\tb"));
    EXPECT_TRUE(m->hasHtml());
    // The raw bytes come back with a terminating NUL: the 13-character string reads back as 14
    // bytes.
    EXPECT_EQ(m->data(FormatHtmlPressePapiers()), QByteArray("Version:0.9\r\n", 14));
    EXPECT_EQ(qvariant_cast<QImage>(m->imageData()).size(), QSize(4, 3));
}

TEST(PressePapiers, RawBytesEmptyOrAddedToTheContent)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    // With false, the empty raw bytes are added to what the clipboard holds: the text stays and
    // the format holds a single NUL.
    CopierDansPressePapiers(FormatHtmlPressePapiers(), QByteArray(), false);
    const QMimeData *m = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(m->data(FormatHtmlPressePapiers()), QByteArray(1, '\0'));
    EXPECT_EQ(m->text(), QStringLiteral("avant"));
    // With true, the clipboard is emptied first: the format holds "x" plus its NUL, two bytes, and
    // the text is gone.
    CopierDansPressePapiers(FormatHtmlPressePapiers(), QByteArray("x"), true);
    m = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(m->data(FormatHtmlPressePapiers()), QByteArray("x", 2));
    EXPECT_FALSE(m->hasText());
}

TEST(Fiches, BoundsFromTextAndBackOntoTheScreen)
{
    QWidget w;
    w.setGeometry(10, 20, 200, 100);
    // Three numbers are not bounds, so the geometry is left as it was; four numbers set left, top,
    // width and height.
    RestaurerBornesFiche(QStringLiteral("120 80 640"), &w);
    EXPECT_EQ(w.geometry(), QRect(10, 20, 200, 100));
    RestaurerBornesFiche(QStringLiteral("120 80 300 200"), &w);
    EXPECT_EQ(w.geometry(), QRect(120, 80, 300, 200));

    const QRect travail = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect bureau = QGuiApplication::primaryScreen()->virtualGeometry();
    // The window is placed 100 pixels before the desktop's right edge and 50 above the work area,
    // 300 wide. It is moved so its frame's right edge meets the desktop's and its top meets the
    // work area's, and its size is kept.
    w.setGeometry(bureau.right() - 100, travail.top() - 50, 300, 200);
    GarderFicheDansEcran(&w);
    EXPECT_EQ(w.frameGeometry().topLeft(),
              QPoint(bureau.x() + bureau.width() - w.frameGeometry().width(), travail.top()));
    EXPECT_EQ(w.size(), QSize(300, 200));

    QWidget enfant(&w);
    QWidget petit(&enfant);
    // FicheParente climbs to the top-level widget; the top-level itself has no parent form and
    // gives nullptr.
    EXPECT_EQ(FicheParente(&petit), &w);
    EXPECT_EQ(FicheParente(&w), nullptr);
}

TEST(Garde, SlotFaultIsShownAndTheSignalGoesOn)
{
    TDialoguesScriptPortee d;
    QPushButton bouton;
    bool recu = false;
    // Garde wraps each slot: the first slot's fault becomes one message, click returns normally,
    // and the other connection still receives checked = true.
    QObject::connect(&bouton, &QPushButton::clicked, &bouton,
                     Garde([] { throw EErreur(QStringLiteral("erreur conception: procDud=Nil")); }));
    QObject::connect(&bouton, &QPushButton::toggled, &bouton, Garde([&](bool b) { recu = b; }));
    bouton.setCheckable(true);
    bouton.click();
    EXPECT_TRUE(recu);
    EXPECT_EQ(d.Messages, QStringList{QStringLiteral("erreur conception: procDud=Nil")});
}

TEST(DialoguesQt, ConfirmationOpensAtTheMouseWithinTheScreen)
{
    TDialoguesQt dlg;
    const QSize ecran = QGuiApplication::primaryScreen()->size();
    // The mouse sits 5 pixels from the bottom-right corner, so a box opened at the mouse would
    // overflow. It is pulled back so its frame ends exactly at the screen's right and bottom.
    QCursor::setPos(ecran.width() - 5, ecran.height() - 5);
    QRect place;
    int curseur = 0;
    SurProchainDialogue([&](QWidget *w) {
        place = w->frameGeometry();
        curseur = CurseurVuSur(w);
        static_cast<QMessageBox *>(w)->button(QMessageBox::Yes)->click();
    });
    EXPECT_TRUE(dlg.Confirmer(QStringLiteral("Enregistrer ?\rOui ou non")));
    EXPECT_EQ(place.right() + 1, ecran.width());
    EXPECT_EQ(place.bottom() + 1, ecran.height());
    EXPECT_EQ(curseur, int(Qt::ArrowCursor));
    // The arrow seen over the box is its own cursor, not an override, and no override is left once
    // the box closes.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    QCursor::setPos(30, 40);
    SurProchainDialogue([&](QWidget *w) {
        place = w->frameGeometry();
        // The \r\n in the question reaches the box as a single \n.
        EXPECT_EQ(static_cast<QMessageBox *>(w)->text(), QStringLiteral("a\nb"));
        static_cast<QMessageBox *>(w)->button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(dlg.Confirmer(QStringLiteral("a\r\nb")));
    // Where there is room, the box's top-left corner is at the mouse.
    EXPECT_EQ(place.topLeft(), QPoint(30, 40));
}

TEST(DialoguesQt, QuestionsAndInput)
{
    TDialoguesQt dlg;
    SurProchainDialogue([](QWidget *w) { static_cast<QMessageBox *>(w)->button(QMessageBox::Cancel)->click(); });
    // Each button maps to its IDialogues answer; Message only needs closing with Ok.
    EXPECT_EQ(dlg.QuestionOuiNonAnnuler(QStringLiteral("Enregistrer ?")), IDialogues::Annuler);
    SurProchainDialogue([](QWidget *w) { static_cast<QMessageBox *>(w)->button(QMessageBox::No)->click(); });
    EXPECT_EQ(dlg.QuestionOuiNonAnnuler(QStringLiteral("Enregistrer ?")), IDialogues::Non);
    SurProchainDialogue([](QWidget *w) { static_cast<QMessageBox *>(w)->button(QMessageBox::Ok)->click(); });
    dlg.Message(QStringLiteral("Données incorrectes"));

    SurProchainDialogue([](QWidget *w) {
        auto *d = static_cast<QInputDialog *>(w);
        d->setTextValue(QStringLiteral("Cas 2"));
        // Accepting returns true and writes the typed value back; rejecting returns false and
        // leaves the value as it was.
        d->accept();
    });
    QString v = QStringLiteral("Cas 1");
    EXPECT_TRUE(dlg.SaisirTexte(QStringLiteral("Renommer"), QStringLiteral("Nom :"), v));
    EXPECT_EQ(v, QStringLiteral("Cas 2"));
    SurProchainDialogue([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
    EXPECT_FALSE(dlg.SaisirTexte(QStringLiteral("Renommer"), QStringLiteral("Nom :"), v));
    EXPECT_EQ(v, QStringLiteral("Cas 2"));
}

// A dialog shown in the middle of a busy command, or of none, takes the
// command's cursor away while it waits: its text fields show their I-beam
// and its boxes their arrow, with no cursor forced over the application. The
// command's cursor and the cursor stack are as before after it.
TEST(DialoguesQt, EachDialogShowsItsOwnCursorsAndGivesTheCommandsBack)
{
    QTemporaryDir dir;
    TDialoguesQt qt;
    // Dialogues() and MessageAppli go through the installed dialogs, so the Qt ones are installed
    // for the whole test. TFin's destructor removes them on every way out, a failed ASSERT
    // included.
    DefinirDialogues(&qt);
    struct TFin
    {
        ~TFin() { DefinirDialogues(nullptr); }
    } fin;
    QString valeur;
    // What the mouse is taken to be over: the line edit of an input or file dialog, or the box
    // itself.
    const auto champ = [](QWidget *d) -> QWidget * { return d->findChild<QLineEdit *>(); };
    const auto boite = [](QWidget *d) { return d; };
    const struct
    {
        const char *Nom;
        std::function<void()> Appel;
        std::function<QWidget *(QWidget *)> Sous; // what the mouse is over
        Qt::CursorShape Attendu;
    } lignes[] = {
        {"Renommer", [&] { Dialogues().SaisirTexte(QStringLiteral("Renommer"), QStringLiteral("Nom :"), valeur); },
         champ, Qt::IBeamCursor},
        {"Enregistrer sous",
         [&] {
             valeur = dir.filePath(QStringLiteral("pont.OVR"));
             Dialogues().EnregistrerFichier(QStringLiteral("Enregistrer sous"), QStringLiteral("OVR (*.OVR)"),
                                            valeur);
         },
         champ, Qt::IBeamCursor},
        {"Ouvrir",
         [&] {
             valeur = dir.path();
             Dialogues().OuvrirFichier(QStringLiteral("Ouvrir"), QStringLiteral("OVR (*.OVR)"), valeur);
         },
         champ, Qt::IBeamCursor},
        {"question à la souris", [] { Dialogues().Confirmer(QStringLiteral("Continuer ?")); }, boite,
         Qt::ArrowCursor},
        {"message", [] { MessageAppli(QStringLiteral("le calcul demande au moins 10 joints")); }, boite,
         Qt::ArrowCursor},
    };
    for (const auto &l : lignes)
        for (bool occupe : {true, false}) {
            SCOPED_TRACE(std::string(l.Nom) + (occupe ? " pendant une commande" : " hors commande"));
            const int profondeur = ProfondeurPileCurseurs();
            // The hourglass is an RAII object held in an optional, so it covers only the busy half
            // of each row and is released before the stack depth is checked.
            std::optional<TCurseurSablier> sablier;
            if (occupe)
                sablier.emplace();
            const int avant = CurseurAffiche();
            bool vu = false;
            const QCursor *pendant = nullptr;
            int sous = -1;
            SurProchainDialogue([&](QWidget *d) {
                vu = true;
                pendant = QGuiApplication::overrideCursor();
                if (QWidget *w = l.Sous(d))
                    sous = CurseurVuSur(w);
                static_cast<QDialog *>(d)->reject();
            });
            l.Appel();
            EXPECT_TRUE(vu);
            // While the dialog waits, no override cursor is set, so its fields show the I-beam and
            // its boxes the arrow.
            EXPECT_EQ(pendant, nullptr);
            EXPECT_EQ(sous, int(l.Attendu));
            // After the dialog, the cursor shown is the one from before: the hourglass during a
            // command, the default otherwise.
            EXPECT_EQ(CurseurAffiche(), avant);
            EXPECT_EQ(CurseurAffiche(), occupe ? int(Qt::WaitCursor) : crDefaut);
            sablier.reset();
            // Releasing the hourglass brings the stack back to the depth it had before the row.
            EXPECT_EQ(ProfondeurPileCurseurs(), profondeur);
        }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The caller asks whether to replace an existing file, in its own words: the
// save dialog itself must not ask first.
TEST(DialoguesQt, TheSaveDialogAsksNothingOfItsOwn)
{
    QTemporaryDir dir;
    const QString existant = dir.filePath(QStringLiteral("pont.OVR"));
    {
        QFile f(existant);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    TDialoguesQt dlg;
    bool question = false;
    // Answers yes to any message box and notes it, so a replace question from the save dialog
    // would be recorded instead of blocking the test.
    QTimer veille;
    veille.setInterval(10);
    QObject::connect(&veille, &QTimer::timeout, [&] {
        if (auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            question = true;
            m->button(QMessageBox::Yes)->click();
        }
    });
    veille.start();
    SurProchainDialogue([&](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        ASSERT_NE(d, nullptr);
        // The chosen file already exists, which is when a save dialog would ask whether to replace
        // it.
        d->selectFile(existant);
        static_cast<QDialog *>(d)->accept();
    });
    QString chemin = existant;
    EXPECT_TRUE(dlg.EnregistrerFichier(QStringLiteral("enregistrer le document"),
                                       QStringLiteral("fichiers OVR (*.OVR)"), chemin));
    veille.stop();
    EXPECT_FALSE(question);
    // The path comes back with the platform's native separators.
    EXPECT_EQ(chemin, QDir::toNativeSeparators(existant));
}

TEST(OuvrirDocument, MissingFileIsReportedInFrench)
{
    TDialoguesScriptPortee d;
    // A missing file gives 0 and one message: the path, then " :\r", then the French reason.
    EXPECT_EQ(OuvrirDocumentParams(QString(), QStringLiteral("/nulle/part/aide.pdf"), QStringLiteral("a b"), true), 0);
    EXPECT_EQ(d.Messages,
              QStringList{QStringLiteral("/nulle/part/aide.pdf :\rpas trouvé le fichier spécifié")});
}

TEST(PressePapiers, CoreContentGoesOnTheSystemClipboard)
{
    TPressePapiersQt p;
    TContenuPressePapiers c;
    c.Texte = QStringLiteral("Joint\t1");
    c.FormatHtml = QByteArray("Version:1.0\r\n");
    // true replaces the clipboard's content: the text, and the raw HTML format read back with its
    // NUL as 14 bytes; there is no HTML because the content has none.
    p.Ecrire(c, true);
    const QMimeData *m = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(m->text(), QStringLiteral("Joint\t1"));
    EXPECT_EQ(m->data(FormatHtmlPressePapiers()), QByteArray("Version:1.0\r\n", 14));
    EXPECT_FALSE(m->hasHtml());

    TContenuPressePapiers h;
    h.Html = QStringLiteral("<b>x</b>");
    p.Ecrire(h, false);  // joins what is there
    m = QGuiApplication::clipboard()->mimeData();
    EXPECT_TRUE(m->hasHtml());
    EXPECT_EQ(m->text(), QStringLiteral("Joint\t1"));
}
