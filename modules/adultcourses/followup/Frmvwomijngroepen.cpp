/*
 * Keeps the groups assigned to a login, a group being a class or a single participant, next to a
 * tabbed pair of lists to choose them from. TVWOMijnGroepenFrame does the work on the lists;
 * TVWOMijnGroepenForm hosts it and passes on the school, the login and the rights from the master
 * browser. InitFrame must run before the frame's other methods, and the school and login sources
 * must be set before OpenDatasets, because opening reads them. Both kinds of group share one list,
 * in which VLF_SOURCE3_FK holds the kind and VLF_SOURCE_FK the ID within that kind. Removed rows
 * wait in FVerwijderd, hidden by a filter, until SaveData runs before the list closes or before
 * the server job.
 */
#include "Frmvwomijngroepen.h"

#include "Mijnlijst.h"
#include "Mijnlijstscherm.h"
#include "Adminprefs.h"
#include "Fraselectvworollen.h"
#include "Volgrollen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumostatus.h"
#include "widgets/Simplelookupfilter.h"

#include <QAction>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cLijstProvider = "DSPMijnVWOGroepenInschool";
constexpr auto cKlassenProvider = "DSPSelectVWOInstellingKlas";
constexpr auto cCursistenProvider = "DSPBrowseVWOLLPerInstelling";
constexpr auto cRollenProvider = "DSPVWORollen";
constexpr auto cRights = "TVWOMijnGroepenForm";
constexpr int cJobMijnGroepen = 300;
// The kinds of group, also the pages of the pick lists.
constexpr int cKlas = 0;
// These values are stored in VLF_SOURCE3_FK as well as compared with the tab index, so the tabs
// must stay in this order; swapping them would store classes as participants.
constexpr int cCursist = 1;
// Not a kind or a page: this goes in VLF_TYPE, the same for classes and participants.
constexpr int cGroep = 2;

// Null is allowed: UpdateActions passes it for an unknown page and JobData for a school that is
// not set.
bool HeeftRijen(TDataSet* dataSet)
{
    return dataSet && dataSet->Active() && !dataSet->IsEmpty();
}

// A column that the data set lacks gives an empty text instead of an error. The data set itself
// must not be null.
QString Veld(TDataSet* dataSet, const char* name)
{
    TField* field = dataSet->FindField(S(name));
    return field ? field->AsString() : QString();
}

} // namespace

// Creates no data sets or controls; that waits for InitFrame, which the form calls right after
// this.
TVWOMijnGroepenFrame::TVWOMijnGroepenFrame(TQumoDBForm* owner) : QFrame(owner), FOwner(owner)
{
    setObjectName(S("FraVWOMijnGroepen"));
}

TVWOMijnGroepenFrame::~TVWOMijnGroepenFrame() = default;

