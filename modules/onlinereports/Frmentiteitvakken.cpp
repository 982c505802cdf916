/*
 * Edits the subjects of one group, keyed by IG_ID, and bundles subjects of several institutions
 * under each of them. The constructor sets up the datasets, then the selection manager FRSM, then
 * the controls. The main list and the official-subject lookup follow the IG_ID master; the two
 * detail lists follow the current IGV_ID and are open only while the Details page is in front.
 * Buttons and double clicks move records through FRSM, after which NaSelectie rereads the
 * candidates and UpdateActions sets the buttons to match.
 */
#include "Frmentiteitvakken.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cIGVProvider = "DSPINSTELLINGGROEPINGVAK";
constexpr auto cOffVakProvider = "DSPSelectISOffVakPerIG";
constexpr auto cMogelijkProvider = "DSPSelectIGVMogelijkeVakken";
constexpr auto cIGIVProvider = "DSPIGIV";
constexpr auto cImportProvider = "DSPIngVakToinstellinggroepIngVak";
// Position of the Details page in FPages, fixed by the order of the addTab calls: Fiche is 0,
// Details is 1. A page put before it needs a new value here, or PageChanged couples the details on
// the wrong page.
constexpr int cTabDetails = 1;

} // namespace

TEntiteitVakkenForm::TEntiteitVakkenForm(QWidget* parent)
    : TQumoDBForm(parent), FRSM(std::make_unique<TRecSelectionManager>())
{
    SetCaption(S("Struc entitteit: Ingerichte vakken"));
    SetTabCaption(S("Ingerichte vakken"));
    SetGroup(S("Web rapporten"));
    SetDefaultBrowserForm(S("TBrowseWebRapInstellingsgroepForm"));

    CDSIGV = CreateClientDataSet(S(cIGVProvider), S("CDSIGV"));
    CDSIGV->SetIDField(S("IGV_ID"));
    CDSIGV->Sort(S("IGV_CODE"));
    // A new record takes its group from the parameter the list was opened with, not from another
    // record, so this also works in an empty list.
    CDSIGV->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("IGV_INSTELLINGGROEP_FK"))->SetValue(CDSIGV->ParamByName(S("IG_ID"))->Value());
        dataSet.FieldByName(S("IGV_FLAGS"))->SetAsInteger(0);
    };
    // The code is trimmed before the test, so one of only spaces counts as empty. When both values
    // are missing, the code is the one reported.
    CDSIGV->BeforePost = [](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("IGV_CODE"))->AsString().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("De code is verplicht."));
        if (dataSet.FieldByName(S("IGV_OFFICIEELVAK_FK"))->IsNull())
            Qumoutils::RaiseClientError(S("Het officieel vak is verplicht."));
    };
    CDSIGV->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IGV_CODE", "Code"},
                                  {"IGV_NAAMGEBRUIKER", "Omschrijving ing vak"},
                                  {"IGV_OFFICIEELVAK_FK", "Officieel vak"},
                                  {"OV_CODE", "Code officieel vak"},
                                  {"OV_OMSCHRIJVING", "Officieel vak"}});
        dataSet.HideFields({"IGV_ID", "IGV_OFFICIEELVAK_FK", "IGV_FLAGS", "IGV_INSTELLINGGROEP_FK", "IGV_VERANDERDDOOR",
                            "IGV_VERANDERDOP"});
    };
    CDSIGV->AfterScroll = [this](TDataSet&) { UpdateActions(); };
    DSIGV = CreateDataSource(CDSIGV);
    SetMainDataSource(DSIGV);
    SetStatusFields({S("IGV_CODE"), S("OV_OMSCHRIJVING")});
    SetRecordDescriptionEvent(CDSIGV, [](TDataSet& dataSet) {
        return S("Instellinggroep ingerichte vakken ") + dataSet.FieldByName(S("IGV_CODE"))->AsString();
    });
    SetMasterKey(CDSIGV, S("IG_ID"));

    CDSOffVak = CreateClientDataSet(S(cOffVakProvider), S("CDSOffVak"));
    CDSOffVak->SetIDField(S("OV_ID"));
    CDSOffVak->SetReadOnly(true);
    CDSOffVak->Sort(S("OV_CODE"));
    SetMasterKey(CDSOffVak, S("IG_ID"));

    CDSMogelijkeVakken = CreateClientDataSet(S(cMogelijkProvider), S("CDSMogelijkeVakken"));
    CDSMogelijkeVakken->SetIDField(S("IV_ID"));
    CDSMogelijkeVakken->SetReadOnly(true);
    // Sorted on code and then institution, so the same code from several institutions stands
    // together, ready to be bundled.
    CDSMogelijkeVakken->Sort(S("IV_CODE;IS_CODE"));
    CDSMogelijkeVakken->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IV_CODE", "Code"}, {"IV_NAAMGEBRUIKER", "Ingericht vak"}, {"IS_CODE", "Instelling"},
                                  {"IS_NAAMGEBRUIKER", "Naam instelling"}});
        dataSet.HideFields({"IV_ID"});
    };
    DSMogelijkeVakken = CreateDataSource(CDSMogelijkeVakken);

    CDSPIGIV = CreateClientDataSet(S(cIGIVProvider), S("CDSPIGIV"));
    CDSPIGIV->SetIDField(S("IGIV_ID"));
    CDSPIGIV->Sort(S("IV_CODE;IS_CODE"));
    // Links a new bundle record to the current main record. The other half of the link,
    // IGIV_INGVAK_FK, comes from the IV_ID copy set on FRSM below.
    CDSPIGIV->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("IGIV_INSTELLINGGROEPINGVAK_FK"))->SetValue(CDSIGV->FieldByName(S("IGV_ID"))->Value());
    };
    CDSPIGIV->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IV_CODE", "Code"}, {"IV_NAAMGEBRUIKER", "Ingericht vak"}, {"IS_CODE", "Instelling"},
                                  {"IS_NAAMGEBRUIKER", "Naam instelling"}});
        dataSet.HideFields({"IGIV_ID", "IGIV_INGVAK_FK", "IGIV_INSTELLINGGROEPINGVAK_FK", "IGIV_VERANDERDDOOR",
                            "IGIV_VERANDERDOP"});
    };
    DSPIGIV = CreateDataSource(CDSPIGIV);

    CDSImport = CreateClientDataSet(S(cImportProvider), S("CDSImport"));
    CDSImport->SetReadOnly(true);

    // Adding goes from the list side to the selection side. The text fields are copied under the
    // same names, while IV_ID goes into the foreign key IGIV_INGVAK_FK.
    FRSM->SetListDatasource(DSMogelijkeVakken);
    FRSM->SetSelectionDatasource(DSPIGIV);
    for (const char* veld : {"IV_CODE", "IV_NAAMGEBRUIKER", "IS_CODE", "IS_NAAMGEBRUIKER"})
        FRSM->AddCopyField(S(veld), S(veld));
    FRSM->AddCopyField(S("IV_ID"), S("IGIV_INGVAK_FK"));
    FRSM->SetUniqueListKey(S("IV_ID"));

    // --- controls
    AImport = Basescreens::NewAction(this, S("Import uit ingerichte vakken"), S("AImport"), [this] { Importeer(); });
    auto* tools = Named<QToolBar>(S("TBVakken"), this);
    tools->addActions(RecordActions());
    tools->addSeparator();
    tools->addAction(AImport);
    LOmschrijving = new QLabel(this);
    LOmschrijving->setObjectName(S("LOmschrijving"));
    auto* grid = Named<TQumoDBgrid>(S("GIGV"), this);
    grid->SetDataSource(DSIGV);

    FPages = Named<QTabWidget>(S("PCDetails"), this);
    auto* fiche = new QWidget(FPages);
    auto* ficheLayout = new QFormLayout(fiche);
    auto* code = Named<TQumoDBEdit>(S("EDCode"), fiche);
    code->Bind(DSIGV, S("IGV_CODE"));
    auto* naam = Named<TQumoDBEdit>(S("EDOmschrijving"), fiche);
    naam->Bind(DSIGV, S("IGV_NAAMGEBRUIKER"));
    auto* officieel = Named<TQumoLookupEdit>(S("SCOffVak"), fiche);
    officieel->SetLookupDataSet(CDSOffVak, S("OV_ID"), S("OV_CODE"));
    officieel->Bind(DSIGV, S("IGV_OFFICIEELVAK_FK"));
    officieel->SetRecordForm(S("TOffVakkenForm"));
    ficheLayout->addRow(S("Code"), code);
    ficheLayout->addRow(S("Omschrijving ing vak"), naam);
    ficheLayout->addRow(S("Officieel vak"), officieel);
    FPages->addTab(fiche, S("Fiche"));

    auto* details = new QWidget(FPages);
    auto* mogelijk = Named<TQumoDBgrid>(S("GMogelijkeVakken"), details);
    mogelijk->SetDataSource(DSMogelijkeVakken);
    // A double click does not pass through the enabled state of the buttons, which is why
    // Toevoegen and Verwijderen ask FRSM themselves.
    mogelijk->OnDblClick = Guarded([this] { Toevoegen(); });
    auto* gebundeld = Named<TQumoDBgrid>(S("GIGIV"), details);
    gebundeld->SetDataSource(DSPIGIV);
    gebundeld->OnDblClick = Guarded([this] { Verwijderen(); });
    const auto knop = [this, details](TAdminBitmapType glyph, const char* naam, const char* hint,
                                      void (TEntiteitVakkenForm::*stap)()) {
        auto* b = Named<QPushButton>(S(naam), Basescreens::AdminIcon(glyph), QString(), details);
        b->setToolTip(S(hint));
        connect(b, &QPushButton::clicked, this, Guarded([this, stap] { (this->*stap)(); }));
        return b;
    };
    BToevoegen = knop(TAdminBitmapType(11), "BToevoegen", "Toevoegen", &TEntiteitVakkenForm::Toevoegen);
    BAllesToevoegen = knop(TAdminBitmapType(13), "BAllesToevoegen", "Alles toevoegen", &TEntiteitVakkenForm::AllesToevoegen);
    BVerwijderen = knop(TAdminBitmapType(12), "BVerwijderen", "Verwijderen", &TEntiteitVakkenForm::Verwijderen);
    BAllesVerwijderen =
        knop(TAdminBitmapType(14), "BAllesVerwijderen", "Alles verwijderen", &TEntiteitVakkenForm::AllesVerwijderen);
    auto* knoppen = new QVBoxLayout;
    knoppen->addStretch(1);
    for (QPushButton* b : {BToevoegen, BAllesToevoegen, BVerwijderen, BAllesVerwijderen})
        knoppen->addWidget(b);
    knoppen->addStretch(1);
    auto* links = new QVBoxLayout;
    links->addWidget(new QLabel(S("Mogelijke vakken"), details));
    links->addWidget(mogelijk, 1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(new QLabel(S("Gebundelde vakken"), details));
    rechts->addWidget(gebundeld, 1);
    auto* detailLayout = new QHBoxLayout(details);
    detailLayout->addLayout(links, 1);
    detailLayout->addLayout(knoppen);
    detailLayout->addLayout(rechts, 1);
    FPages->addTab(details, S("Details"));
    // Connected after both pages are in: QTabWidget also signals when its first page is added, and
    // that must not reach PageChanged while the form is being built.
    connect(FPages, &QTabWidget::currentChanged, this, [this](int index) { RunUserAction([this, index] { PageChanged(index); }); });

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(grid);
    splitter->addWidget(FPages);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addWidget(LOmschrijving);
    layout->addWidget(splitter, 1);
    resize(900, 600);
    ToonOmschrijving();
    UpdateActions();
}

