/*
 * Makes plage notifications for a whole institution at once. The user picks an institution, a
 * signatory and a school year. Prepare then has a server job fill a work table with one row per
 * staff member, whose hours can be edited in the grid. Create stores the edits and makes a hidden
 * notification through TPersonaMeldingForm for each row with more than zero hours, until the user
 * stops after an error. FJobID ties the work rows to this screen and is reused between rounds,
 * while FPrepared decides whether the choices or the rows are open for change. UpdateActions turns
 * that state into enabled controls and must run after each change to it.
 */
#include "Frmpersonaplage.h"

#include "Adminprefs.h"
#include "Frmpersonamelding.h"
#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "persona/PersonaTypes.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingProvider = "DSPSelectIS";
constexpr auto cSchooljaarProvider = "DSPSelectSJ";
constexpr auto cGevolmachtigdeProvider = "DSPSelectInstellingCP";
constexpr auto cJobDataProvider = "DSPRL10InGroep";
// Create looks for this text in an exception message to recognise a person who already has an
// unsent notification. If the wording no longer matches the message thrown, such rows end in the
// error question instead of being skipped.
constexpr auto cNogTeVerzenden = "Er zijn nog te verzenden meldingen van dit type";

// Needs an open dataset, because it works on the fields present. A null caption leaves the field's
// label as it is. The visible set is exactly the given list, so a field that is left out becomes
// hidden.
void ShowColumns(TDataSet* ds, const QList<QPair<const char*, const char*>>& columns)
{
    QStringList visible;
    for (const auto& [field, caption] : columns) {
        visible << S(field);
        if (caption)
            ds->FieldByName(S(field))->SetDisplayLabel(S(caption));
    }
    for (int i = 0; i < ds->FieldCount(); ++i)
        ds->Fields(i)->SetVisible(visible.contains(ds->Fields(i)->FieldName()));
}

} // namespace

TPersonaPlageMeldingInGroepForm::TPersonaPlageMeldingInGroepForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Persona Aanmaken melding plage uren in groep"));
    SetTabCaption(S("Melding plage uren in groep"));
    SetGroup(S("Personeel"));
    // The rights hang on the class name, so renaming the class also changes the key they are
    // looked up under.
    SetRightsKey(ClassName());

    FCDSInstelling = CreateClientDataSet(S(cInstellingProvider), S("CDSInstelling"));
    FCDSInstelling->SetIDField(S("IS_ID"));
    FCDSSChooljaar = CreateClientDataSet(S(cSchooljaarProvider), S("CDSSChooljaar"));
    FCDSSChooljaar->SetIDField(S("SJ_ID"));
    FCDSGevolmachtigde = CreateClientDataSet(S(cGevolmachtigdeProvider), S("CDSGevolmachtigde"));
    FCDSJobData = CreateClientDataSet(S(cJobDataProvider), S("CDSJobData"));
    FCDSJobData->SetIDField(S("J_ID"));
    FCDSJobData->SetAutoCommit(false);
    // Rows come only from the prepare job. Raising here stops the grid from adding or removing
    // people, so hours are the only thing the user changes.
    FCDSJobData->BeforeInsert = [](TDataSet&) { Qumoutils::RaiseClientError(S("Nieuwe rijen kunnen hier niet.")); };
    FCDSJobData->BeforeDelete = [](TDataSet&) { Qumoutils::RaiseClientError(S("Rijen verwijderen kan hier niet.")); };
    // Same test as the one in Create: null, 0 and negative hours are hidden, 3 is shown. Switching
    // the filter therefore never changes which rows would get a notification.
    FCDSJobData->OnFilterRecord = [](TDataSet& ds, bool& accept) {
        const TField* f = ds.FieldByName(S("J_INTEGER2"));
        accept = !f->IsNull() && f->AsInteger() > 0;
    };
    // The data source has to exist before BuildLayout, which hands it to the grid.
    FDSJobData = CreateDataSource(FCDSJobData);
    SetMainDataSource(FDSJobData);
    BuildLayout();
    UpdateActions();
}

TPersonaPlageMeldingInGroepForm::~TPersonaPlageMeldingInGroepForm() = default;

