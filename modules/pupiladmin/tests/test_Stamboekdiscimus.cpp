// Register numbers, the removal of records from the department's pupil
// register and the disciplinary reports, on the demo school: the two
// register-number screens under "Stamboekregister" with jobs 312 and 85 and
// their prints, the removal wizards walking the records through the server's
// link to a loopback stand-in of the register, and the disciplinary tab of
// the pupil lists with its checks and department actions.

#include "Dlgdepartementcalls.h"
#include "Frmdiscimusverwijderwizard.h"
#include "Frmleerlingfiche.h"
#include "Frmlldiscimustuchtmelding.h"
#include "Frmllbrowseinstellingen.h"
#include "Frmllbrowseleerlingen.h"
#include "Frmstamboekcontrole.h"
#include "Frmstamboektoekennen.h"
#include "Regpupiladmin.h"
#include "rtl/Literal.h"

#include "Discimuslink.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Peerprocess.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "net/Restclient.h"
#include "rtl/Rtlerrors.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "Testpaths.h"

#include <QAction>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QApplication>

namespace {

// Shared ground for the tests on register numbers, removals and disciplinary reports. Results are
// mostly checked twice: in the screen's own dataset with Values, and in the database with OnServer
// and Count, so a change that stays in the client does not pass for one that was stored.
class StamboekDiscimusTest : public TModuleTest
{
protected:
    StamboekDiscimusTest() : TModuleTest("StamboekDiscimusTest") {}

    void SetUp() override
    {
        // The base fixture goes first; Register then gives the form manager this module's forms,
        // which the tests open by class name.
        TModuleTest::SetUp();
        Regpupiladmin::Register(FormManager());
    }

    // Reads through the server's own session, past the client datasets, so edits that were not
    // applied do not show. It gives the first column of the first row; a missing row gives an
    // invalid QVariant. After toString() that looks the same as an SQL NULL: an empty string.
    QVariant OnServer(const QString& sql)
    {
        QSqlQuery q = FServer.Session()->Exec(sql);
        return q.next() ? q.value(0) : QVariant();
    }
    // The statement becomes a subquery, so callers pass a plain SELECT and get its number of rows
    // back.
    int Count(const QString& sql) { return OnServer(S("SELECT COUNT(*) FROM (") + sql + S(") X")).toInt(); }

    // A screen of the register list, opened on institution `instelling` as
    // the list's link opens it.
    template <class T>
    T* OpenOpInstelling(int instelling)
    {
        return OpenFromList<T>("TLLStamBrowseISForm", "IS_ID", instelling);
    }

    // Walks the dataset in its own order, so comparing with a list also checks the sorting. The
    // cursor is left at the end: use Locate before reading or editing a particular row afterwards.
    static QStringList Values(TDataSet& dataSet, const char* field)
    {
        QStringList values;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            values << dataSet.FieldByName(S(field))->AsString();
        return values;
    }

    // The enrolments 21 to 26 (1 September 2026) lie ahead.
    void ZomerVakantie() { FServer.Server().SetServerDateTime(QDateTime(QDate(2026, 8, 15), QTime(10, 0))); }
};

// --- register numbers -----------------------------------------------------------------

TEST_F(StamboekDiscimusTest, PreparingTwiceCleansTheFirstJobAndTheChoiceOfDatesCounts)
{
    // Set before the screen opens, so that opening and preparing both take place on 15 August
    // 2026, seventeen days before the enrolments start.
    ZomerVakantie();
    auto* form = OpenOpInstelling<TStamboekToekennenForm>(2);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("LL Stamboek nummers toekennen"));
    Trigger(form, "AVoorbereiden");
    // Kept to compare with the second job. A prepared job has a positive number; without a job
    // JobID() is -1, as the check after cancelling shows.
    const int eerste = form->JobID();
    ASSERT_GT(eerste, 0);
    EXPECT_EQ(Values(*form->CDSDiscimusStamboekSelectLeerlingen, "J_LONGTEXT1"),
              (QStringList{"Claes", "De Smet", "Dubois", "Goossens", "Hermans", "Wouters"}));
    // While a job is prepared, the institution and the choice of dates are locked, so the rows
    // listed keep matching the selection shown above them.
    EXPECT_FALSE(form->findChild<TQumoLookupEdit*>(S("LEInstelling"))->isEnabled());
    EXPECT_FALSE(form->findChild<QRadioButton*>(S("RBVerstreken"))->isEnabled());

    // Prepared again without cancelling first: the screen itself has to remove the rows of the job
    // it replaces.
    Trigger(form, "AVoorbereiden");
    const int tweede = form->JobID();
    EXPECT_NE(tweede, eerste);
    EXPECT_EQ(Count(S("SELECT J_ID FROM JOBDATA WHERE J_JOBTYPE = 312 AND J_JOBID = %1").arg(eerste)), 0);
    // Six rows with the new number, not twelve: the list was replaced and not added to.
    EXPECT_EQ(Values(*form->CDSDiscimusStamboekSelectLeerlingen, "J_JOBID"), QStringList(6, QString::number(tweede)));

