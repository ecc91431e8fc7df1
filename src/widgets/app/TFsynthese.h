#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace orvane {

class TWinRegFiche;

// The dialog "Synthèse des résultats": the results of every case of the open
// document in one boxed fixed-pitch table, read-only, copied to the
// clipboard as that text or as a TAB table. One instance for the whole run
// (Fsynthese).
class TFsynthese : public QDialog
{
    Q_OBJECT

public:
    explicit TFsynthese(QWidget *parent = nullptr);
    ~TFsynthese() override;

    QPlainTextEdit *MM;
    QWidget *PnBas;
    QPushButton *BtCopier;
    QCheckBox *CkBxTabul;
    QPushButton *BBOK;
    std::unique_ptr<TWinRegFiche> WR;

    // Fills the memo from the open document and shows it modally; nothing
    // without a document.
    void executer();
    // The TAB table built anew when "Copie Tabulée" is ticked, else the text
    // the memo shows, replaces the clipboard's content.
    void BtCopierClick();

protected:
    void showEvent(QShowEvent *e) override;

private:
    // The boxed text of this showing, as the memo shows it.
    QString FTexte;
    bool FARemplir = false;

    void ElargirAuTexte();
};

// The one summary dialog, null when it is gone.
extern TFsynthese *Fsynthese;

} // namespace orvane
