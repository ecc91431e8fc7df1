#pragma once

#include "controls/TdcBaseRelais.h"

#include <QPlainTextEdit>

#include <memory>

namespace orvane {

class TModeleDataControl;

// A multi-line text bound to a data-binding panel (the lists of a case, the
// document memo). Values are texts with CR LF line ends; the memo shows them
// with the platform's line ends and gives them back with CR LF. A paste
// (keys, context menu, middle click, drop) is captured at once. The memo
// keeps no undo of its own: its changes are steps of the panel's history.
class TdcMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TdcMemo(QWidget *parent = nullptr);
    ~TdcMemo() override;

    TModeleDataControl *DataControl() const;
    void SetDataControl(TModeleDataControl *dc);
    QString URtext() const;
    void SetURtext(const QString &t);
    bool RefuserSaisieMult() const { return FRefuserSaisieMult; }
    void SetRefuserSaisieMult(bool v) { FRefuserSaisieMult = v; }

    void AfficherValeur(const QString &valeur);
    void LireValeur(QString &valeur);
    // Sets the text by program and captures the change at once; used between
    // DebutModifParBouton and FinModifParBouton of the panel.
    void TypeText(const QString &texte);
    bool AffichageMultiple() const;

    // Forbidden: the panel alone writes and reads the memo.
    QString Text() const;
    void SetText(const QString &t);
    QStringList Lines() const;

    // The memo's text with CR LF line ends.
    QString TexteCRLF() const;

    TdcBaseRelais &Relais() { return *FBRel; }

protected:
    void insertFromMimeData(const QMimeData *source) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void Montrer(bool multiaff, const QString &valeur);
    // Inserts a pasted text at the caret and captures it.
    void CollerTexte(const QString &texte);
    // Makes the text texte changing only what differs.
    void RemplacerTexte(const QString &texte);

    std::unique_ptr<TdcBaseRelais> FBRel;
    QString savAff;
    bool FRefuserSaisieMult = false;
};

} // namespace orvane
