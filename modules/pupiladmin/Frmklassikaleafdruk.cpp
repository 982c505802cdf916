#include "Frmklassikaleafdruk.h"

#include "Adminprefs.h"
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

TKlassikaleAfdrukForm::TKlassikaleAfdrukForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Hullpschermen Klassikale afdrukken"));
    SetGroup(S("Leerling"));
    SetDefaultBrowserForm(S("TLLHulpBrowseISForm"));
    SetSaveOnPrint(true);
    OnCanInsert = [](TQumoDBForm&) { return false; };
    OnCanDelete = [](TQumoDBForm&) { return false; };

    CDSKeuzeInstelling = CreateClientDataSet(S("DSPSelectIS"), S("CDSKeuzeInstelling"));
    CDSKlassen = CreateClientDataSet(S("DSPKlasSelector"), S("CDSKlassen"));
    CDSKlassen->SetIndexFieldNames(S("J_SHORTTEXT1"));
    CDSKlassen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"J_SHORTTEXT1", "Klas"}, {"J_LONGTEXT1", "Klas omschrijving"}});
    };
    // A ticked class changes the pupils to list (the tick is posted at once).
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

    FLEInstelling = new TQumoLookupEdit(this);
    FLEInstelling->setObjectName(S("LEInstelling"));
    FLEInstelling->SetLookupDataSet(CDSKeuzeInstelling, S("IS_ID"), S("IS_CODE"));
    FLEInstelling->OnChange = [this] { RunUserAction([this] { InstellingGekozen(); }); };

    FCBVanaf = new QCheckBox(S("leerlingen ingeschreven vanaf"), this);
    FCBVanaf->setObjectName(S("CBIngeschrevenVanaf"));
    FDEVanaf = Basescreens::DateBox(this, S("DEVanaf"));
    FDEVanaf->SetDate(Werkdatum());
    FDEVanaf->setEnabled(false);
    connect(FCBVanaf, &QCheckBox::toggled, this, [this](bool aan) {
        FDEVanaf->setEnabled(aan);
        FSelectieGewijzigd = true;
    });
    connect(FDEVanaf, &QLineEdit::textChanged, this, [this] { FSelectieGewijzigd = true; });

    FPages = new QTabWidget(this);
    FPages->setObjectName(S("PCMain"));
    const auto tab = [this](const char* naam, const char* titel, TDataSource* bron, const char* veld,
                            const char* gridNaam, const char* alles, const char* niets) {
        auto* pagina = new QWidget(FPages);
        pagina->setObjectName(S(naam));
        auto* grid = new TQumoDBgrid(pagina);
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
    tab("TSKlassen", "Klassen", FDSKlassen, "J_BOOLEAN1", "GRKlassen", "AAlleKlassen", "AGeenKlassen");
    tab("TSLeerlingen", "Leerlingen", FDSLeerlingen, "SELECTED", "GRLeerlingen", "AAlleLeerlingen", "AGeenLeerlingen");
    connect(FPages, &QTabWidget::currentChanged, this,
            [this](int index) { RunUserAction([this, index] { TabGewisseld(index); }); });

    auto* keuze = new QFormLayout();
    auto* instelling = new QLabel(S("&Instelling"), this);
    instelling->setBuddy(FLEInstelling);
    keuze->addRow(instelling, FLEInstelling);
    auto* opties = new QHBoxLayout();
    opties->addWidget(FCBVanaf);
    opties->addWidget(FDEVanaf);
    opties->addStretch(1);
    keuze->addRow(QString(), opties);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuze);
    layout->addWidget(FPages, 1);
    resize(820, 600);
}

TKlassikaleAfdrukForm::~TKlassikaleAfdrukForm() = default;

void TKlassikaleAfdrukForm::BeforePrintjob(const QString&, int) {}
void TKlassikaleAfdrukForm::AfterPrintjob(int) {}
void TKlassikaleAfdrukForm::CleanPrintjob(int) {}

