/*
 * Collects listing lines, each tagged with a style number, and writes them on Afficher. Depending
 * on the current mode, they go to an HTML page, a rich-text editor, the clipboard or the
 * SortieTexte string. Destinations can be stacked: DefinirDestSorties may save the previous one,
 * and autopop restores it after one display. The Lst* helpers append lines to the single
 * program-wide listeur returned by Listeur(). Lines stay stored after a display; only Init clears
 * them.
 */
#include "output/TListeur.h"

#include "output/ColonnesListages.h"
#include "output/IPressePapiers.h"
#include "output/TPageWB.h"
#include "output/TblHtml.h"
#include "shared/Balises.h"
#include "shared/IRichEdit.h"
#include "shared/Nombres.h"
#include "shared/StringUtils.h"

namespace orvane {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// The body font shared by several styles is 8-point Courier New.
TAttributsTexte JeuCorps()
{
    TAttributsTexte a;
    a.Police = QStringLiteral("Courier New");
    a.TaillePt = 8;
    return a;
}

// Levels 1 and 2 are bold Arial at 16 and 12 points. Any other level is bold italic 8-point
// Courier New.
TAttributsTexte JeuTitre(int niveau)
{
    TAttributsTexte a;
    a.Gras = true;
    switch (niveau) {
    case 1:
        a.Police = QStringLiteral("Arial");
        a.TaillePt = 16;
        break;
    case 2:
        a.Police = QStringLiteral("Arial");
        a.TaillePt = 12;
        break;
    default:
        a.Police = QStringLiteral("Courier New");
        a.TaillePt = 8;
        a.Italique = true;
        break;
    }
    return a;
}

} // namespace

TListeur::~TListeur()
{
    FLignes.clear();
    FNbLignes = 0;
}

// The table style comes from the column layout when that layout names one, else from the argument.
// When no layout exists for IxCols0, the previous FStyleTable is kept.
void TListeur::Init(int IxCols0, int StyleTable25_50_75_95)
{
    FLignes.clear();
    FNbLignes = 0;
    FIxCols0 = IxCols0;
    if (const TColonnesListage *c = ColonnesListage(IxCols0))
        FStyleTable = c->NumStyle != 0 ? c->NumStyle : StyleTable25_50_75_95;
}

void TListeur::AjouterLigne(int style, const QString &ligneseptabs)
{
    TLigneListage l;
    l.StyleLig = style;
    l.TexteLigne = ligneseptabs;
    FLignes.push_back(std::move(l));
    ++FNbLignes;
}

// Style 12 marks an image line, whose size in pixels is handed to the table builder when a page is
// written.
void TListeur::AjouterLigneImage(int wpix_, int hpix_, const QString &ligneseptabs)
{
    TLigneListage l;
    l.StyleLig = 12;
    l.wpix = wpix_;
    l.hpix = hpix_;
    l.TexteLigne = ligneseptabs;
    FLignes.push_back(std::move(l));
    ++FNbLignes;
}

// The five table parameters are packed TAB-separated, with T or F for the header flag, and
// AfficherPage unpacks them in the same order. A TAB inside any of them would shift the later
// fields.
void TListeur::AjouterLigneGen(const QString &ligneseptabs, const QString &NomStyleLigne,
    const QString &spancol, const QString &prmslig, const QString &prmscell, bool header)
{
    TLigneListage l;
    l.StyleLig = 14;
    const QChar tab = QLatin1Char('\t');
    l.ParamsLigneGen = NomStyleLigne + tab + spancol + tab + prmslig + tab + prmscell + tab
        + (header ? QStringLiteral("T") : QStringLiteral("F"));
    l.TexteLigne = ligneseptabs;
    FLignes.push_back(std::move(l));
    ++FNbLignes;
}

// With push set, the current destination is saved for PopSorties before being replaced. A page
// destination is prepared with StyleListage as soon as it is set.
void TListeur::DefinirDestSorties(TPageWB *WB, IRichEdit *RE, int mode, bool push, bool autopop)
{
    if (push)
        FDestPush.append(TDestSauvee { FDestWB, FDestREd, FDestMode, FDestAutoPop });
    FDestWB = WB;
    FDestREd = RE;
    FDestMode = mode;
    FDestAutoPop = autopop;
    if (WB)
        InitPageWB(WB, StyleListage);
}

void TListeur::PopSorties()
{
    // Popping an empty stack leaves the current destination in place.
    if (FDestPush.isEmpty())
        return;
    const TDestSauvee d = FDestPush.takeLast();
    FDestWB = d.WB;
    FDestREd = d.RE;
    FDestMode = d.mode;
    FDestAutoPop = d.autopop;
}

void TListeur::Afficher()
{
    // Unknown modes, 0 included, write nothing but still pop when autopop is set.
    switch (FDestMode) {
    case DestPageWB:
        AfficherPage();
        break;
    case DestRichEdit:
        AfficherRichEdit();
        break;
    case DestPressePapiers:
        AfficherPressePapiers();
        break;
    case DestTexte:
        AfficherTexte();
        break;
    default:
        break;
    }
    if (FDestAutoPop)
        PopSorties();
}

