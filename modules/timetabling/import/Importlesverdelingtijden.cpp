/*
 * Builds an in-memory picture of a school's staff, subjects, rooms, classes, pupil groups and
 * teaching load from datasets, so that imported timetable lines can be matched against it. The
 * lists own their items, while details, lesson data and groups refer to them through plain
 * pointers, so a listed item has to outlive whatever points at it. That fixes the order of
 * reading: staff, subjects, rooms and classes come first, then class groups and teaching units,
 * then lesson groups, then load and agenda lesson data, and agenda points last.
 * ConvertLeerlingGroep and the two FindPersoneelGroep overloads then translate pupil keys and
 * staff lists into these objects. Missing references are reported through Log and mostly skipped,
 * so one bad row does not stop the run.
 */
#include "Importlesverdelingtijden.h"

#include "comn/Idlist.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Rtlerrors.h"

#include <algorithm>
#include <cmath>

namespace Importlesverdelingtijden {

namespace {

// Decimal hours (three places in the distribution) as the whole hours the
// load counts: rounded half to even, as the runtime library rounds.
int HeleUren(double uren)
{
    // With the default rounding mode, 2.5 gives 2, 3.5 gives 4 and 2.501 gives 3.
    return static_cast<int>(std::nearbyint(uren));
}

// Accepts a class under two names: its bare code, matched with case, or the FISCode, a space and
// the code, matched without case. With FISCode "X" and code "1A", both "1A" and "x 1a" match, but
// "1a" does not.
bool KlasIs(const TKlas* klas, const QString& code)
{
    if (!klas)
        return false;
    return klas->FCode == code
        || (klas->FISCode + QLatin1Char(' ') + klas->FCode).compare(code, Qt::CaseInsensitive) == 0;
}

// Puts keys in a canonical form, lower case and sorted, so that two lists can be compared
// regardless of order and case. Duplicates stay in, so they count in the comparison.
QStringList GesorteerdeSleutels(const QStringList& keys)
{
    QStringList sorted;
    sorted.reserve(keys.size());
    for (const QString& key : keys)
        sorted << key.toLower();
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

} // namespace

// The order of the tests sets the priority: the irregular flag beats the others, and cApuBWeken
// has a meaning only when cApuABWeken is set as well.
TWeektype GetWeekTypeFromFlags(int flags)
{
    if (flags & cApuOnregelmatig)
        return TWeektype::weekWillekeur;
    // Without the A/B flag the appointment is not tied to one of the two weeks, so it counts for
    // both.
    if (!(flags & cApuABWeken))
        return TWeektype::weekAB;
    if (flags & cApuBWeken)
        return TWeektype::weekB;
    return TWeektype::weekA;
}

// Converts a duration to lessons of 50 minutes, where a started lesson counts from its 35th
// minute: 34 gives 490 / 500 = 0, 35 gives 500 / 500 = 1, 84 still gives 1 and 85 gives 2.
int LesurenVoorMinuten(int minuten)
{
    // floor(minuten / 50 + 0.3) in whole numbers: no rounding error at 35.
    const int teller = minuten * 10 + 150;
    // Integer division truncates towards zero, so a negative numerator needs its own branch to get
    // a true floor: -20 minutes gives -50, and -((50 + 499) / 500) = -1.
    return teller >= 0 ? teller / 500 : -((-teller + 499) / 500);
}

TIDItem::~TIDItem() = default;

QString TIDItem::GetOmschrijving() const
{
    return QString();
}

QString TKlasGroep::GetOmschrijving() const
{
    if (!FKlas)
        return FCode;
    return FKlas->FCode + QLatin1Char(' ') + FCode;
}

// Matches the class by the rules of KlasIs and the group code without case. The search runs
// backwards, so the item added last wins when several match; a group without a class never
// matches.
TKlasGroep* TKlasgroepList::FindKlasgroep(const QString& klas, const QString& code) const
{
    for (int i = Count() - 1; i >= 0; --i) {
        TKlasGroep* item = Items(i);
        if (KlasIs(item->FKlas, klas) && item->FCode.compare(code, Qt::CaseInsensitive) == 0)
            return item;
    }
    return nullptr;
}

QString TLeseenheid::GetOmschrijving() const
{
    if (!FKlas)
        return S("%1 %2").arg(FPartitie, FCode);
    return S("%1 %2 %3").arg(FKlas->FCode, FPartitie, FCode);
}

// A null partitie means that any partition will do, whereas a pointer to an empty string matches
// only units whose partition is empty. ConvertLeerlingGroep relies on this difference for keys
// with two and with three parts.
TLeseenheid* TLeseenheidList::FindLeseenheid(const QString& klas, const QString* partitie, const QString& code) const
{
    for (int i = Count() - 1; i >= 0; --i) {
        TLeseenheid* item = Items(i);
        if (KlasIs(item->FKlas, klas) && item->FCode.compare(code, Qt::CaseInsensitive) == 0
            && (!partitie || item->FPartitie.compare(*partitie, Qt::CaseInsensitive) == 0))
            return item;
    }
    return nullptr;
}

// Keeps two parallel lists: position i in Leerlingen and in LeerlingObjecten describes the same
// part of the group, so both must grow together. The item may be null when ReadLesgroepen could
// not find the object; the key is kept even then.
void TLesGroep::AddLeerlingen(const QString& key, TCodeItem* item)
{
    Leerlingen << key;
    LeerlingObjecten.push_back(item);
}

// Compares the two key lists as a whole, ignoring order and case: "1A", "1B" equals "1b", "1a". A
// subset is not enough, and the cheap size test avoids building sorted copies for most unequal
// lists.
bool TLesGroep::IsKeys(const QStringList& keys) const
{
    return keys.size() == Leerlingen.size() && GesorteerdeSleutels(keys) == GesorteerdeSleutels(Leerlingen);
}

TLesGroep* TLesgroepList::FindGroep(const QStringList& keys) const
{
    for (int i = Count() - 1; i >= 0; --i)
        if (Items(i)->IsKeys(keys))
            return Items(i);
    return nullptr;
}

// Prefers the FRoepnaam and falls back on the FVoornaam when that is empty.
QString TPersoneel::volledigenaam() const
{
    return (FRoepnaam.isEmpty() ? FVoornaam : FRoepnaam) + QLatin1Char(' ') + FNaam;
}

// Searches in two full passes, so a match on FRoepnaam anywhere in the list beats a match on
// FVoornaam. If one person has "Jan" as FRoepnaam and a later one with the same surname has it as
// FVoornaam, the first is returned. Within a pass the last added wins.
TPersoneel* TPersoneelList::FindPersoneel(const QString& voornaam, const QString& naam) const
{
    for (int i = Count() - 1; i >= 0; --i) {
        TPersoneel* ps = Items(i);
        if (!ps->FRoepnaam.isEmpty() && ps->FRoepnaam.compare(voornaam, Qt::CaseInsensitive) == 0
            && ps->FNaam.compare(naam, Qt::CaseInsensitive) == 0)
            return ps;
    }
    for (int i = Count() - 1; i >= 0; --i) {
        TPersoneel* ps = Items(i);
        if (ps->FVoornaam.compare(voornaam, Qt::CaseInsensitive) == 0
            && ps->FNaam.compare(naam, Qt::CaseInsensitive) == 0)
            return ps;
    }
    return nullptr;
}

// Unlike the name search, this comparison is case-sensitive.
TPersoneel* TPersoneelList::FindCode(const QString& code) const
{
    for (int i = Count() - 1; i >= 0; --i)
        if (Items(i)->FCode == code)
            return Items(i);
    return nullptr;
}

void TPersoneelGroep::SortPS()
{
    // The sort is stable, so members whose codes differ only in case keep the order in which they
    // were added.
    std::stable_sort(FList.begin(), FList.end(), [](const TPersoneel* a, const TPersoneel* b) {
        return a->FCode.compare(b->FCode, Qt::CaseInsensitive) < 0;
    });
}

// Sorting first makes the text independent of the order in which members were added. It also
// reorders FList itself, so positions taken before the call no longer hold.
void TPersoneelGroep::MakeOmschrijving()
{
    SortPS();
    QStringList namen;
    for (const TPersoneel* ps : FList)
        namen << ps->volledigenaam();
    FOmschrijving = namen.join(S(", "));
}

// Compares by object identity. Both lists are copied before sorting, which leaves the display
// order of the group intact; the pointer order has no meaning beyond lining up equal sets.
bool TPersoneelGroep::IsList(const std::vector<TPersoneel*>& list) const
{
    if (list.size() != FList.size())
        return false;
    std::vector<TPersoneel*> a = FList;
    std::vector<TPersoneel*> b = list;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

// Compares by FID, for callers that hold only keys. Counts are checked first, and a repeated ID
// must be repeated on both sides.
bool TPersoneelGroep::IsList(const TIDList& ids) const
{
    if (ids.Count() != Count())
        return false;
    QList<qint64> a;
    QList<qint64> b;
    for (const TPersoneel* ps : FList)
        a << ps->FID;
    for (int i = 0; i < ids.Count(); ++i)
        b << ids.GetID(i);
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

// Compares by staff code, without regard to order or case.
bool TPersoneelGroep::IsList(const QStringList& codes) const
{
    if (codes.size() != Count())
        return false;
    QStringList a;
    for (const TPersoneel* ps : FList)
        a << ps->FCode;
    return GesorteerdeSleutels(a) == GesorteerdeSleutels(codes);
}

// The list takes ownership; the returned pointer lets the caller add members afterwards. The
// description is stored as given, and MakeOmschrijving can replace it once the members are known.
TPersoneelGroep* TPersoneelGroepList::Add(qint64 id, const QString& omschrijving)
{
    auto groep = std::make_unique<TPersoneelGroep>();
    groep->FID = id;
    groep->FOmschrijving = omschrijving;
    return Append(std::move(groep));
}

// The three find overloads run forwards, so the group added first wins when several have the same
// members. An empty list matches the first group without members.
TPersoneelGroep* TPersoneelGroepList::find(const std::vector<TPersoneel*>& list) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->IsList(list))
            return Items(i);
    return nullptr;
}

TPersoneelGroep* TPersoneelGroepList::find(const TIDList& ids) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->IsList(ids))
            return Items(i);
    return nullptr;
}

