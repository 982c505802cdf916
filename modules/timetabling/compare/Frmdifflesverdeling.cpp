/*
 * Lets the user pick two lesson distributions of a school year and institution, has a server job
 * compare them and shows the outcome on four tabs. A change of year or institution reloads the
 * choices through RefreshLesverdelingen, which also settles FSource and FDestination; Vergelijk
 * becomes available once both are chosen. Vergelijk runs the job, opens the look-up lists and then
 * the four result sets, in that order, because the calculated fields of the results take their
 * texts from the lists. The job id ties the result sets and the printed report to one run.
 */
#include "Frmdifflesverdeling.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>

namespace {

constexpr int cJobVerschil = 193; // "Verschil tussen lesverdelingen"
constexpr auto cRapport = "DiffLesverdeling.arf";
constexpr auto cShippedReports = ":/timetabling/reports";

// A display field: the text of the row of `lijst` whose `sleutel` is the
// value of `veld`.
struct TWeergaveVeld
{
    const char* Naam;
    const char* Label;
    const char* Veld;
    int Lijst; // index in the screen's lists
    const char* Sleutel;
    std::function<QString(TDataSet&)> Tekst;
};

// Joins the named fields with a space and cuts the result at max characters; the default of 100 is
// also the length of the calculated fields that receive it. A field the data set lacks counts as
// empty but keeps its space: VP_CODE "A1" with VP_NAAM "Noord" gives "A1 Noord", and without
// VP_NAAM it gives "A1 " with a trailing space.
QString Velden(TDataSet& d, std::initializer_list<const char*> namen, int max = 100)
{
    QStringList delen;
    for (const char* naam : namen)
        delen << (d.FindField(S(naam)) ? d.FieldByName(S(naam))->AsString() : QString());
    return delen.join(S(" ")).left(max);
}

// Positions in FLijsten. The array lijsten in the constructor names the providers in this same
// order, so a list added, removed or moved here must get the same place there. lAantal stays last
// because it is the number of lists.
enum {
    lInstelling,
    lVestigingsplaats,
    lPersoneel,
    lVakken,
    lEenheden,
    lAdmgroep,
    lLokalen,
    lStudiegebied,
    lGraad,
    lOndVorm,
    lRichtgraad,
    lSoortUur,
    lLeerjaar,
    lRubricering,
    lAdmToestand,
    lAantal
};

// One table steers three steps: NieuwResultaat makes a calculated field for each entry,
// OnCalcFields fills it and AfterOpen labels it. It is built at the first call and kept, so the
// reference stays valid. Entries may share a list, as LTD_PERSONEEL and LTD_TITULARIS do.
const std::vector<TWeergaveVeld>& WeergaveVelden()
{
    static const std::vector<TWeergaveVeld> velden = {
        {"LTD_INSTELLING", "Instelling", "LTD_INSTELLING_FK", lInstelling, "IS_ID",
         [](TDataSet& d) { return Velden(d, {"IS_CODE", "SC_INSTELLINGSNUMMER", "IS_NAAMGEBRUIKER"}); }},
        {"LTD_VESTIGINGSPLAATS", "Vestigingsplaats", "LTD_VESTIGINGSPLAATS_FK", lVestigingsplaats, "VP_ID",
         [](TDataSet& d) { return Velden(d, {"VP_CODE", "VP_NAAM"}); }},
        {"LTD_PERSONEEL", "Personeel", "LTD_PERSONEEL_FK", lPersoneel, "PS_ID",
         [](TDataSet& d) { return Velden(d, {"PS_NAAM", "PS_VOORNAAM"}); }},
        {"LTD_TITULARIS", "Titularis", "LTD_TITULARIS_FK", lPersoneel, "PS_ID",
         [](TDataSet& d) { return Velden(d, {"PS_NAAM", "PS_VOORNAAM"}); }},
        {"LTD_VAK", "Vak", "LTD_VAK_FK", lVakken, "IV_ID",
         [](TDataSet& d) { return Velden(d, {"IV_CODE", "OV_CODE", "IV_NAAMGEBRUIKER"}); }},
        {"LTD_EENHEID", "Eenheid", "LTD_EENHEID_FK", lEenheden, "EE_ID",
         [](TDataSet& d) { return Velden(d, {"OE_NAAM"}); }},
        {"LTD_ADMGROEP", "Adm. groep", "LTD_ADMGROEP_FK", lAdmgroep, "AG_ID",
         [](TDataSet& d) { return Velden(d, {"AG_OMSCHRIJVING"}); }},
        {"LTD_LOKAAL", "Lokaal", "LTD_LOKAAL_FK", lLokalen, "LK_ID",
         [](TDataSet& d) { return Velden(d, {"LK_CODE", "LK_OMSCHRIJVING"}); }},
        {"LTD_STUDIEGEBIED", "Studiegebied", "LTD_STUDIEGEBIED_FKP", lStudiegebied, "P_ID",
         [](TDataSet& d) { return Velden(d, {"P_OMSCHRIJVING"}); }},
        {"LTD_GRAAD", "Graad", "LTD_GRAAD_FKP", lGraad, "P_ID", [](TDataSet& d) { return Velden(d, {"P_CODE"}); }},
        {"LTD_ONDERWIJSVORM", "Ond. vorm", "LTD_ONDERWIJSVORM_FKP", lOndVorm, "P_ID",
         [](TDataSet& d) { return Velden(d, {"P_CODE"}); }},
        {"LTD_RICHTGRAAD", "Richtgraad", "LTD_RICHTGRAAD_FKP", lRichtgraad, "P_ID",
         [](TDataSet& d) { return Velden(d, {"P_CODE"}); }},
        {"LTD_SOORTUUR", "Soort uur", "LTD_SOORTUUR_FKP", lSoortUur, "P_ID",
         [](TDataSet& d) { return Velden(d, {"P_CODE"}); }},
        {"LTD_LEERJAAR", "Leerjaar", "LTD_LEERJAAR_FKP", lLeerjaar, "P_ID",
         [](TDataSet& d) { return Velden(d, {"P_CODE"}); }},
        {"LTD_RUBRICERING", "Rubricering", "LTD_RUBRICERING_FKP", lRubricering, "P_ID",
         [](TDataSet& d) { return Velden(d, {"P_CODE"}); }},
        {"LTD_ATO", "Adm. toestand", "LTD_ADMTOESTAND", lAdmToestand, "P_ID",
         [](TDataSet& d) { return Velden(d, {"P_OMSCHRIJVING"}); }},
    };
    return velden;
}

} // namespace

