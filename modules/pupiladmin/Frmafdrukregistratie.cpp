/*
 * Has the server build registration sheet records for a print job and lists their heading rows for
 * the print. BeforePrintjob prepares the job and opens those rows, PrintDataSet hands them over
 * while they are open, and AfterPrintjob closes them before it cleans the job.
 */
#include "Frmafdrukregistratie.h"

#include "Adminprefs.h"
#include "Afdrukregistratie.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

TAfdrukRegistratieForm::TAfdrukRegistratieForm(QWidget* parent) : TKlassikaleAfdrukForm(parent)
{
    SetCaption(S("LL Hulpschermen Registraties afdrukken"));
    SetTabCaption(S("Registraties"));
    Afdrukregistratie::AddReportsAfdrukkenRegistratie(*this);
    CDSRegistratiefiche = CreateClientDataSet(S("DSPRegistratiefiche"), S("CDSRegistratiefiche"));
    CDSRegistratiefiche->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"J_TEXT1", "Naam"},
                                {"J_TEXT2", "Voornaam"},
                                {"J_TEXT5", "Klas"},
                                {"J_SHORTTEXT1", "Stamboeknummer"},
                                {"J_TEXT8", "Schooljaar"}});
    };
}

TAfdrukRegistratieForm::~TAfdrukRegistratieForm() = default;

void TAfdrukRegistratieForm::BeforePrintjob(const QString& reportName, int jobID)
{
    // For another report or a job id of 0 or lower nothing is prepared and the dataset is left as
    // it is.
    if (!Afdrukregistratie::IsRegistratie(reportName) || jobID <= 0)
        return;
    Afdrukregistratie::BeforeAfdrukRegistratie(*this, reportName, jobID, Adminprefs::WerkDatum().date());
    // Without a layout the heading rows of the sheets are listed.
    CDSRegistratiefiche->Close();
    // The dataset was closed first, so that Open fetches the rows of this job instead of keeping
    // those of the previous print.
    CDSRegistratiefiche->ParamByName(S("JOBID"))->SetValue(jobID);
    CDSRegistratiefiche->ParamByName(S("J_TYPERECORD"))->SetValue(1);
    CDSRegistratiefiche->Open();
}

void TAfdrukRegistratieForm::AfterPrintjob(int jobID)
{
    CDSRegistratiefiche->Close();
    // Passes 1, the value J_TYPERECORD was opened with; CleanPrintjob passes an empty variant.
    if (jobID > 0)
        CleanJob(Afdrukregistratie::JobOpmakenRegistratiefiche, jobID, 1);
}

void TAfdrukRegistratieForm::CleanPrintjob(int jobID)
{
    if (jobID > 0)
        CleanJob(Afdrukregistratie::JobOpmakenRegistratiefiche, jobID, QVariant());
}

TDataSet* TAfdrukRegistratieForm::PrintDataSet(const QString& reportName)
{
    if (Afdrukregistratie::IsRegistratie(reportName) && CDSRegistratiefiche->Active())
        return CDSRegistratiefiche;
    return nullptr;
}
