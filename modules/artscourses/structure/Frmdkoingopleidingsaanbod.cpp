/*
 * Shows the trainings a school organises and lets the user edit their combination, the
 * administrative groups (years) under them and the subjects of a year. FJaren follows the DIS_ID
 * of FAanbod and FVakken follows the DOA_ID of FJaren, so the sets open in that order and close in
 * reverse as the groups tab comes and goes. The combination of the current training decides,
 * through Dkoaanbodregels, what the look-ups offer and which groups FBeschikbaar shows. Two
 * selection managers turn candidate rows into organised ones, and posting a new training can add
 * all its matching groups at once.
 */
#include "Frmdkoingopleidingsaanbod.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Dkocommon.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cAanbodProvider = "DSPDKOIngOpleidingsaanbod";
constexpr auto cJarenProvider = "DSPDKOIngOplAanbodAG";
constexpr auto cVakkenProvider = "DSPDKOIngOplAanbodAGDet";
constexpr auto cBeschikbaarProvider = "DSPDKOSelectAG";
constexpr auto cMogelijkeVakkenProvider = "DSPDKOSelectMogelijkeVakken";
constexpr int cJobKopieer = 450;

// Besides naming fields of FAanbod, these constants are the keys of FKandidaten and FLookups and
// the argument by which Refilter and ClosePopup tell the lists apart, so a new part of the
// combination needs its constant in all these places.
constexpr auto cDomein = "DIS_DKODOMEIN_FKP";
constexpr auto cOptie = "DIS_DKOOPTIE_FKP";
constexpr auto cGraad = "DIS_DKOGRAAD_FKP";
constexpr auto cLeertraject = "DIS_DKOLEERTRAJECT_FKP";
constexpr auto cStudierichting = "DIS_DKOSTUDIERICHTING_FKP";
constexpr auto cSectie = "DIS_DKOSECTIE_FKP";

// The candidate lists: field of the training, provider, shown field.
struct TKandidaatDef
{
    // Key under which the constructor stores both the candidate list and its look-up; the look-up
    // is bound to this same field of the training.
    const char* Veld;
    const char* Provider;
    const char* Toon;
    // Serves as the row caption and also as the tail of two object names: "Graad" gives the data
    // set CDSGraad and the look-up LUGraad. Changing the text therefore renames those objects too.
    const char* Label;
};
const TKandidaatDef cKandidaten[] = {
    {cOptie, "DSPDKOSelectieOptiesFromAG", "P_OMSCHRIJVING", "Optie"},
    {cGraad, "DSPDKOSelectMogelijkeGraden", "P_EXTRA", "Graad"},
    {cLeertraject, "DSPDKOSelectLeertrajectenFromAG", "P_EXTRA", "Leertraject"},
    {cStudierichting, "DSPDKOSelectMogelijkeSR", "P_OMSCHRIJVING", "Studierichting"},
    {cSectie, "DSPDKOSelectMogelijkeSecties", "P_OMSCHRIJVING", "Sectie"},
};

// Gives 0 both for a field that is null and for one the data set lacks, so in a TCombinatie 0
// stands for "not filled in". The tests on <= 0 in Refilter rest on this.
qint64 IdVan(TDataSet& dataSet, const char* veld)
{
    TField* field = dataSet.FindField(S(veld));
    return !field || field->IsNull() ? 0 : field->Value().toLongLong();
}

// Reads the combination from a row of a candidate list, whose columns carry the AG_ prefix;
// Combinatie does the same for the training with its DIS_ columns, so that the two can be compared
// part by part.
Dkoaanbodregels::TCombinatie AGCombinatie(TDataSet& rij)
{
    // The values are filled in by position: domain, option, grade, learning path, study direction,
    // section. They all have the same type, so two swapped entries would still compile and would
    // quietly compare the wrong parts.
    return {IdVan(rij, "AG_DKODOMEIN_FKP"),     IdVan(rij, "AG_DKOOPTIE_FKP"),
            IdVan(rij, "AG_DKOGRAAD_FKP"),      IdVan(rij, "AG_DKOLEERTRAJECT_FKP"),
            IdVan(rij, "AG_DKOSTUDIERICHTING_FKP"), IdVan(rij, "AG_DKOSECTIE_FKP")};
}

// Tests Active first, so it can be asked of a set that is still closed; a closed set counts as
// having no rows.
bool HeeftRijen(TQumoClientDataSet* dataSet) { return dataSet->Active() && !dataSet->IsEmpty(); }

QIcon Glyph(TAdminBitmapType glyph)
{
    return QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(glyph)));
}

} // namespace

