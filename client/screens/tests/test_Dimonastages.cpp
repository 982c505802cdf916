// The internship declarations screen through a derived screen, on the demo
// school: Sint-Michiels (institution 2) has declarations in several states
// and pupils of 1A with contracts not declared yet; the
// primary school (institution 1) has none, so its classes serve the class
// page. A handler around job 494 records every job data it gets.

#include "Dlgdimonacalls.h"
#include "Frmbrowseinstelling.h"
#include "Frmdimonastages.h"
#include "Schermtest.h"
#include "Screentesttools.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "jobs/Dimonajobs.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "Datasetkolom.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSqlQuery>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The screen of the pupils or of adult education.
class TTestDimonaForm : public TDimonaStagesForm
{
    QUMO_FORM_CLASS(TTestDimonaForm)
public:
    explicit TTestDimonaForm(QWidget* parent = nullptr) : TDimonaStagesForm(parent) {}
    bool IsVWO() override { return VWO; }
    // Shared by the open screens of this class and read at each call of IsVWO, so set it before
    // Open. SetUp puts it back to false, or a test that turned it on would change the tests after
    // it.
    static inline bool VWO = false;
};

} // namespace

// Fixture for the declarations screen. Its handler for job 494 wraps the real one: the job data is
// first added to Prepared or Executed and then goes on to the real handler or to the Answer of the
// test. Open, Tick and MarkedOnServer drive the screen and compare it with the rows in JOBDATA.
class DimonaTest : public SchermTest
{
protected:
    void SetUp() override
    {
        SchermTest::SetUp();
        TTestDimonaForm::VWO = false;
        FormManager().RegisterForm(FormClass<TTestDimonaForm>(), QStringLiteral("basescreens"), QString());
        // The real job, with every job data recorded.
        FReal = Dimonajobs::CreateHandler();
        // The copy keeps what CreateHandler filled in besides the two functions replaced below.
        // The lambdas call FReal and not the copy, which would call itself without end.
        TServerJobHandler recording = FReal;
        recording.Prepare = [this](TEmbeddedSession& s, int id, const QVariant& data) {
            Prepared << data.toList();
            FReal.Prepare(s, id, data);
        };
        recording.Execute = [this](TEmbeddedSession& s, int id, const QVariant& data) -> TJobResult {
            Executed << data.toList();
            // An Answer set by the test takes the place of the real Execute; with an empty one the
            // call goes on to the real handler. The data is recorded before that choice, so both
            // paths appear in Executed.
            if (Answer)
                return Answer(s, id, data);
            return FReal.Execute(s, id, data);
        };
        // This has to be in place before a screen opens, because opening one already prepares the
        // job.
        Server->Server().RegisterJobHandler(494, recording);
    }

    void TearDown() override
    {
        // A pointer turns null when its form was destroyed earlier, so only forms that still exist
        // are closed, before the base class takes down its own part.
        for (const QPointer<TQumoForm>& form : FOpen)
            if (form)
                form->close();
        SchermTest::TearDown();
    }

    // The screen on the institution with that code, shown.
    TTestDimonaForm* Open(const QString& code)
    {
        // The screen takes its institution from the row its master list stands on, so the list is
        // created and placed on the code first and then handed over as data source. For 'SMZ' that
        // gives institution 2.
        auto* list = dynamic_cast<TBrowseInstellingenForm*>(
            FormManager().CreateForm(nullptr, QStringLiteral("TBrowseInstellingenForm")));
        FOpen << list;
        list->MainDataSet()->Locate(QStringLiteral("IS_CODE"), QVariant(code));
        auto* form = dynamic_cast<TTestDimonaForm*>(
            FormManager().CreateForm(nullptr, QStringLiteral("TTestDimonaForm"), list->MainDataSource()));
        FOpen << form;
        form->show();
        return form;
    }

    QVariant Value(const QString& sql)
    {
        QSqlQuery q = Server->Session()->Exec(sql);
        return q.next() ? q.value(0) : QVariant();
    }

