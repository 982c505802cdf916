/*
 * Shows a staff member's service interruptions for a chosen period and lets the user edit, extend,
 * print and notify them. FDO is the main list; its events keep FDOCode equal to the code of the
 * current row, and EnableFields turns that code into enabled editors and tabs. The assignments
 * page opens FSelectOpdracht and FOpdrachtBijDO when it is entered, and the replacements page
 * loads its list on demand. Posts that matter for RL set FModified, after which closing FDO offers
 * the notification that MeldRL makes. The code table has to be open before FDO, since the
 * calculated fields look codes up in it.
 */
#include "Frmpersoneeldo.h"

#include "Loopbaanperiode.h"
#include "Fradienstonderbrekingensettings.h"
#include "Frmdaterange.h"
#include "Frmdoverlengen.h"
#include "Pstabs.h"
#include "Recordkeys.h"
#include "Rllink.h"
#include "Schermdelen.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "staff/Dmperschecks.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr auto cDOProvider = "DSPDienstOnderbrekingen";
constexpr auto cOpdrachtBijDOProvider = "DSPOpdrachtBijDO";
constexpr auto cSelectOpdrachtProvider = "DSPSelectOpdracht";
constexpr auto cVervangersProvider = "DSPDOVervangers";
constexpr auto cRLWizard = "TRLWIZARDFORM";
constexpr auto cMeldenAlleInstellingen = "TDOMeldenAlleInstellingenForm";
// Bit positions in DO_FLAGS, counted from zero: 11 stands for the value 2048 and 12 for 4096. The
// flags 1 to 10 of the extra page live in the same field, so these two have to stay clear of them.
constexpr int cBitHalveDag = 11;
constexpr int cBitUitUurverdeling = 12;

// The fields a code change clears.
constexpr const char* cCodeVelden[] = {"DO_AANTALKINDEREN", "DO_ARBEIDSONGEVALDATUM", "DO_BEVALLINGVERMOEDELIJK",
                                       "DO_BEVALLINGWERKELIJK", "DO_MISKRAAMDATUM", "DO_MISKRAAM",
                                       "DO_OPDRACHTGEVER", "DO_STAKINGSDAGEN", "DO_STAKINGSUREN",
                                       "DO_BEVALLINGPRESTATIE"};

// Which editors a code enables.
struct TVeldCodes
{
    const char* Editor;
    // The editor is enabled when FDOCode is in this list. The value -1, for a missing or
    // non-numeric code, is in none of the lists and so disables all these editors.
    std::initializer_list<int> Codes;
};
// An editor belongs in one row only, since EnableFields sets the state row by row and a later row
// would overrule an earlier one. Code 45 enables both strike editors, code 144 just the one for
// days.
const TVeldCodes cVeldCodes[] = {
    {"EDStartMutualiteit", {1}},     {"EDBevallingVermoedelijk", {3}},   {"EDMiskraamDatum", {3}},
    {"EDMiskraam", {3}},             {"EDBevallingWerkelijk", {3, 4}},   {"EDAantalKinderen", {3, 4}},
    {"EDArbeidsongevalDatum", {8}},  {"EDStakingsdagen", {45, 144}},     {"EDStakingsuren", {45}},
    {"EDOpdrachtgever", {17, 18, 25, 31}},
};

bool In(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Turns the text of a code into a number. Surrounding blanks are dropped, so "1 " gives 1. Empty
// or non-numeric text gives the caller's fallback, which can keep a missing code apart from a code
// 0.
int Getal(const QString& text, int otherwise)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : otherwise;
}

// The code look-up, whose search runs on the codes valid during the
// interruption only.
class TCodeLookup : public TQumoLookupEdit
{
public:
    using TQumoLookupEdit::TQumoLookupEdit;
    // Lets the OnSearch handler in BuildDOPage start the standard search dialog itself, between
    // setting the date limit on the codes and lifting it.
    bool RunDialog(qint64& id) { return RunSearchDialog(id); }
};

// True while the current row holds input that is not posted yet, in a changed row as well as in a
// new one.
bool Bewerkt(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

} // namespace

namespace Frmpersoneeldo {

// One value for the whole program, handed out by reference: DoRestoreQumoFormSettings writes
// through it and DOBeforeClose reads it. A change therefore counts at once for each open form of
// this kind.
bool& OfferRL2()
{
    static bool value = true;
    return value;
}

// Shared in the same way as OfferRL2. It decides whether MeldRL may propose a notification for all
// institutions.
bool& OfferAllInst()
{
    static bool value = true;
    return value;
}

// Day, month, year, as used in the messages, the captions and the filter of FilterOpdrachten. An
// invalid date gives an empty string, so a message about a missing date shows empty brackets.
QString Datum(const QDate& date)
{
    return date.toString(S("dd/MM/yyyy"));
}

} // namespace Frmpersoneeldo

using namespace Frmpersoneeldo;

