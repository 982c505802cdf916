/*
 * Prepares, mails, signs or writes off appointment documents for an institution or a school group.
 * Prepare makes a server job for the chosen period and unit and opens its rows in FCDS, where
 * J_BOOLEAN1 is the user's tick and J_BOOLEAN2 the mark for handled, both stored as "+" or "-".
 * Mailing sends one report per ticked row and can file a copy in a cabinet; signing hands the form
 * to Docsign, for which the form describes the current row. The job ID, the job data and the send
 * action belong together from Prepare until Clear, and the inputs stay locked in between.
 */
#include "Frmaanstellingsdoc.h"

#include "Adminprefs.h"
#include "Dmafdrukken.h"
#include "Dmqumoadmin.h"
#include "Schermdelen.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Docsign.h"
#include "docs/Mgrdocument.h"
#include "net/Massmailer.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "widgets/Screenmailer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPAanstellingsDoc";
constexpr auto cKastCode = "PDOC";
constexpr auto cSignKast = "DOCSI";
constexpr auto cDocumentTypes = "DSDT";
// A bit tested in the form options by showEvent: options 48 contain it (48 & 16 = 16), options 32
// do not (32 & 16 = 0).
constexpr int cSigningOption = 16;

QString Text(TDataSet* ds, const char* field)
{
    return ds->FieldByName(S(field))->AsString();
}

// The mail every staff member gets with his document.
QStringList MailBody()
{
    return {S("Beste collega,"),
            QString(),
            S("In bijlage vind je je aanstellingsdocument terug."),
            QString(),
            S("Heb je hierover vragen? Neem dan contact op met je directeur of je collega van het "
              "personeelssecretariaat."),
            S("Wanneer we binnen 10 werkdagen na ontvangst van deze mail geen reactie van je ontvangen, "
              "verklaar je je akkoord."),
            QString(),
            QString(),
            S("Met vriendelijke groeten,"),
            S("Team Personeelsorganisatie"),
            QString()};
}

} // namespace

QString TAanstellingsDocVersturenForm::AanstellingsdocumentReport()
{
    return S("Aanstellingsdocument");
}

QString TAanstellingsDocVersturenForm::AfdrukRL1Report()
{
    return S("Afdruk RL 1");
}

// Returns a reference to one static flag, so a value set through it holds for both screens until
// the program ends. It starts as false, and showEvent reads it each time the form is shown.
bool& TAanstellingsDocVersturenForm::SessionDigitalSigning()
{
    static bool on = false;
    return on;
}

TAanstellingsDocVersturenForm::TAanstellingsDocVersturenForm(QWidget* parent, bool schoolGroup)
    : TQumoDBForm(parent), FSchoolGroup(schoolGroup), FKasten(std::make_unique<TKasten>())
{
    SetGroup(S("Personeel"));
    SetTabCaption(S("Aanstellingsdocumenten versturen"));
    FCDS = CreateClientDataSet(S(cProvider), S("CDSRLMetAanstellingsDoc"));
    FCDS->SetIDField(S("J_ID"));
    // Ticks and marks stay in the client dataset until ApplyUpdates sends them, which is why the
    // runs below call it before they reopen the rows.
    FCDS->SetAutoCommit(false);
    // The two screens use different parameters: SG_ID for a school group, IS_ID for an
    // institution. It starts at -1, the same value Prepare uses when no unit is chosen.
    FCDS->ParamByName(S(FSchoolGroup ? "IS_ID" : "SG_ID"))->SetAsInteger(-1);
    // The rows come from the prepared job; the grid is editable for the ticks, so inserting and
    // deleting must be refused here.
    FCDS->BeforeInsert = [](TDataSet&) { Qumoutils::RaiseClientError(S("Nieuwe rijen kunnen hier niet.")); };
    FCDS->BeforeDelete = [](TDataSet&) { Qumoutils::RaiseClientError(S("Rijen verwijderen kan hier niet.")); };
    FCDS->AddCalcField(S("TERUGZENDING"), TFieldType::ftString, 30);
    FCDSShowRL = CreateClientDataSet(S("DSPShowRL"), S("CDSShowRL"));
    FCDSRLDetail = CreateClientDataSet(S("DSPRLDetail"), S("CDSRLDetail"));
    FDS = CreateDataSource(FCDS);
    SetMainDataSource(FDS);
    SetSaveOnPrint(true);
    AddFormLink(S("RL Details"), S("RL Details"), S("TRLDetailsForm"), true);

    AddReportDef(AfdrukRL1Report(), S("rl1.arf"));
    AddReportDef(AanstellingsdocumentReport(), S("Sec_AanstellingenPS.arf"));

    // The period starts as the school year around the work date from the preferences, not around
    // today's date. BuildLayout copies both dates into the editors, so they must be known before
    // it runs.
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    FVan = Dbchecks::GetSchooljaarStartFrom(werkdatum);
    FTot = Dbchecks::GetSchooljaarEndFrom(werkdatum);
    BuildLayout();
    UpdateActions();
}

