#pragma once

#include "app/TModeleDecalq.h"
#include "app/TVueDecalq.h"

#include <QDialog>
#include <QImage>
#include <QPointer>

#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QToolButton;

namespace orvane {

class TDonneesAppli;
class TGenEdit;
class TPBxDecalq;
class TWinRegFiche;

// "Décalquer une image": the engineer traces the joints of an arch over a
// photograph or a scanned drawing and gets them back as a joint list in
// metres. The tracing data stay in the case, so a later tracing starts where
// this one ended.
class TFDecalqarc : public QDialog
{
    Q_OBJECT

public:
    explicit TFDecalqarc(QWidget *parent = nullptr);
    ~TFDecalqarc() override;

    QTabWidget *PCsaisie;
    QPushButton *BtImgCharger;
    TGenEdit *GEdPixParM;
    QPushButton *BtIntraAnnDerPoint;
    QPushButton *BtPrendreCote;
    QPushButton *BtDecalerIntrados;
    QToolButton *SBtDeplD;
    QToolButton *SBtDeplG;
    QToolButton *SBtDeplH;
    QToolButton *SBtDeplB;
    QPushButton *BtDefOrigine;
    TGenEdit *GEdNivRef;
    QPushButton *BbTerminer;
    // Leaves without the tracing, as the close box does ("Abandon?").
    QPushButton *BtAnnuler;
    QWidget *PnAff;
    TPBxDecalq *PBx;
    QScrollBar *SBrH;
    QScrollBar *SBrV;
    QLabel *SBr1;
    QLabel *SBr2;
    std::unique_ptr<TWinRegFiche> WR;

    // Traces case DA. True after "Terminer": dataarc holds the joint lines,
    // the case keeps its new tracing data and its CRC is taken again. False
    // otherwise, the case's tracing data and dataarc as they were.
    bool executer(TDonneesAppli &DA, QString &dataarc);

    const TModeleDecalq &Modele() const { return M; }
    const TVueDecalq &Vue() const { return V; }
    const QImage &Image() const { return FImage; }

    // Each control's action, reachable by tests.
    void BtImgChargerClick();
    void BtTerminerClick();
    void DeplacerClick(int sens);
    // Viewport pixel -> picture pixel under it.
    void SourisDeplacee(QPoint pos);
    void Clic(QPoint pos);
    void Molette(int delta, QPoint pos);

    static const QString TitreOuvrir;   // "Sélectionnez une image TIFF"
    static const QString FiltreOuvrir;

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;

private:
    bool ChargerImageDecalq();
    void ChargerFichierImage(const QString &chemin);
    bool ChoisirImage(QString &chemin);
    void PCsaisieChange(int index);
    void PrendreEchelle();
    void Zoomer(double f, QPoint souris);
    void AppliquerVue();
    void Redessiner();
    void CurseurPage();
    bool NiveauTape() const;

    TModeleDecalq M;
    TVueDecalq V;
    QImage FImage;
    // The tracing data being traced: they reach the case on "Terminer" only.
    TDataCalq FCalq;
    // The level as shown at the start of the run; none on a first tracing.
    std::optional<QString> FNivAffiche;
    QString FDossier;      // where the open dialog starts
    int FPagePrec = 0;
};

// The one tracing window of the run; reset when it goes.
extern QPointer<TFDecalqarc> FDecalqarc;
// Creates it and restores its placement; returns FDecalqarc.
TFDecalqarc *CreerFDecalqarc(QWidget *parent);

} // namespace orvane
