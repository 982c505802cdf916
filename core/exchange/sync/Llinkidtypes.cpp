#include "exchange/sync/Llinkidtypes.h"

#include "comn/Cliconf.h"
#include "comn/Qumoutils.h"
#include "rtl/Inifiles.h"

QUMO_BEGIN_CLASS(TLLinkIDSchoolCredentials, TSchoolCredentials)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TLLinkIDSchoolConfig, TInstellingGroepConfig)
    .Object<TSchoolCredentials>("SchoolCredentials", &TLLinkIDSchoolConfig::GetSchoolCredentials)
QUMO_END_CLASS

namespace {

const QString cSectie = QStringLiteral("LLinkID");
const QString cSleutel = QStringLiteral("EncryptKey");

} // namespace

QString TLLinkIDSchoolCredentials::DefaultEncryptKey()
{
    return QStringLiteral("LLk7Qmo");
}

QString TLLinkIDSchoolCredentials::ReadEncryptKey(TCustomIniFile& ini)
{
    const QString key = ini.ReadString(cSectie, cSleutel, QString());
    return key.isEmpty() ? DefaultEncryptKey() : key;
}

QString TLLinkIDSchoolCredentials::EncryptKey() const
{
    std::unique_ptr<TMemIniFile> ini;
    try {
        ini = Cliconf::CreateIniFile(QString(), false);
    } catch (const EQumoError&) {
        // No settings file yet: the default key.
        return DefaultEncryptKey();
    }
    return ReadEncryptKey(*ini);
}

TLLinkIDSchoolConfig::TLLinkIDSchoolConfig() = default;
TLLinkIDSchoolConfig::~TLLinkIDSchoolConfig() = default;

TSchoolCredentials* TLLinkIDSchoolConfig::GetSchoolCredentials() const
{
    if (!FSchoolCredentials)
        FSchoolCredentials = std::make_unique<TLLinkIDSchoolCredentials>();
    return FSchoolCredentials.get();
}

void TLLinkIDSchoolConfig::SetSchoolCredentials(TSchoolCredentials* value)
{
    if (value != FSchoolCredentials.get())
        FSchoolCredentials.reset(value);
}
