#include "ArcsEssai.h"
#include "DocumentFixtures.h"

#include "model/CalculCas.h"
#include "model/IFicheCas.h"
#include "model/TDonneesAppli.h"
#include "model/ValidationCas.h"
#include "shared/DialoguesScript.h"
#include "shared/Erreur.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>
#include <stdexcept>

using namespace orvane;
using namespace orvane::test;

namespace {

// A data-entry frame that records what the cases ask of it.
struct TFicheFausse : IFicheCas
{
    bool valide = true;
    int affichages = 0, lectures = 0, calculs = 0;

    TFicheFausse() { DefinirFicheCas(this); }
    ~TFicheFausse() override { DefinirFicheCas(nullptr); }

    void AfficherDonnees(TDonneesAppli &) override { ++affichages; }
    void LireFiche(TEntreesCas &E) override
    {
        ++lectures;
        E.Repere = QStringLiteral("lu");
    }
    bool ValiderDonnees(TDonneesAppli &, QString &) override { return valide; }
    void Calculer(TDonneesAppli &DA) override
    {
        ++calculs;
        DA.NoterFinCalcul(TDonneesAppli::fcLignes);
    }
};

// A frame whose calculation of the case "Fautif" fails before the search;
// every line tried is recorded.
struct TFicheFautive : IFicheCas
{
    std::function<void()> faute;
    int calculs = 0;

    TFicheFautive() { DefinirFicheCas(this); }
    ~TFicheFautive() override { DefinirFicheCas(nullptr); }

    void AfficherDonnees(TDonneesAppli &) override {}
    void LireFiche(TEntreesCas &) override {}
    bool ValiderDonnees(TDonneesAppli &DA, QString &refus) override { return ValiderCas(DA, &refus); }
    void Calculer(TDonneesAppli &DA) override
    {
        ++calculs;
        if (faute && DA.Repere == QStringLiteral("Fautif"))
            faute();
        CalculerCas(DA, mfTentes);
    }
};

// A frame whose calculation of a case may run something else first, as a
// message shown there lets any command run; it records the cases calculated.
struct TFicheOuverte : IFicheCas
{
    std::function<void(const TDonneesAppli &)> pendant;
    QList<const TDonneesAppli *> calcules;

    TFicheOuverte() { DefinirFicheCas(this); }
    ~TFicheOuverte() override { DefinirFicheCas(nullptr); }

    void AfficherDonnees(TDonneesAppli &) override {}
    void LireFiche(TEntreesCas &) override {}
    bool ValiderDonnees(TDonneesAppli &, QString &) override { return true; }
    void Calculer(TDonneesAppli &DA) override
    {
        calcules << &DA;
        if (pendant)
            pendant(DA);
        DA.NoterFinCalcul(TDonneesAppli::fcLignes);
    }
};

} // namespace

// While a case is calculated the document's lists may be replaced (the strip
// changed, a document opened): the loop calculates, once each, the cases of
// the list as it started, and no case it did not start with. The lists it
// started with are freed there, and the memory they held is taken again,
// filled with another case: a loop that walks the document's own list reads
// freed memory (the sanitizer stops it) or calculates that other case.
TEST(TCalcul, EveryCaseOfTheListAsItStartedIsCalculatedWhenTheListsAreReplaced)
{
    for (const bool avecValidation : {false, true}) {
        SCOPED_TRACE(avecValidation ? "ExecCalculs" : "CalculerTout");
        TFicheOuverte fiche;
        TFichPb pb;
        std::vector<std::unique_ptr<TCalcul>> cas;
        for (int i = 0; i < 4; ++i)
            cas.push_back(std::make_unique<TCalcul>());
        TCalcul *a = cas[0].get(), *b = cas[1].get(), *c = cas[2].get(), *autre = cas[3].get();
        pb.Calculs = QList<TCalcul *>{a, b, c};
        pb.CalculsSel = QList<TCalcul *>{a, b, c};
        std::vector<QList<TCalcul *>> leurres;
        leurres.reserve(8);
        fiche.pendant = [&](const TDonneesAppli &DA) {
            if (&DA != a->DAP.get())
                return;
            pb.Calculs = QList<TCalcul *>{c};
            pb.CalculsSel = QList<TCalcul *>{c};
            for (int i = 0; i < 8; ++i)
                leurres.push_back(QList<TCalcul *>(3, autre));
        };
        if (avecValidation)
            pb.ExecCalculs();
        else
            pb.CalculerTout();
        EXPECT_EQ(fiche.calcules,
                  (QList<const TDonneesAppli *>{a->DAP.get(), b->DAP.get(), c->DAP.get()}));
        EXPECT_EQ(pb.Calculs, QList<TCalcul *>{c});
        EXPECT_EQ(pb.CalculsSel, QList<TCalcul *>{c});
    }
}

