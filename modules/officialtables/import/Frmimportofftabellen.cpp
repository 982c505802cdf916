/*
 * Runs the official-table import from a grid of ticks, while the importer's registry holds the
 * real state. DoPrepare calls PrepareImport and ShowTabellen copies the registry into the grid;
 * AExecuteExecute writes the ticks back, has Offtabelimportregels mark related tables and starts
 * the import. The importer reports through Log, Init and Step, which pump the event loop so the
 * screen stays alive and the user can still click. FBezig therefore blocks a second run, a refresh
 * and closing, and FVullen keeps the filling of the grid from being taken for user edits.
 */
#include "Frmimportofftabellen.h"

#include "Offtabelimportregels.h"
#include "exchange/offtables/Offtabelclient.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Being a function-local static, the setup is built at first use, so it can be set before any form
// exists.
std::function<void(TOffTabellenClientImporter&)>& Setup()
{
    static std::function<void(TOffTabellenClientImporter&)> setup;
    return setup;
}

// An invalid moment gives an empty cell. The time of day is dropped, so two moments on one day
// read the same in the grid.
QString KorteDatum(const QDateTime& moment)
{
    return moment.isValid() ? Sysutils::DateToStr(Sysutils::QDateTimeToDateTime(moment)) : QString();
}

QToolButton* Knop(QAction* action, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace

TImportOffTabellenForm::TImportOffTabellenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Extra Off tabellen import"));
    SetTabCaption(S("Import officiële tabellen"));

    FAPrepare = Named<QAction>(S("APrepare"), S("Nakijken"), this);
    connect(FAPrepare, &QAction::triggered, this, Guarded([this] { DoPrepare(); }));
    FAExecute = Named<QAction>(S("AExecute"), S("Importeren"), this);
    connect(FAExecute, &QAction::triggered, this, Guarded([this] { AExecuteExecute(); }));

    auto* layout = new QVBoxLayout(this);
    FPages = Named<QTabWidget>(S("Pages"), this);
    layout->addWidget(FPages);

    auto* bron = Named<QWidget>(S("TSBron"), FPages);
    auto* bronLayout = new QVBoxLayout(bron);
    FLUitleg = Named<QLabel>(S("LUitleg"), bron);
    FLUitleg->setText(S("De officiële tabellen worden elke nacht automatisch geïmporteerd.\r\n"
                        "Dit scherm dient enkel nog om dringende zaken te importeren."));
    bronLayout->addWidget(FLUitleg);
    bronLayout->addWidget(new QLabel(S("Tabellen met een nieuwere versie:"), bron));

    FGrid = Named<QTableWidget>(S("GTabellen"), 0, kAantal, bron);
    // Not a dataset: the tables the importer reports, one row each.
    FGrid->setHorizontalHeaderLabels({S("Tabel"), S("Versie op web"), S("Versie in databank"), S("Nieuwer?"),
                                      S("Importeren"), S("Volledige import"), S("RegisteredImporterIndex")});
    FGrid->setColumnHidden(kIndex, true);
    // ShowTabellen fills a row cell by cell on a fixed row number; with sorting on, Qt could move
    // the row halfway and the remaining cells would land elsewhere.
    FGrid->setSortingEnabled(false);
    FGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->horizontalHeader()->setSectionsMovable(false);
    FGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    FGrid->verticalHeader()->hide();
    connect(FGrid, &QTableWidget::cellChanged, this, [this](int row, int column) { GridGewijzigd(row, column); });
    bronLayout->addWidget(FGrid, 1);
    FLAantal = Named<QLabel>(S("LAantal"), S("0"), bron);
    bronLayout->addWidget(FLAantal);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(Knop(FAPrepare, bron));
    knoppen->addWidget(Knop(FAExecute, bron));
    knoppen->addStretch();
    bronLayout->addLayout(knoppen);
    FPages->addTab(bron, S("Bron controle "));

    FTSLog = Named<QWidget>(S("TSLog"), FPages);
    auto* logLayout = new QVBoxLayout(FTSLog);
    FLTitel = Named<QLabel>(S("LTitel"), FTSLog);
    logLayout->addWidget(FLTitel);
    FProgress = Named<QProgressBar>(S("Progress"), FTSLog);
    FProgress->setValue(0);
    logLayout->addWidget(FProgress);
    FMLog = Named<QPlainTextEdit>(S("MLog"), FTSLog);
    FMLog->setReadOnly(true);
    FMLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    FMLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FMLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    logLayout->addWidget(FMLog, 1);
    FPages->addTab(FTSLog, S("Resultaat"));
    UpdateActions();
}

