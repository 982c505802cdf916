// The participant search of the search function on the demo school's
// centre "CVO Zonnedal", driven through its controls: the name, birth and
// id criteria, the criteria of what a participant follows in the centre on
// the work date, the controls' rules and the screens its links open.

#include "Frmvwocursistsearch.h"
#include "Fravwocursist.h"
#include "Fravwoinschrijfwizard.h"
#include "Zoekcriteria.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Typing.h"
#include "checks/Omrekening.h"
#include "types/Qumoadmindbparams.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Searchmanager.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>
#include <functional>

namespace {

// Chosen in the institution lookup and found again as both IS_ID and SC_ID in the result rows. The
// SQL of PrepareServer and some expectations write 7701 out, so a change of the number has to
// reach those too.
constexpr int cZonnedalSchool = 7701;
// The participant row that PrepareServer renames to Zoë N'Diaye. The update and the id case spell
// the number 97413 out instead of using the constant, so they have to stay in step with it.
constexpr int cNDiaye = 97413;
constexpr int cBogaert = 97402;
// Id of the staff row inserted in PrepareServer. The contract and the lesson inserted there carry
// the same number as their own keys, in other tables.
constexpr int cLesgever = 97901;

// Finds a control of the form by its object name and type. A missing control is reported with its
// name through EXPECT and null is returned, because gtest's fatal ASSERT macros can't be used in a
// function that returns a value.
template <class T>
T* Child(QWidget* parent, const char* name)
{
    T* child = parent->findChild<T*>(S(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Fixture with the rows and helpers the tests share. Open brings up a new search screen, Found
// reads what a search gave, and InKlas asks the database directly for the ids to compare with, so
// the expectation doesn't come from the screen under test.
class VwocursistsearchTest : public TModuleTest
{
protected:
    VwocursistsearchTest() : TModuleTest("VwocursistsearchTest") {}

    // A morning lesson of the Spanish class, given by a teacher of its own
    // with a contract in the centre's school, and a participant of the
    // centre whose name has an apostrophe and whose first name an accent
    // (the demo's own names are pinned by the participant lists' tests).
    void PrepareServer() override
    {
        // The doubled quote is SQL's way to write one apostrophe, so the stored name is N'Diaye.
        // The statement sets no sort name, yet the cases that look for "ndiaye" count on a match
        // without the apostrophe.
        Exec(S("UPDATE LEERLING SET LL_NAAM = 'N''Diaye', LL_VOORNAAM = 'Zoë' WHERE LL_ID = 97413"));
        Exec(S("INSERT INTO PERSONEEL (PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM) VALUES (97901, 'LGR', 'Lesgever', 'Luc')"));
        // The contract ties the teacher to school 7701 from 1 September 2020 and names no end
        // date. The teacher case chooses this person through the lookup after the centre is
        // chosen.
        Exec(S("INSERT INTO DIENSTVERBAND (DV_ID, DV_PERSONEEL_FK, DV_SCHOOL_FK, DV_VAN) VALUES "
               "(97901, 97901, 7701, '2020-09-01')"));
        // One lesson of class 7704 on 15 December 2026, from 09:00 to 11:30. Three cases rest on
        // it: the morning window finds 7704 alone, the teacher finds the same class, and this date
        // with the evening window finds nothing.
        Exec(S("INSERT INTO VWOLESMOMENT (VWL_ID, VWL_KLAS_FK, VWL_DATUM, VWL_VANUUR, VWL_TOTUUR, VWL_LESUREN, "
               "VWL_LESGEVER_FK) VALUES (97901, 7704, '2026-12-15T00:00:00.000', '2026-12-15T09:00:00.000', "
               "'2026-12-15T11:30:00.000', 25000, 97901)"));
    }

    void SetUp() override
    {
        // The base set-up comes first and the module is loaded before the test body runs, as Open
        // asks the search manager for a form that belongs to this module.
        TModuleTest::SetUp();
        LoadModule("adultcourses");
    }

    // The screen the search function offers for participants.
    TVWOCursistSearchForm* Open()
    {
        // Exactly one form has to be offered. The size check doesn't stop the function, so the
        // test for an empty list below is what keeps offered[0] from being read when nothing is
        // registered.
        const QList<TSearchFormDef> offered = SearchManager().SearchFormsFor(S("Cursisten"));
        EXPECT_EQ(offered.size(), 1);
        if (offered.isEmpty())
            return nullptr;
        EXPECT_EQ(offered[0].Caption, S("VWO Cursisten"));
        TQumoForm* form = nullptr;
        // The lambda assigns form through its reference capture. It starts as null, so if no form
        // is made the cast below also gives null, the expectation reports it and the caller's
        // ASSERT ends the test.
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, offered[0].FormClass); });
        // A form of another class turns into null here and is not shown.
        auto* search = dynamic_cast<TVWOCursistSearchForm*>(form);
        EXPECT_NE(search, nullptr);
        if (search)
            Mgrdock::ShowQumoForm(*search);
        return search;
    }

    // The ids found, in the order shown.
    static QList<int> Found(TVWOCursistSearchForm& form)
    {
        QList<int> ids;
        TDataSet& ds = *form.CDSSearch();
        // A dataset that isn't open counts as nothing found. Cases that expect an empty list
        // therefore pass both when the search opened no dataset and when it opened one without
        // rows.
        if (!ds.Active())
            return ids;
        for (ds.First(); !ds.Eof(); ds.Next())
            ids << ds.FieldByName(S("LL_ID"))->AsInteger();
        // Puts the cursor back on the first row instead of leaving it past the end, so a test can
        // read fields or open a link straight after calling this.
        ds.First();
        return ids;
    }

    // The centre's participants with a running career in the class, as the
    // database holds them.
    QList<int> InKlas(int klas)
    {
        QList<int> ids;
        // DISTINCT gives a participant with several careers in the class one row. The two sort
        // columns are selected because the ORDER BY of a DISTINCT query uses them; the rows come
        // back as text with "|" between the columns, and section 0 is the id.
        for (const QString& row : Rows(S("SELECT DISTINCT VWI_LEERLING_FK, LL_NAAMSORT, LL_VOORNAAMSORT FROM VWOLOOPBAAN "
                                         "JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK "
                                         "JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK "
                                         "JOIN LEERLING ON LL_ID = VWI_LEERLING_FK "
                                         "WHERE IMV_VWOKLAS_FK = %1 ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT")
                                          .arg(klas)))
            ids << row.section(QLatin1Char('|'), 0, 0).toInt();
        return ids;
    }
};

} // namespace

