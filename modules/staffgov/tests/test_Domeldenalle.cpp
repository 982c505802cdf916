// Reporting a service interruption for all institutions on the demo school:
// the screen opened as the service-interruption tab opens it, job 120's
// rows, the per-row RL 2 jobs with their data as the server receives them,
// the texts of the failures and a second run.

#include "Frmdomeldenalle.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Embeddedserver.h"
#include "Moduletest.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "school/Schooljobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Looks a widget up by object name among all descendants of the parent. A miss is recorded as a
// failure that does not stop the test, and null comes back, so the name and the type must both
// match what the form creates.
template <class T> T* Child(QWidget* parent, const char* name)
{
    T* child = parent->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Runs the form against the embedded server with the RL 2 job wrapped: each call is recorded, can
// be made to fail, and otherwise reaches the real handler.
class DOMeldenAlleTest : public TModuleTest
{
protected:
    DOMeldenAlleTest() : TModuleTest("DOMeldenAlleTest") {}

    // The handler is fetched after the school jobs are registered, copied, and registered again
    // under the same job number with only Execute replaced. The other steps of the job stay as
    // they were.
    void PrepareServer() override
    {
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        TServerJobHandler real = FServer.Server().JobHandler(TDOMeldenAlleInstellingenForm::JobAanmakenRL2);
        TServerJobHandler recorded = real;
        // The lambda keeps its own copy of the real handler, which must outlive this function. The
        // data is recorded before an error can be raised, so FRL2 counts attempts and not
        // successes.
        recorded.Execute = [this, real](TEmbeddedSession& s, int id, const QVariant& data) {
            FRL2.append(data.toList());
            // Raising here keeps the real handler from running, so a simulated failure writes no
            // RL record.
            if (!FServerError.isEmpty())
                Qumoutils::RaiseServerError(FServerError);
            return real.Execute(s, id, data);
        };
        FServer.Server().RegisterJobHandler(TDOMeldenAlleInstellingenForm::JobAanmakenRL2, recorded);
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so it has to be
        // checked here before a module is loaded.
        if (HasFatalFailure())
            return;
        LoadModule("staffgov");
    }

    // The screen as the service-interruption tab opens it.
    TDOMeldenAlleInstellingenForm* Open(int psID, int doID, const QDate& date)
    {
        TQumoForm* form = Mgrdock::NewQumoForm(nullptr, S("TDOMeldenAlleInstellingenForm"));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        // The defaults are set before show(), and a caller with complete defaults finds the form
        // already prepared when Open returns.
        form->setProperty("DefaultPSID", psID);
        form->setProperty("DefaultDOID", doID);
        form->setProperty("DefaultDate", date);
        form->show();
        return dynamic_cast<TDOMeldenAlleInstellingenForm*>(form);
    }

    // Gives each job row as tick|institution|main structure|contact person|signatory ID|signatory
    // name|result, with empty text for a null. "+|BAZ||1|||" is a ticked BAZ row with contact
    // person 1 and nothing else filled. The cursor ends past the last row, so callers use Locate
    // before touching a row again. The name hides the base class's Rows, hence the qualified calls
    // for SQL.
    static QStringList Rows(TDOMeldenAlleInstellingenForm* form)
    {
        QStringList rows;
        TQumoClientDataSet* ds = form->CDSJobData();
        for (ds->First(); !ds->Eof(); ds->Next())
            rows << QStringList{ds->FieldByName(S("J_BOOLEAN1"))->AsString(), ds->FieldByName(S("J_SHORTTEXT1"))->AsString(),
                                ds->FieldByName(S("J_INTEGER2"))->AsString(), ds->FieldByName(S("J_INTEGER3"))->AsString(),
                                ds->FieldByName(S("J_INTEGER4"))->AsString(), ds->FieldByName(S("J_LONGTEXT3"))->AsString(),
                                ds->FieldByName(S("J_LONGTEXT4"))->AsString()}
                        .join(S("|"));
        return rows;
    }

    // The job data of each RL 2 execution, in the order of the calls.
    QList<QVariantList> FRL2;
    // While this is not empty, each RL 2 job fails with this text.
    QString FServerError;
};

// Katrien Van Acker works in De Zonnebloem and Sint-Michiels during her
// interruption 1 (code 001, from 3 November 2026).
TEST_F(DOMeldenAlleTest, OpenedFromTheTabItPreparesAtOnceWithWhatTheServerProposes)
{
    TDOMeldenAlleInstellingenForm* form = Open(1, 1, QDate(2026, 11, 3));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("PS Melden dienstonderbreking voor alle instellingen"));
    EXPECT_EQ(form->TabCaption(), S("Melden DO alle instellingen"));
    EXPECT_EQ(Child<QLabel>(form, "LPersoneel")->text(), S("Van Acker Katrien (28104140103)"));
    EXPECT_EQ(form->PSID(), 1);
    EXPECT_EQ(form->DOID(), 1);
    EXPECT_EQ(form->DOCode(), 1);
    EXPECT_EQ(form->GeldigHeidsDatum(), QDate(2026, 11, 3));
    EXPECT_TRUE(Child<TQumoLookupEdit>(form, "LEDo")->Text().startsWith(S("03/11/2026 - 28/11/2026 ")));
    EXPECT_TRUE(form->Prepared());
    EXPECT_GT(form->JobID(), 0);
    EXPECT_FALSE(Child<TQumoLookupEdit>(form, "LEDo")->isEnabled());
    EXPECT_EQ(Child<QPushButton>(form, "BMain")->text(), S("Verwe&rken"));
    // De Zonnebloem has one contact person and two signatories, so none is
    // proposed; Sint-Michiels two contact persons and one signatory; both
    // have two main structures.
    EXPECT_EQ(Rows(form), (QStringList{S("+|BAZ||1|||"), S("+|SMZ|||4|Hilde Verbruggen|")}));

    // A row being edited offers the contact persons of its institution only.
    TQumoClientDataSet* rows = form->CDSJobData();
    // The contact list is narrowed only while the row is being edited: the 2 persons of
    // Sint-Michiels, then after Post all 3 again, with the one of De Zonnebloem.
    ASSERT_TRUE(rows->Locate(S("J_SHORTTEXT1"), S("SMZ")));
    rows->Edit();
    EXPECT_EQ(form->CDSContactPersoon()->RecordCount(), 2);
    rows->Post();
    EXPECT_EQ(form->CDSContactPersoon()->RecordCount(), 3);

    // The job number is kept before closing, because the query afterwards needs it to show that
    // closing removed the job's rows.
    const int job = form->JobID();
    ASSERT_TRUE(form->close());
    EXPECT_EQ(TModuleTest::Rows(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 120 AND J_JOBID = %1").arg(job)),
              QStringList{S("0")});
}

TEST_F(DOMeldenAlleTest, EachTickedRowGetsItsRL2OrItsErrorAndASecondRunRepeatsNoOKRow)
{
    // De Zonnebloem's row stays without signatory.
    TDOMeldenAlleInstellingenForm* form = Open(1, 1, QDate(2026, 11, 3));
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* rows = form->CDSJobData();
    // The user completes the rows in the fields below the grid.
    ASSERT_TRUE(rows->Locate(S("J_SHORTTEXT1"), S("BAZ")));
    // No Edit() comes first: choosing a value puts the current row in edit state by itself, and
    // Post() ends that.
    Child<TQumoLookupEdit>(form, "LEHoofdStructuur")->SetLookupID(1909);
    rows->Post();
    ASSERT_TRUE(rows->Locate(S("J_SHORTTEXT1"), S("SMZ")));
    Child<TQumoLookupEdit>(form, "LEHoofdStructuur")->SetLookupID(1911);
    Child<TQumoLookupEdit>(form, "LEContactPersoon")->SetLookupID(2);
    EXPECT_EQ(rows->FieldByName(S("J_LONGTEXT2"))->AsString(), S("Ann Smets"));
    // Going through -1, the empty choice, shows that clearing the signatory also clears the copied
    // name. Choosing 4 then fills the full name and its two parts.
    Child<TQumoLookupEdit>(form, "LEHandtekeningVan")->SetLookupID(-1);
    EXPECT_EQ(rows->FieldByName(S("J_LONGTEXT3"))->AsString(), QString());
    Child<TQumoLookupEdit>(form, "LEHandtekeningVan")->SetLookupID(4);
    EXPECT_EQ(rows->FieldByName(S("J_LONGTEXT3"))->AsString(), S("Hilde Verbruggen"));
    EXPECT_EQ(rows->FieldByName(S("J_TEXT1"))->AsString(), S("Verbruggen"));
    EXPECT_EQ(rows->FieldByName(S("J_TEXT2"))->AsString(), S("Hilde"));
    EXPECT_TRUE(rows->FieldByName(S("J_INTEGER5"))->IsNull());
    EXPECT_FALSE(Child<QPushButton>(form, "BAlles")->isEnabled()) << "a row is being edited";

    // The SMZ row has not been posted yet. The run must take its pending values along, which the
    // 1911, 2 and 4 in its result row show.
    Child<QPushButton>(form, "BMain")->click();
    // A row that succeeds loses its tick, while a failed one keeps it and so takes part in the
    // next run.
    EXPECT_EQ(Rows(form), (QStringList{S("+|BAZ|1909|1|||Fout: Geen gevolmachtigde (handtekening) voor school BAZ"),
                                       S("-|SMZ|1911|2|4|Hilde Verbruggen|OK.")}));
    ASSERT_EQ(FRL2.size(), 1) << "no job for the row without signatory";
    const QVariantList& data = FRL2.at(0);
    ASSERT_EQ(data.size(), 17);
    // toInt() would also accept the text "2", so the type is checked separately: this element must
    // travel as a string.
    EXPECT_EQ(data.at(0).metaType().id(), QMetaType::QString);
    EXPECT_EQ(data.at(0).toString(), S("2"));
    EXPECT_EQ(data.at(1).toInt(), -1);
    EXPECT_EQ(data.at(3).toInt(), 2);
    // The event code is 23000 plus the interruption code, here 23000 + 1.
    EXPECT_EQ(data.at(4).toInt(), 23001);
    EXPECT_EQ(data.at(5).toInt(), 1911);
    EXPECT_EQ(data.at(6).toInt(), 1);
    EXPECT_EQ(data.at(7).toInt(), 2);
    EXPECT_EQ(data.at(8).toInt(), -1);
    EXPECT_EQ(data.at(9).toString(), S("Verbruggen"));
    EXPECT_EQ(data.at(10).toString(), S("Hilde"));
    EXPECT_EQ(data.at(11).toDate(), QDate(2026, 11, 3));
    EXPECT_FALSE(data.at(12).isValid());
    EXPECT_EQ(data.at(13).toInt(), 1);
    EXPECT_EQ(data.at(14).toString(), S("X"));
    EXPECT_EQ(data.at(15).toInt(), 1);
    EXPECT_EQ(data.at(16).toBool(), false);
    // Element 2 holds the key of the RL record. Finding that record in the table shows that the
    // real handler ran behind the recorder.
    EXPECT_EQ(TModuleTest::Rows(S("SELECT RL_INSTELLING_FK || ':' || RL_TYPE || ':' || RL_GEBEURTENISCODE FROM RLPERPERSONEEL "
                                  "WHERE RL_ID = %1").arg(data.at(2).toInt())),
              QStringList{S("2:2:23001")});

    // Ticking all again and running: the "OK." row stays as it is.
    Child<QPushButton>(form, "BNiets")->click();
    EXPECT_EQ(Rows(form).at(0).left(1), S("-"));
    Child<QPushButton>(form, "BAlles")->click();
    // SMZ is unticked by hand, so only BAZ takes part in this run. BAZ still has no signatory and
    // sends no job, which keeps the count at 1.
    ASSERT_TRUE(rows->Locate(S("J_SHORTTEXT1"), S("SMZ")));
    rows->Edit();
    rows->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("-"));
    rows->Post();
    Child<QPushButton>(form, "BMain")->click();
    EXPECT_EQ(FRL2.size(), 1);
    EXPECT_EQ(Rows(form).at(1), S("-|SMZ|1911|2|4|Hilde Verbruggen|OK."));
}

