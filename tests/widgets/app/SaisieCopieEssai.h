// The main window over a fresh copy of the document of several cases, with
// the fields the keys tests type into and what they read back.
#pragma once

#include "app/TFOrvane.h"
#include "controls/TdcGenEdit.h"
#include "model/TDonneesAppli.h"
#include "shared/Ansi.h"

#include <QFile>

#include "FenetrePrincipaleEssai.h"

class SaisieCopie : public FenetrePrincipale
{
protected:
    QString Chemin;

    orvane::TdcGenEdit *Champ(const char *nom) const
    {
        return orvane::FOrvane->Champ(QString::fromLatin1(nom));
    }
    orvane::TdcGenEdit *Niveau() const { return Champ("GEdNivSolFini"); }
    orvane::TdcGenEdit *Poids() const { return Champ("GEdPoiRempl"); }
    static const orvane::TData &Base()
    {
        return orvane::FichPbActif->TabToCalcul(QStringLiteral("Base"))->DAP->Data;
    }

    // A fresh copy of the document of several cases, open.
    void OuvrirCopie(const QString &nom)
    {
        if (!F)
            Demarrer();
        Chemin = Dir.filePath(nom + QStringLiteral(".OVR"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVANE_EXAMPLES "/PlusieursCas.OVR"), Chemin));
        QFile(Chemin).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (F->AcFichEnr->isEnabled())
            D.ReponsesQuestion = { orvane::IDialogues::Non };
        Ouvrir(Chemin);
        ASSERT_TRUE(D.ReponsesQuestion.isEmpty());
        ASSERT_NE(orvane::FichPbActif, nullptr);
        ASSERT_EQ(orvane::FichPbActif->pathF, Chemin);
        ASSERT_NE(Niveau(), nullptr);
        ASSERT_NE(Poids(), nullptr);
    }

    // The caret put in a field, its whole text selected, the display settled.
    void EntrerDans(QLineEdit *champ)
    {
        champ->setFocus();
        champ->selectAll();
        Repos();
    }

    QString Fichier() const
    {
        QFile f(Chemin);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return orvane::DepuisAnsi(f.readAll());
    }
};
