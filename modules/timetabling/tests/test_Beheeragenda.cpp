// The agenda management of an institution and the scheduled agenda jobs,
// from the menu on the demo school: who may use which agenda, the rights
// work queued for the agenda scheduler and carried out by jobs 440 and
// 441, and the checks of job 486.

#include "Moduletest.h"
#include "Regtimetabling.h"
#include "agenda/Dlgagendajobs.h"
#include "agenda/Frmbeheeragenda.h"

#include "Embeddedserver.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "rtl/Literal.h"
#include "school/Schooljobs.h"
#include "widgets/Dockform.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Scheduledjobform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QApplication>
#include <QKeyEvent>

#include <memory>

#include <gtest/gtest.h>

namespace {

// Compared in full with the text of the last dialog, so it has to match the screen's message to
// the letter.
constexpr auto cGewachtrijd = "Actie werd in de wachtrij geplaatst en zal verwerkt worden door de agenda scheduler";

// The tests drive the real screen: Open makes it under its master list, Child finds widgets by
// object name, and the outcome is read from the datasets of the form, from the recorded dialogs in
// FDialogs, or straight from the database with Rows and Value. GoogleTest makes a new fixture
// object for each test, so members set in one test do not reach the next.
class BeheerAgendaTest : public TModuleTest
{
protected:
    BeheerAgendaTest() : TModuleTest("BeheerAgendaTest") {}

    void PrepareServer() override { Schooljobs::RegisterSchoolJobs(FServer.Server()); }

    // The screen from its menu entry, under the institution list on the
    // institution.
    TBeheerAgendaForm* Open(int instelling)
    {
        LoadModule("staffadmin");
        LoadModule(Regtimetabling::ModuleName);
        auto* form = dynamic_cast<TBeheerAgendaForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TBeheerAgendaForm")));
        // GoogleTest's ASSERT macros only work in functions returning void, so this records the
        // failure and the code returns nullptr itself. Each test then stops on its own ASSERT_NE.
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        auto* lijst = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(lijst, nullptr);
        if (!lijst)
            return nullptr;
        EXPECT_EQ(lijst->ClassName(), S("TPSBrowseInstellingenForm"));
        // The master has to stand on the institution before the screen is shown, as the tests
        // expect the screen to open with that institution's data. An unknown id is recorded as a
        // failure here, though the form is still returned.
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), instelling));
        form->show();
        return form;
    }

    template <class T> static T* Child(QWidget* form, const char* naam)
    {
        // The expectation names the widget that was not found, so a renamed widget can be
        // recognised in the output before the caller uses the pointer.
        auto* child = form->findChild<T*>(S(naam));
        EXPECT_NE(child, nullptr) << naam;
        return child;
    }

    static QTabWidget* Paginas(QWidget* form) { return Child<QTabWidget>(form, "PCPaginas"); }

    // The rows of a grid's dataset as "TypeDesc|A_OMSCHRIJVING|..." of the
    // named fields.
    static QStringList GridRijen(TDataSet* rijen, const QStringList& velden)
    {
        QStringList uit;
        // A closed dataset gives the same empty list as one without rows. Tests that must tell the
        // two apart check Active() themselves.
        if (!rijen->Active())
            return uit;
        for (rijen->First(); !rijen->Eof(); rijen->Next()) {
            QStringList waarden;
            // DisplayText gives what the grid shows, so flags are compared as "Ja" and "Neen" and
            // not as stored values. The walk leaves the dataset on its end.
            for (const QString& veld : velden)
                waarden << rijen->FieldByName(veld)->DisplayText();
            uit << waarden.join(S("|"));
        }
        return uit;
    }

    // Records every run of job 486 instead of doing it.
    void RecordJob486(QList<QVariantList>& runs)
    {
        // The handler holds a reference to runs, so the list must outlive every run of the job.
        // The empty result lets the screen finish as after a real run, including its closing
        // message, while the database stays untouched.
        TServerJobHandler handler;
        handler.RightsKey = S("*");
        handler.Execute = [&runs](TEmbeddedSession&, int, const QVariant& data) {
            runs << data.toList();
            return TJobResult{};
        };
        FServer.Server().RegisterJobHandler(486, std::move(handler));
    }

    // Jobs 440 and 441 take this name as the first value of their data and have to run on the
    // database they are meant for.
    QString Databank() { return FServer.Connection()->Server().GetDatabaseNames().value(0); }
};

TEST(BeheerAgendaTypes, TheKindIsNamedWithoutItsPrefix)
{
    // Kind 14 still has a name and 15 has none: numbers outside the named kinds, negative ones
    // included, give an empty text and no error.
    const std::pair<int, const char*> cases[] = {
        {0, "Vakantie"}, {3, "Klas"}, {4, "Klasgroep"}, {6, "Lokaal"}, {11, "LeerkrachtPrive"},
        {14, "LeerlingLes"}, {15, ""}, {-1, ""},
    };
    for (const auto& [type, naam] : cases)
        EXPECT_EQ(TBeheerAgendaForm::TypeDesc(type), S(naam)) << type;
}

