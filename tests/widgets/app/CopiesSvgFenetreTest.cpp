// Autosave copies of the main window's document: written after a period in
// which the engineer edited it, with nothing else asked, and no save.
#include "controls/TModeleDataControl.h"
#include "controls/TdcMemo.h"
#include "document/TCalcul.h"
#include "document/TDocFich.h"
#include "document/TFichPb.h"
#include "shared/Ansi.h"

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

    // Words typed at the end of the memo, which keeps the focus.
    void TaperMemo(const QString &texte)
    {
        F->MemoFich->setFocus();
        F->MemoFich->moveCursor(QTextCursor::End);
        QKeyEvent p(QEvent::KeyPress, 0, Qt::NoModifier, texte);
        QApplication::sendEvent(F->MemoFich, &p);
    }

    // An edit of the memo, taken as any command takes it.
    void EditerMemo(const QString &texte)
    {
        TaperMemo(texte);
        ASSERT_TRUE(TModeleDataControl::EnregistrerTousChangements());
        Repos();
    }

    // The example opened, texte added to its memo, a period: its copy.
    void CopierExempleEdite(const QString &texte, QString &copie)
    {
        Demarrer();
        const QString doc = Copier(QStringLiteral("PontPleinCintre.OVR"));
        Ouvrir(doc);
        ASSERT_NE(FichPbActif, nullptr);
        EditerMemo(texte);
        Periode();
        copie = doc + QStringLiteral(".SVG");
        ASSERT_TRUE(QFile::exists(copie));
    }

    // What the open document holds: header, memo and every case.
    static QString Contenu()
    {
        QString s = FichPbActif->TexteTetePb();
        for (const TCalcul *c : std::as_const(FichPbActif->Calculs))
            s += c->SaveToStr(false);
        return s;
    }
};

// The copy is a document: the open command reads it back as the one copied.
TEST_F(CopiesSvgFenetre, TheCopyOpensAsTheDocumentItCopies)
{
    QString copie;
    ASSERT_NO_FATAL_FAILURE(CopierExempleEdite(QStringLiteral("é"), copie));
    const QString copiee = Contenu();
    const qsizetype nbCas = FichPbActif->Calculs.size();

    D.Messages.clear();
    D.ReponsesQuestion = {IDialogues::Non};
    Ouvrir(copie);
    ASSERT_NE(FichPbActif, nullptr);
    EXPECT_EQ(F->DF->PathFichier(), copie);
    EXPECT_TRUE(D.Messages.isEmpty()) << D.Messages.join(u'|').toStdString();
    EXPECT_EQ(FichPbActif->Calculs.size(), nbCas);
    EXPECT_TRUE(FichPbActif->MemoFich.endsWith(QStringLiteral("é")));
    EXPECT_EQ(Contenu(), copiee);
    EXPECT_FALSE(FichPbActif->DU.Modified());
}

// The copy, opened, edited and saved, is the engineer's document: quitting
// keeps it as saved.
TEST_F(CopiesSvgFenetre, TheCopyOpenedAndSavedOutlivesTheRun)
{
    QString copie;
    ASSERT_NO_FATAL_FAILURE(CopierExempleEdite(QStringLiteral("copié"), copie));

    D.ReponsesQuestion = {IDialogues::Non};
    Ouvrir(copie);
    ASSERT_EQ(F->DF->PathFichier(), copie);
    TaperMemo(QStringLiteral(" puis enregistré"));
    Repos();
    ASSERT_TRUE(F->AcFichEnr->isEnabled());
    F->AcFichEnr->trigger();
    Repos();
    const QByteArray enregistre = Octets(copie);
    ASSERT_TRUE(DepuisAnsi(enregistre).contains(QStringLiteral("copié puis enregistré")));

    D.ReponsesQuestion = {IDialogues::Non};
    F->close();
    F.reset();
    EXPECT_EQ(Octets(copie), enregistre);
}

// Words typed in the memo of a document just opened, and not left, are an
// edit: the period copies them, and words typed after that copy, the next.
TEST_F(CopiesSvgFenetre, WordsTypedAndNotLeftAreCopiedPeriodAfterPeriod)
{
    Demarrer();
    const QString doc = Copier(QStringLiteral("PontPleinCintre.OVR"));
    const QString copie = doc + QStringLiteral(".SVG");
    Ouvrir(doc);
    ASSERT_NE(FichPbActif, nullptr);
    const QString memo = FichPbActif->MemoFich;
    TaperMemo(QStringLiteral(" relevé du jour"));
    Periode();
    EXPECT_TRUE(DepuisAnsi(Octets(copie)).contains(memo + QStringLiteral(" relevé du jour")));
    TaperMemo(QStringLiteral(" et la clé"));
    Periode();
    EXPECT_TRUE(DepuisAnsi(Octets(copie)).contains(memo + QStringLiteral(" relevé du jour et la clé")));
    // Still being typed: the document itself holds none of it.
    EXPECT_EQ(FichPbActif->MemoFich, memo);
    EXPECT_EQ(F->focusWidget(), F->MemoFich);
}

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

    EditerMemo(QStringLiteral("x"));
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