// Creates the data sets with their handlers first, because the pages made by BuildLayout bind to
// the data sources. ComputePeriods follows the layout so that it can fill the caption label; the
// lists are not open yet at that point and merely receive their dates.
TPersoneelDOForm::TPersoneelDOForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Steekkaart Dienstonderbrekingen"));
    SetTabCaption(S("Dienstonderbrekingen"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPersoneelOverzichtForm"));
    FPersChecks = std::make_unique<TPersChecksDataModule>();

    FCodes = Pstabs::ParamList(*this, S("TPDO"));
    FFlagCaptions = Pstabs::ParamList(*this, S("DOFVC"));
    FHoof = Pstabs::ParamList(*this, S("HOOF"));

    FDO = CreateClientDataSet(S(cDOProvider), S("CDSDienstOnderbrekingen"));
    Recordkeys::SetKeyAndStamp(FDO, "DO_");
    // Calculated fields, which DOCalcFields fills from the code table, the dates and the flags.
    // The 200 of DO_OMSCHRIJVING is the length its text is cut to there, so the two have to change
    // together.
    for (const auto& [name, type, size] : {std::tuple{"DO_CODE", TFieldType::ftString, 10},
                                           std::tuple{"DO_TYPE", TFieldType::ftString, 10},
                                           std::tuple{"DO_OMSCHRIJVING", TFieldType::ftString, 200},
                                           std::tuple{"DO_AANTALDAGEN", TFieldType::ftInteger, 0},
                                           std::tuple{"DO_HALVEDAGVERLOF", TFieldType::ftBoolean, 0},
                                           std::tuple{"DO_UITUV", TFieldType::ftBoolean, 0}})
        FDO->AddCalcField(S(name), type, size);
    FDSDO = CreateDataSource(FDO);
    SetMainDataSource(FDSDO);
    SetMasterKey(FDO, S("PS_ID"));
    // DOCalcFields looks up codes in FCodes and shows "(onbekende code)" while that table is
    // closed, so it has to be open before the first row arrives.
    FDO->BeforeOpen = [this](TDataSet&) {
        if (!FCodes->Active())
            FCodes->Open();
    };
    FDO->AfterOpen = [this](TDataSet& dataSet) { DOAfterOpen(dataSet); };
    FDO->OnCalcFields = [this](TDataSet& dataSet) { DOCalcFields(dataSet); };
    // A new interruption belongs to the staff member the list was opened for, starts on the
    // working date and has its three "include in" options on. FDOCode goes back to -1, so that the
    // code of the previous row no longer enables editors.
    FDO->AfterInsert = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("DO_PERSONEEL_FK"))->SetValue(FDO->ParamByName(S("PS_ID"))->Value());
        FDOCode = -1;
        for (const char* name : {"DO_INRL", "DO_INPERS", "DO_INANCIENNITEIT"})
            dataSet.FieldByName(S(name))->SetAsString(S("+"));
        dataSet.FieldByName(S("DO_BEGINDATUM"))->SetAsDate(Adminprefs::WerkDatum().date());
        dataSet.FieldByName(S("DO_FLAGS"))->SetAsInteger(0);
        EnableFields();
    };
    FDO->AfterEdit = [this](TDataSet&) {
        ReadDOCode();
        EnableFields();
    };
    // The code is read before the editors are set, as EnableFields works from FDOCode.
    // Replacements are fetched here only while their page is showing; otherwise PageChanging loads
    // them when the page is entered.
    FDO->AfterScroll = [this](TDataSet&) {
        ReadDOCode();
        EnableFields();
        if (FPages && FPages->currentWidget() && FPages->currentWidget()->objectName() == QLatin1String("TSVervangers"))
            LoadVervangers();
    };
    // Cancelling brings the old code back into the row, so the editors that were enabled for the
    // rejected code have to follow.
    FDO->AfterCancel = [this](TDataSet&) {
        ReadDOCode();
        EnableFields();
    };
    FDO->BeforePost = [this](TDataSet& dataSet) { DOBeforePost(dataSet); };
    // An interruption of type 2 counts as changed for RL by its own post. One of type 1 counts
    // once an assignment link of it is posted, in the AfterPost of FOpdrachtBijDO.
    FDO->AfterPost = [this](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("DO_INRL"))->AsString() == S("+") && CurrentRLType() == 2) {
            FModified = true;
            FTypeRL = 2;
        }
    };
    FDO->BeforeClose = [this](TDataSet&) { DOBeforeClose(); };

    FSelectOpdracht = CreateClientDataSet(S(cSelectOpdrachtProvider), S("CDSSelectOpdracht"));
    FSelectOpdracht->AddCalcField(S("OP_DESCRIPTION"), TFieldType::ftString, 250);
    FSelectOpdracht->OnCalcFields = [](TDataSet& dataSet) {
        // Cut to the 250 characters that the calculated field was declared with.
        dataSet.FieldByName(S("OP_DESCRIPTION"))->SetAsString(Dmperschecks::GetOpdrDescription(dataSet, true, true).left(250));
    };

    FOpdrachtBijDO = CreateClientDataSet(S(cOpdrachtBijDOProvider), S("CDSOpdrachtBijDO"));
    Recordkeys::SetKeyAndStamp(FOpdrachtBijDO, "OD_");
    FOpdrachtBijDO->AddCalcField(S("OD_DESCRIPTION"), TFieldType::ftString, 120);
    // The description is looked up in FSelectOpdracht, which therefore has to be open before the
    // links are; PageChanging keeps that order. While it is closed the text stays empty.
    FOpdrachtBijDO->OnCalcFields = [this](TDataSet& dataSet) {
        QString text;
        if (FSelectOpdracht->Active())
            text = FSelectOpdracht
                       ->Lookup(S("OP_ID"), dataSet.FieldByName(S("OD_OPDRACHT_FK"))->Value(), S("OP_DESCRIPTION"))
                       .toString();
        dataSet.FieldByName(S("OD_DESCRIPTION"))->SetAsString(text.left(120));
    };
    FDSOpdrachtBijDO = CreateDataSource(FOpdrachtBijDO);
    FOpdrachtBijDO->AfterOpen = [this](TDataSet& dataSet) { LinkAfterOpen(dataSet); };
    // Links exist for type 1 only. Without a current interruption CurrentRLType gives 0, so a new
    // link is refused then as well.
    FOpdrachtBijDO->BeforeInsert = [this](TDataSet&) {
        if (CurrentRLType() != 1)
            Qumoutils::RaiseClientError(
                S("Alleen aan een opdrachtgebonden dienstonderbrekingkunnen opdrachten gekoppeld worden."));
    };
    // Changing and deleting a link fall under the same rule as adding one, so a link cannot be
    // altered once its interruption has a code of another type.
    for (auto* event : {&FOpdrachtBijDO->BeforeEdit, &FOpdrachtBijDO->BeforeDelete})
        *event = [this](TDataSet&) {
            if (CurrentRLType() != 1)
                Qumoutils::RaiseClientError(
                    S("Alleen aan een opdrachtgebonden dienstonderbrekingkunnen opdrachten gekoppeld worden."));
        };
    FOpdrachtBijDO->AfterInsert = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("OD_DIENSTONDERBREKING_FK"))->SetValue(FDO->FieldByName(S("DO_ID"))->Value());
    };
    FOpdrachtBijDO->AfterPost = [this](TDataSet&) {
        // DO_TYPE is text, hence the comparison with "1" after trimming. An interruption that is
        // kept out of RL does not lead to an offer, even when its links change.
        if (FDO->FieldByName(S("DO_INRL"))->AsString() == S("+")
            && FDO->FieldByName(S("DO_TYPE"))->AsString().trimmed() == S("1")) {
            FModified = true;
            FTypeRL = 1;
        }
    };

    FVervangers = CreateClientDataSet(S(cVervangersProvider), S("CDSVervangers"));
    FVervangers->AddCalcField(S("PS_OMSCHRIJVING"), TFieldType::ftString, 120);
    FVervangers->OnCalcFields = [](TDataSet& dataSet) {
        const auto t = [&dataSet](const char* name) { return dataSet.FieldByName(S(name))->AsString(); };
        dataSet.FieldByName(S("PS_OMSCHRIJVING"))
            ->SetAsString((t("PS_CODE") + u' ' + t("PS_NAAM") + u' ' + t("PS_VOORNAAM") + S(" (")
                           + t("PS_STAMBOEKNUMMER") + u')')
                              .left(120));
    };
    FVervangers->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PS_OMSCHRIJVING", "Vervanger"},
                                  {"OP_BEGINDATUM", "Begin"},
                                  {"OP_EINDDATUM", "Einde"},
                                  {"OP_AANTALUREN", "Uren"},
                                  {"AM_OMSCHRIJVING", "Ambt"},
                                  {"OV_OMSCHRIJVING", "Vak"},
                                  {"OV_RUBRICERING", "Rubr."},
                                  {"OG_OMSCHRIJVING", "Gelijkgesteld vak"},
                                  {"OP_HOOFDSTRUCTUUR", "HOOF"},
                                  {"OP_GRAAD", "Graad"},
                                  {"OP_ONDERWIJSVORM", "ONDV"},
                                  {"IS_NAAMGEBRUIKER", "School"},
                                  {"SC_INSTELLINGSNUMMER", "Instellingsnummer"}});
        dataSet.HideFields({"PS_ID", "PS_CODE", "PS_NAAM", "PS_VOORNAAM", "PS_STAMBOEKNUMMER", "PS_GEBOORTEDATUM",
                            "OP_ID", "AM_CODE", "OV_CODE", "OG_CODE", "OG_RUBRICERING", "IS_CODE", "OP_VWOMODULE_FK",
                            "OP_VWOSTUDIEGEBIED_FK", "OP_OFFOSPOPLEIDING_FK"});
        for (const char* name : {"OP_BEGINDATUM", "OP_EINDDATUM"})
            dataSet.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    FDSVervangers = CreateDataSource(FVervangers);

    AddFormLink(S("Vervanger"), S("Vervanger"), S("TPersoneelFicheForm"));
    AddFormLink(S("Opdrachten vervanger"), S("Opdrachten vervanger"), S("TPersoneelOpdrachtenForm"));
    // Both links take the replacements list as master source, not the main source FDSDO. The
    // double click on the replacements grid opens the second one, after checking that there is a
    // row.
    for (const char* link : {"Vervanger", "Opdrachten vervanger"})
        FindFormLink(S(link))->MasterSource = FDSVervangers;

    BuildLayout();
    ComputePeriods();
    SetStatusFields({S("DO_BEGINDATUM"), S("DO_EINDDATUM"), S("DO_OMSCHRIJVING")});

    AddReportDef(S("Fiche dienstonderbreking"), S("fdo.arf"), true);
    AddReportDef(S("Lijst alle dienstonderbrekingen"), S("pdo.arf"));
    AddReportDef(S("Lijst alle dienstonderbrekingen dit jaar"), S("phjdo.arf"));
    AddReportDef(S("Lijst huidige dienstonderbrekingen"), S("phdo.arf"));
    SetSaveOnPrint(true);
    // The actions depend on the state, browsing or editing, and on whether there is a row at all,
    // so both events lead to UpdateActions.
    FDSDO->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    FDSDO->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };
    resize(1000, 760);
}

TPersoneelDOForm::~TPersoneelDOForm() = default;

TSettingsFrameClass TPersoneelDOForm::SettingsFrameClass() const
{
    return TSettingsFrameClass(std::function<TFormSettingsFrame*(QWidget*)>(
        [](QWidget* parent) -> TFormSettingsFrame* { return new TDienstOnderbrekingenSettingsFrame(parent); }));
}

// --- layout

