// The double-enrolment query: the frame's birth years, proposed period and
// parameters in the wizard, and the answer of the demo school shown from
// the overview's "Details" (job 343), its remarks, highlight and cleaning.

#include "Mgrdiscimusjobs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Testserver.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "discimus/Fradubbeleinschrijving.h"
#include "discimus/Frmbrowsediscimusraadplegingen.h"
#include "discimus/Frmdiscimusjobwizard.h"
#include "discimus/Frmdubbeleinschrijvingen.h"
#include "rtl/Literal.h"
#include "school/Schooljobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Tests the double-enrolment query from its input to its result. The plain functions for birth
// years, period, remark and highlight are checked first with fixed values, without a server. The
// fixture then loads the module against a test server: one test fills the wizard and reads back
// the stored query, the others open the demo's stored query 6 through the overview. An answer
// opened that way puts the rows of a job in JOBDATA, where they stay until CloseForm, so whatever
// needs them comes before the close.
TEST(DubbeleInschrijvingFrame, OffersTheTwentyFiveYearsBeforeTheWorkYearLatestFirst)
{
    // Index i holds 2023 - i for work year 2024: 1 gives 2022, 23 gives 2000 and the last, 24,
    // gives 1999. The work year itself is not offered.
    const QStringList jaren = Fradubbeleinschrijving::Geboortejaren(2024);
    ASSERT_EQ(jaren.size(), 25);
    EXPECT_EQ(jaren.first(), S("2023"));
    EXPECT_EQ(jaren.at(1), S("2022"));
    EXPECT_EQ(jaren.at(23), S("2000"));
    EXPECT_EQ(jaren.last(), S("1999"));
}

// Both dates are held between 1 September of the given year and 30 June of the next, and "Tot" is
// not left before "Van". For 5 November and 1 October 2024 the second becomes 5 November.
TEST(DubbeleInschrijvingFrame, ProposesAPeriodWithinTheSchoolYear)
{
    struct TCase
    {
        QDate Van, Tot, VerwachtVan, VerwachtTot;
    };
    const TCase cases[] = {
        // Empty dates count as earlier.
        {{}, {}, {2024, 9, 1}, {2024, 9, 1}},
        {{2024, 8, 15}, {2024, 8, 20}, {2024, 9, 1}, {2024, 9, 1}},
        // Dates inside the year stay.
        {{2024, 10, 1}, {2025, 2, 1}, {2024, 10, 1}, {2025, 2, 1}},
        // "Tot" before "Van" is raised, beyond the year lowered.
        {{2024, 11, 5}, {2024, 10, 1}, {2024, 11, 5}, {2024, 11, 5}},
        {{2024, 9, 1}, {2025, 8, 31}, {2024, 9, 1}, {2025, 6, 30}},
    };
    for (const TCase& c : cases) {
        // StelPeriodeVoor changes its arguments in place, so it gets copies and the failure
        // message can still name the dates of the case.
        QDate van = c.Van, tot = c.Tot;
        Fradubbeleinschrijving::StelPeriodeVoor(2024, van, tot);
        EXPECT_EQ(van, c.VerwachtVan) << c.Van.toString().toStdString();
        EXPECT_EQ(tot, c.VerwachtTot) << c.Tot.toString().toStdString();
    }
}

TEST(DubbeleInschrijvingResultaat, RemarksOnlyForRowsOfTypeOneCutTo1024Characters)
{
    EXPECT_EQ(Frmdubbeleinschrijvingen::Opmerking(1, S("Fout")), S("Fout"));
    EXPECT_EQ(Frmdubbeleinschrijvingen::Opmerking(2, S("Fout")), QString());
    EXPECT_EQ(Frmdubbeleinschrijvingen::Opmerking(1, QString(2000, QLatin1Char('x'))).size(), 1024);
}

