/*
 * Shows the hours per official subject, and per subject and grade, as grids and bar charts. Two
 * datasets come from the server with the hours and the TBSOB hours; CalcFields adds the effective
 * hours and the classification code to each row. InitDataModule opens the code table those codes
 * come from, and Fetch opens the two datasets for an institution and date and then fills the
 * charts from the calculated hours.
 */
#include "Frmstatsuren.h"

#include "Statregels.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"

#include <memory>

namespace {

constexpr auto cPerVak = "DSPStatUrenInAmbt6en7";
constexpr auto cPerVakGraad = "DSPStatUrenPerGraadInAmbt6en7";
constexpr auto cRubricering = "OVRU";

} // namespace

TStatsPSUrenForm::TStatsPSUrenForm(QWidget* parent) : TStatBasisForm(parent)
{
    SetCaption(S("StatsPSUrenForm"));
    SetTabCaption(S("Ingerichte uren in ambt 6/7"));

    CDSselectRubricering = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cRubricering)));
    CDSselectRubricering->SetName(S("CDSselectRubricering"));

    // Both datasets get the same two calculated fields and the same handler, so CalcFields can
    // treat a row of either alike. The fields have to keep the names that CalcFields, the column
    // orders and the groupings use.
    const auto maak = [this](const char* provider, const char* naam, const char* volgorde) {
        TQumoClientDataSet* cds = CreateClientDataSet(S(provider), S(naam));
        cds->SetReadOnly(true);
        cds->Sort(S(volgorde));
        cds->AddCalcField(S("EFFCOUNT"), TFieldType::ftLargeint);
        cds->AddCalcField(S("OV_RUBRICERING"), TFieldType::ftString, 10);
        cds->OnCalcFields = [this](TDataSet& dataSet) { CalcFields(dataSet); };
        return cds;
    };
    CDSPerVak = maak(cPerVak, "CDSPerVak", "OV_CODE");
    CDSPerVakGraad = maak(cPerVakGraad, "CDSPerVakGraad", "OV_CODE;OP_GRAAD");
    // The grids are made before the AfterOpen handlers, which capture their pointers to set the
    // column order.
    TQumoDBgrid* perVak = AddGridPage(S("Per vak"), CDSPerVak, S("GRPerVak"));
    TQumoDBgrid* perVakGraad = AddGridPage(S("Per vak/graad"), CDSPerVakGraad, S("GRPerVakGraad"));
    // A grid shows a dataset opened anew in the order of its fields: the
    // columns are put in their order after every opening.
    CDSPerVak->AfterOpen = [perVak](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"OV_ID", "ID"},
                                  {"OV_CODE", "Code"},
                                  {"OV_OMSCHRIJVING", "officieel vak"},
                                  {"THECOUNT", "Aantal"},
                                  {"THETBSOB", "TBSOB"},
                                  {"EFFCOUNT", "Effectief aantal"},
                                  {"OV_RUBRICERING_FKP", "Rubricering ID"}});
        dataSet.SetGridCaptions({{"OV_RUBRICERING", "Rubr."}});
        // The id of the classification is only hidden, not dropped: CalcFields reads it in each
        // row to find the code shown as "Rubr.".
        dataSet.HideFields({"OV_ID", "OV_RUBRICERING_FKP"});
        perVak->SetColumnOrder({S("EFFCOUNT"), S("OV_CODE"), S("OV_RUBRICERING"), S("OV_OMSCHRIJVING"), S("THECOUNT"),
                                S("THETBSOB")});
    };
    CDSPerVakGraad->AfterOpen = [perVakGraad](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"OV_ID", "ID"},
                                  {"OV_CODE", "Code"},
                                  {"OV_OMSCHRIJVING", "Omschrijving"},
                                  {"THECOUNT", "Aantal"},
                                  {"THETBSOB", "TBSOB"},
                                  {"EFFCOUNT", "Effectief aantal"},
                                  {"OV_RUBRICERING_FKP", "Rubricering ID"},
                                  {"OP_GRAAD", "Graad"}});
        dataSet.SetGridCaptions({{"OV_RUBRICERING", "Rubr."}});
        dataSet.HideFields({"OV_ID", "OV_RUBRICERING_FKP"});
        perVakGraad->SetColumnOrder({S("EFFCOUNT"), S("OP_GRAAD"), S("OV_CODE"), S("OV_RUBRICERING"), S("OV_OMSCHRIJVING"),
                                     S("THECOUNT"), S("THETBSOB")});
    };
    // The field lists match the level of each dataset: the second one adds OP_GRAAD, since there a
    // subject can have a row per grade.
    AddGrouping(CDSPerVak, AddChartPage(S("Per vak"), S("Uren per vak"), S("BCPerVak")),
                S("OV_RUBRICERING;OV_CODE; OV_OMSCHRIJVING"));
    AddGrouping(CDSPerVakGraad, AddChartPage(S("Per vak/graad"), S("Uren per vak/graad"), S("BCPerVakGraad")),
                S("OV_RUBRICERING;OV_CODE; OV_OMSCHRIJVING; OP_GRAAD"));
    ShowView(true);
}

TStatsPSUrenForm::~TStatsPSUrenForm() = default;

void TStatsPSUrenForm::InitDataModule()
{
    TStatBasisForm::InitDataModule();
    // The code table does not depend on the institution or the date, so it is opened here and not
    // in Fetch. CalcFields looks up codes in it.
    CDSselectRubricering->Open();
}

void TStatsPSUrenForm::CalcFields(TDataSet& dataSet)
{
    dataSet.FieldByName(S("EFFCOUNT"))
        ->SetAsLargeInt(Statregels::EffectiefAantal(dataSet.FieldByName(S("THECOUNT"))->AsLargeInt(),
                                                    dataSet.FieldByName(S("THETBSOB"))->AsLargeInt()));
    TField* rubricering = dataSet.FieldByName(S("OV_RUBRICERING_FKP"));
    // A subject without a classification gets an empty code, and no lookup is made with a null id.
    dataSet.FieldByName(S("OV_RUBRICERING"))
        ->SetAsString(rubricering->IsNull() ? QString() : CDSselectRubricering->CodeFromID(rubricering->AsLargeInt()));
}

void TStatsPSUrenForm::Fetch()
{
    OpenDatasets({{S("IS_ID"), FISID}, {S("WerkDatum"), FDate}});
    // Comes after the opening, as the bars are made from the rows just fetched, with the
    // calculated field as their height.
    FillCharts(S("EffCount"));
}
