#include "app/TImportListes.h"

#include "model/TJoint.h"
#include "shared/Format.h"
#include "shared/Nombres.h"
#include "shared/StringUtils.h"

#include <cmath>

namespace orvane {

const QStringList &TImportListes::Unites()
{
    static const QStringList u = {QStringLiteral("m"), QStringLiteral("dm"), QStringLiteral("cm"),
                                  QStringLiteral("mm")};
    return u;
}

double TImportListes::Diviseur(int i)
{
    static constexpr double d[] = {1, 10, 100, 1000};
    return i >= 0 && i < 4 ? d[i] : 1;
}

void TImportListes::DefinirListes(int face, const QString &x, const QString &y)
{
    listes[size_t(Face(face) * 2)] = x;
    listes[size_t(Face(face) * 2 + 1)] = y;
}

namespace {

// A list for the word reader, which splits on blanks only: line breaks and
// TABs typed or pasted straight into a field separate numbers as well, and a
// break at either end must not make a word (a row of zeros).
QString ListePourLecture(const QString &liste)
{
    QString r = liste;
    for (QChar &c : r)
        if (c.unicode() < 32)
            c = u' ';
    return Rogner(r);
}

} // namespace

QString TImportListes::Controle() const
{
    static const char16_t *const noms[] = {u"coord.X de l'intrados", u"coord.Y de l'intrados",
                                           u"coord.X de l'extrados", u"coord.Y de l'extrados"};
    const double d = Diviseur(unite);
    for (size_t i = 0; i < listes.size(); ++i) {
        QString l = ListePourLecture(listes[i]);
        while (!l.isEmpty()) {
            const QString mot = ExtraireMot(l);
            // A pasted value in the wrong place or unit would become a joint
            // far off the arch (or beyond the doubles once squared).
            if (!(std::fabs(ReelDef(mot, 0.0) / d) <= TJoint::CoordMax))
                return QString::fromUtf16(noms[i]) + QStringLiteral(" : la valeur ") + mot
                       + QStringLiteral(" est hors des dimensions d'un arc");
        }
    }
    return QString();
}

QString TImportListes::ConstruireJoints() const
{
    std::array<QString, 4> lcop;
    for (size_t i = 0; i < lcop.size(); ++i)
        lcop[i] = ListePourLecture(listes[i]);
    const double d = Diviseur(unite);
    QString r;
    int reste;
    do {
        reste = 4;
        for (QString &l : lcop) {
            const QString mot = ExtraireMot(l);
            if (l.isEmpty())
                --reste;
            r += Formater(QStringLiteral("%.2f "), ReelDef(mot, 0.0) / d);
        }
        r += QStringLiteral("\r\n");
    } while (reste != 0);
    return r;
}

QString TImportListes::NormaliserCollage(const QString &texte)
{
    QString r = texte;
    r.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    r.replace(u'\t', u' ');
    r.replace(QStringLiteral("  "), QStringLiteral(" "));
    return r;
}

void TImportListes::ListesPolyligne(const QString &texte, QString &X, QString &Y)
{
    X.clear();
    Y.clear();
    QString t = texte;
    while (!t.isEmpty()) {
        QString ligne = Rogner(ExtraireLigne(t));
        if (ligne.isEmpty())
            continue;
        for (QString *cible : {&X, &Y}) {
            ExtrairePremierCar(ligne, u'=');
            ligne = RognerGauche(ligne);
            *cible += ExtraireChampBlanc(ligne) + u' ';
        }
    }
}

} // namespace orvane
