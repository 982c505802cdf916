/*
 * Turns the position of a period item into a begin and end date and puts such a pair into a title.
 * GetKlasPeriodeDatums does the date work; PeriodeDatums picks its arguments and then moves the
 * end of the second semester.
 */
#include "Davinciperiode.h"

#include "Admtypes.h"

#include "rtl/Format.h"
#include "rtl/Literal.h"

namespace Davinciperiode {

namespace {

QString Datum(const QDate& d)
{
    return d.toString(S("dd/MM/yyyy"));
}

} // namespace

QStringList Periodes()
{
    return {S("Schooljaar"), S("1ste semester"), S("2de semester"), S("Huidig"), S("Periode"), S("Volgend schooljaar")};
}

void PeriodeDatums(int periode, int werkjaar, const QDate& werkdatum, QDate& begin, QDate& eind)
{
    // The class periods of the same position, around the work year's start.
    static constexpr TKlasPeriode cKlasPeriodes[] = {kpSchooljaar, kp1steSemester, kp2deSemester,
                                                     kpHuidig,     kpCustom,       kpVolgend};
    // Also guards the array index below: a position outside 0 to 5 leaves begin and eind as the
    // caller set them.
    if (periode < pSchooljaar || periode > pVolgendSchooljaar || periode == pPeriode)
        return;
    // Only pHuidig follows the work date; work year 2024 passes 1 September 2024 for the others.
    Admtypes::GetKlasPeriodeDatums(cKlasPeriodes[periode], periode == pHuidig ? werkdatum : QDate(werkjaar, 9, 1),
                                   begin, eind);
    // Davinci's second semester runs to the end of the work year.
    if (periode == p2deSemester)
        eind = QDate(werkjaar + 1, 8, 31);
}

QString PeriodeTitel(const QDate& begin, const QDate& eind)
{
    if (begin != eind)
        return Sysutils::Format(S("Overzicht communicatie Davinci van %s tot %s"), {Datum(begin), Datum(eind)});
    return Sysutils::Format(S("Overzicht communicatie Davinci op datum %s"), {Datum(begin)});
}

} // namespace Davinciperiode