// Run once, before the other methods, which use the data sets and controls made here without
// testing them.
void TVWOMijnGroepenFrame::InitFrame()
{
    FCDSRollen = FOwner->CreateClientDataSet(S(cRollenProvider), S("CDSVWORollen"));
    FCDSRollen->SetReadOnly(true);

    CDSMijnGroepen = FOwner->CreateClientDataSet(S(cLijstProvider), S("CDSMijnGroepen"));
    CDSMijnGroepen->SetIDField(S("VLF_ID"));
    CDSMijnGroepen->SetChangedByField(S("VLF_VERANDERDDOOR"));
    CDSMijnGroepen->SetChangedOnField(S("VLF_VERANDERDOP"));
    // Rows posted by AddCurrent stay on the client until SaveData.
    CDSMijnGroepen->SetAutoCommit(false);
    CDSMijnGroepen->AddCalcField(S("VLF_TYPEOmschrijving"), TFieldType::ftString, 20);
    // Kind 0 shows as "VWOKlas" and kind 1 as "VWOCursist"; another value shows no text.
    CDSMijnGroepen->OnCalcFields = [](TDataSet& dataSet) {
        const int soort = dataSet.FieldByName(S("VLF_SOURCE3_FK"))->AsInteger();
        dataSet.FieldByName(S("VLF_TYPEOmschrijving"))
            ->SetValue(soort == cKlas ? S("VWOKlas") : soort == cCursist ? S("VWOCursist") : QString());
    };
    Volgrollen::AddFields(*CDSMijnGroepen, S("VLF_ROL"), S("VLF_ROLLEN"));
    // Every kind reads the login and institution of its own pair.
    CDSMijnGroepen->BeforeOpen = [this](TDataSet&) {
        // Stays -1 without a school row, so the parameters are filled at every open.
        QVariant instelling = -1;
        if (FDSSCID && HeeftRijen(FDSSCID->DataSet()))
            instelling = FDSSCID->DataSet()->FieldByName(S("IS_ID"))->Value();
        // The login as the master row has it now: the pairs all read it.
        if (FDSLogin && HeeftRijen(FDSLogin->DataSet()))
            CDSMijnGroepen->ParamByName(S("U_ID"))->SetValue(FDSLogin->DataSet()->FieldByName(S("U_ID"))->Value());
        // Read after the master row has been copied into U_ID. Without a login row it is the value
        // the parameter already had.
        const QVariant user = CDSMijnGroepen->ParamByName(S("U_ID"))->Value();
        CDSMijnGroepen->ParamByName(S("IS_ID"))->SetValue(instelling);
        // Fills U2_ID and IS2_ID up to U5_ID and IS5_ID, which with U_ID and IS_ID makes five
        // pairs with the same two values. A pair left out would keep the login or institution of
        // an earlier opening.
        for (int i = 2; i <= 5; ++i) {
            CDSMijnGroepen->ParamByName(S("U%1_ID").arg(i))->SetValue(user);
            CDSMijnGroepen->ParamByName(S("IS%1_ID").arg(i))->SetValue(instelling);
        }
    };
    CDSMijnGroepen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"VLF_ID", "Id"},
                                  {"VLF_TYPE", "Mijn Groepen"},
                                  {"VLF_SOURCE_FK", "Source ID"},
                                  {"VLF_SOURCE2_FK", "Instelling"},
                                  {"VLF_SOURCE3_FK", "Type"},
                                  {"VLF_ROLLEN", "Rollen"},
                                  {"VWK_CODE", "Klas"},
                                  {"OMSCHRIJVING", "Omschrijving"},
                                  {"VLF_TYPEOmschrijving", "Type"}});
        dataSet.HideFields({"VLF_ID", "VLF_USER_FK", "VLF_TYPE", "VLF_SOURCE_FK", "VLF_SOURCE2_FK", "VLF_SOURCE3_FK",
                            "VLF_ROLLEN", "VLF_VERANDERDDOOR", "VLF_VERANDERDOP"});
        // Emptied before the filter is renewed, so removals from the previous opening do not hide
        // fresh rows.
        FVerwijderd.Clear();
        RenewFilter();
    };
    // The form's CloseQuery counts on this: it closes the list and has no save of its own.
    CDSMijnGroepen->BeforeClose = [this](TDataSet&) { SaveData(); };
    // The owner of the row is the login in the list's own parameter, the same one the shown rows
    // were read for.
    CDSMijnGroepen->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("VLF_USER_FK"))->SetValue(CDSMijnGroepen->ParamByName(S("U_ID"))->Value());
        dataSet.FieldByName(S("VLF_TYPE"))->SetValue(cGroep);
        dataSet.FieldByName(S("VLF_ROLLEN"))->SetValue(0);
    };
    FDSMijnGroepen = FOwner->CreateDataSource(CDSMijnGroepen);
    FDSMijnGroepen->OnStateChange = [this](TDataSource&) { UpdateActions(); };

    // Read once and copied into the handlers below, so reopening a pick list uses the date as it
    // was when InitFrame ran.
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    CDSKlassen = FOwner->CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    CDSKlassen->SetReadOnly(true);
    CDSKlassen->SetIndexFieldNames(S("VWK_CODE"));
    CDSKlassen->BeforeOpen = [this, werkdatum](TDataSet&) {
        CDSKlassen->ParamByName(S("STARTDAT"))->SetValue(werkdatum);
    };
    CDSKlassen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"VWK_CODE", "Klas"}, {"VWK_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"VWK_ID", "VWK_INSTELLING_FK", "VWK_VAN", "VWK_TOT"});
    };
    CDSCursisten = FOwner->CreateClientDataSet(S(cCursistenProvider), S("CDSCursisten"));
    CDSCursisten->SetReadOnly(true);
    CDSCursisten->SetIndexFieldNames(S("LL_NAAMSORT;LL_VOORNAAMSORT"));
    CDSCursisten->AddCalcField(S("LL_Omschrijving"), TFieldType::ftString, 81);
    // Joins first name and name, which AddCurrent later stores as the description of a
    // participant.
    CDSCursisten->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("LL_Omschrijving"))
            ->SetValue(Veld(&dataSet, "LL_VOORNAAM") + S(" ") + Veld(&dataSet, "LL_NAAM"));
    };
    CDSCursisten->BeforeOpen = [this, werkdatum](TDataSet&) {
        CDSCursisten->ParamByName(S("WerkDatum"))->SetValue(werkdatum);
        CDSCursisten->ParamByName(S("Werkdatum2"))->SetValue(werkdatum);
    };
    CDSCursisten->AfterOpen = [](TDataSet& dataSet) {
        Vwovolglijsten::ToonCursisten(dataSet);
        dataSet.HideFields({"LL_Omschrijving"});
    };

    // Comes before the pages, since their grids are given the Add action.
    FPijlen = Mijnlijstscherm::MaakPijlen(
        this,
        {S("Geselecteerde groep toevoegen"), S("Geselecteerde groep verwijderen"), S("Alle groepen toevoegen"),
         S("Alle groepen verwijderen")},
        [this] { AddSelected(); }, [this] { DeleteSelected(); }, [this] { AddAll(); }, [this] { DeleteAll(); },
        [this] { GeneratemijnLeerlingen(); });

    FGRMijnGroepen = Mijnlijstscherm::LijstGrid(this, S("GRMijnGroepen"), FDSMijnGroepen, &FTickLijst, S("VLF_ID"));

    FraRollen = new TSelectVWORollenFrame(this);
    const Mijnlijstscherm::TRolPaneel rol = Mijnlijstscherm::MaakRolPaneel(this, FDSMijnGroepen, S("VLF_ROLLEN"), false);
    FPanelRollen = rol.Paneel;
    FRolBoxes = rol.Boxen;
    FOmschrijving = rol.Omschrijving;
    // Set after the panel and the label exist, because it uses both without a null test.
    FDSMijnGroepen->OnDataChange = [this](TDataSource&, TField*) {
        const bool rijen = HeeftRijen(CDSMijnGroepen);
        FPanelRollen->setEnabled(rijen);
        FOmschrijving->setText(rijen ? Veld(CDSMijnGroepen, "OMSCHRIJVING") : QString());
        UpdateActions();
    };
    QTabWidget* rolTabs = Mijnlijstscherm::RolPaginas(this, FraRollen, FPanelRollen, S("groep"), S("PCRollen"));

    FZoek = new TSimpleLookupFilterFrame(this);
    FZoek->SetCaption(S("&Zoeken:"));
    PCGroepen = new QTabWidget(this);
    PCGroepen->setObjectName(S("PCGroepen"));
    // Makes the data source and grid of one pick list and adds the grid as the next tab, so the
    // order of the calls fixes the page numbers. The ID field names what the page's ticks hold.
    const auto pagina = [this](TQumoClientDataSet* lijst, TIDList* ticks, const char* idVeld, const char* naam,
                               const char* tab) {
        TDataSource* source = FOwner->CreateDataSource(lijst);
        source->OnStateChange = [this](TDataSource&) { UpdateActions(); };
        TQumoDBgrid* grid = Mijnlijstscherm::LijstGrid(this, S(naam), source, ticks, S(idVeld), FPijlen.Add);
        PCGroepen->addTab(grid, S(tab));
        return grid;
    };
    // This first call becomes page 0, cKlas, and the next one page 1, cCursist.
    FGRKlassen = pagina(CDSKlassen, &FTickKlassen, "VWK_ID", "GRKlassen", "&Klassen");
    FGRCursisten = pagina(CDSCursisten, &FTickCursisten, "VL_ID", "GRCursisten", "Individuele cursisten");
    // Connected after both tabs are in, so the page change that the first addTab causes does not
    // reach the handler. InitFrame calls ZoekVelden and UpdateActions itself at the end.
    connect(PCGroepen, &QTabWidget::currentChanged, this, [this] {
        ZoekVelden();
        UpdateActions();
    });

    FSplitter = Mijnlijstscherm::Indeling(
        this, FPijlen,
        {S("Toegewezen groepen ('Mijn groepen'):"), S("Beschikbare groepen in de instelling:"), FGRMijnGroepen, rolTabs,
         FZoek, PCGroepen, Mijnlijstscherm::TGenereren::Verborgen},
        true);

    FVerwijderd.Clear();
    PCGroepen->setCurrentIndex(cKlas);
    ZoekVelden();
    FPanelRollen->setEnabled(false);
    UpdateActions();
}

