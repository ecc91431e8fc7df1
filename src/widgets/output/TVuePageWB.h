#pragma once

#include "output/TPageWB.h"

#include <QTextEdit>

namespace orvane {

// Shows a listing page (the calculation note) and follows its changes; in
// design mode the user may edit what it shows.
class TVuePageWB : public QTextEdit
{
    Q_OBJECT

public:
    explicit TVuePageWB(QWidget *parent = nullptr);
    ~TVuePageWB() override;

    TPageWB Page;

    // Puts the page on the clipboard as text, HTML and "HTML Format"; once
    // the user has edited the view, what the view shows.
    void CopierPage();

private:
    void Recharger();
};

} // namespace orvane
