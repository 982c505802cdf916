/*
 * Ties the platform's reply classes to their JSON form and manages what they own. Between
 * QUMO_BEGIN_CLASS and QUMO_END_CLASS a class lists its properties by name with their accessors,
 * and names the base class whose properties it extends. The block at the end runs at start-up and
 * gives the same property names their short keys, so a rename has to be made in both places.
 * Nested objects come into being on first read and belong to the answer, just as a response owns
 * its answer and its error answer.
 */
#include "persona/PersonaAntwoorden.h"

#include "classes/Jsonmapper.h"

// ============================================================ information lines

TInformatieBericht::~TInformatieBericht() = default;

// The texts are matched to the enumerators by nothing visible here but their place in the list, so
// keep the list in step with TInformatieBerichtTye. A new line starts as WAARSCHUWING.
QUMO_BEGIN_CLASS(TInformatieBericht, TPersonaBase)
    .String("identificatie", &TInformatieBericht::identificatie, &TInformatieBericht::Setidentificatie)
    .String("diagnose", &TInformatieBericht::diagnose, &TInformatieBericht::Setdiagnose)
    .Enum<TInformatieBerichtTye>("_type", {"WAARSCHUWING", "INFORMATIE"}, &TInformatieBericht::_type,
                                 &TInformatieBericht::Set_type)
QUMO_END_CLASS

TInformatieBerichten::~TInformatieBerichten() = default;

// ============================================================ personal data

TPersoonIDAntwoord::TPersoonIDAntwoord()
{
    // While this constructor runs the object is still a TPersoonIDAntwoord, whatever is being
    // built on top of it. Derived answers therefore repeat the call in their own constructors,
    // where their own class is in place.
    CheckPropertyNamesOnce();
}

TPersoonIDAntwoord::~TPersoonIDAntwoord() = default;

// Derived answers inherit this, so TMaakPersoonAntwoord also reports the person's id and not its
// stamboeknummer. Empty until persoon_id is set.
QString TPersoonIDAntwoord::GetPersonaID() const
{
    return Fpersoon_id;
}

QUMO_BEGIN_CLASS(TPersoonIDAntwoord, TPersonaSuccesAntwoord)
    .String("persoon_id", &TPersoonIDAntwoord::persoon_id, &TPersoonIDAntwoord::Setpersoon_id)
QUMO_END_CLASS

// The answers that carry nothing but the person's id.
#define QUMO_PERSOON_ID_ANTWOORD(Cls)                                                                                  \
    Cls::Cls()                                                                                                         \
    {                                                                                                                  \
        CheckPropertyNamesOnce();                                                                                      \
    }                                                                                                                  \
    Cls::~Cls() = default;                                                                                             \
    QUMO_BEGIN_CLASS(Cls, TPersoonIDAntwoord)                                                                          \
    QUMO_END_CLASS

QUMO_PERSOON_ID_ANTWOORD(TPersoonNieuwePersoonsgegevensAntwoord)
QUMO_PERSOON_ID_ANTWOORD(TPersoonNieuweVerblijfplaatsAntwoord)
QUMO_PERSOON_ID_ANTWOORD(TPersoonZetVerblijfplaatsStopAntwoord)
QUMO_PERSOON_ID_ANTWOORD(TPersoonNieuweBetalingsgegevensAntwoord)
QUMO_PERSOON_ID_ANTWOORD(TPersoonNieuweFiscaleToestandAntwoord)
QUMO_PERSOON_ID_ANTWOORD(TMeldingMKaartAntwoord)

#undef QUMO_PERSOON_ID_ANTWOORD

TPersoonIdentificatieAntwoord::TPersoonIdentificatieAntwoord()
{
    CheckPropertyNamesOnce();
}

TPersoonIdentificatieAntwoord::~TPersoonIdentificatieAntwoord() = default;

// Adds to the inherited persoon_id, which must not be listed again here.
QUMO_BEGIN_CLASS(TPersoonIdentificatieAntwoord, TPersoonIDAntwoord)
    .String("stamboeknummer", &TPersoonIdentificatieAntwoord::stamboeknummer,
            &TPersoonIdentificatieAntwoord::Setstamboeknummer)
QUMO_END_CLASS

TMeldingOverlijdensdatumAntwoord::TMeldingOverlijdensdatumAntwoord()
{
    CheckPropertyNamesOnce();
}

TMeldingOverlijdensdatumAntwoord::~TMeldingOverlijdensdatumAntwoord() = default;

