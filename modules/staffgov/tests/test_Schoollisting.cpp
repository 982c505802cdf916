// The listing overviews on the demo school, from their menu entries: the
// last year's listings newest first, the type look-up, the details with the
// salary-overview columns shown only for a salary overview, the filter on
// typed texts (matched as literals) and, per school, the rows limited to
// the browser's institution.

#include "Frmschoollisting.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Opens both listing overviews from the menu and follows them into the details form. Details puts
// the overview on a listing and opens its default link, after which the tests read the rows from
// the details' own data set. In the form per school, the master browser's position limits the
// overview as well as details that are already open. Listings keeps the order of the data set
// because the sorting is under test, while Namen sorts, so that row order plays no part there.
template <class T> T* Child(QWidget* parent, const char* name)
{
    T* child = parent->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

class SchoolListingTest : public TModuleTest
{
protected:
    SchoolListingTest() : TModuleTest("SchoolListingTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // A fatal failure in the base class doesn't end this function by itself, and the
        // statements below need a working database.
        if (HasFatalFailure())
            return;
        // More pay lines in the November tape of De Zonnebloem: Bart De
        // Wilde and Sofie Martens there, Pieter Coppens at Sint-Michiels.
        Exec(S("UPDATE PERSONEEL SET PS_NAAM = 'D''Hondt' WHERE PS_ID = 3"));
        // Pairs of staff member and school, all put in listing 1. The third pair becomes detail
        // 9102 for person 4 at school 2, which gives the filter and the school limit a row that
        // stands apart.
        const QList<std::pair<int, int>> lijnen{{2, 1}, {3, 1}, {4, 2}};
        int id = 9100;
        for (const auto& [ps, school] : lijnen)
            Exec(S("INSERT INTO SCHOOLLISTINGDETAIL (SLD_ID, SLD_SCHOOLLISTING_FK, SLD_PERSONEEL_FK, SLD_SCHOOL_FK, "
                   "SLD_BETALINGNUMMER, SLD_BETALINGSJAAR, SLD_BETALINGSMAAND, SLD_TOTAALNETTO) "
                   "VALUES (%1, 1, %2, %3, 1, 2026, 11, 1000)")
                     .arg(id++)
                     .arg(ps)
                     .arg(school));
        LoadModule("staffgov");
    }

    // The class found in the menu must be that of T. The cast gives null for any other form, so
    // callers check the result before using it.
    template <class T> T* OpenFromMenu(const char* path)
    {
        QString className;
        for (const TQumoMenuItem& item : FormManager().CreateMenuItems({}))
            if (item.TopMenu == S("Personeel") && item.MenuPath == QString::fromUtf8(path))
                className = item.FormClassName;
        EXPECT_EQ(className, T::StaticClassName());
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoFormWithBrowser(nullptr, className));
        EXPECT_NE(form, nullptr);
        if (form)
            form->show();
        return form;
    }

    static QStringList Listings(TQumoClientDataSet* ds)
    {
        QStringList rows;
        for (ds->First(); !ds->Eof(); ds->Next())
            rows << S("%1/%2 %3").arg(ds->FieldByName(S("SL_JAAR"))->AsInteger())
                        .arg(ds->FieldByName(S("SL_MAAND"))->AsInteger())
                        .arg(ds->FieldByName(S("SL_TYPE"))->AsString());
        return rows;
    }

    static QStringList Namen(TQumoClientDataSet* ds)
    {
        QStringList rows;
        for (ds->First(); !ds->Eof(); ds->Next())
            rows << ds->FieldByName(S("PS_NAAM"))->AsString();
        // Sorted by character code, which puts "D'Hondt" before "De Wilde"; expected lists have to
        // be written in that order.
        rows.sort();
        return rows;
    }

    // The link opens on the overview's current row, so the listing must be located first. The
    // overview stays on that listing afterwards.
    TSchoolListingDetailsForm* Details(TQumoDBForm* overzicht, int slID)
    {
        EXPECT_TRUE(overzicht->MainDataSet()->Locate(S("SL_ID"), slID));
        auto* details = dynamic_cast<TSchoolListingDetailsForm*>(overzicht->OpenFormLink(overzicht->DefaultLink()));
        EXPECT_NE(details, nullptr);
        return details;
    }
};

