/*
 * Loads the data sets around one lesson distribution and finds or creates the lesson groups used
 * in it. InitDataModule must come first, since it gives the data sets their connection;
 * OpenLookups then stores the id in FLTID and fills the look-ups. GetLesVerdelingData reads the
 * header record for that id, including the school year that UrenPerSchool and FindLesgroep need.
 * The group methods share the data sets and their cursors, so filters are undone by small guard
 * structs. SortDetails stands apart and orders lines that the caller supplies.
 */
#include "Dmlesverdelingsimulatie.h"

#include "Adminprefs.h"
#include "Dlgvraaglesgroepomschrijving.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "model/Lesverdeling.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "types/Admtypescodes.h"
#include "types/Dbchecks.h"
#include "widgets/Dmqumo.h"

#include <QApplication>

namespace {

constexpr auto cLesVerdelingDataProvider = "DSPGetLesVerdelingData";
constexpr auto cUrenPakketProvider = "DSPLesverdelingUrenPakket";
constexpr auto cPersListingProvider = "DSPLVSelectPersoneel";
// Used both as the width of the derived fields and as the length Omschrijving cuts to, so a joined
// text fits its field.
constexpr int cMaxOmschrijving = 100;

// A null provider leaves the provider name empty. The look-up mirrors are made that way, and
// InitDataModule then gives them no connection: their rows come from another data set's packet.
std::unique_ptr<TQumoClientDataSet> NieuweDataSet(const char* provider, const char* naam)
{
    auto data = std::make_unique<TQumoClientDataSet>(provider ? S(provider) : QString());
    data->SetName(S(naam));
    return data;
}

// A description made of the fields' texts joined by a space, cut to 100.
QString Omschrijving(const TDataSet& d, const std::vector<const char*>& velden)
{
    // An empty field still takes its place in the join: "3A" and "Latijn" give "3A Latijn", but
    // "3A", "" and "Latijn" give two spaces in the middle.
    QStringList delen;
    for (const char* veld : velden)
        delen << d.FieldByName(S(veld))->AsString();
    return delen.join(QLatin1Char(' ')).left(cMaxOmschrijving);
}

// The derived fields of a look-up (on its select and on its mirror): name,
// then the fields joined; an empty list the value of the single field.
struct TAfgeleid
{
    // These are bare pointers that the calculation handler goes on using long after the set-up, so
    // they must point to text that lives as long as the data set, such as string literals.
    const char* Naam;
    std::vector<const char*> Velden;
};

// Sets the data set's one OnCalcFields handler, so all derived fields of a data set have to be
// passed in a single call; a second call would replace the handler of the first.
void VoegAfgeleidToe(TQumoClientDataSet& data, std::vector<TAfgeleid> afgeleid)
{
    for (const TAfgeleid& a : afgeleid)
        data.AddCalcField(S(a.Naam), TFieldType::ftString, cMaxOmschrijving);
    // The list is captured by value because the parameter is gone by the time the data set
    // calculates its rows.
    data.OnCalcFields = [afgeleid](TDataSet& d) {
        for (const TAfgeleid& a : afgeleid)
            d.FieldByName(S(a.Naam))->SetAsString(Omschrijving(d, a.Velden));
    };
}

// The filter is switched off when the block ends, however it ends.
struct TFilterUit
{
    TDataSet& Data;
    // The filter text itself stays set, and a filter that was on before the block is not put back.
    // The guard is made before the filter is switched on, so an error halfway is covered too.
    ~TFilterUit() { Data.SetFiltered(false); }
};

// The fields of a line that the screens' lines dataset must have.
constexpr const char* cLijnVelden[] = {
    "LTD_DAG", "LTD_FLAGS", "LTD_GRAAD_FKP", "LTD_ID", "LTD_LEERJAAR_FKP", "LTD_LESVERDELING_FK", "LTD_LOKAAL_FK",
    "LTD_ONDERWIJSVORM_FKP", "LTD_PERSONEEL_FK", "LTD_SOORTUUR_FKP", "LTD_RUBRICERING_FKP", "LTD_TITULARIS_FK",
    "LTD_TOTUUR", "LTD_URENEXTRA", "LTD_UREN", "LTD_NOEMER", "LTD_VAK_FK", "LTD_VANUUR", "LTD_VERANDERDDOOR",
    "LTD_VERANDERDOP", "LTD_INSTELLING_FK", "LTD_VAN", "LTD_TOT", "LTD_VESTIGINGSPLAATS_FK", "LTD_PLAGE",
    "LTD_GROEP_FK", "LTD_GROEPTYPE", "LTD_GROEPNAAM"};

// Closes the dataset when the block ends, however it ends.
struct TSluiter
{
    TDataSet& Data;
    // In FindLesgroep this drops the detail rows of one group, and in GetLesVerdelingData the
    // header record once its values are copied to the members.
    ~TSluiter() { Data.Close(); }
};

} // namespace

// ---------------------------------------------------------------------------
// TdmLesVerdeling

