#pragma once
// The client side of the education department's table APIs: institutions,
// administrative groups, code lists, professional qualifications and the
// structure parts of the curriculum. Each operation sends one GET (or a short
// series) to the department's API host with the key its API family needs,
// retries a failing server, and returns the answer as a model tree
// (Depmodels.h, Depberoepskwalificaties.h, Depstructuuronderdelen.h) that
// the caller owns.
//
//   TDepTabelAPi api;                       // settings from the settings file
//   auto lijst = api.GetInstellingen({{"filter_schooljaar", "2024"}}, true);
//
// Settings (section "DepartementAPI" of the settings file): "BasisAdres",
// the department's API host (scheme and host, no path); the program ships
// none, and a call without it stops with a message naming the setting.
// "SleutelInstelling" and "SleutelBeroepskwalificaties", the two API keys,
// default to the keys the department issued to the program; a key typed
// into the file is sealed (Secrets.h) the first time it is read. Keys never
// appear in a log or message: the request log masks "x-api-key".
//
// Failures: a status outside 200-299 (500 after two retries, 503 at once,
// and every other) raises EHTTPProtocolException with the status as
// ErrorCode and the server's reason text as ErrorMessage; network failures
// raise ENetError. The two administrative-group lists swallow every error
// but EHTTPProtocolException and then return none.
//
// Synchronous: calls block the calling thread, also for the waits between
// retries (500 and 1000 ms) and between administrative-group fetches
// (200 ms). The waits go through Sleeper(), which tests replace.

#include "schoolcore_export.h"
#include "exchange/deptapi/Depbase.h"
#include "net/Restclient.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class TCustomIniFile;
class TDepInstellingDetail;
class TDepInstellingListResponse;
class TDepCodeListResponse;
class TDepBeroepsKwalificatiesListResponse;
class TDepBeroepskwalificaDetailResponse;
class TDepAGDetail;
class TDepAGListResponse;
class TDepIAGListResponse;
class TStructuuronderdeelgroepen;

// Where the client finds the department and the keys it shows.
struct SCHOOLCORE_EXPORT TDepApiSettings
{
    // Scheme and host of the API, e.g. "https://...": no default.
    QString BaseURL;
    // The key of the institution API (institutions, administrative groups,
    // code lists, structure parts) and of the qualification API.
    QString InstellingKey;
    QString BeroepsKwalificatieKey;

    static QString Section();                   // "DepartementAPI"
    static QString BaseURLIdent();              // "BasisAdres"
    static QString InstellingKeyIdent();        // "SleutelInstelling"
    static QString BeroepsKwalificatieKeyIdent(); // "SleutelBeroepskwalificaties"
    static QString DefaultInstellingKey();
    static QString DefaultBeroepsKwalificatieKey();

    // Only the defaults (no base address).
    static TDepApiSettings Defaults();
    // From an ini file; a key stored in clear text is sealed in the file
    // object (the caller saves it). An empty key takes the default.
    static TDepApiSettings Load(TCustomIniFile& ini);
    // From the program's settings file; the defaults when there is none.
    static TDepApiSettings Load();
};

// A filter of a list operation: name/value pairs (filter_instelling_nummer,
// filter_schooljaar, filter_situatiedatum, zoek_instelling_gewijzigd_sinds,
// zoek_administratievegroep_gewijzigd_sinds, ...). Values are
// percent-encoded when the query is built.
using TDepFilter = QList<QPair<QString, QString>>;

// Administrative groups by code; the dictionary owns its groups.
using TDepAGDict = std::map<int, std::unique_ptr<TDepAGDetail>>;

// The framework's REST client on the department's API host.
class SCHOOLCORE_EXPORT TDepRestclient : public TQumoRestClient
{
public:
    explicit TDepRestclient(const TDepApiSettings& settings, QObject* AOwner = nullptr);
    ~TDepRestclient() override;

    const TDepApiSettings& Settings() const { return FSettings; }
    // Also sets the base address and hides the keys from the request log.
    void SetSettings(const TDepApiSettings& settings);
    // The key for an API type: the institution key for exactly
    // "Instelling", the qualification key for any other.
    QString ApiKey(const QString& APIType) const;

private:
    TDepApiSettings FSettings;
};

// One GET of the department's API: JSON accepted, the API type's key, and
// the model class of the answer it expects.
class SCHOOLCORE_EXPORT TDepRestRequestList : public TQumoRestRequest
{
public:
    TDepRestRequestList(const TDepRestclient& client, TDepBaseClass aResponseClass, const QString& APIType);

    TDepBaseClass Responseclass() const { return FResponseclass; }

private:
    TDepBaseClass FResponseclass;
};

