#pragma once
// The rules of the attitude screens that need no widgets: the filters on
// the attitude groups and on the official motivations of an attitude, the
// print order a new or moved attitude takes in its group, the quotations a
// motivation can belong to (values 10 to 40 with the school's texts), the
// attitude periods, the job data of the entry screens and the print
// options and period choices of the attitude reports per class.

#include <QList>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <utility>

class TDataSet;

namespace Attituderegels {

// Bit of PE_OPTIES that makes a period an attitude period.
inline constexpr int PeriodeAttitude = 0x20;

// The official attitudes of one group: "OT_GROEP_FKP = <id>"; empty for
// -1 (no group chosen: no filter).
QString GroepFilter(qint64 groep);
// The filter of the model screens on a group field: "(<field>=<id>)";
// empty for -1.
QString VeldFilter(const QString& field, qint64 groep);
// The official motivations of one attitude: "(OM_OFFATTITUDE_FK=<id>)";
// empty (all of them) for an id of 0 or less.
QString MotivatieFilter(qint64 attitude);
// Filters the dataset on the expression; an empty one shows every row.
void ZetFilter(TDataSet& dataSet, const QString& filter);
// The print order after the highest one of a group (VOLGNR): one more,
// 1 for a group without attitudes (null or 0).
int VolgendeVolgorde(const QVariant& hoogste);
// The quotation items in index order: text and stored value.
QList<std::pair<QString, int>> Quoteringen();
// The quotation's text of a stored value (null: empty; a value that is
// no quotation: empty).
QString QuoteringTekst(const QVariant& value);

// "+" for an attitude period, empty otherwise (the calculated PE_ATTITUDE),
// and the filter that keeps only those periods.
QString PeriodeAttitudeVlag(int opties);
QString AttitudePeriodeFilter();
// The configured motivations of one official attitude that fit the
// quotation: "OM_OFFATTITUDE_FK = <id>" and, when a quotation is chosen,
// " AND OM_QUOTERING = <value>".
QString AttitudeMotivatieFilter(qint64 offAttitude, const QVariant& quotering);
// The motivations of the quotation: "OM_QUOTERING = <value>"; empty (all)
// without one.
QString QuoteringFilter(const QVariant& quotering);

// The seven values of the entry jobs, in order: class, period, staff
// member, work date, 0, 0, the configured attitude or the pupil.
QVariantList IngaveJobData(qint64 klas, qint64 periode, qint64 personeel, const QDateTime& werkdatum,
                           qint64 keuze);

// The option mask of the summary job: bit 0 motivations, bit 1 staff names.
int AfdrukOpties(bool motivaties, bool personeel);
// A print flag: "1" or "0".
QString Vlag(bool value);
// The periods of one class: "KL_ID = <id>".
QString KlasPeriodeFilter(qint64 klas);

// On the class list of the attitude reports (KL_ID, KL_SELECTED,
// KL_PERIODEID, KL_PERIODECODE, KL_OMSCHRIJVING) with the periods of all
// its classes (PE_ID, PE_CODE, KL_ID): gives the current period of
// `periodes` to the current class.
void ZetPeriode(TDataSet& klassen, TDataSet& periodes);
// Gives every class without a period the period of its own whose code is
// `code` (case ignored), where it has one; the list keeps its position and
// the periods their filter is cleared. Answers the classes that got one.
int VerspreidPeriode(TDataSet& klassen, TDataSet& periodes, const QString& code);
// The description of the first ticked class without a period; empty when
// every ticked class has one. The list keeps its position.
QString KlasZonderPeriode(TDataSet& klassen);

} // namespace Attituderegels