TEST_F(SchoolListingTest, TheOverviewShowsTheLastYearNewestFirstAndRefusesChanges)
{
    auto* form = OpenFromMenu<TBrowseSchoolListingForm>("Schoollisting|Overzicht listings laatste jaar");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("PS Overzicht schoollistings"));
    // "&Sinds" was empty: the work date minus a year.
    EXPECT_EQ(form->DESinds()->Date(), QDate(2025, 12, 17));
    // The listing of June 2025 lies before the starting date and must be absent from this list.
    TQumoClientDataSet* ds = form->CDSBrowseSchoolListing();
    EXPECT_EQ(Listings(ds), (QStringList{S("2026/11 SL"), S("2026/11 SL"), S("2026/11 SO"), S("2026/10 SL"),
                                         S("2026/9 SO"), S("2026/8 SL")}));
    // An earlier date brings the listing of June 2025.
    form->DESinds()->SetDate(QDate(2025, 1, 1));
    // The new date takes effect when the data set is opened again, so it is closed and reopened
    // before reading.
    ds->Close();
    ds->Open();
    EXPECT_EQ(Listings(ds).last(), S("2025/6 SL"));
    // Changing and adding must both be refused by the data set itself, not just by the screen.
    EXPECT_THROW(ds->Edit(), EQumoError);
    EXPECT_THROW(ds->Append(), EQumoError);
    EXPECT_EQ(form->DefaultLink(), S("Details"));
}

TEST_F(SchoolListingTest, TheSalaryOverviewColumnsShowForASalaryOverviewOnly)
{
    auto* form = OpenFromMenu<TBrowseSchoolListingForm>("Schoollisting|Overzicht listings laatste jaar");
    ASSERT_NE(form, nullptr);
    TSchoolListingDetailsForm* tape = Details(form, 1);
    ASSERT_NE(tape, nullptr);
    for (const QString& veld : TSchoolListingDetailsForm::SalarisOverzichtVelden())
        EXPECT_FALSE(tape->CDSSchoolListingDetails()->FieldByName(veld)->Visible()) << veld.toStdString();
    // Fixes the number of columns, because the loops over this list would pass without checking
    // anything if it were empty.
    EXPECT_EQ(TSchoolListingDetailsForm::SalarisOverzichtVelden().size(), 24);
    // Written in lower case to show that the kind is recognised in either case. It is changed
    // before the details open, since they decide on the columns for the listing they are given.
    Exec(S("UPDATE SCHOOLLISTING SET SL_SOORT = 'so' WHERE SL_ID = 3"));
    TSchoolListingDetailsForm* so = Details(form, 3);
    ASSERT_NE(so, nullptr);
    for (const QString& veld : TSchoolListingDetailsForm::SalarisOverzichtVelden())
        EXPECT_TRUE(so->CDSSchoolListingDetails()->FieldByName(veld)->Visible()) << veld.toStdString();
}

