// The Office 365 user management of the demo school's pupils and staff,
// opened from the menu over their institution overviews: the action list,
// the plausibility checks and the future tab per action and selection, the
// licence profile, the preparation and execution of job 424 with the queue
// it fills, the quick filter and the login sheets.

#include "CommunicatieEntiteit.h"
#include "Frmo365userbeheer.h"
#include "Gebruikersbeheerregels.h"
#include "O365utils.h"
#include "rtl/Literal.h"
#include "school/Schooljobs.h"

#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "report/Appqumoglue.h"
#include "reportview/Reportpreview.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

using namespace Gebruikersbeheerregels;

// What a job handler received.
struct TOntvangen
{
    // Either "prepare" or "execute", as written by the recording handlers of the fixture.
    QString Stap;
    int JobID = 0;
    // The job's data by position: institution, entity, action, selection, date, whether persons
    // with a future enrolment are taken along, and the licence profile or -1 for none. The tests
    // read it by these indexes.
    QVariantList Data;
};

// Puts a recorder between the screens and the real job handler: each preparation and execution is
// noted in FOntvangen and then carried out as usual. A test can so check both what a screen sent
// and what the server did with it.
class GebruikersbeheerTest : public TModuleTest
{
protected:
    GebruikersbeheerTest() : TModuleTest("GebruikersbeheerTest") {}

