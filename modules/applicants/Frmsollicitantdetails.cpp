/*
 * Builds the detail tabs that hang under an applicant's master record: diplomas, work experience
 * and follow-up notes. The shared base creates the data set and its source in Rijen, ties them to
 * the master through a key field, and then lays out tool bar, grid and edit area in Scherm. Each
 * derived constructor follows that order and attaches its own event handlers in between. New rows
 * take their foreign key from the same master parameter that selects the rows shown. The diploma
 * tab also narrows its qualification look-up to the level of the record being edited.
 */
#include "Frmsollicitantdetails.h"

#include "Sollicitantafdruk.h"
#include "Sollicitantregels.h"
#include "Sollicitantvelden.h"

#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"

#include <QDateTime>
#include <QFormLayout>
#include <QToolBar>
#include <QVBoxLayout>

using Sollicitantvelden::Datum;
using Sollicitantvelden::Edit;
using Sollicitantvelden::Rij;

namespace {

// Provider names for CreateClientDataSet. The diploma, experience and follow-up providers deliver
// the edited rows through Rijen; the school and qualification providers feed read-only look-ups.
constexpr auto cDiplomaProvider = "DSPPersoneelDiploma";
constexpr auto cSchoolProvider = "DSPSelectSchool";
constexpr auto cBewijsProvider = "DSPSelectBekwaamheidsBewijs";
constexpr auto cErvaringProvider = "DSPSollicitantWerkErvaring";
constexpr auto cOpvolgingProvider = "DSPSollicitantOpvolging";

} // namespace

// ------------------------------------------------------------------ the shared base

TSollicitantDetailForm::TSollicitantDetailForm(QWidget* parent, const char* caption, const char* tabCaption,
                                               const char* key, const char* geenKey)
    : TQumoDBForm(parent), FKey(key), FGeenKey(geenKey)
{
    SetCaption(S(caption));
    SetTabCaption(S(tabCaption));
    SetGroup(S("Personeel"));
}

// Creates the tab's main data set and its source, and must run before Scherm and any Bind call,
// since those use FBron. The prefix yields the bookkeeping column names: "DP_" gives DP_ID,
// DP_VERANDERDDOOR and DP_VERANDERDOP.
TQumoClientDataSet* TSollicitantDetailForm::Rijen(const char* provider, const char* name, const char* prefix,
                                                  const char* sort)
{
    FRijen = CreateClientDataSet(S(provider), S(name));
    FRijen->SetIDField(S(prefix) + S("ID"));
    FRijen->SetChangedByField(S(prefix) + S("VERANDERDDOOR"));
    FRijen->SetChangedOnField(S(prefix) + S("VERANDERDOP"));
    FRijen->Sort(S(sort));
    FBron = CreateDataSource(FRijen);
    SetMainDataSource(FBron);
    // The key names both the master's field and the parameter that PSID and the insert handlers
    // read back, so the three must keep the same spelling.
    SetMasterKey(FRijen, S(FKey));
    return FRijen;
}

// Stacks tool bar, grid and edit area, and returns the still empty form layout of the edit area.
// Callers get the parent for their edit controls from the layout's parentWidget().
QFormLayout* TSollicitantDetailForm::Scherm(const char* toolBar, const char* grid)
{
    auto* tools = CreateRecordToolBar(S(toolBar));
    auto* rijen = Named<TQumoDBgrid>(S(grid), this);
    rijen->SetDataSource(FBron);
    auto* detail = new QWidget(this);
    auto* form = new QFormLayout(detail);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    // Stretch 1 gives the grid the spare height; the edit area keeps the height its rows need.
    layout->addWidget(rijen, 1);
    layout->addWidget(detail);
    return form;
}

// Reads the applicant's id from the query parameter rather than from a row, so it also works while
// the applicant has no rows yet. Gives -1 when the parameter holds no value.
int TSollicitantDetailForm::PSID() const
{
    const QVariant id = FRijen->ParamByName(QStringLiteral("PS_ID"))->Value();
    return id.isNull() || !id.isValid() ? -1 : id.toInt();
}

