// Damaged or foreign files: whatever the reader takes of them is either the
// whole document or reported, never a silent partial reading.
#include "DocumentFixtures.h"

#include "document/RapportLecture.h"
#include "model/TDonneesAppli.h"
#include "shared/DialoguesScript.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace orvane;
using namespace orvane::test;

namespace {

// The header's first line; the header-only cases below build on it, and alone, with its line end,
// or with an empty line after it, it reads as damaged with no case, not as a foreign file.
const QByteArray Magique = "TFileHeader V1.00 030504 01234kavoleb43210";

// What a reading gives, header and body, in the writer's words.
struct TLu
{
    bool ok = false;
    TRapportLecture lecture;
    QStringList entete;
    QString corps;
    // Counts the cases the reader kept, partial ones included: half of a three-case example gives
    // 2, the second one cut short.
    qsizetype nbCas = 0;
};

// Takes r by value so that ok, already set by the caller's reading, survives. It then copies the
// report, the header lines, the body written back out and the case count from the document just
// read.
TLu Conclure(TDocTest &d, TLu r)
{
    r.lecture = d.pb.Lecture;
    r.entete = d.pb.FH.Strings;
    // The body is the document serialized again, so two readings are compared by what they would
    // write and not by the raw bytes read.
    r.corps = d.pb.SaveToString();
    r.nbCas = d.pb.Calculs.size();
    return r;
}

// Each reading gets a fresh TDocTest, so nothing from an earlier reading carries into the next;
// the modified flag is dropped.
TLu Lire(const QString &pf)
{
    TLu r;
    TDocTest d;
    bool modif = false;
    d.pb.Lire(pf, r.ok, modif);
    return Conclure(d, r);
}

// The same reading from bytes held in a QBuffer, which lets the cut test try every prefix of a
// file without writing it to disk.
TLu LireOctetsDoc(const QByteArray &octets)
{
    TLu r;
    TDocTest d;
    QBuffer b;
    b.setData(octets);
    b.open(QIODevice::ReadOnly);
    d.pb.LireFlux(b, r.ok);
    return Conclure(d, r);
}

} // namespace

TEST(DocumentEndommage, EveryExampleReadsWholeAndWritesBackTheSameBytes)
{
    const QStringList exemples = FichiersExemples();
    // Guards against an empty or short example list letting the loop pass vacuously.
    ASSERT_GE(exemples.size(), 3);
    QTemporaryDir dir;
    for (const QString &pf : exemples) {
        SCOPED_TRACE(pf.toStdString());
        TDialoguesScriptPortee dlg;
        TDocTest d;
        bool ok = false, modif = false;
        d.pb.Lire(pf, ok, modif);
        EXPECT_TRUE(ok);
        EXPECT_EQ(d.pb.Lecture.Etat, TEtatLecture::Complet);
        EXPECT_TRUE(d.pb.Lecture.CasPerdus.isEmpty());
        EXPECT_TRUE(dlg.Messages.isEmpty());
        const QString copie = dir.filePath(QStringLiteral("copie.OVR"));
        d.pb.Ecrire(copie);
        // Byte-for-byte equality: reading and writing back loses nothing, not even line ends or
        // header lines.
        EXPECT_EQ(LireOctets(copie), LireOctets(pf));
    }
}

