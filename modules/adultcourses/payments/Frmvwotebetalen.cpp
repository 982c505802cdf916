/*
 * Runs the tab that lists and books what is due for one enrolment, together with its preference
 * page. The master supplies the VWI_ID that drives the datasets, and inserting a row opens a
 * purchase dialog whose outcome becomes one or more charges, optionally with a payment. A return
 * starts from an existing purchase and books the same kinds of records with a negative amount.
 * Both routes end by reopening the balance and totals, and both raise bDontHandleAfterInsert so
 * that their own appends do not open the purchase dialog again. The preference page holds no
 * values of its own: it reads and writes them through the form, which keeps them in the ini file.
 */
#include "Frmvwotebetalen.h"

#include "Betalingsvelden.h"
#include "Dlgvwoaankoopmateriaal.h"
#include "Dlgvwoselectvwoloopbaan.h"
#include "Loopbaanvoorkeuren.h"
#include "Pickerbasis.h"
#include "checks/Omrekening.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Admtypescodes.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

namespace {

constexpr auto cMasterForm = "TVWOCursistVWOInschrijvingenForm";
constexpr auto cTeBetalenProvider = "DSPVWOTeBetalen";
constexpr auto cLoopbanenProvider = "DSPSelectVWOLoopbaanPerVWOInschrijving";
constexpr auto cMaterialenProvider = "DSPSelectVWOInschrijvingsMateriaal";
constexpr auto cBetalingenProvider = "DSPVWOBetalingen";
constexpr auto cSaldoProvider = "DSPVWOInschrijvingSaldo";
constexpr auto cTotalenProvider = "DSPSelectVWOTeBetalenSomPerType";
constexpr auto cSaldoMateriaalProvider = "DSPVWOSelectSaldoMateriaal";
// The accounting references come from the server's own sequence; the
// client sends no SQL for them.
constexpr auto cReferentieProvider = "DSPGetExportTallixRefID";
constexpr auto cVestigingenProvider = "DSPSelectVP";
constexpr auto cMethodeType = "BETW";
constexpr auto cRapport = "Aankoopbewijs";
constexpr auto cRapportBestand = "VWOAankoopbewijs.arf";
// The section that older settings are moved out of; DoRestoreQumoFormSettings does this before it
// reads the form's own section.
constexpr auto cOudeSectie = "Settings";
// The part before the semicolon serves zero and positive amounts, the part after it negative ones.
// The same pattern formats the totals and the message shown after a purchase.
constexpr auto cBedragFormaat = "€ ,0.0;€ -,0.0";
constexpr auto cFoutTeBetalen = "Fout bij het toevoegen van het te betalen record";
constexpr auto cFoutBetaling = "Fout bij het toevoegen van het betaling record";

// VTB_TYPE
constexpr int cTypeAankoop = 1;
// These numbers are stored in VTB_TYPE and double as the index into Admtypes::TebetalenTypeTekst,
// so renumbering them would change the meaning of rows already saved. A row of this type carries a
// negative amount and points at its material through VTB_SOURCE_FK.
constexpr int cTypeTeruggaveMateriaal = 4;
constexpr int cTypeAdministratieveKost = 7;
// For this type UpdateActies offers the choice of a curriculum but not of material.
constexpr int cTypeKortingPlafond = 8;
// Used for a purchase dialog without materials whose kind is taAnderCentrum; such a charge is
// written without a reference.
constexpr int cTypeAnderCentrum = 9;
// VTB_EXPORTFLAG / VWB_EXPORTFLAG: locked by the accounting export.
constexpr int cGeexporteerd = 2;
// VWB_FLAGS: still to be received.
constexpr int cNogTeOntvangen = 1;

// Both the width of the calculated field VTB_Details and the length at which DetailsTekst cuts its
// text. The two have to stay equal, or the text could outgrow the field.
constexpr int cDetailsLengte = 120;

// The exception's class name, as the failures of adding name it.
QString KlasseVan(const std::exception& e)
{
    // The demangled name is a malloc'ed buffer owned by the caller, so it is copied into a QString
    // before it is freed. When demangling fails the raw type name is used, and free on a null
    // pointer does nothing.
    int status = 0;
    char* naam = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
    const QString result = status == 0 && naam ? QString::fromLatin1(naam) : QString::fromLatin1(typeid(e).name());
    std::free(naam);
    return result;
}

QString Boodschap(const std::exception& e)
{
    // The application's own exceptions carry a QString message, which is taken as it is. Other
    // exceptions only offer what(), whose bytes are read in the local encoding.
    if (const auto* fout = dynamic_cast<const Exception*>(&e))
        return fout->Message();
    return QString::fromLocal8Bit(e.what());
}

// Joins class name, message and the fixed text into one client error, in the form "Class
// message:text". It does not return, so a caller has to finish its clean-up, such as Cancel and
// Close, before calling it.
[[noreturn]] void RaiseMet(const std::exception& e, const char* tekst)
{
    Qumoutils::RaiseClientError(KlasseVan(e) + S(" ") + Boodschap(e) + S(":") + S(tekst));
}

// True for a changed existing row as well as for a new one that has not been posted yet. Callers
// use it to decide whether Edit or Post is still needed.
bool IsBewerkt(const TDataSet* dataSet)
{
    return dataSet->State() == TDataSetState::dsEdit || dataSet->State() == TDataSetState::dsInsert;
}

// Sets a flag for the life of the object and clears it again, however the
// block ends.
class TVlag
{
public:
    explicit TVlag(bool& vlag) : FVlag(vlag) { FVlag = true; }
    // Writes false rather than the value from before, so two of these on the same flag must not be
    // nested: the inner one would clear it while the outer one still counts on it.
    ~TVlag() { FVlag = false; }
    TVlag(const TVlag&) = delete;
    TVlag& operator=(const TVlag&) = delete;

private:
    bool& FVlag;
};

// Switches a dataset to manual apply and back to what it was, however the
// block ends.
class THandmatig
{
public:
    // FWas is read in the initialiser list, before the body turns AutoCommit off; read later, it
    // would hold the new value and the old mode would be lost.
    explicit THandmatig(TQumoClientDataSet* dataSet) : FDataSet(dataSet), FWas(dataSet->AutoCommit())
    {
        FDataSet->SetAutoCommit(false);
    }
    ~THandmatig() { FDataSet->SetAutoCommit(FWas); }
    THandmatig(const THandmatig&) = delete;
    THandmatig& operator=(const THandmatig&) = delete;

private:
    TQumoClientDataSet* FDataSet;
    bool FWas;
};

// Lifts a dataset's filter, however the block ends.
class TFilterWeg
{
public:
    // Sets no filter itself. Declare it before the filter is set, so that an early return or an
    // exception also passes through the destructor.
    explicit TFilterWeg(TDataSet* dataSet) : FDataSet(dataSet) {}
    ~TFilterWeg()
    {
        FDataSet->SetFiltered(false);
        FDataSet->SetFilter(QString());
    }
    TFilterWeg(const TFilterWeg&) = delete;
    TFilterWeg& operator=(const TFilterWeg&) = delete;

private:
    TDataSet* FDataSet;
};

QStringList TypeTeksten()
{
    QStringList teksten;
    for (QStringView tekst : Admtypes::TebetalenTypeTekst)
        teksten << tekst.toString();
    return teksten;
}

// Runs parallel to TypeTeksten: the text at position i belongs to the value i, so the fifth text
// is stored as "4". Both walk the same array and so keep the same length.
QStringList TypeWaarden()
{
    QStringList waarden;
    for (int i = 0; i < int(std::size(Admtypes::TebetalenTypeTekst)); ++i)
        waarden << QString::number(i);
    return waarden;
}

} // namespace

