/*
 * Turns period choices into dates and captions, and checks or computes single values of the
 * trajectory screens. The functions keep no state: work date and work year come in as arguments.
 * The pupil periods borrow the semester dates of the class periods, so both lists agree on where a
 * semester begins and ends.
 */
#include "Hbotraject.h"

#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

namespace Hbotraject {

namespace {

TPeriode Schooljaar(int jaar)
{
    // Work year 2026 gives 01/09/2026 to 31/08/2027.
    return {QDate(jaar, 9, 1), QDate(jaar + 1, 8, 31)};
}

} // namespace

TPeriode KlasPeriode(TKlasPeriode periode, const QDate& werkdatum, int werkjaar, const TPeriode& custom)
{
    switch (periode) {
    case kpSchooljaar:
        return Schooljaar(werkjaar);
    case kp1steSemester:
        return {QDate(werkjaar, 9, 1), QDate(werkjaar + 1, 1, 31)};
    case kp2deSemester:
        // Starts the day after the first semester's 31 January, so the two semesters together
        // cover the school year without gap or overlap.
        return {QDate(werkjaar + 1, 2, 1), QDate(werkjaar + 1, 8, 31)};
    case kpHuidig:
        return {werkdatum, werkdatum};
    case kpCustom:
        return custom;
    case kpVolgend:
        return Schooljaar(werkjaar + 1);
    case kpVorig:
        return Schooljaar(werkjaar - 1);
    }
    // Reached only by a value that matches none of the cases; the pupil variant falls back to the
    // work date instead.
    return Schooljaar(werkjaar);
}

TPeriode LlnPeriode(TLlnPeriode periode, const QDate& werkdatum, int werkjaar)
{
    switch (periode) {
    case llHuidig:
        return {werkdatum, werkdatum};
    case ll1steSemester:
        // The empty custom period is never read here, as only kpCustom returns it.
        return KlasPeriode(kp1steSemester, werkdatum, werkjaar, {});
    case ll2deSemester:
        return KlasPeriode(kp2deSemester, werkdatum, werkjaar, {});
    case llSchooljaar:
        return Schooljaar(werkjaar);
    case llVolgend:
        return Schooljaar(werkjaar + 1);
    }
    return {werkdatum, werkdatum};
}

QString PeriodeCaption(const QString& wat, const TPeriode& periode)
{
    const auto datum = [](const QDate& date) { return date.toString(S("dd/MM/yyyy")); };
    if (periode.Begin == periode.Einde)
        return S("%1 op datum %2").arg(wat, datum(periode.Begin));
    return S("%1 gedurende periode %2 tot %3").arg(wat, datum(periode.Begin), datum(periode.Einde));
}

void CheckLesPeriode(const QDate& van, const QDate& tot, const QDate& start, const QDate& einde)
{
    // The bounds themselves are allowed: lessons may start on the unit's first day and end on its
    // last.
    const bool binnen = van.isValid() && tot.isValid() && start.isValid() && einde.isValid() && van >= start
                        && tot <= einde;
    if (!binnen)
        Qumoutils::RaiseClientError(
            S("Les van en tot moeten binnen de periode van het gekozen opleidingsonderdeel vallen."));
}

int LabelIndex(const QString& code, const QStringList& labels)
{
    // Only the code is trimmed; the labels are compared as they stand, apart from case.
    const QString gezocht = code.trimmed();
    for (int i = 0; i < labels.size(); ++i)
        if (labels.at(i).compare(gezocht, Qt::CaseInsensitive) == 0)
            return i;
    Qumoutils::RaiseClientError(S("Kon label \"%1\" niet vinden.").arg(gezocht));
}

int Studiepunten(const QList<QVariant>& punten)
{
    int totaal = 0;
    for (const QVariant& waarde : punten)
        if (!waarde.isNull() && waarde.isValid())
            totaal += waarde.toInt();
    return totaal;
}

int StandaardtrajectGezet(int flags, bool standaard)
{
    if (standaard)
        return flags | FlagStandaardtraject;
    // Flags 7 become 2: the diploma bit stays while bits 1 and 4 go. In the other direction 0
    // becomes 1, so a cleared ISP bit does not come back.
    return flags & ~(FlagStandaardtraject | FlagIspVerwerkt);
}

} // namespace Hbotraject
