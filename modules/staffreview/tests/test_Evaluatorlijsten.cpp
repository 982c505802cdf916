// The evaluators' own lists on the demo school, signed in as its
// administrator, whose staff record is Ann Smets (5): an evaluator in
// Sint-Michiels and CVO Heuvelland, Sofie Martens' first evaluator, and
// evaluated herself by Katrien Van Acker. The institutions chosen at once
// or waiting for a choice, the two roles, a user without a staff record,
// her own conversations with a questionnaire to view and one to fill in,
// the server keeping to the session's user, and the prints.

#include "Frmevaluatorlijsten.h"
#include "Frmpersoneelopvolging.h"
#include "Frmpersoneelvragenlijst.h"
#include "rtl/Literal.h"

#include "Datasetkolom.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dockform.h"
#include "widgets/Fradocuments.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

const auto Column = Datasetkolom::Waarden;

// The fixture signs in as the administrator and offers one shared route to Ann's list. The tests
// on her own screens open those from the menu instead.
class EvaluatorlijstenTest : public TModuleTest
{
protected:
    EvaluatorlijstenTest() : TModuleTest("EvaluatorlijstenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("staffadmin");
        LoadModule("staffreview");
    }

    // The persons Ann Smets evaluates, through the evaluators of
    // Sint-Michiels.
    TBrowseTeEvaluerenPersonenForm* PersonenVanAnn()
    {
        // Goes the way a user does: the evaluators' list, its institution, then the default link.
        // A step that fails returns null, which the callers check with ASSERT.
        auto* evaluatoren = OpenFromMenu<TBrowseEvaluatorenForm>();
        if (!evaluatoren)
            return nullptr;
        auto* instellingen = dynamic_cast<TQumoDBForm*>(evaluatoren->GetMasterBrowserForm());
        // ASSERT cannot be used in a function that returns a value, hence EXPECT followed by a
        // return of its own.
        EXPECT_NE(instellingen, nullptr);
        if (!instellingen)
            return nullptr;
        // The evaluators follow the current row of the institutions, so moving to 2 is what brings
        // Ann's row, and with it the person the link is opened for.
        EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), 2));
        EXPECT_EQ(Column(*evaluatoren->CDSBrowse(), "PS_ID"), QStringList{S("5")});
        // A QPointer, because it turns null by itself if the form is destroyed while the action
        // runs.
        QPointer<TQumoForm> lijst;
        Qumodlg::RunAction([&] { lijst = evaluatoren->OpenDefaultFormLink(); });
        auto* personen = dynamic_cast<TBrowseTeEvaluerenPersonenForm*>(lijst.data());
        // When no form came, the texts of the dialogs shown are the best clue to the reason, so
        // they go with the failure.
        EXPECT_NE(personen, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        if (personen)
            Mgrdock::ShowQumoForm(*personen);
        return personen;
    }
};

} // namespace

