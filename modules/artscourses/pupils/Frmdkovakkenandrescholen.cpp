/*
 * Edits the course lines a pupil followed elsewhere, with a server job doing the actual storing.
 * DoSetMasterBrowser hands the school of the calling list to FVakken, and a change of group or
 * start date fills in the fields that depend on it. On a post, VoorPost checks the row, runs the
 * job and switches auto commit off, so that the dataset does not send the same line itself. NaPost
 * switches it on again, clears the change log and rereads the rows. These two steps belong
 * together and must keep their order.
 */
#include "Frmdkovakkenandrescholen.h"

#include "Schermdelen.h"
#include "Dkowijziging.h"

#include "Adminprefs.h"
#include "Newparts.h"
#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPVakkenAndereScholen";
constexpr auto cScholenProvider = "DSPSelectDKOSchool";
constexpr auto cGroepenProvider = "DSPSelectDKOAdmGroep";
constexpr auto cOffVakkenProvider = "DSPSelectOffVak";
constexpr auto cCodesProvider = "ParmDropDown";
// Serves both as the size of the calculated fields and as the cut made by Kort, so that a text
// cannot outgrow its field.
constexpr int cBreedte = 120;
// Stores the line with the enrolment and option it needs in one
// transaction.
constexpr int cJobBewaren = 10310;

// Puts the separator only between two non-empty parts, after trimming both: "A1" and "Piano" with
// a space give "A1 Piano", an empty first part gives just "Piano", and two empty parts give an
// empty text.
QString Samen(const QString& a, const QString& b, const QString& tussen)
{
    if (a.trimmed().isEmpty())
        return b.trimmed();
    if (b.trimmed().isEmpty())
        return a.trimmed();
    return a.trimmed() + tussen + b.trimmed();
}

} // namespace

TDKOVakkenInAndereScholenForm::TDKOVakkenInAndereScholenForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("DKO Cursussen gevolgd in andere scholen"));
    SetTabCaption(S("Cursussen gevolgd in andere scholen"));
    SetGroup(S("DKO Leerlingen"));
    SetDefaultBrowserForm(S("TDKOBrowseLeerlingInstellingenForm"));

    FVakken = CreateClientDataSet(S(cProvider), S("CDSVakken"));
    FVakken->SetIDField(S("DKB_ID"));
    FVakken->SetChangedByField(S("DKB_VERANDERDDOOR"));
    FVakken->SetChangedOnField(S("DKB_VERANDERDOP"));
    // These display columns do not come from the provider; BerekenVelden builds them for each row.
    // They are declared here, before the dataset is first opened.
    for (const char* veld : {"OPTIEKOLOM", "INSTNR", "SCHOOL", "GROEP", "VAK"})
        FVakken->AddCalcField(S(veld), TFieldType::ftString, cBreedte);
    FVakken->OnCalcFields = [this](TDataSet& dataSet) { BerekenVelden(dataSet); };
    FVakken->AfterOpen = [this](TDataSet& dataSet) { DescribeFields(dataSet); };
    FVakken->OnNewRecord = [this](TDataSet& dataSet) { NieuweRij(dataSet); };
    FVakken->BeforePost = [this](TDataSet& dataSet) { VoorPost(dataSet); };
    FVakken->AfterPost = [this](TDataSet&) { NaPost(); };
    // When a post fails after VoorPost has switched auto commit off, NaPost does not run.
    // Cancelling the row then restores the normal state.
    FVakken->AfterCancel = [this](TDataSet&) { FVakken->SetAutoCommit(true); };
    FDSVakken = CreateDataSource(FVakken);
    SetMainDataSource(FDSVakken);
    SetMasterKey(FVakken, S("LL_ID"));
    SetFieldsToParams({S("DKB_ID"), S("LL_ID=IU_LEERLING_FK")});

    FScholen = CreateClientDataSet(S(cScholenProvider), S("CDSScholen"));
    FGroepen = CreateClientDataSet(S(cGroepenProvider), S("CDSAdmGroepen"));
    FOffVakken = CreateClientDataSet(S(cOffVakkenProvider), S("CDSOffVakken"));

    SetShippedReportFolder(S(":/artscourses/pupils/reports"));
    AddReportDef(S("Cursussen andere academie"), S("OCursussenAAcad.arf"), true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBVakken")));
    FGrid = Schermdelen::Grid(this, "GRVakken", FDSVakken);
    FGrid->OnDblClick = Guarded([this] { EditRecord(); });
    layout->addWidget(FGrid, 1);

    auto* form = new QFormLayout;
    // The label is bound to its field and gets no text of its own, so the captions need not be
    // spelled out a second time here.
    const auto label = [this](const char* veld) {
        auto* l = new TQumoFieldLabel(this);
        l->Bind(FDSVakken, S(veld));
        return l;
    };
    // Takes the edit by reference because it also fills the member that the public getters return.
    // The order of the calls below is the order of the rows on screen.
    const auto lookup = [&](TQumoLookupEdit*& edit, const char* naam, TQumoClientDataSet* lijst,
                            const char* id, const char* tekst, const char* veld) {
        edit = Schermdelen::Keuze(this, naam, lijst, id, tekst);
        edit->Bind(FDSVakken, S(veld));
        form->addRow(label(veld), edit);
    };
    lookup(FLUSchool, "LUSchool", FScholen, "SC_ID", "SC_NAAM", "IU_SCHOOL_FK");
    lookup(FLUGroep, "LUAdmGroep", FGroepen, "AG_ID", "AG_OMSCHRIJVING", "AG_ID");
    lookup(FLUVak, "LUVak", FOffVakken, "OV_ID", "OV_OMSCHRIJVING", "DKB_OFFICIEELVAK_FK");
    for (const auto& [veld, naam] : {std::pair{"DKB_VAN", "EDVan"}, std::pair{"DKB_TOT", "EDTot"}}) {
        auto* datum = Basescreens::DateBox(this, S(naam));
        datum->Bind(FDSVakken, S(veld));
        form->addRow(label(veld), datum);
    }
    // Offers the codes of the same parameter type from which NieuweRij takes its default.
    auto* vrijstelling = Named<TQumoParamLookupCombo>(S("CBVrijstelling"), this);
    vrijstelling->SetParamType(S("DKVV"));
    vrijstelling->Bind(FDSVakken, S("DKB_VRIJSTELLING_FKP"));
    form->addRow(label("DKB_VRIJSTELLING_FKP"), vrijstelling);
    layout->addLayout(form);
}

