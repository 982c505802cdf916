/*
 * Decides whether a lesson fetch may go, and builds the positional values of the synchronisation
 * job and the title, provider and parameters of a call list. The functions share no state and can
 * be called in any order. A refusal comes back as text to show, and an empty string means go.
 */
#include "Vwodavincistruc.h"

#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "types/Dbchecks.h"

namespace Vwodavincistruc {

QString ControleerLessen(bool enkelFouten, bool klasGekozen, const QDate& van, const QDate& tot)
{
    // Without errors only the class alone limits the fetch, so the dates are not looked at.
    if (!enkelFouten) {
        // Everything of a class, whatever its dates.
        if (!klasGekozen)
            return S("Correct verstuurde lessen kunnen enkel per klas");
        return QString();
    }
    if (Dbchecks::GetSchooljaarFrom(van) != Dbchecks::GetSchooljaarFrom(tot))
        return S("De van en tot datum moeten binnen hetzelfde schooljaar liggen");
    if (!van.isValid() || !tot.isValid())
        return S("De van en tot datum moeten ingevuld worden");
    return QString();
}

QVariantList JobWaarden(int stap, const QDate& begin, const QDate& eind, int klas, bool enkelFouten, int instelling)
{
    // The values carry no names, so their order is the contract with the job.
    return {stap, begin, eind, klas, enkelFouten, instelling};
}

THistoriek HistoriekOpleiding(const QString& code, const QString& omschrijving, const QString& idID, int school)
{
    // This step filters on the school, the other two on the institution: record 12 and school 7
    // give "ID_ID=12,SC_ID=7".
    return {Sysutils::Format(S("Davinci communicatie voor opleiding %s %s"), {code, omschrijving}),
            S("DSPDavinciOpleidingsVar"), S("ID_ID=") + idID + S(",SC_ID=") + QString::number(school)};
}

THistoriek HistoriekModuleVar(const QString& afkorting, const QString& omschrijving, const QString& idID,
                              int instelling)
{
    return {Sysutils::Format(S("Davinci communicatie voor modulevariant %s %s"), {afkorting, omschrijving}),
            S("DSPDavinciSyncModuleVar"), S("ID_ID=") + idID + S(",IS_ID=") + QString::number(instelling)};
}

THistoriek HistoriekLes(const QDate& datum, const QTime& van, const QTime& tot, const QString& afkorting,
                        const QString& idID, int instelling)
{
    return {Sysutils::Format(S("Davinci communicatie voor les op %s van %s tot %s voor module var %s"),
                             {datum.toString(S("dd/MM/yyyy")), van.toString(S("hh:mm:ss")), tot.toString(S("hh:mm:ss")),
                              afkorting}),
            S("DSPDavinciSyncLessen"), S("ID_ID=") + idID + S(",IS_ID=") + QString::number(instelling)};
}

} // namespace Vwodavincistruc