TEST_F(DOMeldenAlleTest, AServerErrorLosesItsPrefixAndACancellationSends25000PlusTheCode)
{
    // The job's own prefix is replaced by "Fout: ", other texts just get it in front, and the
    // result is cut at 80 characters: 6 + 100 becomes 80.
    EXPECT_EQ(TDOMeldenAlleInstellingenForm::ResultaatTekst(S("Aanmaken Zerozu RL 2: de instelling is gesloten")),
              S("Fout: de instelling is gesloten"));
    EXPECT_EQ(TDOMeldenAlleInstellingenForm::ResultaatTekst(S("Geen verbinding")), S("Fout: Geen verbinding"));
    EXPECT_EQ(TDOMeldenAlleInstellingenForm::ResultaatTekst(QString(100, QLatin1Char('x'))).size(), 80);

    // The new code gets the highest P_ID, and the update below finds it by that same maximum. Both
    // must run before the form opens and reads the code.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) SELECT MAX(P_ID) + 1, 'TPDO', '12', "
           "'Ziekte' FROM PARMTAB"));
    Exec(S("UPDATE DIENSTONDERBREKING SET DO_CODE_FKP = (SELECT MAX(P_ID) FROM PARMTAB) WHERE DO_ID = 1"));
    TDOMeldenAlleInstellingenForm* form = Open(1, 1, QDate(2026, 11, 3));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->DOCode(), 12);
    Child<QCheckBox>(form, "CBAnnulatie")->setChecked(true);
    TQumoClientDataSet* rows = form->CDSJobData();
    // The look-up fields write to the current row, so each row is completed and posted before the
    // cursor moves on.
    for (rows->First(); !rows->Eof(); rows->Next()) {
        Child<TQumoLookupEdit>(form, "LEHoofdStructuur")->SetLookupID(
            rows->FieldByName(S("J_SHORTTEXT1"))->AsString() == S("BAZ") ? 1909 : 1911);
        Child<TQumoLookupEdit>(form, "LEContactPersoon")->SetLookupID(
            rows->FieldByName(S("J_SHORTTEXT1"))->AsString() == S("BAZ") ? 1 : 3);
        Child<TQumoLookupEdit>(form, "LEHandtekeningVan")->SetLookupID(
            rows->FieldByName(S("J_SHORTTEXT1"))->AsString() == S("BAZ") ? 5 : 4);
        rows->Post();
    }
    FServerError = S("Aanmaken Zerozu RL 2: de periode is afgesloten");
    Child<QPushButton>(form, "BMain")->click();
    ASSERT_EQ(FRL2.size(), 2) << "the loop goes on after an error";
    // A cancellation counts from 25000 instead of 23000: 25000 + 12 for both rows.
    EXPECT_EQ(FRL2.at(0).at(4).toInt(), 25012);
    EXPECT_EQ(FRL2.at(1).at(4).toInt(), 25012);
    EXPECT_EQ(Rows(form), (QStringList{S("+|BAZ|1909|1|5|Hilde Verbruggen|Fout: de periode is afgesloten"),
                                       S("+|SMZ|1911|3|4|Hilde Verbruggen|Fout: de periode is afgesloten")}));
}

