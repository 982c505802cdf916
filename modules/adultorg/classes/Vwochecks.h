#pragma once
// The lesson-time checks that the screens applying lesson moments to
// classes and organised module variants share. A lesson period lasts 50
// minutes throughout.
//
// CheckVWOLesTijden: whether the hours planned in lessons reach the lesson
// periods each organised module variant requires (from 92 % up to and
// including 100 %), on the rows of "DSPVWOGetGeplandeKlasLesTijden"
// (VWK_ID) or "DSPVWOGetGeplandeIngModuleVarLestijden" (IMV_ID); it shows
// its report (an information box when every variant passed, a warning
// otherwise) and answers whether every variant passed. All arithmetic is in
// Currency, rounded to four decimals at every step.
//
// CheckDuurtijdLes: raises a client error when the lesson periods of one
// lesson do not fit between its start and end (a tenth of a minute of
// tolerance).
//
// CheckDatumsLesmomenten: whether the lesson date lies within the class's,
// the module variant's and its lessons' dates, all inclusive and compared
// as date-times (an unset date counts as zero).

#include "rtl/Currency.h"

#include <QDateTime>
#include <QString>

class TQumoClientDataSet;

namespace Vwochecks {

// One row of the planned-hours check: its block of the report, and whether
// it failed.
struct TLesTijdenBlok
{
    QString Tekst;
    bool Fout = false;
};

// The block of one organised module variant (abbreviation, planned hours,
// required lesson periods).
TLesTijdenBlok LesTijdenBlok(const QString& afkorting, Currency gepland, Currency vereist);

// The report of the rows of the dataset, walked from its current state:
// the dataset is closed, its first parameter set to `id`, opened, walked and
// closed again in every case. `ok` tells whether every row passed.
QString LesTijdenRapport(TQumoClientDataSet& dataSet, const QVariant& id, bool& ok);

bool CheckVWOLesTijden(TQumoClientDataSet& dataSet, const QVariant& id);

// Where a percentage of the required lesson periods lies against the same
// thresholds: below 92 too few, above 100 too many, else reached.
enum class TLesTijdenNiveau { Bereikt, TeWeinig, TeVeel };
TLesTijdenNiveau LesTijdenNiveau(Currency percentage);

void CheckDuurtijdLes(double lestijden, const QDateTime& aanvang, const QDateTime& einde);

bool CheckDatumsLesmomenten(const QDateTime& lesdatum, const QDateTime& klasVan, const QDateTime& klasTot,
                            const QDateTime& imvVan, const QDateTime& imvTot, const QDateTime& lessenVan,
                            const QDateTime& lessenTot);

} // namespace Vwochecks
