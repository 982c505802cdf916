#include "exchange/calllog/Webservicecallfieldmaps.h"
#include "rtl/Literal.h"

#include <QString>

namespace {

// The four person columns; the nursing registrations name them differently.
template <class M>
void InitPersoon(M& map, bool hvn, const char* hvnRijksregister, const char* hvnFamilienaam)
{
    if (hvn) {
        map.LL_Geboortedatum = map.FindField(S("HA_Geboortedatum"));
        map.LL_Rijksregisternummer = map.FindField(S(hvnRijksregister));
        map.LL_Voornaam = map.FindField(S("HA_Voornaam"));
        map.LL_Naam = map.FindField(S(hvnFamilienaam));
    } else {
        map.LL_Geboortedatum = map.FindField(S("LL_Geboortedatum"));
        map.LL_Rijksregisternummer = map.FindField(S("LL_Rijksregisternr"));
        map.LL_Voornaam = map.FindField(S("LL_Voornaam"));
        map.LL_Naam = map.FindField(S("LL_Naam"));
    }
}

template <class M>
void InitAanmelding(M& map)
{
    map.IMV_AFKORTING = map.FindField(S("IMV_AFKORTING"));
    map.IMV_OMSCHRIJVING = map.FindField(S("IMV_OMSCHRIJVING"));
    map.VOO_OMSCHRIJVING = map.FindField(S("VOO_OMSCHRIJVING"));
    if (map.IsFromHVN()) {
        map.VL_VAN = nullptr;
        map.VL_TOT = nullptr;
        map.VWI_INSCHRIJVINGOP = map.FindField(S("HA_AANMELDINGSDATUM"));
    } else {
        map.VL_VAN = map.FindField(S("VL_VAN"));
        map.VL_TOT = map.FindField(S("VL_TOT"));
        map.VWI_INSCHRIJVINGOP = map.FindField(S("VWI_INSCHRIJVINGOP"));
    }
}

} // namespace

TWebServiceCallFieldMap::TWebServiceCallFieldMap(TDataSet* dataSet, bool isFromHVN)
    : TFieldMap(dataSet)
    , FIsFromHVN(isFromHVN)
{
    TWebServiceCallFieldMap::InitFields();
}

void TWebServiceCallFieldMap::InitFields()
{
    TFieldMap::InitFields();
    SchoolID = FieldByName(S("WC_SCHOOL_FK"));
    PersoneelID = FieldByName(S("WC_PERSONEEL_FK"));
    DepartementID = FieldByName(S("WC_DISCIMUSID_FK"));
    CallID = FieldByName(S("WC_ID"));
    VeranderdOP = FieldByName(S("WC_VERANDERDOP"));
    VeranderdDoor = FieldByName(S("WC_VERANDERDDOOR"));
    AanmaakDoor = FieldByName(S("WC_AANMAAKDOOR"));
    AanmaakOp = FieldByName(S("WC_AANMAAKOP"));
    EersteCall = FieldByName(S("WC_EERSTECALL"));
    LaatsteCall = FieldByName(S("WC_LAATSTECALL"));
    CallType = FieldByName(S("WC_CALLTYPE"));
    Status = FieldByName(S("WC_CALLSTATUS"));
    FoutCode = FieldByName(S("WC_CALLFOUTCODE"));
    Flags = FieldByName(S("WC_FLAGS"));
    PersoneelNaam = FieldByName(S("PS_NAAM"));
    PersoneelVoorNaam = FieldByName(S("PS_VOORNAAM"));
    PersoneelRijksRegisterNR = FieldByName(S("PS_RIJKSREGISTERNUMMER"));
    StatusObject = FieldByName(S("ID_STATUSOBJECT"));
}

TWebserviceCallDetailFieldmap::TWebserviceCallDetailFieldmap(TDataSet* dataSet)
    : TFieldMap(dataSet)
{
    TWebserviceCallDetailFieldmap::InitFields();
}

void TWebserviceCallDetailFieldmap::InitFields()
{
    TFieldMap::InitFields();
    FoutKort = FieldByName(S("WCD_FOUTBOODSCHAP"));
    Count = FieldByName(S("WCD_COUNT"));
    LaatsteDatum = FieldByName(S("WCD_VERANDERDOP"));
    FoutCode = FieldByName(S("WCD_FOUTCODE"));
    DetailID = FieldByName(S("WCD_ID"));
    FoutOmschrijving = FieldByName(S("WCD_DETAILS"));
}

