// The main window's answers to the document component and the panel.
#include "app/TFBaseM2.h"

#include "app/InterfaceAppli.h"
#include "app/TFOrvane.h"

#include "controls/TDataControl.h"
#include "controls/TdcBaseRelais.h"
#include "controls/TdcMemo.h"
#include "controls/TdcTabControl.h"
#include "document/RapportLecture.h"
#include "document/TCalcul.h"
#include "document/TDocFich.h"
#include "document/TFichPb.h"
#include "model/TDonneesAppli.h"
#include "shared/Crc32.h"
#include "shared/Dialogues.h"
#include "shared/Erreur.h"
#include "shared/Garde.h"

#include <memory>

namespace orvane {

namespace {

// Frees the open document, leaving none.
void LibererDocument()
{
    TFichPb *pb = FichPbActif;
    FichPbActif = nullptr;
    delete pb;
}

} // namespace

void TFBaseM2::DFNouveau(const QString &, QString &PF, TCtrlFic *HF, TDoUndo *&DU, bool &ok)
{
    ok = false;
    try {
        LibererDocument();
        FichPbActif = new TFichPb;
        BrancherDocument(*FichPbActif);
        FichPbActif->pathF = PF;
        FichPbActif->HF = HF;
        DU = &FichPbActif->DU;
        DU->ClearActions();
        ok = true;
        DC->Clear();
        TC->Init();
        TC->SetSelection(0, true);
        AfficherPanneau(u'T');
        FichPbActif->CalCRCTabs();
        FichPbActif->pbCRCdsk = FichPbActif->pbCRC;
        DC->Afficher();
        MajEtatCommandes();
        MemoFich->setFocus();
        ApresLectureAppli();
    } catch (...) {
        LibererDocument();
        DU = nullptr;
        ok = false;
    }
}

void TFBaseM2::DFLire(const QString &S, TCtrlFic *HF, int, TDoUndo *&DU, bool &ok, bool &modif)
{
    ok = false;
    // What the panel holds refers to the cases about to go.
    DC->Clear();
    TC->Init();
    LibererDocument();
    auto *pb = new TFichPb;
    FichPbActif = pb;
    BrancherDocument(*pb);
    pb->HF = HF;
    DU = &pb->DU;
    bool lu = false;
    pb->Lire(S, lu, modif);
    const TRapportLecture lecture = pb->Lecture;
    bool confies = false;
    if (lu) {
        try {
            ArrayOfPointer ap;
            for (TCalcul *c : std::as_const(pb->Calculs))
                ap << static_cast<TObjTab *>(c);
            // The strip owns the cases from here on.
            confies = true;
            TC->AddTOs(ap);
            TC->DeSelect();
            TC->SetSelection(0, true);
            TC->ChangeSel();
            ok = true;
        } catch (...) {
            lu = false;
        }
    }
    if (!lu) {
        // The component shows why the document did not open; it closed the
        // previous one already, so nothing else is closed from here.
        if (!confies)
            qDeleteAll(pb->Calculs);
        TC->Init();
        LibererDocument();
        DU = nullptr;
        AfficherPanneau(u' ');
    }
    AfficherTitre();
    if (FichPbActif) {
        FichPbActif->CalCRCTabs();
        FichPbActif->pbCRCdsk = FichPbActif->pbCRC;
    }
    DC->Clear();
    TC->RendreVisible(0);
    ApresLectureAppli();
    MajEtatCommandes();
    if (!ok && !lecture.Raison.isEmpty())
        throw EErreur(lecture.Raison); // the component shows it with the file's name
}

void TFBaseM2::BrancherDocument(TFichPb &pb)
{
    pb.OnEtatOnglets = [this] { return TC->TCtoStr(false); };
    // What the copy would hold tells whether one is due.
    pb.DU.OnDemandeEmpreinte = [this, &pb] { return CRCChaine(pb.FH.TexteEntete() + CorpsCopie(pb)); };
    pb.DU.OnDemandeSaisieEnCours = [this] { return SaisieEnCours(); };
}

QString TFBaseM2::CorpsCopie(const TFichPb &pb) const
{
    TdcBaseRelais::TApercu apercu;
    const ArrayOfPointer edites = DC->ObjetsEdites();
    QString memo = pb.MemoFich;
    if (edites.contains(TC->ObjetPG()))
        MemoFich->LireValeur(memo);
    return pb.Corps(memo, CasDuBandeau(false), [&](const TCalcul &c) {
        auto *objet = static_cast<TObjTab *>(const_cast<TCalcul *>(&c));
        if (!c.DAP->PremierAffichageFait || !edites.contains(objet))
            return c.SaveToStr(false);
        // The frame's fields read into a copy of the case, not into it.
        TDonneesAppli da;
        da.CopierDA(*c.DAP);
        da.LireFiche();
        return c.SaveToStr(da, false);
    });
}

void TFBaseM2::DFEcrire(const QString &S, TCtrlFic *HF, int mode, TDoUndo *&, bool &ok, bool &)
{
    ok = false;
    if (!FichPbActif)
        return;
    TFichPb &pb = *FichPbActif;
    if (mode == TDocFich::ModeCopieSvgAuto) {
        // The pass runs inside any question of any command: a copy changes
        // nothing that command may hold (lists, selection, undo, CRCs). It
        // is no more open to others than the document's file.
        TFichierEcrit ecrit = pb.EcrireCopie(S, CorpsCopie(pb), HF ? HF->FPathF : pb.pathF);
        if (HF)
            HF->CopieEcrite = std::move(ecrit);
        ok = true;
        return;
    }
    AvantEcritureAppli();
    // The cases listed are those of the strip, whatever changed it last.
    MajObjetsOnglets();
    pb.CalCRCTabs();
    // The file keeps no letter its code page lacks and writes '?' for it. The
    // document takes that '?' only once the file is written: a failed save
    // loses no letter, and a saved document holds what reopens.
    const QStringList perdues = pb.HorsAnsi();
    // The component shows the reason of a failed write.
    pb.Ecrire(S);
    QStringList aRecalculer;
    if (!perdues.isEmpty()) {
        const auto prendre = [&] {
            aRecalculer = pb.RamenerEnAnsi();
            TC->LibellesDepuisObjets();
            pb.CalCRCTabs();
        };
        if (FOrvane)
            FOrvane->SuivreChangement(prendre);
        else
            prendre();
        DC->PasseAffichage();
        // As the component will once this returns: the message, which lets
        // idle work run, shows a saved document.
        pb.DU.SetModified(false);
    }
    DC->Clear();
    ok = true;
    if (mode == TDocFich::ModeEnregistrerSous) {
        pb.pathF = S;
        AfficherTitre();
    }
    MajEtatCommandes();
    if (!perdues.isEmpty())
        MessageAppli(TFichPb::MessageHorsAnsi(perdues, aRecalculer));
}

void TFBaseM2::DFInit()
{
    LibererDocument();
    DC->Init();
    TC->Init();
    TC->update();
    MemoFich->AfficherValeur(QString());
    Garder([this] {
        if (QWidget *w = focusWidget())
            w->clearFocus();
    });
    AfficherPanneau(u' ');
    MajEtatCommandes();
}

void TFBaseM2::DFMaj()
{
    MajEtatCommandes();
}

void TFBaseM2::DCAfficher(void *Pdata)
{
    if (!FichPbActif)
        return;
    if (!Pdata) {
        AfficherPanneau(u' ');
    } else if (Pdata == TC->ObjetPG()) {
        AfficherPanneau(u'T');
        MemoFich->AfficherValeur(FichPbActif->MemoFich);
    } else if (auto *c = dynamic_cast<TCalcul *>(static_cast<TObjTab *>(Pdata))) {
        AfficherPanneau(u'F');
        c->AfficherDonnees();
    }
}

void TFBaseM2::DCLireFiche(void *Pdata)
{
    if (!FichPbActif || !Pdata)
        return;
    if (Pdata == TC->ObjetPG()) {
        MemoFich->LireValeur(FichPbActif->MemoFich);
        FichPbActif->CalCRC();
    } else if (auto *c = dynamic_cast<TCalcul *>(static_cast<TObjTab *>(Pdata))) {
        c->LireFiche();
        // Its tab's colour holds for the inputs it was calculated on.
        RafraichirOnglets();
    }
}

} // namespace orvane
