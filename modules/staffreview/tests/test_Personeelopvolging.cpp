// The follow-up conversations of Sofie Martens (staff member 3) in
// Sint-Michiels on the demo school, opened as the user does: "Instellen
// evaluatoren per instelling" from the "Personeel" menu with its list of
// institutions, the staff list of Sint-Michiels, its link "Opvolging".
// The master fields, the new conversation and its evaluators, the flags'
// captions, the report tab by type, the competences, the questionnaires
// with the rule of bit 3 (on the client and in job 258), the copy, the
// function evaluation, the documents, the prints and the settings.

#include "Evaluatieregels.h"
#include "Frmfunctiebeschrijvingevaluatie.h"
#include "Frmpersoneelfunctiepersonalisatie.h"
#include "Frmpersoneelopvolging.h"
#include "Frmpersoneelvragenlijst.h"
#include "Frmpsevaluatieoverzicht.h"
#include "Frmpsevaluatoringroep.h"
#include "Opvolgingregels.h"
#include "jobs/Vragenlijstjobs.h"
#include "rtl/Literal.h"

#include "Datasetkolom.h"
#include "Embeddedserver.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "comn/Cliconf.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "docs/Mgrdocument.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dockform.h"
#include "widgets/Fradocuments.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

const auto Column = Datasetkolom::Waarden;
// The two conversations of Sofie Martens in Sint-Michiels. The first, of type FUNC, is current
// when the screen opens; the second is of type PLAN.
constexpr int cFunctioneringsgesprek = 180001;
constexpr int cPlanningsgesprek = 180002;

// Personeel() and Open() repeat the user's way to the screen, so the tests also depend on the
// links and on the master row that each screen hands to the next.
class PersoneelOpvolgingTest : public TModuleTest
{
protected:
    PersoneelOpvolgingTest() : TModuleTest("PersoneelOpvolgingTest") {}

    // Katrien Van Acker and Ann Smets evaluate in Sint-Michiels.
    void PrepareServer() override
    {
        // Done while the server is prepared, so the flags are in the database before a screen
        // loads its evaluators.
        Exec(S("UPDATE DIENSTVERBAND SET DV_FLAGS = 1 WHERE DV_ID IN (2, 6)"));
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("staffadmin");
        LoadModule("staffreview");
    }

    // The staff list of Sint-Michiels, from the menu.
    TPSEvaluatieOverzichtPSISForm* Personeel()
    {
        // Goes from the evaluators' screen to its list of institutions, puts that on institution 2
        // and opens the default link of the list. The result is null if one of the screens is
        // missing, with the failure already reported here.
        auto* evaluatoren = OpenFromMenu<TPSEvaluatorInGroepISForm>();
        EXPECT_NE(evaluatoren, nullptr);
        if (!evaluatoren)
            return nullptr;
        auto* instellingen = dynamic_cast<TQumoDBForm*>(evaluatoren->GetMasterBrowserForm());
        EXPECT_NE(instellingen, nullptr);
        if (!instellingen)
            return nullptr;
        EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), 2));
        // The form is assigned inside the action and read after it. QPointer turns null if the
        // form is destroyed in the meantime, so the cast below does not meet a dangling pointer.
        QPointer<TQumoForm> lijst;
        Qumodlg::RunAction([&] { lijst = instellingen->OpenDefaultFormLink(); });
        auto* personeel = dynamic_cast<TPSEvaluatieOverzichtPSISForm*>(lijst.data());
        EXPECT_NE(personeel, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        return personeel;
    }

    // The follow-up of the staff member of relation `dv`.
    TPersoneelOpvolgingForm* Open(int dv = 4)
    {
        // Chooses the row by relation, not by person. Relation 4, the default, is Sofie's; a
        // caller that needs another person passes another relation.
        TPSEvaluatieOverzichtPSISForm* personeel = Personeel();
        if (!personeel)
            return nullptr;
        EXPECT_TRUE(personeel->MainDataSet()->Locate(S("DV_ID"), dv));
        QPointer<TQumoForm> form;
        Qumodlg::RunAction([&] { form = personeel->OpenFormLink(S("Opvolging")); });
        // The cast gives null both for no form and for a form of another class. The texts of the
        // dialogs are added to the failure, because a screen that stops tells the reason there.
        auto* opvolging = dynamic_cast<TPersoneelOpvolgingForm*>(form.data());
        EXPECT_NE(opvolging, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        if (opvolging)
            Mgrdock::ShowQumoForm(*opvolging);
        return opvolging;
    }
};

} // namespace

