/*
 * Drives a two-phase screen from one main button: the first press fills a work list of
 * institutions, later presses run a job for each ticked row and write the outcome back into it.
 * FCDSJobData is the shared centre: moving through it refreshes the lookups below the grid, and a
 * choice in a lookup writes back into the current row. FLoadingRow keeps these two directions from
 * feeding each other. FPSID, FDOID and FGeldigHeidsDatum must be filled before Prepare does
 * anything, and FPrepared then switches the button to Process. Clean releases the job id when the
 * screen closes.
 */
#include "Frmdomeldenalle.h"

#include "Adminprefs.h"
#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Rtlerrors.h"
#include "staff/Rljobdata.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace {

// ResultaatTekst searches for this text with a case-sensitive match, so it must equal the server's
// wording exactly for the prefix to be dropped.
constexpr auto cServerPrefix = "Aanmaken Zerozu RL 2";

// A null field gives -1 unless the caller passes another value. RL2JobData relies on this: its "<
// 1" checks catch null, zero and negative ids in one test.
int IntOf(TDataSet* ds, const char* field, int empty = -1)
{
    TField* f = ds->FieldByName(S(field));
    return f->IsNull() ? empty : f->AsInteger();
}

QString TextOf(TDataSet* ds, const char* field)
{
    return ds->FieldByName(S(field))->AsString();
}

} // namespace

