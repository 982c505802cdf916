/*
 * Creates or consults a Persona notification for a staff member through a modal dialog, then
 * prints, signs and mails the fiche as the institution's settings ask. The static functions check
 * their arguments, build the dialog through NewDialog and run it; CreateHiddenMelding goes
 * straight to the job without a window. The chosen institution decides the signers, settings and
 * mail address, so InitInstelling runs after the setters and before the window shows. On a click
 * BuildRequest validates and writes JSON, RunCreateJob hands it to the job, and the id kept in
 * FNewPemID is what printing, signing and mailing work from.
 */
#include "Frmpersonamelding.h"

#include "Frajsonviewer.h"
#include "Pickerbasis.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "net/Massmailer.h"
#include "persona/PersonaBase.h"
#include "persona/PersonaJobdata.h"
#include "persona/PersonaUtils.h"
#include "report/Printmanager.h"
#include "report/Appqumoglue.h"
#include "rtl/Format.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Notifyevents.h"
#include "widgets/Qumodlg.h"
#include "widgets/Screenmailer.h"
#include "devices/Docsign.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cProvInstelling = "DSPSelectIS";
constexpr auto cProvISvanPS = "DSPSelectISvanPSmetDV";
constexpr auto cProvGevolmachtigde = "DSPSelectInstellingCP";
constexpr auto cProvPersonaSettings = "DSPSelectInstellingPersonaSettings";
constexpr auto cProvMeldingVraag = "DSPSelectPersonaMeldingComm";
constexpr auto cProvEmail = "DSPPersoonEmail";
constexpr auto cProvMailTekst = "DSPSelectISPersonaMailTekst";
constexpr auto cReport = "Melding Fiche";
constexpr auto cReportFile = "PersonaMeldingFiche.arf";
constexpr auto cDocumentTypes = "DSDT";
constexpr int cJobMeldingMaken = 507;
// Bit 7 of the print settings asks for two copies.
constexpr qint32 cTweeKopies = 128;
// Bit 3 of PEM_FLAGS: the request is stored in the compact form.
constexpr int cCompactVlag = 8;

QString Omschrijving(TPersonaMeldingTypes type)
{
    return PersonaTypes::cPersonaMeldingTypes[type].Omschrijving.toString();
}

// The dialog works on the caller's session: its connection when it has one
// of its own, else the session module's.
void UseCallerSession(TPersonaMeldingForm& dialog, QWidget* aOwner)
{
    // An owner that is no TQumoForm, or one without a connection of its own, falls through to the
    // session module below. Exactly one of the two initialisations runs.
    if (auto* owner = dynamic_cast<TQumoForm*>(aOwner))
        if (const auto& connection = owner->FindOwnConnection()) {
            dialog.SetConnection(connection);
            dialog.InitializeForm();
            return;
        }
    Basescreens::InitDataModule(dialog, DMQumo());
}

void CheckPair(bool valid)
{
    // Called before a dialog is built, so a wrong combination raises without opening a dataset or
    // a window.
    if (!valid)
        Qumoutils::RaiseClientError(QStringLiteral("Interne fout: ongeldige PersonaID - meldingtype combinatie"));
}

int InstellingOf(QWidget* aOwner, TDataSource* aDataSource)
{
    // Every way of not finding an institution ends in -1: no source, no dataset with the field, a
    // closed dataset or a null value. The dialog reads -1 as "not given" and lets the user choose.
    if (!aDataSource)
        return -1;
    const QString field = QStringLiteral("IS_ID");
    auto* owner = dynamic_cast<TQumoDBForm*>(aOwner);
    // A TQumoDBForm owner does the search itself; for another kind of owner, or none, the static
    // search follows the chain from the given source.
    TDataSource* source = owner ? owner->FindDataSourceWithField(aDataSource, field)
                                : TQumoDBForm::FindDataSourceInChain(aDataSource, field);
    if (!source || !source->DataSet() || !source->DataSet()->Active())
        return -1;
    const TField* is = source->DataSet()->FindField(field);
    return !is || is->IsNull() ? -1 : is->AsInteger();
}

QString OwnerClassName(QWidget* aOwner)
{
    // A TQumoForm answers with its own ClassName; another widget gives its Qt meta-object name,
    // and no owner gives an empty string.
    if (auto* form = dynamic_cast<TQumoForm*>(aOwner))
        return form->ClassName();
    return aOwner ? QString::fromLatin1(aOwner->metaObject()->className()) : QString();
}

// Opens the dialog of a class function (the dialog was made and given its
// values) and answers its result: OK or not.
bool RunDialog(TPersonaMeldingForm& dialog)
{
    // InitInstelling reads the staff member and institution set by NewDialog, so it cannot run
    // earlier. It cannot be left out either: until it has run, UpdateCreateAction keeps the create
    // button disabled.
    Basescreens::CenterOnScreen(dialog);
    dialog.InitInstelling();
    return dialog.ShowModal() == mrOk;
}

} // namespace

// ---------------------------------------------------------------- the dialog

std::unique_ptr<TPersonaMeldingForm> TPersonaMeldingForm::NewDialog(QWidget* aOwner, TPersonaMeldingTypes aMeldingType,
                                                                    int aISID, int aPSID, const QString& PSNaam,
                                                                    const QString& PSVoornaam, qint64 aDataFk,
                                                                    TPersonaIDType aDataType)
{
    // The session comes first, so the dialog has its connection before it gets its values. The
    // setters only store values and adjust controls; no dataset opens here, which lets
    // CreateHiddenMelding use the same dialog without filling any list.
    auto dialog = std::make_unique<TPersonaMeldingForm>(aOwner);
    UseCallerSession(*dialog, aOwner);
    dialog->SetMeldingTYpe(aMeldingType);
    dialog->SetPSID(aPSID);
    dialog->SetISID(aISID);
    dialog->SetDataFk(aDataFk);
    dialog->FNaam = PSNaam;
    dialog->FVoornaam = PSVoornaam;
    dialog->SetNaamVoornaam(Sysutils::Format(QStringLiteral("%s %s"), {PSVoornaam, PSNaam}));
    dialog->SetDataType(aDataType);
    return dialog;
}

