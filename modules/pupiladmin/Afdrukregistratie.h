#pragma once
// Printing the registration sheets ("registratiefiches") of enrolments. The
// sheet reports read the rows that server job 80 prepares under the job id
// a screen holds (a field that starts at -1).
//
//     creation:             AddReportsAfdrukkenRegistratie(*this)
//     before the print:     PrepareAfdrukRegistratie(*this, report, FJobID);
//                           BeforeAfdrukRegistratie(*this, report, FJobID, date)
//     closing:              CleanAfdrukRegistratie(*this, FJobID)

#include <QString>

class QDate;
class TQumoDBForm;
class TQumoForm;

namespace Afdrukregistratie {

inline constexpr int JobOpmakenRegistratiefiche = 80;
inline constexpr auto RapportVoltijds = "Registratiefiche voltijds";
inline constexpr auto RapportDeeltijds = "Registratiefiche deeltijds";

bool IsRegistratie(const QString& reportName);
// Adds the two sheet reports the screen lacks (by name).
void AddReportsAfdrukkenRegistratie(TQumoDBForm& form);
// For a sheet report: job 80 prepares the sheets of the pupils ticked in
// the job's pupil list on the date.
void BeforeAfdrukRegistratie(TQumoForm& form, const QString& reportName, int jobID, const QDate& date);
// For a sheet report: a new job id when the held one is -1, else the held
// job's sheets are cleaned and its id kept.
void PrepareAfdrukRegistratie(TQumoForm& form, const QString& reportName, int& jobID);
// Cleans the held job's sheets (when there is a job) and sets the id to -1.
void CleanAfdrukRegistratie(TQumoForm& form, int& jobID);

} // namespace Afdrukregistratie