// Checks that the master offers the key field before linking to it; without that field the detail
// query would have nothing to select on. The error text is the one the derived form passed in.
void TSollicitantDetailForm::DoSetMasterBrowser(TDataSource* master)
{
    if (!master || !FindDataSourceWithField(master, S(FKey)))
        Qumoutils::RaiseClientError(S(FGeenKey));
    TQumoDBForm::DoSetMasterBrowser(master);
}

// Adds the applicant's id to the print parameters, for example "PS_ID=42". A form keyed on another
// field, such as the follow-up notes on WL_ID, skips this because PSID reads a PS_ID parameter.
void TSollicitantDetailForm::DoOnGetPrintParams(QStringList& params)
{
    if (qstrcmp(FKey, "PS_ID") == 0)
        params << S("PS_ID=%1").arg(PSID());
    TQumoDBForm::DoOnGetPrintParams(params);
}

// ------------------------------------------------------------------ diplomas

TSollicitantDiplomasForm::TSollicitantDiplomasForm(QWidget* parent)
    : TSollicitantDetailForm(parent, "PS Sollicitanten Sollicitant diploma/getuigschriften", "Diplomas", "PS_ID",
                             "Geen PERSONEELSID gevonden")
{
    SetShippedReportFolder(S(":/applicants/reports"));
    FDiplomas = Rijen(cDiplomaProvider, "CDSPersoneelDiploma", "DP_", "DP_PERIODE");
    FNiveaus = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("DPNI")));
    FNiveaus->SetReadOnly(true);
    // The grid shows the level's code.
    FDiplomas->AddCalcField(S("DP_NIVEAU"), TFieldType::ftString, 10);
    // DP_NIVEAU is calculated from the stored level id through the FNiveaus parameter list; a row
    // without a level shows an empty text.
    FDiplomas->OnCalcFields = [this](TDataSet& dataSet) {
        const TField* niveau = dataSet.FieldByName(S("DP_NIVEAU_FKP"));
        dataSet.FieldByName(S("DP_NIVEAU"))
            ->SetAsString(niveau->IsNull() ? QString() : FNiveaus->CodeFromID(niveau->AsLargeInt()));
    };
    FScholen = CreateClientDataSet(S(cSchoolProvider), S("CDSSelectSchool"));
    FScholen->SetReadOnly(true);
    FBewijzen = CreateClientDataSet(S(cBewijsProvider), S("CDSSelectBekwaamheidsBewijs"));
    FBewijzen->SetReadOnly(true);
    FDiplomas->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DP_PERIODE", "V&an"},
                                  {"DP_DATUMUITGEREIKT", "&Datum uitreiking"},
                                  {"DP_GETUIGSCHRIFT", "&Getuigschrift"},
                                  {"DP_OPMERKING", "&Onderwijsinrichting"},
                                  {"DP_NIVEAU_FKP", "Niveau"},
                                  {"DP_NIVEAU", "Niveau"},
                                  {"DP_BEKWAAMHEIDSBEWIJS_FK", "Bekwaamheidsbewijs"},
                                  {"DP_SCHOOL_FK", "School"},
                                  {"DP_PLAATSUITREIKING", "Plaats uitreiking"},
                                  {"DP_SPECIALISATIE", "Specialisatie"},
                                  {"DP_TAAL_FKP", "Nationaliteit"},
                                  {"DP_TAAL", "Nationaliteit"},
                                  {"DP_VOLGORDE", "Volgorde"}});
        // The raw key columns are hidden from the grid; the level stays visible through its
        // calculated code column.
        dataSet.HideFields({"DP_ID", "DP_PERSONEEL_FK", "DP_TAAL_FKP", "DP_NIVEAU_FKP", "DP_FLAGS", "DP_SCHOOL_FK",
                            "DP_BEKWAAMHEIDSBEWIJS_FK", "DP_VRIJVELD1", "DP_VRIJVELD2", "DP_DIPLOMABONIFICATIE",
                            "DP_VERANDERDDOOR", "DP_VERANDERDOP"});
        for (const char* veld : {"DP_DATUMUITGEREIKT", "DP_PERIODE"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
        // Choosing a school writes its name and number into the place of issue, so a name
        // "Sint-Jan" with number 123 becomes "Sint-Jan (123)". Clearing the school, or an id that
        // is not found, leaves the existing text alone. The two-argument arg() fills both markers
        // in one pass, so a % sign in the name is not taken for a marker.
        dataSet.FieldByName(S("DP_SCHOOL_FK"))->OnChange = [this](TField& field) {
            if (!field.IsNull() && FScholen->Locate(S("SC_ID"), field.AsInteger()))
                FDiplomas->FieldByName(S("DP_PLAATSUITREIKING"))
                    ->SetAsString(S("%1 (%2)").arg(FScholen->FieldByName(S("SC_NAAM"))->AsString(),
                                                   FScholen->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString()));
        };
        // Copies the description of the chosen qualification into the certificate text, which
        // stays as it was when the field is cleared or the id is not found.
        dataSet.FieldByName(S("DP_BEKWAAMHEIDSBEWIJS_FK"))->OnChange = [this](TField& field) {
            if (!field.IsNull() && FBewijzen->Locate(S("BB_ID"), field.AsInteger()))
                FDiplomas->FieldByName(S("DP_GETUIGSCHRIFT"))
                    ->SetAsString(FBewijzen->FieldByName(S("BB_OMSCHRIJVING"))->AsString());
        };
        dataSet.FieldByName(S("DP_NIVEAU_FKP"))->OnChange = [this](TField&) { FilterBewijzen(); };
    };
    // Counts the rows before the new one is added, because AfterInsert derives the sequence number
    // from it: with 3 diplomas present the new one gets 4. A closed data set counts as 0.
    FDiplomas->BeforeInsert = [this](TDataSet& dataSet) { FAantal = dataSet.Active() ? dataSet.RecordCount() : 0; };
    // The defaults come first, as they may set the level that FilterBewijzen then filters on.
    FDiplomas->AfterInsert = [this](TDataSet& dataSet) {
        AfterInsert(dataSet);
        FilterBewijzen();
    };
    FDiplomas->AfterEdit = [this](TDataSet&) { FilterBewijzen(); };
    // Post and cancel both leave the edit state, so FilterBewijzen switches the filter off and the
    // full list of qualifications returns.
    FDiplomas->AfterPost = [this](TDataSet&) { FilterBewijzen(); };
    FDiplomas->AfterCancel = [this](TDataSet&) { FilterBewijzen(); };
    // Both dates are checked together at post time, so the user can change them in either order
    // without an error halfway.
    FDiplomas->BeforePost = [](TDataSet& dataSet) {
        Sollicitantregels::CheckDiplomaDatums(dataSet.FieldByName(S("DP_PERIODE"))->AsDate(),
                                              dataSet.FieldByName(S("DP_DATUMUITGEREIKT"))->AsDate());
    };
    // The qualifications of the diploma's level while it is edited.
    FBewijzen->OnFilterRecord = [this](TDataSet& rijen, bool& accept) {
        const TField* niveau = FDiplomas->Active() ? FDiplomas->FieldByName(S("DP_NIVEAU_FKP")) : nullptr;
        // Without a diploma level every qualification passes. With level id 7, only the rows whose
        // BB_NIVEAU_FKP is 7 remain; a qualification of another level drops out of the look-up.
        accept = !niveau || niveau->IsNull()
            || rijen.FieldByName(S("BB_NIVEAU_FKP"))->AsLargeInt() == niveau->AsLargeInt();
    };

    QFormLayout* form = Scherm("TBDiploma", "GRDiploma");
    QWidget* detail = form->parentWidget();
    Datum(form, detail, FBron, "DP_PERIODE", "DEVan");
    Datum(form, detail, FBron, "DP_DATUMUITGEREIKT", "DEDatumUitreiking");
    Edit(form, detail, FBron, "DP_GETUIGSCHRIFT", "EDGetuigschrift");
    Edit(form, detail, FBron, "DP_OPMERKING", "EDOnderwijsinrichting");
    auto* niveau = Named<TQumoParamLookupCombo>(S("LUNiveau"), detail);
    niveau->SetParamType(S("DPNI"));
    niveau->Bind(FBron, S("DP_NIVEAU_FKP"));
    Rij(form, detail, FBron, "DP_NIVEAU_FKP", niveau);
    auto* bewijs = Named<TQumoLookupEdit>(S("LUBekwaamheidsBewijs"), detail);
    bewijs->SetLookupDataSet(FBewijzen, S("BB_ID"), S("BB_OMSCHRIJVING"));
    bewijs->Bind(FBron, S("DP_BEKWAAMHEIDSBEWIJS_FK"));
    Rij(form, detail, FBron, "DP_BEKWAAMHEIDSBEWIJS_FK", bewijs);
    auto* school = Named<TQumoLookupEdit>(S("LUSchool"), detail);
    school->SetLookupDataSet(FScholen, S("SC_ID"), S("SC_NAAM"));
    school->Bind(FBron, S("DP_SCHOOL_FK"));
    Rij(form, detail, FBron, "DP_SCHOOL_FK", school);
    Edit(form, detail, FBron, "DP_PLAATSUITREIKING", "EDPlaatsUitreiking");
    Edit(form, detail, FBron, "DP_SPECIALISATIE", "EDSpecialisatie");
    auto* taal = Named<TQumoParamLookupCombo>(S("LUTaal"), detail);
    taal->SetParamType(S("MOET"));
    taal->Bind(FBron, S("DP_TAAL_FKP"));
    Rij(form, detail, FBron, "DP_TAAL_FKP", taal);
    Edit(form, detail, FBron, "DP_VOLGORDE", "EDVolgorde");

    // The applicant's id and the work date are read when the report asks for its data, so the
    // output follows the current master record and not the one at construction.
    OnGetReportDataFile = [this](TQumoForm&, const QString& dataName, QString& fileName) {
        Sollicitantafdruk::SchrijfData(*this, dataName, PSID(), -1, Adminprefs::WerkDatum().date(), fileName);
    };
    AddReportDef(S("Fiche sollicitant"), S("fwachtl.arf"));
    AddReportDef(S("Overzicht diplomas"), S("owachtld.arf"), true);
    resize(820, 680);
}

