#include "controls/TdcMemo.h"

#include "controls/MenuEditeur.h"
#include "controls/TModeleDataControl.h"
#include "shared/Erreur.h"
#include "shared/Garde.h"
#include "shared/PressePapiersSysteme.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTextCursor>

#include <algorithm>


namespace orvane {

namespace {

const QString CRLF = QStringLiteral("\r\n");

QString VersLignesEcran(const QString &s)
{
    QString t = s;
    t.replace(CRLF, QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

} // namespace

TdcMemo::TdcMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    FBRel = std::make_unique<TdcBaseRelais>(
        [this](bool multiaff, const QString &valeur, bool) { Montrer(multiaff, valeur); },
        [this](QString &valeur) { valeur = TexteCRLF(); },
        [this](bool &change) { change = TexteCRLF() != savAff; });
    FBRel->NomCdS = [this] { return objectName(); };
    FBRel->CdSActif = [this] { return isEnabled(); };
    // No key, menu or slot can reach a history of the memo's own.
    setUndoRedoEnabled(false);
    connect(this, &QObject::objectNameChanged, this, [this](const QString &nom) {
        if (FBRel->URtext.isEmpty())
            FBRel->URtext = nom;
    });
    // Composed text and the menu's cut come with no key press.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { FBRel->SignalerSaisie(); });
}

TdcMemo::~TdcMemo()
{
    // The base's destruction may still change the text: the relay is gone.
    disconnect(this, nullptr, this, nullptr);
}

TModeleDataControl *TdcMemo::DataControl() const
{
    return FBRel->DataControl();
}

void TdcMemo::SetDataControl(TModeleDataControl *dc)
{
    FBRel->SetDataControl(dc);
}

QString TdcMemo::URtext() const
{
    return FBRel->URtext;
}

void TdcMemo::SetURtext(const QString &t)
{
    FBRel->URtext = t;
}

QString TdcMemo::TexteCRLF() const
{
    QString t = toPlainText();
    t.replace(QLatin1Char('\n'), CRLF);
    return t;
}

void TdcMemo::Montrer(bool multiaff, const QString &valeur)
{
    const QString texte = VersLignesEcran(valeur);
    // The same cases shown again (after a paste, a change, an undo): the
    // caret, the selection and the scroll stay where the user has them; other
    // cases are shown from the top.
    const TModeleDataControl *dc = FBRel->DataControl();
    if (!multiaff && dc && dc->MemesObjetsAffiches())
        RemplacerTexte(texte);
    else
        setPlainText(texte);
    // What the memo gives back for the value shown: an untouched memo never
    // counts as changed, whatever line ends the value had.
    savAff = TexteCRLF();
    setReadOnly(multiaff && FRefuserSaisieMult);
    // Differing lists are a state, not an error: the empty memo says so in
    // grey on its usual background.
    setPlaceholderText(multiaff ? QStringLiteral("(multiples)") : QString());
}

void TdcMemo::RemplacerTexte(const QString &texte)
{
    const QString actuel = toPlainText();
    if (texte == actuel)
        return;
    // Only the part that differs is replaced (a list read back with its TABs
    // made blanks changes a few characters), so the text around the caret
    // and the lines in view stay.
    const qsizetype n = std::min(actuel.size(), texte.size());
    qsizetype debut = 0;
    while (debut < n && actuel[debut] == texte[debut])
        ++debut;
    qsizetype fin = 0;
    while (fin < n - debut && actuel[actuel.size() - 1 - fin] == texte[texte.size() - 1 - fin])
        ++fin;
    const int ancre = textCursor().anchor();
    const int position = textCursor().position();
    QTextCursor c(document());
    c.setPosition(int(debut));
    c.setPosition(int(actuel.size() - fin), QTextCursor::KeepAnchor);
    c.insertText(texte.mid(debut, texte.size() - fin - debut));
    // Same length: characters replaced one for one, the caret and the
    // selection keep their places even inside the part replaced.
    if (texte.size() == actuel.size()
        && (textCursor().position() != position || textCursor().anchor() != ancre)) {
        QTextCursor k(document());
        k.setPosition(ancre);
        k.setPosition(position, QTextCursor::KeepAnchor);
        setTextCursor(k);
    }
}

void TdcMemo::AfficherValeur(const QString &valeur)
{
    FBRel->AfficherValeur(valeur);
}

void TdcMemo::LireValeur(QString &valeur)
{
    FBRel->LireValeur(valeur);
}

void TdcMemo::TypeText(const QString &texte)
{
    setPlainText(VersLignesEcran(texte));
    if (FBRel->DataControl())
        FBRel->DataControl()->EnregistrerChangements();
}

bool TdcMemo::AffichageMultiple() const
{
    return FBRel->AffichageMultiple();
}

QString TdcMemo::Text() const
{
    throw EErreur(objectName() + QStringLiteral(" : l'accès à la propriété Lines est interdit"));
}

void TdcMemo::SetText(const QString &)
{
    throw EErreur(objectName() + QStringLiteral(" : l'accès à la propriété Lines est interdit"));
}

QStringList TdcMemo::Lines() const
{
    throw EErreur(objectName() + QStringLiteral(" : l'accès à la propriété Lines est interdit"));
}

// The keys, the menu and a drop paste here (the middle button in its own
// handler). The text is taken once and inserted by the memo itself: Qt's
// own insertion faults, on this Qt, on data that offers no type.
void TdcMemo::insertFromMimeData(const QMimeData *source)
{
    CollerTexte(TexteDonnees(source));
}

void TdcMemo::CollerTexte(const QString &texte)
{
    // Nothing to paste leaves the selection in place.
    if (texte.isEmpty() || isReadOnly())
        return;
    insertPlainText(texte);
    ensureCursorVisible();
    if (FBRel->DataControl())
        Garder([this] { FBRel->DataControl()->EnregistrerCollage(FBRel.get()); });
}

void TdcMemo::contextMenuEvent(QContextMenuEvent *e)
{
    QMenu *menu = createStandardContextMenu();
    RetirerAnnulationEditeur(menu);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

// The middle button pastes here rather than in the edit control, so that
// its text is taken once like every other paste.
void TdcMemo::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::MiddleButton || isReadOnly()) {
        QPlainTextEdit::mouseReleaseEvent(e);
        return;
    }
    e->accept();
    const std::optional<QString> texte = SelectionBureau();
    if (!texte)
        return;
    // At the place clicked, as the desktop does.
    setTextCursor(cursorForPosition(e->position().toPoint()));
    CollerTexte(*texte);
}

} // namespace orvane
