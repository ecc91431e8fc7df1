#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace orvane {

// The typed parameters of the parameter dialog. A spec text holds one line
// per parameter (CR LF between lines), each made of up to four fields joined
// by the character 1: type '0'..'8', label, file filter, default extension.
// The values are one text, one field per spec line, joined the same way.
class TParametresConfig
{
public:
    static constexpr QChar Sep = QChar(1);

    // The platform services of the editing: the printers' names and the list
    // choice (index, items, caption, choice); tests replace them.
    std::function<QStringList()> ListeImprimantes;
    std::function<bool(int &, const QStringList &, const QString &, QString &)> ChoisirDansListe;

    TParametresConfig(const QString &spec, const QString &valeurs);

    int NbLignes() const { return int(FLignes.size()); }
    // '0' for an empty type field and for a line outside the spec.
    QChar Type(int i) const;
    QString Libelle(int i) const;
    QString Valeur(int i) const;
    const QString &Valeurs() const { return FValeurs; }

    // What the buttons allow on line i (-1: none selected).
    bool PeutModifier(int i) const { return i >= 0 && i < NbLignes(); }
    bool PeutRechercher(int i) const;

    // Edits line i: with recherche the chooser of its type, without it the
    // folder, file and printer types are edited as text. True when the value
    // was replaced.
    bool Editer(int i, bool recherche);

private:
    QString Champ(int i, int n) const;
    bool EditerValeur(int i, QChar type, QString &valeur);

    QStringList FLignes;
    QString FValeurs;
};

// The colour number a value stands for (0 when it does not read).
quint32 CouleurParametre(const QString &valeur);

} // namespace orvane
