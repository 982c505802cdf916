#pragma once
// The rules of an arts-school pupil's course history: when a course line is
// passed, whether it was exempted, how its score reads and which of the two
// alternating colours its school year takes.

#include <QDate>
#include <QString>

namespace Dkoleerlingverleden {

// A score (in hundredths) passes at 50.00 in domain "1" (visual arts) and at
// 60.00 in every other domain: "+" or "-".
QString VakGeslaagd(int score, const QString& domeinCode);
// "+" for the exemption code "2" (exempted and passed), else "-".
QString Vrijgesteld(const QString& vrijstellingCode);
// The score as it reads: hundredths as a number with two decimals.
double Score(int score);
// 1 for a line starting in a school year whose calendar year of 1
// September is odd, 2 for an even one.
int KleurIndex(const QDate& van);

} // namespace Dkoleerlingverleden
