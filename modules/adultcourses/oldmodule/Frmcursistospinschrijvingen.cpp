/*
 * Manages a participant's enrolment moments: a grid of moments, a tab to edit the current one and
 * a tab with its curricula. The master decides the mode: with a school in the chain the school is
 * fixed and the trainings are those of its institution, without one both are chosen freely from
 * wider lists. Row, state and tab changes all come together in ZetActies, which switches the
 * actions, and VolgCurricula, which keeps the second tab on the current moment. The four actions
 * work on the stored row, through a server job or a dialog, and then call Herlees to read the
 * moments again and return to the same one. Captions of the free fields are loaded per institution
 * when the screen shows.
 */
#include "Frmcursistospinschrijvingen.h"

#include "Adminprefs.h"
#include "Cursrapporten.h"
#include "Cursrijkleur.h"
#include "Dlgospklaswissel.h"
#include "Dlgospvoortijdiguitschrijven.h"
#include "Dlgselectvrijstellingig.h"
#include "Inschrijfmomentvelden.h"
#include "Iscolor.h"
#include "Vrijveldcaptions.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMap>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPOSPInschrijvingen";
constexpr auto cInuitProvider = "DSPSelectOSPInuit";
constexpr auto cOpleidingenProvider = "DSPSelectIngerichteOpleiding";
constexpr auto cOffOpleidingenProvider = "DSPSelectOSPOffOpleidingen";
constexpr auto cCurriculaProvider = "DSPBrowseCurriculaPerOSPinschrijving";
constexpr auto cVeldCaptions = "OIFVC";
constexpr auto cVlagCaptions = "OIFFC";
constexpr auto cInschrijfwijze = "TPIW";
// The prefix of the moment's fields.
constexpr auto cPrefix = "OI";
constexpr int cJobMaximumfactuur = 191;

// Bits of OI_FLAGS.
constexpr int cBitWachtlijst = 0;
// These are bit positions, not masks: position 11 stands for the value 2048 in the field.
constexpr int cBitBEVAfgedrukt = 11;
constexpr int cBitModelBVV = 12;
constexpr int cBitFormulierAfgedrukt = 13;
constexpr int cBitSemester = 14;
constexpr int cBitVoortijdigUitgeschreven = 16;

// Takes a bit position. With flags 4097 (4096 + 1) positions 0 and 12 are set, and position 11 is
// not.
bool Bit(const TDataSet& d, int bit)
{
    return (d.FieldByName(S("OI_FLAGS"))->AsInteger() & (1 << bit)) != 0;
}

} // namespace

