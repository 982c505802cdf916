#pragma once
// The vocabulary the client and the application server share about the
// schools' Office 365 tenants: the numbered kinds of Graph calls (the number
// is what server jobs receive and what the communication log stores), the
// kinds of standard groups with the sets that group them, the states of a
// synchronised object, the patterns by which account, display and group
// names are built, the Dutch texts of HTTP statuses, and small JSON readers.
//
// Everything here is data and pure functions; nothing talks to Graph.
//
// Call kinds run from 0 to 100, beyond what TEnumSet holds, so they have a
// set type of their own (TMSGraphCalltypeSet).

#include "tenantmodel_export.h"

#include "classes/Classes.h"
#include "rtl/Datetime.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Stringlist.h"
#include "types/Admtypes.h"

#include <QJsonValue>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <functional>
#include <initializer_list>

class QIODevice;
class QJsonObject;

// --- call kinds ---------------------------------------------------------------

// The ordinals are fixed: server jobs and the communication log carry them.
enum class TMSGraphCalltype : quint8 {
    mgctAccessToken = 0,
    mgctDomeinen = 1,
    mgctLicenties = 2,

    mgctCreateUser = 20,
    mgctUpdateUser = 21,
    mgctDeleteUser = 22,
    mgctGetUser = 23,
    mgctResetPassword = 24,
    mgctAssignLicense = 25,
    mgctRemoveLicense = 26,
    mgctGetLicense = 27,
    mgctBlockAccount = 28,
    mgctActivateAccount = 29,
    mgctGetUsers = 30,
    mgctGetMemberOf = 31,
    mgctAddUserToGroups = 32,
    mgctGetTeamMemberships = 33,
    mgctGetAssignedLicenses = 34,
    mgctDomainSwitch = 35,
    // Never made by the client; kept because the tenant calls count it.
    mgctTenant36 = 36,

    mgctCreateGroup = 40,
    mgctUpdateGroup = 41,
    mgctDeleteGroup = 42,
    mgctGetGroupMembers = 43,
    mgctGetGroup = 44,
    mgctGetGroups = 45,
    mgctSyncGroupMembers = 46,
    mgctAddGroupMember = 47,
    mgctRemoveGroupMember = 48,
    mgctSyncPowershellGroups = 49,
    mgctGetGroupMemberIds = 50,
    mgctAutoSubscribeMembers = 51,

    mgctCreateContact = 60,
    mgctUpdateContact = 61,
    mgctDeleteContact = 62,
    mgctGetContacts = 63,
    mgctSyncPowershellContacts = 64,

    mgctCreateEduTeam = 70,
    mgctUpdateEduTeam = 71,
    mgctDeleteEduTeam = 72,
    mgctGetEduTeam = 73,
    mgctGetEduTeams = 74,
    mgctAddTeacher = 75,
    mgctRemoveTeacher = 76,
    mgctAddStudent = 77,
    mgctRemoveStudent = 78,
    mgctGetTeachers = 79,
    mgctGetTeacherIds = 80,
    mgctGetStudents = 81,
    mgctGetStudentIds = 82,
    mgctSyncEduTeamTeachers = 83,
    mgctSyncEduTeamStudents = 84,
    mgctArchiveTeam = 85,
    mgctUnarchiveTeam = 86,

    mgctSendMail = 100,
};

inline constexpr int MSGraphCalltypeMax = 100;

// A set of call kinds (ordinals 0 to 127; only 0 to 100 are used).
class TMSGraphCalltypeSet
{
public:
    constexpr TMSGraphCalltypeSet() noexcept = default;
    constexpr TMSGraphCalltypeSet(std::initializer_list<TMSGraphCalltype> members) noexcept
    {
        for (TMSGraphCalltype m : members)
            insert(m);
    }
    constexpr bool contains(TMSGraphCalltype member) const noexcept { return containsOrdinal(int(member)); }
    constexpr bool containsOrdinal(int ordinal) const noexcept
    {
        if (ordinal < 0 || ordinal > 127)
            return false;
        return (FMask[ordinal / 64] >> (ordinal % 64)) & 1u;
    }
    constexpr TMSGraphCalltypeSet& insert(TMSGraphCalltype member) noexcept
    {
        const int n = int(member);
        FMask[n / 64] |= quint64(1) << (n % 64);
        return *this;
    }
    constexpr bool isEmpty() const noexcept { return FMask[0] == 0 && FMask[1] == 0; }
    friend constexpr bool operator==(const TMSGraphCalltypeSet& a, const TMSGraphCalltypeSet& b) noexcept
    {
        return a.FMask[0] == b.FMask[0] && a.FMask[1] == b.FMask[1];
    }

private:
    quint64 FMask[2] = {0, 0};
};

