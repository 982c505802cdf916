/*
 * Reads a person's assignments and service interruptions from datasets into owned records, then
 * spreads them as load-weighted periods over period lists supplied by the caller. An assignment
 * split tests each record against its reference date, makes a period template holding the load
 * fraction, and adds it under a source id derived from the record's ID. The interruption splits
 * add templates with the load negated, and search the lists for those source ids to find where the
 * related assignment went. The assignment split must therefore run first on the same collection.
 */
#include "staff/Opdrachten.h"

#include "staff/Ancienperiodes.h"
#include "types/Dbchecks.h"

#include "comn/Idlist.h"
#include "db/Db.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Textutils.h"

#include <algorithm>

namespace {

QString IsoDate(const QDate& date)
{
    return Sysutils::FormatDateTime(QStringLiteral("yyyy-mm-dd"), date);
}

// hours over full-time hours; a record without full-time hours has no load.
double LoadFraction(double uren, double volledigeUren)
{
    // Guards the division: 10 hours out of 20 gives 0.5, while 10 out of 0 gives 0.0 instead of
    // infinity.
    return volledigeUren == 0.0 ? 0.0 : uren / volledigeUren;
}

QDate Earliest(const QDate& a, const QDate& b)
{
    return std::min(a, b);
}

// Adds the assignment's span, from its start to tot, to the list; a span
// cut off before its start adds nothing. True when it was added.
bool AddOpdracht(TBasePeriodeList& list, Opdrachten::TOpdracht& op, const QDate& tot)
{
    // A span of one day, with tot equal to Van, still passes. Callers that clip the end with
    // Earliest get false here when their cut-off lies before the start, for example a start of 1
    // March with a cut-off of 1 February.
    if (tot < op.Van)
        return false;
    TBasePeriode sjabloon;
    sjabloon.Van = op.Van;
    sjabloon.Tot = tot;
    sjabloon.Uren = op.Breuk();
    // Multiplying by 4 leaves room for the + 1 that Split uses for interruptions: assignment 7
    // becomes 28 and interruption 7 becomes 29, so the two kinds cannot collide. AppliesTo
    // searches for this same product, so both places must change together.
    list.AddPeriode(sjabloon, op.ID * 4, &op, true);
    return true;
}

QString CodeText(int code)
{
    return QString::number(code);
}

} // namespace

// --- interruption ---------------------------------------------------------------

TDienstOnderbreking::TDienstOnderbreking() = default;

TDienstOnderbreking::~TDienstOnderbreking() = default;

QString TDienstOnderbreking::GetAsString() const
{
    return Sysutils::Format(QStringLiteral("[%s - %s] %d"), {IsoDate(Van), IsoDate(Tot), Code});
}

// --- assignment ---------------------------------------------------------------------

