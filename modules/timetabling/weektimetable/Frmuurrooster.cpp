/*
 * Shows the timetable of one staff member for one week and changes it through a wizard. The master
 * record supplies the school year and the A/B week masks; from these come the list of weeks and a
 * filter on CDSTijden. FillGrid() then copies the rows that fall in the week into FRooster, which
 * TDagGrid paints, while TWeekBalk draws the month and week bars. Choosing a schema defines the
 * slots and choosing a person opens the records; both end in FillGrid(). A double click opens the
 * wizard, and DoeActie() turns its answer into record changes before the grid is filled again.
 */
#include "Frmuurrooster.h"

#include "Screenrights.h"
#include "Schermdelen.h"
#include "Dlglesuurwizard.h"
#include "Uurroostergrid.h"

#include "comn/Qumoutils.h"
#include "Adminprefs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Weekrooster;

namespace {

constexpr auto cTijdenProvider = "DSPLesverdelingTijden";
constexpr auto cDetailsProvider = "DSPLesverdelingDetailsVoorPS";
constexpr auto cPersoneelProvider = "DSPPSUsedInLesverdeling";
constexpr auto cUurschemaProvider = "DSPSelectUurschemaRooster";
constexpr auto cUrenProvider = "DSPSelectLesuurVoorSchema";
constexpr auto cLokalenProvider = "DSPLVSelectLokalen";
constexpr auto cSchooljarenProvider = "DSPSelectSJ";

const QColor cBalkKleur(0xF7, 0xF7, 0xF7); // 16250871

QString Datum(const QDate& d)
{
    return d.toString(S("dd/MM/yyyy"));
}

// Reads a time stored as text. "08:30:00" is cut to "08:30"; "8:30" fails the two-digit format and
// is read by the second one. Null or unreadable text gives an invalid QTime.
QTime Tijd(const TField* f)
{
    if (!f || f->IsNull())
        return QTime();
    const QString tekst = f->AsString().trimmed();
    QTime t = QTime::fromString(tekst.left(5), S("HH:mm"));
    if (!t.isValid())
        t = QTime::fromString(tekst, S("H:mm"));
    return t;
}

QString TijdTekst(const QTime& t)
{
    return t.toString(S("HH:mm"));
}

// A null field becomes an invalid date, which callers test with isValid().
QDate DatumVan(const TField* f)
{
    return f && !f->IsNull() ? f->AsDate() : QDate();
}

// A date edit's "date zero".
bool IsLeeg(const QDate& d)
{
    return !d.isValid() || d == QDate(1899, 12, 30);
}

} // namespace

// --- the day grid

TDagGrid::TDagGrid(TUurroosterForm* form, QWidget* parent) : QWidget(parent), FForm(form)
{
    setMinimumSize(400, 250);
    setMouseTracking(false);
    // Width of the numbered tabs at the right of a cell that holds several lessons; painting and
    // mouse clicks must both use it.
    FTabWidth = 3 * fontMetrics().horizontalAdvance(S("2"));
}

int TDagGrid::Kolommen() const
{
    return FForm->Rooster().Dagen();
}

// Row 0 holds the day headings, so lesson hour r of the schema, counted from 0, is on row r + 1.
int TDagGrid::Rijen() const
{
    return 1 + FForm->Rooster().Uren();
}

// Divides the widget into cells without gaps by handing the leftover pixels to the first columns
// and rows. A width of 403 with 5 columns gives 80 each and 3 over: columns 0 to 2 are 81 wide,
// and column 3 starts at 3 * 80 + 3 = 243.
QRect TDagGrid::CelRect(int col, int row) const
{
    const int kolommen = std::max(1, Kolommen());
    const int rijen = std::max(1, Rijen());
    const int w = width() / kolommen;
    const int h = height() / rijen;
    // The first columns and rows are one pixel larger to fill the area.
    const int extraW = width() - w * kolommen;
    const int extraH = height() - h * rijen;
    const int x = col * w + std::min(col, extraW);
    const int y = row * h + std::min(row, extraH);
    return QRect(x, y, w + (col < extraW ? 1 : 0), h + (row < extraH ? 1 : 0));
}

// Searches with the same CelRect() that painting uses, so a hit matches what is on screen. Outside
// the cells col and row keep their values.
bool TDagGrid::CelBij(const QPoint& p, int& col, int& row) const
{
    for (int c = 0; c < Kolommen(); ++c)
        for (int r = 0; r < Rijen(); ++r)
            if (CelRect(c, r).contains(p)) {
                col = c;
                row = r;
                return true;
            }
    return false;
}

void TDagGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const TDagRooster& rooster = FForm->Rooster();
    const int lijn = FForm->GeselecteerdeLijn();
    // At least one heading is drawn even without columns, as KopTekst() puts its hint about
    // choosing a schema there.
    for (int col = 0; col < std::max(1, Kolommen()); ++col) {
        const QRect kop = CelRect(col, 0);
        p.fillRect(kop, palette().button());
        p.drawRect(kop.adjusted(0, 0, -1, -1));
        p.drawText(kop, Qt::AlignCenter, FForm->KopTekst(col));
    }
    for (int col = 0; col < Kolommen(); ++col)
        for (int row = 0; row < rooster.Uren(); ++row) {
            const QRect cel = CelRect(col, row + 1);
            p.setPen(palette().color(QPalette::Mid));
            p.drawRect(cel.adjusted(0, 0, -1, -1));
            const TInfo& info = rooster.Info(col, row);
            const QDate datum = FForm->WeekVan().addDays(col);
            // A cross marks a cell where no lesson can be placed: the schema has no such hour that
            // day, or the day is outside the school year, as Monday 31 August 2026 is for the year
            // from 1 September.
            if (!info.HeeftUur() || datum < FForm->StartSchooljaar() || datum > FForm->EindeSchooljaar()) {
                p.setPen(QPen(QColor(Qt::lightGray), 1, Qt::DotLine));
                p.drawLine(cel.topLeft(), cel.bottomRight());
                p.drawLine(cel.topRight(), cel.bottomLeft());
                continue;
            }
            QRect inhoud = cel.adjusted(2, 2, -2, -2);
            // Keeps the text clear of the tabs, which appear from two lessons on.
            if (info.uuraantal >= 2)
                inhoud.setRight(inhoud.right() - FTabWidth);
            // uurcurrent counts from 1, with 0 for no lesson, hence the - 1.
            const TUur* les = info.uurcurrent > 0 ? &info.uur[static_cast<std::size_t>(info.uurcurrent - 1)] : nullptr;
            QFont font = p.font();
            // Bold marks lessons that belong to the detail line selected in the lower grid. The
            // schema view shows no lessons, so nothing is bold there.
            font.setBold(les && les->LTDID == lijn && FForm->Weergave() != TUurroosterForm::wvUurschema);
            p.setFont(font);
            p.setPen(palette().color(QPalette::Text));
            p.drawText(inhoud, Qt::AlignCenter, FForm->CelTekst(col, row));
            // The letter tells an A or B lesson from one without a fixed letter, which gets none.
            if (les && FForm->Weergave() != TUurroosterForm::wvUurschema && (les->Week == wWeekA || les->Week == wWeekB))
                p.drawText(inhoud, Qt::AlignLeft | Qt::AlignTop, les->Week == wWeekA ? S("A") : S("B"));
            if (info.uuraantal >= 2) {
                const int h = cel.height() / info.uuraantal;
                for (int i = 0; i < info.uuraantal; ++i) {
                    const QRect tab(cel.right() - FTabWidth, cel.top() + i * h, FTabWidth, h);
                    QFont tf = p.font();
                    tf.setBold(info.uur[static_cast<std::size_t>(i)].LTDID == lijn);
                    p.setFont(tf);
                    // The current lesson's tab gets just its right edge, so it looks joined to the
                    // cell; the others get a full frame.
                    if (i + 1 == info.uurcurrent)
                        p.drawLine(tab.topRight(), tab.bottomRight());
                    else
                        p.drawRect(tab.adjusted(0, 0, -1, -1));
                    p.drawText(tab, Qt::AlignCenter, QString::number(i + 1));
                }
            }
        }
    // Row 0 is the heading and can't be selected. The column is checked because a new schema may
    // have fewer days than the one in which the cell was clicked.
    if (FRow > 0 && FCol < Kolommen()) {
        p.setPen(QPen(QColor(0x87, 0xCE, 0xEB), 1, Qt::DashLine));
        p.drawRect(CelRect(FCol, FRow).adjusted(1, 1, -2, -2));
    }
}

// Selects the clicked cell and, on a tab, makes that lesson the current one. The choice is kept in
// FRooster, where CelTekst() and OpenWizard() read it.
void TDagGrid::mousePressEvent(QMouseEvent* event)
{
    int col = 0;
    int row = 0;
    if (!CelBij(event->position().toPoint(), col, row) || row == 0)
        return;
    FCol = col;
    FRow = row;
    TInfo& info = FForm->Rooster().Info(col, row - 1);
    const QRect cel = CelRect(col, row);
    if (info.uuraantal >= 2 && event->position().x() >= cel.right() - FTabWidth) {
        const int h = cel.height() / info.uuraantal;
        // In a cell 61 high with 3 lessons a tab is 20 high: 45 pixels down gives 45 / 20 + 1 = 3.
        // The last pixel would give 4, so the result is clamped; the max() guards against dividing
        // by 0 in a very low cell.
        info.uurcurrent = std::clamp(static_cast<int>(event->position().y() - cel.top()) / std::max(1, h) + 1, 1,
                                     info.uuraantal);
    }
    update();
}

void TDagGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    int col = 0;
    int row = 0;
    if (!CelBij(event->position().toPoint(), col, row) || row == 0)
        return;
    FCol = col;
    FRow = row;
    if (OnDblClick)
        OnDblClick(col, row - 1);
}

// --- the week and month bars

TWeekBalk::TWeekBalk(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt reports mouse moves only while a button is down, and OnHover would stay
    // silent.
    setMouseTracking(true);
    setFixedHeight(fontMetrics().height() + 6);
}

void TWeekBalk::SetTeksten(const QStringList& teksten)
{
    FTeksten = teksten;
    update();
}

// Both edges come from the same formula, so neighbouring cells meet exactly and the last one ends
// at the full width. With 53 weeks on 1000 pixels, cell 0 runs from 0 to 18 and cell 1 from 18 to
// 37. The product is taken in 64 bits to avoid overflow.
QRect TWeekBalk::CelRect(int index) const
{
    const int n = std::max<qsizetype>(1, FTeksten.size());
    const int x0 = static_cast<int>(static_cast<qint64>(width()) * index / n);
    const int x1 = static_cast<int>(static_cast<qint64>(width()) * (index + 1) / n);
    return QRect(x0, 0, x1 - x0, height());
}

// Returns -1 when no cell is hit, which the click handler ignores and the hover handler uses to
// clear its text.
int TWeekBalk::IndexBij(const QPoint& p) const
{
    for (qsizetype i = 0; i < FTeksten.size(); ++i)
        if (CelRect(static_cast<int>(i)).contains(p))
            return static_cast<int>(i);
    return -1;
}

void TWeekBalk::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Months are written in full if "september" fits in the first cell, and otherwise shortened in
    // the whole bar, so the two styles don't mix.
    const bool voluit = !FMaanden || FTeksten.isEmpty() ||
                        fontMetrics().horizontalAdvance(S("september")) < CelRect(0).width();
    for (qsizetype i = 0; i < FTeksten.size(); ++i) {
        const QRect cel = CelRect(static_cast<int>(i));
        p.fillRect(cel, i % 2 == 0 ? QColor(Qt::lightGray) : cBalkKleur);
        // In month mode the texts themselves are ignored; their number alone sets how many months
        // are drawn.
        const QString tekst = FMaanden ? MaandNaam(static_cast<int>(i), voluit) : FTeksten[i];
        p.drawText(cel, Qt::AlignCenter, tekst);
    }
}

void TWeekBalk::mousePressEvent(QMouseEvent* event)
{
    const int index = IndexBij(event->position().toPoint());
    if (index >= 0 && OnClick)
        OnClick(index);
}

void TWeekBalk::mouseMoveEvent(QMouseEvent* event)
{
    if (OnHover)
        OnHover(IndexBij(event->position().toPoint()));
}

void TWeekBalk::leaveEvent(QEvent*)
{
    // Leaving the bar counts as hovering over no cell, so the label doesn't keep the last week.
    if (OnHover)
        OnHover(-1);
}

// --- the screen

