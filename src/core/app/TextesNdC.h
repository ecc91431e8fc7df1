#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace orvane {

// The texts of the outputs in several languages, read from the texts file:
// a block of language names, then entries made of an identifier line and one
// ">text<" line per language ("_" stands for a TAB; ";;" starts a comment).
class TTextesNdC
{
public:
    // Identifiers above this are skipped with their lines: the table is never
    // sized by what the file says.
    static constexpr int IdMax = 100000;

    enum TResultat { Lu, Absent, Illisible };

    // Replaces what is loaded by the content of texte (the file's text).
    // Illisible keeps what was read before the fault.
    TResultat Charger(const QString &texte);

    const QStringList &Langues() const { return FLangues; }
    int LangueActive() const { return FActive; }
    bool SansLangue() const { return FLangues.isEmpty(); }
    // The entry's texts, each followed by CR LF; "" when absent.
    QString Texte(int id) const { return FTextes.value(id); }
    int NbTextes() const { return int(FTextes.size()); }

    // nom (any case) becomes the active language; the first when unknown.
    void Choisir(const QString &nom);
    // "erreur" when no language is loaded.
    QString NomLangueActive() const;

private:
    QStringList FLangues;
    QHash<int, QString> FTextes;
    int FActive = 0;
};

// The texts of this program, read from "textesndc.txt" beside the executable.
TTextesNdC &TextesNdC();
QString CheminTextesNdC();
// Reads the file; with afficher a missing, empty or unreadable file is told.
bool ChargerTextesNdC(bool afficher);
void ChoisirLangue(const QString &nom);
QString NomLangueActive();

} // namespace orvane
