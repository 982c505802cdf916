#pragma once
// The rules of the attendance-list models screen: which entries an
// interruption or sort combo offers beside the choices of the others, which
// combos and page-break levels are open, when column numbering may be
// printed, and the texts and files that follow from a model's type.

#include <QString>
#include <QStringList>

namespace Dkoaanwlijstregels {

// A model's type as the type combo holds it: -1 none chosen, 0 teacher,
// 1 class.
constexpr int cGeenType = -1;
constexpr int cLeraar = 0;
constexpr int cKlas = 1;

// The interruption entries not used by `andere` (the other interruptions,
// the sort fields and the extra fields): a teacher model all of them, a
// class model all but "Vestiging", no type none.
QStringList OnderbrekingKeuzes(int type, const QStringList& andere);
// The sort entries not used by `andere` (the interruptions and the other
// sort fields), with the same rule of the type.
QStringList SorteringKeuzes(int type, const QStringList& andere);

// Combo k (0-based) of a chain is open only while combo k - 1 has a choice.
QList<bool> KetenOpen(const QStringList& keuzes);
// Column numbering can be printed only while fewer than two extra fields
// are chosen.
bool KolomnummeringMogelijk(const QStringList& extraVelden);

// "leraar" for a teacher model (flags and 3 = 0), "klas" for a class
// model (1), empty otherwise.
QString TypeCode(int flags);
// The report layout of a model: "dkoaanwk.arf" for a class model,
// "dkoaanwp.arf" for a teacher model.
QString RapportBestand(int type);
// A switch as a print parameter: "-1" or "0".
QString BooleanTekst(bool waarde);

} // namespace Dkoaanwlijstregels
