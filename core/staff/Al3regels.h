#pragma once
// The rules of the hour-package statements AL3 and AL3bis: the sums of the
// form's grid, the annex ratio, and which grade total an hour of a staff
// member's detail counts for (by grade and education form), with the
// religion split. The statement screen and the server's detail print use
// them alike.
//
//     const int totaal = Al3regels::GraadTotaal(Al3regels::GraadNummer(graadCode),
//                                               Al3regels::VormNummer(vormCode));
//     if (totaal > 0)
//         totalen[totaal - 1] += uren;

#include "schoolcore_export.h"

#include "rtl/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace Al3regels {

// --- the grid's sums, per column: rows 8 (B), 13 (C), 14 (D) and 16.
// The row whose sum a change of `row` recomputes; 0 when none. A change
// of row 4, 5, 6 or 7 gives 8; of 9 to 12 gives 13; of 3, 8 or 13 gives
// 14; of 14 or 15 gives 16.
SCHOOLCORE_EXPORT int SomRij(int row);
// The value of the sum row from the grid's values of one column.
SCHOOLCORE_EXPORT Currency Som(int somRij, const std::function<Currency(int row)>& waarde);
// The field of a grid cell: "AL3_R<row>K<column>".
SCHOOLCORE_EXPORT QString CelVeld(int row, int column);
// The row and column of a grid field; nullopt for another field.
SCHOOLCORE_EXPORT std::optional<std::pair<int, int>> Cel(const QString& fieldName);

// The annex ratio B / A x 100; nullopt when A, rounded, is 0.
SCHOOLCORE_EXPORT std::optional<double> Aandeel(double pakket, double plage);

// --- grade totals
// The grade of a "KGGR" code: 1 to 4 for those numbers, 5 for "H", else 0.
SCHOOLCORE_EXPORT int GraadNummer(const QString& code);
// The education form of an "ONDV" code: ASO 1, TSO 2, KSO 3, BSO 4, ASBO 5,
// NVT 6, else 0.
SCHOOLCORE_EXPORT int VormNummer(const QString& code);
// The grade total (1 to 12, as in TotaalVelden) hours of that grade and
// form count for; 0: none.
SCHOOLCORE_EXPORT int GraadTotaal(int graad, int vorm);
// The twelve fields of the grade totals, in order: first grade, ASO 2,
// TSO 2, KSO 2, BSO 2, ASO 3, TSO 3, KSO 3, BSO 3, ASBO, fourth grade, H.
SCHOOLCORE_EXPORT const QStringList& TotaalVelden();
// The codes of the eight teacher functions, "00000001" to "00000008".
SCHOOLCORE_EXPORT QString AmbtCode(int nummer);
// Whether the hours of a function (1 to 8) and subject count as religion:
// functions 4 and 6, or the subject "00000187".
SCHOOLCORE_EXPORT bool Godsdienst(int functie, const QString& vakCode);

// One detail row for the recalculation.
struct TDetail
{
    int Functie = 0; // 1 to 8, 0: none of the eight
    int Graad = 0;
    int Vorm = 0;
    QString VakCode;
    Currency Uren;
};

// The fifteen totals of a statement: the twelve grade totals, then religion,
// other teacher hours and non-teacher hours.
struct TTotalen
{
    QList<Currency> Graad = QList<Currency>(12);
    Currency Godsdienst;
    Currency GeenGodsdienst;
    Currency NietLeraar;
};
SCHOOLCORE_EXPORT TTotalen Bereken(const QList<TDetail>& details);

} // namespace Al3regels
