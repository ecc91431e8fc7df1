#include "controls/TFMiniInput.h"

#include <QApplication>
#include <QEventLoop>
#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWindow>

namespace orvane {

namespace {

TSaisieExpression &SaisieRemplacee()
{
    static TSaisieExpression f;
    return f;
}

// The short part of a hint, before "|".
QString HintCourt(const QString &hint)
{
    return hint.section(QLatin1Char('|'), 0, 0);
}

bool EstEntree(int touche)
{
    return touche == Qt::Key_Return || touche == Qt::Key_Enter;
}

} // namespace

TFMiniInput::TFMiniInput(QWidget *parent)
    : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint)
    , Pn(new QFrame(this))
    , Label1(new QLabel(QStringLiteral("expression ?"), Pn))
    , Ed(new QLineEdit(Pn))
{
    setObjectName(QStringLiteral("FMiniInput"));
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(14);
    setFont(police);
    Pn->setObjectName(QStringLiteral("Pn"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Ed->setObjectName(QStringLiteral("Ed"));
    Pn->setAutoFillBackground(true);
    QPalette pal = Pn->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Highlight));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::HighlightedText));
    Pn->setPalette(pal);
    Pn->setMinimumWidth(98);
    Label1->setAlignment(Qt::AlignCenter);
    auto *lPn = new QVBoxLayout(Pn);
    lPn->setContentsMargins(3, 1, 3, 3);
    lPn->setSpacing(1);
    lPn->addWidget(Label1);
    lPn->addWidget(Ed);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Pn);
    l->setSizeConstraint(QLayout::SetFixedSize);
    Ed->setToolTip(QStringLiteral("entrez une expression ; accepte +-*/()^\r\n"
                                  "et les fonctions sin cos tan arcsin,cos,tan, sinh, ..., log10, ln"));
    Ed->installEventFilter(this);
    Ed->setFocus();
}

void TFMiniInput::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (QWidget *w = QApplication::activeWindow(); w && w != this)
        FFenetre = w;
    qApp->installEventFilter(this);
}

void TFMiniInput::hideEvent(QHideEvent *e)
{
    qApp->removeEventFilter(this);
    QDialog::hideEvent(e);
}

void TFMiniInput::Placer(const QPoint &coin)
{
    FCoin = coin;
    FPlace = true;
    move(coin);
}

// The reason makes the popup taller; it grows from the corner it was put at.
// Under a window manager the position the toolkit knows of a frameless
// window can be stale (the screen's corner), and a resize sends it along: the
// corner is given again, then the layouts resize the popup at once, the
// panel's first.
void TFMiniInput::Grandir()
{
    if (FPlace)
        move(FCoin);
    Pn->layout()->activate();
    layout()->activate();
}

bool TFMiniInput::FormKeyUp(int touche)
{
    if (EstEntree(touche)) {
        QString raison;
        if (Verifier && !Verifier(Ed->text(), raison)) {
            // Said where the user looks, the text kept for correction.
            Label1->setText(raison);
            Label1->setWordWrap(true);
            Grandir();
            Ed->setFocus();
            return true;
        }
        accept();
        // Keys typed after this one come after the value is taken: it is
        // taken before this key's handling ends.
        if (Appliquer) {
            try {
                Appliquer(Ed->text());
            } catch (...) {
                Erreur = std::current_exception();
            }
        }
        return true;
    }
    if (touche == Qt::Key_Escape) {
        reject();
        return true;
    }
    return false;
}

