/*
 * Lists HVN rows of one institution and turns the user's decisions about them into server jobs or
 * a prefilled wizard. TVWOHVNBasisForm carries the shared work; its TSoort picks the providers,
 * and the derived screens add their selection, buttons and columns. Ophalen determines the
 * institution, sets the parameters and opens the list. Actions on the selected row share
 * FHVNRecord and keep a fixed order: InitHVNRecord, VerzamelRijen for the ids, where needed
 * VulRecord for the details, then StartWizard or VerstuurStatus. Heropen afterwards reloads the
 * list and looks for the same row. OnLogin opens the enrolments list when the preferred
 * institution has any.
 */
#include "Frmvwohvnschermen.h"

#include "Adminprefs.h"
#include "Dlgdepartementcalls.h"
#include "Dlgvwoplaatsingen.h"
#include "Frawscdisplaylist.h"
#include "Fravwocursussen.h"
#include "Fravwoinschrijfwizard.h"
#include "Frmvwohvnaanmeldingfiche.h"
#include "Frmvwoinschrijfwizard.h"
#include "Pickerbasis.h"
#include "Vwohvnaanmeldingen.h"
#include "comn/Qumoutils.h"
#include "db/Booleanfields.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr auto cAanmeldingenProvider = "DSPSelectHVNAanmeldingen";
constexpr auto cPlaatsingenProvider = "DSPSelectHVNPlaatsingen";
constexpr auto cInschrijvingenProvider = "DSPSelectHVNInschrijvingen";
constexpr auto cModuleAanmeldingProvider = "DSPSelectHVNBModuleAanmelding";
constexpr auto cModuleProvider = "DSPSelectHVNBModule";
constexpr auto cAanmeldingsFicheProvider = "DSPSelectHVNAanmeldingsFiche";
constexpr auto cPlaatsingsFicheProvider = "DSPSelectHVNPlaatsingsFiche";
constexpr auto cInschrijfFicheProvider = "DSPSelectHVNInschrijfFiche";
constexpr auto cParamsProvider = "DSPSelectVWOParamsForCDS";
constexpr auto cUPCallProvider = "DSPDavinciGetRaadpleegUPCall";
constexpr auto cCallsProvider = "DSPDavinciCallsHVNPlaatsing";
constexpr auto cAantalProvider = "DSPSelectHVNAantalInschrijvingen";
constexpr auto cInstellingenProvider = "DSPBrowseVWOInstellingen";
constexpr auto cMasterBrowser = "TBrowseVWOInstellingCursistHulpschermenForm";
constexpr auto cModule = "adultcourses";

constexpr int cJobHVNStatus = 333;
constexpr int cJobWebservicecallOpnieuw = 346;
constexpr int cJobInschrijfwizard = 347;
constexpr int cJobVerwijderInschrijving = 427;
// Sent as the first element of the data of job 333, these values decide what goes into its last
// two elements. Action 4 carries the refusal type and the conclusion date, 5 carries -1 and an
// invalid date, 6 carries the placement status and the assignment date.
constexpr int cActieWeigering = 4;
constexpr int cActieAnnuleerWeigering = 5;
constexpr int cActiePlaatsingsstatus = 6;

constexpr auto cOphalen = "&Ophalen";
constexpr auto cLeegmaken = "&Leeg maken";
// These texts are both caption and name of a link. DoCreateLinkForm compares against them to know
// which form it gets, so use the constants wherever a link is meant.
constexpr auto cLinkWizard = "Inschrijfwizard";
constexpr auto cLinkDetailsAanmelding = "Details aanmelding";
constexpr auto cLinkDetailsPlaatsing = "Details plaatsing";

// A search on INSZ number must not be limited by date, yet the date parameters are filled all the
// same. These bounds are wide enough to take the place of the dates on screen.
const QDate cZoekVan(2000, 1, 1);
const QDate cZoekTot(2999, 1, 1);

// A missing field and a NULL both give 0, which callers cannot tell from a stored 0. That is why
// DavinciCommunicatie tests the school for > 0 instead of looking for a special value.
int Geheel(TDataSet& ds, const char* field)
{
    TField* f = ds.FindField(S(field));
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

// A field the provider does not deliver gives an empty text instead of an error.
QString Tekst(TDataSet& ds, const char* field)
{
    TField* f = ds.FindField(S(field));
    return f ? f->AsString() : QString();
}

// Builds the lists in the message of VerstuurStatus: 12 and 15 give "12, 15", an empty list gives
// "geen".
QString Namen(const QList<int>& ids)
{
    QStringList namen;
    for (int id : ids)
        namen << QString::number(id);
    return namen.isEmpty() ? S("geen") : namen.join(S(", "));
}

} // namespace

// --- the login event

namespace Frmvwohvnschermen {

// Counts with a data set of its own, apart from any screen. The result 0 stands for no enrolments,
// but also for no institution, no connection or a failed query; OnLogin treats these alike and
// opens nothing.
int AantalInschrijvingen(const std::shared_ptr<TCustomQumoConnection>& connection, int instellingID)
{
    if (instellingID <= 0 || !connection)
        return 0;
    try {
        TQumoClientDataSet aantal(S(cAantalProvider));
        // There is no form here to supply a connection, so it is set by hand, before FetchParams
        // needs it.
        aantal.SetConnection(connection);
        aantal.FetchParams();
        aantal.ParamByName(S("IS_ID"))->SetAsInteger(instellingID);
        aantal.Open();
        const int resultaat = aantal.IsEmpty() ? 0 : aantal.FieldByName(S("Aantal"))->AsInteger();
        aantal.Close();
        return resultaat;
    } catch (...) {
        // Counting never stops a login.
        return 0;
    }
}

void OnLogin()
{
    // The conditions run from cheap to costly: the preference, the session and only then the query
    // on the server. The first one that is not met ends the login event without a message.
    if (!Adminprefs::ShowHVNInschrijvingen())
        return;
    const TDMQumo* session = DMQumo();
    if (!session)
        return;
    if (AantalInschrijvingen(session->GetConnection(), Adminprefs::VoorkeurInstelling()) <= 0)
        return;
    // Processing events can run code that destroys the new form. The QPointer then becomes null
    // and the test below skips the showing.
    QPointer<TQumoForm> form = Mgrdock::NewQumoForm(nullptr, TVWOHVNInschrijvingenForm::StaticClassName());
    QApplication::processEvents();
    if (form)
        Mgrdock::ShowQumoForm(*form);
    QApplication::processEvents();
}

void RegisterLoginEvent(TFormManager& manager, const QString& module)
{
    manager.RegisterLoginEvent(S(LoginEventName), module, [] { OnLogin(); });
}

} // namespace Frmvwohvnschermen

// --- what the three lists share

