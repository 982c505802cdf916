// The attendance queries end to end on the demo school: the three
// parameter frames in the wizard, the nursery answer with its school rows,
// copying the absences other schools reported ("&Verwerken", job 17) and
// the prints of the answers.

#include "Moduletest.h"
#include "Pdftext.h"
#include "Testserver.h"
#include "db/Db.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "discimus/Fradiscimusaanwezigheden.h"
#include "discimus/Frmbrowsediscimusraadplegingen.h"
#include "discimus/Frmdiscimusaanwezigheden.h"
#include "discimus/Frmdiscimusjobwizard.h"
#include "rtl/Literal.h"
#include "school/Schooljobs.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(DiscimusAanwezigheidsFrames, TheOverviewButtonNamesTheCodesBefore2019)
{
    using Fradiscimusaanwezigheden::OverzichtTekst;
    // 2018 and 2019 lie on either side of the change: 2018 is the last year whose text lists the
    // codes.
    EXPECT_EQ(OverzichtTekst(2018), S("Overzicht afwezigheden met codes B, F, K, C of S in alle scholen"));
    EXPECT_EQ(OverzichtTekst(2019), S("Overzicht problematische afwezigheden in alle scholen"));
    EXPECT_EQ(OverzichtTekst(2026), S("Overzicht problematische afwezigheden in alle scholen"));
    // The comma is replaced by a space and the space behind it stays, hence the two spaces in the
    // result. The second argument adds the "[overzicht]" ending.
    EXPECT_EQ(Fradiscimusaanwezigheden::ExtraInfo(S("Peeters, Lotte"), false), S("Peeters  Lotte"));
    EXPECT_EQ(Fradiscimusaanwezigheden::ExtraInfo(S("Lotte Peeters"), true), S("Lotte Peeters [overzicht]"));
}

// Brings the ways in that the tests share: Details opens an existing query from the overview and
// Wizard starts a new one, both through OpenFromMenu. Results are read from the tables by SQL, so
// the checks do not lean only on what a screen shows.
class DiscimusAanwezigheidsverwerkingTest : public TModuleTest
{
protected:
    DiscimusAanwezigheidsverwerkingTest() : TModuleTest("DiscimusAanwezigheidsverwerkingTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("pupilgov");
    }

