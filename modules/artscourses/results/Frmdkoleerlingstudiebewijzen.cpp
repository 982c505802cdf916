/*
 * Shows and edits a pupil's certificates, and has the server award new ones. The master browser
 * supplies the institution, school and pupil ids, which the lookup lists, the award job and the
 * print parameters all draw on. Opening the certificate list first brings the certificate types
 * and the pupil's enrolments up to date. Inserting a row starts the award dialog; when it is
 * accepted, a server job runs and the list is reopened, otherwise the row is filled in by hand and
 * checked before it is posted. Printing picks the report file through the certificate type of the
 * current row.
 */
#include "Frmdkoleerlingstudiebewijzen.h"

#include "Schermdelen.h"
#include "Dkostudiebewijsregels.h"
#include "Newparts.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QShowEvent>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cStudiebewijzenProvider = "DSPDKOLeerlingStudiebewijzen";
constexpr auto cAttestProvider = "DSPDKOSelectAttest";
constexpr auto cAdmGroepProvider = "DSPDKOSelectIngAdmGroep";
constexpr auto cEindscoreProvider = "DSPDKOSelectingEindscore";
constexpr auto cInUitProvider = "DSPDKOSelectInuitInSchool";
constexpr auto cGevolgdeAGProvider = "DSPDKOSelectLLGevolgdeAG";
constexpr auto cAttestenScherm = "TDKOStudiebewijzenForm";
constexpr auto cRapport = "Studiebewijs";
// Bit 0 of DKS_FLAGS: provisional.
constexpr int cBitVoorlopig = 0;

} // namespace