// The dataset events are attached before the grid, tabs and actions exist, which is why the
// handlers test those pointers for null.
TCursistOSPInschrijvingenForm::TCursistOSPInschrijvingenForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Curs CVO inschrijvingen"));
    SetTabCaption(S("Inschrijfmomenten"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S("TBrowseCursistenOoitInSchoolForm"));

    FCDS = CreateClientDataSet(S(cProvider), S("CDSInschrijvingen"));
    FCDS->SetIDField(S("OI_ID"));
    FCDS->SetChangedByField(S("OI_VERANDERDDOOR"));
    FCDS->SetChangedOnField(S("OI_VERANDERDOP"));
    FCDS->SetIndexFieldNames(S("OI_INSCHRIJVINGOP"));
    // Calculated on the client by BerekenVelden and not stored. The sizes 50 and 100 match the
    // lengths to which that method cuts its texts, so they have to change together.
    FCDS->AddCalcField(S("OI_DOOR"), TFieldType::ftString, 50);
    FCDS->AddCalcField(S("OI_OPLEIDING"), TFieldType::ftString, 100);
    FCDS->AddCalcField(S("IU_ID"), TFieldType::ftInteger);
    FCDS->AddCalcField(S("OI_INSHRIJVINGAFGEDRUKT"), TFieldType::ftBoolean);
    FCDS->AddCalcField(S("OI_WACHTLIJST"), TFieldType::ftBoolean);
    FCDS->AddCalcField(S("OI_BEVAFDRUK"), TFieldType::ftBoolean);
    FCDS->AddCalcField(S("OI_FBEVISBVV"), TFieldType::ftBoolean);
    FCDS->OnCalcFields = [this](TDataSet& d) { BerekenVelden(d); };
    FCDS->OnNewRecord = [this](TDataSet& d) { NieuwMoment(d); };
    // Each other row can have other flags and other curricula, so both the actions and the second
    // tab follow the cursor.
    FCDS->AfterScroll = [this](TDataSet&) {
        ZetActies();
        VolgCurricula();
    };
    // After a post or cancel the dataset is back in browse state, which MagUitschrijven requires,
    // so the actions have to be judged again.
    FCDS->AfterPost = [this](TDataSet&) { ZetActies(); };
    FCDS->AfterCancel = [this](TDataSet&) { ZetActies(); };
    FCDS->AfterClose = [this](TDataSet&) { ZetActies(); };
    FCDS->AfterOpen = [this](TDataSet& d) {
        d.SetDisplayLabels({{"OI_ID", "ID"},
                            {"OI_INUIT_FK", "Inuit ID"},
                            {"OI_OPLEIDING_FK", "Opleiding ID"},
                            {"OI_INSCHRIJVINGOP", "Ins&chrijving op"},
                            {"OI_INSCHRIJFWIJZE_FKP", "Wijze Inschrijving"},
                            {"OI_INSCHRIJVINGDOOR", "Inschrijving door"},
                            {"OI_TEBETALEN", "Te betalen"},
                            {"OI_BETAALD", "Betaald bedrag"},
                            {"OI_CORRECTIEPLAFONDBEDRAG", "Reeds betaald in zelfde opleiding"},
                            {"OI_FLAGS", "Vlaggen"},
                            {"OI_INSCHRIJFWIJZE", "Wijze"},
                            {"OI_DOOR", "Door"},
                            {"OI_OPLEIDING", "Opleiding"},
                            {"OI_INSHRIJVINGAFGEDRUKT", "Bewijs afgedrukt"},
                            {"OI_WACHTLIJST", "Wachtlijst"},
                            {"OI_BEVAFDRUK", "BEV afgedrukt"},
                            {"OI_FBEVISBVV", "Model BVV"}});
        d.SetGridCaptions({{"OI_INSCHRIJVINGOP", "Inschrijving op"},
                           {"OI_CORRECTIEPLAFONDBEDRAG", "Correctie maximumfactuur"}});
        // Hidden from the grid but still needed: BerekenVelden reads the flags, the training's
        // code and description and the user's name from these fields.
        d.HideFields({"OI_ID", "OI_INUIT_FK", "OI_OPLEIDING_FK", "OI_INSCHRIJFWIJZE_FKP", "OI_INSCHRIJVINGDOOR",
                      "OI_CORRECTIEPLAFONDBEDRAG", "OI_FLAGS", "OI_VRIJVELD1", "OI_VRIJVELD2", "OI_VRIJVELD3",
                      "OI_VRIJVELD4", "OI_VRIJVELD5", "OI_COPYVWO_FK", "OI_VERANDERDDOOR", "OI_VERANDERDOP",
                      "OO_CODE", "OO_OMSCHRIJVING", "SC_ID", "LL_NAAM", "LL_VOORNAAM", "GB_NAAM", "IU_ID", "OI_DOOR"});
        // The amounts due and paid are shown here and cannot be typed; the linked screens and the
        // actions deal with them.
        for (const char* veld : {"OI_TEBETALEN", "OI_BETAALD"})
            d.FieldByName(S(veld))->SetReadOnly(true);
        for (const char* veld : {"OI_TEBETALEN", "OI_BETAALD", "OI_CORRECTIEPLAFONDBEDRAG"})
            d.FieldByName(S(veld))->SetDisplayFormat(S("#,##0.00"));
        d.FieldByName(S("OI_INSCHRIJVINGOP"))->SetDisplayFormat(S("dd/mm/yyyy hh:nn"));
        // The column order can be set once the grid has been made; the test covers an open before
        // that moment.
        if (FGrid != nullptr)
            FGrid->SetColumnOrder({S("OI_INSCHRIJVINGOP"), S("OI_OPLEIDING"), S("OI_TEBETALEN"), S("OI_BETAALD"),
                                   S("OI_INSHRIJVINGAFGEDRUKT"), S("OI_WACHTLIJST"), S("OI_BEVAFDRUK"),
                                   S("OI_FBEVISBVV"), S("OI_INSCHRIJFWIJZE")});
        ZetActies();
        VolgCurricula();
    };
    FDS = CreateDataSource(FCDS);
    // Starting to edit changes no row, so no scroll event follows; this event is what switches off
    // the actions that need browse state.
    FDS->OnStateChange = [this](TDataSource&) { ZetActies(); };
    SetMainDataSource(FDS);
    SetMasterKey(FCDS, S("LL_ID"));
    SetFieldsToParams({S("OI_ID"), S("IU_ID=OI_INUIT_FK")});
    SetStatusFields({S("OI_INSCHRIJVINGOP"), S("OI_OPLEIDING")});
    // FNaamMaster is read when the description is asked for, not now, so it is the one
    // DoSetMasterBrowser set last.
    SetRecordDescriptionEvent(
        FCDS, [this](TDataSet& d) { return Inschrijfmomentvelden::Omschrijving(FNaamMaster, d, S(cPrefix)); });

    // The participant's enrolments serve three purposes: the choices of the school editor, finding
    // the enrolment for a school in NieuwMoment, and finding the school for an enrolment in
    // Maximumfactuur.
    FInuit = CreateClientDataSet(S(cInuitProvider), S("CDSInuit"));
    FInuit->SetIDField(S("IU_ID"));
    FInuit->SetIndexFieldNames(S("IU_DATUMINSCHRIJVING;SC_INSTELLINGSNUMMER"));
    FInuit->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"IU_STAMBOEKNUMMER", "Stamboeknr"},
                            {"IU_DATUMINSCHRIJVING", "Inschrijving"},
                            {"IU_DATUMUITSCHRIJVING", "Uitschrijving"},
                            {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
                            {"SC_NAAM", "School"}});
        d.HideFields({"IU_ID", "SC_ID"});
    };
    SetMasterKey(FInuit, S("LL_ID"));

    // Two lists of trainings: this one is opened for one institution, the second takes no
    // parameters. DoSetMasterBrowser picks which of them feeds the editor, while BerekenVelden
    // searches whichever are open.
    FOpleidingen = AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cOpleidingenProvider)));
    FOpleidingen->SetName(S("CDSOpleidingen"));
    FOpleidingen->SetIDField(S("OO_ID"));
    FOffOpleidingen = AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cOffOpleidingenProvider)));
    FOffOpleidingen->SetName(S("CDSOffOpleidingen"));
    FOffOpleidingen->SetIDField(S("OO_ID"));
    FOffOpleidingen->SetIndexFieldNames(S("OO_CODE"));
    for (TQumoCachedClientDataSet* lijst : {FOpleidingen, FOffOpleidingen}) {
        // Code and description joined into one text, so that the lookup editor can show both in
        // its single display field.
        lijst->AddCalcField(S("OO_TEKST"), TFieldType::ftString, 110);
        lijst->OnCalcFields = [](TDataSet& d) {
            d.FieldByName(S("OO_TEKST"))->SetAsString(d.FieldByName(S("OO_CODE"))->AsString() + S(" ")
                                                      + d.FieldByName(S("OO_OMSCHRIJVING"))->AsString());
        };
        lijst->AfterOpen = [](TDataSet& d) {
            // The two lists need not have the same fields; FindField gives null for a missing one
            // and the loop passes over it.
            for (const auto& [veld, label] : {std::pair{"IO_CODE", "Code"}, std::pair{"OO_CODE", "Opleiding"},
                                              std::pair{"OO_OMSCHRIJVING", "Omschrijving"}})
                if (TField* field = d.FindField(S(veld)))
                    field->SetDisplayLabel(S(label));
            for (const char* veld : {"IO_ID", "IO_OMSCHRIJVING", "IO_VAN", "IO_TOT", "OO_ID", "OO_TEKST"})
                if (TField* field = d.FindField(S(veld)))
                    field->SetVisible(false);
        };
    }

    FCurricula = CreateClientDataSet(S(cCurriculaProvider), S("CDSCurricula"));
    FCurricula->SetIDField(S("CU_ID"));
    FCurricula->SetIndexFieldNames(S("CU_VAN"));
    FCurricula->AfterOpen = [this](TDataSet& d) {
        d.SetDisplayLabels({{"CU_VRIJECURSIST", "Vrije cursist"},
                            {"CU_VAN", "Van"},
                            {"CU_TOT", "Tot"},
                            {"KL_TRAJECTCODE", "Traject"},
                            {"KL_CODE", "Klas"},
                            {"KL_OMSCHRIJVING", "Klasomschrijving"},
                            {"KH_LESVAN", "Les van"},
                            {"KH_LESTOT", "Les tot"},
                            {"EE_CODE", "Eenheid"},
                            {"EE_NAAMGEBRUIKER", "Naam eenheid"},
                            {"AG_CODE", "Adm. groep"},
                            {"AG_OMSCHRIJVING", "Omschrijving adm. groep"},
                            {"CU_URENVRIJSTELLING", "Uren vrijstelling"},
                            {"OE_CODE", "Off. eenheid"},
                            {"OE_NAAM", "Naam off. eenheid"},
                            {"EE_OPTIE", "Optie"},
                            {"CU_ZEROZUBEDRAG", "Zerozu bedrag"},
                            {"CU_DATUMVERIFICATIE", "Verificatie"},
                            {"CU_TOELATINGDOOR", "Toelating door"}});
        d.HideFields({"CU_ID"});
        if (FGridCurricula != nullptr)
            FGridCurricula->SetColumnOrder(
                {S("CU_VRIJECURSIST"), S("CU_VAN"), S("CU_TOT"), S("KL_TRAJECTCODE"), S("KL_CODE"),
                 S("KL_OMSCHRIJVING"), S("KH_LESVAN"), S("KH_LESTOT"), S("EE_CODE"), S("EE_NAAMGEBRUIKER"),
                 S("AG_CODE"), S("AG_OMSCHRIJVING"), S("CU_URENVRIJSTELLING"), S("OE_CODE"), S("OE_NAAM"),
                 S("EE_OPTIE"), S("CU_ZEROZUBEDRAG"), S("CU_DATUMVERIFICATIE"), S("CU_TOELATINGDOOR")});
    };
    // A second dataset on the curricula provider lets Maximumfactuur walk through the rows without
    // moving the grid's cursor or depending on which tab is open.
    FCurriculaMax = CreateClientDataSet(S(cCurriculaProvider), S("CDSCurriculaMaximum"));

    FVeldCaptions = Inschrijfmomentvelden::CaptionLijst(*this, cVeldCaptions);
    FVlagCaptions = Inschrijfmomentvelden::CaptionLijst(*this, cVlagCaptions);

    AddFormLink(S("Te betalen"), S("Te betalen"), S("TOSPTeBetalenForm"));
    AddFormLink(S("Betalingen"), S("Betalingen"), S("TOSPBetalingenForm"), true);
    AddReportDef(S("Inschrijvingsbewijs"), S("ospinschrijving.arf"), true);
    AddReportDef(S("Betaald educatief/vormings verlof"), S("ospeducverlof.arf"));

    // The four actions are made together and before any dataset opens, so ZetActies can take this
    // first one as a sign that all of them exist.
    FMaximum = Named<QAction>(S("AMaximumfactuur"), S("&Maximumfactuur"), this);
    connect(FMaximum, &QAction::triggered, this, Guarded([this] { Maximumfactuur(); }));
    FVrijstelling = Named<QAction>(S("AVrijstellingIG"), S("Vrijstelling insc&hrijfgeld"), this);
    connect(FVrijstelling, &QAction::triggered, this, Guarded([this] { Vrijstelling(); }));
    FUitschrijven = Named<QAction>(S("AUitschrijven"), S("&Uitschrijven"), this);
    connect(FUitschrijven, &QAction::triggered, this, Guarded([this] { Uitschrijven(); }));
    FKlaswissel = Named<QAction>(S("AKlaswissel"), S("Klaswissel"), this);
    connect(FKlaswissel, &QAction::triggered, this, Guarded([this] { Klaswissel(); }));

    auto* layout = new QVBoxLayout(this);
    QToolBar* bar = CreateRecordToolBar(S("TBInschrijvingen"));
    bar->addSeparator();
    bar->addActions({FMaximum, FVrijstelling, FUitschrijven, FKlaswissel});
    layout->addWidget(bar);
    FGrid = Named<TQumoDBgrid>(S("GRInschrijvingen"), this);
    FGrid->SetDataSource(FDS);
    FGrid->SetSearchField(S("OI_INSCHRIJVINGOP"));
    // The text has to match the name given to AddFormLink above, as the link is found by it.
    FGrid->OnDblClick = Guarded([this] { OpenFormLink(S("Betalingen")); });
    for (const char* veld : {"OI_INSHRIJVINGAFGEDRUKT", "OI_WACHTLIJST", "OI_BEVAFDRUK", "OI_FBEVISBVV"})
        FGrid->SetCheckBoxColumn(S(veld));
    Cursrijkleur::Gebruik(*FGrid);
    layout->addWidget(FGrid, 1);

    FTabs = Named<QTabWidget>(S("PCInschrijving"), this);
    auto* moment = new QWidget(FTabs);
    auto* velden = new QGridLayout(moment);
    auto* links = new QFormLayout;
    // The moment stores the enrolment's "IU_ID", while the user sees the name of the school.
    FSchool = Named<TQumoLookupEdit>(S("LUSchool"), moment);
    FSchool->SetLookupDataSet(FInuit, S("IU_ID"), S("SC_NAAM"));
    FSchool->Bind(FDS, S("OI_INUIT_FK"));
    auto* schoolLabel = Buddylabel::Label(S("&School"), FSchool->Editor(), moment);
    links->addRow(schoolLabel, FSchool);
    FOpleiding = Named<TQumoLookupEdit>(S("LUOpleiding"), moment);
    // Starts on the list without institution; DoSetMasterBrowser replaces it when the master chain
    // holds a school.
    FOpleiding->SetLookupDataSet(FOffOpleidingen, S("OO_ID"), S("OO_TEKST"));
    FOpleiding->Bind(FDS, S("OI_OPLEIDING_FK"));
    auto* opleidingLabel = Buddylabel::Label(S("&Opleiding"), FOpleiding->Editor(), moment);
    links->addRow(opleidingLabel, FOpleiding);
    Inschrijfmomentvelden::VoegMomentRijenToe(links, moment, FDS, S(cPrefix), S(cInschrijfwijze));
    const auto vlag = [this, moment](const QString& tekst, int bit, const char* naam) {
        return Inschrijfmomentvelden::Vlag(moment, FDS, S(cPrefix), tekst, bit, S(naam));
    };
    links->addRow(QString(), vlag(S("Wachtlijst"), cBitWachtlijst, "CBWachtlijst"));
    links->addRow(QString(), vlag(S("Bewijs afge&drukt"), cBitFormulierAfgedrukt, "CBBewijsAfgedrukt"));
    links->addRow(QString(), vlag(S("BEV afgedrukt"), cBitBEVAfgedrukt, "CBBEVAfgedrukt"));
    links->addRow(QString(), vlag(S("Model BVV"), cBitModelBVV, "CBModelBVV"));
    links->addRow(QString(), vlag(S("Semester model"), cBitSemester, "CBSemester"));
    TQumoDBCheckFlags* uitgeschreven = vlag(S("Voortijdig uitgeschreven"), cBitVoortijdigUitgeschreven, "CBVoortijdig");
    // The box shows the flag and cannot be clicked. The same bit makes MagUitschrijven refuse both
    // deregistration and class change.
    uitgeschreven->setEnabled(false);
    links->addRow(QString(), uitgeschreven);
    velden->addLayout(links, 0, 0);
    const Inschrijfmomentvelden::TVrijeVelden vrij = Inschrijfmomentvelden::MaakVrijeVelden(moment, FDS, S(cPrefix));
    FVeldLabels = vrij.Labels;
    FVlaggen = vrij.Vlaggen;
    FCaptionKnop = vrij.CaptionKnop;
    connect(FCaptionKnop, &QToolButton::clicked, this, Guarded([this] { LaadCaptions(); }));
    velden->addLayout(vrij.Layout, 0, 1);
    FTabs->addTab(moment, S("Inschrijfmoment"));
    FGridCurricula = Named<TQumoDBgrid>(S("GRCurricula"), FTabs);
    FGridCurricula->SetReadOnly(true);
    FGridCurricula->SetDataSource(CreateDataSource(FCurricula));
    FTabs->addTab(FGridCurricula, S("Curricula"));
    // Connected after both pages are added, because a QTabWidget already reports a change when its
    // first page arrives, and the curricula grid did not exist then. Switching pages can open a
    // dataset, hence the wrapper for user actions.
    connect(FTabs, &QTabWidget::currentChanged, this, [this](int) { RunUserAction([this] { TabGewisseld(); }); });
    layout->addWidget(FTabs);
    // Nothing is open yet, so this first call leaves the four actions disabled.
    ZetActies();
}

