/*
 * Builds the list and card for one pupil's guidance cases and the form that hosts them. The case
 * dataset drives the rest: opening it passes the host's parameters and the type lists to the
 * security object, and each scroll, edit or type change then updates the labels, the subtype
 * filter and the intervention count. The form hooks into the opening through OnSetParameters and
 * OnAfterOpen, which decide the school for the query, the pupil card and new cases. The subtype
 * dataset is shared by the lookup editor, the grid's code column and the type check, so code that
 * narrows it has to widen it again afterwards.
 */
#include "Frmllobegeleiding.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Fralloleerlingfiche.h"
#include "Frmllointerventie.h"
#include "Llovolgregels.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cBegeleidingProvider = "DSPLLOLeerlingBegeleiding";
constexpr auto cTypesProvider = "DSPLVSSelectBegeleidingType";
constexpr auto cSubTypesProvider = "DSPLVSSelectBegeleidingSubType";
constexpr auto cInterventiesProvider = "DSPLLOSelectLLInterventie";
// Subtypes without a parent pass for every type. With type 5 the filter reads (LVT_PARENT_FK IS
// NULL) OR (LVT_PARENT_FK=5), so a subtype under type 7 drops out.
constexpr auto cSubTypeFilter = "(LVT_PARENT_FK IS NULL) OR (LVT_PARENT_FK=%1)";

} // namespace

// --- frame ---------------------------------------------------------------------------------------

