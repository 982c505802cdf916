#pragma once
// The platform's replies: success answers (one class per kind of request,
// each exposing the platform id it carries through PersonaID), information
// lines, the error answer, and the response that pairs an answer with an
// error answer.
//
// The notification log keeps both bodies in the compact form; screens read
// them back with the request's answer class and show them in the
// property-name form (PersonaBase.h).
//
// The consultation answers and their responses derive from the request
// classes and live with them.

#include "schoolcore_export.h"
#include "persona/PersonaBase.h"
#include "persona/PersonaTypes.h"

#include <QString>

#include <memory>

// --- information lines

class SCHOOLCORE_EXPORT TInformatieBericht : public TPersonaBase
{
    QUMO_CLASS(TInformatieBericht)
public:
    TInformatieBericht() = default;
    ~TInformatieBericht() override;

    const QString& identificatie() const { return Fidentificatie; }
    void Setidentificatie(const QString& value) { Fidentificatie = value; }
    const QString& diagnose() const { return Fdiagnose; }
    void Setdiagnose(const QString& value) { Fdiagnose = value; }
    TInformatieBerichtTye _type() const { return F_type; }
    void Set_type(TInformatieBerichtTye value) { F_type = value; }

private:
    QString Fidentificatie;
    QString Fdiagnose;
    TInformatieBerichtTye F_type = TInformatieBerichtTye::WAARSCHUWING;
};

class SCHOOLCORE_EXPORT TInformatieBerichten : public TCollectionOf<TInformatieBericht>
{
public:
    ~TInformatieBerichten() override;
};

// --- personal-data answers

// An answer carrying the person's platform id.
class SCHOOLCORE_EXPORT TPersoonIDAntwoord : public TPersonaSuccesAntwoord
{
    QUMO_CLASS(TPersoonIDAntwoord)
public:
    TPersoonIDAntwoord();
    ~TPersoonIDAntwoord() override;

    const QString& persoon_id() const { return Fpersoon_id; }
    void Setpersoon_id(const QString& value) { Fpersoon_id = value; }

    QString GetPersonaID() const override;

private:
    QString Fpersoon_id;
};

class SCHOOLCORE_EXPORT TPersoonNieuwePersoonsgegevensAntwoord : public TPersoonIDAntwoord
{
    QUMO_CLASS(TPersoonNieuwePersoonsgegevensAntwoord)
public:
    TPersoonNieuwePersoonsgegevensAntwoord();
    ~TPersoonNieuwePersoonsgegevensAntwoord() override;
};

class SCHOOLCORE_EXPORT TPersoonNieuweVerblijfplaatsAntwoord : public TPersoonIDAntwoord
{
    QUMO_CLASS(TPersoonNieuweVerblijfplaatsAntwoord)
public:
    TPersoonNieuweVerblijfplaatsAntwoord();
    ~TPersoonNieuweVerblijfplaatsAntwoord() override;
};

class SCHOOLCORE_EXPORT TPersoonZetVerblijfplaatsStopAntwoord : public TPersoonIDAntwoord
{
    QUMO_CLASS(TPersoonZetVerblijfplaatsStopAntwoord)
public:
    TPersoonZetVerblijfplaatsStopAntwoord();
    ~TPersoonZetVerblijfplaatsStopAntwoord() override;
};

class SCHOOLCORE_EXPORT TPersoonNieuweBetalingsgegevensAntwoord : public TPersoonIDAntwoord
{
    QUMO_CLASS(TPersoonNieuweBetalingsgegevensAntwoord)
public:
    TPersoonNieuweBetalingsgegevensAntwoord();
    ~TPersoonNieuweBetalingsgegevensAntwoord() override;
};

class SCHOOLCORE_EXPORT TPersoonNieuweFiscaleToestandAntwoord : public TPersoonIDAntwoord
{
    QUMO_CLASS(TPersoonNieuweFiscaleToestandAntwoord)
public:
    TPersoonNieuweFiscaleToestandAntwoord();
    ~TPersoonNieuweFiscaleToestandAntwoord() override;
};

class SCHOOLCORE_EXPORT TMeldingMKaartAntwoord : public TPersoonIDAntwoord
{
    QUMO_CLASS(TMeldingMKaartAntwoord)
public:
    TMeldingMKaartAntwoord();
    ~TMeldingMKaartAntwoord() override;
};

