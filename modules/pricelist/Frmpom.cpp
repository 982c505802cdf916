/*
 * Shows the POM accounts of a main group, edits one account and fetches the delivery report of a
 * batch. The fiche keeps the shared key outside the account record: it is read when the account
 * scrolls into view and stored after the account itself is posted. Updating bank account numbers
 * and fetching a report run the same server job, told apart by the last value sent. The report
 * screen picks a batch, runs the job under its own job number and then reads the rows stored under
 * that number.
 */
#include "Frmpom.h"

#include "Screenrights.h"
#include "Ficheoverzicht.h"
#include "Veldrijen.h"
#include "Pricelistconst.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cSendersProvider = "DSPPomSenders";
constexpr auto cSenderProvider = "DSPPomSender";
constexpr auto cSharedKeyProvider = "DSPPomSharedKey";
constexpr auto cBatchesProvider = "DSPPomBatches";
constexpr auto cRapportProvider = "DSPPomDeliveryReport";
constexpr int cJobPomRapporten = 496;
// Sent as the last value of the job data: 1 fetches a delivery report, 2 updates the bank account
// numbers. Both go to job 496.
constexpr int cModeRapport = 1;
constexpr int cModeBankrekeningen = 2;
// What a sealed secret reads as while one is stored.
constexpr auto cVerborgen = "********";
constexpr auto cRapportVerzending = "Verzendrapport";
constexpr auto cMeegeleverd = ":/pricelist/reports";
// The most characters the contract number edit lets the user type.
constexpr int cContractTyped = 13;

// The fields trimmed before an account is saved (the shared key is saved
// on its own).
constexpr const char* cTrimmed[] = {"POM_SENDERCONTRACTNUMBER", "POM_USERNAME", "POM_PASSWORD", "POM_BUCKET",
                                    "POM_BUCKETACCESSKEYID", "POM_BUCKETSECRETACCESSKEY"};

// Serves both the overview and the fiche. FindField gives null for a field the dataset lacks, so a
// shorter field list is simply skipped; FieldByName is kept for fields that must exist.
void SetSenderLabels(TDataSet& dataSet)
{
    // The overview reads fewer of them than the fiche.
    const std::pair<const char*, const char*> labels[] = {{"POM_CODE", "Code"},
                                                          {"POM_SENDERCONTRACTNUMBER", "Contractnummer"},
                                                          {"POM_USERNAME", "Gebruikersnaam"},
                                                          {"POM_PASSWORD", "Wachtwoord"},
                                                          {"POM_BUCKET", "Naam bucket"},
                                                          {"POM_BUCKETACCESSKEYID", "Toegangssleutel bucket"},
                                                          {"POM_BUCKETSECRETACCESSKEY", "Geheime sleutel bucket"},
                                                          {"POM_SENDERID", "SenderID"},
                                                          {"POM_SHAREDKEY", "Shared Key betalingen"}};
    for (const auto& [name, label] : labels)
        if (TField* field = dataSet.FindField(S(name)))
            field->SetDisplayLabel(S(label));
    for (const char* field : {"POM_ID", "POM_MAINGROUP_FK", "POM_CHANGEDBY", "POM_CHANGEDON"})
        if (TField* f = dataSet.FindField(S(field)))
            f->SetVisible(false);
}

} // namespace

// --- overview

ToPomSenderForm::ToPomSenderForm(QWidget* parent)
    : THoofdGroepOverzichtForm(parent)
{
    SetCaption(S("Orderadm art : POM accounts : overzicht"));
    SetGroup(S(Pricelistconst::Groep));
    CDSPomSenders = CreateClientDataSet(S(cSendersProvider), S("CDSPomSenders"));
    CDSPomSenders->SetIDField(S("POM_ID"));
    // The shared labels come first; the main group columns belong to the overview alone and are
    // added here.
    CDSPomSenders->AfterOpen = [](TDataSet& dataSet) {
        SetSenderLabels(dataSet);
        dataSet.SetDisplayLabels({{"MG_CODE", "Hoofdgroep"}, {"MG_DESCRIPTION", "Omschrijving hoofdgroep"}});
        dataSet.HideFields({"MG_ID"});
    };
    SetHoofdGroepDataSet(CDSPomSenders, S("POM_Code"));
    // Accounts are made and changed in the fiche.
    GRPomSenders = Ficheoverzicht::Bouw(*this, CDSPomSenders, TfPomSenderForm::StaticClassName(),
                                        S("TBPomSenders"), S("GRPomSenders"));
    AddFormLink(S("Rapporten"), S("&Rapporten"), TfPomDeliveryReportForm::StaticClassName());
}