void TDiscimusFieldMap::InitFields()
{
    TWebServiceCallFieldMap::InitFields();
    LeerlingID = FieldByName(S("ID_ID2"));
    InuitID = FieldByName(S("ID_ID3"));
}

void TDSGeregistreerdPersoonFieldmap::InitFields()
{
    TDiscimusFieldMap::InitFields();
    InitPersoon(*this, IsFromHVN(), "HA_RIJKSREGISTERNUMMER", "HA_FAMILIENAAM");
}

void TDSLLKenmerkFieldmap::InitFields()
{
    TDSGeregistreerdPersoonFieldmap::InitFields();
    datum = FindField(S("LLK_FORMULIERDATUM"));
}

void TDSInschrijvingenInternaatFieldmap::InitFields()
{
    TDSGeregistreerdPersoonFieldmap::InitFields();
    Schooljaar = FindField(S("DII_SCHOOLJAAR"));
}

void TDSLLOndersteuningFieldMap::InitFields()
{
    TDSGeregistreerdPersoonFieldmap::InitFields();
    Schooljaar = FindField(S("DLO_SCHOOLJAAR"));
}

void TDSTuchtmeldingFieldMap::InitFields()
{
    TDSGeregistreerdPersoonFieldmap::InitFields();
}

void TDSInschrijvingenSchoolloopbaanFieldMap::InitFields()
{
    TDSGeregistreerdPersoonFieldmap::InitFields();
}

void TDSStudieBewijzenFieldMap::InitFields()
{
    TDSGeregistreerdPersoonFieldmap::InitFields();
}

void TDSCLBFieldMap::InitFields()
{
    TDSGeregistreerdPersoonFieldmap::InitFields();
}

void TDSInschrijvingFieldmap::InitFields()
{
    TDiscimusFieldMap::InitFields();
    Van = FindField(S("IU_DatumInschrijving"));
    Tot = FindField(S("IU_DatumUitschrijving"));
}

void TDSInschrijvingAdmFieldmap::InitFields()
{
    TDiscimusFieldMap::InitFields();
    LBID = FieldByName(S("ID_DATA_FK"));
    Van = FindField(S("LB_Van"));
    Tot = FindField(S("LB_Tot"));
    KL_Code = FindField(S("KL_Code"));
    KG_Code = FindField(S("KG_Code"));
    KL_Omschrijving = FindField(S("KL_Omschrijving"));
}

void TDSHBOInschrijvingAdmFieldmap::InitFields()
{
    TDiscimusFieldMap::InitFields();
    HBIID = FieldByName(S("ID_DATA_FK"));
    Van = FindField(S("HBI_DATUMINSCHRIJVING"));
    Tot = FindField(S("HBI_DATUMUITSCHRIJVING"));
}

void TDSAanwezigheidFieldmap::InitFields()
{
    TDiscimusFieldMap::InitFields();
    Datum = FindField(S("LAF_DATUM"));
    Code = FindField(S("LAF_CODEDISCIMUS"));
    Dagdeel = FindField(S("LAF_DAGDEEL"));
}

void TDSWeigeringFieldmap::InitFields()
{
    TDiscimusFieldMap::InitFields();
    DWETIJDSTIP = FindField(S("DWE_TIJDSTIP"));
}

void TDSDumpInstellingFieldMap::InitFields()
{
    TWebServiceCallFieldMap::InitFields();
    IS_Code = FindField(S("IS_Code"));
    IS_Omschrijving = FindField(S("IS_NAAMGEBRUIKER"));
}

void TDavinciFieldMap::InitFields()
{
    TWebServiceCallFieldMap::InitFields();
}

void TDVOpleidingsvariantFieldMap::InitFields()
{
    TDavinciFieldMap::InitFields();
    CIO_VAN = FindField(S("CIO_VAN"));
    CIO_TOT = FindField(S("CIO_TOT"));
    VOO_OMSCHRIJVING = FindField(S("VOO_OMSCHRIJVING"));
    VOO_CODE = FindField(S("VOO_CODE"));
    CIO_ID = FindField(S("ID_DATA_FK"));
}

