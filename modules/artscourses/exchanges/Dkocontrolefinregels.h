#pragma once
// The rules of the financing check screen: its steps and their groupings,
// the caption of the tick column, where correcting is allowed and the count
// date of a school year.

#include <QDate>
#include <QString>
#include <QStringList>

namespace Dkocontrolefinregels {

// The four steps, as the step choice lists them (step n at index n - 1).
QStringList Stappen();
// The groupings of a step (1 to 4), index = grouping.
QStringList Groeperingen(int stap);
// The tick column of a step and grouping: its caption, empty when hidden.
QString VinkjeCaption(int stap, int groepering);
// Whether the ticked rows of the grouping may be corrected (and ticked in
// bulk).
bool UitvoerenToegelaten(int stap, int groepering);
// The count date of a school year: 1 October of the year, or 1 February of
// the year + 1. The year is the school year's code as a number, the work
// year when the code is none.
QDate Telldatum(const QString& schooljaarCode, int werkjaar, bool februari);

} // namespace Dkocontrolefinregels
