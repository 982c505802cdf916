/*
 * Carries the steps that RL shipment screens share: building the form, reading a written shipment
 * back, checking it, saving it as a zip, and mailing, signing and printing its rows. Almost
 * everything turns on FCDSZendingRL, whose current row decides the report file, the signing
 * details and the detail data sets, so the printing and ticking loops move that row and afterwards
 * return to a bookmark. MaakRLDelen has to run before BuildLayout, which binds the grid to the
 * data source made there. LeesZending has to succeed before AnalyseZending and SchrijfZending,
 * since both work on the FZending it fills. Choices in the rows are the texts "+" and "-", not
 * booleans.
 */
#include "Frmrlzendingbasis.h"

#include "Dmqumoadmin.h"
#include "Docsignutils.h"
#include "Frarlzendingsettings.h"
#include "Rlzendingregels.h"
#include "Schermdelen.h"
#include "Zerozurl.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Docsign.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "widgets/Screenmailer.h"
#include "net/Massmailer.h"
#include "widgets/Settingsframe.h"

#include "Adminprefs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// The text of an input/output error of the operating system, or nothing.
QString SystemErrorText(int code)
{
    // Code 0 means that no system call reported a failure, so nothing is appended. ENOENT, for
    // example, gives " (No such file or directory)", with a leading space so that it can follow a
    // message directly.
    return code > 0 ? S(" (%1)").arg(QString::fromLocal8Bit(std::strerror(code))) : QString();
}

constexpr auto cDocumentTypes = "DSDT";
constexpr auto cSection = "Defaults";
} // namespace

namespace Rlzendingbasis {

QString FieldText(TDataSet* dataSet, const char* field)
{
    return dataSet->FieldByName(S(field))->AsString();
}

// Only an exact "+" counts as ticked; "-" and an empty field both read as not ticked.
bool Ticked(TDataSet* dataSet, const char* field)
{
    return dataSet->FieldByName(S(field))->AsString() == S("+");
}

} // namespace Rlzendingbasis

using namespace Rlzendingbasis;

// The returned text is also the key of the report: MaakRLDelen registers it, PrintAfterShipment
// prints by it and GetReportFileName compares with it. Going through this function keeps those
// places equal.
QString TRLZendingBasisForm::OverzichtReport()
{
    return S("Overzicht opgenomen berichten");
}

QString TRLZendingBasisForm::OfficieleAfdrukReport()
{
    return S("Officiële afdruk van berichten in zending");
}

TRLZendingBasisForm::TRLZendingBasisForm(QWidget* parent) : TQumoDBForm(parent)
{
    // Gives the mail text a usable start for a form whose settings are never restored;
    // DoRestoreQumoFormSettings falls back on the same default.
    FMailInhoud = Rlzending::DefaultMailInhoud();
}

TRLZendingBasisForm::~TRLZendingBasisForm() = default;

// Needs FCDSZendingRL to exist already. The handlers stay on the data set, so they also apply to
// changes made from code, such as the posts in AnalyseZending and ZetAlleKeuzes.
void TRLZendingBasisForm::BewaakZendingRL()
{
    FCDSZendingRL->BeforeInsert = [](TDataSet&) {
        Qumoutils::RaiseClientError(S("Nieuwe rijen kunnen hier niet."));
    };
    FCDSZendingRL->BeforeDelete = [](TDataSet&) {
        Qumoutils::RaiseClientError(S("Rijen verwijderen kan hier niet."));
    };
    // The choices typed in the grid are "+" or "-".
    FCDSZendingRL->BeforePost = [](TDataSet& dataSet) {
        // All five choices are checked on each post, whichever field was changed. An empty value
        // is refused too, so a row must have "+" or "-" in every one of them before anything in it
        // can be posted.
        for (const char* name : {"J_BOOLEAN1", "J_BOOLEAN2", "J_BOOLEAN3", "J_BOOLEAN4", "J_BOOLEAN5"}) {
            TField* field = dataSet.FieldByName(S(name));
            const QString value = field->AsString();
            if (value != S("+") && value != S("-"))
                Qumoutils::RaiseClientError(S("Vul \"+\" of \"-\" in bij \"%s\"."), {field->DisplayLabel()});
        }
    };
}

