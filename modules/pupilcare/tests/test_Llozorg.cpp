// The contract and care views of a pupil, opened from the pupil list per
// institution on Lotte Peeters (De Zonnebloem) on the demo school: the
// contract's names, captions and prints; the care file's record, care items
// per area with their validity, the one-record rule, the medical addresses
// with their checks and the print; and the rules behind them alone.

#include "Fralloleerlingfiche.h"
#include "Frmllocontract.h"
#include "Frmllomedisch.h"
#include "Llozorgregels.h"
#include "Pupilcaretest.h"

#include "Pdftext.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "widgets/Dockform.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Checks the naming and care-area rules alone, without the fixture, so a failure here points at
// the rules and not at a form or the server.
TEST(LlozorgregelsTest, TutorNamesAndCareAreas)
{
    EXPECT_EQ(Llozorgregels::BegeleiderNaam(S("Sofie"), S("Martens")), S("Sofie Martens"));
    // The separating space stays when the first name is empty. The contract view shows the same
    // result for its coordinator, so trimming it in the rule would break the expectations there
    // too.
    EXPECT_EQ(Llozorgregels::BegeleiderNaam(QString(), S("Martens")), S(" Martens"));
    // Areas run from 1 to 4 and -1 means no area. The lookup is exact: lower case "tlzm" is
    // refused although "TLZM" gives 1, and so are an unknown last letter and an empty string.
    const std::pair<const char*, int> gebieden[] = {{"TLZM", 1}, {"TLZL", 2}, {"TLZS", 3}, {"TLZE", 4},
                                                    {"tlzm", -1}, {"TLZX", -1}, {"", -1}};
    for (const auto& [type, gebied] : gebieden) {
        EXPECT_EQ(Llozorgregels::ZorgGebied(S(type)), gebied) << type;
        // The way back is tried just for real areas, so each valid code has to survive the round
        // trip, for example "TLZL" to 2 and 2 to "TLZL".
        if (gebied > 0)
            EXPECT_EQ(Llozorgregels::ZorgParmType(gebied), S(type));
    }
    EXPECT_EQ(Llozorgregels::ZorgGebiedNaam(2), S("Leerproblemen"));
    // 5 is one past the last area and gives an empty string, so a caller can tell an unknown area
    // by the empty result.
    EXPECT_TRUE(Llozorgregels::ZorgParmType(5).isEmpty());
}

// Shared base of the contract and care tests. It opens a view the way a user reaches it, from the
// pupil list, and catches the links that a view opens so that no mail program starts during a run.
class LlozorgTest : public TPupilcareTest
{
protected:
    LlozorgTest() : TPupilcareTest("LlozorgTest") {}

    void SetUp() override
    {
        TPupilcareTest::SetUp();
        // The opener is replaced after the base set-up and before a test opens a form. It stores
        // the link and returns true, so the calling code goes on as after a successful opening.
        Desktop::SetOpener([this](const QString& url) {
            FGeopend << url;
            return true;
        });
    }

    void TearDown() override
    {
        // The opener is a lambda that holds this fixture's pointer. It has to be taken away before
        // the fixture is gone, or a later call would write into a destroyed FGeopend.
        Desktop::SetOpener(nullptr);
        TPupilcareTest::TearDown();
    }

    // The pupil list of De Zonnebloem on the pupil, the view from it.
    template <class T>
    T* Open(int leerling = Lotte)
    {
        // The list form comes first because the view is built on it: the list is passed as its
        // first argument and supplies the data source that tells the view which pupil is current.
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TBrowseLeerlingForm")));
        EXPECT_NE(lijst, nullptr);
        if (lijst == nullptr)
            return nullptr;
        // The list must stand on the wanted pupil before the view is made. A missing pupil is
        // reported here but does not stop the helper, so later failures in the same test can
        // follow from this one.
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("LL_ID"), leerling));
        // The class name of T chooses the form to create and the cast checks that the right type
        // came back. On failure the result is null, which is why the tests assert on it before
        // using the form.
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoForm(lijst, T::StaticClassName(), lijst->MainDataSource()));
        EXPECT_NE(form, nullptr) << FDialogs.Texts().join(S("|")).toStdString();
        if (form != nullptr)
            form->show();
        return form;
    }

    // Exports the report to a PDF and reads its text back, so the tests compare words and not
    // layout. The temporary directory is removed when the function returns, so the text has to be
    // extracted before that.
    static QString Print(TQumoForm* form, const char* report)
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(S("print.pdf"));
        form->ReportExport(S(report), S("PDF"), pdf, false);
        return Pdftext::Text(pdf);
    }

    // Empties the editor as a user does (select all, delete) and leaves it.
    static void Leeg(QLineEdit* edit)
    {
        // A fatal assertion in a void helper leaves just the helper. The test itself runs on, so a
        // missing editor shows up here first and then in the checks after the call.
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(edit, &press);
        // QLineEdit treats a focus-out with the tab reason as the end of editing. Without this
        // event the text would be empty on screen while code that waits for the end of editing had
        // not yet run.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &out);
    }

    // Links handed to the opener, in order of opening. A test can compare the whole list and so
    // also prove that nothing else was opened.
    QStringList FGeopend;
};