TLLOBegeleidingFrame::TLLOBegeleidingFrame(TQumoDBForm* form, QWidget* parent)
    : TLLOVolgFrame(form, parent, S("BG_"), S("LBGFC"))
{
    FCDS = CreateRecords(S(cBegeleidingProvider), S("CDSLLOLeerlingBegeleiding"),
                         {S("BG_TYPE"), S("BG_SUBTYPE"), S("BG_STATUS")}, S("BG_NaamDatumTijd"),
                         S("BG_NaamDatumVeranderd"));
    // Filled in CalcFields from BG_SCHOOL_FK, so that each row also offers its own school under
    // the name SC_ID. It is separate from the query parameter SC_ID, which can be -1.
    FCDS->AddCalcField(S("SC_ID"), TFieldType::ftInteger);
    FCDS->BeforeOpen = [this](TDataSet& dataSet) { BeforeOpen(dataSet); };
    FCDS->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"BG_TYPE", "Type"}, {"BG_SUBTYPE", "Subtype"}, {"BG_STATUS", "Status"},
                                {"BG_DATUM", "Datum"}, {"BG_TIJD", "Tijd"}, {"BG_NIVEAU", "Machtigingsniveau"},
                                {"BG_OMSCHRIJVING", "Omschrijving"}, {"BG_READONLY", "InzageNiveau"}});
        dataSet.SetDisplayLabels({{"BG_TYPE_FK", "&Type begeleiding"}, {"BG_SUBTYPE_FK", "&Subtype"},
                                  {"BG_STATUS_FKP", "St&atus"}, {"BG_NIVEAU", "&MachtigingsNiveau"},
                                  {"BG_READONLY", "&InzageNiveau"}, {"BG_DATUM", "Datum"}, {"BG_TIJD", "Tijd"},
                                  {"BG_OMSCHRIJVING", "Korte oms&chrijving"},
                                  {"BG_EXTERNEIDENTIFICATIE1", "Externe &identificatie"},
                                  {"BG_ACHTERLIGGENDPROBLEEM", "Achter&liggend probleem"},
                                  {"BG_OPMERKING", "Opmerkin&g"}, {"BG_INTERVENTIEMOTIEF", "Besl&uit"},
                                  {"BG_FINANCIELETUSSENKOMST", "Financieele tussenkomst"},
                                  {"BG_BETROKKENPERSOON1", "Betrokken persoon &1"},
                                  {"BG_BETROKKENPERSOON2", "Betrokken persoon &2"},
                                  {"BG_BETROKKENPERSOON3", "Betrokken persoon &3"}, {"BG_TYPE", "Type"},
                                  {"BG_SUBTYPE", "Subtype"}, {"BG_STATUS", "Status"}});
        dataSet.SetGridCaptions({{"BG_NIVEAU", "Machtigingsniveau"}, {"BG_READONLY", "InzageNiveau"},
                                 {"BG_OMSCHRIJVING", "Omschrijving"}});
        FGrid->SetColumnOrder({S("BG_TYPE"), S("BG_SUBTYPE"), S("BG_STATUS"), S("BG_DATUM"), S("BG_TIJD"),
                               S("BG_NIVEAU"), S("BG_OMSCHRIJVING"), S("BG_READONLY")});
        dataSet.FieldByName(S("BG_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.FieldByName(S("BG_TIJD"))->SetDisplayFormat(S("hh:nn"));
        // Both levels are checked as soon as they change, each against its own limit: the edit
        // level against UserLevel, the read level against UserReadLevel. The limits are fetched
        // inside the handlers, so a later change of the user's level counts without reopening.
        dataSet.FieldByName(S("BG_NIVEAU"))->OnChange = [this](TField& field) { BegrensNiveau(field, UserLevel()); };
        dataSet.FieldByName(S("BG_READONLY"))->OnChange = [this](TField& field) { BegrensNiveau(field, UserReadLevel()); };
        dataSet.FieldByName(S("BG_TYPE_FK"))->OnChange = [this](TField&) { TypeGewijzigd(); };
        // The numbered field names are built here, in OnNewRecord and in KiesBetrokkenPersoon in
        // the same way. For n = 2 they are BG_BETROKKENPERSOONTYPE2, BG_BETROKKENPERSOON2_FK and
        // BG_BETROKKENPERSOON2. A change in the number of persons has to be made in all these
        // places and in the page with the persons.
        for (int n = 1; n <= 3; ++n)
            KoppelPersoonNaam(dataSet, S("BG_BETROKKENPERSOONTYPE%1").arg(n), S("BG_BETROKKENPERSOON%1_FK").arg(n),
                              S("BG_BETROKKENPERSOON%1").arg(n));
        CheckUseNiveau();
        // The host's hook runs before AfterScroll because it may still change the parameter SC_ID,
        // which ToonInterventies reads for its own query.
        if (OnAfterOpen)
            OnAfterOpen(dataSet);
        AfterScroll();
    };
    // Lifts the narrowing to one type before the record changes. The next case can have another
    // type, and its subtype code is looked up in the same list.
    FCDS->BeforeScroll = [this](TDataSet&) { FilterSubTypes(-1); };
    FCDS->AfterScroll = [this](TDataSet&) { AfterScroll(); };
    FCDS->OnNewRecord = [this](TDataSet& dataSet) {
        // The pupil comes from the parameter the list was opened with, not from a neighbouring
        // row, so this also works when the list is empty.
        dataSet.FieldByName(S("BG_LEERLING_FK"))->SetValue(FCDS->ParamByName(S("LL_ID"))->Value());
        for (int n = 1; n <= 3; ++n) {
            // Type and key start at 0 and the name at an empty string, so an involved person that
            // is not chosen is stored as 0 and not as null.
            dataSet.FieldByName(S("BG_BETROKKENPERSOONTYPE%1").arg(n))->SetAsInteger(0);
            dataSet.FieldByName(S("BG_BETROKKENPERSOON%1_FK").arg(n))->SetAsInteger(0);
            dataSet.FieldByName(S("BG_BETROKKENPERSOON%1").arg(n))->SetAsString(QString());
        }
        dataSet.FieldByName(S("BG_DATUM"))->SetAsDate(QDate::currentDate());
        dataSet.FieldByName(S("BG_TIJD"))->SetAsDateTime(Sysutils::QDateTimeToDateTime(QDateTime::currentDateTime()));
        dataSet.FieldByName(S("BG_FLAGS"))->SetAsInteger(0);
        dataSet.FieldByName(S("BG_AANGEMAAKTDOOR"))->SetAsInteger(HuidigeGebruiker());
        ZetNieuweNiveaus(dataSet);
        // The query's school goes first. When the list was opened for all schools the parameter is
        // -1 and the frame's SchoolID takes over, which AfterListOpen has set to the master's
        // school. With 12 in the parameter the case gets 12; with -1 there and 8 in the frame it
        // gets 8; with both negative the field stays unset.
        const int school = FCDS->ParamByName(S("SC_ID"))->Value().toInt();
        // No school is no school row (-1 would point to none).
        if (school >= 0)
            dataSet.FieldByName(S("BG_SCHOOL_FK"))->SetAsInteger(school);
        else if (SchoolID() >= 0)
            dataSet.FieldByName(S("BG_SCHOOL_FK"))->SetAsInteger(SchoolID());
    };
    FDS = form->CreateDataSource(FCDS);

    FTypes = form->CreateClientDataSet(S(cTypesProvider), S("CDSSelectType"));
    FTypes->SetReadOnly(true);
    FTypes->SetIndexFieldNames(S("LVT_CODE"));
    FTypes->ParamByName(S("Rolmask"))->SetValue(-1);
    // The roles are tested here on the client, record by record, while the parameter Rolmask keeps
    // a fixed value. RolFilter is read again for each record.
    FTypes->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        accept = Llovolgregels::AcceptTypeRollen(RolFilter(), dataSet.FieldByName(S("LVT_ROLLEN"))->AsInteger());
    };
    // This list stays filtered all the time. The subtype list has no such line, because
    // FilterSubTypes switches its filtering on and off.
    FTypes->SetFiltered(true);
    FTypes->AfterOpen = [this](TDataSet&) {
        Security()->ReloadBGTypes();
        Security()->ReloadReadBGTypes();
    };
    FSubTypes = form->CreateClientDataSet(S(cSubTypesProvider), S("CDSSelectSubType"));
    FSubTypes->SetReadOnly(true);
    FSubTypes->SetIndexFieldNames(S("LVT_CODE"));
    FSubTypes->ParamByName(S("Rolmask"))->SetValue(-1);
    FSubTypes->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        accept = Llovolgregels::AcceptTypeRollen(RolFilter(), dataSet.FieldByName(S("LVT_ROLLEN"))->AsInteger());
    };
    FSubTypes->AfterOpen = [this](TDataSet&) {
        // Sets the filter state first, as Filtered has not been set for this list before, and only
        // then lets the security object reload its subtypes.
        FilterSubTypes(-1);
        Security()->ReloadBGSubTypes();
        Security()->ReloadReadBGSubTypes();
    };
    FInterventieData = form->CreateClientDataSet(S(cInterventiesProvider), S("CDSLLOSelectLLInterventie"));
    FInterventieData->SetReadOnly(true);
    FStatussen = form->AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("STABG")));

    // --- controls
    auto* tools = Named<QToolBar>(S("TBBegeleidingen"), this);
    tools->addActions(form->RecordActions());
    tools->addWidget(MaakPeriodeKnop(tools));
    auto* mail = tools->addAction(S("Mail pedagogisch team"));
    mail->setObjectName(S("AMailPedagogischTeam"));
    connect(mail, &QAction::triggered, this, TQumoForm::Guarded([this] { SendEmailPedagogischeTeam(); }));

    FGrid = Named<TQumoDBgrid>(S("GRBegeleidingen"), this);
    FGrid->SetDataSource(FDS);
    FGrid->SetReadOnly(true);
    FGrid->OnDblClick = TQumoForm::Guarded([form] { form->OpenDefaultFormLink(); });

    auto* pages = Named<QTabWidget>(S("PCBegeleiding"), this);
    auto* fiche = new QWidget(pages);
    auto* layout = new QGridLayout(fiche);
    int rij = 0;
    // Takes rij by reference, so each ++rij below moves the following fields to the next grid row.
    // Column 0 is the left half of the card and column 2 the right half; a field put in between
    // without its own ++rij would share cells with another.
    const auto rijMet = [&](const char* field, QWidget* editor, int kolom = 0) {
        return VeldRij(layout, fiche, FDS, rij, field, editor, kolom);
    };
    const auto edit = [&](const char* field, const char* name) { return VeldEdit(fiche, FDS, field, name); };
    const auto memo = [&](const char* field, const char* name) {
        auto* m = Named<TQumoDBMemo>(S(name), fiche);
        m->Bind(FDS, S(field));
        m->setMinimumHeight(24);
        return m;
    };
    auto* type = Named<TQumoLookupEdit>(S("LUType"), fiche);
    type->SetLookupDataSet(FTypes, S("LVT_ID"), S("LVT_OMSCHRIJVING"));
    type->Bind(FDS, S("BG_TYPE_FK"));
    rijMet("BG_TYPE_FK", type);
    auto* subtype = Named<TQumoLookupEdit>(S("LUSubType"), fiche);
    subtype->SetLookupDataSet(FSubTypes, S("LVT_ID"), S("LVT_OMSCHRIJVING"));
    subtype->Bind(FDS, S("BG_SUBTYPE_FK"));
    // The list is narrowed to the type only while it is dropped down. A case without a type gets
    // -1 and so the whole list.
    subtype->OnDropDown = [this](qint64&) {
        FilterSubTypes(FCDS->FieldByName(S("BG_TYPE_FK"))->IsNull() ? -1 : FCDS->FieldByName(S("BG_TYPE_FK"))->AsInteger());
    };
    // Without this the narrowing would stay on after the choice, and the grid would miss the
    // subtype codes of cases with another type.
    subtype->OnCloseUp = [this] { FilterSubTypes(-1); };
    rijMet("BG_SUBTYPE_FK", subtype, 2);
    ++rij;
    auto* status = Named<TQumoLookupEdit>(S("LUStatus"), fiche);
    status->SetLookupDataSet(FStatussen, S("P_ID"), S("P_OMSCHRIJVING"));
    status->Bind(FDS, S("BG_STATUS_FKP"));
    rijMet("BG_STATUS_FKP", status);
    auto* datum = Named<TQumoDBDateEdit>(S("EDatum"), fiche);
    datum->Bind(FDS, S("BG_DATUM"));
    rijMet("BG_DATUM", datum, 2);
    ++rij;
    AddNiveauEditors(layout, rij, FDS);
    ++rij;
    rijMet("BG_OMSCHRIJVING", edit("BG_OMSCHRIJVING", "EKorteOmschrijving"));
    rijMet("BG_EXTERNEIDENTIFICATIE1", edit("BG_EXTERNEIDENTIFICATIE1", "EExterneIdentificatie"), 2);
    ++rij;
    rijMet("BG_ACHTERLIGGENDPROBLEEM", memo("BG_ACHTERLIGGENDPROBLEEM", "MAchterliggendProbleem"));
    rijMet("BG_OPMERKING", memo("BG_OPMERKING", "MOpmerking"), 2);
    ++rij;
    rijMet("BG_INTERVENTIEMOTIEF", memo("BG_INTERVENTIEMOTIEF", "MBesluit"));
    ++rij;
    FAangemaakt = Named<QLabel>(S("LAangemaaktDoor"), fiche);
    FVeranderd = Named<QLabel>(S("LVeranderdDoor"), fiche);
    FInterventies = Named<QLabel>(S("LInterventies"), fiche);
    layout->addWidget(FAangemaakt, rij, 0, 1, 2);
    layout->addWidget(FVeranderd, rij, 2, 1, 2);
    ++rij;
    layout->addWidget(FInterventies, rij, 0, 1, 4);
    pages->addTab(fiche, S("Fiche"));

    auto* personen = new QWidget(pages);
    auto* personenLayout = new QGridLayout(personen);
    for (int n = 1; n <= 3; ++n) {
        auto* label = new TQumoFieldLabel(personen);
        label->Bind(FDS, S("BG_BETROKKENPERSOON%1").arg(n));
        auto* e = Named<TQumoDBEdit>(S("EBetrokkenPersoon%1").arg(n), personen);
        e->Bind(FDS, S("BG_BETROKKENPERSOON%1").arg(n));
        label->setBuddy(e);
        auto* kies = Named<QToolButton>(S("BBetrokkenPersoon%1").arg(n), personen);
        kies->setText(S("..."));
        // The lambda copies n, since the loop variable is gone by the time the button is clicked.
        connect(kies, &QToolButton::clicked, this, TQumoForm::Guarded([this, n] { KiesBetrokkenPersoon(n); }));
        personenLayout->addWidget(label, n - 1, 0);
        personenLayout->addWidget(e, n - 1, 1);
        personenLayout->addWidget(kies, n - 1, 2);
    }
    personenLayout->setRowStretch(3, 1);
    pages->addTab(personen, S("Betrokken personen"));
    pages->addTab(MaakVlaggenPagina(pages, FDS), S("Vlaggen"));

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(tools);
    main->addWidget(FGrid, 1);
    main->addWidget(pages, 2);
    // Runs on changes of the record, its fields and its state, so the labels are emptied when no
    // row is left. Mailing is possible only in browse state, which keeps half-entered text out of
    // the message. The local rij is a flag here and hides the row counter above.
    FDS->OnDataChange = [this, mail](TDataSource&, TField*) {
        const bool rij = FCDS->Active() && !FCDS->IsEmpty();
        FAangemaakt->setText(rij ? FCDS->FieldByName(S("BG_NaamDatumTijd"))->AsString() : QString());
        FVeranderd->setText(rij ? FCDS->FieldByName(S("BG_NaamDatumVeranderd"))->AsString() : QString());
        mail->setEnabled(rij && FCDS->State() == TDataSetState::dsBrowse);
    };
}

