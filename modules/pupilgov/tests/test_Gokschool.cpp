// The GOK indicators of a school on the demo school, from the menu: the
// rows of a date, the enabling of the choices, a pupil's bits stored on
// the server with the others kept, the print parameters and the five
// overviews by their text, and a linked screen that follows the school.

#include "Moduletest.h"
#include "Pdftext.h"
#include "Testserver.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "zerozu/Frmgokschool.h"

#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Open compares this whole path with MenuPath, so renaming a level of the menu makes Open return
// null and stops the tests that use it at their ASSERT_NE.
constexpr auto cMenu = "Hulpschermen|Tellinggegevens|GOK indicatoren (per school)";

// A screen that takes the school of the screen that opens it.
class TTestSchoolScherm : public TQumoDBForm
{
public:
    // The -1 is no school of these tests, so a later value of 2 can only have been written by the
    // link that opened the screen.
    explicit TTestSchoolScherm(QWidget* parent = nullptr) : TQumoDBForm(parent) { setProperty("UseSC_ID", -1); }
};

// The tests drive the real screen: Open finds it through its menu entry, clicks and Trigger change
// it, and Value reads the database directly, past the screen's own dataset. What a test expects on
// the server is therefore checked independently of what the widgets show.
class GOKSchoolTest : public TModuleTest
{
protected:
    GOKSchoolTest() : TModuleTest("GOKSchoolTest") {}

    void SetUp() override
    {
        // gtest calls only this override, so the base is set up only because it is called here,
        // and that comes before the module is loaded.
        TModuleTest::SetUp();
        LoadModule("pupilgov");
    }

    // Looks up the form definition by menu path and top menu, creates its form and chooses the
    // school of the institution. Returns null after a recorded failure, so callers check the
    // result before use. The caller owns the form and deletes it at the end of the test.
    TGOKSchoolForm* Open(int isID)
    {
        TQumoFormDef* def = nullptr;
        for (TQumoFormDef* d : FormManager().FormDefs())
            if (d->MenuPath == S(cMenu) && d->TopMenu == S("Leerlingen"))
                def = d;
        // EXPECT and an explicit return are used because the ASSERT macros of gtest return without
        // a value and do not compile in a method that returns a pointer.
        EXPECT_NE(def, nullptr);
        if (!def)
            return nullptr;
        // The cast gives null when the menu entry is bound to a form of another class, so a wrong
        // registration also fails the test here.
        auto* form = dynamic_cast<TGOKSchoolForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, def->ClassName()));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        form->show();
        // The institutions' list is keyed on the school: Sint-Michiels is
        // school 2 of institution 2.
        form->LEInstelling()->SetLookupID(Value(S("SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = %1").arg(isID)).toInt());
        return form;
    }

    // Walks the whole dataset and gives one "class name" text per row, in the order of the
    // dataset. It leaves the cursor at the end, so a caller must use Locate before reading fields
    // of a row.
    static QStringList Namen(TQumoClientDataSet* ds)
    {
        QStringList namen;
        for (ds->First(); !ds->Eof(); ds->Next())
            namen << ds->FieldByName(S("KL_CODE"))->AsString() + S(" ") + ds->FieldByName(S("LL_NAAM"))->AsString();
        return namen;
    }
};

// Needs no form or server. 3 February is a date that stays valid with day and month swapped, so
// only the exact text 02/03/2025 shows the order, and both parts are padded to two digits. A
// default QDate is invalid and must give an empty text instead of zeros.
TEST(GOKSchoolRegels, SQLWerkDatumPutsTheMonthFirst)
{
    EXPECT_EQ(Gokschool::SQLWerkDatum(QDate(2025, 2, 3)), S("02/03/2025"));
    EXPECT_EQ(Gokschool::SQLWerkDatum(QDate(2026, 12, 17)), S("12/17/2026"));
    EXPECT_TRUE(Gokschool::SQLWerkDatum(QDate()).isEmpty());
}

