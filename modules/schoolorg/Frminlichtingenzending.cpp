/*
 * Makes the yearly submission of used resources and transfers, or of practical course hours, for
 * one institution and main structure. A single button alternates between preparing, which the base
 * form does, and MaakZending, which has a server job run, reads the lines into FZending, checks
 * them and, without errors, writes, zips and backs up the file. FDocID links the job, the lines
 * and the file name, and FBewaard tells the next preparation that the document is used up.
 * ToonResultaat then shows the outcome, and BeforePrint turns the errors into a printable list.
 */
#include "Frminlichtingenzending.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Frazerozuzending.h"
#include "Frmerrorlist.h"
#include "Medzendingtreeview.h"
#include "Middelen.h"
#include "Schoolorgutils.h"
#include "Zerozuzending.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "files/Zip.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Format.h"
#include "types/Admtypes.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStringConverter>
#include <QTabWidget>
#include <QTextStream>
#include <QTreeWidget>
#include <QVBoxLayout>


namespace {

constexpr auto cSchooljaarProvider = "DSPSelectSJ";
constexpr auto cZendingProvider = "DSPGetZerozuZendingFromDoc";
constexpr auto cMiddelenCombinaties = "DSPMiddelenCombinaties";
constexpr auto cOverdrachtCombinaties = "DSPOverdrachtCombinaties";
// Both the name under which the report is registered and the name BeforePrint compares with, so
// the two must stay the same.
constexpr auto cFoutenlijst = "Foutenlijst";
constexpr auto cFoutenBestand = "Fouten.txt";

} // namespace

TInlichtingenZendingForm::TInlichtingenZendingForm(QWidget* parent) : TZerozuZendingForm(parent)
{
    SetCaption(S("Struc Zerozu Zending jaarlijks inlichtingen"));
    SetTabCaption(S("Jaarlijkse inlichtingen"));

    FCDSSchooljaren = CreateClientDataSet(S(cSchooljaarProvider), S("CDSSchooljaren"));
    FCDSSchooljaren->SetReadOnly(true);
    FCDSZending = CreateClientDataSet(S(cZendingProvider), S("CDSZending"));
    FCDSZending->SetReadOnly(true);
    FCDSZending->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"EZ_VOLGNUMMER", "Lijn"}, {"EZ_LIJN", "Inhoud"}});
        ds.HideFields({"EZ_ID", "EZ_PRIVATE1", "EZ_PRIVATE2", "EZ_PRIVATE3"});
    };
    SetMainDataSource(CreateDataSource(FCDSZending));
    FCDSMiddelen = CreateClientDataSet(S(cMiddelenCombinaties), S("CDSMiddelenCombinaties"));
    FCDSMiddelen->SetReadOnly(true);
    FCDSOverdrachten = CreateClientDataSet(S(cOverdrachtCombinaties), S("CDSOverdrachtCombinaties"));
    FCDSOverdrachten->SetReadOnly(true);
    // A dataset in memory without a provider: CreateDataSet makes it usable at once, and
    // BeforePrint fills it. The field length of 250 is also the length to which BeforePrint cuts
    // each error.
    FCDSFouten = std::make_unique<TQumoClientDataSet>();
    FCDSFouten->SetName(S("CDSFouten"));
    FCDSFouten->FieldDefs().Add(S("FOUT"), TFieldType::ftString, 250);
    FCDSFouten->CreateDataSet();

    // The school year and the kind of information.
    auto* keuze = Named<QGroupBox>(S("GBInlichtingen"), S("Inlichtingen"), TSZending());
    auto* keuzeLayout = new QFormLayout(keuze);
    FLESchooljaar = Schermdelen::Keuze(keuze, "LESchooljaar", FCDSSchooljaren, "SJ_ID", "SJ_CODE");
    FLESchooljaar->OnChange = [this] { RunUserAction([this] { SchooljaarChanged(); }); };
    keuzeLayout->addRow(S("Schooljaar"), FLESchooljaar);
    FRBAangewend = Named<QRadioButton>(S("RBAangewend"), S("Aangewende middelen en overdrachten"), keuze);
    FRBAangewend->setChecked(true);
    FRBPraktischeVakken = Named<QRadioButton>(S("RBPraktischeVakken"),
                                              S("Ingerichte uren praktische vakken op 1 februari"), keuze);
    // The two radio buttons share a parent and exclude each other, so this one toggles at a change
    // in either direction and one connection is enough.
    connect(FRBPraktischeVakken, &QRadioButton::toggled, this,
            [this] { RunUserAction([this] { SchooljaarChanged(); }); });
    keuzeLayout->addRow(FRBAangewend);
    keuzeLayout->addRow(FRBPraktischeVakken);
    // Inserted before the last item of the base form's layout, which stays at the bottom.
    if (auto* layout = qobject_cast<QVBoxLayout*>(TSZending()->layout()))
        layout->insertWidget(layout->count() - 1, keuze);
    // The date follows the school year and the kind.
    DEZending()->setReadOnly(true);

    FTSResultaat = Named<QWidget>(S("TSResultaat"), PCZending());
    auto* resultaat = new QVBoxLayout(FTSResultaat);
    FFrame = Named<TZerozuZendingFrame>(S("FRZending"), FTSResultaat);
    resultaat->addWidget(FFrame);
    PCZending()->addTab(FTSResultaat, S("Resultaat"));
    // Hidden until ToonResultaat has something to show.
    PCZending()->setTabVisible(PCZending()->indexOf(FTSResultaat), false);
    connect(PCZending(), &QTabWidget::currentChanged, this, [this](int index) {
        // The lines are read only while they are shown.
        if (PCZending()->widget(index) != FTSResultaat)
            FCDSZending->Close();
    });

    // One button: "&Voorbereiden" first, then "&Aanmaken".
    QObject::disconnect(BPrepare(), nullptr, APrepare(), nullptr);
    // The button's direct link to APrepare is cut first; with both in place, one click in the
    // create state would also trigger a preparation.
    connect(BPrepare(), &QPushButton::clicked, this, Guarded([this] { ButtonClicked(); }));

    AddReportDef(S(cFoutenlijst), S("FoutenLijst.arf"), true);
    AddReportDef(S("Zending"), S("zendingmiddelen.arf"));
    // Returning true lets the print go on; BeforePrint just prepares the data.
    OnBeforePrint = [this](TQumoForm&, const QString& reportName) {
        BeforePrint(reportName);
        return true;
    };
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        params << S("DC_ID=%1").arg(FDocID) << S("Referentie=%1").arg(FReferentie);
        // The title needs a submission or error rows; without them the parameter is left out
        // altogether.
        if (FCDSFouten->RecordCount() > 0 || FZending)
            params << S("Titel=FoutenLijst %1").arg(ZendingTitel());
    };
}

