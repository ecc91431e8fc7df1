#include "DocFichFixture.h"

#include "shared/Chemins.h"
#include "shared/WinReg.h"

#include <QFileInfo>
#include <QSettings>

using namespace orvane;
using namespace orvane::test;

namespace {

class TFichePrincipale : public IFicheReg
{
public:
    QString NomFiche() const override { return QStringLiteral("FBaseM2"); }
    bool EstPrincipale() const override { return true; }
    TPlacementFiche Placement() const override { return {}; }
    void EtatNormal() override {}
    void RestaurerBornes(const QString &) override {}
    void Maximiser() override {}
    void Minimiser() override {}
    void GarderDansEcran() override {}
};

class DocFichAppli : public DocFich
{
protected:
    QTemporaryDir DirReglages;
    TFichePrincipale Fiche;
    std::unique_ptr<TWinReg> WR;

    void SetUp() override
    {
        DocFich::SetUp();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, DirReglages.path());
        WR = std::make_unique<TWinReg>(&Fiche);
        WR->NomAppli = QStringLiteral("Orvane");
        WR->OnChargeReg = [this] { DF.GetHistoF(); };
        WR->OnRangeReg = [this] { DF.PutHistoF(); };
        DF.CompWinReg = WR.get();
        DF.OnMaj = [this] { Journal << QStringLiteral("maj"); };
    }

    static QSettings Reglages()
    {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KAV"), QStringLiteral("Orvane"));
    }
};

TEST_F(DocFichAppli, StartWithAConfigurationAndADocumentThenEnd)
{
    Ecrire(Chemin("pont.OVR"), "p");
    Reglages().setValue("CONFIG_2/FBaseM2/HistoFichiers", QStringLiteral("\"/mes arcs/a.OVR\",/b.OVR"));
    DF.Arguments = {Chemin("pont.OVR"), QStringLiteral("/CFG:2"), QStringLiteral("/cfg:5")};
    DF.OnDebutAppli = [this] { Journal << QStringLiteral("debut"); };
    DF.DebutAppli(u' ');
    EXPECT_EQ(DF.ConfigActive(), 2);
    EXPECT_EQ(DF.PathFichier(), Chemin("pont.OVR"));
    EXPECT_EQ(DF.Histo(), (QStringList{Chemin("pont.OVR"), "/mes arcs/a.OVR", "/b.OVR"}));
    EXPECT_EQ(Journal, (QStringList{"debut", "lire 0", "maj", "maj"}));
    EXPECT_EQ(DF.FichierAide(), RepertoireAppli() + QStringLiteral("Orvane.chm"));

    DF.Fermer(true);
    DF.FinAppli();
    EXPECT_EQ(Reglages().value("CONFIG_2/FBaseM2/HistoFichiers").toString(),
              Chemin("pont.OVR") + QStringLiteral(",\"/mes arcs/a.OVR\",/b.OVR"));
}

TEST_F(DocFichAppli, OnlyTheFirstParameterNamesTheDocument)
{
    Ecrire(Chemin("pont.OVR"), "p");
    struct { QStringList Args; int Config; bool Ouvert; } cas[] = {
        {{QStringLiteral("/CFG:2"), Chemin("pont.OVR")}, 2, false},
        {{QStringLiteral("/cfg")}, 0, false},
        {{QStringLiteral("/CFG:x"), QStringLiteral("/CFG:3")}, 0, false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Args.join(u' ').toStdString());
        DF.Arguments = c.Args;
        DF.DebutAppli(u' ');
        EXPECT_EQ(DF.ConfigActive(), c.Config);
        EXPECT_EQ(DF.DocActif(), c.Ouvert);
        EXPECT_TRUE(Dlg.Messages.isEmpty());
    }
    DF.Arguments = {QStringLiteral("/X"), QStringLiteral("/Y:1")};
    DF.DebutAppli(u' ');
    EXPECT_TRUE(DF.Switch(QStringLiteral("x")));
    EXPECT_FALSE(DF.Switch(QStringLiteral("y")));
    EXPECT_FALSE(DF.Switch(QStringLiteral("z")));
}

