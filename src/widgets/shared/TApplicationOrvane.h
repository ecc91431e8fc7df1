#pragma once

#include <QApplication>

namespace orvane {

// The application object: its notify() is the last guard that keeps an
// exception out of Qt's event loop; the fault is shown and the program goes on.
// It also runs a display pass still waiting for its idle moment before any key,
// click, wheel, input-method text or drop reaches a window.
class TApplicationOrvane : public QApplication
{
public:
    TApplicationOrvane(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

private:
    void TraduireDialoguesQt();
};

} // namespace orvane
