// Damaged and foreign files met through the main window: a damaged document
// opens read-only after saying so, a foreign file does not open at all.
#include "app/DemarrageAppli.h"
#include "app/TFBaseM2.h"
#include "app/TFinfoRev.h"

#include "controls/TdcMemo.h"
#include "controls/TdcTabControl.h"
#include "document/RapportLecture.h"
#include "document/TCalcul.h"
#include "document/TDocFich.h"
#include "document/TFichPb.h"
#include "shared/DialoguesScript.h"
#include "shared/RepartiteurRepos.h"
#include "shared/Verrous.h"
#include "shared/WinRegFiche.h"

#include "FenetreEssai.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

class DocumentEndommageFenetre : public FenetreEssai
{
protected:
    QString Fichier(const QString &nom, const QByteArray &octets)
    {
        const QString chemin = Dir.filePath(nom);
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
        return chemin;
    }

    static QByteArray Exemple(const char *nom)
    {
        QFile f(QStringLiteral(ORVANE_EXAMPLES "/") + QString::fromLatin1(nom));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    static QByteArray Octets(const QString &chemin)
    {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
};

} // namespace

TEST_F(DocumentEndommageFenetre, AHalfDocumentOpensReadOnlyAfterSayingHowManyCasesWereRead)
{
    Demarrer();
    const QByteArray entier = Exemple("PlusieursCas.OVR");
    const QByteArray moitie = entier.left(entier.size() / 2);
    const QString doc = Fichier(QStringLiteral("Moitie.OVR"), moitie);
    bool verrou = true;
    D.PendantMessage = [&](const QString &) { verrou = QFile::exists(NomFichierVerrou(doc)); };
    Ouvrir(doc);
    D.PendantMessage = nullptr;
    EXPECT_FALSE(verrou);

    ASSERT_NE(FichPbActif, nullptr);
    EXPECT_EQ(F->TC->TabsCount(), 3);
    TRapportLecture r;
    r.Etat = TEtatLecture::Endommage;
    // The case cut short is named: its zeros are not the engineer's values.
    r.CasPartiels << QStringLiteral("le cas « Maçonnerie faible » n'a été lu qu'en partie");
    r.NbCasLus = 2;
    EXPECT_EQ(D.Messages, QStringList{TexteDocumentEndommage(doc, r)});
    EXPECT_TRUE(F->DF->LectureSeule());
    EXPECT_FALSE(DetientAccesAuFichier(doc));
    EXPECT_FALSE(QFile::exists(Dir.filePath(QStringLiteral("moitie.~ovr"))));
    EXPECT_EQ(F->DF->Histo().value(0), doc);

    // An edit, then "Enregistrer": it asks for another name; the damaged
    // file stays as it was.
    F->MemoFich->setFocus();
    QKeyEvent p(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(F->MemoFich, &p);
    Repos();
    const QString copie = Dir.filePath(QStringLiteral("Repris.OVR"));
    D.ReponsesFichier = {copie};
    F->AcFichEnr->trigger();
    Repos();
    EXPECT_TRUE(D.ReponsesFichier.isEmpty()); // the save dialog was shown
    EXPECT_EQ(Octets(doc), moitie);
    EXPECT_TRUE(QFile::exists(copie));
    EXPECT_FALSE(F->DF->LectureSeule());
    EXPECT_TRUE(DetientAccesAuFichier(copie));
}

TEST_F(DocumentEndommageFenetre, ADocumentOfOlderProgramsWithoutTheHeaderOpensWhole)
{
    Demarrer();
    const QByteArray exemple = Exemple("PlusieursCas.OVR");
    const QString doc = Fichier(QStringLiteral("Ancien.OVR"), exemple.mid(exemple.indexOf("\r\n\r\n") + 4));
    Ouvrir(doc);
    ASSERT_NE(FichPbActif, nullptr);
    EXPECT_EQ(F->TC->TabsCount(), 4);
    EXPECT_TRUE(D.Messages.isEmpty());
    EXPECT_FALSE(F->DF->LectureSeule());
    EXPECT_TRUE(DetientAccesAuFichier(doc));
}

TEST_F(DocumentEndommageFenetre, AForeignEmptyOrLfFileDoesNotOpenAndSaysSo)
{
    Demarrer();
    QByteArray hasard;
    quint32 x = 12345;
    for (int i = 0; i < 3000; ++i) {
        x = x * 1103515245u + 12345u;
        hasard.append(char(x >> 24));
    }
    const struct
    {
        QString nom;
        QByteArray octets;
        QString raison;
    } cas[] = {
        {QStringLiteral("Hasard.OVR"), hasard, QStringLiteral("ce fichier n'est pas un document Orvane")},
        {QStringLiteral("Vide.OVR"), QByteArray(), QStringLiteral("le fichier est vide")},
        // A document but for its line ends, as some copy tools leave it.
        {QStringLiteral("Lf.OVR"), Exemple("PontPleinCintre.OVR").replace("\r\n", "\n"),
            QStringLiteral("les fins de ligne de ce fichier sont des LF seuls au lieu de CR LF : il "
                           "doit être converti en fins de ligne CR LF pour être ouvert")},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom.toStdString());
        D.Messages.clear();
        const QString chemin = Fichier(c.nom, c.octets);
        // Were the program to stop while the message is shown, no lock would
        // stay behind on a file never opened.
        bool verrou = true;
        D.PendantMessage = [&](const QString &) { verrou = QFile::exists(NomFichierVerrou(chemin)); };
        Ouvrir(chemin);
        D.PendantMessage = nullptr;
        EXPECT_FALSE(verrou);
        EXPECT_EQ(FichPbActif, nullptr);
        EXPECT_EQ(F->TC->TabsCount(), 1);
        EXPECT_EQ(D.Messages, QStringList{chemin + QStringLiteral(" :\rle document n'a pas pu être lu\r") + c.raison});
        EXPECT_FALSE(DetientAccesAuFichier(chemin));
        EXPECT_FALSE(QFile::exists(Dir.filePath(c.nom.toLower().replace(QStringLiteral(".ovr"), QStringLiteral(".~ovr")))));
        EXPECT_TRUE(F->DF->Histo().isEmpty());
        EXPECT_FALSE(F->AcFichEnrSous->isEnabled());
    }
}

// The message comes before the revision window, which would cover it.
TEST_F(DocumentEndommageFenetre, AMissingDocumentOnTheCommandLineIsReportedBeforeTheRevisionWindow)
{
    const QString absent = Dir.filePath(QStringLiteral("Absent.OVR"));
    bool revisionVisible = true;
    D.PendantMessage = [&](const QString &) {
        QApplication::processEvents();
        revisionVisible = FInfoRev && FInfoRev->isVisible();
    };
    F.reset(DemarrerAppli({absent}));
    D.PendantMessage = nullptr;
    EXPECT_EQ(FichPbActif, nullptr);
    EXPECT_EQ(D.Messages, QStringList{absent + QStringLiteral(" :\rle document n'a pas pu être lu\rle fichier n'existe pas")});
    EXPECT_FALSE(revisionVisible);
    QApplication::processEvents();
    ASSERT_TRUE(FInfoRev);
    EXPECT_TRUE(FInfoRev->isVisible());
    FInfoRev->reject();
}

// Whatever the command that writes, the damaged file keeps its bytes: the
// save dialog proposes a name beside it, and choosing the damaged file itself
// (by its name or through a link) is refused with a message naming it.
TEST_F(DocumentEndommageFenetre, TheDamagedFileIsNeverWrittenOver)
{
    Demarrer();
    const QByteArray entier = Exemple("PlusieursCas.OVR");
    const QByteArray moitie = entier.left(entier.size() / 2);
    const QString doc = Fichier(QStringLiteral("Moitie.OVR"), moitie);
    const QString lien = Dir.filePath(QStringLiteral("Lien.OVR"));
    ASSERT_TRUE(QFile::link(doc, lien));
    const QString recupere = Dir.filePath(QStringLiteral("Moitie (récupéré).OVR"));
    const QString autre = Fichier(QStringLiteral("Autre.OVR"), entier);
    Ouvrir(doc);
    ASSERT_NE(FichPbActif, nullptr);
    ASSERT_TRUE(F->DF->LectureSeule());

    F->MemoFich->setFocus();
    QKeyEvent p(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(F->MemoFich, &p);
    Repos();
    ASSERT_TRUE(F->AcFichEnr->isEnabled());

    const struct
    {
        const char *quoi;
        bool question; // the save question comes first, answered "Oui"
        QString choix;
        std::function<void()> faire;
    } cas[] = {
        {"Enregistrer", false, doc, [&] { F->AcFichEnr->trigger(); }},
        {"Enregistrer sous, through a link", false, lien, [&] { F->AcFichEnrSous->trigger(); }},
        {"Fermer", true, doc, [&] { F->AcFichFerm->trigger(); }},
        {"Nouveau", true, doc, [&] { F->AcFichNv->trigger(); }},
        {"Ouvrir", true, doc, [&] { F->AcFichOuv->trigger(); }},
        {"Quitter", true, doc, [&] { EXPECT_FALSE(F->close()); }},
        {"Récent", true, doc,
         [&] {
             F->DF->AjouterHisto(autre);
             QMetaObject::invokeMethod(F->MIfichiers, "aboutToShow");
             for (QAction *a : F->MiRecents->actions())
                 if (a->text() == autre)
                     return a->trigger();
             ADD_FAILURE() << "no recent entry";
         }},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.quoi);
        D.Messages.clear();
        D.CheminsProposes.clear();
        D.ReponsesQuestion.clear();
        if (c.question)
            D.ReponsesQuestion = {IDialogues::Oui};
        // The damaged name, then the dialog shown again is cancelled.
        D.ReponsesFichier = {c.choix, QVariant()};
        c.faire();
        Repos();
        EXPECT_EQ(D.CheminsProposes, (QStringList{recupere, recupere}));
        ASSERT_EQ(D.Messages.size(), 1);
        EXPECT_TRUE(D.Messages.constFirst().startsWith(c.choix + QStringLiteral(" :\r")));
        EXPECT_TRUE(D.Messages.constFirst().contains(QStringLiteral("ne sera pas remplacé")));
        EXPECT_EQ(Octets(doc), moitie);
        EXPECT_FALSE(QFile::exists(recupere));
        // Nothing was closed or replaced.
        ASSERT_NE(FichPbActif, nullptr);
        EXPECT_EQ(F->DF->PathFichier(), doc);
        EXPECT_TRUE(F->AcFichEnr->isEnabled());
    }

    // An autosave copy goes beside the file, not over it.
    F->DF->TimerSvgAuto();
    F->DF->PasseSauvegardeAuto();
    EXPECT_TRUE(QFile::exists(doc + QStringLiteral(".SVG")));
    EXPECT_EQ(Octets(doc), moitie);

    // The proposed name takes what was read; the damaged file stays refused.
    D.Messages.clear();
    D.ReponsesFichier = {recupere};
    F->AcFichEnr->trigger();
    Repos();
    EXPECT_TRUE(D.Messages.isEmpty());
    EXPECT_EQ(F->DF->PathFichier(), recupere);
    EXPECT_FALSE(F->DF->LectureSeule());
    D.ReponsesFichier = {doc, QVariant()};
    D.ReponsesConfirmer = {true};
    F->AcFichEnrSous->trigger();
    Repos();
    EXPECT_EQ(D.Messages.size(), 1);
    EXPECT_EQ(Octets(doc), moitie);

    // The recovered file is a document like any other: saved in place, its
    // former state kept as a backup.
    const QByteArray recuperes = Octets(recupere);
    QApplication::sendEvent(F->MemoFich, &p);
    Repos();
    D.Messages.clear();
    D.CheminsProposes.clear();
    F->AcFichEnr->trigger();
    Repos();
    EXPECT_TRUE(D.Messages.isEmpty());
    EXPECT_TRUE(D.CheminsProposes.isEmpty());
    EXPECT_EQ(Octets(recupere + QStringLiteral(".bak")), recuperes);
    EXPECT_NE(Octets(recupere), recuperes);
    EXPECT_EQ(Octets(doc), moitie);
}
