/*
 * Shows the interventions of one pupil as a grid above an editing card, and keeps remarks of any
 * length by storing the overflow in a second data set. The views fill the query parameters through
 * hooks just before the list opens; scrolling then loads the remark into an unbound memo, and
 * posting splits it again. Three memo flags shared by the scroll, typing and post handlers decide
 * whether the memo text may replace what is stored. The type, motive and status lists narrow to
 * permitted combinations while their drop-down is open. The second view reuses all this for one
 * guidance case by overriding parameters, school and new-record defaults.
 */
#include "Frmllointerventie.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Fralloleerlingfiche.h"
#include "Llovolgregels.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QActionGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr auto cInterventiesProvider = "DSPLLOLeerlingInterventies";
constexpr auto cMemoProvider = "DSPLLOLeerlingInterventiesMemo";
constexpr auto cInterventieTypesProvider = "DSPLVSSelectInterventieType";
constexpr auto cBegeleidingTypesProvider = "DSPLVSSelectBegeleidingType";
constexpr auto cCombinatiesProvider = "DSPLVSListTypeCombinaties";
constexpr auto cBegeleidingenProvider = "DSPLLOSelectBegeleidingLL";
// Bit in LI_FLAGS that hides a record from everyone but its creator. FilterRecord tests it, so
// LI_FLAGS 5 (binary 101) is private and 4 (binary 100) is not.
constexpr int cPrive = 1;
// Kinds of combination, matched against LVC_TYPERECORD in HeeftCombinatie. Kind 0, used in
// FilterType, links a guidance type to an intervention type; these two link an intervention type
// to a motive or a status.
constexpr int cSoortMotief = 1;
constexpr int cSoortStatus = 2;

} // namespace

// --- frame ---------------------------------------------------------------------------------------