TUurroosterForm::TUurroosterForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Lesverdeling weekrooster"));
    SetTabCaption(S("Weekrooster"));
    SetGroup(S("Lesverdeling"));
    SetRightsKey(S("TUurroosterForm"));
    SetDefaultBrowserForm(S("TLesVerdelingForm"));
    // Every change goes through the wizard.
    Screenrights::NoRecordChanges(*this);

    CDSSelectSJ = CreateClientDataSet(S(cSchooljarenProvider), S("CDSSelectSJ"));
    CDSSelectSJ->SetReadOnly(true);

    CDSPersoneel = CreateClientDataSet(S(cPersoneelProvider), S("CDSPersoneel"));
    CDSPersoneel->SetReadOnly(true);
    // A private copy of the staff list without a provider. The calculated fields search in it,
    // which leaves the cursor of CDSPersoneel, used by the staff lookup, where it is.
    CDSLookupPersoneel = CreateClientDataSet(QString(), S("CDSLookupPersoneel"));
    CDSPersoneel->AfterOpen = [this](TDataSet&) { CDSLookupPersoneel->LoadFromPacket(CDSPersoneel->ToPacket()); };
    DSPersoneel = CreateDataSource(CDSPersoneel);

    CDSSelectLokaal = CreateClientDataSet(S(cLokalenProvider), S("CDSSelectLokaal"));
    CDSSelectLokaal->SetReadOnly(true);
    CDSSelectLokaal->Sort(S("IS_CODE;VP_CODE;LK_CODE"));
    DSSelectLokaal = CreateDataSource(CDSSelectLokaal);

    CDSSelectUurschema = CreateClientDataSet(S(cUurschemaProvider), S("CDSSelectUurschema"));
    CDSSelectUurschema->SetReadOnly(true);
    // Hides schemas without lesson hours, which would give an empty grid.
    CDSSelectUurschema->SetFilter(S("IP_AANTALLESUREN > 0"));
    CDSSelectUurschema->SetFiltered(true);
    DSSelectUurschema = CreateDataSource(CDSSelectUurschema);
    CDSUren = CreateClientDataSet(S(cUrenProvider), S("CDSUren"));
    CDSUren->SetReadOnly(true);

    CDSLTDetails = CreateClientDataSet(S(cDetailsProvider), S("CDSLTDetails"));
    CDSLTDetails->SetReadOnly(true);
    CDSLTDetails->AddCalcField(S("Groeptype"), TFieldType::ftString, 20);
    CDSLTDetails->OnCalcFields = [](TDataSet& d) {
        static const char* const typen[] = {"Klas", "Klasgroep", "Leseenheid", "Leerlinggroep"};
        TField* type = d.FieldByName(S("LTD_GROEPTYPE"));
        // Null and values outside the table both end as an empty group type, so typen is not read
        // out of range.
        const int t = type->IsNull() ? -1 : type->AsInteger();
        d.FieldByName(S("Groeptype"))->SetAsString(t >= 0 && t <= 3 ? S(typen[t]) : QString());
    };
    // A second copy of the detail lines, refilled at each opening. FillGrid() searches here
    // because the current row of CDSLTDetails is the line the user selected, and moving it would
    // change the selection.
    CDSLookupLTD = CreateClientDataSet(QString(), S("CDSLookupLTD"));
    CDSLTDetails->AfterOpen = [this](TDataSet& d) {
        d.SetDisplayLabels({{"LTD_UREN", "Uren"},
                            {"LTD_URENEXTRA", "Uren extra"},
                            {"LTD_GROEPNAAM", "Groep naam"},
                            {"LTV_VAN", "Vervangen van"},
                            {"LTV_TOT", "Vervangen tot"},
                            {"LTV_AANTALUREN", "Vervangen aantal uren"},
                            {"IV_CODE", "Vak code"},
                            {"IV_NAAMGEBRUIKER", "Vak omschrijving"},
                            {"PS_CODE", "PS code"},
                            {"PS_VOORNAAM", "Voornaam"},
                            {"PS_NAAM", "Naam"},
                            {"V_CODE", "Vervanger code"},
                            {"V_NAAM", "Vervanger naam"},
                            {"V_VOORNAAM", "Vervanger voornaam"},
                            {"LTD_ID", "Lijn ID"}});
        d.SetGridCaptions({{"LTV_AANTALUREN", "Vervangen"}});
        d.HideFields({"LTD_FLAGS", "LTD_GROEPTYPE", "LTD_GROEP_FK", "LTV_ID", "PS_ID", "IV_ID", "LK_ID", "LK_CODE",
                      "LK_OMSCHRIJVING", "V_ID"});
        for (const char* datum : {"LTV_VAN", "LTV_TOT"})
            d.FieldByName(S(datum))->SetDisplayFormat(S("dd/mm/yyyy"));
        CDSLookupLTD->LoadFromPacket(CDSLTDetails->ToPacket());
    };
    DSLTDetails = CreateDataSource(CDSLTDetails);
    // Selecting another line changes which lessons are bold, so the grid is repainted. The check
    // is needed while the constructor has not yet created GDagen.
    DSLTDetails->OnDataChange = [this](TDataSource&, TField*) {
        if (GDagen)
            GDagen->update();
    };

    CDSTijden = CreateClientDataSet(S(cTijdenProvider), S("CDSTijden"));
    CDSTijden->SetIDField(S("LTI_ID"));
    CDSTijden->AddCalcField(S("LTI_WEEKDAG"), TFieldType::ftString, 20);
    CDSTijden->AddCalcField(S("LTI_Persnaam"), TFieldType::ftString, 120);
    CDSTijden->AddCalcField(S("LTI_PersCode"), TFieldType::ftString, 20);
    CDSTijden->AddCalcField(S("LTI_LokaalCode"), TFieldType::ftString, 20);
    CDSTijden->AddCalcField(S("LTI_LokaalOmschrijving"), TFieldType::ftString, 100);
    // Adds names to a time row from the other lists. If a list is closed or the key isn't found,
    // the texts become empty, so a row never shows values from another one.
    CDSTijden->OnCalcFields = [this](TDataSet& d) {
        TField* dag = d.FieldByName(S("LTI_DAG"));
        d.FieldByName(S("LTI_WEEKDAG"))->SetAsString(dag->IsNull() ? QString() : DagNaam(dag->AsInteger()));
        TField* ps = d.FieldByName(S("LTI_PERSONEEL_FK"));
        QString naam;
        QString code;
        if (!ps->IsNull() && CDSLookupPersoneel->Active() && CDSLookupPersoneel->Locate(S("PS_ID"), ps->Value())) {
            naam = S("%1 %2").arg(CDSLookupPersoneel->FieldByName(S("PS_VOORNAAM"))->AsString(),
                                  CDSLookupPersoneel->FieldByName(S("PS_NAAM"))->AsString());
            code = CDSLookupPersoneel->FieldByName(S("PS_CODE"))->AsString();
        }
        d.FieldByName(S("LTI_Persnaam"))->SetAsString(naam);
        d.FieldByName(S("LTI_PersCode"))->SetAsString(code);
        TField* lk = d.FieldByName(S("LTI_LOKAAL_FK"));
        QString lkCode;
        QString lkOmschrijving;
        if (!lk->IsNull() && CDSSelectLokaal->Active()) {
            const QVariant rij = CDSSelectLokaal->Lookup(S("LK_ID"), lk->Value(), S("LK_CODE;LK_OMSCHRIJVING"));
            const QVariantList waarden = rij.toList();
            // Two columns were asked for, so a result of another size means no room was found.
            if (waarden.size() == 2) {
                lkCode = waarden[0].toString();
                lkOmschrijving = waarden[1].toString();
            }
        }
        d.FieldByName(S("LTI_LokaalCode"))->SetAsString(lkCode);
        d.FieldByName(S("LTI_LokaalOmschrijving"))->SetAsString(lkOmschrijving);
    };
    CDSTijden->AfterOpen = [this](TDataSet& d) {
        d.SetDisplayLabels({{"LTI_GELDIGVAN", "Geldig vanaf"},
                            {"LTI_GELDIGTOT", "Geldig tot"},
                            {"LTI_PERSONEEL_FK", "Lesgever ID"},
                            {"LTI_DAG", "Weekdag"}});
        for (const char* datum : {"LTI_GELDIGVAN", "LTI_GELDIGTOT"})
            d.FieldByName(S(datum))->SetDisplayFormat(S("dd/mm/yyyy"));
        // SetFilter() on the form may run while this dataset is closed, and then just stores the
        // text; here it is applied after opening.
        if (!FFilter.isEmpty()) {
            d.SetFilter(FFilter);
            d.SetFiltered(true);
        }
    };
    CDSTijden->BeforePost = [this](TDataSet& d) { BeforePostTijd(d); };
    // DoeActie() sets FZonderRefresh while it makes several changes and fills the grid itself at
    // the end. Other changes refresh at once.
    CDSTijden->AfterPost = [this](TDataSet&) {
        if (!FZonderRefresh)
            FillGrid();
    };
    CDSTijden->AfterDelete = [this](TDataSet&) {
        if (!FZonderRefresh)
            FillGrid();
    };
    DSTijden = CreateDataSource(CDSTijden);
    SetMainDataSource(DSTijden);

    // the controls
    auto* layout = new QVBoxLayout(this);
    auto* keuzes = new QHBoxLayout;
    LUPersoneel = Schermdelen::Keuze(this, "LUPersoneel", CDSPersoneel, "PS_ID", "PS_CODE");
    LUPersoneel->OnChange = [this] { PersoneelGekozen(); };
    keuzes->addWidget(new QLabel(S("Personeelslid"), this));
    keuzes->addWidget(LUPersoneel, 1);
    LUUurschema = Schermdelen::Keuze(this, "LUUurschema", CDSSelectUurschema, "IP_ID", "IP_CODE");
    LUUurschema->OnChange = [this] { UurschemaGekozen(); };
    keuzes->addWidget(new QLabel(S("Uurschema"), this));
    keuzes->addWidget(LUUurschema, 1);
    CBWeergave = new QComboBox(this);
    CBWeergave->setObjectName(S("CBWeergave"));
    CBWeergave->addItems({S("vak+leerlingen+lokaal"), S("uren"), S("uurschema"), S("geldig van-tot")});
    connect(CBWeergave, &QComboBox::currentIndexChanged, this, [this] {
        if (GDagen)
            GDagen->update();
    });
    keuzes->addWidget(CBWeergave);
    layout->addLayout(keuzes);

    auto* weekRij = new QHBoxLayout;
    BVorige = Schermdelen::Knop(this, S("<<"), "BVorige", [this] { VorigeWeek(); });
    BVolgende = Schermdelen::Knop(this, S(">>"), "BVolgende", [this] { VolgendeWeek(); });
    LWeek = new QLabel(this);
    LWeek->setObjectName(S("LWeek"));
    LWeekAB = new QLabel(this);
    LWeekAB->setObjectName(S("LWeekAB"));
    LHover = new QLabel(this);
    LHover->setObjectName(S("LHover"));
    weekRij->addWidget(BVorige);
    weekRij->addWidget(LWeek, 1);
    weekRij->addWidget(LWeekAB);
    weekRij->addWidget(LHover);
    weekRij->addWidget(BVolgende);
    layout->addLayout(weekRij);

    BMaanden = new TWeekBalk(this);
    BMaanden->setObjectName(S("BMaanden"));
    BMaanden->SetMaanden(true);
    // Twelve empty texts: the bar needs their number and takes the names from MaandNaam().
    BMaanden->SetTeksten(QStringList(12, QString()));
    layout->addWidget(BMaanden);
    BWeken = new TWeekBalk(this);
    BWeken->setObjectName(S("BWeken"));
    BWeken->OnClick = [this](int index) { RunUserAction([this, index] { KiesWeek(index); }); };
    BWeken->OnHover = [this](int index) {
        // Covers -1 from outside the cells.
        if (index < 0 || index >= FWekenInfo.size())
            LHover->clear();
        else
            LHover->setText(S("%1-%2").arg(Datum(FWekenInfo[index].Maandag), Datum(FWekenInfo[index].Zondag)));
    };
    layout->addWidget(BWeken);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    GDagen = new TDagGrid(this, splitter);
    GDagen->setObjectName(S("GDagen"));
    GDagen->OnDblClick = [this](int col, int row) { RunUserAction([this, col, row] { OpenWizard(col, row); }); };
    splitter->addWidget(GDagen);
    auto* onder = new QWidget(splitter);
    auto* onderLayout = new QVBoxLayout(onder);
    onderLayout->setContentsMargins(0, 0, 0, 0);
    LTotaal = new QLabel(S("Totaal volume uren:"), onder);
    LTotaal->setObjectName(S("LTotaal"));
    onderLayout->addWidget(LTotaal);
    GLijnen = Schermdelen::Grid(onder, "GLijnen", DSLTDetails);
    GLijnen->SetReadOnly(true);
    onderLayout->addWidget(GLijnen, 1);
    splitter->addWidget(onder);
    layout->addWidget(splitter, 1);
    // No week is set yet, so both buttons start disabled.
    UpdateKnoppen();
}

