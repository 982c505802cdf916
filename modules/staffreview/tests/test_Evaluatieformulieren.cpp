// The evaluation forms of Scholengroep Zonnedal on the demo school, opened
// from "Personeel|Evaluatie gesubsidieerd personeel|Vragenlijsten" beside
// the governing bodies: a new form and its period, the required fields,
// the flags that depend on each other, the pages, copying (job 233) and
// the empty test's print; the questions of a form with the explanation
// choice, the type's clearing, the rubric code, the preview of a question
// and the copy of one.

#include "Frmpersoneeltest.h"
#include "Frmpersoneelvragenlijst.h"
#include "Frmpsevaluatieoverzicht.h"
#include "jobs/Persoontestkopiejobs.h"
#include "rtl/Literal.h"

#include "Datasetkolom.h"
#include "Embeddedserver.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

const auto Column = Datasetkolom::Waarden;

constexpr int cFunctioneringsgesprek = 154001;
constexpr int cKlasobservatie = 154002;

// Picks the item with that text as the user does.
void Kies(QComboBox* combo, const QString& text)
{
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    Qumodlg::RunAction([&] { emit combo->activated(index); });
}

QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

class EvaluatieformulierenTest : public TModuleTest
{
protected:
    EvaluatieformulierenTest() : TModuleTest("EvaluatieformulierenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("staffreview");
        // What job 233 got, as the server got it.
        const TServerJobHandler echt = FServer.Server().JobHandler(Persoontestkopiejobs::JobCopierenPersoneeltest);
        TServerJobHandler opgenomen = echt;
        opgenomen.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FKopieen << (QVariantList{jobID} + data.toList());
            return echt.Execute(session, jobID, data);
        };
        FServer.Server().RegisterJobHandler(Persoontestkopiejobs::JobCopierenPersoneeltest, opgenomen);
    }

    // The forms from the menu, on Scholengroep Zonnedal.
    TPersoneelTestForm* Open()
    {
        auto* form = OpenFromMenu<TPersoneelTestForm>();
        if (!form)
            return nullptr;
        auto* machten = dynamic_cast<TPSEvaluatieOverzichtIMForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(machten, nullptr);
        if (!machten)
            return nullptr;
        EXPECT_TRUE(machten->CDSBrowse()->Locate(S("IM_ID"), 1));
        form->Vandaag = QDate(2026, 12, 17);
        return form;
    }

    TPersoneelTestVragenForm* Vragen(TPersoneelTestForm* form, int vdID)
    {
        EXPECT_TRUE(form->CDSDefinities()->Locate(S("VD_ID"), vdID));
        QPointer<TQumoForm> geopend;
        Qumodlg::RunAction([&] { geopend = form->OpenFormLink(S("Vragen")); });
        auto* vragen = dynamic_cast<TPersoneelTestVragenForm*>(geopend.data());
        EXPECT_NE(vragen, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        return vragen;
    }

    QString Afdruk(TQumoForm* form, const QString& rapport, QStringList* params = nullptr)
    {
        const QString file = FDir.filePath(S("%1.pdf").arg(++FAfdrukken));
        form->OnGetPrintParams = [params](TQumoForm&, QStringList& lines) {
            if (params)
                *params = lines;
        };
        form->ReportExport(rapport, S("PDF"), file, false);
        form->OnGetPrintParams = nullptr;
        return Pdftext::Text(file);
    }

    QList<QVariantList> FKopieen;
    QTemporaryDir FDir;
    int FAfdrukken = 0;
};

