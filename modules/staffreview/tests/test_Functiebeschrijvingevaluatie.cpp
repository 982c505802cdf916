// The evaluation of Sofie Martens' personalised function description in
// her demo conversation (180001, function 170001): the scale "FBER" and its
// two fixed codes, storing an item's assessment as the user leaves it,
// "Be&waren", the closing question, the quick fill of a section and the
// print "Resultaat".

#include "Frmfunctiebeschrijvingevaluatie.h"
#include "Opvolgingregels.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Qumodlg.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Keys of the demo data. cFunctie and cVak have the same number but belong to different tables,
// the function and one of its lines.
constexpr int cGesprek = 180001;
constexpr int cFunctie = 170001;
constexpr int cVak = 170001;
constexpr int cEval = 170002;
constexpr int cVakgroep = 170003;
constexpr int cStem = 170005;
// The ids of the scale's codes, which is what the table stores. The screen works with positions
// instead: 0 is "NVT", 1 "Goed" and 2 "Onvoldoende", while "LEEG" has no position.
constexpr int cNvt = 180031;
constexpr int cLeeg = 180032;
constexpr int cGoed = 180033;
constexpr int cOnvoldoende = 180035;

// The fixture opens the screen without the menu and compares three views of an assessment: the
// tree with its images, the fields of the current item, and the rows in the database.
class FunctieEvaluatieTest : public TModuleTest
{
protected:
    FunctieEvaluatieTest() : TModuleTest("FunctieEvaluatieTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("staffreview");
    }

    void TearDown() override
    {
        // The form uses the server's connection, so it goes before the base class tears down. The
        // pointer is null when a test or the form itself was quicker, and deleting null does
        // nothing.
        delete FForm.data();
        TModuleTest::TearDown();
    }

    // The screen as the follow-up screen makes it.
    TFunctieBeschrijvingEvaluatieForm* Open(int du = cFunctie)
    {
        auto* form = new TFunctieBeschrijvingEvaluatieForm();
        // Kept before the form is shown, because the form may close itself while it is being
        // shown.
        FForm = form;
        form->SetConnection(FServer.Connection());
        form->InitializeForm();
        // The ids have to be in place before show(), which reads the items and may already bring
        // up a message.
        form->iInstellingID = 2;
        form->iDUID = du;
        form->iEVID = cGesprek;
        form->show();
        return form;
    }

    // Reads the table itself, so changes still pending on the screen do not appear. A row is line,
    // assessment and explanation, such as "170001|180033|Lessen goed voorbereid."; a missing
    // explanation ends in nothing.
    QStringList Opgeslagen()
    {
        return Rows(S("SELECT FBE_FUNCTIEDETAIL_FK, FBE_EVALUATIE_FKP, COALESCE(FBE_DUIDING, '') "
                      "FROM FUNCTIEBESCHRIJVINGEVALUATIE WHERE FBE_PERSONEELEVALUATIE_FK = %1 "
                      "ORDER BY FBE_FUNCTIEDETAIL_FK")
                        .arg(cGesprek));
    }

    // Flattens the tree to one list, with the items indented by two spaces under their section, so
    // that order and nesting are compared at once.
    static QStringList Boom(QTreeWidget* tree)
    {
        QStringList rijen;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* sectie = tree->topLevelItem(i);
            rijen << sectie->text(0);
            for (int j = 0; j < sectie->childCount(); ++j)
                rijen << S("  ") + sectie->child(j)->text(0);
        }
        return rijen;
    }

    // Works on the form opened last, so Open() has to come first.
    int Image(int dud) { return TFunctieBeschrijvingEvaluatieForm::ImageIndex(FForm->NodeOfItem(dud)); }

    QPointer<TFunctieBeschrijvingEvaluatieForm> FForm;
};

} // namespace

