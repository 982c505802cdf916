/*
 * Shows and edits the disciplinary reports of the pupil selected in the master list, in a grid and
 * a panel of editors bound to the same dataset. When a master is set, its fields are checked and
 * the report codes are loaded once into CDSDTMT, which then serves the combo box, the calculated
 * code and the checks on validity and end date. Starting an edit stores the row's school year, and
 * posting compares it with the new one before the other date checks. The chosen code decides
 * whether an end date is required, and an accepted change makes the list read its rows again. Two
 * actions, enabled by rights and by the data at hand, open the Discimus communication and the
 * consultation dialog.
 */
#include "Frmlldiscimustuchtmelding.h"

#include "Adminprefs.h"
#include "Dlgraadpleegdiscimus.h"
#include "Iscolor.h"
#include "Leerlingutils.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "types/Dbchecks.h"
#include "types/Departementconst.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cTuchtProvider = "DSPTuchtmelding";
constexpr auto cCallsProvider = "DSPDiscimusTucht";

// The codes whose report has an end date.
bool MetEinddatum(const QString& code)
{
    // The comparison is exact, so "101" passes and "101 " does not; the caller trims the code for
    // that reason.
    return code == QLatin1String("101") || code == QLatin1String("102");
}

} // namespace

// The order is datasets, data source, actions, widgets: the editors bind to the data source, and
// the button and its menu take actions that must already exist.
TLLDiscimusTuchtmeldingForm::TLLDiscimusTuchtmeldingForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Steekkaart Tuchtmeldingen"));
    SetTabCaption(S("Tuchtmeldingen"));
    SetDefaultBrowserForm(S("TBrowseLeerlingForm"));

    // Only created here. The codes are read when the first master is set.
    CDSDTMT = CreateClientDataSet(S("ParmDropDown"), S("CDSDTMT"));
    CDSDTMT->SetReadOnly(true);

    CDSTuchtMelding = CreateClientDataSet(S(cTuchtProvider), S("CDSTuchtMelding"));
    CDSTuchtMelding->SetIDField(S("LTM_ID"));
    CDSTuchtMelding->SetChangedByField(S("LTM_VERANDERDDOOR"));
    CDSTuchtMelding->SetChangedOnField(S("LTM_VERANDERDOP"));
    CDSTuchtMelding->AddCalcField(S("LTM_Code"), TFieldType::ftString, 20);
    CDSTuchtMelding->AddCalcField(S("LTM_SchooljaarID"), TFieldType::ftInteger);
    CDSTuchtMelding->AddCalcField(S("LTM_Schooljaar"), TFieldType::ftString, 10);
    CDSTuchtMelding->AddCalcField(S("LTM_School"), TFieldType::ftString, 80);
    CDSTuchtMelding->AddCalcField(S("LTM_SchoolDisplay"), TFieldType::ftString, 200);
    CDSTuchtMelding->OnCalcFields = [this](TDataSet& dataSet) { CDSTuchtMeldingCalcFields(dataSet); };
    CDSTuchtMelding->AfterInsert = [this](TDataSet& dataSet) { CDSTuchtMeldingAfterInsert(dataSet); };
    CDSTuchtMelding->AfterEdit = [this](TDataSet& dataSet) { CDSTuchtMeldingAfterEdit(dataSet); };
    CDSTuchtMelding->BeforePost = [this](TDataSet& dataSet) { CDSTuchtMeldingBeforePost(dataSet); };
    // These settings are made at every opening, and the list is closed and opened again after each
    // accepted change, so anything that must hold for the fields belongs here.
    CDSTuchtMelding->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LTM_Code", "Code"},
                                  {"LTM_BEGINDATUM", "Begindatum"},
                                  {"LTM_EINDDATUM", "Einddatum"},
                                  {"LTM_Schooljaar", "Schooljaar"},
                                  {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
                                  {"LTM_School", "School"},
                                  {"IS_CODE", "Instelling Code"},
                                  {"LTM_CODE_FKP", "Code"},
                                  {"LTM_SchoolDisplay", "School"}});
        // Hidden fields leave the grid but stay usable: LTM_CODE_FKP is edited through the combo
        // box, LTM_SchoolDisplay fills the panel, and the school year check reads
        // LTM_SchooljaarID.
        dataSet.HideFields({"LTM_ID", "LTM_CODE_FKP", "LTM_INUIT_FK", "LTM_VERANDERDDOOR", "LTM_VERANDERDOP", "IS_ID", "IS_CODE",
                            "IS_NAAMGEBRUIKER", "SC_NAAM", "LTM_SchooljaarID", "LTM_SchoolDisplay"});
        for (const char* datum : {"LTM_BEGINDATUM", "LTM_EINDDATUM"})
            dataSet.FieldByName(S(datum))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.FieldByName(S("LTM_CODE_FKP"))->SetRequired(true);
        dataSet.FieldByName(S("LTM_BEGINDATUM"))->SetRequired(true);
        dataSet.FieldByName(S("LTM_INUIT_FK"))->SetRequired(true);
        // Lets the end date follow as soon as another code is chosen, without waiting for a move
        // to another row.
        dataSet.FieldByName(S("LTM_CODE_FKP"))->OnChange = [this](TField&) { LCCodePropertiesChange(); };
        UpdateActions();
    };
    // After a change was accepted the list is read again.
    CDSTuchtMelding->AddAppliedNotification([this](TQumoClientDataSet&) {
        // The zero timer puts the reading off until control is back in the event loop, so the
        // dataset is not closed in the middle of its own notification. With the form as context
        // the call is dropped if the form is destroyed first.
        QTimer::singleShot(0, this, [this] {
            // By the time the timer fires the list may have been closed or a new edit begun;
            // reading again would then discard what is being typed.
            if (!CDSTuchtMelding->Active() || CDSTuchtMelding->State() != dsBrowse)
                return;
            // The key is taken before closing, because the position goes with the old rows, and is
            // then looked up among the fresh ones.
            const qint64 id = CDSTuchtMelding->FieldByName(S("LTM_ID"))->AsLargeInt();
            CDSTuchtMelding->Close();
            CDSTuchtMelding->Open();
            CDSTuchtMelding->LocateID(id);
        });
    });
    FDSTuchtMelding = CreateDataSource(CDSTuchtMelding);
    FDSTuchtMelding->OnDataChange = [this](TDataSource&, TField* field) {
        // A null field means that the record as a whole changed, as on a move to another row. A
        // change of the code alone comes in through the field's own OnChange.
        if (field == nullptr)
            ShowEinddatumState();
    };
    FDSTuchtMelding->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(FDSTuchtMelding);
    SetMasterKey(CDSTuchtMelding, S("LL_ID"));

    ACommunication = Basescreens::NewAction(this, S("Discimus Communicatie"), S("ACommunication"),
                                            [this] { ACommunicationExecute(); });
    ARaadpleeg = Basescreens::NewAction(this, S("Raadpleeg tuchtmeldingen"), S("ARaadpleeg"),
                                        [this] { ARaadpleegExecute(); });
    // A click on the button itself runs the communication action; the arrow beside it opens the
    // menu with both actions.
    auto* discimus = Named<QToolButton>(S("BDiscimus"), this);
    discimus->setDefaultAction(ACommunication);
    discimus->setToolButtonStyle(Qt::ToolButtonTextOnly);
    discimus->setPopupMode(QToolButton::MenuButtonPopup);
    auto* menu = new QMenu(discimus);
    menu->addAction(ACommunication);
    menu->addAction(ARaadpleeg);
    discimus->setMenu(menu);

    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());
    tools->addSeparator();
    tools->addWidget(discimus);

    FGrid = Named<TQumoDBgrid>(S("DBGTuchtmeldingen"), this);
    FGrid->SetDataSource(FDSTuchtMelding);
    Iscolor::UseISColorScheme(*FGrid);

    const QString zerozu = S("background-color: %1;").arg(Iscolor::ColorToQColor(Adminprefs::ZerozuKleur()).name());
    FEDBegindatum = Named<TQumoDBDateEdit>(S("EDBegindatum"), this);
    FEDBegindatum->Bind(FDSTuchtMelding, S("LTM_BEGINDATUM"));
    FLCCode = Named<TQumoDBComboBox>(S("LCCode"), this);
    FLCCode->Bind(FDSTuchtMelding, S("LTM_CODE_FKP"));
    FEDEinddatum = Named<TQumoDBDateEdit>(S("EDEinddatum"), this);
    FEDEinddatum->Bind(FDSTuchtMelding, S("LTM_EINDDATUM"));
    // The casts give the three editors one common type, without which the braced list could not be
    // looped over. Only the editors that accept input get the colour; school year and school are
    // read-only and keep the normal background.
    for (QWidget* editor : {static_cast<QWidget*>(FEDBegindatum), static_cast<QWidget*>(FLCCode),
                            static_cast<QWidget*>(FEDEinddatum)})
        editor->setStyleSheet(zerozu);
    FEDSchooljaar = Named<TQumoDBEdit>(S("EDSchooljaar"), this);
    FEDSchooljaar->Bind(FDSTuchtMelding, S("LTM_Schooljaar"));
    FEDSchooljaar->setReadOnly(true);
    FEDSchool = Named<TQumoDBEdit>(S("EDSchool"), this);
    FEDSchool->Bind(FDSTuchtMelding, S("LTM_SchoolDisplay"));
    FEDSchool->setReadOnly(true);

    auto* panel = new QFormLayout();
    panel->addRow(S("Begindatum"), FEDBegindatum);
    panel->addRow(S("Code"), FLCCode);
    panel->addRow(S("Einddatum"), FEDEinddatum);
    panel->addRow(S("Schooljaar"), FEDSchooljaar);
    panel->addRow(S("School"), FEDSchool);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    // The stretch of 1 gives the grid all extra height, while the panel keeps its own.
    layout->addWidget(FGrid, 1);
    layout->addLayout(panel);
    resize(820, 520);
    UpdateActions();
}

