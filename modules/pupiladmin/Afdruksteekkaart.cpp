/*
 * Ties a card print to a job id the calling screen owns: preparing takes a new id or cleans the
 * old data, the job then runs with the date, the record and a kind read from the report name, and
 * closing cleans up. Nothing is remembered here, so each step must get the same id.
 */
#include "Afdruksteekkaart.h"

#include "Dmqumoadmin.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Qumodbform.h"

#include <QDate>

namespace Afdruksteekkaart {

namespace {

struct TSteekkaartRapport
{
    const char* Name;
    const char* File;
};

constexpr TSteekkaartRapport cRapporten[] = {
    {"Steekkaart voltijds", "StkkrtSO.arf"},
    {"Steekkaart deeltijds", "StkkrtDBSO.arf"},
    {"Steekkaart buitengewoon", "StkkrtBUSO.arf"},
    {"Steekkaart modulair", "StkkrtModulair.arf"},
};
constexpr TSteekkaartRapport cVTStatuut = {"Overzicht VT-statuut", "OLLVTSTAT.arf"};

void AddWhenMissing(TQumoDBForm& form, const TSteekkaartRapport& rapport)
{
    const QString name = QString::fromUtf8(rapport.Name);
    for (const TQumoReportDef& def : form.ReportDefs())
        if (def.Name == name)
            return;
    form.AddReportDef(name, QString::fromUtf8(rapport.File));
}

} // namespace

bool IsSteekkaart(const QString& reportName)
{
    // The first letter is left out because the test is case-sensitive: "Steekkaart" and
    // "steekkaart" both match. "Overzicht VT-statuut" does not, so the print steps skip it.
    return reportName.contains(QLatin1String("teekkaart"));
}

int SteekkaartSoort(const QString& reportName)
{
    if (reportName.contains(QLatin1String("eeltijds")))
        return 1;
    if (reportName.contains(QLatin1String("uitengewoon")))
        return 2;
    if (reportName.contains(QLatin1String("modulair")))
        return 3;
    // The first match wins. "Steekkaart voltijds" matches none of the three, so it ends here.
    return 0;
}

void AddSteekkaartAfdrukken(TQumoDBForm& form, TDMQumo* dataModule)
{
    for (const TSteekkaartRapport& rapport : cRapporten)
        AddWhenMissing(form, rapport);
    auto* session = dynamic_cast<TQumoAdminDataModule*>(dataModule);
    if (session != nullptr && session->GetDBParams().Maatwerktype() == TMaatwerktype::mtVendal)
        AddWhenMissing(form, cVTStatuut);
}

void PrepareAfdrukSteekkaart(TQumoForm& form, const QString& reportName, int& jobID)
{
    if (!IsSteekkaart(reportName))
        return;
    if (jobID == -1)
        jobID = form.GetJobID();
    else
        form.CleanJob(JobAfdrukSteekkaart, jobID, 0);
}

void BeforeAfdrukSteekkaart(TQumoForm& form, const QString& reportName, int jobID, int recordID, const QDate& date)
{
    if (!IsSteekkaart(reportName))
        return;
    form.ExecuteJob(JobAfdrukSteekkaart, jobID,
                    TQumoForm::CreateJobData({date, recordID, SteekkaartSoort(reportName)}));
}

void CleanAfdrukSteekkaart(TQumoForm& form, int& jobID)
{
    if (jobID < 0)
        return;
    form.CleanJob(JobAfdrukSteekkaart, jobID, 0);
    // A second close then does nothing, and the next card print takes a new id.
    jobID = -1;
}

} // namespace Afdruksteekkaart
