/*
 * Builds the screen that imports deliveries from a file and runs the Isos import. Choosing a book
 * fills the book fields (FBoekId, FBoekNummer, FTypeIden, FDoelgroepA), which the checks, the
 * article list and the job data then use. Saved choices come back in two steps: the settings are
 * read into FBewaard fields, and the first show applies them once the lists are open. An import
 * checks the input, reads the file into memory, sends one job and renames the file last, so a
 * failing job leaves the file under its own name. Derived screens reuse the fields, checks and job
 * data and can replace Importeer.
 */
#include "deliveries/Frmimplevadm.h"
#include "Screenrights.h"
#include "books/Boekafsluiting.h"
#include "books/Hoofdgroep.h"
#include "books/Rekeningperiodes.h"
#include "criteria/Velden.h"
#include "deliveries/Isosbestand.h"
#include "deliveries/Leveringkeuze.h"
#include "documents/Documentregels.h"

#include "Adminprefs.h"
#include "checks/Omrekening.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using Velden::Paar;

constexpr auto cDossierProvider = "DSPSelDossier";
constexpr auto cSlotProvider = "DSPDetailbookClosed";
constexpr int cJobImportIsos = 226;
constexpr int cSoortIsos = 2;
// The number of places in the job data, 0 to 10. VulJobData fills all but place 1, which is kept
// for the rows of the file.
constexpr int cWaarden = 11;
constexpr auto cSectie = "Leveringen";
// Goes straight in front of the file name, so lev.txt becomes Verwerktlev.txt.
constexpr auto cVerwerkt = "Verwerkt";

using Leveringkeuze::IdOf;

} // namespace

// --- ToDetailboekSelIsosForm

ToDetailboekSelIsosForm::ToDetailboekSelIsosForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("3"), S("3"), S("3"))
{
    SetCaption(S("Fact : Extra-Import Isos"));
    SetGroup(S("Import Isos"));
}

// --- TImpLevAdmForm

