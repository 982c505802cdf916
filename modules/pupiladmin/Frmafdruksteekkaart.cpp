#include "Frmafdruksteekkaart.h"

#include "Adminprefs.h"
#include "Afdruksteekkaart.h"
#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int cTabKlassen = 0;
constexpr int cTabLeerlingen = 1;

QString S(const char* text)
{
    return QString::fromUtf8(text);
}

QDate Werkdatum()
{
    return Adminprefs::WerkDatum().date();
}

} // namespace

TAfdrukSteekkaartForm::TAfdrukSteekkaartForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Hulpschermen Steekkaarten secundair afdrukken"));
    SetTabCaption(S("Steekkaarten"));
    SetGroup(S("Leerling"));
    SetDefaultBrowserForm(S("TLLHulpBrowseISForm"));
    SetSaveOnPrint(true);
    OnCanInsert = [](TQumoDBForm&) { return false; };
    OnCanDelete = [](TQumoDBForm&) { return false; };
    AddReportDef(S("Steekkaart voltijds"), S("StkkrtSO.arf"), true);
    AddReportDef(S("Steekkaart deeltijds"), S("StkkrtDBSO.arf"));
    AddReportDef(S("Steekkaart buitengewoon"), S("StkkrtBUSO.arf"));
    AddReportDef(S("Steekkaart modulair"), S("StkkrtModulair.arf"));
    Afdruksteekkaart::AddSteekkaartAfdrukken(*this, nullptr);

    CDSKeuzeInstelling = CreateClientDataSet(S("DSPSelectIS"), S("CDSKeuzeInstelling"));
    CDSKlassen = CreateClientDataSet(S("DSPKlasSelector"), S("CDSKlassen"));
    CDSKlassen->SetIndexFieldNames(S("J_SHORTTEXT1"));
    CDSKlassen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"J_SHORTTEXT1", "Klas"}, {"J_LONGTEXT1", "Klas omschrijving"}});
    };
    // A ticked class changes the pupils to list.
    CDSKlassen->AfterPost = [this](TDataSet&) { FSelectieGewijzigd = true; };
    FDSKlassen = CreateDataSource(CDSKlassen);
    SetMainDataSource(FDSKlassen);

    CDSLeerlingen = CreateClientDataSet(S("DSPSteekkaartLeerlingen"), S("CDSLeerlingen"));
    CDSLeerlingen->SetCheckField(S("SELECTED"));
    CDSLeerlingen->SetIndexFieldNames(S("KL_CODE;LL_NAAMSORT;LL_VOORNAAMSORT"));
    CDSLeerlingen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"KL_CODE", "Klas"},
                                {"KG_CODE", "Klasgroep"},
                                {"LB_KLASNUMMER", "Nr"},
                                {"LL_NAAM", "Naam"},
                                {"LL_VOORNAAM", "Voornaam"},
                                {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                {"IU_STAMBOEKNUMMER", "Stamboeknummer"}});
    };
    FDSLeerlingen = CreateDataSource(CDSLeerlingen);
    CDSSteekkaartData = CreateClientDataSet(S("DSPSteekkaartData"), S("CDSSteekkaartData"));

    FLEInstelling = new TQumoLookupEdit(this);
    FLEInstelling->setObjectName(S("LEInstelling"));
    FLEInstelling->SetLookupDataSet(CDSKeuzeInstelling, S("IS_ID"), S("IS_CODE"));
    FLEInstelling->OnChange = [this] { RunUserAction([this] { InstellingGekozen(); }); };

    FCBIngeschreven = new QCheckBox(S("Leerlingen ingeschreven na"), this);
    FCBIngeschreven->setObjectName(S("CBIngeschrevenNa"));
    FCBUitgeschreven = new QCheckBox(S("Leerlingen uitgeschreven na"), this);
    FCBUitgeschreven->setObjectName(S("CBUitgeschrevenNa"));
    FDEDatum = Basescreens::DateBox(this, S("DEDatum"));
    FDEDatum->SetDate(Werkdatum());
    connect(FCBIngeschreven, &QCheckBox::toggled, this, [this] { OptieGewijzigd(FCBIngeschreven); });
    connect(FCBUitgeschreven, &QCheckBox::toggled, this, [this] { OptieGewijzigd(FCBUitgeschreven); });
    connect(FDEDatum, &QLineEdit::textChanged, this, [this] { FSelectieGewijzigd = true; });

    FPages = new QTabWidget(this);
    FPages->setObjectName(S("PCMain"));
    const auto tab = [this](const char* naam, const char* titel, TDataSource* bron, TQumoDBgrid*& grid,
                            const char* veld, const char* gridNaam, const char* alles, const char* niets) {
        auto* pagina = new QWidget(FPages);
        pagina->setObjectName(S(naam));
        grid = new TQumoDBgrid(pagina);
        grid->setObjectName(S(gridNaam));
        grid->SetDataSource(bron);
        grid->SetReadOnly(true);
        grid->SetCheckField(S(veld));
        QAction* aAlles = Basescreens::NewAction(this, S("Selecteer &alles"), S(alles), [this] { Selecteer(true); });
        QAction* aNiets = Basescreens::NewAction(this, S("Selecteer &niets"), S(niets), [this] { Selecteer(false); });
        auto* knoppen = new QHBoxLayout();
        knoppen->addWidget(Basescreens::ActionButton(pagina, aAlles, S("B") + S(alles)));
        knoppen->addWidget(Basescreens::ActionButton(pagina, aNiets, S("B") + S(niets)));
        knoppen->addStretch(1);
        auto* layout = new QVBoxLayout(pagina);
        layout->addWidget(grid, 1);
        layout->addLayout(knoppen);
        FPages->addTab(pagina, S(titel));
    };
    tab("TSKlassen", "Klassen", FDSKlassen, FGRKlassen, "J_BOOLEAN1", "GRKlassen", "AAlleKlassen", "AGeenKlassen");
    tab("TSLeerlingen", "Leerlingen", FDSLeerlingen, FGRLeerlingen, "SELECTED", "GRLeerlingen", "AAlleLeerlingen",
        "AGeenLeerlingen");
    connect(FPages, &QTabWidget::currentChanged, this,
            [this](int index) { RunUserAction([this, index] { TabGewisseld(index); }); });

    auto* keuze = new QFormLayout();
    auto* instelling = new QLabel(S("&Instelling"), this);
    instelling->setBuddy(FLEInstelling);
    keuze->addRow(instelling, FLEInstelling);
    auto* opties = new QHBoxLayout();
    opties->addWidget(FCBIngeschreven);
    opties->addWidget(FCBUitgeschreven);
    opties->addWidget(FDEDatum);
    opties->addStretch(1);
    keuze->addRow(QString(), opties);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuze);
    layout->addWidget(FPages, 1);
    resize(820, 600);
    UpdateActions();
}