// Does not return null, and reading changes the object: afterwards an absent information line
// looks the same as an empty one. The pointer remains the answer's property and is valid until
// Setinformatie replaces it or the answer is destroyed.
TInformatieBericht* TMeldingOverlijdensdatumAntwoord::informatie()
{
    if (!Finformatie)
        Finformatie = std::make_unique<TInformatieBericht>();
    return Finformatie.get();
}

// Takes ownership, so the value must come from new and have no other owner. A null drops the held
// line, and the next read makes a fresh one.
void TMeldingOverlijdensdatumAntwoord::Setinformatie(TInformatieBericht* value)
{
    // Resetting a unique_ptr to the pointer it already holds would delete the object and keep the
    // dangling address.
    if (Finformatie.get() != value)
        Finformatie.reset(value);
}

// No setter is bound, so whatever fills this property has to go through the pointer from the
// getter; that is why the getter creates the object.
QUMO_BEGIN_CLASS(TMeldingOverlijdensdatumAntwoord, TPersoonIDAntwoord)
    .Object<TInformatieBericht>("informatie", &TMeldingOverlijdensdatumAntwoord::informatie)
QUMO_END_CLASS

TMaakPersoonAntwoord::TMaakPersoonAntwoord()
{
    CheckPropertyNamesOnce();
}

TMaakPersoonAntwoord::~TMaakPersoonAntwoord() = default;

// Gives an empty collection when nothing was received, so callers can loop over it without a null
// test.
TInformatieBerichten* TMaakPersoonAntwoord::informatie()
{
    if (!Finformatie)
        Finformatie = std::make_unique<TInformatieBerichten>();
    return Finformatie.get();
}

// Same ownership rule as for the single line: the old collection is deleted together with this
// call, and pointers read earlier become invalid.
void TMaakPersoonAntwoord::Setinformatie(TInformatieBerichten* value)
{
    if (Finformatie.get() != value)
        Finformatie.reset(value);
}

// This stamboeknummer is a separate field from the one in TPersoonIdentificatieAntwoord, with its
// own short key: C here, B there. Until it is set, aanvraag_status reads VERWERKT.
QUMO_BEGIN_CLASS(TMaakPersoonAntwoord, TPersoonIDAntwoord)
    .Enum<TMaakPersoonAanvraagStatus>("aanvraag_status", {"VERWERKT", "GEREGISTREERD"},
                                      &TMaakPersoonAntwoord::aanvraag_status,
                                      &TMaakPersoonAntwoord::Setaanvraag_status)
    .String("stamboeknummer", &TMaakPersoonAntwoord::stamboeknummer, &TMaakPersoonAntwoord::Setstamboeknummer)
    .Collection<TInformatieBerichten>("informatie", &TMaakPersoonAntwoord::informatie)
QUMO_END_CLASS

// ============================================================ notification ids