TEST_F(VwocursistsearchTest, IsOfferedByTheSearchFunctionWithItsCaptions)
{
    TVWOCursistSearchForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Zoeken Cursisten"));
    EXPECT_EQ(form->TabCaption(), S("Cursist zoeken"));
    EXPECT_EQ(form->Group(), S("Zoeken"));
    // In Qt a single & marks the shortcut letter and && shows one ampersand, so the tab reads
    // "Naam & GeboorteDatum" with N as its key.
    EXPECT_EQ(form->PCZoeken()->tabText(0), S("&Naam && GeboorteDatum"));
    EXPECT_EQ(form->PCZoeken()->tabText(1), S("E&xtra"));
    // A second topic is checked as well: one form has to be offered for it, neither none nor a
    // double registration.
    EXPECT_EQ(SearchManager().SearchFormsFor(S("VWO Structuur")).size(), 1);
}

// One row of criteria with the ids it should find. An invalid Date leaves the date editor alone
// and a null Year leaves the year-only box unticked. ID must be a string, empty when unused,
// because its first character is read after the search.
struct TNaamCase
{
    const char* What;
    const char* Naam;
    const char* Voornaam;
    bool WholeWord;
    bool SoundEx;
    QDate Date;
    const char* Year;
    const char* ID;
    QList<int> Expected;
};

