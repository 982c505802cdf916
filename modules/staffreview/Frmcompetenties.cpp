/*
 * Builds three screens around competences, with the dialog and the picker they use. In the
 * catalogue a detail set follows the current competence: scrolling, posting and opening re-query
 * the indicators by CP_ID, so a new competence has to be posted before indicators can hang on it.
 * The two requirement screens share a base class that puts a filtered, read-only picker beside the
 * stored rows; a selection manager copies the picked key into a new row, which is posted at once.
 * The names in those rows come from a map the picker fills on opening, so its list must be open
 * first.
 */
#include "Frmcompetenties.h"

#include "Competentieregels.h"
#include "Recordkeys.h"
#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

bool Bewerkt(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

} // namespace

// --- the catalogue

TCompetentiesFicheForm::TCompetentiesFicheForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Extra: Competenties"));
    SetTabCaption(S("Competenties"));
    SetGroup(S("Personeel"));
    FCompetenties = CreateClientDataSet(S("DSPCompetenties"), S("CDSCompetenties"));
    Recordkeys::SetKeyAndStamp(FCompetenties, "CP_");
    FCompetenties->SetIndexFieldNames(S("CP_VOLGORDE"));
    FCompetenties->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"CP_CLUSTER", "Cluster"},
                                  {"CP_VOLGORDE", "Volgorde"},
                                  {"CP_CODE", "Code"},
                                  {"CP_NAAM", "Naam"},
                                  {"CP_DEFINITIE", "Definitie"}});
        // Everything is hidden first and the five wanted fields are then shown, so a field the
        // provider gains later stays out of the grid until it is named here.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        for (const char* name : {"CP_CLUSTER", "CP_VOLGORDE", "CP_CODE", "CP_NAAM", "CP_DEFINITIE"})
            dataSet.FieldByName(S(name))->SetVisible(true);
    };
    FCompetenties->OnNewRecord = [](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("CP_FLAGS"))->IsNull())
            dataSet.FieldByName(S("CP_FLAGS"))->SetAsInteger(0);
        dataSet.FieldByName(S("CP_TYPE"))->SetAsInteger(0);
    };
    auto* bron = CreateDataSource(FCompetenties);
    SetMainDataSource(bron);
    FIndicatoren = CreateClientDataSet(S("DSPCompetentieIndicatoren"), S("CDSIndicatoren"));
    Recordkeys::SetKeyAndStamp(FIndicatoren, "CPD_");
    FIndicatoren->SetIndexFieldNames(S("CPD_VOLGORDE"));
    FIndicatoren->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"CPD_VOLGORDE", "Volgorde"}, {"CPD_OMSCHRIJVING", "Omschrijving"}});
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        for (const char* name : {"CPD_VOLGORDE", "CPD_OMSCHRIJVING"})
            dataSet.FieldByName(S(name))->SetVisible(true);
    };
    FIndicatoren->OnNewRecord = [this](TDataSet& dataSet) {
        // The link is read from the current competence at the moment of insertion. That has to be
        // the stored record the list was loaded for, which is why a pending competence is posted
        // first.
        dataSet.FieldByName(S("CPD_COMPETENTIE_FK"))->SetValue(FCompetenties->FieldByName(S("CP_ID"))->Value());
        dataSet.FieldByName(S("CPD_VOLGORDE"))->SetAsInteger(Competentieregels::NieuweVolgorde(dataSet.RecordCount()));
    };
    auto* indicatoren = CreateDataSource(FIndicatoren);
    // The indicators follow the current competence.
    const auto volg = [this](TDataSet& dataSet) {
        // A competence being inserted is not stored yet, so the list is not queried for it; once
        // it is posted the state has left dsInsert and AfterPost comes here again.
        if (dataSet.State() == dsInsert)
            return;
        // The parameter is used when the query opens, so the set is closed, given the key and
        // opened again. An empty catalogue gives -1, which stands for no competence, and the set
        // still ends up open.
        FIndicatoren->Close();
        FIndicatoren->ParamByName(S("CP_ID"))->SetValue(dataSet.IsEmpty() ? QVariant(-1)
                                                                            : dataSet.FieldByName(S("CP_ID"))->Value());
        FIndicatoren->Open();
    };
    FCompetenties->AfterScroll = volg;
    FCompetenties->AfterPost = volg;
    // The init-capture copies the earlier handler before the assignment replaces it; reading
    // FCompetenties->AfterOpen inside the lambda instead would make it call itself. The explicit
    // call to volg loads the indicators on opening without relying on a scroll event, also for an
    // empty catalogue.
    FCompetenties->AfterOpen = [after = FCompetenties->AfterOpen, volg](TDataSet& dataSet) {
        after(dataSet);
        volg(dataSet);
    };

    auto* grid = Schermdelen::Grid(this, "DBGCompetenties", bron);
    grid->SetReadOnly(true);

    FPages = Named<QTabWidget>(S("PCCompetentie"), this);
    auto* fiche = new QWidget(FPages);
    auto* form = new QFormLayout(fiche);
    auto* cluster = Schermdelen::Codelijst(fiche, "CBCluster", "CPCL", bron, "CP_CLUSTER_FKP");
    form->addRow(S("&Cluster"), cluster);
    const auto edit = [&](const char* name, const char* field, int lengte) {
        auto* e = Named<TQumoDBEdit>(S(name), fiche);
        if (lengte > 0)
            e->setMaxLength(lengte);
        e->Bind(bron, S(field));
        return e;
    };
    form->addRow(S("C&ode"), edit("EDCode", "CP_CODE", 10));
    form->addRow(S("N&aam"), edit("EDNaam", "CP_NAAM", 50));
    form->addRow(S("V&olgorde"), edit("EDVolgorde", "CP_VOLGORDE", 0));
    auto* definitie = Schermdelen::Veld<TQumoDBMemo>(fiche, "MDefinitie", bron, "CP_DEFINITIE");
    form->addRow(S("De&finitie"), definitie);
    auto* technisch =
        Schermdelen::Vlag(fiche, "CBTechnisch", S("&Technische competentie"), bron, "CP_FLAGS", 0);
    form->addRow(QString(), technisch);
    FPages->addTab(fiche, S("Fiche"));
    auto* page = new QWidget(FPages);
    auto* pageLayout = new QVBoxLayout(page);
    auto* indicatorGrid = Schermdelen::Grid(page, "DBGIndicatoren", indicatoren);
    indicatorGrid->SetReadOnly(false);
    indicatorGrid->SetEditColumn(S("CPD_VOLGORDE"));
    indicatorGrid->SetEditColumn(S("CPD_OMSCHRIJVING"));
    FSnel = Named<QAction>(S("ASnelAanmaken"), S("Snel indicator lijnen aanmaken"), this);
    connect(FSnel, &QAction::triggered, this, Guarded([this] { SnelAanmakenClick(); }));
    auto* snelKnop = Named<QPushButton>(S("BSnelAanmaken"), S("Snel indicator lijnen aanmaken"), page);
    connect(snelKnop, &QPushButton::clicked, FSnel, &QAction::trigger);
    pageLayout->addWidget(indicatorGrid, 1);
    pageLayout->addWidget(snelKnop);
    FPages->addTab(page, S("Indicatoren"));
    // Changing pages stores the pending competence, so that the indicators page works with a saved
    // CP_ID; AfterPost then reloads the list. Connected after both addTab calls, because adding
    // the first page to a QTabWidget already emits currentChanged. The signal follows the switch,
    // so the new page is already showing when Post runs.
    connect(FPages, &QTabWidget::currentChanged, this, Guarded([this] {
                if (Bewerkt(*FCompetenties))
                    FCompetenties->Post();
            }));

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(grid);
    splitter->addWidget(FPages);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBCompetenties")));
    layout->addWidget(splitter, 1);
    resize(900, 650);
}

void TCompetentiesFicheForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    FCompetenties->Open();
}

void TCompetentiesFicheForm::SnelAanmakenClick()
{
    // Without a current competence there is no CP_ID to attach lines to, so the dialog is not
    // shown at all.
    if (!FCompetenties->Active() || FCompetenties->IsEmpty())
        return;
    TIndicatorenSnelleAanmaakForm dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    MaakIndicatoren(dialog.Lijnen());
}

void TCompetentiesFicheForm::MaakIndicatoren(const QStringList& lijnen)
{
    // Posting first gives the lines a stored competence. It also runs AfterPost, which reloads the
    // indicators; done after an Append, that reload would close the set under the new row.
    if (Bewerkt(*FCompetenties))
        FCompetenties->Post();
    if (!FIndicatoren->Active())
        FIndicatoren->Open();
    for (const QString& lijn : Competentieregels::SnelleLijnen(lijnen.join(u'\n'))) {
        // Append fires OnNewRecord, which fills the link and the order number; posting inside the
        // loop lets the next row count this one. If a Post throws, the lines before it remain
        // stored.
        FIndicatoren->Append();
        // Text beyond 255 characters is dropped silently: a line of 300 characters keeps its first
        // 255.
        FIndicatoren->FieldByName(S("CPD_OMSCHRIJVING"))->SetAsString(lijn.left(255));
        FIndicatoren->Post();
    }
}