    // Finds the form by its path under the "Leerlingen" menu, the last match winning, and shows
    // it. The result is null when the path is not there or the form is not a T, so every caller
    // has to check it.
    template <class T>
    T* OpenFromMenu(const QString& path)
    {
        TQumoFormDef* def = nullptr;
        for (TQumoFormDef* d : FormManager().FormDefs())
            if (d->MenuPath == path && d->TopMenu == S("Leerlingen"))
                def = d;
        EXPECT_NE(def, nullptr) << path.toStdString();
        if (!def)
            return nullptr;
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoFormWithBrowser(nullptr, def->ClassName()));
        if (form)
            form->show();
        return form;
    }

    // The demo query opened from the overview of Sint-Michiels.
    TQumoForm* Details(int djID)
    {
        auto* overzicht = OpenFromMenu<TBrowseDiscimusRaadplegingenForm>(S("Discimus|Overzicht raadplegingen"));
        if (!overzicht)
            return nullptr;
        if (auto* list = dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm())) {
            EXPECT_TRUE(list->MainDataSet()->Locate(S("IS_ID"), 2));
        }
        Exec(S("UPDATE DISCIMUSJOB SET DJ_AANMAAKOP = CURRENT_TIMESTAMP WHERE DJ_ID = %1").arg(djID));
        // The set still holds the rows from before the update, so it is opened anew before the
        // lookup.
        overzicht->CDSBrowse()->Close();
        overzicht->CDSBrowse()->Open();
        EXPECT_TRUE(overzicht->CDSBrowse()->Locate(S("DJ_ID"), djID));
        return overzicht->OpenDetails();
    }

    TDiscimusJobWizardForm* Wizard(int type)
    {
        auto* wizard = OpenFromMenu<TDiscimusJobWizardForm>(S("Discimus|Nieuwe raadpleging"));
        if (!wizard)
            return nullptr;
        wizard->LEinstelling()->SetLookupID(2);
        // The type is found by the number stored with the entry, not by its place in the list; an
        // unknown number gives index -1, which leaves nothing selected.
        wizard->CBType()->setCurrentIndex(wizard->CBType()->findData(type));
        wizard->UpdateRaadpleeg();
        return wizard;
    }

    // Pupil 13 left her first enrolment of Sint-Michiels in June and came
    // back with a new one (9013) in September; the register reports the
    // lines of the answer of query 1 about the new enrolment.
    void TweedeInschrijving(const QString& antwoord)
    {
        // Enrolment 13 now ends on 30 June 2026 and 9013 starts on 1 September, so an absence of
        // 10 March 2026 falls in 13 although the query names 9013.
        Exec(S("UPDATE INUIT SET IU_DATUMUITSCHRIJVING = '2026-06-30' WHERE IU_ID = 13"));
        Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING) "
               "VALUES (9013, 13, 2, '2026-09-01', '2999-06-30')"));
        Exec(S("UPDATE LOOPBAAN SET LB_INUIT_FK = 9013 WHERE LB_ID = 33"));
        // The year in these parameters is the one the school year starts in: 2025 stands for 2025
        // - 2026, which holds the March dates of the tests. In the nursery answer the year is the
        // closing one.
        Exec(S("UPDATE DISCIMUSJOB SET DJ_PARAMS = 'Schooljaar=2025' || char(10) || 'InuitID=9013' || char(10) || "
               "'Overzicht=0' || char(10) || 'Leerling=Noor Claes' WHERE DJ_ID = 1"));
        Exec(S("UPDATE WEBSERVICECALLDETAIL SET WCD_DETAILS = '%1' WHERE WCD_ID = 2001").arg(antwoord));
    }

    // The coded absences of an enrolment in March 2026.
    QStringList Afwezigheden(int iuID)
    {
        // The month runs up to but not including 1 April. The join drops absences without a code,
        // and the id as second sort key keeps rows of the same day in a fixed order for the list
        // comparisons.
        return Rows(S("SELECT AF_VAN, AF_TOT, AF_VANUUR, AF_TOTUUR, AC_CODE FROM AFWEZIGHEID "
                      "JOIN ABSENTIECODE ON AC_ID = AF_CODE_FKP WHERE AF_INUIT_FK = %1 "
                      "AND AF_VAN >= '2026-03-01' AND AF_VAN < '2026-04-01' ORDER BY AF_VAN, AF_ID")
                        .arg(iuID));
    }
};

TEST_F(DiscimusAanwezigheidsverwerkingTest, APupilOfTheInstitutionOnEveryDateCopiesNothing)
{
    auto* form = dynamic_cast<TRaadpleegAanwezigheidsInfoForm*>(Details(1));
    ASSERT_NE(form, nullptr);
    // Taken before the run, so that absences the demo school already has do not disturb the
    // comparison at the end.
    const QStringList voor = Afwezigheden(13);
    form->BVerwerken()->click();
    const QStringList log = form->LogRegels();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.first(), S("I - Opvragen leerling ID"));
    // The name is read from the sort fields in the database, as the log shows it in that form.
    EXPECT_EQ(log.at(1), S("I - ID Leerling gevonden : 13 voor %1 %2")
                             .arg(Value(S("SELECT LL_NAAMSORT FROM LEERLING WHERE LL_ID = 13")).toString(),
                                  Value(S("SELECT LL_VOORNAAMSORT FROM LEERLING WHERE LL_ID = 13")).toString()));
    // One line for each of the query's three records: each is looked at and found to need nothing.
    EXPECT_EQ(log.count(S("I - Geen verwerking afwezigheid nodig.")), 3) << log.join(S("\n")).toStdString();
    EXPECT_TRUE(log.contains(S("I - Nagaan of afwezigheid voor datum 05/10/2026 verwerkt moet worden")));
    EXPECT_EQ(log.last(), S("I - Verwerking zonder fouten."));
    // -1 means that no job number was asked for, as no record got as far as the job.
    EXPECT_EQ(form->JobID17(), -1);
    EXPECT_EQ(Afwezigheden(13), voor);
}

