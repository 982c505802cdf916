#pragma once
// The rules of an arts school's certificate types and of a pupil's
// certificates: the standard types an institution gets, the validity of a
// type, the report file a type names, the school year an enrolment shows
// and the data of job 236 that awards one pupil's certificate.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace Dkostudiebewijsregels {

// One standard certificate type: its code, its name (official and
// printed) and its report form.
struct TStandaardAttest
{
    QString Code;
    QString Naam;
    QString Formulier;
};
// The standard types, in their order: ten for an institution whose flag
// word is exactly 16 (visual arts only), nine for any other.
QList<TStandaardAttest> StandaardAttesten(int isFlags);
// The validity of a standard type: 1 January 1900 to 30 June 2999.
QDate StandaardGeldigVan();
QDate StandaardGeldigTot();

// Raises "Datum geldig tot moet na datum geldig van liggen." when the end
// lies before the start.
void CheckGeldigheid(const QDate& van, const QDate& tot);

// The name a type keeps of a chosen form file: the file name without its
// folder.
QString FormulierNaam(const QString& pad);
// Raises a client error for a form name with a folder part: a type's form
// is a file of the report folder.
void CheckFormulier(const QString& naam);
// The report file that prints a certificate: the form of its type, the
// stand-by template when the type is unknown or names no form.
QString RapportBestand(const QVariant& formulier, bool typeGevonden, const QString& standaard);

// "2026 - 2027": the school year of an enrolment date and the next year.
QString SchooljaarOmschrijving(const QDate& inschrijving);

// Job 236 for one pupil: the school, 1 September and 30 June of the school
// year of the enrolment date, "+"/"-" provisional, the pupil, the option
// of the group (-1 when the group is not in the list), the group, "+", "+".
QVariantList ToekenJobData(int school, const QDate& inschrijving, bool voorlopig, int leerling,
                           const QVariant& optie, int groep);

} // namespace Dkostudiebewijsregels