// Checks the decoding of the two flag words on their own. The language answers lie four bits apart
// per person: 1, 16, 256 and 1 << 12 are Dutch with the mother, the father, the siblings and the
// friends, and 2 and 32 are French with the mother and the father.
TEST(GOKSchoolRegels, TheIndicatorsOfTheOverviews)
{
    // LB and LLK are the input and the other fields the expected result. The rows below are filled
    // by position, so a new field must be added at the same place in each row.
    struct Geval {
        int LB;
        int LLK;
        bool Trekkend, Zorgthuis, ZonderDiploma, NietNederlands;
        const char* Diploma;
        const char* Talen;
    };
    // Two rows mark the border for the home language: 2 | 32 | 256 has Dutch with one of three
    // family members and counts as not Dutch, while 3 | 16 has it with both parents and does not
    // count. For the diploma, bits 16 and 18 set the indicator, and bits 19 and 20 give only a
    // text.
    const Geval gevallen[] = {
        {0, 0, false, false, false, false, "", ""},
        {1 << 10, 0, true, false, false, false, "", ""},
        {1 << 11, 1 << 19, false, true, false, false, "hoger secundair onderwijs afgewerkt", ""},
        // Dutch with mother, father and siblings.
        {0, 1 | 16 | 256 | (1 << 20), false, false, false, false, "hoger onderwijs afgewerkt",
         "Moeder: Nederlands; Vader: Nederlands; Broer/Zus: Nederlands"},
        // French with the mother and the father, Dutch with the siblings.
        {0, 2 | 32 | 256 | (1 << 18), false, false, true, true, "lager secundair onderwijs afgewerkt",
         "Moeder: Frans; Vader: Frans; Broer/Zus: Nederlands"},
        // Both languages with the mother, Dutch with the father: Dutch twice.
        {0, 3 | 16 | (1 << 16), false, false, true, false, "lager onderwijs niet afgewerkt",
         "Moeder: Nederlands, Frans; Vader: Nederlands"},
        // No answer for the family counts nothing.
        {0, 8 | (1 << 12), false, false, false, false, "", "Moeder: Ik kan hierop niet antwoorden; Vrienden: Nederlands"},
    };
    for (const Geval& g : gevallen) {
        const Gokschool::TIndicatoren v = Gokschool::Indicatoren(g.LB, g.LLK);
        EXPECT_EQ(v.TrekkendeBevolking, g.Trekkend) << g.LLK;
        EXPECT_EQ(v.Zorgthuis, g.Zorgthuis) << g.LLK;
        EXPECT_EQ(v.MoederZonderDiploma, g.ZonderDiploma) << g.LLK;
        EXPECT_EQ(v.ThuistaalNietNederlands, g.NietNederlands) << g.LLK;
        EXPECT_EQ(v.DiplomaMoeder, S(g.Diploma)) << g.LLK;
        EXPECT_EQ(v.Thuistalen, S(g.Talen)) << g.LLK;
        // One of the four indicators is enough. A diploma text or a list of languages alone does
        // not make a GOK pupil, as the row with 1 << 20 shows: both texts are filled and the
        // result is false.
        EXPECT_EQ(v.GOKLeerling(), g.Trekkend || g.Zorgthuis || g.ZonderDiploma || g.NietNederlands);
    }
}

