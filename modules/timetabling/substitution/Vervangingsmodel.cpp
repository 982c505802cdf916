/*
 * Divides the weekly hours of teaching-load lines over substitutes and cuts recurring lesson
 * points at the dates of a substitution. A line owns its entries through TVervangers; its methods
 * move hours between them, with an entry for the hours nobody has, and report adjustments through
 * Meld to the handler of the list. Grid rows only point at lines and entries, so they must be
 * filled again once an entry or line is removed. The date functions stand apart from these lists:
 * Knip works on its arguments alone and uses Uitgelijnd to find the next lesson day.
 */
#include "Vervangingsmodel.h"

#include "comn/Qumoutils.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

TVervanger* TVervangers::AddVervanger(int id, const QString& code, int uren, const QString& voornaam,
                                      const QString& naam)
{
    auto vervanger = std::make_unique<TVervanger>();
    vervanger->FPSID = id;
    vervanger->FCode = code;
    vervanger->FUren = uren;
    vervanger->FVoornaam = voornaam;
    vervanger->FNaam = naam;
    FItems.push_back(std::move(vervanger));
    return FItems.back().get();
}

int TVervangers::IndexOf(const TVervanger* vervanger) const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].get() == vervanger)
            return int(i);
    return -1;
}

void TVervangers::Remove(TVervanger* vervanger)
{
    const int index = IndexOf(vervanger);
    if (index >= 0)
        FItems.erase(FItems.begin() + index);
}

// ---------------------------------------------------------------------------

void TDetaillijn::Meld(const QString& tekst) const
{
    if (OnMelding)
        OnMelding(tekst);
    else
        qInfo().noquote() << tekst;
}

TVervanger* TDetaillijn::vrijeUren() const
{
    for (int i = 0; i < FVervangers.Count(); ++i)
        if (FVervangers.GetVervanger(i)->FPSID <= 0)
            return FVervangers.GetVervanger(i);
    return nullptr;
}

// With substitutes of 3 and 2 hours, n = 7 leaves a free entry of 2, n = 5 leaves none, and n = 4
// is raised to 5 and leaves none either.
void TDetaillijn::SetUren(int n)
{
    int som = 0;
    TVervanger* vrij = nullptr;
    // Runs backwards because Remove shifts the entries behind the removed one. The last free entry
    // is kept for reuse; earlier ones can go, as the free hours are computed anew below.
    for (int i = FVervangers.Count() - 1; i >= 0; --i) {
        TVervanger* vervanger = FVervangers.GetVervanger(i);
        if (vervanger->FPSID != -1) {
            som += vervanger->FUren;
        } else if (!vrij) {
            vrij = vervanger;
        } else {
            FVervangers.Remove(vervanger);
        }
    }
    if (n < som) {
        Meld(S("Er zijn voor ") + QString::number(som) + S(" uren vervangingen opgegeven. Aantal uren wordt aangepast."));
        n = som;
    }
    if (som != n) {
        if (vrij)
            vrij->FUren = n - som;
        else
            FVervangers.AddVervanger(-1, QString(), n - som, QString(), QString());
    } else if (vrij) {
        FVervangers.Remove(vrij);
    }
    FUren = n;
}

void TDetaillijn::ChangeUren(TVervanger* vervanger, int n)
{
    if (!vervanger || n == vervanger->FUren)
        return;
    // Both refusals come before the first change, so a refused call leaves the entries as they
    // were.
    if (n < 0)
        Qumoutils::RaiseQumoError(S("Opgegeven uren kunnen niet negatief zijn"));
    TVervanger* vrij = vrijeUren();
    if (n < vervanger->FUren) {
        // With A at 3 and 1 free, lowering A to 1 makes 3 hours free; the total stays 4.
        const int verschil = vervanger->FUren - n;
        if (vrij)
            vrij->FUren += verschil;
        else
            FVervangers.AddVervanger(-1, QString(), verschil, QString(), QString());
        if (n == 0)
            FVervangers.Remove(vervanger);
        else
            vervanger->FUren = n;
        return;
    }
    if (!vrij || vrij->FUren == 0)
        Qumoutils::RaiseQumoError(S("Er zijn geen vrije uren beschikbaar om te verhogen"));
    int verhoging = n - vervanger->FUren;
    if (verhoging > vrij->FUren) {
        if (vrij->FUren == 1)
            Meld(S("Er is maar 1 niet vervangen uur. Dit zal gebruikt worden"));
        else
            Meld(Sysutils::Format(S("Er zijn maar %d niet vervangen uren. Deze zullen allemaal gebruikt worden"),
                                  {vrij->FUren}));
        // With A at 1 and 3 free, asking for 5 needs 4 more: the rise is cut to 3, A ends at 4 and
        // the emptied free entry is removed.
        verhoging = vrij->FUren;
    }
    vervanger->FUren += verhoging;
    vrij->FUren -= verhoging;
    if (vrij->FUren <= 0)
        FVervangers.Remove(vrij);
}

void TDetaillijn::ChangeVervanger(TVervanger* vervanger, int psid, const QString& voornaam, const QString& naam,
                                  const QString& code)
{
    if (!vervanger || vervanger->FPSID == psid)
        return;
    for (int i = 0; i < FVervangers.Count(); ++i) {
        TVervanger* ander = FVervangers.GetVervanger(i);
        if (ander != vervanger && ander->FPSID == psid) {
            // Merging keeps one entry per staff member on a line. It destroys the entry passed in,
            // so the caller's pointer to it is no longer valid after the call.
            ander->FUren += vervanger->FUren;
            FVervangers.Remove(vervanger);
            return;
        }
    }
    vervanger->FPSID = psid;
    vervanger->FCode = code;
    vervanger->FVoornaam = voornaam;
    vervanger->FNaam = naam;
}

