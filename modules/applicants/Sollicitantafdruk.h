#pragma once
// The report data the applicants' layouts print besides a screen's own
// datasets, each written to the data file the print proposes:
//   "Sollicitant"    the person (one row),
//   "Sollicitaties"  his applications with the governing body,
//   "Diplomas"       his diplomas,
//   "Werkervaring"   his work experience,
//   "Gegevensbron"   the governing body's selection file: every application
//                    still valid on the date, without further criteria.
// Any other name, or a person or governing body that is not known (-1),
// gives no file (an empty file name).

#include <QDate>
#include <QString>

class TQumoForm;

namespace Sollicitantafdruk {

void SchrijfData(const TQumoForm& form, const QString& dataName, int psID, int imID, const QDate& datum,
                 QString& fileName);

} // namespace Sollicitantafdruk
