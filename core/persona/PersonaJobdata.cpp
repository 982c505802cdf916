/*
 * Publishes the properties of the job data for making, listing and sending notifications, so that
 * the JSON code of TPersonaBase can read and write them by name. The two list requests build on a
 * shared parent table that says whose notifications are meant. Only the make request has checks of
 * its own: Validate tests the id type by hand and leaves the rest to the required marks that the
 * initialiser at the end registers.
 */
#include "persona/PersonaJobdata.h"

#include "persona/PersonaAttributes.h"

#include "comn/Qumoutils.h"

namespace {

using PersonaAttributes::DateTimeGetter;
using PersonaAttributes::DateTimeSetter;

} // namespace

// ============================================================ make

TPersonaMeldingJobdataRequest::~TPersonaMeldingJobdataRequest() = default;

// Collects problems instead of stopping at the first: a request with an unknown id type and a
// failing required property gets a line for each, the id type first. The caller reads the outcome
// from aCheckResult, for instance with HasErrors.
void TPersonaMeldingJobdataRequest::Validate(TQumoCheckVraagResult* aCheckResult)
{
    // Must come first, because the check below dereferences aCheckResult.
    if (!aCheckResult)
        Qumoutils::RaiseQumoError(
            QStringLiteral("Interne fout: TPersonaMeldingJobdataRequest.Validate heeft aCheckResult nodig"));
    // Checked by hand because the attribute table at the end marks only DataFk and Method. The
    // line has an empty code and an empty type, not "FOUT", yet HasErrors counts it, since that
    // looks only at the number of lines.
    if (FPersonaIDType == TPersonaIDType::Onbekend)
        aCheckResult->fouten()->AddFoutBericht(QString(), QStringLiteral("Type personID moet gezet worden in de request"),
                                               QString());
    // Runs even when the id type was refused, and appends to the same list.
    ValidateAttributes(aCheckResult);
}

// The strings are the keys of the property-name JSON form, so renaming one changes the text that
// is exchanged. The enum names are listed without values, which leaves their order as the only
// link to the enumerators: a new enumerator needs its name at the same position. DataFk is the one
// 64-bit number here, so it can hold keys above 2147483647, which an Int property cannot.
QUMO_BEGIN_CLASS(TPersonaMeldingJobdataRequest, TPersonaBase)
    .Enum<TPersonaMeldingTypes>("MeldingType",
                                {"GetPersoon", "CreatePersoon", "UpdatePersoonsGegevens", "UpdateVerblijfPlaats",
                                 "DeleteVerblijfplaats", "UpdateBetalingsGegevens", "UpdateFiscaleToestand",
                                 "UpdateMKaart", "UpdateOverlijden", "CreateIGU", "PlageMelding",
                                 "MultimediaMelding", "BedrijfsWagenMelding", "HuisbewaarderMelding",
                                 "FietsLeaseMelding"},
                                &TPersonaMeldingJobdataRequest::MeldingType,
                                &TPersonaMeldingJobdataRequest::SetMeldingType)
    .Int("PSID", &TPersonaMeldingJobdataRequest::PSID, &TPersonaMeldingJobdataRequest::SetPSID)
    .Int("ISID", &TPersonaMeldingJobdataRequest::ISID, &TPersonaMeldingJobdataRequest::SetISID)
    .DateTime("BeginDatum", DateTimeGetter(&TPersonaMeldingJobdataRequest::BeginDatum),
              DateTimeSetter(&TPersonaMeldingJobdataRequest::SetBeginDatum))
    .Int("HandtekeningVanPSID", &TPersonaMeldingJobdataRequest::HandtekeningVanPSID,
         &TPersonaMeldingJobdataRequest::SetHandtekeningVanPSID)
    .Bool("DirectSend", &TPersonaMeldingJobdataRequest::DirectSend, &TPersonaMeldingJobdataRequest::SetDirectSend)
    .Int64("DataFk", &TPersonaMeldingJobdataRequest::DataFk, &TPersonaMeldingJobdataRequest::SetDataFk)
    .Enum<TPersonaIDType>("PersonaIDType",
                          {"Onbekend", "Persoon", "Verblijfplaats", "Betalingsgegevens", "FiscaleToestand", "MKaart",
                           "Overlijden", "IGU", "Plage", "Multimedia", "BedrijfsWagen", "Huisbewaarder", "FietsLease"},
                          &TPersonaMeldingJobdataRequest::PersonaIDType,
                          &TPersonaMeldingJobdataRequest::SetPersonaIDType)
    .String("DatabaseRegName", &TPersonaMeldingJobdataRequest::DatabaseRegName,
            &TPersonaMeldingJobdataRequest::SetDatabaseRegName)
    .Enum<THTTPMethod>("Method", {"mtPOST", "mtPUT", "mtGET", "mtDELETE"}, &TPersonaMeldingJobdataRequest::Method,
                       &TPersonaMeldingJobdataRequest::SetMethod)
    .Bool("Raadpleging", &TPersonaMeldingJobdataRequest::Raadpleging, &TPersonaMeldingJobdataRequest::SetRaadpleging)
QUMO_END_CLASS

// ============================================================ lists

TPersonaMeldingenJobDataRequest::~TPersonaMeldingenJobDataRequest() = default;

