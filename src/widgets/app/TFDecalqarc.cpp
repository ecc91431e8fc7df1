/*
 * Runs the dialog that traces an arc's joints over a TIFF image. The user loads the image and
 * gives its scale, clicks intrados points, offsets them into an extrados, moves single points,
 * then places the origin and its level. The model M holds the points and page logic, and the view
 * V holds zoom and scroll. The paint box PBx gets FImage, V and M by reference, so each handler
 * changes M or V and then only asks PBx to repaint. executer copies the case's tracing data into
 * FCalq and points M.Calq at it for the session. It writes the data back on OK and always clears
 * the image, model and view when it returns.
 */
#include "app/TFDecalqarc.h"

#include "app/CheminImageDecalq.h"
#include "app/LectureImage.h"
#include "app/TPBxDecalq.h"
#include "controls/TGenEdit.h"
#include "document/TFichPb.h"
#include "model/TDonneesAppli.h"
#include "shared/Curseurs.h"
#include "shared/Dialogues.h"
#include "shared/Fiches.h"
#include "shared/Garde.h"
#include "shared/Nombres.h"
#include "shared/WinRegFiche.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace orvane {

// Becomes null when the dialog is destroyed, and CreerFDecalqarc then builds a new one.
QPointer<TFDecalqarc> FDecalqarc;

const QString TFDecalqarc::TitreOuvrir = QStringLiteral("Sélectionnez une image TIFF");
// Names on this system are case-sensitive: each pattern in both cases.
const QString TFDecalqarc::FiltreOuvrir = QStringLiteral(
    "fichiers TIFF (*.TIF *.tif);;fichiers TIFF (*.TIFF *.tiff);;tous fichiers (*)");

namespace {

QLabel *Etiquette(const QString &texte, QWidget *parent)
{
    auto *l = new QLabel(texte, parent);
    l->setWordWrap(true);
    return l;
}

// Adds a tab page to pc and hands back its horizontal layout through l; the constructor reuses l
// for each page in turn.
QWidget *Page(QTabWidget *pc, const QString &titre, QBoxLayout *&l)
{
    auto *p = new QWidget;
    l = new QHBoxLayout(p);
    pc->addTab(p, titre);
    return p;
}

// Auto-repeat keeps moving the point while the button is held. The tag, 1 to 4, is the direction
// that DeplacerClick passes to the model.
QToolButton *BoutonDepl(Qt::ArrowType fleche, int tag, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setArrowType(fleche);
    b->setAutoRepeat(true);
    b->setToolTip(QStringLiteral("déplacement par 2 cm (10 cm si touche Shift enfoncée)"));
    b->setProperty("tag", tag);
    return b;
}

// Empty without an active document; used to look for the image relative to the document's path.
QString CheminDocument()
{
    return FichPbActif ? FichPbActif->pathF : QString();
}

} // namespace

