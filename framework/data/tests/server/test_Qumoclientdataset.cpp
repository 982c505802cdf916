/*
 * Drives client datasets through their whole cycle against a test server: setting parameters,
 * opening, searching and filtering, editing, and writing changes back. A dataset keeps its rows
 * and a log of changes on the client; with AutoCommit a post or delete goes to the server at once,
 * without it the log waits for ApplyUpdates. Tests therefore compare two views, the dataset's own
 * and what a second dataset reads from the server. Datasets without a connection of their own use
 * the default one, which the fixture sets up before each test. Code tables share cached rows, so
 * in those tests the order of writing, opening and refreshing matters.
 */
#include "Testserver.h"

#include "comn/Parameterhooks.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>

#include <memory>

namespace {

// GoogleTest builds a new fixture for each test, so each one starts with its own server and
// default connection.
class ClientDataSetTest : public ::testing::Test
{
protected:
    void SetUp() override { Server.MakeDefault(); }

    // What the server holds now, through a dataset of its own.
    QString ServerValue(const QString& provider, qint64 id, const QString& field)
    {
        // A new dataset per call keeps local, unapplied changes out of the answer. It uses the
        // default connection, so it can also read when the dataset under test belongs to a user
        // with fewer rights.
        TQumoClientDataSet probe(provider);
        probe.Open();
        // Every provider here has its id first.
        probe.SetIDField(probe.Fields(0)->FieldName());
        // A missing row gets a text of its own, so that it cannot be mistaken for an empty field.
        if (!probe.LocateID(id))
            return QStringLiteral("<geen rij>");
        return probe.FieldByName(field)->AsString();
    }

    static QStringList Column(TDataSet& ds, const QString& field)
    {
        QStringList values;
        // Taken before First moves the cursor, so that reading a column leaves the caller's
        // position as it was.
        const TBookmark bookmark = ds.GetBookmark();
        for (ds.First(); !ds.Eof(); ds.Next())
            values << ds.FieldByName(field)->AsString();
        if (bookmark != 0)
            ds.GotoBookmark(bookmark);
        return values;
    }

    // A fixture member, so it outlives the datasets declared in a test body.
    TTestServer Server;
};

// EXPECT_THROW checks the type alone; this also checks a piece of the message. The fragment must
// be a string literal because it goes into QStringLiteral. An exception of another type passes
// through and fails the test. The loop that runs once makes the macro a single statement that
// takes a semicolon.
#define EXPECT_RAISES(statement, type, fragment)                                                    \
    do {                                                                                            \
        try {                                                                                       \
            statement;                                                                              \
            ADD_FAILURE() << "no exception from " #statement;                                       \
        } catch (const type& e) {                                                                   \
            EXPECT_TRUE(e.Message().contains(QStringLiteral(fragment))) << e.Message().toStdString(); \
        }                                                                                           \
    } while (false)

} // namespace

// --- parameters and opening

TEST_F(ClientDataSetTest, OpensWithTheProvidersParameters)
{
    TQumoClientDataSet klassen(QStringLiteral("DSPKlassen"));
    // The parameters are known before the dataset opens: their names come from the provider, not
    // from the rows.
    ASSERT_EQ(klassen.Params().Count(), 2);
    EXPECT_EQ(klassen.Params().Items(0)->Name(), QStringLiteral("IS_ID"));
    EXPECT_EQ(klassen.FindParam(QStringLiteral("LL_ID")), nullptr);

    klassen.ParamByName(QStringLiteral("IS_ID"))->SetValue(1);
    klassen.ParamByName(QStringLiteral("SJ_ID"))->SetValue(1);
    klassen.Open();
    EXPECT_EQ(Column(klassen, QStringLiteral("KL_CODE")), (QStringList{"5A", "6A"}));

    // RefreshParam of the first parameter, and of a pair.
    klassen.RefreshParam(QVariant(2));
    // One value replaces IS_ID alone; SJ_ID keeps the 1 that was set above.
    EXPECT_EQ(Column(klassen, QStringLiteral("KL_CODE")), (QStringList{"1A", "1B"}));
    klassen.RefreshParamPair(QStringLiteral("IS_ID"), 2, QStringLiteral("SJ_ID"), 2);
    // IS_ID was 2 already, so the change from 1B to 2A comes from SJ_ID going from 1 to 2.
    EXPECT_EQ(Column(klassen, QStringLiteral("KL_CODE")), (QStringList{"1A", "2A"}));
}

TEST_F(ClientDataSetTest, RefreshParamKeepsTheRowWhenItIsStillThere)
{
    TQumoClientDataSet klassen(QStringLiteral("DSPKlassen"));
    klassen.RefreshParam(QStringLiteral("IS_ID"), -1); // opens: every class
    // The schools' seven, the adult centre's three, the arts school's six, its
    // five of the old decree's 2017, its two of last year and its one of 2027.
    ASSERT_EQ(klassen.RecordCount(), 24);
    // SetIDField is not called in this test, so LocateID manages without an id field being named.
    ASSERT_TRUE(klassen.LocateID(4)); // 1B of the secondary school
    int opens = 0;
    // Hooked up after the first opening, so it counts just the refreshes that follow.
    klassen.AfterOpen = [&](TDataSet&) { ++opens; };

    klassen.RefreshParam(QStringLiteral("IS_ID"), 2);
    // A refresh opens the dataset once; finding the old row again does not take a second opening.
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(klassen.RecordCount(), 4);
    // The cursor is restored by id and not by position: class 4 is current again in a result of 4
    // rows instead of 24.
    EXPECT_EQ(klassen.FieldByName(QStringLiteral("KL_ID"))->AsInteger(), 4);

    klassen.RefreshParam(QStringLiteral("IS_ID"), 1); // class 4 is gone: the first row
    EXPECT_EQ(klassen.RecNo(), 1);
    EXPECT_EQ(klassen.FieldByName(QStringLiteral("KL_INSTELLING_FK"))->AsInteger(), 1);
}

TEST_F(ClientDataSetTest, UnknownProviderAndStrayCommandTextRaise)
{
    TQumoClientDataSet missing(QStringLiteral("DSPBestaatNiet"));
    // Constructing the dataset with an unknown name raised nothing; the server reports it at
    // opening.
    EXPECT_RAISES(missing.Open(), EServerError, "Onbekende provider");

    TQumoClientDataSet stray(QStringLiteral("DSPSelectIS"));
    stray.SetCommandText(QStringLiteral("SELECT 1"));
    // This refusal is the client's own, and its message names the provider that does accept a
    // command text.
    EXPECT_RAISES(stray.Open(), EClientError, "DSPReports");
}

