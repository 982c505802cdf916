/*
 * Shows pupil counts for one institution on one date, with a separate dataset per grouping that
 * arrives already counted. A table describes the groupings, and the constructor turns each of its
 * rows into a dataset, a grid page and a chart page. Fetch closes the datasets, reopens them with
 * shared parameters and then fills the charts from their rows. Printing uses the same datasets and
 * takes the institution and school year from the parameters they were opened with.
 */
#include "Frmstatllperinst.h"

#include "types/Dbchecks.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumoctrls.h"

namespace {

constexpr auto cPerKlas = "DSPStatLLPerKlas";
constexpr auto cPerGraad = "DSPStatLLPerGRaad";
constexpr auto cPerLeerjaar = "DSPStatLLPerLeerJaar";
constexpr auto cPerAdmGroep = "DSPStatLLPerAdmGroep";
constexpr auto cPerVakkenpakket = "DSPSTatLLPerVakkenPakket";
constexpr auto cPerLeerjaarGraad = "DSPStatLLPerLeerjaarGraad";
constexpr auto cPerOnderwijsvorm = "DSPStatLLPerOnderwijsvorm";
constexpr auto cPerGeboortejaar = "DSPStatLLPerGeboorteJaar";
constexpr auto cRapport = "Statistieken leerlingen";
constexpr auto cRapportBestand = "LLStatistieken.arf";

// One grouping: its dataset, order, pages, bar labels and, where its grid
// titles its group column otherwise, that column and its title.
struct TGroepering
{
    // Has to begin with a three-letter prefix, because the constructor cuts that off to name the
    // grid and the chart.
    const char* Naam;
    const char* Provider;
    // Sort fields, separated by semicolons. They need not match LabelFields: administrative groups
    // are sorted by description but labelled with their code.
    const char* Volgorde;
    const char* GridTab;
    const char* ChartTab;
    const char* LabelFields;
    const char* ChartCaption;
    // Null keeps the column title as it is. Kop is read only when KopVeld is set, so the two must
    // be filled in together.
    const char* KopVeld = nullptr;
    const char* Kop = nullptr;
};

// The row order decides the tab order and must match the array of member pointers in the
// constructor, which is paired with this table by index alone.
constexpr TGroepering cGroeperingen[] = {
    {"CDSPerKlas", cPerKlas, "KL_CODE", "Per klas", "Per klas", "KL_CODE", "Leerlingen per klas"},
    {"CDSPerGraad", cPerGraad, "LB_GRAAD", "Per Graad", "Per graad", "LB_GRAAD", "Leerlingen per graad"},
    {"CDSPerLeerjaar", cPerLeerjaar, "LB_HOOFDSTRUCTUUR;LB_LEERJAAR", "Per Leerjaar", "Per leerjaar",
     "LB_HOOFDSTRUCTUUR; LB_LEERJAAR", "Leerlingen per leerjaar"},
    {"CDSPerAdmGroep", cPerAdmGroep, "AG_OMSCHRIJVING", "Per adm. groep", "Per adm. groep", "AG_CODE",
     "Leerlingen per administratieve groep"},
    {"CDSPerVP", cPerVakkenpakket, "VK_CODE", "Per vakkenpakket", "Per vakkenpakket", "VK_CODE",
     "Leerlingen per vakkenpakket"},
    {"CDSPerLeerJaarGraad", cPerLeerjaarGraad, "LB_GRAAD;LB_LEERJAAR", "Per Leerjaar/Graad", "Per leerjaar/Graad",
     "LB_LEERJAAR;LB_GRAAD", "Leerlingen per leerjaar/graad"},
    {"CDSPerOnderwijsvorm", cPerOnderwijsvorm, "LB_ONDERWIJSVORM", "Per onderwijsvorm", "Per onderwijsvorm",
     "LB_ONDERWIJSVORM", "Leerlingen per onderwijsvorm", "LB_ONDERWIJSVORM", "Onderwijsvorm"},
    {"CDSPerGeboorteJaar", cPerGeboortejaar, "EXTRACT", "Per Geboortejaar", "Per Geboortejaar", "EXTRACT",
     "Leerlingen per geboortejaar", "EXTRACT", "Geboortejaar"},
};

} // namespace

