// The search of staff members over the whole database, driven through its
// controls on the demo school, and the tabs it opens on a found member.

#include "Staffmoduletest.h"
#include "Zoekcriteria.h"
#include "types/Admtypescodes.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Searchmanager.h"
#include "rtl/Literal.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Drives the staff search screen by the object names of its widgets and compares the rows it
// finds. A test opens the form with Open, sets criteria, triggers the ASearch action and reads the
// outcome through Found. The demo school supplies six members; AddSoundAlikes adds three for the
// tests that need sound-alike names or births for two-digit years.
class PersoneelSearchTest : public TStaffModuleTest
{
protected:
    PersoneelSearchTest() : TStaffModuleTest("PersoneelSearchTest") {}

    // Three members whose names sound alike by pairs (the published SoundEx
    // examples: Robert and Rupert R163, Tymczak T522) and births for the
    // two-digit years.
    void AddSoundAlikes()
    {
        // The insert names no sort or sound columns, yet the searches on sort keys and
        // sound-alikes must find these rows, so the tests depend on the database deriving those
        // columns from the names. Other tests address the rows by the ids 50 to 52.
        Exec(S("INSERT INTO PERSONEEL (PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_GEBOORTEDATUM) VALUES "
               "(50, 'RRO', 'Robert', 'Jan', '2005-03-10'), (51, 'RRU', 'Rupert', 'Jana', '1962-05-01'), "
               "(52, 'TTY', 'Tymczak', 'Eva', '1988-06-30')"));
    }

    TQumoDBForm* Open()
    {
        auto* form = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TSearchPersoneelForm")));
        // EXPECT records a failure but does not stop, so the pointer is checked again before the
        // form is shown. A caller gets null on failure and has to ASSERT on it before using the
        // form.
        EXPECT_NE(form, nullptr);
        if (form)
            Mgrdock::ShowQumoForm(*form);
        return form;
    }

    // The reference points into the open form and is valid as long as that form is; it must not be
    // kept across CloseForms.
    static TDataSet& Result(TQumoDBForm& form) { return *form.MainDataSource()->DataSet(); }

    // "name first name" of every row found, in the order shown.
    static QStringList Found(TQumoDBForm& form)
    {
        // A data set that is not active gives an empty list, so a search that was refused and a
        // search without hits look the same here. Reading moves the cursor through all rows and
        // then puts it back on the first one, which is the row a link opened afterwards works on.
        TDataSet& ds = Result(form);
        QStringList rows;
        if (!ds.Active())
            return rows;
        for (ds.First(); !ds.Eof(); ds.Next())
            rows << ds.FieldByName(S("PS_NAAM"))->AsString() + QLatin1Char(' ')
                        + ds.FieldByName(S("PS_VOORNAAM"))->AsString();
        ds.First();
        return rows;
    }
};

// One search: the text for each edit, the options and the rows expected in display order. An
// invalid Date leaves the date edit alone and a null Year leaves the year option off, so an empty
// text and a criterion that is not used stay distinct.
struct TCriteria
{
    const char* What;
    const char* ID;
    const char* Naam;
    const char* Voornaam;
    bool WholeWord;
    bool SoundEx;
    QDate Date;
    const char* Year; // typed with "Alleen geboortejaar"
    QStringList Expected;
};

} // namespace

TEST_F(PersoneelSearchTest, IsOfferedForTheStaffContextsAndCarriesItsCaptions)
{
    for (const char* context : {"Personeel", "Zerozu"}) {
        const QList<TSearchFormDef> offered = SearchManager().SearchFormsFor(S(context));
        ASSERT_EQ(offered.size(), 1) << context;
        EXPECT_EQ(offered[0].Caption, S("Personeelsleden"));
        EXPECT_EQ(offered[0].FormClass, S("TSearchPersoneelForm"));
    }
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Zoeken Personeelsleden"));
    EXPECT_EQ(form->TabCaption(), S("Personeelslid zoeken"));
    EXPECT_EQ(form->Group(), S("Zoeken"));
    // An empty menu path means the screen is reached through the search manager's contexts checked
    // above and not through a menu entry.
    EXPECT_TRUE(FormManager().FindFormDef(S("TSearchPersoneelForm"))->MenuPath.isEmpty());
}