TFDecalqarc::TFDecalqarc(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FDecalqarc"));
    setWindowTitle(QStringLiteral("Décalquer une image"));
    setSizeGripEnabled(true);

    PCsaisie = new QTabWidget(this);
    QBoxLayout *l = nullptr;

    QWidget *p0 = Page(PCsaisie, QStringLiteral("début"), l);
    BtImgCharger = new QPushButton(QStringLiteral("Charger fichier image"), p0);
    GEdPixParM = new TGenEdit(p0);
    // Only integer characters are accepted and the minimum is 1. EchelleValide still checks the
    // text before the scale is used.
    GEdPixParM->SetGE_TypeVal(_integer);
    GEdPixParM->SetGE_ValMin(QStringLiteral("1"));
    GEdPixParM->SetGE_FltrChars(fcAllowed);
    GEdPixParM->SetGE_FltrCharsList(QStringLiteral("0123456789+-"));
    GEdPixParM->SetText(QStringLiteral("100"));
    GEdPixParM->setMaximumWidth(120);
    l->addWidget(BtImgCharger);
    l->addWidget(new QLabel(QStringLiteral("Echelle de l'image, en pixels par m"), p0));
    l->addWidget(GEdPixParM);
    l->addStretch();

    QWidget *p1 = Page(PCsaisie, QStringLiteral("saisie intrados"), l);
    BtIntraAnnDerPoint = new QPushButton(QStringLiteral("Annuler dernier point"), p1);
    l->addWidget(Etiquette(QStringLiteral("Cliquez les points de la gauche vers la droite ; pour supprimer le "
                                          "dernier point, clic sur le bouton \"")
                               + BtIntraAnnDerPoint->text() + u'"',
                           p1),
                 1);
    l->addWidget(BtIntraAnnDerPoint);

    QWidget *p2 = Page(PCsaisie, QStringLiteral("saisie extrados"), l);
    BtPrendreCote = new QPushButton(QStringLiteral("Prendre une cote sur le dessin"), p2);
    BtDecalerIntrados = new QPushButton(QStringLiteral("Décaler l'intrados"), p2);
    l->addWidget(Etiquette(QStringLiteral("L'extrados se définit par décalage de l'intrados ; il est ensuite "
                                          "possible, dans l'onglet suivant, de déplacer les points "
                                          "individuellement"),
                           p2),
                 1);
    l->addWidget(BtPrendreCote);
    l->addWidget(BtDecalerIntrados);

    QWidget *p3 = Page(PCsaisie, QStringLiteral("modifications intrados/extrados"), l);
    SBtDeplD = BoutonDepl(Qt::RightArrow, 1, p3);
    SBtDeplG = BoutonDepl(Qt::LeftArrow, 2, p3);
    SBtDeplH = BoutonDepl(Qt::UpArrow, 3, p3);
    SBtDeplB = BoutonDepl(Qt::DownArrow, 4, p3);
    l->addWidget(Etiquette(QStringLiteral("Cliquez sur le point à modifier, puis déplacez le au moyen des boutons"),
                           p3),
                 1);
    for (QToolButton *b : {SBtDeplG, SBtDeplH, SBtDeplB, SBtDeplD})
        l->addWidget(b);

    QWidget *p4 = Page(PCsaisie, QStringLiteral("saisie origine"), l);
    BtDefOrigine = new QPushButton(
        QStringLiteral("Cliquez ici, puis dans l'image pour définir l'origine (accrochage automatique aux points)"),
        p4);
    GEdNivRef = new TGenEdit(p4);
    GEdNivRef->SetGE_TypeVal(_double);
    // The level is shown with two decimals, so executer compares the text with FNivAffiche before
    // reading it back. The upper-case filter keeps the exponent as E.
    GEdNivRef->SetGE_ChnFrmt(QStringLiteral("%.2f"));
    GEdNivRef->SetGE_FltrChars(fcAllowed);
    GEdNivRef->SetGE_FltrCharsList(QStringLiteral("0123456789+-.E"));
    GEdNivRef->SetGE_FltrUpLo(ulUPcase);
    GEdNivRef->SetText(QStringLiteral("10"));
    GEdNivRef->setMaximumWidth(120);
    l->addWidget(BtDefOrigine);
    l->addWidget(new QLabel(QStringLiteral("Niveau du point origine, en m :"), p4));
    l->addWidget(GEdNivRef);
    l->addStretch();

    QWidget *p5 = Page(PCsaisie, QStringLiteral("validation"), l);
    BbTerminer = new QPushButton(QStringLiteral("Terminer"), p5);
    l->addWidget(BbTerminer);
    l->addStretch();
    // One height for every page, so that the picture does not jump when the
    // page changes.
    PCsaisie->setFixedHeight(PCsaisie->sizeHint().height());

    PnAff = new QWidget(this);
    // PBx reads the image, view and model by reference at each paint, so any change to them shows
    // at the next repaint.
    PBx = new TPBxDecalq(FImage, V, M, PnAff);
    SBrH = new QScrollBar(Qt::Horizontal, PnAff);
    SBrV = new QScrollBar(Qt::Vertical, PnAff);
    auto *g = new QGridLayout(PnAff);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(0);
    g->addWidget(PBx, 0, 0);
    g->addWidget(SBrV, 0, 1);
    g->addWidget(SBrH, 1, 0);

    auto *sbr = new QStatusBar(this);
    sbr->setSizeGripEnabled(false);
    SBr1 = new QLabel(sbr);
    SBr2 = new QLabel(sbr);
    sbr->addWidget(SBr1, 1);
    sbr->addWidget(SBr2, 1);
    // On every page, at the desktop's place for it.
    BtAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    auto *bas = new QHBoxLayout;
    bas->addWidget(sbr, 1);
    bas->addWidget(BtAnnuler);

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 0);
    v->addWidget(PCsaisie);
    v->addWidget(PnAff, 1);
    v->addLayout(bas);
    resize(900, 700);

    // Enter in a field presses no button: a dialog's first button would
    // otherwise take it, and "Charger fichier image" drops every joint traced.
    const auto boutons = findChildren<QPushButton *>();
    for (QPushButton *b : boutons)
        b->setAutoDefault(false);

    connect(PCsaisie, &QTabWidget::currentChanged, this, Garde([this](int i) { PCsaisieChange(i); }));
    connect(GEdPixParM, &QLineEdit::textChanged, this, Garde([this] { PrendreEchelle(); }));
    connect(BtImgCharger, &QPushButton::clicked, this, Garde([this] { BtImgChargerClick(); }));
    connect(BtIntraAnnDerPoint, &QPushButton::clicked, this, Garde([this] {
                M.AnnulerDernierPoint();
                Redessiner();
            }));
    connect(BtPrendreCote, &QPushButton::clicked, this, Garde([this] { M.DebuterCote(); }));
    connect(BtDecalerIntrados, &QPushButton::clicked, this, Garde([this] {
                M.SaisirExtrados();
                Redessiner();
            }));
    for (QToolButton *b : {SBtDeplD, SBtDeplG, SBtDeplH, SBtDeplB})
        connect(b, &QToolButton::clicked, this,
                Garde([this, b] { DeplacerClick(b->property("tag").toInt()); }));
    connect(BtDefOrigine, &QPushButton::clicked, this, Garde([this] { M.OrigineArmee = true; }));
    connect(BbTerminer, &QPushButton::clicked, this, Garde([this] { BtTerminerClick(); }));
    connect(BtAnnuler, &QPushButton::clicked, this, Garde([this] { reject(); }));
    // Each bar passes both positions to V, so scrolling one axis leaves the other where it is.
    connect(SBrH, &QScrollBar::valueChanged, this, Garde([this] {
                V.Defiler(SBrH->value(), SBrV->value());
                Redessiner();
            }));
    connect(SBrV, &QScrollBar::valueChanged, this, Garde([this] {
                V.Defiler(SBrH->value(), SBrV->value());
                Redessiner();
            }));
    connect(PBx, &TPBxDecalq::SourisDeplacee, this, Garde([this](QPoint p) { SourisDeplacee(p); }));
    connect(PBx, &TPBxDecalq::Clic, this, Garde([this](QPoint p) { Clic(p); }));
    connect(PBx, &TPBxDecalq::Molette, this, Garde([this](int d, QPoint p) { Molette(d, p); }));
    // On the first page a resize refits the whole image. On the other pages the zoom is kept and
    // only the scroll bars follow the new size.
    connect(PBx, &TPBxDecalq::Redimensionne, this, Garde([this] {
                V.Fenetre = PBx->size();
                if (PCsaisie->currentIndex() == TModeleDecalq::pgDebut)
                    V.Ajuster();
                AppliquerVue();
            }));

    SuivreTailleReglee(this);
    // WR is created here, but the stored window state is loaded only by CreerFDecalqarc.
    WR = std::make_unique<TWinRegFiche>(this);
}

