/*
 * Lets the user check card registrations against time windows and turn the outcome into absence
 * codes, per institution, date and ticked classes. The institution and the date load the class
 * list; Nakijken() sends the choices to PrepareJob and opens FData on the rows prepared under
 * FJobID. The two result tabs show that one dataset through different filters, set by
 * TabGekozen(). Verwerken() runs the job for one kind of row under the same number and reads the
 * rows again, so it builds on an earlier Nakijken(). Changes of input end in UpdateActions(),
 * which decides what can be clicked.
 */
#include "Frmaanwezigprikking.h"

#include "Screenrights.h"
#include "Frmtijdsvenster.h"
#include "Kaartregels.h"
#include "Regbadges.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr auto cKlassenProvider = "DSPSelectKlasTijdsVenster";
constexpr auto cVenstersProvider = "DSPSelectTijdsvenster";
constexpr auto cCodesProvider = "DSPSelectAfwezigheidsCode";
constexpr auto cGroepenProvider = "ParmDropDown";
constexpr auto cDataProvider = "DSPRegistratieAfwezig";
// Applied each time the codes are opened, so the user can choose from no other codes than these.
constexpr auto cCodeFilter = "AC_ZEROZU = 'L'";
// The code that is preselected for a newly chosen institution, if the filter leaves it in the
// list.
constexpr auto cTeLaatCode = "L";
constexpr auto cGroepenSleutel = "Groepen";
// The time edits of the conversion: hours and minutes, the hours' first
// digit optional.
constexpr auto cTijdMasker = "09:99;_";
// These numbers are the order in which the tabs are added and also the index into FGrids, FAlles,
// FNiets and FVerwerken. Moving a tab means changing all of them together.
constexpr int cTabSelectie = 0;
constexpr int cTabTelaat = 1;
constexpr int cTabAfwezigen = 2;

// With an input mask an empty edit still returns the colon from text(), so the times are read
// through Tijden() and not from the edits directly.
QLineEdit* TijdEdit(QWidget* owner, const char* name)
{
    auto* edit = Named<QLineEdit>(S(name), owner);
    edit->setInputMask(S(cTijdMasker));
    edit->setMaximumWidth(70);
    return edit;
}

} // namespace

