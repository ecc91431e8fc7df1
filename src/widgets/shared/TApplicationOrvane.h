#pragma once

#include <QApplication>

namespace orvane {

// The application object: its notify() is the last guard that keeps an
// exception out of Qt's event loop; the fault is shown and the program goes on.
class TApplicationOrvane : public QApplication
{
public:
    TApplicationOrvane(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

private:
    void TraduireDialoguesQt();
};

} // namespace orvane