TEST(Opvolgingregels, NumbersOfCodesReportFieldsAndWhoFillsIn)
{
    using namespace Opvolgingregels;
    // The bit is the number after the first four characters, which are not compared: PEPF10 gives
    // 10 and XXXX3 gives 3. Without a number, or with a code too short to have one, the result is
    // -1.
    const struct
    {
        const char* Code;
        int Bit;
    } vlaggen[] = {{"PEPF7", 7}, {"PEPF10", 10}, {"XXXX3", 3}, {"PEPFX", -1}, {"PEPF", -1}, {"PEP", -1}};
    for (const auto& v : vlaggen)
        EXPECT_EQ(VlagBit(S(v.Code)), v.Bit) << v.Code;
    const struct
    {
        // -1 hides the report tab. The values 1 to 3 give captions to one or two text fields, and
        // an empty caption means that the field is absent. 0 and 4 show the tab without these
        // fields.
        int Extra;
        bool Zichtbaar;
        const char* Extra1;
        const char* Extra2;
    } verslagen[] = {{-1, false, "", ""},
                     {1, true, "Globaal eindverslag/motivering", "Persoonlijke ontwikkeling- en actieplan"},
                     {2, true, "Bespreekpunten en afspraken", ""},
                     {3, true, "Bespreking functioneren", "Afspraken en actiepunten"},
                     {4, true, "", ""},
                     {0, true, "", ""}};
    for (const auto& v : verslagen) {
        const TVerslag verslag = Verslag(v.Extra);
        EXPECT_EQ(verslag.Zichtbaar, v.Zichtbaar) << v.Extra;
        EXPECT_EQ(verslag.Extra1, S(v.Extra1)) << v.Extra;
        EXPECT_EQ(verslag.Extra2, S(v.Extra2)) << v.Extra;
    }
    EXPECT_EQ(Getal(S("4")), 4);
    // An empty text gives -1 and not 0, and for the report -1 is the value that hides the tab. A
    // type of conversation without a number therefore has no report.
    EXPECT_EQ(Getal(QString()), -1);
    // Bit 3 keeps a questionnaire for the evaluated staff member himself.
    EXPECT_TRUE(VragenlijstInvulbaar(9 & ~8, 3, 5));
    EXPECT_FALSE(VragenlijstInvulbaar(9, 3, 5));
    EXPECT_TRUE(VragenlijstInvulbaar(9, 3, 3));
    EXPECT_FALSE(VragenlijstInvulbaar(9, 3, -1));
    // A new conversation covers the month of its day, in a leap year too.
    const Evaluatieregels::TPeriode februari = Evaluatieregels::NieuwePeriode(QDate(2024, 2, 15));
    EXPECT_EQ(februari.Begin, QDate(2024, 2, 1));
    EXPECT_EQ(februari.Eind, QDate(2024, 2, 29));
    // One filled part is enough: the level or one of the two texts. A text of blanks counts as
    // empty, a rule that decides below whether an evaluation row is kept or removed.
    EXPECT_TRUE(CompetentieIngevuld(170003, QString(), QString()));
    EXPECT_TRUE(CompetentieIngevuld(QVariant(), S("x"), QString()));
    EXPECT_FALSE(CompetentieIngevuld(QVariant(), S(" "), QString()));
}

TEST_F(PersoneelOpvolgingTest, TheConversationsOpenFromTheStaffListOfTheMenu)
{
    TPersoneelOpvolgingForm* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* gesprekken = form->CDSGesprekken();
    EXPECT_EQ(Column(*gesprekken, "EV_ID"), (QStringList{S("180001"), S("180002")}));
    EXPECT_EQ(Column(*gesprekken, "EV_TYPEGESPREK"), (QStringList{S("FUNC"), S("PLAN")}));
    EXPECT_EQ(Column(*gesprekken, "EV_FUNCTIE"),
              (QStringList{S("Leraar secundair onderwijs"), S("Leraar secundair onderwijs")}));
    // Collects the visible columns in field order. Comparing the complete list catches a technical
    // field that becomes visible, and a moved column too.
    QStringList zichtbaar;
    for (int i = 0; i < gesprekken->FieldCount(); ++i)
        if (gesprekken->Fields(i)->Visible())
            zichtbaar << gesprekken->Fields(i)->FieldName();
    EXPECT_EQ(zichtbaar, (QStringList{S("EV_TYPEGESPREK"), S("EV_DATUMGEPLAND"), S("EV_DATUMWERKELIJK"),
                                      S("EV_PERIODEVAN"), S("EV_PERIODETOT"), S("EV_EINDBEOORDELING"),
                                      S("EV_RESULTAAT"), S("EV_ONDERWERP"), S("EV_FUNCTIE"), S("EV_VANUUR"),
                                      S("EV_TOTUUR")}));
    EXPECT_EQ(Column(*form->CDSEvaluatoren(), "PS_ID"), (QStringList{S("5"), S("1")}));
    // Sofie's one relation names Ann Smets as first evaluator and no second.
    EXPECT_EQ(form->DefaultEvaluator1(), 5);
    // -1 stands for no default evaluator.
    EXPECT_EQ(form->DefaultEvaluator2(), -1);
    EXPECT_TRUE(form->AMail()->isEnabled());
    EXPECT_TRUE(form->AKopieren()->isEnabled());
    EXPECT_TRUE(form->AEvaluerenFunctie()->isEnabled());
}