TLLDiscimusTuchtmeldingForm::~TLLDiscimusTuchtmeldingForm() = default;

// Reads a field from the current row of the first source that has it, searching from the master.
// No source, a closed dataset, a missing field and a null value all give an empty QVariant, which
// callers turn into 0 or an empty text.
QVariant TLLDiscimusTuchtmeldingForm::Master(const char* field) const
{
    TDataSource* source = FindDataSourceWithField(FMaster, S(field));
    if (source == nullptr || source->DataSet() == nullptr || !source->DataSet()->Active())
        return {};
    TField* found = source->DataSet()->FindField(S(field));
    return found == nullptr || found->IsNull() ? QVariant() : found->Value();
}

// The master must offer the pupil's names, the institution and IU_ID, or an error is raised before
// the base class takes it over. SC_ID is not demanded here; without it only the consultation stays
// disabled.
void TLLDiscimusTuchtmeldingForm::DoSetMasterBrowser(TDataSource* master)
{
    FMaster = master;
    if (FindDataSourceWithField(master, S("LL_NAAM")) == nullptr
        || FindDataSourceWithField(master, S("LL_VOORNAAM")) == nullptr)
        Qumoutils::RaiseClientError(S("Interne fout: Leerlingnaam of voornaam niet gevonden"));
    if (FindDataSourceWithField(master, S("IS_ID")) == nullptr)
        Qumoutils::RaiseClientError(S("Interne fout: kon de instelling niet bepalen"));
    if (FindDataSourceWithField(master, S("IU_ID")) == nullptr)
        Qumoutils::RaiseClientError(S("Interne fout: kon de inuit niet bepalen"));
    // -1 stands for no school year remembered, so nothing is carried over from the previous
    // master.
    FSJID = -1;
    FSchooljaar = -1;
    // The codes do not depend on the pupil, so they are read once and kept for later masters.
    // P_TYPE has to be set before the opening, as it selects the rows.
    if (!CDSDTMT->Active()) {
        CDSDTMT->ParamByName(S("P_TYPE"))->SetValue(S("DTMT"));
        CDSDTMT->Open();
        CDSDTMT->Sort(S("P_CODE"));
        QStringList items;
        QStringList values;
        // Both lists are filled in the same pass and must keep the same order, since each text
        // belongs to the value at the same position. The user sees the code and its description,
        // as in "101 - " followed by the text, while P_ID is the value behind it.
        for (CDSDTMT->First(); !CDSDTMT->Eof(); CDSDTMT->Next()) {
            items << CDSDTMT->FieldByName(S("P_CODE"))->AsString() + S(" - ")
                         + CDSDTMT->FieldByName(S("P_OMSCHRIJVING"))->AsString();
            values << CDSDTMT->FieldByName(S("P_ID"))->AsString();
        }
        FLCCode->SetItems(items, values);
    }
    // Comes after the loading of the codes, so that LTM_Code can be looked up as soon as report
    // rows are read.
    TQumoDBForm::DoSetMasterBrowser(master);
    UpdateActions();
}

