// The participant selection and export on the demo centre "CVO Zonnedal",
// opened from its menu entry with the centre as master: the values job 422
// gets in both modes as the server records them, the one job id of the
// screen, the lists the criteria choose from and how they follow the
// institution, the dates and the location, the list found with its links,
// the export read back and the job cleaned when the screen closes.

#include "Frmvwocursistselectie.h"
#include "Regadultcourses.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Moduletest.h"
#include "Typing.h"
#include "adultcourses/Vwocursistselectiejobs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Mainform.h"
#include "widgets/Qumodlg.h"
#include "widgets/Scripteddialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using TForm = TVWOCursistSelectieForm;

// Besides the institution this number is also the id of one of its locations; a later test chooses
// it in the location lookup.
constexpr int cCentrum = 7701;
constexpr int cFiliaal = 97401;

// Midnight at the start of the day. The job's values hold dates as QDateTime, so the expected
// values are built with the same type and time.
QDateTime Dag(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }
const QDateTime cLeeg = Dag(1899, 12, 30);

// Fixture that puts a recorder around job 422. Tests work the screen and then compare what the
// server received, what the job left in JOBDATA and what the screen shows.
class VwocursistselectieTest : public TModuleTest
{
protected:
    VwocursistselectieTest() : TModuleTest("VwocursistselectieTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The job has to be registered first, because the next step fetches its handler from the
        // server in order to wrap it.
        Vwocursistselectiejobs::RegisterVwocursistselectieJobs(FServer.Server());
        // What each run and each clean of job 422 got, as the server got it.
        const TServerJobHandler echt = FServer.Server().JobHandler(Vwocursistselectiejobs::JobCursistSelectie);
        // A copy of the real handler, so whatever else it holds is kept and the two functions
        // replaced below are the sole difference.
        TServerJobHandler opgenomen = echt;
        // The real handler is captured by value, as the local variable is gone by the time a job
        // runs. Values and job id are recorded before the call, so a run that fails in the job
        // itself is still counted, and the result of the real run is passed back unchanged.
        opgenomen.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FUitgevoerd << data.toList();
            FJobIDs << jobID;
            return echt.Execute(session, jobID, data);
        };
        // Cleaning is recorded in the same way and then really carried out, which lets a test
        // check both the call and the rows that are gone from JOBDATA.
        opgenomen.Clean = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FOpgeruimd << data.toList();
            FOpgeruimdeIDs << jobID;
            echt.Clean(session, jobID, data);
        };
        // Registered under the same job number, so the wrapped handler takes the place of the one
        // fetched above.
        FServer.Server().RegisterJobHandler(Vwocursistselectiejobs::JobCursistSelectie, opgenomen);
        // The tests open the screen through its menu entry, for which the module's forms have to
        // be known to the form manager.
        Regadultcourses::RegisterForms(FormManager());
    }

    void TearDown() override
    {
        // Deleting a screen changes the manager's list and can take other screens with it, so the
        // loop runs over a copy. A QPointer becomes null when its form is gone, and deleting null
        // does nothing.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        // The handlers set by the export test capture that test's local variables by reference, so
        // they must not outlive it.
        Qumodlg::SetSaveFileNameHandler({});
        TModuleTest::TearDown();
    }

    // The screen from the program's menu, its master on the centre.
    TForm* Open()
    {
        // Opening by way of the menu brings the master browser along, and the institution lookup
        // then stands on the centre. Both are checked here, as the tests build on them.
        auto* form = OpenFromMenu<TForm>();
        if (form) {
            EXPECT_TRUE(form->MasterBrowserSource() != nullptr);
            EXPECT_EQ(form->LEInstelling()->GetLookupID(), cCentrum);
        }
        return form;
    }

    // Chooses by typing the code, as the user does.
    static void Kies(TQumoCustomLookupEdit* keuze, const QString& code)
    {
        // Goes through the editor instead of SetLookupID, so turning a typed code into a choice is
        // covered as well.
        Typing::Type(keuze->Editor(), code);
    }

    // Reads one column as text in the order of the dataset, so ids are compared as strings such as
    // "7703".
    static QStringList Kolom(TDataSet& ds, const char* veld)
    {
        QStringList waarden;
        for (ds.First(); !ds.Eof(); ds.Next())
            waarden << ds.FieldByName(S(veld))->AsString();
        // Back to the first row, since the screen and later checks use the same dataset and its
        // cursor.
        ds.First();
        return waarden;
    }

    static QList<qint64> IDs(TDataSet& ds, const char* veld)
    {
        QList<qint64> ids;
        for (ds.First(); !ds.Eof(); ds.Next())
            ids << ds.FieldByName(S(veld))->AsLargeInt();
        ds.First();
        return ids;
    }

    // Filled by the wrapped handler, one entry for each call. FUitgevoerd and FJobIDs share their
    // index, and so do FOpgeruimd and FOpgeruimdeIDs.
    QList<QVariantList> FUitgevoerd;
    QList<int> FJobIDs;
    QList<QVariantList> FOpgeruimd;
    QList<int> FOpgeruimdeIDs;
};

// --- opening