    // Cancelling frees the choice; the past enrolments without a number are
    // Vic Lambrechts's of the first year only.
    Trigger(form, "AAnnuleren");
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_EQ(Count(S("SELECT J_ID FROM JOBDATA WHERE J_JOBTYPE = 312")), 0);
    // Switched after the cancel, when the choice is free again; the next preparation reads it.
    form->findChild<QRadioButton*>(S("RBVerstreken"))->setChecked(true);
    Trigger(form, "AVoorbereiden");
    EXPECT_EQ(Values(*form->CDSDiscimusStamboekSelectLeerlingen, "J_LONGTEXT1"), QStringList{"Lambrechts"});
    // If JobData() held no list, toList() would be empty and value(1) invalid, which converts to
    // 0. The check then fails without reading out of range.
    EXPECT_EQ(form->JobData().toList().value(1).toInt(), 1);
    // Closed with a job still prepared. This is the third way a job ends, after preparing again
    // and cancelling, and it too leaves no rows of type 312 behind.
    form->close();
    EXPECT_EQ(Count(S("SELECT J_ID FROM JOBDATA WHERE J_JOBTYPE = 312")), 0);
}

TEST_F(StamboekDiscimusTest, SelectingNothingAssignsNothing)
{
    ZomerVakantie();
    auto* form = OpenOpInstelling<TStamboekToekennenForm>(2);
    Trigger(form, "AVoorbereiden");
    Trigger(form, "ASelectieNiets");
    // One apply reached the server.
    EXPECT_EQ(Count(S("SELECT J_ID FROM JOBDATA WHERE J_JOBTYPE = 312 AND J_BOOLEAN1 = '+'")), 0);
    // Runs with six rows in the job and none ticked, so the enrolments 21 to 26 must all stay
    // without a number.
    Trigger(form, "AToekennen");
    EXPECT_EQ(Count(S("SELECT IU_ID FROM INUIT WHERE IU_ID BETWEEN 21 AND 26 AND IU_STAMBOEKNUMMER IS NOT NULL")), 0);
    // After assigning, the user may prepare again, but the institution stays locked because the
    // job and its rows still exist.
    EXPECT_TRUE(Enabled(form, "AVoorbereiden"));
    EXPECT_FALSE(form->findChild<TQumoLookupEdit*>(S("LEInstelling"))->isEnabled()) << "until Annuleren";
    // The job outlives the assignment: its six rows can still be ticked, and the ticks are counted
    // in the database.
    Trigger(form, "ASelectieAlles");
    EXPECT_EQ(Count(S("SELECT J_ID FROM JOBDATA WHERE J_JOBTYPE = 312 AND J_BOOLEAN1 = '+'")), 6);
}

TEST_F(StamboekDiscimusTest, AssigningTakesAnEarlierNumberOfThePupilElseTheNextFreeOne)
{
    ZomerVakantie();
    // Marie Claes was in the school before, with her own number.
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, "
           "IU_STAMBOEKNUMMER) VALUES (90, 7, 2, '2023-09-01', '2024-06-30', '2300077')"));
    // Row 90 above gives pupil 7 a closed enrolment with number 2300077 in the same school. Her
    // new enrolment 21 should take that number over.
    auto* form = OpenOpInstelling<TStamboekToekennenForm>(2);
    Trigger(form, "AVoorbereiden");
    TQumoClientDataSet* rijen = form->CDSDiscimusStamboekSelectLeerlingen;
    ASSERT_TRUE(rijen->Locate(S("J_LONGTEXT1"), S("Hermans")));
    // There is no Post after this edit. The tick is still pending when AToekennen starts, and
    // enrolment 26 staying without a number shows that the action takes the pending change along.
    rijen->Edit();
    rijen->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("-"));
    Trigger(form, "AToekennen");
    // Reads the number from the database, so the checks below do not depend on what the list
    // shows.
    const auto nummer = [&](int iu) {
        return OnServer(S("SELECT IU_STAMBOEKNUMMER FROM INUIT WHERE IU_ID = %1").arg(iu)).toString();
    };
    EXPECT_EQ(nummer(21), S("2300077"));
    // New numbers follow the order of the list by name, not of IU_ID: De Smet 2500006, Dubois
    // 2500007, Goossens 2500008, Wouters 2500009. Claes reuses her own number and Hermans is
    // skipped, and neither uses up a number, so the series has no gap.
    EXPECT_EQ(nummer(24), S("2500006")); // De Smet
    EXPECT_EQ(nummer(25), S("2500007")); // Dubois
    EXPECT_EQ(nummer(22), S("2500008")); // Goossens
    EXPECT_EQ(nummer(23), S("2500009")); // Wouters
    EXPECT_EQ(nummer(26), QString());    // Hermans, not ticked
    // The same dataset is searched without preparing again: assigning must also refresh the rows
    // on screen with the number and an explanation. The date in that text is the start of the
    // earlier enrolment, 2023-09-01.
    ASSERT_TRUE(rijen->Locate(S("J_LONGTEXT1"), S("Claes")));
    EXPECT_EQ(rijen->FieldByName(S("J_SHORTTEXT2"))->AsString(), S("2300077"));
    EXPECT_EQ(rijen->FieldByName(S("J_EXTRALONGTEXT1"))->AsString(),
              S("Stamboeknummer 2300077 overgenomen van de inschrijving van 01/09/2023"));
    ASSERT_TRUE(rijen->Locate(S("J_LONGTEXT1"), S("Goossens")));
    EXPECT_EQ(rijen->FieldByName(S("J_EXTRALONGTEXT1"))->AsString(), S("Nieuw stamboeknummer 2500008 toegekend"));
    EXPECT_EQ(rijen->FieldByName(S("LL_ID"))->AsInteger(), 8);

    // The print shows the rows with their numbers and takes the job.
    QStringList params;
    // The handler fills a local variable by reference, so it may run only while this test body
    // does. The export finishes before ReportExport returns, as the file is read straight after
    // it.
    form->OnGetPrintParams = [&](TQumoForm&, QStringList& p) { params = p; };
    QTemporaryDir out;
    const QString file = out.filePath(S("toekennen.pdf"));
    form->ReportExport(S("Overzicht van de gegevens"), S("PDF"), file, false);
    const QString text = Pdftext::Text(file);
    EXPECT_TRUE(text.contains(S("Goossens"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("2500008"))) << text.toStdString();
    EXPECT_TRUE(params.contains(S("JOBID=%1").arg(form->JobID()))) << params.join(S(",")).toStdString();
    EXPECT_TRUE(params.contains(S("JOBTYPE=312")));
    EXPECT_TRUE(params.contains(S("IS_ID=2")));
}