TEntiteitVakkenForm::~TEntiteitVakkenForm() = default;

void TEntiteitVakkenForm::InitDataModule() {}

// Without IG_ID the master cannot feed the datasets keyed on it, so it is refused before the base
// class takes it over.
void TEntiteitVakkenForm::DoSetMasterBrowser(TDataSource* master)
{
    if (FindDataSourceWithField(master, S("IG_ID")) == nullptr)
        Qumoutils::RaiseClientError(S("Interne fout: Veld IG_ID niet gevonden"));
    TQumoDBForm::DoSetMasterBrowser(master);
}

void TEntiteitVakkenForm::ToonOmschrijving()
{
    LOmschrijving->setText(S("Dit scherm wordt gebruikt om ingerichte vakken van verschillende instellingen\n"
                             "die tot de entiteit behoren te bundelen tot één ingerichte vak."));
    AImport->setToolTip(S("Al de ingerichte vakken van de deelnemende instellingen \n"
                          "waarvan de code en het officieel vak hetzelfde is, bundelen tot één ingericht vak"));
}

void TEntiteitVakkenForm::showEvent(QShowEvent* event)
{
    ToonOmschrijving();
    TQumoDBForm::showEvent(event);
}

void TEntiteitVakkenForm::PageChanged(int index)
{
    KoppelDetails(index == cTabDetails);
}

