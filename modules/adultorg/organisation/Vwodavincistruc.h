#pragma once
// The rules of the structure's Davinci synchronisation screen that need no
// widgets: the check before lessons are fetched, the job data of job 354
// and the call list of a row of each step.

#include <QDate>
#include <QTime>
#include <QString>
#include <QVariantList>

namespace Vwodavincistruc {

inline constexpr int JobStructuurSync = 354;

// The steps of "Keuze controle".
enum TStap { stOpleiding, stModuleVar, stLessen };

// The check before the lessons (step 3) are fetched, on the two date
// editors; empty when the fetch may go.
QString ControleerLessen(bool enkelFouten, bool klasGekozen, const QDate& van, const QDate& tot);

// The six values of job 354: step, begin, end, class (-1 none), errors
// only, institution.
QVariantList JobWaarden(int stap, const QDate& begin, const QDate& eind, int klas, bool enkelFouten,
                                        int instelling);

// The call list of a row: header, provider and parameter text.
struct THistoriek
{
    QString Header;
    QString Provider;
    QString Params;
};

// Step 1: code and description of the training variant, its department-id
// record and the school of the institution list's current row.
THistoriek HistoriekOpleiding(const QString& code, const QString& omschrijving, const QString& idID,
                                              int school);
// Step 2: abbreviation and description of the module variant.
THistoriek HistoriekModuleVar(const QString& afkorting, const QString& omschrijving,
                                              const QString& idID, int instelling);
// Step 3: the lesson's date and hours and its module variant.
THistoriek HistoriekLes(const QDate& datum, const QTime& van, const QTime& tot,
                                        const QString& afkorting, const QString& idID, int instelling);

} // namespace Vwodavincistruc
