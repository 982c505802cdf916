#pragma once
// Values of an assignment that follow from its other values alone: the
// payment period of a modular assignment, the weight of an assignment and
// the P-codes of the replacement pool that its remark may cite.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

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

} // namespace Opdrachtregels