TEST_F(VwocursistsearchTest, NameBirthAndIdFindTheParticipantsTheyDescribe)
{
    // Most rows come in pairs that differ in one setting. "boga" with whole word finds nobody and
    // without it finds Bogaert; "diay" with "Zoë" finds nobody as a whole word but finds N'Diaye
    // as a part, so the option also governs a search on both names.
    const TNaamCase cases[] = {
        {"whole word", "Bogaert", "", true, false, {}, nullptr, "", {cBogaert}},
        {"whole word is not a part", "boga", "", true, false, {}, nullptr, "", {}},
        {"part of the name", "boga", "", false, false, {}, nullptr, "", {cBogaert}},
        {"sound-alike", "Bogart", "", false, true, {}, nullptr, "", {cBogaert}},
        {"apostrophe and accents, whole", "N'Diaye", "Zoë", true, false, {}, nullptr, "", {cNDiaye}},
        {"apostrophe as sort name", "ndiaye", "", true, false, {}, nullptr, "", {cNDiaye}},
        {"accented first name, part of the name", "diay", "Zoë", true, false, {}, nullptr, "", {}},
        {"accented first name and part of the name", "diay", "Zoë", false, false, {}, nullptr, "", {cNDiaye}},
        {"birth date", "", "", false, false, QDate(1979, 11, 3), nullptr, "", {cBogaert}},
        {"birth year", "", "", false, false, {}, "1979", "", {cBogaert}},
        {"id with blanks", "", "", false, false, {}, nullptr, " 97413", {cNDiaye}},
    };
    // A new screen for each case, closed at the end, so that no criterion or result of the case
    // before can influence the next one.
    for (const TNaamCase& c : cases) {
        TVWOCursistSearchForm* form = Open();
        ASSERT_NE(form, nullptr);
        form->ENaam()->setText(S(c.Naam));
        form->EVoornaam()->setText(S(c.Voornaam));
        // No case ticks both boxes: ticking whole word unticks and disables sound-alike, so a row
        // asking for both could not be carried out as written.
        Child<QCheckBox>(form, "CBWholeWord")->setChecked(c.WholeWord);
        Child<QCheckBox>(form, "CBSoundEx")->setChecked(c.SoundEx);
        if (c.Date.isValid())
            form->Geboorte()->DEGeboorte()->SetDate(c.Date);
        if (c.Year) {
            // The box is ticked before the year is typed, because ticking it copies the year of
            // the date editor into the year editor and could replace text that was already there.
            form->Geboorte()->CBYearOnly()->setChecked(true);
            form->Geboorte()->EYear()->setText(S(c.Year));
        }
        form->EID()->setText(S(c.ID));
        ASSERT_TRUE(form->ASearch()->isEnabled()) << c.What;
        form->ASearch()->trigger();
        EXPECT_EQ(Found(*form), c.Expected) << c.What;
        // The one id case types a blank before the number. After the search the editor has to show
        // 97413 without it, so the text is tidied in the control and not just for the query.
        if (c.ID[0] != '\0') {
            EXPECT_EQ(form->EID()->text(), S("97413")) << c.What;
        }
        form->CloseForm();
    }
    // Covers the whole table, including the rows that find nobody: a search by name without a
    // result stays silent, whereas a search within an institution gives a message.
    EXPECT_EQ(FDialogs.Count(), 0);
}

TEST_F(VwocursistsearchTest, ANonNumericIdIsRefusedWithItsText)
{
    TVWOCursistSearchForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->EID()->setText(S("12a"));
    form->ASearch()->trigger();
    // A fatal check, since Last below needs at least one message to read.
    ASSERT_GE(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, S("ID moet een geheel getal zijn"));
    // The refusal comes before the search, so the dataset has not been opened.
    EXPECT_FALSE(form->CDSSearch()->Active());
}

