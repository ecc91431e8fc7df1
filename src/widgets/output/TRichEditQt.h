#pragma once

#include "shared/IRichEdit.h"

class QTextEdit;

namespace orvane {

// A text edit as the destination of rich-text listings and markup.
class TRichEditQt : public IRichEdit
{
public:
    explicit TRichEditQt(QTextEdit *edit);

    void Effacer() override;
    TAttributsTexte Attributs() const override;
    void DefinirAttributs(const TAttributsTexte &a) override;
    void InsererTexte(const QString &texte) override;

private:
    QTextEdit *FEdit;
    TAttributsTexte FAttributs;
};

} // namespace orvane