// Copies text and enabled state once, at the moment of the switch. Later changes of the enabled
// state arrive through the connection in BuildLayout, but a later change of the action's text does
// not reach the button. FBMain must exist before the first call.
void TRLZendingBasisForm::SetMainAction(QAction* action)
{
    FMainAction = action;
    FBMain->setText(action->text());
    FBMain->setEnabled(action->isEnabled());
}

// Calls the virtual BouwKeuze and BouwOpties, so it belongs in the constructor of a derived class
// or later: during the base constructor those calls would not reach the overrides. FCDSZendingRL
// and FDSZendingRL must be there as well.
void TRLZendingBasisForm::BuildLayout(int breedte)
{
    auto* top = Named<QWidget>(S("PNTop"), this);
    auto* form = new QFormLayout(top);

    // The position of the two hooks fixes the order of the form rows: the choice comes above the
    // folder rows, the options come below them and above the buttons.
    BouwKeuze(top, form);

    FEZerozuMap = Named<QLineEdit>(S("EZerozuMap"), top);
    FBZerozuMap = Named<QToolButton>(S("BZerozuMap"), top);
    FBZerozuMap->setText(S("..."));
    auto* mapRow = new QHBoxLayout;
    mapRow->addWidget(FEZerozuMap, 1);
    mapRow->addWidget(FBZerozuMap);
    auto* mapCaption = new QLabel(S("E&dison map:"), top);
    mapCaption->setBuddy(FEZerozuMap);
    form->addRow(mapCaption, mapRow);

    FLBackupMap = Named<QLabel>(S("LBackupMap"), top);
    form->addRow(S("Backup map"), FLBackupMap);

    BouwOpties(top, form);

    const auto action = [this](const char* name, const QString& text) {
        auto* a = Named<QAction>(S(name), text, this);
        addAction(a);
        return a;
    };
    FAPrepare = action("APrepare", S("V&oorbereiden"));
    FAExecute = action("AExecute", S("Aanma&ken"));
    FAClear = action("AClear", S("&Leegmaken"));
    FASelectAll = action("ASelectAll", S("&Alles"));
    FASelectNone = action("ASelectNone", S("&Niets"));
    FANextError = action("ANextError", S("Vol&gende"));
    FANextError->setEnabled(false);

    const auto button = [top](const char* name) {
        auto* b = Named<QPushButton>(S(name), top);
        return b;
    };
    FBMain = button("BMain");
    FBClear = button("BClear");
    FBSelectAll = button("BSelectAll");
    FBSelectNone = button("BSelectNone");
    // Ties a button to one action for good. The text is copied once, while the enabled state is
    // copied now and again at each change of the action.
    const auto bindButton = [this](QPushButton* b, QAction* a) {
        b->setText(a->text());
        b->setEnabled(a->isEnabled());
        connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
    };
    bindButton(FBClear, FAClear);
    bindButton(FBSelectAll, FASelectAll);
    bindButton(FBSelectNone, FASelectNone);
    for (QAction* a : {FAPrepare, FAExecute})
        connect(a, &QAction::changed, this, [this, a] {
            // Both candidates for the main button are watched, but only the one it stands for now
            // may change it. Without the test, disabling APrepare would also grey out the button
            // while it stands for AExecute.
            if (FMainAction == a)
                FBMain->setEnabled(a->isEnabled());
        });
    // FMainAction is looked up at the click, so one connection serves both steps and SetMainAction
    // need not reconnect anything.
    connect(FBMain, &QPushButton::clicked, this, Guarded([this] {
        if (FMainAction)
            FMainAction->trigger();
    }));
    SetMainAction(FAPrepare);
    auto* buttonRow = new QHBoxLayout;
    for (QPushButton* b : {FBMain, FBClear, FBSelectAll, FBSelectNone})
        buttonRow->addWidget(b);
    buttonRow->addStretch(1);
    form->addRow(QString(), buttonRow);

    FGZendingRL = Schermdelen::Grid(this, "GZendingRL", FDSZendingRL);
    // J_BOOLEAN1 is the tick that takes a row into the shipment. The other four choices are made
    // editable separately below.
    FGZendingRL->SetCheckField(S("J_BOOLEAN1"));
    FGZendingRL->SetReadOnly(false);
    for (const char* field : {"J_BOOLEAN2", "J_BOOLEAN3", "J_BOOLEAN4", "J_BOOLEAN5"})
        FGZendingRL->SetEditColumn(S(field));

    FPNFouten = Named<QWidget>(S("PNFouten"), this);
    auto* fouten = new QVBoxLayout(FPNFouten);
    auto* foutenCaption = new QLabel(S("&Fouten"), FPNFouten);
    // Bound to J_MEMO of the current row, so the memo follows the grid and shows the text that
    // AnalyseZending stored for that row.
    FMFouten = Schermdelen::Veld<TQumoDBMemo>(FPNFouten, "MFouten", FDSZendingRL, "J_MEMO");
    FMFouten->setReadOnly(true);
    foutenCaption->setBuddy(FMFouten);
    FBNextError = Named<QPushButton>(S("BNextError"), FANextError->text(), FPNFouten);
    FBNextError->setEnabled(false);
    fouten->addWidget(foutenCaption);
    fouten->addWidget(FMFouten, 1);
    fouten->addWidget(FBNextError, 0, Qt::AlignLeft);
    FPNFouten->hide();

    FPBProgress = Named<QProgressBar>(S("PBProgress"), this);
    FPBProgress->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(FGZendingRL, 3);
    layout->addWidget(FPNFouten, 1);
    layout->addWidget(FPBProgress);

    // textEdited fires for typing only, not for setText. Code that fills the edit itself must
    // therefore set FZerozuMap too, as the folder button does.
    connect(FEZerozuMap, &QLineEdit::textEdited, this, [this](const QString& text) { FZerozuMap = text; });
    connect(FBZerozuMap, &QToolButton::clicked, this, Guarded([this] {
                const QString folder = QFileDialog::getExistingDirectory(
                    this, S("Selecteer de map waar de zerozu zending moet komen"), FEZerozuMap->text());
                // An empty result means that the user cancelled the dialog; the folder chosen
                // before then stays.
                if (!folder.isEmpty()) {
                    FZerozuMap = Adminprefs::WithTrailingSeparator(folder);
                    FEZerozuMap->setText(FZerozuMap);
                }
            }));
    connect(FAPrepare, &QAction::triggered, this, Guarded([this] { Prepare(); }));
    connect(FAExecute, &QAction::triggered, this, Guarded([this] { Create(); }));
    connect(FAClear, &QAction::triggered, this, Guarded([this] { Reset(); }));
    connect(FASelectAll, &QAction::triggered, this, Guarded([this] { SelectAll(true); }));
    connect(FASelectNone, &QAction::triggered, this, Guarded([this] { SelectAll(false); }));
    // Closing the rows changes which steps are possible, so the actions are recomputed here
    // whatever code did the closing.
    FCDSZendingRL->AfterClose = [this](TDataSet&) { UpdateActions(); };
    resize(breedte, 600);
}

