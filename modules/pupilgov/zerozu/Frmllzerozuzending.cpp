/*
 * Takes a shipment about pupils from preparation to a checked and saved file. APrepareExecute runs
 * the preparing job and opens the selection; AExecuteExecute stores the user's choice, runs the
 * creating job and lets MaakZending read the document back line by line, check it and save it.
 * Bewaar is reached only when reading and checking gave no errors, while warnings don't stop it.
 * FJobID and FDocID tie these steps together, so a job must be prepared before it is executed and
 * a document number must exist before the lines are read. FOpties decides which tabs, files and
 * follow-up steps a particular shipment has. The result tab shows the lines of FZending, which
 * must outlive their display in the tree.
 */
#include "Frmllzerozuzending.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Frazerozuzending.h"
#include "Frmerrorlist.h"
#include "Medzendingtreeview.h"
#include "Zerozuzending.h"
#include "files/Zip.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Rtlerrors.h"
#include "types/Admtypes.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStringConverter>
#include <QTabWidget>
#include <QTextStream>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cZendingProvider = "DSPGetZerozuZendingFromDoc";
constexpr auto cSchooljaarProvider = "DSPSelectSJ";
constexpr auto cFoutenlijst = "Foutenlijst";
constexpr auto cFoutenBestand = "Fouten.txt";
// The record type of the pupil lines in the tree.
constexpr auto cLeerlingType = "211";

// Takes the message of the library's own Exception as it is, in Unicode; the text of other
// exceptions is read in the local 8-bit encoding.
QString ExceptionText(const std::exception& e)
{
    if (const auto* qumo = dynamic_cast<const Exception*>(&e))
        return qumo->Message();
    return QString::fromLocal8Bit(e.what());
}

} // namespace

namespace Frmllzerozuzending {

QString SLegeZending()
{
    return S("Interne fout: De server gaf een lege zending terug.");
}

// Ends in a line break because Bewaar puts the text of the exception behind it.
QString SFoutBackup()
{
    return S("Er is een fout opgetreden bij het maken van de reservekopij van de zending:\r\n");
}

QString SFoutStatusVerzonden()
{
    return S("Er is een fout opgetreden bij het zetten van de status op \"verzonden\".");
}

} // namespace Frmllzerozuzending

