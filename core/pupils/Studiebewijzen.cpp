/*
 * Loads administrative groups, attests, official certificates and permitted combinations into
 * linked objects, checks a pupil's certificates against them, and words clauses as Dutch text.
 * TStudiebewijsControleData owns the reference lists and fills them in dependency order; other
 * objects keep bare pointers into them, so it must outlive those, and a reload invalidates them.
 * TStudieresultaat gathers messages in one error list through numbered checks that rely on an
 * internal check having passed first. TClausuleringWriter stands apart: it works directly on open
 * datasets and needs Init before it can produce text.
 */
#include "pupils/Studiebewijzen.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Stringlist.h"
#include "rtl/Textutils.h"
#include "types/Dbchecks.h"

#include <iterator>
#include <memory>
#include <utility>

namespace {

const QString CRLF = QStringLiteral("\r\n");

// Marked noreturn so that look-ups such as GetAttestByID can end in a call to it without a return
// statement after it.
[[noreturn]] void Raise(const QString& text)
{
    throw Exception(text);
}

// Closes the dataset when loading ends, also on an error.
struct TCloseGuard
{
    explicit TCloseGuard(TDataSet* ds) : DataSet(ds) {}
    ~TCloseGuard()
    {
        if (DataSet)
            DataSet->Close();
    }
    TDataSet* DataSet;
};

// Closing first makes Open run again even when the dataset was already open, so the loaders start
// from a fresh open.
void Reopen(TDataSet* ds)
{
    ds->Close();
    ds->Open();
}

// Turns a null field into 0. The look-ups by id treat 0 and below as "no reference", so an empty
// foreign key ends up as a null link instead of an error.
int IntOf(TField* f)
{
    return f->IsNull() ? 0 : f->AsInteger();
}

// The lists own their objects through bare pointers. Clearing right after the delete keeps the
// list from holding dangling entries, which also makes a second call harmless.
template<class T>
void FreeAll(QList<T*>& items)
{
    qDeleteAll(items);
    items.clear();
}

} // namespace

// --- TAGParams -------------------------------------------------------------

TAGParams::TAGParams(TStudiebewijsControleData* controleData) : FControleData(controleData) {}
TAGParams::~TAGParams() { Clear(); }
// The list keeps ownership; the returned pointer is for filling in the fields and is good until
// Clear or the destructor runs.
TAGParam* TAGParams::Add()
{
    FItems.append(new TAGParam);
    return FItems.last();
}
void TAGParams::Clear() { FreeAll(FItems); }
// Linear search that returns the first match. An id of 0 or below and an unknown id both give
// null, so the caller decides whether a missing parameter is an error, as LoadAdmGroepen does.
TAGParam* TAGParams::GetParamByID(int id) const
{
    if (id <= 0)
        return nullptr;
    for (TAGParam* p : FItems)
        if (p->PID() == id)
            return p;
    return nullptr;
}

// --- TOffStudiebewijzen ----------------------------------------------------

TOffStudiebewijzen::TOffStudiebewijzen(TStudiebewijsControleData* controleData) : FControleData(controleData) {}
TOffStudiebewijzen::~TOffStudiebewijzen() { Clear(); }
TOffStudiebewijs* TOffStudiebewijzen::Add()
{
    FItems.append(new TOffStudiebewijs);
    return FItems.last();
}
void TOffStudiebewijzen::Clear() { FreeAll(FItems); }
// Gives null for an unknown id, unlike the attest and group look-ups, which raise. LoadCombinaties
// uses that null to leave out details whose certificate is absent.
TOffStudiebewijs* TOffStudiebewijzen::GetStudiebewijsByID(int id) const
{
    if (id <= 0)
        return nullptr;
    for (TOffStudiebewijs* o : FItems)
        if (o->OSBID() == id)
            return o;
    return nullptr;
}

// --- TAttesten -------------------------------------------------------------

TAttesten::TAttesten(TStudiebewijsControleData* controleData) : FControleData(controleData) {}
TAttesten::~TAttesten() { Clear(); }
// Resolves the official certificate at the moment of adding, so the certificates must be loaded
// before the attests. With an osbid of 0 or an unknown one the link stays null, which the checks
// read as an attest without an official counterpart.
TAttest* TAttesten::Add(int osbid)
{
    auto* a = new TAttest;
    if (FControleData)
        a->SetOffStudiebewijs(FControleData->OffStudiebewijzen()->GetStudiebewijsByID(osbid));
    FItems.append(a);
    return a;
}
void TAttesten::Clear() { FreeAll(FItems); }
// Has three outcomes: null for an id of 0 or below, the attest when found, and an exception for a
// positive id that is not loaded. A caller that has ruled out non-positive ids can therefore use
// the result without a null test.
TAttest* TAttesten::GetAttestByID(int id) const
{
    if (id <= 0)
        return nullptr;
    for (TAttest* a : FItems)
        if (a->ATID() == id)
            return a;
    Raise(QStringLiteral("Internal error:GetAttestByID: Attest niet gevonden"));
}

// --- TAdmgroep -------------------------------------------------------------

TAdmgroep::TAdmgroep(TAdmgroepen* collection) : FCollection(collection) {}

// Keeps the cached 1A flag in step with the code. The comparison is on exact text, so "006246"
// sets the flag and "6246" without its zeros does not.
void TAdmgroep::SetCode(const QString& code)
{
    FCode = code;
    FIs1A = code == QLatin1String("006246") || code == QLatin1String("006247")
            || code == QLatin1String("016500") || code == QLatin1String("016501");
}

// The trip through an integer drops leading zeros: "006246" becomes 6246 and comes back as "6246".
QString TAdmgroep::CodeStrip() const
{
    return Sysutils::IntToStr(Sysutils::StrToInt(FCode));
}

TStudiebewijsControleData* TAdmgroep::StudieBewijsControle() const
{
    return FCollection ? FCollection->ControleData() : nullptr;
}

// Gives the callers below a pointer they can use without a null test, by raising when the group
// has no collection or the collection has no control data.
TStudiebewijsControleData* TAdmgroep::CheckedControle() const
{
    TStudiebewijsControleData* cd = StudieBewijsControle();
    if (!cd)
        Raise(QStringLiteral("Interne fout:  TAdmGroep.BevatStudieBewijs: Controle data not assigned"));
    return cd;
}

bool TAdmgroep::BevatStudieBewijs(const QString& code) const
{
    return CheckedControle()->BevatStudieBewijs(FStudiebewijsCombinatieGroepID, code);
}

bool TAdmgroep::BevatStudieBewijs(int osbid) const
{
    return CheckedControle()->BevatStudieBewijs(FStudiebewijsCombinatieGroepID, osbid);
}

// The group test comes before the delegation on purpose of order: OSBCombinatieMogelijk accepts an
// empty list before it looks at the group, so without this test a group lacking a combination
// group would accept an empty list.
bool TAdmgroep::CombinatieMogelijk(TIDList* aOSBDList) const
{
    TStudiebewijsControleData* cd = CheckedControle();
    if (FStudiebewijsCombinatieGroepID <= 0)
        return false;
    return cd->OSBCombinatieMogelijk(this, aOSBDList, false);
}

// Answers false for a group without a combination group, whereas the control data would answer
// true when it finds no combination. As a result Check30301 adds no date message for such a group;
// Check30203 already reports it.
bool TAdmgroep::EnkelEindeSchooljaar(int aOSBID) const
{
    TStudiebewijsControleData* cd = CheckedControle();
    if (FStudiebewijsCombinatieGroepID <= 0)
        return false;
    return cd->EnkelEindeSchooljaar(this, aOSBID);
}

// Without a combination group no period is possible, so a flexible award date in such a group does
// lead to message 30302.
bool TAdmgroep::UitreikingPeriodeMogelijk(TUitreikperiode aPeriode, int aOSBID) const
{
    TStudiebewijsControleData* cd = CheckedControle();
    if (FStudiebewijsCombinatieGroepID <= 0)
        return false;
    return cd->UitreikPeriodeMogelijk(this, aPeriode, aOSBID);
}

// --- TAdmgroepen -----------------------------------------------------------

TAdmgroepen::TAdmgroepen(TStudiebewijsControleData* controleData) : FControleData(controleData) {}
TAdmgroepen::~TAdmgroepen() { Clear(); }
TAdmgroep* TAdmgroepen::Add()
{
    FItems.append(new TAdmgroep(this));
    return FItems.last();
}
void TAdmgroepen::Clear() { FreeAll(FItems); }

// A non-positive id gives null and an unknown positive id raises, with the id in the message
// because the usual cause is a record type in the data that the user can correct.
TAdmgroep* TAdmgroepen::GetAGByID(int id) const
{
    if (id <= 0)
        return nullptr;
    for (TAdmgroep* g : FItems)
        if (g->AGID() == id)
            return g;
    Raise(QStringLiteral("Interne fout: TAdmgroepen.GetAGByID: Admgroep not assigned.") + CRLF
          + Sysutils::Format(QStringLiteral("Gelieve na te kijken dat admgroep met ID %d het recordtype O heeft."),
                             {id}));
}

// Matches the code as exact text, leading zeros included. An empty code gives null; a code that no
// loaded group has raises.
TAdmgroep* TAdmgroepen::GetAGByCode(const QString& code) const
{
    if (code.isEmpty())
        return nullptr;
    for (TAdmgroep* g : FItems)
        if (g->Code() == code)
            return g;
    Raise(QStringLiteral("Interne fout: TAdmgroepen.GetAGByID: Admgroep not assigned"));
}

// --- combinations ----------------------------------------------------------

TStudiebewijsCombinatieDetails::~TStudiebewijsCombinatieDetails() { Clear(); }
TStudiebewijsCombinatieDetail* TStudiebewijsCombinatieDetails::Add()
{
    FItems.append(new TStudiebewijsCombinatieDetail);
    return FItems.last();
}
void TStudiebewijsCombinatieDetails::Clear() { FreeAll(FItems); }

// Sorted and distinct ids give equal sets the same text form, which CombinatieMogelijk compares.
// Ids added as 7, 3, 7 end up as 3 and 7, whatever the order of the detail rows.
TCombinatieItem::TCombinatieItem()
{
    FOSBIDS.SetSorted(true);
    FOSBIDS.SetDuplicates(dupIgnore);
}

// The sign of the number carries the kind of combination: above zero the set must match exactly,
// below zero a choice from the set is enough. With 0 both flags are false, so such an item matches
// nothing in CombinatieMogelijk.
void TCombinatieItem::SetCombinatieNr(int n)
{
    FCombinatieNr = n;
    FExact = n > 0;
    FEenVande = n < 0;
}

TCombinaties::~TCombinaties() { Clear(); }
TCombinatieItem* TCombinaties::Add()
{
    FItems.append(new TCombinatieItem);
    return FItems.last();
}
void TCombinaties::Clear() { FreeAll(FItems); }
// Null means that no item has this number yet; BuildCombinaties uses that to start a new one.
TCombinatieItem* TCombinaties::GetCombinatieByNr(int nr) const
{
    for (TCombinatieItem* c : FItems)
        if (c->CombinatieNr() == nr)
            return c;
    return nullptr;
}

TStudiebewijsCombinatie::TStudiebewijsCombinatie(TStudiebewijsCombinaties* collection) : FCollection(collection) {}

TStudiebewijsControleData* TStudiebewijsCombinatie::StudieBewijsControle() const
{
    return FCollection ? FCollection->ControleData() : nullptr;
}

// Regroups the flat detail rows by combination number, in whatever order they come. Rows (1, id
// 12), (1, id 15), (-1, id 20) and (-1, id 21) give an exact item {12, 15} and a choice item {20,
// 21}. It has to run again after the details change, because CombinatieMogelijk reads the grouped
// items while BevatStudieBewijs reads the details.
void TStudiebewijsCombinatie::BuildCombinaties()
{
    FCombinaties.Clear();
    for (int i = 0; i < FCombinatieDetails.Count(); ++i) {
        const TStudiebewijsCombinatieDetail* d = FCombinatieDetails.GetItem(i);
        TCombinatieItem* item = FCombinaties.GetCombinatieByNr(d->CombinatieNR());
        if (!item) {
            item = FCombinaties.Add();
            item->SetCombinatieNr(d->CombinatieNR());
        }
        if (d->OffStudiebewijs())
            item->OSBIDS()->Add(d->OffStudiebewijs()->OSBID());
    }
}

// With aDoClearList false the codes are added to what S already holds, which lets the control data
// gather several combinations in one list. Sorting and ignoring duplicates keep a code that occurs
// in more than one combination to a single entry.
void TStudiebewijsCombinatie::GetMogelijkeOSBCodes(TStringList* S, bool aDoClearList) const
{
    if (!S)
        Raise(QStringLiteral("Interne fout: GetMogelijkeOSBCodes: Stringlist not created"));
    if (aDoClearList)
        S->Clear();
    S->SetSorted(true);
    S->SetDuplicates(dupIgnore);
    for (int i = 0; i < FCombinatieDetails.Count(); ++i)
        if (const TOffStudiebewijs* o = FCombinatieDetails.GetItem(i)->OffStudiebewijs())
            S->Add(o->Code());
}

// Same gathering as for the codes, but with ids; the list is switched to sorted and distinct
// before the first id goes in.
void TStudiebewijsCombinatie::GetMogelijkeOSBIDS(TIDList* IL, bool aDoClearList) const
{
    if (!IL)
        Raise(QStringLiteral("Interne fout: GetMogelijkeOSBIDS: Stringlist not created"));
    if (aDoClearList)
        IL->Clear();
    IL->SetSorted(true);
    IL->SetDuplicates(dupIgnore);
    for (int i = 0; i < FCombinatieDetails.Count(); ++i)
        if (const TOffStudiebewijs* o = FCombinatieDetails.GetItem(i)->OffStudiebewijs())
            IL->Add(o->OSBID());
}

