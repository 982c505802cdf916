#pragma once
// The rules of the arts schools' Zerozu count, without widgets: which count
// and school year a work date proposes and the date of the count, the
// pupils with remarks in a shipment, the stamboek number searched for, the
// error list's entries and the date range of the overview of counts.

#include <QDate>
#include <QString>

class TDKOZending;
class TQumoClientDataSet;
class TZerozuBericht;

namespace Dkotellingregels {

enum class TTelling { Oktober, Februari, NaFebruari };

struct TKeuze
{
    TTelling Telling;
    int Jaar;
};

// By the month of the work date: January, February, November and December
// the count of 1 February, March to June the verifications after 1 February
// (both in the work year); July and August the count of 1 October of the
// coming year; September and October that of the work year.
TKeuze KeuzeVoor(const QDate& werkdatum, int werkjaar);

// 1 October of the year for the October count, else 1 February of the
// year after.
QDate TellingsDatum(TTelling telling, int jaar);

// The school year typed in a look-up, trimmed; -1 when it is no number.
int JaarUitTekst(const QString& tekst);

// The pupils with remarks among the lines of the message: every run of
// lines with errors or warnings that belong to one pupil (a line whose
// pupil id differs from that of the previous line with remarks starts a
// new one).
int LeerlingenMetOpmerkingen(const TZerozuBericht& bericht);

// The number padded on the left with zeros to 9 digits.
QString Stamboek9(const QString& nummer);

// Joins the entries of the error list: a new title opens a block, a new
// kind a paragraph. The previous title and kind are kept between calls.
class TFoutenLijst
{
public:
    QString Entry(const QString& titel, const QString& soort, const QString& tekst);

private:
    QString FTitel;
    QString FSoort;
};

// The range of the overview after one of its dates changed: "tot" before
// "van" moves "van" to the start of the school year of "tot"; "van" after
// "tot" moves "tot" to the end of the school year of "van".
void PasPeriodeAan(QDate& van, QDate& tot, bool totGewijzigd);

// The enrolment fees of the institution in the school year of `datum`, read
// from `gelden` (its fees per school year) into the shipment; a date in no
// school year, or a year without fees, is refused.
void LeesInschrijvingsgelden(TQumoClientDataSet& gelden, int isID, const QDate& datum, TDKOZending& zending);

} // namespace Dkotellingregels
