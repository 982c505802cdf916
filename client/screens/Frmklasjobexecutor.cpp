/*
 * Drives the screen between two states held in FVoorbereid: choosing the institution and dates,
 * and working on the loaded class list. The handlers of the selection store their results in
 * FISID, FSCID, FDatumVan and FDatumTot, and UpdateActions derives the buttons from those fields
 * and the ticks. VoorbereidenClick passes the stored values to CDSKlassen as parameters and opens
 * it. VoerJobsUit then walks the ticked classes, and the derived screen's MakeJobData reads its
 * data from the current row. A failed load returns to the selecting state, while a failed job
 * leaves the list prepared.
 */
#include "Frmklasjobexecutor.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "comn/Idlist.h"
#include "db/Qumoclientdataset.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingenProvider = "DSPBrowseOSPInstellingen";
constexpr auto cKlassenProvider = "DSPBrowseOSPKlasInPeriode";

} // namespace

namespace Frmklasjobexecutor {

// The position in this list is the value of TPeriodeKeuze: PeriodeChanged casts the combo box
// index straight to the enum. An entry added or moved here must be added or moved there as well.
QStringList PeriodeKeuzes()
{
    return {S("Periode"), S("Semester 1"), S("Semester 2"), S("Huidig schooljaar"), S("Huidige werkdatum")};
}

void GetPeriodeDatums(TPeriodeKeuze keuze, const QDate& werkdatum, QDate& van, QDate& tot)
{
    const QDate schooljaarStart = Dbchecks::GetSchooljaarStartFrom(werkdatum);
    const QDate schooljaarEinde = Dbchecks::GetSchooljaarEndFrom(werkdatum);
    // The calendar year in which the school year's January falls. Work date 15 October 2023 gives
    // 2024, so semester 1 ends on 31 January 2024 and semester 2 begins on 1 February 2024. Work
    // date 10 March 2024 also gives 2024. August still counts with the school year that is ending.
    const int semesterJaar = werkdatum.month() > 8 ? werkdatum.year() + 1 : werkdatum.year();
    switch (keuze) {
    case pkPeriode:
        return;
    case pkSemester1:
        van = schooljaarStart;
        tot = QDate(semesterJaar, 1, 31);
        return;
    case pkSemester2:
        van = QDate(semesterJaar, 2, 1);
        tot = schooljaarEinde;
        return;
    case pkHuidigSchooljaar:
        van = schooljaarStart;
        tot = schooljaarEinde;
        return;
    case pkHuidigeWerkdatum:
        van = werkdatum;
        tot = werkdatum;
        return;
    }
}

} // namespace Frmklasjobexecutor

using namespace Frmklasjobexecutor;

// The standard variant lists classes per school, so its provider takes SC_ID. The fields named in
// the titles and the hidden list are used without a null test once the list opens, so the provider
// must deliver them.
TKlasJobExecutorForm::TKlasJobExecutorForm(QWidget* parent)
    : TKlasJobExecutorForm(parent, TVariant{S(cKlassenProvider),
                                            true,
                                            S("KL_ID"),
                                            S("KL_SELECTED"),
                                            {{S("KL_CODE"), S("Code")},
                                             {S("KL_OMSCHRIJVING"), S("Klas")},
                                             {S("KL_TRAJECTCODE"), S("Trajectcode")},
                                             {S("KL_LESVAN"), S("Les vanaf")},
                                             {S("KL_LESTOT"), S("Les tot")}},
                                            {S("KL_ID"), S("KL_TRAJECT_FK"), S("KL_SELECTED")}})
{
}

