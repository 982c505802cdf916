// The class-wise entry of admission-test results at the demo centre "CVO
// Heuvelland" (work date 17/12/2026), opened from its menu entry under the
// institution list: the class NT2-SPA-TP with its Dutch (NT2-A1.1) and
// Spanish (SPA-1.1) module variants, where Michiels, Proost and Thys were
// admitted on the admission test, Op de Beeck on a study certificate and
// Segers on no condition, and the class NT2-TP-LEEG without module
// variants. The first variant chosen, the filter of the careers with and
// without "Toon alle cursisten", the results typed in the grid and written
// at once, the two prints read back from their PDF, nothing printed
// without careers, the work-date event and the link of the institution
// list.

#include "Frmbrowsevwoklashulpschermen.h"
#include "Frmvwotoelatingsproefingroep.h"
#include "Regadultcourses.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "comn/Cliconf.h"
#include "comn/Qumoutils.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Mainform.h"
#include "widgets/Notifyevents.h"
#include "widgets/Qumodlg.h"
#include "widgets/Searchcontrol.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using TForm = TVWOToelatingsproefInGroepForm;

// Keys of different tables overlap: 94301 is the class, the Dutch variant and a career, 94302 the
// empty class, the Spanish variant and another career. An expected 94301 alone therefore does not
// show which key was meant.
constexpr int cCentrum = 95301;
constexpr int cKlas = 94301;
constexpr int cLegeKlas = 94302;
constexpr int cNederlands = 94301;
constexpr int cSpaans = 94302;

// The helpers drive the screen through its own widgets and look at the outcome from two sides:
// Rijen and Namen read the screen's dataset, Loopbaan reads the table with SQL. Comparing the two
// tells a value that is still being typed from one that was written.
class VwotoelatingsproefTest : public TModuleTest
{
protected:
    VwotoelatingsproefTest() : TModuleTest("VwotoelatingsproefTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The forms must be registered before Open or NewQumoForm can make them by menu entry or
        // class name.
        Regadultcourses::RegisterForms(FormManager());
        // A fatal failure here ends the set-up, and the test body does not run, so no export is
        // tried without a folder to write to.
        ASSERT_TRUE(FDir.isValid());
        Appqumoglue::MaybeInitAppPrint();
    }

    void TearDown() override
    {
        // Deleting a form may take another form with it and changes the manager's list, so the
        // forms are first copied as guarded pointers. One that has gone meanwhile reads as null,
        // and deleting null does nothing.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        // The report folder sits on the shared print manager and outlives the fixture. Left set,
        // it would point a following test at a temporary folder that is already removed.
        Printmanager::PrintManager()->SetReportDir(QString());
        TModuleTest::TearDown();
    }