TEST(DubbeleInschrijvingResultaat, YellowOnlyWhenTheOwnEnrolmentLiesOnAnEarlierDay)
{
    using Frmdubbeleinschrijvingen::MagUitgeschreven;
    const QDate dag(2024, 9, 1);
    // Sixteen hours apart, less than a full day, yet the calendar day differs and that decides.
    EXPECT_TRUE(MagUitgeschreven(QDateTime(dag, QTime(16, 0)), QDateTime(dag.addDays(1), QTime(8, 0))));
    // The same day, whatever the hour, is not highlighted.
    EXPECT_FALSE(MagUitgeschreven(QDateTime(dag, QTime(8, 0)), QDateTime(dag, QTime(17, 0))));
    EXPECT_FALSE(MagUitgeschreven(QDateTime(dag.addDays(2), QTime()), QDateTime(dag, QTime())));
    // An invalid QDate sorts before a valid one, so a bare comparison of days would give true
    // here; a missing own enrolment must not colour the row.
    EXPECT_FALSE(MagUitgeschreven(QDateTime(), QDateTime(dag, QTime())));
}

class DubbeleInschrijvingenTest : public TModuleTest
{
protected:
    DubbeleInschrijvingenTest() : TModuleTest("DubbeleInschrijvingenTest") {}

    // The jobs are registered on the test server before a test opens a form, because showing an
    // answer runs job 343 there.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("pupilgov");
    }

    template <class T>
    T* OpenFromMenu(const QString& path)
    {
        // The loop runs on after a match, so with two equal menu entries the last one counts. No
        // match records a failure and returns null.
        TQumoFormDef* def = nullptr;
        for (TQumoFormDef* d : FormManager().FormDefs())
            if (d->MenuPath == path && d->TopMenu == S("Leerlingen"))
                def = d;
        EXPECT_NE(def, nullptr) << path.toStdString();
        if (!def)
            return nullptr;
        // A form of another class gives null here without a recorded failure, so the caller has to
        // test the pointer before use.
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoFormWithBrowser(nullptr, def->ClassName()));
        if (form)
            form->show();
        return form;
    }

    // The demo's double-enrolment query (6) opened from the overview.
    TRaadpleegDubbeleInschrijvingenForm* Resultaat()
    {
        auto* overzicht = OpenFromMenu<TBrowseDiscimusRaadplegingenForm>(S("Discimus|Overzicht raadplegingen"));
        if (!overzicht)
            return nullptr;
        if (auto* list = dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm())) {
            EXPECT_TRUE(list->MainDataSet()->Locate(S("IS_ID"), 2));
        }
        Exec(S("UPDATE DISCIMUSJOB SET DJ_AANMAAKOP = CURRENT_TIMESTAMP WHERE DJ_ID = 6"));
        // The update went past the data set, so it is closed and opened again to read the new time
        // before the search.
        overzicht->CDSBrowse()->Close();
        overzicht->CDSBrowse()->Open();
        EXPECT_TRUE(overzicht->CDSBrowse()->Locate(S("DJ_ID"), 6));
        return dynamic_cast<TRaadpleegDubbeleInschrijvingenForm*>(overzicht->OpenDetails());
    }
};

