/*
 * Main window type: a QMainWindow whose parent defaults to none.
 */
#pragma once

#include <QMainWindow>

namespace orvane {

class TFBaseM2 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFBaseM2(QWidget *parent = nullptr);
};

} // namespace orvane