TEST_F(StamboekDiscimusTest, TheControlCountsSuspiciousNumbersOrSaysThereAreNone)
{
    // The control screen works on job type 85 and fetches in one step, with no separate
    // preparation.
    auto* form = OpenOpInstelling<TStamboekControleForm>(2);
    ASSERT_NE(form, nullptr);
    Trigger(form, "AOphalen");
    EXPECT_EQ(FDialogs.Last().Text, S("Nakijken stamboeknummers compleet.\r\nEr werden 3 mogelijke fouten gevonden."));
    // Shared by Kobe Pauwels and Hanne Verstraete, and Zita Van Damme's is
    // too short.
    EXPECT_EQ(Values(*form->CDSStamboekControle, "IU_ID"), (QStringList{"18", "19", "17"}));
    // A pupil with two different numbers in the school.
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, "
           "IU_STAMBOEKNUMMER) VALUES (90, 14, 2, '2024-09-01', '2025-06-30', '2400014')"));
    // Unlike preparing an assignment, fetching again keeps the job number and refills the same
    // job.
    const int job = form->JobID();
    Trigger(form, "AOphalen");
    EXPECT_EQ(form->JobID(), job);
    // One inserted row raises the count by two, from 3 to 5: a pupil with conflicting numbers is
    // not counted for the new enrolment alone.
    EXPECT_EQ(FDialogs.Last().Text, S("Nakijken stamboeknummers compleet.\r\nEr werden 5 mogelijke fouten gevonden."));
    form->close();
    EXPECT_EQ(Count(S("SELECT J_ID FROM JOBDATA WHERE J_JOBTYPE = 85")), 0);

    // The primary school has no numbers at all: nothing wrong, and the
    // empty list still prints.
    auto* basis = OpenOpInstelling<TStamboekControleForm>(1);
    Trigger(basis, "AOphalen");
    EXPECT_EQ(FDialogs.Last().Text, S("Nakijken stamboeknummers compleet.\r\nEr werden geen fouten gevonden."));
    // Open and empty is a different state from closed. The list has to stay open with no rows for
    // the empty report to print.
    EXPECT_TRUE(basis->CDSStamboekControle->Active());
    EXPECT_TRUE(basis->CDSStamboekControle->IsEmpty());
    QStringList params;
    basis->OnGetPrintParams = [&](TQumoForm&, QStringList& p) { params = p; };
    QTemporaryDir out;
    basis->ReportExport(S("Overzicht foute stamboeknummers"), S("PDF"), out.filePath(S("fout.pdf")), false);
    EXPECT_TRUE(QFile::exists(out.filePath(S("fout.pdf"))));
    // The comparison is case-sensitive, and this report takes "jobid" and "IS_ID2" where the
    // assignment report takes "JOBID" and "IS_ID".
    EXPECT_TRUE(params.contains(S("jobid=%1").arg(basis->JobID()))) << params.join(S(",")).toStdString();
    EXPECT_TRUE(params.contains(S("IS_ID2=1")));
}

