/*
 * Prints the "Proces verbaal" in steps: fetch the groups of an institution, tick the wanted ones,
 * prepare the print rows and print. One job id ties the steps together: both lists are opened on
 * it and the report receives it as a parameter. While an id is held the choices are locked,
 * because preparing and printing read them again. Emptying the screen or closing it removes the
 * job's rows and gives up the id. Model and grouping together decide the fetching job, the column
 * titles and the report file.
 */
#include "Frmafdrukpv.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "types/Admjobtypes.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cProcesVerbaal = "Proces verbaal";
constexpr auto cShippedReports = ":/pupiladmin/reports";
constexpr int cJobPV = 25;
// For this model the grouping box stays disabled and the committee's names go along as print
// parameters.
constexpr int cModelDBSO = 2;

// The groupings in the order of their numbers.
const QStringList& GroeperingTeksten()
{
    // A text's position is its number: "Per klas" is 1 and "per opleiding" is 4. RapportBestand,
    // Kolommen and the choice of the fetching job count on this order. The texts must equal those
    // in ModelGroeperingen to the letter, capitals included, or GroeperingNummer doesn't find
    // them.
    static const QStringList teksten = {S("Per adm.groep"),    S("Per klas"),      S("Per klasgroep"),
                                        S("Per studiegebied"), S("per opleiding"), S("Per school")};
    return teksten;
}

struct TModel
{
    const char* Tekst;
    // Stored as the item's data in the combo box. It is not the position: the second item has
    // number 2, the third number 3 and the fourth number 5.
    int Nummer;
};

// The models of the combo box in its order.
constexpr TModel cModellen[] = {{"Voltijds onderwijs", 0},
                                {"Deeltijds beroepsonderwijs", 2},
                                {"Voltijds modulair onderwijs", 3},
                                {"Duaal onderwijs", 5}};

QDate LeesDatum(const QString& tekst)
{
    // An incomplete or impossible date gives an invalid QDate, such as the bare slashes that the
    // input mask leaves in an empty box. UpdateActions relies on this to keep fetching disabled.
    return QDate::fromString(tekst, S("dd/MM/yyyy"));
}

} // namespace

namespace Afdrukpv {

// An unknown text gives 0, the same as "Per adm.groep". A caller that must tell "nothing chosen"
// apart has to test for it first, as KiesGroepering does.
int GroeperingNummer(const QString& tekst)
{
    const int index = GroeperingTeksten().indexOf(tekst);
    return index < 0 ? 0 : index;
}

// The first text of each list is the one KiesModel selects. An unknown model gives an empty list,
// which leaves no grouping chosen and so keeps fetching disabled.
QStringList ModelGroeperingen(int model)
{
    switch (model) {
    case 0:
        return {S("Per adm.groep"), S("Per klas"), S("Per klasgroep")};
    case 2:
        return {S("Per school")};
    case 3:
        return {S("Per studiegebied"), S("Per klas")};
    case 5:
        return {S("per opleiding"), S("Per klas")};
    default:
        return {};
    }
}

// The fetching job uses another numbering than the combo box: 0 becomes 1, 3 becomes 2 and 5
// becomes 3. Model 2 falls under the default and gives 0. The preparing job gets the model's own
// number instead.
int ModelCode(int model)
{
    switch (model) {
    case 0:
        return 1;
    case 3:
        return 2;
    case 5:
        return 3;
    default:
        return 0;
    }
}

// Groupings are the numbers of GroeperingTeksten, not positions in the box. Model 3 with grouping
// 3 gives "pvSOM.arf". A pair that doesn't belong together, such as model 0 with grouping 3, gives
// an empty string, and the caller then keeps the file name it already had.
QString RapportBestand(int model, int groepering)
{
    QString naam;
    switch (model) {
    case 0:
        naam = groepering == 0 ? S("pvgAG") : groepering == 1 ? S("pvgK") : groepering == 2 ? S("pvgKG") : QString();
        break;
    case 2:
        // One file for every grouping; its name gets ".arf" once, as the
        // other models' do.
        naam = S("pvDBSO");
        break;
    case 3:
        naam = groepering == 1 ? S("pvSOMgK") : groepering == 3 ? S("pvSOM") : QString();
        break;
    case 5:
        naam = groepering == 1 ? S("pvDuaalgK") : groepering == 4 ? S("pvDuaal") : QString();
        break;
    default:
        break;
    }
    return naam.isEmpty() ? QString() : naam + S(".arf");
}

} // namespace Afdrukpv

