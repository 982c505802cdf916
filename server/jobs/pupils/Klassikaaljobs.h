#pragma once
// Job 10 "Klassikaal wijzigen gegevens" (edit right on TWijzigKlassikaalForm):
// sets one field of the pupil, enrolment or career records of the pupils
// in the class groups ticked in the job's class-group list (job 13 rows of
// the same job id) on a date.
//
// Data: eight values, in the order [institution id, date, table ("leerling",
// "Inuit" or "Loopbaan"), field, new value, record choice (0 all records,
// 1 only empty fields, 2 only records holding the selection value),
// selection value, on ("Aan": true) for a flag bit]. For a flag field the
// new value is the mask: the bit alone to switch it on, every other bit of
// 7FFFFFFF to switch it off, and the record choice must be 0.
//
// Only what the class-wide change offers is accepted (Klassikaalvelden):
// one of the three tables, a field the data dictionary lists for it and
// the screen may offer, or a flag bit on offer; the value is bound as the
// field's kind of contents says (code and key ids as integers). Anything
// else is refused with a Dutch error and nothing changes.

#include "db/Appserver.h"
#include "serverjobs_export.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

class TEmbeddedServer;
class TEmbeddedSession;

namespace Klassikaaljobs {

inline constexpr int JobKlassikaalWijzigen = 10;

SERVERJOBS_EXPORT void RegisterKlassikaalJobs(TEmbeddedServer& server);

// What the data dictionary says of a field of a table (the class-wide
// changes of the pupils and of adult education read it the same way).
struct TVeldSoort
{
    bool Bekend = false;  // the dictionary lists the field for the table
    QString ParamType;    // its code table ('T'), empty when none
    int Contents = -1;    // its kind of contents ('C'), -1 when none
};
SERVERJOBS_EXPORT TVeldSoort LeesVeldSoort(TEmbeddedSession& session, const QString& table, const QString& field);

// The table, field (data 3) and record choice (data 5: 0 to 2, null 0) of a
// class-wide change; `tabel` is the table data 2 names, empty when it may
// not be changed. Raises the refusal of each one that is not allowed.
struct TDoelveld
{
    QString Tabel;
    QString Veld;
    int Keuze = 0;
};
SERVERJOBS_EXPORT TDoelveld LeesDoelveld(const QVariantList& data, const QString& tabel);

// The value bound as the field's kind: ids and integers as integers, texts,
// dates, decimals; null stays null. Raises "Ongeldige waarde ..." for a
// value that is not of the kind.
SERVERJOBS_EXPORT QVariant AlsSoort(const QVariant& value, const QString& field, int contents);

// The condition on the records to change for a record choice (0 all, 1
// only empty fields, 2 only records holding the selection value), with the
// selection bound as ":SELECTIE" in `params` where one is needed.
SERVERJOBS_EXPORT QString RecordVoorwaarde(int keuze, const QString& field, int contents, const QVariant& selectie,
                                          TParamValues& params);

} // namespace Klassikaaljobs
