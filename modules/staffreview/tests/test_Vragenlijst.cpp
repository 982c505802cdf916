// Filling in a staff member's evaluation questionnaire through the widgets,
// as the openers create the screen: the caption, the tree of a form with
// random access and groups, a test without it answered in order (a
// mandatory question holding "Vo&lgende >", saving and printing on the last
// question), the answers and the date taken on the server after "Be&waren",
// a split answer stored and read back, viewing that stores nothing, a
// test run of a form that prepares for no questionnaire and never
// executes, and the print "Resultaat".

#include "Frmpersoneeltest.h"
#include "Frmpersoneelvragenlijst.h"
#include "Frmpsevaluatieoverzicht.h"
#include "jobs/Vragenlijstjobs.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Qumodlg.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The first two are VD_ID values of questionnaire forms: 154001 gives the question tree, 154002 is
// answered in order. cIngevuld has the same number as the first, but it is a PET_ID, a
// questionnaire the demo data already holds answers for. Swapping the two would compile and still
// point at the wrong table.
constexpr int cFunctioneringsgesprek = 154001;
constexpr int cKlasobservatie = 154002;
constexpr int cIngevuld = 154001;

// Fixture that runs the real screens against the embedded server and keeps a log of the job steps
// the server receives. Tests compare that log with the rows in the database, so they can tell a
// screen that merely looks right from one that asked the server to store something.
class VragenlijstTest : public TModuleTest
{
protected:
    VragenlijstTest() : TModuleTest("PersoneelVragenlijstTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("staffreview");
        // What job 258 got, step by step, as the server got it.
        const TServerJobHandler echt = FServer.Server().JobHandler(Vragenlijstjobs::JobPersoneelEvaluatie);
        // Starts as a copy of the registered handler, so whatever is not replaced below keeps
        // working as registered. The lambdas capture echt by value, because they run long after
        // SetUp has returned and its locals are gone.
        TServerJobHandler opgenomen = echt;
        // The job data is a list with the questionnaire first and the form second. For a new
        // questionnaire of form 154002 the logged text is "prepare 154102,154002". The step is
        // logged before the real handler runs, so it is in the list even if that handler fails.
        opgenomen.Prepare = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << S("prepare %1").arg(data.toStringList().join(u','));
            echt.Prepare(session, jobID, data);
        };
        opgenomen.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << S("execute %1").arg(data.toStringList().join(u','));
            return echt.Execute(session, jobID, data);
        };
        // A handler may have no Clean, hence the test before the call. The step is logged in
        // either case, without the job data, so tests compare with the bare word "clean".
        opgenomen.Clean = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << S("clean");
            if (echt.Clean)
                echt.Clean(session, jobID, data);
        };
        FServer.Server().RegisterJobHandler(Vragenlijstjobs::JobPersoneelEvaluatie, opgenomen);
    }

    // A questionnaire of Lies Claes (6) to fill in.
    int NieuweTest(int definitie)
    {
        // The key follows from the form: 154001 % 100 = 1 gives 154101, and 154002 gives 154102. A
        // second call for the same form within one test would produce the same PET_ID again, so a
        // test can make one questionnaire per form.
        Exec(S("INSERT INTO PERSONEELEVALUATIETEST (PET_ID, PET_EVALUATIEDEFINITIE_FK, PET_PERSOON_FK, PET_PERSOONTYPE) "
               "VALUES (%1, %2, 6, 1)")
                 .arg(154100 + definitie % 100)
                 .arg(definitie));
        return 154100 + definitie % 100;
    }

    // The screen as its openers make it.
    TPersoneelVragenlijstForm* Open(int definitie, int test, bool alleenLezen = false, bool bewaren = true)
    {
        // The fields are filled after InitializeForm and before show. The job is prepared by the
        // time this method returns: the first test finds the prepare step in FStappen directly
        // after calling it, with the two numbers set here.
        auto* form = new TPersoneelVragenlijstForm();
        FForms << form;
        form->SetConnection(FServer.Connection());
        form->InitializeForm();
        form->iInstellingID = 1;
        form->iTestdefinitieID = definitie;
        form->iPersoonTestID = test;
        form->bAlleenLezen = alleenLezen;
        form->bBewaarResultaat = bewaren;
        form->show();
        return form;
    }

    // The screens go before the base class takes its part down, since a screen that disappears
    // still has its job cleaned, and that step writes to FStappen. A screen already deleted leaves
    // a null QPointer, and deleting null does nothing.
    void TearDown() override
    {
        for (const QPointer<TPersoneelVragenlijstForm>& form : std::as_const(FForms))
            delete form.data();
        TModuleTest::TearDown();
    }

    // Job steps in the order of arrival, for the whole test. Nothing empties the list in between,
    // so a test that opens two screens finds the steps of both in it.
    QStringList FStappen;
    // Guarded pointers, because a screen can be deleted by closing it or by the test itself before
    // TearDown gets here.
    QList<QPointer<TPersoneelVragenlijstForm>> FForms;
};

