#pragma once
// A communication entity: for which population (pupils or staff) accounts
// are made in which tenant domain, how account, display and group names are
// built, which standard groups and contacts the synchronisation keeps, and a
// few synchronisation switches. Loaded from one row of the entity provider.
//
// Default passwords of new accounts start with a prefix per population. The
// prefixes are settings of the workstation (settings ini, section
// "Office365", keys "PaswoordPrefixLL" and "PaswoordPrefixPS") whose shipped
// defaults every copy of the program knows; while a default is in use the
// first password of every new account can be guessed, so the program warns
// (once per run in the log, and on the Office 365 user screen). The prefix
// itself is never logged.

#include "tenantmodel_export.h"

#include "MSGraphTypes.h"
#include "classes/Classes.h"
#include "db/Fieldmap.h"
#include "rtl/Datetime.h"

#include <QList>
#include <QString>

class TDataSet;
class TField;

namespace CommunicatieEntiteit {

inline constexpr QStringView PaswoordPrefixSection = u"Office365";
inline constexpr QStringView PaswoordPrefixLLKey = u"PaswoordPrefixLL";
inline constexpr QStringView PaswoordPrefixPSKey = u"PaswoordPrefixPS";
// The shipped defaults.
inline constexpr QStringView DefaultPaswoordPrefixLL = u"k842_AB";
inline constexpr QStringView DefaultPaswoordPrefixPS = u"k842_CD";

// The prefixes in use: the settings ini's values, the shipped defaults when
// a key is missing or empty or when the program has no settings file (the
// application server, a tool without application key).
TENANTMODEL_EXPORT QString PaswoordPrefixLL();
TENANTMODEL_EXPORT QString PaswoordPrefixPS();
// Stores a prefix in the settings ini (an empty text brings the default back).
TENANTMODEL_EXPORT void SetPaswoordPrefixLL(const QString& prefix);
TENANTMODEL_EXPORT void SetPaswoordPrefixPS(const QString& prefix);

// Whether the prefix is one of the shipped defaults.
TENANTMODEL_EXPORT bool IsShippedPaswoordPrefix(const QString& prefix);
// The Dutch warning shown before a default password made with a shipped
// prefix is shown or copied (the prefix is not in it).
TENANTMODEL_EXPORT QString ShippedPaswoordPrefixWarning(TCommunicatieEntiteitType type);

// For tests: forget that this run already warned about a shipped prefix.
TENANTMODEL_EXPORT void ResetShippedPrefixWarning();

// The standard group kinds an entity allows, in the order the screens list
// them: for a pupils' entity (type 0) kinds 0, 1, 2, 4, 5, 6, 8, 9, 10, 12,
// 13, 14, 16, 17 and 18 by OCE_FLAGS bits 7 to 20 and 25; for a staff
// entity kinds 3, 7, 11 and 15 by bits 21 to 24. The staff security groups
// (kinds 19 to 22, bits 26 to 29) are never standard groups.
TENANTMODEL_EXPORT QList<TOfficeGroeptype> ToegelatenGroeptypes(TCommunicatieEntiteitType type, int flags);

} // namespace CommunicatieEntiteit

// The columns of an entity row. Every column must be there: a missing one
// raises the field map's error when the map is bound.
class TENANTMODEL_EXPORT TCommunicatieEntiteitFieldMap : public TFieldMap
{
public:
    explicit TCommunicatieEntiteitFieldMap(TDataSet* dataSet);
    ~TCommunicatieEntiteitFieldMap() override;

    void InitFields() override;