// --- removal from the pupil register --------------------------------------------------------

class DiscimusVerwijderTest : public StamboekDiscimusTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first because the settings below are written to its server.
        StamboekDiscimusTest::SetUp();
        QString error;
        // Started before the settings are written, since the address and the certificate file come
        // from the running peer. A fatal failure here makes GoogleTest skip the test body.
        ASSERT_TRUE(FPeer.Start(Testpaths::Path(Testpaths::DataDir, "/discimus_peer.py"), {}, error)) << error.toStdString();
        QFile token(FDir.filePath(S("token")));
        ASSERT_TRUE(token.open(QIODevice::WriteOnly));
        // The file ends in a newline, as a file written by hand would. The header checked in
        // TheRegisterHearsTheTokenAndTheRecord has none, so whoever reads the file must trim it.
        token.write("proef-token-123\n");
        // Closing writes out the buffer, so the complete token is on disk before the server is
        // told where to find it.
        token.close();
        FServer.Server().SetServerSetting(S("DiscimusLinkURL"), FPeer.Base());
        FServer.Server().SetServerSetting(S("DiscimusLinkCAFile"), FPeer.CertFile());
        FServer.Server().SetServerSetting(S("DiscimusLinkTokenFile"), token.fileName());
    }

    // Ella Vermeulen's wizard, fetched.
    TLeerlingUitDiscimusWizardForm* Wizard()
    {
        // EXPECT is used because an ASSERT macro needs a function that returns void. Init must
        // precede AGetDeleteData, which fetches the records of the pupil set there.
        auto* wizard = dynamic_cast<TLeerlingUitDiscimusWizardForm*>(
            FormManager().CreateForm(nullptr, S("TLeerlingUitDiscimusWizardForm"), nullptr, FServer.Connection()));
        EXPECT_NE(wizard, nullptr);
        wizard->Init(DMQumo(), 13, 2, 2, S("Ella Vermeulen (12051112345)"));
        Trigger(wizard, "AGetDeleteData");
        return wizard;
    }

    void Weiger(const QString& sleutel)
    {
        TQumoRestClient client;
        client.SetCAFile(FPeer.CertFile());
        QJsonObject o{{"sleutel", sleutel}, {"status", 409}, {"melding", "Sleutel is in gebruik"}};
        client.Post(FPeer.Base() + S("/__weiger"), QJsonDocument(o).toJson(), S("application/json"));
    }

    // Gives the removed keys in the order in which the register received them. Requests() hands
    // over what has come in and empties its list, so a second call gives nothing: keep the result
    // if it is needed more than once.
    QStringList Verwijderd()
    {
        QStringList sleutels;
        for (const QJsonObject& request : FPeer.Requests())
            sleutels << request.value(S("body")).toObject().value(S("sleutel")).toString();
        return sleutels;
    }

    THttpsTestPeer FPeer;
    // Holds the token file whose path the server was given, so it has to last as long as the test.
    QTemporaryDir FDir;
};

TEST_F(DiscimusVerwijderTest, TheWalkRemovesTheKindsFromTheHighestDownWithItsProgress)
{
    // Ella has four records, one of each kind. The list shows the kinds from 0 up, while the walk
    // goes from 9 down to 0, so the registered person is removed last, after the records that hang
    // on him.
    TLeerlingUitDiscimusWizardForm* wizard = Wizard();
    EXPECT_EQ(wizard->findChild<QLabel*>(S("LInstelling"))->text(), S("SMZ - 023456 - Sint-Michiels"));
    EXPECT_EQ(Values(*wizard->CDSJobData, "Grouping"),
              (QStringList{"0 - Geregistreerd persoon", "1 - Inschrijving", "8 - Tuchtmeldingen", "9 - Ondersteuningen"}));
    QStringList voortgang;
    // Collects the progress texts during the walk. The first number counts the four kinds and the
    // second the rows within a kind, here 1/1 each time.
    wizard->OnVoortgang = [&](TDiscimusVerwijderWizardBase& w) {
        voortgang << w.TotaleVoortgangText() + S(" | ") + w.DetailVoortgangText();
    };
    Trigger(wizard, "AStartDelete");
    EXPECT_EQ(voortgang, (QStringList{"Totale voortgang 1/4 | Ondersteuningen 1/1", "Totale voortgang 2/4 | Tuchtmeldingen 1/1",
                                      "Totale voortgang 3/4 | Inschrijving 1/1",
                                      "Totale voortgang 4/4 | Geregistreerd persoon 1/1"}));
    EXPECT_EQ(Verwijderd(), (QStringList{"910013", "810001", "710013", "600013"}));
    // Verwijderd() has just emptied the list of requests, so this shows that nothing arrived after
    // the four removals.
    EXPECT_EQ(FPeer.Requests().size(), 0);
    EXPECT_TRUE(wizard->VerwijderingGeslaagd());
    EXPECT_EQ(FDialogs.Last().Text, S("De leerling is succesvol uit Discimus verwijderd."));
    // After a complete removal the list is closed and both actions are off, so the same walk
    // cannot be started again.
    EXPECT_FALSE(wizard->CDSJobData->Active());
    EXPECT_FALSE(Enabled(wizard, "AGetDeleteData"));
    EXPECT_FALSE(Enabled(wizard, "AStartDelete"));
    // A removal clears ID_ID2 and leaves the row itself in place, which is why the query tests
    // that column.
    EXPECT_EQ(Count(S("SELECT ID_ID FROM DISCIMUSID WHERE ID_LEERLING_FK = 13 AND ID_ID2 IS NOT NULL")), 0);
}

