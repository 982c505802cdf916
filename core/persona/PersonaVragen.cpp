/*
 * Implements the platform's requests about personal data ("personalia") and declarations
 * ("aangifte"), together with the body objects they carry. A request gives its api, version, path
 * and response class; Endpoint puts the percent-encoded EndpointID into the path where one is
 * needed, while the published properties form the body. Body objects belong to the object that
 * holds them through unique_ptr, and several are created by the first read. The QUMO blocks
 * publish properties by name, and a lambda at the end, run once during static initialisation, ties
 * mapper keys, checks and report fields to those same names, so a name has to agree in all these
 * places.
 */
#include "persona/PersonaVragen.h"

#include "persona/PersonaAntwoorden.h"
#include "persona/PersonaAttributes.h"

#include "classes/Jsonmapper.h"

#include <QUrl>

using PersonaAttributes::DateGetter;
using PersonaAttributes::DateSetter;

namespace {

// The platform's id of a person or notification: a UUID.
const QString cUuidPattern =
    QStringLiteral("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$");

// Takes ownership of value and deletes the object held before, so pointers obtained earlier from
// the getter dangle after a replacement. Null empties the holder. The value must come from new and
// must not have another owner.
template <class T>
void ReplaceOwned(std::unique_ptr<T>& holder, T* value)
{
    // Setting the pointer that is already held must do nothing: reset would store the same pointer
    // and then delete it, leaving the holder with a dead object.
    if (holder.get() != value)
        holder.reset(value);
}

// Gives the held object and makes a default one when there is none, so a caller can fill in nested
// values without creating the object first. The result is not null and stays owned by the holder;
// the caller must not delete it.
template <class T>
T* CreateOnRead(std::unique_ptr<T>& holder)
{
    // Only an empty holder gets a new object; later reads return the same one, so values filled in
    // through an earlier pointer are kept.
    if (!holder)
        holder = std::make_unique<T>();
    return holder.get();
}

// Fills the single %1 of the format with the encoded id. Do not chain a second arg() onto the
// result: an encoded "/" is "%2F", and arg() would take its "%2" for a place marker. An empty id
// is not refused here and gives a path such as "persoon//id"; the EndpointID checks have to catch
// that.
QString PersoonPath(const QString& format, const QString& id)
{
    return format.arg(PersonaVragen::PathSegment(id));
}

} // namespace

// Encodes an id so that it remains one path segment: "a/b" becomes "a%2Fb" and cannot add a level
// to the path. A UUID comes through unchanged, since hex digits and hyphens are not encoded.
// Encode once only, because a second pass turns "%" into "%25".
QString PersonaVragen::PathSegment(const QString& id)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

// ============================================================ body objects

namespace PersonaVragen {

TAdres::TAdres() = default;
TAdres::~TAdres() = default;

// These names are plain strings that the Describe calls at the end repeat. The compiler does not
// compare them, so renaming a property means changing the QUMO block and both Describe calls
// together.
QUMO_BEGIN_CLASS(TAdres, TPersonaBase)
    .String("straatnaam", &TAdres::straatnaam, &TAdres::Setstraatnaam)
    .String("huisnummer", &TAdres::huisnummer, &TAdres::Sethuisnummer)
    .String("busnummer", &TAdres::busnummer, &TAdres::Setbusnummer)
    .String("postcode", &TAdres::postcode, &TAdres::Setpostcode)
    .String("gemeente", &TAdres::gemeente, &TAdres::Setgemeente)
    .String("landcode", &TAdres::landcode, &TAdres::Setlandcode)
QUMO_END_CLASS

} // namespace PersonaVragen

TRekeningnummer::TRekeningnummer() = default;
TRekeningnummer::~TRekeningnummer() = default;

QUMO_BEGIN_CLASS(TRekeningnummer, TPersonaBase)
    .String("iban", &TRekeningnummer::iban, &TRekeningnummer::Setiban)
    .String("bic", &TRekeningnummer::bic, &TRekeningnummer::Setbic)
QUMO_END_CLASS

TPersoonsgegevens::TPersoonsgegevens() = default;
TPersoonsgegevens::~TPersoonsgegevens() = default;

QUMO_BEGIN_CLASS(TPersoonsgegevens, TPersonaBase)
    .Enum<TGeslacht>("geslacht", {"M", "V", "X"}, &TPersoonsgegevens::geslacht, &TPersoonsgegevens::Setgeslacht)
    .DateTime("geboortedatum", DateGetter(&TPersoonsgegevens::geboortedatum),
              DateSetter(&TPersoonsgegevens::Setgeboortedatum))
QUMO_END_CLASS

TPersonenTenLaste::TPersonenTenLaste() = default;
TPersonenTenLaste::~TPersonenTenLaste() = default;

QUMO_BEGIN_CLASS(TPersonenTenLaste, TPersonaBase)
    .Int("aantal_personen", &TPersonenTenLaste::aantal_personen, &TPersonenTenLaste::Setaantal_personen)
    .Int("waarvan_invalide", &TPersonenTenLaste::waarvan_invalide, &TPersonenTenLaste::Setwaarvan_invalide)
