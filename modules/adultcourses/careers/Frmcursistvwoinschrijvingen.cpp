/*
 * Shows the enrolments of one participant with the career lines of the current one on a second
 * tab, and runs the fee, withdrawal, class change, consultation and print actions on them. FCDS is
 * the main dataset; FLoopbaan holds the lines of its current row and is normally open only while
 * its tab is shown, so actions open it, read it and hand it back. Actions that change data note
 * VWI_ID first, reread through Herlees and rerun the maximum invoice where amounts may differ.
 * FJobID links a class change to the wizard that completes it.
 */
#include "Frmcursistvwoinschrijvingen.h"

#include "Adminprefs.h"
#include "Dlgvwocanceluitschrijving.h"
#include "Dlgvwoloopbaanbeheerder.h"
#include "Dlgvworaadpleegdavinci.h"
#include "Dlgvworaadpleegtarief.h"
#include "Dlgvwoselectvrijstellingig.h"
#include "Fravwocursussen.h"
#include "Fravwoinschrijfwizard.h"
#include "Inschrijfmomentvelden.h"
#include "Frmvwoinschrijfwizard.h"
#include "Iscolor.h"
#include "Vrijveldcaptions.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Vwocommon.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Rtlerrors.h"
#include "types/Dbchecks.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cRightsKey = "TVWOCursistVWOInschrijvingenForm";
constexpr auto cProvider = "DSPVWOInschrijvingen";
constexpr auto cInuitProvider = "DSPSelectVWOInuit";
constexpr auto cLoopbaanProvider = "DSPSelectVWOLoopbaanPerVWOInschrijving";
constexpr auto cOpleidingenProvider = "DSPSelectVWOIngerichteOpleiding";
constexpr auto cUitgeschrevenProvider = "DSPVWOAantalUitgeschrevenLoopbanen";
constexpr auto cParticipatieProvider = "DSPVWOinschrijvingParticipatie";
constexpr auto cExportRefProvider = "DSPGetExportTallixRefID";
constexpr auto cMeervoudigProvider = "DSPVWOLiveCallsControlePlaatsingen";
constexpr auto cTariefProvider = "DSPSelectVWOVrijstellingIG";
constexpr auto cVeldCaptions = "OIFVC";
constexpr auto cVlagCaptions = "OIFFC";
constexpr auto cInschrijfwijze = "TPIW";
// The prefix of the enrolment's fields.
constexpr auto cPrefix = "VWI";
constexpr auto cLinkTeBetalen = "Te betalen";
constexpr auto cLinkBetalingen = "Betalingen";
constexpr auto cLinkWizard = "InschrijfWizard";
// The settings key of AddbetalingKlaswissel.
constexpr auto cKlaswisselSleutel = "AddBetalingKlaswissel";
constexpr auto cBewijs = "Inschrijvingsbewijs";
constexpr auto cVerlof = "Betaald educatief/vormings verlof";
constexpr auto cKinderbijslag = "Kinderbijslag";

// Kinds of job as ExecuteJob and CleanJob take them. Kinds 318 and 483 are executed from this
// screen; for 347 the screen only obtains a job ID, hands it on and cleans it up.
constexpr int cJobMaximumFactuur = 318;
constexpr int cJobInschrijfwizard = 347;
constexpr int cJobPlaatsingen = 483;

// Bits of VWI_FLAGS.
constexpr int cBitWachtlijst = 0;
// These are bit positions, not masks: Bit() shifts 1 by them, so position 11 tests the value 2048.
constexpr int cBitBEVAfgedrukt = 11;
constexpr int cBitModelBVV = 12;
constexpr int cBitBewijsAfgedrukt = 13;
constexpr int cBitSemester = 14;
constexpr int cBitVoortijdig = 16;
constexpr int cBitWebinschrijving = 17;
// Bit 2 of IMV_FLAGS: no educational leave for the module variant.
constexpr int cIMVGeenVerlof = 4;

const QString cDatumGeweigerd = QStringLiteral(
    "Indien er gecreëerde plaatsingen aan het inschrijfmoment gekoppeld zijn\r\nmag de inschrijfdatum niet meer "
    "gewijzigd worden.");
const QString cWisVraag = QStringLiteral(
    "Alle loopbanen en betalingsinformatie gekoppeld aan dit inschrijfmoment worden ook verwijderd.\r\nBent U zeker "
    "dat u dit inschrijfmoment wil verwijderen?");
const QString cWisGeweigerd = QStringLiteral(
    "Het inschrijfmoment kan niet verwijderd worden: er zijn nog participaties gekoppeld.\r\nVerwijder eerst de "
    "participaties en probeer dan opnieuw.");
const QString cGeenUitgeschreven = QStringLiteral(
    "Uitschrijving kan niet teniet gedaan worden.\r\nGeen uitgeschreven loopbanen beschikbaar.");
const QString cGeenVerlof = QStringLiteral(
    "Er zijn geen ingerichte modulevarianten voor dit inschrijfmoment\r\nwaarvoor educatief verlof mogelijk is");
const QString cKop = QStringLiteral(
    "Aantal keer gevolgd sinds sj. 2019 (bron: DaVinci):\r\n"
    "------------------------------------------------------------------");
const QString cNt2Waarschuwing = QStringLiteral(
    "\r\nOpgelet!!\r\nHet Verhoogd inschrijvingsgeld 4e inschrijving dient énkel toegepast te worden \r\nindien de "
    "cursist een inburgeringscontract heeft dat is ondertekend VÓÓR 1/09/2023.");

// Reads the current row, so callers outside the calculation of fields first make sure that the
// dataset is open and has one.
bool Bit(const TDataSet& d, int bit)
{
    return (d.FieldByName(S("VWI_FLAGS"))->AsInteger() & (1 << bit)) != 0;
}

// An empty or non-numeric code gives -1, which lies outside all code values compared in this
// screen. Spaces around the number do not matter: " 59 " gives 59.
int CodeGetal(const QString& code)
{
    bool ok = false;
    const int n = code.trimmed().toInt(&ok);
    return ok ? n : -1;
}

// Keeps a dataset's current row and sort order while it is walked.
class TBewaar
{
public:
    // The dataset is not owned and has to outlive this object. The sort order is noted in any
    // case, the row only when the dataset is open.
    explicit TBewaar(TQumoClientDataSet* ds) : FDS(ds), FIndex(ds->IndexFieldNames())
    {
        if (FDS->Active())
            FPlaats = FDS->GetBookmark();
    }
    // The bookmark is applied last, so that it decides the final row after the sort order is back.
    // Errors are swallowed because this may run while another exception is under way, and an
    // exception leaving a destructor ends the program.
    ~TBewaar()
    {
        try {
            if (FDS->IndexFieldNames() != FIndex)
                FDS->SetIndexFieldNames(FIndex);
            if (FDS->Active() && !FDS->IsEmpty())
                FDS->GotoBookmark(FPlaats);
        } catch (...) {
        }
    }
    // A copy would put back the row and the sort order a second time.
    TBewaar(const TBewaar&) = delete;
    TBewaar& operator=(const TBewaar&) = delete;

private:
    TQumoClientDataSet* FDS;
    QString FIndex;
    TBookmark FPlaats;
};

} // namespace

// --- the screen