// Owns: the rows of job 459, cleaned on close.
TAanstellingsDocVersturenForm::~TAanstellingsDocVersturenForm()
{
    SilenceData();
    CleanOnClose();
}

// Last cleaning of the job, called from the destructor. An exception leaving a destructor would
// end the program, so a failure stays inside.
void TAanstellingsDocVersturenForm::CleanOnClose()
{
    if (FJobID > 0) {
        try {
            CleanJob(JobAanstellingsDoc, FJobID, QVariant());
        } catch (...) {
            // The server drops the job's rows with the session in any case.
        }
    }
    // Makes a second call harmless: with -1 there is no job left to clean.
    FJobID = -1;
}

void TAanstellingsDocVersturenForm::BuildLayout()
{
    const auto action = [this](const char* name, const QString& text) {
        auto* a = Named<QAction>(S(name), text, this);
        addAction(a);
        return a;
    };
    FAPrepare = action("APrepare", S("Voorbereiden"));
    FAClear = action("AClear", S("Leegmaken"));
    FASelectAll = action("ASelectAll", S("Alles selecteren"));
    FASelectNone = action("ASelectNone", S("Niets selecteren"));
    FAMail = action("AMail", S("Versturen"));
    FASign = action("ASign", S("Versturen"));
    FANietMeer = action("ANietMeer", S("Niet meer versturen"));

    // Makes a button that follows its action: the text is copied once, the enabled state at each
    // change, and a click triggers the action. Without an action it gives a bare button that the
    // caller must wire up.
    const auto button = [this](const char* name, QAction* a) {
        auto* b = Named<QPushButton>(S(name), a ? a->text() : QString(), this);
        if (a) {
            b->setEnabled(a->isEnabled());
            connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
            connect(b, &QPushButton::clicked, a, &QAction::trigger);
        }
        return b;
    };
    auto* top = Named<QWidget>(S("PNTop"), this);
    auto* form = new QFormLayout(top);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button("BLeegmaken", FAClear));
    buttons->addWidget(button("BVoorbereiden", FAPrepare));
    buttons->addStretch(1);
    form->addRow(QString(), buttons);

    FDEVan = Named<TQumoDBDateEdit>(S("DEVan"), top);
    FDEVan->SetDate(FVan);
    FDETot = Named<TQumoDBDateEdit>(S("DETot"), top);
    FDETot->SetDate(FTot);
    // Connected after SetDate, so the starting value does not run the handler. While a date is
    // half typed and invalid, UpdateActions keeps "Voorbereiden" disabled.
    connect(FDEVan, &QLineEdit::textChanged, this, [this] {
        FVan = FDEVan->Date();
        UpdateActions();
    });
    connect(FDETot, &QLineEdit::textChanged, this, [this] {
        FTot = FDETot->Date();
        UpdateActions();
    });
    auto* periode = new QHBoxLayout;
    auto* vanLabel = new QLabel(S("Geldigheidsdatum RL van "), top);
    vanLabel->setBuddy(FDEVan);
    periode->addWidget(vanLabel);
    periode->addWidget(FDEVan);
    auto* totLabel = new QLabel(S(" tot "), top);
    totLabel->setBuddy(FDETot);
    periode->addWidget(totLabel);
    periode->addWidget(FDETot);
    periode->addStretch(1);
    form->addRow(QString(), periode);

    FLEUnit = Named<TQumoLookupEdit>(S(FSchoolGroup ? "LEScholengemeenschap" : "LEInstelling"), top);
    FLEUnit->SetLookupDataSet(nullptr, S(FSchoolGroup ? "SG_ID" : "IS_ID"),
                              S(FSchoolGroup ? "SG_NUMMER" : "IS_CODE"));
    FLEUnit->SetSearchTitle(S(FSchoolGroup ? "Scholengemeenschap" : "Instelling"));
    FLUnit = Named<QLabel>(S("LUnit"), top);
    // Shows the name belonging to the chosen code, or nothing when no valid ID is chosen or the
    // list is closed. The search moves the cursor of a dataset that comes from the browser form,
    // so the bookmark puts it back for whatever else follows that cursor.
    FLEUnit->OnChange = [this] {
        const qint64 id = FLEUnit->GetLookupID();
        QString naam;
        if (TDataSet* ds = FLEUnit->LookupDataSet(); ds && ds->Active() && id > 0) {
            const TBookmark here = ds->GetBookmark();
            if (ds->Locate(S(FSchoolGroup ? "SG_ID" : "IS_ID"), id))
                naam = Text(ds, FSchoolGroup ? "SG_NAAMGEBRUIKER" : "IS_NAAMGEBRUIKER");
            ds->GotoBookmark(here);
        }
        FLUnit->setText(naam);
        UpdateActions();
    };
    auto* unitRow = new QHBoxLayout;
    unitRow->addWidget(FLEUnit, 1);
    unitRow->addWidget(FLUnit, 2);
    auto* unitLabel = new QLabel(S(FSchoolGroup ? "Scholengemeenschap" : "Instelling"), top);
    // The label's shortcut has to reach the inner editor, the part of the lookup that takes the
    // typing.
    unitLabel->setBuddy(FLEUnit->Editor());
    form->addRow(unitLabel, unitRow);

    FCBActie = Named<QComboBox>(S("CBActie"), top);
    FCBActie->addItems({S("Mailen"), S("Digitaal ondertekenen")});
    // Filling an empty combo box selects its first item, so the selection is taken away again:
    // Prepare needs an index of 0 or more, and the user has to choose an action first.
    FCBActie->setCurrentIndex(-1);
    FCBKast = Named<QCheckBox>(S("CBKast"), S("in kast plaatsen na versturen"), top);
    FCBKast->setChecked(true);
    connect(FCBActie, &QComboBox::currentIndexChanged, this, [this] {
        // The cabinet copy belongs to mailing only, which is index 0.
        FCBKast->setVisible(FCBActie->currentIndex() == 0);
        UpdateActions();
    });
    auto* actieRow = new QHBoxLayout;
    actieRow->addWidget(FCBActie);
    actieRow->addWidget(FCBKast);
    actieRow->addStretch(1);
    auto* actieLabel = new QLabel(S("Actie"), top);
    actieLabel->setBuddy(FCBActie);
    form->addRow(actieLabel, actieRow);

    FGrid = Schermdelen::Grid(this, "GRAanstellingsDoc", FDS);
    // The grid shows J_BOOLEAN1 as a check box; the dataset itself keeps "+" and "-", and the
    // loops below compare with those texts.
    FGrid->SetCheckField(S("J_BOOLEAN1"));
    FGrid->SetReadOnly(false);
    FGrid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });

    FPBProgress = Named<QProgressBar>(S("PBProgress"), this);
    FPBProgress->hide();

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(button("BSelectAll", FASelectAll));
    bottom->addWidget(button("BSelectNone", FASelectNone));
    // Made without an action because the same button serves mailing and signing. Prepare chooses
    // the action in FASend, and a click goes to that one.
    FBSend = button("BVersturen", nullptr);
    FBSend->setText(S("Versturen"));
    FBSend->setEnabled(false);
    connect(FBSend, &QPushButton::clicked, this, Guarded([this] {
        if (FASend && FASend->isEnabled())
            FASend->trigger();
    }));
    // Both actions are watched, but only the one in FASend may change the button; otherwise a
    // change in the mail action could enable the button during a signing job.
    for (QAction* a : {FAMail, FASign})
        connect(a, &QAction::changed, this, [this, a] {
            if (FASend == a)
                FBSend->setEnabled(a->isEnabled());
        });
    bottom->addWidget(FBSend);
    bottom->addWidget(FPBProgress, 1);
    QPushButton* nietMeer = button("BNietMeer", FANietMeer);
    nietMeer->setVisible(!FSchoolGroup);
    bottom->addWidget(nietMeer);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(FGrid, 1);
    layout->addLayout(bottom);

    connect(FAPrepare, &QAction::triggered, this, Guarded([this] { Prepare(); }));
    connect(FAClear, &QAction::triggered, this, Guarded([this] { Clear(); }));
    connect(FASelectAll, &QAction::triggered, this, Guarded([this] { Select(true); }));
    connect(FASelectNone, &QAction::triggered, this, Guarded([this] { Select(false); }));
    connect(FAMail, &QAction::triggered, this, Guarded([this] { MailRun(); }));
    connect(FASign, &QAction::triggered, this, Guarded([this] { SignRun(); }));
    connect(FANietMeer, &QAction::triggered, this, Guarded([this] { NotToBeSent(); }));
    // Runs again after each reopening, so captions, visible columns and sort order are set anew on
    // the fresh fields.
    FCDS->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_BOOLEAN1", "?"},
                             {"DC_OMSCHRIJVING", "Omschrijving"},
                             {"RL_DATUMGELDIGHEID", "Geldig"},
                             {"IS_CODE", "Instelling"},
                             {"PS_CODE", "Code"},
                             {"PS_STAMBOEKNUMMER", "Stamboeknummer"},
                             {"PS_NAAM", "Naam"},
                             {"PS_VOORNAAM", "Voornaam"},
                             {"RL_DATUMTERUGZENDING", "Ref. Zending"},
                             {"TERUGZENDING", "Terugzending"},
                             {"RL_TERUGZENDING", "Ref. Terugzending"},
                             {"PS_EMAIL", "E-mail"},
                             {"RL_DATUMVERZENDING", "Datum verzending"},
                             {"J_BOOLEAN2", "Verwerkt"}});
        QStringList order{S("J_BOOLEAN1"), S("DC_OMSCHRIJVING"), S("RL_DATUMGELDIGHEID")};
        if (FSchoolGroup)
            order << S("IS_CODE");
        order << S("PS_CODE") << S("PS_STAMBOEKNUMMER") << S("PS_NAAM") << S("PS_VOORNAAM")
              << S("RL_DATUMTERUGZENDING") << S("TERUGZENDING") << S("RL_TERUGZENDING") << S("PS_EMAIL")
              << S("RL_DATUMVERZENDING");
        // A field outside the order list is hidden, among them J_BOOLEAN2, although it has a
        // caption.
        for (int i = 0; i < ds.FieldCount(); ++i) {
            TField* f = ds.Fields(i);
            f->SetVisible(order.contains(f->FieldName()));
        }
        FGrid->SetColumnOrder(order);
        // The sort key holds none of the tick or mark fields. Rows therefore keep their place
        // while the loops below edit them, and no row is skipped or met twice.
        ds.SetIndexFieldNames(S("PS_NAAMSORT;PS_VOORNAAMSORT;RL_DATUMGELDIGHEID"));
        UpdateActions();
    };
    FCDS->AfterClose = [this](TDataSet&) { UpdateActions(); };
    FCDS->AfterPost = [this](TDataSet&) { UpdateActions(); };
    resize(980, 600);
}

