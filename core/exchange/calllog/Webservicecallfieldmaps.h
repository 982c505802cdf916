#pragma once
// Field maps of the department call log: one map per call family, resolving
// that family's columns once per data set. The call log creates them while it
// loads; single-call screens create one themselves and read through it.
//
// Each map resolves its own columns at the end of its constructor (after its
// parent's), so a map built with isFromHVN already reads the HA_ columns.

#include "schoolcore_export.h"

#include "db/Fieldmap.h"

class TDataSet;
class TField;

class SCHOOLCORE_EXPORT TWebServiceCallFieldMap : public TFieldMap
{
public:
    explicit TWebServiceCallFieldMap(TDataSet* dataSet, bool isFromHVN = false);
    void InitFields() override;

    // The rows come from the registrations of the higher vocational nursing
    // application (the data set has HA_ID): some families then read HA_ columns.
    bool IsFromHVN() const { return FIsFromHVN; }
    void SetIsFromHVN(bool value) { FIsFromHVN = value; }

    TField* SchoolID = nullptr;
    TField* PersoneelID = nullptr;
    TField* DepartementID = nullptr;
    TField* CallID = nullptr;
    TField* VeranderdOP = nullptr;
    TField* VeranderdDoor = nullptr;
    TField* AanmaakDoor = nullptr;
    TField* AanmaakOp = nullptr;
    TField* EersteCall = nullptr;
    TField* LaatsteCall = nullptr;
    TField* CallType = nullptr;
    TField* Status = nullptr;
    TField* FoutCode = nullptr;
    TField* Flags = nullptr;
    TField* PersoneelNaam = nullptr;
    TField* PersoneelVoorNaam = nullptr;
    TField* PersoneelRijksRegisterNR = nullptr;
    TField* StatusObject = nullptr;

private:
    bool FIsFromHVN = false;
};

// Class reference: makes a map of one family on a data set.
using TWebserviceCallFieldmapClass = TWebServiceCallFieldMap* (*)(TDataSet* dataSet, bool isFromHVN);

template <class M> TWebServiceCallFieldMap* CreateWebserviceCallFieldmap(TDataSet* dataSet, bool isFromHVN)
{
    return new M(dataSet, isFromHVN);
}

// The attempt rows of one call.
class SCHOOLCORE_EXPORT TWebserviceCallDetailFieldmap : public TFieldMap
{
public:
    explicit TWebserviceCallDetailFieldmap(TDataSet* dataSet);
    void InitFields() override;

    TField* FoutKort = nullptr;
    TField* Count = nullptr;
    TField* LaatsteDatum = nullptr;
    TField* FoutCode = nullptr;
    TField* DetailID = nullptr;
    TField* FoutOmschrijving = nullptr;
};

#define QUMO_WSC_FIELDMAP(Cls, Parent)                                                                       \
public:                                                                                                      \
    explicit Cls(TDataSet* dataSet, bool isFromHVN = false) : Parent(dataSet, isFromHVN)                     \
    {                                                                                                        \
        Cls::InitFields();                                                                                   \
    }                                                                                                        \
    void InitFields() override;

// A family that reads no columns of its own.
#define QUMO_WSC_FIELDMAP_LEEG(Cls, Parent)                                                                  \
public:                                                                                                      \
    explicit Cls(TDataSet* dataSet, bool isFromHVN = false) : Parent(dataSet, isFromHVN) {}

// The person columns several families read (the nursing registrations
// name them differently, see InitFields).
struct TWscPersoonVelden
{
    TField* LL_Geboortedatum = nullptr;
    TField* LL_Rijksregisternummer = nullptr;
    TField* LL_Voornaam = nullptr;
    TField* LL_Naam = nullptr;
};

// The registration or placement of an adult-education participant.
struct TWscAanmeldingVelden
{
    TField* IMV_AFKORTING = nullptr;
    TField* IMV_OMSCHRIJVING = nullptr;
    TField* VOO_OMSCHRIJVING = nullptr;
    TField* VL_VAN = nullptr;
    TField* VL_TOT = nullptr;
    TField* VWI_INSCHRIJVINGOP = nullptr;
};

// --- Discimus (pupil register)

class SCHOOLCORE_EXPORT TDiscimusFieldMap : public TWebServiceCallFieldMap
{
    QUMO_WSC_FIELDMAP(TDiscimusFieldMap, TWebServiceCallFieldMap)
    TField* LeerlingID = nullptr;
    TField* InuitID = nullptr;
};

class SCHOOLCORE_EXPORT TDSGeregistreerdPersoonFieldmap : public TDiscimusFieldMap, public TWscPersoonVelden
{
    QUMO_WSC_FIELDMAP(TDSGeregistreerdPersoonFieldmap, TDiscimusFieldMap)
};

class SCHOOLCORE_EXPORT TDSLLKenmerkFieldmap : public TDSGeregistreerdPersoonFieldmap
{
    QUMO_WSC_FIELDMAP(TDSLLKenmerkFieldmap, TDSGeregistreerdPersoonFieldmap)
    TField* datum = nullptr;
};

