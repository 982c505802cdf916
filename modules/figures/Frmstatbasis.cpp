/*
 * Builds the selection part, grids and charts of a statistics screen for one institution on one
 * date. The functions in the namespace make the separate parts, so that a screen that doesn't
 * derive from TStatBasisForm can use them as well. A change of institution or date ends up in
 * FISID or FDate, and UpdateFetch then decides whether the fetch is open to the user. The fetch
 * action runs the derived screen's Fetch, which can call OpenDatasets and then FillCharts. Those
 * two work on the three lists that AddGrouping fills, where one index stands for one grouping.
 */
#include "Frmstatbasis.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Instellingkeuze.h"
#include "Iscolor.h"
#include "Pickerbasis.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoctrls.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingen = "DSPSelectIS";
constexpr int cDiepte = 5;
constexpr auto cMeegeleverdeRapporten = ":/figures/reports";

} // namespace

namespace Frmstatbasis {

// The list is only created here; opening it is left to the form, which does so in InitDataModule.
TQumoClientDataSet* InstellingenLijst(TQumoDBForm& form)
{
    TQumoClientDataSet* lijst = form.CreateClientDataSet(S(cInstellingen), S("CDSSelectInstelling"));
    lijst->SetReadOnly(true);
    return lijst;
}

void AlleenLezen(TQumoDBForm& form)
{
    Screenrights::NoRecordChanges(form);
}

// `naam` is filled before the handler is attached, as handlers write the name into that label. A
// handler that uses the form's own pointer to the look-up must not run before this function has
// returned, since the caller assigns that pointer from the result.
TQumoLookupEdit* InstellingKeuze(QWidget* parent, TDataSet* lijst, QLabel*& naam, std::function<void()> onChange)
{
    TQumoLookupEdit* lookup = Instellingkeuze::Lookup(parent, lijst, S("LEInstelling"));
    naam = Instellingkeuze::NaamLabel(parent);
    lookup->OnChange = std::move(onChange);
    return lookup;
}

void AddInstellingRij(QFormLayout* selectie, QWidget* parent, TQumoLookupEdit* lookup, QLabel* naam)
{
    auto* label = new QLabel(S("&Instelling"), parent);
    // The look-up is a composite control, so the shortcut of the label has to lead to its editor.
    label->setBuddy(lookup->Editor());
    auto* instelling = new QHBoxLayout;
    instelling->addWidget(lookup);
    instelling->addWidget(naam, 1);
    selectie->addRow(label, instelling);
}

QAction* OphaalActie(QWidget* parent, QPushButton*& knop, std::function<void()> fetch)
{
    auto* actie = Named<QAction>(S("AFetch"), S("&Ophalen"), parent);
    QObject::connect(actie, &QAction::triggered, parent, TQumoForm::Guarded(std::move(fetch)));
    knop = Named<QPushButton>(S("BOphalen"), S("&Ophalen"), parent);
    // The button is tied to the action by its click alone. Enabling or disabling the action
    // doesn't reach the button, which is why UpdateFetch sets both.
    QObject::connect(knop, &QPushButton::clicked, actie, &QAction::trigger);
    return actie;
}

// Adding the two tab widgets to the stack makes the stack their parent. The grids come first and
// so are the page shown until the caller picks one.
QStackedWidget* Paginas(QWidget* parent, QTabWidget*& grids, QTabWidget*& charts)
{
    grids = Named<QTabWidget>(S("PCGrids"), parent);
    charts = Named<QTabWidget>(S("PCCharts"), parent);
    auto* stapel = Named<QStackedWidget>(S("PCMain"), parent);
    stapel->addWidget(grids);
    stapel->addWidget(charts);
    return stapel;
}

QString MeegeleverdRapport(const QString& fileName)
{
    // The print part is initialised before its manager is asked for. If there is no manager even
    // then, the file name goes back unchanged.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(cMeegeleverdeRapporten)) : fileName;
}

} // namespace Frmstatbasis

