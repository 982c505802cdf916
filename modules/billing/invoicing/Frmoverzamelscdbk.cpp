#include "invoicing/Frmoverzamelscdbk.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

namespace {

// The books with their payment term.
constexpr auto cBoekenProvider = "DSPDetailboekenAfdruk";

} // namespace

ToVerzamelSCDbkform::ToVerzamelSCDbkform(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("3"), S("5"), S("6"))
{
    SetCaption(S("Fact : Facturen/creditnota's-Voorbereiding facturen vanuit leveringen : overzicht detailboeken"));
    SetTabCaption(S("Detailboeken"));
    SetGroup(S("Voorbereiding facturen vanuit leveringen"));
    CDSDetailboeken->SetProvName(S(cBoekenProvider));
    CDSDetailboeken->ParamByName(S("DB_SALESPURCH"))->SetValue(S("C"));
    CDSDetailboeken->ParamByName(S("TYPEDETAILBOEK1"))->SetValue(S("3"));
    CDSDetailboeken->ParamByName(S("TYPEDETAILBOEK2"))->SetValue(S("5"));
    CDSDetailboeken->ParamByName(S("TYPEDETAILBOEK3"))->SetValue(S("6"));
    const auto vorige = CDSDetailboeken->AfterOpen;
    CDSDetailboeken->AfterOpen = [vorige](TDataSet& dataSet) {
        if (vorige)
            vorige(dataSet);
        dataSet.SetDisplayLabels({{"TO_DUEDATEDAYS", "Dagen"}, {"TO_DUEDATEMONTHS", "Maanden"}, {"TYPETERM", "Berekening"}});
    };
}
