#pragma once
// The vocabulary of the government staff platform (Persona) that the
// staff-platform model and the staff screens share: kinds of notification
// ("melding") and of platform id, HTTP methods, notification and id statuses
// with their display texts, the per-type settings table that decides sending
// at once, printing, signing and mailing, and the platform environments.
//
// The platform's JSON writes enumerations by member name, so every
// enumeration here has its names in PersonaTypes::TEnumNames<E>, and
// PersonaTypes::EnumName / EnumValue turn values into names and back.
//
// Sets of these enumerations are the shared TEnumSet (bit i is the member of
// ordinal i, the layout of the JSON mapper's set properties).
//
// Enumerations are scoped: several members ("M", "V", "X", "GEEN",
// "Persoon") are far too short for the global namespace. Ordinals are the
// position from 0, as the platform's stored data and the bit masks of sets
// rely on.

#include "schoolcore_export.h"
#include "types/Admtypes.h" // TEnumSet

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <optional>

// --- enumerations

// Notification type.
enum class TPersonaMeldingTypes : quint8 {
    GetPersoon,
    CreatePersoon,
    UpdatePersoonsGegevens,
    UpdateVerblijfPlaats,
    DeleteVerblijfplaats,
    UpdateBetalingsGegevens,
    UpdateFiscaleToestand,
    UpdateMKaart,
    UpdateOverlijden,
    CreateIGU,
    PlageMelding,
    MultimediaMelding,
    BedrijfsWagenMelding,
    HuisbewaarderMelding,
    FietsLeaseMelding
};

// The kind of platform id a notification is about.
enum class TPersonaIDType : quint8 {
    Onbekend,
    Persoon,
    Verblijfplaats,
    Betalingsgegevens,
    FiscaleToestand,
    MKaart,
    Overlijden,
    IGU,
    Plage,
    Multimedia,
    BedrijfsWagen,
    Huisbewaarder,
    FietsLease
};

enum class THTTPMethod : quint8 { mtPOST, mtPUT, mtGET, mtDELETE };

enum class TPersonaMeldingStatus : quint8 {
    TeVerzenden,
    Sending,
    Verzonden,
    QumoFout,
    PersonaFout,
    CommunicatieFout,
    Vervalt
};

enum class TPersonaIDStatus : quint8 { isGeen, isOK, isFout, isTeVerzenden, isDeleted };

enum class TPersonaAPIType : quint8 { apiOnbekend, apiPersoon, apiAangiften, apiVoordelen };

// Platform environment.
enum class TEnvironment : quint8 {
    envGeen,
    envProductie,
    envEndToEndProdData,
    envEndToEndTestData,
    envAcceptatie
};

// Scope of a status overview.
enum class TPersonaStatusVoor : quint8 {
    svAlles,
    svInstelling,
    svInrichtendemacht,
    svScholengemenschap,
    svInstellingsgroep,
    svPartitie
};

enum class TInformatieBerichtTye : quint8 { WAARSCHUWING, INFORMATIE };

enum class Tpartner_beroepsinkomen : quint8 { VOLLEDIG, GEEN, BEPERKT_INKOMEN, RUSTPENSIOEN };

enum class TGeslacht : quint8 { M, V, X };

enum class TMaakPersoonAanvraagStatus : quint8 { VERWERKT, GEREGISTREERD };

// The organisational level a list of notifications is about. The job-data
// request of the notification jobs publishes it as its nested type
// (TPersonaMeldingenJobDataRequest::TMeldingenVan is this enumeration).
enum class TMeldingenVan : quint8 { mvInstelling, mvInstellingGroep, mvScholenGemeenschap, mvInrichtendeMacht };

