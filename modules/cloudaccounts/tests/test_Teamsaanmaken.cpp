// Creating and managing the demo school's teams in bulk, opened from the
// menu over the institution overview: the composition checks that keep job
// 467 from being sent, a good run with the eleven values the server
// receives and the team records it leaves, the rules of the lesson-allocation
// basis, the composition kept for the next time, and job 468's values and
// queued actions; both jobs are cleaned when their screen closes.

#include "Frmo365beheerteams.h"
#include "Frmo365teamsaanmaken.h"
#include "rtl/Literal.h"
#include "school/Schooljobs.h"

#include "Moduletest.h"
#include "comn/Cliconf.h"
#include "rtl/Inifiles.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"
#include "db/Connection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Puts a recorder between the screens and the server's job handlers, so a test can compare what a
// screen sent with what the server did. A run has two phases on one button: the first click
// prepares job rows that the user can untick, the second executes them and clears the screen. Kies
// makes all the choices of a creation, FOntvangen holds what reached the server, and the tables
// show the outcome. PrepareServer must install the recorder before a screen sends its first job.
class TeamsAanmakenTest : public TModuleTest
{
protected:
    TeamsAanmakenTest() : TModuleTest("TeamsAanmakenTest") {}

    // The real handlers are registered first, because the loop fetches them in order to wrap them.
    // The replacement starts as a copy, so whatever else a handler holds stays as it was.
    void PrepareServer() override
    {
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        Exec(S("UPDATE DBPARAMS SET DBP_SYNCFLAG = DBP_SYNCFLAG + 4 WHERE DBP_CODE = 'DBPAR'"));
        for (const int job : {467, 468}) {
            TServerJobHandler echt = FServer.Server().JobHandler(job);
            TServerJobHandler opgenomen = echt;
            // The real handler is captured by value: the local variable is gone after this turn of
            // the loop, while the lambda lives on in the server. The data is recorded before it is
            // passed on, so a job that the server then refuses is recorded as well.
            opgenomen.Prepare = [this, echt, job](TEmbeddedSession& session, int jobID, const QVariant& data) {
                FOntvangen.append(S("prepare %1: %2").arg(job).arg(Tekst(data)));
                echt.Prepare(session, jobID, data);
            };
            opgenomen.Execute = [this, echt, job](TEmbeddedSession& session, int jobID, const QVariant& data) {
                FOntvangen.append(S("execute %1: %2").arg(job).arg(Tekst(data)));
                // The result of the real handler is returned unchanged, so the screen behaves as
                // it would without the recorder.
                return echt.Execute(session, jobID, data);
            };
            FServer.Server().RegisterJobHandler(job, std::move(opgenomen));
        }
    }

    // A null value becomes an empty text between two bars. Two dates left open in a job therefore
    // show up as "|||" after the basis.
    static QString Tekst(const QVariant& data)
    {
        QStringList waarden;
        for (const QVariant& v : data.toList())
            waarden << (v.typeId() == QMetaType::Bool ? (v.toBool() ? S("true") : S("false")) : v.toString());
        return waarden.join(S("|"));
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

    // A button that is disabled when it should not be stops here with its name, since Qt would
    // silently ignore the click.
    static void Klik(QWidget* form, const char* name)
    {
        auto* button = Child<QPushButton>(form, name);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled()) << name;
        button->click();
    }

    static QStringList Column(TDataSet* ds, const char* field)
    {
        QStringList values;
        for (ds->First(); !ds->Eof(); ds->Next())
            values << ds->FieldByName(S(field))->AsString();
        return values;
    }

    // The choices of a creation: the institution, the basis, the radio
    // button, the four fields (-1 empty) and the separator.
    static void Kies(QWidget* form, int instelling, int basis, bool perVak, std::array<int, 4> velden, int scheiding)
    {
        // The basis is chosen before the radio button, because basis 4 disables both radio
        // buttons. In the other order the choice would be made while they are still enabled.
        Child<TQumoLookupEdit>(form, "LUInstelling")->SetLookupID(instelling);
        Child<QComboBox>(form, "CBBasis")->setCurrentIndex(basis);
        // A disabled radio button cannot be clicked.
        if (auto* rb = Child<QRadioButton>(form, perVak ? "RBPerVak" : "RBKanalen"); rb->isEnabled())
            rb->setChecked(true);
        // Item 0 of each combo box is the empty choice, so a field number lies one position
        // further: -1 gives index 0 and field 2 gives index 3. The separator below is shifted in
        // the same way.
        for (int i = 0; i < 4; ++i)
            Child<QComboBox>(form, qPrintable(S("CBVeld%1").arg(i + 1)))->setCurrentIndex(velden[i] + 1);
        Child<QComboBox>(form, "CBScheiding")->setCurrentIndex(scheiding + 1);
    }

