/*
 * Drives a screen that gathers study certificates for digital signing and then handles the ticked
 * ones. Work goes in two steps: the lookups fill the parameters of CDSSelectie, Prepare opens it
 * and locks the lookups, and Execute narrows the rows to the ticked ones and calls DoExecute.
 * Clear goes back to the choosing step. FPrepared marks which step the screen is in, FExecuting
 * switches the row filter, and FInitializing holds back the dependent lookups while the master
 * browser is being set. UpdateActions derives the buttons from this state and has to run after
 * each change to it.
 */
#include "Frmdocsignbasestudiebewijzen.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

TDocsignBaseStudiebewijzenForm::TDocsignBaseStudiebewijzenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Hulpschermen Studiebewijzen digitaal ondertekenen"));
    SetGroup(S("Leerlingen"));
    SetDefaultBrowserForm(S("TLLHulpBrowseISForm"));

    CDSSelectIS = CreateClientDataSet(S("DSPSelectIS"), S("CDSSelectIS"));
    CDSSelectIS->SetReadOnly(true);
    CDSSelectSJ = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSelectSJ"));
    CDSSelectSJ->SetReadOnly(true);
    CDSSelectVP = CreateClientDataSet(S("DSPSelectVPPerIS"), S("CDSSelectVP"));
    CDSSelectVP->SetReadOnly(true);
    CDSSelectKlas = CreateClientDataSet(S("DSPKLFiche"), S("CDSSelectKlas"));
    CDSSelectKlas->SetReadOnly(true);
    CDSSelectKlas->SetIndexFieldNames(S("KL_CODE"));
    // This handler is set before LEVestigingsplaats is created, hence the null test. A lookup id
    // below 0 means no location is chosen, and then classes of every location pass.
    CDSSelectKlas->OnFilterRecord = [this](TDataSet& ds, bool& accept) {
        const qint64 vp = LEVestigingsplaats ? LEVestigingsplaats->GetLookupID() : -1;
        accept = vp < 0 || ds.FieldByName(S("KL_VESTIGINGSPLAATS_FK"))->AsLargeInt() == vp;
    };
    // The filter stays on for good, so a change of location only needs RefreshFilter and no new
    // fetch of the classes.
    CDSSelectKlas->SetFiltered(true);
    CDSSelectAttest = CreateClientDataSet(S("DSPSelectAttestInjaar"), S("CDSSelectAttest"));
    CDSSelectAttest->SetReadOnly(true);
    CDSSelectAttest->SetIndexFieldNames(S("AT_CODE"));
    CDSSelectAttest->SetFilter(S("AT_DSDT_FKP <> 0"));
    CDSSelectAttest->SetFiltered(true);

    CDSSelectie = CreateClientDataSet(S("DSPSelectDocSignStudiebewijs"), S("CDSSelectie"));
    CDSSelectie->SetIDField(S("GT_ID"));
    CDSSelectie->SetAutoCommit(false);
    CDSSelectie->SetIndexFieldNames(S("KL_CODE;LL_NAAM;LL_VOORNAAM"));
    // The form text is looked up in CDSSelectAttest by AT_ID, so it depends on that dataset being
    // open and on its filter letting the certificate through.
    CDSSelectie->AddLookupField(S("Formulier"), TFieldType::ftString, 50, S("AT_ID"), CDSSelectAttest, S("AT_ID"),
                                S("AT_FORMULIER"));
    for (const char* veld : {"GT_DIGISIGNEDINKAST", "GT_DIGISIGNEDSENDTOSIGNERS", "GT_DIGISIGNEDSENDTOSTAKEHOLDERS"})
        CDSSelectie->AddCalcField(S(veld), TFieldType::ftBoolean);
    CDSSelectie->AddCalcField(S("GT_SIGNSTATUS"), TFieldType::ftInteger);
    // Splits the flag bits into separate columns. With flags 10 (8 + 2) the cabinet and
    // stakeholder fields are true, the signers field is false and the status is 3. Null flags give
    // false three times and status 0.
    CDSSelectie->OnCalcFields = [](TDataSet& ds) {
        const QVariant flags = ds.FieldByName(S("GT_DSD_FLAGS"))->Value();
        const int f = flags.toInt();
        ds.FieldByName(S("GT_DIGISIGNEDINKAST"))->SetValue(!flags.isNull() && (f & 2) != 0);
        ds.FieldByName(S("GT_DIGISIGNEDSENDTOSIGNERS"))->SetValue(!flags.isNull() && (f & 4) != 0);
        ds.FieldByName(S("GT_DIGISIGNEDSENDTOSTAKEHOLDERS"))->SetValue(!flags.isNull() && (f & 8) != 0);
        ds.FieldByName(S("GT_SIGNSTATUS"))->SetValue(SignStatus(flags, ds.FieldByName(S("GT_DIGISIGNED"))->Value()));
    };
    // Two independent conditions: during a run only rows ticked with "+" pass, and a non-empty
    // FAttestCodeFilter also demands that certificate code. ApplySelectieFilter must run after
    // either one changes, or the rows shown stay as they were.
    CDSSelectie->OnFilterRecord = [this](TDataSet& ds, bool& accept) {
        accept = true;
        if (FExecuting)
            accept = ds.FieldByName(S("GT_SELECTED"))->AsString() == QLatin1String("+");
        if (accept && !FAttestCodeFilter.isEmpty())
            accept = ds.FieldByName(S("AT_CODE"))->AsString() == FAttestCodeFilter;
    };
    CDSSelectie->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"GT_SELECTED", " "},
                           {"GT_SIGNSTATUS", "Status"},
                           {"KL_CODE", "Klas"},
                           {"VP_CODE", "Vest."},
                           {"LL_NAAM", "Naam"},
                           {"LL_VOORNAAM", "Voornaam"},
                           {"AT_CODE", "Studiebewijs"},
                           {"DSP_PUBLISHDATE", "Gepubliceerd"}});
    };
    FDSSelectie = CreateDataSource(CDSSelectie);
    // Moving through the rows also ends up here, including the walk in CheckedCount, which
    // UpdateActions itself starts. FInUpdate keeps that from recursing.
    FDSSelectie->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };
    SetMainDataSource(FDSSelectie);
    Screenrights::NoInsertOrDelete(*this);
    // Nothing of the selection is kept between sessions.
    OnSaveSettings = [](TQumoForm&, TCustomIniFile&, const QString&) {};
    OnRestoreSettings = [](TQumoForm&, TCustomIniFile&, const QString&) {};

    CDSDSDT = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("DSDT")));
    CDSDSDT->SetFilter(S("P_EXTRA = '10'"));
    CDSDSDT->SetFiltered(true);

    APrepare = Basescreens::NewAction(this, S("&Voorbereiden"), S("APrepare"), [this] { Prepare(); });
    AExecute = Basescreens::NewAction(this, S("&Uitvoeren"), S("AExecute"), [this] { Execute(); });
    AClear = Basescreens::NewAction(this, S("&Leegmaken"), S("AClear"), [this] { Clear(); });
    ASelectAll = Basescreens::NewAction(this, S("Selectie &alles"), S("ASelectAll"), [this] { SelectAll(true); });
    ASelectNone = Basescreens::NewAction(this, S("Selectie &niets"), S("ASelectNone"), [this] { SelectAll(false); });

    pSelectie = new QWidget(this);
    pSelectie->setObjectName(S("pSelectie"));
    const auto lookup = [this](const char* naam, TDataSet* ds, const char* id, const char* tekst) {
        auto* le = Named<TQumoLookupEdit>(S(naam), pSelectie);
        le->SetLookupDataSet(ds, S(id), S(tekst));
        return le;
    };
    LEinstelling = lookup("LEinstelling", CDSSelectIS, "IS_ID", "IS_CODE");
    LESchooljaar = lookup("LESchooljaar", CDSSelectSJ, "SJ_ID", "SJ_OMSCHRIJVING");
    LEVestigingsplaats = lookup("LEVestigingsplaats", CDSSelectVP, "VP_ID", "VP_CODE");
    LEKlas = lookup("LEKlas", CDSSelectKlas, "KL_ID", "KL_CODE");
    LEAttest = lookup("LEAttest", CDSSelectAttest, "AT_ID", "AT_CODE");
    LEinstelling->OnChange = [this] { RunUserAction([this] { InstellingGekozen(); }); };
    LESchooljaar->OnChange = [this] { RunUserAction([this] { SchooljaarGekozen(); }); };
    LEVestigingsplaats->OnChange = [this] { RunUserAction([this] { VestigingsplaatsGekozen(); }); };
    LEKlas->OnChange = [this] { UpdateActions(); };
    LEAttest->OnChange = [this] { UpdateActions(); };
    auto* keuze = new QFormLayout(pSelectie);
    keuze->addRow(S("&Instelling"), LEinstelling);
    keuze->addRow(S("&Schooljaar"), LESchooljaar);
    keuze->addRow(S("&Vestigingsplaats"), LEVestigingsplaats);
    keuze->addRow(S("&Klas"), LEKlas);
    keuze->addRow(S("S&tudiebewijs"), LEAttest);

    dbgSelection = new TQumoDBgrid(this);
    dbgSelection->setObjectName(S("dbgSelection"));
    dbgSelection->SetDataSource(FDSSelectie);
    dbgSelection->SetCheckField(S("GT_SELECTED"));

    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(Basescreens::ActionButton(this, ASelectAll, S("BSelectAll")));
    knoppen->addWidget(Basescreens::ActionButton(this, ASelectNone, S("BSelectNone")));
    knoppen->addStretch(1);
    knoppen->addWidget(Basescreens::ActionButton(this, AClear, S("BClear")));
    knoppen->addWidget(Basescreens::ActionButton(this, APrepare, S("BPrepare")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pSelectie);
    layout->addWidget(dbgSelection, 1);
    layout->addLayout(knoppen);
    resize(900, 620);
    UpdateActions();
}

