#include "controls/TCustomGenEdit.h"

#include "controls/MenuEditeur.h"
#include "controls/TFMiniInput.h"
#include "shared/Garde.h"
#include "shared/PressePapiersSysteme.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace orvane {

namespace {

// Focus moving to another window (the popup, a message box) is not leaving
// the field.
bool ChangementDeFenetre(const QFocusEvent *e)
{
    return e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
}

// Keys the edit control handles itself (deleting, moving, Enter, Esc).
bool ToucheEdition(const QKeyEvent *e)
{
    const QString t = e->text();
    if (t.isEmpty() || e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete)
        return true;
    for (QChar c : t)
        if (c.unicode() < 32 || c.unicode() == 127)
            return true;
    return false;
}

} // namespace

TCustomGenEdit::TCustomGenEdit(QWidget *parent)
    : QLineEdit(parent)
    , FCouleurFenetre(palette().color(QPalette::Base))
{
    FColorOk = FCouleurFenetre;
    connect(this, &QLineEdit::textChanged, this, &TCustomGenEdit::TexteChange);
}

TModeleGenEdit &TCustomGenEdit::ModeleNomme()
{
    FModele.Nom = objectName();
    return FModele;
}

void TCustomGenEdit::SetGE_ValMin(const QString &v)
{
    FModele.SetValMin(v);
    SetHint(FModele.HintLimites(FHint));
    ModeleNomme().Valider();
}

void TCustomGenEdit::SetGE_ValMax(const QString &v)
{
    FModele.SetValMax(v);
    SetHint(FModele.HintLimites(FHint));
    ModeleNomme().Valider();
}

void TCustomGenEdit::SetOnGetValOK(TGetValOK f)
{
    FOnGetValOK = std::move(f);
    if (FOnGetValOK)
        FModele.OnGetValOK = [this] { return FOnGetValOK(this); };
    else
        FModele.OnGetValOK = nullptr;
}

void TCustomGenEdit::SetHint(const QString &h)
{
    FHint = h;
    const int barre = h.indexOf(QLatin1Char('|'));
    setToolTip(barre < 0 ? h : h.left(barre));
    setStatusTip(barre < 0 ? h : h.mid(barre + 1));
}

void TCustomGenEdit::SetText(const QString &t)
{
    FEnEcriture = true;
    FModele.SetTexte(t);
    setText(t);
    FEnEcriture = false;
}

void TCustomGenEdit::TypeText(const QString &txt)
{
    SetText(txt);
    Recolorer();
}

int TCustomGenEdit::ValeurI()
{
    return ModeleNomme().ValeurI();
}

void TCustomGenEdit::SetValeurI(int v)
{
    ModeleNomme().SetValeurI(v);
    AfficherGenEdit();
}

double TCustomGenEdit::ValeurD()
{
    return ModeleNomme().ValeurD();
}

void TCustomGenEdit::SetValeurD(double v)
{
    ModeleNomme().SetValeurD(v);
    AfficherGenEdit();
}

double TCustomGenEdit::ValeurDT()
{
    return ModeleNomme().ValeurDT();
}

void TCustomGenEdit::SetValeurDT(double v)
{
    ModeleNomme().SetValeurDT(v);
    AfficherGenEdit();
}

QString TCustomGenEdit::ValeurS()
{
    return ModeleNomme().ValeurS();
}

void TCustomGenEdit::SetValeurS(const QString &v)
{
    ModeleNomme().SetValeurS(v);
    AfficherGenEdit();
}

bool TCustomGenEdit::ValOK()
{
    return FModele.ValOK(isEnabled());
}

void TCustomGenEdit::SetFocus()
{
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

void TCustomGenEdit::AfficherGenEdit()
{
    SetText(FModele.TexteAffiche());
    Recolorer();
}

void TCustomGenEdit::Colorer(const QColor &c)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, c);
    setPalette(p);
}