    // Ticks the rows with these values of the field in the grid of the
    // page, as a click in the check column does.
    static void Tick(TQumoDBgrid* grid, const char* field, const QStringList& values, bool checked = true)
    {
        TDataSet* ds = grid->DataSet();
        for (const QString& value : values) {
            // Read again for each value, since an earlier tick may have changed the rows the data
            // set shows. With equal values indexOf picks the first row.
            const QStringList rows = Datasetkolom::Waarden(*ds, field);
            const int row = int(rows.indexOf(value));
            ASSERT_GE(row, 0) << value.toStdString();
            grid->Model().setData(grid->Model().index(row, 0), checked ? Qt::Checked : Qt::Unchecked,
                                  Qt::CheckStateRole);
        }
    }

    int MarkedOnServer(int typeRecord)
    {
        // Counts over all job ids, so the marks of a second open screen would be included. The
        // type record tells the list: the tests use 1 for the overview, 2 for the contract page
        // and 12 for the class page.
        return Value(QStringLiteral("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 494 AND J_TYPERECORD = %1 "
                                    "AND J_BOOLEAN1 = '+'")
                         .arg(typeRecord))
            .toInt();
    }

    QList<QVariantList> Prepared;
    QList<QVariantList> Executed;
    std::function<TJobResult(TEmbeddedSession&, int, const QVariant&)> Answer;

private:
    // A member and not a local of SetUp, because the recording lambdas still use it after SetUp
    // has returned.
    TServerJobHandler FReal;
    QList<QPointer<TQumoForm>> FOpen;
};

TEST_F(DimonaTest, TheScreenFollowsItsInstitutionAndShowsTheServicesAddress)
{
    TTestDimonaForm* form = Open(QStringLiteral("SMZ"));
    EXPECT_EQ(form->ISID(), 2);
    EXPECT_EQ(form->SJID(), 1);
    EXPECT_EQ(form->LUInstelling()->GetLookupID(), 2);
    // Opening prepares the job once. Its nine values begin with the institution and the school
    // year and end with the work date; index 3 to 7 are zero.
    ASSERT_EQ(Prepared.size(), 1);
    const QVariantList& data = Prepared.at(0);
    ASSERT_EQ(data.size(), 9);
    EXPECT_EQ(data.at(0).toInt(), 2);
    EXPECT_EQ(data.at(1).toInt(), 1);
    EXPECT_EQ(data.at(2).toString(), QString());
    for (int i = 3; i < 8; ++i)
        EXPECT_EQ(data.at(i).toInt(), 0);
    EXPECT_EQ(data.at(8).toDateTime(), Adminprefs::WerkDatum());
    // The test address, with its warning.
    EXPECT_EQ(form->LURL()->text(), QStringLiteral("https://dimona-test.voorbeeld.be/aangiftes"));
    EXPECT_FALSE(form->LTestOmgeving()->isHidden());
    EXPECT_EQ(form->LTestOmgeving()->text(), QStringLiteral("U gebruikt momenteel de testomgeving!"));
    // Pages 1 to 3 submit a declaration and so carry the fixed values and a kind of employment.
    // The kind starts at -1, so the user has to make a choice.
    for (int page = 1; page <= 3; ++page) {
        const QString fixed = form->LFixedValues(page)->text();
        EXPECT_TRUE(fixed.contains(QStringLiteral("Joint commission number: XXX")));
        EXPECT_TRUE(fixed.contains(QStringLiteral("Type werknemer: STG")));
        EXPECT_TRUE(fixed.contains(QStringLiteral("Status werknemer: F2")));
        EXPECT_EQ(form->cbAardTewerkstelling(page)->count(), 3);
        EXPECT_EQ(form->cbAardTewerkstelling(page)->itemText(0), QStringLiteral("Stage binnen een opleiding"));
        EXPECT_EQ(form->cbAardTewerkstelling(page)->currentIndex(), -1);
    }
    QStringList captions;
    for (int i = 0; i < form->pcDimona()->count(); ++i)
        captions << form->pcDimona()->tabText(i);
    EXPECT_EQ(captions, (QStringList{"Overzicht", "Nieuwe aangiftes (o.b.v. contracten)",
                                     "Nieuwe aangiftes (o.b.v. klas)",
                                     "Mislukte, geweigerde of geannuleerde aangiftes", "Aangiftes annuleren"}));

    // The database in production: the production address, no warning.
    Exec(QStringLiteral("UPDATE DBPARAMS SET DBP_OPTIONS = 32 WHERE DBP_CODE = 'DBPAR'"));
    // DM has to read the changed row before the next screen opens, since the address and the
    // warning follow these parameters.
    DM->LoadDBParams();
    TTestDimonaForm* production = Open(QStringLiteral("SMZ"));
    EXPECT_EQ(production->LURL()->text(), QStringLiteral("https://dimona.voorbeeld.be/aangiftes"));
    EXPECT_TRUE(production->LTestOmgeving()->isHidden());
}