// Rights, master and rows can all have changed since the constructor ran, so the actions are
// judged again at each showing.
void TLLDiscimusTuchtmeldingForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    UpdateActions();
}

// One of the three rights is enough; a user who may only read gets neither action.
bool TLLDiscimusTuchtmeldingForm::HasDiscimusPermission() const
{
    return (RightsMask() & (RightInsert | RightEdit | RightDelete)) != 0;
}

// Tests that the master has the field SC_ID, not that the current row has a value in it.
bool TLLDiscimusTuchtmeldingForm::HasPermissions() const
{
    return HasDiscimusPermission() && FindDataSourceWithField(FMaster, S("SC_ID")) != nullptr;
}

void TLLDiscimusTuchtmeldingForm::UpdateActions()
{
    // ARaadpleeg is made after ACommunication, so once it is set both can be used. Calls that come
    // earlier do nothing.
    if (!ARaadpleeg)
        return;
    // The communication takes its school year from the current report and therefore needs a row.
    // The consultation works for a pupil without any reports.
    const bool rijen = CDSTuchtMelding->Active() && !CDSTuchtMelding->IsEmpty();
    ACommunication->setEnabled(HasDiscimusPermission() && rijen);
    ARaadpleeg->setEnabled(HasPermissions());
}

// On success CDSDTMT stands on the row of the code, and the callers depend on that: they read
// P_CODE or the validity dates from it straight afterwards. After false its current row must not
// be used.
bool TLLDiscimusTuchtmeldingForm::LocateCode(int code) const
{
    if (!CDSDTMT->Active())
        return false;
    if (CDSDTMT->FieldByName(S("P_ID"))->AsInteger() == code && !CDSDTMT->IsEmpty())
        return true;
    return CDSDTMT->Locate(S("P_ID"), code);
}