TVWOTeBetalenForm::TVWOTeBetalenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO: Te betalen"));
    SetTabCaption(S("Te betalen"));
    SetGroup(S("Cursisten"));
    // Opened on its own, the tab comes below a participant's enrolments once
    // a module registers that list; until then it opens without a master.
    if (FormManager().FindFormDef(S(cMasterForm)))
        SetDefaultBrowserForm(S(cMasterForm));

    FLoopbanen = CreateClientDataSet(S(cLoopbanenProvider), S("CDSLoopbanen"));
    FLoopbanen->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"VL_VAN", "Van"},
                            {"VL_TOT", "Tot"},
                            {"VWK_CODE", "Klas"},
                            {"VWK_OMSCHRIJVING", "Klas omschrijving"},
                            {"VOM_CODE", "Module"},
                            {"VOM_OMSCHRIJVING", "Module omschrijving"},
                            {"VL_INSCHRIJVINGSGELD", "Inschrijvingsgeld"}});
        // Hidden columns remain readable in the dataset. DetailsTekst locates on VL_ID and
        // SelectVWOLoopbaan filters on VL_VWOINSCHRIJVING_FK, so the provider still has to deliver
        // them.
        d.HideFields({"VL_ID", "VL_VWOINSCHRIJVING_FK", "VL_VWOTARIEF_FK", "VWK_ID", "IMV_ID", "IMV_REGISTRATIEMOMENT",
                      "IMV_LESVAN", "IMV_LESTOT"});
    };
    FDSLoopbanen = CreateDataSource(FLoopbanen);
    FMaterialen = CreateClientDataSet(S(cMaterialenProvider), S("CDSMaterialen"));
    FMaterialen->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"IMD_OMSCHRIJVING", "Materiaal"}, {"IMD_KOSTPRIJS", "Kostprijs"}, {"IMD_AANTAL", "Aantal"}});
        d.HideFields({"IMD_ID"});
    };
    FDSMaterialen = CreateDataSource(FMaterialen);
    FBetalingen = CreateClientDataSet(S(cBetalingenProvider), S("CDSBetalingen"));
    FBetalingen->SetIDField(S("VWB_ID"));
    FSaldo = CreateClientDataSet(S(cSaldoProvider), S("CDSSaldo"));
    // The labels are plain QLabels without a data binding, so they are rewritten after each open
    // and each refresh.
    FSaldo->AfterOpen = [this](TDataSet&) { UpdateSaldoLabels(); };
    FSaldo->AfterRefresh = [this](TDataSet&) { UpdateSaldoLabels(); };
    FTotalen = CreateClientDataSet(S(cTotalenProvider), S("CDSTotalen"));
    // Shared by open and refresh. FindField skips a total that the provider does not deliver, but
    // UpdateTotalen reads BETAALDANDERCENTRUM by name as soon as there is a row.
    const auto totalen = [this](TDataSet& d) {
        for (const char* veld : {"INSCHRIJVGELD", "MATERIALEN", "EXTRA", "ADMKOST", "MAXFACTUUR", "SALDOOFF",
                                 "BETAALDANDERCENTRUM"})
            if (TField* f = d.FindField(S(veld)))
                f->SetDisplayFormat(S(cBedragFormaat));
        UpdateTotalen();
    };
    FTotalen->AfterOpen = totalen;
    FTotalen->AfterRefresh = totalen;
    FDSTotalen = CreateDataSource(FTotalen);
    FSaldoMateriaal = CreateClientDataSet(S(cSaldoMateriaalProvider), S("CDSSaldoMateriaal"));
    FReferentie = CreateClientDataSet(S(cReferentieProvider), S("CDSGetRefIDTallix"));

    FTeBetalen = CreateClientDataSet(S(cTeBetalenProvider), S("CDSTeBetalen"));
    FTeBetalen->SetIDField(S("VTB_ID"));
    // Ordered by amount, so returns, which are negative, come before purchases. A row's position
    // therefore depends on its amount, which is why TerugnameMateriaal finds its row again by
    // VTB_ID.
    FTeBetalen->SetIndexFieldNames(S("VTB_BEDRAG"));
    // These three fields are worked out on the client by CalcTeBetalen from the type, the foreign
    // keys and the reference number, so they are not meant to be typed in.
    FTeBetalen->AddCalcField(S("VTB_TypeBeschrijving"), TFieldType::ftString, 60);
    FTeBetalen->AddCalcField(S("VTB_Details"), TFieldType::ftString, cDetailsLengte);
    FTeBetalen->AddCalcField(S("VTB_OGM"), TFieldType::ftString, 20);
    FTeBetalen->OnCalcFields = [this](TDataSet& d) { CalcTeBetalen(d); };
    // The details text is looked up in these two sets while the charges are calculated. They are
    // reopened first so that the lookups belong to the current enrolment; with a closed set
    // DetailsTekst returns an empty text.
    FTeBetalen->BeforeOpen = [this](TDataSet&) {
        for (TQumoClientDataSet* ds : {FLoopbanen, FMaterialen}) {
            ds->Close();
            ds->Open();
        }
    };
    // Every insert lands here, including the appends this form makes itself; NieuwTeBetalen tells
    // them apart by bDontHandleAfterInsert.
    FTeBetalen->AfterInsert = [this](TDataSet& d) { NieuwTeBetalen(d); };
    FTeBetalen->AfterScroll = [this](TDataSet&) { UpdateActies(); };
    FTeBetalen->AfterCancel = [this](TDataSet&) { UpdateActies(); };
    FTeBetalen->AfterPost = [this](TDataSet&) { UpdateActies(); };
    FTeBetalen->AfterOpen = [this](TDataSet& d) {
        d.SetDisplayLabels({{"VTB_TYPE", "Type"},
                            {"VTB_TypeBeschrijving", "Type"},
                            {"VTB_BEDRAG", "Bedrag"},
                            {"VTB_BETAALDOP", "Aangerekend op"},
                            {"VTB_Details", "Details"},
                            {"VTB_OGM", "Referentie"}});
        d.HideFields({"VTB_ID", "VTB_VWOINSCHRIJVING_FK", "VTB_VWOLOOPBAAN_FK", "VTB_TYPE", "VTB_FLAGS",
                      "VTB_SOURCE_FK", "VTB_EXPORTFLAG", "VTB_REFERENTIETALLIX", "VTB_VERANDERDDOOR",
                      "VTB_VERANDERDOP"});
        d.FieldByName(S("VTB_BETAALDOP"))->SetDisplayFormat(S("dd/mm/yyyy"));
        d.FieldByName(S("VTB_BEDRAG"))->SetDisplayFormat(S("#,##0.00"));
        // The reference column is shown only with the export link. FDoExportTX is read at the
        // moment of opening, so InitDataModule has to run before that for the column to appear.
        if (TField* f = d.FindField(S("VTB_OGM")))
            f->SetVisible(FDoExportTX);
        // Type and amount decide which actions apply, so a change in either field updates them at
        // once instead of waiting for the post. The handlers are attached here because the fields
        // are looked up on the open dataset.
        d.FieldByName(S("VTB_TYPE"))->OnChange = [this](TField&) { UpdateActies(); };
        d.FieldByName(S("VTB_BEDRAG"))->OnChange = [this](TField&) { UpdateActies(); };
        UpdateActies();
    };
    FDSTeBetalen = CreateDataSource(FTeBetalen);
    FDSTeBetalen->OnStateChange = [this](TDataSource&) { UpdateActies(); };
    SetMainDataSource(FDSTeBetalen);
    // Inschrijving() reads this same parameter back, so the rows written by this form get the
    // enrolment that the list was opened for.
    SetMasterKey(FTeBetalen, S("VWI_ID"));
    SetRecordDescriptionEvent(FTeBetalen, [](TDataSet& d) {
        return d.FieldByName(S("VTB_TypeBeschrijving"))->AsString() + S(" ") + d.FieldByName(S("VTB_BEDRAG"))->AsString();
    });
    // The export flag is tested as a bit: with value 3 the test gives 2 and the row is locked,
    // with value 1 it gives 0 and the row can be changed. A closed or empty set allows no editing.
    OnCanEdit = [this](TQumoDBForm&) {
        return FTeBetalen->Active() && !FTeBetalen->IsEmpty()
               && (FTeBetalen->FieldByName(S("VTB_EXPORTFLAG"))->AsInteger() & cGeexporteerd) == 0;
    };
    // Deleting follows the same rule, so an exported row can neither be changed nor removed. The
    // function is copied, so it has to be assigned after OnCanEdit has received its value.
    OnCanDelete = OnCanEdit;
    // Runs once changes to the charges have been applied, so edits and deletions made in the tab
    // also reach the balance, not just the purchase and return routes that call RefreshSaldo
    // themselves.
    FTeBetalen->AddAppliedNotification([this](TQumoClientDataSet&) { RefreshSaldo(); });
    AddReportDef(S(cRapport), S(cRapportBestand), true);
    SetSaveOnPrint(true);

    // The actions of the tab.
    FSelectCurriculum = Named<QAction>(S("ASelectCurriculum"), S("Selecteer het curriculum"), this);
    connect(FSelectCurriculum, &QAction::triggered, this, Guarded([this] { SelectVWOLoopbaan(); }));
    FSelectMateriaal = Named<QAction>(S("ASelectMateriaal"), S("Selecteer het materiaal"), this);
    connect(FSelectMateriaal, &QAction::triggered, this, Guarded([this] { SelectMateriaal(); }));
    FTerugname = Named<QAction>(S("ATerugnameMateriaal"), S("&Terugname materiaal"), this);
    connect(FTerugname, &QAction::triggered, this, Guarded([this] { TerugnameMateriaal(); }));
    QToolBar* tools = CreateRecordToolBar(S("TBTeBetalen"));
    tools->addSeparator();
    tools->addAction(FTerugname);

    // The balance.
    auto* saldo = new QHBoxLayout;
    FTeBetalenLabel = Named<QLabel>(S("LTeBetalen"), this);
    FBetaaldLabel = Named<QLabel>(S("LBetaald"), this);
    saldo->addWidget(FTeBetalenLabel);
    saldo->addSpacing(20);
    saldo->addWidget(FBetaaldLabel);
    saldo->addStretch(1);
    auto* terugname = Named<QToolButton>(S("BTerugnameMateriaal"), this);
    // Button and toolbar share one QAction, so the single setEnabled in UpdateActies governs both.
    terugname->setDefaultAction(FTerugname);
    saldo->addWidget(terugname);

    auto* pages = Named<QTabWidget>(S("PCTeBetalen"), this);
    auto* lijst = Named<QWidget>(S("TSTeBetalen"), pages);
    auto* lijstLayout = new QVBoxLayout(lijst);
    FGrid = Named<TQumoDBgrid>(S("GRTeBetalen"), lijst);
    FGrid->SetDataSource(FDSTeBetalen);
    // The grid serves for choosing a row; changes are made in the bound fields below it.
    FGrid->SetReadOnly(true);
    lijstLayout->addWidget(FGrid, 1);

    // The row's fields.
    auto* velden = new QGridLayout;
    int rij = 0;
    FType = Named<TQumoDBComboBox>(S("CBType"), lijst);
    FType->SetItems(TypeTeksten(), TypeWaarden());
    FType->Bind(FDSTeBetalen, S("VTB_TYPE"));
    velden->addWidget(new QLabel(S("Type:"), lijst), rij, 0);
    velden->addWidget(FType, rij++, 1);
    auto* bedrag = Named<TQumoDBEdit>(S("EDBedrag"), lijst);
    bedrag->Bind(FDSTeBetalen, S("VTB_BEDRAG"));
    velden->addWidget(new QLabel(S("Bedrag:"), lijst), rij, 0);
    velden->addWidget(bedrag, rij++, 1);
    auto* op = Basescreens::DateBox(lijst, S("DEBetaaldOp"));
    op->Bind(FDSTeBetalen, S("VTB_BETAALDOP"));
    velden->addWidget(new QLabel(S("Aangerekend op:"), lijst), rij, 0);
    velden->addWidget(op, rij++, 1);
    auto* details = Named<TQumoDBEdit>(S("EDDetails"), lijst);
    // Bound to a calculated field, so it follows the chosen curriculum or material. Editing is
    // blocked because the text is derived from the foreign keys.
    details->Bind(FDSTeBetalen, S("VTB_Details"));
    details->setReadOnly(true);
    auto* detailRij = new QHBoxLayout;
    auto* curriculum = Named<QToolButton>(S("BSelectCurriculum"), lijst);
    curriculum->setDefaultAction(FSelectCurriculum);
    auto* materiaal = Named<QToolButton>(S("BSelectMateriaal"), lijst);
    materiaal->setDefaultAction(FSelectMateriaal);
    detailRij->addWidget(curriculum);
    detailRij->addWidget(materiaal);
    detailRij->addStretch(1);
    velden->addWidget(new QLabel(S("Details:"), lijst), rij, 0);
    velden->addWidget(details, rij++, 1);
    velden->addLayout(detailRij, rij++, 1);
    auto* referentie = Named<TQumoDBEdit>(S("EDReferentie"), lijst);
    referentie->Bind(FDSTeBetalen, S("VTB_OGM"));
    referentie->setReadOnly(true);
    FReferentieLabel = new QLabel(S("Referentie:"), lijst);
    FReferentieEdit = referentie;
    velden->addWidget(FReferentieLabel, rij, 0);
    velden->addWidget(referentie, rij++, 1);
    auto* nietOntvangen = Named<TQumoDBCheckFlags>(S("CBNietOntvangen"), lijst);
    nietOntvangen->setText(S("Materiaal nog niet ontvangen"));
    nietOntvangen->Bind(FDSTeBetalen, S("VTB_FLAGS"), 0);
    FNietOntvangen = nietOntvangen;
    velden->addWidget(nietOntvangen, rij++, 1);
    lijstLayout->addLayout(velden);
    pages->addTab(lijst, S("Te betalen"));

    // The totals per kind.
    auto* totaalPagina = Named<QWidget>(S("TSTotalen"), pages);
    auto* totaalForm = new QFormLayout(totaalPagina);
    // Each entry gives the dataset field, the caption and the object name of one read-only total.
    // The entry for the other centre has to stay last, because the loop below depends on that.
    const struct
    {
        const char* Veld;
        const char* Caption;
        const char* Naam;
    } totaalVelden[] = {{"INSCHRIJVGELD", "Officieel inschrijfgeld:", "EDInschrijfgeld"},
                        {"MATERIALEN", "Materialen:", "EDMaterialen"},
                        {"EXTRA", "Extra inschrijfgeld:", "EDExtra"},
                        {"ADMKOST", "Administratieve kost:", "EDAdmKost"},
                        {"MAXFACTUUR", "Korting max factuur:", "EDMaxFactuur"},
                        {"SALDOOFF", "Saldo off. inschrijfgeld:", "EDSaldoOff"},
                        {"BETAALDANDERCENTRUM", "Inschrijfgeld ander cvo:", "EDBetaaldAnderCentrum"}};
    for (const auto& t : totaalVelden) {
        auto* edit = Named<TQumoDBEdit>(S(t.Naam), totaalPagina);
        edit->Bind(FDSTotalen, S(t.Veld));
        edit->setReadOnly(true);
        // The first two letters of the edit's name are replaced by an L: "EDAdmKost" gives
        // "LAdmKost".
        auto* label = Named<QLabel>(S("L") + S(t.Naam).mid(2), S(t.Caption), totaalPagina);
        totaalForm->addRow(label, edit);
        // Overwritten on each pass, so after the loop both members point at the last entry,
        // BETAALDANDERCENTRUM. An entry added after it would receive the tooltip and be shown or
        // hidden in its place.
        FAnderCvoLabel = label;
        FAnderCvo = edit;
    }
    const QString hint = S("Wordt enkel gebruikt bij overschrijding van het plafond van de inschrijvingsgelden en de "
                           "cursist deze opleiding volgt in meerdere centra");
    FAnderCvoLabel->setToolTip(hint);
    FAnderCvo->setToolTip(hint);
    pages->addTab(totaalPagina, S("Totalen"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addLayout(saldo);
    layout->addWidget(pages, 1);
    // No total is loaded yet, so this hides the row for the other centre from the start, and the
    // next call puts the actions in their state for an empty tab.
    UpdateTotalen();
    UpdateActies();
}

TSettingsFrameClass TVWOTeBetalenForm::SettingsFrameClass() const
{
    return TSettingsFrameClass(std::function<TFormSettingsFrame*(QWidget*)>(
        [](QWidget* parent) -> TFormSettingsFrame* { return new TVWOTeBetalenPrefsFrame(parent); }));
}

void TVWOTeBetalenForm::InitDataModule()
{
    // Without a data module, or with parameters of another type, the pointer is null and the tab
    // behaves as if there were no export link.
    const auto* params = DMQumo() ? dynamic_cast<const TQumoadminDBParams*>(&DMQumo()->GetQumoDBParams()) : nullptr;
    FDoExportTX = params != nullptr && params->DoExportTallix();
    // Without the export link there are no references to show.
    FReferentieLabel->setVisible(FDoExportTX);
    FReferentieEdit->setVisible(FDoExportTX);
}

// Links the lookup, balance and totals sets to the master before the base class handles it. With a
// null master only the base class acts, and the links made earlier stay as they are.
void TVWOTeBetalenForm::DoSetMasterBrowser(TDataSource* master)
{
    if (master) {
        // Remembers the source that has the IS_ID field; Instelling() reads the institution from
        // it when a dialog opens.
        FISID.SetSource(FindDataSourceWithField(master, S("IS_ID")));
        for (TQumoClientDataSet* ds : {FLoopbanen, FMaterialen, FSaldo, FTotalen})
            ds->SetMasterdataSource(master, S("VWI_ID"));
        // Only the balance and totals are opened here. The curriculum and material sets are opened
        // by the BeforeOpen handler of the charges.
        for (TQumoClientDataSet* ds : {FSaldo, FTotalen})
            if (!ds->Active())
                ds->Open();
    }
    TQumoDBForm::DoSetMasterBrowser(master);
}

void TVWOTeBetalenForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    RunUserAction([this] {
        VulTypes();
        UpdateActies();
    });
}