TEST_F(EvaluatorlijstenTest, AnEvaluatorOfTwoSchoolsChoosesOneAndTheRolesSetTheList)
{
    TBrowseTeEvaluerenPersonenForm* form = PersonenVanAnn();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->EvaluatorID(), 5);
    EXPECT_EQ(Column(*form->CDSInstellingen(), "IS_ID"), (QStringList{S("2"), S("95301")}));
    // With two institutions nothing is picked for her: -1 means no choice yet, and the list of
    // persons stays closed until there is one.
    EXPECT_EQ(form->GekozenInstelling(), -1) << "two schools wait for a choice";
    EXPECT_FALSE(form->CDSBrowse()->Active());
    form->LUInstelling()->SetLookupID(2);
    ASSERT_TRUE(form->CDSBrowse()->Active());
    EXPECT_EQ(Column(*form->CDSBrowse(), "PS_CODE"), QStringList{S("SMA")});
    EXPECT_EQ(Column(*form->CDSBrowse(), "IS_ID"), QStringList{S("2")});
    // Each case gives the two role boxes, the parameters they should lead to and the persons
    // listed. A checked role sends the evaluator's id, an unchecked one -1. As second evaluator,
    // -1 and 5, Ann has nobody here, so the list is open but empty.
    const struct
    {
        bool Eerste;
        bool Tweede;
        int Eval1;
        int Eval2;
        QStringList Personen;
    } rollen[] = {{true, false, 5, -1, {S("SMA")}},
                  {false, true, -1, 5, {}},
                  {true, true, 5, 5, {S("SMA")}}};
    for (const auto& r : rollen) {
        // A click toggles, so a box is clicked only when its state differs from the case. Going
        // from the first case to the second takes two clicks with both roles off in between, so
        // the list also has to come back after having had no role.
        if (form->CBEvaluator1()->isChecked() != r.Eerste)
            form->CBEvaluator1()->click();
        if (form->CBEvaluator2()->isChecked() != r.Tweede)
            form->CBEvaluator2()->click();
        ASSERT_TRUE(form->CDSBrowse()->Active()) << r.Eerste << r.Tweede;
        EXPECT_EQ(form->CDSBrowse()->ParamByName(S("Eval1"))->AsInteger(), r.Eval1);
        EXPECT_EQ(form->CDSBrowse()->ParamByName(S("Eval2"))->AsInteger(), r.Eval2);
        EXPECT_EQ(Column(*form->CDSBrowse(), "PS_CODE"), r.Personen);
    }
    // Neither role: no list, and nothing asked of the server.
    form->CBEvaluator1()->click();
    form->CBEvaluator2()->click();
    EXPECT_FALSE(form->CDSBrowse()->Active());
    // The follow-up of a person opens from the list.
    form->CBEvaluator1()->click();
    QPointer<TQumoForm> opvolging;
    Qumodlg::RunAction([&] { opvolging = form->OpenDefaultFormLink(); });
    auto* gesprekken = dynamic_cast<TPersoneelOpvolgingForm*>(opvolging.data());
    ASSERT_NE(gesprekken, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Column(*gesprekken->CDSGesprekken(), "EV_ID"), (QStringList{S("180001"), S("180002")}));
    // Hidden does not mean removed: the link is still among the form's links and closes the list
    // compared below.
    EXPECT_TRUE(form->FindFormLink(S("Personeel documenten"))->Hidden);
    QStringList links;
    for (const TQumoFormLink& link : form->FormLinks())
        links << link.Name;
    // Compared as a whole, so a link added, dropped or moved fails here.
    EXPECT_EQ(links, (QStringList{S("Opvolging"), S("Fiche"), S("Adressen"), S("Gezin"), S("Diploma"), S("Cumul"),
                                  S("Dienstverband"), S("Opdrachten"), S("Dienstonderbrekingen"),
                                  S("Personeel documenten")}));
}

TEST_F(EvaluatorlijstenTest, MyPersonsToEvaluateFromTheMenuOneSchoolOrThePreferredOne)
{
    // Voorkeur is the preferred institution (-1 for none), EenSchool takes one of her two schools
    // away, and Gekozen is what the screen should choose by itself. The case that changes the
    // database comes last, because the change stays for the rest of the test.
    const struct
    {
        int Voorkeur;
        bool EenSchool;
        qint64 Gekozen;
    } gevallen[] = {{-1, false, -1}, {2, false, 2}, {-1, true, 2}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Voorkeur);
        if (g.EenSchool)
            Exec(S("UPDATE DIENSTVERBAND SET DV_TOT = '2026-08-31' WHERE DV_ID = 92901 AND DV_VAN > '2026-12-31'"));
        // Without this relation one institution is left, and the screen then chooses it without
        // any preference: 2 in the third case.
        if (g.EenSchool)
            Exec(S("DELETE FROM DIENSTVERBAND WHERE DV_ID = 92901"));
        // Set before the screen opens, as the choice is made on opening. The value is shared by
        // the program; the last case leaves it at -1.
        Adminprefs::VoorkeurInstelling() = g.Voorkeur;
        // Drops the main window of the previous case, so that each case opens its screen from a
        // new one.
        FMain.reset();
        auto* form = OpenFromMenu<TTeEvaluerenPersonenForm>(true);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->EvaluatorID(), 5);
        EXPECT_EQ(form->GekozenInstelling(), g.Gekozen);
        // The list is open exactly when an institution was chosen; the first case therefore has no
        // rows to compare.
        EXPECT_EQ(form->CDSBrowse()->Active(), g.Gekozen != -1);
        if (g.Gekozen != -1)
            EXPECT_EQ(Column(*form->CDSBrowse(), "PS_CODE"), QStringList{S("SMA")});
        delete form;
    }
}

