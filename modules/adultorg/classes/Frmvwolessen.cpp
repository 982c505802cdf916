/*
 * Shows and edits the lessons of a class in two views of one dataset, FLessen: a record page bound
 * directly to the rows, and a month calendar that works on copies in FMomenten. Switching pages
 * drives the exchange: leaving the record page posts a pending edit, entering the calendar loads
 * the copies, and leaving it, or closing the form from it, writes the differences back.
 * DoSetMasterBrowser must first supply the class and institution, since filters, teacher list and
 * date checks read from them. FGeenControles and FTerugschrijven silence field handlers and checks
 * during bulk changes. FVarianten supplies the periods and cancellation dates that decide whether
 * a lesson may still change.
 */
#include "Frmvwolessen.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "classes/Vrijevelden.h"
#include "Dlgdepartementcalls.h"
#include "Dlgvwolesmoment.h"
#include "Dlgvwolesmomentuitkalender.h"
#include "Dlgvwozetlessen.h"
#include "Iscolor.h"
#include "Lesmomenteditor.h"
#include "Vwochecks.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Vwolesmoment.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Planner.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr auto cLokalenProvider = "DSPSelectLokaalPerIS";
constexpr auto cLesgeversProvider = "DSPSelectPersoneelInPeriode";
constexpr auto cLesplaatsenProvider = "DSPSelectVWOLesplaats";
constexpr auto cISParamProvider = "DSPSelectISParam";
constexpr auto cDavinciLesProvider = "DSPDavinciLes";
constexpr auto cLabelType = "LMVVC";
constexpr auto cParticipatiesForm = "TVWOOverzichtParticipatiesForm";

// LessenBeforePost runs this job with the lesson date and the variant id, once the user agrees to
// adjust the periods to a lesson that falls outside them.
constexpr int cJobDatumsOpschuiven = 436;
// LessenWijzigen runs this job once per module line, after the bulk change, if the dialog asks for
// the lesson days to be calculated.
constexpr int cJobLesdagen = 352;

// Bits of VWL_FLAGS.
constexpr int cBuitenschools = 1;

// UpdateActies tests this mask with a bitwise and against zero, so holding one of the three rights
// is enough.
constexpr int cSchrijfRechten = TQumoDBForm::RightInsert | TQumoDBForm::RightEdit | TQumoDBForm::RightDelete;

// Gives a control the background colour set in Adminprefs. BuildFiche uses it to set apart the
// Davinci-related inputs.
void DavinciKleur(QWidget* control)
{
    control->setStyleSheet(S("background-color: %1").arg(Iscolor::ColorToQColor(Adminprefs::DavinciKleur()).name()));
}

// The planner shows a moment at its day plus its hours: the hours keep only
// the time of day (lessons made by a recipe hold their date there too).
void AlleenTijden(TCustomLesMoment& moment)
{
    // The whole part of a TDateTime is the day and the fraction is the time: a start of 45000.375
    // becomes 0.375, which is 09:00. The lesson day loses its fraction instead, so day plus hour
    // gives the right moment again.
    moment.SetLesdag(std::floor(moment.Lesdag()));
    moment.SetVanuur(moment.Vanuur() - std::floor(moment.Vanuur()));
    moment.SetTotUur(moment.TotUur() - std::floor(moment.TotUur()));
}

bool Editing(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

// A null field becomes an invalid QDateTime instead of day zero, so a missing hour can be told
// apart from midnight.
QDateTime Moment(TField* field)
{
    return field->IsNull() ? QDateTime() : Sysutils::DateTimeToQDateTime(field->AsDateTime());
}

// Midnight of the date, or an invalid QDateTime for an invalid date, so a missing period bound
// stays recognisable as missing.
QDateTime Dag(const QDate& date)
{
    return date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime();
}

} // namespace

// Creates the datasets, their handlers and the calendar's model and editor, but no controls; those
// come from BouwScherm. Handlers installed here can therefore run before the widgets exist, which
// is why LessenAfterScroll, KalenderGetoond and UpdateActies test their pointers first.
TVWOLessenForm::TVWOLessenForm(QWidget* parent, const QString& lessenProvider, const QString& geplandeProvider)
    : TQumoDBForm(parent), FLessenProvider(lessenProvider)
{
    FLessen = CreateClientDataSet(lessenProvider, S("CDSLessen"));
    FLessen->SetIDField(S("VWL_ID"));
    FLessen->SetChangedByField(S("VWL_VERANDERDDOOR"));
    FLessen->SetChangedOnField(S("VWL_VERANDERDOP"));
    // Calculated fields have no column on the server; LessenCalcFields fills them per row. They
    // must be declared before the dataset opens, because that handler looks most of them up by
    // name.
    FLessen->AddCalcField(S("VWL_Weekdag"), TFieldType::ftString, 20);
    FLessen->AddCalcField(S("VWL_LOKAAL"), TFieldType::ftString, 80);
    FLessen->AddCalcField(S("KL_LOKAAL"), TFieldType::ftString, 80);
    FLessen->AddCalcField(S("KL_LOKAALCODE"), TFieldType::ftString, 20);
    FLessen->AddCalcField(S("VWL_BUITENSCHOOLS"), TFieldType::ftBoolean);
    FLessen->AddCalcField(S("VWL_VERVALT"), TFieldType::ftBoolean);
    FLessen->AddCalcField(S("VWL_AFSTANDSLESMOMENT"), TFieldType::ftBoolean);
    FLessen->OnCalcFields = [this](TDataSet& ds) { LessenCalcFields(ds); };
    FLessen->AfterOpen = [this](TDataSet&) { LessenAfterOpen(); };
    FLessen->OnNewRecord = [this](TDataSet& ds) {
        // The flags start at 0 rather than null, and before NieuweLes runs, so that method can
        // still set bits of its own.
        ds.FieldByName(S("VWL_FLAGS"))->SetAsInteger(0);
        NieuweLes(ds);
    };
    FLessen->BeforeEdit = [this](TDataSet&) {
        // A lesson after its variant's cancellation stays as it is.
        if (!MagWijzigen())
            throw EAbort();
    };
    FLessen->BeforePost = [this](TDataSet& ds) { LessenBeforePost(ds); };
    FLessen->AfterScroll = [this](TDataSet&) { LessenAfterScroll(); };
    // These events all change the state or the row count that UpdateActies looks at, so they share
    // one handler. Scrolling and opening reach UpdateActies through LessenAfterScroll.
    for (TDataSetNotifyEvent* event : {&FLessen->AfterPost, &FLessen->AfterCancel, &FLessen->AfterDelete,
                                       &FLessen->AfterEdit, &FLessen->AfterInsert})
        *event = [this](TDataSet&) { UpdateActies(); };
    FDSLessen = CreateDataSource(FLessen);
    SetMainDataSource(FDSLessen);
    SetSaveOnPrint(true);
    // The same rule as in BeforeEdit, offered to the form beforehand; BeforeEdit still stops an
    // edit that starts on the dataset itself.
    OnCanEdit = [this](TQumoDBForm&) { return MagWijzigen(); };

    FLokalen = CreateClientDataSet(S(cLokalenProvider), S("CDSLokalen"));
    FDSLokalen = CreateDataSource(FLokalen);
    FLesgevers = CreateClientDataSet(S(cLesgeversProvider), S("CDSLesgevers"));
    FDSLesgevers = CreateDataSource(FLesgevers);
    FLesplaatsen = CreateClientDataSet(S(cLesplaatsenProvider), S("CDSLesplaatsen"));
    FDSLesplaatsen = CreateDataSource(FLesplaatsen);
    FLabels = CreateClientDataSet(S(cISParamProvider), S("CDSVrijeVeldLabels"));
    FGeplandeLestijden = CreateClientDataSet(geplandeProvider, S("CDSGeplandeLestijden"));

    FMomenten = std::make_unique<TVWOLEsMomenten>();
    FEditor = std::make_unique<TVWOLesMomentEditor>();

    AddFormLink(S("Participaties"), S("Participaties"), S(cParticipatiesForm));
}

