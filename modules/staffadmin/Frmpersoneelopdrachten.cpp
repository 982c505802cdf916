/*
 * Shows and edits the assignments of one staff member through two datasets: FSource exchanges rows
 * with the server, and FOpdrachten is an in-memory copy of them with extra display columns.
 * Opening the copy first brings contracts, source and code lists up to date and then copies the
 * rows over; a post or delete on the copy goes to the source first and is completed only when that
 * succeeds. FFilling marks the copying, so that handlers meant for the user's edits stay quiet.
 * Period and school are parameters of the copy, passed on to the source at a reload, while the
 * view is a filter on the rows already read. A move to another row updates hints, pages, actions
 * and the open timetable window.
 */
#include "Frmpersoneelopdrachten.h"

#include "Loopbaanperiode.h"
#include "Fraopdrachtensettings.h"
#include "Frmdaterange.h"
#include "Frmlesverdelingtoopdracht.h"
#include "Opdrachtregels.h"
#include "Pstabs.h"
#include "Recordkeys.h"
#include "Schermdelen.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Iscolor.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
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
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cOpdrachtenProvider = "DSPOpdrachten";
constexpr auto cDienstVerbandProvider = "DSPSelectDienstVerband";
constexpr auto cPersoneelHSProvider = "DSPSelectPersoneelHoofdStuctuur";
constexpr auto cPersoneelInfoProvider = "DSPPersoneelInfo";
constexpr auto cEffectiefProvider = "DSPEffectiefGepresteerd";
constexpr auto cAmbtProvider = "DSPSelectAmbt";
constexpr auto cVakProvider = "DSPSelectOffVak";
constexpr auto cAmbtControleProvider = "DSPSelectAmbtControle";
constexpr auto cVakAmbtProvider = "DSPSelectOfficieelVakAmbt";
constexpr auto cVakGelijkstellingProvider = "DSPSelectVakGelijkstelling";
constexpr auto cHSInstProvider = "DSPSelectHSInst";
constexpr auto cBaremaProvider = "DSPSelectBarema";
constexpr auto cRLWizard = "TRLWIZARDFORM";
constexpr auto cLesverdelingForm = "TLesVerdelingNaarOpdrachtForm";
constexpr int cBitNietGesubsidieerd = 11;
// A bit position in OP_FLAGS, not a mask: the working copy reads it as (flags >> 12) & 1, so a
// flags value of 4096 has it set.
constexpr int cBitUitUurverdeling = 12;
constexpr int cBitBijbetrekking = 16;
constexpr int cBitVoorlopigModulair = 17;

const QDate& Einde2999()
{
    // Built at the first call and then shared, which is why it can be returned by reference.
    // ComputePeriods hands it to the period calculation.
    static const QDate date(2999, 12, 31);
    return date;
}

QString Datum(const QDate& date)
{
    return date.toString(S("dd/MM/yyyy"));
}

// The display columns of the working copy: none is stored.
struct TDisplayField
{
    const char* Name;
    TFieldType Type;
    // The length of a text column; integer, date-like and boolean columns have no length of their
    // own and take 0.
    int Size;
};

// PrepareWorkingCopy adds these behind the source's own columns. DeriveFields finds its display
// targets by name, so a column renamed here must be renamed there as well. Since the source has no
// such fields, WriteBack passes over them.
const TDisplayField DisplayFields[] = {
    {"OP_VAK", TFieldType::ftString, 80},          {"OP_RUBRICERING", TFieldType::ftString, 10},
    {"OP_AMBT", TFieldType::ftString, 80},         {"OP_SCHOOL", TFieldType::ftString, 100},
    {"IS_ID", TFieldType::ftInteger, 0},           {"OP_HOOFDSTRUCTUUR", TFieldType::ftString, 10},
    {"OP_ONDERWIJSVORM", TFieldType::ftString, 10}, {"OP_GRAAD", TFieldType::ftString, 10},
    {"OP_ADMTOESTAND", TFieldType::ftString, 10},  {"OP_TADD", TFieldType::ftString, 10},
    {"OP_HERWAARDERING", TFieldType::ftString, 10}, {"OP_REATW", TFieldType::ftString, 10},
    {"OP_VEVO", TFieldType::ftString, 10},         {"OP_MANDAAT", TFieldType::ftString, 10},
    {"OP_TIVOLI", TFieldType::ftString, 100},      {"OP_OPLEIDINGSVORM", TFieldType::ftString, 100},
    {"OP_GELIJKSTELVAK", TFieldType::ftString, 120}, {"OP_TAOASSTR", TFieldType::ftString, 3},
    {"OP_AANTALDAGEN", TFieldType::ftInteger, 0},  {"OP_Ponderatie", TFieldType::ftInteger, 0},
    {"OP_ADMGROEP", TFieldType::ftString, 120},     {"OP_EENHEID", TFieldType::ftString, 120},
    {"OP_VWOMODULE", TFieldType::ftString, 100},   {"OP_VWOSTUDIEGEBIED", TFieldType::ftString, 100},
    {"OP_VWOOPLEIDING", TFieldType::ftString, 100}, {"OP_VWOHOMOGENEOPLEIDING", TFieldType::ftBoolean, 0},
};

// The arts-school grades: code, description and place of a grade code.
struct TDKOGraad
{
    QString Code;
    QString Omschrijving;
    // The place in the list: 1 to 8 for the known codes and 20 for the others, which therefore
    // come last.
    int Sort;
};

// The stored code is not the number of the grade: code 8 is the first grade at place 1, while code
// 0 is the third grade at place 3. A code without a case keeps its own code and description.
TDKOGraad DKOGraad(const QString& code, const QString& omschrijving)
{
    bool ok = false;
    const int number = code.trimmed().toInt(&ok);
    // toInt() gives 0 when it fails, and 0 is a real code here. Text that is no number is
    // therefore sent to -1, which ends in the default branch.
    switch (ok ? number : -1) {
    case 0: return {S("3"), S("3e graad"), 3};
    case 1: return {S("4"), S("4e graad"), 4};
    case 3: return {S("LG"), S("Lagere graad"), 5};
    case 4: return {S("MG"), S("Middelbare graad"), 6};
    case 5: return {S("SG"), S("Specialisatie graad"), 8};
    case 6: return {S("HG"), S("Hogere graad"), 7};
    case 8: return {S("1"), S("1e graad"), 1};
    case 9: return {S("2"), S("2e graad"), 2};
    default: return {code, omschrijving, 20};
    }
}

// The weight of an assignment in ten-thousandths of a full-time job.
int Weight(Currency uren, Currency volledig)
{
    // An assignment without a denominator weighs nothing; the division below would otherwise be by
    // zero.
    if (volledig.Raw() == 0)
        return 0;
    // Both raw values carry the same scale, so it cancels out: 10 of 20 hours gives 10000 * 0.5 =
    // 5000, and 7 of 22 gives 3181.8, rounded to 3182.
    return int(qRound64(10000.0 * double(uren.Raw()) / double(volledig.Raw())));
}

} // namespace

namespace Frmpersoneelopdrachten {

// One value for the whole program, not one per screen, handed out by reference so that callers can
// also assign it. DoRestoreQumoFormSettings and DoSaveQumoFormSettings read and write it that way;
// the same holds for the two functions below.
bool& OfferRL1()
{
    static bool value = true;
    return value;
}

TNieuweOpdracht& NieuweOpdracht()
{
    static TNieuweOpdracht value = noLineair;
    return value;
}

// An empty list means that no main structures are chosen; OpenHSLists then keeps the two lists
// that depend on it closed.
TIDList& IDLHoofdstructuren()
{
    static TIDList list;
    return list;
}

// The period type goes before the dates: opAlle gives its fixed text whatever the dates are.
// Otherwise equal dates give the form for one day, as in "Opdrachten op datum 01/09/2024", and
// different dates the form with "tot".
QString PeriodeCaption(TLoopbaanPeriode periode, const QDate& begin, const QDate& end)
{
    if (periode == opAlle)
        return S("Alle opdrachten");
    if (begin == end)
        return S("Opdrachten op datum %1").arg(Datum(begin));
    return S("Opdrachten gedurende periode %1 tot %2").arg(Datum(begin), Datum(end));
}

} // namespace Frmpersoneelopdrachten

using namespace Frmpersoneelopdrachten;

// The in-memory list: it opens only from a fill; opened any other way
// (Vernieuwen, a reopen) it has the screen read the source again, which
// fills it.
class TPersoneelOpdrachtenForm::TWorkingCopy : public TQumoClientDataSet
{
public:
    explicit TWorkingCopy(TPersoneelOpdrachtenForm& form) : FForm(form) {}

protected:
    // The preparation has to come before the inherited open, because it sets the field definitions
    // from which the copy gets its columns. The rows follow later, in the AfterOpen handler.
    void InternalOpen() override
    {
        FForm.PrepareWorkingCopy();
        TQumoClientDataSet::InternalOpen();
    }

private:
    // A plain reference: the form adopts the copy in CreateWorkingCopy and has to outlive it.
    TPersoneelOpdrachtenForm& FForm;
};