TDocsignBaseStudiebewijzenForm::~TDocsignBaseStudiebewijzenForm() = default;

// The tests run from the furthest stage back, so the first match wins. Null flags give 0 whatever
// digiSigned holds; flags 6 give 3 because bit 2 is set, even when digiSigned is 1; flags 4 give 2
// when digiSigned is 1 and otherwise 1.
int TDocsignBaseStudiebewijzenForm::SignStatus(const QVariant& dsdFlags, const QVariant& digiSigned)
{
    if (dsdFlags.isNull())
        return 0;
    if ((dsdFlags.toInt() & 2) != 0)
        return 3;
    if (digiSigned.toInt() == 1)
        return 2;
    return 1;
}

// Takes the result of SignStatus. Status 0 and any unknown number share the default text.
QString TDocsignBaseStudiebewijzenForm::SignStatusHint(int status)
{
    switch (status) {
    case 1:
        return S("Digitaal aangeboden");
    case 2:
        return S("Digitaal ondertekend");
    case 3:
        return S("Digitaal ondertekend document in kast");
    default:
        return S("Nog niet digitaal aangeboden");
    }
}

void TDocsignBaseStudiebewijzenForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    // CDSDSDT was made directly and adopted, not created through CreateClientDataSet, and gets its
    // connection here. Execute opens it, so this must have happened by then.
    CDSDSDT->SetConnection(GetConnection());
}

void TDocsignBaseStudiebewijzenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!master)
        return;
    // While this is set, the ReOpen methods close their datasets and reset their lookups but open
    // nothing. Change handlers that fire while institution and school year are filled in one after
    // the other thus cause no fetch for a half-made choice.
    FInitializing = true;
    try {
        TDataSource* bron = FindDataSourceWithField(master, S("IS_ID"));
        if (!bron)
            Qumoutils::RaiseClientError(S("Kon de instelling niet bepalen"));
        // Keeps the field itself and not its current value, so reading it later depends on the
        // master dataset still being there.
        FISID = bron->DataSet()->FieldByName(S("IS_ID"));
        CDSSelectIS->Open();
        Adminprefs::InitInstellingLookup(LEinstelling, master);
        CDSSelectSJ->Open();
        // The school year preset follows the server's date, so a wrong clock on the workstation
        // does not matter.
        LESchooljaar->SetLookupID(
            Dbchecks::GetSchooljaarIDFrom(CDSSelectSJ, GetConnection()->GetServerDateTime().date()));
    } catch (...) {
        // The flag must be dropped on failure too; otherwise the dependent lookups would stay
        // closed after every later choice.
        FInitializing = false;
        throw;
    }
    FInitializing = false;
    // Now that both choices are known, the dependent datasets are opened once. The locations go
    // first because ReOpenVP resets the chosen location, which the class filter reads.
    ReOpenVP();
    ReOpenAttest();
    ReOpenklas();
    UpdateActions();
}

