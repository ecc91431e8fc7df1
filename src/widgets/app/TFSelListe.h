#pragma once

#include <QDialog>

#include <memory>

class QDialogButtonBox;
class QListWidget;

namespace orvane {

class TWinRegFiche;

// The list dialog: one line of a list chosen with OK (or a double click).
class TFSelListe : public QDialog
{
public:
    explicit TFSelListe(QWidget *parent = nullptr);
    ~TFSelListe() override;

    QListWidget *LBx;
    QDialogButtonBox *Boutons;
    std::unique_ptr<TWinRegFiche> WR;
};

// Shows items (one a line) under caption (the dialog's own when empty). On OK
// index is the chosen line (-1 when none) and choix its text; on Cancel index
// is left as it was. choix is "" unless a line was chosen.
bool SelectionnerDansListe(int &index, const QStringList &items, const QString &caption, QString &choix);

} // namespace orvane