TLLOInterventieFrame::TLLOInterventieFrame(TQumoDBForm* form, QWidget* parent)
    : TInterventieFicheFrame(form, parent)
{
    // The three fields in braces hold readable codes that CalcFields derives from the stored
    // foreign keys; the last two names feed the created and changed labels under the card.
    FCDS = CreateRecords(S(cInterventiesProvider), S("CDSLLOLeerlingInterventie"),
                         {S("LI_TYPE"), S("LI_MOTIEF"), S("LI_STATUS")}, S("LI_NaamDatumTijd"),
                         S("LI_Naamdatumveranderd"));
    FCDS->SetIndexFieldNames(S("LI_DATUM"));
    FCDS->BeforeOpen = [this](TDataSet& dataSet) { BeforeOpen(dataSet); };
    FCDS->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"LI_TYPE", "Type"}, {"LI_MOTIEF", "Motief"}, {"LI_DATUM", "Datum"},
                                {"LI_TIJD", "Tijd"}, {"LI_NIVEAU", "MachtingingsNiveau"},
                                {"LI_OMSCHRIJVING", "Omschrijving"}, {"LI_STATUS", "Status"},
                                {"LI_READONLY", "InzageNiveau"}});
        dataSet.SetDisplayLabels({{"LI_TYPE_FK", "T&ype"}, {"LI_MOTIEF_FKP", "Motie&f"}, {"LI_STATUS_FKP", "&Status"},
                                  {"LI_DATUM", "&Datum"}, {"LI_TIJD", "&Tijd"}, {"LI_NIVEAU", "&MachtigingsNiveau"},
                                  {"LI_READONLY", "&InzageNiveau"}, {"LI_OMSCHRIJVING", "Korte oms&chrijving"},
                                  {"LI_PLAATS", "&Plaats"}, {"LI_DERDEN", "De&rden"},
                                  {"LI_BETROKKENPERSOON", "Betrokken &persoon"}, {"LI_TYPE", "Type"},
                                  {"LI_MOTIEF", "Motief"}, {"LI_STATUS", "Status"},
                                  {"LI_BEGELEIDING_FK", "&Begeleiding"}});
        dataSet.SetGridCaptions({{"LI_NIVEAU", "MachtingingsNiveau"}, {"LI_READONLY", "InzageNiveau"},
                                 {"LI_DATUM", "Datum"}, {"LI_TIJD", "Tijd"}, {"LI_OMSCHRIJVING", "Omschrijving"}});
        FGrid->SetColumnOrder({S("LI_TYPE"), S("LI_MOTIEF"), S("LI_DATUM"), S("LI_TIJD"), S("LI_NIVEAU"),
                               S("LI_OMSCHRIJVING"), S("LI_STATUS"), S("LI_READONLY")});
        dataSet.FieldByName(S("LI_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.FieldByName(S("LI_TIJD"))->SetDisplayFormat(S("hh:nn"));
        // The level is asked for when the field changes, not when the handler is made, so a later
        // change of the user's rights for the pupil is respected.
        dataSet.FieldByName(S("LI_NIVEAU"))->OnChange = [this](TField& field) { BegrensNiveau(field, UserLevel()); };
        dataSet.FieldByName(S("LI_READONLY"))->OnChange = [this](TField& field) { BegrensNiveau(field, UserReadLevel()); };
        KoppelPersoonNaam(dataSet, S("LI_BETROKKENPERSOONTYPE"), S("LI_BETROKKENPERSOON_FK"), S("LI_BETROKKENPERSOON"));
        CheckUseNiveau();
        // The guidance cases on offer depend on pupil, school and levels, so the lookup is closed,
        // given the list's own parameters and opened again. This comes before the host's hook,
        // which may already use it.
        FBegeleidingen->Close();
        FBegeleidingen->ParamByName(S("LL_ID"))->SetValue(FCDS->ParamByName(S("LL_ID"))->Value());
        FBegeleidingen->ParamByName(S("SC_ID"))->SetValue(FCDS->ParamByName(S("SC_ID"))->Value());
        FBegeleidingen->ParamByName(S("UserNiveau"))->SetValue(UserLevel());
        FBegeleidingen->ParamByName(S("UserReadNiveau"))->SetValue(UserReadLevel());
        FBegeleidingen->Open();
        if (OnAfterOpen)
            OnAfterOpen(dataSet);
        // Called by hand after the host's hook, so that the memo and the buttons also match the
        // first row, or the lack of one, when the list has just opened.
        AfterScroll();
    };
    FCDS->AfterClose = [this](TDataSet&) { FBegeleidingen->Close(); };
    FCDS->AfterScroll = [this](TDataSet&) { AfterScroll(); };
    // The memo is not bound to the data set, so a cancel does not restore it. Reloading it here
    // drops the typed text and resets the memo flags.
    FCDS->AfterCancel = [this](TDataSet&) { AfterScroll(); };
    // Fills the defaults of a new record. The order counts: the frame's own values come first,
    // then the host's, and last the memo is emptied.
    FCDS->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("LI_LEERLING_FK"))->SetValue(FCDS->ParamByName(S("LL_ID"))->Value());
        dataSet.FieldByName(S("LI_BETROKKENPERSOONTYPE"))->SetAsInteger(0);
        dataSet.FieldByName(S("LI_BETROKKENPERSOON_FK"))->SetAsInteger(0);
        dataSet.FieldByName(S("LI_BETROKKENPERSOON"))->SetAsString(QString());
        dataSet.FieldByName(S("LI_DATUM"))->SetAsDate(QDate::currentDate());
        dataSet.FieldByName(S("LI_TIJD"))->SetAsDateTime(Sysutils::QDateTimeToDateTime(QDateTime::currentDateTime()));
        dataSet.FieldByName(S("LI_FLAGS"))->SetAsInteger(0);
        dataSet.FieldByName(S("LI_AANGEMAAKTDOOR"))->SetAsInteger(HuidigeGebruiker());
        ZetNieuweNiveaus(dataSet);
        // No school is no school row (-1 would point to none).
        if (SchoolID() >= 0)
            dataSet.FieldByName(S("LI_SCHOOL_FK"))->SetAsInteger(SchoolID());
        // The host runs after the frame's defaults, so a school or guidance case it sets replaces
        // the value from above.
        if (OnNewRecord)
            OnNewRecord(dataSet);
        // Clearing the memo fires textChanged; this flag makes MemoGewijzigd ignore it. An empty
        // memo is the whole remark of a new record, so FMemoVolledig becomes true and the post
        // stores the memo even if nothing is typed.
        FMemoZetten = true;
        FMemo->clear();
        FMemo->setEnabled(true);
        FMemo->setReadOnly(false);
        FMemoZetten = false;
        FMemoVolledig = true;
        FMemoBewerkt = false;
    };
    FCDS->BeforePost = [this](TDataSet& dataSet) { BeforePost(dataSet); };
    FCDS->AfterPost = [this](TDataSet&) { AfterPost(); };
    FDS = form->CreateDataSource(FCDS);

    FMemoDS = form->CreateClientDataSet(S(cMemoProvider), S("CDSLLOInterventieMemo"));
    FMemoDS->SetIDField(S("LIM_ID"));
    // AfterPost deletes an overflow row itself once the remark has become short, and the user
    // should not be asked about that.
    FMemoDS->SetConfirmDelete(false);
    FTypes = form->CreateClientDataSet(S(cInterventieTypesProvider), S("CDSSelectType"));
    FTypes->SetReadOnly(true);
    FTypes->SetIndexFieldNames(S("LVT_CODE"));
    // Unless FTypeFilter is set every type passes, so a record keeps showing a type that could no
    // longer be chosen for it. The drop-down sets the flag when it opens and clears it when it
    // closes.
    FTypes->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) { accept = !FTypeFilter || FilterType(dataSet); };
    FBGTypes = form->CreateClientDataSet(S(cBegeleidingTypesProvider), S("CDSSelectBGType"));
    FBGTypes->SetReadOnly(true);
    FCombinaties = form->CreateClientDataSet(S(cCombinatiesProvider), S("CDSCombinaties"));
    FCombinaties->SetReadOnly(true);
    FBegeleidingen = form->CreateClientDataSet(S(cBegeleidingenProvider), S("CDSSelectBegeleiding"));
    FBegeleidingen->SetReadOnly(true);
    FMotieven = form->AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("TPMI")));
    FMotieven->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        accept = !FMotiefFilter || FilterMotief(dataSet, cSoortMotief);
    };
    // The filter stays switched on for good; FMotiefFilter decides whether it rejects anything.
    // Changing that flag has no effect until RefreshFilter runs the test again.
    FMotieven->SetFiltered(true);
    FStatussen = form->AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("LIST")));
    FStatussen->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        accept = !FStatusFilter || FilterMotief(dataSet, cSoortStatus);
    };
    FStatussen->SetFiltered(true);

    // --- controls
    auto* tools = Named<QToolBar>(S("TBInterventies"), this);
    tools->addActions(form->RecordActions());
    tools->addWidget(MaakPeriodeKnop(tools));
    auto* mailTeam = tools->addAction(S("Mail pedagogisch team"));
    mailTeam->setObjectName(S("AMailPedagogischTeam"));
    mailTeam->setToolTip(S("Mail pedagogisch team"));
    connect(mailTeam, &QAction::triggered, this, TQumoForm::Guarded([this] { SendEmailPedagogischeTeam(); }));
    FMailDerden = tools->addAction(S("Mail derden"));
    FMailDerden->setObjectName(S("AMailDerden"));
    // The third parties field doubles as the mail address. The action is enabled in OnDataChange
    // only when the field contains an @ sign.
    connect(FMailDerden, &QAction::triggered, this, TQumoForm::Guarded([this] {
                QUrl url;
                url.setScheme(S("mailto"));
                url.setPath(FCDS->FieldByName(S("LI_DERDEN"))->AsString().trimmed());
                Desktop::OpenLink(url.toString());
            }));

    FGrid = Named<TQumoDBgrid>(S("GRInterventies"), this);
    FGrid->SetDataSource(FDS);
    FGrid->SetReadOnly(true);

    auto* pages = Named<QTabWidget>(S("PCInterventie"), this);
    auto* fiche = new QWidget(pages);
    auto* grid = new QGridLayout(fiche);
    int rij = 0;
    const auto rijMet = [&](const char* field, QWidget* editor, int kolom = 0) {
        return VeldRij(grid, fiche, FDS, rij, field, editor, kolom);
    };
    const TFiche kaart{grid, fiche, FDS};
    AddNiveauEditors(grid, rij, FDS);
    ++rij;
    FDatum = AddDatumRij(kaart, rij);
    ++rij;
    auto* type = Named<TQumoLookupEdit>(S("LUType"), fiche);
    type->SetLookupDataSet(FTypes, S("LVT_ID"), S("LVT_OMSCHRIJVING"));
    type->Bind(FDS, S("LI_TYPE_FK"));
    type->OnDropDown = [this](qint64&) {
        FTypeFilter = true;
        FTypes->RefreshFilter();
    };
    type->OnCloseUp = [this] {
        FTypeFilter = false;
        FTypes->RefreshFilter();
    };
    rijMet("LI_TYPE_FK", type);
    AddBegeleiding(kaart, rij, FBegeleidingen);
    ++rij;
    // Builds a lookup for a parameter list. The parameter filter refers to a member of the frame,
    // so the two handlers may keep using it after the constructor has ended.
    const auto keuze = [&](TQumoParamClientDataset* codes, const char* field, const char* name, bool& filter,
                           int kolom) {
        auto* lookup = Named<TQumoLookupEdit>(S(name), fiche);
        lookup->SetLookupDataSet(codes, S("P_ID"), S("P_OMSCHRIJVING"));
        lookup->Bind(FDS, S(field));
        lookup->OnDropDown = [codes, &filter](qint64&) {
            filter = true;
            codes->RefreshFilter();
        };
        lookup->OnCloseUp = [codes, &filter] {
            filter = false;
            codes->RefreshFilter();
        };
        rijMet(field, lookup, kolom);
    };
    keuze(FMotieven, "LI_MOTIEF_FKP", "LUMotief", FMotiefFilter, 0);
    // Column 2 puts the status on the same grid row as the motive, which takes column 0; the row
    // number goes up only after both.
    keuze(FStatussen, "LI_STATUS_FKP", "LUStatus", FStatusFilter, 2);
    ++rij;
    AddTekstRijen(kaart, rij, {});
    ++rij;
    auto* opmerking = new QLabel(S("Opmerkin&g"), fiche);
    FMemo = Named<QPlainTextEdit>(S("MOpmerking"), fiche);
    opmerking->setBuddy(FMemo);
    // The memo has no data binding, so this signal is the one way in which typing reaches the
    // record. It also fires on changes made by code, which FMemoZetten filters out.
    connect(FMemo, &QPlainTextEdit::textChanged, this, [this] { TQumoForm::RunUserAction([this] { MemoGewijzigd(); }); });
    grid->addWidget(opmerking, rij, 0);
    grid->addWidget(FMemo, rij, 1, 1, 3);
    ++rij;
    auto* meerKnop = new QToolButton(fiche);
    FMeer = Named<QAction>(S("AMeer"), S("&Meer"), this);
    connect(FMeer, &QAction::triggered, this, TQumoForm::Guarded([this] { MeerExecute(); }));
    meerKnop->setDefaultAction(FMeer);
    grid->addWidget(meerKnop, rij, 1);
    FAangemaakt = Named<QLabel>(S("LAangemaaktDoor"), fiche);
    FVeranderd = Named<QLabel>(S("LVeranderdDoor"), fiche);
    grid->addWidget(FAangemaakt, rij, 2);
    grid->addWidget(FVeranderd, rij, 3);
    pages->addTab(fiche, S("Fiche"));

    auto* vlaggen = MaakVlaggenPagina(pages, FDS);
    pages->addTab(vlaggen, S("Vlaggen"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addWidget(FGrid, 1);
    layout->addWidget(pages, 2);
    // Refreshes what is not bound to a field: both labels and the mail actions. Without a row the
    // labels are emptied. The team mail is available only in browse state, so a record that is
    // still being edited is not sent.
    FDS->OnDataChange = [this](TDataSource&, TField*) {
        const bool rij = FCDS->Active() && !FCDS->IsEmpty();
        FAangemaakt->setText(rij ? FCDS->FieldByName(S("LI_NaamDatumTijd"))->AsString() : QString());
        FVeranderd->setText(rij ? FCDS->FieldByName(S("LI_Naamdatumveranderd"))->AsString() : QString());
        FMailDerden->setEnabled(rij && FCDS->FieldByName(S("LI_DERDEN"))->AsString().contains(QLatin1Char('@')));
        if (QAction* team = findChild<QAction*>(S("AMailPedagogischTeam")))
            team->setEnabled(rij && FCDS->State() == TDataSetState::dsBrowse);
    };
}

void TLLOInterventieFrame::DoFilter(int tag, const QDate& datum)
{
    // An invalid start date means no period and gives an empty filter, which shows all dates
    // again. Otherwise both bounds are included, written as day/month/year.
    const auto [van, tot] = Llovolgregels::InterventiePeriode(tag, datum);
    FCDS->SetFilter(van.isValid() ? S("(LI_DATUM >= '%1') AND (LI_DATUM <= '%2')")
                                        .arg(van.toString(S("dd/MM/yyyy")), tot.toString(S("dd/MM/yyyy")))
                                  : QString());
}

void TLLOInterventieFrame::SetUserLevel(int value)
{
    // Sets the parameter without reopening the list, so the rows already loaded stay until the
    // next open.
    FCDS->ParamByName(S("UserNiveau"))->SetValue(value);
}

void TLLOInterventieFrame::SetUserReadLevel(int value)
{
    FCDS->ParamByName(S("UserReadNiveau"))->SetValue(value);
}

void TLLOInterventieFrame::BeforeOpen(TDataSet& dataSet)
{
    // Prepares the lists that the rows depend on. The readable types are loaded through the
    // security object before the list opens, because CalcFields looks up type codes in FTypes for
    // the rows.
    SecurityBeforeOpen(*FCDS);
    Security()->SetLITypeDataset(FTypes);
    Security()->ReloadReadLITypes();
    // Guidance types and combinations get no pupil parameter, so they are opened once and stay
    // open when another pupil is chosen.
    if (!FBGTypes->Active())
        FBGTypes->Open();
    if (!FCombinaties->Active())
        FCombinaties->Open();
    // Cleared before the filter is switched on, so that all loaded types can be found while the
    // rows are being calculated.
    FTypeFilter = false;
    FTypes->SetFiltered(true);
    FMemoZetten = true;
    FMemo->clear();
    FMemoZetten = false;
    // The host comes last, so its parameters replace any set before.
    if (OnSetParameters)
        OnSetParameters(dataSet);
}

void TLLOInterventieFrame::AfterScroll()
{
    // Loads the remark of the current row. The flag stays up until the memo is completely set,
    // otherwise the loading would count as typing and put the record in edit state.
    FMemoZetten = true;
    FMemoBewerkt = false;
    FMemoVolledig = false;
    const bool rij = FCDS->Active() && !FCDS->IsEmpty();
    const int flags = rij ? FCDS->FieldByName(S("LI_FLAGS"))->AsInteger() : 0;
    FMemo->setPlainText(rij ? FCDS->FieldByName(S("LI_OPMERKING"))->AsString() : QString());
    // The overflow set holds the long text of one intervention at a time, so it is reopened for
    // each row and stays closed when there is none.
    FMemoDS->Close();
    if (rij) {
        FMemoDS->ParamByName(S("LI_ID"))->SetValue(FCDS->FieldByName(S("LI_ID"))->Value());
        FMemoDS->Open();
    }
    // For a long remark the memo shows just the short part from LI_OPMERKING. It is disabled and
    // FMemoVolledig stays false, so a post cannot replace the full text with that part. AMeer then
    // loads the rest.
    const bool lang = (flags & Llovolgregels::LangeOpmerkingBit) != 0;
    FMemoVolledig = rij && !lang;
    FMemo->setEnabled(!lang);
    FMemo->setReadOnly(rij && !MagWijzigen());
    FMeer->setEnabled(lang);
    FMemoZetten = false;
    Form()->UpdateRecordActions();
}

void TLLOInterventieFrame::CalcFields(TDataSet& dataSet)
{
    // Turns the stored keys into the codes shown in the grid. A null key leaves its code field
    // untouched, and the type is skipped while FTypes is closed.
    const QVariant type = dataSet.FieldByName(S("LI_TYPE_FK"))->Value();
    if (!type.isNull() && FTypes->Active())
        dataSet.FieldByName(S("LI_TYPE"))->SetValue(FTypes->Lookup(S("LVT_ID"), type, S("LVT_CODE")));
    const QVariant motief = dataSet.FieldByName(S("LI_MOTIEF_FKP"))->Value();
    if (!motief.isNull())
        dataSet.FieldByName(S("LI_MOTIEF"))->SetAsString(FMotieven->CodeFromID(motief.toLongLong()));
    const QVariant status = dataSet.FieldByName(S("LI_STATUS_FKP"))->Value();
    if (!status.isNull())
        dataSet.FieldByName(S("LI_STATUS"))->SetAsString(FStatussen->CodeFromID(status.toLongLong()));
}

bool TLLOInterventieFrame::FilterRecord(TDataSet& dataSet) const
{
    // A record must pass two tests: the user's read rights, and then privacy. A private record
    // passes only for the user whose number is in LI_AANGEMAAKTDOOR.
    if (!Security()->AcceptReadLIRecord(&dataSet))
        return false;
    const int flags = dataSet.FieldByName(S("LI_FLAGS"))->AsInteger();
    return (flags & cPrive) == 0 || dataSet.FieldByName(S("LI_AANGEMAAKTDOOR"))->AsInteger() == HuidigeGebruiker();
}

std::optional<int> TLLOInterventieFrame::Combinaties(TQumoClientDataSet* types, const QVariant& id) const
{
    // An empty result means that no setting is known: no type chosen, list closed, type not found
    // or value null. It differs from a stored 0, which is passed on as a real setting.
    if (id.isNull() || !types->Active())
        return std::nullopt;
    const QVariant c = types->Lookup(S("LVT_ID"), id, S("LVT_COMBINATIES"));
    if (!c.isValid() || c.isNull())
        return std::nullopt;
    return c.toInt();
}

bool TLLOInterventieFrame::HeeftCombinatie(int soort, int parent, int child) const
{
    // Looks for one row that matches kind, parent and child together. While the combinations are
    // closed the answer is false, as if the pair were not listed.
    if (!FCombinaties->Active())
        return false;
    const QVariant id = FCombinaties->Lookup(S("LVC_TYPERECORD;LVC_PARENT_FK;LVC_CHILD_FK"),
                                             QVariantList{soort, parent, child}, S("LVC_ID"));
    return id.isValid() && !id.isNull();
}

bool TLLOInterventieFrame::FilterType(TDataSet& dataSet) const
{
    // Without a current record or a guidance type the setting stays empty and the type is -1.
    // Otherwise the guidance type of the record decides, along with the roles, which intervention
    // types are offered.
    std::optional<int> begeleiding;
    int bgType = -1;
    if (FCDS->Active() && !FCDS->IsEmpty()) {
        const QVariant bg = FCDS->FieldByName(S("BG_TYPE_FK"))->Value();
        begeleiding = Combinaties(FBGTypes, bg);
        bgType = bg.isNull() ? -1 : bg.toInt();
    }
    const int type = dataSet.FieldByName(S("LVT_ID"))->AsInteger();
    return Llovolgregels::AcceptInterventieType(RolFilter(), dataSet.FieldByName(S("LVT_ROLLEN"))->AsInteger(),
                                                begeleiding, HeeftCombinatie(0, bgType, type));
}

bool TLLOInterventieFrame::FilterMotief(TDataSet& dataSet, int soort) const
{
    // Without an open list there is no type to test against, so everything passes. A record
    // without a type gives an empty setting, and its null key becomes 0 in the combination lookup.
    if (!FCDS->Active())
        return true;
    const QVariant type = FCDS->FieldByName(S("LI_TYPE_FK"))->Value();
    const std::optional<int> combinaties = Combinaties(FTypes, type);
    const bool inSelectie = HeeftCombinatie(soort, type.toInt(), dataSet.FieldByName(S("P_ID"))->AsInteger());
    return soort == cSoortMotief ? Llovolgregels::AcceptMotief(combinaties, inSelectie)
                                 : Llovolgregels::AcceptStatus(combinaties, inSelectie);
}

void TLLOInterventieFrame::BeforePost(TDataSet& dataSet)
{
    // Checks the chosen motive and status against the intervention date, then prepares the remark.
    // An empty choice, or one that is not in the list, gets no date check.
    const QDate datum = dataSet.FieldByName(S("LI_DATUM"))->AsDate();
    for (TQumoParamClientDataset* codes : {FMotieven, FStatussen}) {
        const QVariant id = dataSet.FieldByName(codes == FMotieven ? S("LI_MOTIEF_FKP") : S("LI_STATUS_FKP"))->Value();
        if (id.isNull())
            continue;
        // The combination filter could hide the chosen code and make Locate fail, so it is lifted
        // during the search and its flag put back afterwards. Locate also makes the code the
        // current row, which the check reads.
        const bool filter = codes == FMotieven ? FMotiefFilter : FStatusFilter;
        (codes == FMotieven ? FMotiefFilter : FStatusFilter) = false;
        codes->RefreshFilter();
        const bool gevonden = codes->Locate(S("P_ID"), id);
        (codes == FMotieven ? FMotiefFilter : FStatusFilter) = filter;
        if (gevonden)
            CheckGeldigheidsPeriodeParameter(*codes, datum);
    }
    // The memo holds only part of a long remark, or nothing to store, so the long bit and
    // LI_OPMERKING keep their values.
    if (!FMemoVolledig)
        return;
    const Llovolgregels::TOpmerking opmerking = Llovolgregels::SplitOpmerking(FMemo->toPlainText());
    // The bit is cleared first and set again only for a long text, so a shortened remark loses its
    // mark. The other flags are kept.
    int flags = dataSet.FieldByName(S("LI_FLAGS"))->AsInteger() & ~Llovolgregels::LangeOpmerkingBit;
    if (opmerking.Lang)
        flags |= Llovolgregels::LangeOpmerkingBit;
    dataSet.FieldByName(S("LI_FLAGS"))->SetAsInteger(flags);
    dataSet.FieldByName(S("LI_OPMERKING"))->SetAsString(opmerking.Kort);
}

void TLLOInterventieFrame::AfterPost()
{
    // Brings the overflow row in line with the posted remark. This has to wait until the record is
    // stored, because the overflow row refers to its LI_ID.
    if (FMemoVolledig) {
        // Read before AfterScroll runs at the end, which overwrites the memo.
        const QString tekst = FMemo->toPlainText();
        const QVariant id = FCDS->FieldByName(S("LI_ID"))->Value();
        // Reopened by the posted LI_ID, since for a new record the set may still belong to the row
        // visited before.
        FMemoDS->Close();
        FMemoDS->ParamByName(S("LI_ID"))->SetValue(id);
        FMemoDS->Open();
        // A text of exactly MaxOpmerking characters still counts as short. A longer one changes
        // the existing overflow row or adds one; a short one removes a row left from an earlier
        // long version.
        if (tekst.size() > Llovolgregels::MaxOpmerking) {
            if (FMemoDS->IsEmpty()) {
                FMemoDS->Append();
                FMemoDS->FieldByName(S("LIM_LEERLINGINTERVENTIE_FK"))->SetValue(id);
            } else {
                FMemoDS->Edit();
            }
            FMemoDS->FieldByName(S("LIM_MEMO"))->SetAsString(tekst);
            FMemoDS->Post();
        } else if (!FMemoDS->IsEmpty()) {
            FMemoDS->Delete();
        }
    }
    AfterScroll();
}

void TLLOInterventieFrame::SendEmailPedagogischeTeam()
{
    if (!FCDS->Active() || FCDS->IsEmpty())
        return;
    QStringList tekst = Llovolgregels::LeerlingRegels(LLVoornaam(), LLNaam());
    Llovolgregels::VoegBlokToe(tekst, S("- Omschrijving interventie:"), FCDS->FieldByName(S("LI_OMSCHRIJVING"))->AsString());
    Llovolgregels::VoegBlokToe(tekst, S("- Plaats:"), FCDS->FieldByName(S("LI_PLAATS"))->AsString());
    // An overflow row means that LI_OPMERKING does not hold the full remark, so the mail takes the
    // long text from there.
    const bool lang = FMemoDS->Active() && !FMemoDS->IsEmpty();
    Llovolgregels::VoegBlokToe(tekst, S("- Opmerking:"), lang ? FMemoDS->FieldByName(S("LIM_MEMO"))->AsString()
                                                              : FCDS->FieldByName(S("LI_OPMERKING"))->AsString());
    const QString type = FTypes->Lookup(S("LVT_ID"), FCDS->FieldByName(S("LI_TYPE_FK"))->Value(), S("LVT_OMSCHRIJVING")).toString();
    MailPedagogischTeam(S("LLVolg interventie: "), type, tekst, true);
}

void TLLOInterventieFrame::MemoGewijzigd()
{
    // Ignores changes made by code. Typing in browse state starts an edit, but not on an empty
    // list or on a record the user may not change.
    if (FMemoZetten || !FCDS->Active())
        return;
    if (FCDS->State() == TDataSetState::dsBrowse) {
        if (FCDS->IsEmpty() || !MagWijzigen())
            return;
        FCDS->Edit();
    }
    // The first change empties the stored short text once. BeforePost fills it again from the
    // memo, which from now on counts as the whole remark.
    if (!FMemoBewerkt) {
        FMemoBewerkt = true;
        FCDS->FieldByName(S("LI_OPMERKING"))->SetAsString(QString());
    }
    FMemoVolledig = true;
}

void TLLOInterventieFrame::MeerExecute()
{
    // Shows the full text of a long remark and opens it for editing. The flag keeps this from
    // counting as typing, so the record stays in browse state until the user really changes
    // something.
    FMemoZetten = true;
    FMemo->setEnabled(true);
    if (FMemoDS->Active() && !FMemoDS->IsEmpty())
        FMemo->setPlainText(FMemoDS->FieldByName(S("LIM_MEMO"))->AsString());
    // From here on a post writes the memo back as the complete remark.
    FMemoVolledig = true;
    FMemoZetten = false;
}

// --- view ----------------------------------------------------------------------------------------

TLLOInterventieForm::TLLOInterventieForm(QWidget* parent) : TLLOInterventieForm(parent, false) {}

TLLOInterventieForm::TLLOInterventieForm(QWidget* parent, bool perBegeleiding) : TLLOVolgForm(parent)
{
    SetCaption(S("LLvolg Interventies"));
    SetTabCaption(S("Interventies"));
    FFrame = Named<TLLOInterventieFrame>(S("LLOInterventieFr"), this, this);
    SetFrame(FFrame, FFrame->CDSLLOLeerlingInterventie());
    SetMainDataSource(FFrame->DSLLOLeerlingInterventie());
    // These handlers call virtual methods when the list opens or a record is added, so a derived
    // view gets its own versions although the connection is made in this constructor.
    FFrame->OnSetParameters = [this](TDataSet& dataSet) { SetParameters(dataSet); };
    FFrame->OnAfterOpen = [this](TDataSet& dataSet) { AfterListOpen(dataSet); };
    FFrame->OnNewRecord = [this](TDataSet& dataSet) { NewRecord(dataSet); };
    SetStatusFields({S("LI_DATUM"), S("LI_OMSCHRIJVING")});
    AddReportDef(S("Fiche interventie"), S("LLOIntFiche.arf"), true);
    // The interventions of one case are not printed per period or type.
    if (perBegeleiding) {
        AddUnlistedReportDef(S("Interventies in periode"), S("LLOIntPeriode.arf"));
        AddUnlistedReportDef(S("Interventies van geslecteerde type"), S("LLOIntType.arf"));
    } else {
        AddReportDef(S("Interventies in periode"), S("LLOIntPeriode.arf"));
        AddReportDef(S("Interventies van geslecteerde type"), S("LLOIntType.arf"));
    }
}

void TLLOInterventieForm::SetParameters(TDataSet& dataSet)
{
    auto& cds = static_cast<TQumoClientDataSet&>(dataSet);
    // -1 stands for no particular guidance case. The school is likewise -1 unless the view has to
    // check it.
    cds.ParamByName(S("BG_ID"))->SetValue(-1);
    cds.ParamByName(S("AangemaaktDoor"))->SetValue(AangemaaktDoorParam());
    cds.ParamByName(S("SC_ID"))->SetValue(CheckSchoolID() ? MasterSchoolID() : -1);
}

void TLLOInterventieForm::AfterListOpen(TDataSet& dataSet)
{
    auto& cds = static_cast<TQumoClientDataSet&>(dataSet);
    const int school = CheckSchoolID() ? MasterSchoolID() : -1;
    FFrame->CDSSelectBegeleiding()->ParamByName(S("SC_ID"))->SetValue(school);
    ToonKaart(cds.ParamByName(S("LL_ID"))->Value().toInt(), CheckSchoolID() ? school : MasterSchoolID());
    // Gives the frame the school it writes in new records.
    FFrame->SetSchoolID(MasterSchoolID());
}

void TLLOInterventieForm::NewRecord(TDataSet& dataSet)
{
    // Runs after the frame's defaults, so the master's school wins. A negative number leaves the
    // frame's value as it is.
    if (MasterSchoolID() >= 0)
        dataSet.FieldByName(S("LI_SCHOOL_FK"))->SetAsInteger(MasterSchoolID());
}

void TLLOInterventieForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoClientDataSet* cds = FFrame->CDSLLOLeerlingInterventie();
    AddPrintParams(params, *cds);
    // Without a current row LI_ID is -1, so the parameter is still present in the report. The
    // levels go along so that a report can apply the same limits as the screen.
    params << S("LI_ID=") + (cds->Active() && !cds->IsEmpty() ? cds->FieldByName(S("LI_ID"))->AsString() : S("-1"))
           << S("UserNiveau=") + QString::number(FFrame->UserLevel())
           << S("UserReadNiveau=") + QString::number(FFrame->UserReadLevel());
    TLLOVolgForm::DoOnGetPrintParams(params);
}

