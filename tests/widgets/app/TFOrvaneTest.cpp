#include "app/TFOrvane.h"

#include "ArcsEssai.h"
#include "app/ChampsFiche.h"
#include "app/TFGenArc.h"
#include "app/TFsynthese.h"
#include "controls/TDataControl.h"
#include "controls/TPageControl.h"
#include "controls/TdcGenEdit.h"
#include "controls/TdcMemo.h"
#include "document/TCalcul.h"
#include "document/TFichPb.h"
#include "model/TDonneesAppli.h"
#include "output/IPressePapiers.h"
#include "output/Synthese.h"
#include "output/TFrmPbx.h"
#include "output/TVuePageWB.h"
#include "shared/DialoguesScript.h"
#include "shared/Polices.h"
#include "shared/RepartiteurRepos.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTextBlock>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace orvane;

namespace {

// The frame in a window of its own with a binding panel, over a document
// whose cases the test selects.
class FrameOrvane : public ::testing::Test
{
protected:
    QWidget fenetre;
    QWidget *panneau = new QWidget(&fenetre);
    TDataControl *DC = new TDataControl(&fenetre);
    TFOrvane *frame = nullptr;
    TFichPb doc;
    std::vector<std::unique_ptr<TCalcul>> cas;
    TDialoguesScriptPortee dialogues;

    void SetUp() override
    {
        FichPbActif = &doc;
        DC->OnGetObjetsAEditer = [this] {
            ArrayOfPointer r;
            for (TCalcul *c : std::as_const(doc.CalculsSel))
                r.append(c);
            return r;
        };
        DC->OnAfficher = [](void *p) {
            if (p)
                static_cast<TCalcul *>(p)->AfficherDonnees();
        };
        DC->OnLireFiche = [](void *p) {
            if (p)
                static_cast<TCalcul *>(p)->LireFiche();
        };
        frame = CreerFrameAppli(&fenetre, panneau);
        frame->Lier(DC);
        fenetre.resize(1000, 760);
        panneau->resize(1000, 760);
        fenetre.show();
    }
    void TearDown() override
    {
        cas.clear();
        delete frame;
        FichPbActif = nullptr;
        TRepartiteurRepos::Instance().Executer();
    }

