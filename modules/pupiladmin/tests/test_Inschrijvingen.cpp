// The enrolments tab of the pupil file and the withdrawal of a pupil, on
// the demo school: the tab opened from the pupil list of an institution,
// driven through its editors and actions, with the dialogs it shows
// answered through its ShowDialog hook and the server's rows checked.

#include "Dlginuitverwijderen.h"
#include "Frmdiscimusverwijderwizard.h"
#include "Frminuit.h"
#include "Frmuitschrijving.h"
#include "Regpupiladmin.h"
#include "rtl/Literal.h"

#include "Demojaren.h"
#include "Moduletest.h"
#include "school/Schooljobs.h"
#include "Typing.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "Pdftext.h"
#include "Adminprefs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// The fixture gives the cases one route: rows are prepared with SQL, the tab is opened from the
// pupil list, editors and actions are driven by name, and the result is read back from the tab's
// dataset and from the tables. Rows changed while a tab is open are seen by it only after a
// Refresh of its dataset.
class InschrijvingenTest : public TModuleTest
{
protected:
    InschrijvingenTest() : TModuleTest("InschrijvingenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The school's jobs, the registration form (80) among them.
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        // This comes after the base set-up, which provides the form manager and the server. The
        // cases create forms by class name, so the classes have to be registered before the first
        // one is asked for.
        Regpupiladmin::Register(FormManager());
    }

    // The tab of one pupil, opened from the pupil list of the institution.
    TInUitschrijvingForm* OpenTab(int instelling, int leerling)
    {
        // The list form is made together with its browser, so its master form with the
        // institutions exists too. Both are needed, because the tab is opened as a link of the
        // list and takes its pupil from there.
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TBrowseLeerlingForm")));
        EXPECT_NE(lijst, nullptr);
        // The method returns a value, so the fatal ASSERT macros cannot be used in it. It records
        // the failure and returns null, and the callers stop on their own ASSERT_NE.
        if (lijst == nullptr)
            return nullptr;
        auto* instellingen = dynamic_cast<TQumoDBForm*>(lijst->GetMasterBrowserForm());
        EXPECT_NE(instellingen, nullptr);
        // The institution is located before the pupil because the list is the detail of this form.
        // OpenTab(2, 7), for example, goes to institution 2 first and then looks for pupil 7 among
        // the rows of the list.
        EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), instelling));
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("LL_ID"), leerling)) << leerling;
        // The list's detail "In-uitschrijvingen" opens the tab.
        auto* tab = dynamic_cast<TInUitschrijvingForm*>(lijst->OpenFormLink(S("In-uitschrijvingen")));
        EXPECT_NE(tab, nullptr);
        return tab;
    }

    // An ASSERT in here leaves only this helper, and the calling test runs on after the recorded
    // failure.
    static void Trigger(TInUitschrijvingForm* tab, const char* action)
    {
        QAction* a = tab->Action(S(action));
        ASSERT_NE(a, nullptr) << action;
        // Triggering a disabled QAction does nothing and gives no sign of it. Without this check,
        // a case that expects an unchanged row could pass although the action never ran.
        ASSERT_TRUE(a->isEnabled()) << action;
        a->trigger();
    }

    // The lookup goes by object name and type through all levels of the form, so a widget on a
    // nested page or panel is found as well. A missing one is recorded as a failure and comes back
    // as null.
    template <class T>
    static T* Child(QWidget* form, const char* name)
    {
        auto* child = form->findChild<T*>(S(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // A NULL column reads as an empty string here, so cases that must tell NULL from an empty text
    // use Value(...).isNull() instead.
    QString Cell(const QString& sql) { return Value(sql).toString(); }

    // Parameter ids are looked up by type and code, so that the expectations do not depend on the
    // ids of the demo database.
    int CodeID(const char* type, const char* code)
    {
        return Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = '%1' AND P_CODE = '%2'").arg(S(type), S(code))).toInt();
    }

    static void Kies(QComboBox* combo, const QString& tekst)
    {
        // findText matches the whole text with its case and gives -1 when the entry is absent. The
        // assertion keeps that -1 away from setCurrentIndex, where it would silently clear the
        // selection.
        const int index = combo->findText(tekst);
        ASSERT_GE(index, 0) << tekst.toStdString();
        combo->setCurrentIndex(index);
    }
};

// --- the open end ----------------------------------------------------------------------

TEST_F(InschrijvingenTest, ANewEnrolmentProposesTheDayBeforeTheNextEnrolmentOrTheOpenEnd)
{
    // Pupil 1 is enrolled from 1 September 2025 (type 1).
    struct TGeval
    {
        const char* Naam;
        // The start date given to the pupil's existing enrolment, which then follows the new one
        // typed as 01/09/2023.
        const char* Volgende;
        // Goes into IU_CARRIERE of the existing enrolment, not of the new one.
        int Type;
        // The end date expected in the new record, in ISO form.
        const char* Voorstel;
    };
    // The first and third rows share the date 2025-09-01 and differ only in type, which shows that
    // the type decides between 30 June and the open end 2999-06-30. The second row keeps type 1
    // and moves the date, giving 2025-10-14 instead of 30 June.
    const TGeval gevallen[] = {
        {"a type-1 enrolment on 1 September: 30 June", "2025-09-01", 1, "2025-06-30"},
        {"a type-1 enrolment on another day: the day before", "2025-10-15", 1, "2025-10-14"},
        {"a boarding enrolment: open", "2025-09-01", 2, "2999-06-30"},
    };
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.Naam);
        // The row is rewritten before the tab is opened, so the tab reads the values of this case
        // and no Refresh is needed.
        Exec(S("UPDATE INUIT SET IU_DATUMINSCHRIJVING = '%1', IU_CARRIERE = %2 WHERE IU_ID = 1")
                 .arg(S(geval.Volgende))
                 .arg(geval.Type));
        auto* tab = OpenTab(1, 1);
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(tab->InsertRecord());
        EXPECT_TRUE(tab->IsMyDate());
        // Entering the start date is what brings up the proposal. The end date is then read from
        // the dataset while the record is still being inserted, and nothing is posted.
        Typing::Type(Child<QLineEdit>(tab, "EIU_DATUMINSCHRIJVING"), S("01/09/2023"));
        EXPECT_EQ(tab->CDSLeerlingInUit()->FieldByName(S("IU_DATUMUITSCHRIJVING"))->AsDate(),
                  QDate::fromString(S(geval.Voorstel), Qt::ISODate));
        // The insert is dropped before the form goes, so no new enrolment reaches the table and
        // the next pass finds only the updated row to propose from.
        tab->CancelRecord();
        delete tab;
    }
}

TEST_F(InschrijvingenTest, AnEmptiedWithdrawalDateBeforeALaterEnrolmentWarnsAndTheSaveIsRefused)
{
    // Pupil 7 left the primary school on 30/06/2026 and is enrolled in the
    // secondary school from 1 September 2026.
    auto* tab = OpenTab(2, 7);
    ASSERT_NE(tab, nullptr);
    // The pupil has two enrolments, 7 and 21, so the row is chosen explicitly instead of relying
    // on where the tab opens.
    ASSERT_TRUE(tab->CDSLeerlingInUit()->Locate(S("IU_ID"), 7));
    auto* datum = Child<QLineEdit>(tab, "EIU_DATUMUITSCHRIJVING");
    // The editor is read-only on a reopened enrolment, as the case of the undone withdrawal shows.
    // Being writable here confirms that the cursor is on a withdrawn one.
    ASSERT_FALSE(datum->isReadOnly());
    Typing::Type(datum, QString());
    EXPECT_TRUE(FDialogs.Texts().contains(S("De uitschrijvingsdatum moet voor 30/06/2026 liggen.")))
        << FDialogs.Texts().join(S(" | ")).toStdString();
    // The warning does not restore the old date: the field stays empty in the record being edited,
    // and it is the save that holds it back.
    EXPECT_TRUE(tab->CDSLeerlingInUit()->FieldByName(S("IU_DATUMUITSCHRIJVING"))->IsNull());
    EXPECT_FALSE(tab->PostRecord());
    EXPECT_EQ(Cell(S("SELECT IU_DATUMUITSCHRIJVING FROM INUIT WHERE IU_ID = 7")), S("2026-06-30"));
    // The refused edit has to be dropped before the cursor moves to the other enrolment.
    tab->CancelRecord();

    // Without a later enrolment the open end comes back.
    ASSERT_TRUE(tab->CDSLeerlingInUit()->Locate(S("IU_ID"), 21));
    Exec(S("UPDATE INUIT SET IU_DATUMUITSCHRIJVING = '2027-06-30' WHERE IU_ID = 21"));
    // The end date was written past the dataset, so it is reread. The row is located again
    // afterwards, because the place of the cursor after a Refresh is not relied on.
    tab->CDSLeerlingInUit()->Refresh();
    ASSERT_TRUE(tab->CDSLeerlingInUit()->Locate(S("IU_ID"), 21));
    Typing::Type(datum, QString());
    // Enrolment 21 starts on 1 September 2026 and no other follows it, so emptying 2027-06-30
    // yields the open end and not an empty field.
    EXPECT_EQ(tab->CDSLeerlingInUit()->FieldByName(S("IU_DATUMUITSCHRIJVING"))->AsDate(), QDate(2999, 6, 30));
    tab->CancelRecord();
}

