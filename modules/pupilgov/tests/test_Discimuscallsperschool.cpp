// The department calls of a school on the demo school, from the menu: the
// enabling of "&Ophalen", the groups of call types sent as 1 and 0, the
// texts of a row, and the details of a call with its attempts (or the
// refusal of a type no display shows).

#include "Dlgdepartementcallinfo.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "discimus/Frmdiscimuscallsperschool.h"
#include "rtl/Literal.h"
#include "types/Departementutils.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Open() compares this with MenuPath character by character and checks the top menu "Leerlingen"
// separately, so a renamed menu entry makes Open() return null.
constexpr auto cMenu = "Discimus|Overzicht alle calls";

// Open() hands out a new screen for each test and keeps no pointer to it, so a test that gets one
// deletes it itself.
class DiscimusCallsTest : public TModuleTest
{
protected:
    DiscimusCallsTest() : TModuleTest("DiscimusCallsTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pupilgov");
    }

    // Gives a shown form with school 2 and a period filled in, but with nothing fetched yet. The
    // ASSERT macros cannot be used in a function that returns a value, so a failure is noted with
    // EXPECT and null is returned; callers must check for null before using the form.
    TDiscimusCallsPerSchoolForm* Open()
    {
        TQumoFormDef* def = nullptr;
        // The loop does not stop at the first match, so with two definitions on the same path the
        // last one would be opened.
        for (TQumoFormDef* d : FormManager().FormDefs())
            if (d->MenuPath == S(cMenu) && d->TopMenu == S("Leerlingen"))
                def = d;
        EXPECT_NE(def, nullptr);
        if (!def)
            return nullptr;
        auto* form =
            dynamic_cast<TDiscimusCallsPerSchoolForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, def->ClassName()));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        form->show();
        // Sint-Michiels, school 2, in the autumn of 2026.
        form->LEInstelling()->SetLookupID(2);
        // From 1 September to 31 October 2026 the five demo calls 9501 to 9505 all fall within the
        // period. Tests that need fewer calls narrow it themselves.
        form->EDVan()->SetDate(QDate(2026, 9, 1));
        form->EDTot()->SetDate(QDate(2026, 10, 31));
        return form;
    }

    // The shown calls among this screen's demo calls (95xx); the school's
    // other demo calls, of the synchronisation review, are left out.
    static QList<int> Ids(TQumoClientDataSet* ds)
    {
        // Both bounds are exclusive, so 9501 to 9599 are kept. The ids stay in dataset order,
        // which makes a comparison with a list check the order too. The loop leaves the dataset at
        // its end; a Locate is needed before fields are read again.
        QList<int> ids;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            const int id = ds->FieldByName(S("WC_ID"))->AsInteger();
            if (id > 9500 && id < 9600)
                ids << id;
        }
        return ids;
    }
};

TEST_F(DiscimusCallsTest, OphalenNeedsASchoolAndTotAfterVan)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->SchoolID(), 2);
    for (QCheckBox* box : {form->CBGeregistreerdPersoon(), form->CBInschrijvingen(), form->CBInschrijvingenADM()})
        EXPECT_TRUE(box->isChecked()) << box->text().toStdString();
    EXPECT_TRUE(form->BOphalen()->isEnabled());
    // Nothing has been fetched yet, so there is nothing to empty.
    EXPECT_FALSE(form->BLeegmaken()->isEnabled());
    // "Tot" equal to "Van" is no period.
    form->EDTot()->SetDate(QDate(2026, 9, 1));
    EXPECT_FALSE(form->BOphalen()->isEnabled());
    form->EDTot()->SetDate(QDate(2026, 8, 31));
    EXPECT_FALSE(form->BOphalen()->isEnabled());
    // One day after "Van" is the shortest period accepted: with "Van" on 1 September, 1 September
    // and 31 August are refused and 2 September is allowed.
    form->EDTot()->SetDate(QDate(2026, 9, 2));
    EXPECT_TRUE(form->BOphalen()->isEnabled());
    // An empty date counts as missing, even though "Tot" is still filled in.
    form->EDVan()->SetDate(QDate());
    EXPECT_FALSE(form->BOphalen()->isEnabled());
    // "Van" is put back first, so that the missing school, given as -1, is the one reason left for
    // the button to be disabled.
    form->EDVan()->SetDate(QDate(2026, 9, 1));
    form->LEInstelling()->SetLookupID(-1);
    EXPECT_FALSE(form->BOphalen()->isEnabled());
    delete form;
}