void ToPomSenderForm::InitDataModule()
{
    CDSPomSenders->Open();
}

// --- one account

TfPomSenderForm::TfPomSenderForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Orderadm art : POM-accounts : fiche"));
    SetGroup(S(Pricelistconst::Groep));
    CDSPomSender = CreateClientDataSet(S(cSenderProvider), S("CDSPomSender"));
    CDSPomSender->SetIDField(S("POM_ID"));
    CDSPomSender->AfterOpen = [](TDataSet& dataSet) { SetSenderLabels(dataSet); };
    // A new account is tied to the main group the fiche was opened from; the field is hidden, so
    // the user cannot fill it in.
    CDSPomSender->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("POM_MAINGROUP_FK"))->SetValue(Hoofdgroepbasis::MasterMainGroupID(*this));
    };
    // Trims first and tests afterwards, so a field holding only blanks has become empty by the
    // time it is judged. The required fields are tested in the order of the table and the first
    // empty one raises its message, so the user sees one message at a time.
    CDSPomSender->BeforePost = [](TDataSet& dataSet) {
        for (const char* name : cTrimmed) {
            TField* field = dataSet.FieldByName(S(name));
            const QString trimmed = field->AsString().trimmed();
            // Written back only when trimming changed something: " abc " becomes "abc", while
            // "abc" leaves the field untouched.
            if (trimmed != field->AsString())
                field->SetValue(trimmed);
        }
        const struct
        {
            const char* Field;
            const char* Text;
        } verplicht[] = {{"POM_CODE", "De code van de POM-account is verplicht."},
                         {"POM_SENDERCONTRACTNUMBER", "Het contractnummer van de POM-account is verplicht."},
                         {"POM_USERNAME", "De gebruikersnaam van de POM-account is verplicht."},
                         {"POM_PASSWORD", "Het wachtwoord van de POM-account is verplicht."},
                         {"POM_BUCKET", "De naam van de bucket is verplicht."},
                         {"POM_BUCKETACCESSKEYID", "De toegangssleutel van de bucket is verplicht."},
                         {"POM_BUCKETSECRETACCESSKEY", "De geheime sleutel van de bucket is verplicht."},
                         {"POM_SENDERID", "De SenderID van de POM-account is verplicht."}};
        for (const auto& v : verplicht)
            if (dataSet.FieldByName(S(v.Field))->AsString().trimmed().isEmpty())
                Qumoutils::RaiseClientError(S(v.Text));
    };
    // The order matters. SaveSharedKey needs the typed key still in its edit, and ReadSharedKey,
    // which a scroll runs, would replace that text with the stored value. The account is already
    // posted here, so an error on the key does not undo the account.
    CDSPomSender->AfterPost = [this](TDataSet& dataSet) {
        SaveSharedKey();
        // Read back as stored: a secret just typed is shown as set, not in the clear.
        CDSPomSender->RefreshParam(S("POM_ID"), dataSet.FieldByName(S("POM_ID"))->AsInteger());
        UpdateBijwerken();
    };
    // The shared key is not a bound field, so nothing refreshes its edit when another account
    // comes up; it has to be read again here.
    CDSPomSender->AfterScroll = [this](TDataSet&) {
        ReadSharedKey();
        UpdateBijwerken();
    };
    CDSSharedKey = CreateClientDataSet(S(cSharedKeyProvider), S("CDSSharedKey"));
    auto* source = Ficheoverzicht::FicheBron(*this, CDSPomSender, S("POM_ID"));

    auto* form = new QFormLayout;
    const struct
    {
        const char* Field;
        const char* Name;
        bool Masked;
    } velden[] = {{"POM_CODE", "EDCode", false},
                  {"POM_SENDERCONTRACTNUMBER", "EDContractnummer", false},
                  {"POM_USERNAME", "EDGebruikersnaam", false},
                  {"POM_PASSWORD", "EDWachtwoord", true},
                  {"POM_BUCKET", "EDBucket", false},
                  {"POM_BUCKETACCESSKEYID", "EDToegangssleutel", true},
                  {"POM_BUCKETSECRETACCESSKEY", "EDGeheimeSleutel", true},
                  {"POM_SENDERID", "EDSenderID", false}};
    // Builds one bound edit for each table row, with echo mode Password for the masked ones. The
    // contract number gets extra treatment, as its text decides whether the update button is
    // available.
    for (const auto& veld : velden) {
        auto* edit = Named<TQumoDBEdit>(S(veld.Name), this);
        edit->Bind(source, S(veld.Field));
        if (veld.Masked)
            edit->setEchoMode(QLineEdit::Password);
        Veldrijen::Rij(*form, this, source, veld.Field, edit);
        // Comparing with a string_view compares the characters. Two plain const char pointers
        // would be compared by address, which need not match for equal texts.
        if (veld.Field == std::string_view("POM_SENDERCONTRACTNUMBER")) {
            // The pattern takes 0 to 13 characters, so a fourteenth keystroke is refused. A
            // validator restricts what is typed, whereas setMaxLength would also cut a longer
            // stored value when it is loaded into the edit.
            edit->setValidator(new QRegularExpressionValidator(
                QRegularExpression(S("^.{0,%1}$").arg(cContractTyped)), edit));
            EDContractnummer = edit;
            connect(edit, &QLineEdit::textChanged, this, [this] { UpdateBijwerken(); });
        }
    }
    // Not bound to the data source: ReadSharedKey fills this edit and SaveSharedKey stores it, so
    // typing in it does not touch a field of the account.
    EDSharedKey = new QLineEdit(this);
    EDSharedKey->setObjectName(S("EDSharedKey"));
    EDSharedKey->setEchoMode(QLineEdit::Password);
    EDSharedKey->setMaxLength(94);
    LBSharedKey = new QLabel(S("Shared Key betalingen:"), this);
    auto* sharedLabel = LBSharedKey;
    sharedLabel->setObjectName(S("LBSharedKey"));
    form->addRow(sharedLabel, EDSharedKey);

    GBBijwerken = new QGroupBox(S("Bankrekeningnummers bijwerken op basis van betalingen"), this);
    GBBijwerken->setObjectName(S("GBBijwerken"));
    auto* bijwerken = new QFormLayout(GBBijwerken);
    DTBegindatum = new QDateEdit(GBBijwerken);
    DTBegindatum->setObjectName(S("DTBegindatum"));
    DTBegindatum->setCalendarPopup(true);
    DTBegindatum->setDisplayFormat(S("dd/MM/yyyy"));
    const QDate vandaag = QDate::currentDate();
    // The period starts as the current month so far: opened on the 17th, it runs from the 1st to
    // the 17th.
    DTBegindatum->setDate(QDate(vandaag.year(), vandaag.month(), 1));
    DTEinddatum = new QDateEdit(GBBijwerken);
    DTEinddatum->setObjectName(S("DTEinddatum"));
    DTEinddatum->setCalendarPopup(true);
    DTEinddatum->setDisplayFormat(S("dd/MM/yyyy"));
    DTEinddatum->setDate(vandaag);
    BTBijwerken = new QPushButton(S("Bijwerken"), GBBijwerken);
    BTBijwerken->setObjectName(S("BTBijwerken"));
    bijwerken->addRow(S("Begindatum"), DTBegindatum);
    bijwerken->addRow(S("Einddatum"), DTEinddatum);
    bijwerken->addRow(QString(), BTBijwerken);
    connect(DTBegindatum, &QDateEdit::dateChanged, this, [this] { UpdateBijwerken(); });
    connect(DTEinddatum, &QDateEdit::dateChanged, this, [this] { UpdateBijwerken(); });
    connect(BTBijwerken, &QPushButton::clicked, this, Guarded([this] { Bijwerken(); }));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBPomSender")));
    layout->addLayout(form);
    layout->addWidget(GBBijwerken);
    layout->addStretch(1);
    // Sets the button's first state, now that the dates, the contract number edit and the button
    // all exist.
    UpdateBijwerken();
}

