/*
 * Lets a user enter new interventions for one pupil, with a card that holds the datasets and bound
 * editors and a screen that allows adding only. The first show opens the datasets and appends a
 * record, which NewRecord fills with defaults; after a post the user chooses between another
 * record and closing. A change of school runs from the field's OnChange through OnSchoolChange to
 * SchoolGewijzigd, which reloads what depends on it. The master browser must be set before the
 * first show, because the pupil's id comes from its LL_ID field.
 */
#include "Frmnieuweinterventie.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Fralloleerlingfiche.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Datetime.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QDynamicPropertyChangeEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr auto cFicheProvider = "DSPInterventieFiche";
constexpr auto cScholenProvider = "DSPSelectInstellingSchool";
constexpr auto cInterventieTypesProvider = "DSPLVSSelectInterventieType";
constexpr auto cBegeleidingenProvider = "DSPLLOSelectBegeleidingLL";
constexpr auto cNogEen = "Nog een interventie ingeven?";

} // namespace

// --- the card ------------------------------------------------------------------------------------

TNieuweInterventieFrame::TNieuweInterventieFrame(TQumoDBForm* form, QWidget* parent)
    : TInterventieFicheFrame(form, parent)
{
    // A pupil outside the user's own pupils gets no role here: levels 0.
    Security()->SetAlleRollenBuitenLijst(false);
    FCDS = form->CreateClientDataSet(S(cFicheProvider), S("CDSInterventie"));
    FCDS->SetIDField(S("LI_ID"));
    FCDS->SetChangedOnField(S("LI_VERANDERDOP"));
    // The id stays at -1, since this card gets its records from Append and does not look one up.
    FCDS->ParamByName(S("LI_ID"))->SetValue(-1);
    // The labels, formats and handlers belong to the fields, so they are set at each open, when
    // FieldByName can find them.
    FCDS->AfterOpen = [this](TDataSet& dataSet) {
        // An ampersand marks the shortcut letter of a label.
        dataSet.SetDisplayLabels({{"LI_TYPE_FK", "T&ype"}, {"LI_MOTIEF_FKP", "Motie&f"}, {"LI_STATUS_FKP", "&Status"},
                                  {"LI_DATUM", "&Datum"}, {"LI_TIJD", "&Tijd"}, {"LI_NIVEAU", "&MachtigingsNiveau"},
                                  {"LI_READONLY", "&InzageNiveau"}, {"LI_OMSCHRIJVING", "Korte oms&chrijving"},
                                  {"LI_PLAATS", "&Plaats"}, {"LI_DERDEN", "De&rden"},
                                  {"LI_BETROKKENPERSOON", "Betrokken &persoon"}, {"LI_SCHOOL_FK", "Sc&hool"},
                                  {"LI_BEGELEIDING_FK", "&Begeleiding"}, {"LI_OPMERKING", "Opmerkin&g"}});
        dataSet.FieldByName(S("LI_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.FieldByName(S("LI_TIJD"))->SetDisplayFormat(S("hh:nn"));
        for (const char* verplicht : {"LI_TYPE_FK", "LI_MOTIEF_FKP", "LI_SCHOOL_FK", "LI_DATUM", "LI_NIVEAU", "LI_FLAGS",
                                      "LI_BETROKKENPERSOONTYPE"})
            dataSet.FieldByName(S(verplicht))->SetRequired(true);
        dataSet.FieldByName(S("LI_NIVEAU"))->OnChange = [this](TField& field) { BegrensNiveau(field, UserLevel()); };
        dataSet.FieldByName(S("LI_READONLY"))->OnChange = [this](TField& field) {
            // In browse state the value is not being entered by a user, so the read level is
            // limited only during entry.
            if (field.DataSet()->State() != TDataSetState::dsBrowse)
                BegrensNiveau(field, UserReadLevel());
        };
        // OnSchoolChange is looked at when the change comes, so the screen can set it after this
        // frame has been built.
        dataSet.FieldByName(S("LI_SCHOOL_FK"))->OnChange = [this](TField&) {
            if (OnSchoolChange)
                OnSchoolChange();
        };
        KoppelPersoonNaam(dataSet, S("LI_BETROKKENPERSOONTYPE"), S("LI_BETROKKENPERSOON_FK"), S("LI_BETROKKENPERSOON"));
        CheckUseNiveau();
    };
    SetRecords(FCDS);
    FDS = form->CreateDataSource(FCDS);

    FScholen = form->CreateClientDataSet(S(cScholenProvider), S("CDSSchool"));
    FScholen->SetReadOnly(true);
    FScholen->SetIndexFieldNames(S("IS_CODE"));
    FTypes = form->CreateClientDataSet(S(cInterventieTypesProvider), S("CDSSelectType"));
    FTypes->SetReadOnly(true);
    FTypes->SetIndexFieldNames(S("LVT_CODE"));
    // As a mask, -1 has all bits set, so it excludes no role; FilterType does the narrowing.
    FTypes->ParamByName(S("RolMask"))->SetValue(-1);
    FBegeleidingen = form->CreateClientDataSet(S(cBegeleidingenProvider), S("CDSSelectBegeleiding"));
    FBegeleidingen->SetReadOnly(true);
    // The form takes over the unique_ptr and so owns both code lists; the frame keeps plain
    // pointers.
    FMotieven = form->AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("TPMI")));
    FStatussen = form->AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("LIST")));

    // --- controls
    auto* tools = Named<QToolBar>(S("TBInterventie"), this);
    tools->addActions(form->RecordActions());
    QAction* mailDerden = tools->addAction(S("Mail derden"));
    mailDerden->setObjectName(S("AMailDerden"));
    connect(mailDerden, &QAction::triggered, this, TQumoForm::Guarded([this] {
                QUrl url;
                url.setScheme(S("mailto"));
                // QUrl builds the link from scheme and path; blanks around the field's text are
                // dropped first.
                url.setPath(FCDS->FieldByName(S("LI_DERDEN"))->AsString().trimmed());
                Desktop::OpenLink(url.toString());
            }));

    auto* pages = Named<QTabWidget>(S("PCInterventie"), this);
    auto* fiche = new QWidget(pages);
    auto* grid = new QGridLayout(fiche);
    int rij = 0;
    // rij is captured by reference, so each ++rij below moves the next editor down a row. Column 2
    // puts a second field on the same row, as for the status beside the motive.
    const auto rijMet = [&](const char* field, QWidget* editor, int kolom = 0) {
        return VeldRij(grid, fiche, FDS, rij, field, editor, kolom, true);
    };
    const TFiche kaart{grid, fiche, FDS, true};
    FSchool = Named<TQumoLookupEdit>(S("LUSchool"), fiche);
    FSchool->SetLookupDataSet(FScholen, S("SC_ID"), S("IS_NAAMGEBRUIKER"));
    FSchool->Bind(FDS, S("LI_SCHOOL_FK"));
    rijMet("LI_SCHOOL_FK", FSchool);
    ++rij;
    AddNiveauEditors(grid, rij, FDS);
    ++rij;
    FDatum = AddDatumRij(kaart, rij);
    ++rij;
    auto* type = Named<TQumoLookupEdit>(S("LUType"), fiche);
    type->SetLookupDataSet(FTypes, S("LVT_ID"), S("LVT_OMSCHRIJVING"));
    type->Bind(FDS, S("LI_TYPE_FK"));
    rijMet("LI_TYPE_FK", type);
    AddBegeleiding(kaart, rij, FBegeleidingen);
    ++rij;
    for (const auto& [codes, field, name, kolom] :
         {std::tuple{FMotieven, "LI_MOTIEF_FKP", "LUMotief", 0}, std::tuple{FStatussen, "LI_STATUS_FKP", "LUStatus", 2}}) {
        auto* lookup = Named<TQumoLookupEdit>(S(name), fiche);
        lookup->SetLookupDataSet(codes, S("P_ID"), S("P_OMSCHRIJVING"));
        lookup->Bind(FDS, S(field));
        rijMet(field, lookup, kolom);
    }
    ++rij;
    AddTekstRijen(kaart, rij, [this] {
        // The person dialog looks in the intervention's school.
        const QVariant school = FCDS->FieldByName(S("LI_SCHOOL_FK"))->Value();
        // With no school chosen yet, the dialog gets -1.
        SetSchoolID(school.isNull() ? -1 : school.toInt());
    });
    ++rij;
    auto* opmerking = Named<TQumoDBMemo>(S("MOpmerking"), fiche);
    opmerking->Bind(FDS, S("LI_OPMERKING"));
    rijMet("LI_OPMERKING", opmerking);
    // Spans three columns from column 1, so the memo runs on below the second field of the rows
    // above.
    grid->addWidget(opmerking, rij, 1, 1, 3);
    pages->addTab(fiche, S("Fiche"));
    pages->addTab(MaakVlaggenPagina(pages, FDS), S("Vlaggen"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addWidget(pages, 1);
    FDS->OnDataChange = [this, mailDerden](TDataSource&, TField*) {
        // The dataset must be open and hold a record before the field is read, and the order of
        // the && tests sees to that. The mail action needs an @ in the text.
        mailDerden->setEnabled(FCDS->Active() && !FCDS->IsEmpty()
                               && FCDS->FieldByName(S("LI_DERDEN"))->AsString().contains(QLatin1Char('@')));
    };
}

// A filter of 0 accepts each type; otherwise one shared bit is enough. Roles 6 with filter 2 give
// 2 and pass, roles 6 with filter 1 give 0 and do not.
bool TNieuweInterventieFrame::FilterType(TDataSet& dataSet, int rolFilter) const
{
    return rolFilter == 0 || (dataSet.FieldByName(S("LVT_ROLLEN"))->AsInteger() & rolFilter) != 0;
}

// --- the screen ----------------------------------------------------------------------------------

TNieuweInterventieForm::TNieuweInterventieForm(QWidget* parent) : TLLOBaseForm(parent)
{
    SetCaption(S("LLO Nieuwe interventie inbrengen"));
    SetTabCaption(S("Nieuwe interventie inbrengen"));
    FFrame = Named<TNieuweInterventieFrame>(S("NieuweInterventieFr"), this, this);
    layout()->addWidget(FFrame);
    SetMainDataSource(FFrame->DSInterventie());
    SetStatusFields({S("LI_DATUM"), S("LI_OMSCHRIJVING")});
    // Together with the two dataset guards below, this limits the screen to adding records.
    OnCanEdit = [](TQumoDBForm&) { return false; };
    OnCanDelete = [](TQumoDBForm&) { return false; };
    TQumoClientDataSet* cds = FFrame->CDSInterventie();
    cds->OnNewRecord = [this](TDataSet& dataSet) { NewRecord(dataSet); };
    cds->AfterPost = [this](TDataSet&) { AfterPost(); };
    // A record in browse state is one that already exists, so changing or deleting it is refused
    // with a message. A record still being entered is in another state and passes.
    const auto geweigerd = [](TDataSet& dataSet) {
        if (dataSet.State() == TDataSetState::dsBrowse)
            Qumoutils::RaiseClientError(S("Bestaande interventies kunnen hier niet gewijzigd of verwijderd worden."));
    };
    cds->BeforeEdit = geweigerd;
    cds->BeforeDelete = geweigerd;
    FFrame->OnSchoolChange = [this] { SchoolGewijzigd(); };
    // The offered types follow RolFilter only where a screen switches it on.
    FFrame->CDSSelectType()->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        accept = FFrame->FilterType(dataSet, FRolFilter);
    };
    FFrame->CDSSchool()->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        // Without the admin data module there is nothing to compare with, and the school stays in
        // the list.
        accept = true;
        auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
        if (dm == nullptr)
            return;
        TIDList scholen;
        dm->GetDienstverbandInfo(scholen, dviSchool);
        // An empty list of schools means no restriction; otherwise only the schools in it are
        // offered.
        accept = scholen.Count() == 0 || scholen.IndexOf(dataSet.FieldByName(S("SC_ID"))->AsInteger()) >= 0;
    };
}

