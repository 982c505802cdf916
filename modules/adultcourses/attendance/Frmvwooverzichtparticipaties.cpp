/*
 * Builds and edits a grid of the participants of one class against its lesson moments, with an
 * attendance code in each crossing. The chain starts when the participants open:
 * ParticipantenGeopend reads the codes, attendances and lessons, and FillGrid turns them with the
 * filter widgets into FLessen, FCursisten and FWerk, which ToonGrid only draws. A double click on
 * a lesson column leads through VoerIn, which edits copies in a dialog, writes the changes in one
 * batch, reads the data again and rebuilds the grid. Position matters throughout: a participant's
 * n-th participation belongs to the n-th lesson. The print export and the preference tab work on
 * the same lists and the same FPrefs.
 */
#include "Frmvwooverzichtparticipaties.h"

#include "Adminprefs.h"
#include "Dlgvwoingaveparticipaties.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "widgets/Dmqumo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Vwoingaveparticipaties;

namespace {

constexpr auto cCursistenProvider = "DSPSelectVWOKlasCursisten";
constexpr auto cLessenProvider = "DSPBrowseVWOKlasLessen";
constexpr auto cParticipatiesProvider = "DSPVWOKLASPARTICIPATIES";
constexpr auto cCodesProvider = "DSPSelectVWOAfwezigcodes";
constexpr auto cLesProvider = "DSPVWOSelectKlasLes";
constexpr auto cAfwezigheden = "Afwezigheden";
// Number of lesson columns in one printed report. The export declares the fields Afwezigheid01 to
// Afwezigheid30 from it and offers longer lesson lists in blocks of this size, so it has to agree
// with the columns the report layout reads.
constexpr int cBlok = 30;

// Tags of the fixed columns.
constexpr int cTagNummer = -5;
constexpr int cTagNaam = -1;
constexpr int cTagVoornaam = -2;
constexpr int cTagKlas = -6;
constexpr int cTagRoepnaam = -3;
constexpr int cTagGeboortedatum = -4;
constexpr int cTagEducatiefVerlof = -7;


// "ddddd" asks FormatDateTime for the short date, so headings, filter text and print follow one
// date notation.
QString KorteDatum(const QDate& date)
{
    return Sysutils::FormatDateTime(S("ddddd"), date);
}

// Turns a stored colour number into a QColor. The cast to 32 bits comes first, so that a negative
// number also shows its high byte and is treated as a system colour.
QColor Kleur(qint64 waarde)
{
    // System colours (high byte 0xFF) are the palette's window colour.
    if ((quint32(waarde) & 0xFF000000u) != 0)
        return QApplication::palette().color(QPalette::Base);
    // Red sits in the low byte and blue in the third, the reverse of the usual RGB notation. For
    // example 0x00FF8000 gives red 0, green 128 and blue 255.
    return QColor(int(waarde & 0xFF), int((waarde >> 8) & 0xFF), int((waarde >> 16) & 0xFF));
}

// Keeps only the time of day. The date part of the field is dropped, because the day of a lesson
// comes from VWL_DATUM and lessons are compared on day and times separately.
QTime Tijd(TField* field)
{
    return field->Value().toDateTime().time();
}

} // namespace

TVWOOverzichtParticipatiesForm::TVWOOverzichtParticipatiesForm(QWidget* parent)
    : TQumoDBForm(parent),
      FLessen(std::make_unique<TLessen>()),
      FCursisten(std::make_unique<TCursisten>()),
      FCodes(std::make_unique<TVWOAfwezigheidsCodeList>())
{
    SetCaption(S("VWO Hulpschermen: Klassikaal ingave participaties"));
    SetTabCaption(S("Ingave participaties"));
    SetDefaultBrowserForm(S("TBrowseVWOHulpschermenKlassenForm"));

    CDSCursisten = CreateClientDataSet(S(cCursistenProvider), S("CDSCursisten"));
    CDSLessen = CreateClientDataSet(S(cLessenProvider), S("CDSLessen"));
    CDSParticipaties = CreateClientDataSet(S(cParticipatiesProvider), S("CDSParticipaties"));
    // With auto commit off, the posts and deletes of BewaarParticipatie stay in the client data
    // set until VoerIn calls ApplyUpdates, so one entry over many participants is sent as a whole
    // or cancelled as a whole.
    CDSParticipaties->SetAutoCommit(false);
    CDSCodes = CreateClientDataSet(S(cCodesProvider), S("CDSCodes"));
    CDSLes = CreateClientDataSet(S(cLesProvider), S("CDSLes"));
    DSLes = CreateDataSource(CDSLes);
    // These two handlers drive the loading. For a class the participants open directly. For a
    // single lesson CDSLes opens first, and LesGeopend then opens the participants of that
    // lesson's class, which runs the first handler as well.
    CDSCursisten->AfterOpen = [this](TDataSet&) { ParticipantenGeopend(); };
    CDSLes->AfterOpen = [this](TDataSet&) { LesGeopend(); };

    AddReportDef(S("Overzicht ingegeven afwezigheden"), S("vwoingaveafwir.arf"), true);
    AddReportDef(S("Klaslijst met foto"), S("VWOKlasfoto.arf"));
    // Supplies the data file of a report. Leaving fileName empty says there is none: for another
    // data name, when no name was given, or when SchrijfAfwezigheden returns false because the
    // choice of lessons was cancelled.
    OnGetReportDataFile = [this](TQumoForm&, const QString& dataName, QString& fileName) {
        if (dataName.compare(S(cAfwezigheden), Qt::CaseInsensitive) != 0 || fileName.isEmpty()) {
            fileName.clear();
            return;
        }
        if (!SchrijfAfwezigheden(fileName))
            fileName.clear();
    };

    auto* layout = new QVBoxLayout(this);
    FFilterPanel = Named<QWidget>(S("PNFilter"), this);
    auto* filter = new QHBoxLayout(FFilterPanel);
    filter->setContentsMargins(0, 0, 0, 0);
    filter->addWidget(new QLabel(S("Module:"), FFilterPanel));
    FModule = Named<QComboBox>(S("LUModule"), FFilterPanel);
    filter->addWidget(FModule, 1);
    filter->addWidget(new QLabel(S("Lesgever:"), FFilterPanel));
    FLesgever = Named<QComboBox>(S("LULesgever"), FFilterPanel);
    filter->addWidget(FLesgever, 1);
    FVanAan = Named<QCheckBox>(S("CBVan"), S("Van:"), FFilterPanel);
    filter->addWidget(FVanAan);
    FVan = Named<QDateEdit>(S("DEVan"), FFilterPanel);
    FVan->setCalendarPopup(true);
    FVan->setDisplayFormat(S("dd/MM/yyyy"));
    filter->addWidget(FVan);
    FTotAan = Named<QCheckBox>(S("CBTot"), S("Tot:"), FFilterPanel);
    filter->addWidget(FTotAan);
    FTot = Named<QDateEdit>(S("DETot"), FFilterPanel);
    FTot->setCalendarPopup(true);
    FTot->setDisplayFormat(S("dd/MM/yyyy"));
    filter->addWidget(FTot);
    FAfstand = Named<QCheckBox>(S("CBAfstand"), S("Afstands-lesmomenten tonen"), FFilterPanel);
    filter->addWidget(FAfstand);
    FFilterKnop = Named<QPushButton>(S("BFilter"), S("&Filter"), FFilterPanel);
    connect(FFilterKnop, &QPushButton::clicked, this, Guarded([this] { Filter(); }));
    filter->addWidget(FFilterKnop);
    FWisKnop = Named<QPushButton>(S("BFilterWissen"), S("Filter wissen"), FFilterPanel);
    connect(FWisKnop, &QPushButton::clicked, this, Guarded([this] { FilterWissen(); }));
    filter->addWidget(FWisKnop);
    layout->addWidget(FFilterPanel);

    FFilterLijn = Named<QWidget>(S("PNFilterLijn"), this);
    auto* lijn = new QHBoxLayout(FFilterLijn);
    lijn->setContentsMargins(0, 0, 0, 0);
    FFilterLabel = Named<QLabel>(S("LFilter"), FFilterLijn);
    lijn->addWidget(FFilterLabel, 1);
    FFilterLijn->hide();
    layout->addWidget(FFilterLijn);

    FVerbergKnop = Named<QPushButton>(S("BVerbergFilter"), S("Verberg filter"), this);
    connect(FVerbergKnop, &QPushButton::clicked, this, Guarded([this] { ToggleFilter(); }));
    layout->addWidget(FVerbergKnop, 0, Qt::AlignLeft);

    // Connected only after both buttons exist, because UpdateKnoppen uses them. The date editors
    // need no connection: a changed date does not alter whether a bound is set, only the check
    // boxes do.
    for (QComboBox* box : {FModule, FLesgever})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { UpdateKnoppen(); });
    for (QCheckBox* box : {FVanAan, FTotAan})
        connect(box, &QCheckBox::toggled, this, [this] { UpdateKnoppen(); });

    FLeeg = Named<QLabel>(S("LLeeg"), this);
    FLeeg->setAlignment(Qt::AlignCenter);
    FLeeg->hide();
    layout->addWidget(FLeeg);
    FGrid = Named<QTableWidget>(S("GRParticipaties"), this);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->verticalHeader()->hide();
    // The double clicked row plays no part: an entry covers the whole lesson, so only the column
    // counts. One of the three rights is enough to open the dialog, and a fixed column gives a
    // negative number and is ignored.
    connect(FGrid, &QTableWidget::cellDoubleClicked, this, [this](int, int column) {
        RunUserAction([this, column] {
            if (!(CanEdit() || CanInsert() || CanDelete()))
                return;
            const int les = KolomLes(column);
            if (les >= 0)
                VoerIn(les);
        });
    });
    layout->addWidget(FGrid, 1);

    // Runs last, since it sets the check boxes and date editors made above. It uses the default
    // preferences; restored settings arrive later through SetPrefs, which does the same again.
    PasDatumKeuzeToe();
    UpdateKnoppen();
}

