#include "Descripteurs.h"
#include "DocFichFixture.h"
#include "SansPrivileges.h"

#include "shared/Chemins.h"
#include "shared/WinReg.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <functional>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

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

// A copy at the first pass after each period in which the document changed,
// as edited (the tracker counts none of the edits).
TEST_F(DocFich, AutosaveCopyOfANewDocumentAndItsRemovalAtTheEnd)
{
    ASSERT_TRUE(DF.Nouveau());
    const QString premiere = Chemin(QStringLiteral("non enregistré.OVR.SVG"));
    QString copie = premiere;
    QString document;
    const struct
    {
        const char *quoi;
        const char *sous;   // saved under this name first, nullptr: not
        const char *texte;  // the document then, nullptr: left as it is
        bool periode;       // a period elapsed before the pass
        const char *ecrit;  // what the pass writes, nullptr: nothing
    } etapes[] = {
        {"no edit", nullptr, nullptr, true, nullptr},
        {"an edit, no period", nullptr, "brouillon", false, nullptr},
        {"the period", nullptr, nullptr, true, "brouillon"},
        {"a period without an edit", nullptr, nullptr, true, nullptr},
        {"another edit", nullptr, "brouillon 2", true, "brouillon 2"},
        {"back to the first edit", nullptr, "brouillon", true, "brouillon"},
        {"back to the saved state", nullptr, "", true, nullptr},
        // Renamed since the last copy, but nothing unsaved.
        {"saved as, then a period without an edit", "a.OVR", nullptr, true, nullptr},
        // The text of the last copy again, but under a name that has none.
        {"saved as, then the edit again", "b.OVR", "brouillon", true, "brouillon"},
        {"a period without an edit under the new name", nullptr, nullptr, true, nullptr},
    };
    for (const auto &e : etapes) {
        SCOPED_TRACE(e.quoi);
        if (e.sous) {
            document = Chemin(QString::fromUtf8(e.sous));
            copie = document + QStringLiteral(".SVG");
            Dlg.ReponsesFichier = {document};
            ASSERT_TRUE(DF.EnregistrerSous());
        }
        if (e.texte)
            Doc->Texte = QString::fromUtf8(e.texte);
        Journal.clear();
        QFile::remove(copie);
        if (e.periode)
            DF.TimerSvgAuto();
        DF.PasseSauvegardeAuto();
        EXPECT_EQ(Journal, e.ecrit ? QStringList{QStringLiteral("ecrire 3")} : QStringList());
        EXPECT_EQ(Lire(copie), e.ecrit ? QByteArray(e.ecrit) : QByteArray("<absent>"));
        // the copy is no save
        EXPECT_EQ(DF.Modified(), Doc->Texte != Doc->TexteDisque);
        EXPECT_EQ(DF.DocNouveau(), document.isEmpty());
        EXPECT_EQ(DF.PathFichier(), document);
    }

    // saving the document leaves the copies; the end removes them
    Doc->Texte = QStringLiteral("brouillon 3");
    DF.TimerSvgAuto();
    DF.PasseSauvegardeAuto();
    ASSERT_TRUE(DF.Enregistrer());
    EXPECT_EQ(Lire(copie), "brouillon 3");
    EXPECT_EQ(DF.SLSVG(), (QStringList{premiere, copie}));
    DF.FinAppli();
    EXPECT_FALSE(QFileInfo::exists(premiere));
    EXPECT_FALSE(QFileInfo::exists(copie));
}