QUMO_END_CLASS

TFiscaleToestandPartner::TFiscaleToestandPartner() = default;
TFiscaleToestandPartner::~TFiscaleToestandPartner() = default;

// The longest of these names, BEPERKT_INKOMEN, has 15 characters, and the report field of
// partner_beroepsinkomen is exactly that wide. A longer name needs a wider field too.
QUMO_BEGIN_CLASS(TFiscaleToestandPartner, TPersonaBase)
    .Enum<Tpartner_beroepsinkomen>("partner_beroepsinkomen", {"VOLLEDIG", "GEEN", "BEPERKT_INKOMEN", "RUSTPENSIOEN"},
                                   &TFiscaleToestandPartner::partner_beroepsinkomen,
                                   &TFiscaleToestandPartner::Setpartner_beroepsinkomen)
    .Bool("partner_invalide", &TFiscaleToestandPartner::partner_invalide, &TFiscaleToestandPartner::Setpartner_invalide)
QUMO_END_CLASS

TFiscaleToestand::TFiscaleToestand() = default;
TFiscaleToestand::~TFiscaleToestand() = default;

// Reading has a side effect: the first call creates an empty object that then stays part of the
// tax situation. A null test on the result therefore cannot tell whether anything was filled in.
TPersonenTenLaste* TFiscaleToestand::kinderen_ten_laste()
{
    return CreateOnRead(Fkinderen_ten_laste);
}

// Passing null discards the object, but the next read of kinderen_ten_laste creates an empty one
// again.
void TFiscaleToestand::Setkinderen_ten_laste(TPersonenTenLaste* value)
{
    ReplaceOwned(Fkinderen_ten_laste, value);
}

TPersonenTenLaste* TFiscaleToestand::andere_personen_ten_laste()
{
    return CreateOnRead(Fandere_personen_ten_laste);
}

void TFiscaleToestand::Setandere_personen_ten_laste(TPersonenTenLaste* value)
{
    ReplaceOwned(Fandere_personen_ten_laste, value);
}

// Takes ownership like the setters above. The partner is a separate case for the mapper, which has
// a Creates entry for it at the end, where the two dependants objects rely on their creating
// getters.
void TFiscaleToestand::Setfiscale_toestand_partner(TFiscaleToestandPartner* value)
{
    ReplaceOwned(Ffiscale_toestand_partner, value);
}

// The nested objects are published with a getter only, so filling one needs an object to exist
// already: either the getter creates it or a Creates entry does. A new nested property needs one
// of the two.
QUMO_BEGIN_CLASS(TFiscaleToestand, TPersonaBase)
    .Object<TPersonenTenLaste>("kinderen_ten_laste", &TFiscaleToestand::kinderen_ten_laste)
    .Object<TPersonenTenLaste>("andere_personen_ten_laste", &TFiscaleToestand::andere_personen_ten_laste)
    .Int("zorgbehoevenden", &TFiscaleToestand::zorgbehoevenden, &TFiscaleToestand::Setzorgbehoevenden)
    .Bool("invalide", &TFiscaleToestand::invalide, &TFiscaleToestand::Setinvalide)
    .Object<TFiscaleToestandPartner>("fiscale_toestand_partner", &TFiscaleToestand::fiscale_toestand_partner)
    .Bool("feitelijk_gescheiden", &TFiscaleToestand::feitelijk_gescheiden, &TFiscaleToestand::Setfeitelijk_gescheiden)
QUMO_END_CLASS

// ============================================================ personal data

TPersonaliaVraag::~TPersonaliaVraag() = default;

QString TPersonaliaVraag::api() const
{
    return QStringLiteral("personalia");
}

QString TPersonaliaVraag::version() const
{
    return QStringLiteral("v3");
}

// Moves dates that have just passed up to today, so that a request left waiting for some days can
// still meet the "today or future" rule. It must run before that rule is applied to have any
// effect. It changes the request itself, and the entered date is lost.
void TPersonaliaVraag::CheckOpschuivenBegindatum()
{
    // Shifting is opt-in per class: without PersonaShiftDatesAttribute the dates stay as entered.
    // In this unit the address and payment-data changes carry it; the tax-situation change does
    // not.
    if (!PersonaAttributes::Find<PersonaShiftDatesAttribute>(PersonaAttributes::ClassAttributes(ClassInfo())))
        return;
    // Read once, so that the comparison and the date written are the same day for all properties,
    // even when midnight passes during the loop.
    const QDate today = QDate::currentDate();
    for (const TPersonaPropMeta& meta : PersonaAttributes::Properties(ClassInfo())) {
        // Skips properties that are no date, cannot be written, or lack the "today or future"
        // rule. A date such as overlijdensdatum, which may lie in the past, must not be moved.
        if (!meta.IsDate || !meta.Prop->Setter || !meta.Find<PersonaRequiredTodayOrFutureDateAttribute>())
            continue;
        // Property getters deliver dates as numbers, hence the conversion to QDate here and the
        // reverse one when writing back.
        const QDate value = PersonaAttributes::ValueToDate(meta.Prop->Getter(*this).toDouble());
        // At most 7 days back is shifted. With today at 10 March, 3 March (7 days) becomes 10
        // March, while 2 March (8 days) stays and is left to the check. Today, future dates and
        // empty dates are untouched. For an address, begindatum and einddatum are judged
        // separately, so both can end up on today.
        if (value.isValid() && value < today && value.daysTo(today) <= 7)
            meta.Prop->Setter(*this, QVariant(PersonaAttributes::DateToValue(today)));
    }
}