TEST_F(DimonaTest, WithoutAMasterTheInstitutionIsUnknown)
{
    QPointer<TQumoForm> form = FormManager().CreateForm(nullptr, QStringLiteral("TTestDimonaForm"));
    form->show();
    EXPECT_EQ(Dialogs.Last().Text, QStringLiteral("Kon de instelling niet bepalen"));
    EXPECT_TRUE(Prepared.isEmpty());
    form->close();
}

TEST_F(DimonaTest, TheListsHoldTheDeclarationsAndTheirDetailsFollowTheRow)
{
    TTestDimonaForm* form = Open(QStringLiteral("SMZ"));
    using F = TDimonaStagesForm;
    // By name: De Backer (twice), Pauwels, Van Damme, Verstraete.
    EXPECT_EQ(Datasetkolom::Waarden(*form->List(F::pgOverzicht), "DIM_ID"), (QStringList{"1", "5", "3", "4", "2"}));
    // The statuses stand in the same order as the ids above, which explains the two lists below: 4
    // (cancelled) and 2 (refused) are on the failed page, 1 (accepted) and 3 (received) can be
    // cancelled, and 5 (new) is on neither.
    EXPECT_EQ(Datasetkolom::Waarden(*form->List(F::pgOverzicht), "STATUSASSTRING"),
              (QStringList{"Aanvaard", "Nieuw", "Aangifte goed ontvangen", "Geannuleerd", "Geweigerd"}));
    EXPECT_EQ(Datasetkolom::Waarden(*form->List(F::pgMislukt), "DIM_ID"), (QStringList{"4", "2"}));
    EXPECT_EQ(Datasetkolom::Waarden(*form->List(F::pgAnnuleren), "DIM_ID"), (QStringList{"1", "3"}));
    EXPECT_EQ(Datasetkolom::Waarden(*form->List(F::pgNieuwContract), "NAAM"), (QStringList{"Aerts", "Van den Broeck", "Vermeulen"}));
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSKlas(), "KL_CODE"), (QStringList{"1A", "1B"}));
    // No class is marked: no pupil of the class page shows.
    EXPECT_EQ(form->List(F::pgNieuwKlas)->RecordCount(), 0);

    // The calls of the current declaration; the contracts of the current pupil.
    form->List(F::pgOverzicht)->Locate(QStringLiteral("DIM_ID"), QVariant(1));
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSOverviewWScallData(), "CALLTYPE"), (QStringList{"AANGIFTE", "STATUS"}));
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSOverviewWScallData(), "DETAIL1"), (QStringList{"", "Periode: 12/01/2026 - 23/01/2026"}));
    form->List(F::pgOverzicht)->Locate(QStringLiteral("DIM_ID"), QVariant(5));
    EXPECT_EQ(form->CDSOverviewWScallData()->RecordCount(), 0);
    // An empty list alone could also mean that nothing was loaded; the filter shows that the calls
    // did follow the row to declaration 5.
    EXPECT_EQ(form->CDSOverviewWScallData()->Filter(), QStringLiteral("DIM_ID = 5"));
    form->List(F::pgMislukt)->Locate(QStringLiteral("DIM_ID"), QVariant(2));
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSFailedDimonasWScallData(), "DETAIL2"),
              (QStringList{"00913-301: De werknemer heeft geen geldige identificatie"}));
    form->List(F::pgNieuwContract)->Locate(QStringLiteral("NAAM"), QVariant(QStringLiteral("Van den Broeck")));
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSLeerlingContract(), "BEDRIJF"), (QStringList{"Bakkerij De Korenaar", "Garage Van Hecke"}));
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSLeerlingContract(), "PROJECT"), (QStringList{"", "Onderhoud personenwagens"}));
}