// Opens the two look-up sets. FilterBewijzen does nothing until the qualifications are open, so
// events that arrive earlier do no harm.
void TSollicitantDiplomasForm::InitDataModule()
{
    FScholen->Open();
    FBewijzen->Open();
}

// Fills the defaults of a new diploma: both dates on the work date, the applicant's key, the
// language, the sequence number and the level. FAantal must already have been set by the
// BeforeInsert handler.
void TSollicitantDiplomasForm::AfterInsert(TDataSet& dataSet)
{
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    dataSet.FieldByName(S("DP_PERIODE"))->SetAsDate(werkdatum);
    dataSet.FieldByName(S("DP_DATUMUITGEREIKT"))->SetAsDate(werkdatum);
    dataSet.FieldByName(S("DP_FLAGS"))->SetAsInteger(Sollicitantregels::NieuwDiplomaFlags);
    // Takes the owner from the parameter that selected the rows, so the new diploma belongs to the
    // applicant on display.
    dataSet.FieldByName(S("DP_PERSONEEL_FK"))->SetValue(FDiplomas->ParamByName(S("PS_ID"))->Value());
    TQumoParamClientDataset talen(S("MOET"), GetConnection());
    talen.Open();
    const qint64 taal = talen.GetDefaultID();
    // A negative id means the parameter list has no default; the field then stays empty for the
    // user to fill in.
    if (taal >= 0)
        dataSet.FieldByName(S("DP_TAAL_FKP"))->SetAsLargeInt(taal);
    if (dataSet.FieldByName(S("DP_VOLGORDE"))->IsNull())
        dataSet.FieldByName(S("DP_VOLGORDE"))->SetAsInteger(FAantal + 1);
    // The default level is looked up only if the new record does not have a level yet, which also
    // saves opening the list.
    if (dataSet.FieldByName(S("DP_NIVEAU_FKP"))->IsNull()) {
        TQumoParamClientDataset niveaus(S("DPNI"), GetConnection());
        niveaus.Open();
        const qint64 niveau = niveaus.GetDefaultID();
        if (niveau >= 0)
            dataSet.FieldByName(S("DP_NIVEAU_FKP"))->SetAsLargeInt(niveau);
    }
}