// FCDSZendingRL must have been created before this call, because the data source is built on it.
void TRLZendingBasisForm::MaakRLDelen()
{
    FCDSShowRL = CreateClientDataSet(S("DSPShowRL"), S("CDSShowRL"));
    FCDSRLDetail = CreateClientDataSet(S("DSPRLDetail"), S("CDSRLDetail"));
    FDSZendingRL = CreateDataSource(FCDSZendingRL);
    SetMainDataSource(FDSZendingRL);
    SetSaveOnPrint(true);

    AddReportDef(OverzichtReport(), S("orlzend.arf"), true);
    // The file name registered here is general; GetReportFileName replaces it with one that
    // depends on the RL type of the current row.
    AddReportDef(OfficieleAfdrukReport(), S("rl.arf"));
}

// The data set must already have its fields, as they are looked up by name. Only the caption of
// J_BOOLEAN3 differs between callers, hence the parameter.
void TRLZendingBasisForm::ToonZendingRL(TDataSet& ds, const char* mailDocTitel)
{
    ds.SetDisplayLabels({{"J_BOOLEAN1", "?"},
                         {"J_INTEGER4", "Type RL"},
                         {"J_INTEGER5", "Gebeurteniscode"},
                         {"J_DATE2", "Geldigheidsdatum"},
                         {"J_DATE1", "Datum aanmaak"},
                         {"J_LONGTEXT1", "Omschrijving"},
                         {"J_BOOLEAN2", "RL Mailen"},
                         {"J_SHORTTEXT1", "Code"},
                         {"J_TEXT3", "Stamboeknummer"},
                         {"J_TEXT1", "Naam"},
                         {"J_TEXT2", "Voornaam"},
                         {"J_MEMO", "Fouttekst"},
                         {"J_INTEGER6", "Fouten"},
                         {"J_INTEGER7", "Waarschuwingen"},
                         {"J_EXTRALONGTEXT1", "Email"},
                         {"J_BOOLEAN4", "Digitaal tekenen?"},
                         {"J_BOOLEAN5", "Aanstellingsdoc Digitaal tekenen"}});
    ds.FieldByName(S("J_BOOLEAN3"))->SetDisplayLabel(S(mailDocTitel));
    ds.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "RL_ID", "PS_ID", "DC_ID", "J_TEXT3", "J_MEMO",
                   "J_INTEGER8", "RL_HANDTEKENINGVAN_FK"});
    for (const char* name : {"J_DATE1", "J_DATE2"})
        ds.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
    auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    // When the data module is of another type the cast gives null, and the two columns for
    // tailor-made work are hidden.
    const bool maatwerk = dm && dm->AdminDBParams().Maatwerktype() == TMaatwerktype::mtVendal;
    // Mail and sign columns follow the kept settings as they are at this call. With FMRLAC off and
    // FSAC on, "RL Mailen" disappears and "Digitaal tekenen?" stays. A later change of a setting
    // needs a new call to show.
    ds.FieldByName(S("J_BOOLEAN2"))->SetVisible(FMRLAC);
    ds.FieldByName(S("J_BOOLEAN4"))->SetVisible(FSAC);
    ds.FieldByName(S("J_BOOLEAN3"))->SetVisible(maatwerk);
    ds.FieldByName(S("J_BOOLEAN5"))->SetVisible(maatwerk);
}