    // One text per phase that reached the server, such as "prepare 467: " followed by the values.
    // It is not emptied between steps, so tests compare the first, the last or the whole list.
    QStringList FOntvangen;
};

TEST_F(TeamsAanmakenTest, ARefusedCompositionSendsNothing)
{
    auto* form = Open<TO365TeamsAanmakenInGroepForm>();
    ASSERT_NE(form, nullptr);
    struct TGeval
    {
        int Basis;
        bool PerVak;
        std::array<int, 4> Velden;
        bool Kanalen;
        const char* Fout;
    };
    // All four rows are complete enough to enable the button, so it is the composition that gets
    // refused. The first has field 0 twice, the second a staff code (4) on basis 0, the third no
    // group code (0), and the last asks for channels on basis 2.
    for (const TGeval& c : {TGeval{0, true, {0, 0, 2, -1}, false, "Er zit een dubbele selectie in de samenstelling groepsnaam"},
                            TGeval{0, true, {0, 4, 2, -1}, false, "Personeelcode in teamnaam kan enkel als je"},
                            TGeval{0, true, {1, 2, -1, -1}, false, "Groepcode moet in de samensteling groepsnaam zitten."},
                            TGeval{2, false, {0, 1, -1, -1}, true, "Creatie van kanalen kan op dit moment enkel op klas"}}) {
        SCOPED_TRACE(c.Fout);
        Kies(form, 2, c.Basis, c.PerVak, c.Velden, 0);
        Child<QCheckBox>(form, "CBMaakKanalen")->setChecked(c.Kanalen);
        FDialogs.Clear();
        Klik(form, "BVoorbereiden");
        // The dialogs were cleared just before the click, so exactly one text means that checking
        // stops at the first refusal.
        ASSERT_EQ(FDialogs.Texts().size(), 1) << "the first refusal only";
        EXPECT_TRUE(FDialogs.Texts().first().startsWith(QString::fromUtf8(c.Fout))) << FDialogs.Texts().first().toStdString();
        // The recorder notes a job before the server handles it, so an empty list proves that the
        // screen itself held the job back.
        EXPECT_TRUE(FOntvangen.isEmpty()) << FOntvangen.join(u',').toStdString();
        EXPECT_EQ(Child<QPushButton>(form, "BVoorbereiden")->text(), S("&Voorbereiden"));
        EXPECT_TRUE(Child<QWidget>(form, "PTop")->isVisible() || !form->isVisible());
        EXPECT_TRUE(Child<QComboBox>(form, "CBBasis")->isEnabled()) << "the choices stay the user's";
    }
}

