// The contracts of a participant's enrolment on the demo school's centre
// (CVO Zonnedal), opened as the participant list's tab "Stages/Contracten":
// the department's code checks, a company's codes, the schedule copy, the
// active-company search, the mentor picker, the e-mail check, the staff
// limits and the print.

#include "Adultcoursestest.h"
#include "Frmbrowsevwoinstellingcursisten.h"
#include "Frmselbegeleider.h"
#include "Frmvwocursiststage.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Mainform.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QApplication>
#include <QToolButton>

namespace {

// These ids stand for rows the demo data must hold. cAydin is located as LL_ID in the participant
// list and expected back as LC_INUIT_FK and IU_ID, so for this participant the ids coincide. The
// search for active companies finds cBakkerij but not cDrukkerij, so the two are not
// interchangeable in the tests.
constexpr int cCentrum = 7701;
constexpr int cAydin = 97401;
constexpr int cBakkerij = 99601;
constexpr int cDrukkerij = 99602;

// Each test starts with Open(), which yields the contract form with its master lists set on the
// demo participant. From there a test works on CDSContract() directly: edits go through the
// dataset, so the form's field and post handlers run as they would for typed input, and Value()
// reads the stored row back.
class VwocursiststageTest : public TAdultcoursesTest
{
protected:
    VwocursiststageTest() : TAdultcoursesTest("VwocursiststageTest") {}

    // Creates the form together with the browsers it hangs under, then sets the masters from the
    // top down: first the centre, then the participant within it. A failed cast returns nullptr,
    // which is why callers assert on the result before using it; a failed Locate is reported, but
    // the form is still returned.
    TVWOCursistStageForm* Open()
    {
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, TVWOCursistStageForm::StaticClassName()); });
        auto* result = dynamic_cast<TVWOCursistStageForm*>(form);
        EXPECT_NE(result, nullptr);
        if (!result)
            return nullptr;
        TQumoForm* hoofd = result->GetMasterBrowserForm();
        // Climbs until a form has no master of its own, which is where the centre is chosen. The
        // participant list is fetched separately below as the direct master.
        while (hoofd && hoofd->GetMasterBrowserForm())
            hoofd = hoofd->GetMasterBrowserForm();
        if (auto* instellingen = dynamic_cast<TQumoDBForm*>(hoofd)) {
            EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cCentrum));
        }
        auto* lijst = dynamic_cast<TBrowseVWOInstellingCursistenForm*>(result->GetMasterBrowserForm());
        EXPECT_NE(lijst, nullptr);
        if (lijst) {
            EXPECT_TRUE(lijst->CDSBrowse()->Locate(S("LL_ID"), cAydin));
        }
        return result;
    }
};

TEST_F(VwocursiststageTest, TheDepartmentCodesAreCheckedInOrder)
{
    // The last case below uses RSZ code 011, which this row supplies.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (99690, 'RSZK', '011', 'Arbeiders')"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ds = form->CDSContract();
    ASSERT_TRUE(ds->Active());
    // The autumn contract first; the spring one the older module's demo
    // gave the same enrolment after it.
    ASSERT_EQ(ds->RecordCount(), 2);
    // The dataset must stand on contract 99601, because the edits act on the current row and the
    // other tests query that LC_ID after posting.
    ASSERT_EQ(ds->FieldByName(S("LC_ID"))->AsInteger(), 99601);
    const QString eerste = S("Indien paritair comitée of RSZ kengetal ingevuld is, moet NACE code 00000 zijn");
    const QString tweede =
        S("Indien paritair comitée niet gekend of 999 en RSZ kengetal is 000, mag de NACE code niet 00000 zijn.");
    // Code 999 counts as filled in for the first rule and as unknown for the second. So
    // 47110/999/000 gives the first message, while 00000/999/000 passes the first rule and is
    // stopped by the second. RSZ code 000 counts as not filled in: 47110 with an empty committee
    // and 000 is accepted.
    const struct
    {
        const char* Nace;
        const char* Paritair;
        const char* Rsz;
        QString Fout;
    } cases[] = {
        {"00000", "", "000", tweede},
        {"47110", "", "000", QString()},
        {"47110", "112", "000", eerste},
        {"47110", "999", "000", eerste},
        {"00000", "999", "000", tweede},
        {"00000", "112", "011", QString()},
    };
    for (const auto& c : cases) {
        // Edit and Cancel enclose each case, so it begins from the stored row and nothing typed
        // for one case reaches the next.
        ds->Edit();
        ds->FieldByName(S("LC_NACE_FKP"))->SetAsLargeInt(Code("NACE", c.Nace));
        ds->FieldByName(S("LC_PARITAIRCOMITEE"))->SetAsString(S(c.Paritair));
        ds->FieldByName(S("LC_RSZKENGETAL_FKP"))->SetAsLargeInt(Code("RSZK", c.Rsz));
        // Stays empty when CheckCodes() does not throw, which matches the QString() of the
        // accepted cases.
        QString fout;
        try {
            form->CheckCodes();
        } catch (const Exception& e) {
            fout = e.Message();
        }
        EXPECT_EQ(fout, c.Fout) << c.Nace << "/" << c.Paritair << "/" << c.Rsz;
        ds->Cancel();
    }
    // A refused post keeps the row as typed.
    ds->Edit();
    ds->FieldByName(S("LC_NACE_FKP"))->SetAsLargeInt(Code("NACE", "00000"));
    ds->FieldByName(S("LC_PARITAIRCOMITEE"))->SetAsString(QString());
    EXPECT_ANY_THROW(ds->Post());
    EXPECT_EQ(ds->State(), dsEdit);
    ds->Cancel();
}