// Returns true when the shipment that was read contains errors, so true is the bad outcome here,
// the reverse of AnalyseZending. Reads the lines of document FDocID, which must be set beforehand.
bool TRLZendingBasisForm::LeesZending()
{
    FZending = std::make_unique<TRLZending>();
    try {
        // Closed first, so that the open below runs with the new DC_ID instead of keeping the rows
        // of an earlier document.
        FCDSZending->Close();
        FCDSZending->ParamByName(S("DC_ID"))->SetAsInteger(FDocID);
        FCDSZending->Open();
        // The lines are put in order of their sequence number before ReadFromDataset goes through
        // them.
        FCDSZending->SetIndexFieldNames(S("EZ_VOLGNUMMER"));
        FZending->ReadFromDataset(*FCDSZending);
        FCDSZending->Close();
    } catch (const EQumoError& e) {
        FCDSZending->Close();
        // A shipment that was read halfway is dropped, so later steps cannot check or save part of
        // one.
        FZending.reset();
        Qumoutils::RaiseClientError(S("Fout bij het lezen van de zending:\r\n%s"), {e.Message()});
    }
    if (FZending->GetErrorCount() == 0)
        return false;
    FPNFouten->setProperty("shown", true);
    FPNFouten->show();
    for (const QString& error : FZending->Errors())
        FMFouten->appendPlainText(error);
    return true;
}

