#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>

class QListWidget;
class QPushButton;

namespace orvane {

class TWinRegFiche;

// The colour dialog: lists the eight drawing colours, each caption written in
// its own colour; selecting one asks for a new colour, and a confirmed choice
// changes the table and has the case frame redraw.
class TFParamsClrs : public QDialog
{
    Q_OBJECT

public:
    explicit TFParamsClrs(QWidget *parent = nullptr);
    ~TFParamsClrs() override;

    QWidget *PnFen;
    QListWidget *LBxElts;
    QPushButton *BtFermer;
    std::unique_ptr<TWinRegFiche> WR;

    // Installed by the case frame: redraws its current case.
    std::function<void()> ReDessiner;

    void executer();
    void LBxEltsClick(int i);
    // The settings value "paramsclrs": restored at start, saved at exit.
    void WRChargeReg();
    void WRRangeReg();

    static const QString NomValeur; // "paramsclrs"

private:
    void Selection(int ligne);
};

// The one colour dialog of the program; null once it is gone.
extern QPointer<TFParamsClrs> FParamsClrs;

} // namespace orvane
