/*
 * Holds the data model of a pupil file, from pupil through enrolment and option to subject line
 * with the payments beside them, and the rules that decide first options and funding. A pupil owns
 * its collections, and saving or loading walks that tree depth first, so each load must read its
 * fields in exactly the order the matching save wrote them. Fields added in version 2 sit at the
 * end of a record and are read only when the stream's version says they exist. The check at the
 * bottom works on its own flat lists: groups, then their subjects and the years per grade are
 * added, Execute runs, and GetAG reads the outcome per group code.
 */
#include "pupils/Dkoinschrijving.h"

#include "comn/Qumoutils.h"
#include "pupils/Collectieitem.h"
#include "pupils/Dkocommon.h"
#include "rtl/Textutils.h"
#include "types/Dbchecks.h"

#include <QIODevice>

#include <utility>

using Collectieitem::ReplaceItem;
using Dkoinschrijving::TTypeBedrag;

namespace {

// The constructors fill their reference members through this helper, and nothing in the code here
// resets them afterwards. That is why loads, saves and comparisons dereference references without
// a null test.
std::unique_ptr<TReference> NewRef()
{
    return std::make_unique<TReference>();
}

// A gender travels as a text of one character; an empty text is no gender.
void WriteGeslacht(QIODevice& stream, QChar geslacht)
{
    // A set gender becomes a string of length one, which is what ReadGeslacht takes apart again
    // with at(0).
    TStreamCollectionItem::WriteString(stream, QString(geslacht));
}

QChar ReadGeslacht(QIODevice& stream)
{
    const QString text = TStreamCollectionItem::ReadString(stream);
    return text.isEmpty() ? QChar() : text.at(0);
}

// The stream holds the enum as a plain integer, so it is range checked before the cast; a damaged
// stream raises an error instead of yielding a value outside the enum. The upper limit is tied to
// tbAndereReden, so an enumerator placed after it would be written by the save but refused here
// until the limit moves along.
TTypeBedrag ReadTypeBedrag(QIODevice& stream)
{
    const qint32 value = TStreamCollectionItem::ReadInteger(stream);
    if (value < 0 || value > static_cast<int>(TTypeBedrag::tbAndereReden))
        Qumoutils::RaiseQumoError(QStringLiteral("Ongeldige gegevensstroom: ongeldig soort bedrag %d"), {value});
    return static_cast<TTypeBedrag>(value);
}

} // namespace

// ---------------------------------------------------------------- TReference

QUMO_BEGIN_CLASS(TReference, TPersistent)
QUMO_END_CLASS

TReference::TReference() = default;

TReference::~TReference() = default;

// An ID of -1 stands for "nothing referred to"; 0 is not treated as empty here.
void TReference::Clear()
{
    FID = -1;
    FCode.clear();
    FDescription.clear();
}

// Copies the three fields when the source is a TReference too. Any other source goes to the base
// class, which decides what happens with a type it is not told about here.
void TReference::Assign(const TPersistent& source)
{
    if (const auto* other = dynamic_cast<const TReference*>(&source)) {
        FID = other->FID;
        FCode = other->FCode;
        FDescription = other->FDescription;
        return;
    }
    TPersistent::Assign(source);
}

// Accepts a null source and turns it into an empty reference, so callers can pass on an optional
// reference without testing it first.
void TReference::AssignRef(const TReference* source)
{
    if (source)
        Assign(*source);
    else
        Clear();
}

// This record carries no version number of its own, and it is embedded in the middle of many other
// records. An extra field here would shift everything that follows it in existing streams.
void TReference::SaveToStream(QIODevice& stream) const
{
    Streamcoll::ColWriteInteger(stream, FID);
    Streamcoll::ColWriteString(stream, FCode);
    Streamcoll::ColWriteString(stream, FDescription);
}

void TReference::LoadFromStream(QIODevice& stream)
{
    FID = Streamcoll::ColReadInteger(stream);
    FCode = Streamcoll::ColReadString(stream);
    FDescription = Streamcoll::ColReadString(stream);
}

// ---------------------------------------------------------------- pupil

TDKOLeerlingAdres::TDKOLeerlingAdres()
    : FGemeente(NewRef())
{
}

TDKOLeerlingAdres::~TDKOLeerlingAdres() = default;

TDKOLeerling::TDKOLeerling()
    : FInschrijvingen(std::make_unique<TDKOInschrijvingen>())
    , FAdres(std::make_unique<TDKOLeerlingAdres>())
    , FOptiesVorigJaar(std::make_unique<TDKOOptiesVorigJaar>())
    , FNationaliteit(NewRef())
    , FGeboorteGemeente(NewRef())
    , FBedragen(std::make_unique<TDKOBedragen>())
    , FBetalingen(std::make_unique<TDKOBetalingen>())
    , FHuurInstrumenten(std::make_unique<TDKOHuurInstrumenten>())
    , FNoodTelefoonBij(NewRef())
    , FMBurg(NewRef())
    , FMNat(NewRef())
    , FMBer(NewRef())
    , FVBurg(NewRef())
    , FVNat(NewRef())
    , FVBer(NewRef())
{
}

TDKOLeerling::~TDKOLeerling() = default;

// Reads in the exact order of SaveToStream. The stream has no field names or markers that this
// code checks, so one field moved or left out makes every later field read the wrong bytes. The
// base part comes first because the save writes it first.
void TDKOLeerling::LoadFromStream(QIODevice& stream, int version)
{
    TIDCollectionItem::LoadFromStream(stream, version);
    FCreatorID = ReadInteger(stream);
    FCreator = ReadString(stream);
    FVoorNaam = ReadString(stream);
    FNaam = ReadString(stream);
    FGeslacht = ReadGeslacht(stream);
    FFlags = ReadInteger(stream);
    FRijksregisterNr = ReadString(stream);
    FEmail = ReadString(stream);
    FNummerPlaat = ReadString(stream);
    FGSM = ReadString(stream);
    FGeboorteDatum = ReadDateTime(stream);
    FGeboorteDatumOngekend = ReadBoolean(stream);
    // The address is not streamed as an object of its own: its ID, four texts and municipality lie
    // flat between the pupil's own fields, so a new address field would change the pupil record.
    FAdres->SetID(ReadInteger(stream));
    FAdres->SetBus(ReadString(stream));
    FAdres->SetStraat(ReadString(stream));
    FAdres->SetNR(ReadString(stream));
    FAdres->SetTelefoon(ReadString(stream));
    FAdres->Gemeente()->LoadFromStream(stream);
    FFoto = ReadString(stream);
    FBankIBAN = ReadString(stream);
    FBankBIC = ReadString(stream);
    FBisnummer = ReadString(stream);
    FNationaliteit->LoadFromStream(stream);
    FGeboorteGemeente->LoadFromStream(stream);
    // The nested collections are read in place, and each must consume exactly what its save wrote
    // before the pupil's remaining fields can be read.
    FInschrijvingen->LoadFromStream(stream);
    FBedragen->LoadFromStream(stream);
    FBetalingen->LoadFromStream(stream);
    FHuurInstrumenten->LoadFromStream(stream);
    FNoodTelefoonBij->LoadFromStream(stream);
    FNoodTelefoon = ReadString(stream);
    FRoepnaam = ReadString(stream);
    FVaderNaam = ReadString(stream);
    FVaderVoornaam = ReadString(stream);
    FMoederNaam = ReadString(stream);
    FMoederVoornaam = ReadString(stream);
    // The parents' references alternate between the FM and FV members. All six have the same shape
    // in the stream, an integer and two texts, so a swapped pair would load without an error and
    // simply end up with the wrong parent.
    FMBurg->LoadFromStream(stream);
    FVBurg->LoadFromStream(stream);
    FMNat->LoadFromStream(stream);
    FVNat->LoadFromStream(stream);
    FMBer->LoadFromStream(stream);
    FVBer->LoadFromStream(stream);
    FBroerZusID = ReadInteger(stream);
    // A version 1 record ends before these four texts. Reading them anyway would eat into the next
    // record, so for old data the members keep the value they already had.
    if (version >= 2) {
        FEmailVader = ReadString(stream);
        FEmailMoeder = ReadString(stream);
        FGSMVader = ReadString(stream);
        FGSMMoeder = ReadString(stream);
    }
}