void TVWOTeBetalenForm::VulTypes()
{
    FType->SetItems(TypeTeksten(), TypeWaarden());
}

// Writes the defaults for purchases and returns under the form's section. The key names, with
// their uneven capitals, also occur in DoRestoreQumoFormSettings, both in the list to move and in
// the reads; a renamed key has to change in all three places.
void TVWOTeBetalenForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteBool(section, S("GenrefAankoop"), FGenRefAankoop);
    ini.WriteBool(section, S("Genrefterugname"), FGenRefTerugname);
    ini.WriteBool(section, S("AddBetalingAankoop"), FAddBetalingAankoop);
    ini.WriteBool(section, S("AddBetalingterugname"), FAddBetalingTerugname);
    ini.WriteInteger(section, S("VPAankoop"), FVPAankoop);
    ini.WriteInteger(section, S("VPterugname"), FVPTerugname);
    ini.WriteInteger(section, S("BWAankoop"), FBWAankoop);
    ini.WriteInteger(section, S("BWTerugname"), FBWTerugname);
}

void TVWOTeBetalenForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Has to come before the reads: values still in the old section would otherwise be missed and
    // the defaults used instead.
    MoveOldSettings(ini, S(cOudeSectie), section,
                    {S("GenrefAankoop"), S("Genrefterugname"), S("AddBetalingAankoop"), S("AddBetalingterugname"),
                     S("VPAankoop"), S("VPterugname"), S("BWAankoop"), S("BWTerugname")});
    FGenRefAankoop = ini.ReadBool(section, S("GenrefAankoop"), false);
    FGenRefTerugname = ini.ReadBool(section, S("Genrefterugname"), false);
    FAddBetalingAankoop = ini.ReadBool(section, S("AddBetalingAankoop"), false);
    FAddBetalingTerugname = ini.ReadBool(section, S("AddBetalingterugname"), false);
    // -1 stands for no choice. Keuze and the getters of the preference page use the same value, so
    // an untouched setting does not count as changed.
    FVPAankoop = ini.ReadInteger(section, S("VPAankoop"), -1);
    FVPTerugname = ini.ReadInteger(section, S("VPterugname"), -1);
    FBWAankoop = ini.ReadInteger(section, S("BWAankoop"), -1);
    FBWTerugname = ini.ReadInteger(section, S("BWTerugname"), -1);
}