TVWOHVNBasisForm::TVWOHVNBasisForm(QWidget* parent, TSoort soort) : TQumoDBForm(parent), FSoort(soort)
{
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S(cMasterBrowser));
    // The kind is fixed at construction and chooses both the list provider and the one for the
    // details of a row. Whatever is not Aanmeldingen or Plaatsingen gets the providers of the
    // enrolments.
    const char* provider = soort == TSoort::Aanmeldingen   ? cAanmeldingenProvider
                           : soort == TSoort::Plaatsingen ? cPlaatsingenProvider
                                                          : cInschrijvingenProvider;
    const char* fiche = soort == TSoort::Aanmeldingen   ? cAanmeldingsFicheProvider
                        : soort == TSoort::Plaatsingen ? cPlaatsingsFicheProvider
                                                       : cInschrijfFicheProvider;
    FLijst = CreateClientDataSet(S(provider), S("CDSLijst"));
    FLijst->SetIDField(S("HA_ID"));
    FLijst->SetReadOnly(true);
    FLijst->SetIndexFieldNames(S("HA_FAMILIENAAM"));
    // The flags of a row as check columns.
    TBitBooleanField::Create(*FLijst, S("HA_PLAATSINGSWEIGERING"), S("HA_FLAGS"), 0);
    TBitBooleanField::Create(*FLijst, S("HA_OMGEZET"), S("HA_FLAGS"), 1);
    TBitBooleanField::Create(*FLijst, S("HA_PLAATSING"), S("HA_FLAGS"), 2);
    // The last argument is a bit position, so 4 is the mask 16 that UpdateControls tests. Two
    // names read this same bit because the registrations list shows HA_DUBBELELLFICHE and the
    // placements list HA_DUBBELEFICHE.
    TBitBooleanField::Create(*FLijst, S("HA_DUBBELELLFICHE"), S("HA_FLAGS"), 4);
    TBitBooleanField::Create(*FLijst, S("HA_DUBBELEFICHE"), S("HA_FLAGS"), 4);
    // The derived constructors replace this handler with one that also chooses the columns, and
    // must therefore call UpdateControls themselves. AfterClose and AfterScroll are not replaced;
    // scrolling counts because the buttons depend on the current row.
    FLijst->AfterOpen = [this](TDataSet&) { UpdateControls(); };
    FLijst->AfterClose = [this](TDataSet&) { UpdateControls(); };
    FLijst->AfterScroll = [this](TDataSet&) { UpdateControls(); };
    FDSLijst = CreateDataSource(FLijst);
    SetMainDataSource(FDSLijst);
    SetStatusFields({S("HA_FAMILIENAAM"), S("HA_VOORNAAM"), S("HA_RIJKSREGISTERNUMMER")});

    // The two providers take different parameters: HA_ID for the registrations, and IMV_ID, RRNR
    // and SC_ID for the other lists. VerzamelRijen has to branch the same way.
    FModules = CreateClientDataSet(S(soort == TSoort::Aanmeldingen ? cModuleAanmeldingProvider : cModuleProvider),
                                   S("CDSModules"));
    FModules->SetReadOnly(true);
    FFiche = CreateClientDataSet(S(fiche), S("CDSFicheRij"));
    FFiche->SetReadOnly(true);
    FUPCall = CreateClientDataSet(S(cUPCallProvider), S("CDSUPCall"));
    FUPCall->SetReadOnly(true);
    FInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);

    AddFormLink(S(cLinkWizard), S(cLinkWizard), TVWOInschrijfWizardForm::StaticClassName());
    if (TQumoFormLink* wizard = FindFormLink(S(cLinkWizard))) {
        // The wizard has its own button, BSchrijfIn, which fills FHVNRecord first. Opened as an
        // ordinary link it would receive the record as the last action left it.
        wizard->Hidden = true;
        wizard->Snapshot = true;
    }
    const char* details = soort == TSoort::Aanmeldingen ? cLinkDetailsAanmelding : cLinkDetailsPlaatsing;
    AddFormLink(S(details), S(details), TVWOHVNAanmeldingFicheForm::StaticClassName(), true);
    FindFormLink(S(details))->ReadOnly = true;

    // The grid and the button row are made here but not yet placed. Each derived constructor adds
    // them to FLayout itself, so that a selection box can come above the grid.
    FLayout = new QVBoxLayout(this);
    FGrid = Named<TQumoDBgrid>(S("GRLijst"), this);
    FGrid->SetDataSource(FDSLijst);
    FGrid->OnDblClick = Guarded([this] { DavinciCommunicatie(); });

    FKnoppen = new QHBoxLayout();
    FSchrijfIn = Named<QPushButton>(S("BSchrijfIn"), S("&Schrijf in"), this);
    connect(FSchrijfIn, &QPushButton::clicked, this, Guarded([this] { SchrijfIn(); }));
    FRaadpleegUP = Named<QPushButton>(S("BRaadpleegUP"), S("&Raadpleeg uniek persoon"), this);
    connect(FRaadpleegUP, &QPushButton::clicked, this, Guarded([this] { RaadpleegUniekPersoon(); }));
    FKnoppen->addWidget(FSchrijfIn);
    FKnoppen->addWidget(FRaadpleegUP);
    // Stays empty for now. MaakLinkKnoppen fills it from InitDataModule, when the derived
    // constructors have added their own links too.
    FLinkKnoppen = new QHBoxLayout();
    FKnoppen->addLayout(FLinkKnoppen);
    FKnoppen->addStretch(1);
}

// Owns: the wizard this screen opened (it works on this screen's job id).
TVWOHVNBasisForm::~TVWOHVNBasisForm()
{
    SilenceData();
    // Deleting a null pointer does nothing, so no test is needed for a screen that never started a
    // wizard.
    delete TheWizardForm.data();
    delete TheWizardInstellingForm.data();
}

void TVWOHVNBasisForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    MaakLinkKnoppen();
    UpdateControls();
}

// Only adds buttons and removes none, so it must run once per screen; a second run would show
// every link twice.
void TVWOHVNBasisForm::MaakLinkKnoppen()
{
    for (const TQumoFormLink* link : OfferedFormLinks()) {
        auto* knop = Named<QPushButton>(S("ALink_") + link->Name, link->Caption, this);
        // The click handler keeps a copy of the name, not the pointer to the link, and
        // OpenFormLink finds the link again by that name. Without a current row a click does
        // nothing.
        const QString naam = link->Name;
        connect(knop, &QPushButton::clicked, this, Guarded([this, naam] {
                    if (HeeftRijen())
                        OpenFormLink(naam);
                }));
        FLinkKnoppen->addWidget(knop);
    }
}

void TVWOHVNBasisForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    FGetoond = true;
}

void TVWOHVNBasisForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Without a connection the date stays as it was; BepaalInstelling and ZetStandaardPeriode try
    // again when it is still invalid.
    if (auto connection = GetConnection())
        ServerDatum = connection->GetServerDatum();
}

void TVWOHVNBasisForm::BepaalInstelling()
{
    // Everything is reset first, so a failed attempt cannot leave the previous institution in
    // place. The current row of the master browser wins; the preferred institution is tried only
    // when that browser gives no row. An FISID of 0 or less after both attempts raises an error.
    FISID = -1;
    FSCID = -1;
    FISNR.clear();
    // The browser's source need not hold the institution itself, so a source with the field IS_ID
    // is looked up starting from it.
    TDataSource* bron = MasterBrowserSource() ? FindDataSourceWithField(MasterBrowserSource(), S("IS_ID")) : nullptr;
    TDataSet* instelling = bron ? bron->DataSet() : nullptr;
    if (instelling && instelling->Active() && !instelling->IsEmpty()) {
        FISID = instelling->FieldByName(S("IS_ID"))->AsInteger();
        FSCID = Geheel(*instelling, "SC_ID");
        FISNR = Tekst(*instelling, "SC_INSTELLINGSNUMMER");
    } else if (Adminprefs::VoorkeurInstelling() > 0) {
        // Opened without a list (after the login): the preferred institution.
        FInstellingen->Close();
        FInstellingen->Open();
        if (FInstellingen->Locate(S("IS_ID"), Adminprefs::VoorkeurInstelling())) {
            FISID = FInstellingen->FieldByName(S("IS_ID"))->AsInteger();
            FSCID = Geheel(*FInstellingen, "SC_ID");
            FISNR = Tekst(*FInstellingen, "SC_INSTELLINGSNUMMER");
        }
        FInstellingen->Close();
    }
    if (FISID <= 0)
        Qumoutils::RaiseClientError(S("Kon de instelling niet bepalen"));
    if (!ServerDatum.isValid()) {
        if (auto connection = GetConnection())
            ServerDatum = connection->GetServerDatum();
    }
}

