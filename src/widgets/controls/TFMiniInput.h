#pragma once

#include <QDialog>
#include <QKeyEvent>
#include <QPoint>
#include <QPointer>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;

namespace orvane {

// Whether the typed expression can be taken; when not, raison says why.
using TVerifierExpression = std::function<bool(const QString &expr, QString &raison)>;
// Takes a confirmed expression.
using TAppliquerExpression = std::function<void(const QString &expr)>;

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
    // Asked on Enter: a refused expression stays, the reason shown above it.
    TVerifierExpression Verifier;
    // Run as the popup closes confirmed, before any later key is handled;
    // what it throws is kept in Erreur.
    TAppliquerExpression Appliquer;
    std::exception_ptr Erreur;

    // Puts the popup's top-left corner at coin, where it stays when a reason
    // makes it taller.
    void Placer(const QPoint &coin);

protected:
    bool eventFilter(QObject *objet, QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;

private:
    // FormKeyUp: true when the key closed the popup.
    bool FormKeyUp(int touche);
    void Grandir();

    // Sends a key to the window the popup was opened over, where it goes
    // without the popup.
    void Renvoyer(QEvent *e);

    QPoint FCoin;
    bool FPlace = false;
    // The window the popup was opened over.
    QPointer<QWidget> FFenetre;
    // Enter is down, and the keys pressed since.
    bool FEntreeTenue = false;
    std::vector<std::unique_ptr<QKeyEvent>> FTenues;
};

// Shows the popup with its top-left corner at screen point (X - 4, Y - 14),
// the edit Largeur pixels wide, proposing expr; true and expr replaced by the
// typed text when the user confirms an expression that verifier takes, which
// appliquer is given first, before any key typed after the confirming one.
// Every key typed while the popup shows is its own, wherever the window
// system sends it.
bool SaisirExpression(int X, int Y, int Largeur, QString &expr, const QString &hint,
                      const TVerifierExpression &verifier = {}, const TAppliquerExpression &appliquer = {});

// Replaces the popup by f (tests answer it from their scripted dialogs);
// null restores the popup.
using TSaisieExpression = std::function<bool(int X, int Y, int Largeur, QString &expr, const QString &hint,
                                             const TVerifierExpression &verifier)>;
void DefinirSaisieExpression(TSaisieExpression f);

} // namespace orvane
