#pragma once
// The rules of the Diddit screens, without widgets: the kinds of records
// kept in step with the platform, the texts of the synchronisation states,
// of the queue actions and of the log rows, the view filters of the
// management screen and the date limits of the logs.

#include <QString>
#include <QVariant>

#include <QDate>

namespace Didditregels {

// One kind of record kept in step with Diddit.
struct TDidditSoort
{
    const char* Naam;        // the kind's entry in the management screen
    const char* Provider;    // the overview of the kind's records
    int CallKind;            // the call kind of job 435 that fetches the list
    int SourceType;          // the queue's source type (TSyncSourceType)
    const char* Woord;       // the kind's word in the comparison
};

// The four kinds by their index 0..3; an unknown index gives the client
// error "Type <index> is niet gekend.".
const TDidditSoort& Soort(int index);
int SoortCount();

// The text of a synchronisation state (DD_STATUS 0..7); empty otherwise.
QString StatusTekst(const QVariant& status);
// The filter of a view (0 all, 1 errors, 2 new, 3 new and errors); another
// index gives the client error "Onbekende filter ID".
QString ViewFilter(int index);

// "Verwijderen" for a deletion ("D"), "Aanmaken of wijzigen" otherwise.
QString ActieTekst(const QString& action);
// The name of a source type; empty for null.
QString BronTypeTekst(const QVariant& sourceType);
// The call kind of a scheduler log row (0 POST .. 4 PATCH); empty otherwise.
QString RequestTypeTekst(const QVariant& requestType);
// The kind of a scheduler log row (0 Start .. 5 Verwijdering acties).
QString LogTypeTekst(const QVariant& logType);

// The whole months between two dates (their days apart / 30.4375, cut).
int MaandenTussen(const QDate& van, const QDate& tot);
// The check of the call log's period: empty when it may be fetched, else
// "Van en tot datum mogen niet meer dan een maand uit elkaar liggen.".
QString CheckLogPeriode(const QDate& van, const QDate& tot);
// Whether the scheduler log may be fetched from a date: fewer than 8 whole
// days between it and the server date, either way.
bool SchedulerLogToegelaten(const QDate& vanaf, const QDate& serverDatum);

} // namespace Didditregels
