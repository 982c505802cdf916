// Tests and questionnaires on the demo school: the question editor opened
// from the definitions of an institution, the frame of one question and the
// questionnaire of a person answered through job 258.

#include "Schermtest.h"

#include "Frapersoontestvraag.h"
#include "Frmbrowsepersoontesten.h"
#include "Frmpersoontestkopieer.h"
#include "Frmpersoontestvraag.h"
#include "Frmpersoontestvragen.h"
#include "Frmpersoonvragenlijst.h"
#include "Pdftext.h"
#include "db/Appserver.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Serverjobs.h"
#include "comn/Qumoutils.h"
#include "widgets/Dbcontrols.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTreeWidget>

namespace {

// Gives an empty string when no dialog was recorded, so that a comparison fails with a readable
// difference and Last() is not asked of an empty list.
QString LastText(const TScriptedDialogs& dialogs)
{
    return dialogs.Records().isEmpty() ? QString() : dialogs.Last().Text;
}

// Setting the check state makes the list emit itemChanged, as a click of the user does, so the
// frame reacts to it. The row must exist, since item() gives null outside the list; setting the
// state an item already has emits nothing.
void Check(QListWidget* list, int row, bool checked = true)
{
    list->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

class VragenlijstTest : public SchermTest
{
protected:
    // The questionnaire of a person as the staff and enrolment screens
    // open it.
    TPersoonVragenlijstForm* OpenVragenlijst(int definitie, int persoonTest, bool alleenLezen = false,
                                             bool bewaren = true)
    {
        // The ids and flags are filled in before show(), and the tests look at the questions only
        // after it. A persoonTest of -1 opens the definition without a test of a person, so there
        // is nowhere to keep answers.
        auto* form = Keep(new TPersoonVragenlijstForm());
        form->SetConnection(Server->Connection());
        form->InitializeForm();
        form->iInstellingID = 1;
        form->iTestdefinitieID = definitie;
        form->iPersoonTestID = persoonTest;
        form->bAlleenLezen = alleenLezen;
        form->bBewaarResultaat = bewaren;
        form->show();
        return form;
    }

    // Gives the first column of the first row. Without a row the result is an invalid QVariant,
    // which counts as null and converts to 0, so a row that does not exist cannot be told from a
    // NULL or a zero.
    QVariant Value(const QString& sql)
    {
        QSqlQuery q = Server->Session()->Exec(sql);
        return q.next() ? q.value(0) : QVariant();
    }

    // The definitions of De Zonnebloem, as the menu opens them.
    TBrowsePersoonTestenForm* OpenDefinities()
    {
        TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, TBrowsePersoonTestenForm::StaticClassName());
        // The cast gives null when the manager made another class. ASSERT cannot be used in a
        // function that returns a value, hence the EXPECT followed by a test on the pointer;
        // callers check it again.
        auto* definities = Keep(dynamic_cast<TBrowsePersoonTestenForm*>(form));
        EXPECT_NE(definities, nullptr);
        if (definities)
            Keep(definities->GetMasterBrowserForm());
        return definities;
    }
};

} // namespace

// A plain TEST: these functions work on strings alone and need no server or screen.
TEST(Vragenlijstdelen, SplitAnswersKeepAnsweredPartsBetweenTheirMarkers)
{
    using namespace Frapersoontestvraag;
    // A part without an answer gets no markers at all, so "Korte termijn" does not appear in the
    // stored text.
    EXPECT_EQ(SchrijfDelen({"Korte termijn", "Lange termijn"}, {"", "Directeur worden"}),
              QStringLiteral("<Lange termijn>Directeur worden</Lange termijn>"));
    EXPECT_EQ(SchrijfDelen({"A", "B"}, {"een", "twee"}), QStringLiteral("<A>een</A><B>twee</B>"));
    const struct
    {
        const char* Tekst;
        const char* Deel;
        const char* Antwoord;
    } gevallen[] = {
        {"<A>een</A><B>twee</B>", "B", "twee"},
        {"<A>een</A><A>later</A>", "A", "een"},     // the first markers
        {"<A>een", "A", ""},                         // no closing marker
        {"een</A>", "A", ""},                        // no opening marker
        {"</A>x<A>", "A", ""},                       // closing before opening
        {"<A></A>", "A", ""},                        // nothing between
        {"<B>twee</B>", "A", ""},
    };
    // LeesDeel needs both markers, in the right order; in all other cases the answer is empty, the
    // same as for a part that was never filled in.
    for (const auto& geval : gevallen)
        EXPECT_EQ(LeesDeel(QString::fromUtf8(geval.Tekst), QString::fromUtf8(geval.Deel)),
                  QString::fromUtf8(geval.Antwoord))
            << geval.Tekst;
    // Both kinds of line ending split the text, and the newline at the end does not add an empty
    // fourth line.
    EXPECT_EQ(Regels(QStringLiteral("a\r\nb\nc\n")), (QStringList{"a", "b", "c"}));
}

