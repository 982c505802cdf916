/*
 * The screen that fills the concordance from a workbook and, for user 0, writes recent changes as
 * a script. An import takes its file from the website through Download or from the local path, and
 * both ways meet in ImporteerWerkblad, which lets the importer change CDSConcordantie locally and
 * then sends all changes to the server in one go. The export walks the same dataset and leaves it
 * on the row where it stood. UpdateActions decides when either action is enabled and is run again
 * whenever the location, the file name or the current row changes.
 */
#include "Frmeenheidconcordantie.h"

#include "Concordantieimport.h"
#include "Dlgexportdata.h"
#include "db/Qumoclientdataset.h"
#include "exchange/taxonomy/Taxonomiereader.h"
#include "net/Restclient.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPVWOEENHEIDVWOMODULECONCORDANTIE";
// 64 MiB, or 67,108,864 bytes; the cast makes the product 64-bit from the first factor on.
constexpr qint64 cMaxDownload = qint64(64) * 1024 * 1024;

// One setup function for the whole program, kept in a function-local static so that it exists from
// the first call on, whichever code calls first. It is empty until SetDownloadSetup fills it.
std::function<void(TEenheidVWOModuleConcordantieForm::TDownload&)>& DownloadSetup()
{
    static std::function<void(TEenheidVWOModuleConcordantieForm::TDownload&)> setup;
    return setup;
}

} // namespace

TEenheidVWOModuleConcordantieForm::TEenheidVWOModuleConcordantieForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Extra Off tabellen: Eenheid - VWO module concordantie"));
    SetTabCaption(S("Import eenheid modulevariant concordantie"));
    SetRightsKey(S("TEenheidVWOModuleConcordantieForm"));

    CDSConcordantie = CreateClientDataSet(S(cProvider), S("CDSConcordantie"));
    DSConcordantie = CreateDataSource(CDSConcordantie);
    SetMainDataSource(DSConcordantie);
    // Runs at each open, so the labels and hidden columns are set again after the reopen that ends
    // an import.
    CDSConcordantie->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"OE_CODE", "Code eenheid"},
                            {"OE_NAAM", "Eenheid"},
                            {"VMV_CODE", "Code Modulevariant"},
                            {"VOM_CODE", "Module code"},
                            {"VOM_OMSCHRIJVING", "Module"}});
        // Hidden from the grid but still needed: the export reads EMC_ID and EMC_VERANDERDOP by
        // name.
        d.HideFields({"EMC_ID", "EMC_MODULEVARIANT_FK", "EMC_OFFEENHEID_FK", "EMC_VERANDERDDOOR", "EMC_VERANDERDOP"});
    };
    CDSEenheden = CreateClientDataSet(S("DSPSelectOffEenheid"), S("CDSEenheden"));
    // Both look-up datasets serve only to find ids for codes; they are opened at the first import,
    // not with the form.
    CDSEenheden->SetReadOnly(true);
    CDSModuleVarianten = CreateClientDataSet(S("DSPSelectVWOModuleVariant"), S("CDSModuleVarianten"));
    CDSModuleVarianten->SetReadOnly(true);

    AImport = new QAction(S("&Import"), this);
    AImport->setObjectName(S("AImport"));
    connect(AImport, &QAction::triggered, this, Guarded([this] { AImportExecute(); }));
    AExport = new QAction(S("&Export"), this);
    AExport->setObjectName(S("AExport"));
    connect(AExport, &QAction::triggered, this, Guarded([this] { AExportExecute(); }));

    auto* layout = new QVBoxLayout(this);
    auto* boven = new QHBoxLayout;
    auto* locatie = Named<QGroupBox>(S("RGLocatie"), S("Concordantie bestand ophalen vanaf..."), this);
    auto* locatieLayout = new QVBoxLayout(locatie);
    RBWebsite = new QRadioButton(S("Qumo website"), locatie);
    RBWebsite->setObjectName(S("RBWebsite"));
    RBWebsite->setChecked(true);
    RBLokaal = new QRadioButton(S("lokaal bestand"), locatie);
    RBLokaal->setObjectName(S("RBLokaal"));
    locatieLayout->addWidget(RBWebsite);
    locatieLayout->addWidget(RBLokaal);
    boven->addWidget(locatie);
    RGwebsite = new QGroupBox(this);
    RGwebsite->setObjectName(S("RGwebsite"));
    auto* websiteLayout = new QVBoxLayout(RGwebsite);
    RBHBO = new QRadioButton(S("HBO"), RGwebsite);
    RBHBO->setObjectName(S("RBHBO"));
    RBHBO->setChecked(true);
    RBSVWO = new QRadioButton(S("SVWO"), RGwebsite);
    RBSVWO->setObjectName(S("RBSVWO"));
    websiteLayout->addWidget(RBHBO);
    websiteLayout->addWidget(RBSVWO);
    boven->addWidget(RGwebsite);
    boven->addStretch();
    layout->addLayout(boven);
    // Listening to one button is enough: the two share a parent and exclude each other, so each
    // change of location toggles RBLokaal. HBO and SVWO sit in another box and form a separate
    // choice.
    connect(RBLokaal, &QRadioButton::toggled, this, [this] { LocatieGewijzigd(); });

    auto* bestand = new QHBoxLayout;
    LFilename = new QLabel(this);
    LFilename->setObjectName(S("LFilename"));
    EFilename = new QLineEdit(this);
    EFilename->setObjectName(S("EFilename"));
    LFilename->setBuddy(EFilename);
    connect(EFilename, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    bestand->addWidget(LFilename);
    bestand->addWidget(EFilename, 1);
    layout->addLayout(bestand);

    auto* knoppen = new QHBoxLayout;
    for (QAction* action : {AImport, AExport}) {
        // The button takes its name from the action with the first letter replaced: AImport gives
        // BImport, AExport gives BExport.
        auto* knop = Named<QToolButton>(S("B") + action->objectName().mid(1), this);
        knop->setDefaultAction(action);
        knop->setToolButtonStyle(Qt::ToolButtonTextOnly);
        knoppen->addWidget(knop);
    }
    PBImport = new QProgressBar(this);
    PBImport->setObjectName(S("PBImport"));
    knoppen->addWidget(PBImport, 1);
    layout->addLayout(knoppen);

    GRConcordantie = new TQumoDBgrid(this);
    GRConcordantie->setObjectName(S("GRConcordantie"));
    GRConcordantie->SetDataSource(DSConcordantie);
    layout->addWidget(GRConcordantie, 1);
    CDSConcordantie->AfterScroll = [this](TDataSet&) { UpdateActions(); };
    // Has to come last: it uses the file widgets, both actions and the dataset, and it brings the
    // visible parts in line with the preset website choice.
    LocatieGewijzigd();
}