TInlichtingenZendingForm::~TInlichtingenZendingForm() = default;

QDate TInlichtingenZendingForm::ZendingDatum(int schooljaar, bool praktischeVakken)
{
    // School year 2024 gives 1 September 2024, or 1 February 2025 for the practical courses.
    return praktischeVakken ? QDate(schooljaar + 1, 2, 1) : QDate(schooljaar, 9, 1);
}

void TInlichtingenZendingForm::InitDataModule()
{
    TZerozuZendingForm::InitDataModule();
    // P_CODE is compared as text here, so the order is that of characters and not of numbers.
    CDSSelectHoofdStructuur()->SetFilter(S("P_CODE >= '311'"));
    CDSSelectHoofdStructuur()->SetFiltered(true);
    FCDSSchooljaren->Open();
    // SJ_CODE holds the year as text, so the working year is converted before the lookup. Without
    // a match the field keeps its selection.
    const QVariant werkjaar = FCDSSchooljaren->Lookup(S("SJ_CODE"), QString::number(Adminprefs::WerkJaar()), S("SJ_ID"));
    if (!werkjaar.isNull())
        FLESchooljaar->SetLookupID(werkjaar.toLongLong());
    // Called directly so that the date does not depend on OnChange having fired. It has to come
    // after the Open above, as SchooljaarChanged returns at once on a closed dataset.
    SchooljaarChanged();
    SetAanmaken(false);
}

void TInlichtingenZendingForm::SchooljaarChanged()
{
    // Without a chosen school year the earlier date stays as it is.
    const qint64 id = FLESchooljaar->GetLookupID();
    if (id <= 0 || !FCDSSchooljaren->Active())
        return;
    // The code must be a plain year number: toInt gives 0 for other text.
    const int jaar = FCDSSchooljaren->Lookup(S("SJ_ID"), id, S("SJ_CODE")).toString().toInt();
    DEZending()->SetDate(ZendingDatum(jaar, FRBPraktischeVakken->isChecked()));
    APrepareUpdate();
}

void TInlichtingenZendingForm::SetAanmaken(bool aanmaken)
{
    // The flag and the caption change together here, so the button shows which step the next click
    // runs.
    FAanmaken = aanmaken;
    BPrepare()->setText(aanmaken ? S("&Aanmaken") : APrepare()->text());
}