class SCHOOLCORE_EXPORT TDSInschrijvingenInternaatFieldmap : public TDSGeregistreerdPersoonFieldmap
{
    QUMO_WSC_FIELDMAP(TDSInschrijvingenInternaatFieldmap, TDSGeregistreerdPersoonFieldmap)
    TField* Schooljaar = nullptr;
};

class SCHOOLCORE_EXPORT TDSLLOndersteuningFieldMap : public TDSGeregistreerdPersoonFieldmap
{
    QUMO_WSC_FIELDMAP(TDSLLOndersteuningFieldMap, TDSGeregistreerdPersoonFieldmap)
    TField* Schooljaar = nullptr;
};

class SCHOOLCORE_EXPORT TDSTuchtmeldingFieldMap : public TDSGeregistreerdPersoonFieldmap
{
    QUMO_WSC_FIELDMAP_LEEG(TDSTuchtmeldingFieldMap, TDSGeregistreerdPersoonFieldmap)
};

class SCHOOLCORE_EXPORT TDSInschrijvingenSchoolloopbaanFieldMap : public TDSGeregistreerdPersoonFieldmap
{
    QUMO_WSC_FIELDMAP_LEEG(TDSInschrijvingenSchoolloopbaanFieldMap, TDSGeregistreerdPersoonFieldmap)
};

class SCHOOLCORE_EXPORT TDSStudieBewijzenFieldMap : public TDSGeregistreerdPersoonFieldmap
{
    QUMO_WSC_FIELDMAP_LEEG(TDSStudieBewijzenFieldMap, TDSGeregistreerdPersoonFieldmap)
};

class SCHOOLCORE_EXPORT TDSCLBFieldMap : public TDSGeregistreerdPersoonFieldmap
{
    QUMO_WSC_FIELDMAP_LEEG(TDSCLBFieldMap, TDSGeregistreerdPersoonFieldmap)
};

class SCHOOLCORE_EXPORT TDSInschrijvingFieldmap : public TDiscimusFieldMap
{
    QUMO_WSC_FIELDMAP(TDSInschrijvingFieldmap, TDiscimusFieldMap)
    TField* Van = nullptr;
    TField* Tot = nullptr;
};

class SCHOOLCORE_EXPORT TDSInschrijvingAdmFieldmap : public TDiscimusFieldMap
{
    QUMO_WSC_FIELDMAP(TDSInschrijvingAdmFieldmap, TDiscimusFieldMap)
    TField* LBID = nullptr;
    TField* Van = nullptr;
    TField* Tot = nullptr;
    TField* KL_Code = nullptr;
    TField* KG_Code = nullptr;
    TField* KL_Omschrijving = nullptr;
};

class SCHOOLCORE_EXPORT TDSHBOInschrijvingAdmFieldmap : public TDiscimusFieldMap
{
    QUMO_WSC_FIELDMAP(TDSHBOInschrijvingAdmFieldmap, TDiscimusFieldMap)
    TField* HBIID = nullptr;
    TField* Van = nullptr;
    TField* Tot = nullptr;
};

class SCHOOLCORE_EXPORT TDSAanwezigheidFieldmap : public TDiscimusFieldMap
{
    QUMO_WSC_FIELDMAP(TDSAanwezigheidFieldmap, TDiscimusFieldMap)
    TField* Datum = nullptr;
    TField* Code = nullptr;
    TField* Dagdeel = nullptr;
};

class SCHOOLCORE_EXPORT TDSWeigeringFieldmap : public TDiscimusFieldMap
{
    QUMO_WSC_FIELDMAP(TDSWeigeringFieldmap, TDiscimusFieldMap)
    TField* DWETIJDSTIP = nullptr;
};

class SCHOOLCORE_EXPORT TDSDumpInstellingFieldMap : public TWebServiceCallFieldMap
{
    QUMO_WSC_FIELDMAP(TDSDumpInstellingFieldMap, TWebServiceCallFieldMap)
    TField* IS_Code = nullptr;
    TField* IS_Omschrijving = nullptr;
};

// --- Davinci (adult-education register)

class SCHOOLCORE_EXPORT TDavinciFieldMap : public TWebServiceCallFieldMap
{
    QUMO_WSC_FIELDMAP_LEEG(TDavinciFieldMap, TWebServiceCallFieldMap)
};

class SCHOOLCORE_EXPORT TDVOpleidingsvariantFieldMap : public TDavinciFieldMap
{
    QUMO_WSC_FIELDMAP(TDVOpleidingsvariantFieldMap, TDavinciFieldMap)
    TField* CIO_VAN = nullptr;
    TField* CIO_TOT = nullptr;
    TField* VOO_OMSCHRIJVING = nullptr;
    TField* VOO_CODE = nullptr;
    TField* CIO_ID = nullptr;
};

class SCHOOLCORE_EXPORT TDVModuleVariantFieldMap : public TDavinciFieldMap
{
    QUMO_WSC_FIELDMAP(TDVModuleVariantFieldMap, TDavinciFieldMap)
    TField* IMV_OMSCHRIJVING = nullptr;
    TField* IMV_REGISTRATIEMOMENT = nullptr;
    TField* IMV_AFKORTING = nullptr;
    TField* IMV_TOT = nullptr;
    TField* IMV_VAN = nullptr;
    TField* IMV_ID = nullptr;
};