TImpLevAdmForm::TImpLevAdmForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Extra-Import leveringen"));
    SetTabCaption(S("Import"));
    SetGroup(S("Import leveringen"));
    Screenrights::NoRecordChanges(*this);

    // The datasets come before the controls, because the account period and article lookups below
    // are built on them.
    CDSRekeningen = Leveringkeuze::MaakRekeningen(*this);
    std::tie(CDSArtikelenDoelgroep, CDSArtikelenAlle) = Leveringkeuze::MaakArtikelen(*this);
    CDSDossier = CreateClientDataSet(S(cDossierProvider), S("CDSDossier"));
    CDSDossier->SetReadOnly(true);
    CDSSlot = CreateClientDataSet(S(cSlotProvider), S("CDSSlot"));
    CDSSlot->SetReadOnly(true);
    SetMainDataSource(CreateDataSource(CDSDossier));

    auto* tabs = Named<QTabWidget>(S("PCImport"), this);
    auto* pagina = Named<QWidget>(S("TSImport"), tabs);
    tabs->addTab(pagina, S("Import"));
    auto* form = new QFormLayout;

    LUDetailboek = new TQumoLookupEdit(pagina);
    LUDetailboek->setObjectName(S("LUDetailboek"));
    LUDetailboek->SetRecordForm(S("TfDetailboekSCForm"));
    LBDetailboek = new QLabel(pagina);
    LBDetailboek->setObjectName(S("LBDetailboek"));
    LUDetailboek->OnChange = [this] { DetailboekGekozen(); };
    form->addRow(S("Detailboek leveringen"), Paar(pagina, LUDetailboek, LBDetailboek));

    DEDatum = Velden::Datum(pagina, "DEDatum");
    form->addRow(S("Datum"), DEDatum);
    EDJaar = Velden::Edit(pagina, "EDJaar", true);
    EDJaar->setMaxLength(4);
    EDMaand = Velden::Edit(pagina, "EDMaand", true);
    EDMaand->setMaxLength(2);
    auto* boeking = new QHBoxLayout;
    boeking->addWidget(EDJaar);
    boeking->addWidget(EDMaand);
    boeking->addStretch(1);
    form->addRow(S("Boeking in jaar en maand"), boeking);
    // Only a change of date writes the booking year and month: 15 March 2024 gives 2024 and 3. The
    // user can change both afterwards, so the booking month may differ from the month of the date.
    connect(DEDatum, &QDateEdit::dateChanged, this, [this](const QDate& datum) {
        EDJaar->setText(QString::number(datum.year()));
        EDMaand->setText(QString::number(datum.month()));
    });

    EDSchooljaar = Velden::Edit(pagina, "EDSchooljaar", true);
    EDSchooljaar->setMaxLength(4);
    form->addRow(S("Schooljaar"), EDSchooljaar);
    // LURekeningperiode is still null here. The handler reads it when it runs, so no text may be
    // set in EDSchooljaar before the lookup is made below.
    connect(EDSchooljaar, &QLineEdit::textChanged, this, Guarded([this] {
                Rekeningperiodes::VolgSchooljaar(*CDSRekeningen, LURekeningperiode, EDSchooljaar->text());
            }));

    std::tie(LURekeningperiode, LBRekeningperiode) = Leveringkeuze::RekeningKeuze(pagina, CDSRekeningen);
    LURekeningperiode->OnChange = [this] { RekeningGekozen(); };
    form->addRow(S("Rekeningperiode"), Paar(pagina, LURekeningperiode, LBRekeningperiode));

    std::tie(LUArtikel, LBArtikel) = Leveringkeuze::ArtikelKeuze(pagina, CDSArtikelenAlle);
    // Artikelen() is asked again at each change, because the list in use can be another one than
    // the list the lookup was built on.
    LUArtikel->OnChange = [this] {
        Leveringkeuze::ToonArtikel(LUArtikel, LBArtikel, Artikelen());
    };
    form->addRow(S("Artikel"), Paar(pagina, LUArtikel, LBArtikel));

    EDBestand = Velden::Edit(pagina, "EDBestand");
    BTBestand = Velden::Knop(pagina, "BTBestand", "...");
    auto* bestand = new QHBoxLayout;
    bestand->addWidget(EDBestand, 1);
    bestand->addWidget(BTBestand);
    LBBestand = new QLabel(S("Map met import bestanden"), pagina);
    LBBestand->setObjectName(S("LBBestand"));
    form->addRow(LBBestand, bestand);
    // Read when the file dialog opens, so a derived constructor can still put its own filter here.
    FBestandFilter = S("Tekstbestanden (*.txt);;Alle bestanden (*)");
    BTImport = Velden::Knop(pagina, "BTImport", "Im&port");
    form->addRow(QString(), BTImport);
    connect(BTBestand, &QPushButton::clicked, this, Guarded([this] { KiesBestand(); }));
    // Importeer is virtual and is called at the click, so this one connection also runs the import
    // of a derived screen.
    connect(BTImport, &QPushButton::clicked, this, Guarded([this] { Importeer(); }));

    // Kept as a member so that derived constructors can add their own widgets below the form.
    FPaginaLayout = new QVBoxLayout(pagina);
    FPaginaLayout->addLayout(form);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    resize(640, 320);
}

void TImpLevAdmForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // A form gets a show event each time it is shown again. Without this test, a later show would
    // overwrite the date and the choices the user made.
    if (FGetoond)
        return;
    FGetoond = true;
    FJobId = GetJobID();
    // The round brackets matter: they make a list of eleven empty values, where braces would make
    // a list with the single value 11.
    FJobData = QVariantList(cWaarden);
    const QDate vandaag = Adminprefs::WerkDatum().date();
    DEDatum->setDate(vandaag);
    // Set by hand as well, since setDate sends no dateChanged when the box already holds today's
    // date.
    EDJaar->setText(QString::number(vandaag.year()));
    EDMaand->setText(QString::number(vandaag.month()));
    // Opened before LaadArtikelen below, since Artikelen() is given this dataset to choose between
    // the two article lists.
    CDSDossier->Close();
    CDSDossier->Open();
    // A school year already present, such as one read from the settings, is kept.
    if (EDSchooljaar->text().isEmpty())
        EDSchooljaar->setText(QString::number(Omrekening::ZoekSchooljaar(vandaag)));
    // Put back the book, account period and article of the last session when
    // the lists still hold them.
    if (TDataSet* boeken = FBoeken.DataSet())
        if (FBewaardBoek != -1 && boeken->Active() && boeken->Locate(S("DB_ID"), FBewaardBoek))
            LUDetailboek->SetLookupID(FBewaardBoek);
    // The value -1 means that nothing was saved.
    if (FBewaardRekening != -1 && CDSRekeningen->Active() && CDSRekeningen->LocateID(FBewaardRekening, S("AC_ID")))
        LURekeningperiode->SetLookupID(FBewaardRekening);
    // Comes after the book and before the article: the list is loaded with the target group of the
    // book, and the saved article can be found only in a loaded list.
    LaadArtikelen();
    if (FBewaardArtikel != -1 && Artikelen()->LocateID(FBewaardArtikel, S("AR_ID")))
        LUArtikel->SetLookupID(FBewaardArtikel);
    LUDetailboek->setFocus();
}

void TImpLevAdmForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    TDataSet* boeken = master ? master->DataSet() : nullptr;
    LUDetailboek->SetLookupDataSet(boeken, S("DB_ID"), S("DB_CODE"));
    // FBoeken is tied to AfterOpen, so the choices are cleared each time the book list is opened,
    // not when its current row changes.
    FBoeken.Hook(master, [this](TDataSet& dataSet) { BoekenGeopend(dataSet); });
    Leveringkeuze::VolgBoeken(*this, master, CDSRekeningen, CDSArtikelenDoelgroep, CDSArtikelenAlle, LURekeningperiode,
                              EDSchooljaar);
}

// With all three lookups back at -1, Ingevuld refuses an import until the user has chosen again.
void TImpLevAdmForm::BoekenGeopend(TDataSet& dataSet)
{
    for (TQumoLookupEdit* lookup : {LUDetailboek, LURekeningperiode, LUArtikel})
        lookup->SetLookupID(-1);
}

// Takes over what the rest of the screen needs from the chosen book. When no book is found, all of
// it falls back together: id and target group to -1, number to 0, type and description to empty.
// No values of an earlier book remain.
void TImpLevAdmForm::DetailboekGekozen()
{
    TDataSet* boeken = FBoeken.DataSet();
    const qint64 id = LUDetailboek->GetLookupID();
    // Locate also moves the current row of the book list itself, and the fields below are read
    // from that row. The tests before it keep a missing list or an empty choice from reaching it.
    const bool gevonden = boeken && id != -1 && boeken->Locate(S("DB_ID"), id);
    const qint64 vorige = FBoekId;
    FBoekId = gevonden ? id : -1;
    LBDetailboek->setText(gevonden ? boeken->FieldByName(S("DB_DESCRIPTION"))->AsString() : QString());
    FBoekNummer = gevonden ? boeken->FieldByName(S("DB_NUMBER"))->AsInteger() : 0;
    FTypeIden = gevonden ? boeken->FieldByName(S("DB_TYPEIDEN"))->AsString().trimmed() : QString();
    FDoelgroepA = gevonden ? IdOf(*boeken, "DB_TARGETGROUPA_FK") : -1;
    // Choosing the same book again does not reload the list, and neither does clearing the book.
    if (gevonden && FBoekId != vorige)
        LaadArtikelen();
}

TQumoClientDataSet* TImpLevAdmForm::Artikelen() const
{
    return Leveringkeuze::Artikelen(CDSDossier, CDSArtikelenDoelgroep, CDSArtikelenAlle);
}

void TImpLevAdmForm::LaadArtikelen()
{
    Leveringkeuze::OpenArtikelen(LUArtikel, Artikelen(), CDSArtikelenAlle, FDoelgroepA);
}

void TImpLevAdmForm::RekeningGekozen()
{
    Leveringkeuze::RekeningGekozen(LURekeningperiode, LBRekeningperiode, CDSRekeningen);
}