// Builds the parts that FOpties asks for on top of the base form. Handlers are set here but work
// on datasets that open later.
TLLZerozuZendingForm::TLLZerozuZendingForm(const TLLZendingOpties& opties, QWidget* parent)
    : TZerozuZendingForm(parent), FOpties(opties)
{
    SetCaption(S(FOpties.Caption));
    SetGroup(S("Leerlingen"));
    SetDefaultBrowserForm(S("TInstellingenDepartementForm"));
    SetDefaultBrowserFilters(FOpties.BrowserFilters);
    FCDSSchooljaren = CreateClientDataSet(S(cSchooljaarProvider), S("CDSSchooljaren"));
    FCDSSchooljaren->SetReadOnly(true);

    // The result rows: one per line of the document.
    FCDSZending = CreateClientDataSet(S(cZendingProvider), S("CDSZending"));
    FCDSZending->SetReadOnly(true);
    FCDSZending->AddCalcField(S("LL_NAAM"), TFieldType::ftString, 50);
    FCDSZending->AddCalcField(S("LL_VOORNAAM"), TFieldType::ftString, 30);
    // Finds a line's pupil by matching EZ_PRIVATE1 with J_INTEGER1 of the selection. It stops
    // early while LeesUit runs, which would otherwise cost two lookups for each line of the
    // document, and when there is no open selection. The texts are cut to the sizes of the two
    // calculated fields, 50 and 30.
    FCDSZending->OnCalcFields = [this](TDataSet& ds) {
        if (FLezen || !FCDSSelectie || !FCDSSelectie->Active())
            return;
        const QVariant id = ds.FieldByName(S("EZ_PRIVATE1"))->Value();
        const QVariant naam = FCDSSelectie->Lookup(S("J_INTEGER1"), id, S("J_LONGTEXT1"));
        const QVariant voornaam = FCDSSelectie->Lookup(S("J_INTEGER1"), id, S("J_LONGTEXT2"));
        ds.FieldByName(S("LL_NAAM"))->SetAsString(naam.toString().left(50));
        ds.FieldByName(S("LL_VOORNAAM"))->SetAsString(voornaam.toString().left(30));
    };
    FCDSZending->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"EZ_VOLGNUMMER", "Lijn"},
                             {"EZ_LIJN", "Inhoud"},
                             {"LL_NAAM", "Naam"},
                             {"LL_VOORNAAM", "Voornaam"}});
        ds.HideFields({"EZ_ID", "EZ_PRIVATE1", "EZ_PRIVATE2", "EZ_PRIVATE3", "LL_ID", "IU_ID", "LB_ID"});
    };
    SetMainDataSource(CreateDataSource(FCDSZending));
    AddFormLink(S("Leerling"), S("Leerling"), S("TLeerlingFicheForm"), true);
    AddFormLink(S("Adres"), S("Adres"), S("TLeerlingAdresForm"));
    AddFormLink(S("In-uitschrijvingen"), S("In-uitschrijvingen"), S("TInUitschrijvingForm"));
    AddFormLink(S("Loopbaan"), S("Loopbaan"), S("TLoopbaanForm"));
    // The internships go with the pupil's contracts, the others with his family.
    if (GetFileExt() == S("sta"))
        AddFormLink(S("Contracten"), S("Contracten"), S("TLeerlingContractForm"));
    else
        AddFormLink(S("Gezin"), S("Gezin"), S("TLeerlingGezinForm"));

    // The selection of the prepared pupils.
    if (*FOpties.SelectieProvider) {
        // Reached only when a provider name is given. Otherwise there is no selection tab and no
        // FCDSSelectie, which is why later code tests that pointer before using it.
        FCDSSelectie = CreateClientDataSet(S(FOpties.SelectieProvider), S("CDSSelectie"));
        FCDSSelectie->AfterOpen = [this](TDataSet& ds) {
            ds.SetDisplayLabels({{"J_BOOLEAN1", "Zenden"},
                                 {"J_LONGTEXT1", "Naam"},
                                 {"J_LONGTEXT2", "Voornaam"},
                                 {"J_SHORTTEXT1", "Klas"},
                                 {"J_SHORTTEXT2", "Groep"},
                                 {"J_INTEGER1", "Leerling ID"},
                                 {"J_INTEGER2", "Inschrijving ID"},
                                 {"J_INTEGER3", "Loopbaan ID"},
                                 {"J_INTEGER4", "Melding ID"},
                                 {"J_DATE1", "Datum aanmaak"}});
            ds.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD"});
            // The tick column has a use only when the user may choose the pupils himself; the grid
            // is made editable under the same option.
            if (!FOpties.ZelfKiezen)
                ds.HideFields({"J_BOOLEAN1"});
            SelectieGeopend(ds);
        };
        FTSSelectie = Named<QWidget>(S("TSSelectie"), PCZending());
        auto* layout = new QVBoxLayout(FTSSelectie);
        FGRSelectie = Named<TQumoDBgrid>(S("GRSelectie"), FTSSelectie);
        FGRSelectie->SetDataSource(CreateDataSource(FCDSSelectie));
        if (FOpties.ZelfKiezen) {
            FGRSelectie->SetReadOnly(false);
            FGRSelectie->SetCheckField(S("J_BOOLEAN1"));
        }
        layout->addWidget(FGRSelectie, 1);
        FLAantal = Named<QLabel>(S("LAantal"), FTSSelectie);
        FLAantal->setVisible(FOpties.ToonAantal);
        layout->addWidget(FLAantal);
        PCZending()->addTab(FTSSelectie, S(FOpties.SelectieTitel));
    }

    FTSResultaat = Named<QWidget>(S("TSResultaat"), PCZending());
    FFrame = Named<TZerozuZendingFrame>(S("FRZending"), FTSResultaat);
    FFrame->OnSelectLine = [this](TZerozuZendingFrame&, TCustomZerozuLijn* line) { SelectLine(line); };
    (new QVBoxLayout(FTSResultaat))->addWidget(FFrame);
    PCZending()->addTab(FTSResultaat, FOpties.EigenTabs ? S("&Resultaat") : S("Resultaat"));
    const int resultaat = PCZending()->indexOf(FTSResultaat);
    // Hidden and disabled until ToonResultaat has a shipment to show.
    PCZending()->setTabVisible(resultaat, false);
    PCZending()->setTabEnabled(resultaat, false);
    // Connected after the tabs have been added, so building the page control doesn't run
    // TabChanged.
    connect(PCZending(), &QTabWidget::currentChanged, this, [this](int index) { TabChanged(index); });

    // The action holds the enabled state and the button follows it through the changed signal.
    // That signal is connected further down, so the button has to be disabled separately here.
    FAExecute = Named<QAction>(S("AExecute"), S("&Aanmaken"), this);
    FAExecute->setEnabled(false);
    addAction(FAExecute);
    FBExecute = Named<QPushButton>(S("BExecute"), FAExecute->text(), BPrepare()->parentWidget());
    FBExecute->setEnabled(false);
    BPrepare()->parentWidget()->layout()->addWidget(FBExecute);
    connect(FAExecute, &QAction::triggered, this, Guarded([this] { AExecuteExecute(); }));
    connect(FAExecute, &QAction::changed, this, [this] { FBExecute->setEnabled(FAExecute->isEnabled()); });
    connect(FBExecute, &QPushButton::clicked, FAExecute, &QAction::trigger);

    // An in-memory table with one text column, made once and refilled by BeforePrint. Its width of
    // 250 is the length to which BeforePrint cuts each finding.
    FCDSFouten = std::make_unique<TQumoClientDataSet>();
    FCDSFouten->SetName(S("CDSFouten"));
    FCDSFouten->FieldDefs().Add(S("FOUT"), TFieldType::ftString, 250);
    FCDSFouten->CreateDataSet();
    AddReportDef(S(cFoutenlijst), S("FoutenLijst.arf"), true);
    AddReportDef(S("Zending"), S(FOpties.Rapport));
    // Printing is never refused here; a problem in BeforePrint stops it by an exception.
    OnBeforePrint = [this](TQumoForm&, const QString& reportName) {
        BeforePrint(reportName);
        return true;
    };
    // FFoutenParams holds values only when the latest BeforePrint was for the error list, so other
    // reports get nothing extra from it.
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        params << S("DC_ID=%1").arg(FDocID) << S("Referentie=%1").arg(LReferentie()->text());
        if (FOpties.EigenTabs)
            params << S("JobID=%1").arg(FJobID);
        ExtraPrintParams(params);
        params << FFoutenParams;
    };
}