namespace PersonaTypes {

// --- enumeration names

// The member names of an enumeration, in ordinal order.
template <class E>
struct TEnumNames;

#define QUMO_PERSONA_ENUM_NAMES(E, ...)                                                                                \
    template <>                                                                                                        \
    struct TEnumNames<E>                                                                                               \
    {                                                                                                                  \
        static constexpr std::array Names{__VA_ARGS__};                                                                \
        static constexpr std::size_t Count = Names.size();                                                             \
    };

QUMO_PERSONA_ENUM_NAMES(TPersonaMeldingTypes, "GetPersoon", "CreatePersoon", "UpdatePersoonsGegevens",
                        "UpdateVerblijfPlaats", "DeleteVerblijfplaats", "UpdateBetalingsGegevens",
                        "UpdateFiscaleToestand", "UpdateMKaart", "UpdateOverlijden", "CreateIGU", "PlageMelding",
                        "MultimediaMelding", "BedrijfsWagenMelding", "HuisbewaarderMelding", "FietsLeaseMelding")
QUMO_PERSONA_ENUM_NAMES(TPersonaIDType, "Onbekend", "Persoon", "Verblijfplaats", "Betalingsgegevens",
                        "FiscaleToestand", "MKaart", "Overlijden", "IGU", "Plage", "Multimedia", "BedrijfsWagen",
                        "Huisbewaarder", "FietsLease")
QUMO_PERSONA_ENUM_NAMES(THTTPMethod, "mtPOST", "mtPUT", "mtGET", "mtDELETE")
QUMO_PERSONA_ENUM_NAMES(TPersonaMeldingStatus, "TeVerzenden", "Sending", "Verzonden", "QumoFout", "PersonaFout",
                        "CommunicatieFout", "Vervalt")
QUMO_PERSONA_ENUM_NAMES(TPersonaIDStatus, "isGeen", "isOK", "isFout", "isTeVerzenden", "isDeleted")
QUMO_PERSONA_ENUM_NAMES(TPersonaAPIType, "apiOnbekend", "apiPersoon", "apiAangiften", "apiVoordelen")
QUMO_PERSONA_ENUM_NAMES(TEnvironment, "envGeen", "envProductie", "envEndToEndProdData", "envEndToEndTestData",
                        "envAcceptatie")
QUMO_PERSONA_ENUM_NAMES(TPersonaStatusVoor, "svAlles", "svInstelling", "svInrichtendemacht", "svScholengemenschap",
                        "svInstellingsgroep", "svPartitie")
QUMO_PERSONA_ENUM_NAMES(TInformatieBerichtTye, "WAARSCHUWING", "INFORMATIE")
QUMO_PERSONA_ENUM_NAMES(Tpartner_beroepsinkomen, "VOLLEDIG", "GEEN", "BEPERKT_INKOMEN", "RUSTPENSIOEN")
QUMO_PERSONA_ENUM_NAMES(TGeslacht, "M", "V", "X")
QUMO_PERSONA_ENUM_NAMES(TMaakPersoonAanvraagStatus, "VERWERKT", "GEREGISTREERD")
QUMO_PERSONA_ENUM_NAMES(TMeldingenVan, "mvInstelling", "mvInstellingGroep", "mvScholenGemeenschap",
                        "mvInrichtendeMacht")

#undef QUMO_PERSONA_ENUM_NAMES

// The number of members of the enumeration.
template <class E>
inline constexpr int EnumCount = int(TEnumNames<E>::Count);

// The member's name; empty for a value outside the enumeration.
template <class E>
QString EnumName(E value)
{
    const auto i = std::size_t(value);
    return i < TEnumNames<E>::Count ? QString::fromLatin1(TEnumNames<E>::Names[i]) : QString();
}

// The member of that name, without regard to case (as the platform's JSON
// reader matches names); nothing for an unknown name.
template <class E>
std::optional<E> EnumValue(QStringView name)
{
    for (std::size_t i = 0; i < TEnumNames<E>::Count; ++i) {
        if (name.compare(QLatin1StringView(TEnumNames<E>::Names[i]), Qt::CaseInsensitive) == 0)
            return E(i);
    }
    return std::nullopt;
}

// All names in ordinal order (what the class descriptions of the JSON mapper
// take for enumeration and set properties).
template <class E>
QStringList EnumNames()
{
    QStringList names;
    for (const char* name : TEnumNames<E>::Names)
        names.append(QString::fromLatin1(name));
    return names;
}

// --- sets and tables over an enumeration

// The names of the set's members in ordinal order (the platform's JSON
// writes a set as an array of them).
template <class E>
QStringList SetNames(TEnumSet<E> set)
{
    QStringList names;
    for (E member : set) {
        if (std::size_t(member) < TEnumNames<E>::Count)
            names.append(QString::fromLatin1(TEnumNames<E>::Names[std::size_t(member)]));
    }
    return names;
}

// Every member of the enumeration.
template <class E>
constexpr TEnumSet<E> AllMembers() noexcept
{
    return TEnumSet<E>::Range(E(0), E(TEnumNames<E>::Count - 1));
}

// A constant array indexed by the members of an enumeration, as Pascal's
// array[TEnum] of T.
template <class E, class T>
struct TEnumArray
{
    std::array<T, TEnumNames<E>::Count> Items;

