/*
 * Builds the fixed French texts of the case sheet: the load list help, joined with CR LF, the
 * reactions and thrust bounds read from a calculated TData, and the thrust line display choices.
 */
#include "app/TextesFiche.h"

#include "model/TData.h"
#include "shared/Format.h"

namespace orvane {

QString TexteAideCharges()
{
    return QStringList{
        QStringLiteral("Liste des charges : "),
        QStringLiteral("Charges sur remplissage : R G/Q(perm/expl)  P/U(ponct/unif)  abscisse  charge TOTALE (>0 vers le bas)  [abs.fin]  [ang. diffus.]  [; commentaire]"),
        QStringLiteral("Charges directes sur centre des claveaux : C G/Q H/V <liste des valeurs sur les claveaux à partir du 1er> [; commentaire]"),
        QStringLiteral("Charge d'héberge (verticale, permanente) : H <poids du m² de mur (non pondéré)> <liste des points définissant l'héberge : X Y X Y ..., sép. espace(s)>"),
        QStringLiteral(" Unités : daN, m"),
    }.join(QStringLiteral("\r\n"));
}

QString TextePlusDInfos(const TData &d)
{
    // %.0f shows whole daN; the three lines are separated by CR LF, with none after the last.
    return Formater(QStringLiteral("Réactions vert. : -gauche %.0f daN, -droite %.0f daN\r\n"
                                   "Enveloppe géométrique des efforts H. : %.0f / %.0f daN\r\n"
                                   "Efforts horiz. balayés (min/max) : %.0f / %.0f daN"),
                    d.ReacVG, d.ReacVD, d.envHmin, d.envHmax, d.ReacHinf, d.ReacHsup);
}

QStringList ChoixAffichageFuniculaires()
{
    // The order is part of the contract: a choice's index stands for the recording mode of the
    // same rank.
    return {QStringLiteral("Afficher le funiculaire retenu"),
            QStringLiteral("Afficher tous les funiculaires acceptables"),
            QStringLiteral("Afficher tous les funiculaires tentés")};
}

} // namespace orvane