TEST_F(VwocursistselectieTest, TheMenuEntryOpensTheSelectionOnTheMastersCentreAndWorkYear)
{
    const TQumoFormDef* def = FormManager().FindFormDef(TForm::StaticClassName());
    ASSERT_NE(def, nullptr);
    // Joined into one string, so a failure shows path and top menu together.
    EXPECT_EQ(def->MenuPath + u'|' + def->TopMenu, S("Hulpschermen|Selectie en export|VWO"));
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: Cursist selectie en export"));
    EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("TBrowseVWOInstellingCursistHulpschermenForm"));
    EXPECT_TRUE(form->RBLoopbaanOp()->isChecked());
    // The career date starts on the work date, 17 December 2026, and the registration span on the
    // work year around it, 1 September 2026 to 31 August 2027.
    EXPECT_EQ(form->DELoopbaanOp()->Date(), QDate(2026, 12, 17));
    EXPECT_EQ(form->DERegistratieVan()->Date(), QDate(2026, 9, 1));
    EXPECT_EQ(form->DERegistratieTot()->Date(), QDate(2027, 8, 31));
    EXPECT_TRUE(form->DELoopbaanOp()->isEnabled());
    EXPECT_FALSE(form->DERegistratieVan()->isEnabled());
    EXPECT_FALSE(form->DERegistratieTot()->isEnabled());
    // The "Vandaag" buttons follow the date editor they belong to, so a click can't change a date
    // of the mode that isn't in use.
    EXPECT_FALSE(form->findChild<QToolButton*>(S("BVandaagDERegistratieVan"))->isEnabled());
    EXPECT_TRUE(form->findChild<QToolButton*>(S("BVandaagDELoopbaanOp"))->isEnabled());
    EXPECT_TRUE(form->findChild<QLabel*>(S("LBInstelling"))->text().contains(S("Zonnedal")));
    // "Overzicht" waits for a run; "&Leegmaken" is there and does nothing.
    EXPECT_FALSE(form->Pagina()->isTabVisible(1));
    // The second tab is hidden but exists, so its caption can already be read.
    EXPECT_EQ(form->Pagina()->tabText(0), S("Selectie"));
    EXPECT_EQ(form->Pagina()->tabText(1), S("Overzicht"));
    EXPECT_EQ(form->BLeegmaken()->text(), S("&Leegmaken"));
    EXPECT_FALSE(form->BLeegmaken()->isEnabled());
    EXPECT_TRUE(form->BUitvoeren()->isEnabled());
    EXPECT_FALSE(form->BExport()->isEnabled());
    // In the mode "Loopbaan op" the period starts and ends on the career date.
    const QDate dag(2026, 12, 17);
    // One day as begin and end narrows these lists to what runs on the career date. In the other
    // mode the same parameters take the two registration dates.
    for (int keuze : {TForm::kKlas, TForm::kLeerkracht}) {
        EXPECT_EQ(form->Lijst(keuze)->ParamByName(S("BeginDatum"))->AsDate(), dag) << keuze;
        EXPECT_EQ(form->Lijst(keuze)->ParamByName(S("EindDatum"))->AsDate(), dag) << keuze;
    }
    EXPECT_EQ(form->Lijst(TForm::kOpenKlas)->ParamByName(S("BEGINDATUM"))->AsDate(), dag);
    EXPECT_EQ(form->Lijst(TForm::kOpenKlas)->ParamByName(S("EINDDATUM"))->AsDate(), dag);
    // kAantalKeuzes is the number of choices, so the loop covers each list from index 0 on.
    for (int keuze = 0; keuze < TForm::kAantalKeuzes; ++keuze)
        EXPECT_TRUE(form->Lijst(keuze)->Active()) << keuze;
    // The centre's lists: its classes of the day, its open class and both locations.
    EXPECT_EQ(Kolom(*form->Lijst(TForm::kKlas), "VWK_ID"), (QStringList{S("7703"), S("7704")}));
    EXPECT_EQ(Kolom(*form->Lijst(TForm::kOpenKlas), "VOK_CODE"), QStringList{S("OK-NT2")});
    EXPECT_EQ(Kolom(*form->Lijst(TForm::kVestiging), "VP_ID").size(), 2);
    // The codes are compared in the order in which the list offers them, so the sorting is part of
    // the check.
    EXPECT_EQ(Kolom(*form->Lijst(TForm::kEvaluatie), "P_CODE"),
              (QStringList{S("?"), S("GESLAAGD"), S("NIETGESLAAGD"), S("NT_DEELGENOMEN"), S("NT_GESLAAGD")}));
}

// --- the job's values

