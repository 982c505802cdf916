#pragma once
// The rules of the class redistribution and the class transfer of the arts
// schools: the transfer's preset years, the filter that hides the classes
// already in the target year, the count of ticked classes, the id lists
// the jobs take.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace Dkoklasoverdrachtregels {

// The school year (its start year) of a date: from 1 September on the
// calendar year, before it the previous one.
int SchooljaarVan(const QDate& datum);

struct TJaarvoorstel
{
    int Van = 0;
    int Naar = 0;
};
// June to August: from the work year to the next; otherwise from the
// previous school year to the work year.
TJaarvoorstel Jaarvoorstel(const QDate& werkdatum);

// "not (KL_Code in ('A', 'B'))" with each code's quotes doubled; "" for no
// codes (no filter).
QString VerbergFilter(const QStringList& codes);

// The count of ticked classes after one is ticked or unticked; never below 0.
int Aantal(int aantal, bool aangevinkt);

// The ids as the comma text of an id list.
QString IdLijst(const QList<int>& ids);

// The job data of job 228's move: target class, option ids, 81 (teacher,
// frequency and location), source class.
QVariantList HerverdeelData(int naarKlas, const QList<int>& opties, int vanKlas);

} // namespace Dkoklasoverdrachtregels
