// The tariffs, checks and dialogs of the enrolment wizard's courses page on
// the demo school's centre, the page in a screen wired as the wizard wires
// it: the default tariff per mode, the tariff look-up and "Aan&passen", the
// rows' popup, the prerequisite check (job 317), the earlier-enrolments
// check against a test job-483 handler, the consultations, the course row
// dialog and the class details.

#include "Dlgderdebetalerregelingen.h"
#include "Dlgvwoiwcursusdetails.h"
#include "Dlgvwoklasmoredetails.h"
#include "Dlgvworaadpleegtarief.h"
#include "Fravwocursussen.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"

#include "Modaldialogs.h"
#include "Vwocursisttabtest.h"
#include "Moduletest.h"
#include "Adminprefs.h"
#include "adultcourses/Vwoinschrijfwizardjobs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoform.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <QTreeWidget>

#include <atomic>

// googletest finds PrintTo through argument-dependent lookup, so it must stand in the namespace
// QString lives in, which these macros open when Qt is built inside one. With it a failed
// comparison of a QString or a QStringList prints quoted text instead of a generic dump.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// These constants are keys of rows in the demo data, so the expectations below hold only as long
// as that data keeps its ids, dates and amounts.
constexpr int cRaes = 97418;
constexpr int cCentrum = 7701;
// Class ids, matched against VWK_ID in the search result. They are not the keys of the enrolled
// rows, which the helpers find on J_INTEGER4: class 98201 gives row 98201, but class 98205 gives
// row 98207.
constexpr int cNamiddag = 98201; // NT2 A1 from 11 January 2028
constexpr int cVolzet = 98202;   // NT2 A1, no place left
constexpr int cKoken = 98205;    // the cooking module with its prerequisites
constexpr int cTest = 97801;     // the NT2 test module, September 2028
constexpr int cNT2Klas = 7703;   // NT2 A1 2026-2027 with its materials

// Tariff ids (VTA_ID), with the code shown in quotes. Code "210" has two versions that meet on 1
// September 2027, so the date a tariff is judged at decides between them. Id 97801 is also the
// test class above, in another table.
constexpr int cStandaardOud = 97801; // "210" until 31 August 2027
constexpr int cStandaard = 97802;    // "210" from 1 September 2027
constexpr int cVierde = 97808;       // "60"
constexpr int cVierdeNul = 97810;    // "62"
constexpr int cTestNul = 97812;      // "128"
constexpr int cTestTarief = 97813;   // "129"

// Fixture that plays the wizard's part: it opens the datasets, hands them to the page with the job
// callbacks, and records which jobs the page prepares and cleans. A test calls Start, enrols
// classes with Schrijf, then reads or changes the selected rows with Kolom, KolomF and Zet.
class VwocursustarievenTest : public TModuleTest
{
protected:
    VwocursustarievenTest() : TModuleTest("VwocursustarievenTest") {}

