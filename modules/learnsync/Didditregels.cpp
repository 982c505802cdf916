/*
 * Turns the stored numbers and codes of the Diddit synchronisation into Dutch texts, view filters
 * and decisions about dates, without keeping state of its own. The constant tables are indexed by
 * the stored value, so an entry's position is its meaning. Soort and ViewFilter raise a client
 * error on an index they do not know, while the text lookups answer an unknown or null value with
 * an empty string.
 */
#include "Didditregels.h"

#include "comn/Qumoutils.h"
#include "rtl/Literal.h"
#include "rtl/Rtlerrors.h"
#include "exchange/sync/Admsynctypes.h"

#include <cmath>
#include <cstdlib>

namespace Didditregels {

namespace {

// The order is fixed: the same index picks the branch in LeesDiddit, fills the type list of the
// management screen and marks study groups there as 3.
constexpr TDidditSoort cSoorten[] = {
    {"Leerlingen", "DSPDidditOverzichtLL", 5, 1, "Leerling"},
    {"Personeelsleden", "DSPDidditOverzichtPS", 7, 8, "personeelslid"},
    {"Klasgroepen", "DSPDidditOverzichtKG", 9, 4, "Klasgroep"},
    {"Studiegroepen", "DSPDidditOverzichtSG", 11, 15, "Lesverdeling studiegroep"},
};

const char* const cStatussen[] = {"Nieuw",    "Klaar om te maken",      "Aanmaken mislukt",    "Gemaakt",
                                  "Verwijdering gepland", "Verwijdering mislukt", "Verwijderd", "Update mislukt"};

const char* const cRequestTypes[] = {"POST", "PUT", "GET", "DELETE", "PATCH"};

const char* const cLogTypes[] = {"Start", "Stop", "Telling acties", "Fout", "log", "Verwijdering acties"};

// N is deduced from the table, so the bound follows its length. With the eight states, 3 gives
// "Gemaakt", while 8, -1 or a text that is no number gives an empty string.
template <std::size_t N>
QString Tekst(const char* const (&texts)[N], const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return QString();
    bool ok = false;
    const int index = value.toInt(&ok);
    return ok && index >= 0 && index < int(N) ? S(texts[index]) : QString();
}

} // namespace

const TDidditSoort& Soort(int index)
{
    if (index < 0 || index >= SoortCount())
        Qumoutils::RaiseClientError(S("Type ") + QString::number(index) + S(" is niet gekend."));
    return cSoorten[index];
}

int SoortCount() { return int(std::size(cSoorten)); }

QString StatusTekst(const QVariant& status) { return Tekst(cStatussen, status); }

QString ViewFilter(int index)
{
    switch (index) {
    case 0:
        return QString();
    case 1:
        // States 3 and 6 are "Gemaakt" and "Verwijderd", the finished ones; 0, 1, 2, 4, 5 and 7
        // remain. Records without a state are left out explicitly.
        return S("(not (DD_Status in (3, 6)) and (DD_Status is not null))");
    case 2:
        return S("(DD_ID is null)");
    case 3:
        return S("(not (DD_Status in (3, 6)))");
    default:
        Qumoutils::RaiseClientError(S("Onbekende filter ID"));
    }
}

QString ActieTekst(const QString& action)
{
    return action == S("D") ? S("Verwijderen") : S("Aanmaken of wijzigen");
}

QString BronTypeTekst(const QVariant& sourceType)
{
    if (sourceType.isNull() || !sourceType.isValid())
        return QString();
    const int value = sourceType.toInt();
    if (value < 0 || value > 255)
        return QString();
    return Admsynctypes::StringSyncSourceType(TSyncSourceType(value));
}

QString RequestTypeTekst(const QVariant& requestType) { return Tekst(cRequestTypes, requestType); }

QString LogTypeTekst(const QVariant& logType) { return Tekst(cLogTypes, logType); }

int MaandenTussen(const QDate& van, const QDate& tot)
{
    // The order of the dates does not matter. For example, 60 days / 30.4375 = 1.97 gives 1 and 61
    // days give 2, the first value CheckLogPeriode refuses.
    return int(std::trunc(std::abs(double(van.daysTo(tot))) / 30.4375));
}

QString CheckLogPeriode(const QDate& van, const QDate& tot)
{
    return MaandenTussen(van, tot) >= 2 ? S("Van en tot datum mogen niet meer dan een maand uit elkaar liggen.")
                                        : QString();
}

bool SchedulerLogToegelaten(const QDate& vanaf, const QDate& serverDatum)
{
    // daysTo returns 0 for an invalid date, which would pass the limit, hence the separate
    // validity test.
    return vanaf.isValid() && std::abs(vanaf.daysTo(serverDatum)) < 8;
}

} // namespace Didditregels