void TLLOBegeleidingFrame::BeforeOpen(TDataSet& dataSet)
{
    // These steps have to be done before the rows arrive: the security object gets the type lists
    // that go with its record check, and the statuses must be open because CalcFields turns the
    // status key into a code. The host's hook comes last, so the parameters it sets are the ones
    // the query uses.
    SecurityBeforeOpen(*FCDS);
    Security()->SetBGSubTypeDataset(FSubTypes);
    Security()->SetBGTypeDataset(FTypes);
    if (!FStatussen->Active())
        FStatussen->Open();
    if (OnSetParameters)
        OnSetParameters(dataSet);
}

void TLLOBegeleidingFrame::AfterScroll()
{
    ToonInterventies();
    Form()->UpdateRecordActions();
}

// Runs per row and fills the columns that the query does not deliver as text. A null key leaves
// its code empty, and so does a type list that is not open yet. The lookups go through FTypes and
// FSubTypes as they are filtered at that moment, which is why the subtype list must not stay
// narrowed.
void TLLOBegeleidingFrame::CalcFields(TDataSet& dataSet)
{
    dataSet.FieldByName(S("SC_ID"))->SetValue(dataSet.FieldByName(S("BG_SCHOOL_FK"))->Value());
    const auto code = [&](TQumoClientDataSet* types, const char* idField, const char* field) {
        const QVariant id = dataSet.FieldByName(S(idField))->Value();
        if (!id.isNull() && types->Active())
            dataSet.FieldByName(S(field))->SetValue(types->Lookup(S("LVT_ID"), id, S("LVT_CODE")));
    };
    code(FTypes, "BG_TYPE_FK", "BG_TYPE");
    code(FSubTypes, "BG_SUBTYPE_FK", "BG_SUBTYPE");
    const QVariant status = dataSet.FieldByName(S("BG_STATUS_FKP"))->Value();
    if (!status.isNull())
        dataSet.FieldByName(S("BG_STATUS"))->SetAsString(FStatussen->CodeFromID(status.toLongLong()));
}

