/*
 * Lays out a school year of absence codes for one class from a data set with records per pupil and
 * date, and copies one pupil's cells from that grid into a month-by-day grid. InitDataModule must
 * run before the data set opens, since it sets the start date and month lengths that place a day
 * in a column. Each opening rebuilds the class grid, so collecting ends by closing and reopening.
 * Choosing a row moves the data set to that pupil, whose ids the reports then take. A day cell
 * holds morning and afternoon codes around an "@".
 */
#include "Frmconsultafwperklas.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Afwscherm.h"
#include "Calendargrid.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "types/Dbchecks.h"
#include "rtl/Literal.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cAfwProvider = "DSPSelectAfwPerKlas";
constexpr auto cCodesProvider = "DSPSelectAfwezigheidsCode";
constexpr int cJobVerzamelen = 129;
constexpr int cScopeKlas = 2;

// An invalid date gives empty text, so a pupil without an end date gets a blank cell.
QString Datum(const QDate& date)
{
    return date.isValid() ? Sysutils::DateToStr(Sysutils::QDateToDateTime(date)) : QString();
}

} // namespace

// --- the class list

TAfwConsultBrowseKlassenForm::TAfwConsultBrowseKlassenForm(QWidget* parent)
    : TBrowseKlassenForm(parent, S("DSPBrowseKlassen"), S("IS_ID"))
{
    SetCaption(S("LL Afwezigheden consultatie overzicht klassen"));
    SetGroup(S("Afwezigheden"));
    SetDefaultBrowserForm(S("TAfwConsultBrowseInstellingenForm"));
    AddFormLink(S("Afwezigheden"), S("Afwezigheden"), S("TConsultAfwPerKlasForm"), true);
    ShowLinkBar();
}

// --- the consultation

TConsultAfwPerKlasForm::TConsultAfwPerKlasForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Afwezigheden consultatie afwezigheden per klas"));
    SetTabCaption(S("Consultatie afwezigheden"));
    SetGroup(S("Afwezigheden"));
    SetDefaultBrowserForm(S("TAfwConsultBrowseKlassenForm"));

    CDSAfw = CreateClientDataSet(S(cAfwProvider), S("CDSAfw"));
    CDSAfw->AfterOpen = [this](TDataSet&) { BouwKlasGrid(); };
    DSAfw = CreateDataSource(CDSAfw);
    SetMainDataSource(DSAfw);
    SetMasterKey(CDSAfw, S("KL_ID"));
    CDSKleuren = CreateClientDataSet(S(cCodesProvider), S("CDSKleuren"));
    Screenrights::NoRecordChanges(*this);
    AddFormLink(S("Afwezigheden leerling"), S("Afwezigheden leerling"), S("TLeerlingAfwezigForm"));
    AddReportDef(S("Overzicht afwezigheden klas"), S("afwklj.arf"), true);
    AddReportDef(S("Overzicht afwezigheden klas voor periode"), S("AfwKljVanTot.arf"));

    LLeerling = new QLabel(this);
    LLeerling->setObjectName(S("LLeerling"));
    BVerzamel = new QPushButton(S("Verzamel afwezigheden"), this);
    BVerzamel->setObjectName(S("BVerzamel"));
    connect(BVerzamel, &QPushButton::clicked, this, Guarded([this] { VerzamelAfwezigheden(); }));

    GKlas = new TCalendarGrid(this);
    GKlas->setObjectName(S("GKlas"));
    GKlas->setColumnCount(cKolommen);
    GKlas->setRowCount(1);
    GKlas->SetFixedCols(cVasteKolommen);
    GKlas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // SelecteerCel reads these five columns by position to build the title and find the pupil, so
    // their order is fixed. SetCell takes the column first, whereas Qt's own cell functions take
    // the row first.
    const std::array<std::pair<const char*, int>, cVasteKolommen> vast{
        {{"Nr.", 24}, {"Naam", 120}, {"Voornaam", 120}, {"Van", 80}, {"Tot", 80}}};
    for (int col = 0; col < cVasteKolommen; ++col) {
        GKlas->SetCell(col, 0, S(vast[size_t(col)].first));
        GKlas->setColumnWidth(col, vast[size_t(col)].second);
    }
    // A plain click scrolls back to the first visible column it found.
    connect(GKlas, &QTableWidget::cellPressed, this,
            [this](int, int) { FEersteKolom = GKlas->horizontalScrollBar()->value(); });
    // The position restored is the one saved when the button went down, because cellPressed fires
    // before cellClicked.
    connect(GKlas, &QTableWidget::cellClicked, this, [this](int row, int col) {
        const int eerste = FEersteKolom;
        SelecteerCel(row, col);
        GKlas->horizontalScrollBar()->setValue(eerste);
    });
    // Covers moves by keyboard too, so the title and the data set's record follow the arrow keys.
    connect(GKlas, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int, int) { SelecteerCel(row, col); });
    connect(GKlas, &QTableWidget::cellDoubleClicked, this, Guarded([this] { OpenFormLink(S("Afwezigheden leerling")); }));

    GLeerling = new TCalendarGrid(this);
    GLeerling->setObjectName(S("GLeerling"));
    // Row 0 holds the day numbers and column 0 the month names, which leaves twelve rows of 31
    // days.
    GLeerling->setRowCount(13);
    GLeerling->setColumnCount(32);
    GLeerling->SetFixedCols(1);
    GLeerling->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GLeerling->setColumnWidth(0, 112);
    for (int dag = 1; dag <= 31; ++dag)
        GLeerling->SetCell(dag, 0, QString::number(dag));
    connect(GLeerling, &QTableWidget::cellDoubleClicked, this,
            Guarded([this] { OpenFormLink(S("Afwezigheden leerling")); }));

    TCOverzicht = new QTabWidget(this);
    TCOverzicht->setObjectName(S("TCOverzicht"));
    TCOverzicht->addTab(GKlas, S("&Jaaroverzicht leerlingen klas"));
    TCOverzicht->addTab(GLeerling, S("Jaaroverzicht &leerling"));
    // The pupil's year is filled when its tab comes to the front; while it stays there,
    // SelecteerCel keeps it up to date.
    connect(TCOverzicht, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1)
            BouwLeerlingGrid();
    });

    auto* top = new QHBoxLayout;
    top->addWidget(LLeerling, 1);
    top->addWidget(BVerzamel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(TCOverzicht, 1);
    resize(1000, 600);
}