    // The screen from the program's menu, its institution list on the centre.
    TForm* Open()
    {
        // Null is passed on to the caller, so each test asserts on the result before using it.
        auto* form = OpenFromMenu<TForm>(true);
        if (!form)
            return nullptr;
        // A cast of a null or foreign browser form gives null. That is recorded as a failure, but
        // the screen is still returned and the test goes on.
        auto* lijst = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(dynamic_cast<TBrowseVWOInstellingKlasHulpschermenForm*>(lijst), nullptr);
        if (lijst) {
            // The row located in the institution list decides the centre: the screen's class query
            // takes its IS_ID from there, so this must come before a class is chosen.
            EXPECT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), cCentrum));
        }
        return form;
    }

    // Searches the whole widget tree for both the object name and the type W. A renamed widget or
    // one of another class gives null and a failure that names it.
    template <class W>
    static W* Child(QWidget* form, const char* name)
    {
        auto* w = form->findChild<W*>(S(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Types the class code in "&Klas" and presses Enter, as the user does.
    static void KiesKlas(TForm* form, const char* code)
    {
        auto* klas = Child<TDBSearchControl>(form, "SCKlas");
        klas->Editor()->setFocus();
        klas->Editor()->setText(S(code));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent delivers the key at once, so the class is chosen and its variants and careers
        // are read when this returns. The start of a code is enough: "NT2-SPA" finds NT2-SPA-TP.
        QApplication::sendEvent(klas->Editor(), &enter);
    }

    // The careers the grid shows: "name|first name|number|module|result|
    // remark|condition|fundable".
    static QStringList Rijen(TForm* form)
    {
        // Walks the dataset itself, so the rows come in the shown order with the filter applied,
        // and the cursor ends on the first row. A dataset not yet opened gives an empty list, the
        // same as one without rows.
        QStringList rows;
        TQumoClientDataSet* ds = form->CDSLoopbanen();
        if (!ds->Active())
            return rows;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            QStringList values;
            for (const char* name : {"LL_NAAM", "LL_VOORNAAM", "IU_STAMBOEKNUMMER", "Module",
                                     "VL_TOELATINGSPROEFRESULTAAT", "VL_TOELATINGSPROEFOPMERKING", "TOELATINGSVOORWAARDE"})
                values << ds->FieldByName(S(name))->AsString();
            // The last part is a letter made from the boolean: F for fundable, - for not.
            values << (ds->FieldByName(S("financierbaar"))->AsBoolean() ? S("F") : S("-"));
            rows << values.join(u'|');
        }
        ds->First();
        return rows;
    }

    static QStringList Namen(TForm* form)
    {
        QStringList names;
        for (const QString& row : Rijen(form))
            names << row.section(u'|', 0, 0);
        return names;
    }

    // Types the text in the grid's cell of the participant's career, as the
    // user does: the first character opens the editor, leaving it writes.
    static void Typ(TForm* form, const char* naam, const char* field, const QString& text)
    {
        // Leaves the row in edit state with the value in the dataset but not yet posted. The fatal
        // checks end just this helper, so a failure here does not stop the calling test.
        auto* grid = Child<TQumoDBgrid>(form, "GRLoopbanen");
        TQumoClientDataSet* ds = form->CDSLoopbanen();
        // The row being typed in stays where it is.
        int row = -1;
        // Walking the dataset would leave the row being edited and thereby post it. When the
        // wanted career is the one in edit, its position is taken directly: RecNo counts from 1
        // and the grid model from 0, so record 3 is row 2.
        if (ds->State() != dsBrowse && ds->FieldByName(S("LL_NAAM"))->AsString() == S(naam)) {
            row = ds->RecNo() - 1;
        } else {
            int i = 0;
            // The counter gives the row among the rows that pass the filter, which is how the grid
            // model numbers them. With a name that occurs twice the last row would win; an unknown
            // name leaves -1.
            for (ds->First(); !ds->Eof(); ds->Next(), ++i)
                if (ds->FieldByName(S("LL_NAAM"))->AsString() == S(naam))
                    row = i;
        }
        ASSERT_GE(row, 0) << naam;
        const QModelIndex cell = grid->Model().index(row, grid->ColumnByName(S(field)));
        ASSERT_TRUE(cell.isValid()) << field;
        grid->setCurrentIndex(cell);
        // The event has no key code, just the character as text. Of "61,456" the grid gets "6",
        // which opens the editor, and the editor gets "1,456" one character at a time.
        QKeyEvent first(QEvent::KeyPress, 0, Qt::NoModifier, text.left(1));
        QApplication::sendEvent(grid, &first);
        // The editor exists in the cell only after the first character, so a column that takes no
        // typing is caught by the check below.
        QWidget* editor = grid->indexWidget(cell);
        ASSERT_NE(editor, nullptr) << field;
        for (int c = 1; c < text.size(); ++c) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text.mid(c, 1));
            QApplication::sendEvent(editor, &press);
        }
        // Hands the text to the model as the delegate does when the editor is left, so parsing and
        // rounding go the normal way.
        grid->itemDelegate()->setModelData(editor, grid->model(), cell);
    }

    // Gives "result|remark|flags|changed by" as stored, with a null shown as an empty part: an
    // untouched career reads "||0|". The number has a decimal point here, while the grid shows a
    // comma. A career that does not exist gives an empty string.
    QString Loopbaan(int id)
    {
        return Rows(S("SELECT COALESCE(CAST(VL_TOELATINGSPROEFRESULTAAT AS TEXT), '') || '|' || "
                      "COALESCE(VL_TOELATINGSPROEFOPMERKING, '') || '|' || VL_FLAGS || '|' || "
                      "COALESCE(VL_VERANDERDDOOR, '') FROM VWOLOOPBAAN WHERE VL_ID = %1")
                        .arg(id))
            .value(0);
    }

    // Returns the path whether or not a file was written, so callers test for the file themselves.
    // The counter gives each export a new name, and a file left by an earlier one cannot be
    // mistaken for it.
    QString Export(TForm* form, const QString& report)
    {
        const QString pdf = FDir.filePath(S("export%1.pdf").arg(++FExports));
        form->ReportExport(report, S("PDF"), pdf, false);
        return pdf;
    }

    // Removed with its contents when the fixture is destroyed, which is after TearDown.
    QTemporaryDir FDir;
    int FExports = 0;
};