TFDecalqarc::~TFDecalqarc() = default;

bool TFDecalqarc::executer(TDonneesAppli &DA, QString &dataarc)
{
    // The dialog works on a copy; the case's data change only through ModifierEntrees, on OK.
    FCalq = DA.Data.DataCalq;
    M = TModeleDecalq();
    M.Calq = &FCalq;
    {
        // Signals are blocked so that PCsaisieChange does not run before an image is loaded. It is
        // called explicitly once loading succeeds.
        const QSignalBlocker b(PCsaisie);
        PCsaisie->setCurrentIndex(TModeleDecalq::pgDebut);
    }
    FPagePrec = TModeleDecalq::pgDebut;
    bool ok = false;
    // If the user cancels the file chooser, the dialog is never shown and false is returned.
    if (ChargerImageDecalq()) {
        PCsaisieChange(PCsaisie->currentIndex());
        ok = exec() == QDialog::Accepted;
    }
    if (ok) {
        // The level shown with two decimals is taken back only when typed,
        // so an untouched 10.125 stays 10.125.
        if (NiveauTape())
            TexteVersReel(Rogner(GEdNivRef->Text()), FCalq.NiveauPtRef);
        // BtTerminerClick has already written the scale into FCalq through M.Calq.
        FCalq.jointspix = TModeleDecalq::JointsPixVersStr(M.jtspix);
        dataarc = M.JointsPixVersTexte();
        // New tracing data are a change of the case even when the joint
        // lines come out the same.
        DA.ModifierEntrees([this](TEntreesCas &e) { e.Data.DataCalq = FCalq; });
    }
    // The picture can be large: it is kept only while the window shows.
    FImage = QImage();
    M = TModeleDecalq();
    V = TVueDecalq();
    FCalq = TDataCalq();
    // The window state is saved on every exit, accepted or not.
    WR->RangeFenReg();
    return ok;
}

