/*
 * Lets the user tick classes and pupils of one institution and prints their cards from data built
 * on the server under one job id. Choosing an institution cleans the old lists and builds the
 * class list; the pupil list follows when the pupils are needed and FSelectieGewijzigd says the
 * choice has changed. Printing posts a pending tick, prepares the card data and opens it for the
 * report, and afterwards that data is closed and cleaned. The server steps share FJobID, which
 * starts at -1, so they test it for a positive value first.
 */
#include "Frmafdruksteekkaart.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Afdruksteekkaart.h"
#include "Klassikalelijsten.h"
#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

namespace {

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
    Screenrights::NoInsertOrDelete(*this);
    AddReportDef(S("Steekkaart voltijds"), S("StkkrtSO.arf"), true);
    AddReportDef(S("Steekkaart deeltijds"), S("StkkrtDBSO.arf"));
    AddReportDef(S("Steekkaart buitengewoon"), S("StkkrtBUSO.arf"));
    AddReportDef(S("Steekkaart modulair"), S("StkkrtModulair.arf"));
    Afdruksteekkaart::AddSteekkaartAfdrukken(*this, nullptr);

    CDSKeuzeInstelling = Klassikalelijsten::CreateInstellingen(*this);
    CDSKlassen = Klassikalelijsten::CreateKlassen(*this);
    // A ticked class changes the pupils to list.
    CDSKlassen->AfterPost = [this](TDataSet&) { FSelectieGewijzigd = true; };
    FDSKlassen = CreateDataSource(CDSKlassen);
    SetMainDataSource(FDSKlassen);

    CDSLeerlingen = Klassikalelijsten::CreateLeerlingen(*this);
    FDSLeerlingen = CreateDataSource(CDSLeerlingen);
    CDSSteekkaartData = CreateClientDataSet(S("DSPSteekkaartData"), S("CDSSteekkaartData"));

    FLEInstelling = Klassikalelijsten::CreateInstellingKeuze(*this, CDSKeuzeInstelling);
    FLEInstelling->OnChange = [this] { RunUserAction([this] { InstellingGekozen(); }); };

    FCBIngeschreven = Named<QCheckBox>(S("CBIngeschrevenNa"), S("Leerlingen ingeschreven na"), this);
    FCBUitgeschreven = Named<QCheckBox>(S("CBUitgeschrevenNa"), S("Leerlingen uitgeschreven na"), this);
    FDEDatum = Basescreens::DateBox(this, S("DEDatum"));
    FDEDatum->SetDate(Werkdatum());
    connect(FCBIngeschreven, &QCheckBox::toggled, this, [this] { OptieGewijzigd(FCBIngeschreven); });
    connect(FCBUitgeschreven, &QCheckBox::toggled, this, [this] { OptieGewijzigd(FCBUitgeschreven); });
    connect(FDEDatum, &QLineEdit::textChanged, this, [this] { FSelectieGewijzigd = true; });

    const auto pages =
        Klassikalelijsten::CreatePages(*this, FDSKlassen, FDSLeerlingen, [this](bool alles) { Selecteer(alles); });
    FPages = pages.Pages;
    FGRKlassen = pages.Klassen;
    FGRLeerlingen = pages.Leerlingen;
    connect(FPages, &QTabWidget::currentChanged, this,
            [this](int index) { RunUserAction([this, index] { TabGewisseld(index); }); });