namespace Opdrachten {

TOpdracht::TOpdracht() = default;

TOpdracht::~TOpdracht() = default;

bool TOpdracht::BevatDatum(const QDate& d) const
{
    return Van <= d && d <= Tot;
}

bool TOpdracht::InJaar(int j) const
{
    // Two spans overlap when each starts no later than the other ends. For j = 2023 the window is
    // 1 September 2023 to 30 June 2024, so an assignment lying wholly in July and August belongs
    // to no school year.
    return Tot >= QDate(j, 9, 1) && Van <= QDate(j + 1, 6, 30);
}

bool TOpdracht::InJaarMetDatum(const QDate& d) const
{
    return InJaar(Dbchecks::GetSchooljaarFrom(d));
}

bool TOpdracht::VastBenoemd() const
{
    return ATO == 4;
}

int TOpdracht::GetTantieme(int imID) const
{
    // The conditional binds more loosely than ||, so both comparisons together choose 55. With IM
    // = 3, an imID of 3 or -1 gives 55 and an imID of 4 gives 60.
    return imID == -1 || imID == IM ? 55 : 60;
}

bool TOpdracht::InReaffectatieVrij(const QDate& eos) const
{
    return Van <= eos;
}

bool TOpdracht::InADD(int voorSG, const TIMList&, const QDate& eos) const
{
    // Only the start is held against eos; an assignment that runs on past it still qualifies. The
    // test is the same as in InVB, and the two purposes differ in how SplitAdd and SplitVB key
    // their lists.
    return ATO < 3 && Van <= eos && SG == voorSG;
}

bool TOpdracht::InVB(int voorSG, const TIMList&, const QDate& eos) const
{
    return ATO < 3 && Van <= eos && SG == voorSG;
}

bool TOpdracht::InTBS(const QDate& gebDat24, const QDate&, const QDate& eos) const
{
    // The birthday is compared with the assignment's own end, so someone who turns 24 during the
    // assignment qualifies for the whole of it, not just from the birthday on.
    return Van <= eos && Vevo && gebDat24 <= Tot;
}

double TOpdracht::Breuk() const
{
    return LoadFraction(Uren, TotaalUren);
}

QString TOpdracht::GetAsString() const
{
    return QStringLiteral("[") + IsoDate(Van) + QStringLiteral("-") + IsoDate(Tot)
        + Sysutils::Format(QStringLiteral(" - %f/%f] Ambt %d (Vak %d) ATO %d"),
                           {Uren, TotaalUren, AmbtCode, VakCode, int(ATO)})
        + Sysutils::Format(QStringLiteral("(%d/%d/%d/%d)"), {School, Inst, IM, SG})
        + (Vevo ? QStringLiteral(" VEVO") : QStringLiteral(" Geen VEVO"));
}

bool IsLoopbaanKredietCode(int code)
{
    static constexpr int codes[] = {10, 11, 12, 27, 28, 29, 30, 87, 88, 89, 91,
                                    94, 97, 104, 105, 107, 108, 110, 111, 122};
    // The array is searched from front to back, so its order carries no meaning and a code can be
    // added anywhere in it.
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

} // namespace Opdrachten

using Opdrachten::TOpdracht;

// --- assignment list ------------------------------------------------------------------

TOpdrachtList::TOpdrachtList() = default;

TOpdrachtList::~TOpdrachtList() = default;

int TOpdrachtList::LoadFromDataset(TDataSet& dataset)
{
    // FieldByName raises an error for a missing column, whereas FindField returns null. Fields
    // fetched through may must therefore be tested before each use.
    const auto need = [&dataset](const char* name) { return dataset.FieldByName(QLatin1StringView(name)); };
    const auto may = [&dataset](const char* name) { return dataset.FindField(QLatin1StringView(name)); };
    // Every required column is looked up before the list is touched.
    TField* begin = need("OP_BEGINDATUM");
    TField* einde = need("OP_EINDDATUM");
    TField* uren = need("OP_AANTALUREN");
    TField* volledig = need("OP_VOLLEDIGEUREN");
    TField* ambt = need("OP_AMBT_FK");
    TField* vak = need("OP_VAK_FK");
    TField* ambtCode = need("AM_CODE");
    TField* vakCode = need("OP_VAKCODE");
    TField* im = need("SC_INRICHTENDEMACHT_FK");
    TField* sg = need("SC_SCHOLENGEMEENSCHAP_FK");
    TField* school = need("SC_ID");
    TField* inst = need("IS_ID");
    TField* ato = need("OP_ADMTOESTAND");
    TField* vevo = need("OP_VEVO");
    TField* id = may("OP_ID");
    TField* gelijkVak = may("OP_GELIJKSTELVAK_FK");
    TField* gelijkVakCode = may("OP_GELIJKSTELVAKCODE");

    // Cleared only after the lookups above, so a dataset lacking a required column leaves the
    // earlier assignments in place.
    ClearOpdrachten();
    int count = 0;
    while (!dataset.Eof()) {
        auto op = std::make_unique<TOpdracht>();
        if (id)
            op->ID = id->AsInteger();
        op->Van = begin->AsDate();
        op->Tot = einde->AsDate();
        op->Uren = uren->AsFloat();
        op->TotaalUren = volledig->AsFloat();
        op->Ambt = ambt->AsInteger();
        // An equated subject takes precedence when its column exists and is filled. The subject
        // code below makes the same choice on its own column, so id and code are decided
        // separately.
        op->Vak = gelijkVak && !gelijkVak->IsNull() ? gelijkVak->AsInteger() : vak->AsInteger();
        op->AmbtCode = Sysutils::StrToIntDef(ambtCode->AsString(), 0);
        op->VakCode = Sysutils::StrToIntDef(
            gelijkVakCode && !gelijkVakCode->IsNull() ? gelijkVakCode->AsString() : vakCode->AsString(), 0);
        op->IM = im->AsInteger();
        op->School = school->AsInteger();
        op->Inst = inst->AsInteger();
        op->SG = sg->AsInteger();
        // A state that is not numeric becomes 0, which InADD and InVB count as below 3.
        op->ATO = static_cast<quint8>(Sysutils::StrToIntDef(ato->AsString(), 0));
        const QString kwalificatie = vevo->AsString();
        // The empty text is ruled out first because contains returns true for it, which would mark
        // every assignment without a qualification as qualifying.
        op->Vevo = !kwalificatie.isEmpty() && QStringLiteral("VE;VO;A;").contains(kwalificatie);
        FItems.push_back(std::move(op));
        ++count;
        dataset.Next();
    }
    return count;
}

void TOpdrachtList::ClearOpdrachten()
{
    FItems.clear();
}

TOpdracht* TOpdrachtList::GetOpdracht(int index) const
{
    // The check comes before the cast to size_t, which would turn a negative index into a huge
    // one. The returned pointer stays owned by the list and dies with ClearOpdrachten, a reload or
    // a replacement at that index.
    if (index < 0 || index >= Count())
        throw EPeriodeError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return FItems[size_t(index)].get();
}

void TOpdrachtList::SetOpdracht(int index, TOpdracht* opdracht)
{
    // Called only for its range check, so a bad index throws before ownership of the new record is
    // taken. The new record must not already belong to a list, or two owners would free it.
    GetOpdracht(index);
    FItems[size_t(index)].reset(opdracht);
}

TOpdracht* TOpdrachtList::Add(TOpdracht* opdracht)
{
    // The record must come from new, since the list deletes it later, and must not be null,
    // because the splits dereference every entry without a test.
    FItems.emplace_back(opdracht);
    return opdracht;
}

int TOpdrachtList::GetAmbtID(int index) const
{
    if (index < 0 || index >= int(FAmbtIDs.size()))
        throw EPeriodeError(QStringLiteral("List index out of bounds (%1)").arg(index));
    // The array has one element, so index 0 is the only one that gets past the check. It holds 0
    // until SetAmbt7ID is called.
    return FAmbtIDs[size_t(index)];
}

void TOpdrachtList::SetAmbtID(int index, int value)
{
    GetAmbtID(index);
    FAmbtIDs[size_t(index)] = value;
}

bool TOpdrachtList::PersoneelAncienniteitOK(const QDate& d) const
{
    const int jaar = Dbchecks::GetSchooljaarFrom(d);
    bool gevonden = false;
    for (const auto& op : FItems) {
        if (!op->InJaar(jaar))
            continue;
        // One tenured assignment in the school year settles the answer at once, whatever was found
        // before it. With no assignment in that year, or an empty list, gevonden stays false and
        // so does the result.
        if (op->VastBenoemd())
            return false;
        gevonden = true;
    }
    return gevonden;
}

int TOpdrachtList::SplitReaffectatieVrij(int, const QDate& d, TPeriodeList& list) const
{
    const QDate e = Dbchecks::GetSchooljaarEndFrom(d);
    int count = 0;
    for (const auto& op : FItems) {
        // The selection looks at the start only, and the clipping then ends the span at the school
        // year's end at the latest. The first parameter is unnamed and has no influence.
        if (op->InReaffectatieVrij(e) && AddOpdracht(list, *op, Earliest(op->Tot, e)))
            ++count;
    }
    return count;
}

int TOpdrachtList::SplitAdd(int sg, const QDate& d, TPeriodeCollection& lAmbt, TPeriodeCollection& lVak) const
{
    const QDate e = Dbchecks::GetSchooljaarEndFrom(d);
    int count = 0;
    for (const auto& op : FItems) {
        // Here e only decides whether the assignment has started in time; the spans added below
        // keep their full end date.
        if (!op->InADD(sg, FIMIDS, e))
            continue;
        // The list is looked up or created before the span is tested, so a refused span can leave
        // an empty list behind. The continue also keeps that span out of the two additions below.
        if (!AddOpdracht(*lAmbt.EnsureListWithID(op->Ambt, CodeText(op->AmbtCode)), *op, op->Tot))
            continue;
        // Function code 6 counts towards code 7 as well, so the same span goes into a second list.
        // That list is keyed by Ambt7ID, which the caller has to set beforehand or the key is 0.
        if (op->AmbtCode == 6)
            AddOpdracht(*lAmbt.EnsureListWithID(Ambt7ID(), QStringLiteral("7")), *op, op->Tot);
        // Subject lists are keyed by subject and function together, so the same subject taught
        // under two functions builds up separately.
        if (op->Vevo)
            AddOpdracht(*lVak.EnsureListWithID2(op->Vak, op->Ambt, CodeText(op->VakCode)), *op, op->Tot);
        // Counted once per assignment, even when it was added to three lists.
        ++count;
    }
    return count;
}

int TOpdrachtList::SplitVB(int sg, const QDate& d, TPeriodeCollection& list) const
{
    const QDate e = Dbchecks::GetSchooljaarEndFrom(d);
    int count = 0;
    for (const auto& op : FItems) {
        if (!op->InVB(sg, FIMIDS, e))
            continue;
        // The governing body is part of the key, so equal functions under two governing bodies end
        // up in separate lists, unlike in SplitAdd.
        if (!AddOpdracht(*list.EnsureListWithID2(op->Ambt, op->IM, CodeText(op->AmbtCode)), *op, op->Tot))
            continue;
        if (op->AmbtCode == 6)
            AddOpdracht(*list.EnsureListWithID2(Ambt7ID(), op->IM, QStringLiteral("7")), *op, op->Tot);
        ++count;
    }
    return count;
}

int TOpdrachtList::SplitTBS(int, const QDate& d, TPeriodeList& list, const QDate& geboorteDatum) const
{
    const QDate e = Dbchecks::GetSchooljaarEndFrom(d);
    // addYears keeps 29 February only in a leap year; else 28 February.
    const QDate gebDat24 = geboorteDatum.addYears(24);
    const QDate gebDat21 = geboorteDatum.addYears(21);
    int count = 0;
    for (const auto& op : FItems) {
        // InTBS judges the age against the uncut end; only afterwards is the span clipped to e.
        if (op->InTBS(gebDat24, gebDat21, e) && AddOpdracht(list, *op, Earliest(op->Tot, e)))
            ++count;
    }
    return count;
}

int TOpdrachtList::SplitRustPensioen(int im, TPeriodeCollection& list, const QDate& pensioenDatum) const
{
    for (const auto& op : FItems) {
        const int tantieme = op->GetTantieme(im);
        // The tantième serves as both list id and code, giving at most two lists, 55 and 60. An
        // assignment starting after the pension date adds no period but is still part of the
        // returned count.
        AddOpdracht(*list.EnsureListWithID(tantieme, CodeText(tantieme)), *op, Earliest(op->Tot, pensioenDatum));
    }
    return Count();
}

int TOpdrachtList::SplitWachtGeld(int, TPeriodeCollection& list, const QDate& datumIngang) const
{
    // Every assignment goes into the single list 55, whatever its governing body, and is cut at
    // the starting date.
    for (const auto& op : FItems)
        AddOpdracht(*list.EnsureListWithID(55, QStringLiteral("55")), *op, Earliest(op->Tot, datumIngang));
    return Count();
}

// --- interruption list ------------------------------------------------------------------

TDienstOnderbrekingList::TDienstOnderbrekingList() = default;

TDienstOnderbrekingList::~TDienstOnderbrekingList() = default;

int TDienstOnderbrekingList::LoadFromDataset(TDataSet& dataset)
{
    const auto need = [&dataset](const char* name) { return dataset.FieldByName(QLatin1StringView(name)); };
    TField* begin = need("DO_BEGINDATUM");
    TField* einde = need("DO_EINDDATUM");
    TField* code = need("DO_CODE");
    TField* id = dataset.FindField(QStringLiteral("DO_ID"));
    TField* opID = dataset.FindField(QStringLiteral("OP_ID"));
    TField* volledig = nullptr;
    TField* odUren = nullptr;
    TField* odEinde = nullptr;
    // The presence of OP_ID decides the kind of dataset: with it, the three columns that describe
    // the interrupted assignment become required too.
    if (opID) {
        volledig = need("OP_VOLLEDIGEUREN");
        odUren = need("OD_UREN");
        odEinde = need("OD_EINDDATUM");
    }

    Clear();
    int count = 0;
    while (!dataset.Eof()) {
        auto onderbreking = std::make_unique<TDienstOnderbreking>();
        if (id)
            onderbreking->ID = id->AsInteger();
        onderbreking->Van = begin->AsDate();
        onderbreking->Code = Sysutils::StrToIntDef(code->AsString(), -1);
        // Without a linked assignment the interruption's own end date applies, and OPID and Uren
        // keep their 0. With one, the end comes from the link, and 5 interrupted hours out of 20
        // give Uren 0.25.
        if (!opID || opID->IsNull()) {
            onderbreking->Tot = einde->AsDate();
        } else {
            onderbreking->OPID = opID->AsInteger();
            onderbreking->Tot = odEinde->AsDate();
            onderbreking->Uren = LoadFraction(odUren->AsFloat(), volledig->AsFloat());
        }
        FItems.push_back(std::move(onderbreking));
        ++count;
        dataset.Next();
    }
    return count;
}

void TDienstOnderbrekingList::Clear()
{
    FItems.clear();
}

TDienstOnderbreking* TDienstOnderbrekingList::GetDO(int index) const
{
    if (index < 0 || index >= Count())
        throw EPeriodeError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return FItems[size_t(index)].get();
}

void TDienstOnderbrekingList::SetDO(int index, TDienstOnderbreking* onderbreking)
{
    GetDO(index);
    FItems[size_t(index)].reset(onderbreking);
}

TDienstOnderbreking* TDienstOnderbrekingList::Add(TDienstOnderbreking* onderbreking)
{
    FItems.emplace_back(onderbreking);
    return onderbreking;
}

int TDienstOnderbrekingList::SplitRustPensioen(TPeriodeCollection& list, const QDate& pensioenDatum) const
{
    return Split(list, pensioenDatum, TSoortSplit::Pensioen);
}

int TDienstOnderbrekingList::SplitWachtgeld(TPeriodeCollection& list, const QDate& datumIngang) const
{
    return Split(list, datumIngang, TSoortSplit::Wachtgeld);
}

namespace {

// An interruption tied to an assignment reaches a list only when that
// assignment fed one of its periods.
bool AppliesTo(const TDienstOnderbreking& onderbreking, const TBasePeriodeList& list)
{
    if (onderbreking.OPID <= 0)
        return true;
    // Must match the source id that AddOpdracht hands to AddPeriode. A period without an id list
    // cannot match, so a tied interruption then reaches no list.
    const int bron = onderbreking.OPID * 4;
    for (int i = 0; i < list.Count(); ++i) {
        const TIDList* ids = list.GetBasePeriode(i)->IDList();
        if (ids && ids->IndexOf(bron) >= 0)
            return true;
    }
    return false;
}

} // namespace

int TDienstOnderbrekingList::Split(TPeriodeCollection& list, const QDate& referentie, TSoortSplit soort) const
{
    int count = 0;
    for (const auto& onderbreking : FItems) {
        // Counted before any test, so the result includes interruptions that were skipped or that
        // applied to no list.
        ++count;
        if (onderbreking->Van > referentie)
            continue;
        TBasePeriode sjabloon;
        sjabloon.Van = onderbreking->Van;
        sjabloon.Tot = std::min(onderbreking->Tot, referentie);
        // The negative load offsets what the assignment added: an assignment of 1.0 with an
        // interruption of 0.25 leaves 0.75 for the days they share.
        sjabloon.Uren = -onderbreking->Uren;
        if (soort == TSoortSplit::Pensioen) {
            // A load of 0 cannot subtract anything, so this flag marks the days as not worked
            // instead. For the pension, code 3 is exempt; for the waiting allowance there is no
            // exemption.
            sjabloon.NietGepresteerd = onderbreking->Uren == 0.0 && onderbreking->Code != 3;
            sjabloon.LoopbaanKrediet = Opdrachten::IsLoopbaanKredietCode(onderbreking->Code);
        } else {
            sjabloon.NietGepresteerd = onderbreking->Uren == 0.0;
        }
        // Catches a record whose own end precedes its start; a start after the reference date has
        // already been skipped above.
        if (sjabloon.Tot < sjabloon.Van)
            continue;
        // Walks only the lists that already exist and creates none, so on an empty collection the
        // interruptions have no effect.
        for (int i = 0; i < list.Count(); ++i) {
            TBasePeriodeList* periodes = list.GetPeriodeList(i);
            if (AppliesTo(*onderbreking, *periodes))
                periodes->AddPeriode(sjabloon, onderbreking->ID * 4 + 1, onderbreking.get(), false);
        }
    }
    return count;
}
