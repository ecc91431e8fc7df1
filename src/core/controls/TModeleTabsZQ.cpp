/*
 * Keeps a tab strip's state in three parallel strings that must stay aligned index by index. The
 * captions are one per line (ExisteTab relies on CRLF between them), the object numbers are
 * blank-separated fields, and the flags hold one character per tab. FPremierTab is the first tab
 * drawn; tabs from it are laid out left to right with widths from LargeurTab, and a tab is visible
 * while the running sum fits FZoneTabsWidth. A click goes CalculerSelection, then PeutChangerSel,
 * then OnSelectTab, then store and MontrerTab. A drag calls CalculerInsertion on each move and
 * DefilerAuto on each timer tick, and FinGlisser resets both fields.
 */
#include "controls/TModeleTabsZQ.h"

#include "shared/Erreur.h"
#include "shared/Nombres.h"
#include "shared/StringUtils.h"

namespace orvane {

namespace {

// ExisteTab wraps the captions text and the searched name in this pair so that only whole lines
// match.
const QString CRLF = QStringLiteral("\r\n");
constexpr QChar Blanc = QLatin1Char(' ');
// Flag of the current tab ('X'); other selected tabs carry Autre ('x') and unselected ones carry
// Blanc.
constexpr QChar Courant = QLatin1Char('X');
constexpr QChar Autre = QLatin1Char('x');

// A caption is one line of the captions text: a line break read from a file
// would shift every later tab against its object and flag.
QString CaptionSure(const QString &valeur)
{
    QString s = valeur;
    // The pair is replaced first, so that "\r\n" gives one space rather than two.
    s.replace(CRLF, QStringLiteral(" "));
    s.replace(QLatin1Char('\r'), Blanc);
    s.replace(QLatin1Char('\n'), Blanc);
    return s;
}

} // namespace

// The flags have exactly one character per tab whatever the captions hold,
// so they give the count (the captions text of a single empty caption is
// empty too).
int TModeleTabsZQ::TabsCount() const
{
    return FSelTabs.size();
}

QString TModeleTabsZQ::GetTab(int ix) const
{
    // Out of range gives an empty caption, not an error.
    if (ix < 0 || ix >= TabsCount())
        return QString();
    return LigneNum(ix, FTabs);
}

void TModeleTabsZQ::SetTab(int ix, const QString &valeur)
{
    if (ix < 0 || ix >= TabsCount())
        return;
    FTabs = LigneRemplacer(ix, CaptionSure(valeur), FTabs);
}

int TModeleTabsZQ::GetObjet(int ix) const
{
    // There is no check against TabsCount here: a negative index reads as an empty field without
    // calling ChampNumCar, and any text TexteVersEntier rejects raises EErreur quoting it.
    const QString champ = ix < 0 ? QString() : ChampNumCar(ix, Fobjets, Blanc);
    int v = 0;
    if (!TexteVersEntier(champ, v))
        throw EErreur(QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(champ));
    return v;
}

void TModeleTabsZQ::SetObjet(int ix, int numero)
{
    if (ix < 0 || ix >= TabsCount())
        return;
    Fobjets = StrRemplacerCar(ix, QString::number(numero), Fobjets, Blanc);
}

int TModeleTabsZQ::IndexObjet(int numero) const
{
    return IndexChamp(QString::number(numero), Fobjets, QStringLiteral(" "));
}

bool TModeleTabsZQ::GetSelection(int ix) const
{
    if (ix < 0 || ix >= TabsCount())
        return false;
    // Both 'X' and 'x' count as selected.
    return FSelTabs.at(ix) != Blanc;
}

void TModeleTabsZQ::SetSelection(int ix, bool valeur)
{
    if (ix < 0 || ix >= TabsCount())
        return;
    if (valeur) {
        // Demoting the old current tab to 'x' leaves a single 'X'. Clearing the current tab in the
        // else branch leaves none.
        FSelTabs.replace(Courant, Autre);
        FSelTabs[ix] = Courant;
    } else {
        FSelTabs[ix] = Blanc;
    }
}

void TModeleTabsZQ::DeSelect()
{
    // fill keeps the length, so TabsCount is unchanged.
    FSelTabs.fill(Blanc);
}

bool TModeleTabsZQ::ExisteTab(const QString &nom) const
{
    // The match ignores case and must cover a whole line. For example, "sud" matches FTabs
    // "Nord\r\nSud", but "su" does not.
    const QString cherche = CRLF + nom.toLower() + CRLF;
    return (CRLF + FTabs.toLower() + CRLF).contains(cherche);
}

void TModeleTabsZQ::InfoSelection(int &ixdebsel0, int &nbsel, bool &selcontigue) const
{
    // selcontigue is not written when nothing is selected, so callers must test nbsel first.
    ixdebsel0 = -1;
    nbsel = 0;
    int dernier = -1;
    for (int i = 0; i < FSelTabs.size(); ++i) {
        if (FSelTabs.at(i) == Blanc)
            continue;
        if (ixdebsel0 < 0)
            ixdebsel0 = i;
        dernier = i;
        ++nbsel;
    }
    // Example: flags " xX x" give first 1, last 4 and nbsel 3; since 4-1+1 is 4, not 3, the
    // selection is not contiguous.
    if (nbsel > 0)
        selcontigue = dernier - ixdebsel0 + 1 == nbsel;
}

QString TModeleTabsZQ::TCtoStr(bool ycsel) const
{
    // Tab-separated: captions and objects, then, with ycsel, the first visible tab and the flags.
    QString s = FTabs + QLatin1Char('\t') + Fobjets;
    if (ycsel)
        s += QLatin1Char('\t') + QString::number(FPremierTab) + QLatin1Char('\t') + FSelTabs;
    return s;
}

int TModeleTabsZQ::AjouterTab(const QString &valeur, int numero)
{
    const int ix = TabsCount();
    InsererTab(ix, valeur, numero);
    return ix;
}

void TModeleTabsZQ::InsererTab(int index, const QString &valeur, int numero)
{
    // index may equal the count (append) but no more; beyond that it throws rather than ignoring
    // the call.
    if (index < 0 || index > TabsCount())
        throw EErreur(QStringLiteral("InsertTab : index hors limites"));
    FTabs = LigneInserer(index, CaptionSure(valeur), FTabs);
    // Each of the three strings gets its element at the same index, and the new tab starts
    // unselected.
    Fobjets = StrInsererCar(index, QString::number(numero), Fobjets, Blanc);
    FSelTabs.insert(index, Blanc);
    MontrerTab(index);
}

void TModeleTabsZQ::SupprimerTab(int index)
{
    if (index < 0 || index >= TabsCount())
        throw EErreur(QStringLiteral("DeleteTab : index hors limites"));
    FTabs = LigneSupp(index, FTabs);
    Fobjets = StrSuppCar(index, Fobjets, Blanc);
    FSelTabs.remove(index, 1);
    // When the deleted tab was the first drawn and not tab 0, the view steps back one. For
    // example, with 3 tabs, first drawn 2, deleting 2 leaves first drawn 1 instead of an index
    // past the end.
    if (TabsCount() > 0 && index == FPremierTab && FPremierTab > 0)
        --FPremierTab;
}

int TModeleTabsZQ::LargeurTab(int ix) const
{
    // Without a width function every tab counts 50 pixels.
    if (!LargeurTexte)
        return 50;
    // Each tab gets 20 pixels beyond its caption; an out-of-range ix measures an empty caption.
    return LargeurTexte(GetTab(ix)) + 20;
}

bool TModeleTabsZQ::TabVisible(int ix) const
{
    // The first drawn tab always counts as visible, even when wider than the zone; this is what
    // ends the loop in MontrerTab.
    if (ix == FPremierTab)
        return true;
    if (ix < FPremierTab || ix >= TabsCount())
        return false;
    qint64 somme = 0;
    for (int i = FPremierTab; i <= ix; ++i)
        somme += LargeurTab(i);
    // Example: zone 171 and widths 50, 50, 50 sum to 150, so tab 3 is visible; a fourth tab brings
    // the sum to 200, so it is not.
    return somme <= FZoneTabsWidth;
}

void TModeleTabsZQ::MontrerTab(int ix)
{
    if (ix < 0 || ix >= TabsCount())
        return;
    // A tab left of the view becomes the first drawn one; otherwise the view scrolls right one tab
    // at a time until ix fits.
    if (ix < FPremierTab) {
        FPremierTab = ix;
        return;
    }
    while (!TabVisible(ix))
        ++FPremierTab;
}

void TModeleTabsZQ::Naviguer(int bouton)
{
    // With no tabs, dernier is -1, so buttons 3 and 4 leave FPremierTab as it is.
    const int dernier = TabsCount() - 1;
    switch (bouton) {
    case 1:
        FPremierTab = 0;
        break;
    case 2:
        if (FPremierTab > 0)
            --FPremierTab;
        break;
    case 3:
        if (FPremierTab < dernier)
            ++FPremierTab;
        break;
    case 4:
        // Scrolls until the last tab fits, so the strip ends on it.
        while (!TabVisible(dernier) && FPremierTab < dernier)
            ++FPremierTab;
        break;
    default:
        break;
    }
}

int TModeleTabsZQ::TabEnX(int x) const
{
    if (x < 0 || x >= FZoneTabsWidth)
        return -1;
    qint64 gauche = 0;
    // Right edges are summed from the first drawn tab, and the first edge past x names the tab.
    // Example: widths 50 and 60 with x 70 give the second drawn tab.
    for (int i = FPremierTab; i < TabsCount() && gauche < FZoneTabsWidth; ++i) {
        gauche += LargeurTab(i);
        if (gauche > x)
            return i;
    }
    return -1;
}

QString TModeleTabsZQ::CalculerSelection(int ix, TModeSel mode) const
{
    QString sel = FSelTabs;
    // Padding with blanks makes sel[ix] valid on the copy even when ix is past the flags.
    while (sel.size() <= ix)
        sel += Blanc;
    const int cur = sel.indexOf(Courant);
    // Shift with no current tab acts as a plain click.
    if (mode == msShift && cur < 0)
        mode = msSimple;
    switch (mode) {
    case msSimple:
        sel.fill(Blanc);
        sel[ix] = Courant;
        break;
    case msShift: {
        // The anchor cur stays current, and every tab from the one after it through ix, in either
        // direction, becomes 'x'. For example, cur 1 and ix 4 give " Xxxx"; when ix equals cur the
        // loop adds nothing.
        sel.fill(Blanc);
        sel[cur] = Courant;
        const int pas = ix > cur ? 1 : -1;
        for (int i = cur + pas; i != ix + pas; i += pas)
            sel[i] = Autre;
        break;
    }
    case msCtrl:
        // Ctrl toggles: an unselected tab becomes current with the old current demoted, and a
        // selected one is cleared, even when it was current.
        if (sel.at(ix) == Blanc) {
            sel.replace(Courant, Autre);
            sel[ix] = Courant;
        } else {
            sel[ix] = Blanc;
        }
        break;
    }
    if (!FMultiSelect)
        sel.replace(Autre, Blanc);
    return sel;
}

bool TModeleTabsZQ::Selectionner(int ix, TModeSel mode)
{
    if (ix < 0 || ix >= TabsCount())
        return false;
    const QString sel = CalculerSelection(ix, mode);
    // The veto sees the whole proposed flags string.
    if (PeutChangerSel && !PeutChangerSel(ix, sel))
        return false;
    // Each tab of the new selection is asked in order; the first refusal returns with nothing
    // stored.
    if (OnSelectTab) {
        for (int i = 0; i < sel.size(); ++i) {
            if (sel.at(i) == Blanc)
                continue;
            bool peut = true;
            OnSelectTab(i, peut);
            if (!peut)
                return false;
        }
    }
    FSelTabs = sel;
    MontrerTab(ix);
    return true;
}

bool TModeleTabsZQ::SelectionnerPourMenu(int ix)
{
    // Right of the last tab the menu adds a tab: the selection stays.
    if (ix < 0 || ix >= TabsCount() || GetSelection(ix))
        return true;
    return Selectionner(ix, msSimple);
}

bool TModeleTabsZQ::DepasseSeuil(int x, int xmsDown)
{
    // The distance is horizontal only; the 64-bit subtraction cannot overflow for extreme ints.
    return qAbs(qint64(x) - qint64(xmsDown)) >= SeuilGlisser;
}

bool TModeleTabsZQ::CalculerInsertion(int x)
{
    // The step is -1 only when tabs are hidden on the left and the pointer is in the first quarter
    // of the first drawn tab.
    FMoveTabs = 0;
    // When the pointer is right of every checked midpoint, the insertion point is after the last
    // tab.
    int insertion = TabsCount();
    qint64 gauche = 0;
    for (int i = FPremierTab; i < TabsCount() && gauche < FZoneTabsWidth; ++i) {
        const int l = LargeurTab(i);
        if (i == FPremierTab && FPremierTab >= 1 && x < gauche + l / 4)
            FMoveTabs = -1;
        // The insertion point is before the first tab whose midpoint lies right of x. Example:
        // widths 60 and 80 with x 50: 30 is not right of 50, but 60+40 is, so the insertion index
        // is 1.
        if (gauche + l / 2 > x) {
            insertion = i;
            break;
        }
        gauche += l;
    }
    // The caller can redraw the drop mark only when this is true.
    const bool change = insertion != FdraggingTabsIndex;
    FdraggingTabsIndex = insertion;
    return change;
}

bool TModeleTabsZQ::DefilerAuto()
{
    if (FMoveTabs == 0)
        return false;
    // Applies the step CalculerInsertion chose, stopping at either end of the tabs.
    const int n = FPremierTab + FMoveTabs;
    if (n < 0 || n >= TabsCount())
        return false;
    FPremierTab = n;
    return true;
}

void TModeleTabsZQ::FinGlisser()
{
    // -1 is the no-drag value the field starts with.
    FdraggingTabsIndex = -1;
    FMoveTabs = 0;
}

} // namespace orvane