TEenheidVWOModuleConcordantieForm::~TEenheidVWOModuleConcordantieForm() = default;

void TEenheidVWOModuleConcordantieForm::SetDownloadSetup(std::function<void(TDownload&)> setup)
{
    // Replaces an earlier function for every form of this class; an empty one makes Download use
    // the default settings.
    DownloadSetup() = std::move(setup);
}

void TEenheidVWOModuleConcordantieForm::InitDataModule()
{
    CDSConcordantie->Open();
    // Only user 0 exports the changes as a script.
    const TDMQumo* dm = DMQumo();
    // The tool button is hidden itself, in addition to the action. Without a data module there is
    // no user to check and the export stays hidden.
    for (QToolButton* knop : findChildren<QToolButton*>())
        if (knop->defaultAction() == AExport)
            knop->setVisible(dm && dm->GetUserID() == 0);
    AExport->setVisible(dm && dm->GetUserID() == 0);
    UpdateActions();
}

void TEenheidVWOModuleConcordantieForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteString(section, S("Filename"), EFilename->text());
}

void TEenheidVWOModuleConcordantieForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    EFilename->setText(ini.ReadString(section, S("Filename"), QString()));
    // The location itself is not restored here; this only matches the widgets and actions to the
    // current choice and the restored name.
    LocatieGewijzigd();
}

void TEenheidVWOModuleConcordantieForm::LocatieGewijzigd()
{
    const bool lokaal = RBLokaal->isChecked();
    RGwebsite->setVisible(!lokaal);
    EFilename->setVisible(lokaal);
    LFilename->setText(lokaal ? S("Concordantie bestand:") : S("Bestandkeuze:        "));
    UpdateActions();
}