// Builds the data sets first, then the controls that bind to them. The handlers use data sets that
// are created further down, which works because they run only when the list is opened or edited,
// so nothing here may open the list before the constructor is done.
TDKOLeerlingStudiebewijzenForm::TDKOLeerlingStudiebewijzenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Leerling studiebewijzen"));
    SetTabCaption(S("Studiebewijzen"));
    SetGroup(S("DKO Leerlingen"));
    SetRightsKey(StaticClassName());

    FStudiebewijzen = CreateClientDataSet(S(cStudiebewijzenProvider), S("CDSStudiebewijzen"));
    FStudiebewijzen->SetIDField(S("DKS_ID"));
    FStudiebewijzen->SetChangedByField(S("DKS_VERANDERDDOOR"));
    FStudiebewijzen->SetChangedOnField(S("DKS_VERANDERDOP"));
    FStudiebewijzen->AddCalcField(S("DKS_Voorlopig"), TFieldType::ftString, 1);
    // Only bit 0 counts here. With DKS_FLAGS 5 (bits 0 and 2) the certificate is provisional, with
    // 4 it is not.
    FStudiebewijzen->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("DKS_Voorlopig"))
            ->SetAsString(Qumoutils::Boolchars((dataSet.FieldByName(S("DKS_FLAGS"))->AsInteger() & 1) != 0));
    };
    // Runs before each open of the list, so the lists it depends on match the pupil about to be
    // shown. The certificate types depend on the institution alone and are fetched again only when
    // that changes; the enrolments depend on the pupil and are fetched every time.
    FStudiebewijzen->BeforeOpen = [this](TDataSet&) {
        FStudiebewijzen->ParamByName(S("SC_ID"))->SetAsInteger(SchoolID());
        if (!FAttesten->Active() || FAttesten->ParamByName(S("IS_ID"))->AsInteger() != InstellingID()) {
            FAttesten->Close();
            FAttesten->ParamByName(S("IS_ID"))->SetAsInteger(InstellingID());
            FAttesten->Open();
        }
        FInUit->Close();
        FInUit->ParamByName(S("SC_ID"))->SetAsInteger(SchoolID());
        FInUit->ParamByName(S("LL_ID"))->SetAsInteger(LeerlingID());
        FInUit->Open();
    };
    FStudiebewijzen->AfterOpen = [this](TDataSet& dataSet) { StudiebewijzenGeopend(dataSet); };
    // A new row starts with every flag off and with the enrolment FInUit currently stands on.
    // Without enrolments DKS_INUIT_FK stays null, and BeforePost then refuses the row.
    FStudiebewijzen->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("DKS_FLAGS"))->SetAsInteger(0);
        if (!FInUit->IsEmpty())
            dataSet.FieldByName(S("DKS_INUIT_FK"))->SetValue(FInUit->FieldByName(S("IU_ID"))->Value());
    };
    // Each insert leads to the award dialog, whichever control started it. The defaults of
    // OnNewRecord are already in the row by then, so they remain when the dialog is cancelled.
    FStudiebewijzen->AfterInsert = [this](TDataSet&) { Toekennen(); };
    // Raising an error here stops the post and leaves the row in edit. The percentage may stay
    // empty; 0 and 100 are both accepted, 100.5 is not.
    FStudiebewijzen->BeforePost = [](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("DKS_ATTEST_FK"))->IsNull())
            Qumoutils::RaiseClientError(S("Kies het attest van het studiebewijs."));
        if (dataSet.FieldByName(S("DKS_INUIT_FK"))->IsNull())
            Qumoutils::RaiseClientError(S("De leerling heeft geen inschrijving in deze school."));
        const TField* procent = dataSet.FieldByName(S("DKS_PERCENTAGE"));
        if (!procent->IsNull() && (procent->AsFloat() < 0 || procent->AsFloat() > 100))
            Qumoutils::RaiseClientError(S("Het percentage moet tussen 0 en 100 liggen."));
    };
    FDSStudiebewijzen = CreateDataSource(FStudiebewijzen);
    SetMainDataSource(FDSStudiebewijzen);
    // LeerlingID falls back on this same LL_ID parameter when the master has no pupil field.
    SetMasterKey(FStudiebewijzen, S("LL_ID"));

    FAttesten = Basescreens::NewReadOnlyDataSet(*this, S(cAttestProvider), S("CDSSelectAttest"));
    FAdmGroepen = Basescreens::NewReadOnlyDataSet(*this, S(cAdmGroepProvider), S("CDSSelectIngAdmgroep"));
    FEindscores = Basescreens::NewReadOnlyDataSet(*this, S(cEindscoreProvider), S("CDSSelectingEindscore"));
    // The type is fixed for the life of the screen; the institution parameter follows in
    // DoSetMasterBrowser, which also opens the list.
    FEindscores->ParamByName(S("IP_TYPE"))->SetAsString(S("DKOES"));
    FInUit = Basescreens::NewReadOnlyDataSet(*this, S(cInUitProvider), S("CDSSelectInUit"));
    // The award dialog shows this text as the school year. It is derived from the enrolment date,
    // and the field has to be added before the data set is opened.
    FInUit->AddCalcField(S("omschrijving"), TFieldType::ftString, 15);
    FInUit->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("omschrijving"))
            ->SetAsString(Dkostudiebewijsregels::SchooljaarOmschrijving(
                dataSet.FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate()));
    };

    AddReportDef(S(cRapport), S(StandaardFormulier), true);
    SetSaveOnPrint(true);

    auto* bar = Named<QToolBar>(S("TBStudiebewijzen"), this);
    bar->addActions(RecordActions());

    FGrid = Basescreens::NewReadOnlyGrid(this, "GRStudiebewijzen", FDSStudiebewijzen);

    auto* panel = new QWidget(this);
    auto* rooster = new QGridLayout(panel);
    int rij = 0;
    int kolom = 0;
    // Puts a label and its editor in the next free place, two pairs to a row. The first field
    // takes grid columns 0 and 1, the second columns 2 and 3, and the third starts row 1. The
    // order of the calls below is therefore the order on the screen.
    const auto plaats = [&](const char* veld, QWidget* editor) {
        auto* label = new TQumoFieldLabel(panel);
        label->Bind(FDSStudiebewijzen, S(veld));
        label->setBuddy(editor);
        rooster->addWidget(label, rij, kolom * 2);
        rooster->addWidget(editor, rij, kolom * 2 + 1);
        if (++kolom == 2) {
            kolom = 0;
            ++rij;
        }
    };
    // Creates a lookup on a list, binds it to a certificate field and places it. The id column is
    // what the field stores, the other column is what the user sees.
    const auto lookup = [&](const char* veld, const char* naam, TDataSet* lijst, const char* id,
                            const char* toon) {
        auto* look = Schermdelen::Keuze(panel, naam, lijst, id, toon);
        look->Bind(FDSStudiebewijzen, S(veld));
        plaats(veld, look);
        return look;
    };
    lookup("DKS_ADMGROEP_FK", "LUAdmGroep", FAdmGroepen, "AG_ID", "AG_CODE");
    FLUAttest = lookup("DKS_ATTEST_FK", "LUAttest", FAttesten, "AT_ID", "AT_CODE");
    FLUAttest->SetRecordForm(S(cAttestenScherm));
    lookup("DKS_EINDSCORE_FKP", "LUEindscore", FEindscores, "IP_ID", "IP_CODE");
    const auto datum = [&](const char* veld, const char* naam) {
        auto* editor = Basescreens::DateBox(panel, S(naam));
        editor->Bind(FDSStudiebewijzen, S(veld));
        plaats(veld, editor);
    };
    datum("DKS_BEHAALDOP", "EDBehaaldOp");
    auto* procent =
        Schermdelen::Veld<TQumoDBEdit>(panel, "EDPercentage", FDSStudiebewijzen, "DKS_PERCENTAGE");
    plaats("DKS_PERCENTAGE", procent);
    datum("DKS_GRAADVAN", "EDGraadVan");
    datum("DKS_GRAADTOT", "EDGraadTot");
    auto* vakken = Named<TQumoDBMemo>(S("MEVakken"), panel);
    vakken->Bind(FDSStudiebewijzen, S("DKS_VAKKEN"));
    plaats("DKS_VAKKEN", vakken);
    auto* vlaggen = new QWidget(panel);
    auto* vlagRij = new QHBoxLayout(vlaggen);
    vlagRij->setContentsMargins(0, 0, 0, 0);
    // The position in this list is the bit number in DKS_FLAGS: "Mu&ziek" is third, so it is bit 2
    // with value 4. Add new flags at the end; moving or inserting one changes the meaning of flags
    // already stored.
    const QList<std::pair<const char*, const char*>> bits = {
        {"V&oorlopig", "CBVoorlopig"}, {"Beeldende k&unst", "CBBeeldendeKunst"}, {"Mu&ziek", "CBMuziek"},
        {"&Woord", "CBWoord"},         {"&Dans", "CBDans"},                      {"Domeinoverschrijdend", "CBDomeinoverschrijdend"}};
    for (int bit = 0; bit < bits.size(); ++bit) {
        auto* vlag = Named<TQumoDBCheckFlags>(S(bits.at(bit).second), vlaggen);
        vlag->setText(S(bits.at(bit).first));
        vlag->Bind(FDSStudiebewijzen, S("DKS_FLAGS"), cBitVoorlopig + bit);
        vlagRij->addWidget(vlag);
    }
    // The eight fields above leave rij at 4 and kolom at 0, so the flags land in row 5. The extra
    // row also keeps them clear of a half-filled last row, should the number of fields become odd.
    // They span all four columns.
    rooster->addWidget(vlaggen, rij + 1, 0, 1, 4);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(FGrid, 1);
    layout->addWidget(panel);
}