TEST_F(ClientDataSetTest, ReportsProviderRunsTheCommandText)
{
    TQumoClientDataSet report(QStringLiteral("DSPReports"));
    report.SetCommandText(QStringLiteral("SELECT LL_ID, LL_NAAM FROM LEERLING WHERE LL_ID < :GRENS ORDER BY LL_ID"));
    // The server cannot know the parameters of a free select, so the caller creates :GRENS with
    // its type. With 4 and "<" the rows are ids 1 to 3.
    report.Params().CreateParam(TFieldType::ftInteger, QStringLiteral("GRENS"))->SetValue(4);
    report.Open();
    EXPECT_EQ(Column(report, QStringLiteral("LL_NAAM")), (QStringList{"Peeters", "Janssens", "Maes"}));

    // Free selects only read.
    TQumoClientDataSet writer(QStringLiteral("DSPReports"));
    writer.SetCommandText(QStringLiteral("DELETE FROM LEERLING"));
    // The statement is refused by the server when the dataset opens, not when the text is set.
    EXPECT_THROW(writer.Open(), EServerError);
}

TEST_F(ClientDataSetTest, NamedQueryRunsWithTheCallersParametersAndOnlyReads)
{
    TQumoClientDataSet query;
    query.SetQueryName(QStringLiteral("LeerlingenInKlas"));
    EXPECT_EQ(query.QueryName(), QStringLiteral("LeerlingenInKlas"));
    // The server is not asked for a query's parameters: they are the caller's.
    EXPECT_EQ(query.Params().Count(), 0);
    // The list was empty until now, so ParamByName adds the parameter on first use.
    query.ParamByName(QStringLiteral("KL_ID"))->SetValue(1);
    query.Open();
    EXPECT_EQ(query.RecordCount(), 6);
    query.Close();
    // Parameters are changed while the query is closed, and the next Open sends the new values.
    query.ParamByName(QStringLiteral("KL_ID"))->SetValue(3);
    query.ParamByName(QStringLiteral("DATUM"))->SetValue(QDate(2026, 10, 1));
    query.Open();
    // On this date class 3 has no pupils, which shows that the optional DATUM parameter reaches
    // the query.
    EXPECT_EQ(query.RecordCount(), 0);

    // Its rows go nowhere: a change stays local and cannot be applied.
    query.Close();
    // Without a date class 3 has rows again, and the edit below needs one.
    query.ParamByName(QStringLiteral("DATUM"))->Clear();
    query.Open();
    const qint64 id = query.FieldByName(QStringLiteral("LL_ID"))->AsLargeInt();
    const QString naam = query.FieldByName(QStringLiteral("LL_NAAM"))->AsString();
    query.Edit();
    query.FieldByName(QStringLiteral("LL_NAAM"))->SetAsString(QStringLiteral("Anders"));
    // Posting succeeds even though there is no provider; the missing provider is reported by
    // ApplyUpdates.
    query.Post();
    EXPECT_RAISES(query.ApplyUpdates(0), EClientError, "geen provider");
    // The old name, read before the edit, is still what the server holds.
    EXPECT_EQ(ServerValue(QStringLiteral("DSPSelectLeerling"), id, QStringLiteral("LL_NAAM")), naam);

    // A provider name ends the query.
    query.SetProvName(QStringLiteral("DSPSelectLeerling"));
    EXPECT_TRUE(query.QueryName().isEmpty());
}

// --- searching, filter and order

TEST_F(ClientDataSetTest, LocateFilterAndSort)
{
    TQumoClientDataSet leerlingen(QStringLiteral("DSPSelectLeerling"));
    leerlingen.SetIDField(QStringLiteral("LL_ID"));
    leerlingen.Open();
    ASSERT_EQ(leerlingen.RecordCount(), 40); // the pupils and the adult-education participants
    EXPECT_TRUE(leerlingen.LocateID(7));
    EXPECT_EQ(leerlingen.FieldByName(QStringLiteral("LL_NAAM"))->AsString(), QStringLiteral("Claes"));
    EXPECT_FALSE(leerlingen.LocateID(999));
    EXPECT_EQ(leerlingen.FieldByName(QStringLiteral("LL_ID"))->AsInteger(), 7); // unmoved

    leerlingen.MaybeApplyFilter(QStringLiteral("LL_GESLACHT = 'V'"));
    EXPECT_EQ(leerlingen.RecordCount(), 20);
    // LocateID searches the rows that pass the filter, so an existing id can be reported as not
    // found.
    EXPECT_FALSE(leerlingen.LocateID(2)); // Wout is filtered out
    // An empty expression removes the filter and does not hide all rows.
    leerlingen.MaybeApplyFilter(QString());
    EXPECT_EQ(leerlingen.RecordCount(), 40);

    leerlingen.Sort(QStringLiteral("LL_GEBOORTEDATUM DESC"));
    leerlingen.First();
    EXPECT_EQ(leerlingen.FieldByName(QStringLiteral("LL_VOORNAAM"))->AsString(), QStringLiteral("Elise"));
    // An empty order undoes the sort by birth date.
    leerlingen.Sort(QString());
    leerlingen.First();
    EXPECT_EQ(leerlingen.FieldByName(QStringLiteral("LL_NAAM"))->AsString(), QStringLiteral("Aerts"));
}

