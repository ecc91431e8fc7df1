/*
 * Declares the listing writer: the line record, the destination modes, and the TListeur class with
 * its program-wide instance and Lst* shortcuts. A caller initialises a column layout, adds lines,
 * sets a destination and then calls Afficher, which writes every stored line there.
 */
#pragma once

#include <QList>
#include <QString>

#include <vector>

namespace orvane {

class IRichEdit;
class TPageWB;

// One line of a listing: its style and its TAB-separated text.
struct TLigneListage
{
    // The shortcuts use 1 and 2 for titles, 4 for column titles, 5 for column rows and 6 for plain
    // lines. The adders use 12 for images and 14 for generic table lines.
    int StyleLig = 0;
    // The pixel sizes matter only for style 12 lines.
    int wpix = 0;
    int hpix = 0;
    // This field is filled only for style 14, as five TAB-separated fields ending in T or F.
    QString ParamsLigneGen;
    QString TexteLigne;
};

// Destinations of a listing.
enum : int {
    DestPageWB = 1,
    DestRichEdit = 2,
    DestPressePapiers = 3,
    DestTexte = 5,
};

// The one way reports are written: styled lines under a column layout,
// flushed to the current destination.
class TListeur
{
public:
    TListeur() = default;
    ~TListeur();
    TListeur(const TListeur &) = delete;
    TListeur &operator=(const TListeur &) = delete;

    void Init(int IxCols0, int StyleTable25_50_75_95);
    void AjouterLigne(int style, const QString &ligneseptabs);
    void AjouterLigneImage(int wpix_, int hpix_, const QString &ligneseptabs);
    void AjouterLigneGen(const QString &ligneseptabs, const QString &NomStyleLigne,
        const QString &spancol, const QString &prmslig, const QString &prmscell, bool header);
    void DefinirDestSorties(TPageWB *WB, IRichEdit *RE, int mode, bool push, bool autopop);
    void PopSorties();
    void Afficher();

    int IxCols0() const { return FIxCols0; }
    int NbLignes() const { return FNbLignes; }
    int StyleTable() const { return FStyleTable; }
    int DestMode() const { return FDestMode; }
    TPageWB *DestWB() const { return FDestWB; }
    const std::vector<TLigneListage> &Lignes() const { return FLignes; }

    // Rebuilt by Afficher in DestTexte mode, one CR LF-ended line per stored line.
    QString SortieTexte;

private:
    struct TDestSauvee
    {
        TPageWB *WB;
        IRichEdit *RE;
        int mode;
        bool autopop;
    };

    void AfficherPage();
    void AfficherRichEdit();
    void AfficherPressePapiers();
    void AfficherTexte();

    int FIxCols0 = 0;
    int FNbLignes = 0;
    std::vector<TLigneListage> FLignes;
    TPageWB *FDestWB = nullptr;
    IRichEdit *FDestREd = nullptr;
    int FDestMode = 0;
    // Saved destinations are restored last-pushed first.
    QList<TDestSauvee> FDestPush;
    bool FDestAutoPop = false;
    // This number is appended to "table" to form the HTML class of the page table.
    int FStyleTable = 0;
};

// The one listing writer of the program.
TListeur &Listeur();

void LstInit(int n, const QString &spec);
void LstTitre1(const QString &text);
void LstTitre2(const QString &text);
void LstTitresColonnes(const QString &text);
void LstLigneColonnes(const QString &text);
void LstLigne(const QString &text);

} // namespace orvane