TPersonaMeldingForm::TPersonaMeldingForm(QWidget* parent)
    : TQumoDBForm(parent), FReportData(std::make_unique<TDataSet>())
{
    SetCaption(QStringLiteral("PS nieuwe persona melding"));
    setWindowModality(Qt::ApplicationModal);
    AddReportDef(S(cReport), S(cReportFile), true);

    FCDSInstelling = CreateClientDataSet(S(cProvInstelling), QStringLiteral("CDSInstelling"));
    FCDSInstelling->SetReadOnly(true);
    FCDSInstelling->Sort(QStringLiteral("IS_CODE"));
    FCDSSelectISvanPSmetDV = CreateClientDataSet(S(cProvISvanPS), QStringLiteral("CDSSelectISvanPSmetDV"));
    FCDSSelectISvanPSmetDV->SetReadOnly(true);
    FCDSGevolmachtigde = CreateClientDataSet(S(cProvGevolmachtigde), QStringLiteral("CDSGevolmachtigde"));
    FCDSGevolmachtigde->SetReadOnly(true);
    FCDSGevolmachtigde->AddCalcField(QStringLiteral("IC_OMSCHRIJVING"), TFieldType::ftString, 101);
    // A signer is kept by his staff id: contact persons who are no staff
    // member cannot sign.
    FCDSGevolmachtigde->SetFilter(QStringLiteral("IC_PERSONEEL_FK IS NOT NULL"));
    FCDSGevolmachtigde->SetFiltered(true);
    // The lookup shows one text per signer, so first name and name are joined in a calculated
    // field that is not part of what the provider delivers.
    FCDSGevolmachtigde->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(QStringLiteral("IC_OMSCHRIJVING"))
            ->SetAsString(Sysutils::Format(QStringLiteral("%s %s"),
                                           {ds.FieldByName(QStringLiteral("IC_VOORNAAM"))->AsString(),
                                            ds.FieldByName(QStringLiteral("IC_NAAM"))->AsString()}));
    };
    FCDSPersonaSettings = CreateClientDataSet(S(cProvPersonaSettings), QStringLiteral("CDSPersonaSettings"));
    FCDSPersonaSettings->SetReadOnly(true);
    // The mail labels depend on bits in this dataset, so they are refreshed as soon as other
    // settings are open. Closing does not come through here; ReloadPersonaSettings calls
    // ShowMailLabels itself in that case.
    FCDSPersonaSettings->AfterOpen = [this](TDataSet&) { ShowMailLabels(); };
    FCDSPersonaMeldingVraag = CreateClientDataSet(S(cProvMeldingVraag), QStringLiteral("CDSPersonaMeldingVraag"));
    FCDSPersonaMeldingVraag->SetReadOnly(true);
    FCDSEmail = CreateClientDataSet(S(cProvEmail), QStringLiteral("CDSEmail"));
    FCDSEmail->SetReadOnly(true);
    FCDSInstellingMailTekst = CreateClientDataSet(S(cProvMailTekst), QStringLiteral("CDSInstellingMailTekst"));
    FCDSInstellingMailTekst->SetReadOnly(true);
    // The fiche's data when no layout names it: the stored request.
    FReportData->SetName(QStringLiteral("PersonaMelding"));
    SetMainDataSource(CreateDataSource(FReportData.get()));

    // The ids are read when the parameters are asked for, not now: FNewPemID is filled after the
    // job, and the two signing ids arrive through SetCurrentDSDID and SetDocSignTemplateId.
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        params << QStringLiteral("PEM_ID=%1").arg(FNewPemID) << QStringLiteral("DSD_ID=%1").arg(FCurrentDSDID)
               << QStringLiteral("DAT_ID=%1").arg(FDocSignTemplateID);
    };
    OnEnableReportDataset = [this](TQumoForm&, const QString& name) {
        return TPersonaUtils::EnableReportDataset(name, FMeldingType);
    };
    OnGetReportDataFile = [this](TQumoForm&, const QString& name, QString& fileName) {
        GetReportDataFile(name, fileName);
    };
    // Refills the data before a print, so the fiche follows the current FNewPemID. The answer is
    // true whatever FillReportData returns, so this handler does not hold a print back.
    OnBeforePrint = [this](TQumoForm&, const QString&) {
        FillReportData();
        return true;
    };

    // --- the page "Vraag"
    FPcDetails = Named<QStackedWidget>(QStringLiteral("pcDetails"), this);
    auto* vraag = Named<QWidget>(QStringLiteral("tsVraag"), FPcDetails);
    auto* form = new QFormLayout();
    FLEinstelling = Named<TQumoCustomLookupEdit>(QStringLiteral("LEinstelling"), vraag);
    FLEinstelling->SetSearchTitle(QStringLiteral("Instelling"));
    // This handler can fire while the dialog is still being set up; it does nothing until
    // InitInstelling has set its flag.
    FLEinstelling->OnChange = [this] { LEinstellingPropertiesChange(); };
    auto* lInstelling = new QLabel(QStringLiteral("&Instelling"), vraag);
    lInstelling->setBuddy(FLEinstelling->Editor());
    form->addRow(lInstelling, FLEinstelling);

    FLEGevolmachtigde = Named<TQumoCustomLookupEdit>(QStringLiteral("LEGevolmachtigde"), vraag);
    FLEGevolmachtigde->SetSearchTitle(QStringLiteral("Handtekening van"));
    FLEGevolmachtigde->SetLookupDataSet(FCDSGevolmachtigde, QStringLiteral("IC_PERSONEEL_FK"),
                                        QStringLiteral("IC_OMSCHRIJVING"));
    FLEGevolmachtigde->setEnabled(false);
    FLEGevolmachtigde->OnChange = [this] { LEGevolmachtigdeChange(); };
    FLGevolmachtigde =
        Named<QLabel>(QStringLiteral("LGevolmachtigde"), QStringLiteral("Handte&kening van"), vraag);
    FLGevolmachtigde->setBuddy(FLEGevolmachtigde->Editor());
    form->addRow(FLGevolmachtigde, FLEGevolmachtigde);

    FLNaam = Named<QLabel>(QStringLiteral("LNaam"), vraag);
    QFont bold = FLNaam->font();
    bold.setBold(true);
    FLNaam->setFont(bold);
    form->addRow(new QLabel(QStringLiteral("Personeelslid"), vraag), FLNaam);
    FLType = Named<QLabel>(QStringLiteral("LType"), vraag);
    FLType->setFont(bold);
    form->addRow(new QLabel(QStringLiteral("Type melding"), vraag), FLType);

    FcfDirectSend =
        Named<QCheckBox>(QStringLiteral("cfDirectSend"), QStringLiteral("Meteen verzenden"), vraag);
    FcfDirectSend->setChecked(true);
    form->addRow(QString(), FcfDirectSend);

    FdeBeginDatum = Basescreens::DateBox(vraag, QStringLiteral("deBeginDatum"));
    FLBeginDatum = Named<QLabel>(QStringLiteral("LBeginDatum"), QStringLiteral("Begindatum"), vraag);
    FLBeginDatum->setBuddy(FdeBeginDatum);
    // A typed date can become valid or invalid with each character, so the create button is judged
    // again on every change of the text.
    connect(FdeBeginDatum, &QLineEdit::textChanged, this, [this] { UpdateCreateAction(); });
    form->addRow(FLBeginDatum, FdeBeginDatum);

    FLMail = Named<QLabel>(QStringLiteral("LMail"), vraag);
    FLMail->setVisible(false);
    FLRecip = Named<QLabel>(QStringLiteral("LRecip"), vraag);
    FLRecip->setVisible(false);
    auto* mail = new QHBoxLayout();
    mail->addWidget(FLMail);
    mail->addWidget(FLRecip, 1);

    auto* vraagLayout = new QVBoxLayout(vraag);
    vraagLayout->addLayout(form);
    vraagLayout->addLayout(mail);
    vraagLayout->addStretch();
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FACreateMelding = Named<QAction>(QStringLiteral("ACreateMelding"), QStringLiteral("Maak melding"), this);
    FBMaakMelding = Basescreens::AddButton(vraag, buttons, QStringLiteral("Maak melding"),
                                           QStringLiteral("BMaakMelding"), true);
    FBGeenMelding = Basescreens::AddButton(vraag, buttons, QStringLiteral("Geen melding maken"),
                                           QStringLiteral("BGeenMelding"));
    vraagLayout->addLayout(buttons);
    // Button and action work as a pair: a click triggers the action, the action runs
    // BMaakMeldingClick, and its changed signal copies the enabled state back to the button.
    connect(FACreateMelding, &QAction::triggered, this, [this] { BMaakMeldingClick(); });
    connect(FACreateMelding, &QAction::changed, this, [this] { FBMaakMelding->setEnabled(FACreateMelding->isEnabled()); });
    connect(FBMaakMelding, &QPushButton::clicked, FACreateMelding, &QAction::trigger);
    // mrCancel makes RunDialog answer false, which the Show functions turn into -1.
    connect(FBGeenMelding, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    FPcDetails->addWidget(vraag);

    // --- the page "Antwoord"
    auto* antwoord = Named<QWidget>(QStringLiteral("tsAntwoord"), FPcDetails);
    auto* mislukt =
        Named<QLabel>(QStringLiteral("PMislukt"), QStringLiteral("MELDING AANMAKEN MISLUKT"), antwoord);
    mislukt->setAlignment(Qt::AlignCenter);
    mislukt->setStyleSheet(QStringLiteral("QLabel { background: #d00000; color: white; font-weight: bold; "
                                          "padding: 8px; }"));
    FfraAntwoord = Named<TJsonViewerFrame>(QStringLiteral("fraAntwoord"), antwoord);
    auto* antwoordLayout = new QVBoxLayout(antwoord);
    antwoordLayout->addWidget(mislukt);
    antwoordLayout->addWidget(FfraAntwoord, 1);
    FPcDetails->addWidget(antwoord);
    FPcDetails->setCurrentIndex(0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPcDetails);
    // The institution has not been initialised yet, so this call starts the dialog with its create
    // button disabled.
    UpdateCreateAction();
    resize(620, 380);
}