TEST(TCalcul, AssignCopiesTheCaseOrRefusesAPlainTabObject)
{
    TCalcul src;
    src.nomtab = QStringLiteral("A");
    src.DAP->Repere = QStringLiteral("Arche");
    src.DAP->CalCRC();
    TCalcul copie;
    copie.Assign(src);
    EXPECT_EQ(copie.nomtab, QStringLiteral("A(2)"));
    EXPECT_EQ(copie.DAP->Repere, QStringLiteral("Arche"));
    EXPECT_TRUE(copie.DU.Modified()); // the source was modified too
    EXPECT_EQ(copie.DAP->Calcul_, &copie);

    TObjTab simple;
    simple.nomtab = QStringLiteral("X");
    try {
        copie.Assign(simple);
        FAIL() << "no error";
    } catch (const EErreur &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("mauvaise assignation à TCalcul"));
    }
    EXPECT_EQ(copie.nomtab, QStringLiteral("X(2)"));
    EXPECT_EQ(copie.DAP->Repere, QStringLiteral("Arche"));
}

TEST(TCalcul, ReadBackOnlyOnceDisplayed)
{
    TFicheFausse fiche;
    TCalcul c;
    c.DAP->Repere = QStringLiteral("du fichier");
    c.LireFiche();
    EXPECT_EQ(fiche.lectures, 0);
    EXPECT_EQ(c.DAP->Repere, QStringLiteral("du fichier"));
    c.AfficherDonnees();
    c.LireFiche();
    EXPECT_EQ(fiche.affichages, 1);
    EXPECT_EQ(c.DAP->Repere, QStringLiteral("lu"));
}

TEST(TCalcul, CalculationWithAndWithoutValidation)
{
    TFicheFausse fiche;
    TDocTest d;
    TCalcul *c1 = d.Ajouter(QStringLiteral("C1"));
    TCalcul *c2 = d.Ajouter(QStringLiteral("C2"));
    d.pb.CalculsSel = { c2 };

    fiche.valide = false;
    d.pb.ExecCalculs(); // with validation: refused, not calculated
    EXPECT_EQ(fiche.calculs, 0);
    EXPECT_EQ(c2->EtatCalcul(), -1);
    EXPECT_EQ(c1->EtatCalcul(), 0);

    d.pb.CalculerTout(); // without validation, every case
    EXPECT_EQ(fiche.calculs, 2);
    EXPECT_EQ(c1->EtatCalcul(), 1);
    EXPECT_EQ(c2->EtatCalcul(), 1);
}