void TPersoneelDOForm::BuildLayout()
{
    // FPages has to exist before BuildDOPage and BuildOpdrachtenPage are called, since they create
    // their page as its child. The data sources it binds to were made earlier in the constructor.
    auto* top = new QWidget(this);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    FCaptionPanel = Named<QLabel>(S("PCaption"), top);
    QFont bold = FCaptionPanel->font();
    bold.setBold(true);
    FCaptionPanel->setFont(bold);
    topLayout->addWidget(FCaptionPanel, 1);

    const auto glyph = [](TAdminBitmapType type) { return QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(type))); };
    auto* filter = Named<QToolButton>(S("SBFilter"), top);
    filter->setToolTip(S("Filter dienstonderbrekingen..."));
    filter->setIcon(glyph(ABMFILTER));
    filter->setPopupMode(QToolButton::InstantPopup);
    FFilterMenu = Named<QMenu>(S("PMFilter"), filter);
    auto* periodes = new QActionGroup(FFilterMenu);
    // The place of an action in FPeriodeItems is compared with the number of the period when the
    // menu opens. The entries of cMenuItems therefore have to stand in the order of the
    // TLoopbaanPeriode values.
    for (const auto& item : Loopbaanperiode::cMenuItems) {
        QAction* action = FFilterMenu->addAction(S(item.Caption));
        action->setObjectName(S(item.Name));
        action->setCheckable(true);
        periodes->addAction(action);
        const TLoopbaanPeriode periode = item.Periode;
        connect(action, &QAction::triggered, this, Guarded([this, periode] { ChoosePeriode(periode); }));
        FPeriodeItems << action;
    }
    // The check mark is set from FDOPeriode each time the menu opens. Qt marks a checkable item as
    // soon as it is clicked, so after a cancelled date dialog the mark would otherwise stay on a
    // period that is not in force.
    connect(FFilterMenu, &QMenu::aboutToShow, this, [this] {
        for (int i = 0; i < FPeriodeItems.size(); ++i)
            FPeriodeItems.at(i)->setChecked(i == int(FDOPeriode));
    });
    filter->setMenu(FFilterMenu);
    topLayout->addWidget(filter);
    auto* captions = Named<QToolButton>(S("SBRefreshCaptions"), top);
    captions->setToolTip(S("Benamingen vrije velden ophalen"));
    captions->setIcon(glyph(abmRefreshCaption));
    connect(captions, &QToolButton::clicked, this, Guarded([this] {
                // The cache is refreshed first, because RefreshCaptions itself merely applies what
                // FFlagCaptions has.
                FFlagCaptions->RefreshCache();
                RefreshCaptions();
            }));
    topLayout->addWidget(captions);

    auto* tools = CreateRecordToolBar(S("TBDienstOnderbrekingen"));
    tools->addSeparator();
    FAVerlengen = tools->addAction(glyph(abmVerlengen), S("&Verlengen"));
    FAVerlengen->setObjectName(S("AVerlengen"));
    FAVerlengen->setToolTip(S("Dienstonderbreking verlengen"));
    connect(FAVerlengen, &QAction::triggered, this, Guarded([this] { AVerlengenExecute(); }));
    FAMelding = tools->addAction(glyph(abmLampAanUit), S("Melding"));
    FAMelding->setObjectName(S("AMelding"));
    FAMelding->setToolTip(S("Zerozu melding aanmaken"));
    connect(FAMelding, &QAction::triggered, this, Guarded([this] { AMeldingExecute(); }));
    FADagen = tools->addAction(S("&Dagen..."));
    FADagen->setObjectName(S("ADagen"));
    connect(FADagen, &QAction::triggered, this, Guarded([this] { ADagenExecute(); }));

    auto* grid = Schermdelen::Grid(this, "GRDienstOnderbrekingen", FDSDO);

    FPages = Named<QTabWidget>(S("PCDienstOnderbreking"), this);
    FPages->addTab(BuildDOPage(), S("&Dienstonderbreking"));

    auto* rl3 = Named<QWidget>(S("TSOpmerkingRL3"), FPages);
    Pstabs::TFieldRows rl3Rows(rl3, FDSDO);
    rl3Rows.Memo("DO_OPMERKING", "MEOpmerkingRL3");
    FPages->addTab(rl3, S("Opmerking RL-&3"));

    FPages->addTab(BuildOpdrachtenPage(), S("&Opdrachten"));

    auto* opties = Named<QWidget>(S("TSOpties"), FPages);
    auto* optiesLayout = new QVBoxLayout(opties);
    auto* opnemen = Named<QGroupBox>(S("GBOpnemenIn"), S("Opnemen in"), opties);
    Pstabs::TFieldRows optieRows(opnemen, FDSDO);
    auto* inRL = optieRows.Check("DO_INRL", "CBInRL", S("&RL (1/2)"));
    auto* inPers = optieRows.Check("DO_INPERS", "CBInPers", S("P&ers"));
    optieRows.Check("DO_INANCIENNITEIT", "CBInAncienniteit", S("&Ancienniteit"));
    optiesLayout->addWidget(opnemen);
    optiesLayout->addStretch(1);
    FPages->addTab(opties, S("O&pties"));

    auto* vervangers = Named<QWidget>(S("TSVervangers"), FPages);
    auto* vervangersLayout = new QVBoxLayout(vervangers);
    auto* vervangersGrid = Schermdelen::Grid(vervangers, "GRVervangers", FDSVervangers);
    vervangersGrid->OnDblClick = Guarded([this] {
        if (FVervangers->Active() && !FVervangers->IsEmpty())
            OpenFormLink(S("Opdrachten vervanger"));
    });
    vervangersLayout->addWidget(vervangersGrid);
    FPages->addTab(vervangers, S("Vervangers"));

    auto* extra = Named<QWidget>(S("TSExtra"), FPages);
    Pstabs::TFieldRows extraRows(extra, FDSDO);
    // These are the flags 1 to 10 of DO_FLAGS; 11 and 12 have their own boxes on the main page.
    // The name passed along is a temporary that exists until the call is done, so its pointer may
    // not be kept.
    for (int bit = 1; bit <= 10; ++bit)
        extraRows.Flag("DO_FLAGS", QStringLiteral("CBVlag%1").arg(bit).toLatin1().constData(), bit,
                       bit == 10 ? S("Vlag 1&0") : S("Vlag &%1").arg(bit));
    FPages->addTab(extra, S("Extra"));
    // Connected after the pages are added. The first addTab already sends currentChanged, and
    // PageChanging should not run on a form that is still being built.
    connect(FPages, &QTabWidget::currentChanged, this, [this](int index) { RunUserAction([this, index] { PageChanging(index); }); });

    // findChild returns nullptr for a widget that does not exist yet, so this comes after the
    // pages are complete. The names have to equal the object names given while building them.
    Pstabs::PaintZerozu({findChild<QWidget*>(S("LUCode")), findChild<QWidget*>(S("EDBeginDatum")),
                         findChild<QWidget*>(S("EDEindDatum")), findChild<QWidget*>(S("EDAantalKinderen")),
                         findChild<QWidget*>(S("EDArbeidsongevalDatum")), findChild<QWidget*>(S("EDBevallingVermoedelijk")),
                         findChild<QWidget*>(S("EDBevallingWerkelijk")), findChild<QWidget*>(S("EDStartMutualiteit")),
                         findChild<QWidget*>(S("EDMiskraam")), findChild<QWidget*>(S("EDMiskraamDatum")),
                         findChild<QWidget*>(S("EDOpdrachtgever")), findChild<QWidget*>(S("MEOpmerkingRL3")),
                         findChild<QWidget*>(S("EDStakingsdagen")), findChild<QWidget*>(S("EDStakingsuren")), inRL,
                         inPers, findChild<QWidget*>(S("CBBevallingPrestatie"))});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    layout->addWidget(FPages, 2);
}

// Builds the main page. The object names given here are the ones that cVeldCodes and EnableFields
// search for; they skip a name they cannot find, so a renamed editor would no longer be switched
// on or off, without any error.
QWidget* TPersoneelDOForm::BuildDOPage()
{
    auto* page = Named<QWidget>(S("TSDienstOnderbreking"), FPages);
    Pstabs::TFieldRows rows(page, FDSDO);

    auto* codeRow = new QWidget(page);
    auto* codeLayout = new QHBoxLayout(codeRow);
    codeLayout->setContentsMargins(0, 0, 0, 0);
    auto* code = Named<TCodeLookup>(S("LUCode"), codeRow);
    code->SetLookupDataSet(FCodes, S("P_ID"), S("P_CODE"));
    code->SetSearchTitle(S("Selecteer een dienstonderbreking..."));
    code->Bind(FDSDO, S("DO_CODE_FKP"));
    // While the user chooses, only the codes valid during the whole
    // interruption; afterwards the whole table again (the descriptions of
    // every stored code).
    code->OnSearch = [this, code](qint64& id) {
        FCodes->SetFilterDates(FDO->FieldByName(S("DO_BEGINDATUM"))->AsDate(),
                               FDO->FieldByName(S("DO_EINDDATUM"))->AsDate(), Adminprefs::WerkDatum().date());
        // The guard lifts the date limit on every way out, also when the user cancels or the
        // dialog throws.
        const auto lift = qScopeGuard([this] { FCodes->ClearFilterDates(); });
        return code->RunDialog(id);
    };
    auto* omschrijving = Schermdelen::Veld<TQumoDBEdit>(codeRow, "LOmschrijving", FDSDO, "DO_OMSCHRIJVING");
    omschrijving->setFrame(false);
    codeLayout->addWidget(code);
    codeLayout->addWidget(omschrijving, 1);
    rows.Add("DO_CODE_FKP", codeRow);

    rows.Date("DO_BEGINDATUM", "EDBeginDatum");
    rows.Date("DO_EINDDATUM", "EDEindDatum");
    rows.Edit("DO_AANTALDAGEN", "EDAantalDagen");
    rows.Date("DO_VORIGEEINDDATUM", "EDVorigeEindDatum");
    rows.Date("DO_STARTMUTUALITEIT", "EDStartMutualiteit");
    rows.Edit("DO_AANTALKINDEREN", "EDAantalKinderen");
    rows.Date("DO_ARBEIDSONGEVALDATUM", "EDArbeidsongevalDatum");
    rows.Date("DO_BEVALLINGVERMOEDELIJK", "EDBevallingVermoedelijk");
    rows.Date("DO_BEVALLINGWERKELIJK", "EDBevallingWerkelijk");
    auto* prestatie = Named<TQumoDBComboBox>(S("CBBevallingPrestatie"), page);
    // The first choice holds a single blank. DOBeforePost turns a blank value into null, so that
    // "not filled in" is stored in one form.
    prestatie->SetItems({QString(), S("J"), S("N")}, {S(" "), S("J"), S("N")});
    prestatie->Bind(FDSDO, S("DO_BEVALLINGPRESTATIE"));
    rows.Add("DO_BEVALLINGPRESTATIE", prestatie);
    rows.Date("DO_MISKRAAMDATUM", "EDMiskraamDatum");
    rows.Edit("DO_MISKRAAM", "EDMiskraam");
    rows.Edit("DO_OPDRACHTGEVER", "EDOpdrachtgever");
    rows.Edit("DO_STAKINGSDAGEN", "EDStakingsdagen");
    rows.Edit("DO_STAKINGSUREN", "EDStakingsuren");
    rows.Flag("DO_FLAGS", "CBHalveDagVerlof", cBitHalveDag, S("Halve dag verlof"));
    rows.Flag("DO_FLAGS", "CBUitUurverdeling", cBitUitUurverdeling, S("Uit uurverdeling"))->setEnabled(false);

    auto* typeRow = new QWidget(page);
    auto* typeLayout = new QHBoxLayout(typeRow);
    typeLayout->setContentsMargins(0, 0, 0, 0);
    FRLTypeLabel = Named<QLabel>(S("LRLType"), S("Zenden met RL"), typeRow);
    auto* type = Schermdelen::Veld<TQumoDBEdit>(typeRow, "EDType", FDSDO, "DO_TYPE");
    // The type is calculated from the code, so this editor only shows it. EnableFields hides it
    // for type 0 and changes the label beside it.
    type->setReadOnly(true);
    FRLTypeEdit = type;
    typeLayout->addWidget(FRLTypeLabel);
    typeLayout->addWidget(type);
    typeLayout->addStretch(1);
    rows.Layout()->addRow(typeRow);
    rows.Memo("DO_OPMERKING2", "MEOpmerking");
    return page;
}