// Owns: the data file of the fiche.
TPersonaMeldingForm::~TPersonaMeldingForm()
{
    // The fiche's data file goes with the dialog; a failure is of no matter.
    if (!FReportCDSFileName.isEmpty())
        QFile::remove(FReportCDSFileName);
}

void TPersonaMeldingForm::InitDataModule()
{
    // The datasets open when the dialog knows the staff member and type.
}

// --- the class functions

int TPersonaMeldingForm::ShowMeldingForm(QWidget* aOwner, TPersonaMeldingTypes aMeldingType, int aISID,
                                         int aPSID, const QString& PSNaam, const QString& PSVoornaam,
                                         qint64 aDataFk, TPersonaIDType aDataType)
{
    // The check depends on both values: the kind of id in aDataFk has to fit the notification
    // type. ShowRaadplegingForm uses a different check, since consulting has its own allowed
    // pairs.
    CheckPair(TPersonaUtils::ValidMeldingPersonaIDCombincatie(aDataType, aMeldingType));
    const auto dialog = NewDialog(aOwner, aMeldingType, aISID, aPSID, PSNaam, PSVoornaam, aDataFk, aDataType);
    if (!RunDialog(*dialog))
        return -1;
    // Closing with OK is not enough to tell other screens about it: the event goes out only when a
    // notification with a positive id exists. It carries the names of this class and of the
    // owner's class.
    const int pemID = dialog->NewPemID();
    if (pemID > 0)
        Notifyevents::SendNotifyEvent(0, StaticClassName(), OwnerClassName(aOwner));
    return pemID;
}