// --- per guidance case ---------------------------------------------------------------------------

TLLOInterventiePerBGForm::TLLOInterventiePerBGForm(QWidget* parent) : TLLOInterventieForm(parent, true)
{
    SetCaption(S("LLvolg Interventies per begeleiding"));
    AddReportDef(S("Interventies per begeleiding"), S("LLOIntBeg.arf"));
    // The guidance case comes from the master and is filled in by NewRecord, so the user cannot
    // choose another one here.
    if (QWidget* begeleiding = Frame()->findChild<QWidget*>(S("LUBegeleiding"))) {
        begeleiding->setEnabled(false);
        begeleiding->setStyleSheet(S("color: red;"));
    }
}

void TLLOInterventiePerBGForm::DoSetMasterBrowser(TDataSource* master)
{
    // The master fields are found before the base class is called, because the parameters and the
    // school are read from them when the list opens. Without a master, or without a source that
    // has BG_ID, both are null.
    TDataSource* bg = master ? FindDataSourceWithField(master, S("BG_ID")) : nullptr;
    FMasterBGID = bg ? bg->DataSet()->FindField(S("BG_ID")) : nullptr;
    FMasterBGSchool = bg ? bg->DataSet()->FindField(S("BG_SCHOOL_FK")) : nullptr;
    if (bg != nullptr)
        CreateBGInterventies(bg);
    TLLOInterventieForm::DoSetMasterBrowser(master);
}