TAfdrukPVForm::TAfdrukPVForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Hulpschermen Afdruk proces verbaal"));
    SetTabCaption(S("Afdruk PV"));
    SetGroup(S("Afdruk PV"));
    SetDefaultBrowserForm(S("TLLHulpBrowseISForm"));
    SetSaveOnPrint(true);
    // GetReportFileName replaces this file name at printing time by the one for the chosen model
    // and grouping.
    AddReportDef(S(cProcesVerbaal), S("pvXXX.arf"), true);

    CDSSelectIS = CreateClientDataSet(S("DSPSelectIS"), S("CDSSelectIS"));
    CDSLijst = CreateClientDataSet(S("DSPPVGroepSelector"), S("CDSLijst"));
    CDSLijst->SetIDField(S("J_ID"));
    FDSLijst = CreateDataSource(CDSLijst);
    CDSAfdrukLijst = CreateClientDataSet(S("DSPKlasPVSelector"), S("CDSAfdrukLijst"));
    CDSAfdrukLijst->SetIDField(S("J_ID"));
    FDSAfdrukLijst = CreateDataSource(CDSAfdrukLijst);
    SetMainDataSource(FDSLijst);
    Screenrights::NoInsertOrDelete(*this);
    CDSAfdrukLijst->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_TEXT1", "Nummer afdruk"},
                             {"J_TEXT2", "Voorzitter"},
                             {"J_TEXT3", "Lid 1"},
                             {"J_TEXT4", "Lid 2"},
                             {"J_TEXT5", "Lid 3"}});
        ds.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER1"});
    };
    CDSLijst->AfterOpen = [](TDataSet& ds) { ds.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER1"}); };

    FAOphalen = Basescreens::NewAction(this, S("Ophale&n groepen"), S("AOphalen"), [this] { Ophalen(); });
    FALeegmaken = Basescreens::NewAction(this, S("Lee&gmaken"), S("ALeegmaken"), [this] { Leegmaken(); });
    FAVoorbereiden = Basescreens::NewAction(this, S("Voorbereide&n"), S("AVoorbereiden"), [this] { Voorbereiden(); });

    auto* layout = new QVBoxLayout(this);
    FPages = Named<QTabWidget>(S("Pages"), this);
    layout->addWidget(FPages);
    FTSOphalen = Named<QWidget>(S("TSOphalen"), FPages);
    FPages->addTab(FTSOphalen, S("Ophalen gegevens"));
    FTSAfdruk = Named<QWidget>(S("TSAfdruk"), FPages);
    FPages->addTab(FTSAfdruk, S("Voorbereiden afdruk"));
    // The form's main data source follows the visible tab, so what the base form does with its
    // main data applies to the list the user sees.
    connect(FPages, &QTabWidget::currentChanged, this,
            [this](int) { SetMainDataSource(FPages->currentWidget() == FTSAfdruk ? FDSAfdrukLijst : FDSLijst); });

    auto* ophalen = new QVBoxLayout(FTSOphalen);
    auto* keuze = new QFormLayout;
    ophalen->addLayout(keuze);
    FEInstelling = Named<TQumoLookupEdit>(S("EInstelling"), FTSOphalen);
    FEInstelling->SetLookupDataSet(CDSSelectIS, S("IS_ID"), S("IS_CODE"));
    FEInstelling->OnChange = [this] { UpdateActions(); };
    keuze->addRow(S("&Instelling"), FEInstelling);
    auto* datumRij = new QHBoxLayout;
    FEDatum = Named<QLineEdit>(S("EDatum"), FTSOphalen);
    FEDatum->setInputMask(S("99/99/9999"));
    connect(FEDatum, &QLineEdit::textChanged, this, [this](const QString&) { UpdateActions(); });
    datumRij->addWidget(FEDatum);
    auto* wissen = Named<QPushButton>(S("BDatumWissen"), S("Wissen"), FTSOphalen);
    connect(wissen, &QPushButton::clicked, this, [this] { FEDatum->clear(); });
    datumRij->addWidget(wissen);
    auto* vandaag = Named<QPushButton>(S("BDatumVandaag"), S("Vandaag"), FTSOphalen);
    connect(vandaag, &QPushButton::clicked, this,
            Guarded([this] { FEDatum->setText(QDate::currentDate().toString(S("dd/MM/yyyy"))); }));
    datumRij->addWidget(vandaag);
    keuze->addRow(S("&Datum"), datumRij);
    FEModel = Named<QComboBox>(S("EModel"), FTSOphalen);
    for (const TModel& model : cModellen)
        FEModel->addItem(S(model.Tekst), model.Nummer);
    keuze->addRow(S("M&odel"), FEModel);
    FEGroepering = Named<QComboBox>(S("EGroepering"), FTSOphalen);
    keuze->addRow(S("&Groepering"), FEGroepering);
    auto* reeksRij = new QHBoxLayout;
    FEReeks = Named<QSpinBox>(S("EReeks"), FTSOphalen);
    FEReeks->setRange(0, 99);
    FEReeks->setValue(1);
    reeksRij->addWidget(FEReeks);
    FLBeroepscommissie = Named<QLabel>(S("LBeroepscommissie"), FTSOphalen);
    reeksRij->addWidget(FLBeroepscommissie);
    keuze->addRow(S("Ree&ks"), reeksRij);
    connect(FEReeks, &QSpinBox::valueChanged, this, [this](int) { ReeksLabel(); });
    auto* knoppen = new QHBoxLayout;
    FBOphalen = Named<QPushButton>(S("BOphalen"), S("Ophale&n gegevens"), FTSOphalen);
    // This is a plain button that only triggers the action. It doesn't follow the action's enabled
    // state by itself, so UpdateActions copies it.
    connect(FBOphalen, &QPushButton::clicked, FAOphalen, &QAction::trigger);
    knoppen->addWidget(FBOphalen);
    knoppen->addWidget(Basescreens::ActionButton(this, FALeegmaken, S("BLeegmaken")));
    ophalen->addLayout(knoppen);
    FGRLijst = Named<TQumoDBgrid>(S("GRLijst"), FTSOphalen);
    FGRLijst->SetDataSource(FDSLijst);
    ophalen->addWidget(FGRLijst, 1);
    auto* selectie = new QHBoxLayout;
    auto* niets = Named<QPushButton>(S("BSelectieNiets"), S("Selectie &niets"), FTSOphalen);
    connect(niets, &QPushButton::clicked, this, [this] {
        // The buttons stay enabled before anything is fetched, hence the test for an open list.
        RunUserAction([this] { if (CDSLijst->Active()) CDSLijst->SetSelectedField(S("J_BOOLEAN1"), false); });
    });
    auto* alles = Named<QPushButton>(S("BSelectieAlles"), S("&Selectie alles"), FTSOphalen);
    connect(alles, &QPushButton::clicked, this, [this] {
        RunUserAction([this] { if (CDSLijst->Active()) CDSLijst->SetSelectedField(S("J_BOOLEAN1"), true); });
    });
    selectie->addWidget(niets);
    selectie->addWidget(alles);
    selectie->addWidget(Basescreens::ActionButton(this, FAVoorbereiden, S("BVoorbereiden")));
    ophalen->addLayout(selectie);

    auto* afdruk = new QVBoxLayout(FTSAfdruk);
    FGRAfdruk = Named<TQumoDBgrid>(S("GRAfdruk"), FTSAfdruk);
    FGRAfdruk->SetDataSource(FDSAfdrukLijst);
    afdruk->addWidget(FGRAfdruk, 1);
    auto* commissie = new QFormLayout;
    const std::pair<const char*, const char*> leden[] = {
        {"Voorzitter", "J_TEXT2"}, {"Lid 1", "J_TEXT3"}, {"Lid 2", "J_TEXT4"}, {"Lid 3", "J_TEXT5"}};
    for (const auto& [titel, veld] : leden) {
        // The field name becomes part of the object name, as in "EJ_TEXT2". The titles must match
        // the column labels set for CDSAfdrukLijst above.
        auto* edit = Named<TQumoDBEdit>(S("E") + S(veld), FTSAfdruk);
        edit->Bind(FDSAfdrukLijst, S(veld));
        commissie->addRow(S(titel), edit);
    }
    afdruk->addLayout(commissie);

    // Connected last: filling the model box above already changes its index, and KiesModel would
    // then run on a half-built form. The first choice is made in showEvent instead.
    connect(FEModel, &QComboBox::currentIndexChanged, this, [this](int index) { RunUserAction([this, index] { KiesModel(index); }); });
    connect(FEGroepering, &QComboBox::currentIndexChanged, this, [this](int) { RunUserAction([this] { KiesGroepering(); }); });
}