TEST_F(PersoneelOpvolgingTest, AMasterWithoutItsFieldsStopsWithItsMessage)
{
    // Each case leaves out one of IS_ID, PS_ID and DV_ID and expects the message for that one. The
    // two fields that are present show that the message is not simply the first in a row of
    // checks.
    const struct
    {
        QStringList Velden;
        const char* Tekst;
    } gevallen[] = {{{S("PS_ID"), S("DV_ID")}, "Geen ID instelling gevonden"},
                    {{S("IS_ID"), S("DV_ID")}, "Geen ID personeel gevonden"},
                    {{S("IS_ID"), S("PS_ID")}, "Geen ID dienstverband gevonden"}};
    for (const auto& g : gevallen) {
        // The dataset and its source are made anew for each case and outlive the form, which is
        // deleted within the action.
        TQumoClientDataSet master;
        for (const QString& veld : g.Velden)
            master.FieldDefs().Add(veld, TFieldType::ftInteger);
        master.CreateDataSet();
        TDataSource bron(&master);
        // Without clearing, a message from an earlier case would stay in the list and blur the
        // next check.
        FDialogs.Clear();
        Qumodlg::RunAction([&] { delete Mgrdock::NewQumoForm(nullptr, S("TPersoneelOpvolgingForm"), &bron); });
        EXPECT_TRUE(FDialogs.Texts().contains(S(g.Tekst))) << FDialogs.Texts().join(u'|').toStdString();
    }
}

TEST_F(PersoneelOpvolgingTest, ANewConversationTakesTheStandardEvaluatorsOnlyFromOneRelation)
{
    // Relation 4 gets both evaluators, in the opposite order of the staff list, so that a mix-up
    // of first and second would show.
    Exec(S("UPDATE DIENSTVERBAND SET DV_EVALUATOR1_FK = 1, DV_EVALUATOR2_FK = 5 WHERE DV_ID = 4"));
    {
        // The first form lives in its own block and is deleted at the end of it, so that the
        // second Open() starts with a new screen and reads the relations again.
        TPersoneelOpvolgingForm* form = Open();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->DefaultEvaluator1(), 1);
        EXPECT_EQ(form->DefaultEvaluator2(), 5);
        ASSERT_TRUE(form->InsertRecord());
        TDataSet* rij = form->CDSGesprekken();
        // The expected month comes from the same rule that the screen is to follow, as the date of
        // today has no fixed answer. The rule itself is checked with fixed dates in the
        // Opvolgingregels test.
        const Evaluatieregels::TPeriode maand = Evaluatieregels::NieuwePeriode(QDate::currentDate());
        EXPECT_EQ(rij->FieldByName(S("EV_DATUMGEPLAND"))->AsDate(), QDate::currentDate());
        EXPECT_EQ(rij->FieldByName(S("EV_PERIODEVAN"))->AsDate(), maand.Begin);
        EXPECT_EQ(rij->FieldByName(S("EV_PERIODETOT"))->AsDate(), maand.Eind);
        EXPECT_EQ(rij->FieldByName(S("EV_PERSONEEL_FK"))->AsInteger(), 3);
        EXPECT_EQ(rij->FieldByName(S("EV_INSTELLING_FK"))->AsInteger(), 2);
        EXPECT_EQ(rij->FieldByName(S("EV_FLAGS"))->AsInteger(), 0);
        EXPECT_EQ(rij->FieldByName(S("EV_NAAMEVALUATOR1"))->AsString(), S("Katrien Van Acker"));
        EXPECT_EQ(rij->FieldByName(S("EV_NAAMEVALUATOR2"))->AsString(), S("Ann Smets"));
        // Another evaluator: his name; one not in the list: none.
        rij->FieldByName(S("EV_EVALUATOR2_FK"))->SetAsInteger(1);
        EXPECT_EQ(rij->FieldByName(S("EV_NAAMEVALUATOR2"))->AsString(), S("Katrien Van Acker"));
        // Staff member 4 is not among the evaluators of this institution. The name must then be
        // emptied, or the name of the previous choice would stay beside the new key.
        rij->FieldByName(S("EV_EVALUATOR2_FK"))->SetAsInteger(4);
        EXPECT_TRUE(rij->FieldByName(S("EV_NAAMEVALUATOR2"))->IsNull());
        rij->FieldByName(S("EV_TYPEGESPREK_FKP"))->SetAsInteger(180003);
        ASSERT_TRUE(form->PostRecord());
        // The two conversations of the demo school and the new one.
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PERSONEELEVALUATIE WHERE EV_PERSONEEL_FK = 3")).toInt(), 3);
        delete form;
    }
    // A second relation in the school: no defaults.
    Exec(S("INSERT INTO DIENSTVERBAND (DV_ID, DV_PERSONEEL_FK, DV_SCHOOL_FK, DV_INSTELLING_FK, DV_VAN, DV_EVALUATOR1_FK) "
           "VALUES (180001, 3, 2, 2, '2020-09-01', 5)"));
    TPersoneelOpvolgingForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->DefaultEvaluator1(), -1);
    EXPECT_EQ(form->DefaultEvaluator2(), -1);
    ASSERT_TRUE(form->InsertRecord());
    // The -1 must not end up in the record as a key; the field stays empty.
    EXPECT_TRUE(form->CDSGesprekken()->FieldByName(S("EV_EVALUATOR1_FK"))->IsNull());
}

