/*
 * Lets a user run one numbered check for a school and count date, tick findings and have the
 * server adjust them. Two states drive the screen. While FControle is closed the choices are free;
 * Prepare runs the job and opens the dataset, which locks the choices until Clear or an empty
 * result closes it again. FStap and FGroepering decide which columns, filter and actions apply, so
 * each change to them is followed by ShowColumns, FilterData and SetControlsEnabled. FVult
 * silences the change handlers while code itself fills controls or data, and FHeeftVeranderingen
 * remembers ticks that no job has handled yet.
 */
#include "Frmdkocontrolefinanc.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dkocontrolefinregels.h"
#include "Dkonaamsortering.h"
#include "Dlgverklaringfinancierbaarheid.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cControleProvider = "DSPDKOControleFin";
constexpr auto cSchooljaarProvider = "DSPSelectSJ";
// The one column the user may change. Dataset, grid, read-only loop and count in Execute all have
// to name the same field, hence the constant.
constexpr auto cTick = "J_BOOLEAN3";
// Appended to the form's own ini section, so the code window's place is stored apart from the
// settings of this screen.
constexpr auto cVerklaring = ".Verklaring";

} // namespace

TDKOControleFinancForm::TDKOControleFinancForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Hulpschermen Controle financierbaarheid"));
    SetTabCaption(S("Controle financierbaarheid"));
    SetDefaultBrowserForm(S("TDKOBrowseLeerlingInstellingenForm"));

    FControle = CreateClientDataSet(S(cControleProvider), S("CDSControle"));
    FControle->SetIDField(S("J_ID"));
    FControle->SetCheckField(S(cTick));
    // Runs at each opening, thus also when Execute reopens the data, because labels, read-only
    // flags and the OnChange handler are set on the fields of the open dataset.
    FControle->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_INTEGER1", "Leerling ID"},
                                  {"J_INTEGER2", "Verificatie ID"},
                                  {"J_INTEGER3", "Huidige fin FKP"},
                                  {"J_INTEGER4", "Voorstel fin FKP"},
                                  {"J_INTEGER5", "Voorstel flags"},
                                  {"J_INTEGER6", "Groepering"},
                                  {"J_SHORTTEXT1", "Huidige fin"},
                                  {"J_SHORTTEXT2", "Voorstel fin"},
                                  {"J_LONGTEXT1", "Omschrijving"},
                                  {"J_BOOLEAN1", "Huidige eerste optie"},
                                  {"J_BOOLEAN2", "Voorstel tweede optie"},
                                  {"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                  {"AG_OMSCHRIJVING", "Adm. groep"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                                  {"IU_STAMBOEKNUMMER1", "Stamboeknummer"}});
        dataSet.FieldByName(S("LL_GEBOORTEDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        // The grid itself is writable, so it is this loop that keeps the user from typing in
        // anything but the tick column.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetReadOnly(dataSet.Fields(i)->FieldName() != QLatin1String(cTick));
        // Only a tick changed by the user counts as a change. Without the FVult test, loading rows
        // could make Clear ask about changes nobody made.
        dataSet.FieldByName(S(cTick))->OnChange = [this](TField&) {
            if (!FVult)
                FHeeftVeranderingen = true;
        };
        ShowColumns();
    };
    // Every route that closes the data, such as an empty result in Prepare, unlocks the choices
    // again through this handler.
    FControle->AfterClose = [this](TDataSet&) { SetControlsEnabled(); };
    FDSControle = CreateDataSource(FControle);
    SetMainDataSource(FDSControle);
    SetFieldsToParams({S("LL_ID"), S("IU_ID"), S("DIU_ID")});
    const QList<std::pair<const char*, const char*>> links = {
        {"Fiche", "TDKOLeerlingFicheForm"},
        {"Inschrijvingen", "TDKOInuitForm"},
        {"Betalingen", "TDKOBetalingForm"},
        {"Cursussen", "TDKOLeerlingCursussenForm"},
        {"Cursussen in andere scholen", "TDKOVakkenInAndereScholenForm"},
        {"Studiebewijzen", "TDKOLeerlingStudiebewijzenForm"}};
    for (const auto& [name, form] : links)
        AddFormLink(S(name), S(name), S(form), QLatin1String(name) == QLatin1String("Fiche"));
    SetShippedReportFolder(S(":/artscourses/exchanges/reports"));
    AddReportDef(S("Leerlingen met inschrijving zonder cursus"), S("DKOLLZonderCursus.arf"), true);

    FSchooljaren = Basescreens::NewReadOnlyDataSet(*this, S(cSchooljaarProvider), S("CDSSelectSJ"));

    // --- the choices
    auto* keuze = new QWidget(this);
    // Starts without a list; DoSetMasterBrowser has it filled once the master is known. The school
    // years do have their own dataset from the start.
    FLEInstelling = Schermdelen::Keuze(keuze, "LEInstelling", nullptr, "SC_ID", "IS_CODE");
    FLEInstelling->SetSearchTitle(S("Instelling"));
    FLEInstelling->OnChange = [this] { InstellingChange(); };
    FLESchooljaar = Schermdelen::Keuze(keuze, "LESchooljaar", FSchooljaren, "SJ_ID", "SJ_CODE");
    FLESchooljaar->SetSearchTitle(S("Schooljaar"));
    FLESchooljaar->OnChange = [this] {
        MakeWerkdatum();
        SetControlsEnabled();
    };
    FPMaand = Named<QWidget>(S("PMaand"), keuze);
    FRBOktober = Named<QRadioButton>(S("RBOktober"), S("oktober"), FPMaand);
    // Checked before the handler is connected, so no date is computed while the school years are
    // still closed; InitDataModule does that later.
    FRBOktober->setChecked(true);
    FRBFebruari = Named<QRadioButton>(S("RBFebruari"), S("februari"), FPMaand);
    auto* maand = new QHBoxLayout(FPMaand);
    maand->setContentsMargins(0, 0, 0, 0);
    maand->addWidget(FRBOktober);
    maand->addWidget(FRBFebruari);
    for (QRadioButton* rb : {FRBOktober, FRBFebruari})
        connect(rb, &QRadioButton::toggled, this, [this](bool aan) {
            // A switch makes both buttons report, one going off and one going on. Acting on the
            // latter alone computes the date once.
            if (aan)
                RunUserAction([this] {
                    MakeWerkdatum();
                    SetControlsEnabled();
                });
        });

    auto* stapBox = new QGroupBox(S("Controle stap ..."), keuze);
    FRGStap = stapBox;
    FRGStap->setObjectName(S("RGStap"));
    FStappen = new QButtonGroup(this);
    auto* stapLayout = new QVBoxLayout(stapBox);
    const QStringList stappen = Dkocontrolefinregels::Stappen();
    // Button ids count from 1, so checkedId can be used directly as FStap: the text at index 2
    // gets id 3 and is step 3.
    for (int i = 0; i < stappen.size(); ++i) {
        auto* rb = Named<QRadioButton>(S("RBStap%1").arg(i + 1), stappen.at(i), stapBox);
        FStappen->addButton(rb, i + 1);
        stapLayout->addWidget(rb);
    }
    // Matches the initial FStap of 1 and comes before the connect, so StapChange does not run
    // during construction.
    FStappen->button(1)->setChecked(true);
    connect(FStappen, &QButtonGroup::idToggled, this, [this](int, bool aan) {
        if (aan)
            RunUserAction([this] { StapChange(); });
    });

    FCBKeuze = Named<QComboBox>(S("CBKeuze"), keuze);
    connect(FCBKeuze, &QComboBox::currentIndexChanged, this, [this](int) {
        // Clearing and refilling the box moves its index too; those moves are ignored, and the
        // code that makes them sets the grouping itself.
        if (!FVult)
            RunUserAction([this] { KeuzeChange(); });
    });
    FLUitlegActie = Named<QLabel>(S("LUitlegActie"), S("Nakijken en te verbeteren bij de cursussen"), keuze);
    FLUitlegActie->setVisible(false);

    auto* grid = new QGridLayout(keuze);
    grid->addWidget(new QLabel(S("Instelling"), keuze), 0, 0);
    grid->addWidget(FLEInstelling, 0, 1);
    grid->addWidget(new QLabel(S("Schooljaar"), keuze), 1, 0);
    grid->addWidget(FLESchooljaar, 1, 1);
    grid->addWidget(new QLabel(S("Telling"), keuze), 2, 0);
    grid->addWidget(FPMaand, 2, 1);
    grid->addWidget(stapBox, 0, 2, 4, 1);
    grid->addWidget(new QLabel(S("Resultaat tonen voor"), keuze), 4, 0);
    grid->addWidget(FCBKeuze, 4, 1, 1, 2);
    grid->addWidget(FLUitlegActie, 5, 1, 1, 2);
    grid->setColumnStretch(3, 1);

    // --- the actions
    FAPrepare = Basescreens::NewAction(this, S("&Ophalen"), S("APrepare"), [this] { Prepare(); });
    FAExecute = Basescreens::NewAction(this, S("&Geslecteerde records aanpassen"), S("AExecute"), [this] { Execute(); });
    FAClear = Basescreens::NewAction(this, S("&Nieuwe stap"), S("AClear"), [this] { Clear(); });
    FASelAlles = Basescreens::NewAction(this, S("Selecteer alles"), S("ASelAlles"), [this] { SelecteerAlles(true); });
    FASelNiets = Basescreens::NewAction(this, S("Selecteer niets"), S("ASelNiets"), [this] { SelecteerAlles(false); });
    FAVerklaring = Basescreens::NewAction(this, S("Verklaring codes financierbaarheid"), S("AVerklaring"),
                                          [this] { ToonVerklaring(); });
    FASelAlles->setIcon(Basescreens::AdminIcon(abmSelectAll));
    FASelNiets->setIcon(Basescreens::AdminIcon(abmSelectNone));
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(Basescreens::ActionButton(this, FAPrepare, S("BOphalen")));
    knoppen->addWidget(Basescreens::ActionButton(this, FAClear, S("BNieuweStap")));
    auto* uitvoeren = Basescreens::ActionButton(this, FAExecute, S("BUitvoeren"));
    uitvoeren->setText(S("Geselecteerde records aanpassen"));
    knoppen->addWidget(uitvoeren);
    knoppen->addWidget(Basescreens::ActionButton(this, FASelAlles, S("BSelAlles")));
    knoppen->addWidget(Basescreens::ActionButton(this, FASelNiets, S("BSelNiets")));
    knoppen->addWidget(Basescreens::ActionButton(this, FAVerklaring, S("BVerklaring")));
    knoppen->addStretch(1);

    FGrid = Schermdelen::Grid(this, "GRControle", FDSControle);
    FGrid->SetCheckField(S(cTick));
    // Needed for ticking in the grid; the other columns stay protected by the read-only flags set
    // in AfterOpen.
    FGrid->SetReadOnly(false);
    FGrid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    FGrid->OnGetSortField = Dkonaamsortering::NaamSortering;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(keuze);
    layout->addLayout(knoppen);
    layout->addWidget(FGrid, 1);
    resize(1000, 620);
    // The step handler has not run yet, so the grouping list for step 1 has to be filled here.
    FillResultaatTonen();
    SetControlsEnabled();
}

// Takes the step number from 1 up. A number without a button gives nullptr, since both the lookup
// and the cast pass null on.
QRadioButton* TDKOControleFinancForm::RBStap(int stap) const
{
    return qobject_cast<QRadioButton*>(FStappen->button(stap));
}

// Null as long as the code window has not been opened, and again after it is destroyed, because
// the QPointer clears itself.
TVerklaringFinancierbaarheidForm* TDKOControleFinancForm::Verklaring() const
{
    return FVerklaring.data();
}

QList<int> TDKOControleFinancForm::VerklaringSettings() const
{
    return {FVerklaringSettings.Top, FVerklaringSettings.Left, FVerklaringSettings.Height, FVerklaringSettings.Width};
}

void TDKOControleFinancForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    // Has to be open before the Locate below, which checks that the working year is in the list.
    // If it is not, -1 leaves the choice empty and Prepare stays disabled.
    FSchooljaren->Open();
    const int werkjaar = Adminprefs::WerkJaarID();
    FLESchooljaar->SetLookupID(FSchooljaren->Locate(S("SJ_ID"), werkjaar) ? werkjaar : -1);
    // Called directly, so that FDatum is right whether or not setting the lookup by code fires its
    // OnChange.
    MakeWerkdatum();
    SetControlsEnabled();
}

void TDKOControleFinancForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Without a master the institution chosen earlier, with FSCID and FISID, is left as it was.
    if (master == nullptr)
        return;
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    InstellingChange();
}

// Derives both ids from the lookup: FSCID is the chosen key, FISID the IS_ID on the same row of
// the list. FSCID goes to the job, and both go to the reports.
void TDKOControleFinancForm::InstellingChange()
{
    FSCID = int(FLEInstelling->GetLookupID());
    // Reset first, so a missing list, an unknown school or a null IS_ID ends in -1 and not in the
    // id of the previous choice.
    FISID = -1;
    if (TDataSet* lijst = FLEInstelling->LookupDataSet(); lijst && FSCID > 0 && lijst->Active()) {
        const QVariant is = lijst->Lookup(S("SC_ID"), FSCID, S("IS_ID"));
        if (is.isValid() && !is.isNull())
            FISID = is.toInt();
    }
    SetControlsEnabled();
}

// Turns school year and month into FDatum. The Locate also moves FSchooljaren to the chosen year,
// and the SJ_CODE read afterwards depends on that position.
void TDKOControleFinancForm::MakeWerkdatum()
{
    const int sjid = int(FLESchooljaar->GetLookupID());
    if (sjid < 0 || !FSchooljaren->Active() || !FSchooljaren->Locate(S("SJ_ID"), sjid)) {
        // An invalid date is the sign for "no count date": SetControlsEnabled then disables
        // Prepare, and Prepare itself refuses to run.
        FDatum = QDate();
        return;
    }
    FDatum = Dkocontrolefinregels::Telldatum(FSchooljaren->FieldByName(S("SJ_CODE"))->AsString(),
                                             Adminprefs::WerkJaar(), FRBFebruari->isChecked());
}

