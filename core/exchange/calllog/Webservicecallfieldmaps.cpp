/*
 * Binds the columns of a call log data set to TField pointers up front, so that the loaders read
 * row after row without looking names up. A map's InitFields runs its parent's first and then
 * binds its own columns, singly or through a table that pairs a pointer to member with a column
 * name. Kolommen walks such a table and picks the nursing names where asked. Column groups shared
 * by several families are base structs, so one table fills them in each map that derives from the
 * group. Pointers bound by FindField can be null, and readers must expect that.
 */
#include "exchange/calllog/Webservicecallfieldmaps.h"
#include "rtl/Literal.h"

#include <QString>

#include <initializer_list>
#include <span>

namespace {

// A column a family (or a column group) reads, as a row of its table: the
// member and the column's name; nullptr when the data set lacks it. Rows
// with a nursing name read that column instead on the nursing
// registrations; an empty one reads nothing there.
template <class G> struct TKolom
{
    TField* G::*Veld;
    const char* Naam;
    const char* HvnNaam = nullptr;
};

// G is the struct that owns the members, M the map that can look columns up; they are the same
// class when a family fills its own members. Each row is assigned on each run, so calling
// InitFields again rebinds the members and clears those whose column is gone.
template <class G, class M> void Kolommen(M& map, std::span<const TKolom<G>> tabel, bool hvn = false)
{
    G& velden = map;
    for (const TKolom<G>& kolom : tabel) {
        const char* naam = hvn && kolom.HvnNaam ? kolom.HvnNaam : kolom.Naam;
        // The empty name is tested before the lookup. VL_VAN with hvn true has the nursing name ""
        // and becomes null; with hvn false it is looked up as VL_VAN. IMV_AFKORTING has no nursing
        // name and is looked up as itself in both cases.
        velden.*(kolom.Veld) = *naam ? map.FindField(S(naam)) : nullptr;
    }
}

// The person of a call; the nursing registrations of the pupil and of the
// adult-education register spell two of their columns differently.
using TPersoon = TWscPersoonVelden;
// The nursing names here and in cPersoonDV differ in letter case alone (HA_FAMILIENAAM,
// HA_FamilieNaam); the tables are interchangeable only as far as FindField ignores case.
constexpr TKolom<TPersoon> cPersoonDS[] = {
    {&TPersoon::LL_Geboortedatum, "LL_Geboortedatum", "HA_Geboortedatum"},
    {&TPersoon::LL_Rijksregisternummer, "LL_Rijksregisternr", "HA_RIJKSREGISTERNUMMER"},
    {&TPersoon::LL_Voornaam, "LL_Voornaam", "HA_Voornaam"},
    {&TPersoon::LL_Naam, "LL_Naam", "HA_FAMILIENAAM"},
};
constexpr TKolom<TPersoon> cPersoonDV[] = {
    {&TPersoon::LL_Geboortedatum, "LL_Geboortedatum", "HA_Geboortedatum"},
    {&TPersoon::LL_Rijksregisternummer, "LL_Rijksregisternr", "HA_Rijksregisternummer"},
    {&TPersoon::LL_Voornaam, "LL_Voornaam", "HA_Voornaam"},
    {&TPersoon::LL_Naam, "LL_Naam", "HA_FamilieNaam"},
};

// A registration or placement; the nursing registrations have no period.
using TAanmelding = TWscAanmeldingVelden;
// VWI_INSCHRIJVINGOP is the one date left on a nursing registration, where it comes from
// HA_AANMELDINGSDATUM; the loader builds its text from it instead of from VL_VAN and VL_TOT.
constexpr TKolom<TAanmelding> cAanmelding[] = {
    {&TAanmelding::IMV_AFKORTING, "IMV_AFKORTING"},
    {&TAanmelding::IMV_OMSCHRIJVING, "IMV_OMSCHRIJVING"},
    {&TAanmelding::VOO_OMSCHRIJVING, "VOO_OMSCHRIJVING"},
    {&TAanmelding::VL_VAN, "VL_VAN", ""},
    {&TAanmelding::VL_TOT, "VL_TOT", ""},
    {&TAanmelding::VWI_INSCHRIJVINGOP, "VWI_INSCHRIJVINGOP", "HA_AANMELDINGSDATUM"},
};

// The participant's name, as several adult-education calls read it.
using TCursist = TWscCursistVelden;
constexpr TKolom<TCursist> cCursist[] = {
    {&TCursist::LL_NAAM, "LL_NAAM"},
    {&TCursist::LL_VOORNAAM, "LL_VOORNAAM"},
};

// A table written where it is read.
template <class G, class M> void Tabel(M& map, std::initializer_list<TKolom<G>> tabel)
{
    // The span points into the array behind the initializer list, which lives until the caller's
    // full expression ends, so the span must not be kept. hvn stays false here: a nursing name in
    // a table passed this way would have no effect.
    Kolommen<G>(map, std::span<const TKolom<G>>(tabel.begin(), tabel.size()));
}

} // namespace