// Opens or closes the two detail lists as a pair. Asking for the state that already holds does
// nothing, so open lists are not read again.
void TEntiteitVakkenForm::KoppelDetails(bool koppel)
{
    if (koppel == FGekoppeld)
        return;
    FGekoppeld = koppel;
    if (koppel) {
        // The master is set before Open, so that the first read is already limited to the current
        // IGV_ID.
        CDSMogelijkeVakken->SetMasterdataSource(DSIGV, S("IGV_ID"));
        CDSPIGIV->SetMasterdataSource(DSIGV, S("IGV_ID"));
        CDSMogelijkeVakken->Open();
        CDSPIGIV->Open();
    } else {
        // Detached before closing, so the lists no longer follow the current record of the main
        // grid.
        CDSMogelijkeVakken->SetMasterdataSource(nullptr, QString());
        CDSPIGIV->SetMasterdataSource(nullptr, QString());
        CDSMogelijkeVakken->Close();
        CDSPIGIV->Close();
    }
    UpdateActions();
}

// Runs after a transfer that changed something. Just the candidates are read again; the bundled
// list was changed through FRSM itself.
void TEntiteitVakkenForm::NaSelectie()
{
    CDSMogelijkeVakken->Close();
    CDSMogelijkeVakken->Open();
    UpdateActions();
}

