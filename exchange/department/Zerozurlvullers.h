#pragma once
// The fillers of the staff RL record types: each copies one RL document's
// data from the server's datasets into a record line. Every filler binds
// "RL_ID" (the document) and "PS_ID" (the staff member) and stores them in
// the line's Private1 and Private2, so the sending screens find the source
// of every line. A field a filler needs that none of its datasets has makes
// it fail while binding ("Kon veld ... niet vinden."), unless the field is
// optional (the account number of 2040, IBAN and BIC of 2080).
//
// "NVT" is the datasets' marker for a value that does not apply; Boolean
// values are "+" and "-".

#include "deptexchange_export.h"

#include "Lijnvuller.h"

class TField;

class DEPTEXCHANGE_EXPORT TRLVuller : public TLijnVuller
{
public:
    using TLijnVuller::TLijnVuller;
    ~TRLVuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

    // The line as the class the filler fills; another class raises
    // ELineVuller.
    template<class T>
    T& LijnAls(TZendingLijn& lijn) const
    {
        auto* typed = dynamic_cast<T*>(&lijn);
        if (!typed)
            VerkeerdeLijn(lijn);
        return *typed;
    }
    // The field's text cut to `len` characters.
    static QString Tekst(const TField& field, int len);

    TField* FRL_ID = nullptr;
    TField* FPS_ID = nullptr;

private:
    [[noreturn]] void VerkeerdeLijn(const TZendingLijn& lijn) const;
};

// 2100, the assignment.
class DEPTEXCHANGE_EXPORT TRL1Vuller : public TRLVuller
{
public:
    using TRLVuller::TRLVuller;
    ~TRL1Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

private:
    TField* FATO = nullptr;
    TField* FMeldingTAO = nullptr;
    TField* FKandidaatVevo = nullptr;
    TField* FKandidaatHoofdAmbt = nullptr;
    TField* FKandidaatTaal = nullptr;
    TField* FAanstelling = nullptr;
    TField* FGraad = nullptr;
    TField* FMeldingRW = nullptr;
    TField* FUren = nullptr;
    TField* FTBSOBAfstand = nullptr;
    TField* FDOUren = nullptr;
    TField* FTBSOB = nullptr;
    TField* FVervangtPersoneel = nullptr;
    TField* FAmbt = nullptr;
    TField* FVakCode = nullptr;
    TField* FGelijkgesteldVak = nullptr;
    TField* FOpleidingsVorm = nullptr;
    TField* FTivoli = nullptr;
    TField* FTADD = nullptr;
    TField* FLeerJaar = nullptr;
    TField* FHerwaardering = nullptr;
    TField* FDO = nullptr;
    TField* FVervangtCodeDO = nullptr;
    TField* FDOEindDatum = nullptr;
    TField* FEindDatum = nullptr;
    TField* FOnderwijsVorm = nullptr;
    TField* FGelijkgesteldOV = nullptr;
    TField* FRichtgraad = nullptr;
    TField* FVWOModule = nullptr;
    TField* FOSPOffOpleiding = nullptr;
    TField* FVWOStudiegebied = nullptr;
    TField* FMandaat = nullptr;
};

// 2110, the service interruption.
class DEPTEXCHANGE_EXPORT TRL2Vuller : public TRLVuller
{
public:
    using TRLVuller::TRLVuller;
    ~TRL2Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

private:
    TField* FStakingDagen = nullptr;
    TField* FStakingUren = nullptr;
    TField* FAantalKinderen = nullptr;
    TField* FDagMiskraam = nullptr;
    TField* FDatumArbeidsOngeval = nullptr;
    TField* FEindDatum = nullptr;
    TField* FBevallingEffectief = nullptr;
    TField* FBevallingVermoedelijk = nullptr;
    TField* FDatumMiskraam = nullptr;
    TField* FOpdrachtgever = nullptr;
    TField* FBevallingPrestatie = nullptr;
};

// 2130, the dismissal code.
class DEPTEXCHANGE_EXPORT TRL4Vuller : public TRLVuller
{
public:
    using TRLVuller::TRLVuller;
    ~TRL4Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

private:
    TField* FOntslagcode = nullptr;
};

// The address part of 2010 and 2011. One dataset field holds the postcode
// of an address in the country and of one abroad; it goes to Postcode only
// for country "00150".
class DEPTEXCHANGE_EXPORT TRLAVuller : public TRLVuller
{
public:
    using TRLVuller::TRLVuller;
    ~TRLAVuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

    TField* FStraat = nullptr;
    TField* FBus = nullptr;
    TField* FNummer = nullptr;
    TField* FPostcode = nullptr;
    TField* FLand = nullptr;
};

// 2010, an address in the country.
class DEPTEXCHANGE_EXPORT TRL5Vuller : public TRLAVuller
{
public:
    using TRLAVuller::TRLAVuller;
    ~TRL5Vuller() override;
};