TWebServiceCallFieldMap::TWebServiceCallFieldMap(TDataSet* dataSet, bool isFromHVN)
    : TFieldMap(dataSet), FIsFromHVN(isFromHVN)
{
    // Virtual calls in a constructor do not reach a derived class, so a map with columns of its
    // own runs its InitFields in its own constructor, and the parents' lookups are repeated at
    // each level: a TDSLLKenmerkFieldmap binds the common columns four times. FIsFromHVN is set in
    // the initializer list because the InitFields of derived maps read it; a later SetIsFromHVN
    // affects the columns only after another InitFields.
    TWebServiceCallFieldMap::InitFields();
}

void TWebServiceCallFieldMap::InitFields()
{
    TFieldMap::InitFields();
    // TWebserviceCallDisplay::LoadFromDataset reads several of these, such as CallID, Flags and
    // StatusObject, without a null test, so a query for the call log has to supply them;
    // EersteCall and LaatsteCall are tested.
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

// --- the families' own columns, a table each

void TDSGeregistreerdPersoonFieldmap::InitFields()
{
    TDiscimusFieldMap::InitFields();
    Kolommen<TPersoon>(*this, cPersoonDS, IsFromHVN());
}

void TDSLLKenmerkFieldmap::InitFields()
{
    TDSGeregistreerdPersoonFieldmap::InitFields();
    // Null when the column is missing; TDSLLKenmerk's loader then raises an error rather than
    // treat the form date as unknown.
    datum = FindField(S("LLK_FORMULIERDATUM"));
}

void TDSInschrijvingenInternaatFieldmap::InitFields()
{
    TDSGeregistreerdPersoonFieldmap::InitFields();
    Tabel<TWscSchooljaarVelden>(*this, {{&TWscSchooljaarVelden::Schooljaar, "DII_SCHOOLJAAR"}});
}

void TDSLLOndersteuningFieldMap::InitFields()
{
    TDSGeregistreerdPersoonFieldmap::InitFields();
    Tabel<TWscSchooljaarVelden>(*this, {{&TWscSchooljaarVelden::Schooljaar, "DLO_SCHOOLJAAR"}});
}

void TDSInschrijvingFieldmap::InitFields()
{
    TDiscimusFieldMap::InitFields();
    using P = TWscPeriodeVelden;
    Tabel<P>(*this, {{&P::Van, "IU_DatumInschrijving"}, {&P::Tot, "IU_DatumUitschrijving"}});
}

void TDSInschrijvingAdmFieldmap::InitFields()
{
    TDiscimusFieldMap::InitFields();
    // ID_DATA_FK is also read as HBIID, CIO_ID, IMV_ID and VWL_ID in other families, so its value
    // has meaning only together with the family.
    LBID = FieldByName(S("ID_DATA_FK"));
    using M = TDSInschrijvingAdmFieldmap;
    // Van and Tot are inherited from TWscPeriodeVelden; a pointer to a base member converts to one
    // of the derived class, so a single table can mix them with the family's own members.
    Tabel<M>(*this, {{&M::Van, "LB_Van"},
                     {&M::Tot, "LB_Tot"},
                     {&M::KL_Code, "KL_Code"},
                     {&M::KG_Code, "KG_Code"},
                     {&M::KL_Omschrijving, "KL_Omschrijving"}});
}

void TDSHBOInschrijvingAdmFieldmap::InitFields()
{
    TDiscimusFieldMap::InitFields();
    HBIID = FieldByName(S("ID_DATA_FK"));
    using P = TWscPeriodeVelden;
    Tabel<P>(*this, {{&P::Van, "HBI_DATUMINSCHRIJVING"}, {&P::Tot, "HBI_DATUMUITSCHRIJVING"}});
}

void TDSAanwezigheidFieldmap::InitFields()
{
    TDiscimusFieldMap::InitFields();
    using M = TDSAanwezigheidFieldmap;
    Tabel<M>(*this, {{&M::Datum, "LAF_DATUM"}, {&M::Code, "LAF_CODEDISCIMUS"}, {&M::Dagdeel, "LAF_DAGDEEL"}});
}

void TDSWeigeringFieldmap::InitFields()
{
    TDiscimusFieldMap::InitFields();
    DWETIJDSTIP = FindField(S("DWE_TIJDSTIP"));
}

void TDSDumpInstellingFieldMap::InitFields()
{
    TWebServiceCallFieldMap::InitFields();
    using M = TDSDumpInstellingFieldMap;
    Tabel<M>(*this, {{&M::IS_Code, "IS_Code"}, {&M::IS_Omschrijving, "IS_NAAMGEBRUIKER"}});
}

void TDVOpleidingsvariantFieldMap::InitFields()
{
    TDavinciFieldMap::InitFields();
    using M = TDVOpleidingsvariantFieldMap;
    Tabel<M>(*this, {{&M::CIO_VAN, "CIO_VAN"},
                     {&M::CIO_TOT, "CIO_TOT"},
                     {&M::VOO_OMSCHRIJVING, "VOO_OMSCHRIJVING"},
                     {&M::VOO_CODE, "VOO_CODE"},
                     {&M::CIO_ID, "ID_DATA_FK"}});
}

void TDVModuleVariantFieldMap::InitFields()
{
    TDavinciFieldMap::InitFields();
    using M = TDVModuleVariantFieldMap;
    Tabel<M>(*this, {{&M::IMV_OMSCHRIJVING, "IMV_OMSCHRIJVING"},
                     {&M::IMV_REGISTRATIEMOMENT, "IMV_REGISTRATIEMOMENT"},
                     {&M::IMV_AFKORTING, "IMV_AFKORTING"},
                     {&M::IMV_TOT, "IMV_TOT"},
                     {&M::IMV_VAN, "IMV_VAN"},
                     {&M::IMV_ID, "ID_DATA_FK"}});
}

void TDVLesFieldMap::InitFields()
{
    TDavinciFieldMap::InitFields();
    using M = TDVLesFieldMap;
    Tabel<M>(*this, {{&M::VWL_LESVAN, "VWL_VANUUR"},
                     {&M::VWL_LESTot, "VWL_TOTUUR"},
                     {&M::VWL_Datum, "VWL_Datum"},
                     {&M::VWL_ID, "ID_DATA_FK"},
                     {&M::IMV_AFKORTING, "IMV_AFKORTING"}});
}

void TDVGeregistreerdPersoonFieldMap::InitFields()
{
    TDavinciFieldMap::InitFields();
    Kolommen<TPersoon>(*this, cPersoonDV, IsFromHVN());
}

void TDVAanmeldingFieldMap::InitFields()
{
    TDavinciFieldMap::InitFields();
    Kolommen<TAanmelding>(*this, cAanmelding, IsFromHVN());
}

void TDVPlaatsingFieldMap::InitFields()
{
    TDavinciFieldMap::InitFields();
    Kolommen<TAanmelding>(*this, cAanmelding, IsFromHVN());
}

void TDVParticipatieFieldMap::InitFields()
{
    TDavinciFieldMap::InitFields();
    using M = TDVParticipatieFieldMap;
    // The code and the date have no VWP_ column behind them: they are read from VAC_CODE and
    // VWL_DATUM.
    Tabel<M>(*this, {{&M::VWP_CODE, "VAC_CODE"}, {&M::VWP_DATUM, "VWL_DATUM"}, {&M::IMV_AFKORTING, "IMV_AFKORTING"}});
    Kolommen<TCursist>(*this, cCursist);
}

void TDVStudieBewijsfieldmap::InitFields()
{
    TDavinciFieldMap::InitFields();
    using M = TDVStudieBewijsfieldmap;
    Tabel<M>(*this, {{&M::VGT_DATUM, "VGT_DATUM"}, {&M::VAT_CODE, "VAT_CODE"}});
    Kolommen<TCursist>(*this, cCursist);
}

void TDVRaadpleegStudiebewijsFieldmap::InitFields()
{
    TDavinciFieldMap::InitFields();
    // No nursing flag is passed, so this family reads the LL_ columns whatever IsFromHVN says.
    Kolommen<TPersoon>(*this, cPersoonDV);
}

void TDVVrijstellingFieldmap::InitFields()
{
    TDavinciFieldMap::InitFields();
    using M = TDVVrijstellingFieldmap;
    Tabel<M>(*this, {{&M::VVS_DATUM, "VVS_DATUM"},
                     {&M::VMV_CODE, "VMV_CODE"},
                     {&M::VOM_OMSCHRIJVING, "VOM_OMSCHRIJVING"}});
    Kolommen<TCursist>(*this, cCursist);
}

void TKBIDossierFieldMap::InitFields()
{
    TWebServiceCallFieldMap::InitFields();
    INSZ = FindField(S("KBD_INSZ"));
}

void TKBITestResultaatFieldMap::InitFields()
{
    TWebServiceCallFieldMap::InitFields();
    using M = TKBITestResultaatFieldMap;
    Tabel<M>(*this, {{&M::TESTCODE, "KBT_CODE"}, {&M::TESTDATUM, "KBR_GETESTOP"}});
}

void TDiscimusDKOFieldMap::InitFields()
{
    TWebServiceCallFieldMap::InitFields();
    using M = TDiscimusDKOFieldMap;
    Tabel<M>(*this, {{&M::ID_ID2, "ID_ID2"}, {&M::ID_ID3, "ID_ID3"}});
}

void TDSDKOGeregistreerdPersoonFieldmap::InitFields()
{
    TDiscimusDKOFieldMap::InitFields();
    Kolommen<TPersoon>(*this, cPersoonDS);
}

void TDSDKOInschrijvingFieldmap::InitFields()
{
    TDiscimusDKOFieldMap::InitFields();
    SJOmschr = FindField(S("SJ_OMSCHRIJVING"));
}