QUMO_BEGIN_CLASS(TPersonaliaVraag, TPersonaVraag)
QUMO_END_CLASS

TPersonaPersoonVraag::~TPersonaPersoonVraag() = default;

// Publishes nothing itself, but the rule that EndpointID has 36 characters is described on this
// class, for the person requests derived from it.
QUMO_BEGIN_CLASS(TPersonaPersoonVraag, TPersonaliaVraag)
QUMO_END_CLASS

TPersonaPersoonVraagPOST::~TPersonaPersoonVraagPOST() = default;
TPersonaPersoonVraagGET::~TPersonaPersoonVraagGET() = default;
TPersonaPersoonVraagPUT::~TPersonaPersoonVraagPUT() = default;
TPersonaPersoonVraagDELTE::~TPersonaPersoonVraagDELTE() = default;

QUMO_BEGIN_CLASS(TPersonaPersoonVraagPOST, TPersonaPersoonVraag)
QUMO_END_CLASS
QUMO_BEGIN_CLASS(TPersonaPersoonVraagGET, TPersonaPersoonVraag)
QUMO_END_CLASS
QUMO_BEGIN_CLASS(TPersonaPersoonVraagPUT, TPersonaPersoonVraag)
QUMO_END_CLASS
QUMO_BEGIN_CLASS(TPersonaPersoonVraagDELTE, TPersonaPersoonVraag)
QUMO_END_CLASS

// --- TGetPersoonVraag

TGetPersoonVraag::TGetPersoonVraag()
{
    // Called from the constructor of the concrete class, as the other requests here do. During a
    // base constructor, virtual calls would still reach the base class instead of this one.
    CheckPropertyNamesOnce();
}

TGetPersoonVraag::~TGetPersoonVraag() = default;

const TClassInfo* TGetPersoonVraag::AntwoordClass() const
{
    return &TPersoonIdentificatieAntwoord::StaticClassInfo();
}

// The id in this path is 11 characters long, unlike the 36 of the other person requests. That is
// why the class derives from TPersonaliaVraag directly and not from TPersonaPersoonVraag, where
// the rule of 36 is described.
QString TGetPersoonVraag::Endpoint() const
{
    return PersoonPath(QStringLiteral("persoon/%1/id"), EndpointID());
}

QUMO_BEGIN_CLASS(TGetPersoonVraag, TPersonaliaVraag)
QUMO_END_CLASS

// --- TMaakPersoonAanvraag

TMaakPersoonAanvraag::TMaakPersoonAanvraag()
{
    CheckPropertyNamesOnce();
}

TMaakPersoonAanvraag::~TMaakPersoonAanvraag() = default;

const TClassInfo* TMaakPersoonAanvraag::AntwoordClass() const
{
    return &TMaakPersoonAntwoord::StaticClassInfo();
}

// The path carries no id: the person is still to be created, and insz travels in the body.
QString TMaakPersoonAanvraag::Endpoint() const
{
    return QStringLiteral("persoon");
}

// Created by the first read, as are rekeningnummer and fiscale_toestand below. Only verblijfplaats
// is handled through its setter and a Creates entry.
TPersoonsgegevens* TMaakPersoonAanvraag::persoonsgegevens()
{
    return CreateOnRead(Fpersoonsgegevens);
}

void TMaakPersoonAanvraag::Setpersoonsgegevens(TPersoonsgegevens* value)
{
    ReplaceOwned(Fpersoonsgegevens, value);
}

TRekeningnummer* TMaakPersoonAanvraag::rekeningnummer()
{
    return CreateOnRead(Frekeningnummer);
}

void TMaakPersoonAanvraag::Setrekeningnummer(TRekeningnummer* value)
{
    ReplaceOwned(Frekeningnummer, value);
}

TFiscaleToestand* TMaakPersoonAanvraag::fiscale_toestand()
{
    return CreateOnRead(Ffiscale_toestand);
}

void TMaakPersoonAanvraag::Setfiscale_toestand(TFiscaleToestand* value)
{
    ReplaceOwned(Ffiscale_toestand, value);
}

// Takes ownership; null leaves the request without an address. No required rule is described for
// verblijfplaats, in contrast to the three other body objects.
void TMaakPersoonAanvraag::Setverblijfplaats(PersonaVragen::TAdres* value)
{
    ReplaceOwned(Fverblijfplaats, value);
}