TVWOLessenForm::~TVWOLessenForm() = default;

// --- helpers

int TVWOLessenForm::Periode(const QDate& imvVan, const QDate& datum)
{
    // Returns 0 when either date is missing. A variant starting in September uses the plain
    // trimester of the lesson date; with another starting month the trimester is worked out
    // relative to the variant's own start.
    if (!datum.isValid() || !imvVan.isValid())
        return 0;
    if (imvVan.month() == 9)
        return Dbchecks::GetTrimester(datum);
    return Dbchecks::GetTrimester(true, imvVan, datum);
}

// Returns a pointer into FVarianten, or null for an unknown id. Use it at once and don't keep it:
// a change to the map can make it invalid.
const TVWOLessenForm::TVariant* TVWOLessenForm::Variant(int id) const
{
    const auto it = FVarianten.constFind(id);
    return it == FVarianten.constEnd() ? nullptr : &it.value();
}

int TVWOLessenForm::HuidigeVariantID() const
{
    // While the first lesson is being inserted the dataset can still count as empty although it
    // has a current row, so the insert state is let through. Without that, BerekenPeriode would
    // find no variant for that first lesson. The result -1 means no variant.
    if (!FLessen->Active() || (FLessen->IsEmpty() && FLessen->State() != dsInsert))
        return -1;
    TField* field = FLessen->FieldByName(S("VWL_INGMODULEVARIANT_FK"));
    return field->IsNull() ? -1 : field->AsInteger();
}

// Reads a column of the current class row. No class, a closed or empty dataset and an absent
// column all give an invalid QVariant, which callers turn into 0 with toInt or into an invalid
// date with toDate.
QVariant TVWOLessenForm::KlasVeld(const char* name) const
{
    if (!FKlas || !FKlas->DataSet() || !FKlas->DataSet()->Active() || FKlas->DataSet()->IsEmpty())
        return {};
    TField* field = FKlas->DataSet()->FindField(S(name));
    return field ? field->Value() : QVariant();
}

QVariant TVWOLessenForm::InstellingID() const
{
    if (!FInstelling || !FInstelling->DataSet() || !FInstelling->DataSet()->Active()
        || FInstelling->DataSet()->IsEmpty())
        return {};
    return FInstelling->DataSet()->FieldByName(S("IS_ID"))->Value();
}

bool TVWOLessenForm::Browsing() const
{
    return FLessen->Active() && FLessen->State() == dsBrowse;
}

// A closed dataset counts as empty too, so callers need no separate test.
bool TVWOLessenForm::Leeg() const
{
    return !FLessen->Active() || FLessen->IsEmpty();
}

bool TVWOLessenForm::KalenderGetoond() const
{
    return FPages && FPages->currentWidget() == FKalenderPage;
}

bool TVWOLessenForm::MagWijzigen() const
{
    // An empty list and a row being inserted are not restricted; the cancellation date limits
    // existing lessons.
    if (!FLessen->Active() || FLessen->IsEmpty() || FLessen->State() == dsInsert)
        return true;
    const TVariant* variant = Variant(HuidigeVariantID());
    if (!variant || !variant->AfgelastOp.isValid())
        return true;
    // The day of cancellation itself still counts as changeable: with a variant cancelled on 10
    // March, the lesson of 10 March can be edited and that of 11 March cannot.
    return FLessen->FieldByName(S("VWL_DATUM"))->AsDate() <= variant->AfgelastOp;
}

// Reads the lessons again and returns to the same one. The id is taken before reopening because
// the cursor is lost by it; if the lesson has disappeared meanwhile, the search simply finds
// nothing.
void TVWOLessenForm::Heropen()
{
    const QVariant id = FLessen->Active() && !FLessen->IsEmpty() ? FLessen->FieldByName(S("VWL_ID"))->Value() : QVariant();
    FLessen->Reopen();
    if (id.isValid() && !id.isNull())
        FLessen->Locate(S("VWL_ID"), id);
}

// Narrows rooms and lesson places to the location of the class for the time the user chooses one.
// Pair it with GeenFilters, because the same FLokalen also serves LessenCalcFields, which has to
// find the room of lessons elsewhere.
void TVWOLessenForm::ZetFilters()
{
    if (!FLokalen->Active())
        FLokalen->Open();
    if (!FLesplaatsen->Active())
        FLesplaatsen->Open();
    // A missing class gives 0 here, so the filter then asks for location 0 instead of letting all
    // rows through.
    const int vestiging = KlasVeld("VWK_VESTIGINGSPLAATS_FK").toInt();
    // The preference widens the choice: rows sharing the class's VP_VWOVESTIGINGSPLAATS_FK are
    // offered, instead of just those of the class's own location.
    if (Adminprefs::VWOToonAlleLesplaatsen()) {
        const QString filter = S("VP_VWOVESTIGINGSPLAATS_FK = %1").arg(KlasVeld("VP_VWOVESTIGINGSPLAATS_FK").toInt());
        FLokalen->SetFilter(filter);
        FLesplaatsen->SetFilter(filter);
    } else {
        FLokalen->SetFilter(S("LK_VESTIGINGSPLAATS_FK = %1").arg(vestiging));
        FLesplaatsen->SetFilter(S("VP_ID = %1").arg(vestiging));
    }
    FLokalen->SetFiltered(true);
    FLesplaatsen->SetFiltered(true);
}

