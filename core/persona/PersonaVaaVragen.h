#pragma once
// The staff platform's requests of the benefit api ("voordeel"): the
// benefits in kind multimedia, company car and caretaker housing (paths
// below "vaa/") and bicycle lease ("fietslease").
//
// Per benefit kind an abstract kind class holds every value of the benefit
// and its checks; three method classes say which of them are sent:
//   - the change class (PUT, path base/EndpointID) publishes the fields that
//     may change,
//   - the report class (POST, base path) derives from it and publishes the
//     identifying fields too,
//   - the delete class (DELETE, base/EndpointID) publishes nothing.
// personaID is the platform id of the notification being changed or
// deleted; the checks demand it for PUT and DELETE.
//
// The consultation classes (GET) read a person's benefits of one kind, page
// by page; their Endpoint carries the query.

#include "schoolcore_export.h"
#include "persona/PersonaBase.h"
#include "persona/PersonaVaaTypes.h"
#include "rtl/Currency.h"

#include <QDate>
#include <QString>

// ============================================================ bases

// Requests of the benefit api.
class SCHOOLCORE_EXPORT TBasePersonaVoordeelVraag : public TPersonaVraag
{
    QUMO_CLASS(TBasePersonaVoordeelVraag)
public:
    TBasePersonaVoordeelVraag() = default;
    ~TBasePersonaVoordeelVraag() override;

    QString api() const override;
    QString version() const override;
};

// A benefit notification: the values every kind shares (published by the
// method classes that send them).
class SCHOOLCORE_EXPORT TBaseVoordeelVraag : public TBasePersonaVoordeelVraag
{
    QUMO_CLASS(TBaseVoordeelVraag)
public:
    TBaseVoordeelVraag() = default;
    ~TBaseVoordeelVraag() override;

    qint32 administratieve_toestand_code() const { return Fadministratieve_toestand_code; }
    void Setadministratieve_toestand_code(qint32 value) { Fadministratieve_toestand_code = value; }
    const QString& persoon_id() const { return Fpersoon_id; }
    void Setpersoon_id(const QString& value) { Fpersoon_id = value; }
    const QString& schoolsoftware_id() const { return Fschoolsoftware_id; }
    void Setschoolsoftware_id(const QString& value) { Fschoolsoftware_id = value; }
    // The platform id of the notification changed or deleted.
    const QString& personaID() const { return FpersonaID; }
    void SetpersonaID(const QString& value) { FpersonaID = value; }

protected:
    // The id error of PUT and DELETE without personaID; true when added.
    bool CheckPersonaID(TQumoCheckVraagResult* aCheckResult, const QString& aDiagnose);

private:
    qint32 Fadministratieve_toestand_code = 0;
    QString Fpersoon_id;
    QString Fschoolsoftware_id;
    QString FpersonaID;
};

class SCHOOLCORE_EXPORT TBaseVAAVraag : public TBaseVoordeelVraag
{
    QUMO_CLASS(TBaseVAAVraag)
public:
    TBaseVAAVraag() = default;
    ~TBaseVAAVraag() override;

    bool onderzoeker() const { return Fonderzoeker; }
    void Setonderzoeker(bool value) { Fonderzoeker = value; }

    // POST: BasePath(); PUT and DELETE: BasePath()/EndpointID; any other
    // method raises "Invalid http method".
    QString Endpoint() const override;

protected:
    virtual QString BasePath() const = 0;

private:
    bool Fonderzoeker = false;
};

// ============================================================ multimedia

class SCHOOLCORE_EXPORT TVAAMultimediaAanvraag : public TBaseVAAVraag
{
    QUMO_CLASS(TVAAMultimediaAanvraag)
public:
    TVAAMultimediaAanvraag() = default;
    ~TVAAMultimediaAanvraag() override;

    TTypeMultimedia type() const { return Ftype; }
    void Settype(TTypeMultimedia value) { Ftype = value; }
    Currency jaarlijkse_eigen_bijdrage() const { return Fjaarlijkse_eigen_bijdrage; }
    void Setjaarlijkse_eigen_bijdrage(Currency value) { Fjaarlijkse_eigen_bijdrage = value; }
    // Written only when not NVT, never read (see IncludeSoortGebruik).
    TSoortGebruik soort_gebruik() const { return Fsoort_gebruik; }
    void Setsoort_gebruik(TSoortGebruik value) { Fsoort_gebruik = value; }
    // Months as "yyyy-mm".
    const QString& beginmaand() const { return Fbeginmaand; }
    void Setbeginmaand(const QString& value) { Fbeginmaand = value; }
    const QString& eindmaand() const { return Feindmaand; }
    void Seteindmaand(const QString& value) { Feindmaand = value; }