TEST_F(DiscimusVerwijderTest, TheRegisterHearsTheTokenAndTheRecord)
{
    TLeerlingUitDiscimusWizardForm* wizard = Wizard();
    // The stop is triggered from inside the walk, when step 2 is announced. One request has been
    // sent by then, so the progress for a row is reported before its removal is sent.
    wizard->OnVoortgang = [](TDiscimusVerwijderWizardBase& w) {
        if (w.TotaleVoortgangText().startsWith(S("Totale voortgang 2/")))
            w.AStopDelete->trigger();
    };
    Trigger(wizard, "AStartDelete");
    // Stored in a variable because Requests() empties its list when called and several checks
    // follow.
    const QList<QJsonObject> requests = FPeer.Requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.at(0).value(S("target")).toString(), S("/verwijderingen"));
    EXPECT_EQ(requests.at(0).value(S("auth")).toString(), S("Bearer proef-token-123"));
    const QJsonObject body = requests.at(0).value(S("body")).toObject();
    EXPECT_EQ(body.value(S("recordtype")).toInt(), 9);
    // This is the ID_ID of the row in DISCIMUSID, not the key 910013 that travels in "sleutel".
    EXPECT_EQ(body.value(S("discimusId")).toInt(), 104);
    // Sent as text to keep the leading zero; toString() on a JSON number would give an empty
    // string and fail here.
    EXPECT_EQ(body.value(S("instellingsnummer")).toString(), S("023456"));
    // Interrupted: not done, no message of success, the rows left again.
    EXPECT_FALSE(wizard->VerwijderingGeslaagd());
    EXPECT_EQ(FDialogs.Count(), 0);
    // Kind 9 was removed before the stop and is gone from the list. The three others are still
    // there, and both actions are available to go on.
    EXPECT_EQ(Values(*wizard->CDSJobData, "J_TYPERECORD"), (QStringList{"0", "1", "8"}));
    EXPECT_TRUE(Enabled(wizard, "AStartDelete"));
    EXPECT_TRUE(Enabled(wizard, "AGetDeleteData"));
}

TEST_F(DiscimusVerwijderTest, ARefusedRowStopsTheWalkAndTheRowsLeftShowAgain)
{
    // Refuses the second key of the walk, so that one removal succeeds before the refusal.
    Weiger(S("810001"));
    TLeerlingUitDiscimusWizardForm* wizard = Wizard();
    Trigger(wizard, "AStartDelete");
    ASSERT_GE(FDialogs.Count(), 1);
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("Discimus weigerde het verwijderen van sleutel 810001 (409): Sleutel is in gebruik")))
        << FDialogs.Last().Text.toStdString();
    EXPECT_FALSE(wizard->VerwijderingGeslaagd());
    EXPECT_EQ(Values(*wizard->CDSJobData, "J_TYPERECORD"), (QStringList{"0", "1", "8"}));
    // The refused row 103 keeps its key, while row 104, removed just before, stays cleared: a
    // refusal does not undo earlier removals. The kinds 1 and 0 were not reached and are still
    // listed.
    EXPECT_EQ(Count(S("SELECT ID_ID FROM DISCIMUSID WHERE ID_ID = 103 AND ID_ID2 IS NOT NULL")), 1);
    EXPECT_EQ(Count(S("SELECT ID_ID FROM DISCIMUSID WHERE ID_ID = 104 AND ID_ID2 IS NULL")), 1);
}