void TVWOLessenForm::GeenFilters()
{
    FLokalen->SetFiltered(false);
    FLesplaatsen->SetFiltered(false);
}

void TVWOLessenForm::OpenLesgevers()
{
    // The teachers in service from 15 weeks before the class to its end.
    QDate begin = KlasVeld("VWK_VAN").toDate();
    QDate eind = KlasVeld("VWK_TOT").toDate();
    // Without a class or with an incomplete period, both bounds become 30 December 1899, day zero
    // of TDateTime. The query still runs with valid parameters, over a one-day period long before
    // any real service.
    if (!FKlas || !begin.isValid() || !eind.isValid()) {
        begin = QDate(1899, 12, 30);
        eind = begin;
    } else {
        // 15 weeks is 105 days: a class that starts on 1 September takes in teachers in service
        // from 19 May.
        begin = begin.addDays(-15 * 7);
    }
    const QVariant is = InstellingID();
    // Closed first so that the new parameters take effect on the next opening. An unknown
    // institution is passed as -1.
    FLesgevers->Close();
    FLesgevers->ParamByName(S("IS_ID"))->SetValue(is.isValid() && !is.isNull() ? is : QVariant(-1));
    FLesgevers->ParamByName(S("BeginDatum"))->SetValue(begin);
    FLesgevers->ParamByName(S("EindDatum"))->SetValue(eind);
    FLesgevers->Open();
}

// --- the controls

void TVWOLessenForm::BouwScherm()
{
    auto* layout = new QVBoxLayout(this);
    auto* tools = CreateRecordToolBar(S("TBLessen"));
    layout->addWidget(tools);

    // Guarded wraps the work of the action, so an exception in it is handled there and does not
    // travel through Qt's signal delivery.
    const auto actie = [this](const char* name, const QString& caption, std::function<void()> run) {
        auto* action = Named<QAction>(S(name), caption, this);
        connect(action, &QAction::triggered, this, Guarded(std::move(run)));
        return action;
    };
    FToevoegenKalender = actie("AToevoegenKalender", QString(), [this] { ToevoegenUitKalender(); });
    FLestijdenNagaan = actie("ALestijdenNagaan", QString(), [this] { LestijdenNagaan(); });
    FAfstandsmomenten = actie("AAfstandsmomenten", S("&Afstandsmomenten berekenen"),
                              [this] { AfstandsmomentenBerekenen(); });
    FLessenWijzigen = actie("ALessenWijzigen", S("Lessen wijzigen/verwijderen"), [this] { LessenWijzigen(); });
    FDavinci = actie("ADavinciCommunicatie", S("&Davinci communicatie"), [this] { DavinciCommunicatie(); });

    FActies = Named<QToolButton>(S("TBActies"), tools);
    FActies->setText(S("Acties"));
    FActies->setPopupMode(QToolButton::InstantPopup);
    auto* menu = Named<QMenu>(S("PMActies"), FActies);
    FActies->setMenu(menu);
    tools->addWidget(FActies);

    FPages = Named<QTabWidget>(S("PCLessen"), this);
    FFichePage = BuildFiche();
    FKalenderPage = BuildKalender();
    FPages->addTab(FFichePage, S("Fiche"));
    FPages->addTab(FKalenderPage, S("Kalender"));
    FPages->setCurrentIndex(0);
    // Connected after the tabs are added and the first is selected, because adding the first tab
    // already emits currentChanged, and that should not start a page change.
    connect(FPages, &QTabWidget::currentChanged, this, [this](int index) { PaginaWordtGewijzigd(index); });
    layout->addWidget(FPages, 1);
}

