// The course search of the search function on the demo school's centre
// "CVO Zonnedal": what it hands the provider for the day parts, the text
// filters and the location, the classes it finds and the class link.

#include "Frmvwocursussearch.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Searchmanager.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>

namespace {

constexpr int cZonnedal = 7701;

// A search runs in three steps: Open() or OpenZonnedal() prepares the form, triggering AZoeken()
// opens CDSKlassen(), and Param() and Codes() then read what was asked and what was found.
class VwocursussearchTest : public TModuleTest
{
protected:
    VwocursussearchTest() : TModuleTest("VwocursussearchTest") {}

    // The module has to be loaded before Open() asks the search manager for its forms.
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("adultcourses");
    }

    // Takes the form class from the search manager's offer instead of naming it, so the
    // registration is tested along with the form. An empty offer returns nullptr before offered[0]
    // is touched, and callers assert on the result.
    TVWOCursusSearchForm* Open()
    {
        const QList<TSearchFormDef> offered = SearchManager().SearchFormsFor(S("VWO Structuur"));
        EXPECT_EQ(offered.size(), 1);
        if (offered.isEmpty())
            return nullptr;
        EXPECT_EQ(offered[0].Caption, S("VWO Cursussen"));
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, offered[0].FormClass); });
        auto* search = dynamic_cast<TVWOCursusSearchForm*>(form);
        EXPECT_NE(search, nullptr);
        if (search)
            Mgrdock::ShowQumoForm(*search);
        return search;
    }

    // The form with the centre and its school year 2026-2027 chosen.
    TVWOCursusSearchForm* OpenZonnedal()
    {
        TVWOCursusSearchForm* form = Open();
        if (!form)
            return nullptr;
        // The institution and both dates are what enable AZoeken(). Triggering a disabled QAction
        // does nothing, so without these three values a test would find no open dataset.
        form->LEInstelling()->SetLookupID(cZonnedal);
        form->DEBegindatum()->SetDate(QDate(2026, 9, 1));
        form->DEEinddatum()->SetDate(QDate(2027, 6, 30));
        return form;
    }

    // The parameters the provider was opened with.
    static QVariant Param(TVWOCursusSearchForm& form, const char* name)
    {
        // Meaningful after a search; a change on the form shows up here once AZoeken() has been
        // triggered again.
        return form.CDSKlassen()->ParamByName(S(name))->Value();
    }

    // Walks the whole result, so it moves the cursor, and puts it back on the first class for
    // callers that read fields afterwards.
    static QStringList Codes(TVWOCursusSearchForm& form)
    {
        QStringList codes;
        TDataSet& ds = *form.CDSKlassen();
        for (ds.First(); !ds.Eof(); ds.Next())
            codes << ds.FieldByName(S("VWK_CODE"))->AsString();
        ds.First();
        return codes;
    }
};

} // namespace

TEST_F(VwocursussearchTest, IsOfferedByTheSearchFunctionAndSearchesOnceAnInstitutionAndBothDatesAreGiven)
{
    TVWOCursusSearchForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Zoeken Cursussen"));
    EXPECT_EQ(form->TabCaption(), S("Cursus zoeken"));
    EXPECT_EQ(form->Group(), S("Zoeken"));
    EXPECT_FALSE(form->AZoeken()->isEnabled());
    form->LEInstelling()->SetLookupID(cZonnedal);
    EXPECT_FALSE(form->AZoeken()->isEnabled());
    form->DEBegindatum()->SetDate(QDate(2026, 9, 1));
    EXPECT_FALSE(form->AZoeken()->isEnabled());
    form->DEEinddatum()->SetDate(QDate(2027, 6, 30));
    EXPECT_TRUE(form->AZoeken()->isEnabled());
    // An id of -1 means nothing is chosen, and it must disable the search again even though both
    // dates are still filled in.
    form->LEInstelling()->SetLookupID(-1);
    EXPECT_FALSE(form->AZoeken()->isEnabled());
}