using TOfficeLicenseCalls = TMSGraphCalltypeSet;
using TOfficeUserCalls = TMSGraphCalltypeSet;
using TOfficeUserMembershipCalls = TMSGraphCalltypeSet;
using TOfficeUserGroupCalls = TMSGraphCalltypeSet;
using TOfficeGroupCalls = TMSGraphCalltypeSet;
using TOfficeGroupGroupCalls = TMSGraphCalltypeSet;
using TPowerShellGroupCalls = TMSGraphCalltypeSet;
using TPowerShellContactsCalls = TMSGraphCalltypeSet;
using TOfficeDeleteCalls = TMSGraphCalltypeSet;
using TOfficeCreateCalls = TMSGraphCalltypeSet;
using TTenantCallTypes = TMSGraphCalltypeSet;
using TBetaCallTypes = TMSGraphCalltypeSet;

// --- group kinds, object states -------------------------------------------------

enum class TOfficeGroeptype : quint8 {
    OGTMailSecInstellingLL,
    OGTUnifiedInstellingLL,
    OGTDistribInstellingOuders,
    OGTUnifiedInstellingPS,
    OGTMailSecKlasLL,
    OGTUnifiedKlasLL,
    OGTDistribKlasOuders,
    OGTUnifiedKlasPS,
    OGTMailSecKlasgroepLL,
    OGTUnifiedKlasgroepLL,
    OGTDistribKlasgroepOuders,
    OGTUnifiedKlasgroepPS,
    OGTMailSecLeseenheidLL,
    OGTUnifiedLeseenheidLL,
    OGTDistribLeseenheidOuders,
    OGTUnifiedLeseenheidPS,
    OGTMailSecLeerlinggroepLL,
    OGTDistribLeerlinggroepOuders,
    OGTUnifiedLeerlingGroepLL,
    OGTMailSecInstellingPS,
    OGTMailSecKlasPS,
    OGTMailSecKlasgroepPS,
    OGTMailSecLeseenheidPS,
    OGTEducationClass,
    OGTInvalid,
};
inline constexpr int OfficeGroeptypeCount = 25;

using TSecurityGroups = TEnumSet<TOfficeGroeptype>;
using TDistributionLists = TEnumSet<TOfficeGroeptype>;
using TUnifiedGroups = TEnumSet<TOfficeGroeptype>;
using TOfficeGroepenInstelling = TEnumSet<TOfficeGroeptype>;
using TOfficeGroepenKlas = TEnumSet<TOfficeGroeptype>;
using TOfficegroepenLeerlingen = TEnumSet<TOfficeGroeptype>;
using TOfficegroepenPersoneel = TEnumSet<TOfficeGroeptype>;
using TOfficeGroepenPersoneelIS = TEnumSet<TOfficeGroeptype>;
using TOfficeGroepenKlasgroep = TEnumSet<TOfficeGroeptype>;
using TOfficeGroepenLeseenheid = TEnumSet<TOfficeGroeptype>;
using TOfficeGroepenLeerlinggroep = TEnumSet<TOfficeGroeptype>;
using TOfficeGroepenLLEntiteit = TEnumSet<TOfficeGroeptype>;
using TOfficeGroepenPSEntiteit = TEnumSet<TOfficeGroeptype>;
using TOfficeGroepenLLPS = TEnumSet<TOfficeGroeptype>;

enum class TOfficeIDStatusObject : quint8 {
    OSONew,
    OSOSchCreate,
    OSOCreateFailed,
    OSOCreated,
    OSOSchedDelete,
    OSODeleteFailed,
    OSODeleted,
    OSOUpdateFailed,
};
inline constexpr int OfficeIDStatusObjectCount = 8;

// The states in which the object is not in the tenant and may be created,
// and those in which it is.
using TToCreateStatus = TEnumSet<TOfficeIDStatusObject>;
using TCreatedStatus = TEnumSet<TOfficeIDStatusObject>;

// --- further enumerations ---------------------------------------------------------