    // The order matters: the base class brings up the server, the wizard's handlers are registered
    // before job 347 is prepared on it, and the datasets exist before MaakPagina hands them to the
    // page.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Vwoinschrijfwizardjobs::RegisterVwoinschrijfwizardJobs(FServer.Server());
        // Pins the work date, so tariff validity does not depend on the day the tests run. On 15
        // October 2027 the new version of "210" applies and the old one has ended.
        Adminprefs::WerkDatum() = QDateTime(QDate(2027, 10, 15), QTime(8, 0));
        FScherm = std::make_unique<TQumoForm>();
        FScherm->SetConnection(FServer.Connection());
        FJobID = FScherm->GetJobID();
        // Prepared directly on the screen and not through the page's callback, so this 347 does
        // not appear in FVoorbereid. The student dataset below reads its row by the same job id.
        FScherm->PrepareJob(347, FJobID, TQumoForm::CreateJobData({0, 0, cRaes, 0.0, -1, -1, -1, -1, 0}));
        FCursist = FScherm->CreateClientDataSet(S("DSPIWCursist"));
        FCursist->ParamByName(S("jobid"))->SetAsInteger(FJobID);
        FCursist->Open();
        FRijen = FScherm->CreateClientDataSet(S("DSPIWVWOCurricula"));
        FRijen->SetAutoCommit(false);
        FStop = FScherm->CreateClientDataSet(S("DSPIWVWOStopCursus"));
        FStop->SetAutoCommit(false);
        MaakPagina(true);
    }

    // The page, on the screen (the session data module is found through
    // it) or on its own.
    void MaakPagina(bool opScherm)
    {
        // Destroys the old page before the new one is built. With the assignment alone, the new
        // page would be constructed while the old one was still a child of the same screen.
        FPagina.reset();
        FPagina = std::make_unique<TVWOCursussenFrame>(opScherm ? FScherm.get() : nullptr);
        auto* p = FPagina.get();
        auto* scherm = FScherm.get();
        p->SetConnection(FServer.Connection());
        p->ExecJob = [scherm](int type, int id, const QVariant& data) { return scherm->ExecuteJob(type, id, data); };
        // Preparing and cleaning go through to the screen but leave the job type in a list first,
        // so a test can check which jobs ran and that each was cleaned once. Executing a job is
        // passed on without being recorded.
        p->PrepJob = [this, scherm](int type, int id, const QVariant& data) {
            FVoorbereid << type;
            scherm->PrepareJob(type, id, data);
            return QString();
        };
        p->ClrJob = [this, scherm](int type, int id, const QVariant& data) {
            FGewist << type;
            scherm->CleanJob(type, id, data);
            return QString();
        };
        p->OnGetJobid = [scherm] { return scherm->GetJobID(); };
        p->Cursist = FCursist;
        p->Inschrijvingen = FRijen;
        p->StopCursussen = FStop;
        p->Inschrijfdatum = QDate(2027, 10, 15);
        p->DefaultISID = cCentrum;
        p->OnToonMemos = [](const QString&, const QList<std::pair<QString, QString>>&) {};
    }

    void TearDown() override
    {
        // The page is a child of the screen and is also held by a unique_ptr. Were the screen
        // destroyed first, Qt would delete the page with it and the pointer would delete it a
        // second time.
        FPagina.reset();
        FScherm.reset();
        TModuleTest::TearDown();
    }

    void Start()
    {
        // Initialise, reset and load run in this order before a centre is chosen. Outside HVN the
        // centre is set here through the look-up, and the check proves that the choice reached
        // FISID.
        FPagina->InitFrame();
        FPagina->ResetData();
        FPagina->LoadData();
        if (!FPagina->CallFromHVN)
            FPagina->LEInstelling->SetLookupID(cCentrum);
        // A fatal assertion in a helper leaves just the helper, so the calling test runs on after
        // a failure here. The same goes for Schrijf and Zet.
        ASSERT_EQ(FPagina->FISID, cCentrum);
    }

    // Runs SQL straight on the server. Changes to tariffs have to come before Start, which loads
    // the list, whereas the prerequisites can change between two checks because job 317 reads them
    // on each run.
    void Exec(const QString& sql) { FServer.Session()->Exec(sql); }

    // Searches the period and enrols the class (its questions answered Yes).
    void Schrijf(int vwkID, const QDate& van = QDate(2027, 9, 1), const QDate& tot = QDate(2028, 6, 30),
                 int vragen = 0)
    {
        // The period has to overlap the class wanted: the defaults suit school year 2027-2028, and
        // the test class of September 2028 needs dates of its own.
        FPagina->DEBegindatum->SetDate(van);
        FPagina->DEEinddatum->SetDate(tot);
        // Empties the day choice and the search text, so a condition left from an earlier search
        // cannot hide the class.
        FPagina->DagenLeegMaken();
        FPagina->EZoek->clear();
        FPagina->AZoeken->trigger();
        ASSERT_TRUE(FPagina->CDSKlassen->Locate(S("VWK_ID"), vwkID)) << vwkID;
        // Brings the actions up to date with the class that has just become current, without
        // waiting for the application to do it.
        FPagina->UpdateActions();
        // The answers are queued before the enrolment because its questions come up during the
        // call. The cooking class asks one, so it is enrolled with vragen = 1; the other classes
        // used here ask none.
        for (int i = 0; i < vragen; ++i)
            FDialogs.ExpectQuestion(mrYes);
        FPagina->KlasInschrijven(false);
        // Verify gives an empty text when the dialogs came as expected. The log is then cleared,
        // so a test counts its own dialogs from zero.
        ASSERT_EQ(FDialogs.Verify(), std::string());
        FDialogs.Clear();
    }

    QVariant Kolom(int imvID, const char* kolom)
    {
        // Locate also makes the row current, so reading a column moves the cursor that the popup
        // and the row dialog work from.
        auto* r = FPagina->Geselecteerd();
        // A missing row gives a text that no column holds. It is not null and turns into 0 as an
        // integer, so neither an isNull check nor a comparison with an id passes by accident.
        if (!r->Locate(S("J_INTEGER4"), imvID))
            return S("<geen rij>");
        return r->FieldByName(S(kolom))->Value();
    }

    double KolomF(int imvID, const char* kolom)
    {
        auto* r = FPagina->Geselecteerd();
        // A number outside the amounts used here, so a missing row cannot be taken for an empty or
        // zero amount.
        if (!r->Locate(S("J_INTEGER4"), imvID))
            return -12345;
        return r->FieldByName(S(kolom))->AsFloat();
    }

    void Zet(int imvID, const char* kolom, const QVariant& waarde)
    {
        // Writes one column of the dataset directly, not through the page's tariff choice. A test
        // that sets a tariff id here therefore sets the matching VTA_CODE itself when the code
        // matters. The row stays current afterwards.
        auto* r = FPagina->Geselecteerd();
        ASSERT_TRUE(r->Locate(S("J_INTEGER4"), imvID));
        r->Edit();
        r->FieldByName(S(kolom))->SetValue(waarde);
        r->Post();
    }

    QStringList ZichtbareCodes()
    {
        QStringList codes;
        // Walks the page's own tariff list, so the result depends on the filter in force at that
        // moment, and the cursor ends behind the last row.
        auto* t = FPagina->CDSTarief;
        for (t->First(); !t->Eof(); t->Next())
            codes << t->FieldByName(S("VTA_CODE"))->AsString();
        return codes;
    }

    // Job 483 answers with one earlier enrolment per (module code, date).
    void Davinci(const QList<std::pair<QString, QDate>>& inschrijvingen, bool fout = false)
    {
        TServerJobHandler handler;
        handler.RightsKey = S("*");
        // The list is captured by value because the handler outlives this call. It also keeps a
        // pointer to the fixture and may therefore run only while the fixture exists.
        handler.Execute = [this, inschrijvingen, fout](TEmbeddedSession& session, int jobID, const QVariant& data) {
            // Kept so a test can check the arguments the page sent; each run replaces those of the
            // run before.
            F483Data = data.toList();
            // The failure comes before any row is written, so the page gets an error and no
            // partial answer.
            if (fout)
                Qumoutils::RaiseServerError(S("Davinci is niet bereikbaar"));
            // Each pair becomes a row of its own, so three pairs with the same code and different
            // dates are three earlier enrolments of that module.
            for (const auto& [code, datum] : inschrijvingen)
                session.InsertJobRow(483, jobID, 0, {{S("J_TEXT10"), code}, {S("J_DATE1"), datum}});
            return TJobResult{};
        };
        // Removes nothing itself. Tests that find no 483 rows afterwards therefore see the result
        // of cleaning done outside this handler.
        handler.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
        // Registering again replaces the previous answer, which lets one test go through several
        // sets of enrolments.
        FServer.Server().RegisterJobHandler(483, handler);
    }

    int JobRijen(int type)
    {
        // Counts the rows of a job type over every job id, so a leftover from any run in the test
        // shows up.
        QSqlQuery q = FServer.Session()->Exec(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = %1").arg(type));
        q.next();
        return q.value(0).toInt();
    }

    // Members are destroyed in reverse order of declaration, so the page also goes before its
    // screen when TearDown does not run to its end.
    std::unique_ptr<TQumoForm> FScherm;
    std::unique_ptr<TVWOCursussenFrame> FPagina;
    // The dataset pointers come from the screen and are not deleted here; they are of no use once
    // FScherm is reset.
    TQumoClientDataSet* FCursist = nullptr;
    TQumoClientDataSet* FRijen = nullptr;
    TQumoClientDataSet* FStop = nullptr;
    int FJobID = 0;
    // Both lists only grow until a test clears them, and rebuilding the page does not empty them.
    QList<int> FGewist;
    QList<int> FVoorbereid;
    QVariantList F483Data;
};

TEST_F(VwocursustarievenTest, TheStandardTariffIsTheDefaultAndGivesNewRowsItsValidVersion)
{
    Start();
    EXPECT_EQ(FPagina->TariefKeuze(), cStandaard);
    EXPECT_EQ(FPagina->EVrijstellingIG->toolTip(), S("Standaard inschrijvingsgeld"));
    // The list is sorted on the code as a number; codes that are no number
    // come first (-1).
    EXPECT_EQ(FPagina->CDSTarief->FieldByName(S("VTACODE"))->DisplayLabel().isEmpty(), false);
    // VTACODE is the code as a number: "STD" becomes -1 and "210" becomes 210. Sorted as text,
    // "210" would come before "60" and could not be the last row.
    FPagina->CDSTarief->First();
    EXPECT_EQ(FPagina->CDSTarief->FieldByName(S("VTACODE"))->AsInteger(), -1);
    FPagina->CDSTarief->Last();
    EXPECT_EQ(FPagina->CDSTarief->FieldByName(S("VTA_CODE"))->AsString(), S("210"));
    Schrijf(cNamiddag);
    EXPECT_EQ(Kolom(98201, "J_INTEGER6").toInt(), cStandaard);
    EXPECT_EQ(Kolom(98201, "VTA_CODE").toString(), S("210"));
    EXPECT_EQ(Kolom(98201, "VTA_NAAM").toString(), S("Standaard inschrijvingsgeld"));
    // The class starts on 11 January 2028, after the change of 1 September 2027, so the row gets
    // the new amount of 1.60 and not the old 1.50.
    EXPECT_DOUBLE_EQ(KolomF(98201, "VTA_BEDRAGVOORCURSISTEN"), 1.6);
}

TEST_F(VwocursustarievenTest, WithoutTheStandardTariffTheLookUpStartsEmptyAndNewRowsGetNone)
{
    // Removes both versions of "210", and does so before Start because the page reads its tariff
    // list while loading.
    Exec(S("DELETE FROM VWOTARIEF WHERE VTA_CODE = '210'"));
    Start();
    EXPECT_EQ(FPagina->TariefKeuze(), -1);
    EXPECT_EQ(FPagina->EVrijstellingIG->Text(), QString());
    Schrijf(cNamiddag);
    EXPECT_EQ(Kolom(98201, "J_INTEGER6").toInt(), -1);
    EXPECT_TRUE(Kolom(98201, "VTA_CODE").isNull());
    EXPECT_TRUE(Kolom(98201, "VTA_NAAM").isNull());
    // With no tariff chosen (-1) there is nothing to give the rows, so adjusting stays off even
    // though a row is selected.
    EXPECT_FALSE(FPagina->AAanpassen->isEnabled());
}