TEST(Opvolgingregels, TheScaleAndItsImages)
{
    using namespace Opvolgingregels;
    // The two fixed codes are not in front and one is in mixed case, so BouwSchaal has to find
    // them by code and not by place.
    const QList<TSchaalCode> codes{{1, S("GOED"), S("Goed"), S("1")},
                                   {2, S("Leeg"), S("Geen"), QString()},
                                   {3, S("NVT"), S("Niet van toepassing"), S("0")},
                                   {4, S("ONVOLD"), S("Onvoldoende"), S("3")},
                                   {5, S("RAAR"), S("Raar"), S("x")},
                                   {6, S("VER"), S("Ver"), S("9")}};
    const TSchaal schaal = BouwSchaal(codes);
    // "NVT" moves from third place to the front, the other choices follow, and the empty code is
    // kept out of the list.
    EXPECT_EQ(schaal.Keuzes, (QStringList{S("Niet van toepassing"), S("Goed"), S("Onvoldoende"), S("Raar"), S("Ver")}));
    // Runs parallel to the choices: position 1, "Goed", gives id 1, and position 0 gives id 3.
    EXPECT_EQ(schaal.IDs, (QList<int>{3, 1, 4, 5, 6}));
    EXPECT_EQ(schaal.LeegID, 2) << "the code is read in upper case";
    EXPECT_TRUE(schaal.Volledig());
    const TSchaal zonderLeeg = BouwSchaal({codes.at(0), codes.at(2)});
    EXPECT_FALSE(zonderLeeg.Volledig());
    const TSchaal zonderNvt = BouwSchaal({codes.at(0), codes.at(1)});
    EXPECT_FALSE(zonderNvt.Volledig());
    // Position 0 stays taken even without the code, so the positions of the other answers do not
    // shift.
    EXPECT_EQ(zonderNvt.Keuzes.first(), S("NVT")) << "the first choice waits for the code";
    // P_EXTRA + 10 within the sixteen images, else 0.
    const struct
    {
        int ID;
        int Image;
    } images[] = {{1, 11}, {2, 0}, {3, 10}, {4, 13}, {5, 0}, {6, 0}, {99, 0}};
    for (const auto& i : images)
        EXPECT_EQ(AfbeeldingVan(codes, i.ID), i.Image) << i.ID;
}

TEST(Opvolgingregels, WhatStoringAnItemDoes)
{
    using namespace Opvolgingregels;
    constexpr int leeg = 7;
    // What is stored against what the screen holds now. Where nothing is stored, -1 and the empty
    // text merely fill the columns.
    const struct
    {
        bool Bewaard;
        int BewaardeEvaluatie;
        const char* BewaardeDuiding;
        int Evaluatie;
        const char* Duiding;
        TOpslag Opslag;
    } gevallen[] = {
        {false, -1, "", leeg, "  ", TOpslag::Niets},       {false, -1, "", leeg, "uitleg", TOpslag::Toevoegen},
        {false, -1, "", 3, "", TOpslag::Toevoegen},        {true, 3, "x", leeg, " ", TOpslag::Verwijderen},
        {true, 3, "x", 3, "x", TOpslag::Niets},            {true, 3, "x", 4, "x", TOpslag::Bewaren},
        {true, 3, "x", 3, "y", TOpslag::Bewaren},          {true, 3, "x", leeg, "x", TOpslag::Bewaren},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(Opslag(g.Bewaard, g.BewaardeEvaluatie, S(g.BewaardeDuiding), g.Evaluatie, S(g.Duiding), leeg),
                  g.Opslag)
            << g.Bewaard << " " << g.Evaluatie << " " << g.Duiding;
}

TEST_F(FunctieEvaluatieTest, ScaleWithoutAFixedCodeShowsItsBoxAndNoItems)
{
    const struct
    {
        const char* Weg;
        const char* Tekst;
    } gevallen[] = {
        {"P_CODE = 'LEEG'", Opvolgingregels::cOnvolledigeSchaal},
        {"P_CODE = 'NVT'", Opvolgingregels::cOnvolledigeSchaal},
        {"1 = 1", Opvolgingregels::cGeenSchaal},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Weg);
        // The deletions add up over the cases: the first takes "LEEG", the second "NVT" as well,
        // and the last empties the scale, which brings the other message.
        Exec(S("DELETE FROM PARMTAB WHERE P_TYPE = 'FBER' AND %1").arg(S(g.Weg)));
        // Forgets the box of the previous case, so that the comparison below sees exactly one
        // text.
        FDialogs.Clear();
        TFunctieBeschrijvingEvaluatieForm* form = Open();
        EXPECT_EQ(FDialogs.Texts(), QStringList{S(g.Tekst)});
        EXPECT_EQ(FDialogs.Last().Type, mtError);
        EXPECT_EQ(form->TVVragen()->topLevelItemCount(), 0);
        EXPECT_FALSE(form->CDSVragen()->Active());
        delete form;
    }
}