// Refills the grouping box for the current step. The position in the list is the grouping number,
// so the order given by Groeperingen matters to the filter and the job.
void TDKOControleFinancForm::FillResultaatTonen()
{
    FVult = true;
    FCBKeuze->clear();
    FCBKeuze->addItems(Dkocontrolefinregels::Groeperingen(FStap));
    FCBKeuze->setMaxVisibleItems(FStap == 3 ? 10 : 3);
    FCBKeuze->setCurrentIndex(0);
    FVult = false;
    // Set by hand because FVult kept KeuzeChange from running when the index went to 0.
    FGroepering = 0;
}

void TDKOControleFinancForm::StapChange()
{
    const int stap = FStappen->checkedId();
    // checkedId gives -1 when no button is on. A step that is already current is skipped as well,
    // which keeps the chosen grouping.
    if (stap < 1 || stap == FStap)
        return;
    FStap = stap;
    FillResultaatTonen();
    FLUitlegActie->setVisible(false);
    // This call and FilterData do nothing while the data is closed, which is the normal state here
    // since the step box is locked once data is open.
    ShowColumns();
    FilterData();
    SetControlsEnabled();
}

void TDKOControleFinancForm::KeuzeChange()
{
    // An empty combo box has index -1; qMax turns that into grouping 0, so the filter never asks
    // for a negative type.
    FGroepering = qMax(0, FCBKeuze->currentIndex());
    ShowColumns();
    FilterData();
    SetControlsEnabled();
}

