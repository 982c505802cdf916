#pragma once
// Printing the pupil cards ("steekkaarten") of secondary education from a
// list screen. The card reports read the data that server job 84 prepares;
// these routines add the card reports to a screen and run, around each
// print, the steps that take a job id, prepare the data and clean up. The
// screen keeps the job id (a field that starts at -1) and calls them from
// its print events:
//
//     DoBeforePrint:        remember the report name
//     print parameters:     PrepareAfdrukSteekkaart(*this, report, FJobID); "JOBID=" + FJobID
//     report file name:     BeforeAfdrukSteekkaart(*this, report, FJobID, IU_ID, date)
//     closing:              CleanAfdrukSteekkaart(*this, FJobID)
//
// A report is a card report when its name contains "teekkaart".

#include <QString>

class QDate;
class TDMQumo;
class TQumoDBForm;
class TQumoForm;

namespace Afdruksteekkaart {

inline constexpr int JobAfdrukSteekkaart = 84;

bool IsSteekkaart(const QString& reportName);
// The card kind of a card report: 1 part-time ("eeltijds"), 2 special
// ("uitengewoon"), 3 modular ("modulair"), else 0 (full-time).
int SteekkaartSoort(const QString& reportName);

// Adds the card reports the screen lacks (by name); the VT-status overview
// only with the application's session module of the city's education.
void AddSteekkaartAfdrukken(TQumoDBForm& form, TDMQumo* dataModule);
// For a card report: a new job id when the held one is -1, else the held
// job's data is cleaned and its id kept.
void PrepareAfdrukSteekkaart(TQumoForm& form, const QString& reportName, int& jobID);
// For a card report: job 84 prepares the card data of the enrolment
// (recordID) on the date.
void BeforeAfdrukSteekkaart(TQumoForm& form, const QString& reportName, int jobID, int recordID, const QDate& date);
// Cleans the held job (when there is one) and sets the id to -1.
void CleanAfdrukSteekkaart(TQumoForm& form, int& jobID);

} // namespace Afdruksteekkaart