TEST_F(VwocursistselectieTest, JobValuesOfBothModesAsTheServerRecordsThemUnderOneJobID)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->BUitvoeren()->click();
    // If no run arrived, the failure shows the texts of the messages, which usually tell why the
    // screen held it back.
    ASSERT_EQ(FUitgevoerd.size(), 1) << FDialogs.Texts().join(u'|').toStdString();
    // Nothing chosen: -1 for every choice, no lesson day, not financeable.
    EXPECT_EQ(FUitgevoerd.at(0),
              (QVariantList{cCentrum, Dag(2026, 12, 17), false, false, Dag(2026, 9, 1), Dag(2027, 8, 31), -1, -1, -1,
                            -1, -1, false, -1, -1, 0, -1, -1, false}));

    // The other mode with every choice made and only Sunday evening ticked.
    form->RBRegistratie()->click();
    // The modes exclude each other: the dates of the mode left behind are disabled and those of
    // the new one enabled.
    EXPECT_FALSE(form->DELoopbaanOp()->isEnabled());
    EXPECT_TRUE(form->DERegistratieVan()->isEnabled());
    Typing::Type(form->DERegistratieVan(), S("01/09/2026"));
    Typing::Type(form->DERegistratieTot(), S("30/09/2026"));
    Kies(form->Keuze(TForm::kVestiging), S("40"));
    // The location is typed first because choosing one empties the class. In the opposite order
    // the class chosen below would be lost.
    ASSERT_GT(form->Keuze(TForm::kVestiging)->GetLookupID(), 0);
    Kies(form->Keuze(TForm::kKlas), S("NT2"));
    Kies(form->Keuze(TForm::kOpenKlas), S("OK-NT2"));
    Kies(form->Keuze(TForm::kTarief), S("STD"));
    Kies(form->Keuze(TForm::kEvaluatie), S("GESLAAGD"));
    form->CBFinancierbaar()->click();
    form->CBEenmaal()->click();
    form->CBLeegmaken()->click();
    // Row 2 with column 6 is Sunday evening. The mask for it is 1048576, which is 2 to the power
    // 20, and 2 x 7 + 6 = 20: seven days in a row of the grid, three rows for the parts of the
    // day.
    form->Lesdag(2, 6)->click();
    EXPECT_EQ(form->LesdagMasker(), 1048576);
    // The check at the end of the test compares the complete list of messages, so it has to hold
    // those of the second run alone.
    FDialogs.Clear();
    form->BUitvoeren()->click();
    ASSERT_EQ(FUitgevoerd.size(), 2);
    const QVariantList& waarden = FUitgevoerd.at(1);
    // The values are told apart by position alone. The fatal size check guards the indexes read
    // below, up to 17.
    ASSERT_EQ(waarden.size(), 18);
    EXPECT_EQ(waarden.at(0), cCentrum);
    // Positions 2, 3, 11 and 17 were false in the first run. They are true now that the mode is
    // changed and the three boxes are ticked.
    EXPECT_EQ(waarden.at(2), true);
    EXPECT_EQ(waarden.at(3), true);
    EXPECT_EQ(waarden.at(4), Dag(2026, 9, 1));
    EXPECT_EQ(waarden.at(5), Dag(2026, 9, 30));
    EXPECT_EQ(waarden.at(6), form->VPID());
    EXPECT_EQ(waarden.at(9), 97401);
    EXPECT_EQ(waarden.at(11), true);
    EXPECT_EQ(waarden.at(12), form->Keuze(TForm::kKlas)->GetLookupID());
    // No nationality was chosen in this run, so its position keeps the -1 for no choice.
    EXPECT_EQ(waarden.at(13), -1);
    EXPECT_EQ(waarden.at(14), 1048576);
    EXPECT_EQ(waarden.at(15), 93301);
    EXPECT_EQ(waarden.at(16), 98401);
    EXPECT_EQ(waarden.at(17), true);
    // One job id for the screen's life, taken at the first run.
    ASSERT_EQ(FJobIDs.size(), 2);
    // A real id has been handed out; the comparison of two equal numbers below would also hold for
    // an id that was not set.
    EXPECT_GT(FJobIDs.at(0), 0);
    EXPECT_EQ(FJobIDs.at(0), FJobIDs.at(1));
    EXPECT_EQ(form->JobID(), FJobIDs.at(0));
    // No class of the centre has a Sunday evening lesson.
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Geen cursisten gevonden die voldoen aan de selectie")});
}