int TPersonaMeldingForm::ShowMeldingForm(QWidget* aOwner, TPersonaMeldingTypes aMeldingType,
                                         TDataSource* aDataSource, int aPSID, const QString& PSNaam,
                                         const QString& PSVoornaam, qint64 aDataFk, TPersonaIDType aDataType)
{
    // InstellingOf turns the data source into an id first; when that gives -1, the institution
    // field stays open for the user.
    return ShowMeldingForm(aOwner, aMeldingType, InstellingOf(aOwner, aDataSource), aPSID, PSNaam, PSVoornaam,
                           aDataFk, aDataType);
}

int TPersonaMeldingForm::ShowRaadplegingForm(QWidget* aOwner, TPersonaMeldingTypes aMeldingType, int aISID,
                                             int aPSID, const QString& PSNaam, const QString& PSVoornaam,
                                             qint64 aDataFk, TPersonaIDType aDataType)
{
    CheckPair(TPersonaUtils::ValidGetMeldingPersonaIDCombincatie(aDataType, aMeldingType));
    const auto dialog = NewDialog(aOwner, aMeldingType, aISID, aPSID, PSNaam, PSVoornaam, aDataFk, aDataType);
    // Comes after NewDialog, because SetMeldingTYpe may have shown the start date for this type,
    // and it comes before RunDialog, so the signer, date and send box are hidden when the window
    // appears.
    dialog->SetRaadpleging(true);
    return RunDialog(*dialog) ? dialog->NewPemID() : -1;
}

int TPersonaMeldingForm::ShowRaadplegingForm(QWidget* aOwner, TPersonaMeldingTypes aMeldingType,
                                             TDataSource* aDataSource, int aPSID, const QString& PSNaam,
                                             const QString& PSVoornaam, qint64 aDataFk, TPersonaIDType aDataType)
{
    return ShowRaadplegingForm(aOwner, aMeldingType, InstellingOf(aOwner, aDataSource), aPSID, PSNaam,
                               PSVoornaam, aDataFk, aDataType);
}

int TPersonaMeldingForm::CreateHiddenMelding(QWidget* aOwner, TPersonaMeldingTypes aMeldingType, int aISID,
                                             int aPSID, qint64 aDataFk, TPersonaIDType aDataType,
                                             int aHandtekeneingVanPSID)
{
    // Uses the same pair check as the visible form, since this also makes a real notification.
    CheckPair(TPersonaUtils::ValidMeldingPersonaIDCombincatie(aDataType, aMeldingType));
    const auto dialog = NewDialog(aOwner, aMeldingType, aISID, aPSID, QString(), QString(), aDataFk, aDataType);
    // InitInstelling is not called here, so BuildRequest takes the institution as passed in aISID
    // instead of reading the empty lookup. Direct sending is off, and the start moment is now,
    // with its time, where the visible form sends a date at midnight.
    const QString request =
        dialog->BuildRequest(QDateTime::currentDateTime(), false, aHandtekeneingVanPSID);
    // Both outputs are dropped: the caller sees only the id, or -1 when the job reported errors. A
    // request that fails validation raises in BuildRequest before the job starts.
    bool sent = false;
    QString errors;
    return dialog->RunCreateJob(request, sent, errors);
}

// --- properties

void TPersonaMeldingForm::SetMeldingTYpe(TPersonaMeldingTypes value)
{
    FMeldingType = value;
    SetCaption(QStringLiteral("PS nieuwe persona melding: ") + Omschrijving(value));
    FLType->setText(Omschrijving(value));
    // A type that needs a start date begins with today; another type gets an empty date.
    // SetRaadpleging repeats the visibility rule, so the two methods have to agree on it.
    const bool need = PersonaTypes::cPersonaMeldingTypes[value].NeedBegindatum;
    FLBeginDatum->setVisible(need && !FRaadpleging);
    FdeBeginDatum->setVisible(need && !FRaadpleging);
    FdeBeginDatum->SetDate(need ? QDate::currentDate() : QDate());
    UpdateCreateAction();
}

void TPersonaMeldingForm::SetISID(int value)
{
    FISID = value;
    // An institution given by the caller is fixed: InitInstelling disables the field for it. Only
    // -1 leaves the choice to the user.
    FDisableIS = value != -1;
}

void TPersonaMeldingForm::SetNaamVoornaam(const QString& value)
{
    FNaamVoornaam = value;
    FLNaam->setText(value);
}

void TPersonaMeldingForm::SetRaadpleging(bool value)
{
    FRaadpleging = value;
    FLGevolmachtigde->setVisible(!value);
    FLEGevolmachtigde->setVisible(!value);
    const bool need = PersonaTypes::cPersonaMeldingTypes[FMeldingType].NeedBegindatum;
    FLBeginDatum->setVisible(!value && need);
    FdeBeginDatum->setVisible(!value && need);
    FcfDirectSend->setVisible(!value);
    // The hidden send box still counts, because ACreateMeldingExecute reads its state for the
    // request also when consulting.
    if (value) {
        FcfDirectSend->setChecked(true);
        FLMail->setVisible(false);
        FLRecip->setVisible(false);
    }
    UpdateCreateAction();
}

// --- the institution and what depends on it