TEST_F(DiscimusCallsTest, TheBoxesLeaveOutTheirGroupsOfTypes)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->BOphalen()->click();
    TQumoClientDataSet* ds = form->CDSCalls();
    ASSERT_TRUE(ds->Active()) << FDialogs.Last().Text.toStdString();
    for (const char* param : {"GEREGISTREERDPERSOON", "INSCHRIJVINGEN", "INSCHRIJVINGENADM"})
        EXPECT_EQ(ds->ParamByName(S(param))->Value().toInt(), 1) << param;
    EXPECT_EQ(ds->ParamByName(S("SC_ID"))->Value().toInt(), 2);
    EXPECT_EQ(Ids(ds), QList<int>({9501, 9502, 9503, 9504, 9505}));
    // The choice is locked while the calls are shown.
    EXPECT_FALSE(form->LEInstelling()->isEnabled());
    EXPECT_FALSE(form->EDVan()->isEnabled());
    EXPECT_FALSE(form->CBInschrijvingen()->isEnabled());
    EXPECT_FALSE(form->BOphalen()->isEnabled());
    ASSERT_TRUE(form->BLeegmaken()->isEnabled());
    // Emptying closes the dataset and gives the choice back; without it no second fetch can be
    // started from the screen.
    form->BLeegmaken()->click();
    EXPECT_FALSE(ds->Active());
    EXPECT_TRUE(form->CBInschrijvingen()->isEnabled());

    // One combination of the three boxes with the calls that must remain.
    struct Geval {
        bool Persoon, Inschrijvingen, Adm;
        QList<int> Ids;
    };
    // Without the first box 9501 drops out, without the second 9502, and without the third both
    // 9503 and 9504. Call 9505 belongs to none of the three groups, so it remains even with every
    // box off.
    const Geval gevallen[] = {
        {false, true, true, {9502, 9503, 9504, 9505}},
        {true, false, true, {9501, 9503, 9504, 9505}},
        {true, true, false, {9501, 9502, 9505}},
        {false, false, false, {9505}},
    };
    for (const Geval& g : gevallen) {
        form->CBGeregistreerdPersoon()->setChecked(g.Persoon);
        form->CBInschrijvingen()->setChecked(g.Inschrijvingen);
        form->CBInschrijvingenADM()->setChecked(g.Adm);
        // click() does nothing on a disabled button, and this one is disabled while calls are
        // shown. Each round therefore ends by emptying the screen; otherwise the next round would
        // still see the old rows.
        form->BOphalen()->click();
        ASSERT_TRUE(ds->Active());
        EXPECT_EQ(ds->ParamByName(S("GEREGISTREERDPERSOON"))->Value().toInt(), g.Persoon ? 1 : 0);
        EXPECT_EQ(ds->ParamByName(S("INSCHRIJVINGEN"))->Value().toInt(), g.Inschrijvingen ? 1 : 0);
        EXPECT_EQ(ds->ParamByName(S("INSCHRIJVINGENADM"))->Value().toInt(), g.Adm ? 1 : 0);
        EXPECT_EQ(Ids(ds), g.Ids);
        form->BLeegmaken()->click();
    }
    // The period counts its last day whole and nothing outside it.
    form->CBGeregistreerdPersoon()->setChecked(true);
    form->CBInschrijvingen()->setChecked(true);
    form->CBInschrijvingenADM()->setChecked(true);
    // The last round left all boxes off; with them on again the period alone decides. From 2
    // September to 5 October just 9503 and 9504 remain.
    form->EDVan()->SetDate(QDate(2026, 9, 2));
    form->EDTot()->SetDate(QDate(2026, 10, 5));
    form->BOphalen()->click();
    EXPECT_EQ(Ids(ds), QList<int>({9503, 9504}));
    delete form;
}