TEST_F(VragenlijstTest, InOrderAMandatoryQuestionHoldsTheNextOneAndSavingStoresMaskAndDate)
{
    const int test = NieuweTest(cKlasobservatie);
    TPersoneelVragenlijstForm* form = Open(cKlasobservatie, test);
    EXPECT_EQ(form->Caption(), S("Eval Ingeven van vragenlijst [KLASOBS]"));
    EXPECT_EQ(form->TabCaption(), S("Vragenlijst bekijken/invullen"));
    // Opening a screen prepares the job once and does nothing more. With the numbers of this test
    // the list is exactly "prepare 154102,154002".
    EXPECT_EQ(FStappen, QStringList{S("prepare %1,%2").arg(test).arg(cKlasobservatie)});
    // Without random access: no tree, saving and printing on the last question.
    EXPECT_TRUE(form->TVVragen()->isHidden());
    EXPECT_FALSE(form->BBewaren()->isEnabled());
    EXPECT_FALSE(form->BAfdruk()->isEnabled());
    EXPECT_FALSE(form->BVorige()->isEnabled());
    // "Verloopt de les ordelijk?" is mandatory.
    TTestVraagFrame* frame = form->Frame();
    EXPECT_EQ(frame->LVerplicht()->text(), S("JA"));
    EXPECT_FALSE(form->BVolgende()->isEnabled());
    QListWidget* keuzes = frame->LBMeerkeuze1();
    // An assertion rather than an expectation: the lines below take items 0 and 2 by index, and
    // item() returns null for a row that is not there.
    ASSERT_EQ(keuzes->count(), 3);
    keuzes->item(0)->setCheckState(Qt::Checked);
    keuzes->item(2)->setCheckState(Qt::Checked);
    // One answer only.
    EXPECT_EQ(keuzes->item(0)->checkState(), Qt::Unchecked);
    // Explanation with the third answer (VDD_FLAGS 4).
    EXPECT_FALSE(frame->PTekstBij()->isHidden());
    // The value 4 in VDD_FLAGS is 1 << 2, the bit of the answer at index 2. That is the one ticked
    // last, so the explanation box is open here and its text belongs to this answer.
    frame->MTekstBij()->setPlainText(S("Rustige klas"));
    ASSERT_TRUE(form->BVolgende()->isEnabled());
    form->BVolgende()->click();
    EXPECT_TRUE(form->BVorige()->isEnabled());
    EXPECT_FALSE(form->BVolgende()->isEnabled());
    EXPECT_TRUE(form->BBewaren()->isEnabled());
    EXPECT_TRUE(form->BAfdruk()->isEnabled());
    // The frame pointer taken at the first question is still used after moving on: one frame
    // serves the questions in turn and changes its contents, so the pointer stays good while the
    // text in it does not.
    frame->MAntwoord()->setPlainText(S("Goede les"));
    // Back and forth keeps the answer shown.
    form->BVorige()->click();
    EXPECT_EQ(keuzes->item(2)->checkState(), Qt::Checked);
    form->BVolgende()->click();
    EXPECT_EQ(frame->MAntwoord()->toPlainText(), S("Goede les"));
    form->BBewaren()->click();
    // Step 0 is the prepare from opening the screen, so mid(1, 1) picks the step that came after
    // it. Moving back and forth between the questions must not have added a step before the save.
    EXPECT_EQ(FStappen.mid(1, 1), QStringList{S("execute %1,%2").arg(test).arg(cKlasobservatie)});
    // A choice is stored as a bit mask: the third answer is 1 << 2 = 4, with the explanation in
    // the text column. An open question has no mask, and COALESCE turns that null into -1 so it
    // shows up in the joined row.
    EXPECT_EQ(Rows(S("SELECT PEA_VRAAG_FK, COALESCE(PEA_ANTWOORDINTEGER, -1), PEA_ANTWOORDTEKST "
                     "FROM PERSONEELEVALUATIETESTANTWOORD WHERE PEA_PERSONEELEVALUATIETEST_FK = %1 ORDER BY PEA_VRAAG_FK")
                       .arg(test)),
              (QStringList{S("154008|4|Rustige klas"), S("154009|-1|Goede les")}));
    // The stored value also holds a time of day, which the test cannot know, so the comparison
    // stops after the date part.
    EXPECT_TRUE(Value(S("SELECT PET_AFGELEGDOP FROM PERSONEELEVALUATIETEST WHERE PET_ID = %1").arg(test))
                    .toString()
                    .startsWith(QDate::currentDate().toString(Qt::ISODate)));
    // Pending events run first, as closing may leave work in the queue. The pointer is read again
    // afterwards: it is null if the screen has gone and valid if it has not, and delete accepts
    // both.
    QCoreApplication::processEvents();
    delete FForms.last().data();
    // The job is cleaned as the screen goes.
    EXPECT_EQ(FStappen.last(), S("clean"));
}