TEST_F(DiscimusVerwijderTest, NothingToRemoveAndTheArgumentsOfTheClassFunctions)
{
    // Fien Mertens is not known in the register.
    auto* wizard = dynamic_cast<TLeerlingUitDiscimusWizardForm*>(
        FormManager().CreateForm(nullptr, S("TLeerlingUitDiscimusWizardForm"), nullptr, FServer.Connection()));
    wizard->Init(DMQumo(), 5, 1, 1, S("Fien Mertens"));
    Trigger(wizard, "AGetDeleteData");
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("Discimusid van leerling met ID 5"))) << FDialogs.Last().Text.toStdString();
    // Either state will do: a list that was never opened or one that is open without rows.
    EXPECT_TRUE(!wizard->CDSJobData->Active() || wizard->CDSJobData->IsEmpty());
    EXPECT_FALSE(Enabled(wizard, "AStartDelete"));
    // Having nothing to remove counts as success for the class function.
    EXPECT_TRUE(TLeerlingUitDiscimusWizardForm::DeleteLeerling(DMQumo(), 5, 1, 1));

    // The job counter is read before the calls with wrong arguments and compared after them. If it
    // is unchanged, the arguments were refused before a job number was taken.
    const QVariant jobs = OnServer(S("SELECT GEN_WAARDE FROM GENERATORS WHERE GEN_NAAM = 'GEN_JOBID'"));
    // Gives the message of the exception, or an empty string when the call goes through, so a
    // missing check shows up as a text difference.
    const auto fout = [&](const std::function<void()>& call) {
        try {
            call();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    };
    // Zero stands for a missing ID here, and likewise for the institution in the DeleteLeerling
    // call below.
    EXPECT_EQ(fout([&] { TInuitUitDiscimusWizardForm::DeleteInschrijving(DMQumo(), 0); }),
              S("Delete inschrijving heeft IU_ID nodig"));
    EXPECT_EQ(fout([&] { TInuitUitDiscimusWizardForm::DeleteInschrijving(nullptr, 13); }),
              S("Deleteinschrijving heeft datamodule nodig"));
    EXPECT_EQ(fout([&] { TLeerlingUitDiscimusWizardForm::DeleteLeerling(DMQumo(), 13, 0, 2); }),
              S("Delete leerling heeft ISID nodig"));
    EXPECT_EQ(OnServer(S("SELECT GEN_WAARDE FROM GENERATORS WHERE GEN_NAAM = 'GEN_JOBID'")), jobs);
    EXPECT_EQ(FPeer.Requests().size(), 0);

    // The enrolment's own records go; the registered person stays.
    EXPECT_TRUE(TInuitUitDiscimusWizardForm::DeleteInschrijving(DMQumo(), 13));
    // Three keys instead of four: 600013, the registered person, is not sent, and its row 101
    // keeps its key.
    EXPECT_EQ(Verwijderd(), (QStringList{"910013", "810001", "710013"}));
    EXPECT_EQ(Count(S("SELECT ID_ID FROM DISCIMUSID WHERE ID_ID = 101 AND ID_ID2 IS NOT NULL")), 1);
}

TEST_F(DiscimusVerwijderTest, WithoutALinkTheRegisterCannotBeReached)
{
    FServer.Server().SetServerSetting(S("DiscimusLinkURL"), QString());
    try {
        TInuitUitDiscimusWizardForm::DeleteInschrijving(DMQumo(), 13);
        // Reached only if no exception came; without this line a silent success would pass the
        // test.
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(Discimuslink::NietBereikbaarMelding())) << e.Message().toStdString();
    }
    // All four records keep their key: nothing is cleared locally when the register could not be
    // told.
    EXPECT_EQ(Count(S("SELECT ID_ID FROM DISCIMUSID WHERE ID_LEERLING_FK = 13 AND ID_ID2 IS NOT NULL")), 4);
}

TEST_F(DiscimusVerwijderTest, TheEnrolmentWizardRemovesThePersonOnlyForAnAdministrativeMistake)
{
    auto* wizard = dynamic_cast<TInuitUitDiscimusWizardForm*>(
        FormManager().CreateForm(nullptr, S("TInuitUitDiscimusWizardForm"), nullptr, FServer.Connection()));
    ASSERT_NE(wizard, nullptr);
    wizard->Init(DMQumo(), 13);
    EXPECT_EQ(wizard->findChild<QLabel*>(S("LLeerling"))->text(), S("Vermeulen Ella"));
    EXPECT_EQ(wizard->findChild<QLabel*>(S("LInstapdatum"))->text(), S("01/09/2025"));
    EXPECT_EQ(wizard->LLID(), 13);
    EXPECT_EQ(wizard->ISID(), 2);
    EXPECT_FALSE(Enabled(wizard, "AGetDeleteData")) << "no deletion type yet";
    // With type 1 the registered person is in the list too, unlike in the DeleteInschrijving call
    // of the previous tests. Until a type is set, fetching is not possible.
    wizard->SetTypeVerwijdering(1);
    Trigger(wizard, "AGetDeleteData");
    EXPECT_EQ(Values(*wizard->CDSJobData, "IDType"),
              (QStringList{"Leerling - Geregistreerd persoon", "Inschrijving", "Tuchtmeldingen", "Ondersteuningen"}));
    Trigger(wizard, "AStartDelete");
    EXPECT_EQ(FDialogs.Last().Text, S("De inschrijving is succesvol verwijderd."));
    wizard->close();
    EXPECT_EQ(wizard->ModalResult(), mrClose);
}