bool TLLOBegeleidingFrame::FilterRecord(TDataSet& dataSet) const
{
    // The read right is tested before the period, so choosing a period can only take cases away
    // and never show one that the user may not read.
    if (!Security()->AcceptReadBGRecord(&dataSet))
        return false;
    // An invalid begin date means that no period is chosen, and FEinde is then not looked at.
    // Otherwise both ends count: with a period from 1 to 30 September, a case of 30 September is
    // still shown.
    if (!FBegin.isValid())
        return true;
    const QDate datum = dataSet.FieldByName(S("BG_DATUM"))->AsDate();
    return FBegin <= datum && datum <= FEinde;
}

void TLLOBegeleidingFrame::FilterSubTypes(int typeID)
{
    const QString filter = typeID >= 0 ? S(cSubTypeFilter).arg(typeID) : QString();
    FSubTypes->SetFilter(filter);
    // Filtered switches both the filter text and the role test in OnFilterRecord. It must
    // therefore stay on without a type when the roles are limited. With typeID -1 and a role
    // filter of 0 or the mask of all roles, nothing is left to test and it goes off.
    FSubTypes->SetFiltered(!filter.isEmpty() || (RolFilter() != 0 && RolFilter() != TLVSSecurity::AlleRollenMasker));
}

void TLLOBegeleidingFrame::TypeGewijzigd()
{
    // Keeps type and subtype consistent. The list is first narrowed to the new type, so that
    // Locate finds the present subtype only if it fits. Going from type 5 to type 7 clears a
    // subtype whose parent is 5, while one without a parent stays. The order matters: with the
    // whole list showing, Locate would find any subtype. Afterwards the list is widened again for
    // the grid.
    TField* type = FCDS->FieldByName(S("BG_TYPE_FK"));
    FilterSubTypes(type->IsNull() ? -1 : type->AsInteger());
    TField* subtype = FCDS->FieldByName(S("BG_SUBTYPE_FK"));
    if (!subtype->IsNull() && !FSubTypes->Locate(S("LVT_ID"), subtype->Value()))
        subtype->Clear();
    FilterSubTypes(-1);
}