// The dataset is closed before its parameter changes and stays closed without an institution. The
// chosen location is always reset, as its id came from the previous list.
void TDocsignBaseStudiebewijzenForm::ReOpenVP()
{
    CDSSelectVP->Close();
    CDSSelectVP->ParamByName(S("IS_ID"))->SetValue(LEinstelling->GetLookupID());
    if (!FInitializing && LEinstelling->GetLookupID() >= 0)
        CDSSelectVP->Open();
    LEVestigingsplaats->SetLookupID(-1);
}

// Certificates depend on institution and school year together; if either is missing the list stays
// closed and the choice is empty.
void TDocsignBaseStudiebewijzenForm::ReOpenAttest()
{
    CDSSelectAttest->Close();
    CDSSelectAttest->ParamByName(S("IS_ID"))->SetValue(LEinstelling->GetLookupID());
    CDSSelectAttest->ParamByName(S("SJ_ID"))->SetValue(LESchooljaar->GetLookupID());
    if (!FInitializing && LEinstelling->GetLookupID() >= 0 && LESchooljaar->GetLookupID() >= 0)
        CDSSelectAttest->Open();
    LEAttest->SetLookupID(-1);
}

void TDocsignBaseStudiebewijzenForm::ReOpenklas()
{
    CDSSelectKlas->Close();
    const qint64 sj = LESchooljaar->GetLookupID();
    // Locate does more than test: it puts CDSSelectSJ on the chosen year, whose start date is read
    // below as the working date for the classes. If the year is not found, the class list stays
    // closed.
    if (!FInitializing && sj >= 0 && LEinstelling->GetLookupID() >= 0 && CDSSelectSJ->Locate(S("SJ_ID"), sj)) {
        CDSSelectKlas->ParamByName(S("IS_ID"))->SetValue(LEinstelling->GetLookupID());
        CDSSelectKlas->ParamByName(S("WerkDatum"))->SetValue(CDSSelectSJ->FieldByName(S("SJ_GELDIGVAN"))->AsDate());
        CDSSelectKlas->Open();
    }
    LEKlas->SetLookupID(-1);
}

void TDocsignBaseStudiebewijzenForm::InstellingGekozen()
{
    ReOpenVP();
    ReOpenAttest();
    ReOpenklas();
    UpdateActions();
}

void TDocsignBaseStudiebewijzenForm::SchooljaarGekozen()
{
    // Locations depend on the institution alone, so the list and the chosen location are left as
    // they are.
    ReOpenAttest();
    ReOpenklas();
    UpdateActions();
}