// The value is kept as well as applied, because showEvent sets the editor's state again from it.
void TNieuweInterventieForm::SetLockSchool(bool value)
{
    FLockSchool = value;
    FFrame->LUSchool()->setEnabled(!value);
}

bool TNieuweInterventieForm::event(QEvent* event)
{
    // The opener sets the published properties by name.
    if (event->type() == QEvent::DynamicPropertyChange) {
        const QByteArray name = static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName();
        // The event carries only the name, so the value is read back from the object. A property
        // that was removed reads as invalid: for the default school that becomes -1, meaning none,
        // where toInt alone would give 0.
        const QVariant value = property(name.constData());
        if (name == "DefaultSchoolID")
            SetDefaultSchoolID(value.isValid() ? value.toInt() : -1);
        else if (name == "LockSchool")
            SetLockSchool(value.toBool());
        else if (name == "RolFilter")
            SetRolFilter(value.toInt());
    }
    // Passed on in each case, so the base class still handles the event.
    return TLLOBaseForm::event(event);
}

// The type list is opened before the security object receives it, and Initialize comes after both.
void TNieuweInterventieForm::InitDataModule()
{
    TQumoClientDataSet* types = FFrame->CDSSelectType();
    types->Open();
    FFrame->Security()->SetLITypeDataset(types);
    FFrame->Security()->Initialize();
}