// Writes the full current layout with no way to produce an older one. A new field belongs at the
// very end, with a higher version and a matching version test in LoadFromStream.
void TDKOLeerling::SaveToStream(QIODevice& stream) const
{
    TIDCollectionItem::SaveToStream(stream);
    WriteInteger(stream, FCreatorID);
    WriteString(stream, FCreator);
    WriteString(stream, FVoorNaam);
    WriteString(stream, FNaam);
    WriteGeslacht(stream, FGeslacht);
    WriteInteger(stream, FFlags);
    WriteString(stream, FRijksregisterNr);
    WriteString(stream, FEmail);
    WriteString(stream, FNummerPlaat);
    WriteString(stream, FGSM);
    WriteDateTime(stream, FGeboorteDatum);
    WriteBoolean(stream, FGeboorteDatumOngekend);
    WriteInteger(stream, FAdres->ID());
    WriteString(stream, FAdres->Bus());
    WriteString(stream, FAdres->Straat());
    WriteString(stream, FAdres->NR());
    WriteString(stream, FAdres->Telefoon());
    FAdres->Gemeente()->SaveToStream(stream);
    WriteString(stream, FFoto);
    WriteString(stream, FBankIBAN);
    WriteString(stream, FBankBIC);
    WriteString(stream, FBisnummer);
    FNationaliteit->SaveToStream(stream);
    FGeboorteGemeente->SaveToStream(stream);
    FInschrijvingen->SaveToStream(stream);
    FBedragen->SaveToStream(stream);
    FBetalingen->SaveToStream(stream);
    FHuurInstrumenten->SaveToStream(stream);
    FNoodTelefoonBij->SaveToStream(stream);
    WriteString(stream, FNoodTelefoon);
    WriteString(stream, FRoepnaam);
    WriteString(stream, FVaderNaam);
    WriteString(stream, FVaderVoornaam);
    WriteString(stream, FMoederNaam);
    WriteString(stream, FMoederVoornaam);
    FMBurg->SaveToStream(stream);
    FVBurg->SaveToStream(stream);
    FMNat->SaveToStream(stream);
    FVNat->SaveToStream(stream);
    FMBer->SaveToStream(stream);
    FVBer->SaveToStream(stream);
    WriteInteger(stream, FBroerZusID);
    // Version 2.
    WriteString(stream, FEmailVader);
    WriteString(stream, FEmailMoeder);
    WriteString(stream, FGSMVader);
    WriteString(stream, FGSMMoeder);
}

TDKOLeerlingen::TDKOLeerlingen() = default;

TDKOLeerlingen::~TDKOLeerlingen() = default;

// The stream version is one constant shared by pupils, enrolments, options, subject lines and
// payments. Raising it for one of these record types raises it for the others as well, so their
// version tests must stay correct for the new number.
int TDKOLeerlingen::CurrentVersion() const
{
    return Dkoinschrijving::StreamVersie;
}

// Ownership passes to the collection: after the call the caller's pointer has been moved from and
// must not be used.
void TDKOLeerlingen::SetLeerling(int index, std::unique_ptr<TDKOLeerling> value)
{
    ReplaceItem(*this, index, std::move(value));
}

// ---------------------------------------------------------------- enrolment

TDKOInschrijving::TDKOInschrijving()
    : FInstelling(NewRef())
    , FSchool(NewRef())
    , FAndereAcademie(NewRef())
    , FVestigingsplaats(NewRef())
    , FDomein(NewRef())
    , FSchooljaar(NewRef())
    , FOpties(std::make_unique<TDKOOpties>())
{
}

TDKOInschrijving::~TDKOInschrijving() = default;

// Keeps the school year in step with the start date by looking up the year that belongs to the new
// date. An unchanged date returns early, which avoids the lookup and leaves a school year that was
// set separately alone.
void TDKOInschrijving::SetVan(TDateTime value)
{
    if (value == FVan)
        return;
    FVan = value;
    FSchooljaar->SetID(Dbchecks::GetSchooljaarIDFrom(Sysutils::DateTimeToQDate(value)));
}

// Passes the request down a level: the enrolment hands it to its options, and an option hands it
// to its subject lines.
void TDKOInschrijving::ClearNew()
{
    FOpties->ClearNew();
}

void TDKOInschrijving::LoadFromStream(QIODevice& stream, int version)
{
    TIDCollectionItem::LoadFromStream(stream, version);
    // The date goes straight into the member and not through SetVan, so loading triggers no school
    // year lookup. The school year comes from the stream itself in version 2 data.
    FVan = ReadDateTime(stream);
    FTot = ReadDateTime(stream);
    FAanmelding = ReadDateTime(stream);
    FStamboekNummer = ReadString(stream);
    FInstelling->LoadFromStream(stream);
    FSchool->LoadFromStream(stream);
    FAndereAcademie->LoadFromStream(stream);
    FVestigingsplaats->LoadFromStream(stream);
    FOpties->LoadFromStream(stream);
    FUpdateDatums = ReadBoolean(stream);
    FUpdateFlags = ReadBoolean(stream);
    FInfo = ReadString(stream);
    FFlags = ReadInteger(stream);
    // For a version 1 record the domain, school year and remark are absent and keep what they held
    // before the load.
    if (version >= 2) {
        FDomein->LoadFromStream(stream);
        FSchooljaar->LoadFromStream(stream);
        FOpmerking = ReadString(stream);
    }
}

void TDKOInschrijving::SaveToStream(QIODevice& stream) const
{
    TIDCollectionItem::SaveToStream(stream);
    WriteDateTime(stream, FVan);
    WriteDateTime(stream, FTot);
    WriteDateTime(stream, FAanmelding);
    WriteString(stream, FStamboekNummer);
    FInstelling->SaveToStream(stream);
    FSchool->SaveToStream(stream);
    FAndereAcademie->SaveToStream(stream);
    FVestigingsplaats->SaveToStream(stream);
    FOpties->SaveToStream(stream);
    WriteBoolean(stream, FUpdateDatums);
    WriteBoolean(stream, FUpdateFlags);
    WriteString(stream, FInfo);
    WriteInteger(stream, FFlags);
    // Version 2.
    FDomein->SaveToStream(stream);
    FSchooljaar->SaveToStream(stream);
    WriteString(stream, FOpmerking);
}

TDKOInschrijvingen::TDKOInschrijvingen() = default;

TDKOInschrijvingen::~TDKOInschrijvingen() = default;

int TDKOInschrijvingen::CurrentVersion() const
{
    return Dkoinschrijving::StreamVersie;
}