// A copy of this run that a document took is the engineer's from then on:
// the end of the run keeps it as it was last saved, and a later copy goes
// beside it, without calling it another run's. A copy that failed to open is
// still this run's. The copy is known by the file, not by the spelling of its
// path: through a linked folder or with ".." in it, it is the same copy.
TEST_F(DocFich, ACopyThatBecameADocumentIsKeptAtTheEnd)
{
    QTemporaryDir ailleurs;
    const QString lien = ailleurs.filePath(QStringLiteral("lien"));
    ASSERT_TRUE(QFile::link(Dir.path(), lien));
    ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("sous")));
    const auto parLien = [&](const QString &svg) { return lien + u'/' + QFileInfo(svg).fileName(); };
    const auto parParent = [this](const QString &svg) {
        return Chemin(QStringLiteral("sous/../") + QFileInfo(svg).fileName());
    };
    const auto ouvrirEnregistrer = [this](const QString &chemin) {
        Dlg.ReponsesQuestion = {IDialogues::Non};
        ASSERT_TRUE(DF.Ouvrir(chemin));
        Doc->Texte = QStringLiteral("enregistré");
        ASSERT_TRUE(DF.Enregistrer());
        ASSERT_TRUE(DF.Fermer(true));
    };
    const auto ouvrirFermer = [this](const QString &chemin) {
        Dlg.ReponsesQuestion = {IDialogues::Non};
        ASSERT_TRUE(DF.Ouvrir(chemin));
        Doc->Texte = QStringLiteral("pas enregistré");
        Dlg.ReponsesQuestion = {IDialogues::Non};
        ASSERT_TRUE(DF.Fermer(true));
    };
    const auto ecrire = [this](const QString &chemin) {
        Doc->Texte = QStringLiteral("écrit");
        ASSERT_TRUE(DF.EcrireFichier(chemin, *DF.FicActif()));
        ASSERT_TRUE(MemeFichier(DF.PathFichier(), chemin));
        DF.Fermer(false);
    };
    const struct
    {
        const char *quoi;
        std::function<void(const QString &svg)> prendre;
        const char *reste; // the copy's file at the end, nullptr: deleted
    } lignes[] = {
        {"opened, saved, closed", ouvrirEnregistrer, "enregistré"},
        {"opened and closed without a save", ouvrirFermer, "copie"},
        {"the document written to it",
         [this](const QString &svg) {
             Doc->Texte = QStringLiteral("écrit");
             ASSERT_TRUE(DF.EcrireFichier(svg, *DF.FicActif()));
             ASSERT_EQ(DF.PathFichier(), svg);
             DF.Fermer(false);
         },
         "écrit"},
        {"an open that failed",
         [this](const QString &svg) {
             Dlg.ReponsesQuestion = {IDialogues::Non};
             EchecLecture = true;
             EXPECT_FALSE(DF.Ouvrir(svg));
             EchecLecture = false;
         },
         nullptr},
        {"opened through a linked folder, saved, closed",
         [&](const QString &svg) { ouvrirEnregistrer(parLien(svg)); }, "enregistré"},
        {"opened through a linked folder and closed without a save",
         [&](const QString &svg) { ouvrirFermer(parLien(svg)); }, "copie"},
        {"the document written to it through a linked folder",
         [&](const QString &svg) { ecrire(parLien(svg)); }, "écrit"},
        {"the document written to it through \"..\"",
         [&](const QString &svg) { ecrire(parParent(svg)); }, "écrit"},
    };
    int n = 0;
    for (const auto &l : lignes) {
        SCOPED_TRACE(l.quoi);
        const QString pont = Chemin(QStringLiteral("pont%1.OVR").arg(++n));
        const QString svg = pont + QStringLiteral(".SVG");
        const QString cote = pont + QStringLiteral(" (2).SVG");
        OuvrirModifie(pont, "v0", QStringLiteral("copie"));
        DF.TimerSvgAuto();
        DF.PasseSauvegardeAuto();
        ASSERT_EQ(Lire(svg), "copie");

        l.prendre(svg);
        const QByteArray pris = Lire(svg);
        Dlg.Messages.clear();
        ASSERT_TRUE(DF.Ouvrir(pont));
        EXPECT_TRUE(Dlg.Messages.isEmpty()) << Dlg.Messages.join(u'|').toStdString();
        Doc->Texte = QStringLiteral("v9");
        DF.TimerSvgAuto();
        DF.PasseSauvegardeAuto();
        if (l.reste) {
            EXPECT_EQ(Lire(svg), pris);
            EXPECT_EQ(Lire(cote), "v9");
        } else {
            EXPECT_EQ(Lire(svg), "v9");
            EXPECT_FALSE(QFileInfo::exists(cote));
        }

        DF.Fermer(false);
        DF.FinAppli();
        EXPECT_EQ(Lire(svg), l.reste ? QByteArray(l.reste) : QByteArray("<absent>"));
        EXPECT_FALSE(QFileInfo::exists(cote));
    }
}