void TDetaillijn::VerwijderVrijeUren()
{
    // FUren is left alone, so afterwards the entries can add up to less than the line's hours.
    for (int i = FVervangers.Count() - 1; i >= 0; --i)
        if (FVervangers.GetVervanger(i)->FPSID <= 0)
            FVervangers.Remove(FVervangers.GetVervanger(i));
}

TDetaillijn* TDetails::Add()
{
    FItems.push_back(std::make_unique<TDetaillijn>());
    TDetaillijn* lijn = FItems.back().get();
    // The handler of the list is looked up when a message comes, so it may be set after the line
    // is added. The line keeps the address of the list, which must therefore stay in place while
    // its lines live.
    lijn->OnMelding = [this](const QString& tekst) {
        if (OnMelding)
            OnMelding(tekst);
        else
            qInfo().noquote() << tekst;
    };
    return lijn;
}

// ---------------------------------------------------------------------------

TGridLijn* TGridLijnen::AddLijn(TDetaillijn* detail, TVervanger* vervanger, bool selected)
{
    Q_UNUSED(selected);
    auto lijn = std::make_unique<TGridLijn>();
    lijn->FDetail = detail;
    lijn->FVervanger = vervanger;
    lijn->FSelected = false;
    FItems.push_back(std::move(lijn));
    return FItems.back().get();
}

void TGridLijnen::FillFromDetails(const TDetails& details, bool selected)
{
    Clear();
    for (int d = 0; d < details.Count(); ++d) {
        TDetaillijn* detail = details.GetDetail(d);
        for (int v = 0; v < detail->Vervangers().Count(); ++v)
            AddLijn(detail, detail->Vervangers().GetVervanger(v), selected);
    }
}

namespace Vervangingsmodel {

// 2.5 becomes 2, 3.5 becomes 4 and 2.6 becomes 3.
int RondUren(double uren)
{
    // The default rounding mode: to the nearest, halves to even.
    return int(std::nearbyint(uren));
}

int CorrigeerVanafDatumAPUVervanging(const QDate& eerste, const QDate& tweede)
{
    // Qt counts Monday 1 ... Sunday 7; the rule counts Sunday 1 ... Saturday 7.
    const auto dag = [](const QDate& d) { return d.dayOfWeek() % 7 + 1; };
    return dag(tweede) - dag(eerste);
}

QDate Uitgelijnd(const QDate& b, const QDate& r)
{
    // For a lesson on Wednesday (4), a Monday (2) gives -2 and moves 2 days on; a Friday (6) gives
    // 2 and moves 5 days on.
    const int d = CorrigeerVanafDatumAPUVervanging(r, b);
    if (d == 0)
        return b;
    return d < 0 ? b.addDays(-d) : b.addDays(7 - d);
}

TKnipResultaat Knip(const TAgendaPuntTijden& punt, const QDate& v, const QDate& t)
{
    TKnipResultaat r;
    r.Punt = punt;
    const QDateTime middernachtV(v, QTime(0, 0));
    const QDateTime middernachtT(t, QTime(0, 0));
    const QDate t1 = t.addDays(1);
    const QDateTime middernachtT1(t1, QTime(0, 0));
    const QDateTime& vp = punt.GeldigVan;
    const QDateTime& tp = punt.GeldigTot;
    // An end exactly at midnight of V is outside too: nothing of the point is left in the period.
    if (vp > middernachtT1 || tp <= middernachtV)
        return r;
    const QDate dagVp = vp.date();
    if (vp < middernachtV && tp > middernachtT1) {
        r.Geval = 1;
        // A Wednesday lesson running all year, cut from Monday 5 to Friday 16 October 2026, gives
        // a piece from Wednesday 7 until midnight of Saturday 17 October, and a continuation from
        // Wednesday 21 October.
        const QDateTime stukVan(Uitgelijnd(v, dagVp), QTime(0, 0));
        if (stukVan >= middernachtT1)
            return r;
        r.MetStuk = true;
        r.StukVan = stukVan;
        r.StukTot = middernachtT1;
        r.MetVervolg = true;
        r.VervolgVan = QDateTime(Uitgelijnd(t1, dagVp), QTime(0, 0));
        r.VervolgTot = tp;
        r.Punt.GeldigTot = QDateTime(v.addDays(-1), QTime(0, 0));
        return r;
    }
    if (vp < middernachtV) {
        r.Geval = 2;
        const QDateTime stukVan(Uitgelijnd(v, dagVp), QTime(0, 0));
        // No lesson day is left between V and the end of the point, so there is nothing to hand
        // over and Punt keeps its dates.
        if (stukVan >= tp)
            return r;
        r.MetStuk = true;
        r.StukVan = stukVan;
        r.StukTot = tp;
        r.Punt.GeldigTot = middernachtV;
        return r;
    }
    if (tp <= middernachtT) {
        r.Geval = 3;
        r.PuntNaarVervanger = true;
        return r;
    }
    r.Geval = 4;
    r.MetStuk = true;
    r.StukVan = vp;
    // Until the day after T: the lesson of day T itself is the substitute's.
    r.StukTot = middernachtT1;
    // What is kept starts at the first lesson day after T, with the hours of the lesson unchanged:
    // a Wednesday lesson at 09:00 with T on Friday 16 October 2026 goes on from Wednesday 21
    // October, 09:00.
    const QDate s = Uitgelijnd(t1, dagVp);
    r.Punt.GeldigVan = QDateTime(s, punt.Van.time());
    r.Punt.Van = r.Punt.GeldigVan;
    r.Punt.Tot = QDateTime(s, punt.Tot.time());
    return r;
}

} // namespace Vervangingsmodel
