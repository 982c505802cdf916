#include "Frmvworaadpleegbasis.h"

#include "Jobthread.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QApplication>
#include <QEvent>
#include <QProgressBar>
#include <QTimer>

TVWORaadpleegBasisForm::TVWORaadpleegBasisForm(QWidget* parent, int jobType)
    : TQumoDBForm(parent)
    , FJobType(jobType)
{
    FProgress = Named<QProgressBar>(S("PBVoortgang"), this);
    FProgress->setRange(0, 0);
    FProgress->setVisible(false);
}

// Owns: the worker thread of a consult, waited for, and its wait cursor.
TVWORaadpleegBasisForm::~TVWORaadpleegBasisForm()
{
    // The screen refuses to close while the job runs; one deleted outright
    // still may not leave its worker behind.
    if (FJobThread) {
        FJobThread->Abandon();
        delete FJobThread;
    }
    if (FWachtCursor)
        Qumostatus::PopCursor();
}

void TVWORaadpleegBasisForm::SetDataModule(TDMQumo* dataModule)
{
    FDataModule = dataModule;
    if (dataModule)
        SetConnection(dataModule->GetConnection());
}

QString TVWORaadpleegBasisForm::DatabaseName() const
{
    // The session's own module when the caller named none (a tab).
    const TDMQumo* dataModule = FDataModule ? FDataModule : DMQumo();
    return dataModule ? dataModule->DatabaseName() : QString();
}

void TVWORaadpleegBasisForm::ZetResultaatLabels(TDataSet& dataSet)
{
    static const std::pair<const char*, const char*> labels[] = {
        {"J_SELECTED", "Aanpassen"},
        {"INSCHRIJFDATUM", "Inschrijfdatum"},
        {"INSCHRIJVINGSGELD", "Inschrijvingsgeld"},
        {"EVALUATIERESULTAAT", "Evaluatieresultaat"},
        {"INGOPLEIDINGSVARIANT", "Ingerichte opleidingsvariant"},
        {"VOO_OMSCHRIJVING", "Opleidingsvariant"},
        {"INGMODULEVARIANT", "Ingerichte modulevariant"},
        {"VOM_OMSCHRIJVING", "Module"},
        {"AANVANGSDATUM", "Aanvangsdatum"},
        {"EINDDATUM", "Einddatum"},
        {"REGISTRATIEMOMENT", "Registratiemoment"},
        {"INSTELLINGSNUMMER", "Instellingsnummer"},
        {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
        {"SC_NAAM", "School"},
        {"CENTRUM", "Centrum"},
        {"PLAATSINGSSTATUS", "Plaatsingsstatus"},
        {"VOO_CODE", "Code opleidingsvariant"},
        {"VMV_CODE", "Code modulevariant"},
        {"UITSCHRIJVINGSDATUM", "Uitschrijvingsdatum"},
        {"STOPZETTINGSMOTIVATIE", "Stopzettingsmotivatie"},
        {"TARIEFCODE", "Tariefcode"},
        {"TARIEFOMSCHRIJVING", "Tarief"},
        {"TARIEFVOLLEDIGHEID", "Volledigheid tarief"},
        {"OPLEIDINGSVARIANT", "Opleidingsvariant"},
        {"MODULEVARIANT", "Modulevariant"},
        {"OPL_BET_INS_GELD_CODE", "Code betaald inschrijvingsgeld"},
        {"OPL_BET_INS_GELD_BEDRAG", "Betaald inschrijvingsgeld"},
        {"FOUT", "Fout"},
        {"ARBEIDSSTATUUT", "Arbeidsstatuut"},
        {"DIPLOMASECUNDAIRONDERWIJSSTATUS", "Diploma secundair onderwijs"},
        {"PLAFONDOVERSCHREDEN", "Plafond overschreden"},
        {"LEERLINGVOORNAAMENNAAM", "Cursist"},
        {"TOEKENNINGSDATUM", "Toekenningsdatum"},
        {"VRIJSTELLINGSGRONDCODE", "Vrijstellingsgrond"},
        {"VRIJSTELLINGSGRONDOMSCHRIJVING", "Omschrijving vrijstellingsgrond"},
        {"GEREGISTREERDPERSOON", "Geregistreerd persoon"},
        {"DAVINCIOBJECTID", "Davinci id"},
        {"INSZ", "INSZ"},
    };
    for (const auto& [field, label] : labels)
        if (TField* f = dataSet.FindField(S(field)))
            f->SetDisplayLabel(S(label));
    for (const char* field : {"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "LLID", "CIOID", "TARIEFID",
                              "TARIEFVOLLEDIGHEIDID"})
        if (TField* f = dataSet.FindField(S(field)))
            f->SetVisible(false);
}

void TVWORaadpleegBasisForm::RaiseGeenINSZ()
{
    Qumoutils::RaiseClientError(S("Er moet een geldig INSZ nummer beschikbaar zijn"));
}

void TVWORaadpleegBasisForm::SetControlsEnabled(bool enabled)
{
    FProgress->setVisible(!enabled);
    // The wait cursor while the register answers.
    if (!enabled && !FWachtCursor)
        Qumostatus::PushCursor();
    else if (enabled && FWachtCursor)
        Qumostatus::PopCursor();
    FWachtCursor = !enabled;
}

void TVWORaadpleegBasisForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // A dialog shows in the middle of the screen.
    if (StartOnActivate() && !FGecentreerd && isWindow()) {
        FGecentreerd = true;
        Qumodlg::CenterOnScreen(*this);
    }
    // Started after the window painted itself.
    QTimer::singleShot(0, this, [this] { FormActivate(); });
}