TEST_F(DiscimusAanwezigheidsverwerkingTest, AnAbsenceReportedElsewhereIsCopiedOnceIntoTheOwnRegistration)
{
    // Two records of the same day: the first part has code Z, the second an empty code. Both are
    // processed, but only the first may leave an absence.
    TweedeInschrijving(S("x-1|2026-03-10|V|Z|012345|1\nx-2|2026-03-10|N||012345|1"));
    auto* form = dynamic_cast<TRaadpleegAanwezigheidsInfoForm*>(Details(1));
    ASSERT_NE(form, nullptr);
    // The screen still holds the new enrolment, so the copy further down must have found enrolment
    // 13 through the date.
    ASSERT_EQ(form->InuitID(), 9013);
    form->BVerwerken()->click();
    QStringList log = form->LogRegels();
    EXPECT_EQ(log.last(), S("I - Verwerking zonder fouten.")) << log.join(S("\n")).toStdString();
    const int job = form->JobID17();
    ASSERT_GT(job, 0);
    EXPECT_TRUE(log.contains(S("I - JobID jobdata = %1").arg(job)));
    EXPECT_EQ(log.count(S("I - Afwezigheid verwerken.")), 2);
    EXPECT_TRUE(log.contains(S("I - Open jobdata gegevens OK, 1 records")));
    // The log reports both records as updated, the one with the empty code too; only the table
    // shows that a single absence was made.
    EXPECT_EQ(log.count(S("I - Afwezigheden werden bijgewerkt!")), 2);
    // The morning got the institution's code Z on the first enrolment (the
    // one with the career line on that day); the empty code copied nothing.
    EXPECT_EQ(Afwezigheden(13), (QStringList{S("2026-03-10|2026-03-10|1|1|Z")}));
    // Job 17 is cleaned after every row.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);

    // A second run finds the absence and copies nothing more.
    form->BVerwerken()->click();
    log = form->LogRegels();
    EXPECT_TRUE(log.contains(S("I - Geen verwerking afwezigheid; bestaat reeds."))) << log.join(S("\n")).toStdString();
    EXPECT_EQ(log.last(), S("I - Verwerking zonder fouten."));
    // A repeated run must not double the absence, so the count stays 1.
    EXPECT_EQ(Afwezigheden(13).size(), 1);
}

TEST_F(DiscimusAanwezigheidsverwerkingTest, CopyingNeedsTheEditRightOfTheAnswerScreen)
{
    TweedeInschrijving(S(""));
    // Both users send the same data, so the right is the only thing that differs between the two
    // passes.
    const QVariant data = TQumoForm::CreateJobData({-1, QDate(2026, 3, 10), 0, S("13")});
    // Right 1 on the answer screen must be refused and right 5 accepted.
    for (const auto& [naam, recht] : {std::pair{S("lezer"), 1}, std::pair{S("verwerker"), 5}}) {
        FServer.CreateUser(naam, {{S("TRaadpleegAanwezigheidsInfoForm"), recht}});
        // The job is prepared over the user's own connection, not that of the test, since the
        // rights belong to the user who is logged in.
        const auto connection = FServer.Login(naam);
        const int job = Serverjobs::GetJobID(*connection);
        if (recht == 1) {
            EXPECT_ANY_THROW(connection->AppServer()->PrepareJob(17, job, data)) << naam.toStdString();
        } else {
            EXPECT_NO_THROW(connection->AppServer()->PrepareJob(17, job, data));
            // A call that does not throw is not enough: the row in JOBDATA shows that the job was
            // really prepared.
            EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 17").arg(job)).toInt(), 1);
        }
    }
}

TEST_F(DiscimusAanwezigheidsverwerkingTest, ACodeKnownOnlyAsTheOwnCodeFailsTheRun)
{
    // "O" is a code of Sint-Michiels whose Discimus code is "B".
    TweedeInschrijving(S("x-1|2026-03-10|V|O|012345|1"));
    auto* form = dynamic_cast<TRaadpleegAanwezigheidsInfoForm*>(Details(1));
    ASSERT_NE(form, nullptr);
    form->BVerwerken()->click();
    const QStringList log = form->LogRegels();
    ASSERT_GE(log.size(), 3);
    // The code is looked up as a Discimus code, so "O" is not found even though the school has an
    // absence code of that name.
    EXPECT_TRUE(log.contains(S("E - Afwezigheidcode <O> niet gevonden"))) << log.join(S("\n")).toStdString();
    // The run gives up on this record before any job data is prepared, so nothing half done is
    // left.
    EXPECT_FALSE(log.contains(S("I - Starten voorbereiding jobdata")));
    // The closing lines are taken from the end, because the number of lines before them depends on
    // the records.
    EXPECT_EQ(log.mid(log.size() - 2),
              (QStringList{S("E - Er werden fouten gevonden tijdens het verwerken van de afwezigheden!!!"),
                           S("E - Gelieve deze log na te kijken.")}));
    EXPECT_TRUE(Afwezigheden(13).isEmpty());
}

