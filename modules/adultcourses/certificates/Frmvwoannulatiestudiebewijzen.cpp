/*
 * Removes ticked certificates through one job per row, and in a second form lists a participant's
 * certificates from other schools. In the first form the user picks an institution and then either
 * a class or a training, fetches the rows, ticks some and runs the removal. FRijen being open or
 * closed is the state that matters: closed means the selection can be edited and Ophalen is on
 * offer, open means the selection is locked and Uitvoeren takes over the main button. EindeRun and
 * Leegmaken both lead back to the closed state. FBezig keeps the lookups from reacting to each
 * other while code resets them, and FPerOpleiding records which of two providers FRijen uses.
 */
#include "Frmvwoannulatiestudiebewijzen.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Vwocommonclient.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoctrls.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Vwoannulatiestudiebewijzen;

namespace {

// This provider and the next feed the same dataset, FRijen, one at a time; KiesProvider swaps them
// and each has its own parameters.
constexpr auto cKlasProvider = "DSPVWOSelectGetuigschriftAnnulatieData";
constexpr auto cOpleidingProvider = "DSPVWOSelectGSAnnPerOpl";
constexpr auto cKlassenProvider = "DSPSelectVWOKlasInJaar";
constexpr auto cModVarProvider = "DSPSelectVWOKlasIngModVar";
constexpr auto cOpleidingenProvider = "DSPSelectVWOIngerichteOpleiding";
constexpr auto cAttestenProvider = "DSPVWOSelectAttest";
constexpr auto cInstellingenProvider = "DSPBrowseVWOInstellingen";
constexpr auto cAndereScholenProvider = "DSPSelectVWOAttestAndereSchool";

constexpr auto cNietVerwijderd = "Er zijn bepaalde studiebewijzen uit je selectie niet verwijderd\r\nomdat deze klaar "
                                 "stonden om te melden bij Davinci.\r\nProbeer voor deze studiebewijzen later opnieuw.";

// A tick is stored in the row as the text "+", not as a boolean.
bool Aangevinkt(TDataSet* ds)
{
    return ds->FieldByName(S("ID_SELECTED"))->AsString() == QLatin1String("+");
}

} // namespace

namespace Vwoannulatiestudiebewijzen {

// The job reads its values by position, so the order is fixed: 0 to 2 hold for the whole run, 3 to
// 6 are placeholders that VulRij overwrites for each row, and 7 and 8 keep "-".
QVariantList StartWaarden(int instelling, const QString& database)
{
    return {instelling, CallAnnulatieGetuigschrift, database, qint64(-1), qint64(-1), -1, S("-"), S("-"), S("-")};
}

// Expects the list made by StartWaarden, as it writes to indexes 3 to 6 without checking the size.
// The same list serves row after row, so all four have to be written each time; otherwise the "+"
// of the first row would carry over to the second.
void VulRij(QVariantList& waarden, qint64 idID, qint64 dataID, int idType, bool eerste)
{
    waarden[3] = idID;
    waarden[4] = dataID;
    waarden[5] = idType;
    waarden[6] = eerste ? S("+") : S("-");
}

// Both bounds count: 3, 4 and 5 give true, 2 and 6 give false. The result feeds a counter on the
// screen and does not keep a row out of the run.
bool InDavinci(int statusObject)
{
    return statusObject >= 3 && statusObject <= 5;
}

QString Voortgang(int positie, int maximum)
{
    return S("Totale voortgang: record %1 van %2").arg(positie).arg(maximum);
}

} // namespace Vwoannulatiestudiebewijzen