void TDocsignBaseStudiebewijzenForm::VestigingsplaatsGekozen()
{
    // The class is remembered before the filter is refreshed and is dropped only if it no longer
    // passes. A class of the newly chosen location, or any class once the location is emptied,
    // stays chosen.
    const qint64 klas = LEKlas->GetLookupID();
    if (CDSSelectKlas->Active()) {
        CDSSelectKlas->RefreshFilter();
        if (klas >= 0 && !CDSSelectKlas->Locate(S("KL_ID"), klas))
            LEKlas->SetLookupID(-1);
    }
    UpdateActions();
}

// Only institution and school year are required. Location, class and certificate may stay empty
// and then go into the query as the lookup's negative id.
bool TDocsignBaseStudiebewijzenForm::Canprepare()
{
    return LEinstelling->GetLookupID() >= 0 && LESchooljaar->GetLookupID() >= 0;
}

void TDocsignBaseStudiebewijzenForm::SetSelectieParams()
{
    CDSSelectie->ParamByName(S("IS_ID"))->SetValue(LEinstelling->GetLookupID());
    CDSSelectie->ParamByName(S("SJ_ID"))->SetValue(LESchooljaar->GetLookupID());
    CDSSelectie->ParamByName(S("VP_ID"))->SetValue(LEVestigingsplaats->GetLookupID());
    CDSSelectie->ParamByName(S("KL_ID"))->SetValue(LEKlas->GetLookupID());
    CDSSelectie->ParamByName(S("AT_ID"))->SetValue(LEAttest->GetLookupID());
    // Runs after the common parameters are set, so it can add to them or replace them.
    DoSetSelectieParams();
}

void TDocsignBaseStudiebewijzenForm::EnableSelectie(bool enabled)
{
    // Children disabled one by one do not come back when their parent is enabled, so Clear has to
    // pass through here with true to undo this. Labels are skipped and simply follow the panel.
    for (QWidget* w : pSelectie->findChildren<QWidget*>())
        if (!qobject_cast<QLabel*>(w))
            w->setEnabled(enabled);
    pSelectie->setEnabled(enabled);
}

void TDocsignBaseStudiebewijzenForm::Prepare()
{
    // Once prepared, the same button reads "Uitvoeren", so a second press runs the selection
    // instead of fetching it again.
    if (FPrepared) {
        Execute();
        return;
    }
    BeforePrepare();
    TCursorGuard wacht;
    CDSSelectie->Close();
    SetSelectieParams();
    CDSSelectie->Open();
    if (CDSSelectie->IsEmpty()) {
        // With no rows the screen stays in the choosing step: FPrepared remains false and the
        // lookups stay enabled, so the choice can be adjusted at once.
        CDSSelectie->Close();
        Qumodlg::ShowMessage(S("Er werden geen studiebewijzen gevonden voor deze selectie"));
        UpdateActions();
        return;
    }
    // The lookups are locked so that they keep matching the fetched rows until Clear.
    EnableSelectie(false);
    FPrepared = true;
    UpdateActions();
}

void TDocsignBaseStudiebewijzenForm::ApplySelectieFilter()
{
    // Filtering is switched off entirely when neither condition applies. Callers must set
    // FExecuting before calling this.
    CDSSelectie->SetFiltered(FExecuting || !FAttestCodeFilter.isEmpty());
    CDSSelectie->RefreshFilter();
}

