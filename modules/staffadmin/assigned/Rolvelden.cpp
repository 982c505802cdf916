/*
 * Adds the role fields on FA_EXTRADATA to a dataset and labels them with the role codes; Captions
 * finds fields only after they were added.
 */
#include "Rolvelden.h"

#include "Volgrollen.h"
#include "db/Db.h"
#include "pupils/Mijnleerlingen.h"

namespace Rolvelden {

void Voegtoe(TDataSet& dataSet)
{
    Volgrollen::AddFields(dataSet, QStringLiteral("FA_ROL"), QStringLiteral("FA_EXTRADATA"));
}

void Captions(TDataSet& dataSet, TLVSRollen* rollen)
{
    if (!rollen)
        return;
    for (int i = 0; i < rollen->Count(); ++i) {
        const TLVSRol* rol = rollen->GetR(i);
        // FA_ROL fields are numbered by LVR_ID, not list position.
        if (rol->LVRID() < 1 || rol->LVRID() > RolCount)
            continue;
        if (TField* field = dataSet.FindField(QStringLiteral("FA_ROL%1").arg(rol->LVRID())))
            field->SetDisplayLabel(rol->Code());
    }
}

} // namespace Rolvelden