TImportOffTabellenForm::~TImportOffTabellenForm() = default;

// The caller owns the result, which has no log, step or init callbacks yet; InitDataModule adds
// them for this form. The setup is tested first because calling an empty std::function throws.
std::unique_ptr<TOffTabellenClientImporter> TImportOffTabellenForm::MaakImporter(TQumoForm& owner)
{
    auto importer = std::make_unique<TOffTabellenClientImporter>(owner.GetConnection());
    if (Setup())
        Setup()(*importer);
    return importer;
}

// Works for importers made from now on; one already held by a form is not touched.
void TImportOffTabellenForm::SetImporterSetup(std::function<void(TOffTabellenClientImporter&)> setup)
{
    Setup() = std::move(setup);
}

// FImporter is null until this has run, which is why the other methods test it. The callbacks
// capture this form, so the importer must not be used after the form is gone.
void TImportOffTabellenForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    FImporter = MaakImporter(*this);
    FImporter->SetLogFunction(
        [this](const QString& fmt, std::span<const Sysutils::FormatArg> args) { Log(fmt, args); });
    FImporter->SetStepFunction([this](int step) { Step(step); });
    FImporter->SetInitFunction([this](const QString& titel, int stappen) { Init(titel, stappen); });
    UpdateActions();
}

void TImportOffTabellenForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // A spontaneous show comes from the window system, such as restoring a minimised window.
    // Skipping it keeps the user's ticks, which DoPrepare would overwrite.
    if (!event->spontaneous() && !FBezig)
        RunUserAction([this] { DoPrepare(); });
}

// A close request can arrive through processEvents while ExecuteImport is still on the stack, so
// the form has to stay until the run has ended.
bool TImportOffTabellenForm::CanClose()
{
    return !FBezig && TQumoDBForm::CanClose();
}

void TImportOffTabellenForm::UpdateActions()
{
    FAPrepare->setEnabled(!FBezig);
    FAExecute->setEnabled(!FBezig && FImporter && FImporter->RegisteredImporters().Count() > 0);
}

void TImportOffTabellenForm::DoPrepare()
{
    if (!FImporter || FBezig)
        return;
    FImporter->PrepareImport();
    ShowTabellen();
}

void TImportOffTabellenForm::ShowTabellen()
{
    // Setting items emits cellChanged, which GridGewijzigd must ignore until the rows are
    // complete.
    FVullen = true;
    FGrid->setRowCount(0);
    if (FImporter) {
        TRegisteredImporters& reg = FImporter->RegisteredImporters();
        // These are registry indices, not row numbers, because some tables are left out. If index
        // 1 of 0, 1 and 2 is skipped, grid rows 0 and 1 carry 0 and 2 in the hidden kIndex column,
        // and AExecuteExecute finds its way back through that column.
        for (int index : Offtabelimportregels::AangebodenTabellen(*FImporter)) {
            const TRegisteredImporter* row = reg.Items(index);
            const int r = FGrid->rowCount();
            FGrid->insertRow(r);
            const auto tekst = [&](int column, const QString& value) {
                auto* item = new QTableWidgetItem(value);
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                FGrid->setItem(r, column, item);
            };
            const auto vink = [&](int column, bool value) {
                auto* item = new QTableWidgetItem;
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
                item->setCheckState(value ? Qt::Checked : Qt::Unchecked);
                FGrid->setItem(r, column, item);
            };
            tekst(kTableName, row->TableName());
            tekst(kWebVersion, KorteDatum(row->DatumPublicatie()));
            tekst(kDBVersion, KorteDatum(row->QumoVersie()));
            tekst(kIsNewer, row->IsNieuwer() ? S("Ja") : S("Nee"));
            vink(kDoImport, row->DoImport());
            // The full-import tick starts clear at each redraw, whatever the registry holds, so
            // the user has to choose it anew for a next run.
            vink(kFullImport, false);
            tekst(kIndex, QString::number(index));
        }
    }
    FLAantal->setText(QString::number(FGrid->rowCount()));
    FVullen = false;
}

