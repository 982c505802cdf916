/*
 * Checks a capacity tree and gathers the findings as messages. Nakijken first walks the tree with
 * Onderzoek, which asks ToegelatenKinderen what each node may hold, and then lets Verplicht search
 * the whole tree for the levels the main structure requires. Both append to the same list, so
 * remarks on the shape come before remarks on what is absent. The caller fills in Niveau,
 * Omschrijving and Code on the nodes after Add, because the checks and their messages read them.
 */
#include "Ircheck.h"

#include "Irtypes.h"

#include "comn/Qumoutils.h"
#include "rtl/Literal.h"
#include "rtl/Rtlerrors.h"

#include <functional>

using namespace Irtypes;

TCapaciteit::TCapaciteit(int id, int type, QTreeWidgetItem* node, bool heeftIndicator)
    : Id(id)
    , Type(type)
    , Node(node)
    , HeeftIndicator(heeftIndicator)
{
}

TCapaciteit* TCapaciteit::Add(int id, int type, QTreeWidgetItem* node, bool heeftIndicator)
{
    // The node is held by unique_ptr, so the returned pointer stays valid when the vector grows.
    // It ends with Clear or with the parent.
    FChildren.push_back(std::make_unique<TCapaciteit>(id, type, node, heeftIndicator));
    return FChildren.back().get();
}

void TCapaciteit::Clear()
{
    // Destroys the whole subtree, so pointers that Add returned for it may not be used afterwards.
    // The tree widget items in Node are not deleted.
    FChildren.clear();
}

TCapaciteit* TCapaciteit::GetChild(int index) const
{
    return index >= 0 && index < int(FChildren.size()) ? FChildren.at(size_t(index)).get() : nullptr;
}

int TCapaciteit::GetChildrenCount() const
{
    return int(FChildren.size());
}