TEST_F(PersoneelSearchTest, CriteriaFindTheMembersTheyDescribe)
{
    AddSoundAlikes();
    // The six demo members and the three added ones, in the order of their names. It is the
    // expected answer when a criterion excludes nobody who has a name.
    const QStringList everybody{"Claes Lies",    "Coppens Pieter", "De Wilde Bart", "Martens Sofie", "Robert Jan",
                                "Rupert Jana",   "Smets Ann",      "Tymczak Eva",   "Van Acker Katrien"};
    // Name criteria are compared on a reduced key: "van-ACK" still finds "Van Acker", and "123"
    // leaves nothing, which then matches everybody. Sound-alike first names follow the same coding
    // as names: "Jaan", "Jan" and "Jana" all give J500, while "Ann" gives A500 and stays out.
    // Several criteria together narrow the result, as "r" with "jana" shows.
    const TCriteria cases[] = {
        {"id", "3", "", "", false, false, {}, nullptr, {"Martens Sofie"}},
        {"id with blanks in front", "  4", "", "", false, false, {}, nullptr, {"Coppens Pieter"}},
        {"whole word", "", "Van Acker", "", true, false, {}, nullptr, {"Van Acker Katrien"}},
        {"whole word is not a part", "", "acker", "", true, false, {}, nullptr, {}},
        {"contains", "", "acker", "", false, false, {}, nullptr, {"Van Acker Katrien"}},
        {"contains on the sort key", "", "van-ACK", "", false, false, {}, nullptr, {"Van Acker Katrien"}},
        {"sound-alike name", "", "Rupert", "", false, true, {}, nullptr, {"Robert Jan", "Rupert Jana"}},
        {"sound-alike name other code", "", "Tymczak", "", false, true, {}, nullptr, {"Tymczak Eva"}},
        {"sound-alike first name", "", "", "Jaan", false, true, {}, nullptr, {"Robert Jan", "Rupert Jana"}},
        {"first name contains", "", "", "an", false, false, {}, nullptr, {"Robert Jan", "Rupert Jana", "Smets Ann"}},
        {"name and first name", "", "r", "jana", false, false, {}, nullptr, {"Rupert Jana"}},
        {"empty sort key matches every named member", "", "123", "", false, false, {}, nullptr, everybody},
        {"date", "", "", "", false, false, QDate(1976, 11, 3), nullptr, {"De Wilde Bart"}},
        // The year edit searches the year as typed; the century is added
        // only when going back to the date edit.
        {"year 5 as typed", "", "", "", false, false, {}, "5", {}},
        {"year 62 as typed", "", "", "", false, false, {}, "62", {}},
        {"year 2005", "", "", "", false, false, {}, "2005", {"Robert Jan"}},
        {"year 1988", "", "", "", false, false, {}, "1988", {"Martens Sofie", "Tymczak Eva"}},
        {"year with a name", "", "tym", "", false, false, {}, "1988", {"Tymczak Eva"}},
    };
    for (const TCriteria& c : cases) {
        // Each case starts on a fresh form and closes it at the end, so no criterion or option of
        // one case can leak into the next.
        TQumoDBForm* form = Open();
        ASSERT_NE(form, nullptr);
        Child<QLineEdit>(form, "EID")->setText(S(c.ID));
        Child<QLineEdit>(form, "ENaam")->setText(S(c.Naam));
        Child<QLineEdit>(form, "EVoornaam")->setText(S(c.Voornaam));
        Child<QCheckBox>(form, "CBWholeWord")->setChecked(c.WholeWord);
        Child<QCheckBox>(form, "CBSoundEx")->setChecked(c.SoundEx);
        if (c.Date.isValid())
            Child<TQumoDBDateEdit>(form, "DEGeboorte")->SetDate(c.Date);
        if (c.Year) {
            // The option is checked before the year is typed, because checking it moves the year
            // of the date edit into the year edit and could replace a text entered earlier.
            Child<QCheckBox>(form, "CBYearOnly")->setChecked(true);
            Child<QLineEdit>(form, "EYear")->setText(S(c.Year));
        }
        QAction* search = Child<QAction>(form, "ASearch");
        EXPECT_TRUE(search->isEnabled()) << c.What;
        search->trigger();
        EXPECT_EQ(Found(*form), c.Expected) << c.What;
        CloseForms();
    }
}

