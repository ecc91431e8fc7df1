#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace orvane {

// The coordinate lists behind the import dialog: intrados x and y, extrados
// x and y, as typed or pasted, kept from one run to the next with the unit
// they are written in; the joint lines are built from them.
class TImportListes
{
public:
    enum TListe { IntX, IntY, ExtX, ExtY };
    // Lists of one face (tab): 0 intrados, 1 extrados.
    static constexpr int NbFaces = 2;

    std::array<QString, 4> listes;
    int unite = 3;  // index in Unites(); "mm" at first

    static const QStringList &Unites();  // "m", "dm", "cm", "mm"
    // What a value in unit i is divided by to give metres; 1 out of range.
    static double Diviseur(int i);

    QString ListeX(int face) const { return listes[size_t(Face(face) * 2)]; }
    QString ListeY(int face) const { return listes[size_t(Face(face) * 2 + 1)]; }
    void DefinirListes(int face, const QString &x, const QString &y);

    // "" when every number, in metres, lies within what a joint may hold;
    // else the French reason, naming the list and the word.
    QString Controle() const;

    // One joint line per number of the longest list, "%.2f " four times and
    // CR LF; a list that ran out gives 0.00.
    QString ConstruireJoints() const;

    // Pasted text for one list: CR LF, then TAB, become blanks, then each
    // pair of blanks one blank (one pass).
    static QString NormaliserCollage(const QString &texte);
    // The x and y of a polyline listing: on each line, the first word after
    // "=" goes to x and the first one after the next "=" to y, each followed
    // by a blank.
    static void ListesPolyligne(const QString &texte, QString &X, QString &Y);

private:
    static int Face(int face) { return face == 1 ? 1 : 0; }
};

} // namespace orvane
