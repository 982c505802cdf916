#pragma once
// The staff platform's requests of the personal-data api ("personalia") and
// the declaration api ("aangifte"), and the small body objects they carry
// (address, bank account, personal data, fiscal state).
//
// A request's published properties are its JSON body; its public values
// (EndpointID, persoon_id of a declaration) travel in the path or stay with
// the sender. Each request knows its method, api, version, endpoint and
// answer class, and the checks its body must pass before it may be sent
// (Validate, after CheckOpschuivenBegindatum for the personal-data ones).
//
// Object properties are owned: a setter frees the object it replaces, the
// destructor frees them. Getters say whether they create on first read.

#include "schoolcore_export.h"
#include "persona/PersonaBase.h"
#include "persona/PersonaTypes.h"

#include <QDate>
#include <QString>

#include <memory>

// ============================================================ body objects

// In a namespace of its own: the program knows other address records of
// this name (the Bingel exchange, the address split of the record checks).
namespace PersonaVragen {

class SCHOOLCORE_EXPORT TAdres : public TPersonaBase
{
    QUMO_CLASS(TAdres)
public:
    TAdres();
    ~TAdres() override;

    const QString& straatnaam() const { return Fstraatnaam; }
    void Setstraatnaam(const QString& value) { Fstraatnaam = value; }
    const QString& huisnummer() const { return Fhuisnummer; }
    void Sethuisnummer(const QString& value) { Fhuisnummer = value; }
    const QString& busnummer() const { return Fbusnummer; }
    void Setbusnummer(const QString& value) { Fbusnummer = value; }
    const QString& postcode() const { return Fpostcode; }
    void Setpostcode(const QString& value) { Fpostcode = value; }
    const QString& gemeente() const { return Fgemeente; }
    void Setgemeente(const QString& value) { Fgemeente = value; }
    // Three digits: the country's code in the department's table.
    const QString& landcode() const { return Flandcode; }
    void Setlandcode(const QString& value) { Flandcode = value; }

private:
    QString Fstraatnaam;
    QString Fhuisnummer;
    QString Fbusnummer;
    QString Fpostcode;
    QString Fgemeente;
    QString Flandcode;
};

} // namespace PersonaVragen


class SCHOOLCORE_EXPORT TRekeningnummer : public TPersonaBase
{
    QUMO_CLASS(TRekeningnummer)
public:
    TRekeningnummer();
    ~TRekeningnummer() override;

    const QString& iban() const { return Fiban; }
    void Setiban(const QString& value) { Fiban = value; }
    const QString& bic() const { return Fbic; }
    void Setbic(const QString& value) { Fbic = value; }

private:
    QString Fiban;
    QString Fbic;
};

class SCHOOLCORE_EXPORT TPersoonsgegevens : public TPersonaBase
{
    QUMO_CLASS(TPersoonsgegevens)
public:
    TPersoonsgegevens();
    ~TPersoonsgegevens() override;

    TGeslacht geslacht() const { return Fgeslacht; }
    void Setgeslacht(TGeslacht value) { Fgeslacht = value; }
    const QDate& geboortedatum() const { return Fgeboortedatum; }
    void Setgeboortedatum(const QDate& value) { Fgeboortedatum = value; }

private:
    TGeslacht Fgeslacht = TGeslacht::M;
    QDate Fgeboortedatum;
};

// A count of dependants and how many of them are disabled.
class SCHOOLCORE_EXPORT TPersonenTenLaste : public TPersonaBase
{
    QUMO_CLASS(TPersonenTenLaste)
public:
    TPersonenTenLaste();
    ~TPersonenTenLaste() override;

    qint32 aantal_personen() const { return Faantal_personen; }
    void Setaantal_personen(qint32 value) { Faantal_personen = value; }
    qint32 waarvan_invalide() const { return Fwaarvan_invalide; }
    void Setwaarvan_invalide(qint32 value) { Fwaarvan_invalide = value; }

    bool PersonenTenLaste() const { return Faantal_personen > 0; }

private:
    qint32 Faantal_personen = 0;
    qint32 Fwaarvan_invalide = 0;
};

class SCHOOLCORE_EXPORT TFiscaleToestandPartner : public TPersonaBase
{
    QUMO_CLASS(TFiscaleToestandPartner)
public:
    TFiscaleToestandPartner();
    ~TFiscaleToestandPartner() override;

    Tpartner_beroepsinkomen partner_beroepsinkomen() const { return Fpartner_beroepsinkomen; }
    void Setpartner_beroepsinkomen(Tpartner_beroepsinkomen value) { Fpartner_beroepsinkomen = value; }
    bool partner_invalide() const { return Fpartner_invalide; }
    void Setpartner_invalide(bool value) { Fpartner_invalide = value; }

private:
    Tpartner_beroepsinkomen Fpartner_beroepsinkomen = Tpartner_beroepsinkomen::VOLLEDIG;
    bool Fpartner_invalide = false;
};

