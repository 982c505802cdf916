#pragma once
// Job 202 "Selectie groepen en identificaties": the groups and
// identifications a group-wise billing run chooses from, kept as the job's
// rows (JOBDATA, job type 202): record type 1 the groups (J_INTEGER1 the
// group id, J_TEXT1 its code, J_LONGTEXT1 its description, J_BOOLEAN1 "+"
// when ticked), record type 2 the identifications of the ticked groups
// (J_INTEGER1 the group, J_INTEGER2 the identification, J_TEXT1 its code,
// J_LONGTEXT1 its name, J_LONGTEXT2 its first name, J_TEXT2 the group's
// code, J_LONGTEXT3 and J_LONGTEXT4 the sort name and first name,
// J_INTEGER3 the class number, J_BOOLEAN1 "+" when chosen; for pupils the
// collected codes of the morning and afternoon of the date in value 8 in
// J_TEXT3 and J_TEXT4 with their flags in J_INTEGER4 and J_INTEGER5).
//
// Job data of 9 values: 0 the identification type ("L" pupils, "P" staff;
// the other types have no groups), 1 the group id, 2 the identifications'
// target group (0 none), 3 the work date, 4 only the pupils enrolled on the
// work date (otherwise those of its school year), 5 a criterion the
// identifications must meet (-1 none), 6 the group's code, 7 the mode: 2
// loads the groups that have identifications (the job's earlier rows go),
// 3 ticks group 1 and adds its identifications, 4 clears it and removes
// them; 8 the date whose half-day codes the pupils' rows carry (30/12/1899:
// none). Clean removes the job's rows. Needs the read
// right of the document fiche (TfDDocSCvForm).
//
// Providers "DSPJBGroepen" (the group rows, J_BOOLEAN1 editable),
// "DSPJBGroepen2" (the ticked groups that have identifications) and
// "DSPJBIdentificaties" (the identification rows, J_BOOLEAN1 editable), all
// with J_JOBID and J_TYPERECORD.

#include "qumoserver_export.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

class TEmbeddedServer;
class TEmbeddedSession;

namespace Groepselectiejobs {

inline constexpr int JobGroepSelectie = 202;
inline constexpr int ModeLaden = 2;
inline constexpr int ModeAan = 3;
inline constexpr int ModeUit = 4;
inline constexpr int RecordGroep = 1;
inline constexpr int RecordIdentificatie = 2;

// One identification of a group as the selection lists it.
struct TIdentificatie
{
    qint64 Groep = 0;
    QString GroepCode;
    qint64 Id = 0;
    QString Code;
    QString Naam;
    QString Voornaam;
    QVariant Klasnummer;
    QString Sorteernaam;
    QString Sorteervoornaam;
};

// Every identification of the type the loading of the groups would offer
// (enrolled on the date or in its school year, of the target group, meeting
// the criterion), per group in the order of group, name and first name.
QUMOSERVER_EXPORT QList<TIdentificatie> Identificaties(TEmbeddedSession& session, const QString& typeIden,
                                                       const QDate& datum, bool huidige, int doelgroep,
                                                       int criterium);

QUMOSERVER_EXPORT void RegisterGroepselectieJobs(TEmbeddedServer& server);

} // namespace Groepselectiejobs