// Builds the page with the linked assignments. The actions go into FLinkActions in the order of
// the table below, and the state handler addresses them by position: 0 new, 1 save, 2 cancel, 3
// delete. An entry inserted between them means changing those numbers too.
QWidget* TPersoneelDOForm::BuildOpdrachtenPage()
{
    auto* page = Named<QWidget>(S("TSOpdrachten"), FPages);
    auto* layout = new QVBoxLayout(page);
    auto* tools = Named<QToolBar>(S("TBOpdrachtBijDO"), page);
    const struct
    {
        const char* Name;
        const char* Caption;
        std::function<void()> Run;
    } acties[] = {
        {"AODNieuw", "Nieuw", [this] { FOpdrachtBijDO->Append(); }},
        {"AODBewaren", "Bewaren", [this] { FOpdrachtBijDO->Post(); }},
        {"AODAnnuleren", "Annuleren", [this] { FOpdrachtBijDO->Cancel(); }},
        {"AODVerwijderen", "Verwijderen",
         [this] {
             // The user is asked only when there is a row to delete. The BeforeDelete handler of
             // the list can still refuse after a yes.
             if (!FOpdrachtBijDO->IsEmpty() && Qumodlg::QumoQuestion(S("Wil je dit record verwijderen?")) == mrYes)
                 FOpdrachtBijDO->Delete();
         }},
    };
    for (const auto& actie : acties) {
        QAction* action = tools->addAction(S(actie.Caption));
        action->setObjectName(S(actie.Name));
        connect(action, &QAction::triggered, this, Guarded(actie.Run));
        FLinkActions << action;
    }
    layout->addWidget(tools);
    auto* grid = Schermdelen::Grid(page, "GROpdrachtBijDO", FDSOpdrachtBijDO);
    layout->addWidget(grid, 1);
    auto* detail = new QWidget(page);
    Pstabs::TFieldRows rows(detail, FDSOpdrachtBijDO);
    auto* opdracht = Schermdelen::Keuze(detail, "LUOpdracht", FSelectOpdracht, "OP_ID", "OP_DESCRIPTION");
    opdracht->Bind(FDSOpdrachtBijDO, S("OD_OPDRACHT_FK"));
    rows.Add("OD_OPDRACHT_FK", opdracht);
    rows.Edit("OD_UREN", "EDODUren");
    rows.Date("OD_EINDDATUM", "EDODEindDatum");
    layout->addWidget(detail);
    // New and delete need an open list without pending input and a form that may write; save and
    // cancel are available during input. While the list is closed all four are off.
    FDSOpdrachtBijDO->OnStateChange = [this](TDataSource&) {
        const bool open = FOpdrachtBijDO->Active();
        const bool bewerkt = open && Bewerkt(*FOpdrachtBijDO);
        FLinkActions.at(0)->setEnabled(open && !bewerkt && !ReadOnly());
        FLinkActions.at(1)->setEnabled(bewerkt);
        FLinkActions.at(2)->setEnabled(bewerkt);
        FLinkActions.at(3)->setEnabled(open && !bewerkt && !ReadOnly());
    };
    return page;
}

// Opens the interruptions once a staff member is known. With PS_ID null the list stays closed, and
// an open list is not read again.
void TPersoneelDOForm::InitDataModule()
{
    if (!FDO->Active() && !FDO->ParamByName(S("PS_ID"))->IsNull())
        FDO->Open();
}

// --- the interruptions

void TPersoneelDOForm::DOAfterOpen(TDataSet& dataSet)
{
    // A freshly opened list has nothing to report yet, so the mark is reset here as well as at
    // closing. The field handlers are set here too, because they are attached to fields of the
    // opened list.
    FModified = false;
    dataSet.SetDisplayLabels({{"DO_CODE", "Code"},
                              {"DO_CODE_FKP", "Code"},
                              {"DO_BEGINDATUM", "Begin"},
                              {"DO_EINDDATUM", "Einde"},
                              {"DO_OMSCHRIJVING", "Omschrijving"},
                              {"DO_INRL", "In RL"},
                              {"DO_INANCIENNITEIT", "In ancienniteit"},
                              {"DO_INPERS", "In pers"},
                              {"DO_TYPE", "RL"},
                              {"DO_AANTALDAGEN", "Aantal dagen"},
                              {"DO_HALVEDAGVERLOF", "Halve dag verlof"},
                              {"DO_VORIGEEINDDATUM", "Verlengd van"},
                              {"DO_STARTMUTUALITEIT", "Start op mutualiteit"},
                              {"DO_UITUV", "Uit uurverdeling"},
                              {"DO_AANTALKINDEREN", "Aantal kinderen"},
                              {"DO_ARBEIDSONGEVALDATUM", "Datum arbeidsongeval"},
                              {"DO_BEVALLINGVERMOEDELIJK", "Vermoedelijke bevallingsdatum"},
                              {"DO_BEVALLINGWERKELIJK", "Werkelijke bevallingsdatum"},
                              {"DO_BEVALLINGPRESTATIE", "Prestatie op werk. datum"},
                              {"DO_MISKRAAMDATUM", "Datum miskraam"},
                              {"DO_MISKRAAM", "Dag zwangerschap miskraam"},
                              {"DO_OPDRACHTGEVER", "Opdrachtgever"},
                              {"DO_STAKINGSDAGEN", "Duur in dagen"},
                              {"DO_STAKINGSUREN", "Stakings&uren"},
                              {"DO_OPMERKING", "Opmerking RL-3"},
                              {"DO_OPMERKING2", "Opmerking"}});
    dataSet.HideFields({"DO_ID", "DO_PERSONEEL_FK", "DO_CODE_FKP", "DO_AANTALKINDEREN", "DO_ARBEIDSONGEVALDATUM",
                        "DO_BEVALLINGVERMOEDELIJK", "DO_BEVALLINGWERKELIJK", "DO_BEVALLINGPRESTATIE",
                        "DO_MISKRAAMDATUM", "DO_MISKRAAM", "DO_OPDRACHTGEVER", "DO_STAKINGSDAGEN", "DO_STAKINGSUREN",
                        "DO_FLAGS", "DO_OPMERKING", "DO_OPMERKING2", "DO_VERANDERDDOOR", "DO_VERANDERDOP"});
    for (const char* name : {"DO_BEGINDATUM", "DO_EINDDATUM", "DO_ARBEIDSONGEVALDATUM", "DO_BEVALLINGVERMOEDELIJK",
                             "DO_BEVALLINGWERKELIJK", "DO_MISKRAAMDATUM", "DO_STARTMUTUALITEIT", "DO_VORIGEEINDDATUM"})
        dataSet.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
    // The end before an extension is the extension job's to write.
    for (const char* name : {"DO_CODE", "DO_TYPE", "DO_OMSCHRIJVING", "DO_AANTALDAGEN", "DO_HALVEDAGVERLOF", "DO_UITUV",
                             "DO_VORIGEEINDDATUM"})
        dataSet.FieldByName(S(name))->SetReadOnly(true);
    dataSet.FieldByName(S("DO_CODE_FKP"))->OnChange = [this](TField&) { CodeChanged(); };
    // The end is pushed along so that it does not come before the begin: with an end of 12/01,
    // moving the begin to 15/01 makes the end 15/01 too. An empty end stays empty. The half day
    // box depends on both dates, hence the call to EnableFields.
    dataSet.FieldByName(S("DO_BEGINDATUM"))->OnChange = [this](TField& field) {
        TField* einde = FDO->FieldByName(S("DO_EINDDATUM"));
        if (!field.IsNull() && !einde->IsNull() && field.AsDate() > einde->AsDate())
            einde->SetAsDate(field.AsDate());
        EnableFields();
    };
    // EnableFields uses both dates: the end for the half day box, DO_BEVALLINGWERKELIJK for the
    // CBBevallingPrestatie box.
    for (const char* name : {"DO_EINDDATUM", "DO_BEVALLINGWERKELIJK"})
        dataSet.FieldByName(S(name))->OnChange = [this](TField&) { EnableFields(); };
    // Filling one strike field clears the other.
    const auto staking = [this](const char* other) {
        return [this, other](TField& field) {
            // Emptying a field leaves the other one alone. The flag keeps the Clear below from
            // making the opposite handler act in turn; CodeChanged sets it as well while it
            // empties both fields.
            if (FCLearingStaking || field.IsNull())
                return;
            FCLearingStaking = true;
            const auto done = qScopeGuard([this] { FCLearingStaking = false; });
            FDO->FieldByName(S(other))->Clear();
        };
    };
    dataSet.FieldByName(S("DO_STAKINGSDAGEN"))->OnChange = staking("DO_STAKINGSUREN");
    dataSet.FieldByName(S("DO_STAKINGSUREN"))->OnChange = staking("DO_STAKINGSDAGEN");
    // The limits themselves are allowed: for an interruption from 10/01 to 20/01 both of those
    // days pass and 09/01 is refused. A missing begin or end puts no limit on its side.
    dataSet.FieldByName(S("DO_STARTMUTUALITEIT"))->OnValidate = [this](TField& field) {
        if (field.IsNull())
            return;
        const QDate begin = FDO->FieldByName(S("DO_BEGINDATUM"))->AsDate();
        const QDate einde = FDO->FieldByName(S("DO_EINDDATUM"))->AsDate();
        const QDate start = field.AsDate();
        if ((begin.isValid() && start < begin) || (einde.isValid() && start > einde))
            Qumoutils::RaiseClientError(
                S("De startdatum van mutualiteit moet tussen begin- (%1) en einddatum (%2) van ziekte liggen.")
                    .arg(Datum(begin), Datum(einde)));
    };
    ReadDOCode();
    EnableFields();
}