namespace Ircheck {

namespace {

bool Is(THoofdStructuur hs, std::initializer_list<THoofdStructuur> lijst)
{
    for (THoofdStructuur h : lijst)
        if (h == hs)
            return true;
    return false;
}

// Every capacity of the tree, depth first.
void Alle(const TCapaciteit& node, const std::function<void(const TCapaciteit&)>& doe)
{
    for (int i = 0; i < node.GetChildrenCount(); ++i) {
        // The starting node itself is not passed to doe, so a search from the root looks at real
        // capacities only.
        doe(*node.GetChild(i));
        Alle(*node.GetChild(i), doe);
    }
}

// A negative niveau matches every level of the type; otherwise Niveau must be equal too.
bool HeeftType(const TCapaciteit& root, int type, int niveau = -1)
{
    bool gevonden = false;
    Alle(root, [&](const TCapaciteit& c) {
        if (c.Type == type && (niveau < 0 || c.Niveau == niveau))
            gevonden = true;
    });
    return gevonden;
}

// Examines one node and then its children. A child of a type that is not allowed gives one message
// and its subtree is skipped, since the rules below it would have no valid starting point.
void Onderzoek(const TCapaciteit& node, const TContext& context, QStringList& meldingen)
{
    if (context.Campus && node.Type == irtcVestigingsplaats)
        meldingen << S("Type vestigingsplaats kan niet gebruikt worden bij een campus (virtuele instelling)");
    if (node.HeeftIndicator && node.GetChildrenCount() > 0)
        meldingen << S("Capaciteit %1 is onderverdeeld en mag geen indicator aantallen hebben").arg(node.Omschrijving);
    const QList<int> toegelaten = ToegelatenKinderen(context, node);
    for (int i = 0; i < node.GetChildrenCount(); ++i) {
        const TCapaciteit& kind = *node.GetChild(i);
        if (!toegelaten.contains(kind.Type)) {
            meldingen << S("Type %1 (%2) kan niet voorkomen onder type %3 (%4)")
                             .arg(StringCapaciteit(kind.Type), kind.Omschrijving, StringCapaciteit(node.Type),
                                  node.Omschrijving);
            continue;
        }
        Onderzoek(kind, context, meldingen);
    }
}

// First years A and B are in order when both have a capacity of their own. With just one of them
// there is a message; with neither, a combination holding both must have a capacity.
void EersteLeerjaar(const TCapaciteit& root, const TContext& context, QStringList& meldingen)
{
    // The test on > 0 matters: an absent group is -1, which HeeftType would take as any level, so
    // any administrative group would count as first year A.
    const bool a = context.AG1A > 0 && HeeftType(root, irtcAdmGroep, context.AG1A);
    const bool b = context.AG1B > 0 && HeeftType(root, irtcAdmGroep, context.AG1B);
    if (a && b)
        return;
    if (a || b) {
        meldingen << S("Eerste leerjaar A en B moeten samen of allebei afzonderlijk voorkomen");
        return;
    }
    // The first combination, in the members' order, that holds both.
    int combinatie = -1;
    // Distinct combinations in order of first appearance: members (5,11), (8,11), (8,12) give 5,
    // 8. With A = 11 and B = 12, combination 5 lacks B, so 8 is chosen.
    QList<int> volgorde;
    for (const auto& [ira, ag] : context.CombinatieLeden)
        if (!volgorde.contains(ira))
            volgorde << ira;
    for (const int ira : std::as_const(volgorde)) {
        bool metA = false, metB = false;
        for (const auto& [lid, ag] : context.CombinatieLeden)
            if (lid == ira) {
                metA = metA || (ag == context.AG1A && ag > 0);
                metB = metB || (ag == context.AG1B && ag > 0);
            }
        if (metA && metB) {
            combinatie = ira;
            break;
        }
    }
    if (combinatie < 0) {
        meldingen << S("Er is geen combinatie voor eerste leerjaar A en B voorzien");
        return;
    }
    // Only the combination found first counts; a capacity for a later one that also holds both
    // does not satisfy the check.
    if (!HeeftType(root, irtcAdmGroepCombinatie, combinatie))
        meldingen << S("Er is geen capaciteit voor de combinatie eerste leerjaar A en B");
}

// What must be present depends on the main structure: hs321 needs at least one capacity, hs311
// follows the first year rule, and the four structures tested below need fixed levels. Any other
// structure requires nothing.
void Verplicht(const TCapaciteit& root, const TContext& context, QStringList& meldingen)
{
    const THoofdStructuur hs = context.Hoof;
    if (hs == hs321) {
        if (root.GetChildrenCount() == 0)
            meldingen << S("Er moet aan minstens 1 niveau capaciteiten gegeven worden");
        return;
    }
    if (hs == hs311) {
        EersteLeerjaar(root, context, meldingen);
        return;
    }
    if (!Is(hs, {hs111, hs121, hs211, hs221}))
        return;
    if (!HeeftType(root, irtcSchool))
        meldingen << S("Er moet een capaciteit op %1 niveau zijn").arg(context.Campus ? S("campus") : S("school"));
    // A campus is exempt, as Onderzoek reports this level there as unusable.
    if (!context.Campus && !HeeftType(root, irtcVestigingsplaats))
        meldingen << S("Er moet een capaciteit op vestigingsplaats niveau zijn");
    if (!HeeftType(root, irtcHoofdstructuur))
        meldingen << S("Er moet een capaciteit op hoofdstructuur niveau zijn (lager/kleuteronderwijs)");
    if (Is(hs, {hs121, hs221}) && !HeeftType(root, irtcTypeBuitengewoon))
        meldingen << S("Er moet een capaciteit op type BO niveau zijn");
}

} // namespace

// The numbers returned are level types that Onderzoek compares with the Type of each child. An
// empty list means that the node may have no children.
QList<int> ToegelatenKinderen(const TContext& context, const TCapaciteit& node)
{
    const THoofdStructuur hs = context.Hoof;
    const int type = node.Type;
    // Outside a campus a school is settled here for every structure, so the school cases further
    // down apply to a campus only.
    if (type == irtcSchool && !context.Campus)
        return Is(hs, {hs111, hs211, hs121, hs221, hs311, hs312, hs321}) ? QList<int>{1} : QList<int>{};
    const bool schoolOfVP = type == irtcSchool || type == irtcVestigingsplaats;
    if (Is(hs, {hs111, hs211})) {
        if (schoolOfVP)
            return {2};
        if (type == irtcHoofdstructuur) {
            // The code of the node decides, not that of the school: under hs111 a node with code
            // 211 is accepted and may hold type 3. Any other code raises an error, which ends the
            // whole check instead of adding a message.
            if (node.Code.trimmed() == S("111"))
                return {4};
            if (node.Code.trimmed() == S("211"))
                return {3};
            Qumoutils::RaiseClientError(S("Hoofsdtructuur %1 mag niet gebruikt worden in een school met hoofdstructuur %2")
                                            .arg(node.Code.trimmed(), context.HoofCode));
        }
        return {};
    }
    if (Is(hs, {hs121, hs221})) {
        if (schoolOfVP)
            return {2};
        if (type == irtcHoofdstructuur)
            return {5};
        return {};
    }
    if (Is(hs, {hs311, hs312})) {
        if (schoolOfVP)
            return {7, 8};
        if (type == irtcAdmGroepCombinatie)
            return {7};
        return {};
    }
    if (hs == hs321) {
        switch (type) {
        case irtcSchool:
        case irtcVestigingsplaats:
            return {5, 6, 7, 8, 9};
        case irtcTypeBuitengewoon:
            return {6, 7, 8};
        case irtcAdmGroep:
            return {6};
        case irtcAdmGroepCombinatie:
            return {6, 7};
        case irtcOpleidingsvorm:
            return {5, 6, 7, 8};
        default:
            return {};
        }
    }
    return {};
}

TUitkomst Nakijken(const TCapaciteit& root, const TContext& context)
{
    TUitkomst uitkomst;
    try {
        // Starts at the children because the root has type -1, for which ToegelatenKinderen allows
        // nothing; starting at the root would reject every top capacity.
        for (int i = 0; i < root.GetChildrenCount(); ++i)
            Onderzoek(*root.GetChild(i), context, uitkomst.Meldingen);
        Verplicht(root, context, uitkomst.Meldingen);
    } catch (const EQumoError& e) {
        // Returns before the closing remark, so a check that was cut short never reports "Geen
        // opmerkingen".
        uitkomst.Fout = e.Message();
        return uitkomst;
    }
    if (uitkomst.Meldingen.isEmpty())
        uitkomst.Meldingen << S("Geen opmerkingen");
    return uitkomst;
}

} // namespace Ircheck