// Expects sorted, distinct ids, since the exact test compares text; OSBCombinatieMogelijk prepares
// them that way. Exact items are tried first, then the choice items, which accept a list when all
// its ids are in the set. An exact {12, 15} accepts just 12 with 15, while a choice {20, 21, 22}
// accepts 20 alone or 20 with 22. A null list is refused.
bool TStudiebewijsCombinatie::CombinatieMogelijk(const TIDList* AOSBIDList) const
{
    if (!AOSBIDList)
        return false;
    const QString wanted = AOSBIDList->GetAsString();
    for (int i = 0; i < FCombinaties.Count(); ++i) {
        const TCombinatieItem* c = FCombinaties.GetItem(i);
        if (c->Exact() && c->OSBIDS()->GetAsString() == wanted)
            return true;
    }
    for (int i = 0; i < FCombinaties.Count(); ++i) {
        const TCombinatieItem* c = FCombinaties.GetItem(i);
        if (!c->EenVande())
            continue;
        // Starts true, so an empty list passes on the first choice item; the loop stops at the
        // first id that is not in the set.
        bool all = true;
        for (int k = 0; k < AOSBIDList->Count() && all; ++k)
            all = c->OSBIDS()->Contains(AOSBIDList->GetID(k));
        if (all)
            return true;
    }
    return false;
}

// Looks through all details, regardless of the combination number, so it tells that the
// certificate occurs somewhere here and not that it may be awarded on its own.
bool TStudiebewijsCombinatie::BevatStudieBewijs(int osbid) const
{
    for (int i = 0; i < FCombinatieDetails.Count(); ++i) {
        const TOffStudiebewijs* o = FCombinatieDetails.GetItem(i)->OffStudiebewijs();
        if (o && o->OSBID() == osbid)
            return true;
    }
    return false;
}

bool TStudiebewijsCombinatie::BevatStudieBewijs(const QString& code) const
{
    for (int i = 0; i < FCombinatieDetails.Count(); ++i) {
        const TOffStudiebewijs* o = FCombinatieDetails.GetItem(i)->OffStudiebewijs();
        if (o && o->Code() == code)
            return true;
    }
    return false;
}

// Writes the exact combinations first and the choice combinations after them, with one running
// number over both. The stored numbers are not shown: exact numbers 5 and 7 followed by -2 become
// headings 1, 2 and 3. Details numbered 0 appear in neither part.
QString TStudiebewijsCombinatie::GetCombinatieTekst() const
{
    QString text;
    int nummer = 0;
    bool first = true;
    int vorige = 0;
    for (int i = 0; i < FCombinatieDetails.Count(); ++i) {
        const TStudiebewijsCombinatieDetail* d = FCombinatieDetails.GetItem(i);
        if (d->CombinatieNR() <= 0 || !d->OffStudiebewijs())
            continue;
        // A new heading starts when the number differs from that of the previous detail used, so
        // details of one combination must stand together. Rows numbered 1, 2, 1 would give three
        // headings, although BuildCombinaties groups them into two items.
        if (first || d->CombinatieNR() != vorige) {
            if (!first)
                text += CRLF;
            ++nummer;
            text += Sysutils::Format(QStringLiteral("Combinatie %d: "), {nummer});
        } else {
            text += QStringLiteral(" + ");
        }
        first = false;
        vorige = d->CombinatieNR();
        // The description may hold a percent sign: it is copied, not formatted.
        text += d->OffStudiebewijs()->Omschrijving() + QStringLiteral(" (") + d->OffStudiebewijs()->Code()
                + QStringLiteral(") ");
    }
    // Both are reset so that the first choice detail opens a heading whatever the first pass ended
    // on; nummer is left alone to keep counting.
    first = true;
    vorige = 0;
    for (int i = 0; i < FCombinatieDetails.Count(); ++i) {
        const TStudiebewijsCombinatieDetail* d = FCombinatieDetails.GetItem(i);
        if (d->CombinatieNR() >= 0 || !d->OffStudiebewijs())
            continue;
        if (first || d->CombinatieNR() != vorige) {
            // After an exact combination this ends its line. After an earlier choice combination,
            // whose last line already ended, it leaves a blank line between the two blocks.
            if (!text.isEmpty())
                text += CRLF;
            ++nummer;
            text += Sysutils::Format(QStringLiteral("Combinatie %d: een combinatie van "), {nummer}) + CRLF;
        }
        first = false;
        vorige = d->CombinatieNR();
        text += Sysutils::Format(QStringLiteral("  %s (%s) "),
                                 {d->OffStudiebewijs()->Omschrijving(), d->OffStudiebewijs()->Code()})
                + CRLF;
    }
    return text;
}

TStudiebewijsCombinaties::TStudiebewijsCombinaties(TStudiebewijsControleData* controleData)
    : FControleData(controleData)
{
}
TStudiebewijsCombinaties::~TStudiebewijsCombinaties() { Clear(); }
TStudiebewijsCombinatie* TStudiebewijsCombinaties::Add()
{
    FItems.append(new TStudiebewijsCombinatie(this));
    return FItems.last();
}
void TStudiebewijsCombinaties::Clear() { FreeAll(FItems); }
// Unknown and non-positive ids both give null, which GetCombinatieTekst of the control data turns
// into an empty text.
TStudiebewijsCombinatie* TStudiebewijsCombinaties::GetCombinatieByID(int id) const
{
    if (id <= 0)
        return nullptr;
    for (TStudiebewijsCombinatie* c : FItems)
        if (c->SBCID() == id)
            return c;
    return nullptr;
}

// --- field maps ------------------------------------------------------------

TAGParamsFieldMap::TAGParamsFieldMap(TDataSet* dataSet) : TFieldMap(dataSet) { TAGParamsFieldMap::InitFields(); }
// Looks the columns up once, so that the walk over the rows reads through stored field pointers
// instead of searching by name per row.
void TAGParamsFieldMap::InitFields()
{
    TFieldMap::InitFields();
    FID = FieldByName(QStringLiteral("P_ID"));
    FCode = FieldByName(QStringLiteral("P_CODE"));
    FExtra = FieldByName(QStringLiteral("P_EXTRA"));
}

TOFFStudiebewijzenFieldmap::TOFFStudiebewijzenFieldmap(TDataSet* dataSet) : TFieldMap(dataSet)
{
    // Called with its class name, as in the other maps, so the version of this class fills its own
    // field pointers during construction.
    TOFFStudiebewijzenFieldmap::InitFields();
}
void TOFFStudiebewijzenFieldmap::InitFields()
{
    TFieldMap::InitFields();
    FID = FieldByName(QStringLiteral("OSB_ID"));
    FCode = FieldByName(QStringLiteral("OSB_CODE"));
    FOmschrijving = FieldByName(QStringLiteral("OSB_OMSCHRIJVING"));
    FAfkorting = FieldByName(QStringLiteral("OSB_AFKORTING"));
    FFlags = FieldByName(QStringLiteral("OSB_FLAGS"));
    FGeldigVan = FieldByName(QStringLiteral("OSB_GELDIGVAN"));
    FGeldigTot = FieldByName(QStringLiteral("OSB_GELDIGTOT"));
}

TAGFieldMap::TAGFieldMap(TDataSet* dataSet) : TFieldMap(dataSet) { TAGFieldMap::InitFields(); }
void TAGFieldMap::InitFields()
{
    TFieldMap::InitFields();
    FCode = FieldByName(QStringLiteral("AG_CODE"));
    FID = FieldByName(QStringLiteral("AG_ID"));
    FStudiebewijsCombinatieGroepFK = FieldByName(QStringLiteral("AG_STUDIEBEWIJSCOMBGROEP_FK"));
    FOnderwijsvormID = FieldByName(QStringLiteral("AG_ONDERWIJSVORM_FKP"));
    FLeerjaarInGraadID = FieldByName(QStringLiteral("AG_LEERJAARINGRAAD_FKP"));
    FGraadID = FieldByName(QStringLiteral("AG_GRAAD_FKP"));
}

TStudieBewijsCombinatieFieldMap::TStudieBewijsCombinatieFieldMap(TDataSet* dataSet) : TFieldMap(dataSet)
{
    TStudieBewijsCombinatieFieldMap::InitFields();
}
void TStudieBewijsCombinatieFieldMap::InitFields()
{
    TFieldMap::InitFields();
    FID = FieldByName(QStringLiteral("SBC_ID"));
    FStudiebewijsCombinatieGroepFk = FieldByName(QStringLiteral("SBC_STUDIEBEWIJSCOMBGROEP_FK"));
    FUitreikdatum = FieldByName(QStringLiteral("UITREIKDATUM"));
}
// The column holds a period word and not a date. "SEM" and "FLEX" are recognised in any letter
// case; everything else, an empty field included, counts as the end of the school year.
TUitreikperiode TStudieBewijsCombinatieFieldMap::GetPeriode() const
{
    const QString s = FUitreikdatum->AsString();
    if (s.compare(QLatin1String("SEM"), Qt::CaseInsensitive) == 0)
        return SEM;
    if (s.compare(QLatin1String("FLEX"), Qt::CaseInsensitive) == 0)
        return FLEX;
    return ESJ;
}

TStudieBewijsCombinatieDetailsFieldMap::TStudieBewijsCombinatieDetailsFieldMap(TDataSet* dataSet)
    : TFieldMap(dataSet)
{
    TStudieBewijsCombinatieDetailsFieldMap::InitFields();
}
void TStudieBewijsCombinatieDetailsFieldMap::InitFields()
{
    TFieldMap::InitFields();
    FID = FieldByName(QStringLiteral("SBD_ID"));
    FOffStudieBewijsID = FieldByName(QStringLiteral("SBD_OFFSTUDIEBEWIJS_FK"));
    FStudiebewijsCombincatieID = FieldByName(QStringLiteral("SBD_STUDIEBEWIJSCOMBINATIE_FK"));
    FCombinatieNR = FieldByName(QStringLiteral("SBD_COMBINATIE"));
}

TAttestFieldMap::TAttestFieldMap(TDataSet* dataSet) : TFieldMap(dataSet) { TAttestFieldMap::InitFields(); }
void TAttestFieldMap::InitFields()
{
    TFieldMap::InitFields();
    FCode = FieldByName(QStringLiteral("AT_CODE"));
    FID = FieldByName(QStringLiteral("AT_ID"));
    FNaamOfficieel = FieldByName(QStringLiteral("AT_NAAMOFFICIEEL"));
    FOffStudiebewijsFK = FieldByName(QStringLiteral("AT_OFFSTUDIEBEWIJS_FK"));
    FISID = FieldByName(QStringLiteral("IS_ID"));
    FSCID = FieldByName(QStringLiteral("IS_SCHOOL_FK"));
}

// --- TStudiebewijsControleData ---------------------------------------------

TStudiebewijsControleData::TStudiebewijsControleData(QObject* owner) : QObject(owner)
{
    // The lists get a pointer back to this object, through which attests find their certificates
    // and groups reach the combination rules.
    FOnderwijsvormen = new TAGParams(this);
    FGraden = new TAGParams(this);
    FLeerjarenInGraad = new TAGParams(this);
    FFinaliteiten = new TAGParams(this);
    FOffStudiebewijzen = new TOffStudiebewijzen(this);
    FAttesten = new TAttesten(this);
    FAdmGroepen = new TAdmgroepen(this);
    FStudiebewijsCombinaties = new TStudiebewijsCombinaties(this);
}

// Always raises. Construction goes through MyCreate because the object needs its nine datasets
// before it can load.
TStudiebewijsControleData* TStudiebewijsControleData::Create(QObject* /*Owner*/)
{
    Raise(QStringLiteral("Internal error: Do not use Create. Use MyCreate method"));
}

// The object stays in a unique_ptr and without a parent until loading has succeeded. If LoadData
// raises, it is freed here and AOwner does not get a half-filled child. The datasets are kept as
// bare pointers, so they must still exist at a later LoadData. With DoLoadData false the lists
// stay empty until that call.
TStudiebewijsControleData* TStudiebewijsControleData::MyCreate(QObject* AOwner, bool DoLoadData, TDataSet* ACDSOSB,
                                                               TDataSet* ACDSAG, TDataSet* ACDSSBC,
                                                               TDataSet* ACDSSBD, TDataSet* ACDSAttesten,
                                                               TDataSet* ACDSKGGR, TDataSet* ACDSKGLJ,
                                                               TDataSet* ACDSONDV, TDataSet* ACDSFINA)
{
    std::unique_ptr<TStudiebewijsControleData> cd(new TStudiebewijsControleData(nullptr));
    cd->FCDSOSB = ACDSOSB;
    cd->FCDSAG = ACDSAG;
    cd->FCDSSBC = ACDSSBC;
    cd->FCDSSBD = ACDSSBD;
    cd->FCDSAttesten = ACDSAttesten;
    cd->FCDSKGGR = ACDSKGGR;
    cd->FCDSKGLJ = ACDSKGLJ;
    cd->FCDSONDV = ACDSONDV;
    cd->FCDSFINA = ACDSFINA;
    if (DoLoadData)
        cd->LoadData();
    // From here the Qt parent owns the object; with a null AOwner the caller has to delete it.
    cd->setParent(AOwner);
    return cd.release();
}