// Nothing to set up here, as the data sets are already created in the constructor.
void TVWOOverzichtParticipatiesForm::InitDataModule() {}

// --- the master

void TVWOOverzichtParticipatiesForm::DoSetMasterBrowser(TDataSource* master)
{
    // The fields of the master decide the mode. With a VWK_ID the master is a class and the user
    // filters freely; without one it is taken as a lesson, and the screen is fixed on that
    // lesson's day and module with the filter widgets hidden.
    if (master && master->DataSet()) {
        TDataSet* ds = master->DataSet();
        FInstelling = FindDataSourceWithField(master, S("IS_ID"));
        if (FInstelling && !FInstelling->DataSet()->FindField(S("IS_ID")))
            Qumoutils::RaiseClientError(S("Veld instelling niet gevonden"));
        if (ds->FindField(S("VWK_ID"))) {
            // Checked here because ParticipantenGeopend reads VOK_ID from the same master to tell
            // an open class from an ordinary one. A master without the field would silently count
            // as ordinary.
            if (!ds->FindField(S("VOK_ID")))
                Qumoutils::RaiseClientError(S("Veld open klas ID niet gevonden"));
            // Set before the master key, because ParticipantenGeopend and FillGrid branch on
            // FVanLes once the participants are opened.
            FVanLes = false;
            SetMasterKey(CDSCursisten, S("VWK_ID"));
        } else {
            FVanLes = true;
            FFilterPanel->hide();
            FFilterLijn->hide();
            FVerbergKnop->hide();
            SetMainDataSource(DSLes);
            SetMasterKey(CDSLes, S("VWL_ID"));
        }
    }
    TQumoDBForm::DoSetMasterBrowser(master);
}

// Starts from a single lesson: opens the participants of its class and then narrows the grid to
// its module and day. An empty lesson set leaves the screen as it was.
void TVWOOverzichtParticipatiesForm::LesGeopend()
{
    if (CDSLes->IsEmpty())
        return;
    // The three values are read before other data sets are opened, and the last two are handed to
    // ZetFilter further down.
    const int klas = CDSLes->FieldByName(S("IMV_VWOKLAS_FK"))->AsInteger();
    const int imv = CDSLes->FieldByName(S("IMV_ID"))->AsInteger();
    const QDate datum = CDSLes->FieldByName(S("VWL_DATUM"))->AsDate();
    bFiltered = false;
    FIsOpenKlas = false;
    // Opening the participants runs ParticipantenGeopend, and so a first FillGrid with the filter
    // as it stood. The real filter is set afterwards, which is why Filter has to build the grid
    // once more.
    CDSCursisten->RefreshParam(S("VWK_ID"), klas);
    if (CDSCursisten->IsEmpty())
        return;
    // The day is both bounds, so only lessons of that date pass. The teacher is -1: another
    // teacher's lesson of the same module on that day is shown too.
    ZetFilter(imv, -1, datum, datum);
    Filter();
}

// Runs after each opening of the participants and loads what hangs on the class. The order
// matters: the codes must be in FCodes before FillGrid looks up their characters, and FillGrid
// returns at once while the participants, attendances or lessons are closed.
void TVWOOverzichtParticipatiesForm::ParticipantenGeopend()
{
    if (!FVanLes) {
        TDataSource* master = MasterBrowserSource();
        TField* vok = master && master->DataSet() ? master->DataSet()->FindField(S("VOK_ID")) : nullptr;
        // The class counts as open only when VOK_ID holds something; null and an empty text both
        // mean an ordinary class. For a lesson master the flag keeps the false that LesGeopend
        // gave it.
        FIsOpenKlas = vok && !vok->IsNull() && !vok->AsString().isEmpty();
    }
    // Sets the order in which FillGrid meets the participants, and with it the order of the rows
    // in the grid and in the print.
    CDSCursisten->SetIndexFieldNames(S("LL_NAAMSORT;LL_VOORNAAMSORT"));
    // Taken from the parameter of the participants instead of the master, so it is right in both
    // modes: a lesson master has no VWK_ID field.
    FKlas = CDSCursisten->ParamByName(S("VWK_ID"))->Value().toInt();
    // Another class means other modules and teachers, so the old choice is dropped. In lesson mode
    // the choice is left to ZetFilter. The date bounds stay, as they come from the preferences or
    // the user.
    if (!FVanLes) {
        FModule->setCurrentIndex(-1);
        FLesgever->setCurrentIndex(-1);
    }
    try {
        // Without an active institution data set the codes are asked for institution -1.
        const QVariant instelling = FInstelling && FInstelling->DataSet()->Active()
                                        ? FInstelling->DataSet()->FieldByName(S("IS_ID"))->Value()
                                        : QVariant(-1);
        CDSCodes->RefreshParam(S("IS_ID"), instelling);
        FCodes->LoadFromDataset(CDSCodes);
    } catch (const std::exception&) {
        Qumoutils::RaiseClientError(S("Fout bij het laden van de afwezigheidscodes"));
    }
    CDSParticipaties->RefreshParam(S("VWK_ID"), FKlas);
    CDSLessen->RefreshParam(S("VWK_ID"), FKlas);
    FillGrid();
}

// --- the filter

int TVWOOverzichtParticipatiesForm::GekozenModule() const
{
    // The item data holds the key, the text is only shown. -1 stands for no choice here and in
    // GekozenLesgever, and FillGrid skips the test for it.
    return FModule->currentIndex() >= 0 ? FModule->currentData().toInt() : -1;
}

int TVWOOverzichtParticipatiesForm::GekozenLesgever() const
{
    return FLesgever->currentIndex() >= 0 ? FLesgever->currentData().toInt() : -1;
}

QDate TVWOOverzichtParticipatiesForm::Van() const
{
    // An unchecked box gives an invalid date, which means no bound. The editor always holds some
    // date, so the check box has to tell whether it counts; Tot works likewise.
    return FVanAan->isChecked() ? FVan->date() : QDate();
}

QDate TVWOOverzichtParticipatiesForm::Tot() const
{
    return FTotAan->isChecked() ? FTot->date() : QDate();
}

