#include "app/TFsynthese.h"

#include "document/TFichPb.h"
#include "output/IPressePapiers.h"
#include "output/Synthese.h"
#include "shared/Fiches.h"
#include "shared/Garde.h"
#include "shared/StringUtils.h"
#include "shared/Polices.h"
#include "shared/WinRegFiche.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QStyle>
#include <QTextDocument>
#include <QtMath>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace orvane {

TFsynthese *Fsynthese = nullptr;

TFsynthese::TFsynthese(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Fsynthese"));
    setWindowTitle(QStringLiteral("Synthèse des résultats"));
    QFont police(QStringLiteral("Arial"));
    police.setStyleHint(QFont::SansSerif);
    setFont(police);

    MM = new QPlainTextEdit(this);
    MM->setObjectName(QStringLiteral("MM"));
    // Fixed pitch, so that the columns line up whatever font stands in.
    MM->setFont(PoliceChasseFixe(QStringLiteral("Courier New"), 11));
    MM->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A stray click and keys would replace the table; it can still be
    // selected and copied.
    MM->setReadOnly(true);
    MM->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A bar only where the table does not fit.
    MM->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    MM->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    PnBas = new QWidget(this);
    PnBas->setFixedHeight(25);
    BtCopier = new QPushButton(QStringLiteral("Copier dans le presse-papiers"), PnBas);
    BtCopier->setMinimumSize(150, 23);
    CkBxTabul = new QCheckBox(QStringLiteral("Copie Tabulée"), PnBas);
    BBOK = new QPushButton(QStringLiteral("OK"), PnBas);
    auto *bas = new QHBoxLayout(PnBas);
    bas->setContentsMargins(2, 1, 2, 1);
    bas->addWidget(BtCopier);
    bas->addSpacing(12);
    bas->addWidget(CkBxTabul);
    bas->addStretch();
    bas->addWidget(BBOK);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(MM);
    l->addWidget(PnBas);
    resize(567, 383);

    connect(BtCopier, &QPushButton::clicked, this, Garde([this] { BtCopierClick(); }));
    connect(BBOK, &QPushButton::clicked, this, &QDialog::accept);

    SuivreTailleReglee(this);
    WR = std::make_unique<TWinRegFiche>(this);
    Fsynthese = this;
}

TFsynthese::~TFsynthese()
{
    if (Fsynthese == this)
        Fsynthese = nullptr;
}

void TFsynthese::executer()
{
    if (!FichPbActif)
        return;
    FTexte = TexteSynthese(FichPbActif->Calculs).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    MM->clear();
    FARemplir = true;
    ElargirAuTexte();
    exec();
}

void TFsynthese::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Filled once laid out at the size it opens at: a memo filled while
    // hidden keeps the scroll bars of its size then. Once only, so that the
    // window shown again by the desktop keeps what the user scrolled to and
    // selected.
    if (std::exchange(FARemplir, false))
        MM->setPlainText(FTexte);
}

void TFsynthese::ElargirAuTexte()
{
    // Wide enough for the longest line, so that no column needs a sideways
    // scroll; never narrower than the user left it, never past the screen.
    const QFontMetrics m(MM->font());
    int texte = 0;
    const QStringList lignes = FTexte.split(u'\n');
    for (const QString &l : lignes)
        texte = qMax(texte, m.horizontalAdvance(l));
    const int marges = 2 * MM->frameWidth() + 2 * qCeil(MM->document()->documentMargin())
                       + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, MM) + MM->cursorWidth() + 4;
    // The memo fills the dialog's width (no margins).
    const int voulue = texte + marges;
    if (voulue > width())
        resize(voulue, height());
    AjusterFicheAEcran(this);
}

void TFsynthese::BtCopierClick()
{
    TContenuPressePapiers c;
    if (CkBxTabul->isChecked()) {
        if (!FichPbActif)
            return;
        c.Texte = TableauSynthese(FichPbActif->Calculs);
    } else {
        c.Texte = LignesCRLF(MM->toPlainText());
    }
    PressePapiers().Ecrire(c, true);
}

} // namespace orvane
