/*
 * Takes a DKO pupil count from preparation to a saved shipment file on a tabbed form.
 * InitDataModule proposes the count and school year, which fix the shipment date. APrepareExecute
 * prepares the server job and lists the pupils; AExecuteExecute then runs that job, and
 * MaakZending reads the rows of document FDocID into a TDKOZending, checks it and saves it only
 * when the check finds no errors. The steps share FJobID, FDocID and FZending, so their order
 * matters. The result frame works on a plain pointer to FZending and must let go of it before the
 * shipment is replaced or destroyed.
 */
#include "Frmtellingdkozending.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Fradkozending.h"
#include "Frmerrorlist.h"
#include "Zerozuleerlingentelling.h"
#include "Zerozuzending.h"

#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Admtypes.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStringConverter>
#include <QTabWidget>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

using Dkotellingregels::TTelling;

// Run by ZendingBewaren with the document id, after the file has been written.
constexpr int cJobDocumentVerzonden = 181;
constexpr int cFlagExperiment = 256;
// Both the name under which the report is registered and the one QumoDBFormBeforePrint compares
// with; the two must stay equal, apart from case.
constexpr auto cFoutenlijst = "Foutenlijst";
constexpr auto cFoutenBestand = "Fouten.txt";

// Status, wait cursor and the controls of a dataset, given back at the end
// of the build, also when it fails.
class TNakijken
{
public:
    explicit TNakijken(TDataSet* dataSet) : FDataSet(dataSet)
    {
        Qumostatus::PushStatus(S("Nakijken zending op fouten en waarschuwingen"));
        Qumostatus::PushCursor();
        FDataSet->DisableControls();
    }
    ~TNakijken()
    {
        // Undoes the constructor's steps in reverse order, so nested status texts and cursors come
        // off their stacks correctly.
        FDataSet->EnableControls();
        Qumostatus::PopCursor();
        Qumostatus::PopStatus();
    }
    // A copy would run the destructor a second time and pop a status and cursor it never pushed.
    TNakijken(const TNakijken&) = delete;
    TNakijken& operator=(const TNakijken&) = delete;

private:
    // Not owned; the dataset has to outlive this object.
    TDataSet* FDataSet;
};

} // namespace