// The order of the steps counts: datasets and checks come first, then the pages that bind to them,
// then the periods. ComputePeriods comes after BuildLayout because it also writes the caption
// panel, and after CreateWorkingCopy because it sets parameters of the copy.
TPersoneelOpdrachtenForm::TPersoneelOpdrachtenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Steekkaart Opdrachten"));
    SetTabCaption(S("Opdrachten"));
    SetGroup(S("Personeel"));
    SetHelpContext(900180);
    SetDefaultBrowserForm(S("TPersoneelOverzichtForm"));
    // In both arrays -1 stands for a code that the opened code table did not contain. The
    // AfterOpen handlers of the two lists fill in the real keys.
    FATOID.fill(-1);
    FHSID.fill(-1);

    FSource = CreateClientDataSet(S(cOpdrachtenProvider), S("CDSSourceData"));
    Recordkeys::SetKeyAndStamp(FSource, "OP_");
    SetMasterKey(FSource, S("PS_ID"));
    // When the framework opens the source for another staff member, this handler refills the copy.
    // It holds back when the copy itself asked for the open.
    FSource->AfterOpen = [this](TDataSet&) { SourceAfterOpen(); };
    CreateWorkingCopy();

    FDienstVerband = CreateClientDataSet(S(cDienstVerbandProvider), S("CDSSelectDienstVerband"));
    FLookupDienstVerband = CreateClientDataSet(QString(), S("CDSLookupDienstVerband"));
    // The lookup list is a snapshot of the contracts. The contract picker and DeriveFields read
    // the snapshot, so walking through FDienstVerband for the school menu, or closing it, does not
    // disturb them.
    FDienstVerband->AfterOpen = [this](TDataSet& dataSet) {
        FLookupDienstVerband->Close();
        FLookupDienstVerband->LoadFromPacket(dataSet.ToPacket());
        RebuildSchoolMenu();
    };
    FPersoneelHS = CreateClientDataSet(S(cPersoneelHSProvider), S("CDSSelectPersoneelHS"));
    FPersoneelInfo = CreateClientDataSet(S(cPersoneelInfoProvider), S("CDSPersoneelInfo"));
    FEffectiefGepresteerd = CreateClientDataSet(S(cEffectiefProvider), S("CDSEffectiefGepresteerd"));
    FAmbt = CreateClientDataSet(S(cAmbtProvider), S("CDSAmbt"));
    FVak = CreateClientDataSet(S(cVakProvider), S("CDSVak"));
    FVak->AddCalcField(S("OV_RUBROMSCHR"), TFieldType::ftString, 100);
    // Joins the rubric and the description into one text: rubric AV with description Frans reads
    // "(AV) Frans".
    FVak->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("OV_RUBROMSCHR"))
            ->SetAsString(S("(%1) %2").arg(dataSet.FieldByName(S("OV_RUBRICERING"))->AsString(),
                                           dataSet.FieldByName(S("OV_OMSCHRIJVING"))->AsString()));
    };
    FAmbtControle = AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cAmbtControleProvider)));
    FAmbtControle->SetName(S("CDSAmbtControle"));
    FAmbtHS = CreateClientDataSet(S(cAmbtControleProvider), S("CDSAmbtHS"));
    FVakAmbtHS = CreateClientDataSet(S(cVakAmbtProvider), S("CDSVakAmbtHS"));
    FSelectVakGelijkstelling = CreateClientDataSet(S(cVakGelijkstellingProvider), S("CDSSelectVakGelijkstelling"));
    FHSInst = CreateClientDataSet(S(cHSInstProvider), S("CDSHSInst"));
    // The ticks are the user's choice, never the server's.
    FHSInst->SetAutoCommit(false);
    FHSInst->SetCheckField(S("P_SELECTED"));
    FHSInst->SetIDField(S("P_ID"));
    FSelectBarema = AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cBaremaProvider)));
    FSelectBarema->SetName(S("CDSSelectBarema"));

    FHoof = Pstabs::ParamList(*this, S("HOOF"));
    FHoof->AfterOpen = [this](TDataSet&) { HoofListOpened(); };
    FAdmToestand = Pstabs::ParamList(*this, S("ADTS"));
    FAdmToestand->AfterOpen = [this](TDataSet&) { ATOListOpened(); };
    FGraad = Pstabs::ParamList(*this, S("KGGR"));
    // The arts school's names of the grades, in its order (a list of its
    // own: the code table cannot be sorted on computed columns).
    FGraadDKO = CreateClientDataSet(QString(), S("CDSGraadDKO"));
    FGraad->AfterOpen = [this](TDataSet&) { GraadListOpened(); };
    FRichtGraad = Pstabs::ParamList(*this, S("RGGR"));
    FLeerjaar = Pstabs::ParamList(*this, S("R1LJ"));
    FOnderwijsvorm = Pstabs::ParamList(*this, S("ONDV"));
    FOnderwijsvorm->SetFilter(S("(P_CODE='NVT') OR (P_CODE='ASO') OR (P_CODE='BSO') OR (P_CODE='TSO') OR (P_CODE='KSO')"));
    FOnderwijsvorm->SetFiltered(true);
    FOpleidingsVorm = Pstabs::ParamList(*this, S("KGOV"));
    FMeldingRW = Pstabs::ParamList(*this, S("R1RW"));
    FTadd = Pstabs::ParamList(*this, S("TADD"));
    FPool = Pstabs::ParamList(*this, S("PHRW"));
    FTivoli = Pstabs::ParamList(*this, S("TIVL"));
    FTivoli->SetFilter(S("P_GELDIGTOT IS NULL"));
    FTivoli->SetFiltered(true);
    FMand = Pstabs::ParamList(*this, S("MAND"));
    FVevo = Pstabs::ParamList(*this, S("VOVE"));
    FFlagCaptions = Pstabs::ParamList(*this, S("OPFVC"));

    // The screen's state.
    FOSPView = Adminprefs::TypeSchool() == tsSocialePromotie;
    FCurrentView = FOSPView ? ovDienstAttest : ovAll;
    // Both arrays are indexed by TOpdrachtView, in the order all, RL, Dienstattest, Pers. The
    // filters in SetView and the field names in ABerekenExecute follow the same order, so a value
    // inserted in the enum means a change in all four places.
    FViewColors = {palette().color(QPalette::Button), QColor(Qt::red), QColor(Qt::green), QColor(Qt::yellow)};
    FViewPrefix = {QString(), S("Betaalsituatie: "), S("Reële situatie: "), S("Pers situatie: ")};
    FPSChecks = std::make_unique<TPersChecksDataModule>();
    CreateRuleDatasets();
    CreateModulairDatasets();
    AttachChecks();
    AttachModulairChecks();

    BuildLayout();
    BuildRulePages();
    BuildModulairPages();
    ComputePeriods();
    SetStatusFields({S("OP_BEGINDATUM"), S("OP_EINDDATUM"), S("OP_AANTALUREN"), S("OP_AMBT"), S("OP_VAK")});
    OnCanEdit = [this](TQumoDBForm&) { return MayEditCurrent(); };
    OnCanDelete = [this](TQumoDBForm&) { return MayEditCurrent(); };

    AddReportDef(S("Fiche opdracht"), S("fop.arf"), true);
    AddReportDef(S("Overzicht alle opdrachten"), S("oop.arf"));
    AddReportDef(S("Overzicht huidige opdrachten"), S("ohop.arf"));
    AddReportDef(S("Overzicht huidig schooljaar opdrachten"), S("ohsop.arf"));
    AddReportDef(S("Haard en standtoelage"), S("haardtoelage.arf"));
    AddReportDef(S("Overzicht opdrachten lesverdeling"), S("PSLV_LKO.arf"));
    SetSaveOnPrint(true);
    resize(1000, 760);
}

// Owns: the timetable window it opened on its own.
TPersoneelOpdrachtenForm::~TPersoneelOpdrachtenForm()
{
    // The pointer is null when no timetable window is open, and deleting a null pointer does
    // nothing, so no test is needed.
    delete Frooster.data();
}

// Sets up the copy and the handlers that tie it to FSource. Before a post or delete the change
// goes to the source, afterwards the copy's change log is merged, and the close handlers tidy up
// the lists that go with the rows.
void TPersoneelOpdrachtenForm::CreateWorkingCopy()
{
    FOpdrachten = AdoptClientDataSet(std::make_unique<TWorkingCopy>(*this));
    FOpdrachten->SetName(S("CDSOpdrachten"));
    // The copy is made without a provider that could tell its parameters, so they are created by
    // hand. SyncSourceParams and PrepareWorkingCopy rely on these names being the same in the
    // source.
    for (const char* name : {"PS_ID", "BEGINDATUM", "EINDDATUM", "IS_ID", "IsFilter"})
        FOpdrachten->Params().CreateParam(TFieldType::ftUnknown, S(name));
    // -1 together with IsFilter 0 means all schools; ChooseSchool sets the same pair for "Alle
    // scholen".
    FOpdrachten->ParamByName(S("IS_ID"))->SetValue(-1);
    FOpdrachten->ParamByName(S("IsFilter"))->SetValue(0);
    Recordkeys::SetKeyAndStamp(FOpdrachten, "OP_");
    FOpdrachten->AddCalcField(S("OP_UITUV"), TFieldType::ftBoolean);
    FOpdrachten->AddCalcField(S("OP_BetalingStart"), TFieldType::ftDate);
    FOpdrachten->AddCalcField(S("OP_BetalingEind"), TFieldType::ftDate);
    FOpdrachten->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("OP_UITUV"))
            ->SetAsBoolean((dataSet.FieldByName(S("OP_FLAGS"))->AsInteger() >> cBitUitUurverdeling) & 1);
        // The payment period follows from the scale and the two dates of the assignment. Either
        // end may come back invalid, and its column is then cleared so that no date is shown.
        const Opdrachtregels::TBetalingPeriode periode =
            Opdrachtregels::BetalingPeriode(dataSet.FieldByName(S("OP_SCHAAL"))->AsInteger(),
                                            dataSet.FieldByName(S("OP_BEGINDATUM"))->AsDate(),
                                            dataSet.FieldByName(S("OP_EINDDATUM"))->AsDate());
        TField* start = dataSet.FieldByName(S("OP_BetalingStart"));
        TField* eind = dataSet.FieldByName(S("OP_BetalingEind"));
        if (periode.Start.isValid())
            start->SetAsDate(periode.Start);
        else
            start->Clear();
        if (periode.Eind.isValid())
            eind->SetAsDate(periode.Eind);
        else
            eind->Clear();
    };
    FOpdrachten->AfterOpen = [this](TDataSet&) { FillWorkingCopy(); };
    // Append() during the fill ends up here too. Without the test the defaults of a new assignment
    // would be written into rows that come from the server.
    FOpdrachten->AfterInsert = [this](TDataSet& dataSet) {
        if (!FFilling)
            NewAssignmentDefaults(dataSet);
    };
    // BeforeSave goes first, so that what it changes or refuses is settled before WriteBack sends
    // the row. An exception from either one stops the post, and the row stays in edit in the copy.
    FOpdrachten->BeforePost = [this](TDataSet&) {
        if (FFilling)
            return;
        BeforeSave();
        WriteBack();
    };
    // The copy keeps no change log of its own: what was posted is what the
    // server has.
    FOpdrachten->AfterPost = [this](TDataSet& dataSet) {
        if (FFilling)
            return;
        dataSet.MergeChangeLog();
        AfterSave();
    };
    // Runs before the row leaves the copy, so an exception from the source keeps the row in the
    // list.
    FOpdrachten->BeforeDelete = [this](TDataSet&) { DeleteFromSource(); };
    FOpdrachten->AfterDelete = [](TDataSet& dataSet) { dataSet.MergeChangeLog(); };
    // The fill moves the cursor for each row it appends. Those moves are ignored, and AfterFill
    // runs the same work once at the end.
    FOpdrachten->AfterScroll = [this](TDataSet&) {
        if (!FFilling)
            CurrentRecordChanged();
    };
    // Done before the close, while the rows are still there to be read.
    FOpdrachten->BeforeClose = [this](TDataSet&) { OfferRL(); };
    FOpdrachten->AfterClose = [this](TDataSet&) {
        // The weights shown on the weighting page belong to the rows that are now gone, so they no
        // longer count as calculated.
        FPonderatieBerekend = false;
        // The interruptions stay open while their own page is in front; otherwise they are closed
        // with the assignments.
        if (FDOPerOpdracht->Active() && !FTabOnderbrekingen)
            FDOPerOpdracht->Close();
        FVervangtOpdracht->Close();
        FVervangtDO->Close();
        // With the contracts closed, the next open of the copy reads them again, and that in turn
        // rebuilds the school menu.
        FDienstVerband->Close();
    };
    FDSOpdrachten = CreateDataSource(FOpdrachten);
    // Starting, posting or cancelling an edit changes which actions are allowed, for instance the
    // calculation, which needs the browse state.
    FDSOpdrachten->OnStateChange = [this](TDataSource&) {
        UpdateActions();
        ModulairStateChanged();
    };
    SetMainDataSource(FDSOpdrachten);
}