void TVWOHVNBasisForm::ZetStandaardPeriode(TQumoDBDateEdit* van, TQumoDBDateEdit* tot)
{
    if (!ServerDatum.isValid()) {
        if (auto connection = GetConnection())
            ServerDatum = connection->GetServerDatum();
    }
    // Twelve weeks is 84 days: with server date 25/03/2024 the period runs from 01/01/2024 up to
    // and including 25/03/2024. The server's date is used, so the clock of the workstation plays
    // no part.
    van->SetDate(ServerDatum.addDays(-12 * 7));
    tot->SetDate(ServerDatum);
}

// The test to make before reading a field of the current row; it is false for a closed list as
// well as for an empty one.
bool TVWOHVNBasisForm::HeeftRijen() const
{
    return FLijst->Active() && !FLijst->IsEmpty();
}

// One of the two names is enough. When both are empty the person is still unknown, which is the
// case BRaadpleegUP is meant for.
bool TVWOHVNBasisForm::HeeftNaam() const
{
    return HeeftRijen()
           && (!FLijst->FieldByName(S("HA_FAMILIENAAM"))->AsString().isEmpty()
               || !FLijst->FieldByName(S("HA_VOORNAAM"))->AsString().isEmpty());
}

void TVWOHVNBasisForm::UpdateControls()
{
    // Enrolling asks for a name and the selection of new rows. Consulting the unique person asks
    // for the reverse, both names empty, and for bit 4 (mask 16) of HA_FLAGS to be clear. The two
    // buttons are therefore never enabled together.
    FSchrijfIn->setEnabled(HeeftNaam() && Nieuw());
    bool raadpleeg = false;
    if (HeeftRijen()) {
        const int vlaggen = FLijst->FieldByName(S("HA_FLAGS"))->AsInteger();
        raadpleeg = (vlaggen & 16) == 0 && FLijst->FieldByName(S("HA_FAMILIENAAM"))->AsString().isEmpty()
                    && FLijst->FieldByName(S("HA_VOORNAAM"))->AsString().isEmpty();
    }
    FRaadpleegUP->setEnabled(raadpleeg);
    // Null on the enrolments list, which has no such button. The caption follows the same test as
    // OphalenClick, so it announces what the next click does.
    if (FOphalen)
        FOphalen->setText(FLijst->Active() ? S(cLeegmaken) : S(cOphalen));
}

void TVWOHVNBasisForm::ZetSelectieActief(bool actief)
{
    if (FSelectie)
        FSelectie->setEnabled(actief);
}

void TVWOHVNBasisForm::Ophalen()
{
    // Goes first because it may raise: the selection and the rows on screen are then still
    // untouched.
    BepaalInstelling();
    // The selection is locked while its result is shown, so the filters on screen keep matching
    // the rows. Leegmaken unlocks it.
    ZetSelectieActief(false);
    FLijst->Close();
    FLijst->FetchParams();
    FLijst->ParamByName(S("SC_ID"))->SetAsInteger(FSCID);
    // The derived screen fills its own parameters here. BepaalInstelling has already run, so FISNR
    // is known, and FetchParams has supplied the parameters to fill.
    ZetParameters();
    FLijst->Open();
    UpdateControls();
}

void TVWOHVNBasisForm::Leegmaken()
{
    FLijst->Close();
    // A number left behind would win over the dates at the next fetch. The dates themselves are
    // kept.
    if (FINSZ)
        FINSZ->clear();
    ZetSelectieActief(true);
    UpdateControls();
}

void TVWOHVNBasisForm::OphalenClick()
{
    if (FLijst->Active())
        Leegmaken();
    else
        Ophalen();
}

void TVWOHVNBasisForm::Heropen()
{
    // A closed list has no rows to refresh. The enrolments are fetched then, since that screen has
    // no button to do so; the other two stay closed until the user asks for them.
    if (!FLijst->Active()) {
        if (FSoort == TSoort::Inschrijvingen)
            Ophalen();
        return;
    }
    // Read before Close, because the current row is gone afterwards. The list is opened again with
    // the parameters it already had, and a row that no longer meets them is simply not found.
    const QVariant id = FLijst->FieldByName(S("HA_ID"))->Value();
    FLijst->Close();
    FLijst->Open();
    if (!id.isNull())
        FLijst->Locate(S("HA_ID"), id);
    UpdateControls();
}

// Step 2: the applicant's rows.
void TVWOHVNBasisForm::VerzamelRijen()
{
    if (!HeeftRijen())
        Qumoutils::RaiseClientError(S("HVN aanmeldrecord niet gevonden"));
    // Builds the list of ids afresh, with the selected row as entry 0; VulRecord takes the general
    // data of the applicant from that entry. If row 101 is selected and FModules gives 102 and
    // 103, a placement ends with three entries.
    FHVNRecord.AanmeldRecords.clear();
    THVNAanmeldrecord eerste;
    eerste.HVNID = FLijst->FieldByName(S("HA_ID"))->AsInteger();
    FHVNRecord.AanmeldRecords.append(eerste);
    FModules->Close();
    if (FSoort == TSoort::Aanmeldingen) {
        FModules->FetchParams();
        FModules->ParamByName(S("HA_ID"))->SetAsInteger(eerste.HVNID);
        FModules->Open();
        // A registration gets at most one further module, and a result row with a NULL HA_ID
        // counts as none.
        if (!FModules->IsEmpty() && !FModules->FieldByName(S("HA_ID"))->IsNull()) {
            THVNAanmeldrecord tweede;
            tweede.HVNID = FModules->FieldByName(S("HA_ID"))->AsInteger();
            FHVNRecord.AanmeldRecords.append(tweede);
        }
    } else {
        // Becomes 0 when IMV_VWOKLAS_FK is NULL or absent, as Geheel does not distinguish the two.
        FHVNRecord.VWKID = Geheel(*FLijst, "IMV_VWOKLAS_FK");
        FModules->FetchParams();
        // The other modules are found by ingerichte modulevariant, national number and school
        // together, not by HA_ID as for a registration.
        FModules->ParamByName(S("IMV_ID"))->SetAsInteger(Geheel(*FLijst, "HA_VWOINGMODULEVARIANT_FK"));
        FModules->ParamByName(S("RRNR"))->SetAsString(Tekst(*FLijst, "HA_RIJKSREGISTERNUMMER"));
        FModules->ParamByName(S("SC_ID"))->SetAsInteger(Geheel(*FLijst, "HA_SCHOOL_FK"));
        FModules->Open();
        if (!FModules->IsEmpty() && !FModules->FieldByName(S("HA_ID"))->IsNull()) {
            for (FModules->First(); !FModules->Eof(); FModules->Next()) {
                THVNAanmeldrecord verder;
                verder.HVNID = FModules->FieldByName(S("HA_ID"))->AsInteger();
                FHVNRecord.AanmeldRecords.append(verder);
            }
        }
    }
    FModules->Close();
    // Set here and not in VulRecord, because WijzigPlaatsingsstatus passes the number to its
    // dialog without calling VulRecord.
    FHVNRecord.AantalRecords = int(FHVNRecord.AanmeldRecords.size());
}