// Saves nothing: removals that were not saved before this are forgotten.
void TVWOMijnGroepenFrame::DoneFrame()
{
    FVerwijderd.Clear();
}

// The two pick lists follow this source on IS_ID. The assigned list is not linked to it but reads
// it in BeforeOpen, so the source must be set before that list opens.
void TVWOMijnGroepenFrame::SetDSSCID(TDataSource* source)
{
    FDSSCID = source;
    for (TQumoClientDataSet* lijst : {CDSKlassen, CDSCursisten})
        lijst->SetMasterdataSource(source, source ? S("IS_ID") : QString());
}

// Kept for BeforeOpen, which takes U_ID from it. Null is allowed; the parameter then keeps its
// value.
void TVWOMijnGroepenFrame::SetLoginSource(TDataSource* source)
{
    FDSLogin = source;
}

// Without this call the add and delete actions have no rights from the form to go by.
// UpdateActions combines the two flags with the state of the lists.
void TVWOMijnGroepenFrame::SetRechten(bool insert, bool del)
{
    FInsert = insert;
    FDelete = del;
    UpdateActions();
}

void TVWOMijnGroepenFrame::OpenDatasets()
{
    // Lists that are already open are skipped, so a new call does not close the assigned list or
    // save it.
    for (TQumoClientDataSet* lijst : {CDSKlassen, CDSCursisten})
        if (!lijst->Active())
            lijst->Open();
    if (!CDSMijnGroepen->Active())
        CDSMijnGroepen->Open();
    // Repeated with the lists open, because ZoekVelden chooses its fields by what FindField finds.
    ZoekVelden();
    UpdateActions();
}

