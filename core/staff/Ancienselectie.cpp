/*
 * Works out one kind of seniority for one row: it picks the assignments that count, adds the
 * interruptions that touch them, and turns the result into years. Bereken drives the chain:
 * Selecteer fills the selection, FilterDOList extends it from each interruption source,
 * MaakJaarList cuts it at the relevant dates into two time lines, and the year line then runs the
 * calculation for the kind. The order matters, because interruptions are judged against the
 * assignments already selected, and the years link to the seniority periods they were copied from.
 * Limits per category and the loading of assessments stand apart from that chain.
 */
#include "staff/Ancienselectie.h"

#include "staff/Ancienloaders.h"
#include "staff/Ancientimeline.h"
#include "types/Admtypes.h"
#include "types/Dbchecks.h"

#include "comn/Qumoperiodes.h"
#include "db/Db.h"

#include <memory>

#include <initializer_list>

namespace Ancienselectie {

namespace {

bool In(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == value)
            return true;
    return false;
}

bool Tussen(int value, int van, int tot)
{
    return value >= van && value <= tot;
}

// The offices a row's office takes along besides its own id.
bool Meegenomen(int rijCode, const TPeriodeOpdracht& o, bool vasteBenoeming)
{
    // The row's code decides which other offices join it. Rows 4 and 7 divide office 7 by subject:
    // VakCode 187 goes to row 4, any other to row 7, and neither takes it along for a permanent
    // appointment (vasteBenoeming).
    switch (rijCode) {
    case 4:
        return !vasteBenoeming && o.AmbtCode == 7 && o.VakCode == 187;
    case 7:
        // Tested before vasteBenoeming, so office 6 with IMtype 2 joins row 7 in both cases.
        if (o.AmbtCode == 6 && o.IMtype == 2)
            return true;
        return !vasteBenoeming && o.AmbtCode == 7 && o.VakCode != 187;
    case 25:
        return In(o.AmbtCode, {305, 306, 307});
    case 98:
        return o.AmbtCode == 18 && In(o.HS, {316, 416});
    case 164:
        return In(o.AmbtCode, {308, 309, 310});
    case 236:
        return In(o.AmbtCode, {237, 238});
    case 242:
        return In(o.AmbtCode, {243, 244, 245});
    case 251:
        return o.AmbtCode == 252;
    case 253:
        return Tussen(o.AmbtCode, 254, 257);
    case 272:
        return In(o.AmbtCode, {273, 274});
    default:
        return false;
    }
}

// Serves two purposes in FilterDOList: finding whether an interruption's own assignment was
// selected, and keeping a period from being added twice.
bool Periode(const TQumoPeriode* p, const TQumoPeriodeList& selectie)
{
    return selectie.IndexOf(p) >= 0;
}

void Leeg(TAncienTimeLine& ancien, TJaarTimeline& jaren)
{
    // The years link the seniority periods: free the years first.
    jaren.Clear();
    ancien.Clear();
}

QDate Verjaardag(const QDate& geboorte, int jaren, bool schrikkelNaar28)
{
    // Matters for the 24th birthday, the one threshold asked without this flag: born 29 February
    // 2000, addYears(24) gives 29 February 2024, where the flag would give the 28th. For 21, 23
    // and 25 the target year is no leap year, so both routes end on 28 February.
    if (schrikkelNaar28 && geboorte.month() == 2 && geboorte.day() == 29)
        return QDate(geboorte.year() + jaren, 2, 28);
    QDate d = geboorte.addYears(jaren);
    return d;
}

} // namespace

bool PerPartitie(TAncSoort soort)
{
    return soort == TAncSoort::TADDPartitie;
}

bool MetAndereDO(TAncSoort soort)
{
    // These kinds also take the interruptions of bron.DO; the other kinds get just Mutualiteit and
    // TBSPA.
    return In(int(soort), {int(TAncSoort::TADDAmbt), int(TAncSoort::TADDPartitie), int(TAncSoort::TADDVak),
                           int(TAncSoort::Opleiding), int(TAncSoort::Module)});
}

