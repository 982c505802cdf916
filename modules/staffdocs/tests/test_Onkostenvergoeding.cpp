// The expense allowances: the rules (default period, job 166's values, the
// kinds, the wage-statement rule and the payment restriction as tables)
// and the screens on the demo school's remuneration records: fetching
// twice under one job id, splitting, marking paid, the restriction with
// "PSONBOA", the staff member's screen that clears when its master moves
// and the pay overview's link that opens it.

#include "Frmonkostenvergoeding.h"
#include "Onkostenregels.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Embeddedserver.h"
#include "Mailpeer.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Typing.h"
#include "Dlgbelcotax.h"
#include "Dlgcodaextragegevens.h"
#include "Xmlschema.h"
#include "Pdftext.h"
#include "Qtprint.h"
#include "db/Qumoclientdataset.h"
#include "staffdocs/Onkostenjobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dockform.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Mainform.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

using namespace Onkostenregels;

// Plain TEST cases: the rules are free functions, so neither the server nor a screen is started
// here.
TEST(OnkostenregelsTest, ThePeriodJobDataAndKinds)
{
    // The two dates sit on either side of the turn: 31 January 2027 still yields the whole of
    // 2026, while 1 February 2026 yields its own year.
    EXPECT_EQ(StandaardPeriode(QDate(2027, 1, 31)), std::make_pair(QDate(2026, 1, 1), QDate(2026, 12, 31)));
    EXPECT_EQ(StandaardPeriode(QDate(2026, 2, 1)), std::make_pair(QDate(2026, 1, 1), QDate(2026, 12, 31)));
    TSelectie s;
    s.ID = 7;
    s.Mode = 2;
    s.Types = {S("11"), S("12")};
    s.Begin = QDate(2026, 1, 1);
    s.Eind = QDate(2026, 12, 31);
    s.Plaffoneren = true;
    // The job takes its values by position: 0 the selected ID, 1 the mode, 4 the type IDs, 9 the
    // payment date, 11 the cap. The screen tests below read the recorded runs by these same
    // positions, so moving a value means changing them too.
    QVariantList data = JobData(s);
    ASSERT_EQ(data.size(), 12);
    EXPECT_EQ(data.at(0).toInt(), 7);
    EXPECT_EQ(data.at(1).toInt(), 2);
    EXPECT_EQ(data.at(4).toString(), S("11,12"));
    // A plain fetch has no value at all at position 9; the date appears there only when records
    // are marked paid.
    EXPECT_FALSE(data.at(9).isValid());
    EXPECT_TRUE(data.at(11).toBool());
    // With a payment date and true as the last argument the mode becomes -1, whatever the
    // selection holds: s.Mode is still 2 here.
    data = JobData(s, QDate(2027, 1, 5), true);
    EXPECT_EQ(data.at(1).toInt(), -1);
    EXPECT_EQ(data.at(9).toDate(), QDate(2027, 1, 5));
    // Position 11 has three states: true, false and no value. Without MetPlaffoneren it stays
    // empty although Plaffoneren is still true, which is what the staff member's screen is
    // expected to send.
    s.MetPlaffoneren = false;
    s.Types.clear();
    data = JobData(s);
    EXPECT_FALSE(data.at(11).isValid());
    EXPECT_EQ(data.at(4).toString(), QString());
    // Numbers 0 to 4 have a name; 5 lies past the last kind and gives an empty string.
    const QStringList soorten = {Soort(0), Soort(1), Soort(2), Soort(3), Soort(4), Soort(5)};
    EXPECT_EQ(soorten, (QStringList{S("Vervoerskosten"), S("Fietsvergoeding"), S("Reiskosten OAH"),
                                    S("Kosten eigen aan de werkgever"), S("Dienstverplaatsing auto"), QString()}));
    // The second argument changes the naming: 3 is the employer's own costs without it and the
    // bicycle allowance with it.
    EXPECT_EQ(Soort(3, true), S("Fietsvergoeding"));
    // Booleans travel as text, with -1 for true.
    EXPECT_EQ(Bool(true), S("-1"));
    EXPECT_EQ(Bool(false), S("0"));
    // The institution number is a separate part of the file name; when it is empty, its hyphen
    // goes too, so no name ends in a loose hyphen.
    EXPECT_EQ(FicheBestand(2026, S("012345")), S("Fiche28110-2026-012345.pdf"));
    EXPECT_EQ(FicheBestand(2026, QString()), S("Fiche28110-2026.pdf"));
    EXPECT_EQ(ResultaatTitel(2026, S("012345")), S("Loonfiches voor betalingsjaar 2026 voor instelling 012345"));
}

TEST(OnkostenregelsTest, TheWageStatementRuleAndThePaymentRestriction)
{
    // MC present, MC checked, split -> offered
    const struct
    {
        // Splitting withholds the statements whether MC exists or not. Without splitting, the
        // presence of MC does no harm; only checking it does, as the third and fourth rows show.
        bool Aanwezig, Aangevinkt, Opsplitsen, Toegestaan;
    } fiches[] = {{false, false, false, true}, {false, false, true, false}, {true, false, false, true},
                  {true, true, false, false},  {true, false, true, false}};
    for (const auto& f : fiches)
        EXPECT_EQ(LoonfichesToegestaan(f.Aanwezig, f.Aangevinkt, f.Opsplitsen), f.Toegestaan)
            << f.Aanwezig << f.Aangevinkt << f.Opsplitsen;
    const struct
    {
        // The first four fields are input, the last two the expected rights. With the option on,
        // KEAW alone passes with or without Boim, and so does DVA with DVOV, but WWV blocks both
        // rights, even mixed with KEAW and for a Beheerder. With the option off, WWV passes again.
        bool Optie;
        QStringList Codes;
        bool Boim, Beheerder, Opdracht, Betaald;
    } rechten[] = {
        {true, {S("KEAW")}, true, false, true, true},
        {true, {S("KEAW"), S("WWV")}, false, true, false, false},
        {true, {S("WWV")}, false, false, false, false},
        {true, {S("KEAW")}, false, false, true, true},
        {true, {S("WWV")}, true, false, false, false},
        {true, {S("DVA"), S("DVOV")}, true, false, true, true},
        {false, {S("WWV")}, true, false, true, true},
    };
    for (const auto& r : rechten) {
        // The second argument is true for the whole table; the check after the loop covers false.
        const TBetaalrechten b = Betaalrechten(r.Optie, true, r.Codes, r.Boim, r.Beheerder);
        // The codes go into the message because a failure inside the loop would otherwise not show
        // which row it came from.
        EXPECT_EQ(b.Betaalopdracht, r.Opdracht) << r.Codes.join(u',').toStdString();
        EXPECT_EQ(b.AlsBetaald, r.Betaald) << r.Codes.join(u',').toStdString();
    }
    // With the option off and the second argument false, marking as paid is refused even to a
    // Beheerder.
    EXPECT_FALSE(Betaalrechten(false, false, {}, false, true).AlsBetaald);
}

