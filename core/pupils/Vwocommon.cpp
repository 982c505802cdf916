/*
 * Finds tariff versions by date and derives the reference date of a course. GetGeldigVWOTarief
 * walks the dataset itself under a temporary filter on one code and copies the version it finds
 * into a TTarief, whose Code Is4deInschrijvingVWOTarief can then test. FilterTarief instead leaves
 * its filter on the dataset, with the text built by TariefFilterText. GetVwoFotomoment stands
 * apart and works on the calendar alone.
 */
#include "pupils/Vwocommon.h"
#include "rtl/Literal.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Datetime.h"

#include <QStringList>

namespace {

const char* const RequiredFields[] = {
    "VTA_CODE", "VTA_AANVANGSDATUM", "VTA_EINDDATUM", "VTA_ID", "VTA_BEDRAGVOORCURSISTEN", "VTA_NAAM",
};

// Tariffs that are never chosen from a list of valid tariffs.
const char* const ExcludedCodes[] = {
    "50", "51", "52", "53", "58", "59", "200", "201", "202", "203", "204", "205", "206",
};

// A text literal of the filter language, whatever the text holds.
QString QuotedLiteral(const QString& text)
{
    // Quotes inside the text are doubled so they don't end the literal early: A'B becomes 'A''B'.
    QString inner = text;
    inner.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

// The filter language reads ISO dates whatever the locale, unlike a float
// written with the locale's decimal comma.
QString DateLiteral(const QDateTime& value)
{
    return QLatin1Char('\'') + value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char('\'');
}

} // namespace

namespace Vwocommon {

TTarief GetGeldigVWOTarief(TDataSet& dataSet, int tariefID, const QDateTime& datum)
{
    // Runs before DisableControls and any filter change, so an error raised here leaves nothing to
    // restore.
    for (const char* name : RequiredFields)
        if (!dataSet.FindField(S(name)))
            Qumoutils::RaiseQumoError(QStringLiteral("Verwacht veld %s niet gevonden"), {S(name)});

    TTarief result;
    const TDateTime peil = Sysutils::QDateTimeToDateTime(datum);

    dataSet.DisableControls();
    const bool wasFiltered = dataSet.Filtered();
    const QString oldFilter = dataSet.Filter();
    const TFilterOptions oldOptions = dataSet.FilterOptions();
    // Called on both the normal and the exception path, to pair DisableControls with
    // EnableControls. The filter is off while the options go back, so the old text is applied
    // under its own options.
    auto restore = [&]() {
        dataSet.SetFilter(QString());
        dataSet.SetFiltered(false);
        dataSet.SetFilterOptions(oldOptions);
        if (wasFiltered) {
            dataSet.SetFilter(oldFilter);
            dataSet.SetFiltered(true);
        }
        dataSet.EnableControls();
    };
    try {
        // With the caller's filter on, Locate could miss a record which that filter hides.
        dataSet.SetFiltered(false);
        // Without a record of that id the current record's code is taken.
        dataSet.Locate(S("VTA_ID"), QVariant(tariefID));
        const QString code = dataSet.FieldByName(S("VTA_CODE"))->AsString();

        // Exact, case-sensitive match: a code ending in * must not act as a
        // prefix, and the caller's options come back below.
        dataSet.SetFilterOptions(foNoPartialCompare);
        dataSet.SetFilter(QStringLiteral("VTA_CODE = ") + QuotedLiteral(code));
        dataSet.SetFiltered(true);
        // Read before the search, so the code is filled in even when no version covers the date.
        result.OorspronkelijkeCode = dataSet.FieldByName(S("VTA_CODE"))->AsString();

        TField* van = dataSet.FieldByName(S("VTA_AANVANGSDATUM"));
        TField* tot = dataSet.FieldByName(S("VTA_EINDDATUM"));
        dataSet.First();
        while (!dataSet.Eof()) {
            // The first match in dataset order wins if periods overlap.
            if (van->AsDateTime() <= peil && tot->AsDateTime() >= peil) {
                result.ID = dataSet.FieldByName(S("VTA_ID"))->AsInteger();
                result.BedragCursist = dataSet.FieldByName(S("VTA_BEDRAGVOORCURSISTEN"))->AsFloat();
                result.GeldigVan = Sysutils::DateTimeToQDateTime(van->AsDateTime());
                result.GeldigTot = Sysutils::DateTimeToQDateTime(tot->AsDateTime());
                result.Code = dataSet.FieldByName(S("VTA_CODE"))->AsString();
                result.Naam = dataSet.FieldByName(S("VTA_NAAM"))->AsString();
                result.Found = true;
                break;
            }
            dataSet.Next();
        }
        // Without a valid version the requested id is handed back while Code and Naam stay empty
        // and the amount stays 0, so callers must test Found, not ID.
        if (!result.Found)
            result.ID = tariefID;
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return result;
}

QString TariefFilterText(const QDateTime& datum)
{
    // The single arg() call fills both %1 places with the same quoted date; the loop then appends
    // one clause per excluded code, such as AND (VTA_CODE <> '50').
    QString text = QStringLiteral("(VTA_AANVANGSDATUM <= %1) and (VTA_EINDDATUM >= %1)").arg(DateLiteral(datum));
    for (const char* code : ExcludedCodes)
        text += QStringLiteral(" AND (VTA_CODE <> '%1')").arg(QString::fromLatin1(code));
    return text;
}

void FilterTarief(TDataSet& dataSet, const QDateTime& datum)
{
    // The filter stays active after return, and the filter options are left as the caller set
    // them.
    dataSet.SetFilter(TariefFilterText(datum));
    dataSet.SetFiltered(true);
}

bool Is4deInschrijvingVWOTarief(const TTarief& tarief)
{
    static const QStringList codes{QStringLiteral("60"), QStringLiteral("61"), QStringLiteral("62"),
                                   QStringLiteral("63")};
    // Whole codes are compared, so a TTarief without a version found, whose Code is empty, gives
    // false.
    return codes.contains(tarief.Code);
}

QDate GetVwoFotomoment(const QDate& datum, const QString& financieringsbron)
{
    // The funding source only counts from 1 September on. 31 March 2024 gives 10 May 2024, 1 April
    // 2024 gives 30 September 2024, and 15 October 2024 with another source gives 31 January 2025.
    const int y = datum.year();
    if (datum < QDate(y, 4, 1))
        return QDate(y, 5, 10);
    if (datum < QDate(y, 9, 1))
        return QDate(y, 9, 30);
    if (financieringsbron == QLatin1String("PROJECT_FIN_ASIEL"))
        return QDate(y, 12, 3);
    if (financieringsbron == QLatin1String("PROTOCOL_PROJECTNT2_OEK")
        || financieringsbron == QLatin1String("PROJECT_FIN_OEK"))
        return QDate(y, 11, 16);
    return QDate(y + 1, 1, 31);
}

} // namespace Vwocommon
