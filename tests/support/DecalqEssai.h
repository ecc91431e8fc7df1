// Runs the tracing window in its tests.
#pragma once

#include "app/TFDecalqarc.h"
#include "model/TDonneesAppli.h"

#include <QTimer>

#include <functional>

// Traces case DA with actions done while the window shows; the window is
// closed afterwards whatever the actions did.
inline bool ExecuterDecalq(orvane::TFDecalqarc &f, orvane::TDonneesAppli &DA, QString &jts,
                           const std::function<void()> &actions)
{
    // the busy cursor around the decoding runs pending events: wait for the
    // window itself
    QTimer t;
    t.setInterval(0);
    QObject::connect(&t, &QTimer::timeout, &f, [&] {
        if (!f.isVisible())
            return;
        t.stop();
        actions();
        if (f.isVisible())
            f.done(QDialog::Rejected);
    });
    t.start();
    return f.executer(DA, jts);
}