TEST_F(PersoneelOpvolgingTest, TheFlagsAreCaptionedFromTheirCodeTable)
{
    // A code without a number must leave the captions of all check boxes as they are.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (180029, 'PEPFC', 'PEPFX', 'Geen')"));
    TPersoneelOpvolgingForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CBVlag(1)->text(), S("Voorbereid door personeelslid"));
    EXPECT_EQ(form->CBVlag(7)->text(), S("Dossier afgesloten"));
    EXPECT_EQ(form->CBVlag(3)->text(), S("Vlag &3"));
    // The shortcut is on the last digit, so flag 10 gets the 0.
    EXPECT_EQ(form->CBVlag(10)->text(), S("Vlag 1&0"));
    // Conversation 180001 has flags 2, which is bit 1 alone. Box 1 is therefore checked and box 2
    // is not: the boxes count bits from 0 and don't compare the value itself.
    EXPECT_TRUE(form->CBVlag(1)->isChecked()) << "bit 1 of the flags";
    EXPECT_FALSE(form->CBVlag(2)->isChecked());
    // A caption changed meanwhile arrives with the button.
    Exec(S("UPDATE PARMTAB SET P_OMSCHRIJVING = 'Afgesloten' WHERE P_ID = 180023"));
    // The captions were read when the screen opened, so a change made in the database afterwards
    // shows up once this click reads them again.
    form->VlagBenamingenClick();
    EXPECT_EQ(form->CBVlag(7)->text(), S("Afgesloten"));
}

TEST_F(PersoneelOpvolgingTest, TheReportTabFollowsTheTypeOfTheConversation)
{
    // Adds a type with number 4, the case of a report tab that is shown without its two extra
    // fields.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA) "
           "VALUES (180005, 'TPGPE', 'ANDER', 'Ander gesprek', '4')"));
    TPersoneelOpvolgingForm* form = Open();
    ASSERT_NE(form, nullptr);
    const struct
    {
        // The type without a report comes last on purpose. The case before it has made the report
        // tab current, so hiding it must move the screen to another tab.
        int Type;
        bool Zichtbaar;
        const char* Extra1;
        const char* Extra2;
    } gevallen[] = {{180001, true, "Globaal eindverslag/motivering", "Persoonlijke ontwikkeling- en actieplan"},
                    {180002, true, "Bespreekpunten en afspraken", ""},
                    {180003, true, "Bespreking functioneren", "Afspraken en actiepunten"},
                    {180005, true, "", ""},
                    {180004, false, "", ""}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Type);
        ASSERT_TRUE(form->EditRecord());
        form->CDSGesprekken()->FieldByName(S("EV_TYPEGESPREK_FKP"))->SetAsInteger(g.Type);
        ASSERT_TRUE(form->PostRecord());
        EXPECT_EQ(form->TabZichtbaar(TPersoneelOpvolgingForm::tsVerslag), g.Zichtbaar);
        EXPECT_EQ(form->LExtra1()->text(), S(g.Extra1));
        // isHidden() tells whether the field itself was hidden. isVisible() would also be false
        // while the field merely sits on a tab that is not in front. The right-hand side is true
        // for a caption that is not empty.
        EXPECT_EQ(!form->MExtra1()->isHidden(), *g.Extra1 != 0);
        EXPECT_EQ(!form->MExtra2()->isHidden(), *g.Extra2 != 0);
        if (g.Zichtbaar)
            EXPECT_TRUE(form->ToonTab(TPersoneelOpvolgingForm::tsVerslag));
    }
    // By now the report tab, current until the last case, has been hidden, so the index must have
    // gone back to the evaluation.
    EXPECT_EQ(form->PCOpvolging()->currentIndex(), int(TPersoneelOpvolgingForm::tsEvaluatie))
        << "a hidden report tab gives way to the first";
}

