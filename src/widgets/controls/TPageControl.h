#pragma once

#include <QTabWidget>

#include <functional>

namespace orvane {

// Pages whose change the owner may refuse: every change asked by the user
// (click, wheel or key on the tabs, Ctrl+Tab) first asks OnChanging, and
// does not happen when it answers false. Changes made by program are not
// asked.
class TPageControl : public QTabWidget
{
    Q_OBJECT

public:
    explicit TPageControl(QWidget *parent = nullptr);

    std::function<bool()> OnChanging;

    // Whether a change asked by the user may happen now.
    bool ChangementPermis() const;

protected:
    void keyPressEvent(QKeyEvent *e) override;
};

} // namespace orvane