TEST_F(FunctieEvaluatieTest, TheItemsSectionBySectionWithTheStoredAssessment)
{
    TFunctieBeschrijvingEvaluatieForm* form = Open();
    EXPECT_EQ(Boom(form->TVVragen()),
              (QStringList{S("Opdrachten en taken"), S("  VAK Geeft zijn vakken volgens de leerplannen."),
                           S("  EVAL Evalueert de leerlingen en neemt deel aan de klassenraden."),
                           S("  STEM Begeleidt het STEM-project van de tweede graad."), S("Samenwerking"),
                           S("  VAKGR Neemt deel aan de vakgroep.")}))
        << "not applicable lines are not evaluated";
    EXPECT_EQ(form->Schaal().Keuzes,
              (QStringList{S("Niet van toepassing"), S("Goed"), S("Onvoldoende"), S("Voldoende")}));
    EXPECT_EQ(form->LCode()->text(), S("VAK"));
    EXPECT_EQ(form->LSectie()->text(), S("Opdrachten en taken"));
    // A position in the choices, not an id: 1 is "Goed", stored as 180033.
    EXPECT_EQ(form->GekozenAntwoord(), 1);
    EXPECT_EQ(form->MDuiding()->toPlainText(), S("Lessen goed voorbereid."));
    // "Goed" has the extra value 1, and 1 + 10 gives image 11.
    EXPECT_EQ(Image(cVak), 11);
    EXPECT_EQ(Image(cEval), Opvolgingregels::ImageNietBeoordeeld);
    EXPECT_EQ(TFunctieBeschrijvingEvaluatieForm::ImageIndex(form->TVVragen()->topLevelItem(0)),
              Opvolgingregels::ImageSectie);
    // Only items are selectable; sections are not.
    EXPECT_FALSE(form->TVVragen()->topLevelItem(0)->flags() & Qt::ItemIsSelectable);
    // The first item is current and nothing has changed yet, so there is no way back and nothing
    // to save.
    EXPECT_FALSE(form->BVorige()->isEnabled());
    EXPECT_TRUE(form->BVolgende()->isEnabled());
    EXPECT_FALSE(form->BBewaren()->isEnabled());
}