// Two runs side by side: A writes its copy, B takes it as its document. From
// then on the name is B's: A's later copies go beside it, and A's end leaves
// it, also when it comes with no period between. What A wrote is known by its
// bytes, so a rewrite of the same size in the same second is seen; a lock B
// holds is seen before B saves anything.
class DeuxExecutions : public DocFich
{
protected:
    std::unique_ptr<TDocTexte> DocB;
    TDocFich B;
    // B's lock, as B's own process holds it: a lock of this process would
    // count as A's.
    std::unique_ptr<TVerrouEtranger> VerrouB;

    void SetUp() override
    {
        DocFich::SetUp();
        Brancher(B, DocB);
        B.VerrouillerAcces = vfAucun;
    }
    void TearDown() override
    {
        VerrouB.reset();
        B.Fermer(false);
        DocFich::TearDown();
    }

    void OuvrirDansB(const QString &svg, const QString &texte)
    {
        ASSERT_TRUE(B.Ouvrir(svg));
        DocB->Texte = texte;
    }
    void EnregistrerDansB()
    {
        ASSERT_TRUE(B.Enregistrer());
    }
    void PeriodeDeA(const char *texte)
    {
        Doc->Texte = QString::fromUtf8(texte);
        DF.TimerSvgAuto();
        DF.PasseSauvegardeAuto();
    }
};

TEST_F(DeuxExecutions, ACopyAnotherRunTookIsNeitherWrittenOverNorDeleted)
{
    const struct
    {
        const char *quoi;
        std::function<void(const QString &svg)> prendre;
        bool cedee;      // the name is no longer A's
        bool supprimee;  // deleted by someone after A's first copy beside it
    } lignes[] = {
        {"B saves it and keeps it open",
         [this](const QString &svg) {
             OuvrirDansB(svg, QStringLiteral("mots de B"));
             VerrouB = std::make_unique<TVerrouEtranger>(svg);
             ASSERT_TRUE(VerrouB->Tenu());
             EnregistrerDansB();
         },
         true, false},
        {"B saves it and closes it",
         [this](const QString &svg) {
             OuvrirDansB(svg, QStringLiteral("mots de B"));
             EnregistrerDansB();
             ASSERT_TRUE(B.Fermer(true));
         },
         true, false},
        {"B saves it and closes it, then it is deleted",
         [this](const QString &svg) {
             OuvrirDansB(svg, QStringLiteral("mots de B"));
             EnregistrerDansB();
             ASSERT_TRUE(B.Fermer(true));
         },
         true, true},
        {"B opens it and keeps it open, nothing saved yet",
         [this](const QString &svg) {
             OuvrirDansB(svg, QStringLiteral("en cours"));
             VerrouB = std::make_unique<TVerrouEtranger>(svg);
             ASSERT_TRUE(VerrouB->Tenu());
         },
         true, false},
        {"B rewrites it to the same size, its time put back",
         [this](const QString &svg) {
             struct stat avant {};
             ASSERT_EQ(::stat(QFile::encodeName(svg).constData(), &avant), 0);
             OuvrirDansB(svg, QStringLiteral("B1"));
             EnregistrerDansB();
             ASSERT_TRUE(B.Fermer(true));
             const struct timespec temps[2] = {avant.st_atim, avant.st_mtim};
             ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(svg).constData(), temps, 0), 0);
             const QFileInfo apres(svg);
             ASSERT_EQ(apres.size(), qint64(avant.st_size));
         },
         true, false},
        // The usual run: A's copy is A's to the end.
        {"nobody touches it", [](const QString &) {}, false, false},
        // A deleted file holds no one's work: the name is still A's.
        {"someone deletes it", [](const QString &svg) { ASSERT_TRUE(QFile::remove(svg)); }, false, false},
    };
    int n = 0;
    // A's periods after the take, or A's end straight after it.
    for (const bool periodes : {true, false}) {
        for (const auto &l : lignes) {
            if (!periodes && l.supprimee)
                continue;
            SCOPED_TRACE(std::string(l.quoi) + (periodes ? "" : ", then A ends"));
            const QString pont = Chemin(QStringLiteral("pont%1.OVR").arg(++n));
            const QString svg = pont + QStringLiteral(".SVG");
            const QString cote = pont + QStringLiteral(" (2).SVG");
            OuvrirModifie(pont, "v0", QStringLiteral("A1"));
            DF.TimerSvgAuto();
            DF.PasseSauvegardeAuto();
            ASSERT_EQ(Lire(svg), "A1");

            l.prendre(svg);
            const QByteArray pris = Lire(svg);
            const bool cedee = l.cedee;
            if (periodes) {
                PeriodeDeA("A2");
                EXPECT_EQ(Lire(svg), cedee ? pris : QByteArray("A2"));
                EXPECT_EQ(Lire(cote), cedee ? QByteArray("A2") : QByteArray("<absent>"));
                if (l.supprimee) {
                    ASSERT_TRUE(QFile::remove(svg));
                }
                // The name given up stays given up, even once free.
                PeriodeDeA("A3");
                if (l.supprimee) {
                    EXPECT_FALSE(QFileInfo::exists(svg));
                    EXPECT_EQ(Lire(cote), "A3");
                } else {
                    EXPECT_EQ(Lire(svg), cedee ? pris : QByteArray("A3"));
                    EXPECT_EQ(Lire(cote), cedee ? QByteArray("A3") : QByteArray("<absent>"));
                }
                EXPECT_FALSE(QFileInfo::exists(pont + QStringLiteral(" (3).SVG")));
            }

            DF.Fermer(false);
            DF.FinAppli();
            // B's words, as B left them
            EXPECT_EQ(Lire(svg), cedee && !l.supprimee ? pris : QByteArray("<absent>"));
            EXPECT_FALSE(QFileInfo::exists(cote));
            EXPECT_TRUE(Dlg.Messages.filter(QStringLiteral("erreur")).isEmpty())
                << Dlg.Messages.join(u'|').toStdString();
            VerrouB.reset();
            B.Fermer(false);
        }
    }
}

