// The bulk maintenance of the demo school's Office 365 groups, opened from
// the menu over the institution overview: what job 431 proposes for each
// action and receives, what executing leaves in the queues and the groups,
// the moderator of action 6, a warning the execution returns, the kind
// filter and the cleaning at close.

#include "Frmo365beheergroepen.h"
#include "rtl/Literal.h"
#include "school/Schooljobs.h"

#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"
#include "db/Connection.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Drives the group maintenance screen through its own widgets against the test server, and
// compares what the job received with what is left in the database. A round runs through Open,
// Kies, a click on BVoorbereiden that fills CDSBeheer, and a click on BUitvoeren; executing resets
// the choices, so a next round starts at Kies again. PrepareServer puts a recording layer around
// the job's handler, and the lines it adds to FOntvangen show the values the screen sent. The last
// test leaves the screen out and calls the server directly.
constexpr int cJob = 431;

class BeheergroepenTest : public TModuleTest
{
protected:
    BeheergroepenTest() : TModuleTest("BeheergroepenTest") {}

    // The order matters: RegisterSchoolJobs has to come first, because the handler it registers is
    // fetched, wrapped and registered again under the same number.
    void PrepareServer() override
    {
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        // This is an addition, not a bitwise or, so it counts on the flag of 4 being clear in the
        // demo data: 4 + 4 would give 8 and clear it again.
        Exec(S("UPDATE DBPARAMS SET DBP_SYNCFLAG = DBP_SYNCFLAG + 4 WHERE DBP_CODE = 'DBPAR'"));
        TServerJobHandler echt = FServer.Server().JobHandler(cJob);
        TServerJobHandler opgenomen = echt;
        // The real handler is captured by value, since the lambda lives on after this method
        // returns. The job id is written as "id" or "-1" only, which keeps the expected texts
        // independent of the number handed out.
        opgenomen.Prepare = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FOntvangen.append(S("prepare %1: %2").arg(jobID > 0 ? S("id") : S("-1"), Tekst(data)));
            echt.Prepare(session, jobID, data);
        };
        // Execute has a result where Prepare has none; it is passed back unchanged, so that the
        // warnings of the real handler still reach the screen.
        opgenomen.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FOntvangen.append(S("execute %1: %2").arg(jobID > 0 ? S("id") : S("-1"), Tekst(data)));
            return echt.Execute(session, jobID, data);
        };
        FServer.Server().RegisterJobHandler(cJob, std::move(opgenomen));
    }

    // Joins the job's values in the order they were sent: institution, action, entity, moderator.
    // QVariantList{1, 0, 1, -1} becomes "1,0,1,-1".
    static QString Tekst(const QVariant& data)
    {
        QStringList waarden;
        for (const QVariant& v : data.toList())
            waarden << v.toString();
        return waarden.join(S(","));
    }

    TO365BeheerGroepenPerInstellingForm* Open()
    {
        LoadModule("cloudaccounts");
        return OpenFromMenu<TO365BeheerGroepenPerInstellingForm>();
    }

    // Uses EXPECT because the ASSERT macros of GoogleTest need a function returning void. A
    // missing widget is therefore reported by name, and the null pointer still goes back to the
    // caller.
    template <class T>
    static T* Child(QWidget* form, const char* name)
    {
        auto* child = form->findChild<T*>(S(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Qt ignores click() on a disabled button, so the enabled check turns a click without effect
    // into a failure. The ASSERTs end this helper only; the calling test goes on.
    static void Klik(QWidget* form, const char* name)
    {
        auto* button = Child<QPushButton>(form, name);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled()) << name;
        button->click();
    }

    // The action is the index in CBActie, and that same number is sent to the job, so the tests' 0
    // to 7 depend on the order of the combo box.
    static void Kies(QWidget* form, int entiteit, int actie)
    {
        Child<TQumoLookupEdit>(form, "LUEntiteit")->SetLookupID(entiteit);
        Child<QComboBox>(form, "CBActie")->setCurrentIndex(actie);
    }

    // Walks the rows the dataset currently shows, so an active filter counts. It leaves the cursor
    // at the end: a test that needs a certain row has to Locate it afterwards.
    static QStringList Column(TDataSet* ds, const char* field)
    {
        QStringList values;
        for (ds->First(); !ds->Eof(); ds->Next())
            values << ds->FieldByName(S(field))->AsString();
        return values;
    }

    // Recorded calls in order of arrival, as in "prepare id: 1,0,1,-1".
    QStringList FOntvangen;
};

// One form serves all cases. Each case therefore ends by emptying the proposals, because the
// entity cannot be chosen while they are shown.
TEST_F(BeheergroepenTest, EachActionProposesTheGroupsItsTextDescribes)
{
    // Two more groups of the pupils' entity: one never sent to the tenant,
    // one created whose class the description does not name.
    Exec(S("INSERT INTO OFFICEGROEP (OGR_ID, OGR_INSTELLING_FK, OGR_OFFICECOMMENTITEIT_FK, OGR_GROEPTYPE, "
           "OGR_OMSCHRIJVING, OGR_NICKNAME) VALUES (60, 1, 1, 4, 'Nieuwe groep', 'nieuw'), "
           "(61, 1, 1, 4, 'Klas 9Z', 'klas.9z')"));
    // Only group 61 gets an OFFICEID row, and that separates the two: group 60 is expected under
    // actions 0 and 7, group 61 under 1, 2, 4 and 6.
    Exec(S("INSERT INTO OFFICEID (OFF_ID, OFF_SOURCE_FK, OFF_TYPE, OFF_OFFICECOMMENTITEIT_FK, OFF_STATUSOBJECT) "
           "VALUES (961, 61, 2, 1, 3)"));
    // Ties group 61 to class 1 although its description says 9Z, so action 4 has to find the class
    // through this row and not through the name.
    Exec(S("INSERT INTO OFFICEGROEPDET (OGRD_ID, OGRD_OFFICEGROEP_FK, OGRD_DETAILTYPE, OGRD_SOURCE_FK) "
           "VALUES (60, 61, 0, 1)"));
    const QString klas = Value(S("SELECT KL_CODE FROM KLAS WHERE KL_ID = 1")).toString();
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Child<TQumoLookupEdit>(form, "LUInstelling")->GetLookupID(), 1);
    struct TGeval
    {
        int Entiteit;
        int Actie;
        QStringList Groepen;
    };
    // Entity, action and the expected descriptions in grid order, as the lists are compared
    // position by position. The empty lists also cover the state in which nothing can be executed.
    const QList<TGeval> gevallen{
        {1, 0, {S("Beveiliging klas 1A"), S("Nieuwe groep")}},
        {1, 1, {S("Klas 9Z"), S("Ouders klas 1A")}},
        {1, 2, {S("Klas 9Z"), S("Ouders klas 1A")}},
        {1, 3, {}},
        {1, 4, {S("Klas 9Z"), S("Ouders klas 1A")}},
        {1, 5, {}},
        {4, 5, {S("Personeel Zonnedal")}},
        {1, 6, {S("Klas 9Z"), S("Ouders klas 1A")}},
        {4, 6, {S("Personeel Zonnedal")}},
        {1, 7, {S("Nieuwe groep")}},
    };
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(QString(S("entiteit %1, actie %2")).arg(geval.Entiteit).arg(geval.Actie).toStdString());
        // Without this the size check below would count the calls of earlier cases too.
        FOntvangen.clear();
        Kies(form, geval.Entiteit, geval.Actie);
        Klik(form, "BVoorbereiden");
        ASSERT_EQ(FOntvangen.size(), 1);
        // The closing -1 is the moderator: none has been chosen when the proposals are prepared.
        EXPECT_EQ(FOntvangen.at(0), S("prepare id: 1,%1,%2,-1").arg(geval.Actie).arg(geval.Entiteit));
        ASSERT_TRUE(form->CDSBeheer()->Active());
        EXPECT_EQ(Column(form->CDSBeheer(), "OMSCHRIJVING"), geval.Groepen);
        EXPECT_EQ(form->CDSBeheer()->FieldByName(S("QUMOGROEP"))->Visible(), geval.Actie == 4);
        EXPECT_EQ(form->CDSBeheer()->FieldByName(S("MODERATOR"))->Visible(), geval.Actie == 6);
        EXPECT_EQ(Child<QPushButton>(form, "BUitvoeren")->isEnabled(), !geval.Groepen.isEmpty());
        EXPECT_FALSE(Child<TQumoLookupEdit>(form, "LUEntiteit")->isEnabled());
        // isVisibleTo(form) leaves the visibility of the form itself out of account and looks only
        // at what is hidden below it.
        EXPECT_EQ(Child<TQumoLookupEdit>(form, "LUModerator")->isVisibleTo(form), geval.Actie == 6);
        if (geval.Actie == 4) {
            // Column has just run to the end of the set, so both fields are read from the row
            // where that left the cursor.
            EXPECT_EQ(form->CDSBeheer()->FieldByName(S("QUMOGROEP"))->AsString(), klas);
            EXPECT_EQ(form->CDSBeheer()->FieldByName(S("DETAILTYPE"))->AsInteger(), 0);
        }
        // "Leeg maken" gives the choices back and forgets the entity.
        Klik(form, "BVoorbereiden");
        EXPECT_FALSE(form->CDSBeheer()->Active());
        EXPECT_TRUE(Child<TQumoLookupEdit>(form, "LUEntiteit")->isEnabled());
        EXPECT_EQ(Child<TQumoLookupEdit>(form, "LUEntiteit")->GetLookupID(), -1);
        EXPECT_EQ(Child<QPushButton>(form, "BVoorbereiden")->text(), S("&Voorbereiden"));
    }
}