TStudiebewijsControleData::~TStudiebewijsControleData()
{
    // Groups and attests point into the parameter and certificate lists:
    // free them first.
    delete FAdmGroepen;
    delete FStudiebewijsCombinaties;
    delete FAttesten;
    delete FOffStudiebewijzen;
    delete FOnderwijsvormen;
    delete FGraden;
    delete FLeerjarenInGraad;
    delete FFinaliteiten;
}

// The accessor raises instead of returning null, so the checks can chain calls on the result.
TAdmgroepen* TStudiebewijsControleData::GetAdmGroepen() const
{
    if (!FAdmGroepen)
        Raise(QStringLiteral("Interne fout:TStudiebewijsControleData.GetAdmGroepen: admgroepen not assigned"));
    return FAdmGroepen;
}

TAttesten* TStudiebewijsControleData::GetAttesten() const
{
    if (!FAttesten)
        Raise(QStringLiteral("Interne fout:TStudiebewijsControleData.GetAttesten: attesten not assigned"));
    return FAttesten;
}

// Empties the lists that point into others before the lists they point to. Certificates already
// added to a TStudiebewijzen keep pointers to attests and groups freed here, so they must not be
// used after a reload.
void TStudiebewijsControleData::ClearData()
{
    FAdmGroepen->Clear();
    FStudiebewijsCombinaties->Clear();
    FAttesten->Clear();
    FOffStudiebewijzen->Clear();
    FOnderwijsvormen->Clear();
    FFinaliteiten->Clear();
    FLeerjarenInGraad->Clear();
    FGraden->Clear();
}

void TStudiebewijsControleData::LoadData()
{
    ClearData();
    // Attests and combination details look up official certificates, groups
    // the parameter lists: this order is required.
    LoadParams(FCDSKGGR, FGraden);
    LoadParams(FCDSKGLJ, FLeerjarenInGraad);
    LoadParams(FCDSONDV, FOnderwijsvormen);
    LoadParams(FCDSFINA, FFinaliteiten);
    LoadOffStudiebewijzen();
    LoadAttesten();
    LoadCombinaties();
    LoadAdmGroepen();
}

// Shared by the four parameter lists, which have the same three columns. Rows are taken as they
// come, without a test for duplicate ids; GetParamByID then returns the first.
void TStudiebewijsControleData::LoadParams(TDataSet* ds, TAGParams* params)
{
    Reopen(ds);
    // Made before the field map, so on leaving the scope the map goes first and the dataset is
    // closed after it.
    TCloseGuard guard(ds);
    TAGParamsFieldMap map(ds);
    for (ds->First(); !ds->Eof(); ds->Next()) {
        TAGParam* p = params->Add();
        p->SetPID(IntOf(map.ID()));
        p->SetPCode(map.Code()->AsString());
        p->SetPExtra(map.Extra()->AsString());
    }
}

void TStudiebewijsControleData::LoadOffStudiebewijzen()
{
    TDataSet* ds = FCDSOSB;
    Reopen(ds);
    TCloseGuard guard(ds);
    TOFFStudiebewijzenFieldmap map(ds);
    for (ds->First(); !ds->Eof(); ds->Next()) {
        TOffStudiebewijs* o = FOffStudiebewijzen->Add();
        o->SetAfkorting(map.Afkorting()->AsString());
        // A null date becomes an invalid QDate, so an open-ended validity can be told apart from a
        // real date.
        o->SetGeldigVan(map.GeldigVan()->IsNull() ? QDate() : map.GeldigVan()->AsDate());
        o->SetCode(map.Code()->AsString());
        o->SetOSBID(IntOf(map.ID()));
        o->SetGeldigTot(map.GeldigTot()->IsNull() ? QDate() : map.GeldigTot()->AsDate());
        o->SetFlags(IntOf(map.Flags()));
        o->SetOmschrijving(map.Omschrijving()->AsString());
    }
}

void TStudiebewijsControleData::LoadAttesten()
{
    TDataSet* ds = FCDSAttesten;
    Reopen(ds);
    TCloseGuard guard(ds);
    TAttestFieldMap map(ds);
    for (ds->First(); !ds->Eof(); ds->Next()) {
        // The foreign key goes straight into Add, which links the certificate; a null key arrives
        // as 0 and leaves the attest without one.
        TAttest* a = FAttesten->Add(IntOf(map.OffStudiebewijsFK()));
        a->SetCode(map.Code()->AsString());
        a->SetATID(IntOf(map.ID()));
        a->SetNaamOfficieel(map.NaamOfficieel()->AsString());
        a->SetISID(IntOf(map.ISID()));
        a->SetSCID(IntOf(map.SCID()));
    }
}

// Keeps both datasets open and walks the details from the start again for each combination. The
// details therefore need no sorting by combination, at the price of reading combinations times
// details rows: 50 combinations with 400 details means 20,000 steps.
void TStudiebewijsControleData::LoadCombinaties()
{
    Reopen(FCDSSBC);
    TCloseGuard guardSbc(FCDSSBC);
    Reopen(FCDSSBD);
    TCloseGuard guardSbd(FCDSSBD);
    TStudieBewijsCombinatieFieldMap map(FCDSSBC);
    TStudieBewijsCombinatieDetailsFieldMap dmap(FCDSSBD);
    for (FCDSSBC->First(); !FCDSSBC->Eof(); FCDSSBC->Next()) {
        TStudiebewijsCombinatie* c = FStudiebewijsCombinaties->Add();
        c->SetSBCID(IntOf(map.ID()));
        c->SetPeriode(map.GetPeriode());
        c->SetCombinatieGroepID(IntOf(map.StudiebewijsCombinatieGroepFk()));
        for (FCDSSBD->First(); !FCDSSBD->Eof(); FCDSSBD->Next()) {
            // The match on the foreign key is made here in the loop; no filter is set on the
            // dataset.
            if (IntOf(dmap.StudiebewijsCombincatieID()) != c->SBCID())
                continue;
            TOffStudiebewijs* o = FOffStudiebewijzen->GetStudiebewijsByID(IntOf(dmap.OffStudieBewijsID()));
            // A detail whose official certificate is not loaded names nothing
            // that can be awarded: it is left out.
            if (!o)
                continue;
            // The detail order is the row order of the dataset, and GetCombinatieTekst depends on
            // it for its headings.
            TStudiebewijsCombinatieDetail* d = c->CombinatieDetails()->Add();
            d->SetStudiebewijsCombincatieID(c->SBCID());
            d->SetCombinatieNR(IntOf(dmap.CombinatieNR()));
            d->SetSBDID(IntOf(dmap.ID()));
            d->SetOffStudiebewijs(o);
        }
        // Runs after the last detail has been added, as it groups the details present at that
        // moment.
        c->BuildCombinaties();
    }
}

// Links each group to its grade, year and form of education. A row that misses one of the three
// stops the load with the id in the message, and the guard still closes the dataset. The test
// comes before Add, so the list gets no group with a missing link.
void TStudiebewijsControleData::LoadAdmGroepen()
{
    TDataSet* ds = FCDSAG;
    Reopen(ds);
    TCloseGuard guard(ds);
    TAGFieldMap map(ds);
    for (ds->First(); !ds->Eof(); ds->Next()) {
        const int id = IntOf(map.ID());
        TAGParam* graad = FGraden->GetParamByID(IntOf(map.GraadID()));
        TAGParam* leerjaar = FLeerjarenInGraad->GetParamByID(IntOf(map.LeerjaarInGraadID()));
        TAGParam* vorm = FOnderwijsvormen->GetParamByID(IntOf(map.OnderwijsvormID()));
        if (!graad || !leerjaar || !vorm)
            Raise(QStringLiteral("Interne fout: TAdmGroep.CheckInternalData: Datat not assigned") + CRLF
                  + Sysutils::Format(QStringLiteral("Gelieve na te kijken dat admgroep met ID %d graad, leerjaar in "
                                                    "graad en onderwijsvorm ingevuld heeft."),
                                     {id}));
        TAdmgroep* g = FAdmGroepen->Add();
        g->SetGraad(graad);
        g->SetLeerjaarInGraad(leerjaar);
        g->SetOnderwijsvorm(vorm);
        // Goes through the setter so that the 1A flag is worked out from the loaded code.
        g->SetCode(map.Code()->AsString());
        g->SetAGID(id);
        g->SetStudiebewijsCombinatieGroepID(IntOf(map.StudiebewijsCombinatieGroepFK()));
    }
}

// Answers true when there is nothing to judge: a group or attest not chosen yet, or an attest
// without an official certificate. Otherwise the group needs a combination group in which the
// certificate occurs. An unknown positive id raises from the look-ups whatever DoRaiseException
// says.
bool TStudiebewijsControleData::StudieBewijsMogelijk(int AAGID, int AATID, bool DoRaiseException) const
{
    if (AAGID <= 0 || AATID <= 0)
        return true;
    const TAttest* attest = GetAttesten()->GetAttestByID(AATID);
    if (!attest->OffStudiebewijs())
        return true;
    const TAdmgroep* groep = GetAdmGroepen()->GetAGByID(AAGID);
    const bool result = groep->StudiebewijsCombinatieGroepID() > 0
                        && BevatStudieBewijs(groep->StudiebewijsCombinatieGroepID(),
                                             attest->OffStudiebewijs()->OSBID());
    if (!result && DoRaiseException)
        Raise(Sysutils::Format(QStringLiteral("In adm. groep %s is studiebewijs met code %s niet mogelijk"),
                               {groep->Code(), attest->Code()}));
    return result;
}

// Translates the attests into official certificates and tests them as one combination. It changes
// the caller's list: attests without an official certificate are removed. Ids 4, 9 and 6, where 9
// has none, leave 4 and 6 in aATIDS. Wrong ids raise even with DoRaiseException false, which
// governs just the message about a refused combination.
bool TStudiebewijsControleData::AttestCombinatieMogelijk(int AAGID, TIDList* aATIDS, bool DoRaiseException) const
{
    if (!aATIDS)
        Raise(QStringLiteral("Interne fout: CombinatieMogelijk: AATIDS not assigned"));
    TIDList osbids;
    osbids.SetSorted(true);
    osbids.SetDuplicates(dupIgnore);
    QStringList codes;
    // Runs backwards so that Delete does not shift the entries still to be visited. The codes in
    // the error text consequently come in reverse order.
    for (int i = aATIDS->Count() - 1; i >= 0; --i) {
        const int atid = aATIDS->GetID(i);
        if (atid <= 0)
            Raise(Sysutils::Format(QStringLiteral("Interne fout: CombinatieMogelijk: Attest met id %d niet gevonden"),
                                   {atid}));
        const TAttest* attest = GetAttesten()->GetAttestByID(atid);
        if (attest->OffStudiebewijs()) {
            osbids.Add(attest->OffStudiebewijs()->OSBID());
            codes << attest->Code();
        } else {
            aATIDS->Delete(i);
        }
    }
    if (AAGID <= 0)
        Raise(Sysutils::Format(QStringLiteral("Interne fout: CheckAttestMogelijk: Admgroep met id %d niet gevonden"),
                               {AAGID}));
    const TAdmgroep* groep = GetAdmGroepen()->GetAGByID(AAGID);
    // When no attest had an official certificate, osbids is empty and the answer is true for an
    // existing group.
    const bool result = OSBCombinatieMogelijk(groep, &osbids, DoRaiseException);
    if (!result && DoRaiseException)
        Raise(Sysutils::Format(QStringLiteral("In adm. groep %s is de combinatie van studiebewijzen %s niet mogelijk"),
                               {groep->Code(), codes.join(QStringLiteral(", "))}));
    return result;
}

// Nothing to award is possible in whatever group, so the empty list is accepted first. After that
// each id must occur in the group, and one single combination must accept the whole set. If one
// combination holds exactly {12, 15} and another a choice from {20, 21}, then 12 with 15 passes,
// while 12 with 20 fails although both occur in the group. The flag has no effect here;
// AttestCombinatieMogelijk raises with the codes at hand.
bool TStudiebewijsControleData::OSBCombinatieMogelijk(const TAdmgroep* aAdmGroep, const TIDList* aOSBIDS,
                                                      bool /*DoRaiseException*/) const
{
    if (!aOSBIDS || aOSBIDS->IsEmpty())
        return true;
    if (!aAdmGroep || aAdmGroep->StudiebewijsCombinatieGroepID() <= 0)
        return false;
    const int groepID = aAdmGroep->StudiebewijsCombinatieGroepID();
    // The combinations compare the text form of sorted, distinct ids.
    TIDList ids;
    ids.SetSorted(true);
    ids.SetDuplicates(dupIgnore);
    for (int i = 0; i < aOSBIDS->Count(); ++i) {
        const int id = aOSBIDS->GetID(i);
        // One certificate foreign to the group settles the answer, so the combinations need not be
        // compared.
        if (!BevatStudieBewijs(groepID, id))
            return false;
        ids.Add(id);
    }
    for (int i = 0; i < FStudiebewijsCombinaties->Count(); ++i) {
        const TStudiebewijsCombinatie* c = FStudiebewijsCombinaties->GetItem(i);
        if (c->CombinatieGroepID() == groepID && c->CombinatieMogelijk(&ids))
            return true;
    }
    return false;
}