TEST_F(DiscimusAanwezigheidsverwerkingTest, AnUnknownEnrolmentCopiesNothingAndFailsTheRun)
{
    // No enrolment has the id 99999, so the very first step, finding the pupil, comes up empty.
    Exec(S("UPDATE DISCIMUSJOB SET DJ_PARAMS = 'Schooljaar=2026' || char(10) || 'InuitID=99999' WHERE DJ_ID = 1"));
    auto* form = dynamic_cast<TRaadpleegAanwezigheidsInfoForm*>(Details(1));
    ASSERT_NE(form, nullptr);
    form->BVerwerken()->click();
    // The missing pupil itself is only a warning, yet the run closes as failed. Comparing the
    // whole log also proves that no record was looked at.
    EXPECT_EQ(form->LogRegels(),
              (QStringList{S("I - Opvragen leerling ID"), S("W - ID Leerling niet gevonden!!!"),
                           S("E - Er werden fouten gevonden tijdens het verwerken van de afwezigheden!!!"),
                           S("E - Gelieve deze log na te kijken.")}));
}

TEST_F(DiscimusAanwezigheidsverwerkingTest, ThePrintOfAPupilsRecordsListsTheAnswer)
{
    auto* form = dynamic_cast<TRaadpleegAanwezigheidsInfoForm*>(Details(1));
    ASSERT_NE(form, nullptr);
    QTemporaryDir dir;
    // The directory and the file vanish with `dir` at the end of the test, so the text is read
    // before that.
    const QString pdf = dir.filePath(S("afwezigheden.pdf"));
    form->ReportExport(QString(), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    // A title could stand on an empty print too; the two values after it show that records were
    // printed.
    EXPECT_TRUE(tekst.contains(S("Discimus afwezigheden"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("7f3c1e2a-0003")));
    EXPECT_TRUE(tekst.contains(S("023456")));
}

TEST_F(DiscimusAanwezigheidsverwerkingTest, TheNurseryAnswerShowsThePupilsAndTheirSchools)
{
    // The second pupil has "x" as total, "y" as half days and programme 2, so one answer covers
    // both readable and unreadable values.
    Exec(S("UPDATE WEBSERVICECALLDETAIL SET WCD_DETAILS = '2026' || char(10) || "
           "'1|Lotte|Peeters|140|2|045678|1|80|046789|1|60' || char(10) || '2|Wout|Janssens|x|1|045678|2|y' "
           "WHERE WCD_ID = 2010"));
    auto* form = dynamic_cast<TRaadpleegAanwezighedenKleutersForm*>(Details(11));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->EDSchooljaar()->text(), S("2025 - 2026"));
    TQumoClientDataSet* leerlingen = form->CDSLeerlingen();
    TQumoClientDataSet* scholen = form->CDSScholen();
    ASSERT_EQ(leerlingen->RecordCount(), 2);
    // The key that ties a pupil to the schools is not shown in the grid.
    EXPECT_EQ(form->GRLeerlingen()->VisibleColumns(),
              (QStringList{S("Voornaam"), S("Familienaam"), S("TotaalAanwezig")}));
    EXPECT_EQ(leerlingen->FieldByName(S("TotaalAanwezig"))->DisplayLabel(), S("Totaal aantal halve dagen aanwezig"));
    EXPECT_EQ(scholen->FieldByName(S("Aanwezigheden"))->DisplayLabel(), S("Aantal halve dagen aanwezig"));
    // Reads the school set afresh at each call, so the same function gives other rows once the
    // pupil has changed. It leaves the set at its end.
    const auto schoolRijen = [scholen] {
        QStringList rijen;
        for (scholen->First(); !scholen->Eof(); scholen->Next())
            rijen << scholen->FieldByName(S("Instellingsnummer"))->AsString() + S("|") +
                         scholen->FieldByName(S("SoortProgramma"))->AsString() + S("|") +
                         scholen->FieldByName(S("Aanwezigheden"))->AsString();
        return rijen;
    };
    leerlingen->First();
    EXPECT_EQ(schoolRijen(), (QStringList{S("045678|voltijds onderwijs|80"), S("046789|voltijds onderwijs|60")}));
    // Scrolling the pupils filters the schools; numbers that are no
    // numbers read -1.
    leerlingen->Next();
    EXPECT_EQ(leerlingen->FieldByName(S("TotaalAanwezig"))->AsInteger(), -1);
    // Programme 1 has a text of its own; 2 has none here and shows as the bare number.
    EXPECT_EQ(schoolRijen(), (QStringList{S("045678|2|-1")}));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("kleuters.pdf"));
    form->ReportExport(QString(), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Aanwezigheden kleuters"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Discimus raadpleging 11")));
    EXPECT_TRUE(tekst.contains(S("Janssens")));
}