TVWOAnnulatieStudiebewijzenForm::TVWOAnnulatieStudiebewijzenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO Hulpschermen: Annuleren - Verwijderen studiebewijzen"));
    SetTabCaption(S("Annuleren - Verwijderen studiebewijzen"));
    SetGroup(S("Cursisten"));
    SetRightsKey(S("TVWOAnnulatieStudiebewijzenForm"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingCursistHulpschermenForm"));

    FRijen = CreateClientDataSet(S(cKlasProvider), S("CDSAnnulatie"));
    FRijen->SetIDField(S("ID_ID"));
    FRijen->SetAutoCommit(false);
    FRijen->SetCheckField(S("ID_SELECTED"));
    // The column choice and the read-only flags are applied again after each opening, also when
    // KiesProvider has switched the provider in between. Only the tick column stays editable.
    FRijen->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"ID_SELECTED", "Verwijderen?"},
                           {"LL_NAAM", "Naam"},
                           {"LL_VOORNAAM", "Voornaam"},
                           {"VWK_CODE", "Klas"},
                           {"IMV_AFKORTING", "Ing. mod. var"},
                           {"VAT_CODE", "Attest"},
                           {"VAT_NAAMOFFICIEEL", "Naam attest"},
                           {"VGT_DATUM", "Datum"},
                           {"ID_STATUSOBJECT", "Status Davinci"},
                           {"ID_DAVINCIID", "Davinci ID"}});
        for (int i = 0; i < ds.FieldCount(); ++i)
            if (ds.Fields(i)->FieldName() != QLatin1String("ID_SELECTED"))
                ds.Fields(i)->SetReadOnly(true);
    };
    FDSRijen = CreateDataSource(FRijen);
    // Ticking a row or moving through the rows has to re-evaluate the buttons, since Uitvoeren
    // depends on the number of ticked rows.
    FDSRijen->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    FDSRijen->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };
    SetMainDataSource(FDSRijen);
    // Rows leave through the jobs of Uitvoeren, not by deleting them in the grid.
    Screenrights::NoInsertOrDelete(*this);

    FKlassen = CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    FKlassen->SetReadOnly(true);
    FModVars = CreateClientDataSet(S(cModVarProvider), S("CDSModVars"));
    FModVars->SetReadOnly(true);
    FOpleidingen = CreateClientDataSet(S(cOpleidingenProvider), S("CDSOpleidingen"));
    FOpleidingen->SetReadOnly(true);
    FAttesten = CreateClientDataSet(S(cAttestenProvider), S("CDSAttesten"));
    FAttesten->SetReadOnly(true);
    FInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);

    FAOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    FAUitvoeren = Basescreens::NewAction(this, S("&Uitvoeren"), S("AUitvoeren"), [this] { Uitvoeren(); });
    FALeegmaken = Basescreens::NewAction(this, S("&Leeg maken"), S("ALeegmaken"), [this] { Leegmaken(); });
    FAAlles = Basescreens::NewAction(this, S("Selectie &alles"), S("ASelectieAlles"), [this] { AllesSelecteren(true); });
    FANiets = Basescreens::NewAction(this, S("Selectie &niets"), S("ASelectieNiets"), [this] { AllesSelecteren(false); });

    auto* layout = new QVBoxLayout(this);
    FSelectie = Named<QGroupBox>(S("GBSelectie"), this);
    auto* form = new QFormLayout(FSelectie);
    FInstelling = Named<TQumoLookupEdit>(S("LUInstelling"), FSelectie);
    FInstelling->SetLookupDataSet(FInstellingen, S("IS_ID"), S("IS_CODE"));
    FInstelling->OnChange = [this] { InstellingGewijzigd(); };
    form->addRow(S("&Instelling"), FInstelling);
    FKlas = Named<TQumoLookupEdit>(S("LUKlas"), FSelectie);
    FKlas->SetLookupDataSet(FKlassen, S("VWK_ID"), S("VWK_CODE"));
    FKlas->OnChange = [this] { KlasGewijzigd(); };
    form->addRow(S("&Klas"), FKlas);
    FModVar = Named<TQumoLookupEdit>(S("LUModVar"), FSelectie);
    FModVar->SetLookupDataSet(FModVars, S("IMV_ID"), S("VOM_CODE"));
    FModVar->OnChange = [this] { UpdateActions(); };
    form->addRow(S("Ing. &mod. var"), FModVar);
    FOpleiding = Named<TQumoLookupEdit>(S("LUOpleiding"), FSelectie);
    FOpleiding->SetLookupDataSet(FOpleidingen, S("CIO_ID"), S("VOO_CODE"));
    FOpleiding->OnChange = [this] { OpleidingGewijzigd(); };
    form->addRow(S("of &Opleiding"), FOpleiding);
    FAttest = Named<TQumoLookupEdit>(S("LUStudiebewijs"), FSelectie);
    FAttest->SetLookupDataSet(FAttesten, S("VAT_ID"), S("VAT_CODE"));
    form->addRow(S("&Studiebewijs"), FAttest);
    FVoorlopig = Named<QCheckBox>(S("CBVoorlopig"), S("Enkel voorlopig toegekende"), FSelectie);
    form->addRow(FVoorlopig);
    layout->addWidget(FSelectie);

    auto* tools = Named<QToolBar>(S("TBActies"), this);
    // One button serves two actions: it starts as Ophalen, and SwitchAction turns it into
    // Uitvoeren once rows are open.
    FBMain = Basescreens::ActionButton(this, FAOphalen, S("BMain"));
    tools->addWidget(FBMain);
    tools->addAction(FALeegmaken);
    tools->addSeparator();
    tools->addAction(FAAlles);
    tools->addAction(FANiets);
    layout->addWidget(tools);
    auto* tellers = new QHBoxLayout;
    FLBQumoTitel = new QLabel(S("Te verwijderen records Qumo:"), this);
    FLBQumo = Named<QLabel>(S("LBQumo"), this);
    FLBDavinciTitel = new QLabel(S("Davinci:"), this);
    FLBDavinci = Named<QLabel>(S("LBDavinci"), this);
    for (QLabel* l : {FLBQumoTitel, FLBQumo, FLBDavinciTitel, FLBDavinci}) {
        tellers->addWidget(l);
        l->hide();
    }
    tellers->addStretch(1);
    layout->addLayout(tellers);
    FGrid = Named<TQumoDBgrid>(S("GRAnnulatie"), this);
    FGrid->SetDataSource(FDSRijen);
    FGrid->SetCheckField(S("ID_SELECTED"));
    layout->addWidget(FGrid, 1);
    FVoortgang = Named<QProgressBar>(S("PBVoortgang"), this);
    FVoortgang->hide();
    layout->addWidget(FVoortgang);
    UpdateActions();
}