QString TDiffLesverdelingForm::GroepTypeText(const QVariant& type)
{
    // Null is tested before the conversion because toInt would turn it into 0, which means "klas".
    // After that 2 gives "leseenheid", while 4 and also -1 give the text for an unknown type.
    if (!type.isValid() || type.isNull())
        return QString();
    static const char* const namen[] = {"klas", "klasgroep", "leseenheid", "lesgroep"};
    const int t = type.toInt();
    if (t >= 0 && t <= 3)
        return S(namen[t]);
    return S("Onbekende groep type");
}

TDiffLesverdelingForm::TDiffLesverdelingForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Lesverdeling verschillen"));
    SetTabCaption(S("Verschillen"));
    SetGroup(S("Roosters"));
    SetRightsKey(S("TDiffLesverdelingForm"));
    SetDefaultBrowserForm(S("TBrowseLesVerdelingInstellingenForm"));

    CDSSelectSJ = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSelectSJ"));
    CDSSelectSJ->SetReadOnly(true);
    DSSelectSJ = CreateDataSource(CDSSelectSJ);
    SetMainDataSource(DSSelectSJ);

    AddReportDef(S("Verschillen"), S(cRapport), true);

    CDSSelectLesVerdeling = CreateClientDataSet(S("DSPSelectLesverdeling"), S("CDSSelectLesVerdeling"));
    CDSSelectLesVerdeling->SetReadOnly(true);
    // Both distribution look-ups share this data set, so a row with '+' in IN_AGENDA can be chosen
    // neither as source nor as destination.
    CDSSelectLesVerdeling->SetFilter(S("IN_AGENDA <> '+'"));
    CDSSelectLesVerdeling->SetFiltered(true);

    // Each row holds a provider and, for the parameter lists, the value of P_Type. Row i becomes
    // FLijsten[i]: the row with KGGR is number 8 and so serves lGraad.
    const char* const lijsten[lAantal][2] = {
        {"DSPLVSelectInstelling", nullptr}, {"DSPLVSelectVestigingsPlaats", nullptr},
        {"DSPLVSelectPersoneel", nullptr},  {"DSPLVSelectVakken", nullptr},
        {"DSPLVSelectEenheden", nullptr},   {"DSPLVSelectVLAdmgroep", nullptr},
        {"DSPLVSelectLokalen", nullptr},    {"DSPLVSelectVLStudiegebied", nullptr},
        {"ParmDropDown", "KGGR"},           {"ParmDropDown", "ONDV"},
        {"ParmDropDown", "RGGR"},           {"ParmDropDown", "SOUR"},
        {"ParmDropDown", "KGLJ"},           {"ParmDropDown", "OVRU"},
        {"ParmDropDown", "ADTS"}};
    for (int i = 0; i < lAantal; ++i) {
        TQumoClientDataSet* lijst = CreateClientDataSet(S(lijsten[i][0]), S("CDSLijst%1").arg(i));
        lijst->SetReadOnly(true);
        if (lijsten[i][1])
            lijst->ParamByName(S("P_Type"))->SetAsString(S(lijsten[i][1]));
        FLijsten.append(lijst);
    }
    CDSPersoneel = FLijsten[lPersoneel];

    CDSWeggehaald = NieuwResultaat("DSPDiffLTSource", "CDSWeggehaald");
    CDSNieuwe = NieuwResultaat("DSPDiffLTDest", "CDSNieuwe");
    CDSDiffUren = NieuwResultaat("DSPDiffLTUren", "CDSDiffUren");
    CDSDiffKlassen = NieuwResultaat("DSPDiffLTKlassen", "CDSDiffKlassen");
    // Of the four result sets this one alone gets these two fields. The shared OnCalcFields
    // handler recognises the set by their presence.
    CDSDiffKlassen->AddCalcField(S("SourceGroepTypeText"), TFieldType::ftString, 30);
    CDSDiffKlassen->AddCalcField(S("DestGroepTypeText"), TFieldType::ftString, 30);

    auto* layout = new QVBoxLayout(this);
    auto* tools = Named<QToolBar>(S("TBVerschillen"), this);
    AVergelijk = Schermdelen::Actie(this, S("Vergelijk"), "AVergelijk", [this] { Vergelijk(); });
    tools->addAction(AVergelijk);
    layout->addWidget(tools);

    auto* form = new QFormLayout;
    LUSchooljaar = Schermdelen::Keuze(this, "LUSchooljaar", CDSSelectSJ, "SJ_ID", "SJ_CODE");
    LUSchooljaar->OnChange = [this] {
        FSJID = static_cast<int>(LUSchooljaar->GetLookupID());
        RefreshLesverdelingen();
    };
    form->addRow(S("&Schooljaar"), LUSchooljaar);
    // Made without a data set; DoSetMasterBrowser passes this look-up to InitInstellingLookup
    // later, when the master data source is known.
    LUInstelling = Schermdelen::Keuze(this, "LUInstelling", nullptr, "IS_ID", "IS_CODE");
    LUInstelling->OnChange = [this] {
        FISID = static_cast<int>(LUInstelling->GetLookupID());
        RefreshLesverdelingen();
    };
    form->addRow(S("&Instelling"), LUInstelling);
    LUBron = Schermdelen::Keuze(this, "LUBron", CDSSelectLesVerdeling, "LT_ID", "LT_OMSCHRIJVING");
    LUBron->OnChange = [this] {
        // Without an institution there is no distribution to choose.
        if (!CDSSelectLesVerdeling->Active() && LUBron->GetLookupID() != -1) {
            // The guard above lets -1 through, so a handler call caused by this correction takes
            // the normal path and does not correct again.
            LUBron->SetLookupID(-1);
            return;
        }
        FSource = static_cast<int>(LUBron->GetLookupID());
        UpdateActies();
    };
    form->addRow(S("&Lesverdeling van"), LUBron);
    LUDoel = Schermdelen::Keuze(this, "LUDoel", CDSSelectLesVerdeling, "LT_ID", "LT_OMSCHRIJVING");
    LUDoel->OnChange = [this] {
        // Without an institution there is no distribution to choose.
        if (!CDSSelectLesVerdeling->Active() && LUDoel->GetLookupID() != -1) {
            LUDoel->SetLookupID(-1);
            return;
        }
        FDestination = static_cast<int>(LUDoel->GetLookupID());
        UpdateActies();
    };
    form->addRow(S("Les&verdeling naar"), LUDoel);
    CBAlleenInstelling =
        Named<QCheckBox>(S("CBAlleenInstelling"), S("Alleen geselecteerde instelling"), this);
    form->addRow(QString(), CBAlleenInstelling);
    CBKlassen = Named<QCheckBox>(S("CBKlassen"), S("Klassen ook vergelijken"), this);
    form->addRow(QString(), CBKlassen);
    layout->addLayout(form);

    PCResultaten = new QTabWidget(this);
    PCResultaten->setObjectName(S("PCResultaten"));
    const std::pair<TQumoClientDataSet*, const char*> tabs[] = {
        {CDSWeggehaald, "Weggehaald"}, {CDSNieuwe, "Nieuwe"}, {CDSDiffUren, "Uren verschillen"},
        {CDSDiffKlassen, "Klassen verschillen"}};
    for (const auto& [data, titel] : tabs) {
        auto* grid = Named<TQumoDBgrid>(S("G") + data->Name().mid(3), PCResultaten);
        grid->SetDataSource(CreateDataSource(data));
        grid->SetReadOnly(true);
        PCResultaten->addTab(grid, S(titel));
    }
    layout->addWidget(PCResultaten, 1);
    UpdateActies();
}