QLabel* TCursistOSPInschrijvingenForm::VrijVeldLabel(int nummer) const
{
    return Inschrijfmomentvelden::Nummer(FVeldLabels, nummer);
}

TQumoDBCheckFlags* TCursistOSPInschrijvingenForm::Vlag(int bit) const
{
    return Inschrijfmomentvelden::Nummer(FVlaggen, bit);
}

// Decides between the two modes of the screen. The school parameter has to be set before the base
// class takes over the master, so that the moments are read for the right school.
void TCursistOSPInschrijvingenForm::DoSetMasterBrowser(TDataSource* master)
{
    FSchoolMaster = master != nullptr ? FindDataSourceWithField(master, S("SC_ID")) : nullptr;
    // Stays nullptr when the master holds no name (NaamMaster raises).
    FNaamMaster = nullptr;
    FNaamMaster = Inschrijfmomentvelden::NaamMaster(*this, master);
    if (FSchoolMaster != nullptr) {
        // The list depends on the institution, so it is closed, given its parameters and opened
        // again at every change of master. The period from 1901 to 2999 is passed instead of a
        // single school year, so that older and future trainings can be shown too.
        FOpleiding->SetLookupDataSet(FOpleidingen, S("OO_ID"), S("OO_TEKST"));
        FOpleidingen->Close();
        FOpleidingen->ParamByName(S("IS_ID"))->SetValue(InstellingID());
        FOpleidingen->ParamByName(S("Begindatum"))->SetValue(QDate(1901, 1, 1));
        FOpleidingen->ParamByName(S("Einddatum"))->SetValue(QDate(2999, 12, 31));
        FOpleidingen->Open();
        // The moment's school is the enrolment in the master's school.
        FSchool->setEnabled(false);
        FCaptionKnop->setEnabled(true);
    } else {
        FOpleiding->SetLookupDataSet(FOffOpleidingen, S("OO_ID"), S("OO_TEKST"));
        // This list does not depend on the master, so once open it is kept.
        if (!FOffOpleidingen->Active())
            FOffOpleidingen->Open();
        FSchool->setEnabled(true);
        // Without a school there is no institution to take captions from, and LaadCaptions would
        // return at once.
        FCaptionKnop->setEnabled(false);
    }
    // Closed before the parameter changes, so that rows of the previous school do not stay on
    // screen. The value is -1 when the master has no school.
    FCDS->Close();
    FCDS->ParamByName(S("SC_ID"))->SetValue(SchoolID());
    TQumoDBForm::DoSetMasterBrowser(master);
}