void TVWOTeBetalenForm::DoOnGetPrintParams(QStringList& params)
{
    // Without a current row the keys are still passed, with empty values, so that the report
    // receives the same set of names each time.
    const bool rij = FTeBetalen->Active() && !FTeBetalen->IsEmpty();
    params << S("VWI_ID=%1").arg(Inschrijving())
           << S("VTB_ID=%1").arg(rij ? FTeBetalen->FieldByName(S("VTB_ID"))->AsString() : QString())
           << S("VTB_TYPEBESCHRIJVING=%1").arg(rij ? FTeBetalen->FieldByName(S("VTB_TypeBeschrijving"))->AsString() : QString())
           << S("VTB_DETAILS=%1").arg(rij ? FTeBetalen->FieldByName(S("VTB_Details"))->AsString() : QString());
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TVWOTeBetalenForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    // Without a print manager the name from the base class is returned unchanged; otherwise the
    // manager decides between that file and the one in the built-in resource folder.
    return manager ? manager->ReportFileOrShipped(fileName, S(":/adultcourses/payments/reports")) : fileName;
}

// Returns -1 when no master has been linked, its dataset is closed, or the field is missing or
// null.
int TVWOTeBetalenForm::Instelling() const
{
    if (FISID.DataSet() == nullptr || !FISID.DataSet()->Active())
        return -1;
    const TField* veld = FISID.DataSet()->FindField(S("IS_ID"));
    return veld && !veld->IsNull() ? veld->AsInteger() : -1;
}

// Takes the enrolment from the query parameter and not from a row, so it also works while the list
// is empty, as for the first charge. Returns -1 when the parameter is missing or null.
int TVWOTeBetalenForm::Inschrijving() const
{
    TParam* param = FTeBetalen->FindParam(S("VWI_ID"));
    return param && !param->Value().isNull() ? param->Value().toInt() : -1;
}

