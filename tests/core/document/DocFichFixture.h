#pragma once

#include "MasqueCreation.h"

#include "document/TDoUndo.h"
#include "document/TDocFich.h"
#include "shared/Crc32.h"
#include "shared/DialoguesScript.h"
#include "shared/Erreur.h"
#include "shared/FichiersOrdinaires.h"
#include "shared/FichiersTexte.h"
#include "shared/Verrous.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane::test {

// Files its owner may write but not read.
constexpr mode_t EcritureSeule = 0577;

// The scripted dialogs note the path each file dialog was opened on.
using TDialoguesNotes = TDialoguesScriptPortee;

// The owner's document: a text whose saved state is the text last read or
// written, as the real document compares its CRCs.
struct TDocTexte
{
    TDoUndo DU;
    QString Texte;
    QString TexteDisque;

    TDocTexte()
    {
        DU.OnDemandeEtatExt = [this](bool &m) { m = Texte != TexteDisque; };
        DU.OnClearModified = [this](TDoUndo *) { TexteDisque = Texte; };
        DU.OnDemandeEmpreinte = [this] { return CRCChaine(Texte); };
    }
};

// Holds the lock file of a document as another program would: its own open
// file with an advisory lock on it.
class TVerrouEtranger
{
public:
    explicit TVerrouEtranger(const QString &doc)
    {
        const QByteArray nom = QFile::encodeName(NomFichierVerrou(doc));
        FD = ::open(nom.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (FD >= 0 && ::flock(FD, LOCK_EX | LOCK_NB) != 0) {
            ::close(FD);
            FD = -1;
        }
    }
    ~TVerrouEtranger()
    {
        if (FD >= 0)
            ::close(FD);
    }
    bool Tenu() const { return FD >= 0; }

private:
    int FD = -1;
};

// A text that begins so reads damaged.
inline constexpr char DebutEndommage[] = "endommagé:";

// A document component wired to a TDocTexte owner on real temporary files.
class DocFich : public ::testing::Test
{
protected:
    QTemporaryDir Dir;
    TDialoguesNotes Dlg;
    TDocFich DF;
    std::unique_ptr<TDocTexte> Doc;
    QString AncienDossier;

    QStringList Journal;         // events, with their mode
    bool EchecEcriture = false;  // the write handler raises
    bool EchecLecture = false;   // the read handler raises
    TRapportLecture Rapport;     // of the last read

    void SetUp() override
    {
        AncienDossier = QDir::currentPath();
        QDir::setCurrent(Dir.path());
        Brancher(DF, Doc);
    }

    // Sets df as this program does, its owner's document being doc.
    void Brancher(TDocFich &df, std::unique_ptr<TDocTexte> &doc)
    {
        df.Arguments.clear();
        AppliquerReglagesOrvane(df);
        df.SetDirDossDefaut(Dir.path());
        df.OnNouveau = [this, &doc](const QString &modele, QString &, TCtrlFic *, TDoUndo *&DU, bool &ok) {
            Journal << QStringLiteral("nouveau ") + modele;
            doc = std::make_unique<TDocTexte>();
            DU = &doc->DU;
            ok = true;
        };
        df.OnLire = [this, &doc](const QString &PF, TCtrlFic *, int mode, TDoUndo *&DU, bool &ok, bool &) {
            Journal << QStringLiteral("lire %1").arg(mode);
            if (EchecLecture)
                throw EErreur(QStringLiteral("fichier illisible"));
            QFile f(PF);
            ok = f.open(QIODevice::ReadOnly);
            doc = std::make_unique<TDocTexte>();
            doc->Texte = doc->TexteDisque = QString::fromUtf8(f.readAll());
            DU = &doc->DU;
            Rapport = TRapportLecture();
            if (doc->Texte.startsWith(QString::fromUtf8(DebutEndommage))) {
                Rapport.Etat = TEtatLecture::Endommage;
                Rapport.NbCasLus = 1;
            }
        };
        df.OnRapportLecture = [this] { return Rapport; };
        df.OnEcrire = [this, &doc](const QString &PF, TCtrlFic *HF, int mode, TDoUndo *&, bool &ok, bool &) {
            Journal << QStringLiteral("ecrire %1").arg(mode);
            if (EchecEcriture)
                throw EErreur(QStringLiteral("disque plein"));
            // As the real write: a copy tells what it wrote, a save takes its CRC.
            if (mode == TDocFich::ModeCopieSvgAuto) {
                HF->CopieEcrite = EcrireFichierTenu(PF, doc->Texte.toUtf8(), ModeDuDocument(HF->FPathF));
            } else {
                EcrireOctetsFichier(doc->Texte.toUtf8(), PF);
                doc->TexteDisque = doc->Texte;
            }
            ok = true;
        };
        df.OnInit = [this, &doc] {
            Journal << QStringLiteral("init");
            doc.reset();
        };
    }

    void TearDown() override
    {
        DF.Fermer(false);
        QDir::setCurrent(AncienDossier);
    }

    QString Chemin(const QString &nom) const { return Dir.filePath(nom); }

    static void Ecrire(const QString &chemin, const QByteArray &contenu)
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    // Read as the file's owner may: one written under a mask that takes the
    // read bit away is given it first (root would not need it).
    static QByteArray Lire(const QString &chemin)
    {
        QFile f(chemin);
        if (!f.open(QIODevice::ReadOnly)) {
            if (!QFileInfo(chemin).isFile() || !f.setPermissions(f.permissions() | QFileDevice::ReadOwner)
                || !f.open(QIODevice::ReadOnly))
                return QByteArray("<absent>");
        }
        return f.readAll();
    }

    // Opens chemin holding contenu; the document is then edited to modifie.
    void OuvrirModifie(const QString &chemin, const QByteArray &contenu, const QString &modifie)
    {
        Ecrire(chemin, contenu);
        ASSERT_TRUE(DF.Ouvrir(chemin));
        Doc->Texte = modifie;
    }
};

} // namespace orvane::test