// Creates the datasets, pages and actions, but leaves the server datasets closed: InitDataModule
// opens the pick lists, and the others open when a step needs them.
TTellingDKOZendingForm::TTellingDKOZendingForm(QWidget* parent) : TZerozuZendingForm(parent)
{
    SetCaption(S("DKO Zerozu telling"));
    SetTabCaption(S("Telling DKO"));
    SetGroup(S("DKO Zerozu"));
    SetDefaultBrowserForm(S("TDKOBrowseZerozuInstellingenForm"));
    // The user cannot type a date: SetDatum derives it from the chosen count and school year.
    DEZending()->setEnabled(false);

    FCDSSelectSchooljaar = Basescreens::NewReadOnlyDataSet(*this, S("DSPSelectSJ"), S("CDSSelectSchooljaar"));
    FCDSPrepareZending =
        Basescreens::NewReadOnlyDataSet(*this, S("DSPDKOTellingLeerlingen"), S("CDSPrepareZending"));
    // Runs at each open, because every preparation closes and reopens this dataset.
    FCDSPrepareZending->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"LL_NAAM", "Naam"},
                             {"LL_VOORNAAM", "Voornaam"},
                             {"LL_GESLACHT", "Geslacht"},
                             {"LL_RIJKSREGISTERNR", "Rijksregisternr"},
                             {"LL_GEBOORTEDATUM", "Geboortedatum"},
                             {"LL_BISNUMMER", "Bisnummer"},
                             {"LL_NATIONALITEIT", "Nationaliteit"},
                             {"IU_STAMBOEKNUMMER", "Stamboeknr"},
                             {"AG_CODE", "Adm. groep"},
                             {"AG_OMSCHRIJVING", "Adm. groep"},
                             {"DKV_TWEEDEOPTIE", "Tweede optie"},
                             {"DKV_FINANCIERBAARHEID", "Financierbaarheid"},
                             {"DKV_TOELATINGSVOORWAARDE", "Toelatingsvoorwaarde"},
                             {"DKV_REDENWIJZIGING", "Reden wijziging"},
                             {"DKV_VERIFICATIEOP", "Geverifieerd op"}});
        // Hidden from view only: LL_ID is still the key by which the shipment rows look up their
        // pupil names.
        ds.HideFields({"LL_ID", "DKV_ID", "IU_ID", "DKV_FLAGS", "SC_INSTELLINGSNUMMER", "AG_HOOFDSTRUCTUUR",
                       "DKV_FINANCIERBAARHEID_FKP", "DKV_TOELATINGSVOORWAARDE_FKP", "DKV_REDENWIJZIGING_FKP"});
    };
    SetMainDataSource(CreateDataSource(FCDSPrepareZending));

    FCDSZending = Basescreens::NewReadOnlyDataSet(*this, S("DSPGetZerozuZendingFromDoc"), S("CDSZending"));
    // These four fields are filled on the client by OnCalcFields below.
    FCDSZending->AddCalcField(S("IS_ID"), TFieldType::ftInteger);
    FCDSZending->AddCalcField(S("SC_ID"), TFieldType::ftInteger);
    FCDSZending->AddCalcField(S("LL_NAAM"), TFieldType::ftString, 50);
    FCDSZending->AddCalcField(S("LL_VOORNAAM"), TFieldType::ftString, 30);
    FCDSZending->OnCalcFields = [this](TDataSet& ds) {
        ds.FieldByName(S("IS_ID"))->SetAsInteger(FISID);
        ds.FieldByName(S("SC_ID"))->SetAsInteger(FSCID);
        // While ReadFromDataset walks through the rows, the names are not needed, and two lookups
        // per row would only slow it down. Without an open list of prepared pupils there is
        // nothing to look in, so the names stay empty.
        if (FReadingZending || !FCDSPrepareZending->Active())
            return;
        // EZ_PRIVATE1 holds the LL_ID of the pupil; PositionOnLLID relies on the same link.
        const QVariant id = ds.FieldByName(S("EZ_PRIVATE1"))->Value();
        // The cut to 50 characters matches the size given to the calculated field above; change
        // them together. The first name does the same with 30.
        ds.FieldByName(S("LL_NAAM"))
            ->SetAsString(FCDSPrepareZending->Lookup(S("LL_ID"), id, S("LL_NAAM")).toString().left(50));
        ds.FieldByName(S("LL_VOORNAAM"))
            ->SetAsString(FCDSPrepareZending->Lookup(S("LL_ID"), id, S("LL_VOORNAAM")).toString().left(30));
    };
    auto* dsZending = CreateDataSource(FCDSZending);
    // The pupil screens of a shipment row.
    const auto link = [this, dsZending](const char* name, const char* klasse, bool standaard) {
        AddFormLink(S(name), S(name), S(klasse), standaard);
        // Ties the link to the shipment row, whereas the form's main data source is the list of
        // prepared pupils.
        FindFormLink(S(name))->MasterSource = dsZending;
    };
    link("Leerling", "TDKOLeerlingFicheForm", true);
    link("In-uitschrijvingen", "TDKOInuitForm", false);
    link("Cursussen", "TDKOLeerlingCursussenForm", false);
    link("Betalingen", "TDKOBetalingForm", false);

    FCDSInschrijvingsgelden =
        Basescreens::NewReadOnlyDataSet(*this, S("DSPDKOSelectInschrijfgelden"), S("CDSInschrijvingsgelden"));
    FCDSSelectExperimenten =
        Basescreens::NewReadOnlyDataSet(*this, S("DSPSelectAGExperiment"), S("CDSSelectExperimenten"));
    // One provider serves all three code lists; P_Type selects which codes come back.
    const auto codes = [this](const char* type, const char* name) {
        auto* cds = Basescreens::NewReadOnlyDataSet(*this, S("ParmDropDown"), S(name));
        cds->ParamByName(S("P_Type"))->SetValue(S(type));
        return cds;
    };
    FCDSFIND = codes("FIND", "CDSFIND");
    FCDSDKTVW = codes("DKTVW", "CDSDKTVW");
    FCDSDKVRW = codes("DKVRW", "CDSDKVRW");

    // The count and its school year on the first page.
    auto* telling = Named<QGroupBox>(S("GBTelling"), S("Telling"), TSZending());
    auto* tellingLayout = new QFormLayout(telling);
    FRB1Oktober = Named<QRadioButton>(S("RB1Oktober"), S("Telling 1 oktober"), telling);
    FRB1februari = Named<QRadioButton>(S("RB1februari"), S("Telling 1 februari"), telling);
    FRBNa1Februari =
        Named<QRadioButton>(S("RBNa1Februari"), S("Zending verificaties na 1 februari"), telling);
    // A starting state only: InitDataModule replaces it with the count that suits the work date.
    FRBNa1Februari->setChecked(true);
    tellingLayout->addRow(FRB1Oktober);
    tellingLayout->addRow(FRB1februari);
    tellingLayout->addRow(FRBNa1Februari);
    FLESchooljaar =
        Schermdelen::Keuze(telling, "LESchooljaar", FCDSSelectSchooljaar, "SJ_CODE", "SJ_OMSCHRIJVING");
    FLESchooljaar->SetSearchTitle(S("Schooljaar"));
    auto* sjCaption = Buddylabel::Label(S("&Schooljaar"), FLESchooljaar->Editor(), telling);
    tellingLayout->addRow(sjCaption, FLESchooljaar);
    // Places the group just before the last item of the page: with three items it goes in at index
    // 2. If the page has no vertical box layout, the group is not added to any layout.
    if (auto* layout = qobject_cast<QVBoxLayout*>(TSZending()->layout()))
        layout->insertWidget(layout->count() - 1, telling);

    // The pupils prepared.
    FTSPrepare = Named<QWidget>(S("TSPrepare"), PCZending());
    auto* prepare = new QVBoxLayout(FTSPrepare);
    prepare->addWidget(new QLabel(S("&De volgende leerlingen worden verzonden:"), FTSPrepare));
    auto* grid = Named<TQumoDBgrid>(S("GRPrepare"), FTSPrepare);
    grid->SetDataSource(MainDataSource());
    prepare->addWidget(grid, 1);
    auto* aantal = new QHBoxLayout;
    FEAantal = Named<QLineEdit>(S("EAantal"), FTSPrepare);
    FEAantal->setReadOnly(true);
    auto* aantalCaption = Buddylabel::Label(S("Aantal inschrijvingen"), FEAantal, FTSPrepare);
    aantal->addWidget(aantalCaption);
    aantal->addWidget(FEAantal);
    aantal->addStretch();
    prepare->addLayout(aantal);
    PCZending()->addTab(FTSPrepare, S("Opgenomen leerlingen"));

    FTSResult = Named<QWidget>(S("TSResult"), PCZending());
    FFraZending = Named<TDKOZendingFrame>(S("FraZending"), FTSResult);
    (new QVBoxLayout(FTSResult))->addWidget(FFraZending);
    PCZending()->addTab(FTSResult, S("Resultaat"));
    const int resultaat = PCZending()->indexOf(FTSResult);
    // There is no result to show yet; MaakZending makes the tab visible and enabled once a
    // shipment has been read.
    PCZending()->setTabVisible(resultaat, false);
    PCZending()->setTabEnabled(resultaat, false);
    connect(PCZending(), &QTabWidget::currentChanged, this, [this](int index) { PCZendingChange(index); });

    FAExecute = Named<QAction>(S("AExecute"), S("&Aanmaken"), this);
    FAExecute->setEnabled(false);
    addAction(FAExecute);
    FBExecute = Named<QPushButton>(S("BExecute"), FAExecute->text(), BPrepare()->parentWidget());
    FBExecute->setEnabled(false);
    BPrepare()->parentWidget()->layout()->addWidget(FBExecute);
    connect(FAExecute, &QAction::triggered, this, Guarded([this] { AExecuteExecute(); }));
    // A QPushButton does not follow a QAction by itself, so the enabled state is copied at each
    // change. The click goes through the action too, which keeps one path to AExecuteExecute.
    connect(FAExecute, &QAction::changed, this, [this] { FBExecute->setEnabled(FAExecute->isEnabled()); });
    connect(FBExecute, &QPushButton::clicked, FAExecute, &QAction::trigger);

    // The signal clicked comes from the user only, not from setChecked, so InitDataModule can set
    // the three buttons without recomputing the date each time.
    connect(FRB1Oktober, &QRadioButton::clicked, this, Guarded([this] { SetDatum(); }));
    connect(FRBNa1Februari, &QRadioButton::clicked, this, Guarded([this] { SetDatum(); }));
    connect(FRB1februari, &QRadioButton::clicked, this, Guarded([this] { SetDatum(); }));
    FLESchooljaar->OnChange = [this] { LESchooljaarChange(); };

    // An in-memory table without a server side: QumoDBFormBeforePrint fills it with one row per
    // line of error text for the report.
    FCDSFouten = std::make_unique<TQumoClientDataSet>();
    FCDSFouten->SetName(S("CDSFouten"));
    FCDSFouten->FieldDefs().Add(S("FOUT"), TFieldType::ftString, 250);
    FCDSFouten->CreateDataSet();
    AddReportDef(S("Zending"), S("TelResDKO.arf"));
    AddReportDef(S(cFoutenlijst), S("FoutenLijst.arf"), true);
    OnBeforePrint = [this](TQumoForm&, const QString& reportName) {
        QumoDBFormBeforePrint(reportName);
        return true;
    };
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) { QumoDBFormGetPrintParams(params); };
}