// Brings the filter on the qualifications in line with the diploma's state: on while a diploma
// with a level is edited or inserted, off in all other cases. It is called after each event that
// can change the state or the level.
void TSollicitantDiplomasForm::FilterBewijzen()
{
    if (!FBewijzen->Active())
        return;
    const bool bewerkt = FDiplomas->State() == dsEdit || FDiplomas->State() == dsInsert;
    const TField* niveau = FDiplomas->Active() ? FDiplomas->FieldByName(S("DP_NIVEAU_FKP")) : nullptr;
    const bool filter = bewerkt && niveau && !niveau->IsNull();
    // If the filter is already on, setting it to true again would not reflect a new level. After a
    // change from level 3 to 4 during one edit, the rows must therefore be judged again.
    if (filter && FBewijzen->Filtered())
        FBewijzen->RefreshFilter();
    else
        FBewijzen->SetFiltered(filter);
}

// ------------------------------------------------------------------ work experience

TSollicitantWerkErvaringForm::TSollicitantWerkErvaringForm(QWidget* parent)
    : TSollicitantDetailForm(parent, "PS Werving en evaluatie Selectiebestand werkervaring", "Werkervaring", "PS_ID",
                             "Geen PERSONEEL-ID gevonden")
{
    SetShippedReportFolder(S(":/applicants/reports"));
    FErvaring = Rijen(cErvaringProvider, "CDSWerkErvaring", "PC_", "PC_VAN");
    FErvaring->AddCalcField(S("PC_ONDERWIJS"), TFieldType::ftString, 1);
    // Turns the education bit of PC_FLAGS into a one-character column for the grid, as the flags
    // field itself is hidden.
    FErvaring->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("PC_ONDERWIJS"))
            ->SetAsString(Qumoutils::Boolchars(Sollicitantregels::HeeftBit(
                dataSet.FieldByName(S("PC_FLAGS"))->AsLargeInt(), Sollicitantregels::OnderwijsBit)));
    };
    FErvaring->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PC_VAN", "V&an"},
                                  {"PC_TOT", "&Tot"},
                                  {"PC_NAAMBEDRIJF", "&Werkgever"},
                                  {"PC_FUNCTIE", "&Functie"},
                                  {"PC_OPMERKING", "O&pmerking"},
                                  {"PC_ONDERWIJS", "Onderwijs "}});
        dataSet.HideFields({"PC_ID", "PC_PERSONEEL_FK", "PC_FLAGS", "PC_OPMERKING", "PC_VERANDERDDOOR", "PC_VERANDERDOP"});
        for (const char* veld : {"PC_VAN", "PC_TOT"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
        // Each date is validated against the other as it stands in the record: a new start date
        // against the present end date, and below a new end date against the present start date.
        dataSet.FieldByName(S("PC_VAN"))->OnValidate = [&dataSet](TField& field) {
            Sollicitantregels::CheckVan(field.AsDate(), dataSet.FieldByName(S("PC_TOT"))->AsDate());
        };
        dataSet.FieldByName(S("PC_TOT"))->OnValidate = [&dataSet](TField& field) {
            Sollicitantregels::CheckTot(dataSet.FieldByName(S("PC_VAN"))->AsDate(), field.AsDate());
        };
    };
    // A new period starts and ends on the work date. Flags 0 leaves the education bit clear, so
    // the check box and the calculated column both begin at "no".
    FErvaring->AfterInsert = [this](TDataSet& dataSet) {
        const QDate werkdatum = Adminprefs::WerkDatum().date();
        dataSet.FieldByName(S("PC_PERSONEEL_FK"))->SetValue(FErvaring->ParamByName(S("PS_ID"))->Value());
        dataSet.FieldByName(S("PC_VAN"))->SetAsDate(werkdatum);
        dataSet.FieldByName(S("PC_TOT"))->SetAsDate(werkdatum);
        dataSet.FieldByName(S("PC_FLAGS"))->SetAsInteger(0);
    };

    QFormLayout* form = Scherm("TBWerkErvaring", "GRWerkErvaring");
    QWidget* detail = form->parentWidget();
    Datum(form, detail, FBron, "PC_VAN", "DEVan");
    Datum(form, detail, FBron, "PC_TOT", "DETot");
    Edit(form, detail, FBron, "PC_NAAMBEDRIJF", "EDWerkgever");
    Edit(form, detail, FBron, "PC_FUNCTIE", "EDFunctie");
    auto* opmerking = Named<TQumoDBMemo>(S("MEOpmerking"), detail);
    opmerking->Bind(FBron, S("PC_OPMERKING"));
    Rij(form, detail, FBron, "PC_OPMERKING", opmerking);
    auto* onderwijs = Named<TQumoDBCheckFlags>(S("CBOnderwijs"), detail);
    onderwijs->setText(S("&Onderwijs?"));
    // Bound to the same bit that the calculated PC_ONDERWIJS column tests, so form and grid must
    // keep using OnderwijsBit together.
    onderwijs->Bind(FBron, S("PC_FLAGS"), Sollicitantregels::OnderwijsBit);
    // The check box carries its own caption, so the row gets an empty label, which keeps the box
    // aligned with the other fields.
    form->addRow(QString(), onderwijs);

    OnGetReportDataFile = [this](TQumoForm&, const QString& dataName, QString& fileName) {
        Sollicitantafdruk::SchrijfData(*this, dataName, PSID(), -1, Adminprefs::WerkDatum().date(), fileName);
    };
    AddReportDef(S("Fiche sollicitant"), S("fwachtl.arf"));
    AddReportDef(S("Overzicht beroepservaring"), S("owachtle.arf"), true);
    resize(820, 600);
}

