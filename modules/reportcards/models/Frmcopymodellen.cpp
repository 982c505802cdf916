/*
 * Copies period models and subject models through server jobs, inside one institution or from one
 * to another. The input travels as one list: kind, source institution, source model, target
 * institution, new code, new description and a closing 0. Where a copy is checked first,
 * PrepareJob reports findings as an error whose text is recognised, and a separate window lists
 * the rows stored under the job number. Inside an institution the copy then continues, between
 * institutions it stops. Whoever last needs those rows cleans them: the copying function, or the
 * list window when it closes.
 */
#include "models/Frmcopymodellen.h"

#include "Schermdelen.h"
#include "Modaleknoppen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QApplication>
#include <utility>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

using namespace Frmcopymodellen;

constexpr auto cErrorsProvider = "DSPGetRapportCopyErrors";
constexpr auto cInstellingProvider = "DSPBrowseInstelling";
// These two limits serve the small dialog as well as the screen between institutions, so a code
// can be equally long by either route.
constexpr int cMaxCode = 5;
constexpr int cMaxOmschrijving = 80;

// Works in global coordinates and subtracts half the window, because move sets the top left
// corner. With the middle at (960, 540), a window of 640 by 300 has its own centre at (319, 149)
// and lands at (641, 391). Without a widget to centre on, the middle of the screen is used.
void Centreer(QWidget& window, const QWidget* op)
{
    const QPoint midden = op ? op->mapToGlobal(op->rect().center())
                             : (window.screen() ? window.screen()->availableGeometry().center() : QPoint());
    window.move(midden - window.rect().center());
}

// The problem list of the job, shown beside the screen that copies.
TCopyErrorsForm* OpenProblemen(TQumoForm& screen, QWidget* owner, int jobID, const QString& caption)
{
    // The window deletes itself on closing, so the returned pointer must not be kept. An owner
    // ties its lifetime to that widget; with null it stands on its own. Showing it is left to the
    // caller, who may still position it.
    auto* lijst = new TCopyErrorsForm(owner);
    // The connection has to be in place before ShowJob, which opens the data set.
    lijst->SetConnection(screen.GetConnection());
    lijst->InitializeForm();
    lijst->SetCaption(caption);
    lijst->ShowJob(jobID);
    return lijst;
}

} // namespace

namespace Frmcopymodellen {

// The message text is all that tells findings of the check from a real failure. The match is
// case-sensitive, so a reworded message would be treated as an ordinary error and no list would
// appear.
bool IsProbleemMelding(const QString& message)
{
    return message.contains(QStringLiteral("problemen gevonden"), Qt::CaseSensitive);
}

} // namespace Frmcopymodellen

// --- TCopyErrorsForm

TCopyErrorsForm::TCopyErrorsForm(QWidget* parent) : TQumoDBForm(parent)
{
    // Keeps this a separate window even when it has a parent; otherwise it would be drawn inside
    // the screen that opened it.
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    FErrors = CreateClientDataSet(S(cErrorsProvider));
    FErrors->SetIDField(S("J_ID"));
    FErrors->SetReadOnly(true);
    FErrors->AddCalcField(S("J_TYPEDESCR"), TFieldType::ftString, 50);
    // Turns the record type into readable text: 1 is a subject, 2 a weighting model, and another
    // value leaves the column empty.
    FErrors->OnCalcFields = [](TDataSet& dataSet) {
        const int soort = dataSet.FieldByName(S("J_TYPERECORD"))->AsInteger();
        dataSet.FieldByName(S("J_TYPEDESCR"))->SetAsString(soort == 1   ? S("Ingericht vak")
                                                           : soort == 2 ? S("Weging model")
                                                                        : QString());
    };
    auto* source = CreateDataSource(FErrors);
    SetMainDataSource(source);
    auto* grid = Schermdelen::Grid(this, "GRErrors", source);
    FErrors->AfterOpen = [grid](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_TYPERECORD", "Type Record"}, {"J_TYPEDESCR", "Type"}, {"J_SHORTTEXT1", "Code"},
                                  {"J_EXTRALONGTEXT1", "Omschrijving"}, {"J_INTEGER1", "Bron ID"}});
        // The raw type is hidden because its calculated description is shown in its place, but the
        // field must stay in the data set, as the calculation reads it for every row.
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD"});
        grid->SetColumnOrder({S("J_TYPEDESCR"), S("J_SHORTTEXT1"), S("J_EXTRALONGTEXT1"), S("J_INTEGER1")});
    };
    auto* sluiten = Named<QPushButton>(S("BSluiten"), S("&Sluiten"), this);
    connect(sluiten, &QPushButton::clicked, this, [this] { close(); });
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(sluiten);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
    layout->addLayout(knoppen);
    resize(640, 300);
}