TEST_F(DiscimusAanwezigheidsverwerkingTest, TheNurserySchoolYearTextAndABrokenFirstLine)
{
    struct TCase
    {
        const char* Antwoord;
        const char* Jaar;
        int Leerlingen;
        bool Fout;
    };
    // A refused year such as 1950 still shows its pupil, and without a dialog. A first line that
    // is no number shows no pupils and does raise the dialog. An empty answer gives neither a year
    // nor an error.
    const TCase cases[] = {
        {"2025", "2024 - 2025", 0, false},
        {"1950\n1|An|Smet|5|0", "Ongeldige waarde (1950)", 1, false},
        {"twee\n1|An|Smet|5|0", "", 0, true},
        {"", "", 0, false},
    };
    for (const TCase& c : cases) {
        // The dialog texts pile up otherwise, and the message of the "twee" case would make the
        // empty answer after it fail.
        FDialogs.Clear();
        Exec(S("UPDATE WEBSERVICECALLDETAIL SET WCD_DETAILS = '%1' WHERE WCD_ID = 2010")
                 .arg(QString::fromUtf8(c.Antwoord)));
        auto* form = dynamic_cast<TRaadpleegAanwezighedenKleutersForm*>(Details(11));
        ASSERT_NE(form, nullptr) << c.Antwoord;
        EXPECT_EQ(form->EDSchooljaar()->text(), S(c.Jaar)) << c.Antwoord;
        // The set need not be open when the answer brings nothing, so a closed set counts as 0
        // rows.
        const int rijen = form->CDSLeerlingen()->Active() ? form->CDSLeerlingen()->RecordCount() : 0;
        EXPECT_EQ(rijen, c.Leerlingen) << c.Antwoord;
        EXPECT_EQ(FDialogs.Texts().join(S("|")).contains(S("'twee' is geen geldige gehele waarde")), c.Fout)
            << FDialogs.Texts().join(S("|")).toStdString();
        // Each case opens its own form, so this one is closed before the next answer is written.
        form->CloseForm();
    }
}

