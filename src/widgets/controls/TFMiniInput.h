#pragma once

#include <QDialog>

#include <functional>

class QFrame;
class QLabel;
class QLineEdit;

namespace orvane {

// The small borderless popup in which an expression is typed: releasing
// Enter confirms it, releasing Esc cancels it.
class TFMiniInput : public QDialog
{
    Q_OBJECT

public:
    explicit TFMiniInput(QWidget *parent = nullptr);

    QFrame *Pn;
    QLabel *Label1;
    QLineEdit *Ed;

protected:
    bool eventFilter(QObject *objet, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;

private:
    // FormKeyUp: true when the key closed the popup.
    bool FormKeyUp(int touche);
};

// Shows the popup with its top-left corner at screen point (X - 4, Y - 14),
// the edit Largeur pixels wide, proposing expr; true and expr replaced by the
// typed text when the user confirms.
bool SaisirExpression(int X, int Y, int Largeur, QString &expr, const QString &hint);

// Replaces the popup by f (tests answer it from their scripted dialogs);
// null restores the popup.
using TSaisieExpression =
    std::function<bool(int X, int Y, int Largeur, QString &expr, const QString &hint)>;
void DefinirSaisieExpression(TSaisieExpression f);

} // namespace orvane
