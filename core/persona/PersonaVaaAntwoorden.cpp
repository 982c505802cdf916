/*
 * Builds the lists of benefit notifications that the consultations return and joins several pages
 * into one. CopyData on the first answer passes the next page through NextPage, which checks its
 * class, and then through MoveItems, which re-parents the items one by one without copying them.
 * The class blocks tie each property name to its accessors. A block that runs at load time adds
 * the short JSON keys under the same names, so a renamed property has to change in both places.
 */
#include "persona/PersonaVaaAntwoorden.h"

#include "persona/PersonaAttributes.h"

#include "classes/Jsonmapper.h"
#include "comn/Qumoutils.h"

namespace {

// Moves every item of from to the end of to, in page order; from keeps an
// empty list, so freeing that page leaves the items alone.
void MoveItems(TCollection& from, TCollection& to)
{
    // Re-parenting an item takes it out of from, so index 0 is the next item each time and the
    // loop ends when from is empty. With 100 items in to and 3 in from, the three land behind the
    // hundredth in their old order. The two lists must be different objects, or Count would not go
    // down.
    while (from.Count() > 0)
        from.Items(0)->SetCollection(&to);
}

template <class A>
A* NextPage(TPersonaMetaDataAntwoord* aNextPageAntwoord)
{
    // No next page is a normal case and gives nullptr, which CopyData takes as nothing to merge.
    if (!aNextPageAntwoord)
        return nullptr;
    // The parameter has the common base type, so an answer of another benefit kind compiles. The
    // cast catches it at run time, before items of the wrong class can enter the list, and the
    // error names both classes.
    auto* next = dynamic_cast<A*>(aNextPageAntwoord);
    if (!next)
        Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: %1.CopyData kan geen %2 overnemen")
                                      .arg(A::StaticClassInfo().ClassName(), aNextPageAntwoord->ClassName()));
    return next;
}

} // namespace

// ============================================================ items

TMultimediaMelding::TMultimediaMelding()
{
    CheckPropertyNamesOnce();
}

TMultimediaMelding::~TMultimediaMelding() = default;

// The id has no storage of its own here: it reads and writes the inherited personaID, so setting
// either one changes the other.
QUMO_BEGIN_CLASS(TMultimediaMelding, TVAAMeldenMultimediaAanvraag)
    .String("multimedia_melding_id", &TMultimediaMelding::personaID, &TMultimediaMelding::SetpersonaID)
QUMO_END_CLASS

TBedrijswagenMelding::TBedrijswagenMelding()
{
    CheckPropertyNamesOnce();
}

TBedrijswagenMelding::~TBedrijswagenMelding() = default;

QUMO_BEGIN_CLASS(TBedrijswagenMelding, TVAAMeldenBedrijfswagenAanvraag)
    .String("bedrijfswagen_melding_id", &TBedrijswagenMelding::personaID, &TBedrijswagenMelding::SetpersonaID)
QUMO_END_CLASS

THuisbewaarderMelding::THuisbewaarderMelding()
{
    CheckPropertyNamesOnce();
}

THuisbewaarderMelding::~THuisbewaarderMelding() = default;

// Unlike the multimedia and company-car items, this one binds to an id property with its own
// accessors, so personaID is not touched through this name.
QUMO_BEGIN_CLASS(THuisbewaarderMelding, TVAAMeldenHuisbewaarderAanvraag)
    .String("huisbewaarder_melding_id", &THuisbewaarderMelding::huisbewaarder_melding_id,
            &THuisbewaarderMelding::Sethuisbewaarder_melding_id)
QUMO_END_CLASS

TFietsleaseMelding::TFietsleaseMelding()
{
    CheckPropertyNamesOnce();
}

TFietsleaseMelding::~TFietsleaseMelding() = default;

QUMO_BEGIN_CLASS(TFietsleaseMelding, TVAAMeldenFietsleaseAanvraag)
    .String("fietslease_melding_id", &TFietsleaseMelding::fietslease_melding_id,
            &TFietsleaseMelding::Setfietslease_melding_id)
QUMO_END_CLASS

TMultimediaMeldingen::~TMultimediaMeldingen() = default;
// For the list and response classes the destructor is the only virtual they declare themselves.
// Defining it here gives compilers that follow the Itanium C++ ABI one place to emit the vtable.
TBedrijswagenMeldingen::~TBedrijswagenMeldingen() = default;
THuisbewaarderMeldingen::~THuisbewaarderMeldingen() = default;
TFietsleaseMeldingen::~TFietsleaseMeldingen() = default;