void TInlichtingenZendingForm::ButtonClicked()
{
    // Tested for both steps: a disabled APrepare also holds back the creation.
    if (!APrepare()->isEnabled())
        return;
    if (FAanmaken)
        AAanmakenExecute();
    else
        APrepare()->trigger();
}

void TInlichtingenZendingForm::APrepareExecute()
{
    // A new shipment after a written one gets a document of its own.
    if (FBewaard) {
        // FBewaard is set only once a file has been written and backed up. After a submission with
        // errors it stays false, so a new attempt does not reset the document.
        ResetDocID();
        FBewaard = false;
    }
    TZerozuZendingForm::APrepareExecute();
    // The institution must not change between preparing and creating; AAanmakenExecute enables the
    // group again. If the base preparation raises, this line is not reached and the button stays
    // on its first step.
    LEinstelling()->parentWidget()->setEnabled(false);
    SetAanmaken(true);
}

QString TInlichtingenZendingForm::ZendingTitel() const
{
    // The kind and the institution are read from the controls at the time of the call, the main
    // structure from FHoofdStructuur.
    return S("Zending ") +
           (FRBPraktischeVakken->isChecked() ? S("ingerichte uren praktische vakken")
                                             : S("aangewende middelen en overdrachten")) +
           S(" - Instelling ") + LEinstelling()->Text() + S(", hoofdstructuur ") + FHoofdStructuur;
}

void TInlichtingenZendingForm::AAanmakenExecute()
{
    // The error is reported and not passed on, so the steps below run after a failure too and the
    // next click starts with a preparation.
    try {
        MaakZending();
    } catch (const Exception& e) {
        Qumodlg::ShowMessage(S("Fout bij aanmaken zending: ") + e.Message());
    }
    SetAanmaken(false);
    FReferentie.clear();
    LReferentie()->clear();
    LEinstelling()->parentWidget()->setEnabled(true);
}

void TInlichtingenZendingForm::MaakZending()
{
    // The document number goes into the reference, the file name and the job, so it must exist
    // before them.
    if (FDocID < 1)
        GetDociD();
    const QDate datum = FZendingDatum.isValid() ? FZendingDatum.date() : DEZending()->Date();
    FReferentie = Zerozuzending::MakeReferentie(datum, FDocID, GetFileExt());
    QString map = EZerozuMap()->text();
    FZendingFilename = Zerozuzending::MakeReferentieFN(datum, FDocID, map, FInstellingsNr, GetFileExt());
    LReferentie()->setText(FReferentie);

    // The same choice as for datum, but a valid FZendingDatum goes to the job with its time and
    // not just its date.
    const QVariant moment = FZendingDatum.isValid() ? QVariant(FZendingDatum) : QVariant(datum);
    // The values carry no names, so their order is the contract with the job. It receives the bare
    // file name without the folder.
    ExecuteJob(GetJobType(), FJobID,
               CreateJobData({FISID, moment, FDocID, FInstellingsNr, FReferentie, FTestZending,
                              int(Admtypes::StringToHS(FHoofdStructuur)), FContactPersoon, FContactTelefoon, true,
                              QFileInfo(FZendingFilename).fileName()}));

    // Read again after the job, by document number, so that FZending is built from the lines of
    // this run.
    FCDSZending->Close();
    FCDSZending->ParamByName(S("DC_ID"))->SetValue(FDocID);
    FCDSZending->Open();
    FZending = std::make_unique<TZerozuZending>();
    FZending->ReadFromDataset(*FCDSZending);
    // Lines that cannot be read end the attempt here: no check runs and no file is written.
    if (FZending->GetErrorCount() > 0) {
        QStringList fouten;
        for (int i = 0; i < FZending->GetErrorCount(); ++i)
            fouten << FZending->GetError(i);
        Qumodlg::ShowMessage(
            Sysutils::Format(Frmzerozuzending::sErrorInlezen(), {fouten.join(S("\r\n"))}));
    } else {
        // The department's tables of allowed combinations go with every
        // message before the check.
        FCDSMiddelen->Close();
        FCDSMiddelen->Open();
        FCDSOverdrachten->Close();
        FCDSOverdrachten->Open();
        // These two sources exist until the end of this block, so the Check that uses them has to
        // stay inside it.
        TDataSource middelen(FCDSMiddelen);
        TDataSource overdrachten(FCDSOverdrachten);
        for (int i = 0; i < FZending->GetBerichtCount(); ++i)
            if (auto* bericht = dynamic_cast<TMiddelenBericht*>(FZending->GetBericht(i))) {
                bericht->SetToegelatenMiddelen(&middelen);
                bericht->SetToegelatenOverdrachten(&overdrachten);
            }
        FZending->Check();
        // Errors stop the file, warnings do not: 0 errors with 3 warnings still writes it and
        // names the 3 in the message.
        if (FZending->CheckErrorCount() > 0) {
            Qumodlg::ShowMessage(Sysutils::Format(S("Zending niet aangemaakt; %d fouten en %d waarschuwingen."),
                                                  {FZending->CheckErrorCount(), FZending->CheckWarningCount()}));
        } else {
            FZending->SaveToFile(FZendingFilename);
            // The zip is placed beside the file. completeBaseName drops just the last suffix, so
            // "a.b.txt" gives "a.b.zip".
            const QString zip = QFileInfo(FZendingFilename).path() + QLatin1Char('/') +
                                QFileInfo(FZendingFilename).completeBaseName() + S(".zip");
            Zip::ZipFiles(zip, {FZendingFilename});
            Adminprefs::BackupZending(zip);
            // Comes after saving, zipping and backing up: if one of them raises, the document does
            // not count as written.
            FBewaard = true;
            Qumodlg::ShowMessage(Sysutils::Format(S("Zending aangemaakt zonder fouten en %d waarschuwingen in bestand %s."),
                                                  {FZending->CheckWarningCount(), FZendingFilename}));
        }
    }
    // Reached with and without errors, so the user sees the findings of a rejected submission too;
    // an exception skips it.
    ToonResultaat();
}