TAfdrukSteekkaartForm::~TAfdrukSteekkaartForm() = default;

void TAfdrukSteekkaartForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    CDSKeuzeInstelling->Open();
}

void TAfdrukSteekkaartForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
    InstellingGekozen();
}

int TAfdrukSteekkaartForm::Modus() const
{
    if (FCBIngeschreven->isChecked())
        return 1;
    if (FCBUitgeschreven->isChecked())
        return 2;
    return 0;
}

void TAfdrukSteekkaartForm::OptieGewijzigd(QCheckBox* aangevinkt)
{
    // The two options exclude each other.
    if (aangevinkt->isChecked()) {
        QCheckBox* ander = aangevinkt == FCBIngeschreven ? FCBUitgeschreven : FCBIngeschreven;
        const QSignalBlocker stil(ander);
        ander->setChecked(false);
    }
    FSelectieGewijzigd = true;
    UpdateActions();
}

void TAfdrukSteekkaartForm::UpdateActions()
{
    FDEDatum->setEnabled(FCBIngeschreven->isChecked() || FCBUitgeschreven->isChecked());
}

// Another institution: the lists of the previous one go, the classes of
// this one come.
void TAfdrukSteekkaartForm::InstellingGekozen()
{
    const qint64 nieuw = FLEInstelling->GetLookupID();
    if (nieuw == FInstellingID)
        return;
    if (FJobID > 0) {
        CleanJob(JobSteekkaart, FJobID, 0);
        // The class list of the previous institution goes too.
        CleanJob(JobKlassen, FJobID, RecordKlassen);
    }
    CDSLeerlingen->Close();
    CDSKlassen->Close();
    FInstellingID = nieuw;
    FSelectieGewijzigd = true;
    if (FInstellingID < 0)
        return;
    TCursorGuard wacht;
    if (FJobID <= 0)
        FJobID = GetJobID();
    ExecuteJob(JobKlassen, FJobID, CreateJobData({FInstellingID, Werkdatum(), RecordKlassen, S("+"), S("-")}));
    CDSKlassen->ParamByName(S("JobID"))->SetValue(FJobID);
    CDSKlassen->ParamByName(S("RecordType"))->SetValue(RecordKlassen);
    CDSKlassen->Open();
}

