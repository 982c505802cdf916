#include "Dmlesverdelingsimulatie.h"

#include "Adminprefs.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "model/Lesverdeling.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "types/Dbchecks.h"
#include "widgets/Dmqumo.h"

namespace {

constexpr auto cLesVerdelingDataProvider = "DSPGetLesVerdelingData";
constexpr auto cUrenPakketProvider = "DSPLesverdelingUrenPakket";
constexpr auto cPersListingProvider = "DSPLVSelectPersoneel";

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
      FPersoneelList(std::make_unique<TIDList>())
{
    FPersoneelList->SetSorted(true);
}

TdmLesVerdeling::~TdmLesVerdeling() = default;

void TdmLesVerdeling::InitDataModule(TDMQumo* DM)
{
    FDM = DM;
    for (TQumoClientDataSet* data : {FLesVerdelingData.get(), FUrenPakket.get(), FPersListing.get()})
        data->SetConnection(DM->GetConnection());
}

void TdmLesVerdeling::GetLesVerdelingData()
{
    TQumoClientDataSet& data = *FLesVerdelingData;
    data.Close();
    const TSluiter sluiter{data};
    data.ParamByName(S("LT_ID"))->SetAsInteger(FLTID);
    data.Open();
    if (data.RecordCount() == 0)
        Qumoutils::RaiseClientError(S("Geen lesverdeling met ID %d gevonden !"), {FLTID});
    FActief = data.FieldByName(S("LT_ACTIEF"))->AsString() == S("+");
    FVersleuteld = data.FieldByName(S("LT_VERSLEUTELD"))->AsString() == S("+");
    FFlags = data.FieldByName(S("LT_FLAGS"))->AsInteger();
    FSchoolJaarID = data.FieldByName(S("LT_SCHOOLJAAR_FK"))->AsInteger();
    FInstellingID = data.FieldByName(S("LT_INSTELLING_FK"))->AsInteger();
    const int jaar = Dbchecks::GetSchooljaarFromID(FSchoolJaarID);
    FTitle = Sysutils::Format(S("%d - %d : %s"), {jaar, jaar + 1, data.FieldByName(S("LT_OMSCHRIJVING"))->AsString()});
}

void TdmLesVerdeling::OpenLookups(int LTID)
{
    FLTID = LTID;
    FUrenPakket->RefreshParam(S("LT_ID"), LTID);
    // Employments of the previous and the current school year count.
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    FPersListing->Close();
    FPersListing->ParamByName(S("BEGINJAAR"))->SetValue(Dbchecks::GetSchooljaarStartFrom(werkdatum).addDays(-365));
    FPersListing->ParamByName(S("EINDJAAR"))->SetValue(Dbchecks::GetSchooljaarEndFrom(werkdatum));
    FPersListing->RefreshParam(S("LT_ID"), LTID);
    VulPersoneelList();
}

void TdmLesVerdeling::VulPersoneelList()
{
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
            FInstellingLijsten.push_back(std::make_unique<TIDList>());
            instellingen = FInstellingLijsten.back().get();
            FPersoneelList->AddObject(psID, instellingen);
        }
        instellingen->Add(lijst.FieldByName(S("IS_ID"))->AsInteger());
    }
    lijst.First();
}

QString TdmLesVerdeling::CheckDienstverband(int PSID, const TIDList& instellingen) const
{
    const int index = FPersoneelList->IndexOf(PSID);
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

double TdmLesVerdeling::UrenPerSchool(int ISID)
{
    TQumoClientDataSet& pakket = *FUrenPakket;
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

void TdmLesVerdeling::SetCDS(TDataSet* Value)
{
    if (Value) {
        for (const char* veld : cLijnVelden)
            Value->FieldByName(S(veld));
    }
    FCDSLesVerdeling = Value;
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

void SortDetails(TLesverdelingDetails& Lijnen, TLVKolomLijst& Kolommen, TSortList& List)
{
    // An owning list would free the shared column with its own.
    if (Kolommen.OwnsObjects())
        Qumoutils::RaiseQumoError(S("De sorteerkolommen van een lesverdeling mogen hun kolommen niet bezitten"));
    TLVKolom* coOpdracht = CoOpdrachtKolom();
    const int index = Kolommen.GetKolomIndex(coOpdracht);
    if (index != Kolommen.Count() - 1 || index < 0) {
        Kolommen.Delete(coOpdracht);
        Kolommen.AddKolom(coOpdracht);
    }

    List.BeginUpdate();
    List.SetSortKolommen(&Kolommen);
    List.Clear();
    for (int i = 0; i < Lijnen.Count(); ++i)
        List.AddObject(QString::number(i), Lijnen.Details(i));
    List.EndUpdate();
    List.Sorteer();
}

} // namespace Dmlesverdelingsimulatie