void TAanstellingsDocVersturenForm::UpdateActions()
{
    // Guards against a call before BuildLayout has made the actions and the controls read below.
    if (!FAPrepare)
        return;
    const bool job = FJobID != -1;
    const bool rows = FCDS->Active() && !FCDS->IsEmpty();
    // A new job needs an earlier one to be cleared, two valid dates, the database type tested in
    // InitDataModule and a chosen action. With one of these absent the action stays disabled, and
    // Prepare itself returns on that state.
    FAPrepare->setEnabled(!job && FVan.isValid() && FTot.isValid() && FVorda && FCBActie->currentIndex() >= 0);
    FAClear->setEnabled(job);
    FASelectAll->setEnabled(job && rows);
    FASelectNone->setEnabled(job && rows);
    FAMail->setEnabled(job && rows);
    FASign->setEnabled(FAllowDigitalSigning && rows);
    FANietMeer->setEnabled(!FSchoolGroup && job && rows);
    // FASend is null until the first Prepare, which keeps the send button disabled.
    FBSend->setEnabled(FASend && FASend->isEnabled());
}

void TAanstellingsDocVersturenForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    // With another kind of data module the cast gives null and FVorda becomes false, so
    // "Voorbereiden" stays disabled.
    auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    FVorda = dm && dm->AdminDBParams().Maatwerktype() == TMaatwerktype::mtVendal;
    UpdateActions();
}

void TAanstellingsDocVersturenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Without a browser the edit loses its dataset but keeps its ID and display field names, so a
    // later master can fill it again.
    if (master)
        Adminprefs::InitInstellingLookup(FLEUnit, master);
    else
        FLEUnit->SetLookupDataSet(nullptr, FLEUnit->IDField(), FLEUnit->DisplayField());
    UpdateActions();
}

void TAanstellingsDocVersturenForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Signing needs the bit in the form options, the session flag and a signing cabinet linked to
    // this screen. The cabinets are only looked up when the first two hold.
    bool allow = (FFormOptions & cSigningOption) != 0 && SessionDigitalSigning();
    if (allow) {
        TKasten kasten;
        DocumentManager().GetSchermKasten(ClassName(), kasten);
        allow = kasten.FindKast(S(cSignKast)) != nullptr;
    }
    FAllowDigitalSigning = allow;
    // The institution screen without signing has only mailing left, so that is chosen and locked
    // and the user can prepare at once.
    if (!FSchoolGroup && !FAllowDigitalSigning) {
        FCBActie->setCurrentIndex(0);
        FCBActie->setEnabled(false);
    }
    UpdateActions();
}

// --- preparing and cleaning

void TAanstellingsDocVersturenForm::Prepare()
{
    // Locks the inputs, makes the job and opens its rows. The test on the action keeps the
    // conditions in one place, UpdateActions.
    if (!FAPrepare->isEnabled())
        return;
    TCursorGuard cursor;
    // The inputs stay locked until Clear, because FJobData and the print parameters must keep
    // describing the rows on screen.
    FLEUnit->setEnabled(false);
    FDEVan->setEnabled(false);
    FDETot->setEnabled(false);
    FCBActie->setEnabled(false);
    // An ID of 0 or lower becomes -1, so the job and the query get one single value for "no unit
    // chosen". Only the ID of this screen's own kind is set.
    const int id = int(FLEUnit->GetLookupID());
    (FSchoolGroup ? FSGID : FISID) = id > 0 ? id : -1;
    const int actie = FCBActie->currentIndex();
    // Fixed here for the whole job: index 0 gives mailing, the other choice signing.
    FASend = actie == 0 ? FAMail : FASign;
    FCBKast->setVisible(actie == 0);
    if (FJobID < 0)
        FJobID = GetJobID();
    // Kept in a field because CleanJob and ExecuteJob must later get the same data the job was
    // prepared with.
    FJobData = CreateJobData({FSGID, FISID, QDateTime(FVan, QTime()), QDateTime(FTot, QTime()), actie});
    // Must come before the dataset is opened, since FCDS selects its rows by this job ID.
    PrepareJob(JobAanstellingsDoc, FJobID, FJobData);
    FCDS->Close();
    FCDS->ParamByName(S("JobID"))->SetAsInteger(FJobID);
    if (FSchoolGroup)
        FCDS->ParamByName(S("SG_ID"))->SetAsInteger(FSGID);
    else
        FCDS->ParamByName(S("IS_ID"))->SetAsInteger(FISID);
    FCDS->Open();
    UpdateActions();
}