// Puts a filter in the widgets without applying it; the caller runs Filter next. An ID of -1 or an
// invalid date clears that part.
void TVWOOverzichtParticipatiesForm::ZetFilter(int imvID, int psID, const QDate& van, const QDate& tot)
{
    const auto kies = [](QComboBox* box, int id, const QString& tekst) {
        int index = box->findData(id);
        // An ID that is not in the list gets an item of its own with the number as text. In lesson
        // mode this is needed, because FillGrid does not fill the lists there and the choice could
        // otherwise not be selected.
        if (id != -1 && index < 0) {
            box->addItem(tekst, id);
            index = box->count() - 1;
        }
        box->setCurrentIndex(id == -1 ? -1 : index);
    };
    kies(FModule, imvID, QString::number(imvID));
    kies(FLesgever, psID, QString::number(psID));
    FVanAan->setChecked(van.isValid());
    if (van.isValid())
        FVan->setDate(van);
    FTotAan->setChecked(tot.isValid());
    if (tot.isValid())
        FTot->setDate(tot);
    UpdateKnoppen();
}

void TVWOOverzichtParticipatiesForm::Filter()
{
    // Only the clear button depends on bFiltered. FillGrid reads the widgets whether or not it is
    // set, but it ends in UpdateKnoppen, so the flag has to be changed before the call.
    bFiltered = true;
    FillGrid();
}

void TVWOOverzichtParticipatiesForm::FilterWissen()
{
    FModule->setCurrentIndex(-1);
    FLesgever->setCurrentIndex(-1);
    FVanAan->setChecked(false);
    FTotAan->setChecked(false);
    bFiltered = false;
    FillGrid();
}

void TVWOOverzichtParticipatiesForm::ToggleFilter()
{
    // isVisibleTo asks whether the panel would show if the form did, so the toggle also works
    // before the form is on screen. The line with the filter text takes the panel's place, so a
    // hidden filter can still be read.
    const bool verberg = FFilterPanel->isVisibleTo(this);
    FFilterPanel->setVisible(!verberg);
    FFilterLijn->setVisible(verberg);
    FVerbergKnop->setText(verberg ? S("Toon filter") : S("Verberg filter"));
}

void TVWOOverzichtParticipatiesForm::UpdateKnoppen()
{
    // Filtering needs at least one condition. Clearing is possible only after Filter has run, not
    // for the date bounds that the preferences fill in by themselves.
    FFilterKnop->setEnabled(GekozenModule() != -1 || GekozenLesgever() != -1 || Van().isValid() || Tot().isValid());
    FWisKnop->setEnabled(bFiltered);
}

QString TVWOOverzichtParticipatiesForm::FilterTekst() const
{
    return FFilterLabel->text();
}

QString TVWOOverzichtParticipatiesForm::LeegTekst() const
{
    // isHidden tests the label's own state and not that of the form, so the text is also returned
    // while the form itself is not shown.
    return FLeeg->isHidden() ? QString() : FLeeg->text();
}

// Fills both lists again from the lessons that passed the filter, each module and teacher once.
// CDSLessen holds a row per lesson, so the two sets of seen IDs keep a module with twenty lessons
// from appearing twenty times.
void TVWOOverzichtParticipatiesForm::VulLookups(const QSet<int>& modules, const QSet<int>& lesgevers)
{
    // The choice is kept before the lists are cleared and selected again at the end by ID, since
    // its position may have changed.
    const int module = GekozenModule();
    const int lesgever = GekozenLesgever();
    // Blocked because clear and addItem change the current index, which would run UpdateKnoppen on
    // half-filled lists. FillGrid calls it once afterwards.
    const QSignalBlocker b1(FModule);
    const QSignalBlocker b2(FLesgever);
    FModule->clear();
    FLesgever->clear();
    QSet<int> gezienModules;
    QSet<int> gezienLesgevers;
    for (CDSLessen->First(); !CDSLessen->Eof(); CDSLessen->Next()) {
        const int imv = CDSLessen->FieldByName(S("IMV_ID"))->AsInteger();
        if (modules.contains(imv) && !gezienModules.contains(imv)) {
            gezienModules.insert(imv);
            FModule->addItem(CDSLessen->FieldByName(S("IMV_AFKORTING"))->AsString() + S(" ")
                                 + CDSLessen->FieldByName(S("VOM_OMSCHRIJVING"))->AsString(),
                             imv);
        }
        const QVariant ps = CDSLessen->FieldByName(S("PS_ID"))->Value();
        if (!ps.isNull() && lesgevers.contains(ps.toInt()) && !gezienLesgevers.contains(ps.toInt())) {
            gezienLesgevers.insert(ps.toInt());
            FLesgever->addItem(CDSLessen->FieldByName(S("PS_NAAM"))->AsString() + S(" ")
                                   + CDSLessen->FieldByName(S("PS_VOORNAAM"))->AsString(),
                               ps.toInt());
        }
    }
    // When no remaining lesson has the chosen module, findData gives -1 and the choice disappears
    // from the list. FillGrid is not affected in that run, as it took its own copy of the choice
    // beforehand.
    FModule->setCurrentIndex(FModule->findData(module));
    FLesgever->setCurrentIndex(FLesgever->findData(lesgever));
}

// --- the grid

bool TVWOOverzichtParticipatiesForm::IsEditable(const TCursistItem& cursist, const TLesItem& les) const
{
    // Decides whether the participant can have a code on the lesson, from the careers in FWerk, so
    // FWerk must be filled first. An open class accepts any career of the participant on that day;
    // an ordinary class looks at the first career in the module of the lesson. Without a matching
    // row the answer is no.
    const QDate datum = les.fdatum;
    bool ok = false;
    QDate eersteDag;
    if (FIsOpenKlas) {
        for (const TLoopbaanRij& rij : FWerk) {
            if (rij.LLID != cursist.FLLID)
                continue;
            if (rij.Van <= datum && datum <= rij.Tot)
                ok = true;
            eersteDag = rij.Van; // the last row's start
        }
    } else {
        for (const TLoopbaanRij& rij : FWerk) {
            if (rij.LLID == cursist.FLLID && rij.IMVID == les.FIMVID) {
                // Both ends of the career count. A career from 1 to 30 September covers lessons on
                // the 1st and on the 30th, but not one on 1 October.
                ok = rij.Van <= datum && datum <= rij.Tot;
                eersteDag = rij.Van;
                break;
            }
        }
    }
    // Any other day is settled by the period alone. This also avoids a walk through the
    // participants for most crossings. That walk moves the cursor of CDSCursisten, so IsEditable
    // must not be called inside a loop over that data set.
    if (!ok || eersteDag != datum)
        return ok;
    // On the career's first day the moment of enrolment decides.
    for (CDSCursisten->First(); !CDSCursisten->Eof(); CDSCursisten->Next()) {
        if (CDSCursisten->FieldByName(S("LL_ID"))->AsInteger() != cursist.FLLID)
            continue;
        // The first row of the participant decides. Without a moment of enrolment the day is
        // allowed.
        const QDateTime op = CDSCursisten->FieldByName(S("VWI_INSCHRIJVINGOP"))->Value().toDateTime();
        if (!op.isValid())
            return true;
        if (datum > op.date())
            return true;
        if (datum < op.date())
            return false;
        // A lesson that begins at the very moment of enrolment counts. Enrolled at 10:00, the
        // lesson of 09:00 is closed and those of 10:00 and 13:00 are open.
        return !(les.fvanuur < op.time());
    }
    return true;
}