// Three rounds on one form: creating a group, synchronising members twice, and executing with
// nothing ticked.
TEST_F(BeheergroepenTest, ExecutingQueuesTheTickedGroupsAndReportsSuccess)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, 1, 0);
    Klik(form, "BVoorbereiden");
    ASSERT_EQ(Column(form->CDSBeheer(), "OMSCHRIJVING"), QStringList{S("Beveiliging klas 1A")});
    Klik(form, "BSelecteerNiets");
    // A tick is stored as text, "+" for ticked and "-" for unticked.
    EXPECT_EQ(Column(form->CDSBeheer(), "J_BOOLEAN1"), QStringList{S("-")});
    Klik(form, "BSelecteerAlles");
    Klik(form, "BUitvoeren");
    EXPECT_EQ(FOntvangen.last(), S("execute id: 1,0,1,-1"));
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Records().at(0).Text, S("Creatie groepen met succes uitgevoerd."));
    // Rows puts the columns of a record together with "|", in the order of the SELECT: call type
    // 40, source type 2, source 5, OFFICEID row 905, entity 1, institution 1.
    EXPECT_EQ(Rows(S("SELECT OQ_CALLTYPE, OQ_SOURCETYPE, OQ_SOURCE_FK, OQ_OFFICEID_FK, OQ_OFFICECOMMENTITEIT_FK, "
                     "OQ_INSTELLING_FK FROM OFFICEQUEUE WHERE OQ_SOURCETYPE = 2")),
              QStringList{S("40|2|5|905|1|1")});
    EXPECT_FALSE(form->CDSBeheer()->Active());
    EXPECT_EQ(Child<TQumoLookupEdit>(form, "LUEntiteit")->GetLookupID(), -1);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 431")).toInt(), 0) << "cleaned after executing";

    // Synchronising the members of the created group queues one, once.
    Kies(form, 1, 2);
    Klik(form, "BVoorbereiden");
    Klik(form, "BUitvoeren");
    // The choices are made anew because the previous execution set the entity back to -1.
    Kies(form, 1, 2);
    Klik(form, "BVoorbereiden");
    Klik(form, "BUitvoeren");
    // Two executions ran, yet one row for group 2 is expected: the second must find the entry
    // still waiting and add none.
    EXPECT_EQ(Rows(S("SELECT OGS_OFFICEGROEP_FK FROM OFFICEGROEPSYNC WHERE OGS_VERWERKTOP IS NULL")), QStringList{S("2")});

    // An unticked group is left alone.
    Kies(form, 1, 1);
    Klik(form, "BVoorbereiden");
    Klik(form, "BSelecteerNiets");
    Klik(form, "BUitvoeren");
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM OFFICEQUEUE WHERE OQ_CALLTYPE = 42")).toInt(), 0);
}

