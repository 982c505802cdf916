/*
 * Sets up the list of books that opens the CODA screen. The constructor passes fixed codes to the
 * base selection form, then adds captions, the SQL filter that keeps only type 9 of side C, three
 * column labels and the link to TCodaForm.
 */
#include "statements/Frmodetailboekselfinan.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

ToDetailboekSelFinanForm::ToDetailboekSelFinanForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("9"), S("9"), S("9"))
{
    Benoem(S("Fact : Binnenkomende betalingen (Coda 128) : overzicht detailboeken"),
           S("Binnenkomende betalingen (Coda 128)"));
    FilterBoeken(S("(DB_SalesPurch = 'C') and (TypeDetailBoek = '9') "));
    NaOpenen([](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DB_TARGETGROUP3_FK", "Doelgroep Cvo-cursisten"},
                                  {"DB_TARGETGROUP4_FK", "Doelgroep Vwo-cursisten"},
                                  {"DB_TARGETGROUP5_FK", "Doelgroep Dko-leerlingen"}});
    });
    AddFormLink(S("Verwerking"), S("&Verwerking"), S("TCodaForm"), false);
}