// The data sets and the data source are made before BuildLayout, which hands them to the look-up
// and the grid.
TKlasJobExecutorForm::TKlasJobExecutorForm(QWidget* parent, const TVariant& variant)
    : TQumoDBForm(parent), FVariant(variant)
{
    FCDSInstellingen = AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cInstellingenProvider)));
    FCDSInstellingen->SetIDField(S("IS_ID"));
    FCDSInstellingen->AfterOpen = [](TDataSet& dataSet) {
        // The search shows code, institution number and name.
        for (int i = 0; i < dataSet.FieldCount(); ++i) {
            TField* field = dataSet.Fields(i);
            field->SetVisible(field->FieldName() == QLatin1String("IS_CODE")
                              || field->FieldName() == QLatin1String("SC_INSTELLINGSNUMMER")
                              || field->FieldName() == QLatin1String("IS_NAAMGEBRUIKER"));
        }
        dataSet.SetDisplayLabels({{"IS_CODE", "Code"}, {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
                                  {"IS_NAAMGEBRUIKER", "Naam"}});
    };

    CDSKlassen = CreateClientDataSet(FVariant.Provider);
    // The ticks are the screen's own: nothing of the list goes back.
    CDSKlassen->SetAutoCommit(false);
    CDSKlassen->SetLogChanges(false);
    CDSKlassen->SetCheckField(FVariant.CheckField);
    // Runs at each opening of the list, so titles, hidden columns and date formats are applied
    // again whenever "Voorbereiden" reloads it.
    CDSKlassen->AfterOpen = [this](TDataSet& dataSet) {
        for (const auto& [field, label] : std::as_const(FVariant.Labels))
            dataSet.FieldByName(field)->SetDisplayLabel(label);
        for (const QString& field : std::as_const(FVariant.Hidden))
            dataSet.FieldByName(field)->SetVisible(false);
        // The names cover more than one variant's columns. A name that the opened list lacks gives
        // a null field and is skipped.
        for (const char* date : {"KL_LESVAN", "KL_LESTOT", "VWK_VAN", "VWK_TOT"})
            if (TField* field = dataSet.FindField(S(date)))
                field->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    FDSKlassen = CreateDataSource(CDSKlassen);
    // These handlers can fire before BuildLayout has made the actions, which is why UpdateActions
    // first tests FAVoorbereiden.
    FDSKlassen->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };
    FDSKlassen->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    BuildLayout();

    // The combo box stands at index 0 after it is filled, so moving it to pkHuidigSchooljaar (3)
    // emits currentIndexChanged. The flag makes PeriodeChanged ignore that signal, and the direct
    // call below then fills the dates once.
    FLoadingPeriode = true;
    FCBPeriode->setCurrentIndex(pkHuidigSchooljaar);
    FLoadingPeriode = false;
    PeriodeChanged();
    SetVoorbereid(false);
}

TKlasJobExecutorForm::~TKlasJobExecutorForm() = default;

void TKlasJobExecutorForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    FCDSInstellingen->Open();
}

