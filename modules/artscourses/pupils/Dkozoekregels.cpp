/*
 * Decides whether a pupil search may start, cleans the typed id and combines the e-mail
 * conditions. EmailKoppelingen first turns the user's choices into joins, and EmailGroep then
 * folds those joins over the matches by position, so both lists must keep the same order.
 */
#include "Dkozoekregels.h"

#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

namespace Dkozoekregels {

bool KanZoeken(const TCriteria& c)
{
    if (!c.Naam.isEmpty() || !c.Voornaam.isEmpty() || !c.ID.isEmpty() || c.Geboorte)
        return true;
    if (!c.Instelling)
        return false;
    // The street length is taken as given, with blanks counted.
    return !c.Telefoon.isEmpty() || c.Straat.length() > 2 || !c.Lokaal.isEmpty() || !c.Klas.isEmpty() || c.Vestiging
        || c.Lesgever || !c.EmailLeerling.isEmpty() || !c.EmailVader.isEmpty() || !c.EmailMoeder.isEmpty()
        || !c.EmailVoogd.isEmpty();
}

QString ZonderSpaties(const QString& tekst)
{
    QString zonder;
    for (const QChar ch : tekst)
        if (!ch.isSpace())
            zonder += ch;
    return zonder;
}

int ZoekID(const QString& tekst)
{
    const QString id = ZonderSpaties(tekst);
    if (id.isEmpty())
        return -1;
    bool ok = false;
    const int waarde = id.toInt(&ok);
    // toInt accepts a leading plus, so that is refused separately. A number beyond the int range
    // leaves `ok` false and raises the same error.
    if (!ok || waarde < 0 || id.startsWith(QLatin1Char('+')))
        Qumoutils::RaiseClientError(S("ID moet een geheel getal zijn"));
    return waarde;
}

QList<TEmailKoppeling> EmailKoppelingen(const QList<bool>& gegeven, const QList<bool>& en)
{
    QList<TEmailKoppeling> koppelingen;
    bool eerste = true;
    for (int i = 0; i < gegeven.size(); ++i) {
        if (!gegeven.at(i)) {
            koppelingen << TEmailKoppeling::Geen;
            continue;
        }
        // value(i) gives false past the end of `en`, so a missing choice becomes "of".
        koppelingen << (eerste || !en.value(i) ? TEmailKoppeling::Of : TEmailKoppeling::En);
        eerste = false;
    }
    return koppelingen;
}

bool EmailGroep(const QList<TEmailKoppeling>& koppelingen, const QList<bool>& treffers)
{
    bool gegeven = false;
    bool resultaat = false;
    for (int i = 0; i < koppelingen.size(); ++i) {
        switch (koppelingen.at(i)) {
        case TEmailKoppeling::Geen:
            break;
        case TEmailKoppeling::Of:
            // "En" does not bind tighter than "of": joins Of, Of, En with matches true, false,
            // false give (true or false) and false, so false.
            resultaat = resultaat || treffers.value(i);
            gegeven = true;
            break;
        case TEmailKoppeling::En:
            resultaat = resultaat && treffers.value(i);
            gegeven = true;
            break;
        }
    }
    return !gegeven || resultaat;
}

} // namespace Dkozoekregels