TEST_F(VwocursistsearchTest, TheYearEditorAddsTheCenturyWithTodaysDayAndMonth)
{
    TVWOCursistSearchForm* form = Open();
    ASSERT_NE(form, nullptr);
    // Taken once, so both rounds of the loop compare with the same day.
    const QDate today = QDate::currentDate();
    QCheckBox* yearOnly = form->Geboorte()->CBYearOnly();
    // Two digits on either side of the century choice: 55 becomes 1955 and 12 becomes 2012. In the
    // second round ticking the box brings the year of the first round back, and the typed text
    // then replaces it.
    for (const auto& [typed, year] : {std::pair{"55", 1955}, std::pair{"12", 2012}}) {
        yearOnly->setChecked(true);
        form->Geboorte()->EYear()->setText(S(typed));
        // Unticking is the step that turns the typed year into a date. Without it the date editor
        // would not receive the value compared below.
        yearOnly->setChecked(false);
        EXPECT_EQ(form->Geboorte()->DEGeboorte()->Date(), Zoekcriteria::TodayInYear(year, today)) << typed;
    }
    // Back to the year: the date's year is copied; the date then counts no more.
    yearOnly->setChecked(true);
    // The editor shows the four digits taken from the date, not the "12" that was typed in the
    // last round.
    EXPECT_EQ(form->Geboorte()->EYear()->text(), S("2012"));
    EXPECT_FALSE(form->Geboorte()->Date().isValid());
}

TEST_F(VwocursistsearchTest, ControlsFollowTheirRules)
{
    TVWOCursistSearchForm* form = Open();
    ASSERT_NE(form, nullptr);
    // The options exclude each other.
    auto* whole = Child<QCheckBox>(form, "CBWholeWord");
    auto* sound = Child<QCheckBox>(form, "CBSoundEx");
    sound->setChecked(true);
    // Sound-alike is ticked first on purpose, so that ticking whole word has something to clear.
    // In the opposite order the expectation that it is unticked would prove nothing.
    whole->setChecked(true);
    EXPECT_FALSE(sound->isChecked());
    EXPECT_FALSE(sound->isEnabled());
    whole->setChecked(false);
    EXPECT_TRUE(sound->isEnabled());

    // Without an institution the extra criteria are disabled.
    EXPECT_FALSE(form->EKlas()->isEnabled());
    EXPECT_FALSE(form->LELesgever()->isEnabled());
    EXPECT_TRUE(form->LEInstelling()->isEnabled());

    // The lesson moments fill the window; Escape clears moment and times.
    const char* windows[][2] = {{"08:00", "12:00"}, {"12:00", "18:00"}, {"18:00", "23:00"}};
    // SetLesmoment counts from 1 and the table from 0, so moment 3 is "Avond" and is compared with
    // windows[2], 18:00 to 23:00. Index 0 of the box is the empty choice that Escape goes back to.
    for (int i = 1; i <= 3; ++i) {
        form->SetLesmoment(i);
        EXPECT_EQ(form->CBLesmoment()->currentText(), S(i == 1 ? "Voormiddag" : i == 2 ? "Namiddag" : "Avond"));
        EXPECT_EQ(form->ETussen()->text(), S(windows[i - 1][0]));
        EXPECT_EQ(form->EEn()->text(), S(windows[i - 1][1]));
    }
    // Escape has to work from each of the three controls and clear all three. The casts give the
    // braced list one common type, without which the loop would not compile.
    for (QWidget* target : {static_cast<QWidget*>(form->CBLesmoment()), static_cast<QWidget*>(form->ETussen()),
                            static_cast<QWidget*>(form->EEn())}) {
        // Filled again in each round, because the Escape of the round before has emptied the
        // fields and a control that ignored the key would otherwise go unnoticed.
        form->SetLesmoment(3);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent handles the key before it returns and leaves ownership with the caller, so the
        // event can live on the stack and the fields can be checked at once.
        QApplication::sendEvent(target, &escape);
        EXPECT_EQ(form->CBLesmoment()->currentIndex(), 0);
        EXPECT_TRUE(form->ETussen()->text().isEmpty());
        EXPECT_TRUE(form->EEn()->text().isEmpty());
    }

    // "Vandaag" sets today's date, unticking clears it.
    form->CBVandaag()->setChecked(true);
    EXPECT_EQ(form->DEOp()->Date(), QDate::currentDate());
    form->CBVandaag()->setChecked(false);
    EXPECT_FALSE(form->DEOp()->Date().isValid());

    // "Zoeken" with only a date and an institution stays disabled (the
    // institution has already searched).
    EXPECT_FALSE(form->ASearch()->isEnabled());
    form->LEInstelling()->SetLookupID(cZonnedalSchool);
    ASSERT_EQ(form->InstellingID(), 7701);
    // The dataset is already open although "Zoeken" was not triggered: choosing the institution
    // ran a search of its own.
    EXPECT_TRUE(form->CDSSearch()->Active());
    EXPECT_TRUE(form->EKlas()->isEnabled());
    EXPECT_TRUE(form->LELesgever()->isEnabled());
    form->DEOp()->SetDate(QDate(2026, 9, 7));
    EXPECT_FALSE(form->ASearch()->isEnabled());
    // Half a window is no criterion. The button stays disabled until both times are filled.
    form->ETussen()->setText(S("18:00"));
    EXPECT_FALSE(form->ASearch()->isEnabled());
    form->EEn()->setText(S("23:00"));
    EXPECT_TRUE(form->ASearch()->isEnabled());
    // 25:00 is not a time of day, so the window stops counting although both fields have text, and
    // the button goes back to disabled.
    form->EEn()->setText(S("25:00"));
    EXPECT_FALSE(form->ASearch()->isEnabled());
    // One usable criterion is enough: the number plate enables the button while the invalid end
    // time is still in its field.
    form->ENummerplaat()->setText(S("abc"));
    EXPECT_TRUE(form->ASearch()->isEnabled());
    EXPECT_EQ(FDialogs.Count(), 0);
}

