#pragma once

#include "app/ParametresConfig.h"

#include <QDialog>

#include <memory>

class QHeaderView;
class QListWidget;
class QPushButton;

namespace orvane {

class TWinRegFiche;

// The parameter dialog: one line per typed parameter, its label in a column
// whose width the user sets (kept as "Sep"), its value beside it. Only
// ConfigurerParametres makes one.
class TFConfig : public QDialog
{
    struct TCle
    {
        explicit TCle() = default;
    };
    friend bool ConfigurerParametres(const QString &, const QString &, QString &);
    friend class TFConfigEssai;

public:
    static constexpr int LargeurMinSection = 50;
    static constexpr int HauteurLigne = 18;

    TFConfig(TCle, QWidget *parent);
    ~TFConfig() override;

    QHeaderView *HC;
    QListWidget *LbParams;
    QPushButton *BtModifier;
    QPushButton *BtRechercher;
    QPushButton *BBok;
    QPushButton *BBann;
    QPushButton *BBaide;
    std::unique_ptr<TWinRegFiche> WR;
    std::unique_ptr<TParametresConfig> Params;

    // The lines of spec with a working copy of valeurs.
    void Preparer(const QString &caption, const QString &spec, const QString &valeurs);
    QString valtxt() const { return Params ? Params->Valeurs() : QString(); }
    int LargeurLibelles() const;

    int LigneChoisie() const;
    void MajBoutons();
    // Edits the selected line; errors are shown and the dialog stays.
    void Editer(bool recherche);

    void WRChargeReg();
    void WRRangeReg();

protected:
    void mouseDoubleClickEvent(QMouseEvent *e) override;
};

// Edits valeurs under spec in the dialog titled caption; true on OK, which
// alone copies the edited values back.
bool ConfigurerParametres(const QString &caption, const QString &spec, QString &valeurs);

} // namespace orvane