// Covers a form whose questions can be visited in any order. The split answer is typed in one
// screen, saved, and then read by a second screen from the database, so the text format has to
// survive both directions.
TEST_F(VragenlijstTest, TheTreeOfAFormWithRandomAccessAndASplitAnswerReadBack)
{
    const int test = NieuweTest(cFunctioneringsgesprek);
    TPersoneelVragenlijstForm* form = Open(cFunctioneringsgesprek, test);
    QTreeWidget* tree = form->TVVragen();
    ASSERT_FALSE(tree->isHidden());
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), S("OPDR De opdracht"));
    // The icon tells what a node is and how far it got: 2 for a rubric and 3 for a group, while a
    // question has 1 without an answer and 0 once it has one. The checks further down rely on
    // these numbers.
    EXPECT_EQ(static_cast<TTVItem*>(tree->topLevelItem(0))->ImageIndex(), 2);
    // The groups under their rubrics, the questions under their groups.
    QTreeWidgetItem* taak = tree->topLevelItem(0)->child(0);
    EXPECT_EQ(taak->text(0), S("Taak"));
    EXPECT_EQ(static_cast<TTVItem*>(taak)->ImageIndex(), 3);
    EXPECT_EQ(taak->childCount(), 2);
    // A group is a heading without a question of its own, so it must not be selectable; selecting
    // a node is what brings a question into the frame.
    EXPECT_FALSE(taak->flags() & Qt::ItemIsSelectable);
    QTreeWidgetItem* groei = tree->topLevelItem(1);
    ASSERT_EQ(groei->childCount(), 2);
    EXPECT_EQ(groei->child(0)->text(0), S("Ondersteuning"));
    EXPECT_EQ(groei->child(1)->text(0), S("Planning"));
    // The tree never collapses.
    groei->setExpanded(false);
    EXPECT_TRUE(groei->isExpanded());
    // Random access: saving from the first question, without an answer.
    EXPECT_TRUE(form->BBewaren()->isEnabled());
    EXPECT_TRUE(form->BVolgende()->isEnabled());
    EXPECT_EQ(form->NodeOfVraag(154002)->ImageIndex(), 1);

    tree->setCurrentItem(form->NodeOfVraag(154006));
    TTestVraagFrame* frame = form->Frame();
    // The frame now shows the split question with one tab per part. The count is asserted before
    // the parts are taken by index, and the tab titles return as tag names in the stored text.
    ASSERT_EQ(frame->PCDelen()->count(), 3);
    EXPECT_EQ(frame->PCDelen()->tabText(2), S("Later"));
    frame->EUAntwoord(0)->setPlainText(S("Nascholing volgen"));
    frame->EUAntwoord(2)->setPlainText(S("Mentor worden"));
    // The split question is left before its icon is checked, so the check also covers what happens
    // to an answer when the user moves to another question.
    tree->setCurrentItem(form->NodeOfVraag(154003));
    EXPECT_EQ(form->NodeOfVraag(154006)->ImageIndex(), 0);
    // Explanation with every answer (1023).
    for (int i = 0; i < 3; ++i) {
        // The value 1023 has its ten lowest bits set, so the bits of these three answers (1, 2 and
        // 4) are all in it and the explanation stays open each time. Each tick replaces the one
        // before, which leaves the third answer chosen after the loop.
        frame->LBMeerkeuze1()->item(i)->setCheckState(Qt::Checked);
        EXPECT_FALSE(frame->PTekstBij()->isHidden()) << i;
    }
    form->BBewaren()->click();
    // Each filled part is wrapped in a tag named after its tab. The middle tab was left empty and
    // has no tag at all, so reading back must match parts by name and not by position.
    const QString opgeslagen = S("<Dit schooljaar>Nascholing volgen</Dit schooljaar><Later>Mentor worden</Later>");
    EXPECT_EQ(Value(S("SELECT PEA_ANTWOORDTEKST FROM PERSONEELEVALUATIETESTANTWOORD "
                      "WHERE PEA_PERSONEELEVALUATIETEST_FK = %1 AND PEA_VRAAG_FK = 154006").arg(test)).toString(),
              opgeslagen);
    // The loop ended on index 2, hence the mask 1 << 2 = 4. A sum such as 7 would mean that the
    // earlier ticks had been kept.
    EXPECT_EQ(Value(S("SELECT PEA_ANTWOORDINTEGER FROM PERSONEELEVALUATIETESTANTWOORD "
                      "WHERE PEA_PERSONEELEVALUATIETEST_FK = %1 AND PEA_VRAAG_FK = 154003").arg(test)).toInt(), 4);

    // Read back, the second part stays empty.
    TPersoneelVragenlijstForm* terug = Open(cFunctioneringsgesprek, test, true, false);
    EXPECT_EQ(terug->Caption(), S("Eval Bekijken van vragenlijst [FUNCGESPR]"));
    EXPECT_EQ(terug->NodeOfVraag(154006)->ImageIndex(), 0);
    terug->TVVragen()->setCurrentItem(terug->NodeOfVraag(154006));
    // Part 2 must come back in its own tab although only two tags were stored; filling the tabs in
    // order would have put "Mentor worden" in tab 1.
    EXPECT_EQ(terug->Frame()->EUAntwoord(0)->toPlainText(), S("Nascholing volgen"));
    EXPECT_EQ(terug->Frame()->EUAntwoord(1)->toPlainText(), QString());
    EXPECT_EQ(terug->Frame()->EUAntwoord(2)->toPlainText(), S("Mentor worden"));
}