// Where a copy can be written but not read back (new files get no read
// permission, and a rewrite keeps the file's), its bytes are not known, yet it
// is this run's: the same name period after period, deleted at the end. Only
// the very file written is, though: another put at its name, a link or a
// folder there, or a file come where the write failed, is someone else's,
// kept as it is, and the copy goes beside it.
TEST_F(DeuxExecutions, ACopyThatCannotBeReadBackIsThisRunsWhileItIsTheFileWritten)
{
    std::unique_ptr<TVerrouEtranger> verrou;
    const auto ecrireAutre = [this](const QString &nom) { Ecrire(nom, "fichier d'un autre"); };
    const struct
    {
        const char *quoi;
        std::function<void(const QString &svg)> prendre;  // after the first period
        bool cedee;
        bool echec = false;  // the first write fails (disk full)
    } lignes[] = {
        {"nobody touches it", [](const QString &) {}, false},
        // The change time moves, not the file.
        {"its owner gives it read permission",
         [](const QString &svg) { ASSERT_TRUE(QFile::setPermissions(svg, QFile::ReadOwner | QFile::WriteOwner)); },
         false},
        {"another program holds it open",
         [&](const QString &svg) {
             // its lock file readable, as that program's own mask makes it
             const TMasqueCreation masque(022);
             verrou = std::make_unique<TVerrouEtranger>(svg);
             ASSERT_TRUE(verrou->Tenu());
         },
         true},
        {"the read fault passes, and another run opens it, saves it and closes it",
         [this](const QString &svg) {
             ASSERT_TRUE(QFile::setPermissions(svg, QFile::ReadOwner | QFile::WriteOwner));
             OuvrirDansB(svg, QStringLiteral("mots de B"));
             EnregistrerDansB();
             ASSERT_TRUE(B.Fermer(true));
         },
         true},
        {"another program renames its own file onto it",
         [&](const QString &svg) {
             const QString autre = svg + QStringLiteral(".tmp");
             ecrireAutre(autre);
             ASSERT_EQ(::rename(QFile::encodeName(autre).constData(), QFile::encodeName(svg).constData()), 0);
         },
         true},
        {"a link to another file is put in its place",
         [&](const QString &svg) {
             const QString cible = svg + QStringLiteral(".cible");
             ecrireAutre(cible);
             ASSERT_TRUE(QFile::remove(svg));
             ASSERT_TRUE(QFile::link(cible, svg));
         },
         true},
        {"a folder is put in its place",
         [](const QString &svg) {
             ASSERT_TRUE(QFile::remove(svg));
             ASSERT_TRUE(QDir().mkdir(svg));
         },
         true},
        {"its write failed, then another program's file comes there",
         [&](const QString &svg) {
             ASSERT_FALSE(QFileInfo::exists(svg));
             ecrireAutre(svg);
         },
         true, true},
    };
    int n = 0;
    for (const auto &l : lignes) {
        SCOPED_TRACE(l.quoi);
        const QString pont = Chemin(QStringLiteral("pont%1.OVR").arg(++n));
        const QString svg = pont + QStringLiteral(".SVG");
        const QString cote = pont + QStringLiteral(" (2).SVG");
        OuvrirModifie(pont, "v0", QStringLiteral("A1"));
        Dlg.Messages.clear();
        QByteArray pris;
        QString lien;
        bool dossier = false;
        {
            const TSansPrivileges utilisateur(Dir.path());
            ORVANE_PASSER_SANS_AUTRE_UTILISATEUR(utilisateur);
            const TMasqueCreation masque(EcritureSeule);
            for (const char *texte : {"A1", "A2", "A3"}) {
                const bool premiere = qstrcmp(texte, "A1") == 0;
                EchecEcriture = premiere && l.echec;
                PeriodeDeA(texte);
                EchecEcriture = false;
                if (!premiere)
                    continue;
                if (!l.echec) {
                    QFile f(svg);
                    ASSERT_TRUE(f.exists());
                    ASSERT_FALSE(f.open(QIODevice::ReadOnly));  // the read-back fails for real
                }
                l.prendre(svg);
                lien = QFileInfo(svg).symLinkTarget();
                dossier = QFileInfo(svg).isDir();
                if (l.cedee)
                    pris = Lire(svg);
            }
        }
        const auto laisse = [&] {
            if (l.cedee) {
                EXPECT_EQ(Lire(svg), pris);
                EXPECT_EQ(QFileInfo(svg).symLinkTarget(), lien);
                EXPECT_EQ(QFileInfo(svg).isDir(), dossier);
            }
        };
        laisse();
        if (!l.cedee) {
            EXPECT_EQ(Lire(svg), "A3");
        }
        EXPECT_EQ(Lire(cote), l.cedee ? "A3" : "<absent>");
        EXPECT_FALSE(QFileInfo::exists(pont + QStringLiteral(" (3).SVG")));
        {
            const TSansPrivileges utilisateur(Dir.path());
            const TMasqueCreation masque(EcritureSeule);
            DF.Fermer(false);
            DF.FinAppli();
        }
        laisse();
        if (!l.cedee) {
            EXPECT_FALSE(QFileInfo::exists(svg) || QFileInfo(svg).isSymLink());
        }
        EXPECT_FALSE(QFileInfo::exists(cote));
        EXPECT_EQ(Dlg.Messages, l.echec ? QStringList{"erreur à la sauvegarde automatique"} : QStringList())
            << Dlg.Messages.join(u'|').toStdString();
        verrou.reset();
    }
}