// Looks up the id fields in the master's data sets and keeps pointers to them, so later reads
// follow the master's current row. The pointers belong to those data sets and are cleared first,
// so nothing of a previous master remains when there is no new one or an error is raised. An
// institution is required; school and pupil may be absent. The base class is called last, when the
// ids and the institution's lists are ready.
void TDKOLeerlingStudiebewijzenForm::DoSetMasterBrowser(TDataSource* master)
{
    FISID = nullptr;
    FSCID = nullptr;
    FLLID = nullptr;
    if (master) {
        TDataSource* instelling = FindDataSourceWithField(master, S("IS_ID"));
        if (!instelling)
            Qumoutils::RaiseClientError(S("Interne fout: Geen school ID dataset gevonden"));
        FISID = instelling->DataSet()->FieldByName(S("IS_ID"));
        FSCID = instelling->DataSet()->FindField(S("SC_ID"));
        if (TDataSource* leerling = FindDataSourceWithField(master, S("LL_ID")))
            FLLID = leerling->DataSet()->FindField(S("LL_ID"));
        // The institution's groups and final scores.
        FAdmGroepen->Close();
        FAdmGroepen->ParamByName(S("IS_ID"))->SetAsInteger(InstellingID());
        FAdmGroepen->Open();
        FEindscores->Close();
        FEindscores->ParamByName(S("IS_ID"))->SetAsInteger(InstellingID());
        FEindscores->Open();
    }
    TQumoDBForm::DoSetMasterBrowser(master);
}

// Gives -1 when the master has no such field or its value is null, as InstellingID does. Callers
// pass that -1 on as a parameter without a check of their own.
int TDKOLeerlingStudiebewijzenForm::SchoolID() const
{
    return FSCID && !FSCID->IsNull() ? FSCID->AsInteger() : -1;
}

int TDKOLeerlingStudiebewijzenForm::InstellingID() const
{
    return FISID && !FISID->IsNull() ? FISID->AsInteger() : -1;
}

int TDKOLeerlingStudiebewijzenForm::LeerlingID() const
{
    // The master's row goes first; without a usable pupil there, the pupil the list was asked for
    // is taken.
    return FLLID && !FLLID->IsNull() ? FLLID->AsInteger() : FStudiebewijzen->ParamByName(S("LL_ID"))->AsInteger();
}