int TUurroosterForm::Weergave() const
{
    // The position in the combo box is used directly as the view, so the items must keep the order
    // of the wv values.
    return CBWeergave ? CBWeergave->currentIndex() : wvVakLeerlingenLokaal;
}

int TUurroosterForm::GeselecteerdeLijn() const
{
    // -1 stands for no selected line; paintEvent() then finds no lesson to make bold.
    if (!CDSLTDetails->Active() || CDSLTDetails->IsEmpty())
        return -1;
    return CDSLTDetails->FieldByName(S("LTD_ID"))->AsInteger();
}

// Reads the school year and week masks from the master, reopens the lists that depend on it and
// goes to the week of the working date. FLTID has to be set before the parameters are filled, and
// FillWeken() must run before SetWeek(), which does nothing while the week list is empty.
void TUurroosterForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!master)
        return;
    TDataSource* is = FindDataSourceWithField(master, S("IS_ID"));
    if (!is || !is->DataSet())
        Qumoutils::RaiseClientError(S("Kan instelling niet bepalen."));
    TDataSource* lt = FindDataSourceWithField(master, S("LT_SCHOOLJAAR_FK"));
    if (!lt || !lt->DataSet())
        Qumoutils::RaiseClientError(S("Kan schooljaar niet bepalen."));
    TDataSet* data = lt->DataSet();
    FLTID = data->FieldByName(S("LT_ID"))->AsInteger();
    FSJID = data->FieldByName(S("LT_SCHOOLJAAR_FK"))->AsInteger();
    // FindField() is used because these fields may be absent; a missing or null mask becomes 0, so
    // no week gets that letter.
    TField* a = data->FindField(S("LT_WEKENA"));
    TField* b = data->FindField(S("LT_WEKENB"));
    FWeekA = a && !a->IsNull() ? a->AsLargeInt() : 0;
    FWeekB = b && !b->IsNull() ? b->AsLargeInt() : 0;
    // Closed first, so that opening fetches the rows for the new LT_ID.
    for (TQumoClientDataSet* cds : {CDSPersoneel, CDSSelectLokaal, CDSSelectUurschema}) {
        cds->Close();
        cds->ParamByName(S("LT_ID"))->SetAsInteger(FLTID);
        cds->Open();
    }
    FillWeken();
    SetWeek(Adminprefs::WerkDatum().date());
}

