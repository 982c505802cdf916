#pragma once
// Adult-education tariffs: the version of a tariff valid on a date, tariff
// lists filtered to the valid versions, the fourth-enrolment tariffs, and the
// photo moment of a funded course. The tariff dataset is the caller's and
// holds VTA_ID, VTA_CODE, VTA_AANVANGSDATUM, VTA_EINDDATUM,
// VTA_BEDRAGVOORCURSISTEN and VTA_NAAM; the versions of one tariff share
// their VTA_CODE.

#include "schoolcore_export.h"

#include <QDate>
#include <QDateTime>
#include <QString>

class TDataSet;

struct SCHOOLCORE_EXPORT TTarief
{
    int ID = -1;
    double BedragCursist = 0;
    QDateTime GeldigVan;
    QDateTime GeldigTot;
    // The code of the version found ...
    QString Code;
    // ... and the code of the tariff asked for.
    QString OorspronkelijkeCode;
    QString Naam;
    bool Found = false;
};

namespace Vwocommon {

// The version of tariff `tariefID` valid on `datum` (both bounds included).
// Raises EQumoError "Verwacht veld %s niet gevonden" for a missing field
// before touching the dataset. The dataset's filter (text, switch and
// options) is as before afterwards, also after an error; its current record
// is not restored.
SCHOOLCORE_EXPORT TTarief GetGeldigVWOTarief(TDataSet& dataSet, int tariefID, const QDateTime& datum);

// Filters the dataset to the versions valid on `datum`, without the tariffs
// that are never offered in a list; any previous filter is replaced.
SCHOOLCORE_EXPORT void FilterTarief(TDataSet& dataSet, const QDateTime& datum);
// The filter text FilterTarief sets.
SCHOOLCORE_EXPORT QString TariefFilterText(const QDateTime& datum);

SCHOOLCORE_EXPORT bool Is4deInschrijvingVWOTarief(const TTarief& tarief);

// The reference date of a funded course registered on `datum`.
SCHOOLCORE_EXPORT QDate GetVwoFotomoment(const QDate& datum, const QString& financieringsbron);

} // namespace Vwocommon