TEST_F(VwocursustarievenTest, TheDefaultTariffFollowsTheMode)
{
    struct TGeval
    {
        const char* Naam;
        bool HVN;
        bool Plaatsing;
        bool Klaswissel;
        int Tarief;
    };
    // Outside HVN the default is "210". Within HVN a placement and a registration each have their
    // own tariff, and a class change takes over the tariff of the career being stopped.
    const TGeval gevallen[] = {
        {"outside HVN", false, false, false, cStandaard},
        {"an HVN placement", true, true, false, 97803},
        {"an HVN registration", true, false, false, 97804},
        {"a class change: the stopped career's tariff", false, false, true, 97403},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        // Every case gets a new page, so a mode flag or tariff choice from the case before cannot
        // leak into the next.
        MaakPagina(true);
        FPagina->CallFromHVN = g.HVN;
        FPagina->HVNRecord = THVNRecord();
        FPagina->HVNRecord.ISID = cCentrum;
        FPagina->HVNRecord.IsPlaatsing = g.Plaatsing;
        // Within HVN a record is either a placement or a registration; outside HVN both flags stay
        // off.
        FPagina->HVNRecord.IsInschrijving = g.HVN && !g.Plaatsing;
        FPagina->HVNRecord.VWKID = cNamiddag;
        FPagina->GeenControlePlaatsenDerden = true;
        FPagina->Klaswissel = g.Klaswissel;
        FPagina->KlaswisselDatum = QDate(2027, 10, 20);
        // The stopped careers are the type 2 rows of job 347. They are removed first, so a career
        // stored for one case is not loaded for another.
        Exec(S("DELETE FROM JOBDATA WHERE J_JOBTYPE = 347 AND J_TYPERECORD = 2"));
        // Must be in place before LoadData, since the page derives the tariff 97403 from career
        // 97420 while loading.
        if (g.Klaswissel)
            FServer.Session()->InsertJobRow(347, FJobID, 2, {{S("J_INTEGER4"), 97420}});
        FDialogs.Clear();
        FPagina->InitFrame();
        FPagina->ResetData();
        FPagina->LoadData();
        // Drops any dialogs shown during loading; this test is about the resulting tariff.
        FDialogs.Clear();
        EXPECT_EQ(FPagina->TariefKeuze(), g.Tarief);
    }
}

