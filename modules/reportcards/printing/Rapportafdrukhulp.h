#pragma once
// What the report-card print screens share: the texts of the collection's
// reason bits, the print parameters handed to a report-card template, and
// the data of one job narrowed to the pupils it prints.
//
// The parameters are name=value lines; the templates paste RapportFilter
// and the SQLPrint... dates into their own queries, so every one of them is
// built here from numbers and dates the program holds, never from text.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class TMgrJobNaarKast;
class TQumoForm;
class TReportPrintJob;

namespace Rapportafdrukhulp {

// The reason bits of the collection job in their order, and their texts.
inline constexpr int RedenBits[] = {1, 2, 4, 8, 16};
// The texts of every set bit, joined by ", "; empty when none is known.
QString RedenTekst(int reden);

// "dd/MM/yyyy" and the SQL form "MM/dd/yyyy"; empty for no date.
QString KorteDatum(const QDate& datum);
QString SQLDatum(const QDate& datum);

// The pupil-id list of a job as numbers (one LL_ID in the screens' use);
// text that is no list of numbers gives none.
QList<int> Getallen(const QString& lijst);
// "AND (LL_ID = n)" for the job's pupil, empty without one.
QString LeerlingFilter(const TReportPrintJob& job);
// "AND (LB_ID IN (a,b,...))" for the careers, in their order.
QString LoopbaanFilter(const QList<int>& lbIDs);

struct TAfwezigheden
{
    bool Afdrukken = false;
    QDate Van;
    QDate Tot;
};

// The print-model part of the parameters: PrintRapportOpmerking and TPLBMID.
QStringList OpmerkingParams(const TReportPrintJob& job);
// The absence part: PrintAfwezigheden, the two dates and their SQL forms.
QStringList AfwezigheidParams(const TAfwezigheden& afwezig);

// A copy of the job's data file with only the rows whose field holds one
// of the ids (every row when `ids` is empty): the file to print.
QString BeperkDataFile(const QString& dataFile, const QString& veld, const QList<int>& ids);

// The job's report `rapport` on `form` as the job's mode says: printed,
// previewed, exported to the job's file, or exported and filed in the
// cabinet through `kast` (the file removed afterwards).
void VoerJobUit(TQumoForm& form, const QString& rapport, const TReportPrintJob& job, TMgrJobNaarKast& kast);

// After an export to PDF files: tells the user in which folder the files
// that exist were written and offers to open it. Nothing when none exists.
void MeldExportMap(const QString& map, const QStringList& bestanden);

} // namespace Rapportafdrukhulp