TEST_F(DOMeldenAlleTest, WithoutADateFromTheOpenerTheInterruptionsBeginIsTheValidityDate)
{
    // The work date is set two days before the interruption begins, so 3 November can only come
    // from the interruption itself. It is shared state, so it is put back before an assertion can
    // leave the test.
    const QDateTime before = Adminprefs::WerkDatum();
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 11, 1), QTime());
    TDOMeldenAlleInstellingenForm* form = Open(1, 1, QDate());
    Adminprefs::WerkDatum() = before;
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GeldigHeidsDatum(), QDate(2026, 11, 3));
    EXPECT_EQ(Child<TQumoDBDateEdit>(form, "DEGeldigheidsdatum")->Date(), QDate(2026, 11, 3));
    EXPECT_EQ(Rows(form).size(), 2);
}

TEST_F(DOMeldenAlleTest, AnUnknownInterruptionOrStaffMemberIsAnError)
{
    // The texts are compared as a complete list, so earlier dialogs have to be gone.
    FDialogs.Clear();
    TDOMeldenAlleInstellingenForm* form = Open(1, 77, QDate(2026, 11, 3));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Interne fout: Kan de dienstonderbreking 77 niet vinden!")});
    // The form still exists after the error, but has not been prepared.
    EXPECT_FALSE(form->Prepared());
    FDialogs.Clear();
    Open(555, -1, QDate());
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Geen gegevens voor personeelsid met ID 555")});
}

} // namespace