TPersoneelGroep* TPersoneelGroepList::find(const QStringList& codes) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->IsList(codes))
            return Items(i);
    return nullptr;
}

// FGroepType and FItem must change together, because the getters choose their static_cast by the
// type number alone. The numbers are 0 for a class, 1 for a class group, 2 for a teaching unit and
// 3 for a lesson group, the same as ResolveGroep receives.
void TLeerlingGroep::setklas(TKlas* value)
{
    FGroepType = 0;
    FItem = value;
}

void TLeerlingGroep::setKlasgroep(TKlasGroep* value)
{
    FGroepType = 1;
    FItem = value;
}

void TLeerlingGroep::setLeseenheid(TLeseenheid* value)
{
    FGroepType = 2;
    FItem = value;
}

void TLeerlingGroep::setLesGroep(TLesGroep* value)
{
    FGroepType = 3;
    FItem = value;
}

// This getter and the three after it return null when another kind of group is stored, so a caller
// can try them in turn.
TKlas* TLeerlingGroep::klas() const
{
    return FGroepType == 0 ? static_cast<TKlas*>(FItem) : nullptr;
}

TKlasGroep* TLeerlingGroep::Klasgroep() const
{
    return FGroepType == 1 ? static_cast<TKlasGroep*>(FItem) : nullptr;
}

TLeseenheid* TLeerlingGroep::Leseenheid() const
{
    return FGroepType == 2 ? static_cast<TLeseenheid*>(FItem) : nullptr;
}

TLesGroep* TLeerlingGroep::LesGroep() const
{
    return FGroepType == 3 ? static_cast<TLesGroep*>(FItem) : nullptr;
}

QString TLeerlingGroep::Omschrijving() const
{
    if (!FItem)
        return S("-geen-");
    switch (FGroepType) {
    case 0:
        return FItem->FCode;
    case 1:
    case 2: {
        // The cast getters cannot return null here, since FItem was tested above and the case
        // label fixes the type. Partition is left out of this text, unlike in the GetOmschrijving
        // of a teaching unit.
        const TKlas* k = FGroepType == 1 ? Klasgroep()->FKlas : Leseenheid()->FKlas;
        return (k ? k->FCode : QString()) + QLatin1Char(' ') + FItem->FCode;
    }
    default:
        // A lesson group belongs to no single class, so its own description is used.
        return FItem->GetOmschrijving();
    }
}

QString TLesuur::lokaalCode() const
{
    return FLokaal ? FLokaal->FCode : QString();
}