// Derives the display fields from the stored key, dates and flags. The key is first looked up on
// itself, just to learn whether the code table knows it. An empty or unknown key gives an empty
// code, an empty type and the text "(onbekende code)".
void TPersoneelDOForm::DOCalcFields(TDataSet& dataSet)
{
    const qint64 codeID = dataSet.FieldByName(S("DO_CODE_FKP"))->AsLargeInt();
    const QVariant gevonden = dataSet.FieldByName(S("DO_CODE_FKP"))->IsNull() || !FCodes->Active()
                                  ? QVariant()
                                  : FCodes->Lookup(S("P_ID"), QVariant(codeID), S("P_ID"));
    const bool bekend = gevonden.isValid() && !gevonden.isNull();
    const QString code = bekend ? FCodes->CodeFromID(codeID) : QString();
    const QString type =
        bekend ? FCodes->Lookup(S("P_ID"), QVariant(codeID), S("P_EXTRA")).toString().trimmed() : QString();
    dataSet.FieldByName(S("DO_CODE"))->SetAsString(code);
    dataSet.FieldByName(S("DO_TYPE"))->SetAsString(type);
    dataSet.FieldByName(S("DO_OMSCHRIJVING"))
        ->SetAsString(bekend ? (FCodes->DescriptionFromID(codeID) + S(" (") + code.trimmed() + u')').left(200)
                             : S("(onbekende code)"));
    TField* begin = dataSet.FieldByName(S("DO_BEGINDATUM"));
    TField* einde = dataSet.FieldByName(S("DO_EINDDATUM"));
    // Both the first and the last day count: 10/01 to 12/01 is daysTo 2 plus 1, so 3 days.
    // ADagenExecute does the reverse sum. When one of the dates is missing no number is set.
    if (!begin->IsNull() && !einde->IsNull())
        dataSet.FieldByName(S("DO_AANTALDAGEN"))->SetAsInteger(int(begin->AsDate().daysTo(einde->AsDate())) + 1);
    const qint64 flags = dataSet.FieldByName(S("DO_FLAGS"))->AsLargeInt();
    // Shifting the wanted bit to the lowest place and masking with 1 leaves 0 or 1: flags 2048
    // give 1 for bit 11 and 0 for bit 12.
    dataSet.FieldByName(S("DO_HALVEDAGVERLOF"))->SetAsBoolean(((flags >> cBitHalveDag) & 1) != 0);
    dataSet.FieldByName(S("DO_UITUV"))->SetAsBoolean(((flags >> cBitUitUurverdeling) & 1) != 0);
    if (!type.isEmpty())
        FTypeRL = Getal(type, FTypeRL);
}

// Sets FDOCode to the numeric code of the current row, or to -1 without a row or with a code that
// is not a number. A new row in an otherwise empty list counts as a row, hence the test on
// dsInsert.
void TPersoneelDOForm::ReadDOCode()
{
    const bool rij = FDO->Active() && (!FDO->IsEmpty() || FDO->State() == dsInsert);
    FDOCode = rij ? Getal(FDO->FieldByName(S("DO_CODE"))->AsString(), -1) : -1;
}

// The RL type of the current row, from the calculated DO_TYPE. The answer 0 covers no row, no
// number and type 0 itself, so a caller cannot tell these apart.
int TPersoneelDOForm::CurrentRLType() const
{
    if (!FDO->Active() || (FDO->IsEmpty() && FDO->State() != dsInsert))
        return 0;
    return Getal(FDO->FieldByName(S("DO_TYPE"))->AsString(), 0);
}

// Runs on each change of DO_CODE_FKP. Details that belong to particular codes are emptied, the
// editors follow the new code, and DO_INRL gets a new default: "-" for 18, 90 and 120, "+" for the
// rest. That default replaces what the user had set on the options page.
void TPersoneelDOForm::CodeChanged()
{
    if (FCodeChanging)
        return;
    FCodeChanging = true;
    const auto done = qScopeGuard([this] { FCodeChanging = false; });
    const qint64 codeID = FDO->FieldByName(S("DO_CODE_FKP"))->AsLargeInt();
    // Set before the fields are emptied, because the change handler of DO_BEVALLINGWERKELIJK calls
    // EnableFields, which has to see the new code by then.
    FDOCode = Getal(FCodes->CodeFromID(codeID), -1);
    FCLearingStaking = true;
    for (const char* name : cCodeVelden)
        FDO->FieldByName(S(name))->Clear();
    FCLearingStaking = false;
    EnableFields();
    FDO->FieldByName(S("DO_INRL"))->SetAsString(In(FDOCode, {18, 90, 120}) ? S("-") : S("+"));
}

// Brings the editors, the assignments tab and the RL label in line with the current row. It reads
// FDOCode, so whoever changes the code has to update that first. Code 4, for example, leaves
// EDBevallingWerkelijk and EDAantalKinderen enabled out of the cVeldCodes editors; code 3 enables
// those two and three more.
void TPersoneelDOForm::EnableFields()
{
    for (const TVeldCodes& veld : cVeldCodes)
        if (auto* editor = findChild<QWidget*>(S(veld.Editor)))
            editor->setEnabled(In(FDOCode, veld.Codes));
    const bool open = FDO->Active() && (!FDO->IsEmpty() || FDO->State() == dsInsert);
    const QDate begin = open ? FDO->FieldByName(S("DO_BEGINDATUM"))->AsDate() : QDate();
    const QDate einde = open ? FDO->FieldByName(S("DO_EINDDATUM"))->AsDate() : QDate();
    // Half a day fits code 90 with begin and end on the same day. The begin has to be valid as
    // well, since two missing dates would also be equal.
    if (auto* halveDag = findChild<QWidget*>(S("CBHalveDagVerlof")))
        halveDag->setEnabled(FDOCode == 90 && begin.isValid() && begin == einde);
    const QDate werkelijk = open ? FDO->FieldByName(S("DO_BEVALLINGWERKELIJK"))->AsDate() : QDate();
    // The comparison is strict: 31/08/2021 leaves the box off, 01/09/2021 turns it on. Without a
    // date it is off too.
    if (auto* prestatie = findChild<QWidget*>(S("CBBevallingPrestatie")))
        prestatie->setEnabled(werkelijk.isValid() && werkelijk > QDate(2021, 8, 31));
    if (FPages) {
        const int opdrachten = FPages->indexOf(findChild<QWidget*>(S("TSOpdrachten")));
        // Linking is for type 1, the same rule that the handlers of FOpdrachtBijDO enforce.
        FPages->setTabEnabled(opdrachten, CurrentRLType() == 1);
    }
    const QString type = open ? FDO->FieldByName(S("DO_TYPE"))->AsString().trimmed() : QString();
    if (FRLTypeLabel) {
        FRLTypeLabel->setText(type == S("0") ? S("Niet zenden met RL") : S("Zenden met RL"));
        FRLTypeEdit->setVisible(type != S("0"));
    }
}

// The last step before a row is saved. A code is required, and a key of 0 counts as missing. The
// checks of FPersChecks are run for rows that go into RL, after which a blank choice and the half
// day bit are put in their stored form.
void TPersoneelDOForm::DOBeforePost(TDataSet& dataSet)
{
    TField* code = dataSet.FieldByName(S("DO_CODE_FKP"));
    if (code->IsNull() || code->AsLargeInt() == 0)
        Qumoutils::RaiseClientError(S("Code is verplicht in te geven."));
    if (dataSet.FieldByName(S("DO_INRL"))->AsString() == S("+")) {
        // The validity of the chosen code's row.
        if (!FCodes->Active())
            FCodes->Open();
        // Locate moves FCodes to the chosen code, because the validity dates are passed on as
        // fields of its current row. When the code is not found nullptr goes along instead, so the
        // dates of some other row are not used.
        const bool gevonden = FCodes->Locate(S("P_ID"), code->Value());
        FPersChecks->CheckDienstOnderbrekingRecord(dataSet, FDOCode, 0,
                                                   gevonden ? FCodes->FieldByName(S("P_GELDIGVAN")) : nullptr,
                                                   gevonden ? FCodes->FieldByName(S("P_GELDIGTOT")) : nullptr);
    }
    TField* prestatie = dataSet.FieldByName(S("DO_BEVALLINGPRESTATIE"));
    if (!prestatie->IsNull() && prestatie->AsString().trimmed().isEmpty())
        prestatie->Clear();
    TField* flags = dataSet.FieldByName(S("DO_FLAGS"));
    const qint64 halveDag = qint64(1) << cBitHalveDag;
    // With code 90 the check box decides. For other codes the bit is derived: code 144 on a single
    // day with 0.5 strike days sets it, everything else clears it. Flags 0 become 2048 in the
    // first case, and flags 2049 become 1 in the second.
    if (FDOCode != 90) {
        const QDate begin = dataSet.FieldByName(S("DO_BEGINDATUM"))->AsDate();
        TField* dagen = dataSet.FieldByName(S("DO_STAKINGSDAGEN"));
        const bool halve = FDOCode == 144 && begin == dataSet.FieldByName(S("DO_EINDDATUM"))->AsDate() && !dagen->IsNull()
                           && dagen->AsCurrency() == Currency::FromDouble(0.5);
        const qint64 oud = flags->AsLargeInt();
        const qint64 nieuw = halve ? (oud | halveDag) : (oud & ~halveDag);
        if (nieuw != oud)
            flags->SetAsLargeInt(nieuw);
    }
}

