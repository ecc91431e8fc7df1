#pragma once

#include <QWidget>

class QListWidget;
class QTimer;

namespace orvane {

// The popup list of the undo and redo list buttons: the labels newest first;
// the entries from the newest to the one under the pointer are marked, and a
// click there undoes (or redoes) them all.
class TFSelUR : public QWidget
{
    Q_OBJECT

public:
    static constexpr int HauteurLigne = 17;
    static constexpr int HauteurMarge = 19;

    explicit TFSelUR(QWidget *parent = nullptr);

    // Shows the popup with its corner at (x - 1, y - 1) (screen) and waits
    // for a choice: the index of the entry chosen, -1 for none.
    static int SelectionnerActionsUR(QWidget *ctl, int x, int y, const QString &texte,
                                     int hauteur, int largMin, int largMax);

    // Fills and places the popup (not shown yet).
    void Preparer(QWidget *ctl, int x, int y, const QString &texte, int hauteur, int largMin,
                  int largMax);
    // Shows it, points at it and waits until it closes; the choice.
    int Attendre();

    // The width of a popup whose widest entry is largeurTexte pixels.
    static int LargeurPopup(int largeurTexte, int cadre, int largMin, int largMax);

    QListWidget *LB() const { return FLB; }
    QTimer *TimRpt() const { return FTimRpt; }
    int Fsavix = 0;
    int Fnbsel = -1;

signals:
    void Ferme();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void SourisBougee(const QPoint &global);
    void SourisRelachee(const QPoint &global);
    void TimRptTimer();

    QListWidget *FLB;
    QWidget *FPnMrg;
    QTimer *FTimRpt;
};

} // namespace orvane
