// The history base and the VT-status base on the demo school's pupils.

#include "Schermtest.h"

#include "Frmleerlinghistoriekbase.h"
#include "Frmvtstatuutbase.h"
#include "Pickerbasis.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Notifyevents.h"

#include <QAction>
#include <QCheckBox>

namespace {

// Hangs the history base form and the VT-status form on a pupil dataset as their master and checks
// what they list, insert and delete. SetUp stands on pupil 1 and OpenVT links a form to that same
// dataset through FBron, so moving FLeerlingen in a test changes the form's list. Tests prepare
// rows with plain SQL, act on the form, then read its datasets and check boxes or the server
// table. The work date is global state in Adminprefs, so the tests that depend on it set it first.
class HistoriekTest : public SchermTest
{
protected:
    void SetUp() override
    {
        SchermTest::SetUp();
        FLeerlingen.Open();
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without a
        // current pupil.
        ASSERT_TRUE(FLeerlingen.LocateID(1, QStringLiteral("LL_ID")));
    }

    // The data module is set before the master. The caller owns the form, which points at the
    // fixture's FBron and so must go before the fixture does; a local in the test body does.
    std::unique_ptr<TVTStatuutBaseform> OpenVT()
    {
        auto form = std::make_unique<TVTStatuutBaseform>();
        Basescreens::InitDataModule(*form, DM.get());
        form->SetMasterBrowser(&FBron);
        return form;
    }

    // Declared before FBron, which takes its address; members are destroyed in reverse order, so
    // the source goes before its dataset.
    TQumoClientDataSet FLeerlingen{QStringLiteral("DSPSelectLeerling")};
    TDataSource FBron{&FLeerlingen};
};

} // namespace

TEST_F(HistoriekTest, TheHistoryNeedsAPupilAndShowsEveryTypeOrOne)
{
    // This dataset has IS_ID but no LL_ID, which is the field the form looks for in its master.
    TDataSet zonder;
    zonder.FieldDefs().Add(QStringLiteral("IS_ID"), TFieldType::ftInteger);
    zonder.CreateDataSet();
    TDataSource zonderBron(&zonder);
    TLeerlingHistoriekBaseForm base;
    Basescreens::InitDataModule(base, DM.get());
    try {
        base.SetMasterBrowser(&zonderBron);
        ADD_FAILURE() << "no error without a pupil";
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Interne fout: kon datasource met veld LL_ID niet vinden"));
    }

    Exec(QStringLiteral("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (900, 'LLHIS', 'ANDER', 'Ander')"));
    Exec(QStringLiteral("INSERT INTO LEERLINGHISTORIEK (LHI_ID, LHI_LEERLING_FK, LHI_TYPE_FKP, LHI_VAN, LHI_TOT) "
                        "VALUES (90, 1, 900, '2020-01-01', '2020-12-31')"));
    // The same form that refused the first master must accept this one.
    base.SetMasterBrowser(&FBron);
    // The added row of type 900 counts here, while the VT form below lists 2 rows for the same
    // pupil.
    EXPECT_EQ(base.CDSLeerlingHistoriek()->RecordCount(), 3);
    EXPECT_EQ(base.CDSLeerlingHistoriek()->FieldByName(QStringLiteral("LHI_CODE"))->AsString(), QStringLiteral("ANDER"));

    auto vt = OpenVT();
    EXPECT_EQ(vt->CDSLeerlingHistoriek()->RecordCount(), 2);
    EXPECT_FALSE(vt->CBType()->isEnabled());
    EXPECT_EQ(vt->Caption(), QStringLiteral("Baseform VT statuut"));
    EXPECT_EQ(vt->TabCaption(), QStringLiteral("VT-statuut"));

    // The list follows the pupil; Wout Janssens' record came through the
    // web service.
    FLeerlingen.LocateID(2, QStringLiteral("LL_ID"));
    ASSERT_EQ(vt->CDSLeerlingHistoriek()->RecordCount(), 1);
    EXPECT_TRUE(vt->CDSLeerlingHistoriek()->FieldByName(QStringLiteral("LHI_INGAVEVIASERVICE"))->AsBoolean());
    EXPECT_TRUE(vt->CBIngaveViaService()->isChecked());
}