bool TFDecalqarc::ChoisirImage(QString &chemin)
{
    // On entry chemin is the starting point. On success it holds the chosen file as an absolute
    // native path, and that file's folder becomes the next starting point.
    if (!Dialogues().OuvrirFichier(TitreOuvrir, FiltreOuvrir, chemin))
        return false;
    chemin = QDir::toNativeSeparators(QFileInfo(chemin).absoluteFilePath());
    FDossier = QFileInfo(chemin).absolutePath();
    return true;
}

bool TFDecalqarc::ChargerImageDecalq()
{
    TDataCalq &c = FCalq;
    QString fichier;
    // For a case with no image yet, the fields get their defaults. FNivAffiche is cleared so that
    // NiveauTape treats the level as typed, and the level is always read back.
    if (c.PathImage.isEmpty()) {
        fichier = FDossier;
        if (!ChoisirImage(fichier))
            return false;
        c.PathImage = fichier;
        GEdPixParM->SetText(QStringLiteral("100"));
        GEdNivRef->SetText(QStringLiteral("0"));
        FNivAffiche.reset();
    } else {
        // Otherwise the fields show the stored values, with the scale at least 1, and the level
        // text is remembered as shown.
        GEdPixParM->SetValeurI(std::max<std::int32_t>(1, c.NbPixParM));
        GEdNivRef->SetValeurD(c.NiveauPtRef);
        FNivAffiche = GEdNivRef->Text();
        fichier = TrouverImageDecalq(c.PathImage, CheminDocument());
        if (fichier.isEmpty()) {
            const QString nom = NomImageDecalq(c.PathImage);
            MessageAppli(QStringLiteral("l'image à décalquer ") + nom
                         + QStringLiteral(" est introuvable ; veuillez la resélectionner"));
            const QString doc = CheminDocument();
            // The search starts in FDossier, or in the document's folder when FDossier is empty.
            // With FDossier empty, document /a/b/x.orv and name arc.tif, it starts at
            // /a/b/arc.tif.
            const QString dossier = FDossier.isEmpty() && !doc.isEmpty() ? QFileInfo(doc).absolutePath() : FDossier;
            fichier = dossier.isEmpty() ? nom : QDir(dossier).filePath(nom);
            if (!ChoisirImage(fichier))
                return false;
            c.PathImage = fichier;
        }
    }
    ChargerFichierImage(fichier);
    // The joints are read from the stored text after the image is loaded.
    M.jtspix = TModeleDecalq::StrVersJointsPix(c.jointspix);
    return true;
}