// The roles are read once; the fields, columns and boxes of each role take
// its names and the picker its descriptions.
void TVWOMijnGroepenFrame::SetRolCaptions()
{
    FraRollen->ToonRollen(*FCDSRollen, FRollen, FRollenGeladen, *CDSMijnGroepen, FRolBoxes);
}

// For callers that need a list: a page index outside the two, such as -1 without a page, raises an
// error instead of returning null.
TQumoClientDataSet* TVWOMijnGroepenFrame::PaginaLijst() const
{
    switch (PCGroepen->currentIndex()) {
    case cKlas:
        return CDSKlassen;
    case cCursist:
        return CDSCursisten;
    default:
        Qumoutils::RaiseClientError(S("Interne fout: Kon de huidige dataset niet bepalen."));
    }
}

TQumoDBgrid* TVWOMijnGroepenFrame::PaginaGrid() const
{
    switch (PCGroepen->currentIndex()) {
    case cKlas:
        return FGRKlassen;
    case cCursist:
        return FGRCursisten;
    default:
        Qumoutils::RaiseClientError(S("Interne fout: Kon de huidige grid niet bepalen."));
    }
}

// Goes through PaginaGrid, so an unknown page raises an error there. The reference gives the
// caller the frame's own ticks, not a copy.
TIDList& TVWOMijnGroepenFrame::PaginaTicks()
{
    return PaginaGrid() == FGRKlassen ? FTickKlassen : FTickCursisten;
}

