// Files of older programs, written before the document header existed, and
// version lines as they read under the header.
#include "DocumentFixtures.h"

#include "document/ReconnaissanceCorps.h"
#include "model/TDonneesAppli.h"
#include "shared/DialoguesScript.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

// The header written in front of a body that has no properties: the first test expects a rewritten
// header-less body to come back as exactly these bytes plus the body, and the layout test puts it
// in front of a body to read that body under a header.
const QByteArray EnteteVide = "TFileHeader V1.00 030504 01234kavoleb43210\r\n\r\n";

// What a reading keeps: the document, each case's image and CRCs, the bytes
// it writes back.
struct TLecture
{
    bool ok = false;
    TRapportLecture lecture;
    QString memo;
    QString glob;
    std::uint32_t crc = 0;
    // One entry per case in document order, fields joined by '|', so one list comparison checks
    // the tab names, images and both CRCs of every case.
    QStringList cas; // tab name, image and CRCs of each case
    // The bytes of the copy written from the read document, or "<absent>" if that copy could not
    // be opened.
    QByteArray reecrit;
};

// Reads pf into a fresh document, copies out what the tests compare, then writes the document to a
// temporary copy and keeps that copy's bytes. Its own expectations fail the calling test when the
// CRC on disk differs from the computed one or when any dialogue message was raised. The copy's
// directory is removed on return.
TLecture Lire(const QString &pf)
{
    // Declared before the reading, so it catches messages from both the reading and the writing.
    TDialoguesScriptPortee dlg;
    TDocTest d;
    TLecture r;
    bool modif = false;
    d.pb.Lire(pf, r.ok, modif);
    r.lecture = d.pb.Lecture;
    r.memo = d.pb.MemoFich;
    r.glob = d.pb.GlobData();
    r.crc = d.pb.pbCRC;
    EXPECT_EQ(d.pb.pbCRCdsk, d.pb.pbCRC);
    for (const TCalcul *c : std::as_const(d.pb.Calculs))
        r.cas << c->nomtab + u'|' + c->DAP->DAToStr() + u'|' + QString::number(c->DAP->DA_CRC)
                + u'|' + QString::number(c->DAP->DA_CRCdsk);
    QTemporaryDir dir;
    const QString copie = dir.filePath(QStringLiteral("copie.OVR"));
    d.pb.Ecrire(copie);
    r.reecrit = LireOctets(copie);
    EXPECT_TRUE(dlg.Messages.isEmpty());
    return r;
}

} // namespace

// Cuts each example after its header's first empty line and writes the rest alone. Read, that body
// must give the memo, global data, CRC and cases of the full file, and writing it back must add
// only the empty header.
TEST(DocumentSansEntete, EveryExampleWithoutItsHeaderReadsAsWithIt)
{
    QTemporaryDir dir;
    for (const QString &exemple : FichiersExemples()) {
        SCOPED_TRACE(exemple.toStdString());
        const QByteArray fichier = LireOctets(exemple);
        const QByteArray corps = CorpsDocument(fichier);
        const QString pf = dir.filePath(QStringLiteral("corps.OVR"));
        // The same corps.OVR is rewritten for each example; opening it WriteOnly truncates the
        // previous body.
        ASSERT_TRUE(EcrireOctets(pf, corps));
        const TLecture avec = Lire(exemple);
        const TLecture sans = Lire(pf);
        EXPECT_TRUE(sans.ok);
        EXPECT_EQ(sans.lecture.Etat, TEtatLecture::Complet);
        EXPECT_EQ(sans.memo, avec.memo);
        EXPECT_EQ(sans.glob, avec.glob);
        EXPECT_EQ(sans.crc, avec.crc);
        EXPECT_EQ(sans.cas, avec.cas);
        // Keeps the test from passing when both readings agree on no case at all.
        EXPECT_FALSE(sans.cas.isEmpty());
        // The header is added on writing, without properties: there were none.
        EXPECT_EQ(sans.reecrit, EnteteVide + corps);
    }
}