// Hides everything first and then shows what the step needs, so no column of an earlier step
// lingers. Step 1 shows IU_STAMBOEKNUMMER1, step 2 shows IU_STAMBOEKNUMMER and the group, and step
// 3 adds the current and proposed codes to those of step 2.
void TDKOControleFinancForm::ShowColumns()
{
    if (!FControle->Active())
        return;
    const auto zet = [this](const char* name, bool visible) {
        // FindField lets a column be absent from the result; such a name is simply skipped.
        if (TField* field = FControle->FindField(S(name)))
            field->SetVisible(visible);
    };
    // Only what the user reads: the pupil, the group, the codes and the tick.
    for (int i = 0; i < FControle->FieldCount(); ++i)
        FControle->Fields(i)->SetVisible(false);
    for (const char* name : {"LL_NAAM", "LL_VOORNAAM", "LL_GEBOORTEDATUM", "J_LONGTEXT1"})
        zet(name, true);
    zet("J_BOOLEAN1", false);
    zet("IU_STAMBOEKNUMMER", FStap != 1);
    zet("J_SHORTTEXT1", FStap == 3);
    zet("J_SHORTTEXT2", FStap == 3);
    zet("AG_OMSCHRIJVING", FStap >= 2);
    zet("IU_STAMBOEKNUMMER1", FStap == 1);
    const QString vinkje = Dkocontrolefinregels::VinkjeCaption(FStap, FGroepering);
    TField* tick = FControle->FieldByName(S(cTick));
    // An empty caption means that this step and grouping have nothing to tick, so the column
    // disappears. Otherwise the caption tells what a tick stands for here.
    tick->SetVisible(!vinkje.isEmpty());
    if (!vinkje.isEmpty())
        tick->SetDisplayLabel(vinkje);
}

