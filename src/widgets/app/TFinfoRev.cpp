/*
 * Keeps the single revision window. CreerInfoRev makes it once and reads its stored settings at
 * once. Through WRChargeReg this ticks the box when the stored revision equals this build's and
 * arms the showing at start. InitialShow then opens it unless the box is ticked. LibererInfoRev
 * stores its settings when asked and deletes it.
 */
#include "app/TFinfoRev.h"

#include "shared/Systeme.h"
#include "shared/WinRegFiche.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace orvane {

TFinfoRev *FInfoRev = nullptr;

QString RevisionCourante()
{
    // Computed on the first call only and kept for every later one.
    static const QString r = TexteRevision();
    return r;
}

// TCle is private, so only the friend CreerInfoRev can construct the window.
TFinfoRev::TFinfoRev(TCle, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FinfoRev"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    WR = std::make_unique<TWinRegFiche>(this);
    WR->OnChargeReg = [this] { WRChargeReg(); };
    WR->OnRangeReg = [this] { WRRangeReg(); };
    resize(420, 300);
    LbRev = new QLabel(RevisionCourante(), this);
    MemoRev = new QPlainTextEdit(this);
    MemoRev->setReadOnly(true);
    MemoRev->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    CkBxNoAffi = new QCheckBox(QStringLiteral("ne plus afficher cette fenêtre au démarrage"), this);
    auto *ok = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    auto *l = new QVBoxLayout(this);
    l->addWidget(LbRev);
    l->addWidget(MemoRev, 1);
    l->addWidget(CkBxNoAffi);
    l->addWidget(ok);
    connect(ok, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

TFinfoRev::~TFinfoRev()
{
    // Clearing the pointer lets a later CreerInfoRev make a new window and LibererInfoRev do
    // nothing.
    if (FInfoRev == this)
        FInfoRev = nullptr;
}

void TFinfoRev::InitialShow()
{
    // Modal, but the start goes on beneath it (the document named on the
    // command line opens behind it).
    if (initial && !CkBxNoAffi->isChecked())
        open();
    // Cleared so that later calls show nothing until the settings are read again.
    initial = false;
}

void TFinfoRev::WRChargeReg()
{
    CkBxNoAffi->setChecked(WR->GetStr(QStringLiteral("InfoVersNoAff")) == RevisionCourante());
    initial = true;
}

void TFinfoRev::WRRangeReg()
{
    // An unticked box writes nothing. A revision stored earlier stays and matches only a build
    // with that same revision.
    if (CkBxNoAffi->isChecked())
        WR->PutStr(QStringLiteral("InfoVersNoAff"), RevisionCourante());
}

TFinfoRev *CreerInfoRev()
{
    if (!FInfoRev) {
        FInfoRev = new TFinfoRev(TFinfoRev::TCle{}, FichePrincipale());
        // Read now: the window is made after the store was loaded.
        FInfoRev->WR->ChargeFenReg(QString());
    }
    return FInfoRev;
}

void LibererInfoRev(bool ranger)
{
    if (!FInfoRev)
        return;
    if (ranger)
        FInfoRev->WR->RangeFenReg();
    delete FInfoRev;
}

} // namespace orvane
