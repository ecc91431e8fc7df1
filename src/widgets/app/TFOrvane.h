#pragma once

#include "model/IFicheCas.h"

#include <QPointer>

#include <functional>
#include <QWidget>

#include <cstdint>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QSplitter;

namespace orvane {

class TDonneesAppli;
class TModeleDataControl;
class TPageControl;
class TVuePageWB;
class TdcGenEdit;
class TdcMemo;

// The case data-entry frame: the data of the current case in typed fields
// and two lists (page "Données"), its drawing ("Dessin") and its calculation
// note ("Résultats"). The cases reach it through IFicheCas.
class TFOrvane : public QWidget, public IFicheCas
{
    Q_OBJECT

public:
    enum { PageDonnees = 0, PageDessin = 1, PageResultats = 2 };

    TFOrvane(QWidget *proprietaire, QWidget *parent);
    ~TFOrvane() override;

    QWidget *Fownerform;
    TPageControl *PC;
    QWidget *TSdata;
    QWidget *TSefforts;
    QWidget *TSresultats;
    QWidget *PnDataH;
    QGroupBox *GBxParams;
    QComboBox *CmBxAffiFuni;
    QSplitter *SplJointsCharges;
    QLabel *PnInfoJ;
    TdcMemo *MmJoints;
    QPushButton *BtCollerJoints;
    QPushButton *BtGenArc;
    QPushButton *BtCopierJ;
    QPushButton *BtDecalquer;
    QPushButton *BtImportListes;
    QLabel *PnInfoCh;
    TdcMemo *MmCharges;
    QPushButton *BtCollerCharges;
    QPushButton *BtCopierCh;
    QWidget *PnDessin;
    QScrollBar *SBechCharges;
    QPushButton *BtCouleurs;
    QLabel *PnStatutCalcul;
    QPushButton *BtPlusDInfos;
    TVuePageWB *WB;
    QPushButton *BtResulPP;
    QPushButton *BtSynthese;
    // The typed fields, in the order of ChampsFiche().
    std::vector<TdcGenEdit *> GEd;
    int PagePrecedente = PageDonnees;

    // The typed field of that control name, or null.
    TdcGenEdit *Champ(const QString &nom) const;

    // Binds every field to the data-binding panel (the main window's).
    void Lier(TModeleDataControl *DC);
    // The panel the fields are bound to; null when none or once it is gone.
    TModeleDataControl *DataControl() const;

    // IFicheCas
    void AfficherDonnees(TDonneesAppli &DA) override;
    void LireFiche(TEntreesCas &E) override;
    bool ValiderDonnees(TDonneesAppli &DA, QString &refus) override;
    void Calculer(TDonneesAppli &DA) override;

    void Dessiner(TDonneesAppli *DA);
    void ReDessiner();
    void AfficherNdC(TDonneesAppli *DA);
    // Runs a change that leaves the cases what they were for the engineer
    // (letters replaced by those the file holds): the drawing or the note on
    // screen is shown again on the case as changed, rather than left for
    // "Données" as after an edit.
    void SuivreChangement(const std::function<void()> &changement);

    // The case last shown, read back, validated, calculated or drawn; null
    // at start and once that case is gone.
    TDonneesAppli *DACourant() const;

    // Number of cases edited together (the selected ones).
    int NbObjets() const;

    bool PCChanging();
    void PCChange(int index);
    void PnInfoChClick();
    void BtCollerJointsClick();
    void BtCollerChargesClick();
    void BtCopierJClick();
    void BtCopierChClick();
    void BtDecalquerClick();
    void BtGenArcClick();
    void BtImportListesClick();
    void BtCouleursClick();
    void BtSyntheseClick();
    void BtResulPPClick();
    void BtPlusDInfosClick();
    void SBechChargesChange();
    // The commands that depend on the selection.
    void MajBoutons();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void Construire();
    QWidget *ConstruirePageDonnees();
    QWidget *ConstruirePageDessin();
    QWidget *ConstruirePageResultats();
    void Connecter();
    void SetDACourant(TDonneesAppli *DA);
    // Replaces a list's text as one undo step labelled texteUR.
    void RemplacerListe(TdcMemo *memo, const QString &texte, const QString &texteUR);
    // "Coller les données": the list becomes the clipboard's text; an empty
    // clipboard leaves it as it is.
    void CollerListe(TdcMemo *memo, const QString &texteUR);
    // The status line and "plus d'infos..." for that case (none: empty).
    void MontrerStatut(const TDonneesAppli *DA);
    // Blanks the status, the drawing and the note.
    void EffacerResultats();
    // Whether the cases of this display pass differ from those last shown.
    bool NoterCasAffiche(const TDonneesAppli &DA);
    // Notes the case's data as those the drawing or the note now shows.
    void NoterDonneesMontrees(const TDonneesAppli &DA);

    TModeleDataControl *FDC = nullptr;
    std::uint32_t FDACourant = 0;
    int FPageCourante = PageDonnees;
    bool FChangementParProgramme = false;
    std::vector<std::uint32_t> FCasAffiches;
    std::vector<std::uint32_t> FCasPasse;
    std::uint32_t FCRCMontre = 0;
    bool FCalculEnCours = false;
};

// The one case frame of the program; null once it is gone.
extern QPointer<TFOrvane> FOrvane;

// Creates FOrvane in parent, filling it, and installs it as the frame the
// cases forward to.
TFOrvane *CreerFrameAppli(QWidget *proprietaire, QWidget *parent);

} // namespace orvane