// Derives the limits of the school year and its weeks from FSJID. The weeks can stick out: for
// 2026 the first begins on 31 August, before FStartSchooljaar.
void TUurroosterForm::FillWeken()
{
    if (!CDSSelectSJ->Active())
        CDSSelectSJ->Open();
    FSchooljaar = Dbchecks::GetSchooljaarFromID(CDSSelectSJ, FSJID);
    if (FSchooljaar < 0)
        Qumoutils::RaiseClientError(S("Kan schooljaar niet bepalen."));
    FStartSchooljaar = QDate(FSchooljaar, 9, 1);
    FEindeSchooljaar = QDate(FSchooljaar + 1, 8, 31);
    FWekenInfo = MaakWeken(FSchooljaar);
    VulBalken();
}

void TUurroosterForm::VulBalken()
{
    QStringList weken;
    for (const TWekenInfo& week : std::as_const(FWekenInfo))
        weken.append(QString::number(week.WeekNr));
    BWeken->SetTeksten(weken);
}

// Shows the week that contains the requested date, moved into the school year if needed, so a date
// in another year gives the first or last week.
void TUurroosterForm::SetWeek(const QDate& gevraagd)
{
    if (FWekenInfo.isEmpty())
        return;
    const QDate datum = std::clamp(gevraagd, FStartSchooljaar, FEindeSchooljaar);
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday. For Wednesday 9 September 2026 this adds
    // 1 - 3 = -2 days and gives the 7th.
    const QDate maandag = datum.addDays(1 - datum.dayOfWeek());
    const QDate zondag = maandag.addDays(6);
    const int index = Weekrooster::WeekIndex(FWekenInfo, datum);
    LWeek->setText(S("Weekoverzicht van %1 tot %2").arg(Datum(maandag), Datum(zondag)));
    SetFilter(index, zondag, maandag);
}

void TUurroosterForm::KiesWeek(int index)
{
    // The index comes from a click on the week bar and must still be inside the current list.
    if (index < 0 || index >= FWekenInfo.size())
        return;
    const TWekenInfo& week = FWekenInfo[index];
    LWeek->setText(S("Weekoverzicht van %1 tot %2").arg(Datum(week.Maandag), Datum(week.Zondag)));
    SetFilter(index, week.Zondag, week.Maandag);
}

void TUurroosterForm::VorigeWeek()
{
    // The day before the first day shown lies in the previous week; SetWeek() finds the Monday and
    // keeps it in the school year.
    SetWeek(FWeekVan.addDays(-1));
}

void TUurroosterForm::VolgendeWeek()
{
    SetWeek(FWeekTot.addDays(1));
}

// Makes a week the current one. LetterVanWeek() turns the index into A, B or neither, and the
// filter text combines the dates with the intervals for that letter. The buttons and the grid
// follow last, since both read FWeekVan and FWeekTot.
void TUurroosterForm::SetFilter(int weekIndex, const QDate& totIn, const QDate& vanIn)
{
    const TWeekLetter letter = LetterVanWeek(weekIndex, FWeekA, FWeekB);
    LWeekAB->setText(WeekTekst(letter));
    const QDate van = IsLeeg(vanIn) ? FStartSchooljaar : vanIn;
    const QDate tot = IsLeeg(totIn) ? FEindeSchooljaar : totIn;
    // Checked before the members change, so a refused period leaves the current week as it was.
    if (tot < van) {
        CDSTijden->SetFiltered(false);
        Qumoutils::RaiseClientError(S("Filter van datum ligt na filter tot datum."));
    }
    FWeekVan = van;
    FWeekTot = tot;
    FWeekIndex = weekIndex;
    FFilter = FilterTekst(van, tot, letter);
    // A closed dataset gets the filter from its AfterOpen handler.
    if (CDSTijden->Active()) {
        CDSTijden->SetFilter(FFilter);
        CDSTijden->SetFiltered(true);
    }
    UpdateKnoppen();
    FillGrid();
}

// A button goes off when the week reaches the edge of the school year. The week of 31 August 2026
// does not start after 1 September, so there is no going back from it; one ending on Sunday 31
// August 2025 is the last for its year.
void TUurroosterForm::UpdateKnoppen()
{
    BVorige->setEnabled(FWeekVan.isValid() && FWeekVan > FStartSchooljaar);
    BVolgende->setEnabled(FWeekTot.isValid() && FWeekTot < FEindeSchooljaar);
}