void TNieuweInterventieForm::DoSetMasterBrowser(TDataSource* master)
{
    // The field itself is kept, not its value: later calls read the pupil's id from it. The master
    // must have an LL_ID field, as its dataset is used right away.
    FMasterLLID = FindMasterField(master, S("LL_ID"));
    FFrame->SetMasterDataSet(FMasterLLID->DataSet());
    FFrame->SetWerkDatum(Adminprefs::WerkDatum());
    FFrame->SetDatamodule(dynamic_cast<TQumoAdminDataModule*>(DMQumo()));
    TLLOSecurity* security = FFrame->Security();
    // The role is taken from the master's current row, so this needs levels in use, both role
    // sources present and an open dataset with at least one row.
    if (security->UseNiveau() && security->LVSRollen() != nullptr && security->MijnLeerlingenInfo() != nullptr
        && FMasterLLID->DataSet()->Active() && !FMasterLLID->DataSet()->IsEmpty())
        security->SetRolFromDataset(FMasterLLID->DataSet());
    TLLOBaseForm::DoSetMasterBrowser(master);
}

// Runs its work once, though each show calls it. The flag is set before the opening starts, so a
// second show during it does not start it again.
void TNieuweInterventieForm::OpenDatasets()
{
    if (FGeopend)
        return;
    FGeopend = true;
    const int leerling = IDOf(FMasterLLID);
    // No school has been chosen at this point, hence -1.
    LLOleerlingFicheFr()->ShowDataFor(leerling, -1, Adminprefs::WerkDatum());
    FFrame->SetLeerlingID(leerling);
    TQumoClientDataSet* scholen = FFrame->CDSSchool();
    scholen->Open();
    scholen->SetFiltered(true);
    FFrame->CDSMotief()->Open();
    FFrame->CDSStatus()->Open();
    // The schools and both code lists are open by now, because the append below makes NewRecord
    // look in them for defaults.
    FFrame->CDSInterventie()->Open();
    NieuwRecord();
}