TEST_F(DiscimusVerwijderTest, TheCardOpensThePupilWizardOnItsPupilAndInstitution)
{
    auto* instellingen = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TLLBrowseInstellingenForm")));
    // The pupil list is opened with this list as its master, so the institution must be selected
    // first. The card and its wizard then take over the selected pupil and institution.
    ASSERT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), 2));
    auto* lijst = dynamic_cast<TQumoDBForm*>(
        Mgrdock::NewQumoForm(instellingen, S("TBrowseLeerlingForm"), instellingen->MainDataSource()));
    ASSERT_TRUE(lijst->MainDataSet()->Locate(S("LL_ID"), 13));
    auto* fiche = dynamic_cast<TLeerlingFicheForm*>(lijst->OpenFormLink(S("Hoofd")));
    ASSERT_NE(fiche, nullptr);
    // The -1 values remain if the wizard does not appear, and the checks at the end then fail.
    int ll = -1, is = -1, sc = -1;
    QString leerling;
    // Queued before the action is triggered, because trigger() does not return until the wizard is
    // closed. The timer fires in the wizard's event loop, copies the values and closes it; without
    // that the test would hang.
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* wizard = dynamic_cast<TLeerlingUitDiscimusWizardForm*>(widget); wizard && wizard->isVisible()) {
                ll = wizard->LLID();
                is = wizard->ISID();
                sc = wizard->SCID();
                leerling = wizard->findChild<QLabel*>(S("LLeerling"))->text();
                wizard->close();
            }
    });
    fiche->Action(S("ALLUitDiscimus"))->trigger();
    EXPECT_EQ(ll, 13);
    EXPECT_EQ(is, 2);
    EXPECT_EQ(sc, 2);
    EXPECT_TRUE(leerling.startsWith(S("Ella Vermeulen ("))) << leerling.toStdString();
}

// --- disciplinary reports --------------------------------------------------------------

class TuchtmeldingTest : public StamboekDiscimusTest
{
protected:
    // Ella Vermeulen's reports, opened from the pupils of Sint-Michiels.
    TLLDiscimusTuchtmeldingForm* Tab()
    {
        // Opens the tab the way a user does: institution, pupil, then the link. Each list must
        // stand on the right row before the next is opened from it.
        auto* instellingen = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TLLBrowseInstellingenForm")));
        EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), 2));
        auto* lijst = dynamic_cast<TQumoDBForm*>(
            Mgrdock::NewQumoForm(instellingen, S("TBrowseLeerlingForm"), instellingen->MainDataSource()));
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("LL_ID"), 13));
        auto* tab = dynamic_cast<TLLDiscimusTuchtmeldingForm*>(lijst->OpenFormLink(S("Tuchtmeldingen")));
        EXPECT_NE(tab, nullptr);
        return tab;
    }

    // Gives the reason for a refused post, or an empty string when it was accepted. After a
    // refusal the dataset is still in edit state, so a test can correct the field and post again
    // without a new Edit.
    static QString Post(TDataSet& dataSet)
    {
        try {
            dataSet.Post();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    }
};

TEST_F(TuchtmeldingTest, AReportStaysInItsSchoolYear)
{
    TLLDiscimusTuchtmeldingForm* tab = Tab();
    ASSERT_NE(tab, nullptr);
    TQumoClientDataSet* ds = tab->CDSTuchtMelding;
    EXPECT_EQ(Values(*ds, "LTM_Code"), (QStringList{"101", "201"}));
    EXPECT_EQ(Values(*ds, "LTM_Schooljaar"), (QStringList{"2025", "2026"}));
    EXPECT_EQ(Values(*ds, "LTM_SchoolDisplay"), QStringList(2, S("023456   SMZ   Sint-Michiels")));
    ASSERT_TRUE(ds->Locate(S("LTM_ID"), 1));
    ds->Edit();
    EXPECT_EQ(tab->SJID(), 1);
    // 1 October 2026 falls in the school year 2026-2027 while this report belongs to 2025-2026, so
    // the post is refused. 11 November 2025 lies within the year and is accepted.
    ds->FieldByName(S("LTM_BEGINDATUM"))->SetAsDate(QDate(2026, 10, 1));
    EXPECT_EQ(Post(*ds), S("Schooljaar mag niet gewijzigd worden voor een bestaande tuchtmelding."));
    EXPECT_EQ(ds->State(), dsEdit);
    ds->FieldByName(S("LTM_BEGINDATUM"))->SetAsDate(QDate(2025, 11, 11));
    EXPECT_EQ(Post(*ds), QString());
    // Post changes only the client's copy; the changes must be applied before the database can be
    // checked.
    ds->ApplyUpdates(0);
    EXPECT_EQ(OnServer(S("SELECT LTM_BEGINDATUM FROM LEERLINGTUCHTMELDING WHERE LTM_ID = 1")).toString(), S("2025-11-11"));

    // The end date does not come before the begin date.
    ASSERT_TRUE(ds->Locate(S("LTM_ID"), 1));
    ds->Edit();
    // Compared with the begin date of 11 November 2025 stored above, so 1 November is ten days too
    // early.
    ds->FieldByName(S("LTM_EINDDATUM"))->SetAsDate(QDate(2025, 11, 1));
    EXPECT_EQ(Post(*ds), S("Einddatum mag niet voor begindatum liggen."));
    ds->Cancel();
}

