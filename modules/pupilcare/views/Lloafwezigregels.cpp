/*
 * Works out, from dates and calendar text alone, what an absences view shows, with no state kept
 * between calls. The slot numbering ties the calendar functions together: a school year is a flat
 * list of 372 codes, 31 for each month from September, so position in the list stands for the
 * date. One function builds such a list from the careers' texts and another overwrites the cells
 * outside the careers. Both walk days and careers forward together, which relies on the careers
 * being in date order.
 */
#include "Lloafwezigregels.h"

#include "types/Dbchecks.h"
#include "rtl/Literal.h"

namespace Lloafwezigregels {

namespace {

// The career index current on the day, walking forward from `index` while
// the career's end lies before the day (staying on the last one).
int VolgLoopbaan(const QList<TLoopbaan>& loopbanen, int index, const QDate& dag)
{
    // The last career is never left, so the index stays valid for a non-empty list; an empty list
    // must be kept out by the caller.
    while (index < loopbanen.size() - 1 && loopbanen.at(index).Tot < dag)
        ++index;
    return index;
}

} // namespace

QString HalveDagNaam(int half)
{
    switch (half) {
    case 1:
        return S("VM");
    case 2:
        return S("NM");
    default:
        return S("?");
    }
}

QString WeekdagNaam(int weekdag)
{
    static const char* const namen[] = {"?",        "Maandag", "Dinsdag",  "Woensdag",
                                        "Donderdag", "Vrijdag", "Zaterdag", "Zondag"};
    // The second modulo keeps negative input inside the table: -1 gives 7, "Zondag", and 8 wraps
    // to 0, "?".
    const int i = ((weekdag % 8) + 8) % 8;
    return S(namen[i]);
}

QString DatumHalf(const QDate& datum, int half)
{
    return datum.toString(S("dd/MM/yyyy")) + u' ' + HalveDagNaam(half);
}

QString WeekdagHalf(int weekdag, int half)
{
    QString tekst = WeekdagNaam(weekdag) + u' ';
    if (half == 1)
        tekst += S("VM");
    else if (half == 2)
        tekst += S("NM");
    return tekst;
}

QString GetoondeCode(int schoolID, int eigenSchoolID, const QString& eigenCode, const QString& discimusCode)
{
    return schoolID == eigenSchoolID ? eigenCode : discimusCode;
}

QDate WerkjaarStart(int werkjaar)
{
    return QDate(werkjaar, 9, 1);
}

int Slot(const QDate& datum, int werkjaar)
{
    if (!InWerkjaar(datum, werkjaar))
        return -1;
    // September becomes month 0 and August month 11. For 15 January this gives (1 + 3) % 12 = 4,
    // so slot 31 * 4 + 14 = 138.
    const int maand = (datum.month() + 12 - 9) % 12;
    return cSlotsPerMaand * maand + datum.day() - 1;
}

bool InWerkjaar(const QDate& datum, int werkjaar)
{
    return datum.isValid() && datum >= QDate(werkjaar, 9, 1) && datum <= QDate(werkjaar + 1, 8, 31);
}

QStringList KlasJaarKalender(const QList<TLoopbaan>& loopbanen, int werkjaar)
{
    QStringList codes;
    codes.reserve(cSlotsPerJaar);
    int index = 0;
    QStringList regels = loopbanen.isEmpty() ? QStringList() : loopbanen.first().KalenderDetails.split(u'\n');
    for (int m = 0; m < 12; ++m) {
        const QDate eerste = WerkjaarStart(werkjaar).addMonths(m);
        for (int dag = 1; dag <= eerste.daysInMonth(); ++dag) {
            const QDate datum(eerste.year(), eerste.month(), dag);
            // Moves at most one career per day, and splits the text again only on a change. Past
            // its end the last career's lines stay in use; enrolment isn't tested here.
            if (!loopbanen.isEmpty() && datum > loopbanen.at(index).Tot && index < loopbanen.size() - 1) {
                ++index;
                regels = loopbanen.at(index).KalenderDetails.split(u'\n');
            }
            const int slot = Slot(datum, werkjaar);
            QString regel = slot < regels.size() ? regels.at(slot) : QString();
            // Splitting on the line feed alone leaves a carriage return behind when the text has
            // CRLF line ends.
            if (regel.endsWith(u'\r'))
                regel.chop(1);
            codes << regel;
        }
        // Fills short months up to 31 cells, so that 1 October lands on index 31 and list index
        // and slot stay equal.
        while (codes.size() < (m + 1) * cSlotsPerMaand)
            codes << QString();
    }
    return codes;
}

QStringList MarkeerNietIngeschreven(const QStringList& codes, const QList<TLoopbaan>& loopbanen, int werkjaar)
{
    QStringList resultaat = codes;
    // A shorter list is filled up first, because the loop below writes by index, up to 371.
    while (resultaat.size() < cSlotsPerJaar)
        resultaat << QString();
    int index = 0;
    for (int m = 0; m < 12; ++m) {
        const QDate eerste = WerkjaarStart(werkjaar).addMonths(m);
        for (int dag = 1; dag <= eerste.daysInMonth(); ++dag) {
            const QDate datum(eerste.year(), eerste.month(), dag);
            bool ingeschreven = false;
            if (!loopbanen.isEmpty()) {
                // In a gap the index already points to the next career, whose start is still
                // ahead, so the gap days get marked.
                index = VolgLoopbaan(loopbanen, index, datum);
                const TLoopbaan& loopbaan = loopbanen.at(index);
                ingeschreven = datum >= loopbaan.Van && datum <= loopbaan.Tot;
            }
            if (!ingeschreven)
                resultaat[m * cSlotsPerMaand + dag - 1] = S(cNietIngeschreven);
        }
    }
    return resultaat;
}

QDate EersteMaandag(const QDate& van)
{
    QDate dag = van;
    // An invalid date has weekday 0 and stays invalid when days are added; without the validity
    // test the loop would not end.
    while (dag.isValid() && dag.dayOfWeek() != Qt::Monday)
        dag = dag.addDays(1);
    return dag;
}

QList<QDate> VerzamelMaanden(const QDate& werkDatum, const QDate& inschrijving, const QDate& uitschrijving,
                             const QDate& frameDatum)
{
    QDate start = Dbchecks::GetSchooljaarStartFrom(werkDatum);
    QDate einde = Dbchecks::GetSchooljaarEndFrom(werkDatum);
    if (inschrijving.isValid() && inschrijving > start)
        start = inschrijving;
    if (uitschrijving.isValid() && uitschrijving < einde)
        einde = uitschrijving;
    if (frameDatum.isValid() && frameDatum < einde)
        einde = frameDatum;
    // Tested after the narrowing, so an end of 30 June set by any of the dates also brings in July
    // and August.
    if (einde.month() == 6 && einde.day() == 30)
        einde = QDate(einde.year(), 8, 31);
    QList<QDate> maanden;
    // Starts on the first of the month, so an enrolment on 20 October still yields October. An end
    // before that day gives an empty list.
    for (QDate maand(start.year(), start.month(), 1); maand <= einde; maand = maand.addMonths(1))
        maanden << maand;
    return maanden;
}

QDate TelTot(const QDate& vandaag, int werkjaar)
{
    const QDate einde(werkjaar + 1, 8, 31);
    return vandaag > einde ? einde : vandaag;
}

} // namespace Lloafwezigregels