// Each body has a first line, then memo and global blocks framed by 'A' markers, or five plain
// lines. After those come two cases, either listed freely, each after its tab name, or framed by
// 'B' markers. Every case must read complete, with the table's memo and global data.
TEST(DocumentSansEntete, LayoutsAndVersionLines)
{
    const QByteArray a = Marque('A') + "\r\n";
    const QByteArray memo5 = a + "m\xE9mo" + a;
    const QByteArray glob = a + "glob\r\n" + a;
    const QByteArray cinq = "l1\r\nl2\r\nl3\r\nl4\r\nl5\r\n";
    const QByteArray casLibres = "C1\r\n" + ImageCas("R1") + "C2\r\n" + ImageCas("R2");
    QByteArray casEncadres;
    // Gives the same two cases as casLibres (C1 with repere R1, C2 with R2), each framed by 'B'
    // markers.
    for (const char *c : { "1", "2" })
        casEncadres += Marque('B') + "\r\nC" + c + "\r\n" + ImageCas(c[0] == '1' ? "R1" : "R2")
            + Marque('B') + "\r\n";
    const struct
    {
        const char *nom;
        bool entete;
        QByteArray corps;
        const char *memo;
        const char *glob;
    } table[] = {
        // Layouts 1 to 4 exist only in files without the header.
        { "couche 5", false, "5_4\r\n" + memo5 + glob + casEncadres, "mémo", "glob\r\n" },
        { "couche 4", false, "4_4\r\n" + memo5 + glob + casLibres, "mémo", "glob\r\n" },
        { "couche 1", false, "1_0\r\n" + cinq + "saut\r\n\r\n" + casLibres, "", "" },
        { "couche 5, blanc final", false, "5_4 \r\n" + memo5 + glob + casEncadres, "mémo",
            "glob\r\n" },
        // Under the header any first line reads: a blank is nothing, a line
        // that names no layout is layout 0.
        { "5_4 blanc", true, "5_4 \r\n" + memo5 + glob + casEncadres, "mémo", "glob\r\n" },
        { "5", true, "5\r\n" + cinq + "\r\n" + casLibres, "", "" },
        { "abc", true, "abc\r\n" + cinq + "\r\n" + casLibres, "", "" },
    };
    QTemporaryDir dir;
    const QString pf = dir.filePath(QStringLiteral("d.OVR"));
    const QString ref = dir.filePath(QStringLiteral("ref.OVR"));
    for (const auto &t : table) {
        SCOPED_TRACE(t.nom);
        ASSERT_TRUE(EcrireOctets(pf, t.entete ? EnteteVide + t.corps : t.corps));
        const TLecture lu = Lire(pf);
        EXPECT_TRUE(lu.ok);
        EXPECT_EQ(lu.lecture.Etat, TEtatLecture::Complet);
        EXPECT_EQ(lu.memo, QString::fromUtf8(t.memo));
        EXPECT_EQ(lu.glob, QString::fromUtf8(t.glob));
        // The second case is checked by its start only: tab name C2, then ImageCas's first lines
        // with repere R2 and its first numbers.
        ASSERT_EQ(lu.cas.size(), 2);
        EXPECT_TRUE(
            lu.cas.at(1).startsWith(QStringLiteral("C2|ind\r\ndate\r\nR2\r\n12.50 1800.00")));
        // A header-less body is also read with the empty header in front of it. The CRC, the cases
        // and the rewritten bytes must match that reading.
        if (!t.entete) {
            // Read as the same body under the header is read.
            ASSERT_TRUE(EcrireOctets(ref, EnteteVide + t.corps));
            const TLecture avec = Lire(ref);
            EXPECT_EQ(lu.crc, avec.crc);
            EXPECT_EQ(lu.cas, avec.cas);
            EXPECT_EQ(lu.reecrit, avec.reecrit);
        }
    }
}

// Per this table, a version line is digits, optionally '_' and more digits, then only blanks or
// tabs. A leading blank, a sign or letter, a missing number on either side of '_', a second '_',
// text after the number, or an empty line is refused.
TEST(DocumentSansEntete, WhatMakesAFirstLineAVersionLine)
{
    const struct
    {
        const char *ligne;
        bool version;
    } lignes[] = {
        { "5_4", true },
        { "5_4 ", true },
        { "5_4\t ", true },
        { "5", true },
        { "12_0", true },
        { " 5_4", false },
        { "5_", false },
        { "_4", false },
        { "5_4_1", false },
        { "5 _4", false },
        { "v5_4", false },
        { "", false },
        { "5_4x", false },
        { "-5_4", false },
    };
    for (const auto &l : lignes)
        EXPECT_EQ(EstLigneVersion(QString::fromLatin1(l.ligne)), l.version) << l.ligne;
}