// The actions are created first because the buttons at the end are built from them.
void TKlasJobExecutorForm::BuildLayout()
{
    using Basescreens::NewAction;
    FAVoorbereiden = NewAction(this, S("Voorbereiden"), S("AVoorbereiden"), [this] { VoorbereidenClick(); });
    FAUitvoeren = NewAction(this, S("Uitvoeren"), S("AUitvoeren"), [this] { UitvoerenClick(); });
    FALeegmaken = NewAction(this, S("Leegmaken"), S("ALeegmaken"), [this] { LeegmakenClick(); });
    FAAllesSelecteren = NewAction(this, S("Alles selecteren"), S("AAllesSelecteren"), [this] { SelecteerAlles(true); });
    FANietsSelecteren = NewAction(this, S("Niets selecteren"), S("ANietsSelecteren"), [this] { SelecteerAlles(false); });
    FAAllesSelecteren->setIcon(Basescreens::AdminIcon(abmSelectAll));
    FANietsSelecteren->setIcon(Basescreens::AdminIcon(abmSelectNone));
    FALeegmaken->setIcon(Basescreens::AdminIcon(abmClear));
    FAVoorbereiden->setIcon(Basescreens::AdminIcon(abmCheck));
    FAUitvoeren->setIcon(Basescreens::AdminIcon(abmActions));

    FPSelectie = Named<QWidget>(S("PSelectie"), this);
    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), FPSelectie);
    FLEInstelling->SetLookupDataSet(FCDSInstellingen, S("IS_ID"), S("IS_CODE"));
    FLEInstelling->SetSearchTitle(S("Selecteer een instelling"));
    FLEInstelling->OnChange = [this] { RunUserAction([this] { InstellingChanged(); }); };
    FCBPeriode = Named<QComboBox>(S("CBPeriode"), FPSelectie);
    FCBPeriode->addItems(PeriodeKeuzes());
    // Connected after addItems, because filling an empty combo box selects its first entry and
    // emits this signal. PeriodeChanged would then use date editors that do not exist yet.
    connect(FCBPeriode, &QComboBox::currentIndexChanged, this, [this] { PeriodeChanged(); });
    FDEVan = Named<TQumoDBDateEdit>(S("DEVan"), FPSelectie);
    FDETot = Named<TQumoDBDateEdit>(S("DETot"), FPSelectie);
    // Follows the text while it is typed, so a half-typed date reaches DatumChanged too; the
    // validity test in CanVoorbereiden keeps "Voorbereiden" disabled meanwhile.
    connect(FDEVan, &QLineEdit::textChanged, this, [this] { DatumChanged(); });
    connect(FDETot, &QLineEdit::textChanged, this, [this] { DatumChanged(); });
    FLNaam = Named<QLabel>(S("LNaam"), FPSelectie);
    auto* instelling = new QHBoxLayout();
    instelling->addWidget(FLEInstelling);
    instelling->addWidget(FLNaam, 1);
    auto* instellingLabel = new QLabel(S("&Instelling"), FPSelectie);
    instellingLabel->setBuddy(FLEInstelling);
    auto* selectie = new QFormLayout(FPSelectie);
    selectie->addRow(instellingLabel, instelling);
    selectie->addRow(S("&Periode"), FCBPeriode);
    auto* datums = new QHBoxLayout();
    datums->addWidget(FDEVan);
    datums->addWidget(new QLabel(S("tot"), FPSelectie));
    datums->addWidget(FDETot);
    datums->addStretch(1);
    selectie->addRow(S("Van"), datums);

    FDBGKlassen = Named<TQumoDBgrid>(S("DBGKlassen"), this);
    FDBGKlassen->SetDataSource(FDSKlassen);
    FDBGKlassen->SetCheckField(FVariant.CheckField);

    FPStatus = Named<QWidget>(S("PStatus"), this);
    FLStatus = new QLabel(S("Bezig met uitvoeren..."), FPStatus);
    FPBVoortgang = Named<QProgressBar>(S("PBVoortgang"), FPStatus);
    auto* status = new QHBoxLayout(FPStatus);
    status->setContentsMargins(0, 0, 0, 0);
    status->addWidget(FLStatus);
    status->addWidget(FPBVoortgang, 1);
    FPStatus->setVisible(false);

    // One button carries "Voorbereiden" and "Uitvoeren" in turn.
    FBActie = Basescreens::ActionButton(this, FAVoorbereiden, S("BActie"));
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(Basescreens::ActionButton(this, FAAllesSelecteren, S("BAllesSelecteren")));
    knoppen->addWidget(Basescreens::ActionButton(this, FANietsSelecteren, S("BNietsSelecteren")));
    knoppen->addStretch(1);
    knoppen->addWidget(Basescreens::ActionButton(this, FALeegmaken, S("BLeegmaken")));
    knoppen->addWidget(FBActie);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPSelectie);
    layout->addWidget(FDBGKlassen, 1);
    layout->addWidget(FPStatus);
    layout->addLayout(knoppen);
    resize(760, 520);
}

void TKlasJobExecutorForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    TDataSource* school = FindDataSourceWithField(master, S("SC_ID"));
    // Both fields come from the same data set, so they describe one row. They may be null even
    // with a master, and InstellingChanged tests them before use.
    FIS_ID = school && school->DataSet() ? school->DataSet()->FindField(S("IS_ID")) : nullptr;
    FSC_ID = school && school->DataSet() ? school->DataSet()->FindField(S("SC_ID")) : nullptr;
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
}