void TAfdrukSteekkaartForm::BouwLeerlingen()
{
    if (FJobID <= 0)
        return;
    if (CDSKlassen->State() == dsEdit)
        CDSKlassen->Post();
    TCursorGuard wacht;
    CleanJob(JobSteekkaart, FJobID, 1);
    CDSLeerlingen->Close();
    FSelectieGewijzigd = false;
    const int modus = Modus();
    const QDate datum = FDEDatum->Date();
    const QDate referentie = modus == 2 ? datum : Werkdatum();
    PrepareJob(JobSteekkaart, FJobID, CreateJobData({referentie, modus, 0, datum}));
    CDSLeerlingen->ParamByName(S("JOBID"))->SetValue(FJobID);
    CDSLeerlingen->ParamByName(S("RecordType"))->SetValue(RecordLeerlingen);
    CDSLeerlingen->Open();
}

void TAfdrukSteekkaartForm::TabGewisseld(int index)
{
    if (index == cTabLeerlingen) {
        if (FSelectieGewijzigd || !CDSLeerlingen->Active())
            BouwLeerlingen();
    } else {
        // The pupil list is open only while its tab shows.
        if (CDSLeerlingen->State() == dsEdit)
            CDSLeerlingen->Post();
        CDSLeerlingen->Close();
        FSelectieGewijzigd = true;
    }
}

void TAfdrukSteekkaartForm::Selecteer(bool alles)
{
    TQumoClientDataSet* lijst = FPages->currentIndex() == cTabLeerlingen ? CDSLeerlingen : CDSKlassen;
    if (!lijst->Active())
        return;
    TCursorGuard wacht;
    lijst->SetSelectedField(lijst == CDSKlassen ? S("J_BOOLEAN1") : S("SELECTED"), alles);
    if (lijst == CDSKlassen)
        FSelectieGewijzigd = true;
}

bool TAfdrukSteekkaartForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    if (CDSLeerlingen->State() == dsEdit)
        CDSLeerlingen->Post();
    if (!Afdruksteekkaart::IsSteekkaart(reportName) || FJobID <= 0)
        return true;
    if (FPages->currentIndex() == cTabKlassen && FSelectieGewijzigd)
        BouwLeerlingen();
    // The negative id: the cards of the pupils ticked in this job.
    Afdruksteekkaart::BeforeAfdrukSteekkaart(*this, reportName, -FJobID, 0, Werkdatum());
    CDSSteekkaartData->Close();
    CDSSteekkaartData->ParamByName(S("JOBID"))->SetValue(FJobID);
    CDSSteekkaartData->Open();
    return true;
}

void TAfdrukSteekkaartForm::DoAfterPrint(const QString& reportName)
{
    TQumoDBForm::DoAfterPrint(reportName);
    CDSSteekkaartData->Close();
    if (FJobID > 0)
        RunUserAction([this] { CleanJob(JobSteekkaart, FJobID, 2); });
}

void TAfdrukSteekkaartForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("JOBID=%1").arg(FJobID) << S("JobID=%1").arg(FJobID) << S("IS_ID=%1").arg(FInstellingID)
           << S("WerkDatum=") + Werkdatum().toString(S("dd/MM/yyyy"));
    TQumoDBForm::DoOnGetPrintParams(params);
}

TDataSet* TAfdrukSteekkaartForm::ListReportDataSet(const QString& reportName)
{
    if (Afdruksteekkaart::IsSteekkaart(reportName) && CDSSteekkaartData->Active())
        return CDSSteekkaartData;
    return TQumoDBForm::ListReportDataSet(reportName);
}

bool TAfdrukSteekkaartForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    if (FJobID > 0)
        RunUserAction([this] {
            CleanJob(JobSteekkaart, FJobID, 0);
            CleanJob(JobKlassen, FJobID, RecordKlassen);
        });
    return true;
}
