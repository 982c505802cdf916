/*
 * Sets up the screen where official subjects are turned into organised ones and where the current
 * organised subject is edited. The constructor hands the base class both providers and the field
 * pairs to copy, hangs handlers on the two datasets, and binds the controls of both tabs to one
 * main data source, so the tabs show the same current record. The "Toon enkel" choice is kept in
 * FKeuze, which the filter handler reads while it tests a row. Passing a master browser opens the
 * official list for that institution.
 */
#include "Frmdkoingvak.h"

#include "Schermdelen.h"
#include "Dkovakkenregels.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cIngVakProvider = "DSPIngVak";
constexpr auto cOffVakProvider = "DSPSelectDKOISOffVak";

} // namespace

// In a pair the official field comes first and the field that takes its value second. OV_CODE and
// OV_OMSCHRIJVING occur twice: they give the starting value of the editable IV_ fields and also
// fill the OV_ columns shown beside them.
TDKOIngVakForm::TDKOIngVakForm(QWidget* parent)
    : TDKOVakSelectieBaseForm(parent,
                              {cIngVakProvider,
                               "IV_ID",
                               cOffVakProvider,
                               "Officiële vakken",
                               "Ingerichte vakken",
                               {{"OV_ID", "IV_OFFICIEELVAK_FK"},
                                {"OV_CODE", "IV_CODE"},
                                {"OV_CODE", "OV_CODE"},
                                {"OV_RUBRICERING", "IV_RUBRICERING"},
                                {"OV_OMSCHRIJVING", "OV_OMSCHRIJVING"},
                                {"OV_OMSCHRIJVING", "IV_NAAMGEBRUIKER"},
                                {"OV_HOOFDSTRUCTUUR", "OV_HOOFDSTRUCTUUR"}},
                               nullptr,
                               true,
                               false})
{
    SetCaption(S("Struc DKO Organisatie Ingerichte vakken overzicht"));
    SetTabCaption(S("DKO Ingerichte vakken"));
    SetGroup(S("DKO Structuur"));
    SetDefaultBrowserForm(S("TDKOStructBrowseInstellingenForm"));
    SetShippedReportFolder(S(":/artscourses/structure/reports"));
    AddReportDef(S("Overzicht ingerichte vakken"), S("oiv.arf"), true);

    TQumoClientDataSet* vakken = CDSSelectie();
    vakken->SetChangedByField(S("IV_VERANDERDDOOR"));
    vakken->SetChangedOnField(S("IV_VERANDERDOP"));
    // The institution comes from the parameter the list was opened with, so a new row belongs to
    // the list on screen. Flags start at 0, which leaves bit 0 clear and the subject active.
    vakken->OnNewRecord = [vakken](TDataSet& dataSet) {
        dataSet.FieldByName(S("IV_INSTELLING_FK"))->SetValue(vakken->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("IV_FLAGS"))->SetValue(0);
    };
    vakken->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IV_CODE", "C&ode"},
                                  {"IV_NAAMGEBRUIKER", "&Gebruikersnaam"},
                                  {"OV_CODE", "Officieel vak"},
                                  {"OV_OMSCHRIJVING", "Omschrijving officieel vak"},
                                  {"IV_RUBRICERING", "Rubricering"},
                                  {"OV_HOOFDSTRUCTUUR", "Hoofdstructuur"},
                                  {"IV_NONACTIEF", "Niet actief"}});
        // The ampersand marks an accelerator key on a form label and means nothing above a column,
        // so these two fields get a caption of their own for the grid.
        dataSet.SetGridCaptions({{"IV_CODE", "Code"}, {"IV_NAAMGEBRUIKER", "Gebruikersnaam"}});
        dataSet.HideFields({"IV_ID", "IV_INSTELLING_FK", "IV_OFFICIEELVAK_FK", "IV_FLAGS", "IV_VERANDERDDOOR",
                            "IV_VERANDERDOP", "OV_HOOFDSTRUCTUUR"});
        dataSet.FieldByName(S("IV_CODE"))->SetRequired(true);
        BijwerkenActies();
    };
    // FKeuze is read at the moment of testing, so a new choice has no effect until the rows are
    // filtered again, which ToonEnkel does.
    vakken->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        accept = Dkovakkenregels::ToonRij(FKeuze, dataSet.FieldByName(S("IV_FLAGS"))->AsInteger());
    };
    CDSLijst()->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"OV_CODE", "Code"},
                                  {"OV_OMSCHRIJVING", "Omschrijving"},
                                  {"OV_RUBRICERING", "Rubricering"},
                                  {"OV_TAALVAK", "Taalvak"},
                                  {"OV_HOOFDSTRUCTUUR", "Hoofdstructuur"}});
        dataSet.HideFields({"OV_ID"});
    };
    SetMasterKey(vakken, S("IS_ID"));

    TDataSource* bron = MainDataSource();
    // Called once for each tab with another object name; both boxes bind to bit 0 of IV_FLAGS and
    // so show the same state.
    const auto niet = [this, bron](const char* naam) {
        auto* box = Named<TQumoDBCheckFlags>(S(naam), this);
        box->Bind(bron, S("IV_FLAGS"), 0);
        return box;
    };
    const auto edit = [this, bron](const char* naam, const char* veld) {
        return Schermdelen::Veld<TQumoDBEdit>(this, naam, bron, veld);
    };

    // Keuzelijst: the two lists with the current organised subject under them.
    auto* keuze = new QWidget(this);
    auto* kv = new QVBoxLayout(keuze);
    kv->addWidget(KeuzePaneel(), 1);
    auto* huidig = new QFormLayout;
    huidig->addRow(S("C&ode"), edit("EDCode", "IV_CODE"));
    huidig->addRow(S("&Gebruikersnaam"), edit("EDGebruikersnaam", "IV_NAAMGEBRUIKER"));
    auto* nietActief = niet("CBNietActief");
    nietActief->setText(S("&Niet actief of vrijstelvak"));
    nietActief->setToolTip(S("Vink dit an als je het vak niet werkelijk inricht. Het vak kan dan wel gebruikt worden "
                             "voor de toekenning van vrijstellingen"));
    huidig->addRow(QString(), nietActief);
    kv->addLayout(huidig);

    // Fiche.
    auto* fiche = new QWidget(this);
    auto* fv = new QFormLayout(fiche);
    fv->addRow(S("C&ode"), edit("EDFicheCode", "IV_CODE"));
    fv->addRow(S("&Gebruikersnaam"), edit("EDFicheGebruikersnaam", "IV_NAAMGEBRUIKER"));
    auto* officieel = Named<TQumoLookupEdit>(S("LUOfficieelVak"), this);
    // The look-up shares its dataset with the official list on the other tab; DoSetMasterBrowser
    // opens it.
    officieel->SetLookupDataSet(CDSLijst(), S("OV_ID"), S("OV_CODE"));
    officieel->Bind(bron, S("IV_OFFICIEELVAK_FK"));
    fv->addRow(S("Officieel vak"), officieel);
    auto* omschrijving = Schermdelen::Veld<TQumoDBEdit>(this, "EDOffOmschrijving", bron, "OV_OMSCHRIJVING");
    omschrijving->setReadOnly(true);
    fv->addRow(S("Omschrijving"), omschrijving);
    auto* rubricering = Schermdelen::Veld<TQumoDBEdit>(this, "EDRubricering", bron, "IV_RUBRICERING");
    // The value arrives through the copy pair from OV_RUBRICERING and cannot be typed over here.
    rubricering->setReadOnly(true);
    fv->addRow(S("Rubricering"), rubricering);
    auto* ficheNiet = niet("CBFicheNietActief");
    ficheNiet->setText(S("&Niet actief"));
    fv->addRow(QString(), ficheNiet);

    FTabs = Named<QTabWidget>(S("PCIngVak"), this);
    FTabs->addTab(keuze, S("Keuzelijst"));
    FTabs->addTab(fiche, S("Fiche"));

    // This has to come before the connect below, which needs the button group that is put in
    // FToonEnkel.
    QGroupBox* toon = MaakToonEnkel(this, FToonEnkel);
    // idClicked answers to a click and not to setChecked, so the button that ToonEnkel checks
    // itself does not call it again.
    connect(FToonEnkel, &QButtonGroup::idClicked, this,
            [this](int keuze) { RunUserAction([this, keuze] { ToonEnkel(keuze); }); });

    auto* tools = CreateRecordToolBar(S("TBRecord"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(toon);
    layout->addWidget(FTabs, 1);
}

void TDKOIngVakForm::ToonEnkel(int keuze)
{
    // Stored before the filter is touched, because the filter handler reads it.
    FKeuze = keuze;
    // Brings the radio button in line when the call comes from code; an id without a button is
    // passed over.
    if (FToonEnkel->button(keuze) && !FToonEnkel->button(keuze)->isChecked())
        FToonEnkel->button(keuze)->setChecked(true);
    TQumoClientDataSet* vakken = CDSSelectie();
    // Going from "Actieve" to "Niet actieve" the filter is already on, so it is switched off first
    // to have the rows tested again. For teAlle it stays off and the whole list shows.
    vakken->SetFiltered(false);
    if (keuze != Dkovakkenregels::teAlle)
        vakken->SetFiltered(true);
    BijwerkenActies();
}

void TDKOIngVakForm::DoSetMasterBrowser(TDataSource* master)
{
    TDKOVakSelectieBaseForm::DoSetMasterBrowser(master);
    // Without a master, or without a data source that has IS_ID, the official list is left as it
    // is.
    if (TDataSource* instelling = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr) {
        CDSLijst()->SetMasterdataSource(instelling, S("IS_ID"));
        CDSLijst()->Open();
    }
}

void TDKOIngVakForm::DoOnGetPrintParams(QStringList& params)
{
    // Taken from the parameter of the open list, so the print covers the institution on screen.
    params << S("IS_ID=%1").arg(CDSSelectie()->ParamByName(S("IS_ID"))->Value().toString());
    TDKOVakSelectieBaseForm::DoOnGetPrintParams(params);
}