TEST_F(VwocursistsearchTest, ChoosingAnInstitutionSearchesItsParticipantsAtOnce)
{
    TVWOCursistSearchForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->LEInstelling()->SetLookupID(cZonnedalSchool);
    // A participant who follows both classes appears in both lists. Sorting comes first because
    // std::unique removes equal neighbours and nothing else; the found ids are sorted as well, so
    // the comparison ignores the order on the screen.
    QList<int> all = InKlas(7703) + InKlas(7704);
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    QList<int> found = Found(*form);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, all);
    // Only the chosen institution's rows: each row knows its institution.
    EXPECT_EQ(form->CDSSearch()->FieldByName(S("IS_ID"))->AsInteger(), 7701);
    // Reads the row on which Found left the cursor, the first one.
    EXPECT_EQ(form->CDSSearch()->FieldByName(S("SC_ID"))->AsInteger(), 7701);
    // Choosing the institution also opens the lists that the extra criteria choose from: teachers,
    // locations and trainings.
    EXPECT_EQ(form->CDSLesgevers()->Active(), true);
    EXPECT_TRUE(form->CDSVestigingen()->Active());
    EXPECT_TRUE(form->CDSOpleidingen()->Active());
}

TEST_F(VwocursistsearchTest, AnInstitutionWithoutAClassOnTheWorkDateGivesItsTextAtOnce)
{
    // WerkDatum returns a reference, so this assignment changes the work date itself. It comes
    // before Open and before the choice of the centre, since the search that follows that choice
    // looks at what runs on this date.
    Adminprefs::WerkDatum() = QDateTime(QDate(2031, 3, 3), QTime(8, 0));
    TVWOCursistSearchForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->LEInstelling()->SetLookupID(cZonnedalSchool);
    // The message comes from the choice alone, as the test never triggers "Zoeken".
    ASSERT_GE(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, S("Geen enkele cursist voldoet aan de ingebrachte criteria"));
    EXPECT_FALSE(form->CDSSearch()->Active());
    // The choice stays and the extra criteria are there to narrow it.
    EXPECT_EQ(form->InstellingID(), 7701);
    EXPECT_TRUE(form->EKlas()->isEnabled());
}

