/*
 * Holds the rules for certificate types and awards as free functions that keep no state between
 * calls. FormulierNaam reduces a chosen path to a file name, CheckFormulier refuses a name that
 * still has a folder, and RapportBestand runs that check itself before it returns a type's form.
 */
#include "Dkostudiebewijsregels.h"

#include "comn/Qumoutils.h"
#include "rtl/Literal.h"
#include "types/Dbchecks.h"

namespace Dkostudiebewijsregels {

// The flag word is compared as a whole, not bit by bit: 16 gives 4 + 1 + 5 = 10 types, while 17
// takes the other branch and gives 4 + 5 = 9.
QList<TStandaardAttest> StandaardAttesten(int isFlags)
{
    // An institution of the visual-arts domain alone.
    const bool beeld = isFlags == 16;
    QList<TStandaardAttest> attesten = {
        {S("ATTEST"), S("Attest"), beeld ? S("dkoattest.arf") : S("dkoMWDattest.arf")},
        {S("EATTEST"), S("Eindattest"), beeld ? S("dkoeattest.arf") : S("dkoMWDeattest.arf")},
        {S("GMG"), S("Getuigschrift Middelbare Graad"),
         beeld ? S("dkogetuigschriftmg.arf") : S("dkoMWDgetuigschriftmg.arf")},
        {S("GHG"), S("Getuigschrift Hogere Graad"),
         beeld ? S("dkogetuigschrifthg.arf") : S("dkoMWDgetuigschrifthg.arf")},
    };
    if (beeld)
        attesten.append({S("KGS"), S("Kwalificatiegetuigschrift"), S("dkogetuigschriftsc.arf")});
    const QString leerbewijs = S("dkoLeerbewijs.arf");
    attesten.append({S("BEWBEROEP"), S("BEWIJS VAN BEROEPSKWALIFICATIE"), leerbewijs});
    attesten.append({S("BEWCOMP"), S("BEWIJS VAN COMPETENTIES"), leerbewijs});
    attesten.append({S("LEERBWBAS"), S("LEERBEWIJS BASISCOMPETENTIES"), leerbewijs});
    attesten.append({S("LEERBWDKO"), S("LEERBEWIJS DEELTIJDS KUNSTONDERWIJS"), leerbewijs});
    attesten.append(
        {S("LEERBWMAAT"), S("LEERBEWIJS LEERACTIVITEITEN OP MAAT DEELTIJDS KUNSTONDERWIJS"), leerbewijs});
    return attesten;
}

QDate StandaardGeldigVan()
{
    return QDate(1900, 1, 1);
}

QDate StandaardGeldigTot()
{
    return QDate(2999, 6, 30);
}

void CheckGeldigheid(const QDate& van, const QDate& tot)
{
    // Equal dates pass, and an invalid (empty) date on either side skips the test.
    if (van.isValid() && tot.isValid() && tot < van)
        Qumoutils::RaiseClientError(S("Datum geldig tot moet na datum geldig van liggen."));
}

QString FormulierNaam(const QString& pad)
{
    QString naam = pad.trimmed();
    // lastIndexOf gives -1 for an absent separator, so the larger index is the last one of either
    // kind: "C:\rap/x.arf" gives "x.arf".
    const int slash = std::max(naam.lastIndexOf(u'/'), naam.lastIndexOf(u'\\'));
    return slash >= 0 ? naam.mid(slash + 1) : naam;
}

void CheckFormulier(const QString& naam)
{
    const QString kaal = naam.trimmed();
    // The colon is refused too, because "C:x.arf" names a drive without any slash. An empty name
    // passes.
    if (kaal.contains(u'/') || kaal.contains(u'\\') || kaal.contains(u':') || kaal == S("..") || kaal == S("."))
        Qumoutils::RaiseClientError(
            S("Het formulier '%s' moet een bestandsnaam in de map met rapporten zijn, zonder map ervoor."), {kaal});
}

QString RapportBestand(const QVariant& formulier, bool typeGevonden, const QString& standaard)
{
    const QString naam = formulier.toString().trimmed();
    if (!typeGevonden || naam.isEmpty())
        return standaard;
    CheckFormulier(naam);
    return naam;
}

QString SchooljaarOmschrijving(const QDate& inschrijving)
{
    const int jaar = Dbchecks::GetSchooljaarFrom(inschrijving);
    return S("%1 - %2").arg(jaar).arg(jaar + 1);
}

QVariantList ToekenJobData(int school, const QDate& inschrijving, bool voorlopig, int leerling,
                           const QVariant& optie, int groep)
{
    // The values carry no names, so their order must stay. A null option is tested first, since
    // toInt would turn it into 0 instead of -1.
    return {school,
            Dbchecks::GetSchooljaarStartFrom(inschrijving),
            Dbchecks::GetSchooljaarEndFrom(inschrijving),
            Qumoutils::Boolchars(voorlopig),
            leerling,
            optie.isValid() && !optie.isNull() ? optie.toInt() : -1,
            groep,
            S("+"),
            S("+")};
}

} // namespace Dkostudiebewijsregels