#define QUMO_MELDING_ANTWOORD(Cls, Field)                                                                              \
    Cls::Cls()                                                                                                         \
    {                                                                                                                  \
        CheckPropertyNamesOnce();                                                                                      \
    }                                                                                                                  \
    Cls::~Cls() = default;                                                                                             \
    QString Cls::GetPersonaID() const                                                                                  \
    {                                                                                                                  \
        return F##Field;                                                                                               \
    }                                                                                                                  \
    QUMO_BEGIN_CLASS(Cls, TPersonaSuccesAntwoord)                                                                      \
        .String(#Field, &Cls::Field, &Cls::Set##Field)                                                                 \
    QUMO_END_CLASS

QUMO_MELDING_ANTWOORD(TAangiftePlageMeldingAntwoord, plage_melding_id)
QUMO_MELDING_ANTWOORD(TVAAMultimediaMeldingAntwoord, multimedia_melding_id)
QUMO_MELDING_ANTWOORD(TVAABedrijfswagenMeldingAntwoord, bedrijfswagen_melding_id)
QUMO_MELDING_ANTWOORD(TVAAHuisbewaarderMeldingAntwoord, huisbewaarder_melding_id)
QUMO_MELDING_ANTWOORD(TVAAFietsleaseMeldingAntwoord, fietslease_melding_id)

#undef QUMO_MELDING_ANTWOORD

// ============================================================ error answer

TPersonaFoutAntwoord::TPersonaFoutAntwoord()
{
    CheckPropertyNamesOnce();
}

TPersonaFoutAntwoord::~TPersonaFoutAntwoord() = default;

// Creates the list when there is none, so an error answer without lines reads as an empty list.
TFoutBerichten* TPersonaFoutAntwoord::uitzonderingen()
{
    if (!Fuitzonderingen)
        Fuitzonderingen = std::make_unique<TFoutBerichten>();
    return Fuitzonderingen.get();
}

// The answer becomes the owner; passing the list it already holds changes nothing.
void TPersonaFoutAntwoord::Setuitzonderingen(TFoutBerichten* value)
{
    if (Fuitzonderingen.get() != value)
        Fuitzonderingen.reset(value);
}

// The base is TPersonaBase and not TPersonaSuccesAntwoord: an error answer has no PersonaID
// through that class and fits SetFout, not SetAntwoord.
QUMO_BEGIN_CLASS(TPersonaFoutAntwoord, TPersonaBase)
    .Collection<TFoutBerichten>("uitzonderingen", &TPersonaFoutAntwoord::uitzonderingen)
QUMO_END_CLASS

// ============================================================ responses

TPersonaResponse::TPersonaResponse() = default;
TPersonaResponse::~TPersonaResponse() = default;

// Takes ownership. Holding an error answer is what makes Succes() false, even one without lines;
// passing null makes it true again. The success answer is left as it is, so a response can hold
// both.
void TPersonaResponse::SetFout(TPersonaFoutAntwoord* value)
{
    if (FFout.get() != value)
        FFout.reset(value);
}

// Takes ownership and has no influence on Succes(): a new response with neither answer counts as
// successful, so test Antwoord() for null before using it. The typed responses also give null when
// the held answer is of another class.
void TPersonaResponse::SetAntwoord(TPersonaSuccesAntwoord* value)
{
    if (FAntwoord.get() != value)
        FAntwoord.reset(value);
}

TAangiftePlageMeldingResponse::~TAangiftePlageMeldingResponse() = default;
// Derives from the notification response, so its Antwoord() likewise yields a
// TAangiftePlageMeldingAntwoord.
TAangiftePlageDeleteResponse::~TAangiftePlageDeleteResponse() = default;
TVAAMultimediaMeldingResponse::~TVAAMultimediaMeldingResponse() = default;
TVAABedrijfswagenMeldingResponse::~TVAABedrijfswagenMeldingResponse() = default;
TVAAHuisbewaarderMeldingResponse::~TVAAHuisbewaarderMeldingResponse() = default;
TVAAFietsLeaseMeldingResponse::~TVAAFietsLeaseMeldingResponse() = default;

// ============================================================ short keys

namespace {

// The constant exists for the side effect of its initialiser, which registers the keys while
// static objects are being set up. The order relative to other source files is not fixed, so no
// static initialiser elsewhere may count on these keys.
const bool antwoordKeys = [] {
    Jsonmapper::Describe<TInformatieBericht>().Name("identificatie", "A").Name("diagnose", "B").Name("_type", "C");
    // The answers that add no property of their own have no entry in this block. Classes that do
    // add some continue after this A, since a letter used twice within one object would be
    // ambiguous.
    Jsonmapper::Describe<TPersoonIDAntwoord>().Name("persoon_id", "A");
    Jsonmapper::Describe<TPersoonIdentificatieAntwoord>().Name("stamboeknummer", "B");
    Jsonmapper::Describe<TMeldingOverlijdensdatumAntwoord>().Name("informatie", "B");
    // Together with the inherited persoon_id the compact object has A for the id, B for the
    // status, C for the register number and D for the lines.
    Jsonmapper::Describe<TMaakPersoonAntwoord>()
        .Name("aanvraag_status", "B")
        .Name("stamboeknummer", "C")
        .Name("informatie", "D");
    Jsonmapper::Describe<TAangiftePlageMeldingAntwoord>().Name("plage_melding_id", "A");
    Jsonmapper::Describe<TVAAMultimediaMeldingAntwoord>().Name("multimedia_melding_id", "A");
    // Bodies already stored carry this letter; with another one their id would no longer be found.
    Jsonmapper::Describe<TVAABedrijfswagenMeldingAntwoord>().Name("bedrijfswagen_melding_id", "J");
    Jsonmapper::Describe<TVAAHuisbewaarderMeldingAntwoord>().Name("huisbewaarder_melding_id", "A");
    Jsonmapper::Describe<TVAAFietsleaseMeldingAntwoord>().Name("fietslease_melding_id", "A");
    Jsonmapper::Describe<TPersonaFoutAntwoord>().Name("uitzonderingen", "A");
    return true;
}();

} // namespace
