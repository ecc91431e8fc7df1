// The main window as main() builds it, with what its tests type and read
// back: keys sent one by one, the colour of a tab's caption, the cases'
// text images.
#pragma once

#include "app/TFBaseM2.h"
#include "document/TCalcul.h"
#include "document/TFichPb.h"

#include "FenetreEssai.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStringList>

class FenetrePrincipale : public FenetreEssai
{
protected:
    static void Taper(QWidget *w, const QString &texte)
    {
        w->setFocus();
        if (auto *m = qobject_cast<QPlainTextEdit *>(w))
            m->moveCursor(QTextCursor::End);
        for (QChar c : texte) {
            QKeyEvent p(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &p);
            QKeyEvent r(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &r);
        }
        QApplication::processEvents();
    }

    static inline const QColor Vert{0, 0x80, 0};
    static inline const QColor Rouge{0xFF, 0, 0};
    static inline const QColor Noir{0, 0, 0};

    // The pen the strip paints tab ix's caption with (blue when left as is).
    QColor CouleurOnglet(int ix) const
    {
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter peintre(&image);
        peintre.setPen(Qt::blue);
        bool fond = false;
        F->TCDrawTab(ix, peintre, fond);
        return peintre.pen().color();
    }

    QStringList Images() const
    {
        QStringList l;
        for (orvane::TCalcul *c : orvane::FichPbActif->Calculs)
            l << c->nomtab + u'\n' + c->CalcToStr(false);
        return l;
    }
};
