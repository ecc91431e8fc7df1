#pragma once

#include "document/TDoUndo.h"
#include "document/TDocFich.h"
#include "shared/Crc32.h"
#include "shared/DialoguesScript.h"
#include "shared/Erreur.h"
#include "shared/FichiersTexte.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace orvane::test {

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
        DF.Arguments.clear();
        AppliquerReglagesOrvane(DF);
        DF.SetDirDossDefaut(Dir.path());
        DF.OnNouveau = [this](const QString &modele, QString &, TCtrlFic *, TDoUndo *&DU, bool &ok) {
            Journal << QStringLiteral("nouveau ") + modele;
            Doc = std::make_unique<TDocTexte>();
            DU = &Doc->DU;
            ok = true;
        };
        DF.OnLire = [this](const QString &PF, TCtrlFic *, int mode, TDoUndo *&DU, bool &ok, bool &) {
            Journal << QStringLiteral("lire %1").arg(mode);
            if (EchecLecture)
                throw EErreur(QStringLiteral("fichier illisible"));
            QFile f(PF);
            ok = f.open(QIODevice::ReadOnly);
            Doc = std::make_unique<TDocTexte>();
            Doc->Texte = Doc->TexteDisque = QString::fromUtf8(f.readAll());
            DU = &Doc->DU;
            Rapport = TRapportLecture();
            if (Doc->Texte.startsWith(QString::fromUtf8(DebutEndommage))) {
                Rapport.Etat = TEtatLecture::Endommage;
                Rapport.NbCasLus = 1;
            }
        };
        DF.OnRapportLecture = [this] { return Rapport; };
        DF.OnEcrire = [this](const QString &PF, TCtrlFic *, int mode, TDoUndo *&, bool &ok, bool &) {
            Journal << QStringLiteral("ecrire %1").arg(mode);
            if (EchecEcriture)
                throw EErreur(QStringLiteral("disque plein"));
            EcrireOctetsFichier(Doc->Texte.toUtf8(), PF);
            // As the real write takes its CRC, but for a copy.
            if (mode != TDocFich::ModeCopieSvgAuto)
                Doc->TexteDisque = Doc->Texte;
            ok = true;
        };
        DF.OnInit = [this] {
            Journal << QStringLiteral("init");
            Doc.reset();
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
    static QByteArray Lire(const QString &chemin)
    {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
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