QUMO_BEGIN_CLASS(TMaakPersoonAanvraag, TPersonaliaVraag)
    .String("insz", &TMaakPersoonAanvraag::insz, &TMaakPersoonAanvraag::Setinsz)
    .Object<TPersoonsgegevens>("persoonsgegevens", &TMaakPersoonAanvraag::persoonsgegevens)
    .Object<TRekeningnummer>("rekeningnummer", &TMaakPersoonAanvraag::rekeningnummer)
    .Object<TFiscaleToestand>("fiscale_toestand", &TMaakPersoonAanvraag::fiscale_toestand)
    .Object<PersonaVragen::TAdres>("verblijfplaats", &TMaakPersoonAanvraag::verblijfplaats)
    .String("ingerichteInstellingsstructuur", &TMaakPersoonAanvraag::ingerichteInstellingsstructuur,
            &TMaakPersoonAanvraag::SetingerichteInstellingsstructuur)
QUMO_END_CLASS

// --- TPersoonNieuweVerblijfplaatsAanvraag

TPersoonNieuweVerblijfplaatsAanvraag::TPersoonNieuweVerblijfplaatsAanvraag()
{
    CheckPropertyNamesOnce();
}

TPersoonNieuweVerblijfplaatsAanvraag::~TPersoonNieuweVerblijfplaatsAanvraag() = default;

const TClassInfo* TPersoonNieuweVerblijfplaatsAanvraag::AntwoordClass() const
{
    return &TPersoonNieuweVerblijfplaatsAntwoord::StaticClassInfo();
}

QString TPersoonNieuweVerblijfplaatsAanvraag::Endpoint() const
{
    return PersoonPath(QStringLiteral("persoon/%1/verblijfplaats"), EndpointID());
}

// Creates the address on first read, in contrast to verblijfplaats of TMaakPersoonAanvraag, so
// this class needs no Creates entry for the mapper.
PersonaVragen::TAdres* TPersoonNieuweVerblijfplaatsAanvraag::verblijfplaats()
{
    return CreateOnRead(Fverblijfplaats);
}

void TPersoonNieuweVerblijfplaatsAanvraag::Setverblijfplaats(PersonaVragen::TAdres* value)
{
    ReplaceOwned(Fverblijfplaats, value);
}

QUMO_BEGIN_CLASS(TPersoonNieuweVerblijfplaatsAanvraag, TPersonaPersoonVraagPUT)
    .Object<PersonaVragen::TAdres>("verblijfplaats", &TPersoonNieuweVerblijfplaatsAanvraag::verblijfplaats)
    .DateTime("begindatum", DateGetter(&TPersoonNieuweVerblijfplaatsAanvraag::begindatum),
              DateSetter(&TPersoonNieuweVerblijfplaatsAanvraag::Setbegindatum))
    .DateTime("einddatum", DateGetter(&TPersoonNieuweVerblijfplaatsAanvraag::einddatum),
              DateSetter(&TPersoonNieuweVerblijfplaatsAanvraag::Seteinddatum))
QUMO_END_CLASS

// --- TStopVerblijfplaatsVraag

TStopVerblijfplaatsVraag::TStopVerblijfplaatsVraag()
{
    CheckPropertyNamesOnce();
}

TStopVerblijfplaatsVraag::~TStopVerblijfplaatsVraag() = default;

const TClassInfo* TStopVerblijfplaatsVraag::AntwoordClass() const
{
    return &TPersoonZetVerblijfplaatsStopAntwoord::StaticClassInfo();
}

// The same path as TPersoonNieuweVerblijfplaatsAanvraag. The two requests differ in their base
// class (PUT against DELTE), not in their address, so a change to this path concerns both.
QString TStopVerblijfplaatsVraag::Endpoint() const
{
    return PersoonPath(QStringLiteral("persoon/%1/verblijfplaats"), EndpointID());
}

// Publishes no properties: the EndpointID in the path is the only thing that identifies what is
// stopped.
QUMO_BEGIN_CLASS(TStopVerblijfplaatsVraag, TPersonaPersoonVraagDELTE)
QUMO_END_CLASS

// --- TPersoonNieuweBetalingsgegevensAanvraag

TPersoonNieuweBetalingsgegevensAanvraag::TPersoonNieuweBetalingsgegevensAanvraag()
{
    CheckPropertyNamesOnce();
}

TPersoonNieuweBetalingsgegevensAanvraag::~TPersoonNieuweBetalingsgegevensAanvraag() = default;

const TClassInfo* TPersoonNieuweBetalingsgegevensAanvraag::AntwoordClass() const
{
    return &TPersoonNieuweBetalingsgegevensAntwoord::StaticClassInfo();
}

QString TPersoonNieuweBetalingsgegevensAanvraag::Endpoint() const
{
    return PersoonPath(QStringLiteral("persoon/%1/betalingsgegevens"), EndpointID());
}

TRekeningnummer* TPersoonNieuweBetalingsgegevensAanvraag::rekeningnummer()
{
    return CreateOnRead(Frekeningnummer);
}

void TPersoonNieuweBetalingsgegevensAanvraag::Setrekeningnummer(TRekeningnummer* value)
{
    ReplaceOwned(Frekeningnummer, value);
}