// Step 3: every module's row into the record.
void TVWOHVNBasisForm::VulRecord()
{
    // Enrolments count as placements too, so their placement part is filled and checked as well.
    // IsInschrijving is what tells them apart afterwards.
    const bool plaatsing = FSoort != TSoort::Aanmeldingen;
    for (int i = 0; i < FHVNRecord.AanmeldRecords.size(); ++i) {
        FFiche->Close();
        FFiche->FetchParams();
        FFiche->ParamByName(S("HA_ID"))->SetAsInteger(FHVNRecord.AanmeldRecords.at(i).HVNID);
        // Looked up with FindParam because the parameter is optional: where a provider does not
        // have it, the step is skipped. The date is the working date from the preferences.
        if (TParam* datum = FFiche->FindParam(S("Datum")))
            datum->SetValue(Adminprefs::WerkDatum().date());
        FFiche->Open();
        if (FFiche->IsEmpty()) {
            // Closed before the error is raised, since raising leaves the method at once.
            FFiche->Close();
            Qumoutils::RaiseClientError(S("HVN aanmeldrecord niet gevonden"));
        }
        // The general data is taken once, from the selected row; the module data is filled for
        // every index. The two flags are set after FillAlgemeen and are in place before the first
        // CheckRecord.
        if (i == 0) {
            Vwohvnaanmeldingen::FillAlgemeen(FHVNRecord, *FFiche);
            FHVNRecord.IsPlaatsing = plaatsing;
            FHVNRecord.IsInschrijving = FSoort == TSoort::Inschrijvingen;
        }
        Vwohvnaanmeldingen::FillAanmelding(FHVNRecord, i, *FFiche);
        if (plaatsing) {
            Vwohvnaanmeldingen::FillPlaatsing(FHVNRecord, i, *FFiche);
            Vwohvnaanmeldingen::CheckRecord(FHVNRecord, i);
        }
        FFiche->Close();
    }
    // Only a message: after OK the action goes on with that one module.
    if (FHVNRecord.AantalRecords == 1)
        Qumodlg::MessageDlg(S("Er werd maar 1 module gevonden in de lijst"), mtWarning, {mbOK});
}

void TVWOHVNBasisForm::SchrijfIn()
{
    StartWizard();
}

// Step 4: the wizard, prefilled with the applicant.
void TVWOHVNBasisForm::StartWizard()
{
    // One wizard per screen: the one started before goes first.
    try {
        delete TheWizardForm.data();
        delete TheWizardInstellingForm.data();
    } catch (...) {
    }
    // Cleared before the steps below, any of which can raise; the screen then holds no pointer to
    // a wizard that has been deleted.
    TheWizardForm = nullptr;
    TheWizardInstellingForm = nullptr;
    // Fetched before the link opens, because DoCreateLinkForm passes it to the wizard and later
    // cleans up job 347 under the same id.
    IJobID = GetJobID();
    Vwohvnaanmeldingen::InitHVNRecord(FHVNRecord);
    VerzamelRijen();
    VulRecord();
    // Leads to DoCreateLinkForm, which hands over FHVNRecord, so the record must be complete by
    // now. If one of the steps above raises, no wizard opens.
    OpenFormLink(S(cLinkWizard));
}

void TVWOHVNBasisForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    if (link.Name == QLatin1String(cLinkDetailsAanmelding) || link.Name == QLatin1String(cLinkDetailsPlaatsing)) {
        // The same form serves both links; the name of the link decides whether the placement page
        // is shown.
        if (auto* fiche = dynamic_cast<TVWOHVNAanmeldingFicheForm*>(&form))
            fiche->SetShowPlaasting(link.Name == QLatin1String(cLinkDetailsPlaatsing));
        return;
    }
    if (link.Name != QLatin1String(cLinkWizard))
        return;
    auto* wizard = dynamic_cast<TVWOInschrijfWizardForm*>(&form);
    if (!wizard)
        return;
    // Remembered, together with its institution list, so that the next StartWizard or the
    // destructor can delete both.
    TheWizardForm = wizard;
    TheWizardInstellingForm = wizard->GetMasterBrowserForm();
    wizard->JobID = IJobID;
    wizard->SetCallFromHVN(true);
    wizard->SetHVNRecord(FHVNRecord);
    wizard->SetleerlingID(FHVNRecord.LeerlingID);
    // The callback holds this screen weakly and stops if it is gone. The job id is captured by
    // value, because IJobID changes when another wizard is started and the callback must clean up
    // the job of its own.
    QPointer<TVWOHVNBasisForm> zelf(this);
    const int jobID = IJobID;
    wizard->SetCorrectVerlopen([zelf, jobID](const THVNRecord&) {
        if (!zelf)
            return;
        zelf->Heropen();
        zelf->CleanJob(cJobInschrijfwizard, jobID, QVariant());
    });
    // The institution from the record goes first, with that of the list as fallback: an ISID of 0
    // and an FISID of 12 give 12.
    if (wizard->FWizard && wizard->FWizard->VWOCursussenFrame1)
        wizard->FWizard->VWOCursussenFrame1->DefaultISID = FHVNRecord.ISID > 0 ? FHVNRecord.ISID : FISID;
}

// Step 5: one job 333 per module.
void TVWOHVNBasisForm::VerstuurStatus(int actie, int keuze, const QDate& datum)
{
    // Every id starts in open and moves to verstuurd once its job has returned. If the second of
    // 101, 102 and 103 fails, the message names 101 as sent and 102 and 103 as not sent.
    QList<int> verstuurd;
    QList<int> open;
    for (const THVNAanmeldrecord& module : std::as_const(FHVNRecord.AanmeldRecords))
        open << module.HVNID;
    try {
        for (const THVNAanmeldrecord& module : std::as_const(FHVNRecord.AanmeldRecords)) {
            // The order is fixed: action, 0, HVN id, choice, date. An invalid date is still passed
            // as an element, so the data has five elements in each case.
            jd = CreateJobData({QVariant::fromValue<qint32>(actie), QVariant::fromValue<qint32>(0),
                                QVariant::fromValue<qint32>(module.HVNID), QVariant::fromValue<qint32>(keuze),
                                datum.isValid() ? QVariant(datum) : QVariant(QDate())});
            ExecuteJob(cJobHVNStatus, -1, jd);
            verstuurd << module.HVNID;
            open.removeOne(module.HVNID);
        }
    } catch (const EQumoError& fout) {
        // What went before stays sent: say which, and show the rows as they are.
        try {
            // Has its own try block, so that a failing refresh does not take the place of the
            // error that stopped the sending.
            Heropen();
        } catch (...) {
        }
        Qumoutils::RaiseClientError(S("Versturen naar HVN mislukt: %1\r\nVerstuurd: %2\r\nNiet verstuurd: %3")
                                        .arg(fout.Message(), Namen(verstuurd), Namen(open)));
    }
    Heropen();
}

// Step 6: the last consultation of the unique person, queued again.
void TVWOHVNBasisForm::RaadpleegUniekPersoon()
{
    if (!HeeftRijen())
        return;
    FUPCall->Close();
    FUPCall->FetchParams();
    FUPCall->ParamByName(S("HA_ID"))->SetAsInteger(FLijst->FieldByName(S("HA_ID"))->AsInteger());
    FUPCall->Open();
    if (FUPCall->IsEmpty()) {
        FUPCall->Close();
        Qumoutils::RaiseClientError(
            S("Er werd nog geen raadpleeg uniek persoon call gevonden.\r\nActie kan niet uitgevoerd worden"));
    }
    // Both values are read before the data set closes, because the job below needs them.
    const qint64 call = FUPCall->FieldByName(S("WC_ID"))->AsLargeInt();
    const int status = FUPCall->FieldByName(S("ID_STATUSOBJECT"))->AsInteger();
    FUPCall->Close();
    const QString resultaat =
        ExecuteJob(cJobWebservicecallOpnieuw, -1, CreateJobData({QVariant::fromValue<qint64>(call), QVariant(status)}));
    // The job answers with a text: empty means it was accepted, anything else is shown to the user
    // as an error.
    if (!resultaat.isEmpty())
        Qumoutils::RaiseClientError(resultaat);
}