TEST(BeheerAgendaTypes, AugustPreselectsTheFirstOfSeptember)
{
    // The result is the index in the holiday boxes: 1 is "01/09", 0 is "30/06". The dates are the
    // first and last day of August and the days just outside it.
    EXPECT_EQ(TBeheerAgendaForm::VakantieKeuze(QDate(2026, 8, 1)), 1);
    EXPECT_EQ(TBeheerAgendaForm::VakantieKeuze(QDate(2026, 8, 31)), 1);
    EXPECT_EQ(TBeheerAgendaForm::VakantieKeuze(QDate(2026, 7, 31)), 0);
    EXPECT_EQ(TBeheerAgendaForm::VakantieKeuze(QDate(2026, 9, 1)), 0);
}

TEST_F(BeheerAgendaTest, TheMenuOpensTheScreenUnderTheInstitutions)
{
    LoadModule(Regtimetabling::ModuleName);
    QString pad;
    // The menu is searched by class name, so a missing entry leaves pad empty and fails the
    // comparison below with a readable value.
    for (const TQumoMenuItem& item : FormManager().CreateMenuItems({}))
        if (item.FormClassName == S("TBeheerAgendaForm"))
            pad = item.TopMenu + S(":") + item.MenuPath;
    EXPECT_EQ(pad, S("E&xtra:Beheer agenda"));
    TBeheerAgendaForm* form = Open(2);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Beheer agenda"));
    EXPECT_EQ(Child<QLineEdit>(form, "LNaam")->text(), S("Sint-Michiels"));
    EXPECT_TRUE(Child<QLineEdit>(form, "LNaam")->font().bold());
    // The school year of today is chosen, shown only for the first action.
    auto* jaar = Child<TQumoLookupEdit>(form, "LUSchooljaar");
    // The text of a school year is the year it starts in: 2026 runs from 1 September 2026 to 31
    // August 2027. Checking that today lies in that range, and not a fixed year, lets the test
    // pass on whatever day it runs.
    const int code = jaar->Text().toInt();
    EXPECT_TRUE(QDate(code, 9, 1) <= QDate::currentDate() && QDate::currentDate() <= QDate(code + 1, 8, 31))
        << code;
    EXPECT_FALSE(jaar->isVisibleTo(form));
    // The holiday choices of a day in August.
    form->ZetVakantieKeuzes(QDate(2026, 8, 20));
    // One call sets the box of the pupil page and the one of the general page, so both are
    // checked.
    EXPECT_EQ(Child<QComboBox>(form, "CBLLVakantie")->currentText(), S("01/09"));
    EXPECT_EQ(Child<QComboBox>(form, "CBAlgVakantie")->currentText(), S("01/09"));
    form->ZetVakantieKeuzes(QDate(2026, 12, 20));
    EXPECT_EQ(Child<QComboBox>(form, "CBAlgVakantie")->currentText(), S("30/06"));
}

TEST_F(BeheerAgendaTest, AnInstitutionWithoutTheAgendaOnlyQueuesMissingPupilAgendas)
{
    TBeheerAgendaForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->GebruiktAgenda());
    // An action is chosen here and a kind of check below, because some of these buttons are also
    // disabled while nothing is chosen. With the choices made, it is the institution that keeps
    // them disabled.
    Child<QComboBox>(form, "CBActie")->setCurrentIndex(TBeheerAgendaForm::acAlleAgendas);
    EXPECT_FALSE(form->CDSRechten()->Active());
    EXPECT_FALSE(form->CDSEigenaar()->Active());
    Child<QComboBox>(form, "CBNakijkTypes")->setCurrentIndex(0);
    for (const char* knop : {"BUitvoeren", "BAanmaak", "BNakijken", "BAlgRechten", "BAlgActief", "BLLRechten",
                             "BLLOverbodig", "BLLActief"})
        EXPECT_FALSE(Child<QPushButton>(form, knop)->isEnabled()) << knop;
    EXPECT_TRUE(Child<QPushButton>(form, "BOntbrekend")->isEnabled());
}

TEST_F(BeheerAgendaTest, TwoOwningAdministratorsAreWarnedAboutAndShowNothing)
{
    TBeheerAgendaForm* form = Open(7702);
    ASSERT_NE(form, nullptr);
    const QString waarschuwing = S("Meer dan 1 BEHAG gevonden voor deze instelling.\r\nGelieve dit na te kijken");
    // The warning comes from opening the screen itself; nothing has been clicked yet. The later
    // counts build on this one.
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, waarschuwing);
    EXPECT_FALSE(form->EenBeheerder());
    EXPECT_EQ(form->CDSBeheerders()->RecordCount(), 2);
    // Even with an administrator picked by hand and an action chosen, the rights stay closed:
    // having two owners blocks the screen, not the lack of a choice.
    Child<TQumoLookupEdit>(form, "LUBeheerder")->LookupText(S("Ann"));
    Child<QComboBox>(form, "CBActie")->setCurrentIndex(TBeheerAgendaForm::acAlleAgendas);
    EXPECT_FALSE(form->CDSRechten()->Active());
    // Another opening warns again; the administrators who own none do not.
    Child<QRadioButton>(form, "RBBehla")->click();
    EXPECT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(form->CDSBeheerders()->RecordCount(), 0);
    Child<QRadioButton>(form, "RBBehag")->click();
    EXPECT_EQ(FDialogs.Count(), 2);
    EXPECT_EQ(FDialogs.Last().Text, waarschuwing);
}