void TLLDiscimusTuchtmeldingForm::CDSTuchtMeldingCalcFields(TDataSet& dataSet)
{
    // While the codes are not loaded the calculated code stays empty instead of failing.
    const QVariant code =
        CDSDTMT->Active() ? CDSDTMT->Lookup(S("P_ID"), dataSet.FieldByName(S("LTM_CODE_FKP"))->Value(), S("P_CODE"))
                          : QVariant();
    dataSet.FieldByName(S("LTM_Code"))->SetValue(code);
    const QDate begin = dataSet.FieldByName(S("LTM_BEGINDATUM"))->AsDate();
    // Both forms of the school year derive from the begin date. A row without one gets -1 and an
    // empty text, so a new report can be shown before its date is filled in.
    if (begin.isValid()) {
        dataSet.FieldByName(S("LTM_SchooljaarID"))->SetAsInteger(Dbchecks::GetSchooljaarIDFrom(begin));
        dataSet.FieldByName(S("LTM_Schooljaar"))->SetAsString(QString::number(Dbchecks::GetSchooljaarFrom(begin)));
    } else {
        dataSet.FieldByName(S("LTM_SchooljaarID"))->SetAsInteger(-1);
        dataSet.FieldByName(S("LTM_Schooljaar"))->SetAsString(QString());
    }
    const QString instelling = dataSet.FieldByName(S("IS_NAAMGEBRUIKER"))->AsString();
    const QString nummer = dataSet.FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString();
    const QString school = dataSet.FieldByName(S("SC_NAAM"))->AsString();
    // The user's own name for the institution goes before the school's name. With number 12345 and
    // only school "Noord" the panel shows "12345   Noord"; with institution code "N1" and name
    // "Campus Noord" it shows "12345   N1   Campus Noord". The grid column holds the name alone.
    dataSet.FieldByName(S("LTM_School"))->SetAsString(instelling.isEmpty() ? school : instelling);
    dataSet.FieldByName(S("LTM_SchoolDisplay"))
        ->SetAsString(instelling.isEmpty()
                          ? Sysutils::Format(S("%s   %s"), {nummer, school})
                          : Sysutils::Format(S("%s   %s   %s"),
                                             {nummer, dataSet.FieldByName(S("IS_CODE"))->AsString(), instelling}));
}