TEST_F(PersoneelOpvolgingTest, TheCompetencesOfTheFunctionAreWrittenBackRowByRow)
{
    TPersoneelOpvolgingForm* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->ToonTab(TPersoneelOpvolgingForm::tsCompetenties));
    TQumoClientDataSet* grid = form->CDSCompetenties();
    EXPECT_EQ(Column(*grid, "CP_CODE"), QStringList{S("DIDAC")});
    EXPECT_EQ(Column(*grid, "CEV_BEOORDELING"), QStringList{S("Sterke lessen met veel variatie.")});
    EXPECT_EQ(Column(*form->CDSIndicatoren(), "CPD_OMSCHRIJVING"), QStringList{S("Differentieert binnen de les.")});
    // The indicators are filtered on the competence of the current grid row, here 170001.
    EXPECT_EQ(form->CDSIndicatoren()->Filter(), S("(PSC_ID=170001)"));
    // Cleared altogether: its evaluation goes.
    grid->Edit();
    grid->FieldByName(S("CEV_BEOORDELING"))->Clear();
    // A blank instead of NULL tests the rule that blanks count as empty. With the other text and
    // the level cleared too, posting the row removes its evaluation from the database.
    grid->FieldByName(S("CEV_AANDACHTSPUNTEN"))->SetAsString(S(" "));
    grid->FieldByName(S("CEV_BEHAALDNIVEAU_FKP"))->Clear();
    grid->Post();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM COMPETENTIEEVALUATIE WHERE CEV_PERSONEELEVALUATIE_FK = 180001")).toInt(), 0);
    // A level alone: a new one.
    grid->Edit();
    grid->FieldByName(S("CEV_AANDACHTSPUNTEN"))->Clear();
    grid->FieldByName(S("CEV_BEHAALDNIVEAU_FKP"))->SetAsInteger(170003);
    grid->Post();
    EXPECT_EQ(Rows(S("SELECT CEV_PERSONEELCOMPETENTIE_FK, CEV_BEHAALDNIVEAU_FKP, COALESCE(CEV_BEOORDELING, '-') "
                     "FROM COMPETENTIEEVALUATIE WHERE CEV_PERSONEELEVALUATIE_FK = 180001")),
              QStringList{S("170001|170003|-")});
    // Without a function the tab is not there.
    ASSERT_TRUE(form->EditRecord());
    // The record is still being edited. The tab must go as soon as the field is empty, not when
    // the conversation is saved.
    form->CDSGesprekken()->FieldByName(S("EV_FUNCTIE_FK"))->Clear();
    EXPECT_FALSE(form->TabZichtbaar(TPersoneelOpvolgingForm::tsCompetenties));
    EXPECT_EQ(form->PCOpvolging()->currentIndex(), int(TPersoneelOpvolgingForm::tsEvaluatie));
}

