/*
 * Derives the dates, age captions and document D settings of the arts-school lists. The -1 that
 * Schooljaar gives for a bad code can go straight into Periode and Referentiedatum, which answer
 * it with invalid dates. DocDRecordType yields the number on which the provider, amount and title
 * functions decide, so these have to agree on types 3 to 6.
 */
#include "Dkostatistiekregels.h"

#include "rtl/Literal.h"

namespace Dkostatistiekregels {

int Schooljaar(const QString& code)
{
    bool ok = false;
    const int jaar = code.trimmed().toInt(&ok);
    return ok ? jaar : -1;
}

TPeriode Periode(int schooljaar, bool alleenWerkdatum, const QDate& werkdatum)
{
    // Comes before the year check, so the work date is used even when the school year is invalid.
    if (alleenWerkdatum)
        return {werkdatum, werkdatum};
    if (schooljaar <= 0)
        return {};
    return {QDate(schooljaar, 9, 1), QDate(schooljaar + 1, 6, 30)};
}

QDate Referentiedatum(int schooljaar, bool februari)
{
    if (schooljaar <= 0)
        return {};
    return februari ? QDate(schooljaar + 1, 2, 1) : QDate(schooljaar, 10, 1);
}

QString Leeftijdsgroep(int vanaf, int tot)
{
    // tot is inclusive, hence the + 1: 0 to 5 reads "Jonger dan 6 jaar".
    if (vanaf == 0)
        return S("Jonger dan %1 jaar").arg(tot + 1);
    // An upper bound above 100 counts as open: 65 to 999 reads "65 jaar of ouder".
    if (tot <= 100)
        return S("Tussen %1 en %2 jaar").arg(vanaf).arg(tot);
    return S("%1 jaar of ouder").arg(vanaf);
}

int DocDRecordType(int tabIndex) { return tabIndex + 3; }

QString DocDProvider(int recordType, qint64 tarief)
{
    switch (recordType) {
    case 3:
        return tarief != 0 ? S("DSPDKOLLDocDTariefMetGeld") : S("DSPDKOLLDocDTariefZG");
    case 4:
        return S("DSPDKOLLDocDInschrVT");
    case 5:
        return tarief != 0 ? S("DSPDKOLLDocDTariefExpMetGeld") : S("DSPDKOLLDocDTariefExpZG");
    case 6:
        return S("DSPDKOLLDocDInschrExpVT");
    default:
        return {};
    }
}

// True exactly where DocDProvider picks a "MetGeld" provider; keep the two conditions in step.
bool DocDMetBedrag(int recordType, qint64 tarief) { return (recordType == 3 || recordType == 5) && tarief != 0; }

QString DocDTitel(int recordType, const QString& omschrijving)
{
    switch (recordType) {
    case 3:
        return S("Document D") + S(";bedragen per tarief") + S(";") + omschrijving;
    case 4:
        return S("Document D") + S(";inschrijvingen verminderd tarief;") + omschrijving;
    case 5:
        return S("Document D") + S(";bedragen per tarief - tijdelijk project") + S(";") + omschrijving;
    case 6:
        return S("Document D") + S(";inschrijvingen verminderd tarief - tijdelijk project") + S(";") + omschrijving;
    default:
        return {};
    }
}

} // namespace Dkostatistiekregels