// Makes one read-only result set with its calculated fields and handlers. It is returned closed
// and without a job id; Vergelijk fills in the id and opens it.
TQumoClientDataSet* TDiffLesverdelingForm::NieuwResultaat(const char* provider, const char* naam)
{
    TQumoClientDataSet* data = CreateClientDataSet(S(provider), S(naam));
    data->SetReadOnly(true);
    for (const TWeergaveVeld& veld : WeergaveVelden())
        data->AddCalcField(S(veld.Naam), TFieldType::ftString, 100);
    data->AddCalcField(S("GroepTypeText"), TFieldType::ftString, 30);
    data->OnCalcFields = [this](TDataSet& d) {
        for (const TWeergaveVeld& veld : WeergaveVelden()) {
            TField* sleutel = d.FindField(S(veld.Veld));
            QString tekst;
            TQumoClientDataSet* lijst = FLijsten[veld.Lijst];
            // A text needs an id field that exists and is filled, and a matching row in an open
            // list; otherwise the field is made empty. Locate moves the current row of a list that
            // the four result sets share, so its position must not be relied on elsewhere.
            if (sleutel && !sleutel->IsNull() && lijst->Active() && lijst->Locate(S(veld.Sleutel), sleutel->Value()))
                tekst = veld.Tekst(*lijst);
            d.FieldByName(S(veld.Naam))->SetAsString(tekst);
        }
        auto typeTekst = [&d](const char* veld) {
            TField* f = d.FindField(S(veld));
            return f && !f->IsNull() ? GroepTypeText(f->Value()) : QString();
        };
        d.FieldByName(S("GroepTypeText"))->SetAsString(typeTekst("LTD_GROEPTYPE"));
        if (d.FindField(S("SourceGroepTypeText"))) {
            d.FieldByName(S("SourceGroepTypeText"))->SetAsString(typeTekst("SOURCE_GROEPTYPE"));
            d.FieldByName(S("DestGroepTypeText"))->SetAsString(typeTekst("DEST_GROEPTYPE"));
        }
    };
    data->AfterOpen = [](TDataSet& d) {
        for (const TWeergaveVeld& veld : WeergaveVelden())
            d.FieldByName(S(veld.Naam))->SetDisplayLabel(S(veld.Label));
        static const std::pair<const char*, const char*> labels[] = {{"LTD_DAGNAAM", "Naam dag"},
                            {"GroepTypeText", "Groep type"},
                            {"SOURCE_UREN", "Uren van"},
                            {"DEST_UREN", "Uren naar"},
                            {"SOURCE_GROEP", "Bron groep ID"},
                            {"SOURCE_GROEPTYPE", "Bron groep type"},
                            {"SOURCE_GROEPNAAM", "Bron groep naam"},
                            {"DEST_GROEP", "Doel groep ID"},
                            {"DEST_GROEPTYPE", "Doel groep type"},
                            {"DEST_GROEPNAAM", "Doel groep naam"},
                            {"SourceGroepTypeText", "Bron groep type"},
                            {"DestGroepTypeText", "Doel groep type"}};
        // Each result set has its own of these fields.
        for (const auto& [veld, label] : labels)
            if (TField* f = d.FindField(S(veld)))
                f->SetDisplayLabel(S(label));
        // The ids are hidden because the calculated fields show their texts. The suffix test
        // catches LTD_VAK_FK and LTD_GRAAD_FKP, for example; LTD_ADMTOESTAND holds an id too but
        // lacks such a suffix, so it is named separately.
        for (int i = 0; i < d.FieldCount(); ++i) {
            TField* f = d.Fields(i);
            if (f->FieldName().endsWith(S("_FK")) || f->FieldName().endsWith(S("_FKP")) ||
                f->FieldName() == S("LTD_ADMTOESTAND") || f->FieldName() == S("LTD_VERANDERDDOOR") ||
                f->FieldName() == S("LTD_VERANDERDOP"))
                f->SetVisible(false);
        }
        if (!d.FindField(S("LTD_KLAS")))
            return;
        d.FieldByName(S("LTD_KLAS"))->SetDisplayLabel(S("Klas"));
    };
    return data;
}