void TNieuweInterventieForm::NieuwRecord()
{
    TQumoClientDataSet* cds = FFrame->CDSInterventie();
    if (!cds->Active())
        return;
    // Append fires OnNewRecord, so the defaults are in place when it returns.
    cds->Append();
    // If NewRecord sets no school, no change event comes; this call then still loads the guidance
    // list, with school -1.
    SchoolGewijzigd();
}

void TNieuweInterventieForm::NewRecord(TDataSet& dataSet)
{
    TLLOSecurity* security = FFrame->Security();
    // The user's own level is the starting value; without levels it is 0.
    dataSet.FieldByName(S("LI_NIVEAU"))->SetAsInteger(security->UseNiveau() ? UserLevel() : 0);
    // The code "?" of the motives and of the statuses: not yet known.
    for (const auto& [codes, veld] : {std::pair{FFrame->CDSMotief(), "LI_MOTIEF_FKP"}, std::pair{FFrame->CDSStatus(), "LI_STATUS_FKP"}}) {
        // Looks only in an open list. If it has no "?" code the field is left as it is, for the
        // user to fill.
        const QVariant id = codes->Active() ? codes->Lookup(S("P_CODE"), S("?"), S("P_ID")) : QVariant();
        if (id.isValid() && !id.isNull())
            dataSet.FieldByName(S(veld))->SetValue(id);
    }
    dataSet.FieldByName(S("LI_LEERLING_FK"))->SetValue(FMasterLLID ? FMasterLLID->Value() : QVariant());
    // Type 0, id 0 and an empty name stand for no person chosen. The type is a required field, so
    // it needs a value even then.
    dataSet.FieldByName(S("LI_BETROKKENPERSOONTYPE"))->SetAsInteger(0);
    dataSet.FieldByName(S("LI_BETROKKENPERSOON_FK"))->SetAsInteger(0);
    dataSet.FieldByName(S("LI_BETROKKENPERSOON"))->SetAsString(QString());
    // The work date, not today: a teacher may note what happened earlier.
    dataSet.FieldByName(S("LI_DATUM"))->SetAsDate(Adminprefs::WerkDatum().date());
    dataSet.FieldByName(S("LI_TIJD"))->SetAsDateTime(Sysutils::QDateTimeToDateTime(QDateTime::currentDateTime()));
    dataSet.FieldByName(S("LI_FLAGS"))->SetAsInteger(0);
    dataSet.FieldByName(S("LI_AANGEMAAKTDOOR"))->SetAsInteger(DMQumo() ? DMQumo()->GetUserID() : 0);
    TQumoClientDataSet* scholen = FFrame->CDSSchool();
    // A default school given by the opener goes first, then the only school in the list. With
    // several schools the field stays empty, and as it is required the user has to choose. Setting
    // it fires OnChange and so SchoolGewijzigd.
    if (FDefaultSchoolID != -1)
        dataSet.FieldByName(S("LI_SCHOOL_FK"))->SetAsInteger(FDefaultSchoolID);
    else if (scholen->Active() && scholen->RecordCount() == 1) {
        scholen->First();
        dataSet.FieldByName(S("LI_SCHOOL_FK"))->SetValue(scholen->FieldByName(S("SC_ID"))->Value());
    }
}