TEST_F(PersoneelOpvolgingTest, AQuestionnaireKeptForTheEvaluatedStaffMemberIsFilledInByHimAlone)
{
    TPersoneelOpvolgingForm* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->ToonTab(TPersoneelOpvolgingForm::tsTesten));
    TQumoClientDataSet* testen = form->CDSTesten();
    EXPECT_EQ(Column(*testen, "PET_TESTDEFINITIE"), (QStringList{S("Zelfevaluatie"), S("Functioneringsgesprek")}));
    EXPECT_FALSE(form->CanEdit()) << "no conversation is edited beside its questionnaires";
    // The administrator is Ann Smets, not Sofie.
    ASSERT_TRUE(testen->Locate(S("PET_ID"), 180002));
    EXPECT_FALSE(form->ATest()->isEnabled());
    ASSERT_TRUE(testen->Locate(S("PET_ID"), 180001));
    EXPECT_TRUE(form->ATest()->isEnabled());
    form->ATest()->trigger();
    QPointer<TPersoneelVragenlijstForm> venster = form->VragenlijstVenster();
    ASSERT_FALSE(venster.isNull());
    // The window gets its questionnaire, definition and institution from the current rows. These
    // values decide what it loads and under which key the answers are saved.
    EXPECT_EQ(venster->iPersoonTestID, 180001);
    EXPECT_EQ(venster->iTestdefinitieID, 154001);
    EXPECT_EQ(venster->iInstellingID, 2);
    EXPECT_TRUE(venster->bBewaarResultaat);
    form->ATest()->trigger();
    // Triggering the action twice must bring back the same window. Two windows on one
    // questionnaire could overwrite each other's answers.
    EXPECT_EQ(form->VragenlijstVenster(), venster.data()) << "one questionnaire window";
    delete venster.data();

    // A new questionnaire of the conversation.
    form->findChild<QPushButton*>(S("BNieuweTest"))->click();
    testen->FieldByName(S("PET_EVALUATIEDEFINITIE_FK"))->SetAsInteger(154002);
    form->findChild<QPushButton*>(S("BBewaarTest"))->click();
    // PET_PERSOON_FK holds the key of the conversation here, not of a person. The demo
    // questionnaires end at or below 180004 in this conversation, so the condition on PET_ID
    // leaves the new one.
    EXPECT_EQ(Rows(S("SELECT PET_PERSOONTYPE, PET_EVALUATIEDEFINITIE_FK FROM PERSONEELEVALUATIETEST "
                     "WHERE PET_PERSOON_FK = 180001 AND PET_ID > 180004")),
              QStringList{S("0|154002")});

    // The server refuses the answers of the self-evaluation to anyone else.
    const auto bewaar = [this] {
        // Calls the job on the connection without a screen, so the disabled action plays no part
        // and the rule is seen to hold on the server itself. Each call takes a new job ID and
        // prepares the data under it before executing.
        TCustomQumoConnection& connectie = *FServer.Connection();
        const int job = Serverjobs::GetJobID(connectie);
        const QVariant data = Serverjobs::CreateJobData({180002, 180001});
        Serverjobs::PrepareJob(connectie, Vragenlijstjobs::JobPersoneelEvaluatie, job, data);
        Serverjobs::ExecuteJob(connectie, Vragenlijstjobs::JobPersoneelEvaluatie, job, data);
    };
    // The signed-in user is linked to Ann Smets, while the questionnaire is kept for Sofie.
    EXPECT_THROW(bewaar(), EServerError);
    // Links the user to staff member 3, the evaluated person. The same call with the same data
    // must now pass, which shows that the refusal came from who was signed in and not from the
    // data.
    Exec(S("UPDATE PERSONEEL SET PS_USER_FK = 1 WHERE PS_ID = 3"));
    EXPECT_NO_THROW(bewaar());
}

TEST_F(PersoneelOpvolgingTest, ACopyTakesTheValuesButNotTheKeyNorTheStamps)
{
    TPersoneelOpvolgingForm* form = Open();
    ASSERT_NE(form, nullptr);
    // The action copies the current row, so the row is chosen first.
    ASSERT_TRUE(form->CDSGesprekken()->Locate(S("EV_ID"), cFunctioneringsgesprek));
    form->AKopieren()->trigger();
    TDataSet* kopie = form->CDSGesprekken();
    // The copy is a new record that has not been saved yet; nothing reaches the database before
    // the post below.
    EXPECT_EQ(kopie->State(), dsInsert);
    EXPECT_NE(kopie->FieldByName(S("EV_ID"))->AsInteger(), cFunctioneringsgesprek);
    // "demo" is the stamp of the original. Had it been copied, the new conversation would seem to
    // be changed by someone who never touched it.
    EXPECT_NE(kopie->FieldByName(S("EV_VERANDERDDOOR"))->AsString(), S("demo"));
    ASSERT_TRUE(form->PostRecord());
    // Selects the copy by a key above those of the demo conversations. The subject, date, text,
    // flags and evaluator come from the original, whereas the last column names the user who saved
    // it. Both sides are joined into one string, which is easier to compare in a failure message.
    EXPECT_EQ(Rows(S("SELECT EV_ONDERWERP, EV_DATUMGEPLAND, EV_EXTRA1, EV_FLAGS, EV_NAAMEVALUATOR2, EV_VERANDERDDOOR "
                     "FROM PERSONEELEVALUATIE WHERE EV_ID > 180004")).join(u'/').toStdString(),
              QStringList{S("Functioneren schooljaar 2025-2026|2026-11-16|Sofie functioneert goed als vakleerkracht "
                            "wiskunde.|2|Ann Smets|beheerder")}.join(u'/').toStdString());
}