// Calculated in a row, each case's messages name its tab; a case refused
// keeps the reason instead of the results of an earlier calculation.
TEST(TCalcul, MessagesOfCasesCalculatedInARowNameTheirTab)
{
    TDialoguesScriptPortee dlg;
    TDocTest d;
    TCalcul *bon = d.Ajouter(QStringLiteral("Base"));
    TCalcul *court = d.Ajouter(QStringLiteral("Relevé partiel"));
    TCalcul *anonyme = d.Ajouter(QStringLiteral("Sans repère"));
    for (TCalcul *c : { bon, court, anonyme })
        ArcPleinCintreEssai(*c->DAP, 13);
    d.pb.CalculerTout();
    ASSERT_TRUE(court->DAP->ResultatsAJour());
    ASSERT_TRUE(dlg.Messages.isEmpty());

    court->DAP->Data.NbJointsMin = 20;
    anonyme->DAP->Repere.clear();
    d.pb.CalculerTout();
    EXPECT_EQ(dlg.Messages,
        QStringList({ QStringLiteral("le calcul demande au moins 20 joints"), QStringLiteral("Indiquer un repère") }));
    EXPECT_EQ(dlg.Sujets, QStringList({ QStringLiteral("Relevé partiel"), QStringLiteral("Sans repère") }));
    EXPECT_TRUE(SujetMessages().isEmpty());
    EXPECT_TRUE(bon->DAP->ResultatsAJour());
    EXPECT_FALSE(court->DAP->ResultatsAJour());
    // Without validation first, a refusal is noted as one all the same.
    EXPECT_EQ(court->DAP->ResultatCalcul(), -1);
    EXPECT_FALSE(court->DAP->DonneesValides);
    EXPECT_EQ(court->EtatCalcul(), -1);
    EXPECT_EQ(court->DAP->RefusCalcul(), QStringLiteral("le calcul demande au moins 20 joints"));

    // With validation first, the state becomes -1 and the reason is kept.
    d.pb.CalculsSel = { anonyme };
    dlg.Messages.clear();
    dlg.Sujets.clear();
    d.pb.ExecCalculs();
    EXPECT_EQ(anonyme->EtatCalcul(), -1);
    EXPECT_EQ(anonyme->DAP->RefusCalcul(), QStringLiteral("Indiquer un repère"));
    EXPECT_EQ(dlg.Sujets, QStringList(QStringLiteral("Sans repère")));
}

// A fault in a case's calculation, whatever it is and wherever it arises
// (before the search or inside it), is shown under its tab's name; the case
// keeps no result (not even those of the same data before), also while the
// message is on screen, and the loop stops there, the cases after it left
// as they were, with or without validation.
TEST(TCalcul, AFaultInACalculationIsShownAndNotesNoResult)
{
    struct Cas
    {
        std::function<void()> faute;
        void (*donnees)(TData &);
        QString message;
    };
    const Cas table[] = {
        {[] { throw EErreur(QStringLiteral("lecture hors tableau")); }, nullptr,
         QStringLiteral("lecture hors tableau")},
        {[] { throw std::runtime_error("panne"); }, nullptr, QStringLiteral("panne")},
        {[] { throw 3; }, nullptr, QStringLiteral("Erreur inattendue")},
        // more lines to record than any memory holds: the search stops
        {nullptr,
         [](TData &d) { d.NbPtsPassage = d.NbPasEffort = std::numeric_limits<std::int32_t>::max(); },
         QStringLiteral("Mémoire insuffisante")},
    };
    for (const bool avecValidation : {false, true}) {
        for (const Cas &t : table) {
            SCOPED_TRACE(t.message.toStdString());
            TFicheFautive fiche;
            TDialoguesScriptPortee dlg;
            TDocTest d;
            TCalcul *avant = d.Ajouter(QStringLiteral("Base"));
            TCalcul *fautif = d.Ajouter(QStringLiteral("Relevé"));
            TCalcul *apres = d.Ajouter(QStringLiteral("Maçonnerie faible"));
            for (TCalcul *c : {avant, fautif, apres})
                ArcPleinCintreEssai(*c->DAP, 13);
            fautif->DAP->Repere = QStringLiteral("Fautif");
            fautif->DAP->CalCRC();
            d.pb.CalculerTout();
            ASSERT_TRUE(fautif->DAP->ResultatsAJour());

            fiche.faute = t.faute;
            if (t.donnees) {
                t.donnees(fautif->DAP->Data);
                fautif->DAP->CalCRC();
            }
            bool resultatsPendantMessage = true;
            dlg.PendantMessage = [&](const QString &) { resultatsPendantMessage = fautif->DAP->ResultatsAJour(); };
            d.pb.CalculsSel = {avant, fautif, apres};
            if (avecValidation)
                d.pb.ExecCalculs();
            else
                d.pb.CalculerTout();
            EXPECT_EQ(dlg.Messages, QStringList(t.message));
            EXPECT_EQ(dlg.Sujets, QStringList(QStringLiteral("Relevé")));
            EXPECT_FALSE(resultatsPendantMessage);
            EXPECT_FALSE(fautif->DAP->ResultatsAJour());
            EXPECT_EQ(fautif->DAP->RefusCalcul(), t.message);
            EXPECT_EQ(fiche.calculs, 5);
            EXPECT_TRUE(apres->DAP->ResultatsAJour());
        }
    }
}