// Runs from AfterOpen because the fields it looks up come with the provider's result. A field
// renamed in the provider must be renamed here as well.
void TDKOVakkenInAndereScholenForm::DescribeFields(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"DKB_VAN", "Van"},
                              {"DKB_TOT", "Tot"},
                              {"IU_SCHOOL_FK", "School"},
                              {"AG_ID", "Adm. groep"},
                              {"DKB_OFFICIEELVAK_FK", "Vak"},
                              {"DKB_VRIJSTELLING_FKP", "Vrijstelling"},
                              {"OPTIEKOLOM", "Optie"},
                              {"INSTNR", "Inst. nr."},
                              {"SCHOOL", "School"},
                              {"GROEP", "Adm. groep"},
                              {"VAK", "Vak"}});
    // The ids and the loose code and name columns stay in the dataset, since the calculated
    // columns, the lookups and the job read them; only the grid does without them.
    dataSet.HideFields({"DKB_ID", "DKB_OFFICIEELVAK_FK", "DKB_VRIJSTELLING_FKP", "DKB_DKOVERIFICATIE_FK", "DKB_FLAGS",
                        "DKB_VERANDERDDOOR", "DKB_VERANDERDOP", "IU_SCHOOL_FK", "IU_LEERLING_FK", "AG_ID",
                        "AG_DKOGRAAD_FKP", "AG_LEERJAAR_FKP", "AG_DKOOPTIE_FKP", "AG_DKOSECTIE_FKP",
                        "SC_INSTELLINGSNUMMER", "SC_NAAM", "GM_DEELGEMEENTE", "AG_CODE", "AG_OMSCHRIJVING", "OV_CODE",
                        "OV_OMSCHRIJVING", "OPTIECODE", "OPTIE"});
    for (const char* veld : {"DKB_VAN", "DKB_TOT"}) {
        dataSet.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.FieldByName(S(veld))->SetRequired(true);
    }
    // The school, the group and its codes say where a new line goes.
    for (const char* veld : {"IU_SCHOOL_FK", "IU_LEERLING_FK", "AG_ID", "AG_DKOGRAAD_FKP", "AG_LEERJAAR_FKP",
                             "AG_DKOOPTIE_FKP", "AG_DKOSECTIE_FKP"})
        dataSet.FieldByName(S(veld))->SetReadOnly(false);
    // The server puts a line under its option when it stores it.
    dataSet.FieldByName(S("DKB_DKOVERIFICATIE_FK"))->SetRequired(false);
    // These handlers react to a changed value, whichever control made the change.
    dataSet.FieldByName(S("AG_ID"))->OnChange = [this](TField& field) { GroepGewijzigd(field); };
    dataSet.FieldByName(S("DKB_VAN"))->OnChange = [this](TField& field) { VanGewijzigd(field); };
}

