#pragma once

#include "document/TCalcul.h"
#include "document/TFichPb.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace orvane::test {

// A document that frees its cases, as the tab strip does in the program.
struct TDocTest
{
    TFichPb pb;
    ~TDocTest() { qDeleteAll(pb.Calculs); }

    TCalcul *Ajouter(const QString &nom)
    {
        auto *c = new TCalcul;
        c->nomtab = nom;
        pb.AddCalcul(c);
        return c;
    }
};

inline QByteArray LireOctets(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return "<absent>";
    return f.readAll();
}

inline bool EcrireOctets(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

// Block markers in Windows-1252 bytes.
inline QByteArray Marque(char code)
{
    return QByteArray("< d\xE9limstr ") + code + " >";
}

// Text image of a case left at its defaults.
inline QByteArray ImageNeuve()
{
    const QByteArray a = Marque('A') + "\r\n";
    return "\r\n\r\n\r\n0.00 0.00 0.00 0.00 0.00 1.00 1.35 1.50 10 5 9 1.10 0.90 30.00 0 0\r\n" + a
        + a + a + a + "\r\n\r\n0 0 100 0";
}

} // namespace orvane::test