TEST_F(EvaluatieformulierenTest, ANewFormRunsThroughTheMonthAndNeedsItsFields)
{
    TPersoneelTestForm* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* def = form->CDSDefinities();
    Trigger(form, "ANieuw");
    EXPECT_EQ(def->FieldByName(S("VD_FLAGS"))->AsInteger(), 0);
    EXPECT_EQ(def->FieldByName(S("VD_TYPE"))->AsInteger(), 2);
    EXPECT_EQ(def->FieldByName(S("VD_VAN"))->AsDate(), QDate(2026, 12, 1));
    EXPECT_EQ(def->FieldByName(S("VD_TOT"))->AsDate(), QDate(2026, 12, 31));
    // The period stays whole.
    def->FieldByName(S("VD_VAN"))->SetValue(QDate(2027, 1, 15));
    EXPECT_EQ(def->FieldByName(S("VD_TOT"))->AsDate(), QDate(2027, 1, 15));
    def->FieldByName(S("VD_TOT"))->SetValue(QDate(2026, 12, 20));
    EXPECT_EQ(def->FieldByName(S("VD_VAN"))->AsDate(), QDate(2026, 12, 20));
    def->FieldByName(S("VD_TOT"))->SetValue(QDate(2027, 6, 30));
    EXPECT_EQ(def->FieldByName(S("VD_VAN"))->AsDate(), QDate(2026, 12, 20));

    // The required fields, one by one in their order.
    Trigger(form, "ABewaren");
    EXPECT_EQ(FDialogs.Last().Text, S("Code is een verplicht veld."));
    def->FieldByName(S("VD_CODE"))->SetAsString(S("NIEUW"));
    Trigger(form, "ABewaren");
    EXPECT_EQ(FDialogs.Last().Text, S("Omschrijving is een verplicht veld."));
    def->FieldByName(S("VD_OMSCHRIJVING"))->SetAsString(S("Nieuw formulier"));
    def->FieldByName(S("VD_TYPE"))->Clear();
    Trigger(form, "ABewaren");
    EXPECT_EQ(FDialogs.Last().Text, S("Type is een verplicht veld."));
    def->FieldByName(S("VD_TYPE"))->SetAsInteger(3);
    def->FieldByName(S("VD_TOT"))->Clear();
    Trigger(form, "ABewaren");
    EXPECT_EQ(FDialogs.Last().Text, S("Tot is een verplicht veld"));
    FDialogs.Clear();
    def->FieldByName(S("VD_TOT"))->SetValue(QDate(2027, 6, 30));
    Trigger(form, "ABewaren");
    EXPECT_EQ(Rows(S("SELECT VD_TYPE, VD_VAN, VD_TOT, VD_FLAGS, VD_INRICHTENDEMACHT_FK FROM EVALUATIEDEFINITIE "
                     "WHERE VD_CODE = 'NIEUW'")),
              QStringList{S("3|2026-12-20|2027-06-30|0|1")});
    EXPECT_EQ(Column(*def, "VD_CODE"), (QStringList{S("FUNCGESPR"), S("KLASOBS"), S("ZELFEVAL"), S("NIEUW")}));
}

TEST_F(EvaluatieformulierenTest, TheGroupFlagNeedsRandomOrderAndTheStaffMemberFlagTheTeacher)
{
    TPersoneelTestForm* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* def = form->CDSDefinities();
    ASSERT_TRUE(def->Locate(S("VD_ID"), cKlasobservatie));
    TQumoDBCheckFlags* groep = form->CBFlag(Evaluatieregels::FlagGroepTonen);
    TQumoDBCheckFlags* willekeurig = form->CBFlag(Evaluatieregels::FlagWillekeurig);
    TQumoDBCheckFlags* leraar = form->CBFlag(Evaluatieregels::FlagInTeVullenDoorLeraar);
    TQumoDBCheckFlags* personeelslid = form->CBFlag(Evaluatieregels::FlagAlleenPersoneelslid);
    EXPECT_EQ(groep->text(), S("&Groep tonen"));
    EXPECT_EQ(willekeurig->toolTip(), S("Vragen invullen in willekeurige volgorde"));
    EXPECT_EQ(personeelslid->toolTip(), S("Alleen personeelslid mag vragenlijst bekijken"));
    EXPECT_FALSE(groep->isEnabled());
    EXPECT_FALSE(personeelslid->isEnabled());
    Trigger(form, "AWijzigen");
    willekeurig->click();
    EXPECT_TRUE(groep->isEnabled());
    groep->click();
    leraar->click();
    personeelslid->click();
    EXPECT_EQ(def->FieldByName(S("VD_FLAGS"))->AsInteger(), 15);
    // Switching the condition off takes its dependent flag along.
    willekeurig->click();
    EXPECT_EQ(def->FieldByName(S("VD_FLAGS"))->AsInteger(), 9);
    EXPECT_FALSE(groep->isEnabled());
    EXPECT_FALSE(groep->isChecked());
    // Also when the flags change otherwise: showing the group without the
    // random order is not kept.
    def->FieldByName(S("VD_FLAGS"))->SetAsInteger(4 | 8);
    EXPECT_EQ(def->FieldByName(S("VD_FLAGS"))->AsInteger(), 0);
    def->FieldByName(S("VD_FLAGS"))->SetAsInteger(4);
    // No other page while the form is being changed.
    form->PCDefinitie()->setCurrentIndex(1);
    EXPECT_EQ(form->PCDefinitie()->currentIndex(), 0);
    Trigger(form, "ABewaren");
    EXPECT_EQ(Value(S("SELECT VD_FLAGS FROM EVALUATIEDEFINITIE WHERE VD_ID = %1").arg(cKlasobservatie)).toInt(), 0);

    // The rubrics open with their page, where forms are not edited.
    form->PCDefinitie()->setCurrentIndex(1);
    EXPECT_EQ(Column(*form->CDSRubrieken(), "VDD_CODE"), QStringList{S("KLAS")});
    EXPECT_FALSE(Enabled(form, "ANieuw"));
    EXPECT_FALSE(Enabled(form, "AWijzigen"));
    form->PCDefinitie()->setCurrentIndex(0);
    EXPECT_FALSE(form->CDSRubrieken()->Active());
    EXPECT_TRUE(Enabled(form, "AWijzigen"));
}