TdmLesVerdeling::TdmLesVerdeling(QObject* owner)
    : QObject(owner),
      FLesVerdelingData(std::make_unique<TQumoClientDataSet>(S(cLesVerdelingDataProvider))),
      FUrenPakket(std::make_unique<TQumoClientDataSet>(S(cUrenPakketProvider))),
      FPersListing(std::make_unique<TQumoClientDataSet>(S(cPersListingProvider))),
      FSelectInstelling(NieuweDataSet("DSPLVSelectInstelling", "CDSSelectInstelling")),
      FSelectVestigingsPlaats(NieuweDataSet("DSPLVSelectVestigingsPlaats", "CDSSelectVestigingsPlaats")),
      FLookupVestigingsPlaats(NieuweDataSet(nullptr, "CDSLookupVestigingsPlaats")),
      FSelectKlas(NieuweDataSet("DSPLVSelectKlassen", "CDSSelectKlas")),
      FLookupKlas(NieuweDataSet(nullptr, "CDSLookupKlas")),
      FSelectKlasgroep(NieuweDataSet("DSPLVSelectKlasGroepen", "CDSSelectKlasgroep")),
      FLookupKlasgroep(NieuweDataSet(nullptr, "CDSlookupKlasgroep")),
      FSelectLesEenheid(NieuweDataSet("DSPLVSelectLesEenheden", "CDSSelectLesEenheid")),
      FLookupLesEenheid(NieuweDataSet(nullptr, "CDSlookupLesEenheid")),
      FSelectLokaal(NieuweDataSet("DSPLVSelectLokalen", "CDSSelectLokaal")),
      FLookupLokaal(NieuweDataSet(nullptr, "CDSLookupLokaal")),
      FSelectVak(NieuweDataSet("DSPLVSelectVakken", "CDSSelectVak")),
      FLookupVak(NieuweDataSet(nullptr, "CDSLookupVak")),
      FSelectOffVak(NieuweDataSet("DSPLVSelectOffVakken", "CDSSelectOffVak")),
      FLookupOffVak(NieuweDataSet(nullptr, "CDSlookupOffVak")),
      FSelectAdmGroep(NieuweDataSet("DSPLVSelectVLAdmgroep", "CDSSelectAdmGroep")),
      FLookupAdmGroep(NieuweDataSet(nullptr, "CDSLookupAdmGroep")),
      FSelectEenheid(NieuweDataSet("DSPLVSelectEenheden", "CDSSelectEenheid")),
      FLookupEenheid(NieuweDataSet(nullptr, "CDSLookupEenheid")),
      FSelectStudiegebied(NieuweDataSet("DSPLVSelectVLStudiegebied", "CDSSelectStudiegebied")),
      FLookupStudiegebied(NieuweDataSet(nullptr, "CDSLookupStudiegebied")),
      FSelectPersoneel(NieuweDataSet("DSPLVSelectDistPersoneel", "CDSSelectPersoneel")),
      FLookupPersoneel(NieuweDataSet(nullptr, "CDSLookupPersoneel")),
      FCodeTabellen{NieuweDataSet("ParmDropDown", "CDSSelectGraad"), NieuweDataSet("ParmDropDown", "CDSSelectOnderwijsvorm"),
                    NieuweDataSet("ParmDropDown", "CDSSelectRichtGraad"), NieuweDataSet("ParmDropDown", "CDSSelectSoortUur"),
                    NieuweDataSet("ParmDropDown", "CDSSelectLeerjaar"), NieuweDataSet("ParmDropDown", "CDSSelectRubricering"),
                    NieuweDataSet("ParmDropDown", "CDSSelectAdmToestand")},
      FCopy{NieuweDataSet("DSPLesverdelingCopyGroepen", "CDSCopyKlas"),
            NieuweDataSet("DSPLesverdelingCopyGroepen", "CDSCopyKlasgroep"),
            NieuweDataSet("DSPLesverdelingCopyGroepen", "CDSCopyLeseenheid")},
      FLesgroepen(NieuweDataSet("DSPLesGroep", "CDSLesgroepen")),
      FLesgroepDetails(NieuweDataSet("DSPLesgroepDetails", "CDSLesgroepDetails")),
      FLesVerdelingGroepen(NieuweDataSet("DSPLesgroepDetailsLT", "CDSLesVerdelingGroepen")),
      FLVLesgroepDetails(NieuweDataSet("DSPSelectLesverdelingLesgroepdetails", "CDSSelectLesverdelingLesgroepdetails")),
      FPersoneelList(std::make_unique<TIDList>())
{
    // The list is kept sorted on person id; VulPersoneelList and CheckDienstverband look people up
    // in it through IndexOf.
    FPersoneelList->SetSorted(true);
    FPersListing->AddCalcField(S("PS_DESCRIPTION"), TFieldType::ftString, cMaxOmschrijving);
    FPersListing->OnCalcFields = [](TDataSet& d) {
        d.FieldByName(S("PS_DESCRIPTION"))->SetAsString(Omschrijving(d, {"PS_NAAM", "PS_VOORNAAM"}));
    };
    VoegAfgeleidToe(*FSelectInstelling, {{"IS_AssociatedDescription", {"SC_INSTELLINGSNUMMER", "IS_NAAMGEBRUIKER"}},
                                         {"IS_DESCRIPTION", {"IS_CODE", "SC_INSTELLINGSNUMMER", "IS_NAAMGEBRUIKER"}}});
    // Select and mirror get the same derived fields, because the mirror is loaded from the
    // select's packet and must offer the same fields to its users.
    for (TQumoClientDataSet* vp : {FSelectVestigingsPlaats.get(), FLookupVestigingsPlaats.get()})
        VoegAfgeleidToe(*vp, {{"VP_AssociatedDescription", {"VP_NAAM"}},
                              {"VP_DESCRIPTION", {"VP_CODE", "VP_NAAM"}},
                              {"Code", {"IS_CODE", "VP_CODE"}}});
    for (TQumoClientDataSet* klas : {FSelectKlas.get(), FLookupKlas.get()})
        VoegAfgeleidToe(*klas, {{"KL_DESCRIPTION", {"KL_CODE", "KL_OMSCHRIJVING"}},
                                {"KL_AssociatedDescription", {"KL_OMSCHRIJVING"}}});
    for (TQumoClientDataSet* kg : {FSelectKlasgroep.get(), FLookupKlasgroep.get()})
        VoegAfgeleidToe(*kg, {{"KG_DESCRIPTION", {"KG_CODE", "KG_OMSCHRIJVING"}}});
    for (TQumoClientDataSet* le : {FSelectLesEenheid.get(), FLookupLesEenheid.get()})
        VoegAfgeleidToe(*le, {{"LE_DESCRIPTION", {"LE_CODE", "LE_OMSCHRIJVING"}}});
    for (TQumoClientDataSet* lk : {FSelectLokaal.get(), FLookupLokaal.get()})
        VoegAfgeleidToe(*lk, {{"LK_DESCRIPTION", {"LK_CODE", "LK_OMSCHRIJVING"}}, {"Code", {"IS_CODE", "LK_CODE"}}});
    for (TQumoClientDataSet* vak : {FSelectVak.get(), FLookupVak.get()})
        VoegAfgeleidToe(*vak, {{"IV_DESCRIPTION", {"IV_CODE", "OV_CODE", "IV_NAAMGEBRUIKER"}},
                               {"Code", {"IS_CODE", "IV_CODE"}},
                               {"IVCodeISCode", {"IV_CODE", "IS_CODE"}}});
    // A row without a unit (an administrative group only) has no
    // description.
    for (TQumoClientDataSet* ee : {FSelectEenheid.get(), FLookupEenheid.get()}) {
        // Done by hand instead of through VoegAfgeleidToe, since that helper has no test for an
        // empty EE_ID and would show the group code alone.
        ee->AddCalcField(S("EE_DESCRIPTION"), TFieldType::ftString, cMaxOmschrijving);
        ee->OnCalcFields = [](TDataSet& d) {
            d.FieldByName(S("EE_DESCRIPTION"))
                ->SetAsString(d.FieldByName(S("EE_ID"))->IsNull()
                                  ? QString()
                                  : Omschrijving(d, {"AG_CODE", "EE_CODE", "EE_NAAMGEBRUIKER"}));
        };
    }
    for (TQumoClientDataSet* ps : {FSelectPersoneel.get(), FLookupPersoneel.get()})
        VoegAfgeleidToe(*ps, {{"PS_DESCRIPTION", {"PS_NAAM", "PS_VOORNAAM"}}});
    for (const auto& copy : FCopy)
        copy->SetIDField(S("J_ID"));
    // A new lesson group gets its id from the server and is committed at
    // once; its parts go in one apply.
    FLesgroepen->SetIDField(S("LG_ID"));
    FLesgroepDetails->SetIDField(S("LSD_ID"));
    // Without automatic commit the posted parts wait in the data set until FindLesgroep applies
    // them together, or drops them with CancelUpdates.
    FLesgroepDetails->SetAutoCommit(false);
    FLVLesgroepDetails->SetReadOnly(true);
}

