// Autosave copies of the main window's document: written after a period in
// which the engineer edited it, with nothing else asked, and no save.
#include "controls/TModeleDataControl.h"
#include "controls/TdcMemo.h"
#include "document/TCalcul.h"
#include "document/TDocFich.h"
#include "document/TFichPb.h"
#include "shared/Ansi.h"

#include "Descripteurs.h"
#include "FenetreEssai.h"
#include "MasqueCreation.h"

#include <QDir>
#include <QKeyEvent>

#include <sys/stat.h>

using namespace orvane;
using orvane::test::DescripteursOuverts;
using orvane::test::TMasqueCreation;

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

    // The example opened, given a property, texte added to its memo, a
    // period: its copy.
    void CopierExempleEdite(const QString &texte, QString &copie)
    {
        Demarrer();
        const QString doc = Copier(QStringLiteral("PontPleinCintre.OVR"));
        Ouvrir(doc);
        ASSERT_NE(FichPbActif, nullptr);
        FichPbActif->FH.SetValeur(QStringLiteral("auteur"), QStringLiteral("BM"));
        EditerMemo(texte);
        Periode();
        copie = doc + QStringLiteral(".SVG");
        ASSERT_TRUE(QFile::exists(copie));
    }

    // What the open document holds: header, memo and every case.
    static QString Contenu()
    {
        QString s = FichPbActif->FH.TexteEntete() + FichPbActif->TexteTetePb();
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
    EXPECT_EQ(FichPbActif->FH.GetValeur(QStringLiteral("auteur")), QStringLiteral("BM"));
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

// A copy at every period of typing: each lets go of the handle kept for the
// one it replaces, so that twenty periods later the run holds the
// descriptors it held after the first.
TEST_F(CopiesSvgFenetre, TwentyPeriodsHoldNoMoreDescriptors)
{
    Demarrer();
    const QString doc = Copier(QStringLiteral("PontPleinCintre.OVR"));
    const QString copie = doc + QStringLiteral(".SVG");
    Ouvrir(doc);
    ASSERT_NE(FichPbActif, nullptr);
    const QString memo = FichPbActif->MemoFich;
    QString tape;
    const auto periode = [&](int n) {
        const QString mot = QStringLiteral(" %1").arg(n);
        tape += mot;
        TaperMemo(mot);
        Periode();
        EXPECT_TRUE(DepuisAnsi(Octets(copie)).contains(memo + tape)) << n;
    };
    periode(1);
    const int apresPremiere = DescripteursOuverts();
    ASSERT_GT(apresPremiere, 0);
    for (int n = 2; n <= 21; ++n)
        periode(n);
    EXPECT_EQ(DescripteursOuverts(), apresPremiere);
}

// The permission bits of the file at chemin.
mode_t Mode(const QString &chemin)
{
    struct stat st {};
    return ::stat(QFile::encodeName(chemin).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(07777);
}

// A copy lets no one read what its document does not: it has the
// document's permission bits within the umask, at the first period and at
// the later ones, as the document's bits are then.
TEST_F(CopiesSvgFenetre, ACopyIsAsPrivateAsItsDocument)
{
    const struct
    {
        const char *quoi;
        mode_t masque;
        mode_t document;
        mode_t ensuite;  // the document's bits from the second period on
    } lignes[] = {
        {"0600", 022, 0600, 0600},
        {"0640, then closed to the group", 022, 0640, 0600},
        {"0644 under a mask the others' bits", 027, 0644, 0644},
        {"0600, then opened to the group", 002, 0600, 0660},
        // Each period's copy is a new file: one its owner may not write
        // takes the next all the same.
        {"read-only 0444, then 0400", 022, 0444, 0400},
    };
    Demarrer();
    int n = 0;
    for (const auto &l : lignes) {
        SCOPED_TRACE(l.quoi);
        const TMasqueCreation masque(l.masque);
        const QString doc = Dir.filePath(QStringLiteral("pont%1.OVR").arg(++n));
        ASSERT_TRUE(QFile::rename(Copier(QStringLiteral("PontPleinCintre.OVR")), doc));
        ASSERT_EQ(::chmod(QFile::encodeName(doc).constData(), l.document), 0);
        D.ReponsesQuestion = {IDialogues::Non};
        D.ReponsesConfirmer = {true};  // opened read-only when the account may not write it
        Ouvrir(doc);
        ASSERT_EQ(F->DF->PathFichier(), doc);
        const QString copie = doc + QStringLiteral(".SVG");
        EditerMemo(QStringLiteral("a"));
        Periode();
        ASSERT_TRUE(QFile::exists(copie));
        EXPECT_EQ(Mode(copie), l.document & ~l.masque);
        // Whatever the copy's bits became, the next copy has the document's.
        ASSERT_EQ(::chmod(QFile::encodeName(copie).constData(), 0600), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(doc).constData(), l.ensuite), 0);
        for (const char *texte : {"b", "c"}) {
            EditerMemo(QString::fromLatin1(texte));
            Periode();
            EXPECT_TRUE(DepuisAnsi(Octets(copie)).contains(FichPbActif->MemoFich));
            EXPECT_EQ(Mode(copie), l.ensuite & ~l.masque) << texte;
        }
        EXPECT_TRUE(F->DF->SLSVG().contains(copie));
        EXPECT_FALSE(QFile::exists(doc + QStringLiteral(" (2).SVG")));
    }
}

// A document never saved: its copy has what the save then gives the file.
TEST_F(CopiesSvgFenetre, ACopyOfANewDocumentIsAsPrivateAsItsSave)
{
    const QString ancien = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Dir.path()));
    const struct Retour
    {
        QString dossier;
        ~Retour() { QDir::setCurrent(dossier); }
    } retour{ancien};
    for (const mode_t m : {mode_t(022), mode_t(077), mode_t(027)}) {
        SCOPED_TRACE(m);
        const TMasqueCreation masque(m);
        Demarrer();
        F->AcFichNv->trigger();
        Repos();
        ASSERT_NE(FichPbActif, nullptr);
        ASSERT_TRUE(F->DF->DocNouveau());
        EditerMemo(QStringLiteral("nouveau"));
        Periode();
        const QString copie = Dir.filePath(QStringLiteral("non enregistré.OVR.SVG"));
        ASSERT_TRUE(QFile::exists(copie));
        EXPECT_EQ(Mode(copie), 0666 & ~m);
        const QString doc = Dir.filePath(QStringLiteral("nouveau%1.OVR").arg(m, 0, 8));
        D.ReponsesFichier = {doc};
        F->AcFichEnr->trigger();
        Repos();
        ASSERT_EQ(F->DF->PathFichier(), doc);
        EXPECT_EQ(Mode(copie), Mode(doc));
        D.ReponsesQuestion = {IDialogues::Non};
        F->close();
        F.reset();
        EXPECT_FALSE(QFile::exists(copie));
    }
}

} // namespace