// A full import implies an import, so ticking the first ticks the second; clearing it leaves the
// second as it is. The nested cellChanged from setCheckState carries column kDoImport and stops at
// the first test.
void TImportOffTabellenForm::GridGewijzigd(int row, int column)
{
    if (FVullen || column != kFullImport)
        return;
    QTableWidgetItem* volledig = FGrid->item(row, kFullImport);
    QTableWidgetItem* importeren = FGrid->item(row, kDoImport);
    if (volledig && importeren && volledig->checkState() == Qt::Checked)
        importeren->setCheckState(Qt::Checked);
}

void TImportOffTabellenForm::AExecuteExecute()
{
    FPages->setCurrentWidget(FTSLog);
    if (!FImporter || FBezig)
        return;
    QList<Offtabelimportregels::TKeuze> keuzes;
    for (int r = 0; r < FGrid->rowCount(); ++r) {
        const QTableWidgetItem* index = FGrid->item(r, kIndex);
        if (!index || index->text().isEmpty())
            continue;
        keuzes.append({index->text().toInt(), FGrid->item(r, kDoImport)->checkState() == Qt::Checked,
                       FGrid->item(r, kFullImport)->checkState() == Qt::Checked});
    }
    TRegisteredImporters& reg = FImporter->RegisteredImporters();
    // The order matters. The ticks must be in the registry before dependencies can be derived from
    // them, and the redraw then shows the tables so added. Companions are marked after the redraw,
    // so they appear in the logged overview but not as ticks in the grid.
    Offtabelimportregels::KopieerKeuze(reg, keuzes);
    Offtabelimportregels::MarkeerAfhankelijke(reg);
    ShowTabellen();
    Offtabelimportregels::MarkeerMetgezellen(reg);
    for (const QString& line : Offtabelimportregels::Overzicht(reg))
        Regel(line);

    FBezig = true;
    UpdateActions();
    // The destructor clears FBezig and enables the actions again on every way out, also when
    // ExecuteImport throws.
    struct TEinde
    {
        TImportOffTabellenForm* Form;
        ~TEinde()
        {
            Form->FBezig = false;
            Form->UpdateActions();
        }
    } einde{this};
    FImporter->ExecuteImport(QString(), 0);
}

void TImportOffTabellenForm::Log(const QString& fmt, std::span<const Sysutils::FormatArg> args)
{
    Regel(Sysutils::Format(fmt, args));
}

void TImportOffTabellenForm::Regel(const QString& line)
{
    FMLog->appendPlainText(line);
    QApplication::processEvents();
}

void TImportOffTabellenForm::Init(const QString& titel, int stappen)
{
    FLTitel->setText(titel);
    FProgress->setMaximum(stappen);
    FProgress->setValue(0);
    FLTitel->repaint();
    FProgress->repaint();
    QApplication::processEvents();
}

// The step passed in is ignored: each call adds one and stops at the maximum. After Init with 3
// steps the bar goes 1, 2, 3 and a fourth call leaves it at 3.
void TImportOffTabellenForm::Step(int)
{
    if (FProgress->value() < FProgress->maximum())
        FProgress->setValue(FProgress->value() + 1);
    QApplication::processEvents();
}