void TEenheidVWOModuleConcordantieForm::UpdateActions()
{
    // The website choice needs no file; a local import needs a path that exists as a regular file
    // at this moment.
    AImport->setEnabled(!RBLokaal->isChecked() || QFileInfo(EFilename->text()).isFile());
    // Active() is tested first, so the records of a closed dataset are not counted.
    AExport->setEnabled(CDSConcordantie->Active() && CDSConcordantie->RecordCount() > 0);
}

QString TEenheidVWOModuleConcordantieForm::Download(int kind)
{
    const Concordantie::TSoort& soort = Concordantie::Soort(kind);
    TDownload instellingen;
    if (DownloadSetup())
        DownloadSetup()(instellingen);
    // Names the setting when none is made.
    const QString server =
        Taxonomie::TTaxonomieReader::DownloadServer(instellingen.Host, S("het concordantiebestand"));
    QString bestand;
    // From here on each Exception, be it a refused status, a network error or a full disk, reaches
    // the user as the single message below. The server setting is looked up before the try, so its
    // own message comes through unchanged.
    try {
        TQumoRestClient client;
        client.SetAccept(S("text/html, */*"));
        client.SetMaxRedirects(5);
        client.SetMaxResponseSize(cMaxDownload);
        if (!instellingen.CAFile.isEmpty())
            client.SetCAFile(instellingen.CAFile);
        const TQumoRestResponse response =
            client.Get(server + S("/fetchfile.php?ID=%1").arg(soort.DownloadID));
        // Only 200 to 299 counts as success: 204 passes, 404 raises.
        if (response.StatusCode() < 200 || response.StatusCode() >= 300)
            Qumoutils::RaiseQumoError(response.StatusText());
        QTemporaryFile temp(QDir::tempPath() + S("/concordantie-XXXXXX.xlsx"));
        // The file must outlive this object, because the importer opens it by name later. From the
        // return on the caller owns it and has to delete it.
        temp.setAutoRemove(false);
        // A short write counts as a failure too, and the flush puts the buffered bytes in the file
        // before its name is handed out.
        if (!temp.open() || temp.write(response.RawBytes()) != response.RawBytes().size() || !temp.flush())
            Qumoutils::RaiseQumoError(temp.errorString());
        bestand = temp.fileName();
    } catch (const Exception&) {
        Qumoutils::RaiseQumoError(S("Fout bij overhalen concordantiebestand van Qumo website"));
    }
    return bestand;
}

void TEenheidVWOModuleConcordantieForm::AImportExecute()
{
    if (RBLokaal->isChecked()) {
        // The answer picks the columns, the first row and the proposed sheet. "J" is filled in
        // beforehand and gives kind 1; anything but j or n raises before the workbook is opened.
        const int kind = Concordantie::SoortVanAntwoord(
            Qumodlg::InputBox(Caption(), S("Is dit de lijst voor HBO concordantie? J/N"), S("J")));
        const QString werkblad = Excelwerkblad::SelectWorkSheet(
            this, EFilename->text(), S(Concordantie::Soort(kind).Voorgesteld), false);
        // An empty name means the user cancelled. It must not go on to the importer, which would
        // take it as the first sheet.
        if (werkblad.isEmpty())
            return;
        ImporteerWerkblad(EFilename->text(), werkblad, kind);
        return;
    }
    const int kind = RBSVWO->isChecked() ? 2 : 1;
    const QString bestand = Download(kind);
    // Deletes the downloaded file however the import ends. The importer has released its workbook
    // by then.
    const auto weg = qScopeGuard([&] { QFile::remove(bestand); });
    ImporteerWerkblad(bestand, S(Concordantie::Soort(kind).Gedownload), kind);
}