void TCustomGenEdit::Recolorer()
{
    if (!isEnabled()) {
        Colorer(FCouleurFenetre);
        return;
    }
    const TModeleGenEdit::TEtatCouleur etat = ModeleNomme().Couleur(isModified());
    // Differing values are no error (the model still knows the empty text
    // does not convert, so leaving the field writes nothing); a text typed
    // over them is checked.
    if (FValeursMultiples && FModele.Texte().isEmpty()) {
        Colorer(FColorOk);
        return;
    }
    switch (etat) {
    case TModeleGenEdit::ecErr:
        Colorer(FColorErr);
        break;
    case TModeleGenEdit::ecChanging:
        Colorer(FColorChanging);
        break;
    case TModeleGenEdit::ecOk:
        Colorer(FColorOk);
        break;
    }
}

void TCustomGenEdit::SetValeursMultiples(bool v)
{
    FValeursMultiples = v;
    setPlaceholderText(v ? QStringLiteral("(multiples)") : QString());
    Recolorer();
}

void TCustomGenEdit::TexteChange(const QString &t)
{
    if (FEnEcriture)
        return;
    if (FModele.ChangerTexte(t))
        emit OnChange();
}

QString TCustomGenEdit::Filtrer(const QString &t)
{
    QString sortie;
    for (QChar c : t) {
        switch (FModele.FiltrerCar(c, FModele.Texte().isEmpty() && sortie.isEmpty())) {
        case TModeleGenEdit::acPasse:
            sortie += c;
            break;
        case TModeleGenEdit::acRejete:
            break;
        case TModeleGenEdit::acExpression:
            if (!sortie.isEmpty()) {
                insert(sortie);
                sortie.clear();
            }
            // A result that is not a number raises the evaluator's error: it
            // is shown and the field keeps its value.
            Garder([this] { CalculerExpressionGenEdit(); });
            TexteChange(text());
            break;
        }
    }
    return sortie;
}

void TCustomGenEdit::CalculerExpressionGenEdit()
{
    QString expr = FModele.FCalculPrec;
    const QPoint coin = mapToGlobal(QPoint(0, 0));
    TModeleGenEdit &modele = ModeleNomme();
    const auto verifier = [&modele](const QString &e, QString &raison) {
        return modele.VerifierExpression(e, raison);
    };
    // Taken as the popup closes, before a key typed after the confirming one
    // (Tab leaves the field with the value).
    const auto appliquer = [this](const QString &e) {
        switch (ModeleNomme().AppliquerExpression(e)) {
        case TModeleGenEdit::reApplique:
            AfficherGenEdit();
            break;
        case TModeleGenEdit::reRefuse:
        case TModeleGenEdit::reHorsEntier:
            FExpressionRefusee = true;
            Colorer(FColorErr);
            break;
        case TModeleGenEdit::reEchec:
        case TModeleGenEdit::reIncomplet:
            break;
        }
    };
    SaisirExpression(coin.x(), coin.y(), width(), expr, FHint, verifier, appliquer);
}

void TCustomGenEdit::Colle()
{
    Recolorer();
    Garder([this] { ApresCollage(); });
}

void TCustomGenEdit::CollerPressePapiers()
{
    CollerTexte(TexteAColler());
}

void TCustomGenEdit::CollerTexte(const QString &texte)
{
    // Nothing to paste leaves the selection in place (the edit control would
    // delete it).
    if (texte.isEmpty() || isReadOnly())
        return;
    insert(texte);
    Colle();
}

