#pragma once
// Job 313 "VWO Lesmomenten uit recept": the dated lessons of a class made
// from a weekly recipe.
//
// Job data [VWK_ID, organised module variants ("" for every one of the
// class that is not cancelled, else their ids as "3,17"), option bits,
// start date, end date (dates as floating-point days), recipe text].
//
// The recipe text is what Admtypes::LesmomentAsString writes: one object
// "Recept" of class TLesmomentRecept whose collection LesRecept holds the
// lines. It is read here by its own grammar only (ReadRecept): no object
// is made from the text, and any other text (another class, another
// property, a nested object) is refused with "Ongeldig lesrecept: ...".
//
// For each day from the start to the end date whose weekday a line names,
// one lesson per line and module variant: the line's hours, lesson periods,
// distance flag (bit 3 of VWL_FLAGS), teacher, room and lesson place (those
// of the module variant, the class's default room and the module variant's
// lesson place when the line names none). Option bits:
//     1   the last lesson becomes the lesson end of the module variants and,
//         when later, the end of the class
//     2   the first lesson becomes their lesson start and, when earlier, the
//         start of the class
//     4   every other week, counted from the week of the start date
//     8   the school holidays (SCHOOLVAKANTIE) are not skipped
//     16  the institution's own holidays (none are kept: no effect)
//     32  the registration moment becomes round((2 x lesson start + lesson
//         end) / 3)
//     64  the lessons that already lie between the dates stay (without the
//         bit they are deleted first)
// Running it needs the edit right of the class screen, of the recipe screen
// or of the module variant screen.

#include "serverjobs_export.h"

#include "rtl/Currency.h"

#include <QList>
#include <QString>
#include <QTime>

class TEmbeddedServer;

namespace Vworeceptjobs {

inline constexpr int JobLesmomentenUitRecept = 313;

struct TReceptRegel
{
    int Dag = 0; // 0 Monday .. 6 Sunday
    QTime Van;
    QTime Tot;
    Currency Duur;
    int LesgeverID = -1;
    int LokaalID = -1;
    int LesplaatsID = -1;
    int Pauze = 0;
    bool AfstandsMoment = false;
};

// The lines of a recipe text; raises EServerError "Ongeldig lesrecept: ..."
// for a text outside the grammar.
SERVERJOBS_EXPORT QList<TReceptRegel> ReadRecept(const QString& text);

SERVERJOBS_EXPORT void RegisterVworeceptJobs(TEmbeddedServer& server);

} // namespace Vworeceptjobs