TEST_F(EvaluatorlijstenTest, AUserWithoutAStaffRecordSeesNoPersonsAndNoDocuments)
{
    // The staff record stays, but no user points to it any more. This has to be done before the
    // screens open and look up the evaluator.
    Exec(S("UPDATE PERSONEEL SET PS_USER_FK = NULL WHERE PS_ID = 5"));
    auto* form = OpenFromMenu<TTeEvaluerenPersonenForm>(true);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->EvaluatorID(), -1);
    EXPECT_FALSE(form->LUInstelling()->isEnabled());
    EXPECT_FALSE(form->CDSBrowse()->Active());
    auto* mijn = OpenFromMenu<TMijnEvaluatieGesprekkenForm>(true);
    ASSERT_NE(mijn, nullptr);
    // Her conversations exist in the demo data, so an empty list comes from the missing link and
    // not from missing rows.
    EXPECT_TRUE(mijn->CDSGesprekken()->IsEmpty());
    EXPECT_FALSE(mijn->TabZichtbaar(TMijnEvaluatieGesprekkenForm::tsDocumenten));
}

TEST_F(EvaluatorlijstenTest, MyConversationsWithAQuestionnaireToViewAndOneToFillIn)
{
    auto* form = OpenFromMenu<TMijnEvaluatieGesprekkenForm>(true);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Column(*form->CDSGesprekken(), "EV_ID"), (QStringList{S("180003"), S("180004")}));
    EXPECT_EQ(Column(*form->CDSGesprekken(), "EV_TYPEGESPREK"), (QStringList{S("FUNC"), S("PLAN")}));
    // The questionnaires belong to the current conversation, 180003, and are open while their tab
    // is shown; going to the documents closes them again.
    ASSERT_TRUE(form->ToonTab(TMijnEvaluatieGesprekkenForm::tsVragenlijsten));
    TQumoClientDataSet* lijsten = form->CDSVragenlijsten();
    EXPECT_EQ(Column(*lijsten, "VD_CODE"), (QStringList{S("ZELFEVAL"), S("KLASOBS")}));
    ASSERT_TRUE(lijsten->Locate(S("VD_CODE"), S("KLASOBS")));
    EXPECT_TRUE(form->BBekijken()->isEnabled());
    EXPECT_FALSE(form->BIngeven()->isEnabled()) << "not filled in by the staff member (bit 0)";
    form->BBekijken()->click();
    QPointer<TPersoneelVragenlijstForm> venster = form->VragenlijstVenster();
    ASSERT_FALSE(venster.isNull());
    // Viewing and filling in use the same window. These two fields set them apart: read-only
    // without storing here, the reverse for "ZELFEVAL" below.
    EXPECT_TRUE(venster->bAlleenLezen);
    EXPECT_FALSE(venster->bBewaarResultaat);
    EXPECT_EQ(venster->iPersoonTestID, 180004);
    EXPECT_EQ(venster->iInstellingID, 2);
    // A second click while the window is open must give the same window, not another one beside
    // it.
    form->BBekijken()->click();
    EXPECT_EQ(form->VragenlijstVenster(), venster.data()) << "one questionnaire window";
    // The screen keeps one window at a time, so this one has to go before the next questionnaire
    // is opened. The QPointer becomes null with it.
    delete venster.data();
    ASSERT_TRUE(lijsten->Locate(S("VD_CODE"), S("ZELFEVAL")));
    ASSERT_TRUE(form->BIngeven()->isEnabled());
    form->BIngeven()->click();
    venster = form->VragenlijstVenster();
    ASSERT_FALSE(venster.isNull());
    EXPECT_FALSE(venster->bAlleenLezen);
    EXPECT_TRUE(venster->bBewaarResultaat);
    EXPECT_EQ(venster->iTestdefinitieID, 180001);
    delete venster.data();
    // Checked after the window is gone, because an answer just given may change what the list
    // shows.
    EXPECT_TRUE(lijsten->Active()) << "the list read again";
    // The documents of the conversation.
    ASSERT_TRUE(form->ToonTab(TMijnEvaluatieGesprekkenForm::tsDocumenten));
    EXPECT_FALSE(lijsten->Active());
    ASSERT_NE(form->Documenten()->Kast(), nullptr);
    // The documents hang on the conversation, not on the questionnaire that was selected last.
    EXPECT_EQ(form->Documenten()->SourceID(), 180003);
}

