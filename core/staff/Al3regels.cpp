/*
 * Computes the sums, field names and grade totals of a two-column hour grid with free functions
 * that keep no state between calls. SomRij names the sum row that a changed row feeds and Som
 * computes it, so a caller repeats the pair until SomRij gives 0. Texts pass through GraadNummer
 * and VormNummer into numbers, which GraadTotaal looks up in a table. Bereken applies that lookup
 * and the Godsdienst test to a list of details and adds up the hours.
 */
#include "Al3regels.h"

#include <QRegularExpression>

#include <cmath>

namespace Al3regels {

namespace {

// Numbering starts at 1 so that 0 can mean "no total". The order must match TotaalVelden, because
// value n belongs to field n - 1 there and to slot n - 1 of TTotalen::Graad.
enum : int { G1 = 1, ASO2, TSO2, KSO2, BSO2, ASO3, TSO3, KSO3, BSO3, ASOB, G4, GH };

} // namespace

// Feeding the result back in walks the chain: a change in row 5 gives 8, then 14, then 16, and 16
// gives 0, which ends it.
int SomRij(int row)
{
    if (row >= 4 && row <= 7)
        return 8;
    if (row >= 9 && row <= 12)
        return 13;
    if (row == 3 || row == 8 || row == 13)
        return 14;
    if (row == 14 || row == 15)
        return 16;
    return 0;
}

// Sums build on earlier sums read through waarde, so rows 8 and 13 must be up to date before 14,
// and 14 before 16. With row 3 = 10, row 8 = 20 and row 13 = 5, row 14 becomes 25; with row 15 =
// 4, row 16 becomes 21.
Currency Som(int somRij, const std::function<Currency(int row)>& waarde)
{
    switch (somRij) {
    case 8:
        return waarde(4) + waarde(5) + waarde(6) + waarde(7);
    case 13:
        return waarde(9) + waarde(10) + waarde(11) + waarde(12);
    case 14:
        return waarde(3) + waarde(8) - waarde(13);
    case 16:
        return waarde(14) - waarde(15);
    default:
        return Currency();
    }
}

QString CelVeld(int row, int column)
{
    return QStringLiteral("AL3_R%1K%2").arg(row).arg(column);
}

std::optional<std::pair<int, int>> Cel(const QString& fieldName)
{
    // The inverse of CelVeld: "AL3_R12K2" gives (12, 2). The column must be 1 or 2, while the row
    // may be any run of digits and is not checked against the grid.
    static const QRegularExpression cel(QStringLiteral("^AL3_R(\\d+)K([12])$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = cel.match(fieldName);
    if (!match.hasMatch())
        return std::nullopt;
    return std::make_pair(match.captured(1).toInt(), match.captured(2).toInt());
}

std::optional<double> Aandeel(double pakket, double plage)
{
    // Testing the rounded value also keeps tiny divisors out: 0.4 gives nullopt, 0.5 rounds to 1
    // and is divided by. A pakket of 200 with a plage of 5 gives 2.5.
    if (std::llround(pakket) == 0)
        return std::nullopt;
    return plage * 100 / pakket;
}

int GraadNummer(const QString& code)
{
    const QString trimmed = code.trimmed();
    if (trimmed.compare(QLatin1String("H"), Qt::CaseInsensitive) == 0)
        return 5;
    bool ok = false;
    const int graad = trimmed.toInt(&ok);
    return ok && graad >= 1 && graad <= 4 ? graad : 0;
}

int VormNummer(const QString& code)
{
    static const QStringList vormen = {QStringLiteral("ASO"), QStringLiteral("TSO"), QStringLiteral("KSO"),
                                       QStringLiteral("BSO"), QStringLiteral("ASBO"), QStringLiteral("NVT")};
    // indexOf gives -1 for an unknown code, which the + 1 turns into 0. " tso" is trimmed and
    // uppercased, found at index 1 and returned as 2.
    return int(vormen.indexOf(code.trimmed().toUpper())) + 1;
}

int GraadTotaal(int graad, int vorm)
{
    // Rows: grade other, 1, 2, 3, 4, H; columns: no form, ASO, TSO, KSO,
    // BSO, ASBO, NVT.
    static constexpr int tabel[6][7] = {
        {0, 0, 0, 0, 0, ASOB, 0},
        {G1, G1, G1, G1, G1, G1, 0},
        {0, ASO2, TSO2, KSO2, BSO2, ASOB, 0},
        {0, ASO3, TSO3, KSO3, BSO3, ASOB, 0},
        {G4, G4, G4, G4, G4, G4, 0},
        {GH, 0, 0, 0, 0, 0, GH},
    };
    // The bounds test must precede the lookup, as both numbers index the table directly. Grade 2
    // with form 2 gives TSO2, which is 3; grade 0 still gives ASOB for form 5, but grade 1 with
    // form 5 stays in G1.
    if (graad < 0 || graad > 5 || vorm < 0 || vorm > 6)
        return 0;
    return tabel[graad][vorm];
}

const QStringList& TotaalVelden()
{
    static const QStringList velden = {
        QStringLiteral("AL3_TOTAALG1"),   QStringLiteral("AL3_TOTAALASO2"), QStringLiteral("AL3_TOTAALTSO2"),
        QStringLiteral("AL3_TOTAALKSO2"), QStringLiteral("AL3_TOTAALBSO2"), QStringLiteral("AL3_TOTAALASO3"),
        QStringLiteral("AL3_TOTAALTSO3"), QStringLiteral("AL3_TOTAALKSO3"), QStringLiteral("AL3_TOTAALBSO3"),
        QStringLiteral("AL3_TOTAALASOB"), QStringLiteral("AL3_TOTAALG4"),   QStringLiteral("AL3_TOTAALGH")};
    return velden;
}

QString AmbtCode(int nummer)
{
    return QStringLiteral("%1").arg(nummer, 8, 10, QLatin1Char('0'));
}

bool Godsdienst(int functie, const QString& vakCode)
{
    return functie == 4 || functie == 6 || vakCode.trimmed() == QLatin1String("00000187");
}

TTotalen Bereken(const QList<TDetail>& details)
{
    TTotalen totalen;
    for (const TDetail& detail : details) {
        if (detail.Functie == 0) {
            totalen.NietLeraar += detail.Uren;
            continue;
        }
        // Teacher hours without a grade total are left out of the religion split too. The twelve
        // grade totals together therefore equal Godsdienst plus GeenGodsdienst.
        const int totaal = GraadTotaal(detail.Graad, detail.Vorm);
        if (totaal == 0)
            continue;
        totalen.Graad[totaal - 1] += detail.Uren;
        if (Godsdienst(detail.Functie, detail.VakCode))
            totalen.Godsdienst += detail.Uren;
        else
            totalen.GeenGodsdienst += detail.Uren;
    }
    return totalen;
}

} // namespace Al3regels