TLLZerozuZendingForm::~TLLZerozuZendingForm() = default;

// The filter on the main structures is set before the dates are initialised, and the school years
// are opened before that too.
void TLLZerozuZendingForm::InitDataModule()
{
    TZerozuZendingForm::InitDataModule();
    CDSSelectHoofdStructuur()->SetFilter(S(FOpties.HoofdStructuurFilter));
    CDSSelectHoofdStructuur()->SetFiltered(true);
    FCDSSchooljaren->Open();
    InitDatums();
}

// Showings that come from the window system, such as restoring a minimised window, are ignored;
// only those from the program refresh the action.
void TLLZerozuZendingForm::showEvent(QShowEvent* event)
{
    TZerozuZendingForm::showEvent(event);
    if (!event->spontaneous())
        AExecuteUpdate();
}

// The values have no names, so their order is their meaning: inserting or moving one shifts
// everything behind it for the receiving job.
QVariantList TLLZerozuZendingForm::BasisData() const
{
    return {FISID,           FZendingDatum,    FDocID,          FInstellingsNr,  FReferentie,
            FTestZending,    int(Admtypes::StringToHS(FHoofdStructuur)), FContactPersoon, FContactTelefoon};
}

// Preparing needs only the institution and the date; the document number and reference come in
// with CreateData.
QVariantList TLLZerozuZendingForm::PrepareData()
{
    return {FISID, FZendingDatum};
}

QVariantList TLLZerozuZendingForm::CreateData()
{
    return BasisData();
}

void TLLZerozuZendingForm::DoCleanJob()
{
    CleanJob(GetJobType(), FJobID, CreateJobData(CreateData()));
}

// Reference and file name are made from the same date, document number and extension, so they stay
// a pair. Both have to be made again when one of these changes.
void TLLZerozuZendingForm::ToonReferentie()
{
    const QDate datum = FZendingDatum.date();
    FReferentie = Zerozuzending::MakeReferentie(datum, FDocID, GetFileExt());
    FZendingFilename =
        Zerozuzending::MakeReferentieFN(datum, FDocID, EZerozuMap()->text(), FInstellingsNr, GetFileExt());
    LReferentie()->setText(FReferentie);
}

// --- preparing