TdmLesVerdeling::~TdmLesVerdeling() = default;

// Must run before a data set with a provider is opened. The module pointer is kept and not owned.
void TdmLesVerdeling::InitDataModule(TDMQumo* DM)
{
    FDM = DM;
    for (TQumoClientDataSet* data : AlleDataSets()) {
        if (!data->ProvName().isEmpty())
            data->SetConnection(DM->GetConnection());
    }
    // The order must match that of FCodeTabellen in the constructor, as the two are paired by
    // index: "KGGR" goes to CDSSelectGraad, "ONDV" to CDSSelectOnderwijsvorm, and so on to "ADTS"
    // for CDSSelectAdmToestand. Moving an entry in one list alone fills the wrong drop-down.
    const char* codeTypes[] = {"KGGR", "ONDV", "RGGR", "SOUR", "KGLJ", "OVRU", "ADTS"};
    for (int i = 0; i < 7; ++i)
        FCodeTabellen[i]->ParamByName(S("P_TYPE"))->SetAsString(S(codeTypes[i]));
    // The index itself is the parameter, so the order of FCopy counts too: 0 for CDSCopyKlas, 1
    // for CDSCopyKlasgroep and 2 for CDSCopyLeseenheid.
    for (int i = 0; i < 3; ++i)
        FCopy[i]->ParamByName(S("TYPERECORD"))->SetAsInteger(i);
}

// Returns bare pointers; the members keep ownership. A data set added to the class must be added
// here as well, or InitDataModule gives it no connection.
std::vector<TQumoClientDataSet*> TdmLesVerdeling::AlleDataSets() const
{
    return {FLesVerdelingData.get(),    FUrenPakket.get(),          FPersListing.get(),
            FSelectInstelling.get(),    FSelectVestigingsPlaats.get(), FLookupVestigingsPlaats.get(),
            FSelectKlas.get(),          FLookupKlas.get(),          FSelectKlasgroep.get(),
            FLookupKlasgroep.get(),     FSelectLesEenheid.get(),    FLookupLesEenheid.get(),
            FLesgroepen.get(),          FLesgroepDetails.get(),     FLesVerdelingGroepen.get(),
            FLVLesgroepDetails.get(),   FSelectLokaal.get(),        FLookupLokaal.get(),
            FSelectVak.get(),           FLookupVak.get(),           FSelectOffVak.get(),
            FLookupOffVak.get(),        FSelectAdmGroep.get(),      FLookupAdmGroep.get(),
            FSelectEenheid.get(),       FLookupEenheid.get(),       FSelectStudiegebied.get(),
            FLookupStudiegebied.get(),
            FSelectPersoneel.get(),     FLookupPersoneel.get(),     FCodeTabellen[0].get(),
            FCodeTabellen[1].get(),     FCodeTabellen[2].get(),     FCodeTabellen[3].get(),
            FCodeTabellen[4].get(),     FCodeTabellen[5].get(),     FCodeTabellen[6].get(),
            FCopy[0].get(),             FCopy[1].get(),             FCopy[2].get()};
}