// One extra criterion and whom it should find. Klassen names classes whose participants are added
// together and Extra adds single ids. With both empty the search finds nobody but gives no
// message, as in the phone case with quotes, which is a different outcome from -1.
struct TExtraCase
{
    const char* What;
    // Fills the criteria on an open screen where the centre is already chosen. The generic lambdas
    // in the table take their form type from this signature.
    std::function<void(TVWOCursistSearchForm&)> Set;
    // The classes whose participants are found (with extra ids), or -1:
    // the message of no module variant.
    QList<int> Klassen;
    // Empty by default, so the rows that expect whole classes can leave it out.
    QList<int> Extra = {};
};

TEST_F(VwocursistsearchTest, TheExtraCriteriaNarrowToWhatTheParticipantFollows)
{
    // Text criteria are tried in another case than the stored text and against both code and
    // description, so "spa" and "maandagavond" each lead to one class. The phone case types 0491
    // 23-45/67 and finds the same participant as the plain digits 0491234567 in the last test.
    const TExtraCase cases[] = {
        {"class text in small letters", [](auto& f) { f.EKlas()->setText(S("spa")); }, {7704}},
        {"class description", [](auto& f) { f.EKlas()->setText(S("maandagavond")); }, {7703}},
        {"room code", [](auto& f) { f.ELokaal()->setText(S("s101")); }, {7703}},
        {"room description", [](auto& f) { f.ELokaal()->setText(S("Stationsstraat 102")); }, {7704}},
        {"evening", [](auto& f) { f.SetLesmoment(3); }, {7703, 7704}},
        {"morning", [](auto& f) { f.SetLesmoment(1); }, {7704}},
        {"afternoon", [](auto& f) { f.SetLesmoment(2); }, {-1}},
        {"window touching the lesson's end", [](auto& f) {
             // The window begins at 21:30, where the lessons end, and still finds both classes: a
             // lesson that merely touches the window counts as inside it.
             f.ETussen()->setText(S("21:30"));
             f.EEn()->setText(S("22:00"));
         }, {7703, 7704}},
        {"lesson date", [](auto& f) {
             // A date with an institution doesn't enable "Zoeken", so the class text "a" is there
             // to make the search possible. The result is narrowed to class 7703, which has a
             // lesson on that day.
             f.DEOp()->SetDate(QDate(2026, 9, 7));
             f.EKlas()->setText(S("a"));
         }, {7703}},
        {"lesson date and window", [](auto& f) {
             // Date and window have to hold for the same lesson. Class 7704 has a lesson on 15
             // December, from 09:00 to 11:30, and it has evening lessons on other days, but
             // together these don't satisfy a search from 18:00 to 23:00 on that date.
             f.DEOp()->SetDate(QDate(2026, 12, 15));
             f.SetLesmoment(3);
         }, {-1}},
        {"teacher of a lesson", [](auto& f) { f.LELesgever()->SetLookupID(cLesgever); }, {7704}},
        {"no such class", [](auto& f) { f.EKlas()->setText(S("100%")); }, {-1}},
        {"number plate in small letters", [](auto& f) { f.ENummerplaat()->setText(S("abc-4")); }, {}, {cNDiaye}},
        {"number plate in capitals", [](auto& f) { f.ENummerplaat()->setText(S("XYZ-4")); }, {}, {97415}},
        {"phone with blanks and signs", [](auto& f) { f.ETelefoon()->setText(S("0491 23-45/67")); }, {}, {cNDiaye}},
        {"phone with quotes matched as typed", [](auto& f) { f.ETelefoon()->setText(S("04'91\"")); }, {}, {}},
    };
    for (const TExtraCase& c : cases) {
        TVWOCursistSearchForm* form = Open();
        ASSERT_NE(form, nullptr);
        form->LEInstelling()->SetLookupID(cZonnedalSchool);
        // Choosing the centre has already searched. A message from that search would be counted
        // with those of the case itself, so the case stops here if there is one.
        ASSERT_EQ(FDialogs.Count(), 0) << c.What;
        c.Set(*form);
        ASSERT_TRUE(form->ASearch()->isEnabled()) << c.What;
        form->ASearch()->trigger();
        // The whole list is compared with the single value -1, so an empty Klassen goes to the
        // other branch and is checked as a search without a message.
        if (c.Klassen == QList<int>{-1}) {
            ASSERT_EQ(FDialogs.Count(), 1) << c.What;
            EXPECT_EQ(FDialogs.Last().Text, S("Geen enkele cursist voldoet aan de ingebrachte criteria")) << c.What;
            EXPECT_FALSE(form->CDSSearch()->Active()) << c.What;
            // Needed for the next round, which starts by demanding that there are no messages.
            FDialogs.Clear();
        } else {
            EXPECT_EQ(FDialogs.Count(), 0) << c.What;
            QList<int> expected = c.Extra;
            for (int klas : c.Klassen)
                expected += InKlas(klas);
            // Somebody who follows two of the classes, or is named in Extra as well, is counted
            // once. Both lists are sorted, so order plays no part.
            std::sort(expected.begin(), expected.end());
            expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
            QList<int> found = Found(*form);
            std::sort(found.begin(), found.end());
            EXPECT_EQ(found, expected) << c.What;
        }
        form->CloseForm();
    }
}

