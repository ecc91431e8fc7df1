#pragma once

#include "controls/TModeleDataControl.h"

#include <QPointer>
#include <QWidget>

#include <array>

class QAction;
class QToolButton;

namespace orvane {

// The data-binding panel on screen: a small panel of four buttons (undo,
// undo list, redo, redo list) over the panel logic. It captures the pending
// changes when the focus moves inside its window, runs the display pass on
// the idle dispatcher before any other idle work, and shows the undo list
// popup. See TModeleDataControl for the owner's side.
class TDataControl : public QWidget, public TModeleDataControl
{
    Q_OBJECT

public:
    explicit TDataControl(QWidget *parent = nullptr);
    ~TDataControl() override;

    // An action enabled together with the undo button (the save command).
    QAction *BtEnreg() const { return FBtEnreg; }
    void SetBtEnreg(QAction *a);

    void SetDC_listes(bool v) override;
    void MajBoutonsUR() override;

    // Buttons by tag: 1 undo, 2 undo list, 3 redo, 4 redo list.
    QToolButton *BoutonUR(int tag) const;

    QSize sizeHint() const override;

signals:
    // The undo or redo state changed (for the window's Undo/Redo commands).
    void EtatURChange();

protected:
    bool FicheActive() const override;
    int SelectionnerActionsUR(int UR, const QString &texte) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void CreerBoutonsUR();
    void PlacerBoutonsUR();
    void ClicBoutonUR(int tag);

    std::array<QToolButton *, 4> FBoutons {};
    QPointer<QAction> FBtEnreg;
};

} // namespace orvane