    Klassikalelijsten::Plaats(*this, FLEInstelling, {FCBIngeschreven, FCBUitgeschreven, FDEDatum}, FPages);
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
        // Without the blocker, unticking the other box would send its toggled signal and run this
        // method a second time. With box 2 on, ticking box 1 takes Modus from 2 to 1 in a single
        // pass.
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
    // DoSetMasterBrowser calls this directly and the lookup calls it on each change, so the same
    // id can come twice; the second call must not throw away the lists just built.
    if (nieuw == FInstellingID)
        return;
    if (FJobID > 0) {
        // The last argument differs by moment: 0 when the institution changes or the screen
        // closes, 1 before the pupil list is rebuilt, 2 after a print.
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
    Klassikalelijsten::BouwKlassen(*this, *CDSKlassen, FJobID, FInstellingID, Werkdatum());
}

void TAfdrukSteekkaartForm::BouwLeerlingen()
{
    if (FJobID <= 0)
        return;
    // A tick still being edited has to be posted before the server reads the classes. Posting
    // fires AfterPost, which sets FSelectieGewijzigd, so the flag can be cleared only after this
    // step.
    if (CDSKlassen->State() == dsEdit)
        CDSKlassen->Post();
    TCursorGuard wacht;
    CleanJob(JobSteekkaart, FJobID, 1);
    CDSLeerlingen->Close();
    FSelectieGewijzigd = false;
    const int modus = Modus();
    const QDate datum = FDEDatum->Date();
    // For mode 2 the chosen date is itself the reference date. With work date 1 March and chosen
    // date 1 February, mode 2 sends 1 February as reference, while modes 0 and 1 send 1 March and
    // pass the chosen date only as the fourth value.
    const QDate referentie = modus == 2 ? datum : Werkdatum();
    PrepareJob(JobSteekkaart, FJobID, CreateJobData({referentie, modus, 0, datum}));
    Klassikalelijsten::OpenLeerlingen(*CDSLeerlingen, FJobID);
}

void TAfdrukSteekkaartForm::TabGewisseld(int index)
{
    Klassikalelijsten::TabGewisseld(index, *CDSLeerlingen, FSelectieGewijzigd, [this] { BouwLeerlingen(); });
}

void TAfdrukSteekkaartForm::Selecteer(bool alles)
{
    Klassikalelijsten::Selecteer(*FPages, *CDSKlassen, *CDSLeerlingen, alles, FSelectieGewijzigd);
}

bool TAfdrukSteekkaartForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    if (CDSLeerlingen->State() == dsEdit)
        CDSLeerlingen->Post();
    if (!Afdruksteekkaart::IsSteekkaart(reportName) || FJobID <= 0)
        return true;
    // When printing starts from the class tab, no tab change has rebuilt the pupils, so a changed
    // choice is worked out here before the cards are prepared.
    if (FPages->currentIndex() == Klassikalelijsten::TabKlassen && FSelectieGewijzigd)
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
    // The data is closed before its records are cleaned. The ticked classes and the pupil list
    // stay, so another print can follow.
    if (FJobID > 0)
        RunUserAction([this] { CleanJob(JobSteekkaart, FJobID, 2); });
}

void TAfdrukSteekkaartForm::DoOnGetPrintParams(QStringList& params)
{
    // The job id goes out under two spellings, JOBID and JobID, and the base form adds its own
    // parameters after these.
    params << S("JOBID=%1").arg(FJobID) << S("JobID=%1").arg(FJobID) << S("IS_ID=%1").arg(FInstellingID)
           << S("WerkDatum=") + Werkdatum().toString(S("dd/MM/yyyy"));
    TQumoDBForm::DoOnGetPrintParams(params);
}

TDataSet* TAfdrukSteekkaartForm::ListReportDataSet(const QString& reportName)
{
    // The card data is open from DoBeforePrint to DoAfterPrint; outside that span the base form
    // chooses the dataset.
    if (Afdruksteekkaart::IsSteekkaart(reportName) && CDSSteekkaartData->Active())
        return CDSSteekkaartData;
    return TQumoDBForm::ListReportDataSet(reportName);
}

bool TAfdrukSteekkaartForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    // Cleaning waits until the base form agrees to close, because a refused close leaves the user
    // working with these lists.
    if (FJobID > 0)
        RunUserAction([this] {
            CleanJob(JobSteekkaart, FJobID, 0);
            CleanJob(JobKlassen, FJobID, RecordKlassen);
        });
    return true;
}