TAfdrukPVForm::~TAfdrukPVForm() = default;

void TAfdrukPVForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    CDSSelectIS->Open();
}

void TAfdrukPVForm::showEvent(QShowEvent* event)
{
    // Only the first showing sets the starting values. Doing it again when the form is hidden and
    // shown would overwrite the user's choices and lose the id of a job whose rows still exist.
    if (!FGetoond) {
        FGetoond = true;
        ReeksLabel();
        FEDatum->setText(Adminprefs::WerkDatum().date().toString(S("dd/MM/yyyy")));
        FGroepering = -1;
        FJobID = -1;
        // The first model with its groupings: no grouping outside the
        // model's list can be chosen.
        KiesModel(FEModel->currentIndex());
    }
    TQumoDBForm::showEvent(event);
}

void TAfdrukPVForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FEInstelling, master);
    else
        FEInstelling->SetLookupDataSet(nullptr, S("IS_ID"), S("IS_CODE"));
    UpdateActions();
}

QDate TAfdrukPVForm::Datum() const
{
    return LeesDatum(FEDatum->text());
}

int TAfdrukPVForm::InstellingID() const
{
    const qint64 id = FEInstelling->GetLookupID();
    // Any negative lookup id means that no institution is chosen and becomes -1.
    return id < 0 ? -1 : static_cast<int>(id);
}