// Follows one button through its two roles: the first click fetches the rows and locks school and
// date, the second empties the dataset and unlocks them. The choice cannot change under rows that
// are shown, so the rows always belong to the school and date on the screen.
TEST_F(GOKSchoolTest, FetchesTheSchoolsPupilsOnTheDateAndLocksTheChoice)
{
    auto* form = Open(2);
    ASSERT_NE(form, nullptr);
    // The test sets no date itself, so the screen must have filled it in on opening.
    EXPECT_EQ(form->EDDatum()->Date(), QDate(2026, 12, 17));
    EXPECT_EQ(form->SchoolID(), 2);
    EXPECT_EQ(form->InstellingID(), 2);
    ASSERT_TRUE(form->BOphalen()->isEnabled());
    EXPECT_EQ(form->BOphalen()->text(), S("&Ophalen"));
    form->BOphalen()->click();

    TQumoClientDataSet* ds = form->CDSGOK();
    // A failed fetch leaves the dataset closed, and the text of the last dialog then tells why.
    ASSERT_TRUE(ds->Active()) << FDialogs.Last().Text.toStdString();
    // The date goes twice.
    EXPECT_EQ(ds->ParamByName(S("WerkDatum"))->Value().toDate(), QDate(2026, 12, 17));
    EXPECT_EQ(ds->ParamByName(S("WerkDatum2"))->Value().toDate(), QDate(2026, 12, 17));
    EXPECT_EQ(ds->ParamByName(S("SC_ID"))->Value().toInt(), 2);
    // The expected number is counted in the database with both ends included: a career line that
    // starts or ends on 17 December itself still counts.
    EXPECT_EQ(ds->RecordCount(), Value(S("SELECT COUNT(*) FROM INUIT JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID WHERE "
                                         "IU_SCHOOL_FK = 2 AND LB_VAN <= '2026-12-17' AND LB_TOT >= '2026-12-17'"))
                                     .toInt());
    // Sorted on the class: 1A before 2A.
    const QStringList namen = Namen(ds);
    ASSERT_GE(namen.size(), 2);
    EXPECT_TRUE(namen.first().startsWith(S("1A ")));
    EXPECT_TRUE(namen.last().startsWith(S("2A ")));
    // Namen left the cursor at the end. The field checks and the two check boxes below read the
    // current row, so pupil 8 must be located first.
    ASSERT_TRUE(ds->Locate(S("LL_ID"), 8));
    EXPECT_EQ(ds->FieldByName(S("LL_OMSCHRIJVING"))->AsString(), S("Goossens Arthur (03/04/2014)"));
    EXPECT_EQ(ds->FieldByName(S("LLK_UITDISCIMUS"))->AsString(), S("+"));
    EXPECT_EQ(ds->FieldByName(S("LLK_FORMULIERDATUM"))->Value().toDate(), QDate(2026, 9, 15));
    // The lists are compared in order, so a moved column fails as well as a missing one.
    EXPECT_EQ(form->GRLeerlingen()->VisibleColumns(),
              QStringList({S("KL_CODE"), S("KG_CODE"), S("LB_KLASNUMMER"), S("IU_STAMBOEKNUMMER"), S("LL_GEBOORTEDATUM"),
                           S("LL_NAAM"), S("LL_VOORNAAM"), S("LLK_FORMULIERDATUM"), S("LLK_UITDISCIMUS"),
                           S("SC_INSTELLINGSNUMMER")}));
    EXPECT_EQ(ds->FieldByName(S("KG_CODE"))->GridCaption(), S("Klasgr."));
    // Vlag takes the column and the number of the bit, not its value: bit 10 of LB_FLAGS is 1024,
    // the travelling population in the table of indicators above.
    EXPECT_TRUE(form->Vlag(S("LB_FLAGS"), 10)->isChecked());
    EXPECT_TRUE(form->Vlag(S("LLK_LEERLINGKENMERKEN"), 21)->isChecked());

    // While the rows are shown the choice is locked.
    EXPECT_FALSE(form->LEInstelling()->isEnabled());
    EXPECT_FALSE(form->EDDatum()->isEnabled());
    EXPECT_EQ(form->BOphalen()->text(), S("&Leegmaken"));
    form->BOphalen()->click();
    EXPECT_FALSE(ds->Active());
    EXPECT_TRUE(form->LEInstelling()->isEnabled());
    EXPECT_TRUE(form->EDDatum()->isEnabled());
    EXPECT_EQ(form->BOphalen()->text(), S("&Ophalen"));

    // Without a date there is nothing to fetch.
    form->EDDatum()->SetDate(QDate());
    EXPECT_FALSE(form->BOphalen()->isEnabled());
    delete form;
}