// Gives -1 for every way a school can be lacking: no master, no dataset, no such field or an empty
// value. Callers can pass that straight on as a parameter.
int TCursistOSPInschrijvingenForm::SchoolID() const
{
    if (FSchoolMaster == nullptr || FSchoolMaster->DataSet() == nullptr)
        return -1;
    const TField* school = FSchoolMaster->DataSet()->FindField(S("SC_ID"));
    return school == nullptr || school->IsNull() ? -1 : school->AsInteger();
}

// The search starts at the school's data source, not at the screen's own master, so the
// institution belongs to the school found. As in SchoolID, -1 stands for none.
int TCursistOSPInschrijvingenForm::InstellingID() const
{
    if (FSchoolMaster == nullptr)
        return -1;
    TDataSource* instelling = FindDataSourceWithField(FSchoolMaster, S("IS_ID"));
    if (instelling == nullptr || instelling->DataSet() == nullptr)
        return -1;
    const TField* id = instelling->DataSet()->FindField(S("IS_ID"));
    return id == nullptr || id->IsNull() ? -1 : id->AsInteger();
}

void TCursistOSPInschrijvingenForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored; those do not reload the captions.
    if (!event->spontaneous())
        RunUserAction([this] {
            if (FSchoolMaster != nullptr)
                LaadCaptions();
            ZetActies();
        });
}