TVWOCursistVWOInschrijvingenForm::TVWOCursistVWOInschrijvingenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO: VWO inschrijvingen"));
    SetTabCaption(S("Inschrijfmomenten"));
    SetGroup(S("Cursisten"));
    SetRightsKey(S(cRightsKey));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingCursistenForm"));
    SetSaveOnPrint(true);

    // The handlers set below use FInuit, FLoopbaan, FGrid and the actions, which are created
    // further down. That works because the dataset is not opened in this constructor; do not open
    // it before they exist.
    FCDS = CreateClientDataSet(S(cProvider), S("CDSInschrijvingen"));
    FCDS->SetIDField(S("VWI_ID"));
    FCDS->SetChangedByField(S("VWI_VERANDERDDOOR"));
    FCDS->SetChangedOnField(S("VWI_VERANDERDOP"));
    // The order of the shown training text: its code, then its description.
    FCDS->SetIndexFieldNames(S("VWI_INSCHRIJVINGOP;VOO_CODE;VOO_OMSCHRIJVING;VVP_CODE"));
    FCDS->AddCalcField(S("VWI_DOOR"), TFieldType::ftString, 50);
    FCDS->AddCalcField(S("IU_ID"), TFieldType::ftInteger);
    FCDS->AddCalcField(S("IS_ID"), TFieldType::ftInteger);
    FCDS->AddCalcField(S("SC_OMSCHRIJVING"), TFieldType::ftString, 120);
    FCDS->AddCalcField(S("VWI_OPLEIDING"), TFieldType::ftString, 274);
    FCDS->AddCalcField(S("VWI_OPLEIDINGID"), TFieldType::ftInteger);
    FCDS->AddCalcField(S("VWI_OPLEIDINGMODULAIR"), TFieldType::ftString, 1);
    FCDS->AddCalcField(S("VWI_WACHTLIJST"), TFieldType::ftBoolean);
    FCDS->AddCalcField(S("VWI_BEVAFDRUK"), TFieldType::ftBoolean);
    FCDS->AddCalcField(S("VWI_FBEVISBVV"), TFieldType::ftBoolean);
    FCDS->AddCalcField(S("VWI_INSHRIJVINGAFGEDRUKT"), TFieldType::ftBoolean);
    FCDS->AddCalcField(S("VWI_SEMESTER"), TFieldType::ftBoolean);
    FCDS->OnCalcFields = [this](TDataSet& d) { BerekenVelden(d); };
    FCDS->OnNewRecord = [this](TDataSet& d) { NieuweInschrijving(d); };
    FCDS->BeforePost = [this](TDataSet& d) { VoorPost(d); };
    FCDS->BeforeOpen = [this](TDataSet&) {
        // The school enrolments first: the enrolments' school comes from them.
        FCDS->ParamByName(S("SC_ID"))->SetAsInteger(-1);
        // An open FInuit is always closed, so that the Open below rereads it. Only a closed one
        // that already carries the right participant skips this step.
        if (FInuit->ParamByName(S("LL_ID"))->AsInteger() != FCDS->ParamByName(S("LL_ID"))->AsInteger()
            || FInuit->Active()) {
            FInuit->Close();
            FInuit->ParamByName(S("LL_ID"))->SetAsInteger(FCDS->ParamByName(S("LL_ID"))->AsInteger());
        }
        FInuit->Open();
    };
    FCDS->AfterOpen = [this](TDataSet& d) {
        FDatumGewijzigd = false;
        d.SetDisplayLabels({{"VWI_INSCHRIJVINGOP", "Ins&chrijving op"},
                            {"VWI_INSCHRIJFWIJZE_FKP", "Wijze Inschrijving"},
                            {"VWI_TEBETALEN", "Te betalen"},
                            {"VWI_BETAALD", "Betaald bedrag"},
                            {"VWI_CORRECTIEPLAFONDBEDRAG", "Reeds betaald in zelfde opleiding dit schooljaar"},
                            {"VWI_INSCHRIJFWIJZE", "Wijze"},
                            {"VWI_DOOR", "Door"},
                            {"VWI_OPLEIDING", "Opleiding"},
                            {"SC_OMSCHRIJVING", "School"},
                            {"VWI_OPLEIDINGMODULAIR", "Modulair"},
                            {"VWI_INSHRIJVINGAFGEDRUKT", "Bewijs afgedrukt"},
                            {"VWI_WACHTLIJST", "Wachtlijst"},
                            {"VWI_BEVAFDRUK", "BEV afgedrukt"},
                            {"VWI_FBEVISBVV", "Model BVV"},
                            {"VWI_SEMESTER", "Semester"}});
        d.SetGridCaptions({{"VWI_INSCHRIJVINGOP", "Inschrijving op"},
                           {"VWI_CORRECTIEPLAFONDBEDRAG", "Correctie maximumfactuur"}});
        // Any field not named here is hidden. A new column for the grid therefore has to be added
        // both to this list and to the column order below.
        for (int i = 0; i < d.FieldCount(); ++i) {
            TField* veld = d.Fields(i);
            if (!QStringList{S("VWI_INSCHRIJVINGOP"), S("VWI_OPLEIDING"), S("SC_OMSCHRIJVING"), S("VWI_TEBETALEN"),
                             S("VWI_BETAALD"), S("VWI_INSHRIJVINGAFGEDRUKT"), S("VWI_WACHTLIJST"), S("VWI_BEVAFDRUK"),
                             S("VWI_FBEVISBVV"), S("VWI_INSCHRIJFWIJZE"), S("VWI_OPLEIDINGMODULAIR")}
                     .contains(veld->FieldName()))
                veld->SetVisible(false);
        }
        // The amount owed and the amount paid cannot be typed in. The correction amount gets only
        // the display format.
        for (const char* veld : {"VWI_TEBETALEN", "VWI_BETAALD"})
            d.FieldByName(S(veld))->SetReadOnly(true);
        for (const char* veld : {"VWI_TEBETALEN", "VWI_BETAALD", "VWI_CORRECTIEPLAFONDBEDRAG"})
            d.FieldByName(S(veld))->SetDisplayFormat(S("#,##0.00"));
        d.FieldByName(S("VWI_INSCHRIJVINGOP"))->SetDisplayFormat(S("dd/mm/yyyy"));
        // The flag lives from this event until the next scroll, post, cancel or open. VoorPost
        // reads it to decide whether the placements have to be checked.
        d.FieldByName(S("VWI_INSCHRIJVINGOP"))->OnChange = [this](TField&) { FDatumGewijzigd = true; };
        if (FGrid != nullptr)
            FGrid->SetColumnOrder({S("VWI_INSCHRIJVINGOP"), S("VWI_OPLEIDING"), S("SC_OMSCHRIJVING"),
                                   S("VWI_TEBETALEN"), S("VWI_BETAALD"), S("VWI_INSHRIJVINGAFGEDRUKT"),
                                   S("VWI_WACHTLIJST"), S("VWI_BEVAFDRUK"), S("VWI_FBEVISBVV"),
                                   S("VWI_INSCHRIJFWIJZE"), S("VWI_OPLEIDINGMODULAIR")});
        Gescrold();
    };
    FCDS->AfterScroll = [this](TDataSet&) {
        FDatumGewijzigd = false;
        Gescrold();
    };
    FCDS->AfterPost = [this](TDataSet&) {
        FDatumGewijzigd = false;
        UpdateActies();
    };
    FCDS->AfterCancel = [this](TDataSet&) {
        FDatumGewijzigd = false;
        UpdateActies();
    };
    FCDS->AfterClose = [this](TDataSet&) { UpdateActies(); };
    // Under an institution browser the list, when filtered, keeps to the
    // browser's institutions.
    FCDS->OnFilterRecord = [this](TDataSet& d, bool& accept) {
        // Without an institution browser every row passes. With one that holds institutions 3 and
        // 7, a row of 7 is kept and a row of 9 is dropped.
        accept = FInstellingMaster == nullptr || FInstellingen.contains(d.FieldByName(S("IS_ID"))->AsInteger());
    };
    FDS = CreateDataSource(FCDS);
    FDS->OnStateChange = [this](TDataSource&) { UpdateActies(); };
    SetMainDataSource(FDS);
    SetMasterKey(FCDS, S("LL_ID"));
    SetStatusFields({S("VWI_INSCHRIJVINGOP"), S("VWI_OPLEIDING")});
    SetRecordDescriptionEvent(
        FCDS, [this](TDataSet& d) { return Inschrijfmomentvelden::Omschrijving(FNaamMaster, d, S(cPrefix)); });

    FInuit = CreateClientDataSet(S(cInuitProvider), S("CDSInuit"));
    FInuit->SetIDField(S("IU_ID"));
    FInuit->AddCalcField(S("SC_OMSCHRIJVING"), TFieldType::ftString, 120);
    FInuit->OnCalcFields = [](TDataSet& d) {
        d.FieldByName(S("SC_OMSCHRIJVING"))
            ->SetAsString(d.FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString() + S(" ")
                          + d.FieldByName(S("SC_NAAM"))->AsString());
    };

    FLoopbaan = CreateClientDataSet(S(cLoopbaanProvider), S("CDSLoopbaan"));
    FLoopbaan->SetIDField(S("VL_ID"));
    // Nothing is edited in this dataset; changes to career lines go through the dialogs and jobs,
    // after which the lines are read again.
    FLoopbaan->SetReadOnly(true);
    // Sorted on lesson start, so a freshly opened list stands on the earliest line.
    // VoerMaximumfactuurUit and WijzigTariefManueel rely on this: they read IMV_LESVAN without
    // sorting or moving first.
    FLoopbaan->SetIndexFieldNames(S("IMV_LESVAN"));
    FLoopbaan->AddCalcField(S("bIsNT2RG1"), TFieldType::ftBoolean);
    FLoopbaan->AddCalcField(S("bIsNT2TEST"), TFieldType::ftBoolean);
    FLoopbaan->OnCalcFields = [this](TDataSet& d) { BerekenLoopbaan(d); };
    // The enrolment is bound at the moment of opening. When FCDS moves on, open lines still belong
    // to the earlier enrolment until they are reloaded, which is why LoopbanenOpen compares the
    // two IDs.
    FLoopbaan->BeforeOpen = [this](TDataSet&) {
        FLoopbaan->ParamByName(S("VWI_ID"))->SetAsInteger(VeldInt("VWI_ID"));
    };
    FLoopbaan->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"VWK_CODE", "Klas"},
                            {"VWK_OMSCHRIJVING", "Klasomschrijving"},
                            {"VOM_CODE", "Module"},
                            {"VOM_OMSCHRIJVING", "Moduleomschrijving"},
                            {"VL_VAN", "Van"},
                            {"VL_TOT", "Tot"},
                            {"IMV_LESVAN", "Les van"},
                            {"IMV_LESTOT", "Les tot"},
                            {"VL_STOPZETTINGSDATUM", "Stopzetting"},
                            {"VTA_NAAM", "Tarief"},
                            {"VL_INSCHRIJVINGSGELD", "Inschrijvingsgeld"}});
        for (int i = 0; i < d.FieldCount(); ++i) {
            TField* veld = d.Fields(i);
            if (!QStringList{S("VWK_CODE"), S("VWK_OMSCHRIJVING"), S("VOM_CODE"), S("VOM_OMSCHRIJVING"), S("VL_VAN"),
                             S("VL_TOT"), S("IMV_LESVAN"), S("IMV_LESTOT"), S("VL_STOPZETTINGSDATUM"), S("VTA_NAAM"),
                             S("VL_INSCHRIJVINGSGELD")}
                     .contains(veld->FieldName()))
                veld->SetVisible(false);
        }
        d.FieldByName(S("VL_INSCHRIJVINGSGELD"))->SetDisplayFormat(S("#,##0.00"));
    };
    FDSLoopbaan = CreateDataSource(FLoopbaan);

    FOpleidingen = CreateClientDataSet(S(cOpleidingenProvider), S("CDSOpleidingen"));
    FOpleidingen->SetIDField(S("CIO_ID"));
    FOpleidingen->AddCalcField(S("CIO_TEKST"), TFieldType::ftString, 274);
    FOpleidingen->OnCalcFields = [](TDataSet& d) {
        d.FieldByName(S("CIO_TEKST"))
            ->SetAsString(d.FieldByName(S("VOO_CODE"))->AsString() + S(" ") + d.FieldByName(S("VOO_OMSCHRIJVING"))->AsString());
    };
    FVeldCaptions = Inschrijfmomentvelden::CaptionLijst(*this, cVeldCaptions);
    FVlagCaptions = Inschrijfmomentvelden::CaptionLijst(*this, cVlagCaptions);
    FUitgeschreven = CreateClientDataSet(S(cUitgeschrevenProvider), S("CDSUitgeschreven"));
    FParticipaties = CreateClientDataSet(S(cParticipatieProvider), S("CDSParticipaties"));
    FExportRef = CreateClientDataSet(S(cExportRefProvider), S("CDSExportRef"));
    FMeervoudig = CreateClientDataSet(S(cMeervoudigProvider), S("CDSControlePlaatsingen"));
    FTarieven = CreateClientDataSet(S(cTariefProvider), S("CDSTarieven"));

    AddFormLink(S(cLinkTeBetalen), S("Te betalen"), S("TVWOTeBetalenForm"));
    AddFormLink(S(cLinkBetalingen), S("Betalingen"), S("TVWOBetalingenForm"), true);
    AddFormLink(S(cLinkWizard), S("InschrijfWizard"), S("TVWOInschrijfWizardForm"));
    // The wizard makes sense only after an accepted class change, so its link is hidden.
    // LaunchLoopbaanBeheerder opens it by name and DoCreateLinkForm hands it its data.
    if (TQumoFormLink* link = FindFormLink(S(cLinkWizard))) {
        link->Hidden = true;
        link->Snapshot = true;
    }
    // DoBeforePrint compares these same names to decide which data a report needs, so a rename has
    // to go through the constants.
    AddReportDef(S(cBewijs), S("vwoinschrijving.arf"), true);
    AddReportDef(S(cVerlof), S("vwoeducverlof.arf"));
    AddReportDef(S(cKinderbijslag), S("KBblancoVWO.arf"));

    // The actions.
    const auto actie = [this](const char* caption, const char* naam, std::function<void()> doe) {
        // The connection outlives this lambda's parameters, so the work to do is captured by
        // value. Errors raised by an action surface through RunUserAction.
        auto* a = Named<QAction>(S(naam), S(caption), this);
        connect(a, &QAction::triggered, this, [doe] { RunUserAction(doe); });
        return a;
    };
    AMaximumfactuur = actie("&Maximumfactuur", "AMaximumfactuur", [this] { Maximumfactuur(); });
    AWijzigTarief = actie("Wijzig &tarief manueel", "AWijzigTarief", [this] { WijzigTariefManueel(); });
    AUitschrijven = actie("&Uitschrijven", "AUitschrijven",
                          [this] { LaunchLoopbaanBeheerder(TVWOLoopbaanBeheerderForm::ActieUitschrijven); });
    AKlaswissel = actie("Klaswissel", "AKlaswissel",
                        [this] { LaunchLoopbaanBeheerder(TVWOLoopbaanBeheerderForm::ActieKlaswissel); });
    ATenietDoen = actie("Uitschrijving &teniet doen", "ATenietDoen", [this] { TenietDoen(); });
    ATariefsuggestie = actie("Raadpleeg &Tariefsuggestie", "ATariefsuggestie", [this] { Tariefsuggestie(); });
    APlaatsingen = actie("Raadpleeg &Plaatsingen", "APlaatsingen", [this] { RaadpleegPlaatsingen(); });
    AMeervoudig = actie("Raadpleeg &Meervoudige Inschrijvingen", "AMeervoudig", [this] { MeervoudigeInschrijvingen(); });

    auto* layout = new QVBoxLayout(this);
    QToolBar* bar = CreateRecordToolBar(S("TBInschrijvingen"));
    bar->addSeparator();
    bar->addActions({AMaximumfactuur, AWijzigTarief, AUitschrijven, AKlaswissel, ATenietDoen});
    FDavinciKnop = Named<QToolButton>(S("BDavinci"), this);
    FDavinciKnop->setText(S("Davinci"));
    FDavinciKnop->setPopupMode(QToolButton::InstantPopup);
    FDavinciMenu = Named<QMenu>(S("PMDavinci"), FDavinciKnop);
    QMenu* inschrijvingen = FDavinciMenu->addMenu(S("Inschrijvingen"));
    inschrijvingen->setObjectName(S("PMInschrijvingen"));
    // AWijzigTarief is the same object as on the toolbar, so one setEnabled in UpdateActies serves
    // both places.
    inschrijvingen->addActions({ATariefsuggestie, APlaatsingen, AMeervoudig, AWijzigTarief});
    FDavinciKnop->setMenu(FDavinciMenu);
    bar->addWidget(FDavinciKnop);
    layout->addWidget(bar);

    FGrid = Named<TQumoDBgrid>(S("GRInschrijvingen"), this);
    FGrid->SetDataSource(FDS);
    FGrid->SetSearchField(S("VWI_INSCHRIJVINGOP"));
    FGrid->SetReadOnly(true);
    FGrid->OnDblClick = Guarded([this] { OpenFormLink(S(cLinkBetalingen)); });
    for (const char* veld : {"VWI_INSHRIJVINGAFGEDRUKT", "VWI_WACHTLIJST", "VWI_BEVAFDRUK", "VWI_FBEVISBVV"})
        FGrid->SetCheckBoxColumn(S(veld));
    FGrid->SetOnGetRowColor([this](const TGridRow& row) -> QColor { return Iscolor::SetISColorScheme(*FGrid, row, false); });
    layout->addWidget(FGrid, 1);

    FTabs = Named<QTabWidget>(S("PCInschrijving"), this);
    auto* moment = Named<QWidget>(S("TSInschrijving"), FTabs);
    auto* velden = new QGridLayout(moment);
    auto* links = new QFormLayout;
    FOpleiding = Named<TQumoLookupEdit>(S("LUOpleiding"), moment);
    FOpleiding->SetLookupDataSet(FOpleidingen, S("CIO_ID"), S("CIO_TEKST"));
    FOpleiding->Bind(FDS, S("VWI_VWOINGOPLEIDINGVARIANT_FK"));
    links->addRow(S("&Opleiding"), FOpleiding);
    FDatum = Inschrijfmomentvelden::VoegMomentRijenToe(links, moment, FDS, S(cPrefix), S(cInschrijfwijze));
    // The enrolment date travels to Davinci.
    FDatum->setStyleSheet(S("background-color: %1;").arg(Iscolor::ColorToQColor(Adminprefs::DavinciKleur()).name()));
    const auto vlag = [this, moment](const QString& tekst, int bit, const char* naam) {
        return Inschrijfmomentvelden::Vlag(moment, FDS, S(cPrefix), tekst, bit, S(naam));
    };
    links->addRow(QString(), vlag(S("Wachtlij&st"), cBitWachtlijst, "CBWachtlijst"));
    links->addRow(QString(), vlag(S("&BEV afgedrukt"), cBitBEVAfgedrukt, "CBBEVAfgedrukt"));
    links->addRow(QString(), vlag(S("&Model BVV"), cBitModelBVV, "CBModelBVV"));
    links->addRow(QString(), vlag(S("Bewijs afge&drukt"), cBitBewijsAfgedrukt, "CBBewijsAfgedrukt"));
    links->addRow(QString(), vlag(S("Semester mode&l"), cBitSemester, "CBSemester"));
    // These two flags are shown but cannot be changed here. The first one also blocks withdrawal
    // and class change in UpdateActies.
    for (const auto& [tekst, bit, naam] : {std::tuple{"Voortijdig uitgeschreven", cBitVoortijdig, "CBVoortijdig"},
                                           std::tuple{"Webinschrijving", cBitWebinschrijving, "CBWebinschrijving"}}) {
        TQumoDBCheckFlags* alleenLezen = vlag(S(tekst), bit, naam);
        alleenLezen->setEnabled(false);
        links->addRow(QString(), alleenLezen);
    }
    velden->addLayout(links, 0, 0);
    const Inschrijfmomentvelden::TVrijeVelden vrij = Inschrijfmomentvelden::MaakVrijeVelden(moment, FDS, S(cPrefix));
    FVeldLabels = vrij.Labels;
    FVlaggen = vrij.Vlaggen;
    FCaptionKnop = vrij.CaptionKnop;
    connect(FCaptionKnop, &QToolButton::clicked, this, Guarded([this] { LaadCaptions(); }));
    velden->addLayout(vrij.Layout, 0, 1);
    FTabs->addTab(moment, S("Inschrijfmoment"));
    FGridLoopbanen = Named<TQumoDBgrid>(S("GRLoopbanen"), FTabs);
    FGridLoopbanen->SetReadOnly(true);
    FGridLoopbanen->SetDataSource(FDSLoopbaan);
    FTabs->addTab(FGridLoopbanen, S("VWO loopbanen"));
    // Connected only after both tabs are in place: adding the first tab already changes the
    // current one, and that signal should not reach TabGewisseld.
    connect(FTabs, &QTabWidget::currentChanged, this, [this](int) { RunUserAction([this] { TabGewisseld(); }); });
    layout->addWidget(FTabs);
    // With the enrolments still closed, this starts the screen with all its own actions disabled.
    UpdateActies();
}