// Describes a charge by its curriculum or by its material, depending on the type. Locate moves the
// current row of the lookup set, so code that reads a chosen row from these sets has to take its
// values before a recalculation can occur.
QString TVWOTeBetalenForm::DetailsTekst(int type, int loopbaan, int bron)
{
    QString tekst;
    switch (type) {
    case 0:
    case 3:
    case 6:
    case 7:
    case 8:
    case 9:
        // Gives, for instance, "from - to in A1[M2] Name" for class A1 and module M2. A missing
        // key, a closed set or an unknown ID leaves the text empty.
        if (loopbaan > 0 && FLoopbanen->Active() && FLoopbanen->Locate(S("VL_ID"), loopbaan))
            tekst = FLoopbanen->FieldByName(S("VL_VAN"))->AsString() + S(" - ")
                    + FLoopbanen->FieldByName(S("VL_TOT"))->AsString() + S(" in ")
                    + FLoopbanen->FieldByName(S("VWK_CODE"))->AsString()
                    + S("[%1] %2").arg(FLoopbanen->FieldByName(S("VOM_CODE"))->AsString(),
                                       FLoopbanen->FieldByName(S("VOM_OMSCHRIJVING"))->AsString());
        break;
    case 1:
    case 2:
    case 4:
    case 5:
        // For the material types the source key is an IMD_ID, and the description alone is the
        // text.
        if (bron > 0 && FMaterialen->Active() && FMaterialen->Locate(S("IMD_ID"), bron))
            tekst = FMaterialen->FieldByName(S("IMD_OMSCHRIJVING"))->AsString();
        break;
    default:
        break;
    }
    return tekst.left(cDetailsLengte);
}

void TVWOTeBetalenForm::CalcTeBetalen(TDataSet& d)
{
    const int type = d.FieldByName(S("VTB_TYPE"))->AsInteger();
    // The range is checked before the array is indexed, so a type without a text gives an empty
    // description.
    d.FieldByName(S("VTB_TypeBeschrijving"))
        ->SetAsString(type >= 0 && type < int(std::size(Admtypes::TebetalenTypeTekst)) ? Admtypes::TebetalenTypeTekst[type].toString()
                                                                              : QString());
    d.FieldByName(S("VTB_Details"))
        ->SetAsString(DetailsTekst(type, d.FieldByName(S("VTB_VWOLOOPBAAN_FK"))->AsInteger(),
                                   d.FieldByName(S("VTB_SOURCE_FK"))->AsInteger()));
    // A null or zero reference gives an empty text, so no payment reference is built for a charge
    // that has none.
    const int referentie = d.FieldByName(S("VTB_REFERENTIETALLIX"))->AsInteger();
    d.FieldByName(S("VTB_OGM"))->SetAsString(referentie > 0 ? Omrekening::MaakOGMNummer(QString::number(referentie)) : QString());
}

// Derives the state of all actions from the current row, so it can be called from any event
// without knowing what changed. Type -1 stands for no row and matches none of the conditions.
void TVWOTeBetalenForm::UpdateActies()
{
    const bool rij = FTeBetalen->Active() && !FTeBetalen->IsEmpty();
    // The extra test for editing covers the first insert into an empty set, where there may be no
    // stored row yet but the type already counts.
    const int type = rij || IsBewerkt(FTeBetalen) ? FTeBetalen->FieldByName(S("VTB_TYPE"))->AsInteger() : -1;
    const bool bewerkt = FTeBetalen->Active() && IsBewerkt(FTeBetalen);
    FSelectCurriculum->setEnabled(bewerkt && (type == cTypeAankoop || type == cTypeKortingPlafond || type == cTypeAnderCentrum));
    FSelectMateriaal->setEnabled(bewerkt && (type == cTypeAankoop || type == cTypeTeruggaveMateriaal));
    // A return needs a posted purchase with an amount above zero. The row may not be in edit,
    // because the return takes its keys from it and then appends another row.
    FTerugname->setEnabled(rij && !bewerkt && type == cTypeAankoop
                           && FTeBetalen->FieldByName(S("VTB_BEDRAG"))->AsCurrency() > Currency());
    // The mark for material not yet received has meaning for purchases only, so it disappears for
    // the other types.
    FNietOntvangen->setVisible(type == cTypeAankoop);
}

void TVWOTeBetalenForm::UpdateSaldoLabels()
{
    FTeBetalenLabel->setText(S("Saldos: Te betalen: ") + Betalingsvelden::SaldoBedrag(FSaldo, "VWI_TEBETALEN"));
    FBetaaldLabel->setText(S("Betaald: ") + Betalingsvelden::SaldoBedrag(FSaldo, "VWI_BETAALD"));
}

void TVWOTeBetalenForm::UpdateTotalen()
{
    // The payment at another centre is shown only when there is one: an amount of 0.00, an empty
    // set or a closed set hides both label and field.
    const bool zichtbaar = FTotalen->Active() && !FTotalen->IsEmpty()
                           && FTotalen->FieldByName(S("BETAALDANDERCENTRUM"))->AsCurrency() > Currency();
    FAnderCvoLabel->setVisible(zichtbaar);
    FAnderCvo->setVisible(zichtbaar);
}

// Closes and reopens so that the amounts are fetched again; sets that are not open stay closed.
// The labels are updated explicitly as well, since for a closed set no AfterOpen handler runs.
void TVWOTeBetalenForm::RefreshSaldo()
{
    for (TQumoClientDataSet* ds : {FSaldo, FTotalen}) {
        if (ds->Active()) {
            ds->Close();
            ds->Open();
        }
    }
    UpdateSaldoLabels();
    UpdateTotalen();
}

// Obtains a new accounting reference by opening the provider anew; the set is closed first because
// an open one would keep its earlier result. Without a row it raises an error, so a caller that
// gets a value back can use it.
int TVWOTeBetalenForm::GetNewRef()
{
    FReferentie->Close();
    FReferentie->Open();
    if (FReferentie->IsEmpty()) {
        FReferentie->Close();
        Qumoutils::RaiseClientError(S("Geen ID voor referentie export Tallix"));
    }
    // Read by position, so the number has to be the provider's first column.
    const int referentie = FReferentie->Fields(0)->AsInteger();
    FReferentie->Close();
    return referentie;
}

void TVWOTeBetalenForm::SelectVWOLoopbaan()
{
    // Declared before the filter is set, so cancelling the dialog also lifts it. A filter left
    // behind would keep DetailsTekst from finding curricula outside the selection.
    TFilterWeg weg(FLoopbanen);
    FLoopbanen->SetFilter(S("(VL_VWOINSCHRIJVING_FK=%1)").arg(Inschrijving()));
    FLoopbanen->SetFiltered(true);
    // Places the dialog on the curriculum the charge already has; a null key reads as 0 and skips
    // this.
    const int huidige = FTeBetalen->FieldByName(S("VTB_VWOLOOPBAAN_FK"))->AsInteger();
    if (huidige > 0)
        FLoopbanen->Locate(S("VL_ID"), huidige);
    TVWOSelectVWOLoopbaanForm dialog(this);
    dialog.SetC(FDSLoopbanen);
    Qumodlg::CenterOnScreen(dialog);
    if (dialog.exec() != QDialog::Accepted || FLoopbanen->IsEmpty())
        return;
    // Taken before the charge is touched, because writing its key can recalculate the details and
    // so move the current row of FLoopbanen.
    const int gekozen = FLoopbanen->FieldByName(S("VL_ID"))->AsInteger();
    if (!IsBewerkt(FTeBetalen))
        FTeBetalen->Edit();
    FTeBetalen->FieldByName(S("VTB_VWOLOOPBAAN_FK"))->SetAsInteger(gekozen);
}