// The person's id and staff register number.
class SCHOOLCORE_EXPORT TPersoonIdentificatieAntwoord : public TPersoonIDAntwoord
{
    QUMO_CLASS(TPersoonIdentificatieAntwoord)
public:
    TPersoonIdentificatieAntwoord();
    ~TPersoonIdentificatieAntwoord() override;

    const QString& stamboeknummer() const { return Fstamboeknummer; }
    void Setstamboeknummer(const QString& value) { Fstamboeknummer = value; }

private:
    QString Fstamboeknummer;
};

class SCHOOLCORE_EXPORT TMeldingOverlijdensdatumAntwoord : public TPersoonIDAntwoord
{
    QUMO_CLASS(TMeldingOverlijdensdatumAntwoord)
public:
    TMeldingOverlijdensdatumAntwoord();
    ~TMeldingOverlijdensdatumAntwoord() override;

    // Created on first read.
    TInformatieBericht* informatie();
    void Setinformatie(TInformatieBericht* value);

private:
    std::unique_ptr<TInformatieBericht> Finformatie;
};

class SCHOOLCORE_EXPORT TMaakPersoonAntwoord : public TPersoonIDAntwoord
{
    QUMO_CLASS(TMaakPersoonAntwoord)
public:
    TMaakPersoonAntwoord();
    ~TMaakPersoonAntwoord() override;

    TMaakPersoonAanvraagStatus aanvraag_status() const { return Faanvraag_status; }
    void Setaanvraag_status(TMaakPersoonAanvraagStatus value) { Faanvraag_status = value; }
    const QString& stamboeknummer() const { return Fstamboeknummer; }
    void Setstamboeknummer(const QString& value) { Fstamboeknummer = value; }
    // Created on first read.
    TInformatieBerichten* informatie();
    void Setinformatie(TInformatieBerichten* value);

private:
    TMaakPersoonAanvraagStatus Faanvraag_status = TMaakPersoonAanvraagStatus::VERWERKT;
    QString Fstamboeknummer;
    std::unique_ptr<TInformatieBerichten> Finformatie;
};

// --- declaration and benefit answers: the id of the notification

class SCHOOLCORE_EXPORT TAangiftePlageMeldingAntwoord : public TPersonaSuccesAntwoord
{
    QUMO_CLASS(TAangiftePlageMeldingAntwoord)
public:
    TAangiftePlageMeldingAntwoord();
    ~TAangiftePlageMeldingAntwoord() override;

    const QString& plage_melding_id() const { return Fplage_melding_id; }
    void Setplage_melding_id(const QString& value) { Fplage_melding_id = value; }
    QString GetPersonaID() const override;

private:
    QString Fplage_melding_id;
};

class SCHOOLCORE_EXPORT TVAAMultimediaMeldingAntwoord : public TPersonaSuccesAntwoord
{
    QUMO_CLASS(TVAAMultimediaMeldingAntwoord)
public:
    TVAAMultimediaMeldingAntwoord();
    ~TVAAMultimediaMeldingAntwoord() override;

    const QString& multimedia_melding_id() const { return Fmultimedia_melding_id; }
    void Setmultimedia_melding_id(const QString& value) { Fmultimedia_melding_id = value; }
    QString GetPersonaID() const override;

private:
    QString Fmultimedia_melding_id;
};

// Its one key is "J", as the platform's stored bodies have it.
class SCHOOLCORE_EXPORT TVAABedrijfswagenMeldingAntwoord : public TPersonaSuccesAntwoord
{
    QUMO_CLASS(TVAABedrijfswagenMeldingAntwoord)
public:
    TVAABedrijfswagenMeldingAntwoord();
    ~TVAABedrijfswagenMeldingAntwoord() override;

    const QString& bedrijfswagen_melding_id() const { return Fbedrijfswagen_melding_id; }
    void Setbedrijfswagen_melding_id(const QString& value) { Fbedrijfswagen_melding_id = value; }
    QString GetPersonaID() const override;

private:
    QString Fbedrijfswagen_melding_id;
};

class SCHOOLCORE_EXPORT TVAAHuisbewaarderMeldingAntwoord : public TPersonaSuccesAntwoord
{
    QUMO_CLASS(TVAAHuisbewaarderMeldingAntwoord)
public:
    TVAAHuisbewaarderMeldingAntwoord();
    ~TVAAHuisbewaarderMeldingAntwoord() override;

