/*
 * Works out arts-school fees and the section and grade steps of the old course structure. The free
 * functions depend on their arguments alone, and DKOVolgendeGraadLeerjaar relies on
 * GetDKOAantalJaren to know when a grade ends. The calculator is stateful: attest ids and tariff
 * amounts must be loaded and the pupil's data set before Calculate picks the amounts that apply.
 * Calculate reads members only and touches no dataset.
 */
#include "pupils/Dkobedragberekening.h"

#include "db/Db.h"
#include "types/Dbchecks.h"

namespace {

// A null date counts as the runtime library's zero date, as in Dbchecks.
QDate Effective(const QDate& date)
{
    return date.isNull() ? QDate(1899, 12, 30) : date;
}

// The age reached in the calendar year in which the school year of the
// reference date starts.
int LeeftijdInSchooljaar(const QDate& referentiedatum, const QDate& geboortedatum)
{
    // Only the years count, so everyone born in one calendar year has the same age. A null birth
    // date gives 1899 and therefore an adult age: 2017 - 1899 = 118.
    return Dbchecks::GetSchooljaarStartFrom(referentiedatum).year() - Effective(geboortedatum).year();
}

Currency CurrencyField(TDataSet* dataSet, const char* name)
{
    return dataSet->FieldByName(QString::fromLatin1(name))->AsCurrency();
}

} // namespace

namespace Dkobedragberekening {

int GetSectieFromGeboortedatum(const QDate& referentiedatum, const QDate& geboortedatum, const QString& domeinCode)
{
    const int leeftijd = LeeftijdInSchooljaar(referentiedatum, geboortedatum);
    const bool beeldendeKunst = domeinCode == QLatin1String("1");
    if (leeftijd < 8)
        return beeldendeKunst ? 1 : 4;
    // In a school year starting in 2017, a pupil born in 2002 is 15: section 2 in most domains,
    // but still 1 in the visual arts, where the limit is 18.
    const int volwassenVanaf = beeldendeKunst ? 18 : 15;
    return leeftijd < volwassenVanaf ? 1 : 2;
}

int GetDKOAantalJaren(int domein, int graad, int sectie)
{
    // Shortened tracks for adults in dance and music.
    if (domein == 2 && graad == 3 && sectie == 2)
        return 2;
    // Both exceptions must come before the table, which holds 4 years for grade 3 in these two
    // domains.
    if (domein == 3 && graad == 3 && sectie == 2)
        return 3;

    // One row per domain, one column per grade number; 0 marks a grade the domain lacks.
    static constexpr int Jaren[5][8] = {
        {4, 5, 6, 6, 2, 0, 0, 0},
        {0, 0, 6, 3, 0, 3, 0, 0},
        {0, 0, 4, 3, 0, 3, 0, 0},
        {0, 0, 4, 3, 0, 3, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 2},
    };
    if (domein < 1 || domein > 5 || graad < 1 || graad > 8)
        return 0;
    return Jaren[domein - 1][graad - 1];
}

// The grade number is only read, so after a letter change the caller has to bring its own number
// in line. Letter and number are not checked against each other. With domain 3 and grade 4 (3
// years), "M" year 2 becomes "M" year 3, and "M" year 3 becomes "H" year 1.
bool DKOVolgendeGraadLeerjaar(QString& graadLetter, int& leerjaar, int graad, int sectie, int domein)
{
    if (leerjaar == GetDKOAantalJaren(domein, graad, sectie)) {
        leerjaar = 1;
        const QChar letter = graadLetter.isEmpty() ? QChar() : graadLetter.at(0);
        if (letter == QLatin1Char('L'))
            graadLetter = QStringLiteral("M");
        else if (letter == QLatin1Char('M'))
            graadLetter = QStringLiteral("H");
        else if (letter == QLatin1Char('H') && domein == 1)
            graadLetter = QStringLiteral("S");
        else
            graadLetter.clear();
    } else {
        ++leerjaar;
    }
    // False does not mean the arguments are untouched: past the last grade the letter is already
    // cleared and the year is 1.
    return !graadLetter.isEmpty() && leerjaar != 0;
}

} // namespace Dkobedragberekening