void TAfdrukPVForm::KiesModel(int index)
{
    // No selection counts as model 0.
    FModel = index >= 0 ? FEModel->itemData(index).toInt() : 0;
    FEGroepering->setEnabled(FModel != cModelDBSO);
    {
        // Clearing and filling the box would each signal a change of grouping, with an empty or
        // half-filled list. The signals are held back and KiesGroepering runs once afterwards,
        // which is needed because the new first item gives no signal either.
        const QSignalBlocker blok(FEGroepering);
        FEGroepering->clear();
        FEGroepering->addItems(Afdrukpv::ModelGroeperingen(FModel));
        FEGroepering->setCurrentIndex(0);
    }
    KiesGroepering();
    FEReeks->setEnabled(true);
}

void TAfdrukPVForm::KiesGroepering()
{
    // The number is looked up by text because positions differ per model: "Per studiegebied"
    // stands first for model 3 yet has number 3. An empty box gives -1, which disables fetching.
    FGroepering = FEGroepering->currentIndex() < 0 ? -1 : Afdrukpv::GroeperingNummer(FEGroepering->currentText());
    UpdateActions();
}

void TAfdrukPVForm::ReeksLabel()
{
    FLBeroepscommissie->setText(FEReeks->value() == 3 ? S("Beroepscommissie") : S("Gebruik reeks 3 voor beroepscommissie"));
}

void TAfdrukPVForm::UpdateActions()
{
    if (!FAOphalen)
        return;
    // A new fetch has to wait until the held job id is given up through "Leegmaken"; otherwise its
    // rows would be left behind without an id to remove them by.
    FAOphalen->setEnabled(FJobID < 0 && Datum().isValid() && FEInstelling->GetLookupID() >= 0 && FGroepering >= 0);
    FBOphalen->setEnabled(FAOphalen->isEnabled());
    FALeegmaken->setEnabled(FJobID >= 0);
    FAVoorbereiden->setEnabled(CDSLijst->Active());
}