    void PrepareServer() override
    {
        // Has to come first: the handler fetched below is the one registered here.
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        Exec(S("UPDATE DBPARAMS SET DBP_SYNCFLAG = DBP_SYNCFLAG + 4 WHERE DBP_CODE = 'DBPAR'"));
        // The jobs the screens send, as the server received them.
        TServerJobHandler echt = FServer.Server().JobHandler(JobGebruikersbeheer);
        // Starts as a copy, so what is not replaced below keeps working as it did. Cleaning a job,
        // for one, is not recorded.
        TServerJobHandler opgenomen = echt;
        // The real handler is captured by value because the local variable is gone by the time a
        // job arrives. The call is noted before it is passed on, so one that ends in an exception
        // is recorded too.
        opgenomen.Prepare = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FOntvangen.append({S("prepare"), jobID, data.toList()});
            echt.Prepare(session, jobID, data);
        };
        opgenomen.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FOntvangen.append({S("execute"), jobID, data.toList()});
            // The result has to be handed back: the screen shows the server's text after an
            // execution.
            return echt.Execute(session, jobID, data);
        };
        // Takes the place of the real handler under the same job number, which is why that one was
        // copied first.
        FServer.Server().RegisterJobHandler(JobGebruikersbeheer, std::move(opgenomen));
        // The warning's state belongs to the process and not to a form, so an earlier test could
        // have used it up. The test of the login sheets counts on seeing it as its first dialog.
        CommunicatieEntiteit::ResetShippedPrefixWarning();
    }

    template <class T>
    T* Open()
    {
        LoadModule("cloudaccounts");
        return OpenFromMenu<T>();
    }

    template <class T>
    static T* Child(QWidget* form, const char* name)
    {
        auto* child = form->findChild<T*>(S(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Chooses the action by its value and the selection by its index, as
    // the user picks them.
    static void Kies(QWidget* form, int actie, int selectie)
    {
        auto* acties = Child<QComboBox>(form, "CBActie");
        // Looks the action up by its value, since value and position differ: the print has value 0
        // but stands last in the list. An unknown value gives -1 and leaves no action chosen.
        acties->setCurrentIndex(acties->findData(actie));
        Child<QComboBox>(form, "CBSelectie")->setCurrentIndex(selectie);
    }

    // A click on a disabled button does nothing in Qt, and the test would run on with a false
    // picture. The check turns that into a failure with the button's name, though it ends just
    // this helper and not the calling test.
    static void Klik(QWidget* form, const char* name)
    {
        auto* button = Child<QPushButton>(form, name);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled()) << name;
        button->click();
    }

    // The walk ends at Eof, so the cursor has left its row: locate one before editing or reading a
    // single row.
    static QStringList Column(TDataSet* ds, const char* field)
    {
        QStringList values;
        for (ds->First(); !ds->Eof(); ds->Next())
            values << ds->FieldByName(S(field))->AsString();
        return values;
    }

    // In order of arrival, over all forms a test opens. The count therefore also proves that a
    // refused choice sent nothing.
    QList<TOntvangen> FOntvangen;
};

TEST(GebruikersbeheerRegels, TheActionsAreTheUserCallsInAscendingOrderThenThePrint)
{
    QStringList lijst;
    for (const TActie& actie : Acties())
        lijst << S("%1 %2").arg(actie.Waarde).arg(actie.Tekst);
    EXPECT_EQ(lijst, (QStringList{S("20 Creatie gebruiker"), S("22 Verwijderen gebruiker"), S("24 Paswoord reset"),
                                  S("25 Licentie toekennen"), S("26 Licentie verwijderen"), S("28 Account blokkeren"),
                                  S("29 Account activeren"), S("32 Gebruiker in groepen plaatsen"),
                                  S("0 Aanmeld gegevens afdrukken")}));
    // The print has no action of its own on the server and is prepared as a password reset: 0
    // becomes 24. Other actions go through unchanged, such as 26.
    EXPECT_EQ(JobActie(ActieAfdrukken), 24);
    EXPECT_EQ(JobActie(26), 26);
}

TEST(GebruikersbeheerRegels, TheFutureTabShowsForSelectionTwoAndForDeletionsButNeverForThePrint)
{
    struct TGeval
    {
        // False stands for a list without a choice, where the tab stays away even with selection
        // 2.
        bool Gekozen;
        int Actie;
        int Selectie;
        bool Toon;
    };
    // Selection 2 shows the tab for 20 and 24, and a deletion, 22, shows it for selections 0 and 1
    // as well. The print, 0, hides it even with selection 2.
    const TGeval gevallen[] = {{true, 20, 2, true},  {true, 24, 2, true}, {true, 22, 0, true},  {true, 22, 1, true},
                               {true, 20, 0, false}, {true, 25, 1, false}, {true, 0, 2, false}, {false, -1, 2, false}};
    for (const TGeval& g : gevallen)
        EXPECT_EQ(ToonToekomst(g.Gekozen, g.Actie, g.Selectie), g.Toon) << g.Actie << " " << g.Selectie;
}

// A small dataset for the quick filter: a text, an integer and a date field.
class SnelfilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The three types matter: a text field is searched with like, an integer field is compared
        // with =, and the date field takes no part in a search over all fields.
        FData.FieldDefs().Add(S("KL_CODE"), TFieldType::ftString, 10);
        FData.FieldDefs().Add(S("LL_ID"), TFieldType::ftInteger);
        FData.FieldDefs().Add(S("LB_VAN"), TFieldType::ftDate);
        FData.CreateDataSet();
        // The row with -1 is there for the search text that is no number, which is compared as -1,
        // and the class with a quote for the quoting of texts.
        for (const auto& [klas, id] : QList<std::pair<QString, int>>{{S("1A"), 12}, {S("2B"), -1}, {S("O'1a"), 3}}) {
            FData.Append();
            FData.FieldByName(S("KL_CODE"))->SetAsString(klas);
            FData.FieldByName(S("LL_ID"))->SetValue(id);
            FData.FieldByName(S("LB_VAN"))->SetValue(QDate(2026, 9, 1));
            FData.Post();
        }
    }

    // Runs the condition through the dataset's own filter, so that it is proved to be readable
    // there and not just to look right. The filter is turned off again, so the next case starts
    // from all three rows.
    QStringList Gefilterd(const QString& text, const QString& veld)
    {
        FData.SetFilter(O365utils::FilterConditie(FData, text, veld));
        FData.SetFiltered(true);
        QStringList klassen;
        for (FData.First(); !FData.Eof(); FData.Next())
            klassen << FData.FieldByName(S("KL_CODE"))->AsString();
        FData.SetFiltered(false);
        return klassen;
    }

    TQumoClientDataSet FData;
};

TEST_F(SnelfilterTest, TheConditionsOfATableOfTexts)
{
    struct TGeval
    {
        const char* Tekst;
        // An empty name searches the text and integer fields together, joined with OR.
        const char* Veld;
        const char* Conditie;
        QStringList Rijen;
    };
    // For 1a over all fields the integer part becomes LL_ID = -1, which brings in 2B beside the
    // two classes that contain 1a. For 3 it becomes LL_ID = 3, which finds O'1a by its number
    // alone.
    const TGeval gevallen[] = {
        {"1A", "KL_CODE", "(LOWER(KL_CODE) like '%1a%')", {S("1A"), S("O'1a")}},
        {"12", "LL_ID", "(LL_ID = 12)", {S("1A")}},
        // Not a number: the integer field compares with -1.
        {"1A", "LL_ID", "(LL_ID = -1)", {S("2B")}},
        // A quote stays part of the text.
        {"o'1", "KL_CODE", "(LOWER(KL_CODE) like '%o''1%')", {S("O'1a")}},
        {"1a", "", "(LOWER(KL_CODE) like '%1a%') OR (LL_ID = -1)", {S("1A"), S("2B"), S("O'1a")}},
        {"3", "", "(LOWER(KL_CODE) like '%3%') OR (LL_ID = 3)", {S("O'1a")}},
    };
    for (const TGeval& g : gevallen) {
        EXPECT_EQ(O365utils::FilterConditie(FData, S(g.Tekst), S(g.Veld)), S(g.Conditie)) << g.Tekst;
        EXPECT_EQ(Gefilterd(S(g.Tekst), S(g.Veld)), g.Rijen) << g.Tekst;
    }
}