TEST_F(DimonaTest, MarksAreKeptOnTheServerAndLeavingAPageUnmarksIt)
{
    TTestDimonaForm* form = Open(QStringLiteral("SMZ"));
    form->pcDimona()->setCurrentIndex(1);
    Tick(form->GRList(1), "NAAM", {"Aerts", "Van den Broeck", "Vermeulen"});
    // The marks are counted on the screen and in the job rows, and the two have to agree: the job
    // data sent later names no declarations or pupils, so the server can learn only from its
    // marked rows which ones are meant.
    EXPECT_EQ(form->CheckedDimonas(1), 3);
    EXPECT_EQ(MarkedOnServer(2), 3);
    // Marked, but no kind of employment: nothing to submit yet.
    EXPECT_FALSE(form->Action(4)->isEnabled());
    form->cbAardTewerkstelling(1)->setCurrentIndex(0);
    EXPECT_TRUE(form->Action(4)->isEnabled());
    // One button serves the five pages and takes its action from the current one. The action
    // number is the page plus 3: page 1 gives 4, page 0 gives 3.
    EXPECT_EQ(form->BActionButton()->defaultAction(), form->Action(4));

    form->pcDimona()->setCurrentIndex(0);
    EXPECT_EQ(form->CheckedDimonas(1), 0);
    EXPECT_EQ(MarkedOnServer(2), 0);
    EXPECT_EQ(form->BActionButton()->defaultAction(), form->Action(3));
    EXPECT_FALSE(form->Action(3)->isEnabled());
    form->ASelectAll()->trigger();
    EXPECT_EQ(form->CheckedDimonas(0), 5);
    EXPECT_EQ(MarkedOnServer(1), 5);
    EXPECT_TRUE(form->Action(3)->isEnabled());
    form->AUnselectAll()->trigger();
    EXPECT_EQ(form->CheckedDimonas(0), 0);
    EXPECT_EQ(MarkedOnServer(1), 0);
}