    constexpr const T& operator[](E member) const { return Items[std::size_t(member)]; }
    constexpr std::size_t size() const noexcept { return Items.size(); }
    constexpr auto begin() const noexcept { return Items.begin(); }
    constexpr auto end() const noexcept { return Items.end(); }
};

} // namespace PersonaTypes

// --- sets

using TPersonaMeldingTypeSet = TEnumSet<TPersonaMeldingTypes>;
using TPersonaIDTypes = TEnumSet<TPersonaIDType>;
using TPersonaMeldingStatussen = TEnumSet<TPersonaMeldingStatus>;

// --- records

// The settings of one notification type. Each Vlag is the single bit this
// type occupies in the institution setting of the same name pattern; a
// screen ANDs the institution's setting with it.
struct TPersonaMeldingType
{
    TPersonaMeldingTypes MeldingType;
    QStringView Omschrijving;
    // The new-notification screen demands a start date.
    bool NeedBegindatum;
    qint32 LiveCallVlag;         // IS_PERSONALIVECALL: may be sent at once
    qint32 PrintAfterCreateVlag; // IS_PERSONACREATEMELDINGPRINT
    qint32 PrintAfterSendVlag;   // IS_PERSONASENDMELDINGPRINT
    qint32 SignAfterCreateVlag;  // IS_PERSONACREATEMELDINGDOCSIGN
    qint32 SignAfterSendVlag;    // IS_PERSONASENDMELDINGDOCSIGN
    qint32 MailAfterCreateVlag;  // IS_PERSONACREATEMELDINGMAIL
    qint32 MailAfterSendVlag;    // IS_PERSONASENDMELDINGMAIL
    bool SingleToSend;
};

// One platform environment.
struct TEnv
{
    TEnvironment Environment;
    QStringView Omschrijving;
    QStringView Code;
    bool TokenAuthentication;
};

// A stored platform id of an item of a staff member.
struct SCHOOLCORE_EXPORT TPersonaIDData
{
    qint64 PIDID = 0;
    QString PIDPPersoonPersonaID; // the person's platform id
    QString PIDPersonaID;         // the item's platform id
    TPersonaIDStatus PIDStatus = TPersonaIDStatus::isGeen;
    TPersonaIDType IdType = TPersonaIDType::Onbekend;

    // True when the item already has a platform id (so a change of it is
    // an update rather than a creation).
    bool Method() const;
};