TDOMeldenAlleInstellingenForm::TDOMeldenAlleInstellingenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Melden dienstonderbreking voor alle instellingen"));
    SetTabCaption(S("Melden DO alle instellingen"));
    SetGroup(S("Personeel"));

    FCDSPersoneel = CreateClientDataSet(S("DSPDOIGPersoneel"), S("CDSPersoneel"));
    FCDSPersoneel->SetReadOnly(true);
    // The size here and the cut to 120 characters in the handler belong together; change both when
    // one changes.
    FCDSPersoneel->AddCalcField(S("PS_OMSCHRIJVING"), TFieldType::ftString, 120);
    FCDSPersoneel->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("PS_OMSCHRIJVING"))
            ->SetAsString((TextOf(&ds, "PS_NAAM") + S(" ") + TextOf(&ds, "PS_VOORNAAM") + S(" (") +
                           TextOf(&ds, "PS_STAMBOEKNUMMER") + S(")"))
                              .left(120));
    };
    FCDSDo = CreateClientDataSet(S("DSPDOIGDO"), S("CDSDo"));
    FCDSDo->SetReadOnly(true);
    FCDSDo->AddCalcField(S("DO_DESCRIPTION"), TFieldType::ftString, 200);
    FCDSDo->OnCalcFields = [](TDataSet& ds) {
        const auto kort = [&ds](const char* f) {
            return ds.FieldByName(S(f))->AsDate().toString(S("dd/MM/yyyy"));
        };
        // The four texts go into one arg call, which fills all places in a single pass, so a "%1"
        // inside a description is not taken for a placeholder. Code 12 described as "Ziekte" reads
        // "01/09/2023 - 15/09/2023 Ziekte (12) ".
        ds.FieldByName(S("DO_DESCRIPTION"))
            ->SetAsString(S("%1 - %2 %3 (%4) ")
                              .arg(kort("DO_BEGINDATUM"), kort("DO_EINDDATUM"), TextOf(&ds, "DO_OMSCHRIJVING"),
                                   TextOf(&ds, "DO_CODE")));
    };
    FCDSJobData = CreateClientDataSet(S("DSPDOIGJobData"), S("CDSJobData"));
    FCDSJobData->SetIDField(S("J_ID"));
    // The rows are the screen's own work list: nothing goes back.
    FCDSJobData->SetAutoCommit(false);
    // The rows come from job 120 alone. Raising before the insert or delete keeps the user from
    // adding or removing institutions through the grid.
    FCDSJobData->BeforeInsert = [](TDataSet&) { Qumoutils::RaiseClientError(S("Nieuwe rijen kunnen hier niet.")); };
    FCDSJobData->BeforeDelete = [](TDataSet&) { Qumoutils::RaiseClientError(S("Rijen verwijderen kan hier niet.")); };
    FCDSContactPersoon = CreateClientDataSet(S("DSPDOIGContact"), S("CDSContactPersoon"));
    FCDSContactPersoon->SetReadOnly(true);
    FCDSHandtekeningVan = CreateClientDataSet(S("DSPDOIGHandtekeningVan"), S("CDSHandtekeningVan"));
    FCDSHandtekeningVan->SetReadOnly(true);
    for (TQumoClientDataSet* ds : {FCDSContactPersoon, FCDSHandtekeningVan}) {
        ds->AddCalcField(S("IC_OMSCHRIJVING"), TFieldType::ftString, 101);
        ds->OnCalcFields = [](TDataSet& d) {
            d.FieldByName(S("IC_OMSCHRIJVING"))
                ->SetAsString(S("%1 %2").arg(TextOf(&d, "IC_VOORNAAM"), TextOf(&d, "IC_NAAM")));
        };
    }
    // The main structures of the current row's institution: the ids the RL
    // documents keep are the institution's own codes.
    FCDSHoofdStructuur = CreateClientDataSet(S("DSPSelectISHoof"), S("CDSHoofdStructuur"));
    FCDSHoofdStructuur->SetReadOnly(true);
    SetMainDataSource(CreateDataSource(FCDSJobData));

    // --- top
    FLPersoneel = Named<QLabel>(S("LPersoneel"), this);
    FLEDo = Schermdelen::Keuze(this, "LEDo", FCDSDo, "DO_ID", "DO_DESCRIPTION");
    FLEDo->OnChange = [this] { ChooseDO(); };
    FCBAnnulatie = Named<QCheckBox>(S("CBAnnulatie"), S("Ann&ulatie melden"), this);
    FDEGeldig = Named<TQumoDBDateEdit>(S("DEGeldigheidsdatum"), this);
    // The editor is the source of the date: whatever changes its text, typing, the two buttons or
    // SetDate from code, ends up in FGeldigHeidsDatum here. An emptied or unfinished date
    // therefore also reaches the check on the main button.
    connect(FDEGeldig, &QLineEdit::textChanged, this, [this] {
        FGeldigHeidsDatum = FDEGeldig->Date();
        UpdateActions();
    });
    auto* wis = Named<QPushButton>(S("BWisGeldig"), S("Wissen"), this);
    connect(wis, &QPushButton::clicked, this, Guarded([this] { FDEGeldig->SetDate(QDate()); }));
    auto* vandaag = Named<QPushButton>(S("BVandaagGeldig"), S("Vandaag"), this);
    connect(vandaag, &QPushButton::clicked, this, Guarded([this] { FDEGeldig->SetDate(QDate::currentDate()); }));
    FBAnnuleren = Named<QPushButton>(S("BAnnuleren"), S("&Annuleren"), this);
    FBMain = Named<QPushButton>(S("BMain"), S("V&oorbereiden"), this);
    FBMain->setDefault(true);
    // FPrepared picks the role of the button at the moment of the click, so the connection stays
    // the same when Prepare changes the caption.
    connect(FBMain, &QPushButton::clicked, this, Guarded([this] {
                if (FPrepared)
                    Process();
                else
                    Prepare();
            }));

    auto* top = new QFormLayout;
    top->addRow(S("Personeelslid"), FLPersoneel);
    auto* doLabel = new QLabel(S("&Dienstonderbreking"), this);
    // The buddy is the inner editor and not the lookup widget, so the Alt key of the label puts
    // the cursor where the user can type.
    doLabel->setBuddy(FLEDo->Editor());
    top->addRow(doLabel, FLEDo);
    top->addRow(QString(), FCBAnnulatie);
    auto* datumRij = new QHBoxLayout;
    datumRij->addWidget(FDEGeldig);
    datumRij->addWidget(wis);
    datumRij->addWidget(vandaag);
    datumRij->addStretch(1);
    datumRij->addWidget(FBAnnuleren);
    datumRij->addWidget(FBMain);
    auto* datumLabel = new QLabel(S("Geldigheidsdatum"), this);
    datumLabel->setBuddy(FDEGeldig);
    top->addRow(datumLabel, datumRij);

    // --- grid
    FGrid = Named<TQumoDBgrid>(S("GRJobData"), this);
    FGrid->SetDataSource(MainDataSource());
    // The tick is kept as text in this field: Process treats "+" as ticked and writes "-" to
    // untick a row.
    FGrid->SetCheckField(S("J_BOOLEAN1"));
    FGrid->SetReadOnly(false);

    // --- bottom
    FLEHoofdStructuur = Schermdelen::Keuze(this, "LEHoofdStructuur", FCDSHoofdStructuur, "P_ID", "P_CODE");
    FLEContact = Schermdelen::Keuze(this, "LEContactPersoon", FCDSContactPersoon, "IC_ID", "IC_OMSCHRIJVING");
    FLEHandtekening =
        Schermdelen::Keuze(this, "LEHandtekeningVan", FCDSHandtekeningVan, "IC_ID", "IC_OMSCHRIJVING");
    // Stores only the id, as the row has no text column for the main structure. Leaving early
    // while FLoadingRow is set matters: otherwise merely scrolling to a row could put it in edit
    // mode. No valid choice clears the field, which RL2JobData later reports as a missing main
    // structure.
    FLEHoofdStructuur->OnChange = [this] {
        if (FLoadingRow || !FCDSJobData->Active() || FCDSJobData->IsEmpty())
            return;
        FCDSJobData->Edit();
        const qint64 id = FLEHoofdStructuur->GetLookupID();
        TField* f = FCDSJobData->FieldByName(S("J_INTEGER2"));
        if (id > 0)
            f->SetAsInteger(int(id));
        else
            f->Clear();
    };
    FLEContact->OnChange = [this] { ChooseContact(); };
    FLEHandtekening->OnChange = [this] { ChooseSignatory(); };
    FBAlles = Named<QPushButton>(S("BAlles"), S("A&lles"), this);
    FBNiets = Named<QPushButton>(S("BNiets"), S("N&iets"), this);
    connect(FBAlles, &QPushButton::clicked, this, Guarded([this] { SetAll(true); }));
    connect(FBNiets, &QPushButton::clicked, this, Guarded([this] { SetAll(false); }));
    auto* bottom = new QFormLayout;
    const auto rij = [this, bottom](const QString& caption, TQumoLookupEdit* edit) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(edit->Editor());
        bottom->addRow(label, edit);
    };
    rij(S("H&oofdstructuur"), FLEHoofdStructuur);
    rij(S("&Contactpersoon"), FLEContact);
    rij(S("&Handtekening van"), FLEHandtekening);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(FBAlles);
    knoppen->addWidget(FBNiets);
    knoppen->addStretch(1);
    bottom->addRow(QString(), knoppen);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(FGrid, 1);
    layout->addLayout(bottom);
    resize(900, 600);

    // The handlers of the work list are set after the widgets are made, because they use the grid,
    // the lookups and the buttons. Opening the list sets up the columns anew and then fills the
    // lookups for the first row.
    FCDSJobData->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_BOOLEAN1", "?"},
                             {"J_ID", "ID"},
                             {"J_INTEGER1", "Instelling ID"},
                             {"J_INTEGER2", "Hoofdstructuur ID"},
                             {"J_INTEGER3", "Zerozu contactpersoon ID"},
                             {"J_INTEGER4", "Handtekening van ID"},
                             {"J_SHORTTEXT1", "Code"},
                             {"J_SHORTTEXT2", "Inst. Nr."},
                             {"J_LONGTEXT1", "School"},
                             {"J_LONGTEXT2", "Contactpersoon"},
                             {"J_LONGTEXT3", "Ondertekenaar"},
                             {"J_LONGTEXT4", "Resultaat"}});
        ds.HideFields({"J_ID", "J_INTEGER1", "J_INTEGER2", "J_INTEGER3", "J_INTEGER4", "J_INTEGER5", "J_TEXT1",
                       "J_TEXT2"});
        FGrid->SetColumnOrder({S("J_BOOLEAN1"), S("J_SHORTTEXT1"), S("J_SHORTTEXT2"), S("J_LONGTEXT1"),
                               S("J_LONGTEXT2"), S("J_LONGTEXT3"), S("J_LONGTEXT4")});
        RowToLookups();
        UpdateActions();
    };
    FCDSJobData->AfterScroll = [this](TDataSet&) { RowToLookups(); };
    // A row in edit mode offers the contact persons and signatories of its
    // own institution only.
    FCDSJobData->AfterEdit = [this](TDataSet& ds) {
        // For a row with institution 40 this gives "(IC_INSTELLING_FK=40)", applied to both person
        // lists.
        const QString filter = S("(IC_INSTELLING_FK=%1)").arg(IntOf(&ds, "J_INTEGER1"));
        for (TQumoClientDataSet* list : {FCDSContactPersoon, FCDSHandtekeningVan}) {
            list->SetFilter(filter);
            list->SetFiltered(true);
        }
        UpdateActions();
    };
    // Shared by post and cancel, the two ways out of edit mode. The lists must be whole again
    // afterwards, since the next row may belong to another institution whose persons the filter
    // would hide.
    const auto filterOff = [this](TDataSet&) {
        for (TQumoClientDataSet* list : {FCDSContactPersoon, FCDSHandtekeningVan}) {
            list->SetFiltered(false);
            list->SetFilter(QString());
        }
        UpdateActions();
    };
    FCDSJobData->AfterPost = filterOff;
    FCDSJobData->AfterCancel = filterOff;
    FCDSJobData->AfterClose = [this](TDataSet&) { UpdateActions(); };
    UpdateActions();
}

