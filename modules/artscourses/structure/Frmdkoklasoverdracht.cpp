/*
 * Lets the user tick classes of one school year and has a server job copy them into another year
 * of the same arts school. The school and the two years decide whether the two class lists open.
 * Opening the target list collects its class codes, which become the filter on the source list, so
 * the source has to be open first. Ticks keep a running count that enables processing. After the
 * job the target list is reopened, and the same path then hides what was just copied. A busy flag
 * keeps the change handlers quiet while the code itself sets ticks or years.
 */
#include "Frmdkoklasoverdracht.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dkoklasoverdrachtregels.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cKlassenProvider = "DSPBrowseDKOKlassen";
constexpr auto cSchooljaarProvider = "DSPSelectSJ";
constexpr auto cTick = "KL_SELECTED";
// KL_DKOFLAGS: the class was copied into another school year.
constexpr int cOvergezet = 1 << 19;

// Runs after each opening of either class list. The source grid as a whole is editable, so the
// read-only mark put on every field but the tick is what keeps the user from changing class data
// there.
void KlassenVelden(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"KL_SELECTED", "Overzetten"}, {"VP_CODE", "Vestiging"}, {"KL_CODE", "Klas"},
                              {"KL_OMSCHRIJVING", "Omschrijving"}, {"KL_OVERGEZET", "Overgezet"},
                              {"PS_NAAM", "Leerkracht"}, {"PS_VOORNAAM", "Voornaam"}, {"IV_CODE", "Vak"},
                              {"IV_NAAMGEBRUIKER", "Vak omschrijving"}, {"LK_CODE", "Lokaal"},
                              {"DKLG_CODE", "Code klassengroep"}});
    dataSet.HideFields({"KL_ID", "KL_DKOFLAGS"});
    for (int i = 0; i < dataSet.FieldCount(); ++i)
        dataSet.Fields(i)->SetReadOnly(dataSet.Fields(i)->FieldName() != QLatin1String(cTick));
}

// Builds the source and the target list alike, from the same provider; they differ in name, in
// parameters and in what their AfterOpen adds.
TQumoClientDataSet* Klassen(TQumoDBForm& form, const char* naam)
{
    TQumoClientDataSet* klassen = form.CreateClientDataSet(S(cKlassenProvider), S(naam));
    klassen->SetIDField(S("KL_ID"));
    klassen->SetAutoCommit(false);
    klassen->SetCheckField(S(cTick));
    klassen->AddCalcField(S("KL_OVERGEZET"), TFieldType::ftBoolean);
    // Tests one bit of the flags: KL_DKOFLAGS 524289 (bit 19 and bit 0) gives true, 1 gives false.
    klassen->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("KL_OVERGEZET"))
            ->SetAsBoolean((dataSet.FieldByName(S("KL_DKOFLAGS"))->AsInteger() & cOvergezet) != 0);
    };
    return klassen;
}

} // namespace

