/*
 * Builds, per participant, the flat list of attendances that the week grid reads, and answers
 * questions about it by position. LegAan fills the list through Voeg, with Dekt deciding which
 * lessons a career covers. Cel, EersteLege and TeVerwijderen then find their way by multiples of
 * FAantalIMVs alone, so they depend on LegAan having added complete groups of that size. Leeg
 * ignores the grouping and walks all participants.
 */
#include "Vwoopenklasparticipaties.h"

#include <algorithm>

using namespace Vwoingaveparticipaties;

namespace Vwoopenklasparticipaties {

namespace {

// Both ends of the period count: a career from 1 to 10 March covers a lesson on 10 March.
bool Dekt(const QList<TLoopbaanRij>& rijen, const TCursistItem& cursist, const TLesItem& les)
{
    return std::any_of(rijen.begin(), rijen.end(), [&](const TLoopbaanRij& r) {
        return r.LLID == cursist.FLLID && r.KlasIDOpen == les.FVWKID && r.IMVID == les.FIMVID && r.Van <= les.fdatum
               && les.fdatum <= r.Tot;
    });
}

TParticipatie* Voeg(TCursistItem& cursist, TLesItem* les, bool bewerkbaar)
{
    TParticipatie* p = cursist.fParticipaties->Add();
    // A lesson that cannot be edited is not linked, even when it exists, so the entry is a pure
    // placeholder with lesson id -1.
    p->FLes = bewerkbaar ? les : nullptr;
    p->FLesID = bewerkbaar && les ? les->FVWLID : -1;
    p->FLeerlingID = cursist.FLLID;
    // Keeps the address of the caller's object, so the participant must stay where it is as long
    // as its attendances are used.
    p->FCursist = &cursist;
    p->fCanEdit = bewerkbaar;
    p->FHeeftLoopbaanOpDatumInVMV = bewerkbaar;
    return p;
}

} // namespace

void LegAan(TCursistItem& cursist, const QList<TLoopbaanRij>& rijen, const TLessen& lessen)
{
    QList<TLoopbaanRij> eigen;
    for (const TLoopbaanRij& r : rijen)
        if (r.LLID == cursist.FLLID)
            eigen << r;
    if (cursist.FAantalIMVs <= 1) {
        // Per career row, per lesson.
        for (const TLoopbaanRij& rij : eigen)
            for (int i = 0; i < lessen.Count(); ++i) {
                TLesItem* les = lessen.GetLes(i);
                if (rij.KlasIDOpen == les->FVWKID && rij.IMVID == les->FIMVID && Dekt(eigen, cursist, *les))
                    Voeg(cursist, les, true);
            }
        return;
    }
    const int n = cursist.FAantalIMVs;
    // The first career row decides the class for the whole list.
    const int klas = eigen.isEmpty() ? -1 : eigen.first().KlasIDOpen;
    QList<TLesItem*> klasLessen;
    for (int i = 0; i < lessen.Count(); ++i)
        if (lessen.GetLes(i)->FVWKID == klas)
            klasLessen << lessen.GetLes(i);
    // The variant comes last in the key, so parallel lessons end up side by side in variant order
    // within their moment.
    std::stable_sort(klasLessen.begin(), klasLessen.end(), [](const TLesItem* a, const TLesItem* b) {
        return std::tie(a->fdatum, a->fvanuur, a->ftotuur, a->FIMVID) < std::tie(b->fdatum, b->fvanuur, b->ftotuur, b->FIMVID);
    });
    for (int i = 0; i < klasLessen.size();) {
        int j = i;
        while (j < klasLessen.size() && klasLessen[j]->fdatum == klasLessen[i]->fdatum
               && klasLessen[j]->fvanuur == klasLessen[i]->fvanuur && klasLessen[j]->ftotuur == klasLessen[i]->ftotuur)
            ++j;
        // One moment: its lessons by module variant, padded to N.
        for (int k = 0; k < n; ++k) {
            TLesItem* les = i + k < j ? klasLessen[i + k] : nullptr;
            Voeg(cursist, les, les && Dekt(eigen, cursist, *les));
        }
        // More parallel lessons than variants: each further group of N is
        // a moment of its own.
        i = std::min(j, i + n);
    }
}

TParticipatie* Cel(const TCursistItem& cursist, int t)
{
    // Testing n first also keeps EersteLege's loop, which steps by n, from standing still at 0.
    const int n = cursist.FAantalIMVs;
    if (n <= 0 || t < 0 || t * n >= cursist.fParticipaties->Count())
        return nullptr;
    return cursist.fParticipaties->GetParticipatie(t * n);
}

TParticipatie* EersteLege(const TCursistItem& cursist)
{
    const int n = cursist.FAantalIMVs;
    if (n <= 0)
        return nullptr;
    for (int i = 0; i < cursist.fParticipaties->Count(); i += n) {
        TParticipatie* p = cursist.fParticipaties->GetParticipatie(i);
        if (!p->HeeftCode())
            return p;
    }
    return nullptr;
}

QList<TParticipatie*> TeVerwijderen(const TCursistItem& cursist, int t)
{
    QList<TParticipatie*> result;
    const int n = cursist.FAantalIMVs;
    if (n <= 0 || t < 0)
        return result;
    for (int k = 0; k < std::max(n, 1); ++k) {
        const int i = t * n + k;
        if (i >= cursist.fParticipaties->Count())
            break;
        // An id of -1 marks an attendance LegAan made that was not stored, so there is nothing to
        // delete for it.
        TParticipatie* p = cursist.fParticipaties->GetParticipatie(i);
        if (p->fCanEdit && p->HeeftCode() && p->FID != -1)
            result << p;
    }
    return result;
}

QList<TParticipatie*> Leeg(const TCursisten& cursisten)
{
    QList<TParticipatie*> result;
    for (int c = 0; c < cursisten.Count(); ++c) {
        const TCursistItem* cursist = cursisten.GetCursist(c);
        for (int i = 0; i < cursist->fParticipaties->Count(); ++i) {
            TParticipatie* p = cursist->fParticipaties->GetParticipatie(i);
            if (p->fCanEdit && !p->HeeftCode())
                result << p;
        }
    }
    return result;
}

} // namespace Vwoopenklasparticipaties
