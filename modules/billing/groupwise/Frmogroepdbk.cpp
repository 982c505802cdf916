#include "groupwise/Frmogroepdbk.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

namespace {

constexpr auto cLeveringen = "(DB_SalesPurch = 'C') and (TypeDetailBoek = '3')";
// The books with their payment term.
constexpr auto cBoekenMetTermijn = "DSPDetailboekenAfdruk";
constexpr auto cFacturen = "(DB_SalesPurch = 'C') and ((TypeDetailboek = '5') or (TypeDetailboek = '6'))";

void Filter(TQumoClientDataSet* boeken, const char* filter)
{
    boeken->AddNamedFilter(S("Detailboeken"), S(filter), false, 0, true);
}

} // namespace

ToGroepCreScLevDbkForm::ToGroepCreScLevDbkForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("3"), S("3"), S("3"))
{
    SetCaption(S("Fact : Leveringen-Groepsgewijs-Aanmaak documenten : overzicht detailboeken"));
    SetTabCaption(S("Detailboeken"));
    SetGroup(S("Groepsgewijze aanmaak leveringen"));
    Filter(CDSDetailboeken, cLeveringen);
}

ToGroepCreScFacDbkForm::ToGroepCreScFacDbkForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("5"), S("6"), S("6"))
{
    SetCaption(S("Fact : Facturen/creditnota's-Groepsgewijs-Aanmaak documenten : overzicht detailboeken"));
    SetTabCaption(S("Detailboeken"));
    SetGroup(S("Groepsgewijze aanmaak facturen"));
    CDSDetailboeken->SetProvName(S(cBoekenMetTermijn));
    CDSDetailboeken->ParamByName(S("DB_SALESPURCH"))->SetValue(S("C"));
    CDSDetailboeken->ParamByName(S("TYPEDETAILBOEK1"))->SetValue(S("5"));
    CDSDetailboeken->ParamByName(S("TYPEDETAILBOEK2"))->SetValue(S("6"));
    CDSDetailboeken->ParamByName(S("TYPEDETAILBOEK3"))->SetValue(S("6"));
    const auto vorige = CDSDetailboeken->AfterOpen;
    CDSDetailboeken->AfterOpen = [vorige](TDataSet& dataSet) {
        if (vorige)
            vorige(dataSet);
        dataSet.SetDisplayLabels({{"TO_DUEDATEDAYS", "Dagen"}, {"TO_DUEDATEMONTHS", "Maanden"}, {"TYPETERM", "Berekening"}});
    };
}

ToGroepDelScLevDbkForm::ToGroepDelScLevDbkForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("3"), S("3"), S("3"))
{
    SetCaption(S("Fact : Leveringen-Groepsgewijs-Verwijdering detaillijnen : overzicht detailboeken"));
    SetTabCaption(S("Detailboeken"));
    SetGroup(S("Groepsgewijze verwijdering detaillijnen leveringen"));
    Filter(CDSDetailboeken, cLeveringen);
}

ToGroepDelSCFacDbkForm::ToGroepDelSCFacDbkForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("5"), S("6"), S("6"))
{
    SetCaption(S("Fact : Facturen/creditnota's-Groepsgewijs-Verwijdering detaillijnen : overzicht detailboeken"));
    SetTabCaption(S("Detailboeken"));
    SetGroup(S("Groepsgewijze verwijdering detaillijnen facturen"));
    Filter(CDSDetailboeken, cFacturen);
}

ToGroepModScLevDbkForm::ToGroepModScLevDbkForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("3"), S("3"), S("3"))
{
    SetCaption(S("Fact : Leveringen-Groepsgewijs-Wijziging detaillijnen : overzicht detailboeken"));
    SetTabCaption(S("Detailboeken"));
    SetGroup(S("Groepsgewijze wijziging detaillijnen leveringen"));
    Filter(CDSDetailboeken, cLeveringen);
}

ToGroepModScFacDbkForm::ToGroepModScFacDbkForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("5"), S("6"), S("6"))
{
    SetCaption(S("Fact : Facturen/creditnota's-Groepsgewijs-Wijziging detaillijnen : overzicht detailboeken"));
    SetTabCaption(S("Detailboeken"));
    SetGroup(S("Groepsgewijze wijziging detaillijnen facturen"));
    Filter(CDSDetailboeken, cFacturen);
}