// Runs the screens against an embedded server whose allowance job is wrapped: the real job still
// reads and writes the database, while the tests can see which job IDs and values reached it and
// which jobs were cleaned.
class OnkostenvergoedingTest : public TModuleTest
{
protected:
    OnkostenvergoedingTest() : TModuleTest("OnkostenvergoedingTest") {}

    // The jobs must be registered first, since the wrapper starts from the handler found under the
    // job number and then registers the changed one under that same number.
    void PrepareServer() override
    {
        Onkostenjobs::RegisterOnkostenJobs(FServer.Server());
        TServerJobHandler handler = FServer.Server().JobHandler(Onkostenjobs::JobOnkostenvergoeding);
        // The real function is copied out before the member is overwritten. The lambda holds that
        // copy, so it neither calls itself nor depends on the local handler, which is moved away
        // below.
        const auto execute = handler.Execute;
        handler.Execute = [this, execute](TEmbeddedSession& session, int jobID, const QVariant& data) {
            // Recorded before the job runs, so a run that ends in an exception is in the list as
            // well.
            FRuns.push_back(std::make_pair(jobID, data.toList()));
            return execute(session, jobID, data);
        };
        // Replaced rather than wrapped: only the job ID is noted and the former Clean is not
        // called.
        handler.Clean = [this](TEmbeddedSession&, int jobID, const QVariant&) { FCleans << jobID; };
        FServer.Server().RegisterJobHandler(Onkostenjobs::JobOnkostenvergoeding, std::move(handler));
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("staffadmin");
        LoadModule("staffdocs");
    }

    // The screen of the class from its menu entry (it opens under its list).
    template <class T>
    T* Menu()
    {
        // The main window is built on the first call and kept, so a test that opens two screens,
        // such as the school's and the governing body's, gets both from one menu. The connection
        // is set before the menu is constructed.
        if (!FMain) {
            FMain = std::make_unique<TQumoMainForm>();
            FMain->SetConnection(FServer.Connection());
            FMain->ConstructMenu(FormManager().CreateMenuItems());
        }
        QAction* entry = FMain->FindScreenAction(T::StaticClassName());
        // An EXPECT with a separate return, because the ASSERT macros return void and cannot be
        // used in a function that returns a pointer. Callers therefore check the result with
        // ASSERT_NE themselves.
        EXPECT_NE(entry, nullptr);
        if (!entry)
            return nullptr;
        entry->trigger();
        // Triggering the action returns no form, so the screen is looked up among the open ones by
        // its type. The first match counts, which is why a test that needs several screens of one
        // class creates them by name instead.
        for (TQumoForm* form : FormManager().OpenForms())
            if (auto* found = dynamic_cast<T*>(form))
                return found;
        ADD_FAILURE() << "no screen";
        return nullptr;
    }

    // Checks or unchecks a type in the list by its code, held in the item's user data, and not by
    // its visible text. A code that is not in the list changes nothing and raises no error, so a
    // type added by a test must be in PARMTAB before the screen opens.
    static void Vink(TOnkostenVergoedingBaseForm* form, const QString& code, bool aan = true)
    {
        for (int i = 0; i < form->LBTypes->count(); ++i)
            if (form->LBTypes->item(i)->data(Qt::UserRole).toString() == code)
                form->LBTypes->item(i)->setCheckState(aan ? Qt::Checked : Qt::Unchecked);
    }

    // The job data hold the IDs of the types, while the tests name them by code; this translates
    // one into the other through the TPBZ parameters.
    QString TypeID(const char* code)
    {
        return Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPBZ' AND P_CODE = '%1'").arg(S(code))).toString();
    }

    // Job ID and values of each run in order of execution. Marking as paid goes through the same
    // job as fetching, so both kinds of run end up here and are told apart by position 1.
    std::vector<std::pair<int, QVariantList>> FRuns;
    // The cleaned job IDs in order; an ID comes back when a screen reuses its job.
    QList<int> FCleans;
};

TEST_F(OnkostenvergoedingTest, AWorkDateInJanuaryProposesThePreviousYearAndFetchingNeedsAType)
{
    // Set before the screens are opened, because their proposed dates are what is checked: 12
    // January 2027 still falls in January, so the period is the whole of 2026.
    Adminprefs::WerkDatum() = QDateTime(QDate(2027, 1, 12), QTime(8, 0));
    auto* school = Menu<TOnkostenVergoedingPerSchoolForm>();
    ASSERT_NE(school, nullptr);
    EXPECT_EQ(school->Caption(), S("PS Document Onkostenvergoeding per school"));
    EXPECT_EQ(school->DEBegindatum->Date(), QDate(2026, 1, 1));
    EXPECT_EQ(school->DEEinddatum->Date(), QDate(2026, 12, 31));
    // isVisibleTo asks whether the control would show once its form does, so the outcome does not
    // depend on the form being on screen.
    EXPECT_FALSE(school->CBNMBS->isVisibleTo(school));
    school->LESelectie->SetLookupID(1);
    // A chosen school is not enough; fetching becomes possible only once a type is checked as
    // well.
    EXPECT_FALSE(school->AExecute->isEnabled());
    Vink(school, S("WWV"));
    EXPECT_TRUE(school->AExecute->isEnabled());
    auto* im = Menu<TOnkostenvergoedingPerIMForm>();
    ASSERT_NE(im, nullptr);
    im->LESelectie->SetLookupID(1);
    EXPECT_FALSE(im->AExecute->isEnabled());
    // The payment date proposed here is the work date itself; the step back to the previous year
    // applies to the period only.
    EXPECT_EQ(im->DEBetaaldOP->Date(), QDate(2027, 1, 12));
    // Per governing body the rows name their school.
    Vink(im, S("WWV"));
    Vink(im, S("KEAW"));
    im->AExecute->trigger();
    // The mode tells the job what the ID stands for: 2 is a governing body here, and the tests
    // below expect 0 for a school and 1 for a staff member.
    EXPECT_EQ(FRuns.back().second.at(1).toInt(), 2);
    ASSERT_GT(im->CDSRijen->RecordCount(), 1);
    EXPECT_TRUE(im->CDSRijen->FieldByName(S("School"))->Visible());
    QStringList scholen;
    for (im->CDSRijen->First(); !im->CDSRijen->Eof(); im->CDSRijen->Next())
        scholen << im->CDSRijen->FieldByName(S("School"))->AsString();
    // Several rows can belong to one school, so the names are reduced to the different ones before
    // counting.
    scholen.removeDuplicates();
    EXPECT_EQ(scholen.size(), 2) << scholen.join(u',').toStdString();
}