TEST_F(DubbeleInschrijvingenTest, TheWizardPlacesAQueryWithThePeriodAndBirthYear)
{
    auto* wizard = OpenFromMenu<TDiscimusJobWizardForm>(S("Discimus|Nieuwe raadpleging"));
    ASSERT_NE(wizard, nullptr);
    wizard->LEinstelling()->SetLookupID(2);
    // Searches by the item's data, not its position. The frame is asked for after this choice,
    // since type 1 is what brings up the double-enrolment frame.
    wizard->CBType()->setCurrentIndex(wizard->CBType()->findData(1));
    auto* frame = dynamic_cast<TDubbeleInschrijvingParamsFrame*>(wizard->Frame());
    ASSERT_NE(frame, nullptr);
    // The expectations below are computed from the frame's own school year, so they do not depend
    // on the year in which the test runs.
    const int jaar = frame->SJ();
    ASSERT_GT(jaar, 0);
    EXPECT_EQ(frame->CBGeboortejaren()->count(), 25);
    EXPECT_EQ(frame->CBGeboortejaren()->itemText(0), QString::number(jaar - 1));
    EXPECT_FALSE(frame->DEVan()->isEnabled());

    // "Periode" proposes 1 September twice; unchecking empties both again.
    frame->CBPeriode()->setChecked(true);
    EXPECT_TRUE(frame->DEVan()->isEnabled());
    EXPECT_EQ(frame->DEVan()->Date(), QDate(jaar, 9, 1));
    EXPECT_EQ(frame->DETot()->Date(), QDate(jaar, 9, 1));
    frame->CBPeriode()->setChecked(false);
    EXPECT_FALSE(frame->DEVan()->Date().isValid());
    EXPECT_FALSE(frame->DETot()->Date().isValid());

    // A reversed period is not ready; a birth-year box without a year neither.
    frame->CBPeriode()->setChecked(true);
    // "Tot" still holds 1 September from the proposal, so 2 October as "Van" reverses the period.
    frame->DEVan()->SetDate(QDate(jaar, 10, 2));
    EXPECT_FALSE(frame->JobDataReady());
    frame->DETot()->SetDate(QDate(jaar + 1, 3, 31));
    EXPECT_TRUE(frame->JobDataReady());
    frame->CBGeboortejaar()->setChecked(true);
    EXPECT_FALSE(frame->JobDataReady());
    frame->CBGeboortejaren()->setCurrentIndex(frame->CBGeboortejaren()->findText(QString::number(jaar - 12)));
    EXPECT_TRUE(frame->JobDataReady());
    // A main-structure box without a choice blocks the query too; it is unchecked again so that
    // the button can be enabled below.
    frame->CBHoofdstructuur()->setChecked(true);
    EXPECT_FALSE(frame->JobDataReady());
    frame->CBHoofdstructuur()->setChecked(false);

    wizard->UpdateRaadpleeg();
    ASSERT_TRUE(wizard->BRaadpleeg()->isEnabled());
    wizard->BRaadpleeg()->click();
    // DJ_ID > 13 passes over the demo's stored queries, which leaves the row the wizard has just
    // placed.
    const QStringList rows = Rows(S("SELECT DJ_TYPEJOB, DJ_EXTRAINFO, DJ_PARAMS, WC_CALLTYPE FROM DISCIMUSJOB "
                                    "JOIN WEBSERVICECALL ON WC_ID = DJ_WEBSERVICECALL_FK WHERE DJ_ID > 13"));
    ASSERT_EQ(rows.size(), 1) << FDialogs.Texts().join(S("|")).toStdString();
    const QStringList v = rows.at(0).split(QLatin1Char('|'));
    EXPECT_EQ(v.at(0), S("1"));
    EXPECT_EQ(v.at(3), S("14"));
    // The period is no part of the extra information.
    EXPECT_EQ(v.at(1), QString::number(jaar).left(4) + S(" Geb. jaar: ") + QString::number(jaar - 12));
    // With 2026 as school year this reads 2026-10-02 to 2027-03-31 and birth year 2014, one
    // parameter a line, parted by CR LF.
    EXPECT_EQ(v.at(2), S("Schooljaar=%1\r\nPeriodeVan=%1-10-02\r\nPeriodeTot=%2-03-31\r\nGeboorteJaar=%3")
                           .arg(jaar)
                           .arg(jaar + 1)
                           .arg(jaar - 12));
}