TEST_F(ClientDataSetTest, NamedFiltersByGroupWithSessionValues)
{
    TQumoClientDataSet leerlingen(QStringLiteral("DSPSelectLeerling"));
    // The last argument makes this filter active from the start, so the dataset opens with 20 of
    // its 40 rows. It shares group 1 with the next filter, and switching one on switches the other
    // off.
    leerlingen.AddNamedFilter(QStringLiteral("Meisjes"), QStringLiteral("LL_GESLACHT = 'V'"), true, 1, true);
    leerlingen.AddNamedFilter(QStringLiteral("Jongens"), QStringLiteral("LL_GESLACHT = 'M'"), true, 1);
    // The [:name:] part is filled in from a registered hook when the filter is used. The hook may
    // therefore be registered later, as happens below.
    leerlingen.AddNamedFilter(QStringLiteral("Gekozen"), QStringLiteral("LL_ID = [:GekozenLeerling:]"), false);
    leerlingen.AddNamedFilter(QStringLiteral("Naam"), QStringLiteral("LL_NAAM = [:GekozenNaam:]"), false);
    int changes = 0;
    leerlingen.OnNamedFiltersChanged = [&changes](TQumoClientDataSet&) { ++changes; };
    leerlingen.Open();
    EXPECT_EQ(leerlingen.RecordCount(), 20);

    // One filter of a group at a time; names without regard to case.
    leerlingen.SetNamedFilterActive(QStringLiteral("jongens"), true);
    EXPECT_FALSE(leerlingen.NamedFilterActive(QStringLiteral("Meisjes")));
    // Both halves have 20 rows, so this count alone would not show which filter is active; the
    // check above does.
    EXPECT_EQ(leerlingen.RecordCount(), 20);
    // Switching one filter off and the other on is reported as a single change.
    EXPECT_EQ(changes, 1);

    // Session values: a number as it is, a text quoted, none as NULL.
    Parameterhooks::RegisterParameterHook(QStringLiteral("GekozenLeerling"),
                                          [](const void*, const QString&, bool) { return QStringLiteral("2"); });
    Parameterhooks::RegisterParameterHook(QStringLiteral("GekozenNaam"),
                                          [](const void*, const QString&, bool) { return QStringLiteral("O'Neil"); });
    // The quote inside the text is doubled, so O'Neil becomes 'O''Neil' and cannot end the literal
    // early. A name without a hook gives NULL and raises nothing.
    EXPECT_EQ(leerlingen.ExpandFilterMacros(QStringLiteral("A = [:GekozenLeerling:] OR B = [:GekozenNaam:] OR "
                                                           "C = [:Onbekend:]")),
              QStringLiteral("A = 2 OR B = 'O''Neil' OR C = NULL"));
    // This filter lies outside the group, so Jongens stays active beside it and is switched off
    // separately below.
    leerlingen.SetNamedFilterActive(QStringLiteral("Gekozen"), true);
    ASSERT_EQ(leerlingen.RecordCount(), 1);
    EXPECT_EQ(leerlingen.FieldByName(QStringLiteral("LL_VOORNAAM"))->AsString(), QStringLiteral("Wout"));
    leerlingen.SetNamedFilterActive(QStringLiteral("Jongens"), false);
    leerlingen.SetNamedFilterActive(QStringLiteral("Gekozen"), false);
    EXPECT_EQ(leerlingen.RecordCount(), 40);
    leerlingen.SetNamedFilterActive(QStringLiteral("Naam"), true);
    EXPECT_EQ(leerlingen.RecordCount(), 0);
    // The hooks are registered by name outside the dataset, so they are removed here to keep them
    // from reaching other tests.
    Parameterhooks::UnRegisterParameterHook(QStringLiteral("GekozenLeerling"));
    Parameterhooks::UnRegisterParameterHook(QStringLiteral("GekozenNaam"));

    // A misspelled filter name raises; ignoring it would leave the rows unfiltered without notice.
    EXPECT_THROW(leerlingen.SetNamedFilterActive(QStringLiteral("Bestaat niet"), true), EClientError);
}

// --- writing back

TEST_F(ClientDataSetTest, AutoCommitAppliesEveryPostAtOnce)
{
    TQumoClientDataSet leerlingen(QStringLiteral("DSPLeerlingen"));
    leerlingen.Open();
    // AutoCommit is on without being asked for; tests that want pending changes switch it off.
    ASSERT_TRUE(leerlingen.AutoCommit());
    ASSERT_TRUE(leerlingen.LocateID(3));
    leerlingen.Edit();
    leerlingen.FieldByName(QStringLiteral("LL_EMAIL"))->SetAsString(QStringLiteral("noor@thuis.be"));
    leerlingen.Post();
    // The server accepted the change, so it has left the log.
    EXPECT_EQ(leerlingen.ChangeCount(), 0);
    EXPECT_EQ(ServerValue(QStringLiteral("DSPLeerlingen"), 3, QStringLiteral("LL_EMAIL")), QStringLiteral("noor@thuis.be"));
    // The server stamps who changed the row.
    EXPECT_EQ(ServerValue(QStringLiteral("DSPLeerlingen"), 3, QStringLiteral("LL_VERANDERDDOOR")), TTestServer::AdminName);

    // A post through the base class (as controls do) and one made by moving
    // away from an edited row are applied as well.
    TDataSet& base = leerlingen;
    base.Edit();
    base.FieldByName(QStringLiteral("LL_EMAIL"))->SetAsString(QStringLiteral("noor@school.be"));
    base.Post();
    EXPECT_EQ(ServerValue(QStringLiteral("DSPLeerlingen"), 3, QStringLiteral("LL_EMAIL")), QStringLiteral("noor@school.be"));
    base.Edit();
    base.FieldByName(QStringLiteral("LL_GSM"))->SetAsString(QStringLiteral("0470 11 11 11"));
    // Moving off an edited row posts it first. The cursor is on another row afterwards, so the
    // check below asks the server for id 3 explicitly.
    base.Next();
    EXPECT_EQ(leerlingen.ChangeCount(), 0);
    EXPECT_EQ(ServerValue(QStringLiteral("DSPLeerlingen"), 3, QStringLiteral("LL_GSM")), QStringLiteral("0470 11 11 11"));

    // Disabled controls change nothing for the dataset itself: every post,
    // through this class or the base, goes to the server at once.
    const qint64 current = leerlingen.FieldByName(QStringLiteral("LL_ID"))->AsLargeInt();
    leerlingen.DisableControls();
    leerlingen.Edit();
    leerlingen.FieldByName(QStringLiteral("LL_GSM"))->SetAsString(QStringLiteral("0470 22 22 22"));
    leerlingen.Post();
    EXPECT_EQ(leerlingen.ChangeCount(), 0);
    base.Edit();
    base.FieldByName(QStringLiteral("LL_GSM"))->SetAsString(QStringLiteral("0470 33 33 33"));
    base.Post();
    EXPECT_EQ(leerlingen.ChangeCount(), 0);
    // Read by the id remembered before the edits; it shows the second value, the one posted
    // through the base class.
    EXPECT_EQ(ServerValue(QStringLiteral("DSPLeerlingen"), current, QStringLiteral("LL_GSM")), QStringLiteral("0470 33 33 33"));
    leerlingen.EnableControls();
    EXPECT_EQ(leerlingen.ChangeCount(), 0);

    // Inserts and deletes too.
    leerlingen.SetIDField(QStringLiteral("LL_ID"));
    // The id field set above lets the new row get an id of its own; it is read back after the post
    // to find the row on the server.
    leerlingen.Append();
    leerlingen.FieldByName(QStringLiteral("LL_NAAM"))->SetAsString(QStringLiteral("Tijdelijk"));
    leerlingen.FieldByName(QStringLiteral("LL_VOORNAAM"))->SetAsString(QStringLiteral("Kind"));
    leerlingen.Post();
    const qint64 id = leerlingen.FieldByName(QStringLiteral("LL_ID"))->AsLargeInt();
    EXPECT_EQ(ServerValue(QStringLiteral("DSPSelectLeerling"), id, QStringLiteral("LL_NAAM")), QStringLiteral("Tijdelijk"));
    int afterDeletes = 0;
    // The handler checks the log itself, because a check after Delete returns could not tell
    // whether the event came before or after the server's answer.
    leerlingen.AfterDelete = [&](TDataSet& ds) {
        // Called once the server took the delete.
        EXPECT_EQ(ds.ChangeCount(), 0);
        ++afterDeletes;
    };
    // The cursor is still on the row just inserted, so this deletes the temporary row and not one
    // of the demo school's.
    leerlingen.Delete();
    EXPECT_EQ(afterDeletes, 1);
    EXPECT_EQ(ServerValue(QStringLiteral("DSPSelectLeerling"), id, QStringLiteral("LL_NAAM")), QStringLiteral("<geen rij>"));
}

