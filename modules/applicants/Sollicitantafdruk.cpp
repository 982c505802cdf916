/*
 * Looks the asked name up in a fixed table, opens that row's provider read-only with the
 * parameters the row calls for, and saves the result under the caller's file name. That name is
 * input and output at once: it comes back empty when nothing was written.
 */
#include "Sollicitantafdruk.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Qumoform.h"

#include <QFile>

namespace Sollicitantafdruk {

void SchrijfData(const TQumoForm& form, const QString& dataName, int psID, int imID, const QDate& datum,
                 QString& fileName)
{
    struct TBron
    {
        const char* Naam;
        const char* Provider;
        bool PerPersoon;
        bool PerIM;
    };
    static const TBron bronnen[] = {
        {"Sollicitant", "DSPSollicitantPers", true, false},
        {"Sollicitaties", "DSPSollicitantFiche", true, true},
        {"Diplomas", "DSPPersoneelDiploma", true, false},
        {"Werkervaring", "DSPSollicitantWerkErvaring", true, false},
        {"Gegevensbron", "DSPSollicitantenOverzicht", false, true},
    };
    const TBron* bron = nullptr;
    for (const TBron& b : bronnen)
        if (dataName.compare(S(b.Naam), Qt::CaseInsensitive) == 0)
            bron = &b;
    // Only the ids the chosen row uses are tested: with psID 6 and imID -1 "Diplomas" goes on,
    // while "Sollicitaties" gives no file.
    if (!bron || (bron->PerPersoon && psID < 0) || (bron->PerIM && imID < 0)) {
        fileName.clear();
        return;
    }
    TQumoClientDataSet rijen(S(bron->Provider), form.GetConnection());
    rijen.SetReadOnly(true);
    if (bron->PerPersoon)
        rijen.ParamByName(S("PS_ID"))->SetValue(psID);
    if (bron->PerIM)
        rijen.ParamByName(S("IM_ID"))->SetValue(imID);
    // In the table only "Gegevensbron" is without a person, so it alone gets the date.
    if (!bron->PerPersoon)
        rijen.ParamByName(S("DATUMVAN"))->SetValue(datum);
    rijen.Open();
    QFile::remove(fileName);
    rijen.SaveToFile(fileName);
}

} // namespace Sollicitantafdruk
