#pragma once

#include <QObject>
#include <QTimer>

namespace orvane {

class TDocFich;

// The autosave timer of a document component: every DelaiSvgAuto minutes it
// asks for an idle pass, which writes the copy after the display pass; the
// next period counts from the end of that pass. A period of 0 stops it.
// Create it after the component and destroy it before.
class TMinuterieSvgAuto : public QObject
{
public:
    explicit TMinuterieSvgAuto(TDocFich &DF, QObject *parent = nullptr);
    ~TMinuterieSvgAuto() override;

    QTimer Timer;

    void TimerTimer();
    void PasseSauvegardeAuto();

private:
    void Appliquer(int ms);
    // The next period, of the timer's own interval, from now.
    void Reprendre();

    TDocFich &FDF;
    int FIdRepos;
};

} // namespace orvane
