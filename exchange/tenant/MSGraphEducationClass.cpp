/*
 * Reads education classes with their creators, term, teachers and students from Graph JSON, writes
 * them back, and fills one from a group. The class reader hands nested objects to the identity and
 * term readers, and MemberObject tells absent parts from parts of the wrong kind. Nested parts and
 * user lists are made by their getters on first use. Teacher and student pages share one
 * FNextPage, so follow one listing to its end before starting the other.
 */
#include "MSGraphEducationClass.h"

#include "MSGraphJson.h"
#include "MSGraphPage.h"
#include "MSGraphUser.h"
#include "Qumoo365groep.h"

#include <QDate>

EMSGrapEducationClassException::~EMSGrapEducationClassException() = default;

namespace {

const QString CRLF = QStringLiteral("\r\n");

// The member as an object: false when absent or null; another kind raises
// so that an answer of an unexpected shape is not dropped unseen.
bool MemberObject(const QJsonValue& AValue, const QString& AWhat, QJsonObject& AResult)
{
    // QJsonObject::value gives an undefined value for a missing key, so callers can pass a lookup
    // straight in without testing contains. AResult is left untouched when false is returned.
    if (AValue.isUndefined() || AValue.isNull())
        return false;
    if (!AValue.isObject())
        throw EMSGraphException(QStringLiteral("Fout bij parsen %1. Niet de verwachte structuur").arg(AWhat));
    AResult = AValue.toObject();
    return true;
}

// Graph's term dates are ISO dates, whatever the regional date separator is.
QString IsoDate(const QDate& ADate)
{
    return ADate.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

// --- identity and term ---------------------------------------------------------------------

bool TMSGraphIdentity::FromJSon(const QJsonValue& AJValue)
{
    try {
        QJsonObject jo;
        // What MemberObject raises is caught below and leaves as EJSONToEdcucationClassException.
        // On false, the id and name of an earlier read stay as they were.
        if (!MemberObject(AJValue, QStringLiteral("MsGraphIdentity"), jo))
            return false;
        FID = TMSGraphTypes::JStringToString(jo, QStringLiteral("id"));
        FDisplayname = TMSGraphTypes::JStringToString(jo, QStringLiteral("displayName"));
    } catch (const Exception& e) {
        throw EJSONToEdcucationClassException(QStringLiteral("Fout bij het parsen van JsonObject naar MsGraphIdentity")
                                              + CRLF + e.Message());
    }
    return true;
}

bool TMsGraphEducationTerm::FromJSon(const QJsonValue& AJValue)
{
    try {
        QJsonObject jo;
        // An absent term leaves the four texts unchanged, so dates set earlier through
        // LoadFromGroepData survive an answer without a term.
        if (!MemberObject(AJValue, QStringLiteral("MsGraphEducationTerm"), jo))
            return false;
        FExternalID = TMSGraphTypes::JStringToString(jo, QStringLiteral("externalId"));
        FDisplayname = TMSGraphTypes::JStringToString(jo, QStringLiteral("displayName"));
        FStartDate = TMSGraphTypes::JStringToString(jo, QStringLiteral("startDate"));
        FEndDate = TMSGraphTypes::JStringToString(jo, QStringLiteral("endDate"));
    } catch (const Exception& e) {
        throw EJSONToEdcucationClassException(QStringLiteral("Fout bij het parsen van JsonObject naar MsGraphEducationTerm")
                                              + CRLF + e.Message());
    }
    return true;
}

// --- class ---------------------------------------------------------------------------------

TMSGraphEducationClass::TMSGraphEducationClass() = default;
// Defined here, where MSGraphUser.h is included: the header only forward declares TMSGraphUsers,
// and unique_ptr needs the complete type to delete the two user lists. Moving it inline into the
// header would break units that include only that header.
TMSGraphEducationClass::~TMSGraphEducationClass() = default;

// Like the four getters after it, this creates the part when first asked for, never returns
// nullptr and leaves ownership with the class. Being non-const, these getters cannot be used in
// ToJSon.
TMSGraphIdentity* TMSGraphEducationClass::CreatedByUser()
{
    if (!FCreatedByUser)
        FCreatedByUser = std::make_unique<TMSGraphIdentity>();
    return FCreatedByUser.get();
}

TMSGraphIdentity* TMSGraphEducationClass::CreatedByApp()
{
    if (!FCreatedByApp)
        FCreatedByApp = std::make_unique<TMSGraphIdentity>();
    return FCreatedByApp.get();
}

TMsGraphEducationTerm* TMSGraphEducationClass::EducationTerm()
{
    if (!FEducationTerm)
        FEducationTerm = std::make_unique<TMsGraphEducationTerm>();
    return FEducationTerm.get();
}

TMSGraphUsers* TMSGraphEducationClass::Students()
{
    if (!FStudents)
        FStudents = std::make_unique<TMSGraphUsers>();
    return FStudents.get();
}

TMSGraphUsers* TMSGraphEducationClass::Teachers()
{
    if (!FTeachers)
        FTeachers = std::make_unique<TMSGraphUsers>();
    return FTeachers.get();
}

void TMSGraphEducationClass::DoAfterCreateRequest(const QJsonValue& AResponse)
{
    // The whole answer is read back, not just the id, so it replaces the values the caller had set
    // before the request.
    if (AResponse.isObject())
        FromJSon(AResponse.toObject());
}

void TMSGraphEducationClass::DoAfterGetRequest(const QJsonValue& AResponse)
{
    if (AResponse.isObject())
        FromJSon(AResponse.toObject());
}

void TMSGraphEducationClass::ReadUsersPage(TMSGraphUsers& AUsers, const QJsonValue& AResponse)
{
    // An answer that is not an object leaves both the users and the previous link in place.
    if (!AResponse.isObject())
        return;
    // The link is kept before the users are read, so a page that fails
    // half-way still tells where the next one is.
    FNextPage = TMSGraphTypes::JStringToString(AResponse.toObject(), QStringLiteral("@odata.nextLink"));
    // The returned link is not needed here, as it was already stored above.
    TMSGraphUsers::ReadPage(AUsers, AResponse);
}

void TMSGraphEducationClass::DoAfterListTeachers(const QJsonValue& AResponse)
{
    ReadUsersPage(*Teachers(), AResponse);
}

void TMSGraphEducationClass::DoAfterListStudents(const QJsonValue& AResponse)
{
    ReadUsersPage(*Students(), AResponse);
}

TExternalSource TMSGraphEducationClass::ExternalSourceStringToType(const QString& AValue)
{
    if (AValue.compare(QStringLiteral("sis"), Qt::CaseInsensitive) == 0)
        return TExternalSource::esSys;
    if (AValue.compare(QStringLiteral("manual"), Qt::CaseInsensitive) == 0)
        return TExternalSource::esManual;
    if (AValue.compare(QStringLiteral("unknownFutureValue"), Qt::CaseInsensitive) == 0)
        return TExternalSource::esUnknowFutureValue;
    // Any other word is accepted without an error, but it is not kept: "lms" reads as
    // esQumoUnknown, which ExternalSourceTypeToString turns into an empty text.
    return TExternalSource::esQumoUnknown;
}

QString TMSGraphEducationClass::ExternalSourceTypeToString(TExternalSource AValue)
{
    // There is no default branch, so compilers that check enum switches can report an enumerator
    // added later. Add such a value to ExternalSourceStringToType as well, or it will not survive
    // a round trip.
    switch (AValue) {
    case TExternalSource::esSys:
        return QStringLiteral("sis");
    case TExternalSource::esManual:
        return QStringLiteral("manual");
    case TExternalSource::esUnknowFutureValue:
        return QStringLiteral("unknownFutureValue");
    case TExternalSource::esQumoUnknown:
        break;
    }
    return QString();
}

bool TMSGraphEducationClass::FromJSon(const QJsonObject& AJO)
{
    try {
        FID = TMSGraphTypes::JStringToString(AJO, QStringLiteral("id"));
        FDescription = TMSGraphTypes::JStringToString(AJO, QStringLiteral("description"));
        FClassCode = TMSGraphTypes::JStringToString(AJO, QStringLiteral("classCode"));
        FExternalID = TMSGraphTypes::JStringToString(AJO, QStringLiteral("externalId"));
        FDisplayName = TMSGraphTypes::JStringToString(AJO, QStringLiteral("displayName"));
        FMailNickName = TMSGraphTypes::JStringToString(AJO, QStringLiteral("mailNickname"));
        FExternalName = TMSGraphTypes::JStringToString(AJO, QStringLiteral("externalName"));
        FExternalSource =
            ExternalSourceStringToType(TMSGraphTypes::JStringToString(AJO, QStringLiteral("externalSource")));
        QJsonObject createdBy;
        // Without "createdBy" neither identity is touched. With it both objects are created, even
        // if only "user" is present; the other then stays empty, as its reader returns false.
        if (MemberObject(AJO.value(QStringLiteral("createdBy")), QStringLiteral("createdBy"), createdBy)) {
            CreatedByUser()->FromJSon(createdBy.value(QStringLiteral("user")));
            CreatedByApp()->FromJSon(createdBy.value(QStringLiteral("application")));
        }
        // A missing term is no error: the false is ignored and the class keeps a term object,
        // possibly an empty one.
        EducationTerm()->FromJSon(AJO.value(QStringLiteral("term")));
    } catch (const Exception& e) {
        // Each level puts its own line before the message it caught. A "user" of the wrong kind
        // thus gives the class line, then the identity line, then the line from MemberObject.
        throw EJSONToEdcucationClassException(QStringLiteral("Fout bij het parsen van JsonObject naar MsGraphEducationClass")
                                              + CRLF + e.Message());
    }
    return true;
}

void TMSGraphEducationClass::ToJSon(TMSGraphJsonObject& AJO) const
{
    // Only the display name and description are left out when empty; the members after them are
    // handed over whatever they hold.
    if (!FDisplayName.isEmpty())
        AJO.Add(QStringLiteral("displayName"), FDisplayName);
    if (!FDescription.isEmpty())
        AJO.Add(QStringLiteral("description"), FDescription);
    AJO.Add(QStringLiteral("classCode"), FClassCode);
    AJO.Add(QStringLiteral("externalId"), FExternalID);
    AJO.Add(QStringLiteral("externalName"), FExternalName);
    AJO.Add(QStringLiteral("externalSource"), ExternalSourceTypeToString(FExternalSource));
    AJO.Add(QStringLiteral("mailNickName"), FMailNickName);
    // A const method cannot call EducationTerm(), so a local empty term takes the place of one
    // that was never created. It must be declared before the reference and live as long. The
    // "term" member is therefore added in both cases.
    const TMsGraphEducationTerm empty;
    const TMsGraphEducationTerm& term = FEducationTerm ? *FEducationTerm : empty;
    TMSGraphJsonObject jterm;
    jterm.Add(QStringLiteral("displayName"), term.DisplayName());
    jterm.Add(QStringLiteral("externalID"), term.ExternalID());
    jterm.Add(QStringLiteral("startDate"), term.Startdate());
    jterm.Add(QStringLiteral("endDate"), term.EndDate());
    AJO.Add(QStringLiteral("term"), jterm);
}

// Overwrites the names, external id, description and source but leaves FID alone, so a class that
// already has an id keeps it. The display name serves as description too, and esSys makes ToJSon
// write "sis".
void TMSGraphEducationClass::LoadFromGroepData(const TQumoO365Group& AGroup)
{
    FDisplayName = AGroup.DisplayName();
    FMailNickName = AGroup.MailNickName();
    FExternalID = QString::number(AGroup.OGRID());
    FDescription = AGroup.DisplayName();
    FExternalSource = TExternalSource::esSys;
    // A missing start or end date leaves that text of the term unchanged, and with neither date no
    // term is created here. 1 September 2024 is stored as "2024-09-01".
    if (AGroup.HasVan())
        EducationTerm()->SetStartdate(IsoDate(AGroup.Van()));
    if (AGroup.HasTot())
        EducationTerm()->SetEndDate(IsoDate(AGroup.Tot()));
}

// --- list ----------------------------------------------------------------------------------

TMSGraphEducationClasses::~TMSGraphEducationClasses()
{
    // Pointers obtained from Get or GetEduClassFromID are invalid after this.
    qDeleteAll(FItems);
}

int TMSGraphEducationClasses::Add(TMSGraphEducationClass* AClass)
{
    // The list takes ownership, so the class must be on the heap and must not be added twice or
    // deleted elsewhere.
    FItems.append(AClass);
    return int(FItems.size()) - 1;
}

void TMSGraphEducationClasses::DoAfterListEducationClasses(const QJsonValue& AResponse)
{
    MSGraphPage::ReadPage<TMSGraphEducationClass>(*this, AResponse, FNextPage);
}

TMSGraphEducationClass* TMSGraphEducationClasses::GetEduClassFromID(const QString& AID) const
{
    // Searching from the end means the class added last wins when an id occurs twice.
    for (qsizetype i = FItems.size() - 1; i >= 0; --i)
        if (FItems.at(i)->ID().compare(AID, Qt::CaseInsensitive) == 0)
            return FItems.at(i);
    return nullptr;
}