TEST_F(ClientDataSetTest, WithoutAutoCommitChangesWaitForApplyUpdates)
{
    TQumoClientDataSet leerlingen(QStringLiteral("DSPLeerlingen"));
    // From here on Post writes to the log alone, and ApplyUpdates is what reaches the server.
    leerlingen.SetAutoCommit(false);
    leerlingen.SetIDField(QStringLiteral("LL_ID"));
    leerlingen.Open();

    ASSERT_TRUE(leerlingen.LocateID(1));
    leerlingen.Edit();
    leerlingen.FieldByName(QStringLiteral("LL_EMAIL"))->SetAsString(QStringLiteral("lotte@merelbeke.be"));
    leerlingen.Post();
    leerlingen.Append();
    leerlingen.FieldByName(QStringLiteral("LL_NAAM"))->SetAsString(QStringLiteral("Nieuw"));
    leerlingen.FieldByName(QStringLiteral("LL_VOORNAAM"))->SetAsString(QStringLiteral("Kind"));
    // The id is there before the post, so it can be kept to find the row later.
    const qint64 newID = leerlingen.FieldByName(QStringLiteral("LL_ID"))->AsLargeInt();
    leerlingen.Post();
    ASSERT_TRUE(leerlingen.LocateID(2));
    leerlingen.Edit();
    leerlingen.FieldByName(QStringLiteral("LL_NAAM"))->SetAsString(QStringLiteral("Janssen"));
    leerlingen.Post();
    // One edit of row 1, one insert and one edit of row 2. The checks that follow show the server
    // still has the old value.
    EXPECT_EQ(leerlingen.ChangeCount(), 3);
    EXPECT_EQ(ServerValue(QStringLiteral("DSPLeerlingen"), 1, QStringLiteral("LL_EMAIL")),
              QStringLiteral("lotte.peeters@leerling.zonnedal.be"));

    // The argument is the number of errors allowed and the result the number of refused rows, so 0
    // here means that all three went through.
    EXPECT_EQ(leerlingen.ApplyUpdates(0), 0);
    EXPECT_EQ(leerlingen.ChangeCount(), 0);
    EXPECT_EQ(ServerValue(QStringLiteral("DSPLeerlingen"), 1, QStringLiteral("LL_EMAIL")), QStringLiteral("lotte@merelbeke.be"));
    EXPECT_EQ(ServerValue(QStringLiteral("DSPSelectLeerling"), 2, QStringLiteral("LL_NAAM")), QStringLiteral("Janssen"));
    EXPECT_EQ(ServerValue(QStringLiteral("DSPSelectLeerling"), newID, QStringLiteral("LL_NAAM")), QStringLiteral("Nieuw"));

    // CancelUpdates takes back what was not applied.
    ASSERT_TRUE(leerlingen.LocateID(1));
    leerlingen.Edit();
    leerlingen.FieldByName(QStringLiteral("LL_EMAIL"))->SetAsString(QStringLiteral("lotte@aalst.be"));
    leerlingen.Post();
    leerlingen.CancelUpdates();
    // Cancelling goes back to the last applied value, not to the one read at opening: applied
    // changes have become the new starting point.
    EXPECT_EQ(leerlingen.FieldByName(QStringLiteral("LL_EMAIL"))->AsString(), QStringLiteral("lotte@merelbeke.be"));
    // With an empty log this is a harmless call that reports no errors.
    EXPECT_EQ(leerlingen.ApplyUpdates(0), 0);
    EXPECT_EQ(ServerValue(QStringLiteral("DSPLeerlingen"), 1, QStringLiteral("LL_EMAIL")), QStringLiteral("lotte@merelbeke.be"));
}

TEST_F(ClientDataSetTest, NewRowsTakeIdsFromTheGenerator)
{
    TQumoClientDataSet klassen(QStringLiteral("DSPKlassen"));
    klassen.SetIDField(QStringLiteral("KL_ID"));
    klassen.Open();
    qint64 seenInAfterInsert = 0;
    // The handler reads the id, which proves that it is filled in before AfterInsert runs and that
    // handlers may rely on it.
    klassen.AfterInsert = [&](TDataSet& ds) { seenInAfterInsert = ds.FieldByName(QStringLiteral("KL_ID"))->AsLargeInt(); };

    klassen.Append();
    EXPECT_EQ(seenInAfterInsert, 8); // the generator stands at the schools' classes (1 to 7)
    // The id is part of the new row, not a change: an untouched new row is
    // dropped when the cursor moves on.
    EXPECT_FALSE(klassen.Modified());
    // Leaving the untouched new row discards it, which the count of 24 confirms.
    klassen.First();
    EXPECT_EQ(klassen.RecordCount(), 24);

    klassen.Append();
    const qint64 id = klassen.FieldByName(QStringLiteral("KL_ID"))->AsLargeInt();
    // The dropped row had taken 8 and the generator does not take ids back, so gaps in the
    // numbering are normal.
    EXPECT_EQ(id, 9);
    klassen.FieldByName(QStringLiteral("KL_INSTELLING_FK"))->SetAsInteger(1);
    klassen.FieldByName(QStringLiteral("KL_SCHOOLJAAR_FK"))->SetAsInteger(2);
    klassen.FieldByName(QStringLiteral("KL_CODE"))->SetAsString(QStringLiteral("5A"));
    klassen.Post();
    EXPECT_EQ(ServerValue(QStringLiteral("DSPKlassen"), id, QStringLiteral("KL_CODE")), QStringLiteral("5A"));
    EXPECT_TRUE(klassen.LocateID(id));
}