// The institutions are reopened before the lookup is initialised, so that it has rows to find the
// master's institution in. InstellingGewijzigd is then called directly, so the dependent lists are
// filled whether or not the initialisation fires OnChange.
void TVWOAnnulatieStudiebewijzenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FInstellingen->Close();
    FInstellingen->Open();
    Adminprefs::InitInstellingLookup(FInstelling, master);
    InstellingGewijzigd();
}

// Searches FInstellingen for the chosen institution, so that dataset must be open;
// DoSetMasterBrowser sees to that.
int TVWOAnnulatieStudiebewijzenForm::SchoolID() const
{
    return Vwocommonclient::SchoolVanInstelling(*FInstellingen, int(FInstelling->GetLookupID()), -1);
}

void TVWOAnnulatieStudiebewijzenForm::InstellingGewijzigd()
{
    const QDate werkdatum = Qumoctrls::Werkdatum();
    const int instelling = int(FInstelling->GetLookupID());
    // Each SetLookupID below may fire OnChange. The flag makes KlasGewijzigd and
    // OpleidingGewijzigd return at once, so they don't requery or disable a lookup halfway through
    // the reset.
    FBezig = true;
    FKlassen->Close();
    FKlassen->ParamByName(S("IS_ID"))->SetValue(instelling);
    // Classes are limited to the school year around the working date; Ophalen derives its dates
    // for a training in the same way.
    FKlassen->ParamByName(S("BEGINDATUM"))->SetValue(Dbchecks::GetSchooljaarStartFrom(werkdatum));
    FKlassen->ParamByName(S("EINDDATUM"))->SetValue(Dbchecks::GetSchooljaarEndExtFrom(werkdatum));
    FKlassen->Open();
    FKlas->SetLookupID(-1);
    FModVars->Close();
    // No class is chosen yet, so the module list is opened for class -1; KlasGewijzigd reopens it
    // with a real id.
    FModVars->ParamByName(S("VWK_ID"))->SetValue(-1);
    FModVars->Open();
    FModVar->SetLookupID(-1);
    FOpleidingen->Close();
    FOpleidingen->ParamByName(S("IS_ID"))->SetValue(instelling);
    FOpleidingen->ParamByName(S("VP_ID"))->SetValue(-1);
    FOpleidingen->Open();
    FOpleiding->SetLookupID(-1);
    FAttesten->Close();
    FAttesten->ParamByName(S("IS_ID"))->SetValue(instelling);
    FAttesten->Open();
    FAttest->SetLookupID(-1);
    // An earlier choice of class or training may have disabled its counterpart. Both are empty
    // now, so all three lookups are opened up again.
    FKlas->setEnabled(true);
    FModVar->setEnabled(true);
    FOpleiding->setEnabled(true);
    FBezig = false;
    UpdateActions();
}

