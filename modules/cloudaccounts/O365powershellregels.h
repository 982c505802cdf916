#pragma once
// The rules of the PowerShell export, the user import and the scheduled-job
// screens of Office 365, without widgets: the script a tenant's queued
// commands become (sign-in lines, one status line per command, the closing
// lines, Windows-1252 with CR LF), the check of an import file with its log,
// the periods the logs may fetch and the configuration data of jobs 425,
// 428 and 434.
//
//     const QStringList lines = O365powershellregels::ScriptRegels(aanmelding, commands);
//     O365powershellregels::SchrijfScript(fileName, lines);   // raises on failure, no half file

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace O365powershellregels {

// The sign-in data of a tenant (AZUREAD): a password sign-in when AppID is
// empty, else a certificate sign-in.
struct TAanmelding
{
    QString User;       // AAD_POWERSHELLUSER
    QString CredFile;   // AAD_POWERSHELLCREDFILE
    QString Password;   // AAD_POWERSHELLPASSWORD, an encrypted standard string
    QString Tenant;     // AAD_TENANT
    QString AppID;      // AAD_POWERSHELLAPPID
    QString CertThumb;  // AAD_POWERSHELLCERTTHUMB
};

// The tenant fields the export reads from its master. The password is not
// among them: the server keeps it from every list and hands it to the export
// alone (DSPO365PowerShellWachtwoord) when a script is written.
QStringList TenantVelden();

// A PowerShell string literal of the value: in double quotes, with the
// back-tick, the dollar sign and every double quote (also the typographic
// ones PowerShell takes for one) escaped by a back-tick, so the value
// cannot leave its quotes or be expanded.
QString PsString(const QString& value);

// The whole script: the sign-in lines, each command followed by its status
// line ("lijn n van count"), the closing lines.
QStringList ScriptRegels(const TAanmelding& aanmelding, const QStringList& commands);
// The file's bytes: Windows-1252, every line ended by CR LF.
QByteArray ScriptBytes(const QStringList& lines);
// Writes the script into a temporary file beside `fileName` that takes the
// name only when it is complete, so a failure leaves an earlier file as it
// was and no half script. Raises "Fout bij het aanmaken van het
// exportbestand: %s".
void SchrijfScript(const QString& fileName, const QStringList& lines);

// Whether the path names an existing file called powershell.exe (any case).
bool IsPowershellPad(const QString& path);

// Bit 0 of OPS_FLAGS: a change of a moderator.
inline constexpr int ModeratorBit = 1;

// --- the user import

inline constexpr int ImportVelden = 5;
QStringList ImportHoofding();
// A line split as delimited text on ";" with '"' as quote, not strict:
// blanks and control characters outside quotes end a field too.
QStringList SplitsLijn(const QString& line);
// The check of the file's lines (the first the header); the log it writes,
// from "Start checken structuur" on, "Structuur bestand ok" at the end when
// nothing was wrong.
struct TImportControle
{
    QStringList Log;
    bool Ok = false;
};
TImportControle ControleerImport(const QStringList& lines);

// --- the logs

// The communication logs fetch only a period of less than eight whole days.
bool PeriodeToegelaten(const QDateTime& van, const QDateTime& tot);
// The scheduler log fetches from a day less than eight whole days before the
// server's date.
bool VanafToegelaten(const QDate& vanaf, const QDate& serverDatum);

// --- configurations of the scheduled jobs

// The platform's thread priorities, lowest first, without their prefix.
QStringList Prioriteiten();
// The log levels of the queue job's scheduler log.
QStringList Logniveaus();
inline constexpr int PrioriteitLowest = 1;
inline constexpr int LogniveauNormaal = 1;
inline constexpr int LogniveauDebug = 2;

struct TConfig425
{
    QString Databank;
    bool Threads = false;
    int Aantal = 1;
    int Prioriteit = -1;
    int Logniveau = -1;
};
// The five values (a ticked "Threads gebruiken" without priority takes
// Lowest).
QVariantList Config425Waarden(TConfig425 config);

} // namespace O365powershellregels