// Follows one creation from the choices through both phases to the tables, and then prepares the
// same choices again to see how a group that already has a team is treated.
TEST_F(TeamsAanmakenTest, AGoodRunSendsElevenValuesAndLeavesTeamsQueuedForCreation)
{
    auto* form = Open<TO365TeamsAanmakenInGroepForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Child<TQumoLookupEdit>(form, "LUSchooljaar")->GetLookupID(), 2) << "the year of the work date";
    auto* knop = Child<QPushButton>(form, "BVoorbereiden");
    EXPECT_FALSE(knop->isEnabled());
    Kies(form, 2, 0, true, {0, 2, -1, -1}, 0);
    ASSERT_TRUE(knop->isEnabled());
    knop->click();
    EXPECT_EQ(FDialogs.Verify(), "");
    ASSERT_EQ(FOntvangen.size(), 1);
    // Read from left to right: institution 2, year 2, basis 0, two open dates, no channels button,
    // hide existing, no kind of lesson hour (-1), the fields 0 and 2, the separator "_", and no
    // channels to create.
    EXPECT_EQ(FOntvangen.first(), S("prepare 467: 2|2|0|||false|true|-1|0,2,-1,-1|_|false"));
    // The same button now executes. Its caption is the only visible sign of the phase, so the test
    // checks it before every different use.
    EXPECT_EQ(knop->text(), S("&Uitvoeren"));
    // isVisibleTo asks whether the panel would show if the form did, so the answer does not depend
    // on the form itself being on screen.
    EXPECT_FALSE(Child<QWidget>(form, "PTop")->isVisibleTo(form)) << "the top panel hides";
    EXPECT_EQ(Child<QPushButton>(form, "BToonSelectie")->text(), S("&Toon selectie"));
    EXPECT_FALSE(Child<QComboBox>(form, "CBBasis")->isEnabled());
    TQumoClientDataSet* selectie = form->CDSSelectie();
    EXPECT_EQ(Column(selectie, "J_EXTRALONGTEXT1"), (QStringList{S("1A_WISK"), S("2A_WISK")}));
    EXPECT_EQ(Column(selectie, "AANTALBESTAANDE"), (QStringList{S("0"), S("0")}));
    EXPECT_FALSE(selectie->FieldByName(S("PERSONEELSLID"))->Visible()) << "the staff member is an allocation's";

    // Unticking stores "-" in J_BOOLEAN1. The row is left in edit mode on purpose: the click that
    // follows has to save the pending change, or 2A_WISK would be created as well.
    ASSERT_TRUE(selectie->Locate(S("J_EXTRALONGTEXT1"), S("2A_WISK")));
    selectie->Edit();
    selectie->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("-"));
    knop->click();
    EXPECT_EQ(FOntvangen.last(), S("execute 467: 2|2|0|||false|true|-1|0,2,-1,-1|_|false"));
    EXPECT_EQ(FDialogs.Texts().last(), S("De teams werden met succes aangemaakt in Qumo.\n"
                                         "Deze zullen binnen enkele ogenblikken gecreëerd worden in Office 365"));
    // The inner joins return a team only if its member, its state and its queue entry all exist.
    // The limit on OGR_ID leaves out the demo teams, which start at 3701. In the result, "0|6" is
    // class 6 as a member, 1 the state and 70 the queued call type; the unticked 2A_WISK is
    // absent.
    EXPECT_EQ(Rows(S("SELECT OGR_OMSCHRIJVING, OGR_FLAGS, OGR_SCHOOLJAAR_FK, OGR_INGVAK_FK, OGR_OFFICECOMMENTITEIT_FK, "
                     "OGRD_DETAILTYPE, OGRD_SOURCE_FK, OFF_STATUSOBJECT, OQ_CALLTYPE FROM OFFICEGROEP "
                     "JOIN OFFICEGROEPDET ON OGRD_OFFICEGROEP_FK = OGR_ID "
                     "JOIN OFFICEID ON OFF_TYPE = 2 AND OFF_SOURCE_FK = OGR_ID "
                     "JOIN OFFICEQUEUE ON OQ_SOURCETYPE = 2 AND OQ_SOURCE_FK = OGR_ID "
                     "WHERE OGR_GROEPTYPE = 23 AND OGR_ID < 3700")),
              QStringList{S("1A_WISK|2|2|13001|3|0|6|1|70")});
    // Cleared: every choice back, the rows gone.
    EXPECT_EQ(knop->text(), S("&Voorbereiden"));
    EXPECT_FALSE(selectie->Active());
    EXPECT_EQ(Child<QComboBox>(form, "CBBasis")->currentIndex(), -1);
    EXPECT_FALSE(Child<QRadioButton>(form, "RBPerVak")->isChecked());
    // Clearing does not mean unchecking everything: hiding existing teams is the starting value
    // and has to come back.
    EXPECT_TRUE(Child<QCheckBox>(form, "CBVerbergen")->isChecked());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 467")).toInt(), 0);

    // The group that has a team now is hidden, or counted when shown.
    Kies(form, 2, 0, true, {0, 2, -1, -1}, 0);
    knop->click();
    EXPECT_EQ(Column(selectie, "J_EXTRALONGTEXT1"), QStringList{S("2A_WISK")});
    Klik(form, "BLeegmaken");
    // BLeegmaken has removed the choices, so they are made again before the check box is changed.
    // This time 1A_WISK stays in the list with a count of 1.
    Kies(form, 2, 0, true, {0, 2, -1, -1}, 0);
    Child<QCheckBox>(form, "CBVerbergen")->setChecked(false);
    knop->click();
    EXPECT_EQ(Column(selectie, "AANTALBESTAANDE"), (QStringList{S("1"), S("0")}));
}