void TDKOInschrijvingen::SetIns(int index, std::unique_ptr<TDKOInschrijving> value)
{
    ReplaceItem(*this, index, std::move(value));
}

// ---------------------------------------------------------------- option

TDKOOptie::TDKOOptie()
    : FLoopbanen(std::make_unique<TDKOLoopbanen>())
    , FAdmgroep(NewRef())
    , FGraad(NewRef())
    , FLeerjaar(NewRef())
    , FSectie(NewRef())
    , FFinancierbaarheid(NewRef())
    , FToelatingsvoorwaarde(NewRef())
    , FOptieParam(NewRef())
    , FIngerichtOplAanbod(NewRef())
    , FLeertraject(NewRef())
    , FStudierichting(NewRef())
    , FOnderwijsbehoeften(NewRef())
{
}

TDKOOptie::~TDKOOptie() = default;

void TDKOOptie::ClearNew()
{
    FLoopbanen->ClearNew();
}

// The subject lines belong to the chosen group, so a change of group discards them. With group 12
// set, passing another reference with ID 12 keeps the lines and only refreshes code and
// description; passing ID 15 or null empties the list.
void TDKOOptie::SetAdmgroep(const TReference* value)
{
    // The comparison has to come before AssignRef, which overwrites the old ID; after it the IDs
    // would always be equal and the old lines would stay.
    if (!value || value->ID() != FAdmgroep->ID())
        FLoopbanen->Clear();
    FAdmgroep->AssignRef(value);
}

// An unofficial option cannot be a second option at the same time, so setting the flag clears the
// other one. This works one way only: passing false does not bring an earlier second option mark
// back.
void TDKOOptie::SetNietOfficieel(bool value)
{
    FNietOfficieel = value;
    if (value)
        FTweedeOptie = false;
}

int TDKOOptie::AantalLoopbanenVoorDODID(int ADODID) const
{
    int count = 0;
    for (int i = 0; i < FLoopbanen->Count(); ++i) {
        if (FLoopbanen->GetLoopbaan(i)->DODID() == ADODID)
            ++count;
    }
    return count;
}

// True as soon as one subject line is actually followed. This is not the opposite of
// HeeftNietGevolgdVak: with one followed and one unfollowed line both are true, and with no lines
// at all both are false.
bool TDKOOptie::HeeftAanTeMakenVak() const
{
    for (int i = 0; i < FLoopbanen->Count(); ++i) {
        if (!FLoopbanen->GetLoopbaan(i)->NietGevolgd())
            return true;
    }
    return false;
}

bool TDKOOptie::HeeftNietGevolgdVak() const
{
    for (int i = 0; i < FLoopbanen->Count(); ++i) {
        if (FLoopbanen->GetLoopbaan(i)->NietGevolgd())
            return true;
    }
    return false;
}

// Recognises such a subject by the exemption code, compared as the text "3" and not as an ID.
bool TDKOOptie::HeeftVakGevolgdInAndereAcademie() const
{
    for (int i = 0; i < FLoopbanen->Count(); ++i) {
        if (FLoopbanen->GetLoopbaan(i)->Vrijstelling()->Code() == QLatin1String("3"))
            return true;
    }
    return false;
}

// The first matching rule decides, so the order of the tests is part of the result. For example, a
// second option with one unfollowed subject gives 1 and not 3, because the subject test comes
// first, while an unofficial option gives 3 whatever its subjects look like. Code 4 is reached
// only by an official first option that meets the criteria, has no unfollowed subject and has one
// with exemption code "3".
int TDKOOptie::GetFinancierbaarheidCode() const
{
    if (FNietOfficieel)
        return 3;
    if (HeeftNietGevolgdVak() || !FVoldoetCriteria)
        return 1;
    if (FTweedeOptie)
        return 3;
    if (HeeftVakGevolgdInAndereAcademie())
        return 4;
    return 2;
}

// The section is read before the school year, which differs from the order of the members in the
// constructor; the order in SaveToStream is the one that counts.
void TDKOOptie::LoadFromStream(QIODevice& stream, int version)
{
    TIDCollectionItem::LoadFromStream(stream, version);
    FAdmgroep->LoadFromStream(stream);
    FGraad->LoadFromStream(stream);
    FSectie->LoadFromStream(stream);
    FLeerjaar->LoadFromStream(stream);
    FFinancierbaarheid->LoadFromStream(stream);
    FOnderwijsbehoeften->LoadFromStream(stream);
    FToelatingsvoorwaarde->LoadFromStream(stream);
    FOptieParam->LoadFromStream(stream);
    FLoopbanen->LoadFromStream(stream);
    // Both flags are stored directly, without the coupling in SetNietOfficieel, so they come back
    // just as they were saved.
    if (version >= 2) {
        FTweedeOptie = ReadBoolean(stream);
        FNietOfficieel = ReadBoolean(stream);
    }
}

void TDKOOptie::SaveToStream(QIODevice& stream) const
{
    TIDCollectionItem::SaveToStream(stream);
    FAdmgroep->SaveToStream(stream);
    FGraad->SaveToStream(stream);
    FSectie->SaveToStream(stream);
    FLeerjaar->SaveToStream(stream);
    FFinancierbaarheid->SaveToStream(stream);
    FOnderwijsbehoeften->SaveToStream(stream);
    FToelatingsvoorwaarde->SaveToStream(stream);
    FOptieParam->SaveToStream(stream);
    FLoopbanen->SaveToStream(stream);
    // Version 2.
    WriteBoolean(stream, FTweedeOptie);
    WriteBoolean(stream, FNietOfficieel);
}

TDKOOpties::TDKOOpties() = default;

TDKOOpties::~TDKOOpties() = default;

int TDKOOpties::CurrentVersion() const
{
    return Dkoinschrijving::StreamVersie;
}

void TDKOOpties::SetOptie(int index, std::unique_ptr<TDKOOptie> value)
{
    ReplaceItem(*this, index, std::move(value));
}

// One unofficial option is enough; an empty list gives false.
bool TDKOOpties::GetHeeftNtOfficieleOpties() const
{
    for (int i = 0; i < Count(); ++i) {
        if (!GetOptie(i)->NietOfficieel())
            return true;
    }
    return false;
}