TEST_F(VwocursistselectieTest, AMaskOfLessonDaysKeepsTheCareersOfClassesWithSuchALesson)
{
    // Spanish gets a lesson on a Sunday evening.
    Exec(S("INSERT INTO VWOLESMOMENT (VWL_ID, VWL_KLAS_FK, VWL_DATUM, VWL_VANUUR, VWL_TOTUUR, VWL_LESUREN, "
           "VWL_DAGDEEL) VALUES (93300, 7704, '2026-12-13T00:00:00.000', '2026-12-13T19:00:00.000', "
           "'2026-12-13T21:00:00.000', 20000, 1048576)"));
    // The lesson is inserted before the screen opens. Its VWL_DAGDEEL holds the same bit as the
    // Sunday evening box, 1048576, and that is what the mask is matched with.
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->findChild<QCheckBox*>(S("CBZoAV"))->click();
    form->BUitvoeren()->click();
    ASSERT_EQ(FUitgevoerd.size(), 1);
    EXPECT_EQ(FUitgevoerd.at(0).at(14), 1048576);
    // A reference to the screen's result dataset. It is read again after the second run, when it
    // shows the new list.
    TDataSet& lijst = *form->Resultaat();
    // Fatal and placed before the loop, since a loop over an empty list would check nothing and
    // pass.
    ASSERT_FALSE(lijst.IsEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    for (const QString& klas : Kolom(lijst, "VWK_CODE"))
        EXPECT_EQ(klas, S("SPA-1-DI"));
    // Monday evening only is the Dutch class.
    form->findChild<QCheckBox*>(S("CBZoAV"))->click();
    form->findChild<QCheckBox*>(S("CBMaAV"))->click();
    // Without emptying, the second run would add to the list of the same job id and the Spanish
    // rows of the first run would still be there.
    form->CBLeegmaken()->click();
    form->BUitvoeren()->click();
    for (const QString& klas : Kolom(lijst, "VWK_CODE"))
        EXPECT_EQ(klas, S("NT2-A1-MA"));
}

// --- the list found

TEST_F(VwocursistselectieTest, ARunShowsTheParticipantLinesOfTheCareerDateWithTheirColumnsAndLinks)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->BUitvoeren()->click();
    TDataSet& lijst = *form->Resultaat();
    ASSERT_TRUE(lijst.Active());
    // The careers of this school year that run on 17 December 2026.
    const QStringList verwacht = Rows(S(
        "SELECT VL_ID FROM VWOLOOPBAAN JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK "
        "JOIN LEERLING ON LL_ID = VWI_LEERLING_FK WHERE VWI_INSTELLING_FK = 7701 "
        "AND VL_VAN <= '2026-12-17' AND VL_TOT >= '2026-12-17' ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, VL_VAN, VL_ID"));
    // Guards the comparison below: if the demo data held no careers for this date, two empty lists
    // would be equal and the test would prove nothing.
    ASSERT_GE(verwacht.size(), 10);
    // Both sides are ids as text in the same order: sort names, start date and then VL_ID, which
    // settles the order of careers that are equal in the rest.
    EXPECT_EQ(Kolom(lijst, "VL_ID"), verwacht);
    EXPECT_TRUE(form->Pagina()->isTabVisible(1));
    EXPECT_EQ(form->Pagina()->currentIndex(), 1);
    EXPECT_TRUE(form->BExport()->isEnabled());
    // The columns in their order, with their captions.
    const QStringList kolommen = form->Grid()->VisibleColumns();
    ASSERT_GE(kolommen.size(), 10);
    EXPECT_EQ(kolommen.mid(0, 5), (QStringList{S("LL_NAAM"), S("LL_VOORNAAM"), S("IU_STAMBOEKNUMMER"),
                                               S("IU_DATUMINSCHRIJVING"), S("VWI_INSCHRIJVINGOP")}));
    EXPECT_TRUE(kolommen.contains(S("webinschrijving")));
    // Checked against its neighbour instead of a fixed index, so columns added further to the
    // front don't disturb it.
    EXPECT_EQ(kolommen.indexOf(S("webinschrijving")), kolommen.indexOf(S("LL_BISNUMMER")) + 1);
    for (const char* verborgen : {"PLAATSINGSTATUS_CODE", "PLAATSINGSTATUS_OMSCHR", "DIPLOMASO_CODE",
                                  "DIPLOMASOINLED_CODE", "J_ID", "LL_ID", "VWI_FLAGS"})
        EXPECT_FALSE(kolommen.contains(S(verborgen))) << verborgen;
    EXPECT_EQ(kolommen.last(), S("WERKZOEKENDESTATUS_OMSCHR"));
    EXPECT_EQ(lijst.FieldByName(S("VL_VAN"))->DisplayLabel(), S("Loopbaan van"));
    EXPECT_EQ(lijst.FieldByName(S("GM_DEELGEMEENTE1"))->DisplayLabel(), S("Gemeente geboorte"));
    // Web enrolments: bit 17 of the enrolment's flags.
    ASSERT_TRUE(lijst.Locate(S("LL_NAAM"), S("Elst")));
    EXPECT_TRUE(lijst.FieldByName(S("webinschrijving"))->AsBoolean());
    EXPECT_EQ(lijst.FieldByName(S("VWA_CODE"))->AsString(), S("GESLAAGD"));
    EXPECT_EQ(lijst.FieldByName(S("VTA_CODE"))->AsString(), S("VERM"));
    // Moves the dataset's cursor to this participant. The link "Fiche" further down opens for the
    // current row, which is why 97401 is expected there.
    ASSERT_TRUE(lijst.Locate(S("LL_NAAM"), S("Aydin")));
    EXPECT_FALSE(lijst.FieldByName(S("webinschrijving"))->AsBoolean());
    EXPECT_EQ(lijst.FieldByName(S("VWK_CODE"))->AsString(), S("NT2-A1-MA"));
    EXPECT_EQ(lijst.FieldByName(S("VOK_CODE"))->AsString(), S("OK-NT2"));
    EXPECT_EQ(lijst.FieldByName(S("IU_STAMBOEKNUMMER"))->AsString(), S("C00001"));
    // The row's links open the participant's screens; "Fiche" on this row.
    QStringList links;
    // FormLinks holds the links defined on the screen, while OfferedFormLinks, read further on,
    // holds those presented for use. The two are checked apart.
    for (const TQumoFormLink& link : form->FormLinks())
        links << link.Name;
    EXPECT_EQ(links.size(), 20);
    EXPECT_EQ(links.first(), S("Fiche"));
    EXPECT_EQ(links.last(), S("MAGDA KBI uitwisseling"));
    EXPECT_EQ(form->DefaultFormLink()->Name, S("Fiche"));
    // The class of the LED tab is found whatever the case of its name.
    QStringList aangeboden;
    for (const TQumoFormLink* link : form->OfferedFormLinks())
        aangeboden << link->Name;
    EXPECT_TRUE(aangeboden.contains(S("LED studiebewijzen"))) << aangeboden.join(u',').toStdString();
    EXPECT_TRUE(aangeboden.contains(S("Bezochte scholen")));
    TQumoForm* fiche = form->OpenFormLink(S("Fiche"));
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->ClassName(), S("TVWOFicheCursistForm"));
    auto* ficheDB = dynamic_cast<TQumoDBForm*>(fiche);
    ASSERT_NE(ficheDB, nullptr);
    // This 97401 is the key of participant Aydin; the branch location has the same number in
    // another table.
    EXPECT_EQ(ficheDB->MainDataSet()->FieldByName(S("LL_ID"))->AsInteger(), 97401);
}