TEST_F(DocFichAppli, ADocumentOnTheCommandLineThatCannotOpenIsReported)
{
    QDir(Dir.path()).mkdir(QStringLiteral("dossier.OVR"));
    const struct { QString Chemin; QString Raison; } cas[] = {
        {Chemin("absent.OVR"), QStringLiteral("le fichier n'existe pas")},
        {Chemin("dossier.OVR"), QStringLiteral("ce n'est pas un fichier")},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Chemin.toStdString());
        Dlg.Messages.clear();
        Journal.clear();
        DF.Arguments = {c.Chemin};
        DF.DebutAppli(u' ');
        EXPECT_FALSE(DF.DocActif());
        EXPECT_EQ(Dlg.Messages, QStringList{c.Chemin + QStringLiteral(" :\rle document n'a pas pu être lu\r") + c.Raison});
        EXPECT_FALSE(Journal.contains(QStringLiteral("lire 0")));
        EXPECT_TRUE(DF.Histo().isEmpty());
    }
    // A file that fails to read is reported as the open command reports it.
    Ecrire(Chemin("pont.OVR"), "p");
    EchecLecture = true;
    Dlg.Messages.clear();
    DF.Arguments = {Chemin("pont.OVR")};
    DF.DebutAppli(u' ');
    EXPECT_FALSE(DF.DocActif());
    EXPECT_EQ(Dlg.Messages, QStringList{Chemin("pont.OVR") + QStringLiteral(" :\rle document n'a pas pu être lu\rfichier illisible")});
}

TEST_F(DocFich, AutosaveCopyOfANewDocumentAndItsRemovalAtTheEnd)
{
    ASSERT_TRUE(DF.Nouveau());
    Doc->Texte = QStringLiteral("brouillon");
    const QString copie = Chemin(QStringLiteral("non enregistré.OVR.SVG"));

    // no modification recorded by the tracker since the last copy: nothing
    DF.TimerSvgAuto();
    DF.PasseSauvegardeAuto();
    EXPECT_FALSE(QFileInfo::exists(copie));

    // as after a quit cancelled at the save question
    DF.SetModified(DF.FicActif()->FCompDoUndo->Modified());
    DF.PasseSauvegardeAuto(); // no period elapsed yet
    EXPECT_FALSE(QFileInfo::exists(copie));
    DF.TimerSvgAuto();
    DF.PasseSauvegardeAuto();
    EXPECT_EQ(Lire(copie), "brouillon");
    EXPECT_EQ(Journal.last(), QStringLiteral("ecrire 3"));
    // the copy is no save
    EXPECT_TRUE(DF.Modified());
    EXPECT_TRUE(DF.DocNouveau());
    EXPECT_TRUE(DF.PathFichier().isEmpty());

    // one copy per change of the count
    Journal.clear();
    DF.TimerSvgAuto();
    DF.PasseSauvegardeAuto();
    EXPECT_TRUE(Journal.isEmpty());

    // saving the document leaves the copy; the end removes it
    Dlg.ReponsesFichier = {Chemin("pont.OVR")};
    ASSERT_TRUE(DF.Enregistrer());
    EXPECT_TRUE(QFileInfo::exists(copie));
    EXPECT_EQ(DF.SLSVG(), QStringList{copie});
    DF.FinAppli();
    EXPECT_FALSE(QFileInfo::exists(copie));
}

// A save clears the tracker's count: a later modification that brings it back
// to the number of the last copy still gets its copy.
TEST_F(DocFich, AutosaveAfterASaveCopiesTheNewModifications)
{
    Ecrire(Chemin("pont.OVR"), "v1");
    ASSERT_TRUE(DF.Ouvrir(Chemin("pont.OVR")));
    Doc->Texte = QStringLiteral("v2");
    DF.SetModified(true);
    DF.TimerSvgAuto();
    DF.PasseSauvegardeAuto();
    ASSERT_EQ(Lire(Chemin("pont.OVR.SVG")), "v2");

    ASSERT_TRUE(DF.Enregistrer());
    Doc->Texte = QStringLiteral("v3");
    DF.SetModified(true);
    DF.TimerSvgAuto();
    DF.PasseSauvegardeAuto();
    EXPECT_EQ(Lire(Chemin("pont.OVR.SVG")), "v3");
}

TEST_F(DocFich, AFailedAutosaveIsReportedAndTriedAgain)
{
    Ecrire(Chemin("pont.OVR"), "p");
    ASSERT_TRUE(DF.Ouvrir(Chemin("pont.OVR")));
    DF.SetModified(true);
    EchecEcriture = true;
    DF.TimerSvgAuto();
    DF.PasseSauvegardeAuto();
    EXPECT_EQ(Dlg.Messages, QStringList{"erreur à la sauvegarde automatique"});
    EchecEcriture = false;
    DF.TimerSvgAuto();
    DF.PasseSauvegardeAuto();
    EXPECT_EQ(Lire(Chemin("pont.OVR.SVG")), "p");
    EXPECT_EQ(Lire(Chemin("pont.OVR")), "p");
}

} // namespace