// Calls perRij for every row, ticked or not; the callback itself decides which rows it prints. It
// must leave the data set on the same row, because Next continues from wherever the callback ends.
void TRLZendingBasisForm::AfdrukLus(const QString& fileName, const std::function<void(const QString& folder)>& perRij)
{
    if (!FCDSZendingRL->Active())
        Qumoutils::RaiseClientError(S("Er zijn geen berichten om af te drukken."));
    FPrintLoop = true;
    FCDSZendingRL->DisableControls();
    const TBookmark here = FCDSZendingRL->GetBookmark();
    // Puts row, controls and FPrintLoop back on every way out, including an exception from a
    // print. It is declared before the print options guard, so the options guard is destroyed
    // first.
    struct TRestore
    {
        TRLZendingBasisForm* Form;
        TBookmark Here;
        ~TRestore()
        {
            Form->FCDSZendingRL->GotoBookmark(Here);
            Form->FCDSZendingRL->EnableControls();
            Form->FPrintLoop = false;
        }
    } restore{this, here};
    std::unique_ptr<TPrintOptionsGuard> options;
    const QString folder = AfdrukVoorbereiden(options, fileName);
    for (FCDSZendingRL->First(); !FCDSZendingRL->Eof(); FCDSZendingRL->Next())
        perRij(folder);
}

// Tries until the file is written or the user answers No. On No the exception goes on to the
// caller and FCommit is not set.
void TRLZendingBasisForm::SchrijfZending()
{
    // Cleared before the first attempt, so a failure cannot leave the success of an earlier
    // shipment standing.
    FZendingWritten = false;
    for (;;) {
        // A successful call does not reset errno, so without this an old code could be reported
        // with a new error.
        errno = 0;
        try {
            QDir().mkpath(QFileInfo(FZendingFilename).absolutePath());
            FZending->SaveToZipFile(FZendingFilename);
            break;
        } catch (const EQumoError& e) {
            // Taken first in the handler, because building the message may itself make calls that
            // change errno.
            const int code = errno;
            const QString text =
                S("Er is een fout opgetreden bij het schrijven van de zending:\r\n%1%2\r\nWilt u opnieuw "
                  "proberen?")
                    .arg(e.Message(), SystemErrorText(code));
            if (Qumodlg::MessageDlg(text, mtError, {mbYes, mbNo}) != mrYes)
                throw;
        }
    }
    // Reached only through the break after a successful save.
    FCommit = true;
}

// --- signing

void TRLZendingBasisForm::Sign()
{
    FSignLoop = true;
    struct TClear
    {
        bool& Flag;
        ~TClear() { Flag = false; }
    } clear{FSignLoop};
    Docsign::SignReport(this, OfficieleAfdrukReport(), FCDSZendingRL);
}

// A row qualifies only when three things hold together: it is ticked for the shipment, its mail
// address is valid and its signing choice is "+". With "+" for signing but "-" in J_BOOLEAN1 the
// answer is false.
bool TRLZendingBasisForm::GetDoProcessRecord()
{
    return Ticked(FCDSZendingRL, "J_BOOLEAN1") &&
           TQumoEmail::ValidEmail(FieldText(FCDSZendingRL, "J_EXTRALONGTEXT1")) &&
           Ticked(FCDSZendingRL, "J_BOOLEAN4");
}

QString TRLZendingBasisForm::GetEmailAdres()
{
    return FieldText(FCDSZendingRL, "J_EXTRALONGTEXT1");
}

QString TRLZendingBasisForm::GetLogNaamVoornaam()
{
    return FieldText(FCDSZendingRL, "J_TEXT2") + S(" ") + FieldText(FCDSZendingRL, "J_TEXT1");
}

QString TRLZendingBasisForm::DocumentName(const QString&)
{
    return TQumoDocsignUtils::RLDocumentName(FieldText(FCDSZendingRL, "J_INTEGER4"),
                                             FCDSZendingRL->FieldByName(S("J_DATE2"))->AsDate());
}

int TRLZendingBasisForm::GetPersoonID()
{
    return FCDSZendingRL->FieldByName(S("PS_ID"))->AsInteger();
}

int TRLZendingBasisForm::GetDocumentSourceType()
{
    TQumoParamClientDataset types(S(cDocumentTypes), GetConnection());
    // The type number becomes a code, 1 giving "RL1", and the ID belonging to that code is looked
    // up among the document types. The IDs thus come from the data, not from this code.
    return int(types.IDFromCode(S("RL%1").arg(FCDSZendingRL->FieldByName(S("J_INTEGER4"))->AsInteger())));
}