// Parent table of the overview and send requests; a property added here appears in both of them.
QUMO_BEGIN_CLASS(TPersonaMeldingenJobDataRequest, TPersonaBase)
    .Enum<TMeldingenVan>("MeldingenVan",
                         {"mvInstelling", "mvInstellingGroep", "mvScholenGemeenschap", "mvInrichtendeMacht"},
                         &TPersonaMeldingenJobDataRequest::MeldingenVan,
                         &TPersonaMeldingenJobDataRequest::SetMeldingenVan)
    .Int("MeldingenVanID", &TPersonaMeldingenJobDataRequest::MeldingenVanID,
         &TPersonaMeldingenJobDataRequest::SetMeldingenVanID)
QUMO_END_CLASS

TPersonaOverzichtMeldingenJObdataRequest::~TPersonaOverzichtMeldingenJObdataRequest() = default;

// Names TPersonaMeldingenJobDataRequest as parent, so the ten properties here come on top of its
// two, making twelve in the JSON. Unlike MeldingType in the make request, TypeMelding is published
// as a plain number, without a list of names.
QUMO_BEGIN_CLASS(TPersonaOverzichtMeldingenJObdataRequest, TPersonaMeldingenJobDataRequest)
    .DateTime("VerzondenVan", DateTimeGetter(&TPersonaOverzichtMeldingenJObdataRequest::VerzondenVan),
              DateTimeSetter(&TPersonaOverzichtMeldingenJObdataRequest::SetVerzondenVan))
    .DateTime("VerzondenTot", DateTimeGetter(&TPersonaOverzichtMeldingenJObdataRequest::VerzondenTot),
              DateTimeSetter(&TPersonaOverzichtMeldingenJObdataRequest::SetVerzondenTot))
    .DateTime("AangemaaktVan", DateTimeGetter(&TPersonaOverzichtMeldingenJObdataRequest::AangemaaktVan),
              DateTimeSetter(&TPersonaOverzichtMeldingenJObdataRequest::SetAangemaaktVan))
    .DateTime("AangemaaktTot", DateTimeGetter(&TPersonaOverzichtMeldingenJObdataRequest::AangemaaktTot),
              DateTimeSetter(&TPersonaOverzichtMeldingenJObdataRequest::SetAangemaaktTot))
    .Int("AangemaaktDoor", &TPersonaOverzichtMeldingenJObdataRequest::AangemaaktDoor,
         &TPersonaOverzichtMeldingenJObdataRequest::SetAangemaaktDoor)
    .Int("VerzondenDoor", &TPersonaOverzichtMeldingenJObdataRequest::VerzondenDoor,
         &TPersonaOverzichtMeldingenJObdataRequest::SetVerzondenDoor)
    .Int("PSID", &TPersonaOverzichtMeldingenJObdataRequest::PSID, &TPersonaOverzichtMeldingenJObdataRequest::SetPSID)
    .Int("TypeMelding", &TPersonaOverzichtMeldingenJObdataRequest::TypeMelding,
         &TPersonaOverzichtMeldingenJObdataRequest::SetTypeMelding)
    .Int("MeldingStatus", &TPersonaOverzichtMeldingenJObdataRequest::MeldingStatus,
         &TPersonaOverzichtMeldingenJObdataRequest::SetMeldingStatus)
    .Int("BatchID", &TPersonaOverzichtMeldingenJObdataRequest::BatchID,
         &TPersonaOverzichtMeldingenJObdataRequest::SetBatchID)
QUMO_END_CLASS

TPersonaSendMeldingenJobDataRequest::~TPersonaSendMeldingenJobDataRequest() = default;

// Seven properties with the two of the parent. TypeMelding is published here and in the overview
// request separately, not in the parent, so a change to one does not reach the other.
QUMO_BEGIN_CLASS(TPersonaSendMeldingenJobDataRequest, TPersonaMeldingenJobDataRequest)
    .Int("TypeMelding", &TPersonaSendMeldingenJobDataRequest::TypeMelding,
         &TPersonaSendMeldingenJobDataRequest::SetTypeMelding)
    .Int("JID", &TPersonaSendMeldingenJobDataRequest::JID, &TPersonaSendMeldingenJobDataRequest::SetJID)
    .Int("PEMID", &TPersonaSendMeldingenJobDataRequest::PEMID, &TPersonaSendMeldingenJobDataRequest::SetPEMID)
    .Bool("NeedBatch", &TPersonaSendMeldingenJobDataRequest::NeedBatch,
          &TPersonaSendMeldingenJobDataRequest::SetNeedBatch)
    .String("DatabaseRegName", &TPersonaSendMeldingenJobDataRequest::DatabaseRegName,
            &TPersonaSendMeldingenJobDataRequest::SetDatabaseRegName)
QUMO_END_CLASS

namespace {

// The value itself is not used; the variable exists so that the lambda runs once during static
// initialisation and the marks are registered.
const bool jobdataMeta = [] {
    // The names must match those in the class table above, so rename them together. The other nine
    // properties of the request get no mark here.
    PersonaAttributes::Describe<TPersonaMeldingJobdataRequest>()
        .Property("DataFk", PersonaRequiredAttribute())
        .Property("Method", PersonaRequiredAttribute());
    return true;
}();

} // namespace