TEST_F(VwocursistselectieTest, ListsOfLaterRunsAddToTheJobsListUnlessEmptiedFirst)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form->Keuze(TForm::kEvaluatie), S("GESLAAGD"));
    form->BUitvoeren()->click();
    EXPECT_EQ(Kolom(*form->Resultaat(), "LL_NAAM"), QStringList{S("Elst")});
    // Another tariff is added to the list of the same job id.
    Kies(form->Keuze(TForm::kEvaluatie), S(""));
    // The evaluation was emptied just before, so this run looks for the tariff alone. Elst, found
    // by the first run, should stay in the list beside the new names.
    Kies(form->Keuze(TForm::kTarief), S("WZ"));
    form->BUitvoeren()->click();
    const QStringList samen = Kolom(*form->Resultaat(), "LL_NAAM");
    EXPECT_TRUE(samen.contains(S("Elst")));
    EXPECT_TRUE(samen.contains(S("Ceulemans")));
    // The same run again adds nothing; emptied first only that tariff stays.
    form->BUitvoeren()->click();
    // The same criteria under the same job id may not give double lines, so the list has to be
    // identical, order included.
    EXPECT_EQ(Kolom(*form->Resultaat(), "LL_NAAM"), samen);
    form->CBLeegmaken()->click();
    form->BUitvoeren()->click();
    EXPECT_FALSE(Kolom(*form->Resultaat(), "LL_NAAM").contains(S("Elst")));
    for (const QString& code : Kolom(*form->Resultaat(), "VTA_CODE"))
        EXPECT_EQ(code, S("WZ"));
    // The job keeps one JOBDATA row for each line shown. The count is limited to this job type and
    // id, so rows of other jobs have no influence.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 422 AND J_JOBID = %1").arg(form->JobID())).toInt(),
              form->Resultaat()->RecordCount());
}

TEST_F(VwocursistselectieTest, ANationalityNobodyHasShowsTheTextAndKeepsTheOverviewHidden)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    // The lowest nationality id that no participant has. The IS NOT NULL in the inner query is
    // essential: with one null in that list, NOT IN is true for no row and the query would find
    // nothing.
    const QVariant zonder = Value(S("SELECT MIN(NA_ID) FROM NATIONALITEIT WHERE NA_ID NOT IN "
                                    "(SELECT LL_NATIONALITEIT_FK FROM LEERLING WHERE LL_NATIONALITEIT_FK IS NOT NULL)"));
    // MIN over no rows gives null, which would mean that each nationality is in use. The test
    // can't go on without an unused one.
    ASSERT_TRUE(zonder.isValid());
    form->Keuze(TForm::kNationaliteit)->SetLookupID(zonder.toLongLong());
    ASSERT_EQ(form->Keuze(TForm::kNationaliteit)->GetLookupID(), zonder.toLongLong());
    EXPECT_FALSE(form->Omschrijving(TForm::kNationaliteit)->text().isEmpty());
    form->BUitvoeren()->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Geen cursisten gevonden die voldoen aan de selectie")});
    EXPECT_FALSE(form->Pagina()->isTabVisible(1));
    EXPECT_FALSE(form->BExport()->isEnabled());
    // Makes sure that the nationality really reached the job, so the empty result comes from this
    // criterion and not from another one.
    EXPECT_EQ(FUitgevoerd.at(0).at(13), zonder.toInt());
}

// --- the choice lists