QUMO_BEGIN_CLASS(TPersoonNieuweBetalingsgegevensAanvraag, TPersonaPersoonVraagPUT)
    .Object<TRekeningnummer>("rekeningnummer", &TPersoonNieuweBetalingsgegevensAanvraag::rekeningnummer)
    .DateTime("begindatum", DateGetter(&TPersoonNieuweBetalingsgegevensAanvraag::begindatum),
              DateSetter(&TPersoonNieuweBetalingsgegevensAanvraag::Setbegindatum))
QUMO_END_CLASS

// --- TPersoonNieuweFiscaleToestandAanvraag

TPersoonNieuweFiscaleToestandAanvraag::TPersoonNieuweFiscaleToestandAanvraag()
{
    CheckPropertyNamesOnce();
}

TPersoonNieuweFiscaleToestandAanvraag::~TPersoonNieuweFiscaleToestandAanvraag() = default;

const TClassInfo* TPersoonNieuweFiscaleToestandAanvraag::AntwoordClass() const
{
    return &TPersoonNieuweFiscaleToestandAntwoord::StaticClassInfo();
}

QString TPersoonNieuweFiscaleToestandAanvraag::Endpoint() const
{
    return PersoonPath(QStringLiteral("persoon/%1/fiscale_toestand"), EndpointID());
}

// The returned object creates its own dependants objects on read too, so a caller can go straight
// to kinderen_ten_laste()->Setaantal_personen(2) on a fresh request.
TFiscaleToestand* TPersoonNieuweFiscaleToestandAanvraag::fiscale_toestand()
{
    return CreateOnRead(Ffiscale_toestand);
}

void TPersoonNieuweFiscaleToestandAanvraag::Setfiscale_toestand(TFiscaleToestand* value)
{
    ReplaceOwned(Ffiscale_toestand, value);
}

QUMO_BEGIN_CLASS(TPersoonNieuweFiscaleToestandAanvraag, TPersonaPersoonVraagPUT)
    .Object<TFiscaleToestand>("fiscale_toestand", &TPersoonNieuweFiscaleToestandAanvraag::fiscale_toestand)
    .DateTime("begindatum", DateGetter(&TPersoonNieuweFiscaleToestandAanvraag::begindatum),
              DateSetter(&TPersoonNieuweFiscaleToestandAanvraag::Setbegindatum))
QUMO_END_CLASS

// --- TMeldingMKaartAanvraag

TMeldingMKaartAanvraag::TMeldingMKaartAanvraag()
{
    CheckPropertyNamesOnce();
}

TMeldingMKaartAanvraag::~TMeldingMKaartAanvraag() = default;

const TClassInfo* TMeldingMKaartAanvraag::AntwoordClass() const
{
    return &TMeldingMKaartAntwoord::StaticClassInfo();
}

QString TMeldingMKaartAanvraag::Endpoint() const
{
    return PersoonPath(QStringLiteral("persoon/%1/m_kaart"), EndpointID());
}

QUMO_BEGIN_CLASS(TMeldingMKaartAanvraag, TPersonaPersoonVraagPUT)
    .Bool("m_kaart", &TMeldingMKaartAanvraag::m_kaart, &TMeldingMKaartAanvraag::Setm_kaart)
QUMO_END_CLASS

// --- TMeldingOverlijdensdatumAanvraag

TMeldingOverlijdensdatumAanvraag::TMeldingOverlijdensdatumAanvraag()
{
    CheckPropertyNamesOnce();
}

TMeldingOverlijdensdatumAanvraag::~TMeldingOverlijdensdatumAanvraag() = default;

const TClassInfo* TMeldingOverlijdensdatumAanvraag::AntwoordClass() const
{
    return &TMeldingOverlijdensdatumAntwoord::StaticClassInfo();
}

QString TMeldingOverlijdensdatumAanvraag::Endpoint() const
{
    return PersoonPath(QStringLiteral("persoon/%1/overlijdensdatum"), EndpointID());
}

QUMO_BEGIN_CLASS(TMeldingOverlijdensdatumAanvraag, TPersonaPersoonVraagPUT)
    .DateTime("overlijdensdatum", DateGetter(&TMeldingOverlijdensdatumAanvraag::overlijdensdatum),
              DateSetter(&TMeldingOverlijdensdatumAanvraag::Setoverlijdensdatum))
QUMO_END_CLASS

// ============================================================ declarations

TBasePersonaAangifteVraag::~TBasePersonaAangifteVraag() = default;

QString TBasePersonaAangifteVraag::api() const
{
    return QStringLiteral("aangifte");
}

QString TBasePersonaAangifteVraag::version() const
{
    return QStringLiteral("v1");
}

QUMO_BEGIN_CLASS(TBasePersonaAangifteVraag, TPersonaVraag)
QUMO_END_CLASS

TBaseAangifteVraag::~TBaseAangifteVraag() = default;

QUMO_BEGIN_CLASS(TBaseAangifteVraag, TBasePersonaAangifteVraag)
QUMO_END_CLASS

// --- TAangifteMeldenIGUAanvraag

TAangifteMeldenIGUAanvraag::TAangifteMeldenIGUAanvraag()
{
    CheckPropertyNamesOnce();
}