void TPersonaMeldingForm::InitInstelling()
{
    // Set before the lookup is touched, because LEinstellingPropertiesChange returns at once while
    // this is false and the signers and settings would then not load.
    FInitInstellingDone = true;
    FLEinstelling->setEnabled(!FDisableIS);
    TQumoClientDataSet* list = FCDSInstelling;
    // With a known staff member the list comes from the provider that takes his PS_ID; only
    // without one (-1) is the general institution list used. Both supply IS_ID and IS_CODE, so the
    // lookup is bound the same way.
    if (FPSID != -1) {
        FCDSSelectISvanPSmetDV->Close();
        FCDSSelectISvanPSmetDV->ParamByName(QStringLiteral("PS_ID"))->SetValue(FPSID);
        FCDSSelectISvanPSmetDV->Open();
        list = FCDSSelectISvanPSmetDV;
    } else if (!FCDSInstelling->Active()) {
        FCDSInstelling->Open();
    }
    FLEinstelling->SetLookupDataSet(list, QStringLiteral("IS_ID"), QStringLiteral("IS_CODE"));
    // Without a given institution a single row is taken by itself: one row with IS_ID 12 gives 12,
    // while two rows give -1 and the user chooses. A given id counts only if the list has it; if 7
    // is not found, the choice is -1 and, as the field is disabled, creating stays impossible.
    qint64 chosen = -1;
    if (FISID == -1) {
        if (list->RecordCount() == 1) {
            list->First();
            chosen = list->FieldByName(QStringLiteral("IS_ID"))->AsInteger();
        }
    } else if (list->Locate(QStringLiteral("IS_ID"), QVariant(FISID))) {
        chosen = FISID;
    }
    const qint64 before = FLEinstelling->GetLookupID();
    FLEinstelling->SetLookupID(chosen);
    // What follows the institution runs once, also when nothing changed.
    if (FLEinstelling->GetLookupID() == before)
        LEinstellingPropertiesChange();
}

int TPersonaMeldingForm::ChosenInstelling() const
{
    return int(FLEinstelling->GetLookupID());
}

void TPersonaMeldingForm::LEinstellingPropertiesChange()
{
    if (!FInitInstellingDone)
        return;
    // The order matters: EnableDisableDirectSend reads bits from the settings that
    // ReloadPersonaSettings has just opened, and would otherwise judge the previous institution.
    ReloadGevolmachtigde();
    ReloadPersonaSettings();
    EnableDisableDirectSend();
    UpdateCreateAction();
}

void TPersonaMeldingForm::ReloadGevolmachtigde()
{
    const int instelling = ChosenInstelling();
    FLEGevolmachtigde->setEnabled(instelling > -1);
    FCDSGevolmachtigde->Close();
    FCDSGevolmachtigde->ParamByName(QStringLiteral("IS_ID"))->SetValue(instelling);
    FCDSGevolmachtigde->ParamByName(QStringLiteral("TypeCP"))->SetValue(QStringLiteral("VOLMIM"));
    FCDSGevolmachtigde->Open();
    // The signer chosen earlier is kept if the new institution also has him. With FVIID 15 and
    // signers 8 and 15, 15 stays selected; with 8 and 9 the lookup and FVIID both go to -1. If
    // nobody was chosen before, a single signer is selected by itself.
    const int previous = FVIID;
    if (previous <= 0) {
        if (FCDSGevolmachtigde->RecordCount() == 1) {
            FCDSGevolmachtigde->First();
            const TField* ps = FCDSGevolmachtigde->FieldByName(QStringLiteral("IC_PERSONEEL_FK"));
            FLEGevolmachtigde->SetLookupID(ps->IsNull() ? -1 : ps->AsLargeInt());
        } else {
            FLEGevolmachtigde->SetLookupID(-1);
        }
    } else if (FCDSGevolmachtigde->Locate(QStringLiteral("IC_PERSONEEL_FK"), QVariant(previous))) {
        FLEGevolmachtigde->SetLookupID(previous);
    } else {
        FLEGevolmachtigde->SetLookupID(-1);
        FVIID = -1;
    }
    // Called directly so that FVIID also matches the lookup when setting the id changed nothing in
    // the control and gave no event.
    LEGevolmachtigdeChange();
}

void TPersonaMeldingForm::LEGevolmachtigdeChange()
{
    // The three cases in numbers: id 15 stores 15; id -1 with FVIID 15 stores -1; id -1 with FVIID
    // 0 leaves 0.
    const qint64 id = FLEGevolmachtigde->GetLookupID();
    // Nothing chosen yet keeps 0, so the only signer of the next institution
    // is still taken.
    if (id > 0)
        FVIID = int(id);
    else if (FVIID > 0)
        FVIID = -1;
}

void TPersonaMeldingForm::ReloadPersonaSettings()
{
    const int instelling = ChosenInstelling();
    // Without an institution the settings close, and every HasBit then answers false. The labels
    // are refreshed by hand, because AfterOpen does not run on this path.
    if (instelling <= -1) {
        FCDSPersonaSettings->Close();
        ShowMailLabels();
        return;
    }
    // The parameter still holds the institution of the open rows, so choosing the same one again
    // costs no new query.
    if (FCDSPersonaSettings->Active()
        && FCDSPersonaSettings->ParamByName(QStringLiteral("AID"))->Value().toInt() == instelling)
        return;
    FCDSPersonaSettings->Close();
    FCDSPersonaSettings->ParamByName(QStringLiteral("AID"))->SetValue(instelling);
    FCDSPersonaSettings->Open();
}

bool TPersonaMeldingForm::HasBit(const char* setting, qint32 vlag) const
{
    // Closed settings, no row or an unknown field all count as "not set", so callers need no
    // checks of their own. For a stored value of 136, flag 128 gives true, because 136 is 128 + 8;
    // flag 4 gives false. A flag of 0 is never set.
    if (!FCDSPersonaSettings->Active() || FCDSPersonaSettings->IsEmpty())
        return false;
    const TField* field = FCDSPersonaSettings->FindField(S(setting));
    return field && (field->AsInteger() & vlag) != 0;
}

