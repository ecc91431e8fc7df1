/*
 * Picks a font in which every character has the same advance, so that boxed tables and lists line
 * up in columns. PoliceChasseFixe tries candidates in a fixed order: the family asked for, then
 * the system's fixed font, then the generic monospace family, then each installed family the font
 * database flags as fixed pitch. Each candidate is set to the requested pixel size and measured
 * with AvancesEgales against one shared sample of table characters. When none passes, it still
 * returns the system fixed font at that size.
 */
#include "shared/Polices.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

#include <cmath>

namespace orvane {

namespace {

// The characters of the boxed tables and of the lists: borders, figures,
// letters and the accented letters of French captions.
const QString &EchantillonTableaux()
{
    static const QString e = QStringLiteral(
        "+-|. 0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZéèêàçù");
    return e;
}

QFont AvecTaille(QFont f, int pixels)
{
    f.setPixelSize(pixels);
    return f;
}

} // namespace

bool AvancesEgales(const QFont &f, const QString &echantillon)
{
    if (echantillon.isEmpty())
        return true;
    const QFontMetricsF m(f);
    // The first character's advance is the reference. A difference above 0.01 pixel counts as
    // unequal, so tiny fractional differences from QFontMetricsF are tolerated.
    const qreal ref = m.horizontalAdvance(echantillon.at(0));
    for (QChar c : echantillon) {
        if (std::abs(m.horizontalAdvance(c) - ref) > 0.01)
            return false;
    }
    return true;
}

QFont PoliceChasseFixe(const QString &famille, int pixels)
{
    QFont demandee(famille);
    demandee.setStyleHint(QFont::TypeWriter);
    demandee.setFixedPitch(true);
    demandee = AvecTaille(demandee, pixels);
    if (AvancesEgales(demandee, EchantillonTableaux()))
        return demandee;
    const QFont systeme = AvecTaille(QFontDatabase::systemFont(QFontDatabase::FixedFont), pixels);
    if (AvancesEgales(systeme, EchantillonTableaux()))
        return systeme;
    QFont mono(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::Monospace);
    mono.setFixedPitch(true);
    mono = AvecTaille(mono, pixels);
    if (AvancesEgales(mono, EchantillonTableaux()))
        return mono;
    const QStringList familles = QFontDatabase::families();
    for (const QString &f : familles) {
        // The database's fixed-pitch flag is not taken as proof: each flagged family is still
        // measured on the sample, accented letters included.
        if (!QFontDatabase::isFixedPitch(f))
            continue;
        const QFont p = AvecTaille(QFont(f), pixels);
        if (AvancesEgales(p, EchantillonTableaux()))
            return p;
    }
    return systeme;
}

} // namespace orvane