class SCHOOLCORE_EXPORT TDVLesFieldMap : public TDavinciFieldMap
{
    QUMO_WSC_FIELDMAP(TDVLesFieldMap, TDavinciFieldMap)
    TField* VWL_LESVAN = nullptr;
    TField* VWL_LESTot = nullptr;
    TField* VWL_Datum = nullptr;
    TField* VWL_ID = nullptr;
    TField* IMV_AFKORTING = nullptr;
};

class SCHOOLCORE_EXPORT TDVGeregistreerdPersoonFieldMap : public TDavinciFieldMap, public TWscPersoonVelden
{
    QUMO_WSC_FIELDMAP(TDVGeregistreerdPersoonFieldMap, TDavinciFieldMap)
};

class SCHOOLCORE_EXPORT TDVAanmeldingFieldMap : public TDavinciFieldMap, public TWscAanmeldingVelden
{
    QUMO_WSC_FIELDMAP(TDVAanmeldingFieldMap, TDavinciFieldMap)
};

class SCHOOLCORE_EXPORT TDVPlaatsingFieldMap : public TDavinciFieldMap, public TWscAanmeldingVelden
{
    QUMO_WSC_FIELDMAP(TDVPlaatsingFieldMap, TDavinciFieldMap)
};

class SCHOOLCORE_EXPORT TDVParticipatieFieldMap : public TDavinciFieldMap
{
    QUMO_WSC_FIELDMAP(TDVParticipatieFieldMap, TDavinciFieldMap)
    TField* VWP_CODE = nullptr;
    TField* VWP_DATUM = nullptr;
    TField* IMV_AFKORTING = nullptr;
    TField* LL_NAAM = nullptr;
    TField* LL_VOORNAAM = nullptr;
};

class SCHOOLCORE_EXPORT TDVStudieBewijsfieldmap : public TDavinciFieldMap
{
    QUMO_WSC_FIELDMAP(TDVStudieBewijsfieldmap, TDavinciFieldMap)
    TField* VGT_DATUM = nullptr;
    TField* VAT_CODE = nullptr;
    TField* LL_NAAM = nullptr;
    TField* LL_VOORNAAM = nullptr;
};

class SCHOOLCORE_EXPORT TDVRaadpleegStudiebewijsFieldmap : public TDavinciFieldMap, public TWscPersoonVelden
{
    QUMO_WSC_FIELDMAP(TDVRaadpleegStudiebewijsFieldmap, TDavinciFieldMap)
};

class SCHOOLCORE_EXPORT TDVVrijstellingFieldmap : public TDavinciFieldMap
{
    QUMO_WSC_FIELDMAP(TDVVrijstellingFieldmap, TDavinciFieldMap)
    TField* VVS_DATUM = nullptr;
    TField* VMV_CODE = nullptr;
    TField* VOM_OMSCHRIJVING = nullptr;
    TField* LL_NAAM = nullptr;
    TField* LL_VOORNAAM = nullptr;
};

class SCHOOLCORE_EXPORT TDVOverdrachtFieldMap : public TDavinciFieldMap
{
    QUMO_WSC_FIELDMAP_LEEG(TDVOverdrachtFieldMap, TDavinciFieldMap)
};

// --- KBI

class SCHOOLCORE_EXPORT TKBIDossierFieldMap : public TWebServiceCallFieldMap
{
    QUMO_WSC_FIELDMAP(TKBIDossierFieldMap, TWebServiceCallFieldMap)
    TField* INSZ = nullptr;
};

class SCHOOLCORE_EXPORT TKBITestResultaatFieldMap : public TWebServiceCallFieldMap
{
    QUMO_WSC_FIELDMAP(TKBITestResultaatFieldMap, TWebServiceCallFieldMap)
    TField* TESTCODE = nullptr;
    TField* TESTDATUM = nullptr;
};

// --- DKO (arts-school register)

class SCHOOLCORE_EXPORT TDiscimusDKOFieldMap : public TWebServiceCallFieldMap
{
    QUMO_WSC_FIELDMAP(TDiscimusDKOFieldMap, TWebServiceCallFieldMap)
    TField* ID_ID2 = nullptr;
    TField* ID_ID3 = nullptr;
};

class SCHOOLCORE_EXPORT TDSDKOGeregistreerdPersoonFieldmap : public TDiscimusDKOFieldMap,
                                                             public TWscPersoonVelden
{
    QUMO_WSC_FIELDMAP(TDSDKOGeregistreerdPersoonFieldmap, TDiscimusDKOFieldMap)
};

class SCHOOLCORE_EXPORT TDSDKOInschrijvingFieldmap : public TDiscimusDKOFieldMap
{
    QUMO_WSC_FIELDMAP(TDSDKOInschrijvingFieldmap, TDiscimusDKOFieldMap)
    TField* SJOmschr = nullptr;
};

#undef QUMO_WSC_FIELDMAP
#undef QUMO_WSC_FIELDMAP_LEEG