void TPersonaPlageMeldingInGroepForm::BuildLayout()
{
    auto* top = Named<QWidget>(S("PNTop"), this);
    auto* form = new QFormLayout(top);
    const auto lookup = [top, form](const char* name, const QString& caption) {
        auto* le = Named<TQumoLookupEdit>(S(name), top);
        auto* label = new QLabel(caption, top);
        label->setBuddy(le->Editor());
        form->addRow(label, le);
        return le;
    };
    FLEInstelling = lookup("LEInstelling", S("&Instelling"));
    FLEInstelling->SetLookupDataSet(FCDSInstelling, S("IS_ID"), S("IS_CODE"));
    FLEInstelling->SetSearchTitle(S("Instelling"));
    FLEGevolmachtigde = lookup("LEGevolmachtigde", S("Handte&kening van"));
    FLEGevolmachtigde->SetLookupDataSet(FCDSGevolmachtigde, S("IC_PERSONEEL_FK"), S("IC_VOORNAAM"));
    FLEGevolmachtigde->SetSearchTitle(S("Handtekening van"));
    FLEGevolmachtigde->setMinimumWidth(450);
    FLESchooljaar = lookup("LESchooljaar", S("Schooljaar"));
    FLESchooljaar->SetLookupDataSet(FCDSSChooljaar, S("SJ_ID"), S("SJ_OMSCHRIJVING"));
    FLESchooljaar->SetSearchTitle(S("Schooljaar"));
    FCBEnkelPlage = Named<QCheckBox>(S("CBEnkelPlage"), S("Toon enkel records met plage uren"), top);
    form->addRow(QString(), FCBEnkelPlage);
    form->addRow(QString(), new QLabel(S("Voor records met uren >0 wordt een plagemelding gemaakt"), top));
    form->addRow(QString(), new QLabel(S("Je kan de plage uren aanpassen in de kolom plage uren"), top));

    const auto action = [this](const char* name, const QString& text) {
        auto* a = Named<QAction>(S(name), text, this);
        addAction(a);
        return a;
    };
    FAPrepare = action("APrepare", S("Voor&bereiden"));
    FAClear = action("AClear", S("&Leegmaken"));
    FACreate = action("ACreate", S("&Aanmaken"));
    FBPrepare = Named<QPushButton>(S("BPrepare"), FAPrepare->text(), top);
    FBCreate = Named<QPushButton>(S("BCreate"), FACreate->text(), top);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FBPrepare);
    buttons->addWidget(FBCreate);
    buttons->addStretch(1);
    form->addRow(QString(), buttons);

    FGJobData = Schermdelen::Grid(this, "GJobData", FDSJobData);
    FGJobData->SetReadOnly(false);
    FGJobData->SetEditColumn(S("J_INTEGER2"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(FGJobData, 1);

    FLEInstelling->OnChange = [this] { InstellingChange(); };
    FLEGevolmachtigde->OnChange = [this] {
        // Keeps FVIID equal to the lookup, since Create passes FVIID as signatory and Prepare is
        // enabled on it.
        FVIID = int(FLEGevolmachtigde->GetLookupID());
        UpdateActions();
    };
    FLESchooljaar->OnChange = [this] { UpdateActions(); };
    connect(FCBEnkelPlage, &QCheckBox::toggled, this,
            Guarded([this] { FCDSJobData->SetFiltered(FCBEnkelPlage->isChecked()); }));
    connect(FAPrepare, &QAction::triggered, this, Guarded([this] { Prepare(); }));
    connect(FAClear, &QAction::triggered, this, Guarded([this] { Clear(); }));
    connect(FACreate, &QAction::triggered, this, Guarded([this] { Create(); }));
    // One button serves two actions: it prepares while nothing is prepared and clears afterwards.
    // UpdateActions switches its text on the same flag, so the two must stay in step.
    connect(FBPrepare, &QPushButton::clicked, this, Guarded([this] { (FPrepared ? FAClear : FAPrepare)->trigger(); }));
    connect(FBCreate, &QPushButton::clicked, FACreate, &QAction::trigger);
    // Runs at each open, as Prepare closes and reopens the dataset, so labels, hidden keys and
    // column order are applied anew for every round.
    FCDSJobData->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_INTEGER1", "Personeel ID"},
                             {"J_INTEGER2", "Plage uren"},
                             {"J_SHORTTEXT1", "Code"},
                             {"J_TEXT1", "Voornaam"},
                             {"J_TEXT2", "Naam"},
                             {"J_TEXT3", "Stamboeknummer"}});
        ds.HideFields({"J_ID", "J_INTEGER1"});
        // With the name and code fields locked, J_INTEGER2 is the only visible column left to
        // edit.
        for (const char* f : {"J_SHORTTEXT1", "J_TEXT3", "J_TEXT1", "J_TEXT2"})
            ds.FieldByName(S(f))->SetReadOnly(true);
        FGJobData->SetColumnOrder({S("J_SHORTTEXT1"), S("J_TEXT3"), S("J_TEXT1"), S("J_TEXT2"), S("J_INTEGER2")});
        UpdateActions();
    };
    FCDSJobData->AfterClose = [this](TDataSet&) { UpdateActions(); };
    resize(900, 600);
}

void TPersonaPlageMeldingInGroepForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    FCDSInstelling->Open();
    ShowColumns(FCDSInstelling, {{"IS_CODE", "Code"}, {"IS_NAAMGEBRUIKER", "Omschrijving"}});
    FCDSSChooljaar->Open();
    ShowColumns(FCDSSChooljaar, {{"SJ_CODE", "Code"}, {"SJ_OMSCHRIJVINGKORT", "Schooljaar"}});
    // The school year of the server's date.
    const int jaar = Dbchecks::GetSchooljaarFrom(GetConnection()->GetServerDateTime().date());
    for (FCDSSChooljaar->First(); !FCDSSChooljaar->Eof(); FCDSSChooljaar->Next())
        if (FCDSSChooljaar->FieldByName(S("SJ_CODE"))->AsString() == QString::number(jaar)) {
            FLESchooljaar->SetLookupID(FCDSSChooljaar->FieldByName(S("SJ_ID"))->AsInteger());
            break;
        }
    // The user's preferred institution.
    if (Adminprefs::VoorkeurInstelling() != -1)
        FLEInstelling->SetLookupID(Adminprefs::VoorkeurInstelling());
    // Also needed when there is no preferred institution, to bring FISID, FVIID and the controls
    // into line. A repeat for the same institution costs nothing, because the method returns early
    // once the list is open.
    InstellingChange();
}

void TPersonaPlageMeldingInGroepForm::UpdateActions()
{
    // The lines below use the actions and buttons, so nothing can be done until BuildLayout has
    // made them.
    if (!FACreate)
        return;
    FAPrepare->setEnabled(FISID != -1 && FLESchooljaar->GetLookupID() != -1 && FVIID != -1);
    FACreate->setEnabled(FCDSJobData->Active() && !FCDSJobData->IsEmpty());
    FBPrepare->setText((FPrepared ? FAClear : FAPrepare)->text());
    FBPrepare->setEnabled(FPrepared || FAPrepare->isEnabled());
    FBCreate->setEnabled(FACreate->isEnabled());
    // The choices are locked while rows are prepared. The rows belong to the chosen institution
    // and year, and Create still reads FISID and FVIID, so a change in between would mix two
    // selections.
    for (TQumoLookupEdit* le : {FLEInstelling, FLESchooljaar})
        le->setEnabled(!FPrepared);
    FLEGevolmachtigde->setEnabled(!FPrepared && FISID != -1);
}

// Reloads the signatories for the chosen institution and settles who stays selected. Say 12 was
// chosen: if the new list holds 12, he stays; if it holds only 40, then 40 is selected; with
// several others, or no institution, the choice is emptied.
void TPersonaPlageMeldingInGroepForm::InstellingChange()
{
    const int id = int(FLEInstelling->GetLookupID());
    if (id == FISID && FCDSGevolmachtigde->Active())
        return;
    FISID = id;
    // Read before the list is closed, so the old choice can be looked up in the new one.
    const qint64 chosen = FLEGevolmachtigde->GetLookupID();
    FCDSGevolmachtigde->Close();
    if (FISID != -1) {
        FCDSGevolmachtigde->ParamByName(S("IS_ID"))->SetAsInteger(FISID);
        FCDSGevolmachtigde->ParamByName(S("TypeCP"))->SetAsString(S("VOLMIM"));
        FCDSGevolmachtigde->Open();
        ShowColumns(FCDSGevolmachtigde, {{"IC_NAAM", "Naam"}, {"IC_VOORNAAM", "Voornaam"}, {"IC_TELEFOON", "Telefoon"}});
    }
    // The same person stays chosen only when the new list holds him.
    const bool keep = chosen != -1 && FCDSGevolmachtigde->Active() &&
                      FCDSGevolmachtigde->Locate(S("IC_PERSONEEL_FK"), chosen);
    FLEGevolmachtigde->SetLookupID(keep ? chosen : -1);
    if (!keep && FCDSGevolmachtigde->Active() && FCDSGevolmachtigde->RecordCount() == 1) {
        FCDSGevolmachtigde->First();
        FLEGevolmachtigde->SetLookupID(FCDSGevolmachtigde->FieldByName(S("IC_PERSONEEL_FK"))->AsInteger());
    }
    FVIID = int(FLEGevolmachtigde->GetLookupID());
    UpdateActions();
}