// Owns: the rows of job 120, cleaned on close.
TDOMeldenAlleInstellingenForm::~TDOMeldenAlleInstellingenForm()
{
    SilenceData();
    // A destructor may not let an exception out: the program would be terminated. A failing clean
    // is therefore swallowed here.
    try {
        Clean();
    } catch (...) {
        // The server drops the job's rows with the session in any case.
    }
}

void TDOMeldenAlleInstellingenForm::Clean()
{
    // The id is reset only after CleanJob has returned. If that raises, the id is kept and a later
    // call tries again; after a success a second call, as from the destructor following CanClose,
    // does nothing.
    if (FJobID != -1)
        CleanJob(JobDOAlleInstellingen, FJobID, QVariant());
    FJobID = -1;
}

bool TDOMeldenAlleInstellingenForm::CanClose()
{
    // The base form decides first, so a refused close leaves the job and its rows usable.
    if (!TQumoDBForm::CanClose())
        return false;
    RunUserAction([this] { Clean(); });
    return true;
}

void TDOMeldenAlleInstellingenForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Qt sends a show event each time the window reappears; the data is loaded on the first one
    // only. The flag is set before loading, so a failed load is not repeated at the next show.
    if (FShown)
        return;
    FShown = true;
    // The properties are read here because an opener can set them only once the form has been
    // constructed. A property that is present replaces a value given through the setter.
    for (const char* name : {"DefaultPSID", "DefaultDOID"}) {
        const QVariant v = property(name);
        if (v.isValid())
            (QByteArray(name) == "DefaultPSID" ? FDefaultPSID : FDefaultDOID) = v.toInt();
    }
    if (const QVariant v = property("DefaultDate"); v.isValid())
        FDefaultDate = v.toDate();
    RunUserAction([this] { ShowData(); });
}

