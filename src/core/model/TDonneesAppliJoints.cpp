// The joint list of a case.
#include "model/TDonneesAppli.h"

#include "shared/Nombres.h"
#include "shared/StringUtils.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

namespace orvane {

namespace {
std::int32_t Borner32(std::int64_t v)
{
    return std::int32_t(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max()));
}
} // namespace

void TDonneesAppli::MettreJointsDeCote()
{
    if (FIssue == icResultats && FJeuJoints == FJeuIssue) {
        // Moved whole: the links between the joints stay valid.
        FJointsDeCote = std::move(Data.Joints);
        FJeuDeCote = FJeuJoints;
        FDeCote = true;
    } else if (FDeCote && (FIssue != icResultats || FJeuDeCote != FJeuIssue)) {
        FJointsDeCote = {};
        FDeCote = false;
    }
}

void TDonneesAppli::ReprendreJointsDeCote()
{
    // The same image, so the same joint list and default width: the joints
    // set aside are what a parse of the present list gives, with the lines
    // and stresses of the results written into them.
    if (!FDeCote || FIssue != icResultats || FJeuDeCote != FJeuIssue || FCRCIssue != CRCImage())
        return;
    Data.Joints = std::move(FJointsDeCote);
    FJointsDeCote = {};
    FDeCote = false;
    FJeuJoints = FJeuDeCote;
}

void TDonneesAppli::InitJoints(int nj)
{
    // The joints carry the thrust lines and the stresses: fresh ones hold none.
    MettreJointsDeCote();
    FJeuJoints = ++FJeuxFaits;
    Data.Joints.clear();
    Data.Joints.shrink_to_fit();
    if (nj <= 0)
        return;
    Data.Joints.resize(std::size_t(nj));
    for (std::size_t i = 0; i < Data.Joints.size(); ++i) {
        Data.Joints[i].Dapp = this;
        if (i + 1 < Data.Joints.size())
            Data.Joints[i].JTsvt = &Data.Joints[i + 1];
    }
}

void TDonneesAppli::StrToJoints(const QString &txj)
{
    const double largdef = Data.LargeurArc - 2 * Data.CreuxJoint;
    const bool memes = FJointsLus && txj == FJointsTxtLu
                       && std::bit_cast<std::uint64_t>(largdef) == std::bit_cast<std::uint64_t>(FLargDefLue);
    if (memes) {
        // Fresh joints, as a new parse would give them.
        InitJoints(0);
        Data.Joints = FJointsParses;
        for (std::size_t i = 0; i < Data.Joints.size(); ++i) {
            Data.Joints[i].Dapp = this;
            Data.Joints[i].JTsvt = i + 1 < Data.Joints.size() ? &Data.Joints[i + 1] : nullptr;
        }
    } else {
        FJointsLus = false;
        QString t = RognerDroite(SansCommentaires(txj, true));
        const int n = NbLignes(t);
        InitJoints(n);
        for (int i = 0; i < n; ++i)
            Data.Joints[std::size_t(i)].StrToJoint(ExtraireLigne(t), largdef);
        FJointsParses = Data.Joints;
        FJointsTxtLu = txj;
        FLargDefLue = largdef;
        FJointsLus = true;
    }
    const int n = int(Data.Joints.size());

    // Counts from a document may be anything: saturate rather than overflow.
    const std::int64_t G = Data.NbClavBloqGD[1];
    const std::int64_t D = Data.NbClavBloqGD[2];
    Data.LoJtClavCal = Data.NbClavBloqGD[1];
    Data.NbJointsCal = Borner32(n - G - D);
    Data.HiJointsCal = Borner32(std::int64_t(Data.LoJtClavCal) + Data.NbJointsCal - 1);
    Data.NbClaveauxCal = Borner32(std::int64_t(Data.NbJointsCal) - 1);
    Data.HiClaveauxCal = Borner32(std::int64_t(Data.HiJointsCal) - 1);
}

} // namespace orvane
