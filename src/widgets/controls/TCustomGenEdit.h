#pragma once

#include "controls/TModeleGenEdit.h"

#include <QColor>
#include <QLineEdit>

#include <functional>

namespace orvane {

// One-line field holding an integer, decimal, date or text value: checks its
// text against the type and the limits, colours itself by the result, shows
// the value with a display coefficient and format, filters typed characters
// and takes an expression typed after "=" in a small popup.
class TCustomGenEdit : public QLineEdit
{
    Q_OBJECT

public:
    // Owner's extra validity test, given the field.
    using TGetValOK = std::function<bool(QWidget *sender)>;

    explicit TCustomGenEdit(QWidget *parent = nullptr);

    const QString &GE_ChnFrmt() const { return FModele.ChnFrmt(); }
    void SetGE_ChnFrmt(const QString &v) { FModele.SetChnFrmt(v); }
    const QString &GE_ValMin() const { return FModele.ValMin(); }
    void SetGE_ValMin(const QString &v);
    const QString &GE_ValMax() const { return FModele.ValMax(); }
    void SetGE_ValMax(const QString &v);
    QColor GE_ColorOK() const { return FColorOk; }
    void SetGE_ColorOK(const QColor &c) { FColorOk = c; }
    QColor GE_ColorErr() const { return FColorErr; }
    void SetGE_ColorErr(const QColor &c) { FColorErr = c; }
    QColor GE_ColorChanging() const { return FColorChanging; }
    void SetGE_ColorChanging(const QColor &c) { FColorChanging = c; }
    TTypeVal GE_TypeVal() const { return FModele.TypeVal(); }
    void SetGE_TypeVal(TTypeVal t) { FModele.SetTypeVal(t); }
    double GE_CoefAff() const { return FModele.CoefAff(); }
    void SetGE_CoefAff(double v) { FModele.SetCoefAff(v); }
    TTypeFltrUpLo GE_FltrUpLo() const { return FModele.FltrUpLo(); }
    void SetGE_FltrUpLo(TTypeFltrUpLo v) { FModele.SetFltrUpLo(v); }
    TTypeFltrSpace GE_FltrSpace() const { return FModele.FltrSpace(); }
    void SetGE_FltrSpace(TTypeFltrSpace v) { FModele.SetFltrSpace(v); }
    TTypeFltrChars GE_FltrChars() const { return FModele.FltrChars(); }
    void SetGE_FltrChars(TTypeFltrChars v) { FModele.SetFltrChars(v); }
    const QString &GE_FltrCharsList() const { return FModele.FltrCharsList(); }
    void SetGE_FltrCharsList(const QString &v) { FModele.SetFltrCharsList(v); }
    const TGetValOK &OnGetValOK() const { return FOnGetValOK; }
    void SetOnGetValOK(TGetValOK f);

    // The hint: the part before "|" is the pop-up hint, the part after it the
    // long one (status tip).
    const QString &Hint() const { return FHint; }
    void SetHint(const QString &h);
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool v) { FAutoSelect = v; }

    // The field's own copy of its text; writing it is a write by program,
    // which never fires OnChange.
    const QString &Text() const { return FModele.Texte(); }
    void SetText(const QString &t);
    void TypeText(const QString &txt);
    const QString &ReadText() const { return FModele.Texte(); }
    bool EnEcriture() const { return FEnEcriture; }

    int ValeurI();
    void SetValeurI(int v);
    double ValeurD();
    void SetValeurD(double v);
    double ValeurDT();
    void SetValeurDT(double v);
    QString ValeurS();
    void SetValeurS(const QString &v);
    virtual bool ValOK();

    QString FormaterD(double d) const { return FModele.FormaterD(d); }
    // Focuses the field and selects its whole text.
    void SetFocus();
    void AfficherGenEdit();
    void Recolorer();
    // The field stands for several values that differ: while its text is
    // empty it says so in grey and is not coloured as an error.
    void SetValeursMultiples(bool v);
    bool ValeursMultiples() const { return FValeursMultiples; }

    TModeleGenEdit &Modele() { return FModele; }

signals:
    // The text changed by typing.
    void OnChange();
    void OnEnter();
    // Leaving the field with a text that converts.
    void OnExit();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void changeEvent(QEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    // After every paste (Ctrl+V, Shift+Insert, the middle button, the field's
    // menu or a drop), once the field is coloured by the pasted text.
    virtual void ApresCollage() {}

private:
    void Colle();
    // Ctrl+V, Shift+Insert and the menu's paste: the clipboard's text, taken
    // once, inserted at the caret.
    void CollerPressePapiers();
    // Inserts a pasted text at the caret and colours the field by it.
    void CollerTexte(const QString &texte);
    void TexteChange(const QString &t);
    // The characters of t that pass the filters; "=" opens the popup.
    QString Filtrer(const QString &t);
    void CalculerExpressionGenEdit();
    void Colorer(const QColor &c);
    TModeleGenEdit &ModeleNomme();

    TModeleGenEdit FModele;
    TGetValOK FOnGetValOK;
    QColor FColorOk;
    QColor FColorErr = QColor(0xFF, 0x00, 0x00);
    QColor FColorChanging = QColor(0xC0, 0xDC, 0xC0);
    QColor FCouleurFenetre;
    QString FHint;
    bool FAutoSelect = true;
    bool FEnEcriture = false;
    bool selonclick = false;
    bool FExpressionRefusee = false;
    bool FValeursMultiples = false;
};

} // namespace orvane
