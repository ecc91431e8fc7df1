#pragma once

#include "app/TJtPix.h"
#include "model/TDataCalq.h"

#include <QPoint>
#include <QString>

#include <cstdint>

namespace orvane {

// The tracing of one case without its window: the traced joints, the picture
// pixel under the mouse, measurement, point selection, origin and the
// extrados offset, and the joint lines they give. The case's tracing data are
// read and written through Calq.
class TModeleDecalq
{
public:
    // Pages of the tracing window; the active one gives a click its meaning.
    enum TPage { pgDebut, pgIntrados, pgExtrados, pgModif, pgOrigine, pgValidation };

    TDataCalq *Calq = nullptr;
    std::int32_t WImg = 0;
    std::int32_t HImg = 0;
    TJtsPix jtspix;
    QPoint MsPos;
    std::int32_t PriseCote = 0;  // 0 off, 1 first point awaited, 2 second point
    QPoint Cote1;
    std::int32_t PointSel1 = 0;  // +k intrados of joint k, -k its extrados, 0 none
    int Page = pgDebut;
    bool OrigineArmee = false;   // the next click on the origin page sets it

    // "%d %d %d %d " per joint, on one line.
    static QString JointsPixVersStr(const TJtsPix &jts);
    // Four integers per joint while text remains; a short last group gets 0.
    static TJtsPix StrVersJointsPix(const QString &s);
    // One line "%10.2f %10.2f %10.2f %10.2f" + CR LF per joint, in metres
    // from the reference point, its level added to y.
    QString JointsPixVersTexte() const;

    // The scale as a calculation may use it (never below 1).
    std::int32_t Echelle() const;
    // The scale field's text, when it is an integer of at least 1.
    static bool EchelleValide(const QString &texte, std::int32_t &echelle);

    // +k / -k for the traced point within 5 pixels of MsPos, intrados points
    // first; 0 when none.
    int TestPoint() const;
    QPoint PointJoint(int sel) const;

    // Left click at MsPos (a finished measurement shows its distances).
    void Clic();
    void DefinirOrigine();
    void AnnulerDernierPoint();
    // Speed buttons: 1 right, 2 left, 3 up, 4 down, one picture pixel.
    void DeplacerPoint(int sens);
    // Drops a measurement under way and the selection; false when there was
    // neither (Esc then closes the window).
    bool Echap();
    void DebuterCote() { PriseCote = 1; }

    // Offset limits of the extrados, m.
    static constexpr double DecalageMin = 0.05;
    static constexpr double DecalageMax = 5.0;
    // The offset typed, -1 when it is not a number.
    static double LireDecalage(const QString &texte);
    static bool DecalageAccepte(double v) { return v >= DecalageMin && v <= DecalageMax; }
    // Extrados points from the intrados line offset by valeur metres towards
    // the top of the picture; false, nothing changed, when it cannot be done.
    bool DecalerIntrados(double valeur);
    // Asks the offset until it is accepted or cancelled, then offsets.
    void SaisirExtrados();
};

} // namespace orvane