// Loads in order of dependence: staff member, then his interruptions, then the preselected
// interruption and date. Each missing link raises an error and stops the steps after it.
void TDOMeldenAlleInstellingenForm::ShowData()
{
    // Without a default id the staff member has to come from a master dataset; with neither there
    // is nobody to show.
    if (FDefaultPSID != -1)
        FCDSPersoneel->ParamByName(S("PS_ID"))->SetAsInteger(FDefaultPSID);
    else if (!FCDSPersoneel->MasterSource())
        Qumoutils::RaiseClientError(S("Interne fout: Kan geen personeelslid vinden !"));
    FCDSPersoneel->Open();
    if (FCDSPersoneel->IsEmpty())
        Qumoutils::RaiseClientError(S("Geen gegevens voor personeelsid met ID %d"),
                                    {FCDSPersoneel->ParamByName(S("PS_ID"))->AsInteger()});
    FPSID = FCDSPersoneel->FieldByName(S("PS_ID"))->AsInteger();
    FLPersoneel->setText(TextOf(FCDSPersoneel, "PS_OMSCHRIJVING"));
    if (FDefaultDate.isValid())
        FGeldigHeidsDatum = FDefaultDate;
    FCDSDo->Close();
    FCDSDo->ParamByName(S("PS_ID"))->SetAsInteger(FPSID);
    // The opener's date goes before the general working date as the reference date for the list of
    // interruptions.
    FCDSDo->ParamByName(S("WerkDatum"))
        ->SetAsDate(FDefaultDate.isValid() ? FDefaultDate : Adminprefs::WerkDatum().date());
    FCDSDo->Open();
    if (FDefaultDOID > 0) {
        // The id is checked against the opened list before it is selected, so an unknown
        // interruption gives an error instead of an empty choice.
        if (!FCDSDo->Locate(S("DO_ID"), FDefaultDOID))
            Qumoutils::RaiseClientError(S("Interne fout: Kan de dienstonderbreking %d niet vinden!"), {FDefaultDOID});
        FLEDo->SetLookupID(FDefaultDOID);
    }
    FDEGeldig->SetDate(FGeldigHeidsDatum);
    UpdateActions();
    // With an interruption given by the opener the user need not press the button. Prepare still
    // returns silently while FDOID is -1, and FDOID is filled only by ChooseDO, the change handler
    // of the lookup.
    if (FDefaultDOID != -1)
        Prepare();
}