TEST_F(VwocursistselectieTest, AProgrammeStartingOrEndingOnTheReferenceDateIsNotOffered)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    // 97403 and 97404 run from 1 September 2026 to 30 June 2027.
    const struct
    {
        const char* Datum;
        bool Aangeboden;
    } gevallen[] = {{"01/09/2026", false}, {"02/09/2026", true}, {"29/06/2027", true}, {"30/06/2027", false}};
    // The reference date has to lie strictly between start and end. On 1 September and 30 June,
    // the limits themselves, neither programme is offered; one day inside, on 2 September and 29
    // June, both are.
    for (const auto& geval : gevallen) {
        Typing::Type(form->DELoopbaanOp(), S(geval.Datum));
        const QStringList ids = Kolom(*form->Lijst(TForm::kOpleiding), "CIO_ID");
        EXPECT_EQ(ids.contains(S("97403")), geval.Aangeboden) << geval.Datum;
        EXPECT_EQ(ids.contains(S("97404")), geval.Aangeboden) << geval.Datum;
    }
    // In the other mode the start of the registration span is the reference.
    form->RBRegistratie()->click();
    // The span still ends on 31 August 2027, so the change between the two checks comes from its
    // start: 1 September leaves 97403 out and 15 September brings it in.
    Typing::Type(form->DERegistratieVan(), S("01/09/2026"));
    EXPECT_FALSE(Kolom(*form->Lijst(TForm::kOpleiding), "CIO_ID").contains(S("97403")));
    Typing::Type(form->DERegistratieVan(), S("15/09/2026"));
    EXPECT_TRUE(Kolom(*form->Lijst(TForm::kOpleiding), "CIO_ID").contains(S("97403")));
    // Unlike the programmes, the classes are read for the whole span, from the newly typed start
    // to the end the screen opened with.
    EXPECT_EQ(form->Lijst(TForm::kKlas)->ParamByName(S("BeginDatum"))->AsDate(), QDate(2026, 9, 15));
    EXPECT_EQ(form->Lijst(TForm::kKlas)->ParamByName(S("EindDatum"))->AsDate(), QDate(2027, 8, 31));
}

TEST_F(VwocursistselectieTest, ALocationEmptiesClassTrainingAreaAndProgrammeButNotOpenClassOrTeacher)
{
    // Gives a module variant of the centre a teacher, so that the list of teachers has somebody to
    // offer.
    Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_LESGEVER_FK = 3 WHERE IMV_ID = 97403"));
    // The same person needs a contract with the centre in this work year. NOT EXISTS leaves the
    // table alone when the demo data already has one, so there is no second contract.
    Exec(S("INSERT INTO DIENSTVERBAND (DV_ID, DV_PERSONEEL_FK, DV_INSTELLING_FK, DV_VAN, DV_TOT) "
           "SELECT 93300, 3, 7701, '2026-09-01', '2027-08-31' WHERE NOT EXISTS "
           "(SELECT 1 FROM DIENSTVERBAND WHERE DV_PERSONEEL_FK = 3 AND DV_INSTELLING_FK = 7701)"));
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    // These lists have to hold rows, because the first id of the areas and of the teachers is
    // chosen from them below.
    ASSERT_FALSE(form->Lijst(TForm::kLeerkracht)->IsEmpty());
    ASSERT_FALSE(form->Lijst(TForm::kOpleidingsgebied)->IsEmpty());
    ASSERT_FALSE(form->Lijst(TForm::kOpleiding)->IsEmpty());
    form->Keuze(TForm::kKlas)->SetLookupID(7703);
    form->Keuze(TForm::kOpenKlas)->SetLookupID(98401);
    form->Keuze(TForm::kOpleiding)->SetLookupID(97403);
    form->Keuze(TForm::kOpleidingsgebied)->SetLookupID(form->Lijst(TForm::kOpleidingsgebied)->FieldByName(S("VOG_ID"))->AsInteger());
    form->Keuze(TForm::kLeerkracht)->SetLookupID(form->Lijst(TForm::kLeerkracht)->FieldByName(S("PS_ID"))->AsInteger());
    // Confirms that the five choices were really made, with their descriptions. Otherwise the -1
    // expected after the change of location could simply be the value they had from the start.
    for (int keuze : {TForm::kKlas, TForm::kOpenKlas, TForm::kOpleiding, TForm::kOpleidingsgebied, TForm::kLeerkracht}) {
        EXPECT_GE(form->Keuze(keuze)->GetLookupID(), 0) << keuze;
        EXPECT_FALSE(form->Omschrijving(keuze)->text().isEmpty()) << keuze;
    }
    // Kept in order to compare after the location has changed, as the id comes from the list and
    // isn't fixed in the test.
    const qint64 leerkracht = form->Keuze(TForm::kLeerkracht)->GetLookupID();

    form->Keuze(TForm::kVestiging)->SetLookupID(cFiliaal);
    EXPECT_EQ(form->VPID(), cFiliaal);
    for (int keuze : {TForm::kKlas, TForm::kOpleidingsgebied, TForm::kOpleiding})
        EXPECT_EQ(form->Keuze(keuze)->GetLookupID(), -1) << keuze;
    EXPECT_EQ(form->Keuze(TForm::kOpenKlas)->GetLookupID(), 98401);
    EXPECT_EQ(form->Keuze(TForm::kLeerkracht)->GetLookupID(), leerkracht);
    // The classes of that location only; both lists' VP_ID is the location.
    EXPECT_EQ(form->Lijst(TForm::kKlas)->Filter(), S("(VWK_VESTIGINGSPLAATS_FK = %1)").arg(cFiliaal));
    // The class list is narrowed by a filter on the rows it has, and no class is held at this
    // location. The programmes and areas are read again with the location as a parameter instead.
    EXPECT_TRUE(form->Lijst(TForm::kKlas)->IsEmpty());
    EXPECT_EQ(form->Lijst(TForm::kOpleiding)->ParamByName(S("VP_ID"))->AsInteger(), cFiliaal);
    EXPECT_EQ(form->Lijst(TForm::kOpleidingsgebied)->ParamByName(S("VP_ID"))->AsInteger(), cFiliaal);
    form->BUitvoeren()->click();
    ASSERT_EQ(FUitgevoerd.size(), 1);
    EXPECT_EQ(FUitgevoerd.at(0).at(6), cFiliaal);
    EXPECT_EQ(FUitgevoerd.at(0).at(7), -1);
    EXPECT_EQ(FUitgevoerd.at(0).at(8), -1);
    // The lookup returns a 64-bit id and the job's value is compared as an int, hence the
    // conversion. Positions 10 and 16, teacher and open class, keep their choice, while 7, 8 and
    // 12 went out as -1.
    EXPECT_EQ(FUitgevoerd.at(0).at(10), int(leerkracht));
    EXPECT_EQ(FUitgevoerd.at(0).at(12), -1);
    EXPECT_EQ(FUitgevoerd.at(0).at(16), 98401);
    // No location: every class again.
    form->Keuze(TForm::kVestiging)->SetLookupID(-1);
    EXPECT_EQ(form->VPID(), -1);
    // Taking the location away removes the filter altogether, which brings both classes back
    // without choosing the centre again.
    EXPECT_TRUE(form->Lijst(TForm::kKlas)->Filter().isEmpty());
    EXPECT_EQ(form->Lijst(TForm::kKlas)->RecordCount(), 2);
}