// Ticks one box in each of the two flag words and compares the stored word with the old value plus
// exactly that bit. A save that rebuilt the word from the boxes on the screen would lose the extra
// bits set here and fail.
TEST_F(GOKSchoolTest, TickingStoresOneBitAndKeepsTheOthers)
{
    // A bit the screen does not show stays on the career line.
    Exec(S("UPDATE LOOPBAAN SET LB_FLAGS = LB_FLAGS | 131072 WHERE LB_ID = 28"));
    // 8388608 is 1 << 23 in the form's word, as 131072 is 1 << 17 in the career line's.
    Exec(S("UPDATE LEERLINGKENMERK SET LLK_LEERLINGKENMERKEN = LLK_LEERLINGKENMERKEN | 8388608 WHERE LLK_ID = 61"));
    // Read after both updates and before the screen opens, so the old values hold the extra bits.
    const int lbVoor = Value(S("SELECT LB_FLAGS FROM LOOPBAAN WHERE LB_ID = 28")).toInt();
    const int llkVoor = Value(S("SELECT LLK_LEERLINGKENMERKEN FROM LEERLINGKENMERK WHERE LLK_ID = 61")).toInt();
    const int llkArthur = Value(S("SELECT LLK_LEERLINGKENMERKEN FROM LEERLINGKENMERK WHERE LLK_ID = 60")).toInt();
    // Both bits must start clear. If one were set, the click would clear it, and the comparison
    // with the bit added would fail for the wrong reason.
    ASSERT_EQ(lbVoor & 2048, 0);
    ASSERT_EQ(llkVoor & 32, 0);
    auto* form = Open(2);
    ASSERT_NE(form, nullptr);
    form->BOphalen()->click();
    TQumoClientDataSet* ds = form->CDSGOK();
    ASSERT_TRUE(ds->Active());

    // Arthur: "Leerlingen met een zorgthuis".
    ASSERT_TRUE(ds->Locate(S("LL_ID"), 8));
    // Bit 11 is the value 2048 that is expected in the career line after saving.
    TQumoDBCheckFlags* zorgthuis = form->Vlag(S("LB_FLAGS"), 11);
    ASSERT_NE(zorgthuis, nullptr);
    EXPECT_EQ(zorgthuis->text(), S("Leerlingen met een zorgthuis"));
    zorgthuis->click();
    Trigger(form, "ABewaren");
    // The return to browse state shows that the row was posted; a refused save shows its dialog
    // text here.
    EXPECT_EQ(ds->State(), dsBrowse) << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(Value(S("SELECT LB_FLAGS FROM LOOPBAAN WHERE LB_ID = 28")).toInt(), lbVoor | 2048);
    // Ticking a career flag must leave the form's word of the same pupil as it was.
    EXPECT_EQ(Value(S("SELECT LLK_LEERLINGKENMERKEN FROM LEERLINGKENMERK WHERE LLK_ID = 60")).toInt(), llkArthur);
    // The flag is stored in LOOPBAAN, yet the change is also stamped on the pupil's own row.
    EXPECT_FALSE(Value(S("SELECT LL_VERANDERDOP FROM LEERLING WHERE LL_ID = 8")).isNull());

    // Warre: "Frans" with the father.
    ASSERT_TRUE(ds->Locate(S("LL_ID"), 14));
    // Bit 5 is 32, French with the father.
    TQumoDBCheckFlags* frans = form->Vlag(S("LLK_LEERLINGKENMERKEN"), 5);
    ASSERT_NE(frans, nullptr);
    EXPECT_EQ(frans->text(), S("Frans"));
    // QPushButton-like widgets ignore click() while disabled, so without this check a locked box
    // would show up only as a missing bit after the save.
    ASSERT_TRUE(frans->isEnabled());
    frans->click();
    Trigger(form, "ABewaren");
    EXPECT_EQ(ds->State(), dsBrowse) << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(Value(S("SELECT LLK_LEERLINGKENMERKEN FROM LEERLINGKENMERK WHERE LLK_ID = 61")).toInt(), llkVoor | 32);
    // The form row and the pupil's row must carry the same user for one change.
    EXPECT_EQ(Value(S("SELECT LLK_VERANDERDDOOR FROM LEERLINGKENMERK WHERE LLK_ID = 61")).toString(),
              Value(S("SELECT LL_VERANDERDDOOR FROM LEERLING WHERE LL_ID = 14")).toString());
    EXPECT_FALSE(Value(S("SELECT LL_VERANDERDOP FROM LEERLING WHERE LL_ID = 14")).isNull());

    // A pupil without a form of the school has no form bits to tick.
    ASSERT_TRUE(ds->Locate(S("LL_ID"), 13));
    // The box found earlier follows the current row, so moving to pupil 13 is enough to disable
    // it. The career flag stays enabled because it depends on the career line and not on the form.
    EXPECT_FALSE(frans->isEnabled());
    EXPECT_TRUE(zorgthuis->isEnabled());
    delete form;
}

