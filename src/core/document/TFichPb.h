#pragma once

#include "document/RapportLecture.h"
#include "document/TDoUndo.h"
#include "document/TFileHeader.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QIODevice;

namespace orvane {

class TCalcul;
class TCtrlFic;

// The open document: header, tracker, memo, global data and the cases.
// The cases belong to the tab strip; the document only lists them.
class TFichPb
{
public:
    // Body layout written by this program and the case-data version.
    static constexpr int VersionBase = 5;
    static constexpr int VersionCas = 4;

    TCtrlFic *HF = nullptr; // the document component's record, kept as is
    QString pathF;
    TDoUndo DU;
    TFileHeader FH;
    QString MemoFich;
    std::uint32_t CRCtabs = 0;
    std::uint32_t pbCRCdsk = 0;
    std::uint32_t pbCRC = 0;
    QList<TCalcul *> Calculs;
    QList<TCalcul *> CalculsSel;
    // What the last read found: whole, no document, or damaged.
    TRapportLecture Lecture;

    // Supplies the tab strip's state text (without its selection part) for
    // CalCRCTabs(); set by the owner of the tab strip.
    std::function<QString()> OnEtatOnglets;

    TFichPb();
    // Also clears FichPbActif when it names this document.
    ~TFichPb();
    TFichPb(const TFichPb &) = delete;
    TFichPb &operator=(const TFichPb &) = delete;

    void Init();

    // Never raises: ok is false when the file could not be read or is no
    // document (Lecture says why); what was read before a failure stays. A
    // missing file gives an empty document. A document whose body did not
    // read whole gives ok with Lecture.Etat Endommage. A file without the
    // header is a document when it begins with a version line.
    void Lire(const QString &PF, bool &ok, bool &modif);
    // The same from a stream at its start.
    void LireFlux(QIODevice &FS, bool &ok);
    // Raises EErreur when the file cannot be written; the previous file and
    // the saved state are then left as they were.
    void Ecrire(const QString &PF);
    // An autosave copy: written as Ecrire writes, but no save. It may be
    // written from inside any command (the pass runs in modal dialogs too),
    // so nothing of the document changes, not even a CRC. Returns what was
    // written, by which the autosave pass knows its copy. The copy is no
    // more open to others than the document's file (pathF).
    TFichierEcrit EcrireCopie(const QString &PF) const;
    // The same with the body given (Corps), as private as the file at
    // document (empty: a document never saved).
    TFichierEcrit EcrireCopie(const QString &PF, const QString &corps, const QString &document) const;
    // The body as Ecrire writes it, with memo for the memo, the cases cas and
    // each case's image as image gives it (its own image without image).
    QString Corps(const QString &memo, const QList<TCalcul *> &cas,
                  const std::function<QString(const TCalcul &)> &image = {}) const;

    // The letters of what Ecrire would write (header and body) that the
    // file's code page lacks and writes as '?', each once.
    QStringList HorsAnsi() const;
    // Makes the document hold what its file holds once written: those letters
    // become '?' in the memo, the global data, the header's properties, the
    // tab names and the cases' texts, and the CRCs follow (the strip's
    // captions and CRCtabs are the caller's). A case keeps its outcome while
    // its calculation reads the same inputs; the names of those that lost one
    // are returned. A document the code page holds whole is left as it is.
    QStringList RamenerEnAnsi();
    // The message that names them, and the cases to calculate again.
    static QString MessageHorsAnsi(const QStringList &lettres, const QStringList &aRecalculer = {});

    static QString VersionFormatPb();
    QString TexteTetePb() const;
    QString SaveToString();
    // Adds to Lecture whatever did not read whole; Lire, LireFlux and
    // LireTexte start a new report.
    void LoadFromString(QString S);
    // A body text alone, read with a new report.
    void LireTexte(const QString &S);

    void CalCRC();
    void CalCRCTabs(const QString &S);
    void CalCRCTabs();
    bool Modified() const { return pbCRC != pbCRCdsk; }
    // One CRC of every CRC that tells a change: the text's, the header's
    // properties' and each case's.
    std::uint32_t Empreinte() const;

    // Kept for the document interface; no case is ever the active one here.
    TCalcul *CalculActif() const { return nullptr; }
    const QString &GlobData() const { return FGlobData; }
    // Kept for the document interface; nothing here calls it.
    void SetGlobData(const QString &valeur);

    void AddCalcul(TCalcul *C);
    // Kept for the document interface; nothing here calls it.
    TCalcul *TabToCalcul(const QString &nomtab) const;
    // Both loop over the list as it was when they started: a message of a
    // case lets the idle passes run, and nothing they do may pull the list
    // from under the loop.
    void CalculerTout();
    void ExecCalculs();

private:
    QString FGlobData;

    QString TexteTete(const QString &memo) const;

    // Refuses, before reading it, a body that is no document or whose line
    // ends are LF alone.
    void LireCorpsPb(QIODevice &FS, void *data);
    // The one start of every read: a new report, then the header's reading
    // (which reads the body); a failure gives ok false with its reason.
    void LireDocument(const std::function<void()> &charger, bool &ok);
    void EcrireCorpsPb(QIODevice &FS, void *data);
    void DemandeEtat(bool &modifie);
    void EffacerModif();
};

// The open document, null when none is open.
extern TFichPb *FichPbActif;

} // namespace orvane
