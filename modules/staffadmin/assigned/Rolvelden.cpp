#include "Rolvelden.h"

#include "db/Booleanfields.h"
#include "db/Db.h"
#include "pupils/Mijnleerlingen.h"

namespace Rolvelden {

void Voegtoe(TDataSet& dataSet)
{
    for (int rol = 1; rol <= RolCount; ++rol) {
        TField* field = TBitBooleanField::Create(dataSet, QStringLiteral("FA_ROL%1").arg(rol), QStringLiteral("FA_EXTRADATA"), rol);
        field->SetDisplayLabel(QStringLiteral("Rol %1").arg(rol));
        field->SetDisplayWidth(4);
        field->OnGetText = [](TField& veld, QString& text, bool) { text = veld.AsBoolean() ? QStringLiteral("X") : QString(); };
    }
}

void Captions(TDataSet& dataSet, TLVSRollen* rollen)
{
    if (!rollen)
        return;
    for (int i = 0; i < rollen->Count(); ++i) {
        const TLVSRol* rol = rollen->GetR(i);
        if (rol->LVRID() < 1 || rol->LVRID() > RolCount)
            continue;
        if (TField* field = dataSet.FindField(QStringLiteral("FA_ROL%1").arg(rol->LVRID())))
            field->SetDisplayLabel(rol->Code());
    }
}

} // namespace Rolvelden
