// The real main window, built as main() builds it, over a temporary folder
// that holds the settings and the test's files.
#pragma once

#include "app/DemarrageAppli.h"
#include "app/TFBaseM2.h"
#include "app/TFinfoRev.h"
#include "controls/TdcTabControl.h"
#include "document/TCalcul.h"
#include "document/TFichPb.h"
#include "model/TDonneesAppli.h"
#include "shared/DialoguesScript.h"
#include "shared/RepartiteurRepos.h"
#include "shared/WinRegFiche.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

class FenetreEssai : public testing::Test
{
protected:
    QTemporaryDir Dir;
    orvane::TDialoguesScriptPortee D;
    std::unique_ptr<orvane::TFBaseM2> F;

    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid()) << Dir.errorString().toStdString();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Dir.filePath(QStringLiteral("reglages")));
    }

    void TearDown() override
    {
        VerifierCRCDesCas();
        if (F) {
            // Quit without saving whatever is left.
            D.ReponsesQuestion = {orvane::IDialogues::Non};
            F->close();
            F.reset();
        }
        orvane::DefinirFichePrincipale(nullptr);
        orvane::TRepartiteurRepos::Instance().Executer();
    }

    static void Repos()
    {
        QApplication::processEvents();
        orvane::TRepartiteurRepos::Instance().Executer();
        QApplication::processEvents();
        VerifierCRCDesCas();
    }

    // After every command: each case's CRC is that of its inputs, so no
    // writer went round the case and left old results looking current.
    static void VerifierCRCDesCas()
    {
        if (!orvane::FichPbActif)
            return;
        for (const orvane::TCalcul *c : std::as_const(orvane::FichPbActif->Calculs))
            EXPECT_TRUE(c->DAP->CRCSuitEntrees()) << c->nomtab.toStdString();
    }

    void Demarrer(const QStringList &args = {})
    {
        F.reset(orvane::DemarrerAppli(args));
        // The revision window opens once the start is over: closed then, or
        // it stays modal over the main window and blocks its shortcuts.
        QApplication::processEvents();
        if (orvane::FInfoRev)
            orvane::FInfoRev->reject();
        F->activateWindow();
        for (int i = 0; i < 5 && QApplication::activeWindow() != F.get(); ++i)
            QApplication::processEvents();
        Repos();
    }

    // A writable copy of an example document in the test's folder.
    QString Copier(const QString &nom)
    {
        const QString cible = Dir.filePath(nom);
        QFile::remove(cible);
        EXPECT_TRUE(QFile::copy(QStringLiteral(ORVANE_EXAMPLES "/") + nom, cible));
        QFile(cible).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return cible;
    }

    void Ouvrir(const QString &chemin)
    {
        D.ReponsesFichier = {chemin};
        F->AcFichOuv->trigger();
        Repos();
    }

    // Selects tab ix alone, as a click on it does.
    void SelectionnerOnglet(int ix)
    {
        F->TC->DeSelect();
        F->TC->SetSelection(ix, true);
        F->TC->ChangeSel();
        Repos();
    }
};