// The answers to a multiple choice are kept as bits of one 32-bit integer, with row 0 in the
// lowest bit. A list can be longer than that, so rows from 32 on can be shown and checked but not
// stored.
TEST_F(VragenlijstTest, TheFrameMasksTheFirst32AnswersAndKeepsOneSingleAnswer)
{
    TPersoonTestVraagFrame frame;
    frame.iTypeVraag = 2;
    for (int i = 1; i <= 40; ++i)
        frame.sDetails << QStringLiteral("Antwoord %1").arg(i);
    // The mask is 0xFFFFFFFE: row 0 is off, rows 1 to 31 are on, and row 32 has no bit and must
    // stay unchecked.
    frame.iAntwoordInteger = int(0xFFFFFFFFu & ~1u); // every bit but the first
    frame.Load(true);
    ASSERT_EQ(frame.LBMeerkeuzeN()->count(), 40);
    EXPECT_EQ(frame.LBMeerkeuzeN()->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(frame.LBMeerkeuzeN()->item(31)->checkState(), Qt::Checked);
    EXPECT_EQ(frame.LBMeerkeuzeN()->item(32)->checkState(), Qt::Unchecked);
    // Checks rows 0, 5 and 33 to 39. Only the first two have a bit, so Save gives 1 + 32 = 33; a
    // shift that wrapped around would set bits 1 to 7 as well.
    for (int i = 0; i < 40; ++i)
        Check(frame.LBMeerkeuzeN(), i, i == 0 || i == 5 || i >= 33);
    frame.Save();
    EXPECT_EQ(frame.iAntwoordInteger, 1 | (1 << 5));

    // One answer only; the explanation panel follows the answer checked.
    frame.iTypeVraag = 1;
    frame.sDetails = QStringList{"Ja", "Nee", "Misschien"};
    // A mask of the answers that ask for explanation: 4 is bit 2, so the third answer,
    // "Misschien".
    frame.iTekstBij = 4;
    // Here -1 means not answered yet, which CheckAntwoordIntegerOK refuses.
    frame.iAntwoordInteger = -1;
    frame.Load(true);
    EXPECT_EQ(frame.LTypeVraag()->text(), QStringLiteral("Meerkeuze: 1 antwoord"));
    EXPECT_FALSE(frame.CheckAntwoordIntegerOK());
    Check(frame.LBMeerkeuze1(), 0);
    // The frame itself has to uncheck row 0. As row 2 is the answer in the mask, the explanation
    // panel opens too.
    Check(frame.LBMeerkeuze1(), 2);
    EXPECT_EQ(frame.LBMeerkeuze1()->item(0)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(frame.PTekstBij()->isHidden());
    frame.MTekstBij()->setPlainText(QStringLiteral("Hangt ervan af"));
    // Row 1 is not in the mask, so the panel closes. The text typed in it is not wiped and still
    // comes back from Save below.
    Check(frame.LBMeerkeuze1(), 1);
    EXPECT_TRUE(frame.PTekstBij()->isHidden());
    frame.Save();
    // The second answer is stored as 2, not as its row index 1.
    EXPECT_EQ(frame.iAntwoordInteger, 2);
    EXPECT_EQ(frame.sAntwoordTekst, QStringLiteral("Hangt ervan af"));
}

TEST_F(VragenlijstTest, AnEnqueteWithoutFreeNavigationIsAnsweredInOrderAndSaved)
{
    // Answer 2 of the first question asks for explanation (bit 1): that does
    // not let a mandatory question be left unanswered.
    Exec(QStringLiteral("UPDATE EVALUATIEDEFINITIEDETAILS SET VDD_FLAGS = 2 WHERE VDD_ID = 8"));
    // A test without any answers or completion date, so what is found in the tables at the end was
    // written by this screen.
    Exec(QStringLiteral("INSERT INTO PERSONEELEVALUATIETEST (PET_ID, PET_EVALUATIEDEFINITIE_FK, PET_PERSOON_FK, "
                        "PET_PERSOONTYPE) VALUES (2, 2, 5, 1)"));
    auto* form = OpenVragenlijst(2, 2);
    EXPECT_EQ(form->Caption(), QStringLiteral("Eval Ingeven van vragenlijst [ENQ]"));
    EXPECT_TRUE(form->TVVragen()->isHidden());
    TPersoonTestVraagFrame* frame = form->Frame();
    EXPECT_EQ(frame->LVraag()->text(), QStringLiteral("Hoe leerde u ons centrum kennen?"));
    EXPECT_EQ(frame->LVerplicht()->text(), QStringLiteral("JA"));
    EXPECT_EQ(frame->LTypeVraag()->text(), QStringLiteral("Meerkeuze; slechts 1 antwoord"));
    // Nothing comes before the first question, and going on is blocked while this mandatory
    // question has no answer. Saving and printing wait for the last question.
    EXPECT_FALSE(form->BVorige()->isEnabled());
    EXPECT_FALSE(form->BVolgende()->isEnabled());
    EXPECT_FALSE(form->BBewaren()->isEnabled());
    EXPECT_FALSE(form->BAfdruk()->isEnabled());
    // This is the answer that asks for explanation. Choosing it is enough to go on, even with the
    // explanation left empty.
    Check(frame->LBMeerkeuze1(), 1);
    EXPECT_TRUE(form->BVolgende()->isEnabled());
    form->BVolgende()->click();
    // The screen reuses one frame and loads the next question into it, so the pointer taken at the
    // start stays good.
    EXPECT_EQ(frame->LVraag()->text(), QStringLiteral("Wat verwacht u van deze opleiding?"));
    EXPECT_TRUE(form->BVorige()->isEnabled());
    EXPECT_FALSE(form->BVolgende()->isEnabled());
    EXPECT_TRUE(form->BBewaren()->isEnabled());
    EXPECT_TRUE(form->BAfdruk()->isEnabled());
    frame->MAntwoord()->setPlainText(QStringLiteral("Een diploma"));
    // Saved straight from the last question, without moving away from it, so the screen must first
    // take the typed text out of the frame.
    form->BBewaren()->click();
    EXPECT_EQ(form->ModalResult(), mrOk);
    EXPECT_EQ(Value(QStringLiteral("SELECT PEA_ANTWOORDINTEGER FROM PERSONEELEVALUATIETESTANTWOORD "
                                   "WHERE PEA_PERSONEELEVALUATIETEST_FK = 2 AND PEA_VRAAG_FK = 8")).toInt(),
              2);
    EXPECT_EQ(Value(QStringLiteral("SELECT PEA_ANTWOORDTEKST FROM PERSONEELEVALUATIETESTANTWOORD "
                                   "WHERE PEA_PERSONEELEVALUATIETEST_FK = 2 AND PEA_VRAAG_FK = 9")).toString(),
              QStringLiteral("Een diploma"));
    // The inserted row left this column empty; saving the answers is what fills it in.
    EXPECT_FALSE(Value(QStringLiteral("SELECT PET_AFGELEGDOP FROM PERSONEELEVALUATIETEST WHERE PET_ID = 2")).isNull());
    // The job's rows went with the screen.
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 258")).toInt(), 0);
}

TEST_F(VragenlijstTest, TheStaffEvaluationShowsItsTreeAndStoresASplitAnswerAndPrints)
{
    auto* form = OpenVragenlijst(1, 1);
    QTreeWidget* tree = form->TVVragen();
    ASSERT_FALSE(tree->isHidden());
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("ALG Algemeen functioneren"));
    // The group "Samenwerking" once under each rubric.
    for (int r = 0; r < 2; ++r) {
        QTreeWidgetItem* groep = tree->topLevelItem(r)->child(0);
        ASSERT_NE(groep, nullptr);
        EXPECT_EQ(groep->text(0), QStringLiteral("Samenwerking"));
        // Group nodes carry -1 in place of a question id. They cannot be selected either, so the
        // selection never stands on a node without a question.
        EXPECT_EQ(static_cast<TTVItem*>(groep)->VDD_ID, -1);
        EXPECT_EQ(static_cast<TTVItem*>(groep)->ImageIndex(), 3);
        EXPECT_FALSE(groep->flags() & Qt::ItemIsSelectable);
    }
    EXPECT_EQ(tree->topLevelItem(1)->childCount(), 2);
    EXPECT_EQ(form->NodeOfVraag(2)->ImageIndex(), 0); // answered in the demo
    EXPECT_EQ(tree->currentItem(), form->NodeOfVraag(2));
    // Image 0 marks an answered question and image 1 an open one. Question 6 below gets image 0
    // once its answer has been stored.
    EXPECT_EQ(form->NodeOfVraag(3)->ImageIndex(), 1);
    EXPECT_EQ(form->Frame()->MAntwoord()->toPlainText(), QStringLiteral("Vlot, we overleggen elke week."));
    // Free navigation: saving and printing from the first question.
    EXPECT_TRUE(form->BBewaren()->isEnabled());
    EXPECT_TRUE(form->BAfdruk()->isEnabled());

    tree->setCurrentItem(form->NodeOfVraag(6));
    TPersoonTestVraagFrame* frame = form->Frame();
    ASSERT_EQ(frame->PCDelen()->count(), 2);
    EXPECT_EQ(frame->PCDelen()->tabText(1), QStringLiteral("Lange termijn"));
    // Only the second of the two parts is filled in, so the stored text must hold the markers of
    // that part alone.
    frame->EUAntwoord(1)->setPlainText(QStringLiteral("Zorgcoördinator worden"));
    // Leaving a question is what stores its answer: the frame is written to the answer dataset and
    // the image of the node changes. That is why the test moves back to question 2 before it
    // looks.
    tree->setCurrentItem(form->NodeOfVraag(2));
    EXPECT_EQ(form->NodeOfVraag(6)->ImageIndex(), 0);
    ASSERT_TRUE(form->CDSAntwoorden()->Locate(QStringLiteral("J_INTEGER2"), 6));
    EXPECT_EQ(form->CDSAntwoorden()->FieldByName(QStringLiteral("J_MEMO"))->AsString(),
              QStringLiteral("<Lange termijn>Zorgcoördinator worden</Lange termijn>"));
    // The Locate above moved the cursor of the screen's own dataset, while the tree and the frame
    // still stand on question 2. This puts the two back in step.
    form->CDSAntwoorden()->Locate(QStringLiteral("J_INTEGER2"), 2);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Resultaat.pdf"));
    QStringList params;
    // The lambda keeps a reference to the local list, so the form may call it only as long as this
    // test body runs.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& lines) { params = lines; };
    form->ReportExport(TPersoonVragenlijstForm::ReportName(), QStringLiteral("PDF"), pdf, false);
    EXPECT_TRUE(params.contains(QStringLiteral("PET_ID=1")));
    EXPECT_TRUE(params.contains(QStringLiteral("JobID=%1").arg(form->iJobID)));
    EXPECT_TRUE(params.contains(QStringLiteral("IS_ID=1")));
    QStringList lines;
    for (const TPdfLine& line : Pdftext::Lines(pdf))
        lines << line.Text;
    EXPECT_EQ(lines.value(0), QStringLiteral("Resultaat"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Vragenlijst PSEVAL - Evaluatie personeel"))) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Antwoord: Vlot, we overleggen elke week.")));
    // This answer has not been saved yet, as the count of 0 at the end shows. The report gets it
    // through the JobID parameter, from the rows of the job.
    EXPECT_TRUE(lines.contains(QStringLiteral("Antwoord: <Lange termijn>Zorgcoördinator worden</Lange termijn>")));

    // Closing with answers not stored asks; No keeps the server as it was.
    Dialogs.ExpectQuestion(mrNo, QStringLiteral("Er zijn nog niet verwerkte gegevens!"));
    EXPECT_TRUE(form->CloseForm());
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM PERSONEELEVALUATIETESTANTWOORD WHERE PEA_VRAAG_FK = 6")).toInt(), 0);
}

