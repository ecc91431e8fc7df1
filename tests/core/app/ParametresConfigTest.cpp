/*
 * Tests TParametresConfig, which is built from a spec text of CR LF lines, each a type and a label
 * joined by the character 1, and a text of values joined the same way, one value per line. The
 * tests check how types, labels and values are read and which lines can be searched or changed.
 * They then edit each type through scripted dialog answers and choose a printer through injected
 * list functions.
 */
#include "app/ParametresConfig.h"

#include "shared/DialoguesScript.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvane;

namespace {
// Character 1 joins the fields of a spec line and also the values.
const QChar S(1);
QString Ligne(const QString &type, const QString &libelle)
{
    return type + S + libelle;
}
} // namespace

TEST(ParametresConfig, TypesLabelsValuesAndButtons)
{
    // The type " 1 " is read as '1' once trimmed, and an empty type reads as '0'.
    const QString spec = Ligne(QStringLiteral(" 1 "), QStringLiteral("dossier par défaut")) + "\r\n"
        + Ligne(QString(), QStringLiteral("titre")) + "\r\n"
        + Ligne(QStringLiteral("8"), QStringLiteral("imprimante")) + "\r\n"
        + Ligne(QStringLiteral("4"), QStringLiteral("nombre")) + "\r\n";
    // The values line up with the spec lines: "/tmp", an empty title value, "lp" and "3".
    const TParametresConfig p(spec, QStringLiteral("/tmp") + S + S + QStringLiteral("lp") + S + "3");
    ASSERT_EQ(p.NbLignes(), 4);
    EXPECT_EQ(p.Type(0), u'1');
    EXPECT_EQ(p.Type(1), u'0');
    // An index past the last line gives type '0' rather than failing.
    EXPECT_EQ(p.Type(9), u'0');
    EXPECT_EQ(p.Libelle(0), QStringLiteral("dossier par défaut"));
    EXPECT_EQ(p.Valeur(2), QStringLiteral("lp"));
    EXPECT_TRUE(p.PeutRechercher(0));
    EXPECT_FALSE(p.PeutRechercher(1));
    EXPECT_TRUE(p.PeutRechercher(2));
    EXPECT_FALSE(p.PeutRechercher(3));
    EXPECT_FALSE(p.PeutModifier(-1));
}

TEST(ParametresConfig, EditsByTypeWithScriptedAnswers)
{
    // The scoped script supplies the dialog answers and records the questions and messages shown.
    TDialoguesScriptPortee d;
    QTemporaryDir tmp;
    const QString dossier = QDir(tmp.path()).absolutePath();
    const QString spec = Ligne("1", "dossier") + "\r\n" + Ligne("3", "oui ou non") + "\r\n"
        + Ligne("4", "entier") + "\r\n" + Ligne("5", "texte") + "\r\n" + Ligne("7", "couleur")
        + "\r\n" + Ligne("0", "titre") + "\r\n" + Ligne("6", "nom") + S + "textes (*.txt)|*.txt" + S
        + "txt";
    TParametresConfig p(spec, QStringLiteral("/ancien") + S + "T" + S + "5" + S + "t" + S + "x" + S
        + "entête" + S + "a.txt");

    // folder: edited as text without search, chosen with it
    d.ReponsesSaisie = {QStringLiteral("/autre")};
    EXPECT_TRUE(p.Editer(0, false));
    EXPECT_EQ(p.Valeur(0), QStringLiteral("/autre"));
    d.ReponsesFichier = {dossier + "/"};
    // The folder chosen with a trailing slash is stored without it.
    EXPECT_TRUE(p.Editer(0, true));
    EXPECT_EQ(p.Valeur(0), dossier);

    // A refused confirmation is stored as "F", and the question is the label followed by " ?".
    d.ReponsesConfirmer = {false};
    EXPECT_TRUE(p.Editer(1, false));
    EXPECT_EQ(p.Valeur(1), QStringLiteral("F"));
    EXPECT_EQ(d.Questions.constLast(), QStringLiteral("oui ou non ?"));

    // integer: refused without trimming success, accepted between blanks
    d.ReponsesSaisie = {QStringLiteral("12a"), QStringLiteral(" 12 ")};
    EXPECT_FALSE(p.Editer(2, false));
    EXPECT_EQ(p.Valeur(2), QStringLiteral("5"));
    EXPECT_TRUE(p.Editer(2, false));
    EXPECT_EQ(p.Valeur(2), QStringLiteral("12"));

    d.ReponsesSaisie = {QStringLiteral(" libre ")};
    EXPECT_TRUE(p.Editer(3, false));
    EXPECT_EQ(p.Valeur(3), QStringLiteral(" libre "));

    // an unreadable colour opens on black; the choice is stored in decimal
    d.ReponsesCouleur = {QVariant(quint32(255))};
    EXPECT_TRUE(p.Editer(4, false));
    EXPECT_EQ(p.Valeur(4), QStringLiteral("255"));
    EXPECT_EQ(CouleurParametre(QStringLiteral("x")), 0u);

    // A title line of type 0 is not editable, so its value stays as it was.
    EXPECT_FALSE(p.Editer(5, false));
    EXPECT_EQ(p.Valeur(5), QStringLiteral("entête"));

    // file name only
    d.ReponsesFichier = {dossier + "/b.txt"};
    EXPECT_TRUE(p.Editer(6, true));
    EXPECT_EQ(p.Valeur(6), QStringLiteral("b.txt"));

    // a cancelled chooser changes nothing
    EXPECT_FALSE(p.Editer(0, true));
    EXPECT_EQ(p.Valeur(0), dossier);
}

TEST(ParametresConfig, PrinterFromTheListChoice)
{
    TParametresConfig p(Ligne("8", "imprimante"), QStringLiteral("ancienne"));
    QString legende;
    p.ListeImprimantes = [] { return QStringList{QStringLiteral("lp0"), QStringLiteral("lp1")}; };
    QString reponse = QStringLiteral("lp1");
    // This chooser returns true even for a name that is not listed, giving index -1 and an empty
    // choice. Editer still reports false then, as checked below.
    p.ChoisirDansListe = [&](int &index, const QStringList &items, const QString &titre, QString &choix) {
        legende = titre;
        index = int(items.indexOf(reponse));
        choix = index < 0 ? QString() : items.at(index);
        return true;
    };
    EXPECT_TRUE(p.Editer(0, true));
    EXPECT_EQ(p.Valeur(0), QStringLiteral("lp1"));
    EXPECT_EQ(legende, QStringLiteral("choisir l'imprimante"));
    reponse = QStringLiteral("aucune");
    EXPECT_FALSE(p.Editer(0, true));
    EXPECT_EQ(p.Valeur(0), QStringLiteral("lp1"));
}