// --- register numbers -------------------------------------------------------------------

TEST_F(InschrijvingenTest, ANumberOtherThanTheOneSentToTheRegisterIsAskedAndNoPutsTheOldOneBack)
{
    // Records 2500001 as the number already sent, before the tab reads the row. The question
    // arises from comparing the typed number with this column.
    Exec(S("UPDATE INUIT SET IU_DISCIMUSSTAMBOEK = '2500001' WHERE IU_ID = 13"));
    auto* tab = OpenTab(2, 13);
    ASSERT_NE(tab, nullptr);
    auto* nummer = Child<QLineEdit>(tab, "EIU_STAMBOEKNUMMER");
    // The answer is queued before the typing, because the question comes up while the editor is
    // being handled. An answer queued afterwards would be too late.
    FDialogs.ExpectQuestion(mrNo, S("verschilt van het doorgestuurde nummer 2500001 via Discimus"));
    Typing::Type(nummer, S("2500009"));
    EXPECT_EQ(tab->CDSLeerlingInUit()->FieldByName(S("IU_STAMBOEKNUMMER"))->AsString(), S("2500001"));
    // Cancelling brings back the stored number, so the second attempt types the same 2500009 from
    // the same starting point and only the answer differs.
    tab->CancelRecord();

    FDialogs.ExpectQuestion(mrYes, S("Het ingegeven stamboeknummer 2500009  verschilt"));
    Typing::Type(nummer, S("2500009"));
    EXPECT_EQ(tab->CDSLeerlingInUit()->FieldByName(S("IU_STAMBOEKNUMMER"))->AsString(), S("2500009"));
    tab->CancelRecord();

    // Without a number sent through the register nothing is asked.
    Exec(S("UPDATE INUIT SET IU_DISCIMUSSTAMBOEK = NULL WHERE IU_ID = 13"));
    tab->CDSLeerlingInUit()->Refresh();
    // The count is taken after the Refresh, so a higher number below could only come from the
    // typing itself.
    const int voor = FDialogs.Count();
    Typing::Type(nummer, S("2500008"));
    EXPECT_EQ(FDialogs.Count(), voor);
    EXPECT_EQ(tab->CDSLeerlingInUit()->FieldByName(S("IU_STAMBOEKNUMMER"))->AsString(), S("2500008"));
    tab->CancelRecord();
}

TEST_F(InschrijvingenTest, TheManualCorrectionTakesSevenDigitsOnly)
{
    auto* tab = OpenTab(2, 14);
    ASSERT_NE(tab, nullptr);
    // Warre's enrolment at the primary school (the arts school's are listed too).
    ASSERT_TRUE(tab->CDSLeerlingInUit()->Locate(S("IU_ID"), 14));
    // One input is a digit short and the other has the right length but holds a letter, so length
    // and content are tested separately.
    for (const char* fout : {"123456", "12345A7"}) {
        SCOPED_TRACE(fout);
        FDialogs.ExpectInput(S(fout), S("Geef het nieuwe stamboeknummer in..."));
        Trigger(tab, "ACorrection");
        EXPECT_EQ(FDialogs.Last().Text, S("Geen geldig stamboeknummer"));
        // The correction writes to the table without a PostRecord, so the refusal is checked on
        // the stored row, which must still hold 2500002.
        EXPECT_EQ(Cell(S("SELECT IU_STAMBOEKNUMMER FROM INUIT WHERE IU_ID = 14")), S("2500002"));
    }
    // The leading zeros must survive: the number is a text of seven digits, and handling it as an
    // integer would store 1234.
    FDialogs.ExpectInput(S("0001234"));
    Trigger(tab, "ACorrection");
    // The number goes to the register only with the box ticked.
    EXPECT_EQ(FDialogs.Last().Text, S("'Melden bij Discimus' moet aangevinkt worden\r\nindien de gegevens naar Discimus "
                                      "mogen gestuurd worden."));
    EXPECT_EQ(Cell(S("SELECT IU_STAMBOEKNUMMER FROM INUIT WHERE IU_ID = 14")), S("0001234"));
}

TEST_F(InschrijvingenTest, MeldenBijDiscimusNeedsTheApplicationTimeFromSchoolYear2020On)
{
    // An enrolment of school year 2021 whose application has a date only,
    // then a date and a time.
    Exec(S("UPDATE INUIT SET IU_DATUMINSCHRIJVING = '2021-09-01', IU_DATUMAANMELDING = '2021-03-01T00:00:00.000' "
           "WHERE IU_ID = 15"));
    auto* tab = OpenTab(2, 15);
    ASSERT_NE(tab, nullptr);
    auto* melden = Child<QCheckBox>(tab, "CBMelden");
    // A time part of 00:00:00.000 counts as no time. The box is therefore locked and the time
    // editor below stays empty instead of showing midnight.
    EXPECT_FALSE(melden->isEnabled());
    EXPECT_EQ(Child<QLineEdit>(tab, "EAanmeldTijd")->text(), QString());

    // Only the time is typed. It is joined to the date already stored, so 2021-03-01 and 10:30 are
    // saved together as 2021-03-01T10:30.
    Typing::Type(Child<QLineEdit>(tab, "EAanmeldTijd"), S("10:30"));
    ASSERT_TRUE(tab->PostRecord()) << FDialogs.Texts().join(S(" | ")).toStdString();
    // The first 16 characters run up to the minutes, which leaves seconds and milliseconds out of
    // the comparison.
    EXPECT_EQ(Cell(S("SELECT IU_DATUMAANMELDING FROM INUIT WHERE IU_ID = 15")).left(16), S("2021-03-01T10:30"));
    tab->CDSLeerlingInUit()->Refresh();
    EXPECT_TRUE(melden->isEnabled());

    // Before 2020 a date is enough.
    Exec(S("UPDATE INUIT SET IU_DATUMINSCHRIJVING = '2019-09-01', IU_DATUMAANMELDING = '2019-03-01T00:00:00.000' "
           "WHERE IU_ID = 15"));
    tab->CDSLeerlingInUit()->Refresh();
    // The application again has midnight as its time, as in the first half of the test. Only the
    // enrolment year differs, 2019 instead of 2021, so it is the year that lifts the need for a
    // time.
    EXPECT_TRUE(tab->MeldenToegelaten(true));
}

// --- deleting ---------------------------------------------------------------------------