TEST_F(DimonaTest, TheClassPageShowsThePupilsOfTheMarkedClassesOnly)
{
    TTestDimonaForm* form = Open(QStringLiteral("BAZ"));
    form->pcDimona()->setCurrentIndex(2);
    TQumoClientDataSet* pupils = form->List(2);
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSKlas(), "KL_CODE"), (QStringList{"5A", "6A"}));
    EXPECT_EQ(pupils->RecordCount(), 0);
    form->cbAardTewerkstelling(2)->setCurrentIndex(1);
    EXPECT_FALSE(form->Action(5)->isEnabled());

    // Marking a class changes the filter of the pupils list. 5A and 6A have KL_ID 1 and 2 and six
    // pupils each, so both together show 12.
    Tick(form->GRKlas(), "KL_CODE", {"5A", "6A"});
    EXPECT_EQ(pupils->Filter(), QStringLiteral("KL_ID IN (1, 2)"));
    EXPECT_EQ(pupils->RecordCount(), 12);
    Tick(form->GRList(2), "NAAM", {"Peeters", "Claes", "Goossens"});
    EXPECT_EQ(form->CheckedDimonas(2), 3);
    EXPECT_TRUE(form->Action(5)->isEnabled());

    // Unmarking 5A unmarks Lotte Peeters on the server and hides its pupils.
    Tick(form->GRKlas(), "KL_CODE", {"5A"}, false);
    EXPECT_EQ(pupils->Filter(), QStringLiteral("KL_ID IN (2)"));
    EXPECT_EQ(Datasetkolom::Waarden(*pupils, "KL_CODE"), QStringList(6, QStringLiteral("6A")));
    // Of the three marked pupils one was in 5A, so two marks stay, on the screen and on the
    // server.
    EXPECT_EQ(form->CheckedDimonas(2), 2);
    EXPECT_EQ(MarkedOnServer(12), 2);

    // "Alle klassen selecteren" off: no class, no pupil, nothing marked.
    form->cbAlleKlassen()->click();
    // The first click turns the box on and marks 5A again beside 6A, which brings back the 12
    // pupils; the second turns it off.
    EXPECT_EQ(pupils->RecordCount(), 12);
    form->cbAlleKlassen()->click();
    EXPECT_EQ(pupils->RecordCount(), 0);
    // With no class marked the list for IN would be empty, which standard SQL does not accept; a
    // condition that is false for every row hides the pupils instead.
    EXPECT_EQ(pupils->Filter(), QStringLiteral("1 = 2"));
    EXPECT_EQ(form->CheckedDimonas(2), 0);
    EXPECT_EQ(MarkedOnServer(12), 0);
    EXPECT_FALSE(form->Action(5)->isEnabled());
}

TEST_F(DimonaTest, EachActionSendsTheJobDataOfItsTagAndRefreshes)
{
    TTestDimonaForm* form = Open(QStringLiteral("SMZ"));
    // The service answers by accepting what it was sent.
    Answer = [](TEmbeddedSession& s, int, const QVariant&) {
        // Answer stands in for the service in this test. Declaration 3 gets status 3, shown as
        // 'Aanvaard', and the check near the end looks for that change.
        s.Exec(QStringLiteral("UPDATE DIMONA SET DIM_STATUS = 3 WHERE DIM_ID = 3"));
        return TJobResult{};
    };
    const QString db = DM->DatabaseName();
    ASSERT_FALSE(db.isEmpty());
    struct TCase
    {
        int Page;
        const char* Field;
        const char* Value;
        int Tag;
        QVariantList Data;
    };
    // The ids behind the choices are read from the combo box instead of being written out. The
    // case of page 3 uses them too, so pages 1 and 3 must offer the same kinds in the same order.
    const qint64 aard0 = form->cbAardTewerkstelling(1)->itemData(0).toLongLong();
    const qint64 aard2 = form->cbAardTewerkstelling(1)->itemData(2).toLongLong();
    // The fourth value goes with the action: 0 for tag 3, 1 for tag 4, 2 for tag 6 and 3 for tag
    // 7. Tags 4 and 6 add the kind of employment and the three fixed values; tags 3 and 7 stop
    // after the fourth value.
    const TCase cases[] = {
        {0, "DIM_ID", "3", 3, {2, 1, db, 0}},
        {1, "NAAM", "Aerts", 4, {2, 1, db, 1, aard0, "XXX", "STG", "F2"}},
        {3, "DIM_ID", "2", 6, {2, 1, db, 2, aard2, "XXX", "STG", "F2"}},
        {4, "DIM_ID", "1", 7, {2, 1, db, 3}},
    };
    for (const TCase& c : cases) {
        form->pcDimona()->setCurrentIndex(c.Page);
        if (c.Page >= 1 && c.Page <= 3)
            form->cbAardTewerkstelling(c.Page)->setCurrentIndex(c.Page == 1 ? 0 : 2);
        form->List(0)->Locate(QStringLiteral("DIM_ID"), QVariant(3));
        Tick(form->GRList(c.Page), c.Field, {QString::fromLatin1(c.Value)});
        ASSERT_TRUE(form->Action(c.Tag)->isEnabled()) << c.Tag;
        // Taken just before the click, because opening the screen and the earlier rounds have
        // added to Prepared as well.
        const int prepared = int(Prepared.size());
        form->BActionButton()->click();
        ASSERT_FALSE(Executed.isEmpty());
        EXPECT_EQ(Executed.last(), c.Data) << c.Tag;
        EXPECT_EQ(Prepared.size(), prepared + 1) << "the job is prepared again";
    }
    // Class page: tag 5.
    Exec(QStringLiteral("DELETE FROM DIMONAWEBSERVICECALL WHERE DWC_DIMONA_FK = 1"));
    // De Backer's declarations are 1 and 5. The calls of 1 went first, as they refer to it, and 5
    // has none. With both declarations gone the pupil can be marked on the class page below.
    Exec(QStringLiteral("DELETE FROM DIMONA WHERE DIM_LEERLING_FK = 16"));
    form->RefreshDimonas();
    form->pcDimona()->setCurrentIndex(2);
    form->cbAardTewerkstelling(2)->setCurrentIndex(1);
    Tick(form->GRKlas(), "KL_CODE", {"1A"});
    Tick(form->GRList(2), "NAAM", {"De Backer"});
    form->BActionButton()->click();
    EXPECT_EQ(Executed.last(),
              (QVariantList{2, 1, db, 1, form->cbAardTewerkstelling(2)->itemData(1).toLongLong(), "XXX", "STG", "F2"}));
    // After each action the lists are read again on the overview's row.
    EXPECT_EQ(Datasetkolom::Waarden(*form->List(0), "STATUSASSTRING").at(0), QStringLiteral("Aanvaard"));
    // Of the order 1, 5, 3, 4, 2 the first two are deleted, so the row checked above is
    // declaration 3 with its new status. The refresh also clears the marks and the box for all
    // classes.
    EXPECT_EQ(form->CheckedDimonas(2), 0);
    EXPECT_FALSE(form->cbAlleKlassen()->isChecked());
}

