/*
 * Main window: titled Orvane, opening at 1000 by 700 pixels.
 */
#include "MainWindow.h"

namespace orvane {

TFBaseM2::TFBaseM2(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Orvane"));
    resize(1000, 700);
}

} // namespace orvane
