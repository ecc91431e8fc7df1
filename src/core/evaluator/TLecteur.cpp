/*
 * Scans the text for the evaluator: single characters, names, operators, texts and numbers.
 * Positions are 0-based indices in pos; each reader advances it past what it took, and the
 * operator readers restore it when nothing matches. LireOperateur tries words, then comparison
 * runs, then single-character operators, and falls back to an end marker of priority 0;
 * LirePrefixe keeps that result only when it can be a prefix.
 */
#include "evaluator/TLecteur.h"

#include "shared/Nombres.h"

namespace orvane {

namespace {

// Packs the priority above the code: priority 5 with DIV (0x14) gives 1300.
constexpr std::uint16_t operateur(int priorite, std::uint8_t code)
{
    return static_cast<std::uint16_t>(priorite * 256 + code);
}

bool carComparaison(char16_t c)
{
    return c == u'<' || c == u'>' || c == u'=';
}

bool carNombre(char16_t c)
{
    // Called on upper-cased characters, so 'e' counts too.
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u'E';
}

} // namespace

char16_t TLecteur::prendre()
{
    // At the end of the text the position stays where it is.
    const char16_t c = courant();
    if (!fin())
        ++pos;
    return c;
}

void TLecteur::sauterBlancs()
{
    // Only the space counts as blank.
    while (courant() == u' ')
        ++pos;
}

QString TLecteur::lireNom()
{
    QString nom;
    while (carNom(courant()))
        nom += QChar(majuscule(prendre()));
    return nom;
}

std::unique_ptr<Toperateur> TLecteur::LireOperateur(bool blancsFinissent)
{
    const qsizetype memo = pos;
    if (!blancsFinissent)
        sauterBlancs();

    const qsizetype debutMot = pos;
    QString mot;
    // The whole letter run must match a word: "OUI" matches none, and the position returns to its
    // start.
    while (lettre(courant()))
        mot += QChar(majuscule(prendre()));
    static const struct {
        const char16_t *texte;
        std::uint16_t op;
    } mots[] = {
        {u"OU", operateur(3, codeop::Ou)},   {u"OUEX", operateur(3, codeop::Ouex)},
        {u"ET", operateur(3, codeop::Et)},   {u"NON", operateur(3, codeop::Non)},
        {u"DIV", operateur(5, codeop::Div)}, {u"MOD", operateur(5, codeop::Mod)},
    };
    for (const auto &m : mots)
        if (mot == QStringView(m.texte))
            return std::make_unique<Toperateur>(m.op);
    pos = debutMot;

    QString comp;
    // The longest run of <, > and = must match exactly, so "=<" or "==" is no operator.
    while (carComparaison(courant()))
        comp += QChar(prendre());
    static const struct {
        const char16_t *texte;
        std::uint16_t op;
    } comparaisons[] = {
        {u"=", operateur(3, codeop::Egal)},          {u"<>", operateur(3, codeop::Different)},
        {u"<", operateur(3, codeop::Inferieur)},     {u">", operateur(3, codeop::Superieur)},
        {u"<=", operateur(3, codeop::InferieurEgal)}, {u">=", operateur(3, codeop::SuperieurEgal)},
    };
    for (const auto &m : comparaisons)
        if (comp == QStringView(m.texte))
            return std::make_unique<Toperateur>(m.op);
    pos = debutMot;

    std::uint16_t op = 0;
    switch (courant()) {
    case u'+': op = operateur(4, codeop::Plus); break;
    case u'-': op = operateur(4, codeop::Moins); break;
    case u'&': op = operateur(4, codeop::Concat); break;
    case u'*': op = operateur(5, codeop::Fois); break;
    case u'/': op = operateur(5, codeop::Divise); break;
    case u'^': op = operateur(6, codeop::Puiss); break;
    default:
        // With no operator the position goes back to before any skipped blanks, and the end marker
        // is returned.
        pos = memo;
        return std::make_unique<Toperateur>(operateur(0, codeop::Fin));
    }
    ++pos;
    return std::make_unique<Toperateur>(op);
}

std::unique_ptr<Toperateur> TLecteur::LirePrefixe(bool blancsFinissent)
{
    const qsizetype memo = pos;
    auto op = LireOperateur(blancsFinissent);
    // Any other operator is dropped and read again later as an infix.
    if (op->unaire()) {
        op->posUnaire = true;
        return op;
    }
    pos = memo;
    return nullptr;
}

int TLecteur::LireChaine(Tvaleur &v)
{
    ++pos; // the opening quote
    QString s;
    for (;;) {
        // An unterminated text gives lecFin.
        if (fin())
            return lecFin;
        const char16_t c = prendre();
        // A doubled quote stands for one quote: 'it''s' gives it's.
        if (c == u'\'') {
            if (courant() != u'\'')
                break;
            ++pos;
        }
        s += QChar(c);
    }
    v = Tvaleur::CreateVal(s);
    return lecOK;
}

int TLecteur::LireNombre(Tvaleur &v)
{
    QString run;
    for (;;) {
        const char16_t c = majuscule(courant());
        if (!carNombre(c))
            break;
        prendre();
        run += QChar(c);
        // A sign directly after E belongs to the exponent, so "1E-3" is one run.
        if (c == u'E' && (courant() == u'+' || courant() == u'-'))
            run += QChar(prendre());
    }
    if (run.isEmpty())
        return fin() ? lecFin : lecErreur;
    // A run that fails to convert gives lecFin at the end of the text, lecErreur otherwise.
    const int code = fin() ? lecFin : lecErreur;
    // ".5" is read as "0.5".
    if (run.startsWith(u'.'))
        run.prepend(u'0');
    // A run with '.' or 'E' becomes a real; any other run is converted as an int.
    if (run.contains(u'.') || run.contains(u'E')) {
        double d = 0.0;
        if (!TexteVersReel(run, d))
            return code;
        v = Tvaleur::CreateValD(d);
    } else {
        int i = 0;
        if (!TexteVersEntier(run, i))
            return code;
        v = Tvaleur::CreateValI(i);
    }
    return lecOK;
}

} // namespace orvane