void TInlichtingenZendingForm::ToonResultaat()
{
    const int index = PCZending()->indexOf(FTSResultaat);
    // The tab is made visible before it becomes the current one, since it starts out hidden.
    PCZending()->setTabVisible(index, true);
    PCZending()->setCurrentIndex(index);
    // Leaving the tab closes the lines; the DC_ID parameter is still set, so Open brings back the
    // same document.
    if (!FCDSZending->Active())
        FCDSZending->Open();
    FFrame->SetZendingOmschrijving(ZendingTitel());
    // The frame gets a plain pointer; FZending stays the owner.
    FFrame->SetZending(FZending.get());
}

bool TInlichtingenZendingForm::AllowsPrint() const
{
    // Printing needs the result tab in front, a document number and open lines.
    return PCZending()->currentWidget() == FTSResultaat && FDocID > 0 && FCDSZending->Active();
}

void TInlichtingenZendingForm::BeforePrint(const QString& reportName)
{
    // Emptied for each report, so rows of an earlier print do not come along. An empty report name
    // is treated as the error list.
    FCDSFouten->EmptyDataSet();
    if (reportName.compare(S(cFoutenlijst), Qt::CaseInsensitive) != 0 && !reportName.isEmpty())
        return;
    QStringList fouten;
    if (FZending)
        FFrame->GetMediator()->GetAllErrors(fouten, true);
    for (const QString& fout : fouten) {
        FCDSFouten->Append();
        // Cut to the field length; the text file below gets the full line.
        FCDSFouten->FieldByName(S("FOUT"))->SetAsString(fout.left(250));
        FCDSFouten->Post();
    }
    Appqumoglue::MaybeInitAppPrint();
    // Without a print manager the system's temporary folder is used.
    const QString folder = Printmanager::PrintManager() ? Printmanager::PrintManager()->TempDirectory() : QDir::tempPath();
    // The manager makes its folder on first use only.
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(S(cFoutenBestand)));
    // Truncate replaces the list of an earlier print. If the file cannot be opened, the print goes
    // on with the dataset alone.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream out(&file);
        // The encoding and the byte order mark must be set before the first line is written,
        // because the mark goes at the start of the file.
        out.setEncoding(QStringConverter::Utf16LE);
        out.setGenerateByteOrderMark(true);
        for (const QString& fout : fouten)
            out << fout << S("\r\n");
    }
}

QString TInlichtingenZendingForm::GetReportFileName(const QString& reportName)
{
    // The shipped layout unless the report folder has one of that name.
    Appqumoglue::MaybeInitAppPrint();
    // The base form supplies the file name; the second argument is the resource folder with the
    // shipped layouts.
    return Printmanager::PrintManager()->ReportFileOrShipped(TZerozuZendingForm::GetReportFileName(reportName),
                                                             S(":/schoolorg/reports"));
}

QList<TDataSet*> TInlichtingenZendingForm::ExtraReportDataSets() const
{
    // Makes the error rows available to the report layouts beside the main dataset. The form keeps
    // ownership of the dataset.
    return {FCDSFouten.get()};
}