// Owns: the class-change job of the career manager (job 347) until the wizard completes it.
TVWOCursistVWOInschrijvingenForm::~TVWOCursistVWOInschrijvingenForm()
{
    SilenceData();
    // A value above 0 is a job from LaunchLoopbaanBeheerder that has not been cleaned yet, for
    // instance after a cancelled run, a withdrawal or a wizard that was left. A failure here is
    // swallowed, since an exception may not leave a destructor.
    if (FJobID > 0) {
        try {
            CleanJob(cJobInschrijfwizard, FJobID, QVariant());
        } catch (...) {
        }
    }
}

TSettingsFrameClass TVWOCursistVWOInschrijvingenForm::SettingsFrameClass() const
{
    return TSettingsFrameClass(std::function<TFormSettingsFrame*(QWidget*)>(
        [](QWidget* parent) -> TFormSettingsFrame* { return new TVWOCursistVWOInschrijvingenPrefsFrame(parent); }));
}

void TVWOCursistVWOInschrijvingenForm::InitDataModule()
{
    // Without a session, or with parameters of another type, the pointer is null and the export
    // stays off; export references are then -1.
    const auto* params = DMQumo() ? dynamic_cast<const TQumoadminDBParams*>(&DMQumo()->GetQumoDBParams()) : nullptr;
    FDoExportTallix = params != nullptr && params->DoExportTallix();
    // Rows of another institution stay visible but can be neither edited nor deleted. The cast
    // relies on the form passed in being this screen itself.
    OnCanEdit = [](TQumoDBForm& form) { return static_cast<TVWOCursistVWOInschrijvingenForm&>(form).EigenInstelling(); };
    OnCanDelete = [](TQumoDBForm& form) {
        return static_cast<TVWOCursistVWOInschrijvingenForm&>(form).EigenInstelling();
    };
}