TConsultAfwPerKlasForm::~TConsultAfwPerKlasForm() = default;

std::array<int, 12> TConsultAfwPerKlasForm::MaandDagen(int jaar)
{
    std::array<int, 12> dagen{};
    for (int m = 0; m < 12; ++m) {
        // Turns the position in the school year into a calendar month: 0 gives 9, 3 gives 12 and 4
        // gives 1. Months from January on belong to the next calendar year, so for 2023 February
        // is counted in 2024 and has 29 days.
        const int maand = (8 + m) % 12 + 1;
        dagen[size_t(m)] = QDate(maand >= 9 ? jaar : jaar + 1, maand, 1).daysInMonth();
    }
    return dagen;
}

QList<QDate> TConsultAfwPerKlasForm::VerzamelMaanden(const QDate& werkdatum)
{
    QList<QDate> maanden;
    // With a school year that starts in 2024, 15 November 2024 gives the first of September,
    // October and November. The work date's own month is included because both sides of the
    // comparison are first days.
    const QDate start = Dbchecks::GetSchooljaarStartFrom(werkdatum);
    for (QDate maand(start.year(), 9, 1); maand <= QDate(werkdatum.year(), werkdatum.month(), 1);
         maand = maand.addMonths(1))
        maanden << maand;
    return maanden;
}