void TKlasJobExecutorForm::InstellingChanged()
{
    // The list follows the choice (on a master browser: the master moves).
    TDataSet* list = FLEInstelling->LookupDataSet();
    const qint64 id = FLEInstelling->GetLookupID();
    if (list && !list->Active())
        list->Open();
    // Reset before the search: with no choice, or an id that the list does not hold, both stay -1
    // and CanVoorbereiden refuses. This keeps the ids of an earlier institution from being used
    // under an empty name.
    FISID = -1;
    FSCID = -1;
    FLNaam->clear();
    if (id >= 0 && list && list->Locate(S("IS_ID"), id)) {
        // Beside the code: the institution number and the name.
        QStringList naam;
        for (const char* veld : {"SC_INSTELLINGSNUMMER", "IS_NAAMGEBRUIKER"})
            if (TField* field = list->FindField(S(veld)))
                naam << field->AsString();
        // Trimming removes the separator left by an empty part: an empty number and the name
        // "Centrum" join to " Centrum", shown as "Centrum".
        FLNaam->setText(naam.join(QLatin1Char(' ')).trimmed());
        // The master's field is used when it belongs to the list that Locate has just moved. A
        // field of another data set would still give the id of that data set's own current row, so
        // the list's own field is taken instead.
        TField* isField = FIS_ID && FIS_ID->DataSet() == list ? FIS_ID : list->FieldByName(S("IS_ID"));
        TField* scField = FSC_ID && FSC_ID->DataSet() == list ? FSC_ID : list->FindField(S("SC_ID"));
        FISID = isField->AsInteger();
        FSCID = scField && !scField->IsNull() ? scField->AsInteger() : -1;
    }
    UpdateActions();
}

void TKlasJobExecutorForm::PeriodeChanged()
{
    if (FLoadingPeriode)
        return;
    // A combo box without a selection reports -1. That becomes 0, pkPeriode, which keeps the dates
    // and leaves them editable.
    const auto keuze = TPeriodeKeuze(qMax(0, FCBPeriode->currentIndex()));
    if (keuze != pkPeriode) {
        // Start from the stored dates, since GetPeriodeDatums leaves its output arguments alone
        // for a choice it does not fill.
        QDate van = FDatumVan;
        QDate tot = FDatumTot;
        GetPeriodeDatums(keuze, Adminprefs::WerkDatum().date(), van, tot);
        FDEVan->SetDate(van);
        FDETot->SetDate(tot);
    }
    FDEVan->setReadOnly(keuze != pkPeriode);
    FDETot->setReadOnly(keuze != pkPeriode);
    // Setting a date that is already shown changes no text and so emits no signal, and pkPeriode
    // sets no date at all. This call stores the dates and refreshes the actions in those cases
    // too.
    DatumChanged();
}

void TKlasJobExecutorForm::DatumChanged()
{
    // Reads both editors on each call. While PeriodeChanged fills them, this can run with the new
    // start beside the old end; its closing call settles the pair.
    FDatumVan = FDEVan->Date();
    FDatumTot = FDETot->Date();
    UpdateActions();
}

// Start and end may be equal, as "Huidige werkdatum" gives a period of one day. The validity tests
// come before the comparison because an empty editor has no usable date to compare.
bool TKlasJobExecutorForm::CanVoorbereiden() const
{
    return !FVoorbereid && FISID > 0 && FDatumVan.isValid() && FDatumTot.isValid() && FDatumVan <= FDatumTot;
}

// A closed list counts as nothing ticked, so callers need not test whether it is open.
int TKlasJobExecutorForm::AantalAangevinkt() const
{
    return CDSKlassen->Active() ? CDSKlassen->GetCheckedCount() : 0;
}

// The order matters for derived screens: AllowExecute is asked once the list is prepared and a
// class is ticked, so it may rely on an open list. It also runs from UpdateActions at each data
// change and should therefore be quick and without side effects.
bool TKlasJobExecutorForm::CanUitvoeren()
{
    return FVoorbereid && AantalAangevinkt() > 0 && AllowExecute();
}

void TKlasJobExecutorForm::UpdateActions()
{
    if (!FAVoorbereiden)
        return;
    const bool heeftRijen = CDSKlassen->Active() && !CDSKlassen->IsEmpty();
    FAVoorbereiden->setEnabled(CanVoorbereiden());
    // Starts at false, so a check that fails inside RunUserAction cannot enable "Uitvoeren".
    bool uitvoeren = false;
    RunUserAction([&] { uitvoeren = CanUitvoeren(); });
    FAUitvoeren->setEnabled(uitvoeren);
    FALeegmaken->setEnabled(FVoorbereid);
    FAAllesSelecteren->setEnabled(heeftRijen);
    FANietsSelecteren->setEnabled(heeftRijen);
    Basescreens::SwitchAction(FBActie, FVoorbereid ? FAUitvoeren : FAVoorbereiden);
}