TEST_F(VwocursiststageTest, AChosenCompanyCopiesItsCodesAndFiltersTheProjects)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ds = form->CDSContract();
    ds->Edit();
    // Both values differ on purpose from the company's own 112 and 00000; otherwise the checks
    // below would pass even if nothing were copied. The copy happens as soon as LC_BEDRIJF_FK is
    // set, before any post.
    ds->FieldByName(S("LC_PARITAIRCOMITEE"))->SetAsString(S("118"));
    ds->FieldByName(S("LC_NACE_FKP"))->SetAsLargeInt(Code("NACE", "47110"));
    ds->FieldByName(S("LC_BEDRIJF_FK"))->SetAsInteger(cDrukkerij);
    EXPECT_EQ(ds->FieldByName(S("LC_PARITAIRCOMITEE"))->AsString(), S("112"));
    EXPECT_EQ(ds->FieldByName(S("LC_NACE_FKP"))->AsLargeInt(), Code("NACE", "00000"));
    EXPECT_EQ(ds->FieldByName(S("LC_RSZKENGETAL_FKP"))->AsLargeInt(), Code("RSZK", "000"));
    EXPECT_TRUE(form->CDSProjecten()->Filtered());
    EXPECT_EQ(form->CDSProjecten()->Filter(), S("(PJ_BEDRIJF_FK=%1)").arg(cDrukkerij));
    ds->Cancel();

    // The active companies only while searching with the box ticked.
    ASSERT_TRUE(form->AlleenActief()->isChecked());
    // The box stays ticked through both calls, so the argument alone decides whether the company
    // cDrukkerij is hidden.
    form->ActieveBedrijven(true);
    EXPECT_TRUE(form->CDSBedrijven()->Locate(S("BD_ID"), cBakkerij));
    EXPECT_FALSE(form->CDSBedrijven()->Locate(S("BD_ID"), cDrukkerij));
    form->ActieveBedrijven(false);
    EXPECT_TRUE(form->CDSBedrijven()->Locate(S("BD_ID"), cDrukkerij));
}

TEST_F(VwocursiststageTest, MondayIsCopiedToOtherDaysClearingWhatMondayLacks)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ds = form->CDSContract();
    ds->Edit();
    // Tuesday gets a second start that Monday lacks, to show that the copy clears it. Thursday
    // gets a time of its own, to show that a day outside the mask is left alone.
    ds->FieldByName(S("LC_ROOSTERDIVAN2"))->SetAsString(S("13:00"));
    ds->FieldByName(S("LC_ROOSTERDOVAN1"))->SetAsString(S("07:00"));
    ds->Post();
    // Monday to Tuesday and Wednesday (bits 2 and 3).
    form->KopieerUurrooster(1, quint8((1 << 2) | (1 << 3)));
    // The row was posted just before, so this state shows that the copy itself puts the contract
    // in edit. It does not post: the caller still has to. Days count from Monday as 1, and bit n
    // of the mask is day n, so Tuesday and Wednesday make 4 + 8 = 12.
    EXPECT_EQ(ds->State(), dsEdit);
    for (const char* dag : {"DI", "WO"}) {
        EXPECT_EQ(ds->FieldByName(S("LC_ROOSTER%1VAN1").arg(S(dag)))->AsString(), S("08:00")) << dag;
        EXPECT_EQ(ds->FieldByName(S("LC_ROOSTER%1TOT1").arg(S(dag)))->AsString(), S("12:00")) << dag;
        EXPECT_TRUE(ds->FieldByName(S("LC_ROOSTER%1VAN2").arg(S(dag)))->AsString().isEmpty()) << dag;
    }
    // Thursday would be bit 4, which is not set, so its 07:00 survives.
    EXPECT_EQ(ds->FieldByName(S("LC_ROOSTERDOVAN1"))->AsString(), S("07:00"));
    ds->Post();
    EXPECT_EQ(Value(S("SELECT LC_ROOSTERWOTOT1 FROM LEERLINGCONTRACT WHERE LC_ID = 99601")).toString(), S("12:00"));
}