TEST_F(DimonaTest, TheEmbeddedServerCannotReachTheServiceAndSaysSo)
{
    TTestDimonaForm* form = Open(QStringLiteral("SMZ"));
    form->List(0)->Locate(QStringLiteral("DIM_ID"), QVariant(4));
    // Answer is not set here, so the click below reaches the real Execute, which raises the error.
    Tick(form->GRList(0), "DIM_ID", {"4"});
    form->BActionButton()->click();
    EXPECT_EQ(Dialogs.Last().Text, QStringLiteral("EServerError error raised, with message: De Dimona-dienst is niet "
                                                  "bereikbaar vanaf de ingebouwde server"));
    // Refreshed all the same, on the same declaration, nothing marked.
    EXPECT_EQ(form->List(0)->FieldByName(QStringLiteral("DIM_ID"))->AsInteger(), 4);
    EXPECT_EQ(form->CheckedDimonas(0), 0);
    // One for opening the screen and one for the refresh, which follows the failed action too.
    EXPECT_EQ(Prepared.size(), 2);
}

TEST_F(DimonaTest, AdultEducationAsksForItsOwnKindOfRows)
{
    // Sint-Michiels as an adult-education centre: its classes are
    // participants' classes.
    Exec(QStringLiteral("UPDATE SCHOOL SET SC_HOOFDSTRUCTUUR_FKP = "
                        "(SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '317') WHERE SC_ID = 2"));
    TTestDimonaForm::VWO = true;
    TTestDimonaForm* form = Open(QStringLiteral("SMZ"));
    EXPECT_EQ(form->List(2)->ParamByName(QStringLiteral("TypeDimonaData"))->Value().toInt(), 3);
    EXPECT_EQ(form->CDSKlas()->ParamByName(QStringLiteral("SoortKlasdata"))->Value().toInt(), 4);
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSKlas(), "KL_CODE"), (QStringList{"1A", "1B"}));
    // The pupils' screen finds no classes of participants.
    TTestDimonaForm::VWO = false;
    // The flag is static, so from here on the first screen would answer false as well; the test
    // does not use it again.
    TTestDimonaForm* leerlingen = Open(QStringLiteral("SMZ"));
    EXPECT_EQ(leerlingen->CDSKlas()->RecordCount(), 0);
}

