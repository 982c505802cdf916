/*
 * Stateless checks and conversions that get their input as arguments and keep nothing between
 * calls. The two Controleer functions return silently when a value is accepted and raise a client
 * error when it is not; the others return a value. A warning travels as comma-separated texts
 * inside the mapper's config object, joined on the way out and split again by Lijst on the way in.
 */
#include "Tenantregels.h"

#include "MSGraphTypes.h"
#include "classes/Jsonmapper.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QJsonDocument>

namespace Tenantregels {

namespace {

QStringList Lijst(const QString& kommatekst)
{
    QStringList result;
    for (const QString& deel : kommatekst.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString adres = deel.trimmed();
        if (!adres.isEmpty())
            result << adres;
    }
    return result;
}

} // namespace

void ControleerType(int appType)
{
    if (appType == TypeSysteemEigen)
        Qumoutils::RaiseClientError(S("Toepassingstype systeem eigen kan niet meer gebruikt worden.") + S("\n")
                                    + S("Gelieve een Web-app/-API te registreren."));
}

void ControleerAfzender(const QString& afzender, const QStringList& domeinen)
{
    if (afzender.trimmed().isEmpty())
        return;
    const QString domein = TMSGraphTypes::Splitmail(afzender).Domain;
    if (!domeinen.contains(domein))
        Qumoutils::RaiseClientError(S("Domein van de afzender moet een domein zijn dat behoort tot de tenant"));
}

QString WaarschuwingNaarJson(const TWaarschuwing& waarschuwing)
{
    TAzureADPowershellErrorConfig config;
    config.SetFrom(waarschuwing.Afzender);
    config.Set_To(waarschuwing.Aan.join(QLatin1Char(',')));
    config.SetCC(waarschuwing.CC.join(QLatin1Char(',')));
    config.SetBCC(waarschuwing.BCC.join(QLatin1Char(',')));
    return Jsonmapper::ObjectToJsonString(config);
}

TWaarschuwing WaarschuwingUitJson(const QString& json)
{
    TWaarschuwing result;
    // Blank text has to leave here, before the mapper, which raises an error on text that is no
    // JSON object.
    if (json.trimmed().isEmpty())
        return result;
    TAzureADPowershellErrorConfig config;
    Jsonmapper::JsonStringToObject(json, config);
    result.Afzender = config.From();
    result.Aan = Lijst(config._To());
    result.CC = Lijst(config.CC());
    result.BCC = Lijst(config.BCC());
    return result;
}

bool KanToevoegen(const QString& adres, const QStringList& lijst)
{
    // The duplicate test is case-sensitive: the same address in other capitals counts as a new
    // one.
    return TQumoEmail::ValidEmail(adres) && !lijst.contains(adres);
}

bool KanOphalen(bool heeftRefreshToken, bool heeftSecret)
{
    return heeftRefreshToken || heeftSecret;
}

QString SecretHint(bool heeftSecret)
{
    return heeftSecret ? S("Bewaard in de databank") : S("Nog geen client secret aanwezig");
}

QString RequestTypeTekst(int requestType)
{
    const auto& captions = MSGraphTypes::CMSGraphCallTypes();
    // The number is an index into the captions; -1 or captions.size() gives an empty text instead
    // of an access outside the list.
    return requestType >= 0 && requestType < int(captions.size()) ? captions.at(requestType).toString() : QString();
}

QString BronTekst(int sourceType)
{
    const auto& captions = MSGraphTypes::cMSGraphLogSourceType;
    return sourceType >= 0 && sourceType < int(captions.size()) ? captions.at(sourceType).toString() : QString();
}

QString StatusTekst(int status)
{
    return MSGraphTypes::GetMSGraphResponseDescription(status);
}

} // namespace Tenantregels