void TAanstellingsDocVersturenForm::Clear()
{
    // The rows are closed before the job behind them is cleaned, so the grid never shows rows of a
    // job that is gone.
    FCDS->Close();
    if (FJobID != -1)
        CleanJob(JobAanstellingsDoc, FJobID, FJobData);
    // Back to -1, which lets UpdateActions allow a new Prepare and makes that one fetch a new job
    // ID.
    FJobID = -1;
    FDEVan->setEnabled(true);
    FDETot->setEnabled(true);
    FLEUnit->setEnabled(true);
    FCBActie->setEnabled(FAllowDigitalSigning);
    UpdateActions();
}

// Changes only the rows that have the opposite tick. With ticks "+", "-", "-" and all set to true,
// only the last two are edited and later sent to the server.
void TAanstellingsDocVersturenForm::Select(bool all)
{
    if (!FCDS->Active())
        return;
    const QString from = all ? S("-") : S("+");
    const QString to = all ? S("+") : S("-");
    const TBookmark here = FCDS->GetBookmark();
    FCDS->DisableControls();
    // The destructor puts the cursor back and turns the controls on again even when Edit or Post
    // throws; without it the grid would stay frozen after an error.
    struct TRestore
    {
        TQumoClientDataSet* DataSet;
        TBookmark Here;
        ~TRestore()
        {
            DataSet->GotoBookmark(Here);
            DataSet->EnableControls();
        }
    } restore{FCDS, here};
    for (FCDS->First(); !FCDS->Eof(); FCDS->Next()) {
        if (Text(FCDS, "J_BOOLEAN1") != from)
            continue;
        FCDS->Edit();
        FCDS->FieldByName(S("J_BOOLEAN1"))->SetAsString(to);
        FCDS->Post();
    }
}

// --- mailing

void TAanstellingsDocVersturenForm::MailRun()
{
    // Posts a row still being edited and sends the ticks to the server before the reopening, which
    // would otherwise lose them. Mailing then works on freshly read rows, and its marks are
    // applied before ExecuteJob handles the job.
    if (FCDS->State() == dsEdit)
        FCDS->Post();
    FCDS->ApplyUpdates(0);
    FCDS->Close();
    FCDS->Open();
    Mailing();
    FCDS->ApplyUpdates(0);
    ExecuteJob(JobAanstellingsDoc, FJobID, FJobData);
}

void TAanstellingsDocVersturenForm::Mailing()
{
    // The loop below calls processEvents, so another call can arrive while a run is busy; it
    // returns here and starts no second mailer.
    if (FMailing)
        return;
    const std::unique_ptr<TQumoMassMailer> mailer = Screenmailer::Create(*this);
    if (!mailer->HasDirectMailer(S("Mailen in groep kan enkel met volgende types mailers:")))
        return;
    TCursorGuard cursor;
    FMailing = true;
    mailer->StartSending();
    // The staff members whose mail went out: their ticked rows are marked
    // handled (by the staff member, never by his name).
    QSet<int> verstuurd;
    // Used at the normal end and on an exception, so mails that did go out are marked as handled
    // in both cases.
    const auto finish = [&] {
        MarkHandled(verstuurd);
        mailer->StopSending();
        FMailing = false;
    };
    // The filter goes before the controls come back, so the grid does not first draw the filtered
    // rows.
    const auto filterOff = [this] {
        FCDS->SetFiltered(false);
        FCDS->SetFilter(QString());
        FCDS->EnableControls();
        FPBProgress->hide();
    };
    QString nummer;
    try {
        FCDS->DisableControls();
        // Limits the loop to ticked rows. The loop itself does not change J_BOOLEAN1, so no row
        // drops out of the filter on the way.
        FCDS->SetFilter(S("(J_BOOLEAN1 = '+')"));
        FCDS->SetFiltered(true);
        FPBProgress->setMaximum(FCDS->RecordCount());
        FPBProgress->setValue(0);
        FPBProgress->show();
        for (FCDS->First(); !FCDS->Eof(); FCDS->Next()) {
            const QString email = Text(FCDS, "PS_EMAIL").trimmed();
            // A row without an address is never mailed: a mail without a
            // recipient of its own must not go anywhere.
            if (!email.isEmpty()) {
                mailer->Addrecipient(email, Text(FCDS, "PS_VOORNAAM"), Text(FCDS, "PS_NAAM"), true);
                mailer->SetSubject(S("Jouw aanstellingsdocument"));
                mailer->SetBody(MailBody());
                // The report is made for the current row, since DoOnGetPrintParams and
                // ExtraReportDataSets read FCDS where the loop stands.
                mailer->CreateAtt(AanstellingsdocumentReport(), S("PDF"), true, S("staffgov"),
                                  S("Aanstellingsdocument-%1.pdf").arg(Text(FCDS, "SC_INSTELLINGSNUMMER")));
                // The example is shown until the user has confirmed it once; later rows skip it.
                // Without confirmation the loop ends before this mail is sent.
                if (!mailer->ExampleConfirmed())
                    mailer->ShowExample(false, false);
                if (!mailer->ExampleConfirmed())
                    break;
                // Marks where this mail's results begin. With 3 results before and 4 after, only
                // index 3 is looked at, so an earlier success is not credited to this staff
                // member.
                const int before = mailer->Results().size();
                try {
                    mailer->SendMail();
                } catch (...) {
                    // A failed send ends the run in both screens. The group screen passes the
                    // exception on, so MailRun does not reach ExecuteJob; the institution screen
                    // leaves the loop and goes on to the results and marks.
                    if (FSchoolGroup)
                        throw;
                    break;
                }
                const QList<TQumoMassMailer::TMailResult>& results = mailer->Results();
                for (int i = before; i < results.size(); ++i)
                    if (results.at(i).Sent)
                        verstuurd.insert(FCDS->FieldByName(S("J_INTEGER2"))->AsInteger());
            }
            FPBProgress->setValue(FPBProgress->value() + 1);
            // Keeps the progress bar and the window alive, since the whole run takes place in the
            // user interface thread.
            QApplication::processEvents();
            if (FCBKast->isChecked())
                CabinetCopy();
        }
    } catch (...) {
        // The catch block does the same tidying as the normal end, then passes the exception on to
        // the guarded action.
        filterOff();
        finish();
        if (!FSchoolGroup)
            FCDS->ApplyUpdates(0);
        throw;
    }
    filterOff();
    mailer->ShowMailResult(S("Aanstellingsdocumenten") + Text(FCDS, "SC_INSTELLINGSNUMMER"));
    finish();
    if (!FSchoolGroup)
        FCDS->ApplyUpdates(0);
}