TEST_F(DimonaTest, AFailedDeclarationChoosesItsKindOfEmployment)
{
    Exec(QStringLiteral("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (9009, 'TPWN', '09', 'stg')"));
    // A kind that is not in the table.
    Exec(QStringLiteral("UPDATE DIMONA SET DIM_TYPEWERKNEMER = 'LRL' WHERE DIM_ID = 2"));
    TTestDimonaForm* form = Open(QStringLiteral("SMZ"));
    form->pcDimona()->setCurrentIndex(3);
    form->cbAardTewerkstelling(3)->setCurrentIndex(0);
    form->List(3)->Locate(QStringLiteral("DIM_ID"), QVariant(4));
    EXPECT_EQ(form->cbAardTewerkstelling(3)->currentText(), QStringLiteral("stg"));
    // One that is not leaves the choice.
    form->cbAardTewerkstelling(3)->setCurrentIndex(0);
    form->List(3)->Locate(QStringLiteral("DIM_ID"), QVariant(2));
    // Still 0 and not -1: an unknown kind such as 'LRL' neither changes nor clears what was
    // chosen.
    EXPECT_EQ(form->cbAardTewerkstelling(3)->currentIndex(), 0);
}

TEST_F(DimonaTest, TheCallsOfADeclarationShowTheirResponse)
{
    TTestDimonaForm* form = Open(QStringLiteral("SMZ"));
    struct TCase
    {
        int DimID;
        int Calls;
        QString Response;
        int Details;
    };
    // The expected text of the first case goes through ResponseText itself, so this compares the
    // dialog with that function; the layout is checked on its own after the loop.
    const TCase cases[] = {
        // Newest first; JSON indented.
        {1, 2, TDimonaCallsDialog::ResponseText(
                   QStringLiteral("{\"aangifte\":{\"referentie\":\"D2026000101\",\"status\":\"aanvaard\","
                                  "\"periode\":{\"van\":\"2026-01-12\",\"tot\":\"2026-01-23\"}}}")),
         1},
        // No JSON: as it is.
        {3, 1, QStringLiteral("Aangifte ontvangen, de verwerking volgt."), 0},
        {2, 1, QString(), 2},
    };
    for (const TCase& c : cases) {
        form->List(0)->Locate(QStringLiteral("DIM_ID"), QVariant(c.DimID));
        ASSERT_TRUE(form->ACommunicationOverview()->isEnabled());
        bool seen = false;
        Screentesttools::WhenShown<TDimonaCallsDialog>(
            [&c](TDimonaCallsDialog& dialog) {
                EXPECT_EQ(dialog.Caption(), QStringLiteral("Overzicht communicatie dimona"));
                EXPECT_EQ(dialog.CDSWSCallOverview()->RecordCount(), c.Calls);
                if (!c.Response.isEmpty()) {
                    EXPECT_EQ(dialog.MResponse()->toPlainText(), c.Response);
                }
                // The cursor is at the start, so a long response shows from its first line.
                EXPECT_EQ(dialog.MResponse()->textCursor().position(), 0);
                EXPECT_EQ(dialog.CDSWSCallDetail()->RecordCount(), c.Details);
            },
            &seen);
        form->ACommunicationOverview()->trigger();
        // The checks above run only inside the dialog. Without this one the test would pass when
        // no dialog opened.
        EXPECT_TRUE(seen) << c.DimID;
    }
    // JSON is laid out with an indent of four spaces; text that is no JSON and an empty response
    // come back unchanged.
    EXPECT_TRUE(TDimonaCallsDialog::ResponseText(QStringLiteral("{\"a\":1}")).contains(QStringLiteral("\n    \"a\": 1")));
    EXPECT_EQ(TDimonaCallsDialog::ResponseText(QStringLiteral("<fout/>")), QStringLiteral("<fout/>"));
    EXPECT_EQ(TDimonaCallsDialog::ResponseText(QString()), QString());
}