TEST_F(DiscimusAanwezigheidsverwerkingTest, TheRecordsFramePlacesOneQueryPerTickedPupil)
{
    // Empties the table so that the two rows counted at the end can only be the ones placed here.
    Exec(S("DELETE FROM DISCIMUSJOB"));
    TDiscimusJobWizardForm* wizard = Wizard(3);
    ASSERT_NE(wizard, nullptr);
    auto* frame = dynamic_cast<TDiscimusRaadpleegAanwezighedenFrame*>(wizard->Frame());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->WebserviceCalltype(), 103);
    frame->BSelectieAlles()->click();
    // The classes are ticked on the first page and decide which pupils the second page offers.
    frame->PCSelectie()->setCurrentIndex(1);
    TQumoClientDataSet* leerlingen = frame->CDSLeerlingen();
    ASSERT_GE(leerlingen->RecordCount(), 2);
    // Clears the ticks of the pupils, so that exactly the two set in the loop remain.
    frame->BSelectieNiets()->click();
    QList<std::pair<int, int>> gekozen;
    for (int i = 0; i < 2; ++i) {
        // Goes from the last record to the one before it, so the pupils are ticked against their
        // order in the list.
        leerlingen->SetRecNo(leerlingen->RecordCount() - i);
        leerlingen->Edit();
        leerlingen->FieldByName(S("J_BOOLEAN1"))->SetValue(S("+"));
        leerlingen->Post();
        gekozen << std::pair{leerlingen->FieldByName(S("LL_ID"))->AsInteger(),
                             leerlingen->FieldByName(S("IU_ID"))->AsInteger()};
    }
    // Pairs sort on the pupil id first. The frame is expected to number its pupils in that order,
    // whatever order they were ticked in.
    std::sort(gekozen.begin(), gekozen.end());
    QStringList params;
    frame->GetJobParams(params);
    // One line for the school year and two for each of the two pupils, numbered from 001.
    ASSERT_EQ(params.size(), 5);
    EXPECT_EQ(params.at(0), S("Schooljaar=2026"));
    EXPECT_EQ(params.at(1), S("InuitID001=%1").arg(gekozen.at(0).second));
    EXPECT_TRUE(params.at(2).startsWith(S("Leerling001=")));
    EXPECT_EQ(params.at(3), S("InuitID002=%1").arg(gekozen.at(1).second));
    wizard->UpdateRaadpleeg();
    ASSERT_TRUE(wizard->BRaadpleeg()->isEnabled());
    wizard->BRaadpleeg()->click();
    const QStringList rows = Rows(S("SELECT DJ_PARAMS, DJ_EXTRAINFO, WC_CALLTYPE FROM DISCIMUSJOB "
                                    "JOIN WEBSERVICECALL ON WC_ID = DJ_WEBSERVICECALL_FK ORDER BY DJ_ID"));
    ASSERT_EQ(rows.size(), 2) << FDialogs.Texts().join(S("|")).toStdString();
    // Each ticked pupil becomes a query of its own, so the numbers fall away: InuitID001 turns
    // into a plain InuitID. The lines are now parted by carriage return and line feed.
    EXPECT_TRUE(rows.at(0).startsWith(S("Schooljaar=2026\r\nInuitID=%1\r\nOverzicht=0\r\nLeerling=")
                                          .arg(gekozen.at(0).second)))
        << rows.at(0).toStdString();
    EXPECT_TRUE(rows.at(0).endsWith(S("|103")));
}

TEST_F(DiscimusAanwezigheidsverwerkingTest, TheNurseryFrameAddsTheEnrolmentsOfTheTickedPupils)
{
    TDiscimusJobWizardForm* wizard = Wizard(10);
    ASSERT_NE(wizard, nullptr);
    auto* frame = dynamic_cast<TRaadpleegAanwezighedenKleutersParamsFrame*>(wizard->Frame());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->WebserviceCalltype(), 108);
    // The class list asks job 14 for the nursery classes (extra value 4).
    ASSERT_TRUE(frame->CDSKlassen()->Active());
    frame->BSelectieAlles()->click();
    frame->PCSelectie()->setCurrentIndex(1);
    TQumoClientDataSet* leerlingen = frame->CDSLeerlingen();
    // Without nursery pupils there is nothing to tick, so the test is skipped instead of failing
    // on the demo data.
    if (leerlingen->IsEmpty())
        GTEST_SKIP() << "no nursery pupils in the demo school's classes";
    leerlingen->First();
    leerlingen->Edit();
    leerlingen->FieldByName(S("J_BOOLEAN1"))->SetValue(S("+"));
    leerlingen->Post();
    const int llID = leerlingen->FieldByName(S("LL_ID"))->AsInteger();
    const int iuID = leerlingen->FieldByName(S("IU_ID"))->AsInteger();
    // Takes the tick just set away again. The same first pupil is then ticked anew, and the single
    // pair in the parameters shows that no other tick was left.
    frame->BSelectieNiets()->click();
    leerlingen->First();
    leerlingen->Edit();
    leerlingen->FieldByName(S("J_BOOLEAN1"))->SetValue(S("+"));
    leerlingen->Post();
    QStringList params;
    frame->GetJobParams(params);
    // Unlike the records frame, this one passes the pupil id beside the enrolment and no name.
    EXPECT_EQ(params, (QStringList{S("Schooljaar=2026"), S("LLID001=%1").arg(llID), S("InuitID001=%1").arg(iuID)}));
}