TEST_F(FunctieEvaluatieTest, LeavingAnItemStoresItAndSavingAppliesWhatWasStored)
{
    TFunctieBeschrijvingEvaluatieForm* form = Open();
    // VAK: unchecked and cleared, the stored row goes.
    form->KiesAntwoord(-1);
    form->MDuiding()->clear();
    EXPECT_TRUE(form->BBewaren()->isEnabled());
    form->BVolgende()->click();
    EXPECT_EQ(Image(cVak), Opvolgingregels::ImageNietBeoordeeld);
    EXPECT_EQ(form->LCode()->text(), S("EVAL"));
    // EVAL: "NVT", stored by its id.
    form->KiesAntwoord(0);
    form->BVolgende()->click();
    EXPECT_EQ(Image(cEval), 10);
    // STEM: no choice, an explanation kept: a row with the empty assessment.
    form->MDuiding()->setPlainText(S("Nog te bespreken."));
    // Leaves the item through the tree instead of the button; that has to store it too.
    form->TVVragen()->setCurrentItem(form->NodeOfItem(cVakgroep));
    EXPECT_EQ(Image(cStem), 0) << "the empty assessment has no image";
    // VAKGR: "Onvoldoende", kept by the save.
    form->KiesAntwoord(2);
    EXPECT_EQ(Opgeslagen(), QStringList{S("%1|%2|Lessen goed voorbereid.").arg(cVak).arg(cGoed)})
        << "nothing is applied before saving";
    form->BBewaren()->click();
    EXPECT_EQ(Image(cVakgroep), 13);
    // VAK's row is gone, and the other three come in the order of their line ids: 170002, 170003,
    // 170005.
    EXPECT_EQ(Opgeslagen(), (QStringList{S("%1|%2|").arg(cEval).arg(cNvt),
                                         S("%1|%2|").arg(cVakgroep).arg(cOnvoldoende),
                                         S("%1|%2|Nog te bespreken.").arg(cStem).arg(cLeeg)}));
    EXPECT_TRUE(form->isVisible()) << "saving keeps the screen open";
    EXPECT_FALSE(form->BBewaren()->isEnabled());
    // Back on an unchanged item nothing changes.
    form->BVorige()->click();
    EXPECT_EQ(form->LCode()->text(), S("STEM"));
    // The stored empty assessment is shown as no choice, although there is a row for it.
    EXPECT_EQ(form->GekozenAntwoord(), -1);
    EXPECT_EQ(form->MDuiding()->toPlainText(), S("Nog te bespreken."));
}

TEST_F(FunctieEvaluatieTest, ClosingWithPendingChangesAsksAndYesAppliesThem)
{
    // No comes first: it must leave "Goed" in the table, which is also the starting point for Yes.
    for (const TModalResult antwoord : {mrNo, mrYes}) {
        TFunctieBeschrijvingEvaluatieForm* form = Open();
        // The item is not left before closing, so the question also has to take the item being
        // edited into account.
        form->KiesAntwoord(2);
        FDialogs.ExpectQuestion(antwoord, S("Er zijn nog niet verwerkte gegevens!\r\nDeze gegevens alsnog bewaren?"));
        form->BAnnuleren()->click();
        // Lets pending events run, since a form may be hidden or deleted that way. Either outcome
        // is accepted below.
        QCoreApplication::processEvents();
        EXPECT_TRUE(FForm.isNull() || !FForm->isVisible());
        EXPECT_EQ(Value(S("SELECT FBE_EVALUATIE_FKP FROM FUNCTIEBESCHRIJVINGEVALUATIE WHERE FBE_FUNCTIEDETAIL_FK = %1")
                            .arg(cVak))
                      .toInt(),
                  antwoord == mrYes ? cOnvoldoende : cGoed);
        delete FForm.data();
    }
}

