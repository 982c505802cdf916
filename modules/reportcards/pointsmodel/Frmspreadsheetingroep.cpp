/*
 * Generates report sheets for several point models of one institution in a single run. The user
 * picks an institution, AVoorbereidenExecute opens its list of models, and after ticking rows
 * AAanmakenExecute asks the options once and walks the list. For each ticked row GenereerModel
 * generates a sheet in memory and stores it in that model's record. One button serves both steps:
 * it switches to the generate action once the list is opened, and back on cancelling. FISID holds
 * the chosen institution, and FOptions exists only during a run.
 */
#include "pointsmodel/Frmspreadsheetingroep.h"

#include "Screenrights.h"
#include "Schermdelen.h"
#include "pointsmodel/Frmrapportgenoptions.h"
#include "pointsmodel/Genrapport.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QBuffer>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingProvider = "DSPSelectIS";
constexpr auto cModellenProvider = "DSPPuntenModellenInGroep";
constexpr auto cSpreadSheetProvider = "DSPPuntenModelSpreadSheet";
// Holds the tick of a row. The dataset, the grid and the generating loop must all use this same
// field; the loop takes "+" as ticked.
constexpr auto cSelected = "MU_SELECTED";

} // namespace

TSpreadSheetInGroepForm::TSpreadSheetInGroepForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Rapport Puntenmodel rekenbladen in groep"));
    SetTabCaption(S("Rekenblad in groep"));
    SetGroup(S("Rapporten"));
    SetDefaultBrowserForm(S("TRapBrowseInstellingForm"));

    FInstellingen = CreateClientDataSet(S(cInstellingProvider), S("CDSSelectInstelling"));
    FInstellingen->SetIDField(S("IS_ID"));
    FInstellingen->SetReadOnly(true);
    FModellen = CreateClientDataSet(S(cModellenProvider), S("CDSPuntenModellen"));
    FModellen->SetIDField(S("MU_ID"));
    // The ticks are the screen's own: nothing goes back to the server.
    FModellen->SetAutoCommit(false);
    FModellen->SetCheckField(S(cSelected));
    // Runs after each opening of the list, so the captions and hidden key columns are set again
    // every time it is prepared.
    FModellen->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"MU_CODE", "Code"}, {"MU_OMSCHRIJVING", "Puntenmodel"}});
        ds.HideFields({"MU_ID", "MU_SELECTED"});
        UpdateActions();
    };
    FModellen->AfterClose = [this](TDataSet&) { UpdateActions(); };
    FSpreadSheet = CreateClientDataSet(S(cSpreadSheetProvider), S("CDSSpreadSheet"));
    FSpreadSheet->SetIDField(S("MU_ID"));
    FDSModellen = CreateDataSource(FModellen);
    SetMainDataSource(FDSModellen);
    Screenrights::NoInsertOrDelete(*this);

    using Basescreens::NewAction;
    FAVoorbereiden = NewAction(this, S("Voor&bereiden"), S("AVoorbereiden"), [this] { AVoorbereidenExecute(); });
    FAAanmaken = NewAction(this, S("Aan&maken"), S("AAanmaken"), [this] { AAanmakenExecute(); });
    FAAnnuleren = NewAction(this, S("&Annuleren"), S("AAnnuleren"), [this] { AAnnulerenExecute(); });
    FAAlle = NewAction(this, S("A&lle modellen"), S("AAlleModellen"), [this] { Selecteer(true); });
    FAGeen = NewAction(this, S("&Geen modellen"), S("AGeenModellen"), [this] { Selecteer(false); });

    FLEInstelling = Schermdelen::Keuze(this, "LEInstelling", FInstellingen, "IS_ID", "IS_CODE");
    FInstellingNaam = Named<QLabel>(S("LInstellingNaam"), this);
    // Keeps FISID in step with the lookup. The name is emptied when no institution is chosen, the
    // lookup list is not open or the ID is not in it.
    FLEInstelling->OnChange = [this] {
        FISID = int(FLEInstelling->GetLookupID());
        TDataSet* lijst = FLEInstelling->LookupDataSet();
        FInstellingNaam->setText(FISID > 0 && lijst && lijst->Active() && lijst->Locate(S("IS_ID"), FISID)
                                     ? lijst->FieldByName(S("IS_NAAMGEBRUIKER"))->AsString()
                                     : QString());
        UpdateActions();
    };
    FBUitvoeren = Basescreens::ActionButton(this, FAVoorbereiden, S("BUitvoeren"));

    FGrid = Schermdelen::Grid(this, "GModellen", FDSModellen);
    FGrid->SetCheckField(S(cSelected));

    FProgress = Named<QWidget>(S("PProgress"), this);
    FProgressLabel = Named<QLabel>(S("LProgress"), FProgress);
    FProgressBar = Named<QProgressBar>(S("PBProgress"), FProgress);
    auto* progress = new QHBoxLayout(FProgress);
    progress->setContentsMargins(0, 0, 0, 0);
    progress->addWidget(FProgressLabel);
    progress->addWidget(FProgressBar, 1);
    FProgress->hide();

    auto* boven = new QHBoxLayout;
    auto* label = new QLabel(S("&Instelling"), this);
    label->setBuddy(FLEInstelling);
    boven->addWidget(label);
    boven->addWidget(FLEInstelling);
    boven->addWidget(FInstellingNaam, 1);
    boven->addWidget(FBUitvoeren);
    boven->addWidget(Basescreens::ActionButton(this, FAAnnuleren, S("BAnnuleren")));
    auto* onder = new QHBoxLayout;
    onder->addWidget(Basescreens::ActionButton(this, FAAlle, S("BAlleModellen")));
    onder->addWidget(Basescreens::ActionButton(this, FAGeen, S("BGeenModellen")));
    onder->addWidget(FProgress, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    layout->addWidget(FGrid, 1);
    layout->addLayout(onder);
    resize(700, 500);
    UpdateActions();
}

