#include "O365powershellregels.h"

#include "O365powershell.h"

#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Win1252.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cstdlib>

namespace O365powershellregels {

namespace {

// The remote PowerShell endpoint of Exchange Online.
constexpr auto cExchangeOnlineUri = "https://outlook.office365.com/powershell";
constexpr qint64 cMsPerDag = 24LL * 60 * 60 * 1000;

// Whole days between two moments, as the runtime library counts them.
qint64 HeleDagen(const QDateTime& a, const QDateTime& b)
{
    return std::llabs(a.msecsTo(b)) / cMsPerDag;
}

} // namespace

QStringList TenantVelden()
{
    return {S("AAD_ID"), S("AAD_POWERSHELLUSER"), S("AAD_POWERSHELLCREDFILE"), S("AAD_TENANT"),
            S("AAD_POWERSHELLAPPID"), S("AAD_POWERSHELLCERTTHUMB")};
}

QString PsString(const QString& value)
{
    return O365powershell::PsString(value);
}

QStringList ScriptRegels(const TAanmelding& aanmelding, const QStringList& commands)
{
    QStringList lines;
    const bool wachtwoord = aanmelding.AppID.isEmpty();
    if (wachtwoord) {
        const QString expressie = aanmelding.Password.isEmpty() ? S("Get-Content ") + PsString(aanmelding.CredFile)
                                                                : PsString(aanmelding.Password);
        lines << S("Import-Module MSOnline") << S("$Username = ") + PsString(aanmelding.User)
              << S("$Password = ") + expressie + S(" | ConvertTo-SecureString")
              << S("$UserCredential = New-Object System.Management.Automation.PSCredential $Username, $Password")
              << S("$O365Session = New-PSSession \u2013ConfigurationName Microsoft.Exchange -ConnectionUri ")
                     + S(cExchangeOnlineUri) + S(" -Credential $UserCredential -Authentication Basic -AllowRedirection")
              << S("Import-PSSession $O365Session -AllowClobber")
              << S("Connect-MsolService \u2013Credential $UserCredential");
    } else {
        lines << S("Connect-ExchangeOnline -CertificateThumbPrint ") + PsString(aanmelding.CertThumb) + S(" -AppID ")
                     + PsString(aanmelding.AppID) + S(" -Organization ") + PsString(aanmelding.Tenant);
    }
    const int count = int(commands.size());
    for (int i = 0; i < count; ++i) {
        lines << commands.at(i);
        lines << S("Write-Output \"")
                     + Sysutils::Format(S("Tussentijdse status: lijn %d van %d verwerkt"), {i + 1, count})
                     + QLatin1Char('"');
    }
    lines << (wachtwoord ? S("Remove-PSSession $O365Session") : S("Disconnect-ExchangeOnline -Confirm:$false"));
    lines << S("Write-Output \"Einde verwerking\"");
    return lines;
}

QByteArray ScriptBytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += Win1252::Encode(line);
        bytes += "\r\n";
    }
    return bytes;
}

void SchrijfScript(const QString& fileName, const QStringList& lines)
{
    const auto fout = [](const QString& reden) {
        Qumoutils::RaiseClientError(S("Fout bij het aanmaken van het exportbestand: %s"), {reden});
    };
    if (fileName.trimmed().isEmpty())
        fout(S("geen bestandsnaam"));
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        fout(file.errorString());
    const QByteArray bytes = ScriptBytes(lines);
    if (file.write(bytes) != bytes.size()) {
        const QString reden = file.errorString();
        file.cancelWriting();
        fout(reden);
    }
    if (!file.commit())
        fout(file.errorString());
}

bool IsPowershellPad(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.isFile() && info.fileName().compare(S("powershell.exe"), Qt::CaseInsensitive) == 0;
}

QStringList ImportHoofding()
{
    return {S("QumoID"), S("LL_PS"), S("UserPrincipalName"), S("ObjectId"), S("Licentie")};
}

QStringList SplitsLijn(const QString& line)
{
    return O365powershell::SplitsLijn(line);
}

TImportControle ControleerImport(const QStringList& lines)
{
    TImportControle result;
    result.Log << S("Start checken structuur");
    result.Log << Sysutils::Format(S("%d records gelezen"), {int(lines.size()) - 1});
    const int opening = int(result.Log.size());
    const QStringList hoofding = ImportHoofding();
    for (int i = 0; i < lines.size(); ++i) {
        const int lijn = i + 1;
        const QStringList velden = SplitsLijn(lines.at(i));
        const bool vijf = velden.size() == ImportVelden;
        if (!vijf)
            result.Log << Sysutils::Format(S("lijn %d bevat geen 5 velden"), {lijn});
        if (i == 0) {
            bool gelijk = vijf;
            for (int k = 0; gelijk && k < ImportVelden; ++k)
                gelijk = velden.at(k).compare(hoofding.at(k), Qt::CaseInsensitive) == 0;
            if (!gelijk)
                result.Log << S("Hoofding heeft niet de verwachte structuur");
            continue;
        }
        if (!vijf)
            continue;
        const QString soort = velden.at(1);
        if (!soort.isEmpty() && soort.compare(S("L"), Qt::CaseInsensitive) != 0
            && soort.compare(S("P"), Qt::CaseInsensitive) != 0)
            result.Log << Sysutils::Format(S("lijn %d veld LL_PS bevat niet L of P (huidige waarde: %s)"), {lijn, soort});
        const QString adres = velden.at(2);
        if (!adres.isEmpty() && !TQumoEmail::ValidEmail(adres))
            result.Log << Sysutils::Format(
                S("lijn %d veld Userprincipalname bevat geen geldig mailadres (huidige waarde: %s)"), {lijn, adres});
        const QString licentie = velden.at(4);
        if (!licentie.isEmpty() && licentie.compare(S("J"), Qt::CaseInsensitive) != 0
            && licentie.compare(S("N"), Qt::CaseInsensitive) != 0)
            result.Log << Sysutils::Format(S("lijn %d veld Licentie bevat niet J of N (huidige waarde: %s)"),
                                           {lijn, licentie});
    }
    result.Ok = result.Log.size() == opening;
    if (result.Ok)
        result.Log << S("Structuur bestand ok");
    return result;
}

bool PeriodeToegelaten(const QDateTime& van, const QDateTime& tot)
{
    return van.isValid() && tot.isValid() && HeleDagen(van, tot) < 8;
}

bool VanafToegelaten(const QDate& vanaf, const QDate& serverDatum)
{
    return vanaf.isValid() && serverDatum.isValid() && std::llabs(vanaf.daysTo(serverDatum)) < 8;
}

QStringList Prioriteiten()
{
    return {S("Idle"), S("Lowest"), S("Lower"), S("Normal"), S("Higher"), S("Highest"), S("TimeCritical")};
}

QStringList Logniveaus()
{
    return {S("Uitzonderingen"), S("Normaal"), S("Debug")};
}

QVariantList Config425Waarden(TConfig425 config)
{
    if (config.Threads && config.Prioriteit < 0)
        config.Prioriteit = PrioriteitLowest;
    return {config.Databank, config.Threads, config.Aantal, config.Prioriteit, config.Logniveau};
}

} // namespace O365powershellregels