QString TDKOVakkenInAndereScholenForm::Kort(const QString& tekst)
{
    return tekst.left(cBreedte);
}

// Joins the code and name columns into one text per display column, for instance a school name and
// its place as "Name - Place". Each result passes through Kort before it is stored.
void TDKOVakkenInAndereScholenForm::BerekenVelden(TDataSet& rij)
{
    const auto tekst = [&rij](const char* veld) { return rij.FieldByName(S(veld))->AsString(); };
    rij.FieldByName(S("OPTIEKOLOM"))->SetAsString(Kort(Samen(tekst("OPTIECODE"), tekst("OPTIE"), S(" "))));
    rij.FieldByName(S("INSTNR"))->SetAsString(Kort(tekst("SC_INSTELLINGSNUMMER")));
    rij.FieldByName(S("SCHOOL"))->SetAsString(Kort(Samen(tekst("SC_NAAM"), tekst("GM_DEELGEMEENTE"), S(" - "))));
    rij.FieldByName(S("GROEP"))->SetAsString(Kort(Samen(tekst("AG_CODE"), tekst("AG_OMSCHRIJVING"), S(" "))));
    rij.FieldByName(S("VAK"))->SetAsString(Kort(Samen(tekst("OV_CODE"), tekst("OV_OMSCHRIJVING"), S(" "))));
}

// The inherited call comes first, because School looks for its value through the master source
// that this call sets. Without a school the form refuses to go on: VoorPost needs it to tell the
// other schools from this one. A list that is already open still shows rows for the former school,
// hence the Reopen.
void TDKOVakkenInAndereScholenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    const QVariant school = School();
    if (school.isNull())
        Qumoutils::RaiseClientError(S("Kon de school niet bepalen"));
    FVakken->ParamByName(S("SC_ID"))->SetValue(school);
    if (FVakken->Active())
        FVakken->Reopen();
}

// Looks for a source with an SC_ID field, starting from the master browser, and returns a null
// value when there is no master, no such source or no dataset. The value is read again at each
// call and so follows the master's current row.
QVariant TDKOVakkenInAndereScholenForm::School() const
{
    TDataSource* bron = MasterBrowserSource() ? FindDataSourceWithField(MasterBrowserSource(), S("SC_ID")) : nullptr;
    return bron && bron->DataSet() ? bron->DataSet()->FieldByName(S("SC_ID"))->Value() : QVariant();
}

// The choice lists are opened in any case. The course lines are opened here only when the form
// stands alone; with a master, their parameters have to come from that side first.
void TDKOVakkenInAndereScholenForm::InitDataModule()
{
    FScholen->Open();
    FGroepen->Open();
    FOffVakken->Open();
    if (!FVakken->Active() && MasterBrowserSource() == nullptr)
        FVakken->Open();
}

// Fills a value only where the new row has none yet, so anything already put there is kept. The
// pupil comes from the LL_ID parameter with which the list itself was fetched.
void TDKOVakkenInAndereScholenForm::NieuweRij(TDataSet& rij)
{
    if (rij.FieldByName(S("DKB_FLAGS"))->IsNull())
        rij.FieldByName(S("DKB_FLAGS"))->SetAsInteger(0);
    if (rij.FieldByName(S("IU_LEERLING_FK"))->IsNull())
        rij.FieldByName(S("IU_LEERLING_FK"))->SetValue(FVakken->ParamByName(S("LL_ID"))->Value());
    // The default exemption is the DKVV code "1", looked up for its id because the field stores
    // ids and not codes. If that code does not exist, the field stays empty.
    if (rij.FieldByName(S("DKB_VRIJSTELLING_FKP"))->IsNull()) {
        TQumoClientDataSet* codes = CreateClientDataSet(S(cCodesProvider));
        codes->ParamByName(S("P_TYPE"))->SetValue(S("DKVV"));
        codes->Open();
        if (codes->Locate(S("P_CODE"), S("1")))
            rij.FieldByName(S("DKB_VRIJSTELLING_FKP"))->SetValue(codes->FieldByName(S("P_ID"))->Value());
        codes->Close();
    }
}