// Calls the command on the server directly, so the outcome does not depend on boxes that the
// screen disables. It covers the right of the user and the match between career line and pupil.
TEST_F(GOKSchoolTest, TheServerChecksTheRightToChangeTheFlags)
{
    // A user who may only read the screen cannot change a flag.
    FServer.CreateUser(S("lezer"), {{S("TGOKSchoolForm"), 1}});
    const auto lezer = FServer.Login(S("lezer"));
    EXPECT_ANY_THROW(lezer->Server().ExecuteCommand(S("GOKSchoolLoopbaanVlaggen"),
                                                    {{S("LB_ID"), 28}, {S("LL_ID"), 8}, {S("LB_FLAGS"), 2048}}));
    // An exception alone does not prove that nothing was written, so the bit is read back.
    EXPECT_EQ(Value(S("SELECT LB_FLAGS & 2048 FROM LOOPBAAN WHERE LB_ID = 28")).toInt(), 0);
    // The career line of another pupil is not changed.
    FServer.Connection()->Server().ExecuteCommand(S("GOKSchoolLoopbaanVlaggen"),
                                                  {{S("LB_ID"), 28}, {S("LL_ID"), 9}, {S("LB_FLAGS"), 2048}});
    EXPECT_EQ(Value(S("SELECT LB_FLAGS & 2048 FROM LOOPBAAN WHERE LB_ID = 28")).toInt(), 0);
}