TEST_F(SnelfilterTest, TheQuickFilterGoesWithTheNamedFiltersAndOffWithAnEmptyText)
{
    FData.AddNamedFilter(S("Geen2B"), S("KL_CODE <> '2B'"), false, 0, true);
    // The quote is no number, so the quick filter by itself would also let through 2B with its -1.
    // That row is missing from the result because the other named filter still holds: a row has to
    // pass both.
    O365utils::Filter0365DataSet(FData, S("'"), QString());
    EXPECT_TRUE(FData.NamedFilterActive(S(O365utils::SnelfilterNaam)));
    QStringList klassen;
    for (FData.First(); !FData.Eof(); FData.Next())
        klassen << FData.FieldByName(S("KL_CODE"))->AsString();
    EXPECT_EQ(klassen, QStringList{S("O'1a")});
    // An empty text takes away the quick filter alone. The other one stays, which leaves 2 of the
    // 3 rows.
    O365utils::Filter0365DataSet(FData, QString(), QString());
    EXPECT_FALSE(FData.NamedFilterActive(S(O365utils::SnelfilterNaam)));
    EXPECT_TRUE(FData.NamedFilterActive(S("Geen2B")));
    EXPECT_EQ(FData.RecordCount(), 2);
}

TEST_F(GebruikersbeheerTest, ImplausibleChoicesAreRefusedOnBothScreensWithoutAJob)
{
    struct TGeval
    {
        bool Leerlingen;
        int Actie;
        int Selectie;
        QString Tekst;
    };
    const TGeval gevallen[] = {
        {true, ActieCreatie, 2, LeerlingTeksten().CreatieOnlogisch},
        {true, ActieVerwijderen, 1, LeerlingTeksten().VerwijderenEnkel},
        {false, ActieCreatie, 2, PersoneelTeksten().CreatieOnlogisch},
        {false, ActieVerwijderen, 1, PersoneelTeksten().VerwijderenEnkel},
    };
    for (const TGeval& g : gevallen) {
        // The two screens are different classes, and the conditional operator needs one common
        // type: casting one side to the base lets the other convert.
        TO365UserBeheerBaseForm* form = g.Leerlingen ? static_cast<TO365UserBeheerBaseForm*>(Open<TO365LLUserBeheerForm>())
                                                     : Open<TO365PSUserBeheerForm>();
        ASSERT_NE(form, nullptr);
        // Dialogs pile up over the loop, so they are cleared for the count of one to hold in each
        // case.
        FDialogs.Clear();
        Kies(form, g.Actie, g.Selectie);
        Klik(form, "BOphalen");
        ASSERT_EQ(FDialogs.Count(), 1) << g.Tekst.toStdString();
        EXPECT_EQ(FDialogs.Last().Text, g.Tekst);
        EXPECT_FALSE(form->Voorbereid());
        EXPECT_TRUE(Child<QComboBox>(form, "CBActie")->isEnabled());
        // The button keeps its first caption: it changes to the clearing one when a preparation
        // has succeeded.
        EXPECT_EQ(Child<QPushButton>(form, "BOphalen")->text(), S("&Ophalen"));
        delete form;
    }
    // The refusals come from the screens themselves: no preparation reached the server in any of
    // the cases.
    EXPECT_TRUE(FOntvangen.isEmpty());
}