TStatBasisForm::TStatBasisForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetGroup(S("Statistieken"));
    SetDefaultBrowserForm(S("TStatBrowseInstellingenForm"));
    CDSSelectInstelling = Frmstatbasis::InstellingenLijst(*this);
    SetMainDataSource(CreateDataSource(CDSSelectInstelling));
    Frmstatbasis::AlleenLezen(*this);

    LEInstelling = Frmstatbasis::InstellingKeuze(this, CDSSelectInstelling, LInstellingNaam,
                                                 [this] { InstellingChange(); });

    DEDatum = Basescreens::DateBox(this, S("DEDatum"));
    // The field is set by hand, because the handler that copies the date box into FDate is
    // connected further down.
    FDate = Adminprefs::WerkDatum().date();
    DEDatum->SetDate(FDate);
    connect(DEDatum, &QLineEdit::textChanged, this, [this] {
        FDate = DEDatum->Date();
        UpdateFetch();
    });

    AFetch = Frmstatbasis::OphaalActie(this, BOphalen, [this] { Fetch(); });

    CBGrafisch = new QCheckBox(S("Grafische voorstelling"), this);
    CBGrafisch->setObjectName(S("CBGrafisch"));
    CBGrafisch->setChecked(true);
    connect(CBGrafisch, &QCheckBox::toggled, this, [this](bool checked) { ShowView(checked); });

    PCMain = Frmstatbasis::Paginas(this, PCGrids, PCCharts);
    PCMain->setCurrentWidget(PCGrids);

    auto* selectie = new QFormLayout;
    // Kept so that a derived screen can add rows of its own through SelectieLayout.
    FSelectie = selectie;
    Frmstatbasis::AddInstellingRij(selectie, this, LEInstelling, LInstellingNaam);
    auto* datumLabel = new QLabel(S("Op &datum"), this);
    datumLabel->setBuddy(DEDatum);
    auto* datum = new QHBoxLayout;
    datum->addWidget(DEDatum);
    datum->addWidget(BOphalen);
    datum->addWidget(CBGrafisch);
    datum->addStretch(1);
    selectie->addRow(datumLabel, datum);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(selectie);
    layout->addWidget(PCMain, 1);
    resize(800, 600);
    // FISID starts at -1, so the fetch stays disabled until an institution is chosen.
    UpdateFetch();
}

TStatBasisForm::~TStatBasisForm() = default;

bool TStatBasisForm::ChartPageShown() const
{
    return PCMain->currentWidget() == PCCharts;
}

void TStatBasisForm::InitDataModule()
{
    CDSSelectInstelling->Open();
}

// The base class goes first, because the calls at the end take away the list's master and the
// form's main data source again. The look-up has by then moved to the overview's list, so it no
// longer needs the screen's own.
void TStatBasisForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(LEInstelling, master);
    CDSSelectInstelling->SetMasterdataSource(nullptr, QString());
    SetMainDataSource(nullptr);
    UpdateFetch();
}

TQumoDBgrid* TStatBasisForm::AddGridPage(const QString& caption, TQumoClientDataSet* dataSet,
                                         const QString& objectName)
{
    auto* grid = Named<TQumoDBgrid>(objectName, PCGrids);
    grid->SetDataSource(CreateDataSource(dataSet));
    PCGrids->addTab(grid, caption);
    return grid;
}

TBarChart* TStatBasisForm::AddChartPage(const QString& caption, const QString& chartCaption, const QString& objectName)
{
    // The scroll area stretches the chart to its own size; once GrowChart has made the chart
    // higher than that, the area scrolls.
    auto* scroll = new QScrollArea(PCCharts);
    scroll->setWidgetResizable(true);
    auto* chart = Named<TBarChart>(objectName, scroll);
    chart->SetCaption(chartCaption);
    chart->SetDepth(cDiepte);
    scroll->setWidget(chart);
    PCCharts->addTab(scroll, caption);
    return chart;
}

// The three lists must stay equally long, since the other methods use the index of a chart for its
// dataset and label fields too. The dataset may be nullptr, the chart may not: RedrawCharts uses
// it without a test.
void TStatBasisForm::AddGrouping(TQumoClientDataSet* dataSet, TBarChart* chart, const QString& labelFields)
{
    FDatasets.append(dataSet);
    FBarCharts.append(chart);
    FLabelFields.append(labelFields);
}