TEST_F(TeamsAanmakenTest, WithChannelsATeamStandsForTheWholeGroup)
{
    auto* form = Open<TO365TeamsAanmakenInGroepForm>();
    ASSERT_NE(form, nullptr);
    // The false selects RBKanalen, field 1 is the school year's code and separator 3 is a space.
    // With channels the subjects live inside the team, so the name holds no subject field.
    Kies(form, 2, 1, false, {0, 1, -1, -1}, 3);
    Child<QCheckBox>(form, "CBMaakKanalen")->setChecked(true);
    Klik(form, "BVoorbereiden");
    EXPECT_EQ(FDialogs.Verify(), "");
    ASSERT_EQ(FOntvangen.size(), 1);
    // Compared with a run per subject, the sixth value is now true for the radio button and the
    // last one true for the check box. The space between the last two bars is the separator.
    EXPECT_EQ(FOntvangen.first(), S("prepare 467: 2|2|1|||true|true|-1|0,1,-1,-1| |true"));
    // Builds the expected names in SQL from the same parts, group code, space and year code, for
    // institution 2 and year 2. One name per class group shows that the subjects did not multiply
    // the rows.
    const QStringList verwacht = Rows(S("SELECT KG_CODE || ' ' || SJ_CODE FROM KLASGROEP JOIN KLAS ON KL_ID = KG_KLAS_FK "
                                        "JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK "
                                        "WHERE KL_INSTELLING_FK = 2 AND KL_SCHOOLJAAR_FK = 2 ORDER BY 1"));
    ASSERT_FALSE(verwacht.isEmpty());
    EXPECT_EQ(Column(form->CDSSelectie(), "J_EXTRALONGTEXT1"), verwacht) << "one team per class group, no subject";
}

TEST_F(TeamsAanmakenTest, LessonAllocationsForceTeamsPerSubjectAndAskTheKindOfLessonHour)
{
    auto* form = Open<TO365TeamsAanmakenInGroepForm>();
    ASSERT_NE(form, nullptr);
    auto* perVak = Child<QRadioButton>(form, "RBPerVak");
    auto* soort = Child<QComboBox>(form, "CBSoortLesuur");
    EXPECT_TRUE(soort->isHidden());
    // Channels are asked for here, but basis 4 has already disabled that button, so Kies skips it.
    // The checks below show that the form made the choice itself.
    Kies(form, 2, 4, false, {0, 4, 2, -1}, 2);
    EXPECT_TRUE(perVak->isChecked()) << "basis 4 forces teams per subject";
    EXPECT_FALSE(perVak->isEnabled());
    EXPECT_FALSE(Child<QRadioButton>(form, "RBKanalen")->isEnabled());
    EXPECT_FALSE(soort->isHidden());
    EXPECT_FALSE(Child<QPushButton>(form, "BVoorbereiden")->isEnabled()) << "no kind of lesson hour yet";
    // Looked up by its text, as its position in the list is not fixed here. This was the last
    // choice missing, and the button becomes available.
    soort->setCurrentIndex(soort->findText(S("Lestijden")));
    Klik(form, "BVoorbereiden");
    EXPECT_EQ(FDialogs.Verify(), "");
    ASSERT_EQ(FOntvangen.size(), 1);
    // The id of the lesson hour kind is read from the parameter table by its code, so the test
    // does not depend on the numbering of the demo data.
    const QString soortID = Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'SOUR' AND P_CODE = 'LES'")).toString();
    EXPECT_EQ(FOntvangen.first(), S("prepare 467: 2|2|4|||false|true|%1|0,4,2,-1|-|false").arg(soortID));
    TQumoClientDataSet* selectie = form->CDSSelectie();
    EXPECT_TRUE(selectie->FieldByName(S("PERSONEELSLID"))->Visible());
    // Fields 0, 4 and 2 with separator "-" give the class code, staff code and subject code in
    // that order. One known combination is looked for, since the number of allocations is not the
    // point here.
    const QStringList namen = Column(selectie, "J_EXTRALONGTEXT1");
    EXPECT_TRUE(namen.contains(S("1A-")
                               + Value(S("SELECT PS_CODE FROM PERSONEEL WHERE PS_ID = 1")).toString() + S("-WISK")))
        << namen.join(u',').toStdString();
    // A space in at least one value shows that the column holds a name and not just a code.
    EXPECT_FALSE(Column(selectie, "PERSONEELSLID").filter(S(" ")).isEmpty());

    // Another basis shows the other radio button and hides the kind again.
    Klik(form, "BLeegmaken");
    Child<QComboBox>(form, "CBBasis")->setCurrentIndex(1);
    EXPECT_TRUE(perVak->isEnabled());
    EXPECT_TRUE(soort->isHidden());
}