// First an existing test opened for viewing, where moving between questions still works; then a
// definition without questions, which the screen must end by itself.
TEST_F(VragenlijstTest, ViewingShowsAnswersReadOnlyAndATestWithoutQuestionsCloses)
{
    auto* form = OpenVragenlijst(1, 1, true, false);
    EXPECT_EQ(form->Caption(), QStringLiteral("Eval Bekijken van vragenlijst [PSEVAL]"));
    EXPECT_TRUE(form->BBewaren()->isHidden());
    EXPECT_TRUE(form->Frame()->MAntwoord()->isReadOnly());
    EXPECT_TRUE(form->BVolgende()->isEnabled());

    Exec(QStringLiteral("INSERT INTO EVALUATIEDEFINITIE (VD_ID, VD_CODE, VD_OMSCHRIJVING, VD_FLAGS) "
                        "VALUES (9, 'LEEG', 'Leeg', 0)"));
    auto* leeg = OpenVragenlijst(9, -1, false, false);
    EXPECT_EQ(LastText(Dialogs),
              QStringLiteral("Er zijn geen rubrieken/vragen voorzien in deze test!\r\nDe test wordt beeindigd..."));
    // Lets queued events run before the result is read, as the screen ends itself after its
    // message.
    QCoreApplication::processEvents();
    EXPECT_EQ(leeg->ModalResult(), mrCancel);
}