    // Store the month of the date ("yyyy-mm"); a null date empties it.
    void SetBeginMaand(const QDate& value);
    void SetEindMaand(const QDate& value);
    // The first day of beginmaand, the last day of eindmaand; a null date
    // when the month is empty or not a month.
    QDate GetBegindatum() const;
    QDate GetEindDatum() const;

    // Whether the mapper writes soort_gebruik: only when writing, and only
    // a kind of use other than NVT.
    bool IncludeSoortGebruik(bool aWriting) const;

    void Validate(TQumoCheckVraagResult* aCheckResult) override;

protected:
    QString BasePath() const override;

private:
    TTypeMultimedia Ftype = TTypeMultimedia::PC_LAPTOP;
    Currency Fjaarlijkse_eigen_bijdrage;
    TSoortGebruik Fsoort_gebruik = TSoortGebruik::NVT;
    QString Fbeginmaand;
    QString Feindmaand;
};

class SCHOOLCORE_EXPORT TVAAWijzigenMultimediaAanvraag : public TVAAMultimediaAanvraag
{
    QUMO_CLASS(TVAAWijzigenMultimediaAanvraag)
public:
    TVAAWijzigenMultimediaAanvraag();
    ~TVAAWijzigenMultimediaAanvraag() override;

    const TClassInfo* AntwoordClass() const override;
    THTTPMethod HttpMethod() const override { return THTTPMethod::mtPUT; }
};

class SCHOOLCORE_EXPORT TVAAMeldenMultimediaAanvraag : public TVAAWijzigenMultimediaAanvraag
{
    QUMO_CLASS(TVAAMeldenMultimediaAanvraag)
public:
    TVAAMeldenMultimediaAanvraag();
    ~TVAAMeldenMultimediaAanvraag() override;

    THTTPMethod HttpMethod() const override { return THTTPMethod::mtPOST; }
};

class SCHOOLCORE_EXPORT TVAAMultimediaDELETE : public TVAAMultimediaAanvraag
{
    QUMO_CLASS(TVAAMultimediaDELETE)
public:
    TVAAMultimediaDELETE();
    ~TVAAMultimediaDELETE() override;

    const TClassInfo* AntwoordClass() const override { return nullptr; }
    THTTPMethod HttpMethod() const override { return THTTPMethod::mtDELETE; }
};

// ============================================================ company car

class SCHOOLCORE_EXPORT TVAABedrijfswagenAanvraag : public TBaseVAAVraag
{
    QUMO_CLASS(TVAABedrijfswagenAanvraag)
public:
    TVAABedrijfswagenAanvraag() = default;
    ~TVAABedrijfswagenAanvraag() override;

    const QString& nummerplaat() const { return Fnummerplaat; }
    void Setnummerplaat(const QString& value) { Fnummerplaat = value; }
    Currency jaarlijks_waarde_voordeel() const { return Fjaarlijks_waarde_voordeel; }
    void Setjaarlijks_waarde_voordeel(Currency value) { Fjaarlijks_waarde_voordeel = value; }
    Currency jaarlijkse_eigen_bijdrage() const { return Fjaarlijkse_eigen_bijdrage; }
    void Setjaarlijkse_eigen_bijdrage(Currency value) { Fjaarlijkse_eigen_bijdrage = value; }
    Currency jaarlijkse_solidariteitsbijdrage() const { return Fjaarlijkse_solidariteitsbijdrage; }
    void Setjaarlijkse_solidariteitsbijdrage(Currency value) { Fjaarlijkse_solidariteitsbijdrage = value; }
    TTypeGebruikBedrijfswagen type_gebruik() const { return Ftype_gebruik; }
    void Settype_gebruik(TTypeGebruikBedrijfswagen value) { Ftype_gebruik = value; }
    const QDate& begindatum() const { return Fbegindatum; }
    void Setbegindatum(const QDate& value) { Fbegindatum = value; }
    const QDate& einddatum() const { return Feinddatum; }
    void Seteinddatum(const QDate& value) { Feinddatum = value; }