TEST_F(EvaluatieformulierenTest, ACopyToAnExistingCodeIsRefusedAndAGoodOneMadeOnTheServer)
{
    TPersoneelTestForm* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* def = form->CDSDefinities();
    ASSERT_TRUE(def->Locate(S("VD_ID"), cFunctioneringsgesprek));
    const auto kopieer = [&](const char* code) {
        QString voorgesteld;
        Modaldialogs::OnModalWindow<TPersoneelTestKopieerForm>([code, &voorgesteld](TPersoneelTestKopieerForm& dialog) {
            voorgesteld = dialog.ECode()->text() + S("|") + dialog.EOmschrijving()->text();
            dialog.ECode()->setText(S(code));
            dialog.EOmschrijving()->setText(S("Functioneringsgesprek 2027"));
            dialog.BOK()->click();
        });
        form->BKopieren()->click();
        return voorgesteld;
    };
    EXPECT_EQ(kopieer("KLASOBS"), S("FUNCGESPR|Functioneringsgesprek"));
    EXPECT_EQ(FDialogs.Last().Text, S("Code 'KLASOBS' bestaat reeds !!!"));
    FDialogs.Clear();
    EXPECT_TRUE(FKopieen.isEmpty());

    // Another case is another code.
    kopieer("funcgespr");
    ASSERT_EQ(FKopieen.size(), 1);
    EXPECT_EQ(FKopieen.first(),
              (QVariantList{-1, cFunctioneringsgesprek, -1, S("funcgespr"), S("Functioneringsgesprek 2027")}));
    EXPECT_EQ(Column(*def, "VD_CODE"), (QStringList{S("FUNCGESPR"), S("KLASOBS"), S("ZELFEVAL"), S("funcgespr")}));
    EXPECT_EQ(def->FieldByName(S("VD_ID"))->AsInteger(), cFunctioneringsgesprek);
    EXPECT_EQ(Rows(S("SELECT VD_TYPE, VD_FLAGS, VD_INRICHTENDEMACHT_FK, "
                     "(SELECT COUNT(*) FROM EVALUATIEDEFINITIEDETAILS WHERE VDD_EVALUATIEDEFINITIE_FK = VD_ID) "
                     "FROM EVALUATIEDEFINITIE WHERE VD_CODE = 'funcgespr'")),
              QStringList{S("3|6|1|6")});
}

TEST_F(EvaluatieformulierenTest, TestingAFormOpensOneWindowThatSavesNothing)
{
    TPersoneelTestForm* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSDefinities()->Locate(S("VD_ID"), cFunctioneringsgesprek));
    EXPECT_EQ(form->BTest()->toolTip(), S("Testen van evaluatietest"));
    form->BTest()->click();
    QPointer<TPersoonVragenlijstForm> eerste = form->TestForm;
    ASSERT_NE(eerste, nullptr);
    EXPECT_NE(dynamic_cast<TPersoneelVragenlijstForm*>(eerste.data()), nullptr);
    EXPECT_EQ(eerste->iInstellingID, -1);
    EXPECT_EQ(eerste->iTestdefinitieID, cFunctioneringsgesprek);
    EXPECT_EQ(eerste->iPersoonTestID, -1);
    EXPECT_FALSE(eerste->bAlleenLezen);
    EXPECT_FALSE(eerste->bBewaarResultaat);
    form->BTest()->click();
    EXPECT_EQ(form->TestForm.data(), eerste.data());
    int vensters = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (dynamic_cast<TPersoneelVragenlijstForm*>(widget))
            ++vensters;
    EXPECT_EQ(vensters, 1);
    // While a form is being changed there is no test.
    Trigger(form, "AWijzigen");
    EXPECT_FALSE(form->BTest()->isEnabled());
    EXPECT_FALSE(form->BKopieren()->isEnabled());
    Trigger(form, "AAnnuleren");
    delete eerste.data();
}