TEST_F(VragenlijstTest, TheQuestionEditorKeepsTypesListsAndExplanationFlags)
{
    const TQumoFormDef* def = FormManager().FindFormDef(TBrowsePersoonTestenForm::StaticClassName());
    ASSERT_NE(def, nullptr);
    // The menu entry of that name belongs to the structure module's screen.
    EXPECT_TRUE(def->MenuPath.isEmpty());
    TBrowsePersoonTestenForm* definities = OpenDefinities();
    ASSERT_NE(definities, nullptr);
    // The actions below work on the current definition, so this Locate decides what is tried out
    // and whose questions the editor opens.
    ASSERT_TRUE(definities->CDSDefinities()->Locate(QStringLiteral("VD_CODE"), QStringLiteral("PSEVAL")));
    // Trying the questionnaire out keeps no answers.
    definities->ATest()->trigger();
    ASSERT_NE(definities->Vragenlijst(), nullptr);
    // Without a test of a person there is nothing to save to, so the save button stays off even
    // though the definition is the same one.
    EXPECT_EQ(definities->Vragenlijst()->iPersoonTestID, -1);
    EXPECT_FALSE(definities->Vragenlijst()->BBewaren()->isEnabled());
    EXPECT_TRUE(definities->Vragenlijst()->CloseForm());
    EXPECT_TRUE(definities->AIngeven()->isEnabled());
    auto* editor = Keep(dynamic_cast<TPersoonTestVragenForm*>(definities->OpenFormLink(QStringLiteral("Vragen"))));
    ASSERT_NE(editor, nullptr);
    TQumoClientDataSet* vragen = editor->CDSVragen();
    ASSERT_EQ(vragen->RecordCount(), 4);
    vragen->First();
    EXPECT_EQ(vragen->FieldByName(QStringLiteral("VDD_Rubriek"))->AsString(), QStringLiteral("ALG"));
    EXPECT_EQ(editor->CBGroep()->count(), 2); // Samenwerking, Doelen

    // The empty test prints the questions for the owner of the definition.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("leeg.pdf"));
    QStringList params;
    // Collects the parameters while ReportExport runs; the local list is filled by the time the
    // next lines read it.
    editor->OnGetPrintParams = [&params](TQumoForm&, QStringList& lines) { params = lines; };
    editor->ReportExport(TPersoonTestVragenForm::ReportName(), QStringLiteral("PDF"), pdf, false);
    EXPECT_TRUE(params.contains(QStringLiteral("Voor=1")));
    EXPECT_TRUE(params.contains(QStringLiteral("VoorType=2")));
    EXPECT_TRUE(params.contains(QStringLiteral("VD_ID=1")));
    QStringList lines;
    for (const TPdfLine& line : Pdftext::Lines(pdf))
        lines << line.Text;
    EXPECT_EQ(lines.value(0), QStringLiteral("Test (leeg)"));
    EXPECT_TRUE(lines.contains(QStringLiteral("ALG 1. Hoe verloopt de samenwerking met uw collega's?")))
        << lines.join(QLatin1Char('|')).toStdString();

    // The satisfaction question: answer 3 asks for explanation.
    ASSERT_TRUE(vragen->Locate(QStringLiteral("VDD_ID"), 3));
    QComboBox* tekstBij = editor->CBTekstBij();
    // One entry comes before the three answers, so the index equals the number of the answer and
    // index 3 is "Antwoord - 3".
    EXPECT_EQ(tekstBij->count(), 4);
    EXPECT_EQ(tekstBij->itemText(3), QStringLiteral("Antwoord - 3"));
    EXPECT_EQ(tekstBij->currentIndex(), 3);
    EXPECT_TRUE(tekstBij->isEnabled());
    tekstBij->setCurrentIndex(1);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // emits it itself. Answer 1 becomes the lowest bit, hence a flags value of 1.
    emit tekstBij->activated(1);
    EXPECT_EQ(vragen->FieldByName(QStringLiteral("VDD_FLAGS"))->AsInteger(), 1);
    ASSERT_TRUE(editor->PostRecord());
    EXPECT_EQ(Value(QStringLiteral("SELECT VDD_FLAGS FROM EVALUATIEDEFINITIEDETAILS WHERE VDD_ID = 3")).toInt(), 1);

    // A split answer lists parts and asks no explanation.
    ASSERT_TRUE(vragen->Locate(QStringLiteral("VDD_ID"), 6));
    EXPECT_EQ(editor->LLijst()->text(), QStringLiteral("Dee&lvragen"));
    EXPECT_FALSE(tekstBij->isEnabled());

    // Made an ordinary question, it loses its list and flags when posted.
    ASSERT_TRUE(vragen->Locate(QStringLiteral("VDD_ID"), 5));
    ASSERT_TRUE(editor->EditRecord());
    // The controls follow the new type at once. The list and the flags in the table are cleared
    // only by the post below.
    vragen->FieldByName(QStringLiteral("VDD_TYPEVRAAG"))->SetAsInteger(0);
    EXPECT_FALSE(editor->MLijst()->isEnabled());
    EXPECT_EQ(editor->LLijst()->text(), QStringLiteral("Moge&lijke antwoorden"));
    ASSERT_TRUE(editor->PostRecord());
    EXPECT_TRUE(Value(QStringLiteral("SELECT VDD_LIJST FROM EVALUATIEDEFINITIEDETAILS WHERE VDD_ID = 5")).isNull());
    EXPECT_EQ(Value(QStringLiteral("SELECT VDD_FLAGS FROM EVALUATIEDEFINITIEDETAILS WHERE VDD_ID = 5")).toInt(), 0);

    // A copy keeps the question but not its code and order.
    ASSERT_TRUE(vragen->Locate(QStringLiteral("VDD_ID"), 3));
    ASSERT_TRUE(editor->AKopierenVraag()->isEnabled());
    editor->AKopierenVraag()->trigger();
    // The copy is a new record that has not been posted yet. It keeps its type and definition,
    // while the empty code must be filled in before posting.
    EXPECT_EQ(vragen->State(), dsInsert);
    EXPECT_TRUE(vragen->FieldByName(QStringLiteral("VDD_CODE"))->IsNull());
    EXPECT_EQ(vragen->FieldByName(QStringLiteral("VDD_TYPEVRAAG"))->AsInteger(), 1);
    EXPECT_EQ(vragen->FieldByName(QStringLiteral("VDD_EVALUATIEDEFINITIE_FK"))->AsInteger(), 1);
    vragen->FieldByName(QStringLiteral("VDD_CODE"))->SetAsString(QStringLiteral("TEVR2"));
    vragen->FieldByName(QStringLiteral("VDD_VRAAG"))->SetAsInteger(300);
    // A refused post leaves the record in insert mode, so the next lines can correct the order
    // from 300 to 3 and post the same copy.
    EXPECT_FALSE(editor->PostRecord());
    EXPECT_EQ(LastText(Dialogs), QStringLiteral("De volgorde van de vraag moet tussen 1 en 255 liggen."));
    vragen->FieldByName(QStringLiteral("VDD_VRAAG"))->SetAsInteger(3);
    ASSERT_TRUE(editor->PostRecord());
    // The list was never typed in here, so it can only have come from the question that was
    // copied. The answers are separated by line feeds.
    EXPECT_EQ(Value(QStringLiteral("SELECT VDD_LIJST FROM EVALUATIEDEFINITIEDETAILS WHERE VDD_CODE = 'TEVR2'")).toString(),
              QStringLiteral("Zeer tevreden\nTevreden\nOntevreden"));

    // The preview of a mandatory choice question waits for a choice.
    ASSERT_TRUE(vragen->Locate(QStringLiteral("VDD_ID"), 3));
    TPersoonTestVraagForm preview;
    preview.LoadFromDataset(*vragen);
    EXPECT_FALSE(preview.BOK()->isEnabled());
    // Making a row current already counts as choosing it; the check box is not touched.
    preview.Frame()->LBMeerkeuze1()->setCurrentRow(0);
    EXPECT_TRUE(preview.BOK()->isEnabled());
}

