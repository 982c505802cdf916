#include "CommunicatieEntiteit.h"

#include "comn/Cliconf.h"
#include "comn/Mgrapp.h"
#include "db/Db.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"

#include <QDebug>

#include <atomic>

namespace CommunicatieEntiteit {

namespace {

std::atomic<bool> GShippedPrefixWarned{false};

bool HasSettingsFile()
{
    return !Mgrapp::ApplicationManager().ApplicationKey().isEmpty();
}

QString ReadPrefix(QStringView key, QStringView shipped)
{
    if (!HasSettingsFile())
        return shipped.toString();
    const auto ini = Cliconf::CreateIniFile(QString(), false);
    const QString value = ini->ReadString(PaswoordPrefixSection.toString(), key.toString(), QString());
    return value.isEmpty() ? shipped.toString() : value;
}

void WritePrefix(QStringView key, const QString& prefix)
{
    const auto ini = Cliconf::CreateIniFile(QString(), true);
    if (prefix.isEmpty())
        ini->DeleteKey(PaswoordPrefixSection.toString(), key.toString());
    else
        ini->WriteString(PaswoordPrefixSection.toString(), key.toString(), prefix);
    ini->UpdateFile();
}

QStringView SettingKey(TCommunicatieEntiteitType type)
{
    return type == TCommunicatieEntiteitType::cetPersoneel ? PaswoordPrefixPSKey : PaswoordPrefixLLKey;
}

QString Population(TCommunicatieEntiteitType type)
{
    return type == TCommunicatieEntiteitType::cetPersoneel ? QStringLiteral("personeel") : QStringLiteral("leerlingen");
}

} // namespace

QString PaswoordPrefixLL()
{
    return ReadPrefix(PaswoordPrefixLLKey, DefaultPaswoordPrefixLL);
}

QString PaswoordPrefixPS()
{
    return ReadPrefix(PaswoordPrefixPSKey, DefaultPaswoordPrefixPS);
}

void SetPaswoordPrefixLL(const QString& prefix)
{
    WritePrefix(PaswoordPrefixLLKey, prefix);
}

void SetPaswoordPrefixPS(const QString& prefix)
{
    WritePrefix(PaswoordPrefixPSKey, prefix);
}

bool IsShippedPaswoordPrefix(const QString& prefix)
{
    return prefix == DefaultPaswoordPrefixLL || prefix == DefaultPaswoordPrefixPS;
}

QString ShippedPaswoordPrefixWarning(TCommunicatieEntiteitType type)
{
    return Sysutils::Format(
        QStringLiteral("Het paswoordprefix voor Office 365-accounts van %s is nog de standaardwaarde van het "
                       "programma. Iedereen die het programma kent, kan zo het eerste paswoord van een nieuwe "
                       "account raden. Stel een eigen prefix in (instelling %s)."),
        {Population(type), SettingKey(type).toString()});
}

void ResetShippedPrefixWarning()
{
    GShippedPrefixWarned = false;
}

QList<TOfficeGroeptype> ToegelatenGroeptypes(TCommunicatieEntiteitType type, int flags)
{
    struct TToegelaten
    {
        int Groeptype;
        int Bit;
    };
    static constexpr TToegelaten cLeerlingen[] = {{0, 7},   {1, 8},   {2, 9},   {4, 10},  {5, 11},
                                                  {6, 12},  {8, 13},  {9, 14},  {10, 15}, {12, 16},
                                                  {13, 17}, {14, 18}, {16, 19}, {17, 20}, {18, 25}};
    static constexpr TToegelaten cPersoneel[] = {{3, 21}, {7, 22}, {11, 23}, {15, 24}};
    QList<TOfficeGroeptype> result;
    const auto add = [&result, flags](const auto& table) {
        for (const TToegelaten& entry : table)
            if ((static_cast<quint32>(flags) >> entry.Bit) & 1u)
                result << static_cast<TOfficeGroeptype>(entry.Groeptype);
    };
    if (type == TCommunicatieEntiteitType::cetPersoneel)
        add(cPersoneel);
    else
        add(cLeerlingen);
    return result;
}

} // namespace CommunicatieEntiteit

// --- field map ---------------------------------------------------------------------------

TCommunicatieEntiteitFieldMap::TCommunicatieEntiteitFieldMap(TDataSet* dataSet) : TFieldMap(dataSet)
{
    TCommunicatieEntiteitFieldMap::InitFields();
}

TCommunicatieEntiteitFieldMap::~TCommunicatieEntiteitFieldMap() = default;