void TDKOteBetalenBerekening::GetReductieAttestIDs(TDataSet* attestCodes)
{
    const QString code = QStringLiteral("P_Code");
    const QString id = QStringLiteral("P_ID");
    // The id is read from the record Locate has just moved to, so each lookup and its read belong
    // together. The fallback -1 can never equal a chosen attest, because Calculate considers only
    // ids from 1.
    FAttestReductieNVT = attestCodes->Locate(code, QStringLiteral("NVT")) ? attestCodes->FieldByName(id)->AsInteger() : -1;
    FAttestReductieGeen = attestCodes->Locate(code, QStringLiteral("Z")) ? attestCodes->FieldByName(id)->AsInteger() : -1;
}

void TDKOteBetalenBerekening::GetBedragen(TDataSet* tarief)
{
    FBEDRAGEXTRAWOORD = CurrencyField(tarief, "DKG_BEDRAGEXTRAWOORD");
    FBEDRAGEXTRAMUZIEK = CurrencyField(tarief, "DKG_BEDRAGEXTRAMUZIEK");
    FBEDRAGEXTRADANS = CurrencyField(tarief, "DKG_BEDRAGEXTRADANS");
    FBedragVolwassenVolledig = CurrencyField(tarief, "DKG_BedragVolwassenVolledig");
    FBedragVolwassenReductie = CurrencyField(tarief, "DKG_BedragVolwassenReductie");
    FBedragVolwassenExtra = CurrencyField(tarief, "DKG_BedragVolwassenExtra");
    FBedragVolwassenExtrareductie = CurrencyField(tarief, "DKG_BedragVolwassenExtrared");
    FBedragJeugdVolledig = CurrencyField(tarief, "DKG_BedragJeugdVolledig");
    FBedragJeugdReductie = CurrencyField(tarief, "DKG_BedragJeugdReductie");
    FBedragJeugdExtra = CurrencyField(tarief, "DKG_BedragJeugdExtra");
    FBedragJeugdExtraReductie = CurrencyField(tarief, "DKG_BedragJeugdExtraRed");
}

void TDKOteBetalenBerekening::GetBedragenAG(TDataSet* administratieveGroep)
{
    FBedragExtraAG = CurrencyField(administratieveGroep, "DOA_EXTRABEDRAGVOLLEDIG");
    FBedragExtraAGRed = CurrencyField(administratieveGroep, "DOA_EXTRABEDRAGREDUCTIE");
    FRedenExtraBedragAG = administratieveGroep->FieldByName(QStringLiteral("DOA_REDEN_FKP"))->AsInteger();
}

void TDKOteBetalenBerekening::Calculate()
{
    // The derived age stays in the member, so before reusing the object for another pupil set
    // Leeftijd again, or to 0.
    if (FLeeftijd == 0)
        FLeeftijd = LeeftijdInSchooljaar(FInschrijfdatum, Fgeboortedatum);

    // Clearing first keeps a second run from carrying over old results; the exempt branch and the
    // domains without an extra rely on these zeros.
    FInschrijvingsgeld = Currency();
    FExtraBedrag = Currency();
    FExtraDMW = Currency();

    // With NVT as id 7 and Z as id 3, attest 0 or 7 pays the full fee, 3 pays neither fee nor
    // extra, and 5 pays the reduced amounts.
    const bool reductie = FAttestReductie >= 1 && FAttestReductie != FAttestReductieNVT;
    const bool vrijgesteld = reductie && FAttestReductie == FAttestReductieGeen;
    // The adult tariff starts at 18 in every domain, unlike the section rule with its limit of 15
    // outside the visual arts.
    const bool volwassen = FLeeftijd >= 18;

    if (vrijgesteld) {
        // Both stay 0.
    } else if (reductie) {
        FInschrijvingsgeld = volwassen ? FBedragVolwassenReductie : FBedragJeugdReductie;
        FExtraBedrag = volwassen ? FBedragVolwassenExtrareductie : FBedragJeugdExtraReductie;
    } else {
        FInschrijvingsgeld = volwassen ? FBedragVolwassenVolledig : FBedragJeugdVolledig;
        FExtraBedrag = volwassen ? FBedragVolwassenExtra : FBedragJeugdExtra;
    }

    // The domain extra is owed whatever the age or attest.
    switch (FDomein) {
    case 2:
        FExtraDMW = FBEDRAGEXTRADANS;
        break;
    case 3:
        FExtraDMW = FBEDRAGEXTRAMUZIEK;
        break;
    case 4:
        FExtraDMW = FBEDRAGEXTRAWOORD;
        break;
    // Visual arts (1), cross-domain (5) and an unknown domain (-1) have no domain extra.
    default:
        break;
    }
}