TEST_F(BeheerAgendaTest, TheAdministratorsRightsToGiveAndTheRightsHeHolds)
{
    TBeheerAgendaForm* form = Open(2);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(FDialogs.Count(), 0);
    // The one BEHAG is chosen at once.
    EXPECT_TRUE(form->EenBeheerder());
    EXPECT_EQ(Child<TQumoLookupEdit>(form, "LUBeheerder")->Text(), S("Sofie Martens"));
    EXPECT_EQ(Child<QLabel>(form, "LGebruiker")->text(), S("901"));

    // The rights an administrator gets on every agenda of the institution.
    auto* actie = Child<QComboBox>(form, "CBActie");
    actie->setCurrentIndex(TBeheerAgendaForm::acAlleAgendas);
    auto* grids = Child<QTabWidget>(form, "PCGrids");
    EXPECT_EQ(grids->tabText(0), S("Rechten geven op agenda's"));
    EXPECT_EQ(grids->tabText(1), S("Eigenaar worden van agenda's"));
    const QStringList velden{S("TypeDesc"), S("A_OMSCHRIJVING"), S("Lezen"), S("Zichtbaar"), S("Actief")};
    // Each row is joined to one text, so a single contains() checks all five fields of the same
    // agenda together. The message prints the rows found when one is missing.
    const QStringList geven = GridRijen(form->CDSRechten(), velden);
    EXPECT_TRUE(geven.contains(S("Klasgroep|[SMZ] 1A - 1A (2026)|Ja|Ja|Neen"))) << geven.join(S("\n")).toStdString();
    EXPECT_TRUE(geven.contains(S("Lokaal|Lokaal A101|Ja|Neen|Ja"))) << geven.join(S("\n")).toStdString();
    // Last year's class agenda too, but not the pupil's own nor the website's.
    EXPECT_TRUE(geven.contains(S("Klas|[SMZ] 1A (2025)|Ja|Ja|Neen")));
    EXPECT_FALSE(geven.join(S("\n")).contains(S("Persoonlijk")));
    EXPECT_FALSE(geven.join(S("\n")).contains(S("Website")));
    const QStringList eigen = GridRijen(form->CDSEigenaar(), {S("TypeDesc"), S("A_OMSCHRIJVING"), S("Schooljaar")});
    // A room's agenda belongs to no school year and shows "NVT", where the class agenda shows its
    // year.
    EXPECT_TRUE(eigen.contains(S("Lokaal|Lokaal A101|NVT")));
    EXPECT_TRUE(eigen.contains(S("Klas|Klas 1A|2026")));

    // The current rights are the rights held (AU_RECHTEN).
    actie->setCurrentIndex(TBeheerAgendaForm::acHuidigeRechten);
    EXPECT_EQ(grids->tabText(0), S("Huidige rechten op agenda's"));
    EXPECT_EQ(grids->tabText(1), S("Huidige eigenaar van agenda's"));
    const QStringList huidig = GridRijen(form->CDSRechten(), {S("A_OMSCHRIJVING"), S("Recht"), S("Zichtbaar")});
    // Comparing whole lists checks the order and the absence of other rows as well, which the
    // contains() checks above do not.
    EXPECT_EQ(huidig, (QStringList{S("Klas 1A|255|Ja"), S("Klas 2A|191|Ja"), S("Sofie Martens|121|Neen"),
                                   S("Sofie Martens (Persoonlijk)|255|Ja"), S("Lokaal A101|127|Neen")}));
    // The quick filter works on the visible tab.
    Child<QLineEdit>(form, "EFilter")->setText(S("klas"));
    // Of the five rows only "Klas 1A" and "Klas 2A" stay, although the filter is typed in lower
    // case.
    EXPECT_EQ(form->CDSRechten()->RecordCount(), 2);
    grids->setCurrentIndex(1);
    // The filter text follows the tab: switching pages applies it to the owner dataset without
    // typing it again.
    EXPECT_TRUE(form->CDSEigenaar()->Filtered());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the next lines can check the cleared text
    // and filter without running an event loop.
    QApplication::sendEvent(Child<QLineEdit>(form, "EFilter"), &escape);
    EXPECT_TRUE(Child<QLineEdit>(form, "EFilter")->text().isEmpty());
    EXPECT_FALSE(form->CDSEigenaar()->Filtered());
    grids->setCurrentIndex(0);
    // Going back to the first tab must not bring the old filter back: clearing it on one tab
    // counts for both.
    EXPECT_FALSE(form->CDSRechten()->Filtered());

    // Per school year: only the year's agendas and those of every year.
    actie->setCurrentIndex(TBeheerAgendaForm::acSchooljaar);
    auto* jaar = Child<TQumoLookupEdit>(form, "LUSchooljaar");
    EXPECT_TRUE(jaar->isVisibleTo(form));
    jaar->LookupText(S("2026"));
    // Rows of the year and rows that hold for every year must both be there, so one of each is
    // looked for, and one of 2025 must be gone.
    const QStringList perJaar = GridRijen(form->CDSRechten(), {S("A_OMSCHRIJVING")});
    EXPECT_TRUE(perJaar.contains(S("Klas 1A")));
    EXPECT_TRUE(perJaar.contains(S("[SMZ] Vakantiedagen")));
    EXPECT_FALSE(perJaar.contains(S("[SMZ] 1A (2025)")));
}

