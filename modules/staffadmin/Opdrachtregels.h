#pragma once
// Values of an assignment that follow from its other values alone: the
// payment period of a modular assignment, the weight of an assignment and
// the P-codes of the replacement pool that its remark may cite.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

#include "rtl/Currency.h"

class TField;

namespace Opdrachtregels {

struct TBetalingPeriode
{
    QDate Start;
    QDate Eind;
};

// By OP_SCHAAL: 1 a semester (the half of the school year where most of the
// assignment lies, split on 1 February), 2 the school year of the begin
// date, 3 the assignment's own period; a linear assignment (0) has none.
TBetalingPeriode BetalingPeriode(int schaal, const QDate& begin, const QDate& end);

// Ten-thousandths of a full-time job; null when the full hours, as a whole
// number, are 0 (or either value is missing).
QVariant Ponderatie(const TField& uren, const TField& volledig);

struct TPCode
{
    QString Code;
    QString Uitleg;
};
const QList<TPCode>& PCodes();

// Hours per week of a modular assignment from its effective module hours:
// by OP_SCHAAL 1 over 20 weeks, 2 over 40, 3 over the assignment's own
// period (a school year or a half of it in weeks, else 300 school days
// over 40 weeks). Wijzigen false (the hours stay) for a linear assignment, a
// missing date or effective hours not above 0; no Uren (the hours are
// cleared) when the period has no day.
struct TUrenPerWeek
{
    bool Wijzigen = false;
    std::optional<Currency> Uren;
};
TUrenPerWeek ModuleUrenPerWeek(int schaal, const QDate& begin, const QDate& end, Currency effectief);

// Hours per week of a course of `uren` hours given from `van` to `tot`:
// a school year or a half of it in weeks, else 300 days over 40 weeks.
// Nothing when a date is missing or the period has no day.
std::optional<Currency> CursusUrenPerWeek(Currency uren, const QDate& van, const QDate& tot);

// 30 June ending the school year of `date`.
QDate EindeSchooljaar(const QDate& date);

// One period of a training's history.
struct THomogeenPeriode
{
    QDate Begin;
    QDate Eind;
    bool Homogeen = false;
};
// Whether an assignment of a training ending on `eind` is homogeneous: from
// 1 September 2017 on, the first period of the training holding `eind`
// decides.
bool IsHomogeen(const QList<THomogeenPeriode>& historiek, const QDate& eind);

} // namespace Opdrachtregels
