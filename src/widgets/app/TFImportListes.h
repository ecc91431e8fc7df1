#pragma once

#include "app/TImportListes.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabBar;

namespace orvane {

class TWinRegFiche;

// The dialog "Import de listes de coordonnées": the x and y lists of the
// intrados and of the extrados, typed or pasted, in a chosen unit, become
// joint lines. The lists and the unit stay from one run to the next. One
// instance for the whole run (FImportListes).
class TFImportListes : public QDialog
{
    Q_OBJECT

public:
    explicit TFImportListes(QWidget *parent = nullptr);
    ~TFImportListes() override;

    QTabBar *TCIE;
    QLineEdit *LEdCoX;
    QLineEdit *LEdCoY;
    QPushButton *BtCollerX;  // tag 1
    QPushButton *BtCollerY;  // tag 2
    QPushButton *BtCollerAcad;
    QComboBox *CmBxUnites;
    QPushButton *BBOK;
    QPushButton *BBAnnuler;
    std::unique_ptr<TWinRegFiche> WR;

    TImportListes Import;

    // Shows the dialog on the tab "intrados"; the joint lines on OK, "" on
    // Cancel.
    QString executer();
    // The clipboard's text as the x (tag 1) or y (tag 2) list of the tab.
    void BtImportClick(int tag);
    // The clipboard's polyline listing as both lists of the tab.
    void BtCollerAcadClick();
    void TCIEChanging();
    void TCIEChange();
    // OK: closes only when the lists hold no value beyond an arch.
    void BBOKClick();

private:
    int FFace = 0; // the tab whose lists the edits show
};

// The one import dialog, null when it is gone.
extern TFImportListes *FImportListes;

} // namespace orvane