// The datasets come first, because the controls are bound to them, and the tabs last. No dataset
// is opened here: that waits for the institution, the date and the group list.
TAanwezigPrikkingForm::TAanwezigPrikkingForm(QWidget* parent) : TQumoDBForm(parent)
{
    Regbadges::Toepassen(*this, StaticClassName());

    // Made before the classes, whose lookup field below refers to it.
    FVensterLookup = CreateClientDataSet(S(cVenstersProvider), S("CDSTijdsvensterLookup"));
    FVensterLookup->SetReadOnly(true);

    FKlassen = CreateClientDataSet(S(cKlassenProvider), S("CDSSelectKlas"));
    FKlassen->SetIDField(S("KL_ID"));
    // The ticks are posted to this dataset but are not meant for the server. Together with the
    // merge in AfterPost this keeps them local.
    FKlassen->SetAutoCommit(false);
    FKlassen->SetCheckField(S("KL_SELECTED"));
    FKlassen->Sort(S("KL_CODE"));
    // Shows the code of the window by looking up KL_TIJDSVENSTER_FK among the TV_ID values. It can
    // find nothing until FVensterLookup is open for the same institution.
    FKlassen->AddLookupField(S("KL_TIJDSVENSTER"), TFieldType::ftString, 10, S("KL_TIJDSVENSTER_FK"), FVensterLookup,
                             S("TV_ID"), S("TV_CODE"));
    FKlassen->AfterOpen = [this](TDataSet& dataSet) {
        // The tick is the grid's check column.
        dataSet.ShowOnlyFields({{"KL_CODE", "Klas"},
                                {"KL_OMSCHRIJVING", "Omschrijving"},
                                {"KL_TIJDSVENSTER", "Tijdsvenster"}});
        // Has to be repeated at each opening, because the field list above includes the column
        // whatever mode is chosen.
        dataSet.FieldByName(S("KL_TIJDSVENSTER"))->SetVisible(FType == 1);
        UpdateActions();
    };
    FKlassen->AfterClose = [this](TDataSet&) { UpdateActions(); };
    // The ticks are the screen's own: nothing to save when it closes.
    FKlassen->AfterPost = [](TDataSet& dataSet) { dataSet.MergeChangeLog(); };
    FDSKlassen = CreateDataSource(FKlassen);

    FCodes = CreateClientDataSet(S(cCodesProvider), S("CDSAfwCodes"));
    FCodes->SetReadOnly(true);
    FCodes->Sort(S("AC_CODE"));
    FCodes->ParamByName(S("Kalender"))->SetValue(S("-"));
    FCodes->ParamByName(S("Leerling"))->SetValue(S("+"));
    // The preselection depends on the rows that came in, so it is done after each opening and not
    // once here.
    FCodes->AfterOpen = [this](TDataSet& dataSet) { CodesOpened(dataSet); };

    FGroepenCodes = CreateClientDataSet(S(cGroepenProvider), S("CDSGroepen"));
    FGroepenCodes->SetReadOnly(true);
    FGroepenCodes->ParamByName(S("P_TYPE"))->SetValue(S("CRGR"));
    FGroepenCodes->AfterOpen = [this](TDataSet& dataSet) { BouwGroepen(dataSet); };

    FData = CreateClientDataSet(S(cDataProvider), S("CDSData"));
    FData->SetIDField(S("J_ID"));
    FData->AfterOpen = [this](TDataSet& dataSet) {
        // The tick ("?") is the grid's check column.
        dataSet.ShowOnlyFields({{"J_TEXT1", "Naam"},
                                {"J_TEXT2", "Voornaam"},
                                {"J_TEXT3", "Stamboeknummer"},
                                {"J_SHORTTEXT1", "Klas"},
                                {"J_SHORTTEXT2", "Afwezigcode"},
                                {"J_DATE1", "Tijdstip"}});
        dataSet.SetDisplayLabels({{"J_ID", "Id"}, {"J_TYPERECORD", "Type"}, {"J_BOOLEAN1", "?"}});
        dataSet.FieldByName(S("J_DATE1"))->SetDisplayFormat(S("hh:nn:ss"));
        // The time of registration is shown for late pupils alone. The event can rely on FTabs,
        // because FData is first opened by Nakijken(), long after the constructor.
        dataSet.FieldByName(S("J_DATE1"))->SetVisible(FTabs->currentIndex() == cTabTelaat);
        UpdateActions();
    };
    FData->AfterClose = [this](TDataSet&) { UpdateActions(); };
    // On the result tabs a row with a code of its own is done.
    FData->BeforeEdit = [this](TDataSet&) {
        if (!RijVrij())
            throw EAbort();
    };
    FDSData = CreateDataSource(FData);
    SetMainDataSource(FDSKlassen);
    Screenrights::NoInsertOrDelete(*this);

    // --- "Selectie"
    auto* selectie = new QWidget(this);
    FInstelling = Named<TQumoLookupEdit>(S("LEinstelling"), selectie);
    // Just the key and display fields are set at this point; there is no list to choose from until
    // the master browser is known.
    FInstelling->SetLookupDataSet(nullptr, S("IS_ID"), S("IS_CODE"));
    FInstelling->OnChange = [this] { RunUserAction([this] { InstellingChange(); }); };
    FDatum = Basescreens::DateBox(selectie, S("DEDatum"));
    // Fires at every keystroke. VernieuwKlassen() ignores a date that is not valid yet, so the
    // classes are not loaded for a half-typed one.
    connect(FDatum, &QLineEdit::textChanged, this, [this] { RunUserAction([this] { VernieuwKlassen(); }); });
    FCode = Named<TQumoCustomLookupEdit>(S("ECodeAfwezig"), selectie);
    FCode->setToolTip(S("Selecteer de toe te kennen afwezigheidscode"));
    FCode->SetLookupDataSet(FCodes, S("AC_ID"), S("AC_CODE"));
    FCode->OnChange = [this] { UpdateActions(); };
    auto* kop = new QFormLayout;
    kop->addRow(S("&Instelling"), FInstelling);
    kop->addRow(S("&Datum"), FDatum);
    kop->addRow(S("&Afwezigheidscode"), FCode);

    auto* modus = new QGroupBox(selectie);
    auto* modusLayout = new QGridLayout(modus);
    FKlasVensters = Named<QRadioButton>(S("RBKlasVensters"), S("Gebruik klas &tijdsvensters"), modus);
    FKlasVensters->setChecked(true);
    FTijden = Named<QRadioButton>(S("RBTijden"), S("&Gebruik onderstaande tijden"), modus);
    // The four radio buttons share one parent, and Qt would let them exclude one another. Two
    // button groups keep the choice of mode apart from the choice of half-day.
    auto* modi = new QButtonGroup(modus);
    modi->addButton(FKlasVensters);
    modi->addButton(FTijden);
    FVoormiddag = Named<QRadioButton>(S("RBVoormiddag"), S("controle vo&ormiddag"), modus);
    FVoormiddag->setChecked(true);
    FNamiddag = Named<QRadioButton>(S("RBNamiddag"), S("controle n&amiddag"), modus);
    auto* dagdelen = new QButtonGroup(modus);
    dagdelen->addButton(FVoormiddag);
    dagdelen->addButton(FNamiddag);
    // One connection is enough: the two modes exclude each other, so this button toggles whichever
    // of them is clicked.
    connect(FKlasVensters, &QRadioButton::toggled, this, [this](bool) { RunUserAction([this] { ModusGekozen(); }); });
    // 1 stands for the morning and 2 for the afternoon in the job data. As the two buttons exclude
    // each other, switching to the afternoon arrives here as false.
    connect(FVoormiddag, &QRadioButton::toggled, this, [this](bool aan) { FVMNM = aan ? 1 : 2; });
    FBegin = TijdEdit(modus, "EBegin");
    FTelaat = TijdEdit(modus, "ETelaat");
    FEinde = TijdEdit(modus, "EEinde");
    // The times count towards whether the check can be started, so every change is weighed again.
    for (QLineEdit* edit : {FBegin, FTelaat, FEinde})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    FKies = Named<QToolButton>(S("BKiesVenster"), modus);
    FKies->setIcon(Basescreens::AdminIcon(abmClock));
    FKies->setToolTip(S("Tijdvenster kiezen uit lijst"));
    connect(FKies, &QToolButton::clicked, this, Guarded([this] { KiesVenster(); }));
    modusLayout->addWidget(FKlasVensters, 0, 0);
    modusLayout->addWidget(FVoormiddag, 0, 1);
    modusLayout->addWidget(FNamiddag, 0, 2);
    modusLayout->addWidget(FTijden, 1, 0);
    const std::pair<const char*, QLineEdit*> tijden[] = {{"Beg&in", FBegin}, {"Te &laat vanaf", FTelaat}, {"Ein&de", FEinde}};
    int kolom = 0;
    auto* tijdenRij = new QHBoxLayout;
    for (const auto& [tekst, edit] : tijden) {
        auto* label = new QLabel(S(tekst), modus);
        label->setBuddy(edit);
        tijdenRij->addWidget(label);
        tijdenRij->addWidget(edit);
        ++kolom;
    }
    tijdenRij->addWidget(FKies);
    tijdenRij->addStretch(1);
    modusLayout->addLayout(tijdenRij, 2, 0, 1, 3);

    FGroepLijst = Named<QListWidget>(S("CLBGroepen"), selectie);
    auto* groepenLabel = new QLabel(S("&Kaartlezers uit groepen:"), selectie);
    groepenLabel->setBuddy(FGroepLijst);

    FKlassenGrid = Named<TQumoDBgrid>(S("GRKlassen"), selectie);
    FKlassenGrid->SetDataSource(FDSKlassen);
    // The grid draws its check boxes from the same field that GetChecked() later reads in
    // Nakijken().
    FKlassenGrid->Model().SetCheckField(S("KL_SELECTED"));
    FKlassenAlles = Named<QPushButton>(S("BKlassenAlles"), S("Selecteer alles"), selectie);
    connect(FKlassenAlles, &QPushButton::clicked, this,
            Guarded([this] { VinkKlassen(true); }));
    FKlassenNiets = Named<QPushButton>(S("BKlassenNiets"), S("Selecteer niets"), selectie);
    connect(FKlassenNiets, &QPushButton::clicked, this,
            Guarded([this] { VinkKlassen(false); }));
    FNakijken = Named<QPushButton>(S("BNakijken"), S("&Nakijken leerlingen"), selectie);
    connect(FNakijken, &QPushButton::clicked, this, Guarded([this] { Nakijken(); }));

    auto* links = new QVBoxLayout;
    links->addLayout(kop);
    links->addWidget(modus);
    links->addWidget(groepenLabel);
    links->addWidget(FGroepLijst, 1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(FKlassenGrid, 1);
    auto* klasKnoppen = new QHBoxLayout;
    klasKnoppen->addWidget(FKlassenAlles);
    klasKnoppen->addWidget(FKlassenNiets);
    klasKnoppen->addStretch(1);
    klasKnoppen->addWidget(FNakijken);
    rechts->addLayout(klasKnoppen);
    auto* selectieLayout = new QHBoxLayout(selectie);
    selectieLayout->addLayout(links, 1);
    selectieLayout->addLayout(rechts, 1);

    // --- "Te laat" and "Afwezigen": the prepared rows of their kind
    FTabs = Named<QTabWidget>(S("PCTabs"), this);
    FTabs->addTab(selectie, S("Selectie"));
    // The selection tab has no such controls. The null entries keep the index in these lists equal
    // to the index of the tab.
    FGrids << nullptr;
    FAlles << nullptr;
    FNiets << nullptr;
    FVerwerken << nullptr;
    const std::pair<const char*, const char*> tabs[] = {{"Te laat", "Telaat"}, {"Afwezigen", "Afwezigen"}};
    for (const auto& [titel, naam] : tabs) {
        auto* tab = new QWidget(FTabs);
        auto* grid = Named<TQumoDBgrid>(S("GR") + S(naam), tab);
        // Both grids hang on the same data source. What tells them apart is the filter that
        // TabGekozen() sets when a tab is chosen.
        grid->SetDataSource(FDSData);
        grid->Model().SetCheckField(S("J_BOOLEAN1"));
        // A row that already has a code cannot be ticked. This is the rule of RijVrij(), applied
        // to any row the grid draws instead of to the current record. A row without values cannot
        // be ticked either.
        grid->Model().OnCanCheckRow = [grid](int row) {
            const QVariantList* values = grid->Model().RowValues(row);
            return values && TGridRow(grid->DataSet(), row, values).AsString(S("J_SHORTTEXT2")).isEmpty();
        };
        // FGrids holds as many entries as there are tabs so far, so its size is the index of the
        // tab being built: 1 gives kind 2 for late, 2 gives kind 1 for absent. It has to be read
        // before the grid is added below.
        const int soort = FGrids.size() == cTabTelaat ? 2 : 1;
        auto* alles = Named<QPushButton>(S("BAlles") + S(naam), S("Selecteer alles"), tab);
        connect(alles, &QPushButton::clicked, this, Guarded([this] { SelecteerResultaten(true); }));
        auto* niets = Named<QPushButton>(S("BNiets") + S(naam), S("Selecteer niets"), tab);
        connect(niets, &QPushButton::clicked, this, Guarded([this] { SelecteerResultaten(false); }));
        auto* verwerken = Named<QPushButton>(S("BVerwerken") + S(naam), S("Verwerken"), tab);
        Basescreens::SetTag(*verwerken, soort);
        // The kind is captured by value, so each button keeps its own after the loop has ended.
        connect(verwerken, &QPushButton::clicked, this, Guarded([this, soort] { Verwerken(soort); }));
        auto* knoppen = new QHBoxLayout;
        knoppen->addWidget(alles);
        knoppen->addWidget(niets);
        knoppen->addStretch(1);
        knoppen->addWidget(verwerken);
        auto* tabLayout = new QVBoxLayout(tab);
        tabLayout->addWidget(grid, 1);
        tabLayout->addLayout(knoppen);
        FTabs->addTab(tab, S(titel));
        FGrids << grid;
        FAlles << alles;
        FNiets << niets;
        FVerwerken << verwerken;
    }
    // Connected after the tabs were added, because adding the first one already changes the
    // current index.
    connect(FTabs, &QTabWidget::currentChanged, this, [this](int index) { RunUserAction([this, index] { TabGekozen(index); }); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FTabs);
    resize(980, 620);
    // Brings FType, the time edits and the buttons in line with the mode ticked above. It touches
    // nearly every control, so it has to stay at the end.
    ModusGekozen();
}

void TAanwezigPrikkingForm::InitDataModule()
{
    // A missing group row is shown; the screen stays without a full list.
    RunUserAction([this] {
        // Opening fills the group list through AfterOpen, so a second call would build it again
        // for nothing.
        if (!FGroepenCodes->Active())
            FGroepenCodes->Open();
    });
}

void TAanwezigPrikkingForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    {
        // Setting the date fires textChanged. FBezig holds back the loading for the length of this
        // block, so that the lookup below, which runs with the date already in place, can bring
        // the institution.
        const QScopedValueRollback<bool> guard(FBezig, true);
        FDatum->SetDate(Adminprefs::WerkDatum().date());
    }
    Adminprefs::InitInstellingLookup(FInstelling, master);
}

void TAanwezigPrikkingForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // The groups are stored as one number with a bit per group, the same form in which the job
    // receives them.
    ini.WriteInteger(section, S(cGroepenSleutel), FGroepen);
}

void TAanwezigPrikkingForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // The move has to precede the reading, so that a value stored under "Settings" is found in
    // this section.
    MoveOldSettings(ini, S("Settings"), section, {S(cGroepenSleutel)});
    // Without a stored value the mask is 1, which ticks the first group alone.
    FGroepen = ini.ReadInteger(section, S(cGroepenSleutel), 1);
    // The settings may arrive before or after the groups were opened. If the list is there already
    // it is built again with the mask just read; otherwise AfterOpen will use that mask.
    if (FGroepenCodes->Active())
        RunUserAction([this] { BouwGroepen(*FGroepenCodes); });
}

void TAanwezigPrikkingForm::InstellingChange()
{
    // The number is compared with the previous one, because reloading for the same institution
    // would lose the ticks and the chosen code.
    const int id = static_cast<int>(FInstelling->GetLookupID());
    if (id == FISID)
        return;
    FISID = id;
    // The windows are reopened before the classes, since the class list looks up its window codes
    // in them.
    FVensterLookup->Close();
    FVensterLookup->ParamByName(S("IS_ID"))->SetValue(FISID);
    FVensterLookup->Open();
    VernieuwKlassen();
    // Reopening runs CodesOpened(), which replaces the chosen code by the default of the new
    // institution.
    FCodes->Close();
    FCodes->ParamByName(S("IS_ID"))->SetValue(FISID);
    FCodes->Open();
    UpdateActions();
}