// The steps build on each other: class, box and variant stay as the step before left them. The
// rule followed is that a chosen variant limits the careers, and the unticked box limits them
// further to the admission test.
TEST_F(VwotoelatingsproefTest, FromTheMenuTheFirstVariantShowsAndOnlyAdmissionTestCareersUnlessAllAreShown)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: Klassikaal ingave resultaat toelatingsproef in groep"));
    EXPECT_EQ(form->TabCaption(), S("Ingeven resultaten toelatingsproef"));
    EXPECT_EQ(form->Group(), S("Cursisten"));
    // The classes of the centre in the school year of the work date.
    TQumoClientDataSet* klassen = form->CDSKlassen();
    EXPECT_EQ(klassen->ParamByName(S("IS_ID"))->AsInteger(), cCentrum);
    // A school year runs from 1 September to 30 June, so the work date 17/12/2026 gives 1/9/2026
    // to 30/6/2027.
    EXPECT_EQ(klassen->ParamByName(S("BEGINDATUM"))->AsDate(), QDate(2026, 9, 1));
    EXPECT_EQ(klassen->ParamByName(S("EINDDATUM"))->AsDate(), QDate(2027, 6, 30));
    EXPECT_TRUE(klassen->Locate(S("VWK_ID"), cKlas));
    EXPECT_TRUE(klassen->Locate(S("VWK_ID"), cLegeKlas));
    EXPECT_FALSE(klassen->Locate(S("VWK_ID"), 97303)) << "a class of 2025-2026";
    EXPECT_FALSE(klassen->Locate(S("VWK_ID"), 99711)) << "a class of another centre";
    EXPECT_TRUE(Child<QCheckBox>(form, "CBToonAlle")->isChecked());
    // No class is chosen yet, so there is nothing to show although the box is ticked.
    EXPECT_TRUE(Rijen(form).isEmpty());

    KiesKlas(form, "NT2-SPA");
    EXPECT_EQ(form->KlasID(), cKlas);
    // The module variants sorted on their module, the first one chosen.
    auto* modVar = Child<TQumoLookupEdit>(form, "LUModVar");
    EXPECT_EQ(modVar->GetLookupID(), cNederlands);
    EXPECT_EQ(modVar->Text(), S("NT2-A1.1"));
    // The columns and their titles.
    auto* grid = Child<TQumoDBgrid>(form, "GRLoopbanen");
    const QStringList kolommen{S("LL_NAAM"), S("LL_VOORNAAM"), S("IU_STAMBOEKNUMMER"), S("Module"),
                               S("VL_TOELATINGSPROEFRESULTAAT"), S("VL_TOELATINGSPROEFOPMERKING"),
                               S("TOELATINGSVOORWAARDE"), S("financierbaar")};
    EXPECT_EQ(grid->VisibleColumns(), kolommen);
    QStringList titels;
    for (const QString& kolom : kolommen)
        titels << form->CDSLoopbanen()->FieldByName(kolom)->DisplayLabel();
    // The blank at the end of the first three titles belongs to the label; the comparison fails
    // without it.
    EXPECT_EQ(titels, (QStringList{S("Naam "), S("Voornaam "), S("Stamboeknr. "), S("Module"), S("Resultaat"),
                                   S("Opmerking"), S("Toelatingsvoorwaarde"), S("Financierbaar")}));
    EXPECT_EQ(Rijen(form), (QStringList{S("Michiels|Nele|H94301|NT2-A1.1|72,5|Mondeling sterk|Toelatingsproef|F"),
                                        S("Op de Beeck|Katrien|H94302|NT2-A1.1|||Studiebewijs|F"),
                                        S("Proost|Ruben|H94303|NT2-A1.1|||Toelatingsproef|-")}));

    // Not all: only the careers admitted on the admission test.
    Child<QCheckBox>(form, "CBToonAlle")->setChecked(false);
    // Career 94303 is not fundable and still stays, so the filter goes by the admission condition
    // and not by fundability.
    EXPECT_EQ(Namen(form), (QStringList{S("Michiels"), S("Proost")}));
    modVar->SetLookupID(cSpaans);
    EXPECT_EQ(Namen(form), QStringList{S("Thys")}) << "Segers has no admission condition";
    Child<QCheckBox>(form, "CBToonAlle")->setChecked(true);
    EXPECT_EQ(Namen(form), (QStringList{S("Segers"), S("Thys")}));
    EXPECT_EQ(Rijen(form).value(1), S("Thys|Yannick|H94304|SPA-1.1|55||Toelatingsproef|F"));

    // Without a module variant every career of the class, whatever the box says.
    Child<QCheckBox>(form, "CBToonAlle")->setChecked(false);
    // The user empties the text and presses Enter.
    modVar->Editor()->setText(QString());
    // setText clears the modified mark that real typing would set. It is set by hand so that Enter
    // is taken as a change by the user.
    modVar->Editor()->setModified(true);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(modVar->Editor(), &enter);
    // -1 is the value for no variant; the print parameters use it too.
    EXPECT_EQ(modVar->GetLookupID(), -1);
    // Three careers of the Dutch variant and two of the Spanish one: the unticked box no longer
    // filters, so those without the admission test are back.
    EXPECT_EQ(Namen(form), (QStringList{S("Michiels"), S("Op de Beeck"), S("Proost"), S("Segers"), S("Thys")}));

    // Another class chooses its own first variant again.
    KiesKlas(form, "NT2-TP-LEEG");
    EXPECT_EQ(form->KlasID(), cLegeKlas);
    KiesKlas(form, "NT2-SPA-TP");
    // The variant was emptied before the change of class, so this shows that choosing a class sets
    // it anew. The box keeps its state, hence two names and not three.
    EXPECT_EQ(modVar->GetLookupID(), cNederlands);
    EXPECT_EQ(Namen(form), (QStringList{S("Michiels"), S("Proost")}));
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(VwotoelatingsproefTest, AnEmptyClassShowsEveryCareerAndPrintsNothing)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    KiesKlas(form, "NT2-TP-LEEG");
    EXPECT_EQ(form->KlasID(), cLegeKlas);
    // Active and empty together mean that the query ran and found nothing, which differs from a
    // query that was not opened.
    EXPECT_TRUE(form->CDSModVars()->Active());
    EXPECT_TRUE(form->CDSModVars()->IsEmpty());
    EXPECT_EQ(Child<TQumoLookupEdit>(form, "LUModVar")->GetLookupID(), -1);
    // The box is unticked first, as that is the position which would set a filter if a variant
    // were chosen.
    for (bool alle : {false, true}) {
        Child<QCheckBox>(form, "CBToonAlle")->setChecked(alle);
        EXPECT_FALSE(form->CDSLoopbanen()->Filtered()) << alle;
    }
    EXPECT_TRUE(Rijen(form).isEmpty());
    // No careers: no report file, nothing printed, nothing said.
    for (const char* report : {"Overzicht toelatingsproef", "PV Toelatingsproef"}) {
        const QString pdf = Export(form, S(report));
        EXPECT_FALSE(QFile::exists(pdf)) << report;
    }
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(VwotoelatingsproefTest, ResultsTypedInTheGridAreWrittenRowByRow)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    KiesKlas(form, "NT2-SPA-TP");
    const QString voor = Loopbaan(94303);
    EXPECT_EQ(voor, S("||0|"));

    // Only the result and the remark take a value.
    TQumoClientDataSet* ds = form->CDSLoopbanen();
    for (const char* name : {"LL_NAAM", "IU_STAMBOEKNUMMER", "TOELATINGSVOORWAARDE", "VWA_CODE", "VL_FLAGS"})
        EXPECT_TRUE(ds->FieldByName(S(name))->ReadOnly()) << name;
    for (const char* name : {"VL_TOELATINGSPROEFRESULTAAT", "VL_TOELATINGSPROEFOPMERKING"})
        EXPECT_FALSE(ds->FieldByName(S(name))->ReadOnly()) << name;
    EXPECT_FALSE(form->CanInsert());
    EXPECT_FALSE(form->CanDelete());

    // The result with two decimals, the remark; the row is written when the
    // user saves it.
    Typ(form, "Proost", "VL_TOELATINGSPROEFRESULTAAT", S("61,456"));
    // The row is already in edit, so Typ keeps its position and both values go to the server in
    // one save.
    Typ(form, "Proost", "VL_TOELATINGSPROEFOPMERKING", S("Schriftelijk voldoende"));
    EXPECT_EQ(ds->State(), dsEdit);
    EXPECT_EQ(Loopbaan(94303), voor) << "not yet saved";
    form->RecordAction(S("ABewaren"))->trigger();
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_EQ(Loopbaan(94303), S("61.46|Schriftelijk voldoende|0|beheerder")) << "the flags stay";

    // Moving to another row writes the row left too.
    Typ(form, "Michiels", "VL_TOELATINGSPROEFRESULTAAT", S("80"));
    // Locate leaves the row in edit, and that posts it without the save action.
    ASSERT_TRUE(ds->Locate(S("LL_NAAM"), S("Proost")));
    EXPECT_EQ(Loopbaan(94301).section(u'|', 0, 1), S("80|Mondeling sterk"));

    // A result beyond nine digits is refused; the row keeps what was typed
    // and the server what it had.
    Typ(form, "Michiels", "VL_TOELATINGSPROEFRESULTAAT", S("12345678"));
    form->RecordAction(S("ABewaren"))->trigger();
    EXPECT_EQ(FDialogs.Last().Text,
              S("Het resultaat van de toelatingsproef moet tussen -9999999,99 en 9999999,99 liggen."));
    EXPECT_EQ(ds->State(), dsEdit);
    EXPECT_EQ(ds->FieldByName(S("VL_TOELATINGSPROEFRESULTAAT"))->AsFloat(), 12345678.0);
    EXPECT_EQ(Loopbaan(94301).section(u'|', 0, 0), S("80"));
    // The refused row is still in edit. Without cancelling, the Locate below would try to post it
    // again.
    form->RecordAction(S("AAnnuleren"))->trigger();
    EXPECT_EQ(ds->State(), dsBrowse);

    // A remark holds 50 characters.
    EXPECT_EQ(ds->FieldByName(S("VL_TOELATINGSPROEFOPMERKING"))->Size(), 50);
    // Cleared again, the result is empty on the server.
    ASSERT_TRUE(ds->Locate(S("LL_NAAM"), S("Proost")));
    ds->Edit();
    // Clear makes the field null, not zero: the stored row then starts with an empty part, where a
    // zero would read "0|".
    ds->FieldByName(S("VL_TOELATINGSPROEFRESULTAAT"))->Clear();
    ds->Post();
    EXPECT_EQ(Loopbaan(94303).section(u'|', 0, 1), S("|Schriftelijk voldoende"));
}