TDataSet* TKlassikaleAfdrukForm::PrintDataSet(const QString&)
{
    return nullptr;
}

void TKlassikaleAfdrukForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    CDSKeuzeInstelling->Open();
}

void TKlassikaleAfdrukForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
    InstellingGekozen();
}

// Another institution: the lists of the previous one go (both jobs are
// cleaned, so no rows stay behind on the server), the classes of this one
// come.
void TKlassikaleAfdrukForm::InstellingGekozen()
{
    const qint64 nieuw = FLEInstelling->GetLookupID();
    if (nieuw == FInstellingID)
        return;
    if (FJobID > 0) {
        CleanJob(JobLeerlingen, FJobID, RecordLeerlingen);
        CDSLeerlingen->Close();
        CleanJob(JobKlassen, FJobID, RecordKlassen);
        CDSKlassen->Close();
    }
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

void TKlassikaleAfdrukForm::BouwLeerlingen()
{
    if (FJobID <= 0)
        return;
    if (CDSKlassen->State() == dsEdit)
        CDSKlassen->Post();
    TCursorGuard wacht;
    CleanJob(JobLeerlingen, FJobID, RecordLeerlingen);
    CDSLeerlingen->Close();
    FSelectieGewijzigd = false;
    ExecuteJob(JobLeerlingen, FJobID,
               CreateJobData({RecordLeerlingen, Werkdatum(), Werkdatum(), FCBVanaf->isChecked() ? 1 : 0,
                              FDEVanaf->Date()}));
    CDSLeerlingen->ParamByName(S("JOBID"))->SetValue(FJobID);
    CDSLeerlingen->ParamByName(S("RecordType"))->SetValue(RecordLeerlingen);
    CDSLeerlingen->Open();
}

void TKlassikaleAfdrukForm::TabGewisseld(int index)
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

void TKlassikaleAfdrukForm::Selecteer(bool alles)
{
    TQumoClientDataSet* lijst = FPages->currentIndex() == cTabLeerlingen ? CDSLeerlingen : CDSKlassen;
    if (!lijst->Active())
        return;
    TCursorGuard wacht;
    lijst->SetSelectedField(lijst == CDSKlassen ? S("J_BOOLEAN1") : S("SELECTED"), alles);
    if (lijst == CDSKlassen)
        FSelectieGewijzigd = true;
}

bool TKlassikaleAfdrukForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    for (TQumoClientDataSet* lijst : {CDSKlassen, CDSLeerlingen})
        if (lijst->State() == dsEdit)
            lijst->Post();
    if (FPages->currentIndex() == cTabKlassen && FSelectieGewijzigd)
        BouwLeerlingen();
    BeforePrintjob(reportName, FJobID);
    return true;
}

void TKlassikaleAfdrukForm::DoAfterPrint(const QString& reportName)
{
    TQumoDBForm::DoAfterPrint(reportName);
    RunUserAction([this] { AfterPrintjob(FJobID); });
}

void TKlassikaleAfdrukForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("JobID=%1").arg(FJobID) << S("IS_ID=%1").arg(FInstellingID)
           << S("WerkDatum=") + Werkdatum().toString(S("dd/MM/yyyy"));
    TQumoDBForm::DoOnGetPrintParams(params);
}

TDataSet* TKlassikaleAfdrukForm::ListReportDataSet(const QString& reportName)
{
    if (TDataSet* data = PrintDataSet(reportName))
        return data;
    return TQumoDBForm::ListReportDataSet(reportName);
}

bool TKlassikaleAfdrukForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    if (FJobID > 0)
        RunUserAction([this] {
            CleanPrintjob(FJobID);
            // The lists go with the screen.
            CleanJob(JobLeerlingen, FJobID, QVariant());
            CleanJob(JobKlassen, FJobID, QVariant());
        });
    return true;
}