void TVWOMijnGroepenFrame::UpdateActions()
{
    // The data source events are connected before the actions are made, so early calls have
    // nothing to set.
    if (!FPijlen.Modify)
        return;
    // The tab widget is made after the actions, so a call in between can still find it null.
    const int pagina = PCGroepen ? PCGroepen->currentIndex() : cKlas;
    // Does not use PaginaLijst, which raises an error for an unknown page; here that case gives
    // null and the add actions go off.
    TQumoClientDataSet* lijst = pagina == cKlas ? CDSKlassen : pagina == cCursist ? CDSCursisten : nullptr;
    const bool keuze = HeeftRijen(lijst) && CDSMijnGroepen->Active();
    const bool rijen = HeeftRijen(CDSMijnGroepen);
    Mijnlijstscherm::ZetPijlen(FPijlen, keuze && FInsert, keuze && FInsert, rijen && FDelete, rijen && FDelete,
                               CDSMijnGroepen->Active());
}

// The key is the row's own VLF_ID, so removing one group leaves the others of the same kind
// visible. It has to follow each change to FVerwijderd.
void TVWOMijnGroepenFrame::RenewFilter()
{
    Mijnlijst::ZetFilter(*CDSMijnGroepen, FVerwijderd, S("VLF_ID"));
    UpdateActions();
}

// The current row of page `soort` joins the list with the picker's roles,
// unless the list has it already.
void TVWOMijnGroepenFrame::AddCurrent(int soort)
{
    TQumoClientDataSet* lijst = CDSMijnGroepen;
    TQumoClientDataSet* bron = soort == cKlas ? CDSKlassen : CDSCursisten;
    const int id = bron->FieldByName(S(soort == cKlas ? "VWK_ID" : "VL_ID"))->AsInteger();
    const QString code = Veld(bron, "VWK_CODE");
    const QString omschrijving = Veld(bron, soort == cKlas ? "VWK_OMSCHRIJVING" : "LL_Omschrijving");
    // The kind is part of the test because the IDs come from different tables: class 12 and
    // participant 12 can both be in the list. A group that is found keeps its roles; the ones
    // chosen now are not added to it.
    if (Mijnlijst::Bevat(*lijst, S("VLF_SOURCE_FK"), id, S("VLF_SOURCE3_FK"), soort))
        return;
    if (Mijnlijst::NieuweRij(*lijst, FVerwijderd, S("VLF_ID"), [this] { RenewFilter(); }))
        lijst->FieldByName(S("VLF_TYPE"))->SetValue(cGroep);
    Mijnlijst::Vul(*lijst, [&] {
        lijst->FieldByName(S("VLF_SOURCE_FK"))->SetValue(id);
        // The school source must be set and have a row; it is not tested here.
        lijst->FieldByName(S("VLF_SOURCE2_FK"))->SetValue(FDSSCID->DataSet()->FieldByName(S("IS_ID"))->Value());
        lijst->FieldByName(S("VLF_SOURCE3_FK"))->SetValue(soort);
        lijst->FieldByName(S("VLF_ROLLEN"))->SetValue(FraRollen->GetSelected());
        lijst->FieldByName(S("VWK_CODE"))->SetValue(code);
        // LL_Omschrijving was declared with 81 characters, one more than is kept here, so a full
        // one loses its last character.
        lijst->FieldByName(S("OMSCHRIJVING"))->SetValue(omschrijving.left(80));
    });
}

