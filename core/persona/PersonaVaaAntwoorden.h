#pragma once
// The answers to the benefit consultations: paging data (inherited) and a
// list of the person's notifications of one kind. An item carries every
// field of a report request of its kind (its class derives from that
// request class) plus the platform id of the notification.
//
// A paged read merges pages with CopyData: the next page's items move to
// the first answer, which then owns them.

#include "schoolcore_export.h"
#include "persona/PersonaAntwoorden.h"
#include "persona/PersonaBase.h"
#include "persona/PersonaVaaVragen.h"

#include <memory>

// --- items

// Its multimedia_melding_id is the request's personaID.
class SCHOOLCORE_EXPORT TMultimediaMelding : public TVAAMeldenMultimediaAanvraag
{
    QUMO_CLASS(TMultimediaMelding)
public:
    TMultimediaMelding();
    ~TMultimediaMelding() override;
};

// Its bedrijfswagen_melding_id is the request's personaID.
class SCHOOLCORE_EXPORT TBedrijswagenMelding : public TVAAMeldenBedrijfswagenAanvraag
{
    QUMO_CLASS(TBedrijswagenMelding)
public:
    TBedrijswagenMelding();
    ~TBedrijswagenMelding() override;
};

// Its huisbewaarder_melding_id is the kind class's own id.
class SCHOOLCORE_EXPORT THuisbewaarderMelding : public TVAAMeldenHuisbewaarderAanvraag
{
    QUMO_CLASS(THuisbewaarderMelding)
public:
    THuisbewaarderMelding();
    ~THuisbewaarderMelding() override;
};

// Its fietslease_melding_id is the kind class's own id.
class SCHOOLCORE_EXPORT TFietsleaseMelding : public TVAAMeldenFietsleaseAanvraag
{
    QUMO_CLASS(TFietsleaseMelding)
public:
    TFietsleaseMelding();
    ~TFietsleaseMelding() override;
};

class SCHOOLCORE_EXPORT TMultimediaMeldingen : public TCollectionOf<TMultimediaMelding>
{
public:
    ~TMultimediaMeldingen() override;
};

class SCHOOLCORE_EXPORT TBedrijswagenMeldingen : public TCollectionOf<TBedrijswagenMelding>
{
public:
    ~TBedrijswagenMeldingen() override;
};

class SCHOOLCORE_EXPORT THuisbewaarderMeldingen : public TCollectionOf<THuisbewaarderMelding>
{
public:
    ~THuisbewaarderMeldingen() override;
};

class SCHOOLCORE_EXPORT TFietsleaseMeldingen : public TCollectionOf<TFietsleaseMelding>
{
public:
    ~TFietsleaseMeldingen() override;
};

// --- answers

class SCHOOLCORE_EXPORT TVAAGetMultimediaAntwoord : public TPersonaMetaDataAntwoord
{
    QUMO_CLASS(TVAAGetMultimediaAntwoord)
public:
    TVAAGetMultimediaAntwoord();
    ~TVAAGetMultimediaAntwoord() override;

    // Created on first read.
    TMultimediaMeldingen* data();
    void Setdata(TMultimediaMeldingen* value);
    // Moves the items of aNextPageAntwoord (an answer of this class) here;
    // nullptr does nothing.
    void CopyData(TPersonaMetaDataAntwoord* aNextPageAntwoord) override;

private:
    std::unique_ptr<TMultimediaMeldingen> Fdata;
};

class SCHOOLCORE_EXPORT TVAAGetBedrijswagenAntwoord : public TPersonaMetaDataAntwoord
{
    QUMO_CLASS(TVAAGetBedrijswagenAntwoord)
public:
    TVAAGetBedrijswagenAntwoord();
    ~TVAAGetBedrijswagenAntwoord() override;

    TBedrijswagenMeldingen* data();
    void Setdata(TBedrijswagenMeldingen* value);
    void CopyData(TPersonaMetaDataAntwoord* aNextPageAntwoord) override;

private:
    std::unique_ptr<TBedrijswagenMeldingen> Fdata;
};

class SCHOOLCORE_EXPORT TVAAGetHuisbewaarderAntwoord : public TPersonaMetaDataAntwoord
{
    QUMO_CLASS(TVAAGetHuisbewaarderAntwoord)
public:
    TVAAGetHuisbewaarderAntwoord();
    ~TVAAGetHuisbewaarderAntwoord() override;

    THuisbewaarderMeldingen* data();
    void Setdata(THuisbewaarderMeldingen* value);
    void CopyData(TPersonaMetaDataAntwoord* aNextPageAntwoord) override;

private:
    std::unique_ptr<THuisbewaarderMeldingen> Fdata;
};

class SCHOOLCORE_EXPORT TVAAGetFietsleaseAntwoord : public TPersonaMetaDataAntwoord
{
    QUMO_CLASS(TVAAGetFietsleaseAntwoord)
public:
    TVAAGetFietsleaseAntwoord();
    ~TVAAGetFietsleaseAntwoord() override;

    TFietsleaseMeldingen* data();
    void Setdata(TFietsleaseMeldingen* value);
    void CopyData(TPersonaMetaDataAntwoord* aNextPageAntwoord) override;

private:
    std::unique_ptr<TFietsleaseMeldingen> Fdata;
};

// --- typed responses

class SCHOOLCORE_EXPORT TVAAGetMultimediaResponse : public TPersonaTypedResponse<TVAAGetMultimediaAntwoord>
{
public:
    ~TVAAGetMultimediaResponse() override;
};

class SCHOOLCORE_EXPORT TVAAGetBedrijswagenResponse : public TPersonaTypedResponse<TVAAGetBedrijswagenAntwoord>
{
public:
    ~TVAAGetBedrijswagenResponse() override;
};

class SCHOOLCORE_EXPORT TVAAGetHuisbewaarderResponse : public TPersonaTypedResponse<TVAAGetHuisbewaarderAntwoord>
{
public:
    ~TVAAGetHuisbewaarderResponse() override;
};

class SCHOOLCORE_EXPORT TVAAGetFietsleaseResponse : public TPersonaTypedResponse<TVAAGetFietsleaseAntwoord>
{
public:
    ~TVAAGetFietsleaseResponse() override;
};