void TDocsignBaseStudiebewijzenForm::Execute()
{
    if (!FPrepared)
        return;
    // A tick still being edited is posted first, because the run's filter looks at GT_SELECTED to
    // decide which rows take part.
    if (CDSSelectie->State() != dsBrowse)
        CDSSelectie->Post();
    CDSDSDT->Close();
    CDSDSDT->Open();
    dbgSelection->setEnabled(false);
    FExecuting = true;
    // Reset before the run, so only something that happens during DoExecute can ask to keep the
    // rows.
    FBehoudSelectie = false;
    // Runs after success and after failure. FExecuting goes back to false before the filter is
    // applied, so unticked rows show again. The selection is then cleared, also after an
    // exception, unless FBehoudSelectie was set during the run.
    const auto herstel = [this] {
        FExecuting = false;
        ApplySelectieFilter();
        dbgSelection->setEnabled(true);
        if (!FBehoudSelectie)
            Clear();
        FBehoudSelectie = false;
        UpdateActions();
    };
    try {
        ApplySelectieFilter();
        CDSSelectie->First();
        DoExecute();
    } catch (...) {
        herstel();
        throw;
    }
    herstel();
}

// The base step only posts a pending edit. It is called with the filter already limited to the
// ticked rows and the cursor on the first of them.
void TDocsignBaseStudiebewijzenForm::DoExecute()
{
    if (CDSSelectie->State() != dsBrowse)
        CDSSelectie->Post();
}

void TDocsignBaseStudiebewijzenForm::Clear()
{
    CDSSelectie->Close();
    EnableSelectie(true);
    // DoClear still sees FPrepared as true, but the rows are already closed and can no longer be
    // read.
    DoClear();
    FPrepared = false;
    UpdateActions();
}

// Only rows that pass the current filter are changed. Unticking writes "-", while the filter and
// CheckedCount test for "+" alone, so "-" and an empty value both count as not ticked.
void TDocsignBaseStudiebewijzenForm::SelectAll(bool checked)
{
    if (!CDSSelectie->Active() || CDSSelectie->IsEmpty())
        return;
    const TBookmark plaats = CDSSelectie->GetBookmark();
    for (CDSSelectie->First(); !CDSSelectie->Eof(); CDSSelectie->Next()) {
        CDSSelectie->Edit();
        CDSSelectie->FieldByName(S("GT_SELECTED"))->SetAsString(checked ? S("+") : S("-"));
        CDSSelectie->Post();
    }
    if (CDSSelectie->BookmarkValid(plaats))
        CDSSelectie->GotoBookmark(plaats);
    UpdateActions();
}

// Counts by walking the rows that pass the current filter and then returns to the original row.
// Rows holding "+", "-" and an empty value give 1; a closed dataset gives 0.
int TDocsignBaseStudiebewijzenForm::CheckedCount()
{
    if (!CDSSelectie->Active())
        return 0;
    int aantal = 0;
    const TBookmark plaats = CDSSelectie->GetBookmark();
    for (CDSSelectie->First(); !CDSSelectie->Eof(); CDSSelectie->Next())
        aantal += CDSSelectie->FieldByName(S("GT_SELECTED"))->AsString() == QLatin1String("+") ? 1 : 0;
    if (CDSSelectie->BookmarkValid(plaats))
        CDSSelectie->GotoBookmark(plaats);
    return aantal;
}

void TDocsignBaseStudiebewijzenForm::UpdateActions()
{
    // The data source handler is attached before the actions are created, so an early call must
    // find nothing to do.
    if (!APrepare || !CDSSelectie || FInUpdate)
        return;
    FInUpdate = true;
    const bool rijen = CDSSelectie->Active() && !CDSSelectie->IsEmpty();
    if (FPrepared) {
        APrepare->setText(S("&Uitvoeren"));
        // Counting walks the rows: only when nothing is being changed.
        APrepare->setEnabled(rijen && (CDSSelectie->State() != dsBrowse || CheckedCount() > 0));
    } else {
        APrepare->setText(S("&Voorbereiden"));
        APrepare->setEnabled(Canprepare());
    }
    // Relies on APrepare having been set just above: in the prepared step both actions are
    // available under the same condition, and before it this one is off.
    AExecute->setEnabled(FPrepared && APrepare->isEnabled());
    AClear->setEnabled(FPrepared);
    ASelectAll->setEnabled(rijen);
    ASelectNone->setEnabled(rijen);
    FInUpdate = false;
}