TEST_F(TuchtmeldingTest, ACodeCountsUpToItsLastValidDayAndOnlyCodes101And102HaveAnEndDate)
{
    TLLDiscimusTuchtmeldingForm* tab = Tab();
    TQumoClientDataSet* ds = tab->CDSTuchtMelding;
    ds->Append();
    // A new report is linked to the pupil's enrolment without the user filling it in.
    EXPECT_EQ(ds->FieldByName(S("LTM_INUIT_FK"))->AsInteger(), 13);
    ds->FieldByName(S("LTM_CODE_FKP"))->SetAsInteger(21104); // valid until 30/06/2026
    // One day after the code expires. The message still names 2025, so July counts with the school
    // year that is ending and the refusal comes from the code's last day, not from a new year. 30
    // June itself is accepted.
    ds->FieldByName(S("LTM_BEGINDATUM"))->SetAsDate(QDate(2026, 7, 1));
    EXPECT_EQ(Post(*ds), S("Code is niet geldig in schooljaar 2025."));
    ds->FieldByName(S("LTM_BEGINDATUM"))->SetAsDate(QDate(2026, 6, 30));
    EXPECT_EQ(Post(*ds), QString());
    ds->ApplyUpdates(0);
    EXPECT_EQ(Count(S("SELECT LTM_ID FROM LEERLINGTUCHTMELDING WHERE LTM_CODE_FKP = 21104 AND LTM_INUIT_FK = 13")), 1);

    ASSERT_TRUE(ds->Locate(S("LTM_ID"), 1));
    // Checked before Edit: moving to a report is enough to set the editor and the required flag
    // for its code, here 101.
    EXPECT_TRUE(tab->EindDatumEditor()->isEnabled());
    EXPECT_TRUE(ds->FieldByName(S("LTM_EINDDATUM"))->Required());
    ds->Edit();
    // A code without an end date must clear the date as well as lock the editor; otherwise the old
    // date would be stored with a code that has none. Going to 21102 makes the date required
    // again.
    ds->FieldByName(S("LTM_CODE_FKP"))->SetAsInteger(21103);
    EXPECT_TRUE(ds->FieldByName(S("LTM_EINDDATUM"))->IsNull());
    EXPECT_FALSE(ds->FieldByName(S("LTM_EINDDATUM"))->Required());
    EXPECT_FALSE(tab->EindDatumEditor()->isEnabled());
    ds->FieldByName(S("LTM_CODE_FKP"))->SetAsInteger(21102);
    EXPECT_TRUE(ds->FieldByName(S("LTM_EINDDATUM"))->Required());
    EXPECT_TRUE(tab->EindDatumEditor()->isEnabled());
    ds->Cancel();
}

TEST_F(TuchtmeldingTest, TheDepartmentActionsNeedTheRightToChangeReports)
{
    TLLDiscimusTuchtmeldingForm* tab = Tab();
    tab->SetRightsMask(TQumoDBForm::RightRead);
    // Called directly so that the new rights show in the actions at once.
    tab->UpdateActions();
    EXPECT_FALSE(tab->ACommunication->isEnabled());
    EXPECT_FALSE(tab->ARaadpleeg->isEnabled());
    tab->SetRightsMask(TQumoDBForm::RightRead | TQumoDBForm::RightEdit);
    tab->UpdateActions();
    EXPECT_TRUE(tab->ACommunication->isEnabled());
    EXPECT_TRUE(tab->ARaadpleeg->isEnabled());

    // The calls about this school year's reports of the pupil.
    QString header;
    // Stays -1 if the dialog does not appear or its list is closed, which keeps both apart from an
    // open list without rows.
    int rijen = -1;
    // As with the wizard on the card, the timer is set first because the dialog holds up trigger()
    // until it is closed.
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = dynamic_cast<TDepartementCallsDialog*>(widget); dialog && dialog->isVisible()) {
                header = dialog->Header();
                rijen = dialog->CDSCalls()->Active() ? dialog->CDSCalls()->RecordCount() : -1;
                dialog->close();
            }
    });
    // The selected report decides the school year of the dialog: report 1 gives 2025, in the
    // header as well as in the calls listed.
    ASSERT_TRUE(tab->CDSTuchtMelding->Locate(S("LTM_ID"), 1));
    tab->ACommunication->trigger();
    EXPECT_EQ(header, S("Discimus communicatie tuchtmeldingen voor leerling Vermeulen Ella, schooljaar 2025"));
    EXPECT_EQ(rijen, 1);
}

} // namespace