// The published SoundEx examples: Robert and Rupert R163, Tymczak T522, as
// the folded numbers the sound-alike columns hold.
TEST_F(PersoneelSearchTest, SoundAlikeNumbersFollowThePublishedCodes)
{
    // Packs a SoundEx code into one number: the letter counts from A = 0, the first digit is added
    // in base 26 and the other two in base 7. R163 gives ((17 * 26 + 1) * 7 + 6) * 7 + 3 = 21752
    // and T522 gives 24467. The largest code, Z666, gives 32192, so the cast to 16 bits loses
    // nothing.
    const auto folded = [](char letter, int d1, int d2, int d3) {
        return quint16((((letter - 'A') * 26 + d1) * 7 + d2) * 7 + d3);
    };
    EXPECT_EQ(Admtypes::GetSoundEx(S("Robert")), folded('R', 1, 6, 3));
    EXPECT_EQ(Admtypes::GetSoundEx(S("Rupert")), folded('R', 1, 6, 3));
    EXPECT_EQ(Admtypes::GetSoundEx(S("Tymczak")), folded('T', 5, 2, 2));
    // What the server keeps in step with the names.
    AddSoundAlikes();
    EXPECT_EQ(Rows(S("SELECT PS_SOUNDEXNAAM FROM PERSONEEL WHERE PS_ID IN (50, 51, 52) ORDER BY PS_ID")),
              (QStringList{QString::number(folded('R', 1, 6, 3)), QString::number(folded('R', 1, 6, 3)),
                           QString::number(folded('T', 5, 2, 2))}));
    // Changing the name alone must change the stored number too; otherwise a renamed member would
    // still be found under the old sound.
    Exec(S("UPDATE PERSONEEL SET PS_NAAM = 'Tymczak' WHERE PS_ID = 50"));
    EXPECT_EQ(Value(S("SELECT PS_SOUNDEXNAAM FROM PERSONEEL WHERE PS_ID = 50")).toInt(), folded('T', 5, 2, 2));
}

TEST_F(PersoneelSearchTest, OnlyABirthYearGivesTheYearConditionAlone)
{
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    // The date is set before the option is checked, so that there is a year to move: 9 July 1979
    // becomes "1979".
    Child<TQumoDBDateEdit>(form, "DEGeboorte")->SetDate(QDate(1979, 7, 9));
    Child<QCheckBox>(form, "CBYearOnly")->setChecked(true);
    // The date's year moves into the year edit.
    EXPECT_EQ(Child<QLineEdit>(form, "EYear")->text(), S("1979"));
    Child<QAction>(form, "ASearch")->trigger();
    // The cast to a reference throws when the data set is of another class, which ends the test at
    // once instead of passing a null on.
    auto& ds = dynamic_cast<TQumoClientDataSet&>(Result(*form));
    EXPECT_EQ(ds.ParamByName(S("GEBOORTEJAAR"))->Value().toInt(), 1979);
    // Every other parameter has to be null, since a leftover value would add a second condition.
    // GEBOORTEDATUM matters most: the date edit was filled above, but with the year option on its
    // full date must not take part.
    for (const char* other : {"PS_ID", "GEBOORTEDATUM", "NAAMSORT", "NAAMSORTDEEL", "SOUNDEXNAAM", "VOORNAAMSORT",
                              "VOORNAAMSORTDEEL", "SOUNDEXVOORNAAM"})
        EXPECT_TRUE(ds.ParamByName(S(other))->Value().isNull()) << other;
    EXPECT_EQ(Found(*form), QStringList{"Coppens Pieter"});
}

TEST_F(PersoneelSearchTest, SearchEnablingAndTheExclusiveOptions)
{
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    QAction* search = Child<QAction>(form, "ASearch");
    QCheckBox* whole = Child<QCheckBox>(form, "CBWholeWord");
    QCheckBox* sound = Child<QCheckBox>(form, "CBSoundEx");
    QCheckBox* yearOnly = Child<QCheckBox>(form, "CBYearOnly");
    QLineEdit* year = Child<QLineEdit>(form, "EYear");
    EXPECT_FALSE(search->isEnabled());
    // Each edit on its own is enough to enable the search, and clearing it disables the search
    // again. The "x" is accepted in EID as well, because the number is not checked until the
    // search is triggered.
    for (const char* edit : {"EID", "ENaam", "EVoornaam"}) {
        Child<QLineEdit>(form, edit)->setText(S("x"));
        EXPECT_TRUE(search->isEnabled()) << edit;
        Child<QLineEdit>(form, edit)->clear();
        EXPECT_FALSE(search->isEnabled()) << edit;
    }
    Child<TQumoDBDateEdit>(form, "DEGeboorte")->SetDate(QDate(1980, 1, 1));
    EXPECT_TRUE(search->isEnabled());
    // The hidden date edit counts no more; a year of 0 is no criterion.
    Child<TQumoDBDateEdit>(form, "DEGeboorte")->SetDate(QDate());
    yearOnly->setChecked(true);
    year->setText(S("0"));
    EXPECT_FALSE(search->isEnabled());
    year->setText(S("75"));
    EXPECT_TRUE(search->isEnabled());

    // Whole word and sound-alike exclude each other.
    sound->setChecked(true);
    // Checking whole word while sound-alike is on both clears and disables the other box.
    // Unchecking it gives the box back enabled but not checked, so sound-alike has to be chosen
    // again before the reverse direction is tested.
    whole->setChecked(true);
    EXPECT_FALSE(sound->isChecked());
    EXPECT_FALSE(sound->isEnabled());
    whole->setChecked(false);
    EXPECT_TRUE(sound->isEnabled());
    sound->setChecked(true);
    EXPECT_FALSE(whole->isEnabled());

    // A non-numeric id is refused before the search, with the screen kept.
    Child<QLineEdit>(form, "EID")->setText(S("12a"));
    search->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("ID moet een geheel getal zijn"));
    EXPECT_EQ(Child<QLineEdit>(form, "EID")->text(), S("12a"));
}