// Tells whether the option at the given index takes part in a pairing of grade 4 with a
// specialisation. The two properties may sit in one option or be spread over two. If option 0 is
// grade 4 and option 1 is a specialisation, both indexes give true, while an option 2 with neither
// property gives false.
bool TDKOOpties::IsSpecialisatieGraad4Combinatie(int CurrentOptieIndex) const
{
    const TDKOOptie* current = GetOptie(CurrentOptieIndex);
    const auto isGraad4 = [](const TDKOOptie* optie) { return optie->Graad()->Code() == QLatin1String("4"); };
    const auto isSpecialisatie = [](const TDKOOptie* optie) {
        return Dkocommon::IsSpecialisatie(optie->Studierichting()->Description());
    };

    // A grade 4 option needs a specialisation, either its own or that of another option. The other
    // branch looks for the reverse and need not test the current option again, as it is known here
    // not to be grade 4.
    if (isGraad4(current)) {
        if (isSpecialisatie(current))
            return true;
        for (int i = 0; i < Count(); ++i) {
            if (i != CurrentOptieIndex && isSpecialisatie(GetOptie(i)))
                return true;
        }
        return false;
    }
    if (isSpecialisatie(current)) {
        for (int i = 0; i < Count(); ++i) {
            if (i != CurrentOptieIndex && isGraad4(GetOptie(i)))
                return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- subject line

TDKOLoopbaan::TDKOLoopbaan()
    : FKlas(NewRef())
    , FLeerkracht(NewRef())
    , FOffVak(NewRef())
    , FIngVak(NewRef())
    , FVestigingsPlaats(NewRef())
    , FVrijstelling(NewRef())
    , FOptie(NewRef())
{
}

TDKOLoopbaan::~TDKOLoopbaan() = default;

// Bits are numbered from 0, so FFlags 5 has bits 0 and 2 set. The cast to unsigned lets bit 31 be
// read without shifting a negative number, and the range test matters because shifting a 32-bit
// value by 32 or more is undefined. A bit outside 0 to 31 reads as false.
bool TDKOLoopbaan::GetFlag(int bit) const
{
    if (bit < 0 || bit > 31)
        return false;
    return (static_cast<quint32>(FFlags) >> bit) & 1u;
}

// Works on an unsigned copy so that bit 31 can be set as well; FFlags is then negative as an int,
// which GetFlag reads back correctly. With FFlags 5, switching bit 2 off gives 1. A bit number out
// of range is ignored without an error.
void TDKOLoopbaan::SetFlag(int bit, bool on)
{
    if (bit < 0 || bit > 31)
        return;
    quint32 flags = static_cast<quint32>(FFlags);
    if (on)
        flags |= (1u << bit);
    else
        flags &= ~(1u << bit);
    FFlags = static_cast<int>(flags);
}

void TDKOLoopbaan::LoadFromStream(QIODevice& stream, int version)
{
    TIDCollectionItem::LoadFromStream(stream, version);
    FFlags = ReadInteger(stream);
    FVan = ReadDateTime(stream);
    FTot = ReadDateTime(stream);
    FKlas->LoadFromStream(stream);
    FLeerkracht->LoadFromStream(stream);
    FOffVak->LoadFromStream(stream);
    FIngVak->LoadFromStream(stream);
    FVestigingsPlaats->LoadFromStream(stream);
    FOptie->LoadFromStream(stream);
    FNoLeerkracht = ReadBoolean(stream);
    FVrijstelling->LoadFromStream(stream);
    FReden = ReadString(stream);
    FMaxLeraar = ReadInteger(stream);
    FMaxJury = ReadInteger(stream);
    // Version 1 subject lines have no DODID in the stream, so the member keeps the value it had
    // before loading.
    if (version >= 2)
        FDODID = ReadInteger(stream);
}

void TDKOLoopbaan::SaveToStream(QIODevice& stream) const
{
    TIDCollectionItem::SaveToStream(stream);
    WriteInteger(stream, FFlags);
    WriteDateTime(stream, FVan);
    WriteDateTime(stream, FTot);
    FKlas->SaveToStream(stream);
    FLeerkracht->SaveToStream(stream);
    FOffVak->SaveToStream(stream);
    FIngVak->SaveToStream(stream);
    FVestigingsPlaats->SaveToStream(stream);
    FOptie->SaveToStream(stream);
    WriteBoolean(stream, FNoLeerkracht);
    FVrijstelling->SaveToStream(stream);
    WriteString(stream, FReden);
    WriteInteger(stream, FMaxLeraar);
    WriteInteger(stream, FMaxJury);
    // Version 2.
    WriteInteger(stream, FDODID);
}

TDKOLoopbanen::TDKOLoopbanen() = default;

TDKOLoopbanen::~TDKOLoopbanen() = default;

int TDKOLoopbanen::CurrentVersion() const
{
    return Dkoinschrijving::StreamVersie;
}

void TDKOLoopbanen::SetLoopbaan(int index, std::unique_ptr<TDKOLoopbaan> value)
{
    ReplaceItem(*this, index, std::move(value));
}

// Gives the first line with this DODID, or null when there is none. The line stays owned by the
// collection. Duplicates are possible as far as this code goes; AantalLoopbanenVoorDODID counts
// them.
TDKOLoopbaan* TDKOLoopbanen::GetLoopbaanByDODID(int ADODID) const
{
    for (int i = 0; i < Count(); ++i) {
        if (GetLoopbaan(i)->DODID() == ADODID)
            return GetLoopbaan(i);
    }
    return nullptr;
}

// A subject line counts as an elective when its DODID is negative; 0 does not count.
bool TDKOLoopbanen::HasKeuzeVakken() const
{
    for (int i = 0; i < Count(); ++i) {
        if (GetLoopbaan(i)->DODID() < 0)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------- amounts and payments

TDKOBedrag::TDKOBedrag()
    : FAttest(NewRef())
    , FRedenBedragAndere(NewRef())
{
}

TDKOBedrag::~TDKOBedrag() = default;

// Has no version test, so the layout is the same for every version passed in.
void TDKOBedrag::LoadFromStream(QIODevice& stream, int version)
{
    TIDCollectionItem::LoadFromStream(stream, version);
    FBedrag = ReadCurrency(stream);
    FTypeBedrag = ReadTypeBedrag(stream);
    FAttest->LoadFromStream(stream);
    FRedenBedragAndere->LoadFromStream(stream);
}

void TDKOBedrag::SaveToStream(QIODevice& stream) const
{
    TIDCollectionItem::SaveToStream(stream);
    WriteCurrency(stream, FBedrag);
    WriteInteger(stream, static_cast<int>(FTypeBedrag));
    FAttest->SaveToStream(stream);
    FRedenBedragAndere->SaveToStream(stream);
}

TDKOBedragen::TDKOBedragen() = default;

TDKOBedragen::~TDKOBedragen() = default;

void TDKOBedragen::SetBedrag(int index, std::unique_ptr<TDKOBedrag> value)
{
    ReplaceItem(*this, index, std::move(value));
}

// Adds up whatever signs the amounts have and does not look at their type, so a negative amount
// lowers the total.
Currency TDKOBedragen::GetTotaal() const
{
    Currency total;
    for (int i = 0; i < Count(); ++i)
        total += GetBedrag(i)->Bedrag();
    return total;
}

TDKOBetaling::TDKOBetaling()
    : FWijze(NewRef())
{
}

TDKOBetaling::~TDKOBetaling() = default;

void TDKOBetaling::LoadFromStream(QIODevice& stream, int version)
{
    TIDCollectionItem::LoadFromStream(stream, version);
    FBedrag = ReadCurrency(stream);
    FChequebedrag = ReadCurrency(stream);
    FWijze->LoadFromStream(stream);
    FAantal = ReadInteger(stream);
    FReferentie = ReadString(stream);
    // The payment date came with version 2 and is therefore last; older payments keep the date the
    // object already had.
    if (version >= 2)
        FBetaaldOp = ReadDateTime(stream);
}

void TDKOBetaling::SaveToStream(QIODevice& stream) const
{
    TIDCollectionItem::SaveToStream(stream);
    WriteCurrency(stream, FBedrag);
    WriteCurrency(stream, FChequebedrag);
    FWijze->SaveToStream(stream);
    WriteInteger(stream, FAantal);
    WriteString(stream, FReferentie);
    // Version 2.
    WriteDateTime(stream, FBetaaldOp);
}

TDKOBetalingen::TDKOBetalingen() = default;

TDKOBetalingen::~TDKOBetalingen() = default;

int TDKOBetalingen::CurrentVersion() const
{
    return Dkoinschrijving::StreamVersie;
}

void TDKOBetalingen::SetBetaling(int index, std::unique_ptr<TDKOBetaling> value)
{
    ReplaceItem(*this, index, std::move(value));
}

// Sums Bedrag alone; the separate cheque amount is not added to it.
Currency TDKOBetalingen::GetTotaal() const
{
    Currency total;
    for (int i = 0; i < Count(); ++i)
        total += GetBetaling(i)->Bedrag();
    return total;
}

TDKOHuurInstrument::TDKOHuurInstrument()
    : FSoort(NewRef())
    , FInstrument(NewRef())
{
}

TDKOHuurInstrument::~TDKOHuurInstrument() = default;

// The return date is stored before the kind and the loan date after it. Both are dates of the same
// form, so exchanging them would go unnoticed while loading.
void TDKOHuurInstrument::LoadFromStream(QIODevice& stream, int version)
{
    TIDCollectionItem::LoadFromStream(stream, version);
    FHuurgeld = ReadCurrency(stream);
    FDatuminlevering = ReadDateTime(stream);
    FSoort->LoadFromStream(stream);
    FDatumontlening = ReadDateTime(stream);
    FExtrabedrag = ReadCurrency(stream);
    FWaarborg = ReadCurrency(stream);
    FBetaald = ReadBoolean(stream);
    FInstrument->LoadFromStream(stream);
    FInstrumentnummer = ReadString(stream);
    FHuurinstrumentID = ReadInteger(stream);
}

void TDKOHuurInstrument::SaveToStream(QIODevice& stream) const
{
    TIDCollectionItem::SaveToStream(stream);
    WriteCurrency(stream, FHuurgeld);
    WriteDateTime(stream, FDatuminlevering);
    FSoort->SaveToStream(stream);
    WriteDateTime(stream, FDatumontlening);
    WriteCurrency(stream, FExtrabedrag);
    WriteCurrency(stream, FWaarborg);
    WriteBoolean(stream, FBetaald);
    FInstrument->SaveToStream(stream);
    WriteString(stream, FInstrumentnummer);
    WriteInteger(stream, FHuurinstrumentID);
}

TDKOHuurInstrumenten::TDKOHuurInstrumenten() = default;

TDKOHuurInstrumenten::~TDKOHuurInstrumenten() = default;

void TDKOHuurInstrumenten::SetHuurInstrument(int index, std::unique_ptr<TDKOHuurInstrument> value)
{
    ReplaceItem(*this, index, std::move(value));
}

// ---------------------------------------------------------------- last year

TDKOOptieVorigJaar::TDKOOptieVorigJaar()
    : FDISDomein(NewRef())
    , FDISGraad(NewRef())
    , FDISLeertraject(NewRef())
    , FPrevAGLeerjaar(NewRef())
    , FPrevAGDomein(NewRef())
{
}

TDKOOptieVorigJaar::~TDKOOptieVorigJaar() = default;

int TDKOOptieVorigJaar::AantalJarenOpleiding() const
{
    return Dkocommon::GetAantalJarenLeertrajectFromCode(FDISLeertraject->Code());
}

// An unreadable year becomes -1 here, so that it does not match the length of a study path by
// accident. A previous year 4 in a path of 4 years gives true, year 3 gives false.
bool TDKOOptieVorigJaar::WasLaatsteLJ() const
{
    return Sysutils::StrToIntDef(FPrevAGLeerjaar->Code(), -1) == AantalJarenOpleiding();
}

// The fallback is 11 and not -1 because the callers test whether the year is still below the
// length of the path. An unreadable year then fails that test for any path of up to 11 years, so
// no next year is offered; -1 would pass it and lead to year 0.
int TDKOOptieVorigJaar::VorigLeerjaar() const
{
    return Sysutils::StrToIntDef(FPrevAGLeerjaar->Code(), 11);
}

TDKOOptiesVorigJaar::TDKOOptiesVorigJaar() = default;

TDKOOptiesVorigJaar::~TDKOOptiesVorigJaar() = default;

void TDKOOptiesVorigJaar::SetOptieVorigJaar(int index, std::unique_ptr<TDKOOptieVorigJaar> value)
{
    ReplaceItem(*this, index, std::move(value));
}

namespace {

// Shared filter of the progression methods: only last year's first option within the given domain
// counts.
bool IsEersteOptieVan(const TDKOOptieVorigJaar* optie, const QString& domeinCode)
{
    return optie->PrevAGDomein()->Code() == domeinCode && optie->EersteOptie();
}

} // namespace

// Progression exists in one of two ways. An option with a study offer needs a year left in its
// path: year 3 of 4 qualifies, year 4 of 4 does not. An option without an offer needs a known next
// group. An empty domain code is refused up front, since it would otherwise match options whose
// domain is empty.
bool TDKOOptiesVorigJaar::HasDoorstroomEersteOptie(const QString& ADomeinCode) const
{
    if (ADomeinCode.isEmpty())
        return false;
    for (int i = 0; i < Count(); ++i) {
        const TDKOOptieVorigJaar* optie = GetOptieVorigJaar(i);
        if (!IsEersteOptieVan(optie, ADomeinCode))
            continue;
        if (optie->OpleidingsAanbodID() > 0 && optie->VorigLeerjaar() < optie->AantalJarenOpleiding())
            return true;
        if (optie->OpleidingsAanbodID() <= 0 && optie->NextAGID() > 0)
            return true;
    }
    return false;
}

// Same two routes as HasDoorstroomEersteOptie, but returning the target: a year for options with a
// study offer, a group ID for the others. The loop does not stop at the first match, so with
// several matching options a later one overwrites the same field, and both fields can be filled by
// different options.
TDKODoorstroomWaarden TDKOOptiesVorigJaar::GetDoorstroomEersteOptie(const QString& ADomeinCode) const
{
    TDKODoorstroomWaarden result;
    if (ADomeinCode.isEmpty())
        return result;
    for (int i = 0; i < Count(); ++i) {
        const TDKOOptieVorigJaar* optie = GetOptieVorigJaar(i);
        if (!IsEersteOptieVan(optie, ADomeinCode))
            continue;
        if (optie->OpleidingsAanbodID() > 0) {
            // Year 3 of a path of 4 gives 4, which still fits. Year 4 gives 5, which is past the
            // end, so the result is left untouched.
            const int volgend = optie->VorigLeerjaar() + 1;
            if (volgend <= optie->AantalJarenOpleiding())
                result.DoorstroomLJFromStudieAanbod = volgend;
        } else if (optie->NextAGID() > 0) {
            result.DoorstroomAGID = optie->NextAGID();
        }
    }
    return result;
}

// Returns a grade ID, or -1 when nothing is found. While years remain in the path the pupil stays
// in the same grade; otherwise the grade of the next group is used if there is one. Unlike
// GetDoorstroomEersteOptie this stops at the first option that gives an answer.
int TDKOOptiesVorigJaar::GetDoorstroomgraad(const QString& ADomeinCode) const
{
    if (ADomeinCode.isEmpty())
        return -1;
    for (int i = 0; i < Count(); ++i) {
        const TDKOOptieVorigJaar* optie = GetOptieVorigJaar(i);
        if (!IsEersteOptieVan(optie, ADomeinCode))
            continue;
        if (optie->OpleidingsAanbodID() > 0 && optie->VorigLeerjaar() < optie->AantalJarenOpleiding())
            return optie->DISGraad()->ID();
        if (optie->NextAGGraadID() > 0)
            return optie->NextAGGraadID();
    }
    return -1;
}

// Proposes a domain only when last year's options agree on it. Codes "2" and "2" give 2, "2" and
// "3" give -1, and so do an empty list and a code that is not a number.
int TDKOOptiesVorigJaar::VoorstelDomein() const
{
    if (Count() == 0)
        return -1;
    const QString code = GetOptieVorigJaar(0)->PrevAGDomein()->Code();
    for (int i = 1; i < Count(); ++i) {
        if (GetOptieVorigJaar(i)->PrevAGDomein()->Code() != code)
            return -1;
    }
    return Sysutils::StrToIntDef(code, -1);
}

// ---------------------------------------------------------------- option parameters

TOptieCollection::TOptieCollection() = default;

TOptieCollection::~TOptieCollection() = default;

// The pointer remains owned by the collection. It survives later additions, because the vector
// holds pointers and not the items themselves, but not a Clear.
TOptieItem* TOptieCollection::GetOptie(int index) const
{
    if (index < 0 || index >= Count())
        Qumoutils::RaiseQumoError(QStringLiteral("List index (%d) out of bounds"), {index});
    return FItems.at(static_cast<size_t>(index)).get();
}

// ID and domain together form the key, so the same ID may occur once per domain.
TOptieItem* TOptieCollection::FindOptie(int ID, const QString& Domein) const
{
    for (int i = Count() - 1; i >= 0; --i) {
        TOptieItem* item = FItems.at(static_cast<size_t>(i)).get();
        if (item->ParamID == ID && item->Domein == Domein)
            return item;
    }
    return nullptr;
}

// Adds the option or merges into the one already there. Funding and the unofficial flag come from
// the first call for a key and are not changed by later ones. Temporary is sticky once true, while
// new survives only if every call says so: calls with IsNieuw true, then false, then true leave it
// false.
TOptieItem* TOptieCollection::AddOptie(int ID, const QString& Domein, const QString& financierbaarheid,
                                       bool tijdelijk, bool IsNieuw, bool IsNietOfficieel)
{
    TOptieItem* item = FindOptie(ID, Domein);
    if (!item) {
        auto created = std::make_unique<TOptieItem>();
        created->ParamID = ID;
        created->Domein = Domein;
        // Must start as true, because the shared line below combines it with IsNieuw; starting
        // from false the item could never become new.
        created->nieuw = true;
        created->nietofficieel = IsNietOfficieel;
        created->financierbaarheid = financierbaarheid;
        item = created.get();
        FItems.push_back(std::move(created));
    }
    item->tijdelijk = item->tijdelijk || tijdelijk;
    item->nieuw = item->nieuw && IsNieuw;
    return item;
}

void TOptieCollection::Clear()
{
    FItems.clear();
}

// ---------------------------------------------------------------- check lists

QUMO_BEGIN_CLASS(TEOFVakItem, TCollectionItem)
QUMO_END_CLASS

TEOFVakItem::~TEOFVakItem() = default;

TEOFVakken::TEOFVakken() = default;

TEOFVakken::~TEOFVakken() = default;

TEOFVakItem* TEOFVakken::AddVak(int aVakCode, int aVrijstelling)
{
    TEOFVakItem* vak = Add();
    vak->SetVakCode(aVakCode);
    vak->SetVrijstelling(aVrijstelling);
    return vak;
}

// Searches from the back, so when a code was added twice the latest entry wins.
TEOFVakItem* TEOFVakken::SearchVak(int aCode) const
{
    for (int i = Count() - 1; i >= 0; --i) {
        if (GetVak(i)->VakCode() == aCode)
            return GetVak(i);
    }
    return nullptr;
}

// A subject that is present always counts when exempted ones are allowed. Otherwise its exemption
// value must be 1 or 3; any other value makes the answer false even though the subject is in the
// list.
bool TEOFVakken::HeeftVak(int aCode, bool VrijgesteldMag) const
{
    const TEOFVakItem* vak = SearchVak(aCode);
    if (!vak)
        return false;
    return VrijgesteldMag || vak->Vrijstelling() == 1 || vak->Vrijstelling() == 3;
}

QUMO_BEGIN_CLASS(TEOFAdmGroepItem, TCollectionItem)
QUMO_END_CLASS

TEOFAdmGroepItem::TEOFAdmGroepItem()
    : FVakken(std::make_unique<TEOFVakken>())
{
}

TEOFAdmGroepItem::~TEOFAdmGroepItem() = default;

bool TEOFAdmGroepItem::HeeftAndereAcademie() const
{
    for (int i = 0; i < FVakken->Count(); ++i) {
        if (FVakken->GetVak(i)->Vrijstelling() == Dkoinschrijving::VrijstellingAndereAcademie)
            return true;
    }
    return false;
}

TEOFAdmGroepen::TEOFAdmGroepen() = default;

TEOFAdmGroepen::~TEOFAdmGroepen() = default;

TEOFAdmGroepItem* TEOFAdmGroepen::AddAdmGroep(const QString& aOptie, int aDomein, int aCode, int aGraad,
                                              int aLeerjaar, int asectie, int aStudierichting, bool aExp,
                                              bool aRegelmatigOK)
{
    TEOFAdmGroepItem* groep = Add();
    groep->SetOptie(aOptie);
    groep->SetDomein(aDomein);
    groep->SetCode(aCode);
    groep->SetGraad(aGraad);
    groep->SetLeerjaar(aLeerjaar);
    groep->Setsectie(asectie);
    groep->SetStudierichting(aStudierichting);
    groep->SetExperiment(aExp);
    groep->SetRegelmatig(aRegelmatigOK);
    return groep;
}

// The group must have been added first: with an unknown group code nothing is stored and null
// comes back. When several groups share the code, the subject goes to the one added last.
TEOFVakItem* TEOFAdmGroepen::AddVak(int aAGCode, int aVak, int aVrijstelling)
{
    TEOFAdmGroepItem* groep = SearchAdmGroep(aAGCode);
    if (!groep)
        return nullptr;
    return groep->Vakken()->AddVak(aVak, aVrijstelling);
}

TEOFAdmGroepItem* TEOFAdmGroepen::SearchAdmGroep(int aCode) const
{
    for (int i = Count() - 1; i >= 0; --i) {
        if (GetAdmGroep(i)->Code() == aCode)
            return GetAdmGroep(i);
    }
    return nullptr;
}

// Looks through the groups from last to first and returns the first hit, so a subject in a later
// group hides the same subject in an earlier one.
TEOFVakItem* TEOFAdmGroepen::SearchVak(int aCode) const
{
    for (int i = Count() - 1; i >= 0; --i) {
        if (TEOFVakItem* vak = GetAdmGroep(i)->Vakken()->SearchVak(aCode))
            return vak;
    }
    return nullptr;
}

bool TEOFAdmGroepen::HeeftVak(int aCode, bool VrijgesteldMag) const
{
    const TEOFVakItem* vak = SearchVak(aCode);
    if (!vak)
        return false;
    return VrijgesteldMag || vak->Vrijstelling() == 1 || vak->Vrijstelling() == 3;
}

// Treats the subjects of all groups as one continuous list. With groups of 3 and 2 subjects, index
// 4 becomes 1 after the first group and gives the second subject of the second group; index 5 runs
// past the end and gives null.
TEOFVakItem* TEOFAdmGroepen::GetVak(int index) const
{
    if (index < 0)
        return nullptr;
    for (int i = 0; i < Count(); ++i) {
        const TEOFVakken* vakken = GetAdmGroep(i)->Vakken();
        if (index < vakken->Count())
            return vakken->GetVak(index);
        // Makes the index relative to the next group; an empty group subtracts nothing and is
        // passed over.
        index -= vakken->Count();
    }
    return nullptr;
}

QUMO_BEGIN_CLASS(TEOFGraadJarenItem, TCollectionItem)
    .Int("AantalJaren", &TEOFGraadJarenItem::AantalJaren, &TEOFGraadJarenItem::SetAantalJaren)
    .Int("Domein", &TEOFGraadJarenItem::Domein, &TEOFGraadJarenItem::SetDomein)
    .Int("Graad", &TEOFGraadJarenItem::Graad, &TEOFGraadJarenItem::SetGraad)
    .Int("Studierichting", &TEOFGraadJarenItem::Studierichting, &TEOFGraadJarenItem::SetStudierichting)
    .String("Optie", &TEOFGraadJarenItem::Optie, &TEOFGraadJarenItem::SetOptie)
QUMO_END_CLASS

TEOFGraadJarenItem::~TEOFGraadJarenItem() = default;

TEOFGraadJaren::TEOFGraadJaren() = default;

TEOFGraadJaren::~TEOFGraadJaren() = default;

TEOFGraadJarenItem* TEOFGraadJaren::Add(const QString& aOptie, int aDomein, int aGraad, int aStudierichting,
                                        int aAantaljaren)
{
    // The base class must be named, because this Add with its five parameters hides the one
    // without parameters.
    TEOFGraadJarenItem* item = TCollectionOf<TEOFGraadJarenItem>::Add();
    item->SetOptie(aOptie);
    item->SetDomein(aDomein);
    item->SetGraad(aGraad);
    item->SetStudierichting(aStudierichting);
    item->SetAantalJaren(aAantaljaren);
    return item;
}

// All four values must match; there is no fallback to a less specific entry. Null means that no
// number of years was recorded, which OverzittenOK treats as no objection.
TEOFGraadJarenItem* TEOFGraadJaren::SearchGraad(const QString& aOptie, int aDomein, int aGraad,
                                                int aStudierichting) const
{
    for (int i = Count() - 1; i >= 0; --i) {
        TEOFGraadJarenItem* item = GetGraadJaar(i);
        if (item->Optie() == aOptie && item->Domein() == aDomein && item->Graad() == aGraad
            && item->Studierichting() == aStudierichting)
            return item;
    }
    return nullptr;
}

// ---------------------------------------------------------------- the check

namespace {

// The younger grades rank lower; grade 0 (no grade) ranks above them all and
// an unknown code below them all.
int GraadRang(int graad)
{
    switch (graad) {
    case 8:
        return 1;
    case 9:
        return 2;
    case 10:
        return 3;
    case 11:
        return 4;
    case 0:
        return 5;
    default:
        return 0;
    }
}

// Grade weighs before year, and the year only decides within the same rank. Grade 10 year 1 beats
// grade 9 year 4, as rank 3 is above rank 2. Two different unknown grades share rank 0 and are
// then compared by year.
int VergelijkGroepen(const TEOFAdmGroepItem& a, const TEOFAdmGroepItem& b)
{
    const int rangA = GraadRang(a.Graad());
    const int rangB = GraadRang(b.Graad());
    if (rangA != rangB)
        return rangA < rangB ? -1 : 1;
    if (a.Leerjaar() != b.Leerjaar())
        return a.Leerjaar() < b.Leerjaar() ? -1 : 1;
    return 0;
}

} // namespace

TDKOCheckTweedeOptie::TDKOCheckTweedeOptie()
    : FAdmGroepen(std::make_unique<TEOFAdmGroepen>())
    , FGraadJaren(std::make_unique<TEOFGraadJaren>())
{
}

TDKOCheckTweedeOptie::~TDKOCheckTweedeOptie() = default;

TEOFAdmGroepItem* TDKOCheckTweedeOptie::AddAG(const QString& aOptie, int aDomein, int aCode, int aGraad,
                                              int aLeerjaar, int asectie, int aStudierichting, bool aExp,
                                              bool aRegelmatigOK)
{
    return FAdmGroepen->AddAdmGroep(aOptie, aDomein, aCode, aGraad, aLeerjaar, asectie, aStudierichting, aExp,
                                    aRegelmatigOK);
}

TEOFVakItem* TDKOCheckTweedeOptie::AddVak(int aAGCode, int aVak, int aVrijstelling)
{
    return FAdmGroepen->AddVak(aAGCode, aVak, aVrijstelling);
}

TEOFGraadJarenItem* TDKOCheckTweedeOptie::AddJarenInGraad(const QString& aOptie, int aDomein, int aGraad,
                                                          int aStudieRichting, int aAantaljaren)
{
    return FGraadJaren->Add(aOptie, aDomein, aGraad, aStudieRichting, aAantaljaren);
}

void TDKOCheckTweedeOptie::Execute()
{
    Execute(TCheckTweedeOptieMode::ctoEverything);
}

// TweedeOptie holds the outcome and HuidigeTweedeOptie the stored situation. Funding depends on
// the outcome, so the choice of first options has to be finished before BepaalFinancierbaarheid
// runs. Without any groups nothing happens.
void TDKOCheckTweedeOptie::Execute(TCheckTweedeOptieMode aMode)
{
    if (FAdmGroepen->Count() == 0)
        return;
    switch (aMode) {
    case TCheckTweedeOptieMode::ctoOnlyFinancierbaarheid:
        for (int i = 0; i < FAdmGroepen->Count(); ++i) {
            TEOFAdmGroepItem* groep = FAdmGroepen->GetAdmGroep(i);
            // In this mode no new choice is made, so the stored one is copied to the outcome;
            // otherwise the funding rules would read a value that was never filled in by this run.
            groep->SetTweedeOptie(groep->HuidigeTweedeOptie());
        }
        BepaalFinancierbaarheid();
        break;
    case TCheckTweedeOptieMode::ctoEverything:
        // Each domain is handled separately, so a pupil can have one first option per domain, for
        // the domains 1 to 5.
        for (int domein = 1; domein <= 5; ++domein)
            BepaalEersteOptie(domein);
        BepaalFinancierbaarheid();
        break;
    case TCheckTweedeOptieMode::ctoOnlyTweedeOptie:
        for (int domein = 1; domein <= 5; ++domein)
            BepaalEersteOptie(domein);
        break;
    }
}

// Chooses one group of the domain as first option and marks the others as second. The reason is
// derived from the stored marks before any outcome is written, and it is given to every group of
// the domain, also when the new choice equals the stored one.
void TDKOCheckTweedeOptie::BepaalEersteOptie(int domein)
{
    // A pupil with one course has nothing to choose between, whatever its
    // domain.
    if (FAdmGroepen->Count() == 1) {
        TEOFAdmGroepItem* groep = FAdmGroepen->GetAdmGroep(0);
        groep->SetTweedeOptie(false);
        groep->SetRedenOptie(TRedenTweedeOptie::rtEenVerkeerdeTweedeOptie);
        return;
    }

    int aantal = 0;
    int eersteOpties = 0;
    for (int i = 0; i < FAdmGroepen->Count(); ++i) {
        const TEOFAdmGroepItem* groep = FAdmGroepen->GetAdmGroep(i);
        if (groep->Domein() != domein)
            continue;
        ++aantal;
        // Counts the groups stored as first option; only the combination with aantal below tells
        // whether that number was right.
        if (!groep->HuidigeTweedeOptie())
            ++eersteOpties;
    }
    if (aantal == 0)
        return;

    // With three groups in the domain, no stored first option gives rtAlleenTweedeOpties, two or
    // three give rtMeerdereEersteOpties and exactly one gives rtVerkeerdeEersteOptie. A lone group
    // is tested first, because its reason does not depend on the stored mark.
    TRedenTweedeOptie reden;
    if (aantal == 1)
        reden = TRedenTweedeOptie::rtEenVerkeerdeTweedeOptie;
    else if (eersteOpties == 0)
        reden = TRedenTweedeOptie::rtAlleenTweedeOpties;
    else if (eersteOpties >= 2)
        reden = TRedenTweedeOptie::rtMeerdereEersteOpties;
    else
        reden = TRedenTweedeOptie::rtVerkeerdeEersteOptie;

    // A temporary project is only the first option when no regular course
    // of the domain qualifies.
    TEOFAdmGroepItem* gekozen = HoogsteGroep(domein, false);
    if (!gekozen)
        gekozen = HoogsteGroep(domein, true);
    // This happens when none of the groups in the domain has a subject. Their marks and reasons
    // are then left as they were.
    if (!gekozen)
        return;

    for (int i = 0; i < FAdmGroepen->Count(); ++i) {
        TEOFAdmGroepItem* groep = FAdmGroepen->GetAdmGroep(i);
        if (groep->Domein() != domein)
            continue;
        groep->SetRedenOptie(reden);
        // Compares addresses and not codes, so exactly one group becomes first option even when
        // two share a code. Groups that HoogsteGroep skipped for lack of subjects end up as second
        // option.
        groep->SetTweedeOptie(groep != gekozen);
    }
}

// Finds the highest ranked group of the domain by VergelijkGroepen. Groups without subjects are
// never picked. With metTijdelijkeProjecten set, experiments compete with the regular groups
// instead of replacing them, which is why the caller tries without them first. Returns null when
// nothing qualifies.
TEOFAdmGroepItem* TDKOCheckTweedeOptie::HoogsteGroep(int domein, bool metTijdelijkeProjecten) const
{
    TEOFAdmGroepItem* gekozen = nullptr;
    for (int i = 0; i < FAdmGroepen->Count(); ++i) {
        TEOFAdmGroepItem* groep = FAdmGroepen->GetAdmGroep(i);
        if (groep->Domein() != domein || groep->Vakken()->Count() == 0)
            continue;
        if (groep->Experiment() && !metTijdelijkeProjecten)
            continue;
        if (!gekozen) {
            gekozen = groep;
            continue;
        }
        const int vergelijking = VergelijkGroepen(*groep, *gekozen);
        // Between equals, keep what is stored: a group already held as first
        // option displaces a pick stored as second option.
        if (vergelijking > 0
            || (vergelijking == 0 && !groep->TweedeOptie() && gekozen->HuidigeTweedeOptie()))
            gekozen = groep;
    }
    return gekozen;
}

// Checks that the group's year is no more than one behind the number of years already spent in the
// grade. With 4 years recorded, year 3 passes and year 2 does not. If no years are recorded for
// this combination the group passes.
bool TDKOCheckTweedeOptie::OverzittenOK(const TEOFAdmGroepItem& groep) const
{
    const TEOFGraadJarenItem* jaren =
        FGraadJaren->SearchGraad(groep.Optie(), groep.Domein(), groep.Graad(), groep.Studierichting());
    return !jaren || groep.Leerjaar() >= jaren->AantalJaren() - 1;
}

// Sets the funding code and its reason for each group; the first rule that applies wins. Several
// rules share a code, so only the reason tells them apart. Experiments are settled before the
// second option is looked at, so a temporary project marked as second option is still coded as a
// project if its years are in order.
void TDKOCheckTweedeOptie::BepaalFinancierbaarheid()
{
    using namespace Dkoinschrijving;
    for (int i = 0; i < FAdmGroepen->Count(); ++i) {
        TEOFAdmGroepItem* groep = FAdmGroepen->GetAdmGroep(i);
        // Writes code and reason together, so that a rule cannot leave a reason from an earlier
        // run beside a new code.
        const auto zet = [groep](const char* code, TRedenFinancierbaarheid reden) {
            groep->SetFinancierbaarheid(QLatin1String(code));
            groep->SetRedenFin(reden);
        };
        if (groep->NietOfficieel()) {
            zet(FinNietFinancierbaar, TRedenFinancierbaarheid::rfNietOfficieel);
        } else if (!groep->Regelmatig()) {
            // The reason stays what it was.
            groep->SetFinancierbaarheid(QLatin1String(FinNietRegelmatig));
        } else if (groep->Experiment()) {
            if (OverzittenOK(*groep))
                zet(FinTijdelijkProject, TRedenFinancierbaarheid::rfTijdelijkProject);
            else
                zet(FinNietRegelmatig, TRedenFinancierbaarheid::rfTeveelOverzitten);
        } else if (groep->TweedeOptie()) {
            zet(FinNietFinancierbaar, TRedenFinancierbaarheid::rfTweedeOptie);
        } else if (!OverzittenOK(*groep)) {
            // Too many years leads to FinNietFinancierbaar for a regular course, but to
            // FinNietRegelmatig for a temporary project above.
            zet(FinNietFinancierbaar, TRedenFinancierbaarheid::rfTeveelOverzitten);
        } else if (groep->HeeftAndereAcademie()) {
            zet(FinAndereAcademie, TRedenFinancierbaarheid::rfAndereAcademy);
        } else {
            zet(FinFinancierbaar, TRedenFinancierbaarheid::rfFinancierbaar);
        }
    }
}

// Meant to be called after Execute, which fills in what is returned here. For an unknown code the
// result is false and the output parameters are not touched, so the caller must test the result
// before using them.
bool TDKOCheckTweedeOptie::GetAG(int aCode, bool& aEersteOptie, QString& aFinancierbaar) const
{
    const TEOFAdmGroepItem* groep = FAdmGroepen->SearchAdmGroep(aCode);
    if (!groep)
        return false;
    aEersteOptie = !groep->TweedeOptie();
    aFinancierbaar = groep->Financierbaarheid();
    return true;
}

// As the shorter form, with both reasons added. For a group that is not regular, the funding
// reason is the one it already had, since the check sets only the code there.
bool TDKOCheckTweedeOptie::GetAG(int aCode, bool& aEersteOptie, QString& aFinancierbaar,
                                 TRedenFinancierbaarheid& aRedenFin, TRedenTweedeOptie& aRedenOptie) const
{
    const TEOFAdmGroepItem* groep = FAdmGroepen->SearchAdmGroep(aCode);
    if (!groep)
        return false;
    aEersteOptie = !groep->TweedeOptie();
    aFinancierbaar = groep->Financierbaarheid();
    aRedenFin = groep->RedenFin();
    aRedenOptie = groep->RedenOptie();
    return true;
}