TDKOKlasOverdrachtForm::TDKOKlasOverdrachtForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Overdracht klassen"));
    SetTabCaption(S("Overdracht klassen"));
    SetDefaultBrowserForm(S("TDKOStructBrowseInstellingenForm"));
    SetShippedReportFolder(S(":/artscourses/structure/reports"));
    AddReportDef(S("Overzicht klassen"), S("OISDKOKlas.arf"), true);

    FJarenVan = Basescreens::NewReadOnlyDataSet(*this, S(cSchooljaarProvider), S("CDSVanJaar"));
    FJarenNaar = Basescreens::NewReadOnlyDataSet(*this, S(cSchooljaarProvider), S("CDSNaarJaar"));

    FVanKlassen = Klassen(*this, "CDSVanKlassen");
    FVanKlassen->AfterOpen = [this](TDataSet& dataSet) {
        KlassenVelden(dataSet);
        dataSet.FieldByName(S(cTick))->OnChange = [this](TField& veld) {
            // Selecteer and Verwerken set ticks in bulk and fix FAantal themselves afterwards, so
            // their changes are not counted here.
            if (FVult)
                return;
            FAantal = Dkoklasoverdrachtregels::Aantal(FAantal, veld.AsString() == S("+"));
            UpdateActions();
        };
    };
    FVanKlassen->AfterClose = [this](TDataSet&) { UpdateActions(); };
    FNaarKlassen = Klassen(*this, "CDSNaarKlassen");
    FNaarKlassen->AfterOpen = [this](TDataSet& dataSet) {
        KlassenVelden(dataSet);
        // The target list has the tick field too because Klassen builds both lists, but nothing is
        // chosen there.
        dataSet.HideFields({"KL_SELECTED"});
        NaarKlassenGeopend();
    };
    FNaarKlassen->AfterClose = [this](TDataSet&) { UpdateActions(); };
    TDataSource* van = CreateDataSource(FVanKlassen);
    TDataSource* naar = CreateDataSource(FNaarKlassen);
    SetMainDataSource(naar);

    auto* keuze = new QWidget(this);
    // Gets no list here; InitInstellingLookup fills it once the master browser is known.
    FLEInstelling = Schermdelen::Keuze(keuze, "LEInstelling", nullptr, "IS_ID", "IS_CODE");
    FLEInstelling->SetSearchTitle(S("Instelling"));
    FLEInstelling->OnChange = [this] {
        RunUserAction([this] {
            FISID = int(FLEInstelling->GetLookupID());
            OpenKlassen();
        });
    };
    FLEVanJaar = Schermdelen::Keuze(keuze, "LEVanJaar", FJarenVan, "SJ_ID", "SJ_CODE");
    // Both year editors share JaarChange; the argument tells whether the source year was the one
    // that changed.
    FLEVanJaar->OnChange = [this] { RunUserAction([this] { JaarChange(true); }); };
    FLENaarJaar = Schermdelen::Keuze(keuze, "LENaarJaar", FJarenNaar, "SJ_ID", "SJ_CODE");
    FLENaarJaar->OnChange = [this] { RunUserAction([this] { JaarChange(false); }); };
    FCBLeerkrachten = Named<QCheckBox>(S("CBLeerkrachten"), S("&Leerkrachten overnemen"), keuze);
    FCBLesmomenten = Named<QCheckBox>(S("CBLesmomenten"), S("Le&smomenten overnemen"), keuze);
    auto* velden = new QFormLayout(keuze);
    velden->addRow(S("&Instelling"), FLEInstelling);

    FAAlles = Basescreens::NewAction(this, S("Alles selecteren"), S("AAllesSelecteren"), [this] { Selecteer(true); });
    FANiets = Basescreens::NewAction(this, S("Niets selecteren"), S("ANietsSelecteren"), [this] { Selecteer(false); });
    FAVerwerken = Basescreens::NewAction(this, S("Ver&werken"), S("AVerwerken"), [this] { Verwerken(); });
    FAAlles->setIcon(Basescreens::AdminIcon(abmSelectAll));
    FANiets->setIcon(Basescreens::AdminIcon(abmSelectNone));

    auto* vanBox = new QGroupBox(S("Selecteer over te zetten klassen"), this);
    auto* vanLayout = new QVBoxLayout(vanBox);
    auto* vanJaar = new QFormLayout;
    vanJaar->addRow(S("Van &jaar"), FLEVanJaar);
    vanLayout->addLayout(vanJaar);
    FGridVan = Schermdelen::Grid(vanBox, "DBGVanKlassen", van);
    FGridVan->SetCheckField(S(cTick));
    FGridVan->SetReadOnly(false);
    vanLayout->addWidget(FGridVan, 1);
    auto* selectie = new QHBoxLayout;
    selectie->addWidget(Basescreens::ActionButton(this, FAAlles, S("BAllesSelecteren")));
    selectie->addWidget(Basescreens::ActionButton(this, FANiets, S("BNietsSelecteren")));
    selectie->addStretch(1);
    vanLayout->addLayout(selectie);

    auto* naarBox = new QGroupBox(S("Overzicht overgezette klassen"), this);
    auto* naarLayout = new QVBoxLayout(naarBox);
    auto* naarJaar = new QFormLayout;
    naarJaar->addRow(S("&Naar jaar"), FLENaarJaar);
    naarLayout->addLayout(naarJaar);
    FGridNaar = Schermdelen::Grid(naarBox, "DBGNaarKlassen", naar);
    naarLayout->addWidget(FGridNaar, 1);
    auto* opties = new QHBoxLayout;
    opties->addWidget(FCBLeerkrachten);
    opties->addWidget(FCBLesmomenten);
    opties->addStretch(1);
    opties->addWidget(Basescreens::ActionButton(this, FAVerwerken, S("BVerwerken")));
    naarLayout->addLayout(opties);

    auto* lijsten = new QHBoxLayout;
    lijsten->addWidget(vanBox, 1);
    lijsten->addWidget(naarBox, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(keuze);
    layout->addLayout(lijsten, 1);
    resize(1100, 600);
    UpdateActions();
}