TEST_F(BeheerAgendaTest, UitvoerenQueuesTheAdministratorsRightsAndTheSchedulerGivesThem)
{
    TBeheerAgendaForm* form = Open(2);
    ASSERT_NE(form, nullptr);
    auto* actie = Child<QComboBox>(form, "CBActie");
    auto* uitvoeren = Child<QPushButton>(form, "BUitvoeren");
    actie->setCurrentIndex(TBeheerAgendaForm::acHuidigeRechten);
    // The current rights are only for viewing, so there is nothing to carry out and the button
    // stays disabled until another action is chosen.
    EXPECT_FALSE(uitvoeren->isEnabled());
    actie->setCurrentIndex(TBeheerAgendaForm::acSchooljaar);
    Child<TQumoLookupEdit>(form, "LUSchooljaar")->LookupText(S("2026"));
    ASSERT_TRUE(uitvoeren->isEnabled());
    uitvoeren->click();
    EXPECT_EQ(FDialogs.Last().Text, S(cGewachtrijd));
    // The selection is reset.
    EXPECT_EQ(Child<TQumoLookupEdit>(form, "LUBeheerder")->GetLookupID(), -1);
    EXPECT_EQ(actie->currentIndex(), -1);
    // The two moments differ per run, so they are reduced to 0 or 1: the row has a creation time
    // and no processing time yet. The 2 and 2026 are the institution and the school year chosen
    // above.
    EXPECT_EQ(Rows(S("SELECT SQA_ACTION, SQA_CHANGES, SQA_EXTRAINT1, SQA_EXTRAINT2, SQA_SCHEDULERTYPE, "
                     "SQA_SOURCE_FK, SQA_SOURCETYPE, CASE WHEN SQA_CREATETIMESTAMP IS NULL THEN 0 ELSE 1 END, "
                     "CASE WHEN SQA_PROCESSTIMESTAMP IS NULL THEN 0 ELSE 1 END FROM SYNCQUEUEACTION")),
              QStringList{S("U|0|2|2026|16|3|14|1|0")});

    // The BEHLA for all years.
    Child<QRadioButton>(form, "RBBehla")->click();
    EXPECT_EQ(Child<TQumoLookupEdit>(form, "LUBeheerder")->Text(), S("Pieter Coppens"));
    actie->setCurrentIndex(TBeheerAgendaForm::acAlleAgendas);
    uitvoeren->click();
    // Choosing all years is stored as -1 in the place where the first row has 2026. The condition
    // on the source type leaves that first row out.
    EXPECT_EQ(Rows(S("SELECT SQA_EXTRAINT2, SQA_SOURCE_FK, SQA_SOURCETYPE FROM SYNCQUEUEACTION "
                     "WHERE SQA_SOURCETYPE = 21")),
              QStringList{S("-1|4|21")});

    // Job 441 carries them out: Sofie gets her kind's rights on this year's
    // agendas and every year's, and owns them; Pieter has no login.
    Serverjobs::ExecuteJob(*FServer.Connection(), 441, -1, TQumoForm::CreateJobData({Databank(), 100}));
    // Pieter's row counts as processed too, although there was no login to give rights to.
    // Otherwise it would come back in each later run.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM SYNCQUEUEACTION WHERE SQA_PROCESSTIMESTAMP IS NULL")).toInt(), 0);
    // The join on user 901 also proves that the rights rows exist: an agenda without one would be
    // missing from the result.
    EXPECT_EQ(Rows(S("SELECT A_ID, AU_RECHTEN, A_EIGENAAR_FK FROM AGENDA JOIN AGENDAUSER ON AU_AGENDA_FK = A_ID "
                     "AND AU_USER_FK = 901 WHERE A_ID IN (7, 8, 101, 102, 103, 112) ORDER BY A_ID")),
              (QStringList{S("7|191|901"), S("8|127|901"), S("101|191|901"), S("102|191|901"), S("103|191|901")}));
}