TEST_F(VwocursustarievenTest, TheLookUpListsTheValidTariffsACentreMayChooseAndRefusesTheOthers)
{
    Start();
    auto* le = FPagina->EVrijstellingIG;
    EXPECT_EQ(le->DropDownWidth(), 960);
    EXPECT_EQ(le->DropDownColumnWidths(), (QList<int>{60, 700, 100, 100}));
    QStringList codes;
    bool gefilterd = false;
    // The filter is on only while the look-up searches, so the list has to be read inside this
    // hook. After Search the same dataset is unfiltered again, with 17 rows against the 12 seen
    // here.
    le->OnSearch = [&](qint64&) {
        gefilterd = FPagina->CDSTarief->Filtered();
        codes = ZichtbareCodes();
        return false;
    };
    le->Search();
    EXPECT_TRUE(gefilterd);
    // Valid on 15 October 2027: the new version of "210", without 50, 51
    // and 200.
    EXPECT_EQ(codes, (QStringList{S("STD"), S("VERM"), S("WZ"), S("18"), S("23"), S("60"), S("61"), S("62"),
                                  S("63"), S("128"), S("129"), S("210")}));
    EXPECT_FALSE(FPagina->CDSTarief->Filtered());
    EXPECT_EQ(FPagina->CDSTarief->RecordCount(), 17);

    // Browsing keys do nothing in the closed look-up.
    QLineEdit* editor = le->Editor();
    editor->setCursorPosition(3);
    // The keys are sent straight to the editor. Neither the cursor, put at position 3, nor the
    // chosen tariff may move, or browsing through the text would silently change the tariff.
    for (int key : {Qt::Key_Left, Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp}) {
        QKeyEvent druk(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(editor, &druk);
    }
    EXPECT_EQ(editor->cursorPosition(), 3);
    EXPECT_EQ(FPagina->TariefKeuze(), cStandaard);

    // A code the centre may not choose, typed in, is refused on leaving.
    le->LookupText(S("Vrijstelling inburgering"));
    ASSERT_EQ(FPagina->TariefKeuze(), 97806);
    FPagina->UpdateActions();
    EXPECT_FALSE(FPagina->AAanpassen->isEnabled());
    // The focus event is sent by hand, so the check runs without a real change of focus. The same
    // event is used again below for a permitted tariff, which must pass without a message.
    QFocusEvent weg(QEvent::FocusOut);
    QApplication::sendEvent(editor, &weg);
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Tariefcode 51 mag niet geselecteerd worden door een centrum")});
    FDialogs.Clear();
    le->SetLookupID(cVierde);
    QApplication::sendEvent(editor, &weg);
    EXPECT_EQ(FDialogs.Count(), 0);
}

TEST_F(VwocursustarievenTest, AdjustingGivesEveryRowTheVersionValidAtItsStart)
{
    Start();
    Schrijf(cNamiddag);
    Schrijf(cKoken, QDate(2027, 9, 1), QDate(2028, 6, 30), 1);
    ASSERT_EQ(FPagina->Geselecteerd()->RecordCount(), 2);
    // A start before the new version, and one before any version.
    Zet(98201, "IMV_VAN", QDate(2027, 6, 1));
    Zet(98207, "IMV_VAN", QDate(2018, 1, 1));
    // Moves to the first row; adjusting must still reach both rows and not just the current one.
    FPagina->Geselecteerd()->First();
    FPagina->UpdateActions();
    ASSERT_TRUE(FPagina->AAanpassen->isEnabled());
    FPagina->AAanpassen->trigger();
    EXPECT_EQ(Kolom(98201, "J_INTEGER6").toInt(), cStandaardOud);
    EXPECT_DOUBLE_EQ(KolomF(98201, "VTA_BEDRAGVOORCURSISTEN"), 1.5);
    // No version was valid on 1 January 2018. The row then takes the id chosen in the look-up,
    // 97802, but its code and name are emptied and its amount reads 0.
    EXPECT_EQ(Kolom(98207, "J_INTEGER6").toInt(), cStandaard);
    EXPECT_TRUE(Kolom(98207, "VTA_CODE").isNull());
    EXPECT_TRUE(Kolom(98207, "VTA_NAAM").isNull());
    EXPECT_EQ(KolomF(98207, "VTA_BEDRAGVOORCURSISTEN"), 0.0);

    // A tariff with another code follows the same rule: both rows get id 97402, but the row of
    // 2018 gets no name.
    FPagina->SetTariefKeuze(97402);
    FPagina->AAanpassen->trigger();
    EXPECT_EQ(Kolom(98201, "J_INTEGER6").toInt(), 97402);
    EXPECT_EQ(Kolom(98201, "VTA_NAAM").toString(), S("Verminderd tarief"));
    EXPECT_EQ(Kolom(98207, "J_INTEGER6").toInt(), 97402);
    EXPECT_TRUE(Kolom(98207, "VTA_NAAM").isNull());
}

TEST_F(VwocursustarievenTest, ThePopupOffersTheTariffsValidAtTheRowsStartAndAppliesTheChosenRow)
{
    Start();
    Schrijf(cNamiddag);
    QMenu* menu = FPagina->MIWijzigVrijstelling;
    // The menu holds one action for every tariff in the list, all 17, and opening it just switches
    // their visibility. That is why hidden entries can still be found by id.
    ASSERT_EQ(menu->actions().size(), 17);
    const auto entry = [menu](int id) -> QAction* {
        for (QAction* a : menu->actions())
            if (a->data().toInt() == id)
                return a;
        return nullptr;
    };
    ASSERT_TRUE(entry(cStandaard));
    // The amount is formatted with %m, as in the menu text, so the expectation follows the
    // currency settings of the machine.
    EXPECT_EQ(entry(cStandaard)->text(),
              Sysutils::Format(S("210 [%m] Standaard inschrijvingsgeld (01/09/2027 - 31/12/2099)"), {1.6}));
    const auto zichtbaar = [&] {
        QList<int> ids;
        for (QAction* a : menu->actions())
            if (a->isVisible())
                ids << a->data().toInt();
        return ids;
    };
    // Called directly, because popping up the menu would wait for a user. It filters the tariff
    // list to decide which entries show and must lift that filter again, since the look-up shares
    // the list.
    FPagina->VrijstellingMenuOpent();
    QList<int> ids = zichtbaar();
    EXPECT_TRUE(ids.contains(cStandaard));
    EXPECT_FALSE(ids.contains(cStandaardOud));
    for (int verborgen : {97805, 97806, 97807})
        EXPECT_FALSE(ids.contains(verborgen)) << verborgen;
    EXPECT_FALSE(FPagina->CDSTarief->Filtered());
    // A row starting in the old version's time sees that one.
    Zet(98201, "IMV_VAN", QDate(2027, 6, 1));
    FPagina->VrijstellingMenuOpent();
    ids = zichtbaar();
    EXPECT_TRUE(ids.contains(cStandaardOud));
    EXPECT_FALSE(ids.contains(cStandaard));

    // The chosen action carries the tariff id, and the row must take over code, name and amount
    // along with it.
    entry(cVierde)->trigger();
    EXPECT_EQ(Kolom(98201, "J_INTEGER6").toInt(), cVierde);
    EXPECT_EQ(Kolom(98201, "VTA_CODE").toString(), S("60"));
    EXPECT_EQ(Kolom(98201, "VTA_NAAM").toString(), S("Verhoogd inschrijvingsgeld 4e inschrijving"));
    EXPECT_DOUBLE_EQ(KolomF(98201, "VTA_BEDRAGVOORCURSISTEN"), 3.2);
}

TEST_F(VwocursustarievenTest, ThePrerequisiteMessageIsBuiltFromTheServerRows)
{
    Start();
    Schrijf(cNamiddag);
    Schrijf(cKoken, QDate(2027, 9, 1), QDate(2028, 6, 30), 1);
    // The underlines have fixed lengths that do not follow from their headings: the NIET heading
    // has 50 characters and gets 66 dashes. A change to these texts has to be made on the page and
    // here together.
    const QString lijn66(66, QLatin1Char('-'));
    const QString lijn57(57, QLatin1Char('-'));
    const QString lijn39(39, QLatin1Char('-'));
    const QString koken = S("KOOK-1   Koken basis deel 1");
    const QString nt2 = S("NT2-A1.1 Nederlands tweede taal A1 breakthrough");
    // Raes passed NT2 A1 but not Spanish 1: the cooking group has a met and
    // a not-met row and counts as not met. The NT2 row of the area "SVWO"
    // is admitted by "NVT"; the cooking row keeps its admission.
    Zet(98201, "J_TEXT1", S("SVWO"));
    // Remembered, because the row that fails its prerequisites must keep the admission it had.
    const QVariant toelatingKoken = Kolom(98207, "J_INTEGER7");
    FGewist.clear();
    FPagina->AVoorvereisten->trigger();
    EXPECT_EQ(FDialogs.Texts(),
              QStringList{S("Modules waarvan voorvereisten NIET voldaan werden:\r\n") + lijn66 + S("\r\n   module ")
                          + koken + S("\r\n   Voor module ") + koken
                          + S(":\r\n      Module SPA-1.1 Spaans richtgraad 1 deel 1 werd niet met succes gevolgd\r\n"
                              "Modules ZONDER voorvereisten:\r\n")
                          + lijn39 + S("\r\n   module ") + nt2 + S("\r\n")});
    // One clean for one run, and no rows of job 317 left behind.
    EXPECT_EQ(FGewist, QList<int>{317});
    EXPECT_EQ(JobRijen(317), 0);
    // 98203 is the admission "Niet van toepassing", given to the row without prerequisites in area
    // "SVWO".
    EXPECT_EQ(Kolom(98201, "J_INTEGER7").toInt(), 98203);
    EXPECT_EQ(Kolom(98207, "J_INTEGER7"), toelatingKoken);

    // Only the met prerequisite left: the group is met; its own area
    // "SVWO" admits it by certificate.
    Exec(S("DELETE FROM VWOVOORVEREISTE WHERE VWV_ID = 97802"));
    Zet(98201, "J_TEXT1", S("AVWO"));
    // Sets another admission in another area, to show that a module without prerequisites is left
    // alone when its area is not "SVWO": the value must still be 98201 after the check.
    Zet(98201, "J_INTEGER7", 98201);
    Zet(98207, "J_TEXT1", S("SVWO"));
    FDialogs.Clear();
    FPagina->AVoorvereisten->trigger();
    EXPECT_EQ(FDialogs.Texts(),
              QStringList{S("Modules waarvan voorvereisten VOLDAAN zijn:\r\n") + lijn57 + S("\r\n   module ") + koken
                          + S("\r\nModules ZONDER voorvereisten:\r\n") + lijn39 + S("\r\n   module ") + nt2
                          + S("\r\n")});
    // 98202 is the admission "Studiebewijs"; the check writes its id and its text together.
    EXPECT_EQ(Kolom(98207, "J_INTEGER7").toInt(), 98202);
    EXPECT_EQ(Kolom(98207, "J_TOELATINGDOOR").toString(), S("Studiebewijs"));
    EXPECT_EQ(Kolom(98201, "J_INTEGER7").toInt(), 98201);

    // Ids that are no numbers are refused by the job.
    EXPECT_ANY_THROW(FScherm->ExecuteJob(317, FScherm->GetJobID(),
                                         TQumoForm::CreateJobData({cRaes, S("98201, x"), cCentrum, 0})));

    // A failing job is cleaned before its error shows.
    Exec(S("ALTER TABLE VWOVOORVEREISTE RENAME TO VWOVOORVEREISTE_WEG"));
    FDialogs.Clear();
    FGewist.clear();
    FPagina->AVoorvereisten->trigger();
    EXPECT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FGewist, QList<int>{317});
    Exec(S("ALTER TABLE VWOVOORVEREISTE_WEG RENAME TO VWOVOORVEREISTE"));
}