// Ties a new report to the IU_ID of the master's current row. The field is required but has no
// editor, so this is the only place on the screen that fills it.
void TLLDiscimusTuchtmeldingForm::CDSTuchtMeldingAfterInsert(TDataSet& dataSet)
{
    dataSet.FieldByName(S("LTM_INUIT_FK"))->SetValue(Master("IU_ID"));
}

// Keeps the school year from before the edit, as an ID and as a year, for the comparison at
// posting. Inserts do not pass through here, which is why that comparison is limited to dsEdit.
void TLLDiscimusTuchtmeldingForm::CDSTuchtMeldingAfterEdit(TDataSet& dataSet)
{
    FSJID = dataSet.FieldByName(S("LTM_SchooljaarID"))->AsInteger();
    const QDate begin = dataSet.FieldByName(S("LTM_BEGINDATUM"))->AsDate();
    FSchooljaar = begin.isValid() ? Dbchecks::GetSchooljaarFrom(begin) : -1;
}

void TLLDiscimusTuchtmeldingForm::CDSTuchtMeldingBeforePost(TDataSet& dataSet)
{
    const QDate begin = dataSet.FieldByName(S("LTM_BEGINDATUM"))->AsDate();
    // A report stays in the school year it was made in.
    if (dataSet.State() == dsEdit) {
        const int jaar = begin.isValid() ? Dbchecks::GetSchooljaarFrom(begin) : -1;
        // The begin date may move within its school year but not out of it: a row remembered as
        // 2023 is refused once its date gives 2024. Comparing the year as well catches two years
        // that yield the same ID.
        if (dataSet.FieldByName(S("LTM_SchooljaarID"))->AsInteger() != FSJID || jaar != FSchooljaar)
            Qumoutils::RaiseClientError(S("Schooljaar mag niet gewijzigd worden voor een bestaande tuchtmelding."));
    }
    TField* code = dataSet.FieldByName(S("LTM_CODE_FKP"));
    // The validity check is passed over when code or begin date is missing or the code is unknown.
    // LocateCode has to come last, because the dates below are read from the row it finds.
    if (!code->IsNull() && begin.isValid() && LocateCode(code->AsInteger())) {
        const QDate van = CDSDTMT->FieldByName(S("P_GELDIGVAN"))->AsDate();
        const QDate tot = CDSDTMT->FieldByName(S("P_GELDIGTOT"))->AsDate();
        // Both bounds are inclusive and a missing bound is open. For a code valid from 1 September
        // 2022 to 31 August 2024, a begin date of 31 August 2024 passes and 1 September 2024 is
        // refused.
        if ((van.isValid() && begin < van) || (tot.isValid() && begin > tot))
            Qumoutils::RaiseClientError(S("Code is niet geldig in schooljaar %s."),
                                        {dataSet.FieldByName(S("LTM_Schooljaar"))->AsString()});
    }
    const QDate eind = dataSet.FieldByName(S("LTM_EINDDATUM"))->AsDate();
    // Equal dates are accepted, so a report may begin and end on one day. A missing end date
    // passes this test; whether it is required depends on the code.
    if (eind.isValid() && begin.isValid() && begin > eind)
        Qumoutils::RaiseClientError(S("Einddatum mag niet voor begindatum liggen."));
}

