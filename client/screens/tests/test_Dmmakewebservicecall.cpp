// Recording a call for the department: the row and its fixed values, and
// the three refusals that write nothing.
#include "Dmmakewebservicecall.h"

#include "Testserver.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dmqumo.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

// Runs the webservice call datamodule against a test server and checks what reaches the
// WEBSERVICECALL table. The fixture makes its server the default before a test body starts, and
// the first test reads its row back through a dataset that is given no connection. Raw SQL
// prepares data and counts rows, while the inserts go through the datamodule, which is given its
// institution and school by initDatamodule first.
class MakeWebservicecallTest : public ::testing::Test
{
protected:
    void SetUp() override { FServer.MakeDefault(); }

    int CallCount()
    {
        // COUNT(*) gives one row even for an empty table, so -1 means that the query itself gave
        // nothing, not that there are no calls.
        QSqlQuery q = FServer.Session()->Exec(QStringLiteral("SELECT COUNT(*) FROM WEBSERVICECALL"));
        return q.next() ? q.value(0).toInt() : -1;
    }

    void Exec(const QString& sql) { FServer.Session()->Exec(sql); }

    // Runs the insert, checks that it left the row count alone and returns the message of its
    // EClientError. An insert that does not throw gives "(geen fout)", so the comparison in the
    // test fails with a readable text.
    QString Refusal(TMakeWebservicecallDatamodule& dm, const std::function<void()>& insert)
    {
        Q_UNUSED(dm);
        const int before = CallCount();
        try {
            insert();
        } catch (const EClientError& error) {
            EXPECT_EQ(CallCount(), before);
            return error.Message();
        }
        return QStringLiteral("(geen fout)");
    }

    TTestServer FServer;
};

TEST_F(MakeWebservicecallTest, TheRowHasItsFixedValuesAndTheDayOnly)
{
    TMakeWebservicecallDatamodule dm;
    dm.initDatamodule(FServer.Connection(), 1, 1);
    // Half a minute before midnight: the expected 4 May 00:00 shows that the time is cut off and
    // not rounded up to 5 May.
    dm.OnGetNow = [] { return QDateTime(QDate(2026, 5, 4), QTime(23, 59, 30)); };
    const int before = CallCount();
    dm.InsertWebserviceCall(10, 3, 1, 21, 4);
    EXPECT_EQ(CallCount(), before + 1);

    const qint64 id = dm.CDSWebserviceCall()->FieldByName(QStringLiteral("WC_ID"))->AsLargeInt();
    TQumoClientDataSet row(QStringLiteral("DSPWebservicecallFiche"));
    row.RefreshParam(QStringLiteral("WC_ID"), id);
    ASSERT_EQ(row.RecordCount(), 1);
    auto f = [&row](const char* name) { return row.FieldByName(QString::fromLatin1(name)); };
    EXPECT_EQ(f("WC_CALLTYPE")->AsInteger(), 10);
    EXPECT_EQ(f("WC_CALLSTATUS")->AsString(), QStringLiteral("X"));
    EXPECT_EQ(f("WC_CALLFOUTCODE")->AsString(), QStringLiteral("X"));
    EXPECT_EQ(f("WC_DISCIMUSID_FK")->AsLargeInt(), 3);
    EXPECT_EQ(f("WC_PERSONEEL_FK")->AsInteger(), 1);
    EXPECT_EQ(f("WC_SCHOOL_FK")->AsInteger(), 1);
    // Set up with a bare connection there is no session user, and 0 is stored. The next test
    // passes a session and expects its user id.
    EXPECT_EQ(f("WC_AANMAAKDOOR")->AsInteger(), 0);
    EXPECT_EQ(f("WC_AANMAAKOP")->Value().toDateTime(), QDateTime(QDate(2026, 5, 4), QTime(0, 0)));
    EXPECT_TRUE(f("WC_EERSTECALL")->IsNull());
    EXPECT_TRUE(f("WC_LAATSTECALL")->IsNull());
    EXPECT_EQ(f("WC_FLAGS")->AsInteger(), 4);
}

TEST_F(MakeWebservicecallTest, TheOwnerScreensFieldsAndTheSessionUserAreRead)
{
    // Two contact persons: the first one's staff member is recorded.
    Exec(QStringLiteral("INSERT INTO INSTELLINGCONTACT (IC_ID, IC_INSTELLING_FK, IC_TYPE_FKP, IC_PERSONEEL_FK) "
                        "VALUES (10, 2, 902, 5)"));
    TDataSet owner;
    owner.FieldDefs().Add(QStringLiteral("IS_ID"), TFieldType::ftInteger);
    owner.FieldDefs().Add(QStringLiteral("SC_ID"), TFieldType::ftInteger);
    owner.CreateDataSet();
    owner.Append();
    owner.FieldByName(QStringLiteral("IS_ID"))->SetAsInteger(2);
    owner.FieldByName(QStringLiteral("SC_ID"))->SetAsInteger(2);
    owner.Post();

    TDMQumo session(FServer.Connection());
    TMakeWebservicecallDatamodule dm;
    dm.initDatamodule(&session, owner.FieldByName(QStringLiteral("IS_ID")), owner.FieldByName(QStringLiteral("SC_ID")));
    // No flags are passed here, and WC_FLAGS is expected to be 0.
    dm.InsertWebserviceCall(1, 1);
    TQumoClientDataSet* row = dm.CDSWebserviceCall();
    EXPECT_EQ(row->FieldByName(QStringLiteral("WC_PERSONEEL_FK"))->AsInteger(), 3);
    EXPECT_EQ(row->FieldByName(QStringLiteral("WC_SCHOOL_FK"))->AsInteger(), 2);
    EXPECT_EQ(row->FieldByName(QStringLiteral("WC_FLAGS"))->AsInteger(), 0);
    EXPECT_EQ(row->FieldByName(QStringLiteral("WC_AANMAAKDOOR"))->AsInteger(), session.GetUserID());
}

TEST_F(MakeWebservicecallTest, RefusalsWriteNothing)
{
    TMakeWebservicecallDatamodule dm;
    dm.initDatamodule(FServer.Connection(), 1, 1);
    EXPECT_EQ(Refusal(dm, [&dm] { dm.InsertWebserviceCall(10, 3, 1, 999, 0); }),
              QStringLiteral("Er werd nog geen discimusID record gevonden voor dit record"));

    Exec(QStringLiteral("UPDATE INSTELLINGCONTACT SET IC_PERSONEEL_FK = NULL WHERE IC_INSTELLING_FK = 1"));
    EXPECT_EQ(Refusal(dm, [&dm] { dm.InsertWebserviceCall(10, 3); }),
              QStringLiteral("Geen personeelslid gevonden voor discimus contactpersoon"));

    // The staff member is still NULL from the step above, yet the message is now about the contact
    // person: a missing contact is reported ahead of a missing staff member.
    Exec(QStringLiteral("UPDATE INSTELLINGPARMTAB SET IP_CODE = 'CWEDI' WHERE IP_ID = 901"));
    EXPECT_EQ(Refusal(dm, [&dm] { dm.InsertWebserviceCall(10, 3); }),
              QStringLiteral("Geen discimus contactpersoon gevonden"));
}

} // namespace