TEST_F(VwocursustarievenTest, EarlierEnrolmentsProposeTheFourthEnrolmentTariff)
{
    Start();
    Schrijf(cNamiddag);
    const QString kop = S("Modules die reeds eerder werden gevolgd sinds sj. 2021 (bron: DaVinci):\r\n")
                        + QString(66, QLatin1Char('-'));
    const QString lijn = S("\r\n aantal: %1 : Nederlands tweede taal A1 breakthrough (120)");
    const QString vraag = S("\r\n  Wilt u het tarief automatisch aanpassen?");
    // Three earlier enrolments make the current one the fourth. Three is therefore the lowest
    // count that brings a proposal for an ordinary module.
    const QDate d1(2022, 3, 1), d2(2023, 3, 1), d3(2024, 3, 1);
    // Before 1 September 2021 does not count.
    const std::pair<QString, QDate> oud{S("NT2-A1.1"), QDate(2021, 8, 31)};
    struct TGeval
    {
        const char* Naam;
        QList<std::pair<QString, QDate>> Davinci;
        double Bedrag;
        bool HVN;
        QString Bericht;
        int Tarief;
        int Aantal;
    };
    // With three enrolments a row with an amount is proposed "60" (97808) and a row at zero "62"
    // (97810). An HVN registration takes one off the count, so three rows show as 2 and nothing is
    // proposed. Aantal is what J_INTEGER18 must hold; -1 means it was not filled in.
    const TGeval gevallen[] = {
        {"three earlier, an amount", {{S("NT2-A1.1"), d1}, {S("NT2-A1.1"), d2}, {S("NT2-A1.1"), d3}, oud}, 1.6, false,
         kop + lijn.arg(3) + vraag, cVierde, 3},
        {"three earlier, no amount", {{S("NT2-A1.1"), d1}, {S("NT2-A1.1"), d2}, {S("NT2-A1.1"), d3}}, 0, false,
         kop + lijn.arg(3) + vraag, cVierdeNul, 3},
        {"two earlier", {{S("NT2-A1.1"), d1}, {S("NT2-A1.1"), d2}, oud}, 1.6, false, kop + lijn.arg(2), cStandaard,
         -1},
        {"three earlier from an HVN registration", {{S("NT2-A1.1"), d1}, {S("NT2-A1.1"), d2}, {S("NT2-A1.1"), d3}},
         1.6, true, kop + lijn.arg(2), cStandaard, -1},
        {"none", {oud}, 1.6, false, kop + S("\r\n  Geen inschrijvingen gevonden"), cStandaard, -1},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        Davinci(g.Davinci);
        FPagina->CallFromHVN = g.HVN;
        FPagina->HVNRecord.IsInschrijving = g.HVN;
        // Puts the row back on "210" for each case. The amount has to be set after this, because
        // adjusting writes the tariff's own amount and would overwrite the 0 of the second case.
        FPagina->SetTariefKeuze(cStandaard);
        FPagina->AAanpassen->trigger();
        Zet(98201, "J_INTEGER18", -1);
        Zet(98201, "VTA_BEDRAGVOORCURSISTEN", g.Bedrag);
        FDialogs.Clear();
        FGewist.clear();
        // Only a message that ends in the question needs an answer. The others just inform, and an
        // answer queued for them would be left over.
        if (g.Bericht.endsWith(vraag))
            FDialogs.ExpectQuestion(mrYes);
        FPagina->ARaadpleegMeervoudig->trigger();
        EXPECT_EQ(FDialogs.Verify(), std::string());
        EXPECT_EQ(FDialogs.Texts(), QStringList{g.Bericht});
        EXPECT_EQ(Kolom(98201, "J_INTEGER6").toInt(), g.Tarief);
        EXPECT_EQ(Kolom(98201, "J_INTEGER18").toInt(), g.Aantal);
        EXPECT_EQ(FGewist, QList<int>{483});
        EXPECT_EQ(JobRijen(483), 0);
    }
    // The arguments of the last run: the centre comes first, the national number from J_TEXT4
    // third and the student fourth.
    ASSERT_EQ(F483Data.size(), 4);
    EXPECT_EQ(F483Data.at(0).toInt(), cCentrum);
    EXPECT_EQ(F483Data.at(2).toString(), FCursist->FieldByName(S("J_TEXT4"))->AsString());
    EXPECT_EQ(F483Data.at(3).toInt(), cRaes);

    // No keeps the tariffs; a fourth-enrolment tariff is never replaced.
    FPagina->CallFromHVN = false;
    Davinci({{S("NT2-A1.1"), d1}, {S("NT2-A1.1"), d2}, {S("NT2-A1.1"), d3}});
    FDialogs.Clear();
    FDialogs.ExpectQuestion(mrNo);
    FPagina->ARaadpleegMeervoudig->trigger();
    EXPECT_EQ(Kolom(98201, "J_INTEGER6").toInt(), cStandaard);
    // 97809 is itself a tariff for a fourth enrolment. Answering Yes leaves it in place, while the
    // count of 3 still stands on the row.
    FPagina->SetTariefKeuze(97809);
    FPagina->AAanpassen->trigger();
    FDialogs.Clear();
    FDialogs.ExpectQuestion(mrYes);
    FPagina->ARaadpleegMeervoudig->trigger();
    EXPECT_EQ(Kolom(98201, "J_INTEGER6").toInt(), 97809);
    EXPECT_EQ(Kolom(98201, "J_INTEGER18").toInt(), 3);
}

TEST_F(VwocursustarievenTest, AnNT2TestModuleIsProposedItsTariffAfterOneEarlierEnrolment)
{
    Start();
    Schrijf(cTest, QDate(2028, 9, 1), QDate(2029, 1, 31));
    ASSERT_EQ(Kolom(97801, "VOM_CODE").toString(), S("70003374"));
    EXPECT_TRUE(TVWOCursussenFrame::IsNT2Test(S("70003374")));
    // The rule for code "830" starts on 1 September 2023: that day counts and the day before does
    // not. Code "831" is refused even on a later date.
    EXPECT_TRUE(TVWOCursussenFrame::IsNt2Rg1(S("830"), QDate(2023, 9, 1)));
    EXPECT_FALSE(TVWOCursussenFrame::IsNt2Rg1(S("830"), QDate(2023, 8, 31)));
    EXPECT_FALSE(TVWOCursussenFrame::IsNt2Rg1(S("831"), QDate(2024, 1, 1)));
    // One earlier enrolment is enough here, where an ordinary module needs three.
    Davinci({{S("70003374"), QDate(2026, 2, 1)}});
    const QString bericht =
        S("Modules die reeds eerder werden gevolgd sinds sj. 2021 (bron: DaVinci):\r\n") + QString(66, QLatin1Char('-'))
        + S("\r\n aantal: 1 : NT2 test richtgraad 1 (4)\r\nOpgelet!!\r\nHet Verhoogd inschrijvingsgeld 4e inschrijving "
            "dient énkel toegepast te worden \r\nindien de cursist een inburgeringscontract heeft dat is ondertekend "
            "VÓÓR 1/09/2023.\r\n  Wilt u het tarief automatisch aanpassen?");
    // Both rounds write the same tariff id and differ in the code they set: "210" leads to "129"
    // (97813) and "59" to "128" (97812).
    for (const auto& [code, tarief] : {std::pair{S("210"), cTestTarief}, std::pair{S("59"), cTestNul}}) {
        SCOPED_TRACE(code.toStdString());
        Zet(97801, "J_INTEGER6", cStandaard);
        Zet(97801, "VTA_CODE", code);
        FDialogs.Clear();
        FDialogs.ExpectQuestion(mrYes);
        FPagina->ARaadpleegMeervoudig->trigger();
        EXPECT_EQ(FDialogs.Verify(), std::string());
        EXPECT_EQ(FDialogs.Texts(), QStringList{bericht});
        EXPECT_EQ(Kolom(97801, "J_INTEGER6").toInt(), tarief);
    }
}