void TFDecalqarc::ChargerFichierImage(const QString &chemin)
{
    QString raison;
    // The image is cleared first so that a failed read leaves no earlier picture; a null image has
    // size 0 x 0.
    FImage = QImage();
    {
        TCurseurSablier sablier;
        if (!LireImage(chemin, FImage, raison))
            FImage = QImage();
    }
    // The message depends only on raison, whatever LireImage returned.
    if (!raison.isEmpty())
        MessageAppli(QStringLiteral("impossible de lire l'image ") + QFileInfo(chemin).fileName()
                     + QStringLiteral(" : ") + raison);
    M.WImg = V.WImg = FImage.width();
    M.HImg = V.HImg = FImage.height();
    V.Fenetre = PBx->size();
    // The panel keeps its position and takes the image's size before the view is refitted.
    V.Panneau = QRect(V.Panneau.topLeft(), QSize(V.WImg, V.HImg));
    V.Ajuster();
    AppliquerVue();
}

void TFDecalqarc::BtImgChargerClick()
{
    // M.Calq is set only while executer runs.
    if (!M.Calq)
        return;
    QString fichier = FDossier;
    if (!ChoisirImage(fichier))
        return;
    M.Calq->PathImage = fichier;
    ChargerFichierImage(fichier);
    // A new image drops the traced joints and the selection; the scale and level fields stay as
    // they are.
    M.jtspix.clear();
    M.PointSel1 = 0;
    Redessiner();
}

void TFDecalqarc::PrendreEchelle()
{
    // Only a valid scale reaches the case; a field being typed keeps the
    // last one.
    std::int32_t e = 0;
    if (M.Calq && TModeleDecalq::EchelleValide(GEdPixParM->Text(), e))
        M.Calq->NbPixParM = e;
}

void TFDecalqarc::PCsaisieChange(int index)
{
    // The scale is taken again here, since the field may have been left in the middle of typing.
    PrendreEchelle();
    M.Page = index;
    if (index == TModeleDecalq::pgDebut) {
        V.Fenetre = PBx->size();
        V.Ajuster();
        AppliquerVue();
    } else if (FPagePrec == TModeleDecalq::pgDebut) {
        Zoomer(1.0, QPoint());
    }
    // Entering the extrados page clears PriseCote; entering the modifications page clears the
    // selected point.
    if (index == TModeleDecalq::pgExtrados)
        M.PriseCote = 0;
    if (index == TModeleDecalq::pgModif)
        M.PointSel1 = 0;
    FPagePrec = index;
    CurseurPage();
    Redessiner();
}

void TFDecalqarc::BtTerminerClick()
{
    std::int32_t e = 0;
    // The scale is checked again here. If it is invalid, the dialog stays open with a message
    // naming the tab to correct.
    if (!TModeleDecalq::EchelleValide(GEdPixParM->Text(), e)) {
        MessageAppli(QStringLiteral("L'échelle de l'image doit être un nombre entier de pixels par m, au moins 1 ; "
                                    "corrigez-la dans l'onglet \"début\"."));
        return;
    }
    double niv = 0.0;
    // The level is checked only if it was typed, the same test executer uses before reading it.
    if (NiveauTape() && !TexteVersReel(Rogner(GEdNivRef->Text()), niv)) {
        MessageAppli(QStringLiteral("Le niveau du point origine n'est pas un nombre ; corrigez-le dans l'onglet "
                                    "\"saisie origine\"."));
        return;
    }
    if (M.Calq)
        M.Calq->NbPixParM = e;
    accept();
}

bool TFDecalqarc::NiveauTape() const
{
    // Example: a stored 10.125 shows as "10.13". Left as is, this gives false; any other text
    // gives true.
    return !FNivAffiche || GEdNivRef->Text() != *FNivAffiche;
}