TEST_F(InschrijvingenTest, CareersInTwoSchoolYearsStopTheQuickDeletesAndLeaveOnlyTheRegisterRemoval)
{
    // Pupil 1's enrolment has career lines in 2025 and 2026.
    auto* tab = OpenTab(1, 1);
    ASSERT_NE(tab, nullptr);
    // Counts the dialogs that pass through the hook. Messages and questions arrive in FDialogs and
    // are not part of it.
    int getoond = 0;
    // The hook stands in for showing the dialog, and its return value is the user's answer. It
    // refers to the local counter, so it may run only while this test body is active.
    tab->ShowDialog = [&](TQumoForm& dialog) {
        ++getoond;
        if (auto* waarschuwing = dynamic_cast<TInuitVerwijderenDialog*>(&dialog)) {
            // The warning is accepted on purpose: the actions must be stopped after the user's
            // go-ahead, by the check on the school years, and not by a cancelled dialog.
            waarschuwing->BUitvoeren()->click();
            return waarschuwing->ModalResult();
        }
        if (auto* wizard = dynamic_cast<TInuitUitDiscimusWizardForm*>(&dialog)) {
            // With careers in two school years, the first choice of the wizard stays open and the
            // second is locked.
            EXPECT_TRUE(wizard->findChild<QRadioButton*>(S("RBType0"))->isEnabled());
            EXPECT_FALSE(wizard->findChild<QRadioButton*>(S("RBType1"))->isEnabled());
            // The returns of the lambda must all have one type. The cast turns the enumerator into
            // the int that ModalResult() gives.
            return int(mrCancel);
        }
        ADD_FAILURE() << dialog.ClassName().toStdString();
        return int(mrCancel);
    };
    for (const char* action : {"AInschrijvingAnnuleren", "AAdminVergissing"}) {
        SCOPED_TRACE(action);
        Trigger(tab, action);
        // The message comes after the accepted warning, and the count below shows that the
        // enrolment is still there.
        EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Aan de betrokken inschrijving zijn loopbanen \r\nvan meer dan")));
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_ID = 1")).toInt(), 1);
    }
    // One warning for each of the two actions. The wizard has not been shown yet.
    EXPECT_EQ(getoond, 2);
    Trigger(tab, "AVerwijderen");
    EXPECT_EQ(getoond, 3);
}

TEST_F(InschrijvingenTest, JobThreeSixtyFiveRemovesTheEnrolmentAndQueuesTheCancellationsOfWhatTheRegisterKnows)
{
    // Pupil 7's enrolment in the secondary school (21) with one career line
    // (27), an absence and a support record, all known in the register.
    Exec(S("INSERT INTO LEERLINGAFWEZIGHEID (LAF_ID, LAF_LEERLING_FK, LAF_DATUM, LAF_DAGDEEL) VALUES (9001, 7, '2026-10-05', 'V')"));
    // The support record hangs on enrolment 21, whereas the absence above hangs on the pupil. Both
    // have to be found when the one enrolment is removed.
    Exec(S("INSERT INTO LEERLINGONDERSTEUNING (LLO_ID, LLO_INUIT_FK, LLO_SCHOOLJAAR_FK, LLO_VAN) VALUES (9002, 21, 2, '2026-09-01')"));
    // This register line gets no DISCIMUSID row, so its text below speaks of removal only, without
    // a cancellation.
    Exec(S("INSERT INTO INUITAANWEZIGHEIDSREGISTER (IAR_ID, IAR_INUIT_FK, IAR_LIJNNR, IAR_MAAND, IAR_JAAR) "
           "VALUES (9003, 21, 4, 9, 2026)"));
    // ID_TYPE and ID_DATA_FK together point at the local row: type 1 at pupil 7, 2 at enrolment
    // 21, 3 at career 27, 4 at absence 9001 and 8 at support record 9002. The ids 9101 to 9105
    // follow that order, so the calls queued later can be traced back to their rows.
    Exec(S("INSERT INTO DISCIMUSID (ID_ID, ID_SCHOOL_FK, ID_TYPE, ID_DATA_FK, ID_LEERLING_FK, ID_ID2, ID_STATUSOBJECT) VALUES "
           "(9101, 2, 1, 7, 7, 700007, 1), (9102, 2, 2, 21, 7, 700007, 1), (9103, 2, 3, 27, 7, 700007, 1), "
           "(9104, 2, 4, 9001, 7, 700007, 1), (9105, 2, 8, 9002, 7, 700007, 1)"));
    auto* tab = OpenTab(2, 7);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->CDSLeerlingInUit()->Locate(S("IU_ID"), 21));
    QStringList acties;
    tab->ShowDialog = [&](TQumoForm& dialog) {
        auto* waarschuwing = dynamic_cast<TInuitVerwijderenDialog*>(&dialog);
        EXPECT_NE(waarschuwing, nullptr);
        // The lines are copied out while the dialog is at hand and compared once the action has
        // finished.
        acties = waarschuwing->Acties();
        EXPECT_EQ(waarschuwing->Leerling(), S("Marie Claes"));
        EXPECT_EQ(waarschuwing->Inschrijvingsdatum(), S("01/09/2026"));
        waarschuwing->BUitvoeren()->click();
        return waarschuwing->ModalResult();
    };
    Trigger(tab, "AInschrijvingAnnuleren");
    // The class code in the expected career line is read from the table through class group 6, so
    // a change of the demo class names does not break the test.
    const QString klas = Cell(S("SELECT KL_CODE FROM KLAS JOIN KLASGROEP ON KG_KLAS_FK = KL_ID WHERE KG_ID = 6"));
    // The pupil has another enrolment: no pupil line, whatever the reason.
    EXPECT_EQ(acties, (QStringList{S("Er is 1 afwezigheid die verwijderd wordt en geannuleerd in Discimus"),
                                   S("Aanwezigheidsregister lijn nr 4 voor maand 9 2026 wordt verwijderd"),
                                   S("Loopbaan voor klas %1 wordt verwijderd en geannuleerd in Discimus").arg(klas),
                                   S("Leerlingondersteuning voor schooljaar 2026-2027 wordt verwijderd en geannuleerd in "
                                     "Discimus"),
                                   S("Het inuit record wordt verwijderd uit de databank en geannuleerd in Discimus")}));
    EXPECT_EQ(FDialogs.Last().Text, S("Het inschrijvingsregister moet waarschijnlijk\r\nnog aangepast en bijgewerkt worden."));
    // Each entry completes the SELECT with a table and its condition. The absence and the support
    // record are checked by id, the careers by the enrolment they belong to.
    for (const char* tabel : {"INUIT WHERE IU_ID = 21", "LOOPBAAN WHERE LB_INUIT_FK = 21", "LEERLINGAFWEZIGHEID WHERE LAF_ID = 9001",
                              "LEERLINGONDERSTEUNING WHERE LLO_ID = 9002", "INUITAANWEZIGHEIDSREGISTER WHERE IAR_ID = 9003"})
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM ") + S(tabel)).toInt(), 0) << tabel;
    // The range covers 9101 as well, but no call may exist for it, because the pupil keeps
    // enrolment 7. The other four get one call each, career 9103 for instance as 9103|12|X.
    EXPECT_EQ(Rows(S("SELECT WC_DISCIMUSID_FK, WC_CALLTYPE, WC_CALLSTATUS FROM WEBSERVICECALL "
                     "WHERE WC_DISCIMUSID_FK BETWEEN 9101 AND 9105 ORDER BY WC_DISCIMUSID_FK")),
              (QStringList{S("9102|8|X"), S("9103|12|X"), S("9104|102|X"), S("9105|600|X")}));
    // Only enrolment 7 is left. The test itself does not refresh the dataset, so the action has to
    // do so after the job.
    EXPECT_EQ(tab->CDSLeerlingInUit()->RecordCount(), 1);
}