// Loads the rows for the current FLTID, so that member must be set first. The mirror gets its own
// copy of the rows and has its own cursor: a Locate in the mirror leaves the current row of the
// select alone.
void TdmLesVerdeling::OpenLookup(TQumoClientDataSet& data, TQumoClientDataSet* mirror)
{
    data.RefreshParam(S("LT_ID"), FLTID);
    if (mirror)
        mirror->LoadFromPacket(data.ToPacket());
}

void TdmLesVerdeling::OpenLesgroepen()
{
    for (TQumoClientDataSet* data : {FLesgroepen.get(), FLesVerdelingGroepen.get(), FLVLesgroepDetails.get()})
        OpenLookup(*data, nullptr);
}

// Copies the header record of distribution FLTID into the members and refreshes the lesson group
// data sets. FLTID has to hold the wanted id already, which OpenLookups sees to.
void TdmLesVerdeling::GetLesVerdelingData()
{
    TQumoClientDataSet& data = *FLesVerdelingData;
    data.Close();
    const TSluiter sluiter{data};
    data.ParamByName(S("LT_ID"))->SetAsInteger(FLTID);
    data.Open();
    // Checked before a field is read, so that an unknown id leaves the members with their earlier
    // values.
    if (data.RecordCount() == 0)
        Qumoutils::RaiseClientError(S("Geen lesverdeling met ID %d gevonden !"), {FLTID});
    // These flags are stored as text: "+" is true, and another value or an empty field is false.
    FActief = data.FieldByName(S("LT_ACTIEF"))->AsString() == S("+");
    FVersleuteld = data.FieldByName(S("LT_VERSLEUTELD"))->AsString() == S("+");
    FFlags = data.FieldByName(S("LT_FLAGS"))->AsInteger();
    FSchoolJaarID = data.FieldByName(S("LT_SCHOOLJAAR_FK"))->AsInteger();
    FInstellingID = data.FieldByName(S("LT_INSTELLING_FK"))->AsInteger();
    // The title shows both calendar years of the school year: for 2024 and the description "Basis"
    // it becomes "2024 - 2025 : Basis".
    const int jaar = Dbchecks::GetSchooljaarFromID(FSchoolJaarID);
    FTitle = Sysutils::Format(S("%d - %d : %s"), {jaar, jaar + 1, data.FieldByName(S("LT_OMSCHRIJVING"))->AsString()});
    OpenLesgroepen();
}

void TdmLesVerdeling::OpenLookups(int LTID)
{
    // Comes first because each OpenLookup below passes this id on as its parameter.
    FLTID = LTID;
    OpenLookup(*FSelectInstelling, nullptr);
    OpenLookup(*FSelectVestigingsPlaats, FLookupVestigingsPlaats.get());
    OpenLookup(*FSelectKlas, FLookupKlas.get());
    OpenLookup(*FSelectKlasgroep, FLookupKlasgroep.get());
    OpenLookup(*FSelectLesEenheid, FLookupLesEenheid.get());
    OpenLookup(*FSelectLokaal, FLookupLokaal.get());
    OpenLookup(*FUrenPakket, nullptr);
    // Employments of the previous and the current school year count.
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    // The period must be filled in before the two data sets are opened further down. They are
    // closed first, so that the rows of an earlier period do not stay.
    for (TQumoClientDataSet* data : {FSelectPersoneel.get(), FPersListing.get()}) {
        data->Close();
        data->ParamByName(S("BEGINJAAR"))->SetValue(Dbchecks::GetSchooljaarStartFrom(werkdatum).addDays(-365));
        data->ParamByName(S("EINDJAAR"))->SetValue(Dbchecks::GetSchooljaarEndFrom(werkdatum));
    }
    FSelectPersoneel->ParamByName(S("IS_ID"))->SetAsInteger(-1);
    OpenLookup(*FSelectPersoneel, FLookupPersoneel.get());
    OpenLookup(*FPersListing, nullptr);
    // Needs the rows of FPersListing, so it has to follow the opening of that data set.
    VulPersoneelList();
    OpenLookup(*FSelectVak, FLookupVak.get());
    OpenLookup(*FSelectAdmGroep, FLookupAdmGroep.get());
    OpenLookup(*FSelectStudiegebied, FLookupStudiegebied.get());
    OpenLookup(*FSelectEenheid, FLookupEenheid.get());
    OpenLesgroepen();
    // The code tables and the official subjects get no LT_ID here and are reopened as they are.
    // The code tables keep the P_TYPE that InitDataModule gave them.
    for (const auto& code : FCodeTabellen)
        code->Reopen();
    FSelectOffVak->Reopen();
    FLookupOffVak->LoadFromPacket(FSelectOffVak->ToPacket());
}

