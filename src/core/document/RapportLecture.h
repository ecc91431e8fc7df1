#pragma once

#include <QString>
#include <QStringList>

namespace orvane {

// What the last read of a document file found.
enum class TEtatLecture {
    Complet,       // the file read whole
    PasUnDocument, // neither the document header nor a version line on top
    FinsDeLigne,   // a document but for its line ends: LF alone, not CR LF
    Endommage,     // a document whose body did not read whole
};

struct TRapportLecture
{
    TEtatLecture Etat = TEtatLecture::Complet;
    // Why the file could not be taken (a failed read, or no document).
    QString Raison;
    // One line per case dropped because its text raised an error.
    QStringList CasPerdus;
    // One line per case kept though its text ended before its image did.
    QStringList CasPartiels;
    // Cases read, partial ones included.
    qsizetype NbCasLus = 0;

    // Nothing of the file is taken.
    bool Refuse() const
    {
        return Etat == TEtatLecture::PasUnDocument || Etat == TEtatLecture::FinsDeLigne;
    }

    void Endommager()
    {
        if (Etat == TEtatLecture::Complet)
            Etat = TEtatLecture::Endommage;
    }
};

// The message shown when a damaged document opens read-only: the file, how
// many cases were read, the cases dropped, and how to keep what was read.
QString TexteDocumentEndommage(const QString &PF, const TRapportLecture &r);

} // namespace orvane