// Rebuilds the lists from the open data sets and the filter, then draws them. The steps depend on
// each other: lessons first, then participants and their careers, then one empty participation per
// crossing, and last the stored attendances laid over these. Pointers to lessons or participants
// taken before the call must not be used after it.
void TVWOOverzichtParticipatiesForm::FillGrid()
{
    if (!CDSLessen->Active() || !CDSCursisten->Active() || !CDSParticipaties->Active())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Guards restore the cursor and the painting on an exception too; a grid left with updates
    // disabled would stay frozen on screen.
    const auto herstel = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    FGrid->setUpdatesEnabled(false);
    const auto updates = qScopeGuard([this] { FGrid->setUpdatesEnabled(true); });

    // Read once at the start, because VulLookups further down clears and refills the lists these
    // values come from.
    const int module = GekozenModule();
    const int lesgever = GekozenLesgever();
    const QDate van = Van();
    const QDate tot = Tot();

    // 1. the lessons
    QStringList label;
    if (module != -1)
        label << FModule->currentText();
    if (lesgever != -1)
        label << FLesgever->currentText();
    if (van.isValid())
        label << S("les van ") + KorteDatum(van);
    if (tot.isValid())
        label << S("les tot ") + KorteDatum(tot);
    FFilterLabel->setText(label.join(S(", ")));

    // The participations under FCursisten point at items of FLessen, so the participants are
    // cleared first.
    FCursisten->Clear();
    FLessen->Clear();
    FRegistratieTags.clear();
    QSet<int> modules;
    QSet<int> lesgevers;
    for (CDSLessen->First(); !CDSLessen->Eof(); CDSLessen->Next()) {
        const auto veld = [this](const char* naam) { return CDSLessen->FieldByName(S(naam)); };
        const QDate datum = veld("VWL_DATUM")->AsDate();
        const int imv = veld("IMV_ID")->AsInteger();
        const QVariant ps = veld("PS_ID")->Value();
        // A lesson without a teacher drops out as soon as a teacher is chosen. Both date bounds
        // are inclusive.
        if ((module != -1 && imv != module) || (lesgever != -1 && (ps.isNull() || ps.toInt() != lesgever))
            || (van.isValid() && datum < van) || (tot.isValid() && datum > tot))
            continue;
        TLesItem* les = FLessen->Add();
        les->FVWLID = veld("VWL_ID")->AsInteger();
        les->fdatum = datum;
        les->fvanuur = Tijd(veld("VWL_VANUUR"));
        les->ftotuur = Tijd(veld("VWL_TOTUUR"));
        les->FLC = veld("PS_CODE")->AsString();
        les->FLN = veld("PS_NAAM")->AsString() + S(" ") + veld("PS_VOORNAAM")->AsString();
        les->FAfkorting = veld("IMV_AFKORTING")->AsString();
        les->FModuleCode = veld("VOM_CODE")->AsString();
        les->FModuleomschrijving = veld("VOM_OMSCHRIJVING")->AsString();
        les->FIMVID = imv;
        les->FVMVID = veld("VMV_ID")->AsInteger();
        les->FVWKID = veld("VWK_ID")->AsInteger();
        les->fIsRegistratiemoment = !veld("IMV_REGISTRATIEMOMENT")->IsNull()
                                    && veld("IMV_REGISTRATIEMOMENT")->AsDate() == datum;
        les->fIsAfstandLesMoment = veld("VWL_AFSTANDSLESMOMENT")->AsInteger() != 0;
        const QString uren = les->fvanuur.toString(S("hh:mm")) + S("-") + les->ftotuur.toString(S("hh:mm"));
        // The short heading leaves out the hours, so two lessons of one module on one day get the
        // same text. The hint always carries the hours and tells them apart.
        les->FGridHeader = FPrefs.HeaderChoice == hfOPKort
                               ? les->FAfkorting + S(" ") + KorteDatum(datum)
                               : les->FAfkorting + S(" ") + KorteDatum(datum) + S(" ") + uren;
        les->FHeaderHint = QStringList{les->FAfkorting, KorteDatum(datum), uren,
                                       veld("PS_NAAM")->AsString(), veld("PS_VOORNAAM")->AsString()}
                               .join(S(" "));
        modules.insert(imv);
        if (!ps.isNull())
            lesgevers.insert(ps.toInt());
    }
    // In lesson mode the lists hold what ZetFilter put in them and stay untouched.
    if (!FVanLes)
        VulLookups(modules, lesgevers);

    // 2. the participants
    FWerk.clear();
    for (CDSCursisten->First(); !CDSCursisten->Eof(); CDSCursisten->Next()) {
        const auto veld = [this](const char* naam) { return CDSCursisten->FieldByName(S(naam)); };
        const QDate vlVan = veld("VL_VAN")->AsDate();
        const QDate vlTot = veld("VL_TOT")->AsDate();
        if (module != -1 && veld("IMV_ID")->AsInteger() != module)
            continue;
        // With both bounds a career has to overlap the period: one from 1 September to 31 January
        // passes for January alone. With a single bound the test differs: the career must begin on
        // or after Van, or end on or before Tot.
        if (van.isValid() && tot.isValid()) {
            if (!(vlTot >= van && vlVan <= tot))
                continue;
        } else if (van.isValid()) {
            if (!(vlVan >= van))
                continue;
        } else if (tot.isValid()) {
            if (!(vlTot <= tot))
                continue;
        }
        // Each career that passes is kept, also a second one of the same participant, because
        // IsEditable and the print need them. The grid gets one row per participant, so the test
        // that follows skips only the adding to FCursisten.
        FWerk << TLoopbaanRij{veld("LL_ID")->AsInteger(),
                              vlVan,
                              vlTot,
                              veld("IMV_ID")->AsInteger(),
                              veld("IMV_VWOMODULEVARIANT_FK")->AsInteger(),
                              veld("IU_ID")->AsInteger(),
                              veld("LL_NAAM")->AsString(),
                              veld("LL_VOORNAAM")->AsString(),
                              veld("VWI_INSCHRIJVINGOP")->Value().toDateTime()};
        if (FCursisten->SearchCursist(veld("LL_ID")->AsInteger()))
            continue;
        FCursisten->AddUitLoopbaan(*CDSCursisten, vlVan, vlTot);
    }
    for (int c = 0; c < FCursisten->Count(); ++c) {
        TCursistItem* cursist = FCursisten->GetCursist(c);
        TLoopbaanPeriodes periodes;
        for (const TLoopbaanRij& rij : std::as_const(FWerk))
            if (rij.LLID == cursist->FLLID)
                periodes.Add(rij.Van, rij.Tot, rij.VMVID);
        // One participation for each lesson, added in the order of FLessen. ToonGrid relies on
        // this when it takes participation l for lesson column l, so no lesson may be skipped
        // here, not even one that is closed to the participant.
        for (int l = 0; l < FLessen->Count(); ++l) {
            TLesItem* les = FLessen->GetLes(l);
            TParticipatie* p = cursist->fParticipaties->Add();
            p->FLesID = les->FVWLID;
            p->FLes = les;
            p->FLeerlingID = cursist->FLLID;
            p->fCanEdit = IsEditable(*cursist, *les);
            // Filled for open classes only and false otherwise. VoerIn therefore tests it only
            // when FIsOpenKlas is set.
            p->FHeeftLoopbaanOpDatumInVMV = FIsOpenKlas && periodes.HasLoopbaanOpDatumInVMV(les->FVMVID, les->fdatum);
        }
    }
    for (CDSParticipaties->First(); !CDSParticipaties->Eof(); CDSParticipaties->Next()) {
        // Attendances of the whole class are read, so those of participants or lessons outside the
        // filter have no place in the lists and are passed over.
        TCursistItem* cursist = FCursisten->SearchCursist(CDSParticipaties->FieldByName(S("VWP_LEERLING_FK"))->AsInteger());
        if (!cursist)
            continue;
        TParticipatie* p =
            cursist->fParticipaties->FindlesParticipatie(CDSParticipaties->FieldByName(S("VWP_LES_FK"))->AsInteger());
        if (!p)
            continue;
        // From here on the participation has a stored record. One that keeps FID -1 has none, and
        // BewaarParticipatie chooses between append and update on that difference.
        p->FID = CDSParticipaties->FieldByName(S("VWP_ID"))->AsInteger();
        p->FCodeID = CDSParticipaties->FieldByName(S("VWP_CODE_FK"))->Value().isNull()
                         ? -1
                         : CDSParticipaties->FieldByName(S("VWP_CODE_FK"))->AsInteger();
        // Looked up by ID, since the record holds only the key. A code that is not in the list of
        // the institution leaves the character empty while FCodeID keeps its value.
        p->FCode = QChar();
        for (int i = 0; i < FCodes->Count(); ++i)
            if (FCodes->GetC(i)->FID == p->FCodeID)
                p->FCode = FCodes->GetC(i)->FCode;
        p->FVerwijder = false;
    }

    // 3. and 4. the columns and the rows
    ToonGrid();
    UpdateKnoppen();
}