// Code that holds a client dataset as a plain TDataSet (field maps, models)
// must get the same post and delete as the screens, also with the controls
// switched off.
TEST_F(ClientDataSetTest, PostAndDeleteThroughTheBaseCommitWithControlsDisabled)
{
    TQumoClientDataSet klassen(QStringLiteral("DSPKlassen"));
    klassen.SetIDField(QStringLiteral("KL_ID"));
    klassen.Open();
    klassen.DisableControls();
    TDataSet& base = klassen;
    base.Append();
    const qint64 id = base.FieldByName(QStringLiteral("KL_ID"))->AsLargeInt();
    // The id is filled in for an Append through the base class as well.
    ASSERT_GT(id, 0);
    base.FieldByName(QStringLiteral("KL_INSTELLING_FK"))->SetAsInteger(1);
    base.FieldByName(QStringLiteral("KL_SCHOOLJAAR_FK"))->SetAsInteger(2);
    base.FieldByName(QStringLiteral("KL_CODE"))->SetAsString(QStringLiteral("3C"));
    base.Post();
    EXPECT_EQ(ServerValue(QStringLiteral("DSPKlassen"), id, QStringLiteral("KL_CODE")), QStringLiteral("3C"));
    EXPECT_FALSE(klassen.Modified());

    // The row is located again before the delete, so that the base class removes exactly the row
    // inserted above.
    ASSERT_TRUE(klassen.LocateID(id));
    base.Delete();
    EXPECT_EQ(ServerValue(QStringLiteral("DSPKlassen"), id, QStringLiteral("KL_CODE")), QStringLiteral("<geen rij>"));
    klassen.EnableControls();
}

TEST_F(ClientDataSetTest, ParamToFieldsFillsNewRows)
{
    TQumoClientDataSet jobdata(QStringLiteral("DSPJobData"));
    // The rows of this test are only looked at and cancelled, so nothing needs to go to the
    // server.
    jobdata.SetAutoCommit(false);
    jobdata.SetParamToFields(true);
    jobdata.ParamByName(QStringLiteral("J_JOBID"))->SetValue(77);
    jobdata.ParamByName(QStringLiteral("J_JOBTYPE"))->SetValue(5);
    jobdata.Open();
    jobdata.Append();
    // Append copied the parameter values into the fields of the same name, which ties the new row
    // to the job being shown.
    EXPECT_EQ(jobdata.FieldByName(QStringLiteral("J_JOBID"))->AsInteger(), 77);
    EXPECT_EQ(jobdata.FieldByName(QStringLiteral("J_JOBTYPE"))->AsInteger(), 5);
    EXPECT_TRUE(jobdata.FieldByName(QStringLiteral("J_TYPERECORD"))->IsNull()); // its parameter is empty
    jobdata.Cancel();

    TQumoClientDataSet off(QStringLiteral("DSPJobData"));
    off.ParamByName(QStringLiteral("J_JOBID"))->SetValue(77);
    off.Open();
    off.Append();
    // The same steps without SetParamToFields leave the field null: the copying has to be asked
    // for.
    EXPECT_TRUE(off.FieldByName(QStringLiteral("J_JOBID"))->IsNull());
    off.Cancel();
}

TEST_F(ClientDataSetTest, ChangedByAndOnAreStampedOnPost)
{
    // Stamp fields by type: the user's id in an integer field, the name in a
    // text field; the server's date in a date field.
    TQumoClientDataSet rows(QStringLiteral("DSPJobData"));
    rows.SetAutoCommit(false);
    rows.SetIDField(QStringLiteral("J_ID"));
    rows.SetParamToFields(true);
    // Sets both parameters and opens the dataset, so the row appended next belongs to job 501 and
    // type 1.
    rows.RefreshParamPair(QStringLiteral("J_JOBID"), 501, QStringLiteral("J_JOBTYPE"), 1);
    rows.Append();
    rows.FieldByName(QStringLiteral("J_TYPERECORD"))->SetAsInteger(0);
    rows.Post();
    // Applied now, so that the loop starts with an empty log and an existing row.
    ASSERT_EQ(rows.ApplyUpdates(0), 0);

    // The first round stamps an integer and a date field, the second two text fields, so each form
    // of the stamp is covered on the same row.
    for (const auto& [by, on] : {std::pair{"J_INTEGER1", "J_DATE1"}, std::pair{"J_TEXT1", "J_TEXT2"}}) {
        rows.SetChangedByField(QString::fromLatin1(by));
        rows.SetChangedOnField(QString::fromLatin1(on));
        // An edit without a change stamps nothing.
        rows.Edit();
        rows.Post();
        EXPECT_EQ(rows.ChangeCount(), 0);
        // This field is still null because the post without a change left no stamp; a stamp here
        // would itself have turned the post into a change.
        EXPECT_TRUE(rows.FieldByName(QString::fromLatin1(by))->IsNull());

        rows.Edit();
        // The text is the name of the stamp field, which differs between the rounds, so the row
        // really changes each time.
        rows.FieldByName(QStringLiteral("J_MEMO"))->SetAsString(QString::fromLatin1(by));
        rows.Post();
        // The stamp and the memo are one change of one row, not two.
        EXPECT_EQ(rows.ChangeCount(), 1);
        EXPECT_EQ(rows.ApplyUpdates(0), 0);
    }
    EXPECT_EQ(rows.FieldByName(QStringLiteral("J_INTEGER1"))->AsInteger(), Server.Connection()->UserID());
    EXPECT_EQ(rows.FieldByName(QStringLiteral("J_DATE1"))->AsDate(), Server.Connection()->GetServerDatum());
    EXPECT_EQ(rows.FieldByName(QStringLiteral("J_TEXT1"))->AsString(), TTestServer::AdminName);
    // Just non-emptiness is checked, since the text form of the date is not at issue here.
    EXPECT_FALSE(rows.FieldByName(QStringLiteral("J_TEXT2"))->AsString().isEmpty());

    // The stamps reached the server; another change of the row is no
    // conflict over the stamp it changes again.
    rows.Edit();
    rows.FieldByName(QStringLiteral("J_MEMO"))->SetAsString(QStringLiteral("derde"));
    rows.Post();
    // The server compares against the values the client last had. If the stamp just applied were
    // missing from them, this would be refused as a conflict.
    EXPECT_EQ(rows.ApplyUpdates(0), 0);
    TQumoClientDataSet probe(QStringLiteral("DSPJobData"));
    probe.RefreshParam(QStringLiteral("JobID"), 501);
    ASSERT_EQ(probe.RecordCount(), 1);
    EXPECT_EQ(probe.FieldByName(QStringLiteral("J_INTEGER1"))->AsInteger(), Server.Connection()->UserID());
    EXPECT_EQ(probe.FieldByName(QStringLiteral("J_TEXT1"))->AsString(), TTestServer::AdminName);
    EXPECT_EQ(probe.FieldByName(QStringLiteral("J_MEMO"))->AsString(), QStringLiteral("derde"));
}

