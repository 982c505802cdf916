#pragma once
// The rules of the group award and the group prints of an arts school's
// study certificates: the data of job 236 for a whole school year, the
// score shown beside the percentage, the row filter of the reprint with
// its provisional term, the data of job 249 and the report file of a blank
// certificate form.

#include "Dkopuntenregels.h"

#include <QDate>
#include <functional>
#include <QList>
#include <QString>
#include <QVariant>

namespace Dkostudiebewijsgroepregels {

// Job 236 for every pupil of the school year `jaar` (the calendar year of
// its 1 September): the school, 1 September of the year, 30 June after it,
// "+"/"-" provisional, -1, -1, -1, and "+"/"-" for judging by the points and
// by the pass marks.
QVariantList GroepJobData(int school, int jaar, bool voorlopig, bool opPunten, bool opGeslaagd);

// "Score": the percentage taken as a whole number, divided by 100.
double Score100(double percentage);

// The reprint's provisional term: "DKS_VOORLOPIG = '+'" when only the
// provisional certificates are wanted, "DKS_VOORLOPIG = '-'" when only the
// definitive ones, empty for both.
QString VoorlopigTerm(bool definitief, bool voorlopig);
// The reprint's row filter: the look-up terms, then the provisional term,
// then the grade term, joined by " AND ".
QString AfdrukFilter(const QList<Dkopuntenregels::TFilterTerm>& termen, bool definitief, bool voorlopig,
                     const Dkopuntenregels::TFilterTerm& graad);

// Job 249: the school, the date, the four grades and "only the last year of
// the chosen grades".
QVariantList LeegJobData(int school, const QDate& datum, bool lagere, bool middelbare, bool hogere,
                         bool specialisatie, bool laatsteJaar);
// The stored name of a blank certificate form: the type's form with
// "_leeg" appended to the whole name.
QString LeegFormulier(const QString& formulier);
// The file a blank form prints from: the stored name when the report folder
// (`bestaat`) has it, else the form with "_leeg" before its extension.
QString LeegBestand(const QString& formulier, const std::function<bool(const QString&)>& bestaat);

} // namespace Dkostudiebewijsgroepregels