TEST_F(VwocursiststageTest, TheMentorPickerWritesTheChosenRow)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ds = form->CDSContract();
    // The picker shows modally: the user picks Tim Maes and presses OK.
    QStringList rijen;
    // KiesMentor() does not return until the picker closes, so the answer has to come from a timer
    // running in the dialog's own event loop. It must be started before the call, and it ticks
    // every 5 ms until the active modal window is the picker.
    QTimer kiezer;
    kiezer.setInterval(5);
    QObject::connect(&kiezer, &QTimer::timeout, [&] {
        if (auto* dialog = dynamic_cast<TSelectbegeleiderForm*>(QApplication::activeModalWidget())) {
            // Stopped first, so that no later tick answers the dialog a second time.
            kiezer.stop();
            rijen << dialog->SelectedBegeleider();
            dialog->SetSelectedBegeleider(S("Tim Maes"));
            dialog->SetModalResult(mrOk);
        }
    });
    kiezer.start();
    form->KiesMentor();
    // The current mentor was preselected.
    EXPECT_EQ(rijen, QStringList{S("Rita Maes")});
    // No Edit() was called here: accepting the picker opens the row for editing, then fills name,
    // telephone and mail together.
    EXPECT_EQ(ds->State(), dsEdit);
    EXPECT_EQ(ds->FieldByName(S("LC_MENTOR"))->AsString(), S("Tim Maes"));
    EXPECT_EQ(ds->FieldByName(S("LC_MENTORTEL"))->AsString(), S("0477 11 22 33"));
    EXPECT_EQ(ds->FieldByName(S("LC_MENTORMAIL"))->AsString(), S("tim@bakkerijzonnedal.be"));
    ds->Post();
    EXPECT_EQ(Value(S("SELECT LC_MENTOR FROM LEERLINGCONTRACT WHERE LC_ID = 99601")).toString(), S("Tim Maes"));

    // A company that is not in the list is named.
    ds->Edit();
    // Company 424242 is unknown, so KiesMentor() must throw before it shows the picker. The timer
    // has stopped by now, and nothing would answer a dialog that did open.
    ds->FieldByName(S("LC_BEDRIJF_FK"))->SetAsInteger(424242);
    FDialogs.Clear();
    EXPECT_ANY_THROW(form->KiesMentor());
    ds->Cancel();
}

TEST_F(VwocursiststageTest, AnInvalidEmailIsRefusedAndTheStaffLimitGoesAfterAPost)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ds = form->CDSContract();
    ds->Edit();
    // The address is checked when the field is set, not at the post, so the refusal comes while
    // the row is still being edited.
    EXPECT_ANY_THROW(ds->FieldByName(S("LC_BEGELEIDERMAIL1"))->SetAsString(S("els@")));
    EXPECT_NO_THROW(ds->FieldByName(S("LC_BEGELEIDERMAIL1"))->SetAsString(S("els@bakkerijzonnedal.be")));
    // The limit is set while the contract is in edit; the post below must bring it back to 0.
    form->SetFilterPersoneel(28);
    EXPECT_EQ(form->FilterPersoneel(), 28);
    EXPECT_TRUE(form->CDSPersoneel()->Filtered());
    ds->Post();
    EXPECT_EQ(form->FilterPersoneel(), 0);
    EXPECT_EQ(Value(S("SELECT LC_BEGELEIDERMAIL1 FROM LEERLINGCONTRACT WHERE LC_ID = 99601")).toString(),
              S("els@bakkerijzonnedal.be"));
}

TEST_F(VwocursiststageTest, ANewContractTakesTheDefaultsAndThePrintTheEnrolment)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ds = form->CDSContract();
    // The defaults are filled in by Append() itself, including the link to the participant chosen
    // in Open(). The new row is cancelled, so the print that follows works from the stored
    // contracts.
    ds->Append();
    EXPECT_EQ(ds->FieldByName(S("LC_VLAGGEN"))->AsInteger(), 0);
    EXPECT_EQ(ds->FieldByName(S("LC_INUIT_FK"))->AsInteger(), cAydin);
    EXPECT_FALSE(ds->FieldByName(S("LC_SOORTCONTRACT_FKP"))->IsNull());
    EXPECT_EQ(ds->FieldByName(S("LC_NACE_FKP"))->AsLargeInt(), Code("NACE", "00000"));
    ds->Cancel();

    QTemporaryDir dir;
    QStringList params;
    // Catches the parameters as NAME=value strings on their way to the report. The handler refers
    // to a local list, so it is detached again right after the export.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    const QString pdf = dir.filePath(S("contract.pdf"));
    form->ReportExport(S("Overzicht contracten leerling"), S("PDF"), pdf, false);
    form->OnGetPrintParams = nullptr;
    EXPECT_TRUE(params.contains(S("IU_ID=%1").arg(cAydin))) << params.join(u',').toStdString();
    EXPECT_TRUE(params.contains(S("LL_ID=%1").arg(cAydin))) << params.join(u',').toStdString();
    const QString tekst = Pdftext::Text(pdf);
    // The shipped layout: the company and the mentor of the contract.
    for (const char* verwacht : {"Overzicht contracten", "Bakkerij Zonnedal", "Rita Maes"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
}

} // namespace