TEST_F(OnkostenvergoedingTest, FetchingTwiceCleansTheFirstJobAndSplittingSeparatesTheBicycle)
{
    auto* school = Menu<TOnkostenVergoedingPerSchoolForm>();
    ASSERT_NE(school, nullptr);
    school->LESelectie->SetLookupID(1);
    Vink(school, S("WWV"));
    Vink(school, S("FV"));
    school->AExecute->trigger();
    // Kept to compare with the ID after the second fetch.
    const int job = school->JobID();
    ASSERT_GT(job, 0);
    ASSERT_EQ(FRuns.size(), 1u);
    // A reference into FRuns: the next run appends to that vector and may move its elements, so it
    // must not be read after the second fetch.
    const QVariantList& data = FRuns.back().second;
    EXPECT_EQ(data.at(0).toInt(), 1);
    EXPECT_EQ(data.at(1).toInt(), 0);
    // The IDs do not follow the order of checking: WWV was checked first, yet FV comes first.
    EXPECT_EQ(data.at(4).toString(), TypeID("FV") + u',' + TypeID("WWV"));
    EXPECT_FALSE(data.at(9).isValid());
    // Without splitting, the bicycle and the commuting costs share one row: 132.593 in total, of
    // which 50.4 turns out to be the bicycle once the rows are split, leaving 82.193.
    EXPECT_EQ(school->CDSRijen->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(school->CDSRijen->FieldByName(S("J_CURRENCY1"))->AsFloat(), 132.593);
    // After a fetch the selection is locked and the button clears instead of fetching, so the rows
    // on screen keep matching the selection above them.
    EXPECT_FALSE(school->PNTop->isEnabled());
    EXPECT_EQ(school->BExecute->defaultAction(), school->AClear);

    school->AClear->trigger();
    EXPECT_TRUE(school->PNTop->isEnabled());
    // Clearing closes the rows and frees the selection, but the screen keeps its job ID for the
    // next fetch.
    EXPECT_FALSE(school->CDSRijen->Active());
    school->CBOpsplitsen->setChecked(true);
    school->AExecute->trigger();
    EXPECT_EQ(school->JobID(), job);
    // Exactly one clean by now, for the first result. Under a reused ID, rows left from the first
    // fetch would otherwise mix with the new ones.
    EXPECT_EQ(FCleans, QList<int>{job});
    EXPECT_EQ(school->CDSRijen->RecordCount(), 2);
    EXPECT_TRUE(school->CDSRijen->Locate(S("Soort"), S("Fietsvergoeding")));
    EXPECT_DOUBLE_EQ(school->CDSRijen->FieldByName(S("J_CURRENCY1"))->AsFloat(), 50.4);
    // Splitting turns the offer round: the wage statements disappear, in line with the rule table,
    // while the reclaim report is available.
    EXPECT_FALSE(school->RapportAangeboden(S("Loonfiches")));
    EXPECT_TRUE(school->RapportAangeboden(S("Terugvordering")));
    school->CloseForm();
    // Closing the screen cleans the second result, so no job rows outlive it.
    EXPECT_EQ(FCleans.size(), 2);
}

TEST_F(OnkostenvergoedingTest, MarkingPaidNeedsADateAndPaysTheFetchedRecords)
{
    auto* school = Menu<TOnkostenVergoedingPerSchoolForm>();
    ASSERT_NE(school, nullptr);
    school->LESelectie->SetLookupID(1);
    Vink(school, S("WWV"));
    // Limits the fetch to unpaid records. Marking works on what was fetched, so this keeps records
    // that already have a payment date out of it.
    school->CBAlleenNietBetaald->setChecked(true);
    school->AExecute->trigger();
    ASSERT_TRUE(school->APay->isEnabled());
    // The action is enabled without a date; the check comes on triggering, with a message and
    // before any job is started, hence the run count that stays at 1.
    school->APay->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("Gelieve een geldige betaaldatum in te stellen"));
    FDialogs.Clear();
    EXPECT_EQ(FRuns.size(), 1u);
    school->DEBetaaldOP->SetDate(QDate(2027, 1, 5));
    school->APay->trigger();
    ASSERT_EQ(FRuns.size(), 2u);
    // The second run is the marking: mode -1 with the date at position 9.
    EXPECT_EQ(FRuns.back().second.at(1).toInt(), -1);
    EXPECT_EQ(FRuns.back().second.at(9).toDate(), QDate(2027, 1, 5));
    EXPECT_EQ(Value(S("SELECT PB_BETAALDOP FROM PERSONEELBEZOLDIGING WHERE PB_ID = 2")).toDate(), QDate(2027, 1, 5));
    // Record 1 was already paid on 5 December 2026 and must keep that date; only the unpaid record
    // 2 takes the new one.
    EXPECT_EQ(Value(S("SELECT PB_BETAALDOP FROM PERSONEELBEZOLDIGING WHERE PB_ID = 1")).toDate(), QDate(2026, 12, 5));
}