void TAfdrukPVForm::Vergrendel(bool slot)
{
    for (QWidget* control : std::initializer_list<QWidget*>{FEInstelling, FEReeks, FEModel, FEDatum})
        control->setEnabled(!slot);
    // Unlocking must not enable the grouping for the model that has a single one.
    FEGroepering->setEnabled(!slot && FModel != cModelDBSO);
}

// Titles the text columns to suit the grouping; a null title hides the column. Grouping 2 shows
// all four, grouping 0 hides only the second description and the others hide both second columns.
// It runs after each opening, skips a list that is closed and passes over a field the dataset
// lacks.
void TAfdrukPVForm::Kolommen()
{
    const auto zet = [](TQumoClientDataSet* ds, const char* kort1, const char* kort2, const char* lang1,
                        const char* lang2) {
        if (!ds->Active())
            return;
        const std::pair<const char*, const char*> velden[] = {
            {"J_SHORTTEXT1", kort1}, {"J_SHORTTEXT2", kort2}, {"J_LONGTEXT1", lang1}, {"J_LONGTEXT2", lang2}};
        for (const auto& [veld, titel] : velden) {
            TField* f = ds->FindField(S(veld));
            if (f == nullptr)
                continue;
            f->SetVisible(titel != nullptr);
            if (titel != nullptr)
                f->SetDisplayLabel(S(titel));
        }
    };
    for (TQumoClientDataSet* ds : {CDSLijst, CDSAfdrukLijst}) {
        if (FGroepering == 0)
            zet(ds, "Code", "Hoofdstructuur", "Omschrijving", nullptr);
        else if (FGroepering == 2)
            zet(ds, "Klas", "Klasgroep", "Klas omschrijving", "Klasgroep omschrijving");
        else
            zet(ds, "Code", nullptr, "Omschrijving", nullptr);
    }
}

void TAfdrukPVForm::Ophalen()
{
    // The grouping is used as an index into PVjtGroep below, so it must lie within that array.
    if (FGroepering < 0 || FGroepering >= static_cast<int>(Admjobtypes::PVjtGroep.size()))
        return;
    // The id is stored and the actions updated before the job runs. If the job throws, "Leegmaken"
    // is already enabled and can remove whatever rows were written.
    FJobID = GetJobID();
    // The institution is remembered because preparing and printing must use the one the groups
    // were fetched for.
    FISID = InstellingID();
    const QVariant data = CreateJobData({FISID, Datum(), 0, S("+"), QString(), Afdrukpv::ModelCode(FModel)});
    UpdateActions();
    ExecuteJob(Admjobtypes::PVjtGroep[static_cast<size_t>(FGroepering)], FJobID, data);
    CDSLijst->Close();
    CDSLijst->ParamByName(S("J_JOBID"))->SetValue(FJobID);
    CDSLijst->ParamByName(S("J_TYPERECORD"))->SetValue(0);
    CDSLijst->Open();
    // Reached only when the job and the opening succeeded; after a failure the choices stay open
    // for editing.
    Vergrendel(true);
    Kolommen();
    UpdateActions();
}

void TAfdrukPVForm::Voorbereiden()
{
    // Changing the tab also makes the print list the main data source.
    FPages->setCurrentWidget(FTSAfdruk);
    // A tick or text still being edited is posted first, or the job would work without it.
    if (CDSLijst->State() == TDataSetState::dsEdit || CDSLijst->State() == TDataSetState::dsInsert)
        CDSLijst->Post();
    // Kept as a member because Opruimen hands the same data to CleanJob.
    FJobData = CreateJobData({FISID, Datum(), FModel, FGroepering, FEReeks->value()});
    ExecuteJob(cJobPV, FJobID, FJobData);
    // Closed and reopened so that preparing a second time, after other ticks, shows the new rows.
    CDSAfdrukLijst->Close();
    CDSAfdrukLijst->ParamByName(S("J_JOBID"))->SetValue(FJobID);
    CDSAfdrukLijst->Open();
    Kolommen();
    UpdateActions();
}