// Marks by staff ID, so all ticked, unhandled rows of one person are marked together. If 12 was
// mailed and has two ticked rows and one without a tick, the two become "+" and the third stays
// "-".
void TAanstellingsDocVersturenForm::MarkHandled(const QSet<int>& staff)
{
    if (staff.isEmpty() || !FCDS->Active())
        return;
    // The loop walks the whole dataset, so the user's place is kept and restored.
    const TBookmark here = FCDS->GetBookmark();
    for (FCDS->First(); !FCDS->Eof(); FCDS->Next()) {
        if (!staff.contains(FCDS->FieldByName(S("J_INTEGER2"))->AsInteger()) ||
            Text(FCDS, "J_BOOLEAN1") != S("+") || Text(FCDS, "J_BOOLEAN2") != S("-"))
            continue;
        FCDS->Edit();
        FCDS->FieldByName(S("J_BOOLEAN2"))->SetAsString(S("+"));
        FCDS->Post();
    }
    FCDS->GotoBookmark(here);
}

// Files the current row's document in the PDOC cabinet of this screen. It raises an error if the
// cabinet is absent or linked wrongly, asks before replacing an equal document, and offers a new
// attempt when the copy fails.
void TAanstellingsDocVersturenForm::CabinetCopy()
{
    // FKast points to an entry found in FKasten, so it is reset before that list is cleared and
    // filled again.
    FKast = nullptr;
    FKasten->Clear();
    DocumentManager().GetSchermKasten(ClassName(), *FKasten);
    FKast = FKasten->FindKast(S(cKastCode));
    if (!FKast)
        Qumoutils::RaiseClientError(QString::fromUtf8(Dmafdrukken::_SErrKastNietBeschikbaar).replace(S("%s"), S(cKastCode)));
    // The document is stored under a staff ID. In a cabinet linked to another table or field that
    // number would point to some other record, so the link is tested before anything is written.
    if (FKast->GetLinkTable().compare(S("PERSONEEL"), Qt::CaseInsensitive) != 0 ||
        FKast->GetLinkField().compare(S("PS_ID"), Qt::CaseInsensitive) != 0) {
        FKast = nullptr;
        Qumoutils::RaiseClientError(S("De kast PDOC is niet gekoppeld aan PERSONEEL.PS_ID"));
    }
    // School number 012345 and staff number 678 give "Aanstellingsdocument-012345-678.pdf". The
    // staff number keeps documents of one school apart.
    const QString fileName = S("Aanstellingsdocument-%1-%2.pdf")
                                 .arg(Text(FCDS, "SC_INSTELLINGSNUMMER"), Text(FCDS, "PS_STAMBOEKNUMMER"));
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    // Without a print manager the export goes to the system's temporary folder.
    const QString folder = manager ? manager->ExportDir() : QDir::tempPath();
    QDir().mkpath(folder);
    const QString localPath = QDir(folder).filePath(fileName);
    ReportExport(AanstellingsdocumentReport(), S("PDF"), localPath, false);

    const qint64 record = FCDS->FieldByName(S("J_INTEGER2"))->AsInteger();
    const QString reference = Text(FCDS, "J_INTEGER1");
    TDocumenten documenten;
    DocumentManager().GetDocumentenForSource(*FKast, record, documenten);
    TDocument* existing = nullptr;
    // Looks from the last document to the first and stops at the first hit. Both the reference
    // from J_INTEGER1 and the file name must match; a document of the same person with another
    // reference is left alone.
    for (int i = documenten.Count() - 1; i >= 0 && !existing; --i) {
        TDocument* d = documenten.GetDocument(i);
        if (d->GetReferentie1() == reference && d->GetFileName().compare(fileName, Qt::CaseInsensitive) == 0)
            existing = d;
    }
    if (existing) {
        const QString vraag = S("Het document %1 bestaat reeds in de kast. Wilt u  het vervangen?").arg(fileName);
        // Any answer but Yes keeps the old document and adds no new one; the mail run itself goes
        // on.
        if (Qumodlg::MessageDlg(vraag, mtWarning, {mbYes, mbNo}) != mrYes)
            return;
        DocumentManager().DeleteDocument(*existing, true);
    }
    auto document = std::make_unique<TDocument>(FKast);
    document->SetID(-1);
    document->SetAangemaaktOp(QDateTime::currentDateTime());
    document->SetLaatsteWijziging(QDateTime::currentDateTime());
    document->SetFileName(fileName);
    document->SetNaam(fileName);
    document->SetReferentie1(reference);
    document->SetOmschrijving(AanstellingsdocumentReport());
    document->SetSourceID(record);
    // Each Yes tries the same copy again; another answer leaves without saving. SaveDocument only
    // runs after a successful copy, so no document is registered without its file, and an error of
    // its own goes to the caller.
    for (;;) {
        try {
            DocumentManager().CopyDocumentToKast(localPath, *document);
        } catch (const std::exception& e) {
            QString tekst = QString::fromUtf8(Dmafdrukken::_SErrCopying);
            tekst.replace(S("%s"), QString::fromUtf8(e.what()));
            if (Qumodlg::MessageDlg(tekst, mtWarning, {mbYes, mbNo}) == mrYes)
                continue;
            return;
        }
        DocumentManager().SaveDocument(*document);
        return;
    }
}