TEST_F(DiscimusCallsTest, ARowReadsAsTexts)
{
    // A status letter the program does not know.
    Exec(S("UPDATE WEBSERVICECALL SET WC_CALLSTATUS = 'Q' WHERE WC_ID = 9504"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // The rows are read here, after the status was changed in the database, so the dataset carries
    // the changed letter.
    form->BOphalen()->click();
    TQumoClientDataSet* ds = form->CDSCalls();
    ASSERT_TRUE(ds->Locate(S("WC_ID"), 9502));
    EXPECT_EQ(ds->FieldByName(S("WC_STATUS"))->AsString(), S("Opnieuw proberen"));
    EXPECT_EQ(ds->FieldByName(S("WC_FOUT"))->AsString(), S("Communicatiefout"));
    EXPECT_EQ(ds->FieldByName(S("WC_TYPE"))->AsString(), S("Creeer Inschrijving"));
    EXPECT_EQ(ds->FieldByName(S("WC_STATUS"))->DisplayLabel(), S("Status"));
    EXPECT_EQ(ds->FieldByName(S("WC_FOUT"))->DisplayLabel(), S("Resultaat"));
    EXPECT_EQ(ds->FieldByName(S("WC_TYPE"))->DisplayLabel(), S("Soort call"));
    EXPECT_EQ(ds->FieldByName(S("LL_NAAM"))->AsString(), S("Van den Broeck"));
    EXPECT_EQ(ds->FieldByName(S("IU_DATUMINSCHRIJVING"))->Value().toDate(), QDate(2025, 9, 1));
    EXPECT_EQ(ds->FieldByName(S("PS_NAAM"))->AsString(), S("Martens"));
    ASSERT_TRUE(ds->Locate(S("WC_ID"), 9503));
    EXPECT_EQ(ds->FieldByName(S("KL_CODE"))->AsString(), S("2A"));
    // Compared with the converter's own result for type 10 and not with a fixed text, so this line
    // holds the row to its type and leaves the wording free.
    EXPECT_EQ(ds->FieldByName(S("WC_TYPE"))->AsString(), TDiscimusUtils::DiscimusCallTypeToString(10));
    ASSERT_TRUE(ds->Locate(S("WC_ID"), 9504));
    // An unknown status is not left blank: the letter itself is shown between quotes.
    EXPECT_EQ(ds->FieldByName(S("WC_STATUS"))->AsString(), S("Onbekend : \"Q\""));
    delete form;
}

TEST_F(DiscimusCallsTest, ADoubleClickShowsTheCallWithItsAttempts)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->BOphalen()->click();
    ASSERT_TRUE(form->CDSCalls()->Locate(S("WC_ID"), 9502));
    bool getoond = false;
    // The handler has to be in place before the double click, because the window is modal. It
    // closes the window itself so that the double click can return.
    Modaldialogs::OnModalWindow<TDepartementCallInfo>([&](TDepartementCallInfo& info) {
        getoond = true;
        EXPECT_EQ(info.findChild<QLineEdit*>(S("EDCallID"))->text(), S("9502"));
        EXPECT_EQ(info.Antwoorden()->topLevelItemCount(), 2);
        info.close();
    });
    ASSERT_TRUE(form->GRCalls()->OnDblClick);
    form->GRCalls()->OnDblClick();
    // The checks inside the handler would go unnoticed if no window came up; this flag proves that
    // they ran.
    EXPECT_TRUE(getoond);

    // A call of a type without a display says so with its number.
    ASSERT_TRUE(form->CDSCalls()->Locate(S("WC_ID"), 9505));
    // Counted beforehand so that the refusal is known to come from this double click, and to be a
    // single dialog.
    const int voor = FDialogs.Count();
    form->GRCalls()->OnDblClick();
    ASSERT_EQ(FDialogs.Count(), voor + 1);
    EXPECT_EQ(FDialogs.Last().Text, S("Kan type 15 niet tonen"));
    delete form;
}

} // namespace
