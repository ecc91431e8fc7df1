// The main window on the screens of the test program, with what its tests
// of placement share.
#pragma once

#include "app/TFOrvane.h"
#include "controls/TPageControl.h"
#include "document/TFichPb.h"

#include "FenetreEssai.h"

#include <QSettings>
#include <QWindow>

#include <ostream>

// Rectangles in messages as "x y width height".
inline void PrintTo(const QRect &r, std::ostream *os)
{
    *os << r.x() << ' ' << r.y() << ' ' << r.width() << ' ' << r.height();
}

class EcransEssai : public FenetreEssai
{
protected:
    // The placement the settings give the main window at the next start.
    static void EcrireBornes(const QRect &r)
    {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KAV"), QStringLiteral("Orvane"));
        s.setValue(QStringLiteral("FBaseM2/WinLTWH"),
                   QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
    }

    // Starts the program with the main window at bornes, given by the
    // settings at start or by the user through the window system after.
    void DemarrerA(const QRect &bornes, bool parReglages)
    {
        if (parReglages)
            EcrireBornes(bornes);
        Demarrer();
        if (!parReglages) {
            F->windowHandle()->setGeometry(bornes);
            Repos();
        }
    }

    // Every page of every tab of the document, each once.
    template<class Verifier>
    void ParcourirPages(Verifier verifier)
    {
        using orvane::FichPbActif;
        using orvane::FOrvane;
        Ouvrir(Copier(QStringLiteral("PlusieursCas.OVR")));
        ASSERT_GE(FichPbActif->Calculs.size(), 2);
        for (int onglet = 0; onglet < FichPbActif->Calculs.size(); ++onglet) {
            SelectionnerOnglet(onglet);
            verifier(onglet, -1);
            for (int page : {0, 1, 2, 0}) {
                FOrvane->PC->setCurrentIndex(page);
                Repos();
                ASSERT_EQ(FOrvane->PC->currentIndex(), page);
                verifier(onglet, page);
            }
        }
    }
};
