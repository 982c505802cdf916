#pragma once
// What an arts-school (DKO) pupil owes for an enrolment, and the
// old-structure grade rules the payment pages share with it.
//
// The payment pages use the calculator in this order:
//     TDKOteBetalenBerekening berekening;
//     berekening.GetReductieAttestIDs(attestCodes);   // code table "P_Code"/"P_ID"
//     berekening.GetBedragen(tarief);                 // current tariff record
//     berekening.SetAttestReductieID(...); SetInschrijfdatum(...);
//     berekening.Setgeboortedatum(...); SetLeeftijd(...); SetDomein(...);
//     berekening.Calculate();
//     ... Inschrijvingsgeld(), ExtraBedrag(), ExtraDMW()
// Amounts are copied from the tariff record as they are, never computed or
// rounded. The calculator reads only the datasets handed to it.

#include "schoolcore_export.h"
#include "rtl/Currency.h"

#include <QDate>
#include <QString>

class TDataSet;

namespace Dkobedragberekening {

// The old-structure section of a pupil: the age is the calendar year in
// which the school year of the reference date starts minus the birth year.
// Below 8: 1 for the visual arts (domain code "1"), else 4. From 8: in the
// visual arts 1 below 18 and 2 from 18, in other domains 1 below 15 and 2
// from 15.
SCHOOLCORE_EXPORT int GetSectieFromGeboortedatum(const QDate& referentiedatum, const QDate& geboortedatum,
                                                 const QString& domeinCode);

// The number of years of an old-structure grade (grade numbers 1 to 8) in a
// domain (1 to 5) and section; 0 where the domain has no such grade and for
// any domain or grade outside those ranges.
SCHOOLCORE_EXPORT int GetDKOAantalJaren(int domein, int graad, int sectie);

// Moves an old-structure grade letter and year on to the next year: past the
// grade's last year (GetDKOAantalJaren) the year becomes 1 and the letter
// moves on ("L" to "M" to "H"; "H" to "S" in the visual arts only; the
// last grade to the empty text). Only the letter's first character counts.
// True when a next grade-year exists (letter not empty, year not 0).
SCHOOLCORE_EXPORT bool DKOVolgendeGraadLeerjaar(QString& graadLetter, int& leerjaar, int graad, int sectie,
                                                int domein);

} // namespace Dkobedragberekening

class SCHOOLCORE_EXPORT TDKOteBetalenBerekening
{
public:
    // Looks up the ids of the reduction attests coded "NVT" (none applies)
    // and "Z" (exempt) in the attest code table (fields "P_Code", "P_ID";
    // exact, case-sensitive); -1 for a code the table lacks. Moves the
    // table's cursor.
    void GetReductieAttestIDs(TDataSet* attestCodes);
    // Copies the eleven amounts of the school year's tariff record (the
    // current record). A missing field raises the dataset's field-not-found
    // error; the amounts copied before it keep their new values.
    void GetBedragen(TDataSet* tarief);
    // Copies the administrative group's extra amounts and reason; held for
    // the caller, Calculate does not use them. Missing fields as GetBedragen.
    void GetBedragenAG(TDataSet* administratieveGroep);
    // Fills Inschrijvingsgeld, ExtraBedrag and ExtraDMW. With Leeftijd 0 the
    // age is first derived from the dates and kept in Leeftijd.
    void Calculate();