void TLLOBegeleidingFrame::ToonInterventies()
{
    // No query is run while a case is being edited or added. The text then stays as it was if
    // there is a row, and becomes empty if the list is closed or has no rows.
    if (!FCDS->Active() || FCDS->IsEmpty() || FCDS->State() != TDataSetState::dsBrowse) {
        FInterventies->setText(FCDS->Active() && !FCDS->IsEmpty() ? FInterventies->text() : QString());
        return;
    }
    // The dataset is used again for every case, so it is closed before the parameters change and
    // opened to fetch the interventions of this one. It is closed again once the dates are
    // collected; the label needs nothing but those. As this happens at each scroll, it costs a
    // query per visited case.
    FInterventieData->Close();
    FInterventieData->ParamByName(S("LL_ID"))->SetValue(FCDS->FieldByName(S("BG_LEERLING_FK"))->Value());
    FInterventieData->ParamByName(S("SC_ID"))->SetValue(FCDS->ParamByName(S("SC_ID"))->Value());
    FInterventieData->ParamByName(S("UserNiveau"))->SetValue(UserLevel());
    FInterventieData->ParamByName(S("UserReadNiveau"))->SetValue(UserReadLevel());
    FInterventieData->ParamByName(S("BG_ID"))->SetValue(FCDS->FieldByName(S("BG_ID"))->Value());
    FInterventieData->Open();
    QList<QDate> data;
    for (FInterventieData->First(); !FInterventieData->Eof(); FInterventieData->Next())
        data << FInterventieData->FieldByName(S("LI_DATUM"))->AsDate();
    FInterventieData->Close();
    FInterventies->setText(Llovolgregels::InterventieTelling(data));
}

