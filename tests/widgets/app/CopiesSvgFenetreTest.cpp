// Autosave copies of the main window's document: written after a period in
// which the engineer edited it, with nothing else asked, and no save.
#include "controls/TModeleDataControl.h"
#include "controls/TdcMemo.h"
#include "document/TDocFich.h"
#include "document/TFichPb.h"

#include "FenetreEssai.h"

#include <QKeyEvent>

using namespace orvane;

namespace {

class CopiesSvgFenetre : public FenetreEssai
{
protected:
    static QByteArray Octets(const QString &chemin)
    {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }

    void Periode()
    {
        F->DF->TimerSvgAuto();
        Repos();
    }
};

TEST_F(CopiesSvgFenetre, AnEditedDocumentIsCopiedAfterThePeriodAndStaysModified)
{
    Demarrer();
    const QString doc = Copier(QStringLiteral("PontPleinCintre.OVR"));
    const QString copie = doc + QStringLiteral(".SVG");
    const QByteArray avant = Octets(doc);
    Ouvrir(doc);
    ASSERT_NE(FichPbActif, nullptr);
    D.Questions.clear();
    Periode();
    EXPECT_FALSE(QFile::exists(copie));

    // An edit of the memo, taken as any command takes it.
    F->MemoFich->setFocus();
    F->MemoFich->moveCursor(QTextCursor::End);
    QKeyEvent p(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(F->MemoFich, &p);
    ASSERT_TRUE(TModeleDataControl::EnregistrerTousChangements());
    Repos();
    ASSERT_TRUE(FichPbActif->MemoFich.endsWith(u'x'));
    Periode();
    EXPECT_TRUE(Octets(copie).contains(FichPbActif->MemoFich.toLatin1()));
    EXPECT_EQ(Octets(doc), avant);
    EXPECT_TRUE(D.Questions.isEmpty());
    EXPECT_TRUE(FichPbActif->DU.Modified());
    EXPECT_TRUE(F->AcFichEnr->isEnabled());

    // Nothing new, nothing written.
    QFile::remove(copie);
    Periode();
    EXPECT_FALSE(QFile::exists(copie));
}

} // namespace