    TField* OCEID() const { return FOCEID; }
    TField* OCEFlags() const { return FOCEFlags; }
    TField* OCECode() const { return FOCECode; }
    TField* OCENaam() const { return FOCENaam; }
    TField* OCEScheidingGroepen() const { return FOCEScheidingGroepen; }
    TField* OCEExternSysteemID() const { return FOCEExternSysteemID; }
    TField* OCEEntiteitTYpe() const { return FOCEEntiteitTYpe; }
    TField* OCEOpbouwGebruikersnaam() const { return FOCEOpbouwGebruikersnaam; }
    TField* OCEOpbouwWeergaveNaam() const { return FOCEOpbouwWeergaveNaam; }
    TField* OCEOpbouwGroepsnaam() const { return FOCEOpbouwGroepsnaam; }
    TField* Domain() const { return FDomain; }
    TField* DomainID() const { return FDomainID; }
    TField* VakantieSyncDate() const { return FVakantieSyncDate; }
    TField* AADID() const { return FAADID; }
    TField* AADFlags() const { return FAADFlags; }
    TField* LogUntil() const { return FLogUntil; }
    TField* OCEFlagsBis() const { return FOCEFlagsBis; }

private:
    TField* FOCEID = nullptr;
    TField* FOCEFlags = nullptr;
    TField* FOCECode = nullptr;
    TField* FOCENaam = nullptr;
    TField* FOCEScheidingGroepen = nullptr;
    TField* FOCEExternSysteemID = nullptr;
    TField* FOCEEntiteitTYpe = nullptr;
    TField* FOCEOpbouwGebruikersnaam = nullptr;
    TField* FOCEOpbouwWeergaveNaam = nullptr;
    TField* FOCEOpbouwGroepsnaam = nullptr;
    TField* FDomain = nullptr;
    TField* FDomainID = nullptr;
    TField* FVakantieSyncDate = nullptr;
    TField* FAADID = nullptr;
    TField* FAADFlags = nullptr;
    TField* FLogUntil = nullptr;
    TField* FOCEFlagsBis = nullptr;
};

class TENANTMODEL_EXPORT TCommunicatieEntiteit : public TComponent
{
public:
    explicit TCommunicatieEntiteit(TComponent* AOwner = nullptr);
    ~TCommunicatieEntiteit() override;

    // Domain and separator empty, ID -1, option bits 0; the rest stays.
    void Clear();
    void LoadFromFieldMap(TCommunicatieEntiteitFieldMap& FM);
    // Stores the type and takes the password prefix of its population; warns
    // once per run in the log when that prefix is a shipped default.
    void SetEntiteit(TCommunicatieEntiteitType value);

    TCommunicatieEntiteitType EntiteitType() const { return FEntiteitType; }
    const QString& Domain() const { return FDomain; }
    void SetDomain(const QString& value) { FDomain = value; }
    int ID() const { return FID; }
    void SetID(int value) { FID = value; }
    TOpbouwGebruikersNaam OpbouwGebruikersNaam() const { return FOpbouwGebruikersNaam; }
    void SetOpbouwGebruikersNaam(TOpbouwGebruikersNaam value) { FOpbouwGebruikersNaam = value; }
    int Flags() const { return FFlags; }
    void SetFlags(int value) { FFlags = value; }
    int ExternSysteem() const { return FExternSysteem; }
    void SetExternSysteem(int value) { FExternSysteem = value; }
    const QString& Code() const { return FCode; }
    void SetCode(const QString& value) { FCode = value; }
    const QString& Naam() const { return FNaam; }
    void SetNaam(const QString& value) { FNaam = value; }
    const QString& ScheidingGroepen() const { return FScheidingGroepen; }
    void SetScheidingGroepen(const QString& value) { FScheidingGroepen = value; }
    TOpbouwWeergaveNaam OpbouwWeergaveNaam() const { return FOpbouwWeergaveNaam; }
    void SetOpbouwWeergaveNaam(TOpbouwWeergaveNaam value) { FOpbouwWeergaveNaam = value; }
    TOpbouwGroepsNaam OpbouwGroepsNaam() const { return FOpbouwGroepsNaam; }
    void SetOpbouwGroepsNaam(TOpbouwGroepsNaam value) { FOpbouwGroepsNaam = value; }
    const QString& PaswoordPrefix() const { return FPaswoordPrefix; }
    int DomainID() const { return FDomainID; }
    void SetDomainID(int value) { FDomainID = value; }
    TVakantieSynDate VakantieSyncDate() const { return FVakantieSyncDate; }
    void SetVakantieSyncDate(TVakantieSynDate value) { FVakantieSyncDate = value; }
    int AADID() const { return FAADID; }
    void SetAADID(int value) { FAADID = value; }
    int AADFlags() const { return FAADFlags; }
    void SetAADFlags(int value) { FAADFlags = value; }
    TDateTime LogUntil() const { return FLogUntil; }
    int FlagsBis() const { return FFlagsBis; }
    void SetFlagsBis(int value) { FFlagsBis = value; }