// Runs while the current row can still be read, which MeldRL needs. FDO closes not only with the
// form: another period and an extension reopen the list, so the question can come up there too.
// Whatever the answer, the mark is dropped, so the same changes are not asked about twice.
void TPersoneelDOForm::DOBeforeClose()
{
    const bool ask = FRLAllowed && FModified && OfferRL2() && !Adminprefs::DimonaVersie();
    if (ask
        && Qumodlg::QumoQuestion(S("Dienstonderbrekingen werden gewijzigd.\r\nWenst u een RL %1 aan te maken ?").arg(FTypeRL))
               == mrYes)
        MeldRL();
    FModified = false;
}

// --- assignment links

void TPersoneelDOForm::LinkAfterOpen(TDataSet& dataSet)
{
    // The OP_ fields belong to the assignment and are read-only beside the link;
    // LinkOpdrachtChanged lifts that for a moment to fill them. The hours and the end date are
    // validated against these fields, so they have to match the chosen assignment.
    dataSet.SetDisplayLabels({{"OD_DESCRIPTION", "Opdracht"},
                              {"OD_OPDRACHT_FK", "Opdracht"},
                              {"OD_UREN", "Uren"},
                              {"OD_EINDDATUM", "Einde"},
                              {"OP_AANTALUREN", "Uren opdracht"},
                              {"OP_BEGINDATUM", "Begin opdracht"},
                              {"OP_EINDDATUM", "Einde opdracht"}});
    dataSet.HideFields({"OD_ID", "OD_DIENSTONDERBREKING_FK", "OD_OPDRACHT_FK", "OD_VERANDERDDOOR", "OD_VERANDERDOP"});
    for (const char* name : {"OD_EINDDATUM", "OP_BEGINDATUM", "OP_EINDDATUM"})
        dataSet.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
    for (const char* name : {"OP_AANTALUREN", "OP_BEGINDATUM", "OP_EINDDATUM", "OD_DESCRIPTION"})
        dataSet.FieldByName(S(name))->SetReadOnly(true);
    dataSet.FieldByName(S("OD_OPDRACHT_FK"))->OnChange = [this](TField&) { LinkOpdrachtChanged(); };
    dataSet.FieldByName(S("OD_UREN"))->OnValidate = [this](TField& field) { LinkUrenValidate(field); };
    dataSet.FieldByName(S("OD_EINDDATUM"))->OnValidate = [this](TField& field) { LinkEindDatumValidate(field); };
}

// Fills the link from the assignment just chosen. Nothing is changed when the choice is empty or
// cannot be found in FSelectOpdracht.
void TPersoneelDOForm::LinkOpdrachtChanged()
{
    TField* opdracht = FOpdrachtBijDO->FieldByName(S("OD_OPDRACHT_FK"));
    if (opdracht->IsNull() || !FSelectOpdracht->Active() || !FSelectOpdracht->Locate(S("OP_ID"), opdracht->Value()))
        return;
    // The companions are the assignment's; they only show it.
    for (const char* name : {"OP_AANTALUREN", "OP_BEGINDATUM", "OP_EINDDATUM"}) {
        TField* field = FOpdrachtBijDO->FieldByName(S(name));
        // Read-only is lifted for the copy alone. The copy comes before the end date is set below,
        // as LinkEindDatumValidate compares that date with OP_BEGINDATUM and OP_EINDDATUM and
        // would otherwise see those of the previous assignment.
        field->SetReadOnly(false);
        field->SetValue(FSelectOpdracht->FieldByName(S(name))->Value());
        field->SetReadOnly(true);
    }
    // The proposed end is the earlier of the two: an interruption until 30/06 and an assignment
    // until 15/03 give 15/03. An assignment without an end takes that of the interruption.
    const QDate doEinde = FDO->FieldByName(S("DO_EINDDATUM"))->AsDate();
    const QDate opEinde = FSelectOpdracht->FieldByName(S("OP_EINDDATUM"))->AsDate();
    FOpdrachtBijDO->FieldByName(S("OD_EINDDATUM"))
        ->SetAsDate(opEinde.isValid() && opEinde < doEinde ? opEinde : doEinde);
}

// The hours have to be above 0 and at most those of the assignment. For an assignment of 10 hours,
// 10 passes while 10.5 and 0 are refused. When the assignment has no hours just the lower limit
// holds, and an empty field is accepted.
void TPersoneelDOForm::LinkUrenValidate(TField& field)
{
    if (field.IsNull())
        return;
    const Currency uren = field.AsCurrency();
    TField* opdrachtUren = FOpdrachtBijDO->FieldByName(S("OP_AANTALUREN"));
    if (!opdrachtUren->IsNull() && uren > opdrachtUren->AsCurrency())
        Qumoutils::RaiseClientError(
            S("Aantal uren dienstonderbreking moet kleiner of gelijk zijn aan aantal uren opdracht (%1).")
                .arg(QString::number(opdrachtUren->AsFloat(), 'f', 2).rightJustified(5)));
    if (uren <= Currency())
        Qumoutils::RaiseClientError(S("Aantal uren dienstonderbreking moet groter zijn dan 0."));
}

// The end of a link may not pass the end of the assignment or of the interruption, nor come before
// the assignment begins. With an assignment from 01/09/2021 to 15/03/2022 and an interruption
// until 30/06/2022, 15/03/2022 passes, but 16/03/2022 and 31/08/2021 are refused. A missing date
// drops its own test.
void TPersoneelDOForm::LinkEindDatumValidate(TField& field)
{
    if (field.IsNull())
        return;
    const QDate einde = field.AsDate();
    const QDate opEinde = FOpdrachtBijDO->FieldByName(S("OP_EINDDATUM"))->AsDate();
    const QDate opBegin = FOpdrachtBijDO->FieldByName(S("OP_BEGINDATUM"))->AsDate();
    const QDate doEinde = FDO->FieldByName(S("DO_EINDDATUM"))->AsDate();
    if (opEinde.isValid() && einde > opEinde)
        Qumoutils::RaiseClientError(
            S("Einde opdrachtgebonden dienstonderbreking moet voor einde opdracht (%1) liggen.").arg(Datum(opEinde)));
    if (doEinde.isValid() && einde > doEinde)
        Qumoutils::RaiseClientError(
            S("Einde opdrachtgebonden dienstonderbreking moet voor einde dienstonderbreking (%1) liggen.")
                .arg(Datum(doEinde)));
    if (opBegin.isValid() && einde < opBegin)
        Qumoutils::RaiseClientError(
            S("Einde opdrachtgebonden dienstonderbreking moet na begin opdracht (%1) liggen.").arg(Datum(opBegin)));
}

// Limits the choice to assignments that overlap the current interruption: begun by its last day
// and not ended before its first. That is why the end fills the first place in the filter: for
// 10/01/2022 to 20/01/2022 it asks for a begin up to 20/01/2022 and an end from 10/01/2022.
// Without both dates all assignments are shown.
void TPersoneelDOForm::FilterOpdrachten()
{
    if (!FSelectOpdracht->Active())
        return;
    const QDate begin = FDO->FieldByName(S("DO_BEGINDATUM"))->AsDate();
    const QDate einde = FDO->FieldByName(S("DO_EINDDATUM"))->AsDate();
    if (!begin.isValid() || !einde.isValid()) {
        FSelectOpdracht->SetFiltered(false);
        return;
    }
    FSelectOpdracht->SetFilter(
        S("(OP_BEGINDATUM <= '%1') AND (OP_EINDDATUM >= '%2')").arg(Datum(einde), Datum(begin)));
    FSelectOpdracht->SetFiltered(true);
}

// Guards the way in and out of the assignments page. The signal arrives after the tab has changed,
// so refusing means switching back. FLastPage holds the page being left and moves on once the
// change is accepted.
void TPersoneelDOForm::PageChanging(int index)
{
    static int reverting = 0;
    if (reverting)
        return;
    // Switching back sends the same signal again. The counter makes that nested call return at
    // once, so FLastPage and the lists stay as they are.
    const auto revert = [this](int page) {
        ++reverting;
        FPages->setCurrentIndex(page);
        --reverting;
    };
    const int previous = FLastPage;
    QWidget* opdrachtenPage = findChild<QWidget*>(S("TSOpdrachten"));
    const int opdrachten = FPages->indexOf(opdrachtenPage);
    if (previous == opdrachten && index != opdrachten) {
        // A link that is still being edited keeps the user on the page, since closing the list
        // would end that input.
        if (FOpdrachtBijDO->Active() && Bewerkt(*FOpdrachtBijDO)) {
            revert(previous);
            return;
        }
        FOpdrachtBijDO->Close();
        FSelectOpdracht->SetFiltered(false);
    }
    if (index == opdrachten && previous != opdrachten) {
        // The links hang on the DO_ID of the interruption, so its pending input is posted first.
        // When DOBeforePost refuses, the tab goes back to the page left and the error travels on
        // to the caller.
        if (Bewerkt(*FDO)) {
            try {
                FDO->Post();
            } catch (...) {
                revert(previous);
                throw;
            }
        }
        // Opened again so that the assignments match the staff member and the period of this
        // moment. This comes before the links are opened, because their OD_DESCRIPTION is looked
        // up here.
        FSelectOpdracht->Close();
        FSelectOpdracht->ParamByName(S("PS_ID"))->SetValue(FDO->ParamByName(S("PS_ID"))->Value());
        FSelectOpdracht->ParamByName(S("BeginDatum"))->SetAsDate(FSelBeginDatum);
        FSelectOpdracht->ParamByName(S("EindDatum"))->SetAsDate(FSelEindDatum);
        FSelectOpdracht->Open();
        FilterOpdrachten();
        FOpdrachtBijDO->Close();
        FOpdrachtBijDO->ParamByName(S("DO_ID"))->SetValue(FDO->FieldByName(S("DO_ID"))->Value());
        FOpdrachtBijDO->Open();
    }
    FLastPage = index;
    if (FPages->widget(index)->objectName() == QLatin1String("TSVervangers"))
        LoadVervangers();
}

