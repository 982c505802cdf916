/*
 * Turns entered exam points into career points, a score, the subject rows of the record and a
 * final mention. PVRij fills the record subject by subject and adds each one to a shared TPVStand;
 * after an entry changes, Bereken's outcome goes through HerberekenPV, which rebuilds that stand,
 * and Totaal then derives the total and the mention that Geslaagd judges. Stored points and
 * TotPunt are in hundredths while maxima are whole, so points divided by maximum is already a
 * percentage: 1500 over 20 is 75.
 */
#include "Dkodeliberatie.h"

#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Textutils.h"

namespace Dkodeliberatie {

using CurrencyRounding::RoundHalfEven;

TResultaatItem* TResultaat::AddResultaat(int aVakID, int aCriteriumID, const QString& aVak, const QString& aCriterium,
                                         const QString& aPeriode, int aPeriodeID, const QString& aGewicht,
                                         bool aIsJury, const QString& aOldEvaluatiePunt,
                                         const QString& aOldEvaluatieText, qint64 aResultaatId)
{
    TResultaatItem* item = Nieuw();
    item->SetVakID(aVakID);
    item->SetCriteriumID(aCriteriumID);
    item->SetVak(aVak);
    item->SetCriterium(aCriterium);
    item->SetPeriode(aPeriode);
    item->SetPeriodeID(aPeriodeID);
    item->SetGewicht(aGewicht);
    item->SetIsJury(aIsJury);
    item->SetOldEvaluatiePunt(aOldEvaluatiePunt);
    item->SetOldEvaluatieText(aOldEvaluatieText);
    item->SetResultaatID(aResultaatId);
    return item;
}

// Surrounding blanks are ignored. The -1 for a text without a number is not an error to callers:
// MinGeslaagd gives it the ordinary pass mark of 60.
int Domein(const QString& agDomein)
{
    bool ok = false;
    const int domein = agDomein.trimmed().toInt(&ok);
    return ok ? domein : -1;
}

int MinGeslaagd(int domein)
{
    return domein == 1 ? 50 : 60;
}

Currency Rond2(Currency value)
{
    return RoundHalfEven(value, 2);
}

QString Tekst(Currency value)
{
    return Sysutils::CurrToStr(value);
}

// With career maxima of 40 (teacher) and 60 (jury), 15 out of 20 gives PLK 40 * 15 / 20 = 30 and
// 45 out of 60 gives PJury 45, so PScore is 75 / 100 * 100 = 75. The caller must set MaxLKLB and
// MaxJuryLB beforehand; the sums are cleared here, so repeated calls do not accumulate.
TBerekening Bereken(TPunten& punten, const QList<TInvoer>& invoer)
{
    TBerekening b;
    punten.PuntLK = 0;
    punten.PuntJury = 0;
    punten.MaxLK = 0;
    punten.MaxJury = 0;
    punten.Score = 0;
    for (const TInvoer& regel : invoer) {
        // An empty entry adds neither points nor weight, so it does not lower the result; an
        // entered 0 does, because its weight still counts.
        if (regel.Tekst.isEmpty())
            continue;
        const Currency waarde = Sysutils::StrToCurr(regel.Tekst);
        const int gewicht = Sysutils::StrToIntDef(regel.Gewicht, 0);
        if (regel.IsJury) {
            // The flag records that something was entered, which the sums cannot tell: an entered
            // 0 and no entry both leave 0.
            b.CheckPuntJury = true;
            punten.PuntJury += waarde;
            punten.MaxJury += gewicht;
        } else {
            b.CheckPuntLK = true;
            punten.PuntLK += waarde;
            punten.MaxLK += gewicht;
        }
    }
    // Each step rounds to four decimals, as the fixed-point type does.
    if (punten.PuntLK > 0 && punten.MaxLK > 0)
        b.PLK = Currency(punten.MaxLKLB) * punten.PuntLK / punten.MaxLK;
    // Multiplying before dividing keeps the rounding small: 40 * 1 / 3 gives 13.3333, while 1 / 3
    // first would give 0.3333 and then 13.332.
    if (punten.PuntJury > 0 && punten.MaxJury > 0)
        b.PJury = Currency(punten.MaxJuryLB) * punten.PuntJury / punten.MaxJury;
    if (punten.MaxJuryLB != 0 || punten.MaxLKLB != 0)
        b.PScore = (b.PLK + b.PJury) / (punten.MaxJuryLB + punten.MaxLKLB) * 100;
    return b;
}

// Without entries both texts are empty and clear the controls. With entries, a value that rounds
// to 0 leaves Punt unset, and a career maximum of 0 leaves Percent unset, which also avoids a
// division by zero.
TKant ToonKant(bool check, Currency punten, int maxLoopbaan)
{
    TKant kant;
    if (!check) {
        kant.Punt = QString();
        kant.Percent = QString();
        return kant;
    }
    const Currency d = Rond2(punten);
    if (d != 0)
        kant.Punt = Tekst(d);
    // The percentage is taken from the rounded points: 13.3333 out of 40 becomes 13.33 and then
    // 33.325, shown as 33.32.
    if (maxLoopbaan != 0)
        kant.Percent = S("(") + Tekst(Rond2(d * 100 / maxLoopbaan)) + S("%)");
    return kant;
}

QString ToonScore(const TBerekening& berekening)
{
    if (!berekening.CheckPuntLK && !berekening.CheckPuntJury)
        return S("0");
    return Tekst(Rond2(berekening.PScore));
}

QString Honderdsten(qint64 waarde)
{
    return Tekst(Currency(waarde) / 100);
}

// No factor of 100 is needed, since the points are hundredths and the maximum is whole.
QString Percentage(qint64 punten, qint64 maximum)
{
    if (maximum == 0)
        return S("(0%)");
    return S("(") + Tekst(Rond2(Currency(punten) / maximum)) + S("%)");
}

// The stand is added to and not cleared, so one fresh stand has to be passed along for all
// subjects of a record.
TPVRij PVRij(const TPVBron& bron, int minGeslaagd, TPVStand& stand)
{
    const bool hasLK = bron.PuntLK.has_value();
    const bool hasJury = bron.PuntJury.has_value();
    const bool hasMaxLK = bron.MaxLK.has_value();
    const bool hasMaxJury = bron.MaxJury.has_value();
    if (!hasLK && !hasJury)
        stand.OnvolledigePunten = true;
    // A missing side counts as 0 as long as the other one is there. Widening to 64 bits before
    // adding keeps the sum from overflowing an int.
    const qint64 punten = qint64(bron.PuntLK.value_or(0)) + bron.PuntJury.value_or(0);
    if (punten > 0)
        stand.TotPunt += punten;
    const qint64 maximum = qint64(bron.MaxLK.value_or(0)) + bron.MaxJury.value_or(0);
    if (maximum > 0)
        stand.TotMax += maximum;

    TPVRij rij;
    rij.VakID = bron.OvID;
    rij.Vak = bron.Omschrijving;
    const bool heeftPunten = hasLK || hasJury;
    const bool heeftMaximum = hasMaxLK || hasMaxJury;
    if (heeftPunten)
        rij.Punten = Currency(punten) / 100;
    if (heeftMaximum)
        rij.Maximum = int(maximum);
    // Hundredths of points over whole points give the percentage; a maximum
    // of 0 gives none rather than a division by zero.
    if (heeftPunten && heeftMaximum && maximum > 0) {
        // The percentage stays at four decimals for the comparison, so 59.996 fails a pass mark of
        // 60.
        rij.Percent = Currency(punten) / maximum;
        if (*rij.Percent < minGeslaagd)
            stand.NietGeslaagd = true;
    }
    // The exemption is tested first and wins over the other labels. A subject with both points and
    // a maximum keeps an empty label.
    if (bron.PCode == S("2"))
        rij.Beoordeling = S("Vrijstelling");
    else if (heeftMaximum && !heeftPunten)
        rij.Beoordeling = S("Niet deelgenomen");
    else if (!heeftMaximum)
        rij.Beoordeling = S("Geen");
    return rij;
}

void HerberekenPV(QList<TPVRij>& rijen, int fovid, const TBerekening& berekening, int minGeslaagd, TPVStand& stand)
{
    // Starting from an empty stand makes the call repeatable: totals and marks are derived again
    // from all rows instead of being added to the previous ones.
    stand = TPVStand();
    for (TPVRij& rij : rijen) {
        if (rij.VakID == fovid) {
            if (berekening.CheckPuntLK || berekening.CheckPuntJury) {
                Currency punten;
                if (berekening.CheckPuntLK)
                    punten += berekening.PLK;
                if (berekening.CheckPuntJury)
                    punten += berekening.PJury;
                rij.Punten = Rond2(punten);
                rij.Percent = Rond2(berekening.PScore);
                if (berekening.PScore < minGeslaagd)
                    stand.NietGeslaagd = true;
                rij.Beoordeling.clear();
            } else {
                // The row loses its points but keeps its maximum, so it still weighs in TotMax
                // below.
                stand.OnvolledigePunten = true;
                rij.Punten.reset();
                rij.Percent.reset();
                rij.Beoordeling = S("Niet deelgenomen");
            }
        } else {
            if (!rij.Punten)
                stand.OnvolledigePunten = true;
            if (rij.Percent && *rij.Percent < minGeslaagd)
                stand.NietGeslaagd = true;
        }
    }
    // The totals need their own pass after the update above, so that they include the new points.
    // Points return to hundredths here: 75.25 adds 7525.
    for (const TPVRij& rij : std::as_const(rijen)) {
        if (rij.Punten)
            stand.TotPunt += CurrencyRounding::Round(*rij.Punten * 100);
        if (rij.Maximum)
            stand.TotMax += *rij.Maximum;
    }
}

// The order of the tests matters. One failed subject outweighs the total, so 92 percent with a
// failure is still "Onvoldoende", and missing points come next. The lower limit of 60 for the
// total is fixed and does not follow MinGeslaagd.
QString Beoordeling(Currency x, bool nietGeslaagd, bool onvolledigePunten)
{
    if (nietGeslaagd)
        return S("Onvoldoende");
    if (onvolledigePunten)
        return S("Onvolledige punten");
    if (x >= 90)
        return S("Grootste onderscheiding");
    if (x >= 80)
        return S("Grote onderscheiding");
    if (x >= 70)
        return S("Onderscheiding");
    if (x < 60)
        return S("Onvoldoende");
    return S("Voldoende");
}

std::optional<TTotaal> Totaal(const TPVStand& stand)
{
    if (stand.TotPunt <= 0 || stand.TotMax <= 0)
        return std::nullopt;
    TTotaal totaal;
    // TotPunt 7500 over TotMax 100 gives 75, the text "75/100 (75%)" and "Onderscheiding". The
    // mention uses the unrounded value, so 89.996 is shown as 90 but stays below the limit of 90.
    totaal.X = Currency(stand.TotPunt) / stand.TotMax;
    totaal.Punten = Tekst(Currency(stand.TotPunt) / 100) + S("/") + QString::number(stand.TotMax) + S(" (")
                    + Tekst(Rond2(totaal.X)) + S("%)");
    totaal.Beoordeling = Beoordeling(totaal.X, stand.NietGeslaagd, stand.OnvolledigePunten);
    return totaal;
}

// These literals must stay equal to the ones Beoordeling returns; changing a text in one place
// only would let a failed pupil pass here.
bool Geslaagd(const QString& beoordeling)
{
    return !beoordeling.isEmpty() && beoordeling != S("Onvoldoende") && beoordeling != S("Onvolledige punten");
}

// The comparison is strict: 20 on a weight of 20 is not above it.
bool BovenGewicht(const QString& tekst, const QString& gewicht)
{
    return Sysutils::StrToCurrDef(tekst, 0) > Sysutils::StrToCurrDef(gewicht, 0);
}

qint64 NaarHonderdsten(const QString& tekst)
{
    // Halves go to the even neighbour: 12.345 becomes 1234.5 and then 1234.
    return CurrencyRounding::Round(Sysutils::StrToCurr(tekst) * 100);
}

} // namespace Dkodeliberatie
