#pragma once

#include "app/TGenerateurArc.h"

#include <QDialog>

class QPushButton;

namespace orvane {

class TGenEdit;

// The dialog "Générateur d'arc": span, rise, voussoir height and count, and a
// width at the foot for a quarter of a dome; OK checks them and the joint
// lines are generated. One instance for the whole run (FGenArc).
class TFGenArc : public QDialog
{
    Q_OBJECT

public:
    explicit TFGenArc(QWidget *parent = nullptr);
    ~TFGenArc() override;

    TGenEdit *GEdPortee;
    TGenEdit *GEdFleche;
    TGenEdit *GEdHClav;
    TGenEdit *GEdNClav;
    TGenEdit *GEdLargeurPied;
    QPushButton *BBOK;
    QPushButton *BBAnnuler;

    // The data read at the last OK.
    TGenerateurArc Arc;

    // Shows the dialog; the joint lines on OK, "" on Cancel.
    QString executer();
    // Reads and checks the fields; closes with the OK result only when they
    // pass.
    void BBOKClick();

private:
    bool LireChamps();
};

// The one generator, null when it is gone.
extern TFGenArc *FGenArc;

} // namespace orvane