void TDOMeldenAlleInstellingenForm::ChooseDO()
{
    const qint64 id = FLEDo->GetLookupID();
    // An empty choice or an id that is not in the list resets FDOID to -1, which disables the main
    // button until a valid choice is made.
    if (id <= 0 || !FCDSDo->Active() || !FCDSDo->Locate(S("DO_ID"), id)) {
        FDOID = -1;
        UpdateActions();
        return;
    }
    FDOID = int(id);
    bool ok = false;
    // The code must be a whole number, as RL2JobData adds an offset to it: " 12 " becomes 12,
    // while "A1" becomes -1.
    const int code = TextOf(FCDSDo, "DO_CODE").trimmed().toInt(&ok);
    FDOCode = ok ? code : -1;
    // Choosing another interruption moves the validity date to its first day and overwrites a date
    // typed earlier. A date given by the opener is left alone.
    if (!FDefaultDate.isValid()) {
        FGeldigHeidsDatum = FCDSDo->FieldByName(S("DO_BEGINDATUM"))->AsDate();
        FDEGeldig->SetDate(FGeldigHeidsDatum);
    }
    UpdateActions();
}

// Derives the enabled state from the current data and flags, so it can be called after any change
// and in any order. Code that changes FPSID, FDOID, FPrepared or the state of the work list must
// call it.
void TDOMeldenAlleInstellingenForm::UpdateActions()
{
    // Signals can arrive while the constructor is still building. The main button stands for all
    // the controls here, yet the tick buttons and lower lookups are created after it, so nothing
    // in between may trigger this method.
    if (!FBMain)
        return;
    const bool open = FCDSJobData->Active();
    const bool rows = open && !FCDSJobData->IsEmpty();
    // Before preparation the three inputs count; afterwards only the presence of rows does.
    if (FPrepared)
        FBMain->setEnabled(rows);
    else
        FBMain->setEnabled(FPSID != -1 && FDOID != -1 && FGeldigHeidsDatum.isValid());
    // Ticking or unticking all rows waits until the row being edited is posted or cancelled.
    const bool editing = open && (FCDSJobData->State() == dsEdit || FCDSJobData->State() == dsInsert);
    FBAlles->setEnabled(rows && !editing);
    FBNiets->setEnabled(rows && !editing);
    for (TQumoLookupEdit* e : {FLEHoofdStructuur, FLEContact, FLEHandtekening})
        e->setEnabled(rows);
}