void TDKOControleFinancForm::FilterData()
{
    if (!FControle->Active())
        return;
    // The third entry of the box has index 2 and gives "J_TypeRecord = 2". Rows of the other
    // groupings stay loaded, so changing the grouping needs no new job.
    FControle->SetFilter(S("J_TypeRecord = %1").arg(FGroepering));
    FControle->SetFiltered(true);
}

void TDKOControleFinancForm::SetControlsEnabled()
{
    // The choice handlers are wired before the actions are created; a call that arrives in between
    // finds no actions to set and returns.
    if (FAPrepare == nullptr)
        return;
    const bool open = FControle->Active();
    const bool rijen = open && !FControle->IsEmpty();
    const bool toegelaten = Dkocontrolefinregels::UitvoerenToegelaten(FStap, FGroepering);
    // Step, month, school and year are fixed while results are open. The rows were prepared for
    // exactly these values, and Execute sends FStap along with them.
    FRGStap->setEnabled(!open);
    FPMaand->setEnabled(!open);
    FLEInstelling->setEnabled(!open);
    FLESchooljaar->setEnabled(!open);
    FCBKeuze->setEnabled(open);
    FAPrepare->setEnabled(!open && FSCID > 0 && FDatum.isValid());
    FAClear->setEnabled(open);
    FAExecute->setEnabled(rijen && toegelaten);
    // Unlike Execute, selecting needs no rows here, as SelecteerAlles returns by itself on an
    // empty set.
    FASelAlles->setEnabled(open && toegelaten);
    FASelNiets->setEnabled(open && toegelaten);
}

QVariantList TDKOControleFinancForm::GetJobDataPrep() const
{
    // The job reads these by position: step, school, count date. The date travels as a date-time
    // at midnight.
    return {FStap, FSCID, QDateTime(FDatum, QTime(0, 0))};
}

QVariantList TDKOControleFinancForm::GetJobDataExec() const
{
    // Holds no row ids, so the ticks themselves must already be on the server. For grouping 1 of
    // step 3 this is {3, 1}.
    return {FStap, FGroepering};
}

// Runs the job for the chosen step and then opens its rows under the same job id. The guard
// repeats the conditions of the action, so a call from elsewhere cannot start a job without school
// or date, or on top of open results.
void TDKOControleFinancForm::Prepare()
{
    if (FSCID <= 0 || !FDatum.isValid() || FControle->Active())
        return;
    // One id serves all steps of this screen: it is requested at the first Prepare, stays in the
    // parameter and is reused after each Clear.
    if (FJobid <= 0) {
        FJobid = GetJobID();
        FControle->ParamByName(S("jobid"))->SetAsInteger(FJobid);
    }
    Qumostatus::PushCursor();
    try {
        PrepareJob(JobControleFinancierbaarheid, FJobid, CreateJobData(GetJobDataPrep()));
        FVult = true;
        // The filter of an earlier round would hide rows. With it off, the IsEmpty test below
        // looks at all groupings together.
        FControle->SetFiltered(false);
        FControle->Open();
        FControle->Sort(S("LL_NAAMSORT;LL_VOORNAAMSORT;AG_OMSCHRIJVING;J_LONGTEXT1"));
        FVult = false;
    } catch (...) {
        // The flag and the wait cursor are restored before the error goes on; otherwise user
        // changes would stay unnoticed and the cursor would keep waiting.
        FVult = false;
        Qumostatus::PopCursor();
        throw;
    }
    Qumostatus::PopCursor();
    if (FControle->IsEmpty()) {
        Qumodlg::ShowMessage(S("Er zijn geen leerlingen gevonden in deze stap. Kies een andere stap."));
        FControle->Close();
        return;
    }
    FVult = true;
    // The signal fires only if the index really changes. It is silenced here and KeuzeChange is
    // called once below, so filter and columns are set in either case.
    FCBKeuze->setCurrentIndex(0);
    FVult = false;
    KeuzeChange();
    FHeeftVeranderingen = false;
}