// Several combinations may belong to the same combination group; one that holds the code is
// enough.
bool TStudiebewijsControleData::BevatStudieBewijs(int aCombinatieGroepID, const QString& AOSBCODE) const
{
    for (int i = 0; i < FStudiebewijsCombinaties->Count(); ++i) {
        const TStudiebewijsCombinatie* c = FStudiebewijsCombinaties->GetItem(i);
        if (c->CombinatieGroepID() == aCombinatieGroepID && c->BevatStudieBewijs(AOSBCODE))
            return true;
    }
    return false;
}

bool TStudiebewijsControleData::BevatStudieBewijs(int aCombinatieGroepID, int AOSBID) const
{
    for (int i = 0; i < FStudiebewijsCombinaties->Count(); ++i) {
        const TStudiebewijsCombinatie* c = FStudiebewijsCombinaties->GetItem(i);
        if (c->CombinatieGroepID() == aCombinatieGroepID && c->BevatStudieBewijs(AOSBID))
            return true;
    }
    return false;
}

// Group, period and certificate must agree within the same combination. A certificate allowed at
// SEM in one combination and at ESJ in another is possible in both periods, but not at FLEX.
bool TStudiebewijsControleData::UitreikPeriodeMogelijk(const TAdmgroep* aAdmGroep, TUitreikperiode aPeriode,
                                                       int aOSBID) const
{
    if (!aAdmGroep || FStudiebewijsCombinaties->Count() == 0)
        return false;
    for (int i = 0; i < FStudiebewijsCombinaties->Count(); ++i) {
        const TStudiebewijsCombinatie* c = FStudiebewijsCombinaties->GetItem(i);
        if (c->CombinatieGroepID() == aAdmGroep->StudiebewijsCombinatieGroepID() && c->Periode() == aPeriode
            && c->BevatStudieBewijs(aOSBID))
            return true;
    }
    return false;
}

// Looks for a counterexample: one combination of the group that holds the certificate and has a
// period other than ESJ makes the answer false. A certificate that occurs in no combination
// therefore gives true, as does a missing group or an empty list of combinations.
bool TStudiebewijsControleData::EnkelEindeSchooljaar(const TAdmgroep* aAdmGroep, int aOSBID) const
{
    if (!aAdmGroep || FStudiebewijsCombinaties->Count() == 0)
        return true;
    for (int i = 0; i < FStudiebewijsCombinaties->Count(); ++i) {
        const TStudiebewijsCombinatie* c = FStudiebewijsCombinaties->GetItem(i);
        if (c->CombinatieGroepID() == aAdmGroep->StudiebewijsCombinatieGroepID() && c->Periode() != ESJ
            && c->BevatStudieBewijs(aOSBID))
            return false;
    }
    return true;
}

// Clears S before looking at the group id, so without a chosen group the caller gets an empty list
// and not the codes of an earlier call.
void TStudiebewijsControleData::GetMogelijkeOSBCodes(int AAGID, TStringList* S) const
{
    if (!S)
        Raise(QStringLiteral("Interne fout (GetMogelijkeOSBCodes): Stringlist not assigned"));
    S->Clear();
    S->SetSorted(true);
    S->SetDuplicates(dupIgnore);
    if (AAGID <= 0)
        return;
    const TAdmgroep* groep = GetAdmGroepen()->GetAGByID(AAGID);
    if (groep->StudiebewijsCombinatieGroepID() <= 0)
        return;
    for (int i = 0; i < FStudiebewijsCombinaties->Count(); ++i) {
        const TStudiebewijsCombinatie* c = FStudiebewijsCombinaties->GetItem(i);
        // Passes false so that each combination adds to the list instead of wiping what the
        // previous one put there.
        if (c->CombinatieGroepID() == groep->StudiebewijsCombinatieGroepID())
            c->GetMogelijkeOSBCodes(S, false);
    }
}

// Returns on a non-positive group id before it touches or tests IL, so the list then keeps its
// contents. GetOSBIDFilter passes a fresh list and gets an empty one in that case.
void TStudiebewijsControleData::GetMOgelijkeOSBIds(int AAGID, TIDList* IL) const
{
    if (AAGID <= 0)
        return;
    if (!IL)
        Raise(QStringLiteral("Interne fout (GetMOgelijkeOSBIds): IDList not assigned"));
    IL->Clear();
    IL->SetSorted(true);
    IL->SetDuplicates(dupIgnore);
    const TAdmgroep* groep = GetAdmGroepen()->GetAGByID(AAGID);
    if (groep->StudiebewijsCombinatieGroepID() <= 0)
        return;
    for (int i = 0; i < FStudiebewijsCombinaties->Count(); ++i) {
        const TStudiebewijsCombinatie* c = FStudiebewijsCombinaties->GetItem(i);
        if (c->CombinatieGroepID() == groep->StudiebewijsCombinatieGroepID())
            c->GetMogelijkeOSBIDS(IL, false);
    }
}

// Makes a filter text that keeps the rows without a certificate next to the permitted ones. With
// no permitted ids the "in" part is left out altogether, because an empty pair of brackets would
// not be a valid condition.
QString TStudiebewijsControleData::GetOSBIDFilter(int AAGID) const
{
    TIDList ids;
    GetMOgelijkeOSBIds(AAGID, &ids);
    if (ids.IsEmpty())
        return QStringLiteral("(OSB_ID is null)");
    return Sysutils::Format(QStringLiteral("(OSB_ID is null) or (OSB_ID in (%s))"), {ids.GetAsString()});
}

// An unknown combination gives an empty text and not an error.
QString TStudiebewijsControleData::GetCombinatieTekst(int aStudiebewijsCombinatieID) const
{
    const TStudiebewijsCombinatie* c = FStudiebewijsCombinaties->GetCombinatieByID(aStudiebewijsCombinatieID);
    return c ? c->GetCombinatieTekst() : QString();
}

// --- clause ----------------------------------------------------------------

TNietToegelatenOnderwijsvormen::TNietToegelatenOnderwijsvormen(TStudiebewijsControleData* controledata)
    : FControledata(controledata)
{
}
// AIndex is a position in this list; the id found there is looked up in the loaded forms. An id
// that is not loaded gives an empty code, which equals none of the codes the clause checks compare
// with.
QString TNietToegelatenOnderwijsvormen::GetOnderwijsvormCode(int AIndex) const
{
    const TAGParam* p = FControledata->Onderwijsvormen()->GetParamByID(GetID(AIndex));
    return p ? p->PCode() : QString();
}

TAGIDLIST::TAGIDLIST(TStudiebewijsControleData* controledata) : FControledata(controledata) {}
// An id of 0 or below gives an empty code, but a positive id that is not loaded raises from
// GetAGByID.
QString TAGIDLIST::GetAGCode(int AIndex) const
{
    const TAdmgroep* g = FControledata->GetAdmGroepen()->GetAGByID(GetID(AIndex));
    return g ? g->Code() : QString();
}

TNietToegelatenFInaliteiten::TNietToegelatenFInaliteiten(TStudiebewijsControleData* controledata)
    : FControledata(controledata)
{
}
// Takes the extra field of the finality and not its code; Check30706 compares this value.
QString TNietToegelatenFInaliteiten::GetSWICode(int AIndex) const
{
    const TAGParam* p = FControledata->Finaliteiten()->GetParamByID(GetID(AIndex));
    return p ? p->PExtra() : QString();
}

TClausulering::TClausulering(TStudiebewijsControleData* AControleData) : FControleData(AControleData)
{
    // Comes before the allocations: when a constructor raises, the destructor does not run, so
    // lists made earlier would not be freed.
    CheckInternalData();
    FNietToegelatenOnderwijsvormen = new TNietToegelatenOnderwijsvormen(AControleData);
    FNietToegelatenAdmGroepen = new TAGIDLIST(AControleData);
    FUitzonderingAdmGroepen = new TAGIDLIST(AControleData);
    FNietToegelatenFinaliteiten = new TNietToegelatenFInaliteiten(AControleData);
}

TClausulering::~TClausulering()
{
    delete FNietToegelatenOnderwijsvormen;
    delete FNietToegelatenAdmGroepen;
    delete FUitzonderingAdmGroepen;
    delete FNietToegelatenFinaliteiten;
}

void TClausulering::CheckInternalData() const
{
    if (!FControleData)
        Raise(QStringLiteral("Interne fout: TClausulering.CheckInternalData: data not assigned"));
}

// Tests that the listed codes are all barred, not that nothing else is. The caller compares the
// number of groups first, and with equal numbers and distinct codes the two tests together mean
// the same set. A code missing from the loaded groups raises in GetAGByCode.
bool TClausulering::BevatGroepen(const QStringList& codes) const
{
    for (const QString& code : codes) {
        const TAdmgroep* g = FControleData->GetAdmGroepen()->GetAGByCode(code);
        if (!g || !FNietToegelatenAdmGroepen->Contains(g->AGID()))
            return false;
    }
    return true;
}

// Accepts four fixed sets of groups, two of two groups and two of five, or the single form of
// education "2A". These shapes cannot be mixed: one exception, or a form next to the groups, makes
// the clause invalid. Barring 020091 with 020096 passes, and 020091 with 020589 does not.
bool TClausulering::IsGeldige1AClausulering() const
{
    const int vormen = FNietToegelatenOnderwijsvormen->Count();
    const int groepen = FNietToegelatenAdmGroepen->Count();
    const int uitzonderingen = FUitzonderingAdmGroepen->Count();
    if (vormen == 0 && uitzonderingen == 0 && groepen == 2) {
        if (BevatGroepen({QStringLiteral("020091"), QStringLiteral("020096")}))
            return true;
        if (BevatGroepen({QStringLiteral("020589"), QStringLiteral("021225")}))
            return true;
    }
    if (vormen == 0 && uitzonderingen == 0 && groepen == 5) {
        if (BevatGroepen({QStringLiteral("020091"), QStringLiteral("020096"), QStringLiteral("020098"),
                          QStringLiteral("020100"), QStringLiteral("020104")}))
            return true;
        if (BevatGroepen({QStringLiteral("020589"), QStringLiteral("021225"), QStringLiteral("020580"),
                          QStringLiteral("020100"), QStringLiteral("020104")}))
            return true;
    }
    // The count is tested before the code is read, so position 0 exists when GetOnderwijsvormCode
    // is called.
    return vormen == 1 && groepen == 0 && uitzonderingen == 0
           && FNietToegelatenOnderwijsvormen->GetOnderwijsvormCode(0) == QLatin1String("2A");
}

// Requires that barred forms are BSO and that barred groups and exceptions alike are BSO groups in
// grade 3, year 1. Lists that are empty pass, since nothing in them breaks the rule. Finalities
// play no part in the answer.
bool TClausulering::IsGeldige4BSOClausulering() const
{
    for (int i = 0; i < FNietToegelatenOnderwijsvormen->Count(); ++i)
        if (FNietToegelatenOnderwijsvormen->GetOnderwijsvormCode(i) != QLatin1String("BSO"))
            return false;
    for (const TAGIDLIST* list : {FNietToegelatenAdmGroepen, FUitzonderingAdmGroepen}) {
        for (int i = 0; i < list->Count(); ++i) {
            const TAdmgroep* g = FControleData->GetAdmGroepen()->GetAGByID(list->GetID(i));
            if (!g)
                return false;
            // The links are tested for null before their codes are read; a group with a missing
            // link counts as not allowed.
            if (!g->Onderwijsvorm() || g->Onderwijsvorm()->PCode() != QLatin1String("BSO") || !g->Graad()
                || g->Graad()->PCode() != QLatin1String("3") || !g->LeerjaarInGraad()
                || g->LeerjaarInGraad()->PCode() != QLatin1String("1"))
                return false;
        }
    }
    return true;
}

TSpecificatie::TSpecificatie() : FBeperkingBasisoptie(new TStringList), FBeperkingPakket(new TStringList) {}
TSpecificatie::~TSpecificatie()
{
    delete FBeperkingBasisoptie;
    delete FBeperkingPakket;
}

// --- TStudiebewijs ---------------------------------------------------------

TStudiebewijs::TStudiebewijs(TStudiebewijzen* collection)
    : FCollection(collection), FSpecificatie(new TSpecificatie)
{
    // TClausulering raises on null, so a certificate cannot exist without a collection that has
    // control data.
    FClausulering = new TClausulering(collection ? collection->ControleData() : nullptr);
}

TStudiebewijs::~TStudiebewijs()
{
    delete FClausulering;
    delete FSpecificatie;
}

// Derives both period flags from day and month, so the year does not matter: 31 January sets the
// semester flag and 30 June the end-of-year flag. Another date, or an invalid one, clears both.
void TStudiebewijs::SetUitreikingsdatum(const QDate& date)
{
    FUitreikingsdatum = date;
    FSemesterUitreiking = date.month() == 1 && date.day() == 31;
    FEindSchooljaarUitreiking = date.month() == 6 && date.day() == 30;
}

// The general flag is the "or" of the two dated ones and is worked out again from both. Switching
// this one off leaves the general flag on while the 30 June flag is set.
void TStudiebewijs::SetUitgesteldebeslissing3101(bool v)
{
    FUitgesteldebeslissing3101 = v;
    FUitgesteldebeslissing = FUitgesteldebeslissing3101 || FUitgesteldebeslissing3006;
}

void TStudiebewijs::SetUitgesteldebeslissing3006(bool v)
{
    FUitgesteldebeslissing3006 = v;
    FUitgesteldebeslissing = FUitgesteldebeslissing3101 || FUitgesteldebeslissing3006;
}

// Raises when the attest had no official certificate. CheckInternalData asks the attest instead,
// so that it can report such a certificate as a message.
TOffStudiebewijs* TStudiebewijs::OffStudiebewijs() const
{
    if (!FOffStudiebewijs)
        Raise(QStringLiteral("Interne fout:TStudiebewijs.GetOffStudiebewijs: OffStudiebewijs not assigned"));
    return FOffStudiebewijs;
}