bool HoortBijAmbt(const TAncRij& rij, const TPeriodeOpdracht& opdr, bool vasteBenoeming)
{
    return opdr.Ambt == rij.AmbtID || Meegenomen(rij.AmbtCode, opdr, vasteBenoeming);
}

bool Ambt5Telt(const TAncRij& rij, const TPeriodeOpdracht& opdr)
{
    if (opdr.AmbtCode != 5)
        return false;
    // HS321 is tested first, so for such a row the OV3 ending of the description plays no part. A
    // row with neither mark accepts every OV.
    if (rij.HS321)
        return opdr.OV == 2;
    if (rij.AmbtOmschrijving.right(3) == QLatin1String("OV3"))
        return opdr.OV == 3;
    return true;
}

bool HS321Telt(const TAncRij& rij, const TPeriodeOpdracht& opdr)
{
    // The two branches below are exact complements: for rows with the same AmbtCode, an assignment
    // counts either with HS321 set or with it clear, not both. For example, office 4 with OV 2 and
    // HS 321 goes to the HS321 row. Rows 25 and 164 split on HS 321 alone, whatever the OV. Keep
    // both branches in step when changing one.
    const bool buitengewoon = In(opdr.AmbtCode, {4, 6}) && In(opdr.OV, {1, 2, 3}) && opdr.HS == 321;
    const bool ambt25of164 = In(rij.AmbtCode, {25, 164});
    if (rij.HS321)
        return buitengewoon || (ambt25of164 && opdr.HS == 321);
    if (buitengewoon)
        return false;
    return !ambt25of164 || opdr.HS != 321;
}

TTBSDrempels TTBSDrempels::Van(const QDate& geboorte)
{
    // Without a birth date every threshold lies far in the past.
    const QDate g = geboorte.isValid() ? geboorte : QDate(1899, 12, 30);
    TTBSDrempels d;
    d.Dag21 = Verjaardag(g, 21, true);
    d.Dag23 = Verjaardag(g, 23, true);
    d.Dag24 = Verjaardag(g, 24, false);
    d.Dag25 = Verjaardag(g, 25, true);
    return d;
}

// Gives the date after which an assignment starts to count for TBS. Categories are compared as
// text, so "6" does not match "06". Categories 03 and 17 depend on the school type in HS, category
// 09 on the office code.
QDate TTBSDrempels::DrempelVoor(const TPeriodeOpdracht& opdr) const
{
    const QString cat = opdr.PersoneelsCategorie.trimmed();
    const QString hs = QString::number(opdr.HS);
    auto is = [&cat](std::initializer_list<const char*> codes) {
        for (const char* c : codes)
            if (cat == QLatin1String(c))
                return true;
        return false;
    };
    if (is({"06", "13", "07", "11", "02"}))
        return Dag21;
    if (is({"03", "17"}) && Admtypes::HSIsBasis(hs))
        return Dag21;
    if (is({"09"}) && In(opdr.AmbtCode, {142, 144, 249}))
        return Dag23;
    if (is({"03", "17"}) && (Admtypes::HSIsMiddelbaar(hs) || Admtypes::HSIsSocialePromotie(hs)))
        return Dag24;
    if (is({"10", "12", "19"}))
        return Dag25;
    if (is({"09"}) && In(opdr.AmbtCode, {141, 169, 199}))
        return Dag25;
    // An invalid date means that no threshold applies, and Selecteer then leaves the assignment
    // out.
    return {};
}