TSpreadSheetInGroepForm::~TSpreadSheetInGroepForm() = default;

void TSpreadSheetInGroepForm::InitDataModule()
{
    FInstellingen->Open();
}

// The lookup gets its institution from the master screen here, so FISID is read back explicitly
// before the actions are updated.
void TSpreadSheetInGroepForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    FISID = int(FLEInstelling->GetLookupID());
    UpdateActions();
}

void TSpreadSheetInGroepForm::UpdateActions()
{
    // The constructor hooks this method to the model list before it creates the actions; until
    // they exist there is nothing to update.
    if (!FAVoorbereiden)
        return;
    const bool lijst = FModellen->Active() && !FModellen->IsEmpty();
    FAVoorbereiden->setEnabled(FISID > 0);
    // Rows are enough to enable this action, ticked or not. A run without ticks is stopped in
    // AAanmakenExecute.
    FAAanmaken->setEnabled(lijst);
    FAAlle->setEnabled(lijst);
    FAGeen->setEnabled(lijst);
}

void TSpreadSheetInGroepForm::AVoorbereidenExecute()
{
    if (FISID <= 0)
        return;
    // The list is closed before its parameters change, so that Open fetches the models for the new
    // institution and work date.
    FModellen->Close();
    FModellen->ParamByName(S("IS_ID"))->SetValue(FISID);
    FModellen->ParamByName(S("WerkDatum"))->SetValue(Adminprefs::WerkDatum().date());
    FModellen->Open();
    Basescreens::SwitchAction(FBUitvoeren, FAAanmaken);
    UpdateActions();
}

void TSpreadSheetInGroepForm::AAnnulerenExecute()
{
    Basescreens::SwitchAction(FBUitvoeren, FAVoorbereiden);
    FLEInstelling->SetLookupID(-1);
    if (FModellen->Active()) {
        // Drops a row edit still in progress first, then the ticks already made in the list, so
        // none are pending when it closes.
        FModellen->Cancel();
        FModellen->CancelUpdates();
    }
    FModellen->Close();
    UpdateActions();
}

void TSpreadSheetInGroepForm::Selecteer(bool alles)
{
    if (!FModellen->Active() || FModellen->IsEmpty())
        return;
    FModellen->SetSelectedField(S(cSelected), alles);
}