TEST_F(BeheerAgendaTest, ThePupilsRightsAndThePupilActionsOfJob486)
{
    TBeheerAgendaForm* form = Open(2);
    ASSERT_NE(form, nullptr);
    Paginas(form)->setCurrentIndex(TBeheerAgendaForm::pgLeerlingen);
    // The pupil list has to be open once the page is shown, since the lookup below searches in it.
    ASSERT_TRUE(form->CDSLeerlingen()->Active());
    EXPECT_FALSE(Child<QPushButton>(form, "BLLRechten")->isEnabled());
    Child<TQumoLookupEdit>(form, "LUSchooljaar")->LookupText(S("2026"));
    auto* leerling = Child<TQumoLookupEdit>(form, "LULeerling");
    ASSERT_TRUE(leerling->LookupText(S("Arthur")));
    // The lookup gives the user id, 20008, which AGENDAUSER uses in AU_USER_FK. The pupil's own
    // LL_ID is 8, the number seen in the queue tests.
    EXPECT_EQ(leerling->GetLookupID(), 20008);
    EXPECT_EQ(Child<QTabWidget>(form, "PCGrids")->tabText(0), S("Huidige rechten op agenda's"));
    EXPECT_EQ(GridRijen(form->CDSRechten(), {S("A_OMSCHRIJVING"), S("Actief")}),
              (QStringList{S("Klas 1A|Ja"), S("Klas 2A|Ja")}));

    // Arthur is in 1A: the right on 2A goes; last year's stays.
    Child<QPushButton>(form, "BLLOverbodig")->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Actie uitgevoerd"));
    EXPECT_EQ(GridRijen(form->CDSRechten(), {S("A_OMSCHRIJVING")}), QStringList{S("Klas 1A")});
    // The table is read besides the grid because the grid does not show last year's right: it
    // lists one agenda, while two rows remain.
    EXPECT_EQ(Rows(S("SELECT AU_AGENDA_FK FROM AGENDAUSER WHERE AU_USER_FK = 20008 ORDER BY AU_AGENDA_FK")),
              (QStringList{S("6"), S("112")}));

    // Ella in 2A follows Spanish: she gets the lesson unit's agenda and her
    // class group's.
    ASSERT_TRUE(leerling->LookupText(S("Ella")));
    Child<QPushButton>(form, "BLLRechten")->click();
    // Both rights are new rows with the same value, 193. That value is the starting point for the
    // check after the career line has ended.
    EXPECT_EQ(Rows(S("SELECT AU_AGENDA_FK, AU_RECHTEN FROM AGENDAUSER WHERE AU_USER_FK = 20013 "
                     "ORDER BY AU_AGENDA_FK")),
              (QStringList{S("7|193"), S("102|193")}));
    EXPECT_EQ(GridRijen(form->CDSRechten(), {S("TypeDesc"), S("A_OMSCHRIJVING")}),
              (QStringList{S("Klas|Klas 2A"), S("Leseenheid|[SMZ] Spaans (2026)")}));
    // A right no career line runs on today goes inactive.
    Exec(S("UPDATE LOOPBAAN SET LB_TOT = '2026-11-30' WHERE LB_ID = 33"));
    Child<QPushButton>(form, "BLLActief")->click();
    // The rows stay and only their value drops, from 193 to 129: a difference of 64, the bit that
    // goes when a right becomes inactive. Both agendas depended on the ended career line, so both
    // change.
    EXPECT_EQ(Rows(S("SELECT AU_AGENDA_FK, AU_RECHTEN FROM AGENDAUSER WHERE AU_USER_FK = 20013 "
                     "ORDER BY AU_AGENDA_FK")),
              (QStringList{S("7|129"), S("102|129")}));
}

