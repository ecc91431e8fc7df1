/*
 * Tests the coding of undo records and the undo/redo history. CoderEnregistrementUR joins code,
 * label, extra and data with SepChampUR, and decoding splits on the first separators only, so the
 * data may hold any separator. THistoriqueUR keeps undo and redo stacks of coded records, newest
 * first, joined by SepEnregUR in aDefaire.
 */
#include "controls/EnregistrementUR.h"
#include "controls/THistoriqueUR.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(EnregistrementUR, DataMayHoldTheFieldSeparator)
{
    // The data deliberately holds both SepChampUR and SepValeurUR.
    const QString data = QStringLiteral("0000000A") + SepChampUR + QStringLiteral("a\r\n") + SepValeurUR
                         + SepChampUR + QStringLiteral("0000000B") + SepChampUR + SepValeurUR + SepChampUR;
    const TEnregistrementUR e{CodeURValeurs, QStringLiteral("libellé"), QStringLiteral("00000001 00000002"), data};
    const QString s = CoderEnregistrementUR(e);
    // CodeURValeurs is written as "1", and the data goes out unchanged after the second separator.
    EXPECT_EQ(s, QStringLiteral("1libellé") + SepChampUR + e.Extra + SepChampUR + data);
    const TEnregistrementUR d = DecoderEnregistrementUR(s);
    EXPECT_EQ(d.Code, CodeURValeurs);
    EXPECT_EQ(d.Libelle, e.Libelle);
    EXPECT_EQ(d.Extra, e.Extra);
    EXPECT_EQ(d.Data, data);

    // A text without separators decodes to code and label only. An empty text gives a null code.
    const TEnregistrementUR court = DecoderEnregistrementUR(QStringLiteral("0seul"));
    EXPECT_EQ(court.Libelle, QStringLiteral("seul"));
    EXPECT_TRUE(court.Data.isEmpty());
    EXPECT_TRUE(DecoderEnregistrementUR(QString()).Code.isNull());
}

TEST(HistoriqueUR, PushPopAndInverse)
{
    auto enreg = [](const QString &l) { return CoderEnregistrementUR({CodeURValeurs, l, {}, {}}); };
    THistoriqueUR h;
    EXPECT_TRUE(h.DepilerUR(THistoriqueUR::URundo).isEmpty());
    h.EmpilerUndo(enreg(QStringLiteral("A")));
    h.EmpilerUndo(enreg(QStringLiteral("B")));
    EXPECT_EQ(h.aDefaire(), enreg(QStringLiteral("B")) + SepEnregUR + enreg(QStringLiteral("A")));
    EXPECT_EQ(h.Libelles(THistoriqueUR::URundo), (QStringList{QStringLiteral("B"), QStringLiteral("A")}));

    // DepilerUR takes the newest record. EmpilerInverseUR from the undo side puts it on the redo
    // stack, and from the redo side puts it back on undo.
    const QString b = h.DepilerUR(THistoriqueUR::URundo);
    EXPECT_EQ(b, enreg(QStringLiteral("B")));
    h.EmpilerInverseUR(THistoriqueUR::URundo, b);
    EXPECT_TRUE(h.CanRedo());
    EXPECT_EQ(h.DepilerUR(THistoriqueUR::URredo), b);
    h.EmpilerInverseUR(THistoriqueUR::URredo, b);
    EXPECT_EQ(h.Libelles(THistoriqueUR::URundo).first(), QStringLiteral("B"));

    h.EmpilerInverseUR(THistoriqueUR::URundo, enreg(QStringLiteral("C")));
    // A fresh EmpilerUndo empties the redo stack that the inverse push of C had filled.
    h.EmpilerUndo(enreg(QStringLiteral("D")));
    EXPECT_FALSE(h.CanRedo());

    // Blank labels are left out of the list shown.
    h.EmpilerUndo(enreg(QStringLiteral("  ")));
    // The stack holds D, B, A and the blank record, and only the three non-blank labels are
    // listed.
    EXPECT_EQ(h.Libelles(THistoriqueUR::URundo).size(), 3);
    h.Clear();
    EXPECT_FALSE(h.CanUndo());
}