TEST_F(VwocursussearchTest, TheDayPartsGiveTheirMask)
{
    struct TCase
    {
        const char* What;
        QList<std::pair<int, int>> Boxes; // day, part
        int Filter;
        int Mask;
    };
    // The bit for a box is part * 7 + day, with Monday as day 0 and morning as part 0. Wednesday
    // evening is 2 * 7 + 2 = 16, so 65536; Sunday evening is bit 20, so 1048576. Monday afternoon
    // (bit 7) and Tuesday evening (bit 15) add up to 128 + 32768 = 32896.
    const TCase cases[] = {
        {"no box", {}, 0, 0},
        {"Monday morning", {{0, 0}}, 1, 1},
        {"Wednesday evening", {{2, 2}}, 1, 65536},
        {"Sunday evening", {{6, 2}}, 1, 1048576},
        {"Monday afternoon and Tuesday evening", {{0, 1}, {1, 2}}, 1, 128 + 32768},
    };
    for (const TCase& c : cases) {
        TVWOCursusSearchForm* form = OpenZonnedal();
        ASSERT_NE(form, nullptr);
        for (const auto& [dag, deel] : c.Boxes)
            form->Dagdeel(dag, deel)->setChecked(true);
        form->AZoeken()->trigger();
        ASSERT_TRUE(form->CDSKlassen()->Active()) << c.What;
        EXPECT_EQ(Param(*form, "FILTERDAGEN").toInt(), c.Filter) << c.What;
        EXPECT_EQ(Param(*form, "DAGFILTER").toInt(), c.Mask) << c.What;
        // Each case opens a form of its own and closes it, so ticked boxes do not add up across
        // cases.
        form->CloseForm();
    }
}

TEST_F(VwocursussearchTest, TheSearchTextIsCutPerFilterInCapitals)
{
    TVWOCursusSearchForm* form = OpenZonnedal();
    ASSERT_NE(form, nullptr);
    const QString tekst = S("nederlands tweede taal a1 maan"); // 30 characters
    ASSERT_EQ(tekst.size(), 30);
    // The blanks around the text must be trimmed off; they would otherwise count towards the cut.
    form->EZoek()->setText(S("  ") + tekst + S(" "));
    form->AZoeken()->trigger();
    ASSERT_TRUE(form->CDSKlassen()->Active());
    const QString groot = tekst.toUpper();
    EXPECT_EQ(Param(*form, "KLASFILTER").toString(), groot);
    // The class code filter holds 25 characters, so the text ends at "NEDERLANDS TWEEDE TAAL A1"
    // there, while the other filters take all 30.
    EXPECT_EQ(Param(*form, "KLASCODEFILTER").toString(), groot.left(25));
    EXPECT_EQ(Param(*form, "OPLFILTER").toString(), groot);
    EXPECT_EQ(Param(*form, "VOMSFILTER").toString(), groot);
    EXPECT_EQ(Param(*form, "VSGFILTER").toString(), groot);
    // Names are compared in their sort form, with a wildcard on both sides so that a part of a
    // name is enough.
    const QString naam = S("%") + Dbchecks::MakeSortName(tekst) + S("%");
    EXPECT_EQ(Param(*form, "PSNFILTER").toString(), naam);
    EXPECT_EQ(Param(*form, "PSVNFILTER").toString(), naam);
    // The texts are handed over even when no box is ticked; these flags tell the provider whether
    // to use them.
    for (const char* name : {"FILTERKLAS", "FILTEROPL", "FILTERVOM", "FILTERVSG", "FILTERPS", "FILTERVP"})
        EXPECT_EQ(Param(*form, name).toInt(), 0) << name;
    EXPECT_EQ(Param(*form, "VWK_ID").toInt(), -1);
    EXPECT_EQ(Param(*form, "FilterOpleidingsgebied").toInt(), -1);
    EXPECT_EQ(Param(*form, "VP_ID").toInt(), -1);
    EXPECT_EQ(Param(*form, "IS_ID").toInt(), cZonnedal);

    // Ticking "Klas" searches the classes by the text.
    form->findChild<QCheckBox*>(S("CBKlas"))->setChecked(true);
    form->EZoek()->setText(S("maandagavond"));
    form->AZoeken()->trigger();
    EXPECT_EQ(Param(*form, "FILTERKLAS").toInt(), 1);
    // The code NT2-A1-MA does not contain the search text, so the match comes from another field
    // of the class. SPA-1-DI, which an unfiltered search does find, is gone.
    EXPECT_EQ(Codes(*form), QStringList{S("NT2-A1-MA")});
}

