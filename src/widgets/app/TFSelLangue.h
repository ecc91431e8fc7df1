#pragma once

#include <QDialog>

class QComboBox;

namespace orvane {

// The choice of the language of the outputs.
class TFSelLangue : public QDialog
{
public:
    explicit TFSelLangue(QWidget *parent = nullptr);
    QComboBox *CBxLng;
};

// Shows the dialog at the mouse; on OK the chosen language becomes active.
bool SelectionnerLangue();

} // namespace orvane