void TLLZerozuZendingForm::APrepareExecute()
{
    // The folder is checked before the job starts, so a wrong folder is noticed before any work on
    // the server.
    TZerozuZendingForm::APrepareExecute();
    CheckZerozuMap();
    PrepareJob(GetJobType(), FJobID, CreateJobData(PrepareData()));
    if (FCDSSelectie) {
        // The set is closed first so that a second preparation reads the rows of its own job
        // instead of keeping the old ones.
        FCDSSelectie->Close();
        FCDSSelectie->ParamByName(S("JobID"))->SetValue(FJobID);
        FCDSSelectie->Open();
        FLAantal->setText(S("Aantal leerlingen: %1").arg(FCDSSelectie->RecordCount()));
        ToonTab(FTSSelectie);
    }
    AExecuteUpdate();
}

void TLLZerozuZendingForm::AExecuteUpdate()
{
    // Needs a prepared job and at least one selected row. A closed, empty or absent selection
    // keeps the action disabled.
    FAExecute->setEnabled(FJobID > 0 && FCDSSelectie && FCDSSelectie->Active() && !FCDSSelectie->IsEmpty());
}

// --- creating

void TLLZerozuZendingForm::AExecuteExecute()
{
    // Cleared at the start, so that after a failure or a shipment with errors it doesn't still
    // tell of an earlier success.
    FBewaard = false;
    if (FOpties.Toepassen && FCDSSelectie && FCDSSelectie->Active()) {
        // The row being edited is posted first; otherwise the last tick would be missing from the
        // updates and the job would run on an older choice.
        if (FCDSSelectie->State() != TDataSetState::dsBrowse)
            FCDSSelectie->Post();
        FCDSSelectie->ApplyUpdates(0);
    }
    // -1 stands for no document yet. A later run keeps the number it already has.
    if (FDocID == -1)
        GetDociD();
    VoorAanmaken();
    ExecuteJob(GetJobType(), FJobID, CreateJobData(CreateData()));
    if (FOpties.StatusTonen) {
        Qumostatus::PushStatus(S("Nakijken zending op fouten en waarschuwingen"));
        Qumostatus::PushCursor();
    }
    // Pops cursor and status in the reverse order of pushing when the method ends, also when
    // MaakZending throws. With Active false nothing was pushed and nothing is popped.
    struct TPop
    {
        bool Active;
        ~TPop()
        {
            if (!Active)
                return;
            Qumostatus::PopCursor();
            Qumostatus::PopStatus();
        }
    } pop{FOpties.StatusTonen};
    MaakZending();
}

// Reads the created document back and ends in one of three ways: reading errors, findings with
// errors, or a saved file. All three go on to show the result, unless ToonMelding returns false.
void TLLZerozuZendingForm::MaakZending()
{
    FCDSZending->Close();
    FCDSZending->ParamByName(S("DC_ID"))->SetValue(FDocID);
    FCDSZending->Open();
    // A job that ran but left no lines is treated as an error, before an empty shipment could be
    // checked and saved.
    if (FCDSZending->IsEmpty())
        Qumoutils::RaiseClientError(Frmllzerozuzending::SLegeZending());
    LeesZending();
    // With reading errors the contents can't be relied on, so Check is skipped and nothing is
    // saved; the errors are joined into one message.
    if (FZending->GetErrorCount() > 0) {
        QStringList fouten;
        for (int i = 0; i < FZending->GetErrorCount(); ++i)
            fouten << FZending->GetError(i);
        if (!ToonMelding(Sysutils::Format(Frmzerozuzending::sErrorInlezen(), {fouten.join(S("\r\n"))})))
            return;
    } else {
        FZending->Check();
        int leerlingen = 0;
        int metFouten = 0;
        TZendingTreeMediator::GetErrorStats(FZending.get(), leerlingen, metFouten);
        const int fouten = FZending->CheckErrorCount();
        const int waarschuwingen = FZending->CheckWarningCount();
        // Only errors block saving. With 0 errors and 3 warnings the file is written and the
        // message mentions the 3; with 1 error nothing is written.
        if (fouten > 0) {
            if (!ToonMelding(
                    Sysutils::Format(Frmzerozuzending::sMetErrors(), {leerlingen, metFouten, fouten, waarschuwingen})))
                return;
        } else {
            // Saved before the message, which names the file as already made. An exception in
            // saving therefore skips the message and the result tab.
            Bewaar();
            if (!ToonMelding(Sysutils::Format(Frmzerozuzending::sZonderErrors(),
                                              {leerlingen, metFouten, waarschuwingen, FZendingFilename})))
                return;
        }
    }
    ToonResultaat();
}