// Uses the same selection dialog as the curriculum, with another title and source. Besides the
// material key it also sets the amount, replacing what was entered there.
void TVWOTeBetalenForm::SelectMateriaal()
{
    TFilterWeg weg(FMaterialen);
    const int huidige = FTeBetalen->FieldByName(S("VTB_SOURCE_FK"))->AsInteger();
    if (huidige > 0)
        FMaterialen->Locate(S("IMD_ID"), huidige);
    TVWOSelectVWOLoopbaanForm dialog(this);
    dialog.setWindowTitle(S("Selecteer het materiaal"));
    dialog.SetC(FDSMaterialen);
    Qumodlg::CenterOnScreen(dialog);
    if (dialog.exec() != QDialog::Accepted || FMaterialen->IsEmpty())
        return;
    const int gekozen = FMaterialen->FieldByName(S("IMD_ID"))->AsInteger();
    // Price times number: 12.50 with a count of 3 gives 37.50. Key and amount are both read before
    // the first write, since DetailsTekst may then move FMaterialen to another row.
    const Currency bedrag = FMaterialen->FieldByName(S("IMD_KOSTPRIJS"))->AsCurrency()
                            * qint64(FMaterialen->FieldByName(S("IMD_AANTAL"))->AsInteger());
    if (!IsBewerkt(FTeBetalen))
        FTeBetalen->Edit();
    FTeBetalen->FieldByName(S("VTB_SOURCE_FK"))->SetAsInteger(gekozen);
    FTeBetalen->FieldByName(S("VTB_BEDRAG"))->SetAsCurrency(bedrag);
}

// Books one payment for the current enrolment, with a negative amount when money is given back. A
// vestiging of -1 and a negative referentie mean that there is none, and those fields are then
// left unset.
void TVWOTeBetalenForm::VoegBetalingToe(Currency bedrag, int methode, int vestiging, bool nogTeOntvangen, int referentie)
{
    // The set is closed at the end of both paths below, so each call opens it again with the
    // enrolment of that moment.
    if (!FBetalingen->Active())
        FBetalingen->RefreshParam(S("VWI_ID"), Inschrijving());
    try {
        FBetalingen->Append();
        FBetalingen->FieldByName(S("VWB_VWOINSCHRIJVING_FK"))->SetAsInteger(Inschrijving());
        FBetalingen->FieldByName(S("VWB_BEDRAG"))->SetAsCurrency(bedrag);
        FBetalingen->FieldByName(S("VWB_BETALINGSWIJZE_FKP"))->SetAsInteger(methode);
        FBetalingen->FieldByName(S("VWB_FLAGS"))->SetAsInteger(nogTeOntvangen ? cNogTeOntvangen : 0);
        // Without a data module there is no user to record, and the receiver stays empty.
        if (DMQumo())
            FBetalingen->FieldByName(S("VWB_ONTVANGENDOOR"))->SetAsInteger(DMQumo()->GetUserID());
        FBetalingen->FieldByName(S("VWB_ONTVANGENOP"))->SetValue(QDateTime::currentDateTime());
        if (vestiging != -1)
            FBetalingen->FieldByName(S("VWB_VESTIGINGSPLAATS_FK"))->SetAsInteger(vestiging);
        if (referentie >= 0)
            FBetalingen->FieldByName(S("VWB_REFERENTIETALLIX"))->SetAsInteger(referentie);
        FBetalingen->FieldByName(S("VWB_EXPORTFLAG"))->SetAsInteger(0);
        FBetalingen->Post();
        FBetalingen->Close();
    } catch (const std::exception& e) {
        // The unfinished row is dropped and the set closed before the error is raised, because
        // RaiseMet does not return and a later call expects to start with a closed set.
        FBetalingen->Cancel();
        FBetalingen->Close();
        RaiseMet(e, cFoutBetaling);
    }
}

// Handles each insert by asking for the purchase first and only then filling the row already
// opened. Several materials become several charges, sent together, followed by at most one payment
// for the total.
void TVWOTeBetalenForm::NieuwTeBetalen(TDataSet& d)
{
    // Appends made below and in TerugnameMateriaal raise this same event; without the test each of
    // them would open another dialog.
    if (bDontHandleAfterInsert)
        return;
    // Below zero means no reference; the later tests on >= 0 keep it out of the charge, the
    // payment and the closing message.
    int referentie = -1;
    TVWOAankoopMateriaalForm dialog(this);
    dialog.SetISID(Instelling());
    dialog.SetServerDatum(GetConnection() ? GetConnection()->GetServerDatum() : QDate::currentDate());
    dialog.SetDefTerugbetaling(FAddBetalingAankoop);
    dialog.SetDefRefTallix(FGenRefAankoop);
    if (DMQumo())
        dialog.Init(-1, *DMQumo());
    dialog.SetDefVP(FVPAankoop);
    dialog.SetDefBW(FBWAankoop);
    dialog.SetVWIID(Inschrijving());
    Qumodlg::CenterOnScreen(dialog);
    const bool ok = dialog.exec() == QDialog::Accepted;
    const QList<TMateriaalAankoop*>& aankopen = dialog.MateriaalLijst();
    // An accepted dialog without materials and with a total of zero or less counts as cancelled.
    // The insert has already opened a row, so that row has to be cancelled here as well.
    if (!ok || (aankopen.isEmpty() && dialog.TotaalAankoopBedrag() <= Currency())) {
        d.Cancel();
        return;
    }
    TVlag vlag(bDontHandleAfterInsert);
    {
        // With AutoCommit off the posted rows wait on the client until ApplyUpdates, so a failure
        // at the second material can still discard the first. The inner block ends this mode
        // before the payment is booked.
        THandmatig handmatig(FTeBetalen);
        try {
            // Inside the try, so that a failure to get a number also cancels the row the insert
            // opened.
            if (dialog.GenereerRefTallix())
                referentie = GetNewRef();
            // Fills and posts the current row. Keys of zero or less are left unset instead of
            // being stored as a reference to nothing.
            const auto vul = [&](int type, Currency bedrag, int bron, int loopbaan, const QDateTime& op, bool metRef) {
                FTeBetalen->FieldByName(S("VTB_VWOINSCHRIJVING_FK"))->SetAsInteger(Inschrijving());
                FTeBetalen->FieldByName(S("VTB_TYPE"))->SetAsInteger(type);
                FTeBetalen->FieldByName(S("VTB_FLAGS"))->SetAsInteger(0);
                FTeBetalen->FieldByName(S("VTB_EXPORTFLAG"))->SetAsInteger(0);
                FTeBetalen->FieldByName(S("VTB_BEDRAG"))->SetAsCurrency(bedrag);
                if (bron > 0)
                    FTeBetalen->FieldByName(S("VTB_SOURCE_FK"))->SetAsInteger(bron);
                if (loopbaan > 0)
                    FTeBetalen->FieldByName(S("VTB_VWOLOOPBAAN_FK"))->SetAsInteger(loopbaan);
                FTeBetalen->FieldByName(S("VTB_BETAALDOP"))->SetValue(op);
                if (metRef && referentie >= 0)
                    FTeBetalen->FieldByName(S("VTB_REFERENTIETALLIX"))->SetAsInteger(referentie);
                FTeBetalen->Post();
            };
            bool eerste = true;
            for (const TMateriaalAankoop* aankoop : aankopen) {
                // The first purchase fills the row the insert opened.
                if (!eerste)
                    FTeBetalen->Append();
                eerste = false;
                // With two materials the first takes the open row and the second an appended one,
                // both with the same reference. Each is dated at midnight of its own purchase
                // date.
                vul(cTypeAankoop, aankoop->TotaalBedrag(), aankoop->IMDID(), aankoop->VLID(),
                    QDateTime(aankoop->Aankoopdatum(), QTime(0, 0)), true);
            }
            // Without materials a single charge is written, either for another centre or for
            // administrative costs. Both are dated now, and the one for another centre gets no
            // reference.
            if (aankopen.isEmpty()) {
                const bool anderCentrum = dialog.TypeAankoop() == TVWOAankoopMateriaalForm::taAnderCentrum;
                vul(anderCentrum ? cTypeAnderCentrum : cTypeAdministratieveKost, dialog.TotaalAankoopBedrag(),
                    dialog.LoopbaanID(), dialog.LoopbaanID(), QDateTime::currentDateTime(), !anderCentrum);
            }
            FTeBetalen->ApplyUpdates(0);
        } catch (const std::exception&) {
            // Cancel drops the row still being filled, CancelUpdates those already posted but not
            // yet sent. Both come before the raise, which leaves the block and restores
            // AutoCommit.
            FTeBetalen->Cancel();
            FTeBetalen->CancelUpdates();
            Qumoutils::RaiseClientError(S(cFoutTeBetalen));
        }
    }
    // Comes after the charges have been applied, so a purchase that fails leaves no payment
    // behind.
    if (dialog.DoBetaling())
        VoegBetalingToe(dialog.TotaalAankoopBedrag(), dialog.BetaalWijze(), dialog.Vestiging(), dialog.NogTeOntvangen(),
                        referentie);
    RefreshSaldo();
    if (referentie >= 0)
        Qumodlg::ShowMessage(S("Totaal aankoopbedrag: %1\r\nReferentie: %2")
                                 .arg(Sysutils::FormatCurr(S(cBedragFormaat), dialog.TotaalAankoopBedrag()),
                                      Omrekening::MaakOGMNummer(QString::number(referentie))));
}