TEST_F(DubbeleInschrijvingenTest, TheDemoAnswerListsThePupilsWithTheirOtherSchool)
{
    TRaadpleegDubbeleInschrijvingenForm* form = Resultaat();
    ASSERT_NE(form, nullptr);
    // Kept in a variable because the rows of this job are counted again after the form has closed.
    const int job = form->ServerJobID();
    ASSERT_GT(job, 0);
    EXPECT_EQ(form->Label(S("Schooljaar"))->text(), S("2026"));
    EXPECT_EQ(form->Label(S("Hoofdstructuur"))->text(), S("Alle"));
    EXPECT_EQ(form->Label(S("PeriodeVan"))->text(), S("1/9"));
    EXPECT_EQ(form->Label(S("PeriodeTot"))->text(), S("30/6"));
    EXPECT_EQ(form->FilterText(), S("Schooljaar: 2026"));
    EXPECT_EQ(form->MainDataSet(), form->CDSLeerlingen());

    TQumoClientDataSet* ds = form->CDSLeerlingen();
    ASSERT_EQ(ds->RecordCount(), 3);
    ASSERT_TRUE(ds->Locate(S("IU_STAMBOEKNUMMER"), S("2500001")));
    EXPECT_EQ(ds->FieldByName(S("IU_ID"))->AsInteger(), 13);
    EXPECT_EQ(ds->FieldByName(S("SC_NAAM"))->AsString(), S("Basisschool De Zonnebloem"));
    EXPECT_EQ(ds->FieldByName(S("IS_CODE"))->AsString(), S("SMZ"));
    EXPECT_EQ(ds->FieldByName(S("J_HOOFDSTRUCTUUR"))->AsString(), S("311"));
    EXPECT_EQ(ds->FieldByName(S("J_OPMERKINGEN"))->AsString(), QString());
    ASSERT_TRUE(ds->Locate(S("IU_STAMBOEKNUMMER"), S("2500002")));
    EXPECT_EQ(ds->FieldByName(S("J_OPMERKINGEN"))->AsString(),
              S("De leerling is in beide scholen op dezelfde dag ingeschreven."));
    EXPECT_EQ(ds->FieldByName(S("J_OPMERKINGEN"))->DisplayLabel(), S("Opmerkingen/Fouten"));

    // The grid's columns in their order, the remark titled "Opmerking".
    TQumoDBgrid* grid = form->Grid();
    const QStringList kolommen = grid->VisibleColumns();
    ASSERT_GE(kolommen.size(), 3);
    EXPECT_EQ(kolommen.mid(0, 3), (QStringList{S("LL_NAAM"), S("LL_VOORNAAM"), S("LL_GEBOORTEDATUM")}));
    EXPECT_EQ(kolommen.last(), S("J_OPMERKINGEN"));
    EXPECT_FALSE(kolommen.contains(S("J_MEMO")));
    EXPECT_FALSE(kolommen.contains(S("LL_ID")));

    // Yellow where the other school enrolled later (the known pupil and the
    // unknown one), not for the pupil enrolled the same day in both.
    QStringList geel;
    // Counts along with the data set, which works as long as the grid shows its rows in the data
    // set's order.
    int row = 0;
    for (ds->First(); !ds->Eof(); ds->Next(), ++row) {
        const QVariant kleur = grid->model()->data(grid->model()->index(row, 0), Qt::BackgroundRole);
        if (kleur.isValid() && kleur.value<QBrush>().color() == QColor(Qt::yellow))
            geel << ds->FieldByName(S("IU_STAMBOEKNUMMER"))->AsString();
    }
    // Sorted so that the row order does not matter; the unknown pupil has no IU_STAMBOEKNUMMER and
    // gives the empty string, which comes first.
    geel.sort();
    EXPECT_EQ(geel, (QStringList{QString(), S("2500001")}));

    const QStringList print = form->PrintParameters();
    EXPECT_TRUE(print.contains(S("JobID=%1").arg(job))) << print.join(S(";")).toStdString();
    EXPECT_TRUE(print.contains(S("FilterText=Schooljaar: 2026")));
    EXPECT_TRUE(print.contains(S("DJ_ID=6")));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("dubbel.pdf"));
    form->ReportExport(QString(), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Discimus dubbele inschrijvingen"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Schooljaar: 2026")));
    EXPECT_TRUE(tekst.contains(S("Basisschool De Zonnebloem")));
    EXPECT_TRUE(tekst.contains(S("beide scholen"))) << tekst.toStdString();

    // Counting three rows first shows that the zero after the close comes from cleaning up and not
    // from a job without rows.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 343").arg(job)).toInt(), 3);
    form->CloseForm();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 343").arg(job)).toInt(), 0);
}

TEST_F(DubbeleInschrijvingenTest, AnEmptyAnswerShowsNothingAndRunsNoJob)
{
    Exec(S("UPDATE WEBSERVICECALLDETAIL SET WCD_DETAILS = '' WHERE WCD_ID = 2005"));
    TRaadpleegDubbeleInschrijvingenForm* form = Resultaat();
    ASSERT_NE(form, nullptr);
    // The form still opens, but without an answer no job is started: -1 stands for no job and the
    // data set stays closed.
    EXPECT_EQ(form->ServerJobID(), -1);
    EXPECT_FALSE(form->CDSLeerlingen()->Active());
    EXPECT_EQ(form->Label(S("Schooljaar"))->text(), S("Huidig"));
    // Counts over the whole job type, as there is no job number to select on.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 343")).toInt(), 0);
}

} // namespace