// The shared key and the update of bank account numbers are for user ID 0. This test decides what
// showEvent displays and whether the key is read or saved at all.
bool TfPomSenderForm::IsUserZero() const
{
    return GetUID() == 0;
}

void TfPomSenderForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Read on the screen's own connection, which is set by now.
    const bool userZero = IsUserZero();
    LBSharedKey->setVisible(userZero);
    EDSharedKey->setVisible(userZero);
    GBBijwerken->setVisible(userZero);
    // A job number of 0 means none was asked for yet. A later show keeps the number, and other
    // users get none here because the update group is hidden for them.
    if (FJobID == 0 && userZero)
        FJobID = GetJobID();
    // Read again on show because ReadSharedKey depends on the user ID, and a scroll may have run
    // it before the connection was set.
    ReadSharedKey();
    UpdateBijwerken();
}

// Makes CDSSharedKey hold the key of the given account. The first call sets the parameter and
// opens; after that the open dataset is refreshed with the new ID.
void TfPomSenderForm::OpenSharedKey(int id)
{
    if (CDSSharedKey->Active())
        CDSSharedKey->RefreshParam(S("POM_ID"), id);
    else {
        CDSSharedKey->ParamByName(S("POM_ID"))->SetValue(id);
        CDSSharedKey->Open();
    }
}