void TVWORaadpleegBasisForm::changeEvent(QEvent* event)
{
    TQumoDBForm::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TVWORaadpleegBasisForm::FormActivate()
{
    if (StartOnActivate() && !FStarted && isVisible())
        RunUserAction([this] { StartConsult(); });
}

void TVWORaadpleegBasisForm::StartConsult()
{
    if (FJobThread)
        return;
    FStarted = true;
    // The job data first: a refusal starts nothing.
    const QVariant data = GetJobdata();
    // Running from here on: whatever runs before the job ends sees a
    // consultation that may not close yet.
    FMayClose = false;
    FJobCleaned = false;
    try {
        SetControlsEnabled(false);
        // The disabled controls show at once; no events are handled here,
        // so no timer or queued call runs while the consultation starts.
        repaint();
        if (FJobID == 0)
            FJobID = GetJobID();
        FJobThread = new TJobThread(GetConnection(), FJobType, this,
                                    [this](const QString& message) { ShowJobError(message); });
    } catch (...) {
        FMayClose = true;
        SetControlsEnabled(true);
        throw;
    }
    FJobThread->SetJobID(FJobID);
    FJobThread->SetArgs(data);
    connect(FJobThread, &QThread::finished, this, [this] { JobEnded(); }, Qt::QueuedConnection);
    FJobThread->start();
}

void TVWORaadpleegBasisForm::ShowJobError(const QString& message)
{
    FProgress->setVisible(false);
    Qumodlg::MessageDlg(message, mtWarning, {mbOK});
}

void TVWORaadpleegBasisForm::JobEnded()
{
    if (!FJobThread)
        return;
    FJobThread->wait();
    FJobFailed = !FJobThread->ExceptionMsg().isEmpty();
    delete FJobThread;
    FJobThread = nullptr;
    FMayClose = true;
    RunUserAction([this] { DoAfterJob(); });
    SetControlsEnabled(true);
}

void TVWORaadpleegBasisForm::OpenResult(TQumoClientDataSet* dataSet, int typeRecord)
{
    dataSet->DisableControls();
    dataSet->Close();
    dataSet->ParamByName(S("JOBID"))->SetValue(FJobID);
    dataSet->ParamByName(S("JOBTYPE"))->SetValue(FJobType);
    if (typeRecord >= 0)
        dataSet->ParamByName(S("TypeRecord"))->SetValue(typeRecord);
    try {
        dataSet->Open();
    } catch (...) {
        dataSet->EnableControls();
        throw;
    }
    dataSet->EnableControls();
}

void TVWORaadpleegBasisForm::CleanResults()
{
    if (FJobID == 0 || FJobCleaned)
        return;
    FJobCleaned = true;
    CleanJob(FJobType, FJobID, QVariant());
}

bool TVWORaadpleegBasisForm::CanClose()
{
    if (!FMayClose)
        return false;
    if (!TQumoDBForm::CanClose())
        return false;
    RunUserAction([this] { CleanResults(); });
    return true;
}