TEST_F(PersoneelOpvolgingTest, TheFunctionIsEvaluatedInOneWindowAndItsTemplatesAreChecked)
{
    TPersoneelOpvolgingForm* form = Open();
    ASSERT_NE(form, nullptr);
    // The planning conversation is not the row the screen opens on, so the window must take its
    // key from the current row.
    ASSERT_TRUE(form->CDSGesprekken()->Locate(S("EV_ID"), cPlanningsgesprek));
    form->AEvaluerenFunctie()->trigger();
    QPointer<TFunctieBeschrijvingEvaluatieForm> venster = form->EvaluatieVenster();
    ASSERT_FALSE(venster.isNull());
    EXPECT_EQ(venster->iDUID, 170001);
    EXPECT_EQ(venster->iEVID, cPlanningsgesprek);
    EXPECT_EQ(venster->iInstellingID, 2);
    EXPECT_EQ(venster->CDSVragen()->RecordCount(), 4);
    form->AEvaluerenFunctie()->trigger();
    // As with the questionnaires, a second trigger finds the open window instead of making
    // another.
    EXPECT_EQ(form->EvaluatieVenster(), venster.data());
    delete venster.data();
    // True asks for the template of the personalised description, false for that of the empty one.
    // They are two separate fields of the function description, and emptying the first below
    // brings the error.
    EXPECT_EQ(form->FunctieFormulier(true), S("ppers.arf"));
    EXPECT_EQ(form->FunctieFormulier(false), S("ffb.arf"));
    Exec(S("UPDATE FUNCTIEBESCHRIJVING SET FB_GEPERSONALISEERDFORMULIER = NULL WHERE FB_ID = 154002"));
    // EXPECT_THROW would not let the message be checked, so the error is caught here. ADD_FAILURE
    // is reached when no error comes.
    try {
        form->FunctieFormulier(true);
        ADD_FAILURE();
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), S("Geen formulier ingesteld voor afdruk van functiebeschrijving."));
    }
    // The template is still missing at this point, yet the message is now about the function: a
    // conversation without a function is refused before its template is looked for.
    ASSERT_TRUE(form->EditRecord());
    form->CDSGesprekken()->FieldByName(S("EV_FUNCTIE_FK"))->Clear();
    try {
        form->FunctieFormulier(true);
        ADD_FAILURE();
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), S("Geen functie ingesteld !"));
    }
}

TEST_F(PersoneelOpvolgingTest, DocumentsTabsAndThePersonalisationLink)
{
    TPersoneelOpvolgingForm* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->ToonTab(TPersoneelOpvolgingForm::tsDocumenten));
    ASSERT_NE(form->Documenten()->Kast(), nullptr);
    EXPECT_EQ(form->Documenten()->Kast()->GetCode(), S("PEVAL"));
    // The documents hang on the key of the conversation and must follow when another one becomes
    // current; otherwise a document could be filed under the wrong conversation.
    EXPECT_EQ(form->Documenten()->SourceID(), cFunctioneringsgesprek);
    EXPECT_TRUE(form->Documenten()->Active());
    form->CDSGesprekken()->Locate(S("EV_ID"), cPlanningsgesprek);
    EXPECT_EQ(form->Documenten()->SourceID(), cPlanningsgesprek);
    // Tabs change only in browse state.
    ASSERT_TRUE(form->EditRecord());
    EXPECT_FALSE(form->ToonTab(TPersoneelOpvolgingForm::tsVlaggen));
    // Leaving the edit state makes the tabs available again. The same tab that was refused a
    // moment ago now opens.
    ASSERT_TRUE(form->CancelRecord());
    EXPECT_TRUE(form->ToonTab(TPersoneelOpvolgingForm::tsVlaggen));
    QPointer<TQumoForm> personalisatie;
    Qumodlg::RunAction([&] { personalisatie = form->OpenFormLink(S("Personalisatie functie")); });
    auto* lijnen = dynamic_cast<TPersoneelFunctiePersonalisatieForm*>(personalisatie.data());
    ASSERT_NE(lijnen, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    // The linked screen loads its lines by the function of the conversation, 170001, and not by
    // the conversation or the person.
    EXPECT_EQ(lijnen->CDSLijnen()->ParamByName(S("DU_ID"))->AsInteger(), 170001);
    // A conversation without a function closes it.
    Exec(S("UPDATE PERSONEELEVALUATIE SET EV_FUNCTIE_FK = NULL WHERE EV_ID = %1").arg(cPlanningsgesprek));
    // The function was removed behind the screen's back, so the rows are fetched again. Moving to
    // the other conversation and back makes the row current once more, and the linked screen must
    // respond to that change.
    form->CDSGesprekken()->Refresh();
    form->CDSGesprekken()->Locate(S("EV_ID"), cFunctioneringsgesprek);
    form->CDSGesprekken()->Locate(S("EV_ID"), cPlanningsgesprek);
    QCoreApplication::processEvents();
    // The linked screen may be destroyed or just hidden; both count as closed. The test for null
    // comes first, as a destroyed form cannot be asked whether it is visible.
    EXPECT_TRUE(personalisatie.isNull() || !personalisatie->isVisible());
}