TEST_F(BeheerAgendaTest, EachActionRunsJob486WithItsSixValues)
{
    QList<QVariantList> runs;
    // The recorder has to be in place before the first button is clicked, or the real job would
    // run and change the database.
    RecordJob486(runs);
    TBeheerAgendaForm* form = Open(2);
    ASSERT_NE(form, nullptr);
    // A fixed day in December sets both holiday boxes to "30/06", so the months expected below do
    // not depend on the day the test runs.
    form->ZetVakantieKeuzes(QDate(2026, 12, 20));
    Paginas(form)->setCurrentIndex(TBeheerAgendaForm::pgLeerlingen);
    ASSERT_TRUE(Child<TQumoLookupEdit>(form, "LULeerling")->LookupText(S("Marie")));
    Child<QPushButton>(form, "BLLRechten")->click();
    Child<QPushButton>(form, "BLLOverbodig")->click();
    // Only the pupil page is changed to "01/09"; the general page keeps "30/06". The two holiday
    // runs therefore carry different months, 9 and 6, which shows that each page reads its own
    // box.
    Child<QComboBox>(form, "CBLLVakantie")->setCurrentIndex(1);
    Child<QPushButton>(form, "BLLActief")->click();
    Paginas(form)->setCurrentIndex(TBeheerAgendaForm::pgManueel);
    EXPECT_FALSE(Child<QWidget>(form, "POnder")->isVisibleTo(form));
    Child<QPushButton>(form, "BAlgRechten")->click();
    Child<QPushButton>(form, "BAlgActief")->click();
    auto* types = Child<QComboBox>(form, "CBNakijkTypes");
    EXPECT_FALSE(Child<QPushButton>(form, "BNakijken")->isEnabled());
    // Each kind of check is run once, in the order of the box, which gives the last six runs
    // expected below.
    for (int i = 0; i < types->count(); ++i) {
        types->setCurrentIndex(i);
        Child<QPushButton>(form, "BNakijken")->click();
    }
    // The values are the action, whether it is a holiday run, its month, the institution, the
    // pupil's user id and the kind of check. A value of -1 means none: no month, or no single
    // pupil. The kinds double with the index in the box, so index 3 sends 8.
    const QList<QVariantList> verwacht{
        {1, false, -1, 2, 20007, 0}, {4, false, -1, 2, 20007, 0}, {2, true, 9, 2, 20007, 0},
        {1, false, -1, 2, -1, 0},    {2, true, 6, 2, -1, 0},      {8, false, -1, 2, -1, 1},
        {8, false, -1, 2, -1, 2},    {8, false, -1, 2, -1, 4},    {8, false, -1, 2, -1, 8},
        {8, false, -1, 2, -1, 16},   {8, false, -1, 2, -1, 32},
    };
    // Stops here when the number of runs differs, since the loop below reads both lists with the
    // same index.
    ASSERT_EQ(runs.size(), verwacht.size());
    for (int i = 0; i < runs.size(); ++i) {
        // Compared as text, so a number that arrives in another numeric type still matches, while
        // a false and a 0 remain different.
        QStringList gekregen, wil;
        for (const QVariant& v : runs.at(i))
            gekregen << v.toString();
        for (const QVariant& v : verwacht.at(i))
            wil << v.toString();
        EXPECT_EQ(gekregen, wil) << i;
    }
    EXPECT_EQ(FDialogs.Last().Text, S("Actie uitgevoerd"));
}

TEST_F(BeheerAgendaTest, TheQueueRunsThroughJobs440And441)
{
    TBeheerAgendaForm* form = Open(2);
    ASSERT_NE(form, nullptr);
    Paginas(form)->setCurrentIndex(TBeheerAgendaForm::pgManueel);
    Child<QPushButton>(form, "BAanmaak")->click();
    EXPECT_EQ(FDialogs.Last().Text, S(cGewachtrijd));
    // The condition on SQL_ID leaves out the log row the demo school starts with, so only the row
    // of the button is seen.
    EXPECT_EQ(Rows(S("SELECT SQL_TYPE, SQL_SOURCETYPE, SQL_CHANGES, SQL_SCHEDULERS, SQL_SOURCE_FK FROM SYNCQUEUELOG "
                     "WHERE SQL_ID > 1")),
              QStringList{S("U|10|8|8|2")});
    // The 1A and 2A pupils with a login but no agenda of their own.
    Child<QPushButton>(form, "BOntbrekend")->click();
    EXPECT_EQ(FDialogs.Last().Text, S(cGewachtrijd));
    // The insert rows carry LL_ID, 8 for Arthur and 13 for Ella, and not their user ids.
    EXPECT_EQ(Rows(S("SELECT SQL_TYPE, SQL_SOURCE_FK FROM SYNCQUEUELOG WHERE SQL_SOURCETYPE = 1 ORDER BY SQL_ID")),
              (QStringList{S("I|8"), S("I|13")}));
    // Queued once.
    Child<QPushButton>(form, "BOntbrekend")->click();
    // A second click finds both pupils waiting in the queue already and adds nothing, so the count
    // stays 2.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM SYNCQUEUELOG WHERE SQL_SOURCETYPE = 1")).toInt(), 2);

    // A run meant for another database is refused.
    EXPECT_THROW(Serverjobs::ExecuteJob(*FServer.Connection(), 440, -1, TQumoForm::CreateJobData({S("ANDERE"), 100})),
                 EServerError);
    // Two log rows per run: the demo's and the screen's institution rows.
    Serverjobs::ExecuteJob(*FServer.Connection(), 440, -1, TQumoForm::CreateJobData({Databank(), 2}));
    // The log held four rows: one of the demo, one for the institution and two for the pupils. A
    // run of at most 2 leaves the pupils' rows for the next run.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM SYNCQUEUELOG")).toInt(), 2);
    Serverjobs::ExecuteJob(*FServer.Connection(), 440, -1, TQumoForm::CreateJobData({Databank(), 100}));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM SYNCQUEUELOG")).toInt(), 0);
    // Job 440 turns each log row into an action for the scheduler, in the order of the log. The
    // institution appears twice because the demo's row and the screen's row each give one; they
    // are not merged.
    EXPECT_EQ(Rows(S("SELECT SQA_SOURCETYPE, SQA_SOURCE_FK FROM SYNCQUEUEACTION WHERE SQA_SCHEDULERTYPE = 16 "
                     "ORDER BY SQA_ID")),
              (QStringList{S("10|2"), S("10|2"), S("1|8"), S("1|13")}));

    // This must follow job 440: job 441 works from the actions and not from the log, so without
    // the runs above it would not have this work to do.
    Serverjobs::ExecuteJob(*FServer.Connection(), 441, -1, TQumoForm::CreateJobData({Databank(), 100}));
    // 2A's class group gets its agenda, named as the database says.
    EXPECT_EQ(Rows(S("SELECT A_OMSCHRIJVING, A_TYPEAGENDA, A_INSTELLING_FK, A_SCHOOLJAAR FROM AGENDA "
                     "JOIN KLASGROEP ON KG_AGENDA_FK = A_ID WHERE KG_ID = 7")),
              QStringList{S("[SMZ] 2A - Tweede jaar A-stroom (2026)|4|2|2026")});
    // Arthur and Ella get their own agenda.
    EXPECT_EQ(Rows(S("SELECT LL_ID, A_OMSCHRIJVING, A_TYPEAGENDA, A_EIGENAAR_FK, AU_RECHTEN FROM LEERLING "
                     "JOIN AGENDA ON A_ID = LL_AGENDA_FK JOIN AGENDAUSER ON AU_AGENDA_FK = A_ID "
                     "WHERE LL_ID IN (8, 13) ORDER BY LL_ID")),
              (QStringList{S("8|Arthur Goossens (Persoonlijk)|10|20008|255"),
                           S("13|Ella Vermeulen (Persoonlijk)|10|20013|255")}));
    // And the pupils the rights of their career lines: Ella on her new
    // class-group agenda too.
    EXPECT_EQ(Value(S("SELECT AU_RECHTEN FROM AGENDAUSER JOIN KLASGROEP ON KG_AGENDA_FK = AU_AGENDA_FK "
                      "WHERE KG_ID = 7 AND AU_USER_FK = 20013")).toInt(),
              193);
    // Nothing may stay open after the run, the repeated institution row included.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM SYNCQUEUEACTION WHERE SQA_PROCESSTIMESTAMP IS NULL")).toInt(), 0);
}