class SCHOOLCORE_EXPORT TFiscaleToestand : public TPersonaBase
{
    QUMO_CLASS(TFiscaleToestand)
public:
    TFiscaleToestand();
    ~TFiscaleToestand() override;

    // Created on first read.
    TPersonenTenLaste* kinderen_ten_laste();
    void Setkinderen_ten_laste(TPersonenTenLaste* value);
    // Created on first read.
    TPersonenTenLaste* andere_personen_ten_laste();
    void Setandere_personen_ten_laste(TPersonenTenLaste* value);
    qint32 zorgbehoevenden() const { return Fzorgbehoevenden; }
    void Setzorgbehoevenden(qint32 value) { Fzorgbehoevenden = value; }
    bool invalide() const { return Finvalide; }
    void Setinvalide(bool value) { Finvalide = value; }
    // Not created on read: absent when the staff member has no partner.
    TFiscaleToestandPartner* fiscale_toestand_partner() const { return Ffiscale_toestand_partner.get(); }
    void Setfiscale_toestand_partner(TFiscaleToestandPartner* value);
    bool feitelijk_gescheiden() const { return Ffeitelijk_gescheiden; }
    void Setfeitelijk_gescheiden(bool value) { Ffeitelijk_gescheiden = value; }

private:
    std::unique_ptr<TPersonenTenLaste> Fkinderen_ten_laste;
    std::unique_ptr<TPersonenTenLaste> Fandere_personen_ten_laste;
    qint32 Fzorgbehoevenden = 0;
    bool Finvalide = false;
    std::unique_ptr<TFiscaleToestandPartner> Ffiscale_toestand_partner;
    bool Ffeitelijk_gescheiden = false;
};

// ============================================================ personal data

// Requests of the personal-data api.
class SCHOOLCORE_EXPORT TPersonaliaVraag : public TPersonaVraag
{
    QUMO_CLASS(TPersonaliaVraag)
public:
    TPersonaliaVraag() = default;
    ~TPersonaliaVraag() override;

    QString api() const override;
    QString version() const override;

    // On a request class that allows it (PersonaShiftDatesAttribute): a
    // start date that must be today or later and lies at most 7 days back
    // becomes today, so a notification made a few days late still goes
    // through. Older dates stay for the check to refuse. Run it before
    // Validate.
    void CheckOpschuivenBegindatum();
};

// A request about a person whose platform id is EndpointID (36 characters,
// required; never in JSON).
class SCHOOLCORE_EXPORT TPersonaPersoonVraag : public TPersonaliaVraag
{
    QUMO_CLASS(TPersonaPersoonVraag)
public:
    TPersonaPersoonVraag() = default;
    ~TPersonaPersoonVraag() override;
};

class SCHOOLCORE_EXPORT TPersonaPersoonVraagPOST : public TPersonaPersoonVraag
{
    QUMO_CLASS(TPersonaPersoonVraagPOST)
public:
    ~TPersonaPersoonVraagPOST() override;
    THTTPMethod HttpMethod() const override { return THTTPMethod::mtPOST; }
};

class SCHOOLCORE_EXPORT TPersonaPersoonVraagGET : public TPersonaPersoonVraag
{
    QUMO_CLASS(TPersonaPersoonVraagGET)
public:
    ~TPersonaPersoonVraagGET() override;
    THTTPMethod HttpMethod() const override { return THTTPMethod::mtGET; }
};

class SCHOOLCORE_EXPORT TPersonaPersoonVraagPUT : public TPersonaPersoonVraag
{
    QUMO_CLASS(TPersonaPersoonVraagPUT)
public:
    ~TPersonaPersoonVraagPUT() override;
    THTTPMethod HttpMethod() const override { return THTTPMethod::mtPUT; }
};

class SCHOOLCORE_EXPORT TPersonaPersoonVraagDELTE : public TPersonaPersoonVraag
{
    QUMO_CLASS(TPersonaPersoonVraagDELTE)
public:
    ~TPersonaPersoonVraagDELTE() override;
    THTTPMethod HttpMethod() const override { return THTTPMethod::mtDELETE; }
};

// The person's platform id and staff register number by national register
// number (EndpointID, exactly 11 characters).
class SCHOOLCORE_EXPORT TGetPersoonVraag : public TPersonaliaVraag
{
    QUMO_CLASS(TGetPersoonVraag)
public:
    TGetPersoonVraag();
    ~TGetPersoonVraag() override;

    const TClassInfo* AntwoordClass() const override;
    THTTPMethod HttpMethod() const override { return THTTPMethod::mtGET; }
    QString Endpoint() const override;
};