TEST_F(InschrijvingenTest, AnAdministrativeMistakeAlsoCancelsThePupilWithoutOtherEnrolments)
{
    // Pupil 17 has one enrolment with one career line.
    Exec(S("INSERT INTO DISCIMUSID (ID_ID, ID_SCHOOL_FK, ID_TYPE, ID_DATA_FK, ID_LEERLING_FK, ID_ID2, ID_STATUSOBJECT) VALUES "
           "(9201, 2, 1, 17, 17, 700017, 1), (9202, 2, 2, 17, 17, 700017, 1)"));
    // The dialog and the job are tested here without a tab, so the data module is passed in
    // directly.
    TDMQumo* dm = FDM.get();
    TInuitVerwijderenDialog dialog;
    // The last argument marks an administrative mistake. Only then does the list end with the line
    // about the pupil, and only because enrolment 17 is the pupil's single one.
    dialog.initDialog(dm, 17, true);
    EXPECT_EQ(dialog.Acties().last(), S("De leerling wordt geannuleerd in Discimus"));
    // The same dialog is initialised again, so the list has to be rebuilt: a line left over from
    // the first call would still be the last one.
    dialog.initDialog(dm, 17, false);
    EXPECT_NE(dialog.Acties().last(), S("De leerling wordt geannuleerd in Discimus"));

    // The job runs straight on the server session, without any warning. It queues a call for the
    // pupil, 9201 with type 3, beside the one for the enrolment, 9202 with type 8.
    FServer.Session()->ExecuteJob(TInUitschrijvingForm::JobAnnuleren, -1, QVariantList{17, 0});
    EXPECT_EQ(Rows(S("SELECT WC_DISCIMUSID_FK, WC_CALLTYPE FROM WEBSERVICECALL WHERE WC_DISCIMUSID_FK IN (9201, 9202) "
                     "ORDER BY WC_DISCIMUSID_FK")),
              (QStringList{S("9201|3"), S("9202|8")}));
}

TEST_F(InschrijvingenTest, TheAbsenceLineCountsWhatTheRegisterKnows)
{
    struct TGeval
    {
        // The number of absences that will be removed.
        int N;
        // How many of those are known in the register. It runs from 0 to N.
        int D;
        const char* Lijn;
    };
    // The sentence depends on D against N. With D equal to 0 the register is not mentioned, with D
    // equal to N no separate number is given, and in between the count is named: 3 and 1 give "1
    // daarvan wordt", 3 and 2 give "2 daarvan worden". N equal to 0 gives an empty line.
    const TGeval gevallen[] = {
        {0, 0, ""},
        {1, 0, "Er is 1 afwezigheid die verwijderd wordt"},
        {1, 1, "Er is 1 afwezigheid die verwijderd wordt en geannuleerd in Discimus"},
        {3, 0, "Er zijn 3 afwezigheden die verwijderd worden"},
        {3, 1, "Er zijn 3 afwezigheden die verwijderd worden en 1 daarvan wordt geannuleerd in Discimus"},
        {3, 2, "Er zijn 3 afwezigheden die verwijderd worden en 2 daarvan worden geannuleerd in Discimus"},
        {3, 3, "Er zijn 3 afwezigheden die verwijderd worden en geannuleerd in Discimus"},
    };
    for (const TGeval& geval : gevallen)
        EXPECT_EQ(TInuitVerwijderenDialog::AfwezigheidLijn(geval.N, geval.D), S(geval.Lijn)) << geval.N << "/" << geval.D;
}

TEST_F(InschrijvingenTest, AnEnrolmentInAnotherSchoolIsDeletedOnlyAfterTheUserConfirms)
{
    // A school of no institution of this database.
    Exec(S("INSERT INTO SCHOOL (SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM) VALUES (990, '099999', 'Andere school')"));
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING) "
           "VALUES (990, 2, 990, '2024-09-01', '2025-06-30')"));
    auto* tab = OpenTab(1, 2);
    ASSERT_NE(tab, nullptr);
    // Neither the warning nor the wizard may appear for such an enrolment. The confirmation is a
    // plain question, answered through FDialogs, so a call of this hook is a failure.
    tab->ShowDialog = [](TQumoForm& dialog) {
        ADD_FAILURE() << dialog.ClassName().toStdString();
        return int(mrCancel);
    };
    ASSERT_TRUE(tab->CDSLeerlingInUit()->Locate(S("IU_ID"), 990));
    // The two actions lead to the same question, so one is used for the refusal and the other for
    // the consent. The row survives the first and is gone after the second.
    FDialogs.ExpectQuestion(mrNo, S("verwijderen"));
    Trigger(tab, "AAdminVergissing");
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_ID = 990")).toInt(), 1);
    FDialogs.ExpectQuestion(mrYes, S("verwijderen"));
    Trigger(tab, "AVerwijderen");
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_ID = 990")).toInt(), 0);
}

// --- the withdrawal dialog --------------------------------------------------------------

TEST_F(InschrijvingenTest, TheWithdrawalDateTicksThePrintsOfTheSecondarySchool)
{
    struct TGeval
    {
        QDate Datum;
        // Whether the box of CBAttestUit is expected to be ticked on this date.
        bool AttestUit;
        // Whether the box of CBCAttest is expected to be ticked on this date.
        bool CAttest;
    };
    // A date of 30 June ticks neither box, 15 May ticks the second and 15 October the first. The
    // years differ, but no row has both boxes ticked.
    const TGeval gevallen[] = {
        {QDate(2017, 6, 30), false, false},
        {QDate(2017, 5, 15), false, true},
        {QDate(2019, 10, 15), true, false},
        {QDate(2020, 6, 30), false, false},
    };
    TUitschrijvingsform dialog;
    dialog.Init(FServer.Connection(), QDate(2016, 9, 1), S("311"), S("Zonnedal"), 2, 0);
    EXPECT_FALSE(dialog.Basis());
    // One dialog goes through all the dates, so a new date must also clear what the former one
    // ticked. Going from 15 May 2017 to 15 October 2019, CBCAttest has to go off while CBAttestUit
    // comes on.
    for (const TGeval& geval : gevallen) {
        dialog.SetDatum(geval.Datum);
        EXPECT_EQ(dialog.CBAttestUit()->isChecked(), geval.AttestUit) << geval.Datum.toString().toStdString();
        EXPECT_EQ(dialog.CBCAttest()->isChecked(), geval.CAttest) << geval.Datum.toString().toStdString();
    }
    // The boxes exclude each other in pairs.
    dialog.CBRegFiche()->setChecked(true);
    // The box ticked last wins and takes the other of its pair off.
    dialog.CBRegFicheDeel()->setChecked(true);
    EXPECT_FALSE(dialog.CBRegFiche()->isChecked());
    dialog.CBAttestUit()->setChecked(true);
    dialog.CBCAttest()->setChecked(true);
    EXPECT_FALSE(dialog.CBAttestUit()->isChecked());
}

TEST_F(InschrijvingenTest, OkNeedsADateAfterTheEnrolmentDateAndBoardingSchoolsFetchNothing)
{
    TUitschrijvingsform dialog;
    // The number I01 marks a boarding school here. The second dialog below has the same dates and
    // 311 instead, and there the fetch is ticked from the start.
    dialog.Init(FServer.Connection(), QDate(2025, 9, 1), S("I01"), S("Internaat"), 2, 0);
    auto* ophalen = Child<QCheckBox>(&dialog, "CBOphalenSecundair");
    EXPECT_FALSE(ophalen->isChecked());
    EXPECT_FALSE(ophalen->isEnabled());
    // Reason and situation are filled in first, so that the date is the one thing left to decide
    // whether OK is allowed.
    Kies(Child<QComboBox>(&dialog, "CBReden"), S("Verhuis"));
    Kies(Child<QComboBox>(&dialog, "CBSituatie"), S("Ingeschreven in een andere school"));
    // The enrolment date itself is refused and the day after is accepted, so the comparison is
    // strict.
    dialog.SetDatum(QDate(2025, 9, 1));
    EXPECT_FALSE(dialog.OkToegelaten());
    // The text has the month first: 09/01/2025 is 1 September, unlike the day-first dates of the
    // editors.
    EXPECT_EQ(dialog.DatumConstraint(), S("Datum > '09/01/2025'"));
    dialog.SetDatum(QDate(2025, 9, 2));
    EXPECT_TRUE(dialog.OkToegelaten());

    TUitschrijvingsform secundair;
    secundair.Init(FServer.Connection(), QDate(2025, 9, 1), S("311"), S("Zonnedal"), 2, 0);
    EXPECT_TRUE(Child<QCheckBox>(&secundair, "CBOphalenSecundair")->isChecked());
}

