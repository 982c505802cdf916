#pragma once
// The rules of a tenant record as the tenant screen applies them: the
// application type that can no longer be saved, the token fields a type
// change clears, the sender of the PowerShell warning that must belong to
// the tenant, the warning kept as JSON, the recipient lists, when the
// domains and licences can be fetched, and the texts of the communication
// log. The tokens a type change or a new secret clears are cleared by the
// server, which alone holds them.

#include <QString>
#include <QStringList>

class TAzureADPowershellErrorConfig;

namespace Tenantregels {

inline constexpr int TypeSysteemEigen = 0;
inline constexpr int TypeWebApp = 1;

// Raises the refusal of type 0.
void ControleerType(int appType);

// The sender's domain must be one of the tenant's (exact match); an empty
// sender is accepted. Raises EClientError.
void ControleerAfzender(const QString& afzender, const QStringList& domeinen);

// The warning as the tenant keeps it.
struct TWaarschuwing
{
    QString Afzender;
    QStringList Aan;
    QStringList CC;
    QStringList BCC;
};
QString WaarschuwingNaarJson(const TWaarschuwing& waarschuwing);
// Empty for an empty text; the run-time library's JSON error for a text
// that is no JSON object.
TWaarschuwing WaarschuwingUitJson(const QString& json);

// Whether an address can be added to a recipient list.
bool KanToevoegen(const QString& adres, const QStringList& lijst);

// Whether the domains and licences can be fetched.
bool KanOphalen(bool heeftRefreshToken, bool heeftSecret);

// The hint of the secret field.
QString SecretHint(bool heeftSecret);

// The texts of a logged call.
QString RequestTypeTekst(int requestType);
QString BronTekst(int sourceType);
QString StatusTekst(int status);

} // namespace Tenantregels