// Step 8: the Davinci calls of the row.
void TVWOHVNBasisForm::DavinciCommunicatie()
{
    if (!HeeftRijen())
        return;
    // Made with new and WA_DeleteOnClose, so the dialog removes itself when it closes. It must not
    // be touched after ShowModal.
    auto* dialog = new TDepartementCallsDialog(nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SetConnection(GetConnection());
    dialog->SetHeader(S("Davinci communicatie voor cursist %s %s"),
                      {FLijst->FieldByName(S("HA_FAMILIENAAM"))->AsString(),
                       FLijst->FieldByName(S("HA_VOORNAAM"))->AsString()});
    // The school found by the last Ophalen is preferred; when that is not a positive number, the
    // school of the row is used. School 7 and row 101 give "SC_ID=7,HA_ID=101".
    const int school = FSCID > 0 ? FSCID : Geheel(*FLijst, "HA_SCHOOL_FK");
    dialog->InitData(DMQumo(), S(cCallsProvider),
                     S("SC_ID=%1,HA_ID=%2").arg(school).arg(FLijst->FieldByName(S("HA_ID"))->AsInteger()));
    dialog->CallsFrame()->ShowOverzichtOnly();
    Qumodlg::CenterOnScreen(*dialog);
    dialog->ShowModal();
}

// --- the registrations

TVWOHVNAanmeldingenForm::TVWOHVNAanmeldingenForm(QWidget* parent) : TVWOHVNBasisForm(parent, TSoort::Aanmeldingen)
{
    SetCaption(S("VWO Hulpschermen: HVN - Aanmeldingen"));
    SetTabCaption(S("HVN Aanmeldingen"));
    FTypes = CreateClientDataSet(S(cParamsProvider), S("CDSWeigeringTypes"));
    FTypes->SetReadOnly(true);
    FDSTypes = CreateDataSource(FTypes);
    AddFormLink(S("KBI uitwisseling"), S("KBI uitwisseling"), S("TVWOHVNKBIForm"));
    AddFormLink(S("MAGDA KBI uitwisseling"), S("MAGDA KBI uitwisseling"), S("TVWOCursistMAGDAKBIForm"));
    AddReportDef(S("KBI Dossier"), S("KBIDossier.arf"));

    FSelectie = Named<QGroupBox>(S("GBSelectie"), S("Selectie..."), this);
    auto* selectie = new QGridLayout(FSelectie);
    FVan = Basescreens::DateBox(FSelectie, S("DEVan"));
    FTot = Basescreens::DateBox(FSelectie, S("DETot"));
    selectie->addWidget(new QLabel(S("Aanmelddatum van"), FSelectie), 0, 0);
    selectie->addWidget(FVan, 0, 1);
    selectie->addWidget(new QLabel(S("tot en met"), FSelectie), 0, 2);
    selectie->addWidget(FTot, 0, 3);
    FNieuw = Named<QRadioButton>(S("RBNieuweAanmeldingen"), S("Nieuwe aanmeldingen"), FSelectie);
    // Checked before the signals are connected below, so this does not yet call UpdateControls on
    // a half-built screen.
    FNieuw->setChecked(true);
    FGeweigerd = Named<QRadioButton>(S("RBGeweigerdeAanmeldingen"), S("Geweigerde aanmeldingen"), FSelectie);
    FOmgezet = Named<QRadioButton>(S("RBOmgezet"), S("Omgezet naar inschrijving"), FSelectie);
    selectie->addWidget(FNieuw, 1, 0, 1, 2);
    selectie->addWidget(FGeweigerd, 2, 0, 1, 2);
    selectie->addWidget(FOmgezet, 3, 0, 1, 2);
    FCentrum =
        Named<QCheckBox>(S("CBGewenstCentrum"), S("Toon enkel aanmeldingen met gewenst centrum"), FSelectie);
    selectie->addWidget(FCentrum, 1, 2, 1, 2);
    FINSZ = Named<QLineEdit>(S("EINSZ"), FSelectie);
    FINSZ->setToolTip(S("Bij het zoeken op INSZ nummer wordt geen rekening \r\ngehouden met de ingegeven aanmelddata"));
    selectie->addWidget(new QLabel(S("Zoek op insz nummer"), FSelectie), 2, 2);
    selectie->addWidget(FINSZ, 2, 3);
    FOphalen = Named<QPushButton>(S("BOphalen"), S(cOphalen), this);
    connect(FOphalen, &QPushButton::clicked, this, Guarded([this] { OphalenClick(); }));
    // A change of choice emits toggled twice, for the button going off and the one going on.
    // UpdateControls only derives states from what is selected, so the second run completes the
    // first.
    for (QRadioButton* knop : {FNieuw, FGeweigerd, FOmgezet})
        connect(knop, &QRadioButton::toggled, this, [this] { UpdateControls(); });
    for (QLineEdit* edit : {static_cast<QLineEdit*>(FVan), static_cast<QLineEdit*>(FTot), FINSZ})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateControls(); });

    FVerstuur = Named<QPushButton>(S("BVerstuurWeigering"), S("&Verstuur plaatsingsweigering"), this);
    connect(FVerstuur, &QPushButton::clicked, this, Guarded([this] { VerstuurPlaatsingsweigering(); }));
    FAnnuleer = Named<QPushButton>(S("BAnnuleerWeigering"), S("&Annuleer plaatsingsweigering"), this);
    connect(FAnnuleer, &QPushButton::clicked, this, Guarded([this] { AnnuleerPlaatsingsweigering(); }));
    // Position 0 is BSchrijfIn, so the row becomes enrol, send refusal, cancel refusal, consult,
    // followed by the links.
    FKnoppen->insertWidget(1, FVerstuur);
    FKnoppen->insertWidget(2, FAnnuleer);

    auto* boven = new QHBoxLayout();
    boven->addWidget(FSelectie, 1);
    boven->addWidget(FOphalen, 0, Qt::AlignBottom);
    FLayout->addLayout(boven);
    FLayout->addWidget(Grid(), 1);
    FLayout->addLayout(FKnoppen);

    // Takes the place of the handler of the base class, hence the call of UpdateControls at its
    // end. The columns are chosen again at every open, and their order here is the order asked
    // for.
    CDSLijst()->AfterOpen = [this](TDataSet& ds) {
        ds.ShowOnlyFields({{"HA_FAMILIENAAM", "Familienaam"},
                           {"HA_VOORNAAM", "Voornaam"},
                           {"HA_GESLACHT", "Geslacht"},
                           {"HA_RIJKSREGISTERNUMMER", "INSZ nummer"},
                           {"HA_GEBOORTEDATUM", "Geboortedatum"},
                           {"HA_GEBOORTEPLAATS", "Geboorteplaats"},
                           {"LN_NAAM", "Geboorteland"},
                           {"HA_AANMELDINGSDATUM", "Aanmeldingsdatum"},
                           {"VMV_CODE", "Modulevariant"},
                           {"VOM_CODE", "Module"},
                           {"VOM_OMSCHRIJVING", "Omschrijving module"},
                           {"VOO_CODEAANMELDING", "Opleidingsvariant"},
                           {"VOO_OMSCHRIJVINGAANMELDING", "Omschrijving opleidingsvariant"},
                           {"HA_AANTALLESSENPERWEEK", "# lessen per week"},
                           {"HA_ADRESSTRAAT", "Straat"},
                           {"HA_ADRESSTRAATNR", "Nr"},
                           {"HA_ADRESSTRAATBUS", "Bus"},
                           {"HA_ADRESPOSTCODE", "Postcode"},
                           {"HA_ADRESGEMEENTE", "Gemeente"},
                           {"HA_GEWENSTECENTRA", "Gewenst centrum"},
                           {"HA_GEWENSTESTARTDATUM", "Gewenste startdatum"},
                           {"HA_WERKSITUATIES", "Werksituatie"},
                           {"HA_DUBBELELLFICHE", "Dubbele leerlingfiche"},
                           {"VWA_CODE", "Traject"}});
        UpdateControls();
    };
}