// Counts the fixed columns as ToonGrid lays them out: number, name, first name and educational
// leave, plus the optional ones. An open class with both extra columns gives 7. A column added to
// ToonGrid has to be counted here as well.
int TVWOOverzichtParticipatiesForm::EersteLesKolom() const
{
    return 4 + (FIsOpenKlas ? 1 : 0) + (FPrefs.ToonRoepnaam ? 1 : 0) + (FPrefs.ToonGeboortedatum ? 1 : 0);
}

// Reads the lesson index that ToonGrid put in the heading. Fixed columns give their negative tag
// and a missing heading gives -1, so callers test for zero or more and not for -1.
int TVWOOverzichtParticipatiesForm::KolomLes(int column) const
{
    const QTableWidgetItem* kop = FGrid->horizontalHeaderItem(column);
    return kop ? kop->data(Qt::UserRole).toInt() : -1;
}

// Draws the lists without changing them. When lessons or participants are missing the grid is
// emptied and FLeeg says which; if both are, the lessons are named.
void TVWOOverzichtParticipatiesForm::ToonGrid()
{
    FGrid->clear();
    const bool geenLessen = FLessen->Count() == 0;
    const bool geenCursisten = FCursisten->Count() == 0;
    if (geenLessen || geenCursisten) {
        FLeeg->setText(geenLessen ? S("Er werden geen lessen gevonden in de opgegeven periode")
                                  : S("Er werden geen cursisten gevonden in de opgegeven periode"));
        FLeeg->show();
        FGrid->setRowCount(0);
        FGrid->setColumnCount(0);
        return;
    }
    FLeeg->hide();
    struct TVast
    {
        int Tag;
        const char* Caption;
        int Breedte;
    };
    QList<TVast> vast = {{cTagNummer, "", 30}, {cTagNaam, "Naam", 120}, {cTagVoornaam, "Voornaam", 120}};
    if (FIsOpenKlas)
        vast << TVast{cTagKlas, "Klas", 120};
    if (FPrefs.ToonRoepnaam)
        vast << TVast{cTagRoepnaam, "Roepnaam", 120};
    if (FPrefs.ToonGeboortedatum)
        vast << TVast{cTagGeboortedatum, "Geboortedatum", 120};
    vast << TVast{cTagEducatiefVerlof, "Educatief verlof", 85};
    // A width of 0 in the preferences means automatic: 100 for the short heading and 180 for the
    // one with hours.
    const int breedte = FPrefs.Breedte > 0 ? FPrefs.Breedte : (FPrefs.HeaderChoice == hfOPKort ? 100 : 180);

    FGrid->setRowCount(FCursisten->Count());
    FGrid->setColumnCount(int(vast.size()) + FLessen->Count());
    const QColor grijs(Qt::lightGray);
    // Not a dataset: the participants of the class against its lesson moments.
    for (int k = 0; k < vast.size(); ++k) {
        auto* kop = new QTableWidgetItem(S(vast.at(k).Caption));
        // Fixed columns carry negative tags and lessons their index from 0, in the same role, so
        // the two can never be confused in KolomLes.
        kop->setData(Qt::UserRole, vast.at(k).Tag);
        FGrid->setHorizontalHeaderItem(k, kop);
        FGrid->setColumnWidth(k, vast.at(k).Breedte);
    }
    for (int l = 0; l < FLessen->Count(); ++l) {
        const TLesItem* les = FLessen->GetLes(l);
        auto* kop = new QTableWidgetItem(les->FGridHeader);
        kop->setData(Qt::UserRole, l);
        kop->setToolTip(les->FHeaderHint);
        if (les->fIsRegistratiemoment) {
            kop->setBackground(QColor(Qt::green));
            FRegistratieTags.insert(l);
        }
        if (les->fIsAfstandLesMoment)
            kop->setForeground(QColor(Qt::darkBlue));
        const int kolom = int(vast.size()) + l;
        FGrid->setHorizontalHeaderItem(kolom, kop);
        FGrid->setColumnWidth(kolom, breedte);
    }
    for (int r = 0; r < FCursisten->Count(); ++r) {
        const TCursistItem* cursist = FCursisten->GetCursist(r);
        for (int k = 0; k < vast.size(); ++k) {
            QString tekst;
            switch (vast.at(k).Tag) {
            case cTagNummer: tekst = QString::number(cursist->frowcount); break;
            case cTagNaam: tekst = cursist->FNaam; break;
            case cTagVoornaam: tekst = cursist->FVoornaam; break;
            case cTagKlas: tekst = cursist->FKlascode; break;
            case cTagRoepnaam: tekst = cursist->FRoepnaam; break;
            case cTagGeboortedatum: tekst = cursist->FGeboorteDatum.toString(S("dd/MM/yyyy")); break;
            default: break;
            }
            auto* item = new QTableWidgetItem(tekst);
            item->setFlags(Qt::ItemIsEnabled);
            // Checkable but not enabled: the box shows the state and cannot be clicked.
            if (vast.at(k).Tag == cTagEducatiefVerlof) {
                item->setFlags(Qt::ItemIsUserCheckable);
                item->setCheckState(cursist->FEducatiefVerlof ? Qt::Checked : Qt::Unchecked);
            }
            FGrid->setItem(r, k, item);
        }
        for (int l = 0; l < FLessen->Count(); ++l) {
            const TParticipatie* p = cursist->fParticipaties->GetParticipatie(l);
            auto* item = new QTableWidgetItem(p->HeeftCode() ? QString(p->FCode) : QString());
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // Grey for a closed crossing wins over the colour of the code. A code that was stored
            // there is still shown as text.
            if (!p->fCanEdit)
                item->setBackground(grijs);
            else if (p->HeeftCode())
                item->setBackground(Kleur(FCodes->CodeColor(p->FCode)));
            FGrid->setItem(r, int(vast.size()) + l, item);
        }
    }
}

// --- the entry of one lesson moment

QList<TLesItem*> TVWOOverzichtParticipatiesForm::ParalleleLessen(const TLesItem* les) const
{
    // Finds lessons of another module at exactly the same day, start and end. 09:00-10:30 in two
    // modules is parallel; 09:00-10:00 beside 09:00-10:30 is not. Only lessons that passed the
    // filter are searched, so with a module chosen the result is empty.
    QList<TLesItem*> result;
    for (int l = 0; l < FLessen->Count(); ++l) {
        TLesItem* ander = FLessen->GetLes(l);
        if (ander != les && ander->fdatum == les->fdatum && ander->fvanuur == les->fvanuur
            && ander->ftotuur == les->ftotuur && ander->FIMVID != les->FIMVID)
            result << ander;
    }
    return result;
}

// Records one participation in the client data set as an append, an update or a delete. Nothing
// reaches the server before VoerIn applies the batch. The key of an appended record is not copied
// back to p, which is one reason why the lists are built again after saving.
void TVWOOverzichtParticipatiesForm::BewaarParticipatie(TParticipatie& p)
{
    TQumoClientDataSet& ds = *CDSParticipaties;
    if (p.FID == -1) {
        // Nothing stored and no code entered: there is nothing to write. This happens when a code
        // is set and taken away again in the dialog.
        if (!p.HeeftCode() || p.FCodeID == -1)
            return;
        ds.Append();
        ds.FieldByName(S("VWP_CODE_FK"))->SetValue(p.FCodeID);
        ds.FieldByName(S("VWP_LES_FK"))->SetValue(p.FLesID);
        ds.FieldByName(S("VWP_LEERLING_FK"))->SetValue(p.FLeerlingID);
        ds.Post();
    } else if (!p.FVerwijder) {
        if (ds.Locate(S("VWP_ID"), p.FID)) {
            ds.Edit();
            ds.FieldByName(S("VWP_CODE_FK"))->SetValue(p.FCodeID);
            ds.FieldByName(S("VWP_LES_FK"))->SetValue(p.FLesID);
            ds.FieldByName(S("VWP_LEERLING_FK"))->SetValue(p.FLeerlingID);
            ds.Post();
        }
    } else if (ds.Locate(S("VWP_ID"), p.FID)) {
        ds.Delete();
    }
    p.fChanged = false;
    p.FVerwijder = false;
}