TEST_F(HistoriekTest, ANewPeriodDependsOnTheMonthOfTheWorkDate)
{
    struct TCase
    {
        QDate WerkDatum;
        QDate Van;
        QDate Tot;
    };
    // Work date 2026-02-28 starts that same day and ends on 2026-08-31, but 2026-04-15 skips to
    // the next school year, 2026-09-01 to 2027-08-31.
    const TCase cases[] = {
        {QDate(2026, 4, 15), QDate(2026, 9, 1), QDate(2027, 8, 31)},
        {QDate(2025, 10, 15), QDate(2025, 10, 15), QDate(2026, 8, 31)},
        {QDate(2026, 2, 28), QDate(2026, 2, 28), QDate(2026, 8, 31)},
        {QDate(2026, 8, 31), QDate(2026, 9, 1), QDate(2027, 8, 31)},
        {QDate(2025, 9, 1), QDate(2025, 9, 1), QDate(2026, 8, 31)},
    };
    auto vt = OpenVT();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.WerkDatum.toString(Qt::ISODate).toStdString());
        Adminprefs::WerkDatum() = QDateTime(c.WerkDatum, QTime());
        ASSERT_TRUE(vt->InsertRecord());
        TDataSet& row = *vt->CDSLeerlingHistoriek();
        EXPECT_EQ(row.FieldByName(QStringLiteral("LHI_VAN"))->AsDate(), c.Van);
        EXPECT_EQ(row.FieldByName(QStringLiteral("LHI_TOT"))->AsDate(), c.Tot);
        EXPECT_EQ(row.FieldByName(QStringLiteral("LHI_FLAGS"))->AsInteger(), 0);
        EXPECT_EQ(row.FieldByName(QStringLiteral("LHI_LEERLING_FK"))->AsInteger(), 1);
        EXPECT_EQ(row.FieldByName(QStringLiteral("LHI_TYPE_FKP"))->AsLargeInt(),
                  vt->CDSLLHIS()->IDFromCode(QStringLiteral("VTSTAT")));
        // Nothing of the cases may be posted: two of them also start on 2026-09-01 and would match
        // the query below.
        vt->CancelRecord();
    }
    // Posted, the record reaches the server.
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 4, 15), QTime());
    vt->InsertRecord();
    ASSERT_TRUE(vt->PostRecord());
    QSqlQuery q = Server->Session()->Exec(
        QStringLiteral("SELECT LHI_VAN, LHI_TOT FROM LEERLINGHISTORIEK WHERE LHI_LEERLING_FK = 1 AND LHI_VAN = '2026-09-01'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("2027-08-31"));
}

TEST_F(HistoriekTest, StatusOnTheWorkDateAndTodayFollowsDeletesAndTheWorkDate)
{
    const QDate vandaag = Server->Connection()->GetServerDatum();
    // With the other rows gone, the one inserted next alone decides both check boxes.
    Exec(QStringLiteral("DELETE FROM LEERLINGHISTORIEK"));
    Exec(QStringLiteral("INSERT INTO LEERLINGHISTORIEK (LHI_ID, LHI_LEERLING_FK, LHI_TYPE_FKP, LHI_VAN, LHI_TOT) "
                        "SELECT 91, 1, P_ID, '%1', '%2' FROM PARMTAB WHERE P_TYPE = 'LLHIS' AND P_CODE = 'VTSTAT'")
             .arg(vandaag.addDays(-10).toString(Qt::ISODate), vandaag.addDays(10).toString(Qt::ISODate)));
    // Five years back lies outside the period of ten days either side of today, so the two boxes
    // must differ.
    Adminprefs::WerkDatum() = QDateTime(vandaag.addYears(-5), QTime());
    auto vt = OpenVT();
    EXPECT_FALSE(vt->cbVTOnWerkdatum()->isChecked());
    EXPECT_TRUE(vt->cbVtStatuutVandaag()->isChecked());

    // The work date moves into the period: the screen hears it.
    Adminprefs::WerkDatum() = QDateTime(vandaag, QTime());
    // Sent after the new date is set, so that a listener reads the new value.
    EXPECT_TRUE(Notifyevents::SendNotifyEvent(Notifyevents::WerkDatum()));
    EXPECT_TRUE(vt->cbVTOnWerkdatum()->isChecked());
    EXPECT_TRUE(vt->HasStatuutOnWerkdatum());

    // Deleting the only record that covers today clears both.
    Dialogs.ExpectQuestion(mrYes, QStringLiteral("verwijderen"));
    ASSERT_TRUE(vt->DeleteRecord());
    EXPECT_FALSE(vt->cbVtStatuutVandaag()->isChecked());
    EXPECT_FALSE(vt->cbVTOnWerkdatum()->isChecked());
    // The check boxes only show.
    vt->cbVtStatuutVandaag()->click();
    EXPECT_FALSE(vt->cbVtStatuutVandaag()->isChecked());
}