void TVWOHVNAanmeldingenForm::showEvent(QShowEvent* event)
{
    TVWOHVNBasisForm::showEvent(event);
    if (!event->spontaneous() && !FPeriodeGezet) {
        // Set before the work starts: a later show then leaves the dates the user entered alone
        // and does not fetch again.
        FPeriodeGezet = true;
        ZetStandaardPeriode(FVan, FTot);
        FTypes->FetchParams();
        FTypes->ParamByName(S("P_TYPE"))->SetAsString(S("VWPW"));
        // The refusal types are opened before the list and in the same action, so an error there
        // also prevents the fetch.
        Qumodlg::RunAction([this] {
            FTypes->Open();
            Ophalen();
        });
    }
}

void TVWOHVNAanmeldingenForm::ZetParameters()
{
    TQumoClientDataSet* ds = CDSLijst();
    const QString insz = FINSZ->text().trimmed();
    // An INSZ number replaces the date range by the years 2000 to 2999 and sets ZoekRR to 1. The
    // radio buttons and the centre filter below still apply to such a search.
    if (!insz.isEmpty()) {
        ds->ParamByName(S("van"))->SetValue(cZoekVan);
        ds->ParamByName(S("tot"))->SetValue(cZoekTot);
        ds->ParamByName(S("RijksRegNr"))->SetAsString(insz);
        ds->ParamByName(S("ZoekRR"))->SetAsInteger(1);
    } else {
        ds->ParamByName(S("van"))->SetValue(FVan->Date());
        ds->ParamByName(S("tot"))->SetValue(FTot->Date());
        ds->ParamByName(S("RijksRegNr"))->SetAsString(QString());
        ds->ParamByName(S("ZoekRR"))->SetAsInteger(0);
    }
    // Starts from the values for new registrations and then changes at most one of the first two:
    // refused sets PlaatsingsWeigering to 1, converted sets Omgezet to 2.
    ds->ParamByName(S("Omgezet"))->SetAsInteger(0);
    ds->ParamByName(S("PlaatsingsWeigering"))->SetAsInteger(0);
    ds->ParamByName(S("Centrum"))->SetAsInteger(-1);
    if (FGeweigerd->isChecked())
        ds->ParamByName(S("PlaatsingsWeigering"))->SetAsInteger(1);
    else if (FOmgezet->isChecked())
        ds->ParamByName(S("Omgezet"))->SetAsInteger(2);
    // Unchecked leaves -1. Checked passes the institution number as an integer, and toInt gives 0
    // for a number that is empty or not numeric.
    if (FCentrum->isChecked())
        ds->ParamByName(S("Centrum"))->SetAsInteger(FISNR.toInt());
}

bool TVWOHVNAanmeldingenForm::Nieuw() const
{
    return FNieuw->isChecked();
}

void TVWOHVNAanmeldingenForm::ZetSelectieActief(bool actief)
{
    TVWOHVNBasisForm::ZetSelectieActief(actief);
}

void TVWOHVNAanmeldingenForm::UpdateControls()
{
    TVWOHVNBasisForm::UpdateControls();
    // The base class can call this before the constructor below it is done. FVerstuur is made
    // after the selection controls, so once it exists the dates and the INSZ box do too.
    if (!FVerstuur)
        return;
    const bool rijen = HeeftRijen();
    FVerstuur->setEnabled(rijen && FNieuw->isChecked());
    FAnnuleer->setEnabled(rijen && FGeweigerd->isChecked());
    if (!CDSLijst()->Active()) {
        const QDate van = FVan->Date();
        const QDate tot = FTot->Date();
        // Applies to a closed list, where the button fetches: it needs two valid dates in order,
        // the same day being allowed, or an INSZ number. With an open list the button clears, and
        // that is possible at any time.
        FOphalen->setEnabled((van.isValid() && tot.isValid() && tot >= van) || !FINSZ->text().trimmed().isEmpty());
    } else {
        FOphalen->setEnabled(true);
    }
}

void TVWOHVNAanmeldingenForm::VerstuurPlaatsingsweigering()
{
    // The record is collected before the dialog opens, because the dialog is told how many
    // registrations the refusal will cover.
    Vwohvnaanmeldingen::InitHVNRecord(FHVNRecord);
    VerzamelRijen();
    VulRecord();
    TVWOPlaatsingsWeigeringDialoog dialoog(this);
    dialoog.SetAantalAanmeldingen(FHVNRecord.AantalRecords);
    dialoog.FDSType = FDSTypes;
    dialoog.FConclusieDatum = QDate::currentDate();
    Qumodlg::CenterOnScreen(dialoog);
    // Any result but 1 ends here: the record has been filled, but nothing has been sent.
    if (dialoog.exec() != 1)
        return;
    FType = dialoog.FTypeWeigering;
    FConclusieDatum = dialoog.FConclusieDatum;
    VerstuurStatus(cActieWeigering, FType, FConclusieDatum);
}

void TVWOHVNAanmeldingenForm::AnnuleerPlaatsingsweigering()
{
    // The modules of the selected applicant, not those of the last action.
    Vwohvnaanmeldingen::InitHVNRecord(FHVNRecord);
    VerzamelRijen();
    VulRecord();
    // Cancelling needs no choice and no date, so both are set to empty values. That also wipes
    // what an earlier refusal left in these fields.
    FType = -1;
    FConclusieDatum = QDate();
    VerstuurStatus(cActieAnnuleerWeigering, FType, FConclusieDatum);
}

void TVWOHVNAanmeldingenForm::DoOnGetPrintParams(QStringList& params)
{
    // Without a row both keys become -1, so the report gets its two parameters in either case.
    const bool rijen = HeeftRijen();
    params << S("KBD_ID=") + (rijen ? CDSLijst()->FieldByName(S("KBD_ID"))->AsString() : S("-1"))
           << S("HA_ID=") + (rijen ? CDSLijst()->FieldByName(S("HA_ID"))->AsString() : S("-1"));
    TVWOHVNBasisForm::DoOnGetPrintParams(params);
}

// --- the placements