// Makes the widgets and binds them to the working copy. The object names are more than labels:
// TabChanging tells the pages apart by them and other methods look widgets up with findChild, so a
// renamed widget is no longer found there and the compiler does not notice.
void TPersoneelOpdrachtenForm::BuildLayout()
{
    // Caption panel: the list's caption with the period and school filter,
    // the views of adult education and the lesson distribution.
    auto* top = new QWidget(this);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    FCaptionPanel = Named<QLabel>(S("PCaption"), top);
    FCaptionPanel->setAutoFillBackground(true);
    QFont bold = FCaptionPanel->font();
    bold.setBold(true);
    FCaptionPanel->setFont(bold);
    topLayout->addWidget(FCaptionPanel, 1);

    FFilterButton = Named<QToolButton>(S("SBFilter"), top);
    FFilterButton->setText(S("Filter"));
    FFilterButton->setPopupMode(QToolButton::InstantPopup);
    FFilterMenu = Named<QMenu>(S("PMFilter"), FFilterButton);
    auto* periodes = new QActionGroup(FFilterMenu);
    for (const auto& item : Loopbaanperiode::cMenuItems) {
        QAction* action = FFilterMenu->addAction(S(item.Caption));
        action->setObjectName(S(item.Name));
        action->setCheckable(true);
        periodes->addAction(action);
        const TLoopbaanPeriode periode = item.Periode;
        connect(action, &QAction::triggered, this, Guarded([this, periode] { ChoosePeriode(periode); }));
        FPeriodeItems << action;
    }
    FFilterMenu->addSeparator();
    FAlleScholen = FFilterMenu->addAction(S("Alle scholen"));
    FAlleScholen->setObjectName(S("miAlleScholen"));
    FAlleScholen->setCheckable(true);
    // Hidden until RebuildSchoolMenu finds a contract with an institution; with no school to
    // choose from, the item would have no use.
    FAlleScholen->setVisible(false);
    connect(FAlleScholen, &QAction::triggered, this, Guarded([this] { ChooseSchool(-1); }));
    // The tick is set when the menu opens, so it is right even after the period was changed from
    // code or from the settings. Item i is taken to be period i, so cMenuItems has to keep the
    // order of TLoopbaanPeriode.
    connect(FFilterMenu, &QMenu::aboutToShow, this, [this] {
        for (int i = 0; i < FPeriodeItems.size(); ++i)
            FPeriodeItems.at(i)->setChecked(i == int(FOpdrachtenPeriode));
    });
    FFilterButton->setMenu(FFilterMenu);
    topLayout->addWidget(FFilterButton);

    FViewButton = Named<QToolButton>(S("SBView"), top);
    FViewButton->setText(S("Weergave"));
    FViewButton->setPopupMode(QToolButton::InstantPopup);
    auto* viewMenu = Named<QMenu>(S("PMView"), FViewButton);
    const struct
    {
        const char* Name;
        const char* Caption;
        TOpdrachtView View;
    } views[] = {{"miViewRL", "&Betaallijnen (Zerozu)", ovRl},
                 {"miViewDienstAttest", "&Echte situatie (Dienstattest)", ovDienstAttest},
                 {"miViewPers", "&Lijnen op pers (Pers 2, 5 en 12)", ovPers},
                 {"miViewAll", "&Alle opdracht lijnen", ovAll}};
    for (const auto& view : views) {
        QAction* action = viewMenu->addAction(S(view.Caption));
        action->setObjectName(S(view.Name));
        const TOpdrachtView chosen = view.View;
        connect(action, &QAction::triggered, this, Guarded([this, chosen] { SetView(chosen); }));
    }
    FViewButton->setMenu(viewMenu);
    FViewButton->setVisible(FOSPView);
    topLayout->addWidget(FViewButton);

    FAFromLesVerdeling = Named<QAction>(S("AFromLesVerdeling"), S("Uit lesverdeling"), this);
    FAFromLesVerdeling->setToolTip(S("lesverdeling oproepen ter vergelijking"));
    connect(FAFromLesVerdeling, &QAction::triggered, this, Guarded([this] { AFromLesVerdelingExecute(); }));
    auto* lesverdeling = Named<QToolButton>(S("SBFromLesVerdeling"), top);
    lesverdeling->setDefaultAction(FAFromLesVerdeling);
    topLayout->addWidget(lesverdeling);

    auto* tools = CreateRecordToolBar(S("TBOpdrachten"));

    FGrid = Schermdelen::Grid(this, "GROpdrachten", FDSOpdrachten);
    // The rows are edited on the pages below the grid, not in its cells.
    FGrid->SetReadOnly(true);
    // These columns are shown as check boxes although they hold text: the filters in SetView and
    // the TAO rule in DeriveFields compare such flags with '+'.
    for (const char* flag :
         {"OP_TAO", "OP_INRL", "OP_INPERS", "OP_INDIENSTATTEST", "OP_INOVEREENKOMST", "OP_PLAGEOPDRACHT"})
        FGrid->SetCheckBoxColumn(S(flag));
    Iscolor::UseISColorScheme(*FGrid);

    // The record's pages; the rules of their fields come with the screens
    // that fill them in.
    FPages = Named<QTabWidget>(S("PCOpdracht"), this);
    auto* opdracht = Named<QWidget>(S("TSOpdracht"), FPages);
    Pstabs::TFieldRows rows(opdracht, FDSOpdrachten);
    // Lists the snapshot and not FDienstVerband itself, which is closed together with the working
    // copy.
    auto* dienstverband =
        Schermdelen::Keuze(opdracht, "LEDienstVerband", FLookupDienstVerband, "DV_ID", "SC_NAAM");
    dienstverband->Bind(FDSOpdrachten, S("OP_DIENSTVERBAND_FK"));
    rows.Add("OP_DIENSTVERBAND_FK", dienstverband);
    rows.Date("OP_BEGINDATUM", "EDBeginDatum");
    rows.Date("OP_EINDDATUM", "EDEindDatum");
    rows.Edit("OP_AANTALUREN", "EDAantalUren");
    rows.Edit("OP_VOLLEDIGEUREN", "EDVolledigeUren");
    rows.Param("OP_ADMTOESTAND_FKP", "LUAdmToestand", "ADTS");
    rows.Param("OP_HOOFDSTRUCTUUR_FKP", "LUHoofdstructuur", "HOOF");
    auto* ambt = Schermdelen::Keuze(opdracht, "LEAmbt", FAmbt, "AM_ID", "AM_OMSCHRIJVING");
    ambt->Bind(FDSOpdrachten, S("OP_AMBT_FK"));
    rows.Add("OP_AMBT_FK", ambt);
    auto* vak = Schermdelen::Keuze(opdracht, "LEVak", FVak, "OV_ID", "OV_OMSCHRIJVING");
    vak->Bind(FDSOpdrachten, S("OP_VAK_FK"));
    rows.Add("OP_VAK_FK", vak);
    auto* gelijkstelVak = Schermdelen::Keuze(opdracht, "LEGelijkstelVak", FVak, "OV_ID", "OV_OMSCHRIJVING");
    gelijkstelVak->Bind(FDSOpdrachten, S("OP_GELIJKSTELVAK_FK"));
    rows.Add("OP_GELIJKSTELVAK_FK", gelijkstelVak);
    rows.Param("OP_GRAAD_FKP", "LUGraad", "KGGR");
    rows.Param("OP_RICHTGRAAD_FKP", "LURichtGraad", "RGGR");
    rows.Param("OP_LEERJAAR_FKP", "LULeerjaar", "R1LJ");
    rows.Param("OP_ONDERWIJSVORM_FKP", "LUOnderwijsvorm", "ONDV");
    rows.Param("OP_GELIJKSTELONDV_FKP", "LUGelijkstelOndv", "ONDV");
    rows.Param("OP_OPLEIDINGSVORM_FKP", "LUOpleidingsvorm", "KGOV");
    rows.Edit("OP_BESCHIKBAREVACANTEUREN", "EDVacanteUren");
    // What the Zerozu page holds, shown here as well.
    for (const auto& info : {std::pair{"OP_TADD", "EDTADDInfo"}, std::pair{"OP_TAOASSTR", "EDTAOInfo"},
                             std::pair{"OP_TBSOB", "EDTBSOBInfo"}})
        rows.Edit(info.first, info.second)->Link().SetReadOnly(true);
    FPages->addTab(opdracht, S("&Opdracht"));

    auto* vwo = Named<QWidget>(S("TSVWO"), FPages);
    FPages->addTab(vwo, S("VWO Module/Adm. groep"));

    auto* zerozu = Named<QWidget>(S("TSZerozu"), FPages);
    Pstabs::TFieldRows zrows(zerozu, FDSOpdrachten);
    zrows.Param("OP_MELDINGRW_FKP", "LUMeldingRW", "R1RW");
    zrows.Param("OP_TADD_FKP", "LUTadd", "TADD");
    zrows.Param("OP_HERWAARDERING_FKP", "LUPool", "PHRW");
    zrows.Param("OP_TIVOLI_FKP", "LUTivoli", "TIVL");
    zrows.Param("OP_MANDAAT_FKP", "LUMandaat", "MAND");
    zrows.Param("OP_VEVO_FKP", "LUVevo", "VOVE");
    zrows.Check("OP_VOLLEDIGJAAR", "CBVolledigJaar", S("Aanstelling vo&lledig jaar"));
    zrows.Check("OP_GEENKANDIDAATVEVO", "CBGeenKandidaatVEVO", S("Geen kand&idaat VE/VO"));
    zrows.Check("OP_GEENKANDIDAATTAAL", "CBGeenKandidaatTaal", S("Geen kandidaat vereiste taal&kennis"));
    zrows.Check("OP_GEENKANDIDAATHOOFDAMBT", "CBGeenKandidaatHoofdambt", S("Geen kandidaat in &hoofdambt"));
    zrows.Check("OP_TAO", "CBTAO", S("Ti&jdelijk andere opdracht"));
    zrows.Edit("OP_TBSOB", "EDTBSOB");
    zrows.Edit("OP_TBSOBAFSTAND", "EDTBSOBAfstand");
    FPages->addTab(zerozu, S("&Zerozu"));

    auto* vervanging = Named<QWidget>(S("TSVervanging"), FPages);
    FPages->addTab(vervanging, S("&Vervanging"));
    auto* onderbrekingen = Named<QWidget>(S("TSDienstonderbrekingen"), FPages);
    FPages->addTab(onderbrekingen, S("&Dienstonderbrekingen"));

    auto* opmerkingen = Named<QWidget>(S("TSOpmerkingen"), FPages);
    Pstabs::TFieldRows orows(opmerkingen, FDSOpdrachten);
    orows.Memo("OP_OPMERKING", "MEOpmerking");
    FPages->addTab(opmerkingen, S("Opmerkingen - RL&3"));

    auto* extra = Named<QWidget>(S("TSExtra"), FPages);
    Pstabs::TFieldRows xrows(extra, FDSOpdrachten);
    for (int bit = 1; bit <= 10; ++bit) {
        // The ampersand marks the shortcut key. "Vlag &10" would claim the 1 that the first flag
        // already has, so the tenth uses the 0.
        const QString caption = bit == 10 ? S("Vlag 1&0") : S("Vlag &%1").arg(bit);
        xrows.Flag("OP_FLAGS", QByteArray("CBVlag" + QByteArray::number(bit)).constData(), bit, caption);
    }
    // Created and bound like the other flags, but hidden on this page.
    xrows.Flag("OP_FLAGS", "CBBijbetrekking", cBitBijbetrekking, S("Bi&jbetrekking"))->setVisible(false);
    xrows.Flag("OP_FLAGS", "CBVoorlopigModulair", cBitVoorlopigModulair, S("Voorlopig modulair"));
    auto* barema = Schermdelen::Keuze(extra, "LEBarema", FSelectBarema, "BA_ID", "BA_CODE");
    barema->Bind(FDSOpdrachten, S("OP_BAREMA_FK"));
    xrows.Add("OP_BAREMA_FK", barema);
    xrows.Date("OP_GOEDKEURINGIM", "EDGoedkeuringIM");
    xrows.Edit("OP_DKOOVERDRACHT", "EDDKOOverdracht");
    FPages->addTab(extra, S("E&xtra"));

    auto* opties = Named<QWidget>(S("TSOpties"), FPages);
    Pstabs::TFieldRows prows(opties, FDSOpdrachten);
    prows.Check("OP_INDIENSTATTEST", "CBInDienstattest", S("Dienstattest"));
    prows.Check("OP_INOVEREENKOMST", "CBInOvereenkomst", S("Overeenkomst"));
    prows.Check("OP_INPERS", "CBInPers", S("Pers"));
    prows.Check("OP_INRL", "CBInRL", S("RL"));
    prows.Check("OP_INREAFFECTATIE", "CBInReaffectatie", S("Reaffectatievrij"));
    prows.Check("OP_PLAGEOPDRACHT", "CBPlageOpdracht", S("Plage opdracht"));
    prows.Flag("OP_FLAGS", "CBNietGesubsidieerd", cBitNietGesubsidieerd, S("Niet gesubsidieerd"));
    FPages->addTab(opties, S("Op&ties"));

    FPages->addTab(BuildPonderatieTab(), S("&Ponderatie"));
    // Connected after the pages are in place: adding the first tab already makes it the current
    // one, and TabChanging would then run on a screen that is only half built.
    connect(FPages, &QTabWidget::currentChanged, this, [this](int index) { TabChanging(index); });
    if (FOSPView) {
        FPages->setTabText(0, S("Lineaire &Opdracht"));
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(tools);
    layout->addWidget(FGrid, 1);
    layout->addWidget(FPages, 1);
    FPages->setCurrentIndex(0);
}

QWidget* TPersoneelOpdrachtenForm::BuildPonderatieTab()
{
    auto* page = Named<QWidget>(S("TSPonderatie"), FPages);
    auto* grid = new QGridLayout(page);
    auto* datumLabel = new QLabel(S("&Op datum"), page);
    FOpDatum = Named<TQumoDBDateEdit>(S("DEOpDatum"), page);
    // The weighting starts at the work date; the user can enter another date, which stays until it
    // is changed.
    FOpDatum->SetDate(Adminprefs::WerkDatum().date());
    datumLabel->setBuddy(FOpDatum);
    // BerekenEnabled asks for a valid date, so each edit of the text can switch the action on or
    // off.
    connect(FOpDatum, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    FABereken = Named<QAction>(S("ABereken"), S("&Bereken"), this);
    connect(FABereken, &QAction::triggered, this, Guarded([this] { ABerekenExecute(); }));
    auto* bereken = Named<QToolButton>(S("BBereken"), page);
    bereken->setDefaultAction(FABereken);
    grid->addWidget(datumLabel, 0, 0);
    grid->addWidget(FOpDatum, 0, 1);
    grid->addWidget(bereken, 0, 2);
    const struct
    {
        const char* Name;
        const char* Caption;
    } labels[] = {{"LTotaal", "Totaal"},
                  {"LVastbenoemd", "Vastbenoemd"},
                  {"LVacant", "Vacant"},
                  {"LNietVacant", "Niet vacant"},
                  {"LEffectief", "Effectief"}};
    int row = 1;
    for (const auto& label : labels) {
        grid->addWidget(new QLabel(S(label.Caption), page), row, 0);
        // The name is what ABerekenExecute and PonderatieText search for. The text "(onbekend)"
        // stands until the first calculation.
        auto* value = Named<QLabel>(S(label.Name), S("(onbekend)"), page);
        grid->addWidget(value, row, 1, 1, 2);
        ++row;
    }
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

TSettingsFrameClass TPersoneelOpdrachtenForm::SettingsFrameClass() const
{
    // Hands over a function that makes the frame, not a frame: each call creates a new one under
    // the parent it is given.
    return TSettingsFrameClass(std::function<TFormSettingsFrame*(QWidget*)>(
        [](QWidget* parent) -> TFormSettingsFrame* { return new TOpdrachtenSettingsFrame(parent); }));
}

// The lists of offices, subjects and scales open first. Opening the source fills the copy at once,
// and DeriveFields looks the descriptions up during that fill; with a closed list OP_AMBT and
// OP_VAK would stay empty.
void TPersoneelOpdrachtenForm::InitDataModule()
{
    FAmbt->Open();
    FVak->Open();
    FSelectBarema->Open();
    // Has to precede the open, so that the source is read for the period and school the screen has
    // chosen and needs no second read.
    SyncSourceParams();
    if (!FSource->Active() && !FSource->ParamByName(S("PS_ID"))->IsNull())
        FSource->Open();
    OpenHSLists();
}

// Follows the chosen main structures: none chosen closes both lists, otherwise the closed ones are
// opened. A list that is already open is not read again.
void TPersoneelOpdrachtenForm::OpenHSLists()
{
    if (IDLHoofdstructuren().IsEmpty()) {
        FAmbtHS->Close();
        FVakAmbtHS->Close();
        return;
    }
    if (!FAmbtHS->Active())
        FAmbtHS->Open();
    if (!FVakAmbtHS->Active())
        FVakAmbtHS->Open();
}

void TPersoneelOpdrachtenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    for (TQumoClientDataSet* list : {FPersoneelHS, FPersoneelInfo})
        list->SetMasterdataSource(master, S("PS_ID"));
    // Cleared before the test, so that without a master, or with a closed one, no pointer to a
    // field of the former master is left behind.
    FGeboorteDatum = nullptr;
    if (master && master->DataSet() && master->DataSet()->Active()) {
        FGeboorteDatum = master->DataSet()->FindField(S("PS_GEBOORTEDATUM"));
        // An open master without a birth date is refused at once, instead of leaving a null field
        // for later code to meet.
        if (!FGeboorteDatum)
            Qumoutils::RaiseClientError(S("Kon het veld geboortedatum niet bepalen"));
    }
}

// --- the working copy

void TPersoneelOpdrachtenForm::SetListParam(const QString& name, const QVariant& value)
{
    // Only the parameter of the copy changes here. The source gets it, and the rows are read, at
    // the next open of the copy.
    FOpdrachten->ParamByName(name)->SetValue(value);
}

// The source reads what the copy asks for.
void TPersoneelOpdrachtenForm::SyncSourceParams()
{
    // PS_ID is not in this list because it travels the other way: the source gets the staff member
    // from the master, and PrepareWorkingCopy passes it on to the copy.
    for (const char* name : {"BEGINDATUM", "EINDDATUM", "IS_ID", "IsFilter"})
        FSource->ParamByName(S(name))->SetValue(FOpdrachten->ParamByName(S(name))->Value());
}

// Closing and opening is enough to read the server again: outside SourceAfterOpen the flag
// FSourceFresh is off, so PrepareWorkingCopy reloads the source.
void TPersoneelOpdrachtenForm::RefreshOpdrachten()
{
    FOpdrachten->Close();
    FOpdrachten->Open();
}

void TPersoneelOpdrachtenForm::SourceAfterOpen()
{
    // Above zero while PrepareWorkingCopy opens the source itself. The copy is then in the middle
    // of its own open and will be filled anyway; closing and opening it from here would start that
    // open again inside itself.
    if (FSourceOpening > 0)
        return;
    // Opened by the framework (another staff member in the list): the copy
    // is filled from what the source holds now.
    FSourceFresh = true;
    // The flag holds for this one open only. The guard also clears it after an exception,
    // otherwise a later refresh would reuse old rows.
    const auto fresh = qScopeGuard([this] { FSourceFresh = false; });
    FOpdrachten->Close();
    FOpdrachten->Open();
}

// Brings contracts, source, code lists and column definitions in order before the copy opens. The
// contracts have to come before the comparison of parameters, because opening them runs
// RebuildSchoolMenu, which may set the school filter back to all schools.
void TPersoneelOpdrachtenForm::PrepareWorkingCopy()
{
    // The member's contracts first: the school filter falls back to all
    // schools when none of them is the filter's institution.
    if (FSource->ParamByName(S("PS_ID"))->IsNull())
        FSource->ParamByName(S("PS_ID"))->SetValue(-1);
    const QVariant psID = FSource->ParamByName(S("PS_ID"))->Value();
    // Read again for another staff member, or when the close of the copy has closed them.
    if (!FDienstVerband->Active() || FDienstVerband->ParamByName(S("PS_ID"))->Value() != psID) {
        FDienstVerband->Close();
        FDienstVerband->ParamByName(S("PS_ID"))->SetValue(psID);
        FDienstVerband->Open();
    }
    // Rows that the framework has just read are used as they are; in other cases the source is
    // read again.
    bool reload = !FSourceFresh || !FSource->Active();
    // Even a fresh source is read again when its parameters differ. Say it was opened for
    // institution 12 and the new staff member has no contract there: the copy's IS_ID is now -1,
    // and since 12 differs from -1 the source is reloaded for all schools.
    for (const char* name : {"BEGINDATUM", "EINDDATUM", "IS_ID", "IsFilter"})
        reload = reload || FSource->ParamByName(S(name))->Value() != FOpdrachten->ParamByName(S(name))->Value();
    if (reload) {
        ++FSourceOpening;
        const auto opening = qScopeGuard([this] { --FSourceOpening; });
        FSource->Close();
        SyncSourceParams();
        FSource->Open();
    }
    FOpdrachten->ParamByName(S("PS_ID"))->SetValue(psID);
    // Opened before the rows are copied, because the derived code columns need them. Their
    // AfterOpen handlers also fill FATOID, FHSID and FGraad1ID.
    for (TQumoClientDataSet* list : {static_cast<TQumoClientDataSet*>(FAdmToestand),
                                     static_cast<TQumoClientDataSet*>(FHoof), static_cast<TQumoClientDataSet*>(FGraad)})
        if (!list->Active())
            list->Open();
    // The copy's columns: the source's and the display columns.
    TFieldDefs& defs = FOpdrachten->FieldDefs();
    // Built anew at each open, so the copy follows the columns the source has now and none is
    // added twice.
    defs.Clear();
    FExtraVelden.clear();
    for (const TFieldDef& def : FSource->FieldDefs().List()) {
        TFieldDef& copy = defs.Add(def.Name, def.DataType, def.Size);
        copy.InKey = def.InKey;
        FExtraVelden << def.Name;
    }
    for (const TDisplayField& field : DisplayFields)
        defs.Add(S(field.Name), field.Type, field.Size);
}

// Copies the rows of the source into the opened copy. It first attaches the field handlers, labels
// and column order, because the display columns are worked out by OnChange while the values are
// being set.
void TPersoneelOpdrachtenForm::FillWorkingCopy()
{
    FFilling = true;
    {
        // The inner block ends the fill before SetView and AfterFill run, so that those work on a
        // finished list. The guard also clears the flag when copying a row fails.
        const auto filling = qScopeGuard([this] { FFilling = false; });
        // Key and stamp fields are taken off for the fill, so that the rows keep the key, author
        // and time of change copied from the source.
        FOpdrachten->SetIDField(QString());
        FOpdrachten->SetChangedByField(QString());
        FOpdrachten->SetChangedOnField(QString());
        FOpdrachten->DisableControls();
        // Declared after the first guard and therefore run before it: the controls come back while
        // FFilling is still set, and scroll events they cause are still ignored.
        const auto restore = qScopeGuard([this] {
            Recordkeys::SetKeyAndStamp(FOpdrachten, "OP_");
            FOpdrachten->EnableControls();
        });
        for (int i = 0; i < FOpdrachten->FieldCount(); ++i) {
            TField* field = FOpdrachten->Fields(i);
            // Calculated columns get their values in OnCalcFields and need no change rules.
            if (field->FieldKind() != TFieldKind::fkData)
                continue;
            // DeriveFields has to run during the fill as well, since it is what fills the display
            // columns. FieldRules is kept for changes made after the fill, so stored rows are not
            // altered by it.
            field->OnChange = [this](TField& changed) {
                DeriveFields(changed);
                if (!FFilling)
                    FieldRules(changed);
                ModulairRules(changed);
            };
            field->OnValidate = [this](TField& changed) { ValidateField(changed); };
        }
        FOpdrachten->SetDisplayLabels({{"OP_BEGINDATUM", "Begin"},
                                       {"OP_EINDDATUM", "Einde"},
                                       {"OP_ADMTOESTAND", "ATO"},
                                       {"OP_HOOFDSTRUCTUUR", "Hoofds."},
                                       {"OP_AANTALUREN", "Uren"},
                                       {"OP_VOLLEDIGEUREN", "Noemer"},
                                       {"OP_Ponderatie", "Ponderatie"},
                                       {"OP_GRAAD", "Gr."},
                                       {"OP_ONDERWIJSVORM", "Ondv."},
                                       {"OP_OPLEIDINGSVORM", "Opleidingsvorm"},
                                       {"OP_AMBT", "Ambt"},
                                       {"OP_RUBRICERING", "Ru."},
                                       {"OP_VAK", "Vak"},
                                       {"OP_TAO", "TAO"},
                                       {"OP_TBSOB", "TBSOB "},
                                       {"OP_TADD", "TADD"},
                                       {"OP_REATW", "REA/TW"},
                                       {"OP_HERWAARDERING", "Pool"},
                                       {"OP_INRL", "RL"},
                                       {"OP_INPERS", "Pers"},
                                       {"OP_INDIENSTATTEST", "Dienstattest"},
                                       {"OP_INOVEREENKOMST", "Contract"},
                                       {"OP_SCHOOL", "School"},
                                       {"OP_UITUV", "Uit uurverdeling"},
                                       {"OP_GELIJKSTELVAK", "Gelijkgesteld vak"},
                                       {"OP_TIVOLI", "Tivoli"},
                                       {"OP_MANDAAT", "Mandaat"},
                                       {"OP_PLAGEOPDRACHT", "Plage"},
                                       {"OP_VWOMODULE", "Module"},
                                       {"OP_VWOSTUDIEGEBIED", "Studiegebied"},
                                       {"OP_VWOOPLEIDING", "Opleiding"},
                                       {"OP_VEVO", "VE/VO"},
                                       {"OP_DIENSTVERBAND_FK", "School"},
                                       {"OP_ADMTOESTAND_FKP", "Administratieve toestand"},
                                       {"OP_HOOFDSTRUCTUUR_FKP", "Hoofdstructuur"},
                                       {"OP_AMBT_FK", "Ambt"},
                                       {"OP_VAK_FK", "Vak"},
                                       {"OP_GRAAD_FKP", "Graad"},
                                       {"OP_ONDERWIJSVORM_FKP", "Onderwijsvorm"},
                                       {"OP_OPLEIDINGSVORM_FKP", "Opleidingsvorm"},
                                       {"OP_MELDINGRW_FKP", "Reaffectatie/wedertewerkstelling"},
                                       {"OP_TADD_FKP", "TADD"},
                                       {"OP_HERWAARDERING_FKP", "Pool / herwaardering"},
                                       {"OP_TIVOLI_FKP", "Herkomst omkadering"},
                                       {"OP_MANDAAT_FKP", "Mandaat"},
                                       {"OP_VEVO_FKP", "Vereist of voldoende diploma"},
                                       {"OP_OPMERKING", "Opmerking"},
                                       {"OP_GOEDKEURINGIM", "Goedkeuring inrichtende macht"},
                                       {"OP_TAOASSTR", "TAO"},
                                       {"OP_GELIJKSTELVAK_FK", "Vakcode gelijkstelling"},
                                       {"OP_RICHTGRAAD_FKP", "Richtgraad"},
                                       {"OP_LEERJAAR_FKP", "Leerjaar"},
                                       {"OP_GELIJKSTELONDV_FKP", "Gelijkgestelde onderwijsvorm"},
                                       {"OP_BESCHIKBAREVACANTEUREN", "Beschikbare vacante uren"},
                                       {"OP_TBSOBAFSTAND", "Afstand TBSOB uren"},
                                       {"OP_VERVANGTPERSONEEL_FK", "Vervangt personeelslid"},
                                       {"OP_VERVANGTDO_FK", "Vervangt dienstonderbreking"},
                                       {"OP_VERVANGTOPDRACHT_FK", "Vervangt opdracht"},
                                       {"OP_BAREMA_FK", "Barema"},
                                       {"OP_DKOOVERDRACHT", "DKO uren overdracht"}});
        for (const char* name : {"OP_BEGINDATUM", "OP_EINDDATUM", "OP_GOEDKEURINGIM"})
            FOpdrachten->FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
        // Used twice: a field in this list is visible, and its place here is its place in the
        // grid. The other fields are hidden but keep the labels set above.
        const QStringList shown = {
            S("OP_BEGINDATUM"),     S("OP_EINDDATUM"),     S("OP_ADMTOESTAND"),   S("OP_HOOFDSTRUCTUUR"),
            S("OP_AANTALUREN"),     S("OP_VOLLEDIGEUREN"), S("OP_Ponderatie"),    S("OP_GRAAD"),
            S("OP_ONDERWIJSVORM"),  S("OP_OPLEIDINGSVORM"), S("OP_AMBT"),         S("OP_RUBRICERING"),
            S("OP_VAK"),            S("OP_TAO"),           S("OP_TBSOB"),         S("OP_TADD"),
            S("OP_REATW"),          S("OP_HERWAARDERING"), S("OP_INRL"),          S("OP_INPERS"),
            S("OP_INDIENSTATTEST"), S("OP_INOVEREENKOMST"), S("OP_SCHOOL"),       S("OP_UITUV"),
            S("OP_GELIJKSTELVAK"),  S("OP_TIVOLI"),        S("OP_MANDAAT"),       S("OP_PLAGEOPDRACHT"),
            S("OP_VWOMODULE"),      S("OP_VWOSTUDIEGEBIED"), S("OP_VWOOPLEIDING"), S("OP_VEVO")};
        for (int i = 0; i < FOpdrachten->FieldCount(); ++i) {
            TField* field = FOpdrachten->Fields(i);
            field->SetVisible(shown.contains(field->FieldName()));
        }
        if (FGrid)
            FGrid->SetColumnOrder(shown);
        // Each SetValue fires OnChange, so the derived columns of a row fill up as its stored
        // values arrive, and are complete before the Post.
        for (FSource->First(); !FSource->Eof(); FSource->Next()) {
            FOpdrachten->Append();
            for (int i = 0; i < FSource->FieldCount(); ++i) {
                TField* from = FSource->Fields(i);
                if (from->FieldKind() != TFieldKind::fkData)
                    continue;
                FOpdrachten->FieldByName(from->FieldName())->SetValue(from->Value());
            }
            FOpdrachten->Post();
        }
        // The copied rows are the server's state, not changes by the user, so nothing of the fill
        // may stay in the change log.
        FOpdrachten->MergeChangeLog();
        // The assignment that began last comes first, and First() then makes it the current row.
        FOpdrachten->SetIndexFieldNames(S("OP_BEGINDATUM DESC"));
        FOpdrachten->First();
    }
    FModified = false;
    // Puts the filter of the chosen view on the refilled list, so that the rows match the caption.
    if (FOSPView)
        SetView(FCurrentView);
    AfterFill();
}

void TPersoneelOpdrachtenForm::AfterFill()
{
    // Scroll events were ignored during the fill, so the work for the current row is done here
    // once.
    CurrentRecordChanged();
    UpdateActions();
    ShowRows();
}

// The grid reads its rows when it first paints them, and tells every view
// of the list when it has; the status bar then repaints in the middle of
// the grid's paint and the rows stay blank. Read here, outside a paint.
void TPersoneelOpdrachtenForm::ShowRows()
{
    if (!FGrid || !FOpdrachten->Active() || FOpdrachten->IsEmpty())
        return;
    FGrid->model()->data(FGrid->model()->index(0, 0));
    FGrid->viewport()->update();
}

// Brings what depends on the current assignment in line with it. It runs after a fill, after each
// move to another row, and when the timetable window has just opened. With an empty list FHS stays
// hsOnbekend and the row rules are skipped.
void TPersoneelOpdrachtenForm::CurrentRecordChanged()
{
    FHS = hsOnbekend;
    if (FOpdrachten->Active() && !FOpdrachten->IsEmpty()) {
        const qint64 hs = FOpdrachten->FieldByName(S("OP_HOOFDSTRUCTUUR_FKP"))->AsLargeInt();
        // Looks up FHSID the other way round, from the stored key to the main structure. Entries
        // of -1 are skipped, otherwise a row with key -1 would match a structure that the code
        // table does not have.
        for (int i = 0; i < HoofdStructuurCount; ++i)
            if (FHSID.at(i) != -1 && FHSID.at(i) == hs)
                FHS = THoofdStructuur(i);
    }
    if (FOpdrachten->Active() && !FOpdrachten->IsEmpty()) {
        FHoof->SetFiltered(false);
        // The replaced-assignment list is narrowed only while one is chosen.
        FVervangtOpdracht->SetFiltered(false);
        AllHints();
        EnableVervanger(FTabVervanging && !FOpdrachten->FieldByName(S("OP_VERVANGTPERSONEEL_FK"))->IsNull());
        if (FTabVervanging)
            FilterVervangerOpSchool();
        // Only while browsing: during an edit or insert of the assignment the interruptions on the
        // page are left as they are.
        if (FTabOnderbrekingen && FOpdrachten->State() == dsBrowse)
            OnderbrekingenTab(true);
    }
    // Another assignment: the adult-education lists show all their rows.
    if (FAdmGroep && FOpdrachten->State() == dsBrowse) {
        FAdmGroep->SetFiltered(false);
        FilterModulairLijsten(false);
    }
    HintLineairModulair(false);
    // Looked up by name and tested, so that the method also works when the page has no such list
    // or label.
    if (auto* pcodes = findChild<QListWidget*>(S("LBPCodes"))) {
        pcodes->setCurrentRow(-1);
        pcodes->clearSelection();
    }
    if (auto* uitleg = findChild<QLabel*>(S("LPCodeUitleg")))
        uitleg->clear();
    UpdateRLAction();
    if (Frooster) {
        Frooster->raise();
        Frooster->SetOpdrachten(FOpdrachten);
        // The timetable is shown for the institution of the current row; -1 tells the window that
        // there is no row.
        Frooster->RefreshForm(FOpdrachten->Active() && !FOpdrachten->IsEmpty()
                                  ? FOpdrachten->FieldByName(S("IS_ID"))->AsInteger()
                                  : -1);
    }
    UpdateActions();
}

// The columns the screen derives from a stored value.
void TPersoneelOpdrachtenForm::DeriveFields(TField& field)
{
    TDataSet& ds = *FOpdrachten;
    // Compared in capitals, so the spelling of the field name in the source makes no difference.
    const QString name = field.FieldName().toUpper();
    const auto code = [&](TQumoParamClientDataset* list, const char* target) {
        // A cleared key clears the text next to it, so no old code is left standing beside an
        // empty field.
        ds.FieldByName(S(target))->SetAsString(field.IsNull() ? QString() : list->CodeFromID(field.AsLargeInt()));
    };
    const auto description = [&](TQumoParamClientDataset* list, const char* target) {
        ds.FieldByName(S(target))->SetAsString(field.IsNull() ? QString() : list->DescriptionFromID(field.AsLargeInt()));
    };
    const auto lookup = [&](TDataSet* list, const char* key, const char* result, const char* target) {
        // Stays empty when the key is null or the list is closed. The target is written all the
        // same, which wipes the value of an earlier choice.
        QVariant value;
        if (!field.IsNull() && list->Active())
            value = list->Lookup(S(key), field.Value(), S(result));
        ds.FieldByName(S(target))->SetValue(value);
    };
    if (name == QLatin1String("OP_DIENSTVERBAND_FK")) {
        // The institution is not stored with the assignment but comes from its contract.
        // MayEditCurrent later decides on this column whether the row may be changed.
        lookup(FLookupDienstVerband, "DV_ID", "IS_ID", "IS_ID");
        QString school;
        if (!field.IsNull() && FLookupDienstVerband->Active()) {
            const QVariantList values = FLookupDienstVerband
                                            ->Lookup(S("DV_ID"), field.Value(), S("SC_INSTELLINGSNUMMER;SC_NAAM;SC_ID"))
                                            .toList();
            // A lookup of three fields gives a list of three values when the contract is found.
            // Any other size means there is no such contract, and the school stays blank.
            if (values.size() == 3) {
                school = S("%1 %2").arg(values.at(0).toString(), values.at(1).toString()).trimmed();
                // Choosing a contract also sets the stored school. During the fill this is
                // skipped, because the school that the source holds must not be replaced by that
                // of the contract.
                if (!FFilling)
                    ds.FieldByName(S("OP_SCHOOL_FK"))->SetValue(values.at(2));
            }
        }
        ds.FieldByName(S("OP_SCHOOL"))->SetAsString(school);
    } else if (name == QLatin1String("OP_AMBT_FK")) {
        lookup(FAmbt, "AM_ID", "AM_OMSCHRIJVING", "OP_AMBT");
    } else if (name == QLatin1String("OP_VAK_FK")) {
        lookup(FVak, "OV_ID", "OV_OMSCHRIJVING", "OP_VAK");
        lookup(FVak, "OV_ID", "OV_RUBRICERING", "OP_RUBRICERING");
    } else if (name == QLatin1String("OP_GELIJKSTELVAK_FK")) {
        lookup(FVak, "OV_ID", "OV_OMSCHRIJVING", "OP_GELIJKSTELVAK");
    } else if (name == QLatin1String("OP_HOOFDSTRUCTUUR_FKP")) {
        code(FHoof, "OP_HOOFDSTRUCTUUR");
    } else if (name == QLatin1String("OP_ADMTOESTAND_FKP")) {
        code(FAdmToestand, "OP_ADMTOESTAND");
    } else if (name == QLatin1String("OP_GRAAD_FKP")) {
        code(FGraad, "OP_GRAAD");
    } else if (name == QLatin1String("OP_ONDERWIJSVORM_FKP")) {
        code(FOnderwijsvorm, "OP_ONDERWIJSVORM");
    } else if (name == QLatin1String("OP_TADD_FKP")) {
        code(FTadd, "OP_TADD");
    } else if (name == QLatin1String("OP_HERWAARDERING_FKP")) {
        code(FPool, "OP_HERWAARDERING");
    } else if (name == QLatin1String("OP_MELDINGRW_FKP")) {
        code(FMeldingRW, "OP_REATW");
    } else if (name == QLatin1String("OP_VEVO_FKP")) {
        code(FVevo, "OP_VEVO");
    } else if (name == QLatin1String("OP_MANDAAT_FKP")) {
        code(FMand, "OP_MANDAAT");
    } else if (name == QLatin1String("OP_TIVOLI_FKP")) {
        description(FTivoli, "OP_TIVOLI");
    } else if (name == QLatin1String("OP_OPLEIDINGSVORM_FKP")) {
        description(FOpleidingsVorm, "OP_OPLEIDINGSVORM");
    } else if (name == QLatin1String("OP_TAO")) {
        // Three outcomes: no value stays blank, '+' becomes "Ja" and other text becomes "Nee".
        ds.FieldByName(S("OP_TAOASSTR"))
            ->SetAsString(field.IsNull() || field.AsString().isEmpty()   ? QString()
                          : field.AsString() == QLatin1String("+") ? S("Ja")
                                                                   : S("Nee"));
    } else if (name == QLatin1String("OP_BEGINDATUM") || name == QLatin1String("OP_EINDDATUM")) {
        const QDate begin = ds.FieldByName(S("OP_BEGINDATUM"))->AsDate();
        const QDate end = ds.FieldByName(S("OP_EINDDATUM"))->AsDate();
        TField* dagen = ds.FieldByName(S("OP_AANTALDAGEN"));
        // The first and last day both count: 1 to 30 September is 29 days apart and gives 30.
        // While one of the dates is missing the number is cleared, which also happens halfway
        // through the copying of a row.
        if (begin.isValid() && end.isValid())
            dagen->SetAsInteger(int(begin.daysTo(end)) + 1);
        else
            dagen->Clear();
    } else if (name == QLatin1String("OP_AANTALUREN") || name == QLatin1String("OP_VOLLEDIGEUREN")) {
        ComputeRowWeight();
    }
}

void TPersoneelOpdrachtenForm::ComputeRowWeight()
{
    TDataSet& ds = *FOpdrachten;
    // Writing the weight fires OnChange again, but DeriveFields has no branch for OP_Ponderatie,
    // so its derivation ends there.
    ds.FieldByName(S("OP_Ponderatie"))
        ->SetValue(Opdrachtregels::Ponderatie(*ds.FieldByName(S("OP_AANTALUREN")), *ds.FieldByName(S("OP_VOLLEDIGEUREN"))));
}

// Sends the row being posted to the source, before the copy itself posts. An edited row is found
// back by OP_ID and a new one is appended. An exception is passed on after the source has been
// cleaned up, which stops the post of the copy as well.
void TPersoneelOpdrachtenForm::WriteBack()
{
    FInPost = true;
    const auto inPost = qScopeGuard([this] { FInPost = false; });
    try {
        if (FOpdrachten->State() == dsEdit) {
            // A row that the source no longer has cannot be updated. The error stops here, before
            // another row could be overwritten by mistake.
            const qint64 id = FOpdrachten->FieldByName(S("OP_ID"))->AsLargeInt();
            if (!FSource->LocateID(id, S("OP_ID")))
                Qumoutils::RaiseClientError(S("Interne consistentie fout : Kan record %1 niet vinden").arg(id));
            FSource->Edit();
        } else {
            FSource->Append();
        }
        for (int i = 0; i < FOpdrachten->FieldCount(); ++i) {
            TField* from = FOpdrachten->Fields(i);
            if (from->FieldKind() != TFieldKind::fkData)
                continue;
            // Display columns without a counterpart in the source drop out here, and so do fields
            // that the source does not let be written.
            TField* to = FSource->FindField(from->FieldName());
            if (!to || to->ReadOnly())
                continue;
            // The source numbers a new row itself.
            if (FSource->State() == dsInsert && from->FieldName().compare(S("OP_ID"), Qt::CaseInsensitive) == 0
                && from->IsNull())
                continue;
            to->SetValue(from->Value());
        }
        FSource->Post();
        TField* id = FOpdrachten->FieldByName(S("OP_ID"));
        // After the post a new row has its key in the source. The copy takes it over, because
        // later edits and deletes find the row by this key; an unchanged key is not written again.
        const QVariant serverID = FSource->FieldByName(S("OP_ID"))->Value();
        if (id->Value() != serverID)
            id->SetValue(serverID);
    } catch (...) {
        // Cancel() ends an edit that was not yet posted. CancelUpdates() then drops a change that
        // was posted but refused, so that it does not go along with a later save.
        if (FSource->State() == dsEdit || FSource->State() == dsInsert)
            FSource->Cancel();
        FSource->CancelUpdates();
        throw;
    }
}

bool TPersoneelOpdrachtenForm::ConfirmDelete(TDataSet&)
{
    return Qumodlg::QumoQuestion(S("Wilt u deze opdracht verwijderen?")) == mrYes;
}

// Runs before the delete in the copy. If the row cannot be found or the source refuses, the
// exception keeps the row in the copy too.
void TPersoneelOpdrachtenForm::DeleteFromSource()
{
    const qint64 id = FOpdrachten->FieldByName(S("OP_ID"))->AsLargeInt();
    if (!FSource->LocateID(id, S("OP_ID")))
        Qumoutils::RaiseClientError(S("Interne consistentie fout : Kan record %1 niet vinden ter verwijdering").arg(id));
    try {
        FSource->Delete();
    } catch (...) {
        // Takes the refused delete out of the source's pending changes, so that source and copy
        // hold the same rows again.
        FSource->CancelUpdates();
        throw;
    }
}

// Decides by the institution of the current row whether it may be edited or deleted. An empty list
// answers true, and so does a session whose data module is not a TQumoAdminDataModule.
bool TPersoneelOpdrachtenForm::MayEditCurrent() const
{
    if (!FOpdrachten->Active() || FOpdrachten->IsEmpty())
        return true;
    auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    return !dm || dm->AllowPersoneelEdit(FOpdrachten->FieldByName(S("IS_ID")));
}

// --- code tables

void TPersoneelOpdrachtenForm::ATOListOpened()
{
    // Emptied first, so that keys of an earlier reading do not linger. Afterwards FATOID[4] holds
    // the P_ID of the entry with code 4, for example.
    FATOID.fill(-1);
    const TBookmark here = FAdmToestand->GetBookmark();
    for (FAdmToestand->First(); !FAdmToestand->Eof(); FAdmToestand->Next()) {
        bool ok = false;
        int code = FAdmToestand->FieldByName(S("P_CODE"))->AsString().trimmed().toInt(&ok);
        if (!ok)
            code = 0;
        // Only codes 0 to 9 have a place in the array; a code such as 12 is passed over, which
        // keeps the index within range.
        if (code >= 0 && code <= 9)
            FATOID[code] = FAdmToestand->FieldByName(S("P_ID"))->AsLargeInt();
    }
    // The walk moved the cursor, so it is put back where the users of the list had it.
    if (FAdmToestand->BookmarkValid(here))
        FAdmToestand->GotoBookmark(here);
}

void TPersoneelOpdrachtenForm::HoofListOpened()
{
    // Filled from code to key here; CurrentRecordChanged uses the same array from key to code.
    // Codes that StringToHS does not know are left out.
    FHSID.fill(-1);
    for (FHoof->First(); !FHoof->Eof(); FHoof->Next()) {
        const THoofdStructuur hs = Admtypes::StringToHS(FHoof->FieldByName(S("P_CODE"))->AsString());
        if (hs != hsOnbekend)
            FHSID[hs] = FHoof->FieldByName(S("P_ID"))->AsLargeInt();
    }
    FHoof->First();
}

void TPersoneelOpdrachtenForm::GraadListOpened()
{
    // Stays -1 when the table has no entry with code 1, so that a key of an earlier reading is not
    // kept.
    FGraad1ID = -1;
    for (FGraad->First(); !FGraad->Eof(); FGraad->Next())
        if (FGraad->FieldByName(S("P_CODE"))->AsString().trimmed() == QLatin1String("1"))
            FGraad1ID = FGraad->FieldByName(S("P_ID"))->AsLargeInt();
    if (Adminprefs::TypeSchool() == tsDKO) {
        // The list is rebuilt from nothing, and it has to be closed before its column definitions
        // can be replaced.
        FGraadDKO->Close();
        TFieldDefs& defs = FGraadDKO->FieldDefs();
        defs.Clear();
        defs.Add(S("P_ID"), TFieldType::ftLargeint);
        defs.Add(S("P_CODE"), TFieldType::ftString, 10);
        defs.Add(S("P_OMSCHRIJVING"), TFieldType::ftString, 1024);
        defs.Add(S("P_DKOCode"), TFieldType::ftString, 10);
        defs.Add(S("P_DKOOmschrijving"), TFieldType::ftString, 80);
        defs.Add(S("P_DKOSORT"), TFieldType::ftInteger);
        FGraadDKO->CreateDataSet();
        for (FGraad->First(); !FGraad->Eof(); FGraad->Next()) {
            const QString code = FGraad->FieldByName(S("P_CODE"))->AsString();
            const QString omschrijving = FGraad->FieldByName(S("P_OMSCHRIJVING"))->AsString();
            const TDKOGraad graad = DKOGraad(code, omschrijving);
            FGraadDKO->Append();
            // The key is that of the original code table, so an entry picked by its arts-school
            // name still stands for the same grade.
            FGraadDKO->FieldByName(S("P_ID"))->SetValue(FGraad->FieldByName(S("P_ID"))->Value());
            FGraadDKO->FieldByName(S("P_CODE"))->SetAsString(code);
            FGraadDKO->FieldByName(S("P_OMSCHRIJVING"))->SetAsString(omschrijving);
            FGraadDKO->FieldByName(S("P_DKOCode"))->SetAsString(graad.Code);
            FGraadDKO->FieldByName(S("P_DKOOmschrijving"))->SetAsString(graad.Omschrijving);
            FGraadDKO->FieldByName(S("P_DKOSORT"))->SetAsInteger(graad.Sort);
            FGraadDKO->Post();
        }
        FGraadDKO->MergeChangeLog();
        // Sorts by place and not by code: code 8 has place 1 and comes first, then 9, then 0, and
        // the codes without a place of their own close the list with 20.
        FGraadDKO->SetIndexFieldNames(S("P_DKOSORT"));
        FGraadDKO->First();
    }
    FGraad->First();
}

// --- periods

void TPersoneelOpdrachtenForm::ComputePeriods()
{
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    const QDate start = Adminprefs::StartOfWerkJaar();
    const QDate einde = Adminprefs::EndOfWerkJaar();
    // Yields two ranges: Begin and Eind go to the query as parameters and into the caption, while
    // SelBegin and SelEind are only kept here.
    const Loopbaanperiode::TDatums datums = Loopbaanperiode::Datums(FOpdrachtenPeriode, FCustomBeginDatum, FCustomEindDatum,
                                                                    werkdatum, start, einde, Einde2999());
    FBeginDatum = datums.Begin;
    FEindDatum = datums.Eind;
    FSelBeginDatum = datums.SelBegin;
    FSelEindDatum = datums.SelEind;
    // The parameters have to be set before the refresh, because PrepareWorkingCopy compares and
    // passes on what the copy holds at that moment.
    SetListParam(S("BEGINDATUM"), FBeginDatum);
    SetListParam(S("EINDDATUM"), FEindDatum);
    // A closed copy is not opened for this; it reads with the new dates whenever it opens.
    if (FOpdrachten->Active())
        RefreshOpdrachten();
    UpdateCaption();
}

void TPersoneelOpdrachtenForm::SetOpdrachtenPeriode(TLoopbaanPeriode periode)
{
    FOpdrachtenPeriode = periode;
    ComputePeriods();
}

// Only stores the dates. They take effect when ComputePeriods runs, so set them before choosing
// opCustom, as ChoosePeriode does.
void TPersoneelOpdrachtenForm::SetCustomDatums(const QDate& begin, const QDate& end)
{
    FCustomBeginDatum = begin;
    FCustomEindDatum = end;
}

void TPersoneelOpdrachtenForm::ChoosePeriode(TLoopbaanPeriode periode)
{
    if (periode == opCustom) {
        TDateRangeForm dialog(this);
        dialog.SetCaption(S("Opdrachten in periode"));
        // The dialog starts from the range now in use, so the user can adjust the current period.
        // Any answer but OK leaves period, dates and list unchanged.
        dialog.SetDatum(0, FBeginDatum);
        dialog.SetDatum(1, FEindDatum);
        if (dialog.ShowModal() != mrOk)
            return;
        SetCustomDatums(dialog.GetDatum(0), dialog.GetDatum(1));
    }
    SetOpdrachtenPeriode(periode);
}

QString TPersoneelOpdrachtenForm::ListCaption() const
{
    // Put together from view, period and school: the RL view on one day with school X reads
    // "Betaalsituatie: Opdrachten op datum 01/09/2024 school: X". The suffix brings its own
    // leading space.
    return FViewPrefix.at(FCurrentView) + PeriodeCaption(FOpdrachtenPeriode, FBeginDatum, FEindDatum) + FCaptionSuffix;
}

void TPersoneelOpdrachtenForm::UpdateCaption()
{
    // The caption may be asked for before BuildLayout has made the panel.
    if (!FCaptionPanel)
        return;
    FCaptionPanel->setText(ListCaption());
    QPalette palette = FCaptionPanel->palette();
    palette.setColor(QPalette::Window, FViewColors.at(FCurrentView));
    FCaptionPanel->setPalette(palette);
}

// Switches the view by filtering rows that were already read, without going to the server. On a
// closed copy only the choice is remembered and shown in the caption.
void TPersoneelOpdrachtenForm::SetView(TOpdrachtView view)
{
    FCurrentView = view;
    static const char* const filters[] = {"", "(OP_INRL='+')", "(OP_INDIENSTATTEST='+')", "(OP_INPERS='+')"};
    if (FOpdrachten->Active()) {
        FOpdrachten->SetFilter(S(filters[view]));
        FOpdrachten->SetFiltered(view != ovAll);
    }
    ShowRows();
    UpdateCaption();
}

// --- school filter

void TPersoneelOpdrachtenForm::RebuildSchoolMenu()
{
    // actions() returns a list of its own, so deleting an action, which also takes it out of the
    // menu, does not upset the loop.
    const QList<QAction*> actions = FFilterMenu->actions();
    const int alle = actions.indexOf(FAlleScholen);
    // Whatever stands behind "Alle scholen" is a school of the previous staff member, so new menu
    // items must be placed before that one to survive.
    for (int i = alle + 1; i < actions.size(); ++i)
        delete actions.at(i);
    // The group is made once and found back by name on later calls. An action group is exclusive
    // by default, so ticking one school takes the tick off the others and off "Alle scholen".
    auto* group = FFilterMenu->findChild<QActionGroup*>(S("AGScholen"));
    if (!group) {
        group = Named<QActionGroup>(S("AGScholen"), FFilterMenu);
        group->addAction(FAlleScholen);
    }
    bool added = false;
    bool checked = false;
    const TBookmark here = FDienstVerband->GetBookmark();
    for (FDienstVerband->First(); !FDienstVerband->Eof(); FDienstVerband->Next()) {
        const int isID = FDienstVerband->FieldByName(S("IS_ID"))->AsInteger();
        // A contract without a positive institution number cannot serve as a filter and gets no
        // item.
        if (isID <= 0)
            continue;
        const QString descr = S("%1 (%2 %3)").arg(FDienstVerband->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString(),
                                                  FDienstVerband->FieldByName(S("IS_CODE"))->AsString(),
                                                  FDienstVerband->FieldByName(S("IS_NAAMGEBRUIKER"))->AsString());
        auto* item = Named<TSchoolFilterItem>(S("miSchool%1").arg(isID), FFilterMenu, isID, descr);
        // Keeps the chosen school ticked when the next staff member also has a contract there, so
        // the filter survives the change of person.
        item->setChecked(isID == FInstellingID);
        checked = checked || item->isChecked();
        group->addAction(item);
        FFilterMenu->addAction(item);
        connect(item, &QAction::triggered, this, Guarded([this, isID] { ChooseSchool(isID); }));
        added = true;
    }
    if (FDienstVerband->BookmarkValid(here))
        FDienstVerband->GotoBookmark(here);
    FAlleScholen->setVisible(added);
    FAlleScholen->setChecked(!checked);
    // None of the contracts is at the school of the filter, so it falls back to all schools. Only
    // the parameters are set, without a refresh: PrepareWorkingCopy, which opens the contracts,
    // compares them right after this and reloads the source if needed.
    if (!checked) {
        FInstellingID = -1;
        FCaptionSuffix.clear();
        SetListParam(S("IS_ID"), -1);
        SetListParam(S("IsFilter"), 0);
        UpdateCaption();
    }
}

// Filters the list on one institution, or shows all schools for -1. The ticks, the caption suffix
// and the two parameters change together, because they describe the same choice.
void TPersoneelOpdrachtenForm::ChooseSchool(int isID)
{
    if (isID == FInstellingID)
        return;
    FInstellingID = isID;
    QString descr;
    for (QAction* action : FFilterMenu->actions())
        if (auto* item = dynamic_cast<TSchoolFilterItem*>(action)) {
            item->setChecked(item->FISID == isID);
            if (item->FISID == isID)
                descr = item->FDescr;
        }
    FAlleScholen->setChecked(isID == -1);
    FCaptionSuffix = isID == -1 ? QString() : S(" school: %1").arg(descr);
    const int filter = isID != -1 ? 1 : 0;
    // The server is asked again only when a parameter really changes. Institution 12 sets IS_ID 12
    // with IsFilter 1, and -1 sets IsFilter back to 0.
    const bool changed = FOpdrachten->ParamByName(S("IS_ID"))->Value() != QVariant(isID)
                         || FOpdrachten->ParamByName(S("IsFilter"))->Value() != QVariant(filter);
    SetListParam(S("IS_ID"), isID);
    SetListParam(S("IsFilter"), filter);
    if (changed && FOpdrachten->Active())
        RefreshOpdrachten();
    UpdateCaption();
}

// --- weighting

QDate TPersoneelOpdrachtenForm::PonderatieDatum() const
{
    return FOpDatum->Date();
}

void TPersoneelOpdrachtenForm::SetPonderatieDatum(const QDate& date)
{
    FOpDatum->SetDate(date);
    UpdateActions();
}

bool TPersoneelOpdrachtenForm::BerekenEnabled() const
{
    // Only while browsing, since a half-edited row would otherwise be added up, and only with a
    // usable date.
    return FOpdrachten->Active() && FOpdrachten->State() == dsBrowse && PonderatieDatum().isValid();
}

// Adds up the weights of the assignments that run on the chosen date, in total and by
// administrative state. A second query then gives the effective weight, with interruptions taken
// off. The results go to labels that are found by name.
void TPersoneelOpdrachtenForm::ABerekenExecute()
{
    if (!BerekenEnabled())
        return;
    const QDate datum = PonderatieDatum();
    TPonderatieData totaal;
    TPonderatieData vast;
    TPonderatieData vacant;
    TPonderatieData nietVacant;
    // Read from the rows as they are: the list's cursor and its view stay
    // untouched. The rows of the current view only.
    static const char* const viewFields[] = {nullptr, "OP_INRL", "OP_INDIENSTATTEST", "OP_INPERS"};
    const TDataPacket rows = FOpdrachten->ToPacket();
    const int beginIndex = rows.FieldIndex(S("OP_BEGINDATUM"));
    const int endIndex = rows.FieldIndex(S("OP_EINDDATUM"));
    const int weightIndex = rows.FieldIndex(S("OP_Ponderatie"));
    const int atoIndex = rows.FieldIndex(S("OP_ADMTOESTAND"));
    // The view's filter is repeated on the packet by hand. Without a filter the index is -1 and no
    // row is skipped for its view.
    const int viewIndex = FOpdrachten->Filtered() && viewFields[FCurrentView] ? rows.FieldIndex(S(viewFields[FCurrentView])) : -1;
    for (const QVariantList& row : rows.Rows) {
        if (viewIndex >= 0 && row.value(viewIndex).toString() != QLatin1String("+"))
            continue;
        const QDate begin = row.value(beginIndex).toDate();
        const QDate end = row.value(endIndex).toDate();
        // Both dates are inclusive, so an assignment that begins or ends on the chosen day counts.
        // A row without an end date has an invalid QDate, which sorts before valid dates, and is
        // left out.
        if (!(begin <= datum && end >= datum))
            continue;
        // The column holds ten-thousandths, which is also the raw unit of Currency: 5000 becomes
        // 0.5.
        const Currency weight = Currency::FromRaw(row.value(weightIndex).toLongLong());
        totaal.O += 1;
        totaal.P += weight;
        const QString ato = row.value(atoIndex).toString().trimmed();
        // States 4, 2 and 1 have a total of their own; other states count only in the grand total.
        // Rows with states 4, 2 and 0 give a total of 3 assignments, 1 permanent and 1 vacant.
        TPonderatieData* bucket = ato == QLatin1String("4")   ? &vast
                                  : ato == QLatin1String("2") ? &vacant
                                  : ato == QLatin1String("1") ? &nietVacant
                                                              : nullptr;
        if (bucket) {
            bucket->O += 1;
            bucket->P += weight;
        }
    }
    const auto text = [](const TPonderatieData& data) {
        // Shows the same weight twice, as a fraction of a full-time job and, in brackets, in
        // ten-thousandths: 0.75 goes with 7500.
        return Sysutils::Format(S("%f (%d)  - uit %d opdrachten"), {data.P, qint64(data.P.Raw()), data.O});
    };
    findChild<QLabel*>(S("LTotaal"))->setText(text(totaal));
    findChild<QLabel*>(S("LVastbenoemd"))->setText(text(vast));
    findChild<QLabel*>(S("LVacant"))->setText(text(vacant));
    findChild<QLabel*>(S("LNietVacant"))->setText(text(nietVacant));

    TPonderatieData effectief;
    FEffectiefGepresteerd->Close();
    // The current row names the staff member; with an empty list the parameter of the copy does.
    const QVariant psID = !FOpdrachten->IsEmpty() ? FOpdrachten->FieldByName(S("OP_PERSONEEL_FK"))->Value()
                                                  : FOpdrachten->ParamByName(S("PS_ID"))->Value();
    FEffectiefGepresteerd->ParamByName(S("ps_id"))->SetValue(psID);
    FEffectiefGepresteerd->ParamByName(S("datum"))->SetValue(datum);
    FEffectiefGepresteerd->Open();
    for (FEffectiefGepresteerd->First(); !FEffectiefGepresteerd->Eof(); FEffectiefGepresteerd->Next()) {
        const Currency uren = FEffectiefGepresteerd->FieldByName(S("OP_AANTALUREN"))->AsCurrency();
        const Currency tbsob = FEffectiefGepresteerd->FieldByName(S("OP_TBSOB"))->AsCurrency();
        const Currency od = FEffectiefGepresteerd->FieldByName(S("OD_UREN"))->AsCurrency();
        const Currency volledig = FEffectiefGepresteerd->FieldByName(S("OP_VOLLEDIGEUREN"))->AsCurrency();
        // The hours left after TBSOB and interruptions, against the full-time hours: 20 - 4 - 6 =
        // 10 of 20 gives 5000.
        const int share = Weight(Currency::FromRaw(uren.Raw() - tbsob.Raw() - od.Raw()), volledig);
        // An assignment with no hours left adds no weight, and a negative remainder does not lower
        // the sum. It is still counted in the number of assignments.
        if (share > 0)
            effectief.P += Currency::FromRaw(share);
        effectief.O += 1;
    }
    FEffectiefGepresteerd->Close();
    findChild<QLabel*>(S("LEffectief"))
        ->setText(Sysutils::Format(S("%f (%d)  - uit %d opdrachten. (Er wordt rekening gehouden met alle "
                                     "dienstonderbrekingen)"),
                                   {effectief.P, qint64(effectief.P.Raw()), effectief.O}));
    FPonderatieBerekend = true;
}

QString TPersoneelOpdrachtenForm::PonderatieText(const char* label) const
{
    auto* found = findChild<QLabel*>(S(label));
    // An unknown label name gives an empty text instead of an error.
    return found ? found->text() : QString();
}

// --- pages and actions

void TPersoneelOpdrachtenForm::TabChanging(int index)
{
    // Turning back with setCurrentIndex() fires currentChanged again. The counter makes that inner
    // call return at once, so that it is not treated as a page change by the user.
    static int reverting = 0;
    if (reverting)
        return;
    // The signal arrives when the new page is already in front. Leaving a page therefore cannot be
    // refused, only undone by going back to the page remembered here.
    const int previous = FLastPage;
    const auto opdrachtPage = [this](int i) {
        const QString page = FPages->widget(i)->objectName();
        return page == QLatin1String("TSOpdracht") || page == QLatin1String("TSModulair");
    };
    // While an assignment is being edited, the user can leave its main pages only when the fields
    // below are filled in. Moving between these two pages stays possible, since the missing fields
    // may be on the other one.
    if (opdrachtPage(previous) && !opdrachtPage(index) && FOpdrachten->Active()
        && (FOpdrachten->State() == dsEdit || FOpdrachten->State() == dsInsert)) {
        bool empty = false;
        for (const char* name : {"OP_ADMTOESTAND_FKP", "OP_AMBT_FK", "OP_SCHOOL_FK", "OP_DIENSTVERBAND_FK",
                                 "OP_BEGINDATUM", "OP_EINDDATUM", "OP_AANTALUREN", "OP_VOLLEDIGEUREN"})
            empty = empty || FOpdrachten->FieldByName(S(name))->IsNull();
        if (empty) {
            ++reverting;
            FPages->setCurrentIndex(previous);
            --reverting;
            return;
        }
    }
    // A bound interruption being edited keeps its page.
    if (FPages->widget(previous)->objectName() == QLatin1String("TSDienstonderbrekingen") && FDOPerOpdracht->Active()
        && FDOPerOpdracht->State() != dsBrowse) {
        ++reverting;
        FPages->setCurrentIndex(previous);
        --reverting;
        return;
    }
    // Remembered only once the change stands, so that a reverted change still counts from the old
    // page.
    FLastPage = index;
    const QString page = FPages->widget(index)->objectName();
    FTabVervanging = page == QLatin1String("TSVervanging");
    if (FTabVervanging && FOpdrachten->Active() && !FOpdrachten->IsEmpty())
        RunUserAction([this] { FilterVervangerOpSchool(); });
    RunUserAction([this] {
        EnableVervanger(FTabVervanging && FOpdrachten->Active() && !FOpdrachten->IsEmpty()
                        && !FOpdrachten->FieldByName(S("OP_VERVANGTPERSONEEL_FK"))->IsNull());
        if (FOpdrachten->Active() && !FOpdrachten->IsEmpty())
            HintVervanging(false);
    });
    // Called for each page change: the method is told true on its own page and false on the
    // others, so it also learns when the page is left.
    RunUserAction([this, page] { OnderbrekingenTab(page == QLatin1String("TSDienstonderbrekingen")); });
    // Opening the weighting page calculates at once, without a press of the button, provided the
    // list and the date allow it.
    if (FPages->widget(index)->objectName() == QLatin1String("TSPonderatie") && BerekenEnabled())
        RunUserAction([this] { ABerekenExecute(); });
}

void TPersoneelOpdrachtenForm::UpdateActions()
{
    // The pointers are tested because state changes of the data source may call this before
    // BuildLayout has made the actions.
    if (FABereken)
        FABereken->setEnabled(BerekenEnabled());
    if (FAFromLesVerdeling)
        FAFromLesVerdeling->setEnabled(FOpdrachten->Active() && FOpdrachten->State() == dsBrowse && !ReadOnly());
    UpdateRLAction();
}

TLesVerdelingNaarOpdrachtForm* TPersoneelOpdrachtenForm::Rooster() const
{
    return Frooster.data();
}

// Opens the timetable window for comparison, at most one per screen: a window that is already open
// is only brought to the front.
void TPersoneelOpdrachtenForm::AFromLesVerdelingExecute()
{
    if (Frooster) {
        Frooster->raise();
        Frooster->activateWindow();
        return;
    }
    TQumoForm* form = FormManager().CreateForm(this, S(cLesverdelingForm));
    auto* rooster = dynamic_cast<TLesVerdelingNaarOpdrachtForm*>(form);
    // The form manager creates by class name and returns a general form. When that is missing or
    // of another class nothing is shown, and the form that was made is deleted.
    if (!rooster) {
        delete form;
        return;
    }
    // Stored before CurrentRecordChanged is called below, because that method refreshes the window
    // through this pointer. It is what gives the new window its first institution.
    Frooster = rooster;
    rooster->CopySecurity(*this);
    rooster->SetOpdrachten(FOpdrachten);
    rooster->show();
    CurrentRecordChanged();
}

// --- settings and printing

void TPersoneelOpdrachtenForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Read into locals first, so that the comparison further on can tell whether anything changed.
    // Only then are the periods computed again, which rereads an open list.
    TLoopbaanPeriode periode = FOpdrachtenPeriode;
    QDate begin = FCustomBeginDatum;
    QDate end = FCustomEindDatum;
    // Older versions kept the period in the section every screen shared.
    MoveOldSettings(ini, Admtypes::OldPeriodeSection(), section, Admtypes::PeriodeKeys());
    Admtypes::RestorePeriode(ini, section, periode, begin, end);
    // Older versions kept these in sections of their own names.
    MoveOldSettings(ini, S("Opdrachten"), section, {S("OfferRL1"), S("nieuweopdracht")});
    MoveOldSettings(ini, S("Hoofdstructuren"), section, {S("IDLHoofdstructuren")});
    OfferRL1() = ini.ReadBool(section, S("OfferRL1"), true);
    const int nieuw = ini.ReadInteger(section, S("nieuweopdracht"), 0);
    // A stored number outside the enum falls back to noLineair, so the cast cannot yield a value
    // that has no name.
    NieuweOpdracht() = nieuw >= noLineair && nieuw <= noAskModulair ? TNieuweOpdracht(nieuw) : noLineair;
    const QString hs = ini.ReadString(section, S("IDLHoofdstructuren"), QString());
    // Text that cannot be read as a list of keys gives an empty list instead of an error, and the
    // screen still opens. OpenHSLists below then closes the two lists that depend on it.
    try {
        IDLHoofdstructuren().SetAsString(hs);
    } catch (const Exception&) {
        IDLHoofdstructuren().Clear();
    }
    sDefaultSchool = ini.ReadString(S("CDSOpdrachten"), S("OP_SCHOOL"), QString());
    if (periode != FOpdrachtenPeriode || begin != FCustomBeginDatum || end != FCustomEindDatum) {
        FOpdrachtenPeriode = periode;
        SetCustomDatums(begin, end);
        ComputePeriods();
    }
    OpenHSLists();
}

void TPersoneelOpdrachtenForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    Admtypes::SavePeriode(ini, section, FOpdrachtenPeriode, FCustomBeginDatum, FCustomEindDatum);
    // Writes the keys under the names that DoRestoreQumoFormSettings reads; change a name in both
    // methods or the setting is lost.
    ini.WriteBool(section, S("OfferRL1"), OfferRL1());
    ini.WriteInteger(section, S("nieuweopdracht"), int(NieuweOpdracht()));
    ini.WriteString(section, S("IDLHoofdstructuren"), IDLHoofdstructuren().GetAsString());
}

void TPersoneelOpdrachtenForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    // Without a current assignment OP_ID is left out, while the staff member, period, institution
    // and school year are still passed.
    if (FOpdrachten->Active() && !FOpdrachten->IsEmpty())
        params << S("OP_ID=%1").arg(FOpdrachten->FieldByName(S("OP_ID"))->AsLargeInt());
    params << S("PS_ID=%1").arg(FOpdrachten->ParamByName(S("PS_ID"))->AsLargeInt());
    params << S("BeginDatum=%1").arg(Datum(FBeginDatum));
    params << S("EindDatum=%1").arg(Datum(FEindDatum));
    params << S("IS_ID=%1").arg(FOpdrachten->ParamByName(S("IS_ID"))->AsInteger());
    params << S("SJ_ID=%1").arg(Adminprefs::WerkJaarID());
    params << S("Schooljaar=%1").arg(Adminprefs::WerkJaar());
}

void TPersoneelOpdrachtenForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    const TDMQumo* session = DMQumo();
    // Worked out at each show and before UpdateActions, which passes through UpdateRLAction.
    // Without a session module the wizard counts as allowed, but a read-only screen rules it out.
    FRLAllowed = (!session || session->MayOpen(S(cRLWizard))) && !ReadOnly();
    if (FFlagCaptions) {
        if (QWidget* extra = findChild<QWidget*>(S("TSExtra")))
            Pstabs::ApplyFlagCaptions(extra, *FFlagCaptions);
    }
    UpdateCaption();
    UpdateActions();
}

void TPersoneelOpdrachtenForm::closeEvent(QCloseEvent* event)
{
    TQumoDBForm::closeEvent(event);
    // The inherited handler may refuse the close. The window then stays in use, so the timetable
    // and the list must be left alone.
    if (!event->isAccepted())
        return;
    // The timetable window goes first, because it works on the dataset that is closed next. That
    // close fires BeforeClose, and with it OfferRL, while the form still exists.
    delete Frooster.data();
    FOpdrachten->Close();
}