// A link at the copy's name that leads nowhere is no copy of this run's, even
// where this run's copy was: it is left as it is, nothing is made where it
// leads (a write would go through it), and the copy goes beside it.
TEST_F(DocFich, ADanglingLinkAtTheCopysNameIsLeftAlone)
{
    const struct
    {
        const char *quoi;
        bool avant;       // there before the first copy, else put in its place
        bool illisible;   // the copies cannot be read back
    } lignes[] = {
        {"there before the first copy", true, false},
        {"put in place of this run's copy", false, false},
        {"put in place of this run's copy, which could not be read back", false, true},
    };
    int n = 0;
    for (const auto &l : lignes) {
        SCOPED_TRACE(l.quoi);
        const QString pont = Chemin(QStringLiteral("pont%1.OVR").arg(++n));
        const QString svg = pont + QStringLiteral(".SVG");
        const QString cote = pont + QStringLiteral(" (2).SVG");
        const QString cible = Chemin(QStringLiteral("cible%1").arg(n));
        const auto lier = [&] {
            QFile::remove(svg);
            ASSERT_TRUE(QFile::link(cible, svg));
        };
        OuvrirModifie(pont, "v0", QStringLiteral("A1"));
        if (l.avant)
            lier();
        {
            const TSansPrivileges utilisateur(Dir.path());
            ORVANE_PASSER_SANS_AUTRE_UTILISATEUR(utilisateur);
            const TMasqueCreation masque(l.illisible ? EcritureSeule : 022);
            for (const char *texte : {"A1", "A2", "A3"}) {
                Doc->Texte = QString::fromUtf8(texte);
                DF.TimerSvgAuto();
                DF.PasseSauvegardeAuto();
                if (!l.avant && Doc->Texte == QStringLiteral("A1")) {
                    ASSERT_TRUE(QFileInfo(svg).isFile());
                    lier();
                }
            }
            EXPECT_EQ(QFile(cote).open(QIODevice::ReadOnly), !l.illisible);
        }
        EXPECT_EQ(QFileInfo(svg).symLinkTarget(), cible);
        EXPECT_FALSE(QFileInfo::exists(cible));
        EXPECT_EQ(Lire(cote), "A3");
        EXPECT_FALSE(QFileInfo::exists(pont + QStringLiteral(" (3).SVG")));

        DF.Fermer(false);
        DF.FinAppli();
        EXPECT_EQ(QFileInfo(svg).symLinkTarget(), cible);
        EXPECT_FALSE(QFileInfo::exists(cible));
        EXPECT_FALSE(QFileInfo::exists(cote));
        EXPECT_TRUE(Dlg.Messages.isEmpty()) << Dlg.Messages.join(u'|').toStdString();
    }
}