TEST_F(InschrijvingenTest, TheRefusalChecksReportEveryMissingValueAtOnceAndMidnightIsNoTime)
{
    TUitschrijvingsform dialog;
    dialog.Init(FServer.Connection(), QDate(2025, 9, 1), S("311"), S("Zonnedal"), 2, 0);
    Kies(Child<QComboBox>(&dialog, "CBReden"), S("Verhuis"));
    Kies(Child<QComboBox>(&dialog, "CBSituatie"), S("Ingeschreven in een andere school"));
    // A valid withdrawal date, with the reason and situation above, leaves only the refusal fields
    // to complain about.
    dialog.SetDatum(QDate(2025, 10, 15));
    Child<QCheckBox>(&dialog, "CBWeigering")->setChecked(true);
    // A filled editor holding 00:00 must still be reported as a missing time, which is the second
    // message below.
    Child<QLineEdit>(&dialog, "EWeigeringstijdstip")->setText(S("00:00"));
    Kies(Child<QComboBox>(&dialog, "CBWeigeringReden"), S("CAP"));
    dialog.BOKClick();
    // The result stays 0, so the dialog is not closed and the user can complete the fields.
    EXPECT_EQ(dialog.ModalResult(), 0);
    // The whole list is compared, so the order counts too. The reason is not in it because CAP was
    // chosen, and that choice is what makes capacity and queue required.
    EXPECT_EQ(FDialogs.Texts(),
              (QStringList{S("Gelieve de weigeringsdatum in te vullen."), S("Gelieve het weigeringstijdstip in te vullen."),
                           S("Gelieve het soort capaciteit waarop geweigerd wordt in te vullen."),
                           S("Gelieve de beschikbare capaciteit, op het niveau waarop geweigerd wordt, in te vullen."),
                           S("Gelieve het soort wachtrij waarmee gewerkt wordt in te vullen."),
                           S("Gelieve de plaats in de wachtrij in te vullen")}));
}

// --- withdrawing on the tab --------------------------------------------------------------

class UitschrijvenTest : public InschrijvingenTest
{
protected:
    // Withdraws pupil 13 (institution 2) on 15/10/2025 with a refusal of
    // reason CAP and the capacity kind given; answers the dialog.
    void Uitschrijven(TInUitschrijvingForm* tab, const char* capaciteitsoort, bool ophalen)
    {
        // This only installs the hook; the dialog comes later, when the test triggers
        // AUitschrijving. The arguments are captured by value because this method has returned by
        // then.
        tab->ShowDialog = [=, this](TQumoForm& form) {
            auto* dialog = dynamic_cast<TUitschrijvingsform*>(&form);
            EXPECT_NE(dialog, nullptr);
            if (dialog == nullptr)
                return int(mrCancel);
            Kies(Child<QComboBox>(dialog, "CBReden"), S("Verhuis"));
            Kies(Child<QComboBox>(dialog, "CBSituatie"), S("Ingeschreven in een andere school"));
            dialog->SetDatum(QDate(2025, 10, 15));
            // Set in both directions, because the dialog starts with this box ticked for a
            // secondary school. Without it, passing false would still attempt the fetch.
            Child<QCheckBox>(dialog, "CBOphalenSecundair")->setChecked(ophalen);
            Child<QCheckBox>(dialog, "CBWeigering")->setChecked(true);
            // The refusal is dated a day before the withdrawal, so a mix-up of the two dates shows
            // in the stored row. Date and time end up together as 2025-10-14T09:15.
            Child<QLineEdit>(dialog, "EWeigeringsdatum")->setText(S("14/10/2025"));
            Child<QLineEdit>(dialog, "EWeigeringstijdstip")->setText(S("09:15"));
            Kies(Child<QComboBox>(dialog, "CBWeigeringReden"), S("CAP"));
            Kies(Child<QComboBox>(dialog, "CBCapaciteitsoort"), S(capaciteitsoort));
            Child<QLineEdit>(dialog, "ECapaciteit")->setText(S("24"));
            Kies(Child<QComboBox>(dialog, "CBWachtrijsoort"), S("Chronologisch"));
            Child<QLineEdit>(dialog, "EWachtrijplaats")->setText(S("3"));
            // The unit can be chosen only for some kinds of capacity, so this follows the choice
            // of the kind. Entry 1 is the class that the test below expects, the one with the
            // lowest KL_ID of institution 2 in school year 1.
            if (Child<QComboBox>(dialog, "CBPedEenheid")->isEnabled())
                Child<QComboBox>(dialog, "CBPedEenheid")->setCurrentIndex(1);
            dialog->BOKClick();
            return dialog->ModalResult();
        };
    }
};

TEST_F(UitschrijvenTest, AWithdrawalWithLaterCareersAsksFirstAndNoChangesNothing)
{
    auto* tab = OpenTab(2, 13);
    ASSERT_NE(tab, nullptr);
    Uitschrijven(tab, "SCHOOL", false);
    // The question comes after the dialog was accepted. Both the date and the refusal entered
    // there must be dropped on No, so the two tables are checked.
    FDialogs.ExpectQuestion(mrNo, S("Er zijn nog loopbanen en/of leerlingondersteuningen na de uitschrijfdatum 15/10/2025."));
    Trigger(tab, "AUitschrijving");
    EXPECT_EQ(Cell(S("SELECT IU_DATUMUITSCHRIJVING FROM INUIT WHERE IU_ID = 13")), S("2999-06-30"));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM GEWEIGERDEINSCHRIJVING WHERE DWE_SCHOOLJAAR_FK = 1")).toInt(), 0);
}

TEST_F(UitschrijvenTest, AWithdrawalPostsGoesOnPastFailingPrintsAndStoresTheRefusal)
{
    // Only the career of 2025 remains, so nothing lies after the date.
    Exec(S("DELETE FROM LOOPBAAN WHERE LB_ID = 33"));
    struct TGeval
    {
        const char* Soort;
        bool MetKlas;
    };
    // The two kinds differ in whether a class goes with the refusal: PED_EENH stores one, SCHOOL
    // leaves the column empty.
    for (const TGeval geval : {TGeval{"PED_EENH", true}, TGeval{"SCHOOL", false}}) {
        SCOPED_TRACE(geval.Soort);
        // Puts back what the former pass changed, so that both withdrawals start from an open
        // enrolment without refusals. It is done before the tab is opened and reads the row.
        Exec(S("UPDATE INUIT SET IU_DATUMUITSCHRIJVING = '2999-06-30' WHERE IU_ID = 13"));
        Exec(S("DELETE FROM GEWEIGERDEINSCHRIJVING"));
        auto* tab = OpenTab(2, 13);
        ASSERT_NE(tab, nullptr);
        Uitschrijven(tab, geval.Soort, true);
        // FDialogs keeps the texts of the earlier pass. Remembering the count lets the check below
        // look only at what this withdrawal said.
        const int voor = FDialogs.Count();
        Trigger(tab, "AUitschrijving");
        EXPECT_EQ(Cell(S("SELECT IU_DATUMUITSCHRIJVING FROM INUIT WHERE IU_ID = 13")), S("2025-10-15"));
        // The chosen text "Verhuis" is stored as the id of the parameter with code 01.
        EXPECT_EQ(Value(S("SELECT IU_REDENUITSCHRIJVING_FKP FROM INUIT WHERE IU_ID = 13")).toInt(), CodeID("RDUI", "01"));
        const QStringList teksten = FDialogs.Texts().mid(voor);
        // The fetch from the register fails on the embedded server: said,
        // and the withdrawal goes on.
        ASSERT_FALSE(teksten.isEmpty());
        // Only the start is compared, because what follows is the server's own message. The line
        // break really is \n\r here and has to match as such.
        EXPECT_TRUE(teksten.first().startsWith(S("Het ophalen/toevoegen van volgende inschrijvingen/loopbanen in een andere "
                                                 "school is mislukt.\n\rError 'EServerError', met boodschap: '")))
            << teksten.first().toStdString();
        // The registration form is of the withdrawn enrolment on its
        // withdrawal date, though the list (no longer holding the pupil on
        // the work date) moved the tab.
        EXPECT_EQ(Rows(S("SELECT J_INTEGER2, J_DATE6 FROM JOBDATA WHERE J_JOBTYPE = 80 AND J_TYPERECORD = 1 AND J_JOBID = %1")
                           .arg(tab->JobIDRegistratiefiche())),
                  QStringList{S("13|2025-10-15")});
        // The attest was made before its print.
        EXPECT_GT(tab->GTID(), 0);
        // The code is UIT because 15 October ticks CBAttestUit and not CBCAttest, as the case of
        // the print boxes shows for the same day in 2019.
        EXPECT_EQ(Rows(S("SELECT AT_CODE FROM GETUIGSCHRIFT JOIN ATTEST ON AT_ID = GT_ATTEST_FK WHERE GT_ID = %1")
                           .arg(tab->GTID())),
                  QStringList{S("UIT")});
        // Without a class the expected row ends in an empty column: 2|1|13|2025-10-14T09:15|24|3|
        // and nothing after the last bar.
        const QString klas = geval.MetKlas ? Cell(S("SELECT MIN(KL_ID) FROM KLAS WHERE KL_INSTELLING_FK = 2 AND KL_SCHOOLJAAR_FK = 1"))
                                           : QString();
        EXPECT_EQ(Rows(S("SELECT DWE_INSTELLING_FK, DWE_SCHOOLJAAR_FK, DWE_LEERLING_FK, SUBSTR(DWE_TIJDSTIP, 1, 16), "
                         "DWE_CAPACITEIT, DWE_WACHTRIJPLAATS, DWE_PEDAGOGISCHEEENHEID_FK FROM GEWEIGERDEINSCHRIJVING")),
                  QStringList{S("2|1|13|2025-10-14T09:15|24|3|") + klas});
        // The tab is closed before the next pass resets the enrolment underneath it.
        delete tab;
    }
}