void TCommunicatieEntiteitFieldMap::InitFields()
{
    TFieldMap::InitFields();
    FOCEID = FieldByName(QStringLiteral("OCE_ID"));
    FOCEFlags = FieldByName(QStringLiteral("OCE_FLAGS"));
    FOCECode = FieldByName(QStringLiteral("OCE_CODE"));
    FOCENaam = FieldByName(QStringLiteral("OCE_NAAM"));
    FOCEScheidingGroepen = FieldByName(QStringLiteral("OCE_SCHEIDINGGROEPEN"));
    FOCEExternSysteemID = FieldByName(QStringLiteral("OCE_EXTERNSYSTEEM_FK"));
    FOCEEntiteitTYpe = FieldByName(QStringLiteral("OCE_TYPE"));
    FOCEOpbouwGebruikersnaam = FieldByName(QStringLiteral("OCE_OPBOUWGEBRUIKERSNAAM"));
    FOCEOpbouwWeergaveNaam = FieldByName(QStringLiteral("OCE_OPBOUWWEERGAVENAAM"));
    FOCEOpbouwGroepsnaam = FieldByName(QStringLiteral("OCE_OPBOUWGROEPSNAAM"));
    FDomain = FieldByName(QStringLiteral("ES_DOMAIN"));
    FDomainID = FieldByName(QStringLiteral("ES_ID"));
    FVakantieSyncDate = FieldByName(QStringLiteral("OCE_ISGROEPVAKANTIESYNCDATE"));
    FAADID = FieldByName(QStringLiteral("ES_SOURCE_FK"));
    FAADFlags = FieldByName(QStringLiteral("AAD_FLAGS"));
    FLogUntil = FieldByName(QStringLiteral("AAD_LOGUNTIL"));
    FOCEFlagsBis = FieldByName(QStringLiteral("OCE_FLAGSBIS"));
}

// --- entity ----------------------------------------------------------------------------------

TCommunicatieEntiteit::TCommunicatieEntiteit(TComponent* AOwner) : TComponent(AOwner) {}

TCommunicatieEntiteit::~TCommunicatieEntiteit() = default;

void TCommunicatieEntiteit::Clear()
{
    FDomain.clear();
    FScheidingGroepen.clear();
    FID = -1;
    FFlags = 0;
}

void TCommunicatieEntiteit::SetEntiteit(TCommunicatieEntiteitType value)
{
    FEntiteitType = value;
    switch (value) {
    case TCommunicatieEntiteitType::cetLeerling:
        FPaswoordPrefix = CommunicatieEntiteit::PaswoordPrefixLL();
        break;
    case TCommunicatieEntiteitType::cetPersoneel:
        FPaswoordPrefix = CommunicatieEntiteit::PaswoordPrefixPS();
        break;
    default:
        throw Exception(QStringLiteral("Interne fout: onbekende entiteitype in TCommunicatieEntiteit.SetEntiteit"));
    }
    if (CommunicatieEntiteit::IsShippedPaswoordPrefix(FPaswoordPrefix)
        && !CommunicatieEntiteit::GShippedPrefixWarned.exchange(true))
        qWarning().noquote() << CommunicatieEntiteit::ShippedPaswoordPrefixWarning(value);
}

namespace {

// A pattern number outside its enumeration would build empty or wrong names
// for every account of the entity; refuse the row instead.
template <typename E>
E CheckedEnum(TField* field, int count, const QString& code, const char* column)
{
    const int value = field->AsInteger();
    if (value < 0 || value >= count)
        throw Exception(Sysutils::Format(
            QStringLiteral("Communicatie-entiteit %s: ongeldige waarde %d in %s"),
            {code, value, QString::fromLatin1(column)}));
    return static_cast<E>(value);
}

} // namespace

void TCommunicatieEntiteit::LoadFromFieldMap(TCommunicatieEntiteitFieldMap& FM)
{
    FID = FM.OCEID()->AsInteger();
    FDomain = FM.Domain()->AsString();
    FDomainID = FM.DomainID()->AsInteger();
    SetEntiteit(static_cast<TCommunicatieEntiteitType>(FM.OCEEntiteitTYpe()->AsInteger()));
    FScheidingGroepen = FM.OCEScheidingGroepen()->AsString();
    FFlags = FM.OCEFlags()->AsInteger();
    FExternSysteem = FM.OCEExternSysteemID()->AsInteger();
    FCode = FM.OCECode()->AsString();
    FNaam = FM.OCENaam()->AsString();
    FOpbouwGebruikersNaam = CheckedEnum<TOpbouwGebruikersNaam>(FM.OCEOpbouwGebruikersnaam(),
                                                               OpbouwGebruikersNaamCount, FCode,
                                                               "OCE_OPBOUWGEBRUIKERSNAAM");
    FOpbouwWeergaveNaam = CheckedEnum<TOpbouwWeergaveNaam>(
        FM.OCEOpbouwWeergaveNaam(), int(MSGraphTypes::cOpbouwWeergaveNaam.size()), FCode, "OCE_OPBOUWWEERGAVENAAM");
    FOpbouwGroepsNaam = CheckedEnum<TOpbouwGroepsNaam>(
        FM.OCEOpbouwGroepsnaam(), int(MSGraphTypes::COpbouwGroepsnaam.size()), FCode, "OCE_OPBOUWGROEPSNAAM");
    FVakantieSyncDate = CheckedEnum<TVakantieSynDate>(
        FM.VakantieSyncDate(), int(MSGraphTypes::cVakantieSyncDate.size()), FCode, "OCE_ISGROEPVAKANTIESYNCDATE");
    FAADID = FM.AADID()->AsInteger();
    FAADFlags = FM.AADFlags()->AsInteger();
    FLogUntil = FM.LogUntil()->AsDateTime();
    FFlagsBis = FM.OCEFlagsBis()->AsInteger();
}