// ============================================================ answers

#define QUMO_VAA_GET_ANTWOORD(Cls, List)                                                                               \
    Cls::Cls()                                                                                                         \
    {                                                                                                                  \
        CheckPropertyNamesOnce();                                                                                      \
    }                                                                                                                  \
    Cls::~Cls() = default;                                                                                             \
    List* Cls::data()                                                                                                  \
    {                                                                                                                  \
        if (!Fdata)                                                                                                    \
            Fdata = std::make_unique<List>();                                                                          \
        return Fdata.get();                                                                                            \
    }                                                                                                                  \
    void Cls::Setdata(List* value)                                                                                     \
    {                                                                                                                  \
        if (Fdata.get() != value)                                                                                      \
            Fdata.reset(value);                                                                                        \
    }                                                                                                                  \
    void Cls::CopyData(TPersonaMetaDataAntwoord* aNextPageAntwoord)                                                    \
    {                                                                                                                  \
        if (Cls* next = NextPage<Cls>(aNextPageAntwoord); next && next != this)                                        \
            MoveItems(*next->data(), *data());                                                                         \
    }                                                                                                                  \
    QUMO_BEGIN_CLASS(Cls, TPersonaMetaDataAntwoord)                                                                    \
        .Collection<List>("data", &Cls::data)                                                                          \
    QUMO_END_CLASS

// In each expansion data() creates the list on demand, so CopyData also works when either page has
// none yet. Setdata takes ownership and deletes the previous list; its pointer comparison keeps a
// list that is set again from being deleted while still in use. After Setdata(nullptr) the next
// data() starts an empty list. CopyData skips the answer itself, because MoveItems needs two
// different lists, and it moves items only, leaving the paging data of both answers as it was.
QUMO_VAA_GET_ANTWOORD(TVAAGetMultimediaAntwoord, TMultimediaMeldingen)
QUMO_VAA_GET_ANTWOORD(TVAAGetBedrijswagenAntwoord, TBedrijswagenMeldingen)
QUMO_VAA_GET_ANTWOORD(TVAAGetHuisbewaarderAntwoord, THuisbewaarderMeldingen)
QUMO_VAA_GET_ANTWOORD(TVAAGetFietsleaseAntwoord, TFietsleaseMeldingen)

#undef QUMO_VAA_GET_ANTWOORD

TVAAGetMultimediaResponse::~TVAAGetMultimediaResponse() = default;
TVAAGetBedrijswagenResponse::~TVAAGetBedrijswagenResponse() = default;
TVAAGetHuisbewaarderResponse::~TVAAGetHuisbewaarderResponse() = default;
TVAAGetFietsleaseResponse::~TVAAGetFietsleaseResponse() = default;

// ============================================================ keys, report fields

namespace {

// The constant exists for its initializer, which runs once when the library is loaded. The order
// against initializers in other source files is not fixed, so code running that early cannot count
// on these keys.
const bool vaaAntwoordenDescribed = [] {
    using F = TFieldType;
    Jsonmapper::Describe<TMultimediaMelding>().Name("multimedia_melding_id", "J");
    // The report field is registered apart from the JSON key but looked up by the same property
    // name, so both calls must use the same text.
    PersonaAttributes::Describe<TMultimediaMelding>().Property("multimedia_melding_id",
                                                               PersonaFieldDefAttribute(F::ftString, 36));
    // The property is spelled bedrijfswagen while the class names say Bedrijswagen; the text here
    // has to match the one in the class block.
    Jsonmapper::Describe<TBedrijswagenMelding>().Name("bedrijfswagen_melding_id", "L");
    Jsonmapper::Describe<THuisbewaarderMelding>().Name("huisbewaarder_melding_id", "K");
    Jsonmapper::Describe<TFietsleaseMelding>().Name("fietslease_melding_id", "G");

    // The four answers do not derive from one another, so each needs its own entry although the
    // key is the same.
    Jsonmapper::Describe<TVAAGetMultimediaAntwoord>().Name("data", "B");
    Jsonmapper::Describe<TVAAGetBedrijswagenAntwoord>().Name("data", "B");
    Jsonmapper::Describe<TVAAGetHuisbewaarderAntwoord>().Name("data", "B");
    Jsonmapper::Describe<TVAAGetFietsleaseAntwoord>().Name("data", "B");
    return true;
}();

} // namespace