    void Validate(TQumoCheckVraagResult* aCheckResult) override;

protected:
    QString BasePath() const override;

private:
    QString Fnummerplaat;
    Currency Fjaarlijks_waarde_voordeel;
    Currency Fjaarlijkse_eigen_bijdrage;
    Currency Fjaarlijkse_solidariteitsbijdrage;
    TTypeGebruikBedrijfswagen Ftype_gebruik = TTypeGebruikBedrijfswagen::PRIVE;
    QDate Fbegindatum;
    QDate Feinddatum;
};

class SCHOOLCORE_EXPORT TVAAWijzigenBedrijfswagenAanvraag : public TVAABedrijfswagenAanvraag
{
    QUMO_CLASS(TVAAWijzigenBedrijfswagenAanvraag)
public:
    TVAAWijzigenBedrijfswagenAanvraag();
    ~TVAAWijzigenBedrijfswagenAanvraag() override;

    const TClassInfo* AntwoordClass() const override;
    THTTPMethod HttpMethod() const override { return THTTPMethod::mtPUT; }
    // Adds 13005 (own contribution above the benefit's value).
    void Validate(TQumoCheckVraagResult* aCheckResult) override;
};

class SCHOOLCORE_EXPORT TVAAMeldenBedrijfswagenAanvraag : public TVAAWijzigenBedrijfswagenAanvraag
{
    QUMO_CLASS(TVAAMeldenBedrijfswagenAanvraag)
public:
    TVAAMeldenBedrijfswagenAanvraag();
    ~TVAAMeldenBedrijfswagenAanvraag() override;

    THTTPMethod HttpMethod() const override { return THTTPMethod::mtPOST; }
};

class SCHOOLCORE_EXPORT TVAABedrijfswagenDELETE : public TVAABedrijfswagenAanvraag
{
    QUMO_CLASS(TVAABedrijfswagenDELETE)
public:
    TVAABedrijfswagenDELETE();
    ~TVAABedrijfswagenDELETE() override;

    const TClassInfo* AntwoordClass() const override { return nullptr; }
    THTTPMethod HttpMethod() const override { return THTTPMethod::mtDELETE; }
};

// ============================================================ caretaker

class SCHOOLCORE_EXPORT TVAAHuisbewaarderAanvraag : public TBaseVAAVraag
{
    QUMO_CLASS(TVAAHuisbewaarderAanvraag)
public:
    TVAAHuisbewaarderAanvraag() = default;
    ~TVAAHuisbewaarderAanvraag() override;

    Currency jaarlijks_waarde_voordeel() const { return Fjaarlijks_waarde_voordeel; }
    void Setjaarlijks_waarde_voordeel(Currency value) { Fjaarlijks_waarde_voordeel = value; }
    Currency jaarlijkse_eigen_bijdrage() const { return Fjaarlijkse_eigen_bijdrage; }
    void Setjaarlijkse_eigen_bijdrage(Currency value) { Fjaarlijkse_eigen_bijdrage = value; }
    bool vergoeding_elektriciteit() const { return Fvergoeding_elektriciteit; }
    void Setvergoeding_elektriciteit(bool value) { Fvergoeding_elektriciteit = value; }
    bool vergoeding_verwarming() const { return Fvergoeding_verwarming; }
    void Setvergoeding_verwarming(bool value) { Fvergoeding_verwarming = value; }
    const QDate& begindatum() const { return Fbegindatum; }
    void Setbegindatum(const QDate& value) { Fbegindatum = value; }
    const QDate& einddatum() const { return Feinddatum; }
    void Seteinddatum(const QDate& value) { Feinddatum = value; }
    // The platform id of the caretaker notification (kept, not sent).
    const QString& huisbewaarder_melding_id() const { return Fhuisbewaarder_melding_id; }
    void Sethuisbewaarder_melding_id(const QString& value) { Fhuisbewaarder_melding_id = value; }

    void Validate(TQumoCheckVraagResult* aCheckResult) override;

protected:
    QString BasePath() const override;

private:
    Currency Fjaarlijks_waarde_voordeel;
    Currency Fjaarlijkse_eigen_bijdrage;
    bool Fvergoeding_elektriciteit = false;
    bool Fvergoeding_verwarming = false;
    QDate Fbegindatum;
    QDate Feinddatum;
    QString Fhuisbewaarder_melding_id;
};