TEST_F(DiscimusAanwezigheidsverwerkingTest, TheCountsFrameFindsAPupilAndAsksForTheOverview)
{
    Exec(S("DELETE FROM DISCIMUSJOB"));
    TDiscimusJobWizardForm* wizard = Wizard(4);
    ASSERT_NE(wizard, nullptr);
    auto* frame = dynamic_cast<TDiscimusRaadpleegTotalenAanwezighedenFrame*>(wizard->Frame());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Schooljaar(), 2026);
    EXPECT_EQ(frame->SearchField(), S("LL_NAAM"));
    EXPECT_EQ(frame->RBOverzicht()->text(), S("Overzicht problematische afwezigheden in alle scholen"));
    EXPECT_TRUE(frame->RBEigenSchool()->isChecked());
    // Without a chosen pupil the frame is not ready, even though the year and the kind of query
    // already have a value.
    EXPECT_FALSE(frame->JobDataReady());
    ASSERT_TRUE(frame->CDSLeerlingen()->Active());
    // The pupils of Sint-Michiels enrolled during 2026-2027.
    EXPECT_EQ(frame->CDSLeerlingen()->RecordCount(),
              Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_SCHOOL_FK = 2 AND IU_DATUMINSCHRIJVING <= '2027-06-30' "
                      "AND IU_DATUMUITSCHRIJVING >= '2026-09-01'"))
                  .toInt());
    // The lookup works with enrolment ids: 21 is the enrolment of the pupil with id 7, whose names
    // are read below.
    frame->SCLeerling()->SetLookupID(21);
    EXPECT_EQ(frame->InuitID(), 21);
    const QString naam = Value(S("SELECT LL_NAAM FROM LEERLING WHERE LL_ID = 7")).toString();
    const QString voornaam = Value(S("SELECT LL_VOORNAAM FROM LEERLING WHERE LL_ID = 7")).toString();
    EXPECT_EQ(frame->LNaam()->text(), naam);
    EXPECT_EQ(frame->LVoornaam()->text(), voornaam);
    EXPECT_TRUE(frame->JobDataReady());
    frame->RBOverzicht()->setChecked(true);
    EXPECT_EQ(frame->WebserviceCalltype(), 106);
    // The extra text has the first name before the surname, then the ending for the overview.
    EXPECT_EQ(frame->GetExtraJobInfo(), voornaam + S(" ") + naam + S(" [overzicht]"));

    // An earlier school year names the codes and reloads the pupils.
    frame->CBSchooljaar()->setCurrentIndex(frame->CBSchooljaar()->findData(2025));
    // Another year loads another list, so the earlier choice is dropped; keeping it could place a
    // query for an enrolment outside that year.
    EXPECT_EQ(frame->InuitID(), -1);
    EXPECT_TRUE(frame->LNaam()->text().isEmpty());
    // Pupil 7 was in the primary school then.
    frame->SCLeerling()->SetLookupID(7);
    // An id that is not in the loaded list selects nothing, so the enrolment stays -1.
    EXPECT_EQ(frame->InuitID(), -1);
    frame->SCLeerling()->SetLookupID(13);
    wizard->UpdateRaadpleeg();
    ASSERT_TRUE(wizard->BRaadpleeg()->isEnabled());
    wizard->BRaadpleeg()->click();
    // The single argument fills both places of %1: the pupil's name in the parameters and the same
    // name in the extra text, where only the latter has the ending.
    EXPECT_EQ(Rows(S("SELECT DJ_PARAMS, DJ_EXTRAINFO, WC_CALLTYPE FROM DISCIMUSJOB JOIN WEBSERVICECALL ON WC_ID = "
                     "DJ_WEBSERVICECALL_FK")),
              (QStringList{S("Schooljaar=2025\r\nInuitID=13\r\nOverzicht=1\r\nLeerling=%1|%1 [overzicht]|106")
                               .arg(frame->LeerlingTekst())}));

    // The search field is kept.
    QStringList kept;
    frame->SetSearchField(S("LL_VOORNAAM"));
    frame->SaveSettings(kept);
    EXPECT_TRUE(kept.contains(S("fraDRTASearchfield=LL_VOORNAAM")));
    // The field is blanked between saving and restoring, so the value checked last can only come
    // from the kept lines.
    frame->SetSearchField(QString());
    frame->RestoreSettings(kept);
    EXPECT_EQ(frame->SearchField(), S("LL_VOORNAAM"));
}

} // namespace