// Builds a map from person to the institutions that employ them, from a listing with a row per
// person and institution. The rows (12, 4), (12, 7) and (15, 4) give person 12 the list 4, 7 and
// person 15 the list 4. A person's rows need not be next to each other.
void TdmLesVerdeling::VulPersoneelList()
{
    // The entries go before the lists they point to, so that no entry is left pointing at a freed
    // list.
    FPersoneelList->Clear();
    FInstellingLijsten.clear();
    TQumoClientDataSet& lijst = *FPersListing;
    for (lijst.First(); !lijst.Eof(); lijst.Next()) {
        const int psID = lijst.FieldByName(S("PS_ID"))->AsInteger();
        const int index = FPersoneelList->IndexOf(psID);
        TIDList* instellingen = nullptr;
        if (index >= 0) {
            instellingen = static_cast<TIDList*>(FPersoneelList->GetObject(index));
        } else {
            // FInstellingLijsten owns the list, while FPersoneelList holds a bare pointer to it.
            // The unique_ptr keeps the address fixed when the vector grows.
            FInstellingLijsten.push_back(std::make_unique<TIDList>());
            instellingen = FInstellingLijsten.back().get();
            FPersoneelList->AddObject(psID, instellingen);
        }
        instellingen->Add(lijst.FieldByName(S("IS_ID"))->AsInteger());
    }
    // Puts the cursor back on the first row for other users of the listing.
    lijst.First();
}

// An empty result means there is nothing to report. One shared institution is enough: someone
// employed in 4 and 7 passes for the list 7, 9 and gets the message for the list 9. With an empty
// list a known person gets the message as well.
QString TdmLesVerdeling::CheckDienstverband(int PSID, const TIDList& instellingen) const
{
    const int index = FPersoneelList->IndexOf(PSID);
    // A person who is not in the listing cannot be judged and gives no message.
    if (index < 0)
        return QString();
    const auto* dienstverbanden = static_cast<const TIDList*>(FPersoneelList->GetObject(index));
    for (int i = 0; i < instellingen.Count(); ++i) {
        if (dienstverbanden->Contains(instellingen.GetID(i)))
            return QString();
    }
    return S("Personeelslid heeft geen dienstverband in een instelling van de "
             "klas(sen)/klasgroep(en)/leseenheid(heden)");
}

// Adds the regular and extra hours of one institution in the current school year: rows of 20 + 2
// and 5 + 0 give 27, and no rows give 0. FSchoolJaarID comes from GetLesVerdelingData, which must
// have run for this distribution.
double TdmLesVerdeling::UrenPerSchool(int ISID)
{
    TQumoClientDataSet& pakket = *FUrenPakket;
    // The packet is fetched again when it is closed or belongs to another distribution; otherwise
    // repeated calls, one per institution for instance, work on the rows already loaded.
    if (!pakket.Active() || pakket.ParamByName(S("LT_ID"))->AsInteger() != FLTID) {
        pakket.Close();
        pakket.ParamByName(S("LT_ID"))->SetAsInteger(FLTID);
        pakket.Open();
    }
    struct TFilterUit
    {
        TDataSet& Data;
        ~TFilterUit() { Data.SetFiltered(false); }
    } filterUit{pakket};
    pakket.SetFilter(S("(IS_ID = ") + QString::number(ISID) + S(") AND ( IT_SCHOOLJAAR_FK = ") +
                     QString::number(FSchoolJaarID) + S(")"));
    pakket.SetFiltered(true);
    double uren = 0;
    for (pakket.First(); !pakket.Eof(); pakket.Next())
        uren += pakket.FieldByName(S("IT_UREN"))->AsFloat() + pakket.FieldByName(S("IT_EXTRA"))->AsFloat();
    return uren;
}

// Keeps a pointer to the caller's lines data set without owning it; null detaches it.
void TdmLesVerdeling::SetCDS(TDataSet* Value)
{
    if (Value) {
        // The fields are looked up and the results dropped: this is a test that they exist, made
        // before the member changes so that a data set that fails it does not replace the current
        // one.
        for (const char* veld : cLijnVelden)
            Value->FieldByName(S(veld));
    }
    FCDSLesVerdeling = Value;
}

// Adds the class and the institution behind a group to the two lists, which are not cleared, so
// that a caller can gather several groups. An id that the look-up lacks, or a look-up that is
// closed, adds nothing.
void TdmLesVerdeling::AddKlasFrom(TMijnGroepType groeptype, int groepID, TIDList& klassen, TIDList& instellingen)
{
    switch (groeptype) {
    case TMijnGroepType::mgtKlas:
        if (FLookupKlas->Active() && FLookupKlas->Locate(S("KL_ID"), groepID)) {
            klassen.Add(groepID);
            instellingen.Add(FLookupKlas->FieldByName(S("IS_ID"))->AsInteger());
        }
        return;
    case TMijnGroepType::mgtKlasGroep:
    case TMijnGroepType::mgtLeseenheid: {
        TQumoClientDataSet& lookup =
            groeptype == TMijnGroepType::mgtKlasGroep ? *FLookupKlasgroep : *FLookupLesEenheid;
        const QString sleutel = groeptype == TMijnGroepType::mgtKlasGroep ? S("KG_ID") : S("LE_ID");
        if (lookup.Active() && lookup.Locate(sleutel, groepID)) {
            // A class group or lesson unit is traced back to its class: the id added is the KL_ID
            // of the row found, not groepID.
            klassen.Add(lookup.FieldByName(S("KL_ID"))->AsInteger());
            instellingen.Add(lookup.FieldByName(S("IS_ID"))->AsInteger());
        }
        return;
    }
    case TMijnGroepType::mgtLeerlingGroep: {
        TQumoClientDataSet& delen = *FLVLesgroepDetails;
        if (!delen.Active())
            return;
        // The parts first, so that the calls below never move this cursor.
        std::vector<std::pair<int, int>> gevonden;
        {
            // The inner block ends before the parts are handled, so the filter is already off when
            // the method calls itself.
            const TFilterUit filterUit{delen};
            delen.SetFilter(S("LTD_GROEP_FK = ") + QString::number(groepID));
            delen.SetFiltered(true);
            for (delen.First(); !delen.Eof(); delen.Next())
                gevonden.emplace_back(delen.FieldByName(S("LSD_TYPEGROEPDEEL"))->AsInteger(),
                                      delen.FieldByName(S("LSD_GROEPDEEL_FK"))->AsInteger());
        }
        for (const auto& [type, id] : gevonden) {
            // A part that is itself a lesson group is skipped, which keeps the recursion to one
            // level and rules out endless loops between groups.
            if (type != int(TMijnGroepType::mgtLeerlingGroep))
                AddKlasFrom(static_cast<TMijnGroepType>(type), id, klassen, instellingen);
        }
        return;
    }
    }
}