// Returns true here, so MaakZending goes on; false would make it stop before the result tab.
bool TLLZerozuZendingForm::ToonMelding(const QString& text)
{
    Qumodlg::ShowMessage(text);
    return true;
}

void TLLZerozuZendingForm::LeesZending()
{
    // The tree may still show the previous shipment until it gets this one.
    if (FZending)
        FGetoond = std::move(FZending);
    FZending = std::make_unique<TZerozuZending>();
    // The group details come from the administration's data module. When the running data module
    // is of another kind, info is left untouched.
    FZending->OnGetAdmGroepInfo = [](TAdmgroepInfo& info) {
        if (auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo()))
            dm->GetAdmGroepInfo(info);
    };
    LeesUit(*FZending, *FCDSZending);
    // The first row again, with its computed fields.
    FCDSZending->First();
}

void TLLZerozuZendingForm::LeesUit(TZerozuZending& zending, TDataSet& rows)
{
    // Tells the calculation handler to skip the names during reading. The local struct clears it
    // on leaving, also after an exception, as the name columns would otherwise stay empty from
    // then on.
    FLezen = true;
    struct TReset
    {
        bool& Flag;
        ~TReset() { Flag = false; }
    } reset{FLezen};
    zending.ReadFromDataset(rows);
}

// The order matters: files first, then the status on the server, the backup, the cleaning of the
// job and at last the transfer. An exception on the way skips what follows, so a document isn't
// marked as sent when its file couldn't be written.
void TLLZerozuZendingForm::Bewaar()
{
    using namespace Frmllzerozuzending;
    if (FOpties.Bestand)
        FZending->SaveToFile(FZendingFilename);
    if (FOpties.ZipBestand)
        FZending->SaveToZipFile(FZendingFilename);
    if (FOpties.Zip) {
        const QFileInfo info(FZendingFilename);
        // The archive gets the name of the file with only the last extension replaced: "a.b.sta"
        // becomes "a.b.zip" in the same folder.
        Zip::ZipFiles(info.path() + QLatin1Char('/') + info.completeBaseName() + S(".zip"), {FZendingFilename});
    }
    ExecuteJob(JobDocumentVerzonden, FDocID, QVariant());
    if (FOpties.Backup) {
        // With this option a failed backup is reported and the work goes on. Without it the
        // exception leaves Bewaar, so the job isn't cleaned and FBewaard stays false.
        if (FOpties.BackupFoutTonen) {
            try {
                Adminprefs::BackupZending(FZendingFilename);
            } catch (const std::exception& e) {
                Qumodlg::ShowMessage(SFoutBackup() + ExceptionText(e));
            }
        } else {
            Adminprefs::BackupZending(FZendingFilename);
        }
    }
    if (FOpties.Opkuisen) {
        try {
            CleanJob(GetJobType(), FJobID, CreateJobData(CreateData()));
        } catch (const Exception&) {
            // The cause is replaced by a fixed text for the user. The file exists by then, but
            // FBewaard is not set.
            Qumoutils::RaiseQumoError(SFoutStatusVerzonden());
        }
    }
    // Set before the transfer, so a failing transfer doesn't make a saved shipment look unsaved.
    FBewaard = true;
    if (FOpties.GO)
        TransferZendingToGO();
}

void TLLZerozuZendingForm::ToonResultaat()
{
    const int index = PCZending()->indexOf(FTSResultaat);
    PCZending()->setTabEnabled(index, true);
    PCZending()->setTabVisible(index, true);
    // The frame must get the new shipment before FGetoond is released; the other way round the
    // tree would still point to lines that no longer exist.
    FFrame->SetZending(FZending.get());
    FGetoond.reset();
    FFrame->SetZendingOmschrijving(ZendingTitel());
    ToonTab(FTSResultaat);
}

// Moves the dataset to the first row with the number of the chosen tree line, so the record that
// the form works on follows the tree. The match is on EZ_PRIVATE1, not on the line number.
void TLLZerozuZendingForm::SelectLine(TCustomZerozuLijn* line)
{
    if (!line || !FCDSZending->Active())
        return;
    FCDSZending->Locate(S("EZ_PRIVATE1"), line->Private1());
}

// --- tabs

bool TLLZerozuZendingForm::MagTabVerlaten(QWidget* from) const
{
    // Only the first tab is guarded: it can't be left until a job has been prepared.
    return from != TSZending() || FJobID > 0;
}