// --- replacements

void TPersoneelDOForm::LoadVervangers()
{
    // Fetches the replacements of the current interruption once: while the list is open for the
    // same DO_ID it is not read again. Code that may change replacements has to reset
    // FVervangersDOID, as AVerlengenExecute does with -1.
    if (!FDO->Active() || FDO->IsEmpty())
        return;
    const qint64 doID = FDO->FieldByName(S("DO_ID"))->AsLargeInt();
    if (FVervangers->Active() && FVervangersDOID == doID)
        return;
    FVervangers->Close();
    FVervangers->ParamByName(S("DO_ID"))->SetAsLargeInt(doID);
    FVervangers->Open();
    FVervangersDOID = doID;
}

// --- periods

void TPersoneelDOForm::ComputePeriods()
{
    // Turns FDOPeriode and the custom dates into two ranges, one for the interruptions and one for
    // the assignments to choose from. It has to follow each change of those fields, as setting
    // them does nothing to the lists by itself.
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    const QDate start = Adminprefs::StartOfWerkJaar();
    const QDate einde = Adminprefs::EndOfWerkJaar();
    const Loopbaanperiode::TDatums datums = Loopbaanperiode::Datums(FDOPeriode, FCustomBeginDatum, FCustomEindDatum,
                                                                    werkdatum, start, einde, Admtypes::EndOfZerozu);
    FBeginDatum = datums.Begin;
    FEindDatum = datums.Eind;
    FSelBeginDatum = datums.SelBegin;
    FSelEindDatum = datums.SelEind;
    ReopenList(FDO, FBeginDatum, FEindDatum, "BEGINDATUM", "EINDDATUM");
    ReopenList(FSelectOpdracht, FSelBeginDatum, FSelEindDatum, "BeginDatum", "EindDatum");
    // The reopened FDO may stand on another row, so the overlap filter is built again from its
    // dates.
    if (FSelectOpdracht->Active())
        FilterOpdrachten();
    UpdateCaption();
}

// The dates are set while the list is closed. A list that was open is opened again; a closed one
// keeps the dates for its next opening. For FDO the Close runs DOBeforeClose and so can bring up
// the RL question.
void TPersoneelDOForm::ReopenList(TQumoClientDataSet* list, const QDate& begin, const QDate& end,
                                  const char* beginName, const char* endName)
{
    const bool open = list->Active();
    list->Close();
    list->ParamByName(S(beginName))->SetAsDate(begin);
    list->ParamByName(S(endName))->SetAsDate(end);
    if (open)
        list->Open();
}

void TPersoneelDOForm::SetDOPeriode(TLoopbaanPeriode periode)
{
    FDOPeriode = periode;
    ComputePeriods();
}

// Stores the dates without applying them; ComputePeriods does that. ChoosePeriode therefore calls
// this before SetDOPeriode.
void TPersoneelDOForm::SetCustomDatums(const QDate& begin, const QDate& end)
{
    FCustomBeginDatum = begin;
    FCustomEindDatum = end;
}

// For a custom period the dialog starts from the range now in force, whichever period gave it.
// Cancelling it leaves the period and the lists untouched.
void TPersoneelDOForm::ChoosePeriode(TLoopbaanPeriode periode)
{
    if (periode == opCustom) {
        TDateRangeForm dialog(this);
        dialog.SetCaption(S("Dienstonderbrekingen in periode"));
        dialog.SetDatum(0, FBeginDatum);
        dialog.SetDatum(1, FEindDatum);
        if (dialog.ShowModal() != mrOk)
            return;
        SetCustomDatums(dialog.GetDatum(0), dialog.GetDatum(1));
    }
    SetDOPeriode(periode);
}

// A range of a single day gets the wording with one date.
QString TPersoneelDOForm::ListCaption() const
{
    if (FBeginDatum == FEindDatum)
        return S("Dienstonderbrekingen op datum %1").arg(Datum(FBeginDatum));
    return S("Dienstonderbrekingen gedurende periode %1 tot %2").arg(Datum(FBeginDatum), Datum(FEindDatum));
}

void TPersoneelDOForm::UpdateCaption()
{
    if (FCaptionPanel)
        FCaptionPanel->setText(ListCaption());
}

// --- actions

void TPersoneelDOForm::UpdateActions()
{
    // Runs on data source events, and from showEvent once FRLAllowed is known. An action that does
    // not exist yet is passed over.
    if (FAMelding)
        FAMelding->setEnabled(MeldingEnabled());
    if (FAVerlengen)
        FAVerlengen->setEnabled(VerlengenEnabled());
    if (FADagen)
        FADagen->setEnabled(FDO->Active() && Bewerkt(*FDO));
}

// Requires a row that is not being edited, as the state is dsBrowse only outside input. FRLAllowed
// comes from showEvent, so the answer depends on the rights found at the last showing.
bool TPersoneelDOForm::MeldingEnabled() const
{
    return FDO->Active() && !FDO->IsEmpty() && FDO->State() == dsBrowse && FRLAllowed && !Adminprefs::DimonaVersie();
}

// Extending has the same demands on the row as notifying, but needs a form that may write and not
// the right to the RL wizard.
bool TPersoneelDOForm::VerlengenEnabled() const
{
    return FDO->Active() && !FDO->IsEmpty() && FDO->State() == dsBrowse && !ReadOnly();
}

// Sets the end date from a number of days, during input only. The question opens with the present
// length when both dates are there and in order. From a begin of 10/01, 3 days gives addDays(2),
// so 12/01: the begin is the first day counted.
void TPersoneelDOForm::ADagenExecute()
{
    if (!FDO->Active() || !Bewerkt(*FDO))
        return;
    TField* begin = FDO->FieldByName(S("DO_BEGINDATUM"));
    TField* einde = FDO->FieldByName(S("DO_EINDDATUM"));
    QString text;
    if (!begin->IsNull() && !einde->IsNull() && einde->AsDate() >= begin->AsDate())
        text = QString::number(begin->AsDate().daysTo(einde->AsDate()) + 1);
    if (!Qumodlg::InputQuery(S("Aantal dagen dienstonderbreking"),
                             S("Geef het aantal dagen dienstonderbreking\r\n(geheel aantal kalenderdagen):"), text))
        return;
    bool ok = false;
    const int dagen = text.trimmed().toInt(&ok);
    // A number of days is a whole number of at least one: 0 would put the
    // end before the begin.
    if (!ok || dagen < 1)
        Qumoutils::RaiseClientError(S("\"%1\" is geen geldig aantal dagen ").arg(text));
    // Without a begin there is nothing to count from, so the number has no effect and the end
    // stays as it was.
    if (begin->IsNull())
        return;
    einde->SetAsDate(begin->AsDate().addDays(dagen - 1));
}

// Repeats the test behind the button, so a call that does not come from the button also ends
// quietly when no notification is possible.
void TPersoneelDOForm::AMeldingExecute()
{
    if (MeldingEnabled())
        MeldRL();
}

// Starts the notification for the current interruption. For type 2 it first goes through the
// assignments to learn whether they differ in institution or in OP_HOOFDSTRUCTUUR; other types go
// straight to the RL form.
void TPersoneelDOForm::MeldRL()
{
    // Drops the mark on every way out, early returns and exceptions included, so that closing the
    // list does not offer the same notification again.
    const auto clear = qScopeGuard([this] { FModified = false; });
    const int type = CurrentRLType();
    const int psID = FDO->ParamByName(S("PS_ID"))->Value().toInt();
    const QDate begin = FDO->FieldByName(S("DO_BEGINDATUM"))->AsDate();
    bool verschillendeHS = false;
    bool verschillendeInst = false;
    qint64 hsID = -1;
    if (type == 2) {
        // The assignments page may not have been opened yet, in which case the list gets its staff
        // member and period here.
        if (!FSelectOpdracht->Active()) {
            FSelectOpdracht->ParamByName(S("PS_ID"))->SetValue(FDO->ParamByName(S("PS_ID"))->Value());
            FSelectOpdracht->ParamByName(S("BeginDatum"))->SetAsDate(FSelBeginDatum);
            FSelectOpdracht->ParamByName(S("EindDatum"))->SetAsDate(FSelEindDatum);
            FSelectOpdracht->Open();
        }
        const QDate einde = FDO->FieldByName(S("DO_EINDDATUM"))->AsDate();
        bool eerste = true;
        QString hs;
        QString inst;
        // The loop tests the dates itself and has to see the rows that the page's filter may hide.
        // The filter is put back afterwards as it was found.
        const bool filtered = FSelectOpdracht->Filtered();
        FSelectOpdracht->SetFiltered(false);
        for (FSelectOpdracht->First(); !FSelectOpdracht->Eof() && !(verschillendeHS && verschillendeInst);
             FSelectOpdracht->Next()) {
            // Assignments without overlap are skipped: for an interruption from 10/01 to 20/01
            // that is one ended on 09/01 or one starting on 21/01.
            if (FSelectOpdracht->FieldByName(S("OP_EINDDATUM"))->AsDate() < begin
                || FSelectOpdracht->FieldByName(S("OP_BEGINDATUM"))->AsDate() > einde)
                continue;
            const QString rowHS = FSelectOpdracht->FieldByName(S("OP_HOOFDSTRUCTUUR"))->AsString();
            const QString rowInst = FSelectOpdracht->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString();
            // Each row is compared with the one used before it, and a difference once found stays.
            // With institutions A, A, B the mark is set at the third row. The first row has
            // nothing to be compared with.
            if (!eerste) {
                verschillendeHS = verschillendeHS || rowHS != hs;
                verschillendeInst = verschillendeInst || rowInst != inst;
            }
            eerste = false;
            hs = rowHS;
            inst = rowInst;
        }
        FSelectOpdracht->SetFiltered(filtered);
        // A value can be passed on when the rows agree on it. Otherwise hsID stays -1 and the
        // wizard gets no HSID.
        if (!verschillendeHS && !hs.isEmpty())
            hsID = FHoof->IDFromCode(hs);
    }
    // The question stands last in the condition, so the user sees it only when the setting, the
    // rights and the assignments all allow the form for all institutions. On a no the normal form
    // for type 2 follows.
    if (type == 2 && OfferAllInst() && FAllowDOAllInst && verschillendeInst
        && Qumodlg::QumoQuestion(
               S("Wilt u deze dienstonderbreking melden voor alle instellingen waar het personeel opdrachten heeft ?"))
               == mrYes) {
        TQumoForm* form = Mgrdock::NewQumoForm(this, S(cMeldenAlleInstellingen));
        const TField* vorige = FDO->FieldByName(S("DO_VORIGEEINDDATUM"));
        form->setProperty("DefaultPSID", psID);
        form->setProperty("DefaultDOID", FDO->FieldByName(S("DO_ID"))->AsInteger());
        // After an extension only the added part is new, so the date is the day after the previous
        // end: 31/01 gives 01/02. Without an extension it is the begin.
        form->setProperty("DefaultDate", vorige->IsNull() ? begin : vorige->AsDate().addDays(1));
        Mgrdock::ShowQumoForm(*form);
        return;
    }
    if (type == 2) {
        TQumoForm* wizard = Rllink::ShowRLForm(2, psID, FDSDO, begin);
        // The result can be null, for which no property is set.
        if (wizard && hsID != -1)
            wizard->setProperty("HSID", hsID);
        return;
    }
    Rllink::ShowRLForm(type, psID, FDSDO);
}