    const QString& huisbewaarder_melding_id() const { return Fhuisbewaarder_melding_id; }
    void Sethuisbewaarder_melding_id(const QString& value) { Fhuisbewaarder_melding_id = value; }
    QString GetPersonaID() const override;

private:
    QString Fhuisbewaarder_melding_id;
};

class SCHOOLCORE_EXPORT TVAAFietsleaseMeldingAntwoord : public TPersonaSuccesAntwoord
{
    QUMO_CLASS(TVAAFietsleaseMeldingAntwoord)
public:
    TVAAFietsleaseMeldingAntwoord();
    ~TVAAFietsleaseMeldingAntwoord() override;

    const QString& fietslease_melding_id() const { return Ffietslease_melding_id; }
    void Setfietslease_melding_id(const QString& value) { Ffietslease_melding_id = value; }
    QString GetPersonaID() const override;

private:
    QString Ffietslease_melding_id;
};

// --- error answer

// The platform's error body: its error lines with codes and texts.
class SCHOOLCORE_EXPORT TPersonaFoutAntwoord : public TPersonaBase
{
    QUMO_CLASS(TPersonaFoutAntwoord)
public:
    TPersonaFoutAntwoord();
    ~TPersonaFoutAntwoord() override;

    // Created on first read.
    TFoutBerichten* uitzonderingen();
    void Setuitzonderingen(TFoutBerichten* value);
    // Set by the caller when the call itself failed (not in JSON).
    bool CommunicatieFout() const { return FCommunicatieFout; }
    void SetCommunicatieFout(bool value) { FCommunicatieFout = value; }

private:
    std::unique_ptr<TFoutBerichten> Fuitzonderingen;
    bool FCommunicatieFout = false;
};

// --- responses

// A reply: a success answer, or an error answer. Owns both.
class SCHOOLCORE_EXPORT TPersonaResponse
{
public:
    TPersonaResponse();
    virtual ~TPersonaResponse();
    TPersonaResponse(const TPersonaResponse&) = delete;
    TPersonaResponse& operator=(const TPersonaResponse&) = delete;

    TPersonaFoutAntwoord* Fout() const { return FFout.get(); }
    void SetFout(TPersonaFoutAntwoord* value);
    TPersonaSuccesAntwoord* Antwoord() const { return FAntwoord.get(); }
    void SetAntwoord(TPersonaSuccesAntwoord* value);
    // Successful when there is no error answer.
    bool Succes() const { return GetSuccess(); }
    bool GetSuccess() const { return !FFout; }

private:
    std::unique_ptr<TPersonaFoutAntwoord> FFout;
    std::unique_ptr<TPersonaSuccesAntwoord> FAntwoord;
};

// A response whose answer is of class A: reading gives the held answer when
// it is an A (or derived from it), else nullptr; writing stores any answer
// as the base does.
template <class A>
class TPersonaTypedResponse : public TPersonaResponse
{
public:
    A* Antwoord() const { return dynamic_cast<A*>(TPersonaResponse::Antwoord()); }
    using TPersonaResponse::SetAntwoord;
};

class SCHOOLCORE_EXPORT TAangiftePlageMeldingResponse : public TPersonaTypedResponse<TAangiftePlageMeldingAntwoord>
{
public:
    ~TAangiftePlageMeldingResponse() override;
};

class SCHOOLCORE_EXPORT TAangiftePlageDeleteResponse : public TAangiftePlageMeldingResponse
{
public:
    ~TAangiftePlageDeleteResponse() override;
};

class SCHOOLCORE_EXPORT TVAAMultimediaMeldingResponse : public TPersonaTypedResponse<TVAAMultimediaMeldingAntwoord>
{
public:
    ~TVAAMultimediaMeldingResponse() override;
};

class SCHOOLCORE_EXPORT TVAABedrijfswagenMeldingResponse
    : public TPersonaTypedResponse<TVAABedrijfswagenMeldingAntwoord>
{
public:
    ~TVAABedrijfswagenMeldingResponse() override;
};

class SCHOOLCORE_EXPORT TVAAHuisbewaarderMeldingResponse
    : public TPersonaTypedResponse<TVAAHuisbewaarderMeldingAntwoord>
{
public:
    ~TVAAHuisbewaarderMeldingResponse() override;
};

class SCHOOLCORE_EXPORT TVAAFietsLeaseMeldingResponse : public TPersonaTypedResponse<TVAAFietsleaseMeldingAntwoord>
{
public:
    ~TVAAFietsLeaseMeldingResponse() override;
};