namespace PersonaTypes {

// --- constant sets

inline constexpr TPersonaMeldingStatussen PersonaMeldingFouten{
    TPersonaMeldingStatus::QumoFout, TPersonaMeldingStatus::PersonaFout, TPersonaMeldingStatus::CommunicatieFout};
inline constexpr TPersonaMeldingStatussen PersonaSendingStatus{TPersonaMeldingStatus::TeVerzenden,
                                                               TPersonaMeldingStatus::Sending};
inline constexpr TPersonaMeldingStatussen PersonaCanDeleteStatus{
    TPersonaMeldingStatus::TeVerzenden, TPersonaMeldingStatus::Sending, TPersonaMeldingStatus::QumoFout,
    TPersonaMeldingStatus::PersonaFout, TPersonaMeldingStatus::CommunicatieFout};

inline constexpr TPersonaIDTypes PersonaliaIdTypes{
    TPersonaIDType::Persoon,         TPersonaIDType::Verblijfplaats, TPersonaIDType::Betalingsgegevens,
    TPersonaIDType::FiscaleToestand, TPersonaIDType::MKaart,         TPersonaIDType::Overlijden};
inline constexpr TPersonaIDTypes AangifteIDTypes{TPersonaIDType::IGU, TPersonaIDType::Plage};
inline constexpr TPersonaIDTypes VAaTypes{TPersonaIDType::Multimedia, TPersonaIDType::BedrijfsWagen,
                                          TPersonaIDType::Huisbewaarder};
// Ids bound to a person.
inline constexpr TPersonaIDTypes PersoonsGebondenIDS{
    TPersonaIDType::Persoon,    TPersonaIDType::Verblijfplaats, TPersonaIDType::Betalingsgegevens,
    TPersonaIDType::FiscaleToestand, TPersonaIDType::MKaart,    TPersonaIDType::Overlijden,
    TPersonaIDType::IGU};
// Ids bound to an institution.
inline constexpr TPersonaIDTypes InstellingsgebondenIDS{TPersonaIDType::Plage, TPersonaIDType::Multimedia,
                                                        TPersonaIDType::BedrijfsWagen, TPersonaIDType::Huisbewaarder,
                                                        TPersonaIDType::FietsLease};

inline constexpr TPersonaMeldingTypeSet VoordelenMelding{TPersonaMeldingTypes::MultimediaMelding,
                                                         TPersonaMeldingTypes::BedrijfsWagenMelding,
                                                         TPersonaMeldingTypes::HuisbewaarderMelding};
// The types that have a request class per HTTP method.
inline constexpr TPersonaMeldingTypeSet MethodMeldingen{
    TPersonaMeldingTypes::PlageMelding, TPersonaMeldingTypes::MultimediaMelding,
    TPersonaMeldingTypes::BedrijfsWagenMelding, TPersonaMeldingTypes::HuisbewaarderMelding,
    TPersonaMeldingTypes::FietsLeaseMelding};

// The staff exchange's screens that send notifications (rights keys): a
// user who may open one may also send a notification at once.
inline constexpr std::array<const char*, 4> cVerzendSchermen{
    "TPSPersonaVersturenMeldingenPerISForm", "TPSPersonaVersturenMeldingenPerIGForm",
    "TPSPersonaVersturenMeldingenPerSGForm", "TPSPersonaVersturenMeldingenPerIMForm"};

// --- display tables

inline constexpr TEnumArray<TPersonaMeldingStatus, QStringView> cPersonaMeldingStatus{{
    u"Te verzenden",
    u"Bezig met verzenden",
    u"Verwerkt",
    u"Qumo fout",
    u"Persona fout",
    u"Communicatie fout",
    u"Vervalt",
}};

// Short texts of at most 10 characters (stored in fields of that size).
inline constexpr TEnumArray<TPersonaIDStatus, QStringView> cPersonaIDStatus{{
    u"GEEN",
    u"OK",
    u"Fout",
    u"Te melden",
    u"Verwijderd",
}};

// Short texts of at most 10 characters: the DELETE text is cut to
// "Verwijdere", as the stored rows hold it.
inline constexpr TEnumArray<THTTPMethod, QStringView> cMethod{{
    u"Melden",
    u"Wijzigen",
    u"Ophalen",
    u"Verwijdere",
}};

// The three benefits in kind (multimedia, company car, caretaker) share one
// bit in every mask: an institution setting for one of them holds for all
// three. Bicycle lease has bits of its own.
inline constexpr TEnumArray<TPersonaMeldingTypes, TPersonaMeldingType> cPersonaMeldingTypes{{
    TPersonaMeldingType{TPersonaMeldingTypes::GetPersoon, u"Persoon ID en stamboeknummer ophalen", false,
                        1, 0, 0, 0, 0, 0, 0, false},
    TPersonaMeldingType{TPersonaMeldingTypes::CreatePersoon, u"Aanvraag tot aanmaken personeelsdossier", false,
                        2, 1, 1, 1, 1, 1, 1, false},
    TPersonaMeldingType{TPersonaMeldingTypes::UpdatePersoonsGegevens, u"Wijzigen persoonsgegevens", false,
                        4, 2, 2, 2, 2, 2, 2, false},
    TPersonaMeldingType{TPersonaMeldingTypes::UpdateVerblijfPlaats, u"Wijzigen verblijfplaats", false,
                        8, 4, 4, 4, 4, 4, 4, false},
    TPersonaMeldingType{TPersonaMeldingTypes::DeleteVerblijfplaats, u"Verwijderen verblijfplaats", false,
                        16, 8, 8, 8, 8, 8, 8, false},
    TPersonaMeldingType{TPersonaMeldingTypes::UpdateBetalingsGegevens, u"Wijzigen betalingsgegevens", true,
                        32, 16, 16, 16, 16, 16, 16, true},
    TPersonaMeldingType{TPersonaMeldingTypes::UpdateFiscaleToestand, u"Wijzigen fiscale toestand", true,
                        64, 32, 32, 32, 32, 32, 32, true},
    TPersonaMeldingType{TPersonaMeldingTypes::UpdateMKaart, u"Wijziging M-Kaart", false,
                        128, 64, 64, 64, 64, 64, 64, false},
    TPersonaMeldingType{TPersonaMeldingTypes::UpdateOverlijden, u"Wijzigen overlijdensdatum", false,
                        256, 0, 0, 0, 0, 0, 0, false},
    TPersonaMeldingType{TPersonaMeldingTypes::CreateIGU, u"Melden inkomensgarantie-uitkering", true,
                        512, 256, 256, 128, 128, 128, 128, true},
    TPersonaMeldingType{TPersonaMeldingTypes::PlageMelding, u"plage", false,
                        1024, 512, 512, 256, 256, 256, 256, true},
    TPersonaMeldingType{TPersonaMeldingTypes::MultimediaMelding, u"multimedia", false,
                        2048, 1024, 1024, 512, 512, 512, 512, true},
    TPersonaMeldingType{TPersonaMeldingTypes::BedrijfsWagenMelding, u"bedrijfswagen", false,
                        2048, 1024, 1024, 512, 512, 512, 512, true},
    TPersonaMeldingType{TPersonaMeldingTypes::HuisbewaarderMelding, u"huisbewaarder", false,
                        2048, 1024, 1024, 512, 512, 512, 512, true},
    TPersonaMeldingType{TPersonaMeldingTypes::FietsLeaseMelding, u"fietslease", false,
                        4096, 2048, 2048, 1024, 1024, 1024, 1024, true},
}};

inline constexpr TEnumArray<TEnvironment, TEnv> cPersonaEnvironments{{
    TEnv{TEnvironment::envGeen, u"Geen", u"Geen", false},
    TEnv{TEnvironment::envProductie, u"Productie", u"PROD", true},
    TEnv{TEnvironment::envEndToEndProdData, u"End-to-End testomgeving met productiedata", u"E2EPROD", true},
    TEnv{TEnvironment::envEndToEndTestData, u"End-to-End testomgeving met testdata", u"E2ETEST", false},
    TEnv{TEnvironment::envAcceptatie, u"Acceptatie", u"Acceptatie", false},
}};

} // namespace PersonaTypes