TEST_F(VwocursistsearchTest, ALocationEmptiesTheTrainingAndRereadsItsList)
{
    TVWOCursistSearchForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->LEInstelling()->SetLookupID(cZonnedalSchool);
    ASSERT_FALSE(form->CDSOpleidingen()->IsEmpty());
    // Takes the training on the current row of the list that the centre's choice opened, so the
    // test depends on no particular training id.
    const int training = form->CDSOpleidingen()->FieldByName(S("CIO_ID"))->AsInteger();
    form->LEOpleiding()->SetLookupID(training);
    EXPECT_EQ(form->LEOpleiding()->GetLookupID(), training);
    // The training has to be chosen before this line, since the point is that a new location takes
    // that choice away; -1 is the value for no choice.
    form->LEVestiging()->SetLookupID(97401);
    EXPECT_EQ(form->LEOpleiding()->GetLookupID(), -1);
    // The parameter shows for which location the list was read, also when that location has no
    // trainings.
    EXPECT_EQ(form->CDSOpleidingen()->ParamByName(S("VP_ID"))->AsInteger(), 97401);
    // No class of the centre runs at that location.
    form->ASearch()->trigger();
    // Exactly one message, so emptying the training and rereading its list gave none of their own.
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, S("Geen enkele cursist voldoet aan de ingebrachte criteria"));
    FDialogs.Clear();
}

TEST_F(VwocursistsearchTest, TheLinksOpenTheFoundParticipantsScreens)
{
    TVWOCursistSearchForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->ENaam()->setText(S("ndiaye"));
    form->ASearch()->trigger();
    // Fatal, because the links below open for the row found and would say nothing useful about
    // another participant.
    ASSERT_EQ(Found(*form), QList<int>{cNDiaye});

    TQumoForm* fiche = form->OpenFormLink(S("Fiche"));
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->Caption(), S("Zoeken Cursist Fiche"));
    auto* ficheDB = dynamic_cast<TQumoDBForm*>(fiche);
    ASSERT_NE(ficheDB, nullptr);
    // The caption alone would not show whose file is open; the key in the form's main dataset
    // does.
    EXPECT_EQ(ficheDB->MainDataSource()->DataSet()->FieldByName(S("LL_ID"))->AsInteger(), cNDiaye);

    TQumoForm* inuit = form->OpenFormLink(S("Bezochte scholen"));
    ASSERT_NE(inuit, nullptr);
    EXPECT_EQ(inuit->Caption(), S("Zoeken Cursist Inschrijvingen"));

    // The cast also accepts a null result of OpenFormLink and passes it on, so one check covers
    // both a link that opens nothing and one that opens another class.
    auto* wizard = dynamic_cast<TVWOInschrijfWizardForm*>(form->OpenFormLink(S("Inschrijfwizard")));
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->Caption(), S("VWOSearchInschrijfWizardForm"));
    // The wizard started on the found participant.
    EXPECT_EQ(wizard->FWizard->InsCursistFrame->CursistID(), cNDiaye);
    FDialogs.Clear();
}