QLabel* TVWOCursistVWOInschrijvingenForm::VrijVeldLabel(int nummer) const
{
    return Inschrijfmomentvelden::Nummer(FVeldLabels, nummer);
}

TQumoDBCheckFlags* TVWOCursistVWOInschrijvingenForm::Vlag(int bit) const
{
    return Inschrijfmomentvelden::Nummer(FVlaggen, bit);
}

// --- binding to the browser

void TVWOCursistVWOInschrijvingenForm::DoSetMasterBrowser(TDataSource* master)
{
    // These two sources come first because SchoolID, InstellingID and EigenInstelling all read
    // through them.
    FSchoolMaster = master != nullptr ? FindDataSourceWithField(master, S("SC_ID")) : nullptr;
    FInstellingMaster = master != nullptr ? FindDataSourceWithField(master, S("IS_CODE")) : nullptr;
    // Stays nullptr when the master holds no name (NaamMaster raises).
    FNaamMaster = nullptr;
    FNaamMaster = Inschrijfmomentvelden::NaamMaster(*this, master);
    FInstellingen.clear();
    if (FInstellingMaster != nullptr && FInstellingMaster->DataSet() != nullptr) {
        TDataSet* lijst = FInstellingMaster->DataSet();
        // Gathers the institutions of the browser for OnFilterRecord. The list is taken at the
        // moment of binding. The bookmark and the disabled controls keep the browser's own row and
        // display in place during the walk.
        if (lijst->Active() && lijst->FindField(S("IS_ID")) != nullptr) {
            const TBookmark plaats = lijst->GetBookmark();
            lijst->DisableControls();
            for (lijst->First(); !lijst->Eof(); lijst->Next())
                FInstellingen << lijst->FieldByName(S("IS_ID"))->AsInteger();
            lijst->GotoBookmark(plaats);
            lijst->EnableControls();
        }
    }
    if (FSchoolMaster != nullptr) {
        // The organised trainings follow the institution of the browser.
        FOpleidingen->Close();
        FOpleidingen->ParamByName(S("VP_ID"))->SetAsInteger(-1);
        // The institution browser goes first, then a source with IS_ID in the school's chain. The
        // trainings then follow that source as their master.
        TDataSource* instelling = FInstellingMaster != nullptr ? FInstellingMaster
                                                               : FindDataSourceWithField(FSchoolMaster, S("IS_ID"));
        if (instelling != nullptr) {
            FOpleidingen->SetMasterdataSource(instelling, S("IS_ID"));
        } else {
            // This point is reached only when neither source exists, so InstellingID finds nothing
            // either and returns -1.
            FOpleidingen->ParamByName(S("IS_ID"))->SetAsInteger(InstellingID());
            FOpleidingen->Open();
        }
        FCaptionKnop->setEnabled(true);
    } else {
        FOpleidingen->SetMasterdataSource(nullptr, QString());
        // LaadCaptions does nothing without a school, so its button is off as well.
        FCaptionKnop->setEnabled(false);
    }
    // The base class comes last: events it may raise while binding find the sources and
    // FInstellingen above already set for this master.
    TQumoDBForm::DoSetMasterBrowser(master);
}

// The value -1 stands for every way of having no value: no source, no dataset, closed, empty,
// field missing or null. Callers can thus test for an ID above 0 without checking the source
// themselves.
int TVWOCursistVWOInschrijvingenForm::MasterInt(TDataSource* bron, const char* field) const
{
    const TDataSet* ds = bron ? bron->DataSet() : nullptr;
    if (ds == nullptr || !ds->Active() || ds->IsEmpty())
        return -1;
    const TField* veld = ds->FindField(S(field));
    return veld && !veld->IsNull() ? veld->AsInteger() : -1;
}

int TVWOCursistVWOInschrijvingenForm::SchoolID() const
{
    return MasterInt(FSchoolMaster, "SC_ID");
}

// An institution browser has the last word: when it is present but has no current row, the result
// is -1 and the school's chain is not tried.
int TVWOCursistVWOInschrijvingenForm::InstellingID() const
{
    if (FInstellingMaster != nullptr)
        return MasterInt(FInstellingMaster, "IS_ID");
    TDataSource* bron = FSchoolMaster ? FindDataSourceWithField(FSchoolMaster, S("IS_ID")) : nullptr;
    return MasterInt(bron, "IS_ID");
}

// Read from the parameter rather than from a row, so the participant is also known while there are
// no enrolments yet.
int TVWOCursistVWOInschrijvingenForm::LeerlingID() const
{
    return FCDS->ParamByName(S("LL_ID"))->AsInteger();
}

// Gives -1 when there is no current enrolment or the field is missing or null. That -1 also
// travels on into job data and print parameters.
int TVWOCursistVWOInschrijvingenForm::VeldInt(const char* field) const
{
    if (!FCDS->Active() || FCDS->IsEmpty())
        return -1;
    const TField* veld = FCDS->FindField(S(field));
    return veld && !veld->IsNull() ? veld->AsInteger() : -1;
}

int TVWOCursistVWOInschrijvingenForm::SchoolVanInschrijving() const
{
    return VeldInt("IU_SCHOOL_FK");
}

// Without an institution browser every enrolment counts as own. The test for a value above 0
// matters when both sides are unknown: -1 equals -1, yet such a row must not count as own.
bool TVWOCursistVWOInschrijvingenForm::EigenInstelling() const
{
    if (FInstellingMaster == nullptr)
        return true;
    const int eigen = VeldInt("IS_ID");
    return eigen > 0 && eigen == InstellingID();
}

bool TVWOCursistVWOInschrijvingenForm::WijzigRecht() const
{
    return (RightsMask() & RightEdit) != 0;
}

bool TVWOCursistVWOInschrijvingenForm::Bewerkt() const
{
    return FCDS->Active() && (FCDS->State() == dsEdit || FCDS->State() == dsInsert);
}

// --- fields

void TVWOCursistVWOInschrijvingenForm::BerekenVelden(TDataSet& d)
{
    const int door = d.FieldByName(S("VWI_INSCHRIJVINGDOOR"))->AsInteger();
    QString naam = d.FieldByName(S("GB_NAAM"))->AsString();
    // Rows entered by the current user show the session's user name instead of GB_NAAM, so the
    // name is also there on a new row.
    if (TDMQumo* sessie = DMQumo(); sessie != nullptr && door != 0 && door == sessie->GetUserID())
        naam = sessie->GetUserName();
    // Cut to the 50 characters with which VWI_DOOR was declared.
    d.FieldByName(S("VWI_DOOR"))->SetAsString(naam.left(50));
    const QVariant inuit = d.FieldByName(S("VWI_INUIT_FK"))->Value();
    d.FieldByName(S("IU_ID"))->SetValue(inuit);
    // The school of the school enrolment, as the provider joins it.
    d.FieldByName(S("SC_OMSCHRIJVING"))->SetAsString(Inschrijfmomentvelden::SchoolTekst(d));
    // The enrolment's own institution, the one the server holds it to.
    d.FieldByName(S("IS_ID"))->SetValue(d.FieldByName(S("VWI_INSTELLING_FK"))->Value());
    d.FieldByName(S("VWI_OPLEIDING"))->SetAsString(Inschrijfmomentvelden::OpleidingTekst(d));
    d.FieldByName(S("VWI_OPLEIDINGID"))->SetValue(d.FieldByName(S("VOO_VWOOPLEIDING_FK"))->Value());
    // Only the exact text LINEAIR gives a minus; any other form, an empty one included, shows as
    // modular.
    d.FieldByName(S("VWI_OPLEIDINGMODULAIR"))
        ->SetAsString(d.FieldByName(S("VO_ORGANISATIEVORM"))->AsString() != S("LINEAIR") ? S("+") : S("-"));
    // The calculated booleans feed the check box columns of the grid. The stored value remains
    // VWI_FLAGS, which the check boxes on the first tab are bound to.
    d.FieldByName(S("VWI_WACHTLIJST"))->SetAsBoolean(Bit(d, cBitWachtlijst));
    d.FieldByName(S("VWI_BEVAFDRUK"))->SetAsBoolean(Bit(d, cBitBEVAfgedrukt));
    d.FieldByName(S("VWI_FBEVISBVV"))->SetAsBoolean(Bit(d, cBitModelBVV));
    d.FieldByName(S("VWI_INSHRIJVINGAFGEDRUKT"))->SetAsBoolean(Bit(d, cBitBewijsAfgedrukt));
    d.FieldByName(S("VWI_SEMESTER"))->SetAsBoolean(Bit(d, cBitSemester));
}