TEST_F(GebruikersbeheerTest, ThePrintActionPreparesAsAPasswordResetAndExecutesAsThePrint)
{
    auto* form = Open<TO365LLUserBeheerForm>();
    ASSERT_NE(form, nullptr);
    auto* acties = Child<QComboBox>(form, "CBActie");
    QStringList teksten;
    for (int i = 0; i < acties->count(); ++i)
        teksten << acties->itemText(i);
    EXPECT_EQ(teksten.size(), 9);
    EXPECT_EQ(teksten.last(), S("Aanmeld gegevens afdrukken"));
    EXPECT_EQ(acties->maxVisibleItems(), 9);
    EXPECT_EQ(form->findChild<TQumoLookupEdit*>(S("LUInstelling"))->GetLookupID(), 1);

    // Selection 2 would bring up the future persons for another action, so it is the choice that
    // shows the print being left out.
    Kies(form, ActieAfdrukken, 2);
    EXPECT_TRUE(Child<QCheckBox>(form, "CBToekomst")->isHidden()) << "no future persons for the print";
    Klik(form, "BOphalen");
    ASSERT_EQ(FOntvangen.size(), 1);
    EXPECT_EQ(FOntvangen.at(0).Stap, S("prepare"));
    const QVariantList data = FOntvangen.at(0).Data;
    // Asserted, because the lines below read the seven values by index.
    ASSERT_EQ(data.size(), 7);
    EXPECT_EQ(data.at(0).toInt(), 1);
    EXPECT_EQ(data.at(1).toInt(), 1) << "the pupils' entity of De Zonnebloem";
    // The chosen action has value 0, but the job is sent as 24. What sets the print apart shows on
    // the execute button's caption.
    EXPECT_EQ(data.at(2).toInt(), 24);
    EXPECT_EQ(data.at(3).toInt(), 2);
    EXPECT_EQ(data.at(4).toDateTime().date(), QDate(2026, 12, 17));
    EXPECT_FALSE(data.at(5).toBool());
    EXPECT_EQ(data.at(6).toInt(), -1);
    EXPECT_EQ(Child<QPushButton>(form, "BUitvoeren")->text(), S("Print fiches"));
    EXPECT_EQ(Child<QPushButton>(form, "BOphalen")->text(), S("&Leeg maken"));
    EXPECT_FALSE(Child<QComboBox>(form, "CBActie")->isEnabled());
    EXPECT_TRUE(form->CDSOverzicht()->Active());

    // A second preparation cleans the first one on the server first.
    const int jobID = form->JobID();
    // The same button now empties the review, as its caption says, and frees the action for a new
    // choice.
    Klik(form, "BOphalen");
    EXPECT_FALSE(form->Voorbereid());
    EXPECT_FALSE(form->CDSOverzicht()->Active());
    Kies(form, 24, 0);
    Klik(form, "BOphalen");
    // The form keeps its job number for its whole life, so a next preparation uses the same number
    // again.
    EXPECT_EQ(form->JobID(), jobID);
    // Two preparations and nothing in between: the cleaning does reach the server but is not among
    // the steps recorded.
    EXPECT_EQ(FOntvangen.size(), 2);
    EXPECT_EQ(Child<QPushButton>(form, "BUitvoeren")->text(), S("&Uitvoeren"));
    // The form is destroyed while a preparation is still open, to show that closing it also
    // removes the job's rows from the server.
    delete form;
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 424")).toInt(), 0) << "cleaned at close";
}

TEST_F(GebruikersbeheerTest, TheFutureTabAndBoxFollowTheActionAndTheSelection)
{
    auto* form = Open<TO365LLUserBeheerForm>();
    ASSERT_NE(form, nullptr);
    auto* tabs = Child<QTabWidget>(form, "PCOverzicht");
    auto* box = Child<QCheckBox>(form, "CBToekomst");
    EXPECT_EQ(box->text(), S("Gebruikers met inschrijvingen in de toekomst binnen de entiteit\n"
                             "ook ophalen als te verwijderen (niet aan te raden)"));
    EXPECT_FALSE(tabs->isTabVisible(1));
    Kies(form, 28, 2);
    EXPECT_TRUE(tabs->isTabVisible(1));
    EXPECT_FALSE(box->isHidden());
    // The tick is set so that the next choice has something to clear: a box that is hidden must
    // not keep a tick that would still go along with the job.
    box->setChecked(true);
    Kies(form, ActieCreatie, 0);
    EXPECT_FALSE(tabs->isTabVisible(1));
    EXPECT_TRUE(box->isHidden());
    EXPECT_FALSE(box->isChecked());
    // A deletion brings the tab back even with selection 0, unlike the creation just before it.
    Kies(form, ActieVerwijderen, 0);
    EXPECT_TRUE(tabs->isTabVisible(1));
    EXPECT_EQ(tabs->tabText(1), S("Leerlingen met inschrijving in de toekomst binnen de communicatieentiteit"));
}