enum class TAPIVersion : quint8 { apiV10, apiVBeta };
enum class TCommunicatieEntiteitType : quint8 { cetLeerling, cetPersoneel };
enum class TOfficeIDType : quint8 { oIDLeerling, oIDPersoneel, OIDGroep, OIDContact, OIDNone };
enum class TOffice365GroepDetailtype : quint8 {
    gdtKlas, gdtKlasgroep, gdtLeseenheid, gdtLeerlinggroep, gdtInstelling, gdtIndividu, gdtLesverdeling, gdtLesgroep
};
enum class TListGroupTypes : quint8 {
    lgtAll, lgtOffice365, lgtDistributionLists, lgtSecurityGroup, lgtMailEnabledSecurity, lgtEduClass, lgtUnknown
};
enum class TVakantieSynDate : quint8 { vsdBoth, vsdDertigZes, vsdEenNegen };
enum class TGetEntiteitFrom : quint8 {
    ETFEntiteit, ETFInstellingLLentiteit, ETFInstellingPSentiteit, ETFInuit, ETFDienstverband, ETFGeenEntiteit,
    ETFKlasLLEntiteit, ETFKlasPSEntiteit
};
enum class TO365SchedulerLogType : quint8 {
    ltStart, ltStop, ltActionCount, ltError, ltNormal, ltVerwijderingActies, ltDetail
};
enum class TMSGraphLogSourceType : quint8 { stAzureDomain, stOfficeID };
enum class TGroupBeheerActionType : quint8 {
    gaCreateGroup, gaCancelgroup, gaSyncMembers, gaDeleteSingleKlasgroep, gaDiscrepantiesNamen,
    gaDeleteOfficeGroupsWithoutQumoGroup, gaInstellenModerator, gaDeleteGroup
};
enum class TOpbouwGroepsNaam : quint8 { ogrCodeinstellingCodeGroep, ogrCodeGroepCodeInstelling, ogrCode };
enum class TOpbouwWeergaveNaam : quint8 {
    ownAchternaamKommaVoornaam, ownAchternaamKommaRoepnaam, ownAchternaamVoornaam, ownAchternaamRoepnaam,
    ownVoornaamAchternaam, ownRoepnaamAchternaam
};
enum class TjtO365GroepenActies : quint8 { gaCreateDefGroups, gaAddDetails, gaRemoveGroupdetails };
enum class TLogLevel : quint8 { Uitzonderingen, Normaal, Debug };
enum class TLogDirection : quint8 { ldRequest, ldResponse };
enum class TMSGraphUserType : quint8 { Member, Guest };
enum class TMsGraphAppType : quint8 { atSysteemEigen, atWebApp };
enum class TMsGraphTokenType : quint8 { ttUserAccessToken, ttAppAccessToken };
enum class TMsGraphMemberCompareMethod : quint8 { iOGMCompareAdd, iOGMCompareDelete, iOGMCompareBoth };

enum class TOpbouwGebruikersNaam : quint8 {
    ognVoornaamPuntAchternaam,
    ognAchternaamPuntVoornaam,
    ognVoornaamUSAchternaam,
    ognAchternaamUSvoornaam,
    ognRoepnaamPuntAchternaam,
    ognAchternaamPuntRoepnaam,
    ognRoepnaamUSAchternaam,
    ognAchternaamUSroepnaam,
    ognVNPuntAchternaam,
    ognVoornaamAchternaam,
    ognAchternaamVoornaam,
    ognRoepnaamAchternaam,
    ognAchternaamRoepnaam,
    ognVNAchternaam,
    ognID,
    ognPSCODE,
};
inline constexpr int OpbouwGebruikersNaamCount = 16;

// --- records and small types ---------------------------------------------------------

// The codes from which a standard group's name is built.
struct TO365GroupData
{
    QString Instelling;
    QString InstellingOfficeCode;
    QString Klascode;
    QString Klasgroep;
    QString Leseenheid;
    QString Partitie;
    QString LeerlingGroep;
};

struct TGroupName
{
    QString DisplayName;
    QString MailNickName;
};

struct TMSGraphMail
{
    QString Username;
    QString Domain;
};

struct TMSGraphCallResult
{
    int Callstatus = 0;
    QJsonValue Response;
    bool Success = false;
    QString NextPage;
};

struct TObjectExistsResult
{
    bool Exists = false;
    QString AObjectID;
};

// Called with each request and answer the Graph client sends and receives.
using TRestRequestLogEvent = std::function<void(void* sender, QIODevice* stream, TLogDirection type)>;