void TAanwezigPrikkingForm::VernieuwKlassen()
{
    // Set while DoSetMasterBrowser() fills in the date.
    if (FBezig)
        return;
    const QDate datum = FDatum->Date();
    // Without an institution or a valid date the list stays as it was.
    if (FISID > 0 && datum.isValid()) {
        // Compares with the parameters of the last opening. A date that is retyped but ends up the
        // same does not reload the list, which would clear the ticks.
        const bool anders = !FKlassen->Active() || FKlassen->ParamByName(S("IS_ID"))->Value().toInt() != FISID
            || FKlassen->ParamByName(S("Werkdatum"))->Value().toDate() != datum;
        if (anders) {
            FKlassen->Close();
            FKlassen->ParamByName(S("IS_ID"))->SetValue(FISID);
            FKlassen->ParamByName(S("Werkdatum"))->SetValue(datum);
            FKlassen->Open();
            PasKlasFilterToe();
        }
    }
    UpdateActions();
}

// Called after a reload and after a change of mode. Both can change which classes are listed, so
// both start without ticks.
void TAanwezigPrikkingForm::PasKlasFilterToe()
{
    if (!FKlassen->Active())
        return;
    const QString filter = Kaartregels::KlasFilter(FType == 1);
    FKlassen->SetFilter(filter);
    // An empty filter text means that all classes are shown, so filtering is then switched off.
    FKlassen->SetFiltered(!filter.isEmpty());
    // Another list: no class stays checked.
    VinkKlassen(false);
    FKlassenGrid->Model().Invalidate();
    UpdateActions();
}