TEST(DocumentEndommage, AnExampleCutAnywhereReadsWholeOrIsReported)
{
    for (const QString &exemple : FichiersExemples()) {
        // With its header, and as a file of older programs, body alone.
        const QByteArray fichier = LireOctets(exemple);
        // Each example is tried twice, whole and with its header stripped, since both forms must
        // open.
        for (const QByteArray &octets : { fichier, CorpsDocument(fichier) }) {
            SCOPED_TRACE(exemple.toStdString() + (octets == fichier ? "" : " sans en-tête"));
            const TLu entier = LireOctetsDoc(octets);
            ASSERT_EQ(entier.lecture.Etat, TEtatLecture::Complet);
            // The magic line, or the version line without the header.
            const qsizetype premiereLigne = octets.indexOf("\r\n") + 2;
            int complets = 0;
            int entreBlocs = 0;
            // n stops one short of the size, so the whole file is never among the cuts; its
            // reading is the reference held in entier.
            for (qsizetype n = 0; n < octets.size(); ++n) {
                SCOPED_TRACE(n);
                const TLu lu = LireOctetsDoc(octets.left(n));
                switch (lu.lecture.Etat) {
                case TEtatLecture::Complet:
                    EXPECT_TRUE(lu.ok);
                    EXPECT_EQ(lu.entete, entier.entete);
                    // A complete reading with the whole body can only come from the one cut that
                    // drops just the final CR LF, as the count checked after the loop requires.
                    if (lu.corps == entier.corps) {
                        ++complets;
                    } else {
                        // Cut exactly between two blocks (before or after the
                        // line end), what is left is a whole document of fewer
                        // cases: the file holds no count of its cases that
                        // could tell them apart.
                        ++entreBlocs;
                        EXPECT_TRUE(entier.corps.startsWith(lu.corps));
                        EXPECT_TRUE(
                            octets.left(n).endsWith(" >\r\n") || octets.left(n).endsWith(" >"));
                    }
                    break;
                // Any cut past the first line must still be recognized as a document, damaged or
                // not.
                case TEtatLecture::PasUnDocument:
                    // Only a cut inside the first line leaves no document.
                    EXPECT_FALSE(lu.ok);
                    EXPECT_FALSE(lu.lecture.Raison.isEmpty());
                    EXPECT_LT(n, premiereLigne);
                    break;
                // Cutting a CR LF file can leave a CR alone at the end but never a lone LF, so
                // this state must not occur.
                case TEtatLecture::FinsDeLigne:
                    ADD_FAILURE() << "a cut leaves no LF alone";
                    break;
                // A damaged reading still succeeds and keeps at most as many cases as the whole
                // document.
                case TEtatLecture::Endommage:
                    EXPECT_TRUE(lu.ok);
                    EXPECT_LT(lu.nbCas, entier.nbCas + 1);
                    break;
                }
            }
            // Only the final line end holds no data.
            EXPECT_EQ(complets, 1);
            // Cuts landing on a block boundary are pinned to two per case of the whole document,
            // so a change in how blocks close shows up here.
            EXPECT_EQ(entreBlocs, 2 * entier.nbCas);
            // Dropping only the last line end still reads complete: the final CR LF carries no
            // data.
            EXPECT_EQ(
                LireOctetsDoc(octets.left(octets.size() - 2)).lecture.Etat, TEtatLecture::Complet);
        }
    }
}

TEST(DocumentEndommage, HalfOfADocumentOfThreeCasesIsDamaged)
{
    QTemporaryDir dir;
    const QString pf = dir.filePath(QStringLiteral("moitie.OVR"));
    const QByteArray octets = LireOctets(
        QDir(QStringLiteral(ORVANE_EXAMPLES)).filePath(QStringLiteral("PlusieursCas.OVR")));
    // The first half of the example's bytes, rounded down for an odd size.
    ASSERT_TRUE(EcrireOctets(pf, octets.left(octets.size() / 2)));
    const TLu lu = Lire(pf);
    EXPECT_TRUE(lu.ok);
    EXPECT_EQ(lu.lecture.Etat, TEtatLecture::Endommage);
    EXPECT_EQ(lu.nbCas, 2);
    EXPECT_EQ(lu.lecture.NbCasLus, 2);
    // The second case is kept cut short: it is named, the first is not.
    EXPECT_EQ(lu.lecture.CasPartiels,
        QStringList { QStringLiteral("le cas « Maçonnerie faible » n'a été lu qu'en partie") });
    EXPECT_TRUE(lu.lecture.CasPerdus.isEmpty());
}

