/*
 * Keeps the settings as text in a map keyed by the case-folded key. Each entry holds the key's
 * first spelling and its value, so lookups ignore case while Entrees and Ranger give back the
 * spelling first used. Charger turns the values of a QSettings group and its subgroups into text
 * through TexteValeur and adds them to the store. Ranger writes them back, turning the TAB in a
 * key into the subgroup separator.
 */
#include "shared/MagasinReg.h"

#include "shared/Nombres.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <QtEndian>

#include <cstring>

namespace orvane {

namespace {

QString Plier(const QString &cle)
{
    return cle.toCaseFolded();
}

// The text of one stored value, or a null string when it is not kept.
QString TexteValeur(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString();
    case QMetaType::QStringList:
        // an unquoted text with commas, as a hand-edited file may hold
        return v.toStringList().join(u',');
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return v.toString();
    case QMetaType::Double:
        return ReelVersTexte(v.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        // Only an 8-byte value is taken, read as the little-endian bits of a double; any other
        // length is dropped.
        if (b.size() != 8)
            return QString();
        double d = 0;
        const quint64 bits = qFromLittleEndian<quint64>(b.constData());
        std::memcpy(&d, &bits, sizeof d);
        return ReelVersTexte(d);
    }
    default:
        return QString();
    }
}

} // namespace

bool TMagasinReg::Contient(const QString &cle) const
{
    return FEntrees.contains(Plier(cle));
}

QString TMagasinReg::Valeur(const QString &cle) const
{
    const auto it = FEntrees.constFind(Plier(cle));
    return it == FEntrees.constEnd() ? QString() : it->second;
}

void TMagasinReg::Definir(const QString &cle, const QString &valeur)
{
    auto it = FEntrees.find(Plier(cle));
    // An existing key keeps its first spelling and only its value is replaced: after "FBaseM2",
    // Definir("fbasem2", ...) still stores under "FBaseM2".
    if (it == FEntrees.end())
        FEntrees.insert(Plier(cle), qMakePair(cle, valeur));
    else
        it->second = valeur;
}

QList<QPair<QString, QString>> TMagasinReg::Entrees() const
{
    QList<QPair<QString, QString>> liste;
    for (const auto &e : FEntrees)
        liste.append(e);
    return liste;
}

void TMagasinReg::Charger(QSettings &s)
{
    auto lire = [&](const QString &prefixe) {
        for (const QString &nom : s.childKeys()) {
            const QString t = TexteValeur(s.value(nom));
            // A null text from TexteValeur is also empty, so unkept kinds and empty values are
            // skipped alike. Charger adds to what the store already holds and does not clear it
            // first.
            if (!t.isEmpty())
                Definir(prefixe + nom, t);
        }
    };
    lire(QString());
    // Only one level of subgroups is read; deeper groups are not loaded.
    for (const QString &groupe : s.childGroups()) {
        s.beginGroup(groupe);
        lire(groupe + u'\t');
        s.endGroup();
    }
}

void TMagasinReg::Ranger(QSettings &s) const
{
    for (const auto &e : FEntrees) {
        const qsizetype tab = e.first.indexOf(u'\t');
        if (tab < 0)
            s.setValue(e.first, e.second);
        else
            s.setValue(e.first.left(tab) + u'/' + e.first.mid(tab + 1), e.second);
    }
}

} // namespace orvane
