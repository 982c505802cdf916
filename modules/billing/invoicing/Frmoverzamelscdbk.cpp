/*
 * Lists the sales books of types 3, 5 and 6 together for collective invoicing, read through the
 * provider that carries the payment term, whose three columns get Dutch headings once the set is
 * open.
 */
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
    Benoem(
        S("Fact : Facturen/creditnota's-Voorbereiding facturen vanuit leveringen : overzicht detailboeken"),
        S("Voorbereiding facturen vanuit leveringen"));
    KiesProvider(S(cBoekenProvider));
    NaOpenen([](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"TO_DUEDATEDAYS", "Dagen"}, {"TO_DUEDATEMONTHS", "Maanden"}, {"TYPETERM", "Berekening"}});
    });
}