// Fills the edit and remembers the same text in FSharedKeyShown, against which SaveSharedKey later
// detects typing. Both are emptied first, so another user, an empty dataset or an account being
// inserted ends with an empty edit and not with the key of the account shown before.
void TfPomSenderForm::ReadSharedKey()
{
    FSharedKeyShown.clear();
    // Outside browse state nothing is fetched: a new account may not have a stored ID to look the
    // key up by.
    if (IsUserZero() && CDSPomSender->Active() && !CDSPomSender->IsEmpty()
        && CDSPomSender->State() == dsBrowse) {
        OpenSharedKey(CDSPomSender->FieldByName(S("POM_ID"))->AsInteger());
        if (!CDSSharedKey->IsEmpty())
            FSharedKeyShown = CDSSharedKey->FieldByName(S("POM_SHAREDKEY"))->AsString();
    }
    // The test on the edit lets this run from a scroll before the constructor has made the edit.
    if (EDSharedKey)
        EDSharedKey->setText(FSharedKeyShown);
}

// After the account is stored: a shared key the user typed goes to the
// server, trimmed (which keeps it sealed).
void TfPomSenderForm::SaveSharedKey()
{
    // Text equal to what was shown means nothing was typed, so the value put on display is never
    // written back as if it were a new key. Emptying the edit does count as a change and posts an
    // empty value.
    if (!IsUserZero() || !EDSharedKey || EDSharedKey->text() == FSharedKeyShown)
        return;
    // Opened again for this account, since a newly added one had no key row read for it. The row
    // must exist by now: the key is edited into it and never inserted, hence the error when it is
    // missing.
    OpenSharedKey(CDSPomSender->FieldByName(S("POM_ID"))->AsInteger());
    if (CDSSharedKey->IsEmpty())
        Qumoutils::RaiseClientError(S("De shared key van de POM-account kan niet bewaard worden."));
    CDSSharedKey->Edit();
    CDSSharedKey->FieldByName(S("POM_SHAREDKEY"))->SetValue(EDSharedKey->text().trimmed());
    CDSSharedKey->Post();
    // Reads back what the server returns for the stored key and makes that the new shown text.
    // Without moving FSharedKeyShown along, the next save would see a difference and store the
    // display value.
    CDSSharedKey->Reopen();
    FSharedKeyShown = CDSSharedKey->IsEmpty() ? QString() : CDSSharedKey->FieldByName(S("POM_SHAREDKEY"))->AsString();
    EDSharedKey->setText(FSharedKeyShown);
}

// Keeps the update button in step with the account, the contract number and the dates; the scroll,
// the edits and showEvent all call it. The test on the button covers calls made while the
// constructor is still building the form, such as a text change in the contract number edit.
void TfPomSenderForm::UpdateBijwerken()
{
    if (!BTBijwerken)
        return;
    // What the user types counts before it reaches the field.
    const bool contract = CDSPomSender->Active() && !CDSPomSender->IsEmpty() && EDContractnummer
                          && !EDContractnummer->text().trimmed().isEmpty();
    BTBijwerken->setEnabled(DTBegindatum->date().isValid() && DTEinddatum->date().isValid() && contract);
}