// --- refusals

TEST_F(ClientDataSetTest, RefusedPostStaysInEditWithTheUsersValues)
{
    Server.CreateUser(QStringLiteral("lezer"), {{QStringLiteral("TLeerlingBrowseForm"), urRead}});
    // The dataset works with the reader's session, while ServerValue goes on using the
    // administrator's default connection.
    TQumoClientDataSet leerlingen(QStringLiteral("DSPLeerlingen"), Server.Login(QStringLiteral("lezer")));
    leerlingen.SetIDField(QStringLiteral("LL_ID"));
    leerlingen.Open();
    ASSERT_TRUE(leerlingen.LocateID(4));
    int afterPosts = 0;
    leerlingen.AfterPost = [&](TDataSet&) { ++afterPosts; };

    leerlingen.Edit();
    leerlingen.FieldByName(QStringLiteral("LL_EMAIL"))->SetAsString(QStringLiteral("lars@thuis.be"));
    // The right to read is enough to open the dataset; the refusal comes when the post is sent.
    EXPECT_RAISES(leerlingen.Post(), EServerError, "Onvoldoende rechten");
    // AfterPost belongs to a completed post, so a refusal must not fire it.
    EXPECT_EQ(afterPosts, 0);
    EXPECT_EQ(leerlingen.State(), dsEdit);
    EXPECT_EQ(leerlingen.FieldByName(QStringLiteral("LL_EMAIL"))->AsString(), QStringLiteral("lars@thuis.be"));
    EXPECT_EQ(leerlingen.FieldByName(QStringLiteral("LL_ID"))->AsInteger(), 4);
    // The refused change was taken out of the log again. If it stayed there, the next apply would
    // send it once more.
    EXPECT_EQ(leerlingen.ChangeCount(), 0);
    leerlingen.Cancel();
    EXPECT_EQ(leerlingen.FieldByName(QStringLiteral("LL_EMAIL"))->AsString(),
              QStringLiteral("lars.jacobs@leerling.zonnedal.be"));

    // Through the base class, as a grid posts.
    TDataSet& base = leerlingen;
    base.Edit();
    base.FieldByName(QStringLiteral("LL_EMAIL"))->SetAsString(QStringLiteral("x@y.be"));
    EXPECT_THROW(base.Post(), EServerError);
    EXPECT_EQ(base.State(), dsEdit);
    base.Cancel();

    // A refused insert stays an insert with its values.
    const int count = leerlingen.RecordCount();
    leerlingen.Append();
    leerlingen.FieldByName(QStringLiteral("LL_NAAM"))->SetAsString(QStringLiteral("Nieuw"));
    leerlingen.FieldByName(QStringLiteral("LL_VOORNAAM"))->SetAsString(QStringLiteral("Kind"));
    EXPECT_THROW(leerlingen.Post(), EServerError);
    // The state is dsInsert and not dsEdit, so Cancel below still removes the whole row and the
    // count is as before.
    EXPECT_EQ(leerlingen.State(), dsInsert);
    EXPECT_EQ(leerlingen.FieldByName(QStringLiteral("LL_NAAM"))->AsString(), QStringLiteral("Nieuw"));
    leerlingen.Cancel();
    EXPECT_EQ(leerlingen.RecordCount(), count);

    // A refused delete brings the row back, the cursor on it.
    ASSERT_TRUE(leerlingen.LocateID(6));
    // The row leaves the dataset only if the server agrees; after the refusal count, cursor and
    // log are as they were.
    EXPECT_THROW(leerlingen.Delete(), EServerError);
    EXPECT_EQ(leerlingen.RecordCount(), count);
    EXPECT_EQ(leerlingen.FieldByName(QStringLiteral("LL_ID"))->AsInteger(), 6);
    EXPECT_EQ(leerlingen.ChangeCount(), 0);

    EXPECT_EQ(ServerValue(QStringLiteral("DSPLeerlingen"), 4, QStringLiteral("LL_EMAIL")),
              QStringLiteral("lars.jacobs@leerling.zonnedal.be"));
}

TEST_F(ClientDataSetTest, ConflictingChangeRaisesAndKeepsTheChanges)
{
    TQumoClientDataSet mine(QStringLiteral("DSPLeerlingen"));
    // With AutoCommit off the change waits, which leaves room for the other dataset to write
    // first.
    mine.SetAutoCommit(false);
    mine.Open();
    TQumoClientDataSet theirs(QStringLiteral("DSPLeerlingen"));
    // Both datasets have read row 8 before either changes it, so they start from the same old
    // value.
    theirs.Open();

    ASSERT_TRUE(theirs.LocateID(8));
    theirs.Edit();
    theirs.FieldByName(QStringLiteral("LL_EMAIL"))->SetAsString(QStringLiteral("arthur@hun.be"));
    // This dataset has AutoCommit on, so its value reaches the server now and makes the old value
    // held by the other one out of date.
    theirs.Post();

    ASSERT_TRUE(mine.LocateID(8));
    mine.Edit();
    mine.FieldByName(QStringLiteral("LL_EMAIL"))->SetAsString(QStringLiteral("arthur@mijn.be"));
    mine.Post();
    // With no errors allowed, one conflict makes the call raise. The change remains in the log and
    // the user's value in the row, so nothing typed is lost.
    EXPECT_THROW(mine.ApplyUpdates(0), EServerError);
    EXPECT_EQ(mine.ChangeCount(), 1);
    EXPECT_EQ(mine.FieldByName(QStringLiteral("LL_EMAIL"))->AsString(), QStringLiteral("arthur@mijn.be"));
    EXPECT_EQ(ServerValue(QStringLiteral("DSPLeerlingen"), 8, QStringLiteral("LL_EMAIL")), QStringLiteral("arthur@hun.be"));
}