// A user's group memberships.
class TENANTMODEL_EXPORT TMemberOf : public TStringList
{
public:
    using TStringList::TStringList;
    ~TMemberOf() override;
};

// The addresses of the error mail of the PowerShell synchronisation; kept as
// JSON by its published properties.
class TENANTMODEL_EXPORT TAzureADPowershellErrorConfig : public TPersistent
{
    QUMO_CLASS(TAzureADPowershellErrorConfig)
public:
    TAzureADPowershellErrorConfig() = default;
    ~TAzureADPowershellErrorConfig() override;

    const QString& From() const { return FFrom; }
    void SetFrom(const QString& value) { FFrom = value; }
    const QString& _To() const { return FTo; }
    void Set_To(const QString& value) { FTo = value; }
    const QString& CC() const { return FCC; }
    void SetCC(const QString& value) { FCC = value; }
    const QString& BCC() const { return FBCC; }
    void SetBCC(const QString& value) { FBCC = value; }

    void Assign(const TPersistent& source) override;

private:
    QString FFrom;
    QString FTo;
    QString FCC;
    QString FBCC;
};

// --- exceptions --------------------------------------------------------------------

class TENANTMODEL_EXPORT EMSGraphException : public Exception
{
public:
    using Exception::Exception;
    ~EMSGraphException() override;
};

class TENANTMODEL_EXPORT EJsonToUserParseException : public EMSGraphException
{
public:
    using EMSGraphException::EMSGraphException;
    ~EJsonToUserParseException() override;
};

class TENANTMODEL_EXPORT EJSonToGroupParseException : public EMSGraphException
{
public:
    using EMSGraphException::EMSGraphException;
    ~EJSonToGroupParseException() override;
};

class TENANTMODEL_EXPORT EJSONToContactParseException : public EMSGraphException
{
public:
    using EMSGraphException::EMSGraphException;
    ~EJSONToContactParseException() override;
};

class TENANTMODEL_EXPORT EJSONToEdcucationClassException : public EMSGraphException
{
public:
    using EMSGraphException::EMSGraphException;
    ~EJSONToEdcucationClassException() override;
};

// --- JSON readers and text functions -------------------------------------------------

// Class functions only. The readers give their empty value (the empty text,
// -1, 0, false, the list unchanged) for an absent member or JSON null.
class TENANTMODEL_EXPORT TMSGraphTypes
{
public:
    TMSGraphTypes() = delete;

    // A string as is, a number by its digits, true and false as "true" and
    // "false"; "" for an object or an array.
    static QString JStringToString(const QJsonObject& AJO, const QString& AName);
    // Exactly "true" (case matters).
    static bool JStringToBool(const QJsonObject& AJO, const QString& AName);
    // -1 when the text is not a whole number.
    static int JIntToInt(const QJsonObject& AJO, const QString& AName);
    static qint64 JStringToInt64(const QJsonObject& AJO, const QString& AName);
    // An ISO 8601 date or date and time, as UTC; a text without an offset is
    // UTC. 0 for an empty text; EConvertError for a text that is no such date.
    static TDateTime JStringToDate(const QJsonObject& AJO, const QString& AName);
    // L becomes the member's text read as comma text, when that is not empty.
    static void JStringToStringList(TStringList& L, const QString& AName, const QJsonObject& AJO);
    // Appends the texts of the member's array. A member that is present, not
    // null and no array raises EMSGraphException "Fout bij parsen %s. Niet de
    // verwachte array structuur" (the object readers turn it into their parse
    // errors), so no answer of an unexpected shape is dropped unseen.
    static void JStringListToStringList(TStringList& L, const QJsonObject& AJO, const QString& AName);
    // The array's texts as comma text; raises as JStringListToStringList.
    static QString JStringListToString(const QJsonObject& AJO, const QString& AName);

    // User name and domain of an address, split at the first "@", trimmed.
    // Raises Exception "Not a valid email: %s" without "@".
    static TMSGraphMail Splitmail(const QString& AEmail);
    // Only "-", ".", digits, A-Z, a-z and "_"; then one leading and one
    // trailing "." or "-" removed.
    static QString CreateMailNickName(const QString& AValue);
    // The prefix and the user id, padded in front with zeros to 8 characters.
    static QString GenerateDefaultPassword(const QString& Prefix, int UserID);
};

