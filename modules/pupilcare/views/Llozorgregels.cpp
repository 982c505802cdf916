/*
 * Copies the care items of a pupil into the rows of a code table for editing, and writes an edited
 * row back. Both directions find the item through ZoekItem(), which moves the cursor of items; the
 * field accesses after it work on the record where it stopped. VulZorgTypes() fills the rows
 * first, and BewaarZorgType() then runs for a row about to be posted. The area functions translate
 * between code table names and the numbers 1 to 4.
 */
#include "Llozorgregels.h"

#include "db/Db.h"
#include "rtl/Literal.h"

#include <QVariant>

namespace Llozorgregels {

namespace {

// The two arrays run in parallel and the index plus one is the area number, so TLZS at index 2 is
// area 3.
constexpr const char* cTypes[] = {"TLZM", "TLZL", "TLZS", "TLZE"};
constexpr const char* cNamen[] = {"Medisch", "Leerproblemen", "Sociaal", "Emotioneel"};

// Puts `items` on the item of the care type; false when there is none.
bool ZoekItem(TDataSet& items, const QVariant& type)
{
    if (type.isNull())
        return false;
    for (items.First(); !items.Eof(); items.Next())
        if (items.FieldByName(S("LZ_TYPE_FKP"))->AsLargeInt() == type.toLongLong())
            return true;
    return false;
}

} // namespace

QString BegeleiderNaam(const QString& voornaam, const QString& naam)
{
    return voornaam + u' ' + naam;
}

int ZorgGebied(const QString& parmType)
{
    for (int i = 0; i < 4; ++i)
        if (parmType == QLatin1String(cTypes[i]))
            return i + 1;
    return -1;
}

QString ZorgParmType(int gebied)
{
    return gebied >= 1 && gebied <= 4 ? S(cTypes[gebied - 1]) : QString();
}

QString ZorgGebiedNaam(int gebied)
{
    return gebied >= 1 && gebied <= 4 ? S(cNamen[gebied - 1]) : QString();
}

// Posts each row, so a BeforePost handler that calls BewaarZorgType() has to be attached
// afterwards; otherwise filling the rows would write to items as well.
void VulZorgTypes(TDataSet& types, TDataSet& items)
{
    for (types.First(); !types.Eof(); types.Next()) {
        const bool gevonden = ZoekItem(items, types.FieldByName(S("P_ID"))->Value());
        types.Edit();
        types.FieldByName(S("ACTIEF"))->SetAsBoolean(gevonden);
        types.FieldByName(S("DATUM"))->SetValue(gevonden && !items.FieldByName(S("LZ_DATUM"))->IsNull()
                                                     ? items.FieldByName(S("LZ_DATUM"))->Value()
                                                     : QVariant());
        types.FieldByName(S("OPMERKING"))->SetValue(gevonden ? items.FieldByName(S("LZ_OPMERKING"))->Value() : QVariant());
        types.Post();
    }
    types.First();
}

void BewaarZorgType(TDataSet& type, TDataSet& items, int gebied, int leerling,
                    const std::function<void(TDataSet& type, const QDate& datum)>& check)
{
    const bool actief = type.FieldByName(S("ACTIEF"))->AsBoolean();
    TField* datum = type.FieldByName(S("DATUM"));
    TField* opmerking = type.FieldByName(S("OPMERKING"));
    // Runs before items is touched, so a check that raises leaves the items as they were.
    if (actief && !datum->IsNull() && check)
        check(type, datum->AsDate());
    const QVariant typeID = type.FieldByName(S("P_ID"))->Value();
    const bool bestaat = ZoekItem(items, typeID);
    if (actief) {
        if (bestaat) {
            items.Edit();
            items.FieldByName(S("LZ_DATUM"))->SetValue(datum->IsNull() ? QVariant() : datum->Value());
            items.FieldByName(S("LZ_OPMERKING"))->SetValue(opmerking->Value());
        } else {
            items.Append();
            if (!datum->IsNull())
                items.FieldByName(S("LZ_DATUM"))->SetValue(datum->Value());
            items.FieldByName(S("LZ_GEBIED"))->SetAsInteger(gebied);
            items.FieldByName(S("LZ_LEERLING_FK"))->SetAsInteger(leerling);
            items.FieldByName(S("LZ_OPMERKING"))->SetValue(opmerking->Value());
            items.FieldByName(S("LZ_TYPE_FKP"))->SetValue(typeID);
        }
        items.Post();
    } else {
        if (bestaat)
            items.Delete();
        // The row is still being edited here; its own post, which follows in the caller, stores
        // the cleared fields.
        datum->Clear();
        opmerking->Clear();
    }
}

} // namespace Llozorgregels