void TVWOMijnGroepenFrame::AddSelected()
{
    if (!FPijlen.Add->isEnabled())
        return;
    TCursorGuard wacht;
    // Read once, so the whole run stores the same kind and reads the same pick list.
    const int soort = PCGroepen->currentIndex();
    // The ID field must be the one the page's grid ticks with: VWK_ID for classes, VL_ID for
    // participants.
    Mijnlijst::VoegGekozenToe(*PaginaLijst(), PaginaTicks(), S(soort == cKlas ? "VWK_ID" : "VL_ID"),
                              [this, soort] { AddCurrent(soort); });
    UpdateActions();
}

void TVWOMijnGroepenFrame::AddAll()
{
    if (!FPijlen.AddAll->isEnabled())
        return;
    TCursorGuard wacht;
    const int soort = PCGroepen->currentIndex();
    Mijnlijst::VoegAlleToe(*PaginaLijst(), false, false, [this, soort] { AddCurrent(soort); });
    UpdateActions();
}

void TVWOMijnGroepenFrame::Verwijder()
{
    if (!HeeftRijen(CDSMijnGroepen))
        return;
    // Just notes the row; it is neither deleted nor hidden yet. The callers renew the filter after
    // their walk, so the rows do not shift during it. An ID that is already noted is not added
    // twice.
    const int id = CDSMijnGroepen->FieldByName(S("VLF_ID"))->AsInteger();
    if (!FVerwijderd.Contains(id))
        FVerwijderd.Add(id);
}

void TVWOMijnGroepenFrame::DeleteSelected()
{
    if (!FPijlen.Delete->isEnabled())
        return;
    Mijnlijst::VerwijderGekozen(*CDSMijnGroepen, FTickLijst, S("VLF_ID"), false, [this] { Verwijder(); });
    RenewFilter();
}

void TVWOMijnGroepenFrame::DeleteAll()
{
    if (!FPijlen.DeleteAll->isEnabled())
        return;
    Mijnlijst::VerwijderAlle(*CDSMijnGroepen, FTickLijst, QString(), [this] { Verwijder(); });
    // Runs whatever VerwijderAlle returns; if nothing was noted, the filter comes out the same.
    RenewFilter();
}

// Removed rows are deleted from the last removed one back, then every
// change goes to the server at once.
void TVWOMijnGroepenFrame::SaveData()
{
    // Keyed on VLF_ID, matching what Verwijder notes and what the filter hides.
    Mijnlijst::Bewaar(CDSMijnGroepen, FVerwijderd, S("VLF_ID"));
}

QVariant TVWOMijnGroepenFrame::JobData() const
{
    TDataSet& ps = Mijnlijst::Personeelslid(*FOwner, S("Geen overzicht met personeelsleden gevonden, waarschuw QUMO."));
    TDataSet* school = FDSSCID ? FDSSCID->DataSet() : nullptr;
    // IS_ID and SC_ID become -1 when the school source is not set or has no row, so the job still
    // gets a value in both places.
    const auto schoolVeld = [school](const char* veld) {
        return HeeftRijen(school) ? school->FieldByName(S(veld))->Value() : QVariant(-1);
    };
    // The values carry no names, so their order is part of the agreement with the job.
    return TQumoForm::CreateJobData({CDSMijnGroepen->ParamByName(S("U_ID"))->Value(), schoolVeld("IS_ID"),
                                     schoolVeld("SC_ID"), ps.FieldByName(S("PS_ID"))->Value(),
                                     Mijnlijst::VeldOf(ps, S("DV_ID"), -1),
                                     FOperatie, Adminprefs::WerkDatum(), QString()});
}