void TDOMeldenAlleInstellingenForm::Prepare()
{
    // The same condition as on the button, repeated because ShowData calls this method directly.
    if (!(FPSID != -1 && FDOID != -1 && FGeldigHeidsDatum.isValid()))
        return;
    TCursorGuard cursor;
    // Job 120 is not given the interruption, but RL2JobData reads FDOID and FDOCode for each row
    // later. Locking the choice keeps those values the same for the whole run.
    FLEDo->setEnabled(false);
    // An id that already exists, for instance after an earlier attempt that failed halfway, is
    // reused. Its rows are cleaned first so that old and new ones do not mix.
    if (FJobID == -1)
        FJobID = GetJobID();
    else
        CleanJob(JobDOAlleInstellingen, FJobID, QVariant());
    PrepareJob(JobDOAlleInstellingen, FJobID, CreateJobData({FPSID, FGeldigHeidsDatum}));
    FCDSJobData->Close();
    FCDSJobData->ParamByName(S("JobID"))->SetAsInteger(FJobID);
    // The person lists open before the work list, because opening the latter runs RowToLookups,
    // which selects a contact person and signatory from them.
    for (TQumoClientDataSet* list : {FCDSContactPersoon, FCDSHandtekeningVan}) {
        list->Close();
        list->ParamByName(S("JOBID"))->SetAsInteger(FJobID);
        list->Open();
    }
    FCDSJobData->Open();
    // Set only when everything has opened, so after an error the button still prepares. The update
    // during AfterOpen ran with the flag still false, hence the second UpdateActions below.
    FPrepared = true;
    FBMain->setText(S("Verwe&rken"));
    UpdateActions();
}

// Copies the ids of the current row into the three lookups. Without a row each gets -1, meaning no
// choice.
void TDOMeldenAlleInstellingenForm::RowToLookups()
{
    FLoadingRow = true;
    // Resets the flag on every way out, also when a dataset raises. A flag left true would make
    // the lookups ignore the user's choices from then on.
    struct TDone
    {
        bool& Flag;
        ~TDone() { Flag = false; }
    } done{FLoadingRow};
    const bool row = FCDSJobData->Active() && !FCDSJobData->IsEmpty();
    // The main structures are loaded per institution, so this list is refreshed before its id is
    // selected. The person lists cover the institutions of the whole job and need no reload.
    FCDSHoofdStructuur->RefreshParam(S("IS_ID"), row ? IntOf(FCDSJobData, "J_INTEGER1") : -1);
    FLEHoofdStructuur->SetLookupID(row ? IntOf(FCDSJobData, "J_INTEGER2") : -1);
    FLEContact->SetLookupID(row ? IntOf(FCDSJobData, "J_INTEGER3") : -1);
    FLEHandtekening->SetLookupID(row ? IntOf(FCDSJobData, "J_INTEGER4") : -1);
}

void TDOMeldenAlleInstellingenForm::ChooseContact()
{
    if (FLoadingRow || !FCDSJobData->Active() || FCDSJobData->IsEmpty())
        return;
    // Edit comes before the search: it triggers AfterEdit, which limits the list to the row's own
    // institution, so Locate cannot pick a person of another school.
    FCDSJobData->Edit();
    const qint64 id = FLEContact->GetLookupID();
    if (id > 0 && FCDSContactPersoon->Locate(S("IC_ID"), id)) {
        FCDSJobData->FieldByName(S("J_INTEGER3"))->SetAsInteger(int(id));
        // The name is stored beside the id because the grid shows this text column and hides the
        // id.
        FCDSJobData->FieldByName(S("J_LONGTEXT2"))
            ->SetAsString(TextOf(FCDSContactPersoon, "IC_VOORNAAM") + S(" ") + TextOf(FCDSContactPersoon, "IC_NAAM"));
    } else {
        FCDSJobData->FieldByName(S("J_INTEGER3"))->Clear();
        FCDSJobData->FieldByName(S("J_LONGTEXT2"))->SetAsString(QString());
    }
}