// Exceptions on their own do not count as a clause, since they merely soften a barred form of
// education.
bool TStudiebewijs::HeeftClausulering() const
{
    return !FClausulering->NietToegelatenOnderwijsvormen()->IsEmpty()
           || !FClausulering->NietToegelatenAdmGroepen()->IsEmpty()
           || !FClausulering->NietToegelatenFinaliteiten()->IsEmpty();
}

// A qualification made up of blanks counts as not filled in.
bool TStudiebewijs::HeeftKwalificatie() const
{
    return !FKwalificatie.trimmed().isEmpty();
}

bool TStudiebewijs::HeeftSpecificatie() const
{
    return FSpecificatie->BeperkingBasisoptie()->Count() > 0 || FSpecificatie->BeperkingPakket()->Count() > 0
           || !FSpecificatie->Remediering().isEmpty();
}

// The margin is strict: seen from 1 June, 11 June is ten days ahead and gives false, 12 June gives
// true.
bool TStudiebewijs::IsInToekomst() const
{
    const QDate today = QDate::currentDate();
    return FUitreikingsdatum > today && today.daysTo(FUitreikingsdatum) > 10;
}

TStudiebewijsControleData* TStudiebewijs::ControleData() const
{
    TStudiebewijsControleData* cd = FCollection ? FCollection->ControleData() : nullptr;
    if (!cd)
        Raise(QStringLiteral("Internal error: TStudiebewijs.GetControleData: Controledata not assigned"));
    return cd;
}

// --- TStudiebewijzen -------------------------------------------------------

TStudiebewijzen::TStudiebewijzen(TStudiebewijsControleData* controleData) : FControleData(controleData) {}
TStudiebewijzen::~TStudiebewijzen() { Clear(); }
void TStudiebewijzen::Clear() { FreeAll(FItems); }

// Both look-ups raise for an unknown positive id and return null for 0 or below, and the tests
// below turn that null into an error as well. An attest without an official certificate is let in;
// CheckInternalData reports it later.
TStudiebewijs* TStudiebewijzen::Add(int atid, int agid)
{
    if (!FControleData)
        Raise(QStringLiteral("Internal error: TStudiebewijs.GetControleData: Controledata not assigned"));
    TAttest* attest = FControleData->GetAttesten()->GetAttestByID(atid);
    TAdmgroep* groep = FControleData->GetAdmGroepen()->GetAGByID(agid);
    // Refused before it joins the list, so no half-linked certificate stays.
    if (!groep)
        Raise(QStringLiteral("Internal error:TStudiebewijs.CheckInternalData: Admgroep niet gevonden"));
    if (!attest)
        Raise(QStringLiteral("Internal error:TStudiebewijs.CheckInternalData: Attest niet gevonden"));
    auto* sb = new TStudiebewijs(this);
    // These three pointers are borrowed from the control data and are not freed with the
    // certificate.
    sb->FAttest = attest;
    sb->FAdmgroep = groep;
    sb->FOffStudiebewijs = attest->OffStudiebewijs();
    FItems.append(sb);
    return sb;
}

// Collects "J" or "N" per certificate in a list of distinct values, so two entries mean that the
// answers differ. No certificates in the period gives true. The semester round covers everything
// not awarded on 30 June, dates other than 31 January included.
bool TStudiebewijzen::CheckUitgesteldebeslissingIdentiek(TPeriodeCheck periode) const
{
    TStringList waarden;
    waarden.SetSorted(true);
    waarden.SetDuplicates(dupIgnore);
    for (const TStudiebewijs* sb : FItems) {
        if (periode == peEindeSchooljaar && sb->EindSchooljaarUitreiking())
            waarden.Add(sb->Uitgesteldebeslissing3006() ? QStringLiteral("J") : QStringLiteral("N"));
        else if (periode == peSemester && !sb->EindSchooljaarUitreiking())
            waarden.Add(sb->Uitgesteldebeslissing3101() ? QStringLiteral("J") : QStringLiteral("N"));
    }
    return waarden.Count() < 2;
}

// --- TStudieresultaat ------------------------------------------------------

TStudieresultaat::TStudieresultaat(TStudiebewijsControleData* AControleData, bool IsTest)
{
    // Tested before the first allocation, for the same reason as in TClausulering.
    if (!AControleData)
        Raise(QStringLiteral("Studiebewijscontroledata not assigned"));
    FControleData = AControleData;
    FStudiebewijzen = new TStudiebewijzen(AControleData);
    FFoutenLijst = new TStringList;
    FAdmGroepenAStroom = new TStringList;
    // Number of days an award date may lie ahead before Check30303 objects: 365 for a test run and
    // 10 otherwise.
    FAantalDagenVoorZending = IsTest ? 365 : 10;
}

TStudieresultaat::~TStudieresultaat()
{
    delete FStudiebewijzen;
    delete FFoutenLijst;
    delete FAdmGroepenAStroom;
}

QString TStudieresultaat::SSchooljaar() const
{
    return Sysutils::IntToStr(FSchooljaar);
}

// Puts the ids, year and status at -1, a value that fails the person check, so a result that is
// not filled in again does not pass unnoticed. The control data and the list of A-stream groups
// are kept.
void TStudieresultaat::Clear()
{
    FGRPStatus = -1;
    FSchooljaar = -1;
    FDSRID = -1;
    FDSRSCID = -1;
    FGRPSCID = -1;
    FHeeftToekomstigeStudiebewijzen = false;
    FStudiebewijzen->Clear();
    FFoutenLijst->Clear();
}

void TStudieresultaat::Add(const QString& message)
{
    FFoutenLijst->Add(message);
}

namespace {

// Raises for a certificate without an official counterpart, so the checks that use it must come
// after CheckInternalData.
QString OsbCode(const TStudiebewijs* sb)
{
    return sb->OffStudiebewijs()->Code();
}

// Shared by CheckInternalData and Check30203, so both situations give the user the same text.
QString Msg30203(const TStudiebewijs* sb)
{
    return Sysutils::Format(
        QStringLiteral("30203: Voor adm. groep met code %s mag geen studiebewijs uitgereikt worden.(%s uitgereikt)"),
        {sb->Admgroep()->Code(), sb->Attest()->Code()});
}

} // namespace

// Confirms the links on which the other checks rely. It does not empty the list first: messages
// already present also make it fail, which is why CheckStudieResultaat clears the list beforehand.
bool TStudieresultaat::CheckInternalData(bool DoRaiseException)
{
    for (int i = 0; i < FStudiebewijzen->Count(); ++i) {
        const TStudiebewijs* sb = FStudiebewijzen->GetItem(i);
        if (!sb->Admgroep()->StudieBewijsControle())
            Add(Msg30203(sb));
        if (!sb->Attest()->OffStudiebewijs())
            Add(Sysutils::Format(QStringLiteral("Interne fout: studiebewijs met attestcode %s mag niet voorkomen in de lijst"),
                                 {sb->Attest()->Code()}));
    }
    if (FFoutenLijst->Count() == 0)
        return true;
    if (DoRaiseException)
        Raise(FFoutenLijst->Text());
    return false;
}

// Starts with an empty list and stops when the internal check fails, as the later checks would
// raise on the missing links. The checks after it add messages without stopping one another, so
// the user sees the faults together. The order of the calls is the order of the messages.
// Check30303 is not among them, so it has to be called separately. With DoRaiseException false the
// outcome is read from the error list.
void TStudieresultaat::CheckStudieResultaat(bool /*FullCheck*/, bool DoRaiseException)
{
    FFoutenLijst->Clear();
    if (!CheckInternalData(DoRaiseException))
        return;
    Check30203();
    CheckSchoolIDs();
    Check30201();
    Check30104();
    Check30204();
    Check30205();
    Check30206();
    Check30208();
    Check30209();
    Check30214();
    Check30217();
    Check30301();
    Check30302();
    Check30305();
    Check30401();
    Check30601();
    Check31001();
    Check30235();
    Check30308();
    CheckLeeftijd();
    if (DoRaiseException && FFoutenLijst->Count() > 0)
        // Lines break with CR LF, as everywhere else in the message list.
        Raise(QStringLiteral("Fouten bij het controleren van het studieresultaat:") + CRLF + FFoutenLijst->Text());
}

// Covers a group that has control data but no combination group, a case the internal check lets
// through.
void TStudieresultaat::Check30203()
{
    for (int i = 0; i < FStudiebewijzen->Count(); ++i) {
        const TStudiebewijs* sb = FStudiebewijzen->GetItem(i);
        if (sb->Admgroep()->StudiebewijsCombinatieGroepID() <= 0)
            Add(Msg30203(sb));
    }
}

// Compares the school of the attest with that of the study result, while Check30201 compares the
// school of the certificate itself with that of the registered person.
void TStudieresultaat::CheckSchoolIDs()
{
    for (int i = 0; i < FStudiebewijzen->Count(); ++i) {
        const TStudiebewijs* sb = FStudiebewijzen->GetItem(i);
        if (sb->Attest()->SCID() != FDSRSCID)
            Add(Sysutils::Format(QStringLiteral("Interne fout: De schoolID van het studieresultaat %d komt niet overeen "
                                                "met de schoolID van het attest %d"),
                                 {FDSRSCID, sb->Attest()->SCID()}));
    }
}

void TStudieresultaat::Check30201()
{
    for (int i = 0; i < FStudiebewijzen->Count(); ++i) {
        const TStudiebewijs* sb = FStudiebewijzen->GetItem(i);
        if (sb->SCID() != FGRPSCID)
            Add(Sysutils::Format(QStringLiteral("30201: Voor studiebewijs %s verschilt de schoolid van de grp (%d) met "
                                                "deze van het studiebewijs (%d)"),
                                 {sb->Attest()->Code(), FGRPSCID, sb->SCID()}));
    }
}

void TStudieresultaat::Check30104()
{
    for (int i = 0; i < FStudiebewijzen->Count(); ++i) {
        const TStudiebewijs* sb = FStudiebewijzen->GetItem(i);
        if (OsbCode(sb).isEmpty())
            Add(Sysutils::Format(QStringLiteral("30104: Voor attest met code %s is geen officiële code ingevuld"),
                                 {sb->Attest()->Code()}));
    }
}

// Compares the school year of the award date with that of the result; both are whole numbers.
void TStudieresultaat::Check30204()
{
    for (int i = 0; i < FStudiebewijzen->Count(); ++i) {
        const TStudiebewijs* sb = FStudiebewijzen->GetItem(i);
        if (Dbchecks::GetSchooljaarFrom(sb->Uitreikingsdatum()) != FSchooljaar)
            Add(Sysutils::Format(
                QStringLiteral("30204: Voor studiebewijs %s ligt de uitreikingsdatum (%s) niet in schooljaar %d"),
                {sb->Attest()->Code(), Sysutils::FormatDateTime(QStringLiteral("dd/mm/yyyy"), sb->Uitreikingsdatum()),
                 FSchooljaar}));
    }
}

// Forms a pair with Check30206: code 314 requires the number of the institution, and other codes
// must leave it empty.
void TStudieresultaat::Check30205()
{
    for (int i = 0; i < FStudiebewijzen->Count(); ++i) {
        const TStudiebewijs* sb = FStudiebewijzen->GetItem(i);
        if (OsbCode(sb) == QLatin1String("314") && sb->InstellingsnummerGezamelijkDiploma().isEmpty())
            Add(QStringLiteral("30205: Bij het diploma gegradueerde moet het instellingsnummer gezamelijk diploma "
                               "ingevuld worden."));
    }
}

void TStudieresultaat::Check30206()
{
    for (int i = 0; i < FStudiebewijzen->Count(); ++i) {
        const TStudiebewijs* sb = FStudiebewijzen->GetItem(i);
        if (!sb->InstellingsnummerGezamelijkDiploma().isEmpty() && OsbCode(sb) != QLatin1String("314"))
            Add(QStringLiteral("30206: Veld instellingsnummer gezamelijk diploma mag enkel ingevuld worden bij diploma "
                               "gegradueerde"));
    }
}

// Copies the ids into a distinct list and compares the counts: 5, 8, 5 shrinks from three to two
// and gives false. The list under test is not changed.
bool TStudieresultaat::CheckDubbelsOK(const TIDList* list)
{
    if (!list)
        Raise(QStringLiteral("Interne fout: TStudieresultaat.CheckDubbelsOK: IDlist not assigned"));
    if (list->Count() <= 1)
        return true;
    TIDList uniek;
    uniek.SetSorted(true);
    uniek.SetDuplicates(dupIgnore);
    for (int i = 0; i < list->Count(); ++i)
        uniek.Add(list->GetID(i));
    return uniek.Count() == list->Count();
}

// The content of a clause is judged just for code 472; a clause on another code is reported by
// Check30209 without a look inside.
void TStudieresultaat::Check30208()
{
    for (int i = 0; i < FStudiebewijzen->Count(); ++i) {
        const TStudiebewijs* sb = FStudiebewijzen->GetItem(i);
        if (OsbCode(sb) != QLatin1String("472"))
            continue;
        if (!sb->HeeftClausulering())
            Add(QStringLiteral("30208: Studiebewijs met code B moet een clausulering hebben"));
        else
            CheckClausulering(sb);
    }
}