// Each entry is written over the same f.OVR and read back from the file, so the reading from a
// path, and not from memory, is checked.
TEST(DocumentEndommage, ForeignEmptyAndHeaderOnlyFiles)
{
    QTemporaryDir dir;
    const QString pf = dir.filePath(QStringLiteral("f.OVR"));
    const QByteArray exemple = LireOctets(
        QDir(QStringLiteral(ORVANE_EXAMPLES)).filePath(QStringLiteral("PontPleinCintre.OVR")));
    const QByteArray corps = CorpsDocument(exemple);
    // The LF variants replace every CR LF, in the whole file or in the body alone, so both the
    // headed and headless forms are checked for line ends.
    QByteArray exempleLF = exemple;
    exempleLF.replace("\r\n", "\n");
    QByteArray corpsLF = corps;
    corpsLF.replace("\r\n", "\n");
    // A two-line CR LF text holding non-ASCII bytes: correct line ends alone must not make it a
    // document.
    const QByteArray texte = "Visite du 12 mars\r\nvo\xFBte fissur\xE9"
                             "e en cl\xE9\r\n";
    const QByteArray image = QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    const char *lf = "les fins de ligne de ce fichier sont des LF seuls au lieu de CR LF : il doit "
                     "être converti en fins de ligne CR LF pour être ouvert";

    // A fixed seed makes the 3000 random bytes the same on each run, so a failure repeats.
    std::mt19937 alea(20261214);
    QByteArray hasard;
    for (int i = 0; i < 3000; ++i)
        hasard.append(char(alea() & 0xFF));

    const struct
    {
        const char *nom;
        QByteArray octets;
        TEtatLecture etat;
        bool ok;
        const char *raison;
    } cas[] = {
        { "hasard", hasard, TEtatLecture::PasUnDocument, false,
            "ce fichier n'est pas un document Orvane" },
        { "vide", QByteArray(), TEtatLecture::PasUnDocument, false, "le fichier est vide" },
        { "un octet", "T", TEtatLecture::PasUnDocument, false,
            "ce fichier n'est pas un document Orvane" },
        { "texte", texte, TEtatLecture::PasUnDocument, false,
            "ce fichier n'est pas un document Orvane" },
        { "image", image, TEtatLecture::PasUnDocument, false,
            "ce fichier n'est pas un document Orvane" },
        { "texte en LF", "Visite\nvo\xFBte\n", TEtatLecture::PasUnDocument, false,
            "ce fichier n'est pas un document Orvane" },
        { "document en LF", exempleLF, TEtatLecture::FinsDeLigne, false, lf },
        { "document en LF derrière une marque d'ordre des octets", "\xEF\xBB\xBF" + exempleLF,
            TEtatLecture::FinsDeLigne, false, lf },
        { "corps en LF", corpsLF, TEtatLecture::FinsDeLigne, false, lf },
        { "en-tête en CR LF, corps en LF", exemple.left(exemple.size() - corps.size()) + corpsLF,
            TEtatLecture::FinsDeLigne, false, lf },
        { "corps sans en-tête", corps, TEtatLecture::Complet, true, "" },
        { "ligne magique seule", Magique, TEtatLecture::Endommage, true, "" },
        { "ligne magique et fin de ligne", Magique + "\r\n", TEtatLecture::Endommage, true, "" },
        { "en-tête sans corps", Magique + "\r\n\r\n", TEtatLecture::Endommage, true, "" },
        { "marque d'ordre des octets", "\xEF\xBB\xBF" + exemple, TEtatLecture::Complet, true, "" },
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(EcrireOctets(pf, c.octets));
        const TLu lu = Lire(pf);
        EXPECT_EQ(lu.lecture.Etat, c.etat);
        EXPECT_EQ(lu.ok, c.ok);
        EXPECT_EQ(lu.lecture.Raison, QString::fromUtf8(c.raison));
        // Every reading short of complete, the header-only damaged ones included, must keep no
        // case.
        if (c.etat != TEtatLecture::Complet) {
            EXPECT_EQ(lu.nbCas, 0);
        }
    }
}

// A body written out by the component is edited as text, then read back with LireTexte, with no
// file involved.
TEST(DocumentEndommage, AListBlockWithoutItsClosingMarkerInsideAClosedCase)
{
    // A case block that closes around a joint list that does not: the text
    // was edited by hand, and the loads were swallowed by the joints.
    TDocTest d;
    TCalcul *c = d.Ajouter(QStringLiteral("C1"));
    c->DAP->Data.JointsTxt = QStringLiteral("0 0 1 1\r\n");
    c->DAP->Data.ChargesTxt = QStringLiteral("R G U 0 100 1 30\r\n");
    QString corps = d.pb.SaveToString();
    const QString ferme = QStringLiteral("0 0 1 1\r\n< délimstr A >\r\n");
    // Ensures the text to remove is really there, so the replace below cannot silently do nothing
    // and let the test pass.
    ASSERT_TRUE(corps.contains(ferme));
    corps.replace(ferme, QStringLiteral("0 0 1 1\r\n"));
    TDocTest l;
    l.pb.LireTexte(corps);
    EXPECT_EQ(l.pb.Calculs.size(), 1);
    EXPECT_EQ(l.pb.Lecture.Etat, TEtatLecture::Endommage);
}