    // OCE_FLAGS
    bool CreateLeerlingGebruiker() const { return Bit(FFlags, 0); }
    bool CreatePersoneelGebruiker() const { return Bit(FFlags, 1); }
    bool VaderAlsContact() const { return Bit(FFlags, 2); }
    bool MoederAlsContact() const { return Bit(FFlags, 3); }
    bool VoogdAlsContact() const { return Bit(FFlags, 4); }
    bool ExternAdresAlsContact() const { return Bit(FFlags, 5); }
    bool EnkelGroepIndienLeerling() const { return Bit(FFlags, 6); }
    bool GroepMailSecInstellingLL() const { return Bit(FFlags, 7); }
    bool GroepUnifiedInstellingLL() const { return Bit(FFlags, 8); }
    bool GroepDistribInstellingOuders() const { return Bit(FFlags, 9); }
    bool GroepMailSecKlasLL() const { return Bit(FFlags, 10); }
    bool GroepUnifiedKlasLL() const { return Bit(FFlags, 11); }
    bool GroepDistribKlasOuders() const { return Bit(FFlags, 12); }
    bool GroepMailSecKlasgroepLL() const { return Bit(FFlags, 13); }
    bool GroepUnifiedKlasgroepLL() const { return Bit(FFlags, 14); }
    bool GroepDistribKlasgroepOuders() const { return Bit(FFlags, 15); }
    bool GroepMailSecLeseenheidLL() const { return Bit(FFlags, 16); }
    bool GroepUnifiedLeseenheidLL() const { return Bit(FFlags, 17); }
    bool GroepDistribLeseenheidOuders() const { return Bit(FFlags, 18); }
    bool GroepMailSecLeerlinggroepLL() const { return Bit(FFlags, 19); }
    bool GroepDistribLeerlinggroepOuders() const { return Bit(FFlags, 20); }
    bool GroepUnifiedInstellingPS() const { return Bit(FFlags, 21); }
    bool GroepUnifiedKlasPS() const { return Bit(FFlags, 22); }
    bool GroepUnifiedKlasgroepPS() const { return Bit(FFlags, 23); }
    bool GroepUnifiedLeseenheidPS() const { return Bit(FFlags, 24); }
    bool GroepUnifiedLeerlingGroepLL() const { return Bit(FFlags, 25); }
    bool GroepMailSecInstellingPS() const { return Bit(FFlags, 26); }
    bool GroepMailSecKlasPS() const { return Bit(FFlags, 27); }
    bool GroepMailSecKlasgroepPS() const { return Bit(FFlags, 28); }
    bool GroepMailSecLeseenheidPS() const { return Bit(FFlags, 29); }
    bool IgnoreEmailOntvanger() const { return Bit(FFlags, 30); }
    // OCE_FLAGSBIS
    bool AddTituToDistrKlas() const { return Bit(FFlagsBis, 0); }
    bool SyncPSStamboek() const { return Bit(FFlagsBis, 1); }
    bool SyncPSGebDatum() const { return Bit(FFlagsBis, 2); }
    bool SyncTeamsOn3006() const { return Bit(FFlagsBis, 4); }
    bool GeenExtraGebruiker() const { return Bit(FFlagsBis, 5); }
    // AAD_FLAGS
    bool KeepLog() const { return Bit(FAADFlags, 0); }

private:
    static bool Bit(int flags, int bit) { return (static_cast<quint32>(flags) >> bit) & 1u; }

    TCommunicatieEntiteitType FEntiteitType = TCommunicatieEntiteitType::cetLeerling;
    QString FDomain;
    int FID = -1;
    TOpbouwGebruikersNaam FOpbouwGebruikersNaam = TOpbouwGebruikersNaam::ognVoornaamPuntAchternaam;
    int FFlags = 0;
    int FExternSysteem = 0;
    QString FCode;
    QString FNaam;
    QString FScheidingGroepen;
    TOpbouwWeergaveNaam FOpbouwWeergaveNaam = TOpbouwWeergaveNaam::ownAchternaamKommaVoornaam;
    TOpbouwGroepsNaam FOpbouwGroepsNaam = TOpbouwGroepsNaam::ogrCodeinstellingCodeGroep;
    QString FPaswoordPrefix;
    int FDomainID = 0;
    TVakantieSynDate FVakantieSyncDate = TVakantieSynDate::vsdBoth;
    int FAADID = 0;
    int FAADFlags = 0;
    TDateTime FLogUntil = 0;
    int FFlagsBis = 0;
};
