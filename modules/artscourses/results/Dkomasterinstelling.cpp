/*
 * Finds the institution and school in two steps: Bind remembers the fields reached from the
 * master, and the two ID methods try the look-up first and those fields second. The field pointers
 * are borrowed from the datasets, so Bind has to run again before use once those fields are gone.
 */
#include "Dkomasterinstelling.h"

#include "db/Db.h"
#include "rtl/Literal.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodbform.h"

void TDkoMasterInstelling::Bind(const TQumoDBForm& screen, TDataSource* master)
{
    // Cleared first, so a failed search leaves no field of an earlier master behind.
    FISIDField = nullptr;
    FSCIDField = nullptr;
    if (!master)
        return;
    if (TDataSource* instelling = screen.FindDataSourceWithField(master, S("IS_ID")))
        FISIDField = instelling->DataSet()->FieldByName(S("IS_ID"));
    if (TDataSource* school = screen.FindDataSourceWithField(master, S("SC_ID")))
        FSCIDField = school->DataSet()->FindField(S("SC_ID"));
}

int TDkoMasterInstelling::InstellingID(const TQumoCustomLookupEdit& lookup) const
{
    if (lookup.GetLookupID() >= 0)
        return int(lookup.GetLookupID());
    return FISIDField && !FISIDField->IsNull() ? FISIDField->AsInteger() : -1;
}

int TDkoMasterInstelling::SchoolID(const TQumoCustomLookupEdit& lookup) const
{
    // The school of the institution chosen in the look-up.
    TDataSet* lijst = lookup.LookupDataSet();
    if (lookup.GetLookupID() >= 0 && lijst && lijst->Active() && lijst->FindField(S("SC_ID"))) {
        const QVariant school = lijst->Lookup(S("IS_ID"), lookup.GetLookupID(), S("SC_ID"));
        // No matching row or an empty SC_ID falls through to the master's school.
        if (school.isValid() && !school.isNull())
            return school.toInt();
    }
    return FSCIDField && !FSCIDField->IsNull() ? FSCIDField->AsInteger() : -1;
}