void TAanwezigPrikkingForm::VinkKlassen(bool aan)
{
    if (!FKlassen->Active())
        return;
    FKlassen->SetSelectedField(S("KL_SELECTED"), aan);
    // Takes the ticks into the data itself, so that they do not remain as pending changes.
    FKlassen->MergeChangeLog();
    FKlassenGrid->Model().Invalidate();
}

void TAanwezigPrikkingForm::ModusGekozen()
{
    // 1 means the windows of the classes, 0 the times typed below. The value goes to the job as it
    // is.
    FType = FKlasVensters->isChecked() ? 1 : 0;
    const bool vensters = FType == 1;
    // With class windows the edits are emptied as well as disabled, so Tijden() does not pass on
    // times that no longer count.
    for (QLineEdit* edit : {FBegin, FTelaat, FEinde}) {
        if (vensters)
            edit->clear();
        edit->setEnabled(!vensters);
    }
    FVoormiddag->setEnabled(vensters);
    FNamiddag->setEnabled(vensters);
    // The mode is also set from the constructor, when the classes have not been opened, so the
    // field may be missing. AfterOpen sets the same visibility once there are rows.
    if (TField* kolom = FKlassen->FindField(S("KL_TIJDSVENSTER")))
        kolom->SetVisible(vensters);
    PasKlasFilterToe();
    UpdateActions();
}

