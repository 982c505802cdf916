/*
 * The enrolment's options and career lines are reduced to a few flags and ids, and fees, proposals
 * and texts are worked out from plain values. Officieel, IsVrijeLL and LeesLijnen read the
 * enrolment objects; the remaining functions depend on their arguments alone.
 */
#include "Dkoiwbetalingregels.h"

#include "Dlgdkoiwbetaling.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Literal.h"

namespace Dkoiwbetalingregels {

bool Officieel(const TDKOOpties& opties)
{
    // One option that is not marked unofficial settles the answer; an empty list gives false, so
    // no official fee follows from it.
    for (int i = 0; i < opties.Count(); ++i)
        if (!opties.GetOptie(i)->NietOfficieel())
            return true;
    return false;
}

bool IsVrijeLL(const TDKOOpties& opties)
{
    for (int i = 0; i < opties.Count(); ++i)
        if (opties.GetOptie(i)->Financierbaarheid()->Code() != QLatin1String(Dkoinschrijving::FinNietRegelmatig))
            return false;
    return true;
}

bool OfficieelVerschuldigd(bool andereAcademie, Currency inschrijfgeld, bool officieel, bool vrijeLL)
{
    return !andereAcademie && inschrijfgeld != Currency() && officieel && !vrijeLL;
}

Currency OfficieelBedrag(bool andereAcademie, bool officieel, bool vrijeLL, Currency inschrijfgeld, int aantalExp,
                         bool igOfficieel)
{
    if (andereAcademie || !officieel || vrijeLL)
        return Currency();
    // With a fee of 50 and 2 experiments this gives 100, and 150 when igOfficieel is set. With no
    // experiments the result is 50 or 0.
    Currency bedrag = inschrijfgeld * aantalExp;
    if (igOfficieel)
        bedrag += inschrijfgeld;
    return bedrag;
}

TLijnen LeesLijnen(const TDKOInschrijving& inschrijving)
{
    TLijnen lijnen;
    const TDKOOpties* opties = inschrijving.Opties();
    for (int i = 0; i < opties->Count(); ++i) {
        const TDKOLoopbanen* loopbanen = opties->GetOptie(i)->Loopbanen();
        for (int j = 0; j < loopbanen->Count(); ++j) {
            const TDKOLoopbaan* lijn = loopbanen->GetLoopbaan(j);
            if (lijn->Vrijstelling()->Code() == S("3"))
                lijnen.AndereAcademie = true;
            // Later lines overwrite earlier ones and negative ids are passed over: ids 4, -1, 7
            // give 7, and 4, -1 give 4. Id 0 counts as an establishment.
            if (lijn->VestigingsPlaats()->ID() >= 0)
                lijnen.Vestigingsplaats = lijn->VestigingsPlaats()->ID();
        }
    }
    return lijnen;
}

bool ReductieGekozen(int reductieID, int standaardID)
{
    return reductieID != -1 && reductieID != standaardID;
}

bool StelTweedeDomeinVoor(bool andereAcademie, bool tweedeDomein, int leeftijd)
{
    return !andereAcademie && tweedeDomein && leeftijd < 18;
}

bool StelJongVolwasseneVoor(int schooljaar, int reductieID, int leeftijd)
{
    // Only -1 counts as no reduction here, so the default reduction also blocks the proposal,
    // whereas ReductieGekozen treats that default as not chosen.
    return schooljaar > 2014 && reductieID == -1 && leeftijd >= 18 && leeftijd <= 24;
}

bool WaarschuwJongVolwassene(int leeftijd, const QString& reductieCode)
{
    return leeftijd > 24 && reductieCode == S("G");
}

QString JongVolwasseneWaarschuwing()
{
    return S("Opgelet!\r\nLeerling is op 31/12 ouder dan 24 jaar.\r\nKorting jongvolwassenen is enkel geldig tussen 18 "
             "en 24 jaar.");
}

QString SaldoCaption(Currency betaald, Currency teBetalen)
{
    // Equal amounts fall under "Nog te betalen". SaldoVerschil makes the same comparison, so its
    // difference is never negative and the caption alone tells the direction.
    return betaald > teBetalen ? S("Teveel betaald") : S("Nog te betalen");
}

Currency SaldoVerschil(Currency betaald, Currency teBetalen)
{
    return betaald > teBetalen ? betaald - teBetalen : teBetalen - betaald;
}

QString AantalKolom(int aantal, Currency bedrag)
{
    // This also keeps the division below from a zero count. A count of 4 and an amount of 30 show
    // "4 X " followed by the text for 7.50.
    if (aantal <= 0)
        return QString();
    return QString::number(aantal) + S(" X ") + Dlgdkoiwbetaling::BedragTekst(bedrag / aantal);
}

QStringList EigenBetalingswijzen(bool nieuwDecreet)
{
    // UITPAS is listed only under the new decree; otherwise it is left to the "Andere" button.
    if (nieuwDecreet)
        return {S("CONT"), S("CARD"), S("OVER"), S("UITPAS"), S("OPLCHK"), S("SPCUCHK")};
    return {S("CONT"), S("CARD"), S("OVER"), S("OPLCHK"), S("SPCUCHK")};
}

} // namespace Dkoiwbetalingregels