QWidget* TVWOLessenForm::BuildFiche()
{
    auto* page = Named<QWidget>(S("TSFiche"), this);
    auto* layout = new QVBoxLayout(page);
    FGrid = Schermdelen::Grid(page, "GLessen", FDSLessen);
    FGrid->SetColumnOrder({S("VWL_DATUM"), S("VWL_Weekdag"), S("VWL_VANUUR"), S("VWL_TOTUUR"), S("VWL_LESUREN"),
                           S("VWL_TRIMESTER"), S("PS_NAAM"), S("VWL_LOKAAL")});
    layout->addWidget(FGrid, 1);

    auto* tabs = Named<QTabWidget>(S("PCLes"), page);
    FRecord = Named<QWidget>(S("TSLes"), tabs);
    auto* grid = new QGridLayout(FRecord);
    int row = 0;
    // Here col counts pairs of label and control: pair 0 takes grid columns 0 and 1, pair 1 takes
    // columns 2 and 3. That is why the check boxes below are placed directly in columns 1 and 3.
    const auto add = [this, grid](const QString& caption, QWidget* control, int r, int col) {
        auto* label = new QLabel(caption, FRecord);
        label->setBuddy(control);
        grid->addWidget(label, r, col * 2);
        grid->addWidget(control, r, col * 2 + 1);
        return label;
    };
    const auto edit = [this](const char* name, const char* field, bool davinci) {
        auto* ed = Named<TQumoDBEdit>(S(name), FRecord);
        ed->Bind(FDSLessen, S(field));
        if (davinci)
            DavinciKleur(ed);
        return ed;
    };
    auto* datum = Schermdelen::Veld<TQumoDBDateEdit>(FRecord, "DEDatum", FDSLessen, "VWL_DATUM");
    DavinciKleur(datum);
    add(S("&Datum"), datum, row, 0);
    add(S("Pe&riode"), edit("EDTrimester", "VWL_TRIMESTER", false), row, 1);
    ++row;
    add(S("&Van"), edit("EDVanuur", "VWL_VANUUR", true), row, 0);
    add(S("&Tot"), edit("EDTotuur", "VWL_TOTUUR", true), row, 1);
    ++row;
    add(S("L&estijden"), edit("EDLesuren", "VWL_LESUREN", true), row, 0);
    ++row;
    // Place for the derived screen's own controls. The teacher line goes in at the value row holds
    // after this call, so both must agree on the rows used.
    ExtraControls(FRecord, grid, row);
    const auto lookup = [this](const char* name, TDataSet* ds, const char* id, const char* display,
                               const char* field) {
        auto* lu = Named<TQumoLookupEdit>(S(name), FRecord);
        lu->SetLookupDataSet(ds, S(id), S(display));
        lu->Bind(FDSLessen, S(field));
        return lu;
    };
    auto* lesgever = lookup("LULesgever", FLesgevers, "PS_ID", "PS_NAAM", "VWL_LESGEVER_FK");
    lesgever->SetSearchTitle(S("Selecteer personeelslid"));
    add(S("Les&gever"), lesgever, row, 0);
    ++row;
    auto* lokaal = lookup("LULokaal", FLokalen, "LK_ID", "LK_CODE", "VWL_LOKAAL_FK");
    DavinciKleur(lokaal);
    auto* lesplaats = lookup("LULesplaats", FLesplaatsen, "VLP_ID", "VLP_OMSCHRIJVING", "VWL_LESPLAATS_FK");
    DavinciKleur(lesplaats);
    for (TQumoLookupEdit* lu : {lokaal, lesplaats}) {
        // The filters apply just while the list is dropped down. Left on, they could hide the room
        // of a lesson at another location from LessenCalcFields, and the grid would show it
        // without a room.
        lu->OnDropDown = [this](qint64&) { ZetFilters(); };
        lu->OnCloseUp = [this] { GeenFilters(); };
    }
    add(S("Lo&kaal"), lokaal, row, 0);
    add(S("Les&plaats"), lesplaats, row, 1);
    ++row;
    // The number is a bit position, not a mask: position 0 stands for value 1, position 3 for
    // value 8. The boxes share VWL_FLAGS and must match the masks in LessenCalcFields; a lesson
    // that is both outside school and cancelled holds 1 + 2 = 3.
    const auto vlag = [this](const char* name, const char* caption, int bit, bool davinci) {
        auto* box = Named<TQumoDBCheckFlags>(S(name), FRecord);
        box->setText(S(caption));
        box->Bind(FDSLessen, S("VWL_FLAGS"), bit);
        if (davinci)
            DavinciKleur(box);
        return box;
    };
    grid->addWidget(vlag("CBBuitenschools", "Buitenschoolse activiteit", 0, true), row, 1);
    grid->addWidget(vlag("CBVervalt", "Vervalt", 1, true), row, 3);
    ++row;
    grid->addWidget(vlag("CBGeenStandaardLes", "Geen standaard les", 2, false), row, 1);
    grid->addWidget(vlag("CBAfstand", "Afstands-lesmoment", 3, true), row, 3);
    ++row;
    grid->addWidget(vlag("CBVervaltEducVerlof", "Vervalt voor Educatief Verlof", 4, false), row, 1);
    ++row;
    auto* davinci = Named<QToolButton>(S("BDavinci"), FRecord);
    davinci->setDefaultAction(FDavinci);
    davinci->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(TAdminBitmapType(66)))));
    davinci->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    grid->addWidget(davinci, row, 3);
    // The empty row below the last control takes up the spare height and keeps the controls
    // together at the top.
    grid->setRowStretch(row + 1, 1);
    tabs->addTab(FRecord, S("Algemeen"));

    auto* vrij = Named<QWidget>(S("TSVrijeVelden"), tabs);
    auto* vgrid = new QGridLayout(vrij);
    for (int i = 1; i <= 5; ++i) {
        // The byte arrays are named variables because constData points into them; they have to
        // outlive the calls that read the names.
        const QByteArray naam = QStringLiteral("EDVrijVeld%1").arg(i).toLatin1();
        const QByteArray veld = QStringLiteral("VWL_VRIJVELD%1").arg(i).toLatin1();
        auto* ed = Named<TQumoDBEdit>(S(naam.constData()), vrij);
        ed->Bind(FDSLessen, S(veld.constData()));
        auto* label = Named<QLabel>(S("VELD%1").arg(i), S("Vrij veld %1").arg(i), vrij);
        label->setBuddy(ed);
        vgrid->addWidget(label, i - 1, 0);
        vgrid->addWidget(ed, i - 1, 1);
        // The order of this list is the order of the free fields 1 to 5; LabelsVrijeVelden passes
        // it on to receive the institution's own captions.
        FVrijeLabels << label;
    }
    vgrid->setRowStretch(5, 1);
    tabs->addTab(vrij, S("Vrije velden"));
    layout->addWidget(tabs);
    return page;
}

QWidget* TVWOLessenForm::BuildKalender()
{
    auto* page = Named<QWidget>(S("TSKalender"), this);
    auto* layout = new QVBoxLayout(page);
    FPlanner = Named<TQumoPlanner>(S("PLLessen"), page);
    FPlanner->SetMode(TQumoPlanner::pmMonth);
    // The planner gets a bare pointer; the form keeps ownership of the editor through FEditor.
    FPlanner->SetItemEditor(FEditor.get());
    FPlanner->OnInsertItem = [this](const QDate& day) { Guarded([this, day] { PlannerNieuwItem(day); })(); };
    FPlanner->OnItemDelete = [this](TPlannerItem& item) { PlannerItemWeg(item); };
    layout->addWidget(Vwokalender::Maandbalk(FPlanner, page));
    layout->addWidget(FPlanner, 1);
    return page;
}

// --- the master and the lists

void TVWOLessenForm::InitDataModule()
{
    // The lists open with the class or variant of the master browser.
}

// Connects the screen to another master. A null master clears class and institution; a master
// without a class location is refused, because the filters depend on that column.
void TVWOLessenForm::DoSetMasterBrowser(TDataSource* master)
{
    FInstelling = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
    FKlas = master ? FindDataSourceWithField(master, S("VWK_VESTIGINGSPLAATS_FK")) : nullptr;
    if (master && !FKlas)
        Qumoutils::RaiseClientError(S("Vestigingsplaats klas niet gevonden"));
    if (FInstelling) {
        for (TQumoClientDataSet* ds : {FLokalen, FLesplaatsen}) {
            ds->SetMasterdataSource(FInstelling, S("IS_ID"));
            if (FInstelling->DataSet()->Active() && !ds->Active())
                ds->Open();
        }
        // The type parameter and the AfterOpen handler are set before the master is attached, so
        // an opening caused by that attachment already has both.
        FLabels->ParamByName(S("P_TYPE"))->SetValue(S(cLabelType));
        FLabels->AfterOpen = [this](TDataSet&) { LabelsVrijeVelden(); };
        FLabels->SetMasterdataSource(FInstelling, S("IS_ID"));
    }
    // Needs FKlas and FInstelling, which were set above, for its period and institution.
    OpenLesgevers();
    BindMaster(master);
    TQumoDBForm::DoSetMasterBrowser(master);
    // Covers the case where the institution was already open, so that the captions don't wait for
    // its next change. The test on Active avoids opening them twice.
    if (FInstelling && FInstelling->DataSet()->Active() && !FLabels->Active())
        FLabels->Open();
}

