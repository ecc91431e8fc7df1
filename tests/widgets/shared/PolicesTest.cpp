#include "shared/Polices.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

const QString Echantillon = QStringLiteral("|+- .0123456789 onglet réussis échecs ctr.min. eff.H MAX");

} // namespace

// A name that resolves to a proportional font (what "Courier New" may become
// on a desktop) still gives characters of one advance, at the height asked.
TEST(Polices, AFamilyThatIsNotFixedGivesWayToAFixedOne)
{
    for (const QString &famille : {QStringLiteral("Sans Serif"), QStringLiteral("Courier New"), QString()}) {
        const QFont f = PoliceChasseFixe(famille, 11);
        EXPECT_TRUE(AvancesEgales(f, Echantillon)) << famille.toStdString() << " -> " << f.family().toStdString();
        EXPECT_EQ(f.pixelSize(), 11);
    }
}
