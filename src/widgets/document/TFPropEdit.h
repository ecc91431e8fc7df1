#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace orvane {

class TFileHeader;
class TWinRegFiche;

// The dialog "Propriétés du fichier": the comment and the named properties of
// a document's header, the internal names kept with the program's settings
// ("HeaderData"), and a text given by the caller. One dialog serves the whole
// run; only its unit creates it (CreerFPropEdit).
class TFPropEdit : public QDialog
{
    Q_OBJECT

    // Only this unit can make one: a direct construction does not compile.
    struct TCle
    {
        explicit TCle() = default;
    };
    friend TFPropEdit *CreerFPropEdit();

public:
    TFPropEdit(TCle, QWidget *parent);
    ~TFPropEdit() override;

    QTabWidget *PC;
    QWidget *TBsComm;
    QWidget *TBsProp;
    QWidget *TBsInt;
    QWidget *TBsDivers;
    QPlainTextEdit *MmComm;
    QTableWidget *VLEprop;
    QTableWidget *VLEnomsint;
    QLabel *LbNote;
    QPlainTextEdit *MmDivers;
    QPushButton *BtAjouter;
    QPushButton *BtSupprimer;
    QPushButton *BBok;
    QPushButton *BBann;
    std::unique_ptr<TWinRegFiche> WR;

    // The pages filled from FH and texte; Appliquer puts them back into FH.
    void Remplir(const TFileHeader &FH, const QString &texte);
    void Appliquer(TFileHeader &FH) const;
    // Filled, shown modally, applied on OK; the settings are stored whatever
    // the answer.
    bool Executer(TFileHeader &FH, const QString &texte);

    void PCChange(int index);
    void BtAjouterClick();
    void BtSupprimerClick();
    void WRChargeReg();
    void WRRangeReg();

    // Lines "name=value" of a grid, and back.
    static QStringList LignesGrille(const QTableWidget *grille);
    static void RemplirGrille(QTableWidget *grille, const QStringList &lignes);

private:
    QTableWidget *GrilleCourante() const;
};

// The dialog, created (and its settings restored) on first use.
TFPropEdit *CreerFPropEdit();
// Edits the properties of FH; texte is shown on the page "Divers". True on OK.
bool EditerProprietesFichier(TFileHeader &FH, const QString &texte);
// Frees the dialog (at the end of the program).
void LibererFPropEdit();

} // namespace orvane
