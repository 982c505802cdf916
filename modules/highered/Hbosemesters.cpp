/*
 * Reads the semesters through a dataset that belongs to the screen. One function sets that dataset
 * up, one copies its rows into plain structs and leaves the choice to PreselectSemester, and one
 * looks up a single row by id. The two readers open a closed dataset themselves and leave it open,
 * so callers need no Open first.
 */
#include "Hbosemesters.h"

#include "Hbostructuur.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Qumoform.h"

#include <memory>

namespace Hbosemesters {

TQumoParamClientDataset* MaakSemesters(TQumoForm& form, const char* name)
{
    auto* semesters = form.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(ParamType)));
    semesters->SetName(S(name));
    semesters->Sort(S("P_CODE"));
    semesters->SetReadOnly(true);
    semesters->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}});
    };
    return semesters;
}

qint64 Voorkeuze(TDataSet& semesters, const QDate& werkdatum)
{
    if (!semesters.Active())
        semesters.Open();
    QList<Hbostructuur::TSemester> lijst;
    const TBookmark positie = semesters.GetBookmark();
    // Bound controls would otherwise follow the walk over the rows. The cursor is put back before
    // they are enabled again, so they see no move.
    semesters.DisableControls();
    for (semesters.First(); !semesters.Eof(); semesters.Next())
        lijst.append({semesters.FieldByName(S("P_ID"))->AsLargeInt(),
                      semesters.FieldByName(S("P_GELDIGVAN"))->AsDate(),
                      semesters.FieldByName(S("P_GELDIGTOT"))->AsDate()});
    if (positie != 0 && semesters.BookmarkValid(positie))
        semesters.GotoBookmark(positie);
    semesters.EnableControls();
    return Hbostructuur::PreselectSemester(lijst, werkdatum);
}

TPeriode Periode(TDataSet& semesters, qint64 id)
{
    TPeriode periode;
    // An id of 0 or less gives the default period, whose ID of -1 makes Valid() false, without
    // opening the dataset.
    if (id <= 0)
        return periode;
    if (!semesters.Active())
        semesters.Open();
    // The values come back in the order of the field list, which the indexes 0, 1 and 2 below rely
    // on.
    const QVariant rij = semesters.Lookup(S("P_ID"), id, S("P_CODE;P_GELDIGVAN;P_GELDIGTOT"));
    if (rij.isNull())
        return periode;
    const QVariantList waarden = rij.toList();
    periode.ID = id;
    periode.Code = waarden.value(0).toString();
    periode.Van = waarden.value(1).toDate();
    periode.Tot = waarden.value(2).toDate();
    return periode;
}

} // namespace Hbosemesters