// Changes tab from code without the check in TabChanged. FTabTerug silences that handler, so the
// bookkeeping is done here, which also works when the tab was already current and no signal comes.
void TLLZerozuZendingForm::ToonTab(QWidget* tab)
{
    FTabTerug = true;
    PCZending()->setCurrentWidget(tab);
    FTabTerug = false;
    FVorigeTab = PCZending()->currentIndex();
    TabGetoond(FVorigeTab);
}

void TLLZerozuZendingForm::TabChanged(int index)
{
    QWidget* from = PCZending()->widget(FVorigeTab);
    if (FTabTerug)
        return;
    // The page control has already switched when this runs, so a refusal means switching back. The
    // flag keeps that second change from coming through this handler as a new request.
    if (from && from != PCZending()->widget(index) && !MagTabVerlaten(from)) {
        FTabTerug = true;
        PCZending()->setCurrentIndex(FVorigeTab);
        FTabTerug = false;
        return;
    }
    FVorigeTab = index;
    TabGetoond(index);
}

void TLLZerozuZendingForm::TabGetoond(int index)
{
    // The lines are read only while they are shown.
    if (PCZending()->widget(index) == FTSResultaat) {
        // Rows that are already open are kept, so the result shown right after MakeZending's
        // reading isn't fetched twice; after a visit to another tab they are read again.
        if (FDocID > 0 && !FCDSZending->Active()) {
            FCDSZending->ParamByName(S("DC_ID"))->SetValue(FDocID);
            FCDSZending->Open();
        }
    } else {
        FCDSZending->Close();
    }
}

// --- printing

bool TLLZerozuZendingForm::AllowsPrint() const
{
    // Needs the result tab in front and a document number, which the reports get as DC_ID.
    return PCZending()->currentWidget() == FTSResultaat && FDocID > 0;
}

// Falls back on the system's temporary folder when there is no print manager, and creates the
// folder if needed, so the caller can write in it at once.
QString TLLZerozuZendingForm::ParamFolder() const
{
    Appqumoglue::MaybeInitAppPrint();
    const QString folder =
        Printmanager::PrintManager() ? Printmanager::PrintManager()->TempDirectory() : QDir::tempPath();
    QDir().mkpath(folder);
    return folder;
}

QList<TDataSet*> TLLZerozuZendingForm::ExtraReportDataSets() const
{
    return {FCDSFouten.get()};
}

void TLLZerozuZendingForm::BeforePrint(const QString& reportName)
{
    // Emptied for every report, before the name is tested, so that findings of an earlier print
    // don't return in a later one.
    FFoutenParams.clear();
    FCDSFouten->EmptyDataSet();
    // An empty name counts as the error list. For the other reports neither table nor file is
    // filled.
    if (reportName.compare(S(cFoutenlijst), Qt::CaseInsensitive) != 0 && !reportName.isEmpty())
        return;
    QStringList fouten;
    if (FZending)
        FFrame->GetMediator()->GetAllErrors(fouten, true);
    for (const QString& fout : std::as_const(fouten)) {
        FCDSFouten->Append();
        // The table holds at most 250 characters of a finding; the text file below gets the full
        // text.
        FCDSFouten->FieldByName(S("FOUT"))->SetAsString(fout.left(250));
        FCDSFouten->Post();
    }
    const QString fileName = QDir(ParamFolder()).filePath(S(cFoutenBestand));
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Qumoutils::RaiseClientError(S("Kon het bestand \"%s\" niet aanmaken."), {fileName});
    // Written as little-endian UTF-16 with a byte order mark, one finding on each line.
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf16LE);
    out.setGenerateByteOrderMark(true);
    for (const QString& fout : std::as_const(fouten))
        out << fout << S("\r\n");
    // Brings the stream's buffer into the file before anything is written to the file directly.
    out.flush();
    // With no findings the stream writes nothing, not even its mark.
    if (fouten.isEmpty())
        file.write("\xFF\xFE", 2);
    // Set last, so the report is given the file name only after the file could be opened and
    // filled.
    FFoutenParams = {S("Titel=FoutenLijst %1").arg(FFrame->ZendingOmschrijving()), S("foutenfilename=%1").arg(fileName)};
}

QString TLLZerozuZendingForm::GetReportFileName(const QString& reportName)
{
    // The shipped layout unless the report folder has one of that name.
    Appqumoglue::MaybeInitAppPrint();
    return Printmanager::PrintManager()->ReportFileOrShipped(TZerozuZendingForm::GetReportFileName(reportName),
                                                             S(":/pupilgov/reports"));
}