TEST_F(EvaluatieformulierenTest, TheEmptyTestPrintsTheQuestionsOfTheForm)
{
    TPersoneelTestForm* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSDefinities()->Locate(S("VD_ID"), cKlasobservatie));
    QStringList params;
    const QString tekst = Afdruk(form, TPersoneelTestForm::LeegReportName(), &params);
    EXPECT_TRUE(tekst.contains(S("Test (leeg)"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Verloopt de les ordelijk?"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Opmerkingen bij de les"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(S("Hoe zwaar weegt uw opdracht?"))) << tekst.toStdString();
    EXPECT_TRUE(params.contains(S("IM_ID=1"))) << params.join(u'|').toStdString();
    EXPECT_TRUE(params.contains(S("VD_ID=%1").arg(cKlasobservatie))) << params.join(u'|').toStdString();

    TPersoneelTestVragenForm* vragen = Vragen(form, cFunctioneringsgesprek);
    ASSERT_NE(vragen, nullptr);
    const QString vragenTekst = Afdruk(vragen, S("Test (leeg)"), &params);
    EXPECT_TRUE(vragenTekst.contains(S("Hoe zwaar weegt uw opdracht?"))) << vragenTekst.toStdString();
    EXPECT_TRUE(params.contains(S("IM_ID=1"))) << params.join(u'|').toStdString();
    EXPECT_TRUE(params.contains(S("VD_ID=%1").arg(cFunctioneringsgesprek))) << params.join(u'|').toStdString();
}

TEST_F(EvaluatieformulierenTest, TheQuestionsNeedTheirGoverningBodyAndForm)
{
    TPersoneelTestForm* form = Open();
    ASSERT_NE(form, nullptr);
    auto* machten = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
    QPointer<TQumoForm> instellingen;
    Qumodlg::RunAction([&] { instellingen = Mgrdock::NewQumoForm(nullptr, S("TPSEvaluatieOverzichtISForm")); });
    ASSERT_NE(instellingen, nullptr);
    const struct
    {
        TDataSource* Master;
        const char* Fout;
    } cases[] = {
        {dynamic_cast<TQumoDBForm*>(instellingen.data())->MainDataSource(), "Geen inrichtendemacht gevonden"},
        {machten->MainDataSource(), "Geen ID testdefinitie gevonden"},
    };
    for (const auto& c : cases) {
        FDialogs.Clear();
        QPointer<TQumoForm> geopend;
        Qumodlg::RunAction([&] { geopend = Mgrdock::NewQumoForm(nullptr, S("TPersoneelTestVragenForm"), c.Master); });
        EXPECT_EQ(FDialogs.Last().Text, S(c.Fout));
        delete geopend.data();
    }
    FDialogs.Clear();
}

TEST_F(EvaluatieformulierenTest, TheExplanationChoiceStoresTheBitOfTheAnswerOrAllOfThem)
{
    TPersoneelTestForm* form = Open();
    ASSERT_NE(form, nullptr);
    TPersoneelTestVragenForm* vragen = Vragen(form, cFunctioneringsgesprek);
    ASSERT_NE(vragen, nullptr);
    TQumoClientDataSet* cds = vragen->CDSVragen();
    EXPECT_EQ(Column(*cds, "VDD_Rubriek"), (QStringList{S("OPDR"), S("OPDR"), S("GROEI"), S("GROEI")}));
    // The groups used in the form.
    EXPECT_EQ(Items(vragen->CBGroep()), (QStringList{S("Taak"), S("Ondersteuning"), S("Planning")}));

    // "Welke ondersteuning wenst u?": four answers, explanation with the fourth.
    ASSERT_TRUE(cds->Locate(S("VDD_CODE"), S("STEUN")));
    EXPECT_EQ(Items(vragen->CBTekstBij()), (QStringList{S("Geen enkel antwoord"), S("Alle antwoorden"), S("Antwoord - 1"),
                                                         S("Antwoord - 2"), S("Antwoord - 3"), S("Antwoord - 4")}));
    EXPECT_EQ(vragen->CBTekstBij()->currentText(), S("Antwoord - 4"));
    EXPECT_TRUE(vragen->CBTekstBij()->isEnabled());
    EXPECT_EQ(vragen->LLijst()->text(), S("Moge&lijke antwoorden"));
    Kies(vragen->CBTekstBij(), S("Antwoord - 3"));
    EXPECT_EQ(cds->State(), dsEdit);
    EXPECT_EQ(cds->FieldByName(S("VDD_FLAGS"))->AsInteger(), 4);
    Trigger(vragen, "ABewaren");
    EXPECT_EQ(Value(S("SELECT VDD_FLAGS FROM EVALUATIEDEFINITIEDETAILS WHERE VDD_ID = 154005")).toInt(), 4);
    // Back on the question the choice shows again.
    ASSERT_TRUE(cds->Locate(S("VDD_CODE"), S("TAAK")));
    ASSERT_TRUE(cds->Locate(S("VDD_CODE"), S("STEUN")));
    EXPECT_EQ(vragen->CBTekstBij()->currentText(), S("Antwoord - 3"));
    Kies(vragen->CBTekstBij(), S("Alle antwoorden"));
    Trigger(vragen, "ABewaren");
    EXPECT_EQ(Value(S("SELECT VDD_FLAGS FROM EVALUATIEDEFINITIEDETAILS WHERE VDD_ID = 154005")).toInt(), 1023);
    Kies(vragen->CBTekstBij(), S("Geen enkel antwoord"));
    Trigger(vragen, "ABewaren");
    EXPECT_EQ(Value(S("SELECT VDD_FLAGS FROM EVALUATIEDEFINITIEDETAILS WHERE VDD_ID = 154005")).toInt(), 0);

    // A split answer has parts and no explanation.
    ASSERT_TRUE(cds->Locate(S("VDD_CODE"), S("PLAN")));
    EXPECT_EQ(vragen->LLijst()->text(), S("Dee&lvragen"));
    EXPECT_TRUE(vragen->MLijst()->isEnabled());
    EXPECT_FALSE(vragen->CBTekstBij()->isEnabled());
    // An open question neither.
    ASSERT_TRUE(cds->Locate(S("VDD_CODE"), S("TAAK")));
    EXPECT_FALSE(vragen->MLijst()->isEnabled());
    EXPECT_FALSE(vragen->CBTekstBij()->isEnabled());
    EXPECT_EQ(vragen->CBTekstBij()->currentIndex(), 0);
}

TEST_F(EvaluatieformulierenTest, AChoiceQuestionMadeOpenLosesItsAnswersAndFlags)
{
    TPersoneelTestForm* form = Open();
    ASSERT_NE(form, nullptr);
    TPersoneelTestVragenForm* vragen = Vragen(form, cFunctioneringsgesprek);
    ASSERT_NE(vragen, nullptr);
    TQumoClientDataSet* cds = vragen->CDSVragen();
    ASSERT_TRUE(cds->Locate(S("VDD_CODE"), S("BELAST")));
    EXPECT_EQ(vragen->CBTekstBij()->currentText(), S("Alle antwoorden"));
    Trigger(vragen, "AWijzigen");
    Kies(vragen->CBTypeVraag(), S("Gewone vraag: tekst / antwoord"));
    EXPECT_FALSE(vragen->MLijst()->isEnabled());
    Trigger(vragen, "ABewaren");
    EXPECT_EQ(Rows(S("SELECT VDD_TYPEVRAAG, COALESCE(VDD_LIJST, '<leeg>'), VDD_FLAGS FROM EVALUATIEDEFINITIEDETAILS "
                     "WHERE VDD_ID = 154003")),
              QStringList{S("0|<leeg>|0")});
    // A question whose rubric number matches no rubric.
    Exec(S("INSERT INTO EVALUATIEDEFINITIEDETAILS (VDD_ID, VDD_EVALUATIEDEFINITIE_FK, VDD_CRITERIUM, VDD_VRAAG, VDD_CODE, "
           "VDD_OMSCHRIJVING, VDD_TYPEVRAAG, VDD_FLAGS, VDD_VERPLICHT) VALUES (154099, 154001, 7, 1, 'LOS', 'Los', 0, 0, '-')"));
    cds->Refresh();
    ASSERT_TRUE(cds->Locate(S("VDD_CODE"), S("LOS")));
    EXPECT_EQ(cds->FieldByName(S("VDD_Rubriek"))->AsString(), S("-?-"));
}

TEST_F(EvaluatieformulierenTest, TestingAQuestionAndCopyingOne)
{
    TPersoneelTestForm* form = Open();
    ASSERT_NE(form, nullptr);
    TPersoneelTestVragenForm* vragen = Vragen(form, cFunctioneringsgesprek);
    ASSERT_NE(vragen, nullptr);
    TQumoClientDataSet* cds = vragen->CDSVragen();
    // A mandatory question with one answer: its first answer is selected
    // as it shows, so OK is there at once.
    ASSERT_TRUE(cds->Locate(S("VDD_CODE"), S("BELAST")));
    bool ok = false;
    int rij = -1;
    Modaldialogs::OnModalWindow<TTestVraagForm>([&](TTestVraagForm& dialog) {
        // The first answer is chosen once the shown list has settled.
        QElapsedTimer wacht;
        wacht.start();
        while (dialog.Frame()->LBMeerkeuze1()->currentRow() < 0 && wacht.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        rij = dialog.Frame()->LBMeerkeuze1()->currentRow();
        ok = dialog.BOK()->isEnabled();
        dialog.BOK()->click();
        // Never leave the test waiting on a dialog that did not accept.
        if (dialog.isVisible())
            dialog.BCancel()->click();
    });
    Trigger(vragen, "ATestVraag");
    EXPECT_EQ(rij, 0);
    EXPECT_TRUE(ok);
    // A mandatory open question: OK once the text is not blank.
    ASSERT_TRUE(cds->Locate(S("VDD_CODE"), S("TAAK")));
    bool okBlanco = true, okTekst = false;
    Modaldialogs::OnModalWindow<TTestVraagForm>([&](TTestVraagForm& dialog) {
        dialog.Frame()->MAntwoord()->setPlainText(S("   "));
        okBlanco = dialog.BOK()->isEnabled();
        dialog.Frame()->MAntwoord()->setPlainText(S("Goed"));
        okTekst = dialog.BOK()->isEnabled();
        dialog.BCancel()->click();
    });
    Trigger(vragen, "ATestVraag");
    EXPECT_FALSE(okBlanco);
    EXPECT_TRUE(okTekst);

    // The copy keeps the question but not its code and order.
    ASSERT_TRUE(cds->Locate(S("VDD_CODE"), S("STEUN")));
    Trigger(vragen, "AKopierenVraag");
    EXPECT_EQ(cds->State(), dsInsert);
    EXPECT_EQ(cds->FieldByName(S("VDD_CODE"))->AsString(), QString());
    EXPECT_TRUE(cds->FieldByName(S("VDD_VRAAG"))->IsNull());
    EXPECT_EQ(cds->FieldByName(S("VDD_CRITERIUM"))->AsInteger(), 2);
    EXPECT_EQ(cds->FieldByName(S("VDD_TYPEVRAAG"))->AsInteger(), 2);
    EXPECT_EQ(cds->FieldByName(S("VDD_FLAGS"))->AsInteger(), 8);
    EXPECT_EQ(cds->FieldByName(S("VDD_GROEP"))->AsString(), S("Ondersteuning"));
    cds->FieldByName(S("VDD_CODE"))->SetAsString(S("STEUN2"));
    cds->FieldByName(S("VDD_VRAAG"))->SetAsInteger(3);
    Trigger(vragen, "ABewaren");
    EXPECT_EQ(Rows(S("SELECT VDD_CRITERIUM, VDD_VRAAG, VDD_TYPEVRAAG, VDD_FLAGS, VDD_GROEP FROM EVALUATIEDEFINITIEDETAILS "
                     "WHERE VDD_CODE = 'STEUN2'")),
              QStringList{S("2|3|2|8|Ondersteuning")});
}

} // namespace
