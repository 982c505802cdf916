/*
 * Resolves a course number to its class in two steps: the search query, reopened for this
 * institution and course, gives the class key, which is then looked up in the list of classes on
 * screen. A miss in either step raises a client error, so a returned key is present in that list.
 */
#include "Vwocursusnummer.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

namespace Vwocursusnummer {

qint64 Klas(TQumoClientDataSet& zoek, int instelling, qlonglong id, const QString& nummer,
            TQumoClientDataSet& klassen)
{
    zoek.Close();
    zoek.ParamByName(S("IS_ID"))->SetValue(instelling);
    zoek.ParamByName(S("IMV_ID"))->SetValue(id);
    zoek.Open();
    if (zoek.IsEmpty())
        Qumoutils::RaiseClientError(S("Er zijn voor het geselecteerde schooljaar geen cursussen beschikbaar"));
    if (!zoek.Locate(S("IMV_ID"), id))
        Qumoutils::RaiseClientError(S("Cursusnummer %s werd niet gevonden"), {nummer});
    const qint64 klas = zoek.FieldByName(S("VWK_ID"))->AsLargeInt();
    // Locate also moves the cursor, so on success the shown list stands on the class found.
    if (!klassen.Active() || !klassen.Locate(S("VWK_ID"), klas))
        Qumoutils::RaiseClientError(S("Kon cursusnummer %s niet vinden in de getoonde lijst"), {nummer});
    return klas;
}

} // namespace Vwocursusnummer