int TLLOInterventiePerBGForm::MasterSchoolID() const
{
    // The school is that of the guidance case, which also changes what the inherited AfterListOpen
    // passes to the card and the frame.
    return IDOf(FMasterBGSchool);
}

void TLLOInterventiePerBGForm::SetParameters(TDataSet& dataSet)
{
    auto& cds = static_cast<TQumoClientDataSet&>(dataSet);
    // Unlike the base view this one asks for a single case, and it takes the school of that case
    // without looking at CheckSchoolID.
    cds.ParamByName(S("BG_ID"))->SetValue(IDOf(FMasterBGID));
    cds.ParamByName(S("AangemaaktDoor"))->SetValue(AangemaaktDoorParam());
    cds.ParamByName(S("SC_ID"))->SetValue(IDOf(FMasterBGSchool));
}

void TLLOInterventiePerBGForm::NewRecord(TDataSet& dataSet)
{
    if (FMasterBGSchool != nullptr && IDOf(FMasterBGSchool) >= 0)
        dataSet.FieldByName(S("LI_SCHOOL_FK"))->SetAsInteger(IDOf(FMasterBGSchool));
    // Uses the case the list was opened with, not the master's current row, so a new record
    // belongs to the list in which it appears.
    dataSet.FieldByName(S("LI_BEGELEIDING_FK"))->SetValue(Frame()->CDSLLOLeerlingInterventie()->ParamByName(S("BG_ID"))->Value());
}

void TLLOInterventiePerBGForm::DoOnGetPrintParams(QStringList& params)
{
    // Comes before the inherited part, which reads the current LI_ID and would give -1 for a list
    // that is still closed.
    OpenBGInterventies();
    params << S("BG_ID=") + QString::number(IDOf(FMasterBGID));
    TLLOInterventieForm::DoOnGetPrintParams(params);
}
