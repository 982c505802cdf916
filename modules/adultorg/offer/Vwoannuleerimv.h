#pragma once
// What cancelling an organised module variant in Davinci needs without
// widgets: the kinds of department-id records it cancels, in the order it
// cancels them, with the call that cancels each, which states count as
// present in Davinci, the job data of job 393 per row and the progress
// texts.

#include <QList>
#include <QString>
#include <QVariantList>

namespace Vwoannuleerimv {

inline constexpr int JobAnnulatieCalls = 393;

struct TSoort
{
    int IdType;
    const char* Label;    // beside the counts
    const char* Naam;     // in the progress text
    int CallType;         // the call that cancels it
};

// Certificates, participations, placements at the Dutch-language houses,
// placements, lessons and the variant itself.
const QList<TSoort>& Soorten();

// States 3 ("Creatie OK"), 4 and 5 (planned for deletion, deletion failed).
bool InDavinci(int statusObject);

// The eight values of job 393 for one row: institution, call type, the
// name of the open database, the department-id record, the school's
// record, its kind, "+" for the first row of its kind and the keep choice.
QVariantList JobWaarden(int instelling, int callType, const QString& database, qint64 idID, qint64 dataID, int idType,
                        bool eerste, const QString& behouden);

QString VoortgangSoort(const QString& naam, int positie, int maximum);
QString VoortgangTotaal(int positie, int maximum);

} // namespace Vwoannuleerimv
