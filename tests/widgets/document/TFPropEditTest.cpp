/*
 * Tests the file-properties editor, which spreads a header's "name=value" strings over its pages
 * with Remplir and writes them back with Appliquer. The fixture points QSettings at a temporary
 * folder, registers a main window, loads its settings store and then creates the editor; TearDown
 * undoes these steps in reverse. Dialogs are scripted: queued answers are taken in order, and the
 * messages and questions are recorded instead of shown. The last test also checks what the
 * settings store keeps after Cancel.
 */
#include "document/TFPropEdit.h"
#include "document/TFileHeader.h"
#include "shared/DialoguesScript.h"
#include "shared/WinRegFiche.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// A main window with its settings store loaded from a temporary folder.
class PropEdit : public ::testing::Test
{
protected:
    QTemporaryDir Dir;
    // While it lives, the input, confirmation and message dialogs take their answers from its
    // queues and record what they would have shown.
    TDialoguesScriptPortee Dlg;
    QWidget Principale;
    std::unique_ptr<TWinRegFiche> WR;
    // Created by CreerFPropEdit and released by LibererFPropEdit, so the fixture does not own it.
    TFPropEdit *F = nullptr;

    void SetUp() override
    {
        // Must run before any QSettings is opened, so every store in the test lands in the
        // temporary folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Dir.path());
        Principale.setObjectName(QStringLiteral("FBaseM2"));
        DefinirFichePrincipale(&Principale);
        WR = std::make_unique<TWinRegFiche>(&Principale);
        WR->NomAppli = QStringLiteral("Orvane");
        // Loaded before the editor exists; the last test saves with RangeReg(-1) and reads the
        // editor's key back.
        WR->ChargeReg(0);
        F = CreerFPropEdit();
    }
    void TearDown() override
    {
        // Reverse of SetUp: the editor first, then the settings store, then the main window
        // registration.
        LibererFPropEdit();
        WR.reset();
        DefinirFichePrincipale(nullptr);
    }

    // Grid rows read back as "name=value", in display order.
    QStringList Lignes(QTableWidget *g) const { return TFPropEdit::LignesGrille(g); }
};

TEST_F(PropEdit, CommentAndPropertiesGoBackIntoTheHeader)
{
    TFileHeader FH;
    FH.Strings = {QStringLiteral("auteur=KAV"), QStringLiteral("comments=ligne 1\x07ligne 2"),
                  QStringLiteral("ouvrage=pont")};
    F->Remplir(FH, QStringLiteral("divers"));
    // Remplir opens on the property page, and the "comments" line goes to the comment page rather
    // than the grid.
    EXPECT_EQ(F->PC->currentWidget(), F->TBsProp);
    EXPECT_EQ(F->MmComm->toPlainText(), QStringLiteral("ligne 1\nligne 2"));
    EXPECT_EQ(Lignes(F->VLEprop), (QStringList{"auteur=KAV", "ouvrage=pont"}));
    EXPECT_EQ(F->MmDivers->toPlainText(), QStringLiteral("divers"));

    F->VLEprop->item(1, 1)->setText(QStringLiteral("viaduc"));
    F->MmComm->setPlainText(QStringLiteral("a\nb"));
    // Grid rows are written back in order and the comment is appended last, its lines joined by
    // \x07; GetValeur turns each \x07 into \r\n, so "a\nb" is stored as "a\x07b" and read as
    // "a\r\nb".
    F->Appliquer(FH);
    EXPECT_EQ(FH.Strings, (QStringList{"auteur=KAV", "ouvrage=viaduc", "comments=a\x07" "b"}));
    EXPECT_EQ(FH.GetValeur(QStringLiteral("comments")), QStringLiteral("a\r\nb"));

    // an empty comment still gives its line
    F->Remplir(FH, QString());
    F->MmComm->clear();
    F->Appliquer(FH);
    EXPECT_EQ(FH.Strings.last(), QStringLiteral("comments="));
}