// Used on showing and by the refresh button. It does nothing without a school, so the captions
// then stay as they were built.
void TCursistOSPInschrijvingenForm::LaadCaptions()
{
    if (FSchoolMaster == nullptr)
        return;
    const int instelling = InstellingID();
    QMap<int, QWidget*> velden;
    QMap<int, QWidget*> vlaggen;
    // Caption numbers run from 1 to 5 while the lists count from 0, so number 1 belongs to index
    // 0. Both lists have to hold at least five widgets.
    for (int i = 1; i <= 5; ++i) {
        velden.insert(i, FVeldLabels.at(i - 1));
        vlaggen.insert(i, FVlaggen.at(i - 1));
    }
    for (const auto& [lijst, widgets] : {std::pair{FVeldCaptions, velden}, std::pair{FVlagCaptions, vlaggen}}) {
        // The order matters: the institution is set while the list is closed, and the cache is
        // refreshed before opening so that captions changed in the meantime come through.
        lijst->Close();
        lijst->ParamByName(S("IS_ID"))->SetValue(instelling);
        lijst->RefreshCache();
        lijst->Open();
        Vrijveldcaptions::PasGenummerdeCaptionsToe(*lijst, widgets);
    }
}

void TCursistOSPInschrijvingenForm::BerekenVelden(TDataSet& d)
{
    const int door = d.FieldByName(S("OI_INSCHRIJVINGDOOR"))->AsInteger();
    TDMQumo* sessie = DMQumo();
    QString naam = d.FieldByName(S("GB_NAAM"))->AsString();
    // NieuwMoment sets the user's number but not the name, so a new moment has no "GB_NAAM" yet.
    // For the session's own user the name is therefore taken from the session; number 0 counts as
    // no user.
    if (sessie != nullptr && door != 0 && door == sessie->GetUserID())
        naam = sessie->GetUserName();
    d.FieldByName(S("OI_DOOR"))->SetAsString(naam.left(50));
    QString code = d.FieldByName(S("OO_CODE"))->AsString();
    QString omschrijving = d.FieldByName(S("OO_OMSCHRIJVING"))->AsString();
    const TField* opleiding = d.FieldByName(S("OI_OPLEIDING_FK"));
    if (!opleiding->IsNull()) {
        // The code and description in the row belong to the training it was read with and do not
        // follow a new choice in the editor, so the training is looked up again. A successful
        // lookup of two fields gives a list of two values and ends the search; when no open list
        // knows the training, the row's own texts remain.
        for (TQumoCachedClientDataSet* lijst : {FOffOpleidingen, FOpleidingen}) {
            if (!lijst->Active())
                continue;
            const QVariant gevonden = lijst->Lookup(S("OO_ID"), opleiding->AsInteger(), S("OO_CODE;OO_OMSCHRIJVING"));
            const QVariantList waarden = gevonden.toList();
            if (waarden.size() == 2) {
                code = waarden.at(0).toString();
                omschrijving = waarden.at(1).toString();
                break;
            }
        }
    } else {
        // Clears the texts that came with the row, which would otherwise still name a training
        // that has been removed.
        code.clear();
        omschrijving.clear();
    }
    // Code "A1" with description "Frans" becomes "A1 Frans", cut to the size of the calculated
    // field.
    d.FieldByName(S("OI_OPLEIDING"))->SetAsString((code + S(" ") + omschrijving).left(100));
    d.FieldByName(S("IU_ID"))->SetValue(d.FieldByName(S("OI_INUIT_FK"))->Value());
    d.FieldByName(S("OI_INSHRIJVINGAFGEDRUKT"))->SetAsBoolean(Bit(d, cBitFormulierAfgedrukt));
    d.FieldByName(S("OI_WACHTLIJST"))->SetAsBoolean(Bit(d, cBitWachtlijst));
    d.FieldByName(S("OI_BEVAFDRUK"))->SetAsBoolean(Bit(d, cBitBEVAfgedrukt));
    d.FieldByName(S("OI_FBEVISBVV"))->SetAsBoolean(Bit(d, cBitModelBVV));
}

