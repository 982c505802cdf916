/*
 * Builds display texts from dates, amount types and dataset rows, and reads typed dates back. The
 * functions keep no state; BerekenInfo alone writes, into the row it is given. The dataset form of
 * CurriculumDetails collects values in the order of cCurriculumVelden and hands them to the list
 * form, which picks them by position.
 */
#include "Ospbedragen.h"

#include "Betalingsvelden.h"
#include "db/Db.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"

using namespace Sysutils;

namespace Ospbedragen {

namespace {

// The official unit that stands for "not known".
constexpr auto cOnbekendeEenheid = "999999";

} // namespace

// The order is a contract with CurriculumDetails: 0 and 1 are the dates, 2 and 3 the trajectory
// and class, 4 and 5 the unit, 6 and 7 the group. Adding or moving a field means changing the
// indexes and the size check there.
const char* const cCurriculumVelden = "CU_VAN;CU_TOT;KL_TRAJECTCODE;KL_CODE;OE_CODE;OE_NAAM;AG_CODE;AG_OMSCHRIJVING";

QString KorteDatum(const QDate& datum)
{
    return datum.isValid() ? DateToStr(QDateToDateTime(datum)) : QString();
}

QDate LeesDatum(const QString& tekst)
{
    const QString t = tekst.trimmed();
    for (const char* formaat : {"dd/MM/yyyy", "d/M/yyyy", "dd/MM/yy", "d/M/yy"}) {
        QDate datum = QDate::fromString(t, S(formaat));
        if (datum.isValid()) {
            // Qt reads a two-digit year as 19xx: "01/09/24" arrives as 1924 and becomes 2024,
            // while "01/09/75" stays 1975.
            if (datum.year() < 1950)
                datum = datum.addYears(100);
            return datum;
        }
    }
    return QDate();
}

QString TypeBeschrijving(int type)
{
    // Types 0 to 2 only.
    return type <= 2 ? Betalingsvelden::TebetalenType(type) : QString();
}

void BerekenInfo(TDataSet& d)
{
    d.FieldByName(S("LL_OMSCHRIJVING"))
        ->SetAsString(Format(S("%s %s - %s"), {d.FieldByName(S("LL_VOORNAAM"))->AsString(),
                                                d.FieldByName(S("LL_NAAM"))->AsString(),
                                                KorteDatum(d.FieldByName(S("LL_GEBOORTEDATUM"))->AsDate())})
                          .left(100));
    // The cut counts the whole text: a description of 96 characters leaves two for the code after
    // " (".
    d.FieldByName(S("OO_OPLEIDING"))
        ->SetAsString(Format(S("%s (%s)"), {d.FieldByName(S("OO_OMSCHRIJVING"))->AsString(),
                                             d.FieldByName(S("OO_CODE"))->AsString()})
                          .left(100));
}

QString CurriculumDetails(const QVariantList& waarden)
{
    // A list of another length gives an empty text, which also guards the fixed indexes below.
    if (waarden.size() != 8)
        return QString();
    const auto datum = [](const QVariant& waarde) { return waarde.isNull() ? QString() : KorteDatum(waarde.toDate()); };
    // With unit code "999999", group code "A" and group name "Talen", the text ends in "[A] Talen"
    // instead of naming the unit.
    const bool groep = waarden.at(4).toString() == QLatin1String(cOnbekendeEenheid);
    return datum(waarden.at(0)) + S(" - ") + datum(waarden.at(1)) + S(" in ") + waarden.at(2).toString() + S(" ")
           + waarden.at(3).toString() + S(" : ")
           + Format(S("[%s] %s"), {waarden.at(groep ? 6 : 4).toString(), waarden.at(groep ? 7 : 5).toString()});
}

QString CurriculumDetails(TDataSet& curricula)
{
    QVariantList waarden;
    for (const QString& veld : S(cCurriculumVelden).split(QLatin1Char(';')))
        waarden << curricula.FieldByName(veld)->Value();
    return CurriculumDetails(waarden);
}

} // namespace Ospbedragen