void TConsultAfwPerKlasForm::InitDataModule()
{
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    // FStart is the origin for Kolom and Weekends, while the header below starts at 1 September;
    // the two agree only when FStart is that day.
    FStart = Dbchecks::GetSchooljaarStartFrom(werkdatum);
    FMaandDagen = MaandDagen(FStart.year());
    CDSAfw->ParamByName(S("WERKDATUM"))->SetValue(werkdatum);
    CDSAfw->ParamByName(S("VANDATUM"))->SetValue(FStart);
    CDSAfw->ParamByName(S("TOTDATUM"))->SetValue(Dbchecks::GetSchooljaarEndExtFrom(werkdatum));

    // The header: the short month name (bold) on each month's first day,
    // then its day numbers.
    int col = cVasteKolommen;
    // The column runs on across the months: 1 September is column 5 and, after 30 days, 1 October
    // is column 35. A year of 365 days ends at column 369, so the last columns of the 377 have no
    // heading.
    for (int m = 0; m < 12; ++m) {
        const int maand = (8 + m) % 12 + 1;
        for (int dag = 1; dag <= FMaandDagen[size_t(m)]; ++dag, ++col) {
            GKlas->SetCell(col, 0, dag == 1 ? QLocale().monthName(maand, QLocale::ShortFormat) : QString::number(dag));
            if (dag == 1)
                if (QTableWidgetItem* item = GKlas->item(0, col)) {
                    QFont font = item->font();
                    font.setBold(true);
                    item->setFont(font);
                }
        }
    }
    for (int m = 0; m < 12; ++m)
        GLeerling->SetCell(0, m + 1, QLocale().monthName((8 + m) % 12 + 1, QLocale::LongFormat));
}

void TConsultAfwPerKlasForm::DoSetMasterBrowser(TDataSource* master)
{
    // Has to be known before OpenKleuren, which takes the institution from it.
    FISDS = FindDataSourceWithField(master, S("IS_ID"));
    TQumoDBForm::DoSetMasterBrowser(master);
    OpenKleuren();
}

void TConsultAfwPerKlasForm::OpenKleuren()
{
    TDataSet* is = FISDS ? FISDS->DataSet() : nullptr;
    // Without a current institution both grids keep the colours they had.
    if (!is || !is->Active() || is->IsEmpty())
        return;
    CDSKleuren->Close();
    CDSKleuren->ParamByName(S("IS_ID"))->SetValue(is->FieldByName(S("IS_ID"))->Value());
    CDSKleuren->ParamByName(S("KALENDER"))->SetValue(S("+"));
    CDSKleuren->ParamByName(S("LEERLING"))->SetValue(S("+"));
    CDSKleuren->Open();
    // Each line has the form code=colour, with the code trimmed so that padding from the database
    // does not become part of the key.
    QStringList kleuren;
    for (CDSKleuren->First(); !CDSKleuren->Eof(); CDSKleuren->Next())
        kleuren << CDSKleuren->FieldByName(S("AC_CODE"))->AsString().trimmed() + QLatin1Char('=')
                       + CDSKleuren->FieldByName(S("AC_KLEUR"))->AsString();
    CDSKleuren->Close();
    GKlas->ColorCodes() = kleuren;
    GLeerling->ColorCodes() = kleuren;
    GKlas->viewport()->update();
}

int TConsultAfwPerKlasForm::Kolom(const QDate& datum) const
{
    // Day 0 is column 5 and day 30 is column 35; a date before FStart or 372 days or more after it
    // gives -1. An invalid date also counts as 0 days in QDate::daysTo, so callers must leave
    // empty dates out.
    const qint64 dagen = FStart.daysTo(datum);
    return dagen < 0 || dagen >= cKolommen - cVasteKolommen ? -1 : cVasteKolommen + int(dagen);
}