// Owns: the shipment built last; the frame lets go of it first.
TTellingDKOZendingForm::~TTellingDKOZendingForm()
{
    // The frame shows the shipment until it goes.
    FFraZending->SetZending(nullptr);
}

// Opens the pick lists before a school year is selected in them, then sets the controls from the
// proposal and derives the date last.
void TTellingDKOZendingForm::InitDataModule()
{
    TZerozuZendingForm::InitDataModule();
    FCDSSelectSchooljaar->Open();
    FCDSFIND->Open();
    FCDSDKTVW->Open();
    FCDSDKVRW->Open();
    // The count and school year the work date proposes.
    FJaar = Adminprefs::WerkJaar();
    const Dkotellingregels::TKeuze keuze =
        Dkotellingregels::KeuzeVoor(Adminprefs::WerkDatum().date(), FJaar);
    // The proposal carries its own year, which replaces the work year before the lookup and
    // SetDatum use it.
    FJaar = keuze.Jaar;
    // Exactly one of the three receives true. Qt ignores setChecked(false) on the checked button
    // of an exclusive group, so the old choice is released by checking the new one: for Oktober,
    // this line also unchecks RBNa1Februari.
    FRB1Oktober->setChecked(keuze.Telling == TTelling::Oktober);
    FRB1februari->setChecked(keuze.Telling == TTelling::Februari);
    FRBNa1Februari->setChecked(keuze.Telling == TTelling::NaFebruari);
    FLESchooljaar->SetLookupID(FJaar);
    // Needed here because setChecked does not emit the clicked signal that otherwise leads to
    // SetDatum.
    SetDatum();
}

