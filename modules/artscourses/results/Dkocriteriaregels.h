#pragma once
// The rules of the criteria screen and of the proces-verbaal of the arts
// schools: the search over the administrative groups, a new criterion's
// order, the job data of the criteria copy (job 235) and of the
// proces-verbaal (job 260), and the domains an institution teaches.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Dkocriteriaregels {

// The domain term of a domain button ("(AG_DOMEINCODE=3)"); empty for no
// button (an empty code).
QString DomeinTerm(const QString& domeinCode);

// The filter of the group list: the search text (doubled quotes, a
// substring of code, description or option) when the filter button is down
// and the text has at least three characters, and the domain term of the
// button that is down; empty when neither applies (the list unfiltered).
QString GroepFilter(const QString& zoektekst, bool filterAan, const QString& domeinCode);

// The filter button is offered from three characters on.
bool FilterMogelijk(const QString& zoektekst);

// Whether the description starts with the search text (case-insensitive).
bool BegintMet(const QString& omschrijving, const QString& zoektekst);

// The order of a new criterion below `aantal` criteria: 10, 20, 30 ...
int NieuweVolgorde(int aantal);

// The copy scope of each mode: the captions of its radio group.
QStringList ScopesZelfdeOptie();
QStringList ScopesAndereOpties();

// A line of the option list: "P_EXTRA - P_OMSCHRIJVING".
QString OptieRegel(const QString& extra, const QString& omschrijving);

// The job data of job 235: the group, empty, the scope and the target
// options: the group's own option as decimal text when copying within the
// same option, else the ids of the ticked options as an id list.
QVariantList KopieerJobData(qint64 agID, int scope, bool zelfdeOptie, qint64 optieID,
                            const QList<qint64>& aangevinkt);

// The filter of the domain list by the institution's flag word: each
// domain bit adds its "(P_CODE='n')", joined with " or "; empty without.
QString DomeinFilter(int isFlags);

// The filter of the codes valid on the day (P_GELDIGVAN empty or not
// after it, P_GELDIGTOT empty or not before it), as the code tables filter
// on their dates.
QString GeldigOpFilter(const QDate& datum);

// "1,2,3".
QString IDTekst(const QList<qint64>& ids);

// The job data of job 260.
QVariantList PVJobData(qint64 isID, const QDate& begin, const QDate& einde, const QList<qint64>& domeinen,
                       const QList<qint64>& graden, qint64 scID);

// A print option as the reports read it: "-1" or "0".
QString BooleanTekst(bool waarde);

} // namespace Dkocriteriaregels