int TRLZendingBasisForm::GetDocumentSourceId()
{
    return FCDSZendingRL->FieldByName(S("RL_ID"))->AsInteger();
}

int TRLZendingBasisForm::GetStafPsID()
{
    TField* field = FCDSZendingRL->FieldByName(S("RL_HANDTEKENINGVAN_FK"));
    // Without a value in the field the answer is -1, so the caller can tell such a row from one
    // that names a person.
    return field->IsNull() ? -1 : field->AsInteger();
}

// --- printing

void TRLZendingBasisForm::PrintAfterShipment()
{
    if (FPOAC) {
        TStatusGuard status(S("Afdrukken van inhoud van de zending"));
        Print(OverzichtReport());
    }
    if (FPRLAC) {
        // A count of 0 or less still prints one copy; a count of 3 makes DrukRapport print each
        // document three times.
        FPrintCopies = FNrCopies > 0 ? FNrCopies : 1;
        // Back to 1 even after a failed print, otherwise the next ordinary print of a report
        // through DrukRapport would repeat as well.
        struct TReset
        {
            int& Copies;
            ~TReset() { Copies = 1; }
        } reset{FPrintCopies};
        TStatusGuard status(S("Afdrukken van de officiële documenten in %1 exemplaren.").arg(FPrintCopies));
        Print(OfficieleAfdrukReport());
    }
}

void TRLZendingBasisForm::DoAfterPrint(const QString& reportName)
{
    // The flag is consumed by reading it: one call is swallowed and the next one reaches the base
    // class again.
    if (std::exchange(FPrintReplaced, false))
        return;
    TQumoDBForm::DoAfterPrint(reportName);
}

// The official print has a layout per RL type, so the answer changes with the current row: type 2
// gives "rl2.arf". While the rows are closed it is "rl0.arf". Without a print manager the bare
// file name is returned.
QString TRLZendingBasisForm::GetReportFileName(const QString& reportName)
{
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    if (reportName == OfficieleAfdrukReport()) {
        const QString file =
            S("rl%1.arf")
                .arg(FCDSZendingRL->Active() ? FCDSZendingRL->FieldByName(S("J_INTEGER4"))->AsInteger() : 0);
        return manager ? manager->ReportFileOrShipped(file, S(":/staffgov/reports")) : file;
    }
    if (reportName == OverzichtReport())
        return manager ? manager->ReportFileOrShipped(S("orlzend.arf"), S(":/staffgov/reports"))
                       : S("orlzend.arf");
    return TQumoDBForm::GetReportFileName(reportName);
}

// Although const, this reopens the two detail data sets for the RL of the current row. The same
// two pointers are returned each time, so their contents belong to the row of the latest call; ask
// again after moving to another row.
QList<TDataSet*> TRLZendingBasisForm::ExtraReportDataSets() const
{
    if (!FCDSZendingRL->Active() || FCDSZendingRL->IsEmpty())
        return {};
    const int rlID = FCDSZendingRL->FieldByName(S("RL_ID"))->AsInteger();
    FCDSShowRL->Close();
    FCDSShowRL->ParamByName(S("RL_ID"))->SetAsInteger(rlID);
    FCDSShowRL->Open();
    FCDSRLDetail->Close();
    FCDSRLDetail->ParamByName(S("RL_ID"))->SetAsInteger(rlID);
    FCDSRLDetail->Open();
    return {FCDSShowRL, FCDSRLDetail};
}

TCloseQueryResult TRLZendingBasisForm::CloseQuery()
{
    // The mail loop still uses this form and its rows, so closing has to wait until it has ended.
    if (FMailing)
        return TCloseQueryResult::cqCancel;
    // Reset runs before the form goes, so the screen is cleared the same way as with "Leegmaken".
    RunUserAction([this] { Reset(); });
    return TCloseQueryResult::cqDiscard;
}

// --- settings

TSettingsFrameClass TRLZendingBasisForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TRLZendingSettingsFrame>(S("TRLZendingSettingsFrame"));
}

void TRLZendingBasisForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // The settings go in a subsection of their own: section "X" becomes "X.Defaults". The restore
    // builds the same name, so the two must change together.
    const QString s = section + S(".") + S(cSection);
    ini.WriteBool(s, S("PrintContents"), FPOAC);
    ini.WriteBool(s, S("PrintRL"), FPRLAC);
    if (FPRLAC)
        ini.WriteInteger(s, S("Copies"), FNrCopies);
    ini.WriteBool(s, S("MailRL"), FMRLAC);
    ini.WriteBool(s, S("SignRl"), FSAC);
    ini.WriteMultilineString(s, S("MailInhoud"), FMailInhoud);
}

void TRLZendingBasisForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    const QString s = section + S(".") + S(cSection);
    FPOAC = ini.ReadBool(s, S("PrintContents"), false);
    FPRLAC = ini.ReadBool(s, S("PrintRL"), false);
    // Mirrors the save, which writes the count only while printing is on. With printing off,
    // FNrCopies keeps the value it has.
    if (FPRLAC)
        FNrCopies = ini.ReadInteger(s, S("Copies"), 1);
    FMRLAC = ini.ReadBool(s, S("MailRL"), false);
    FSAC = ini.ReadBool(s, S("SignRl"), false);
    FMailInhoud = ini.ReadMultilineString(s, S("MailInhoud"), Rlzending::DefaultMailInhoud());
    // The kept number of copies applies to printing after a shipment only; until
    // PrintAfterShipment raises it, a print makes one copy.
    FPrintCopies = 1;
}

// --- the steps both shipments take

bool TRLZendingBasisForm::AnalyseZending(bool wisZonderBevindingen)
{
    // Starts from the errors known before Check runs; the findings per message are added in the
    // loop.
    int errors = FZending->GetErrorCount();
    FZending->Check();
    int warnings = 0;
    FCDSZendingRL->DisableControls();
    struct TEnable
    {
        TDataSet* DataSet;
        ~TEnable() { DataSet->EnableControls(); }
    } enable{FCDSZendingRL};
    for (int i = 0; i < FZending->GetBerichtCount(); ++i) {
        const Rlzending::TBerichtAnalyse analyse = Rlzending::AnalyseBericht(*FZending->GetBericht(i));
        // A message without an RL of its own has no row to show findings on, and is left out of
        // the totals.
        if (analyse.RLID == -1)
            continue;
        // Locate also makes the row current, which the edits below rely on. A missing row means
        // that the shipment and the screen no longer match, so the check stops.
        if (!FCDSZendingRL->Locate(S("RL_ID"), analyse.RLID))
            Qumoutils::RaiseClientError(S("interne fout: Kon de RL met ID %d niet vinden"), {analyse.RLID});
        errors += analyse.Fouten;
        warnings += analyse.Waarschuwingen;
        if (analyse.Fouten > 0 || analyse.Waarschuwingen > 0) {
            FCDSZendingRL->Edit();
            FCDSZendingRL->FieldByName(S("J_INTEGER6"))->SetAsInteger(analyse.Fouten);
            FCDSZendingRL->FieldByName(S("J_INTEGER7"))->SetAsInteger(analyse.Waarschuwingen);
            FCDSZendingRL->FieldByName(S("J_MEMO"))->SetAsString(analyse.Fouttekst.join(S("\r\n")));
            FCDSZendingRL->Post();
        } else if (wisZonderBevindingen && !FCDSZendingRL->FieldByName(S("J_INTEGER7"))->IsNull()) {
            FCDSZendingRL->Edit();
            FCDSZendingRL->FieldByName(S("J_INTEGER7"))->Clear();
            FCDSZendingRL->FieldByName(S("J_MEMO"))->Clear();
            FCDSZendingRL->Post();
        }
    }
    if (errors > 0 || warnings > 0) {
        FPNFouten->setProperty("shown", true);
        FPNFouten->show();
    }
    // Locate left the cursor on some row in the middle; the user starts again at the top.
    FCDSZendingRL->First();
    FWCount = warnings;
    FECount = errors;
    return errors == 0;
}