TEST_F(OnkostenvergoedingTest, WithPSONBOATheSelectionDecidesThePaymentActions)
{
    // Both parameters go in before the screen is opened, so that it starts with the restriction
    // switched on.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (178950, 'DBPAR', 'PSONBOA', 'aan'), "
           "(178951, 'TVEB', 'BOIM', 'Betaling door de inrichtende macht')"));
    auto* school = Menu<TOnkostenVergoedingPerSchoolForm>();
    ASSERT_NE(school, nullptr);
    school->LESelectie->SetLookupID(2);
    Vink(school, S("KEAW"));
    school->AExecute->trigger();
    ASSERT_GT(school->CDSRijen->RecordCount(), 0);
    // KEAW alone leaves both payment actions open; the second fetch, with WWV, closes both, as in
    // the table of rights.
    EXPECT_TRUE(school->ACoda->isEnabled());
    EXPECT_TRUE(school->APay->isEnabled());
    school->AClear->trigger();
    Vink(school, S("WWV"));
    school->AExecute->trigger();
    EXPECT_FALSE(school->ACoda->isEnabled());
    EXPECT_FALSE(school->APay->isEnabled());
}

TEST_F(OnkostenvergoedingTest, TheServerRefusesMarkingPaidWhatTheRestrictionForbids)
{
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (178950, 'DBPAR', 'PSONBOA', 'aan'), "
           "(178951, 'TVEB', 'BOIM', 'Betaling door de inrichtende macht')"));
    // A user with rights on this one screen, so that the restriction is met by somebody who is not
    // an administrator.
    FServer.CreateUser(S("loon"), {{S("TOnkostenVergoedingPerSchoolForm"), 15}});
    auto loon = FServer.Login(S("loon"));
    // Only the outer form is given this user's connection; the form under test is created with it
    // as its owner. The check on Fbeheerder below shows that the screen does not work as an
    // administrator.
    auto* owner = Mgrdock::NewQumoForm(nullptr, S("TOnkostenVergoedingPerSchoolForm"));
    ASSERT_NE(owner, nullptr);
    owner->SetConnection(loon);
    auto* school = dynamic_cast<TOnkostenVergoedingPerSchoolForm*>(
        Mgrdock::NewQumoForm(owner, S("TOnkostenVergoedingPerSchoolForm")));
    ASSERT_NE(school, nullptr);
    EXPECT_FALSE(school->Fbeheerder);
    school->LESelectie->SetLookupID(1);
    Vink(school, S("WWV"));
    school->AExecute->trigger();
    ASSERT_GT(school->CDSRijen->RecordCount(), 0);
    EXPECT_FALSE(school->APay->isEnabled());
    // Past the screen, the server says no as well.
    school->DEBetaaldOP->SetDate(QDate(2027, 1, 5));
    // Calls the method directly, since the disabled action would not start it. The date is filled
    // in first; otherwise the message about a missing date would come instead of the server's
    // refusal.
    EXPECT_FALSE(TQumoForm::RunUserAction([school] { school->AlsBetaald(); }));
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("mogen niet als betaald aangeduid worden"))) << FDialogs.Last().Text.toStdString();
    FDialogs.Clear();
    // The message alone is not enough: the record must still be without a payment date.
    EXPECT_TRUE(Value(S("SELECT PB_BETAALDOP FROM PERSONEELBEZOLDIGING WHERE PB_ID = 2")).isNull());
}

TEST_F(OnkostenvergoedingTest, TheCapIsOfferedOnlyWithPLAFONFVAndCapsTheBicycle)
{
    // The demo school caps the bicycle allowance at 40 euro.
    auto* school = Menu<TOnkostenVergoedingPerSchoolForm>();
    ASSERT_NE(school, nullptr);
    // The cap can be chosen because the demo database has the PLAFONFV parameter; the second half
    // of the test removes it.
    ASSERT_TRUE(school->CBPlaffoneren->isVisibleTo(school));
    school->LESelectie->SetLookupID(1);
    Vink(school, S("FV"));
    school->CBOpsplitsen->setChecked(true);
    school->CBPlaffoneren->setChecked(true);
    school->AExecute->trigger();
    // Record type 1 is the bicycle row, which stands apart only because splitting is on.
    ASSERT_TRUE(school->CDSRijen->Locate(S("J_TYPERECORD"), 1));
    // The bicycle allowance of 50.4 is cut to the school's 40; the screen without the cap gets the
    // full 50.4 below.
    EXPECT_DOUBLE_EQ(school->CDSRijen->FieldByName(S("J_CURRENCY1"))->AsFloat(), 40.0);
    EXPECT_TRUE(FRuns.back().second.at(11).toBool());
    school->CloseForm();
    Exec(S("DELETE FROM PARMTAB WHERE P_TYPE = 'DBPAR' AND P_CODE = 'PLAFONFV'"));
    // Without emptying the client caches the next screen could still find the parameter that was
    // just deleted.
    TQumoCachedClientDataSet::ClearCaches();
    auto* zonder = dynamic_cast<TOnkostenVergoedingPerSchoolForm*>(
        Mgrdock::NewQumoForm(nullptr, S("TOnkostenVergoedingPerSchoolForm")));
    ASSERT_NE(zonder, nullptr);
    EXPECT_FALSE(zonder->CBPlaffoneren->isVisibleTo(zonder));
    zonder->LESelectie->SetLookupID(1);
    Vink(zonder, S("FV"));
    zonder->CBOpsplitsen->setChecked(true);
    zonder->AExecute->trigger();
    ASSERT_TRUE(zonder->CDSRijen->Locate(S("J_TYPERECORD"), 1));
    EXPECT_DOUBLE_EQ(zonder->CDSRijen->FieldByName(S("J_CURRENCY1"))->AsFloat(), 50.4);
    // toBool gives false for a false value as well as for a missing one, so this only establishes
    // that no cap was asked for.
    EXPECT_FALSE(FRuns.back().second.at(11).toBool());
}