// 2011, an address possibly abroad: the foreign postcode and municipality
// for any country but "00150".
class DEPTEXCHANGE_EXPORT TRL6Vuller : public TRLAVuller
{
public:
    using TRLAVuller::TRLAVuller;
    ~TRL6Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

private:
    TField* FGemeente = nullptr;
};

// 2020, civil status and dependants.
class DEPTEXCHANGE_EXPORT TRL7Vuller : public TRLVuller
{
public:
    using TRLVuller::TRLVuller;
    ~TRL7Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

private:
    TField* FPartnerInkomen = nullptr;
    TField* FBurgStaat = nullptr;
    TField* FAndereGehand = nullptr;
    TField* FAndere = nullptr;
    TField* FKind = nullptr;
    TField* FKindGehand = nullptr;
    TField* F65Plus = nullptr;
    TField* F65PlusGehand = nullptr;
    TField* FPartnerOverlijdensDatum = nullptr;
    TField* FPartnerGeboorteDatum = nullptr;
    TField* FPartnerGDOnbekend = nullptr;
    TField* FPartnerNaam = nullptr;
    TField* FPartnerVoorNaam = nullptr;
    TField* FPartnerBeroep = nullptr;
    TField* FPartnerGehand = nullptr;
    TField* FPersoneelslidGehand = nullptr;
};

// 2030, cumulation.
class DEPTEXCHANGE_EXPORT TRL8Vuller : public TRLVuller
{
public:
    using TRLVuller::TRLVuller;
    ~TRL8Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

private:
    TField* FGrensbedrag = nullptr;
    TField* FVollPrestatie = nullptr;
    TField* FSchool = nullptr;
    TField* FHoofdStructuur = nullptr;
};

// 2040, identity and bank account.
class DEPTEXCHANGE_EXPORT TRL9Vuller : public TRLVuller
{
public:
    using TRLVuller::TRLVuller;
    ~TRL9Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

private:
    TField* FGeboortedatumOngekend = nullptr;
    TField* FGeslacht = nullptr;
    TField* FRijksregisternummer = nullptr;
    // Optional: nullptr when the datasets lack it.
    TField* FRekeningnummer = nullptr;
    TField* FNationaliteit = nullptr;
    TField* FGeboortedatum = nullptr;
    TField* FDatumIndienst = nullptr;
    TField* FDatumUitdienst = nullptr;
    TField* FVoornaamTweede = nullptr;
    TField* FVoornaamEerste = nullptr;
    TField* FStraatnaam = nullptr;
    TField* FBusnummer = nullptr;
    TField* FFamilienaam = nullptr;
    TField* FHuisnummer = nullptr;
    TField* FPostnummer = nullptr;
};

// 2050, plage hours (whole hours).
class DEPTEXCHANGE_EXPORT TRL10Vuller : public TRLVuller
{
public:
    using TRLVuller::TRLVuller;
    ~TRL10Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

private:
    TField* FPlageUren = nullptr;
};

// 2060, date out of service.
class DEPTEXCHANGE_EXPORT TRL11Vuller : public TRLVuller
{
public:
    using TRLVuller::TRLVuller;
    ~TRL11Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

private:
    TField* FDatumUitdienst = nullptr;
};

// 2070, premium.
class DEPTEXCHANGE_EXPORT TRL13Vuller : public TRLVuller
{
public:
    using TRLVuller::TRLVuller;
    ~TRL13Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

private:
    TField* FAdmToestand = nullptr;
    TField* FTypePremie = nullptr;
    TField* FBedragPremie = nullptr;
};

// 2080, IBAN and BIC; both fields optional.
class DEPTEXCHANGE_EXPORT TRL14Vuller : public TRLVuller
{
public:
    using TRLVuller::TRLVuller;
    ~TRL14Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

private:
    TField* FIBAN = nullptr;
    TField* FBIC = nullptr;
};

// 2005, end date of part-time employment.
class DEPTEXCHANGE_EXPORT TRL16Vuller : public TRLVuller
{
public:
    using TRLVuller::TRLVuller;
    ~TRL16Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

private:
    TField* FEindDatum = nullptr;
};

// 2071, a benefit in kind.
class DEPTEXCHANGE_EXPORT TRL17Vuller : public TRLVuller
{
public:
    using TRLVuller::TRLVuller;
    ~TRL17Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

private:
    TField* FTypeVAA = nullptr;
    TField* FBedrag = nullptr;
    TField* FEigenBijdrage = nullptr;
    TField* FSolidariteitsBijdrage = nullptr;
    TField* FEinddatum = nullptr;
    TField* FATO = nullptr;
    TField* FAanduidingOnderzoeker = nullptr;
    TField* FPriveGebruikTeBetalen = nullptr;
    TField* FTypeGebruik = nullptr;
    TField* FNummerplaat = nullptr;
};

// 2072, end of a benefit in kind.
class DEPTEXCHANGE_EXPORT TRL18Vuller : public TRLVuller
{
public:
    using TRLVuller::TRLVuller;
    ~TRL18Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

private:
    TField* FRedenStopzetting = nullptr;
};