TEST_F(VragenlijstTest, ViewingStoresNothingEvenAfterTyping)
{
    TPersoneelVragenlijstForm* form = Open(cFunctioneringsgesprek, cIngevuld, true, false);
    EXPECT_TRUE(form->BBewaren()->isHidden());
    // Viewing shows the tree and the answers as the demo has them.
    EXPECT_FALSE(form->TVVragen()->isHidden());
    EXPECT_EQ(form->Frame()->MAntwoord()->toPlainText(), S("Boeiend, met een nieuwe klasgroep."));
    EXPECT_TRUE(form->Frame()->MAntwoord()->isReadOnly());
    EXPECT_TRUE(form->BAfdruk()->isEnabled());
    // Read-only stops typing but not setPlainText, so this puts a changed text in the box in spite
    // of the check above. Moving to the next question then gives the screen the occasion to take
    // the text over.
    form->Frame()->MAntwoord()->setPlainText(S("Iets anders"));
    form->BVolgende()->click();
    EXPECT_TRUE(form->CloseForm());
    QCoreApplication::processEvents();
    // No question asked, nothing executed.
    EXPECT_TRUE(FDialogs.Records().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    // The prepare step, and perhaps a clean, may be in the list, so the steps are checked one by
    // one for an execute instead of comparing the whole list.
    for (const QString& stap : std::as_const(FStappen))
        EXPECT_FALSE(stap.startsWith(S("execute"))) << stap.toStdString();
    EXPECT_EQ(Value(S("SELECT PEA_ANTWOORDTEKST FROM PERSONEELEVALUATIETESTANTWOORD WHERE PEA_ID = 154001")).toString(),
              S("Boeiend, met een nieuwe klasgroep."));
}

TEST_F(VragenlijstTest, ClosingWithAnswersAsksAndYesSavesThem)
{
    const int test = NieuweTest(cFunctioneringsgesprek);
    TPersoneelVragenlijstForm* form = Open(cFunctioneringsgesprek, test);
    form->Frame()->MAntwoord()->setPlainText(S("Een druk jaar"));
    // The answer is set up before closing, because the question is asked while CloseForm is
    // running. Yes must lead to the same storing as the save button, which the answer and the
    // filled date below confirm.
    FDialogs.ExpectQuestion(mrYes, S("Er zijn nog niet verwerkte gegevens!\r\nDeze gegevens alsnog verwerken?"));
    EXPECT_TRUE(form->CloseForm());
    EXPECT_EQ(Value(S("SELECT PEA_ANTWOORDTEKST FROM PERSONEELEVALUATIETESTANTWOORD "
                      "WHERE PEA_PERSONEELEVALUATIETEST_FK = %1 AND PEA_VRAAG_FK = 154002").arg(test)).toString(),
              S("Een druk jaar"));
    EXPECT_FALSE(Value(S("SELECT PET_AFGELEGDOP FROM PERSONEELEVALUATIETEST WHERE PET_ID = %1").arg(test)).isNull());
}

TEST_F(VragenlijstTest, TestingAFormPreparesForNoQuestionnaireAndNeverExecutes)
{
    auto* formulieren = OpenFromMenu<TPersoneelTestForm>();
    ASSERT_NE(formulieren, nullptr);
    auto* machten = dynamic_cast<TPSEvaluatieOverzichtIMForm*>(formulieren->GetMasterBrowserForm());
    ASSERT_NE(machten, nullptr);
    // Both lists are positioned first, since the test button works on the current form in the
    // definitions list. The expected job data below depends on the row found here.
    ASSERT_TRUE(machten->CDSBrowse()->Locate(S("IM_ID"), 1));
    ASSERT_TRUE(formulieren->CDSDefinities()->Locate(S("VD_ID"), cFunctioneringsgesprek));
    formulieren->BTest()->click();
    // A guarded pointer, so that the test can see the window disappear after closing instead of
    // holding a dangling address.
    QPointer<TPersoonVragenlijstForm> venster = formulieren->TestForm;
    ASSERT_NE(venster, nullptr);
    // The job data has -1 where a real questionnaire has its PET_ID. No PERSONEELEVALUATIETEST row
    // is made in this test.
    EXPECT_EQ(FStappen, QStringList{S("prepare -1,%1").arg(cFunctioneringsgesprek)});
    venster->Frame()->MAntwoord()->setPlainText(S("Proef"));
    // Saving is not offered, closing asks nothing.
    EXPECT_FALSE(venster->BBewaren()->isEnabled());
    EXPECT_TRUE(venster->CloseForm());
    // The window does not have to be gone at the moment CloseForm returns, so the pending events
    // are handled before its deletion and the clean step are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(venster.data(), nullptr);
    EXPECT_EQ(FStappen, (QStringList{S("prepare -1,%1").arg(cFunctioneringsgesprek), S("clean")}));
    EXPECT_TRUE(FDialogs.Records().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(VragenlijstTest, TheResultPrintsTheAnswersOfTheQuestionnaire)
{
    TPersoneelVragenlijstForm* form = Open(cFunctioneringsgesprek, cIngevuld, true, false);
    QTemporaryDir dir;
    QString voorgesteld;
    const QString pdf = dir.filePath(S("uit.pdf"));
    // Answers the question for a file name without a dialog and keeps the suggested name. The
    // handler refers to locals of this test, so the previous one is put back once the print is
    // made.
    const auto vorige = Qumodlg::SetSaveFileNameHandler(
        [&](const QString&, const QString& suggested, const QString&) {
            voorgesteld = suggested;
            return pdf;
        });
    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& lines) { params = lines; };
    QAction* naarPdf = form->findChild<QAction*>(S("AAfdrukPDF"));
    ASSERT_NE(naarPdf, nullptr);
    naarPdf->trigger();
    Qumodlg::SetSaveFileNameHandler(vorige);
    EXPECT_TRUE(voorgesteld.endsWith(S("/Resultaat.pdf"))) << voorgesteld.toStdString();
    // The print parameters are lines of the form name=value. The job number is taken from the
    // screen, as it differs from run to run, while the other two follow from Open and cIngevuld.
    EXPECT_TRUE(params.contains(S("PET_ID=%1").arg(cIngevuld)));
    EXPECT_TRUE(params.contains(S("JobID=%1").arg(form->iJobID)));
    EXPECT_TRUE(params.contains(S("IS_ID=1")));
    // The PDF is read back as text, so the checks cover the answers that reached the paper and not
    // just the parameters. The last one looks for a part of the split answer.
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Resultaat"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Vragenlijst FUNCGESPR - Functioneringsgesprek"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Antwoord: Boeiend, met een nieuwe klasgroep."))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Mentor worden"))) << tekst.toStdString();
}

} // namespace