// A linked timetable line marked "R" overrides the stored week type; without such a line, or with
// another mark, FWeek applies.
TWeektype TLesuur::BerekenWeekType() const
{
    if (FRoosterlijn && FRoosterlijn->FKenmerk == S("R"))
        return TWeektype::weekWillekeur;
    return FWeek;
}

// New hours start with both origin marks off. The caller sets the one that applies after the call,
// as ReadAgendaPunten does with FQUMO.
TLesuur* TLesuren::Add(qint64 id, int dag, TDateTime begin, TDateTime einde, TWeektype week, TLokaal* lk)
{
    auto uur = std::make_unique<TLesuur>();
    uur->FID = id;
    uur->FDag = dag;
    uur->FBegin = begin;
    uur->FEind = einde;
    uur->FWeek = week;
    uur->FLokaal = lk;
    uur->FQUMO = false;
    uur->FImport = false;
    return Append(std::move(uur));
}

// Adds up FAantal over the hours marked FImport; hours that came from the agenda alone do not
// count.
int TLesuren::Gebruikt() const
{
    int gebruikt = 0;
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->FImport)
            gebruikt += Items(i)->FAantal;
    return gebruikt;
}

// The object is allocated separately and the container holds its pointer, so the returned address
// stays valid when later additions make the container grow.
TUur* TUren::Add(qint64 ltdID, int isID, int aantal, qint64 vakID)
{
    auto uur = std::make_unique<TUur>();
    uur->FLTDID = ltdID;
    uur->FISID = isID;
    uur->FAantal = aantal;
    uur->FVak = vakID;
    FItems.push_back(std::move(uur));
    return FItems.back().get();
}

TUur* TUren::findUur(qint64 ltdID) const
{
    for (int i = Count() - 1; i >= 0; --i)
        if (Items(i)->FLTDID == ltdID)
            return Items(i);
    return nullptr;
}

TDetail* TLesverdeling::Add(TPersoneel* ps, bool coop, const QString& vak, const TLeerlingGroep& groep)
{
    auto detail = std::make_unique<TDetail>();
    detail->FPS = ps;
    detail->FCoop = coop;
    detail->FVak = vak;
    detail->FLLgroep = groep;
    FItems.push_back(std::move(detail));
    return FItems.back().get();
}

// Finds the load detail for one combination of person, coop mark, subject and pupil group. The
// person is compared by pointer and the subject code without case.
TDetail* TLesverdeling::FindDetail(TPersoneel* ps, bool coop, const QString& vak, const TLeerlingGroep& groep) const
{
    for (int i = Count() - 1; i >= 0; --i) {
        TDetail* d = Items(i);
        if (d->FPS != ps || d->FCoop != coop || d->FVak.compare(vak, Qt::CaseInsensitive) != 0)
            continue;
        // A group without an item never equals another, not even another empty one.
        if (!d->FLLgroep.FItem || !groep.FItem)
            continue;
        // IDs are unique within one kind of group at most, so the class name is compared as well:
        // a class with ID 12 is not the class group with ID 12.
        if (d->FLLgroep.FItem->ClassName() == groep.FItem->ClassName() && d->FLLgroep.FItem->FID == groep.FItem->FID)
            return d;
    }
    return nullptr;
}

// One person can have several details, for instance for different subjects, so the search goes on
// to the next detail when the present one has no hours for this line.
TUur* TLesverdeling::FindUurFromLTD(qint64 ltdID, qint64 psID) const
{
    for (int i = Count() - 1; i >= 0; --i) {
        TDetail* d = Items(i);
        if (!d->FPS || d->FPS->FID != psID)
            continue;
        if (TUur* uur = d->FUren.findUur(ltdID))
            return uur;
    }
    return nullptr;
}

// Derives the type number from the actual object, so number and pointer cannot disagree. A null or
// unsupported group throws before FGroep is assigned; callers must have resolved the group first.
void TLesData::SetGroep(TCodeItem* groep)
{
    if (dynamic_cast<TKlas*>(groep))
        FGroeptype = 0;
    else if (dynamic_cast<TKlasGroep*>(groep))
        FGroeptype = 1;
    else if (dynamic_cast<TLeseenheid*>(groep))
        FGroeptype = 2;
    else if (dynamic_cast<TLesGroep*>(groep))
        FGroeptype = 3;
    else
        throw Exception(S("niet ondersteunde groep type : ") + (groep ? groep->ClassName() : S("nil")));
    FGroep = groep;
}

TLesData* TLesDataList::Add(qint64 id, TPersoneelGroep* pg, TPersoneel* ps, TVak* vak, TCodeItem* groep,
                            TLokaal* lokaal)
{
    // Lesson data belongs to one person or to one staff group. Both at once is refused before
    // anything is created; the pointer that does not apply stays null.
    if (pg && ps)
        throw Exception(S("Personeelgroep en personeel kunnen niet samen"));
    auto data = std::make_unique<TLesData>();
    data->FID = id;
    data->PersoneelGroep = pg;
    data->Personeel = ps;
    data->FVak = vak;
    data->Flokaal = lokaal;
    // If SetGroep throws, the unique_ptr frees the half-built record and the list remains
    // unchanged.
    data->SetGroep(groep);
    return Append(std::move(data));
}

// All five fields are compared by pointer, null included: data without a room is found only by
// passing a null room.
TLesData* TLesDataList::FindLesdata(TPersoneelGroep* pg, TPersoneel* ps, TVak* vak, TCodeItem* groep,
                                    TLokaal* lokaal) const
{
    for (int i = Count() - 1; i >= 0; --i) {
        TLesData* d = Items(i);
        if (d->PersoneelGroep == pg && d->Personeel == ps && d->FVak == vak && d->FGroep == groep
            && d->Flokaal == lokaal)
            return d;
    }
    return nullptr;
}

TRoosterLijn* TRooster::Add(TPersoneelGroep* pg, TPersoneel* ps, bool coop, const QString& vak,
                            const QStringList& ll, TWeektype week, int dag, TDateTime begin, TDateTime einde)
{
    auto lijn = std::make_unique<TRoosterLijn>();
    lijn->FPG = pg;
    lijn->FPers = ps;
    lijn->FCoop = coop;
    lijn->FVak = vak;
    lijn->FLL = ll;
    lijn->FWeek = week;
    lijn->FDag = dag;
    lijn->FBegin = begin;
    lijn->FEinde = einde;
    FItems.push_back(std::move(lijn));
    return FItems.back().get();
}