// A signatory fills five fields that must stay in step: the id, the full name for the grid,
// surname and first name apart, and the staff id. The last three go into the data of job 32, so
// clearing the choice clears all five.
void TDOMeldenAlleInstellingenForm::ChooseSignatory()
{
    if (FLoadingRow || !FCDSJobData->Active() || FCDSJobData->IsEmpty())
        return;
    FCDSJobData->Edit();
    const qint64 id = FLEHandtekening->GetLookupID();
    TField* naam = FCDSJobData->FieldByName(S("J_LONGTEXT3"));
    TField* text1 = FCDSJobData->FieldByName(S("J_TEXT1"));
    TField* text2 = FCDSJobData->FieldByName(S("J_TEXT2"));
    TField* ps = FCDSJobData->FieldByName(S("J_INTEGER5"));
    if (id > 0 && FCDSHandtekeningVan->Locate(S("IC_ID"), id)) {
        FCDSJobData->FieldByName(S("J_INTEGER4"))->SetAsInteger(int(id));
        naam->SetAsString(
            (TextOf(FCDSHandtekeningVan, "IC_VOORNAAM") + S(" ") + TextOf(FCDSHandtekeningVan, "IC_NAAM")).trimmed());
        text1->SetAsString(TextOf(FCDSHandtekeningVan, "IC_NAAM"));
        text2->SetAsString(TextOf(FCDSHandtekeningVan, "IC_VOORNAAM"));
        bool ok = false;
        // The staff id is read as text and is optional: "512" is stored as 512, while a text that
        // is no number clears the field. RL2JobData then passes -1 without raising an error.
        const int psID = TextOf(FCDSHandtekeningVan, "IC_PERSONEEL_FK").toInt(&ok);
        if (ok)
            ps->SetAsInteger(psID);
        else
            ps->Clear();
    } else {
        FCDSJobData->FieldByName(S("J_INTEGER4"))->Clear();
        naam->SetAsString(QString());
        text1->SetAsString(QString());
        text2->SetAsString(QString());
        ps->Clear();
    }
}

void TDOMeldenAlleInstellingenForm::SetAll(bool ticked)
{
    if (!FCDSJobData->Active() || FCDSJobData->IsEmpty())
        return;
    FCDSJobData->SetSelectedField(S("J_BOOLEAN1"), ticked);
}

QVariantList TDOMeldenAlleInstellingenForm::RL2JobData()
{
    const QString code = TextOf(FCDSJobData, "J_SHORTTEXT1");
    // The checks come before the new id is requested below, so an incomplete row does not use one
    // up. Each message names the school code, since Process handles many schools in one run.
    if (IntOf(FCDSJobData, "J_INTEGER2") < 1)
        Qumoutils::RaiseClientError(S("Geen hoofdstructuur voor school ") + code);
    if (IntOf(FCDSJobData, "J_INTEGER3") < 1)
        Qumoutils::RaiseClientError(S("Geen zerozu contactpersoon voor school ") + code);
    if (IntOf(FCDSJobData, "J_INTEGER4") < 1)
        Qumoutils::RaiseClientError(S("Geen gevolmachtigde (handtekening) voor school ") + code);
    // The positions and the integer widths form the layout the job expects, so entries may not be
    // shifted or given another type. Position 12 is not filled here and keeps what Create put
    // there.
    QVariantList data = Rljobdata::Create(2);
    data[0] = QString::number(IntOf(FCDSJobData, "J_INTEGER1"));
    data[1] = Rljobdata::Int8(-1);
    data[2] = Rljobdata::Int32(GetConnection()->GetNewID(S("DSPRLPerPersoneel")));
    data[3] = Rljobdata::UInt8(2);
    // Code 12 is sent as 23012 for a normal report and as 25012 when the cancellation box is
    // ticked. The box is read per call, so its state during the run counts.
    data[4] = Rljobdata::Int32(FDOCode + (FCBAnnulatie->isChecked() ? 25000 : 23000));
    data[5] = Rljobdata::Int32(IntOf(FCDSJobData, "J_INTEGER2"));
    // The staff member, interruption and date come from the form and are equal for all rows; the
    // institution, structure, contact person and signatory come from the current row.
    data[6] = Rljobdata::Int32(FPSID);
    data[7] = Rljobdata::Int32(IntOf(FCDSJobData, "J_INTEGER3"));
    data[8] = Rljobdata::Int32(IntOf(FCDSJobData, "J_INTEGER5"));
    data[9] = TextOf(FCDSJobData, "J_TEXT1");
    data[10] = TextOf(FCDSJobData, "J_TEXT2");
    data[11] = FGeldigHeidsDatum;
    data[13] = Rljobdata::UInt8(1);
    data[14] = S("X");
    data[15] = Rljobdata::Int32(FDOID);
    data[16] = false;
    return data;
}