TEST_F(OnkostenvergoedingTest, CheckingMCHidesTheWageStatements)
{
    // MC has to exist before the screen opens, or the list would have no item to check.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (178960, 'TPBZ', 'MC', 'Maaltijdcheques')"));
    auto* school = Menu<TOnkostenVergoedingPerSchoolForm>();
    ASSERT_NE(school, nullptr);
    school->LESelectie->SetLookupID(1);
    Vink(school, S("WWV"));
    school->AExecute->trigger();
    // MC is in the list but unchecked, so the statements are still offered. The second fetch
    // differs by checking it, which takes away both the report and the action for the 281.10
    // statements.
    EXPECT_TRUE(school->RapportAangeboden(S("Loonfiches")));
    EXPECT_TRUE(school->AEnableFiches28110->isEnabled());
    school->AClear->trigger();
    Vink(school, S("MC"));
    school->AExecute->trigger();
    EXPECT_FALSE(school->RapportAangeboden(S("Loonfiches")));
    EXPECT_FALSE(school->AEnableFiches28110->isEnabled());
}

TEST_F(OnkostenvergoedingTest, TheStaffScreenFetchesWithoutATypeAndClearsWhenItsMasterMoves)
{
    // The staff list is the master: it is shown and placed on a person before the allowance screen
    // is created on its data source.
    auto* staff = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TPersoneelOverzichtForm")));
    ASSERT_NE(staff, nullptr);
    Mgrdock::ShowQumoForm(*staff);
    ASSERT_TRUE(staff->MainDataSet()->Locate(S("PS_ID"), 1));
    auto* ps = dynamic_cast<TOnkostenvergoedingForm*>(
        Mgrdock::NewQumoForm(staff, S("TOnkostenVergoedingForm"), staff->MainDataSource()));
    ASSERT_NE(ps, nullptr);
    Mgrdock::ShowQumoForm(*ps);
    // Asked for with a capital V, the screen is still found and reports its registered name, so
    // finding a class by name does not depend on case.
    EXPECT_EQ(ps->ClassName(), S("TOnkostenvergoedingForm"));
    // No type is checked yet: unlike the school's and the governing body's screens, this one can
    // fetch without a choice.
    EXPECT_TRUE(ps->AExecute->isEnabled());
    // Before a fetch the master moves freely.
    ASSERT_TRUE(staff->MainDataSet()->Locate(S("PS_ID"), 2));
    ASSERT_TRUE(staff->MainDataSet()->Locate(S("PS_ID"), 1));
    EXPECT_FALSE(ps->Opgehaald());
    Vink(ps, S("WWV"));
    ps->AExecute->trigger();
    ASSERT_TRUE(ps->Opgehaald());
    EXPECT_EQ(FRuns.back().second.at(0).toInt(), 1);
    EXPECT_EQ(FRuns.back().second.at(1).toInt(), 1);
    // No value rather than false: the cap is not part of this screen's selection.
    EXPECT_FALSE(FRuns.back().second.at(11).isValid());
    // The fetched rows belong to person 1. Once the master moves to person 2 they must go, or they
    // would be taken for the new person's.
    ASSERT_TRUE(staff->MainDataSet()->Locate(S("PS_ID"), 2));
    EXPECT_FALSE(ps->Opgehaald());
    EXPECT_FALSE(ps->CDSRijen->Active());
}

TEST_F(OnkostenvergoedingTest, ThePayOverviewOpenedFromTheAllowancesHasNoAllowanceLink)
{
    auto* school = Menu<TOnkostenVergoedingPerSchoolForm>();
    ASSERT_NE(school, nullptr);
    school->LESelectie->SetLookupID(1);
    Vink(school, S("WWV"));
    school->AExecute->trigger();
    ASSERT_GT(school->CDSRijen->RecordCount(), 0);
    TQumoForm* overzicht = school->OpenFormLink(S("Bezoldigingen personeelslid"));
    ASSERT_NE(overzicht, nullptr);
    // The property is off on an overview opened from the allowances, so that the two screens do
    // not keep opening each other.
    EXPECT_FALSE(overzicht->property("AllowOnkostenVergoeding").toBool());
    auto* db = dynamic_cast<TQumoDBForm*>(overzicht);
    ASSERT_NE(db, nullptr);
    const TQumoFormLink* link = db->FormLinkByName(S("Onkostenvergoeding"));
    // The link itself still exists; only its visibility depends on the property.
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(TQumoDBForm::IsLinkVisible(*link));
    // Set by name, the link opens the staff member's allowances: its class
    // is named with a capital V, the screen registered with a small one.
    overzicht->setProperty("AllowOnkostenVergoeding", true);
    // The link is looked up again after the property changes instead of trusting the earlier
    // pointer.
    EXPECT_TRUE(TQumoDBForm::IsLinkVisible(*db->FormLinkByName(S("Onkostenvergoeding"))));
    EXPECT_EQ(db->FormLinkByName(S("Onkostenvergoeding"))->FormClassName, S("TOnkostenVergoedingForm"));
    auto* ps = dynamic_cast<TOnkostenvergoedingForm*>(db->OpenFormLink(S("Onkostenvergoeding")));
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->Caption(), S("PS Document Onkostenvergoeding per personeelslid"));
}