TEST_F(GebruikersbeheerTest, TwoProfilesLeaveTheFetchDisabledUntilOneIsChosenAndOneIsPreselected)
{
    auto* form = Open<TO365LLUserBeheerForm>();
    ASSERT_NE(form, nullptr);
    auto* profiel = Child<TQumoLookupEdit>(form, "LUProfiel");
    EXPECT_TRUE(profiel->isHidden());
    Kies(form, ActieLicentieToekennen, 0);
    EXPECT_FALSE(profiel->isHidden());
    EXPECT_EQ(form->CDSProfielen()->RecordCount(), 2);
    // With two profiles the screen does not choose for the user: the lookup stays at -1 and the
    // fetch is held back until one is picked.
    EXPECT_EQ(profiel->GetLookupID(), -1);
    EXPECT_FALSE(Child<QPushButton>(form, "BOphalen")->isEnabled());
    profiel->SetLookupID(2);
    EXPECT_TRUE(Child<QPushButton>(form, "BOphalen")->isEnabled());
    Klik(form, "BOphalen");
    ASSERT_EQ(FOntvangen.size(), 1);
    // The profile travels as the seventh value. It is -1 for the actions that take none.
    EXPECT_EQ(FOntvangen.at(0).Data.at(6).toInt(), 2);
    EXPECT_FALSE(profiel->isEnabled()) << "the pupils' screen locks the profile";
    // The first screen is closed before a profile is deleted, so the second one reads the list
    // afresh.
    delete form;

    Exec(S("DELETE FROM OFFICELICPROF WHERE OLP_ID = 2"));
    form = Open<TO365LLUserBeheerForm>();
    ASSERT_NE(form, nullptr);
    Kies(form, ActieLicentieToekennen, 0);
    // With one profile left there is nothing to choose, so it is filled in and the fetch is free
    // at once.
    EXPECT_EQ(Child<TQumoLookupEdit>(form, "LUProfiel")->GetLookupID(), 1);
    EXPECT_TRUE(Child<QPushButton>(form, "BOphalen")->isEnabled());
}

TEST_F(GebruikersbeheerTest, ExecutingQueuesOneActionPerTickedPupilOrShowsWhyItQueuedNothing)
{
    auto* form = Open<TO365LLUserBeheerForm>();
    ASSERT_NE(form, nullptr);
    Kies(form, ActieCreatie, 0);
    Klik(form, "BOphalen");
    TQumoClientDataSet* rijen = form->CDSOverzicht();
    // At least two rows are needed: one is unticked below while another has to stay ticked.
    ASSERT_GE(rijen->RecordCount(), 2);
    EXPECT_FALSE(Column(rijen, "LL_NAAM").contains(S("Peeters"))) << "Lotte has her account already";

    // Nothing ticked: the server's text is shown and the review stays.
    Klik(form, "BUitvoeren");
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, S("Er is niemand aangevinkt: er werden geen acties in de wachtrij geplaatst."));
    // An execution that queues nothing keeps the preparation, so the user can still tick someone
    // and try again.
    EXPECT_TRUE(form->Voorbereid());
    EXPECT_TRUE(rijen->Active());

    Klik(form, "BSelecteerAlles");
    ASSERT_TRUE(rijen->Locate(S("LL_ID"), 2));
    rijen->Edit();
    // The tick is a text field with + for ticked and - for not. Pupil 2 is taken out after
    // everyone was selected, so the queue must follow the single ticks.
    rijen->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("-"));
    rijen->Post();
    // Counted before the execution, which closes the dataset when it succeeds.
    const int aangevinkt = rijen->RecordCount() - 1;
    Klik(form, "BUitvoeren");
    EXPECT_EQ(FDialogs.Last().Text, S("De 'Creatie gebruiker' acties zijn in de wachtrij geplaatst."));
    // The account key is empty because the account has yet to be created. The other conditions tie
    // each queued action to the pupils' entity and the institution of the screen.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM OFFICEQUEUE WHERE OQ_CALLTYPE = 20 AND OQ_SOURCETYPE = 0 "
                      "AND OQ_OFFICECOMMENTITEIT_FK = 1 AND OQ_INSTELLING_FK = 1 AND OQ_OFFICEID_FK IS NULL"))
                  .toInt(),
              aangevinkt);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM OFFICEQUEUE WHERE OQ_SOURCE_FK = 2")).toInt(), 0);
    EXPECT_FALSE(form->Voorbereid());
    EXPECT_FALSE(rijen->Active());
    EXPECT_EQ(Child<QComboBox>(form, "CBActie")->currentIndex(), -1);
    // One preparation and two executions: the one without ticks reached the server as well, which
    // is where its text came from.
    ASSERT_EQ(FOntvangen.size(), 3);
    EXPECT_EQ(FOntvangen.at(2).Stap, S("execute"));
    EXPECT_EQ(FOntvangen.at(2).Data.at(2).toInt(), ActieCreatie);
}