// --- the contract view

class LlocontractTest : public LlozorgTest
{
protected:
    // Extends the base set-up with one contract. The rows are written before a form is opened, so
    // the view finds them at its first load and needs no refresh.
    void SetUp() override
    {
        LlozorgTest::SetUp();
        // Lotte's placement at the garage, her coordinator without a first
        // name.
        Exec(S("UPDATE PERSONEEL SET PS_VOORNAAM = '' WHERE PS_ID = 2"));
        // The coordinator is staff member 2, whose first name was just emptied, and the school
        // tutor is number 3, whose name is complete, so one row covers both forms of the name.
        // LC_VLAGGEN 4 sets bit 2 alone: the view then shows CBTelefonisch ticked and CBWerkuren
        // clear.
        Exec(S("INSERT INTO LEERLINGCONTRACT (LC_ID, LC_INUIT_FK, LC_BEDRIJF_FK, LC_PROJECT_FK, LC_VAN, LC_TOT, "
               "LC_BEGELEIDER1, LC_BEGELEIDERTEL1, LC_MENTOR, LC_COORDINATORSCHOOL_FK, LC_BEGELEIDERSCHOOL_FK, "
               "LC_VRIJVELD1, LC_ROOSTERMAVAN1, LC_VLAGGEN) "
               "VALUES (90, 1, 1, 1, '2026-11-02', '2026-11-27', 'Jan Van Hecke', '09 223 45 67', 'Luc Dierickx', "
               "2, 3, 'Overall', '08:30', 4)"));
    }
};

TEST_F(LlocontractTest, TheContractsShowTheirCompanyProjectTutorsAndCaptionsReadOnly)
{
    auto* form = Open<TLLOContractForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("LLvolg Contractgegevens"));
    EXPECT_EQ(form->TabCaption(), S("Contract"));
    EXPECT_EQ(form->Group(), S("Leerling"));
    TQumoClientDataSet* contracten = form->Frame()->CDSLeerlingContract();
    // The inserted contract is expected to be the pupil's single one. A contract added to the demo
    // data for her would break this line first.
    EXPECT_EQ(Waarden(*contracten, "LC_ID"), QStringList{S("90")});
    contracten->First();
    EXPECT_EQ(contracten->FieldByName(S("LC_BEDRIJF"))->AsString(), S("Garage Van Hecke"));
    EXPECT_EQ(contracten->FieldByName(S("LC_PROJECT"))->AsString(), S("Onderhoud personenwagens"));
    EXPECT_EQ(contracten->FieldByName(S("BEGELEIDERVOORNAAM"))->AsString(), S("Sofie Martens"));
    // The leading space comes from the joining rule with an empty first name. The field and the
    // edit box below are both checked, so the box may not tidy up the value either.
    EXPECT_EQ(contracten->FieldByName(S("COORDINATORVOORNAAM"))->AsString(), S(" De Wilde"));
    EXPECT_EQ(Control<QLineEdit>(form, "EDCoordinator")->text(), S(" De Wilde"));
    EXPECT_EQ(Control<QLineEdit>(form, "EDLC_ROOSTERMAVAN1")->text(), S("08:30"));
    EXPECT_TRUE(Control<QAbstractButton>(form, "CBTelefonisch")->isChecked());
    EXPECT_FALSE(Control<QAbstractButton>(form, "CBWerkuren")->isChecked());
    EXPECT_EQ(form->LLOleerlingFicheFr()->CDSLLOLeerlingData()->FieldByName(S("LL_NAAM"))->AsString(), S("Peeters"));
    EXPECT_FALSE(form->CanEdit());
    EXPECT_FALSE(form->CanInsert());
    EXPECT_FALSE(form->CanDelete());
    // "LCVVC" names the free fields by the end of their labels' names.
    EXPECT_EQ(Control<QLabel>(form, "LBVRIJVELD1")->text(), S("Werkkledij"));
    EXPECT_EQ(Control<QLabel>(form, "LBVRIJPARAM1")->text(), S("Vervoer naar stageplaats"));
    // The demo's caption of another screen's rule names no label here.
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Kon het label niet vinden voor parameter \"VRIJPARM1\"")});
}