// Tests duplicates first, then the exceptions, then the rules tied to the group of the
// certificate. Nothing stops at the first message, so one clause can add several.
void TStudieresultaat::CheckClausulering(const TStudiebewijs* sb)
{
    const TClausulering* c = sb->Clausulering();
    if (!CheckDubbelsOK(c->NietToegelatenOnderwijsvormen()))
        Add(QStringLiteral("30210: De lijst met geclausuleerde onderwijsvormen bevat dubbele vermeldingen"));
    if (!CheckDubbelsOK(c->UitzonderingAdmGroepen()))
        Add(QStringLiteral("30211: De lijst met uitzonderingen op onderwijsvorm bevat dubbele vermeldingen"));
    if (!CheckDubbelsOK(c->NietToegelatenAdmGroepen()))
        Add(QStringLiteral("30212: De lijst met onderverdelingen bevat dubbele vermeldingen"));
    if (!c->UitzonderingAdmGroepen()->IsEmpty()) {
        for (int k = 0; k < c->UitzonderingAdmGroepen()->Count(); ++k) {
            const TAdmgroep* g = FControleData->GetAdmGroepen()->GetAGByID(c->UitzonderingAdmGroepen()->GetID(k));
            // An exception without a usable group or form cannot be compared and is passed over.
            if (!g || !g->Onderwijsvorm())
                continue;
            // An exception makes sense for a form that is barred as a whole. With just TSO barred,
            // a BSO group as exception gives message 30703.
            if (!c->NietToegelatenOnderwijsvormen()->Contains(g->Onderwijsvorm()->PID()))
                Add(Sysutils::Format(QStringLiteral("30703: De onderwijsvorm (%s) van administratieve groep %s behoort "
                                                    "niet tot de clausuleringen onderwijsvorm en kan dus geen "
                                                    "uitzondering vormen"),
                                     {g->Onderwijsvorm()->PCode(), g->Code()}));
        }
    }
    const TAdmgroep* g = sb->Admgroep();
    // A missing link becomes an empty code, which equals none of the codes tested below, so the
    // special rules are then skipped.
    const QString graad = g->Graad() ? g->Graad()->PCode() : QString();
    const QString leerjaar = g->LeerjaarInGraad() ? g->LeerjaarInGraad()->PCode() : QString();
    const QString vorm = g->Onderwijsvorm() ? g->Onderwijsvorm()->PCode() : QString();
    if (graad == QLatin1String("3") && leerjaar == QLatin1String("1") && vorm == QLatin1String("TSO"))
        Check30706(sb);
    if (g->Is1A() && !c->IsGeldige1AClausulering())
        Add(QStringLiteral("30705: In het 1e leerjaar A mag men enkel clausuleren voor vaststaande combinaties van adm "
                           "groepen"));
    if (graad == QLatin1String("2") && leerjaar == QLatin1String("2") && vorm == QLatin1String("BSO")
        && !c->IsGeldige4BSOClausulering())
        Add(QStringLiteral("Geen geldige clausulering voor 4BSO"));
}

// Accepts two shapes without groups or exceptions: two barred forms, one of which is the group's
// own, or no form and exactly one finality with SWI code "2". The message can be added twice, once
// for the groups or exceptions and once for the forms or finality.
void TStudieresultaat::Check30706(const TStudiebewijs* sb)
{
    const QString msg = QStringLiteral("30706: In 5 TSO mag men enkel clausuleren voor de dubbele finaliteit");
    const TClausulering* c = sb->Clausulering();
    if (!c->UitzonderingAdmGroepen()->IsEmpty() || !c->NietToegelatenAdmGroepen()->IsEmpty())
        Add(msg);
    const TIDList* vormen = c->NietToegelatenOnderwijsvormen();
    if (vormen->Count() == 2) {
        // The forms are compared as members of a byte set: an id above 255
        // can never be a member.
        const auto inSet = [](int id) { return id >= 0 && id <= 255; };
        // With no form of education known, -1 falls outside the set, so the two barred forms are
        // refused.
        const int eigen = sb->Admgroep()->Onderwijsvorm() ? sb->Admgroep()->Onderwijsvorm()->PID() : -1;
        const bool lid = inSet(eigen)
                         && ((inSet(vormen->GetID(0)) && vormen->GetID(0) == eigen)
                             || (inSet(vormen->GetID(1)) && vormen->GetID(1) == eigen));
        if (!lid)
            Add(msg);
    } else if (vormen->Count() > 0 || c->NietToegelatenFinaliteiten()->Count() != 1) {
        // Reached with one form, with three or more, or with no form and a number of finalities
        // other than one.
        Add(msg);
    } else if (c->NietToegelatenFinaliteiten()->GetSWICode(0) != QLatin1String("2")) {
        Add(msg);
    }
}

void TStudieresultaat::Check30209()
{
    for (int i = 0; i < FStudiebewijzen->Count(); ++i) {
        const TStudiebewijs* sb = FStudiebewijzen->GetItem(i);
        if (sb->HeeftClausulering() && OsbCode(sb) != QLatin1String("472"))
            Add(QStringLiteral("30209: Clausulering mag enkel ingevuld worden bij een B Attest"));
    }
}

// Code 124 goes with a deferred decision; either of the two dated flags is enough, as the general
// flag combines them.
void TStudieresultaat::Check30214()
{
    for (int i = 0; i < FStudiebewijzen->Count(); ++i) {
        const TStudiebewijs* sb = FStudiebewijzen->GetItem(i);
        if (OsbCode(sb) == QLatin1String("124") && !sb->Uitgesteldebeslissing())
            Add(Sysutils::Format(
                QStringLiteral("30214: De combinatie van studiebewijs %s en uitgestelde beslissing neen mag niet"),
                {sb->Attest()->Code()}));
    }
}

void TStudieresultaat::Check30217()
{
    for (int i = 0; i < FStudiebewijzen->Count(); ++i) {
        const TStudiebewijs* sb = FStudiebewijzen->GetItem(i);
        const QString code = OsbCode(sb);
        if ((code == QLatin1String("953") || code == QLatin1String("952")) && !sb->HeeftKwalificatie())
            Add(Sysutils::Format(QStringLiteral("30217: Studiebewijs %s moet een kwalificatie hebben"),
                                 {sb->Attest()->Code()}));
    }
}

// Uses the rules of the combinations: where the certificate occurs just in end-of-year
// combinations, the award date must be 30 June.
void TStudieresultaat::Check30301()
{
    for (int i = 0; i < FStudiebewijzen->Count(); ++i) {
        const TStudiebewijs* sb = FStudiebewijzen->GetItem(i);
        if (sb->Admgroep()->EnkelEindeSchooljaar(sb->OffStudiebewijs()->OSBID()) && !sb->EindSchooljaarUitreiking())
            Add(Sysutils::Format(QStringLiteral("30301: De uitreikingsdatum van studiebewijs met code %s moet 30 juni zijn"),
                                 {sb->Attest()->Code()}));
    }
}

// A flexible date needs a combination of the group that has the FLEX period and holds this
// certificate.
void TStudieresultaat::Check30302()
{
    for (int i = 0; i < FStudiebewijzen->Count(); ++i) {
        const TStudiebewijs* sb = FStudiebewijzen->GetItem(i);
        if (sb->FlexUitreiking() && !sb->Admgroep()->UitreikingPeriodeMogelijk(FLEX, sb->OffStudiebewijs()->OSBID()))
            Add(Sysutils::Format(
                QStringLiteral("30302: De uitreikingsdatum van studiebewijs met code %s moet 31 januari of 30 juni zijn"),
                {sb->Attest()->Code()}));
    }
}

// Reads the permission from the combinations: a deferred decision is allowed in groups where code
// 124 can be awarded.
void TStudieresultaat::Check30305()
{
    for (int i = 0; i < FStudiebewijzen->Count(); ++i) {
        const TStudiebewijs* sb = FStudiebewijzen->GetItem(i);
        if (sb->Uitgesteldebeslissing() && !sb->Admgroep()->BevatStudieBewijs(QStringLiteral("124")))
            Add(Sysutils::Format(QStringLiteral("30305: Uitgestelde beslissing mag niet voor administratieve groep %s"),
                                 {sb->Admgroep()->Code()}));
    }
}

// Judges the two periods apart, so "yes" in January and "no" in June is accepted, while a mix
// within one period is not. The date in the text is a pattern, since the check does not look at
// one particular day.
void TStudieresultaat::Check30401()
{
    const QString fmt =
        QStringLiteral("30401: Voor de studiebewijzen op datum %s is het veld uitgestelde beslissing niet identiek");
    if (!FStudiebewijzen->CheckUitgesteldebeslissingIdentiek(peEindeSchooljaar))
        Add(Sysutils::Format(fmt, {QStringLiteral("30/06/jjjj")}));
    if (!FStudiebewijzen->CheckUitgesteldebeslissingIdentiek(peSemester))
        Add(Sysutils::Format(fmt, {QStringLiteral("31/01/jjjj")}));
}

// Gathers the group ids without repeats, so Check30601 handles a group once however many
// certificates it has.
void TStudieresultaat::GetUniekeAdmGroepen(TIDList* L) const
{
    if (!L)
        Raise(QStringLiteral("Interne fout: TStudieresultaat.GetUniekeAdmGroepen: L not assigned"));
    L->Clear();
    L->SetSorted(true);
    L->SetDuplicates(dupIgnore);
    for (int i = 0; i < FStudiebewijzen->Count(); ++i)
        L->Add(FStudiebewijzen->GetItem(i)->Admgroep()->AGID());
}

// Collects what was awarded in one group on one and the same day, the unit that has to form a
// permitted combination. Duplicates vanish, so the same certificate twice counts as one.
void TStudieresultaat::GetOSBIDsVoorAdmGroep(int agid, const QDate& date, TIDList* LOSBID) const
{
    if (!LOSBID)
        Raise(QStringLiteral("Interne fout: TStudieresultaat.GetOSBIDsVoorAdmGroep: LOSBID not assigned"));
    LOSBID->Clear();
    LOSBID->SetSorted(true);
    LOSBID->SetDuplicates(dupIgnore);
    for (int i = 0; i < FStudiebewijzen->Count(); ++i) {
        const TStudiebewijs* sb = FStudiebewijzen->GetItem(i);
        if (sb->Admgroep()->AGID() == agid && sb->Uitreikingsdatum() == date)
            LOSBID->Add(sb->OffStudiebewijs()->OSBID());
    }
}

// Splits the certificates by group and then by award date, and tests each set as a combination.
// Certificates 12 and 15 on 30 June are judged together, but 12 on 31 January and 15 on 30 June
// are two sets that must each be valid on their own.
void TStudieresultaat::Check30601()
{
    TIDList groepen;
    GetUniekeAdmGroepen(&groepen);
    for (int gi = 0; gi < groepen.Count(); ++gi) {
        const int agid = groepen.GetID(gi);
        QList<QDate> datums;
        for (int i = 0; i < FStudiebewijzen->Count(); ++i) {
            const TStudiebewijs* sb = FStudiebewijzen->GetItem(i);
            // Dates are kept in order of first appearance, which also sets the order of the
            // messages.
            if (sb->Admgroep()->AGID() == agid && !datums.contains(sb->Uitreikingsdatum()))
                datums.append(sb->Uitreikingsdatum());
        }
        const TAdmgroep* g = FControleData->GetAdmGroepen()->GetAGByID(agid);
        if (!g)
            Raise(QStringLiteral("Interne fout:TStudieresultaat.Check30601: G not assigned"));
        for (const QDate& datum : datums) {
            TIDList ids;
            GetOSBIDsVoorAdmGroep(agid, datum, &ids);
            if (g->StudiebewijsCombinatieGroepID() <= 0) {
                Add(Sysutils::Format(QStringLiteral("30601: Voor admgroep (%s) is er geen officiële "
                                                    "studiebewijscombinatie en kunnen er dus ook geen officiële "
                                                    "studiebewijzen uitgereikt worden"),
                                     {g->Code()}));
                // Without a combination group the tests below could add nothing but more messages
                // on the same cause.
                continue;
            }
            QStringList codes;
            for (int k = 0; k < ids.Count(); ++k) {
                const TOffStudiebewijs* o = FControleData->OffStudiebewijzen()->GetStudiebewijsByID(ids.GetID(k));
                if (!o)
                    Raise(QStringLiteral("Interne fout:TStudieresultaat.Check30601: OSB not assigned"));
                codes << o->Code();
                // Names the individual certificate that does not belong in the group. The
                // combination test below then fails too, so such a certificate leads to two
                // messages.
                if (!g->BevatStudieBewijs(o->OSBID()))
                    Add(Sysutils::Format(
                        QStringLiteral("30601: In admgroep (%s) mag studiebewijs met code (%s) niet uitgereikt worden"),
                        {g->Code(), o->Code()}));
            }
            if (!g->CombinatieMogelijk(&ids))
                Add(Sysutils::Format(
                    QStringLiteral("30601: Ongeldige combinatie van studiebewijzen (%s) voor deze admgroep (%s)"),
                    {codes.join(QStringLiteral(", ")), g->Code()}));
        }
    }
}

// The status must be exactly 3; the -1 that Clear sets is reported as well.
void TStudieresultaat::Check31001()
{
    if (FGRPStatus != 3)
        Add(QStringLiteral("31001: Er is geen gecreëerde geregistreerd persoon gevonden voor deze leerling"));
}

void TStudieresultaat::Check30235()
{
    if (FSchooljaar < 2021)
        return;
    for (int i = 0; i < FStudiebewijzen->Count(); ++i)
        if (OsbCode(FStudiebewijzen->GetItem(i)) == QLatin1String("475"))
            Add(QStringLiteral("30235: Het studiebewijs 'Getuigschrift gelijkwaardig met basisonderwijs' mag niet "
                               "doorgestuurd worden vanaf schooljaar 2021."));
}