// Copies the grade, option, section and year of the chosen group into the row, so that they always
// match AG_ID. An emptied group, or one that is not in the list, clears all four rather than
// leaving those of the previous group.
void TDKOVakkenInAndereScholenForm::GroepGewijzigd(TField& field)
{
    TDataSet& rij = *field.DataSet();
    const bool gevonden = !field.IsNull() && FGroepen->Locate(S("AG_ID"), field.Value());
    for (const char* veld : {"AG_DKOGRAAD_FKP", "AG_DKOOPTIE_FKP", "AG_DKOSECTIE_FKP", "AG_LEERJAAR_FKP"})
        rij.FieldByName(S(veld))->SetValue(gevonden ? FGroepen->FieldByName(S(veld))->Value() : QVariant());
}

// Every valid new start date overwrites the end date, also one the user had typed, so a different
// end has to be entered after the start. A start of 1 September 2024 gives 30 June 2025. Emptying
// the start leaves the end alone.
void TDKOVakkenInAndereScholenForm::VanGewijzigd(TField& field)
{
    const QDate van = field.AsDate();
    if (van.isValid())
        field.DataSet()->FieldByName(S("DKB_TOT"))->SetAsDate(Dbchecks::GetSchooljaarEndFrom(van));
}

// Missing dates pass without an error, because VoorPost reports them later under the field's own
// label. Equal dates are accepted, so a line of one day is possible.
void TDKOVakkenInAndereScholenForm::ControleerDatums(const QDate& van, const QDate& tot)
{
    if (!van.isValid() || !tot.isValid())
        return;
    if (tot < van)
        Qumoutils::RaiseClientError(S("<Tot> moet na <Van> liggen."));
    if (Dbchecks::GetSchooljaarFrom(van) != Dbchecks::GetSchooljaarFrom(tot))
        Qumoutils::RaiseClientError(S("<Van> en <Tot> moeten in hetzelfde schooljaar liggen."));
}

// Does all its checks before the job, since the job stores the line at once. An error raised
// anywhere in here stops the post and leaves the row in edit.
void TDKOVakkenInAndereScholenForm::VoorPost(TDataSet& rij)
{
    // An earlier post may have failed after the job and left auto commit off; each attempt starts
    // from the normal state.
    FVakken->SetAutoCommit(true);
    ControleerDatums(rij.FieldByName(S("DKB_VAN"))->AsDate(), rij.FieldByName(S("DKB_TOT"))->AsDate());
    if (rij.FieldByName(S("IU_SCHOOL_FK"))->IsNull())
        Qumoutils::RaiseClientError(S("Kies de school waar het vak gevolgd werd."));
    if (rij.FieldByName(S("AG_ID"))->IsNull())
        Qumoutils::RaiseClientError(S("Kies de administratieve groep."));
    if (rij.FieldByName(S("IU_SCHOOL_FK"))->Value() == School())
        Qumoutils::RaiseClientError(S("Kies een andere school dan die van de lijst."));
    // The job runs before the dataset's own post, so the Required flags set in DescribeFields come
    // too late to keep an empty date away from the server.
    for (const char* veld : {"DKB_VAN", "DKB_TOT"}) {
        const TField* field = rij.FieldByName(S(veld));
        if (field->IsNull())
            Qumoutils::RaiseClientError(S("Veld '%s' moet een waarde hebben"), {field->DisplayName()});
    }
    // The server stores the line under the pupil's option in that school
    // and group, making the enrolment and the option first where he has
    // none, all in one transaction: a refusal leaves nothing of it and the
    // row as the user typed it. The post then only takes the stored row
    // over.
    ExecuteJob(cJobBewaren, -1,
               QVariantList{rij.FieldByName(S("IU_LEERLING_FK"))->Value(), School(),
                            rij.FieldByName(S("IU_SCHOOL_FK"))->Value(), rij.FieldByName(S("AG_ID"))->Value(),
                            rij.FieldByName(S("DKB_VAN"))->AsDate(), Adminprefs::WerkDatum(),
                            Dkowijziging::Wijziging(rij, S("DKB_ID"), S("DKB_"))});
    // Reached only when the job has succeeded. From here until NaPost the dataset must not send
    // the row on its own.
    FVakken->SetAutoCommit(false);
}

// MergeChangeLog makes the posted row part of the plain data, so that a later update does not
// offer it to the server again. The reopen fetches what the server filled in, such as the option;
// the id is read beforehand because the cursor loses its place.
void TDKOVakkenInAndereScholenForm::NaPost()
{
    FVakken->SetAutoCommit(true);
    FVakken->MergeChangeLog();
    const QVariant id = FVakken->FieldByName(S("DKB_ID"))->Value();
    FVakken->Reopen();
    FVakken->Locate(S("DKB_ID"), id);
}