// --- the eldest, Diddit, rights ----------------------------------------------------------

TEST_F(InschrijvingenTest, TheEldestChildOfTheFamilyIsMarked)
{
    // Pupils 4 and 5 are brother and sister; 5 is the elder.
    Exec(S("UPDATE INUIT SET IU_GEZINSOUDSTE = '+' WHERE IU_ID = 4"));
    auto* tab = OpenTab(1, 4);
    ASSERT_NE(tab, nullptr);
    // The action is started from the younger child, who wrongly holds the mark. It has to be taken
    // from enrolment 4 and given to 5, so it works on the family and not just on the current row.
    Trigger(tab, "AOudste");
    EXPECT_EQ(Rows(S("SELECT IU_ID, IU_GEZINSOUDSTE FROM INUIT WHERE IU_ID IN (4, 5) ORDER BY IU_ID")),
              (QStringList{S("4|-"), S("5|+")}));
    // The open tab must show the new value as well, without a Refresh from the test.
    EXPECT_EQ(tab->CDSLeerlingInUit()->FieldByName(S("IU_GEZINSOUDSTE"))->AsString(), S("-"));
}

TEST_F(InschrijvingenTest, TheDidditActionQueuesTheEnrolment)
{
    // The secondary school is linked to the platform.
    Exec(S("UPDATE INSTELLING SET IS_DIDDITKEY = 'sleutel-2' WHERE IS_ID = 2"));
    // The key of the institution is stored before the tab is opened, because whether the action is
    // enabled depends on it.
    auto* tab = OpenTab(2, 16);
    ASSERT_NE(tab, nullptr);
    Trigger(tab, "ADiddit");
    EXPECT_EQ(FDialogs.Last().Text,
              S("Synchronisatie actie is aangemaakt om deze leerling op te sturen naar Diddit in deze instelling"));
    // The queue must hold exactly this one row, with 16 as the source and institution 2 as the
    // extra number.
    EXPECT_EQ(Rows(S("SELECT SQA_ACTION, SQA_SOURCETYPE, SQA_SOURCE_FK, SQA_EXTRAINT1 FROM SYNCQUEUEACTION")),
              QStringList{S("U|9|16|2")});
    // The primary school has no link with the platform.
    auto* andere = OpenTab(1, 1);
    EXPECT_FALSE(andere->Action(S("ADiddit"))->isEnabled());
}

TEST_F(InschrijvingenTest, TheUndoneWithdrawalReopensTheEnrolment)
{
    auto* tab = OpenTab(2, 8);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->CDSLeerlingInUit()->Locate(S("IU_ID"), 8));
    // One button serves both directions, and its text follows the state of the current enrolment.
    // After the undo it reads "Uitschrijven" again.
    EXPECT_EQ(Child<QPushButton>(tab, "BUitschrijven")->text(), S("Uitschrijving ongedaan maken"));
    Trigger(tab, "AUitschrijvingOngedaan");
    // Reopening does more than restore the open end: reason and situation go back to the codes NVT
    // and 00 and are not left NULL.
    EXPECT_EQ(Rows(S("SELECT IU_DATUMUITSCHRIJVING, IU_REDENUITSCHRIJVING_FKP, IU_SITUATIENAUITSCHRIJVING_FKP FROM INUIT "
                     "WHERE IU_ID = 8")),
              QStringList{S("2999-06-30|%1|%2").arg(CodeID("RDUI", "NVT")).arg(CodeID("SNUI", "00"))});
    EXPECT_EQ(Child<QPushButton>(tab, "BUitschrijven")->text(), S("Uitschrijven"));
    // With the enrolment open again, the end date can no longer be typed directly.
    EXPECT_TRUE(Child<QLineEdit>(tab, "EIU_DATUMUITSCHRIJVING")->isReadOnly());
}

TEST_F(InschrijvingenTest, TheServerRefusesEnrolmentWritesOfAUserWhoMayNotEditThePupil)
{
    // The database keeps users to the pupils of their own institutions; this
    // user has the tab's rights but no institution.
    Exec(S("UPDATE PARMTAB SET P_EXTRA = '1' WHERE P_TYPE = 'DBPAR' AND P_CODE = 'LLBAES'"));
    FServer.CreateUser(S("secretaris"), {{S("TInUitschrijvingForm"), 15}});
    const auto verbinding = FServer.Login(S("secretaris"));
    // The dataset is opened on the user's own connection and no form is involved, so a refusal can
    // only come from the server.
    TQumoClientDataSet inschrijvingen(S("DSPLeerlingInUit"), verbinding);
    // The pupil is set before the opening, since the provider selects the enrolments by this
    // parameter.
    inschrijvingen.ParamByName(S("LL_ID"))->SetValue(13);
    inschrijvingen.Open();
    inschrijvingen.Edit();
    inschrijvingen.FieldByName(S("IU_KASTNUMMER"))->SetAsString(S("K12"));
    EXPECT_ANY_THROW(inschrijvingen.Post());
    // The exception alone is not enough: the column must still be NULL, so nothing was written
    // before the refusal.
    EXPECT_TRUE(Value(S("SELECT IU_KASTNUMMER FROM INUIT WHERE IU_ID = 13")).isNull());
    // Removing through the job is a second way to write and needs its own check. It runs through
    // the user's connection and not through the fixture's session.
    EXPECT_ANY_THROW(verbinding->Server().ExecuteJob(TInUitschrijvingForm::JobAnnuleren, -1, QVariantList{13, 1}));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_ID = 13")).toInt(), 1);
}

TEST_F(InschrijvingenTest, TheSettingsKeepThePrintChoices)
{
    auto* tab = OpenTab(1, 1);
    ASSERT_NE(tab, nullptr);
    // These four are the choices of a tab for which nothing has been saved yet.
    EXPECT_TRUE(tab->FAttestuit);
    EXPECT_FALSE(tab->FCAttest);
    EXPECT_TRUE(tab->FRegFiche);
    EXPECT_FALSE(tab->FRegFicheDeel);
    // One choice is switched on and one off, so both directions have to survive the saving.
    tab->FCAttest = true;
    tab->FRegFiche = false;
    tab->SaveFormSettings();
    // The first tab is gone before the second is made, so the values can only come from the stored
    // settings and not from a form still alive.
    delete tab;
    auto* weer = OpenTab(1, 1);
    weer->RestoreFormSettings();
    EXPECT_TRUE(weer->FCAttest);
    EXPECT_FALSE(weer->FRegFiche);
}