// Finds the id of a calendar year through SJ_CODE, so FJarenVan must be open. An unknown year
// gives -1, which later keeps OpenKlassen from opening the lists.
int TDKOKlasOverdrachtForm::JaarID(int jaar)
{
    const QVariant id = FJarenVan->Lookup(S("SJ_CODE"), QString::number(jaar), S("SJ_ID"));
    return id.isValid() && !id.isNull() ? id.toInt() : -1;
}

void TDKOKlasOverdrachtForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    FJarenVan->Open();
    FJarenNaar->Open();
    const Dkoklasoverdrachtregels::TJaarvoorstel voorstel =
        Dkoklasoverdrachtregels::Jaarvoorstel(Adminprefs::WerkDatum().date());
    // Makes JaarChange return at once while the proposal is filled in. Otherwise it could run with
    // one year set and the other still missing; the lists are opened below, when both are known.
    FVult = true;
    FLEVanJaar->SetLookupID(JaarID(voorstel.Van));
    FLENaarJaar->SetLookupID(JaarID(voorstel.Naar));
    FVult = false;
    FVanJaar = int(FLEVanJaar->GetLookupID());
    FNaarJaar = int(FLENaarJaar->GetLookupID());
    OpenKlassen();
}

// Supplies the school, as InitDataModule supplies the years. Both end in OpenKlassen, which opens
// nothing until all three are known, so either may come first.
void TDKOKlasOverdrachtForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master == nullptr)
        return;
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    FISID = int(FLEInstelling->GetLookupID());
    OpenKlassen();
}

void TDKOKlasOverdrachtForm::JaarChange(bool van)
{
    if (FVult)
        return;
    const int vanJaar = int(FLEVanJaar->GetLookupID());
    const int naarJaar = int(FLENaarJaar->GetLookupID());
    if (van && vanJaar != FVanJaar)
        FAantal = 0;
    // Stored before the check below, so after a refusal the fields still match the editors and the
    // next change is compared with the right year.
    FVanJaar = vanJaar;
    FNaarJaar = naarJaar;
    // Two empty years are no error: the message needs a real year chosen twice. The lists are
    // closed before raising, so no classes of the earlier choice stay on screen.
    if (vanJaar > 0 && vanJaar == naarJaar) {
        FVanKlassen->Close();
        FNaarKlassen->Close();
        Qumoutils::RaiseClientError(S("<Van jaar> moet verschillend zijn van <Naar jaar>"));
    }
    OpenKlassen();
}

// Closes both lists and reopens them for the current school and years. With an id missing or two
// equal years they stay closed, and UpdateActions turns the buttons off.
void TDKOKlasOverdrachtForm::OpenKlassen()
{
    FVanKlassen->Close();
    FNaarKlassen->Close();
    FAantal = 0;
    if (FISID > 0 && FVanJaar > 0 && FNaarJaar > 0 && FVanJaar != FNaarJaar) {
        FVanKlassen->ParamByName(S("IS_ID"))->SetValue(FISID);
        FVanKlassen->ParamByName(S("SJ_ID"))->SetValue(FVanJaar);
        // Must come before the target list opens: NaarKlassenGeopend sets the filter only on an
        // active source list.
        FVanKlassen->Open();
        FNaarKlassen->ParamByName(S("IS_ID"))->SetValue(FISID);
        FNaarKlassen->ParamByName(S("SJ_ID"))->SetValue(FNaarJaar);
        FNaarKlassen->Open();
    }
    UpdateActions();
}