    Currency BedragJeugdExtraReductie() const { return FBedragJeugdExtraReductie; }
    void SetBedragJeugdExtraReductie(Currency value) { FBedragJeugdExtraReductie = value; }
    Currency BEDRAGEXTRAWOORD() const { return FBEDRAGEXTRAWOORD; }
    void SetBEDRAGEXTRAWOORD(Currency value) { FBEDRAGEXTRAWOORD = value; }
    Currency BedragJeugdExtra() const { return FBedragJeugdExtra; }
    void SetBedragJeugdExtra(Currency value) { FBedragJeugdExtra = value; }
    Currency BedragVolwassenExtra() const { return FBedragVolwassenExtra; }
    void SetBedragVolwassenExtra(Currency value) { FBedragVolwassenExtra = value; }
    Currency BedragVolwassenReductie() const { return FBedragVolwassenReductie; }
    void SetBedragVolwassenReductie(Currency value) { FBedragVolwassenReductie = value; }
    Currency BedragVolwassenExtrareductie() const { return FBedragVolwassenExtrareductie; }
    void SetBedragVolwassenExtrareductie(Currency value) { FBedragVolwassenExtrareductie = value; }
    Currency BedragJeugdReductie() const { return FBedragJeugdReductie; }
    void SetBedragJeugdReductie(Currency value) { FBedragJeugdReductie = value; }
    Currency BedragVolwassenVolledig() const { return FBedragVolwassenVolledig; }
    void SetBedragVolwassenVolledig(Currency value) { FBedragVolwassenVolledig = value; }
    Currency BedragJeugdVolledig() const { return FBedragJeugdVolledig; }
    void SetBedragJeugdVolledig(Currency value) { FBedragJeugdVolledig = value; }
    // Result: the extra amount.
    Currency ExtraBedrag() const { return FExtraBedrag; }
    Currency BEDRAGEXTRAMUZIEK() const { return FBEDRAGEXTRAMUZIEK; }
    void SetBEDRAGEXTRAMUZIEK(Currency value) { FBEDRAGEXTRAMUZIEK = value; }
    Currency BEDRAGEXTRADANS() const { return FBEDRAGEXTRADANS; }
    void SetBEDRAGEXTRADANS(Currency value) { FBEDRAGEXTRADANS = value; }
    // Result: the enrolment fee.
    Currency Inschrijvingsgeld() const { return FInschrijvingsgeld; }
    // The attest the user chose; below 1 means none.
    int AttestReductieID() const { return FAttestReductie; }
    void SetAttestReductieID(int value) { FAttestReductie = value; }
    int AttestReductieNVT() const { return FAttestReductieNVT; }
    void SetAttestReductieNVT(int value) { FAttestReductieNVT = value; }
    int AttestReductieGeen() const { return FAttestReductieGeen; }
    void SetAttestReductieGeen(int value) { FAttestReductieGeen = value; }
    // The ordinal of TDKODomeinTypes; -1 when the enrolment's code is not a
    // number.
    int Domein() const { return FDomein; }
    void SetDomein(int value) { FDomein = value; }
    // Result: the extra of the domain (dance, music or word).
    Currency ExtraDMW() const { return FExtraDMW; }
    const QDate& geboortedatum() const { return Fgeboortedatum; }
    void Setgeboortedatum(const QDate& value) { Fgeboortedatum = value; }
    const QDate& Inschrijfdatum() const { return FInschrijfdatum; }
    void SetInschrijfdatum(const QDate& value) { FInschrijfdatum = value; }
    // 0 lets Calculate derive the age; any other value is used as it is.
    int Leeftijd() const { return FLeeftijd; }
    void SetLeeftijd(int value) { FLeeftijd = value; }
    Currency BedragExtraAG() const { return FBedragExtraAG; }
    void SetBedragExtraAG(Currency value) { FBedragExtraAG = value; }
    Currency BedragExtraAGRed() const { return FBedragExtraAGRed; }
    void SetBedragExtraAGRed(Currency value) { FBedragExtraAGRed = value; }
    int RedenExtraBedragAG() const { return FRedenExtraBedragAG; }
    void SetRedenExtraBedragAG(int value) { FRedenExtraBedragAG = value; }

private:
    Currency FBedragJeugdExtraReductie;
    Currency FBEDRAGEXTRAWOORD;
    Currency FBedragJeugdExtra;
    Currency FBedragVolwassenExtra;
    Currency FBedragVolwassenReductie;
    Currency FBedragVolwassenExtrareductie;
    Currency FBedragJeugdReductie;
    Currency FBedragVolwassenVolledig;
    Currency FBedragJeugdVolledig;
    Currency FExtraBedrag;
    Currency FBEDRAGEXTRAMUZIEK;
    Currency FBEDRAGEXTRADANS;
    Currency FInschrijvingsgeld;
    int FAttestReductie = 0;
    int FAttestReductieNVT = 0;
    int FAttestReductieGeen = 0;
    int FDomein = 0;
    Currency FExtraDMW;
    QDate Fgeboortedatum;
    QDate FInschrijfdatum;
    int FLeeftijd = 0;
    Currency FBedragExtraAG;
    Currency FBedragExtraAGRed;
    int FRedenExtraBedragAG = 0;
};