// Brings the ticks to the server. A row still being edited is posted first, or its tick would be
// missing from the change count and from the update.
void TDKOControleFinancForm::SchrijfVinkjes()
{
    if (FControle->State() != dsBrowse)
        FControle->Post();
    if (FControle->ChangeCount() > 0)
        FControle->ApplyUpdates(0);
}

int TDKOControleFinancForm::GetSelectedRecords()
{
    Qumostatus::PushCursor();
    const int aantal = FControle->GetCheckedCount();
    Qumostatus::PopCursor();
    return aantal;
}

void TDKOControleFinancForm::Execute()
{
    if (!FControle->Active() || FControle->IsEmpty()
        || !Dkocontrolefinregels::UitvoerenToegelaten(FStap, FGroepering))
        return;
    // Must come before the count and the job: the last tick may still be in an open edit, and the
    // job data names no rows.
    SchrijfVinkjes();
    // Only the rows of the grouping shown go to the server.
    int aantal = 0;
    {
        // The count walks through the whole filtered set, so the current row is remembered by J_ID
        // and looked up again afterwards. Disabled controls keep the grid from scrolling along.
        const QVariant huidig = FControle->FieldByName(S("J_ID"))->Value();
        Qumostatus::PushCursor();
        FControle->DisableControls();
        for (FControle->First(); !FControle->Eof(); FControle->Next())
            aantal += FControle->FieldByName(S(cTick))->AsString() == S("+") ? 1 : 0;
        FControle->Locate(S("J_ID"), huidig);
        FControle->EnableControls();
        Qumostatus::PopCursor();
    }
    if (aantal < 1)
        return;
    // Any answer but yes leaves ticks, data and FHeeftVeranderingen as they are, so the user can
    // go on ticking.
    if (Qumodlg::QumoQuestion(S("%1 record(s) aanpassen?").arg(aantal)) != mrYes)
        return;
    ExecuteJob(JobControleFinancierbaarheid, FJobid, CreateJobData(GetJobDataExec()));
    FHeeftVeranderingen = false;
    FVult = true;
    // Reopens under the same job id without preparing again, so the rows shown are those the job
    // has left. AfterOpen puts labels and columns back, and FVult keeps the reload from counting
    // as a user change.
    FControle->Close();
    FControle->Open();
    FControle->Sort(S("LL_NAAMSORT;LL_VOORNAAMSORT;AG_OMSCHRIJVING;J_LONGTEXT1"));
    FVult = false;
    FilterData();
    SetControlsEnabled();
}

void TDKOControleFinancForm::Clear()
{
    if (FHeeftVeranderingen && FControle->Active()) {
        const TModalResult antwoord = Qumodlg::MessageDlg(
            S("Er zijn wijzigingen aangebracht in de aan te passen records.\r\n"
              "Moeten de wijzigingen eerst uitgevoerd worden?\r\nAl de aangevinkte lijnen worden aangepast."),
            mtWarning, {mbYes, mbNo}, 0);
        // Execute still asks its own question with the number of rows. On no, only a row in edit
        // has to be cancelled; posted ticks go away with the job data and the dataset.
        if (antwoord == mrYes)
            Execute();
        else if (FControle->State() != dsBrowse)
            FControle->Cancel();
    }
    FHeeftVeranderingen = false;
    // Cleans up the rows of this round but keeps FJobid, which the next Prepare uses again. The
    // value is -1 until a job has been prepared.
    if (FJobid > 0)
        CleanJob(JobControleFinancierbaarheid, FJobid, 0);
    FControle->Close();
    SetControlsEnabled();
}