class SCHOOLCORE_EXPORT TDepTabelAPi : public QObject
{
public:
    // Names of the education offers, as the resource paths spell them.
    enum class TOnderwijsAanbodType { bao, dko, so };
    enum class TCodeListType { hoofdstructuur };

    static QString OnderwijsAanbodTypeName(TOnderwijsAanbodType type);
    static QString CodeListTypeName(TCodeListType type);

    // API types.
    static QString ApiInstelling();           // "Instelling"
    static QString ApiBeroepsKwalificaties(); // "BeroepsKwalificaties"

    // Reads the settings from the program's settings file.
    explicit TDepTabelAPi(QObject* AOwner = nullptr);
    explicit TDepTabelAPi(const TDepApiSettings& settings, QObject* AOwner = nullptr);
    ~TDepTabelAPi() override;

    TDepRestclient* Client() const { return FClient.get(); }

    // Called for every wait with its milliseconds; blocks the thread by
    // default.
    using TSleeper = std::function<void(int milliseconds)>;
    const TSleeper& Sleeper() const { return FSleeper; }
    void SetSleeper(TSleeper sleeper) { FSleeper = std::move(sleeper); }

    // One GET of `resource` mapped to aResponseClass; none when the answer
    // is no JSON object (nor an array for an array answer).
    std::unique_ptr<TDepBase> DoGet(const QString& resource, TDepBaseClass aResponseClass, const QString& APIType);

    std::unique_ptr<TDepInstellingDetail> GetInstelling(int aNummer);
    std::unique_ptr<TDepInstellingListResponse> GetInstellingen(const TDepFilter& ALoadfilter, bool firstCall);
    // GetInstellingen(filter, true) with every institution's main-structure
    // codes in its Hoofdstructuren.
    std::unique_ptr<TDepInstellingListResponse> GetInstellingenMetHS(const TDepFilter& ALoadfilter);
    std::unique_ptr<TDepCodeListResponse> GetCodeList(TCodeListType aListType);
    std::unique_ptr<TDepBeroepsKwalificatiesListResponse> GetBeroepsKwalificaties();
    // aKwalificatie (code, hyphen, version) is one path segment.
    std::unique_ptr<TDepBeroepskwalificaDetailResponse> GetBeroepsKwalificatie(const QString& aKwalificatie);
    std::unique_ptr<TDepAGDetail> GetAdministratieveGroep(TOnderwijsAanbodType aType, int aNummer);
    std::unique_ptr<TDepAGListResponse> GetAdministratieveGroepen(TOnderwijsAanbodType aType,
                                                                  const TDepFilter& ALoadfilter, bool firstCall);
    std::unique_ptr<TDepIAGListResponse> GetIngerichteAdministratieveGroepen(TOnderwijsAanbodType aType,
                                                                             const TDepFilter& ALoadfilter,
                                                                             bool firstCall);
    // Moves the listed groups not yet in aDict into it.
    void GetAdministratieveGroepenMetInfo(TOnderwijsAanbodType aType, TDepAGDict& aDict, const TDepFilter& ALoadfilter,
                                          bool firstCall);
    // As GetAdministratieveGroepenMetInfo, leaving out the codes in agCodes.
    void GetNieuweAdministratieveGroepenMetInfo(TOnderwijsAanbodType aType, const QList<int>& agCodes,
                                                TDepAGDict& aDict, const TDepFilter& ALoadfilter, bool firstCall);
    // Fetches the full description of every organised group not yet in
    // aDict, one request each, 200 ms apart.
    void GetLokaleAdministratieveGroepen(TOnderwijsAanbodType aType, TDepAGDict& aDict, const TDepFilter& ALoadfilter,
                                         bool firstCall);
    // Walks every page of structure-part groups (100 a page) into l; the
    // groups of each page arrive in reverse page order. aChangedAfter is not
    // used: the department's API has no such filter.
    void GetAllStructuuronderdeelGroepen(const QDateTime& aChangedAfter, TStructuuronderdeelgroepen& l);

    // The query of a list operation (probe or real request).
    static QString ListQuery(const TDepFilter& ALoadfilter, int size);

private:
    template <class T>
    std::unique_ptr<T> Get(const QString& resource, const QString& APIType);
    template <class T>
    std::unique_ptr<T> GetList(const QString& path, const TDepFilter& ALoadfilter, bool firstCall,
                               bool probeWithoutAnswerIsNone);
    void CheckConfigured() const;
    void Sleep(int milliseconds) const;

    std::unique_ptr<TDepRestclient> FClient;
    TSleeper FSleeper;
};