void TStatBasisForm::ShowView(bool charts)
{
    PCMain->setCurrentWidget(charts ? static_cast<QWidget*>(PCCharts) : static_cast<QWidget*>(PCGrids));
}

void TStatBasisForm::OpenDatasets(const QList<std::pair<QString, QVariant>>& params)
{
    // All groupings are closed before the first is opened, so results of the previous fetch never
    // stand beside new ones. If an Open fails, the datasets after it stay closed.
    for (TQumoClientDataSet* dataSet : std::as_const(FDatasets))
        if (dataSet)
            dataSet->Close();
    for (TQumoClientDataSet* dataSet : std::as_const(FDatasets)) {
        if (!dataSet)
            continue;
        // A dataset takes the parameters it declares and skips the others, so one list can serve
        // groupings with different queries. A misspelt name is skipped just as silently.
        for (const auto& [name, value] : params)
            if (TParam* param = dataSet->FindParam(name))
                param->SetValue(value);
        dataSet->Open();
    }
}

void TStatBasisForm::RedrawCharts(const std::function<void()>& fill)
{
    for (int i = 0; i < FBarCharts.size(); ++i) {
        FBarCharts[i]->Clear();
        FBarCharts[i]->BeginUpdate();
        if (FDatasets[i])
            FDatasets[i]->DisableControls();
    }
    // The guard also runs when `fill` throws, so no chart stays frozen and no dataset stays cut
    // off from its grid. Growing has to wait until here, because the number of bars is known only
    // after `fill`.
    const auto done = qScopeGuard([this] {
        for (int i = 0; i < FBarCharts.size(); ++i) {
            FBarCharts[i]->EndUpdate();
            GrowChart(*FBarCharts[i]);
            if (FDatasets[i])
                FDatasets[i]->EnableControls();
        }
    });
    fill();
}

// A grouping without a dataset is passed over, and its chart stays empty after the clearing in
// RedrawCharts.
void TStatBasisForm::FillCharts(const QString& valueField)
{
    RedrawCharts([this, &valueField] {
        for (int i = 0; i < FBarCharts.size(); ++i)
            if (FDatasets[i])
                Qumoctrls::FillBarChart(*FBarCharts[i], *FDatasets[i], FLabelFields[i], valueField, BarColor());
    });
}

QColor TStatBasisForm::BarColor()
{
    return Iscolor::ColorToQColor(TColor(BarKleur));
}

// With 20 bars 20 * 36 = 720 pixels are needed, so a chart of 400 becomes 720. A later fetch with
// 5 bars needs 180 and leaves it at 720: the height never shrinks here.
void TStatBasisForm::GrowChart(TBarChart& chart)
{
    const int nodig = chart.BarCount() * BarHoogte;
    if (nodig > chart.ChartHeight())
        chart.SetChartHeight(nodig);
}

void TStatBasisForm::InstellingChange()
{
    FISID = static_cast<int>(LEInstelling->GetLookupID());
    LInstellingNaam->setText(Instellingkeuze::Naam(*LEInstelling));
    UpdateFetch();
}

void TStatBasisForm::UpdateFetch()
{
    // The date handler is connected before the action exists, so a call may come too early.
    // OphaalActie fills the button before it returns the action, so once AFetch is set BOphalen is
    // too.
    if (!AFetch)
        return;
    const bool kan = FISID != -1 && FDate.isValid();
    AFetch->setEnabled(kan);
    BOphalen->setEnabled(kan);
}

// Fields the dataset lacks are skipped, so one list of labels can serve datasets with different
// columns.
void TStatBasisForm::LabelVelden(TDataSet& dataSet, std::initializer_list<std::pair<const char*, const char*>> labels)
{
    for (const auto& [name, label] : labels)
        if (TField* field = dataSet.FindField(S(name)))
            field->SetDisplayLabel(S(label));
}

QString TStatBasisForm::MeegeleverdRapport(const QString& fileName)
{
    return Frmstatbasis::MeegeleverdRapport(fileName);
}