TEST_F(PersoneelSearchTest, BackFromTheYearGivesTodayInThatYear)
{
    AddSoundAlikes();
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    QCheckBox* yearOnly = Child<QCheckBox>(form, "CBYearOnly");
    QLabel* label = Child<QLabel>(form, "LGeboorte");
    auto* date = Child<TQumoDBDateEdit>(form, "DEGeboorte");
    QLineEdit* year = Child<QLineEdit>(form, "EYear");
    // Going back to the date completes the year: "5" becomes 2005, "62" becomes 1962 and four
    // digits stay as they are. The label's buddy has to follow the visible edit, since the label's
    // shortcut key moves the focus to its buddy.
    for (const auto& [typed, full] : {std::pair{"5", 2005}, std::pair{"62", 1962}, std::pair{"1988", 1988}}) {
        yearOnly->setChecked(true);
        EXPECT_EQ(label->buddy(), year);
        year->setText(S(typed));
        yearOnly->setChecked(false);
        EXPECT_EQ(label->buddy(), date);
        EXPECT_EQ(date->Date(), Zoekcriteria::TodayInYear(full)) << typed;
    }
    // From there the date searches: "62" typed and back to the date gives
    // today's day in 1962, which is no birthday here.
    yearOnly->setChecked(true);
    year->setText(S("62"));
    yearOnly->setChecked(false);
    Child<QAction>(form, "ASearch")->trigger();
    EXPECT_EQ(Found(*form), QStringList());
    // The year of that date, back in the year edit, finds Rupert.
    yearOnly->setChecked(true);
    EXPECT_EQ(year->text(), S("1962"));
    Child<QAction>(form, "ASearch")->trigger();
    EXPECT_EQ(Found(*form), QStringList{"Rupert Jana"});
    // The day of today in the year; 29 February becomes 28 February in a
    // year without it instead of an invalid date.
    EXPECT_EQ(Zoekcriteria::TodayInYear(1988, QDate(2026, 3, 15)), QDate(1988, 3, 15));
    EXPECT_EQ(Zoekcriteria::TodayInYear(2023, QDate(2024, 2, 29)), QDate(2023, 2, 28));
    EXPECT_EQ(Zoekcriteria::TodayInYear(1996, QDate(2024, 2, 29)), QDate(1996, 2, 29));
}

TEST_F(PersoneelSearchTest, AResultOpensTheSearchTabsWithTheirCaptions)
{
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    Child<QLineEdit>(form, "ENaam")->setText(S("martens"));
    Child<QAction>(form, "ASearch")->trigger();
    // The tabs below work on the current row, so the test stops here unless the search found
    // exactly the one member with id 3. The name was typed in lower case and still matches.
    ASSERT_EQ(Found(*form), QStringList{"Martens Sofie"});
    const struct
    {
        const char* Link;
        const char* Class;
        const char* Caption;
    } links[] = {
        {"Fiche", "TSearchPersoneelFicheForm", "Zoeken Personeelslid Fiche"},
        {"Adressen", "TSearchPersoneelAdresForm", "Zoeken Personeelslid Adressen"},
        {"Gezin", "TSearchPersoneelGezinForm", "Zoeken Personeelslid Gezin"},
        {"Dienstverband", "TSearchDienstVerbandForm", "Zoeken Personeelslid Dienstverband"},
        {"Opdrachten", "TSearchPersoneelOpdrachtenForm", "Zoeken Personeelslid Opdrachten"},
        {"Dienstonderbrekingen", "TSearchPersoneelDOForm", "Zoeken Personeelslid Dienstonderbrekingen"},
        {"Diplomas", "TSearchPersoneelDiplomaForm", "Zoeken personeelslid diplomas"},
    };
    for (const auto& link : links) {
        // Each link is opened from the same search form; its tab must be the search variant of the
        // class, not the one of the ordinary staff lists, and carry the matching caption.
        TQumoForm* tab = form->OpenFormLink(S(link.Link));
        ASSERT_NE(tab, nullptr) << link.Link;
        EXPECT_EQ(tab->ClassName(), S(link.Class));
        EXPECT_EQ(tab->Caption(), S(link.Caption));
    }
    // The fiche shows the member found.
    auto* fiche = dynamic_cast<TQumoDBForm*>(form->OpenFormLink(S("Fiche")));
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->MainDataSource()->DataSet()->FieldByName(S("PS_ID"))->AsInteger(), 3);
}
