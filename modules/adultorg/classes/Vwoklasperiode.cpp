/*
 * Turns a chosen period and a work date into a first and last day, and those days into the line of
 * text for the list. The functions share no state that changes; Items supplies the fixed table
 * from which a menu can be built.
 */
#include "Vwoklasperiode.h"

#include "rtl/Literal.h"

namespace Vwoklasperiode {

namespace {

QString Datum(const QDate& date)
{
    return date.toString(S("dd/MM/yyyy"));
}

} // namespace

const QList<TPeriodeItem>& Items()
{
    // Built once at the first call, so the returned reference stays valid; the ampersands mark the
    // keyboard letters of the captions.
    static const QList<TPeriodeItem> items = {{"miSchooljaar", "School&jaar", kpSchooljaar},
                                              {"mi1steSemester", "1&ste semester", kp1steSemester},
                                              {"mi2deSemester", "2&de semester", kp2deSemester},
                                              {"miHuidig", "&Huidig", kpHuidig},
                                              {"miPeriode", "&Periode", kpCustom},
                                              {"miVolgend", "&Volgend schooljaar", kpVolgend},
                                              {"miVorig", "V&orig schooljaar", kpVorig}};
    return items;
}

void Datums(TKlasPeriode periode, const QDate& werkdatum, const QDate& customBegin, const QDate& customEind,
            QDate& begin, QDate& eind)
{
    // The year in which the school year began: 15 March 2024 gives 2023, so kpSchooljaar runs from
    // 1 September 2023 to 31 August 2024 and kp2deSemester starts on 1 February 2024. From 1
    // September 2024 on it is 2024.
    const int jaar = werkdatum.month() >= 9 ? werkdatum.year() : werkdatum.year() - 1;
    switch (periode) {
    case kpSchooljaar:
        begin = QDate(jaar, 9, 1);
        eind = QDate(jaar + 1, 8, 31);
        break;
    case kp1steSemester:
        begin = QDate(jaar, 9, 1);
        eind = QDate(jaar + 1, 1, 31);
        break;
    case kp2deSemester:
        begin = QDate(jaar + 1, 2, 1);
        eind = QDate(jaar + 1, 8, 31);
        break;
    case kpHuidig:
        begin = werkdatum;
        eind = werkdatum;
        break;
    case kpCustom:
        begin = customBegin;
        eind = customEind;
        break;
    case kpVolgend:
        begin = QDate(jaar + 1, 9, 1);
        eind = QDate(jaar + 2, 8, 31);
        break;
    case kpVorig:
        begin = QDate(jaar - 1, 9, 1);
        eind = QDate(jaar, 8, 31);
        break;
    }
}

QString Tekst(const QDate& begin, const QDate& eind)
{
    // The dates decide, not the period, so a custom period of one day also gets the short text.
    if (begin == eind)
        return S("Klassen op datum %1").arg(Datum(begin));
    return S("Klassen gedurende periode %1 tot %2").arg(Datum(begin), Datum(eind));
}

} // namespace Vwoklasperiode
