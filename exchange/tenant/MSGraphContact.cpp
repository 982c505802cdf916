/*
 * Reads contacts from Graph JSON, writes them back and finds them by mail or id. A contact works
 * out its address, user name and domain only when asked and keeps them in mutable fields, so a
 * const getter can change the object. The list owns its contacts and hands out plain pointers that
 * die with it.
 */
#include "MSGraphContact.h"

#include "MSGraphJson.h"
#include "MSGraphPage.h"

#include <QJsonArray>

EMSGraphContactException::~EMSGraphContactException() = default;
TMSGraphContact::~TMSGraphContact() = default;

TStringList* TMSGraphContact::ProxyAddresses() const
{
    // Made on first use, even for a const contact, so callers get a usable list and never nullptr.
    // The contact keeps ownership.
    if (!FProxyAddresses)
        FProxyAddresses = std::make_unique<TStringList>();
    return FProxyAddresses.get();
}

void TMSGraphContact::DoAfterCreateRequest(const QJsonValue& AResponse)
{
    if (AResponse.isObject())
        FID = TMSGraphTypes::JStringToString(AResponse.toObject(), QStringLiteral("id"));
}

bool TMSGraphContact::FromJSon(const QJsonObject& AJO)
{
    try {
        FID = TMSGraphTypes::JStringToString(AJO, QStringLiteral("id"));
        FDisplayName = TMSGraphTypes::JStringToString(AJO, QStringLiteral("displayName"));
        FSurname = TMSGraphTypes::JStringToString(AJO, QStringLiteral("surname"));
        FGivenName = TMSGraphTypes::JStringToString(AJO, QStringLiteral("givenName"));
        FEmail = TMSGraphTypes::JStringToString(AJO, QStringLiteral("mail"));
        // Proxy addresses are read only when there is no mail, as the source Email() falls back
        // on.
        if (FEmail.isEmpty() && AJO.contains(QStringLiteral("proxyAddresses")))
            TMSGraphTypes::JStringListToStringList(*ProxyAddresses(), AJO, QStringLiteral("proxyAddresses"));
    } catch (const Exception& e) {
        // Members read before the failure keep their new values; nothing is rolled back.
        throw EJSONToContactParseException(QStringLiteral("Fout bij het parsen van JsonObject naar MSGraphContact\r\n")
                                           + e.Message());
    }
    return true;
}

QString TMSGraphContact::Email() const
{
    if (!FEmail.isEmpty())
        return FEmail;
    if (FProxyAddresses) {
        for (int i = 0; i < FProxyAddresses->Count(); ++i) {
            const QString address = FProxyAddresses->Strings(i);
            // 5 is the length of "smtp:". The prefix is matched ignoring case, so "SMTP:abc" and
            // "smtp:abc" both give "abc".
            if (address.left(5).toLower() == QStringLiteral("smtp:")) {
                FEmail = address.mid(5);
                return FEmail;
            }
        }
    }
    return QString();
}

QString TMSGraphContact::Username() const
{
    if (FuserName.isEmpty()) {
        // One split fills both user name and domain, so a later call of Domain usually finds its
        // value ready.
        const TMSGraphMail mail = TMSGraphTypes::Splitmail(FEmail);
        FuserName = mail.Username;
        FDomain = mail.Domain;
    }
    return FuserName;
}

QString TMSGraphContact::Domain() const
{
    if (FDomain.isEmpty()) {
        const TMSGraphMail mail = TMSGraphTypes::Splitmail(FEmail);
        FuserName = mail.Username;
        FDomain = mail.Domain;
    }
    return FDomain;
}

void TMSGraphContact::ToJSon(TMSGraphJsonObject& AJO) const
{
    AJO.Add(QStringLiteral("id"), FID);
    AJO.Add(QStringLiteral("displayName"), FDisplayName);
    AJO.Add(QStringLiteral("surname"), FSurname);
    AJO.Add(QStringLiteral("givenName"), FGivenName);
    AJO.Add(QStringLiteral("email"), Email());
    // The pointer is tested directly because ProxyAddresses() would create an empty list just by
    // writing the contact.
    if (FProxyAddresses && FProxyAddresses->Count() > 0)
        AJO.Add(QStringLiteral("proxyAddresses"), QJsonArray::fromStringList(FProxyAddresses->ToQStringList()));
}

TMSGraphContacts::~TMSGraphContacts()
{
    qDeleteAll(FItems);
}

int TMSGraphContacts::Add(TMSGraphContact* AContact)
{
    FItems.append(AContact);
    return int(FItems.size()) - 1;
}

void TMSGraphContacts::DoAfterListContacts(const QJsonValue& AResponse)
{
    MSGraphPage::ReadPage<TMSGraphContact>(*this, AResponse, FNextPage);
}

QString TMSGraphContacts::ToJsonString() const
{
    QList<QByteArray> elements;
    for (const TMSGraphContact* contact : FItems) {
        TMSGraphJsonObject jo;
        contact->ToJSon(jo);
        elements.append(jo.ToJson());
    }
    return QString::fromUtf8(MSGraphJson::ArrayText(elements));
}

TMSGraphContact* TMSGraphContacts::GetContactByMAil(const QString& AMail) const
{
    // Mail and proxy addresses of one contact are tested before the previous contact is looked at,
    // so a proxy match on a later contact wins over a mail match on an earlier one.
    for (qsizetype i = FItems.size() - 1; i >= 0; --i) {
        TMSGraphContact* contact = FItems.at(i);
        if (contact->Email() == AMail)
            return contact;
        const TStringList* proxies = contact->ProxyAddresses();
        for (int j = 0; j < proxies->Count(); ++j)
            if (proxies->Strings(j).compare(AMail, Qt::CaseInsensitive) == 0)
                return contact;
    }
    return nullptr;
}

TMSGraphContact* TMSGraphContacts::GetContactByID(const QString& AID) const
{
    // Without this, an empty text would match a contact that has no id yet.
    if (AID.isEmpty())
        return nullptr;
    for (qsizetype i = FItems.size() - 1; i >= 0; --i)
        if (FItems.at(i)->ID() == AID)
            return FItems.at(i);
    return nullptr;
}