TEST_F(SchoolListingTest, TheFilterKeepsRowsWithTheTypedTextsAsTheyStand)
{
    auto* form = OpenFromMenu<TBrowseSchoolListingForm>("Schoollisting|Overzicht listings laatste jaar");
    ASSERT_NE(form, nullptr);
    TSchoolListingDetailsForm* details = Details(form, 1);
    ASSERT_NE(details, nullptr);
    TQumoClientDataSet* ds = details->CDSSchoolListingDetails();
    const QStringList alle{S("Coppens"), S("D'Hondt"), S("De Wilde"), S("Van Acker")};
    EXPECT_EQ(Namen(ds), alle);
    auto* naam = Child<QLineEdit>(details, "ENaam");
    auto* filter = Child<QAction>(details, "AFilter");
    EXPECT_EQ(filter->shortcut(), QKeySequence(S("Ctrl+Alt+F")));
    EXPECT_TRUE(Child<QLineEdit>(details, "EInst")->isVisible());
    // Typed in lower case, yet it must find "De Wilde": the filter ignores case.
    naam->setText(S("de"));
    filter->trigger();
    EXPECT_TRUE(details->FilterDown());
    EXPECT_EQ(Namen(ds), (QStringList{S("De Wilde")}));
    // The same action takes the filter off again, and all four names must return although the text
    // is still in the field.
    filter->trigger();
    EXPECT_FALSE(details->FilterDown());
    EXPECT_EQ(Namen(ds), alle);
    // A quote, "%" and "_" are looked for as they stand.
    const QList<std::pair<QString, QStringList>> gevallen{
        {S("'"), {S("D'Hondt")}}, {S("%"), {}}, {S("_"), {}}, {S("d'h"), {S("D'Hondt")}}};
    // Each round triggers the action twice, so the next text starts from the unfiltered rows. "%"
    // and "_" must find nothing; read as wildcards they would match all names.
    for (const auto& [tekst, verwacht] : gevallen) {
        naam->setText(tekst);
        filter->trigger();
        EXPECT_EQ(Namen(ds), verwacht) << tekst.toStdString();
        filter->trigger();
    }
    // Emptied first, because the last text, "d'h", would otherwise still be in the name field when
    // the institution is filtered.
    naam->clear();
    Child<QLineEdit>(details, "EInst")->setText(S("023456"));
    filter->trigger();
    EXPECT_EQ(Namen(ds), (QStringList{S("Coppens")}));

    QTemporaryDir out;
    // Gives the print a path in the temporary folder instead of showing a dialog, and is put back
    // right after printing.
    const auto former = Qumodlg::SetSaveFileNameHandler(
        [&](const QString&, const QString&, const QString&) { return out.filePath(S("listing.pdf")); });
    details->PrintAction(2, S("Volledige Listing"));
    Qumodlg::SetSaveFileNameHandler(former);
    const QStringList pdfs = QDir(out.path()).entryList({S("*.pdf")}, QDir::Files);
    // Stops the test when no file was made, as first() below needs at least one entry.
    ASSERT_EQ(pdfs.size(), 1);
    const QString text = Pdftext::Text(out.filePath(pdfs.first()));
    EXPECT_TRUE(text.contains(S("Volledige listing"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Coppens"))) << text.toStdString();
}

TEST_F(SchoolListingTest, PerSchoolMovingTheInstitutionLimitsTheRows)
{
    auto* form =
        OpenFromMenu<TSchoolListingperInstellingForm>("Schoollisting|Overzicht listings per instelling");
    ASSERT_NE(form, nullptr);
    auto* browser = dynamic_cast<TPSBrowseInstellingenSchoollistingForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(browser, nullptr);
    TDataSet* instellingen = browser->MainDataSet();
    // The browser is put on a school explicitly, so the expected rows don't depend on where it
    // opens.
    ASSERT_TRUE(instellingen->Locate(S("SC_ID"), 1));
    TQumoClientDataSet* ds = form->CDSBrowseSchoolListing();
    EXPECT_EQ(Listings(ds), (QStringList{S("2026/11 SL"), S("2026/11 SO"), S("2026/10 SL"), S("2026/9 SO"),
                                         S("2026/8 SL")}));
    TSchoolListingDetailsForm* details = Details(form, 1);
    ASSERT_NE(details, nullptr);
    // The field is hidden here, while the same form opened from the general overview shows it: the
    // school is already fixed by the browser.
    EXPECT_FALSE(Child<QLineEdit>(details, "EInst")->isVisible());
    TQumoClientDataSet* rows = details->CDSSchoolListingDetails();
    EXPECT_EQ(Namen(rows), (QStringList{S("D'Hondt"), S("De Wilde"), S("Van Acker")}));
    // Moving the browser must refresh the overview that is already open; one listing of October
    // goes and a second one of November comes.
    ASSERT_TRUE(instellingen->Locate(S("SC_ID"), 2));
    EXPECT_EQ(Listings(ds), (QStringList{S("2026/11 SL"), S("2026/11 SL"), S("2026/9 SO"), S("2026/8 SL")}));
    // The details opened earlier follow the overview, so once listing 1 is current again their
    // rows are those of school 2, without opening the form anew.
    ASSERT_TRUE(ds->Locate(S("SL_ID"), 1));
    EXPECT_EQ(Namen(rows), (QStringList{S("Coppens")}));
}

} // namespace
