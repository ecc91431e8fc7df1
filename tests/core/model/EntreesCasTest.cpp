#include "ArcsEssai.h"

#include "model/CalculCas.h"
#include "model/EntreesCas.h"
#include "model/TDonneesAppli.h"
#include "model/ValidationCas.h"
#include "shared/Ansi.h"
#include "shared/DialoguesScript.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

using namespace orvane;

namespace {

struct Entree
{
    const char *nom;
    std::function<void(TData &, double)> ecrire;
    std::function<double(const TData &)> lire;
    double tape;   // what the engineer typed
    double stocke; // what the text image stores, after the zero rules
};

#define REEL(champ) #champ, [](TData &d, double v) { d.champ = v; }, [](const TData &d) { return d.champ; }
#define ENTIER(champ) #champ, [](TData &d, double v) { d.champ = int(v); }, [](const TData &d) { return double(d.champ); }

// Every input of the image: one value with more decimals than written, and
// one that the image turns into zero (or, through the zero rules, a default).
const Entree Entrees[] = {
    {REEL(NivSolFini), 6.4937, 6.49},
    {REEL(NivSolFini), -0.004, 0.0},
    {REEL(PoiVolRempl), 1800.126, 1800.13},
    {REEL(PoiVolRempl), 0.004, 0.0},
    {REEL(PoiVolArc), 2199.994, 2199.99},
    {REEL(PoiVolArc), 0.003, 0.0},
    {REEL(LargeurArc), 3.14159, 3.14},
    {REEL(LargeurArc), 0.001, 0.0},
    {REEL(CreuxJoint), 0.0149, 0.01},
    {REEL(CreuxJoint), 0.004, 0.0},
    {REEL(SigMacoELUMPa), 2.5049, 2.5},
    {REEL(SigMacoELUMPa), 0.004, 0.0}, // the validation then announces 1 MPa
    {REEL(CoefPondG), 1.3549, 1.35},
    {REEL(CoefPondG), 0.004, 0.0},
    {REEL(CoefPondQ), 1.5051, 1.51},
    {REEL(CoefPondQ), 0.004, 0.0},
    {REEL(CoefHSup), 1.1234, 1.12},
    {REEL(CoefHSup), 0.001, 1.1},
    {REEL(CoefHInf), 0.8765, 0.88},
    {REEL(CoefHInf), 0.004, 0.9},
    {REEL(AngFrottMaxDeg), 30.456, 30.46},
    {REEL(AngFrottMaxDeg), 0.003, 35.0},
    {REEL(DataCalq.NiveauPtRef), 1.2345678901234567, 1.23456789012346}, // 15 digits
    {ENTIER(NbJointsMin), 0, 7},
    {ENTIER(NbPtsPassage), 0, 7},
    {ENTIER(NbPasEffort), 0, 50},
    {ENTIER(NbPasEffort), -3, -3}, // negative values are kept
    {ENTIER(NbClavBloqGD[1]), 2, 2},
    {ENTIER(DataCalq.NbPixParM), 0, 0},
};

#undef REEL
#undef ENTIER

void Saisir(TDonneesAppli &da, const Entree &e)
{
    da.InitDA();
    da.Repere = QStringLiteral("C1");
    e.ecrire(da.Data, e.tape);
}

} // namespace

TEST(EntreesCas, CeQuiEstCalculeEstCeQueLImageStocke)
{
    for (const Entree &e : Entrees) {
        SCOPED_TRACE(testing::Message() << e.nom << " = " << e.tape);

        // Typed then read back by the frame.
        TDonneesAppli saisi;
        Saisir(saisi, e);
        NormaliserEntrees(saisi);
        EXPECT_EQ(e.lire(saisi.Data), e.stocke);

        // Written then read, from the case as typed and from the case entered.
        TDonneesAppli brut;
        Saisir(brut, e);
        for (const TDonneesAppli *source : {&brut, &saisi}) {
            TDonneesAppli relu;
            relu.InitDA();
            QString image = source->DAToStr();
            relu.StrToDA(image);
            EXPECT_EQ(e.lire(relu.Data), e.stocke);
            EXPECT_EQ(relu.DAToStr(), saisi.DAToStr());

            TDonneesAppli copie;
            copie.InitDA();
            copie.CopierDA(*source);
            EXPECT_EQ(e.lire(copie.Data), e.stocke);
            EXPECT_EQ(copie.DAToStr(), saisi.DAToStr());
        }

        // Entering again changes nothing.
        NormaliserEntrees(saisi);
        EXPECT_EQ(e.lire(saisi.Data), e.stocke);
    }
}

