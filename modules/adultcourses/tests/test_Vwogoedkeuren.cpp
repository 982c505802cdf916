// The approval of enrolments on the demo school's centre (CVO Zonnedal),
// opened through the form manager with the institution list it follows:
// the fetch and its parameters, the controls' rules, ticking and approving
// one or two lines, the question, and the server's flags afterwards.

#include "Frmvwocursisteningeschrevenviaweb.h"
#include "Regadultcourses.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "comn/Cliconf.h"
#include "rtl/Inifiles.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Mainform.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

constexpr int cCentrum = 7701;

// Drives the screen through its own controls and reads the outcome twice: from the client dataset
// for what the user sees, and through Flags() for what reached the server.
class VwogoedkeurenTest : public TModuleTest
{
protected:
    VwogoedkeurenTest() : TModuleTest("VwogoedkeurenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Regadultcourses::RegisterForms(FormManager());
    }

    void TearDown() override
    {
        // The forms are collected first, since deleting them while walking the manager's own list
        // could change that list. An entry whose form went along with another one is null by its
        // turn.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        TModuleTest::TearDown();
    }

    // Creates the screen together with the list it follows and shows it, all inside one RunAction
    // call. A wrong or missing form fails the check and gives null, so each test asserts on the
    // result.
    TVWOCursistenIngeschrevenViaWebForm* Open()
    {
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] {
            form = Mgrdock::NewQumoFormWithBrowser(nullptr, TVWOCursistenIngeschrevenViaWebForm::StaticClassName());
            form->show();
        });
        auto* result = dynamic_cast<TVWOCursistenIngeschrevenViaWebForm*>(form);
        EXPECT_NE(result, nullptr);
        // The lookup may hold the centre already through the list. It is set only when it differs.
        if (result && result->Instelling()->GetLookupID() != cCentrum)
            result->Instelling()->SetLookupID(cCentrum);
        return result;
    }

    // Keeps the row order, so the expected lists below also check the sorting by name. The cursor
    // goes back to the first row afterwards.
    static QStringList Namen(TDataSet& dataSet)
    {
        QStringList namen;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            namen << dataSet.FieldByName(S("LL_NAAM"))->AsString();
        dataSet.First();
        return namen;
    }

    // Ticks the row of the participant, as a click in the check column does.
    static void Vink(TQumoClientDataSet* ds, const char* naam, bool aan)
    {
        // The row is found by surname and must be in the current view. A row hidden by a filter
        // needs that filter off first.
        ASSERT_TRUE(ds->Locate(S("LL_NAAM"), S(naam)));
        ds->Edit();
        ds->FieldByName(S("SELECTIE"))->SetAsString(aan ? S("+") : S("-"));
        ds->Post();
    }

    // Asks the database itself and not the dataset, so ticks that were not sent yet do not show
    // here.
    int Flags(int loopbaan)
    {
        return Value(S("SELECT VL_FLAGS FROM VWOLOOPBAAN WHERE VL_ID = %1").arg(loopbaan)).toInt();
    }
};