TIndicatorenSnelleAanmaakForm::TIndicatorenSnelleAanmaakForm(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Competentieindicatoren - snelle aanmaak"));
    FMemo = Named<QPlainTextEdit>(S("MLijnen"), this);
    FOK = Named<QPushButton>(S("BOK"), S("&OK"), this);
    connect(FOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* annuleren = Named<QPushButton>(S("BAnnuleren"), S("&Annuleren"), this);
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(FOK);
    knoppen->addWidget(annuleren);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FMemo, 1);
    layout->addLayout(knoppen);
    resize(500, 400);
}

// Splits at every line break and keeps empty parts: "a", an empty line and "b" give three entries,
// and an empty memo gives one empty entry rather than an empty list.
QStringList TIndicatorenSnelleAanmaakForm::Lijnen() const
{
    return FMemo->toPlainText().split(u'\n');
}

void TIndicatorenSnelleAanmaakForm::SetLijnen(const QStringList& lijnen)
{
    FMemo->setPlainText(lijnen.join(u'\n'));
}

// --- the picker

TSelectCompetentieFrame::TSelectCompetentieFrame(TQumoForm& form, QWidget* parent) : QWidget(parent)
{
    setObjectName(S("FrSelectCompetentie"));
    setWindowTitle(S("Beschikbare competenties"));
    FLijst = form.CreateClientDataSet(S("DSPSelectCompetentie"), S("CDSSelectCompetenties"));
    FLijst->SetReadOnly(true);
    FLijst->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels(
            {{"CP_VOLGORDE", "Volgorde"}, {"CP_CLUSTER", "Cluster"}, {"CP_CODE", "Code"}, {"CP_NAAM", "Naam"}});
        dataSet.HideFields({"CP_ID", "CP_CLUSTER_FKP", "CP_FLAGS"});
        // Cleared on every opening, so names from an earlier load do not linger; an unknown id
        // yields an empty string from Naam.
        FNamen.clear();
        // The names must cover competences the filter hides too, since the required rows may refer
        // to them. The filter is therefore lifted for the walk and put back to its earlier state
        // afterwards.
        const bool gefilterd = dataSet.Filtered();
        dataSet.SetFiltered(false);
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            FNamen.insert(dataSet.FieldByName(S("CP_ID"))->AsLargeInt(), dataSet.FieldByName(S("CP_NAAM"))->AsString());
        dataSet.SetFiltered(gefilterd);
        dataSet.First();
    };
    // Reads the criteria live from widgets that are created further down, so the list must not be
    // opened before this constructor has finished.
    FLijst->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        accept = Competentieregels::CompetentieToont(dataSet.FieldByName(S("CP_CLUSTER_FKP"))->AsLargeInt(),
                                                     dataSet.FieldByName(S("CP_NAAM"))->AsString(),
                                                     FCluster->GetLookupID(), FOmschrijving->text());
    };
    FLijst->SetFiltered(true);
    FDSLijst = form.CreateDataSource(FLijst);
    FGrid = Schermdelen::Grid(this, "DBGSelectCompetenties", FDSLijst);
    FGrid->SetReadOnly(true);
    FCluster = Named<TQumoParamLookupCombo>(S("CBCluster"), this);
    FCluster->SetParamType(S("CPCL"));
    connect(FCluster, &QComboBox::currentIndexChanged, this, [this] { Filter(); });
    FOmschrijving = Named<QLineEdit>(S("EDOmschrijving"), this);
    connect(FOmschrijving, &QLineEdit::textChanged, this, [this] { Filter(); });
    auto* filter = new QGroupBox(S("Fi&lter:"), this);
    auto* filterLayout = new QFormLayout(filter);
    filterLayout->addRow(S("Cl&uster"), FCluster);
    filterLayout->addRow(S("O&mschrijving"), FOmschrijving);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(S("Beschikbare competenties"), this));
    layout->addWidget(FGrid, 1);
    layout->addWidget(filter);
}