// The dialog starts at the path in the box, or else in the folder of the last import. Cancelling
// gives an empty name and leaves the box as it was.
void TImpLevAdmForm::KiesBestand()
{
    const QString start = EDBestand->text().isEmpty() ? FExportPath : EDBestand->text();
    const QString gekozen = Qumodlg::OpenFileName(S("Selecteer een tekstbestand"), start, FBestandFilter);
    if (!gekozen.isEmpty() && QFileInfo::exists(gekozen))
        EDBestand->setText(QDir::toNativeSeparators(gekozen));
}

bool TImpLevAdmForm::Afgesloten()
{
    return Leveringkeuze::Afgesloten(*CDSSlot, FBoekId, EDJaar, EDMaand);
}

// Tests only that something is filled in. Whether the path is an existing file, and whether the
// month is closed, is for Importeer to check.
bool TImpLevAdmForm::Ingevuld() const
{
    return FBoekId != -1 && !EDJaar->text().trimmed().isEmpty() && !EDMaand->text().trimmed().isEmpty()
           && LURekeningperiode->GetLookupID() != -1 && LUArtikel->GetLookupID() != -1
           && !EDBestand->text().trimmed().isEmpty();
}

void TImpLevAdmForm::ZetExportPath(const QFileInfo& info)
{
    // absolutePath leaves out the closing slash, so D:/in/lev.txt gives D:/in and is kept as
    // D:/in/.
    FExportPath = info.absolutePath() + QLatin1Char('/');
}

void TImpLevAdmForm::Hernoem(const QFileInfo& info)
{
    const QString oud = info.absoluteFilePath();
    const QString nieuw = info.absoluteDir().filePath(S(cVerwerkt) + info.fileName());
    // QFile::rename does not overwrite, so an earlier file with the new name has to go first.
    if (QFileInfo::exists(nieuw))
        QFile::remove(nieuw);
    // The server already has the deliveries at this point, so a failure is shown as a message and
    // not raised as an error.
    if (!QFile::rename(oud, nieuw))
        Qumodlg::ShowMessage(S("De hernoeming van het bestand %1 naar %2 is niet gelukt. De verwerking is voor de rest "
                               "goed verlopen")
                                 .arg(QDir::toNativeSeparators(oud), QDir::toNativeSeparators(nieuw)));
}

// Place 1 is left untouched and can still hold the rows of the previous import, so the caller must
// set it after this call and before the job runs.
void TImpLevAdmForm::VulJobData(int soort, int laatste)
{
    // Writing by index needs a list of full length. This makes one when the first show has not
    // done so yet.
    if (FJobData.size() != cWaarden)
        FJobData = QVariantList(cWaarden);
    FJobData[0] = DEDatum->date();
    FJobData[2] = soort;
    FJobData[3] = FBoekId;
    FJobData[4] = EDJaar->text().trimmed();
    FJobData[5] = EDMaand->text().trimmed();
    FJobData[6] = 0;
    FJobData[7] = FBoekNummer;
    FJobData[8] = LURekeningperiode->GetLookupID();
    FJobData[9] = LUArtikel->GetLookupID();
    FJobData[10] = laatste;
}

