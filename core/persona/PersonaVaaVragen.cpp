/*
 * Builds the requests that report, change, delete and consult benefits in kind: multimedia,
 * company car, caretaker housing and bicycle lease. For the writing requests a base per benefit
 * holds the path and the checks, a change class adds the body properties and the report class
 * derives from it to add the person and the begin; the delete class derives straight from the base
 * and so has no body properties of its own. Endpoint picks the address from the HTTP method, and
 * Validate gathers faults in the check result instead of stopping at the first. Consultations form
 * a separate branch that turns its fields into a query string.
 */
#include "persona/PersonaVaaVragen.h"

#include "persona/PersonaAntwoorden.h"
#include "persona/PersonaAttributes.h"
#include "persona/PersonaFouten.h"
#include "persona/PersonaVaaAntwoorden.h"
#include "persona/PersonaVragen.h"

#include "classes/Jsonmapper.h"
#include "comn/Qumoutils.h"

#include <QUrl>

using PersonaAttributes::DateGetter;
using PersonaAttributes::DateSetter;

namespace {

// The same type word goes with every fault that AddFout reports; the bicycle lease checks use
// ready-made faults from PersonaFouten instead.
const QString cFout = QStringLiteral("FOUT");

// Appends to the list and returns normally, so a caller can report several faults in one pass. A
// caller that must stop after a fault has to return by itself.
void AddFout(TQumoCheckVraagResult* aCheckResult, const QString& aIdentificatie, const QString& aDiagnose)
{
    aCheckResult->fouten()->AddFoutBericht(aIdentificatie, aDiagnose, cFout);
}

// Tells apart the requests that address an existing record, and therefore need its id, from a
// POST, which goes to the bare path.
bool IsPutOrDelete(THTTPMethod method)
{
    return method == THTTPMethod::mtPUT || method == THTTPMethod::mtDELETE;
}

// Encodes a value so that it can't break out of its query parameter: "a&b" becomes "a%26b". The
// encoded bytes are plain ASCII, which is why fromLatin1 loses nothing.
QString QueryValue(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// "yyyy-mm" as the first day of that month; a null date when it is no month.
QDate FirstDayOfMonth(const QString& month)
{
    if (month.isEmpty())
        return QDate();
    // "2025-03" is completed to "2025-03-01" and parsed; "2025-13" doesn't parse and gives the
    // null date, which callers test with isValid.
    return QDate::fromString(month + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
}

} // namespace

// ============================================================ bases

TBasePersonaVoordeelVraag::~TBasePersonaVoordeelVraag() = default;

// Shared by the writing requests and the consultations, as both branches derive from this class. A
// change here moves them all to another api.
QString TBasePersonaVoordeelVraag::api() const
{
    return QStringLiteral("voordeel");
}

QString TBasePersonaVoordeelVraag::version() const
{
    return QStringLiteral("v1");
}

QUMO_BEGIN_CLASS(TBasePersonaVoordeelVraag, TPersonaVraag)
QUMO_END_CLASS

TBaseVoordeelVraag::~TBaseVoordeelVraag() = default;

// Returns true when it has added a fault, false when the id is present or the method needs none.
// The text comes from the caller because each benefit words its id differently, while the
// identification is "0" for each of them.
bool TBaseVoordeelVraag::CheckPersonaID(TQumoCheckVraagResult* aCheckResult, const QString& aDiagnose)
{
    if (!IsPutOrDelete(HttpMethod()) || !FpersonaID.isEmpty())
        return false;
    AddFout(aCheckResult, QStringLiteral("0"), aDiagnose);
    return true;
}

QUMO_BEGIN_CLASS(TBaseVoordeelVraag, TBasePersonaVoordeelVraag)
QUMO_END_CLASS

TBaseVAAVraag::~TBaseVAAVraag() = default;

// For multimedia a POST goes to "vaa/multimedia", and a PUT or DELETE to the same path followed by
// "/" and the id. BasePath is supplied by the class of the benefit.
QString TBaseVAAVraag::Endpoint() const
{
    switch (HttpMethod()) {
    case THTTPMethod::mtPOST:
        return BasePath();
    case THTTPMethod::mtPUT:
    case THTTPMethod::mtDELETE:
        // The id passes through PathSegment before it joins the path, so it is handled as one
        // segment and not pasted in raw.
        return BasePath() + QLatin1Char('/') + PersonaVragen::PathSegment(EndpointID());
    default:
        // GET lands here too: consultations have their own Endpoint in the TVAABaseGet branch.
        // Nothing is returned after this call, so it has to leave by raising the error.
        Qumoutils::RaiseQumoError(QStringLiteral("Invalid http method"));
    }
}

QUMO_BEGIN_CLASS(TBaseVAAVraag, TBaseVoordeelVraag)
QUMO_END_CLASS

// ============================================================ multimedia

TVAAMultimediaAanvraag::~TVAAMultimediaAanvraag() = default;

// Keeps the month only: 2025-03-17 is stored as "2025-03", and GetBegindatum later gives back
// 2025-03-01, not the day that was passed in.
void TVAAMultimediaAanvraag::SetBeginMaand(const QDate& value)
{
    Fbeginmaand = value.isValid() ? value.toString(QStringLiteral("yyyy-MM")) : QString();
}

// An invalid date clears the month to a null string, which stands for a benefit without an end.
// The JSON description of eindmaand uses TJsonInclude::NotNull, so don't replace the null string
// by other text.
void TVAAMultimediaAanvraag::SetEindMaand(const QDate& value)
{
    Feindmaand = value.isValid() ? value.toString(QStringLiteral("yyyy-MM")) : QString();
}

// Gives the first day of the begin month, the counterpart of GetEindDatum, so that the two
// together span whole months.
QDate TVAAMultimediaAanvraag::GetBegindatum() const
{
    return FirstDayOfMonth(Fbeginmaand);
}

// Gives the last day of the end month, as the benefit runs through that whole month: "2024-02"
// becomes 2024-02-29 and "2025-02" becomes 2025-02-28. Without an end month the result is a null
// date.
QDate TVAAMultimediaAanvraag::GetEindDatum() const
{
    const QDate first = FirstDayOfMonth(Feindmaand);
    return first.isValid() ? QDate(first.year(), first.month(), first.daysInMonth()) : QDate();
}

// Used as the condition on soort_gebruik in the JSON description at the end. NVT is a value for
// use inside the program: it is true only when writing a real kind of use, so NVT doesn't reach
// the JSON, and for other operations the answer is false.
bool TVAAMultimediaAanvraag::IncludeSoortGebruik(bool aWriting) const
{
    return aWriting && Fsoort_gebruik != TSoortGebruik::NVT;
}

// Works in stages: a GET gets only the inherited checks, a DELETE also needs the id, and POST and
// PUT have their contents checked as well. The result of CheckPersonaID is ignored on purpose of
// control flow, so a PUT without an id still has its other faults listed.
void TVAAMultimediaAanvraag::Validate(TQumoCheckVraagResult* aCheckResult)
{
    TBaseVAAVraag::Validate(aCheckResult);
    if (HttpMethod() == THTTPMethod::mtGET)
        return;
    CheckPersonaID(aCheckResult, QStringLiteral("MultimediaMeldingID is verplicht in te geven "));
    if (HttpMethod() == THTTPMethod::mtDELETE)
        return;
    // The two checks below are each other's mirror, so at most one of them reports. TABLET with
    // SPLIT_BILL gives 13008, VAST_INTERNET with NVT gives 13009, and TABLET with NVT passes.
    const bool allowed = PersonaVaaTypes::AllowSoortGebruik.contains(Ftype);
    if (Fsoort_gebruik != TSoortGebruik::NVT && !allowed)
        AddFout(aCheckResult, QStringLiteral("13008"),
                QStringLiteral("Soort gebruik mag enkel ingevuld zijn bij multimedia type vast internet, mobiel "
                               "internet of telefoonabonnement."));
    if (Fsoort_gebruik == TSoortGebruik::NVT && allowed)
        AddFout(aCheckResult, QStringLiteral("13009"),
                QStringLiteral("Soort gebruik moet verplicht ingevuld zijn bij multimedia type vast internet, mobiel "
                               "internet of telefoonabonnement."));
    const QDate eind = GetEindDatum();
    const QDate begin = GetBegindatum();
    // Both months must be known before they are compared, as an open end is allowed. Begin and end
    // in "2025-03" pass, since 1 March is before 31 March; begin "2025-03" with end "2025-02"
    // compares 28 February with 1 March and is reported.
    if (eind.isValid() && begin.isValid() && eind < begin)
        AddFout(aCheckResult, QStringLiteral("40007"), QStringLiteral("Begindatum ligt na de einddatum"));
}

QString TVAAMultimediaAanvraag::BasePath() const
{
    return QStringLiteral("vaa/multimedia");
}

// The fields live in this class, but it registers no properties. The change and report classes
// register them, which keeps them out of the delete request that derives from here.
QUMO_BEGIN_CLASS(TVAAMultimediaAanvraag, TBaseVAAVraag)
QUMO_END_CLASS

TVAAWijzigenMultimediaAanvraag::TVAAWijzigenMultimediaAanvraag()
{
    CheckPropertyNamesOnce();
}

TVAAWijzigenMultimediaAanvraag::~TVAAWijzigenMultimediaAanvraag() = default;

// The report class inherits this, so a POST and a PUT are both answered with the same class.
const TClassInfo* TVAAWijzigenMultimediaAanvraag::AntwoordClass() const
{
    return &TVAAMultimediaMeldingAntwoord::StaticClassInfo();
}

// Holds what may still change after the report; the person and the begin month are registered only
// in the report class. The names of the enums must stand in the order of the enumerators and agree
// with PersonaTypes::TEnumNames, as each list is matched to its enum by position.
QUMO_BEGIN_CLASS(TVAAWijzigenMultimediaAanvraag, TVAAMultimediaAanvraag)
    .Int("administratieve_toestand_code", &TVAAWijzigenMultimediaAanvraag::administratieve_toestand_code,
         &TVAAWijzigenMultimediaAanvraag::Setadministratieve_toestand_code)
    .Bool("onderzoeker", &TVAAWijzigenMultimediaAanvraag::onderzoeker, &TVAAWijzigenMultimediaAanvraag::Setonderzoeker)
    .Enum<TTypeMultimedia>("type",
                           {"PC_LAPTOP", "GSM_SMARTPHONE", "TABLET", "VAST_INTERNET", "MOBIEL_INTERNET",
                            "TELEFOONABONNEMENT"},
                           &TVAAWijzigenMultimediaAanvraag::type, &TVAAWijzigenMultimediaAanvraag::Settype)
    .Curr("jaarlijkse_eigen_bijdrage", &TVAAWijzigenMultimediaAanvraag::jaarlijkse_eigen_bijdrage,
          &TVAAWijzigenMultimediaAanvraag::Setjaarlijkse_eigen_bijdrage)
    .Enum<TSoortGebruik>("soort_gebruik", {"NVT", "TERUGBETALING_AAN_WERKGEVER", "SPLIT_BILL", "GEEN_TERUGBETALING"},
                         &TVAAWijzigenMultimediaAanvraag::soort_gebruik,
                         &TVAAWijzigenMultimediaAanvraag::Setsoort_gebruik)
    .String("eindmaand", &TVAAWijzigenMultimediaAanvraag::eindmaand, &TVAAWijzigenMultimediaAanvraag::Seteindmaand)
QUMO_END_CLASS

TVAAMeldenMultimediaAanvraag::TVAAMeldenMultimediaAanvraag()
{
    CheckPropertyNamesOnce();
}

TVAAMeldenMultimediaAanvraag::~TVAAMeldenMultimediaAanvraag() = default;

// Adds to the inherited change properties the ones that are fixed at the report: whose benefit it
// is and in which month it begins.
QUMO_BEGIN_CLASS(TVAAMeldenMultimediaAanvraag, TVAAWijzigenMultimediaAanvraag)
    .String("persoon_id", &TVAAMeldenMultimediaAanvraag::persoon_id, &TVAAMeldenMultimediaAanvraag::Setpersoon_id)
    .String("schoolsoftware_id", &TVAAMeldenMultimediaAanvraag::schoolsoftware_id,
            &TVAAMeldenMultimediaAanvraag::Setschoolsoftware_id)
    .String("beginmaand", &TVAAMeldenMultimediaAanvraag::beginmaand, &TVAAMeldenMultimediaAanvraag::Setbeginmaand)
QUMO_END_CLASS

TVAAMultimediaDELETE::TVAAMultimediaDELETE()
{
    CheckPropertyNamesOnce();
}

TVAAMultimediaDELETE::~TVAAMultimediaDELETE() = default;

// Derives from the base and not from the change class, so it takes over the path and the id check
// without the body properties.
QUMO_BEGIN_CLASS(TVAAMultimediaDELETE, TVAAMultimediaAanvraag)
QUMO_END_CLASS

// ============================================================ company car

TVAABedrijfswagenAanvraag::~TVAABedrijfswagenAanvraag() = default;

// Checks just the id, which is all a delete needs. The comparison of the amounts is in the change
// class, where the amounts are.
void TVAABedrijfswagenAanvraag::Validate(TQumoCheckVraagResult* aCheckResult)
{
    TBaseVAAVraag::Validate(aCheckResult);
    if (HttpMethod() == THTTPMethod::mtGET)
        return;
    CheckPersonaID(aCheckResult, QStringLiteral("bedrijfswagen_melding_id is verplicht in te geven "));
}

QString TVAABedrijfswagenAanvraag::BasePath() const
{
    return QStringLiteral("vaa/bedrijfswagen");
}

QUMO_BEGIN_CLASS(TVAABedrijfswagenAanvraag, TBaseVAAVraag)
QUMO_END_CLASS

TVAAWijzigenBedrijfswagenAanvraag::TVAAWijzigenBedrijfswagenAanvraag()
{
    CheckPropertyNamesOnce();
}

TVAAWijzigenBedrijfswagenAanvraag::~TVAAWijzigenBedrijfswagenAanvraag() = default;

const TClassInfo* TVAAWijzigenBedrijfswagenAanvraag::AntwoordClass() const
{
    return &TVAABedrijfswagenMeldingAntwoord::StaticClassInfo();
}

// Extends the base check. The early return for GET in the parent ends only the parent's part, so
// the comparison below runs whatever the method is.
void TVAAWijzigenBedrijfswagenAanvraag::Validate(TQumoCheckVraagResult* aCheckResult)
{
    TVAABedrijfswagenAanvraag::Validate(aCheckResult);
    // Equal amounts are accepted: a value of 1200 with an own contribution of 1200 passes, with
    // 1200.01 it is reported.
    if (jaarlijks_waarde_voordeel() < jaarlijkse_eigen_bijdrage())
        AddFout(aCheckResult, QStringLiteral("13005"),
                QStringLiteral("De jaarlijkse eigen bijdrage mag niet groter zijn dan het jaarlijks waarde voordeel."));
}

// The dates go through DateGetter and DateSetter because the class table knows them as DateTime;
// the JSON description further on marks them as DateOnly. The number plate can be changed here,
// the begin date can't, as that is added by the report class.
QUMO_BEGIN_CLASS(TVAAWijzigenBedrijfswagenAanvraag, TVAABedrijfswagenAanvraag)
    .Int("administratieve_toestand_code", &TVAAWijzigenBedrijfswagenAanvraag::administratieve_toestand_code,
         &TVAAWijzigenBedrijfswagenAanvraag::Setadministratieve_toestand_code)
    .Bool("onderzoeker", &TVAAWijzigenBedrijfswagenAanvraag::onderzoeker,
          &TVAAWijzigenBedrijfswagenAanvraag::Setonderzoeker)
    .String("nummerplaat", &TVAAWijzigenBedrijfswagenAanvraag::nummerplaat,
            &TVAAWijzigenBedrijfswagenAanvraag::Setnummerplaat)
    .Curr("jaarlijks_waarde_voordeel", &TVAAWijzigenBedrijfswagenAanvraag::jaarlijks_waarde_voordeel,
          &TVAAWijzigenBedrijfswagenAanvraag::Setjaarlijks_waarde_voordeel)
    .Curr("jaarlijkse_eigen_bijdrage", &TVAAWijzigenBedrijfswagenAanvraag::jaarlijkse_eigen_bijdrage,
          &TVAAWijzigenBedrijfswagenAanvraag::Setjaarlijkse_eigen_bijdrage)
    .Curr("jaarlijkse_solidariteitsbijdrage", &TVAAWijzigenBedrijfswagenAanvraag::jaarlijkse_solidariteitsbijdrage,
          &TVAAWijzigenBedrijfswagenAanvraag::Setjaarlijkse_solidariteitsbijdrage)
    .Enum<TTypeGebruikBedrijfswagen>("type_gebruik", {"PRIVE", "WOON_WERK", "GEMENGD"},
                                     &TVAAWijzigenBedrijfswagenAanvraag::type_gebruik,
                                     &TVAAWijzigenBedrijfswagenAanvraag::Settype_gebruik)
    .DateTime("einddatum", DateGetter(&TVAAWijzigenBedrijfswagenAanvraag::einddatum),
              DateSetter(&TVAAWijzigenBedrijfswagenAanvraag::Seteinddatum))
QUMO_END_CLASS

TVAAMeldenBedrijfswagenAanvraag::TVAAMeldenBedrijfswagenAanvraag()
{
    CheckPropertyNamesOnce();
}

TVAAMeldenBedrijfswagenAanvraag::~TVAAMeldenBedrijfswagenAanvraag() = default;

// Inherits the amount check and the answer class from the change request, so a new rule there also
// holds for a report.
QUMO_BEGIN_CLASS(TVAAMeldenBedrijfswagenAanvraag, TVAAWijzigenBedrijfswagenAanvraag)
    .String("persoon_id", &TVAAMeldenBedrijfswagenAanvraag::persoon_id, &TVAAMeldenBedrijfswagenAanvraag::Setpersoon_id)
    .String("schoolsoftware_id", &TVAAMeldenBedrijfswagenAanvraag::schoolsoftware_id,
            &TVAAMeldenBedrijfswagenAanvraag::Setschoolsoftware_id)
    .DateTime("begindatum", DateGetter(&TVAAMeldenBedrijfswagenAanvraag::begindatum),
              DateSetter(&TVAAMeldenBedrijfswagenAanvraag::Setbegindatum))
QUMO_END_CLASS

TVAABedrijfswagenDELETE::TVAABedrijfswagenDELETE()
{
    CheckPropertyNamesOnce();
}

TVAABedrijfswagenDELETE::~TVAABedrijfswagenDELETE() = default;

QUMO_BEGIN_CLASS(TVAABedrijfswagenDELETE, TVAABedrijfswagenAanvraag)
QUMO_END_CLASS

// ============================================================ caretaker

TVAAHuisbewaarderAanvraag::~TVAAHuisbewaarderAanvraag() = default;

// Follows the stages of the multimedia check: nothing more for GET, the id for DELETE, and the
// amounts for POST and PUT. Unlike for the company car, the amounts sit in this base class, so the
// return for DELETE is what keeps them out of a delete request.
void TVAAHuisbewaarderAanvraag::Validate(TQumoCheckVraagResult* aCheckResult)
{
    TBaseVAAVraag::Validate(aCheckResult);
    if (HttpMethod() == THTTPMethod::mtGET)
        return;
    CheckPersonaID(aCheckResult, QStringLiteral("Huisbewaarder_melding_id is verplicht in te geven "));
    if (HttpMethod() == THTTPMethod::mtDELETE)
        return;
    // An own contribution equal to the value passes; only a larger one is reported.
    if (Fjaarlijks_waarde_voordeel < Fjaarlijkse_eigen_bijdrage)
        AddFout(aCheckResult, QStringLiteral("13005"),
                QStringLiteral("De jaarlijkse eigen bijdrage mag niet groter zijn dan het jaarlijks waarde voordeel."));
    // Needed next to the check above, which compares the amounts only with each other. A value of
    // -5 with a contribution of -10 passes that one and is caught here; a value of -5 with a
    // contribution of 0 gets both faults.
    if (Fjaarlijks_waarde_voordeel < Currency())
        AddFout(aCheckResult, QStringLiteral("13019"),
                QStringLiteral("Het jaarlijkse waarde voordeel mag niet kleiner zijn dan 0."));
}

QString TVAAHuisbewaarderAanvraag::BasePath() const
{
    return QStringLiteral("vaa/huisbewaarder");
}

QUMO_BEGIN_CLASS(TVAAHuisbewaarderAanvraag, TBaseVAAVraag)
QUMO_END_CLASS

TVAAWijzigenHuisbewaarderAanvraag::TVAAWijzigenHuisbewaarderAanvraag()
{
    CheckPropertyNamesOnce();
}

TVAAWijzigenHuisbewaarderAanvraag::~TVAAWijzigenHuisbewaarderAanvraag() = default;

const TClassInfo* TVAAWijzigenHuisbewaarderAanvraag::AntwoordClass() const
{
    return &TVAAHuisbewaarderMeldingAntwoord::StaticClassInfo();
}

// Leaves out the begin date, which is set once by the report class, and keeps the end date, so
// that a change can close a running benefit.
QUMO_BEGIN_CLASS(TVAAWijzigenHuisbewaarderAanvraag, TVAAHuisbewaarderAanvraag)
    .Int("administratieve_toestand_code", &TVAAWijzigenHuisbewaarderAanvraag::administratieve_toestand_code,
         &TVAAWijzigenHuisbewaarderAanvraag::Setadministratieve_toestand_code)
    .Bool("onderzoeker", &TVAAWijzigenHuisbewaarderAanvraag::onderzoeker,
          &TVAAWijzigenHuisbewaarderAanvraag::Setonderzoeker)
    .Curr("jaarlijks_waarde_voordeel", &TVAAWijzigenHuisbewaarderAanvraag::jaarlijks_waarde_voordeel,
          &TVAAWijzigenHuisbewaarderAanvraag::Setjaarlijks_waarde_voordeel)
    .Curr("jaarlijkse_eigen_bijdrage", &TVAAWijzigenHuisbewaarderAanvraag::jaarlijkse_eigen_bijdrage,
          &TVAAWijzigenHuisbewaarderAanvraag::Setjaarlijkse_eigen_bijdrage)
    .Bool("vergoeding_elektriciteit", &TVAAWijzigenHuisbewaarderAanvraag::vergoeding_elektriciteit,
          &TVAAWijzigenHuisbewaarderAanvraag::Setvergoeding_elektriciteit)
    .Bool("vergoeding_verwarming", &TVAAWijzigenHuisbewaarderAanvraag::vergoeding_verwarming,
          &TVAAWijzigenHuisbewaarderAanvraag::Setvergoeding_verwarming)
    .DateTime("einddatum", DateGetter(&TVAAWijzigenHuisbewaarderAanvraag::einddatum),
              DateSetter(&TVAAWijzigenHuisbewaarderAanvraag::Seteinddatum))
QUMO_END_CLASS

TVAAMeldenHuisbewaarderAanvraag::TVAAMeldenHuisbewaarderAanvraag()
{
    CheckPropertyNamesOnce();
}

TVAAMeldenHuisbewaarderAanvraag::~TVAAMeldenHuisbewaarderAanvraag() = default;

// Puts the person and the begin date on top of the change properties, the same split as for the
// company car.
QUMO_BEGIN_CLASS(TVAAMeldenHuisbewaarderAanvraag, TVAAWijzigenHuisbewaarderAanvraag)
    .String("persoon_id", &TVAAMeldenHuisbewaarderAanvraag::persoon_id, &TVAAMeldenHuisbewaarderAanvraag::Setpersoon_id)
    .String("schoolsoftware_id", &TVAAMeldenHuisbewaarderAanvraag::schoolsoftware_id,
            &TVAAMeldenHuisbewaarderAanvraag::Setschoolsoftware_id)
    .DateTime("begindatum", DateGetter(&TVAAMeldenHuisbewaarderAanvraag::begindatum),
              DateSetter(&TVAAMeldenHuisbewaarderAanvraag::Setbegindatum))
QUMO_END_CLASS

TVAAHuisbewaarderDELETE::TVAAHuisbewaarderDELETE()
{
    CheckPropertyNamesOnce();
}

TVAAHuisbewaarderDELETE::~TVAAHuisbewaarderDELETE() = default;

QUMO_BEGIN_CLASS(TVAAHuisbewaarderDELETE, TVAAHuisbewaarderAanvraag)
QUMO_END_CLASS

// ============================================================ bicycle lease

TVAAFietsleaseAanvraag::~TVAAFietsleaseAanvraag() = default;

// Takes its faults from PersonaFouten instead of writing the texts here, and therefore tests the
// id itself instead of calling CheckPersonaID. The checks are independent, so one request can
// collect several faults.
void TVAAFietsleaseAanvraag::Validate(TQumoCheckVraagResult* aCheckResult)
{
    TBaseVAAVraag::Validate(aCheckResult);
    if (HttpMethod() == THTTPMethod::mtGET)
        return;
    if (IsPutOrDelete(HttpMethod()) && personaID().isEmpty())
        aCheckResult->fouten()->AddFoutBericht(PersonaFouten::cWError2002);
    if (HttpMethod() == THTTPMethod::mtDELETE)
        return;
    // Amounts are fixed-point, so the comparison is exact.
    if (Fflexbudget < Fgevorderde_leasekost)
        aCheckResult->fouten()->AddFoutBericht(PersonaFouten::cError13036);
    // The first accepted begin is 2025-01-01. A null QDate has year 0, so a missing begin date is
    // reported here as well. This also counts for a PUT, although only the report class registers
    // the begin date as a property: fill it in before validating a change.
    if (Fbegindatum_gevorderde_leasekost.year() < 2025)
        aCheckResult->fouten()->AddFoutBericht(PersonaFouten::cError13037);
    // A lease cost has to stay within one calendar year: 2025-12-01 up to 2026-01-31 is reported
    // and must be split in two.
    if (Fbegindatum_gevorderde_leasekost.year() != Feinddatum_gevorderde_leasekost.year())
        aCheckResult->fouten()->AddFoutBericht(PersonaFouten::cError13040);
    // Catches what the year comparison lets through: from 2025-06-01 to 2025-03-01 lies in one
    // year but runs backwards. The same day for begin and end is accepted.
    if (Feinddatum_gevorderde_leasekost < Fbegindatum_gevorderde_leasekost)
        aCheckResult->fouten()->AddFoutBericht(PersonaFouten::cWError1004);
}

// Has no "vaa/" in front, unlike the paths of the other benefits. The consultation of the bicycle
// lease uses the same path, so keep the two equal.
QString TVAAFietsleaseAanvraag::BasePath() const
{
    return QStringLiteral("fietslease");
}

QUMO_BEGIN_CLASS(TVAAFietsleaseAanvraag, TBaseVAAVraag)
QUMO_END_CLASS

TVAAWijzigenFietsLeaseAanvraag::TVAAWijzigenFietsLeaseAanvraag()
{
    CheckPropertyNamesOnce();
}

TVAAWijzigenFietsLeaseAanvraag::~TVAAWijzigenFietsLeaseAanvraag() = default;

const TClassInfo* TVAAWijzigenFietsLeaseAanvraag::AntwoordClass() const
{
    return &TVAAFietsleaseMeldingAntwoord::StaticClassInfo();
}

// Only the budget, the cost and the end date can be changed. Both amounts are needed together,
// because Validate weighs the cost against the budget.
QUMO_BEGIN_CLASS(TVAAWijzigenFietsLeaseAanvraag, TVAAFietsleaseAanvraag)
    .Curr("flexbudget", &TVAAWijzigenFietsLeaseAanvraag::flexbudget, &TVAAWijzigenFietsLeaseAanvraag::Setflexbudget)
    .Curr("gevorderde_leasekost", &TVAAWijzigenFietsLeaseAanvraag::gevorderde_leasekost,
          &TVAAWijzigenFietsLeaseAanvraag::Setgevorderde_leasekost)
    .DateTime("einddatum_gevorderde_leasekost",
              DateGetter(&TVAAWijzigenFietsLeaseAanvraag::einddatum_gevorderde_leasekost),
              DateSetter(&TVAAWijzigenFietsLeaseAanvraag::Seteinddatum_gevorderde_leasekost))
QUMO_END_CLASS

TVAAMeldenFietsleaseAanvraag::TVAAMeldenFietsleaseAanvraag()
{
    CheckPropertyNamesOnce();
}

TVAAMeldenFietsleaseAanvraag::~TVAAMeldenFietsleaseAanvraag() = default;

QUMO_BEGIN_CLASS(TVAAMeldenFietsleaseAanvraag, TVAAWijzigenFietsLeaseAanvraag)
    .DateTime("begindatum_gevorderde_leasekost",
              DateGetter(&TVAAMeldenFietsleaseAanvraag::begindatum_gevorderde_leasekost),
              DateSetter(&TVAAMeldenFietsleaseAanvraag::Setbegindatum_gevorderde_leasekost))
    .String("persoon_id", &TVAAMeldenFietsleaseAanvraag::persoon_id, &TVAAMeldenFietsleaseAanvraag::Setpersoon_id)
    .String("schoolsoftware_id", &TVAAMeldenFietsleaseAanvraag::schoolsoftware_id,
            &TVAAMeldenFietsleaseAanvraag::Setschoolsoftware_id)
QUMO_END_CLASS

TVAAFietsLeaseDELETE::TVAAFietsLeaseDELETE()
{
    CheckPropertyNamesOnce();
}

TVAAFietsLeaseDELETE::~TVAAFietsLeaseDELETE() = default;

QUMO_BEGIN_CLASS(TVAAFietsLeaseDELETE, TVAAFietsleaseAanvraag)
QUMO_END_CLASS

// ============================================================ consultation

TVAABaseGet::~TVAABaseGet() = default;

// Every part is added with a leading "&", so the parts needn't know which comes first; at the end
// the first "&" gives way to "?". With size 20 and page 2, "&size=20&page=2" becomes
// "?size=20&page=2". If nothing is filled in the result is empty and the path keeps no loose "?".
QString TVAABaseGet::ComposeFilter() const
{
    QString filter;
    // Free text is encoded before it joins the query; the other parts are numbers and formatted
    // dates that need no encoding.
    if (!FpersoonID.isEmpty())
        filter += QStringLiteral("&persoon_id=") + QueryValue(FpersoonID);
    // A size of 10 is left out just like an unset size, so both give the same address.
    if (Fsize > 0 && Fsize != 10)
        filter += QStringLiteral("&size=%1").arg(Fsize);
    // Zero means that no page was chosen, in which case the parameter is left out.
    if (FPage > 0)
        filter += QStringLiteral("&page=%1").arg(FPage);
    // The derived class adds its own parameters here. What it returns must be empty or begin with
    // "&", or it would run into the previous value.
    filter += DoComposeFilter();
    if (filter.startsWith(QLatin1Char('&')))
        filter.remove(0, 1);
    if (!filter.isEmpty())
        filter.prepend(QLatin1Char('?'));
    return filter;
}

// Gives only the query string. The concrete consultations override it and put their path in front
// of ComposeFilter.
QString TVAABaseGet::Endpoint() const
{
    return ComposeFilter();
}

// Pages count from 1, and a request without a page stands for the first. So both 0 and 1 go to 2,
// and 2 goes to 3; from 0 to 1 would fetch the first page twice.
void TVAABaseGet::Nextpage()
{
    FPage = FPage == 0 ? 2 : FPage + 1;
}

// The default for a consultation without parameters of its own.
QString TVAABaseGet::DoComposeFilter() const
{
    return QString();
}

// These property names are not the names in the address: persoonID is sent as "persoon_id" by
// ComposeFilter, which writes its parameter names itself. Renaming a property here leaves the
// query unchanged.
QUMO_BEGIN_CLASS(TVAABaseGet, TBasePersonaVoordeelVraag)
    .String("persoonID", &TVAABaseGet::persoonID, &TVAABaseGet::SetpersoonID)
    .Int("size", &TVAABaseGet::size, &TVAABaseGet::Setsize)
    .DateTime("zoek_periode_start", DateGetter(&TVAABaseGet::zoek_periode_start),
              DateSetter(&TVAABaseGet::Setzoek_periode_start))
    .DateTime("zoek_periode_einde", DateGetter(&TVAABaseGet::zoek_periode_einde),
              DateSetter(&TVAABaseGet::Setzoek_periode_einde))
    .Int("Page", &TVAABaseGet::Page, &TVAABaseGet::SetPage)
QUMO_END_CLASS

namespace {

// Each bound is optional and is added on its own, so a search may be open at either side. The
// caller chooses the format, as that is the only difference between the two kinds of period.
QString PeriodFilter(const QDate& start, const QDate& einde, const QString& format)
{
    QString filter;
    if (start.isValid())
        filter += QStringLiteral("&zoek_periode_start=") + start.toString(format);
    if (einde.isValid())
        filter += QStringLiteral("&zoek_periode_einde=") + einde.toString(format);
    return filter;
}

} // namespace

TVAAZoekPeriodeJaarMaandGet::~TVAAZoekPeriodeJaarMaandGet() = default;

// Searches by month, in line with the months in which multimedia is reported: 2025-03-15 is sent
// as "2025-03", so the day has no influence.
QString TVAAZoekPeriodeJaarMaandGet::DoComposeFilter() const
{
    return PeriodFilter(zoek_periode_start(), zoek_periode_einde(), QStringLiteral("yyyy-MM"));
}

QUMO_BEGIN_CLASS(TVAAZoekPeriodeJaarMaandGet, TVAABaseGet)
QUMO_END_CLASS

TVAAZoekPeriodeDatumGet::~TVAAZoekPeriodeDatumGet() = default;

// Searches by day, for the benefits that are reported with full dates: 2025-03-15 is sent as
// "2025-03-15".
QString TVAAZoekPeriodeDatumGet::DoComposeFilter() const
{
    return PeriodFilter(zoek_periode_start(), zoek_periode_einde(), QStringLiteral("yyyy-MM-dd"));
}

QUMO_BEGIN_CLASS(TVAAZoekPeriodeDatumGet, TVAABaseGet)
QUMO_END_CLASS

#define QUMO_VAA_GET(Cls, Parent, Path, Antwoord)                                                                      \
    Cls::Cls()                                                                                                         \
    {                                                                                                                  \
        CheckPropertyNamesOnce();                                                                                      \
    }                                                                                                                  \
    Cls::~Cls() = default;                                                                                             \
    const TClassInfo* Cls::AntwoordClass() const                                                                       \
    {                                                                                                                  \
        return &Antwoord::StaticClassInfo();                                                                           \
    }                                                                                                                  \
    QString Cls::Endpoint() const                                                                                      \
    {                                                                                                                  \
        return QStringLiteral(Path) + ComposeFilter();                                                                 \
    }                                                                                                                  \
    QUMO_BEGIN_CLASS(Cls, Parent)                                                                                      \
    QUMO_END_CLASS

QUMO_VAA_GET(TVAAMultimediaGet, TVAAZoekPeriodeJaarMaandGet, "vaa/multimedia", TVAAGetMultimediaAntwoord)
QUMO_VAA_GET(TVAABedrijfswagenGet, TVAAZoekPeriodeDatumGet, "vaa/bedrijfswagen", TVAAGetBedrijswagenAntwoord)
QUMO_VAA_GET(TVAAHuisbewaarderGet, TVAAZoekPeriodeDatumGet, "vaa/huisbewaarder", TVAAGetHuisbewaarderAntwoord)
QUMO_VAA_GET(TVAAFietsLeaseGet, TVAAZoekPeriodeDatumGet, "fietslease", TVAAGetFietsleaseAntwoord)

#undef QUMO_VAA_GET

// ============================================================ keys, checks, report fields

namespace {

// Matches 36 characters, the groups of 8, 4, 4, 4 and 12 with four dashes, which is also the width
// given to the persoon_id fields below.
const QString cUuid = QStringLiteral("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$");
// Looks at the form and not at the calendar: "2025-3" fails, "2025-13" matches and becomes a null
// date in FirstDayOfMonth.
const QString cMaand = QStringLiteral("^[0-9]{4}-[0-9]{2}$");

// Runs once while the globals of this source are initialised, in order of their definition. It
// uses cUuid and cMaand, so these must stay above it. Properties are named here by text, which the
// compiler can't compare with the class tables: rename a property in both places.
const bool vaaDescribed = [] {
    using F = TFieldType;

    Jsonmapper::Describe<TVAAWijzigenMultimediaAanvraag>()
        .Name("administratieve_toestand_code", "A").Name("onderzoeker", "B").Name("type", "C")
        .Name("jaarlijkse_eigen_bijdrage", "D").Name("soort_gebruik", "E").Name("eindmaand", "F")
        .Include("eindmaand", TJsonInclude::NotNull)
        .When("soort_gebruik", [](const TVAAWijzigenMultimediaAanvraag& o, TJsonOperation op) {
            // Leaves the decision to the request itself, so the rule about NVT stands in one
            // place.
            return o.IncludeSoortGebruik(op == TJsonOperation::Writing);
        });
    // The begin month is described for the class as a whole, because it is no registered property
    // of a change request. The 7 characters are the length of "yyyy-MM".
    PersonaAttributes::Describe<TVAAWijzigenMultimediaAanvraag>()
        .Class(PersonaFieldDefAttribute(QStringLiteral("beginmaand"), F::ftString, 7))
        .Property("administratieve_toestand_code", PersonaMinMaxAttribute(1, 99), PersonaFieldDefAttribute(F::ftInteger, 0))
        .Property("onderzoeker", PersonaFieldDefAttribute(F::ftBoolean, 0))
        .Property("type", PersonaFieldDefAttribute(F::ftString, 20))
        .Property("jaarlijkse_eigen_bijdrage", PersonaRequiredAttribute(), PersonaFieldDefAttribute(F::ftFloat, 0))
        .Property("soort_gebruik", PersonaFieldDefAttribute(F::ftString, 20))
        .Property("eindmaand", PersonaRegExAttribute(cMaand, true), PersonaFieldDefAttribute(F::ftString, 7));
    Jsonmapper::Describe<TVAAMeldenMultimediaAanvraag>()
        .Name("persoon_id", "G").Name("schoolsoftware_id", "H").Name("beginmaand", "I")
        .Include("schoolsoftware_id", TJsonInclude::NotNull);
    // Here the begin month is a real property and is required, while the end month above has a
    // pattern but no such requirement.
    PersonaAttributes::Describe<TVAAMeldenMultimediaAanvraag>()
        .Property("persoon_id", PersonaRegExAttribute(cUuid, true), PersonaFieldDefAttribute(F::ftString, 36))
        .Property("schoolsoftware_id", PersonaFieldDefAttribute(F::ftString, 36))
        .Property("beginmaand", PersonaRequiredAttribute(), PersonaRegExAttribute(cMaand, true),
                  PersonaFieldDefAttribute(F::ftString, 7));

    // Takes A to H, after which the report class goes on with I. DateOnly is stated per date
    // property, so a new date needs its own.
    Jsonmapper::Describe<TVAAWijzigenBedrijfswagenAanvraag>()
        .Name("administratieve_toestand_code", "A").Name("onderzoeker", "B").Name("nummerplaat", "C")
        .Name("jaarlijks_waarde_voordeel", "D").Name("jaarlijkse_eigen_bijdrage", "E")
        .Name("jaarlijkse_solidariteitsbijdrage", "F").Name("type_gebruik", "G").Name("einddatum", "H")
        .DateOnly("einddatum");
    // The number plate is 1 to 10 capitals and digits: "1ABC123" matches, "1-ABC-123" and
    // "1abc123" don't. The width of 10 for type_gebruik leaves room for the longest name,
    // WOON_WERK, of 9 characters. The end date isn't marked as required.
    PersonaAttributes::Describe<TVAAWijzigenBedrijfswagenAanvraag>()
        .Class(PersonaFieldDefAttribute(QStringLiteral("begindatum"), F::ftDateTime, 0))
        .Property("administratieve_toestand_code", PersonaMinMaxAttribute(1, 99), PersonaFieldDefAttribute(F::ftInteger, 0))
        .Property("onderzoeker", PersonaFieldDefAttribute(F::ftBoolean, 0))
        .Property("nummerplaat", PersonaMinMaxStringLengthAttribute(1, 10),
                  PersonaRegExAttribute(QStringLiteral("^[A-Z0-9]+$"), true), PersonaFieldDefAttribute(F::ftString, 10))
        .Property("jaarlijks_waarde_voordeel", PersonaRequiredAttribute(), PersonaFieldDefAttribute(F::ftFloat, 0))
        .Property("jaarlijkse_eigen_bijdrage", PersonaRequiredAttribute(), PersonaFieldDefAttribute(F::ftFloat, 0))
        .Property("jaarlijkse_solidariteitsbijdrage", PersonaRequiredAttribute(), PersonaFieldDefAttribute(F::ftFloat, 0))
        .Property("type_gebruik", PersonaFieldDefAttribute(F::ftString, 10))
        .Property("einddatum", PersonaFieldDefAttribute(F::ftDate, 0));
    // Describes just the added properties; those of the change request were described above under
    // their own class.
    Jsonmapper::Describe<TVAAMeldenBedrijfswagenAanvraag>()
        .Name("persoon_id", "I").Name("schoolsoftware_id", "J").Name("begindatum", "K")
        .Include("schoolsoftware_id", TJsonInclude::NotNull).DateOnly("begindatum");
    PersonaAttributes::Describe<TVAAMeldenBedrijfswagenAanvraag>()
        .Property("persoon_id", PersonaRegExAttribute(cUuid, true), PersonaFieldDefAttribute(F::ftString, 36))
        .Property("schoolsoftware_id", PersonaFieldDefAttribute(F::ftString, 36))
        .Property("begindatum", PersonaRequiredAttribute(), PersonaFieldDefAttribute(F::ftDate, 0));

    Jsonmapper::Describe<TVAAWijzigenHuisbewaarderAanvraag>()
        .Name("administratieve_toestand_code", "A").Name("onderzoeker", "B").Name("jaarlijks_waarde_voordeel", "C")
        .Name("jaarlijkse_eigen_bijdrage", "D").Name("vergoeding_elektriciteit", "E")
        .Name("vergoeding_verwarming", "F").Name("einddatum", "G").DateOnly("einddatum");
    // The two allowances for electricity and heating are marked as required although they are
    // booleans, whereas onderzoeker isn't.
    PersonaAttributes::Describe<TVAAWijzigenHuisbewaarderAanvraag>()
        .Class(PersonaFieldDefAttribute(QStringLiteral("begindatum"), F::ftDateTime, 0))
        .Property("administratieve_toestand_code", PersonaMinMaxAttribute(1, 99), PersonaFieldDefAttribute(F::ftInteger, 0))
        .Property("onderzoeker", PersonaFieldDefAttribute(F::ftBoolean, 0))
        .Property("jaarlijks_waarde_voordeel", PersonaRequiredAttribute(), PersonaFieldDefAttribute(F::ftFloat, 0))
        .Property("jaarlijkse_eigen_bijdrage", PersonaRequiredAttribute(), PersonaFieldDefAttribute(F::ftFloat, 0))
        .Property("vergoeding_elektriciteit", PersonaRequiredAttribute(), PersonaFieldDefAttribute(F::ftBoolean, 0))
        .Property("vergoeding_verwarming", PersonaRequiredAttribute(), PersonaFieldDefAttribute(F::ftBoolean, 0))
        .Property("einddatum", PersonaFieldDefAttribute(F::ftDate, 0));
    Jsonmapper::Describe<TVAAMeldenHuisbewaarderAanvraag>()
        .Name("persoon_id", "H").Name("schoolsoftware_id", "I").Name("begindatum", "J")
        .Include("schoolsoftware_id", TJsonInclude::NotNull).DateOnly("begindatum");
    // The begin date is required for a report, against the optional end date of the change
    // request.
    PersonaAttributes::Describe<TVAAMeldenHuisbewaarderAanvraag>()
        .Property("persoon_id", PersonaRegExAttribute(cUuid, true), PersonaFieldDefAttribute(F::ftString, 36))
        .Property("schoolsoftware_id", PersonaFieldDefAttribute(F::ftString, 36))
        .Property("begindatum", PersonaRequiredAttribute(), PersonaFieldDefAttribute(F::ftDate, 0));

    // Takes only A to C, as this request has neither an administrative state nor onderzoeker; the
    // report class continues with D.
    Jsonmapper::Describe<TVAAWijzigenFietsLeaseAanvraag>()
        .Name("flexbudget", "A").Name("gevorderde_leasekost", "B").Name("einddatum_gevorderde_leasekost", "C")
        .DateOnly("einddatum_gevorderde_leasekost");
    // The end date is required here, unlike for the car and the caretaker, which fits the check
    // that a lease cost begins and ends in the same year.
    PersonaAttributes::Describe<TVAAWijzigenFietsLeaseAanvraag>()
        .Class(PersonaFieldDefAttribute(QStringLiteral("begindatum"), F::ftDateTime, 0))
        .Property("flexbudget", PersonaRequiredAttribute(), PersonaFieldDefAttribute(F::ftFloat, 0))
        .Property("gevorderde_leasekost", PersonaFieldDefAttribute(F::ftFloat, 0))
        .Property("einddatum_gevorderde_leasekost", PersonaRequiredAttribute(), PersonaFieldDefAttribute(F::ftDate, 0));
    Jsonmapper::Describe<TVAAMeldenFietsleaseAanvraag>()
        .Name("begindatum_gevorderde_leasekost", "D").Name("persoon_id", "E").Name("schoolsoftware_id", "F")
        .Include("schoolsoftware_id", TJsonInclude::NotNull).DateOnly("begindatum_gevorderde_leasekost");
    PersonaAttributes::Describe<TVAAMeldenFietsleaseAanvraag>()
        .Property("begindatum_gevorderde_leasekost", PersonaRequiredAttribute(), PersonaFieldDefAttribute(F::ftDate, 0))
        .Property("persoon_id", PersonaRegExAttribute(cUuid, true), PersonaFieldDefAttribute(F::ftString, 36))
        .Property("schoolsoftware_id", PersonaFieldDefAttribute(F::ftString, 36));

    // Described once on the common base, because the consultations derived from it register no
    // further properties.
    Jsonmapper::Describe<TVAABaseGet>()
        .Name("persoonID", "A").Name("size", "B").Name("zoek_periode_start", "C").Name("zoek_periode_einde", "D")
        .Name("Page", "E").DateOnly("zoek_periode_start").DateOnly("zoek_periode_einde");
    // The value carries no information; it only lets the block above run as the initialiser of a
    // constant.
    return true;
}();

} // namespace
