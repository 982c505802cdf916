// The award of study certificates per training variant at the demo centre
// "CVO Heuvelland" (work date 17/12/2026): the training variant 95301 with
// its classes of 2026-2027 NT2-A1-DO (ends 28/01/2027), NT2-A1-VR (ends
// 18/06/2027) and NT2-A1-MA (ends 25/01/2027). The class end-date filter,
// job 334's values per step (the ticked classes at prepare, an empty text
// at execute, a null value at clean), the print of the ticked rows with a
// certificate and the dialog for the first only, and the kept settings.

#include "Frmvwogetuigschriftperopleiding.h"
#include "Regadultcourses.h"
#include "Studiebewijzenfixture.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "adultcourses/Vwogetuiginggroepjobs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "report/Reportoutput.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Mainform.h"

#include <QAction>
#include <QCheckBox>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using TForm = TVWOGetuigschriftPerOpleidingForm;
using Vwogetuigschriftperopleiding::KlasZichtbaar;

// The two constants hold the same number for different keys: this one is located as IS_ID in the
// master list, the next one is chosen in LUOpleiding.
constexpr int cCentrum = 95301;
constexpr int cOpleiding = 95301;

// Stands in for the report devices, so a print ends here as a recorded entry. Print() returns
// true, which lets the screen carry on as after a successful print.
class TPrinter : public TReportDevices
{
public:
    bool Print(const TPreparedReport&, const TPrintOptions& options) override
    {
        Dialoog << options.ShowPrinterSetup;
        return true;
    }
    QWidget* Preview(const TPreparedReport&, QWidget*) override { return nullptr; }
    QString DefaultPrinterName() const override { return QStringLiteral("Testprinter"); }
    QStringList PrinterNames() const override { return {QStringLiteral("Testprinter")}; }
    // One entry for each Print() call, in call order, so the length also tells how many reports
    // were printed.
    QList<bool> Dialoog;
};

// Runs the screen against the embedded server with job 334 wrapped in a recorder. The real steps
// still do their work, so a test can check both the values that were sent and what ended up in the
// database.
class VwogetuigschriftPerOpleidingTest : public TModuleTest
{
protected:
    VwogetuigschriftPerOpleidingTest() : TModuleTest("VwogetuigschriftPerOpleidingTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Vwogetuiginggroepjobs::RegisterVwogetuiginggroepJobs(FServer.Server());
        // The real handler has to be registered before it can be fetched here. The lambdas below
        // capture this copy by value, because they run long after SetUp() has returned.
        const TServerJobHandler echt = FServer.Server().JobHandler(Vwogetuiginggroepjobs::JobGetuigschriftenInGroep);
        TServerJobHandler opgenomen = echt;
        // Each wrapper records the step and its data before it forwards the call, so a step that
        // throws is still in the list.
        opgenomen.Prepare = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << S("prepare");
            FWaarden << data;
            echt.Prepare(session, jobID, data);
        };
        opgenomen.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << S("execute");
            FWaarden << data;
            // The result of the real step is passed back, so the session sees the same outcome as
            // without the recorder.
            return echt.Execute(session, jobID, data);
        };
        opgenomen.Clean = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << S("clean");
            FWaarden << data;
            echt.Clean(session, jobID, data);
        };
        // Registering under the same job number puts the recording handler in the place of the
        // real one, which is then reached only through the captured copy.
        FServer.Server().RegisterJobHandler(Vwogetuiginggroepjobs::JobGetuigschriftenInGroep, opgenomen);
        Regadultcourses::RegisterForms(FormManager());
        ASSERT_TRUE(Studiebewijzenfixture::Laad([this](const QString& sql) { Exec(sql); }));
        Appqumoglue::MaybeInitAppPrint();
        // The earlier devices are remembered for TearDown(). FPrinter is a member of the fixture
        // and must not stay installed after the fixture is destroyed.
        FVorige = Reportoutput::Devices();
        Reportoutput::SetDevices(&FPrinter);
    }

    void TearDown() override
    {
        // Deleting a form can change the manager's list and can take other forms with it. Hence
        // the copy with QPointer: a form that is already gone reads as null, and deleting null
        // does nothing.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        Reportoutput::SetDevices(FVorige);
        TModuleTest::TearDown();
    }

    // Puts the master list on the centre first and then chooses the training. Returns null when
    // the menu gives no such form, so callers assert on the result before using it.
    TForm* Open()
    {
        auto* form = OpenFromMenu<TForm>();
        if (!form)
            return nullptr;
        if (auto* lijst = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm())) {
            EXPECT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), cCentrum));
        }
        form->findChild<TQumoLookupEdit*>(S("LUOpleiding"))->SetLookupID(cOpleiding);
        return form;
    }

    // Reads the codes in the order of the dataset and through the filter in force at that moment.
    // It leaves the cursor at the end, so code that needs a certain row has to locate it
    // afterwards.
    static QStringList Klassen(TForm* form)
    {
        QStringList codes;
        TQumoClientDataSet* ds = form->CDSKlassenInOpleiding();
        for (ds->First(); !ds->Eof(); ds->Next())
            codes << ds->FieldByName(S("VWK_CODE"))->AsString();
        return codes;
    }

    // A tick is the text "+" in VWK_SELECTED, written through Edit and Post like any other field
    // change. The method returns void because ASSERT_TRUE can only be used in such a function.
    static void VinkKlas(TForm* form, int klas)
    {
        TQumoClientDataSet* ds = form->CDSKlassenInOpleiding();
        ASSERT_TRUE(ds->Locate(S("VWK_ID"), klas)) << klas;
        ds->Edit();
        ds->FieldByName(S("VWK_SELECTED"))->SetAsString(S("+"));
        ds->Post();
    }

    // FStappen and FWaarden grow together: FWaarden[i] is the data that came with step
    // FStappen[i].
    QStringList FStappen;
    QList<QVariant> FWaarden;
    QTemporaryDir FDir;
    TPrinter FPrinter;
    TReportDevices* FVorige = nullptr;
};