// --- signing

void TAanstellingsDocVersturenForm::SignRun()
{
    // Posts the row being edited first, so that a tick just set counts in GetDoProcessRecord.
    if (FCDS->State() == dsEdit)
        FCDS->Post();
    FSignLoop = true;
    // The destructor lowers FSignLoop however SignReport ends, also by an exception.
    struct TClear
    {
        bool& Flag;
        ~TClear() { Flag = false; }
    } clear{FSignLoop};
    // The form goes along as the source of the details: the methods below answer for the row where
    // FCDS stands at that moment.
    Docsign::SignReport(this, AanstellingsdocumentReport(), FCDS);
}

bool TAanstellingsDocVersturenForm::GetDoProcessRecord()
{
    // Only a ticked row with a valid e-mail address takes part in signing.
    return Text(FCDS, "J_BOOLEAN1") == S("+") && TQumoEmail::ValidEmail(Text(FCDS, "PS_EMAIL"));
}

QString TAanstellingsDocVersturenForm::GetEmailAdres()
{
    return Text(FCDS, "PS_EMAIL");
}

QString TAanstellingsDocVersturenForm::GetLogNaamVoornaam()
{
    return Text(FCDS, "PS_NAAM") + S(" ") + Text(FCDS, "PS_VOORNAAM");
}

QString TAanstellingsDocVersturenForm::DocumentName(const QString&)
{
    // The name passed in is ignored. Both texts go into one arg call, which fills the markers in a
    // single pass, so a percent sign in the data is not taken for a marker.
    return S("Aanstellingsdocument-%1-%2.pdf").arg(Text(FCDS, "SC_INSTELLINGSNUMMER"), Text(FCDS, "PS_STAMBOEKNUMMER"));
}

QString TAanstellingsDocVersturenForm::PackageName(const QString&)
{
    // Cut after all names are filled in: a result of 300 characters keeps its first 255 and loses
    // the end of the person's name first.
    return S("Aanstellingsdocument - %1 - %2 %3")
        .arg(Text(FCDS, "IS_NAAMGEBRUIKER"), Text(FCDS, "PS_NAAM"), Text(FCDS, "PS_VOORNAAM"))
        .left(255);
}

int TAanstellingsDocVersturenForm::GetPersoonID()
{
    return FCDS->FieldByName(S("RL_PERSONEEL_FK"))->AsInteger();
}

int TAanstellingsDocVersturenForm::GetStafPsID()
{
    TField* f = FCDS->FieldByName(S("RL_HANDTEKENINGVAN_FK"));
    // An RL without a signatory gives -1; AsInteger alone would not tell the caller that the field
    // is empty.
    return f->IsNull() ? -1 : f->AsInteger();
}

TField* TAanstellingsDocVersturenForm::GetInstellingIDField()
{
    // Null while the rows are closed, so the caller must test the result.
    return FCDS->Active() ? FCDS->FindField(S("IS_ID")) : nullptr;
}

int TAanstellingsDocVersturenForm::GetDocumentSourceType()
{
    // The type is looked up by its code "ADOC" on this form's connection, so no database ID is
    // fixed in the program.
    TQumoParamClientDataset types(S(cDocumentTypes), GetConnection());
    return int(types.IDFromCode(S("ADOC")));
}