void TSelectCompetentieFrame::Filter()
{
    if (FLijst->Active())
        FLijst->RefreshFilter();
}

// --- the competences of a function and of a staff function

TCompetentieKeuzeForm::TCompetentieKeuzeForm(QWidget* parent, const QString& provider, const QString& prefix,
                                             const QString& masterKey, const QString& masterVeld, const QString& titel)
    : TQumoDBForm(parent), FPrefix(prefix), FManager(std::make_unique<TRecSelectionManager>())
{
    SetGroup(S("Personeel"));
    FPicker = new TSelectCompetentieFrame(*this, this);
    FRijen = CreateClientDataSet(provider, S("CDSRijen"));
    // Field names are built from the prefix: with "PSC", Veld("ID") gives PSC_ID, with "FBC" it
    // gives FBC_ID. The provider's fields have to follow that pattern.
    FRijen->SetIDField(Veld("ID"));
    FRijen->SetChangedByField(Veld("VERANDERDDOOR"));
    FRijen->SetChangedOnField(Veld("VERANDERDOP"));
    FRijen->AddCalcField(S("CP_NAAM"), TFieldType::ftString, 120);
    // The name is calculated from the picker's map by COMPETENTIE_FK, and comes out empty for a
    // competence the catalogue does not hold.
    FRijen->OnCalcFields = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("CP_NAAM"))
            ->SetAsString(FPicker->Naam(dataSet.FieldByName(Veld("COMPETENTIE_FK"))->AsLargeInt()));
    };
    // Fills the map before the first row is calculated; without it the names would come out blank.
    FRijen->BeforeOpen = [this](TDataSet&) {
        if (!FPicker->CDSCompetenties()->Active())
            FPicker->CDSCompetenties()->Open();
    };
    FRijen->AfterOpen = [this](TDataSet& dataSet) {
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        dataSet.FieldByName(S("CP_NAAM"))->SetVisible(true);
        dataSet.FieldByName(S("CP_NAAM"))->SetDisplayLabel(S("Competentie"));
        UpdateButtons();
    };
    // masterKey and masterVeld are captured by value, because the constructor's reference
    // parameters are gone by the time a row is added. For a function definition the parameter
    // FB_ID goes into FBC_FUNCTIEBESCHRIJVING_FK.
    FRijen->OnNewRecord = [this, masterKey, masterVeld](TDataSet& dataSet) {
        dataSet.FieldByName(masterVeld)->SetValue(FRijen->ParamByName(masterKey)->Value());
        // The FLAGS field is optional: FindField gives null when the rows lack it, and the step is
        // skipped.
        if (TField* flags = dataSet.FindField(Veld("FLAGS")))
            flags->SetAsInteger(0);
    };
    FBron = CreateDataSource(FRijen);
    FBron->OnDataChange = [this](TDataSource&, TField*) { UpdateButtons(); };
    FPicker->DSCompetenties()->OnDataChange = [this](TDataSource&, TField*) { UpdateButtons(); };
    SetMainDataSource(FBron);
    SetMasterKey(FRijen, masterKey);

    FManager->SetListDatasource(FPicker->DSCompetenties());
    FManager->SetSelectionDatasource(FBron);
    FManager->AddCopyField(S("CP_ID"), Veld("COMPETENTIE_FK"));
    FManager->AfterSelect = [](TDataSet&, TDataSet& selection) {
        if (Bewerkt(selection))
            selection.Post();
    };

    FGrid = Schermdelen::Grid(this, "DBGRijen", FBron);
    FGrid->SetReadOnly(true);
    FGrid->OnDblClick = Guarded([this] { Verwijderen(); });
    FPicker->DBGCompetenties()->OnDblClick = Guarded([this] { Toevoegen(); });
    FToevoegen = Named<QPushButton>(S("BToevoegen"), S(">"), this);
    FToevoegen->setToolTip(S("Geselecteerde lijn toevoegen"));
    connect(FToevoegen, &QPushButton::clicked, this, Guarded([this] { Toevoegen(); }));
    FVerwijderen = Named<QPushButton>(S("BVerwijderen"), S("<"), this);
    FVerwijderen->setToolTip(S("Geselecteerde lijn verwijderen"));
    connect(FVerwijderen, &QPushButton::clicked, this, Guarded([this] { Verwijderen(); }));

    // A derived form adds a row to this panel and casts its layout to QFormLayout, so the layout
    // type must stay.
    FDetail = new QWidget(this);
    auto* detail = new QFormLayout(FDetail);
    auto* niveau = Named<TQumoParamLookupCombo>(S("CBNiveau"), FDetail);
    niveau->SetParamType(S("CPVN"));
    niveau->Bind(FBron, Veld("VEREISTNIVEAU_FKP"));
    detail->addRow(S("&Gewenst niveau"), niveau);
    auto* behalen = Named<TQumoParamLookupCombo>(S("CBBehalen"), FDetail);
    behalen->SetParamType(S("CPNB"));
    behalen->Bind(FBron, Veld("NIVEAUBEHALENOP_FKP"));
    detail->addRow(S("Beh&alen tegen"), behalen);

    auto* knoppen = new QVBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(FToevoegen);
    knoppen->addWidget(FVerwijderen);
    knoppen->addStretch(1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(new QLabel(titel, this));
    rechts->addWidget(FGrid, 1);
    rechts->addWidget(FDetail);
    auto* midden = new QHBoxLayout;
    midden->addWidget(FPicker, 1);
    midden->addLayout(knoppen);
    midden->addLayout(rechts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBRijen")));
    layout->addLayout(midden, 1);
    resize(1000, 600);
    UpdateButtons();
}

// Defined here because the header only forward-declares TRecSelectionManager, and unique_ptr needs
// the complete type to delete it.
TCompetentieKeuzeForm::~TCompetentieKeuzeForm() = default;

void TCompetentieKeuzeForm::UpdateButtons()
{
    // Data events can arrive while the constructor is still busy; until the buttons exist there is
    // nothing to set.
    if (!FToevoegen)
        return;
    FToevoegen->setEnabled(FManager->GetAllowSelectCurrent());
    FVerwijderen->setEnabled(FManager->GetAllowUnSelectCurrent());
}

bool TCompetentieKeuzeForm::Toevoegen()
{
    // Asked again here, because a double-click on the grid comes in without passing the button's
    // enabled state.
    if (!FManager->GetAllowSelectCurrent())
        return false;
    const bool gedaan = FManager->SelectCurrent();
    UpdateButtons();
    return gedaan;
}

bool TCompetentieKeuzeForm::Verwijderen()
{
    if (!FManager->GetAllowUnSelectCurrent())
        return false;
    const bool gedaan = FManager->UnSelectCurrent();
    UpdateButtons();
    return gedaan;
}

TFunctieCompetentiesForm::TFunctieCompetentiesForm(QWidget* parent)
    : TCompetentieKeuzeForm(parent, S("DSPFunctieCompetenties"), S("FBC"), S("FB_ID"), S("FBC_FUNCTIEBESCHRIJVING_FK"),
                            S("Competenties vereist voor &functie"))
{
    SetCaption(S("Extra: Functiedefinitie - competenties"));
    SetTabCaption(S("Functiedefinitie - competenties"));
    SetDefaultBrowserForm(S("TFunctieDefinitiesForm"));
}

TPersoneelCompetentiesForm::TPersoneelCompetentiesForm(QWidget* parent)
    : TCompetentieKeuzeForm(parent, S("DSPPersoneelCompetenties"), S("PSC"), S("DU_ID"), S("PSC_DIENSTVERBANDFUNCTIE_FK"),
                            S("Gewenste competenties in f&unctie"))
{
    // Rows hang on DU_ID instead of FB_ID, so two staff members with the same function keep
    // separate lists.
    SetCaption(S("PS Functies personeelslid - competenties"));
    SetTabCaption(S(" Functies personeelslid - competenties"));
    SetDefaultBrowserForm(S("TDienstverbandFunctiesForm"));
    BToevoegen()->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    BVerwijderen()->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    auto* opmerking = Named<TQumoDBMemo>(S("MOpmerking"), DetailPanel());
    opmerking->Bind(Bron(), S("PSC_OPMERKING"));
    static_cast<QFormLayout*>(DetailPanel()->layout())->addRow(S("&Opmerking"), opmerking);
}