TEST_F(VwocursistselectieTest, TheTrainingAreasOpenWithTheScreenAndFollowOnlyTheLocation)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    // The parameters of a dataset show what it was last opened for, so they reveal whether this
    // list was read again after a change.
    TQumoClientDataSet* gebieden = form->Lijst(TForm::kOpleidingsgebied);
    EXPECT_EQ(gebieden->ParamByName(S("IS_ID"))->AsInteger(), cCentrum);
    EXPECT_EQ(gebieden->ParamByName(S("datum"))->AsDate(), QDate(2026, 12, 17));
    EXPECT_EQ(gebieden->ParamByName(S("VP_ID"))->AsInteger(), -1);
    // Dates and mode reopen the other lists, not this one.
    Typing::Type(form->DELoopbaanOp(), S("02/10/2026"));
    // Shows that the new date did reach the class list. The unchanged date of the areas, checked
    // next, is then a real difference between the two lists and not a change that was missed.
    EXPECT_EQ(form->Lijst(TForm::kKlas)->ParamByName(S("BeginDatum"))->AsDate(), QDate(2026, 10, 2));
    form->RBRegistratie()->click();
    EXPECT_EQ(gebieden->ParamByName(S("datum"))->AsDate(), QDate(2026, 12, 17));
    form->RBLoopbaanOp()->click();
    // Another institution reopens the other lists for it, not this one.
    TDataSet* instellingen = form->LEInstelling()->LookupDataSet();
    ASSERT_NE(instellingen, nullptr);
    // Stays -1 if the lookup offers no other institution than the centre; with several, the last
    // one is kept.
    qint64 andere = -1;
    for (instellingen->First(); !instellingen->Eof(); instellingen->Next())
        if (instellingen->FieldByName(S("IS_ID"))->AsInteger() != cCentrum)
            andere = instellingen->FieldByName(S("IS_ID"))->AsInteger();
    // With one institution in the data there is nothing to switch to, and this part is passed
    // over.
    if (andere > 0) {
        form->LEInstelling()->SetLookupID(andere);
        EXPECT_EQ(form->ISID(), andere);
        EXPECT_EQ(form->Lijst(TForm::kKlas)->ParamByName(S("IS_ID"))->AsInteger(), andere);
        EXPECT_EQ(form->Lijst(TForm::kVestiging)->ParamByName(S("IS_ID"))->AsInteger(), andere);
        EXPECT_EQ(gebieden->ParamByName(S("IS_ID"))->AsInteger(), cCentrum);
        // Back to the centre before a location is chosen, so the location below belongs to the
        // institution on the screen.
        form->LEInstelling()->SetLookupID(cCentrum);
    }
    form->Keuze(TForm::kVestiging)->SetLookupID(cCentrum);
    // Choosing a location is the moment at which the areas are read again, and they then take up
    // the career date of 2 October typed much earlier.
    EXPECT_EQ(gebieden->ParamByName(S("datum"))->AsDate(), QDate(2026, 10, 2));
    EXPECT_EQ(gebieden->ParamByName(S("VP_ID"))->AsInteger(), cCentrum);
}

// --- reset