void TVWOMijnGroepenFrame::GeneratemijnLeerlingen()
{
    // Saved first, so that the job finds the list on the server as it is on the screen.
    SaveData();
    const QVariant data = JobData();
    FOwner->ExecuteJob(cJobMijnGroepen, -1, data);
    // The reopening reads the list again after the job and, through AfterOpen, starts with no
    // removals.
    CDSMijnGroepen->Close();
    CDSMijnGroepen->Open();
}

// The search follows the current page's list.
void TVWOMijnGroepenFrame::ZoekVelden()
{
    const int pagina = PCGroepen->currentIndex();
    TQumoClientDataSet* lijst = pagina == cKlas ? CDSKlassen : pagina == cCursist ? CDSCursisten : nullptr;
    // An unknown page gives null, which takes the search off the previous page's list before
    // returning.
    FZoek->SetDataSet(lijst);
    if (!lijst)
        return;
    QStringList velden;
    if (lijst->FindField(S("VWK_CODE"))) {
        velden << S("VWK_CODE");
        if (lijst->FindField(S("VWK_OMSCHRIJVING")))
            velden << S("VWK_OMSCHRIJVING");
    }
    if (lijst->FindField(S("LL_NAAM")))
        velden << S("LL_NAAM") << S("LL_VOORNAAM");
    // takeFirst must not be called on an empty list, so without a known field the search keeps its
    // earlier names.
    if (velden.isEmpty())
        return;
    // The first name found is the one to locate on and the rest are searched too. Classes with
    // both fields locate on VWK_CODE and search VWK_OMSCHRIJVING. A list with VWK_CODE and LL_NAAM
    // but no VWK_OMSCHRIJVING locates on VWK_CODE and searches LL_NAAM and LL_VOORNAAM.
    FZoek->SetLocateFieldName(velden.takeFirst());
    FZoek->SetSearchFieldNames(velden);
}

// ---------------------------------------------------------------------------

TVWOMijnGroepenForm::TVWOMijnGroepenForm(QWidget* parent) : TMijnlijstForm(parent)
{
    SetCaption(S("VWO Hulpschermen: Pers Toegewezen groepen"));
    SetTabCaption(S("Toegewezen groepen"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPersoneelMetLoginForm"));
    SetRightsKey(S(cRights));
    FG = new TVWOMijnGroepenFrame(this);
    // Must come before the next line, because the data source handed over there is made in
    // InitFrame.
    FG->InitFrame();
    SetMainDataSource(FG->DSMijnGroepen());
    // A group joins through the frame's AddCurrent, which checks for doubles, and not through the
    // form's insert.
    OnCanInsert = [](TQumoDBForm&) { return false; };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FG);
    resize(1100, 640);
}

// Owns: the frame's list of removed rows, emptied with it.
TVWOMijnGroepenForm::~TVWOMijnGroepenForm()
{
    SilenceData();
    FG->DoneFrame();
}

void TVWOMijnGroepenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    TDataSource* school = SchoolBron(master);
    // The school, the rights and the login are set before OpenDatasets, since the BeforeOpen of
    // the assigned list reads both sources.
    FG->SetDSSCID(school);
    FG->SetRechten(MagToevoegen(), MagVerwijderen());
    FG->SetLoginSource(FindDataSourceWithField(master, S("U_ID")));
    VolgMaster(FG->CDSMijnGroepen, master, S("U_ID"));
    FG->SetRolCaptions();
    SetDateParams();
    // Without a school row the lists are not opened here.
    if (HeeftRijen(school->DataSet()))
        FG->OpenDatasets();
}

TCloseQueryResult TVWOMijnGroepenForm::CloseQuery()
{
    // The list saves as it closes; a refusal keeps the screen open with it.
    return BewaarBijSluiten([this] { FG->CDSMijnGroepen->Close(); }, true);
}