// The grid shows the readable text columns and hides their key fields. Hidden fields such as
// DKS_VAKKEN still get a display label, because the panel below the grid has an editor and a bound
// field label for them.
void TDKOLeerlingStudiebewijzenForm::StudiebewijzenGeopend(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"DKS_ATTEST", "Attest"},
                              {"DKS_ATTEST_FK", "Attest"},
                              {"DKS_BEHAALDOP", "Behaald op"},
                              {"DKS_PERCENTAGE", "Percentage"},
                              {"DKO_ADMGROEP", "Adm. groep/Optie"},
                              {"DKS_ADMGROEP_FK", "Adm. groep"},
                              {"DKS_EINDSCORE", "Eindscore"},
                              {"DKS_EINDSCORE_FKP", "Eindscore"},
                              {"DKS_GRAADVAN", "Graad gevolgd van"},
                              {"DKS_GRAADTOT", "Tot"},
                              {"DKS_VAKKEN", "Va&kken/Academies"}});
    dataSet.HideFields({"DKS_ID", "DKS_ATTEST_FK", "DKS_INUIT_FK", "DKS_ADMGROEP_FK", "DKS_EINDSCORE_FKP",
                        "DKS_GRAADVAN", "DKS_GRAADTOT", "DKS_VAKKEN", "DKS_FLAGS", "DKS_VERANDERDDOOR",
                        "DKS_VERANDERDOP", "DKS_ATTESTCODE", "DKS_Voorlopig"});
    dataSet.FieldByName(S("DKS_PERCENTAGE"))->SetDisplayFormat(S("0.00"));
    for (const char* veld : {"DKS_BEHAALDOP", "DKS_GRAADVAN", "DKS_GRAADTOT"})
        dataSet.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
}

// Awards through the server instead of posting the inserted row. The dialog yields an enrolment
// and a group; the enrolment's date and the group's option are looked up from these, and together
// with the provisional mark they form the job data. When a choice is missing an error is raised
// before any job starts, and the inserted row stays.
void TDKOLeerlingStudiebewijzenForm::Toekennen()
{
    // AfterInsert calls this method, so an insert made while an award is still running would
    // otherwise open a second dialog.
    if (FToekennenBezig)
        return;
    FToekennenBezig = true;
    // Resets the mark on every way out, also when an error is raised; otherwise later inserts
    // would no longer open the dialog.
    const auto klaar = qScopeGuard([this] { FToekennenBezig = false; });
    TDKOStudiebewijsToekennenForm dialoog(this, SchoolID(), LeerlingID(), FInUit);
    if (dialoog.exec() != QDialog::Accepted)
        return; // the new row stays for manual entry
    const qint64 inschrijving = dialoog.LESchooljaar()->GetLookupID();
    const qint64 groep = dialoog.EAdmGroep()->GetLookupID();
    // A negative id means that nothing was chosen in the lookup.
    if (inschrijving < 0 || groep < 0)
        Qumoutils::RaiseClientError(S("Schooljaar en/of administratieve groep zijn niet ingevuld."));
    // The date below is read from the current row of FInUit, so the data set must stand on the
    // chosen enrolment first.
    if (!FInUit->Locate(S("IU_ID"), inschrijving))
        Qumoutils::RaiseClientError(S("Schooljaar en/of administratieve groep zijn niet ingevuld."));
    const QDate datum = FInUit->FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate();
    TQumoClientDataSet* groepen = dialoog.CDSSelectIngAdmGroep();
    // The group list belongs to the dialog, which still exists here although it is closed. If the
    // group is not found the option goes into the job data as an empty value.
    const QVariant optie = groepen->Active() && groepen->Locate(S("AG_ID"), groep)
                               ? groepen->FieldByName(S("AG_DKOOPTIE_FKP"))->Value()
                               : QVariant();
    // Kept before the job starts, so LaatsteJobData also shows what was sent when the job fails.
    FLaatsteJobData = Dkostudiebewijsregels::ToekenJobData(SchoolID(), datum, dialoog.CBVoorlopig()->isChecked(),
                                                          LeerlingID(), optie, int(groep));
    const QVariant jobData = CreateJobData(FLaatsteJobData);
    const int jobID = GetJobID();
    // The three steps share one job id and the same data, and run in this order: prepare, execute,
    // clean up.
    PrepareJob(JobStudiebewijzenInGroep, jobID, jobData);
    ExecuteJob(JobStudiebewijzenInGroep, jobID, jobData);
    CleanJob(JobStudiebewijzenInGroep, jobID, jobData);
    // The server wrote the certificate: the list shows it.
    FStudiebewijzen->Cancel();
    // Reopening also runs BeforeOpen again, so the enrolments are fetched anew along with the
    // certificates.
    FStudiebewijzen->Reopen();
}