namespace MSGraphTypes {

// --- captions (UTF-16 literals; index by ordinal) ---

TENANTMODEL_EXPORT const std::array<QStringView, MSGraphCalltypeMax + 1>& CMSGraphCallTypes();
TENANTMODEL_EXPORT const std::array<QStringView, MSGraphCalltypeMax + 1>& CMSGraphGroepCallDescriptions();

inline constexpr TOfficeLicenseCalls OfficeLicenseCalls{
    TMSGraphCalltype::mgctAssignLicense, TMSGraphCalltype::mgctRemoveLicense, TMSGraphCalltype::mgctGetLicense};
inline constexpr TOfficeUserCalls OfficeUserCalls{TMSGraphCalltype::mgctCreateUser, TMSGraphCalltype::mgctUpdateUser,
                                                  TMSGraphCalltype::mgctDeleteUser, TMSGraphCalltype::mgctGetUser};
inline constexpr TOfficeUserMembershipCalls OfficeUserMembershipCalls{TMSGraphCalltype::mgctGetMemberOf,
                                                                      TMSGraphCalltype::mgctAddUserToGroups};
inline constexpr TOfficeUserGroupCalls OfficeUserGroupCalls{
    TMSGraphCalltype::mgctCreateUser,     TMSGraphCalltype::mgctDeleteUser,    TMSGraphCalltype::mgctResetPassword,
    TMSGraphCalltype::mgctAssignLicense,  TMSGraphCalltype::mgctRemoveLicense, TMSGraphCalltype::mgctBlockAccount,
    TMSGraphCalltype::mgctActivateAccount, TMSGraphCalltype::mgctAddUserToGroups};
inline constexpr TOfficeGroupCalls OfficeGroupCalls{TMSGraphCalltype::mgctCreateGroup, TMSGraphCalltype::mgctUpdateGroup,
                                                    TMSGraphCalltype::mgctDeleteGroup,
                                                    TMSGraphCalltype::mgctSyncGroupMembers};
inline constexpr TOfficeGroupGroupCalls OfficeGroupGroupCalls{
    TMSGraphCalltype::mgctCreateGroup, TMSGraphCalltype::mgctDeleteGroup, TMSGraphCalltype::mgctSyncGroupMembers};
inline constexpr TPowerShellGroupCalls PowerShellGroupCalls{TMSGraphCalltype::mgctSyncPowershellGroups};
inline constexpr TPowerShellContactsCalls PowerShellContactsCalls{TMSGraphCalltype::mgctSyncPowershellContacts};
inline constexpr TOfficeDeleteCalls OfficeDeleteCalls{TMSGraphCalltype::mgctDeleteGroup};
inline constexpr TOfficeCreateCalls OfficeCreateCalls{TMSGraphCalltype::mgctCreateUser, TMSGraphCalltype::mgctCreateGroup,
                                                      TMSGraphCalltype::mgctCreateEduTeam};
inline constexpr TTenantCallTypes TenantCallTypes{
    TMSGraphCalltype::mgctAccessToken,          TMSGraphCalltype::mgctDomeinen,
    TMSGraphCalltype::mgctLicenties,            TMSGraphCalltype::mgctTenant36,
    TMSGraphCalltype::mgctSyncPowershellGroups, TMSGraphCalltype::mgctGetContacts,
    TMSGraphCalltype::mgctSyncPowershellContacts, TMSGraphCalltype::mgctGetEduTeams};
inline constexpr TBetaCallTypes BetaCallTypes{TMSGraphCalltype::mgctUpdateContact, TMSGraphCalltype::mgctDeleteContact,
                                              TMSGraphCalltype::mgctGetContacts,
                                              TMSGraphCalltype::mgctSyncPowershellContacts};

inline constexpr std::array<QStringView, OfficeGroeptypeCount> cOfficeGroeptype{
    u"Instelling leerlingen (Beveiligingsgroep)",
    u"Instelling leerlingen (Office groep)",
    u"Instelling ouders (Distri lijst)",
    u"Instelling leerkrachten (Office groep)",
    u"Klas leerlingen (Beveiligingsgroep)",
    u"Klas leerlingen (Office groep)",
    u"Klas ouders (Distri lijst)",
    u"Klas leerkrachten (Office groep)",
    u"Klasgroep leerlingen (Beveiligingsgroep)",
    u"Klasgroep leerlingen (Office groep)",
    u"Klasgroep ouders (Distri lijst)",
    u"Klasgroep leerkrachten (Office groep)",
    u"Leseenheid leerlingen (Beveiligingsgroep)",
    u"Leseenheid leerlingen (Office groep)",
    u"Leseenheid ouders (Distri lijst)",
    u"Leseenheid leerkrachten (Office groep)",
    u"Leerlinggroep leerlingen (Beveiligingsgroep)",
    u"Leerlinggroep ouders (Distri lijst)",
    u"Leerlinggroep leerlingen (Office groep)",
    u"Instelling personeel (Beveiligingsgroep)",
    u"Klas personeel (Beveiligingsgroep)",
    u"Klasgroep personeel (Beveiligingsgroep)",
    u"Leseenheid personeel (Beveiligingsgroep)",
    u"Team",
    u"Ongeldig",
};

namespace Detail {
constexpr TEnumSet<TOfficeGroeptype> GroepSet(std::initializer_list<int> ordinals)
{
    TEnumSet<TOfficeGroeptype> result;
    for (int n : ordinals)
        result.insert(static_cast<TOfficeGroeptype>(n));
    return result;
}
} // namespace Detail

inline constexpr TSecurityGroups SecurityGroups = Detail::GroepSet({0, 4, 8, 12, 16, 19, 20, 21, 22});
inline constexpr TDistributionLists DistributionLists = Detail::GroepSet({2, 6, 10, 14, 17});
inline constexpr TUnifiedGroups Unifiedgroups = Detail::GroepSet({1, 3, 5, 7, 9, 11, 13, 15, 18});
inline constexpr TOfficeGroepenInstelling OfficeGroepenInstelling = Detail::GroepSet({0, 1, 2, 3, 19});
inline constexpr TOfficeGroepenKlas OfficeGroepenklas = Detail::GroepSet({4, 5, 6, 7, 20});
inline constexpr TOfficeGroepenKlasgroep OfficeGroepenKlasgroep = Detail::GroepSet({8, 9, 10, 11, 21});
inline constexpr TOfficeGroepenLeseenheid OfficeGroepenLesEenheid = Detail::GroepSet({12, 13, 14, 15, 22});
inline constexpr TOfficeGroepenLeerlinggroep OfficeGroepenLeerlinggroep = Detail::GroepSet({16, 17, 18});
inline constexpr TOfficegroepenLeerlingen OfficeGroepenLeerlingen =
    Detail::GroepSet({0, 1, 4, 5, 8, 9, 12, 13, 16, 18});
inline constexpr TOfficegroepenPersoneel OfficeGroepenPersoneel = Detail::GroepSet({7, 11, 15, 20, 21, 22});
inline constexpr TOfficeGroepenPersoneelIS OfficegroepenPersoneelIS = Detail::GroepSet({3, 19});
inline constexpr TOfficeGroepenLLEntiteit OfficeGroepenLLEntiteit =
    Detail::GroepSet({0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 16, 17, 18});
inline constexpr TOfficeGroepenPSEntiteit OfficeGroepenPSEntiteit = Detail::GroepSet({3, 7, 11, 15, 19, 20, 21, 22});

inline constexpr std::array<QStringView, OfficeIDStatusObjectCount> cOfficeIDStatusObject{
    u"Nieuw record",         u"Creatie gepland",      u"Creatie mislukt", u"Creatie ok",
    u"Verwijdering gepland", u"Verwijdering mislukt", u"Verwijderd",      u"Update mislukt",
};
inline constexpr TToCreateStatus TeCreerenstatus{TOfficeIDStatusObject::OSONew, TOfficeIDStatusObject::OSOSchCreate,
                                                 TOfficeIDStatusObject::OSOCreateFailed,
                                                 TOfficeIDStatusObject::OSODeleted};
inline constexpr TCreatedStatus CreatedStatus{TOfficeIDStatusObject::OSOCreated, TOfficeIDStatusObject::OSOSchedDelete,
                                              TOfficeIDStatusObject::OSODeleteFailed,
                                              TOfficeIDStatusObject::OSOUpdateFailed};

inline constexpr std::array<QStringView, 2> cAPIVersion{u"V1.0/", u"beta/"};
inline constexpr std::array<QStringView, 2> CCommunicatieEntiteitTypes{u"Leerlingen", u"Personeel"};
inline constexpr std::array<QStringView, 5> cOfficeIDType{u"Leerling", u"Personeel", u"Groep", u"Contacten", u"Geen"};
inline constexpr std::array<QStringView, 8> cOffice365GroepDetailType{
    u"Klas", u"Klasgroep", u"Leseenheid", u"Leerlinggroep", u"Instelling", u"Individu", u"Lesverdeling", u"Lesgroep"};
inline constexpr std::array<QStringView, 7> cListGroupTYpes{
    u"All", u"Office365", u"DistributionList", u"SecurityGroup", u"MailEnabledSecurity", u"Education classes",
    u"Unknown"};
inline constexpr std::array<QStringView, 3> cVakantieSyncDate{u"30/06/jjjj en 01/09/jjjj", u"30/06/jjjj",
                                                              u"01/09/jjjj"};
inline constexpr std::array<QStringView, 8> cGetEntiteitFrom{u"OCE", u"LLISID", u"PSISID", u"IUID",
                                                             u"DVID", u"A",      u"LLKLID", u"PSKLID"};
inline constexpr std::array<QStringView, 7> cO365SchedulerLogType{
    u"Start", u"Stop", u"Telling acties", u"Fout", u"log", u"Verwijdering acties", u"Gedetailleerde log"};
inline constexpr std::array<QStringView, 2> cMSGraphLogSourceType{u"Auzure active directory", u"Office ID"};
inline constexpr std::array<QStringView, 8> cGroupBeheeerActionDescriptions{
    u"Creatie groepen",
    u"Annuleren groepen",
    u"Synchroniseer groepsleden",
    u"Annuleren O365 klasgroepen voor klassen met 1 klasgroep",
    u"Discrepanties office groepsnaam - qumo groepen",
    u"Office groepen zonder qumo groepen annuleren",
    u"Instellen moderator",
    u"Groepen verwijderen uit Qumo",
};
inline constexpr std::array<QStringView, 3> COpbouwGroepsnaam{u"code instelling+code groep",
                                                              u"code groep+code instelling", u"code groep"};
inline constexpr std::array<QStringView, 6> cOpbouwWeergaveNaam{
    u"achternaam, voornaam", u"achternaam, roepnaam", u"achternaam voornaam",
    u"achternaam roepnaam",  u"voornaam achternaam",  u"roepnaam achternaam"};

// The pattern, "@" and an example domain.
inline constexpr std::array<QStringView, OpbouwGebruikersNaamCount> cOpbouwGebruikersNaam{
    u"voornaam.achternaam@schoolvoorbeeld.be",
    u"achternaam.voornaam@schoolvoorbeeld.be",
    u"voornaam_achternaam@schoolvoorbeeld.be",
    u"achternaam_voornaam@schoolvoorbeeld.be",
    u"roepnaam.achternaam@schoolvoorbeeld.be",
    u"achternaam.roepnaam@schoolvoorbeeld.be",
    u"roepnaam_achternaam@schoolvoorbeeld.be",
    u"achternaam_roepnaam@schoolvoorbeeld.be",
    u"v.achternaam@schoolvoorbeeld.be",
    u"voornaamachternaam@schoolvoorbeeld.be",
    u"achternaamvoornaam@schoolvoorbeeld.be",
    u"roepnaamachternaam@schoolvoorbeeld.be",
    u"achternaamroepnaam@schoolvoorbeeld.be",
    u"eerstelettervoornaamachternaam@schoolvoorbeeld.be",
    u"ID@schoolvoorbeeld.be",
    u"PersoneelCode@schoolvoorbeeld.be",
};

inline constexpr std::array<QStringView, 3> cScheidingsTekenGroepsnaam{u"_", u".", u"-"};
inline constexpr std::array<QStringView, 3> cScheidingsTekenGroepsnaamDesc{u"liggend streepje (_)", u"punt (.)",
                                                                           u"koppelteken (-)"};

inline constexpr std::array<char16_t, 4> cInvalidMailChars{u')', u' ', u'(', u'&'};

// The names of a standard group. Raises Exception "Domein nodig voor creatie
// groep" for an empty domain and "Interne fout: CreateGroepNames: onbekend
// groeptype" for a kind that is no standard group.
TENANTMODEL_EXPORT TGroupName CreateGroepNames(const TO365GroupData& AGroupData, TOpbouwGroepsNaam AOpbouw,
                                               const QString& AScheiding, const QString& ADomain,
                                               TOfficeGroeptype AGroepType);

// The Dutch text of an HTTP status; "Onbekende status" for others.
TENANTMODEL_EXPORT QString GetMSGraphResponseDescription(int AStatus);

} // namespace MSGraphTypes