TEST_F(VwogoedkeurenTest, TheFetchReadsTheWebEnrolmentsNotApprovedYetAndLocksTheChoices)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // The school year of the work date and its extended end.
    EXPECT_EQ(form->Van()->Date(), QDate(2026, 9, 1));
    EXPECT_EQ(form->Tot()->Date(), QDate(2027, 8, 31));
    EXPECT_FALSE(form->KlasFilter()->isChecked());
    EXPECT_FALSE(form->Klas()->isEnabled());
    EXPECT_TRUE(form->NietGoedgekeurd()->isChecked());
    EXPECT_TRUE(form->ViaWeb()->isChecked());
    ASSERT_TRUE(form->BOphalen()->isEnabled());
    EXPECT_FALSE(form->BGoedkeuren()->isEnabled());

    form->BOphalen()->click();
    TQumoClientDataSet* ds = form->CDSCursisten();
    ASSERT_TRUE(ds->Active());
    EXPECT_EQ(Namen(*ds), (QStringList{S("Elst"), S("Geerts"), S("Indekeu")}));
    // The flag follows the choice of enrolments: 131072 with ViaWeb ticked, and 0 further down
    // once Gewoon is ticked.
    EXPECT_EQ(ds->ParamByName(S("VlagWebinschrijving"))->Value().toInt(), 131072);
    EXPECT_EQ(ds->ParamByName(S("VlagNietMelden"))->Value().toInt(), 16);
    // No class is chosen, which is sent as -1. With the class filter on, the id of the class takes
    // its place.
    EXPECT_EQ(ds->ParamByName(S("VWK_ID"))->Value().toInt(), -1);
    EXPECT_EQ(ds->ParamByName(S("BEGINDATUM"))->Value().toDate(), QDate(2026, 9, 1));
    EXPECT_EQ(ds->FieldByName(S("IS_ID"))->AsInteger(), cCentrum);
    // One button does both jobs and its text tells which comes next. Clicks therefore alternate
    // between fetching and emptying throughout these tests.
    EXPECT_EQ(form->BOphalen()->text(), S("L&eegmaken"));
    EXPECT_FALSE(form->NietGoedgekeurd()->isEnabled());
    EXPECT_FALSE(form->ViaWeb()->isEnabled());

    // "L&eegmaken" frees the choices; the ordinary enrolments tick "Nog
    // niet goedgekeurd", which cannot be unticked then.
    form->BOphalen()->click();
    EXPECT_FALSE(ds->Active());
    EXPECT_EQ(form->BOphalen()->text(), S("Op&halen"));
    // Unticked on purpose just before Gewoon is ticked, so the check after it shows that Gewoon
    // forces the tick back on.
    form->NietGoedgekeurd()->setChecked(false);
    form->Gewoon()->setChecked(true);
    EXPECT_TRUE(form->NietGoedgekeurd()->isChecked());
    EXPECT_FALSE(form->NietGoedgekeurd()->isEnabled());
    form->BOphalen()->click();
    EXPECT_EQ(ds->ParamByName(S("VlagWebinschrijving"))->Value().toInt(), 0);
    EXPECT_EQ(Namen(*ds), (QStringList{S("Jonckheere"), S("Lenaerts")}));

    // Without "Datum inschrijving" the school year is taken; with it but
    // both dates empty nothing can be fetched.
    form->BOphalen()->click();
    form->DatumInschrijving()->setChecked(false);
    EXPECT_TRUE(form->Van()->text().isEmpty());
    EXPECT_TRUE(form->BOphalen()->isEnabled());
    form->BOphalen()->click();
    EXPECT_EQ(ds->ParamByName(S("EINDDATUM"))->Value().toDate(), QDate(2027, 8, 31));
    form->BOphalen()->click();
    // Ticking the box again does not bring the old dates back. Both stay empty, and that blocks
    // the fetch.
    form->DatumInschrijving()->setChecked(true);
    EXPECT_FALSE(form->BOphalen()->isEnabled());
}

TEST_F(VwogoedkeurenTest, TheClassNarrowsTheListAndMustBeChosenWhenTicked)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->KlasFilter()->setChecked(true);
    EXPECT_TRUE(form->Klas()->isEnabled());
    // The filter is on without a class, so the button stays disabled until one is chosen.
    EXPECT_FALSE(form->BOphalen()->isEnabled());
    ASSERT_TRUE(form->CDSKlassen()->Active());
    form->Klas()->SetLookupID(7704); // Spanish 2026-2027: Elst follows NT2
    ASSERT_TRUE(form->BOphalen()->isEnabled());
    form->BOphalen()->click();
    // The class travels as a parameter of the fetch, so the server narrows the list and no local
    // filter is involved.
    EXPECT_EQ(form->CDSCursisten()->ParamByName(S("VWK_ID"))->Value().toInt(), 7704);
    EXPECT_EQ(form->CDSCursisten()->RecordCount(), 0);
    form->BOphalen()->click();
    // All three web enrolments belong to class 7703, so the narrowed list equals the one without a
    // class.
    form->Klas()->SetLookupID(7703);
    form->BOphalen()->click();
    EXPECT_EQ(Namen(*form->CDSCursisten()), (QStringList{S("Elst"), S("Geerts"), S("Indekeu")}));
}