void TSpreadSheetInGroepForm::AAanmakenExecute()
{
    if (!FModellen->Active() || FModellen->IsEmpty())
        return;
    // Finishes a tick still being edited in the current row, so that it is included in the count
    // below.
    FModellen->CheckBrowseMode();
    const int aantal = FModellen->GetCheckedCount();
    if (aantal == 0)
        Qumoutils::RaiseClientError(S("Geen puntenmodellen geselecteerd."));

    // A member rather than a local, because GenereerModel reads the options again for each model.
    // The guard frees the dialog on every way out, also on cancel or an error.
    FOptions = std::make_unique<TRapportGenOptionsForm>(this);
    const auto vrij = qScopeGuard([this] { FOptions.reset(); });
    if (FOptions->exec() != QDialog::Accepted)
        return;

    FVoortgang.clear();
    FProgressBar->setRange(0, aantal);
    FProgressBar->setValue(0);
    FProgress->show();
    // The loop moves through the same dataset the grid shows. The guard puts the user back on the
    // old row, enables the grid and hides the progress bar, also when a model fails; models
    // handled before the failing one have already been posted.
    const int positie = FModellen->RecNo();
    FModellen->DisableControls();
    const auto herstel = qScopeGuard([this, positie] {
        // The row number is only restored when it still points to an existing record.
        if (positie > 0 && positie <= FModellen->RecordCount())
            FModellen->SetRecNo(positie);
        FModellen->EnableControls();
        FProgress->hide();
    });
    int nummer = 0;
    for (FModellen->First(); !FModellen->Eof(); FModellen->Next()) {
        if (FModellen->FieldByName(S(cSelected))->AsString() != QLatin1String("+"))
            continue;
        ++nummer;
        // The count covers ticked rows only: with 2 of 5 rows ticked the texts are "Model 1 van 2"
        // and "Model 2 van 2". It is set before the work, so the bar is already full while the
        // last model is being generated.
        FProgressBar->setValue(nummer);
        const QString tekst = Sysutils::Format(S("Model %d van %d: %s"),
                                               {nummer, aantal, FModellen->FieldByName(S("MU_CODE"))->AsString()});
        FVoortgang << tekst;
        FProgressLabel->setText(tekst);
        // The loop does not return to the event loop between models, so the label is painted
        // directly.
        FProgressLabel->repaint();
        GenereerModel(FModellen->FieldByName(S("MU_ID"))->AsInteger());
    }
}

// Reads the model's subject and period model keys, generates the sheet with the chosen options and
// replaces the stored one. An error goes on to the caller and ends the whole run.
void TSpreadSheetInGroepForm::GenereerModel(int muID)
{
    FSpreadSheet->Close();
    // On a failure between Edit and Post the half-made change is cancelled before closing; in the
    // normal case the dataset is back in browse state and is just closed.
    const auto sluit = qScopeGuard([this] {
        if (FSpreadSheet->State() != dsBrowse && FSpreadSheet->Active())
            FSpreadSheet->Cancel();
        FSpreadSheet->Close();
    });
    FSpreadSheet->ParamByName(S("MU_ID"))->SetValue(muID);
    FSpreadSheet->Open();
    // Without a record there are no keys to generate from and nothing to store the sheet in.
    if (FSpreadSheet->IsEmpty())
        Qumoutils::RaiseClientError(S("Geen rekenblad voor model ID : %d"), {muID});

    TGenerateRapportDataModule generator;
    generator.SetConnection(GetConnection());
    generator.SetVakkenModelID(FSpreadSheet->FieldByName(S("MU_VAKKENMODEL_FK"))->AsInteger());
    generator.SetPeriodeModelID(FSpreadSheet->FieldByName(S("MU_PERIODEMODEL_FK"))->AsInteger());
    FOptions->ApplyTo(generator.Opties());
    QBuffer stream;
    stream.open(QIODevice::WriteOnly);
    generator.Generate(stream);

    // Editing starts only after Generate has finished, so a failed generation leaves the stored
    // sheet as it was.
    FSpreadSheet->Edit();
    FSpreadSheet->FieldByName(S("MU_SPREADSHEET"))->SetAsBytes(stream.data());
    FSpreadSheet->Post();
}
