/*
 * Picks a row's colour by testing in turn for the selected row, a filled copy field and the
 * waiting-list bit; the first hit decides, so a converted curriculum on the waiting list is red.
 */
#include "Cursrijkleur.h"

#include "Adminprefs.h"
#include "Iscolor.h"
#include "db/Db.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"

namespace Cursrijkleur {

const QStringList& KopieVelden()
{
    static const QStringList velden{S("UB_COPYVWO_FK"),         S("OB_COPYVWO_FK"), S("OI_COPYVWO_FK"),
                                    S("CU_COPYVWOLOOPBAAN_FK"), S("OG_VWOCOPY_FK"), S("VI_COPYVWOVRIJSTELLING_FK")};
    return velden;
}

QColor Kleur(const TQumoDBgrid& grid, const TGridRow& row, bool focused)
{
    const TDataSet* ds = grid.DataSet();
    if (focused || ds == nullptr)
        return {};
    // The copy fields are hidden: they need not be columns of the grid.
    for (const QString& veld : KopieVelden()) {
        if (ds->FindField(veld) == nullptr)
            continue;
        const QVariant kopie = row.Value(veld);
        bool getal = false;
        // Null becomes -1 and text that is no number leaves getal false; neither colours the row,
        // while id 0 does.
        const qint64 id = kopie.isNull() ? -1 : kopie.toLongLong(&getal);
        if (getal && id >= 0)
            return Iscolor::ColorToQColor(Adminprefs::clRed);
    }
    if (ds->FindField(S("CU_Flags")) != nullptr && (row.Value(S("CU_Flags")).toLongLong() & 1) != 0)
        return Iscolor::ColorToQColor(Adminprefs::WachtlijstKleur());
    return {};
}

void Gebruik(TQumoDBgrid& grid)
{
    // The grid keeps this function and the function refers to the grid, so it must not be handed
    // to another object that outlives it.
    grid.SetOnGetRowColor([&grid](const TGridRow& row) {
        const TDataSet* ds = grid.DataSet();
        // RecNo counts from 1 and grid rows from 0: record 5 is row 4.
        const bool focused = ds != nullptr && ds->Active() && ds->RecNo() - 1 == row.Row();
        return Kleur(grid, row, focused);
    });
}

} // namespace Cursrijkleur
