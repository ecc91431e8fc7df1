#pragma once

#include <QToolButton>

class QTimer;

namespace orvane {

// One of the four scroll buttons of a tab strip; held down, it repeats.
class TTabsNavButton : public QToolButton
{
    Q_OBJECT

public:
    // index: 1 first, 2 previous, 3 next, 4 last.
    TTabsNavButton(int index, QWidget *parent = nullptr);

    int Index() const { return FIndex; }
    // The repeat timer, null before the first press.
    QTimer *RepeatTimer() const { return FRepeatTimer; }

signals:
    // Each click and each repetition.
    void Naviguer(int index);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void Repeter();

    int FIndex;
    QTimer *FRepeatTimer = nullptr;
};

} // namespace orvane