// Loads the detail lines and times of the chosen person. A negative ID means nobody is chosen:
// both datasets then stay closed and FillGrid() leaves an empty timetable.
void TUurroosterForm::PersoneelGekozen()
{
    const qint64 ps = LUPersoneel->GetLookupID();
    for (TQumoClientDataSet* cds : {CDSLTDetails, CDSTijden}) {
        cds->Close();
        cds->ParamByName(S("PS_ID"))->SetAsInteger(static_cast<int>(ps));
        cds->ParamByName(S("LT_ID"))->SetAsInteger(FLTID);
    }
    if (ps >= 0) {
        // Its AfterOpen fills CDSLookupLTD, from which FillGrid() takes subject and group, so both
        // datasets are open before the grid is filled.
        CDSLTDetails->Open();
        CDSTijden->Open();
    }
    FillGrid();
}

// Turns the lesson hours of the chosen schema into the slots of FRooster. Lessons are placed by
// slot, so they have to be distributed again afterwards.
void TUurroosterForm::UurschemaGekozen()
{
    const qint64 id = LUUurschema->GetLookupID();
    FTijdenReadOnly = id == -1;
    CDSUren->Close();
    CDSUren->ParamByName(S("UURSCHEMA_FKP"))->SetAsInteger(static_cast<int>(id));
    CDSUren->Open();
    QList<TLesuur> uren;
    for (CDSUren->First(); !CDSUren->Eof(); CDSUren->Next())
        uren.append({CDSUren->FieldByName(S("LU_DAG"))->AsInteger(), CDSUren->FieldByName(S("LU_UUR"))->AsInteger(),
                     Tijd(CDSUren->FieldByName(S("LU_START"))), Tijd(CDSUren->FieldByName(S("LU_STOP")))});
    FRooster.InitWeekInfo(uren);
    FillGrid();
}

// Rebuilds the lessons of the week shown from CDSTijden. The slots come from the schema and stay;
// Leeg() clears their contents. Without an open dataset or a valid week the grid is left empty.
void TUurroosterForm::FillGrid()
{
    // Pending changes are posted before the loop below moves the cursor away from the row.
    if (CDSTijden->Active() && (CDSTijden->State() == dsEdit || CDSTijden->State() == dsInsert))
        CDSTijden->Post();
    FRooster.Leeg();
    if (CDSTijden->Active() && FWeekVan.isValid()) {
        // Remembered so that the loop can be undone for the user: the row is found again
        // afterwards, and DisableControls() keeps linked controls from following the cursor
        // meanwhile.
        const qint64 huidig = CDSTijden->IsEmpty() ? -1 : CDSTijden->FieldByName(S("LTI_ID"))->AsLargeInt();
        CDSTijden->DisableControls();
        // The loop checks dates but not the interval; that A and B lessons stay out of each
        // other's weeks depends on the dataset's filter.
        for (CDSTijden->First(); !CDSTijden->Eof(); CDSTijden->Next()) {
            const QDate van = DatumVan(CDSTijden->FieldByName(S("LTI_GELDIGVAN")));
            const QDate tot = DatumVan(CDSTijden->FieldByName(S("LTI_GELDIGTOT")));
            if (!van.isValid() || !tot.isValid() || van > FWeekTot || tot < FWeekVan)
                continue;
            const int dag = CDSTijden->FieldByName(S("LTI_DAG"))->AsInteger();
            // The period is also tested for the lesson's own day. In the week of 7 September 2026
            // a Friday lesson falls on the 11th; if it ends on the 9th it overlaps the week but is
            // not shown.
            const QDate datum = FWeekVan.addDays(dag - 1);
            if (dag < 1 || dag > FRooster.Dagen() || datum < van || datum > tot)
                continue;
            TUur les;
            les.lesuurvan = Tijd(CDSTijden->FieldByName(S("LTI_VAN")));
            les.lesuurtot = Tijd(CDSTijden->FieldByName(S("LTI_TOT")));
            const int interval = CDSTijden->FieldByName(S("LTI_INTERVAL"))->AsInteger();
            // Intervals 0 and 3 both become wWeekAB, so the difference between weekly and
            // irregular is lost here; OpenWizard() reads it from the record.
            les.Week = interval == 1 ? wWeekA : interval == 2 ? wWeekB : wWeekAB;
            les.PSCode = CDSTijden->FieldByName(S("LTI_PersCode"))->AsString();
            // -1 keeps "no teacher" apart from a real ID, so Toevoegen() can clear the field again
            // when the lesson is moved.
            les.PSID = CDSTijden->FieldByName(S("LTI_PERSONEEL_FK"))->IsNull()
                           ? -1
                           : CDSTijden->FieldByName(S("LTI_PERSONEEL_FK"))->AsInteger();
            les.LKCode = CDSTijden->FieldByName(S("LTI_LokaalCode"))->AsString();
            les.LTDID = CDSTijden->FieldByName(S("LTI_LESVERDELINGDETAIL_FK"))->AsInteger();
            les.ID = CDSTijden->FieldByName(S("LTI_ID"))->AsInteger();
            les.geldigVan = van;
            les.GeldigTot = tot;
            // Without a matching detail line the lesson still appears, with a text instead of the
            // subject.
            if (CDSLookupLTD->Active() && CDSLookupLTD->Locate(S("LTD_ID"), les.LTDID)) {
                les.LLgroep = CDSLookupLTD->FieldByName(S("LTD_GROEPNAAM"))->AsString();
                les.VakCode = CDSLookupLTD->FieldByName(S("IV_CODE"))->AsString();
            } else
                les.VakCode = S("geen detail lijn");
            // LTI_DAG counts from 1, the columns of FRooster from 0. A lesson goes into the slots
            // it overlaps by at least half.
            FRooster.VoegToe(dag - 1, les);
        }
        if (huidig >= 0)
            CDSTijden->LocateID(huidig);
        CDSTijden->EnableControls();
    }
    // Counts the slots that hold a lesson: two lessons in one slot add 1, and one lesson across
    // two slots adds 2.
    LTotaal->setText(S("Totaal volume uren: %1").arg(FRooster.GevuldeSloten()));
    GDagen->update();
}

QString TUurroosterForm::KopTekst(int col) const
{
    // Without hours there are no day columns to name, so the first heading asks for a schema.
    if (FRooster.Uren() == 0)
        return col == 0 ? S("Kies een uurschema met uren om het weekoverzicht te zien") : QString();
    return DagNaam(col + 1) + S(" ") + FWeekVan.addDays(col).toString(S("dd/MM"));
}