TAangifteMeldenIGUAanvraag::~TAangifteMeldenIGUAanvraag() = default;

// There is no response class for this declaration, so code that uses the result has to allow for
// null.
const TClassInfo* TAangifteMeldenIGUAanvraag::AntwoordClass() const
{
    return nullptr;
}

// Neither declaration report has an id in its path; the person is named by persoon_id in the body
// instead.
QString TAangifteMeldenIGUAanvraag::Endpoint() const
{
    return QStringLiteral("igu");
}

QUMO_BEGIN_CLASS(TAangifteMeldenIGUAanvraag, TBaseAangifteVraag)
    .DateTime("begindatum", DateGetter(&TAangifteMeldenIGUAanvraag::begindatum),
              DateSetter(&TAangifteMeldenIGUAanvraag::Setbegindatum))
    .String("persoon_id", &TAangifteMeldenIGUAanvraag::persoon_id, &TAangifteMeldenIGUAanvraag::Setpersoon_id)
QUMO_END_CLASS

// --- TAangifteMeldenPlageAanvraag

TAangifteMeldenPlageAanvraag::TAangifteMeldenPlageAanvraag()
{
    CheckPropertyNamesOnce();
}

TAangifteMeldenPlageAanvraag::~TAangifteMeldenPlageAanvraag() = default;

const TClassInfo* TAangifteMeldenPlageAanvraag::AntwoordClass() const
{
    return &TAangiftePlageMeldingAntwoord::StaticClassInfo();
}

QString TAangifteMeldenPlageAanvraag::Endpoint() const
{
    return QStringLiteral("plage");
}

QUMO_BEGIN_CLASS(TAangifteMeldenPlageAanvraag, TBaseAangifteVraag)
    .String("persoon_id", &TAangifteMeldenPlageAanvraag::persoon_id, &TAangifteMeldenPlageAanvraag::Setpersoon_id)
QUMO_END_CLASS

// --- TAangiftePlageDELETE

TAangiftePlageDELETE::TAangiftePlageDELETE()
{
    CheckPropertyNamesOnce();
}

TAangiftePlageDELETE::~TAangiftePlageDELETE() = default;

// Deleting answers with the same class as reporting, so a change to TAangiftePlageMeldingAntwoord
// affects both requests.
const TClassInfo* TAangiftePlageDELETE::AntwoordClass() const
{
    return &TAangiftePlageMeldingAntwoord::StaticClassInfo();
}

// EndpointID here is the id of the plage notification, not of the person.
QString TAangiftePlageDELETE::Endpoint() const
{
    return PersoonPath(QStringLiteral("plage/%1"), EndpointID());
}

// Adds the check on the notification id by hand, because the EndpointID rule described on
// TPersonaPersoonVraag does not reach this branch of classes. Only an empty id is reported here;
// its form is not examined. aCheckResult must not be null.
void TAangiftePlageDELETE::Validate(TQumoCheckVraagResult* aCheckResult)
{
    // The inherited checks run first and their findings are kept; the message below is added to
    // the same result.
    TBasePersonaAangifteVraag::Validate(aCheckResult);
    if (EndpointID().isEmpty())
        aCheckResult->fouten()->AddFoutBericht(QStringLiteral("0"), QStringLiteral("plage_melding_id is verplicht in te geven "),
                                               QStringLiteral("FOUT"));
}

QUMO_BEGIN_CLASS(TAangiftePlageDELETE, TBasePersonaAangifteVraag)
QUMO_END_CLASS

// ============================================================ keys, checks, report fields