void TLLOBegeleidingFrame::DoFilter(int tag, const QDate& datum)
{
    std::tie(FBegin, FEinde) = Llovolgregels::BegeleidingPeriode(tag, datum);
    // FilterRecord reads the period from FBegin and FEinde, and the dataset does not notice when
    // these change. Switching the filter off and on makes it test all rows again.
    FCDS->SetFiltered(false);
    FCDS->SetFiltered(true);
}

void TLLOBegeleidingFrame::KiesBetrokkenPersoon(int n)
{
    if (!FCDS->Active())
        return;
    KiesPersoon(S("BG_BETROKKENPERSOONTYPE%1").arg(n), S("BG_BETROKKENPERSOON%1_FK").arg(n),
                S("BG_BETROKKENPERSOON%1").arg(n));
}

void TLLOBegeleidingFrame::SendEmailPedagogischeTeam()
{
    // Tested here as well as through the enabled state of the action, because the method is public
    // and can be called without the toolbar.
    if (!FCDS->Active() || FCDS->IsEmpty())
        return;
    QStringList tekst = Llovolgregels::LeerlingRegels(LLVoornaam(), LLNaam());
    const auto blok = [&](const char* kop, const char* field) {
        Llovolgregels::VoegBlokToe(tekst, S(kop), FCDS->FieldByName(S(field))->AsString());
    };
    blok("- Omschrijving begeleiding:", "BG_OMSCHRIJVING");
    blok("- Achterliggend probleem:", "BG_ACHTERLIGGENDPROBLEEM");
    blok("- Opmerking:", "BG_OPMERKING");
    blok("- Besluit:", "BG_INTERVENTIEMOTIEF");
    // The subject takes the description of the type, not the code shown in the grid. A case
    // without a type gives an empty text here.
    const QString type = FTypes->Lookup(S("LVT_ID"), FCDS->FieldByName(S("BG_TYPE_FK"))->Value(), S("LVT_OMSCHRIJVING")).toString();
    MailPedagogischTeam(S("LLVolg begeleiding: "), type, tekst, false);
}

// --- view ----------------------------------------------------------------------------------------