TEST_F(VwogoedkeurenTest, OneTickedLineIsApprovedWithoutAQuestion)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->BOphalen()->click();
    TQumoClientDataSet* ds = form->CDSCursisten();
    Vink(ds, "Geerts", true);
    // Ticked and unticked again: nothing to approve.
    Vink(ds, "Elst", true);
    Vink(ds, "Elst", false);
    // Forgets earlier dialogs, so the next check speaks only about the click on the approve
    // button.
    FDialogs.Clear();
    form->BGoedkeuren()->click();
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Flags(97407) & 16, 0);
    // Approving takes away bit 16 and leaves the rest: the value that remains is 8, and 8 & 16 is
    // 0.
    EXPECT_EQ(Flags(97407), 8);
    // Elst was ticked and unticked again, so bit 16 is still set there.
    EXPECT_EQ(Flags(97405) & 16, 16);
    // Fetched again: the approved line is gone.
    EXPECT_EQ(Namen(*ds), (QStringList{S("Elst"), S("Indekeu")}));
    // A busy cursor set during the approval must have been restored by now.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(VwogoedkeurenTest, TwoLinesAreApprovedAfterTheQuestionNamingTwo)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->BOphalen()->click();
    TQumoClientDataSet* ds = form->CDSCursisten();
    Vink(ds, "Elst", true);
    Vink(ds, "Indekeu", true);
    // "No" keeps them pending and changes nothing on the server.
    FDialogs.ExpectQuestion(mrNo, S("U staat op het punt om 2 inschrijvingen goed te keuren.\r\nBent U zeker?"));
    form->BGoedkeuren()->click();
    EXPECT_EQ(Flags(97405) & 16, 16);
    // After "No" both marks stay behind as pending changes in the dataset. The next click starts
    // from these two, which is why the untick below has to remove one.
    EXPECT_EQ(ds->ChangeCount(), 2);
    // Unticking one of them takes its change back: one left, no question.
    Vink(ds, "Indekeu", false);
    FDialogs.Clear();
    form->BGoedkeuren()->click();
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Flags(97405) & 16, 0);
    // Indekeu lost its mark before the second click, so only Elst was sent.
    EXPECT_EQ(Flags(97409) & 16, 16);

    // All of what is left, with the list filtered: the question says so.
    form->Gewoon()->setChecked(false);
    // The approval left a freshly fetched list, so the first click empties it and the second one
    // fetches with the changed choice.
    form->BOphalen()->click();
    form->BOphalen()->click();
    ds->SetFilter(S("LL_NAAM = 'Geerts'"));
    ds->SetFiltered(true);
    form->BAlles()->click();
    Vink(ds, "Geerts", true);
    // Indekeu is hidden by the filter and could not be located. The filter goes off for this one
    // tick and on again, so that a ticked row is out of sight when the question comes.
    ds->SetFiltered(false);
    Vink(ds, "Indekeu", true);
    ds->SetFiltered(true);
    // The 2 counts the hidden row as well: Geerts is shown, Indekeu is not, and both are approved
    // below.
    FDialogs.ExpectQuestion(mrYes, S("U heeft gegevens weggefilterd uit dit overzicht.\r\nU staat op het punt om 2"));
    form->BGoedkeuren()->click();
    EXPECT_EQ(Flags(97407) & 16, 0);
    EXPECT_EQ(Flags(97409) & 16, 0);
    EXPECT_EQ(form->CDSCursisten()->RecordCount(), 0);
}

TEST_F(VwogoedkeurenTest, TheSettingsKeepTheDatesAsDayNumbersAndTheInstitution)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->Van()->SetDate(QDate(2026, 10, 1));
    form->Tot()->SetDate(QDate(2026, 12, 31));
    form->SaveFormSettings();
    {
        // Reads the file that SaveFormSettings() has just written. The braces end the life of this
        // reader before the form restores its settings.
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        const QString section = form->ClassName();
        // Day numbers count from 30/12/1899: 01/10/2026 is 46296, and 31/12/2026 lies 91 days
        // later at 46387.
        EXPECT_EQ(ini.ReadInteger(section, S("DatumVan"), 0), 46296);
        EXPECT_EQ(ini.ReadInteger(section, S("DatumTot"), 0), 46387);
        EXPECT_EQ(ini.ReadInteger(section, S("Instelling"), 0), cCentrum);
    }
    // Moves the date away from the saved one, so the check after the restore cannot pass on the
    // value that was still in the control.
    form->Van()->SetDate(QDate(2026, 9, 1));
    form->RestoreFormSettings();
    EXPECT_EQ(form->Van()->Date(), QDate(2026, 10, 1));
    EXPECT_EQ(form->Tot()->Date(), QDate(2026, 12, 31));
}

TEST_F(VwogoedkeurenTest, ThePrintCarriesTheInstitutionDatesAndFlag)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->BOphalen()->click();
    QTemporaryDir dir;
    QStringList params;
    // The hook copies the parameters into a local variable of this test.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    const QString pdf = dir.filePath(S("goedkeuren.pdf"));
    form->ReportExport(QString(), S("PDF"), pdf, false);
    // The hook refers to that local variable while the form lives on until TearDown(), so it is
    // taken off before the variable is gone.
    form->OnGetPrintParams = nullptr;
    // Each entry must occur whole, as name=value with dates as dd/mm/yyyy. Their order in the list
    // does not matter.
    for (const QString& verwacht : {S("IS_ID=7701"), S("vanafdatum=01/09/2026"), S("totdatum=31/08/2027"), S("Vlag=16")})
        EXPECT_TRUE(params.contains(verwacht)) << verwacht.toStdString() << ": " << params.join(u',').toStdString();
    const QString tekst = Pdftext::Text(pdf);
    for (const char* verwacht : {"Inschrijvingen goed te keuren", "Indekeu", "Nederlands tweede taal richtgraad 1"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
}

} // namespace