// Remembering the number makes this window responsible for the job's rows: CanClose removes them.
// The data set is closed first so that the new parameter takes effect on opening.
void TCopyErrorsForm::ShowJob(int jobID)
{
    FJobID = jobID;
    FErrors->Close();
    FErrors->ParamByName(S("JOBID"))->SetValue(jobID);
    FErrors->Open();
}

bool TCopyErrorsForm::CanClose()
{
    // Zero or less means that no job was shown, or that its rows were already handed over for
    // cleaning.
    if (FJobID > 0) {
        // The number is swapped for -1 before the cleaning starts, so a second call finds nothing
        // to do and the job is not cleaned twice.
        const int jobID = std::exchange(FJobID, -1);
        RunUserAction([&] { CleanJob(JobKopieerModel, jobID); });
    }
    return true;
}

// --- the copy dialogs

TCopyThisModelDialog::TCopyThisModelDialog(QWidget* parent, bool periodeModel) : TQumoForm(parent)
{
    // The kind only changes the wording of the dialog; fields and limits are the same for both.
    const QString soort = periodeModel ? S("periodemodel") : S("vakkenmodel");
    SetCaption(S("Kopiëren bestaand ") + soort);
    auto* van = new QGroupBox(S("Van bestaand ") + soort, this);
    auto* vanLayout = new QFormLayout(van);
    FVanCode = Named<QLineEdit>(S("EVanCode"), van);
    FVanCode->setReadOnly(true);
    FVanOmschrijving = Named<QLineEdit>(S("EVanOmschrijving"), van);
    FVanOmschrijving->setReadOnly(true);
    vanLayout->addRow(S("Code:"), FVanCode);
    vanLayout->addRow(S("Omschrijving:"), FVanOmschrijving);
    auto* naar = new QGroupBox(S("Naar nieuw ") + soort, this);
    auto* naarLayout = new QFormLayout(naar);
    FNaarCode = Named<QLineEdit>(S("ENaarCode"), naar);
    FNaarCode->setMaxLength(cMaxCode);
    FNaarOmschrijving = Named<QLineEdit>(S("ENaarOmschrijving"), naar);
    FNaarOmschrijving->setMaxLength(cMaxOmschrijving);
    auto* codeLabel = new QLabel(S("&Code:"), naar);
    // A buddy lets the shortcut letter in the label move the focus to the edit beside it.
    codeLabel->setBuddy(FNaarCode);
    auto* omsLabel = new QLabel(S("O&mschrijving:"), naar);
    omsLabel->setBuddy(FNaarOmschrijving);
    naarLayout->addRow(codeLabel, FNaarCode);
    naarLayout->addRow(omsLabel, FNaarOmschrijving);
    connect(FNaarCode, &QLineEdit::textChanged, this, [this] { UpdateOK(); });
    connect(FNaarOmschrijving, &QLineEdit::textChanged, this, [this] { UpdateOK(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(van);
    layout->addWidget(naar);
    FOK = Modaleknoppen::AddOkAnnuleren(*this, layout);
    // Nothing has been typed yet, so this first call disables the OK button. It must follow the
    // creation of FOK, which UpdateOK uses without a test.
    UpdateOK();
}

// The source fields are read-only and serve to show which model is being copied; callers fill them
// before showing the dialog.
void TCopyThisModelDialog::SetVan(const QString& code, const QString& omschrijving)
{
    FVanCode->setText(code);
    FVanOmschrijving->setText(omschrijving);
}

// Runs on each text change in either field, so OK is available only while both the new code and
// the new description contain something.
void TCopyThisModelDialog::UpdateOK()
{
    FOK->setEnabled(!FNaarCode->text().isEmpty() && !FNaarOmschrijving->text().isEmpty());
}

TCopyThisPeriodeModel::TCopyThisPeriodeModel(QWidget* parent) : TCopyThisModelDialog(parent, true) {}

TCopyThisVakkenModel::TCopyThisVakkenModel(QWidget* parent) : TCopyThisModelDialog(parent, false) {}

namespace Frmcopymodellen {

namespace {

// The prefix selects the fields of the right kind: "MP_" gives MP_CODE and MP_OMSCHRIJVING, "MV_"
// the same for subject models. When the user cancels, code and omschrijving are left untouched and
// the result is false.
bool VraagNieuw(TCopyThisModelDialog& dialog, TQumoClientDataSet& modellen, const char* prefix, QString& code,
                QString& omschrijving)
{
    dialog.SetVan(modellen.FieldByName(S(prefix) + S("CODE"))->AsString(),
                  modellen.FieldByName(S(prefix) + S("OMSCHRIJVING"))->AsString());
    if (dialog.ShowModal() != mrOk)
        return false;
    code = dialog.ENaarCode()->text();
    omschrijving = dialog.ENaarOmschrijving()->text();
    return true;
}

// The job adds the copy on the server, outside this data set, so only reopening brings it in.
// Searching for the new code then puts the cursor on the copy instead of the first row.
void Vernieuw(TQumoClientDataSet& modellen, const char* codeVeld, const QString& code)
{
    modellen.Close();
    modellen.Open();
    modellen.Locate(S(codeVeld), QVariant(code));
}

} // namespace

// False means that the user cancelled and nothing was copied. A failure during the copy leaves as
// an exception, so true is returned only after the copy and the refresh have finished.
bool CopyThisPeriodeModel(TQumoDBForm& screen, TQumoClientDataSet& modellen, int isID)
{
    TCopyThisPeriodeModel dialog(&screen);
    QString code;
    QString omschrijving;
    if (!VraagNieuw(dialog, modellen, "MP_", code, omschrijving))
        return false;
    KopieerPeriodeModelBinnen(screen, modellen, isID, code, omschrijving);
    return true;
}

// Follows the same steps as the period model, but the copy it calls has no preparatory check.
bool CopyThisVakkenModel(TQumoDBForm& screen, TQumoClientDataSet& modellen, int isID)
{
    TCopyThisVakkenModel dialog(&screen);
    QString code;
    QString omschrijving;
    if (!VraagNieuw(dialog, modellen, "MV_", code, omschrijving))
        return false;
    KopieerVakkenModelBinnen(screen, modellen, isID, code, omschrijving);
    return true;
}

void KopieerPeriodeModelBinnen(TQumoDBForm& screen, TQumoClientDataSet& modellen, int isID, const QString& code,
                               const QString& omschrijving)
{
    // The institution appears twice, as source and as target, since the copy stays inside it. With
    // isID 7 and MP_ID 12 the list starts with the kind, then 7, 12, 7.
    const QVariant data = TQumoForm::CreateJobData(
        {SoortPeriodeModel, isID, modellen.FieldByName(S("MP_ID"))->AsInteger(), isID, code, omschrijving, 0});
    // The check stores its findings under this number, and the problem list reads them back by it.
    const int jobID = screen.GetJobID();
    bool problemen = false;
    try {
        screen.PrepareJob(JobKopieerModel, jobID, data);
    } catch (const EQumoError& error) {
        // Any error other than reported findings goes up to the caller, and then nothing is
        // copied.
        if (!IsProbleemMelding(error.Message()))
            throw;
        // The list stays open beside the screen; the copy goes on.
        problemen = true;
        // show does not wait for the window, so the copy below runs while the list is open.
        OpenProblemen(screen, &screen, jobID, QString())->show();
    }
    // The job number given here is -1, so jobID serves only the check and its problem list.
    screen.ExecuteJob(JobKopieerModel, -1, data);
    // Without a problem list nothing needs the job's rows any more; the list
    // cleans them itself when it closes.
    if (!problemen)
        screen.CleanJob(JobKopieerModel, jobID);
    Vernieuw(modellen, "MP_CODE", code);
}

// Goes straight to the copy: no check is prepared, so there is no job number to request and there
// are no rows to clean afterwards.
void KopieerVakkenModelBinnen(TQumoDBForm& screen, TQumoClientDataSet& modellen, int isID, const QString& code,
                              const QString& omschrijving)
{
    const QVariant data = TQumoForm::CreateJobData(
        {SoortVakkenModel, isID, modellen.FieldByName(S("MV_ID"))->AsInteger(), isID, code, omschrijving, 0});
    screen.ExecuteJob(JobKopieerModel, -1, data);
    Vernieuw(modellen, "MV_CODE", code);
}

} // namespace Frmcopymodellen

// --- copies between institutions

TCopyModelForm::TCopyModelForm(QWidget* parent, int soort) : TQumoDBForm(parent), FSoort(soort)
{
    // One class serves both kinds; this flag picks the texts, the provider and the field names,
    // while FSoort steers the behaviour later on.
    const bool periode = soort == SoortPeriodeModel;
    const QString model = periode ? S("periodemodel") : S("vakkenmodel");
    SetCaption(periode ? S("Rapport Hulpschermen Kopiëren periodemodellen") : S("Rapport Hulpschermen Kopiëren vakkenmodellen"));
    SetGroup(periode ? S("Kopiëren periodemodellen") : S("Kopiëren vakkenmodellen"));
    SetTabCaption(Group());
    SetDefaultBrowserForm(S("TRapBrowseInstellingForm"));

    // Source and target each get their own data set from the same provider, with a name to tell
    // them apart, so that a choice in one does not move the cursor of the other.
    const auto instellingen = [this](const char* name) {
        TQumoClientDataSet* cds = CreateClientDataSet(S(cInstellingProvider), S(name));
        cds->SetIDField(S("IS_ID"));
        cds->SetReadOnly(true);
        cds->Sort(S("IS_CODE"));
        // Leaves out the row with ID 0, so it cannot be chosen as source or target from these
        // lists.
        cds->AddNamedFilter(S("Geen onbekende instelling"), S("IS_ID <> 0"), true, 1, true);
        cds->AfterOpen = [](TDataSet& dataSet) {
            dataSet.SetDisplayLabels({{"IS_CODE", "Code"}, {"SC_INSTELLINGSNUMMER", "Nummer"},
                                      {"IS_NAAMGEBRUIKER", "Gebruikersnaam"}, {"SC_NAAM", "Naam"},
                                      {"GM_POSTNUMMER", "Postnummer"}, {"GM_DEELGEMEENTE", "Deelgemeente"}});
        };
        return cds;
    };
    FInstellingVanaf = instellingen("CDSBrowseInstelling");
    FInstellingNaar = instellingen("CDSInstellingNaar");
    FModellen = CreateClientDataSet(periode ? S("DSPPeriodeModel") : S("DSPVakkenModel"), S("CDSModellen"));
    FModellen->SetReadOnly(true);
    FModellen->Sort(periode ? S("MP_CODE;MP_OMSCHRIJVING") : S("MV_CODE;MV_ID"));

    const auto lookup = [this](const char* name) {
        auto* edit = Named<TQumoCustomLookupEdit>(S(name), this);
        return edit;
    };
    FVanaf = lookup("CBInstellingVanaf");
    FVanaf->SetLookupDataSet(FInstellingVanaf, S("IS_ID"), S("IS_CODE"));
    // Each change of the source institution reloads the list of models to choose from.
    FVanaf->OnChange = [this] { RunUserAction([this] { VanafChanged(); }); };
    FModel = lookup(periode ? "CBPeriodeModel" : "CBVakkenModel");
    FModel->SetLookupDataSet(FModellen, periode ? S("MP_ID") : S("MV_ID"), periode ? S("MP_CODE") : S("MV_CODE"));
    FNaar = lookup("CBInstellingNaar");
    FNaar->SetLookupDataSet(FInstellingNaar, S("IS_ID"), S("IS_CODE"));
    FCode = Named<QLineEdit>(S("ENieuweCode"), this);
    FCode->setMaxLength(cMaxCode);
    FOmschrijving = Named<QLineEdit>(S("EOmschrijving"), this);
    FOmschrijving->setMaxLength(cMaxOmschrijving);
    FStart = Schermdelen::Knop(this, S("&Start kopiëren"), "BStart", [this] { BStartClick(); });

    const auto rij = [](QFormLayout* form, const QString& caption, QWidget* editor) {
        auto* label = new QLabel(caption, editor->parentWidget());
        label->setBuddy(editor);
        form->addRow(label, editor);
    };
    auto* van = new QGroupBox(S("Kopieren bestaand ") + model + S(" "), this);
    auto* vanLayout = new QFormLayout(van);
    rij(vanLayout, S("&Instelling"), FVanaf);
    rij(vanLayout, periode ? S("&Periodemodel") : S("&Vakkenmodel"), FModel);
    auto* naar = new QGroupBox(S("Naar nieuw ") + model + S(" "), this);
    auto* naarLayout = new QFormLayout(naar);
    rij(naarLayout, S("I&nstelling"), FNaar);
    rij(naarLayout, S("Nieuwe &code"), FCode);
    rij(naarLayout, S("&Omschrijving"), FOmschrijving);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(FStart);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(van);
    layout->addWidget(naar);
    layout->addLayout(knoppen);
    layout->addStretch();
}

// Only the institution lists are opened at the start. The models stay closed until a source is
// chosen, because their query needs its IS_ID.
void TCopyModelForm::InitDataModule()
{
    FInstellingVanaf->Open();
    FInstellingNaar->Open();
}

void TCopyModelForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Both institutions are chosen from the master's list.
    TDataSource* lijst = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
    // When the master offers a list with IS_ID, both lookups switch to that one data set;
    // otherwise they keep the two lists made in the constructor.
    if (lijst && lijst->DataSet()) {
        FVanaf->SetLookupDataSet(lijst->DataSet(), S("IS_ID"), S("IS_CODE"));
        FNaar->SetLookupDataSet(lijst->DataSet(), S("IS_ID"), S("IS_CODE"));
    }
    if (TQumoForm* browser = GetMasterBrowserForm(); browser && master)
        browser->SetGroup(Group());
}

void TCopyModelForm::showEvent(QShowEvent* event)
{
    // The number is fetched when the screen first appears and kept on later shows. If that did not
    // succeed, BStartClick tries again.
    if (FJobID <= 0)
        RunUserAction([this] { FJobID = GetJobID(); });
    TQumoDBForm::showEvent(event);
}

void TCopyModelForm::VanafChanged()
{
    // The chosen model belongs to the previous institution, so it is cleared before anything else,
    // also when the method returns early below.
    FModel->SetLookupID(-1);
    const qint64 instelling = FVanaf->GetLookupID();
    // A subject model list follows any chosen text; a period model list
    // only a chosen institution.
    if (FSoort == SoortPeriodeModel ? instelling < 0 : FVanaf->Text().isEmpty())
        return;
    // The parameter is read on opening, so the list is closed and opened around the assignment.
    FModellen->Close();
    FModellen->ParamByName(S("IS_ID"))->SetValue(instelling);
    FModellen->Open();
}

// For period models both institutions must be real choices with an ID of 0 or more; for subject
// models text in both boxes is enough. Code and description are trimmed first, so a few spaces
// count as empty.
bool TCopyModelForm::Ingevuld() const
{
    if (FSoort == SoortPeriodeModel)
        return FVanaf->GetLookupID() >= 0 && FNaar->GetLookupID() >= 0 && !FCode->text().trimmed().isEmpty()
               && !FOmschrijving->text().trimmed().isEmpty();
    return !FVanaf->Text().trimmed().isEmpty() && !FNaar->Text().trimmed().isEmpty()
           && !FCode->text().trimmed().isEmpty() && !FOmschrijving->text().trimmed().isEmpty();
}

void TCopyModelForm::BStartClick()
{
    if (!Ingevuld())
        Qumoutils::RaiseClientError(S("Wil alle velden eerst invullen"));
    // Covers the case where showEvent did not obtain a number; the check needs one to store its
    // findings under.
    if (FJobID <= 0)
        FJobID = GetJobID();
    // Code and description are sent trimmed, the same form in which they were tested: " A1 "
    // becomes "A1".
    FJobData = CreateJobData({FSoort, FVanaf->GetLookupID(), FModel->GetLookupID(), FNaar->GetLookupID(),
                              FCode->text().trimmed(), FOmschrijving->text().trimmed(), 0});
    try {
        PrepareJob(JobKopieerModel, FJobID, FJobData);
    } catch (const EQumoError& error) {
        if (!IsProbleemMelding(error.Message()))
            throw;
        // Unlike the period model copy inside one institution, this one stops here: the target
        // lacks items the model refers to, so the user gets the list and no copy is made.
        ToonProblemen();
        return;
    }
    ExecuteJob(JobKopieerModel, FJobID, FJobData);
    // Reached only when neither the check nor the copy raised an error, so the message stands for
    // a finished copy.
    Qumodlg::ShowMessage(FSoort == SoortPeriodeModel ? S("Het periodemodel is gekopieerd")
                                                     : S("Het vakkenmodel is gekopieerd"));
}

void TCopyModelForm::ToonProblemen()
{
    if (FSoort == SoortPeriodeModel) {
        // This list is a child of the screen and goes away with it. It is centred on the whole
        // window, not just on this form.
        TCopyErrorsForm* lijst = OpenProblemen(*this, this, FJobID,
                                               S("De volgende wegingmodellen bestaan niet in de geselecteerde instelling"));
        Centreer(*lijst, window());
        lijst->show();
        return;
    }
    // Here the list has no owner, so it is not destroyed together with this screen and can be kept
    // open on its own.
    TCopyErrorsForm* lijst = OpenProblemen(
        *this, nullptr, FJobID,
        S("De volgende wegingen en/of ingerichte vakcodes bestaan niet in de geselecteerde instelling."));
    // The flag is set before show, because changing window flags hides a widget that is already
    // visible. Staying on top keeps the ownerless list from vanishing behind the screen it belongs
    // to.
    lijst->setWindowFlag(Qt::WindowStaysOnTopHint);
    Centreer(*lijst, this);
    lijst->show();
}

// The kind is fixed by the class, so each of the two screens can be created with a parent alone.
TCopyPeriodeModelForm::TCopyPeriodeModelForm(QWidget* parent) : TCopyModelForm(parent, SoortPeriodeModel) {}

TCopyVakkenModelForm::TCopyVakkenModelForm(QWidget* parent) : TCopyModelForm(parent, SoortVakkenModel) {}
