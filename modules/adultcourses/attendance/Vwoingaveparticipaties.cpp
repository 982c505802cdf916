/*
 * Keeps lessons, participants, attendances and absence codes as linked objects in memory. Each
 * list owns its items through unique pointers, while the links between them, from an attendance to
 * its lesson and participant and from the code index to the codes, are bare pointers that depend
 * on the owning list staying filled. Datasets are only read here, when codes or participants are
 * loaded; later look-ups work on the objects. Matching an attendance to a grid column is the
 * central step, and it follows different rules for an open class than for a single class.
 */
#include "Vwoingaveparticipaties.h"

#include "pupils/Osplesmoment.h"
#include "db/Db.h"
#include "rtl/Literal.h"

namespace Vwoingaveparticipaties {

// --- TVWOAfwezigheidsCodeFieldMap --------------------------------------------------------

TVWOAfwezigheidsCodeFieldMap::TVWOAfwezigheidsCodeFieldMap(TDataSet* dataSet)
    : TFieldMap(dataSet)
{
    // Virtual dispatch does not reach a derived class from a constructor, so the qualified call
    // names the version that runs: a derived map must bind its own extra fields.
    TVWOAfwezigheidsCodeFieldMap::InitFields();
}

void TVWOAfwezigheidsCodeFieldMap::InitFields()
{
    TFieldMap::InitFields();
    FIDField = FieldByName(S("VAC_ID"));
    FCodeField = FieldByName(S("VAC_CODE"));
    FOmschrijvingField = FieldByName(S("VAC_OMSCHRIJVING"));
    FKleurField = FieldByName(S("VAC_KLEUR"));
    FFlagsField = FieldByName(S("VAC_FLAGS"));
    FStatusField = FieldByName(S("ParticStatus"));
}

// --- TVWOAfwezigheidsCodeList ------------------------------------------------------------

TVWOAfwezigheidsCodeList::TVWOAfwezigheidsCodeList() = default;
TVWOAfwezigheidsCodeList::~TVWOAfwezigheidsCodeList() = default;

TVWOAfwezigheidsCode* TVWOAfwezigheidsCodeList::AddCode()
{
    // Each code is allocated separately, so the returned pointer stays valid when the vector
    // grows; the list remains the owner.
    FItems.push_back(std::make_unique<TVWOAfwezigheidsCode>());
    return FItems.back().get();
}

void TVWOAfwezigheidsCodeList::SetC(int index, const TVWOAfwezigheidsCode& value)
{
    *FItems.at(std::size_t(index)) = value;
}

void TVWOAfwezigheidsCodeList::LoadFromDataset(TDataSet* dataSet)
{
    // The index holds bare pointers to the items, so it is dropped together with them; the next
    // FindCode builds it again from the new rows.
    FCodes.reset();
    FItems.clear();
    TVWOAfwezigheidsCodeFieldMap map(dataSet);
    dataSet->First();
    while (!dataSet->Eof()) {
        TVWOAfwezigheidsCode* code = AddCode();
        code->FID = map.FIDField->AsInteger();
        const QString tekst = map.FCodeField->AsString();
        // Only the first character of a code is kept. An empty code becomes a blank and can be
        // found under that character.
        code->FCode = tekst.isEmpty() ? QLatin1Char(' ') : tekst.at(0);
        code->FOmschrijving = map.FOmschrijvingField->AsString();
        code->FKleur = map.FKleurField->AsInteger();
        (void)map.FFlagsField->AsInteger(); // read, not kept
        code->FStatus = map.FStatusField->AsString();
        // Both flags follow from the status text alone, and at most one of them is set.
        code->FGewettigd = code->FStatus == S(cStatusVerantwAfwezig);
        code->FOngewettigd = code->FStatus == S(cStatusAfwezig);
        dataSet->Next();
    }
}

TVWOAfwezigheidsCode* TVWOAfwezigheidsCodeList::FindCode(QChar code)
{
    // The index is built on the first look-up and has 65536 slots, one for each value a QChar can
    // hold, so no range check is needed. Capitals are used both for filling and for searching,
    // which makes "a" and "A" meet in the same slot.
    if (!FCodes) {
        FCodes = std::make_unique<TCodeArray>();
        FCodes->fill(nullptr);
        for (const auto& item : FItems)
            (*FCodes)[item->FCode.toUpper().unicode()] = item.get();
    }
    return (*FCodes)[code.toUpper().unicode()];
}

qint64 TVWOAfwezigheidsCodeList::CodeColor(QChar code)
{
    const TVWOAfwezigheidsCode* found = FindCode(code);
    return found ? qint64(found->FKleur) : TOSPAfwezigheidsCodeList::WindowColor();
}

QString TVWOAfwezigheidsCodeList::CodeStatus(QChar code)
{
    const TVWOAfwezigheidsCode* found = FindCode(code);
    return found ? found->FStatus : QString();
}

QString TVWOAfwezigheidsCodeList::DepartementCode(QChar code)
{
    const TVWOAfwezigheidsCode* found = FindCode(code);
    return found ? found->FCodeDepartement : QString();
}

QChar TVWOAfwezigheidsCodeList::KBICode(QChar code)
{
    const TVWOAfwezigheidsCode* found = FindCode(code);
    if (!found || found->FCodeKBI.isEmpty())
        return QLatin1Char('X');
    return found->FCodeKBI.at(0);
}

void TVWOAfwezigheidsCodeList::ResetAantallen()
{
    for (const auto& item : FItems)
        item->FAantal = 0;
}

// With 20 participants and counts of 15 for a present code, 2 for an authorised and 1 for an
// unauthorised absence, the closing lines show 15, 2, 1 and 20 - 18 = 2 attendances not entered.
QString TVWOAfwezigheidsCodeList::GetAantallenPerCodeString(int aantalCursisten) const
{
    const QString eol = S("\r\n");
    QString result;
    int aanwezig = 0;
    int gewettigd = 0;
    int ongewettigd = 0;
    for (const auto& item : FItems) {
        if (item->FAantal <= 0)
            continue;
        result += S("%1: %2").arg(item->FCode).arg(item->FAantal) + eol;
        // A code with neither flag counts as present, also when its status is empty or unknown.
        if (item->FOngewettigd)
            ongewettigd += item->FAantal;
        else if (item->FGewettigd)
            gewettigd += item->FAantal;
        else
            aanwezig += item->FAantal;
    }
    if (result.isEmpty())
        return result;
    result += QString(30, QLatin1Char('-')) + eol;
    result += S("Aanwezig: %1").arg(aanwezig) + eol;
    result += S("Gewettigd afwezig: %1").arg(gewettigd) + eol;
    result += S("Ongewettigd afwezig: %1").arg(ongewettigd) + eol;
    result += S("Niet ingevulde participaties: %1").arg(aantalCursisten - aanwezig - gewettigd - ongewettigd);
    return result;
}

// --- lesson moments ----------------------------------------------------------------------

QString TLesItem::DisplayName() const
{
    QString result = FAfkorting + QLatin1Char(' ') + fdatum.toString(S("dd/MM/yyyy")) + QLatin1Char(' ')
                     + fvanuur.toString(S("hh:mm"));
    // Without a teacher code the text ends at the start time, with no trailing blank.
    if (!FLC.isEmpty())
        result += QLatin1Char(' ') + FLC;
    return result;
}

QString TLesItem::GetModuleOmschrijving() const
{
    return FAfkorting + QLatin1Char(' ') + FModuleCode + QLatin1Char(' ') + FModuleomschrijving;
}

TLesItem* TLessen::Add()
{
    // Attendances refer to these items through FLes, so the lessons must outlive every attendance
    // that points to them.
    FItems.push_back(std::make_unique<TLesItem>());
    return FItems.back().get();
}

// --- attendances -------------------------------------------------------------------------

TParticipatie* TParticipaties::Add()
{
    FItems.push_back(std::make_unique<TParticipatie>());
    // The back link gives an attendance access to its participant; it is not an owner.
    FItems.back()->FCursist = FCursist;
    return FItems.back().get();
}

TParticipatie* TParticipaties::FindlesParticipatie(int lesID) const
{
    TParticipatie* result = nullptr;
    for (const auto& item : FItems)
        if (item->FLesID == lesID)
            result = item.get();
    return result;
}

// Outside an open class only the lesson id counts. In an open class the order of preference is:
// same moment and own FIMVID, same moment and own FVMVID, same lesson id. If the column is lesson
// 10 and the participant has attendances for lesson 10 and for lesson 12, held at the same date
// and time in the own FIMVID, the one for lesson 12 is returned.
TParticipatie* TParticipaties::GetParticipatieVoorLes(const TLesItem* les, bool openKlas) const
{
    if (!les)
        return nullptr;
    if (!openKlas) {
        // The first match wins here, while FindlesParticipatie returns the last one.
        for (const auto& item : FItems)
            if (item->FLesID == les->FVWLID)
                return item.get();
        return nullptr;
    }
    TParticipatie* zelfdeLes = nullptr;
    TParticipatie* zelfdeVariant = nullptr;
    for (const auto& item : FItems) {
        // The id match is only remembered, because a later item may still be a better match.
        if (item->FLesID == les->FVWLID)
            zelfdeLes = item.get();
        const TLesItem* eigen = item->FLes;
        if (eigen && eigen->fdatum == les->fdatum && eigen->fvanuur == les->fvanuur) {
            // Nothing ranks above this match, so the search can stop. The weaker variant match
            // below has to wait until all items are seen.
            if (FCursist && eigen->FIMVID == FCursist->FIMVID)
                return item.get();
            if (FCursist && eigen->FVMVID == FCursist->FVMVID)
                zelfdeVariant = item.get();
        }
    }
    if (zelfdeVariant)
        return zelfdeVariant;
    return zelfdeLes;
}

// --- participants ------------------------------------------------------------------------

TCursistItem::TCursistItem()
    : fParticipaties(std::make_unique<TParticipaties>(this))
{
}

TCursistItem* TCursisten::Add()
{
    FItems.push_back(std::make_unique<TCursistItem>());
    return FItems.back().get();
}

TCursistItem* TCursisten::AddPersoon(const TCursistItem& van)
{
    // Career, class and module variant fields keep their defaults here, so FIMVID and FVMVID stay
    // -1 in the copy.
    TCursistItem* kopie = Add();
    kopie->FLLID = van.FLLID;
    kopie->FNaam = van.FNaam;
    kopie->FVoornaam = van.FVoornaam;
    kopie->FRoepnaam = van.FRoepnaam;
    kopie->FGeboorteDatum = van.FGeboorteDatum;
    kopie->frowcount = van.frowcount;
    kopie->FCaption = van.FCaption;
    return kopie;
}

TCursistItem* TCursisten::AddUitLoopbaan(TDataSet& rij, const QDate& van, const QDate& tot)
{
    // The enrolment's flag of educational leave.
    constexpr int cEducatiefVerlofBit = 2048;
    const auto veld = [&rij](const char* naam) { return rij.FieldByName(S(naam)); };
    TCursistItem* cursist = Add();
    cursist->FLLID = veld("LL_ID")->AsInteger();
    cursist->FVLID = veld("VL_ID")->AsInteger();
    // The career dates come from the caller and are not read from the row.
    cursist->FLoopbaanVan = van;
    cursist->FLoopbaanTot = tot;
    cursist->FNaam = veld("LL_NAAM")->AsString();
    cursist->FVoornaam = veld("LL_VOORNAAM")->AsString();
    cursist->FRoepnaam = veld("LL_ROEPNAAM")->AsString();
    cursist->FGeboorteDatum = veld("LL_GEBOORTEDATUM")->AsDate();
    cursist->FKlascode = veld("VWK_CODE")->AsString();
    cursist->FIMVID = veld("IMV_ID")->AsInteger();
    cursist->FVMVID = veld("IMV_VWOMODULEVARIANT_FK")->AsInteger();
    // Add has already appended the participant, so the first row gets number 1.
    cursist->frowcount = Count();
    // One arg call with all four values fills the places in a single pass, so a "%1" inside a name
    // is not replaced in turn.
    cursist->FCaption = S("%1 %2 (%3,%4)").arg(cursist->FNaam, cursist->FVoornaam, cursist->FRoepnaam,
                                                 cursist->FGeboorteDatum.toString(S("dd/MM/yyyy")));
    const QString tarief = veld("P_CODE")->AsString();
    // Either the tariff or the enrolment flag is enough: flags of 2049 contain bit 2048 and give
    // true with any tariff.
    cursist->FEducatiefVerlof =
        tarief == S("EDU") || tarief == S("VORM") || (veld("VWI_FLAGS")->AsInteger() & cEducatiefVerlofBit) != 0;
    return cursist;
}

TCursistItem* TCursisten::SearchCursist(int llID) const
{
    TCursistItem* result = nullptr;
    for (const auto& item : FItems)
        if (item->FLLID == llID)
            result = item.get();
    return result;
}

TParticipatie* TCursisten::SearchParticipatie(int llID, int lesID) const
{
    // When a person has several rows, only the last one is searched, even if an earlier row holds
    // the lesson.
    const TCursistItem* cursist = SearchCursist(llID);
    return cursist ? cursist->fParticipaties->FindlesParticipatie(lesID) : nullptr;
}

// --- career periods ----------------------------------------------------------------------

TLoopbaanPeriode* TLoopbaanPeriodes::Add(const QDate& van, const QDate& tot, int vmvID)
{
    auto periode = std::make_unique<TLoopbaanPeriode>();
    periode->FVan = van;
    periode->FTot = tot;
    periode->FVMVID = vmvID;
    FItems.push_back(std::move(periode));
    // The local pointer is empty after the move, so the result is taken from the list.
    return FItems.back().get();
}

bool TLoopbaanPeriodes::HasLoopbaanOpDatum(const QDate& datum) const
{
    // Both end dates belong to the period. An invalid QDate sorts before every valid one, so a
    // period without an end date covers no valid date.
    for (const auto& item : FItems)
        if (item->FVan <= datum && datum <= item->FTot)
            return true;
    return false;
}

bool TLoopbaanPeriodes::HasLoopbaanOpDatumInVMV(int vmvID, const QDate& datum) const
{
    // Variant and date must match within the same period: with variant 5 in September and 7 in
    // October, asking for 5 in October gives false.
    for (const auto& item : FItems)
        if (item->FVMVID == vmvID && item->FVan <= datum && datum <= item->FTot)
            return true;
    return false;
}

} // namespace Vwoingaveparticipaties