void TVWOLessenForm::LessenAfterOpen()
{
    TDataSet& ds = *FLessen;
    ds.SetDisplayLabels({{"VWL_DATUM", "Datum"},
                         {"VWL_Weekdag", "Weekdag"},
                         {"VWL_VANUUR", "Van"},
                         {"VWL_TOTUUR", "Tot"},
                         {"VWL_LESUREN", "Lestijden"},
                         {"VWL_TRIMESTER", "Periode"},
                         {"VWL_INGMODULEVARIANT_FK", "Ingerichte modulevariant"},
                         {"VWL_LESGEVER_FK", "Lesgever"},
                         {"PS_CODE", "Code lesgever"},
                         {"PS_NAAM", "Lesgever"},
                         {"PS_VOORNAAM", "Voornaam lesgever"},
                         {"VWL_LOKAAL_FK", "Lokaal"},
                         {"VWL_LOKAAL", "Lokaal"},
                         {"KL_LOKAAL", "Lokaal"},
                         {"KL_LOKAALCODE", "Lokaalcode"},
                         {"VWL_LESPLAATS_FK", "Lesplaats"},
                         {"VWL_FLAGS", "Vlaggen"},
                         {"VWL_BUITENSCHOOLS", "Buitenschools"},
                         {"VWL_VERVALT", "Vervalt"},
                         {"VWL_AFSTANDSLESMOMENT", "Afstands-lesmoment"},
                         {"VWL_DAVINCIID", "Davinci id"}});
    ds.HideFields({"VWL_ID", "VWL_KLAS_FK", "VWL_INGMODULEVARIANT_FK", "VWL_LESGEVER_FK", "VWL_LOKAAL_FK",
                   "VWL_LESPLAATS_FK", "VWL_FLAGS", "VWL_VERANDERDDOOR", "VWL_VERANDERDOP", "VWL_VRIJVELD1",
                   "VWL_VRIJVELD2", "VWL_VRIJVELD3", "VWL_VRIJVELD4", "VWL_VRIJVELD5", "PS_CODE", "PS_VOORNAAM",
                   "KL_LOKAAL", "KL_LOKAALCODE", "VWL_BUITENSCHOOLS", "VWL_VERVALT", "VWL_AFSTANDSLESMOMENT"});
    ds.FieldByName(S("VWL_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
    // These fields must be filled before a lesson can be posted. Room and place are left out
    // because whether they are needed depends on the flag for activities outside school;
    // LessenBeforePost checks them.
    for (const char* name : {"VWL_INGMODULEVARIANT_FK", "VWL_DATUM", "VWL_VANUUR", "VWL_TOTUUR", "VWL_LESUREN"})
        ds.FieldByName(S(name))->SetRequired(true);
    for (const char* name : {"VWL_VANUUR", "VWL_TOTUUR"}) {
        TField* field = ds.FieldByName(S(name));
        // The value holds a date as well as a time, so the display shows just hours and minutes.
        field->OnGetText = [](TField& f, QString& text, bool) {
            text = f.IsNull() ? QString() : Sysutils::FormatDateTime(S("hh:nn"), f.AsDateTime());
        };
        // Typed text becomes the lesson date plus the time of day: 09:00 on day 45000 is stored as
        // 45000.375. Without a lesson date just 0.375 is stored. Empty text clears the field, and
        // text that ParseTime rejects raises an error.
        field->OnSetText = [](TField& f, const QString& text) {
            if (text.trimmed().isEmpty()) {
                f.Clear();
                return;
            }
            TDateTime tijd = 0;
            if (!TCustomLesMomentDialoog::ParseTime(text, tijd))
                Qumoutils::RaiseClientError(S("\"%s\" is geen geldig uur."), {text});
            const QDate dag = f.DataSet()->FieldByName(S("VWL_DATUM"))->AsDate();
            f.SetAsDateTime((dag.isValid() ? Sysutils::QDateToDateTime(dag) : 0) + tijd);
        };
        field->OnChange = [this](TField&) { UrenGewijzigd(); };
    }
    ds.FieldByName(S("VWL_DATUM"))->OnChange = [this](TField&) { BerekenPeriode(); };
    ds.FieldByName(S("VWL_FLAGS"))->OnChange = [this](TField& field) { BuitenschoolsGewijzigd(field); };
    ds.FieldByName(S("VWL_LESGEVER_FK"))->OnChange = [this](TField& field) { LesgeverGewijzigd(field); };
    LessenGeopend();
    LessenAfterScroll();
    // Read again while the calendar shows: the calendar follows.
    if (KalenderGetoond() && !FTerugschrijven)
        KalenderVoorbereiden();
}

void TVWOLessenForm::LessenCalcFields(TDataSet& ds)
{
    const int flags = ds.FieldByName(S("VWL_FLAGS"))->AsInteger();
    // Uses FindField because not every name below is a declared field; an absent one is skipped.
    // Some flags appear under two spellings, so either name gets its value.
    const auto bit = [&ds, flags](const char* name, int value) {
        if (TField* field = ds.FindField(S(name)))
            field->SetAsBoolean((flags & value) != 0);
    };
    bit("VWL_BUITENSCHOOLS", 1);
    bit("VWL_VERVALT", 2);
    bit("VWL_GEENSTANDAARDLES", 4);
    bit("VWL_GEENSTANDAARLES", 4);
    bit("VWL_AFSTANDSLESMOMENT", 8);
    bit("VWL_VervaltVrEducVerlof", 16);
    bit("VWL_VervaltVoorEducVerlof", 16);
    TField* datum = ds.FieldByName(S("VWL_DATUM"));
    ds.FieldByName(S("VWL_Weekdag"))
        ->SetAsString(datum->IsNull() ? QString() : Sysutils::FormatDateTime(S("dddd"), datum->AsDate()));
    QString lokaal;
    QString lokaalCode;
    const QVariant lk = ds.FieldByName(S("VWL_LOKAAL_FK"))->Value();
    // The search moves the cursor of FLokalen, so other code must not rely on its current row
    // across a recalculation. A room that isn't found leaves both texts empty.
    if (!lk.isNull() && FLokalen->Active() && FLokalen->Locate(S("LK_ID"), lk)) {
        lokaal = FLokalen->FieldByName(S("LK_OMSCHRIJVING"))->AsString();
        lokaalCode = FLokalen->FieldByName(S("LK_CODE"))->AsString();
    }
    ds.FieldByName(S("VWL_LOKAAL"))->SetAsString(lokaal);
    ds.FieldByName(S("KL_LOKAAL"))->SetAsString(lokaal);
    ds.FieldByName(S("KL_LOKAALCODE"))->SetAsString(lokaalCode);
    // The variant is taken from the row being calculated and not through HuidigeVariantID, which
    // reads the current row of FLessen.
    const TField* imv = ds.FieldByName(S("VWL_INGMODULEVARIANT_FK"));
    const TVariant* variant = imv->IsNull() ? nullptr : Variant(imv->AsInteger());
    if (TField* field = ds.FindField(S("VWL_INGModuleVar")))
        field->SetAsString(variant ? variant->VomCode + S(" ") + variant->VomOmschrijving : QString());
    if (TField* field = ds.FindField(S("VWL_MODULEVARIANT")))
        field->SetAsString(variant ? QStringList{variant->VmvCode, variant->VomOmschrijving,
                                                 variant->LesVan.toString(S("dd/MM/yyyy")),
                                                 variant->LesTot.toString(S("dd/MM/yyyy"))}
                                         .join(S(" - "))
                                   : QString());
    if (TField* field = ds.FindField(S("VWL_AFGELASTOP"))) {
        if (variant && variant->AfgelastOp.isValid())
            field->SetAsDate(variant->AfgelastOp);
        else
            field->Clear();
    }
    if (TField* field = ds.FindField(S("VWL_KLAS")))
        field->SetAsString(KlasVeld("VWK_CODE").toString() + S(" - ") + KlasVeld("VWK_OMSCHRIJVING").toString());
}

// Locks the input controls on a lesson after its variant's cancellation, and refreshes the actions
// for the new row.
void TVWOLessenForm::LessenAfterScroll()
{
    if (FRecord)
        FRecord->setEnabled(MagWijzigen());
    UpdateActies();
}

void TVWOLessenForm::UrenGewijzigd()
{
    // The dialog that changes many lessons and the calendar set the lesson
    // periods themselves.
    if (FGeenControles || FTerugschrijven)
        return;
    TField* van = FLessen->FieldByName(S("VWL_VANUUR"));
    TField* tot = FLessen->FieldByName(S("VWL_TOTUUR"));
    if (van->IsNull() || tot->IsNull())
        return;
    // A TDateTime difference is a fraction of a day, so times 24 and 60 gives minutes. Rounding to
    // a thousandth removes floating-point noise before the division.
    const double minuten = std::round((tot->AsDateTime() - van->AsDateTime()) * 24.0 * 60.0 * 1000.0) / 1000.0;
    // A lesson period lasts 50 minutes: 09:00 to 10:40 is 100 minutes and gives 2, while 09:00 to
    // 12:00 is 180 minutes and gives 3.6.
    const double lestijden = std::round(minuten / 50.0 * 1000.0) / 1000.0;
    FLessen->FieldByName(S("VWL_LESUREN"))->SetAsCurrency(Currency::FromDouble(lestijden));
}

// Derives the period number again after a date change. Without a known variant or a date the
// present value stays, so a number typed by hand is not wiped.
void TVWOLessenForm::BerekenPeriode()
{
    TField* datum = FLessen->FieldByName(S("VWL_DATUM"));
    const TVariant* variant = Variant(HuidigeVariantID());
    if (!variant || datum->IsNull())
        return;
    FLessen->FieldByName(S("VWL_TRIMESTER"))->SetAsInteger(Periode(variant->Van, datum->AsDate()));
}

void TVWOLessenForm::BuitenschoolsGewijzigd(TField& field)
{
    // Goes on just when the bit is newly set compared with the old value: from 0 to 1 it does,
    // from 1 to 3 it does not, because that adds another flag, and from 1 to 0 it does not either.
    if (FGeenControles || (field.AsInteger() & cBuitenschools) == 0
        || (field.OldValue().toInt() & cBuitenschools) != 0)
        return;
    TField* lokaal = FLessen->FieldByName(S("VWL_LOKAAL_FK"));
    TField* lesplaats = FLessen->FieldByName(S("VWL_LESPLAATS_FK"));
    if (lokaal->IsNull() && lesplaats->IsNull())
        return;
    // LessenBeforePost refuses an activity outside school that still has a place or room. After
    // the answer no both stay filled, and the user must clear them before the lesson can be saved.
    if (Qumodlg::MessageDlg(S("Wilt u lesplaats en lokaal leegmaken?"), mtConfirmation, mbYesNo, 0) == mrYes) {
        lokaal->Clear();
        lesplaats->Clear();
    }
}

// Copies code and names of the chosen teacher into the lesson row, so the grid shows the new name
// at once and not just after reading again.
void TVWOLessenForm::LesgeverGewijzigd(TField& field)
{
    if (field.IsNull() || !FLesgevers->Active() || !FLesgevers->Locate(S("PS_ID"), field.Value()))
        return;
    for (const char* name : {"PS_CODE", "PS_NAAM", "PS_VOORNAAM"})
        if (TField* veld = FLessen->FindField(S(name)))
            veld->SetValue(FLesgevers->FieldByName(S(name))->Value());
}

void TVWOLessenForm::LessenBeforePost(TDataSet& ds)
{
    // The bulk dialog switches off all the checks below. The calendar's write-back does not:
    // FTerugschrijven isn't tested here, so lessons posted from the calendar have to pass them.
    if (FGeenControles)
        return;
    const bool buitenschools = (ds.FieldByName(S("VWL_FLAGS"))->AsInteger() & cBuitenschools) != 0;
    const bool lesplaats = !ds.FieldByName(S("VWL_LESPLAATS_FK"))->IsNull();
    const bool lokaal = !ds.FieldByName(S("VWL_LOKAAL_FK"))->IsNull();
    // 1. and 2.
    if (buitenschools && (lesplaats || lokaal))
        Qumoutils::RaiseClientError(S("Bij een buitenschoolse activiteit mogen de lesplaats en het lokaal niet ingevuld "
                                      "zijn"));
    if (!buitenschools && (!lesplaats || !lokaal))
        Qumoutils::RaiseClientError(S("Lesplaats en lokaal zijn verplicht indien het geen buitenschoolse activiteit is."));
    // 3.
    Vwochecks::CheckDuurtijdLes(ds.FieldByName(S("VWL_LESUREN"))->AsFloat(), Moment(ds.FieldByName(S("VWL_VANUUR"))),
                                Moment(ds.FieldByName(S("VWL_TOTUUR"))));
    // 4. The derived screen's check.
    ExtraControle(ds);
    // 5. The date within the periods of the class and the variant.
    const int imv = ds.FieldByName(S("VWL_INGMODULEVARIANT_FK"))->AsInteger();
    // A variant that isn't in FVarianten gives invalid dates for its four bounds below.
    const TVariant* variant = Variant(imv);
    const QDate lesdatum = ds.FieldByName(S("VWL_DATUM"))->AsDate();
    const bool binnen = Vwochecks::CheckDatumsLesmomenten(
        Dag(lesdatum), Dag(KlasVeld("VWK_VAN").toDate()), Dag(KlasVeld("VWK_TOT").toDate()),
        Dag(variant ? variant->Van : QDate()), Dag(variant ? variant->Tot : QDate()),
        Dag(variant ? variant->LesVan : QDate()), Dag(variant ? variant->LesTot : QDate()));
    if (binnen)
        return;
    const TModalResult antwoord = Qumodlg::MessageDlg(
        S("Lesdatum valt niet binnen de periode van de klas/ingerichte modulevariant.\r\nDatums klas/ingerichte "
          "modulevariant/loopbanen aanpassen?"),
        mtWarning, mbYesNo, 0);
    // EAbort stops the post without a further message; the row stays in edit mode with the user's
    // values.
    if (antwoord != mrYes)
        throw EAbort();
    // Runs while the lesson itself is not stored yet, because BeforePost comes first. If a later
    // step refuses the post, the job has already run.
    ExecuteJob(cJobDatumsOpschuiven, 0, CreateJobData({Sysutils::QDateToDateTime(lesdatum), imv}));
}

void TVWOLessenForm::LabelsVrijeVelden()
{
    Vrijevelden::ZetLabels(*FLabels, FVrijeLabels);
}

void TVWOLessenForm::UpdateActies()
{
    if (!FToevoegenKalender)
        return;
    const bool browsing = Browsing();
    // Actions on existing lessons wait until nothing is being edited and there is a row. Adding
    // from the calendar needs no row, so it works on an empty list too.
    const bool rijen = browsing && !Leeg();
    FLestijdenNagaan->setEnabled(rijen);
    FAfstandsmomenten->setEnabled(rijen);
    FLessenWijzigen->setEnabled(rijen);
    FToevoegenKalender->setEnabled(browsing);
    const bool davinci = rijen && !FLessen->FieldByName(S("VWL_DAVINCIID"))->IsNull();
    FDavinci->setEnabled(davinci && (RightsMask() & cSchrijfRechten) != 0);
}

// --- the pages

void TVWOLessenForm::PaginaWordtGewijzigd(int nieuw)
{
    if (FPaginaBezig)
        return;
    const int oud = FHuidigePagina;
    const bool gelukt = RunUserAction([this, oud, nieuw] {
        QWidget* vorige = FPages->widget(oud);
        if (vorige == FFichePage && FLessen->Active() && Editing(*FLessen))
            FLessen->Post();
        else if (vorige == FKalenderPage)
            KalenderTerugschrijven();
        if (FPages->widget(nieuw) == FKalenderPage)
            KalenderVoorbereiden();
    });
    if (!gelukt) {
        // Going back emits currentChanged again; the flag makes that call return at once, or the
        // failed save would be tried a second time.
        const QScopedValueRollback<bool> bezig(FPaginaBezig, true);
        FPages->setCurrentIndex(oud);
        return;
    }
    FHuidigePagina = nieuw;
}

void TVWOLessenForm::KalenderVoorbereiden()
{
    if (!FLessen->Active())
        return;
    // DisableControls counts its calls, and this method also runs when the lessons are read again
    // with the calendar showing. The flag keeps it to one call, which KalenderTerugschrijven can
    // undo with one EnableControls.
    if (!FKalenderControlsUit) {
        FLessen->DisableControls();
        FKalenderControlsUit = true;
    }
    FEditor->Choices() = ModuleKeuzes();
    if (FEditor->Dialoog())
        FEditor->Dialoog()->SetModules(FEditor->Choices());
    // The calendar opens at 1 September of the work year, not at today.
    FPlanner->SetDate(QDate(Adminprefs::WerkJaar(), 9, 1));
    // The planner items point at moments in FMomenten, so they go before the moments are loaded
    // again. Otherwise they could be left pointing at moments that are gone.
    FPlanner->ClearItems();
    FMomenten->LoadFromDataSet(FLessen);
    for (int i = 0; i < FMomenten->Count(); ++i) {
        AlleenTijden(*FMomenten->GetLesMoment(i));
        TPlannerItem* item = FPlanner->AddItem();
        item->Object = FMomenten->GetLesMoment(i);
        TVWOLesMomentEditor::SetPlannerItemProps(*item);
    }
    FPlanner->update();
}

// Brings the calendar's copies back into FLessen. An exception from a delete or save leaves
// through the two guards, and the page change or closing that asked for it does not go through.
void TVWOLessenForm::KalenderTerugschrijven()
{
    if (!FLessen->Active())
        return;
    // Guards run in reverse order: first the one below undoes this method's own DisableControls,
    // then this one undoes the one from KalenderVoorbereiden. After both, the record page follows
    // the dataset again.
    const auto terug = qScopeGuard([this] {
        if (FKalenderControlsUit && FLessen->ControlsDisabled())
            FLessen->EnableControls();
        FKalenderControlsUit = false;
    });
    FLessen->DisableControls();
    FTerugschrijven = true;
    const auto klaar = qScopeGuard([this] {
        FTerugschrijven = false;
        FLessen->EnableControls();
    });
    // The deleted lessons first, then the new and the changed ones.
    if (const TIDList* weg = FMomenten->DeletedIDs()) {
        const QList<int> ids = weg->IDs();
        for (int id : ids)
            if (FLessen->Locate(S("VWL_ID"), id))
                FLessen->Delete();
    }
    TVWOLesMomentFieldmap map(FLessen);
    for (int i = 0; i < FMomenten->Count(); ++i) {
        TVWOLesMoment* moment = FMomenten->GetLesMoment(i);
        if (moment->ID() != -1 && FLessen->Locate(S("VWL_ID"), moment->ID())) {
            TVWOLesMoment huidig;
            huidig.LoadFromDataset(map);
            // The moments in the calendar lost the date in their hours when loaded, so the stored
            // row needs the same treatment. Otherwise 45000.375 would be compared with 0.375 and
            // an untouched lesson could look changed.
            AlleenTijden(huidig);
            // Skipping unchanged lessons does more than save work: editing a lesson after its
            // variant's cancellation throws EAbort in BeforeEdit, so rewriting an untouched one
            // would block leaving the calendar.
            if (huidig.Equals(moment) && huidig.Uren() == moment->Uren() && huidig.Trimester() == moment->Trimester())
                continue;
        }
        moment->SaveToDataset(map);
    }
}

// Adds an empty moment on the clicked day and opens it for editing. Nothing reaches FLessen yet;
// that happens in KalenderTerugschrijven.
void TVWOLessenForm::PlannerNieuwItem(const QDate& day)
{
    TVWOLesMoment* moment = FMomenten->Add();
    moment->SetTrimester(1);
    moment->SetLesdag(Sysutils::QDateToDateTime(day));
    TPlannerItem* item = FPlanner->AddItem();
    item->Object = moment;
    // The module choices are renewed in the editor and, if its dialog already exists, there as
    // well, because the dialog has a list of its own.
    FEditor->Choices() = ModuleKeuzes();
    if (FEditor->Dialoog())
        FEditor->Dialoog()->SetModules(FEditor->Choices());
    TVWOLesMomentEditor::SetPlannerItemProps(*item);
    FPlanner->OpenItem(item);
    FPlanner->update();
}

void TVWOLessenForm::PlannerItemWeg(TPlannerItem& item)
{
    // Marks the moment as deleted; the lesson itself goes from FLessen at the write-back, through
    // DeletedIDs. The item then drops its pointer so it can't reach the moment any more.
    if (auto* moment = static_cast<TVWOLesMoment*>(item.Object))
        moment->Delete();
    item.Object = nullptr;
}

TCloseQueryResult TVWOLessenForm::CloseQuery()
{
    if (KalenderGetoond()) {
        KalenderTerugschrijven();
        // The write-back has enabled the controls again, but closing can still be refused and then
        // the calendar stays on screen. Disabling them here with the flag set restores the state
        // KalenderTerugschrijven expects next time.
        FLessen->DisableControls();
        FKalenderControlsUit = true;
    }
    return TQumoDBForm::CloseQuery();
}

QString TVWOLessenForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    // Must come before asking for the print manager, which may not be set up yet. Without a
    // manager or a report folder the name from the base class is used.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager && !FRapportenMap.isEmpty() ? manager->ReportFileOrShipped(fileName, FRapportenMap) : fileName;
}

// --- the actions

void TVWOLessenForm::ToevoegenUitKalender()
{
    // Set up before the filters go on, so they also come off when the dialog or the reopening
    // throws.
    const auto zonderFilter = qScopeGuard([this] { GeenFilters(); });
    ZetFilters();
    TVWOLesmomentUitKalenderForm dialog(this);
    // The numbers are the dialog's own slots for its datasets. They differ from those in
    // LessenWijzigen: lesson places are 4 here and 3 there.
    dialog.SetDS(0, FDSLesgevers);
    dialog.SetDS(1, FDSLokalen);
    dialog.SetDS(2, FDSLessen);
    dialog.SetDS(4, FDSLesplaatsen);
    dialog.SetJaar(Adminprefs::WerkJaar());
    VulKalenderDialoog(dialog);
    dialog.exec();
    // The outcome of the dialog isn't looked at; the lessons are read again after a cancel too.
    Heropen();
}

void TVWOLessenForm::LestijdenNagaan()
{
    Vwochecks::CheckVWOLesTijden(*FGeplandeLestijden, GeplandID());
}

void TVWOLessenForm::LessenWijzigen()
{
    const QStringList modules = ZetLessenModules();
    // Off for the whole bulk change, so that hours set by the dialog don't recalculate the lesson
    // periods and rows are posted without questions. The guard restores the checks on the early
    // return as well.
    FGeenControles = true;
    const auto klaar = qScopeGuard([this] {
        FGeenControles = false;
        GeenFilters();
    });
    // Finds the earliest and latest lesson date by going through the rows, so no sort order is
    // assumed. Rows without a date don't count, and both stay invalid if no row has one.
    QDate eerste;
    QDate laatste;
    for (FLessen->First(); !FLessen->Eof(); FLessen->Next()) {
        const QDate dag = FLessen->FieldByName(S("VWL_DATUM"))->AsDate();
        if (!dag.isValid())
            continue;
        if (!eerste.isValid() || dag < eerste)
            eerste = dag;
        if (!laatste.isValid() || dag > laatste)
            laatste = dag;
    }
    FLessen->First();
    ZetFilters();
    TVWOZetLessenForm dialog(this);
    dialog.SetIMVIDS(modules);
    dialog.SetDS(2, FDSLessen);
    dialog.SetDS(1, FDSLokalen);
    dialog.SetDS(3, FDSLesplaatsen);
    dialog.SetDS(0, FDSLesgevers);
    for (int kind = 0; kind < 3; ++kind)
        dialog.SetID(kind, -1);
    const QDate vandaag = QDate::currentDate();
    // The proposed period starts today, or at the first lesson if that is still to come: with
    // lessons from 1 September and today 10 October it starts on 10 October. Past lessons are thus
    // left out unless the user widens it.
    dialog.SetPeriode(eerste.isValid() && eerste > vandaag ? eerste : vandaag, laatste);
    if (dialog.exec() != QDialog::Accepted)
        return;
    dialog.SetLessen(*FLessen, dialog.Van(), dialog.Tot());
    if (dialog.BerekenLesDagen()) {
        for (const QString& line : modules) {
            // A module line has the form id=text, and the part before the equals sign is the id:
            // "412=Module A" gives 412.
            const int id = line.section(u'=', 0, 0).trimmed().toInt();
            ExecuteJob(cJobLesdagen, 0, CreateJobData({0, id}));
        }
    }
    FLessen->Reopen();
}

// Opens the Davinci messages of the current lesson. It reads the row without testing for one,
// relying on UpdateActies to enable the action just when a lesson with a Davinci id is current.
void TVWOLessenForm::DavinciCommunicatie()
{
    auto* dialog = new TDepartementCallsDialog(nullptr);
    // The dialog has no parent to clean it up; this attribute makes Qt delete it on closing, so
    // don't use the pointer after ShowModal.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SetConnection(GetConnection());
    const TDateTime van = FLessen->FieldByName(S("VWL_VANUUR"))->AsDateTime();
    const TDateTime tot = FLessen->FieldByName(S("VWL_TOTUUR"))->AsDateTime();
    dialog->SetHeader(S("Davinci communicatie voor les op %s van %s tot %s"),
                      {FLessen->FieldByName(S("VWL_DATUM"))->AsDate().toString(S("dd/MM/yyyy")),
                       Sysutils::FormatDateTime(S("hh:nn:ss"), van), Sysutils::FormatDateTime(S("hh:nn:ss"), tot)});
    dialog->InitData(DMQumo(), S(cDavinciLesProvider), S("VWL_ID=%1").arg(FLessen->FieldByName(S("VWL_ID"))->AsInteger()));
    Qumodlg::CenterOnScreen(*dialog);
    dialog->ShowModal();
}