void TFDecalqarc::reject()
{
    // Annuler, Esc and the close box all end here, so each of them asks for confirmation first.
    if (Dialogues().Confirmer(QStringLiteral("Abandon?")))
        QDialog::reject();
}

void TFDecalqarc::DeplacerClick(int sens)
{
    M.DeplacerPoint(sens);
    Redessiner();
}

void TFDecalqarc::SourisDeplacee(QPoint pos)
{
    // The widget point is made relative to the panel's corner, then the view maps it to an image
    // pixel.
    M.MsPos = V.PixelImage(pos - V.Panneau.topLeft());
    Redessiner();
}

void TFDecalqarc::Clic(QPoint pos)
{
    // The position is refreshed first so that the model's click uses this point. The cursor is
    // then set again from M.Page.
    SourisDeplacee(pos);
    M.Clic();
    CurseurPage();
    Redessiner();
}

void TFDecalqarc::Molette(int delta, QPoint pos)
{
    // V.Molette turns the wheel delta into a signed count of zoom steps. Each step zooms about the
    // pointer by PasZoom, or by its inverse when the count is negative: -2 gives two zooms by
    // 1/PasZoom.
    const int pas = V.Molette(delta);
    for (int i = 0; i < std::abs(pas); ++i)
        Zoomer(pas > 0 ? TVueDecalq::PasZoom : 1.0 / TVueDecalq::PasZoom, pos - V.Panneau.topLeft());
}

void TFDecalqarc::Zoomer(double f, QPoint souris)
{
    V.Fenetre = PBx->size();
    V.Zoomer(f, souris);
    AppliquerVue();
}

void TFDecalqarc::AppliquerVue()
{
    const auto regler = [](QScrollBar *sb, const TVueDecalq::TDefil &d) {
        // Signals are blocked so that setting the range and position does not call V.Defiler back.
        // The steps are kept at 1 or more.
        const QSignalBlocker b(sb);
        sb->setRange(0, d.Max);
        sb->setPageStep(std::max(1, d.PasGrand));
        sb->setSingleStep(std::max(1, d.PasPetit));
        sb->setValue(d.Position);
    };
    regler(SBrH, V.DefilH());
    regler(SBrV, V.DefilV());
    SBr2->setText(V.TexteEtat());
    Redessiner();
}

void TFDecalqarc::Redessiner()
{
    PBx->update();
}

void TFDecalqarc::CurseurPage()
{
    // One cursor per page index; the clamp keeps any page number within the table's 6 entries.
    static const Qt::CursorShape curseurs[] = {Qt::ArrowCursor, Qt::CrossCursor, Qt::CrossCursor,
                                               Qt::PointingHandCursor, Qt::CrossCursor, Qt::ArrowCursor};
    const int i = std::clamp(M.Page, 0, 5);
    PBx->setCursor(curseurs[i]);
}

void TFDecalqarc::keyPressEvent(QKeyEvent *e)
{
    // Esc drops a measurement or a selection under way; with neither, it
    // leaves as the close box does.
    if (e->key() == Qt::Key_Escape) {
        if (M.Echap())
            Redessiner();
        else
            reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFDecalqarc::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Shown, its frame is known: the whole window fits the screens.
    AjusterFicheAEcran(this);
}

void TFDecalqarc::wheelEvent(QWheelEvent *e)
{
    // Wheel events that reach the dialog also zoom, with the pointer mapped into PBx's
    // coordinates. They are accepted so they go no further.
    Garder([&] { Molette(e->angleDelta().y(), PBx->mapFromGlobal(e->globalPosition().toPoint())); });
    e->accept();
}

TFDecalqarc *CreerFDecalqarc(QWidget *parent)
{
    // The dialog is built once, and its window state is loaded only at creation. A destroyed
    // dialog is rebuilt on the next call.
    if (!FDecalqarc) {
        FDecalqarc = new TFDecalqarc(parent);
        FDecalqarc->WR->ChargeFenReg(QString());
    }
    return FDecalqarc;
}

} // namespace orvane