void TEenheidVWOModuleConcordantieForm::ImporteerWerkblad(const QString& bestand, const QString& werkblad, int kind)
{
    Qumostatus::TCursorGuard cursor;
    PBImport->setValue(0);
    if (!CDSEenheden->Active())
        CDSEenheden->Open();
    if (!CDSModuleVarianten->Active())
        CDSModuleVarianten->Open();
    TVWOEenheidVWOModuleConcordantieImport import(Concordantie::Soort(kind), CDSEenheden, CDSModuleVarianten);
    import.SetFileName(bestand);
    import.SetWorkSheet(werkblad);
    import.SetDataset(CDSConcordantie);
    import.OnProgress = [this](TExcelImport& sender) {
        // The row total is known only once the workbook is open, so the maximum is set from the
        // first progress call on, and only when it differs.
        if (sender.TotalRows() > 0 && PBImport->maximum() != sender.TotalRows())
            PBImport->setMaximum(sender.TotalRows());
        // Progress is reported for skipped and failing rows as well, so the bar moves once per
        // worksheet row handled.
        PBImport->setValue(PBImport->value() + 1);
        // Lets the window repaint while the loop keeps the main thread occupied.
        QApplication::processEvents();
    };
    // Posted rows are held back as pending changes, so that they can go to the server together or
    // be dropped together.
    CDSConcordantie->SetAutoCommit(false);
    CDSConcordantie->DisableControls();
    // Restores both settings on every way out, including the raised errors below.
    const auto herstel = qScopeGuard([this] {
        CDSConcordantie->EnableControls();
        CDSConcordantie->SetAutoCommit(true);
    });
    try {
        import.Import();
    } catch (...) {
        // Errors in single rows do not arrive here, as the importer logs them; this is for errors
        // that stop the import, such as a missing sheet.
        CDSConcordantie->CancelUpdates();
        throw;
    }
    QString bericht = S("%1 combinaties ingelezen: %2 toegevoegd, %3 gewijzigd.")
                          .arg(import.ImportCount())
                          .arg(import.AddCount())
                          .arg(import.EditCount());
    // The log text is filled in last, so a percent sign in a message is not taken for a place to
    // fill.
    if (import.ErrorCount() > 0)
        bericht += S(" %1 fouten bij inlezen: %2").arg(import.ErrorCount()).arg(import.Log().join(S("\n")));
    else
        bericht += S(" Geen fouten ontdekt.");
    Qumodlg::QumoMessage(bericht);
    try {
        Qumostatus::TCursorGuard wacht;
        CDSConcordantie->ApplyUpdates(0);
    } catch (const Exception& e) {
        // Drops the changes that were not accepted, so they do not linger and go along with a
        // later import.
        CDSConcordantie->CancelUpdates();
        Qumoutils::RaiseQumoError(S("Fout bij het doorsturen van de gegevens naar de server: ") + e.Message());
    }
    // Reads the concordance afresh, so the grid shows what the server now holds.
    CDSConcordantie->Close();
    CDSConcordantie->Open();
}

void TEenheidVWOModuleConcordantieForm::AExportExecute()
{
    TExportDialogForm dialog(this);
    // The update box is ticked and locked here, so the user sets only the file and the date. An
    // empty file name is treated like a cancel.
    dialog.Init(true);
    if (dialog.exec() != QDialog::Accepted || dialog.FileName().isEmpty())
        return;
    const QDate sinds = dialog.Since();
    QList<Concordantie::TPaar> paren;
    const QString sortering = CDSConcordantie->IndexFieldNames();
    // Noted before the walk moves the cursor, so the guard below can find the row again.
    const qint64 huidige = CDSConcordantie->FieldByName(S("EMC_ID"))->AsLargeInt();
    CDSConcordantie->DisableControls();
    // Order matters: the sorting and the row are put back while the controls are still disabled,
    // so the grid does not show the jumps.
    const auto herstel = qScopeGuard([&] {
        CDSConcordantie->SetIndexFieldNames(sortering);
        CDSConcordantie->Locate(S("EMC_ID"), QVariant(huidige));
        CDSConcordantie->EnableControls();
    });
    for (CDSConcordantie->First(); !CDSConcordantie->Eof(); CDSConcordantie->Next()) {
        const QDate gewijzigd = CDSConcordantie->FieldByName(S("EMC_VERANDERDOP"))->AsDate();
        // The chosen day itself is left out: with 10/03 a change of 10/03 is skipped and one of
        // 11/03 is exported. A row without a valid date is skipped as well.
        if (gewijzigd.isValid() && gewijzigd > sinds)
            paren.append({CDSConcordantie->FieldByName(S("VMV_CODE"))->AsString(),
                          CDSConcordantie->FieldByName(S("OE_CODE"))->AsString()});
    }
    QFile uit(dialog.FileName());
    // An existing file is emptied on opening, even when no pair was found. The flush makes a late
    // write error show up here instead of being lost when the file closes.
    if (!uit.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || uit.write(Concordantie::ExportScript(paren)) < 0 || !uit.flush())
        Qumoutils::RaiseQumoError(S("Het bestand %1 kan niet geschreven worden: %2").arg(dialog.FileName(), uit.errorString()));
}