TEST(VwogetuigschriftPerOpleidingRules, TheClassEndDateFilterNeedsBothDates)
{
    const QDate jan(2027, 1, 1), eindJan(2027, 1, 31);
    // With one bound empty the filter does not apply: 18/06/2027 stays visible beside a lone start
    // of 01/01/2027, and also beside a lone end of 31/01/2027.
    EXPECT_TRUE(KlasZichtbaar(QDate(2027, 6, 18), jan, QDate()));
    EXPECT_TRUE(KlasZichtbaar(QDate(2027, 6, 18), QDate(), eindJan));
    EXPECT_TRUE(KlasZichtbaar(QDate(2027, 1, 1), jan, eindJan)) << "both ends included";
    EXPECT_TRUE(KlasZichtbaar(QDate(2027, 1, 31), jan, eindJan));
    // One day past either bound is enough to hide the class: 01/02/2027 here, 31/12/2026 in the
    // next check.
    EXPECT_FALSE(KlasZichtbaar(QDate(2027, 2, 1), jan, eindJan));
    EXPECT_FALSE(KlasZichtbaar(QDate(2026, 12, 31), jan, eindJan));
}

TEST_F(VwogetuigschriftPerOpleidingTest, TheTickedClassesArePreparedAwardedAndPrinted)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: Toekennen studiebewijzen per opleiding"));
    // Kept as the reference for the check with one date, which compares the whole list, order
    // included.
    const QStringList alle = Klassen(form);
    for (const char* code : {"NT2-A1-DO", "NT2-A1-MA", "NT2-A1-VR"})
        EXPECT_TRUE(alle.contains(S(code))) << code;
    EXPECT_FALSE(alle.contains(S("NT2-A1-DI"))) << "a class of 2025-2026";
    EXPECT_EQ(form->Tabs()->count(), 1) << "no participants tab yet";
    // One date only: every class; both: the classes ending between them.
    form->findChild<TQumoDBDateEdit*>(S("DEKlasVan"))->SetDate(QDate(2027, 1, 1));
    EXPECT_EQ(Klassen(form), alle);
    form->findChild<TQumoDBDateEdit*>(S("DEKlasTot"))->SetDate(QDate(2027, 1, 31));
    const QStringList januari = Klassen(form);
    EXPECT_TRUE(januari.contains(S("NT2-A1-DO")));
    EXPECT_TRUE(januari.contains(S("NT2-A1-MA")));
    EXPECT_FALSE(januari.contains(S("NT2-A1-VR"))) << "ends in June";
    TQumoClientDataSet* klassen = form->CDSKlassenInOpleiding();
    // Goes beyond the named classes: each row left by the filter must end in month 1.
    for (klassen->First(); !klassen->Eof(); klassen->Next())
        EXPECT_EQ(klassen->FieldByName(S("VWK_TOT"))->AsDate().month(), 1);
    EXPECT_FALSE(Enabled(form, "AVoorbereiden")) << "no class ticked";
    VinkKlas(form, 97301);
    VinkKlas(form, 97311);
    // The ids are joined by a comma without a space. The same text must arrive as the second value
    // of the prepare step.
    EXPECT_EQ(form->AangevinkteKlassen(), S("97301,97311"));
    form->findChild<QRadioButton*>(S("RBNa1"))->setChecked(true);
    EXPECT_EQ(form->findChild<QRadioButton*>(S("RBNa1"))->text(), S("Net toegekende studiebewijzen afdrukken"));
    Trigger(form, "AVoorbereiden");
    // Preparing runs one step only. The award and the cleaning wait for their own actions.
    ASSERT_EQ(FStappen, QStringList{S("prepare")});
    QVariantList w = FWaarden[0].toList();
    ASSERT_EQ(w.size(), 6);
    EXPECT_EQ(w[0].toInt(), cCentrum);
    EXPECT_EQ(w[1].toString(), S("97301,97311"));
    EXPECT_EQ(w[2].toInt(), -1);
    // The number follows the chosen radio button: RBNa1 gives 1.
    EXPECT_EQ(w[4].toInt(), 1);
    EXPECT_FALSE(w[5].toBool());
    EXPECT_EQ(form->Tabs()->currentWidget()->objectName(), S("TSCursisten"));
    // The partial kinds of both classes' passed participants.
    EXPECT_EQ(form->CDSRijen()->RecordCount(), 12);
    // The overview and the sign-off list print the rows of the job.
    for (const char* rapport : {"Overzicht", "Aftekenlijst certificaten"}) {
        // The file is named after the report, which is how Overzicht.pdf can be read again after
        // the loop.
        const QString pdf = FDir.filePath(S("%1.pdf").arg(S(rapport)));
        form->ReportExport(S(rapport), S("PDF"), pdf, false);
        const QString tekst = Pdftext::Text(pdf);
        EXPECT_TRUE(tekst.contains(S("Peeters An"))) << rapport << tekst.toStdString();
    }
    EXPECT_TRUE(Pdftext::Text(FDir.filePath(S("Overzicht.pdf"))).contains(S("Overzicht studiebewijzen per opleiding")));

    TQumoClientDataSet* rijen = form->CDSRijen();
    bool gevonden = false;
    for (rijen->First(); !rijen->Eof() && !gevonden; rijen->Next())
        gevonden = rijen->FieldByName(S("J_INTEGER1"))->AsInteger() == 97392;
    // The for statement calls Next() once more after the hit, before it tests gevonden. With the
    // hit on row 3 the cursor stands on row 4, and Prior() brings it back to row 3.
    rijen->Prior();
    ASSERT_TRUE(gevonden);
    rijen->Edit();
    rijen->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
    rijen->Post();
    // The second tick goes to the neighbouring row, so two rows of the twelve are ticked.
    rijen->Next();
    rijen->Edit();
    rijen->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
    rijen->Post();
    Trigger(form, "AToekennen");
    EXPECT_EQ(FDialogs.Texts().join(u'|'), QString());
    ASSERT_EQ(FStappen, (QStringList{S("prepare"), S("execute")}));
    w = FWaarden[1].toList();
    // The type is checked apart from the text, because a null QVariant also converts to an empty
    // string. Only this line tells an empty text from a null value.
    EXPECT_EQ(w[1].typeId(), QMetaType::QString);
    EXPECT_EQ(w[1].toString(), QString()) << "an empty text at execute";
    // Reads the result from the database: exactly two certificates for enrolment 97322 with bit 8
    // set, one for each ticked row.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOGETUIGSCHRIFT WHERE VGT_INUIT_FK = 97322 AND (VGT_FLAGS & 8) = 8 "
                      "AND VGT_VWOATTEST_FK IN (97302, 97303)"))
                  .toInt(),
              2);
    // Two entries for two ticked rows: the first print asks for the printer setup, the second goes
    // without.
    EXPECT_EQ(FPrinter.Dialoog, (QList<bool>{true, false}));

    Trigger(form, "ALeegmaken");
    ASSERT_EQ(FStappen.size(), 3);
    EXPECT_EQ(FStappen[2], S("clean"));
    EXPECT_TRUE(FWaarden[2].isNull());
    // Clearing takes the participants tab away again, back to the single tab of the start.
    EXPECT_EQ(form->Tabs()->count(), 1);
    EXPECT_EQ(form->CDSKlassenInOpleiding()->GetCheckedCount(), 0) << "the ticks cleared";
}