void TPersonaMeldingForm::EnableDisableDirectSend()
{
    bool enabled = false;
    // For PlageMelding only the open period on the server's date decides, not the workstation's
    // clock. The other types need the live call bit of the institution or, failing that, the right
    // to open at least one of the sending screens.
    if (FMeldingType == TPersonaMeldingTypes::PlageMelding) {
        enabled = TPersonaUtils::PlagePeriodeOpen(GetUID(), QDateTime(GetConnection()->GetServerDatum(), QTime()));
    } else {
        enabled = HasBit("IS_PERSONALIVECALL", PersonaTypes::cPersonaMeldingTypes[FMeldingType].LiveCallVlag);
        if (!enabled)
            if (TDMQumo* dm = DMQumo())
                for (const char* scherm : PersonaTypes::cVerzendSchermen)
                    enabled = enabled || dm->MayOpen(S(scherm));
    }
    // The box is touched only when the permission changes. While it stays allowed, choosing
    // another institution keeps the user's own tick; when it becomes allowed the box is ticked,
    // and when it is withdrawn the box is cleared.
    if (enabled != FDirectSendEnabled) {
        FDirectSendEnabled = enabled;
        FcfDirectSend->setEnabled(enabled);
        FcfDirectSend->setChecked(enabled);
    }
}

void TPersonaMeldingForm::ShowMailLabels()
{
    const TPersonaMeldingType& soort = PersonaTypes::cPersonaMeldingTypes[FMeldingType];
    const bool naAanmaak = HasBit("IS_PERSONACREATEMELDINGMAIL", soort.MailAfterCreateVlag);
    const bool naVerzenden = HasBit("IS_PERSONASENDMELDINGMAIL", soort.MailAfterSendVlag);
    const bool show = (naAanmaak || naVerzenden) && !FRaadpleging;
    // The address set does more than feed the label: SendMail later uses its first row as
    // recipient. It is therefore open only when one of the two mail bits is set, and it is
    // reloaded for the institution now chosen. If both bits are set, the label shows the text for
    // mailing after creation.
    FCDSEmail->Close();
    if (naAanmaak || naVerzenden) {
        FCDSEmail->ParamByName(QStringLiteral("PersoonID"))->SetValue(FPSID);
        FCDSEmail->ParamByName(QStringLiteral("DSA_ID"))->SetValue(-1);
        FCDSEmail->ParamByName(QStringLiteral("IS_ID"))->SetValue(ChosenInstelling());
        FCDSEmail->Open();
        FLMail->setText(naAanmaak ? QStringLiteral("Mailen van de melding na aanmaak melding naar")
                                  : QStringLiteral("Mailen van de melding na versturen melding naar"));
        // No address does not block the notification; the red text warns the user, and SendMail
        // returns without mailing.
        if (FCDSEmail->IsEmpty()) {
            FLRecip->setText(QStringLiteral("Kon geen email adres bepalen om de melding te mailen."));
            FLRecip->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
        } else {
            FLRecip->setText(FCDSEmail->FieldByName(QStringLiteral("EMAIL"))->AsString());
            FLRecip->setStyleSheet(QStringLiteral("QLabel { color: black; }"));
        }
    }
    FLMail->setVisible(show);
    FLRecip->setVisible(show);
}

void TPersonaMeldingForm::UpdateCreateAction()
{
    // Three things are needed: an initialised dialog, a chosen institution and, for types that ask
    // for it, a valid start date. When consulting, the date field is hidden and so is not
    // required.
    const bool needDate = PersonaTypes::cPersonaMeldingTypes[FMeldingType].NeedBegindatum && !FRaadpleging;
    const bool enabled = FInitInstellingDone && ChosenInstelling() > -1
                         && (!needDate || FdeBeginDatum->Date().isValid());
    FACreateMelding->setEnabled(enabled);
    // The button is set directly as well, because QAction emits changed only when its state really
    // changes.
    FBMaakMelding->setEnabled(enabled);
}

// --- making the notification

void TPersonaMeldingForm::ResetModalResult()
{
    // BMaakMeldingClick clears this flag before the action and closes only if it is still clear,
    // so calling this keeps the dialog open.
    FModalResultReset = true;
}

QString TPersonaMeldingForm::BuildRequest(const QDateTime& beginDatum, bool directSend, int handtekeningVan)
{
    TPersonaMeldingJobdataRequest request;
    request.SetMeldingType(FMeldingType);
    request.SetPSID(FPSID);
    // Before InitInstelling the lookup holds no choice, so the id given by the caller is used;
    // afterwards the user's choice counts.
    request.SetISID(FInitInstellingDone ? ChosenInstelling() : FISID);
    request.SetDataFk(FDataFk);
    request.SetBeginDatum(beginDatum);
    request.SetHandtekeningVanPSID(handtekeningVan);
    request.SetDirectSend(directSend);
    if (TDMQumo* dm = DMQumo())
        request.SetDatabaseRegName(dm->DatabaseName());
    request.SetPersonaIDType(FDataType);
    request.SetRaadpleging(FRaadpleging);
    TQumoCheckVraagResult check;
    // The request is checked before any job starts. The messages are joined with a line break
    // before each, so "a" and "b" become "\na\nb", and the raised error leaves the method without
    // JSON being made.
    request.Validate(&check);
    if (check.HasErrors()) {
        QString text;
        for (int i = 0; i < check.fouten()->Count(); ++i)
            text += QLatin1Char('\n') + check.fouten()->Items(i)->diagnose();
        ResetModalResult();
        Qumoutils::RaiseClientError(text);
    }
    return request.ToJsonString(true);
}

int TPersonaMeldingForm::RunCreateJob(const QString& requestJson, bool& succesSend, QString& errorsJson)
{
    // The request travels as JSON inside the job data and the answer comes back as JSON too.
    // Errors give -1 and a filled errorsJson; otherwise errorsJson is emptied, which is how
    // ACreateMeldingExecute tells the two apart.
    const QString answer = ExecuteJob(cJobMeldingMaken, -1, CreateJobData({requestJson}));
    TQumoCreateMeldingResult result;
    result.FromJsonString(answer);
    succesSend = result.SuccesSend();
    if (result.VraagErrors()->HasErrors()) {
        errorsJson = result.VraagErrors()->ToJsonString(true);
        return -1;
    }
    errorsJson.clear();
    return result.PEMID();
}