void Selecteer(TAncSoort soort, const TAncRij& rij, const TAncBron& bron, TQumoPeriodeList& selectie)
{
    const TTBSDrempels drempels = TTBSDrempels::Van(bron.Geboorte);
    const QList<TQumoPeriode*>& alle = bron.Opdrachten.GetPeriodes();
    for (TQumoPeriode* p : alle) {
        const auto* o = dynamic_cast<const TPeriodeOpdracht*>(p);
        if (!o)
            continue;
        bool neem = false;
        switch (soort) {
        case TAncSoort::DienstAnc:
            neem = o->Van <= bron.Referentie;
            break;
        case TAncSoort::TBS: {
            const QDate drempel = drempels.DrempelVoor(*o);
            // The end must lie past the threshold: an assignment ending on the birthday itself is
            // dropped. One that runs across it is taken whole, and MaakJaarList later cuts it at
            // that date.
            neem = o->Van <= bron.Referentie && o->Vevo && drempel.isValid() && o->Tot > drempel;
            break;
        }
        case TAncSoort::TADDAmbt:
        case TAncSoort::TADDPartitie:
        case TAncSoort::VBSG:
            // Rows of office 5 skip the id and HS321 tests; Ambt5Telt checks the assignment's
            // office code itself.
            if (rij.AmbtCode == 5)
                neem = o->SG == rij.Groep && Ambt5Telt(rij, *o);
            else
                neem = o->SG == rij.Groep && HoortBijAmbt(rij, *o, soort == TAncSoort::VBSG) && HS321Telt(rij, *o);
            break;
        case TAncSoort::VBIM:
            if (rij.AmbtCode == 5)
                neem = o->IM == rij.Groep && Ambt5Telt(rij, *o);
            else
                neem = o->IM == rij.Groep && HoortBijAmbt(rij, *o, true) && HS321Telt(rij, *o);
            break;
        case TAncSoort::TADDVak:
            // Stricter than the office kinds: the office id must be equal, so offices taken along
            // by Meegenomen do not count here, and Vevo is required.
            neem = o->SG == rij.Groep && o->VakOmschrijving.compare(rij.VakOmschrijving, Qt::CaseInsensitive) == 0
                   && o->Ambt == rij.AmbtID && o->Vevo && HS321Telt(rij, *o);
            break;
        case TAncSoort::Opleiding:
            neem = o->SG == rij.Groep && o->Opleiding == rij.Opleiding;
            break;
        case TAncSoort::Module:
            neem = o->SG == rij.Groep && o->Opleiding == rij.Opleiding && o->Module == rij.Module && o->Vevo;
            break;
        }
        if (neem)
            selectie.AddPeriode(p);
    }
}

// Adds to the selection the interruptions from bron that concern it. Can be called repeatedly with
// different sources, since interruptions added earlier are not mistaken for assignments.
void FilterDOList(const TQumoPeriodeList& bron, TQumoPeriodeList& selectie, int ambtCode)
{
    // The assignments of the selection, before interruptions join it.
    QList<const TPeriodeOpdracht*> opdrachten;
    for (TQumoPeriode* p : selectie.GetPeriodes())
        if (const auto* o = dynamic_cast<const TPeriodeOpdracht*>(p))
            opdrachten.append(o);

    for (TQumoPeriode* p : bron.GetPeriodes()) {
        const auto* d = dynamic_cast<const TPeriodeDienstOnderbreking*>(p);
        if (!d)
            continue;
        bool neem = false;
        if (const auto* doop = dynamic_cast<const TPeriodeDOOP*>(d)) {
            // An interruption tied to one assignment follows that assignment alone; dates and
            // office code are not compared.
            neem = doop->Opdracht && Periode(doop->Opdracht, selectie);
        } else {
            // Both codes must be set for the office to exclude an interruption: AlleenAmbt 0 means
            // no restriction, and an ambtCode of 0 or less turns the test off.
            const bool anderAmbt = d->AlleenAmbt != 0 && ambtCode > 0 && d->AlleenAmbt != ambtCode;
            if (!anderAmbt) {
                // With no assignments selected there is nothing to overlap, so the interruption is
                // accepted.
                neem = opdrachten.isEmpty();
                for (const TPeriodeOpdracht* o : opdrachten) {
                    // Both ends are inclusive: an assignment ending on 30 June overlaps an
                    // interruption starting that day.
                    if (o->GetStart() <= d->GetEnd() && o->GetEnd() >= d->GetStart()) {
                        neem = true;
                        break;
                    }
                }
            }
        }
        if (neem && !Periode(p, selectie))
            selectie.AddPeriode(p);
    }
}