TEST(EntreesCas, UnDefautAuDelaDesDecimalesEcritesEstArrondi)
{
    const double ancien = DefautCoefHInf;
    DefautCoefHInf = 0.8765; // as a parameter file may set it
    TDonneesAppli da;
    da.InitDA();
    da.Data.CoefHInf = 0;
    NormaliserEntrees(da);
    DefautCoefHInf = ancien;
    EXPECT_EQ(da.Data.CoefHInf, 0.88);
}

TEST(EntreesCas, UneResistanceArrondieAZeroEstAnnonceeDesLaSaisie)
{
    TDialoguesScriptPortee dlg;
    TDonneesAppli da;
    da.InitDA();
    da.Repere = QStringLiteral("C1");
    da.Data.LargeurArc = 1;
    da.Data.NbJointsMin = 2;
    da.Data.JointsTxt = QStringLiteral("0 0 0 1\r\n1 0 1 1\r\n2 0 2 1\r\n");
    da.Data.SigMacoELUMPa = 0.004;
    NormaliserEntrees(da);
    EXPECT_TRUE(ValiderCas(da));
    EXPECT_EQ(dlg.Messages, QStringList{QStringLiteral("la résistance du joint a été fixée à 1 MPa")});
    EXPECT_EQ(da.Data.SigMacoELUMPa, 1.0);
}

// Inputs changed through the case are what its image stores, and its results
// hold exactly while the inputs are those calculated, even after a change
// cut short.
TEST(EntreesCas, UneModificationEstArrondieEtSuivieParLeCRC)
{
    TDialoguesScriptPortee dlg;
    TDonneesAppli da;
    ArcPleinCintreEssai(da, 13);
    da.CalCRC();
    ASSERT_TRUE(CalculerCas(da, mfAcceptables).Succes);

    // Rounded back to what was calculated: the results hold.
    da.ModifierEntrees([](TEntreesCas &e) { e.Data.NivSolFini += 0.004; });
    EXPECT_EQ(da.Data.NivSolFini, 6.5);
    EXPECT_TRUE(da.ResultatsAJour());

    da.ModifierEntrees([](TEntreesCas &e) {
        e.Data.NivSolFini = 7.126;
        e.Data.AngFrottMaxDeg = 0;
    });
    EXPECT_EQ(da.Data.NivSolFini, 7.13);
    EXPECT_EQ(da.Data.AngFrottMaxDeg, 35.0);
    EXPECT_FALSE(da.ResultatsAJour());
    EXPECT_TRUE(da.CRCSuitEntrees());

    CalculerCas(da, mfAcceptables);
    ASSERT_TRUE(da.ResultatsAJour());
    EXPECT_THROW(da.ModifierEntrees([](TEntreesCas &e) {
        e.Repere = QStringLiteral("Arc 2");
        throw std::runtime_error("coupé");
    }),
                 std::runtime_error);
    EXPECT_FALSE(da.ResultatsAJour());
    EXPECT_TRUE(da.CRCSuitEntrees());
}

// The validation's replacement of zero inputs keeps the CRC (nothing becomes
// modified), the outcome being that of the inputs as calculated; the next
// read-back takes the replacement in and keeps the outcome. A write around
// the case's interface shows.
TEST(EntreesCas, LesCorrectionsDeLaValidationLaissentLeCRC)
{
    TDialoguesScriptPortee dlg;
    TDonneesAppli da;
    ArcPleinCintreEssai(da, 13);
    da.Data.CoefPondG = 0;
    da.CalCRC();
    const std::uint32_t avant = da.DA_CRC;
    ASSERT_TRUE(CalculerCas(da, mfAcceptables).Succes);
    EXPECT_EQ(dlg.Messages, QStringList{QStringLiteral("le coeff de pondération des CP a été fixé à 1.35")});
    EXPECT_EQ(da.Data.CoefPondG, 1.35);
    EXPECT_EQ(da.DA_CRC, avant);
    EXPECT_TRUE(da.ResultatsAJour());
    EXPECT_TRUE(da.CRCSuitEntrees());
    TDonneesAppli copie;
    copie.CopierDA(da);
    EXPECT_TRUE(copie.CRCSuitEntrees());

    da.ModifierEntrees([](TEntreesCas &) {});
    EXPECT_NE(da.DA_CRC, avant);
    EXPECT_TRUE(da.ResultatsAJour());
    EXPECT_TRUE(da.CRCSuitEntrees());

    da.Data.CoefPondQ = 2;
    EXPECT_FALSE(da.CRCSuitEntrees());
}

