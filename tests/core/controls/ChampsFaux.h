#pragma once

// A headless stand-in for bound fields and their owner: each field is a
// relay over a plain text, and the objects are tab objects with one number
// and one text.

#include "controls/TModeleDataControl.h"
#include "controls/TObjTab.h"
#include "controls/TdcBaseRelais.h"
#include "shared/Erreur.h"
#include "shared/Format.h"
#include "shared/Nombres.h"

#include <QList>

#include <memory>

namespace orvane::essai {

struct TCas : TObjTab
{
    double L = 0.0;
    QString Liste;
};

// A field: texte is what it shows now, montre what the panel showed last.
struct TChampFaux
{
    QString texte;
    QString montre;
    bool multi = false;
    int affichages = 0;
    TdcBaseRelais rel;

    TChampFaux(const QString &nom, TModeleDataControl &dc, bool numerique)
        : rel([this](bool m, const QString &v, bool) { multi = m; texte = montre = v; ++affichages; },
              [this](QString &v) { v = texte; },
              [this](bool &c) { c = texte != montre; })
    {
        rel.NomCdS = [nom] { return nom; };
        rel.URtext = nom;
        rel.SetDataControl(&dc);
        if (numerique)
            rel.VerifierCdS = [this](QString &raison) {
                double d = 0.0;
                if (TexteVersReel(texte, d))
                    return true;
                raison = QStringLiteral("« %1 » n'est pas un nombre.").arg(texte);
                return false;
            };
    }

    void AfficherD(double v) { rel.AfficherValeur(Formater(QStringLiteral("%.2f"), v)); }
    void AfficherS(const QString &v) { rel.AfficherValeur(v); }
    void LireD(double &v)
    {
        QString t = ReelVersTexte(v);
        if (!rel.LireValeur(t))
            return;
        double d = 0.0;
        if (!TexteVersReel(t, d))
            throw EErreur(QStringLiteral("conversion"));
        v = d;
    }
    void LireS(QString &v) { rel.LireValeur(v); }
};

// A panel without a tab strip, its objects, a number field FL and a text
// field FListe, and the owner's show and read events.
struct TBanc
{
    TModeleDataControl dc;
    std::unique_ptr<TChampFaux> FL;
    std::unique_ptr<TChampFaux> FListe;
    QList<std::shared_ptr<TCas>> cas;
    ArrayOfPointer selection;
    QList<void *> affiches;
    QList<bool> debuts;
    int changements = 0;
    // Read of object n raises (0: never).
    TCas *echecLecture = nullptr;

    explicit TBanc(int n)
    {
        FL = std::make_unique<TChampFaux>(QStringLiteral("longueur"), dc, true);
        FListe = std::make_unique<TChampFaux>(QStringLiteral("liste"), dc, false);
        for (int i = 0; i < n; ++i) {
            cas << std::make_shared<TCas>();
            cas.last()->nomtab = QStringLiteral("C%1").arg(i + 1);
        }
        dc.OnGetObjetsAEditer = [this] { return selection; };
        dc.OnSetSelectionObjets = [this](const ArrayOfPointer &o) { selection = o; };
        dc.OnAfficher = [this](void *p) {
            affiches << p;
            debuts << dc.DebutAffichage();
            if (!p)
                return;
            auto *c = static_cast<TCas *>(p);
            FL->AfficherD(c->L);
            FListe->AfficherS(c->Liste);
        };
        dc.OnLireFiche = [this](void *p) {
            auto *c = static_cast<TCas *>(p);
            FL->LireD(c->L);
            if (c == echecLecture)
                throw EErreur(QStringLiteral("lecture refusée"));
            FListe->LireS(c->Liste);
        };
        dc.OnDataChanged = [this] { ++changements; };
    }

    void Selectionner(std::initializer_list<int> ix)
    {
        selection.clear();
        for (int i : ix)
            selection << cas[i].get();
    }

    // A display pass as the idle moment runs it.
    void Afficher()
    {
        dc.Afficher();
        dc.SurInactivite();
    }
};

} // namespace orvane::essai