// A copy this run did not write may be all that is left of an earlier run's
// work: kept through this run's copies and its end, said whenever its
// document opens, and opened as any document.
TEST_F(DocFichAppli, ACopyLeftByAnotherRunIsKeptSaidAtOpeningAndOpens)
{
    const QString pont = Chemin("pont.OVR");
    const QString perdue = Chemin("pont.OVR.SVG");
    const QString autre = Chemin("pont.OVR (2).SVG"); // the user's, or another crash's
    const QString notre = Chemin("pont.OVR (3).SVG");
    const auto laisser = [](const QString &c, const QByteArray &contenu, const QDateTime &t) {
        Ecrire(c, contenu);
        QFile f(c);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(t, QFileDevice::FileModificationTime));
    };
    const auto ligne = [](const QString &c, const char *quand) {
        return c + QStringLiteral(" :\rcopie automatique de ce document laissée par une autre exécution du "
                                  "programme, modifiée le ") + QString::fromUtf8(quand) + QStringLiteral(".\r");
    };
    Ecrire(pont, "v0");
    laisser(perdue, "travail perdu", QDateTime(QDate(2023, 12, 31), QTime(23, 59)));
    ASSERT_TRUE(DF.Ouvrir(pont));
    EXPECT_EQ(Dlg.Messages, QStringList{ligne(perdue, "31/12/2023 à 23:59")
                                        + QStringLiteral("Elle peut être ouverte par « Ouvrir » pour récupérer "
                                                         "le travail qu'elle contient.")});

    laisser(autre, "autre", QDateTime(QDate(2024, 11, 2), QTime(9, 30)));
    const QString dit = ligne(perdue, "31/12/2023 à 23:59") + ligne(autre, "02/11/2024 à 09:30")
        + QStringLiteral("Elles peuvent être ouvertes par « Ouvrir » pour récupérer le travail qu'elles contiennent.");

    // Every way of opening says them.
    DF.AjouterHisto(pont);
    const struct
    {
        const char *quoi;
        std::function<void()> ouvrir;
    } facons[] = {
        {"Ouvrir", [&] { DF.Ouvrir(pont); }},
        {"the open dialog", [&] { Dlg.ReponsesFichier = {pont}; DF.Ouvrir(QString()); }},
        {"a recent file", [&] { DF.ClicHisto(pont); }},
        {"the command line", [&] { DF.Arguments = {pont}; DF.DebutAppli(u' '); }},
    };
    for (const auto &f : facons) {
        SCOPED_TRACE(f.quoi);
        DF.Fermer(false);
        Dlg.Messages.clear();
        f.ouvrir();
        ASSERT_EQ(DF.PathFichier(), pont);
        EXPECT_EQ(Dlg.Messages, QStringList{dit});
    }

    // This run's copy goes beside them, under one name period after period.
    for (const char *texte : {"v1", "v2"}) {
        Doc->Texte = QString::fromUtf8(texte);
        DF.TimerSvgAuto();
        DF.PasseSauvegardeAuto();
        EXPECT_EQ(Lire(notre), texte);
    }
    EXPECT_FALSE(QFileInfo::exists(Chemin("pont.OVR (4).SVG")));
    EXPECT_EQ(Lire(perdue), "travail perdu");
    EXPECT_EQ(Lire(autre), "autre");
    // Opened again in this run, its own copy is not said.
    DF.Fermer(false);
    Dlg.Messages.clear();
    ASSERT_TRUE(DF.Ouvrir(pont));
    EXPECT_EQ(Dlg.Messages, QStringList{dit});

    DF.Fermer(false);
    DF.FinAppli();
    EXPECT_FALSE(QFileInfo::exists(notre));
    EXPECT_EQ(Lire(perdue), "travail perdu");
    EXPECT_EQ(Lire(autre), "autre");

    Dlg.Messages.clear();
    ASSERT_TRUE(DF.Ouvrir(perdue));
    EXPECT_EQ(Doc->Texte, QStringLiteral("travail perdu"));
    EXPECT_FALSE(DF.LectureSeule());
    EXPECT_TRUE(Dlg.Messages.isEmpty());
}