// Collects the values of the current row, runs the extension dialog and reads the list again. The
// key is kept in doID beforehand, since closing FDO loses the current row.
void TPersoneelDOForm::AVerlengenExecute()
{
    if (!VerlengenEnabled())
        return;
    const bool alle = Qumodlg::QumoQuestion(
                          S("Wilt u deze dienstonderbreking verlengen voor alle instellingen waar het personeel opdrachten heeft ?"))
                      == mrYes;
    const int doID = FDO->FieldByName(S("DO_ID"))->AsInteger();
    TDOVerlengenBaseForm::TOpenValues waarden;
    waarden.DOID = doID;
    waarden.DOCode = Getal(FDO->FieldByName(S("DO_CODE"))->AsString(), -1);
    waarden.DOType = Getal(FDO->FieldByName(S("DO_TYPE"))->AsString(), -1);
    waarden.PSID = FDO->ParamByName(S("PS_ID"))->Value().toInt();
    waarden.OldDate = FDO->FieldByName(S("DO_EINDDATUM"))->AsDate();
    const TField* vorige = FDO->FieldByName(S("DO_VORIGEEINDDATUM"));
    if (!vorige->IsNull()
        && Qumodlg::QuestionDlgDefault(
               QString(),
               S("Deze dienstonderbreking werd reeds verlengd. \r\nU kan ze opnieuw verlengen, of bijkomende "
                 "vervangingsopdrachten aanpassen.\r\nWilt u ze opnieuw verlengen ?"),
               mtConfirmation,
               {{mrYes, S("Ja, opnieuw verlengen")}, {mrNo, S("Nee, bijkomende vervangingsopdrachten aanpassen")}}, mrYes)
               == mrNo) {
        // Adjusting an earlier extension repeats its dates. Say the end went from 31/01 to 28/02:
        // a no gives OldDate 31/01 and NewDate 28/02, while a yes keeps OldDate at 28/02 and
        // leaves NewDate unset.
        waarden.OldDate = vorige->AsDate();
        waarden.NewDate = FDO->FieldByName(S("DO_EINDDATUM"))->AsDate();
    }
    TQumoForm* form = FormManager().CreateForm(
        this, alle ? S("TDOVerlengenAlleInstellingenForm") : S("TDOVerlengenForm"));
    // Owned from the start, so the form is also deleted on the early return below, when it is not
    // a TDOVerlengenBaseForm.
    std::unique_ptr<TQumoForm> owned(form);
    auto* dialog = dynamic_cast<TDOVerlengenBaseForm*>(form);
    if (!dialog)
        return;
    dialog->CopySecurity(*this);
    dialog->SetOpenValues(waarden);
    dialog->ShowModal();
    owned.reset();
    // Reads the rows afresh and returns to the same interruption. Its DO_ID has not changed, so
    // without the -1 below LoadVervangers could keep showing the replacements from before the
    // extension.
    FDO->Close();
    FDO->Open();
    FDO->LocateID(doID);
    FVervangersDOID = -1;
    if (FPages->currentWidget()->objectName() == QLatin1String("TSVervangers"))
        LoadVervangers();
}

void TPersoneelDOForm::RefreshCaptions()
{
    if (QWidget* extra = findChild<QWidget*>(S("TSExtra")))
        Pstabs::ApplyFlagCaptions(extra, *FFlagCaptions);
}

// --- settings, printing, showing and closing

void TPersoneelDOForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    // The period is read into copies and compared, so ComputePeriods, which closes and reopens
    // lists, runs on a real difference only. Old period settings have to be moved into this
    // section before RestorePeriode reads it.
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    TLoopbaanPeriode periode = FDOPeriode;
    QDate begin = FCustomBeginDatum;
    QDate end = FCustomEindDatum;
    // Older versions kept the period in the section every screen shared.
    MoveOldSettings(ini, Admtypes::OldPeriodeSection(), section, Admtypes::PeriodeKeys());
    Admtypes::RestorePeriode(ini, section, periode, begin, end);
    // These two sit in a fixed section and not in the one passed in, because their values are
    // shared by the whole program. Both are on when nothing was saved.
    OfferRL2() = ini.ReadBool(S(SettingsSectionName), S("OfferRL2"), true);
    OfferAllInst() = ini.ReadBool(S(SettingsSectionName), S("OfferAllInst"), true);
    if (periode != FDOPeriode || begin != FCustomBeginDatum || end != FCustomEindDatum) {
        FDOPeriode = periode;
        SetCustomDatums(begin, end);
        ComputePeriods();
    }
}

// Writes the custom dates along with the period, whichever period is chosen, so they are still
// there when the user returns to the custom one.
void TPersoneelDOForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    Admtypes::SavePeriode(ini, section, FDOPeriode, FCustomBeginDatum, FCustomEindDatum);
    ini.WriteBool(S(SettingsSectionName), S("OfferRL2"), OfferRL2());
    ini.WriteBool(S(SettingsSectionName), S("OfferAllInst"), OfferAllInst());
}

// DO_ID goes along only when there is a current row; the other values are passed for each report.
void TPersoneelDOForm::DoOnGetPrintParams(QStringList& params)
{
    if (FDO->Active() && !FDO->IsEmpty())
        params << S("DO_ID=%1").arg(FDO->FieldByName(S("DO_ID"))->AsLargeInt());
    params << S("PS_ID=%1").arg(FDO->ParamByName(S("PS_ID"))->Value().toInt());
    params << S("Werkdatum=%1").arg(Adminprefs::WerkdatumAsString());
    // The year of the reports runs from September to August, over two calendar years: WerkJaar
    // 2021 gives 1/9/2021 and 31/08/2022.
    params << S("Beginjaar=1/9/%1").arg(Adminprefs::WerkJaar());
    params << S("EindJaar=31/08/%1").arg(Adminprefs::WerkJaar() + 1);
    TQumoDBForm::DoOnGetPrintParams(params);
}

// An empty name stands for the default report. The sheet of one interruption is limited to the
// current row, and without a row it gets no limit. The list for this year takes what overlaps the
// year, so an interruption begun earlier that runs into it is included. Other reports get an empty
// filter.
QString TPersoneelDOForm::ListReportFilter(const QString& reportName) const
{
    // Without a layout each report lists the rows it is about.
    const QString name = reportName.isEmpty() ? DefaultReportName() : reportName;
    if (name == S("Fiche dienstonderbreking") && FDO->Active() && !FDO->IsEmpty())
        return S("DO_ID = %1").arg(FDO->FieldByName(S("DO_ID"))->AsLargeInt());
    if (name == S("Lijst huidige dienstonderbrekingen"))
        return Pstabs::CurrentOnWorkDateFilter(S("DO_BEGINDATUM"), S("DO_EINDDATUM"));
    if (name == S("Lijst alle dienstonderbrekingen dit jaar"))
        return S("(DO_BEGINDATUM <= '%1') AND (DO_EINDDATUM >= '%2')")
            .arg(Adminprefs::EndOfWerkJaar().toString(S("yyyy-MM-dd")),
                 Adminprefs::StartOfWerkJaar().toString(S("yyyy-MM-dd")));
    return QString();
}

// The rights are looked up at each showing. Without a session both forms count as allowed, but a
// read-only form still makes no RL. UpdateActions comes after this, since it reads FRLAllowed.
void TPersoneelDOForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    const TDMQumo* session = DMQumo();
    FRLAllowed = (!session || session->MayOpen(S(cRLWizard))) && !ReadOnly();
    FAllowDOAllInst = !session || session->MayOpen(S(cMeldenAlleInstellingen));
    RefreshCaptions();
    UpdateCaption();
    UpdateActions();
}

// The base class handles the event first, and a refused close leaves the list open. An accepted
// one closes FDO, which gives DOBeforeClose its chance to ask about RL.
void TPersoneelDOForm::closeEvent(QCloseEvent* event)
{
    TQumoDBForm::closeEvent(event);
    if (event->isAccepted())
        FDO->Close();
}
