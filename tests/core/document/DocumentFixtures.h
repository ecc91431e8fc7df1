#pragma once

#include "document/TCalcul.h"
#include "document/TFichPb.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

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

// Text image of a case as older programs wrote it, its joint list "J1".
inline QByteArray ImageCas(const char *repere)
{
    return QByteArray("ind\r\ndate\r\n") + repere
        + "\r\n12.50 1800.00 2200.00 1.00 0.05 4.00 1.35 1.50 7 7 50 1.10 0.90 30.00 0 0\r\n"
        + Marque('A') + "\r\nJ1\r\n" + Marque('A') + "\r\n" + Marque('A') + "\r\n" + Marque('A')
        + "\r\n\r\n\r\n0 0 100 0\r\n";
}

// The example documents, full paths, by name.
inline QStringList FichiersExemples()
{
    const QDir d(QStringLiteral(ORVANE_EXAMPLES));
    QStringList l;
    for (const QString &f : d.entryList({ QStringLiteral("*.OVR") }, QDir::Files, QDir::Name))
        l << d.filePath(f);
    return l;
}

// The body of a document file: what follows the header's empty line.
inline QByteArray CorpsDocument(const QByteArray &fichier)
{
    return fichier.mid(fichier.indexOf("\r\n\r\n") + 4);
}

} // namespace orvane::test