TEST_F(UitschrijvenTest, TheRegisterReminderLooksAtTheSchoolYearThatFollowsByItsDates)
{
    // This case was made before the demo school got the school year 2027.
    Demojaren::ZonderSchooljaar2027([this](const QString& sql) { Exec(sql); });
    // The school year after 2026-2027 has an id that is not the next one,
    // and the institution keeps its registration register in it.
    Exec(S("INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_GELDIGVAN, SJ_GELDIGTOT) "
           "VALUES (9, '2027', 'Schooljaar 2027-2028', '2027-09-01', '2028-06-30')"));
    // The reminder depends on this row. Adding one to the id of the current school year would not
    // lead to 9, so the year has to be found by its dates.
    Exec(S("INSERT INTO IROPTIES (IRO_ID, IRO_INSTELLING_FK, IRO_SCHOOLJAAR_FK, IRO_FLAGS) VALUES (91, 2, 9, 0)"));
    auto* tab = OpenTab(2, 14);
    ASSERT_NE(tab, nullptr);
    // Warre's enrolment at the primary school (the arts school's are listed too).
    ASSERT_TRUE(tab->CDSLeerlingInUit()->Locate(S("IU_ID"), 14));
    tab->ShowDialog = [this](TQumoForm& form) {
        auto* dialog = dynamic_cast<TUitschrijvingsform*>(&form);
        EXPECT_NE(dialog, nullptr);
        if (dialog == nullptr)
            return int(mrCancel);
        Kies(Child<QComboBox>(dialog, "CBReden"), S("Verhuis"));
        Kies(Child<QComboBox>(dialog, "CBSituatie"), S("Ingeschreven in een andere school"));
        // The date lies in 2026-2027, and the year that follows it is the one starting on
        // 2027-09-01 with id 9.
        dialog->SetDatum(QDate(2026, 10, 15));
        Child<QCheckBox>(dialog, "CBOphalenSecundair")->setChecked(false);
        // This comes after SetDatum, which ticks boxes itself: 15 October would turn an attest on
        // again. With no prints and no fetch, the reminder is the last dialog shown.
        for (QCheckBox* box : {dialog->CBAttestUit(), dialog->CBCAttest(), dialog->CBRegFiche(), dialog->CBRegFicheDeel()})
            box->setChecked(false);
        dialog->BOKClick();
        return dialog->ModalResult();
    };
    Trigger(tab, "AUitschrijving");
    EXPECT_EQ(Cell(S("SELECT IU_DATUMUITSCHRIJVING FROM INUIT WHERE IU_ID = 14")), S("2026-10-15"));
    EXPECT_EQ(FDialogs.Last().Text, S("Het inschrijvingsregister moet waarschijnlijk\r\nnog aangepast en bijgewerkt worden."));
    // The choices of the dialog are kept for the next withdrawal.
    EXPECT_FALSE(tab->FAttestuit);
    EXPECT_FALSE(tab->FRegFiche);
}

TEST_F(InschrijvingenTest, ThePrintsRenderWithTheirParameters)
{
    auto* tab = OpenTab(2, 13);
    ASSERT_NE(tab, nullptr);
    QStringList params;
    // Keeps the parameters of the latest print only. The checks after an export therefore always
    // speak of that export, and they must come before the next one.
    tab->OnGetPrintParams = [&](TQumoForm&, QStringList& p) { params = p; };
    QTemporaryDir out;
    const QString overzicht = out.filePath(S("overzicht.pdf"));
    tab->ReportExport(S("Overzicht inschrijvingen"), S("PDF"), overzicht, false);
    const QString text = Pdftext::Text(overzicht);
    EXPECT_TRUE(text.contains(S("2500001"))) << text.toStdString();
    // No registration form has been printed on this tab yet, so there is no job and -1 is passed.
    EXPECT_TRUE(params.contains(S("JobID=-1"))) << params.join(S(",")).toStdString();
    EXPECT_TRUE(params.contains(S("Duplicaat=0")));

    // A certificate print names its signer (the deputy: directors are left
    // out) and the certificate made for the withdrawal.
    const QString attest = out.filePath(S("attest.pdf"));
    tab->ReportExport(S("C-Attest-Uit"), S("PDF"), attest, false);
    EXPECT_TRUE(QFile::exists(attest));
    EXPECT_TRUE(params.contains(S("IC_ID=3"))) << params.join(S(",")).toStdString();
    // No certificate was made on this tab, hence -1. After a withdrawal GTID() holds a real id, as
    // the withdrawal test shows.
    EXPECT_TRUE(params.contains(S("GT_ID=-1")));

    // Without a signer the print is cancelled.
    Exec(S("UPDATE INSTELLINGCP SET IC_PERSONEEL_FK = NULL WHERE IC_ID = 3"));
    // The refusal is raised inside the export. RunUserAction turns it into a message, as for a
    // user, where a direct call would let it reach the test.
    tab->RunUserAction([&] { tab->ReportExport(S("Attest van uitschrijving tijdens het schooljaar"), S("PDF"),
                                               out.filePath(S("geen.pdf")), false); });
    EXPECT_EQ(FDialogs.Last().Text, S("Er is geen studiebewijs ondertekenaar. Het afdrukken is geannuleerd"));
    // The check for a signer comes before the output, so not even an empty file may be left
    // behind.
    EXPECT_FALSE(QFile::exists(out.filePath(S("geen.pdf"))));

    // The registration form takes a job (80) for the enrolment and the
    // reference date: the work date within the enrolment.
    EXPECT_EQ(tab->Referentiedatum(), QDate(2026, 12, 17));
    const QString fiche = out.filePath(S("fiche.pdf"));
    tab->ReportExport(S("Registratiefiche voltijds"), S("PDF"), fiche, false);
    EXPECT_TRUE(QFile::exists(fiche));
    ASSERT_GT(tab->JobIDRegistratiefiche(), 0);
    EXPECT_TRUE(params.contains(S("JobID=%1").arg(tab->JobIDRegistratiefiche()))) << params.join(S(",")).toStdString();
    // The date travels in the job and no signer is needed, so neither of the two may appear among
    // the parameters.
    EXPECT_FALSE(params.join(S(",")).contains(S("werkdatum=")));
    EXPECT_FALSE(params.join(S(",")).contains(S("IC_ID=")));
    EXPECT_EQ(Rows(S("SELECT J_INTEGER2, J_DATE6 FROM JOBDATA WHERE J_JOBTYPE = 80 AND J_TYPERECORD = 1 AND J_JOBID = %1")
                       .arg(tab->JobIDRegistratiefiche())),
              QStringList{S("13|2026-12-17")});
    // A second print cleans the first job.
    const int eerste = tab->JobIDRegistratiefiche();
    tab->ReportExport(S("Registratiefiche deeltijds"), S("PDF"), out.filePath(S("deel.pdf")), false);
    EXPECT_NE(tab->JobIDRegistratiefiche(), eerste);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 80 AND J_JOBID = %1").arg(eerste)).toInt(), 0);
    // Moves the start past the work date, so the start is taken. The second update ends the
    // enrolment before the work date, and then the end, 2026-06-30, is taken: the date is kept
    // within the enrolment.
    Exec(S("UPDATE INUIT SET IU_DATUMINSCHRIJVING = '2027-01-10' WHERE IU_ID = 13"));
    tab->CDSLeerlingInUit()->Refresh();
    EXPECT_EQ(tab->Referentiedatum(), QDate(2027, 1, 10));
    Exec(S("UPDATE INUIT SET IU_DATUMINSCHRIJVING = '2025-09-01', IU_DATUMUITSCHRIJVING = '2026-06-30' WHERE IU_ID = 13"));
    tab->CDSLeerlingInUit()->Refresh();
    EXPECT_EQ(tab->Referentiedatum(), QDate(2026, 6, 30));
}