void TListeur::AfficherPage()
{
    const TColonnesListage *c = ColonnesListage(FIxCols0);
    // The table class is "table" followed by the style number, for example "table95".
    TblDebut(QStringLiteral("table") + QString::number(FStyleTable), QString(),
        c ? c->SpecTexte() : QString(), FNbLignes);
    for (const TLigneListage &l : FLignes) {
        if (l.StyleLig == 12) {
            TblAjouterLigne(l.TexteLigne, 12, FIxCols0, l.wpix, l.hpix);
        } else if (l.StyleLig == 14) {
            QString p = l.ParamsLigneGen;
            const QString classe = ExtraireChampTab(p);
            const QString spans = ExtraireChampTab(p);
            const QString prmslig = ExtraireChampTab(p);
            const QString prmscell = ExtraireChampTab(p);
            // The header flag is read after trimming and without regard to case.
            const bool header = Rogner(ExtraireChampTab(p)).toUpper() == QLatin1String("T");
            TblLigneGen(l.TexteLigne, FIxCols0, classe, spans, prmslig, prmscell, header);
        } else {
            TblAjouterLigne(l.TexteLigne, l.StyleLig, FIxCols0, 0, 0);
        }
    }
    // TblFin is called even without a page, so the table opened by TblDebut is always ended.
    if (FDestWB)
        AjouterHtmlWB(FDestWB, TblFin());
    else
        TblFin();
}

void TListeur::AfficherRichEdit()
{
    if (!FDestREd)
        return;
    IRichEdit &re = *FDestREd;
    for (const TLigneListage &l : FLignes) {
        const int s = l.StyleLig;
        // Styles 4 and 5 are laid out in columns, with 4 formatted as column titles.
        const QString texte = (s == 4 || s == 5)
            ? FormaterLigneColonnes(l.TexteLigne, s == 4, FIxCols0)
            : l.TexteLigne;
        // Style 10 text carries tags, which BalisesEnRichEdit turns into formatting on top of the
        // body font.
        if (s == 10) {
            re.DefinirAttributs(JeuCorps());
            BalisesEnRichEdit(re, texte + CrLf, true);
            continue;
        }
        // Styles not listed below keep the attributes the editor currently holds.
        TAttributsTexte a = re.Attributs();
        switch (s) {
        case 1:
            a = JeuTitre(1);
            break;
        case 2:
            a = JeuTitre(2);
            break;
        case 3:
        case 4:
            a = JeuTitre(3);
            break;
        case 5:
        case 6:
        case 11:
            a = JeuCorps();
            break;
        case 7:
            a = JeuCorps();
            a.Gras = true;
            break;
        case 8:
            a = JeuCorps();
            a.Gras = true;
            a.Italique = true;
            break;
        case 9:
            a = JeuCorps();
            a.Police = QStringLiteral("Symbol");
            break;
        default:
            break;
        }
        re.DefinirAttributs(a);
        re.InsererTexte(texte + CrLf);
    }
}

// The clipboard receives the raw line text, with tags left as written and each line ended by CR
// LF.
void TListeur::AfficherPressePapiers()
{
    QString t;
    for (const TLigneListage &l : FLignes)
        t += l.TexteLigne + CrLf;
    TContenuPressePapiers c;
    c.Texte = t;
    PressePapiers().Ecrire(c, true);
}

void TListeur::AfficherTexte()
{
    // SortieTexte restarts on each display. Tags are converted to plain text before the column
    // layout is applied.
    SortieTexte.clear();
    for (const TLigneListage &l : FLignes) {
        QString t = BalisesEnTexte(l.TexteLigne);
        if (l.StyleLig == 4 || l.StyleLig == 5)
            t = FormaterLigneColonnes(t, l.StyleLig == 4, FIxCols0);
        SortieTexte += t + CrLf;
    }
}

TListeur &Listeur()
{
    // This is a function-local static, built on first use, so every caller shares one instance.
    static TListeur listeur;
    return listeur;
}

void LstInit(int n, const QString &spec)
{
    if (!spec.isEmpty())
        ChargerColonnesListages(spec);
    // Table style 95 is used when the column layout names none.
    Listeur().Init(n, 95);
}

// The shortcuts use styles 1, 2, 4, 5 and 6, which AfficherRichEdit maps to fonts.
void LstTitre1(const QString &text)
{
    Listeur().AjouterLigne(1, text);
}

void LstTitre2(const QString &text)
{
    Listeur().AjouterLigne(2, text);
}

void LstTitresColonnes(const QString &text)
{
    Listeur().AjouterLigne(4, text);
}

void LstLigneColonnes(const QString &text)
{
    Listeur().AjouterLigne(5, text);
}

void LstLigne(const QString &text)
{
    Listeur().AjouterLigne(6, text);
}

} // namespace orvane
