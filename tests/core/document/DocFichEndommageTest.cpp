// A document read damaged: its file keeps its bytes whatever writes, renames
// or deletes the document's files while it is open, also once the document
// was saved under the name the damaged file was a copy of.
#include "DocFichFixture.h"

#include "document/RapportLecture.h"
#include "shared/Verrous.h"

#include <QFileInfo>

#include <functional>

using namespace orvane;
using namespace orvane::test;

namespace {

const QByteArray Casse = QByteArray(DebutEndommage) + "la fin manque";

// Saved, it is offered a name beside it, as a document: a copy read as one
// (".bak") gets the documents' extension.
TEST_F(DocFich, ADamagedFileOpensReadOnlyUnlockedAndSaysSo)
{
    const struct
    {
        const char *fichier, *propose;
    } cas[] = {
        {"pont.OVR", "pont (récupéré).OVR"},
        {"pont.OVR.bak", "pont.OVR (récupéré).OVR"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.fichier);
        DF.Fermer(false);
        Dlg.Messages.clear();
        Dlg.CheminsProposes.clear();
        const QString pont = Chemin(c.fichier);
        Ecrire(pont, Casse);
        bool verrouDuranteMessage = true;
        Dlg.PendantMessage = [&](const QString &) { verrouDuranteMessage = QFileInfo::exists(NomFichierVerrou(pont)); };
        ASSERT_TRUE(DF.Ouvrir(pont));
        Dlg.PendantMessage = nullptr;
        EXPECT_TRUE(DF.LectureSeule());
        EXPECT_EQ(DF.FicActif()->FPathEndommage, pont);
        EXPECT_EQ(Dlg.Messages, QStringList{TexteDocumentEndommage(pont, Rapport)});
        EXPECT_FALSE(verrouDuranteMessage);
        EXPECT_FALSE(DetientAccesAuFichier(pont));

        EXPECT_FALSE(DF.EnregistrerSous()); // the dialog cancelled
        EXPECT_EQ(Dlg.CheminsProposes, QStringList{Chemin(QString::fromUtf8(c.propose))});
        EXPECT_EQ(Lire(pont), Casse);
    }
}

// The file that was damaged is the backup of the name it is saved under: the
// next save in place would move the former file over it. The user's own file
// at the first side name stays too; this run's side backup is replaced at
// each save, as the backup is.
TEST_F(DocFich, TheBackupRotationLeavesTheDamagedBackupAndKeepsTheFormerFileBeside)
{
    const QString pont = Chemin("pont.OVR");
    const QString bak = Chemin("pont.OVR.bak");
    const QString autre = Chemin("autre.OVR");
    const auto quitter = [&] {
        DF.SetModified(DF.FicActif()->FCompDoUndo->Modified());
        return DF.Fermer(true);
    };
    const struct
    {
        const char *quoi;
        bool question; // the save question, answered "Oui"
        std::function<bool()> faire;
    } cas[] = {
        {"Enregistrer", false, [&] { return DF.Enregistrer(); }},
        {"Fermer", true, [&] { return DF.Fermer(true); }},
        {"Nouveau", true, [&] { return DF.Nouveau(); }},
        {"Ouvrir", true, [&] { return DF.Ouvrir(autre); }},
        {"Quitter", true, quitter},
    };
    const QString aLui = Chemin("pont.OVR (2).bak");
    Ecrire(aLui, "à lui");
    for (const auto &c : cas) {
        SCOPED_TRACE(c.quoi);
        DF.Fermer(false);
        Ecrire(pont, "ancien");
        Ecrire(bak, Casse);
        Ecrire(autre, "autre");
        ASSERT_TRUE(DF.Ouvrir(bak));
        ASSERT_TRUE(DF.LectureSeule());
        Doc->Texte = QStringLiteral("v1");
        Dlg.ReponsesFichier = {pont};
        Dlg.ReponsesConfirmer = {true}; // replace pont.OVR
        ASSERT_TRUE(DF.EnregistrerSous());
        ASSERT_EQ(DF.PathFichier(), pont);
        Doc->Texte = QStringLiteral("v2");
        Dlg.Messages.clear();
        Dlg.ReponsesQuestion.clear();
        if (c.question)
            Dlg.ReponsesQuestion = {IDialogues::Oui};
        EXPECT_TRUE(c.faire());
        EXPECT_EQ(Lire(bak), Casse);
        EXPECT_EQ(Lire(pont), "v2");
        EXPECT_EQ(Lire(Chemin("pont.OVR (3).bak")), "v1");
        EXPECT_EQ(Lire(aLui), "à lui");
        EXPECT_FALSE(QFileInfo::exists(Chemin("pont.OVR (4).bak")));
        EXPECT_TRUE(Dlg.Messages.isEmpty());
    }
}

// The damaged file is the autosave copy of the name it is saved under: the
// copies go beside it, and the end of the session deletes those only, also
// when the damaged file was a copy of this session before it was cut.
TEST_F(DocFich, AutosaveCopiesAndTheirDeletionLeaveTheDamagedCopy)
{
    const QString pont = Chemin("pont.OVR");
    const QString svg = Chemin("pont.OVR.SVG");
    Ecrire(pont, "v0");
    ASSERT_TRUE(DF.Ouvrir(pont));
    Doc->Texte = QStringLiteral("v1");
    DF.TimerSvgAuto();
    DF.PasseSauvegardeAuto();
    ASSERT_EQ(Lire(svg), "v1");
    ASSERT_TRUE(DF.Fermer(false));
    Ecrire(svg, Casse); // cut by a sync tool

    ASSERT_TRUE(DF.Ouvrir(svg));
    ASSERT_TRUE(DF.LectureSeule());
    Doc->Texte = QStringLiteral("v2");
    Dlg.ReponsesFichier = {pont};
    Dlg.ReponsesConfirmer = {true};
    ASSERT_TRUE(DF.EnregistrerSous());
    ASSERT_EQ(DF.PathFichier(), pont);
    Doc->Texte = QStringLiteral("v3");
    DF.TimerSvgAuto();
    DF.PasseSauvegardeAuto();
    EXPECT_EQ(Lire(svg), Casse);
    const QString beside = Chemin("pont.OVR (2).SVG");
    EXPECT_EQ(Lire(beside), "v3");

    DF.Fermer(false);
    DF.FinAppli();
    EXPECT_EQ(Lire(svg), Casse);
    EXPECT_FALSE(QFileInfo::exists(beside));
}

} // namespace