void TDiffLesverdelingForm::InitDataModule()
{
    // The years must be loaded first, or the look-up has no row for the id that comes from
    // Adminprefs.
    CDSSelectSJ->Open();
    LUSchooljaar->SetLookupID(Adminprefs::WerkJaarID());
}

void TDiffLesverdelingForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(LUInstelling, master);
}

void TDiffLesverdelingForm::RefreshLesverdelingen()
{
    // The parameters are changed while the set is closed and count from the next open. Without an
    // institution the set stays closed, and the OnChange handlers of LUBron and LUDoel use that
    // state to refuse a choice.
    CDSSelectLesVerdeling->Close();
    CDSSelectLesVerdeling->ParamByName(S("FilterSJ"))->SetAsInteger(FSJID == -1 ? 0 : 1);
    CDSSelectLesVerdeling->ParamByName(S("SJ_ID"))->SetAsInteger(FSJID);
    CDSSelectLesVerdeling->ParamByName(S("IS_ID"))->SetAsInteger(FISID);
    if (FISID != -1)
        CDSSelectLesVerdeling->Open();
    // The look-ups choose nothing when their row is gone.
    LUBron->SetLookupID(LUBron->GetLookupID());
    LUDoel->SetLookupID(LUDoel->GetLookupID());
    // Read back after both look-ups have been set again, so the two members follow what the
    // look-ups now hold and not a distribution that belonged to the previous year or institution.
    FSource = static_cast<int>(LUBron->GetLookupID());
    FDestination = static_cast<int>(LUDoel->GetLookupID());
    UpdateActies();
}