// The first form lives in its own block, so its pointer cannot be used after the close. The second
// has to get its values from what was stored, not from widgets still in memory.
TEST_F(TeamsAanmakenTest, TheCompositionIsRestoredOnReopening)
{
    {
        auto* form = Open<TO365TeamsAanmakenInGroepForm>();
        ASSERT_NE(form, nullptr);
        Kies(form, 2, 0, false, {0, 1, 5, -1}, 1);
        Child<QCheckBox>(form, "CBMaakKanalen")->setChecked(true);
        form->close();
    }
    auto* form = Open<TO365TeamsAanmakenInGroepForm>();
    ASSERT_NE(form, nullptr);
    // What was stored is the field number, so the position is again one higher: field 5 is at
    // index 6.
    EXPECT_EQ(Child<QComboBox>(form, "CBVeld1")->currentIndex(), 0 + 1);
    EXPECT_EQ(Child<QComboBox>(form, "CBVeld2")->currentIndex(), 1 + 1);
    EXPECT_EQ(Child<QComboBox>(form, "CBVeld3")->currentIndex(), 5 + 1);
    EXPECT_EQ(Child<QComboBox>(form, "CBVeld4")->currentIndex(), 0) << "an empty field";
    EXPECT_EQ(Child<QComboBox>(form, "CBScheiding")->currentText(), S("punt (.)"));
    EXPECT_TRUE(Child<QCheckBox>(form, "CBMaakKanalen")->isChecked());
}

TEST_F(TeamsAanmakenTest, TheOldSharedSectionIsTakenOverOnce)
{
    {
        // The section must be on disk before the form opens, hence the UpdateFile and the block
        // that ends the object's life first.
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        ini.WriteInteger(S("Groepsamenstelling"), S("veld1"), 0);
        ini.WriteInteger(S("Groepsamenstelling"), S("veld2"), 3);
        ini.WriteInteger(S("Groepsamenstelling"), S("scheiding"), 2);
        ini.UpdateFile();
    }
    auto* form = Open<TO365TeamsAanmakenInGroepForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Child<QComboBox>(form, "CBVeld2")->currentText(), S("Ingericht vakomschrijving"));
    EXPECT_EQ(Child<QComboBox>(form, "CBScheiding")->currentText(), S("koppelteken (-)"));
    // A new object reads the file as the form left it. The old section has to be gone, and its
    // value 3 must now be in the section named after the form.
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    EXPECT_FALSE(ini.SectionExists(S("Groepsamenstelling"))) << "no other screen reads it there again";
    EXPECT_EQ(ini.ReadInteger(S("TO365TeamsAanmakenInGroepForm"), S("veld2"), -1), 3);
}