// With a school in the master the enrolment is filled in here, since the school editor is disabled
// then. Otherwise the field stays empty for the user to choose.
void TCursistOSPInschrijvingenForm::NieuwMoment(TDataSet& d)
{
    if (FSchoolMaster != nullptr) {
        const int school = SchoolID();
        // A closed list, an unknown school and an empty "IU_ID" all end in the error below, so no
        // moment is started without an enrolment to hang it on.
        const QVariant inuit = FInuit->Active() ? FInuit->Lookup(S("SC_ID"), school, S("IU_ID")) : QVariant();
        if (!inuit.isValid() || inuit.isNull())
            Qumoutils::RaiseClientError(S("Interne fout: Kan de inschrijving voor de huidige school niet terugvinden"));
        d.FieldByName(S("OI_INUIT_FK"))->SetValue(inuit);
    }
    d.FieldByName(S("OI_INSCHRIJVINGOP"))->SetValue(QDateTime::currentDateTime());
    if (TDMQumo* sessie = DMQumo())
        d.FieldByName(S("OI_INSCHRIJVINGDOOR"))->SetAsInteger(sessie->GetUserID());
    // Zero means that all flags are off, so a new moment is not on the waiting list and not marked
    // as printed.
    d.FieldByName(S("OI_FLAGS"))->SetAsInteger(0);
}

