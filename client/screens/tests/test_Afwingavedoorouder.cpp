// The absences parents reported, through the screens the absence package
// derives (here two of the test's own), opened from the institution list
// and the institution-group list of the demo school and driven through
// their widgets.

#include "Schermtest.h"
#include "Screentesttools.h"
#include "rtl/Literal.h"

#include "Dlgdocviewer.h"
#include "Frmafwingavedoorouder.h"
#include "Frmbrowseinstelling.h"
#include "Frmbrowseinstellingsgroep.h"
#include "Frmdaterange.h"
#include "db/Db.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSqlQuery>
#include <QToolButton>

namespace {

// Drives the screen of absences reported by parents through its widgets, in an institution and a
// group variant, against the in-memory demo server. The fixture replaces the demo absences with
// eight reports whose entry times lie on day and week borders, and the expected id lists of the
// tests rest on exactly those rows. Open creates a browse list first and hands its data source to
// the screen, so moving the list changes what the screen shows. The tests then click, filter, edit
// and save, and compare the client dataset, the grid, the dialogs and, for a saved code, the
// server's own row.
class TTestAfwISForm final : public TAfwIngaveDoorOuderForm
{
    QUMO_FORM_CLASS(TTestAfwISForm)
public:
    using TAfwIngaveDoorOuderForm::TAfwIngaveDoorOuderForm;
    bool PerInstellingGroep() const override { return false; }
};

// The group variant. The one override makes the same base screen use the IG provider, add the
// institution column and take the offered codes from the current row instead of from the list.
class TTestAfwIGForm final : public TAfwIngaveDoorOuderForm
{
    QUMO_FORM_CLASS(TTestAfwIGForm)
public:
    using TAfwIngaveDoorOuderForm::TAfwIngaveDoorOuderForm;
    bool PerInstellingGroep() const override { return true; }
};

// Adds the two screens and the reports to the base fixture. Every test gets a new server, so a row
// that one test changes or inserts does not reach the next.
class AfwIngaveDoorOuderTest : public SchermTest
{
protected:
    void SetUp() override
    {
        SchermTest::SetUp();
        // Registered for each test, after the base SetUp and its base screens, because the base
        // TearDown clears the form manager. Open finds the screens by these class names.
        FormManager().RegisterForm(FormClass<TTestAfwISForm>(), S("test"), QString());
        FormManager().RegisterForm(FormClass<TTestAfwIGForm>(), S("test"), QString());
        // The demo school's reports are of December 2026; these tests bring
        // their own.
        Exec(S("DELETE FROM AFWEZIGHEID"));
        // Lotte (enrolment 1) was in 5A of De Zonnebloem and Ella (13) in
        // 1A of Sint-Michiels in 2023-2024.
        Exec(S("INSERT INTO LOOPBAAN (LB_ID, LB_INUIT_FK, LB_VAN, LB_TOT, LB_LAATST, LB_KLASGROEP_FK) VALUES "
               "(901, 1, '2023-09-01', '2024-06-30', '-', 1), (902, 13, '2023-09-01', '2024-06-30', '-', 3)"));
        // One report: the enrolment, the first and last day with their half days (1 is the
        // morning, VM, 2 the afternoon, NM, and 0 unknown), and the moment of entry, which is what
        // the filter menu looks at.
        struct TMelding
        {
            int Id, Inuit;
            const char *Van, *Tot;
            int VanUur, TotUur;
            const char* Ingegeven;
        };
        // The entry times are chosen around midnight. 102 and 103 are the first and last moment of
        // 5 March, while 101 and 104 fall just outside it. 105 and 107 lie just outside the week
        // of Monday 4 March, and 106 is in its last minute. 108 belongs to the other institution.
        // Changing a time shifts the expected lists below.
        const TMelding meldingen[] = {
            {101, 1, "2024-03-04", "2024-03-05", 2, 1, "2024-03-04T23:59:59.000"},
            {102, 1, "2024-03-05", "2024-03-05", 0, 0, "2024-03-05T00:00:00.000"},
            {103, 1, "2024-03-06", "2024-03-06", 1, 2, "2024-03-05T23:59:59.999"},
            {104, 1, "2024-03-07", "2024-03-07", 1, 1, "2024-03-06T00:00:00.000"},
            {105, 1, "2024-03-04", "2024-03-04", 1, 1, "2024-03-03T23:59:00.000"},
            {106, 1, "2024-03-11", "2024-03-11", 1, 1, "2024-03-10T23:59:00.000"},
            {107, 1, "2024-03-12", "2024-03-12", 1, 1, "2024-03-11T00:00:00.000"},
            {108, 13, "2024-03-05", "2024-03-05", 1, 2, "2024-03-05T09:00:00.000"},
        };
        // Every report gets web user 1 and the note "Ziek"; the web user is what row 109 below
        // lacks.
        for (const TMelding& m : meldingen)
            Server->Session()->Exec(S("INSERT INTO AFWEZIGHEID (AF_ID, AF_INUIT_FK, AF_VAN, AF_TOT, AF_VANUUR, AF_TOTUUR, "
                                      "AF_CREATEDON, AF_WEBGEBRUIKER_FK, AF_OUDERNOTA) "
                                      "VALUES (:ID, :IU, :VAN, :TOT, :VU, :TU, :OP, 1, 'Ziek')"),
                                    {{S("ID"), m.Id},
                                     {S("IU"), m.Inuit},
                                     {S("VAN"), S(m.Van)},
                                     {S("TOT"), S(m.Tot)},
                                     {S("VU"), m.VanUur},
                                     {S("TU"), m.TotUur},
                                     {S("OP"), S(m.Ingegeven)}});
        // An absence the school entered itself is no report.
        Exec(S("INSERT INTO AFWEZIGHEID (AF_ID, AF_INUIT_FK, AF_VAN, AF_TOT) VALUES (109, 1, '2024-03-05', '2024-03-05')"));
        // Has to follow the base SetUp, which puts the work date on 1 October 2025. 6 March 2024
        // falls within the two class periods inserted above.
        Adminprefs::WerkDatum() = QDateTime(QDate(2024, 3, 6), QTime(9, 0));
    }