TEST_F(BeheerAgendaTest, TheServerChecksTheRightsOfTheAgendaWork)
{
    // The user does have a right on the screen, at level 1, so the refusals below show that this
    // level is too low for the work, not that the user is unknown.
    FServer.CreateUser(S("kijker"), {{S("TBeheerAgendaForm"), 1}});
    const std::shared_ptr<TCustomQumoConnection> kijker = FServer.Login(S("kijker"));
    // The data is the same as the screen sends for a general rights run, so the refusal comes from
    // the missing right and not from the values.
    EXPECT_THROW(Serverjobs::ExecuteJob(*kijker, 486, -1, TQumoForm::CreateJobData({1, false, -1, 2, -1, 0})),
                 EServerError);
    EXPECT_THROW(Serverjobs::ExecuteJob(*kijker, 441, -1, TQumoForm::CreateJobData({Databank(), 100})), EServerError);
    // The queueing of missing pupil agendas goes through a dataset and not through a job, so its
    // rights are tested separately, with both parameters filled in.
    TQumoClientDataSet wachtrij(S("DSPInsertLLAgendaQueuelog"), kijker);
    wachtrij.ParamByName(S("werkdatum"))->SetValue(QDate(2026, 12, 17));
    wachtrij.ParamByName(S("is_id"))->SetValue(2);
    EXPECT_THROW(wachtrij.Open(), EServerError);
    // Read over the fixture's own connection: the refused opening must not have queued a pupil
    // before it failed.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM SYNCQUEUELOG WHERE SQL_SOURCETYPE = 1")).toInt(), 0);
    // Bad data changes nothing: an unknown action, a holiday run without a
    // month.
    for (const QVariantList& data : {QVariantList{16, false, -1, 2, -1, 0}, QVariantList{2, true, -1, 2, -1, 0},
                                     QVariantList{8, false, -1, 2, -1, 64}})
        EXPECT_THROW(Serverjobs::ExecuteJob(*FServer.Connection(), 486, -1, TQumoForm::CreateJobData(data)),
                     EServerError);
}