// Applies from school year 2021 and to code 474. FAdmGroepenAStroom must be filled by the caller
// beforehand: with an empty list no group is recognised and no message follows.
void TStudieresultaat::Check30308()
{
    if (FSchooljaar < 2021)
        return;
    for (int i = 0; i < FStudiebewijzen->Count(); ++i) {
        const TStudiebewijs* sb = FStudiebewijzen->GetItem(i);
        if (OsbCode(sb) != QLatin1String("474"))
            continue;
        // Exact text: the list's own look-up ignores case.
        if (FAdmGroepenAStroom->ToQStringList().contains(sb->Admgroep()->Code(), Qt::CaseSensitive))
            Add(QStringLiteral("30308: Het getuigschrift 'basisonderwijs' mag niet in de A-stroom worden doorgestuurd "
                               "vanaf schooljaar 2021"));
    }
}

// Age is the school year minus the year of birth. In 2022 a pupil born in 2007 counts as 15 and
// one born in 2015 as 7, and both get the message; those born from 2008 to 2014 do not.
void TStudieresultaat::CheckLeeftijd()
{
    if (FSchooljaar < 2021)
        return;
    const int leeftijd = FSchooljaar - FLLGeboortedatum.year();
    for (int i = 0; i < FStudiebewijzen->Count(); ++i) {
        const TStudiebewijs* sb = FStudiebewijzen->GetItem(i);
        const QString& hs = sb->Hoofdstructuur();
        // The length is tested first because the second character is read. The age limits matter
        // just when that character is "1" and the code is 284.
        if (hs.size() >= 2 && hs.at(1) == QLatin1Char('1') && (leeftijd >= 15 || leeftijd < 8)
            && OsbCode(sb) == QLatin1String("284"))
            Add(QStringLiteral("'Geen getuigschrift basisonderwijs behaald' mag in het gewoon onderwijs alleen "
                               "uitgereikt worden aan kinderen ")
                + CRLF
                + QStringLiteral("die nog aan de leeftijdsvoorwaarden voldoen om in het lager onderwijs te zitten "
                                 "(d.w.z. >= 8 en <15 op 1 januari van het lopende schooljaar)"));
    }
}

// Works like IsInToekomst, but with the margin chosen in the constructor. A date exactly that many
// days ahead is still accepted.
void TStudieresultaat::Check30303()
{
    const QDate today = QDate::currentDate();
    for (int i = 0; i < FStudiebewijzen->Count(); ++i) {
        const TStudiebewijs* sb = FStudiebewijzen->GetItem(i);
        if (sb->Uitreikingsdatum() > today && today.daysTo(sb->Uitreikingsdatum()) > FAantalDagenVoorZending)
            Add(Sysutils::Format(QStringLiteral("30303: De uitreikingsdatum voor studiebewijs met code %s ligt te ver in "
                                                "de toekomst. Probeer later opnieuw te zenden"),
                                 {sb->Attest()->Code()}));
    }
}

// ---------------------------------------------------------------------------
// TClausuleringWriter

namespace {

// Holds a dataset's controls off and puts the cursor back where the caller
// had it, whatever happens during the walk.
class TCursorKeeper
{
public:
    // Controls go off before the cursor is read or moved, so grids do not follow the walk. An
    // empty dataset has no record to mark, and FHadRecord records that for the destructor.
    explicit TCursorKeeper(TDataSet* dataSet) : FDataSet(dataSet)
    {
        FDataSet->DisableControls();
        FHadRecord = !FDataSet->IsEmpty();
        if (FHadRecord)
            FBookmark = FDataSet->GetBookmark();
    }
    // A copy would restore the cursor and enable the controls a second time, so copying is ruled
    // out.
    TCursorKeeper(const TCursorKeeper&) = delete;
    TCursorKeeper& operator=(const TCursorKeeper&) = delete;
    ~TCursorKeeper()
    {
        try {
            if (FHadRecord && FDataSet->BookmarkValid(FBookmark))
                FDataSet->GotoBookmark(FBookmark);
        } catch (...) {
            // The walk's own error, if any, is the one the caller must see.
        }
        // Comes after the cursor is back, so the screen refreshes on the original record.
        FDataSet->EnableControls();
    }

private:
    TDataSet* FDataSet;
    TBookmark FBookmark = 0;
    bool FHadRecord = false;
};

// Start and end at the same moment means an empty dataset. This leaves the cursor where it is, so
// it can be asked during a walk.
bool HeeftRecords(const TDataSet* dataSet)
{
    return !(dataSet->Bof() && dataSet->Eof());
}

QString FieldText(TDataSet* dataSet, const char* name)
{
    return dataSet->FieldByName(QLatin1String(name))->AsString();
}

// Ignores letter case, so "Latijn" and "latijn" count as one item in the texts.
bool BevatTekst(const QStringList& items, const QString& item)
{
    return items.contains(item, Qt::CaseInsensitive);
}

// Writes the items as " item" with the join rule between them; items that
// carry their own leading blank are written as they are.
QString VoegSamen(const QStringList& items, bool flag)
{
    QString result;
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i) {
        result += items.at(i);
        // The position passed on counts from 1, as AddKommaOfEn compares it with the number of
        // items.
        TClausuleringWriter::AddKommaOfEn(count, i + 1, result, flag);
    }
    return result;
}

const char* const AGFicheVelden[] = {"AG_CODE", "LEERJAARINGRAAD", "GRAAD", "ONDERWIJSVORM", "LEERJAAR",
                                     "AG_LEERJAAR_FKP"};
const char* const OndvVelden[] = {"GTC_ONDVCODE", "GTC_ONDVOMSCHRIJVING", "GTC_ADMGROEP_FK", "GTC_FLAGS",
                                  "GTC_GETUIGSCHRIFT_FK", "GTC_ID", "GTC_ONDERWIJSVORM_FKP", "GTC_VERANDERDDOOR",
                                  "GTC_VERANDERDOP", "GTC_FINALITEIT_FKP"};
// The two finality columns must stay at the end: Init checks the exceptions against this same list
// without its last two names.
const char* const OnderverdelingVelden[] = {"GTC_AGCODE", "GTC_AGOMSCHRIJVING", "GTC_ONDERWIJSVORM",
                                            "GTC_STUDIERICHTING", "GTC_ADMGROEP_FK", "GTC_FLAGS",
                                            "GTC_GETUIGSCHRIFT_FK", "GTC_ID", "GTC_ONDERWIJSVORM_FKP",
                                            "GTC_VERANDERDDOOR", "GTC_VERANDERDOP", "GTC_FINALITEIT_FKP",
                                            "GTC_FINALITEIT"};
const char* const FinaliteitVelden[] = {"GTC_ADMGROEP_FK", "GTC_FINALITEIT_FKP", "GTC_FLAGS",
                                        "GTC_GETUIGSCHRIFT_FK", "GTC_ID", "GTC_ONDERWIJSVORM_FKP",
                                        "GTC_VERANDERDDOOR", "GTC_VERANDERDOP", "GTC_FINACODE",
                                        "GTC_FINAOMSCHRIJVING"};

// Stops at the first missing column and names it, so a wrong query shows up in Init and not
// halfway through a text.
void CheckVelden(const TDataSet* dataSet, const char* const* names, int count)
{
    for (int i = 0; i < count; ++i)
        if (dataSet->FindField(QLatin1String(names[i])) == nullptr)
            Qumoutils::RaiseQumoError(QStringLiteral("Veld %s nodig"), {QString::fromLatin1(names[i])});
}

} // namespace

TClausuleringWriter::TClausuleringWriter() = default;

TClausuleringWriter::~TClausuleringWriter() = default;

// Checks all datasets and their columns before it stores a member, so a refused call leaves an
// earlier setup intact. The writer borrows the datasets; they must stay open while it is in use.
void TClausuleringWriter::Init(int aTypeclausulering, TDataSet* aAGFicheDataSet, TDataSet* aClausuleringONDVDataSet,
                               TDataSet* aOnderverdelingenDataSet, TDataSet* aUitzonderingenDataset,
                               TDataSet* aclausuleringFinaliteitenDataset, int Schooljaar, int AGTFlags)
{
    const std::pair<TDataSet*, const char*> datasets[] = {
        {aAGFicheDataSet, "AgFiche"},
        {aClausuleringONDVDataSet, "Clausulering ONDV"},
        {aOnderverdelingenDataSet, "Onderverdelingen"},
        {aUitzonderingenDataset, "Uitzonderingen"},
        {aclausuleringFinaliteitenDataset, "clausulering finaliteiten"},
    };
    for (const auto& [dataSet, name] : datasets)
        if (dataSet == nullptr || !dataSet->Active())
            Qumoutils::RaiseQumoError(QStringLiteral("Actieve %s nodig"), {QString::fromLatin1(name)});

    CheckVelden(aAGFicheDataSet, AGFicheVelden, int(std::size(AGFicheVelden)));
    CheckVelden(aClausuleringONDVDataSet, OndvVelden, int(std::size(OndvVelden)));
    CheckVelden(aOnderverdelingenDataSet, OnderverdelingVelden, int(std::size(OnderverdelingVelden)));
    // Exceptions carry no finality columns.
    CheckVelden(aUitzonderingenDataset, OnderverdelingVelden, int(std::size(OnderverdelingVelden)) - 2);
    CheckVelden(aclausuleringFinaliteitenDataset, FinaliteitVelden, int(std::size(FinaliteitVelden)));

    FTypeClausulering = aTypeclausulering;
    FSchooljaar = Schooljaar;
    FAGFicheDataset = aAGFicheDataSet;
    FclausuleringOndvDataset = aClausuleringONDVDataSet;
    FOnderverdelingenDataset = aOnderverdelingenDataSet;
    FUitzonderingenDataset = aUitzonderingenDataset;
    FClausuleringFINA = aclausuleringFinaliteitenDataset;

    // Read from the current record of the sheet, so the dataset must stand on the right group. The
    // flags are worked out here once and do not follow later cursor moves.
    const QString leerjaarInGraad = FieldText(FAGFicheDataset, "LEERJAARINGRAAD");
    const QString graad = FieldText(FAGFicheDataset, "GRAAD");
    const QString vorm = FieldText(FAGFicheDataset, "ONDERWIJSVORM");
    bool ok = false;
    // Turns the code into a number, so blanks and leading zeros do not matter: " 006246" gives
    // 6246. Text that is not a number clears ok and with it the 1A flag.
    const int agCode = FieldText(FAGFicheDataset, "AG_CODE").trimmed().toInt(&ok);
    const auto is = [&](const char* jaar, const char* gr) {
        return leerjaarInGraad == QLatin1String(jaar) && graad == QLatin1String(gr);
    };

    FIs1A = ok && (agCode == 6246 || agCode == 16500);
    // The first argument is the year within the grade and the second the grade, with two years to
    // a grade. So ("1", "3") is the fifth year: two full grades make four years, plus one.
    FIS5TSO = is("1", "3") && vorm == QLatin1String("TSO");
    FIS5KSO = is("1", "3") && vorm == QLatin1String("KSO");
    FIsVijfdeMiddelbaarVanaf2023 = is("1", "3") && Schooljaar >= 2023;
    FIs4BSO = is("2", "2") && vorm == QLatin1String("BSO");
    FIsTweedeMiddelbaarVanaf2020 = is("2", "1") && Schooljaar >= 2020;
    FIsDerdeMiddelbaarVanaf2021 = is("1", "2") && Schooljaar >= 2021;
    FIsVierdeMiddelbaarVanaf2022 = is("2", "2") && Schooljaar >= 2022;
    // Marks the groups with a fixed wording; ClausuleringTekst then adds no finality text.
    FEnkelStandaard = FIs1A || FIS5TSO || FIS5KSO || FIsVijfdeMiddelbaarVanaf2023;
    // Takes a single bit from the flags as a first value; FinaliteitenTekst sets it again from the
    // records it finds.
    FClausuleringOpFinaliteit = (AGTFlags & 4) != 0;
}

// Decides on the newer wording too: when true the texts speak of "structuuronderdelen", otherwise
// of "onderverdelingen". The years start one after another, so 2/2 in 2021 is still false and in
// 2022 true.
bool TClausuleringWriter::KanClausulerenOpFinaliteit() const
{
    return FIsTweedeMiddelbaarVanaf2020 || FIsDerdeMiddelbaarVanaf2021 || FIsVierdeMiddelbaarVanaf2022
        || FIsVijfdeMiddelbaarVanaf2023;
}

// The null test makes this answer false before Init has run; the three tests below work the same
// way.
bool TClausuleringWriter::ErZijnOnderwijsvormen() const
{
    return FclausuleringOndvDataset != nullptr && HeeftRecords(FclausuleringOndvDataset);
}

bool TClausuleringWriter::ErZijnOnderverdelingen() const
{
    return FOnderverdelingenDataset != nullptr && HeeftRecords(FOnderverdelingenDataset);
}

bool TClausuleringWriter::ErZijnUitzonderingen() const
{
    return FUitzonderingenDataset != nullptr && HeeftRecords(FUitzonderingenDataset);
}

bool TClausuleringWriter::ErZijnFinaliteiten() const
{
    return FClausuleringFINA != nullptr && HeeftRecords(FClausuleringFINA);
}