TEST_F(ClientDataSetTest, ApplyWithErrorsAllowedKeepsOnlyTheRefusedRows)
{
    TQumoClientDataSet mine(QStringLiteral("DSPLeerlingen"));
    mine.SetAutoCommit(false);
    mine.Open();
    TQumoClientDataSet theirs(QStringLiteral("DSPLeerlingen"));
    theirs.Open();
    ASSERT_TRUE(theirs.LocateID(9));
    theirs.Edit();
    theirs.FieldByName(QStringLiteral("LL_EMAIL"))->SetAsString(QStringLiteral("elise@hun.be"));
    theirs.Post();

    // Three rows are changed but only row 9 was touched by the other dataset, so one conflict is
    // expected.
    for (int id : {9, 10, 11}) {
        ASSERT_TRUE(mine.LocateID(id));
        mine.Edit();
        mine.FieldByName(QStringLiteral("LL_EMAIL"))->SetAsString(QStringLiteral("ik@mijn.be"));
        mine.Post();
    }
    ASSERT_TRUE(mine.LocateID(10));
    // A limit of -1 lets the apply go on past refusals and return their number: rows 10 and 11 are
    // written, row 9 is counted.
    EXPECT_EQ(mine.ApplyUpdates(-1), 1);
    ASSERT_EQ(mine.LastApplyErrors().size(), 1);
    EXPECT_EQ(mine.ChangeCount(), 1);
    EXPECT_EQ(mine.FieldByName(QStringLiteral("LL_ID"))->AsInteger(), 10); // the cursor stays
    for (int id : {10, 11})
        EXPECT_EQ(ServerValue(QStringLiteral("DSPLeerlingen"), id, QStringLiteral("LL_EMAIL")), QStringLiteral("ik@mijn.be"));
    EXPECT_EQ(ServerValue(QStringLiteral("DSPLeerlingen"), 9, QStringLiteral("LL_EMAIL")), QStringLiteral("elise@hun.be"));

    // The refused row still holds the user's value, and undoing it gives the
    // value as it was read, not the one the server has now.
    ASSERT_TRUE(mine.LocateID(9));
    EXPECT_EQ(mine.UpdateStatus(), usModified);
    EXPECT_EQ(mine.FieldByName(QStringLiteral("LL_EMAIL"))->AsString(), QStringLiteral("ik@mijn.be"));
    mine.CancelUpdates();
    // Three values are in play for row 9: the one read at opening, the user's and the server's.
    // Cancelling picks the first; seeing the server's takes a new opening.
    EXPECT_EQ(mine.FieldByName(QStringLiteral("LL_EMAIL"))->AsString(), QStringLiteral("elise.wouters@leerling.zonnedal.be"));
    ASSERT_TRUE(mine.LocateID(11));
    // Row 11 was accepted and is no longer in the log, so cancelling leaves its new value alone.
    EXPECT_EQ(mine.FieldByName(QStringLiteral("LL_EMAIL"))->AsString(), QStringLiteral("ik@mijn.be"));
}

// --- master-detail

TEST_F(ClientDataSetTest, DetailReopensWhenTheMasterMoves)
{
    TQumoClientDataSet leerlingen(QStringLiteral("DSPLeerlingen"));
    leerlingen.Open();
    TDataSource source(&leerlingen);
    TQumoClientDataSet inschrijvingen(QStringLiteral("DSPLeerlingInUit"));
    // One name serves as both the parameter of the detail and the field of the master.
    inschrijvingen.SetMasterdataSource(&source, QStringLiteral("LL_ID"));
    int opens = 0;
    // Hooked up before the first Open, so that opening counts as 1.
    inschrijvingen.AfterOpen = [&](TDataSet&) { ++opens; };
    inschrijvingen.Open();

    // Collects the pupil id of each detail row; it moves the detail's cursor but not the master's,
    // so it causes no reopening.
    auto pupils = [&]() {
        QStringList ids;
        for (inschrijvingen.First(); !inschrijvingen.Eof(); inschrijvingen.Next())
            ids << inschrijvingen.FieldByName(QStringLiteral("IU_LEERLING_FK"))->AsString();
        return ids;
    };
    const QString first = leerlingen.FieldByName(QStringLiteral("LL_ID"))->AsString();
    ASSERT_GT(inschrijvingen.RecordCount(), 0);
    // The expected list repeats the master's id once per row, so one row of another pupil would
    // fail the comparison.
    EXPECT_EQ(pupils(), QStringList(inschrijvingen.RecordCount(), first));

    ASSERT_TRUE(leerlingen.LocateID(13));
    // The first opening plus one for the move. Locating a row far away is one move, not one per
    // row passed.
    EXPECT_EQ(opens, 2);
    EXPECT_EQ(pupils(), QStringList(inschrijvingen.RecordCount(), QStringLiteral("13")));
    EXPECT_GT(inschrijvingen.RecordCount(), 0);

    // Editing the master moves nothing: the detail stays as it is.
    leerlingen.Edit();
    leerlingen.FieldByName(QStringLiteral("LL_EMAIL"))->SetAsString(QStringLiteral("ella@thuis.be"));
    leerlingen.Post();
    // A post of the same master row leaves the parameter's value as it was, so the detail has no
    // reason to reopen.
    EXPECT_EQ(opens, 2);

    // "PARAM=MASTERFIELD" when the names differ.
    TQumoClientDataSet klassen(QStringLiteral("DSPKlassen"));
    TQumoClientDataSet instellingen(QStringLiteral("DSPSelectIS"));
    instellingen.Open();
    TDataSource isSource(&instellingen);
    klassen.SetMasterdataSource(&isSource, QStringLiteral("IS_ID=IS_ID"));
    klassen.Open();
    EXPECT_EQ(klassen.RecordCount(), 3); // BAZ: 5A, 6A and 6A of the next year
    instellingen.Next();
    // Moving the master is enough: klassen has been reopened with the next id, without a call on
    // it here.
    EXPECT_EQ(klassen.RecordCount(), 4);
}

// --- code tables and caches

