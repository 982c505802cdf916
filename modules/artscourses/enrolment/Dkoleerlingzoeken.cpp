/*
 * Proposes an existing pupil from an open candidate list by combining a filter with cursor moves.
 * FilterSearchResult tries the number first and the names after it, and hands the filter back so
 * that the caller can keep it beside the name filter, which NaamPast applies row by row.
 */
#include "Dkoleerlingzoeken.h"

#include "db/Db.h"
#include "rtl/Literal.h"
#include "types/Admtypescodes.h"
#include "types/Dbchecks.h"

#include <QVariantList>

namespace Dkoleerlingzoeken {

namespace {

// Doubling the quotes keeps the text one literal: a'b becomes 'a''b'.
QString Quoted(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), S("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace

QString NummerFilter(const QString& nummer)
{
    const QString value = Quoted(nummer);
    return S("(LL_RIJKSREGISTERNR=%1) OR (LL_BISNUMMER=%1)").arg(value);
}

QString GeenNummerFilter()
{
    return S("(LL_RIJKSREGISTERNR IS NULL) AND (LL_BISNUMMER IS NULL)");
}

TVoorselectie FilterSearchResult(TDataSet& lijst, const TZoekGegevens& gegevens)
{
    TVoorselectie result;
    // Without a number of 11 characters, the filter already on the list is returned unchanged.
    result.Filter = lijst.Filter();
    const QString naamSort = Dbchecks::MakeSortName(gegevens.Familienaam);
    const QString voornaamSort = Dbchecks::MakeSortName(gegevens.Voornaam);
    const int naamSoundex = Admtypes::GetSoundEx(gegevens.Familienaam);
    const int voornaamSoundex = Admtypes::GetSoundEx(gegevens.Voornaam);
    const bool beideNamen = !gegevens.Voornaam.isEmpty() && !gegevens.Familienaam.isEmpty();
    // A hit leaves the cursor on the pupil found, so a true result is also the proposal.
    const auto klinktAls = [&] {
        return lijst.Locate(S("LL_SOUNDEXNAAM;LL_SOUNDEXVOORNAAM"), QVariantList{naamSoundex, voornaamSoundex});
    };
    const QString& nummer = gegevens.RijksRegisterNr;
    if (nummer.length() == 11) {
        if (lijst.Locate(S("LL_RIJKSREGISTERNR"), nummer) || lijst.Locate(S("LL_BISNUMMER"), nummer)) {
            result.Filter = NummerFilter(nummer);
            result.FoundExact = true;
            result.Bestaand = true;
        } else {
            result.Filter = GeenNummerFilter();
        }
        lijst.SetFilter(result.Filter);
        lijst.SetFiltered(true);
        lijst.First();
        // This search runs after the filter is set, so it finds only pupils without a number.
        if (!result.FoundExact && beideNamen)
            result.Bestaand = klinktAls();
    } else if (beideNamen) {
        // The sort forms are tried only when the sound codes find nobody.
        result.Bestaand = klinktAls()
                          || lijst.Locate(S("LL_NAAMSORT;LL_VOORNAAMSORT"), QVariantList{naamSort, voornaamSort});
    }
    return result;
}

bool NaamPast(const TDataSet& lijst, const QString& getypt)
{
    // Returning early avoids reading the fields.
    if (getypt.isEmpty())
        return true;
    const QString tekst = getypt.toUpper();
    return lijst.FieldByName(S("LL_NAAMSORT"))->AsString().toUpper().contains(tekst)
           || lijst.FieldByName(S("LL_VOORNAAMSORT"))->AsString().toUpper().contains(tekst);
}

} // namespace Dkoleerlingzoeken