TEST_F(GebruikersbeheerTest, TheStaffScreenQueuesALicenceWithItsProfileForTheAccountsOfItsEntity)
{
    // The profile belongs to entity 4, the staff entity. As the one profile found for it, it is
    // preselected, so the fetch needs no further choice.
    Exec(S("INSERT INTO OFFICELICPROF (OLP_ID, OLP_CODE, OLP_OMSCHRIJVING, OLP_OFFICECOMMENTITEIT_FK) "
           "VALUES (7, 'A1PS', 'A1 voor personeel', 4)"));
    auto* form = Open<TO365PSUserBeheerForm>();
    ASSERT_NE(form, nullptr);
    Kies(form, ActieLicentieToekennen, 0);
    EXPECT_EQ(Child<TQumoLookupEdit>(form, "LUProfiel")->GetLookupID(), 7);
    Klik(form, "BOphalen");
    EXPECT_TRUE(Child<TQumoLookupEdit>(form, "LUProfiel")->isEnabled()) << "the staff screen keeps it";
    EXPECT_EQ(FOntvangen.at(0).Data.at(1).toInt(), 4);
    TQumoClientDataSet* rijen = form->CDSOverzicht();
    EXPECT_EQ(Column(rijen, "OFF_USERNAME"), QStringList{S("katrien.vanacker")});
    EXPECT_EQ(Column(rijen, "OFF_LICENTIE"), QStringList{S("True")});
    Klik(form, "BSelecteerAlles");
    Klik(form, "BUitvoeren");
    EXPECT_EQ(FDialogs.Last().Text, S("De 'Licentie toekennen' acties zijn in de wachtrij geplaatst."));
    // Read as action 25, source type 1 for staff, staff member 1, account 3 and profile 7. Unlike
    // a creation, a licence points to an account that exists.
    EXPECT_EQ(Rows(S("SELECT OQ_CALLTYPE, OQ_SOURCETYPE, OQ_SOURCE_FK, OQ_OFFICEID_FK, OQ_OFFICELICPROF_FK FROM OFFICEQUEUE")),
              QStringList{S("25|1|1|3|7")});
}

TEST_F(GebruikersbeheerTest, TheQuickFilterNarrowsTheReviewAndClosingTheReviewClearsIt)
{
    auto* form = Open<TO365LLUserBeheerForm>();
    ASSERT_NE(form, nullptr);
    Kies(form, ActieCreatie, 0);
    Klik(form, "BOphalen");
    TQumoClientDataSet* rijen = form->CDSOverzicht();
    // Both values are read before any filter is set: the count to compare with at the end, the
    // class as a search text sure to match a row.
    const int alle = rijen->RecordCount();
    const QString klas = rijen->FieldByName(S("KL_CODE"))->AsString();
    auto* velden = Child<QComboBox>(form, "CBFilterVeld");
    // At least 1, because position 0 is kept for the entry that stands for no particular field.
    EXPECT_GE(velden->findText(S("Klas")), 1);
    auto* filter = Child<QLineEdit>(form, "EDFilter");
    filter->setText(S("'"));
    EXPECT_EQ(rijen->RecordCount(), 0) << "a quote is text, not a broken filter";
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("|")).toStdString();
    // The class is typed in lower case on purpose: the search takes no notice of case.
    filter->setText(klas.toLower());
    velden->setCurrentIndex(velden->findText(S("Klas")));
    EXPECT_GT(rijen->RecordCount(), 0);
    for (const QString& code : Column(rijen, "KL_CODE"))
        EXPECT_TRUE(code.contains(klas, Qt::CaseInsensitive)) << code.toStdString();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key at once, so its effect can be checked on the next line. Escape
    // puts the list back on its first entry.
    QCoreApplication::sendEvent(velden, &escape);
    EXPECT_EQ(velden->currentIndex(), 0);
    Klik(form, "BOphalen");
    EXPECT_TRUE(filter->text().isEmpty());
    EXPECT_FALSE(rijen->NamedFilterActive(S(O365utils::SnelfilterNaam)));
    Kies(form, ActieCreatie, 0);
    Klik(form, "BOphalen");
    // The same fetch gives the full number again, so nothing of the filter lingers in the dataset
    // that both reviews share.
    EXPECT_EQ(rijen->RecordCount(), alle);
}