// Books the return of the material on the current row as a new charge with a negative amount, and
// on request a matching negative payment. The purchase row itself keeps its amount.
void TVWOTeBetalenForm::TerugnameMateriaal()
{
    if (IsBewerkt(FTeBetalen))
        FTeBetalen->Post();
    int referentie = -1;
    // Both keys are read now, because the append further on makes a new, empty row the current
    // one.
    const int loopbaan = FTeBetalen->FieldByName(S("VTB_VWOLOOPBAAN_FK"))->AsInteger();
    const int bron = FTeBetalen->FieldByName(S("VTB_SOURCE_FK"))->AsInteger();
    FSaldoMateriaal->Close();
    // The parameters are fetched before they are set by name, as ParamByName needs them to exist.
    // The query answers how much of this material on this curriculum can still be returned.
    FSaldoMateriaal->FetchParams();
    FSaldoMateriaal->ParamByName(S("VL_ID"))->SetValue(loopbaan);
    FSaldoMateriaal->ParamByName(S("VTB_SOURCE_FK"))->SetValue(bron);
    FSaldoMateriaal->Open();
    // No row means that nothing is left to give back, and the dialog then receives a balance of
    // zero.
    const Currency saldo = FSaldoMateriaal->IsEmpty() ? Currency() : FSaldoMateriaal->FieldByName(S("TERUGGAVE"))->AsCurrency();
    FSaldoMateriaal->Close();

    TVWOTerugnameMateriaalForm dialog(this);
    dialog.SetMateriaalOmschrijving(FTeBetalen->FieldByName(S("VTB_Details"))->AsString());
    dialog.SetSaldo(saldo);
    dialog.SetISID(Instelling());
    dialog.SetDefTerugbetaling(FAddBetalingTerugname);
    dialog.SetDefRefTallix(FGenRefTerugname);
    if (DMQumo())
        dialog.Init(*DMQumo());
    dialog.SetDefVP(FVPTerugname);
    dialog.SetDefBW(FBWTerugname);
    Qumodlg::CenterOnScreen(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;

    // Back on the row the return started from, however it ends.
    const int huidig = FTeBetalen->FieldByName(S("VTB_ID"))->AsInteger();
    // A destructor does the work, so errors from the steps below also lead back to the row. It
    // passes over a set that is closed or still in edit. The row is searched by ID because the
    // list is ordered by amount and the new row can shift it.
    struct TTerug
    {
        TQumoClientDataSet* DataSet;
        int ID;
        ~TTerug()
        {
            if (DataSet->Active() && !IsBewerkt(DataSet))
                DataSet->Locate(S("VTB_ID"), ID);
        }
    } terug{FTeBetalen, huidig};

    // Requested before the append, so a failure here leaves no half-filled row behind.
    if (dialog.GenereerRefTallix())
        referentie = GetNewRef();
    {
        // Limited to this block: the flag is needed for the append and is cleared again before the
        // payment and the refresh.
        TVlag vlag(bDontHandleAfterInsert);
        try {
            FTeBetalen->Append();
            FTeBetalen->FieldByName(S("VTB_VWOINSCHRIJVING_FK"))->SetAsInteger(Inschrijving());
            // Subtracting from zero turns the sign: a return of 12.50 is stored as -12.50 and so
            // lowers the amount due.
            FTeBetalen->FieldByName(S("VTB_BEDRAG"))->SetAsCurrency(Currency() - dialog.BedragTerugGave());
            FTeBetalen->FieldByName(S("VTB_FLAGS"))->SetAsInteger(0);
            FTeBetalen->FieldByName(S("VTB_SOURCE_FK"))->SetAsInteger(bron);
            FTeBetalen->FieldByName(S("VTB_TYPE"))->SetAsInteger(cTypeTeruggaveMateriaal);
            if (loopbaan > 0)
                FTeBetalen->FieldByName(S("VTB_VWOLOOPBAAN_FK"))->SetAsInteger(loopbaan);
            FTeBetalen->FieldByName(S("VTB_BETAALDOP"))->SetValue(QDateTime::currentDateTime());
            FTeBetalen->FieldByName(S("VTB_EXPORTFLAG"))->SetAsInteger(0);
            if (referentie >= 0)
                FTeBetalen->FieldByName(S("VTB_REFERENTIETALLIX"))->SetAsInteger(referentie);
            FTeBetalen->Post();
        } catch (const std::exception& e) {
            FTeBetalen->Cancel();
            RaiseMet(e, cFoutTeBetalen);
        }
    }
    // The payment takes the same negative amount and the same reference as the charge, so the two
    // can be matched.
    if (dialog.DoTerugBetaling())
        VoegBetalingToe(Currency() - dialog.BedragTerugGave(), dialog.BetaalWijze(), dialog.Vestiging(),
                        dialog.NogTeOntvangen(), referentie);
    RefreshSaldo();
}

// --- the preference page

TVWOTeBetalenPrefsFrame::TVWOTeBetalenPrefsFrame(QWidget* parent) : TFormSettingsFrame(parent)
{
    setObjectName(S("TVWOTeBetalenPrefsFrame"));
    FMethodes = FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cMethodeType)));
    FMethodes->SetIndexFieldNames(S("P_CODE"));
    FVestigingen = FData.CreateClientDataSet(S(cVestigingenProvider), S("CDSVestigingen"));
    auto* layout = new QVBoxLayout(this);
    // Builds one group of preferences and hands the widgets back through the reference parameters,
    // so a single piece of code serves purchases and returns.
    const auto groep = [this, layout](const char* titel, const char* naam, QCheckBox*& genRef,
                                      QCheckBox*& betaling, TQumoLookupEdit*& methode,
                                      TQumoLookupEdit*& vestiging) {
        const Loopbaanvoorkeuren::TBetalingGroep g = Loopbaanvoorkeuren::MaakBetalingGroep(
            this, S(titel), S(naam), FMethodes, FVestigingen,
            [&genRef, naam](QGroupBox* box, QFormLayout* form) {
                // The name suffix keeps the two boxes apart: "Aankoop" gives the object name
                // "CBGenRefAankoop".
                genRef =
                    Named<QCheckBox>(S("CBGenRef") + S(naam),
                                     S("Genereer dadelijk een te betalen referentie voor boekhouding"), box);
                form->addRow(genRef);
            });
        betaling = g.Betaling;
        methode = g.Methode;
        vestiging = g.Vestiging;
        layout->addWidget(g.Box);
    };
    groep("Aankoop materialen", "Aankoop", CBGenRefAankoop, CBAddBetalingAankoop, LUBWAankoop, LUVPAankoop);
    groep("Terugname materialen", "Terugname", CBGenRefTerugname, CBAddBetalingTerugname, LUBWTerugname, LUVPTerugname);
    layout->addStretch(1);
}