TEST_F(PersoneelOpvolgingTest, TheThreePrintsShowTheConversations)
{
    TPersoneelOpvolgingForm* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSGesprekken()->Locate(S("EV_ID"), cFunctioneringsgesprek));
    QTemporaryDir dir;
    const struct
    {
        // Each report has texts of its own: the overview covers both conversations, the report
        // covers the current one and the description shows the lines of the function.
        const char* Rapport;
        QStringList Teksten;
    } prints[] = {{"Overzicht personeel evaluaties",
                   {S("Overzicht personeel evaluaties"), S("Functioneren schooljaar 2025-2026"),
                    S("Opvolging nascholing"), S("Katrien Van Acker")}},
                  {"Verslag",
                   {S("Verslag evaluatiegesprek"), S("Sofie Martens - Functioneringsgesprek"),
                    S("Sofie functioneert goed als vakleerkracht wiskunde."), S("Nascholing rond differentiatie volgen.")}},
                  {"Gepersonaliseerde functiebeschrijving",
                   {S("Gepersonaliseerde functiebeschrijving"), S("STEM Begeleidt het STEM-project van de tweede graad.")}}};
    for (const auto& p : prints) {
        // The report names differ, so they serve as file names. The check after the loop opens the
        // report again by its name.
        const QString file = dir.filePath(S(p.Rapport) + S(".pdf"));
        form->ReportExport(S(p.Rapport), S("PDF"), file, false);
        const QString tekst = QFileInfo::exists(file) ? Pdftext::Text(file) : QString();
        for (const QString& verwacht : p.Teksten)
            EXPECT_TRUE(tekst.contains(verwacht)) << p.Rapport << ": " << verwacht.toStdString() << "\n"
                                                  << tekst.toStdString();
    }
    // "Opvolging nascholing" is in the overview above but belongs to another conversation than the
    // current one. The texts required in the loop already prove that this file is not simply
    // empty.
    EXPECT_FALSE(Pdftext::Text(dir.filePath(S("Verslag.pdf"))).contains(S("Opvolging nascholing")))
        << "the report of the current conversation only";
}

TEST_F(PersoneelOpvolgingTest, TheEvaluatorSourceIsKeptInTheScreensOwnSection)
{
    {
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        // 1 is the source by governing body and 2 the source by a chosen institution. It is
        // written before the screen opens, because the screen reads it then.
        ini.WriteInteger(S("TPersoneelOpvolgingForm"), S("EvalSource"), 1);
        ini.UpdateFile();
    }
    TPersoneelOpvolgingForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->EvaluatorFrom(), TEvaluatorFrom::efDVInrichtendeMacht);
    // The accessor returns the dataset of the chosen source, and this source has one of its own.
    // Ask for it again after a change of source instead of keeping the pointer.
    EXPECT_EQ(form->CDSEvaluatoren()->Name(), S("CDSEvaluatorenIM"));
    EXPECT_TRUE(Column(*form->CDSEvaluatoren(), "PS_ID").contains(S("1")));
    // The settings page.
    TPersoneelOpvolgingSettingsFrame frame;
    // The frame first needs the form it works for, then Init and then Load, which shows the
    // present settings of that form.
    frame.SetForm(form);
    frame.Init();
    frame.Load();
    EXPECT_TRUE(frame.RBBron(TEvaluatorFrom::efDVInrichtendeMacht)->isChecked());
    // The institution can be chosen for the source with a chosen institution; for this source the
    // choice has no meaning and the field is disabled.
    EXPECT_FALSE(frame.LUInstelling()->isEnabled());
    // Load fills the controls itself, and that must not count as a change by the user.
    EXPECT_FALSE(frame.Modified());
    frame.RBBron(TEvaluatorFrom::efThisInstelling)->setChecked(true);
    EXPECT_TRUE(frame.LUInstelling()->isEnabled());
    frame.LUInstelling()->SetLookupID(1);
    EXPECT_TRUE(frame.Modified());
    // Save passes the choice to the open form, which at once uses the dataset and IS_ID of the new
    // source. The test looks for the value in the settings file after the form has closed.
    frame.Save();
    EXPECT_EQ(form->EvaluatorFrom(), TEvaluatorFrom::efThisInstelling);
    EXPECT_EQ(form->EvaluatorIS(), 1);
    EXPECT_EQ(form->CDSEvaluatoren()->ParamByName(S("IS_ID"))->AsInteger(), 1);
    EXPECT_TRUE(form->CloseForm());
    QCoreApplication::processEvents();
    // Read with a new object after the close, so the 2 found here was really written to the file
    // in place of the 1 the test began with.
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    EXPECT_EQ(ini.ReadInteger(S("TPersoneelOpvolgingForm"), S("EvalSource"), -1), 2);
    // The position of the splitter depends on the layout, so any value above 0 will do.
    EXPECT_GT(ini.ReadInteger(S("TPersoneelOpvolgingForm"), S("Splitter1"), 0), 0);
}