TEST_F(LlocontractTest, ACaptionCodeInAnotherCaseNamesNoLabelAndSaysSoEachTime)
{
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) "
           "SELECT MAX(P_ID) + 1, 'LCVVC', 'vrijveld2', 'Schoenen' FROM PARMTAB"));
    // The view is opened after the insert because it applies the captions while opening. The new
    // code "vrijveld2" differs from the label's "VRIJVELD2" in case alone.
    auto* form = Open<TLLOContractForm>();
    ASSERT_NE(form, nullptr);
    const QString fout = S("Kon het label niet vinden voor parameter \"vrijveld2\"");
    // Counts this one text instead of comparing the list, since the demo's own code without a
    // label also gives a message.
    EXPECT_EQ(FDialogs.Texts().count(fout), 1) << FDialogs.Texts().join(S("|")).toStdString();
    // The label keeps its design caption when the code does not match, ampersand included, while
    // the correct code for the first field is still applied. One bad code does not stop the
    // others.
    EXPECT_EQ(Control<QLabel>(form, "LBVRIJVELD2")->text(), S("Vrij veld &2"));
    EXPECT_EQ(Control<QLabel>(form, "LBVRIJVELD1")->text(), S("Werkkledij"));
    // Refreshing the captions runs the lookup again, so the count goes from 1 to 2: the message is
    // not suppressed after its first showing.
    Control<QAbstractButton>(form, "BVernieuwBenamingen")->click();
    EXPECT_EQ(FDialogs.Texts().count(fout), 2);
}

TEST_F(LlocontractTest, TheAgreementAndTheOverviewPrintThePupilAndHerContract)
{
    auto* form = Open<TLLOContractForm>();
    ASSERT_NE(form, nullptr);
    QStringList params;
    // The callback copies the parameters into a local list and overwrites it at each call, so
    // after both prints the list holds what the last call passed.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    const QString overeenkomst = Print(form, "Stageovereenkomst");
    for (const char* s : {"Stageovereenkomst", "Lotte Peeters", "Garage Van Hecke", "Onderhoud personenwagens",
                          "Jan Van Hecke", "Sofie Martens"})
        EXPECT_TRUE(overeenkomst.contains(S(s))) << s << "\n" << overeenkomst.toStdString();
    const QString overzicht = Print(form, "Overzicht contracten leerling");
    // The start date stored as 2026-11-02 must be printed as 02/11/2026, day first.
    for (const char* s : {"Overzicht contracten leerling", "Lotte Peeters", "Garage Van Hecke", "02/11/2026"})
        EXPECT_TRUE(overzicht.contains(S(s))) << s << "\n" << overzicht.toStdString();
    // The callback refers to a local variable of this test while the form can outlive it, so it is
    // detached before the test ends.
    form->OnGetPrintParams = nullptr;
    for (const char* p : {"LL_ID=1", "IU_ID=1"})
        EXPECT_TRUE(params.contains(S(p))) << p << ": " << params.join(u',').toStdString();
}

// --- the care view