TEST_F(GebruikersbeheerTest, TheLoginSheetsPrintTheTickedPupilsAndTheirDataFileGoesAfterwards)
{
    // Gives pupil 2 an account, so that two pupils come up and the sheets can be checked for
    // leaving one out.
    Exec(S("INSERT INTO OFFICEID (OFF_ID, OFF_SOURCE_FK, OFF_TYPE, OFF_OFFICECOMMENTITEIT_FK, OFF_USERNAME, OFF_DOMAIN, "
           "OFF_STATUSOBJECT, OFF_FLAGS) VALUES (40, 2, 0, 1, 'wout.janssens', 'leerling.zonnedal.be', 3, 0)"));
    auto* form = Open<TO365LLUserBeheerForm>();
    ASSERT_NE(form, nullptr);
    Kies(form, ActieAfdrukken, 0);
    Klik(form, "BOphalen");
    TQumoClientDataSet* rijen = form->CDSOverzicht();
    EXPECT_EQ(Column(rijen, "OFF_USERNAME"), (QStringList{S("wout.janssens"), S("lotte.peeters")}));
    // Finds the preview among the form's children, taking the last one if there are several. Each
    // preview is deleted before the next print, as a deleted child leaves that list.
    const auto preview = [form]() -> TReportPreviewForm* {
        TReportPreviewForm* found = nullptr;
        for (QObject* child : form->children())
            if (auto* window = dynamic_cast<TReportPreviewForm*>(child))
                found = window;
        return found;
    };

    // Nothing ticked: an empty sheet list, after the shipped prefix's warning.
    Klik(form, "BUitvoeren");
    ASSERT_GE(FDialogs.Count(), 1);
    // The first dialog is the warning about the password prefix that still has its shipped value.
    // It can be counted on because the fixture resets it.
    EXPECT_EQ(FDialogs.Records().at(0).Text,
              CommunicatieEntiteit::ShippedPaswoordPrefixWarning(TCommunicatieEntiteitType::cetLeerling));
    TReportPreviewForm* leeg = preview();
    ASSERT_NE(leeg, nullptr);
    EXPECT_FALSE(leeg->Report().PageTexts(0).join(u'|').contains(S("Wachtwoord")));
    delete leeg;
    // The form still knows the folder's path after the print, which lets the next line check that
    // the folder itself was removed.
    EXPECT_FALSE(form->AfdrukMap().isEmpty());
    EXPECT_FALSE(QDir(form->AfdrukMap()).exists()) << "the data file's folder is gone";

    ASSERT_TRUE(rijen->Locate(S("LL_ID"), 1));
    rijen->Edit();
    rijen->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
    rijen->Post();
    // The cursor is put on the pupil who is not ticked. Printing has to go through the rows and
    // come back here, which is checked at the end.
    ASSERT_TRUE(rijen->Locate(S("LL_ID"), 2));
    Klik(form, "BUitvoeren");
    TReportPreviewForm* fiches = preview();
    ASSERT_NE(fiches, nullptr);
    const QString tekst = fiches->Report().PageTexts(0).join(u'|');
    EXPECT_TRUE(tekst.contains(S("Office 365 aanmeld gegevens"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Gebruikersnaam: lotte.peeters@leerling.zonnedal.be"))) << tekst.toStdString();
    // The expected password is worked out with the same function from the pupils' prefix and a
    // number, so the test holds no password of its own.
    EXPECT_TRUE(tekst.contains(S("Wachtwoord: ") + TMSGraphTypes::GenerateDefaultPassword(
                                                       CommunicatieEntiteit::PaswoordPrefixLL(), 20001)))
        << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(S("wout.janssens"))) << "not ticked";
    delete fiches;
    EXPECT_FALSE(QDir(form->AfdrukMap()).exists());
    EXPECT_EQ(rijen->FieldByName(S("LL_ID"))->AsInteger(), 2) << "back on the row it was on";
    // Unlike the other actions, executing the print leaves no work behind in the queue.
    EXPECT_TRUE(Value(S("SELECT COUNT(*) FROM OFFICEQUEUE")).toInt() == 0) << "printing queues nothing";
}

TEST_F(GebruikersbeheerTest, APupilEnrolledAgainLaterInTheEntityIsSetApartUnlessTheBoxTakesHer)
{
    // Lotte leaves De Zonnebloem's class now and comes back after the winter.
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING) "
           "VALUES (9601, 1, 1, '2027-02-01', '2999-06-30')"));
    // The row gets a fixed id while its class group comes from a query, so this relies on class 5
    // having exactly one group: a second one would bring the same id again.
    Exec(S("INSERT INTO LOOPBAAN (LB_ID, LB_INUIT_FK, LB_VAN, LB_TOT, LB_KLASGROEP_FK) "
           "SELECT 9601, 9601, '2027-02-01', '2027-06-30', KG_ID FROM KLASGROEP WHERE KG_KLAS_FK = 5"));
    auto* form = Open<TO365LLUserBeheerForm>();
    ASSERT_NE(form, nullptr);
    Kies(form, ActieVerwijderen, 0);
    Klik(form, "BOphalen");
    // She is left out of the review and listed on the future tab instead, so a pupil who comes
    // back is not deleted by accident.
    EXPECT_FALSE(Column(form->CDSOverzicht(), "LL_NAAM").contains(S("Peeters")));
    EXPECT_EQ(Column(form->CDSToekomst(), "LL_NAAM"), QStringList{S("Peeters")});
    // The tick column is hidden on that tab: the persons there are shown for information and
    // cannot be picked.
    EXPECT_FALSE(form->CDSToekomst()->FieldByName(S("J_BOOLEAN1"))->Visible());
    Klik(form, "BOphalen");

    Kies(form, ActieVerwijderen, 0);
    // Ticked after the action is chosen, since a choice that hides the box also clears it.
    Child<QCheckBox>(form, "CBToekomst")->setChecked(true);
    Klik(form, "BOphalen");
    EXPECT_TRUE(FOntvangen.last().Data.at(5).toBool());
    EXPECT_TRUE(Column(form->CDSOverzicht(), "LL_NAAM").contains(S("Peeters")));
    // With the box ticked she moves over to the review and is not listed twice.
    EXPECT_TRUE(form->CDSToekomst()->IsEmpty());
}