TEST_F(VragenlijstTest, TheQuestionEditorNeedsADefinitionOfAnOwnerAndACopyAShortCode)
{
    // Both setters cut the text off and raise no error: the code of 12 characters keeps its first
    // 10, the description of 60 keeps 50.
    TPersoonTestKopieerForm kopie;
    kopie.SetCode(QStringLiteral("PSEVAL-KOPIE"));
    kopie.SetOmschrijving(QString(60, QLatin1Char('x')));
    EXPECT_EQ(kopie.Code(), QStringLiteral("PSEVAL-KOP"));
    EXPECT_EQ(kopie.Omschrijving().size(), 50);

    // An institutions dataset stands in for the definitions browser. It has no EVO_VOOR_FK field,
    // so the editor cannot tell for whom the questions are meant.
    TQumoClientDataSet instellingen(QStringLiteral("DSPBrowseInstelling"));
    instellingen.SetConnection(Server->Connection());
    instellingen.Open();
    TDataSource source(&instellingen);
    TPersoonTestVragenForm editor;
    editor.SetConnection(Server->Connection());
    // RunUserAction catches the exception, shows its message as a dialog and returns false, which
    // is why the text is read from Dialogs.
    EXPECT_FALSE(TQumoForm::RunUserAction([&] { editor.SetMasterBrowser(&source); }));
    EXPECT_EQ(LastText(Dialogs), QStringLiteral("Geen ID EVO_VOOR_FK gevonden"));
}