TEST_F(ClientDataSetTest, ParamDatasetFindsCodesAndIds)
{
    TQumoParamClientDataset geslacht(QStringLiteral("GESLACHT"));
    EXPECT_EQ(geslacht.ParamType(), QStringLiteral("GESLACHT"));
    struct
    {
        const char* Code;
        qint64 ID;
    } cases[] = {{"M", 1}, {"V", 2}, {"X", 3}, {"BE", -1}, {"", -1}, {"v", -1}};
    // Codes match exactly, so "v" does not find "V". A code of another table and an empty code
    // give -1 as well. The dataset was never opened explicitly: the first lookup does that.
    for (const auto& c : cases)
        EXPECT_EQ(geslacht.IDFromCode(QString::fromLatin1(c.Code)), c.ID) << c.Code;
    EXPECT_EQ(geslacht.CodeFromID(3), QStringLiteral("X"));
    EXPECT_EQ(geslacht.DescriptionFromID(2), QStringLiteral("Vrouwelijk"));
    EXPECT_EQ(geslacht.CodeFromID(4), QString()); // another code table's row

    geslacht.SetParamType(QStringLiteral("RELATIE"));
    EXPECT_EQ(geslacht.IDFromCode(QStringLiteral("VOOGD")), 12);
    // After the switch the codes of the former type are gone; M gave 1 above and now gives -1.
    EXPECT_EQ(geslacht.IDFromCode(QStringLiteral("M")), -1);
}

TEST_F(ClientDataSetTest, CachedRowsAreSharedUntilRefreshed)
{
    TQumoParamClientDataset first(QStringLiteral("NATIONALITEIT"));
    first.Open();
    ASSERT_EQ(first.RecordCount(), 3);

    // Another session adds a code: cached datasets do not see it...
    TQumoClientDataSet writer(QStringLiteral("ParmDropDown"), Server.Login(TTestServer::AdminName, TTestServer::AdminPassword));
    writer.SetIDField(QStringLiteral("P_ID"));
    // Gives the parameter its value and opens the dataset in one call.
    writer.RefreshParam(QStringLiteral("P_TYPE"), QStringLiteral("NATIONALITEIT"));
    writer.Append();
    writer.FieldByName(QStringLiteral("P_TYPE"))->SetAsString(QStringLiteral("NATIONALITEIT"));
    writer.FieldByName(QStringLiteral("P_CODE"))->SetAsString(QStringLiteral("DE"));
    // The writer has AutoCommit on, so the new code is on the server before the next dataset looks
    // for it.
    writer.Post();

    TQumoParamClientDataset second(QStringLiteral("NATIONALITEIT"));
    // The code exists on the server by now, so -1 shows that the rows come from the cache filled
    // by the first dataset.
    EXPECT_EQ(second.IDFromCode(QStringLiteral("DE")), -1);
    // ...until one of them refreshes the cache.
    second.RefreshCache();
    EXPECT_GT(second.IDFromCode(QStringLiteral("DE")), 12);
    TQumoParamClientDataset third(QStringLiteral("NATIONALITEIT"));
    third.Open();
    // A dataset created later finds the 3 old rows and the new one without refreshing, since the
    // refresh replaced the shared rows.
    EXPECT_EQ(third.RecordCount(), 4);

    // Another parameter value is another cache entry.
    TQumoParamClientDataset other(QStringLiteral("GESLACHT"));
    other.Open();
    EXPECT_EQ(other.RecordCount(), 3);
}

TEST_F(ClientDataSetTest, DefaultIdIsTheMarkedRow)
{
    // Marks all rows of the type directly in the database, before a dataset of that type opens and
    // fills the cache with unmarked rows.
    Server.Session()->Exec(QStringLiteral("UPDATE PARMTAB SET P_EXTRA = '+' WHERE P_TYPE = 'UITSCHRIJVING'"));
    TQumoParamClientDataset uitschrijving(QStringLiteral("UITSCHRIJVING"));
    // The code table has no default column.
    EXPECT_EQ(uitschrijving.GetDefaultID(), -1);
    // With a field that marks rows, the first marked one.
    uitschrijving.SetDefaultField(QStringLiteral("P_EXTRA"));
    // Keeps the edit below on the client, where CancelUpdates can take it back.
    uitschrijving.SetAutoCommit(false);
    EXPECT_EQ(uitschrijving.GetDefaultID(), 9); // EIND comes first in the order of the codes
    ASSERT_TRUE(uitschrijving.LocateID(9));
    uitschrijving.Edit();
    uitschrijving.FieldByName(QStringLiteral("P_EXTRA"))->SetAsString(QStringLiteral("-"));
    uitschrijving.Post();
    // With row 9 no longer marked, the next marked row wins. The change was never applied, so the
    // search runs over the dataset's own rows.
    EXPECT_EQ(uitschrijving.GetDefaultID(), 8);
    uitschrijving.CancelUpdates();
}

// --- datasets of their own

TEST_F(ClientDataSetTest, LocalDatasetKeepsItsChanges)
{
    // Neither a provider nor a query is named; the structure comes from the field definitions
    // added here.
    TQumoClientDataSet local;
    local.FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftInteger);
    local.FieldDefs().Add(QStringLiteral("NAAM"), TFieldType::ftString, 20);
    // Creates an empty dataset that is open at once, so Append can follow without Open.
    local.CreateDataSet();
    local.Append();
    local.FieldByName(QStringLiteral("ID"))->SetAsInteger(1);
    // The post neither raises nor tries to send anything, although AutoCommit was not switched
    // off.
    local.Post();
    EXPECT_EQ(local.RecordCount(), 1);
    EXPECT_EQ(local.ChangeCount(), 1); // nowhere to send it
    EXPECT_THROW(local.ApplyUpdates(0), EClientError);
}

TEST(ClientDataSetPersistence, AppliedChangeIsInTheDatabaseFile)
{
    // The directory is declared outside both blocks, so the database file survives the first
    // server and is removed at the end of the test.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("school.db"));
    {
        TTestServer server(path);
        // The connection is passed in because this test has no fixture to set a default one.
        TQumoClientDataSet leerlingen(QStringLiteral("DSPLeerlingen"), server.Connection());
        leerlingen.Open();
        ASSERT_TRUE(leerlingen.LocateID(12));
        leerlingen.Edit();
        leerlingen.FieldByName(QStringLiteral("LL_GSM"))->SetAsString(QStringLiteral("050 12 34 56"));
        leerlingen.Post();
    }
    {
        // The first server has been destroyed at this point, so the value read below can only come
        // from the file.
        TTestServer server(path);
        TQumoClientDataSet leerlingen(QStringLiteral("DSPLeerlingen"), server.Connection());
        leerlingen.Open();
        EXPECT_EQ(leerlingen.RecordCount(), 40); // the demo school was not added twice
        ASSERT_TRUE(leerlingen.LocateID(12));
        EXPECT_EQ(leerlingen.FieldByName(QStringLiteral("LL_GSM"))->AsString(), QStringLiteral("050 12 34 56"));
    }
}