// Runs the entry of one lesson from dialog to server. The lesson pointers stay valid until a
// FillGrid at the end or in the error path, so they are not used beyond it.
void TVWOOverzichtParticipatiesForm::VoerIn(int lesIndex)
{
    TLesItem* les = FLessen->GetLes(lesIndex);
    const QList<TLesItem*> parallel = ParalleleLessen(les);

    // The dialog gets copies with a single participation each, so cancelling leaves the lists
    // behind the grid untouched. Participants for whom the lesson is closed are left out.
    auto lijst = std::make_unique<TCursisten>();
    for (int c = 0; c < FCursisten->Count(); ++c) {
        const TCursistItem* cursist = FCursisten->GetCursist(c);
        const TParticipatie* p = cursist->fParticipaties->GetParticipatieVoorLes(les, FIsOpenKlas);
        if (!p || !p->fCanEdit)
            continue;
        TCursistItem* kopie = lijst->AddPersoon(*cursist);
        kopie->FIMVID = cursist->FIMVID;
        kopie->FVMVID = cursist->FVMVID;
        TParticipatie* pk = kopie->fParticipaties->Add();
        pk->FCode = p->FCode;
        pk->FCodeID = p->FCodeID;
        pk->FLeerlingID = cursist->FLLID;
        // The lesson ID comes from the participation and not from the clicked lesson, because the
        // changes are matched back on this ID below.
        pk->FLesID = p->FLesID;
        pk->FLes = p->FLes;
        pk->FID = p->FID;
    }

    auto* dialoog = new TTVWOIngaveParticipatiesDlg(this);
    // The form is the parent of the dialog and would otherwise keep it until it closes itself. The
    // guard also runs on the early return and on an exception, and the list read from the dialog
    // remains usable until the end of the method.
    const auto weg = qScopeGuard([dialoog] { dialoog->deleteLater(); });
    dialoog->Setup(les, std::move(lijst), FCodes.get(), FIsOpenKlas, FPrefs.ToonGeboortedatum, FPrefs.ToonRoepnaam,
                   !parallel.isEmpty());
    if (dialoog->exec() != QDialog::Accepted || !dialoog->IsChanged())
        return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto herstel = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const bool kopieer = dialoog->Kopieer();
    const TCursisten& ingave = dialoog->Cursisten();
    try {
        for (int c = 0; c < ingave.Count(); ++c) {
            const TCursistItem* invoer = ingave.GetCursist(c);
            // Index 0 is the only participation, as each copy got exactly one above.
            const TParticipatie* nieuw = invoer->fParticipaties->GetParticipatie(0);
            if (!nieuw->fChanged)
                continue;
            TCursistItem* cursist = FCursisten->SearchCursist(invoer->FLLID);
            TParticipatie* p = cursist ? cursist->fParticipaties->FindlesParticipatie(nieuw->FLesID) : nullptr;
            // Moves the new code to a participation and records it. A delete needs a stored
            // record: FID 40 with the code cleared is deleted, FID 40 with another code is
            // updated, and FID -1 with a code is appended. The same entry can go to several
            // participations, each keeping its own FID and lesson.
            const auto zet = [this, nieuw](TParticipatie& doel) {
                doel.FCode = nieuw->FCode;
                doel.FCodeID = nieuw->FCodeID;
                doel.FVerwijder = doel.FID != -1 && !nieuw->HeeftCode();
                doel.fChanged = true;
                BewaarParticipatie(doel);
            };
            // In an open class the participant must also have a career in the module variant of
            // the lesson on that day. This test stands apart from the copying below, so a parallel
            // lesson can still receive the code when this one does not.
            if (p && (!FIsOpenKlas || p->FHeeftLoopbaanOpDatumInVMV))
                zet(*p);
            if (!kopieer || !cursist)
                continue;
            if (FIsOpenKlas) {
                if (!p)
                    continue;
                // For an open class the parallel lessons are sought from the participant's own
                // lesson p, not from the clicked one. They must also belong to the same class and
                // to a variant in which the participant has a career that day.
                for (int i = 0; i < cursist->fParticipaties->Count(); ++i) {
                    TParticipatie* ander = cursist->fParticipaties->GetParticipatie(i);
                    const TLesItem* al = ander->FLes;
                    if (ander != p && al && p->FLes && al->fdatum == p->FLes->fdatum
                        && al->fvanuur == p->FLes->fvanuur && al->ftotuur == p->FLes->ftotuur
                        && al->FIMVID != p->FLes->FIMVID && al->FVWKID == p->FLes->FVWKID
                        && ander->FHeeftLoopbaanOpDatumInVMV)
                        zet(*ander);
                }
            } else {
                // In an ordinary class the parallel lessons of the clicked lesson are the same for
                // everyone, so the list made at the start is used, and a lesson closed to this
                // participant is skipped.
                for (const TLesItem* pl : parallel) {
                    TParticipatie* ander = cursist->fParticipaties->FindlesParticipatie(pl->FVWLID);
                    if (ander && ander->fCanEdit)
                        zet(*ander);
                }
            }
        }
        // Sends the collected changes together; 0 means that no error is tolerated.
        CDSParticipaties->ApplyUpdates(0);
    } catch (...) {
        // The pending changes must go before the data set is opened again. The participations in
        // memory already carry the new codes by now, so the grid is rebuilt from the stored data
        // before the error is passed on.
        CDSParticipaties->CancelUpdates();
        CDSParticipaties->Close();
        CDSParticipaties->Open();
        FillGrid();
        throw;
    }
    // Reading again gives the new records their keys, without which a second change would append
    // instead of update. Both data sets must be open before FillGrid, which does nothing
    // otherwise.
    CDSParticipaties->Close();
    CDSParticipaties->Open();
    CDSLessen->Close();
    CDSLessen->Open();
    FillGrid();
}

// --- the print

void TVWOOverzichtParticipatiesForm::DoOnGetPrintParams(QStringList& params)
{
    // Without a chosen module IMV_ID goes out as -1.
    params << S("IMV_ID=%1").arg(GekozenModule()) << S("VWK_ID=%1").arg(FKlas);
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TVWOOverzichtParticipatiesForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    // The print part is initialised before its manager is asked for. When there is still no
    // manager, the plain file name of the base class is used.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(":/adultcourses/attendance/reports")) : fileName;
}