// Asks the platform to make a staff member's personnel file.
class SCHOOLCORE_EXPORT TMaakPersoonAanvraag : public TPersonaliaVraag
{
    QUMO_CLASS(TMaakPersoonAanvraag)
public:
    TMaakPersoonAanvraag();
    ~TMaakPersoonAanvraag() override;

    const TClassInfo* AntwoordClass() const override;
    THTTPMethod HttpMethod() const override { return THTTPMethod::mtPOST; }
    QString Endpoint() const override;

    const QString& insz() const { return Finsz; }
    void Setinsz(const QString& value) { Finsz = value; }
    // Created on first read.
    TPersoonsgegevens* persoonsgegevens();
    void Setpersoonsgegevens(TPersoonsgegevens* value);
    // Created on first read.
    TRekeningnummer* rekeningnummer();
    void Setrekeningnummer(TRekeningnummer* value);
    // Created on first read.
    TFiscaleToestand* fiscale_toestand();
    void Setfiscale_toestand(TFiscaleToestand* value);
    // Not created on read: absent unless set.
    PersonaVragen::TAdres* verblijfplaats() const { return Fverblijfplaats.get(); }
    void Setverblijfplaats(PersonaVragen::TAdres* value);
    const QString& ingerichteInstellingsstructuur() const { return FingerichteInstellingsstructuur; }
    void SetingerichteInstellingsstructuur(const QString& value) { FingerichteInstellingsstructuur = value; }

private:
    QString Finsz;
    std::unique_ptr<TPersoonsgegevens> Fpersoonsgegevens;
    std::unique_ptr<TRekeningnummer> Frekeningnummer;
    std::unique_ptr<TFiscaleToestand> Ffiscale_toestand;
    std::unique_ptr<PersonaVragen::TAdres> Fverblijfplaats;
    QString FingerichteInstellingsstructuur;
};

// A new residence from begindatum to einddatum.
class SCHOOLCORE_EXPORT TPersoonNieuweVerblijfplaatsAanvraag : public TPersonaPersoonVraagPUT
{
    QUMO_CLASS(TPersoonNieuweVerblijfplaatsAanvraag)
public:
    TPersoonNieuweVerblijfplaatsAanvraag();
    ~TPersoonNieuweVerblijfplaatsAanvraag() override;

    const TClassInfo* AntwoordClass() const override;
    QString Endpoint() const override;

    // Created on first read.
    PersonaVragen::TAdres* verblijfplaats();
    void Setverblijfplaats(PersonaVragen::TAdres* value);
    const QDate& begindatum() const { return Fbegindatum; }
    void Setbegindatum(const QDate& value) { Fbegindatum = value; }
    const QDate& einddatum() const { return Feinddatum; }
    void Seteinddatum(const QDate& value) { Feinddatum = value; }

private:
    std::unique_ptr<PersonaVragen::TAdres> Fverblijfplaats;
    QDate Fbegindatum;
    QDate Feinddatum;
};

// Ends the person's residence.
class SCHOOLCORE_EXPORT TStopVerblijfplaatsVraag : public TPersonaPersoonVraagDELTE
{
    QUMO_CLASS(TStopVerblijfplaatsVraag)
public:
    TStopVerblijfplaatsVraag();
    ~TStopVerblijfplaatsVraag() override;

    const TClassInfo* AntwoordClass() const override;
    QString Endpoint() const override;
};

class SCHOOLCORE_EXPORT TPersoonNieuweBetalingsgegevensAanvraag : public TPersonaPersoonVraagPUT
{
    QUMO_CLASS(TPersoonNieuweBetalingsgegevensAanvraag)
public:
    TPersoonNieuweBetalingsgegevensAanvraag();
    ~TPersoonNieuweBetalingsgegevensAanvraag() override;

    const TClassInfo* AntwoordClass() const override;
    QString Endpoint() const override;

    // Created on first read.
    TRekeningnummer* rekeningnummer();
    void Setrekeningnummer(TRekeningnummer* value);
    const QDate& begindatum() const { return Fbegindatum; }
    void Setbegindatum(const QDate& value) { Fbegindatum = value; }

private:
    std::unique_ptr<TRekeningnummer> Frekeningnummer;
    QDate Fbegindatum;
};

class SCHOOLCORE_EXPORT TPersoonNieuweFiscaleToestandAanvraag : public TPersonaPersoonVraagPUT
{
    QUMO_CLASS(TPersoonNieuweFiscaleToestandAanvraag)
public:
    TPersoonNieuweFiscaleToestandAanvraag();
    ~TPersoonNieuweFiscaleToestandAanvraag() override;

    const TClassInfo* AntwoordClass() const override;
    QString Endpoint() const override;