// Class and training exclude each other. Choosing a class empties and disables the training lookup
// and returns FRijen to the class provider; clearing the class enables the training again.
void TVWOAnnulatieStudiebewijzenForm::KlasGewijzigd()
{
    if (FBezig)
        return;
    FModVars->Close();
    FModVars->ParamByName(S("VWK_ID"))->SetValue(FKlas->GetLookupID());
    FModVars->Open();
    FModVar->SetLookupID(-1);
    const bool klas = FKlas->GetLookupID() > 0;
    // Held only around the reset of the training, so that OpleidingGewijzigd doesn't answer this
    // change with its own round of enabling and provider switching.
    FBezig = true;
    if (klas)
        FOpleiding->SetLookupID(-1);
    FBezig = false;
    FOpleiding->setEnabled(!klas);
    KiesProvider(false);
    UpdateActions();
}

// The mirror image of KlasGewijzigd: a training empties and disables class and module and selects
// the training provider. Clearing the training goes back to the class provider, the default when
// neither is chosen.
void TVWOAnnulatieStudiebewijzenForm::OpleidingGewijzigd()
{
    if (FBezig)
        return;
    const bool opleiding = FOpleiding->GetLookupID() > 0;
    FBezig = true;
    if (opleiding) {
        FKlas->SetLookupID(-1);
        FModVar->SetLookupID(-1);
    }
    FBezig = false;
    FKlas->setEnabled(!opleiding);
    FModVar->setEnabled(!opleiding);
    KiesProvider(opleiding);
    UpdateActions();
}

// Does nothing when the provider is already right, which saves a close and a fetch of parameters
// on each change of class. On a real switch the rows are dropped first, and the parameters are
// fetched again because the class query takes VWK_ID and IMV_ID while the training query takes
// CIO_ID and two dates.
void TVWOAnnulatieStudiebewijzenForm::KiesProvider(bool perOpleiding)
{
    if (perOpleiding == FPerOpleiding)
        return;
    FRijen->Close();
    FRijen->SetProvName(S(perOpleiding ? cOpleidingProvider : cKlasProvider));
    FRijen->FetchParams();
    FPerOpleiding = perOpleiding;
}

void TVWOAnnulatieStudiebewijzenForm::Selectie(bool aan)
{
    FSelectie->setEnabled(aan);
}

void TVWOAnnulatieStudiebewijzenForm::UpdateActions()
{
    // The data source callbacks are set before the toolbar is built, so a call can arrive while
    // the button doesn't exist yet.
    if (!FBMain)
        return;
    const bool open = FRijen->Active();
    // Fetching requires closed rows, so a second fetch has to pass through Leegmaken or the end of
    // a run. An institution alone is not enough: a class or a training must be chosen too.
    FAOphalen->setEnabled(!open && FInstelling->GetLookupID() > 0
                          && (FKlas->GetLookupID() > 0 || FOpleiding->GetLookupID() > 0));
    FAUitvoeren->setEnabled(open && FRijen->GetCheckedCount() > 0);
    FAAlles->setEnabled(open && !FRijen->IsEmpty());
    FANiets->setEnabled(open && !FRijen->IsEmpty());
}