TEST_F(VwocursustarievenTest, AFailingEnrolmentCheckInformsAndTheSaveGoesOn)
{
    Start();
    Schrijf(cNamiddag);
    Davinci({}, true);
    // Makes SaveData run the enrolment check of its own accord, without the user starting it.
    FPagina->AlwaysCheckAantalInschrijvingen = true;
    FGewist.clear();
    FPagina->SaveData();
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("Davinci is niet bereikbaar"))) << FDialogs.Last().Text.toStdString();
    // The failed job must still be cleaned. That 347 was prepared afterwards shows that the save
    // went on past the error.
    EXPECT_EQ(FGewist, QList<int>{483});
    EXPECT_EQ(FVoorbereid, QList<int>{347});
}

TEST_F(VwocursustarievenTest, TheConsultationsNeedANationalNumberAndTheirScreen)
{
    Start();
    FPagina->UpdateActions();
    // The tariff suggestion needs a selected row, which is missing until Schrijf below; the
    // placements and LED can be consulted without one.
    EXPECT_FALSE(FPagina->ARaadpleegTariefsuggestie->isEnabled());
    EXPECT_TRUE(FPagina->ARaadpleegPlaatsingen->isEnabled());
    EXPECT_TRUE(FPagina->ARaadpleegLED->isEnabled());
    EXPECT_TRUE(FPagina->ARaadpleegLED->toolTip().startsWith(S("Enkel beschikbaar indien")));
    Schrijf(cNamiddag);
    EXPECT_TRUE(FPagina->ARaadpleegTariefsuggestie->isEnabled());
    EXPECT_TRUE(FPagina->ARaadpleegMeervoudig->isEnabled());
    FCursist->Edit();
    // Ten digits, one short of the eleven in a Belgian national number, so all four consultations
    // must switch off.
    FCursist->FieldByName(S("J_TEXT4"))->SetAsString(S("8409131354"));
    FCursist->Post();
    FPagina->UpdateActions();
    for (QAction* a : {FPagina->ARaadpleegLED, FPagina->ARaadpleegTariefsuggestie, FPagina->ARaadpleegMeervoudig,
                       FPagina->ARaadpleegPlaatsingen})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();

    // Without its screen the page cannot consult.
    FPagina->setParent(nullptr);
    FDialogs.Clear();
    // The methods are called directly because triggering a disabled QAction does nothing. Each of
    // the three must give the message once.
    FPagina->Tariefsuggestie();
    FPagina->RaadpleegLED();
    FPagina->RaadpleegPlaatsingen();
    EXPECT_EQ(FDialogs.Texts(), QStringList(3, S("Interne fout: Kon het scherm niet bepalen.")));
}

TEST_F(VwocursustarievenTest, TheTariffSuggestionGivesTheRowsOfItsTrainingTheChosenTariff)
{
    Start();
    Schrijf(cNamiddag);
    // One suggestion for the student, with the proposed tariff 97402 in J_INTEGER3. The handler
    // captures nothing from the test, which matters because it can run on the worker thread of the
    // consultation.
    Vwocursisttabtest::BeantwoordJob(FServer, 394, [](TEmbeddedSession& session, int jobID, const QVariant&) {
        session.InsertJobRow(394, jobID, 0,
                             {{S("J_INTEGER1"), cRaes}, {S("J_INTEGER2"), 98202}, {S("J_INTEGER3"), 97402},
                              {S("J_TEXT1"), S("VERM")}, {S("J_BOOLEAN1"), S("-")}});
    });
    // The consultation runs on its worker thread while the dialog shows:
    // once it has answered, the suggestion is ticked and taken.
    const bool getoond = Vwocursisttabtest::WerkConsultatie<TVWORaadpleegTariefForm>(
        [this] { FPagina->ARaadpleegTariefsuggestie->trigger(); }, Vwocursisttabtest::KiesEersteSuggestie);
    // Shows that the dialog really opened; otherwise the checks below would fail without saying
    // why.
    EXPECT_TRUE(getoond);
    EXPECT_EQ(Kolom(98201, "J_INTEGER6").toInt(), 97402);
    EXPECT_EQ(Kolom(98201, "VTA_NAAM").toString(), S("Verminderd tarief"));
}

// --- the course row dialog

class VwocursusdialogenTest : public VwocursustarievenTest
{
protected:
    // Opens the row dialog with a double click on the current row and lets
    // `act` work it.
    void Dialoog(const std::function<void(TVWOIWCursusDetailsForm&)>& act)
    {
        bool getoond = false;
        // Has to be registered before the double click, because the dialog is modal and OnDblClick
        // does not return until it closes. Whatever is passed as act must therefore close the
        // dialog.
        Modaldialogs::OnModal<TVWOIWCursusDetailsForm>([&](TVWOIWCursusDetailsForm& dialog) {
            getoond = true;
            act(dialog);
        });
        FPagina->GRGeselecteerd->OnDblClick();
        // Without this check a dialog that never opened would go unnoticed, since the expectations
        // inside act would simply not run.
        EXPECT_TRUE(getoond);
    }
};

