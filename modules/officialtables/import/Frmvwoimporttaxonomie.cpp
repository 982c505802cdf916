/*
 * Imports one or more taxonomies, each through a reader that loads the source and an import that
 * writes it over the form's connection. AImportExecute asks Taxonomieregels which kinds to do and
 * runs ImporteerSoort for each in turn; the import calls back for log lines, progress, new ids
 * and, through NaImport, the follow-up job. Log and progress pump the event loop, so FBezig has to
 * keep the action disabled and the form open during a run. The choice of location decides whether
 * the file and type widgets are shown and count.
 */
#include "Frmvwoimporttaxonomie.h"

#include "Taxonomieregels.h"
#include "db/Connection.h"
#include "exchange/taxonomy/Taxonomieimport.h"
#include "exchange/taxonomy/Taxonomiereader.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

std::function<void(Taxonomie::TTaxonomieReader&)>& ReaderSetup()
{
    static std::function<void(Taxonomie::TTaxonomieReader&)> setup;
    return setup;
}

} // namespace

TVWOImportTaxonomieForm::TVWOImportTaxonomieForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Extra Off tabellen VWO Taxonomie import"));
    SetTabCaption(S("Import Taxonomie"));

    FAImport = Named<QAction>(S("AImport"), S("Import"), this);
    connect(FAImport, &QAction::triggered, this, Guarded([this] { AImportExecute(); }));

    auto* layout = new QVBoxLayout(this);
    auto* locatie = Named<QGroupBox>(S("RGLocatie"), S("Taxonomie bestand ophalen vanaf..."), this);
    auto* locatieLayout = new QVBoxLayout(locatie);
    FRBWebsite = Named<QRadioButton>(S("RBWebsite"), S("Qumo website"), locatie);
    FRBWebsite->setChecked(true);
    FRBLokaal = Named<QRadioButton>(S("RBLokaal"), S("lokaal bestand"), locatie);
    locatieLayout->addWidget(FRBWebsite);
    locatieLayout->addWidget(FRBLokaal);
    layout->addWidget(locatie);
    // One connection is enough: the two location buttons exclude each other within their group
    // box, so either choice toggles this one.
    connect(FRBLokaal, &QRadioButton::toggled, this, [this] { LocatieGewijzigd(); });

    auto* bestand = new QHBoxLayout;
    FLFilename = new QLabel(S("Taxonomie bestand"), this);
    FEFilename = Named<QLineEdit>(S("EFilename"), this);
    FLFilename->setBuddy(FEFilename);
    connect(FEFilename, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    bestand->addWidget(FLFilename);
    bestand->addWidget(FEFilename, 1);
    layout->addLayout(bestand);

    FGBType = Named<QGroupBox>(S("gbType"), this);
    auto* typeLayout = new QHBoxLayout(FGBType);
    FRBDavinci = Named<QRadioButton>(S("RBDavinci"), S("Davinci"), FGBType);
    FRBKBI = Named<QRadioButton>(S("RBKBI"), S("KBI"), FGBType);
    // Both may be unchecked: the screen keeps them exclusive itself.
    for (QRadioButton* rb : {FRBDavinci, FRBKBI}) {
        // With auto-exclusion on, Qt refuses to uncheck the checked button, and LocatieGewijzigd
        // could not clear both.
        rb->setAutoExclusive(false);
        typeLayout->addWidget(rb);
    }
    // Ticking one type clears the other. The other's handler then runs with on false and changes
    // nothing back, so the exchange ends there.
    connect(FRBDavinci, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            FRBKBI->setChecked(false);
        UpdateActions();
    });
    connect(FRBKBI, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            FRBDavinci->setChecked(false);
        UpdateActions();
    });
    FRBDavinci->setChecked(true);
    layout->addWidget(FGBType);

    auto* knop = new QToolButton(this);
    knop->setDefaultAction(FAImport);
    knop->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(knop);

    FLVoortgang = Named<QLabel>(S("LVoortgang"), S("Voortgang"), this);
    layout->addWidget(FLVoortgang);
    FPVoortgang = Named<QProgressBar>(S("PVoortgang"), this);
    layout->addWidget(FPVoortgang);
    layout->addWidget(new QLabel(S("Resultaat"), this));
    FMLog = Named<QPlainTextEdit>(S("MLog"), this);
    FMLog->setReadOnly(true);
    layout->addWidget(FMLog, 1);
    // Comes last because it reaches the file, type and action members made above. The website is
    // the initial choice, so the form starts with those widgets hidden and both types clear.
    LocatieGewijzigd();
}

TVWOImportTaxonomieForm::~TVWOImportTaxonomieForm() = default;

void TVWOImportTaxonomieForm::SetReaderSetup(std::function<void(Taxonomie::TTaxonomieReader&)> setup)
{
    ReaderSetup() = std::move(setup);
}

void TVWOImportTaxonomieForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Also looks at the disk again: the chosen file may have appeared or gone since the last
    // check, and no signal reports that.
    LocatieGewijzigd();
}

bool TVWOImportTaxonomieForm::CanClose()
{
    return !FBezig && TQumoDBForm::CanClose();
}

void TVWOImportTaxonomieForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // Stored under a fixed section, not the one passed in; DoRestoreQumoFormSettings must read the
    // same section and key.
    ini.WriteString(S("Taxonomie"), S("Filename"), FEFilename->text());
}

void TVWOImportTaxonomieForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    FEFilename->setText(ini.ReadString(S("Taxonomie"), S("Filename"), QString()));
    LocatieGewijzigd();
}

// Hidden type buttons must not keep a tick, since their state is still passed to ImportMogelijk
// and TeImporteren. Going back to a local file therefore starts with no type chosen.
void TVWOImportTaxonomieForm::LocatieGewijzigd()
{
    const bool lokaal = FRBLokaal->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{FLFilename, FEFilename, FGBType, FRBDavinci, FRBKBI})
        w->setVisible(lokaal);
    if (!lokaal) {
        FRBDavinci->setChecked(false);
        FRBKBI->setChecked(false);
    }
    UpdateActions();
}

// isFile is false for an empty path, a missing file and a directory alike. It is evaluated on each
// call, so every keystroke in the file name tests the disk.
void TVWOImportTaxonomieForm::UpdateActions()
{
    FAImport->setEnabled(!FBezig && Taxonomieregels::ImportMogelijk(FRBLokaal->isChecked(),
                                                                     QFileInfo(FEFilename->text()).isFile(),
                                                                     FRBDavinci->isChecked(), FRBKBI->isChecked()));
}

void TVWOImportTaxonomieForm::Regel(const QString& line)
{
    FMLog->appendPlainText(line);
    QApplication::processEvents();
}

void TVWOImportTaxonomieForm::AImportExecute()
{
    if (FBezig)
        return;
    // Set before the first log line, because Regel handles pending events and a second click could
    // otherwise start a nested run.
    FBezig = true;
    UpdateActions();
    Qumostatus::TCursorGuard cursor;
    // Resets the state on every way out. An exception from one kind leaves the loop, so the kinds
    // after it are not imported, but the form becomes usable again.
    struct TEinde
    {
        TVWOImportTaxonomieForm* Form;
        ~TEinde()
        {
            Form->FBezig = false;
            Form->UpdateActions();
        }
    } einde{this};
    FMLog->clear();
    for (Taxonomieregels::TSoort soort :
         Taxonomieregels::TeImporteren(FRBLokaal->isChecked(), FRBDavinci->isChecked(), FRBKBI->isChecked()))
        ImporteerSoort(soort == Taxonomieregels::TSoort::tsDavinci);
}

void TVWOImportTaxonomieForm::ImporteerSoort(bool davinci)
{
    using namespace Taxonomie;
    // The reader is declared before the import and so destroyed after it; the import is built from
    // the reader's taxonomy.
    std::unique_ptr<TTaxonomieReader> reader(davinci ? TDavinciTaxonomieReader::Create(nullptr)
                                                     : TKBITaxonomieReader::Create(nullptr));
    if (ReaderSetup())
        ReaderSetup()(*reader);
    // The log callback has to be in place before loading, or messages from the download or the
    // file would not reach the screen.
    reader->SetOnlog([this](const QString& line) { Regel(line); });
    if (FRBLokaal->isChecked())
        reader->LoadFromFile(FEFilename->text(), false);
    else
        reader->LoadFromQumoFtp();
    std::unique_ptr<TTaxonomieImport> import = Taxonomieregels::MaakImport(reader->GetTaxonomie());
    // The id callback captures this shared pointer by value, which keeps the connection alive for
    // as long as the import holds the callback. The start time is taken from the server's clock,
    // not this computer's, and is set before DoImport.
    const std::shared_ptr<TCustomQumoConnection> connection = GetConnection();
    import->SetServer(connection);
    import->LogFunction = [this](const QString& fmt, const QList<Sysutils::FormatArg>& args) {
        Regel(Sysutils::Format(fmt, std::span<const Sysutils::FormatArg>(args.constData(), size_t(args.size()))));
    };
    import->StepFunction = [this](int positie) {
        // The position is absolute, against the maximum set by the init callback, and not a step
        // to add.
        FPVoortgang->setValue(positie);
        QApplication::processEvents();
    };
    import->InitFunction = [this](const QString& titel, int aantal) {
        FLVoortgang->setText(titel);
        FPVoortgang->setMaximum(aantal);
        QApplication::processEvents();
    };
    import->OnGetNewID = [connection](const QString& generator, int& id) { id = int(connection->GetNewID(generator)); };
    import->DoAfterImport = [this](TTaxonomieAfterImportAction action, const QDateTime& start) {
        NaImport(action, start);
    };
    import->ImportStartedOn = connection->GetServerDateTime();
    import->DoImport();
}

// Called by the import through DoAfterImport. An Exception from the job is logged and goes no
// further, so a failing follow-up does not break off the import or the kinds still to come.
void TVWOImportTaxonomieForm::NaImport(TTaxonomieAfterImportAction action, const QDateTime& start)
{
    try {
        Regel(Sysutils::Format(S("Start uitvoeren taken na import: %s"), {Taxonomieregels::Omschrijving(action)}));
        // The job data is positional: first the action as an integer, then the start as a
        // TDateTime number.
        ExecuteJob(JobNaImport, -1, CreateJobData({int(action), Sysutils::QDateTimeToDateTime(start)}));
        Regel(S("Einde uitvoeren taken na import"));
    } catch (const Exception& e) {
        Regel(Sysutils::Format(S("Fout bij uitvoeren taak na import: %s"), {e.Message()}));
    }
}
