/*
 * Runs the book queries on datasets that the caller supplies. VanBoek() and HoogsteDocument()
 * close their dataset before setting parameters and again after reading, so nothing stays open.
 * The choice of the latest lock is left to Documentregels::LaatsteAfsluiting().
 */
#include "books/Boekafsluiting.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

#include <QList>

namespace Boekafsluiting {

Documentregels::Afsluiting Laatste(TDataSet& slot)
{
    QList<Documentregels::Afsluiting> rijen;
    for (slot.First(); !slot.Eof(); slot.Next())
        rijen.append({slot.FieldByName(S("OS_LASTYEAR"))->AsInteger(), slot.FieldByName(S("OS_LASTMONTH"))->AsInteger()});
    return Documentregels::LaatsteAfsluiting(rijen);
}

Documentregels::Afsluiting VanBoek(TQumoClientDataSet& slot, qint64 boek)
{
    slot.Close();
    slot.ParamByName(S("OS_DETAILBOOK_FK"))->SetValue(boek);
    slot.Open();
    // Taken out by value before Close(), since the rows are gone after it.
    const Documentregels::Afsluiting laatste = Laatste(slot);
    slot.Close();
    return laatste;
}

qint64 HoogsteDocument(TQumoClientDataSet& laatste, qint64 boek, int jaar)
{
    laatste.Close();
    laatste.ParamByName(S("DB_ID"))->SetValue(boek);
    laatste.ParamByName(S("CD_YEAR"))->SetValue(jaar);
    laatste.Open();
    // A book without documents that year gives 0.
    const qint64 hoogste = laatste.IsEmpty() ? 0 : laatste.FieldByName(S("CD_DOCUMENT"))->AsLargeInt();
    laatste.Close();
    return hoogste;
}

} // namespace Boekafsluiting