// The warning names what disappears along with the moment; any answer but yes, closing the dialog
// included, keeps it.
bool TCursistOSPInschrijvingenForm::ConfirmDelete(TDataSet&)
{
    return Qumodlg::MessageDlg(S("Alle curricula en betalingsinformatie gekoppeld aan dit inschrijfmoment worden ook "
                                 "verwijderd.\r\nBent U zeker dat u dit inschrijfmoment wil verwijderen?"),
                               mtWarning, {mbYes, mbNo})
           == mrYes;
}

// Shared gate of deregistration and class change. Browse state rules out a row with unsaved
// changes, and the flag is read last, once it is certain that there is a row.
bool TCursistOSPInschrijvingenForm::MagUitschrijven() const
{
    return FCDS->Active() && !FCDS->IsEmpty() && FCDS->State() == dsBrowse
           && !Bit(*FCDS, cBitVoortijdigUitgeschreven);
}

// The first two actions stay available while editing because they post the row themselves; the
// other two do not, and so depend on MagUitschrijven.
void TCursistOSPInschrijvingenForm::ZetActies()
{
    const bool rijen = FCDS->Active() && !FCDS->IsEmpty();
    if (FMaximum != nullptr) {
        FMaximum->setEnabled(rijen);
        FVrijstelling->setEnabled(rijen);
        FUitschrijven->setEnabled(MagUitschrijven());
        FKlaswissel->setEnabled(MagUitschrijven());
    }
    UpdateRecordActions();
}

void TCursistOSPInschrijvingenForm::TabGewisseld()
{
    if (FTabs->currentWidget() == FGridCurricula)
        VolgCurricula();
    else
        FCurricula->Close();
}

// Keeps the curricula open just while their tab is in front, so that scrolling through the moments
// on the other tab costs no request per row.
void TCursistOSPInschrijvingenForm::VolgCurricula()
{
    if (FTabs == nullptr || FTabs->currentWidget() != FGridCurricula) {
        FCurricula->Close();
        return;
    }
    // Without a current moment -1 is asked for instead of the last one, so the grid does not keep
    // showing curricula of a row that is gone.
    const int oi = FCDS->Active() && !FCDS->IsEmpty() ? FCDS->FieldByName(S("OI_ID"))->AsInteger() : -1;
    // Opening the moments can lead here more than once for the same row; an open list that already
    // belongs to this moment is not fetched again.
    if (FCurricula->Active() && FCurricula->ParamByName(S("OI_ID"))->AsInteger() == oi)
        return;
    FCurricula->Close();
    FCurricula->ParamByName(S("OI_ID"))->SetValue(oi);
    FCurricula->Open();
}

// Reopening puts the cursor elsewhere, so the caller passes the "OI_ID" to return to. Callers read
// that number beforehand, as the row is gone once the dataset closes.
void TCursistOSPInschrijvingenForm::Herlees(int oiID)
{
    // DisableControls has to be matched by EnableControls on both paths; if the reopening failed
    // without it, the grid would stay frozen. The error itself is passed on.
    FCDS->DisableControls();
    try {
        FCDS->Close();
        FCDS->Open();
        FCDS->Locate(S("OI_ID"), oiID);
    } catch (...) {
        FCDS->EnableControls();
        throw;
    }
    FCDS->EnableControls();
    ZetActies();
    VolgCurricula();
}