void TPersonaMeldingForm::ACreateMeldingExecute()
{
    // A valid date goes out as midnight of that day; an empty one becomes a null QDateTime. A
    // signer of 0 or -1 is sent as -1, meaning none.
    const QDate begin = FdeBeginDatum->Date();
    const QString request = BuildRequest(begin.isValid() ? QDateTime(begin, QTime()) : QDateTime(),
                                         FcfDirectSend->isChecked(), FVIID > 0 ? FVIID : -1);
    bool sent = false;
    QString errors;
    const int pemID = RunCreateJob(request, sent, errors);
    // The errors are shown on the second page and the flag is set, since returning normally would
    // otherwise let BMaakMeldingClick close the dialog with OK.
    if (!errors.isEmpty()) {
        ResetModalResult();
        FfraAntwoord->ClearTreeView();
        FfraAntwoord->SetJsonData(errors);
        FPcDetails->setCurrentIndex(1);
        return;
    }
    // A consultation stops here without touching FNewPemID, so nothing is printed, signed or
    // mailed; the dialog then closes with OK.
    if (FRaadpleging)
        return;
    // Has to be stored before the steps below: the print parameters, the report data and the name
    // of the attachment all use it.
    FNewPemID = pemID;
    if (FNewPemID <= 0)
        return;
    // The notification exists now: a printer, signing or mail that fails is
    // reported, and the dialog still closes with it (making it again would
    // make a second one).
    const TPersonaMeldingType& soort = PersonaTypes::cPersonaMeldingTypes[FMeldingType];
    // The after-send bits count only if the job reported the notification as sent; for one that
    // still waits, only the create bits do. When both apply, the or makes sure the fiche is
    // printed once, not twice. Signing and mailing follow the same pattern.
    if (HasBit("IS_PERSONACREATEMELDINGPRINT", soort.PrintAfterCreateVlag)
        || (sent && HasBit("IS_PERSONASENDMELDINGPRINT", soort.PrintAfterSendVlag)))
        RunUserAction([this] { PrintFiche(); });
    if (HasBit("IS_PERSONACREATEMELDINGDOCSIGN", soort.SignAfterCreateVlag)
        || (sent && HasBit("IS_PERSONASENDMELDINGDOCSIGN", soort.SignAfterSendVlag)))
        RunUserAction([this] { Docsign::SignReport(this, S(cReport)); });
    if (HasBit("IS_PERSONACREATEMELDINGMAIL", soort.MailAfterCreateVlag)
        || (sent && HasBit("IS_PERSONASENDMELDINGMAIL", soort.MailAfterSendVlag)))
        RunUserAction([this] { SendMail(); });
}

void TPersonaMeldingForm::BMaakMeldingClick()
{
    // The dialog closes only when the action ended without failure and nobody asked to stay open.
    // The flag is cleared first, or an earlier failed attempt would keep a later good one from
    // closing.
    if (!FACreateMelding->isEnabled())
        return;
    FModalResultReset = false;
    const bool done = RunUserAction([this] { ACreateMeldingExecute(); });
    if (done && !FModalResultReset)
        SetModalResult(mrOk);
}

void TPersonaMeldingForm::PrintFiche()
{
    // Bit 7 asks for two copies: of the create setting for a notification
    // that waits to be sent, of the send setting for one sent at once.
    const bool direct = FcfDirectSend->isChecked();
    const bool tweeKopies = (HasBit("IS_PERSONACREATEMELDINGPRINT", cTweeKopies) && !direct)
                            || (HasBit("IS_PERSONASENDMELDINGPRINT", cTweeKopies) && direct);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* pm = Printmanager::PrintManager();
    // The guard is a local that lives until after Print, so the copy count is changed and used
    // within its lifetime.
    TPrintOptionsGuard guard(*pm);
    pm->Options().Copies = tweeKopies ? 2 : 1;
    Print(S(cReport));
}

void TPersonaMeldingForm::SendMail()
{
    if (!FCDSEmail->Active() || FCDSEmail->IsEmpty())
        return;
    const std::unique_ptr<TQumoMassMailer> mailer = Screenmailer::Create(*this);
    if (!mailer->HasDirectMailer(QStringLiteral("Elektronisch versturen van meldingen kan enkel via:")))
        return;
    FCDSInstellingMailTekst->Close();
    FCDSInstellingMailTekst->ParamByName(QStringLiteral("IS_ID"))->SetValue(ChosenInstelling());
    FCDSInstellingMailTekst->Open();
    const TField* tekstField = FCDSInstellingMailTekst->IsEmpty()
                                   ? nullptr
                                   : FCDSInstellingMailTekst->FieldByName(QStringLiteral("IS_PERSONAMAILTEKST"));
    QString tekst = tekstField ? tekstField->AsString() : QString();
    // A text of only spaces or line breaks counts as none and is replaced by the standard
    // sentence. The placeholders are filled only in the institution's own text and match in upper
    // or lower case, so {ps_naam} works too.
    if (tekst.trimmed().isEmpty()) {
        tekst = QStringLiteral("Beste,\r\n\r\n")
                + Sysutils::Format(QStringLiteral("Gelieve in bijlage de Persona melding %s te vinden"),
                                   {Omschrijving(FMeldingType)});
    } else {
        tekst.replace(QStringLiteral("{PS_NAAM}"), FNaam, Qt::CaseInsensitive);
        tekst.replace(QStringLiteral("{PS_VOORNAAM}"), FVoornaam, Qt::CaseInsensitive);
    }
    // StartSending is paired with StopSending on both ways out: the catch block ends the session
    // and passes the error on, and the normal path ends it below.
    mailer->StartSending();
    try {
        mailer->Addrecipient(FCDSEmail->FieldByName(QStringLiteral("EMAIL"))->AsString(), FVoornaam, FNaam, true);
        mailer->SetSubject(Sysutils::Format(QStringLiteral("Persona melding %s - %s"),
                                            {Omschrijving(FMeldingType), FNaamVoornaam}));
        // The pattern tries \r\n first, so a Windows line end counts as one break: "a\r\nb" gives
        // two lines, not three with an empty one between.
        mailer->SetBody(tekst.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))));
        // The fiche itself is attached as PDF under the notification's id: id 42 gives
        // PersonaMelding_42.pdf.
        mailer->CreateAtt(S(cReport), QStringLiteral("PDF"), true, QStringLiteral("pdf"),
                          QStringLiteral("PersonaMelding_%1.pdf").arg(FNewPemID));
        mailer->ShowExample(false, false);
        // The mail leaves only after the user has confirmed the example; otherwise the method ends
        // without sending.
        if (mailer->ExampleConfirmed())
            mailer->SendMail();
    } catch (...) {
        mailer->StopSending();
        throw;
    }
    mailer->StopSending();
    // A mail the server refused is no mail sent: the user hears why.
    for (const TQumoMassMailer::TMailResult& result : mailer->Results())
        if (!result.Sent)
            Qumodlg::QumoError(QStringLiteral("De melding kon niet gemaild worden naar %1: %2")
                                   .arg(result.Address, result.Error));
}