TDKOIngerichtOpleidingsAanbodForm::TDKOIngerichtOpleidingsAanbodForm(QWidget* parent)
    : TQumoDBForm(parent), FAGManager(std::make_unique<TRecSelectionManager>()),
      FVakManager(std::make_unique<TRecSelectionManager>())
{
    SetCaption(S("Struc DKO: Ingericht opleidingsaanbod"));
    SetTabCaption(S("Ingericht opleidingsaanbod"));
    SetGroup(S("DKO Structuur"));
    SetDefaultBrowserForm(S("TDKOStructBrowseInstellingenForm"));

    // --- the trainings
    FAanbod = CreateClientDataSet(S(cAanbodProvider), S("CDSAanbod"));
    FAanbod->SetIDField(S("DIS_ID"));
    FAanbod->SetChangedByField(S("DIS_VERANDERDDOOR"));
    FAanbod->SetChangedOnField(S("DIS_VERANDERDOP"));
    // A new training belongs to the school whose id is the current IS_ID parameter. Its flags
    // start at 2 when new trainings go on the website by default, which is the bit of CBWeb, or
    // else at 0; bit 0, "Niet meer actief", stays clear either way.
    FAanbod->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("DIS_INSTELLING_FK"))->SetValue(FAanbod->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("DIS_FLAGS"))->SetValue(FOplViaOIP ? 2 : 0);
    };
    // Remembers the state from before the edit, because by the time of BeforePost DIS_FLAGS
    // already holds the new value. Bit 0 set means no longer active, hence the comparison with 0.
    FAanbod->BeforeEdit = [this](TDataSet& dataSet) {
        FWasActief = (dataSet.FieldByName(S("DIS_FLAGS"))->AsInteger() & 1) == 0;
    };
    FAanbod->BeforePost = [this](TDataSet& dataSet) { AanbodBeforePost(dataSet); };
    FAanbod->AfterPost = [this](TDataSet&) { AanbodAfterPost(); };
    // Runs at the first opening and again when AanbodAfterPost reopens the list. Clearing
    // FHeropenen here ends the request that led to that reopening.
    FAanbod->AfterOpen = [this](TDataSet& dataSet) {
        FHeropenen = false;
        dataSet.SetDisplayLabels({{"DIS_NAAM", "Promonaam"},
                                  {"DOMEINEXTRA", "Domein"},
                                  {"OPTIE", "Optie"},
                                  {"GRAAD", "Graad"},
                                  {"LEERTRAJECT", "Leertraject"},
                                  {"STUDIERICHTING", "Studierichting"},
                                  {"STUDIERICHTINGEXTRA", "Kort - Langlopend"},
                                  {"SECTIE", "Sectie"},
                                  {"DIS_TOTAALUREN", "Aantal uren opleiding"},
                                  {"DIS_BEGINDATUM", "Begindatum"},
                                  {"DIS_NONACTIEF", "Niet meer actief"}});
        dataSet.HideFields({"DIS_ID", "DIS_INSTELLING_FK", "DIS_DKODOMEIN_FKP", "DIS_DKOOPTIE_FKP", "DIS_DKOGRAAD_FKP",
                            "DIS_DKOLEERTRAJECT_FKP", "DIS_DKOSTUDIERICHTING_FKP", "DIS_DKOSECTIE_FKP", "DIS_FLAGS",
                            "DIS_WEBTEKST", "DIS_VERANDERDDOOR", "DIS_VERANDERDOP"});
        dataSet.FieldByName(S("DIS_BEGINDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        // The handlers sit on the fields and not on the data set, so they are attached here, once
        // the open set has its fields, and again after a reopening.
        for (const char* veld : {cDomein, cOptie, cGraad, cLeertraject, cStudierichting})
            dataSet.FieldByName(S(veld))->OnValidate = [this](TField& field) { CombinatieWijziging(field); };
        // The options offered depend on the domain (see Refilter), so an option chosen under the
        // previous domain may no longer fit and is emptied.
        dataSet.FieldByName(S(cDomein))->OnChange = [](TField& field) {
            field.DataSet()->FieldByName(S(cOptie))->Clear();
        };
        // Grade, study direction and learning path are offered by their fit with the option, so
        // they have to be chosen again after another option.
        dataSet.FieldByName(S(cOptie))->OnChange = [](TField& field) {
            for (const char* veld : {cGraad, cStudierichting, cLeertraject})
                field.DataSet()->FieldByName(S(veld))->Clear();
        };
    };
    // Another training means another combination: the available groups are filtered anew, and the
    // titles and the buttons follow.
    FAanbod->AfterScroll = [this](TDataSet&) {
        FilterBeschikbaar();
        TitelsBijwerken();
        BijwerkenActies();
    };
    FDSAanbod = CreateDataSource(FAanbod);
    SetMainDataSource(FDSAanbod);
    SetMasterKey(FAanbod, S("IS_ID"));

    FDomeinen = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("DKDO")));
    FDomeinen->SetName(S("CDSDomeinen"));
    FRedenen = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("DKRE")));
    FRedenen->SetName(S("CDSRedenen"));
    for (const TKandidaatDef& def : cKandidaten) {
        TQumoClientDataSet* lijst =
            Basescreens::NewReadOnlyDataSet(*this, S(def.Provider), S("CDS%1").arg(S(def.Label)));
        // Lets through the rows Refilter picked for the open drop-down. The candidate lists share
        // the one FIDList, so it holds the choice for a single list at a time; with the filter on
        // and FIDList empty, a list shows nothing.
        lijst->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
            accept = FIDList.contains(IdVan(dataSet, "AG_ID"));
        };
        FKandidaten.insert(S(def.Veld), lijst);
    }

    // --- the organised years and the groups they may be
    FJaren = CreateClientDataSet(S(cJarenProvider), S("CDSJaren"));
    FJaren->SetIDField(S("DOA_ID"));
    FJaren->SetConfirmDelete(false);
    FJaren->SetChangedByField(S("DOA_VERANDERDDOOR"));
    FJaren->SetChangedOnField(S("DOA_VERANDERDOP"));
    // Links the new year to the current training and starts the four amounts at 0 rather than
    // null. DOA_FLAGS starts at 1, the website bit of a year, when new groups go on the web by
    // default; for a training that bit has the value 2.
    FJaren->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("DOA_DKOINGOPLEIDINGSAANBOD_FK"))->SetValue(FAanbod->FieldByName(S("DIS_ID"))->Value());
        dataSet.FieldByName(S("DOA_FLAGS"))->SetValue(FJaarViaOIP ? 1 : 0);
        for (const char* veld : {"DOA_BEDRAGNTOFF", "DOA_BEDRAGREDUCTIENTOFF", "DOA_EXTRABEDRAGVOLLEDIG",
                                 "DOA_EXTRABEDRAGREDUCTIE"})
            dataSet.FieldByName(S(veld))->SetValue(0);
    };
    // The check gets both extra amounts and the reason together, since it concerns how they
    // combine. It runs before the post, so an error raised there leaves the row unposted.
    FJaren->BeforePost = [](TDataSet& dataSet) {
        Dkoaanbodregels::ControleerExtraBedragen(dataSet.FieldByName(S("DOA_EXTRABEDRAGVOLLEDIG"))->Value(),
                                                 dataSet.FieldByName(S("DOA_EXTRABEDRAGREDUCTIE"))->Value(),
                                                 dataSet.FieldByName(S("DOA_REDEN_FKP"))->Value());
    };
    FJaren->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AG_CODE", "Code"},
                                  {"AG_OMSCHRIJVING", "Omschrijving"},
                                  {"LEERJAAR", "Leerjaar"},
                                  {"GRAAD", "Graad"},
                                  {"OPTIE", "Optie"},
                                  {"DOA_TOTAALUREN", "Aantal uren leerjaar"},
                                  {"DOA_BEDRAGNTOFF", "Inschrijvingsbedrag volledig"},
                                  {"DOA_BEDRAGREDUCTIENTOFF", "Inschrijvingsbedrag reductie"},
                                  {"DOA_EXTRABEDRAGVOLLEDIG", "Extra bedrag volledig voor lj"},
                                  {"DOA_EXTRABEDRAGREDUCTIE", "Extra bedrag reductie voor lj"},
                                  {"DOA_REDEN_FKP", "Reden extra bedrag"}});
        dataSet.HideFields({"DOA_ID", "DOA_DKOINGOPLEIDINGSAANBOD_FK", "DOA_ADMGROEP_FK", "DOA_FLAGS",
                            "DOA_VERANDERDDOOR", "DOA_VERANDERDOP", "DOA_REDEN_FKP", "AG_GELDIGVAN", "AG_GELDIGTOT"});
        // The tab titles and the visible amounts depend on the current year, so they are refreshed
        // after opening as well as after scrolling; this also clears them when the set opens
        // empty.
        JaarBijwerken();
    };
    FJaren->AfterScroll = [this](TDataSet&) { JaarBijwerken(); };
    FDSJaren = CreateDataSource(FJaren);

    FBeschikbaar = Basescreens::NewReadOnlyDataSet(*this, S(cBeschikbaarProvider), S("CDSBeschikbaar"));
    // Accepts a group when its combination fits that of the current training. That outcome depends
    // on FAanbod and not on the row alone, so the set can't notice a change by itself:
    // FilterBeschikbaar has to be called after each change of training. Without a current training
    // no group is accepted.
    FBeschikbaar->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        const Dkoaanbodregels::TCombinatie groep{IdVan(dataSet, "DOMEINID"),      IdVan(dataSet, "OPTIEID"),
                                                 IdVan(dataSet, "GRAADID"),       IdVan(dataSet, "LEERTRAJECTID"),
                                                 IdVan(dataSet, "STUDIERICHTINGID"), IdVan(dataSet, "SECTIEID")};
        accept = FAanbod->Active() && !FAanbod->IsEmpty() && Dkoaanbodregels::GroepPast(Combinatie(), groep);
    };
    FBeschikbaar->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AG_CODE", "Code"}, {"AG_OMSCHRIJVING", "Omschrijving"}, {"LEERJAAR", "Leerjaar"},
                                  {"GRAAD", "Graad"}, {"OPTIE", "Optie"}});
        dataSet.HideFields({"AG_ID", "DOMEINID", "LEERJAARID", "GRAADID", "OPTIEID", "LEERTRAJECTID",
                            "STUDIERICHTINGID", "SECTIEID", "AG_GELDIGVAN", "AG_GELDIGTOT"});
    };
    TDataSource* beschikbaar = CreateDataSource(FBeschikbaar);
    FAGManager->SetListDatasource(beschikbaar);
    FAGManager->SetSelectionDatasource(FDSJaren);
    // Pairs of a field in the list and the field of the year that receives it. AG_ID becomes the
    // foreign key DOA_ADMGROEP_FK and GRAADEXTRA lands in GRAAD; the rest are descriptive columns
    // under the same name, which let a year just added show its code and description.
    for (const auto& [van, naar] : {std::pair{"AG_CODE", "AG_CODE"}, std::pair{"AG_GELDIGTOT", "AG_GELDIGTOT"},
                                    std::pair{"AG_GELDIGVAN", "AG_GELDIGVAN"}, std::pair{"AG_OMSCHRIJVING", "AG_OMSCHRIJVING"},
                                    std::pair{"AG_ID", "DOA_ADMGROEP_FK"}, std::pair{"DOMEINEXTRA", "DOMEINEXTRA"},
                                    std::pair{"GRAADEXTRA", "GRAAD"}, std::pair{"LEERJAAR", "LEERJAAR"},
                                    std::pair{"LEERTRAJECT", "LEERTRAJECT"}, std::pair{"OPTIE", "OPTIE"},
                                    std::pair{"STUDIERICHTING", "STUDIERICHTING"}})
        FAGManager->AddCopyField(S(van), S(naar));
    // Identifies a group in the list by its AG_ID, the value that the pair above stores in
    // DOA_ADMGROEP_FK.
    FAGManager->SetUniqueListKey(S("AG_ID"));

    // --- the subjects of a year
    FVakken = CreateClientDataSet(S(cVakkenProvider), S("CDSVakken"));
    FVakken->SetIDField(S("DOD_ID"));
    FVakken->SetConfirmDelete(false);
    FVakken->SetChangedByField(S("DOD_VERANDERDDOOR"));
    FVakken->SetChangedOnField(S("DOD_VERANDERDOP"));
    // A new subject hangs on the current year and starts with one weekly teaching period. Its
    // order number comes from the number of subjects loaded: with three in the list, it gets 4.
    FVakken->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("DOD_DKOINGOPLEIDINGSAANBODAG_FK"))->SetValue(FJaren->FieldByName(S("DOA_ID"))->Value());
        dataSet.FieldByName(S("DOD_VOLGORDE"))->SetValue(FVakken->RecordCount() + 1);
        dataSet.FieldByName(S("DOD_LESTIJDEN"))->SetValue(1);
        dataSet.FieldByName(S("DOD_FLAGS"))->SetValue(0);
    };
    FVakken->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"CODE", "Code"},
                                  {"OMSCHRIJVING", "Omschrijving"},
                                  {"DOD_VOLGORDE", "Volgorde"},
                                  {"DOD_LESTIJDEN", "Wekelijkse lestijden"},
                                  {"DOD_VERPLICHTKEUZEVAK", "Verplicht keuzevak"}});
        dataSet.HideFields({"DOD_ID", "DOD_DKOINGOPLEIDINGSAANBODAG_FK", "DOD_INGVAK_FK", "DOD_DKOINGVAKKENGROEP_FK",
                            "DOD_FLAGS", "DOD_VERANDERDDOOR", "DOD_VERANDERDOP"});
        BijwerkenActies();
    };
    TDataSource* vakken = CreateDataSource(FVakken);
    FMogelijkeVakken =
        Basescreens::NewReadOnlyDataSet(*this, S(cMogelijkeVakkenProvider), S("CDSMogelijkeVakken"));
    // The list mixes subjects and subject groups: a subject has its id in IVID, a group in DIVGID.
    // The radio button chooses which of the two must be filled, after which the search text may
    // occur anywhere in the code or the description, in upper or lower case. An empty text accepts
    // all rows of the chosen kind.
    FMogelijkeVakken->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        const bool groep = FVakKeuze && FVakKeuze->checkedId() == 1;
        const QString veld = groep ? S("DIVGID") : S("IVID");
        accept = !dataSet.FieldByName(veld)->IsNull();
        // The search box and the radio buttons are made further down in this constructor, after
        // this handler is set, hence the tests on null here and above.
        const QString tekst = FZoekVak ? FZoekVak->text() : QString();
        if (accept && !tekst.isEmpty())
            accept = dataSet.FieldByName(S("CODE"))->AsString().contains(tekst, Qt::CaseInsensitive)
                     || dataSet.FieldByName(S("OMSCHRIJVING"))->AsString().contains(tekst, Qt::CaseInsensitive);
    };
    FMogelijkeVakken->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"CODE", "Code"}, {"OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"IVID", "DIVGID"});
    };
    TDataSource* mogelijk = CreateDataSource(FMogelijkeVakken);
    FVakManager->SetListDatasource(mogelijk);
    FVakManager->SetSelectionDatasource(vakken);
    // Both ids are copied, whichever is filled. A subject thus sets DOD_INGVAK_FK and a subject
    // group sets DOD_DKOINGVAKKENGROEP_FK, without a separate path for each kind.
    for (const auto& [van, naar] : {std::pair{"CODE", "CODE"}, std::pair{"OMSCHRIJVING", "OMSCHRIJVING"},
                                    std::pair{"IVID", "DOD_INGVAK_FK"}, std::pair{"DIVGID", "DOD_DKOINGVAKKENGROEP_FK"}})
        FVakManager->AddCopyField(S(van), S(naar));

    // --- layout: the trainings
    auto* tools = CreateRecordToolBar(S("TBRecord"));
    auto* gridAanbod = Schermdelen::Grid(this, "DBGAanbod", FDSAanbod);

    auto* fiche = new QWidget(this);
    auto* fv = new QFormLayout(fiche);
    auto* naam = Schermdelen::Veld<TQumoDBEdit>(fiche, "EDNaam", FDSAanbod, "DIS_NAAM");
    fv->addRow(S("Promonaam"), naam);
    auto* domein = Schermdelen::Keuze(fiche, "LUDomein", FDomeinen, "P_ID", "P_OMSCHRIJVING");
    domein->Bind(FDSAanbod, S(cDomein));
    // The domains come from a parameter set and are narrowed by a filter text, while the look-ups
    // below work through FIDList. Refilter and ClosePopup handle both kinds, so the events look
    // the same from here.
    domein->OnDropDown = [this](qint64&) { Refilter(S(cDomein)); };
    domein->OnCloseUp = [this] { ClosePopup(S(cDomein)); };
    FLookups.insert(S(cDomein), domein);
    fv->addRow(S("Domein"), domein);
    for (const TKandidaatDef& def : cKandidaten) {
        auto* lookup = Named<TQumoLookupEdit>(S("LU%1").arg(S(def.Label)), fiche);
        lookup->SetLookupDataSet(FKandidaten.value(S(def.Veld)), S("P_ID"), S(def.Toon));
        lookup->Bind(FDSAanbod, S(def.Veld));
        // The lambdas keep their own copy of the field name, since they run long after this loop
        // has ended.
        const QString veld = S(def.Veld);
        lookup->OnDropDown = [this, veld](qint64&) { Refilter(veld); };
        lookup->OnCloseUp = [this, veld] { ClosePopup(veld); };
        FLookups.insert(veld, lookup);
        fv->addRow(S(def.Label), lookup);
    }
    auto* nietActief = Named<TQumoDBCheckFlags>(S("CBNietActief"), fiche);
    nietActief->setText(S("Niet meer actief"));
    // Bit 0 of DIS_FLAGS is "no longer active" and bit 1 is "show on the website". BeforeEdit and
    // AanbodBeforePost test bit 0 as the value 1, and OnNewRecord sets bit 1 as the value 2, so
    // these numbers have to change together.
    nietActief->Bind(FDSAanbod, S("DIS_FLAGS"), 0);
    fv->addRow(QString(), nietActief);
    auto* web = Named<TQumoDBCheckFlags>(S("CBWeb"), fiche);
    web->setText(S("Toon opleidingsaanbod op website"));
    web->Bind(FDSAanbod, S("DIS_FLAGS"), 1);
    fv->addRow(QString(), web);
    auto* uren = Schermdelen::Veld<TQumoDBEdit>(fiche, "EDTotaalUren", FDSAanbod, "DIS_TOTAALUREN");
    fv->addRow(S("Aantal uren opleiding"), uren);
    auto* begin = Basescreens::DateBox(fiche, S("EDBegindatum"));
    begin->Bind(FDSAanbod, S("DIS_BEGINDATUM"));
    fv->addRow(S("Begindatum"), begin);
    auto* webtekst = Named<TQumoDBMemo>(S("MEWebtekst"), fiche);
    webtekst->Bind(FDSAanbod, S("DIS_WEBTEKST"));
    fv->addRow(S("Web tekst"), webtekst);

    // --- layout: the administrative groups
    auto* groepen = new QWidget(this);
    auto* gv = new QVBoxLayout(groepen);
    auto* boven = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    FLBeschikbaar = Named<QLabel>(S("LBeschikbaar"), groepen);
    links->addWidget(new QLabel(S("Beschikbare groepen"), groepen));
    links->addWidget(FLBeschikbaar);
    FGridBeschikbaar = Schermdelen::Grid(groepen, "DBGBeschikbaar", beschikbaar);
    // A double click in the grid reaches VoegToe without passing the action of the toolbar, so the
    // disabled state of that action doesn't stop it; that is why VoegToe tests CanInsert itself.
    // The other grids with a double click work the same way.
    FGridBeschikbaar->OnDblClick = Guarded([this] { VoegToe(); });
    links->addWidget(FGridBeschikbaar, 1);
    auto* midden = new QToolBar(groepen);
    midden->setOrientation(Qt::Vertical);
    const auto actie = [this, midden](const char* naam, const char* hint, TAdminBitmapType glyph,
                                      std::function<void()> werk) {
        QAction* a = Basescreens::NewAction(this, S(hint), S(naam), std::move(werk));
        a->setToolTip(S(hint));
        a->setIcon(Glyph(glyph));
        midden->addAction(a);
        return a;
    };
    actie("AAdd", "Voeg geselecteerde adm. groep toe", ABMRIGHTARROW, [this] { VoegToe(); });
    actie("AAddAll", "Voeg alle adm. groepen toe", ABMDOUBLERIGHTARROW, [this] { VoegAllesToe(); });
    actie("ADelete", "Verwijder de geselecteerde adm. groep", ABMLEFTARROW, [this] { Verwijder(); });
    actie("ADeleteAll", "Verwijder alle geselecteerde adm groepen", ABMDOUBLELEFTARROW, [this] { VerwijderAlles(); });
    auto* rechts = new QVBoxLayout;
    FLIngericht = Named<QLabel>(S("LIngericht"), groepen);
    rechts->addWidget(new QLabel(S("Ingerichte groepen"), groepen));
    rechts->addWidget(FLIngericht);
    FGridJaren = Schermdelen::Grid(groepen, "DBGJaren", FDSJaren);
    FGridJaren->OnDblClick = Guarded([this] { Verwijder(); });
    rechts->addWidget(FGridJaren, 1);
    boven->addLayout(links, 1);
    boven->addWidget(midden);
    boven->addLayout(rechts, 1);
    gv->addLayout(boven, 1);

    // The current year: its details and its subjects.
    FJaarTabs = Named<QTabWidget>(S("PCJaar"), groepen);
    auto* details = new QWidget(FJaarTabs);
    auto* dv = new QFormLayout(details);
    const auto jaarEdit = [this, details](const char* naam, const char* veld) {
        return Schermdelen::Veld<TQumoDBEdit>(details, naam, FDSJaren, veld);
    };
    auto* webJaar = Named<TQumoDBCheckFlags>(S("CBJaarWeb"), details);
    webJaar->setText(S("Inschrijven via website toegestaan"));
    // The bits of a year are the other way round from those of a training: here bit 0 is the
    // website and bit 1 is "no longer active". A flags value of 1 thus means an inactive training,
    // but a year open for enrolment on the website.
    webJaar->Bind(FDSJaren, S("DOA_FLAGS"), 0);
    dv->addRow(QString(), webJaar);
    auto* jaarNiet = Named<TQumoDBCheckFlags>(S("CBJaarNietActief"), details);
    jaarNiet->setText(S("Niet meer actief"));
    jaarNiet->Bind(FDSJaren, S("DOA_FLAGS"), 1);
    dv->addRow(QString(), jaarNiet);
    // These two amounts have their own container, so that JaarBijwerken can show or hide them as
    // one, captions included.
    FBasisBedragen = Named<QWidget>(S("PBasisBedragen"), details);
    auto* bv = new QFormLayout(FBasisBedragen);
    bv->setContentsMargins(0, 0, 0, 0);
    bv->addRow(S("Inschrijvingsbedrag volledig"), jaarEdit("EDBedragVolledig", "DOA_BEDRAGNTOFF"));
    bv->addRow(S("Inschrijvingsbedrag reductie"), jaarEdit("EDBedragReductie", "DOA_BEDRAGREDUCTIENTOFF"));
    dv->addRow(FBasisBedragen);
    dv->addRow(S("Extra bedrag volledig voor lj"), jaarEdit("EDExtraVolledig", "DOA_EXTRABEDRAGVOLLEDIG"));
    dv->addRow(S("Extra bedrag reductie voor lj"), jaarEdit("EDExtraReductie", "DOA_EXTRABEDRAGREDUCTIE"));
    auto* reden = Schermdelen::Keuze(details, "LUReden", FRedenen, "P_ID", "P_OMSCHRIJVING");
    reden->Bind(FDSJaren, S("DOA_REDEN_FKP"));
    dv->addRow(S("Reden extra bedrag"), reden);
    dv->addRow(S("Aantal uren leerjaar"), jaarEdit("EDJaarUren", "DOA_TOTAALUREN"));

    auto* vakkenTab = new QWidget(FJaarTabs);
    auto* vv = new QHBoxLayout(vakkenTab);
    auto* kandidaten = new QVBoxLayout;
    auto* keuze = new QGroupBox(S("Kies uit beschikbare vakken of vakkengroep"), vakkenTab);
    auto* kl = new QHBoxLayout(keuze);
    FVakKeuze = new QButtonGroup(this);
    // The button ids follow the order of the texts: 0 for subjects, 1 for subject groups. The
    // filter of FMogelijkeVakken compares with 1, so swapping the texts would swap what the
    // buttons do.
    int id = 0;
    for (const char* tekst : {"Ingerichte vakken", "Vakkengroep"}) {
        auto* knop = Named<QRadioButton>(S("RBVakKeuze%1").arg(id), S(tekst), keuze);
        FVakKeuze->addButton(knop, id++);
        kl->addWidget(knop);
    }
    FVakKeuze->button(0)->setChecked(true);
    // idClicked comes from a click and not from setChecked, so ticking the first button above
    // doesn't start the filter while the screen is still being built.
    connect(FVakKeuze, &QButtonGroup::idClicked, this, [this](int) { RunUserAction([this] { VakFilter(); }); });
    kandidaten->addWidget(keuze);
    FZoekVak = Named<QLineEdit>(S("EZoekVak"), vakkenTab);
    connect(FZoekVak, &QLineEdit::textChanged, this, Guarded([this] { VakFilter(); }));
    kandidaten->addWidget(FZoekVak);
    auto* gridMogelijk = Schermdelen::Grid(vakkenTab, "DBGMogelijkeVakken", mogelijk);
    gridMogelijk->OnDblClick = Guarded([this] { VoegVakToe(); });
    kandidaten->addWidget(gridMogelijk, 1);
    auto* vakActies = new QToolBar(vakkenTab);
    vakActies->setOrientation(Qt::Vertical);
    QAction* addVak =
        Basescreens::NewAction(this, S("Voeg een vak of vakkengroep toe"), S("AAddVak"), [this] { VoegVakToe(); });
    addVak->setIcon(Glyph(ABMRIGHTARROW));
    vakActies->addAction(addVak);
    QAction* deleteVak =
        Basescreens::NewAction(this, S("Verwijder vak of vakkengroep"), S("ADeleteVak"), [this] { VerwijderVak(); });
    deleteVak->setIcon(Glyph(ABMLEFTARROW));
    vakActies->addAction(deleteVak);
    QAction* kopieer = Basescreens::NewAction(this, S("Kopieer vakken"), S("ACopyVakken"), [this] { KopieerVakken(); });
    kopieer->setToolTip(
        S("Kopieer de vakken en vakkengroepen van dit leerjaar naar de andere leerjaren binnen dit studieaanbod"));
    vakActies->addAction(kopieer);
    auto* gekozen = new QVBoxLayout;
    FLVakken = Named<QLabel>(S("LVakken"), vakkenTab);
    gekozen->addWidget(FLVakken);
    auto* gridVakken = Schermdelen::Grid(vakkenTab, "DBGVakken", vakken);
    gridVakken->OnDblClick = Guarded([this] { VerwijderVak(); });
    gekozen->addWidget(gridVakken, 1);
    auto* vakForm = new QFormLayout;
    FLestijden = Schermdelen::Veld<TQumoDBEdit>(vakkenTab, "EDLestijden", vakken, "DOD_LESTIJDEN");
    // Rewrites the text while the user types. textEdited is not sent for setText, so the
    // replacement doesn't call this handler again. setText puts the cursor at the end, which is
    // why the position is saved and put back; without that, typing in the middle of the number
    // would jump to its end.
    connect(FLestijden, &QLineEdit::textEdited, this, [this](const QString& tekst) {
        const QString komma = Dkoaanbodregels::Lestijden(tekst);
        if (komma != tekst) {
            const int positie = FLestijden->cursorPosition();
            FLestijden->setText(komma);
            FLestijden->setCursorPosition(positie);
        }
    });
    vakForm->addRow(S("Wekelijkse LT"), FLestijden);
    auto* volgorde = Schermdelen::Veld<TQumoDBEdit>(vakkenTab, "EDVolgorde", vakken, "DOD_VOLGORDE");
    vakForm->addRow(S("Volgorde"), volgorde);
    auto* verplicht = Named<TQumoDBCheckFlags>(S("CBVerplichtKeuzevak"), vakkenTab);
    verplicht->setText(S("Verplicht keuzevak"));
    verplicht->Bind(vakken, S("DOD_FLAGS"), 0);
    vakForm->addRow(QString(), verplicht);
    gekozen->addLayout(vakForm);
    vv->addLayout(kandidaten, 1);
    vv->addWidget(vakActies);
    vv->addLayout(gekozen, 1);
    FJaarTabs->addTab(details, S("Details leerjaar"));
    FJaarTabs->addTab(vakkenTab, S("Vakken leerjaar"));
    gv->addWidget(FJaarTabs, 1);

    FTabs = Named<QTabWidget>(S("PCAanbod"), this);
    FTabs->addTab(fiche, S("Fiche opleidingsaanbod"));
    FTabs->addTab(groepen, S("Administratieve groepen"));
    // Connected after both tabs are added: the first addTab makes that tab current and sends
    // currentChanged, which would otherwise run TabGewijzigd during construction.
    connect(FTabs, &QTabWidget::currentChanged, this, [this](int index) {
        RunUserAction([this, index] { TabGewijzigd(index); });
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(gridAanbod, 1);
    layout->addWidget(FTabs, 2);
    BijwerkenActies();
}

// Defined here rather than inline, because destroying the two unique_ptr members needs the full
// type TRecSelectionManager.
TDKOIngerichtOpleidingsAanbodForm::~TDKOIngerichtOpleidingsAanbodForm() = default;

// Gives null for a field without a candidate list, such as the domain, whose values are in
// FDomeinen.
TQumoClientDataSet* TDKOIngerichtOpleidingsAanbodForm::Kandidaten(const QString& veld) const
{
    return FKandidaten.value(veld);
}

TQumoLookupEdit* TDKOIngerichtOpleidingsAanbodForm::Lookup(const QString& veld) const
{
    return FLookups.value(veld);
}

// The combination of the current training as it stands in the fields, including choices not yet
// posted. Without a current training all parts are 0.
Dkoaanbodregels::TCombinatie TDKOIngerichtOpleidingsAanbodForm::Combinatie() const
{
    if (!FAanbod->Active() || FAanbod->IsEmpty())
        return {};
    return {IdVan(*FAanbod, cDomein),       IdVan(*FAanbod, cOptie),          IdVan(*FAanbod, cGraad),
            IdVan(*FAanbod, cLeertraject), IdVan(*FAanbod, cStudierichting), IdVan(*FAanbod, cSectie)};
}

// Prepares a look-up as it drops down, so that it offers what fits the parts already chosen. The
// candidate lists hold a row per administrative group, so one value can occur many times; the
// method walks all rows, keeps the AG_ID of the first fitting row for each value and lets the
// filter show just those rows.
void TDKOIngerichtOpleidingsAanbodForm::Refilter(const QString& veld)
{
    if (veld == S(cDomein)) {
        // The domains depend on the school and not on the training: FISDomeinen was taken from the
        // flags of the school in DoSetMasterBrowser.
        FDomeinen->MaybeApplyFilter(Dkoaanbodregels::DomeinFilter(FISDomeinen));
        return;
    }
    TQumoClientDataSet* lijst = FKandidaten.value(veld);
    if (!lijst)
        Qumoutils::RaiseClientError(S("Refilter heeft niet het verwachte objecttype"));
    const Dkoaanbodregels::TCombinatie opleiding = Combinatie();
    // The order of choosing is domain, then option, then the rest. These tests come before FIDList
    // or the filter is touched, so a refusal leaves the list as it was.
    if (veld == S(cOptie)) {
        if (opleiding.Domein <= 0)
            Qumoutils::RaiseClientError(S("Selecteer eerst een domein."));
    } else if (opleiding.Optie <= 0) {
        Qumoutils::RaiseClientError(S("Selecteer eerst een optie."));
    }
    using Dkoaanbodregels::TKandidaatLijst;
    FIDList.clear();
    QSet<qint64> getoond;
    // The walk has to see all rows, so a filter left from an earlier drop-down goes off first. It
    // goes on again once FIDList is complete, since the filter reads that list.
    lijst->SetFiltered(false);
    lijst->Open();
    for (lijst->First(); !lijst->Eof(); lijst->Next()) {
        const Dkoaanbodregels::TCombinatie rij = AGCombinatie(*lijst);
        bool past;
        if (veld == S(cOptie))
            past = rij.Domein == opleiding.Domein;
        else if (veld == S(cGraad))
            past = Dkoaanbodregels::KandidaatPast(TKandidaatLijst::Graden, opleiding, rij);
        else if (veld == S(cStudierichting))
            past = Dkoaanbodregels::KandidaatPast(TKandidaatLijst::Studierichtingen, opleiding, rij);
        else if (veld == S(cLeertraject))
            past = Dkoaanbodregels::KandidaatPast(TKandidaatLijst::Leertrajecten, opleiding, rij);
        else
            past = Dkoaanbodregels::KandidaatPast(TKandidaatLijst::Secties, opleiding, rij);
        // Each value once.
        const qint64 code = IdVan(*lijst, "P_ID");
        // For example, fitting rows with AG_ID 11, 12 and 13 and P_ID 4, 4 and 7 put 11 and 13 in
        // FIDList: value 4 shows once, by its first row, and row 12 stays hidden.
        if (past && !getoond.contains(code)) {
            getoond.insert(code);
            FIDList.insert(IdVan(*lijst, "AG_ID"));
        }
    }
    lijst->SetFiltered(true);
    lijst->First();
}

// Undoes Refilter when the drop-down closes. The look-up goes on using the same list, which then
// holds all its rows again, so a value outside the last selection can be found too. FIDList is
// emptied for the next look-up, which shares it.
void TDKOIngerichtOpleidingsAanbodForm::ClosePopup(const QString& veld)
{
    if (veld == S(cDomein)) {
        FDomeinen->MaybeApplyFilter(QString());
        return;
    }
    TQumoClientDataSet* lijst = FKandidaten.value(veld);
    if (!lijst)
        Qumoutils::RaiseClientError(S("ClosePopup heeft niet het verwachte objecttype"));
    lijst->SetFiltered(false);
    FIDList.clear();
}

void TDKOIngerichtOpleidingsAanbodForm::CombinatieWijziging(TField& field)
{
    Q_UNUSED(field);
    if (HeeftRijen(FJaren))
        Qumoutils::RaiseClientError(S("Er zijn reeds ingerichte adm. groepen voor dit studieaanbod.\r\nWijzigingen aan "
                                      "de combinatie zijn daarom niet toegestaan."));
}

void TDKOIngerichtOpleidingsAanbodForm::AanbodBeforePost(TDataSet& dataSet)
{
    // Comes first: when the check raises an error, the post stops and the flags below keep their
    // old values.
    Dkoaanbodregels::ControleerOpleiding(IdVan(dataSet, cGraad), IdVan(dataSet, cStudierichting));
    // Kept for AanbodAfterPost, because after the post the state no longer tells whether the row
    // was new.
    FInvoegen = dataSet.State() == dsInsert;
    // True when an existing training goes from active to inactive. Flags going from 2 to 3 set bit
    // 0 and ask for a reopening; going from 3 to 2, or changing just the website bit, does not.
    FHeropenen = !FInvoegen && FWasActief && (dataSet.FieldByName(S("DIS_FLAGS"))->AsInteger() & 1) != 0;
    FAutoToevoegen = false;
}

// Finishes a post in two stages: first the list is read again where needed, then a new training is
// offered its matching groups. An existing training stops after the titles.
void TDKOIngerichtOpleidingsAanbodForm::AanbodAfterPost()
{
    // Read before the list is closed, since afterwards there is no current row to take the id
    // from; LocateID needs it to find the training again.
    const qint64 id = FAanbod->FieldByName(S("DIS_ID"))->Value().toLongLong();
    // Inactive now, or new (its combination's descriptions come from the
    // server): the list read again, on the same training.
    if (FHeropenen || FInvoegen) {
        const bool nieuw = FInvoegen;
        FAanbod->Close();
        FAanbod->Open();
        FAanbod->LocateID(id);
        FInvoegen = nieuw;
    }
    TitelsBijwerken();
    if (!FInvoegen)
        return;
    // Cleared before the questions and the adding below, so that the follow-up of this insert runs
    // once.
    FInvoegen = false;
    // The user may not have opened the groups tab yet, in which case this set is still closed and
    // there would be nothing to count.
    if (!FBeschikbaar->Active())
        FBeschikbaar->Open();
    FilterBeschikbaar();
    // Counted after the filter has run again, so the number in the question is that of the groups
    // fitting the new training.
    const int aantal = FBeschikbaar->RecordCount();
    if (aantal == 0) {
        Qumodlg::MessageDlg(S("Er werden geen administratieve groepen gevonden die aan het studieaanbod voldoen.\r\n"
                              "Kijk het studieaanbod na."),
                            mtWarning, {mbOK}, 0);
        return;
    }
    // The years must be open before VoegAllesToe, as they are the set that receives the groups.
    // This is the same link to DIS_ID that TabGewijzigd makes.
    if (!FJaren->Active()) {
        FJaren->SetMasterdataSource(FDSAanbod, S("DIS_ID"));
        FJaren->Open();
    }
    if (!FJaren->IsEmpty())
        return;
    FAutoToevoegen =
        Qumodlg::MessageDlg(S("Administratieve groepen toevoegen aan studieaanbod?"),
                            S("Er werden %1 administratieve groepen gevonden die aan het studieaanbod voldoen.\r\n"
                              "Wens je deze nu automatische toe te voegen aan het studieaanbod?")
                                .arg(aantal),
                            mtConfirmation, {mbYes, mbNo}, 0)
        == mrYes;
    if (!FAutoToevoegen)
        return;
    FAutoToevoegen = false;
    VoegAllesToe();
    // Shows the groups just added; TabGewijzigd then also links and opens the subjects, which
    // VoegAllesToe has detached.
    ToonTab(1);
}

// Switching the filter off and on makes the set judge its rows again. The criterion lies in the
// current training, outside this set, so leaving the filter on would keep the rows of the previous
// training. A closed set is left alone; whoever opens it calls this afterwards.
void TDKOIngerichtOpleidingsAanbodForm::FilterBeschikbaar()
{
    if (!FBeschikbaar->Active())
        return;
    FBeschikbaar->SetFiltered(false);
    FBeschikbaar->SetFiltered(true);
}

// Fills the headings above both group lists. Without a current training the name, grade and option
// are empty, so nothing of the previous one stays behind.
void TDKOIngerichtOpleidingsAanbodForm::TitelsBijwerken()
{
    QString naam, graad, optie;
    if (FAanbod->Active() && !FAanbod->IsEmpty()) {
        naam = FAanbod->FieldByName(S("DIS_NAAM"))->AsString();
        graad = FAanbod->FieldByName(S("GRAAD"))->AsString();
        optie = FAanbod->FieldByName(S("OPTIE"))->AsString();
    }
    FLBeschikbaar->setText(Dkoaanbodregels::LeerjarenTitel(true, naam, graad, optie));
    FLIngericht->setText(Dkoaanbodregels::LeerjarenTitel(false, naam, graad, optie));
}

// Brings everything that depends on the current year up to date: the titles of both tabs, the
// heading of the subjects, the base amounts and the buttons. Without a year the description is
// empty and the base amounts are hidden.
void TDKOIngerichtOpleidingsAanbodForm::JaarBijwerken()
{
    const bool jaar = HeeftRijen(FJaren);
    const QString omschrijving = jaar ? FJaren->FieldByName(S("AG_OMSCHRIJVING"))->AsString() : QString();
    FJaarTabs->setTabText(0, S("Details leerjaar %1").arg(omschrijving));
    FJaarTabs->setTabText(1, S("Vakken leerjaar %1").arg(omschrijving));
    FLVakken->setText(S("Geselecteerde vakken en vakkengroepen voor %1").arg(omschrijving));
    // The base amounts are the school's own only for its own groups.
    FBasisBedragen->setVisible(jaar && Dkoaanbodregels::BedragenBewerkbaar(FJaren->FieldByName(S("AG_CODE"))->AsString()));
    BijwerkenActies();
}

void TDKOIngerichtOpleidingsAanbodForm::VakFilter()
{
    if (!FMogelijkeVakken->Active())
        return;
    // Off and on again for the same reason as in FilterBeschikbaar: the search text and the radio
    // buttons lie outside the data set.
    FMogelijkeVakken->SetFiltered(false);
    FMogelijkeVakken->SetFiltered(true);
    BijwerkenActies();
}

// Sets the buttons by three things: the right to insert or delete, whether the receiving set is
// open, and what the selection manager allows for the current row. It has to be called after each
// change in one of these, which is why so many methods end with it.
void TDKOIngerichtOpleidingsAanbodForm::BijwerkenActies()
{
    const auto zet = [this](const char* naam, bool aan) {
        // Looks the action up by its object name, so the names here must match those given in the
        // constructor; a name that isn't found is skipped without an error.
        if (auto* a = findChild<QAction*>(S(naam)))
            a->setEnabled(aan);
    };
    // The available groups stay open when the user leaves the groups tab while the years are
    // closed, so a current group in the list is not enough: the years must be open to receive it.
    zet("AAdd", CanInsert() && FJaren->Active() && FAGManager->GetAllowSelectCurrent());
    zet("AAddAll", CanInsert() && FJaren->Active() && FAGManager->GetAllowSelectAll());
    zet("ADelete", CanDelete() && FAGManager->GetAllowUnSelectCurrent());
    zet("ADeleteAll", CanDelete() && FAGManager->GetAllowUnSelectAll());
    zet("AAddVak", CanInsert() && FVakken->Active() && FVakManager->GetAllowSelectCurrent());
    zet("ADeleteVak", CanDelete() && FVakManager->GetAllowUnSelectCurrent());
    zet("ACopyVakken", HeeftRijen(FVakken));
}

// Runs the work and returns to the training that was current before, should FAanbod have moved
// meanwhile. The id -1 stands for "there was no training", in which case nothing is looked up
// afterwards.
void TDKOIngerichtOpleidingsAanbodForm::MetPlaatsVanAanbod(const std::function<void()>& werk)
{
    const qint64 id = HeeftRijen(FAanbod) ? FAanbod->FieldByName(S("DIS_ID"))->Value().toLongLong() : -1;
    werk();
    if (id >= 0 && FAanbod->FieldByName(S("DIS_ID"))->Value().toLongLong() != id)
        FAanbod->LocateID(id);
    BijwerkenActies();
}

void TDKOIngerichtOpleidingsAanbodForm::VoegToe()
{
    if (!CanInsert())
        return;
    FAGManager->SelectCurrent();
    BijwerkenActies();
}

// Adds all groups the filter lets through, from the button or right after a new training. The
// caller must have opened FJaren.
void TDKOIngerichtOpleidingsAanbodForm::VoegAllesToe()
{
    if (!CanInsert())
        return;
    // The subjects follow no year while the years are added.
    FVakken->SetMasterdataSource(nullptr, QString());
    FVakken->Close();
    FGridBeschikbaar->setEnabled(false);
    // On an error the grid is made usable again before the error goes on to the caller; otherwise
    // it would stay disabled after a failed addition.
    try {
        FAGManager->SelectAll();
    } catch (...) {
        FGridBeschikbaar->setEnabled(true);
        throw;
    }
    FGridBeschikbaar->setEnabled(true);
    if (FJaarTabs->currentIndex() == 1 || FVakken->Active()) {
        FVakken->SetMasterdataSource(FDSJaren, S("DOA_ID"));
        FVakken->Open();
    }
    BijwerkenActies();
}

void TDKOIngerichtOpleidingsAanbodForm::Verwijder()
{
    if (!CanDelete())
        return;
    MetPlaatsVanAanbod([this] { FAGManager->UnSelectCurrent(); });
}

void TDKOIngerichtOpleidingsAanbodForm::VerwijderAlles()
{
    if (!CanDelete())
        return;
    MetPlaatsVanAanbod([this] { FAGManager->UnSelectAll(); });
}

void TDKOIngerichtOpleidingsAanbodForm::VoegVakToe()
{
    if (!CanInsert())
        return;
    // Remembers the year, because the subjects follow it: if the addition left FJaren on another
    // row, the screen would show the subjects of a different year. With -1 there was no year to
    // return to.
    const qint64 jaar = HeeftRijen(FJaren) ? FJaren->FieldByName(S("DOA_ID"))->Value().toLongLong() : -1;
    FVakManager->SelectCurrent();
    if (jaar >= 0 && FJaren->FieldByName(S("DOA_ID"))->Value().toLongLong() != jaar)
        FJaren->LocateID(jaar);
    BijwerkenActies();
}

void TDKOIngerichtOpleidingsAanbodForm::VerwijderVak()
{
    if (!CanDelete())
        return;
    const qint64 jaar = HeeftRijen(FJaren) ? FJaren->FieldByName(S("DOA_ID"))->Value().toLongLong() : -1;
    FVakManager->UnSelectCurrent();
    if (jaar >= 0 && FJaren->FieldByName(S("DOA_ID"))->Value().toLongLong() != jaar)
        FJaren->LocateID(jaar);
    BijwerkenActies();
}

void TDKOIngerichtOpleidingsAanbodForm::KopieerVakken()
{
    if (!HeeftRijen(FVakken))
        return;
    // The job receives the id of the year and not the rows on the screen, so a subject still being
    // edited is posted first.
    if (FVakken->State() == dsEdit || FVakken->State() == dsInsert)
        FVakken->Post();
    ExecuteJob(cJobKopieer, 0, CreateJobData({0, FJaren->FieldByName(S("DOA_ID"))->Value().toInt()}));
    Qumodlg::ShowMessage(S("Kopiëren vakken en vakkengroepen uitgevoerd"));
}

// Calls TabGewijzigd itself as well, since Qt sends no currentChanged when the tab is already the
// current one. When the tab does change the method runs twice, which does no harm: sets that are
// already active are not set up again.
void TDKOIngerichtOpleidingsAanbodForm::ToonTab(int index)
{
    FTabs->setCurrentIndex(index);
    TabGewijzigd(index);
}

// Opens the detail sets when the groups tab is shown and closes the years and subjects when it is
// left, the subjects first because they hang on the years. The available groups and the possible
// subjects stay open for the next visit.
void TDKOIngerichtOpleidingsAanbodForm::TabGewijzigd(int index)
{
    if (index != 1) {
        FVakken->Close();
        FJaren->Close();
        BijwerkenActies();
        return;
    }
    // Without a training there is nothing for the years to follow, so the sets stay closed.
    if (!HeeftRijen(FAanbod))
        return;
    if (!FBeschikbaar->Active()) {
        FBeschikbaar->Open();
        FilterBeschikbaar();
    }
    if (!FJaren->Active()) {
        FJaren->SetMasterdataSource(FDSAanbod, S("DIS_ID"));
        FJaren->Open();
    }
    if (!FMogelijkeVakken->Active()) {
        FMogelijkeVakken->Open();
        VakFilter();
    }
    // Linked after FJaren is open, since the subjects take their DOA_ID from its current row. The
    // link is made again at each visit, because VoegAllesToe may have removed it.
    FVakken->SetMasterdataSource(FDSJaren, S("DOA_ID"));
    FVakken->Open();
    JaarBijwerken();
}

// Takes the school from the browser. A master without IS_FLAGS is refused, as the domains the
// school may offer are derived from that field; with no master at all that check is skipped and
// the look-up lists are still opened.
void TDKOIngerichtOpleidingsAanbodForm::DoSetMasterBrowser(TDataSource* master)
{
    TDataSource* flags = master ? FindDataSourceWithField(master, S("IS_FLAGS")) : nullptr;
    if (master && !flags)
        Qumoutils::RaiseClientError(S("Interne fout: Instellingen vlag niet gevonden."));
    if (flags && flags->DataSet())
        FISDomeinen = Dkocommon::GetIngerichteStudierichtingenInstelling(
            flags->DataSet()->FieldByName(S("IS_FLAGS"))->AsInteger());
    FDomeinen->Open();
    FRedenen->Open();
    for (TQumoClientDataSet* lijst : std::as_const(FKandidaten))
        lijst->Open();
    if (TDataSource* instelling = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr) {
        // The parameter and the field have different names here: DIS_INSTELLING_FK of the provider
        // gets its value from IS_ID of the school.
        FMogelijkeVakken->SetMasterdataSource(instelling, S("DIS_INSTELLING_FK=IS_ID"));
    }
    TQumoDBForm::DoSetMasterBrowser(master);
    TitelsBijwerken();
}

void TDKOIngerichtOpleidingsAanbodForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteBool(section, S("OplViaOIP"), FOplViaOIP);
    ini.WriteBool(section, S("JaarViaOIP"), FJaarViaOIP);
}

void TDKOIngerichtOpleidingsAanbodForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Must come before the reading: values still under the section "Settings" are first moved to
    // the section of this form, and otherwise the defaults below would be read in their place.
    MoveOldSettings(ini, S("Settings"), section, {S("OplViaOIP"), S("JaarViaOIP")});
    // Without a stored value a new training, and likewise a new group, does not go on the website
    // by default.
    FOplViaOIP = ini.ReadBool(section, S("OplViaOIP"), false);
    FJaarViaOIP = ini.ReadBool(section, S("JaarViaOIP"), false);
}

TSettingsFrameClass TDKOIngerichtOpleidingsAanbodForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TDKOIngOpleidingsAanbodSettingsFrame>(S("TDKOIngOpleidingsAanbodSettingsFrame"));
}

// --- TDKOIngOpleidingsAanbodSettingsFrame

TDKOIngOpleidingsAanbodSettingsFrame::TDKOIngOpleidingsAanbodSettingsFrame(QWidget* parent)
    : TFormSettingsFrame(parent)
{
    setObjectName(S("TDKOIngOpleidingsAanbodSettingsFrame"));
    FOpleidingen = Named<QCheckBox>(S("CBOplViaOIP"), S("Nieuwe opleidingen standaard op web"), this);
    FJaren = Named<QCheckBox>(S("CBJaarViaOIP"), S("Nieuwe adm. groepen standaard op web"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FOpleidingen);
    layout->addWidget(FJaren);
    layout->addStretch(1);
}

QString TDKOIngOpleidingsAanbodSettingsFrame::GetTabCaption()
{
    return S("DKO ingericht opleidingsaanbod");
}

// Without a screen the boxes keep their state; Modified then answers false and Save does nothing,
// so the three agree.
void TDKOIngOpleidingsAanbodSettingsFrame::Load()
{
    if (TDKOIngerichtOpleidingsAanbodForm* screen = Screen()) {
        FOpleidingen->setChecked(screen->OplViaOIP());
        FJaren->setChecked(screen->JaarViaOIP());
    }
}

bool TDKOIngOpleidingsAanbodSettingsFrame::Modified()
{
    TDKOIngerichtOpleidingsAanbodForm* screen = Screen();
    // Compares the boxes with the values the screen holds now, so ticking a box and clearing it
    // again doesn't count as a change.
    return screen && (FOpleidingen->isChecked() != screen->OplViaOIP() || FJaren->isChecked() != screen->JaarViaOIP());
}

// Hands the values to the screen, where they apply to the next new training or group; writing them
// to the ini file is up to DoSaveQumoFormSettings of that screen.
void TDKOIngOpleidingsAanbodSettingsFrame::Save()
{
    if (TDKOIngerichtOpleidingsAanbodForm* screen = Screen()) {
        screen->SetOplViaOIP(FOpleidingen->isChecked());
        screen->SetJaarViaOIP(FJaren->isChecked());
    }
}
