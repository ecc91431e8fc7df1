/*
 * Waits that keep serving events other than user input while time passes.
 */
#include "shared/Attente.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

#include <algorithm>

namespace orvane {

void TraiterMessages()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Attendre(int ms)
{
    if (ms <= 0)
        return;
    QElapsedTimer chrono;
    chrono.start();
    // Counts real elapsed time, so time spent in events shortens the wait; Patienter counts steps
    // instead.
    while (chrono.elapsed() < ms) {
        TraiterMessages();
        QThread::msleep(10);
    }
}

void Patienter(int ms)
{
    for (int reste = ms; reste > 0; reste -= 50) {
        QThread::msleep(std::min(reste, 50));
        TraiterMessages();
    }
}

} // namespace orvane