// The first round sets a moderator, the second starts with that moderator in place and removes it
// again.
TEST_F(BeheergroepenTest, TheModeratorIsSentWithActionSixAndAnEmptyOneSendsMinusOne)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    auto* moderator = Child<TQumoLookupEdit>(form, "LUModerator");
    EXPECT_FALSE(moderator->isVisibleTo(form));
    Kies(form, 1, 6);
    Klik(form, "BVoorbereiden");
    ASSERT_TRUE(moderator->isVisibleTo(form));
    // Katrien: a service relation in Zonnedal and a licensed account.
    EXPECT_EQ(Column(form->CDSModerators(), "Personeelslid"), QStringList{S("Katrien Van Acker")});
    moderator->SetLookupID(3);
    EXPECT_EQ(Child<QLabel>(form, "LModeratorLogin")->text(), S("katrien.vanacker@zonnedal.be"));
    Klik(form, "BUitvoeren");
    EXPECT_EQ(FOntvangen.last(), S("execute id: 1,6,1,3"));
    // Group 2 now has staff member 3, and no other group got a moderator.
    EXPECT_EQ(Rows(S("SELECT OGR_ID, OGR_MODERATOR_FK FROM OFFICEGROEP WHERE OGR_MODERATOR_FK IS NOT NULL")),
              QStringList{S("2|3")});
    EXPECT_FALSE(moderator->isVisibleTo(form)) << "the candidates closed with the grid";
    EXPECT_EQ(moderator->GetLookupID(), -1);

    // The current moderator shows; leaving it empty switches moderation off.
    Kies(form, 1, 6);
    Klik(form, "BVoorbereiden");
    // A freshly prepared set gives no certainty about the current row, so the group is looked up
    // by its id.
    ASSERT_TRUE(form->CDSBeheer()->Locate(S("OGRID"), 2));
    EXPECT_EQ(form->CDSBeheer()->FieldByName(S("MODERATOR"))->AsString(),
              S("Katrien Van Acker (katrien.vanacker@zonnedal.be)"));
    // The lookup was reset to -1 by the previous round and is not filled from the moderator the
    // grid shows, so executing now sends -1 and clears the field.
    Klik(form, "BUitvoeren");
    EXPECT_EQ(FOntvangen.last(), S("execute id: 1,6,1,-1"));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM OFFICEGROEP WHERE OGR_MODERATOR_FK IS NOT NULL")).toInt(), 0);
}