TEST_F(VwocursistselectieTest, ResetEmptiesEveryCriterionButInstitutionAndModeAndDisablesTheRun)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->RBRegistratie()->click();
    Kies(form->Keuze(TForm::kTarief), S("STD"));
    Kies(form->Keuze(TForm::kOpenKlas), S("OK-NT2"));
    form->CBFinancierbaar()->click();
    form->CBEenmaal()->click();
    form->CBLeegmaken()->click();
    form->Lesdag(0, 0)->click();
    // By now the three boxes, a lesson day and two choices differ from an empty form, and the
    // dates still have the values the screen opened with, so there is something to clear.
    form->BHerzetten()->click();
    for (int keuze = 0; keuze < TForm::kAantalKeuzes; ++keuze) {
        EXPECT_EQ(form->Keuze(keuze)->GetLookupID(), -1) << keuze;
        EXPECT_TRUE(form->Omschrijving(keuze)->text().isEmpty()) << keuze;
    }
    EXPECT_FALSE(form->DELoopbaanOp()->Date().isValid());
    EXPECT_FALSE(form->DERegistratieVan()->Date().isValid());
    EXPECT_FALSE(form->DERegistratieTot()->Date().isValid());
    EXPECT_EQ(form->LesdagMasker(), 0);
    EXPECT_FALSE(form->CBFinancierbaar()->isChecked());
    EXPECT_FALSE(form->CBEenmaal()->isChecked());
    EXPECT_FALSE(form->CBLeegmaken()->isChecked());
    EXPECT_EQ(form->LEInstelling()->GetLookupID(), cCentrum);
    EXPECT_TRUE(form->RBRegistratie()->isChecked());
    // With the registration mode kept and its two dates emptied, the run has no period to work on.
    EXPECT_FALSE(form->BUitvoeren()->isEnabled());
    // One date of the two is not enough; "Vandaag" on both is.
    form->findChild<QToolButton*>(S("BVandaagDERegistratieVan"))->click();
    EXPECT_FALSE(form->BUitvoeren()->isEnabled());
    form->findChild<QToolButton*>(S("BVandaagDERegistratieTot"))->click();
    EXPECT_TRUE(form->BUitvoeren()->isEnabled());
    // Emptying one of the two dates is enough to disable the run again, so the button follows each
    // change and not just the reset.
    form->findChild<QToolButton*>(S("BWisDERegistratieTot"))->click();
    EXPECT_FALSE(form->BUitvoeren()->isEnabled());
    EXPECT_TRUE(FUitgevoerd.isEmpty());
}

// --- export and closing

TEST_F(VwocursistselectieTest, TheExportWritesTheListToTheFileTheUserNames)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    // This evaluation leaves one line in the list, which fixes the size of the file: a heading and
    // one participant.
    Kies(form->Keuze(TForm::kEvaluatie), S("GESLAAGD"));
    form->BUitvoeren()->click();
    ASSERT_TRUE(form->BExport()->isEnabled());
    // The folder and what is in it are removed when the test ends.
    QTemporaryDir map;
    const QString bestand = map.filePath(S("selectie.csv"));
    // Stands in for the dialog in which the user names a file. It ignores its three arguments and
    // returns the path, and TearDown takes it away again.
    Qumodlg::SetSaveFileNameHandler([&](const QString&, const QString&, const QString&) { return bestand; });
    form->BExport()->click();
    QFile file(bestand);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << FDialogs.Texts().join(u'|').toStdString();
    // The file is UTF-8 with CR LF at the end of a line. SkipEmptyParts drops the empty piece
    // after the last line end, which would otherwise count as a third line.
    const QStringList regels = QString::fromUtf8(file.readAll()).split(S("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(regels.size(), 2);
    EXPECT_TRUE(regels.at(0).startsWith(S("Naam leerling,Voornaam leerling,Stamboeknummer,"))) << regels.at(0).toStdString();
    EXPECT_TRUE(regels.at(1).startsWith(S("Elst,Hanne,C00005,"))) << regels.at(1).toStdString();
    // Code and description of the evaluation stand next to each other as two columns.
    EXPECT_TRUE(regels.at(1).contains(S("GESLAAGD,Geslaagd")));
    // A file of another kind is refused with a Dutch text.
    Qumodlg::SetSaveFileNameHandler([&](const QString&, const QString&, const QString&) { return map.filePath(S("x.doc")); });
    // The count that follows should hold the refusal alone.
    FDialogs.Clear();
    form->BExport()->click();
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("extensies")));
    // The refusal comes before anything is written, so not even an empty file is left behind.
    EXPECT_FALSE(QFile::exists(map.filePath(S("x.doc"))));
}

TEST_F(VwocursistselectieTest, ClosingCleansTheJobWithTheLastRunsData)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->BUitvoeren()->click();
    // The second run gets another criterion so that its values differ from the first. If both were
    // equal, the check on the cleaned data could not tell which run it came from.
    Kies(form->Keuze(TForm::kTarief), S("STD"));
    form->BUitvoeren()->click();
    const int jobID = form->JobID();
    ASSERT_GT(jobID, 0);
    // There has to be something to clean, or the count of zero after closing would hold without
    // any cleaning.
    ASSERT_GT(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt(), 0);
    // Closing may delete the form. The QPointer is then null, and the delete further down works in
    // both cases.
    QPointer<TForm> scherm(form);
    form->close();
    ASSERT_EQ(FOpgeruimdeIDs, QList<int>{jobID});
    // The clean gets the complete set of values of the last run and not a set rebuilt from the
    // criteria at the moment of closing.
    EXPECT_EQ(FOpgeruimd.at(0), FUitgevoerd.last());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt(), 0);
    delete scherm.data();
    // Destroying the screen after it was closed may not clean the job a second time.
    EXPECT_EQ(FOpgeruimdeIDs.size(), 1);
}

TEST_F(VwocursistselectieTest, AScreenThatRanNothingCleansNothing)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    // The job id is taken at the first run, so a screen that was opened and closed without one has
    // no job on the server to clean.
    form->close();
    EXPECT_TRUE(FOpgeruimdeIDs.isEmpty());
}

} // namespace