void TEntiteitVakkenForm::Toevoegen()
{
    // SelectCurrent is reached only if FRSM allows it, and the reread only if SelectCurrent
    // reports success.
    if (FRSM->GetAllowSelectCurrent() && FRSM->SelectCurrent())
        NaSelectie();
}

void TEntiteitVakkenForm::AllesToevoegen()
{
    // SelectAll gives a count: 0 means nothing was moved and the lists stay as they are.
    if (FRSM->GetAllowSelectAll() && FRSM->SelectAll() > 0)
        NaSelectie();
}

void TEntiteitVakkenForm::Verwijderen()
{
    if (FRSM->GetAllowUnSelectCurrent() && FRSM->UnSelectCurrent())
        NaSelectie();
}

void TEntiteitVakkenForm::AllesVerwijderen()
{
    if (FRSM->GetAllowUnSelectAll() && FRSM->UnSelectAll() > 0)
        NaSelectie();
}

void TEntiteitVakkenForm::Importeer()
{
    // The group comes from the dataset parameter, so an empty list can be filled too. Null, 0 or a
    // negative value counts as no group, and nothing happens.
    const QVariant groep = CDSIGV->ParamByName(S("IG_ID"))->Value();
    if (groep.isNull() || groep.toInt() <= 0)
        return;
    CDSImport->Close();
    CDSImport->ParamByName(S("IG_ID"))->SetValue(groep);
    // Opening is what runs the import: the provider does the work for the given IG_ID, and the
    // result is closed unread. The parameter has to be set before it.
    CDSImport->Open();
    CDSImport->Close();
    CDSIGV->Close();
    CDSIGV->Open();
    // Uncoupled lists are closed and get read when the Details page is opened, so only coupled
    // ones are refreshed here.
    if (FGekoppeld) {
        CDSMogelijkeVakken->Close();
        CDSMogelijkeVakken->Open();
        CDSPIGIV->Close();
        CDSPIGIV->Open();
    }
}

void TEntiteitVakkenForm::UpdateActions()
{
    // AfterScroll is hooked up early in the constructor, well before the buttons are made; until
    // then there is nothing to set.
    if (!BToevoegen)
        return;
    // On the Fiche page FGekoppeld is false, so the four buttons are off and FRSM is not asked.
    BToevoegen->setEnabled(FGekoppeld && FRSM->GetAllowSelectCurrent());
    BAllesToevoegen->setEnabled(FGekoppeld && FRSM->GetAllowSelectAll());
    BVerwijderen->setEnabled(FGekoppeld && FRSM->GetAllowUnSelectCurrent());
    BAllesVerwijderen->setEnabled(FGekoppeld && FRSM->GetAllowUnSelectAll());
}
