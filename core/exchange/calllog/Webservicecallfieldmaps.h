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

// A family whose own columns are one column group: one line a family. Each
// family is its own class, so a loader can tell them apart.
#define QUMO_WSC_FAMILIE_MET(Cls, Parent, Groep)                                                             \
    class SCHOOLCORE_EXPORT Cls : public Parent, public Groep                                                \
    {                                                                                                        \
        QUMO_WSC_FIELDMAP(Cls, Parent)                                                                       \
    };
// A family that reads no columns of its own.
#define QUMO_WSC_FAMILIE_LEEG(Cls, Parent)                                                                   \
    class SCHOOLCORE_EXPORT Cls : public Parent                                                              \
    {                                                                                                        \
    public:                                                                                                  \
        explicit Cls(TDataSet* dataSet, bool isFromHVN = false) : Parent(dataSet, isFromHVN) {}              \
    };

// Column groups several families read; each family's table in the .cpp names
// the columns (the nursing registrations name the person's differently).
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

// The period of an enrolment or a career line.
struct TWscPeriodeVelden
{
    TField* Van = nullptr;
    TField* Tot = nullptr;
};

// The participant's name on an adult-education call.
struct TWscCursistVelden
{
    TField* LL_NAAM = nullptr;
    TField* LL_VOORNAAM = nullptr;
};

struct TWscSchooljaarVelden
{
    TField* Schooljaar = nullptr;
};

// --- Discimus (pupil register)

class SCHOOLCORE_EXPORT TDiscimusFieldMap : public TWebServiceCallFieldMap
{
    QUMO_WSC_FIELDMAP(TDiscimusFieldMap, TWebServiceCallFieldMap)
    TField* LeerlingID = nullptr;
    TField* InuitID = nullptr;
};

QUMO_WSC_FAMILIE_MET(TDSGeregistreerdPersoonFieldmap, TDiscimusFieldMap, TWscPersoonVelden)
QUMO_WSC_FAMILIE_MET(TDSInschrijvingenInternaatFieldmap, TDSGeregistreerdPersoonFieldmap, TWscSchooljaarVelden)
QUMO_WSC_FAMILIE_MET(TDSLLOndersteuningFieldMap, TDSGeregistreerdPersoonFieldmap, TWscSchooljaarVelden)
QUMO_WSC_FAMILIE_LEEG(TDSTuchtmeldingFieldMap, TDSGeregistreerdPersoonFieldmap)
QUMO_WSC_FAMILIE_LEEG(TDSInschrijvingenSchoolloopbaanFieldMap, TDSGeregistreerdPersoonFieldmap)
QUMO_WSC_FAMILIE_LEEG(TDSStudieBewijzenFieldMap, TDSGeregistreerdPersoonFieldmap)
QUMO_WSC_FAMILIE_LEEG(TDSCLBFieldMap, TDSGeregistreerdPersoonFieldmap)
QUMO_WSC_FAMILIE_MET(TDSInschrijvingFieldmap, TDiscimusFieldMap, TWscPeriodeVelden)

class SCHOOLCORE_EXPORT TDSLLKenmerkFieldmap : public TDSGeregistreerdPersoonFieldmap
{
    QUMO_WSC_FIELDMAP(TDSLLKenmerkFieldmap, TDSGeregistreerdPersoonFieldmap)
    TField* datum = nullptr;
};

class SCHOOLCORE_EXPORT TDSInschrijvingAdmFieldmap : public TDiscimusFieldMap, public TWscPeriodeVelden
{
    QUMO_WSC_FIELDMAP(TDSInschrijvingAdmFieldmap, TDiscimusFieldMap)
    TField* LBID = nullptr;
    TField* KL_Code = nullptr;
    TField* KG_Code = nullptr;
    TField* KL_Omschrijving = nullptr;
};

class SCHOOLCORE_EXPORT TDSHBOInschrijvingAdmFieldmap : public TDiscimusFieldMap, public TWscPeriodeVelden
{
    QUMO_WSC_FIELDMAP(TDSHBOInschrijvingAdmFieldmap, TDiscimusFieldMap)
    TField* HBIID = nullptr;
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

QUMO_WSC_FAMILIE_LEEG(TDavinciFieldMap, TWebServiceCallFieldMap)
QUMO_WSC_FAMILIE_MET(TDVGeregistreerdPersoonFieldMap, TDavinciFieldMap, TWscPersoonVelden)
QUMO_WSC_FAMILIE_MET(TDVAanmeldingFieldMap, TDavinciFieldMap, TWscAanmeldingVelden)
QUMO_WSC_FAMILIE_MET(TDVPlaatsingFieldMap, TDavinciFieldMap, TWscAanmeldingVelden)
QUMO_WSC_FAMILIE_MET(TDVRaadpleegStudiebewijsFieldmap, TDavinciFieldMap, TWscPersoonVelden)
QUMO_WSC_FAMILIE_LEEG(TDVOverdrachtFieldMap, TDavinciFieldMap)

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

class SCHOOLCORE_EXPORT TDVParticipatieFieldMap : public TDavinciFieldMap, public TWscCursistVelden
{
    QUMO_WSC_FIELDMAP(TDVParticipatieFieldMap, TDavinciFieldMap)
    TField* VWP_CODE = nullptr;
    TField* VWP_DATUM = nullptr;
    TField* IMV_AFKORTING = nullptr;
};

class SCHOOLCORE_EXPORT TDVStudieBewijsfieldmap : public TDavinciFieldMap, public TWscCursistVelden
{
    QUMO_WSC_FIELDMAP(TDVStudieBewijsfieldmap, TDavinciFieldMap)
    TField* VGT_DATUM = nullptr;
    TField* VAT_CODE = nullptr;
};

class SCHOOLCORE_EXPORT TDVVrijstellingFieldmap : public TDavinciFieldMap, public TWscCursistVelden
{
    QUMO_WSC_FIELDMAP(TDVVrijstellingFieldmap, TDavinciFieldMap)
    TField* VVS_DATUM = nullptr;
    TField* VMV_CODE = nullptr;
    TField* VOM_OMSCHRIJVING = nullptr;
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

QUMO_WSC_FAMILIE_MET(TDSDKOGeregistreerdPersoonFieldmap, TDiscimusDKOFieldMap, TWscPersoonVelden)

class SCHOOLCORE_EXPORT TDSDKOInschrijvingFieldmap : public TDiscimusDKOFieldMap
{
    QUMO_WSC_FIELDMAP(TDSDKOInschrijvingFieldmap, TDiscimusDKOFieldMap)
    TField* SJOmschr = nullptr;
};

#undef QUMO_WSC_FAMILIE_LEEG
#undef QUMO_WSC_FAMILIE_MET
#undef QUMO_WSC_FIELDMAP