TEST_F(PropEdit, AddingChecksTheNameAndAsksAgain)
{
    TFileHeader FH;
    FH.Strings = {QStringLiteral("auteur=KAV")};
    F->Remplir(FH, QString());
    // Answers are used one per question: "Auteur" clashes with "auteur" regardless of case, "a=b"
    // and the empty name are invalid, and "comments" is accepted, giving four questions and three
    // messages.
    Dlg.ReponsesSaisie = {QStringLiteral("Auteur"), QStringLiteral("a=b"), QString(), QStringLiteral("comments")};
    F->BtAjouterClick();
    EXPECT_EQ(Dlg.Messages, (QStringList{"la propriété existe déjà",
                                         "nom de propriété invalide : il ne peut être vide ni contenir « = »",
                                         "nom de propriété invalide : il ne peut être vide ni contenir « = »"}));
    EXPECT_EQ(Dlg.Questions, QStringList(4, QStringLiteral("nom à créer?")));
    // The accepted name is appended with an empty value.
    EXPECT_EQ(Lignes(F->VLEprop), (QStringList{"auteur=KAV", "comments="}));

    // a "comments" row is overwritten by the comment page, removed when empty
    F->Appliquer(FH);
    EXPECT_EQ(FH.Strings, QStringList{"auteur=KAV"});
}

TEST_F(PropEdit, ButtonsFollowThePage)
{
    TFileHeader FH;
    FH.Strings = {QStringLiteral("auteur=KAV"), QStringLiteral("ouvrage=pont")};
    F->Remplir(FH, QString());
    F->show();
    F->PC->setCurrentWidget(F->TBsComm);
    // The Add button is hidden on the comment page but shows on the miscellaneous page.
    EXPECT_FALSE(F->BtAjouter->isVisible());
    F->PC->setCurrentWidget(F->TBsDivers);
    EXPECT_TRUE(F->BtAjouter->isVisible());
    Dlg.ReponsesSaisie = {QStringLiteral("x")};
    // On the miscellaneous page neither button asks anything, so the queued "x" is never used.
    F->BtAjouterClick();
    F->BtSupprimerClick();
    EXPECT_TRUE(Dlg.Questions.isEmpty());

    F->PC->setCurrentWidget(F->TBsProp);
    F->VLEprop->setCurrentCell(1, 0);
    // The first confirmation is refused and keeps the row; the second removes it, and both times
    // the same question is asked.
    Dlg.ReponsesConfirmer = {false, true};
    F->BtSupprimerClick();
    F->BtSupprimerClick();
    EXPECT_EQ(Dlg.Questions, (QStringList(2, QStringLiteral("supprimer la propriété ouvrage ?"))));
    EXPECT_EQ(Lignes(F->VLEprop), QStringList{"auteur=KAV"});
    F->hide();
}

TEST_F(PropEdit, CancelKeepsTheHeaderButStoresTheInternalNames)
{
    TFileHeader FH;
    FH.Strings = {QStringLiteral("auteur=KAV")};
    // EditerProprietesFichier runs the editor modally, so these steps are posted to run once its
    // event loop has started.
    QTimer::singleShot(0, F, [this] {
        F->PC->setCurrentWidget(F->TBsInt);
        Dlg.ReponsesSaisie = {QStringLiteral("NOM")};
        F->BtAjouterClick();
        // Maps the new internal name NOM to "auteur"; the edit to the property grid just after is
        // dropped by Cancel.
        F->VLEnomsint->item(0, 1)->setText(QStringLiteral("auteur"));
        F->VLEprop->item(0, 1)->setText(QStringLiteral("autre"));
        F->BBann->click();
    });
    EXPECT_FALSE(EditerProprietesFichier(FH, QString()));
    EXPECT_EQ(FH.Strings, QStringList{"auteur=KAV"});
    // Writes the settings out so the stored internal names can be read back.
    WR->RangeReg(-1);
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KAV"), QStringLiteral("Orvane"));
    EXPECT_EQ(s.value("FPropEdit/HeaderData").toString(), QStringLiteral("NOM=auteur"));

    // OK applies the pages
    QTimer::singleShot(0, F, [this] { F->BBok->click(); });
    EXPECT_TRUE(EditerProprietesFichier(FH, QString()));
    EXPECT_EQ(FH.Strings, (QStringList{"auteur=KAV", "comments="}));
}

} // namespace
