#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class QPlainTextEdit;

namespace orvane {

class TWinRegFiche;

// The revision window, also the about box: the revision of this build, the
// history lines, and a box that stops its showing at start for this revision.
class TFinfoRev : public QDialog
{
    struct TCle
    {
        explicit TCle() = default;
    };
    friend TFinfoRev *CreerInfoRev();

public:
    TFinfoRev(TCle, QWidget *parent);
    ~TFinfoRev() override;

    QLabel *LbRev;
    QPlainTextEdit *MemoRev;
    QCheckBox *CkBxNoAffi;
    std::unique_ptr<TWinRegFiche> WR;
    bool initial = false;

    // Shows the window once at start unless the box says not to.
    void InitialShow();
    void WRChargeReg();
    void WRRangeReg();
};

// The revision text of this build.
QString RevisionCourante();

// The one instance, created once (its settings read), null once freed.
extern TFinfoRev *FInfoRev;
TFinfoRev *CreerInfoRev();
// Stores the window's settings when ranger, then frees it.
void LibererInfoRev(bool ranger);

} // namespace orvane