void TRLZendingBasisForm::MailZending(const QString& resultaat)
{
    // A second request during a running mail loop is ignored instead of starting a loop on the
    // same rows.
    if (FMailing)
        return;
    const std::unique_ptr<TQumoMassMailer> mailer = Screenmailer::Create(*this);
    if (!mailer->HasDirectMailer(S("Elektronisch versturen van RL's kan enkel via:")))
        return;
    TCursorGuard cursor;
    FMailing = true;
    mailer->StartSending();
    try {
        MailLoop(*mailer);
    } catch (...) {
        // Sending is stopped and the flag cleared before the exception goes on; with FMailing left
        // on, CloseQuery would refuse to close the form. The result is shown only when the loop
        // ended normally.
        mailer->StopSending();
        FMailing = false;
        throw;
    }
    mailer->StopSending();
    FMailing = false;
    mailer->ShowMailResult(resultaat);
}

QString TRLZendingBasisForm::AfdrukVoorbereiden(std::unique_ptr<TPrintOptionsGuard>& options, const QString& fileName)
{
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    if (manager) {
        // Made before the options are changed and handed to the caller, who must keep it alive
        // until the printing is done.
        options = std::make_unique<TPrintOptionsGuard>(*manager, true);
        manager->Options().ShowPrinterSetup = false;
        manager->Options().PrinterName = manager->GetDefaultPrinterName();
    }
    // A given file decides the folder: "/data/out/rl.pdf" gives "/data/out". Without one it is the
    // export folder of the print manager, or the temporary folder when there is no manager.
    return fileName.isEmpty() ? (manager ? manager->ExportDir() : QDir::tempPath())
                              : QFileInfo(fileName).absolutePath();
}

void TRLZendingBasisForm::DrukRapport(const QString& report, TPrintMode mode, const QString& bestand,
                                      const QString& formaat)
{
    switch (mode) {
    // Copies count for paper only; preview and export run once whatever FPrintCopies says.
    case TPrintMode::pmPrint:
        for (int i = 0; i < FPrintCopies; ++i)
            Print(report);
        break;
    case TPrintMode::pmPreview:
        Preview(report);
        break;
    case TPrintMode::pmExport:
        ReportExport(report, formaat, bestand, false);
        break;
    }
}

void TRLZendingBasisForm::DrukOverzicht(const QString& reportName, TPrintMode mode, const QString& format,
                                        const QString& fileName)
{
    // Taken before the filter goes on, since filtering can move the cursor away from the user's
    // row.
    const TBookmark here = FCDSZendingRL->GetBookmark();
    FCDSZendingRL->SetFilter(S("J_BOOLEAN1='+'"));
    FCDSZendingRL->SetFiltered(true);
    struct TRestore
    {
        TQumoClientDataSet* DataSet;
        TBookmark Here;
        ~TRestore()
        {
            // The filter goes off before the bookmark is used, because the user's row may be an
            // unticked one that the filter hides.
            DataSet->SetFiltered(false);
            DataSet->SetFilter(QString());
            DataSet->GotoBookmark(Here);
        }
    } restore{FCDSZendingRL, here};
    TQumoDBForm::DoPrint(reportName, mode, format, fileName);
}

// Does nothing while the rows are closed. An empty perRij is allowed.
void TRLZendingBasisForm::ZetAlleKeuzes(bool ticked, const std::function<void()>& perRij)
{
    if (!FCDSZendingRL->Active())
        return;
    const QString value = ticked ? S("+") : S("-");
    const TBookmark here = FCDSZendingRL->GetBookmark();
    FCDSZendingRL->DisableControls();
    for (FCDSZendingRL->First(); !FCDSZendingRL->Eof(); FCDSZendingRL->Next()) {
        // Runs before the test below, so the callback also sees the rows whose tick already has
        // the wanted value.
        if (perRij)
            perRij();
        // Only rows that really change are edited and posted. The loop still advances, as Next is
        // in the for statement.
        if (FieldText(FCDSZendingRL, "J_BOOLEAN1") == value)
            continue;
        FCDSZendingRL->Edit();
        FCDSZendingRL->FieldByName(S("J_BOOLEAN1"))->SetAsString(value);
        FCDSZendingRL->Post();
    }
    FCDSZendingRL->GotoBookmark(here);
    FCDSZendingRL->EnableControls();
}