void TVWOCursistVWOInschrijvingenForm::BerekenLoopbaan(TDataSet& d)
{
    // The training's code is a number for the official trainings.
    const int vo = FCDS->Active() && !FCDS->IsEmpty() ? CodeGetal(FCDS->FieldByName(S("VO_CODE"))->AsString()) : -1;
    const QDate lesvan = d.FieldByName(S("IMV_LESVAN"))->AsDate();
    // Both the code and the date count: code 830 with lessons from 1 September 2023 gives true,
    // the same code with 31 August 2023 gives false. A line without a valid lesson start is never
    // marked.
    d.FieldByName(S("bIsNT2RG1"))
        ->SetAsBoolean((vo == 830 || vo == 1014) && lesvan.isValid() && lesvan >= QDate(2023, 9, 1));
    const QString code = d.FieldByName(S("VOM_CODE"))->AsString();
    d.FieldByName(S("bIsNT2TEST"))
        ->SetAsBoolean(code == S("70003374") || code == S("70003376") || code == S("70003378") || code == S("70003379"));
}

void TVWOCursistVWOInschrijvingenForm::NieuweInschrijving(TDataSet& d)
{
    if (FSchoolMaster != nullptr) {
        // The participant's school enrolments as they are now.
        FInuit->Close();
        FInuit->ParamByName(S("LL_ID"))->SetAsInteger(LeerlingID());
        FInuit->Open();
        // Asks for two fields at once: the school enrolment and, as a fallback, its institution.
        const QVariant inuit = FInuit->Lookup(S("SC_ID"), SchoolID(), S("IU_ID;IS_ID"));
        const QVariantList waarden = inuit.toList();
        // A match gives a list of exactly two values. No match converts to a list of another size
        // or to a null ID, and the new enrolment is refused, because it cannot exist without a
        // school enrolment.
        if (waarden.size() != 2 || waarden.at(0).isNull())
            Qumoutils::RaiseClientError(S("Interne fout: Kan de inschrijving voor de huidige school niet terugvinden"));
        d.FieldByName(S("VWI_INUIT_FK"))->SetValue(waarden.at(0));
        // The enrolment belongs to the institution of the browser when it
        // is one of the school's, else to the school's own.
        const int instelling = InstellingID();
        d.FieldByName(S("VWI_INSTELLING_FK"))->SetValue(instelling > 0 ? QVariant(instelling) : waarden.at(1));
    }
    // From here on the defaults apply with or without a school browser.
    d.FieldByName(S("VWI_LEERLING_FK"))->SetAsInteger(LeerlingID());
    d.FieldByName(S("VWI_INSCHRIJVINGOP"))->SetValue(QDateTime::currentDateTime());
    if (TDMQumo* sessie = DMQumo())
        d.FieldByName(S("VWI_INSCHRIJVINGDOOR"))->SetAsInteger(sessie->GetUserID());
    d.FieldByName(S("VWI_FLAGS"))->SetAsInteger(0);
}

// Guards the enrolment date just before the post; an exception raised here keeps the row from
// being saved.
void TVWOCursistVWOInschrijvingenForm::VoorPost(TDataSet&)
{
    // A new enrolment has no career lines yet, and an unchanged date needs no check, so both skip
    // the reload of the lines.
    if (!FDatumGewijzigd || FCDS->State() == dsInsert)
        return;
    // A created placement (status 3, 4 or 5) keeps the enrolment date.
    LoopbanenHerlaad();
    bool geweigerd = false;
    {
        // The block ends before LoopbanenTerug on purpose: the row and the sort order have to be
        // put back while the dataset is still open.
        TBewaar bewaar(FLoopbaan);
        for (FLoopbaan->First(); !FLoopbaan->Eof(); FLoopbaan->Next()) {
            const TField* status = FLoopbaan->FieldByName(S("ID_STATUSOBJECT"));
            if (!status->IsNull() && status->AsInteger() >= 3 && status->AsInteger() <= 5)
                geweigerd = true;
        }
    }
    LoopbanenTerug();
    // Raised only after the lines have been handed back, so a refusal leaves them as the current
    // tab wants them.
    if (geweigerd)
        Qumoutils::RaiseClientError(cDatumGeweigerd);
}

// --- scrolling and enabling

void TVWOCursistVWOInschrijvingenForm::Gescrold()
{
    // Another institution's enrolment opens no linked screen.
    const bool eigen = !FCDS->Active() || FCDS->IsEmpty() || EigenInstelling();
    // With a closed or empty list both links stay available; only a row of another institution
    // turns them off.
    for (const char* naam : {cLinkTeBetalen, cLinkBetalingen})
        if (TQumoFormLink* link = FindFormLink(S(naam)))
            link->Available = eigen;
    // The lines follow the row only while their tab is shown. Otherwise they are loaded on demand,
    // which saves a read for each scroll.
    if (LoopbanenGetoond())
        LoopbanenHerlaad();
    UpdateActies();
}

void TVWOCursistVWOInschrijvingenForm::UpdateActies()
{
    // The basis for every action here: there is a current enrolment and it belongs to the
    // browser's institution.
    const bool a = FCDS->Active() && !FCDS->IsEmpty() && EigenInstelling();
    // Withdrawal and class change also need a row that is not being edited and was not already
    // left early. Because a is tested first, Bit never reads an empty dataset.
    const bool b = a && !Bewerkt() && !Bit(*FCDS, cBitVoortijdig);
    AMaximumfactuur->setEnabled(a);
    AWijzigTarief->setEnabled(a);
    AUitschrijven->setEnabled(b);
    AKlaswissel->setEnabled(b);
    ATenietDoen->setEnabled(a);
    // This consultation and the one on multiple enrolments can end in a tariff correction, so they
    // ask for the edit right too. The consultation of placements in between changes nothing on the
    // enrolment.
    ATariefsuggestie->setEnabled(a && WijzigRecht());
    APlaatsingen->setEnabled(a);
    AMeervoudig->setEnabled(a && WijzigRecht());
    UpdateRecordActions();
}

// --- the career lines

bool TVWOCursistVWOInschrijvingenForm::LoopbanenGetoond() const
{
    // The check for null covers events that arrive before the tabs have been created.
    return FTabs != nullptr && FTabs->currentWidget() == FGridLoopbanen;
}

// Entering the tab reads the lines afresh; leaving it closes them.
void TVWOCursistVWOInschrijvingenForm::TabGewisseld()
{
    if (LoopbanenGetoond())
        LoopbanenHerlaad();
    else
        FLoopbaan->Close();
}

// Always goes back to the server, which is needed after a dialog or job may have changed lines.
// LoopbanenOpen is the variant that settles for lines already there.
void TVWOCursistVWOInschrijvingenForm::LoopbanenHerlaad()
{
    FLoopbaan->Close();
    FLoopbaan->Open();
}

// Keeps open lines when they belong to the current enrolment and reloads them otherwise, so that
// callers never work on the lines of a previous row.
void TVWOCursistVWOInschrijvingenForm::LoopbanenOpen()
{
    if (!FLoopbaan->Active() || FLoopbaan->ParamByName(S("VWI_ID"))->AsInteger() != VeldInt("VWI_ID"))
        LoopbanenHerlaad();
}

// Ends the temporary use of the lines: they close unless their tab is shown. With the tab shown
// this does nothing, so it can be called in either case.
void TVWOCursistVWOInschrijvingenForm::LoopbanenTerug()
{
    if (!LoopbanenGetoond())
        FLoopbaan->Close();
}

// Reads all enrolments again and returns to the given one. When that one is gone or filtered out,
// the list stays where the reopening left it, so callers that depend on the row compare VWI_ID
// afterwards.
void TVWOCursistVWOInschrijvingenForm::Herlees(int vwiID)
{
    FCDS->Close();
    FCDS->Open();
    if (vwiID > 0)
        FCDS->Locate(S("VWI_ID"), vwiID);
    if (LoopbanenGetoond())
        LoopbanenHerlaad();
    UpdateActies();
}

// --- the maximum invoice

void TVWOCursistVWOInschrijvingenForm::VoerMaximumfactuurUit()
{
    // The career list is opened when closed: it then stands on the line
    // with the earliest lesson start.
    const bool wasOpen = FLoopbaan->Active();
    LoopbanenOpen();
    // Without career lines the enrolment owes nothing to check.
    if (FLoopbaan->IsEmpty()) {
        if (!wasOpen)
            LoopbanenTerug();
        return;
    }
    // The job reads these values by position: lesson start, training, participant, school,
    // enrolment. Keep that order.
    const QVariant data = CreateJobData({FLoopbaan->FieldByName(S("IMV_LESVAN"))->AsDate(), VeldInt("VWI_OPLEIDINGID"),
                                         LeerlingID(), SchoolVanInschrijving(), VeldInt("VWI_ID")});
    ExecuteJob(cJobMaximumFactuur, -1, data);
    // The job may have changed amounts on the lines. Lines that were open are therefore reread,
    // and lines opened just for this go back.
    if (wasOpen)
        LoopbanenHerlaad();
    else
        LoopbanenTerug();
}

// The ID is read before the job, because Herlees closes the dataset and with it the current row.
void TVWOCursistVWOInschrijvingenForm::ControleerMaximumfactuur()
{
    const int vwi = VeldInt("VWI_ID");
    VoerMaximumfactuurUit();
    Herlees(vwi);
}

