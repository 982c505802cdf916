/*
 * Holds small functions without state that decide whether an action on a course may run and build
 * the texts and filters it needs. Their results depend on the arguments alone, apart from the
 * school year, which Dbchecks derives from a date.
 */
#include "Dkocursusacties.h"

#include "rtl/Literal.h"
#include "types/Dbchecks.h"

namespace Dkocursusacties {

bool StopMag(bool lijnen, bool bewerkt, bool magWijzigen, const QDate& van, const QDate& tot, const QDate& werkdatum)
{
    // Both bounds count: a line that ends on the work date can still be stopped. A line without a
    // valid start or end date cannot.
    return lijnen && !bewerkt && magWijzigen && van.isValid() && tot.isValid() && van <= werkdatum &&
           werkdatum <= tot;
}

QDate VervolgDatum(const QDate& stopdatum) { return stopdatum.addDays(1); }

QString VervolgLink(const QDate& vervolgdatum)
{
    return S(Dbchecks::GetSchooljaarFrom(vervolgdatum) < 2018 ? cLinkInschrijfwizard : cLinkInschrijfwizardND);
}

QString KlasWisselTitel(const QString& naam, const QString& voornaam, const QString& vak)
{
    return S("Leerling ") + naam + S(" ") + voornaam + S(" voor vak ") + vak + S(" in een andere klas plaatsen");
}

QString KlasWisselFilter(int huidigeKlas, const QString& filter)
{
    // For class 12 and an empty filter the result is "(KL_ID<>12)".
    QString result = S("(KL_ID<>%1)").arg(huidigeKlas);
    if (!filter.isEmpty())
        result += S(" AND ") + filter;
    return result;
}

// With a maximum of 20, 19 pupils give 20 and still fit; 20 pupils give 21, which is too many.
bool KlasTeVol(int aantalLeerlingen, int maximum) { return aantalLeerlingen + 1 > maximum; }

bool OptieWisselMag(const QString& optieCode)
{
    const QString code = optieCode.trimmed();
    return code == QLatin1String("INS") || code == QLatin1String("SS");
}

QString OptieWisselDoel(const QString& optieCode)
{
    // Any code other than "INS" yields "INS", so ask OptieWisselMag first.
    return optieCode.trimmed() == QLatin1String("INS") ? S("SS") : S("INS");
}

QString EvaluatieficheVraag()
{
    return S("Er hangt reeds een evaluatiefiche aan deze cursus.\r\n"
             "Huidige fiche behouden of een nieuwe aanmaken?\r\n"
             "Indien u een nieuwe wenst aan te maken, wordt de oude gewist met eventueel de reeds \r\n"
             "ingegeven punten die aan deze fiche hangen!");
}

} // namespace Dkocursusacties