// The checks run from cheap to costly, and each one that fails ends the import before the file is
// read. Only books of type L get past the type tests.
void TImpLevAdmForm::Importeer()
{
    const QString naam = EDBestand->text().trimmed();
    if (!Ingevuld()) {
        Qumodlg::ShowMessage(S("Gelieve de nodige velden in te vullen"));
        return;
    }
    const QFileInfo info(naam);
    // The box can hold just a folder, put there from the settings. A folder exists but is not a
    // file, so it is refused here.
    if (!info.exists() || !info.isFile()) {
        Qumodlg::ShowMessage(S("Het bestand %1 is niet gevonden.").arg(naam));
        return;
    }
    if (Leveringkeuze::NogNietBeschikbaar(FTypeIden))
        return;
    if (FTypeIden == QLatin1String("P")) {
        Qumodlg::ShowMessage(S("Niet beschikbaar mbt personeel"));
        return;
    }
    if (FTypeIden != QLatin1String("L"))
        return;
    // Needs the book, year and month, which Ingevuld has already found to be filled.
    if (Afgesloten()) {
        Qumodlg::ShowMessage(S("Er is een periode gekozen die reeds is afgesloten"));
        return;
    }
    ZetExportPath(info);

    QList<Isosbestand::TRecord> records;
    {
        // The block ends the wait cursor before any message is shown, and closes the file before
        // Hernoem renames it.
        Qumostatus::TCursorGuard cursor;
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            Qumoutils::RaiseClientError(S("Het bestand %s kan niet gelezen worden: %s"), {naam, file.errorString()});
        // Read and normalised in memory: the user's file stays as it is
        // until the server took its records.
        records = Isosbestand::Records(Isosbestand::Normaliseer(file.readAll()));
    }
    // Without records no job is sent and the file keeps its name.
    if (records.isEmpty()) {
        Qumodlg::ShowMessage(S("De import is gebeurd. Aantal leveringen : %1").arg(0));
        return;
    }
    QVariantList rijen;
    rijen.reserve(records.size());
    for (const Isosbestand::TRecord& r : std::as_const(records))
        rijen << QVariant(QVariantList{r.Identificatie, r.Bedrag.ToDouble()});
    // The rows go in after VulJobData, which may replace the whole list.
    VulJobData(cSoortIsos, 1);
    FJobData[1] = rijen;
    {
        Qumostatus::TCursorGuard cursor;
        // An error raised here skips the renaming, so the same file can be offered again.
        ExecuteJob(cJobImportIsos, FJobId, CreateJobData(FJobData));
    }
    Hernoem(info);
    Qumodlg::ShowMessage(S("De import is gebeurd. Aantal leveringen : %1").arg(records.size()));
}

QString TImpLevAdmForm::SettingsSection() const
{
    return S(cSectie);
}

void TImpLevAdmForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // An empty lookup is written as -1, the same value the restore takes for a missing entry.
    ini.WriteString(section, S("Artikel"), QString::number(LUArtikel->GetLookupID()));
    ini.WriteString(section, S("DetailboekLev"), QString::number(LUDetailboek->GetLookupID()));
    ini.WriteString(section, S("Rekening"), QString::number(LURekeningperiode->GetLookupID()));
    ini.WriteString(section, S("Schooljaar"), EDSchooljaar->text().trimmed());
    ini.WriteString(section, S("ExportPath"), FExportPath);
}

void TImpLevAdmForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // The ids are only remembered here; showEvent looks them up once the lists are open.
    FBewaardArtikel = ini.ReadInteger(section, S("Artikel"), -1);
    FBewaardBoek = ini.ReadInteger(section, S("DetailboekLev"), -1);
    FBewaardRekening = ini.ReadInteger(section, S("Rekening"), -1);
    EDSchooljaar->setText(ini.ReadString(section, S("Schooljaar"), QString()));
    FExportPath = ini.ReadString(section, S("ExportPath"), QString());
    // Adds the slash only when it is missing; a path ending in either kind of slash stays as it
    // is.
    if (!FExportPath.isEmpty() && !FExportPath.endsWith(QLatin1Char('/')) && !FExportPath.endsWith(QLatin1Char('\\')))
        FExportPath += QLatin1Char('/');
    if (EDBestand->text().isEmpty())
        EDBestand->setText(FExportPath);
}

// --- TImpLevAdmIsosForm

TImpLevAdmIsosForm::TImpLevAdmIsosForm(QWidget* parent)
    : TImpLevAdmForm(parent)
{
    SetCaption(S("Fact : Extra-Import Isos"));
    SetGroup(S("Import Isos"));
    // The browse is named as text, so the compiler will not notice when its class gets another
    // name.
    SetDefaultBrowserForm(S("ToDetailboekSelIsosForm"));
    // There is nothing below the form on this screen; the stretch takes the spare height and keeps
    // the fields at the top.
    FPaginaLayout->addStretch(1);
}