bool TFMiniInput::eventFilter(QObject *objet, QEvent *e)
{
    // As a modal window, it keeps the window system from closing another
    // window while it shows.
    if (e->type() == QEvent::Close && e->spontaneous() && objet->isWindowType() && objet != windowHandle()) {
        e->ignore();
        return true;
    }
    // Every key is the popup's: none is a shortcut of the window below.
    if (objet == Ed && e->type() == QEvent::ShortcutOverride) {
        e->accept();
        return true;
    }
    if (objet == Ed && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
        auto *k = static_cast<QKeyEvent *>(e);
        // Closed, the popup may still be sent a key typed just after the
        // one that closed it: it goes where it would have gone without the
        // popup.
        if (!isVisible()) {
            Renvoyer(e);
            return true;
        }
        // Enter and Esc act when released; their press must not reach the
        // dialog's own handling, which would close it at once.
        if (EstEntree(k->key()) || k->key() == Qt::Key_Escape) {
            if (k->isAutoRepeat())
                return true;
            if (EstEntree(k->key()) && e->type() == QEvent::KeyPress) {
                FEntreeTenue = true;
                return true;
            }
            if (e->type() == QEvent::KeyRelease) {
                FEntreeTenue = false;
                FormKeyUp(k->key());
                // Keys pressed while Enter was held come after it: back to
                // the expression when it was refused, else where they go.
                std::vector<std::unique_ptr<QKeyEvent>> tenues;
                tenues.swap(FTenues);
                for (const auto &t : tenues) {
                    if (isVisible())
                        QCoreApplication::sendEvent(Ed, t.get());
                    else
                        Renvoyer(t.get());
                }
            }
            return true;
        }
        if (FEntreeTenue) {
            FTenues.emplace_back(k->clone());
            return true;
        }
    }
    return QDialog::eventFilter(objet, e);
}

void TFMiniInput::Renvoyer(QEvent *e)
{
    if (!FFenetre)
        return;
    QWidget *cible = FFenetre->focusWidget() ? FFenetre->focusWidget() : FFenetre.data();
    QCoreApplication::sendEvent(cible, e);
}

// A click outside does not close it: as a modal window, it waits for Enter
// or Esc.
void TFMiniInput::mousePressEvent(QMouseEvent *e)
{
    e->accept();
}

void TFMiniInput::keyPressEvent(QKeyEvent *e)
{
    if (EstEntree(e->key()) || e->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(e);
}

void TFMiniInput::keyReleaseEvent(QKeyEvent *e)
{
    if (e->isAutoRepeat() || !FormKeyUp(e->key()))
        QDialog::keyReleaseEvent(e);
}

bool SaisirExpression(int X, int Y, int Largeur, QString &expr, const QString &hint,
                      const TVerifierExpression &verifier, const TAppliquerExpression &appliquer)
{
    if (SaisieRemplacee()) {
        if (!SaisieRemplacee()(X, Y, Largeur, expr, hint, verifier))
            return false;
        if (appliquer)
            appliquer(expr);
        return true;
    }
    TFMiniInput f;
    f.Verifier = verifier;
    f.Appliquer = appliquer;
    const QString h = hint.isEmpty() ? QStringLiteral("tapez une expression à calculer") : hint;
    f.Pn->setToolTip(HintCourt(h));
    f.Label1->setToolTip(HintCourt(h));
    f.Ed->setMinimumWidth(Largeur);
    f.Pn->setFixedWidth(qMax(Largeur + 6, 98));
    f.Ed->setText(expr);
    f.Ed->selectAll();
    f.Placer(QPoint(X - 4, Y - 14));
    // A popup, not a modal window: the toolkit drops a key aimed at a window
    // a modal one blocks, and a window manager gives a new window the keys
    // some milliseconds after it shows; every key aimed at any of the
    // program's windows goes to a popup. As a modal window, it keeps every
    // click and key from the rest of the program until it closes.
    QEventLoop boucle;
    QObject::connect(&f, &QDialog::finished, &boucle, &QEventLoop::quit);
    f.show();
    // Nor does it take the keyboard from the window system, as the toolkit
    // has a popup do: keys typed just after the confirming Enter would still
    // be sent to it, closed. The window that has them hands them to the
    // popup while it shows, to the field after.
    if (QWindow *w = f.windowHandle()) {
        w->setKeyboardGrabEnabled(false);
        w->setMouseGrabEnabled(false);
    }
    if (f.isVisible())
        boucle.exec(QEventLoop::DialogExec);
    if (f.Erreur)
        std::rethrow_exception(f.Erreur);
    if (f.result() != QDialog::Accepted)
        return false;
    expr = f.Ed->text();
    return true;
}

void DefinirSaisieExpression(TSaisieExpression f)
{
    SaisieRemplacee() = std::move(f);
}

} // namespace orvane