// Gives the text of a cell for the chosen view, from the lesson whose tab is current. It is empty
// for the cells that paintEvent() crosses out.
QString TUurroosterForm::CelTekst(int col, int row) const
{
    if (col < 0 || col >= FRooster.Dagen() || row < 0 || row >= FRooster.Uren())
        return QString();
    const TInfo& info = FRooster.Info(col, row);
    const QDate datum = FWeekVan.addDays(col);
    if (!info.HeeftUur() || datum < FStartSchooljaar || datum > FEindeSchooljaar)
        return QString();
    // Comes before the test for a lesson, as this view shows the schema's hours in free slots too.
    if (Weergave() == wvUurschema)
        return TijdTekst(info.uurvan) + S(" - ") + TijdTekst(info.uurtot);
    if (info.uurcurrent < 1)
        return QString();
    const TUur& les = info.uur[static_cast<std::size_t>(info.uurcurrent - 1)];
    switch (Weergave()) {
    case wvUren: return TijdTekst(les.lesuurvan) + S(" - ") + TijdTekst(les.lesuurtot);
    case wvGeldig: return les.geldigVan.toString(S("dd/MM")) + S(" - ") + les.GeldigTot.toString(S("dd/MM"));
    default: return les.VakCode + S("\n") + les.LLgroep + S("\n") + les.LKCode;
    }
}

// Stops a post by raising an error when the entry would leave the school year. Null dates pass, as
// there is nothing to compare.
void TUurroosterForm::BeforePostTijd(TDataSet& d)
{
    const QDate van = DatumVan(d.FieldByName(S("LTI_GELDIGVAN")));
    const QDate tot = DatumVan(d.FieldByName(S("LTI_GELDIGTOT")));
    if (van.isValid() && van < FStartSchooljaar)
        Qumoutils::RaiseClientError(S("Geldig vanaf valt voor begin schooljaar"));
    if (tot.isValid() && tot > FEindeSchooljaar)
        Qumoutils::RaiseClientError(S("Geldig tot valt na einde schooljaar"));
}

// Checks that the cell can hold a lesson, prepares the wizard from the cell and passes its answer
// to DoeActie(). Cancelling changes no timetable record.
void TUurroosterForm::OpenWizard(int col, int row)
{
    // A new entry is linked to the selected detail line, so there has to be one.
    if (!CDSLTDetails->Active() || CDSLTDetails->IsEmpty())
        Qumoutils::RaiseClientError(S("Selecteer eerst een personeelslid met lesverdeling detail lijnen of vervangingen"));
    const QDate datum = FWeekVan.addDays(col);
    if (datum < FStartSchooljaar || datum > FEindeSchooljaar)
        Qumoutils::RaiseClientError(S("Geselecteerde dag ligt niet in het schooljaar"));
    if (col < 0 || col >= FRooster.Dagen() || row < 0 || row >= FRooster.Uren())
        return;
    const TInfo& info = FRooster.Info(col, row);
    if (!info.HeeftUur())
        return;
    auto wizard = std::make_unique<TFLesuurWizardDialog>(this);
    wizard->SetDSLokaal(DSSelectLokaal);
    wizard->SetGetUren([this](int dag, int uur, QTime& van, QTime& tot) { return FRooster.GetUren(dag, uur, van, tot); });
    // If the selected line is a replacement, its period limits the dates; otherwise the school
    // year does.
    const QDate vervVan = DatumVan(CDSLTDetails->FieldByName(S("LTV_VAN")));
    const QDate vervTot = DatumVan(CDSLTDetails->FieldByName(S("LTV_TOT")));
    const QDate van = vervVan.isValid() ? vervVan : FStartSchooljaar;
    const QDate tot = vervTot.isValid() ? vervTot : FEindeSchooljaar;
    // The order counts: the limits precede the dates they clamp, and SetDag() can look up an hour
    // and overwrite the times on the moment page, so the cell's own times come after it.
    wizard->SetVan(van);
    wizard->SetTot(tot);
    wizard->SetMaxLesuur(FRooster.Uren());
    wizard->SetDag(col);
    wizard->SetUurVan(info.uurvan);
    wizard->SetUurTot(info.uurtot);
    wizard->SetWeken({true, true});
    std::optional<TUur> les;
    if (info.uuraantal > 0 && info.uurcurrent > 0) {
        // A copy, so the lesson keeps its values when the grid is refilled or its record is
        // deleted.
        les = info.uur[static_cast<std::size_t>(info.uurcurrent - 1)];
        wizard->SetWeekVan(FWeekVan);
        wizard->SetUurVan(les->lesuurvan);
        wizard->SetUurTot(les->lesuurtot);
        // The room's ID and the exact interval are not in TUur, so they come from the record. This
        // also makes it the current row.
        if (CDSTijden->LocateID(les->ID)) {
            TField* lk = CDSTijden->FieldByName(S("LTI_LOKAAL_FK"));
            wizard->SetLokaalID(lk->IsNull() ? -1 : lk->AsInteger());
            // The reverse of the coding in CopyFromWiz(): 0 is weekly, 1 week A, 2 week B and 3
            // irregular.
            switch (CDSTijden->FieldByName(S("LTI_INTERVAL"))->AsInteger()) {
            case 1: wizard->SetWeken({true, false}); break;
            case 2: wizard->SetWeken({false, true}); break;
            case 3: wizard->SetWeken({false, false}); break;
            default: wizard->SetWeken({true, true}); break;
            }
        }
        wizard->SetGeldigVan(les->geldigVan);
        wizard->SetGeldigTot(les->GeldigTot);
    } else {
        // An empty cell can only get a new lesson, so the choice of action is skipped.
        wizard->SetActie(laAanmaken);
        // In the first week the Monday may lie before the school year: with 31 August 2026 the
        // entry starts on 1 September.
        wizard->SetGeldigVan(std::max(FStartSchooljaar, FWeekVan));
        wizard->SetGeldigTot(tot);
    }
    if (wizard->exec() != QDialog::Accepted)
        return;
    DoeActie(*wizard, les);
}