// The list owns the line, so erasing destroys it and pointers to it become invalid. The method
// returns at once because the erase also invalidates the iterator; a line that is not in the list
// is ignored.
void TRooster::Remove(TRoosterLijn* lijn)
{
    for (auto it = FItems.begin(); it != FItems.end(); ++it)
        if (it->get() == lijn) {
            FItems.erase(it);
            return;
        }
}

TLesItem* TLesItemCollection::Add()
{
    FItems.push_back(std::make_unique<TLesItem>());
    return FItems.back().get();
}

// Staff codes are compared with case, and the last added item wins.
TLesItem* TLesItemCollection::FindPersoneel(const QString& psCode) const
{
    for (int i = Count() - 1; i >= 0; --i)
        if (Items(i)->PScode == psCode)
            return Items(i);
    return nullptr;
}

// --- the run ---------------------------------------------------------------

TTijdenImport::TTijdenImport()
    : uurlengte(Sysutils::EncodeTime(0, 50, 0, 0)),
      PSingelezenPersgroepen(std::make_unique<TIDList>()),
      FouteAgendapuntenIDs(std::make_unique<TIDList>())
{
}

TTijdenImport::~TTijdenImport() = default;

void TTijdenImport::Log(const QString& text)
{
    // Logging is optional: without a logger the text is dropped.
    if (FLogger)
        FLogger(text);
}

// Rebuilds the current record of cds as one readable line for the log, so cds must be set.
QString TTijdenImport::CsvRecord() const
{
    QStringList waarden;
    for (int i = 0; i < cds->FieldCount(); ++i) {
        QString waarde = cds->Fields(i)->AsString();
        // Values with a space or semicolon get quotes, so they stay recognisable as one field
        // between the "; " separators: Jan Peeters becomes "Jan Peeters". A value that already
        // starts with a quote is left alone.
        if (!waarde.startsWith(QLatin1Char('"')) && (waarde.contains(QLatin1Char(' ')) || waarde.contains(QLatin1Char(';'))))
            waarde = QLatin1Char('"') + waarde + QLatin1Char('"');
        waarden << waarde;
    }
    return waarden.join(S("; "));
}

void TTijdenImport::LogLijn(const QString& nr, const QString& text)
{
    Log(S("Lijn nr ") + nr + S(": ") + text);
    // CsvRecord dereferences cds, so the record is added only when there is one.
    if (cds)
        Log(CsvRecord());
}

// Keeps the unknown room codes sorted and unique without regard to case, which the early exits
// depend on. With A1 and C3 present, B2 passes A1 and is inserted before C3, while a1 stops at A1
// and leaves the first spelling in place.
void TTijdenImport::AddLokaalNietGekend(const QString& code)
{
    for (int i = 0; i < LokaalNietGekend.size(); ++i) {
        const int c = LokaalNietGekend.at(i).compare(code, Qt::CaseInsensitive);
        if (c == 0)
            return;
        if (c > 0) {
            LokaalNietGekend.insert(i, code);
            return;
        }
    }
    LokaalNietGekend << code;
}

// Fills pers, which the load, lesson data and staff groups look people up in, so it has to run
// before those. CDSAID supplies the agenda key for each person.
void TTijdenImport::ReadPersoneel(TDataSet& data, TDataSet& CDSAID)
{
    Log(S("Inlezen personeel"));
    // A dataset that the caller already opened is used as it is; First() in the loop puts it back
    // at the start.
    if (!data.Active())
        data.Open();
    if (!CDSAID.Active())
        CDSAID.Open();
    int aantal = 0;
    for (data.First(); !data.Eof(); data.Next()) {
        auto ps = std::make_unique<TPersoneel>();
        ps->FID = data.FieldByName(S("PS_ID"))->AsLargeInt();
        ps->FRoepnaam = data.FieldByName(S("PS_ROEPNAAM"))->AsString();
        ps->FVoornaam = data.FieldByName(S("PS_VOORNAAM"))->AsString();
        ps->FNaam = data.FieldByName(S("PS_NAAM"))->AsString();
        ps->FCode = data.FieldByName(S("PS_CODE"))->AsString();
        if (CDSAID.Locate(S("PS_ID"), QVariant(ps->FID))) {
            ps->FAgendaFK = CDSAID.FieldByName(S("A_ID"))->AsLargeInt();
        } else {
            Log(S("Geen agenda gevonden voor %1 %2").arg(ps->FVoornaam, ps->FNaam));
            // A person without an agenda is still kept, with 0 as the mark for "none", because the
            // load may refer to that person.
            ps->FAgendaFK = 0;
        }
        pers.Append(std::move(ps));
        ++aantal;
    }
    Log(S("%1 personeelsleden ingelezen").arg(aantal));
    Log(QString());
}

void TTijdenImport::ReadVakken(TDataSet& data)
{
    Log(S("Inlezen vakken"));
    if (!data.Active())
        data.Open();
    int aantal = 0;
    for (data.First(); !data.Eof(); data.Next()) {
        // The last argument is -1 where rooms and classes pass their agenda key; subjects are read
        // without one.
        TVak* v = vak.Add(data.FieldByName(S("IV_ID"))->AsLargeInt(), data.FieldByName(S("IS_ID"))->AsInteger(),
                          data.FieldByName(S("IV_Code"))->AsString(), data.FieldByName(S("IS_Code"))->AsString(), -1);
        v->FOMschrijving = data.FieldByName(S("IV_Naamgebruiker"))->AsString();
        ++aantal;
    }
    Log(S("%1 vakken ingelezen").arg(aantal));
    Log(QString());
}

void TTijdenImport::ReadLokalen(TDataSet& data)
{
    Log(S("Inlezen lokalen"));
    if (!data.Active())
        data.Open();
    int aantal = 0;
    for (data.First(); !data.Eof(); data.Next()) {
        TLokaal* lk = lokaal.Add(data.FieldByName(S("LK_ID"))->AsLargeInt(), data.FieldByName(S("IS_ID"))->AsInteger(),
                                 data.FieldByName(S("LK_Code"))->AsString(), data.FieldByName(S("IS_Code"))->AsString(),
                                 data.FieldByName(S("LK_Agenda_FK"))->AsLargeInt());
        lk->FOmschrijving = data.FieldByName(S("LK_Omschrijving"))->AsString();
        ++aantal;
    }
    Log(S("%1 lokalen ingelezen").arg(aantal));
    Log(QString());
}