void TAanwezigPrikkingForm::KiesVenster()
{
    // The same conditions under which UpdateActions() enables the button: an institution and typed
    // times.
    if (FISID <= 0 || FType != 0)
        return;
    auto* dialog = dynamic_cast<TSelTijdsvensterform*>(
        FormManager().CreateForm(this, TSelTijdsvensterform::StaticClassName()));
    if (!dialog)
        return;
    // The dialog may be destroyed while it is open, for instance together with this screen. The
    // guarded pointer then turns null, and neither the clean-up nor the code after ShowModal()
    // touches it.
    const QPointer<TSelTijdsvensterform> bewaakt(dialog);
    const auto opruimen = qScopeGuard([bewaakt] {
        if (bewaakt)
            bewaakt->deleteLater();
    });
    // The dialog has to survive its closing, because the chosen row is read from its dataset
    // afterwards. The scope guard removes it on every way out.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setWindowFlag(Qt::Dialog);
    dialog->SetInstelling(FISID);
    dialog->CDSTijden()->SetFilter(Kaartregels::TypeFilter(Kaartregels::VensterAlgemeen).remove(QLatin1Char(' ')));
    // Limits the choice to the general windows, using the filter text set just above.
    dialog->CDSTijden()->SetFiltered(true);
    if (dialog->ShowModal() != mrOk || !bewaakt)
        return;
    // The row on which the dialog was left is the choice, so there must be an open dataset with at
    // least one row.
    TQumoClientDataSet* tijden = dialog->CDSTijden();
    if (!tijden->Active() || tijden->IsEmpty())
        return;
    FBegin->setText(Kaartregels::TijdTekst(tijden->FieldByName(S("TV_UURBEGIN"))->Value()));
    FTelaat->setText(Kaartregels::TijdTekst(tijden->FieldByName(S("TV_UURTELAAT"))->Value()));
    FEinde->setText(Kaartregels::TijdTekst(tijden->FieldByName(S("TV_UUREINDE"))->Value()));
    UpdateActions();
}

void TAanwezigPrikkingForm::BouwGroepen(TDataSet& dataSet)
{
    FGroepLijst->clear();
    // Row i of the list stands for group i and for bit i of FGroepen, so the ten codes must all be
    // found and be added in this order.
    for (int i = 0; i < 10; ++i) {
        // A missing group ends the filling with a message. Skipping it would shift the later rows
        // to the wrong bit.
        if (!dataSet.Locate(S("P_CODE"), Kaartregels::GroepCode(i), {loCaseInsensitive}))
            Qumoutils::RaiseQumoError(S("Kon lezer ") + QString::number(i) + S(" niet vinden"));
        auto* item = new QListWidgetItem(Kaartregels::GroepTekst(dataSet.FieldByName(S("P_OMSCHRIJVING"))->AsString()),
                                         FGroepLijst);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // For example, a mask of 5 has bits 0 and 2 set, so the first and the third group are
        // ticked.
        item->setCheckState((FGroepen & (1 << i)) != 0 ? Qt::Checked : Qt::Unchecked);
    }
}

