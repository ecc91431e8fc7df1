#include "shared/DialoguesQt.h"

#include "output/CouleurQt.h"

#include "shared/Curseurs.h"
#include "shared/Placement.h"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QFileDialog>
#include <QInputDialog>
#include <QScreen>

namespace orvane {

namespace {

QWidget *Parent()
{
    return QApplication::activeWindow();
}

QString Titre()
{
    return QApplication::applicationName();
}

} // namespace

QString TexteAffichable(const QString &texte)
{
    QString t = texte;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t;
}

namespace {

// Places itself once its final size is known, that is when it shows.
class TBoiteAuCurseur : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;
    QPoint Souris;

protected:
    void showEvent(QShowEvent *e) override
    {
        QMessageBox::showEvent(e);
        const QScreen *ecran = QGuiApplication::primaryScreen();
        const QSize tailleEcran = ecran ? ecran->size() : QSize(1 << 16, 1 << 16);
        move(PositionAuCurseur(Souris, frameGeometry().size(), tailleEcran));
    }
};

} // namespace

QMessageBox::StandardButton MessageAuCurseur(const QString &msg, QMessageBox::Icon type,
                                             QMessageBox::StandardButtons boutons)
{
    TBoiteAuCurseur boite(type, Titre(), TexteAffichable(msg), boutons, Parent());
    boite.Souris = QCursor::pos();
    // With no cursor forced the box shows its own, the arrow: the command's
    // busy cursor goes while it waits, and no application-wide cursor comes
    // back over a dialog that waits with none.
    const TCurseursPropres propres;
    return QMessageBox::StandardButton(boite.exec());
}

void TDialoguesQt::Message(const QString &texte)
{
    // Among several cases calculated at once, the title names the one concerned.
    const QString sujet = SujetMessages();
    const QString titre = sujet.isEmpty() ? Titre() : Titre() + QStringLiteral(" : ") + sujet;
    QMessageBox boite(QMessageBox::NoIcon, titre, TexteAffichable(texte), QMessageBox::Ok, Parent());
    boite.exec();
}

bool TDialoguesQt::Confirmer(const QString &texte)
{
    return MessageAuCurseur(texte, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

IDialogues::Reponse TDialoguesQt::QuestionOuiNonAnnuler(const QString &texte)
{
    QMessageBox boite(QMessageBox::Question, Titre(), TexteAffichable(texte),
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Parent());
    switch (boite.exec()) {
    case QMessageBox::Yes:
        return Oui;
    case QMessageBox::No:
        return Non;
    default:
        return Annuler;
    }
}

bool TDialoguesQt::SaisirTexte(const QString &titre, const QString &invite, QString &valeur)
{
    bool ok = false;
    const QString r = QInputDialog::getText(Parent(), titre, TexteAffichable(invite),
                                            QLineEdit::Normal, valeur, &ok);
    if (ok)
        valeur = r;
    return ok;
}

bool TDialoguesQt::OuvrirFichier(const QString &titre, const QString &filtre, QString &chemin)
{
    const QString r = QFileDialog::getOpenFileName(Parent(), titre, chemin, filtre);
    if (r.isEmpty())
        return false;
    chemin = QDir::toNativeSeparators(r);
    return true;
}

bool TDialoguesQt::EnregistrerFichier(const QString &titre, const QString &filtre, QString &chemin)
{
    // Replacing an existing file is asked by the caller, once the filter's
    // extension is applied to the name.
    const QString r = QFileDialog::getSaveFileName(Parent(), titre, chemin, filtre, nullptr,
                                                   QFileDialog::DontConfirmOverwrite);
    if (r.isEmpty())
        return false;
    chemin = QDir::toNativeSeparators(r);
    return true;
}

bool TDialoguesQt::ChoisirDossier(const QString &titre, QString &dossier)
{
    const QString r = QFileDialog::getExistingDirectory(Parent(), titre, dossier);
    if (r.isEmpty())
        return false;
    dossier = QDir::toNativeSeparators(r);
    return true;
}

bool TDialoguesQt::ChoisirCouleur(quint32 &couleur)
{
    const QColor c = QColorDialog::getColor(CouleurVersQColor(TCouleurTrace(couleur)), Parent());
    if (!c.isValid())
        return false;
    couleur = quint32(QColorVersCouleur(c));
    return true;
}

} // namespace orvane