void TTellingDKOZendingForm::showEvent(QShowEvent* event)
{
    TZerozuZendingForm::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored; they change nothing about the job.
    if (!event->spontaneous())
        AExecuteUpdate();
}

TTelling TTellingDKOZendingForm::Telling() const
{
    if (FRB1Oktober->isChecked())
        return TTelling::Oktober;
    // NaFebruari is also the answer when no button is checked.
    return FRB1februari->isChecked() ? TTelling::Februari : TTelling::NaFebruari;
}

void TTellingDKOZendingForm::SetDatum()
{
    DEZending()->SetDate(Dkotellingregels::TellingsDatum(Telling(), FJaar));
}

void TTellingDKOZendingForm::LESchooljaarChange()
{
    // An id of -1 means no school year is chosen and is passed on as an empty text.
    const qint64 id = FLESchooljaar->GetLookupID();
    const int jaar = Dkotellingregels::JaarUitTekst(id == -1 ? QString() : QString::number(id));
    FJaar = jaar;
    // Without a year no date can be derived, so the editor keeps the one it had.
    if (jaar != -1)
        SetDatum();
}

// Cleaning, preparing and executing all take their arguments from here, so they describe the same
// shipment. The values carry no names and are told apart by position, so keep the order. The last
// one is 1 only for the verifications after 1 February; both other counts send 0.
QVariantList TTellingDKOZendingForm::GetJobArgs() const
{
    return {FISID,
            FZendingDatum,
            FDocID,
            FInstellingsNr,
            FReferentie,
            FTestZending,
            int(Admtypes::StringToHS(FHoofdStructuur)),
            FContactPersoon,
            FContactTelefoon,
            FRBNa1Februari->isChecked() ? 1 : 0};
}