TStatLLPerInstellingForm::TStatLLPerInstellingForm(QWidget* parent) : TStatBasisForm(parent)
{
    SetCaption(S("Stat Leerlingen per instelling"));
    SetTabCaption(S("Leerlingstatistieken per instelling"));
    AddReportDef(S(cRapport), S(cRapportBestand), true);
    SetSaveOnPrint(true);

    // Entry i receives the dataset made from row i of cGroeperingen. A new grouping needs a row
    // there, a pointer here, a higher loop bound and a place in ExtraReportDataSets; a pointer in
    // the wrong position would put another grouping's dataset in that member.
    TQumoClientDataSet** datasets[] = {&CDSPerKlas, &CDSPerGraad,         &CDSPerLeerjaar,      &CDSPerAdmGroep,
                                       &CDSPerVP,   &CDSPerLeerJaarGraad, &CDSPerOnderwijsvorm, &CDSPerGeboorteJaar};
    for (int i = 0; i < 8; ++i) {
        const TGroepering& g = cGroeperingen[i];
        TQumoClientDataSet* cds = CreateClientDataSet(S(g.Provider), S(g.Naam));
        cds->SetReadOnly(true);
        cds->Sort(S(g.Volgorde));
        // Captions are set again after each opening. Capturing g by reference is valid because it
        // refers to an element of a constant table that outlives the form; a reference to a local
        // copy would dangle once the constructor returns.
        cds->AfterOpen = [&g](TDataSet& dataSet) {
            LabelVelden(dataSet, {{"THECOUNT", "Aantal"},
                                  {"KL_CODE", "Code"},
                                  {"KL_OMSCHRIJVING", "Omschrijving"},
                                  {"LB_GRAAD", "Graad"},
                                  {"LB_LEERJAAR", "Leerjaar"},
                                  {"AG_CODE", "Code"},
                                  {"AG_OMSCHRIJVING", "Administratieve groep"},
                                  {"VK_CODE", "Code"},
                                  {"VK_OMSCHRIJVING", "Vakkenpakket"}});
            // Only the education form and birth year rows set this; their group columns are not in
            // the common list above.
            if (g.KopVeld)
                dataSet.FieldByName(S(g.KopVeld))->SetGridCaption(S(g.Kop));
        };
        *datasets[i] = cds;
        // Dropping the first three characters turns CDSPerKlas into PerKlas, which gives the grid
        // the name GRPerKlas and the chart below BCPerKlas.
        AddGridPage(S(g.GridTab), cds, S("GR") + S(g.Naam).mid(3));
        AddGrouping(cds, AddChartPage(S(g.ChartTab), S(g.ChartCaption), S("BC") + S(g.Naam).mid(3)),
                    S(g.LabelFields));
    }
    // The grids at first, although the charts are asked for.
    ShowView(false);
}

TStatLLPerInstellingForm::~TStatLLPerInstellingForm() = default;

// Translates a school year into the id the datasets expect as SJ_ID. The look-up is passed as a
// callback, which leaves it to FSchooljaar when to run it.
int TStatLLPerInstellingForm::GetSchooljaarID(int schooljaar)
{
    return FSchooljaar.GetSchooljaarID(schooljaar, [](int jaar) { return Dbchecks::GetSchooljaarIDFrom(jaar); });
}

void TStatLLPerInstellingForm::Fetch()
{
    // The as_const keeps the loop from detaching, and so copying, the shared Qt list.
    for (TQumoClientDataSet* dataSet : std::as_const(FDatasets))
        dataSet->Close();
    // The school year is derived from the same FDate that goes out as WerkDatum, so the two
    // parameters cannot contradict each other.
    const int schooljaarID = GetSchooljaarID(Dbchecks::GetSchooljaarFrom(FDate));
    OpenDatasets({{S("IS_ID"), FISID}, {S("WerkDatum"), FDate}, {S("SJ_ID"), schooljaarID}});
    // Must follow the opening, as the bars are taken from the rows just loaded. TheCount is the
    // column captioned "Aantal" in the grids, spelt there in capitals.
    FillCharts(S("TheCount"));
}

void TStatLLPerInstellingForm::DoOnGetPrintParams(QStringList& params)
{
    TDMQumo::SetParamLine(params, S("Werkdatum"), Sysutils::DateToStr(Sysutils::QDateToDateTime(FDate)));
    // Both ids come from the parameters of the last fetch rather than from the current selection.
    // Fetch gives all eight datasets the same values, so reading one of them is enough.
    TDMQumo::SetParamLine(params, S("IS_ID"), CDSPerKlas->ParamByName(S("IS_ID"))->Value().toString());
    TDMQumo::SetParamLine(params, S("SJ_ID"), CDSPerKlas->ParamByName(S("SJ_ID"))->Value().toString());
    TStatBasisForm::DoOnGetPrintParams(params);
}

QString TStatLLPerInstellingForm::GetReportFileName(const QString& reportName)
{
    return MeegeleverdRapport(TStatBasisForm::GetReportFileName(reportName));
}

// The single report of this screen covers all groupings, so every dataset is handed over,
// whichever page is showing.
QList<TDataSet*> TStatLLPerInstellingForm::ExtraReportDataSets() const
{
    return {CDSPerKlas,     CDSPerGraad,         CDSPerLeerjaar,      CDSPerAdmGroep,
            CDSPerVP,       CDSPerLeerJaarGraad, CDSPerOnderwijsvorm, CDSPerGeboorteJaar};
}