// Replaces the parts of the group by the stored ones. If the details are closed the group is left
// without parts.
void TdmLesVerdeling::ReadLesgroep(TLesgroep& lesgroep)
{
    lesgroep.Clear();
    TQumoClientDataSet& delen = *FLVLesgroepDetails;
    if (!delen.Active())
        return;
    const TFilterUit filterUit{delen};
    delen.SetFilter(S("LTD_GROEP_FK = ") + QString::number(lesgroep.LesgroepID()));
    delen.SetFiltered(true);
    for (delen.First(); !delen.Eof(); delen.Next())
        lesgroep.AddGroep(static_cast<TMijnGroepType>(delen.FieldByName(S("LSD_TYPEGROEPDEEL"))->AsInteger()),
                          delen.FieldByName(S("LSD_GROEPDEEL_FK"))->AsInteger(),
                          delen.FieldByName(S("LSD_KLASCODE"))->AsString(),
                          delen.FieldByName(S("LSD_CODE"))->AsString(),
                          delen.FieldByName(S("LSD_OMSCHRIJVING"))->AsString());
}

// Adds the group of one line to LG and keeps the parts already there, unlike ReadLesgroep. A
// lesson group is taken apart into its stored parts, so LG does not get the group itself as a
// part.
void TdmLesVerdeling::AddGroep(TLesgroep& LG, const TLesVerdelingDetail& d)
{
    const int groepID = d.GroepID();
    // A line without a group has no positive id and adds nothing.
    if (groepID <= 0)
        return;
    switch (d.GroepType()) {
    case TMijnGroepType::mgtLeerlingGroep: {
        TQumoClientDataSet& delen = *FLVLesgroepDetails;
        if (!delen.Active())
            return;
        const TFilterUit filterUit{delen};
        delen.SetFilter(S("LTD_GROEP_FK = ") + QString::number(groepID));
        delen.SetFiltered(true);
        // A part already in the group is skipped by AddGroep itself.
        for (delen.First(); !delen.Eof(); delen.Next())
            LG.AddGroep(static_cast<TMijnGroepType>(delen.FieldByName(S("LSD_TYPEGROEPDEEL"))->AsInteger()),
                        delen.FieldByName(S("LSD_GROEPDEEL_FK"))->AsInteger(),
                        delen.FieldByName(S("LSD_KLASCODE"))->AsString(),
                        delen.FieldByName(S("LSD_CODE"))->AsString(),
                        delen.FieldByName(S("LSD_OMSCHRIJVING"))->AsString());
        return;
    }
    case TMijnGroepType::mgtKlas:
    case TMijnGroepType::mgtKlasGroep:
    case TMijnGroepType::mgtLeseenheid: {
        // A group the look-up lacks is not added: the texts would be those
        // of another class.
        TQumoClientDataSet* lookup = FSelectKlas.get();
        const char* sleutel = "KL_ID";
        const char* code = "KL_CODE";
        const char* omschrijving = "KL_OMSCHRIJVING";
        if (d.GroepType() == TMijnGroepType::mgtKlasGroep) {
            lookup = FSelectKlasgroep.get();
            sleutel = "KG_ID";
            code = "KG_CODE";
            omschrijving = "KG_OMSCHRIJVING";
        } else if (d.GroepType() == TMijnGroepType::mgtLeseenheid) {
            lookup = FSelectLesEenheid.get();
            sleutel = "LE_ID";
            code = "LE_CODE";
            omschrijving = "LE_OMSCHRIJVING";
        }
        // This moves the cursor of the select data set itself, not that of its mirror, so a caller
        // must not count on its current row afterwards.
        if (!lookup->Active() || !lookup->Locate(S(sleutel), groepID))
            return;
        // KL_CODE is read from all three look-ups, so the class group and lesson unit data sets
        // must carry the code of their class too. For a class this and the part's own code are the
        // same field.
        LG.AddGroep(d.GroepType(), groepID, lookup->FieldByName(S("KL_CODE"))->AsString(),
                    lookup->FieldByName(S(code))->AsString(), lookup->FieldByName(S(omschrijving))->AsString());
        return;
    }
    }
}