QString TVWOTeBetalenPrefsFrame::GetTabCaption()
{
    return S("VWO materialen");
}

TVWOTeBetalenForm* TVWOTeBetalenPrefsFrame::Screen() const
{
    return FormAs<TVWOTeBetalenForm>();
}

// Copies the form's settings into the widgets. The datasets get the form's connection first and
// are then reopened, so that the lookups have their rows before an ID is selected in them.
void TVWOTeBetalenPrefsFrame::Load()
{
    TVWOTeBetalenForm* screen = Screen();
    if (!screen)
        return;
    FData.SetConnection(screen->GetConnection());
    // The two pointers differ in type, and the braced list needs a single one, hence the cast to
    // the common base.
    for (TQumoClientDataSet* ds : {static_cast<TQumoClientDataSet*>(FMethodes), FVestigingen}) {
        ds->Close();
        ds->Open();
    }
    // Without the export link the reference boxes are hidden and stay unticked, whatever the form
    // holds.
    const bool export_ = screen->GetDoExportTX();
    CBGenRefAankoop->setVisible(export_);
    CBGenRefTerugname->setVisible(export_);
    CBGenRefAankoop->setChecked(export_ && screen->GetGenRefAankoop());
    CBGenRefTerugname->setChecked(export_ && screen->GetGenRefTerugname());
    CBAddBetalingAankoop->setChecked(screen->GetAddBetalingAankoop());
    CBAddBetalingTerugname->setChecked(screen->GetAddBetalingTerugname());
    LUBWAankoop->SetLookupID(screen->GetBWAankoop());
    LUBWTerugname->SetLookupID(screen->GetBWTerugname());
    LUVPAankoop->SetLookupID(screen->GetVPAankoop());
    LUVPTerugname->SetLookupID(screen->GetVPTerugname());
}

// Like the accessors below, this goes to the form on each call and keeps no copy. Without a form
// the getters return false or -1 and the setters do nothing.
bool TVWOTeBetalenPrefsFrame::GetDoExportTX() const
{
    const TVWOTeBetalenForm* screen = Screen();
    return screen && screen->GetDoExportTX();
}

bool TVWOTeBetalenPrefsFrame::GetGenRefAankoop() const
{
    const TVWOTeBetalenForm* screen = Screen();
    return screen ? screen->GetGenRefAankoop() : false;
}

void TVWOTeBetalenPrefsFrame::SetGenRefAankoop(bool value)
{
    if (TVWOTeBetalenForm* screen = Screen())
        screen->SetGenRefAankoop(value);
}

bool TVWOTeBetalenPrefsFrame::GetGenRefTerugname() const
{
    const TVWOTeBetalenForm* screen = Screen();
    return screen ? screen->GetGenRefTerugname() : false;
}

void TVWOTeBetalenPrefsFrame::SetGenRefTerugname(bool value)
{
    if (TVWOTeBetalenForm* screen = Screen())
        screen->SetGenRefTerugname(value);
}

bool TVWOTeBetalenPrefsFrame::GetAddBetalingAankoop() const
{
    const TVWOTeBetalenForm* screen = Screen();
    return screen ? screen->GetAddBetalingAankoop() : false;
}

void TVWOTeBetalenPrefsFrame::SetAddBetalingAankoop(bool value)
{
    if (TVWOTeBetalenForm* screen = Screen())
        screen->SetAddBetalingAankoop(value);
}

bool TVWOTeBetalenPrefsFrame::GetAddBetalingTerugname() const
{
    const TVWOTeBetalenForm* screen = Screen();
    return screen ? screen->GetAddBetalingTerugname() : false;
}

void TVWOTeBetalenPrefsFrame::SetAddBetalingTerugname(bool value)
{
    if (TVWOTeBetalenForm* screen = Screen())
        screen->SetAddBetalingTerugname(value);
}

// The fallback -1 equals the form's default for no choice, so callers need no separate test for a
// missing form.
int TVWOTeBetalenPrefsFrame::GetVPAankoop() const
{
    const TVWOTeBetalenForm* screen = Screen();
    return screen ? screen->GetVPAankoop() : -1;
}

void TVWOTeBetalenPrefsFrame::SetVPAankoop(int value)
{
    if (TVWOTeBetalenForm* screen = Screen())
        screen->SetVPAankoop(value);
}

int TVWOTeBetalenPrefsFrame::GetVPTerugname() const
{
    const TVWOTeBetalenForm* screen = Screen();
    return screen ? screen->GetVPTerugname() : -1;
}

void TVWOTeBetalenPrefsFrame::SetVPTerugname(int value)
{
    if (TVWOTeBetalenForm* screen = Screen())
        screen->SetVPTerugname(value);
}

int TVWOTeBetalenPrefsFrame::GetBWAankoop() const
{
    const TVWOTeBetalenForm* screen = Screen();
    return screen ? screen->GetBWAankoop() : -1;
}

void TVWOTeBetalenPrefsFrame::SetBWAankoop(int value)
{
    if (TVWOTeBetalenForm* screen = Screen())
        screen->SetBWAankoop(value);
}

int TVWOTeBetalenPrefsFrame::GetBWTerugname() const
{
    const TVWOTeBetalenForm* screen = Screen();
    return screen ? screen->GetBWTerugname() : -1;
}

void TVWOTeBetalenPrefsFrame::SetBWTerugname(int value)
{
    if (TVWOTeBetalenForm* screen = Screen())
        screen->SetBWTerugname(value);
}

namespace {

// Brings every negative ID back to -1, the value the form stores for no choice: -5 becomes -1 and
// 12 stays 12. Without this, an empty lookup could be seen as a change.
int Keuze(const TQumoLookupEdit* lookup)
{
    return lookup->GetLookupID() < 0 ? -1 : int(lookup->GetLookupID());
}

} // namespace

// Compares each widget with the form's current value, so undoing a change by hand counts as
// unmodified again. The lookups pass through Keuze here and in Save, so both judge an empty choice
// alike.
bool TVWOTeBetalenPrefsFrame::Modified()
{
    TVWOTeBetalenForm* screen = Screen();
    if (!screen)
        return false;
    return CBGenRefAankoop->isChecked() != screen->GetGenRefAankoop()
           || CBGenRefTerugname->isChecked() != screen->GetGenRefTerugname()
           || CBAddBetalingAankoop->isChecked() != screen->GetAddBetalingAankoop()
           || CBAddBetalingTerugname->isChecked() != screen->GetAddBetalingTerugname()
           || Keuze(LUBWAankoop) != screen->GetBWAankoop() || Keuze(LUBWTerugname) != screen->GetBWTerugname()
           || Keuze(LUVPAankoop) != screen->GetVPAankoop() || Keuze(LUVPTerugname) != screen->GetVPTerugname();
}

// Puts the values into the form's members only; they reach the ini file when the form runs
// DoSaveQumoFormSettings. A purchase or return started afterwards already uses them as its
// defaults.
void TVWOTeBetalenPrefsFrame::Save()
{
    TVWOTeBetalenForm* screen = Screen();
    if (!screen)
        return;
    SetGenRefAankoop(CBGenRefAankoop->isChecked());
    SetGenRefTerugname(CBGenRefTerugname->isChecked());
    SetAddBetalingAankoop(CBAddBetalingAankoop->isChecked());
    SetAddBetalingTerugname(CBAddBetalingTerugname->isChecked());
    SetBWAankoop(Keuze(LUBWAankoop));
    SetBWTerugname(Keuze(LUBWTerugname));
    SetVPAankoop(Keuze(LUVPAankoop));
    SetVPTerugname(Keuze(LUVPTerugname));
}