// The empty line between the case's numbers and its closing marker must not be taken as a cut: the
// case reads whole and none is reported partial.
TEST(DocumentEndommage, AClosedCaseBlockWithAnEmptyLineAfterItsNumbersOpensWhole)
{
    const QByteArray a = Marque('A') + "\r\n";
    const QByteArray cas = "Cas 1\r\nA\r\nd\r\nr\r\n0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n";
    QTemporaryDir dir;
    const QString pf = dir.filePath(QStringLiteral("cas.OVR"));
    ASSERT_TRUE(
        EcrireOctets(pf, Magique + "\r\n\r\n5_4\r\n" + a + a + a + a + a + cas + "\r\n" + a));
    const TLu lu = Lire(pf);
    EXPECT_TRUE(lu.ok);
    EXPECT_EQ(lu.lecture.Etat, TEtatLecture::Complet);
    EXPECT_TRUE(lu.lecture.CasPartiels.isEmpty());
    EXPECT_EQ(lu.nbCas, 1);
    // Only the lines before the numbers are compared, taken up to the CR LF that precedes the
    // first line starting with "0 ".
    EXPECT_TRUE(lu.corps.contains(QString::fromLatin1(cas.left(cas.indexOf("\r\n0 ")))));
}

// Each ending of the second case is tried in two bodies, one framed by markers and one not; both
// must keep two cases, the second with its Repere R2 read.
TEST(DocumentEndommage, ACaseEndingInsideAListIsReadInPartOneStoppingOutsideTheListsIsNot)
{
    // The second case's image, ending at various points; the first is whole.
    const QByteArray a = Marque('A') + "\r\n";
    const QByteArray joints = "ind\r\ndate\r\nR2\r\n12.50 0.00 0.00 0.00 0.00 4.00 1.35 1.50 7 7 "
                              "50 1.10 0.90 30.00 0 0\r\n"
        + a + "J1\r\n";
    const QByteArray charges = joints + a + a + "R G U 0 100 1 30\r\n";
    // The image up to the line where the joints list's opening marker would start.
    const QByteArray avantJoints = joints.left(joints.indexOf(a));
    const QByteArray apresJoints = joints + a;
    const QByteArray apresCharges = charges + a;
    const QByteArray memoEtGlob = a + "m\r\n" + a + a + a;
    const struct
    {
        const char *nom;
        QByteArray image;
        bool partiel;
        const char *joints;
        const char *charges;
        const char *chemin = "";
    } fins[] = {
        { "dans la liste des joints", joints, true, "", "" },
        { "dans la liste des charges", charges, true, "", "" },
        // Missing lines and lists read as empty; only a list begun and not
        // closed tells of a cut.
        { "avant la liste des joints", avantJoints, false, "", "" },
        { "après la liste des joints", apresJoints, false, "J1\r\n", "" },
        { "après la liste des charges", apresCharges, false, "J1\r\n", "R G U 0 100 1 30\r\n" },
        { "après le chemin de l'image", apresCharges + "photo.jpg\r\n", false, "J1\r\n",
            "R G U 0 100 1 30\r\n", "photo.jpg" },
        // Blank lines where a list would begin are no list's marker.
        { "ligne vide avant la liste des joints", avantJoints + "\r\n", false, "", "" },
        { "lignes de blancs avant la liste des joints", avantJoints + "  \r\n\t\r\n", false, "",
            "" },
        { "ligne vide après la liste des joints", apresJoints + "\r\n", false, "J1\r\n", "" },
        { "ligne de blancs après la liste des joints", apresJoints + "   \r\n", false, "J1\r\n",
            "" },
        { "lignes vides après la liste des joints", apresJoints + "\r\n\r\n\r\n", false, "J1\r\n",
            "" },
    };
    for (const auto &f : fins) {
        // In a closed case block, and in an older layout whose cases are
        // not framed: the lists alone tell.
        const QByteArray bloc = Marque('B') + "\r\nC2\r\n" + f.image + Marque('B') + "\r\n";
        const QByteArray c1 = "C1\r\n" + ImageCas("R1");
        const struct
        {
            const char *nom;
            QByteArray corps;
        } corps[] = {
            { "cas encadrés",
                "5_4\r\n" + memoEtGlob + Marque('B') + "\r\n" + c1 + Marque('B') + "\r\n" + bloc },
            { "cas non encadrés", "4_4\r\n" + memoEtGlob + c1 + "C2\r\n" + f.image },
        };
        // Both bodies share the memo, the first whole case and the cut second case, and differ in
        // their first line and in framing.
        for (const auto &c : corps) {
            SCOPED_TRACE(std::string(f.nom) + ", " + c.nom);
            TDocTest l;
            l.pb.LireTexte(QString::fromLatin1(c.corps));
            ASSERT_EQ(l.pb.Calculs.size(), 2);
            const TDonneesAppli &da = *l.pb.Calculs.at(1)->DAP;
            EXPECT_EQ(da.Repere, QStringLiteral("R2"));
            EXPECT_EQ(
                l.pb.Lecture.Etat, f.partiel ? TEtatLecture::Endommage : TEtatLecture::Complet);
            EXPECT_EQ(l.pb.Lecture.CasPartiels,
                f.partiel ? QStringList { QStringLiteral("le cas « C2 » n'a été lu qu'en partie") }
                          : QStringList());
            // Where no cut is told, the lists and image path hold exactly what was written, and
            // jointspix stays empty.
            if (!f.partiel) {
                EXPECT_EQ(da.Data.JointsTxt, QString::fromLatin1(f.joints));
                EXPECT_EQ(da.Data.ChargesTxt, QString::fromLatin1(f.charges));
                EXPECT_EQ(da.Data.DataCalq.PathImage, QString::fromLatin1(f.chemin));
                EXPECT_EQ(da.Data.DataCalq.jointspix, QString());
            }
        }
    }
}