TEST_F(BeheergroepenTest, AGroupThatNoLongerQualifiesComesBackAsAWarningAndRemovingTakesTheRest)
{
    // Both groups get an OFFICEID row with status 6 below, which makes them proposals for action
    // 7.
    Exec(S("INSERT INTO OFFICEGROEP (OGR_ID, OGR_INSTELLING_FK, OGR_OFFICECOMMENTITEIT_FK, OGR_GROEPTYPE, "
           "OGR_OMSCHRIJVING, OGR_NICKNAME) VALUES (60, 1, 1, 4, 'Oude groep', 'oud'), (62, 1, 1, 4, 'Weg', 'weg')"));
    Exec(S("INSERT INTO OFFICEID (OFF_ID, OFF_SOURCE_FK, OFF_TYPE, OFF_OFFICECOMMENTITEIT_FK, OFF_STATUSOBJECT) "
           "VALUES (960, 60, 2, 1, 6), (962, 62, 2, 1, 6)"));
    // Gives group 60 a detail row, so the test can see that removing a group takes its dependent
    // rows along.
    Exec(S("INSERT INTO OFFICEGROEPDET (OGRD_ID, OGRD_OFFICEGROEP_FK, OGRD_DETAILTYPE, OGRD_SOURCE_FK) "
           "VALUES (60, 60, 0, 1)"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, 1, 7);
    Klik(form, "BVoorbereiden");
    ASSERT_EQ(Column(form->CDSBeheer(), "OMSCHRIJVING"), (QStringList{S("Oude groep"), S("Weg")}));
    // Meanwhile the scheduler made the second one again.
    Exec(S("UPDATE OFFICEID SET OFF_STATUSOBJECT = 3 WHERE OFF_ID = 962"));
    Klik(form, "BUitvoeren");
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Records().at(0).Type, mtWarning);
    // One dialog covers the whole run: a heading line, followed by the line for the group that was
    // refused.
    EXPECT_EQ(FDialogs.Records().at(0).Text, S("Groepen verwijderen uit Qumo uitgevoerd met waarschuwingen.\n"
                                               "Groep Weg komt niet meer in aanmerking: niet verwerkt."));
    // The lower bound of 60 keeps the demo groups out. Group 62 must survive while 60 is gone, so
    // one refusal does not stop the rest.
    EXPECT_EQ(Rows(S("SELECT OGR_ID FROM OFFICEGROEP WHERE OGR_ID >= 60 AND OGR_GROEPTYPE <> 23")), QStringList{S("62")});
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM OFFICEID WHERE OFF_ID = 960")).toInt(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM OFFICEGROEPDET WHERE OGRD_ID = 60")).toInt(), 0);
}