void TConsultAfwPerKlasForm::BouwKlasGrid()
{
    const int huidigeRij = GKlas->currentRow();
    const int huidigeKolom = GKlas->currentColumn();
    const int eersteKolom = GKlas->horizontalScrollBar()->value();
    const int bovensteRij = GKlas->verticalScrollBar()->value();
    // Changing rows and the current cell would otherwise call SelecteerCel, whose Locate would
    // move the data set in the middle of the loop. The block lasts until the method returns, so
    // the final selection has to be made by hand.
    const QSignalBlocker blokkeer(GKlas);

    int rij = 0;
    qint64 leerling = -1;
    for (CDSAfw->First(); !CDSAfw->Eof(); CDSAfw->Next()) {
        const qint64 id = CDSAfw->FieldByName(S("LL_ID"))->Value().toLongLong();
        // A new row starts when the pupil id changes, so a pupil's records must follow one another
        // in the data set. The test on row 0 makes the first record start a row whatever its id.
        if (rij == 0 || id != leerling) {
            leerling = id;
            ++rij;
            GKlas->setRowCount(rij + 1);
            GKlas->SetCell(0, rij, CDSAfw->FieldByName(S("LB_KLASNUMMER"))->AsString());
            GKlas->SetCell(1, rij, CDSAfw->FieldByName(S("LL_NAAM"))->AsString());
            GKlas->SetCell(2, rij, CDSAfw->FieldByName(S("LL_VOORNAAM"))->AsString());
            GKlas->SetCell(3, rij, Datum(CDSAfw->FieldByName(S("LB_VAN"))->AsDate()));
            GKlas->SetCell(4, rij, Datum(CDSAfw->FieldByName(S("LB_TOT"))->AsDate()));
            // An "@" alone is a day with both halves empty. Writing it everywhere also wipes the
            // codes of the class shown before, and gives Weekends the mark it looks for.
            for (int col = cVasteKolommen; col < cKolommen; ++col)
                GKlas->SetCell(col, rij, S("@"));
        }
        TField* datum = CDSAfw->FieldByName(S("DATUM"));
        // A pupil without any absence still has a record, with an empty date; the row is made
        // above and keeps its empty days.
        if (datum->IsNull())
            continue;
        const int col = Kolom(datum->AsDate());
        // A morning code Z alone gives "Z@", an afternoon code Z alone "@Z". A second record for
        // the same date would overwrite the first.
        if (col >= 0)
            GKlas->SetCell(col, rij,
                           CDSAfw->FieldByName(S("EIGENVM"))->AsString().trimmed() + QLatin1Char('@')
                               + CDSAfw->FieldByName(S("EIGENNM"))->AsString().trimmed());
    }
    // Removes the rows left over from a larger class; without pupils just the header remains.
    GKlas->setRowCount(rij + 1);
    CDSAfw->First();
    // Comes after the loop, because it fills only the halves that no absence has taken.
    Weekends();

    if (rij > 0) {
        // Keeps the row if it still exists: from row 20 in a class of 12 pupils it goes to row 12,
        // and from no row at all (-1) to row 1.
        const int naar = qBound(1, huidigeRij, rij);
        GKlas->setCurrentCell(naar, huidigeKolom < 0 ? 0 : huidigeKolom);
        GKlas->verticalScrollBar()->setValue(qMin(bovensteRij, rij));
        GKlas->horizontalScrollBar()->setValue(eersteKolom);
        // The signals are still blocked, so setCurrentCell did not update the title or the data
        // set.
        SelecteerCel(naar, huidigeKolom < 0 ? 0 : huidigeKolom);
    } else {
        LLeerling->clear();
        // With only the header row left this empties the pupil's year.
        BouwLeerlingGrid();
    }
    if (TCOverzicht->currentIndex() == 1)
        BouwLeerlingGrid();
}

void TConsultAfwPerKlasForm::Weekends()
{
    for (int rij = 1; rij < GKlas->rowCount(); ++rij) {
        // Walks the dates alongside the columns, the reverse of Kolom, and so also marks the
        // columns after the end of August.
        QDate dag = FStart;
        for (int col = cVasteKolommen; col < cKolommen; ++col, dag = dag.addDays(1)) {
            QString cel = GKlas->Cell(col, rij);
            const int weekdag = dag.dayOfWeek();
            // An empty weekend day goes from "@" to "WE@" and then to "WE@WE", while "Z@" becomes
            // "Z@WE". Codes already there stay, and a second pass would change nothing.
            if (weekdag == Qt::Saturday || weekdag == Qt::Sunday) {
                if (cel.startsWith(QLatin1Char('@')))
                    cel.prepend(S("WE"));
                if (cel.endsWith(QLatin1Char('@')))
                    cel.append(S("WE"));
            } else if (weekdag == Qt::Wednesday && cel.endsWith(QLatin1Char('@'))) {
                // On Wednesdays only an empty afternoon is filled: "Z@" becomes "Z@VA" and the
                // morning is left alone.
                cel.append(S("VA"));
            }
            GKlas->SetCell(col, rij, cel);
        }
    }
}