// Uses the provider without the screen, so what is refused or ignored here is the server's doing
// and not that of read-only fields in the grid.
TEST_F(VwotoelatingsproefTest, TheServerWritesOnlyTheResultAndTheRemarkOfTheClassCareers)
{
    TQumoClientDataSet ds(S("DSPVWOLoopbaanToelatingsproef"));
    ds.SetConnection(FServer.Connection());
    ds.ParamByName(S("VWK_ID"))->SetValue(cKlas);
    ds.Open();
    ASSERT_TRUE(ds.Locate(S("VL_ID"), 94301));
    ds.Edit();
    // The client accepts the new flags and the post succeeds, yet the stored value stays 8.
    ds.FieldByName(S("VL_FLAGS"))->SetAsInteger(0);
    ds.FieldByName(S("VL_TOELATINGSPROEFOPMERKING"))->SetAsString(S("Herkansing"));
    ds.Post();
    EXPECT_EQ(Loopbaan(94301).section(u'|', 1, 2), S("Herkansing|8")) << "the flags are not written";
    // A career of the class is no career of another class.
    ds.ParamByName(S("VWK_ID"))->SetValue(97301);
    ASSERT_TRUE(ds.Locate(S("VL_ID"), 94304));
    ds.Edit();
    ds.FieldByName(S("VL_TOELATINGSPROEFOPMERKING"))->SetAsString(S("Andere klas"));
    EXPECT_THROW(ds.Post(), EServerError);
    ds.Cancel();
    EXPECT_EQ(Loopbaan(94304).section(u'|', 0, 1), S("55|"));
}

