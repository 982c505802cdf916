#pragma once
// The rules of the arts-school evaluation screens, without widgets: the
// choice list of a model, the quick entry of subject parts, the orders of
// copied criteria, the texts of a criterion's type and the school years a
// model transfer proposes.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Dkoevaluatieregels {

// The kinds of criterion (DEC_TYPE).
enum TCriteriumType { ctNumeriek = 0, ctLijst = 1, ctTekst = 2 };
// The bits of DEC_FLAGS.
inline constexpr int BitTotaalLeerkracht = 1;
inline constexpr int BitTotaalJury = 2;
inline constexpr int BitAfgewerktIndienIngevuld = 3;

// The period code every code table "DKEP" has as its default; never
// chosen for entry.
inline constexpr const char* StandaardPeriode = "01";

// "Evaluatiemodellen voor schooljaar 2024-2025" for work year 2024.
QString ModellenLabel(int werkJaar);

// The first error of a model's choice list, line by line ("code=
// description"; a line without "=" has no code): "Fout in selectie:
// dubbele code" for a code an earlier line has (in any case), then "Fout in
// selectie: code en/of omschrijving ontbreekt"; empty when the list is
// right.
QString SelectieFout(const QStringList& lijnen);

// One subject part of the quick entry.
struct TSnelOnderdeel
{
    QString Code;
    QString Omschrijving;
    int Volgorde = 0;
};
// The code of line `lijn` (0-based) of the quick entry: with
// `eersteWoord` the text before the first blank cut to 5 characters (the
// first 5 characters of the line when that is empty), else "V" and the
// order with at least three digits.
QString SnelleCode(const QString& tekst, int lijn, bool eersteWoord);
// The parts of the lines, in order: order 10 x (line + 1), the whole line
// as description.
QList<TSnelOnderdeel> SnelleIngave(const QStringList& lijnen, bool eersteWoord);
// The lines of a memo's text; a last empty line (after the final line
// break) is none.
QStringList MemoLijnen(const QString& tekst);

// The order of a criterion copied to another period when the part already
// has `aantal` criteria.
int KopieVolgorde(int aantal);

// "Numeriek punt", "Lijst", "Tekst (memo)", or empty for none or another.
QString TypeOmschrijving(const QVariant& type);
// Bit `bit` of the flags as "+" or "-".
QString FlagChar(const QVariant& flags, int bit);
// Only a numeric criterion has a weight and counts in a total.
bool HeeftGewicht(const QVariant& type);
// The refusal of a criterion before it is posted, empty when it may go:
// "Type is verplicht", "Totaal leerkracht en totaal jury mogen niet beiden
// aangevinkt zijn", "Gewicht is verplicht".
QString CriteriumFout(const QVariant& type, int flags, const QVariant& gewicht);

// The school years (calendar years of 1 September) a model transfer
// proposes on the work date: from June to August from the work year to the
// next, otherwise from the year before the work year to the work year.
struct TOverdrachtJaren
{
    int Van = 0;
    int Naar = 0;
};
TOverdrachtJaren VoorgesteldeJaren(const QDate& werkDatum);

} // namespace Dkoevaluatieregels