TEST_F(OnkostenvergoedingTest, TheReportsPrintTheFetchedRowsWithTheirParameters)
{
    auto* school = Menu<TOnkostenVergoedingPerSchoolForm>();
    ASSERT_NE(school, nullptr);
    school->LESelectie->SetLookupID(1);
    Vink(school, S("WWV"));
    Vink(school, S("FV"));
    school->CBOpsplitsen->setChecked(true);
    school->AExecute->trigger();
    // Puts the dataset on the bicycle row, because the person and row parameters checked below are
    // those of the current row.
    ASSERT_TRUE(school->CDSRijen->Locate(S("J_TYPERECORD"), 1));
    QStringList params;
    // Captures the parameters at the moment of printing; the lambda writes to a local list, which
    // has to exist as long as the screen may print.
    school->OnGetPrintParams = [&params](TQumoForm&, QStringList& p) { params = p; };
    QTemporaryDir dir;
    const QString file = dir.filePath(S("o.pdf"));
    school->ReportExport(S("Onkostenvergoeding school opgesplitst"), S("PDF"), file, false);
    const QString pdf = Pdftext::Text(file);
    EXPECT_TRUE(pdf.contains(S("Onkostenvergoeding school opgesplitst"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(S("Fietsvergoeding"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(S("Vervoerskosten"))) << pdf.toStdString();
    // Either decimal sign is accepted, so the outcome does not hang on the number format of the
    // print.
    EXPECT_TRUE(pdf.contains(S("50.4")) || pdf.contains(S("50,4"))) << pdf.toStdString();
    EXPECT_TRUE(params.contains(S("JobID=%1").arg(school->JobID()))) << params.join(u';').toStdString();
    EXPECT_TRUE(params.contains(S("sc_id=1")));
    // The year follows from the selected period, not from the day of printing.
    EXPECT_TRUE(params.contains(S("jaar=2026")));
    EXPECT_TRUE(params.contains(S("PS_ID=1")));
    EXPECT_TRUE(params.contains(S("J_ID=%1").arg(school->CDSRijen->FieldByName(S("J_ID"))->AsInteger())));
    // Reports the selection does not allow are refused.
    EXPECT_FALSE(school->RapportAangeboden(S("Loonfiches")));
    EXPECT_FALSE(school->RapportAangeboden(S("Detail per school per persoon")));
    // The space at the end belongs to the report's name; without it another name would be asked
    // for.
    EXPECT_FALSE(school->RapportAangeboden(S("Terugvordering onderwijs aan huis (basisonderwijs) ")));
    // A report that is not offered is also refused when exported by name, so hiding it in the
    // screen is not the only barrier.
    EXPECT_FALSE(TQumoForm::RunUserAction([school, &file] { school->ReportExport(S("Loonfiches"), S("PDF"), file, false); }));
    FDialogs.Clear();
}

TEST_F(OnkostenvergoedingTest, TheStatementsAreMailedToEveryoneWithAnAddressAndOnlyToThem)
{
    TMailPeer mail;
    ASSERT_TRUE(mail.Start(S("secretariaat@zonnedal.test"), S("Zonnedal-Geheim-1414")));
    // One person with an address and one without, so that sending and skipping are both covered by
    // one mailing.
    Exec(S("UPDATE PERSONEEL SET PS_EMAIL = 'katrien@zonnedal.be' WHERE PS_ID = 1"));
    Exec(S("UPDATE PERSONEEL SET PS_EMAIL = NULL WHERE PS_ID = 2"));
    auto* school = Menu<TOnkostenVergoedingPerSchoolForm>();
    ASSERT_NE(school, nullptr);
    school->LESelectie->SetLookupID(1);
    Vink(school, S("WWV"));
    Vink(school, S("PREM"));
    school->AExecute->trigger();
    // The current row is deliberately the person without an address: a mailing that followed the
    // current row would send nothing.
    ASSERT_TRUE(school->CDSRijen->Locate(S("PS_ID"), 2));
    FDialogs.Clear();
    // The answer has to be ready before the action runs, since the question comes up during the
    // trigger.
    FDialogs.ExpectQuestion(mrYes, S("Deze mail versturen?"));
    school->AMail->trigger();
    const QStringList texts = FDialogs.Texts();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts.last().startsWith(S("Loonfiches voor betalingsjaar 2026 voor instelling 012345")))
        << texts.join(u'|').toStdString();
    // Bart has no address: one mail, Katrien's, with her statement.
    const QList<QJsonObject> mails = mail.Mails(2);
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails.first().value(S("subject")).toString(), S("Jouw Loonfiche"));
    EXPECT_TRUE(mails.first().value(S("to")).toString().contains(S("katrien@zonnedal.be")));
    EXPECT_TRUE(mails.first().value(S("plain")).toString().contains(S("Als bijlage vind je jouw loonfiche voor 2026.")));
    EXPECT_EQ(TMailPeer::Attachments(mails.first()), QStringList{S("Fiche28110-2026-012345.pdf")});
    // The attachment is her own statement.
    const QJsonArray bijlagen = mails.first().value(S("attachments")).toArray();
    ASSERT_EQ(bijlagen.size(), 1);
    QTemporaryDir dir;
    QFile pdfFile(dir.filePath(S("fiche.pdf")));
    ASSERT_TRUE(pdfFile.open(QIODevice::WriteOnly));
    pdfFile.write(QByteArray::fromBase64(bijlagen.first().toObject().value(S("data")).toString().toLatin1()));
    // Closed before the text is read, so that all bytes are on disk.
    pdfFile.close();
    const QString pdf = Pdftext::Text(pdfFile.fileName());
    EXPECT_TRUE(pdf.contains(S("Loonfiche per persoon"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(S("Van Acker Katrien"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(S("Vervoerskosten"))) << pdf.toStdString();
    // Only the commuting costs were fetched, not the bicycle: 132.593 less 50.4 is 82.193, printed
    // with two decimals.
    EXPECT_TRUE(pdf.contains(S("82,19")) || pdf.contains(S("82.19"))) << pdf.toStdString();
    // The other person's name must be absent: a statement with all fetched rows would show a
    // colleague's pay.
    EXPECT_FALSE(pdf.contains(S("De Wilde"))) << pdf.toStdString();
}

TEST_F(OnkostenvergoedingTest, TheBelcotaxFileIsWrittenFromTheFetchedRows)
{
    // Gives the governing body of school 1, found through the school's foreign key, an enterprise
    // number and a telephone number before the file is made.
    Exec(S("UPDATE INRICHTENDEMACHT SET IM_ONDERNEMINGSNUMMER = '0403170701', IM_TELEFOON = '09 230 00 00' "
           "WHERE IM_ID = (SELECT SC_INRICHTENDEMACHT_FK FROM SCHOOL WHERE SC_ID = 1)"));
    auto* school = Menu<TOnkostenVergoedingPerSchoolForm>();
    ASSERT_NE(school, nullptr);
    school->LESelectie->SetLookupID(1);
    Vink(school, S("WWV"));
    school->AExecute->trigger();
    QTemporaryDir dir;
    const QString bestand = dir.filePath(S("onkostenvergoeding-2026.xml"));
    int fiches = 0;
    // Registered before the trigger, because the dialog is modal and the trigger does not return
    // until it closes.
    Modaldialogs::OnModal<TBelcoTaxForm>([&](TBelcoTaxForm& dialog) {
        // Counted while the dialog exists and checked afterwards, when its dataset may be gone.
        fiches = dialog.FFicheDataset->RecordCount();
        dialog.EBestandsnaam->setText(bestand);
        Typing::Type(dialog.EContactpersoon, S("Els Claes"));
        dialog.BOK->click();
        // If OK is not accepted the dialog stays open and the test would hang; rejecting it lets
        // the test go on and fail on the missing file.
        if (dialog.isVisible())
            dialog.reject();
    });
    school->AFiche28110->trigger();
    EXPECT_EQ(fiches, 1);
    EXPECT_TRUE(QFile::exists(bestand)) << FDialogs.Texts().join(u'|').toStdString();
    FDialogs.Clear();
}


// Every print of the three screens, each from rows of the demo school's
// allowances: the title, the staff member, the kind and the amount.
TEST_F(OnkostenvergoedingTest, EveryPrintShowsTheStaffMemberTheKindAndTheAmount)
{
    enum TScherm { School, IM, Persoon };
    const struct
    {
        // The screen decides what Selectie means: a school, a governing body or a staff member.
        // Rapport is the name to ask for, Titel the text in the print, and they can differ:
        // "Loonfiches" prints as "Loonfiches 281.10".
        TScherm Scherm;
        int Selectie;
        QStringList Types;
        bool Opsplitsen;
        const char* Rapport;
        const char* Titel;
        const char* Naam;
        const char* Soort;
        // Written with a point; the check below also tries it with a comma, so 27.32 matches
        // 27,32.
        const char* Bedrag;
    } prints[] = {
        {School, 2, {S("OAH")}, false, "Onkostenvergoeding school", "Onkostenvergoeding school", "Martens Sofie",
         "Reiskosten OAH", "27.32"},
        {School, 2, {S("OAH")}, false, "Terugvordering onderwijs aan huis (basisonderwijs) ",
         "Terugvordering onderwijs aan huis (basisonderwijs)", "Martens Sofie", "Reiskosten OAH", "27.32"},
        {School, 2, {S("OAH")}, false, "Terugvordering onderwijs aan huis (secundair onderwijs)",
         "Terugvordering onderwijs aan huis (secundair onderwijs)", "Martens Sofie", "Reiskosten OAH", "27.32"},
        {School, 2, {S("DVF")}, true, "Terugvordering", "Terugvordering", "Smets Ann", "Dienstverplaatsing auto",
         "3.24"},
        {School, 2, {S("DVF")}, true, "Onkostenvergoeding school opgesplitst", "Onkostenvergoeding school opgesplitst",
         "Smets Ann", "Dienstverplaatsing auto", "3.24"},
        {School, 2, {S("KEAW")}, false, "Uittreksel", "Uittreksel", "Van Acker Katrien",
         "Kosten eigen aan de werkgever", "25"},
        {School, 2, {S("KEAW")}, false, "Loonfiches", "Loonfiches 281.10", "Van Acker Katrien",
         "Kosten eigen aan de werkgever", "25"},
        {School, 2, {S("KEAW")}, false, "Loonfiche per persoon", "Loonfiche per persoon", "Van Acker Katrien",
         "Kosten eigen aan de werkgever", "25"},
        {IM, 1, {S("OAH")}, false, "Onkostenvergoeding inrichtende macht", "Onkostenvergoeding inrichtende macht",
         "Martens Sofie", "Reiskosten OAH", "27.32"},
        {IM, 1, {S("OAH")}, false, "Onkostenvergoeding persoon", "Onkostenvergoeding persoon", "Martens Sofie",
         "Reiskosten OAH", "27.32"},
        {IM, 1, {S("DVOV")}, false, "Loonfiches", "Loonfiches 281.10", "Martens Sofie", "Dienstverplaatsing auto",
         "18.6"},
        {IM, 1, {S("DVOV")}, false, "Uittreksel", "Uittreksel", "Martens Sofie", "Dienstverplaatsing auto", "18.6"},
        {IM, 1, {S("DVOV")}, false, "Loonfiche per persoon", "Loonfiche per persoon", "Martens Sofie",
         "Dienstverplaatsing auto", "18.6"},
        // The staff member's screen names every kind but commuting a bicycle allowance.
        {Persoon, 3, {S("OAH")}, false, "Onkostenvergoeding persoon", "Onkostenvergoeding persoon", "Martens Sofie",
         "Fietsvergoeding", "27.32"},
        {Persoon, 3, {S("OAH")}, false, "Loonfiche", "Loonfiches 281.10", "Martens Sofie", "Fietsvergoeding",
         "27.32"},
        {Persoon, 1, {S("FV")}, false, "Onkostenvergoeding persoon", "Onkostenvergoeding persoon",
         "Van Acker Katrien", "Vervoerskosten", "50.4"},
    };
    QTemporaryDir dir;
    int nr = 0;
    for (const auto& p : prints) {
        // Adds the report's name to any failure in this round, since all rows share the same
        // checks.
        SCOPED_TRACE(p.Rapport);
        TOnkostenVergoedingBaseForm* form = nullptr;
        TQumoDBForm* staff = nullptr;
        // A new screen for every print (the menu would bring back the open one).
        if (p.Scherm != Persoon)
            form = dynamic_cast<TOnkostenVergoedingBaseForm*>(Mgrdock::NewQumoForm(
                nullptr, p.Scherm == School ? S("TOnkostenVergoedingPerSchoolForm") : S("TOnkostenvergoedingPerIMForm")));
        else {
            staff = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TPersoneelOverzichtForm")));
            ASSERT_NE(staff, nullptr);
            Mgrdock::ShowQumoForm(*staff);
            ASSERT_TRUE(staff->MainDataSet()->Locate(S("PS_ID"), p.Selectie));
            form = dynamic_cast<TOnkostenvergoedingForm*>(
                Mgrdock::NewQumoForm(staff, S("TOnkostenvergoedingForm"), staff->MainDataSource()));
            // Checked here as well as below, because the form is dereferenced on the next line.
            ASSERT_NE(form, nullptr);
            Mgrdock::ShowQumoForm(*form);
        }
        ASSERT_NE(form, nullptr);
        if (p.Scherm != Persoon)
            form->LESelectie->SetLookupID(p.Selectie);
        for (const QString& type : p.Types)
            Vink(form, type);
        form->CBOpsplitsen->setChecked(p.Opsplitsen);
        form->AExecute->trigger();
        // With exactly one row, the name, kind and amount in the print can only come from that
        // row.
        ASSERT_EQ(form->CDSRijen->RecordCount(), 1);
        ASSERT_TRUE(form->RapportAangeboden(S(p.Rapport)));
        // A new file for each print, so that the text of an earlier one cannot satisfy a later
        // check.
        const QString file = dir.filePath(S("print%1.pdf").arg(++nr));
        form->ReportExport(S(p.Rapport), S("PDF"), file, false);
        const QString pdf = Pdftext::Text(file);
        EXPECT_TRUE(pdf.contains(S(p.Titel))) << pdf.toStdString();
        EXPECT_TRUE(pdf.contains(S("Jaar 2026"))) << pdf.toStdString();
        EXPECT_TRUE(pdf.contains(S(p.Naam))) << pdf.toStdString();
        EXPECT_TRUE(pdf.contains(S(p.Soort))) << pdf.toStdString();
        const QString bedrag = S(p.Bedrag);
        EXPECT_TRUE(pdf.contains(bedrag) || pdf.contains(QString(bedrag).replace(u'.', u','))) << pdf.toStdString();
        // The allowance screen is closed before the staff list whose data source it uses.
        form->CloseForm();
        if (staff)
            staff->CloseForm();
    }
    // Checked once for all rounds: none of the prints may have raised a message.
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(OnkostenvergoedingTest, APersonalStatementPrintsOnlyTheCurrentStaffMember)
{
    auto* school = Menu<TOnkostenVergoedingPerSchoolForm>();
    ASSERT_NE(school, nullptr);
    school->LESelectie->SetLookupID(2);
    for (const char* type : {"KEAW", "OAH", "DVA"})
        Vink(school, S(type));
    school->AExecute->trigger();
    // Three types and three rows, of three different people; the cursor then goes to person 4, so
    // a print of one person can be told from a print of all.
    ASSERT_EQ(school->CDSRijen->RecordCount(), 3);
    ASSERT_TRUE(school->CDSRijen->Locate(S("PS_ID"), 4));
    // The row's own ID is remembered to check that printing one person brings the cursor back to
    // it.
    const int rij = school->CDSRijen->FieldByName(S("J_ID"))->AsInteger();
    QTemporaryDir dir;
    const QString file = dir.filePath(S("fiche.pdf"));
    school->ReportExport(S("Loonfiche per persoon"), S("PDF"), file, false);
    const QString pdf = Pdftext::Text(file);
    EXPECT_TRUE(pdf.contains(S("Coppens Pieter"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(S("Dienstverplaatsing auto"))) << pdf.toStdString();
    for (const char* ander : {"Martens", "Van Acker"})
        EXPECT_FALSE(pdf.contains(S(ander))) << ander << "\n" << pdf.toStdString();
    // Afterwards the screen shows all rows again, on the same row.
    EXPECT_EQ(school->CDSRijen->RecordCount(), 3);
    EXPECT_EQ(school->CDSRijen->FieldByName(S("J_ID"))->AsInteger(), rij);
    // The school's list holds everyone.
    school->ReportExport(S("Onkostenvergoeding school"), S("PDF"), file, false);
    // The second export went to the same path, so the text is read again; it now has to name all
    // three people.
    const QString lijst = Pdftext::Text(file);
    for (const char* naam : {"Coppens Pieter", "Martens Sofie", "Van Acker Katrien"})
        EXPECT_TRUE(lijst.contains(S(naam))) << naam << "\n" << lijst.toStdString();
}

TEST_F(OnkostenvergoedingTest, ThePaymentFileIsWrittenFromTheFetchedRows)
{
    // Bart De Wilde's bonus in the first school, paid by the European file
    // from the school's running account.
    auto* school = Menu<TOnkostenVergoedingPerSchoolForm>();
    ASSERT_NE(school, nullptr);
    school->LESelectie->SetLookupID(1);
    Vink(school, S("PREM"));
    school->AExecute->trigger();
    ASSERT_EQ(school->CDSRijen->RecordCount(), 1);
    ASSERT_TRUE(school->ACoda->isEnabled());
    QTemporaryDir dir;
    // Shows that the dialog really appeared: a handler that did not run would also skip the checks
    // inside it without a failure.
    bool getoond = false;
    Modaldialogs::OnModalWindow<TCodaExtraGegevensForm>([&](TCodaExtraGegevensForm& d) {
        getoond = true;
        d.CBType()->setCurrentIndex(1);
        // findText gives -1 when the account is missing. An ASSERT here leaves only the lambda,
        // not the whole test, which is why the file is checked again afterwards.
        ASSERT_GE(d.CBRekening()->findText(S("WERKING")), 0);
        d.ChooseRekening(d.CBRekening()->findText(S("WERKING")));
        d.EDBestandsnaam()->setText(dir.filePath(S("onkosten.xml")));
        d.BOk()->click();
    });
    school->ACoda->trigger();
    ASSERT_TRUE(getoond);
    // The name was entered with .xml but the file is written with .XML, which matters on file
    // systems that distinguish case.
    const QString bestand = dir.filePath(S("onkosten.XML"));
    ASSERT_TRUE(QFile::exists(bestand)) << QDir(dir.path()).entryList().join(u',').toStdString() << " "
                                        << FDialogs.Texts().join(u'|').toStdString();
    // A valid file can still hold the wrong payment, so the schema check is followed by a look at
    // the accounts and the amount.
    EXPECT_TRUE(Xmlschema::Geldig(bestand, "/sepa/pain.001.001.03.xsd"));
    QFile f(bestand);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(f.readAll());
    // The amount is expected as 150 without decimals, and of the end-to-end ID only the beginning
    // is fixed: what follows "2-" is left open.
    for (const char* deel : {"<IBAN>BE36734012345681</IBAN>", "<IBAN>BE14063123456783</IBAN>", "<BIC>GKCCBEBB</BIC>",
                             "<InstdAmt Ccy=\"EUR\">150</InstdAmt>", "<EndToEndId>2-"})
        EXPECT_TRUE(xml.contains(S(deel))) << deel << "\n" << xml.toStdString();
}

} // namespace
