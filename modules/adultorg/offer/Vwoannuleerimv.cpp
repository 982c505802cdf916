/*
 * Holds the fixed table of record kinds with the call that cancels each, and builds the job values
 * and progress texts for one row from plain arguments, without keeping state.
 */
#include "Vwoannuleerimv.h"

#include "rtl/Format.h"
#include "rtl/Literal.h"

namespace Vwoannuleerimv {

const QList<TSoort>& Soorten()
{
    // Kinds 1010 and 1005 share call 1023, so the call type alone does not identify a kind.
    static const QList<TSoort> soorten = {
        {1011, "Studiebewijzen:", "Studiebewijzen", 1034},
        {1006, "Participaties:", "Participaties", 1027},
        {1010, "Plaatsingen Huizen van het Nederlands:", "Plaatsingen HVN", 1023},
        {1005, "Plaatsingen:", "Plaatsingen", 1023},
        {1003, "Lessen:", "Lessen", 1010},
        {1002, "Ingerichte modulevariant:", "Ingerichte modulevariant", 1006},
    };
    return soorten;
}

bool InDavinci(int statusObject)
{
    return statusObject == 3 || statusObject == 4 || statusObject == 5;
}

QVariantList JobWaarden(int instelling, int callType, const QString& database, qint64 idID, qint64 dataID, int idType,
                        bool eerste, const QString& behouden)
{
    return {instelling, callType, database, idID, dataID, idType, eerste ? S("+") : S("-"), behouden};
}

QString VoortgangSoort(const QString& naam, int positie, int maximum)
{
    // For example ("Lessen", 2, 5) gives "Verwijdering Lessen: record 2 van 5".
    return Sysutils::Format(S("Verwijdering %s: record %d van %d"), {naam, positie, maximum});
}

QString VoortgangTotaal(int positie, int maximum)
{
    return Sysutils::Format(S("Totale voortgang: record %d van %d"), {positie, maximum});
}

} // namespace Vwoannuleerimv