// Carries out the chosen action. les is the lesson that was current in the cell, or empty for a
// free one.
void TUurroosterForm::DoeActie(const TFLesuurWizardDialog& wizard, const std::optional<TUur>& les)
{
    // A post or delete would otherwise refill the grid halfway through, moving the cursor and
    // showing an unfinished state.
    FZonderRefresh = true;
    try {
        switch (wizard.GetActie()) {
        case laAanmaken: {
            const TWeken nieuw = wizard.GetWeken();
            const bool nieuwWekelijks = nieuw.WeekA && nieuw.WeekB;
            const bool nieuwA = nieuw.WeekA && !nieuw.WeekB;
            const bool nieuwB = nieuw.WeekB && !nieuw.WeekA;
            // The old lesson is ended when it and the new one can meet in the same week. An A
            // lesson stays beside a new B lesson, but ends when the new one is weekly or also A.
            if (les && (les->Week == wWeekAB || nieuwWekelijks || (les->Week == wWeekA && nieuwA) ||
                        (les->Week == wWeekB && nieuwB)))
                Afbreken(les);
            // No old lesson is passed, so the detail line and teacher come from the current
            // selection.
            Toevoegen(wizard, std::nullopt);
            break;
        }
        case laWijzigen:
            if (!les)
                Qumoutils::RaiseClientError(S("Geen lesuur geselecteerd"));
            if (!CDSTijden->LocateID(les->ID))
                Qumoutils::RaiseClientError(S("Les record niet gevonden"));
            CDSTijden->Edit();
            CopyFromWiz(wizard, false);
            CDSTijden->Post();
            break;
        case laAfknippen:
            Afbreken(les);
            break;
        case laVerplaatsen:
            if (!les)
                Qumoutils::RaiseClientError(S("Geen lesuur geselecteerd"));
            // The old entry ends on the Sunday before the week shown and the new one starts on its
            // Monday, so they don't overlap. The copy in les supplies the line and teacher even if
            // Afbreken() deleted the record.
            Afbreken(les);
            Toevoegen(wizard, les);
            break;
        default:
            break;
        }
    } catch (...) {
        // This must come before FillGrid(), which would post a half-filled row that is still being
        // edited.
        if (CDSTijden->Active() && (CDSTijden->State() == dsEdit || CDSTijden->State() == dsInsert))
            CDSTijden->Cancel();
        FZonderRefresh = false;
        FillGrid();
        throw;
    }
    FZonderRefresh = false;
    FillGrid();
}

// Ends a lesson before the week shown: its past stays, and a lesson without a past is deleted. A
// missing lesson or record is an error for the user.
void TUurroosterForm::Afbreken(const std::optional<TUur>& les)
{
    if (!les || les->ID <= 0)
        Qumoutils::RaiseClientError(S("Geen lesuur geselecteerd"));
    if (!CDSTijden->LocateID(les->ID))
        Qumoutils::RaiseClientError(S("Les record niet gevonden"));
    // An entry that starts in or after the week shown has no past to keep:
    // ending it the Sunday before would end it before it starts.
    const QDate van = DatumVan(CDSTijden->FieldByName(S("LTI_GELDIGVAN")));
    if (van.isValid() && van >= FWeekVan) {
        CDSTijden->Delete();
        return;
    }
    CDSTijden->Edit();
    // With the week of 7 September 2026 shown, the entry ends on Sunday the 6th.
    CDSTijden->FieldByName(S("LTI_GELDIGTOT"))->SetAsDate(FWeekVan.addDays(-1));
    CDSTijden->Post();
}

// Adds a row from the wizard's values. With les it is a move, and the new row takes over the old
// lesson's detail line and teacher.
void TUurroosterForm::Toevoegen(const TFLesuurWizardDialog& wizard, const std::optional<TUur>& les)
{
    CDSTijden->Append();
    try {
        CopyFromWiz(wizard, les.has_value());
        if (les) {
            // CopyFromWiz() fills these two for new lessons but not for a move, and the old lesson
            // need not belong to the line now selected.
            CDSTijden->FieldByName(S("LTI_LESVERDELINGDETAIL_FK"))->SetAsInteger(les->LTDID);
            TField* ps = CDSTijden->FieldByName(S("LTI_PERSONEEL_FK"));
            if (les->PSID > 0)
                ps->SetAsInteger(les->PSID);
            else
                ps->Clear();
        }
        CDSTijden->Post();
    } catch (...) {
        // The row may no longer be in insert state when the error arrives. After the cancel the
        // error goes on to DoeActie(), which restores the grid.
        if (CDSTijden->State() == dsInsert)
            CDSTijden->Cancel();
        throw;
    }
}

// Writes the wizard's values into the row being edited or inserted; the caller starts and posts
// the edit. verplaatsen is true for a move.
void TUurroosterForm::CopyFromWiz(const TFLesuurWizardDialog& wizard, bool verplaatsen)
{
    // When an existing lesson is changed, its line and teacher are left alone.
    if (wizard.GetActie() == laAanmaken) {
        CDSTijden->FieldByName(S("LTI_LESVERDELINGDETAIL_FK"))->SetAsInteger(GeselecteerdeLijn());
        CDSTijden->FieldByName(S("LTI_PERSONEEL_FK"))->SetAsInteger(static_cast<int>(LUPersoneel->GetLookupID()));
    }
    // The wizard counts days from 0, the field from 1.
    CDSTijden->FieldByName(S("LTI_DAG"))->SetAsInteger(wizard.GetDag() + 1);
    // The wizard's moment page has no start date, so a moved lesson starts with the week shown.
    CDSTijden->FieldByName(S("LTI_GELDIGVAN"))->SetAsDate(verplaatsen ? FWeekVan : wizard.GetGeldigVan());
    CDSTijden->FieldByName(S("LTI_GELDIGTOT"))->SetAsDate(wizard.GetGeldigTot());
    TField* lokaal = CDSTijden->FieldByName(S("LTI_LOKAAL_FK"));
    // No room is stored as null rather than as 0 or -1.
    if (wizard.GetLokaalID() > 0)
        lokaal->SetAsInteger(wizard.GetLokaalID());
    else
        lokaal->Clear();
    CDSTijden->FieldByName(S("LTI_VAN"))->SetAsString(TijdTekst(wizard.GetUurVan()));
    CDSTijden->FieldByName(S("LTI_TOT"))->SetAsString(TijdTekst(wizard.GetUurTot()));
    const TWeken weken = wizard.GetWeken();
    CDSTijden->FieldByName(S("LTI_INTERVAL"))
        ->SetAsInteger(weken.WeekA && weken.WeekB ? 0 : weken.WeekA ? 1 : weken.WeekB ? 2 : 3);
    // Just a new row gets this default; editing leaves the stored value as it is.
    if (CDSTijden->State() == dsInsert)
        CDSTijden->FieldByName(S("LTI_INTERVALWEEKNR"))->SetAsInteger(0);
}