TEST_F(BeheergroepenTest, TheKindFilterNarrowsTheProposalsAndTheInformationFollowsTheAction)
{
    // A group of type 0 beside the demo group of type 4, so that the filter has a row to take
    // away.
    Exec(S("INSERT INTO OFFICEGROEP (OGR_ID, OGR_INSTELLING_FK, OGR_OFFICECOMMENTITEIT_FK, OGR_GROEPTYPE, "
           "OGR_OMSCHRIJVING, OGR_NICKNAME) VALUES (60, 1, 1, 0, 'Alle leerlingen', 'alle')"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // No action has been chosen yet, so there is nothing to explain; Kies makes the button
    // available.
    EXPECT_FALSE(Child<QPushButton>(form, "BInfo")->isEnabled());
    Kies(form, 1, 0);
    Klik(form, "BInfo");
    ASSERT_EQ(FDialogs.Count(), 1);
    const QStringList lijnen = FDialogs.Records().at(0).Text.split(u'\n');
    ASSERT_EQ(lijnen.size(), 8);
    EXPECT_EQ(lijnen.at(0), S("Wat wordt opgehaald?"));
    EXPECT_EQ(lijnen.at(3), S("  -de status op creatie mislukt staat"));
    EXPECT_EQ(lijnen.at(5), QString());
    EXPECT_EQ(TO365BeheerGroepenPerInstellingForm::InformatieTekst(6).split(u'\n').size(), 11);

    Klik(form, "BVoorbereiden");
    ASSERT_EQ(Column(form->CDSBeheer(), "OMSCHRIJVING"), (QStringList{S("Alle leerlingen"), S("Beveiliging klas 1A")}));
    auto* type = Child<QComboBox>(form, "CBGroeptype");
    const int klas = type->findText(S("Klas leerlingen (Beveiligingsgroep)"));
    // findText gives -1 for an unknown caption, and index 0 is the entry that removes the filter,
    // so only a value above 0 is a real kind.
    ASSERT_GT(klas, 0);
    type->setCurrentIndex(klas);
    // The chosen caption becomes a filter on rows already fetched. Nothing is prepared again,
    // which is why both rows are back once the filter is off.
    EXPECT_EQ(form->CDSBeheer()->Filter(), S("GROEPTYPE = 4"));
    EXPECT_EQ(Column(form->CDSBeheer(), "OMSCHRIJVING"), QStringList{S("Beveiliging klas 1A")});
    type->setCurrentIndex(0);
    EXPECT_FALSE(form->CDSBeheer()->Filtered());
    EXPECT_EQ(form->CDSBeheer()->RecordCount(), 2);
}

TEST_F(BeheergroepenTest, ClosingCleansTheProposals)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, 1, 1);
    Klik(form, "BVoorbereiden");
    // Shows that there were rows to begin with; otherwise the zero after closing would prove
    // nothing.
    EXPECT_GT(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 431")).toInt(), 0);
    // Deleting runs the form's destructor at once, so the next query already sees its cleaning.
    delete form;
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 431")).toInt(), 0);
}

TEST_F(BeheergroepenTest, TheServerRefusesTheJobWithoutTheScreensEditRight)
{
    FServer.CreateUser(S("lezer"), {{S("TO365BeheerGroepenPerInstellingForm"), urRead}});
    const auto verbinding = FServer.Login(S("lezer"));
    const QVariant data = QVariantList{1, 0, 1, -1};
    QString fout;
    try {
        // The call goes to the server without a form, so disabled buttons play no part and the
        // refusal has to come from the server itself.
        verbinding->AppServer()->PrepareJob(cJob, 77, data);
    } catch (const std::exception& e) {
        fout = QString::fromUtf8(e.what());
    }
    // If nothing was raised, fout is still empty and this check fails, so the try block needs no
    // failure of its own.
    EXPECT_TRUE(fout.contains(S("Onvoldoende rechten"))) << fout.toStdString();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 431")).toInt(), 0);
}

} // namespace