TVWOHVNPlaatsingenForm::TVWOHVNPlaatsingenForm(QWidget* parent) : TVWOHVNBasisForm(parent, TSoort::Plaatsingen)
{
    SetCaption(S("VWO Hulpschermen: HVN - Plaatsingen"));
    SetTabCaption(S("HVN Plaatsingen"));
    // The same code list is loaded twice because a filter belongs to a data set. This one serves
    // the selection and offers every status but INGESCHREVEN; converted rows have their own radio
    // button.
    FStatussen = CreateClientDataSet(S(cParamsProvider), S("CDSStatussen"));
    FStatussen->SetReadOnly(true);
    FStatussen->OnFilterRecord = [](TDataSet& ds, bool& accept) {
        accept = ds.FieldByName(S("P_CODE"))->AsString() != QLatin1String("INGESCHREVEN");
    };
    FStatussen->SetFiltered(true);
    FDialoogStatussen = CreateClientDataSet(S(cParamsProvider), S("CDSDialoogStatussen"));
    FDialoogStatussen->SetReadOnly(true);
    // The dialog offers just the three statuses the user may set from this screen.
    FDialoogStatussen->OnFilterRecord = [](TDataSet& ds, bool& accept) {
        const QString code = ds.FieldByName(S("P_CODE"))->AsString();
        accept = code == QLatin1String("TOEGEWEZEN") || code == QLatin1String("NT_TOEGEWEZEN")
                 || code == QLatin1String("NT_INGESCHREVEN");
    };
    FDialoogStatussen->SetFiltered(true);
    FDSDialoogStatussen = CreateDataSource(FDialoogStatussen);

    FSelectie = Named<QGroupBox>(S("GBSelectie"), S("Selectie..."), this);
    auto* selectie = new QGridLayout(FSelectie);
    FVan = Basescreens::DateBox(FSelectie, S("DEVan"));
    FTot = Basescreens::DateBox(FSelectie, S("DETot"));
    selectie->addWidget(new QLabel(S("Reservatiedatum van"), FSelectie), 0, 0);
    selectie->addWidget(FVan, 0, 1);
    selectie->addWidget(new QLabel(S("tot en met"), FSelectie), 0, 2);
    selectie->addWidget(FTot, 0, 3);
    FNieuw = Named<QRadioButton>(S("RBNieuwePlaatsingen"), S("Nieuwe plaatsingen met plaatsingsstatus"),
                                 FSelectie);
    FNieuw->setChecked(true);
    FOmgezet = Named<QRadioButton>(S("RBOmgezet"), S("Omgezet naar inschrijving"), FSelectie);
    FStatus = Named<TQumoCustomLookupEdit>(S("LUPlaatsingsStatus"), FSelectie);
    FStatus->SetLookupDataSet(FStatussen, S("P_ID"), S("P_CODE"));
    selectie->addWidget(FNieuw, 1, 0, 1, 2);
    selectie->addWidget(FStatus, 1, 2, 1, 2);
    selectie->addWidget(FOmgezet, 2, 0, 1, 2);
    FINSZ = Named<QLineEdit>(S("EINSZ"), FSelectie);
    FINSZ->setToolTip(S("Bij het zoeken op INSZ nummer wordt geen rekening \r\ngehouden met de ingegeven aanmelddata"));
    selectie->addWidget(new QLabel(S("Zoek op insz nummer"), FSelectie), 3, 0);
    selectie->addWidget(FINSZ, 3, 1, 1, 3);
    // The status filter belongs to the new placements. It is cleared when converted ones are
    // chosen, so that no hidden choice narrows the result.
    connect(FOmgezet, &QRadioButton::toggled, this, [this](bool aan) {
        if (aan)
            FStatus->SetLookupID(-1);
        UpdateControls();
    });
    connect(FNieuw, &QRadioButton::toggled, this, [this] { UpdateControls(); });
    for (QLineEdit* edit : {static_cast<QLineEdit*>(FVan), static_cast<QLineEdit*>(FTot), FINSZ})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateControls(); });
    FOphalen = Named<QPushButton>(S("BOphalen"), S(cOphalen), this);
    connect(FOphalen, &QPushButton::clicked, this, Guarded([this] { OphalenClick(); }));

    FWijzig = Named<QPushButton>(S("BWijzigStatus"), S("Wijzig &plaatsingsstatus"), this);
    connect(FWijzig, &QPushButton::clicked, this, Guarded([this] { WijzigPlaatsingsstatus(); }));
    FKnoppen->insertWidget(1, FWijzig);

    auto* boven = new QHBoxLayout();
    boven->addWidget(FSelectie, 1);
    boven->addWidget(FOphalen, 0, Qt::AlignBottom);
    FLayout->addLayout(boven);
    FLayout->addWidget(Grid(), 1);
    FLayout->addLayout(FKnoppen);

    CDSLijst()->AfterOpen = [this](TDataSet& ds) {
        ds.ShowOnlyFields({{"HA_FAMILIENAAM", "Familienaam"},
                           {"HA_VOORNAAM", "Voornaam"},
                           {"HA_GESLACHT", "Geslacht"},
                           {"HA_RIJKSREGISTERNUMMER", "INSZ nummer"},
                           {"HA_GEBOORTEDATUM", "Geboortedatum"},
                           {"HA_GEBOORTEPLAATS", "Geboorteplaats"},
                           {"LN_NAAM", "Geboorteland"},
                           {"HA_ADRESSTRAAT", "Straat"},
                           {"HA_ADRESSTRAATNR", "Nr"},
                           {"HA_ADRESSTRAATBUS", "Bus"},
                           {"HA_ADRESPOSTCODE", "Postcode"},
                           {"HA_ADRESGEMEENTE", "Gemeente"},
                           {"HA_AANMELDINGSDATUM", "Aanmeldingsdatum"},
                           {"IMV_AFKORTING", "Afkorting IMV"},
                           {"IMV_OMSCHRIJVING", "Ingerichte modulevariant"},
                           {"VOO_CODEPLAATSING", "Opleidingsvariant"},
                           {"VOO_OMSCHRIJVINGPLAATSING", "Omschrijving opleidingsvariant"},
                           {"PLAATSINGSSTATUS", "Plaatsingsstatus"},
                           {"HA_AANTALLESSENPERWEEK", "# lessen per week"},
                           {"HA_GEWENSTECENTRA", "Gewenst centrum"},
                           {"HA_GEWENSTESTARTDATUM", "Gewenste startdatum"},
                           {"HA_WERKSITUATIES", "Werksituatie"},
                           {"HA_OMGEZET", "Omgezet"},
                           {"HA_PLAATSING", "Plaatsing"},
                           {"HA_RESERVATIEDATUM", "Reservatiedatum"},
                           {"HA_TOEWIJZINGSDATUM", "Toewijzingsdatum"},
                           {"HA_DUBBELEFICHE", "Dubbele leerlingfiche"}});
        UpdateControls();
    };
}

void TVWOHVNPlaatsingenForm::InitDataModule()
{
    TVWOHVNBasisForm::InitDataModule();
    // Both lists get the same type; the difference between them comes from their filters alone.
    for (TQumoClientDataSet* ds : {FStatussen, FDialoogStatussen}) {
        ds->FetchParams();
        ds->ParamByName(S("P_TYPE"))->SetAsString(S("VWPS"));
        ds->Open();
    }
}

void TVWOHVNPlaatsingenForm::showEvent(QShowEvent* event)
{
    TVWOHVNBasisForm::showEvent(event);
    // As on the registrations screen, the default period and the first fetch happen once, at the
    // first show by the program. The status lists were already opened by InitDataModule.
    if (!event->spontaneous() && !FPeriodeGezet) {
        FPeriodeGezet = true;
        ZetStandaardPeriode(FVan, FTot);
        Qumodlg::RunAction([this] { Ophalen(); });
    }
}