// Rebuilds both time lines from the selection. An invalid eerste or laatste leaves that side open,
// and invalid extra dates b1 to b4 are ignored.
void MaakJaarList(const TQumoPeriodeList& selectie, const QDate& eerste, const QDate& laatste, const QDate& b1,
                  const QDate& b2, const QDate& b3, const QDate& b4, Currency budget, TAncienTimeLine& ancien,
                  TJaarTimeline& jaren)
{
    Leeg(ancien, jaren);
    TQumoDatumList datums;
    datums.AddDatumsFrom(selectie);
    datums.EnsureDate(9, 1);
    for (const QDate& b : {b1, b2, b3, b4})
        if (b.isValid())
            datums.Add(b);
    // Trimming comes after all dates are collected, so the extra cut dates and the school-year
    // starts are subject to the same bounds.
    if (eerste.isValid())
        datums.DeleteBefore(eerste.addDays(1));
    if (laatste.isValid())
        datums.DeleteAfter(laatste);
    ancien.MakePeriodesFrom(datums);
    ancien.LinkPeriodesFrom(selectie);
    // Needs the linked periods, so it follows LinkPeriodesFrom; a budget of zero skips it.
    if (budget > Currency())
        ancien.SetEffectiefInDO(budget);
    Ancientimeline::CleanUpAncien(ancien);
    // The years are copied from the cleaned line and refer to its periods, so ancien must stay
    // alive and unchanged in structure while jaren is in use.
    jaren.CopyPeriodesFrom(ancien);
    Ancientimeline::CleanUpAncien(jaren);
}

Currency Limiet(const QString& soort, const QString& personeelsCategorie)
{
    // The category is a number: "03" is category 3.
    bool ok = false;
    const int cat = personeelsCategorie.trimmed().toInt(&ok);
    // Kind "1" with category "06" gives 303; the same category under another kind, or a category
    // that is not a number, gives 360.
    if (soort.trimmed() == QLatin1String("1") && ok && In(cat, {3, 6, 7}))
        return Currency(303);
    return Currency(360);
}

Currency LimietEffectiefDO(const QString& code, const QDate& eos)
{
    // For NVT, an eos of 30 June 2022 gives 70, while 29 June 2022 falls through to 140.
    if (code == QLatin1String("NVT") && eos >= QDate(2022, 6, 30))
        return Currency(70);
    if (code == QLatin1String("TADD19CAT1") || code == QLatin1String("TADD19CAT3"))
        return Currency(210);
    return Currency(140);
}

// Groups consecutive rows with the same ANCIENNITEITSAMBT into one list. The dataset must
// therefore arrive ordered on that field: a key that returns later would start a second list under
// the same number.
void LoadBeoordelingen(TDataSet& dataset, TBeoordelingsDictionary& dictionary)
{
    auto veld = [&dataset](const char* name) { return dataset.FieldByName(QString::fromLatin1(name)); };
    TField* fPS = veld("DV_PERSONEEL_FK");
    TField* fDV = veld("DV_ID");
    TField* fAmbt = veld("BAD_AMBT_FK");
    TField* fAnc = veld("ANCIENNITEITSAMBT");
    TField* fSG = veld("SG_ID");
    TField* fDatum = veld("BAD_GELDIGOP");
    TField* fCode = veld("P_CODE");
    std::unique_ptr<TBeoordelingList> lijst;
    int huidig = 0;
    dataset.First();
    while (!dataset.Eof()) {
        const int anc = fAnc->AsInteger();
        // The null test makes the first row open a list even when its key is 0, the starting value
        // of huidig.
        if (!lijst || anc != huidig) {
            if (lijst)
                dictionary.AddBeoordelingsList(huidig, std::move(lijst));
            lijst = std::make_unique<TBeoordelingList>();
            huidig = anc;
        }
        lijst->Add(std::make_unique<TBeoordeling>(fPS->AsInteger(), fDV->AsInteger(), fAmbt->AsInteger(), anc,
                                                  fSG->AsInteger(), fDatum->AsDate(), fCode->AsString()));
        dataset.Next();
    }
    // The loop hands over a list when the key changes, so the last group is still pending here. An
    // empty dataset adds nothing.
    if (lijst)
        dictionary.AddBeoordelingsList(huidig, std::move(lijst));
}