// The counterpart of BouwGroepen(): the ticks are collected in row order and packed into FGroepen
// again. Nakijken() calls it just before it puts the mask in the job data.
void TAanwezigPrikkingForm::LeesGroepen()
{
    QList<bool> aangevinkt;
    for (int i = 0; i < FGroepLijst->count(); ++i)
        aangevinkt << (FGroepLijst->item(i)->checkState() == Qt::Checked);
    FGroepen = Kaartregels::GroepMasker(aangevinkt);
}

void TAanwezigPrikkingForm::CodesOpened(TDataSet& dataSet)
{
    // The filter goes on before the search, so the default code is found only when it is among the
    // codes the user may choose.
    dataSet.SetFilter(S(cCodeFilter));
    dataSet.SetFiltered(true);
    if (dataSet.Locate(S("AC_Code"), S(cTeLaatCode), {loCaseInsensitive}))
        FCode->SetLookupID(dataSet.FieldByName(S("AC_ID"))->AsInteger());
    else
        FCode->SetLookupID(-1);
    // With one code or none there is nothing to choose, so the control is locked on what was set
    // above.
    FCode->setEnabled(dataSet.RecordCount() > 1);
    UpdateActions();
}

// Always three texts in the order begin, late from, end. Nakijken() and Verwerken() take them out
// by position.
QStringList TAanwezigPrikkingForm::Tijden() const
{
    return {Kaartregels::MaskTekst(FBegin->text()), Kaartregels::MaskTekst(FTelaat->text()),
            Kaartregels::MaskTekst(FEinde->text())};
}

// Judges the current record of FData. On the selection tab the answer is true without looking at
// the data, so the dataset need not be open there.
bool TAanwezigPrikkingForm::RijVrij() const
{
    return FTabs->currentIndex() == cTabSelectie || FData->FieldByName(S("J_SHORTTEXT2"))->AsString().isEmpty();
}

void TAanwezigPrikkingForm::UpdateActions()
{
    // Signals and ModusGekozen() can lead here while the screen is still being built. Without the
    // button there is nothing to enable yet.
    if (!FNakijken)
        return;
    FKies->setEnabled(FISID > 0 && FTijden->isChecked());
    // The rule itself lies in Kaartregels. It gets the mode along with the times, because in
    // window mode the edits are empty by design.
    FNakijken->setEnabled(Kaartregels::NakijkenMogelijk(FISID, FCode->GetLookupID() > 0, FDatum->Date().isValid(),
                                                        FType == 1, Tijden()));
    const bool klassen = FKlassen->Active() && !FKlassen->IsEmpty();
    FKlassenAlles->setEnabled(klassen);
    FKlassenNiets->setEnabled(klassen);
    const bool rijen = FData->Active() && !FData->IsEmpty();
    // Starts at the first result tab, since the entries at index 0 are null.
    for (int tab = cTabTelaat; tab <= cTabAfwezigen; ++tab) {
        FAlles.value(tab)->setEnabled(rijen);
        FNiets.value(tab)->setEnabled(rijen);
    }
}

// Does nothing until a number has been fetched. FJobID itself is kept, so the next check uses the
// same number again.
void TAanwezigPrikkingForm::RuimJobOp()
{
    if (FJobID > 0)
        CleanJob(JobOmzetting, FJobID, QVariant());
}

void TAanwezigPrikkingForm::Nakijken()
{
    // The old rows are closed and their job data removed before anything else. When the check then
    // stops for lack of a class, no results of an earlier choice remain on the tabs.
    FData->Close();
    RuimJobOp();
    LeesGroepen();
    TIDList klassen;
    FKlassen->GetChecked(klassen, S("KL_ID"));
    if (klassen.IsEmpty())
        Qumoutils::RaiseClientError(S("Geen klas(sen) geselecteerd!"));
    const QStringList tijden = Tijden();
    // The job tells the values apart by position: institution, class ids, date, begin, late, end,
    // code, mode, half-day and group mask. The order has to match what the job reads.
    const QVariant data = CreateJobData({FISID, klassen.GetAsString(), FDatum->Date(), tijden.at(0), tijden.at(1),
                                         tijden.at(2), FCode->Text(), FType, FVMNM, FGroepen});
    // One number serves this screen for as long as it is open; a second check fetches no new one.
    if (FJobID < 1)
        FJobID = GetJobID();
    PrepareJob(JobOmzetting, FJobID, data);
    // The rows exist under this number once PrepareJob() is done, so the opening has to come after
    // it.
    FData->ParamByName(S("jobid"))->SetValue(FJobID);
    FData->Open();
    // Setting the index that is already current gives no signal, so in that case the filter is
    // applied directly. Otherwise currentChanged leads to TabGekozen().
    if (FTabs->currentIndex() == cTabTelaat)
        TabGekozen(cTabTelaat);
    else
        FTabs->setCurrentIndex(cTabTelaat);
}