TEST_F(LlozorgTest, TheCareFileShowsTheRecordItsItemsPerAreaAndTheNamedFlagsAndFields)
{
    auto* form = Open<TLLOMedischForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("LLvolg Medische gegevens"));
    EXPECT_EQ(form->TabCaption(), S("Zorgfiche"));
    EXPECT_EQ(form->Group(), S("Leerling"));
    TLLOMedischFrame* frame = form->Frame();
    EXPECT_EQ(Control<QLineEdit>(form, "EDZiekenfondsnummer")->text(), S("101-2345678"));
    // This list holds the items the pupil really has. The datasets per area below hold a row for a
    // care type without an item as well, which is why AST appears there and not here.
    EXPECT_EQ(Waarden(*frame->CDSLLOBrowseZorg(), "P_CODE"), (QStringList{S("ALL"), S("DYS")}));
    TQumoClientDataSet* medisch = frame->CDSZorgTypes(1);
    EXPECT_EQ(Waarden(*medisch, "P_CODE"), (QStringList{S("ALL"), S("AST")}));
    // The rows run parallel to the codes above: ALL has an item and is active, AST has none and is
    // not. The date column follows the same order, with an empty value for AST.
    EXPECT_EQ(Waarden(*medisch, "ACTIEF"), (QStringList{S("True"), S("False")}));
    EXPECT_EQ(Waarden(*medisch, "DATUM"), (QStringList{S("15/09/2026"), QString()}));
    TQumoClientDataSet* leren = frame->CDSZorgTypes(2);
    EXPECT_EQ(Waarden(*leren, "OPMERKING"), QStringList{S("Extra tijd bij toetsen")});
    // An item does not need a date: the dyslexia row has a remark and no date.
    EXPECT_EQ(Waarden(*leren, "DATUM"), QStringList{QString()});
    EXPECT_EQ(Waarden(*frame->CDSZorgTypes(3), "ACTIEF"), QStringList{S("False")});
    // Flag 1 and free field 1 are named by their code tables.
    EXPECT_EQ(Control<QAbstractButton>(form, "CBVlag1")->text(), S("Epilepsie gekend"));
    EXPECT_TRUE(Control<QAbstractButton>(form, "CBVlag1")->isChecked());
    // A flag without an entry in the code table keeps its design caption, as the free fields of
    // the contract do.
    EXPECT_EQ(Control<QAbstractButton>(form, "CBVlag2")->text(), S("Vlag &2"));
    EXPECT_EQ(Control<QLabel>(form, "LBVRIJVELD1")->text(), S("Huisarts"));
    // A document filed from the screen belongs to the card's pupil.
    TDataSet* eigenaar = form->DocumentLinkDataSet(S("LL_ID"));
    ASSERT_NE(eigenaar, nullptr);
    // The expected pupil is read from the parameter of the medical record's own query, so the
    // check holds that both datasets follow the same pupil.
    EXPECT_EQ(eigenaar->FieldByName(S("LL_ID"))->AsInteger(),
              frame->CDSLLOMedischeFiche()->ParamByName(S("LL_ID"))->Value().toInt());
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(S("|")).toStdString();
}

