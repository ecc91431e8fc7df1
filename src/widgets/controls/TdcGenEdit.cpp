#include "controls/TdcGenEdit.h"

#include "controls/TModeleDataControl.h"
#include "shared/Erreur.h"
#include "shared/Format.h"
#include "shared/Nombres.h"
#include "shared/StringUtils.h"

namespace orvane {

namespace {

QString TexteEntier(int v)
{
    return Formater(QStringLiteral("%d"), v);
}

EErreur ErreurConversion(const QString &texte, const QString &attendu)
{
    return EErreur(QStringLiteral("« %1 » n'est pas %2.").arg(texte, attendu));
}

} // namespace

TdcGenEdit::TdcGenEdit(QWidget *parent)
    : TCustomGenEdit(parent)
{
    FBRel = std::make_unique<TdcBaseRelais>(
        [this](bool multiaff, const QString &valeur, bool) { Montrer(multiaff, valeur); },
        [this](QString &valeur) { valeur = ReadText(); },
        [this](bool &change) { change = ReadText() != savAff; });
    FBRel->NomCdS = [this] { return objectName(); };
    FBRel->CdSActif = [this] { return isEnabled(); };
    FBRel->VerifierCdS = [this](QString &raison) { return Verifier(raison); };
    FBRel->AllerAuCdS = [this] { SetFocus(); };
    connect(this, &QObject::objectNameChanged, this, [this](const QString &nom) {
        if (FBRel->URtext.isEmpty())
            FBRel->URtext = nom;
    });
    // Composed text and the menu's cut come with no key press.
    connect(this, &QLineEdit::textChanged, this, [this] { FBRel->SignalerSaisie(); });
}

TdcGenEdit::~TdcGenEdit()
{
    // The base's destruction may still change the text: the relay is gone.
    disconnect(this, nullptr, this, nullptr);
}

TModeleDataControl *TdcGenEdit::DataControl() const
{
    return FBRel->DataControl();
}

void TdcGenEdit::SetDataControl(TModeleDataControl *dc)
{
    FBRel->SetDataControl(dc);
}

QString TdcGenEdit::URtext() const
{
    return FBRel->URtext;
}

void TdcGenEdit::SetURtext(const QString &t)
{
    FBRel->URtext = t;
}

void TdcGenEdit::SetLibelle(const QString &t)
{
    FBRel->Libelle = t;
}

void TdcGenEdit::SetOndcAfficher(TdcBaseRelais::TNotifyEvent f)
{
    FBRel->OnAfficher = std::move(f);
}

void TdcGenEdit::Montrer(bool multiaff, const QString &valeur)
{
    SetValeursMultiples(multiaff);
    // The same cases shown again with the value the field already holds (a
    // paste just taken, say): its text, caret and selection stay.
    const TModeleDataControl *dc = FBRel->DataControl();
    FTexteGarde = !multiaff && dc && dc->MemesObjetsAffiches() && MontreDeja(valeur);
    if (!FTexteGarde)
        TCustomGenEdit::TypeText(valeur);
    savAff = ReadText();
    setModified(false);
    // Taken in: no longer coloured as being changed.
    if (FTexteGarde)
        Recolorer();
    setReadOnly(multiaff && FRefuserSaisieMult);
}

bool TdcGenEdit::MontreDeja(const QString &valeur)
{
    if (ReadText() == valeur)
        return true;
    // While the field holds its window's caret its text may stand in the
    // form typed ("3.5" for "3.50"); it takes the display form when left.
    if (window()->focusWidget() != this)
        return false;
    TModeleGenEdit m = Modele();
    m.OnGetValOK = nullptr;
    m.Valider();
    return m.TradOk() && m.TexteAffiche() == valeur;
}

void TdcGenEdit::AfficherTexte(const QString &texte)
{
    FBRel->AfficherValeur(texte);
    if (hasFocus() && !FTexteGarde)
        selectAll();
}

void TdcGenEdit::AfficherValeurI(int valeur)
{
    AfficherTexte(TexteEntier(valeur));
}

void TdcGenEdit::AfficherValeurD(double valeur)
{
    AfficherTexte(FormaterD(valeur));
}

void TdcGenEdit::AfficherValeurS(const QString &valeur)
{
    AfficherTexte(valeur);
}

void TdcGenEdit::AfficherValeurDT(double valeur)
{
    AfficherTexte(ReelVersTexte(valeur));
}

namespace {

// A text that does not convert is refused, except when read for the
// autosave copy: the object then keeps its last value, and nothing is said
// while the engineer types.
void RefuserSaufApercu(const QString &t, const QString &attendu)
{
    if (!TdcBaseRelais::ApercuEnCours())
        throw ErreurConversion(t, attendu);
}

} // namespace

bool TdcGenEdit::LireTexte(QString &texte)
{
    return FBRel->LireValeur(texte);
}

void TdcGenEdit::LireValeurI(int &valeur)
{
    QString t = TexteEntier(valeur);
    if (!LireTexte(t))
        return;
    int v = 0;
    if (!TexteVersEntier(t, v))
        return RefuserSaufApercu(t, QStringLiteral("un nombre entier"));
    valeur = v;
}

void TdcGenEdit::LireValeurD(double &valeur)
{
    // The previous value is kept at full precision (in display units), so that
    // undo gives the object back exactly what it held, not its rounded text.
    QString t = ReelVersTexte(valeur * GE_CoefAff());
    if (!LireTexte(t))
        return;
    double v = 0.0;
    if (!TexteVersReel(SupprimerEspaces(t), v))
        return RefuserSaufApercu(t, QStringLiteral("un nombre"));
    valeur = v / GE_CoefAff();
}

void TdcGenEdit::LireValeurS(QString &valeur)
{
    LireTexte(valeur);
}

void TdcGenEdit::LireValeurDT(double &valeur)
{
    QString t = ReelVersTexte(valeur);
    if (!LireTexte(t))
        return;
    double v = 0.0;
    if (!TexteVersReel(t, v))
        return RefuserSaufApercu(t, QStringLiteral("un nombre"));
    valeur = v;
}

bool TdcGenEdit::Verifier(QString &raison)
{
    const QString t = ReadText();
    bool ok = true;
    switch (GE_TypeVal()) {
    case _integer: {
        int v = 0;
        ok = TexteVersEntier(t, v);
        if (!ok)
            raison = ErreurConversion(t, QStringLiteral("un nombre entier")).Message();
        break;
    }
    case _double:
    case _date: {
        double v = 0.0;
        ok = TexteVersReel(SupprimerEspaces(t), v);
        if (!ok)
            raison = ErreurConversion(t, QStringLiteral("un nombre")).Message();
        break;
    }
    case _string:
        break;
    }
    if (!ok)
        Recolorer();
    return ok;
}

bool TdcGenEdit::AffichageMultiple() const
{
    return FBRel->AffichageMultiple();
}

bool TdcGenEdit::ValOK()
{
    return AffichageMultiple() || TCustomGenEdit::ValOK();
}

const QString &TdcGenEdit::Text() const
{
    throw EErreur(objectName() + QStringLiteral(" : l'accès à la propriété Text est interdit"));
}

void TdcGenEdit::SetText(const QString &)
{
    throw EErreur(objectName() + QStringLiteral(" : l'accès à la propriété Text est interdit"));
}

void TdcGenEdit::ApresCollage()
{
    if (FBRel->DataControl())
        FBRel->DataControl()->EnregistrerCollage(FBRel.get());
}

void TdcGenEdit::focusOutEvent(QFocusEvent *e)
{
    // Leaving the field shows its text in the field's format ("3.5" as
    // "3.50"); when that text was already recorded, the panel's capture on
    // the focus change must not take the new form for a second change.
    const QString avant = ReadText();
    TCustomGenEdit::focusOutEvent(e);
    FBRel->TexteReformate(avant, ReadText());
    // A text the objects already hold, kept as typed, is still unchanged in
    // its display form.
    if (avant == savAff)
        savAff = ReadText();
}

} // namespace orvane
