#include "Davinciperiode.h"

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
    switch (periode) {
    case pSchooljaar:
        begin = QDate(werkjaar, 9, 1);
        eind = QDate(werkjaar + 1, 8, 31);
        break;
    case p1steSemester:
        begin = QDate(werkjaar, 9, 1);
        eind = QDate(werkjaar + 1, 1, 31);
        break;
    case p2deSemester:
        begin = QDate(werkjaar + 1, 2, 1);
        eind = QDate(werkjaar + 1, 8, 31);
        break;
    case pHuidig:
        begin = werkdatum;
        eind = werkdatum;
        break;
    case pVolgendSchooljaar:
        begin = QDate(werkjaar + 1, 9, 1);
        eind = QDate(werkjaar + 2, 8, 31);
        break;
    default:
        break;
    }
}

QString PeriodeTitel(const QDate& begin, const QDate& eind)
{
    if (begin != eind)
        return Sysutils::Format(S("Overzicht communicatie Davinci van %s tot %s"), {Datum(begin), Datum(eind)});
    return Sysutils::Format(S("Overzicht communicatie Davinci op datum %s"), {Datum(begin)});
}

} // namespace Davinciperiode
