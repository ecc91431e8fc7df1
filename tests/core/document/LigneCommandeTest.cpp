#include "document/LigneCommande.h"
#include "document/NomsDocument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

struct TCasLC
{
    QStringList Params;
    QStringList ParamsLC;
    bool AvecFichier; // the first parameter is the document
};

TEST(LigneCommande, SwitchesAndDocument)
{
    QTemporaryDir dir;
    const QString doc = dir.filePath(QStringLiteral("pont.OVR"));
    QFile(doc).open(QIODevice::WriteOnly);
    const QString absent = dir.filePath(QStringLiteral("absent.OVR"));

    const TCasLC cas[] = {
        // a document is taken only from the first parameter
        {{QStringLiteral("/CFG:2"), doc}, {QStringLiteral("CFG=2")}, false},
        {{doc, QStringLiteral("/CFG:2")}, {QStringLiteral("CFG=2")}, true},
        {{QStringLiteral("/a:b:c")}, {QStringLiteral("A=b:c")}, false},
        {{QStringLiteral("/cfg")}, {QStringLiteral("CFG=")}, false},
        // a repeated switch is listed twice; the lookup takes the first
        {{QStringLiteral("/cfg:3"), QStringLiteral("/CFG:4")}, {QStringLiteral("CFG=3"), QStringLiteral("CFG=4")}, false},
        // an absolute path, existing or not, is no switch
        {{absent, QStringLiteral("/x")}, {QStringLiteral("X=")}, true},
        // the scan stops at the first empty parameter
        {{QStringLiteral("/a"), QString(), QStringLiteral("/b")}, {QStringLiteral("A=")}, false},
    };
    for (const TCasLC &c : cas) {
        SCOPED_TRACE(c.Params.join(u' ').toStdString());
        const TLigneCommande lc = AnalyserLigneCommande(c.Params);
        EXPECT_EQ(lc.ParamsLC, c.ParamsLC);
        EXPECT_EQ(lc.FichiersAOuvrir, c.AvecFichier ? c.Params.first() : QString());
    }

    const QStringList lc = AnalyserLigneCommande({QStringLiteral("/cfg:3"), QStringLiteral("/CFG:4")}).ParamsLC;
    bool present = false;
    EXPECT_EQ(ValeurParamLC(lc, QStringLiteral("Cfg"), &present), QStringLiteral("3"));
    EXPECT_TRUE(present);
    EXPECT_EQ(ValeurParamLC(lc, QStringLiteral("X"), &present), QString());
    EXPECT_FALSE(present);
}

TEST(LigneCommande, RelativeDocumentBecomesFullPath)
{
    const TLigneCommande lc = AnalyserLigneCommande({QStringLiteral("arcs/pont.OVR")});
    EXPECT_EQ(lc.FichiersAOuvrir, QDir::current().absoluteFilePath(QStringLiteral("arcs/pont.OVR")));
}

} // namespace
