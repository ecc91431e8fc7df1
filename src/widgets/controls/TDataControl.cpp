/*
 * Builds the on-screen side of the data-binding panel: four tool buttons (undo, undo list, redo,
 * redo list) laid out by DispositionBoutonsUR from the width and DC_listes. Their enabled state
 * comes from BoutonUndoActif and BoutonRedoActif through MajBoutonsUR, which also drives the save
 * action and emits EtatURChange. A single application-wide focusChanged connection, made by the
 * first panel built, asks the registered panels to capture pending changes. A click first records
 * the field being typed in, then runs Undo, Redo or the list popup.
 */
#include "controls/TDataControl.h"

#include "controls/IconeBouton.h"
#include "controls/TFSelUR.h"
#include "shared/Fiches.h"
#include "shared/Garde.h"

#include <QAction>
#include <QApplication>
#include <QToolButton>

namespace orvane {

namespace {

// One connection serves every panel, as the platform's chain of focus
// handlers did: each panel captures in turn, the newest first.
void ConnecterFocus()
{
    // Static, so the connection is made once however many panels exist; without a QApplication the
    // flag stays false and a later panel tries again.
    static bool connecte = false;
    if (connecte || !qApp)
        return;
    connecte = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *ancien, QWidget *nouveau) {
        // A window activated or left (a message box opening or closing), or a
        // popup opening: no field was left.
        if (!ancien || !nouveau || ancien->window() != nouveau->window()
            || nouveau->window()->windowType() == Qt::Popup)
            return;
        // A copy is walked, and each entry is checked against the live list, because capturing
        // changes may unregister a panel during the loop; such a panel is skipped.
        const QList<TModeleDataControl *> panneaux = TModeleDataControl::Panneaux();
        for (qsizetype i = panneaux.size() - 1; i >= 0; --i) {
            if (TModeleDataControl::Panneaux().contains(panneaux[i]))
                Garder([&] { panneaux[i]->CapterChangements(); });
        }
    });
}

// Icon resource per button index; both list buttons share one icon.
const char *const RessourcesUR[] = {"UR_UNDO", "UR_LISTE", "UR_REDO", "UR_LISTE"};

} // namespace

TDataControl::TDataControl(QWidget *parent)
    : QWidget(parent)
{
    // The default size matches sizeHint without lists (72 by 24).
    resize(72, 24);
    ConnecterFocus();
    CreerBoutonsUR();
    // Placing also runs MajBoutonsUR, so the buttons start with their proper enabled state.
    PlacerBoutonsUR();
    // The buttons are named after the panel, whose name comes after creation.
    connect(this, &QObject::objectNameChanged, this, [this](const QString &nom) {
        for (int i = 0; i < 4; ++i)
            FBoutons[i]->setObjectName(nom + QStringLiteral("_URSB") + QString::number(i + 1));
    });
}

TDataControl::~TDataControl() = default;

void TDataControl::SetBtEnreg(QAction *a)
{
    FBtEnreg = a;
    MajBoutonsUR();
}

void TDataControl::SetDC_listes(bool v)
{
    TModeleDataControl::SetDC_listes(v);
    PlacerBoutonsUR();
}

QToolButton *TDataControl::BoutonUR(int tag) const
{
    // Any tag outside 1..4 gives null.
    return tag >= 1 && tag <= 4 ? FBoutons[tag - 1] : nullptr;
}

QSize TDataControl::sizeHint() const
{
    return QSize(DC_listes() ? 84 : 72, 24);
}

void TDataControl::CreerBoutonsUR()
{
    for (int i = 0; i < 4; ++i) {
        auto *b = new QToolButton(this);
        b->setObjectName(objectName() + QStringLiteral("_URSB") + QString::number(i + 1));
        b->setIcon(IconeBouton(QString::fromLatin1(RessourcesUR[i])));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        // The tag is captured by value, so each button reports its own number.
        const int tag = i + 1;
        connect(b, &QToolButton::clicked, this, Garde([this, tag] { ClicBoutonUR(tag); }));
        FBoutons[i] = b;
    }
    FBoutons[0]->setToolTip(QStringLiteral("Défaire"));
    FBoutons[1]->setToolTip(QStringLiteral("Défaire plusieurs actions"));
    FBoutons[2]->setToolTip(QStringLiteral("Refaire"));
    FBoutons[3]->setToolTip(QStringLiteral("Refaire plusieurs actions"));
}

void TDataControl::PlacerBoutonsUR()
{
    // A button given zero width is hidden rather than squeezed.
    const auto places = DispositionBoutonsUR(width(), DC_listes());
    for (int i = 0; i < 4; ++i) {
        FBoutons[i]->setGeometry(places[i].Gauche, 0, places[i].Largeur, height());
        FBoutons[i]->setVisible(places[i].Largeur > 0);
    }
    MajBoutonsUR();
}

void TDataControl::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    PlacerBoutonsUR();
}

void TDataControl::MajBoutonsUR()
{
    // Returns quietly when the buttons are not created yet.
    if (!FBoutons[0])
        return;
    const bool undo = BoutonUndoActif();
    const bool redo = BoutonRedoActif();
    FBoutons[0]->setEnabled(undo);
    FBoutons[1]->setEnabled(undo);
    FBoutons[2]->setEnabled(redo);
    FBoutons[3]->setEnabled(redo);
    // FBtEnreg is a QPointer: a deleted action reads as null and is skipped.
    if (FBtEnreg)
        FBtEnreg->setEnabled(undo);
    emit EtatURChange();
}

void TDataControl::ClicBoutonUR(int tag)
{
    // A field being typed in is recorded first, so that undo reverts it. A
    // refused text was reported here: the replay must not report it again.
    if (!EnregistrerChangements())
        return;
    switch (tag) {
    case 1:
        Undo();
        break;
    case 2:
        ListeActionsUR(URundo);
        break;
    case 3:
        Redo();
        break;
    case 4:
        ListeActionsUR(URredo);
        break;
    }
}

bool TDataControl::FicheActive() const
{
    // With no parent form found, the top-level window is compared with the active one.
    QWidget *fiche = FicheParente(const_cast<TDataControl *>(this));
    if (!fiche)
        fiche = const_cast<TDataControl *>(this)->window();
    return fiche == QApplication::activeWindow();
}

int TDataControl::SelectionnerActionsUR(int UR, const QString &texte)
{
    // The undo list opens under the left edge, the redo list under the middle: with width 72 the
    // redo popup's corner is 36 pixels in, at the panel's bottom.
    const int x = UR == URundo ? 0 : width() / 2;
    const QPoint coin = mapToGlobal(QPoint(x, height()));
    return TFSelUR::SelectionnerActionsUR(this, coin.x(), coin.y(), texte, 100, 100, 500);
}

} // namespace orvane