TEST_F(VwocursusdialogenTest, TheRowDialogShowsTheRowAndWritesItBack)
{
    Start();
    Schrijf(cNamiddag);
    FPagina->Geselecteerd()->First();
    Dialoog([](TVWOIWCursusDetailsForm& d) {
        EXPECT_EQ(d.windowTitle(), S("Eigenschappen inschrijving voor cursus"));
        EXPECT_EQ(d.Klas(), S("Nederlands tweede taal A1 maandagnamiddag"));
        EXPECT_EQ(d.Cursus(), S("Nederlands tweede taal A1 breakthrough"));
        EXPECT_TRUE(d.Financierbaar());
        EXPECT_TRUE(d.WachtlijstEnabled());
        EXPECT_TRUE(d.CBNietMeldenDaVinci->isEnabled());
        // Copying the admission to other rows makes no sense with a single row, so the box is off;
        // with two rows it is available and ticked.
        EXPECT_FALSE(d.CBCopyToelatingDoor->isEnabled());
        EXPECT_FALSE(d.CopyToelatingDoor());
        EXPECT_EQ(d.VrijstellingIG(), cStandaard);
        EXPECT_EQ(d.LVrijstellingIG->text(), S("Standaard inschrijvingsgeld"));
        // The start comes from the class itself, 11 January 2028, and not from the first day of
        // the searched period.
        EXPECT_EQ(d.StartDatumCursus(), QDate(2028, 1, 11));
        EXPECT_TRUE(d.EProefResultaat->text().isEmpty());
        EXPECT_TRUE(d.CBExplicietToegewezen->isEnabled());
        d.CBFinancierbaar->setChecked(false);
        d.CBNietMeldenDaVinci->setChecked(true);
        d.LEToelatingDoor->SetLookupID(98202);
        EXPECT_EQ(d.LToelatingDoor->text(), S("Studiebewijs"));
        // The score is typed with a decimal comma and must arrive in the row as 12.5.
        d.EProefResultaat->setText(S("12,5"));
        d.EOpmerking->setText(S("Goed"));
        d.EMotivatie->setText(S("Werkzoekend"));
        d.LEVrijstellingIG->SetLookupID(97402);
        d.CBExplicietToegewezen->setChecked(true);
        d.findChild<QPushButton*>(S("BOK"))->click();
    });
    // Ticks are stored as "+" and "-", so clearing the funding box gives "-" and not an empty
    // column.
    EXPECT_EQ(Kolom(98201, "J_BOOLEAN3").toString(), S("-"));
    EXPECT_EQ(Kolom(98201, "J_BOOLEAN4").toString(), S("+"));
    EXPECT_EQ(Kolom(98201, "J_INTEGER7").toInt(), 98202);
    EXPECT_EQ(Kolom(98201, "J_TOELATINGDOOR").toString(), S("Studiebewijs"));
    EXPECT_DOUBLE_EQ(KolomF(98201, "J_CURRENCY1"), 12.5);
    EXPECT_EQ(Kolom(98201, "J_LONGTEXT1").toString(), S("Goed"));
    EXPECT_EQ(Kolom(98201, "J_LONGTEXT2").toString(), S("Werkzoekend"));
    EXPECT_EQ(Kolom(98201, "J_INTEGER6").toInt(), 97402);
    EXPECT_EQ(Kolom(98201, "VTA_NAAM").toString(), S("Verminderd tarief"));
    EXPECT_EQ(Kolom(98201, "J_SHORTTEXT1").toString(), S("+"));
    // Outside-payer fields left empty are stored as null, not as 0 or an empty text.
    EXPECT_TRUE(Kolom(98201, "J_CURRENCY2").isNull());
    EXPECT_TRUE(Kolom(98201, "J_TEXT2").isNull());
    EXPECT_FALSE(FPagina->CDSTarief->Filtered());

    // A score of 0 or an unreadable one empties the column; Cancel changes
    // nothing.
    for (const char* score : {"0", "abc"}) {
        Dialoog([score](TVWOIWCursusDetailsForm& d) {
            // The first round opens with the 12,5 saved above. The second opens empty because the
            // 0 of the first round cleared the column.
            EXPECT_EQ(d.EProefResultaat->text(), d.ProefResultaat() == Currency() ? QString() : S("12,5"));
            d.EProefResultaat->setText(S(score));
            d.accept();
        });
        EXPECT_TRUE(Kolom(98201, "J_CURRENCY1").isNull()) << score;
    }
    // The tick is changed and then cancelled, so the "-" written earlier must still be there.
    Dialoog([](TVWOIWCursusDetailsForm& d) {
        d.CBFinancierbaar->setChecked(true);
        d.findChild<QPushButton*>(S("BAnnuleren"))->click();
    });
    EXPECT_EQ(Kolom(98201, "J_BOOLEAN3").toString(), S("-"));
}

TEST_F(VwocursusdialogenTest, TheRowDialogsRulesForAFullClassReportingAndTheOtherPayer)
{
    Start();
    Schrijf(cNamiddag);
    // A full class, a class not reported.
    Zet(98201, "J_BOOLEAN2", S("+"));
    Zet(98201, "J_BOOLEAN1", S("-"));
    Zet(98201, "VWK_FLAGS", 0x2000000);
    Dialoog([this](TVWOIWCursusDetailsForm& d) {
        EXPECT_FALSE(d.WachtlijstEnabled());
        EXPECT_FALSE(d.CBNietMeldenDaVinci->isEnabled());
        // Ticked in code although the class does not allow it. The row must still hold "-" after
        // OK, so the dialog's own rule wins over the state of the box.
        d.SetWachtlijst(true);
        // One of the two outside-payer fields alone is refused.
        d.EBetaald3dePartij->setValue(10);
        d.findChild<QPushButton*>(S("BOK"))->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(FDialogs.Texts(), QStringList{TVWOIWCursusDetailsForm::FoutDerdeBetaler()});
        d.EBetaald3dePartij->setValue(0);
        d.ERegelingen->setText(S("OCMW"));
        d.findChild<QPushButton*>(S("BOK"))->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(FDialogs.Count(), 2);
        d.EBetaald3dePartij->setValue(10);
        d.findChild<QPushButton*>(S("BOK"))->click();
    });
    EXPECT_EQ(Kolom(98201, "J_BOOLEAN1").toString(), S("-"));
    EXPECT_DOUBLE_EQ(KolomF(98201, "J_CURRENCY2"), 10.0);
    EXPECT_EQ(Kolom(98201, "J_TEXT2").toString(), S("OCMW"));
    FDialogs.Clear();

    // Ticking the waiting list clears "explicitly assigned"; with HVN the
    // box and the outside-payer fields stay off.
    Zet(98201, "J_BOOLEAN2", S("-"));
    Zet(98201, "J_SHORTTEXT1", S("+"));
    Dialoog([](TVWOIWCursusDetailsForm& d) {
        EXPECT_TRUE(d.ExplicietToegewezen());
        // click() acts like a user's click and also emits the clicked signal, which setChecked
        // would not do.
        d.CBWachtlijst->click();
        EXPECT_FALSE(d.ExplicietToegewezen());
        EXPECT_FALSE(d.CBExplicietToegewezen->isEnabled());
        d.CBWachtlijst->click();
        EXPECT_TRUE(d.CBExplicietToegewezen->isEnabled());
        d.SetHVN(true);
        EXPECT_FALSE(d.CBExplicietToegewezen->isEnabled());
        EXPECT_FALSE(d.EBetaald3dePartij->isEnabled());
        EXPECT_FALSE(d.ERegelingen->isEnabled());
        EXPECT_FALSE(d.ARegelingen->isEnabled());
        d.reject();
    });
    // Here the page itself passes the HVN mode on to the dialog, whereas above it was set on the
    // dialog directly.
    FPagina->CallFromHVN = true;
    Dialoog([](TVWOIWCursusDetailsForm& d) {
        EXPECT_TRUE(d.HVN());
        EXPECT_FALSE(d.EBetaald3dePartij->isEnabled());
        d.reject();
    });
    FPagina->CallFromHVN = false;

    // The arrangements dialog with nothing ticked gives an empty text, and
    // both outside-payer fields empty close normally.
    {
        // The dialog stands alone here, without the page, so it needs the connection given to it
        // for the arrangements.
        TVWOIWCursusDetailsForm d;
        d.SetDatamodule(FServer.Connection());
        // Starts with a text, so the empty result proves that accepting with nothing ticked
        // replaces the old arrangement and does not keep it.
        d.SetRegelingen3deBetaler(S("OCMW"));
        bool getoond = false;
        Modaldialogs::OnModal<TDerdeBetalerRegelingenForm>([&getoond](TDerdeBetalerRegelingenForm& r) {
            getoond = true;
            EXPECT_EQ(r.windowTitle(), S("Regelingen derde betaler"));
            r.accept();
        });
        d.ARegelingen->trigger();
        EXPECT_TRUE(getoond);
        EXPECT_EQ(d.Regelingen3deBetaler(), QString());
    }
    Dialoog([](TVWOIWCursusDetailsForm& d) {
        d.ERegelingen->clear();
        d.EBetaald3dePartij->setValue(0);
        d.findChild<QPushButton*>(S("BOK"))->click();
    });
    EXPECT_TRUE(Kolom(98201, "J_CURRENCY2").isNull());
    EXPECT_TRUE(Kolom(98201, "J_TEXT2").isNull());
    EXPECT_EQ(FDialogs.Count(), 0);
}