    void TearDown() override
    {
        // Open does not pass its forms to Keep, so the base class would not delete them. They have
        // to go before the base TearDown, which destroys the data module and the server they work
        // on.
        for (TQumoForm* form : FormManager().OpenForms())
            delete form;
        SchermTest::TearDown();
    }

    // The screen opened from the institution list on the institution (or
    // from the group list).
    TAfwIngaveDoorOuderForm* Open(const char* className, const char* instelling = "BAZ")
    {
        // Only the exact name of the group screen selects the group list; any other name gets the
        // institution list, and instelling counts only there.
        const bool groep = QString::fromLatin1(className) == QLatin1String("TTestAfwIGForm");
        TQumoForm* list = FormManager().CreateForm(
            nullptr, groep ? TBrowseInstellingsgroepForm::StaticClassName() : TBrowseInstellingenForm::StaticClassName());
        auto* browse = dynamic_cast<TQumoDBForm*>(list);
        // The list is put on its institution before the screen is created, so the screen starts
        // with that institution's reports. The group list stays on the row it opened with.
        if (!groep)
            browse->MainDataSet()->Locate(S("IS_CODE"), S(instelling));
        // Kept so that a test can move the list later and see the open screen follow.
        Browse = browse;
        auto* form = dynamic_cast<TAfwIngaveDoorOuderForm*>(
            FormManager().CreateForm(nullptr, S(className), browse->MainDataSource()));
        EXPECT_NE(form, nullptr);
        form->show();
        return form;
    }

    // The ids in dataset order. The walk moves the cursor to the end, so a test has to Locate a
    // row before it reads fields of a particular report.
    static QStringList Ids(TDataSet& dataSet)
    {
        QStringList ids;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            ids << dataSet.FieldByName(S("AF_ID"))->AsString();
        return ids;
    }