TLLOBegeleidingForm::TLLOBegeleidingForm(QWidget* parent) : TLLOVolgForm(parent)
{
    SetCaption(S("LLvolg Begeleiding"));
    SetTabCaption(S("Begeleiding"));
    FFrame = Named<TLLOBegeleidingFrame>(S("LLOBegeleidingFr"), this, this);
    SetFrame(FFrame, FFrame->CDSLLOLeerlingBegeleiding());
    SetMainDataSource(FFrame->DSLLOLeerlingBegeleiding());
    // Called through a lambda, so a derived form that overrides SetParameters has its own version
    // run when the list opens.
    FFrame->OnSetParameters = [this](TDataSet& dataSet) { SetParameters(dataSet); };
    FFrame->OnAfterOpen = [this](TDataSet& dataSet) { AfterListOpen(dataSet); };
    SetStatusFields({S("BG_TYPE"), S("BG_SUBTYPE"), S("BG_STATUS")});
    AddFormLink(S("Interventies"), S("Interventies"), TLLOInterventiePerBGForm::StaticClassName(), true);
    // The link has to exist before it can be found, so this comes after AddFormLink. Its master is
    // the case list, which ties the linked interventions to the current case.
    FindFormLink(S("Interventies"))->MasterSource = FFrame->DSLLOLeerlingBegeleiding();
    SetFieldsToParams({S("BG_ID")});
    CreateBGInterventies(FFrame->DSLLOLeerlingBegeleiding());
    AddReportDef(S("Fiche begeleiding"), S("LLOBegFiche.arf"), true);
    AddReportDef(S("Interventies per begeleiding"), S("LLOIntBeg.arf"));
    AddReportDef(S("Alle begeleidingen en interventies"), S("llo-int-ll.arf"));
}

void TLLOBegeleidingForm::SetParameters(TDataSet& dataSet)
{
    // The cast is unchecked: callers must pass a TQumoClientDataSet, as the frame does with its
    // case list.
    auto& cds = static_cast<TQumoClientDataSet&>(dataSet);
    cds.ParamByName(S("AangemaaktDoor"))->SetValue(AangemaaktDoorParam());
    // With the school check on, the query is limited to the master's school; with it off, -1 goes
    // out in its place. AfterListOpen relies on this same choice.
    cds.ParamByName(S("SC_ID"))->SetValue(CheckSchoolID() ? MasterSchoolID() : -1);
}

void TLLOBegeleidingForm::AfterListOpen(TDataSet& dataSet)
{
    auto& cds = static_cast<TQumoClientDataSet&>(dataSet);
    // With the school check off the query ran with -1, but the pupil card needs a real school. The
    // parameter is therefore set to the master's school for the card and put back to -1 below.
    // With master school 8 the card is shown for 8, the frame keeps 8 for new cases, and the
    // parameter ends at -1, so reopening or counting interventions is not limited to school 8.
    if (!CheckSchoolID())
        cds.ParamByName(S("SC_ID"))->SetValue(MasterSchoolID());
    const int school = cds.ParamByName(S("SC_ID"))->Value().toInt();
    ToonKaart(cds.ParamByName(S("LL_ID"))->Value().toInt(), school);
    if (CheckSchoolID()) {
        FFrame->SetSchoolID(school);
    } else {
        cds.ParamByName(S("SC_ID"))->SetValue(-1);
        FFrame->SetSchoolID(MasterSchoolID());
    }
}

void TLLOBegeleidingForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    // The interventions opened from here follow the same choice on who created the records as this
    // form. The cast to the base class also covers the form per case named in the link; a form of
    // another class is passed on unchanged.
    if (link.Name.compare(S("Interventies"), Qt::CaseInsensitive) == 0)
        if (auto* interventies = dynamic_cast<TLLOInterventieForm*>(&form))
            interventies->SetCheckAangemaaktDoor(CheckAangemaaktDoor());
    TLLOVolgForm::DoCreateLinkForm(form, link);
}

void TLLOBegeleidingForm::DoOnGetPrintParams(QStringList& params)
{
    // The interventions of the case are opened first, so that they are there for the reports, and
    // then the parameters of the case list are added ahead of those of the base class.
    OpenBGInterventies();
    AddPrintParams(params, *FFrame->CDSLLOLeerlingBegeleiding());
    TLLOVolgForm::DoOnGetPrintParams(params);
}