TEST_F(VwotoelatingsproefTest, TheServerChecksTheScreensRightsOnReadingAndWriting)
{
    // Rights are kept under the class name of the form, so the same key serves the server's users
    // and the screen.
    const QString sleutel = TForm::StaticClassName();
    FServer.CreateUser(S("lezer"), {{sleutel, TQumoDBForm::RightRead}});
    FServer.CreateUser(S("secretaris"), {{sleutel, TQumoDBForm::RightRead | TQumoDBForm::RightEdit}});
    FServer.CreateUser(S("buitenstaander"));
    // An error on opening passes through to the caller, which is how the user without rights is
    // tested below.
    const auto open = [](const std::shared_ptr<TCustomQumoConnection>& verbinding, const char* provider) {
        auto ds = std::make_unique<TQumoClientDataSet>(S(provider));
        ds->SetConnection(verbinding);
        ds->ParamByName(S("VWK_ID"))->SetValue(cKlas);
        ds->Open();
        return ds;
    };
    // A refused post throws out of here with the row still in edit, so the caller cancels it.
    const auto schrijf = [](TQumoClientDataSet& ds, const char* opmerking) {
        EXPECT_TRUE(ds.Locate(S("VL_ID"), 94303));
        ds.Edit();
        ds.FieldByName(S("VL_TOELATINGSPROEFOPMERKING"))->SetAsString(S(opmerking));
        ds.Post();
    };
    // Reading the module variants and the careers takes the screen's read right.
    const auto lezer = FServer.Login(S("lezer"));
    // The counts are those of the whole class, two variants and five careers: the filter on
    // variant and condition belongs to the screen.
    EXPECT_EQ(open(lezer, "DSPSelectVWOKlasIngModVar")->RecordCount(), 2);
    auto loopbanen = open(lezer, "DSPVWOLoopbaanToelatingsproef");
    EXPECT_EQ(loopbanen->RecordCount(), 5);
    EXPECT_THROW(schrijf(*loopbanen, "Gelezen"), EServerError);
    loopbanen->Cancel();
    EXPECT_EQ(Loopbaan(94303).section(u'|', 1, 1), QString());
    // Writing takes its change right.
    auto secretaris = open(FServer.Login(S("secretaris")), "DSPVWOLoopbaanToelatingsproef");
    schrijf(*secretaris, "Geschreven");
    EXPECT_EQ(Loopbaan(94303).section(u'|', 1, 1), S("Geschreven"));
    EXPECT_THROW(open(FServer.Login(S("buitenstaander")), "DSPVWOLoopbaanToelatingsproef"), EServerError);

    // With the read right alone the screen's grid takes no typing.
    const auto herstel = qScopeGuard([] { TQumoDBForm::SetRightsResolver(nullptr); });
    TQumoDBForm::SetRightsResolver([](const TQumoDBForm& f) {
        // Other forms keep full rights, so the menu and the institution list open as usual and
        // just this screen is limited.
        return f.ClassName() == TForm::StaticClassName() ? int(TQumoDBForm::RightRead) : int(TQumoDBForm::RightsAll);
    });
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Child<TQumoDBgrid>(form, "GRLoopbanen")->ReadOnly());
    EXPECT_FALSE(form->CanEdit());
}