// Each period's copy lets go of the handle kept for the one it replaces:
// twenty periods later the run holds the descriptors it held after the
// first, and the copy is still its own.
TEST_F(DocFich, PeriodAfterPeriodTheRunHoldsNoMoreDescriptors)
{
    Ecrire(Chemin("pont.OVR"), "v0");
    ASSERT_TRUE(DF.Ouvrir(Chemin("pont.OVR")));
    const auto periode = [this](int n) {
        Doc->Texte = QStringLiteral("v%1").arg(n);
        DF.TimerSvgAuto();
        DF.PasseSauvegardeAuto();
        EXPECT_EQ(Lire(Chemin("pont.OVR.SVG")), QByteArray("v") + QByteArray::number(n));
    };
    periode(1);
    const int apresPremiere = DescripteursOuverts();
    ASSERT_GT(apresPremiere, 0);
    for (int n = 2; n <= 21; ++n)
        periode(n);
    EXPECT_EQ(DescripteursOuverts(), apresPremiere);
    EXPECT_EQ(DF.SLSVG(), QStringList{Chemin("pont.OVR.SVG")});
}

// A quit cancelled at the save question writes a modification into the
// tracker: the next pass copies, also a document whose owner has no
// fingerprint of its own.
TEST_F(DocFich, AutosaveAfterAQuitCancelled)
{
    ASSERT_TRUE(DF.Nouveau());
    Doc->DU.OnDemandeEmpreinte = nullptr;
    Doc->Texte = QStringLiteral("brouillon");
    DF.TimerSvgAuto();
    DF.PasseSauvegardeAuto();
    EXPECT_TRUE(Journal.filter(QStringLiteral("ecrire")).isEmpty());
    DF.SetModified(DF.FicActif()->FCompDoUndo->Modified());
    DF.TimerSvgAuto();
    DF.PasseSauvegardeAuto();
    EXPECT_EQ(Lire(Chemin(QStringLiteral("non enregistré.OVR.SVG"))), "brouillon");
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

// The pass may fail inside a calculation showing a case's message: its own
// message is titled for the document, and the case's title comes back after.
TEST_F(DocFich, AFailedAutosaveIsReportedAndTriedAgain)
{
    Ecrire(Chemin("pont.OVR"), "p");
    ASSERT_TRUE(DF.Ouvrir(Chemin("pont.OVR")));
    DF.SetModified(true);
    EchecEcriture = true;
    DF.TimerSvgAuto();
    {
        TSujetMessages sujet(QStringLiteral("Relevé partiel"));
        DF.PasseSauvegardeAuto();
        EXPECT_EQ(SujetMessages(), QStringLiteral("Relevé partiel"));
    }
    EXPECT_EQ(Dlg.Messages, QStringList{"erreur à la sauvegarde automatique"});
    EXPECT_EQ(Dlg.Sujets, QStringList{QString()});
    EchecEcriture = false;
    DF.TimerSvgAuto();
    DF.PasseSauvegardeAuto();
    EXPECT_EQ(Lire(Chemin("pont.OVR.SVG")), "p");
    EXPECT_EQ(Lire(Chemin("pont.OVR")), "p");
}

} // namespace