void TDiffLesverdelingForm::UpdateActies()
{
    if (AVergelijk)
        AVergelijk->setEnabled(FSource != -1 && FDestination != -1);
}

// Packs source, destination, options and institution for the job. The options add 4 for comparing
// classes and 2 for one institution: both ticked gives 6, classes alone 4, neither 0. Without the
// restriction the institution goes out as -1, even when one is chosen on the screen.
QVariant TDiffLesverdelingForm::GetJobData() const
{
    const bool alleen = CBAlleenInstelling->isChecked();
    const int opties = (CBKlassen->isChecked() ? 4 : 0) + (alleen ? 2 : 0);
    return CreateJobData({FSource, FDestination, opties, alleen ? FISID : -1});
}

void TDiffLesverdelingForm::OpenLijsten()
{
    for (TQumoClientDataSet* lijst : std::as_const(FLijsten)) {
        lijst->Close();
        if (TParam* lt = lijst->FindParam(S("LT_ID")))
            lt->SetAsInteger(FSource);
    }
    // The personnel list covers the school year plus 365 days before its start and after its end.
    // Days are counted, so a leap day in between shifts the calendar date by one. When the year is
    // not found, the earlier parameter values stay in force.
    if (CDSSelectSJ->Locate(S("SJ_ID"), FSJID)) {
        CDSPersoneel->ParamByName(S("BEGINJAAR"))
            ->SetAsDate(CDSSelectSJ->FieldByName(S("SJ_GELDIGVAN"))->AsDate().addDays(-365));
        CDSPersoneel->ParamByName(S("EINDJAAR"))
            ->SetAsDate(CDSSelectSJ->FieldByName(S("SJ_GELDIGTOT"))->AsDate().addDays(365));
    }
    for (TQumoClientDataSet* lijst : std::as_const(FLijsten))
        lijst->Open();
}