class SCHOOLCORE_EXPORT TVAAWijzigenHuisbewaarderAanvraag : public TVAAHuisbewaarderAanvraag
{
    QUMO_CLASS(TVAAWijzigenHuisbewaarderAanvraag)
public:
    TVAAWijzigenHuisbewaarderAanvraag();
    ~TVAAWijzigenHuisbewaarderAanvraag() override;

    const TClassInfo* AntwoordClass() const override;
    THTTPMethod HttpMethod() const override { return THTTPMethod::mtPUT; }
};

class SCHOOLCORE_EXPORT TVAAMeldenHuisbewaarderAanvraag : public TVAAWijzigenHuisbewaarderAanvraag
{
    QUMO_CLASS(TVAAMeldenHuisbewaarderAanvraag)
public:
    TVAAMeldenHuisbewaarderAanvraag();
    ~TVAAMeldenHuisbewaarderAanvraag() override;

    THTTPMethod HttpMethod() const override { return THTTPMethod::mtPOST; }
};

class SCHOOLCORE_EXPORT TVAAHuisbewaarderDELETE : public TVAAHuisbewaarderAanvraag
{
    QUMO_CLASS(TVAAHuisbewaarderDELETE)
public:
    TVAAHuisbewaarderDELETE();
    ~TVAAHuisbewaarderDELETE() override;

    const TClassInfo* AntwoordClass() const override { return nullptr; }
    THTTPMethod HttpMethod() const override { return THTTPMethod::mtDELETE; }
};

// ============================================================ bicycle lease

class SCHOOLCORE_EXPORT TVAAFietsleaseAanvraag : public TBaseVAAVraag
{
    QUMO_CLASS(TVAAFietsleaseAanvraag)
public:
    TVAAFietsleaseAanvraag() = default;
    ~TVAAFietsleaseAanvraag() override;

    Currency flexbudget() const { return Fflexbudget; }
    void Setflexbudget(Currency value) { Fflexbudget = value; }
    Currency gevorderde_leasekost() const { return Fgevorderde_leasekost; }
    void Setgevorderde_leasekost(Currency value) { Fgevorderde_leasekost = value; }
    const QDate& begindatum_gevorderde_leasekost() const { return Fbegindatum_gevorderde_leasekost; }
    void Setbegindatum_gevorderde_leasekost(const QDate& value) { Fbegindatum_gevorderde_leasekost = value; }
    const QDate& einddatum_gevorderde_leasekost() const { return Feinddatum_gevorderde_leasekost; }
    void Seteinddatum_gevorderde_leasekost(const QDate& value) { Feinddatum_gevorderde_leasekost = value; }
    // The platform id of the bicycle-lease notification (kept, not sent).
    const QString& fietslease_melding_id() const { return Ffietslease_melding_id; }
    void Setfietslease_melding_id(const QString& value) { Ffietslease_melding_id = value; }

    void Validate(TQumoCheckVraagResult* aCheckResult) override;

protected:
    QString BasePath() const override;

private:
    Currency Fflexbudget;
    Currency Fgevorderde_leasekost;
    QDate Fbegindatum_gevorderde_leasekost;
    QDate Feinddatum_gevorderde_leasekost;
    QString Ffietslease_melding_id;
};

class SCHOOLCORE_EXPORT TVAAWijzigenFietsLeaseAanvraag : public TVAAFietsleaseAanvraag
{
    QUMO_CLASS(TVAAWijzigenFietsLeaseAanvraag)
public:
    TVAAWijzigenFietsLeaseAanvraag();
    ~TVAAWijzigenFietsLeaseAanvraag() override;

    const TClassInfo* AntwoordClass() const override;
    THTTPMethod HttpMethod() const override { return THTTPMethod::mtPUT; }
};

class SCHOOLCORE_EXPORT TVAAMeldenFietsleaseAanvraag : public TVAAWijzigenFietsLeaseAanvraag
{
    QUMO_CLASS(TVAAMeldenFietsleaseAanvraag)
public:
    TVAAMeldenFietsleaseAanvraag();
    ~TVAAMeldenFietsleaseAanvraag() override;

    THTTPMethod HttpMethod() const override { return THTTPMethod::mtPOST; }
};

class SCHOOLCORE_EXPORT TVAAFietsLeaseDELETE : public TVAAFietsleaseAanvraag
{
    QUMO_CLASS(TVAAFietsLeaseDELETE)
public:
    TVAAFietsLeaseDELETE();
    ~TVAAFietsLeaseDELETE() override;