void TTellingDKOZendingForm::DoCleanJob()
{
    CleanJob(GetJobType(), FJobID, CreateJobData(GetJobArgs()));
}

// --- preparing

void TTellingDKOZendingForm::APrepareExecute()
{
    TZerozuZendingForm::APrepareExecute();
    CheckZerozuMap();
    PrepareJob(GetJobType(), FJobID, CreateJobData(GetJobArgs()));
    // Closed first, so that the open below fetches rows for the new parameters instead of keeping
    // those of an earlier preparation.
    FCDSPrepareZending->Close();
    FCDSPrepareZending->ParamByName(S("SC_ID"))->SetValue(FSCID);
    FCDSPrepareZending->ParamByName(S("WerkDatum"))->SetValue(FZendingDatum.date());
    FCDSPrepareZending->Open();
    FEAantal->setText(QString::number(FCDSPrepareZending->RecordCount()));
    // The flag silences PCZendingChange during the switch, and the handler is then called by hand.
    // Qt sends no currentChanged when the page was already current, so this way the handler runs
    // exactly once in both cases.
    FTabTerug = true;
    PCZending()->setCurrentWidget(FTSPrepare);
    FTabTerug = false;
    // Set before the call, so that the handler sees the new page as the one being left and does
    // not send the user back to the first page.
    FVorigeTab = PCZending()->currentIndex();
    PCZendingChange(FVorigeTab);
    AExecuteUpdate();
}

void TTellingDKOZendingForm::AExecuteUpdate()
{
    // Building needs a prepared job and at least one pupil; an empty list keeps the button off.
    FAExecute->setEnabled(FJobID > 0 && FCDSPrepareZending->Active() && FCDSPrepareZending->RecordCount() > 0);
}

// --- building

void TTellingDKOZendingForm::AExecuteExecute()
{
    // The document id is one of the job arguments, so it must be known before GetJobArgs is
    // called. A later build reuses the id while it is not -1.
    if (FDocID == -1)
        GetDociD();
    // Has to come before MaakZending, which reads the shipment rows back by document id.
    ExecuteJob(GetJobType(), FJobID, CreateJobData(GetJobArgs()));
    {
        const TNakijken nakijken(FCDSPrepareZending);
        MaakZending();
    }
}

