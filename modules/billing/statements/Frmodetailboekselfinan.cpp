#include "statements/Frmodetailboekselfinan.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

ToDetailboekSelFinanForm::ToDetailboekSelFinanForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("9"), S("9"), S("9"))
{
    SetCaption(S("Fact : Binnenkomende betalingen (Coda 128) : overzicht detailboeken"));
    SetGroup(S("Binnenkomende betalingen (Coda 128)"));
    SetTabCaption(S("Detailboeken"));
    CDSDetailboeken->AddNamedFilter(S("Detailboeken"), S("(DB_SalesPurch = 'C') and (TypeDetailBoek = '9') "), false,
                                    0, true);
    const auto vorige = CDSDetailboeken->AfterOpen;
    CDSDetailboeken->AfterOpen = [vorige](TDataSet& dataSet) {
        if (vorige)
            vorige(dataSet);
        dataSet.SetDisplayLabels({{"DB_TARGETGROUP3_FK", "Doelgroep Cvo-cursisten"},
                                  {"DB_TARGETGROUP4_FK", "Doelgroep Vwo-cursisten"},
                                  {"DB_TARGETGROUP5_FK", "Doelgroep Dko-leerlingen"}});
    };
    AddFormLink(S("Verwerking"), S("&Verwerking"), S("TCodaForm"), false);
}