// A change of texts alone (letters the file cannot keep, made '?') keeps the
// outcome while the calculation reads the same inputs: the identifiers, the
// comments and the picture path are not read; a list's own text is.
TEST(EntreesCas, UnChangementDeTextesGardeLIssueTantQueLeCalculLitLesMemesEntrees)
{
    using TChamp = std::function<QString &(TEntreesCas &)>;
    struct TCas
    {
        const char *nom;
        TChamp champ;
        QString avecLettre; // what the field holds when calculated; "%1" its text
        bool garde;
    };
    const std::vector<TCas> cas = {
        { "repère", [](TEntreesCas &e) -> QString & { return e.Repere; }, QStringLiteral("Arc γ"), true },
        { "indice", [](TEntreesCas &e) -> QString & { return e.Indice; }, QStringLiteral("γ1"), true },
        { "date", [](TEntreesCas &e) -> QString & { return e.DateIndice; }, QStringLiteral("1γ"), true },
        { "image", [](TEntreesCas &e) -> QString & { return e.Data.DataCalq.PathImage; },
            QStringLiteral("/tmp/γ.png"), true },
        { "commentaire des joints", [](TEntreesCas &e) -> QString & { return e.Data.JointsTxt; },
            QStringLiteral("; voûte γ\r\n%1"), true },
        { "commentaire des charges", [](TEntreesCas &e) -> QString & { return e.Data.ChargesTxt; },
            QStringLiteral("; γ = 20 kN/m³"), true },
        { "ligne de joint", [](TEntreesCas &e) -> QString & { return e.Data.JointsTxt; },
            QStringLiteral("%1\u2003"), false },
        { "ligne de charges", [](TEntreesCas &e) -> QString & { return e.Data.ChargesTxt; },
            QStringLiteral("R G U 0 100 1 30 γ"), false },
    };
    for (const TCas &c : cas) {
        for (bool corrige : { false, true }) {
            SCOPED_TRACE(std::string(c.nom) + (corrige ? ", entrées corrigées" : ""));
            TDialoguesScriptPortee dlg;
            TDonneesAppli da;
            ArcPleinCintreEssai(da, 13);
            if (corrige)
                da.Data.CoefPondG = 0; // replaced by the validation, DA_CRC kept
            da.ModifierEntrees([&](TEntreesCas &e) {
                QString &t = c.champ(e);
                t = c.avecLettre.contains(QStringLiteral("%1")) ? c.avecLettre.arg(t) : c.avecLettre;
            });
            // Lines found, or the data refused: an outcome either way.
            const auto issue = [&] { return da.ResultatsAJour() || !da.RefusCalcul().isEmpty(); };
            CalculerCas(da, mfAcceptables);
            ASSERT_TRUE(issue());

            EXPECT_EQ(da.ModifierTextes([&](TEntreesCas &e) { c.champ(e) = EnAnsi(c.champ(e)); }), c.garde);
            EXPECT_EQ(issue(), c.garde);
            EXPECT_TRUE(da.CRCSuitEntrees());
            da.ModifierEntrees([&](TEntreesCas &e) { EXPECT_TRUE(c.champ(e).contains(u'?')); });
            // A later read-back that changes nothing keeps what it kept.
            EXPECT_EQ(issue(), c.garde);
        }
    }

    // Nothing calculated: nothing lost.
    TDonneesAppli da;
    ArcPleinCintreEssai(da, 13);
    da.Repere = QStringLiteral("Arc γ");
    da.CalCRC();
    EXPECT_TRUE(da.ModifierTextes([](TEntreesCas &e) { e.Repere = EnAnsi(e.Repere); }));
    EXPECT_EQ(da.Repere, QStringLiteral("Arc ?"));
}

// Results already out of date stay so: a change of texts alone after a change
// of the inputs does not bring back the outcome of the inputs before it.
TEST(EntreesCas, UnChangementDeTextesNeRameneAucuneIssuePerimee)
{
    struct TCas
    {
        const char *nom;
        std::function<void(TEntreesCas &)> modif;
    };
    const std::vector<TCas> cas = {
        { "un nombre", [](TEntreesCas &e) { e.Data.LargeurArc += 0.5; } },
        { "un commentaire des joints", [](TEntreesCas &e) { e.Data.JointsTxt += QStringLiteral("\r\n; γ"); } },
    };
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.nom);
        TDialoguesScriptPortee dlg;
        TDonneesAppli da;
        ArcPleinCintreEssai(da, 13);
        da.ModifierEntrees([](TEntreesCas &e) { e.Repere = QStringLiteral("Arc γ"); });
        CalculerCas(da, mfAcceptables);
        ASSERT_TRUE(da.ResultatsAJour());
        da.ModifierEntrees(c.modif);
        ASSERT_FALSE(da.ResultatsAJour());

        EXPECT_TRUE(da.ModifierTextes([](TEntreesCas &e) { e.Repere = EnAnsi(e.Repere); }));
        EXPECT_EQ(da.Repere, QStringLiteral("Arc ?"));
        EXPECT_FALSE(da.ResultatsAJour());
        EXPECT_EQ(da.ResultatPresent(), 0);
    }
}