    // Created on first read.
    TFiscaleToestand* fiscale_toestand();
    void Setfiscale_toestand(TFiscaleToestand* value);
    const QDate& begindatum() const { return Fbegindatum; }
    void Setbegindatum(const QDate& value) { Fbegindatum = value; }

private:
    std::unique_ptr<TFiscaleToestand> Ffiscale_toestand;
    QDate Fbegindatum;
};

class SCHOOLCORE_EXPORT TMeldingMKaartAanvraag : public TPersonaPersoonVraagPUT
{
    QUMO_CLASS(TMeldingMKaartAanvraag)
public:
    TMeldingMKaartAanvraag();
    ~TMeldingMKaartAanvraag() override;

    const TClassInfo* AntwoordClass() const override;
    QString Endpoint() const override;

    bool m_kaart() const { return Fm_kaart; }
    void Setm_kaart(bool value) { Fm_kaart = value; }

private:
    bool Fm_kaart = false;
};

class SCHOOLCORE_EXPORT TMeldingOverlijdensdatumAanvraag : public TPersonaPersoonVraagPUT
{
    QUMO_CLASS(TMeldingOverlijdensdatumAanvraag)
public:
    TMeldingOverlijdensdatumAanvraag();
    ~TMeldingOverlijdensdatumAanvraag() override;

    const TClassInfo* AntwoordClass() const override;
    QString Endpoint() const override;

    const QDate& overlijdensdatum() const { return Foverlijdensdatum; }
    void Setoverlijdensdatum(const QDate& value) { Foverlijdensdatum = value; }

private:
    QDate Foverlijdensdatum;
};

// ============================================================ declarations

// Requests of the declaration api.
class SCHOOLCORE_EXPORT TBasePersonaAangifteVraag : public TPersonaVraag
{
    QUMO_CLASS(TBasePersonaAangifteVraag)
public:
    TBasePersonaAangifteVraag() = default;
    ~TBasePersonaAangifteVraag() override;

    QString api() const override;
    QString version() const override;
};

// A declaration about a person (persoon_id: the person's platform id).
class SCHOOLCORE_EXPORT TBaseAangifteVraag : public TBasePersonaAangifteVraag
{
    QUMO_CLASS(TBaseAangifteVraag)
public:
    TBaseAangifteVraag() = default;
    ~TBaseAangifteVraag() override;

    const QString& persoon_id() const { return Fpersoon_id; }
    void Setpersoon_id(const QString& value) { Fpersoon_id = value; }

private:
    QString Fpersoon_id;
};

// Reports an income-guarantee benefit from begindatum (1 September 2017 at
// the earliest). The platform gives no answer body.
class SCHOOLCORE_EXPORT TAangifteMeldenIGUAanvraag : public TBaseAangifteVraag
{
    QUMO_CLASS(TAangifteMeldenIGUAanvraag)
public:
    TAangifteMeldenIGUAanvraag();
    ~TAangifteMeldenIGUAanvraag() override;

    const TClassInfo* AntwoordClass() const override;
    THTTPMethod HttpMethod() const override { return THTTPMethod::mtPOST; }
    QString Endpoint() const override;

    const QDate& begindatum() const { return Fbegindatum; }
    void Setbegindatum(const QDate& value) { Fbegindatum = value; }

private:
    QDate Fbegindatum;
};

// Reports study leave for a person.
class SCHOOLCORE_EXPORT TAangifteMeldenPlageAanvraag : public TBaseAangifteVraag
{
    QUMO_CLASS(TAangifteMeldenPlageAanvraag)
public:
    TAangifteMeldenPlageAanvraag();
    ~TAangifteMeldenPlageAanvraag() override;

    const TClassInfo* AntwoordClass() const override;
    THTTPMethod HttpMethod() const override { return THTTPMethod::mtPOST; }
    QString Endpoint() const override;
};

// Withdraws a study-leave notification (EndpointID: its platform id).
class SCHOOLCORE_EXPORT TAangiftePlageDELETE : public TBasePersonaAangifteVraag
{
    QUMO_CLASS(TAangiftePlageDELETE)
public:
    TAangiftePlageDELETE();
    ~TAangiftePlageDELETE() override;

    const TClassInfo* AntwoordClass() const override;
    THTTPMethod HttpMethod() const override { return THTTPMethod::mtDELETE; }
    QString Endpoint() const override;
    void Validate(TQumoCheckVraagResult* aCheckResult) override;
};

namespace PersonaVragen {

// A platform id as one path segment: percent-encoded, so that no id can
// reach another path or add query parameters. Ids the platform gives out
// (UUIDs, national register numbers) come through unchanged.
SCHOOLCORE_EXPORT QString PathSegment(const QString& id);

} // namespace PersonaVragen