// Writes the attendances of at most cBlok lessons to a data file for the report and returns false
// when the user cancels. The file holds heading rows, a row per participant and a row of totals,
// told apart by RecordType and ordered by Volgorde.
bool TVWOOverzichtParticipatiesForm::SchrijfAfwezigheden(const QString& fileName)
{
    int eerste = 0;
    int aantal = FLessen->Count();
    if (FLessen->Count() > cBlok) {
        QStringList items;
        for (int start = 0; start < FLessen->Count(); start += cBlok) {
            // The last block may be shorter. With 70 lessons the choices are 1 to 30, 31 to 60 and
            // 61 to 70; the third has index 2, so eerste becomes 60 and aantal 10.
            const int eind = std::min(start + cBlok, FLessen->Count()) - 1;
            items << S("Lessen %1 (%2) tot %3 (%4)")
                         .arg(start + 1)
                         .arg(KorteDatum(FLessen->GetLes(start)->fdatum))
                         .arg(eind + 1)
                         .arg(KorteDatum(FLessen->GetLes(eind)->fdatum));
        }
        TVWOSelecteerLessenDlg keuze(items, this);
        if (keuze.exec() != QDialog::Accepted || keuze.Keuze() < 0)
            return false;
        eerste = keuze.Keuze() * cBlok;
        aantal = std::min(cBlok, FLessen->Count() - eerste);
    }

    TDataSet ds;
    ds.SetName(S(cAfwezigheden));
    for (const char* naam : {"Volgorde", "RecordType", "VWK_ID", "IMV_ID", "VL_ID", "IU_ID", "LL_ID"})
        ds.FieldDefs().Add(S(naam), TFieldType::ftInteger);
    ds.FieldDefs().Add(S("LL_Naam"), TFieldType::ftString, 100);
    ds.FieldDefs().Add(S("LL_Voornaam"), TFieldType::ftString, 100);
    // Numbers from 1 with two digits, so index 0 is Afwezigheid01 and index 29 is Afwezigheid30.
    const auto kolom = [](int k) { return S("Afwezigheid%1").arg(k + 1, 2, 10, QLatin1Char('0')); };
    for (int k = 0; k < cBlok; ++k)
        ds.FieldDefs().Add(kolom(k), TFieldType::ftString, 100);
    ds.CreateDataSet();

    // Adds one heading row, with a text per lesson made by the given function. The negative order
    // numbers put the headings before the participants, which count from 0. Lesson columns past
    // aantal stay unset.
    const auto kopRecord = [&](int type, int volgorde, const std::function<QString(const TLesItem&)>& tekst) {
        ds.Append();
        ds.FieldByName(S("Volgorde"))->SetValue(volgorde);
        ds.FieldByName(S("RecordType"))->SetValue(type);
        ds.FieldByName(S("VWK_ID"))->SetValue(FKlas);
        for (const char* naam : {"IMV_ID", "IU_ID", "VL_ID", "LL_ID"})
            ds.FieldByName(S(naam))->SetValue(-1);
        for (int k = 0; k < aantal; ++k)
            ds.FieldByName(kolom(k))->SetValue(tekst(*FLessen->GetLes(eerste + k)));
        ds.Post();
    };
    kopRecord(1, -4, [this](const TLesItem& les) {
        return FPrefs.PrintLesgever ? KorteDatum(les.fdatum) + S(" ") + les.FLN : KorteDatum(les.fdatum);
    });
    kopRecord(2, -3, [](const TLesItem& les) {
        return S("%1 - %2").arg(les.fvanuur.toString(S("hh:mm")), les.ftotuur.toString(S("hh:mm"))) + S(" ") + les.FLN;
    });
    kopRecord(3, -2, [](const TLesItem& les) { return KorteDatum(les.fdatum) + S(" ") + les.FLN; });
    kopRecord(4, -1, [](const TLesItem& les) { return KorteDatum(les.fdatum) + S(" ") + les.FLN; });
    kopRecord(6, -1, [](const TLesItem& les) { return les.FLN; });

    // Counts the present participants per lesson while their rows are written, so the totals row
    // can only follow after the loop.
    QList<int> aanwezig(cBlok, 0);
    for (int c = 0; c < FCursisten->Count(); ++c) {
        const TCursistItem* cursist = FCursisten->GetCursist(c);
        ds.Append();
        ds.FieldByName(S("Volgorde"))->SetValue(c);
        ds.FieldByName(S("RecordType"))->SetValue(0);
        ds.FieldByName(S("VWK_ID"))->SetValue(FKlas);
        ds.FieldByName(S("IMV_ID"))->SetValue(-1);
        ds.FieldByName(S("VL_ID"))->SetValue(-1);
        ds.FieldByName(S("LL_ID"))->SetValue(cursist->FLLID);
        // The first career row supplies the name and IU_ID; a participant with more careers still
        // gets one row.
        for (const TLoopbaanRij& rij : std::as_const(FWerk)) {
            if (rij.LLID != cursist->FLLID)
                continue;
            ds.FieldByName(S("LL_Naam"))->SetValue(rij.Naam);
            ds.FieldByName(S("LL_Voornaam"))->SetValue(rij.Voornaam);
            ds.FieldByName(S("IU_ID"))->SetValue(rij.IUID);
            break;
        }
        for (int k = 0; k < aantal; ++k) {
            const TLesItem* les = FLessen->GetLes(eerste + k);
            const TParticipatie* p = cursist->fParticipaties->GetParticipatieVoorLes(les, FIsOpenKlas);
            QString tekst;
            // A star marks a lesson that does not apply to the participant, which differs from an
            // empty cell, where no code was entered.
            if (!p || !p->fCanEdit)
                tekst = S("*");
            else if (p->HeeftCode())
                tekst = QString(p->FCode).trimmed();
            // Only codes whose status is that of being present count, whatever letter the
            // institution gave them. A missing code is not counted as present.
            if (p && p->fCanEdit && p->HeeftCode()
                && FCodes->CodeStatus(p->FCode).toUpper() == S(cStatusAanwezig))
                ++aanwezig[k];
            ds.FieldByName(kolom(k))->SetValue(tekst);
        }
        ds.Post();
    }
    ds.Append();
    ds.FieldByName(S("Volgorde"))->SetValue(FCursisten->Count());
    ds.FieldByName(S("RecordType"))->SetValue(5);
    ds.FieldByName(S("VWK_ID"))->SetValue(FKlas);
    // Goes to cBlok and not to aantal, so columns without a lesson get "0" in this row.
    for (int k = 0; k < cBlok; ++k)
        ds.FieldByName(kolom(k))->SetValue(QString::number(aanwezig.at(k)));
    ds.Post();
    // Merges the appended rows into the data itself, so the file does not present them as pending
    // changes.
    ds.MergeChangeLog();
    QFile::remove(fileName);
    ds.SaveToFile(fileName);
    return true;
}

// --- the preferences

void TVWOOverzichtParticipatiesForm::PasDatumKeuzeToe()
{
    const QDate vandaag = Adminprefs::WerkDatum().date().isValid() ? QDate::currentDate() : QDate::currentDate();
    QDate van;
    QDate tot;
    // Each choice gives both bounds, or none in the default case, which then unchecks the boxes.
    // An unknown number from the settings also ends there.
    switch (FPrefs.DateChoice) {
    case vtfOPMaand:
        van = QDate(vandaag.year(), vandaag.month(), 1);
        // The last day is reached through the first of the next month, which handles month length
        // and leap years: in February 2024 it goes from 1 March back to the 29th.
        tot = van.addMonths(1).addDays(-1);
        break;
    case vtfOPWeek:
        // dayOfWeek runs from 1 for Monday to 7 for Sunday. On a Wednesday 1 - 3 goes back two
        // days to Monday, and six days further is Sunday.
        van = vandaag.addDays(1 - vandaag.dayOfWeek());
        tot = van.addDays(6);
        break;
    case vtfOP15:
        van = vandaag.addDays(-15);
        tot = vandaag.addDays(15);
        break;
    default:
        break;
    }
    FVanAan->setChecked(van.isValid());
    FTotAan->setChecked(tot.isValid());
    if (van.isValid())
        FVan->setDate(van);
    if (tot.isValid())
        FTot->setDate(tot);
}

// Takes over the preferences and resets the date bounds to the chosen period, which replaces dates
// the user had entered. The grid is not drawn here; the new columns and headings appear with the
// next FillGrid.
void TVWOOverzichtParticipatiesForm::SetPrefs(const TPrefs& prefs)
{
    FPrefs = prefs;
    PasDatumKeuzeToe();
    FAfstand->setChecked(FPrefs.ToonAfstandslesmomenten);
    UpdateKnoppen();
}

void TVWOOverzichtParticipatiesForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // The choices are stored as numbers, so renumbering their enumerators would change the meaning
    // of settings already saved. The key names have to match those read in
    // DoRestoreQumoFormSettings.
    ini.WriteInteger(section, S("DateChoice"), FPrefs.DateChoice);
    ini.WriteInteger(section, S("HeaderChoice"), FPrefs.HeaderChoice);
    ini.WriteBool(section, S("ToonAfstandslesmomenten"), FPrefs.ToonAfstandslesmomenten);
    ini.WriteBool(section, S("ToonRoepnaam"), FPrefs.ToonRoepnaam);
    ini.WriteBool(section, S("ToonGeboortedatum"), FPrefs.ToonGeboortedatum);
    ini.WriteBool(section, S("PrintLesgever"), FPrefs.PrintLesgever);
    ini.WriteInteger(section, S("Breedte"), FPrefs.Breedte);
}

void TVWOOverzichtParticipatiesForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    TPrefs prefs;
    prefs.DateChoice = ini.ReadInteger(section, S("DateChoice"), 0);
    prefs.HeaderChoice = ini.ReadInteger(section, S("HeaderChoice"), 0);
    prefs.ToonAfstandslesmomenten = ini.ReadBool(section, S("ToonAfstandslesmomenten"), false);
    prefs.ToonRoepnaam = ini.ReadBool(section, S("ToonRoepnaam"), false);
    prefs.ToonGeboortedatum = ini.ReadBool(section, S("ToonGeboortedatum"), false);
    prefs.PrintLesgever = ini.ReadBool(section, S("PrintLesgever"), false);
    prefs.Breedte = ini.ReadInteger(section, S("Breedte"), 0);
    // Handed over as one set through SetPrefs, so that the date bounds and the check box follow
    // the restored values.
    SetPrefs(prefs);
}

TSettingsFrameClass TVWOOverzichtParticipatiesForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TVWOOverzichtParticipatiesPrefsFrame>(S("TVWOOverzichtParticipatiesPrefsFrame"));
}

// --- the per-teacher screen

TVWOOverzichtParticipatiesPerLeerkrachtForm::TVWOOverzichtParticipatiesPerLeerkrachtForm(QWidget* parent)
    : TVWOOverzichtParticipatiesForm(parent)
{
    // The base constructor has already run, so these replace its caption and default browser. The
    // tab caption and the behaviour are inherited.
    SetCaption(S("VWO Hulpschermen: Klassikaal ingave participaties per leerkracht"));
    SetDefaultBrowserForm(S("TBrowseVWOKlasParticipatiesLeerkrachtForm"));
}

// --- the choice of the lessons to print

TVWOSelecteerLessenDlg::TVWOSelecteerLessenDlg(const QStringList& items, QWidget* parent)
    : TQumoDlg(parent)
{
    setObjectName(S("TVWOSelecteerLessenDlg"));
    setWindowTitle(S("Selecteer de af te drukken lessen"));
    auto* layout = new QVBoxLayout(this);
    FLijst = Named<QListWidget>(S("LBLessen"), this);
    FLijst->addItems(items);
    // With the first block selected, OK gives a usable choice at once.
    if (!items.isEmpty())
        FLijst->setCurrentRow(0);
    connect(FLijst, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    layout->addWidget(FLijst, 1);
    AddOkButton();
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}

int TVWOSelecteerLessenDlg::Keuze() const
{
    // The row equals the block number, as the items were added in order; SchrijfAfwezigheden
    // multiplies it by cBlok. Without a selection it is -1, which is refused there.
    return FLijst->currentRow();
}

// --- the preference tab

TVWOOverzichtParticipatiesPrefsFrame::TVWOOverzichtParticipatiesPrefsFrame(QWidget* parent)
    : TFormSettingsFrame(parent)
{
    setObjectName(S("TVWOOverzichtParticipatiesPrefsFrame"));
    auto* layout = new QVBoxLayout(this);
    auto* kop = new QGroupBox(S("Kolomhoofding samenstellen uit:"), this);
    auto* kopLayout = new QVBoxLayout(kop);
    FKort = Named<QRadioButton>(S("RBKort"), S("datum, module afkorting"), kop);
    FLang = Named<QRadioButton>(S("RBLang"), S("datum, module afkorting, uur"), kop);
    kopLayout->addWidget(FKort);
    kopLayout->addWidget(FLang);
    layout->addWidget(kop);
    auto* datum = new QGroupBox(S("Van-tot datum:"), this);
    auto* datumLayout = new QVBoxLayout(datum);
    // The position of a text is the number stored as DateChoice, so the order must follow the
    // enumerators that PasDatumKeuzeToe switches on.
    const char* keuzes[] = {"begin-einde huidige maand", "begin-einde huidige week", "leeg",
                            "vandaag - en + 15 dagen "};
    for (int i = 0; i < 4; ++i) {
        FDatum[i] = Named<QRadioButton>(S("RBDatum%1").arg(i), S(keuzes[i]), datum);
        datumLayout->addWidget(FDatum[i]);
    }
    layout->addWidget(datum);
    const auto vink = [this, layout](const char* caption, const char* naam) {
        auto* box = Named<QCheckBox>(S(naam), S(caption), this);
        layout->addWidget(box);
        return box;
    };
    FRoepnaam = vink("Roepnaam tonen", "CBRoepnaam");
    FGeboortedatum = vink("Geboortedatum tonen", "CBGeboortedatum");
    FLesgever = vink("Lesgever afdrukken", "CBLesgever");
    FAfstand = vink("Afstands-lesmomenten tonen", "CBAfstand");
    auto* breedte = new QHBoxLayout;
    breedte->addWidget(new QLabel(S("Kolom breedte"), this));
    FBreedte = Named<QSpinBox>(S("SEBreedte"), this);
    // The minimum of 0 has to remain possible, since it selects the automatic width.
    FBreedte->setRange(0, 1000);
    breedte->addWidget(FBreedte);
    layout->addLayout(breedte);
    layout->addStretch(1);
}

QString TVWOOverzichtParticipatiesPrefsFrame::GetTabCaption()
{
    return S("VWO Overzicht Participaties");
}

// Reads the widgets into a new set of preferences without touching the form. Save and Modified
// both go through it, so a new preference needs its line here, in Load and in the comparison of
// Modified.
TVWOOverzichtParticipatiesForm::TPrefs TVWOOverzichtParticipatiesPrefsFrame::Waarden() const
{
    TVWOOverzichtParticipatiesForm::TPrefs prefs;
    prefs.HeaderChoice = FKort->isChecked() ? TVWOOverzichtParticipatiesForm::hfOPKort
                                            : TVWOOverzichtParticipatiesForm::hfOPLang;
    // When no button is checked, which happens after an unknown stored number, DateChoice keeps
    // the default of TPrefs.
    for (int i = 0; i < 4; ++i)
        if (FDatum[i]->isChecked())
            prefs.DateChoice = i;
    prefs.ToonRoepnaam = FRoepnaam->isChecked();
    prefs.ToonGeboortedatum = FGeboortedatum->isChecked();
    prefs.PrintLesgever = FLesgever->isChecked();
    prefs.ToonAfstandslesmomenten = FAfstand->isChecked();
    prefs.Breedte = FBreedte->value();
    return prefs;
}

void TVWOOverzichtParticipatiesPrefsFrame::Load()
{
    auto* form = FormAs<TVWOOverzichtParticipatiesForm>();
    // Without a form of this type the tab shows the defaults, and Save does nothing.
    const TVWOOverzichtParticipatiesForm::TPrefs prefs = form ? form->Prefs() : TVWOOverzichtParticipatiesForm::TPrefs();
    FKort->setChecked(prefs.HeaderChoice == TVWOOverzichtParticipatiesForm::hfOPKort);
    // Anything but the short heading counts as long, the same division FillGrid makes, so one of
    // the two buttons is always set.
    FLang->setChecked(prefs.HeaderChoice != TVWOOverzichtParticipatiesForm::hfOPKort);
    for (int i = 0; i < 4; ++i)
        FDatum[i]->setChecked(prefs.DateChoice == i);
    FRoepnaam->setChecked(prefs.ToonRoepnaam);
    FGeboortedatum->setChecked(prefs.ToonGeboortedatum);
    FLesgever->setChecked(prefs.PrintLesgever);
    FAfstand->setChecked(prefs.ToonAfstandslesmomenten);
    FBreedte->setValue(prefs.Breedte);
}

void TVWOOverzichtParticipatiesPrefsFrame::Save()
{
    if (auto* form = FormAs<TVWOOverzichtParticipatiesForm>())
        form->SetPrefs(Waarden());
}

bool TVWOOverzichtParticipatiesPrefsFrame::Modified()
{
    auto* form = FormAs<TVWOOverzichtParticipatiesForm>();
    if (!form)
        return false;
    // Compares what the widgets say now with what the form uses, so a value changed and put back
    // does not count as modified.
    const auto a = Waarden();
    const auto& b = form->Prefs();
    return a.DateChoice != b.DateChoice || a.HeaderChoice != b.HeaderChoice
           || a.ToonAfstandslesmomenten != b.ToonAfstandslesmomenten || a.ToonRoepnaam != b.ToonRoepnaam
           || a.ToonGeboortedatum != b.ToonGeboortedatum || a.PrintLesgever != b.PrintLesgever
           || a.Breedte != b.Breedte;
}