void TVWOCursistVWOInschrijvingenForm::Maximumfactuur()
{
    // The job works on stored data, so pending edits are saved first. That post runs VoorPost,
    // which may refuse a changed date and so stop the action here.
    if (Bewerkt())
        FCDS->Post();
    if (!FCDS->Active() || FCDS->IsEmpty())
        return;
    ControleerMaximumfactuur();
}

// --- the fee

void TVWOCursistVWOInschrijvingenForm::WijzigTariefManueel()
{
    // Saves pending edits first, since the enrolments are reread after the dialog.
    if (Bewerkt())
        FCDS->Post();
    TDMQumo* sessie = DMQumo();
    if (sessie == nullptr || !FCDS->Active() || FCDS->IsEmpty())
        return;
    const int vwi = VeldInt("VWI_ID");
    const bool wasOpen = FLoopbaan->Active();
    LoopbanenOpen();
    // The lesson start sets the filter date of the dialog. Without lines it stays invalid, and the
    // dialog keeps its own date.
    const QDate start = FLoopbaan->IsEmpty() ? QDate() : FLoopbaan->FieldByName(S("IMV_LESVAN"))->AsDate();
    if (!wasOpen)
        LoopbanenTerug();
    TVWOSelectVrijstellingIGForm dialoog(this);
    if (start.isValid())
        dialoog.SetFilterDatum(start);
    dialoog.InitDataModule(*sessie);
    dialoog.SetOIID(vwi);
    if (dialoog.exec() != QDialog::Accepted)
        return;
    Herlees(vwi);
    FLoopbaan->Close();
    // Only a real correction can change what is owed, so the maximum invoice is left alone
    // otherwise.
    if (dialoog.HasCorrection())
        ControleerMaximumfactuur();
    FCDS->Locate(S("VWI_ID"), vwi);
}

// --- withdrawal and class change

void TVWOCursistVWOInschrijvingenForm::LaunchLoopbaanBeheerder(int actie)
{
    TDMQumo* sessie = DMQumo();
    if (sessie == nullptr || !FCDS->Active() || FCDS->IsEmpty())
        return;
    const int vwi = VeldInt("VWI_ID");
    // A new job for the run; one the wizard did not complete goes first.
    if (FJobID > 0) {
        CleanJob(cJobInschrijfwizard, FJobID, QVariant());
        FJobID = 0;
    }
    // Kept in a member because the job has to outlive this method: the wizard uses it after a
    // class change, and KlaswisselOK, the next launch or the destructor cleans it.
    FJobID = GetJobID();
    QStringList selectie;
    // The selection handed to the manager holds all lines of the enrolment, read afresh so that
    // none added or removed elsewhere is missed.
    LoopbanenHerlaad();
    {
        TBewaar bewaar(FLoopbaan);
        for (FLoopbaan->First(); !FLoopbaan->Eof(); FLoopbaan->Next())
            selectie << FLoopbaan->FieldByName(S("VL_ID"))->AsString();
    }
    LoopbanenTerug();
    TVWOLoopbaanBeheerderForm beheerder(this);
    // Handed over as a function, so that a new export reference is drawn only when it is called.
    // The value -1 means that nothing is exported.
    const auto referentie = [this] {
        FExportReferentie = FDoExportTallix ? Loopbaanvoorkeuren::NieuweExportReferentie(*FExportRef) : -1;
        return FExportReferentie;
    };
    Loopbaanvoorkeuren::BereidBeheerderVoor(beheerder, *sessie, *this, actie, selectie, FJobID, vwi, *this, referentie);
    // After a cancel the job ID stays set; the next launch or the destructor cleans it.
    if (beheerder.exec() != QDialog::Accepted)
        return;
    if (actie == TVWOLoopbaanBeheerderForm::ActieKlaswissel) {
        // Noted before the link is opened, because DoCreateLinkForm reads it while the wizard is
        // being created.
        FKlaswisselDatum = beheerder.KlaswisselDatum();
        const TQumoFormLink* wizard = nullptr;
        for (const TQumoFormLink& link : FormLinks())
            if (link.Name.compare(S(cLinkWizard), Qt::CaseInsensitive) == 0)
                wizard = &link;
        if (wizard != nullptr)
            OpenFormLink(wizard->Name);
        // A class change is not finished here: the wizard carries on, and its closing triggers the
        // reread.
        return;
    }
    // A withdrawal changes amounts: the maximum invoice of this enrolment,
    // and of every enrolment when the list no longer stands on it.
    ControleerMaximumfactuur();
    if (VeldInt("VWI_ID") != vwi) {
        for (FCDS->First(); !FCDS->Eof(); FCDS->Next()) {
            // VoerMaximumfactuurUit needs the current row, so the row is noted before and looked
            // up again after the job. That way Next goes on from the enrolment just handled.
            const int id = VeldInt("VWI_ID");
            VoerMaximumfactuurUit();
            FCDS->Locate(S("VWI_ID"), id);
        }
        Herlees(vwi);
    }
}

void TVWOCursistVWOInschrijvingenForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    if (link.Name.compare(S(cLinkWizard), Qt::CaseInsensitive) != 0)
        return;
    // A form of another class registered under this link is left as the base class made it.
    auto* wizard = dynamic_cast<TVWOInschrijfWizardForm*>(&form);
    if (wizard == nullptr)
        return;
    Loopbaanvoorkeuren::TKlaswissel klaswissel;
    // The participant of the browser goes first; the parameter of the enrolments serves when the
    // browser has no usable LL_ID.
    klaswissel.LeerlingID = MasterInt(FNaamMaster, "LL_ID") > 0 ? MasterInt(FNaamMaster, "LL_ID") : LeerlingID();
    klaswissel.InschrijfDatum = FCDS->FieldByName(S("VWI_INSCHRIJVINGOP"))->AsDate();
    klaswissel.KlaswisselDatum = FKlaswisselDatum;
    klaswissel.JobID = FJobID;
    klaswissel.InstellingID = InstellingID();
    // The enrolments are read again when the wizard closes, whatever its
    // outcome (the wizard's own handlers of its end run first).
    const int vwi = VeldInt("VWI_ID");
    // The first callback runs when the class change is completed and cleans the job, the second
    // when the wizard closes. The enrolment ID is captured by value, as the list may stand on
    // another row by then.
    Loopbaanvoorkeuren::KoppelKlaswisselWizard(*this, *wizard, klaswissel, [this] { KlaswisselOK(); },
                                               [this, vwi] { Herlees(vwi); });
}

// The ID is reset only after the cleaning, so that the destructor or a next launch does not clean
// the same job twice. When CleanJob raises, the ID remains and is tried again later.
void TVWOCursistVWOInschrijvingenForm::KlaswisselOK()
{
    if (FJobID > 0)
        CleanJob(cJobInschrijfwizard, FJobID, QVariant());
    FJobID = 0;
}

// --- undoing a withdrawal

void TVWOCursistVWOInschrijvingenForm::TenietDoen()
{
    TDMQumo* sessie = DMQumo();
    if (sessie == nullptr || !FCDS->Active() || FCDS->IsEmpty())
        return;
    const int vwi = VeldInt("VWI_ID");
    QList<int> loopbanen;
    // The lines are read afresh, so the dialog gets the VL_IDs as they are stored now.
    LoopbanenHerlaad();
    {
        TBewaar bewaar(FLoopbaan);
        for (FLoopbaan->First(); !FLoopbaan->Eof(); FLoopbaan->Next())
            loopbanen << FLoopbaan->FieldByName(S("VL_ID"))->AsInteger();
    }
    LoopbanenTerug();
    int aantal = 0;
    // Asks the server how many withdrawn lines there are. A failed query counts as zero, so the
    // user then gets the message that nothing can be undone.
    try {
        FUitgeschreven->Close();
        FUitgeschreven->ParamByName(S("vwi_id"))->SetAsInteger(vwi);
        FUitgeschreven->Open();
        aantal = FUitgeschreven->IsEmpty() ? 0 : FUitgeschreven->FieldByName(S("AANTAL"))->AsInteger();
        FUitgeschreven->Close();
    } catch (const std::exception&) {
        aantal = 0;
    }
    if (aantal == 0) {
        Qumodlg::ShowMessage(cGeenUitgeschreven);
        return;
    }
    // Drawn only once there is something to undo, so that no reference is requested in vain.
    const int referentie = FDoExportTallix ? Loopbaanvoorkeuren::NieuweExportReferentie(*FExportRef) : -1;
    TVWOCancelUitschrijvingForm dialoog(this);
    dialoog.SetLoopbanen(loopbanen);
    dialoog.SetVanuitLoopbaan(false);
    dialoog.InitDataModule(*sessie);
    dialoog.SetAantal(aantal);
    dialoog.SetVWIID(vwi);
    dialoog.SetExportReferentie(referentie);
    if (dialoog.exec() != QDialog::Accepted)
        return;
    // The reread comes first, because the maximum invoice takes its data from the current
    // enrolment.
    Herlees(vwi);
    ControleerMaximumfactuur();
}

// --- the Davinci consultations