// Rebuilds FCodes from the target year and hides the source classes with those codes. It runs at
// each opening of the target list, thus also after a job.
void TDKOKlasOverdrachtForm::NaarKlassenGeopend()
{
    FCodes.clear();
    for (FNaarKlassen->First(); !FNaarKlassen->Eof(); FNaarKlassen->Next())
        FCodes << FNaarKlassen->FieldByName(S("KL_CODE"))->AsString();
    FNaarKlassen->First();
    FCodes.sort();
    if (FVanKlassen->Active()) {
        const QString filter = Dkoklasoverdrachtregels::VerbergFilter(FCodes);
        FVanKlassen->SetFilter(filter);
        // With no classes in the target year the filter text is empty, and filtering is switched
        // off so the whole source list shows.
        FVanKlassen->SetFiltered(!filter.isEmpty());
    }
    UpdateActions();
}

void TDKOKlasOverdrachtForm::Selecteer(bool aan)
{
    FVult = true;
    FVanKlassen->SetSelectedField(S(cTick), aan);
    FVult = false;
    FAantal = 0;
    // Counts by walking the list, so classes hidden by the filter are left out: five visible
    // classes give FAantal 5. Clearing leaves it at 0.
    if (aan)
        for (FVanKlassen->First(); !FVanKlassen->Eof(); FVanKlassen->Next())
            ++FAantal;
    FVanKlassen->First();
    UpdateActions();
}

// Gathers the ids of the ticked classes, runs the job and refreshes the target list. An error
// while gathering leaves before the job starts.
void TDKOKlasOverdrachtForm::Verwerken()
{
    // Posts a tick that is still being edited, so the walk below sees it.
    FVanKlassen->CheckBrowseMode();
    QList<int> klassen;
    {
        TCursorGuard wacht;
        FGridVan->setEnabled(false);
        // Enables the grid again on every way out, including the error raised inside the loop.
        const auto terug = qScopeGuard([this] { FGridVan->setEnabled(true); });
        for (FVanKlassen->First(); !FVanKlassen->Eof(); FVanKlassen->Next()) {
            if (FVanKlassen->FieldByName(S(cTick))->AsString() != S("+"))
                continue;
            // Checks the codes once more, although the filter should already hide such a class.
            if (FCodes.contains(FVanKlassen->FieldByName(S("KL_CODE"))->AsString()))
                Qumoutils::RaiseClientError(S("Klas is reeds overgezet"));
            klassen << FVanKlassen->FieldByName(S("KL_ID"))->AsInteger();
        }
    }
    // The order of the values is the order in which the job receives them. The source year is not
    // among them; the class ids stand for the choice.
    FJobData = {FISID, FNaarJaar, Dkoklasoverdrachtregels::IdLijst(klassen), FCBLeerkrachten->isChecked(),
                FCBLesmomenten->isChecked()};
    ExecuteJob(JobDKOOverdrachtKlassen, -1, CreateJobData(FJobData));
    FVult = true;
    FVanKlassen->SetSelectedField(S(cTick), false);
    FVult = false;
    FAantal = 0;
    // Runs NaarKlassenGeopend again, which adds the new codes to the filter. The source list
    // itself stays open.
    FNaarKlassen->Close();
    FNaarKlassen->Open();
}

// Processing needs both lists open and at least one tick; the two selection actions need only a
// source list with rows.
void TDKOKlasOverdrachtForm::UpdateActions()
{
    const bool open = FVanKlassen->Active() && FNaarKlassen->Active();
    FAVerwerken->setEnabled(open && FAantal > 0);
    FAAlles->setEnabled(FVanKlassen->Active() && !FVanKlassen->IsEmpty());
    FANiets->setEnabled(FVanKlassen->Active() && !FVanKlassen->IsEmpty());
}

void TDKOKlasOverdrachtForm::DoOnGetPrintParams(QStringList& params)
{
    // Passes the target year, so the report is about the year copied into, not the one copied
    // from.
    params << S("is_id=%1").arg(FISID) << S("sj_id=%1").arg(FNaarJaar);
    TQumoDBForm::DoOnGetPrintParams(params);
}