// Uses the same two phases as a creation, but the rows are existing teams and the execution only
// queues work. The chosen action decides which teams are offered.
TEST_F(TeamsAanmakenTest, ManagingQueuesTheTickedTeamsActions)
{
    auto* form = Open<TO365BeheerTeamsForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Child<TQumoLookupEdit>(form, "LUInstelling")->GetLookupID(), 1) << "the master's institution";
    auto* knop = Child<QPushButton>(form, "BVoorbereiden");
    EXPECT_FALSE(knop->isEnabled()) << "no action yet";
    auto* actie = Child<QComboBox>(form, "CBActie");
    actie->setCurrentIndex(3);
    knop->click();
    // The three values are the institution, the year and the action.
    EXPECT_EQ(FOntvangen, QStringList{S("prepare 468: 1|2|3")});
    // Of the three created teams, 3702 is already archived and 3703 is an education class, so only
    // 6A_ALG is left. That is the same rule as for the archive button of a single team.
    EXPECT_EQ(Column(form->CDSBeheer(), "OGR_OMSCHRIJVING"), QStringList{S("6A_ALG")}) << "only a team to archive";
    EXPECT_EQ(Column(form->CDSBeheer(), "IV_CODE"), QStringList{S("ALG")});
    EXPECT_FALSE(actie->isEnabled());
    Klik(form, "BLeegmaken");
    EXPECT_TRUE(actie->isEnabled());

    actie->setCurrentIndex(2);
    knop->click();
    EXPECT_EQ(Column(form->CDSBeheer(), "OGR_OMSCHRIJVING"),
              (QStringList{S("6A_ALG"), S("6A_Archief"), S("Klas 6A")})) << "every created team";
    // The archived team is unticked, again without a post before the click, so it may not appear
    // in the queue below.
    ASSERT_TRUE(form->CDSBeheer()->Locate(S("OGR_ID"), 3702));
    form->CDSBeheer()->Edit();
    form->CDSBeheer()->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("-"));
    knop->click();
    EXPECT_EQ(FOntvangen.last(), S("execute 468: 1|2|2"));
    EXPECT_EQ(FDialogs.Texts().last(), S("Synchronisatieacties met succes in de wachtrij geplaatst."));
    // Each ticked team gives two queue rows, call types 83 and 84, one after the other. Teams 3701
    // and 3703 thus give four rows, and 3702 gives none.
    EXPECT_EQ(Rows(S("SELECT OQ_SOURCE_FK, OQ_CALLTYPE, OQ_INSTELLING_FK, OQ_OFFICECOMMENTITEIT_FK FROM OFFICEQUEUE "
                     "WHERE OQ_SOURCETYPE = 2 ORDER BY OQ_SOURCE_FK, OQ_CALLTYPE")),
              (QStringList{S("3701|83|1|1"), S("3701|84|1|1"), S("3703|83|1|1"), S("3703|84|1|1")}));
    EXPECT_EQ(knop->text(), S("&Voorbereiden"));
    EXPECT_TRUE(actie->isEnabled());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 468")).toInt(), 0);
}

// Leaves both screens prepared but not executed, the case in which job rows would otherwise stay
// behind in JOBDATA.
TEST_F(TeamsAanmakenTest, ClosingCleansBothJobs)
{
    auto* aanmaken = Open<TO365TeamsAanmakenInGroepForm>();
    ASSERT_NE(aanmaken, nullptr);
    Kies(aanmaken, 2, 0, true, {0, 2, -1, -1}, 0);
    Klik(aanmaken, "BVoorbereiden");
    auto* beheer = Open<TO365BeheerTeamsForm>();
    ASSERT_NE(beheer, nullptr);
    Child<QComboBox>(beheer, "CBActie")->setCurrentIndex(0);
    Klik(beheer, "BVoorbereiden");
    // Without these two checks the final count of zero would also hold if preparing had stored
    // nothing at all.
    EXPECT_GT(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 467")).toInt(), 0);
    EXPECT_GT(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 468")).toInt(), 0);
    // Destroying the forms is enough; neither BLeegmaken nor close() is called first.
    delete aanmaken;
    delete beheer;
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE IN (467, 468)")).toInt(), 0);
}

// Calls the server directly as a user who may only read, so no disabled button stands in between
// and the refusal must come from the server itself.
TEST_F(TeamsAanmakenTest, TheServerRefusesTeamChangesWithoutTheScreensEditRight)
{
    FServer.CreateUser(S("lezer"), {{S("TO365TeamsPerTenantForm"), urRead}, {S("TO365TeamsAanmakenInGroepForm"), urRead}});
    const auto verbinding = FServer.Login(S("lezer"));
    // Catches std::exception, which is wider than the application's own class, and gives the
    // message as text. An empty text means the call was accepted, and then the check on its
    // contents fails.
    const auto fout = [&verbinding](const std::function<void(IQumoAppServer&)>& call) {
        try {
            call(*verbinding->AppServer());
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    // Creating a team in the tenant needs the edit right; reading it the read right.
    EXPECT_TRUE(fout([](IQumoAppServer& server) {
                    // The value 70 is the call type that a creation puts in the queue, and 3701 is
                    // the team it is asked for.
                    server.ExecuteJobWithResult(465, -1, QVariantList{1, 1, S("QUMO"), 70, 2, 3701});
                }).contains(S("Geen rechten")));
    EXPECT_TRUE(fout([](IQumoAppServer& server) {
                    server.PrepareJob(467, 77, QVariantList{2, 2, 0, QVariant(), QVariant(), false, true, -1,
                                                            S("0,2,-1,-1"), S("_"), false});
                }).contains(S("Onvoldoende rechten")));
    // The refusal came before any work was done: no job rows were stored for the reader.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 467")).toInt(), 0);
}

} // namespace