void TDVModuleVariantFieldMap::InitFields()
{
    TDavinciFieldMap::InitFields();
    IMV_OMSCHRIJVING = FindField(S("IMV_OMSCHRIJVING"));
    IMV_REGISTRATIEMOMENT = FindField(S("IMV_REGISTRATIEMOMENT"));
    IMV_AFKORTING = FindField(S("IMV_AFKORTING"));
    IMV_TOT = FindField(S("IMV_TOT"));
    IMV_VAN = FindField(S("IMV_VAN"));
    IMV_ID = FindField(S("ID_DATA_FK"));
}

void TDVLesFieldMap::InitFields()
{
    TDavinciFieldMap::InitFields();
    VWL_LESVAN = FindField(S("VWL_VANUUR"));
    VWL_LESTot = FindField(S("VWL_TOTUUR"));
    VWL_Datum = FindField(S("VWL_Datum"));
    VWL_ID = FindField(S("ID_DATA_FK"));
    IMV_AFKORTING = FindField(S("IMV_AFKORTING"));
}

void TDVGeregistreerdPersoonFieldMap::InitFields()
{
    TDavinciFieldMap::InitFields();
    InitPersoon(*this, IsFromHVN(), "HA_Rijksregisternummer", "HA_FamilieNaam");
}

void TDVAanmeldingFieldMap::InitFields()
{
    TDavinciFieldMap::InitFields();
    InitAanmelding(*this);
}

void TDVPlaatsingFieldMap::InitFields()
{
    TDavinciFieldMap::InitFields();
    InitAanmelding(*this);
}

void TDVParticipatieFieldMap::InitFields()
{
    TDavinciFieldMap::InitFields();
    VWP_CODE = FindField(S("VAC_CODE"));
    VWP_DATUM = FindField(S("VWL_DATUM"));
    IMV_AFKORTING = FindField(S("IMV_AFKORTING"));
    LL_NAAM = FindField(S("LL_NAAM"));
    LL_VOORNAAM = FindField(S("LL_VOORNAAM"));
}

void TDVStudieBewijsfieldmap::InitFields()
{
    TDavinciFieldMap::InitFields();
    VGT_DATUM = FindField(S("VGT_DATUM"));
    VAT_CODE = FindField(S("VAT_CODE"));
    LL_NAAM = FindField(S("LL_NAAM"));
    LL_VOORNAAM = FindField(S("LL_VOORNAAM"));
}

void TDVRaadpleegStudiebewijsFieldmap::InitFields()
{
    TDavinciFieldMap::InitFields();
    InitPersoon(*this, false, "", "");
}

void TDVVrijstellingFieldmap::InitFields()
{
    TDavinciFieldMap::InitFields();
    VVS_DATUM = FindField(S("VVS_DATUM"));
    VMV_CODE = FindField(S("VMV_CODE"));
    VOM_OMSCHRIJVING = FindField(S("VOM_OMSCHRIJVING"));
    LL_NAAM = FindField(S("LL_NAAM"));
    LL_VOORNAAM = FindField(S("LL_VOORNAAM"));
}

void TDVOverdrachtFieldMap::InitFields()
{
    TDavinciFieldMap::InitFields();
}

void TKBIDossierFieldMap::InitFields()
{
    TWebServiceCallFieldMap::InitFields();
    INSZ = FindField(S("KBD_INSZ"));
}

void TKBITestResultaatFieldMap::InitFields()
{
    TWebServiceCallFieldMap::InitFields();
    TESTCODE = FindField(S("KBT_CODE"));
    TESTDATUM = FindField(S("KBR_GETESTOP"));
}

void TDiscimusDKOFieldMap::InitFields()
{
    TWebServiceCallFieldMap::InitFields();
    ID_ID2 = FindField(S("ID_ID2"));
    ID_ID3 = FindField(S("ID_ID3"));
}

void TDSDKOGeregistreerdPersoonFieldmap::InitFields()
{
    TDiscimusDKOFieldMap::InitFields();
    InitPersoon(*this, false, "", "");
}

void TDSDKOInschrijvingFieldmap::InitFields()
{
    TDiscimusDKOFieldMap::InitFields();
    SJOmschr = FindField(S("SJ_OMSCHRIJVING"));
}