TEST_F(EvaluatorlijstenTest, TheServerListsTheSessionsUserWhateverUserIDIsSent)
{
    for (const char* provider : {"DSPMijnEvaluaties", "DSPSelectMijnInstellingenPS"}) {
        TQumoClientDataSet lijst(S(provider), FServer.Connection());
        // A user id other than the one signed in. The rows expected below are still Ann's, so the
        // server must replace the value sent.
        lijst.ParamByName(S("U_ID"))->SetValue(901);
        // One of the two providers may lack the date parameters; FindParam tests for them, so one
        // loop serves both.
        if (lijst.FindParam(S("WerkDatum"))) {
            lijst.ParamByName(S("WerkDatum"))->SetValue(QDate(2026, 12, 17));
            lijst.ParamByName(S("FilterDatum"))->SetValue(1);
        }
        lijst.Open();
        if (QLatin1String(provider) == QLatin1String("DSPMijnEvaluaties"))
            EXPECT_EQ(Column(lijst, "EV_ID"), (QStringList{S("180003"), S("180004")}));
        else
            EXPECT_EQ(Column(lijst, "IS_ID"), (QStringList{S("2"), S("95301")}));
    }
}

TEST_F(EvaluatorlijstenTest, ThePrintsOfTheLists)
{
    QTemporaryDir dir;
    TBrowseTeEvaluerenPersonenForm* personen = PersonenVanAnn();
    ASSERT_NE(personen, nullptr);
    // Two schools wait for a choice, so without this the list would be closed and the print would
    // have no persons.
    personen->LUInstelling()->SetLookupID(2);
    const QString p1 = dir.filePath(S("personen.pdf"));
    personen->ReportExport(S("Overzicht te evalueren personeelsleden"), S("PDF"), p1, false);
    // A print that was not made gives an empty text, so the checks below fail with a plain message
    // instead of reading a file that is not there.
    const QString t1 = QFileInfo::exists(p1) ? Pdftext::Text(p1) : QString();
    EXPECT_TRUE(t1.contains(S("Overzicht te evalueren personeelsleden"))) << t1.toStdString();
    EXPECT_TRUE(t1.contains(S("SMA Martens Sofie"))) << t1.toStdString();

    auto* mijn = OpenFromMenu<TMijnEvaluatieGesprekkenForm>(true);
    ASSERT_NE(mijn, nullptr);
    const QString p2 = dir.filePath(S("mijn.pdf"));
    mijn->ReportExport(S("Overzicht mijn evaluaties"), S("PDF"), p2, false);
    const QString t2 = QFileInfo::exists(p2) ? Pdftext::Text(p2) : QString();
    EXPECT_TRUE(t2.contains(S("Overzicht mijn evaluaties"))) << t2.toStdString();
    EXPECT_TRUE(t2.contains(S("Werking secretariaat"))) << t2.toStdString();
    EXPECT_TRUE(t2.contains(S("Planning tweede trimester"))) << t2.toStdString();
    // This print is about one questionnaire, so the conversation, the tab and the row are set in
    // that order: each step decides what the next one can find.
    ASSERT_TRUE(mijn->CDSGesprekken()->Locate(S("EV_ID"), 180003));
    ASSERT_TRUE(mijn->ToonTab(TMijnEvaluatieGesprekkenForm::tsVragenlijsten));
    ASSERT_TRUE(mijn->CDSVragenlijsten()->Locate(S("VD_CODE"), S("ZELFEVAL")));
    const QString p3 = dir.filePath(S("vragenlijst.pdf"));
    mijn->ReportExport(S("Vragenlijst"), S("PDF"), p3, false);
    const QString t3 = QFileInfo::exists(p3) ? Pdftext::Text(p3) : QString();
    EXPECT_TRUE(t3.contains(S("ZELFEVAL"))) << t3.toStdString();
    EXPECT_TRUE(t3.contains(S("Waar bent u sterk in?"))) << t3.toStdString();
}