// Must run before the class groups and teaching units are read, since those look up their class
// here.
void TTijdenImport::ReadKlassen(TDataSet& data)
{
    Log(S("Inlezen klassen"));
    if (!data.Active())
        data.Open();
    int aantal = 0;
    for (data.First(); !data.Eof(); data.Next()) {
        klas.Add(data.FieldByName(S("KL_ID"))->AsLargeInt(), data.FieldByName(S("IS_ID"))->AsInteger(),
                 data.FieldByName(S("KL_Code"))->AsString(), data.FieldByName(S("IS_Code"))->AsString(),
                 data.FieldByName(S("KL_Agenda_FK"))->AsLargeInt());
        ++aantal;
    }
    Log(S("%1 klassen ingelezen").arg(aantal));
    Log(QString());
}

void TTijdenImport::ReadKlasgroepen(TDataSet& data)
{
    Log(S("inlezen klasgroepen"));
    if (!data.Active())
        data.Open();
    int aantal = 0;
    for (data.First(); !data.Eof(); data.Next()) {
        const qint64 kgID = data.FieldByName(S("KG_ID"))->AsLargeInt();
        const qint64 klID = data.FieldByName(S("KL_ID"))->AsLargeInt();
        TKlas* k = klas.FindID(klID);
        // Every class group that enters the list this way therefore has a class. One without a
        // class would never be found by FindKlasgroep anyway.
        if (!k) {
            Log(S("Klas met ID %1 niet gevonden bij inlezen klasgroep met ID %2").arg(klID).arg(kgID));
            continue;
        }
        // The code normally taken from IS_Code is left empty; lookups use the FISCode of the
        // linked class instead.
        TKlasGroep* kg = klasgroep.Add(kgID, data.FieldByName(S("IS_ID"))->AsInteger(),
                                       data.FieldByName(S("KG_Code"))->AsString(), QString(),
                                       data.FieldByName(S("KG_Agenda_FK"))->AsLargeInt());
        kg->FKlas = k;
        ++aantal;
    }
    Log(S("%1 klasgroepen ingelezen").arg(aantal));
    Log(QString());
}

void TTijdenImport::ReadLeseenheden(TDataSet& data)
{
    Log(S("Inlezen leseenheden"));
    if (!data.Active())
        data.Open();
    int aantal = 0;
    for (data.First(); !data.Eof(); data.Next()) {
        const qint64 leID = data.FieldByName(S("LE_ID"))->AsLargeInt();
        const qint64 klID = data.FieldByName(S("KL_ID"))->AsLargeInt();
        TKlas* k = klas.FindID(klID);
        // As with class groups, a unit whose class is unknown is reported and left out, so FKlas
        // is set for the units read here.
        if (!k) {
            Log(S("Klas met ID %1 niet gevonden bij inlezen leseenheid met ID %2").arg(klID).arg(leID));
            continue;
        }
        TLeseenheid* le = leseenheid.Add(leID, data.FieldByName(S("IS_ID"))->AsInteger(),
                                         data.FieldByName(S("LE_Code"))->AsString(), QString(),
                                         data.FieldByName(S("LE_Agenda_FK"))->AsLargeInt());
        le->FPartitie = data.FieldByName(S("KR_Code"))->AsString();
        le->FKlas = k;
        ++aantal;
    }
    Log(S("%1 leseenheden ingelezen").arg(aantal));
    Log(QString());
}

// Expects the rows of one lesson group to follow each other, as a new group starts whenever LG_ID
// changes. Needs classes, class groups and units to be loaded, because each part is linked to its
// object.
void TTijdenImport::ReadLesgroepen(TDataSet& data, bool GeenPartities)
{
    Log(S("Inlezen lesgroepen"));
    if (!data.Active())
        data.Open();
    int aantal = 0;
    TLesGroep* groep = nullptr;
    for (data.First(); !data.Eof(); data.Next()) {
        const qint64 lgID = data.FieldByName(S("LG_ID"))->AsLargeInt();
        if (!groep || groep->FID != lgID) {
            auto nieuw = std::make_unique<TLesGroep>();
            nieuw->FID = lgID;
            nieuw->FOmschrijving = data.FieldByName(S("LG_Omschrijving"))->AsString();
            nieuw->FISID = data.FieldByName(S("IS_ID"))->AsInteger();
            groep = lesgroep.Append(std::move(nieuw));
            ++aantal;
        }
        const int type = data.FieldByName(S("LSD_TYPEGROEPDEEL"))->AsInteger();
        const qint64 deelID = data.FieldByName(S("LSD_GROEPDEEL_FK"))->AsLargeInt();
        // The key must be spelled like the keys of a timetable line, since FindGroep compares
        // text. For class 1A, partition P and code X, a class gives "1A" and a class group "1A^X".
        // A unit gives "1A^P^X" with FEDT and "1AP^X" without it, when partitions are used.
        QString key = data.FieldByName(S("KL_code"))->AsString();
        if (type == 2) {
            if (FEDT)
                key += QLatin1Char('^');
            if (!GeenPartities)
                key += data.FieldByName(S("KR_Code"))->AsString();
        }
        if (type == 1 || type == 2)
            key += QLatin1Char('^') + data.FieldByName(S("code"))->AsString();
        // Stays null for an unknown type or a part that was not loaded; the key is added
        // regardless, so the group still matches on its complete list of keys.
        TCodeItem* item = nullptr;
        if (type == 0)
            item = klas.FindID(deelID);
        else if (type == 1)
            item = klasgroep.FindID(deelID);
        else if (type == 2)
            item = leseenheid.FindID(deelID);
        groep->AddLeerlingen(key, item);
    }
    Log(S("%1 lesgroepen ingelezen").arg(aantal));
    Log(QString());
}

