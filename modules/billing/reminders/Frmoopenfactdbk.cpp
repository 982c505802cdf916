#include "reminders/Frmoopenfactdbk.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

ToOpenFactDbkForm::ToOpenFactDbkForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("5"), S("6"), S("6"))
{
    SetCaption(S("Fact : Afdruk-Aanmaningen : overzicht detailboeken"));
    SetGroup(S("Afdruk aanmaningen"));
    SetTabCaption(S("Detailboeken"));
    CDSDetailboeken->SetProvName(S("DSPDetailboekenAanmaning"));
    CDSDetailboeken->ParamByName(S("DB_SALESPURCH"))->SetValue(S("C"));
    CDSDetailboeken->ParamByName(S("TYPEDETAILBOEK1"))->SetValue(S("5"));
    CDSDetailboeken->ParamByName(S("TYPEDETAILBOEK2"))->SetValue(S("6"));
    CDSDetailboeken->ParamByName(S("TYPEDETAILBOEK3"))->SetValue(S("6"));
    CDSDetailboeken->AddNamedFilter(
        S("Detailboeken"), S("(DB_SalesPurch = 'C') and ((TypeDetailboek = '5') or (TypeDetailboek = '6'))"), false, 0,
        true);
}