TEST_F(VwotoelatingsproefTest, TheTwoPrintsShowTheCareersShownWithTheirParameters)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    KiesKlas(form, "NT2-SPA-TP");
    Child<QCheckBox>(form, "CBToonAlle")->setChecked(false);

    // The screen's settings are written before it prints.
    const auto instellingen = [] {
        QFile file(Cliconf::GetSettingsIniFileName());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    EXPECT_FALSE(instellingen().contains(S("[TVWOToelatingsproefInGroepForm]")));
    const QString overzicht = Export(form, S("Overzicht toelatingsproef"));
    ASSERT_TRUE(QFile::exists(overzicht));
    EXPECT_TRUE(instellingen().contains(S("[TVWOToelatingsproefInGroepForm]"))) << instellingen().toStdString();
    const QString tekst = Pdftext::Text(overzicht);
    // The print writes two decimals, 72,50, where the grid shows 72,5.
    for (const char* part : {"Overzicht toelatingsproef", "Klas NT2-SPA-TP - Nederlands en Spaans dinsdagavond",
                             "Ingerichte modulevariant: NT2-A1.1 Nederlands tweede taal A1 breakthrough", "Michiels",
                             "Nele", "H94301", "72,50", "Mondeling sterk", "Proost", "Toelatingsproef"})
        EXPECT_TRUE(tekst.contains(S(part))) << part << "\n" << tekst.toStdString();
    // The first is left out by its admission condition, the other two by their variant.
    for (const char* part : {"Op de Beeck", "Segers", "Thys"})
        EXPECT_FALSE(tekst.contains(S(part))) << part;
    // The check of the PDF structure is extra: on a machine without qpdf it is skipped and the
    // test still passes.
    if (!QStandardPaths::findExecutable(S("qpdf")).isEmpty()) {
        EXPECT_EQ(QProcess::execute(S("qpdf"), {S("--check"), overzicht}), 0);
    }

    Child<QCheckBox>(form, "CBToonAlle")->setChecked(true);
    const QString pv = Pdftext::Text(Export(form, S("PV Toelatingsproef")));
    for (const char* part : {"Proces-verbaal toelatingsproef", "Michiels", "Op de Beeck", "Proost",
                             "Handtekening voorzitter", "Handtekening leden van de commissie"})
        EXPECT_TRUE(pv.contains(S(part))) << part << "\n" << pv.toStdString();
    // Ticking the box brings back the career on a study certificate but not those of the Spanish
    // variant, since the Dutch one is still chosen.
    EXPECT_FALSE(pv.contains(S("Thys")));

    // A layout of the school's report folder gets the print's parameters.
    const QString map = FDir.filePath(S("rapporten"));
    ASSERT_TRUE(QDir().mkpath(map));
    // The file name ties the layout to the print: a file of this name in the report folder is used
    // for "Overzicht toelatingsproef".
    QFile eigen(map + S("/VWOToelatingsproef.arf"));
    ASSERT_TRUE(eigen.open(QIODevice::WriteOnly));
    // The memo prints the four parameters in a fixed order: class, variant, centre and box.
    eigen.write(R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport ReportOptions.Name="Eigen">
  <TfrxReportPage Name="Page1" PaperWidth="210" PaperHeight="297" Orientation="poPortrait">
    <TfrxReportTitle Name="ReportTitle1" Height="30">
      <TfrxMemoView Name="P" Left="0" Top="0" Width="700" Height="18" Font.Name="Arial" Font.Height="-11" Text="P [VWK_ID] [IMV_ID] [IS_ID] [CBTAC]"/>
    </TfrxReportTitle>
  </TfrxReportPage>
</TfrxReport>
)");
    // Closing writes out the buffered text, so the print manager reads a complete layout.
    eigen.close();
    Printmanager::PrintManager()->SetReportDir(map);
    const struct
    {
        bool Alle;
        qint64 ModVar;
        const char* Tekst;
    } cases[] = {{true, cSpaans, "P 94301 94302 95301 1"}, {false, cNederlands, "P 94301 94301 95301 0"},
                 {false, -1, "P 94301 -1 95301 0"}};
    for (const auto& c : cases) {
        Child<QCheckBox>(form, "CBToonAlle")->setChecked(c.Alle);
        Child<TQumoLookupEdit>(form, "LUModVar")->SetLookupID(c.ModVar);
        EXPECT_TRUE(Pdftext::Text(Export(form, S("Overzicht toelatingsproef"))).contains(S(c.Tekst))) << c.Tekst;
    }
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(VwotoelatingsproefTest, ANewWorkDateReadsTheClassesOfItsSchoolYear)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    KiesKlas(form, "NT2-SPA-TP");
    ASSERT_EQ(form->KlasID(), cKlas);
    // The date is changed before the event is sent, because the event itself carries no date in
    // this call.
    Adminprefs::WerkDatum() = QDateTime(QDate(2025, 12, 1), QTime(8, 0));
    Notifyevents::SendNotifyEvent(Notifyevents::WerkDatum());
    TQumoClientDataSet* klassen = form->CDSKlassen();
    // 1/12/2025 falls in the school year from 1/9/2025 to 30/6/2026.
    EXPECT_EQ(klassen->ParamByName(S("BEGINDATUM"))->AsDate(), QDate(2025, 9, 1));
    EXPECT_EQ(klassen->ParamByName(S("EINDDATUM"))->AsDate(), QDate(2026, 6, 30));
    // Class 97303 is the one that could not be found under the work date of 2026.
    EXPECT_TRUE(klassen->Locate(S("VWK_ID"), 97303));
    // The class of the other school year is no choice any more.
    EXPECT_EQ(form->KlasID(), -1);
    EXPECT_TRUE(Rijen(form).isEmpty());
}

TEST_F(VwotoelatingsproefTest, TheInstitutionListOpensTheScreenByItsLink)
{
    auto* lijst = dynamic_cast<TQumoDBForm*>(
        Mgrdock::NewQumoForm(nullptr, TBrowseVWOInstellingKlasHulpschermenForm::StaticClassName()));
    ASSERT_NE(lijst, nullptr);
    // The list must stand on the centre before the link is opened, since the screen takes its
    // IS_ID from the current row.
    ASSERT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), cCentrum));
    const TQumoFormLink* link = lijst->FormLinkByName(S("Ingeven resultaten toelatingsproef"));
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(TQumoDBForm::IsLinkVisible(*link));
    auto* form = dynamic_cast<TForm*>(lijst->OpenFormLink(S("Ingeven resultaten toelatingsproef")));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CDSKlassen()->ParamByName(S("IS_ID"))->AsInteger(), cCentrum);
    KiesKlas(form, "NT2-SPA-TP");
    // The box is ticked on opening by this way too, so the career on a study certificate is among
    // the three.
    EXPECT_EQ(Namen(form), (QStringList{S("Michiels"), S("Op de Beeck"), S("Proost")}));
}

} // namespace