void TCustomGenEdit::keyPressEvent(QKeyEvent *e)
{
    // The field keeps no undo of its own (Ctrl+Z does nothing): none of the
    // platform's undo or redo keys reaches the edit control's.
    if (e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo)) {
        e->accept();
        return;
    }
    const Qt::KeyboardModifiers mods = e->modifiers();
    // Shift+Insert pastes as the edit control does, and is taken as Ctrl+V.
    if (e->matches(QKeySequence::Paste) && !isReadOnly() && !(mods & Qt::ControlModifier)) {
        e->accept();
        CollerPressePapiers();
        return;
    }
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && e->key() >= Qt::Key_A
        && e->key() <= Qt::Key_Z) {
        // Only these three; the other Ctrl letters (cut, undo, ...) do nothing.
        if (e->key() == Qt::Key_A)
            selectAll();
        else if (e->key() == Qt::Key_C)
            copy();
        e->accept();
        if (e->key() == Qt::Key_V && !isReadOnly()) {
            CollerPressePapiers();
        } else {
            Recolorer();
        }
        return;
    }
    // A read-only field takes nothing, not even an expression.
    if (ToucheEdition(e) || isReadOnly()) {
        QLineEdit::keyPressEvent(e);
        Recolorer();
        return;
    }
    e->accept();
    FExpressionRefusee = false;
    const QString s = Filtrer(e->text());
    if (!s.isEmpty())
        insert(s);
    // A refused expression keeps its error colour until the next key.
    if (!FExpressionRefusee)
        Recolorer();
}

void TCustomGenEdit::inputMethodEvent(QInputMethodEvent *e)
{
    if (e->commitString().isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    FExpressionRefusee = false;
    QInputMethodEvent filtre(e->preeditString(), e->attributes());
    filtre.setCommitString(Filtrer(e->commitString()), e->replacementStart(),
                           e->replacementLength());
    QLineEdit::inputMethodEvent(&filtre);
    if (!FExpressionRefusee)
        Recolorer();
}

void TCustomGenEdit::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    if (ChangementDeFenetre(e))
        return;
    if (FAutoSelect)
        selectAll();
    selonclick = true;
    emit OnEnter();
}

void TCustomGenEdit::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    if (ChangementDeFenetre(e))
        return;
    Recolorer();
    // A text that does not convert stays as typed, and the field is not
    // reported as left.
    if (!FModele.TradOk())
        return;
    AfficherGenEdit();
    emit OnExit();
}

void TCustomGenEdit::mouseReleaseEvent(QMouseEvent *e)
{
    // The middle button pastes the desktop's selection at the place clicked
    // (the press put the caret there), taken once like every other paste.
    if (e->button() == Qt::MiddleButton && !isReadOnly()) {
        e->accept();
        const std::optional<QString> texte = SelectionBureau();
        if (!texte)
            return;
        deselect();
        CollerTexte(*texte);
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton)
        return;
    if (selonclick && FAutoSelect && !isReadOnly())
        selectAll();
    selonclick = false;
}

void TCustomGenEdit::changeEvent(QEvent *e)
{
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::EnabledChange)
        Recolorer();
}

void TCustomGenEdit::dropEvent(QDropEvent *e)
{
    const QString avant = text();
    QLineEdit::dropEvent(e);
    if (text() != avant)
        Colle();
}

void TCustomGenEdit::contextMenuEvent(QContextMenuEvent *e)
{
    QMenu *menu = createStandardContextMenu();
    RetirerAnnulationEditeur(menu);
    // The edit control's own menu: its paste is known by its caption, which
    // the control takes from the same translation.
    const QString coller = QLineEdit::tr("&Paste");
    for (QAction *a : menu->actions()) {
        const QString texte = a->text();
        const bool collage = texte == coller || texte.startsWith(coller + u'\t');
        // Every entry that changes the text (cut, paste, delete) colours the
        // field by it, as the keys do; the paste is the keys' own.
        if (collage) {
            // In place of the control's own paste.
            a->disconnect(this);
            connect(a, &QAction::triggered, this, [this] { CollerPressePapiers(); });
        } else {
            connect(a, &QAction::triggered, this, [this] { Recolorer(); });
        }
    }
    menu->exec(e->globalPos());
    delete menu;
}

} // namespace orvane
