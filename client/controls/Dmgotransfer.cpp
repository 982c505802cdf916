#include "Dmgotransfer.h"

#include "comn/Cliconf.h"
#include "comn/Qumoutils.h"
#include "net/Mailer.h"
#include "net/Secrets.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"

#include <QFileInfo>

namespace {

const char* const cSection = "GemeenschapsOnderwijs";
// Sealed passwords carry the section's name, so a value copied from
// another section does not open here.
const char* const cPasswordKey = "GemeenschapsOnderwijs";

} // namespace

namespace Dmgotransfer {

QString SFileCopied()
{
    return S("Het zendingsbestand werd met succes naar de server gekopieerd");
}

} // namespace Dmgotransfer

TGOTransferDataModule::TGOTransferDataModule(QObject* owner) : QObject(owner)
{
    FFTPGo.UserName = S("qumo");
    FFTPGo.Password = S("Tq4mVr7K");
    DataModuleCreate();
}

TGOTransferDataModule::~TGOTransferDataModule() = default;

QString TGOTransferDataModule::SettingsSection()
{
    return S(cSection);
}

void TGOTransferDataModule::DataModuleCreate()
{
    const std::unique_ptr<TMemIniFile> ini = Cliconf::CreateIniFile(QString(), false);
    const QString section = SettingsSection();
    const QString passwordIdent = S("FTPPassword");
    if (!ini->SectionExists(section))
        return;
    Filetransfer::LoadSettings(*ini, section, S(cPasswordKey), FFTPGo);
    FDirPrefix = ini->ReadString(section, S("FTPDir"), FDirPrefix);
    // A password typed into the file by hand is taken once and kept sealed
    // from then on.
    const QString stored = ini->ReadString(section, passwordIdent, QString());
    if (!stored.isEmpty() && !Secrets::IsSealed(stored)) {
        FFTPGo.Password = stored;
        Mailer::SavePassword(*ini, section, passwordIdent, S(cPasswordKey), stored);
        ini->UpdateFile();
    }
}

QString TGOTransferDataModule::InstellingMap(const QString& dirPrefix, const QString& instNr)
{
    QString folder = dirPrefix;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + instNr;
}

QString TGOTransferDataModule::RemoteFileName(const QDateTime& moment, const QString& fileName)
{
    return Sysutils::FormatDateTime(S("yymmddhh_nn_ss"), moment) + QFileInfo(fileName).fileName();
}

void TGOTransferDataModule::TransferFile(const QString& AInstNr, const QString& AFileName)
{
    if (FFTPGo.Host.trimmed().isEmpty())
        Qumoutils::RaiseClientError(
            S("Er is geen server van het Gemeenschapsonderwijs ingesteld: vul \"FTPHost\" in, in de sectie "
              "[%s] van het instellingenbestand %s."),
            {SettingsSection(), Cliconf::GetSettingsIniFileName()});
    TQumoFileTransfer ftp(FFTPGo);
    ftp.OnProgress = [this](qint64, qint64) {
        if (OnProgress)
            OnProgress(*this);
    };
    // Connection and login errors reach the caller as they are.
    ftp.List(QString());
    const QString folder = InstellingMap(FDirPrefix, AInstNr);
    try {
        ftp.List(folder);
    } catch (const EFileTransferError&) {
        try {
            ftp.MakeDir(folder);
        } catch (EFileTransferError& e) {
            e.SetMessage(Sysutils::Format(S("Kon de map voor de instelling %s niet aanmaken:\r\n"), {AInstNr})
                         + e.Message());
            throw;
        }
        try {
            ftp.List(folder);
        } catch (EFileTransferError& e) {
            e.SetMessage(Sysutils::Format(S("Kon de map voor de instelling %s niet kiezen:\r\n"), {AInstNr})
                         + e.Message());
            throw;
        }
    }
    const QDateTime moment = Now ? Now() : QDateTime::currentDateTime();
    ftp.UploadFile(AFileName, folder + QLatin1Char('/') + RemoteFileName(moment, AFileName));
}
