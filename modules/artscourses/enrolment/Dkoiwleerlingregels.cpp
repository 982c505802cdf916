/*
 * Checks a pupil's identification and enrolment date and derives birth data, default dates and age
 * texts from them. The Check functions report a refusal by raising a client error and return
 * silently otherwise, while HintUitRR answers with an empty hint, so it suits a number that is
 * still being typed. The number itself is judged by TINSZ, either alone or against the birth date
 * and sex entered.
 */
#include "Dkoiwleerlingregels.h"

#include "Dkoiwregels.h"
#include "checks/Insz.h"
#include "comn/Qumoutils.h"
#include "pupils/Dkocommon.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"

namespace Dkoiwleerlingregels {

namespace {

// The errors of the check, one per line, without the leading break.
[[noreturn]] void Weiger(const QString& foutcode)
{
    QString tekst = foutcode;
    // Only breaks at the start are removed; those between the errors stay and keep them on
    // separate lines.
    while (tekst.startsWith(S("\r\n")))
        tekst.remove(0, 2);
    Qumoutils::RaiseClientError(tekst);
}

} // namespace

void CheckIdentificatie(const QDate& geboortedatum, bool ongekend, const QString& rijksregisterNr, bool geweigerd)
{
    // The birth date comes first, so a missing date is reported before anything about the number;
    // the unknown flag only selects the message.
    if (!geboortedatum.isValid()) {
        if (ongekend)
            Qumoutils::RaiseClientError(S("Bij een onbekende geboortedatum moet toch nog een geboortejaar ingegeven "
                                          "worden (1/1 van het jaar)"));
        Qumoutils::RaiseClientError(S("Er moet een geboortedatum ingegeven worden"));
    }
    if (rijksregisterNr.trimmed().isEmpty() && !geweigerd)
        Qumoutils::RaiseClientError(S("Het rijksregisternummer moet ingevuld worden of het vinkje Weigert RR mee te "
                                      "delen moet aangevinkt zijn."));
    // A number that was filled in is checked even when the refusal box is ticked; an empty one
    // passes.
    CheckRRVorm(rijksregisterNr);
}

void CheckRRVorm(const QString& rijksregisterNr)
{
    if (rijksregisterNr.trimmed().isEmpty())
        return;
    const TInszresult result = TINSZ::ControleINSZNummer(rijksregisterNr);
    if (!result.Foutcode.isEmpty())
        Weiger(result.Foutcode);
}

TRRHint HintUitRR(const QString& rijksregisterNr)
{
    TRRHint hint;
    const QString nummer = rijksregisterNr.trimmed();
    // The length is taken after trimming, so a number typed with separators is longer than 11 and
    // gives no hint.
    if (nummer.size() != 11)
        return hint;
    const TInszresult result = TINSZ::ControleINSZNummer(nummer);
    if (!result.ValidINSZNummer || !result.Foutcode.isEmpty())
        return hint;
    hint.Geldig = true;
    hint.GeboorteDatum = result.GeboorteDatum;
    hint.Ongekend = result.GeboorteDatumOngekend;
    hint.Geslacht = result.IGeslacht;
    return hint;
}

void CheckRijksregNr(const QString& rijksregisterNr, const QDate& geboortedatum, const QString& geslacht,
                     bool ongekend)
{
    // Up to six characters are ignored here and stored as empty by OpTeSlaanRR; the two limits
    // belong together, so that what is checked is also what is kept.
    if (rijksregisterNr.size() <= 6)
        return;
    const TInszresult result = TINSZ::ControleINSZNummer(rijksregisterNr, geboortedatum, geslacht, ongekend);
    if (!result.Foutcode.isEmpty())
        Weiger(result.Foutcode);
}

QString OpTeSlaanRR(const QString& rijksregisterNr)
{
    return rijksregisterNr.size() >= 7 ? rijksregisterNr : QString();
}

void CheckInschrijvingsDatum(const QDate& datum, bool nieuwDecreet)
{
    // An invalid date passes in both wizards. In the new-decree wizard 31 August 2018 is refused
    // and 1 September 2018 accepted.
    if (nieuwDecreet) {
        if (datum.isValid() && datum <= QDate(2018, 8, 31))
            Qumoutils::RaiseClientError(S("Voor inschrijvingen t.e.m. schooljaar 2017 gebruik je de Wizard oud decreet"));
    } else if (datum.isValid() && datum >= Dkocommon::DatumNieuwDecreet()) {
        Qumoutils::RaiseClientError(S("Voor inschrijvingen vanaf schooljaar 2018 gebruik je de Wizard nieuw decreet"));
    }
}

bool AdresOk(bool straatGevuld, bool gemeenteVolledig)
{
    // Street and municipality must be both filled or both empty; half an address is refused.
    return straatGevuld == gemeenteVolledig;
}

QDate BepaalDatum(const QDate& startDatum, const QDate& werkdatum)
{
    if (startDatum.isValid())
        return startDatum;
    // The calendar year counts, not the school year: a working date of 15 March 2024 gives 1
    // September 2024.
    return QDate(werkdatum.year(), 9, 1);
}

QDate EenJanuari(const QDate& datum)
{
    // 14 May 2010 becomes 1 January 2010; an invalid date is returned unchanged.
    return datum.isValid() ? QDate(datum.year(), 1, 1) : datum;
}

int Leeftijd(const QDate& geboortedatum, const QDate& inschrijfdatum)
{
    return Dkocommon::GetLeeftijdOp3112(geboortedatum, inschrijfdatum);
}

QString LeeftijdTekst(const QDate& geboortedatum, const QDate& inschrijfdatum, bool nieuwDecreet)
{
    if (!geboortedatum.isValid() || !inschrijfdatum.isValid())
        return {};
    const QDate referentie = Dkoiwregels::Referentiedatum(inschrijfdatum);
    const int leeftijd = Leeftijd(geboortedatum, inschrijfdatum);
    // The new-decree text has 31/12 fixed and takes only the year from the reference date; the
    // old-decree text prints that date in full.
    if (nieuwDecreet)
        return S("(%1 jaar op 31/12/%2)").arg(leeftijd).arg(referentie.year());
    return S("(%1 jaar op %2)").arg(leeftijd).arg(Sysutils::DateToStr(Sysutils::QDateToDateTime(referentie)));
}

} // namespace Dkoiwleerlingregels