void TDKOControleFinancForm::SelecteerAlles(bool selected)
{
    if (!FControle->Active() || FControle->IsEmpty())
        return;
    FControle->DisableControls();
    try {
        FControle->SetSelectedField(S(cTick), selected);
    } catch (...) {
        // Controls are enabled again on failure too, or the grid would stay frozen after the
        // error.
        FControle->EnableControls();
        throw;
    }
    FControle->EnableControls();
    FHeeftVeranderingen = true;
    // Written at once, so a large selection does not wait for Execute. FHeeftVeranderingen stays
    // true, because the job has not yet handled these rows.
    SchrijfVinkjes();
}

void TDKOControleFinancForm::ToonVerklaring()
{
    // At most one code window exists per screen; a second request brings the existing one to the
    // front.
    if (FVerklaring) {
        FVerklaring->raise();
        FVerklaring->activateWindow();
        return;
    }
    FVerklaring = new TVerklaringFinancierbaarheidForm(this);
    FVerklaring->OnGaatWeg = [this](const QRect& rect) { OnthoudVerklaring(rect); };
    const TVerklaringSettings& s = FVerklaringSettings;
    QRect rect = FVerklaring->geometry();
    // Each value is applied on its own and -1 keeps the default. With Width 400 and the rest -1,
    // only the width changes and the window stays at its default spot.
    if (s.Width != -1)
        rect.setWidth(s.Width);
    if (s.Height != -1)
        rect.setHeight(s.Height);
    if (s.Left != -1)
        rect.moveLeft(s.Left);
    if (s.Top != -1)
        rect.moveTop(s.Top);
    if (s.Width != -1 || s.Height != -1 || s.Left != -1 || s.Top != -1)
        FVerklaring->setGeometry(rect);
    FVerklaring->show();
}

void TDKOControleFinancForm::OnthoudVerklaring(const QRect& rect)
{
    // The order follows the struct, not QRect: a window at left 100, top 50, 400 wide and 300 high
    // is kept as {50, 100, 300, 400}.
    FVerklaringSettings = {rect.top(), rect.left(), rect.height(), rect.width()};
}

void TDKOControleFinancForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // A window that is still open has not reported its place yet, so it is read here before the
    // values are written.
    if (FVerklaring)
        OnthoudVerklaring(FVerklaring->geometry());
    const QString verklaring = section + S(cVerklaring);
    ini.WriteInteger(verklaring, S("Height"), FVerklaringSettings.Height);
    ini.WriteInteger(verklaring, S("Width"), FVerklaringSettings.Width);
    ini.WriteInteger(verklaring, S("Top"), FVerklaringSettings.Top);
    ini.WriteInteger(verklaring, S("Left"), FVerklaringSettings.Left);
}

void TDKOControleFinancForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    const QString verklaring = section + S(cVerklaring);
    // A missing key gives -1, which ToonVerklaring takes as "use the default".
    FVerklaringSettings.Height = ini.ReadInteger(verklaring, S("Height"), -1);
    FVerklaringSettings.Width = ini.ReadInteger(verklaring, S("Width"), -1);
    FVerklaringSettings.Top = ini.ReadInteger(verklaring, S("Top"), -1);
    FVerklaringSettings.Left = ini.ReadInteger(verklaring, S("Left"), -1);
}

void TDKOControleFinancForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("IS_ID=%1").arg(FISID) << S("SC_ID=%1").arg(FSCID);
    TQumoDBForm::DoOnGetPrintParams(params);
}

bool TDKOControleFinancForm::CanClose()
{
    // If the base refuses, nothing has been touched yet: results and job stay usable. Only after
    // its consent are the data closed and the job rows cleaned.
    if (!TQumoDBForm::CanClose())
        return false;
    FControle->Close();
    if (FJobid > 0)
        RunUserAction([this] { CleanJob(JobControleFinancierbaarheid, FJobid, 0); });
    return true;
}