// Forms alone do not call for this wording; they do so together with finalities, or when
// subdivisions or exceptions are present.
bool TClausuleringWriter::UseStructuuronderdelen() const
{
    return ErZijnUitzonderingen() || ErZijnOnderverdelingen() || (ErZijnOnderwijsvormen() && ErZijnFinaliteiten());
}

// Adds what follows item aIndex, counted from 1. Three items with aFlag false give "a, b en c": a
// comma after the first, " en" after the second and nothing after the last. With aFlag true it
// becomes "a, b, c", for use when more text follows that brings its own "en". A single item gets a
// trailing blank, which the callers trim.
void TClausuleringWriter::AddKommaOfEn(int aCount, int aIndex, QString& aText, bool aFlag)
{
    if (aCount == 1)
        aText += QLatin1Char(' ');
    else if (aIndex >= aCount)
        return;
    else if (aIndex == aCount - 1 && !aFlag)
        aText += QLatin1String(" en");
    else
        aText += QLatin1Char(',');
}

// Chooses one wording, the most specific first. The fifth year from 2023 is tested before 5 TSO
// and 5 KSO, because from that year such a group meets both conditions. The texts also set
// FTypeClausulering, so the type is up to date after this call and not before it.
QString TClausuleringWriter::ClausuleringTekst()
{
    if (FAGFicheDataset == nullptr)
        Qumoutils::RaiseQumoError(QStringLiteral("Actieve %s nodig"), {QStringLiteral("AgFiche")});

    QString result;
    if (FIs1A)
        result = Clausulering1ATekst();
    else if (FIsVijfdeMiddelbaarVanaf2023)
        result = Clausulering5VanafTekst();
    else if (FIS5TSO || FIS5KSO)
        result = Clausulering5TSOTekst();
    else if (ErZijnOnderverdelingen() || ErZijnUitzonderingen())
        result = OnderverdelingenTekst();
    else
        result = OnderwijsvormenTekst();

    // Finalities go in front of the text built so far; the groups with a fixed wording are left
    // out.
    if (KanClausulerenOpFinaliteit() && !FEnkelStandaard) {
        const QString finaliteiten = FinaliteitenTekst();
        if (!finaliteiten.isEmpty()) {
            if (result.isEmpty()) {
                result = finaliteiten;
            } else {
                const int ondv = FclausuleringOndvDataset->RecordCount();
                const int onderverdelingen = FOnderverdelingenDataset->RecordCount();
                // "en" joins the two parts just when the second is a single item. One form without
                // subdivisions gives " en "; one form with a subdivision, or two forms, gives ", "
                // because that part already holds its own joining word.
                const bool metEn = ondv <= 1 && !(ondv > 0 && onderverdelingen > 0) && onderverdelingen <= 1;
                result = finaliteiten + (metEn ? QStringLiteral(" en ") : QStringLiteral(", ")) + result;
            }
        }
    }
    return result;
}

// Forms come before subdivisions when both are present. Type 0 stands with the form text and type
// 1 with the subdivisions. Without either the type is -1 and the text is a single blank, so it is
// not empty.
QString TClausuleringWriter::Clausulering1ATekst()
{
    FTypeClausulering = -1;
    QString result = QStringLiteral(" ");
    if (ErZijnOnderwijsvormen()) {
        result = QStringLiteral("het tweede leerjaar van de eerste graad");
        FTypeClausulering = 0;
    } else if (ErZijnOnderverdelingen()) {
        FTypeClausulering = 1;
        // A plain positioning: the dialog shows the row that made the long list.
        if (FOnderverdelingenDataset->Locate(QStringLiteral("GTC_AGCODE"), QStringLiteral("020104")))
            result = QStringLiteral("Grieks-Latijn, Latijn, Moderne wetenschappen, R. Steinerpedagogie en Yeshiva");
        else
            result = QStringLiteral("Grieks-Latijn en Latijn");
    }
    return result;
}

// The text is fixed; the records decide whether it is given, and their contents are not read.
QString TClausuleringWriter::Clausulering5TSOTekst()
{
    FTypeClausulering = -1;
    if (!ErZijnOnderwijsvormen())
        return QString();
    FTypeClausulering = 0;
    return QStringLiteral("technisch secundair onderwijs");
}

// Looks at the finalities and not at the forms. The presence of one record is enough for the fixed
// text.
QString TClausuleringWriter::Clausulering5VanafTekst()
{
    FTypeClausulering = -1;
    if (!ErZijnFinaliteiten())
        return QString();
    FTypeClausulering = 1;
    return QStringLiteral("de structuuronderdelen: alle structuuronderdelen van de dubbele finaliteit");
}

// Gives type 1 with "alle structuuronderdelen" when finalities are present too, and type 0 with
// the descriptions of the forms otherwise. The type is set before the early return for 4 BSO, so
// that fixed text carries it as well.
QString TClausuleringWriter::OnderwijsvormenTekst()
{
    if (!ErZijnOnderwijsvormen()) {
        FTypeClausulering = -1;
        return QString();
    }
    const bool kan = KanClausulerenOpFinaliteit();
    const bool structuur = kan && UseStructuuronderdelen();
    FTypeClausulering = structuur ? 1 : 0;
    if (FIs4BSO)
        return QStringLiteral("het eerste leerjaar van de derde graad B.S.O.");

    QStringList items;
    {
        // The inner scope ends the keeper before the text is put together, so the cursor is back
        // and the controls are on by then.
        TCursorKeeper keeper(FclausuleringOndvDataset);
        for (FclausuleringOndvDataset->First(); !FclausuleringOndvDataset->Eof(); FclausuleringOndvDataset->Next()) {
            if (structuur)
                items << Sysutils::Format(QStringLiteral(" alle structuuronderdelen %s"),
                                          {FieldText(FclausuleringOndvDataset, "GTC_ONDVCODE").trimmed()});
            else
                items << QLatin1Char(' ')
                        + FieldText(FclausuleringOndvDataset, "GTC_ONDVOMSCHRIJVING").toLower().trimmed();
        }
    }
    QString result = VoegSamen(items, structuur ? ErZijnOnderverdelingen() : false);
    // The heading belongs to the newer wording without finalities: one item x gives "de
    // onderwijsvorm: x", two items give "de onderwijsvormen: x en y".
    if (kan && !structuur)
        result = Sysutils::Format(items.size() == 1 ? QStringLiteral("de onderwijsvorm: %s")
                                                    : QStringLiteral("de onderwijsvormen: %s"),
                                  {result.trimmed()});
    return result.trimmed();
}

// Lists the exceptions that belong to one form of education by filtering on its id. Rows with the
// same text after trimming and lowering appear once. Two rows give "uitgezonderd x (TSO) en y
// (TSO)"; no rows give an empty text, so the caller adds nothing.
QString TClausuleringWriter::UitzonderingenTekst(int aOnderwijsvormID)
{
    TDataSet* ds = FUitzonderingenDataset;
    QStringList items;
    {
        TCursorKeeper keeper(ds);
        const bool wasFiltered = ds->Filtered();
        struct TFilterReset
        {
            TDataSet* ds;
            bool filtered;
            ~TFilterReset()
            {
                try {
                    ds->SetFilter(QString());
                    ds->SetFiltered(filtered);
                } catch (...) {
                }
            }
        } reset{ds, wasFiltered};
        ds->SetFilter(Sysutils::Format(QStringLiteral("GTC_ONDERWIJSVORM_FKP = %d"), {aOnderwijsvormID}));
        ds->SetFiltered(true);
        for (ds->First(); !ds->Eof(); ds->Next()) {
            const QString item = Sysutils::Format(QStringLiteral("%s (%s)"),
                                                  {FieldText(ds, "GTC_STUDIERICHTING").toLower().trimmed(),
                                                   FieldText(ds, "GTC_ONDERWIJSVORM").trimmed()});
            if (!BevatTekst(items, item))
                items << item;
        }
    }
    if (items.isEmpty())
        return QString();
    // The blank is added after the test for duplicates, which compares the bare texts; VoegSamen
    // expects items that bring their own blank.
    for (QString& item : items)
        item.prepend(QLatin1Char(' '));
    return (QStringLiteral("uitgezonderd") + VoegSamen(items, false)).trimmed();
}

// Builds two parts: the barred forms with their exceptions, and the separate subdivisions. In the
// older wording they are joined by a comma, in the newer one by "en" with a singular or plural
// noun.
QString TClausuleringWriter::OnderverdelingenTekst()
{
    const bool kan = KanClausulerenOpFinaliteit();
    QStringList vormItems;
    {
        TCursorKeeper keeper(FclausuleringOndvDataset);
        for (FclausuleringOndvDataset->First(); !FclausuleringOndvDataset->Eof(); FclausuleringOndvDataset->Next()) {
            QString item = Sysutils::Format(kan ? QStringLiteral(" alle structuuronderdelen %s")
                                                : QStringLiteral(" alle onderverdelingen %s"),
                                            {FieldText(FclausuleringOndvDataset, "GTC_ONDVCODE").trimmed()});
            const int vormID = FclausuleringOndvDataset->FieldByName(QStringLiteral("GTC_ONDERWIJSVORM_FKP"))->AsInteger();
            // Runs while the forms are being walked; it moves the cursor of the exceptions dataset
            // and not that of the forms.
            const QString uitzonderingen = UitzonderingenTekst(vormID);
            if (!uitzonderingen.isEmpty())
                item += QLatin1Char(' ') + uitzonderingen;
            vormItems << item;
        }
    }
    // In the newer wording commas alone separate the forms when subdivisions follow, because the
    // "en" comes with that second part: "alle structuuronderdelen A, alle structuuronderdelen B en
    // het structuuronderdeel x (C)".
    const QString vormDeel = VoegSamen(vormItems, kan ? ErZijnOnderverdelingen() : false).trimmed();

    QStringList items;
    QStringList gezien;
    {
        TCursorKeeper keeper(FOnderverdelingenDataset);
        for (FOnderverdelingenDataset->First(); !FOnderverdelingenDataset->Eof(); FOnderverdelingenDataset->Next()) {
            const QString richting = FieldText(FOnderverdelingenDataset, "GTC_STUDIERICHTING").trimmed();
            const QString vorm = FieldText(FOnderverdelingenDataset, "GTC_ONDERWIJSVORM").trimmed();
            const QString item = Sysutils::Format(kan ? QStringLiteral(" %s (%s)") : QStringLiteral(" %s %s"),
                                                  {richting, vorm});
            // Compared on the finished text, so the same field of study under another form stays a
            // separate item.
            if (!BevatTekst(items, item))
                items << item;
        }
    }

    FTypeClausulering = 1;
    QString result;
    if (items.isEmpty()) {
        result = vormDeel;
    } else {
        // Items here end the sentence, so the last two are joined by "en".
        const QString lijst = VoegSamen(items, false).trimmed();
        if (kan) {
            if (vormDeel.isEmpty())
                result = Sysutils::Format(items.size() == 1 ? QStringLiteral("het structuuronderdeel: %s")
                                                            : QStringLiteral("de structuuronderdelen: %s"),
                                          {lijst});
            else
                result = vormDeel
                    + Sysutils::Format(items.size() == 1 ? QStringLiteral(" en het structuuronderdeel %s")
                                                         : QStringLiteral(" en de structuuronderdelen %s"),
                                       {lijst});
        } else {
            result = vormDeel.isEmpty() ? lijst : vormDeel + Sysutils::Format(QStringLiteral(", %s"), {lijst});
        }
    }
    return result.trimmed();
}

// Words the barred finalities and sets FClausuleringOpFinaliteit from whether there are records,
// replacing the value Init took from the flags.
QString TClausuleringWriter::FinaliteitenTekst()
{
    if (!ErZijnFinaliteiten()) {
        FClausuleringOpFinaliteit = false;
        return QString();
    }
    QStringList namen;
    {
        TCursorKeeper keeper(FClausuleringFINA);
        for (FClausuleringFINA->First(); !FClausuleringFINA->Eof(); FClausuleringFINA->Next())
            namen << FieldText(FClausuleringFINA, "GTC_FINAOMSCHRIJVING").toLower();
    }
    FClausuleringOpFinaliteit = true;
    const bool uitzonderingen = ErZijnUitzonderingen();
    const bool onderverdelingen = ErZijnOnderverdelingen();
    const bool ondv = ErZijnOnderwijsvormen();
    // Type 5 marks a clause on finality alone; with forms, subdivisions or exceptions present the
    // type set by the earlier text stays.
    if (!uitzonderingen && !onderverdelingen && !ondv)
        FTypeClausulering = 5;

    // Finalities are known to exist at this point, so this is true as soon as there is a form,
    // subdivision or exception, and false just in the type 5 case.
    const bool structuur = onderverdelingen || uitzonderingen || UseStructuuronderdelen();
    const int count = static_cast<int>(namen.size());
    QString result;
    for (int i = 0; i < count; ++i) {
        if (structuur)
            result += QLatin1String(" alle structuuronderdelen van de");
        result += QLatin1Char(' ') + namen.at(i).trimmed();
        // The flag is true when ClausuleringTekst will put forms or subdivisions behind this text;
        // commas are then used here and the joining word comes later.
        AddKommaOfEn(count, i + 1, result, ondv || onderverdelingen);
    }
    // The items start with a blank, so the heading ends in its colon: one finality x gives "de
    // finaliteit: x", two give "de finaliteiten: x en y".
    if (!result.trimmed().isEmpty() && !structuur)
        result.prepend(count == 1 ? QStringLiteral("de finaliteit:") : QStringLiteral("de finaliteiten:"));
    return result.trimmed();
}