void TVWOAnnulatieStudiebewijzenForm::Ophalen()
{
    if (!FAOphalen->isEnabled())
        return;
    const QDate werkdatum = Qumoctrls::Werkdatum();
    FRijen->Close();
    FRijen->ParamByName(S("SC_ID"))->SetValue(SchoolID());
    // FPerOpleiding decides which parameters exist on FRijen, so this branch must agree with the
    // provider that KiesProvider last set.
    if (FPerOpleiding) {
        FRijen->ParamByName(S("CIO_ID"))->SetValue(FOpleiding->GetLookupID());
        FRijen->ParamByName(S("BeginDatum"))->SetValue(Dbchecks::GetSchooljaarStartFrom(werkdatum));
        FRijen->ParamByName(S("Einddatum"))->SetValue(Dbchecks::GetSchooljaarEndExtFrom(werkdatum));
    } else {
        FRijen->ParamByName(S("VWK_ID"))->SetValue(FKlas->GetLookupID());
        // Module and certificate are optional; when nothing is chosen, -1 is passed, also if the
        // lookup returns 0.
        FRijen->ParamByName(S("IMV_ID"))->SetValue(FModVar->GetLookupID() > 0 ? FModVar->GetLookupID() : -1);
    }
    FRijen->ParamByName(S("VGT_VWOATTEST_FK"))->SetValue(FAttest->GetLookupID() > 0 ? FAttest->GetLookupID() : -1);
    // The parameter runs opposite to the checkbox: ticked for provisional ones only sends 0,
    // unticked sends 1.
    FRijen->ParamByName(S("Voorlopig"))->SetValue(FVoorlopig->isChecked() ? 0 : 1);
    {
        TCursorGuard wacht;
        FRijen->Open();
    }
    // Locked only after the opening succeeded: if Open throws, the selection stays editable and
    // the button stays on Ophalen. From here the criteria on screen remain those of the fetched
    // rows.
    Selectie(false);
    Basescreens::SwitchAction(FBMain, FAUitvoeren);
    UpdateActions();
}

void TVWOAnnulatieStudiebewijzenForm::AllesSelecteren(bool aan)
{
    if (!FRijen->Active() || FRijen->IsEmpty())
        return;
    FRijen->SetSelectedField(S("ID_SELECTED"), aan);
    UpdateActions();
}

void TVWOAnnulatieStudiebewijzenForm::Uitvoeren()
{
    if (!FAUitvoeren->isEnabled())
        return;
    // The job id is requested at the first run and reused by later runs of this form.
    if (FJobID <= 0)
        FJobID = GetJobID();
    int aantal = 0;
    int davinci = 0;
    // A separate counting pass comes first, because the labels and the range of the progress bar
    // need the totals before the first job starts. With 12 ticked rows of which 2 have status 4,
    // the labels show 12 and 2 and the bar runs from 0 to 12; the 2 are part of the 12.
    for (FRijen->First(); !FRijen->Eof(); FRijen->Next())
        if (Aangevinkt(FRijen)) {
            ++aantal;
            if (InDavinci(FRijen->FieldByName(S("ID_STATUSOBJECT"))->AsInteger()))
                ++davinci;
        }
    FLBQumo->setText(QString::number(aantal));
    FLBDavinci->setText(QString::number(davinci));
    for (QLabel* l : {FLBQumoTitel, FLBQumo, FLBDavinciTitel, FLBDavinci})
        l->show();
    FVoortgang->setRange(0, aantal);
    FVoortgang->setValue(0);
    FVoortgang->setTextVisible(true);
    FVoortgang->show();

    bool achtergelaten = false;
    // The destructor does the closing work, so the screen returns to its selection state also when
    // a job throws. The flag is declared before this object because the destructor still reads it
    // through the reference. The wait cursor guard is declared later and therefore ends earlier,
    // before the message appears.
    struct TEinde
    {
        TVWOAnnulatieStudiebewijzenForm* Form;
        bool& Achtergelaten;
        ~TEinde()
        {
            if (Achtergelaten)
                Qumodlg::ShowMessage(S(cNietVerwijderd));
            Form->EindeRun();
        }
    } einde{this, achtergelaten};
    QVariantList waarden = StartWaarden(int(FInstelling->GetLookupID()), DMQumo() ? DMQumo()->DatabaseName() : QString());
    bool eerste = true;
    TCursorGuard wacht;
    for (FRijen->First(); !FRijen->Eof(); FRijen->Next()) {
        if (!Aangevinkt(FRijen))
            continue;
        FVoortgang->setValue(FVoortgang->value() + 1);
        FVoortgang->setFormat(Voortgang(FVoortgang->value(), FVoortgang->maximum()));
        QApplication::processEvents();
        // The first ticked row of the run is marked "+" and the following ones "-", whatever their
        // place in the grid: if rows 1 and 2 are unticked, row 3 carries the mark.
        VulRij(waarden, FRijen->FieldByName(S("ID_ID"))->AsLargeInt(), FRijen->FieldByName(S("ID_DATA_FK"))->AsLargeInt(),
               FRijen->FieldByName(S("ID_TYPE"))->AsInteger(), eerste);
        eerste = false;
        // Any non-empty result counts as a certificate left behind. The loop goes on with the next
        // row, and the user gets one message at the end, however many stayed.
        if (!ExecuteJob(JobAnnulatieCalls, FJobID, CreateJobData(waarden)).isEmpty())
            achtergelaten = true;
    }
}