// Turns a type number and key into a filled group. On failure it returns false and leaves groep
// untouched, so the caller must test the result before using it.
bool TTijdenImport::ResolveGroep(int groepType, qint64 groepFK, TLeerlingGroep& groep)
{
    switch (groepType) {
    case 0:
        if (TKlas* k = klas.FindID(groepFK)) {
            groep.setklas(k);
            return true;
        }
        break;
    case 1:
        if (TKlasGroep* kg = klasgroep.FindID(groepFK)) {
            groep.setKlasgroep(kg);
            return true;
        }
        break;
    case 2:
        if (TLeseenheid* le = leseenheid.FindID(groepFK)) {
            groep.setLeseenheid(le);
            return true;
        }
        break;
    case 3:
        if (TLesGroep* lg = lesgroep.FindID(groepFK)) {
            groep.setLesGroep(lg);
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

// Builds the lesson data that agenda points refer to. Staff, subjects, rooms and all kinds of
// pupil groups must be loaded first; staff groups are fetched on demand by FindPersoneelGroep.
void TTijdenImport::ReadAgendaLesdata(TDataSet& data)
{
    Log(S("Inlezen agendalesdata"));
    if (!data.Active())
        data.Open();
    for (data.First(); !data.Eof(); data.Next()) {
        const qint64 aldID = data.FieldByName(S("ALD_ID"))->AsLargeInt();
        TVak* v = vak.FindID(data.FieldByName(S("ALD_VAK_FK"))->AsLargeInt());
        TPersoneel* ps = nullptr;
        TPersoneelGroep* pg = nullptr;
        const qint64 persFK = data.FieldByName(S("ALD_PERSONEEL_FK"))->AsLargeInt();
        // Type 0 refers to one person and other values to a staff group, so at most one of ps and
        // pg is set, as Lesdata.Add requires.
        if (data.FieldByName(S("ALD_PERSONEELTYPE"))->AsInteger() == 0)
            ps = pers.FindID(persFK);
        else
            pg = FindPersoneelGroep(static_cast<int>(persFK));
        TLokaal* lk = lokaal.FindID(data.FieldByName(S("ALD_LOKAAL_FK"))->AsLargeInt());
        const qint64 groepFK = data.FieldByName(S("ALD_GROEP_FK"))->AsLargeInt();
        TCodeItem* groep = nullptr;
        // These numbers run one higher than those of ResolveGroep: a class is 1 here and 0 there.
        // The two cannot be swapped.
        switch (data.FieldByName(S("ALD_GROEPTYPE"))->AsInteger()) {
        case 1:
            groep = klas.FindID(groepFK);
            break;
        case 2:
            groep = klasgroep.FindID(groepFK);
            break;
        case 3:
            groep = leseenheid.FindID(groepFK);
            break;
        case 4:
            groep = lesgroep.FindID(groepFK);
            break;
        default:
            break;
        }
        // A missing room is accepted, but group, subject and staff are required. The test on groep
        // also keeps SetGroep from throwing on null.
        if (groep && v && (ps || pg)) {
            TLesData* ld = Lesdata.Add(aldID, pg, ps, v, groep, lk);
            // MultiPersoneel only refers to the record; Lesdata remains the owner.
            if (pg)
                MultiPersoneel.push_back(ld);
        } else {
            Log(S("foutieve agendalesdata voor ALD_ID=%1").arg(aldID));
        }
    }
    Log(S("%1 lesdata records ingelezen").arg(Lesdata.Count()));
    Log(QString());
}

// Finds the hours of a person for one load line, creating the detail and the hours when they do
// not exist yet. New hours start at 0 because ReadLesverdeling adds to them. Returns null only
// when the person is unknown.
TUur* TTijdenImport::ResolveUur(qint64 psID, bool coop, const QString& vakCode, const TLeerlingGroep& groep,
                                qint64 ltdID, int isID, qint64 vakID)
{
    TPersoneel* ps = pers.FindID(psID);
    if (!ps) {
        Log(S("Personeelslid met ID %1 niet gevonden").arg(psID));
        return nullptr;
    }
    TDetail* detail = lesverdeling.FindDetail(ps, coop, vakCode, groep);
    if (!detail)
        detail = lesverdeling.Add(ps, coop, vakCode, groep);
    TUur* uur = detail->FUren.findUur(ltdID);
    if (!uur)
        uur = detail->FUren.Add(ltdID, isID, 0, vakID);
    return uur;
}

// Divides the hours of each load line between its titular and the substitutes. Rows of one LTD_ID
// must follow each other, each naming at most one substitute; the line total is taken from the
// first row. People and pupil groups must be loaded beforehand.
void TTijdenImport::ReadLesverdeling(TDataSet& data)
{
    Log(S("Inlezen lesverdeling"));
    if (!data.Active())
        data.Open();
    // Marks that no line is open yet, so that the first row starts one whatever its LTD_ID is.
    bool eerste = true;
    qint64 huidigeLijn = 0;
    TUur* titularis = nullptr;
    int rest = 0;
    // The hours of a line that no substitute took stay with its titular.
    const auto sluitLijn = [&]() {
        // For a line of 5 hours with substitutes for 2 and 1, rest goes 5, 3, 2 and the titular
        // gets 2. When the substitutes take everything, or more, nothing is added.
        if (titularis && rest > 0)
            titularis->FAantal += rest;
    };
    for (data.First(); !data.Eof(); data.Next()) {
        if (data.FieldByName(S("PS_ID"))->AsLargeInt() == 0)
            continue;
        const qint64 ltdID = data.FieldByName(S("LTD_ID"))->AsLargeInt();
        const bool coop = data.FieldByName(S("coopdracht"))->AsString() == S("+");
        const QString vakCode = data.FieldByName(S("IV_Code"))->AsString();
        const qint64 vakID = data.FieldByName(S("IV_ID"))->AsLargeInt();
        const int isID = data.FieldByName(S("IS_ID"))->AsInteger();
        const int groepType = data.FieldByName(S("LTD_GroepType"))->AsInteger();
        const qint64 groepFK = data.FieldByName(S("LTD_Groep_FK"))->AsLargeInt();
        TLeerlingGroep groep;
        const bool groepGevonden = ResolveGroep(groepType, groepFK, groep);
        if (eerste || ltdID != huidigeLijn) {
            // The previous line must be closed before titularis and rest are overwritten, or its
            // remaining hours would be lost.
            if (!eerste)
                sluitLijn();
            eerste = false;
            huidigeLijn = ltdID;
            // Reset so that a line whose group or person is not found cannot give its hours to the
            // titular of the line before.
            titularis = nullptr;
            if (groepGevonden)
                titularis = ResolveUur(data.FieldByName(S("PS_ID"))->AsLargeInt(), coop, vakCode, groep, ltdID, isID,
                                       vakID);
            else
                Log(S("Leerlingengroep type %1 met ID %2 niet gevonden").arg(groepType).arg(groepFK));
            if (titularis)
                titularis->FVervanging = false;
            rest = HeleUren(data.FieldByName(S("LTD_Uren"))->AsFloat());
        }
        TField* verv = data.FieldByName(S("Verv_ID"));
        if (!verv->IsNull()) {
            const int uren = HeleUren(data.FieldByName(S("LTV_AantalUren"))->AsFloat());
            TUur* vervanger = nullptr;
            if (groepGevonden)
                vervanger = ResolveUur(verv->AsLargeInt(), coop, vakCode, groep, ltdID, isID, vakID);
            else
                Log(S("Leerlingengroep type %1 met ID %2 niet gevonden").arg(groepType).arg(groepFK));
            if (vervanger) {
                vervanger->FAantal += uren;
                vervanger->FVervanging = true;
            }
            // The hours are taken off even if the substitute could not be resolved, so they do not
            // fall back to the titular.
            rest -= uren;
        }
    }
    // The last line has no following row to close it; with no usable rows there is nothing to
    // close.
    if (!eerste)
        sluitLijn();
    Log(S("Lesverdeling ingelezen"));
    Log(QString());
    DebugLesverdeling();
}

// Attaches each agenda point to the hours it belongs to, so it needs both the lesson data and the
// load to be complete. Points without known lesson data are logged and skipped.
void TTijdenImport::ReadAgendaPunten(TDataSet& data)
{
    Log(S("Inlezen agendapunten"));
    if (!data.Active())
        data.Open();
    int aantal = 0;
    for (data.First(); !data.Eof(); data.Next()) {
        const qint64 apuID = data.FieldByName(S("APU_ID"))->AsLargeInt();
        const qint64 aldID = data.FieldByName(S("APU_AgendaLesdata_FK"))->AsLargeInt();
        TLesData* ld = Lesdata.FindID(aldID);
        if (!ld) {
            Log(S("AgendaLesdata ID %1 niet gevonden").arg(aldID));
            continue;
        }
        const int flags = data.FieldByName(S("APU_Flags"))->AsInteger();
        const TDateTime van = data.FieldByName(S("APU_Van"))->AsDateTime();
        const TDateTime tot = data.FieldByName(S("APU_Tot"))->AsDateTime();
        TWeektype week = TWeektype::weekA;
        if (!(flags & cApuABWeken))
            week = TWeektype::weekAB;
        else if (flags & cApuBWeken)
            week = TWeektype::weekB;
        // The lesson data itself is the default destination. It is used for staff groups, and for
        // a single person whose load line cannot be found.
        TLesuren* uren = &ld->FLesuren;
        if (ld->Personeel) {
            const qint64 bron = data.FieldByName(S("APU_Bron_FK"))->AsLargeInt();
            // APU_Bron_FK is looked up as a load line ID, but only among the details of this
            // person, because titular and substitutes each have their own hours for the same line.
            if (TUur* uur = lesverdeling.FindUurFromLTD(bron, ld->Personeel->FID)) {
                uren = &uur->FLesuren;
            } else {
                Log(S("ALD_ID:%1: Lesverdeling detail ID %2 niet gevonden voor %3 (ID %4)")
                        .arg(ld->FID)
                        .arg(bron)
                        .arg(ld->Personeel->volledigenaam())
                        .arg(ld->Personeel->FID));
                // The point is still added below, under the lesson data, and is also remembered
                // here with that data.
                FouteAgendapuntenIDs->AddObject(static_cast<int>(apuID), ld);
            }
        }
        // Only weekday and clock times are kept, so points on different dates but the same weekday
        // and time look alike and differ just in their ID.
        TLesuur* uur = uren->Add(apuID, Dateutils::DayOfTheWeek(van), Dateutils::TimeOf(van), Dateutils::TimeOf(tot), week, ld->Flokaal);
        // Has to follow Add, which sets the mark to false.
        uur->FQUMO = true;
        ++aantal;
    }
    Log(S("%1 agendapunten ingelezen").arg(aantal));
    Log(QString());
}

// Resolves the pupil keys of a timetable line to a known group and stores it in FLLGroep. One key
// is split on "^" into class, optional partition and code; several keys together must form an
// existing lesson group. On false, FLLGroep has not been changed.
bool TTijdenImport::ConvertLeerlingGroep(TRoosterLijn& lijn)
{
    const QChar sep = QLatin1Char('^');
    if (lijn.FLL.size() == 1) {
        const QString key = lijn.FLL.at(0);
        const QStringList delen = key.split(sep);
        if (delen.size() == 1) {
            if (TKlas* k = klas.FindCode(key)) {
                lijn.FLLGroep.setklas(k);
                return true;
            }
            LogLijn(lijn.FNr, S("Klas \"%1\" niet gevonden in lesverdeling").arg(key));
            return false;
        }
        if (delen.size() == 2) {
            // "1A^X" does not say which kind of group X is. Class groups are tried first, so they
            // win over a teaching unit with the same code.
            if (TKlasGroep* kg = klasgroep.FindKlasgroep(delen.at(0), delen.at(1))) {
                lijn.FLLGroep.setKlasgroep(kg);
                return true;
            }
            // The null pointer makes the search ignore the partition, as a key with two parts
            // names none.
            if (TLeseenheid* le = leseenheid.FindLeseenheid(delen.at(0), nullptr, delen.at(1))) {
                lijn.FLLGroep.setLeseenheid(le);
                return true;
            }
            LogLijn(lijn.FNr,
                    S("Klasgroep of leseenheid \"%1\" in klas \"%2\" niet gevonden").arg(delen.at(1), delen.at(0)));
            return false;
        }
        // Class, partition and unit; a further "^" stays part of the unit.
        const QString unit = delen.mid(2).join(sep);
        // For "1A^P^X^Y" this looks for unit "X^Y" in partition P of class 1A. The partition must
        // match here, even when it is empty.
        if (TLeseenheid* le = leseenheid.FindLeseenheid(delen.at(0), &delen.at(1), unit)) {
            lijn.FLLGroep.setLeseenheid(le);
            return true;
        }
        LogLijn(lijn.FNr, S("Leseenheid \"%1\" van partitie \"%2\" in klas \"%3\" niet gevonden")
                              .arg(unit, delen.at(1), delen.at(0)));
        return false;
    }
    // A line without pupils fails without a message.
    if (lijn.FLL.isEmpty())
        return false;
    // The line must name exactly the parts of the lesson group, in any order; a group with one
    // part more or less does not match.
    if (TLesGroep* lg = lesgroep.FindGroep(lijn.FLL)) {
        lijn.FLLGroep.setLesGroep(lg);
        return true;
    }
    LogLijn(lijn.FNr, S("Geen bestaande lesgroep gevonden"));
    Log(S("   Onderdelen lesgroep: "));
    // The const view keeps Qt from detaching the shared list during the loop, and the copy of key
    // is needed because replace changes the string in place.
    for (const QString& key : std::as_const(lijn.FLL))
        Log(S("      ") + QString(key).replace(sep, S(" / ")));
    return false;
}

// Returns a staff group by its ID, from memory if known and otherwise from the database, after
// which it is kept in PersGroepen. Returns null when the group does not exist or the datasets are
// not set. Members are looked up in pers, so staff must be loaded.
TPersoneelGroep* TTijdenImport::FindPersoneelGroep(int aPGID)
{
    if (TPersoneelGroep* groep = PersGroepen.FindID(aPGID))
        return groep;
    TPersoneelGroep* groep = nullptr;
    if (!FCDSPGR || !FCDSPGD)
        return nullptr;
    // Closing first makes Open run the query again with the new parameters. Both datasets serve
    // the two overloads: one passes a group ID with -1 for the person, the other the reverse, so
    // both parameters must be set each time.
    FCDSPGR->Close();
    FCDSPGR->ParamByName(S("PGR_ID"))->SetAsInteger(aPGID);
    FCDSPGR->ParamByName(S("PS_ID"))->SetAsInteger(-1);
    FCDSPGR->Open();
    if (!FCDSPGR->IsEmpty()) {
        groep = PersGroepen.Add(aPGID, FCDSPGR->FieldByName(S("PGR_Omschrijving"))->AsString());
        FCDSPGD->Close();
        FCDSPGD->ParamByName(S("PGR_ID"))->SetAsInteger(aPGID);
        FCDSPGD->ParamByName(S("PS_ID"))->SetAsInteger(-1);
        FCDSPGD->Open();
        for (FCDSPGD->First(); !FCDSPGD->Eof(); FCDSPGD->Next()) {
            const qint64 psID = FCDSPGD->FieldByName(S("PGD_Personeel_FK"))->AsLargeInt();
            // An unknown member is reported and left out, so the group in memory can be smaller
            // than the stored one and then matches a shorter staff list.
            if (TPersoneel* ps = pers.FindID(psID))
                groep->Add(ps);
            else
                Log(S("Personeelslid met ID %1 niet teruggevonden in lesverdeling, maar zit in een personeelgroep van een agendapunt")
                        .arg(psID));
        }
    }
    FCDSPGR->Close();
    FCDSPGD->Close();
    return groep;
}

// Returns the group with exactly these people, in three steps: groups already in memory, then the
// stored groups of the first person, and finally a new group. The result is never null, even for
// an empty list.
TPersoneelGroep* TTijdenImport::FindPersoneelGroep(const TIDList& PSList)
{
    if (TPersoneelGroep* groep = PersGroepen.find(PSList))
        return groep;
    // Loading the groups of the first person is enough, since a group that holds everyone on the
    // list holds that person too. The count test protects GetID(0), and the list of handled people
    // prevents a second query for the same person.
    if (PSList.Count() > 0 && !PSingelezenPersgroepen->Contains(PSList.GetID(0)) && FCDSPGR && FCDSPGD) {
        const int psID = PSList.GetID(0);
        FCDSPGR->Close();
        FCDSPGR->ParamByName(S("PS_ID"))->SetAsInteger(psID);
        FCDSPGR->ParamByName(S("PGR_ID"))->SetAsInteger(-1);
        FCDSPGR->Open();
        FCDSPGD->Close();
        FCDSPGD->ParamByName(S("PS_ID"))->SetAsInteger(psID);
        FCDSPGD->ParamByName(S("PGR_ID"))->SetAsInteger(-1);
        FCDSPGD->Open();
        qint64 huidige = 0;
        bool eerste = true;
        TPersoneelGroep* nieuw = nullptr;
        for (FCDSPGD->First(); !FCDSPGD->Eof(); FCDSPGD->Next()) {
            const qint64 pgrID = FCDSPGD->FieldByName(S("PGD_Personeelgroep_FK"))->AsLargeInt();
            // Rows must come grouped by staff group. If a group came back later, it would be known
            // by then and its remaining members would be skipped.
            if (eerste || pgrID != huidige) {
                eerste = false;
                huidige = pgrID;
                nieuw = nullptr;
                // For a group already in memory nieuw stays null and its rows are passed over;
                // adding them again would double its members and break the comparison in IsList.
                if (!PersGroepen.FindID(pgrID)) {
                    QString omschrijving;
                    if (FCDSPGR->Locate(S("PGR_ID"), QVariant(pgrID)))
                        omschrijving = FCDSPGR->FieldByName(S("PGR_Omschrijving"))->AsString();
                    nieuw = PersGroepen.Add(pgrID, omschrijving);
                }
            }
            if (!nieuw)
                continue;
            const qint64 lidID = FCDSPGD->FieldByName(S("PGD_Personeel_FK"))->AsLargeInt();
            if (TPersoneel* ps = pers.FindID(lidID))
                nieuw->Add(ps);
            else
                Log(S("Personeelslid met ID %1 niet teruggevonden in lesverdeling, maar zit in een personeelgroep van een agendapunt")
                        .arg(lidID));
        }
        FCDSPGR->Close();
        FCDSPGD->Close();
        // Recorded even when the person turned out to have no groups, so the empty result is not
        // queried again.
        PSingelezenPersgroepen->Add(psID);
        // The groups just loaded may include the wanted one, so the search is repeated before a
        // new group is made.
        if (TPersoneelGroep* groep = PersGroepen.find(PSList))
            return groep;
    }
    // The ID -1 marks a group that did not come from the database. Several such groups can exist
    // side by side, so they have to be told apart by members and not by ID.
    TPersoneelGroep* groep = PersGroepen.Add(-1, QString());
    for (int i = 0; i < PSList.Count(); ++i) {
        if (TPersoneel* ps = pers.FindID(PSList.GetID(i)))
            groep->Add(ps);
        else
            Log(S("Personeelslid met ID %1 niet teruggevonden in lesverdeling, maar zit in te importeren personeelgroep")
                    .arg(PSList.GetID(i)));
    }
    // Must come after the members are added, as the description is built from their names, in
    // order of staff code.
    groep->MakeOmschrijving();
    return groep;
}

} // namespace Importlesverdelingtijden