// The first round asks for a job number; later rounds empty that same job first, so rows of an
// earlier selection do not mix with the new ones.
void TPersonaPlageMeldingInGroepForm::Prepare()
{
    if (FJobID != -1)
        CleanJob(JobRL10InGroep, FJobID, QVariant());
    else
        FJobID = GetJobID();
    // The job's arguments go by position: school year first, then institution.
    PrepareJob(JobRL10InGroep, FJobID, CreateJobData({int(FLESchooljaar->GetLookupID()), FISID}));
    FCDSJobData->Close();
    FCDSJobData->ParamByName(S("JobID"))->SetAsInteger(FJobID);
    FCDSJobData->Open();
    // Opening the dataset already ran UpdateActions through AfterOpen, but with FPrepared still
    // false. Hence the second call after setting it.
    FPrepared = true;
    UpdateActions();
}

// Empties the job's rows but keeps its number for the next Prepare, and unlocks the choices again.
// Create ends with it too, so one prepared set serves one run.
void TPersonaPlageMeldingInGroepForm::Clear()
{
    if (FJobID != -1)
        CleanJob(JobRL10InGroep, FJobID, QVariant());
    else
        FJobID = GetJobID();
    FCDSJobData->Close();
    FPrepared = false;
    UpdateActions();
}

// Handles the rows one by one, so a failure for one person does not undo the others. With hours 0,
// 4 and 6 the first row is skipped and two notifications are tried. If the one for 4 fails and the
// user answers no, 6 is not tried and the count stays 0.
void TPersonaPlageMeldingInGroepForm::Create()
{
    // A row still being edited is posted first, otherwise the hours typed last would not be among
    // the updates applied.
    if (FCDSJobData->State() == dsEdit)
        FCDSJobData->Post();
    // The hours as edited are stored before any notification is made.
    FCDSJobData->ApplyUpdates(0);
    int gemaakt = 0;
    const auto question = [](const QString& naam, const QString& reden) {
        return Qumodlg::MessageDlg(
                   Sysutils::Format(S("Er is een fout ontdekt bij het aanmaken van de melding plage-uren voor "
                                      "personeelslid\r\n%s :\r\n%s :\r\nWenst U de andere meldingen nog aan te maken ?"),
                                    {naam, reden}),
                   mtWarning, {mbYes, mbNo}) == mrYes;
    };
    FCDSJobData->DisableControls();
    {
        // The destructor switches the grid's controls back on however the block is left, including
        // by an exception, and before Clear closes the dataset.
        struct TEnable
        {
            TQumoClientDataSet* DataSet;
            ~TEnable() { DataSet->EnableControls(); }
        } enable{FCDSJobData};
        for (FCDSJobData->First(); !FCDSJobData->Eof(); FCDSJobData->Next()) {
            const TField* uren = FCDSJobData->FieldByName(S("J_INTEGER2"));
            if (uren->IsNull() || uren->AsInteger() <= 0)
                continue;
            const QString naam = FCDSJobData->FieldByName(S("J_TEXT1"))->AsString() + S(" ") +
                                 FCDSJobData->FieldByName(S("J_TEXT2"))->AsString();
            try {
                const int pemID = TPersonaMeldingForm::CreateHiddenMelding(
                    this, TPersonaMeldingTypes::PlageMelding, FISID,
                    FCDSJobData->FieldByName(S("J_INTEGER1"))->AsInteger(), -1, TPersonaIDType::Plage, FVIID);
                // An id of -1 means no notification was made, so it is not counted and the user
                // decides whether to go on.
                if (pemID != -1) {
                    ++gemaakt;
                    continue;
                }
                // The server named the request's errors in its answer.
                if (!question(naam, S("de melding werd door de server geweigerd")))
                    break;
            } catch (const Exception& e) {
                // A person with a notification still waiting to be sent is passed over without a
                // question and is not counted.
                if (e.Message().contains(S(cNogTeVerzenden), Qt::CaseInsensitive))
                    continue;
                if (!question(naam, e.Message()))
                    break;
            }
        }
    }
    Clear();
    if (gemaakt == 0)
        Qumodlg::MessageDlg(S("Er werden geen meldingen aangemaakt."), mtInformation, {mbOK});
    else
        Qumodlg::MessageDlg(Sysutils::Format(S("Er werden met success %d meldingen aangemaakt."), {gemaakt}),
                            mtInformation, {mbOK});
}

TCloseQueryResult TPersonaPlageMeldingInGroepForm::CloseQuery()
{
    // Removes the work rows of this screen's job on closing. The result is discard in every case,
    // so hours edited but not yet used by Create are dropped without asking.
    if (FJobID != -1)
        RunUserAction([this] { CleanJob(JobRL10InGroep, FJobID, QVariant()); });
    return TCloseQueryResult::cqDiscard;
}
