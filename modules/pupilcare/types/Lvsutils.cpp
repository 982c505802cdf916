/*
 * Reads the level setting from the application's data module and copies role names onto check
 * boxes and field labels in one pass over the roles dataset.
 */
#include "Lvsutils.h"

#include "Dmqumoadmin.h"
#include "db/Db.h"
#include "rtl/Literal.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dmqumo.h"

#include <QWidget>

namespace Lvsutils {

bool GebruiktNiveaus()
{
    auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    // True as well when the data module is absent or of another type.
    return dm == nullptr || dm->GetDBParams().LVSUseNiveau();
}

void SetLVSRolCaptions(QWidget* owner, TDataSet& roles, TDataSet* types)
{
    if (!roles.Active())
        return;
    const QList<TQumoDBCheckFlags*> boxes = owner->findChildren<TQumoDBCheckFlags*>();
    for (roles.First(); !roles.Eof(); roles.Next()) {
        const int id = roles.FieldByName(S("LVR_ID"))->AsInteger();
        for (TQumoDBCheckFlags* box : boxes)
            if (box->Bit() == id && box->Link().DataField().compare(S("LVT_ROLLEN"), Qt::CaseInsensitive) == 0)
                box->setText(roles.FieldByName(S("LVR_OMSCHRIJVING"))->AsString());
        if (types != nullptr)
            if (TField* field = types->FindField(S("LVT_ROLLEN") + QString::number(id)))
                field->SetDisplayLabel(roles.FieldByName(S("LVR_CODE"))->AsString());
    }
    // The loop moved the caller's cursor to the end; the row it stood on before is not restored.
    roles.First();
}

} // namespace Lvsutils