TEST_F(VwocursusdialogenTest, TheAdmissionIsCopiedToEveryRowAndDeleteRemovesTheRow)
{
    Start();
    Schrijf(cNamiddag);
    Schrijf(cKoken, QDate(2027, 9, 1), QDate(2028, 6, 30), 1);
    // The dialog works on the current row, so the cooking row is chosen first. The copy then has
    // to reach the other row, 98201.
    FPagina->Geselecteerd()->Locate(S("J_INTEGER4"), 98207);
    Dialoog([](TVWOIWCursusDetailsForm& d) {
        EXPECT_TRUE(d.CBCopyToelatingDoor->isEnabled());
        // With more than one row the copy box is ticked from the start, so OK alone gives both
        // rows the admission 98203.
        EXPECT_TRUE(d.CopyToelatingDoor());
        d.LEToelatingDoor->SetLookupID(98203);
        d.findChild<QPushButton*>(S("BOK"))->click();
    });
    EXPECT_EQ(Kolom(98201, "J_INTEGER7").toInt(), 98203);
    EXPECT_EQ(Kolom(98207, "J_INTEGER7").toInt(), 98203);
    EXPECT_EQ(Kolom(98201, "J_TOELATINGDOOR").toString(), S("Niet van toepassing"));

    FPagina->Geselecteerd()->Locate(S("J_INTEGER4"), 98207);
    Dialoog([](TVWOIWCursusDetailsForm& d) { d.findChild<QPushButton*>(S("BVerwijderen"))->click(); });
    EXPECT_EQ(FPagina->Geselecteerd()->RecordCount(), 1);
    EXPECT_EQ(Kolom(98207, "J_INTEGER4").toString(), S("<geen rij>"));
}

TEST_F(VwocursusdialogenTest, ATariffMissingFromTheListKeepsItsIdWithoutItsColumns)
{
    // Raes (43) is too old for the job seekers' tariff: the list lacks it.
    Exec(S("UPDATE VWOTARIEF SET VTA_MINIMUMLEEFTIJD = 60 WHERE VTA_ID = 97403"));
    Start();
    Schrijf(cNamiddag);
    ASSERT_FALSE(FPagina->CDSTarief->Locate(S("VTA_ID"), 97403));
    Zet(98201, "J_INTEGER6", 97403);
    Zet(98201, "VTA_CODE", S("WZ"));
    // The current row of the list is another tariff.
    FPagina->CDSTarief->Locate(S("VTA_ID"), cVierde);
    Dialoog([](TVWOIWCursusDetailsForm& d) {
        EXPECT_EQ(d.VrijstellingIG(), 97403);
        d.findChild<QPushButton*>(S("BOK"))->click();
    });
    EXPECT_EQ(Kolom(98201, "J_INTEGER6").toInt(), 97403);
    EXPECT_TRUE(Kolom(98201, "VTA_CODE").isNull());
    EXPECT_TRUE(Kolom(98201, "VTA_NAAM").isNull());
    EXPECT_TRUE(Kolom(98201, "VTA_BEDRAGVOORCURSISTEN").isNull());
}

TEST_F(VwocursusdialogenTest, TheRowDialogsTariffLookUpListsTheTariffsValidAtTheCourseStart)
{
    Start();
    Schrijf(cNamiddag);
    Dialoog([this](TVWOIWCursusDetailsForm& d) {
        EXPECT_EQ(d.LEVrijstellingIG->DropDownWidth(), 500);
        EXPECT_EQ(d.LEToelatingDoor->DropDownWidth(), 500);
        QStringList codes;
        // The list is filtered only during the search, as with the page's own look-up, so codes
        // and column label are read inside the hook.
        d.LEVrijstellingIG->OnSearch = [&](qint64&) {
            codes = ZichtbareCodes();
            EXPECT_EQ(FPagina->CDSTarief->FieldByName(S("VTA_BEDRAGVOORCURSISTEN"))->DisplayLabel(),
                      S("Bedrag Cursisten"));
            return false;
        };
        d.LEVrijstellingIG->Search();
        EXPECT_FALSE(codes.contains(S("50")));
        EXPECT_FALSE(codes.contains(S("200")));
        EXPECT_TRUE(codes.contains(S("210")));
        // The dialog shares the tariff list with the page, so a filter left on would hide tariffs
        // there as well.
        EXPECT_FALSE(FPagina->CDSTarief->Filtered());
        d.reject();
    });
}

// --- the class details

TEST_F(VwocursusdialogenTest, TheClassDetailsShowFeesMaterialsAndCompetences)
{
    Start();
    // Knopen lists the tree depth first, each node as its text and, if it has one, its amount
    // after a semicolon.
    struct TGeval
    {
        int Klas;
        QDate Van, Tot;
        QStringList Knopen;
        bool Kalender;
    };
    // Formats the expected amounts with %m, so they follow the currency settings of the machine.
    const auto m = [](double bedrag) { return Sysutils::Format(S("%m"), {Currency::FromDouble(bedrag)}); };
    const TGeval gevallen[] = {
        {cNT2Klas, QDate(2026, 9, 1), QDate(2027, 1, 31),
         // The class's module variant has its 120 lesson periods (the structure demo).
         {S("Modules (totaal bedrag);") + m(150), S("Nederlands tweede taal A1 breakthrough;") + m(150),
          S("Inschrijvingsgeld;") + m(120), S("Materiaal;") + m(30), S("Cursusboek;") + m(25), S("Woordenlijst;") + m(5),
          S("Vereiste competenties vooraf"), S("Kan het Latijnse alfabet lezen")},
         true},
        {cTest, QDate(2028, 9, 1), QDate(2029, 1, 31),
         {S("Modules (totaal bedrag);") + m(9), S("NT2 test richtgraad 1;") + m(9), S("Inschrijvingsgeld;") + m(9)},
         false},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.Klas);
        FPagina->DEBegindatum->SetDate(g.Van);
        FPagina->DEEinddatum->SetDate(g.Tot);
        FPagina->AZoeken->trigger();
        ASSERT_TRUE(FPagina->CDSKlassen->Locate(S("VWK_ID"), g.Klas));
        FPagina->UpdateActions();
        QStringList knopen;
        bool kalender = false;
        QString titel;
        Modaldialogs::OnModal<TVWOKlasMoreDetailsForm>([&](TVWOKlasMoreDetailsForm& d) {
            titel = d.windowTitle();
            // Has to be read while the dialog is open: a child of a closed dialog no longer counts
            // as visible.
            kalender = d.MKalender->isVisible();
            // A std::function, because the lambda calls itself by name and needs a declared type
            // for that. It lists a parent before its children, the order of Knopen.
            std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
                knopen << TVWOKlasMoreDetailsForm::NodeText(item);
                for (int i = 0; i < item->childCount(); ++i)
                    walk(item->child(i));
            };
            // Starts at the first top-level node. The materials and the competences are expected
            // in this walk, so they have to hang below it.
            walk(d.TVDetails->topLevelItem(0));
            d.accept();
        });
        FPagina->AMeerDetails->trigger();
        EXPECT_EQ(titel, S("Meer details"));
        EXPECT_EQ(knopen, g.Knopen);
        EXPECT_EQ(kalender, g.Kalender);
        // The module details are filtered for one class at a time. A filter left on would carry
        // over to the next class in the loop.
        EXPECT_FALSE(FPagina->CDSIngModuleDetails->Filtered());
    }
}

} // namespace