void TNieuweInterventieForm::SchoolGewijzigd()
{
    TQumoClientDataSet* kaart = LLOleerlingFicheFr()->CDSLLOLeerlingData();
    // Closing and opening runs the pupil card's query again; a card that is not open is left
    // closed.
    if (kaart->Active()) {
        kaart->Close();
        kaart->Open();
    }
    TQumoClientDataSet* cds = FFrame->CDSInterventie();
    TQumoClientDataSet* begeleidingen = FFrame->CDSSelectBegeleiding();
    // A closed dataset and an empty field both end up as a null value, which goes into the query
    // as -1.
    const QVariant school = cds->Active() ? cds->FieldByName(S("LI_SCHOOL_FK"))->Value() : QVariant();
    begeleidingen->Close();
    begeleidingen->ParamByName(S("SC_ID"))->SetValue(school.isNull() ? QVariant(-1) : school);
    begeleidingen->ParamByName(S("UserNiveau"))->SetValue(UserLevel());
    begeleidingen->ParamByName(S("LL_ID"))->SetValue(IDOf(FMasterLLID));
    begeleidingen->Open();
}

void TNieuweInterventieForm::AfterPost()
{
    // CloseQuery clears this flag, so a record posted while the screen is closing raises no
    // question and starts no new record.
    if (!FNietSluiten)
        return;
    // The screen closes as a user closes it (its deletion comes later).
    if (Qumodlg::MessageDlg(S(cNogEen), mtConfirmation, {mbYes, mbNo}) == mrYes)
        NieuwRecord();
    else
        CloseForm();
}

TCloseQueryResult TNieuweInterventieForm::CloseQuery()
{
    // Cleared before the base call, since a post during that call must already see it; a cancel
    // sets it again and the question returns for later posts.
    FNietSluiten = false;
    const TCloseQueryResult result = TLLOBaseForm::CloseQuery();
    // A close the user called off is no closing.
    if (result == TCloseQueryResult::cqCancel)
        FNietSluiten = true;
    return result;
}

void TNieuweInterventieForm::showEvent(QShowEvent* event)
{
    TLLOBaseForm::showEvent(event);
    // Apart from OpenDatasets, these steps are repeated at each show, so the school lock is
    // applied again each time.
    RunUserAction([this] {
        OpenDatasets();
        FFrame->SetFlagCaptions();
        FFrame->LUSchool()->setEnabled(!FLockSchool);
        // Without levels the date is where the card starts.
        QWidget* eerste = FFrame->Security()->UseNiveau() ? FFrame->findChild<QWidget*>(S("EMachtigingsNiveau"))
                                                          : FFrame->DatumEdit();
        // findChild gives null when there is no level editor by that name; the focus then stays
        // where it is.
        if (eerste != nullptr)
            eerste->setFocus();
    });
}