// Called both on a change of code and on a move to another row, because the required flag belongs
// to the field and not to the row and must be set anew for whichever report is current.
void TLLDiscimusTuchtmeldingForm::LCCodePropertiesChange()
{
    TField* code = CDSTuchtMelding->FieldByName(S("LTM_CODE_FKP"));
    const bool eind = !code->IsNull() && LocateCode(code->AsInteger())
                      && MetEinddatum(CDSDTMT->FieldByName(S("P_CODE"))->AsString().trimmed());
    TField* einddatum = CDSTuchtMelding->FieldByName(S("LTM_EINDDATUM"));
    einddatum->SetRequired(eind);
    // Clearing is limited to a row being edited or inserted, so merely browsing past a report
    // never alters it. Going from code 101 to 102 keeps the end date; going from 101 to any code
    // other than 102 empties it.
    if (!eind && (CDSTuchtMelding->State() == dsEdit || CDSTuchtMelding->State() == dsInsert)
        && !einddatum->IsNull())
        einddatum->Clear();
    FEDEinddatum->setEnabled(eind);
}

void TLLDiscimusTuchtmeldingForm::ShowEinddatumState()
{
    if (!CDSTuchtMelding->Active() || CDSTuchtMelding->IsEmpty()) {
        // Without a row there is no code to go by, so the end date is open for input only while a
        // first report is being inserted. Choosing a code then settles it.
        FEDEinddatum->setEnabled(CDSTuchtMelding->Active() && CDSTuchtMelding->State() == dsInsert);
        return;
    }
    LCCodePropertiesChange();
}

void TLLDiscimusTuchtmeldingForm::ACommunicationExecute()
{
    if (!ACommunication->isEnabled() || !CDSTuchtMelding->Active() || CDSTuchtMelding->IsEmpty())
        return;
    // Names and keys come from the master, but the school year from the selected report, so the
    // calls shown are those of that year. The parameters form one text such as
    // "SC_ID=7,LL_ID=42,SJ_ID=15".
    Leerling::Utils::ToonDepartementCalls(
        this,
        Sysutils::Format(S("Discimus communicatie tuchtmeldingen voor leerling %s %s, schooljaar %s"),
                         {Master("LL_NAAM").toString(), Master("LL_VOORNAAM").toString(),
                          CDSTuchtMelding->FieldByName(S("LTM_Schooljaar"))->AsString()}),
        S(cCallsProvider),
        S("SC_ID=") + Master("SC_ID").toString() + S(",LL_ID=") + Master("LL_ID").toString() + S(",SJ_ID=")
            + CDSTuchtMelding->FieldByName(S("LTM_SchooljaarID"))->AsString());
}

void TLLDiscimusTuchtmeldingForm::ARaadpleegExecute()
{
    if (!ARaadpleeg->isEnabled())
        return;
    // The pupil is taken from the parameter the report list is read with, so the dialog concerns
    // the same pupil as the rows on screen.
    const int leerling = CDSTuchtMelding->ParamByName(S("LL_ID"))->AsInteger();
    TRaadPleegDiscimusDialog* dialog = TRaadPleegDiscimusDialog::Create(
        this, leerling, Master("SC_ID").toInt(), Master("IS_ID").toInt(),
        Sysutils::Format(S("Raadpleeg tuchtmeldingen voor leerling %s %s"),
                         {Master("LL_NAAM").toString(), Master("LL_VOORNAAM").toString()}),
        TDiscimusLiveCallTaak::DLCTaakRaadpleegTuchtMelding);
    // No dialog may come back, in which case the action ends without showing anything.
    if (dialog == nullptr)
        return;
    Leerling::Utils::CentreOn(dialog, this);
    dialog->ShowModal();
}