TEST_F(VwocursistsearchTest, EnrolmentMomentsAndCareersNeedAnInstitution)
{
    TVWOCursistSearchForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->ENaam()->setText(S("ndiaye"));
    form->ASearch()->trigger();
    ASSERT_EQ(Found(*form), QList<int>{cNDiaye});
    for (const char* name : {"AInschrijfmomenten", "ALoopbanen"}) {
        QAction* action = Child<QAction>(form, name);
        EXPECT_FALSE(action->isEnabled()) << name;
        // Triggering a disabled QAction does nothing. The checks after the loop confirm it: no
        // message, and the search screen is still the one open form.
        action->trigger();
    }
    EXPECT_EQ(FDialogs.Count(), 0);
    EXPECT_EQ(FormManager().OpenForms().size(), 1);

    // With the centre chosen they open their screens: the enrolment moments
    // over the participant found.
    form->LEInstelling()->SetLookupID(cZonnedalSchool);
    // The choice of the centre ran its own search, so the search is triggered again. The name
    // typed earlier still counts and brings the result back to the one participant.
    form->ASearch()->trigger();
    ASSERT_EQ(Found(*form), QList<int>{cNDiaye});
    QAction* momenten = Child<QAction>(form, "AInschrijfmomenten");
    ASSERT_TRUE(momenten->isEnabled());
    momenten->trigger();
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("; ")).toStdString();
    // The action doesn't hand back the form it opens, so the form is looked up by class name among
    // the open ones.
    bool momentenGeopend = false;
    for (TQumoForm* open : FormManager().OpenForms())
        if (open->ClassName() == S("TVWOSearchCursistVWOInschrijvingenForm")) {
            momentenGeopend = true;
            EXPECT_EQ(open->Caption(), S("VWOSearchCursistVWOInschrijvingenForm"));
        }
    EXPECT_TRUE(momentenGeopend);
    // The count below concerns the second action and has to start from zero.
    FDialogs.Clear();
    // The career lines open over the participant found.
    QAction* loopbanen = Child<QAction>(form, "ALoopbanen");
    ASSERT_TRUE(loopbanen->isEnabled());
    loopbanen->trigger();
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("; ")).toStdString();
    bool geopend = false;
    for (TQumoForm* open : FormManager().OpenForms())
        if (open->ClassName() == S("TVWOSearchCursistLoopbaanForm")) {
            geopend = true;
            EXPECT_EQ(open->Caption(), S("VWOSearchCursistLoopbaanForm"));
        }
    EXPECT_TRUE(geopend);
    FDialogs.Clear();
}

TEST_F(VwocursistsearchTest, WithPhoneFormattingThePhoneIsRewrittenAsTyped)
{
    // Set before the screen is created, so that the screen and its phone editor exist with
    // formatting already switched on.
    FDM->AdminDBParams().SetDoFormatTel(true);
    TVWOCursistSearchForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->LEInstelling()->SetLookupID(cZonnedalSchool);
    // Entered through the typing helper and not with setText, because the rewriting under test
    // belongs to what happens while the user types.
    Typing::Type(form->ETelefoon(), S("0491234567"));
    EXPECT_EQ(form->ETelefoon()->text(), Omrekening::ChangePhoneFormat(S("0491234567")));
    // Without this check the comparison above would also pass if the conversion left the number as
    // it was and no formatting took place.
    EXPECT_NE(form->ETelefoon()->text(), S("0491234567"));
    form->ASearch()->trigger();
    // The rewritten text still finds the participant, so the signs added by the formatting don't
    // take part in the match.
    EXPECT_EQ(Found(*form), QList<int>{cNDiaye});
}