// Runs the job in its bank account mode. The values are read by position and match those of
// Ophalen: batch, user name, password, time sent, begin, end, contract number, sender ID, mode.
// There is no batch in this mode, so the first stays empty.
void TfPomSenderForm::Bijwerken()
{
    Qumostatus::TCursorGuard cursor;
    // Covers a start without a number from showEvent; one already there is used again.
    if (FJobID == 0)
        FJobID = GetJobID();
    // The password is not sent: the server reads the account's own.
    ExecuteJob(cJobPomRapporten, FJobID,
               CreateJobData({QString(), CDSPomSender->FieldByName(S("POM_USERNAME"))->AsString(), QString(),
                              QDateTime::currentDateTime(), DTBegindatum->date(), DTEinddatum->date(),
                              CDSPomSender->FieldByName(S("POM_SENDERCONTRACTNUMBER"))->AsString(),
                              CDSPomSender->FieldByName(S("POM_SENDERID"))->AsString(), cModeBankrekeningen}));
    // Reached only when the job returned normally, as an exception from ExecuteJob leaves the
    // method first.
    Qumodlg::ShowMessage(S("De bankrekeningnummers werden bijgewerkt."));
}

// --- delivery reports

TfPomDeliveryReportForm::TfPomDeliveryReportForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Orderadm art : POM-accounts : rapporten"));
    SetGroup(S(Pricelistconst::Groep));
    CDSBatches = CreateClientDataSet(S(cBatchesProvider), S("CDSBatches"));
    CDSBatches->SetReadOnly(true);
    // Every opening of the batches rebuilds the combo box, so its items match the rows Ophalen
    // will look up.
    CDSBatches->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"POB_CHANGEDON", "Verzonden op"}, {"POB_BATCH", "Batch"}});
        FillBatches();
    };
    // Limits the batches to the account the screen was opened for.
    SetMasterKey(CDSBatches, S("POM_ID"));
    CDSRapport = CreateClientDataSet(S(cRapportProvider), S("CDSRapport"));
    CDSRapport->SetReadOnly(true);
    CDSRapport->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"CD_DOCUMENT", "Document"},
                                  {"CHANNEL", "Kanaal"},
                                  {"STATUS", "Status"},
                                  {"EMAIL", "E-mail"},
                                  {"DESCRIPTION", "Omschrijving"},
                                  {"NAAM", "Naam"},
                                  {"VOORNAAM", "Voornaam"}});
        dataSet.HideFields({"ID"});
    };
    auto* source = CreateDataSource(CDSRapport);
    SetMainDataSource(source);
    // The report rows are the result of a job, so the screen offers no changes to them.
    Screenrights::NoRecordChanges(*this);
    AddReportDef(S(cRapportVerzending), S("PomReport.arf"), true);

    CBBatch = new QComboBox(this);
    CBBatch->setObjectName(S("CBBatch"));
    CBBatch->setMinimumContentsLength(40);
    // Index -1 means no batch is chosen and disables the button. The lambda reads BTOphalen when
    // it runs; no item is added before the button is made just below.
    connect(CBBatch, &QComboBox::currentIndexChanged, this,
            [this](int index) { BTOphalen->setEnabled(index >= 0); });
    BTOphalen = new QPushButton(S("&Ophalen"), this);
    BTOphalen->setObjectName(S("BTOphalen"));
    BTOphalen->setEnabled(false);
    connect(BTOphalen, &QPushButton::clicked, this, Guarded([this] { Ophalen(); }));
    GRRapport = new TQumoDBgrid(this);
    GRRapport->setObjectName(S("GRRapport"));
    GRRapport->SetDataSource(source);

    auto* kop = new QHBoxLayout;
    auto* label = new QLabel(S("Batch"), this);
    label->setBuddy(CBBatch);
    kop->addWidget(label);
    kop->addWidget(CBBatch, 1);
    kop->addWidget(BTOphalen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBPomRapport")));
    layout->addLayout(kop);
    layout->addWidget(GRRapport, 1);
}

void TfPomDeliveryReportForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Only the first show takes a job number and opens the report, so returning to the screen
    // keeps the report fetched earlier.
    if (FJobID == 0) {
        FJobID = GetJobID();
        OpenRapport();
    }
}