// ------------------------------------------------------------------ follow-up notes

TSollicitantOpvolgingForm::TSollicitantOpvolgingForm(QWidget* parent)
    : TSollicitantDetailForm(parent, "PS Sollicitanten Sollicitant opvolging", "Opvolging", "WL_ID",
                             "Geen WL_ID gevonden")
{
    // These notes hang under the WL_ID record and not under the applicant's PS_ID, so PSID does
    // not apply to this form.
    FOpvolging = Rijen(cOpvolgingProvider, "CDSOpvolging", "WO_", "WO_INGEBRACHTOP");
    FOpvolging->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"WO_INGEBRACHTOP", "Ingebracht op"},
                                  {"WO_OPMERKING", "&Opmerking"},
                                  {"WO_INGEBRACHTDOORTEXT", "Door"}});
        dataSet.HideFields({"WO_ID", "WO_WACHTLIJST_FK", "WO_INGEBRACHTDOOR_FK", "WO_VERANDERDDOOR", "WO_VERANDERDOP"});
        // The time is shown as well as the date, which tells apart several notes of one day.
        dataSet.FieldByName(S("WO_INGEBRACHTOP"))->SetDisplayFormat(S("dd/mm/yyyy hh:nn"));
    };
    FOpvolging->AfterInsert = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("WO_WACHTLIJST_FK"))->SetValue(FOpvolging->ParamByName(S("WL_ID"))->Value());
        TDMQumo* dm = DMQumo();
        // Without a data module or a known user (id below 0) the author fields stay empty and the
        // note can still be entered.
        if (dm && dm->GetUserID() >= 0) {
            dataSet.FieldByName(S("WO_INGEBRACHTDOOR_FK"))->SetAsInteger(dm->GetUserID());
            // The name is filled in next to the id because the grid and the read-only edit box
            // show this text, while the id column is hidden.
            dataSet.FieldByName(S("WO_INGEBRACHTDOORTEXT"))->SetAsString(dm->GetUserName());
        }
        // Uses the actual clock time, unlike the other tabs, which start from the work date. The
        // rows are sorted on this field.
        dataSet.FieldByName(S("WO_INGEBRACHTOP"))->SetValue(QDateTime::currentDateTime());
    };

    QFormLayout* form = Scherm("TBOpvolging", "GROpvolging");
    QWidget* detail = form->parentWidget();
    auto* door = Named<TQumoDBEdit>(S("EDDoor"), detail);
    // The author comes from the insert handler, so the user can read but not type it here.
    door->setReadOnly(true);
    door->Bind(FBron, S("WO_INGEBRACHTDOORTEXT"));
    Rij(form, detail, FBron, "WO_INGEBRACHTDOORTEXT", door);
    auto* opmerking = Named<TQumoDBMemo>(S("MEOpmerking"), detail);
    opmerking->Bind(FBron, S("WO_OPMERKING"));
    Rij(form, detail, FBron, "WO_OPMERKING", opmerking);
    resize(720, 520);
}
