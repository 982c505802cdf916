#include "reminders/Frmoopenfactdbk.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

ToOpenFactDbkForm::ToOpenFactDbkForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("5"), S("6"), S("6"))
{
    Benoem(S("Fact : Afdruk-Aanmaningen : overzicht detailboeken"), S("Afdruk aanmaningen"));
    KiesProvider(S("DSPDetailboekenAanmaning"));
    FilterBoeken(S("(DB_SalesPurch = 'C') and ((TypeDetailboek = '5') or (TypeDetailboek = '6'))"));
}