TEST_F(InschrijvingenTest, TheDirectDebitAccountIsCheckedAndBlanksEmptyIt)
{
    auto* tab = OpenTab(2, 16);
    ASSERT_NE(tab, nullptr);
    auto* rekening = Child<QLineEdit>(tab, "EIU_DOMICILIERING");
    // The last two digits check the first ten: 0000000011 leaves 11 modulo 97, so 12 is refused
    // and the number ending in 11 below is accepted.
    Typing::Type(rekening, S("000000001112"));
    EXPECT_EQ(FDialogs.Last().Text, S("Ongeldig domicilieringsnummer"));
    tab->CancelRecord();
    Typing::Type(rekening, S("000000001111"));
    ASSERT_TRUE(tab->PostRecord()) << FDialogs.Texts().join(S(" | ")).toStdString();
    // The table holds the twelve bare digits, while the editor groups them as 3-7-2 with dashes.
    EXPECT_EQ(Cell(S("SELECT IU_DOMICILIERING FROM INUIT WHERE IU_ID = 16")), S("000000001111"));
    EXPECT_EQ(rekening->text(), S("000-0000011-11"));
    Typing::Type(rekening, QString());
    ASSERT_TRUE(tab->PostRecord());
    // An emptied account must be stored as NULL. Cell() would not tell that from an empty text, so
    // the value itself is tested.
    EXPECT_TRUE(Value(S("SELECT IU_DOMICILIERING FROM INUIT WHERE IU_ID = 16")).isNull());
}

TEST_F(InschrijvingenTest, ALaterEnrolmentDateShowsTheCareersItRemovesAndCancelPutsTheDateBack)
{
    // Pupil 13's enrolment has careers in 2025-2026 and 2026-2027.
    auto* tab = OpenTab(2, 13);
    ASSERT_NE(tab, nullptr);
    // The hook reads this by reference, so the same hook answers Cancel the first time and OK the
    // second.
    int antwoord = mrCancel;
    QStringList getoond;
    tab->ShowDialog = [&](TQumoForm& dialog) {
        EXPECT_EQ(dialog.ClassName(), S("TLeerlingLBForm"));
        EXPECT_EQ(dialog.Caption(), S("Leerling loopbanen verwijderen"));
        getoond << dialog.ClassName();
        return antwoord;
    };
    auto* datum = Child<QLineEdit>(tab, "EIU_DATUMINSCHRIJVING");
    // The new date lies after the whole of 2025-2026, so the careers of that year would fall
    // outside the enrolment and the dialog has to show them.
    Typing::Type(datum, S("15/09/2026"));
    EXPECT_EQ(getoond.size(), 1);
    EXPECT_EQ(tab->CDSLeerlingInUit()->FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate(), QDate(2025, 9, 1));
    antwoord = mrOk;
    Typing::Type(datum, S("15/09/2026"));
    EXPECT_EQ(getoond.size(), 2);
    // The date is now accepted in the record being edited, which is then cancelled. The last part
    // of the test therefore starts again from 1 September 2025.
    EXPECT_EQ(tab->CDSLeerlingInUit()->FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate(), QDate(2026, 9, 15));
    tab->CancelRecord();
    // An earlier date removes nothing and asks nothing.
    Typing::Type(datum, S("25/08/2025"));
    EXPECT_EQ(getoond.size(), 2);
    tab->CancelRecord();
}

TEST_F(InschrijvingenTest, TwoRegisterNumbersOfThePupilInTheSchoolAreReportedAfterTheSave)
{
    // A second enrolment of the same pupil in the same school with another number, 2400014 beside
    // 2500002. It has ended, so the check also looks at former enrolments.
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, "
           "IU_STAMBOEKNUMMER) VALUES (90, 14, 2, '2024-09-01', '2025-06-30', '2400014')"));
    auto* tab = OpenTab(2, 14);
    ASSERT_NE(tab, nullptr);
    // Warre's enrolment at the primary school (the arts school's are listed too).
    ASSERT_TRUE(tab->CDSLeerlingInUit()->Locate(S("IU_ID"), 14));
    ASSERT_TRUE(tab->CDSLeerlingInUit()->Locate(S("IU_ID"), 14));
    // Any change will do, as long as there is something to post. The numbers themselves are left
    // alone, so the message comes from the save and not from the number editor.
    Typing::Type(Child<QLineEdit>(tab, "EIU_KASTNUMMER"), S("K7"));
    ASSERT_TRUE(tab->PostRecord());
    EXPECT_TRUE(FDialogs.Texts().contains(
        S("Er komen 2 of meer stamboeknummers voor \r\nin de instelling voor de leerling (2500002 en 2400014)")))
        << FDialogs.Texts().join(S(" | ")).toStdString();
}

TEST_F(InschrijvingenTest, TheDepartmentActionsNeedTheListsSchoolAndNoBoardingSchool)
{
    auto* tab = OpenTab(2, 13);
    ASSERT_NE(tab, nullptr);
    for (const char* action : {"ADiscComm", "ARPIns", "AOphalenSchoolloopbanen", "AOphalenStudiebewijzen"})
        EXPECT_TRUE(tab->Action(S(action))->isEnabled()) << action;
    // TypeSchool() gives a reference to a shared setting, so this assignment reaches beyond the
    // tab. It is put back below before the next tab is opened.
    Adminprefs::TypeSchool() = tsInternaat;
    // The actions are judged again when the record is reread; changing the setting alone is not
    // relied on.
    tab->CDSLeerlingInUit()->Refresh();
    for (const char* action : {"ADiscComm", "ARPIns", "AOphalenSchoolloopbanen", "AOphalenStudiebewijzen"})
        EXPECT_FALSE(tab->Action(S(action))->isEnabled()) << action;
    Adminprefs::TypeSchool() = tsSecundaireSchool;
    // Pupil 7's enrolment in the primary school is not of the list's school.
    auto* ander = OpenTab(2, 7);
    ASSERT_TRUE(ander->CDSLeerlingInUit()->Locate(S("IU_ID"), 7));
    EXPECT_FALSE(ander->Action(S("ADiscComm"))->isEnabled());
    // Moving to the enrolment in the list's own school is enough to enable the action, without
    // reopening or refreshing the tab.
    ASSERT_TRUE(ander->CDSLeerlingInUit()->Locate(S("IU_ID"), 21));
    EXPECT_TRUE(ander->Action(S("ADiscComm"))->isEnabled());
}

TEST_F(InschrijvingenTest, TheRecordIsDescribedWithThePupilAndTheSearchVariantHasItsOwnCaption)
{
    auto* tab = OpenTab(2, 13);
    ASSERT_NE(tab, nullptr);
    // The school part is read from the table, so the expectation covers how the description is put
    // together and not the name of the demo school.
    const QString school = Cell(S("SELECT SC_INSTELLINGSNUMMER || ' ' || SC_NAAM FROM SCHOOL WHERE SC_ID = 2"));
    EXPECT_EQ(tab->RecordDescription(*tab->CDSLeerlingInUit()),
              S("Ella Vermeulen : 01/09/2025 - 30/06/2999 : ") + school);
    EXPECT_EQ(tab->Caption(), S("LL Steekkaart Inschrijvingen"));
    EXPECT_EQ(tab->TabCaption(), S("Inschrijvingen"));

    auto* zoeken = dynamic_cast<TSearchInUitschrijvingForm*>(
        FormManager().CreateForm(nullptr, S("TSearchInUitschrijvingForm"), nullptr, FServer.Connection()));
    ASSERT_NE(zoeken, nullptr);
    EXPECT_EQ(zoeken->Caption(), S("Zoeken Leerling Inschrijvingen"));
    // Fatal, because first() on an empty list is not allowed.
    ASSERT_EQ(zoeken->FormLinks().size(), 1);
    EXPECT_EQ(zoeken->FormLinks().first().FormClassName, S("TSearchInUitVrijVeldForm"));
}

} // namespace