    const TClassInfo* AntwoordClass() const override { return nullptr; }
    THTTPMethod HttpMethod() const override { return THTTPMethod::mtDELETE; }
};

// ============================================================ consultation

// Reads a person's benefits of one kind, a page at a time. A fresh request
// asks for pages of 10 from page 0; the default page size is never sent.
class SCHOOLCORE_EXPORT TVAABaseGet : public TBasePersonaVoordeelVraag
{
    QUMO_CLASS(TVAABaseGet)
public:
    TVAABaseGet() = default;
    ~TVAABaseGet() override;

    const QString& persoonID() const { return FpersoonID; }
    void SetpersoonID(const QString& value) { FpersoonID = value; }
    qint32 size() const { return Fsize; }
    void Setsize(qint32 value) { Fsize = value; }
    const QDate& zoek_periode_start() const { return Fzoek_periode_start; }
    void Setzoek_periode_start(const QDate& value) { Fzoek_periode_start = value; }
    const QDate& zoek_periode_einde() const { return Fzoek_periode_einde; }
    void Setzoek_periode_einde(const QDate& value) { Fzoek_periode_einde = value; }
    qint32 Page() const { return FPage; }
    void SetPage(qint32 value) { FPage = value; }

    THTTPMethod HttpMethod() const override { return THTTPMethod::mtGET; }
    // The query: "?" and the name=value pairs joined by "&", or empty.
    QString ComposeFilter() const;
    // The query alone; the kind classes put their path in front.
    QString Endpoint() const override;
    // The next page: 0 becomes 2 (page 0 already brought the platform's
    // first page), any other page grows by 1.
    void Nextpage();

protected:
    // The search-period pairs, each beginning with "&" (empty here).
    virtual QString DoComposeFilter() const;

private:
    QString FpersoonID;
    qint32 Fsize = 10;
    QDate Fzoek_periode_start;
    QDate Fzoek_periode_einde;
    qint32 FPage = 0;
};

// Search period by month ("yyyy-mm").
class SCHOOLCORE_EXPORT TVAAZoekPeriodeJaarMaandGet : public TVAABaseGet
{
    QUMO_CLASS(TVAAZoekPeriodeJaarMaandGet)
public:
    TVAAZoekPeriodeJaarMaandGet() = default;
    ~TVAAZoekPeriodeJaarMaandGet() override;

protected:
    QString DoComposeFilter() const override;
};

// Search period by day ("yyyy-mm-dd").
class SCHOOLCORE_EXPORT TVAAZoekPeriodeDatumGet : public TVAABaseGet
{
    QUMO_CLASS(TVAAZoekPeriodeDatumGet)
public:
    TVAAZoekPeriodeDatumGet() = default;
    ~TVAAZoekPeriodeDatumGet() override;

protected:
    QString DoComposeFilter() const override;
};

class SCHOOLCORE_EXPORT TVAAMultimediaGet : public TVAAZoekPeriodeJaarMaandGet
{
    QUMO_CLASS(TVAAMultimediaGet)
public:
    TVAAMultimediaGet();
    ~TVAAMultimediaGet() override;

    const TClassInfo* AntwoordClass() const override;
    QString Endpoint() const override;
};

class SCHOOLCORE_EXPORT TVAABedrijfswagenGet : public TVAAZoekPeriodeDatumGet
{
    QUMO_CLASS(TVAABedrijfswagenGet)
public:
    TVAABedrijfswagenGet();
    ~TVAABedrijfswagenGet() override;

    const TClassInfo* AntwoordClass() const override;
    QString Endpoint() const override;
};

class SCHOOLCORE_EXPORT TVAAHuisbewaarderGet : public TVAAZoekPeriodeDatumGet
{
    QUMO_CLASS(TVAAHuisbewaarderGet)
public:
    TVAAHuisbewaarderGet();
    ~TVAAHuisbewaarderGet() override;

    const TClassInfo* AntwoordClass() const override;
    QString Endpoint() const override;
};

class SCHOOLCORE_EXPORT TVAAFietsLeaseGet : public TVAAZoekPeriodeDatumGet
{
    QUMO_CLASS(TVAAFietsLeaseGet)
public:
    TVAAFietsLeaseGet();
    ~TVAAFietsLeaseGet() override;

    const TClassInfo* AntwoordClass() const override;
    QString Endpoint() const override;
};