// Covers first the parameters that the screen passes to its reports and then the text of the
// exported reports. The button is clicked between the two dates to empty the rows, because the
// date is locked while they are shown.
TEST_F(GOKSchoolTest, PrintParametersAndTheFiveOverviews)
{
    auto* form = Open(2);
    ASSERT_NE(form, nullptr);
    // Month first, also when the date has no rows.
    form->EDDatum()->SetDate(QDate(2025, 2, 3));
    form->BOphalen()->click();
    ASSERT_TRUE(form->CDSGOK()->Active());
    QStringList params;
    // The parameters arrive as "name=value" texts in the list that is passed in.
    form->DoOnGetPrintParams(params);
    EXPECT_TRUE(params.contains(S("SQLWerkDatum=02/03/2025"))) << params.join(S(";")).toStdString();
    EXPECT_TRUE(params.contains(S("IS_ID=2")));
    form->BOphalen()->click();

    // The overviews of the work date: Arthur travels, Warre's mother has
    // no diploma and Dutch is spoken at his home.
    form->EDDatum()->SetDate(QDate(2026, 12, 17));
    form->BOphalen()->click();
    ASSERT_TRUE(form->CDSGOK()->Active());
    ASSERT_TRUE(form->CDSGOK()->Locate(S("LL_ID"), 14));
    // Cleared first, because entries left from the first date could satisfy the contains checks
    // below.
    params.clear();
    form->DoOnGetPrintParams(params);
    EXPECT_TRUE(params.contains(S("SQLWerkDatum=12/17/2026")));
    // The pupil parameters follow the current row, here pupil 14 located just before.
    EXPECT_TRUE(params.contains(S("IU_ID=14"))) << params.join(S(";")).toStdString();
    EXPECT_TRUE(params.contains(S("LL_ID=14")));
    EXPECT_TRUE(params.contains(S("IS_ID=2")));
    // Removes the exported files when the test ends.
    QTemporaryDir dir;
    // Teksten must all occur in the report and Niet must not occur at all. Only the overview of
    // GOK pupils uses Niet: it must leave out Wouters.
    struct Afdruk {
        const char* Naam;
        QStringList Teksten;
        QStringList Niet;
    };
    const Afdruk afdrukken[] = {
        {"Overzicht GOK parameters",
         {S("Overzicht GOK parameters"), S("12/17/2026"), S("Goossens"), S("lager secundair onderwijs afgewerkt"),
          S("Moeder: Frans"), S("Van den Broeck")},
         {}},
        {"Overzicht GOK parameters per klas", {S("Klas 1A"), S("Klas 2A"), S("Aantal leerlingen in de klas")}, {}},
        {"Overzicht GOK parameters geordend op stamboeknr.",
         {S("Overzicht GOK parameters geordend op stamboeknummer"), S("Goossens")},
         {}},
        {"SES-parameters per structuur", {S("SES-parameters per structuur"), S("Structuur"), S("Goossens Arthur")}, {}},
        {"Overzicht GOK-leerlingen",
         {S("Overzicht GOK-leerlingen"), S("Goossens Arthur"), S("Van den Broeck Warre")},
         {S("Wouters")}},
    };
    for (const Afdruk& a : afdrukken) {
        // The report name is also the file name, with blanks replaced: "Overzicht GOK-leerlingen"
        // becomes Overzicht_GOK-leerlingen.pdf.
        const QString pdf = dir.filePath(S(a.Naam).replace(QLatin1Char(' '), QLatin1Char('_')) + S(".pdf"));
        form->ReportExport(S(a.Naam), S("PDF"), pdf, false);
        const QString tekst = Pdftext::Text(pdf);
        for (const QString& t : a.Teksten)
            EXPECT_TRUE(tekst.contains(t)) << a.Naam << ": " << t.toStdString() << "\n" << tekst.toStdString();
        for (const QString& t : a.Niet)
            EXPECT_FALSE(tekst.contains(t)) << a.Naam << ": " << t.toStdString();
    }
    // The screen's rows are as before the prints.
    EXPECT_FALSE(form->CDSGOK()->Filtered());
    // A report may need its own order, such as the one by stamboeknummer, but that order must not
    // stay behind on the grid's dataset.
    EXPECT_TRUE(form->CDSGOK()->IndexFieldNames().isEmpty());
    delete form;
}

TEST_F(GOKSchoolTest, ALinkedScreenGetsTheSchool)
{
    // Registered before the link is used, under the class name that the link is expected to open,
    // so the test can see what the screen passes on without the real linked form.
    FormManager().RegisterForm(
        TQumoFormClass{S("TLeerlingkenmerkenForm"), [](QWidget* owner) -> TQumoForm* { return new TTestSchoolScherm(owner); }},
        S("test"), QString());
    auto* form = Open(2);
    ASSERT_NE(form, nullptr);
    form->BOphalen()->click();
    ASSERT_TRUE(form->CDSGOK()->Active());
    TQumoForm* gekoppeld = form->OpenFormLink(S("Leerlingkenmerken"));
    ASSERT_NE(gekoppeld, nullptr);
    // The link must replace the initial -1 by the school chosen in Open.
    EXPECT_EQ(gekoppeld->property("UseSC_ID").toInt(), 2);
    gekoppeld->close();
    delete form;
}

} // namespace