TEST_F(LlozorgTest, TickingAndUntickingCareTypesWritesTheItemsWithinTheTypesValidity)
{
    // The end of validity is set before the form opens, so the loaded types already carry it.
    Exec(S("UPDATE PARMTAB SET P_GELDIGTOT = '2026-10-31' WHERE P_TYPE = 'TLZM' AND P_CODE = 'AST'"));
    auto* form = Open<TLLOMedischForm>();
    ASSERT_NE(form, nullptr);
    TLLOMedischFrame* frame = form->Frame();
    frame->Paginas()->setCurrentIndex(0);
    // The tab decides which dataset the form edits and posts. Its index equals the area number
    // here, so tab 1 makes area 1 the main data source and tab 3 later does the same for area 3.
    form->findChild<QTabWidget*>(S("PCFiche"))->setCurrentIndex(1);
    EXPECT_EQ(form->MainDataSource(), frame->DSZorgTypes(1));
    // Rows of care types cannot be inserted or deleted as records. Items come and go by ticking a
    // row and posting it.
    EXPECT_FALSE(form->CanInsert());
    EXPECT_FALSE(form->CanDelete());
    // Reads the stored items past the form, so the tests see what was saved and not what the
    // screen shows. COALESCE turns a missing date into an empty part, as in "AST|1||Puffer bij
    // sport".
    const auto items = [this] {
        return Rows(S("SELECT P_CODE, LZ_GEBIED, COALESCE(LZ_DATUM, ''), LZ_OPMERKING FROM LEERLINGZORG "
                      "JOIN PARMTAB ON P_ID = LZ_TYPE_FKP WHERE LZ_LEERLING_FK = 1 ORDER BY P_CODE"));
    };

    // A date after the type's validity is refused and saves nothing.
    TQumoClientDataSet* medisch = frame->CDSZorgTypes(1);
    ASSERT_TRUE(medisch->Locate(S("P_CODE"), S("AST")));
    Control<QAbstractButton>(form, "CBActief1")->click();
    Tik(Control<QLineEdit>(form, "EDDatum1"), S("05/11/2026"));
    // 5 November lies after 31 October, so the post is refused. The tick stays pending in the row,
    // and the next step builds on it by emptying the date without ticking again.
    EXPECT_FALSE(form->PostRecord());
    EXPECT_TRUE(FDialogs.Texts().contains(S("Code AST (Astma) is enkel geldig tot 31/10/2026")))
        << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(items().size(), 2);

    // Without a date the check is skipped and the item has no date.
    Leeg(Control<QLineEdit>(form, "EDDatum1"));
    Tik(Control<QLineEdit>(form, "EDOpmerking1"), S("Puffer bij sport"));
    EXPECT_TRUE(form->PostRecord()) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(items(), (QStringList{S("ALL|1|2026-09-15|Notenallergie, EpiPen in de klas"), S("AST|1||Puffer bij sport"),
                                    S("DYS|2||Extra tijd bij toetsen")}));
    // The list of items has to follow the post by itself, as the test does not refresh it.
    EXPECT_EQ(Waarden(*frame->CDSLLOBrowseZorg(), "P_CODE"), (QStringList{S("ALL"), S("AST"), S("DYS")}));

    // Unticking deletes the type's item and empties the row.
    ASSERT_TRUE(medisch->Locate(S("P_CODE"), S("ALL")));
    Control<QAbstractButton>(form, "CBActief1")->click();
    EXPECT_TRUE(form->PostRecord()) << FDialogs.Texts().join(S("|")).toStdString();
    // The row of the type stays in the dataset, since it stands for the type and not for the item.
    // Its item fields are emptied so that no old date or remark would return with a new tick.
    EXPECT_TRUE(medisch->FieldByName(S("DATUM"))->IsNull());
    EXPECT_TRUE(medisch->FieldByName(S("OPMERKING"))->AsString().isEmpty());
    EXPECT_EQ(items(), (QStringList{S("AST|1||Puffer bij sport"), S("DYS|2||Extra tijd bij toetsen")}));

    // A type without an item unticked with a remark deletes nothing.
    form->findChild<QTabWidget*>(S("PCFiche"))->setCurrentIndex(3);
    Tik(Control<QLineEdit>(form, "EDOpmerking3"), S("Niets"));
    EXPECT_TRUE(form->PostRecord());
    // A remark without a tick is not kept: the post succeeds, the remark is cleared and the table
    // still has its two items.
    EXPECT_TRUE(frame->CDSZorgTypes(3)->FieldByName(S("OPMERKING"))->AsString().isEmpty());
    EXPECT_EQ(items().size(), 2);
}

TEST_F(LlozorgTest, APupilHasOneMedicalRecordAndOnlyAddressesAreDeleted)
{
    // Lotte has hers: no second one.
    auto* form = Open<TLLOMedischForm>();
    ASSERT_NE(form, nullptr);
    // The first page edits the medical record itself. As there is one already, changing it is
    // allowed and inserting is not.
    EXPECT_EQ(form->MainDataSource(), form->Frame()->DSLLOMedischeFiche());
    EXPECT_FALSE(form->CanInsert());
    EXPECT_FALSE(form->CanDelete());
    EXPECT_TRUE(form->CanEdit());
    // On the address page the same form edits a list, so the permissions change with the page and
    // have to be asked again after switching.
    form->Frame()->Paginas()->setCurrentIndex(1);
    EXPECT_TRUE(form->CanInsert());
    EXPECT_TRUE(form->CanDelete());
    form->CloseForm();

    // Her classmate gets one, with no flags, and then no other.
    const int ander = Value(S("SELECT MIN(IU_LEERLING_FK) FROM INUIT WHERE IU_LEERLING_FK <> 1 AND IU_SCHOOL_FK = 1")).toInt();
    // The classmate is looked up in the same school, because the helper locates the pupil in that
    // school's list, and the lowest number gives the same choice on each run.
    auto* tweede = Open<TLLOMedischForm>(ander);
    ASSERT_NE(tweede, nullptr);
    EXPECT_TRUE(tweede->CanInsert());
    ASSERT_TRUE(tweede->InsertRecord());
    Tik(Control<QLineEdit>(tweede, "EDSISKaart"), S("6409876543"));
    EXPECT_TRUE(tweede->PostRecord()) << FDialogs.Texts().join(S("|")).toStdString();
    // The test never sets the flags, so the stored 0 is the default of a new record and not NULL.
    EXPECT_EQ(Rows(S("SELECT MF_SISKAART, MF_FLAGS FROM LEERLINGMEDISCH WHERE MF_LEERLING_FK = %1").arg(ander)),
              QStringList{S("6409876543|0")});
    // Posting the record closes the way to a second one at once, without reopening the form.
    EXPECT_FALSE(tweede->CanInsert());
}

