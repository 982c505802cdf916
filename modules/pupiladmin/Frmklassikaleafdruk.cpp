/*
 * Lets the user pick an institution, tick its classes and print lists for the pupils of those
 * classes. Choosing an institution fills the class list; the pupil list is built from it by a
 * server job when the tabs or printing call for it. FSelectieGewijzigd links the two: changes to
 * the ticks, the start date or the institution set it, and building the pupils clears it. Both
 * lists live on the server under one job number, FJobID, and are cleaned there when the
 * institution changes and when the screen closes.
 */
#include "Frmklassikaleafdruk.h"

#include "Screenrights.h"
#include "Adminprefs.h"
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

TKlassikaleAfdrukForm::TKlassikaleAfdrukForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Hullpschermen Klassikale afdrukken"));
    SetGroup(S("Leerling"));
    SetDefaultBrowserForm(S("TLLHulpBrowseISForm"));
    SetSaveOnPrint(true);
    Screenrights::NoInsertOrDelete(*this);

    CDSKeuzeInstelling = Klassikalelijsten::CreateInstellingen(*this);
    CDSKlassen = Klassikalelijsten::CreateKlassen(*this);
    // A ticked class changes the pupils to list (the tick is posted at once).
    CDSKlassen->AfterPost = [this](TDataSet&) { FSelectieGewijzigd = true; };
    FDSKlassen = CreateDataSource(CDSKlassen);
    SetMainDataSource(FDSKlassen);

    CDSLeerlingen = Klassikalelijsten::CreateLeerlingen(*this);
    FDSLeerlingen = CreateDataSource(CDSLeerlingen);

    FLEInstelling = Klassikalelijsten::CreateInstellingKeuze(*this, CDSKeuzeInstelling);
    FLEInstelling->OnChange = [this] { RunUserAction([this] { InstellingGekozen(); }); };

    FCBVanaf = Named<QCheckBox>(S("CBIngeschrevenVanaf"), S("leerlingen ingeschreven vanaf"), this);
    FDEVanaf = Basescreens::DateBox(this, S("DEVanaf"));
    FDEVanaf->SetDate(Werkdatum());
    FDEVanaf->setEnabled(false);
    // The date box only takes input while the box is ticked. Toggling counts as a changed
    // selection even if the date stays the same, because the ticked state itself is sent to the
    // pupil job.
    connect(FCBVanaf, &QCheckBox::toggled, this, [this](bool aan) {
        FDEVanaf->setEnabled(aan);
        FSelectieGewijzigd = true;
    });
    connect(FDEVanaf, &QLineEdit::textChanged, this, [this] { FSelectieGewijzigd = true; });

    FPages = Klassikalelijsten::CreatePages(*this, FDSKlassen, FDSLeerlingen, [this](bool alles) { Selecteer(alles); })
                 .Pages;
    connect(FPages, &QTabWidget::currentChanged, this,
            [this](int index) { RunUserAction([this, index] { TabGewisseld(index); }); });

    Klassikalelijsten::Plaats(*this, FLEInstelling, {FCBVanaf, FDEVanaf}, FPages);
}

TKlassikaleAfdrukForm::~TKlassikaleAfdrukForm() = default;

void TKlassikaleAfdrukForm::BeforePrintjob(const QString&, int) {}
void TKlassikaleAfdrukForm::AfterPrintjob(int) {}
void TKlassikaleAfdrukForm::CleanPrintjob(int) {}

// A null result makes ListReportDataSet fall back on the data set of the base form.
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
    // Also runs without a master. If the institution is still the same, the call returns at once,
    // so a repeated call costs nothing.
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
    // A job number above 0 means that lists may exist. They are cleaned under the old number,
    // before BouwKlassen starts on the new institution.
    if (FJobID > 0) {
        CleanJob(JobLeerlingen, FJobID, RecordLeerlingen);
        CDSLeerlingen->Close();
        CleanJob(JobKlassen, FJobID, RecordKlassen);
        CDSKlassen->Close();
    }
    FInstellingID = nieuw;
    FSelectieGewijzigd = true;
    // A negative ID means that no institution is chosen: the old lists are gone and no new ones
    // are built.
    if (FInstellingID < 0)
        return;
    Klassikalelijsten::BouwKlassen(*this, *CDSKlassen, FJobID, FInstellingID, Werkdatum());
}

void TKlassikaleAfdrukForm::BouwLeerlingen()
{
    if (FJobID <= 0)
        return;
    // A tick still being edited must be posted before the job runs. The post also sets
    // FSelectieGewijzigd through AfterPost, so the flag can only be cleared after this step.
    if (CDSKlassen->State() == dsEdit)
        CDSKlassen->Post();
    TCursorGuard wacht;
    CleanJob(JobLeerlingen, FJobID, RecordLeerlingen);
    CDSLeerlingen->Close();
    FSelectieGewijzigd = false;
    // The start date is sent even when the box is off; the 1 or 0 before it tells whether the box
    // is ticked.
    ExecuteJob(JobLeerlingen, FJobID,
               CreateJobData({RecordLeerlingen, Werkdatum(), Werkdatum(), FCBVanaf->isChecked() ? 1 : 0,
                              FDEVanaf->Date()}));
    Klassikalelijsten::OpenLeerlingen(*CDSLeerlingen, FJobID);
}

void TKlassikaleAfdrukForm::TabGewisseld(int index)
{
    Klassikalelijsten::TabGewisseld(index, *CDSLeerlingen, FSelectieGewijzigd, [this] { BouwLeerlingen(); });
}

void TKlassikaleAfdrukForm::Selecteer(bool alles)
{
    Klassikalelijsten::Selecteer(*FPages, *CDSKlassen, *CDSLeerlingen, alles, FSelectieGewijzigd);
}

bool TKlassikaleAfdrukForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    // Posting comes before the test below, since posting a class tick sets FSelectieGewijzigd. A
    // tick made just before printing from the class tab therefore still leads to a new pupil list.
    for (TQumoClientDataSet* lijst : {CDSKlassen, CDSLeerlingen})
        if (lijst->State() == dsEdit)
            lijst->Post();
    if (FPages->currentIndex() == Klassikalelijsten::TabKlassen && FSelectieGewijzigd)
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
    // With job 12 and institution 5 this adds JobID=12 and IS_ID=5, then the working date as
    // day/month/year, ahead of what the base form adds.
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
    // The base form may refuse to close, so cleaning waits for its consent; otherwise a screen
    // that stays open would lose its lists.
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
