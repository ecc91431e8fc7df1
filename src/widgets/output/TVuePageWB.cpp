#include "output/TVuePageWB.h"

#include "output/IPressePapiers.h"
#include "output/StyleTablesVue.h"
#include "output/TexteDePageHtml.h"

#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>

namespace orvane {

TVuePageWB::TVuePageWB(QWidget *parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    Page.OnChange = [this] { Recharger(); };
}

TVuePageWB::~TVuePageWB()
{
    Page.OnChange = nullptr;
}

void TVuePageWB::Recharger()
{
    // The view's HTML reader applies a style sheet given apart, not the STYLE
    // element that heads the page.
    static const QRegularExpression style(QStringLiteral("<style[^>]*>(.*)</style>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = style.match(Page.Html());
    const QString regles = m.hasMatch() ? m.captured(1) : QString();
    document()->setDefaultStyleSheet(regles);
    setHtml(Page.Html());
    AppliquerStyleTables(document(), Page.Html(), regles);
    document()->setModified(false);
    setReadOnly(!Page.ModeEdition);
    setEnabled(true);
}

void TVuePageWB::CopierPage()
{
    if (!document()->isModified()) {
        CopierPageWB(&Page);
        return;
    }
    // The root element only, as for an unedited page: no document type inside the fragment.
    QString html = document()->toHtml();
    html.remove(
        0, std::max<qsizetype>(0, html.indexOf(QLatin1String("<html"), 0, Qt::CaseInsensitive)));
    TContenuPressePapiers c;
    c.Texte = TexteDePageHtml(html);
    c.Html = html;
    c.FormatHtml = DonneesCfHtml(html, QString(), QString());
    PressePapiers().Ecrire(c, true);
}

} // namespace orvane