TEST_F(BeheerAgendaTest, TheSchedulerDialogsKeepTheirConfiguration)
{
    LoadModule(Regtimetabling::ModuleName);
    // Keeps the configuration per job number, apart from the dialogs. Each dialog below is
    // destroyed before the next one reads its settings, so a value that comes back must have come
    // from this list.
    TScheduledJobList jobs;
    {
        std::unique_ptr<TQumoScheduledJobForm> dialog(jobs.CreateDialog(nullptr, 441));
        // The cast only looks at the dialog; the unique_ptr remains its owner and destroys it at
        // the end of the block.
        auto* acties = dynamic_cast<TAgendaActionsSchedulerDialog*>(dialog.get());
        ASSERT_NE(acties, nullptr);
        EXPECT_EQ(acties->Caption(), S("Agenda Acties verwerken"));
        // Nothing stored: this database and 100.
        EXPECT_EQ(acties->LDatabank()->text(), FDM->DatabaseName());
        EXPECT_EQ(acties->SEAantal()->value(), 100);
        EXPECT_TRUE(acties->CanUseDefault());
        acties->SEAantal()->stepUp();
        // One step is 10, and 100 is the lowest value: the 50 set next is raised to it.
        EXPECT_EQ(acties->SEAantal()->value(), 110);
        acties->SEAantal()->setValue(50);
        EXPECT_EQ(acties->SEAantal()->value(), 100);
    }
    // Both values differ from the defaults, so the next dialog can only show them by reading the
    // stored configuration. It must also give back the same pair unchanged.
    jobs.SetConfig(441, TQumoForm::CreateJobData({S("X"), 250}));
    {
        std::unique_ptr<TQumoScheduledJobForm> dialog(jobs.CreateDialog(nullptr, 441));
        auto* acties = dynamic_cast<TAgendaActionsSchedulerDialog*>(dialog.get());
        ASSERT_NE(acties, nullptr);
        EXPECT_EQ(acties->LDatabank()->text(), S("X"));
        EXPECT_EQ(acties->SEAantal()->value(), 250);
        EXPECT_EQ(acties->OnGetExecuteConfig(*acties).toList(), (QVariantList{S("X"), 250}));
    }
    std::unique_ptr<TQumoScheduledJobForm> triggers(jobs.CreateDialog(nullptr, 440));
    ASSERT_NE(dynamic_cast<TAgendaTriggersSchedulerDialog*>(triggers.get()), nullptr);
    EXPECT_EQ(triggers->Caption(), S("Agenda trigger acties verwerken"));

    // Job 486: all four actions, then a holiday run without its date.
    {
        std::unique_ptr<TQumoScheduledJobForm> dialog(jobs.CreateDialog(nullptr, 486));
        auto* nazicht = dynamic_cast<TAgendaNazichtJobDialog*>(dialog.get());
        ASSERT_NE(nazicht, nullptr);
        EXPECT_EQ(nazicht->Caption(), S("Agenda rechten instellen"));
        for (QCheckBox* box : {nazicht->CBNamen(), nazicht->CBRechten(), nazicht->CBOverbodig(), nazicht->CBActief()})
            box->setChecked(true);
        // The four boxes add up to 15: 1 for the rights, 2 for active, 4 for superfluous rights
        // and 8 for the names. Month, institution and pupil are -1, as none is chosen.
        EXPECT_EQ(nazicht->OnGetExecuteConfig(*nazicht).toList(), (QVariantList{15, false, -1, -1, -1, 1}));
        nazicht->CBVakantie()->setChecked(true);
        nazicht->show();
        Child<QPushButton>(nazicht, "BOK")->click();
        EXPECT_EQ(FDialogs.Last().Text, S("Voor actief - niet actief tijdens vakantie is er een vakantiedatum nodig"));
        // The refused OK leaves the result at mrNone, so the dialog stays open and the user can
        // still choose the date.
        EXPECT_EQ(nazicht->ModalResult(), mrNone);
        nazicht->CBVakantieDatum()->setCurrentIndex(1);
        Child<QPushButton>(nazicht, "BOK")->click();
        EXPECT_EQ(nazicht->ModalResult(), mrOk);
        // Keeping is a separate step after OK; the check after the block reads the values once the
        // dialog is gone.
        jobs.Keep(*nazicht);
    }
    // The second entry of the date box is "01/09", stored as month 9. The action sum is still 15,
    // since the holiday box has its own value.
    EXPECT_EQ(jobs.Config(486).toList(), (QVariantList{15, true, 9, -1, -1, 1}));
    // The way back: 2 + 4 must tick only active and superfluous rights, and month 6 must select
    // "30/06".
    jobs.SetConfig(486, TQumoForm::CreateJobData({2 + 4, true, 6, -1, -1, 0}));
    std::unique_ptr<TQumoScheduledJobForm> dialog(jobs.CreateDialog(nullptr, 486));
    auto* nazicht = dynamic_cast<TAgendaNazichtJobDialog*>(dialog.get());
    ASSERT_NE(nazicht, nullptr);
    EXPECT_FALSE(nazicht->CBNamen()->isChecked());
    EXPECT_FALSE(nazicht->CBRechten()->isChecked());
    EXPECT_TRUE(nazicht->CBActief()->isChecked());
    EXPECT_TRUE(nazicht->CBOverbodig()->isChecked());
    EXPECT_TRUE(nazicht->CBVakantie()->isChecked());
    EXPECT_EQ(nazicht->CBVakantieDatum()->currentText(), S("30/06"));
    jobs.SetConfig(486, TQumoForm::CreateJobData({8, false, -1, -1, -1, 1}));
    std::unique_ptr<TQumoScheduledJobForm> leeg(jobs.CreateDialog(nullptr, 486));
    // Without a month (-1) no date may be selected. Showing the first entry would suggest a choice
    // that was never stored.
    EXPECT_EQ(dynamic_cast<TAgendaNazichtJobDialog*>(leeg.get())->CBVakantieDatum()->currentIndex(), -1);
}

} // namespace