TEST_F(FunctieEvaluatieTest, QuickFillOfASectionAssessesAllItsItemsAndKeepsExplanations)
{
    TFunctieBeschrijvingEvaluatieForm* form = Open();
    // Planned before the click, because the click does not return until the dialog is closed. The
    // timer fires inside the dialog's own event loop and works its controls from there.
    QTimer::singleShot(0, [] {
        auto* dialoog = dynamic_cast<TFunctieEvalSnelInvullenDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialoog, nullptr);
        // The dialog starts with all sections checked and the first choice selected; the steps
        // below narrow this to one section and position 2.
        EXPECT_EQ(dialoog->GekozenSecties(), (QStringList{S("Opdrachten en taken"), S("Samenwerking")}));
        EXPECT_EQ(dialoog->Keuze(), 0);
        dialoog->findChild<QPushButton*>(S("BNiets"))->click();
        dialoog->LBSecties()->item(0)->setCheckState(Qt::Checked);
        dialoog->SetKeuze(2);
        dialoog->findChild<QPushButton*>(S("BOK"))->click();
    });
    form->BSnelInvullen()->click();
    EXPECT_EQ(form->GekozenAntwoord(), 2) << "the current item shows the choice";
    for (const int dud : {cVak, cEval, cStem})
        EXPECT_EQ(Image(dud), 13) << dud;
    EXPECT_EQ(Image(cVakgroep), Opvolgingregels::ImageNietBeoordeeld);
    // Filling in changes the screen only: the table still holds the old row until the save.
    EXPECT_EQ(Opgeslagen(), QStringList{S("%1|%2|Lessen goed voorbereid.").arg(cVak).arg(cGoed)});
    form->BBewaren()->click();
    // VAK keeps its explanation under the new assessment, EVAL and STEM get new rows, and the item
    // of the unchecked section gets none.
    EXPECT_EQ(Opgeslagen(), (QStringList{S("%1|%2|Lessen goed voorbereid.").arg(cVak).arg(cOnvoldoende),
                                         S("%1|%2|").arg(cEval).arg(cOnvoldoende),
                                         S("%1|%2|").arg(cStem).arg(cOnvoldoende)}));
}

TEST_F(FunctieEvaluatieTest, AStoredAssessmentOutsideTheScaleIsReported)
{
    // The id is not one of the scale's codes, so the search for its position gives -1. The message
    // names that index and the highest valid one, 3, for four choices.
    Exec(S("UPDATE FUNCTIEBESCHRIJVINGEVALUATIE SET FBE_EVALUATIE_FKP = 170003 WHERE FBE_ID = 180001"));
    TFunctieBeschrijvingEvaluatieForm* form = Open();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Antwoord index error: \r\n-- Index(-1)\r\n-- MaxIndex(3)")});
    EXPECT_EQ(form->GekozenAntwoord(), -1);
    // The explanation is still shown, so an unknown assessment does not cost the user the text
    // stored with it.
    EXPECT_EQ(form->MDuiding()->toPlainText(), S("Lessen goed voorbereid."));
}

TEST_F(FunctieEvaluatieTest, AFunctionWithoutItemsEndsTheEvaluation)
{
    // Marks all lines of the function as not applicable, so no section has an item left to assess.
    Exec(S("UPDATE DIENSTVERBANDFUNCTIEDETAIL SET DUD_FLAGS = 1 WHERE DUD_DIENSTVERBANDFUNCTIE_FK = %1").arg(cFunctie));
    // The result is left unused, as the form may already be closing; the checks go through FForm,
    // which turns null if it is deleted.
    Open();
    EXPECT_EQ(FDialogs.Texts(),
              QStringList{S("Er zijn geen secties/vragen voorzien voor deze evaluatie!\r\nDe evaluatie wordt beeindigd...")});
    QCoreApplication::processEvents();
    EXPECT_TRUE(FForm.isNull() || !FForm->isVisible());
}

TEST_F(FunctieEvaluatieTest, TheResultPrintsEachItemWithItsAssessment)
{
    TFunctieBeschrijvingEvaluatieForm* form = Open();
    QTemporaryDir dir;
    const QString file = dir.filePath(S("Resultaat.pdf"));
    form->ReportExport(S("Resultaat"), S("PDF"), file, false);
    // Falls back to an empty text when the export made no file, so the checks report it.
    const QString tekst = QFileInfo::exists(file) ? Pdftext::Text(file) : QString();
    EXPECT_TRUE(tekst.contains(S("Evaluatie functiebeschrijving"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("VAK Geeft zijn vakken volgens de leerplannen."))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Beoordeling: Goed - Lessen goed voorbereid."))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Samenwerking"))) << tekst.toStdString();
    // The print leaves out the not applicable lines, just as the tree does.
    EXPECT_FALSE(tekst.contains(S("ICT"))) << "not applicable";
}