// Has four outcomes: no rows raises an error; read errors give a message and stop; check errors
// show the result without saving; otherwise the file is saved and the result shown.
void TTellingDKOZendingForm::MaakZending()
{
    FCDSZending->Close();
    FCDSZending->ParamByName(S("DC_ID"))->SetValue(FDocID);
    FCDSZending->Open();
    if (FCDSZending->IsEmpty())
        Qumoutils::RaiseClientError(S("Interne fout: De server gaf een lege zending terug."));
    // The assignment below destroys the previous shipment, so the frame must drop its pointer
    // first.
    FFraZending->SetZending(nullptr);
    FZending = std::make_unique<TDKOZending>();
    // Fees and experiment groups go into the new, still empty shipment, ahead of the reading and
    // the check.
    GetBedragen();
    GetExperimenten();
    {
        FReadingZending = true;
        // Clears the flag even when ReadFromDataset throws; if it stayed set, the pupil names
        // would remain blank from then on.
        struct TReset
        {
            bool& Flag;
            ~TReset() { Flag = false; }
        } reset{FReadingZending};
        FZending->ReadFromDataset(*FCDSZending);
    }
    // Reading has moved the cursor through the rows. The flag is off again here, so names are
    // looked up from now on.
    FCDSZending->First();

    // The frame was emptied above and is not filled again on this path, so an incompletely read
    // shipment is neither shown nor saved.
    if (FZending->GetErrorCount() > 0) {
        Qumodlg::ShowMessage(
            Sysutils::Format(Frmzerozuzending::sErrorInlezen(), {FZending->Errors().join(S("\r\n"))}));
        return;
    }
    FZending->Check();
    // Looks at the first message only, and counts 0 pupils when the shipment has none. The cast is
    // unchecked and relies on that message being a TZerozuBericht.
    const int metOpmerkingen = FZending->GetBerichtCount() > 0
                                   ? Dkotellingregels::LeerlingenMetOpmerkingen(
                                         *static_cast<TZerozuBericht*>(FZending->GetBericht(0)))
                                   : 0;
    const int leerlingen = FCDSPrepareZending->RecordCount();
    // Only errors hold back the file: a shipment with 0 errors and 3 warnings is saved, one with a
    // single error is not.
    if (FZending->CheckErrorCount() > 0) {
        Qumodlg::ShowMessage(Sysutils::Format(Frmzerozuzending::sMetErrors(),
                                              {leerlingen, metOpmerkingen, FZending->CheckErrorCount(),
                                               FZending->CheckWarningCount()}));
    } else {
        // Saved before the message appears, because that message names the file.
        ZendingBewaren();
        Qumodlg::ShowMessage(Sysutils::Format(Frmzerozuzending::sZonderErrors(),
                                              {leerlingen, metOpmerkingen, FZending->CheckWarningCount(),
                                               FZendingFilename}));
    }
    // Done with check errors as well, so that the user can look them up in the result.
    const int index = PCZending()->indexOf(FTSResult);
    PCZending()->setTabVisible(index, true);
    PCZending()->setTabEnabled(index, true);
    ShowData();
    FTabTerug = true;
    PCZending()->setCurrentWidget(FTSResult);
    FTabTerug = false;
    FVorigeTab = PCZending()->currentIndex();
    PCZendingChange(FVorigeTab);
}

// Hands the frame its callback and settings first and the shipment last. The frame receives a
// plain pointer; FZending keeps the ownership.
void TTellingDKOZendingForm::ShowData()
{
    FFraZending->FPosLLEvent = [this](int llID) { PositionOnLLID(llID); };
    FFraZending->FOktoberTelling = FRB1Oktober->isChecked();
    FFraZending->FInstellingNaam = LInstelling()->text();
    FFraZending->SetZending(FZending.get());
}

void TTellingDKOZendingForm::PositionOnLLID(int llID)
{
    // The rows are closed whenever another page is shown. Moving the cursor also moves the pupil
    // screens linked to it.
    if (FCDSZending->Active())
        FCDSZending->Locate(S("EZ_PRIVATE1"), llID);
}

void TTellingDKOZendingForm::GetBedragen()
{
    Dkotellingregels::LeesInschrijvingsgelden(*FCDSInschrijvingsgelden, FISID, FZendingDatum.date(),
                                              *FZending);
}

void TTellingDKOZendingForm::GetExperimenten()
{
    FCDSSelectExperimenten->Close();
    FCDSSelectExperimenten->ParamByName(S("Flag_experiment"))->SetValue(cFlagExperiment);
    FCDSSelectExperimenten->Open();
    // The code is text and is added as a number: spaces around it are dropped, and text that is
    // not a whole number gives 0.
    for (FCDSSelectExperimenten->First(); !FCDSSelectExperimenten->Eof(); FCDSSelectExperimenten->Next())
        FZending->Experimenten().Add(FCDSSelectExperimenten->FieldByName(S("AG_CODE"))->AsString().trimmed().toInt());
}

void TTellingDKOZendingForm::ZendingBewaren()
{
    // Written first: if this throws, the document job, the backup and the transfer do not run.
    FZending->SaveToFile(FZendingFilename);
    ExecuteJob(cJobDocumentVerzonden, FDocID, QVariant());
    Adminprefs::BackupZending(FZendingFilename);
    if (GetTransferToGO())
        TransferZendingToGO();
}

// --- pages

