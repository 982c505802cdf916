/*
 * Runs an enrolment as five pages in a tab widget: participant, courses, payments, confirmation
 * and execution. Next checks and saves the current page, copies what the following page needs into
 * its fields and then has it load; Previous saves and steps back without loading again. The pages
 * share the Cursist dataset, while the wizard itself holds the selections, flags and reference
 * number that must outlive one step. The datasets, callbacks and master have to be set before
 * InitWizard, because that already resets the pages and loads the first one. A timer keeps asking
 * the current page which buttons may be used.
 */
#include "Fravwoinschrijfwizard.h"

#include "Fravwobetaling.h"
#include "Fravwocursist.h"
#include "Fravwocursussen.h"
#include "Fravwoinschrijvinglog.h"
#include "Fravwosamenvatting.h"
#include "Vwohvnaanmeldingen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoform.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr auto cRefProvider = "DSPGetExportTallixRefID";
constexpr int cJobInschrijfwizard = 347;
// Bit 3 of "IS_FLAGS": KBI in production.
constexpr int cISFlagKBIProductie = 8;

// Wraps a page in a scroll area on its own tab sheet. setWidget reparents the page, so it ends up
// a few levels below the sheet; CurrentPage relies on that ancestry to find it back.
QWidget* Sheet(QTabWidget* pages, const char* name, const QString& caption, QWidget* page)
{
    auto* sheet = Named<QWidget>(S(name), pages);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    // A page taller than the screen scrolls instead of squashing its rows.
    auto* scroll = new QScrollArea(sheet);
    scroll->setFrameShape(QFrame::NoFrame);
    // Without this the page would keep its own size and not grow along with the window.
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    layout->addWidget(scroll);
    pages->addTab(sheet, caption);
    return sheet;
}

} // namespace