// Builds the values of one detail row from the mirrors. Where AddGroep passes over a part it
// cannot find, this method raises an error, because FindLesgroep is about to store the result.
TdmLesVerdeling::TDeelRij TdmLesVerdeling::DeelRij(TMijnGroepType type, int id)
{
    TQumoClientDataSet* lookup = FLookupKlas.get();
    const char* sleutel = "KL_ID";
    const char* code = "KL_CODE";
    const char* omschrijving = "KL_OMSCHRIJVING";
    const char* fout = "Klas met id %d niet teruggevonden";
    if (type == TMijnGroepType::mgtKlasGroep) {
        lookup = FLookupKlasgroep.get();
        sleutel = "KG_ID";
        code = "KG_CODE";
        omschrijving = "KG_OMSCHRIJVING";
        fout = "Klasgroep met id %d niet teruggevonden";
    } else if (type == TMijnGroepType::mgtLeseenheid) {
        lookup = FLookupLesEenheid.get();
        sleutel = "LE_ID";
        code = "LE_CODE";
        omschrijving = "LE_OMSCHRIJVING";
        fout = "Leseenheid met id %d niet teruggevonden";
    } else if (type != TMijnGroepType::mgtKlas) {
        Qumoutils::RaiseClientError(S("Een lesgroep bestaat enkel uit klassen, klasgroepen en leseenheden"));
    }
    if (!lookup->Active() || !lookup->Locate(S(sleutel), id))
        Qumoutils::RaiseClientError(S(fout), {id});
    // The values follow the member order of TDeelRij. The description is left empty at first
    // because it needs KlasCode from the same struct.
    TDeelRij rij{int(type), id, lookup->FieldByName(S(code))->AsString(), QString(),
                 lookup->FieldByName(S("KL_CODE"))->AsString()};
    // Outside its class a part's description says too little, so the class code goes in front:
    // class "3A" and description "Latijn" give "3A Latijn". A class keeps its own description.
    rij.Omschrijving = type == TMijnGroepType::mgtKlas
                           ? lookup->FieldByName(S(omschrijving))->AsString()
                           : rij.KlasCode + S(" ") + lookup->FieldByName(S(omschrijving))->AsString();
    return rij;
}

// Looks for a stored group with exactly the same parts and gives its id and name to lesgroep. A
// group without parts finds no match, since each stored group seen here has at least one row.
bool TdmLesVerdeling::ZoekLesgroep(TLesgroep& lesgroep)
{
    TQumoClientDataSet& groepen = *FLesVerdelingGroepen;
    if (!groepen.Active())
        OpenLookup(groepen, nullptr);
    // The loops below rely on the rows of one group being next to each other; unsorted, a group
    // would be counted in pieces.
    groepen.Sort(S("LSD_LESGROEP_FK;LSD_ID"));
    groepen.First();
    while (!groepen.Eof()) {
        const int groepID = groepen.FieldByName(S("LSD_LESGROEP_FK"))->AsInteger();
        // Read before the inner loop, which leaves the cursor on the first row of the next group.
        const QString naam = groepen.FieldByName(S("LG_OMSCHRIJVING"))->AsString();
        int aantal = 0;
        bool allemaal = true;
        for (; !groepen.Eof() && groepen.FieldByName(S("LSD_LESGROEP_FK"))->AsInteger() == groepID; groepen.Next()) {
            ++aantal;
            allemaal = allemaal &&
                       lesgroep.Heeft(static_cast<TMijnGroepType>(groepen.FieldByName(S("LSD_TYPEGROEPDEEL"))->AsInteger()),
                                      groepen.FieldByName(S("LSD_GROEPDEEL_FK"))->AsInteger());
        }
        // Both tests are needed. For the parts 3A and 3B, a stored group with 3A alone passes the
        // first but has 1 part instead of 2, and a group with 3A, 3B and 3C fails the first.
        if (allemaal && aantal == lesgroep.Count()) {
            lesgroep.SetLesgroepID(groepID);
            lesgroep.SetLesgroepNaam(naam);
            return true;
        }
    }
    return false;
}