// Disabling the whole panel locks institution, period and dates together, so the stored selection
// keeps matching the loaded list. The grid lies outside the panel and stays usable for ticking.
void TKlasJobExecutorForm::SetVoorbereid(bool value)
{
    FVoorbereid = value;
    FPSelectie->setEnabled(!value);
    UpdateActions();
}

void TKlasJobExecutorForm::VoorbereidenClick()
{
    if (!CanVoorbereiden())
        return;
    // The state changes before the list opens, because opening it can trigger UpdateActions
    // through the data source, and that must already see the prepared state.
    SetVoorbereid(true);
    try {
        CDSKlassen->Close();
        // The variant decides which single id parameter its provider has: the school id or the
        // institution id.
        if (FVariant.PerSchool)
            CDSKlassen->ParamByName(S("SC_ID"))->SetValue(FSCID);
        else
            CDSKlassen->ParamByName(S("IS_ID"))->SetValue(FISID);
        CDSKlassen->ParamByName(S("EindDatum"))->SetValue(FDatumTot);
        CDSKlassen->ParamByName(S("BeginDatum"))->SetValue(FDatumVan);
        CDSKlassen->Open();
        // Ticks every row as the starting point; the user then unticks the exceptions. First puts
        // the cursor back at the top afterwards.
        CDSKlassen->SetSelectedField(FVariant.CheckField, true);
        CDSKlassen->First();
    } catch (...) {
        // The selection stays usable when the list cannot be read.
        CDSKlassen->Close();
        SetVoorbereid(false);
        throw;
    }
    UpdateActions();
}

void TKlasJobExecutorForm::VoerJobsUit()
{
    TIDList klassen;
    // The ids are collected before the run, so the set of classes and the length of the progress
    // bar are fixed from here on.
    CDSKlassen->GetChecked(klassen, FVariant.IDField);
    // Both guards end with the method, also when a job raises, so the cursor and the status text
    // need no clean-up in the catch block.
    const Qumostatus::TCursorGuard cursor;
    const Qumostatus::TStatusGuard status(S("Bezig met uitvoeren..."));
    // One step per class: with three ticked classes the range is 0 to 3, and an error in the third
    // job leaves the bar at 2.
    FPBVoortgang->setRange(0, klassen.Count());
    FPBVoortgang->setValue(0);
    FPStatus->setVisible(true);
    try {
        CDSKlassen->IterateList(
            klassen,
            [this](TQumoClientDataSet&) {
                // A new variant for each class, so nothing of the previous class's data can reach
                // the next job.
                QVariant jobData;
                MakeJobData(jobData);
                ExecuteJob(GetJobtype(), 0, jobData);
                FPBVoortgang->setValue(FPBVoortgang->value() + 1);
                // Lets the bar repaint during the loop. User input is held back, as a click on
                // "Leegmaken" handled here would close the list while it is being walked.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            },
            FVariant.IDField);
    } catch (...) {
        FPStatus->setVisible(false);
        throw;
    }
    FPStatus->setVisible(false);
}

void TKlasJobExecutorForm::UitvoerenClick()
{
    if (!CanUitvoeren())
        return;
    VoerJobsUit();
}

void TKlasJobExecutorForm::LeegmakenClick()
{
    if (!FVoorbereid)
        return;
    // The derived screen's DoClear runs while the list is still open and can read it. After the
    // close, the earlier institution and dates are still filled in for a next run.
    DoClear();
    CDSKlassen->Close();
    SetVoorbereid(false);
}

void TKlasJobExecutorForm::SelecteerAlles(bool selected)
{
    if (!CDSKlassen->Active() || CDSKlassen->IsEmpty())
        return;
    // Writes the tick field of the whole list. The actions are refreshed afterwards, because
    // "Niets selecteren" must also disable "Uitvoeren".
    CDSKlassen->SetSelectedField(FVariant.CheckField, selected);
    UpdateActions();
}

void TKlasJobExecutorForm::DoClear()
{
}

bool TKlasJobExecutorForm::AllowExecute()
{
    return true;
}