void TAanwezigPrikkingForm::TabGekozen(int index)
{
    if (!FData->Active())
        return;
    // An edit in progress is stored first, because changing the filter can move the cursor off
    // that row.
    if (FData->State() == dsEdit)
        FData->Post();
    if (index == cTabSelectie) {
        FData->SetFiltered(false);
    } else {
        // Late rows have type 2 and absent rows type 1, the same numbers that the Verwerken
        // buttons pass on.
        FData->SetFilter(S("J_TypeRecord = %1").arg(index == cTabTelaat ? 2 : 1));
        FData->SetFiltered(true);
    }
    FData->FieldByName(S("J_DATE1"))->SetVisible(index == cTabTelaat);
    UpdateActions();
}

// Works on the rows of the current tab, because the filter on FData leaves out the other kind.
void TAanwezigPrikkingForm::SelecteerResultaten(bool aan)
{
    if (!FData->Active() || FData->IsEmpty())
        return;
    const QString waarde = aan ? S("+") : S("-");
    // The loop runs to the end of the dataset, so the user's place is remembered. Disabling the
    // controls keeps the grids from following each step.
    const TBookmark bookmark = FData->GetBookmark();
    FData->DisableControls();
    // With automatic saving off, the posts in the loop gather on the client and go to the server
    // together in ApplyUpdates().
    FData->SetAutoCommit(false);
    try {
        for (FData->First(); !FData->Eof(); FData->Next()) {
            // Rows with a code have to be passed over, because BeforeEdit would refuse them and
            // break off the loop. Rows that already have the wanted value need no change.
            if (!FData->FieldByName(S("J_SHORTTEXT2"))->AsString().isEmpty()
                || FData->FieldByName(S("J_BOOLEAN1"))->AsString() == waarde)
                continue;
            FData->Edit();
            FData->FieldByName(S("J_BOOLEAN1"))->SetAsString(waarde);
            FData->Post();
        }
        if (FData->BookmarkValid(bookmark))
            FData->GotoBookmark(bookmark);
        // The 0 means that not a single failed row is accepted.
        FData->ApplyUpdates(0);
    } catch (...) {
        // The same restoring as after a normal run. Without it a failed update would leave the
        // grids frozen and automatic saving off.
        FData->SetAutoCommit(true);
        FData->EnableControls();
        throw;
    }
    FData->SetAutoCommit(true);
    FData->EnableControls();
}

void TAanwezigPrikkingForm::Verwerken(int soort)
{
    // A tick that is still being edited would not be with the job, so it is posted before the job
    // runs.
    if (FData->State() == dsEdit)
        FData->Post();
    const QStringList tijden = Tijden();
    // The second value is the kind of row here, where Nakijken() sends the class ids. The ticks
    // themselves are not sent along: the number points to the prepared rows that hold them.
    const QString fout = ExecuteJob(JobOmzetting, FJobID,
                                    CreateJobData({FISID, soort, FDatum->Date(), tijden.at(0), tijden.at(1),
                                                   tijden.at(2), FCode->Text()}));
    // A text means that the job failed. The rows then stay open as they were.
    if (!fout.isEmpty())
        Qumoutils::RaiseClientError(fout);
    // Reading again shows the codes the job has filled in, and with them the rows that can no
    // longer be ticked.
    FData->Close();
    FData->Open();
    // No tab change takes place, so the filter and the time column are set by hand for the tab in
    // view.
    TabGekozen(FTabs->currentIndex());
}