QString TDOMeldenAlleInstellingenForm::ResultaatTekst(const QString& error)
{
    QString text = error;
    // The prefix may stand anywhere in the text; what precedes it is kept. Two more characters go
    // with it, as for a colon and a space: "Aanmaken Zerozu RL 2: Geen code" becomes "Fout: Geen
    // code".
    const int at = text.indexOf(S(cServerPrefix));
    if (at >= 0)
        text.remove(at, QString::fromLatin1(cServerPrefix).size() + 2);
    // The cut comes last and counts "Fout: " too, leaving at most 74 characters for the error
    // itself.
    return (S("Fout: ") + text).left(80);
}

void TDOMeldenAlleInstellingenForm::Process()
{
    if (!FCDSJobData->Active() || FCDSJobData->IsEmpty())
        return;
    // A row still being edited is posted first, so a tick or choice just made takes part in this
    // run.
    if (FCDSJobData->State() == dsEdit)
        FCDSJobData->Post();
    TCursorGuard cursor;
    const TBookmark here = FCDSJobData->GetBookmark();
    // The loop moves through the same dataset the grid shows; switching its controls off keeps the
    // screen from following every step.
    FCDSJobData->DisableControls();
    // Puts the user back on his row and the controls back on, also when a post in the loop raises.
    // The move comes first, so the grid wakes up on the right row.
    struct TRestore
    {
        TQumoClientDataSet* DataSet;
        TBookmark Here;
        ~TRestore()
        {
            DataSet->GotoBookmark(Here);
            DataSet->EnableControls();
        }
    } restore{FCDSJobData, here};
    for (FCDSJobData->First(); !FCDSJobData->Eof(); FCDSJobData->Next()) {
        if (TextOf(FCDSJobData, "J_BOOLEAN1") != S("+"))
            continue;
        FCDSJobData->Edit();
        QString resultaat;
        bool ok = false;
        // Building the data is inside the try as well, so a missing value becomes the result text
        // of its row, such as "Fout: Geen hoofdstructuur voor school ABC", and the loop goes on
        // with the next institution.
        try {
            ExecuteJob(JobAanmakenRL2, -1, CreateJobData(RL2JobData()));
            resultaat = S("OK.");
            // Reached only when the job returned without raising. Failed rows keep their tick, so
            // pressing the button again repeats just those.
            ok = true;
        } catch (const Exception& e) {
            resultaat = ResultaatTekst(e.Message());
        } catch (const std::exception& e) {
            resultaat = ResultaatTekst(QString::fromUtf8(e.what()));
        }
        FCDSJobData->FieldByName(S("J_LONGTEXT4"))->SetAsString(resultaat);
        // A row that got its RL 2 is not made again by a next run.
        if (ok)
            FCDSJobData->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("-"));
        // Posting also runs the handler that takes the institution filter off the person lists,
        // before the next row sets its own.
        FCDSJobData->Post();
    }
}