void TConsultAfwPerKlasForm::SelecteerCel(int row, int col)
{
    Q_UNUSED(col)
    if (row < 1 || row >= GKlas->rowCount())
        return;
    const QString nr = GKlas->Cell(0, row);
    const QString naam = GKlas->Cell(1, row);
    const QString voornaam = GKlas->Cell(2, row);
    LLeerling->setText(S("%1 - %2 %3 (%4 - %5)").arg(nr, naam, voornaam, GKlas->Cell(3, row), GKlas->Cell(4, row)));
    if (!CDSAfw->Active())
        return;
    // The grid keeps no pupil id, so the record is found by the texts shown. An empty class number
    // would turn into 0 in toInt, so such pupils are looked up by name alone.
    if (!nr.isEmpty())
        CDSAfw->Locate(S("LB_Klasnummer;LL_Naam;LL_Voornaam"), QVariantList{nr.toInt(), naam, voornaam},
                       loPartialKey);
    else
        CDSAfw->Locate(S("LL_Naam;LL_Voornaam"), QVariantList{naam, voornaam}, loPartialKey);
    if (TCOverzicht->currentIndex() == 1)
        BouwLeerlingGrid();
}

void TConsultAfwPerKlasForm::BouwLeerlingGrid()
{
    const int rij = GKlas->currentRow();
    const bool leerling = rij >= 1 && rij < GKlas->rowCount() && GKlas->rowCount() > 1;
    // Points at the column just before day 1 of the month: 4 for September, so day 1 is read from
    // column 5, then 34 for October.
    int kolom = cVasteKolommen - 1;
    for (int m = 0; m < 12; ++m) {
        for (int dag = 1; dag <= 31; ++dag) {
            // Days such as 31 September are left empty; reading on would show the first day of the
            // next month there. Without a chosen pupil every day is emptied.
            const bool bestaat = dag <= FMaandDagen[size_t(m)];
            GLeerling->SetCell(dag, m + 1, leerling && bestaat ? GKlas->Cell(kolom + dag, rij) : QString());
        }
        kolom += FMaandDagen[size_t(m)];
    }
}

void TConsultAfwPerKlasForm::VerzamelAfwezigheden()
{
    TDataSet* is = FISDS ? FISDS->DataSet() : nullptr;
    // The class is the one the data set was last given; without a valid one nothing is collected.
    const QVariant klas = CDSAfw->ParamByName(S("KL_ID"))->Value();
    if (klas.isNull() || klas.toInt() < 0)
        return;
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    // The job gets -1 when there is no current institution.
    const QVariant instelling = is && is->Active() && !is->IsEmpty() ? is->FieldByName(S("IS_ID"))->Value() : QVariant(-1);
    // A failing month stops the run; the months before it stay collected.
    for (const QDate& maand : VerzamelMaanden(werkdatum))
        ExecuteJob(cJobVerzamelen, cJobVerzamelen,
                   CreateJobData({Sysutils::QDateToDateTime(maand), cScopeKlas, klas,
                                  Sysutils::QDateToDateTime(werkdatum), instelling}));
    // Reached once all months have run; AfterOpen then rebuilds the grid with the collected codes.
    CDSAfw->Close();
    CDSAfw->Open();
}

void TConsultAfwPerKlasForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    const auto zet = [&params](const QString& naam, const QVariant& waarde) {
        Afwscherm::ZetParam(params, naam, waarde);
    };
    // Without a current record the ids are passed as null. Otherwise they belong to the pupil that
    // SelecteerCel last located.
    const bool rij = CDSAfw->Active() && !CDSAfw->IsEmpty();
    zet(S("LL_ID"), rij ? CDSAfw->FieldByName(S("LL_ID"))->Value() : QVariant());
    zet(S("UI_ID"), rij ? CDSAfw->FieldByName(S("IU_ID"))->Value() : QVariant());
    zet(S("LB_ID"), rij ? CDSAfw->FieldByName(S("LB_ID"))->Value() : QVariant());
    // Taken from the query's parameter, so the report carries the date the grid was filled with.
    zet(S("WerkDatum"), Datum(CDSAfw->ParamByName(S("WERKDATUM"))->Value().toDate()));
    zet(S("KL_ID"), CDSAfw->ParamByName(S("KL_ID"))->Value());
}

QString TConsultAfwPerKlasForm::GetReportFileName(const QString& reportName)
{
    return Afwscherm::RapportOfMeegeleverd(TQumoDBForm::GetReportFileName(reportName));
}