TEST_F(VwogetuigschriftPerOpleidingTest, TheKeptTicksAndChoiceComeBack)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    // The choices are a mix of on and off, so a form that came back with all boxes equal would
    // fail.
    form->findChild<QCheckBox*>(S("CBDeelcert"))->setChecked(false);
    form->findChild<QCheckBox*>(S("CBAndere"))->setChecked(true);
    form->findChild<QCheckBox*>(S("CBVoorlopig"))->setChecked(true);
    form->findChild<QCheckBox*>(S("CBFinancierbaar"))->setChecked(true);
    form->findChild<QRadioButton*>(S("RBNa3"))->setChecked(true);
    // CloseForm() may already destroy the form. The QPointer is null in that case and the delete
    // below does nothing.
    QPointer<TForm> oud = form;
    EXPECT_TRUE(form->CloseForm());
    delete oud.data();
    // The first form is gone by now, so the values checked below cannot come from its live
    // controls.
    TForm* again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->findChild<QCheckBox*>(S("CBDeelcert"))->isChecked());
    EXPECT_TRUE(again->findChild<QCheckBox*>(S("CBAndere"))->isChecked());
    EXPECT_TRUE(again->findChild<QCheckBox*>(S("CBVoorlopig"))->isChecked());
    EXPECT_FALSE(again->findChild<QCheckBox*>(S("CBFinancierbaar"))->isChecked()) << "not kept";
    EXPECT_EQ(again->NaToekennen(), 3);
}

} // namespace
