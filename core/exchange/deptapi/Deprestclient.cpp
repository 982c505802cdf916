/*
 * Fetches the department's tables over HTTP and turns the JSON into model objects. The settings
 * from the ini file give the base address and a key per API, and each public call builds a path,
 * which DoGet checks, sends, repeats after a status 500 and maps to the class asked for. List
 * calls first probe for the total and then ask for that many elements. The group functions move
 * the results into a dictionary or list of the caller, so that they outlive the answer. The base
 * address has to be set before a request is made, because its length also decides where the links
 * in the answer are cut.
 */
#include "Deprestclient.h"

#include "comn/Cliconf.h"
#include "comn/Qumoutils.h"
#include "exchange/deptapi/Depberoepskwalificaties.h"
#include "exchange/deptapi/Depmodels.h"
#include "exchange/deptapi/Depstructuuronderdelen.h"
#include "net/Secrets.h"
#include "rtl/Inifiles.h"

#include <QStringList>
#include <QThread>
#include <QUrl>

#include <algorithm>

namespace {

constexpr int cTimeoutMs = 120000;
// Counts the repeats after the first attempt, so a request is sent at most three times.
constexpr int cMaxRetries = 2;
constexpr int cRetryStepMs = 500;
// Adds up with the number of groups: fetching 50 new ones takes at least 10 seconds in pauses
// alone.
constexpr int cGroupPauseMs = 200;

// Makes a free text fit for one step of the path. Percent-encoding turns "A/1?" into "A%2F1%3F",
// so a slash or question mark cannot start a new step or a query. Dots are not encoded, hence the
// separate test.
QString EncodeSegment(const QString& text)
{
    // "." and ".." would be taken as steps in the path once the address is
    // normalised (even when encoded), whatever the caller meant.
    if (text == QLatin1String(".") || text == QLatin1String(".."))
        Qumoutils::RaiseClientError(QStringLiteral("\"%1\" is geen geldige beroepskwalificatie.").arg(text));
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// Looks at the start of the text only, in capitals or not: "HTTPS:" counts, a path with "http:"
// further on does not.
bool IsAbsoluteAddress(const QString& resource)
{
    return resource.startsWith(QLatin1String("http:"), Qt::CaseInsensitive)
           || resource.startsWith(QLatin1String("https:"), Qt::CaseInsensitive);
}

} // namespace

// --- settings

QString TDepApiSettings::Section()
{
    // The section and key names are what existing settings files contain. After a change of one of
    // them, the address or key stored under the old name is no longer found.
    return QStringLiteral("DepartementAPI");
}

QString TDepApiSettings::BaseURLIdent()
{
    return QStringLiteral("BasisAdres");
}

QString TDepApiSettings::InstellingKeyIdent()
{
    return QStringLiteral("SleutelInstelling");
}

QString TDepApiSettings::BeroepsKwalificatieKeyIdent()
{
    return QStringLiteral("SleutelBeroepskwalificaties");
}

QString TDepApiSettings::DefaultInstellingKey()
{
    return QStringLiteral("Qw7Ty2Pn5Lk8Hc3Vb6Nm9Xz4Rd1Sf0Gj");
}

QString TDepApiSettings::DefaultBeroepsKwalificatieKey()
{
    return QStringLiteral("Mh3Kp8Wr2Jt6Ye9Ua4Io7Bs1Dv5Cx0Zn");
}

TDepApiSettings TDepApiSettings::Defaults()
{
    TDepApiSettings settings;
    settings.InstellingKey = DefaultInstellingKey();
    settings.BeroepsKwalificatieKey = DefaultBeroepsKwalificatieKey();
    return settings;
}

// Starts from the defaults and lets the file overrule them. The address is taken as found, even
// when empty; that is reported at the first call and not here.
TDepApiSettings TDepApiSettings::Load(TCustomIniFile& ini)
{
    TDepApiSettings settings = Defaults();
    settings.BaseURL = ini.ReadString(Section(), BaseURLIdent(), QString()).trimmed();
    // A key the school typed in is taken once as it stands and stored sealed
    // from then on.
    const auto clearText = [](const QString& stored) { return stored; };
    // An absent or empty entry returns before the secret is read, so the default key stays. The
    // second test does the same for an entry that is there but yields no text.
    const auto readKey = [&](const QString& ident, QString& key) {
        if (ini.ReadString(Section(), ident, QString()).isEmpty())
            return;
        const QString value = Secrets::ReadIni(ini, Section(), ident, clearText);
        if (!value.isEmpty())
            key = value;
    };
    readKey(InstellingKeyIdent(), settings.InstellingKey);
    readKey(BeroepsKwalificatieKeyIdent(), settings.BeroepsKwalificatieKey);
    return settings;
}

TDepApiSettings TDepApiSettings::Load()
{
    std::unique_ptr<TMemIniFile> ini;
    try {
        ini = Cliconf::CreateIniFile(QString(), false);
    } catch (const EQumoError&) {
        // No settings file (no application key yet): the calls then stop
        // with the message that names the missing address.
        return Defaults();
    }
    // Remembers the raw texts, since reading a key can replace a typed one by its sealed form in
    // the ini object. Only when one of them differs afterwards is the file written, so an ordinary
    // start leaves it alone.
    const QString instelling = ini->ReadString(Section(), InstellingKeyIdent(), QString());
    const QString kwalificatie = ini->ReadString(Section(), BeroepsKwalificatieKeyIdent(), QString());
    TDepApiSettings settings = Load(*ini);
    if (ini->ReadString(Section(), InstellingKeyIdent(), QString()) != instelling
        || ini->ReadString(Section(), BeroepsKwalificatieKeyIdent(), QString()) != kwalificatie)
        ini->UpdateFile();
    return settings;
}

// --- client

TDepRestclient::TDepRestclient(const TDepApiSettings& settings, QObject* AOwner)
    : TQumoRestClient(AOwner)
{
    SetSettings(settings);
}

TDepRestclient::~TDepRestclient() = default;

// Also serves the constructor, so a first and a later set of settings are treated alike. Several
// closing slashes are removed one by one.
void TDepRestclient::SetSettings(const TDepApiSettings& settings)
{
    FSettings = settings;
    // The hrefs of the answers are cut after the base address, so it is kept
    // without a closing slash: what remains then starts with "/".
    while (FSettings.BaseURL.endsWith(QLatin1Char('/')))
        FSettings.BaseURL.chop(1);
    SetBaseURL(FSettings.BaseURL);
    AddSecretValue(FSettings.InstellingKey);
    AddSecretValue(FSettings.BeroepsKwalificatieKey);
}

// Each type other than ApiInstelling() gets the second key, so a third API with a key of its own
// needs a branch here.
QString TDepRestclient::ApiKey(const QString& APIType) const
{
    return APIType == TDepTabelAPi::ApiInstelling() ? FSettings.InstellingKey : FSettings.BeroepsKwalificatieKey;
}

TDepRestRequestList::TDepRestRequestList(const TDepRestclient& client, TDepBaseClass aResponseClass,
                                         const QString& APIType)
    : TQumoRestRequest(TRESTRequestMethod::rmGET, QString())
    , FResponseclass(aResponseClass)
{
    // The headers are fixed at construction and the resource comes later from DoGet. A retry sends
    // the same request object and so the same key.
    SetAccept(QStringLiteral("application/json;charset=UTF-8"));
    AddHeader(QStringLiteral("x-api-key"), client.ApiKey(APIType));
}

// --- table API

QString TDepTabelAPi::OnderwijsAanbodTypeName(TOnderwijsAanbodType type)
{
    // The name becomes part of the path, as in "onderwijsaanbod_bao". There is no default branch,
    // so a compiler can warn when a new type is not handled; the empty text below is for a value
    // outside the enumeration.
    switch (type) {
    case TOnderwijsAanbodType::bao: return QStringLiteral("bao");
    case TOnderwijsAanbodType::dko: return QStringLiteral("dko");
    case TOnderwijsAanbodType::so: return QStringLiteral("so");
    }
    return QString();
}

QString TDepTabelAPi::CodeListTypeName(TCodeListType type)
{
    switch (type) {
    case TCodeListType::hoofdstructuur: return QStringLiteral("hoofdstructuur");
    }
    return QString();
}

QString TDepTabelAPi::ApiInstelling()
{
    return QStringLiteral("Instelling");
}

QString TDepTabelAPi::ApiBeroepsKwalificaties()
{
    return QStringLiteral("BeroepsKwalificaties");
}

// Reads the settings file once, here. A later change in the file is not seen by an object that
// already exists.
TDepTabelAPi::TDepTabelAPi(QObject* AOwner)
    : TDepTabelAPi(TDepApiSettings::Load(), AOwner)
{
}

TDepTabelAPi::TDepTabelAPi(const TDepApiSettings& settings, QObject* AOwner)
    : QObject(AOwner)
    , FClient(std::make_unique<TDepRestclient>(settings))
    , FSleeper([](int milliseconds) { QThread::msleep(ulong(milliseconds)); })
{
    // Status 500 comes back as an answer so that DoGet can retry it.
    FClient->SetRaiseExceptionOn500(false);
}

TDepTabelAPi::~TDepTabelAPi() = default;

void TDepTabelAPi::Sleep(int milliseconds) const
{
    // Without a sleeper the pauses are skipped. The standard one blocks the calling thread.
    if (FSleeper)
        FSleeper(milliseconds);
}

void TDepTabelAPi::CheckConfigured() const
{
    if (FClient->BaseURL().isEmpty())
        Qumoutils::RaiseClientError(
            QStringLiteral("Het adres van de API van het departement is niet ingesteld. Vul \"%1\" in onder [%2] in "
                           "het instellingenbestand.")
                .arg(TDepApiSettings::BaseURLIdent(), TDepApiSettings::Section()));
}

std::unique_ptr<TDepBase> TDepTabelAPi::DoGet(const QString& resource, TDepBaseClass aResponseClass,
                                              const QString& APIType)
{
    CheckConfigured();
    // The keys go to the configured host only, whatever an answer's links say.
    if (IsAbsoluteAddress(resource))
        Qumoutils::RaiseClientError(
            QStringLiteral("Interne fout: de aanvraag aan het departement moet een pad zijn, geen adres (%1).")
                .arg(resource.left(80)));

    TDepRestRequestList request(*FClient, aResponseClass, APIType);
    request.SetResource(resource);
    request.SetTimeout(cTimeoutMs);
    TQumoRestResponse response = FClient->Execute(request);
    // Only 500 is repeated, with a growing pause: 500 ms before the second attempt and 1000 ms
    // before the third. Another status ends the loop at once, so a 503 is reported without
    // waiting.
    for (int retry = 1; response.StatusCode() == 500 && retry <= cMaxRetries; ++retry) {
        Sleep(cRetryStepMs * retry);
        response = FClient->Execute(request);
    }
    // The status of the last attempt counts. 503 and 500 are tested before the general range
    // because they have their own message for the user; the range test would catch them too.
    const int status = response.StatusCode();
    if (status == 503)
        throw EHTTPProtocolException(503, QStringLiteral("Service unavailable"),
                                     QStringLiteral("Service is niet beschikbaar, probeer later opnieuw."));
    if (status == 500)
        throw EHTTPProtocolException(500, QStringLiteral("Internal server error"),
                                     QStringLiteral("Herhaalde pogingen zijn mislukt, probeer later opnieuw."));
    // A refusal (a wrong key, an unknown number) must not read as an empty
    // answer: the importer would store the table's new version with nothing.
    if (status < 200 || status > 299)
        throw EHTTPProtocolException(status, response.StatusText(),
                                     QStringLiteral("Het departement antwoordde met status %1 (%2) op %3.")
                                         .arg(status)
                                         .arg(response.StatusText(), resource.section(QLatin1Char('?'), 0, 0)));
    // The length of the base address goes along so that SetHref cuts the links at the right place.
    // With a base of 30 characters, a link of 50 is stored as its last 20.
    return Depbase::ObjectFromJson(response.RawBytes(), aResponseClass, int(FClient->BaseURL().size()));
}

template <class T>
std::unique_ptr<T> TDepTabelAPi::Get(const QString& resource, const QString& APIType)
{
    // The cast holds because DoGet is given the class of the same T. The release hands the object
    // to the new pointer without a moment in which both own it, and null stays null.
    return std::unique_ptr<T>(static_cast<T*>(DoGet(resource, T::StaticClass(), APIType).release()));
}

// A filter a=1 with size 50 gives "?a=1&size=50". An empty filter with size 0 gives "", without a
// lone question mark.
QString TDepTabelAPi::ListQuery(const TDepFilter& ALoadfilter, int size)
{
    QStringList parts;
    for (const auto& [name, value] : ALoadfilter)
        parts << Restclient::EncodeQueryValue(name) + QLatin1Char('=') + Restclient::EncodeQueryValue(value);
    if (size > 0)
        parts << QStringLiteral("size=%1").arg(size);
    return parts.isEmpty() ? QString() : QLatin1Char('?') + parts.join(QLatin1Char('&'));
}

template <class T>
std::unique_ptr<T> TDepTabelAPi::GetList(const QString& path, const TDepFilter& ALoadfilter, bool firstCall,
                                         bool probeWithoutAnswerIsNone)
{
    // The department pages its lists; a probe of one element tells how many
    // there are, so that one request brings them all.
    int total = 0;
    // Without firstCall there is no probe, so the total stays 0 and the request carries no size.
    if (firstCall) {
        // The probe uses the same filter as the real request; a total over other elements would
        // give a wrong size. With 240 matches, the second request asks for size=240.
        const std::unique_ptr<T> probe = Get<T>(path + ListQuery(ALoadfilter, 1), ApiInstelling());
        if (probe)
            total = probe->meta()->total_elements();
        else if (probeWithoutAnswerIsNone)
            return nullptr;
    }
    return Get<T>(path + ListQuery(ALoadfilter, total), ApiInstelling());
}

std::unique_ptr<TDepInstellingDetail> TDepTabelAPi::GetInstelling(int aNummer)
{
    return Get<TDepInstellingDetail>(QStringLiteral("/instellingsgegevens/instelling/v2/instelling/%1").arg(aNummer),
                                     ApiInstelling());
}

std::unique_ptr<TDepInstellingListResponse> TDepTabelAPi::GetInstellingen(const TDepFilter& ALoadfilter,
                                                                          bool firstCall)
{
    // A probe that is no JSON object counts as 0 elements: the real request
    // then asks without a size and the department's own page size applies.
    return GetList<TDepInstellingListResponse>(QStringLiteral("/instellingsgegevens/instelling/v2/instelling"),
                                               ALoadfilter, firstCall, false);
}

std::unique_ptr<TDepInstellingListResponse> TDepTabelAPi::GetInstellingenMetHS(const TDepFilter& ALoadfilter)
{
    std::unique_ptr<TDepInstellingListResponse> result = GetInstellingen(ALoadfilter, true);
    // Copies the codes from the mapped list to the sorted one. Sent codes "31", "21", "31" end as
    // "21" and "31", since a repeated code is not added.
    if (result)
        for (TDepInstellingDetail* instelling : *result->GetInstellingen())
            for (const TDepCodeOmschrijving* hs : *instelling->instelling_hoofdstructuur())
                instelling->AddHoofdstructuur(hs->code());
    return result;
}

std::unique_ptr<TDepCodeListResponse> TDepTabelAPi::GetCodeList(TCodeListType aListType)
{
    return Get<TDepCodeListResponse>(
        QStringLiteral("/instellingsgegevens/codelijst/v1/codelijst/%1").arg(CodeListTypeName(aListType)),
        ApiInstelling());
}

std::unique_ptr<TDepBeroepsKwalificatiesListResponse> TDepTabelAPi::GetBeroepsKwalificaties()
{
    return Get<TDepBeroepsKwalificatiesListResponse>(QStringLiteral("/beroepskwalificatie/v1"),
                                                     ApiBeroepsKwalificaties());
}

std::unique_ptr<TDepBeroepskwalificaDetailResponse> TDepTabelAPi::GetBeroepsKwalificatie(const QString& aKwalificatie)
{
    // The only path here made from free text, so it is encoded; the numbers in the other paths are
    // ints and need no encoding.
    return Get<TDepBeroepskwalificaDetailResponse>(
        QStringLiteral("/beroepskwalificatie/v1/") + EncodeSegment(aKwalificatie), ApiBeroepsKwalificaties());
}

std::unique_ptr<TDepAGDetail> TDepTabelAPi::GetAdministratieveGroep(TOnderwijsAanbodType aType, int aNummer)
{
    return Get<TDepAGDetail>(QStringLiteral("/instellingsgegevens/onderwijsaanbod_%1/v2/administratievegroep/%2")
                                 .arg(OnderwijsAanbodTypeName(aType))
                                 .arg(aNummer),
                             ApiInstelling());
}

std::unique_ptr<TDepAGListResponse> TDepTabelAPi::GetAdministratieveGroepen(TOnderwijsAanbodType aType,
                                                                            const TDepFilter& ALoadfilter,
                                                                            bool firstCall)
{
    // A missing address is no answer of the department: it must reach the
    // user, not read as an empty list.
    CheckConfigured();
    try {
        return GetList<TDepAGListResponse>(QStringLiteral("/instellingsgegevens/onderwijsaanbod_%1/v2/administratievegroep")
                                               .arg(OnderwijsAanbodTypeName(aType)),
                                           ALoadfilter, firstCall, true);
    } catch (const EHTTPProtocolException&) {
        // This handler has to stay before the general one, as handlers are tried in order. A
        // refusal by the department thus reaches the caller with its status.
        throw;
    } catch (const std::exception&) {
        // Other errors, such as an answer that cannot be read, become null. The callers below take
        // null as no list and leave their dictionary as it was.
        return nullptr;
    }
}

std::unique_ptr<TDepIAGListResponse> TDepTabelAPi::GetIngerichteAdministratieveGroepen(TOnderwijsAanbodType aType,
                                                                                       const TDepFilter& ALoadfilter,
                                                                                       bool firstCall)
{
    // Stands outside the try, where the general handler would turn the message about the missing
    // address into null.
    CheckConfigured();
    try {
        return GetList<TDepIAGListResponse>(
            QStringLiteral("/instellingsgegevens/onderwijsaanbod_%1/v2/ingerichteadministratievegroep")
                .arg(OnderwijsAanbodTypeName(aType)),
            ALoadfilter, firstCall, true);
    } catch (const EHTTPProtocolException&) {
        throw;
    } catch (const std::exception&) {
        return nullptr;
    }
}

void TDepTabelAPi::GetAdministratieveGroepenMetInfo(TOnderwijsAanbodType aType, TDepAGDict& aDict,
                                                    const TDepFilter& ALoadfilter, bool firstCall)
{
    // With no known codes passed, only the groups already in aDict are skipped.
    GetNieuweAdministratieveGroepenMetInfo(aType, {}, aDict, ALoadfilter, firstCall);
}

void TDepTabelAPi::GetNieuweAdministratieveGroepenMetInfo(TOnderwijsAanbodType aType, const QList<int>& agCodes,
                                                          TDepAGDict& aDict, const TDepFilter& ALoadfilter,
                                                          bool firstCall)
{
    // A sorted copy, because binary_search needs order and the caller's list must stay as it is.
    QList<int> known = agCodes;
    std::sort(known.begin(), known.end());
    const std::unique_ptr<TDepAGListResponse> list = GetAdministratieveGroepen(aType, ALoadfilter, firstCall);
    if (!list)
        return;
    TDepList<TDepAGDetail>* groepen = list->GetAdminGroepen();
    // Looks at the first element each time, so both branches have to remove it or the loop would
    // not end. With 20 known and the list 10, 20, 10, the first 10 moves to aDict, 20 is deleted,
    // and so is the second 10, which is in aDict by then.
    while (!groepen->IsEmpty()) {
        const int code = groepen->First()->administratievegroep_code();
        if (aDict.count(code) > 0 || std::binary_search(known.cbegin(), known.cend(), code))
            groepen->Delete(0);
        else
            aDict[code].reset(groepen->Extract(0));
    }
}

void TDepTabelAPi::GetLokaleAdministratieveGroepen(TOnderwijsAanbodType aType, TDepAGDict& aDict,
                                                   const TDepFilter& ALoadfilter, bool firstCall)
{
    const std::unique_ptr<TDepIAGListResponse> list = GetIngerichteAdministratieveGroepen(aType, ALoadfilter, firstCall);
    if (!list)
        return;
    for (const TDepIAGDetail* ingericht : *list->GetBAOIngerichteAdminGroepen()) {
        const int code = ingericht->administratievegroep_code();
        // Skips the request as well as the pause, so a group that many institutions organise is
        // fetched once.
        if (aDict.count(code) > 0)
            continue;
        // A refused request throws out of the loop; the groups fetched before it remain in aDict.
        // When no object comes back, the code stays out of aDict and a later record with it asks
        // again.
        std::unique_ptr<TDepAGDetail> groep = GetAdministratieveGroep(aType, code);
        if (groep)
            aDict[code] = std::move(groep);
        // The department limits how fast one client may ask.
        Sleep(cGroupPauseMs);
    }
}

void TDepTabelAPi::GetAllStructuuronderdeelGroepen(const QDateTime& aChangedAfter, TStructuuronderdeelgroepen& l)
{
    Q_UNUSED(aChangedAfter);
    QString resource =
        QStringLiteral("/kwalificaties-en-curriculum/structuuronderdelen/v1/structuuronderdeelgroep?pagenr=1&size=100");
    // Each page names the next one, and an empty href ends the walk. A page that gives no object
    // ends it too, with the groups of the earlier pages already in l.
    while (!resource.isEmpty()) {
        const std::unique_ptr<TDepStructuurOnderdeelGroepListRespons> page =
            Get<TDepStructuurOnderdeelGroepListRespons>(resource, ApiInstelling());
        if (!page)
            break;
        // Copied before the page is freed at the end of this round. The stored href has lost the
        // base address, so DoGet accepts it as a path.
        resource = page->links()->next()->href();
        TStructuuronderdeelgroepen* groepen = page->GetSRGroepen();
        // From the end to the start, so that extracting an element does not shift those still to
        // come. The groups of a page therefore arrive in reverse: A, B, C is added as C, B, A.
        for (int i = groepen->Count() - 1; i >= 0; --i)
            l.Add(groepen->Extract(i));
    }
}