// Has the server recalculate the maximum for the current moment, from the earliest start date
// among its curricula, and then reads everything again.
void TCursistOSPInschrijvingenForm::Maximumfactuur()
{
    // The job works on stored data, so pending changes have to be saved first; a new moment would
    // not exist for it otherwise.
    if (FCDS->State() == dsEdit || FCDS->State() == dsInsert)
        FCDS->Post();
    if (!FCDS->Active() || FCDS->IsEmpty())
        return;
    const int oi = FCDS->FieldByName(S("OI_ID"))->AsInteger();
    FCurriculaMax->Close();
    FCurriculaMax->ParamByName(S("OI_ID"))->SetValue(oi);
    FCurriculaMax->Open();
    // With start dates 01/02/2024, empty and 01/09/2023 the first is taken, the second skipped and
    // the third replaces it, giving 01/09/2023. If no curriculum has a date, this far date goes to
    // the job.
    QDate start(2999, 1, 1);
    bool gevonden = false;
    for (FCurriculaMax->First(); !FCurriculaMax->Eof(); FCurriculaMax->Next()) {
        const TField* van = FCurriculaMax->FieldByName(S("CU_VAN"));
        if (van->IsNull())
            continue;
        if (!gevonden || van->AsDate() < start)
            start = van->AsDate();
        gevonden = true;
    }
    FCurriculaMax->Close();
    // The school is derived from the moment's enrolment and not from SchoolID, which gives -1 when
    // the screen has no school in its master. An enrolment that cannot be found is passed as -1.
    const QVariant school = FInuit->Active()
                                ? FInuit->Lookup(S("IU_ID"), FCDS->FieldByName(S("OI_INUIT_FK"))->AsInteger(), S("SC_ID"))
                                : QVariant();
    // The values go by position: start date, training, participant, school, moment.
    ExecuteJob(cJobMaximumfactuur, -1,
               CreateJobData({start, FCDS->FieldByName(S("OI_OPLEIDING_FK"))->AsInteger(),
                              FCDS->ParamByName(S("LL_ID"))->AsInteger(),
                              school.isValid() && !school.isNull() ? school.toInt() : -1, oi}));
    // Closed and opened explicitly, because VolgCurricula leaves an open list alone as long as the
    // moment is the same.
    if (FCurricula->Active()) {
        FCurricula->Close();
        FCurricula->Open();
    }
    Herlees(oi);
}

// Saves pending changes before the dialog opens, as it gets just the moment's number and not the
// row. Cancelling the dialog leaves the screen as it is.
void TCursistOSPInschrijvingenForm::Vrijstelling()
{
    if (FCDS->State() == dsEdit || FCDS->State() == dsInsert)
        FCDS->Post();
    TDMQumo* sessie = DMQumo();
    if (sessie == nullptr || !FCDS->Active() || FCDS->IsEmpty())
        return;
    const int oi = FCDS->FieldByName(S("OI_ID"))->AsInteger();
    TSelectVrijstellingIGForm dialoog(this);
    dialoog.InitDataModule(*sessie);
    dialoog.SetOIID(oi);
    if (dialoog.exec() != QDialog::Accepted)
        return;
    Herlees(oi);
    FCurricula->Close();
    // The question comes after Herlees because Maximumfactuur works on the current row, which has
    // to be this moment again.
    if (dialoog.HasCorrection()
        && Qumodlg::MessageDlg(S("De te betalen bedragen werden bij inschrijving aangepast omwille van de "
                                 "maximumfactuur.\r\nWenst u de controle op de maximumfactuur opnieuw te doen ?"),
                               mtWarning, {mbYes, mbNo})
               == mrYes)
        Maximumfactuur();
}

// The gate is tested again here, independent of whether the action was enabled. Since it demands
// browse state, there is nothing to post first.
void TCursistOSPInschrijvingenForm::Uitschrijven()
{
    TDMQumo* sessie = DMQumo();
    if (sessie == nullptr || !MagUitschrijven())
        return;
    const int oi = FCDS->FieldByName(S("OI_ID"))->AsInteger();
    TOSPVroegtijdigUitschrijvenForm dialoog(this);
    dialoog.SetDatamodule(*sessie);
    dialoog.SetOID(oi);
    if (dialoog.exec() == QDialog::Accepted)
        Herlees(oi);
}

// Passes the same gate as Uitschrijven, so a participant who has already left early cannot change
// class through this moment.
void TCursistOSPInschrijvingenForm::Klaswissel()
{
    TDMQumo* sessie = DMQumo();
    if (sessie == nullptr || !MagUitschrijven())
        return;
    const int oi = FCDS->FieldByName(S("OI_ID"))->AsInteger();
    TOSPKlasWisselForm dialoog(this);
    dialoog.SetDatamodule(*sessie);
    dialoog.SetOID(oi);
    if (dialoog.exec() == QDialog::Accepted)
        Herlees(oi);
}

// Adds values with a fallback for each case. For a row with flags 4096, "IsVorming=1" and
// "IsSemester=0" are passed; without a row both are 0. Participant and school come from the
// dataset's parameters and not from the row, so they are available for an empty list as well, and
// the institution is -1 without a school in the master.
void TCursistOSPInschrijvingenForm::DoOnGetPrintParams(QStringList& params)
{
    const bool rij = FCDS->Active() && !FCDS->IsEmpty();
    params << S("IsVorming=") + S(rij && Bit(*FCDS, cBitModelBVV) ? "1" : "0")
           << S("IS_ID=%1").arg(FSchoolMaster != nullptr ? InstellingID() : -1)
           << S("IsSemester=") + S(rij && Bit(*FCDS, cBitSemester) ? "1" : "0") << S("#COPIES=1") << S("KL_ID=-1")
           << S("KH_ID=-1") << S("LL_ID=%1").arg(FCDS->ParamByName(S("LL_ID"))->AsInteger())
           << S("SC_ID=%1").arg(FCDS->ParamByName(S("SC_ID"))->AsInteger());
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TCursistOSPInschrijvingenForm::GetReportFileName(const QString& reportName)
{
    return Cursrapporten::Bestand(TQumoDBForm::GetReportFileName(reportName));
}
