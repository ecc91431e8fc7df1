/*
 * Holds the open document, whose body is a version line, a delimited memo, delimited global data
 * and then one text block per case. That body travels inside the header's stream through the
 * OnLoad and OnSave callbacks set in the constructor. Reading runs Lire or LireFlux, then
 * LireDocument, the header's load, LireCorpsPb and LoadFromString, which records in Lecture
 * whatever did not read whole. Writing runs Ecrire, the header's save, EcrireCorpsPb and
 * SaveToString. Change tracking compares pbCRC, a CRC of the header text plus CRCtabs, with
 * pbCRCdsk, its value at the last read or write. The undo tracker queries that state through
 * DemandeEtat, EffacerModif and Empreinte.
 */
#include "document/TFichPb.h"

#include "document/ReconnaissanceCorps.h"
#include "document/TCalcul.h"
#include "model/TDonneesAppli.h"
#include "shared/Ansi.h"
#include "shared/Crc32.h"
#include "shared/Erreur.h"
#include "shared/FichiersTexte.h"
#include "shared/Nombres.h"
#include "shared/StringUtils.h"

#include <exception>
#include <memory>

namespace orvane {

TFichPb *FichPbActif = nullptr;

namespace {
// Line ends in the body are CR LF; a body whose ends are LF alone is refused in LireCorpsPb.
const QString CRLF = QStringLiteral("\r\n");
} // namespace

TFichPb::TFichPb()
{
    // The lambdas capture this, which is why copying is deleted: a copy would call back into the
    // original document.
    FH.OnLoad = [this](QIODevice &FS, void *data) { LireCorpsPb(FS, data); };
    FH.OnSave = [this](QIODevice &FS, void *data) { EcrireCorpsPb(FS, data); };
    DU.OnDemandeEtatExt = [this](bool &m) { DemandeEtat(m); };
    DU.OnClearModified = [this](TDoUndo *) { EffacerModif(); };
    DU.OnDemandeEmpreinte = [this] { return Empreinte(); };
    // Init runs last so that the callbacks are in place before FH.Init and DU.ClearActions.
    Init();
}

TFichPb::~TFichPb()
{
    if (FichPbActif == this)
        FichPbActif = nullptr;
}

void TFichPb::Init()
{
    HF = nullptr;
    pathF.clear();
    DU.ClearActions();
    FH.Init();
    Calculs.clear();
    CalculsSel.clear();
    // CRCtabs is zeroed before CalCRC so that the first baseline covers an empty tab state.
    CRCtabs = 0;
    MemoFich.clear();
    CalCRC();
    // With both CRCs equal, Modified() is false: a fresh document starts unmodified.
    pbCRCdsk = pbCRC;
}

QString TFichPb::VersionFormatPb()
{
    // With VersionBase 5 and VersionCas 4 this gives "5_4".
    return QString::number(VersionBase) + u'_' + QString::number(VersionCas);
}

QString TFichPb::TexteTetePb() const
{
    return TexteTete(MemoFich);
}

QString TFichPb::TexteTete(const QString &memo) const
{
    // The same text starts the written body and feeds pbCRC, so any change to the memo or the
    // global data moves pbCRC.
    return VersionFormatPb() + CRLF + DelimiterTexte(memo, false) + DelimiterTexte(FGlobData, false);
}

void TFichPb::CalCRC()
{
    // The tab state's CRC is appended as decimal text, so a tab change alone marks the document
    // modified; the cases' own data is tracked by each case's DU instead.
    pbCRC = CRCChaine(TexteTetePb() + QString::number(CRCtabs));
}

void TFichPb::CalCRCTabs(const QString &S)
{
    CRCtabs = CRCChaine(S);
    CalCRC();
}

void TFichPb::CalCRCTabs()
{
    // Without OnEtatOnglets, CRCtabs keeps its previous value and pbCRC is not recomputed.
    if (OnEtatOnglets)
        CalCRCTabs(OnEtatOnglets());
}

std::uint32_t TFichPb::Empreinte() const
{
    // The parts are joined with spaces and hashed once, so a change to pbCRC, to the header's
    // properties or to any non-null case's DA_CRC gives a different string to hash.
    QString s = QString::number(pbCRC) + u' ' + QString::number(FH.CRCProprietes());
    for (const TCalcul *c : Calculs)
        if (c)
            s += u' ' + QString::number(c->DAP->DA_CRC);
    return CRCChaine(s);
}

void TFichPb::SetGlobData(const QString &valeur)
{
    FGlobData = valeur;
    CalCRC();
    DU.Modified();
}

void TFichPb::DemandeEtat(bool &modifie)
{
    // The header's properties count too, so that their changes are not lost
    // at close without the save question.
    modifie = pbCRC != pbCRCdsk || FH.Modified();
    if (modifie)
        return;
    // Cases are looked at only when the text and the header are unchanged, and the first modified
    // case ends the search.
    for (TCalcul *c : std::as_const(Calculs)) {
        if (c && c->DU.Modified()) {
            modifie = true;
            return;
        }
    }
}

void TFichPb::EffacerModif()
{
    for (TCalcul *c : std::as_const(Calculs))
        if (c)
            c->DU.SetModified(false);
    // Both baselines move to the current values, so neither pbCRC nor the header reports a change
    // afterwards.
    pbCRCdsk = pbCRC;
    FH.CRC = FH.CRCProprietes();
}

QString TFichPb::SaveToString()
{
    // The baseline moves here, before the file is committed; Ecrire puts it back if the write
    // fails.
    const QString s = Corps(MemoFich, Calculs);
    CalCRC();
    pbCRCdsk = pbCRC;
    return s;
}

void TFichPb::LoadFromString(QString S)
{
    TLigneVersion version;
    if (!Rogner(S).isEmpty()) {
        // The first line gives the layout. From vbase 4 on, a delimited memo follows; below 4,
        // five lines are skipped. From vbase 2 on, delimited global data follows. Below 4, an
        // empty line ends the part before the cases.
        version = LireLigneVersion(ExtraireLigne(S));
        const int vbase = version.vbase;
        if (vbase >= 4) {
            // A memo without its closing marker takes the rest, and the global
            // data then has none: noted there.
            MemoFich = Rogner(ExtraireTexteDelimite(S, false));
        } else {
            // Lines run out here leave no empty line below: noted there.
            for (int i = 0; i < 5; ++i)
                ExtraireLigne(S);
        }
        if (vbase >= 2) {
            bool ferme = false;
            // ferme stays false when the closing marker is missing, and the document is then
            // reported damaged.
            FGlobData = ExtraireTexteDelimite(S, false, ferme);
            if (!ferme)
                Lecture.Endommager();
        }
        if (vbase < 4) {
            bool ligneVide = false;
            // For vbase 3, lines are consumed up to the first empty one; if S runs out first, the
            // read is damaged.
            while (!S.isEmpty() && !ligneVide)
                ligneVide = ExtraireLigne(S).isEmpty();
            if (!ligneVide)
                Lecture.Endommager();
        }
    } else {
        // Not even the version line: whatever the file held is lost.
        Lecture.Endommager();
    }
    // The baseline is set before the cases are read, because the cases carry their own modified
    // state.
    CalCRC();
    pbCRCdsk = pbCRC;

    // Trailing blank lines or line ends are not a case.
    while (!Rogner(S).isEmpty()) {
        // The size before the attempt lets the catch tell whether the case reader took anything
        // off S.
        const qsizetype avant = S.size();
        QString nom;
        try {
            bool entier = false;
            // CreateFromStr consumes the case's text from S; entier is false for a truncated case,
            // and nom names the case in the loss message even when it throws.
            std::unique_ptr<TCalcul> c
                = TCalcul::CreateFromStr(S, version.vbase, version.via, entier, nom);
            // A case cut short is counted among those read: say which one,
            // so that its missing values are not taken for the engineer's.
            if (!entier) {
                Lecture.Endommager();
                Lecture.CasPartiels.append(
                    QStringLiteral("le cas « %1 » n'a été lu qu'en partie").arg(c->nomtab));
            }
            // From here the list holds the raw pointer.
            AddCalcul(c.release());
        } catch (const std::exception &e) {
            // An EErreur gives its own message; any other exception gives what(), decoded as local
            // 8-bit.
            const QString raison = dynamic_cast<const EErreur *>(&e)
                ? static_cast<const EErreur &>(e).Message()
                : QString::fromLocal8Bit(e.what());
            Lecture.Endommager();
            Lecture.CasPerdus.append(
                QStringLiteral("le cas « %1 » n'a pas pu être lu : %2").arg(nom, raison));
            // A failure before anything was taken off S would loop for ever.
            if (S.size() >= avant)
                break;
        }
    }
}

void TFichPb::LireTexte(const QString &S)
{
    // A fresh report, so that only this text's problems are listed.
    Lecture = TRapportLecture();
    LoadFromString(S);
}

void TFichPb::LireCorpsPb(QIODevice &FS, void *)
{
    QByteArray octets;
    // The stream is read to its end from where the header left it, after the header lines when
    // there were any.
    LireFluxEnChaine(FS, octets);
    const QString S = DepuisAnsi(octets);
    if (FinsDeLigneLF(S, FH.EnteteLue())) {
        Lecture.Etat = TEtatLecture::FinsDeLigne;
        Lecture.Raison = QStringLiteral("les fins de ligne de ce fichier sont des LF seuls au lieu "
                                        "de CR LF : il doit être converti en fins de ligne CR LF "
                                        "pour être ouvert");
        return;
    }
    // Without the header, the file is read whole as a body, but only a
    // version line on top makes it one: other bytes are not worth reading.
    if (!FH.EnteteLue() && !EstLigneVersion(PremiereLigne(S))) {
        Lecture.Etat = TEtatLecture::PasUnDocument;
        Lecture.Raison = octets.isEmpty()
            ? QStringLiteral("le fichier est vide")
            : QStringLiteral("ce fichier n'est pas un document Orvane");
        return;
    }
    LoadFromString(S);
}

void TFichPb::EcrireCorpsPb(QIODevice &FS, void *)
{
    EcrireChaineFlux(FS, VersAnsi(SaveToString()));
}

void TFichPb::Lire(const QString &PF, bool &ok, bool &modif)
{
    // modif is always false here.
    modif = false;
    pathF = PF;
    // A missing file changes nothing and reads no body.
    LireDocument([&] { FH.LoadFromFile(PF, nullptr); }, ok);
}

void TFichPb::LireFlux(QIODevice &FS, bool &ok)
{
    LireDocument([&] { FH.LoadFromStream(FS, nullptr); }, ok);
}

void TFichPb::LireDocument(const std::function<void()> &charger, bool &ok)
{
    // EErreur gives ok false with its message as the reason; any other exception gives ok false
    // with no reason.
    ok = true;
    Lecture = TRapportLecture();
    try {
        charger();
    } catch (const EErreur &e) {
        ok = false;
        Lecture.Raison = e.Message();
        return;
    } catch (...) {
        ok = false;
        return;
    }
    // ok follows the report's Refuse(), so a damaged document that was read keeps ok true.
    ok = !Lecture.Refuse();
    // Cases kept after a partial read are counted too.
    Lecture.NbCasLus = Calculs.size();
}

// The save path sets FH.CRC in SaveToStream and pbCRCdsk in SaveToString before the file is
// committed. Both are restored here and the exception is raised again, so a failed write still
// reads as modified.
void TFichPb::Ecrire(const QString &PF)
{
    // The saved CRCs must not move unless the file is really written.
    const std::uint32_t dsk = pbCRCdsk;
    const std::uint32_t crcEntete = FH.CRC;
    try {
        FH.SaveToFile(PF, nullptr);
    } catch (...) {
        pbCRCdsk = dsk;
        FH.CRC = crcEntete;
        throw;
    }
}

QString TFichPb::Corps(const QString &memo, const QList<TCalcul *> &cas,
                      const std::function<QString(const TCalcul &)> &image) const
{
    QString s = TexteTete(memo);
    for (const TCalcul *c : cas)
        s += image ? image(*c) : c->SaveToStr(false);
    return s;
}

TFichierEcrit TFichPb::EcrireCopie(const QString &PF, const QString &corps, const QString &document) const
{
    // The header adds its text in front; being const, neither CRC moves.
    return FH.EcrireCopie(PF, VersAnsi(corps), document);
}

TFichierEcrit TFichPb::EcrireCopie(const QString &PF) const
{
    return EcrireCopie(PF, Corps(MemoFich, Calculs), pathF);
}

QStringList TFichPb::HorsAnsi() const
{
    // The same header text and body that Ecrire writes, so the letters listed are exactly those
    // the file would lose.
    return orvane::HorsAnsi(FH.TexteEntete() + Corps(MemoFich, Calculs));
}

QStringList TFichPb::RamenerEnAnsi()
{
    // Only pbCRC is recomputed, not pbCRCdsk, so the converted document shows as modified until
    // saved.
    MemoFich = EnAnsi(MemoFich);
    FGlobData = EnAnsi(FGlobData);
    for (QString &ligne : FH.Strings)
        ligne = EnAnsi(ligne);
    QStringList aRecalculer;
    for (TCalcul *c : std::as_const(Calculs))
        if (c && !c->RamenerEnAnsi())
            aRecalculer << c->nomtab;
    CalCRC();
    return aRecalculer;
}

QString TFichPb::MessageHorsAnsi(const QStringList &lettres, const QStringList &aRecalculer)
{
    QStringList noms;
    for (const QString &l : lettres) {
        // A mark or an invisible character shows nothing by itself.
        const char32_t u = l.size() == 2 ? QChar::surrogateToUcs4(l[0], l[1]) : l[0].unicode();
        const bool visible = QChar::isPrint(u) && !QChar::isMark(u) && !QChar::isSpace(u);
        // A combining acute accent, code point 0x301, is a mark, so it is shown as "U+0301":
        // padded to four hex digits, then uppercased.
        noms << (visible ? l : QStringLiteral("U+%1").arg(quint32(u), 4, 16, QLatin1Char('0')).toUpper());
    }
    const QString liste = noms.join(u' ');
    QString t = lettres.size() == 1
        ? QStringLiteral("Le document ne peut pas garder ce caractère, enregistré comme « ? » : %1")
              .arg(liste)
        : QStringLiteral("Le document ne peut pas garder ces caractères, enregistrés comme « ? » : %1")
              .arg(liste);
    if (aRecalculer.isEmpty())
        return t;
    QStringList cas;
    for (const QString &nom : aRecalculer)
        cas << QStringLiteral("« %1 »").arg(nom);
    // A CR separates the two sentences of the message.
    return t + u'\r'
        + (cas.size() == 1 ? QStringLiteral("Le cas %1 doit être calculé à nouveau.").arg(cas.first())
                           : QStringLiteral("Les cas %1 doivent être calculés à nouveau.").arg(cas.join(QStringLiteral(", "))));
}

void TFichPb::AddCalcul(TCalcul *C)
{
    // No check for null or for a duplicate name.
    Calculs.append(C);
}

TCalcul *TFichPb::TabToCalcul(const QString &nomtab) const
{
    // The first case with that name wins; nullptr when none matches.
    for (TCalcul *c : Calculs)
        if (c && c->nomtab == nomtab)
            return c;
    return nullptr;
}

void TFichPb::CalculerTout()
{
    // CalculerTout passes false and ExecCalculs true, over the selection; both stop at the first
    // case whose Calculer returns false.
    const QList<TCalcul *> cas = Calculs;
    for (TCalcul *c : cas)
        if (!c->Calculer(false))
            return;
}

void TFichPb::ExecCalculs()
{
    const QList<TCalcul *> cas = CalculsSel;
    for (TCalcul *c : cas)
        if (!c->Calculer(true))
            return;
}

} // namespace orvane