int TAanstellingsDocVersturenForm::GetDocumentSourceId()
{
    return FCDS->FieldByName(S("RL_ID"))->AsInteger();
}

// --- not to be sent

void TAanstellingsDocVersturenForm::NotToBeSent()
{
    // Marks the ticked rows as handled without sending a mail. Anything but OK leaves the rows and
    // the job untouched.
    if (Qumodlg::MessageDlg(S("Let op: wanneer deze niet verstuurd moeten worden, kunnen deze later ook niet meer "
                              "opnieuw verstuurd worden."),
                            mtConfirmation, {mbOK, mbCancel}) != mrOk)
        return;
    // As in MailRun, the ticks are posted and applied before the reopening, so the loop works on
    // the rows as the server has them.
    if (FCDS->State() == dsEdit)
        FCDS->Post();
    FCDS->ApplyUpdates(0);
    FCDS->Close();
    FCDS->Open();
    for (FCDS->First(); !FCDS->Eof(); FCDS->Next()) {
        // Rows without a tick and rows already handled are left as they are.
        if (Text(FCDS, "J_BOOLEAN1") != S("+") || Text(FCDS, "J_BOOLEAN2") != S("-"))
            continue;
        FCDS->Edit();
        FCDS->FieldByName(S("J_BOOLEAN2"))->SetAsString(S("+"));
        FCDS->Post();
    }
    FCDS->First();
    // The marks must reach the server before ExecuteJob, which works with the job there and not
    // with the rows in this client.
    FCDS->ApplyUpdates(0);
    ExecuteJob(JobAanstellingsDoc, FJobID, FJobData);
}

// --- printing

void TAanstellingsDocVersturenForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    // Without a current row the staff ID becomes -1, so printing from an empty list does not read
    // a field that has no value.
    const bool row = FCDS->Active() && !FCDS->IsEmpty();
    // A school group has several institutions, so that screen takes the ID from the current row;
    // the institution screen uses the one fixed by Prepare.
    const int isID = FSchoolGroup ? (row ? FCDS->FieldByName(S("IS_ID"))->AsInteger() : -1) : FISID;
    params << S("ps_id=%1").arg(row ? FCDS->FieldByName(S("J_INTEGER2"))->AsInteger() : -1)
           << S("is_id=%1").arg(isID) << S("vandatum=%1").arg(FVan.toString(S("dd/MM/yyyy")))
           << S("totdatum=%1").arg(FTot.toString(S("dd/MM/yyyy")));
    AddSignParams(params);
}

QString TAanstellingsDocVersturenForm::GetReportFileName(const QString& reportName)
{
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    const QString file = reportName == AanstellingsdocumentReport() ? S("Sec_AanstellingenPS.arf")
                         : reportName == AfdrukRL1Report()           ? S("rl1.arf")
                                                                     : QString();
    // Only the two reports of this form are mapped here; other names go to the base class.
    if (file.isEmpty())
        return TQumoDBForm::GetReportFileName(reportName);
    // The print manager chooses between a report file of its own and the one shipped in the
    // resources; without a manager only the bare file name is left.
    return manager ? manager->ReportFileOrShipped(file, S(":/staffgov/reports")) : file;
}

QList<TDataSet*> TAanstellingsDocVersturenForm::ExtraReportDataSets() const
{
    // No current row means no RL to look up, so the report gets no extra datasets.
    if (!FCDS->Active() || FCDS->IsEmpty())
        return {};
    const int rlID = FCDS->FieldByName(S("RL_ID"))->AsInteger();
    // Both datasets are reopened at each call, because a mail run asks for them for one row after
    // another and the parameter must follow RL_ID. The pointers returned are the form's own
    // members, so the next call changes their contents.
    FCDSShowRL->Close();
    FCDSShowRL->ParamByName(S("RL_ID"))->SetAsInteger(rlID);
    FCDSShowRL->Open();
    FCDSRLDetail->Close();
    FCDSRLDetail->ParamByName(S("RL_ID"))->SetAsInteger(rlID);
    FCDSRLDetail->Open();
    return {FCDSShowRL, FCDSRLDetail};
}

// --- the two screens

TAanstellingsDocVersturenISForm::TAanstellingsDocVersturenISForm(QWidget* parent)
    : TAanstellingsDocVersturenForm(parent, false)
{
    // The false passed to the base selects by IS_ID, leaves out the institution column and shows
    // the button "Niet meer versturen".
    SetCaption(S("PS Zerozu Aanstellingsdocumenten versturen (Instelling)"));
    SetDefaultBrowserForm(S("TZerozuBrowseInstellingenForm"));
}

TAanstellingsDocVersturenSGForm::TAanstellingsDocVersturenSGForm(QWidget* parent)
    : TAanstellingsDocVersturenForm(parent, true)
{
    // The true passed to the base selects by SG_ID, adds the institution column and hides the
    // button "Niet meer versturen".
    SetCaption(S("PS Zerozu Aanstellingsdocumenten versturen (Scholengemeenschap)"));
    SetDefaultBrowserForm(S("TZerozuBrowseSGForm"));
}