// The batches of the account, the latest first: "Verzonden op" and "Batch".
void TfPomDeliveryReportForm::FillBatches()
{
    // Adding the first item to an empty combo box makes it current and would signal index 0,
    // enabling the button for a batch nobody chose. The signals stay blocked while the list is
    // rebuilt.
    const QSignalBlocker blocker(CBBatch);
    CBBatch->clear();
    // Each item carries its POB_ID as data, so two batches with the same visible text stay
    // distinct.
    if (CDSBatches->Active())
        for (CDSBatches->First(); !CDSBatches->Eof(); CDSBatches->Next())
            CBBatch->addItem(CDSBatches->FieldByName(S("POB_CHANGEDON"))->Value().toDateTime().toString(S("dd/MM/yyyy hh:mm"))
                                 + S("    ") + CDSBatches->FieldByName(S("POB_BATCH"))->AsString(),
                             CDSBatches->FieldByName(S("POB_ID"))->AsInteger());
    // Takes back the automatic choice of the first item: the user has to pick a batch.
    CBBatch->setCurrentIndex(-1);
    // Done by hand because the blocked signal cannot reach the handler that normally does this.
    BTOphalen->setEnabled(false);
}

// Reads the rows stored under the job number. The number usually stays the same between fetches,
// so the refresh is there for the changed rows and not for a changed parameter.
void TfPomDeliveryReportForm::OpenRapport()
{
    if (CDSRapport->Active())
        CDSRapport->RefreshParam(S("J_JOBID"), FJobID);
    else {
        CDSRapport->ParamByName(S("J_JOBID"))->SetValue(FJobID);
        CDSRapport->Open();
    }
}

// Fetches the report of the chosen batch: clears the job, runs it in report mode and reloads the
// grid, in that order.
void TfPomDeliveryReportForm::Ophalen()
{
    // Locate also moves CDSBatches to the chosen row, and the job data below is read from that
    // row. Filling the combo box left the dataset at its end, so the move cannot be left out.
    if (CBBatch->currentIndex() < 0 || !CDSBatches->Locate(S("POB_ID"), CBBatch->currentData()))
        Qumoutils::RaiseClientError(S("Er is geen batch gekozen."));
    Qumostatus::TCursorGuard cursor;
    if (FJobID == 0)
        FJobID = GetJobID();
    // The job number is reused for each fetch, so the rows of the previous one have to go before
    // the job writes new ones.
    CleanJob(cJobPomRapporten, FJobID);
    // One moment fills both places of the period. The batch and the time it was sent identify the
    // report, and the contract number stays empty in this mode.
    const QDateTime nu = QDateTime::currentDateTime();
    // The password is not sent: the server reads the account's own.
    const QVariant data = CreateJobData({CDSBatches->FieldByName(S("POB_BATCH"))->AsString(),
                                         CDSBatches->FieldByName(S("POM_USERNAME"))->AsString(), QString(),
                                         CDSBatches->FieldByName(S("POB_CHANGEDON"))->Value().toDateTime(), nu, nu, QString(),
                                         CDSBatches->FieldByName(S("POM_SENDERID"))->AsString(), cModeRapport});
    // When the job fails the old rows have already been cleared, so the grid is reloaded to show
    // what now stands under the number. The error then goes on to the caller.
    try {
        ExecuteJob(cJobPomRapporten, FJobID, data);
    } catch (...) {
        OpenRapport();
        throw;
    }
    OpenRapport();
}

// Adds the print time and the job number, the same one the grid is read with, before the base
// class handles the list.
void TfPomDeliveryReportForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("DatumAfdruk=") + QDateTime::currentDateTime().toString(S("dd/MM/yyyy hh:mm:ss"));
    params << S("JobID=") + QString::number(FJobID);
    TQumoDBForm::DoOnGetPrintParams(params);
}

// The base class gives the file name; the print manager then chooses between that file and the
// report in the Qt resources. Printing is initialised before the manager is asked for, and without
// a manager the base name is returned unchanged.
QString TfPomDeliveryReportForm::GetReportFileName(const QString& reportName)
{
    const QString bestand = TQumoDBForm::GetReportFileName(reportName);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(bestand, S(cMeegeleverd)) : bestand;
}