TEST_F(LlozorgTest, AMedicalAddressTakesItsDefaultsChecksItsMailAndMailsOnlyAValidOne)
{
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA) "
           "SELECT MAX(P_ID) + 1, 'TPAD', 'HA', 'Huisarts', 'M' FROM PARMTAB"));
    // One entry is made the default of its code table. The new address must take it for both the
    // address and the telephone, which share this table.
    Exec(S("UPDATE PARMTAB SET P_STANDAARD = '+' WHERE P_TYPE = 'PLAA' AND P_CODE = '01'"));
    auto* form = Open<TLLOMedischForm>();
    ASSERT_NE(form, nullptr);
    TLLOMedischFrame* frame = form->Frame();
    frame->Paginas()->setCurrentIndex(1);
    EXPECT_FALSE(Enabled(form, "AMailAdres"));
    ASSERT_TRUE(form->InsertRecord());
    TQumoClientDataSet* adressen = frame->CDSLLOMedischeAdressen();
    EXPECT_EQ(adressen->FieldByName(S("LA_MAILING"))->AsString(), S("-"));
    const qint64 moeder = Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'PLAA' AND P_CODE = '01'")).toLongLong();
    EXPECT_EQ(adressen->FieldByName(S("LA_ADRESBIJ_FKP"))->AsLargeInt(), moeder);
    EXPECT_EQ(adressen->FieldByName(S("LA_TELEFOONBIJ_FKP"))->AsLargeInt(), moeder);
    adressen->FieldByName(S("LA_TYPEADRES_FKP"))
        ->SetValue(Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPAD' AND P_CODE = 'HA'")));
    Tik(Control<QLineEdit>(form, "EDNaam"), S("Dr. Maes"));
    // The bad address is refused when the field is set, not at the post, so it never becomes the
    // field's value and the mail action stays disabled.
    EXPECT_THROW(adressen->FieldByName(S("LA_EMAIL"))->SetAsString(S("dr.maes@")), EQumoError);
    EXPECT_FALSE(Enabled(form, "AMailAdres"));
    Tik(Control<QLineEdit>(form, "EDEmail"), S("dr.maes@huisarts.be"));
    EXPECT_TRUE(form->PostRecord()) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(Rows(S("SELECT LA_NAAM, LA_EMAIL, LA_MAILING FROM LEERLINGADRES WHERE LA_LEERLING_FK = 1 "
                     "AND LA_NAAM = 'Dr. Maes'")),
              QStringList{S("Dr. Maes|dr.maes@huisarts.be|-")});
    EXPECT_TRUE(Enabled(form, "AMailAdres"));
    Trigger(form, "AMailAdres");
    // Comparing the whole list shows that one link was opened, for the valid address.
    EXPECT_EQ(FGeopend, QStringList{S("mailto:dr.maes@huisarts.be")});
}

TEST_F(LlozorgTest, TheCarePrintShowsThePupilHerRecordAndHerCareItems)
{
    auto* form = Open<TLLOMedischForm>();
    ASSERT_NE(form, nullptr);
    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    const QString t = Print(form, "Zorgfiche");
    for (const char* s : {"Zorgfiche", "Lotte Peeters", "101-2345678", "Allergie", "Notenallergie", "Dyslexie",
                          "Extra tijd bij toetsen"})
        EXPECT_TRUE(t.contains(S(s))) << s << "\n" << t.toStdString();
    form->OnGetPrintParams = nullptr;
    // Whole entries are compared, so a longer number such as SC_ID=12 would not pass for SC_ID=1.
    for (const char* p : {"SC_ID=1", "WerkDatum=17/12/2026"})
        EXPECT_TRUE(params.contains(S(p))) << p << ": " << params.join(u',').toStdString();
}

} // namespace