void TAfdrukPVForm::Opruimen()
{
    if (FJobID >= 0) {
        const int job = FJobID;
        // The id is given up before the clean-up runs. If CleanJob throws, a later call does
        // nothing instead of failing on the same id again, and a new fetch is possible.
        FJobID = -1;
        CleanJob(cJobPV, job, FJobData);
    }
}

void TAfdrukPVForm::Leegmaken()
{
    // Both lists are closed before their rows are removed, so neither keeps showing rows that are
    // gone.
    CDSLijst->Close();
    CDSAfdrukLijst->Close();
    try {
        Opruimen();
    } catch (...) {
        // Opruimen has already dropped the job id at this point. Without unlocking here, the
        // choices would stay disabled while "Leegmaken" is disabled too. The error still goes on
        // to the caller.
        Vergrendel(false);
        UpdateActions();
        throw;
    }
    Vergrendel(false);
    UpdateActions();
}

bool TAfdrukPVForm::CanClose()
{
    try {
        Opruimen();
    } catch (const std::exception&) {
        // The job's rows go with the session; closing goes on.
    }
    // Whether the form may close is left to the base class; a failed clean-up doesn't count
    // against it.
    return TQumoDBForm::CanClose();
}

bool TAfdrukPVForm::DoBeforePrint(const QString& reportName)
{
    // The test is on the visible tab, the one Voorbereiden switches to. Returning false stops the
    // printing after the message.
    if (FPages->currentWidget() != FTSAfdruk) {
        Qumodlg::MessageDlg(S("Het afdrukken van de PV kan pas na \"Voorbereiden\" gebeuren."), mtInformation, {});
        return false;
    }
    return TQumoDBForm::DoBeforePrint(reportName);
}

QString TAfdrukPVForm::GetReportFileName(const QString& reportName)
{
    QString file = TQumoDBForm::GetReportFileName(reportName);
    if (reportName == S(cProcesVerbaal)) {
        const QString bestand = Afdrukpv::RapportBestand(FModel, FGroepering);
        // Only a known pair of model and grouping replaces the base form's file: model 0 with
        // grouping 2 prints "pvgKG.arf". Other reports keep theirs.
        if (!bestand.isEmpty())
            file = bestand;
    }
    // Called before PrintManager is asked for the manager. If there still is none, the bare file
    // name is returned.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, S(cShippedReports)) : file;
}

void TAfdrukPVForm::DoOnGetPrintParams(QStringList& params)
{
    const QDate datum = Datum();
    // FISID is the institution of the fetch, while the date and the series come straight from
    // their boxes. The start and end dates are those of the school year in which the date falls.
    params << S("JOBID=%1").arg(FJobID) << S("IS_ID=%1").arg(FISID)
           << S("Schooljaar=%1").arg(Dbchecks::GetSchooljaarFrom(datum)) << S("Reeks=%1").arg(FEReeks->value())
           << S("DatumAfdruk=") + FEDatum->text()
           << S("begindatum=") + Dbchecks::GetSchooljaarStartFrom(datum).toString(S("dd/MM/yyyy"))
           << S("einddatum=") + Dbchecks::GetSchooljaarEndFrom(datum).toString(S("dd/MM/yyyy"));
    // The names come from the current row of the print list. Without an open list or a row, these
    // four parameters are left out.
    if (FModel == cModelDBSO && CDSAfdrukLijst->Active() && !CDSAfdrukLijst->IsEmpty()) {
        params << S("voorzitter=") + CDSAfdrukLijst->FieldByName(S("J_TEXT2"))->AsString()
               << S("Lid1=") + CDSAfdrukLijst->FieldByName(S("J_TEXT3"))->AsString()
               << S("Lid2=") + CDSAfdrukLijst->FieldByName(S("J_TEXT4"))->AsString()
               << S("Lid3=") + CDSAfdrukLijst->FieldByName(S("J_TEXT5"))->AsString();
    }
    TQumoDBForm::DoOnGetPrintParams(params);
}