void Bereken(TAncSoort soort, const TAncRij& rij, const TAncBron& bron, TAncienTimeLine& ancien, TJaarTimeline& jaren)
{
    Leeg(ancien, jaren);
    TQumoPeriodeList selectie(TQumoPeriodeList::ClassOf<TQumoPeriode>(), false);
    Selecteer(soort, rij, bron, selectie);

    const bool ambtGebonden = soort == TAncSoort::TADDAmbt || soort == TAncSoort::TADDPartitie
                              || soort == TAncSoort::TADDVak || soort == TAncSoort::VBIM
                              || soort == TAncSoort::VBSG;
    // -1 switches off the office restriction in FilterDOList for kinds that are not bound to an
    // office.
    const int ambtCode = ambtGebonden ? rij.AmbtCode : -1;
    FilterDOList(bron.Mutualiteit, selectie, ambtCode);
    FilterDOList(bron.TBSPA, selectie, ambtCode);
    if (MetAndereDO(soort))
        FilterDOList(bron.DO, selectie, ambtCode);

    const QDate ref = bron.Referentie;
    const QDate sjEinde = Dbchecks::GetSchooljaarEndFrom(ref);
    const QDate sjEindeExt = Dbchecks::GetSchooljaarEndExtFrom(ref);
    const TTBSDrempels tbs = TTBSDrempels::Van(bron.Geboorte);
    const QDate geen;
    switch (soort) {
    case TAncSoort::DienstAnc:
        MaakJaarList(selectie, geen, ref, geen, geen, geen, geen, Currency(), ancien, jaren);
        jaren.SetLimiet(Currency(360));
        jaren.SetFactor(Currency::FromDouble(1.2));
        jaren.BerekenDienstAncienniteit();
        break;
    case TAncSoort::TBS:
        // The birthdays go in as cut dates as well as into BerekenTBS, so that a period does not
        // straddle a threshold.
        MaakJaarList(selectie, bron.TBSStartDatum, sjEindeExt, tbs.Dag25, tbs.Dag24, tbs.Dag23, tbs.Dag21, Currency(),
                     ancien, jaren);
        jaren.SetLimiet(Currency(360));
        jaren.SetFactor(Currency::FromDouble(1.2));
        jaren.BerekenTBS(tbs.Dag25, tbs.Dag24, tbs.Dag23, tbs.Dag21);
        break;
    case TAncSoort::TADDAmbt:
    case TAncSoort::TADDPartitie:
    case TAncSoort::TADDVak:
        // These kinds run to the end of the reference date's school year, not to the reference
        // date itself.
        MaakJaarList(selectie, geen, sjEinde, geen, geen, geen, geen, rij.Budget, ancien, jaren);
        // A limit of zero or less on the row leaves the year line's own limit in place.
        if (rij.Limiet > Currency())
            jaren.SetLimiet(rij.Limiet);
        if (soort == TAncSoort::TADDVak)
            jaren.BerekenADDVOVak(rij.Groep, geen, sjEinde);
        else
            jaren.BerekenADD(rij.Groep, geen, sjEinde);
        break;
    case TAncSoort::VBIM:
    case TAncSoort::VBSG:
        MaakJaarList(selectie, geen, ref, geen, geen, geen, geen, Currency(), ancien, jaren);
        jaren.SetLimiet(Currency(360));
        jaren.SetFactor(Currency::FromDouble(1.2));
        if (soort == TAncSoort::VBIM)
            jaren.BerekenVBIM(geen, ref);
        else
            jaren.BerekenVBSG(rij.Groep, geen, ref);
        break;
    case TAncSoort::Opleiding:
    case TAncSoort::Module:
        // The budget for effective days during interruptions is fixed at 210 here, whatever the
        // row's Budget says.
        MaakJaarList(selectie, geen, ref, geen, geen, geen, geen, Currency(210), ancien, jaren);
        if (soort == TAncSoort::Opleiding)
            jaren.BerekenADD(rij.Groep, geen, ref);
        else
            jaren.BerekenADDVOVak(rij.Groep, geen, ref);
        break;
    }
}

} // namespace Ancienselectie