TVWOInschrijfWizardFrame::TVWOInschrijfWizardFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(S("FWizard"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    PCWizard = new QTabWidget(this);
    PCWizard->setObjectName(S("PCWizard"));
    // With the bar hidden the user can't click to another tab and so pass by the CheckData and
    // SaveData calls of ANextExecute.
    PCWizard->tabBar()->hide();
    InsCursistFrame = new TVWOInsCursistFrame(PCWizard);
    InsCursistFrame->setObjectName(S("InsCursistFrame"));
    VWOCursussenFrame1 = new TVWOCursussenFrame(PCWizard);
    VWOCursussenFrame1->setObjectName(S("VWOCursussenFrame1"));
    VWOBetalingFrame1 = new TVWOBetalingFrame(PCWizard);
    VWOBetalingFrame1->setObjectName(S("VWOBetalingFrame1"));
    VWOBevestigingsFrame1 = new TVWOBevestigingsFrame(PCWizard);
    VWOBevestigingsFrame1->setObjectName(S("VWOBevestigingsFrame1"));
    VWOInschrijvingLogFrame1 = new TVWOInschrijvingLogFrame(PCWizard);
    VWOInschrijvingLogFrame1->setObjectName(S("VWOInschrijvingLogFrame1"));
    TSCursist = Sheet(PCWizard, "TSCursist", S("Cursist"), InsCursistFrame);
    TSCursussen = Sheet(PCWizard, "TSCursussen", S("Cursussen"), VWOCursussenFrame1);
    TSbetalingen = Sheet(PCWizard, "TSbetalingen", S("Betalingen"), VWOBetalingFrame1);
    TSBevestiging = Sheet(PCWizard, "TSBevestiging", S("Bevestiging"), VWOBevestigingsFrame1);
    TSExecute = Sheet(PCWizard, "TSExecute", S("Uitvoeren"), VWOInschrijvingLogFrame1);
    layout->addWidget(PCWizard, 1);

    PButtons = new QWidget(this);
    PButtons->setObjectName(S("PButtons"));
    auto* buttons = new QHBoxLayout(PButtons);
    ANext = new QAction(S("Vol&gende"), this);
    ANext->setObjectName(S("ANext"));
    APrevious = new QAction(S("Vo&rige"), this);
    APrevious->setObjectName(S("APrevious"));
    AReset = new QAction(S("Annuleren en &Nieuwe cursist"), this);
    AReset->setObjectName(S("AReset"));
    // Ties a button to an action in both directions: a click triggers the action, and a change of
    // the action copies its text and enabled state to the button. The rest of the code can
    // therefore set captions on the actions alone.
    const auto knop = [this](const char* name, QAction* action) {
        auto* button = Named<QPushButton>(S(name), action->text(), PButtons);
        QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
        QObject::connect(action, &QAction::changed, button, [button, action] {
            button->setText(action->text());
            button->setEnabled(action->isEnabled());
        });
        return button;
    };
    BReset = knop("BReset", AReset);
    BPrevious = knop("BPrevious", APrevious);
    BNext = knop("BNext", ANext);
    buttons->addWidget(BReset);
    buttons->addStretch(1);
    LOntbreekt = new QLabel(PButtons);
    LOntbreekt->setObjectName(S("LOntbreekt"));
    buttons->addWidget(LOntbreekt);
    buttons->addWidget(BPrevious);
    buttons->addWidget(BNext);
    layout->addWidget(PButtons);
    QObject::connect(ANext, &QAction::triggered, this, TQumoForm::Guarded([this] { ANextExecute(); }));
    QObject::connect(APrevious, &QAction::triggered, this, TQumoForm::Guarded([this] { APreviousExecute(); }));
    QObject::connect(AReset, &QAction::triggered, this, TQumoForm::Guarded([this] { AResetExecute(); }));

    // Created closed; NeemReferentie opens it when a reference is really needed, as opening is
    // what fetches a number.
    CDSGetRefIDTallix = FData.CreateClientDataSet(S(cRefProvider), S("CDSGetRefIDTallix"));

    // The action list's update handlers, run continually.
    FUpdateTimer = new QTimer(this);
    // Polled because the pages have no signal here to report that their input became complete. A
    // button can lag behind the input by up to a quarter of a second, and what UpdateActions asks
    // of a page must stay cheap, as it runs four times a second.
    FUpdateTimer->setInterval(250);
    QObject::connect(FUpdateTimer, &QTimer::timeout, this, [this] {
        TQumoForm::RunUserAction([this] { UpdateActions(); });
    });
    FUpdateTimer->start();
    // The first sheet is current by now, so the participant page gets its NextOK and
    // CursistIdentified calls before a master or dataset has been set.
    UpdateActions();
}

// The pages in wizard order, for the setters that give all of them the same value. A new page has
// to be added here too, or CurrentPage won't find it and both Next and Previous end in their error
// branch.
QList<TVWOInschrijvingFrame*> TVWOInschrijfWizardFrame::Pages() const
{
    return {InsCursistFrame, VWOCursussenFrame1, VWOBetalingFrame1, VWOBevestigingsFrame1, VWOInschrijvingLogFrame1};
}

TVWOInschrijvingFrame* TVWOInschrijfWizardFrame::CurrentPage() const
{
    QWidget* sheet = PCWizard->currentWidget();
    if (!sheet)
        return nullptr;
    // The sheet is not the page itself but an ancestor of it, hence isAncestorOf instead of
    // comparing pointers.
    for (TVWOInschrijvingFrame* page : Pages())
        if (page && sheet->isAncestorOf(page))
            return page;
    return nullptr;
}

// Tells whether the field was found in the dataset, not whether it has a value: a field that is
// null in the current record still counts.
bool TVWOInschrijfWizardFrame::Bestaat(const TField* field)
{
    return field != nullptr;
}

// --- what the screen calls

void TVWOInschrijfWizardFrame::SetMasterBrowser(TDataSource* master)
{
    FMaster = master;
    TDataSet* ds = master ? master->DataSet() : nullptr;
    // These field pointers belong to the dataset the master has at this moment. If the master gets
    // another dataset, this method must be called again. They stay null without a dataset or when
    // the column is absent, which ANextExecute tests before use.
    FISFlags = ds ? ds->FindField(S("IS_FLAGS")) : nullptr;
    FISID = ds ? ds->FindField(S("IS_ID")) : nullptr;
    FSCID = ds ? ds->FindField(S("SC_ID")) : nullptr;
    FSCNr = ds ? ds->FindField(S("SC_INSTELLINGSNUMMER")) : nullptr;
    VWOBetalingFrame1->SetMasterBrowser(master);
    // Copied before the page gets its master, so ServerDatum must be set on the wizard before
    // SetMasterBrowser is called.
    InsCursistFrame->ServerDatum = ServerDatum;
    InsCursistFrame->SetMasterBrowser(master);
    VWOCursussenFrame1->SetMasterBrowser(master);
    VWOBevestigingsFrame1->SetMasterBrowser(master);
    VWOInschrijvingLogFrame1->SetMasterBrowser(master);
}

void TVWOInschrijfWizardFrame::SetJobEvents(TServerJobEvent clean, TServerJobEvent execute, TServerJobEvent prepare,
                                            TGetIDFunction getJobID)
{
    // Kept here as well as on the pages, because NieuweCursist does the cleaning itself.
    FClean = clean;
    for (TVWOInschrijvingFrame* page : Pages()) {
        page->ClrJob = clean;
        page->ExecJob = execute;
        page->PrepJob = prepare;
        page->OnGetJobid = getJobID;
    }
}

void TVWOInschrijfWizardFrame::SetUserID(int userID)
{
    UserID = userID;
    for (TVWOInschrijvingFrame* page : Pages())
        page->SetUserID(userID);
}

void TVWOInschrijfWizardFrame::SetKBIFormlinkDataset(TQumoClientDataSet* dataSet)
{
    // The wizard and the pages hold the same dataset: NieuweCursist closes it and ANextExecute
    // opens it again for the chosen participant.
    FKBIFormlink = dataSet;
    for (TVWOInschrijvingFrame* page : Pages())
        page->KBIFormlinkDataSet = dataSet;
}

void TVWOInschrijfWizardFrame::SetBegeleidingenFormLinkDataset(TQumoClientDataSet* dataSet)
{
    FBegeleidingenFormlink = dataSet;
    for (TVWOInschrijvingFrame* page : Pages())
        page->BegeleidingenFormLinkDataSet = dataSet;
}

void TVWOInschrijfWizardFrame::SetInschrijfDatum(const QDate& datum)
{
    Inschrijfdatum = datum;
    // From here on the participant page holds the leading value; ANextExecute reads the date back
    // from it before passing it to the courses page.
    InsCursistFrame->Inschrijfdatum = datum;
}

// Besides passing on the flag, this shows or hides the stop tab on the courses page and selects a
// fitting tab: the stop tab when switched on, the selected courses when switched off, so that no
// hidden tab stays current.
void TVWOInschrijfWizardFrame::SetKlasWissel(bool on)
{
    FKlaswissel = on;
    InsCursistFrame->Klaswissel = on;
    VWOCursussenFrame1->Klaswissel = on;
    QTabWidget* tabs = VWOCursussenFrame1->PCCursussen;
    if (tabs && VWOCursussenFrame1->TSStop) {
        const int stop = tabs->indexOf(VWOCursussenFrame1->TSStop);
        tabs->setTabVisible(stop, on);
        if (on)
            tabs->setCurrentIndex(stop);
        else if (VWOCursussenFrame1->TSGeselecteerd)
            tabs->setCurrentWidget(VWOCursussenFrame1->TSGeselecteerd);
    }
}

void TVWOInschrijfWizardFrame::SetWachtlijstVerwerking(bool on)
{
    FWachtlijstVerwerking = on;
    for (TVWOInschrijvingFrame* page : Pages())
        page->WachtlijstVerwerking = on;
}

void TVWOInschrijfWizardFrame::SetKlaswisseldatum(const QDate& datum)
{
    KlaswisselDatum = datum;
    VWOCursussenFrame1->KlaswisselDatum = datum;
}

void TVWOInschrijfWizardFrame::ReloadFromServer()
{
    VWOBetalingFrame1->ReloadFromServer();
    InsCursistFrame->ReloadFromServer();
    VWOCursussenFrame1->ReloadFromServer();
    VWOBevestigingsFrame1->ReloadFromServer();
    VWOInschrijvingLogFrame1->ReloadFromServer();
}

// --- the start and a new participant

void TVWOInschrijfWizardFrame::InitWizard()
{
    // -1 means that no reference has been taken yet, see NeemReferentie.
    FRefID = -1;
    VWOBetalingFrame1->InitFrame();
    InsCursistFrame->InitFrame();
    VWOCursussenFrame1->InitFrame();
    VWOBevestigingsFrame1->InitFrame();
    VWOInschrijvingLogFrame1->InitFrame();
    for (int i = 0; i < PCWizard->count(); ++i)
        PCWizard->setTabVisible(i, false);
    // Comes after the InitFrame calls, since it resets the pages and loads the first one.
    NieuweCursist();
    PrintAangepasteExtraReports = false;
    ZetCaptions();
    UpdateActions();
}

// Puts the wizard back at an empty or preselected participant. It leaves FRefID and the two mode
// flags alone: the caller decides beforehand whether the reference is kept and whether the modes
// end.
void TVWOInschrijfWizardFrame::NieuweCursist()
{
    // 1.
    int jobID = -1;
    if (Cursist)
        if (TParam* p = Cursist->FindParam(S("jobid")))
            jobID = p->AsInteger();
    // Skipped during a class change or waiting list processing. Callers that end such a mode clear
    // the flags first, so that the cleaning does run for the next participant. The job ID stays -1
    // if there is no dataset or no "jobid" parameter.
    if (FClean && !FKlaswissel && !FWachtlijstVerwerking)
        FClean(cJobInschrijfwizard, jobID, QVariant());
    // 2.
    PCWizard->setCurrentWidget(TSCursist);
    InsCursistFrame->CallFromHVN = CallFromHVN;
    InsCursistFrame->HVNRecord = HVNRecord;
    // 3.
    if (StartLeerlingID > 0) {
        // Used once: with StartLeerlingID 512 this round starts with participant 512, after which
        // the value is -1 and the next round starts without one.
        InsCursistFrame->SetCursistID(StartLeerlingID);
        StartLeerlingID = -1;
    } else
        InsCursistFrame->SetCursistID(-1);
    // 4.
    if (Remoteserver)
        InsCursistFrame->SetConnection(Remoteserver);
    InsCursistFrame->Cursist = Cursist;
    if (Cursist) {
        // Reopened to get rid of the previous participant's rows and fetch again with the current
        // parameters.
        Cursist->Close();
        Cursist->Open();
    }
    if (InsCursistFrame->KBIFormlinkDataSet)
        InsCursistFrame->KBIFormlinkDataSet->Close();
    // 5.
    InsCursistFrame->ResetData();
    // The other pages are merely reset; they load when Next reaches them, as their input doesn't
    // exist yet.
    InsCursistFrame->LoadData();
    VWOBetalingFrame1->ResetData();
    VWOCursussenFrame1->ResetData();
    VWOBevestigingsFrame1->ResetData();
    VWOInschrijvingLogFrame1->ResetData();
}

// Ends the special modes after a finished enrolment. Must run before NieuweCursist, which reads
// the flags and the HVN record. The reference is left to the caller.
void TVWOInschrijfWizardFrame::TerugNaarNieuweCursist()
{
    PCWizard->setCurrentWidget(TSCursist);
    CallFromHVN = false;
    Vwohvnaanmeldingen::InitHVNRecord(HVNRecord);
    SetKlasWissel(false);
    SetWachtlijstVerwerking(false);
    InsCursistFrame->ClearFotoBestand();
}

// Takes at most one reference for as long as FRefID isn't put back to -1. If the first fetch gives
// 5001, going back and pressing Next again keeps 5001, and so does a next participant with the
// same payer. Without export the reference is always -1.
void TVWOInschrijfWizardFrame::NeemReferentie()
{
    if (!DoExport) {
        FRefID = -1;
        return;
    }
    if (FRefID == -1) {
        CDSGetRefIDTallix->Close();
        CDSGetRefIDTallix->Open();
        FRefID = CDSGetRefIDTallix->FieldByName(S("NEWREF"))->AsLargeInt();
    }
}

// --- the actions

void TVWOInschrijfWizardFrame::ANextExecute()
{
    TVWOInschrijvingFrame* page = CurrentPage();
    if (page) {
        // No result is looked at, so a page can stop the step just by throwing: then nothing is
        // saved after a failed check and the wizard stays where it is.
        page->CheckData();
        page->SaveData();
    }
    if (page == InsCursistFrame) {
        TField* rr = Cursist && Cursist->Active() ? Cursist->FindField(S("J_TEXT4")) : nullptr;
        // The link is opened when bit 3 is set, the three master fields exist and J_TEXT4 has
        // exactly 11 characters. Flags 12 (8 + 4) pass, since 12 & 8 is 8; flags 7 don't, since 7
        // & 8 is 0.
        if (FKBIFormlink && FISFlags && (FISFlags->AsInteger() & cISFlagKBIProductie) != 0 && Bestaat(FISID)
            && Bestaat(FSCID) && Bestaat(FSCNr) && rr && rr->AsString().length() == 11) {
            FKBIFormlink->Close();
            FKBIFormlink->Open();
        }
        if (FBegeleidingenFormlink && FISID && Cursist) {
            FBegeleidingenFormlink->Close();
            FBegeleidingenFormlink->Open();
        }
        PCWizard->setCurrentWidget(TSCursussen);
        TVWOCursussenFrame* c = VWOCursussenFrame1;
        // In each step the fields are filled first and LoadData comes last, because the page can
        // use no more than what it has been given by then.
        c->CallFromHVN = CallFromHVN;
        c->HVNRecord = HVNRecord;
        c->Klaswissel = FKlaswissel;
        c->WachtlijstVerwerking = FWachtlijstVerwerking;
        Inschrijfdatum = InsCursistFrame->Inschrijfdatum;
        c->Inschrijfdatum = Inschrijfdatum;
        // Must precede the next line, which passes on the number taken here.
        NeemReferentie();
        c->TallixRefID = int(FRefID);
        c->VerblijfsDocumentID = int(InsCursistFrame->VerblijfsDocumentID());
        c->Cursist = Cursist;
        c->LoadData();
    } else if (page == VWOCursussenFrame1) {
        TVWOCursussenFrame* c = VWOCursussenFrame1;
        // Kept in members because the confirmation page, one step after the payments, needs the
        // same selections again.
        FISIDCursussen = c->FISID;
        FInschrijvingen = c->Geselecteerd();
        FStopCursussen = c->Stoprijen();
        FEerdereCursussen = c->CDSVorige;
        PCWizard->setCurrentWidget(TSbetalingen);
        TVWOBetalingFrame* b = VWOBetalingFrame1;
        b->Remoteserver = Remoteserver;
        b->ISFlags = c->FISFLAGS;
        b->WachtlijstVerwerking = FWachtlijstVerwerking;
        b->Inschrijfdatum = Inschrijfdatum;
        b->Cursist = Cursist;
        b->ISID = FISIDCursussen;
        b->Inschrijvingen = FInschrijvingen;
        b->StopCursussen = FStopCursussen;
        b->LoadData();
    } else if (page == VWOBetalingFrame1) {
        FTeBetalen = VWOBetalingFrame1->CDSTeBetalen;
        FBetalingen = VWOBetalingFrame1->CDSBetalingen;
        PCWizard->setCurrentWidget(TSBevestiging);
        TVWOBevestigingsFrame* v = VWOBevestigingsFrame1;
        v->EerderGevolgdeCursussen = FEerdereCursussen;
        // The flags travel along with the pages: from courses to payments and from there to
        // confirmation.
        v->ISFlags = VWOBetalingFrame1->ISFlags;
        v->WachtlijstVerwerking = FWachtlijstVerwerking;
        v->CallFromHVN = CallFromHVN;
        v->Cursist = Cursist;
        v->Inschrijvingen = FInschrijvingen;
        v->StopCursussen = FStopCursussen;
        v->TeBetalen = FTeBetalen;
        v->Betalingen = FBetalingen;
        v->LoadData();
    } else if (page == VWOBevestigingsFrame1) {
        TVWOBevestigingsFrame* v = VWOBevestigingsFrame1;
        TVWOInschrijvingLogFrame* l = VWOInschrijvingLogFrame1;
        // The print choices are copied at this moment. Going back to change one has effect on the
        // execution page after Next is pressed again.
        l->FPIB = v->PrintInschrijvingsBewijs;
        l->FPVA = v->PrintVerlofAanvraag;
        l->FPVV = v->VormingsVerlof;
        l->FPrintExtra = v->PrintExtra;
        l->FNRIB = v->NRIB;
        l->FNREV = v->NREV;
        l->FPrintFactuur = v->PrintFactuur;
        l->WachtlijstVerwerking = v->WachtlijstVerwerking;
        l->FPrintMedisch = v->PrintMedisch;
        l->FPrintEID = v->PrintEID;
        l->FPrintKinderbijslag = v->PrintKinderbijslag;
        l->OnCorrectVerlopen = OnCorrectVerlopen;
        l->HVNRecord = HVNRecord;
        l->CallFromHVN = CallFromHVN;
        l->OnKlasWisselOK = OnKlaswisselOK;
        l->OnWachtlijstVerwerkingOK = OnWachtlijstVerwerkingOK;
        PCWizard->setCurrentWidget(TSExecute);
        l->Cursist = Cursist;
        l->LoadData();
    } else if (page == VWOInschrijvingLogFrame1) {
        TerugNaarNieuweCursist();
        // Unlike Previous on this page, Next drops the reference, so the following participant
        // gets a new one.
        FRefID = -1;
        NieuweCursist();
    } else
        Qumoutils::RaiseClientError(S("Oh oh - foutje: ken de huidige wizard pagina niet"));
    ZetCaptions();
    UpdateActions();
}

void TVWOInschrijfWizardFrame::APreviousExecute()
{
    TVWOInschrijvingFrame* page = CurrentPage();
    // Saves without CheckData, so that a half-filled page can be left backwards.
    if (page)
        page->SaveData();
    if (page == InsCursistFrame) {
        // nothing more
    } else if (page == VWOCursussenFrame1) {
        PCWizard->setCurrentWidget(TSCursist);
        TQumoClientDataSet* gekozen = VWOCursussenFrame1->Geselecteerd();
        const bool leeg = !gekozen || !gekozen->Active() || gekozen->IsEmpty();
        // Once courses have been selected, the date, residence document and work situation they
        // were loaded with are locked. One selected course makes leeg false and disables the four
        // controls; an empty selection enables them, except for an enrolment that came from HVN.
        const bool aan = leeg && !(CallFromHVN && HVNRecord.IsInschrijving);
        for (QWidget* w : std::initializer_list<QWidget*>{InsCursistFrame->DEInschrijfdatum, InsCursistFrame->bVandaag,
                                                          InsCursistFrame->LEVerblijfsdocument,
                                                          InsCursistFrame->LEWerkSituatie})
            if (w)
                w->setEnabled(aan);
    } else if (page == VWOBetalingFrame1) {
        PCWizard->setCurrentWidget(TSCursussen);
    } else if (page == VWOBevestigingsFrame1) {
        PCWizard->setCurrentWidget(TSbetalingen);
    } else if (page == VWOInschrijvingLogFrame1) {
        // "Nieuwe cursist, zelfde betaler": the reference stays.
        TerugNaarNieuweCursist();
        NieuweCursist();
    } else
        Qumoutils::RaiseClientError(S("Oh oh - foutje: ken de huidige wizard pagina niet"));
    ZetCaptions();
    UpdateActions();
}

void TVWOInschrijfWizardFrame::AResetExecute()
{
    // The modes are cleared before NieuweCursist, so that its cleaning of the abandoned job isn't
    // skipped.
    SetKlasWissel(false);
    SetWachtlijstVerwerking(false);
    Vwohvnaanmeldingen::InitHVNRecord(HVNRecord);
    CallFromHVN = false;
    FRefID = -1;
    NieuweCursist();
    PrintAangepasteExtraReports = false;
    ZetCaptions();
    UpdateActions();
}

void TVWOInschrijfWizardFrame::ZetCaptions()
{
    if (TVWOInschrijvingFrame* page = CurrentPage()) {
        // Setting the text on the action is enough: its changed signal updates the button.
        APrevious->setText(page->PreviousCaption());
        ANext->setText(page->NextCaption());
    }
}

void TVWOInschrijfWizardFrame::UpdateActions()
{
    TVWOInschrijvingFrame* page = CurrentPage();
    const bool next = page && page->NextOK();
    ANext->setEnabled(next);
    const bool wanted = next && page->NextIsDefault();
    // Acts on a difference only, so that the timer doesn't set the default button anew on each
    // tick. A disabled Next is never wanted as default.
    if (wanted != BNext->isDefault()) {
        if (page)
            page->SetNextDefault(wanted);
        BNext->setDefault(wanted);
    }
    APrevious->setEnabled(page && page->PreviousOK());
    // Cancelling is possible on the middle pages, not on the execution page, and on the
    // participant page once someone has been identified.
    bool reset = page != nullptr && page != VWOInschrijvingLogFrame1;
    if (page == InsCursistFrame)
        reset = InsCursistFrame->CursistIdentified();
    AReset->setEnabled(reset);
    BNext->setEnabled(ANext->isEnabled());
    // Asked just when Next is blocked; otherwise the empty text clears an earlier message from
    // both label and tooltip.
    const QString ontbreekt = page && !next ? page->NextMissing() : QString();
    LOntbreekt->setText(ontbreekt);
    BNext->setToolTip(ontbreekt);
    BPrevious->setEnabled(APrevious->isEnabled());
    BReset->setEnabled(AReset->isEnabled());
}