TEST_F(VwocursussearchTest, ALocationIsForgottenWhenTheInstitutionChanges)
{
    TVWOCursusSearchForm* form = OpenZonnedal();
    ASSERT_NE(form, nullptr);
    // Choosing the institution is enough to open its locations; no search is needed first.
    ASSERT_TRUE(form->CDSVestigingen()->Active());
    EXPECT_EQ(form->CDSVestigingen()->ParamByName(S("IS_ID"))->AsInteger(), cZonnedal);
    form->LEVestiging()->SetLookupID(97401);
    ASSERT_EQ(form->VestigingID(), 97401);
    form->AZoeken()->trigger();
    // Unlike FILTERKLAS, this parameter carries the location's id and not 1. Without a location it
    // is 0, while VP_ID is then -1.
    EXPECT_EQ(Param(*form, "FILTERVP").toInt(), 97401);
    EXPECT_EQ(Param(*form, "VP_ID").toInt(), 97401);

    // Another institution, then the centre again: the location is gone.
    form->CDSInstellingen()->First();
    // Stays -1 if the centre is the sole institution in the list; the switch to another one is
    // then skipped and clearing the institution covers the rest.
    int ander = -1;
    for (TDataSet& ds = *form->CDSInstellingen(); !ds.Eof(); ds.Next())
        if (ds.FieldByName(S("IS_ID"))->AsInteger() != cZonnedal) {
            ander = ds.FieldByName(S("IS_ID"))->AsInteger();
            break;
        }
    if (ander >= 0) {
        form->LEInstelling()->SetLookupID(ander);
        EXPECT_EQ(form->VestigingID(), -1);
        EXPECT_EQ(form->CDSVestigingen()->ParamByName(S("IS_ID"))->AsInteger(), ander);
    }
    form->LEInstelling()->SetLookupID(-1);
    EXPECT_EQ(form->VestigingID(), -1);
    // Without an institution the list of locations is closed, not merely emptied.
    EXPECT_FALSE(form->CDSVestigingen()->Active());
    form->LEInstelling()->SetLookupID(cZonnedal);
    EXPECT_EQ(form->VestigingID(), -1);
    EXPECT_EQ(form->LEVestiging()->GetLookupID(), -1);
    // A new search shows that the forgotten location is also gone from what the provider receives,
    // not just from the form.
    form->AZoeken()->trigger();
    EXPECT_EQ(Param(*form, "FILTERVP").toInt(), 0);
    EXPECT_EQ(Param(*form, "VP_ID").toInt(), -1);
}

TEST_F(VwocursussearchTest, FindsTheCentresClassesOnTheirLessonDaysAndLinksTheClassFile)
{
    TVWOCursusSearchForm* form = OpenZonnedal();
    ASSERT_NE(form, nullptr);
    // With no text, day part or location given, the institution and the period alone limit the
    // result.
    form->AZoeken()->trigger();
    const QStringList all = Codes(*form);
    EXPECT_TRUE(all.contains(S("NT2-A1-MA"))) << all.join(u',').toStdString();
    EXPECT_TRUE(all.contains(S("SPA-1-DI"))) << all.join(u',').toStdString();
    EXPECT_EQ(form->CDSKlassen()->FieldByName(S("IS_ID"))->AsInteger(), cZonnedal);
    // The class file is a screen of the structure module: without it the
    // link says so.
    form->CDSKlassen()->First();
    // RunAction() turns the failure into a message and returns false, so the test looks at the
    // recorded dialog instead of expecting an exception.
    EXPECT_FALSE(Qumodlg::RunAction([&] { form->OpenFormLink(S("klas")); }));
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("TVWOFicheKlasForm"))) << FDialogs.Last().Text.toStdString();
    FDialogs.Clear();
}
