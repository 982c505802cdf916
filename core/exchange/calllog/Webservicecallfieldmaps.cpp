#include "exchange/calllog/Webservicecallfieldmaps.h"
#include "rtl/Literal.h"

#include <QString>

#include <initializer_list>

namespace {

// The optional columns of a family, as a table: each member and the column
// it reads (nullptr when the data set lacks it).
template <class M> struct TKolom
{
    TField* M::*Veld;
    const char* Naam;
};

template <class M> void Kolommen(M& map, std::initializer_list<TKolom<M>> kolommen)
{
    for (const TKolom<M>& kolom : kolommen)
        map.*(kolom.Veld) = map.FindField(S(kolom.Naam));
}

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

template <class M> void InitAanmelding(M& map)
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
    : TFieldMap(dataSet), FIsFromHVN(isFromHVN)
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

TWebserviceCallDetailFieldmap::TWebserviceCallDetailFieldmap(TDataSet* dataSet) : TFieldMap(dataSet)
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

void TDSInschrijvingFieldmap::InitFields()
{
    TDiscimusFieldMap::InitFields();
    Kolommen<TDSInschrijvingFieldmap>(*this, {{&TDSInschrijvingFieldmap::Van, "IU_DatumInschrijving"},
                                              {&TDSInschrijvingFieldmap::Tot, "IU_DatumUitschrijving"}});
}

void TDSInschrijvingAdmFieldmap::InitFields()
{
    TDiscimusFieldMap::InitFields();
    LBID = FieldByName(S("ID_DATA_FK"));
    Kolommen<TDSInschrijvingAdmFieldmap>(*this,
                                         {{&TDSInschrijvingAdmFieldmap::Van, "LB_Van"},
                                          {&TDSInschrijvingAdmFieldmap::Tot, "LB_Tot"},
                                          {&TDSInschrijvingAdmFieldmap::KL_Code, "KL_Code"},
                                          {&TDSInschrijvingAdmFieldmap::KG_Code, "KG_Code"},
                                          {&TDSInschrijvingAdmFieldmap::KL_Omschrijving, "KL_Omschrijving"}});
}

void TDSHBOInschrijvingAdmFieldmap::InitFields()
{
    TDiscimusFieldMap::InitFields();
    HBIID = FieldByName(S("ID_DATA_FK"));
    Kolommen<TDSHBOInschrijvingAdmFieldmap>(
        *this, {{&TDSHBOInschrijvingAdmFieldmap::Van, "HBI_DATUMINSCHRIJVING"},
                {&TDSHBOInschrijvingAdmFieldmap::Tot, "HBI_DATUMUITSCHRIJVING"}});
}

void TDSAanwezigheidFieldmap::InitFields()
{
    TDiscimusFieldMap::InitFields();
    Kolommen<TDSAanwezigheidFieldmap>(*this, {{&TDSAanwezigheidFieldmap::Datum, "LAF_DATUM"},
                                              {&TDSAanwezigheidFieldmap::Code, "LAF_CODEDISCIMUS"},
                                              {&TDSAanwezigheidFieldmap::Dagdeel, "LAF_DAGDEEL"}});
}

void TDSWeigeringFieldmap::InitFields()
{
    TDiscimusFieldMap::InitFields();
    DWETIJDSTIP = FindField(S("DWE_TIJDSTIP"));
}

void TDSDumpInstellingFieldMap::InitFields()
{
    TWebServiceCallFieldMap::InitFields();
    Kolommen<TDSDumpInstellingFieldMap>(*this,
                                        {{&TDSDumpInstellingFieldMap::IS_Code, "IS_Code"},
                                         {&TDSDumpInstellingFieldMap::IS_Omschrijving, "IS_NAAMGEBRUIKER"}});
}

void TDVOpleidingsvariantFieldMap::InitFields()
{
    TDavinciFieldMap::InitFields();
    Kolommen<TDVOpleidingsvariantFieldMap>(
        *this, {{&TDVOpleidingsvariantFieldMap::CIO_VAN, "CIO_VAN"},
                {&TDVOpleidingsvariantFieldMap::CIO_TOT, "CIO_TOT"},
                {&TDVOpleidingsvariantFieldMap::VOO_OMSCHRIJVING, "VOO_OMSCHRIJVING"},
                {&TDVOpleidingsvariantFieldMap::VOO_CODE, "VOO_CODE"},
                {&TDVOpleidingsvariantFieldMap::CIO_ID, "ID_DATA_FK"}});
}

void TDVModuleVariantFieldMap::InitFields()
{
    TDavinciFieldMap::InitFields();
    Kolommen<TDVModuleVariantFieldMap>(
        *this, {{&TDVModuleVariantFieldMap::IMV_OMSCHRIJVING, "IMV_OMSCHRIJVING"},
                {&TDVModuleVariantFieldMap::IMV_REGISTRATIEMOMENT, "IMV_REGISTRATIEMOMENT"},
                {&TDVModuleVariantFieldMap::IMV_AFKORTING, "IMV_AFKORTING"},
                {&TDVModuleVariantFieldMap::IMV_TOT, "IMV_TOT"},
                {&TDVModuleVariantFieldMap::IMV_VAN, "IMV_VAN"},
                {&TDVModuleVariantFieldMap::IMV_ID, "ID_DATA_FK"}});
}

void TDVLesFieldMap::InitFields()
{
    TDavinciFieldMap::InitFields();
    Kolommen<TDVLesFieldMap>(*this, {{&TDVLesFieldMap::VWL_LESVAN, "VWL_VANUUR"},
                                     {&TDVLesFieldMap::VWL_LESTot, "VWL_TOTUUR"},
                                     {&TDVLesFieldMap::VWL_Datum, "VWL_Datum"},
                                     {&TDVLesFieldMap::VWL_ID, "ID_DATA_FK"},
                                     {&TDVLesFieldMap::IMV_AFKORTING, "IMV_AFKORTING"}});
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
    Kolommen<TDVParticipatieFieldMap>(*this, {{&TDVParticipatieFieldMap::VWP_CODE, "VAC_CODE"},
                                              {&TDVParticipatieFieldMap::VWP_DATUM, "VWL_DATUM"},
                                              {&TDVParticipatieFieldMap::IMV_AFKORTING, "IMV_AFKORTING"},
                                              {&TDVParticipatieFieldMap::LL_NAAM, "LL_NAAM"},
                                              {&TDVParticipatieFieldMap::LL_VOORNAAM, "LL_VOORNAAM"}});
}

void TDVStudieBewijsfieldmap::InitFields()
{
    TDavinciFieldMap::InitFields();
    Kolommen<TDVStudieBewijsfieldmap>(*this, {{&TDVStudieBewijsfieldmap::VGT_DATUM, "VGT_DATUM"},
                                              {&TDVStudieBewijsfieldmap::VAT_CODE, "VAT_CODE"},
                                              {&TDVStudieBewijsfieldmap::LL_NAAM, "LL_NAAM"},
                                              {&TDVStudieBewijsfieldmap::LL_VOORNAAM, "LL_VOORNAAM"}});
}

void TDVRaadpleegStudiebewijsFieldmap::InitFields()
{
    TDavinciFieldMap::InitFields();
    InitPersoon(*this, false, "", "");
}

void TDVVrijstellingFieldmap::InitFields()
{
    TDavinciFieldMap::InitFields();
    Kolommen<TDVVrijstellingFieldmap>(*this,
                                      {{&TDVVrijstellingFieldmap::VVS_DATUM, "VVS_DATUM"},
                                       {&TDVVrijstellingFieldmap::VMV_CODE, "VMV_CODE"},
                                       {&TDVVrijstellingFieldmap::VOM_OMSCHRIJVING, "VOM_OMSCHRIJVING"},
                                       {&TDVVrijstellingFieldmap::LL_NAAM, "LL_NAAM"},
                                       {&TDVVrijstellingFieldmap::LL_VOORNAAM, "LL_VOORNAAM"}});
}

void TKBIDossierFieldMap::InitFields()
{
    TWebServiceCallFieldMap::InitFields();
    INSZ = FindField(S("KBD_INSZ"));
}

void TKBITestResultaatFieldMap::InitFields()
{
    TWebServiceCallFieldMap::InitFields();
    Kolommen<TKBITestResultaatFieldMap>(*this, {{&TKBITestResultaatFieldMap::TESTCODE, "KBT_CODE"},
                                                {&TKBITestResultaatFieldMap::TESTDATUM, "KBR_GETESTOP"}});
}

void TDiscimusDKOFieldMap::InitFields()
{
    TWebServiceCallFieldMap::InitFields();
    Kolommen<TDiscimusDKOFieldMap>(
        *this, {{&TDiscimusDKOFieldMap::ID_ID2, "ID_ID2"}, {&TDiscimusDKOFieldMap::ID_ID3, "ID_ID3"}});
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