    // Looks a filter item up by object name, so the tests do not depend on its text. An unknown
    // name is recorded as a failure and gives null.
    static QAction* Item(TAfwIngaveDoorOuderForm& form, const char* name)
    {
        for (QAction* item : form.PMFilterAfwezigheden()->actions())
            if (item->objectName() == QLatin1String(name))
                return item;
        ADD_FAILURE() << "no menu item " << name;
        return nullptr;
    }

    // The titles in the order of VisibleColumns; each field name is mapped to its model column,
    // since hidden columns can make the two positions differ.
    static QStringList Headers(TQumoDBgrid& grid)
    {
        QStringList titles;
        for (const QString& field : grid.VisibleColumns())
            titles << grid.model()->headerData(grid.ColumnByName(field), Qt::Horizontal).toString();
        return titles;
    }

    // A click of the mouse in the cell, as the user gives it.
    static void ClickCell(TQumoDBgrid& grid, int row, const QString& field)
    {
        // The row counts from 0 while RecNo counts from 1, which is why callers pass RecNo() - 1.
        const QModelIndex index = grid.model()->index(row, grid.ColumnByName(field));
        // Scrolling comes before visualRect, because the rectangle is in viewport coordinates and
        // changes when the grid scrolls.
        grid.scrollTo(index);
        const QRect cell = grid.visualRect(index);
        const QPointF at = cell.center();
        // An item view gets its mouse input through the viewport, so position and receiver are the
        // viewport's. The held buttons include the left one at the press and none at the release.
        QMouseEvent press(QEvent::MouseButtonPress, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        // sendEvent returns only after the click is handled, including a modal window it opens.
        // Whatever has to act on that window must be scheduled before ClickCell is called.
        QApplication::sendEvent(grid.viewport(), &release);
    }

    // Reads the first column of the first row straight from the server, past the client dataset,
    // so it shows what was really saved. "(geen rij)" keeps a missing row apart from an empty or
    // null value.
    QString ServerValue(const QString& sql)
    {
        QSqlQuery q = Server->Session()->Exec(sql);
        return q.next() ? q.value(0).toString() : S("(geen rij)");
    }

    // Set by Open, null before it. TearDown deletes the list through the open forms, not through
    // this pointer.
    TQumoDBForm* Browse = nullptr;
};

TEST_F(AfwIngaveDoorOuderTest, ListsTheInstitutionsReportsWithTheirHalfDays)
{
    TAfwIngaveDoorOuderForm* form = Open("TTestAfwISForm");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Afwezigheden ingegeven door ouder(s)"));
    EXPECT_EQ(form->DefaultBrowserForm(), S("TAfwIngaveBrowseInstForm"));
    EXPECT_EQ(form->CDSAfwezigheden()->ProvName(), S("DSPAfwIngaveDoorOuderIS"));
    EXPECT_EQ(form->AfwCaption(), S("Alle afwezigheden"));
    TQumoClientDataSet& cds = *form->CDSAfwezigheden();
    // The order follows the first day of absence, not the entry: 105 was entered first but comes
    // second. 108 is of the other institution, and 109 has no web user.
    EXPECT_EQ(Ids(cds), (QStringList{"101", "105", "102", "103", "104", "106", "107"}));

    // 4 to 5 March with the afternoon of the first and the morning of the
    // last day; a half day nobody knows is "?".
    ASSERT_TRUE(cds.Locate(S("AF_ID"), 101));
    EXPECT_EQ(cds.FieldByName(S("AF_VANAF"))->AsString(), S("04/03/2024 NM"));
    EXPECT_EQ(cds.FieldByName(S("AF_TOTENMET"))->AsString(), S("05/03/2024 VM"));
    ASSERT_TRUE(cds.Locate(S("AF_ID"), 102));
    EXPECT_EQ(cds.FieldByName(S("AF_VANAF"))->AsString(), S("05/03/2024 ?"));
    EXPECT_EQ(cds.FieldByName(S("KL_CODE"))->AsString(), S("5A"));
    EXPECT_EQ(cds.FieldByName(S("U_NAAMVOLLEDIG"))->AsString(), S("Els Peeters"));
    // The status label follows the current row, here 102.
    EXPECT_EQ(form->findChild<QLabel*>(S("LStatus"))->text(), S("Lotte Peeters BAZ"));

    // The institution screen leaves the institution out.
    TQumoDBgrid& grid = *form->GRAfwezigheden();
    EXPECT_EQ(grid.VisibleColumns(), (QStringList{"LL_VOORNAAM", "LL_NAAM", "KL_CODE", "U_NAAMVOLLEDIG", "AF_VANAF",
                                                  "AF_TOTENMET", "AF_CODE", "DOKTERSBRIEFJE", "AF_CREATEDON",
                                                  "AF_OUDERNOTA"}));
    EXPECT_EQ(Headers(grid), (QStringList{"Voornaam leerling", "Naam leerling", "Klascode", "Ingegeven door",
                                          "Afwezig vanaf", "Afwezig tot en met", "Afwezigheidscode", "Doktersbriefje",
                                          "Ingegeven op", "Nota ouder(s)"}));

    // The list follows the institution list.
    Browse->MainDataSet()->Locate(S("IS_CODE"), S("SMZ"));
    // The same dataset now holds the reports of the other institution, so the reference taken
    // above stays usable after the list has moved.
    EXPECT_EQ(Ids(cds), QStringList{"108"});
    EXPECT_EQ(form->CodesInstellingID(), 2);
}

TEST_F(AfwIngaveDoorOuderTest, TheGroupScreenShowsTheInstitutionOfEveryRow)
{
    TAfwIngaveDoorOuderForm* form = Open("TTestAfwIGForm");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->DefaultBrowserForm(), S("TAfwBrowseInstellingsGroepForm"));
    EXPECT_EQ(form->CDSAfwezigheden()->ProvName(), S("DSPAfwIngaveDoorOuderIG"));
    TQumoClientDataSet& cds = *form->CDSAfwezigheden();
    // Both institutions appear together. 108 comes last although it starts on 5 March, so the
    // dates do not run on across institutions.
    EXPECT_EQ(Ids(cds), (QStringList{"101", "105", "102", "103", "104", "106", "107", "108"}));
    TQumoDBgrid& grid = *form->GRAfwezigheden();
    // Positions 3 to 5 show where the institution column is put: between the person who reported
    // and the first day. Its title is therefore at index 4.
    EXPECT_EQ(grid.VisibleColumns().mid(3, 3), (QStringList{"U_NAAMVOLLEDIG", "IS_CODE", "AF_VANAF"}));
    EXPECT_EQ(Headers(grid).at(4), S("Instelling"));
    // The codes offered are those of the current row's institution.
    ASSERT_TRUE(cds.Locate(S("AF_ID"), 108));
    EXPECT_EQ(form->CodesInstellingID(), 2);
    ASSERT_TRUE(cds.Locate(S("AF_ID"), 101));
    EXPECT_EQ(form->CodesInstellingID(), 1);
}

TEST_F(AfwIngaveDoorOuderTest, TheFilterMenuKeepsTheReportsOfADayAWeekOrAPeriod)
{
    TAfwIngaveDoorOuderForm* form = Open("TTestAfwISForm");
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet& cds = *form->CDSAfwezigheden();
    QMenu& menu = *form->PMFilterAfwezigheden();
    EXPECT_EQ(form->BFilterAfwezigheden()->text(), S("Filter afwezigheden"));
    QStringList items;
    for (QAction* item : menu.actions())
        items << item->text() + S("=") + item->objectName();
    EXPECT_EQ(items, (QStringList{"Alles=miAlles", "Vandaag=miVandaag", "Deze week=miDezeWeek", "Periode=miPeriode"}));

    // Today, 5 March: from 00:00 up to, not including, the next midnight.
    Adminprefs::WerkDatum() = QDateTime(QDate(2024, 3, 5), QTime(14, 0));
    // The work date was changed after the screen opened, so this also shows that the item reads
    // the date when it is chosen.
    Item(*form, "miVandaag")->trigger();
    EXPECT_EQ(cds.Filter(), S("AF_CREATEDON >= '2024-3-5 00:00:00' AND AF_CREATEDON < '2024-3-6 00:00:00'"));
    EXPECT_TRUE(cds.Filtered());
    EXPECT_EQ(Ids(cds), (QStringList{"102", "103"}));
    EXPECT_EQ(form->AfwCaption(), S("Afwezigheden ingegeven op 05/03/2024"));

    // This week, from a Wednesday: Monday up to, not including, the next
    // Monday.
    Adminprefs::WerkDatum() = QDateTime(QDate(2024, 3, 6), QTime(8, 0));
    Item(*form, "miDezeWeek")->trigger();
    // 106, entered on Sunday 10 March at 23:59, is still in; 107, entered at midnight on Monday,
    // and 105, entered the Sunday before, are out.
    EXPECT_EQ(Ids(cds), (QStringList{"101", "102", "103", "104", "106"}));
    EXPECT_EQ(form->AfwCaption(), S("Afwezigheden ingegeven in de week van 04/03/2024 tot 10/03/2024"));

    // A period the user cancels changes nothing.
    const QString filter = cds.Filter();
    bool asked = false;
    // Scheduled before the trigger, because the trigger does not return until the dialog closes;
    // the zero timer fires inside the dialog's own event loop. The flag proves that the dialog was
    // really driven.
    WhenModal([&](QWidget& dialog) {
        asked = true;
        auto* range = dynamic_cast<TDateRangeForm*>(&dialog);
        ASSERT_NE(range, nullptr);
        EXPECT_EQ(range->Caption(), S("Selecteer periode"));
        // A date is changed before cancelling, so an edit that leaked into the filter would show.
        range->EDBegindatum()->SetDate(QDate(2024, 1, 1));
        range->BAnnuleren()->click();
    });
    Item(*form, "miPeriode")->trigger();
    EXPECT_TRUE(asked);
    EXPECT_EQ(cds.Filter(), filter);
    EXPECT_EQ(form->AfwCaption(), S("Afwezigheden ingegeven in de week van 04/03/2024 tot 10/03/2024"));

    WhenModal([&](QWidget& dialog) {
        auto* range = dynamic_cast<TDateRangeForm*>(&dialog);
        ASSERT_NE(range, nullptr);
        range->EDBegindatum()->SetDate(QDate(2024, 3, 5));
        range->EDEinddatum()->SetDate(QDate(2024, 3, 6));
        range->BOK()->click();
    });
    Item(*form, "miPeriode")->trigger();
    // The end day counts in full: 104, entered on 6 March at 00:00, is kept, while 101, entered
    // one second before 5 March, is not.
    EXPECT_EQ(Ids(cds), (QStringList{"102", "103", "104"}));
    EXPECT_EQ(form->AfwCaption(), S("Afwezigheden ingegeven in de periode van 05/03/2024 tot 06/03/2024"));

    Item(*form, "miAlles")->trigger();
    EXPECT_FALSE(cds.Filtered());
    EXPECT_EQ(cds.Filter(), QString());
    EXPECT_EQ(cds.RecordCount(), 7);
    EXPECT_EQ(form->AfwCaption(), S("Alle afwezigheden"));

    // Items others added go when the screen shows again.
    menu.addAction(S("Extra"));
    // Showing again rebuilds the menu, which brings the five items back to the four of the screen.
    form->hide();
    form->show();
    EXPECT_EQ(menu.actions().size(), 4);
}

TEST_F(AfwIngaveDoorOuderTest, TheCodeColumnOffersTheInstitutionsCodesAndTheServerKeepsTheChoice)
{
    TAfwIngaveDoorOuderForm* form = Open("TTestAfwISForm");
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet& cds = *form->CDSAfwezigheden();
    TQumoDBgrid& grid = *form->GRAfwezigheden();
    ASSERT_TRUE(cds.Locate(S("AF_ID"), 101));
    const QModelIndex cell = grid.model()->index(cds.RecNo() - 1, grid.ColumnByName(S("AF_CODE")));
    grid.setCurrentIndex(cell);
    grid.edit(cell);
    // While a cell is being edited, indexWidget returns its open editor, so this is the combo box
    // that the edit call has just created.
    auto* combo = qobject_cast<QComboBox*>(grid.indexWidget(cell));
    ASSERT_NE(combo, nullptr);
    // The pupils' codes in use of De Zonnebloem, with their descriptions.
    QStringList offered;
    // Column 0 of the combo's model holds the code and column 1 the description.
    for (int i = 0; i < combo->count(); ++i)
        offered << combo->itemText(i) + S(" ") + combo->model()->index(i, 1).data().toString();
    EXPECT_EQ(offered, (QStringList{"D Doktersattest", "L Laattijdig aangekomen", "OW Oude gewettigde afwezigheid",
                                    "P Persoonlijke reden", "R Andere reden", "Z Ziekte (briefje van de ouders)",
                                    "ZS Ziek geworden op school"}));
    EXPECT_EQ(combo->model()->headerData(1, Qt::Horizontal).toString(), S("Omschrijving"));
    combo->setCurrentIndex(3);
    // Setting the index from code does not emit activated; Qt sends that only for a user's choice.
    // It is emitted here to imitate the user, with index 3, the fourth code, P.
    emit combo->activated(3);
    // The choice only puts the row in edit state; nothing is posted until ABewaren is triggered
    // below.
    EXPECT_EQ(cds.State(), dsEdit);
    EXPECT_EQ(cds.FieldByName(S("AF_CODE"))->AsString(), S("P"));
    ASSERT_TRUE(form->RecordAction(S("ABewaren"))->isEnabled());
    form->RecordAction(S("ABewaren"))->trigger();
    EXPECT_EQ(cds.State(), dsBrowse);
    // The join turns the stored key back into its code, and the second part checks that the row
    // carries the name of the user who changed it.
    EXPECT_EQ(ServerValue(S("SELECT AC_CODE || '/' || AF_VERANDERDDOOR FROM AFWEZIGHEID "
                            "JOIN ABSENTIECODE ON AC_ID = AF_CODE_FKP WHERE AF_ID = 101")),
              S("P/") + TTestServer::AdminName);
    // Only the code changed.
    EXPECT_EQ(ServerValue(S("SELECT AF_VAN || AF_TOT || AF_VANUUR || AF_TOTUUR || AF_OUDERNOTA FROM AFWEZIGHEID "
                            "WHERE AF_ID = 101")),
              S("2024-03-042024-03-0521Ziek"));
}

TEST_F(AfwIngaveDoorOuderTest, TheDoctorsNoteShowsInTheViewerOrIsReportedMissing)
{
    // The parent uploaded a note under a name that tries to leave the folder.
    Server->Session()->Exec(S("INSERT INTO DOCUMENTEN (D_ID, D_KAST_FK, D_BRON_FK, D_NAAM, D_ORIGINELENAAM, D_OPSLAGNAAM) "
                              "VALUES (501, 6, 101, 'Attest', '../../briefje.pdf', 'DBRIEF_501.pdf')"));
    // The contents: the demo school's doctor's note, a PDF.
    Exec(S("INSERT INTO DOCUMENTINHOUD (DI_DOCUMENT_ID, DI_KAST_FK, DI_DATA) "
           "SELECT 501, 6, DI_DATA FROM DOCUMENTINHOUD WHERE DI_DOCUMENT_ID = 3"));
    QSqlQuery pdf = Server->Session()->Exec(S("SELECT DI_DATA FROM DOCUMENTINHOUD WHERE DI_DOCUMENT_ID = 3"));
    ASSERT_TRUE(pdf.next());
    const QByteArray note = pdf.value(0).toByteArray();
    // Makes sure that the copied contents are a real PDF, so the comparison below cannot pass on
    // two empty values.
    ASSERT_TRUE(note.startsWith("%PDF-"));
    TAfwIngaveDoorOuderForm* form = Open("TTestAfwISForm");
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet& cds = *form->CDSAfwezigheden();
    TQumoDBgrid& grid = *form->GRAfwezigheden();
    ASSERT_TRUE(cds.Locate(S("AF_ID"), 101));
    // The row of 101 is remembered and the cursor then moved to 102, so the click itself has to
    // make 101 current.
    const int row = cds.RecNo() - 1;
    ASSERT_TRUE(cds.Locate(S("AF_ID"), 102));

    bool seen = false;
    QString caption, file;
    QByteArray contents;
    Screentesttools::WhenShown<TDocViewer>(
        [&](TDocViewer& viewer) {
            caption = viewer.Caption();
            file = viewer.DocumentFile();
            // Read while the viewer is still open, so the test does not rely on the file remaining
            // after it closes.
            QFile copy(file);
            if (copy.open(QIODevice::ReadOnly))
                contents = copy.readAll();
        },
        &seen);
    ClickCell(grid, row, S("DOKTERSBRIEFJE"));
    EXPECT_TRUE(seen);
    EXPECT_EQ(cds.FieldByName(S("AF_ID"))->AsInteger(), 101) << "the click makes the row current";
    EXPECT_EQ(caption, S("Doktersbriefje"));
    // The copy lies directly in the screen's temporary folder. Its name comes from the original
    // name, ../../briefje.pdf, with the path removed, and not from the storage name.
    EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(form->TempFolder()).absoluteFilePath());
    EXPECT_EQ(QFileInfo(file).fileName(), S("briefje.pdf"));
    EXPECT_EQ(contents, note);
    EXPECT_EQ(Dialogs.Count(), 0);

