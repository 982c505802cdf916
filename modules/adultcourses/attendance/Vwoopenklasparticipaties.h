#pragma once
// The attendances of an open class's participants in one week, laid out so
// that the grid's column t, the entry dialog and the delete action address
// the same lessons.
//
// A participant whose class has N organised module variants has N
// attendances per lesson moment: with N = 1 one per lesson of his class in
// the week, in lesson order, for the lessons of his own module variant that
// his career covers. With N > 1 the lessons of the class are grouped per
// moment (same date, start and end), each moment's lessons ordered by
// module variant at t x N to t x N + N - 1, a lesson he follows no career
// in (or a missing parallel lesson) standing as an attendance that cannot
// be edited; so attendance t x N is always a lesson of moment t.

#include "Vwoingaveparticipaties.h"

#include <QDate>
#include <QList>

namespace Vwoopenklasparticipaties {

// One career row of a participant in the week.
struct TLoopbaanRij
{
    int LLID = -1;
    int KlasIDOpen = -1;
    int IMVID = -1;
    QDate Van;
    QDate Tot;
};

// Adds the participant's attendances (id -1, no code) for the lessons in
// `lessen` (in date and start order), with `rijen` his career rows.
void LegAan(Vwoingaveparticipaties::TCursistItem& cursist, const QList<TLoopbaanRij>& rijen,
            const Vwoingaveparticipaties::TLessen& lessen);

// Attendance t x N, shown in column t; nullptr when there is none (or N is 0).
Vwoingaveparticipaties::TParticipatie* Cel(const Vwoingaveparticipaties::TCursistItem& cursist, int t);
// The first attendance at a multiple of N without a code; nullptr when the
// participant filled every moment or N is 0.
Vwoingaveparticipaties::TParticipatie* EersteLege(const Vwoingaveparticipaties::TCursistItem& cursist);
// The stored attendances with a code that deleting column t removes:
// t x N + k for k = 0 to N - 1, editable.
QList<Vwoingaveparticipaties::TParticipatie*> TeVerwijderen(const Vwoingaveparticipaties::TCursistItem& cursist,
                                                            int t);
// Every editable attendance without a code.
QList<Vwoingaveparticipaties::TParticipatie*> Leeg(const Vwoingaveparticipaties::TCursisten& cursisten);

} // namespace Vwoopenklasparticipaties