TEST_F(GebruikersbeheerTest, CreatingForAnEntityWithoutExtraUsersShowsTheNotice)
{
    // Adds flag 32 to what the entity has, on the same terms as the sync flag: it must not be set
    // yet. It is stored before the screen opens, so the screen reads it.
    Exec(S("UPDATE OFFICECOMMENTITEIT SET OCE_FLAGSBIS = OCE_FLAGSBIS + 32 WHERE OCE_ID = 1"));
    auto* form = Open<TO365LLUserBeheerForm>();
    ASSERT_NE(form, nullptr);
    auto* melding = Child<QLabel>(form, "LMelding");
    EXPECT_TRUE(melding->isHidden());
    Kies(form, 24, 0);
    Klik(form, "BOphalen");
    EXPECT_TRUE(melding->isHidden()) << "only for a creation";
    // Empties the review of the password reset, so that the action can be chosen again.
    Klik(form, "BOphalen");
    Kies(form, ActieCreatie, 0);
    Klik(form, "BOphalen");
    EXPECT_FALSE(melding->isHidden());
    EXPECT_TRUE(melding->text().startsWith(S("Zie je een leerling niet staan?")));
    // The notice belongs to the review and goes away when that is emptied.
    Klik(form, "BOphalen");
    EXPECT_TRUE(melding->isHidden());
}

TEST_F(GebruikersbeheerTest, TheServerAsksTheRightOfThePopulationsScreen)
{
    // This user has a right on the pupils' screen and none on the staff screen, which is the
    // difference the server has to notice.
    FServer.CreateUser(S("leerlingbeheer"), {{S("TO365LLUserBeheerForm"), 15}});
    auto connection = FServer.Login(S("leerlingbeheer"));
    const int jobID = Serverjobs::GetJobID(*connection);
    const QDate datum(2026, 12, 17);
    // Sent without a screen, over the user's own connection, so that it is the server that decides
    // and no form has filtered the choice beforehand. Entity 1 is a pupils' entity and passes.
    Serverjobs::PrepareJob(*connection, JobGebruikersbeheer, jobID, BeheerJobData(1, 1, 24, 0, datum, false, -1));
    EXPECT_GT(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 424 AND J_JOBID = %1").arg(jobID)).toInt(), 0);
    // The staff entity of De Zonnebloem is no business of the pupils' screen.
    EXPECT_THROW(Serverjobs::PrepareJob(*connection, JobGebruikersbeheer, jobID, BeheerJobData(1, 4, 24, 0, datum, false, -1)),
                 EServerError);
    // The execution is refused on its own account and does not rely on the preparation having been
    // checked.
    EXPECT_THROW(Serverjobs::ExecuteJob(*connection, JobGebruikersbeheer, jobID, BeheerJobData(1, 4, 24, 0, datum, false, -1)),
                 EServerError);
    // No form owns this job, so the test itself removes the rows that the first preparation left.
    Serverjobs::CleanJob(*connection, JobGebruikersbeheer, jobID);
}

} // namespace