    // Another absence has none.
    ASSERT_TRUE(cds.Locate(S("AF_ID"), 102));
    // Still true from the first click, so it has to be cleared before it can show that no viewer
    // opens.
    seen = false;
    Screentesttools::WhenShown<TDocViewer>([](TDocViewer&) {}, &seen);
    ClickCell(grid, cds.RecNo() - 1, S("DOKTERSBRIEFJE"));
    // Without a viewer no modal loop runs the timer of WhenShown. Processing events lets it look
    // for a window now, and keeps it from firing later, when seen no longer exists.
    QApplication::processEvents();
    EXPECT_FALSE(seen);
    EXPECT_EQ(Dialogs.Texts(), QStringList{S("Geen doktersbriefje gevonden voor deze afwezigheid.")});
}

TEST_F(AfwIngaveDoorOuderTest, LinksOpenOnlyScreensThatAreThere)
{
    TAfwIngaveDoorOuderForm* form = Open("TTestAfwISForm");
    ASSERT_NE(form, nullptr);
    QStringList links;
    for (const TQumoFormLink& link : form->FormLinks())
        links << link.Name + S("=") + link.FormClassName;
    EXPECT_EQ(links, (QStringList{"LL Afwezigheden=TLeerlingAfwezigForm", "Contactgegevens=TLeerlingContactForm",
                                  "Opvolging Discimus Aanwezigheden=TOpvolgingAanwezighedenPerLeerlingForm"}));
    // None of the three is registered in these tests.
    for (const char* name : {"LL Afwezigheden", "Contactgegevens", "Opvolging Discimus Aanwezigheden"}) {
        // Each link has an action whose object name is the link's name. It exists even when the
        // target class is not registered, but is then disabled.
        QAction* action = form->findChild<QAction*>(S(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_FALSE(action->isEnabled()) << name;
    }
    EXPECT_TRUE(form->CanEdit());
}

} // namespace