void TVWOHVNPlaatsingenForm::ZetParameters()
{
    TQumoClientDataSet* ds = CDSLijst();
    const QString insz = FINSZ->text().trimmed();
    if (!insz.isEmpty()) {
        ds->ParamByName(S("Van"))->SetValue(cZoekVan);
        ds->ParamByName(S("Tot"))->SetValue(cZoekTot);
        ds->ParamByName(S("RijksRegNr"))->SetAsString(insz);
        ds->ParamByName(S("ZoekRR"))->SetAsInteger(1);
    } else {
        ds->ParamByName(S("Van"))->SetValue(FVan->Date());
        ds->ParamByName(S("Tot"))->SetValue(FTot->Date());
        ds->ParamByName(S("RijksRegNr"))->SetAsString(QString());
        ds->ParamByName(S("ZoekRR"))->SetAsInteger(0);
    }
    // The value 2 selects converted rows and 0 the new ones, the same values as for the
    // registrations.
    ds->ParamByName(S("Omgezet"))->SetAsInteger(FOmgezet->isChecked() ? 2 : 0);
    // No choice gives an id of 0 or less, which is passed on as -1.
    const qint64 status = FStatus->GetLookupID();
    ds->ParamByName(S("PlaatsingsStatus"))->SetAsInteger(status > 0 ? int(status) : -1);
}

bool TVWOHVNPlaatsingenForm::Nieuw() const
{
    return FNieuw->isChecked();
}

void TVWOHVNPlaatsingenForm::ZetSelectieActief(bool actief)
{
    TVWOHVNBasisForm::ZetSelectieActief(actief);
}

void TVWOHVNPlaatsingenForm::UpdateControls()
{
    TVWOHVNBasisForm::UpdateControls();
    if (!FWijzig)
        return;
    const bool rijen = HeeftRijen();
    // Replaces the state the base class has just set, because a placement also needs a class
    // (IMV_VWOKLAS_FK) before it can be enrolled. HeeftNaam stands first: it is false for a closed
    // or empty list, and the field is then not read.
    BSchrijfIn()->setEnabled(HeeftNaam() && FNieuw->isChecked()
                             && !CDSLijst()->FieldByName(S("IMV_VWOKLAS_FK"))->IsNull());
    FWijzig->setEnabled(rijen && FNieuw->isChecked());
    if (!CDSLijst()->Active()) {
        const QDate van = FVan->Date();
        const QDate tot = FTot->Date();
        FOphalen->setEnabled((van.isValid() && tot.isValid() && tot >= van) || !FINSZ->text().trimmed().isEmpty());
    } else {
        FOphalen->setEnabled(true);
    }
}

void TVWOHVNPlaatsingenForm::WijzigPlaatsingsstatus()
{
    Vwohvnaanmeldingen::InitHVNRecord(FHVNRecord);
    // VulRecord is left out: the jobs need only the HVN ids, and the dialog only their number. The
    // message about a single module therefore does not appear here either.
    VerzamelRijen();
    TVWOPlaatsingsStatusDialoog dialoog(this);
    dialoog.FDSStatus = FDSDialoogStatussen;
    TField* reservatie = CDSLijst()->FieldByName(S("HA_RESERVATIEDATUM"));
    // A NULL date reaches the dialog as an invalid date, and a NULL status below as -1.
    dialoog.FReservatieDatum = reservatie->IsNull() ? QDate() : reservatie->AsDate();
    TField* huidig = CDSLijst()->FieldByName(S("HA_PLAATSINGSSTATUS_FK"));
    dialoog.FHuidigeStatus = huidig->IsNull() ? -1 : huidig->AsInteger();
    dialoog.SetAantalPlaatsingen(FHVNRecord.AantalRecords);
    Qumodlg::CenterOnScreen(dialoog);
    if (dialoog.exec() != 1)
        return;
    FPlaatsingsStatus = dialoog.FStatus;
    FToewijzingsDatum = dialoog.FToewijzingsDatum;
    // Sends the chosen status for every module collected above, not just for the selected row.
    VerstuurStatus(cActiePlaatsingsstatus, FPlaatsingsStatus, FToewijzingsDatum);
}

// --- the enrolments

TVWOHVNInschrijvingenForm::TVWOHVNInschrijvingenForm(QWidget* parent)
    : TVWOHVNBasisForm(parent, TSoort::Inschrijvingen)
{
    SetCaption(S("VWO Hulpschermen: HVN - Inschrijvingen"));
    SetTabCaption(S("HVN Inschrijvingen"));
    FVerwijder = Named<QPushButton>(S("BVerwijder"), S("Verwijder"), this);
    connect(FVerwijder, &QPushButton::clicked, this, Guarded([this] { Verwijder(); }));
    // Position 2 puts the button after enrol and consult, before the links. This screen has no
    // selection box, so FSelectie, FOphalen and FINSZ stay null, which the base class tests for.
    FKnoppen->insertWidget(2, FVerwijder);
    FLayout->addWidget(Grid(), 1);
    FLayout->addLayout(FKnoppen);

    CDSLijst()->AfterOpen = [this](TDataSet& ds) {
        ds.ShowOnlyFields({{"HA_FAMILIENAAM", "Familienaam"},
                           {"HA_VOORNAAM", "Voornaam"},
                           {"HA_GESLACHT", "Geslacht"},
                           {"HA_RIJKSREGISTERNUMMER", "INSZ nummer"},
                           {"HA_GEBOORTEDATUM", "Geboortedatum"},
                           {"HA_GEBOORTEPLAATS", "Geboorteplaats"},
                           {"LN_NAAM", "Geboorteland"},
                           {"HA_ID", "HVN id"},
                           {"VMV_CODE", "Modulevariant"},
                           {"VOO_CODEPLAATSING", "Opleidingsvariant"},
                           {"VOO_OMSCHRIJVINGPLAATSING", "Omschrijving opleidingsvariant"},
                           {"IMV_AFKORTING", "Afkorting IMV"},
                           {"IMV_OMSCHRIJVING", "Ingerichte modulevariant"},
                           {"PLAATSINGSSTATUS", "Plaatsingsstatus"},
                           {"HA_RESERVATIEDATUM", "Reservatiedatum"},
                           {"HA_TOEWIJZINGSDATUM", "Toewijzingsdatum"},
                           {"HA_INSCHRIJFDATUM", "Inschrijvingsdatum"}});
        UpdateControls();
    };
}

void TVWOHVNInschrijvingenForm::showEvent(QShowEvent* event)
{
    TVWOHVNBasisForm::showEvent(event);
    // Unlike the other two lists, this one fetches whenever it is shown while closed, not just the
    // first time.
    if (!event->spontaneous() && !CDSLijst()->Active())
        Qumodlg::RunAction([this] { Ophalen(); });
}

void TVWOHVNInschrijvingenForm::UpdateControls()
{
    TVWOHVNBasisForm::UpdateControls();
    // Null until the constructor has made the button, while the base class may already call this
    // method.
    if (!FVerwijder)
        return;
    // Offered to whoever may delete here; the server checks it again.
    FVerwijder->setVisible(CanDelete());
    FVerwijder->setEnabled(HeeftRijen() && CanDelete());
}

void TVWOHVNInschrijvingenForm::Verwijder()
{
    if (!HeeftRijen())
        return;
    const TDMQumo* session = DMQumo();
    // The data holds the row id as a 64-bit number and the name of the database, which is empty
    // without a session. This job runs under an id from GetJobID, where jobs 333 and 346 are
    // passed -1.
    ExecuteJob(cJobVerwijderInschrijving, GetJobID(),
               CreateJobData({QVariant::fromValue<qint64>(CDSLijst()->FieldByName(S("HA_ID"))->AsLargeInt()),
                              session ? session->DatabaseName() : QString()}));
    Heropen();
}
