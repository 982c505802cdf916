/*
 * Ties two registration reports to the job data made for them, for a form that offers them.
 * BeforeAfdrukRegistratie runs the job under a job number, while the prepare and clean steps hand
 * out, empty and drop that number. The caller keeps jobID, where -1 means none yet.
 */
#include "Afdrukregistratie.h"

#include "widgets/Qumodbform.h"

#include <QDate>

namespace Afdrukregistratie {

bool IsRegistratie(const QString& reportName)
{
    return reportName == QString::fromLatin1(RapportVoltijds) || reportName == QString::fromLatin1(RapportDeeltijds);
}

void AddReportsAfdrukkenRegistratie(TQumoDBForm& form)
{
    const std::pair<const char*, const char*> rapporten[] = {{RapportVoltijds, "RegFiche.arf"},
                                                             {RapportDeeltijds, "RegFicheD.arf"}};
    for (const auto& [naam, bestand] : rapporten) {
        bool bestaat = false;
        // A report already on the form is skipped, so calling this twice adds nothing double.
        for (const TQumoReportDef& def : form.ReportDefs())
            bestaat = bestaat || def.Name == QString::fromLatin1(naam);
        if (!bestaat)
            form.AddReportDef(QString::fromLatin1(naam), QString::fromLatin1(bestand));
    }
}

void BeforeAfdrukRegistratie(TQumoForm& form, const QString& reportName, int jobID, const QDate& date)
{
    if (!IsRegistratie(reportName))
        return;
    form.ExecuteJob(JobOpmakenRegistratiefiche, jobID, TQumoForm::CreateJobData({-1, date, 1}));
}

void PrepareAfdrukRegistratie(TQumoForm& form, const QString& reportName, int& jobID)
{
    if (!IsRegistratie(reportName))
        return;
    // Without a number a new one is taken; an existing number is kept and what the job left under
    // it is cleared.
    if (jobID == -1)
        jobID = form.GetJobID();
    else
        form.CleanJob(JobOpmakenRegistratiefiche, jobID, 0);
}

void CleanAfdrukRegistratie(TQumoForm& form, int& jobID)
{
    // Number 0 counts as taken. The -1 set afterwards makes a second clean do nothing and the next
    // prepare take a new number.
    if (jobID >= 0)
        form.CleanJob(JobOpmakenRegistratiefiche, jobID, 0);
    jobID = -1;
}

} // namespace Afdrukregistratie