// --- the fiche's data

bool TPersonaMeldingForm::FillReportData()
{
    // Old rows and field definitions go first, because the columns are built again from the stored
    // request. On every false answer the set is therefore empty and not left with an earlier
    // fiche.
    FReportData->Close();
    FReportData->FieldDefs().Clear();
    if (FNewPemID <= 0)
        return false;
    // The request is read back from the database by its id, so the fiche shows what was stored and
    // not what the controls now hold.
    FCDSPersonaMeldingVraag->Close();
    FCDSPersonaMeldingVraag->ParamByName(QStringLiteral("PEM_ID"))->SetValue(FNewPemID);
    FCDSPersonaMeldingVraag->Open();
    if (FCDSPersonaMeldingVraag->IsEmpty())
        return false;
    const QString json = FCDSPersonaMeldingVraag->FieldByName(QStringLiteral("PEM_REQUESTDATA"))->AsString();
    const auto method = THTTPMethod(FCDSPersonaMeldingVraag->FieldByName(QStringLiteral("PEM_METHOD"))->AsInteger());
    const TField* flags = FCDSPersonaMeldingVraag->FindField(QStringLiteral("PEM_FLAGS"));
    // Flags 12 contain bit 8 and so mean compact; flags 4 do not. A provider without the PEM_FLAGS
    // field counts as not compact.
    const bool compact = flags && (flags->AsInteger() & cCompactVlag) != 0;
    if (json.isEmpty())
        return false;
    // The dataset stays closed when the conversion yields nothing, which is why Active is tested
    // next.
    TPersonaUtils::PersonaVraagToDataset(FMeldingType, method, FReportData.get(), json, compact);
    if (!FReportData->Active())
        return false;
    // The record is data to print, not a change to keep.
    FReportData->MergeChangeLog();
    return true;
}

void TPersonaMeldingForm::GetReportDataFile(const QString&, QString& fileName)
{
    // An empty file name tells the caller that there is no data file for this report.
    if (!FillReportData()) {
        fileName.clear();
        return;
    }
    // The name is made once per dialog and later calls overwrite the same file, so the destructor
    // has only one to remove. The temporary name lends its folder and base: "rep.1.tmp" becomes
    // "rep.1.CDS", since only the last suffix is dropped.
    if (FReportCDSFileName.isEmpty()) {
        Appqumoglue::MaybeInitAppPrint();
        const QString temp = Printmanager::PrintManager()->TempDataFilename();
        const QFileInfo info(temp);
        QFile::remove(temp);
        FReportCDSFileName = info.dir().filePath(info.completeBaseName() + QStringLiteral(".CDS"));
    }
    FReportData->SaveToFile(FReportCDSFileName);
    fileName = FReportCDSFileName;
}

// --- signing

QString TPersonaMeldingForm::GetDialogClass()
{
    return QStringLiteral("TDocSignPsSingleDlg");
}

QString TPersonaMeldingForm::PackageName(const QString&)
{
    // The report name is ignored, and DocumentName passes through here, so package and document
    // carry the same title. It has the same form as the subject used in SendMail.
    return Sysutils::Format(QStringLiteral("Persona melding %s - %s"), {Omschrijving(FMeldingType), FNaamVoornaam});
}

QString TPersonaMeldingForm::DocumentName(const QString& reportDefinition)
{
    return PackageName(reportDefinition);
}

int TPersonaMeldingForm::GetPersoonID()
{
    return FPSID;
}

int TPersonaMeldingForm::GetDocumentSourceType()
{
    // The code is "PM" followed by the numeric value of the type, so value 3 looks up "PM3".
    // Renumbering the enumeration would therefore point to other document types.
    TQumoParamClientDataset types(S(cDocumentTypes), GetConnection());
    return int(types.IDFromCode(QStringLiteral("PM%1").arg(int(FMeldingType))));
}

int TPersonaMeldingForm::GetDocumentSourceId()
{
    // Meaningful only after the job has run; ACreateMeldingExecute stores the id before it starts
    // signing.
    return FNewPemID;
}

bool TPersonaMeldingForm::GetNeedNewPreviewOnTemplateSwitch()
{
    return true;
}

void TPersonaMeldingForm::SetCurrentDSDID(int id)
{
    // Kept for OnGetPrintParams, which passes it as DSD_ID with the next print; the template id
    // below goes out the same way as DAT_ID.
    FCurrentDSDID = id;
}

void TPersonaMeldingForm::SetDocSignTemplateId(int id)
{
    FDocSignTemplateID = id;
}

TField* TPersonaMeldingForm::GetInstellingIDField()
{
    // The field belongs to the settings dataset and is null while that is closed, so it follows
    // the chosen institution and should not be held on to after a reload.
    return FCDSPersonaSettings->Active() ? FCDSPersonaSettings->FindField(QStringLiteral("IS_ID")) : nullptr;
}

int TPersonaMeldingForm::GetStafPsID()
{
    // Maps 0 (nothing chosen yet) and -1 (choice dropped) both to -1, the same rule as for the
    // signer in the request.
    return FVIID > 0 ? FVIID : -1;
}