void TVWOCursistVWOInschrijvingenForm::Tariefsuggestie()
{
    TDMQumo* sessie = DMQumo();
    if (sessie == nullptr || !FCDS->Active() || FCDS->IsEmpty())
        return;
    const int vwi = VeldInt("VWI_ID");
    const bool wasOpen = FLoopbaan->Active();
    LoopbanenOpen();
    // 1. The later of the enrolment date and the first line's enrolment date.
    QDate inschrijving = FCDS->FieldByName(S("VWI_INSCHRIJVINGOP"))->AsDate();
    QDate start;
    {
        // Sorting on another field is temporary: at the end of this block the lines are back in
        // order of lesson start and on their earlier row.
        TBewaar bewaar(FLoopbaan);
        FLoopbaan->SetIndexFieldNames(S("VL_INSCHRIJVINGSDATUM"));
        FLoopbaan->First();
        if (!FLoopbaan->IsEmpty()) {
            const QDate lijn = FLoopbaan->FieldByName(S("VL_INSCHRIJVINGSDATUM"))->AsDate();
            // Takes the line's date unless it is earlier. With an enrolment on 1 September, a
            // first line of 10 September gives 10 September, and one of 20 August leaves 1
            // September.
            if (lijn.isValid() && !(lijn < inschrijving))
                inschrijving = lijn;
        }
    }
    // 2. The earliest lesson start.
    {
        // Sorted explicitly, so the result does not depend on the row or order that an already
        // open list was left in.
        TBewaar bewaar(FLoopbaan);
        FLoopbaan->SetIndexFieldNames(S("IMV_LESVAN"));
        FLoopbaan->First();
        if (!FLoopbaan->IsEmpty())
            start = FLoopbaan->FieldByName(S("IMV_LESVAN"))->AsDate();
    }
    if (!wasOpen)
        LoopbanenTerug();
    // 3.
    TIDList opleidingen;
    // The list stays empty when the enrolment has no organised training.
    if (VeldInt("VWI_VWOINGOPLEIDINGVARIANT_FK") > 0)
        opleidingen.Add(VeldInt("VWI_VWOINGOPLEIDINGVARIANT_FK"));
    TVWORaadpleegTariefForm dialoog(this);
    dialoog.Init(QString(), LeerlingID(), vwi, inschrijving, start, opleidingen, sessie);
    if (dialoog.ShowModal() != mrOk)
        return;
    // 4.
    int tarief = -1;
    TQumoClientDataSet* suggesties = dialoog.CDSTariefSuggestiesVolledig();
    // Stops at the first suggestion marked with a plus; later marked rows are not looked at.
    if (suggesties->Active())
        for (suggesties->First(); !suggesties->Eof() && tarief < 0; suggesties->Next())
            if (suggesties->FieldByName(S("J_SELECTED"))->AsString() == S("+"))
                tarief = suggesties->FieldByName(S("TARIEFID"))->AsInteger();
    if (tarief < 0)
        return;
    // The result tells whether the tariff was really corrected, and only then is the maximum
    // invoice checked again.
    const bool gecorrigeerd = Dlgvwoselectvrijstellingig::CorrectIGVWOInschrijving(tarief, vwi, *sessie);
    Herlees(vwi);
    FLoopbaan->Close();
    if (gecorrigeerd)
        ControleerMaximumfactuur();
}

void TVWOCursistVWOInschrijvingenForm::RaadpleegPlaatsingen()
{
    TDMQumo* sessie = DMQumo();
    // A session is all this needs: placements belong to the participant, so they can be consulted
    // without a current enrolment.
    if (sessie == nullptr)
        return;
    TVWORaadpleegPlaatsingenForm dialoog(this);
    dialoog.Init(QString(), InstellingID(), LeerlingID(), sessie);
    dialoog.ShowModal();
    if (TQumoClientDataSet* lijst = dialoog.CDSResultaat(); lijst != nullptr && lijst->Active()) {
        lijst->Close();
        lijst->Open();
    }
}

void TVWOCursistVWOInschrijvingenForm::MeervoudigeInschrijvingen()
{
    TDMQumo* sessie = DMQumo();
    if (sessie == nullptr || !FCDS->Active() || FCDS->IsEmpty())
        return;
    const int vwi = VeldInt("VWI_ID");
    const bool wasOpen = FLoopbaan->Active();
    LoopbanenOpen();
    // 1. Each module variant once, with the first description met.
    QStringList codes;
    QStringList omschrijvingen;
    bool nt2Rg1 = false;
    bool nt2Test = false;
    {
        // The block keeps codes and omschrijvingen in step, index for index; the counts below rely
        // on that. Lines of the same module variant add one entry only.
        TBewaar bewaar(FLoopbaan);
        for (FLoopbaan->First(); !FLoopbaan->Eof(); FLoopbaan->Next()) {
            const QString code = FLoopbaan->FieldByName(S("VOM_CODE"))->AsString();
            if (!codes.contains(code)) {
                codes << code;
                omschrijvingen << FLoopbaan->FieldByName(S("VOM_OMSCHRIJVING"))->AsString();
            }
            // One matching line is enough to set either mark for the whole enrolment.
            nt2Rg1 = nt2Rg1 || FLoopbaan->FieldByName(S("bIsNT2RG1"))->AsBoolean();
            nt2Test = nt2Test || FLoopbaan->FieldByName(S("bIsNT2TEST"))->AsBoolean();
        }
    }
    // Without lines there is nothing to count, so no job is started.
    if (codes.isEmpty()) {
        if (!wasOpen)
            LoopbanenTerug();
        return;
    }
    // 2.
    const int jobID = GetJobID();
    // Built outside the try block because CleanJob needs the same data afterwards.
    const QVariant data = CreateJobData({InstellingID(), sessie->DatabaseName(), QString(), LeerlingID()});
    try {
        ExecuteJob(cJobPlaatsingen, jobID, data);
        // 3.
        const int vanaf = Dbchecks::GetSchooljaarFrom(FCDS->FieldByName(S("VWI_INSCHRIJVINGOP"))->AsDate()) - 6;
        FMeervoudig->Close();
        FMeervoudig->ParamByName(S("JOBID"))->SetAsInteger(jobID);
        FMeervoudig->ParamByName(S("JOBTYPE"))->SetAsInteger(cJobPlaatsingen);
        FMeervoudig->ParamByName(S("TypeRecord"))->SetAsInteger(0);
        // Sent as text. The value is the school year of the enrolment date less six, so 2025 asks
        // for enrolments from 2019 on.
        FMeervoudig->ParamByName(S("VanafSchooljaarInschrijving"))->SetAsString(QString::number(vanaf));
        FMeervoudig->Open();
        // 4.
        QString bericht = cKop;
        QList<int> aantallen;
        bool teVaak = false;
        if (FMeervoudig->IsEmpty()) {
            bericht += S("\r\n  Geen inschrijvingen gevonden");
        } else {
            for (int i = 0; i < codes.size(); ++i) {
                int n = 0;
                // The whole result is walked once per module code. Codes are compared as text, so
                // they have to match exactly.
                for (FMeervoudig->First(); !FMeervoudig->Eof(); FMeervoudig->Next())
                    if (FMeervoudig->FieldByName(S("VOM_CODE"))->AsString() == codes.at(i))
                        ++n;
                bericht += S("\r\n aantal: %1 : %2").arg(n).arg(omschrijvingen.at(i));
                // Follows the order of codes, since AutomatischAanpassen finds the count of a line
                // through the index of its code. With an empty result the list stays empty, but
                // then teVaak is false and it is not used.
                aantallen << n;
                // More than three means four or more. When the enrolment holds a test module, two
                // are already too many: a count of 2 asks the question with nt2Test and not
                // without it.
                if (n > 3 || (nt2Test && n > 1))
                    teVaak = true;
            }
        }
        FMeervoudig->Close();
        // 5.
        if (!teVaak) {
            Qumodlg::QumoMessage(bericht);
        } else {
            if (nt2Rg1)
                bericht += cNt2Waarschuwing;
            bericht += S("\r\n  Wilt u het tarief automatisch aanpassen?");
            // No and Cancel both leave the tariffs as they are.
            if (Qumodlg::MessageDlg(bericht, mtConfirmation, mbYesNoCancel) == mrYes)
                AutomatischAanpassen(codes, aantallen, nt2Test);
        }
    } catch (const std::exception& e) {
        // 6. The check informs: its errors are shown, never passed on.
        const auto* fout = dynamic_cast<const Exception*>(&e);
        Qumodlg::QumoMessage(fout ? fout->Message() : QString::fromUtf8(e.what()));
    }
    // Stands apart from the block above, so the job is cleaned after a failed check as well. An
    // error in the cleaning is shown and does not stop the steps below.
    try {
        CleanJob(cJobPlaatsingen, jobID, data);
    } catch (const std::exception& e) {
        const auto* fout = dynamic_cast<const Exception*>(&e);
        Qumodlg::QumoMessage(fout ? fout->Message() : QString::fromUtf8(e.what()));
    }
    // Rereading during the adjustment may have moved the list to another enrolment.
    if (FCDS->Active() && VeldInt("VWI_ID") != vwi)
        FCDS->Locate(S("VWI_ID"), vwi);
    if (!wasOpen)
        LoopbanenTerug();
}