// Lines are joined with CR: zero cases read says "aucun", one takes the singular, two or more the
// plural, and the read-only sentence always ends the message.
TEST(DocumentEndommage, MessageNamesTheFileTheCasesReadAndTheReadOnlyOpening)
{
    TRapportLecture r;
    r.Etat = TEtatLecture::Endommage;
    const QString fin = QStringLiteral(
        "\rIl est ouvert en lecture seule ; « Enregistrer sous » garde ce qui a été lu dans un "
        "autre fichier.");
    EXPECT_EQ(TexteDocumentEndommage(QStringLiteral("/a/p.OVR"), r),
        QStringLiteral("/a/p.OVR :\rle document est endommagé : aucun cas n'a pu être lu") + fin);
    r.NbCasLus = 1;
    EXPECT_EQ(TexteDocumentEndommage(QStringLiteral("/a/p.OVR"), r),
        QStringLiteral("/a/p.OVR :\rle document est endommagé : 1 cas a pu être lu") + fin);
    r.CasPerdus << QStringLiteral("le cas « C2 » n'a pas pu être lu : faute");
    r.NbCasLus = 2;
    EXPECT_EQ(TexteDocumentEndommage(QStringLiteral("/a/p.OVR"), r),
        QStringLiteral("/a/p.OVR :\rle document est endommagé : 2 cas ont pu être lus\r"
                       "le cas « C2 » n'a pas pu être lu : faute")
            + fin);
    // Though added after the lost case, the partial case is listed before it: partial lines come
    // first in the message.
    r.CasPartiels << QStringLiteral("le cas « C3 » n'a été lu qu'en partie");
    EXPECT_EQ(TexteDocumentEndommage(QStringLiteral("/a/p.OVR"), r),
        QStringLiteral("/a/p.OVR :\rle document est endommagé : 2 cas ont pu être lus\r"
                       "le cas « C3 » n'a été lu qu'en partie\r"
                       "le cas « C2 » n'a pas pu être lu : faute")
            + fin);
}
