#pragma once
// The rules of the timetable, the lesson moments per teacher, the teacher
// change of non-class lessons and the overview of the organised training
// offer of an arts school: times typed as "hh:mm", the day names, the
// subject columns of a lesson, the job data of jobs 272, 273 and 410, and
// the calculated columns, programme filter, code validity and print
// parameters of the offer overview.

#include "rtl/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVariantList>

namespace Dkouurroosterregels {

// --- times and days

// The time of day of a field's value (a date-time, a time, its text or a
// fraction of a day); invalid for none.
QTime TijdVan(const QVariant& value);
// "hh:mm"; empty for none.
QString TijdTekst(const QTime& tijd);
// A typed time: "hh:mm" (or "h:mm", "hhmm", "hh"); an entry that does not
// parse, or 00:00, gives none.
QTime LeesTijd(const QString& tekst);
// A time as the lesson moments store it: on 30 December 1899.
QVariant Tijdstip(const QTime& tijd);
// "Tot" after a new "Van": one hour later (none when "Van" is none or the
// hour would pass midnight).
QTime EenUurLater(const QTime& van);
// Raises "Het einduur moet na het beginuur komen." when both are given and
// the end is not after the start.
void ControleerLesmoment(const QTime& van, const QTime& tot);
// 1 "maandag" .. 7 "zondag"; empty otherwise.
QString Lesdag(int dag);
QStringList Lesdagen();

// The subject of a lesson: the organised subject's code and name when it
// has one, else those of the class's subjects.
struct TVakken
{
    QString Codes;
    QString Namen;
};
TVakken LesVakken(const QString& ivCode, const QString& ivNaam, const QString& klasCodes,
                  const QString& klasVakken);

// --- job data

QVariantList UurroosterJobData(int instelling, int school, const QDate& datum, int vestiging);
QVariantList LesmomentenJobData(int school, const QDate& datum, int leerkracht);
QVariantList NietKlassikaleLessenJobData(int school, int leerkracht, const QDate& vanaf, bool fichesVerhangen);
// The row filter of the timetable's teacher filter; empty for none.
QString LeerkrachtFilter(qint64 leerkracht);

// --- the offer overview

// Bit 0 of DIS_FLAGS: not active; bit 1: shown on the website.
QString ProgrammaActief(int flags);
QString ProgrammaOpWeb(int flags);
// An organised year: LEERJAAR followed by "lj"; bit 1 of DOA_FLAGS
// inactive, bit 0 enrolment through the website.
QString Leerjaar(const QString& leerjaar);
QString JaarActief(int flags);
QString JaarWeb(int flags);
// A subject row: the group's description ("Vakkengroep") when it has one,
// else the subject's name ("Vak").
struct TVakRij
{
    QString Omschrijving;
    QString Type;
};
TVakRij VakRij(const QString& groep, const QString& vak);
QString Lestijden(Currency lestijden);
QString VerplichtKeuzevak(int flags);

// The choices of the filter group: -1 where nothing is chosen.
struct TAanbodFilter
{
    qint64 Domein = -1;
    qint64 Optie = -1;
    qint64 Studierichting = -1;
    qint64 Graad = -1;
    qint64 Leertraject = -1;
    bool Actief = true;
    QString Promonaam;
};
// A programme's combination, flags and name.
struct TProgramma
{
    QVariant Domein;
    QVariant Optie;
    QVariant Studierichting;
    QVariant Graad;
    QVariant Leertraject;
    int Flags = 0;
    QString Naam;
};
// Whether the filter shows the programme: each chosen code equal to the
// programme's, active exactly when "Actief" is checked, and the name
// holding "Promonaam" whatever the case.
bool ToontProgramma(const TAanbodFilter& filter, const TProgramma& programma);
// A code list's code is offered when it has no end or ends on or after the
// start of the new decree.
bool CodeGeldig(const QVariant& geldigTot);
// The print parameters of both offer prints, in their order.
QStringList AanbodPrintParams(int instelling, const TAanbodFilter& filter, const QVariant& programma);

} // namespace Dkouurroosterregels