// Expects the lines of the current enrolment to be open, as MeervoudigeInschrijvingen leaves them,
// and codes and aantallen to run parallel.
void TVWOCursistVWOInschrijvingenForm::AutomatischAanpassen(const QStringList& codes, const QList<int>& aantallen,
                                                            bool nt2Test)
{
    TDMQumo* sessie = DMQumo();
    if (sessie == nullptr)
        return;
    const int vwi = VeldInt("VWI_ID");
    FTarieven->Close();
    FTarieven->Open();
    // Holds what is needed of a line, copied beforehand: the corrections below do not depend on
    // the position of FLoopbaan, which Herlees later reads again.
    struct TLijn
    {
        int VL = -1;
        QString Code;
        double Bedrag = 0;
        QDate Lesvan;
        QString Module;
    };
    QList<TLijn> lijnen;
    {
        TBewaar bewaar(FLoopbaan);
        for (FLoopbaan->First(); !FLoopbaan->Eof(); FLoopbaan->Next())
            lijnen << TLijn{FLoopbaan->FieldByName(S("VL_ID"))->AsInteger(), FLoopbaan->FieldByName(S("VTA_CODE"))->AsString(),
                            FLoopbaan->FieldByName(S("VTA_BEDRAGVOORCURSISTEN"))->AsFloat(),
                            FLoopbaan->FieldByName(S("IMV_LESVAN"))->AsDate(), FLoopbaan->FieldByName(S("VOM_CODE"))->AsString()};
    }
    // Becomes true as soon as one line is corrected, so that the maximum invoice runs once at the
    // end and not after each line.
    bool gewijzigd = false;
    QStringList ontbrekend;
    for (const TLijn& lijn : std::as_const(lijnen)) {
        const int index = codes.indexOf(lijn.Module);
        // A module that was not counted gives 0 and is passed over by the next test.
        const int n = index >= 0 ? aantallen.value(index) : 0;
        const int huidige = CodeGetal(lijn.Code);
        // Lines of modules counted fewer than four times stay as they are, and so do lines that
        // already carry a code from 60 to 63. With a count of 5, code 61 is skipped and code 59
        // goes on.
        if (n < 4 || (huidige >= 60 && huidige <= 63))
            continue;
        // 1.
        QString doel;
        // With a test module, codes 59, 99 and 127 lead to 128 and all others to 129. Without one
        // the present amount decides: a line that costs something goes to 60, a free one to 62.
        if (nt2Test)
            doel = (huidige == 59 || huidige == 99 || huidige == 127) ? S("128") : S("129");
        else
            doel = lijn.Bedrag != 0 ? S("60") : S("62");
        // 2. A school without the target tariff keeps the line as it is
        // and is told which code it lacks.
        if (!FTarieven->Locate(S("VTA_CODE"), doel)) {
            // Noted once per code, so the user gets one message for it however many lines are
            // concerned.
            if (!ontbrekend.contains(doel))
                ontbrekend << doel;
            continue;
        }
        // The Locate above has put FTarieven on the target code. From there the tariff valid at
        // the start of the lesson's first day is taken, because an empty time stands for midnight.
        const TTarief tarief = Vwocommon::GetGeldigVWOTarief(*FTarieven, FTarieven->FieldByName(S("VTA_ID"))->AsInteger(),
                                                              QDateTime(lijn.Lesvan, QTime()));
        // 3.
        if (Dlgvwoselectvrijstellingig::CorrectIGVWOInschrijving(tarief.ID, vwi, *sessie, lijn.VL))
            gewijzigd = true;
    }
    FTarieven->Close();
    Herlees(vwi);
    LoopbanenOpen();
    if (gewijzigd)
        ControleerMaximumfactuur();
    // Shown last, when the corrections that were possible are already done and reread.
    for (const QString& code : std::as_const(ontbrekend))
        Qumodlg::QumoMessage(S("De school heeft geen tarief met code %1: de loopbanen die dat tarief nodig hebben "
                               "werden niet aangepast.")
                                 .arg(code));
}

// --- deleting

bool TVWOCursistVWOInschrijvingenForm::ConfirmDelete(TDataSet& dataSet)
{
    // Uses the row about to be deleted, passed in by the caller.
    FParticipaties->Close();
    FParticipaties->ParamByName(S("vwi_id"))->SetAsInteger(dataSet.FieldByName(S("VWI_ID"))->AsInteger());
    FParticipaties->Open();
    const bool leeg = FParticipaties->IsEmpty();
    FParticipaties->Close();
    // Linked participations rule out deletion, so the question is not even asked then. Otherwise
    // only an explicit Yes lets it go on.
    if (!leeg) {
        Qumodlg::ShowMessage(cWisGeweigerd);
        return false;
    }
    return Qumodlg::MessageDlg(cWisVraag, mtWarning, {mbYes, mbNo}) == mrYes;
}

// --- captions

void TVWOCursistVWOInschrijvingenForm::LaadCaptions()
{
    // Captions are kept per institution and are loaded only under a school browser. The button and
    // showEvent observe the same condition.
    if (FSchoolMaster == nullptr)
        return;
    const int instelling = InstellingID();
    for (TInstellingParamClientDataset* lijst : {FVeldCaptions, FVlagCaptions}) {
        lijst->Close();
        lijst->ParamByName(S("IS_ID"))->SetValue(instelling);
        lijst->RefreshCache();
        lijst->Open();
    }
    // Captions are numbered from 1 to 5 and the lists from 0 to 4, so caption 1 goes to entry 0.
    // Both lists need at least five entries, as at() does not allow an index beyond the end.
    for (int n = 1; n <= 5; ++n) {
        FVlaggen.at(n - 1)->setText(Vrijveldcaptions::CaptionVoorNummer(*FVlagCaptions, n));
        FVeldLabels.at(n - 1)->setText(Vrijveldcaptions::CaptionVoorNummer(*FVeldCaptions, n));
    }
}

void TVWOCursistVWOInschrijvingenForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored, and need no new load.
    if (!event->spontaneous())
        RunUserAction([this] {
            if (FSchoolMaster != nullptr)
                LaadCaptions();
            UpdateActies();
        });
}

// --- settings and printing

void TVWOCursistVWOInschrijvingenForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    TLoopbaanVoorkeuren::Bewaar(ini, section, S(cKlaswisselSleutel));
}

void TVWOCursistVWOInschrijvingenForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Settings under the old section are moved first, so that the read below already finds them in
    // their new place.
    MoveOldSettings(ini, S("Settings"), section, Sleutels(S(cKlaswisselSleutel)));
    TLoopbaanVoorkeuren::Lees(ini, section, S(cKlaswisselSleutel));
}

bool TVWOCursistVWOInschrijvingenForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    // The leave report has its own preparation, which can refuse the print. The other two only
    // need the lines of the current enrolment to be open.
    if (reportName == S(cVerlof))
        VoorVerlofAfdruk();
    else if (reportName == S(cBewijs) || reportName == S(cKinderbijslag))
        LoopbanenOpen();
    return true;
}

void TVWOCursistVWOInschrijvingenForm::DoAfterPrint(const QString& reportName)
{
    TQumoDBForm::DoAfterPrint(reportName);
    // The lines the print read go back to the tab's rule.
    LoopbanenTerug();
}

// Reports can read the career lines and the school enrolments beside the main dataset.
// DoBeforePrint sees to it that the lines are open for the reports it knows.
QList<TDataSet*> TVWOCursistVWOInschrijvingenForm::ExtraReportDataSets() const
{
    return {FLoopbaan, FInuit};
}

void TVWOCursistVWOInschrijvingenForm::VoorVerlofAfdruk()
{
    if (!FCDS->Active() || FCDS->IsEmpty())
        return;
    LoopbanenHerlaad();
    // Counts the lines that allow leave, those with bit 2 of IMV_FLAGS clear. Flags 3 (binary 011)
    // count, flags 5 (binary 101) do not.
    int mogelijk = 0;
    {
        TBewaar bewaar(FLoopbaan);
        for (FLoopbaan->First(); !FLoopbaan->Eof(); FLoopbaan->Next())
            if ((FLoopbaan->FieldByName(S("IMV_FLAGS"))->AsInteger() & cIMVGeenVerlof) == 0)
                ++mogelijk;
    }
    // One suitable line is enough. Without any, the lines are handed back first and the exception
    // then stops the print before the enrolment is marked.
    if (mogelijk == 0) {
        LoopbanenTerug();
        Qumoutils::RaiseClientError(cGeenVerlof);
    }
    // Marks the enrolment as printed and saves it before the report runs. The OR keeps the other
    // flags: 1 becomes 2049, and 2049 stays 2049 on a second print.
    FCDS->Edit();
    FCDS->FieldByName(S("VWI_FLAGS"))->SetAsInteger(FCDS->FieldByName(S("VWI_FLAGS"))->AsInteger() | (1 << cBitBEVAfgedrukt));
    FCDS->Post();
    // The print reads the lines of the enrolment.
    LoopbanenOpen();
}

void TVWOCursistVWOInschrijvingenForm::DoOnGetPrintParams(QStringList& params)
{
    // Bit needs a current row; without one both flags are sent as 0 and the IDs read through
    // VeldInt as -1.
    const bool rij = FCDS->Active() && !FCDS->IsEmpty();
    params << S("IsVorming=") + S(rij && Bit(*FCDS, cBitModelBVV) ? "1" : "0")
           << S("IS_ID=%1").arg(FSchoolMaster != nullptr ? InstellingID() : -1)
           << S("IsSemester=") + S(rij && Bit(*FCDS, cBitSemester) ? "1" : "0") << S("#COPIES=1") << S("VWK_ID=-1")
           << S("IMV_ID=-1") << S("IU_ID=%1").arg(VeldInt("VWI_INUIT_FK")) << S("VWI_ID=%1").arg(VeldInt("VWI_ID"))
           << S("LL_ID=%1").arg(LeerlingID()) << S("SC_ID=%1").arg(FCDS->ParamByName(S("SC_ID"))->AsInteger());
    // The base class comes after the screen's own parameters, so it receives the list with these
    // already in it.
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TVWOCursistVWOInschrijvingenForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    // Has to come before the print manager is asked for. When there still is none, the file name
    // of the base class is used unchanged.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(":/adultcourses/careers/reports")) : fileName;
}

// --- the participant search's tab

TVWOSearchCursistVWOInschrijvingenForm::TVWOSearchCursistVWOInschrijvingenForm(QWidget* parent)
    : TVWOCursistVWOInschrijvingenForm(parent)
{
    // Replaces the caption set by the base constructor; everything else is inherited as it is.
    SetCaption(S("VWOSearchCursistVWOInschrijvingenForm"));
}

// --- the preference page

TVWOCursistVWOInschrijvingenPrefsFrame::TVWOCursistVWOInschrijvingenPrefsFrame(QWidget* parent)
    : TLoopbaanVoorkeurenFrame(S("TVWOCursistVWOInschrijvingenPrefsFrame"), parent)
{
}