void TTellingDKOZendingForm::PCZendingChange(int index)
{
    // Set while the code itself switches pages, so only a change by the user passes.
    if (FTabTerug)
        return;
    // The signal arrives after the page has changed, so the page being left must come from
    // FVorigeTab.
    QWidget* from = PCZending()->widget(FVorigeTab);
    // The first page stays until a preparation has run.
    if (from == TSZending() && PCZending()->widget(index) != from && FJobID <= 0) {
        // Switching back emits currentChanged again; the flag stops that second call.
        FTabTerug = true;
        PCZending()->setCurrentIndex(FVorigeTab);
        FTabTerug = false;
        return;
    }
    FVorigeTab = index;
    // The shipment rows are open only while the result is shown.
    if (PCZending()->widget(index) == FTSResult) {
        // Right after a build the rows are still open and are kept; on a later return to this page
        // they are fetched again for the same document.
        if (FDocID > 0 && !FCDSZending->Active()) {
            FCDSZending->ParamByName(S("DC_ID"))->SetValue(FDocID);
            FCDSZending->Open();
        }
    } else {
        FCDSZending->Close();
    }
}

// --- printing

bool TTellingDKOZendingForm::AllowsPrint() const
{
    return PCZending()->currentWidget() == FTSResult && FDocID > 0;
}

void TTellingDKOZendingForm::QumoDBFormBeforePrint(const QString& reportName)
{
    // Emptied for every report, since QumoDBFormGetPrintParams adds these parameters to whatever
    // is printed and those of an earlier error list must not linger.
    FFoutenParams.clear();
    FCDSFouten->EmptyDataSet();
    if (reportName.compare(S(cFoutenlijst), Qt::CaseInsensitive) != 0)
        return;
    QStringList fouten;
    FFraZending->AddAllErrors(fouten, true);
    // One error can span several lines, and each line gets its own row: "A\r\nB" becomes two. Rows
    // are cut to the 250 characters of FOUT, while the file below keeps the full text.
    for (const QString& fout : std::as_const(fouten))
        for (const QString& regel : fout.split(S("\r\n"))) {
            FCDSFouten->Append();
            FCDSFouten->FieldByName(S("FOUT"))->SetAsString(regel.left(250));
            FCDSFouten->Post();
        }
    Appqumoglue::MaybeInitAppPrint();
    const QString folder =
        Printmanager::PrintManager() ? Printmanager::PrintManager()->TempDirectory() : QDir::tempPath();
    QDir().mkpath(folder);
    const QString fileName = QDir(folder).filePath(S(cFoutenBestand));
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Qumoutils::RaiseClientError(S("Kon het bestand \"%s\" niet aanmaken."), {fileName});
    // The byte order mark for UTF-16 little endian is written by hand, so the stream is told not
    // to add one of its own.
    file.write("\xFF\xFE", 2);
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf16LE);
    out.setGenerateByteOrderMark(false);
    out << fouten.join(S("\r\n"));
    // Pushes the text still buffered in the stream into the file before it is closed.
    out.flush();
    file.close();
    QString titel;
    // A visible error list lends its caption to the report and is then hidden; otherwise the
    // institution's name serves as title.
    if (TErrorListForm* lijst = FFraZending->ErrorForm(); lijst && lijst->isVisible()) {
        titel = lijst->Caption();
        lijst->hide();
    } else {
        titel = LInstelling()->text();
    }
    FFoutenParams = {S("foutenfilename=%1").arg(fileName), S("Titel=FoutenLijst %1").arg(titel)};
}

void TTellingDKOZendingForm::QumoDBFormGetPrintParams(QStringList& params)
{
    // Only the October count sends O; both other choices send F. FFoutenParams is empty unless the
    // error list is being printed.
    params << S("DC_ID=%1").arg(FDocID) << S("telling=%1").arg(FRB1Oktober->isChecked() ? S("O") : S("F"))
           << S("Referentie=%1").arg(LReferentie()->text()) << FFoutenParams;
}

QList<TDataSet*> TTellingDKOZendingForm::ExtraReportDataSets() const
{
    // The report only borrows these; the form remains the owner of FCDSFouten.
    return {FCDSFouten.get(), FCDSZending};
}

QString TTellingDKOZendingForm::GetReportFileName(const QString& reportName)
{
    Appqumoglue::MaybeInitAppPrint();
    const QString fileName = TZerozuZendingForm::GetReportFileName(reportName);
    auto* manager = Printmanager::PrintManager();
    // With a print manager, the name is resolved against the report files and those shipped in the
    // resources; without one, the inherited name is returned unchanged.
    return manager ? manager->ReportFileOrShipped(fileName, S(":/artscourses/exchanges/reports")) : fileName;
}