// Only the certificate report, with a current row, gets a file that depends on the certificate
// type. The base class's file name is passed along as the fallback, and other reports keep it
// unchanged. The search moves the cursor of FAttesten.
QString TDKOLeerlingStudiebewijzenForm::GetReportFileName(const QString& reportName)
{
    QString fileName = TQumoDBForm::GetReportFileName(reportName);
    if (reportName == S(cRapport) && FStudiebewijzen->Active() && !FStudiebewijzen->IsEmpty()) {
        const QVariant type = FStudiebewijzen->FieldByName(S("DKS_ATTEST_FK"))->Value();
        const bool gevonden = FAttesten->Active() && !type.isNull() && FAttesten->Locate(S("AT_ID"), type);
        fileName = Dkostudiebewijsregels::RapportBestand(
            gevonden ? FAttesten->FieldByName(S("AT_FORMULIER"))->Value() : QVariant(), gevonden, fileName);
    }
    return fileName;
}

void TDKOLeerlingStudiebewijzenForm::DoOnGetPrintParams(QStringList& params)
{
    // The values of the certificate itself are added only when there is a current row; the pupil,
    // school and institution below are passed in all cases. GT_ID carries the certificate's
    // DKS_ID. SJ_ID is the school year of the date it was obtained, or -1 when that date is empty.
    if (FStudiebewijzen->Active() && !FStudiebewijzen->IsEmpty()) {
        const QDate behaald = FStudiebewijzen->FieldByName(S("DKS_BEHAALDOP"))->AsDate();
        params << S("GT_ID=%1").arg(FStudiebewijzen->FieldByName(S("DKS_ID"))->AsString())
               << S("IU_ID=%1").arg(FStudiebewijzen->FieldByName(S("DKS_INUIT_FK"))->AsString())
               << S("SJ_ID=%1").arg(behaald.isValid() ? Dbchecks::GetSchooljaarIDFrom(behaald) : -1);
    }
    params << S("LL_ID=%1").arg(LeerlingID()) << S("SC_ID=%1").arg(SchoolID()) << S("IS_ID=%1").arg(InstellingID());
    TQumoDBForm::DoOnGetPrintParams(params);
}

// --- "Studiebewijs toekennen"

TDKOStudiebewijsToekennenForm::TDKOStudiebewijsToekennenForm(QWidget* parent, int school, int leerling,
                                                             TDataSet* inschrijvingen)
    : TQumoDlg(parent), FSCID(school), FLLID(leerling)
{
    setObjectName(S("TDKOStudiebewijsToekennenForm"));
    setWindowTitle(S("Studiebewijs toekennen"));
    // Created through the dialog's own FData, apart from the form's data sets, and left closed
    // until showEvent knows what to ask.
    FAdmGroepen = FData.CreateClientDataSet(S(cGevolgdeAGProvider), S("CDSSelectIngAdmGroep"));
    FAdmGroepen->SetReadOnly(true);

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // This lookup works on the caller's enrolment data set, not on a copy, so that set must stay
    // open as long as the dialog is in use.
    FSchooljaar = Schermdelen::Keuze(this, "LESchooljaar", inschrijvingen, "IU_ID", "omschrijving");
    form->addRow(S("&Schooljaar"), FSchooljaar);
    FAdmGroep = Schermdelen::Keuze(this, "EAdmGroep", FAdmGroepen, "AG_ID", "AG_CODE");
    form->addRow(S("&Adm. groep"), FAdmGroep);
    layout->addLayout(form);
    FVoorlopig = Named<QCheckBox>(S("CBVoorlopig"), S("&Voorlopig studiebewijs"), this);
    layout->addWidget(FVoorlopig);
    // OK closes the dialog without looking at the choices; Toekennen checks them afterwards.
    AddOkButton(S("&OK"), S("BOK"), [this] { accept(); });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}

// Fetches the groups at each showing, before the base class handles the event, so the lookup has
// its rows when the dialog appears. Closing first makes the new parameters take effect.
void TDKOStudiebewijsToekennenForm::showEvent(QShowEvent* event)
{
    // The groups the pupil followed in the school.
    FAdmGroepen->Close();
    FAdmGroepen->ParamByName(S("LL_ID"))->SetAsInteger(FLLID);
    FAdmGroepen->ParamByName(S("SC_ID"))->SetAsInteger(FSCID);
    FAdmGroepen->Open();
    TQumoDlg::showEvent(event);
}