    TCalcul *AjouterCas(int nbJoints = 11)
    {
        cas.push_back(std::make_unique<TCalcul>());
        TCalcul *c = cas.back().get();
        ArcPleinCintreEssai(*c->DAP, nbJoints);
        c->DAP->Data.NbPtsPassage = 7;
        c->DAP->Data.NbPasEffort = 20;
        c->DAP->Data.CoefHSup = 1.1;
        c->DAP->Data.CoefHInf = 0.9;
        doc.Calculs.append(c);
        return c;
    }
    // A new selection of cases, then the panel's display pass.
    void Selectionner(std::initializer_list<TCalcul *> sel)
    {
        doc.CalculsSel = sel;
        DC->Afficher();
        TRepartiteurRepos::Instance().Executer();
    }
    QString Texte(const char *champ) { return frame->Champ(QString::fromLatin1(champ))->text(); }
    // What the user types in a field (captured later).
    void Saisir(const char *champ, const QString &texte)
    {
        frame->Champ(QString::fromLatin1(champ))->TypeText(texte);
    }
    QString ListeUndo() { return DC->TexteListeUR(TModeleDataControl::URundo); }
    void CliquerOnglet(int index)
    {
        QTabBar *barre = frame->PC->tabBar();
        const QPointF p = barre->tabRect(index).center();
        QMouseEvent appui(QEvent::MouseButtonPress, p, barre->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(barre, &appui);
        QMouseEvent relache(QEvent::MouseButtonRelease, p, barre->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(barre, &relache);
    }
    int PixelsFuniculaire()
    {
        const QImage im = FrmPbx->PBx->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                n += im.pixelColor(x, y) == QColor(Qt::red);
        return n;
    }
};

TEST_F(FrameOrvane, MontreUnCas)
{
    TCalcul *c = AjouterCas();
    c->DAP->Data.NivSolFini = 6.5;
    c->DAP->Data.CoefHSup = 1.25;
    c->DAP->Data.NbClavBloqGD.v2 = 1;
    Selectionner({c});
    EXPECT_EQ(frame->Champ(QStringLiteral("GEdRepere"))->text(), QStringLiteral("Arc"));
    EXPECT_EQ(frame->Champ(QStringLiteral("GEdNivSolFini"))->text(), QStringLiteral("6.50"));
    EXPECT_EQ(frame->Champ(QStringLiteral("GEdPoiRempl"))->text(), QStringLiteral("1800"));
    EXPECT_EQ(frame->Champ(QStringLiteral("GEdAmpEffNor"))->text(), QStringLiteral("1.25"));
    EXPECT_EQ(frame->Champ(QStringLiteral("GEdNbClavBloqD"))->text(), QStringLiteral("1"));
    EXPECT_EQ(frame->MmJoints->toPlainText().count(QLatin1Char('\n')), 11);
    EXPECT_EQ(frame->DACourant(), c->DAP.get());
}

// The lists' columns line up whatever font the system calls fixed, at the
// size of that font.
TEST_F(FrameOrvane, ListesEnChasseFixe)
{
    const QFont systeme = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (TdcMemo *m : {frame->MmJoints, frame->MmCharges}) {
        EXPECT_TRUE(AvancesEgales(m->font(), QStringLiteral(" .-0123456789abcdefghijklmnopqrstuvwxyzé")))
            << m->objectName().toStdString();
        EXPECT_EQ(QFontInfo(m->font()).pixelSize(), QFontInfo(systeme).pixelSize());
    }
}

TEST_F(FrameOrvane, QuitterDonneesCalculeEtDessine)
{
    TCalcul *c = AjouterCas();
    Selectionner({c});
    ASSERT_EQ(c->EtatCalcul(), 0);
    CliquerOnglet(TFOrvane::PageDessin);
    EXPECT_EQ(frame->PC->currentIndex(), TFOrvane::PageDessin);
    EXPECT_EQ(c->EtatCalcul(), 1);
    EXPECT_TRUE(dialogues.Messages.isEmpty()) << dialogues.Messages.join(u'|').toStdString();
    EXPECT_TRUE(frame->PnStatutCalcul->text().contains(QStringLiteral(" funiculaire(s) trouvé(s) sur ")));
    EXPECT_GT(PixelsFuniculaire(), 20);

    // From the drawing to the note: no new calculation.
    c->DAP->SetResultatCalcul(0);
    CliquerOnglet(TFOrvane::PageResultats);
    EXPECT_EQ(frame->PC->currentIndex(), TFOrvane::PageResultats);
    EXPECT_EQ(c->EtatCalcul(), 0);
    EXPECT_TRUE(frame->WB->Page.Html().contains(QStringLiteral("Arc")));
    EXPECT_TRUE(frame->WB->toPlainText().contains(QStringLiteral("DONNEES")));
}

TEST_F(FrameOrvane, DeuxCasGardentLesDonnees)
{
    TCalcul *a = AjouterCas();
    TCalcul *b = AjouterCas();
    Selectionner({a, b});
    CliquerOnglet(TFOrvane::PageDessin);
    CliquerOnglet(TFOrvane::PageResultats);
    EXPECT_EQ(frame->PC->currentIndex(), TFOrvane::PageDonnees);
    EXPECT_EQ(a->EtatCalcul(), 0);
    EXPECT_EQ(b->EtatCalcul(), 0);
    // Nor by the keyboard.
    QKeyEvent ctrlTab(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier);
    QApplication::sendEvent(frame->PC, &ctrlTab);
    EXPECT_EQ(frame->PC->currentIndex(), TFOrvane::PageDonnees);
}

TEST_F(FrameOrvane, RetourAuxDonneesQuandLesCasChangent)
{
    TCalcul *a = AjouterCas();
    TCalcul *b = AjouterCas();
    Selectionner({a});
    CliquerOnglet(TFOrvane::PageResultats);
    ASSERT_EQ(frame->PC->currentIndex(), TFOrvane::PageResultats);
    // The same case shown again (after a captured edit): the page stays.
    Selectionner({a});
    EXPECT_EQ(frame->PC->currentIndex(), TFOrvane::PageResultats);
    // Another case: back to its data, without a calculation.
    Selectionner({b});
    EXPECT_EQ(frame->PC->currentIndex(), TFOrvane::PageDonnees);
    EXPECT_EQ(b->EtatCalcul(), 0);
}

TEST_F(FrameOrvane, CasCourantOublieQuandIlEstLibere)
{
    TCalcul *c = AjouterCas();
    Selectionner({c});
    CliquerOnglet(TFOrvane::PageDessin);
    ASSERT_NE(frame->DACourant(), nullptr);
    dialogues.Messages.clear();
    doc.Calculs.clear();
    doc.CalculsSel.clear();
    cas.clear();
    EXPECT_EQ(frame->DACourant(), nullptr);
    frame->BtPlusDInfos->click();
    frame->ReDessiner();
    EXPECT_TRUE(dialogues.Messages.isEmpty());
}

// A calculated arch whose joints are replaced by too few: the refusal is the
// status, and nothing of the earlier calculation stays in view.
TEST_F(FrameOrvane, CalculRefuseRienDuCalculPrecedent)
{
    TCalcul *c = AjouterCas();
    c->DAP->Data.NbJointsMin = 10;
    Selectionner({c});
    CliquerOnglet(TFOrvane::PageDessin);
    ASSERT_EQ(c->EtatCalcul(), 1);
    ASSERT_GT(PixelsFuniculaire(), 20);
    CliquerOnglet(TFOrvane::PageResultats);
    ASSERT_TRUE(frame->BtPlusDInfos->isEnabled());
    ASSERT_TRUE(frame->WB->Page.Html().contains(QStringLiteral("RESULTATS")));

    // Seven joints traced instead.
    CliquerOnglet(TFOrvane::PageDonnees);
    TDonneesAppli sept;
    ArcPleinCintreEssai(sept, 7);
    frame->MmJoints->TypeText(sept.Data.JointsTxt);
    TRepartiteurRepos::Instance().Executer();
    dialogues.Messages.clear();
    CliquerOnglet(TFOrvane::PageDessin);
    EXPECT_EQ(dialogues.Messages, QStringList(QStringLiteral("le calcul demande au moins 10 joints")));
    ASSERT_EQ(frame->PC->currentIndex(), TFOrvane::PageDessin);
    EXPECT_EQ(c->EtatCalcul(), -1);
    // The arch of the present data (a level, seven joints, intrados and
    // extrados), without thrust lines.
    EXPECT_EQ(FrmPbx->Ftxtra().count(QStringLiteral("LIGNE")), 1 + 7 + 2);
    EXPECT_EQ(PixelsFuniculaire(), 0);

    CliquerOnglet(TFOrvane::PageResultats);
    EXPECT_EQ(frame->PnStatutCalcul->text(), QStringLiteral("le calcul demande au moins 10 joints"));
    EXPECT_TRUE(frame->PnStatutCalcul->styleSheet().contains(QStringLiteral("#FF0000")));
    EXPECT_FALSE(frame->BtPlusDInfos->isEnabled());
    dialogues.Messages.clear();
    frame->BtPlusDInfosClick();
    EXPECT_TRUE(dialogues.Messages.isEmpty());
    const QString note = frame->WB->Page.Html();
    EXPECT_TRUE(note.contains(QStringLiteral("DONNEES")));
    EXPECT_FALSE(note.contains(QStringLiteral("RESULTATS")));
    EXPECT_TRUE(TexteSynthese(doc.Calculs).contains(QStringLiteral("|        -  |        -  |        -  |")));
}

// A refusal stands for the data refused only: whichever way the frame
// changes a case's inputs, the case is no longer refused but not calculated
// on its present data (black tab, empty status, no refusal in the note).
TEST_F(FrameOrvane, UnRefusNeTientQuePourLesDonneesRefusees)
{
    const auto taper = [this] {
        Saisir("GEdNivSolFini", QStringLiteral("7.5"));
        DC->EnregistrerChangements();
        TRepartiteurRepos::Instance().Executer();
    };
    const auto executer = [] { TRepartiteurRepos::Instance().Executer(); };
    const struct
    {
        const char *nom;
        std::function<void()> avant, changer;
    } chemins[] = {
        {"typed field", [] {}, taper},
        {"undo", taper, [&] { DC->Undo(); executer(); }},
        {"redo", [&] { taper(); DC->Undo(); executer(); }, [&] { DC->Redo(); executer(); }},
        {"loads pasted",
         [] { QGuiApplication::clipboard()->setText(QStringLiteral("R G P 1 600")); },
         [this] { frame->BtCollerCharges->click(); }},
        {"joints pasted",
         [] { QGuiApplication::clipboard()->setText(QStringLiteral("0 0 0 1\n1 1 1 2\n2 0 3 0\n")); },
         [this] { frame->BtCollerJoints->click(); }},
    };
    for (const auto &ch : chemins) {
        TCalcul *c = AjouterCas();
        c->DAP->Data.ChargesTxt = QStringLiteral("R G P 1 6o0 ; <b>voie</b>");
        Selectionner({c});
        ch.avant();
        CliquerOnglet(TFOrvane::PageResultats);
        ASSERT_EQ(c->EtatCalcul(), -1) << ch.nom;
        // The line as typed, in the status (never read as markup) and in the note.
        EXPECT_EQ(frame->PnStatutCalcul->text(),
                  QStringLiteral("liste de charges : erreur sur la ligne : R G P 1 6o0 ; <b>voie</b>"))
            << ch.nom;
        EXPECT_EQ(frame->PnStatutCalcul->textFormat(), Qt::PlainText);
        EXPECT_TRUE(frame->PnStatutCalcul->toolTip().contains(QStringLiteral("6o0 ; &lt;b&gt;voie&lt;/b&gt;")));
        EXPECT_TRUE(frame->WB->Page.Html().contains(QStringLiteral("CALCUL REFUSE"))) << ch.nom;
        CliquerOnglet(TFOrvane::PageDonnees);
        ch.changer();
        EXPECT_EQ(c->EtatCalcul(), 0) << ch.nom;
        EXPECT_TRUE(c->DAP->RefusCalcul().isEmpty()) << ch.nom;
    }
}

// A value no arch can have, typed in its field, refuses the calculation
// with the field's caption as the frame shows it; the value stays as typed.
TEST_F(FrameOrvane, ValeurImpossibleRefuseeAvecLeLibelleDuChamp)
{
    const auto libelle = [](const char *champ) {
        return QStringLiteral("« ") + LibelleAffiche(*ChampFiche(QString::fromLatin1(champ))) + QStringLiteral(" »");
    };
    const auto negative = [&](const char *champ, const char *valeur) {
        return QStringLiteral("valeur négative refusée pour ") + libelle(champ) + QStringLiteral(" : ")
               + QString::fromLatin1(valeur);
    };
    const struct
    {
        const char *champ, *tape;
        double valeur;
        QString statut;
    } cas[] = {
        {"GEdPoiRempl", "-1800", -1800, negative("GEdPoiRempl", "-1800")},
        {"GEdPoiArc", "-2200", -2200, negative("GEdPoiArc", "-2200")},
        {"GEdCreuxJoint", "-0.02", -0.02, negative("GEdCreuxJoint", "-0.02")},
        {"GEdPondG", "-1", -1, negative("GEdPondG", "-1")},
        {"GEdPondQ", "-1", -1, negative("GEdPondQ", "-1")},
        {"GEdLrgArc", "0", 0,
         QStringLiteral("largeur de joint impossible : ") + libelle("GEdLrgArc") + QStringLiteral(" moins deux fois ")
             + libelle("GEdCreuxJoint") + QStringLiteral(" donne 0 m aux joints écrits sans largeur")},
    };
    for (const auto &k : cas) {
        TCalcul *c = AjouterCas();
        Selectionner({c});
        Saisir(k.champ, QString::fromLatin1(k.tape));
        dialogues.Messages.clear();
        CliquerOnglet(TFOrvane::PageResultats);
        EXPECT_EQ(dialogues.Messages, QStringList(k.statut)) << k.champ;
        EXPECT_EQ(frame->PnStatutCalcul->text(), k.statut) << k.champ;
        EXPECT_EQ(c->EtatCalcul(), -1) << k.champ;
        EXPECT_TRUE(frame->WB->Page.Html().contains(QStringLiteral("CALCUL REFUSE"))) << k.champ;
        EXPECT_EQ(*ChampFiche(QString::fromLatin1(k.champ))->Reel.Lire(*c->DAP), k.valeur) << k.champ;
        CliquerOnglet(TFOrvane::PageDonnees);
    }
}

// "Synthèse" with a refused case beside a calculated one: the refusal names
// its case, the refused case has no figures, and the frame still shows the
// case it showed.
TEST_F(FrameOrvane, SyntheseCasRefuseACoteDUnCasCalcule)
{
    TCalcul *a = AjouterCas();
    TCalcul *b = AjouterCas();
    a->nomtab = QStringLiteral("Calculé");
    b->nomtab = QStringLiteral("Refusé");
    b->Calculer(true);
    ASSERT_EQ(b->EtatCalcul(), 1);
    b->DAP->Data.NbJointsMin = 20;
    Selectionner({a});
    CliquerOnglet(TFOrvane::PageResultats);
    const QString statut = frame->PnStatutCalcul->text();
    ASSERT_TRUE(statut.contains(QStringLiteral(" funiculaire(s) trouvé(s) sur ")));
    dialogues.Messages.clear();
    dialogues.Sujets.clear();

    // Events also run while the cases are calculated (the hourglass, the
    // message): the summary is read once it shows.
    QString synthese;
    QTimer guet;
    guet.setInterval(5);
    QObject::connect(&guet, &QTimer::timeout, [&] {
        if (Fsynthese && QApplication::activeModalWidget() == Fsynthese) {
            synthese = Fsynthese->MM->toPlainText();
            Fsynthese->reject();
        }
    });
    guet.start();
    frame->BtSynthese->click();
    guet.stop();
    EXPECT_EQ(dialogues.Messages, QStringList(QStringLiteral("le calcul demande au moins 20 joints")));
    EXPECT_EQ(dialogues.Sujets, QStringList(QStringLiteral("Refusé")));
    const QStringList lignes = synthese.split(u'\n');
    ASSERT_GE(lignes.size(), 6);
    EXPECT_TRUE(lignes[3].startsWith(QStringLiteral("|         Calculé |")));
    EXPECT_FALSE(lignes[3].contains(u'-'));
    EXPECT_EQ(lignes[5], QStringLiteral("|          Refusé |        -  |        -  |        -  |        - |        - |         - |         - |"));
    // The frame still shows the calculated case.
    EXPECT_EQ(frame->DACourant(), a->DAP.get());
    EXPECT_EQ(frame->PnStatutCalcul->text(), statut);
    EXPECT_TRUE(frame->BtPlusDInfos->isEnabled());
}

TEST_F(FrameOrvane, PlusDInfos)
{
    TCalcul *c = AjouterCas();
    Selectionner({c});
    CliquerOnglet(TFOrvane::PageResultats);
    c->DAP->Data.ReacVG = 100;
    frame->BtPlusDInfos->click();
    ASSERT_EQ(dialogues.Messages.size(), 1);
    EXPECT_TRUE(dialogues.Messages[0].startsWith(QStringLiteral("Réactions vert. : -gauche 100 daN")));
}

TEST_F(FrameOrvane, LectureDesChamps)
{
    TCalcul *c = AjouterCas();
    Selectionner({c});
    Saisir("GEdSigMacoELU", QStringLiteral("3.5"));
    frame->MmJoints->TypeText(QStringLiteral("0\t0\t0\t1\r\n1\t1\t1\t2\r\n2\t0\t2\t1\r\n"));
    TRepartiteurRepos::Instance().Executer();
    const TData &d = c->DAP->Data;
    EXPECT_EQ(d.SigMacoELUMPa, 3.5);
    EXPECT_EQ(d.SigJtELUui, 350000);
    EXPECT_EQ(d.JointsTxt, QStringLiteral("0 0 0 1\r\n1 1 1 2\r\n2 0 2 1\r\n"));
    EXPECT_EQ(d.Joints.size(), 3u);
    EXPECT_TRUE(c->DAP->Modified());
    // The panel shows the case again: the list as stored.
    EXPECT_EQ(frame->MmJoints->TexteCRLF(), d.JointsTxt);
    EXPECT_EQ(Texte("GEdSigMacoELU"), QStringLiteral("3.50"));
}

// What is read back is what the document stores: a strength typed 0.004
// shows and calculates as 0.00, so the validation says so.
TEST_F(FrameOrvane, LectureArrondieCommeLeDocument)
{
    TCalcul *c = AjouterCas();
    Selectionner({c});
    Saisir("GEdLrgArc", QStringLiteral("1.004"));
    Saisir("GEdSigMacoELU", QStringLiteral("0.004"));
    ASSERT_TRUE(DC->EnregistrerChangements());
    TRepartiteurRepos::Instance().Executer();
    EXPECT_EQ(c->DAP->Data.LargeurArc, 1.0);
    EXPECT_EQ(c->DAP->Data.SigMacoELUMPa, 0.0);
    EXPECT_EQ(Texte("GEdSigMacoELU"), QStringLiteral("0.00"));
    CliquerOnglet(TFOrvane::PageDessin);
    EXPECT_TRUE(dialogues.Messages.contains(QStringLiteral("la résistance du joint a été fixée à 1 MPa")));
    TRepartiteurRepos::Instance().Executer();
    EXPECT_EQ(frame->PC->currentIndex(), TFOrvane::PageDessin);
    EXPECT_EQ(Texte("GEdSigMacoELU"), QStringLiteral("1.00"));
}

// The identifier field speaks for the case it shows only: another case with
// an identifier calculates although the one shown has none.
TEST_F(FrameOrvane, IdentifiantDUnAutreCas)
{
    TCalcul *a = AjouterCas();
    TCalcul *b = AjouterCas();
    a->DAP->Repere.clear();
    Selectionner({a});
    b->Calculer(true);
    EXPECT_EQ(b->EtatCalcul(), 1);
    a->Calculer(true);
    EXPECT_EQ(a->EtatCalcul(), -1);
    EXPECT_TRUE(dialogues.Messages.isEmpty());
}

// Two cases edited together: common values shown, differing ones blank; a
// change of one field reaches both and leaves the other fields alone.
TEST_F(FrameOrvane, DeuxCasFusionnes)
{
    TCalcul *a = AjouterCas();
    TCalcul *b = AjouterCas();
    a->DAP->Data.NivSolFini = 6.5;
    b->DAP->Data.NivSolFini = 7;
    Selectionner({a, b});
    EXPECT_EQ(Texte("GEdNivSolFini"), QString());
    EXPECT_EQ(Texte("GEdPoiRempl"), QStringLiteral("1800"));
    EXPECT_FALSE(frame->BtDecalquer->isEnabled());
    Saisir("GEdPoiArc", QStringLiteral("2500"));
    ASSERT_TRUE(DC->EnregistrerChangements());
    EXPECT_EQ(a->DAP->Data.PoiVolArc, 2500);
    EXPECT_EQ(b->DAP->Data.PoiVolArc, 2500);
    EXPECT_EQ(a->DAP->Data.NivSolFini, 6.5);
    EXPECT_EQ(b->DAP->Data.NivSolFini, 7);
    EXPECT_EQ(ListeUndo(), QStringLiteral("Poids Vol.Arc"));
    Selectionner({a});
    EXPECT_TRUE(frame->BtDecalquer->isEnabled());
}

// A value typed, then a click on "Dessin": the value is taken, calculated
// and drawn; the display pass that follows leaves the drawing shown.
TEST_F(FrameOrvane, ValeurTapeePuisDessin)
{
    TCalcul *c = AjouterCas();
    Selectionner({c});
    Saisir("GEdNivSolFini", QStringLiteral("6.8"));
    CliquerOnglet(TFOrvane::PageDessin);
    EXPECT_EQ(c->DAP->Data.NivSolFini, 6.8);
    EXPECT_EQ(c->EtatCalcul(), 1);
    TRepartiteurRepos::Instance().Executer();
    EXPECT_EQ(frame->PC->currentIndex(), TFOrvane::PageDessin);
    EXPECT_GT(PixelsFuniculaire(), 20);
}

// A text that does not convert keeps the frame on its data.
TEST_F(FrameOrvane, ValeurIllisibleGardeLesDonnees)
{
    TCalcul *c = AjouterCas();
    Selectionner({c});
    Saisir("GEdNivSolFini", QStringLiteral("6..8"));
    CliquerOnglet(TFOrvane::PageDessin);
    EXPECT_EQ(frame->PC->currentIndex(), TFOrvane::PageDonnees);
    EXPECT_EQ(c->EtatCalcul(), 0);
    EXPECT_EQ(Texte("GEdNivSolFini"), QStringLiteral("6..8"));
    EXPECT_FALSE(dialogues.Messages.isEmpty());
}

TEST_F(FrameOrvane, CollerLesJointsEnUneEtape)
{
    TCalcul *c = AjouterCas();
    Selectionner({c});
    const QString avant = c->DAP->Data.JointsTxt;
    QGuiApplication::clipboard()->setText(QStringLiteral("1\t2\t3\t4\n5\t6\t7\t8\n"));
    frame->BtCollerJoints->click();
    EXPECT_EQ(c->DAP->Data.JointsTxt, QStringLiteral("1  2  3  4\r\n5  6  7  8\r\n"));
    EXPECT_EQ(ListeUndo(), QStringLiteral("coller les joints"));
    DC->Undo();
    EXPECT_EQ(c->DAP->Data.JointsTxt, avant);
}

// A list is read back with its TABs made blanks. Pasted into with Ctrl+V,
// it keeps the caret after the pasted text (also between TABs made blanks,
// one typed after it) and the lines in view; another case is shown from the
// top. "Coller les données" with an empty clipboard leaves the list as it is.
TEST_F(FrameOrvane, UneListeColleeGardeLeCurseurEtLaVue)
{
    TCalcul *c = AjouterCas(40);
    TCalcul *autre = AjouterCas(40);
    c->DAP->Data.ChargesTxt.clear();
    for (int i = 0; i < 40; ++i)
        c->DAP->Data.ChargesTxt += QStringLiteral("; charge %1\r\n").arg(i);
    const struct
    {
        TdcMemo *memo;
        QPushButton *coller;
        // Typed at the caret, not yet taken, the caret put back before it.
        QString tape;
        QString colle;
        // What the list holds where the caret was, once read back.
        QString lu;
    } listes[] = {
        {frame->MmJoints, frame->BtCollerJoints, QString(), QStringLiteral("1\t2\t3\t4\n"),
         QStringLiteral("1 2 3 4\r\n")},
        {frame->MmCharges, frame->BtCollerCharges, QStringLiteral("\t"), QStringLiteral("; a\tb "),
         QStringLiteral("; a b  ")},
    };
    for (const auto &l : listes) {
        SCOPED_TRACE(l.memo->objectName().toStdString());
        Selectionner({c});
        const QString avant = l.memo->TexteCRLF();
        const QString undo = ListeUndo();

        QApplication::clipboard()->setMimeData(new QMimeData);
        l.coller->click();
        TRepartiteurRepos::Instance().Executer();
        EXPECT_EQ(l.memo->TexteCRLF(), avant);
        EXPECT_EQ(ListeUndo(), undo);
        EXPECT_TRUE(dialogues.Messages.isEmpty()) << dialogues.Messages.join(QStringLiteral(" / ")).toStdString();

        l.memo->setFocus();
        QTextCursor k(l.memo->document()->findBlockByNumber(20));
        const int debut = k.position();
        l.memo->setTextCursor(k);
        l.memo->insertPlainText(l.tape);
        k.setPosition(debut);
        l.memo->setTextCursor(k);
        l.memo->verticalScrollBar()->setValue(17);
        const int defilement = l.memo->verticalScrollBar()->value();
        ASSERT_GT(defilement, 0);
        QApplication::clipboard()->setText(l.colle);
        QKeyEvent ctrlV(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QApplication::sendEvent(l.memo, &ctrlV);
        TRepartiteurRepos::Instance().Executer();
        QString attendu = avant;
        attendu.insert(debut + 20, l.lu); // the CRs of the 20 lines before
        EXPECT_EQ(l.memo->TexteCRLF(), attendu);
        EXPECT_EQ(l.memo->TexteCRLF(), l.memo == frame->MmJoints ? c->DAP->Data.JointsTxt : c->DAP->Data.ChargesTxt);
        EXPECT_EQ(l.memo->textCursor().position(), debut + l.colle.size());
        EXPECT_FALSE(l.memo->textCursor().hasSelection());
        EXPECT_EQ(l.memo->verticalScrollBar()->value(), defilement);

        Selectionner({autre});
        EXPECT_EQ(l.memo->textCursor().position(), 0);
        EXPECT_EQ(l.memo->verticalScrollBar()->value(), 0);
    }
}

// An undo while "Dessin" is shown changes the case under the drawing: the
// frame goes back to the data rather than show a drawing of other joints.
TEST_F(FrameOrvane, AnnulerSurLeDessinRevientAuxDonnees)
{
    TCalcul *c = AjouterCas();
    Selectionner({c});
    const QString avant = c->DAP->Data.JointsTxt;
    QGuiApplication::clipboard()->setText(QStringLiteral("0 0 -1 0\n1 1 1 2\n2 0 3 0\n"));
    frame->BtCollerJoints->click();
    CliquerOnglet(TFOrvane::PageDessin);
    TRepartiteurRepos::Instance().Executer();
    ASSERT_EQ(frame->PC->currentIndex(), TFOrvane::PageDessin);
    DC->Undo();
    TRepartiteurRepos::Instance().Executer();
    EXPECT_EQ(c->DAP->Data.JointsTxt, avant);
    EXPECT_EQ(frame->PC->currentIndex(), TFOrvane::PageDonnees);
}

TEST_F(FrameOrvane, CopierLesCharges)
{
    TCalcul *c = AjouterCas();
    c->DAP->Data.ChargesTxt = QStringLiteral("R G U 0 100 2\r\n");
    Selectionner({c});
    TPressePapiersMemoire pp;
    DefinirPressePapiers(&pp);
    frame->BtCopierCh->click();
    DefinirPressePapiers(nullptr);
    EXPECT_EQ(pp.Contenu.Texte.value_or(QString()), QStringLiteral("R G U 0 100 2\r\n"));
}

TEST_F(FrameOrvane, GenerateurAnnuleSansEffet)
{
    TCalcul *c = AjouterCas();
    Selectionner({c});
    const QString avant = c->DAP->Data.JointsTxt;
    TFGenArc gen(&fenetre);
    QTimer::singleShot(0, &gen, [&gen] { gen.BBAnnuler->click(); });
    frame->BtGenArc->click();
    EXPECT_EQ(c->DAP->Data.JointsTxt, avant);
    EXPECT_EQ(ListeUndo(), QString());
}

} // namespace