namespace {

// The variable exists only to make the lambda run once, during static initialisation. The lambda
// uses cUuidPattern, which must stay above it in this same source file: variables in one file are
// initialised from top to bottom, and an earlier use would read a QString not yet constructed.
const bool vragenDescribed = [] {
    using A = TFieldType;
    // --- bodies
    Jsonmapper::Describe<PersonaVragen::TAdres>()
        .Name("straatnaam", "A").Name("huisnummer", "B").Name("busnummer", "C")
        .Name("postcode", "D").Name("gemeente", "E").Name("landcode", "F");
    // Each length limit equals the width of its report field: huisnummer 5, busnummer 10, postcode
    // 15, landcode 3. Change the two numbers together, otherwise an accepted value may not fit its
    // field.
    PersonaAttributes::Describe<PersonaVragen::TAdres>()
        .Class(PersonaTableNameAttribute(QStringLiteral("Adres")))
        .Property("straatnaam", PersonaRequiredAttribute(), PersonaFieldDefAttribute(A::ftString, 50))
        .Property("huisnummer", PersonaMinMaxStringLengthAttribute(1, 5), PersonaFieldDefAttribute(A::ftString, 5))
        .Property("busnummer", PersonaMaxStringLengthAttribute(10), PersonaFieldDefAttribute(A::ftString, 10))
        .Property("postcode", PersonaMaxStringLengthAttribute(15), PersonaFieldDefAttribute(A::ftString, 15))
        .Property("gemeente", PersonaRequiredAttribute(), PersonaFieldDefAttribute(A::ftString, 50))
        .Property("landcode", PersonaRegExAttribute(QStringLiteral("\\d{3}")), PersonaFieldDefAttribute(A::ftString, 3));

    // Keys need to differ within one class only: "A" is iban here and straatnaam in the address.
    Jsonmapper::Describe<TRekeningnummer>().Name("iban", "A").Name("bic", "B");
    // The iban pattern takes 2 capitals, 2 digits and 11 to 30 further characters, so 15 to 34 in
    // all, which explains the field width of 34. Spaces and small letters do not match: a number
    // such as "BE12 3456" has to be stripped of spaces first.
    PersonaAttributes::Describe<TRekeningnummer>()
        .Class(PersonaTableNameAttribute(QStringLiteral("rekeningnummer")))
        .Property("iban", PersonaRequiredAttribute(),
                  PersonaRegExAttribute(QStringLiteral("^[A-Z]{2}\\d{2}[A-Z0-9]{11,30}$"), true),
                  PersonaFieldDefAttribute(A::ftString, 34))
        .Property("bic", PersonaRequiredAttribute(), PersonaMinMaxStringLengthAttribute(8, 11),
                  PersonaFieldDefAttribute(A::ftString, 11));

    Jsonmapper::Describe<TPersoonsgegevens>().Name("geslacht", "A").Name("geboortedatum", "B").DateOnly("geboortedatum");
    PersonaAttributes::Describe<TPersoonsgegevens>()
        .Class(PersonaTableNameAttribute(QStringLiteral("PersoonsGegevens")))
        .Property("geslacht", PersonaFieldDefAttribute(A::ftString, 1))
        .Property("geboortedatum", PersonaRequiredAttribute(), PersonaFieldDefAttribute(A::ftDate, 0));

    Jsonmapper::Describe<TPersonenTenLaste>().Name("aantal_personen", "A").Name("waarvan_invalide", "B");
    // Integer, date and boolean fields are given width 0 throughout this block; only string fields
    // carry a real width.
    PersonaAttributes::Describe<TPersonenTenLaste>()
        .Property("aantal_personen", PersonaFieldDefAttribute(A::ftInteger, 0))
        .Property("waarvan_invalide", PersonaFieldDefAttribute(A::ftInteger, 0));

    Jsonmapper::Describe<TFiscaleToestandPartner>().Name("partner_beroepsinkomen", "A").Name("partner_invalide", "B");
    PersonaAttributes::Describe<TFiscaleToestandPartner>()
        .Property("partner_beroepsinkomen", PersonaFieldDefAttribute(A::ftString, 15))
        .Property("partner_invalide", PersonaFieldDefAttribute(A::ftBoolean, 0));

    Jsonmapper::Describe<TFiscaleToestand>()
        .Name("kinderen_ten_laste", "A").Name("andere_personen_ten_laste", "B").Name("zorgbehoevenden", "C")
        .Name("invalide", "D").Name("fiscale_toestand_partner", "p5").Name("feitelijk_gescheiden", "E")
        .Creates("fiscale_toestand_partner", [](TFiscaleToestand& o) {
            // The setter takes ownership of the new object, so nothing leaks and a partner already
            // present is replaced.
            o.Setfiscale_toestand_partner(new TFiscaleToestandPartner);
            // Returns the pointer for filling in only; the tax situation remains the owner.
            return o.fiscale_toestand_partner();
        });
    PersonaAttributes::Describe<TFiscaleToestand>()
        .Class(PersonaTableNameAttribute(QStringLiteral("Fiscale_Toestand")))
        .Property("zorgbehoevenden", PersonaFieldDefAttribute(A::ftInteger, 0))
        .Property("invalide", PersonaFieldDefAttribute(A::ftBoolean, 0))
        .Property("feitelijk_gescheiden", PersonaFieldDefAttribute(A::ftBoolean, 0));

    // --- personal data
    PersonaAttributes::Describe<TPersonaPersoonVraag>().PublicString(
        "EndpointID", &TPersonaVraag::EndpointID, PersonaRequiredStringOfLengthAttribute(36));
    // 11 characters, the same length as the insz rule of TMaakPersoonAanvraag below. The 36
    // described above is the length of a UUID: 32 hex digits and 4 hyphens.
    PersonaAttributes::Describe<TGetPersoonVraag>().PublicString("EndpointID", &TPersonaVraag::EndpointID,
                                                                 PersonaRequiredStringOfLengthAttribute(11));

    Jsonmapper::Describe<TMaakPersoonAanvraag>()
        .Name("insz", "A").Name("persoonsgegevens", "B").Name("rekeningnummer", "C").Name("fiscale_toestand", "D")
        .Name("verblijfplaats", "E").Name("ingerichteInstellingsstructuur", "F")
        .Creates("verblijfplaats", [](TMaakPersoonAanvraag& o) {
            // Creates the optional address on demand and hands it to the request, which owns it
            // from here on.
            o.Setverblijfplaats(new PersonaVragen::TAdres);
            return o.verblijfplaats();
        });
    // insz must match 11 digits and ingerichteInstellingsstructuur must have exactly 3 characters.
    // The nested objects have no report field of their own here; their classes describe theirs.
    PersonaAttributes::Describe<TMaakPersoonAanvraag>()
        .Class(PersonaTableNameAttribute(QStringLiteral("PersoonAanvraag")))
        .Property("insz", PersonaRegExAttribute(QStringLiteral("\\d{11}"), true), PersonaFieldDefAttribute(A::ftString, 11))
        .Property("persoonsgegevens", PersonaRequiredAttribute())
        .Property("rekeningnummer", PersonaRequiredAttribute())
        .Property("fiscale_toestand", PersonaRequiredAttribute())
        .Property("ingerichteInstellingsstructuur", PersonaRequiredStringOfLengthAttribute(3));

    Jsonmapper::Describe<TPersoonNieuweVerblijfplaatsAanvraag>()
        .Name("verblijfplaats", "A").Name("begindatum", "B").Name("einddatum", "C")
        .DateOnly("begindatum").DateOnly("einddatum");
    // PersonaShiftDatesAttribute and the "today or future" rule work as a pair in
    // CheckOpschuivenBegindatum: without the class attribute nothing is shifted, and without the
    // rule on the property that date is passed over.
    PersonaAttributes::Describe<TPersoonNieuweVerblijfplaatsAanvraag>()
        .Class(PersonaTableNameAttribute(QStringLiteral("VerblijfplaatsAanvraag")), PersonaShiftDatesAttribute())
        .Property("begindatum", PersonaRequiredTodayOrFutureDateAttribute(), PersonaFieldDefAttribute(A::ftDate, 0))
        .Property("einddatum", PersonaRequiredTodayOrFutureDateAttribute(), PersonaFieldDefAttribute(A::ftDate, 0));

    Jsonmapper::Describe<TPersoonNieuweBetalingsgegevensAanvraag>()
        .Name("rekeningnummer", "A").Name("begindatum", "B").DateOnly("begindatum");
    PersonaAttributes::Describe<TPersoonNieuweBetalingsgegevensAanvraag>()
        .Class(PersonaTableNameAttribute(QStringLiteral("BetalingsgegevensAanvraag")), PersonaShiftDatesAttribute())
        .Property("begindatum", PersonaRequiredTodayOrFutureDateAttribute(), PersonaFieldDefAttribute(A::ftDate, 0));

    Jsonmapper::Describe<TPersoonNieuweFiscaleToestandAanvraag>()
        .Name("fiscale_toestand", "A").Name("begindatum", "B").DateOnly("begindatum");
    // begindatum is merely required here, so a past date is kept as entered: there is no "today or
    // future" rule and no shifting.
    PersonaAttributes::Describe<TPersoonNieuweFiscaleToestandAanvraag>()
        .Property("begindatum", PersonaRequiredAttribute(), PersonaFieldDefAttribute(A::ftDate, 0));

    Jsonmapper::Describe<TMeldingMKaartAanvraag>().Name("m_kaart", "A");
    PersonaAttributes::Describe<TMeldingMKaartAanvraag>()
        .Class(PersonaTableNameAttribute(QStringLiteral("MKaartAanvraag")))
        .Property("m_kaart", PersonaFieldDefAttribute(A::ftBoolean, 0));

    Jsonmapper::Describe<TMeldingOverlijdensdatumAanvraag>().Name("overlijdensdatum", "A").DateOnly("overlijdensdatum");
    // The direction is reversed here: a date of death may be today or earlier, and
    // CheckOpschuivenBegindatum leaves it alone.
    PersonaAttributes::Describe<TMeldingOverlijdensdatumAanvraag>()
        .Class(PersonaTableNameAttribute(QStringLiteral("OverlijdenAanvraag")))
        .Property("overlijdensdatum", PersonaRequiredTodayOrPastDateAttribute(), PersonaFieldDefAttribute(A::ftDate, 0));

    // --- declarations
    Jsonmapper::Describe<TAangifteMeldenIGUAanvraag>().Name("begindatum", "A").Name("persoon_id", "B").DateOnly("begindatum");
    // 1 September 2017 is the earliest begindatum accepted. For persoon_id the pattern fixes the
    // places of the hyphens and allows hex digits in either case; a match already has 36
    // characters, the same number as in the length rule and the field width.
    PersonaAttributes::Describe<TAangifteMeldenIGUAanvraag>()
        .Property("begindatum", PersonaRequiredMinDateAttribute(2017, 9, 1), PersonaFieldDefAttribute(A::ftDate, 0))
        .Property("persoon_id", PersonaRegExAttribute(cUuidPattern, true), PersonaRequiredStringOfLengthAttribute(36),
                  PersonaFieldDefAttribute(A::ftString, 36));

    Jsonmapper::Describe<TAangifteMeldenPlageAanvraag>().Name("persoon_id", "A");
    PersonaAttributes::Describe<TAangifteMeldenPlageAanvraag>()
        .Property("persoon_id", PersonaRegExAttribute(cUuidPattern, true), PersonaRequiredStringOfLengthAttribute(36),
                  PersonaFieldDefAttribute(A::ftString, 36));
    return true;
}();

} // namespace
