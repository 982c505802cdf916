/*
 * Builds, frees, streams and totals the objects that make up one participant. Loading runs top
 * down: the participant reads its own values, then hands the same stream to its periods, amounts
 * and payments, and a period hands it on to its curricula and enrolments; saving takes the same
 * path. Because they share one stream position, a value read too many or too few shifts whatever
 * follows it. The links FOI, FCur and FInuit do not travel, so lookups through them work only once
 * callers have set them again. In these bodies the traits matter at one point, the highest
 * accepted kind of amount.
 */
#pragma once
// Member definitions of the adult-education enrolment models. Included only
// by Ospinschrijving.cpp and Vwoinschrijving.cpp, which instantiate them for
// their generation; everyone else includes the units' headers.

#include "pupils/Cursistinschrijving.h"

#include <QIODevice>

namespace Cursistinschrijving {

namespace Detail {

// Makes a separate object per call, so no two fields share a reference and assigning to one leaves
// the others alone.
inline std::unique_ptr<TReference> NewRef()
{
    return std::make_unique<TReference>();
}

// A one-character value travels as a text of one character.
inline void WriteChar(QIODevice& stream, QChar value)
{
    TStreamCollectionItem::WriteString(stream, QString(value));
}

// Takes the first character and ignores what follows it; whenEmpty stands in only for an empty
// text. Callers choose their own fallback: a null character for the participant's FGeslacht, G for
// a curriculum's FToelatingDoor.
inline QChar ReadChar(QIODevice& stream, QChar whenEmpty)
{
    const QString text = TStreamCollectionItem::ReadString(stream);
    return text.isEmpty() ? whenEmpty : text.at(0);
}

// Turns a stored number into a kind of amount, accepting 0 up to and including last. The caller
// passes the last kind of its own generation, so a stream holding a kind which that generation
// lacks is refused. With a last kind numbered 3, the value 3 passes while 4 and -1 raise.
template <class E>
E ReadTypeBedrag(QIODevice& stream, E last)
{
    const qint32 value = TStreamCollectionItem::ReadInteger(stream);
    // Checked before the cast, as a number outside the enumerators would otherwise become a kind
    // that no later comparison recognises.
    if (value < 0 || value > static_cast<int>(last))
        Qumoutils::RaiseQumoError(QStringLiteral("Ongeldige gegevensstroom: ongeldig soort bedrag %d"), {value});
    return static_cast<E>(value);
}

} // namespace Detail

// ---------------------------------------------------------------- participant

template <class Tr>
TCursistAdresT<Tr>::TCursistAdresT()
    : FGemeente(Detail::NewRef())
{
}

template <class Tr>
TCursistAdresT<Tr>::~TCursistAdresT() = default;

// Fills all 13 slots, so that GetRef hands out an object and SetRef has one to assign to straight
// after construction.
template <class Tr>
TMatrixDataT<Tr>::TMatrixDataT()
{
    for (std::unique_ptr<TReference>& ref : FRefs)
        ref = Detail::NewRef();
}

template <class Tr>
TMatrixDataT<Tr>::~TMatrixDataT() = default;

template <class Tr>
TReference* TMatrixDataT<Tr>::GetRef(int index) const
{
    // Must come before the cast below: -1 turned into size_t would be a huge index. The last valid
    // index is 12; 13 raises.
    if (index < 0 || index >= AantalRefs)
        Qumoutils::RaiseQumoError(QStringLiteral("List index (%d) out of bounds"), {index});
    return FRefs[static_cast<size_t>(index)].get();
}

// Goes through GetRef and so shares its range check. The owned object stays in place and only its
// content is assigned, which keeps pointers obtained earlier from GetRef valid.
template <class Tr>
void TMatrixDataT<Tr>::SetRef(int index, const TReference* ref)
{
    GetRef(index)->AssignRef(ref);
}

// The owned objects sit in const pointers, so they must be created here and cannot be replaced
// later; loading and the setters fill the existing objects. The matrix data is the exception: it
// starts absent and comes and goes through SetHaveMatrixData.
template <class Tr>
TCursistT<Tr>::TCursistT()
    : FInschrijvingen(std::make_unique<TInUitsT<Tr>>())
    , FAdres(std::make_unique<TCursistAdresT<Tr>>())
    , FSocEcStat(Detail::NewRef())
    , FNationaliteit(Detail::NewRef())
    , FOpleidingsNiveau(Detail::NewRef())
    , FGeboorteGemeente(Detail::NewRef())
    , FBedragen(std::make_unique<TBedragenT<Tr>>())
    , FBetalingen(std::make_unique<TBetalingenT<Tr>>())
{
}

// Members are destroyed in reverse order of declaration. FInschrijvingen is declared first and
// therefore goes last, after the amounts and payments whose links may point at its curricula and
// enrolments. Keep that in mind when moving fields in the class.
template <class Tr>
TCursistT<Tr>::~TCursistT() = default;

// Passing true a second time keeps the existing object with its values. Passing false makes
// pointers obtained from MatrixData invalid, and a later true starts with blank data.
template <class Tr>
void TCursistT<Tr>::SetHaveMatrixData(bool value)
{
    if (value && !FMatrixData)
        FMatrixData = std::make_unique<TMatrixDataT<Tr>>();
    else if (!value)
        FMatrixData.reset();
}

// Reads the values in exactly the order SaveToStream writes them. The version goes to the base
// class only; the reads below are the same for each version, so adding or moving a value here
// changes the format. Matrix data, FGeboorteDatumOngekend and FAndereVoorNaam are not read and
// keep what they held.
template <class Tr>
void TCursistT<Tr>::LoadFromStream(QIODevice& stream, int version)
{
    // The base part comes first because the id header precedes the item's own values in the
    // stream.
    TIDCollectionItem::LoadFromStream(stream, version);
    FCreatorID = ReadInteger(stream);
    FCreator = ReadString(stream);
    FVoorNaam = ReadString(stream);
    FNaam = ReadString(stream);
    FGeslacht = Detail::ReadChar(stream, QChar());
    FFLags = ReadInteger(stream);
    FRijksRegisterNr = ReadString(stream);
    FEmail = ReadString(stream);
    FNummerPlaat = ReadString(stream);
    FGSM = ReadString(stream);
    FMatrixID = ReadString(stream);
    FGeboorteDatum = ReadDateTime(stream);
    // The address has no streaming of its own: its parts are read in line here, with the town
    // after the telephone number, which differs from the order of declaration.
    FAdres->FID = ReadInteger(stream);
    FAdres->FBus = ReadString(stream);
    FAdres->FStraat = ReadString(stream);
    FAdres->FNR = ReadString(stream);
    FAdres->FTelefoon = ReadString(stream);
    FAdres->FGemeente->LoadFromStream(stream);
    FFoto = ReadString(stream);
    FSocEcStat->LoadFromStream(stream);
    FNationaliteit->LoadFromStream(stream);
    FOpleidingsNiveau->LoadFromStream(stream);
    FGeboorteGemeente->LoadFromStream(stream);
    // The three collections close the record, and each one reads its own items from the shared
    // stream. Periods come before the amounts and payments that can refer to them.
    FInschrijvingen->LoadFromStream(stream);
    FBedragen->LoadFromStream(stream);
    FBetalingen->LoadFromStream(stream);
}

// Counterpart of LoadFromStream; change both together. Several neighbours have the same type, such
// as FVoorNaam and FNaam, so swapping them on one side would raise no error and simply exchange
// the values.
template <class Tr>
void TCursistT<Tr>::SaveToStream(QIODevice& stream) const
{
    TIDCollectionItem::SaveToStream(stream);
    WriteInteger(stream, FCreatorID);
    WriteString(stream, FCreator);
    WriteString(stream, FVoorNaam);
    WriteString(stream, FNaam);
    Detail::WriteChar(stream, FGeslacht);
    WriteInteger(stream, FFLags);
    WriteString(stream, FRijksRegisterNr);
    WriteString(stream, FEmail);
    WriteString(stream, FNummerPlaat);
    WriteString(stream, FGSM);
    WriteString(stream, FMatrixID);
    WriteDateTime(stream, FGeboorteDatum);
    WriteInteger(stream, FAdres->FID);
    WriteString(stream, FAdres->FBus);
    WriteString(stream, FAdres->FStraat);
    WriteString(stream, FAdres->FNR);
    WriteString(stream, FAdres->FTelefoon);
    FAdres->FGemeente->SaveToStream(stream);
    WriteString(stream, FFoto);
    FSocEcStat->SaveToStream(stream);
    FNationaliteit->SaveToStream(stream);
    FOpleidingsNiveau->SaveToStream(stream);
    FGeboorteGemeente->SaveToStream(stream);
    FInschrijvingen->SaveToStream(stream);
    FBedragen->SaveToStream(stream);
    FBetalingen->SaveToStream(stream);
}

template <class Tr>
TCursistenT<Tr>::TCursistenT() = default;

template <class Tr>
TCursistenT<Tr>::~TCursistenT() = default;

// ---------------------------------------------------------------- periods

template <class Tr>
TInUitT<Tr>::TInUitT()
    : FCurricula(std::make_unique<TCurriculaT<Tr>>())
    , FInstelling(Detail::NewRef())
    , FSchool(Detail::NewRef())
    , FIns(std::make_unique<TInschrijvingenT<Tr>>())
{
}

template <class Tr>
TInUitT<Tr>::~TInUitT() = default;

// Drops unsaved items from this period only. Amounts and payments belong to the participant, not
// to the period, and are left as they are.
template <class Tr>
void TInUitT<Tr>::ClearNew()
{
    FIns->ClearNew();
    FCurricula->ClearNew();
}

template <class Tr>
void TInUitT<Tr>::LoadFromStream(QIODevice& stream, int version)
{
    TIDCollectionItem::LoadFromStream(stream, version);
    FVan = ReadDateTime(stream);
    FTot = ReadDateTime(stream);
    FAanmelding = ReadDateTime(stream);
    FStamboekNummer = ReadString(stream);
    FInstelling->LoadFromStream(stream);
    FCurricula->LoadFromStream(stream);
    FIns->LoadFromStream(stream);
    // FSchool follows the two collections instead of standing next to FInstelling, so its position
    // depends on both collections having been read completely.
    FSchool->LoadFromStream(stream);
}

template <class Tr>
void TInUitT<Tr>::SaveToStream(QIODevice& stream) const
{
    TIDCollectionItem::SaveToStream(stream);
    WriteDateTime(stream, FVan);
    WriteDateTime(stream, FTot);
    WriteDateTime(stream, FAanmelding);
    WriteString(stream, FStamboekNummer);
    FInstelling->SaveToStream(stream);
    FCurricula->SaveToStream(stream);
    FIns->SaveToStream(stream);
    FSchool->SaveToStream(stream);
}

template <class Tr>
TInUitsT<Tr>::TInUitsT() = default;

template <class Tr>
TInUitsT<Tr>::~TInUitsT() = default;

// Counting down keeps the indexes still to be visited valid, since a deletion only moves the items
// behind it. With ids 5, 0, 7, -1 the pass deletes index 3, clears inside 7, deletes index 1,
// which moves 7 to that place, and finally clears inside 5.
template <class Tr>
void TInUitsT<Tr>::ClearNew()
{
    // A period with id 0 is no more stored than one with -1: both go, with
    // everything in them.
    for (int i = this->Count() - 1; i >= 0; --i) {
        TInUitT<Tr>* periode = GetInuit(i);
        // Delete frees the object periode points to, so the pointer must not be used after that
        // branch.
        if (periode->IsNew())
            this->Delete(i);
        else
            periode->ClearNew();
    }
}

// ---------------------------------------------------------------- curricula

template <class Tr>
TCurriculumT<Tr>::TCurriculumT()
    : FAdmGroep(Detail::NewRef())
    , FKlasEenheid(Detail::NewRef())
    , FVerlofType(Detail::NewRef())
    , FEenheid(Detail::NewRef())
    , FVrijstellingIG(Detail::NewRef())
    , FTraject(Detail::NewRef())
    , FKlas(Detail::NewRef())
{
}

template <class Tr>
TCurriculumT<Tr>::~TCurriculumT() = default;

// Restores part of the curriculum. The waiting-list flags, FVrijeCursist, FMotivatieVrijstelling,
// FOI and, where the generation has it, FHoofdstructuur are among the fields that do not travel
// and keep their value.
template <class Tr>
void TCurriculumT<Tr>::LoadFromStream(QIODevice& stream, int version)
{
    TIDCollectionItem::LoadFromStream(stream, version);
    FToelatingDoor = Detail::ReadChar(stream, QLatin1Char('G'));
    FAanvraagKredietUren = ReadBoolean(stream);
    // FZerozuBedrag precedes FScore in the stream. Both are Currency, so reversing them on one
    // side would go unnoticed.
    FZerozuBedrag = ReadCurrency(stream);
    FScore = ReadCurrency(stream);
    FUrenVrijstelling = ReadInteger(stream);
    FFlags = ReadInteger(stream);
    FScoreTekst = ReadString(stream);
    FVan = ReadDateTime(stream);
    FTot = ReadDateTime(stream);
    FAdmGroep->LoadFromStream(stream);
    FKlas->LoadFromStream(stream);
    FTraject->LoadFromStream(stream);
    FKlasEenheid->LoadFromStream(stream);
    FVerlofType->LoadFromStream(stream);
    FEenheid->LoadFromStream(stream);
    FVrijstellingIG->LoadFromStream(stream);
}

template <class Tr>
void TCurriculumT<Tr>::SaveToStream(QIODevice& stream) const
{
    TIDCollectionItem::SaveToStream(stream);
    Detail::WriteChar(stream, FToelatingDoor);
    WriteBoolean(stream, FAanvraagKredietUren);
    WriteCurrency(stream, FZerozuBedrag);
    WriteCurrency(stream, FScore);
    WriteInteger(stream, FUrenVrijstelling);
    WriteInteger(stream, FFlags);
    WriteString(stream, FScoreTekst);
    WriteDateTime(stream, FVan);
    WriteDateTime(stream, FTot);
    // The references follow an order of their own, not that of the class: FKlas is declared last
    // but written second. LoadFromStream repeats this order.
    FAdmGroep->SaveToStream(stream);
    FKlas->SaveToStream(stream);
    FTraject->SaveToStream(stream);
    FKlasEenheid->SaveToStream(stream);
    FVerlofType->SaveToStream(stream);
    FEenheid->SaveToStream(stream);
    FVrijstellingIG->SaveToStream(stream);
}

template <class Tr>
TCurriculaT<Tr>::TCurriculaT() = default;

template <class Tr>
TCurriculaT<Tr>::~TCurriculaT() = default;

// ---------------------------------------------------------------- enrolments

template <class Tr>
TInschrijvingT<Tr>::TInschrijvingT()
    : FOPL(Detail::NewRef())
    , FIW(Detail::NewRef())
{
}

template <class Tr>
TInschrijvingT<Tr>::~TInschrijvingT() = default;

// Asking is enough to create the data, after which HasFactuurData answers true; call that one
// first when merely testing. The enrolment keeps ownership, and repeated calls return the same
// object.
template <class Tr>
TFactuurData* TInschrijvingT<Tr>::GetFactuurData()
{
    if (!FFactuurData)
        FFactuurData = std::make_unique<TFactuurData>();
    return FFactuurData.get();
}

// The invoicing data, FInuit, FIsSemester and the flags other than FMaxFactuur are not in the
// stream, so a freshly created enrolment has no invoicing data after loading.
template <class Tr>
void TInschrijvingT<Tr>::LoadFromStream(QIODevice& stream, int version)
{
    TIDCollectionItem::LoadFromStream(stream, version);
    FInSchrijvingDoor = ReadInteger(stream);
    FInSchrijvingOp = ReadDateTime(stream);
    FBetaaldJaar = ReadCurrency(stream);
    FBetaaldAlleJaren = ReadCurrency(stream);
    FMaxFactuur = ReadBoolean(stream);
    FOPL->LoadFromStream(stream);
    FIW->LoadFromStream(stream);
    // The numbering runs 3, 2, 1, 5, 4, just as SaveToStream writes it. All five are texts, so
    // sorting these lines on one side would silently put texts in the wrong fields.
    FVV3 = ReadString(stream);
    FVV2 = ReadString(stream);
    FVV1 = ReadString(stream);
    FVV5 = ReadString(stream);
    FVV4 = ReadString(stream);
}

template <class Tr>
void TInschrijvingT<Tr>::SaveToStream(QIODevice& stream) const
{
    TIDCollectionItem::SaveToStream(stream);
    WriteInteger(stream, FInSchrijvingDoor);
    WriteDateTime(stream, FInSchrijvingOp);
    WriteCurrency(stream, FBetaaldJaar);
    WriteCurrency(stream, FBetaaldAlleJaren);
    WriteBoolean(stream, FMaxFactuur);
    FOPL->SaveToStream(stream);
    FIW->SaveToStream(stream);
    WriteString(stream, FVV3);
    WriteString(stream, FVV2);
    WriteString(stream, FVV1);
    WriteString(stream, FVV5);
    WriteString(stream, FVV4);
}

template <class Tr>
TInschrijvingenT<Tr>::TInschrijvingenT() = default;

template <class Tr>
TInschrijvingenT<Tr>::~TInschrijvingenT() = default;

// ---------------------------------------------------------------- payments and amounts

template <class Tr>
TBetalingT<Tr>::TBetalingT()
    : FWijze(Detail::NewRef())
{
}

template <class Tr>
TBetalingT<Tr>::~TBetalingT() = default;

// Only the amount and the method of payment travel. FAantal, FNummer, FVestiging and FOI keep what
// they held.
template <class Tr>
void TBetalingT<Tr>::LoadFromStream(QIODevice& stream, int version)
{
    TIDCollectionItem::LoadFromStream(stream, version);
    FBedrag = ReadCurrency(stream);
    FWijze->LoadFromStream(stream);
}

template <class Tr>
void TBetalingT<Tr>::SaveToStream(QIODevice& stream) const
{
    TIDCollectionItem::SaveToStream(stream);
    WriteCurrency(stream, FBedrag);
    FWijze->SaveToStream(stream);
}

template <class Tr>
TBetalingenT<Tr>::TBetalingenT() = default;

template <class Tr>
TBetalingenT<Tr>::~TBetalingenT() = default;

// Relies on a default Currency being zero, which is also the answer for an empty collection.
// FAantal plays no part: payments of 50.00 and 25.50 give 75.50 whatever their counts.
template <class Tr>
Currency TBetalingenT<Tr>::GetTotaal() const
{
    Currency total;
    for (int i = 0; i < this->Count(); ++i)
        total += GetBetaling(i)->FBedrag;
    return total;
}

template <class Tr>
TBedragT<Tr>::TBedragT()
    : FSource(Detail::NewRef())
{
}

template <class Tr>
TBedragT<Tr>::~TBedragT() = default;

template <class Tr>
void TBedragT<Tr>::LoadFromStream(QIODevice& stream, int version)
{
    TIDCollectionItem::LoadFromStream(stream, version);
    FBedrag = ReadCurrency(stream);
    FAantal = ReadInteger(stream);
    // Raises on a kind outside this generation's range, leaving the item with its amount and count
    // already read and the rest untouched.
    FTypeBedrag = Detail::ReadTypeBedrag(stream, Tr::LaatsteTypeBedrag);
    FVerplicht = ReadBoolean(stream);
    FGeweigerd = ReadBoolean(stream);
    FVrijgesteld = ReadBoolean(stream);
    FSource->LoadFromStream(stream);
    FMateriaalID = ReadInteger(stream);
}

template <class Tr>
void TBedragT<Tr>::SaveToStream(QIODevice& stream) const
{
    TIDCollectionItem::SaveToStream(stream);
    WriteCurrency(stream, FBedrag);
    WriteInteger(stream, FAantal);
    // The kind is stored as its number, which makes the order of the enumerators part of the
    // format: inserting one in the middle would change the meaning of streams already written.
    WriteInteger(stream, static_cast<int>(FTypeBedrag));
    WriteBoolean(stream, FVerplicht);
    WriteBoolean(stream, FGeweigerd);
    WriteBoolean(stream, FVrijgesteld);
    FSource->SaveToStream(stream);
    WriteInteger(stream, FMateriaalID);
}

template <class Tr>
TBedragenT<Tr>::TBedragenT() = default;

template <class Tr>
TBedragenT<Tr>::~TBedragenT() = default;

// Three times 10.00 plus a refused 5.00 gives 30.00. An amount whose FAantal is still at its
// default of 0 adds nothing, and neither FVerplicht nor FOrigBedrag influences the result.
template <class Tr>
Currency TBedragenT<Tr>::GetTotaal() const
{
    Currency total;
    for (int i = 0; i < this->Count(); ++i) {
        const TBedragT<Tr>* bedrag = GetBedrag(i);
        if (!bedrag->FVrijgesteld && !bedrag->FGeweigerd)
            total += bedrag->FBedrag * bedrag->FAantal;
    }
    return total;
}

// Searches from the end, so of duplicates the last one wins: ids 7, 4, 7 give index 2 for 7.
// Asking for 0 finds the last amount whose material id was never set.
template <class Tr>
int TBedragenT<Tr>::IndexOfMateriaalID(int AMateriaalID) const
{
    for (int i = this->Count() - 1; i >= 0; --i) {
        if (GetBedrag(i)->FMateriaalID == AMateriaalID)
            return i;
    }
    return -1;
}

// Compares addresses, not ids, so a different object for the same curriculum does not match. FCur
// is not streamed, which means a newly loaded collection finds nothing until the links are set. A
// null CU matches the first amount without a link. The collection keeps ownership of the result.
template <class Tr>
TBedragT<Tr>* TBedragenT<Tr>::GetBedragFromCurriculum(const TCurriculumT<Tr>* CU) const
{
    for (int i = 0; i < this->Count(); ++i) {
        if (GetBedrag(i)->FCur == CU)
            return GetBedrag(i);
    }
    return nullptr;
}

} // namespace Cursistinschrijving

// Every class of a generation, instantiated once in its unit.
#define CURSISTINSCHRIJVING_INSTANTIEER(Tr)                           \
    template class Cursistinschrijving::TCursistAdresT<Tr>;           \
    template class Cursistinschrijving::TMatrixDataT<Tr>;             \
    template class Cursistinschrijving::TCursistT<Tr>;                \
    template class Cursistinschrijving::TCursistenT<Tr>;              \
    template class Cursistinschrijving::TInUitT<Tr>;                  \
    template class Cursistinschrijving::TInUitsT<Tr>;                 \
    template class Cursistinschrijving::TCurriculumT<Tr>;             \
    template class Cursistinschrijving::TCurriculaT<Tr>;              \
    template class Cursistinschrijving::TInschrijvingT<Tr>;           \
    template class Cursistinschrijving::TInschrijvingenT<Tr>;         \
    template class Cursistinschrijving::TBetalingT<Tr>;               \
    template class Cursistinschrijving::TBetalingenT<Tr>;             \
    template class Cursistinschrijving::TBedragT<Tr>;                 \
    template class Cursistinschrijving::TBedragenT<Tr>;