void TDiffLesverdelingForm::Vergelijk()
{
    // The old results close before the job starts. If the job throws, they stay closed, and
    // DefaultReportName and DoBeforePrint then act as if there were no comparison.
    for (TQumoClientDataSet* data : {CDSWeggehaald, CDSNieuwe, CDSDiffUren, CDSDiffKlassen})
        data->Close();
    const QVariant jobData = GetJobData();
    // A job id of 0 means that no run has taken place. The first run fetches an id and hands it to
    // the four result sets; a later run keeps that id, so the sets need no new parameter but the
    // job has to be cleaned first.
    if (FJobid != 0)
        CleanJob(cJobVerschil, FJobid, jobData);
    else {
        FJobid = GetJobID();
        for (TQumoClientDataSet* data : {CDSWeggehaald, CDSNieuwe, CDSDiffUren, CDSDiffKlassen})
            data->ParamByName(S("jobid"))->SetAsInteger(FJobid);
    }
    ExecuteJob(cJobVerschil, FJobid, jobData);
    // The lists must be open before the results: with a closed list OnCalcFields would leave the
    // matching texts empty.
    OpenLijsten();
    for (TQumoClientDataSet* data : {CDSWeggehaald, CDSNieuwe, CDSDiffUren, CDSDiffKlassen})
        data->Open();
}

QString TDiffLesverdelingForm::DefaultReportName() const
{
    return CDSWeggehaald->Active() ? S(cRapport) : QString();
}

bool TDiffLesverdelingForm::DoBeforePrint(const QString& reportName)
{
    // Nothing to print before a comparison.
    return CDSWeggehaald->Active() && TQumoDBForm::DoBeforePrint(reportName);
}

void TDiffLesverdelingForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("Source=%1").arg(FSource) << S("Destination=%1").arg(FDestination) << S("jobid=%1").arg(FJobid);
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TDiffLesverdelingForm::GetReportFileName(const QString& reportName)
{
    // The layout shipped with the module while the report folder has none.
    const QString file = TQumoDBForm::GetReportFileName(reportName);
    if (TPrintManager* manager = Printmanager::PrintManager())
        return manager->ReportFileOrShipped(file, S(cShippedReports));
    // Without a print manager the bare file name is tried in the program's resources, so a path
    // ending in DiffLesverdeling.arf becomes :/timetabling/reports/DiffLesverdeling.arf. If
    // nothing is there, the name from the base class is returned, whether or not that file exists.
    const QString shipped = S(cShippedReports) + QLatin1Char('/') + QFileInfo(file).fileName();
    return QFileInfo::exists(shipped) ? shipped : file;
}

QList<TDataSet*> TDiffLesverdelingForm::ExtraReportDataSets() const
{
    return {CDSWeggehaald, CDSNieuwe, CDSDiffUren, CDSDiffKlassen};
}
