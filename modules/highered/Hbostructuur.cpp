/*
 * Holds date, text and width rules as plain functions without state, so they can run without a
 * screen or a dataset. The callers pass in values they have read; the results go back as values,
 * and a broken period rule is raised as a client error.
 */
#include "Hbostructuur.h"

#include "comn/Qumoutils.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Textutils.h"

#include <algorithm>
#include <cmath>

namespace Hbostructuur {

qint64 PreselectSemester(const QList<TSemester>& semesters, const QDate& werkdatum)
{
    if (semesters.isEmpty())
        return -1;
    for (const TSemester& semester : semesters) {
        // Both end days count as inside. Each row gets both tests and the first hit ends the walk,
        // so the order of the list matters. With semesters 01/09 to 31/01 and 01/02 to 30/06, a
        // work date in July meets neither test and ends on the second one.
        const bool bevat = semester.GeldigVan.isValid() && semester.GeldigTot.isValid()
                           && semester.GeldigVan <= werkdatum && werkdatum <= semester.GeldigTot;
        const bool later = semester.GeldigVan.isValid() && semester.GeldigVan > werkdatum;
        if (bevat || later)
            return semester.ID;
    }
    return semesters.last().ID;
}

QString SemesterTekst(const QString& semesterCode, const QString& tekst)
{
    return semesterCode + u' ' + tekst;
}

QString OpleidingsonderdeelTekst(const QString& code, const QString& beschrijving)
{
    return code.trimmed() + S(" | ") + beschrijving.trimmed();
}

QString PeriodeFilter(const QDate& begin, const QDate& einde)
{
    const auto datum = [](const QDate& date) {
        return Sysutils::QuotedStr(Sysutils::DateToStr(Sysutils::QDateToDateTime(date)));
    };
    // Only units that lie wholly inside the period pass: one that starts a day before `begin` is
    // left out, even if it runs on into the period.
    return S("(HIO_STARTDATUM >= %1) and (HIO_EINDDATUM <= %2)").arg(datum(begin), datum(einde));
}

void CheckPeriode(const QDate& start, const QDate& einde, const QDate& semesterVan, const QDate& semesterTot,
                  bool metSemester, const QDate& werkjaarStart, const QDate& werkjaarEinde)
{
    // An invalid QDate sorts before every valid one, so without the isValid tests a missing end
    // date would satisfy `einde <= tot`.
    const auto binnen = [&start, &einde](const QDate& van, const QDate& tot) {
        return start.isValid() && einde.isValid() && van.isValid() && tot.isValid() && start >= van && einde <= tot;
    };
    if (metSemester) {
        if (!binnen(semesterVan, semesterTot))
            Qumoutils::RaiseClientError(S("Start en einddatum moeten binnen het semester vallen."));
    } else if (!binnen(werkjaarStart, werkjaarEinde)) {
        Qumoutils::RaiseClientError(S("Start en einddatum moeten binnen het schooljaar vallen."));
    }
}

std::pair<int, int> LijstBreedtes(int totaal, int midden, int teller, int noemer)
{
    const int rest = std::max(0, totaal - midden);
    // With 1223 pixels, a middle of 223 and 2/5, the rest is 1000 and the lists get 400 and 600.
    // Taking the right width as the difference keeps the sum exact after rounding. A denominator
    // of 0 or less halves the rest.
    const int links = noemer > 0 ? int(std::lround(double(rest) * teller / noemer)) : rest / 2;
    return {links, rest - links};
}

} // namespace Hbostructuur
