#pragma once

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class QGroupBox;
class QKeyEvent;
class QMenu;
class QToolBar;

namespace orvane {

class TCalcul;
class TDataControl;
class TFichPb;
class TCtrlFic;
class TDocFich;
class TDoUndo;
class TMenusDocFich;
class TMinuterieSvgAuto;
class TWinRegFiche;
class TdcMemo;
class TdcTabControl;

// The main window: tool bar with the document commands and the binding
// panel, the case tab strip, the memo page and the data panel that hosts the
// case frame; it owns the settings store and the document component and
// answers their events.
class TFBaseM2 : public QMainWindow
{
public:
    explicit TFBaseM2(QWidget *parent = nullptr);
    ~TFBaseM2() override;

    QToolBar *TBrEdit;
    TDataControl *DC;
    QWidget *PnTC;
    TdcTabControl *TC;
    QWidget *PnPgs;
    QWidget *PnData;
    QWidget *PnPG;
    QGroupBox *GBmemo;
    TdcMemo *MemoFich;

    QMenu *MIfichiers;
    QMenu *MiRecents;
    QMenu *MiEdition;
    QMenu *MiVoir;
    QMenu *MiHelp;
    QAction *MiQuitter;
    QAction *MIproprietes;
    QAction *MiCalcul;
    QAction *MIoptions;
    QAction *MILangue;
    QAction *MiIndexAide;
    QAction *MIAidePersonnalisee = nullptr;
    QAction *MiAbout;

    QAction *AcFichNv;
    QAction *AcFichOuv;
    QAction *AcFichEnr;
    QAction *AcFichEnrSous;
    QAction *AcFichFerm;
    QAction *AcEditUndo;
    QAction *AcEditRedo;

    QMenu *PPmTab;
    QAction *MITbCouper;
    QAction *MITbCopier;
    QAction *MITbCollerAvant;
    QAction *MITbCollerEnFin;
    QAction *MiTbDupliquerEnFin;
    QAction *MITbSupprimer;
    QAction *MITbAjouter;
    QAction *MITbInserer;
    QAction *MITbRenommer;
    QAction *MIEnregistrerOngletCommeDefaut;

    std::unique_ptr<TWinRegFiche> WR;
    std::unique_ptr<TDocFich> DF;

    // Start-up settings; only dll false starts the document component.
    bool DebutAppli(bool dll);
    void AfficherTitre();
    void MajEtatCommandes();
    // At the next idle moment, or before the next input event.
    void DemanderEtatCommandes();
    // 'F' the data panel, 'T' the memo page, ' ' neither.
    void AfficherPanneau(QChar mode);
    void MajObjetsOnglets();
    void RafraichirOnglets();
    void CalculerLesResultats(bool tout, bool AvecValidation);
    QString NomDuFichier() const;
    // The focused bound field of this window holds a change not yet captured.
    bool SaisieEnCours() const;

    // Every command that reads, writes, calculates, closes or replaces cases
    // goes through here: pending edits are captured first (a value that does
    // not convert stops the command), then f runs under the fault guard.
    // A command that leaves the document (quit, close, new, open, a recent
    // file) instead asks whether to abandon such a value or go back to it.
    enum TGenreCommande { gcDocument, gcQuitteDocument };
    bool Commande(const std::function<void()> &f, TGenreCommande genre = gcDocument);

    // Handlers of the document component.
    void DFNouveau(const QString &PathModele, QString &PF, TCtrlFic *HF, TDoUndo *&DU, bool &ok);
    void DFLire(const QString &S, TCtrlFic *HF, int mode, TDoUndo *&DU, bool &ok, bool &modif);
    void DFEcrire(const QString &S, TCtrlFic *HF, int mode, TDoUndo *&DU, bool &ok, bool &modif);
    void DFInit();
    void DFMaj();
    void DFDebutAppli();
    // Handlers of the panel and of the tab strip.
    void DCAfficher(void *Pdata);
    void DCLireFiche(void *Pdata);
    void TCChangeSel();
    void TCChange();
    void TCSelectTab(int ix, bool &CanSelect);
    void TCDrawTab(int ix, QPainter &Cv, bool &PeindreFond);
    // The tab menu's enabling, set when it opens.
    void PPmTabPopup();
    void WRChargeReg();
    void WRRangeReg();

    // Set when the last close was refused (the save question cancelled or a
    // failed save).
    bool FermetureRefusee() const { return FFermetureRefusee; }

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool event(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void CreerActions();
    void CreerMenus();
    void CreerMenuOnglets();
    void CreerPanneaux();
    void ConnecterComposants();
    void CommandeOnglets(const std::function<void()> &f, bool majListes);
    // The cases of the strip, in its order; only the selected ones with
    // selection.
    QList<TCalcul *> CasDuBandeau(bool selection) const;
    // The document's events that only the window can answer.
    void BrancherDocument(TFichPb &pb);
    // The document's body as the editors show it, text typed and not yet
    // left included: what the autosave copy holds. Nothing changes.
    QString CorpsCopie(const TFichPb &pb) const;
    void ChoisirLangueMenu();
    void AfficherCaptionLangue();
    // k is one of the keys of "Défaire" or "Refaire".
    bool ToucheDefaireRefaire(const QKeyEvent *k) const;

    TMenusDocFich *FMenusDF = nullptr;
    TMinuterieSvgAuto *FMinuterie = nullptr;
    // The commands' state is looked at again at the next idle moment.
    int FIdMajCommandes = 0;
    bool FMajCommandesDemandee = false;
    QPointer<QWidget> FEntree;
    bool FFermetureRefusee = false;
    bool FFermetureAcceptee = false;
};

// The main window while it lives.
extern TFBaseM2 *FBaseM2;

} // namespace orvane