// Gives lesgroep the id and name of a stored group with the same parts, or asks for a name and
// stores a new one. The steps run from harmless to lasting: ask, check the name, look up the
// parts, store the group, store its parts. lesgroep gets the new id at the very end, so an error
// on the way does not leave it with the id of a removed group.
void TdmLesVerdeling::FindLesgroep(TLesgroep& lesgroep)
{
    if (ZoekLesgroep(lesgroep))
        return;
    TQumoClientDataSet& groepen = *FLesVerdelingGroepen;
    // A new group is found by the next search, whatever happens below.
    struct THeropener
    {
        TQumoClientDataSet& Data;
        ~THeropener()
        {
            // Runs on each way out after a failed search, also when the user cancels or an error
            // is raised. It is declared before the guard on the details, so those are closed
            // first.
            Data.Close();
            Data.Open();
        }
    } heropener{groepen};

    QString naam;
    bool bevestigd = false;
    // A handler set by the caller takes the place of the dialog, so the method can also run
    // without a window.
    if (OnVraagOmschrijving) {
        bevestigd = OnVraagOmschrijving(lesgroep, naam);
    } else {
        TVraagLesgroepOmschrijvingDialog dialog(QApplication::activeWindow());
        dialog.SetGroepen(&lesgroep);
        bevestigd = dialog.exec() == QDialog::Accepted;
        naam = dialog.Omschrijving();
    }
    // Cancelling is no error: the id -1 and an empty name tell the caller that no group was
    // chosen.
    if (!bevestigd || naam.isEmpty()) {
        lesgroep.SetLesgroepID(-1);
        lesgroep.SetLesgroepNaam(QString());
        return;
    }

    TQumoClientDataSet& lesgroepen = *FLesgroepen;
    if (!lesgroepen.Active())
        OpenLookup(lesgroepen, nullptr);
    for (lesgroepen.First(); !lesgroepen.Eof(); lesgroepen.Next()) {
        // A name must be unique within its institution, whatever the case: "3a latijn" clashes
        // with "3A Latijn", but the same name in another institution is allowed.
        if (lesgroepen.FieldByName(S("LG_INSTELLING_FK"))->AsInteger() == lesgroep.InstellingID() &&
            lesgroepen.FieldByName(S("LG_OMSCHRIJVING"))->AsString().compare(naam, Qt::CaseInsensitive) == 0)
            Qumoutils::RaiseClientError(S("Er bestaat reeds een lesgroep met naam \"") + naam + S("\""));
    }

    // Every part is looked up before anything is stored, so that a part the
    // look-ups lack leaves no group without parts behind.
    std::vector<TDeelRij> rijen;
    for (int i = 0; i < lesgroep.Count(); ++i) {
        const TLesgroepDeel* deel = lesgroep.GetLesgroepDeel(i);
        rijen.push_back(DeelRij(deel->DeelType(), deel->DeelID()));
    }

    lesgroepen.Append();
    lesgroepen.FieldByName(S("LG_OMSCHRIJVING"))->SetAsString(naam);
    lesgroepen.FieldByName(S("LG_INSTELLING_FK"))->SetAsInteger(lesgroep.InstellingID());
    lesgroepen.FieldByName(S("LG_SCHOOLJAAR_FK"))->SetAsInteger(FSchoolJaarID);
    try {
        lesgroepen.Post();
    } catch (...) {
        // Takes the refused row out of the data set, so that it is not still being edited at the
        // next call.
        lesgroepen.Cancel();
        throw;
    }
    // Read after Post, because the id comes from the server; the parts need it as their foreign
    // key.
    const int lgID = lesgroepen.FieldByName(S("LG_ID"))->AsInteger();

    TQumoClientDataSet& details = *FLesgroepDetails;
    const TSluiter sluiter{details};
    try {
        // The parameter must be set while the data set is closed, so that it opens for the new
        // group and not for an earlier one.
        details.Close();
        details.ParamByName(S("LG_ID"))->SetAsInteger(lgID);
        details.Open();
        for (const TDeelRij& rij : rijen) {
            details.Append();
            details.FieldByName(S("LSD_LESGROEP_FK"))->SetAsInteger(lgID);
            details.FieldByName(S("LSD_GROEPDEEL_FK"))->SetAsInteger(rij.ID);
            details.FieldByName(S("LSD_TYPEGROEPDEEL"))->SetAsInteger(rij.Type);
            details.FieldByName(S("LSD_OMSCHRIJVING"))->SetAsString(rij.Omschrijving);
            details.FieldByName(S("LSD_CODE"))->SetAsString(rij.Code);
            details.FieldByName(S("LSD_KLASCODE"))->SetAsString(rij.KlasCode);
            details.Post();
        }
        // The zero tolerates no refused row: a group is stored with all its parts or not at all.
        details.ApplyUpdates(0);
    } catch (...) {
        // The parts were refused: the group goes too, so that none stays
        // without its parts.
        if (details.Active())
            details.CancelUpdates();
        // The row is searched again by id, so that Delete cannot hit another group if the cursor
        // has moved. The error is then passed on to the caller.
        if (lesgroepen.Locate(S("LG_ID"), lgID))
            lesgroepen.Delete();
        throw;
    }
    lesgroep.SetLesgroepID(lgID);
    lesgroep.SetLesgroepNaam(naam);
}

namespace Dmlesverdelingsimulatie {

namespace {

// One column for the whole program, made on first use; the column lists
// that sort on it never own it.
TLVKolom* CoOpdrachtKolom()
{
    static TLVIntegerKolom kolom(S("Sortering Coopdracht"), S("CoOpdrachtSort"), 11);
    return &kolom;
}

} // namespace

// Fills List with the lines and sorts them on the caller's columns, with the shared column placed
// last. Kolommen is changed by this and keeps that column after the call.
void SortDetails(TLesverdelingDetails& Lijnen, TLVKolomLijst& Kolommen, TSortList& List)
{
    // An owning list would free the shared column with its own.
    if (Kolommen.OwnsObjects())
        Qumoutils::RaiseQumoError(S("De sorteerkolommen van een lesverdeling mogen hun kolommen niet bezitten"));
    TLVKolom* coOpdracht = CoOpdrachtKolom();
    const int index = Kolommen.GetKolomIndex(coOpdracht);
    // The test for a negative index covers an empty list: there the column is missing with index
    // -1, which equals Count() - 1, so the first test alone would not add it. A column already in
    // last place is left as it is.
    if (index != Kolommen.Count() - 1 || index < 0) {
        Kolommen.Delete(coOpdracht);
        Kolommen.AddKolom(coOpdracht);
    }

    List.BeginUpdate();
    // The list gets a pointer to the caller's columns, so it must be set before Sorteer runs.
    List.SetSortKolommen(&Kolommen);
    List.Clear();
    // Each entry holds the line's original position as text and a pointer to the line, which stays
    // in Lijnen. The order of Lijnen itself does not change.
    for (int i = 0; i < Lijnen.Count(); ++i)
        List.AddObject(QString::number(i), Lijnen.Details(i));
    List.EndUpdate();
    List.Sorteer();
}

} // namespace Dmlesverdelingsimulatie