// Calls the server directly, without a screen. The parameters of the job are the id of the test
// followed by that of the definition.
TEST_F(VragenlijstTest, Job258RefusesATestOfAnotherDefinitionAndStoresOnlyForATest)
{
    IQumoAppServer& server = Server->Connection()->Server();
    const int jobID = Serverjobs::GetJobID(*Server->Connection());
    // Test 1 belongs to the staff evaluation, not to the enquête.
    EXPECT_THROW(server.PrepareJob(258, jobID, QVariantList{1, 2}), EServerError);
    // The definition is left out here; one parameter is refused as well.
    EXPECT_THROW(server.PrepareJob(258, jobID, QVariantList{1}), EServerError);
    // With -1 there is no test to compare with the definition, so the job is prepared. It gets one
    // row for each of the four questions of definition 1, all still without an answer.
    server.PrepareJob(258, jobID, QVariantList{-1, 1});
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 258 AND J_MEMO IS NULL "
                                   "AND J_INTEGER3 IS NULL")).toInt(),
              4);
    // Storing without a test is answered with a message and not with an exception, so a caller has
    // to look at the returned text.
    EXPECT_EQ(server.ExecuteJob(258, jobID, QVariantList{-1, 1}),
              QStringLiteral("Er is geen test om de antwoorden bij te bewaren."));
    server.CleanJob(258, jobID, QVariant());
}