// The rows are closed before UpdateActions, which offers Ophalen only while FRijen is inactive.
// Unlike Leegmaken, this keeps the chosen class or training, so the same selection can be fetched
// again to see what remains.
void TVWOAnnulatieStudiebewijzenForm::EindeRun()
{
    FRijen->Close();
    for (QLabel* l : {FLBQumoTitel, FLBQumo, FLBDavinciTitel, FLBDavinci})
        l->hide();
    FVoortgang->hide();
    Selectie(true);
    Basescreens::SwitchAction(FBMain, FAOphalen);
    UpdateActions();
}

// Empties the choices below the institution, which itself stays, as does the checkbox for
// provisional ones. Open rows are closed without running anything.
void TVWOAnnulatieStudiebewijzenForm::Leegmaken()
{
    FRijen->Close();
    FBezig = true;
    FKlas->SetLookupID(-1);
    FModVar->SetLookupID(-1);
    FOpleiding->SetLookupID(-1);
    FAttest->SetLookupID(-1);
    FBezig = false;
    // With FBezig set the change handlers were skipped, so the enabling they would have done is
    // done here.
    FKlas->setEnabled(true);
    FModVar->setEnabled(true);
    FOpleiding->setEnabled(true);
    FLBQumo->clear();
    FLBDavinci->clear();
    for (QLabel* l : {FLBQumoTitel, FLBQumo, FLBDavinciTitel, FLBDavinci})
        l->hide();
    Selectie(true);
    Basescreens::SwitchAction(FBMain, FAOphalen);
    UpdateActions();
}

// --- certificates from other schools

TVWOGetuigschriftAndereScholenForm::TVWOGetuigschriftAndereScholenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO: Cursist studiebewijzen andere scholen"));
    SetTabCaption(S("Studiebewijzen andere scholen"));
    SetGroup(S("Leerlingen"));
    SetRightsKey(S("TVWOGetuigschriftAndereScholenForm"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingCursistenForm"));
    FRijen = CreateClientDataSet(S(cAndereScholenProvider), S("CDSAndereScholen"));
    FRijen->SetReadOnly(true);
    // The school is read from the master's field at each opening, not once, so reopening picks up
    // the school of the master's current record.
    FRijen->BeforeOpen = [this](TDataSet&) {
        if (FSCID)
            FRijen->ParamByName(S("SC_ID"))->SetValue(FSCID->AsInteger());
    };
    FRijen->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"VGT_DATUM", "Datum"},
                           {"VAT_CODE", "Attest"},
                           {"VGT_DIPLOMATEKST", "Diplomatekst"},
                           {"VO_CODE", "Opleiding"},
                           {"VOM_CODE", "Module"},
                           {"VWA_CODE", "Studiebewijstype"},
                           {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
                           {"SC_NAAM", "School"}});
    };
    SetMainDataSource(CreateDataSource(FRijen));
    Screenrights::NoRecordChanges(*this);
    auto* layout = new QVBoxLayout(this);
    auto* grid = Named<TQumoDBgrid>(S("GRAndereScholen"), this);
    grid->SetDataSource(MainDataSource());
    grid->SetReadOnly(true);
    layout->addWidget(grid);
}

// A master with an SC_ID field is required; a null master ends in the same error as one without
// the field.
void TVWOGetuigschriftAndereScholenForm::DoSetMasterBrowser(TDataSource* master)
{
    TDataSource* school = master ? FindDataSourceWithField(master, S("SC_ID")) : nullptr;
    // This call must not return, as the next line dereferences school.
    if (!school)
        Qumoutils::RaiseClientError(S("Kan overzicht met school ID niet vinden"));
    // The field belongs to the master's dataset; this form only keeps a pointer to it. It is set
    // before the base class takes over, because an opening of FRijen without it would leave SC_ID
    // unfilled in BeforeOpen.
    FSCID = school->DataSet()->FindField(S("SC_ID"));
    // Ties the rows to the participant, while SC_ID comes in separately through BeforeOpen.
    SetMasterKey(FRijen, S("LL_ID"));
    TQumoDBForm::DoSetMasterBrowser(master);
}
