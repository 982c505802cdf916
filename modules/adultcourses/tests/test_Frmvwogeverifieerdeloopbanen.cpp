// The verified careers: the deviation rule over the four decision codes,
// the checks of the fetch in their order, and setting the centre's flag
// equal to the decision on the demo school's verified variant.

#include "Frmvwogeverifieerdeloopbanen.h"
#include "Regadultcourses.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Mainform.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QPointer>

namespace {

constexpr int cCentrum = 7701;

// The form manager starts a test with the module's forms registered and ends it with the forms
// still open deleted, so tests don't see each other's screens.
class VwogeverifieerdeloopbanenTest : public TModuleTest
{
protected:
    VwogeverifieerdeloopbanenTest() : TModuleTest("VwogeverifieerdeloopbanenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Regadultcourses::RegisterForms(FormManager());
    }

    void TearDown() override
    {
        // Guarded pointers in a list of their own: deleting a form can change OpenForms() or take
        // an owned form with it. The QPointer of a form already gone reads null, and deleting null
        // does nothing.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        TModuleTest::TearDown();
    }

    TVWOGeverifieerdeLoopbanenForm* Open()
    {
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] {
            form = Mgrdock::NewQumoFormWithBrowser(nullptr, TVWOGeverifieerdeLoopbanenForm::StaticClassName());
            form->show();
        });
        auto* result = dynamic_cast<TVWOGeverifieerdeLoopbanenForm*>(form);
        EXPECT_NE(result, nullptr);
        if (!result)
            return nullptr;
        auto* instelling = result->findChild<TQumoLookupEdit*>(S("LEInstelling"));
        // Set only when the lookup holds another centre, so a form that opens on 7701 gets no
        // second change.
        if (instelling->GetLookupID() != cCentrum)
            instelling->SetLookupID(cCentrum);
        return result;
    }

    static void Datums(TVWOGeverifieerdeLoopbanenForm* form, const QDate& van, const QDate& tot)
    {
        form->findChild<TQumoDBDateEdit*>(S("DEVan"))->SetDate(van);
        form->findChild<TQumoDBDateEdit*>(S("DETot"))->SetDate(tot);
    }

    // Walks the rows the dataset shows at that moment, so a filter narrows the result. The cursor
    // ends on the first row; a caller that needs another row must locate it afterwards.
    static QStringList Namen(TDataSet& dataSet)
    {
        QStringList namen;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            namen << dataSet.FieldByName(S("LL_NAAM"))->AsString();
        dataSet.First();
        return namen;
    }

    // Reads the table itself and not the form's dataset, so a change that stayed in the client
    // would not pass.
    int Flags(int loopbaan)
    {
        return Value(S("SELECT VL_FLAGS FROM VWOLOOPBAAN WHERE VL_ID = %1").arg(loopbaan)).toInt();
    }
};

} // namespace

// Bit 8 is the fundable flag. When set, decisions 2 and 3 deviate: {8, 3} is true and {8, 1}
// false. When clear it is the reverse, and no decision (-1) deviates too: {0, -1} is true. Bit 16
// changes nothing, as 8 | 16 with 3 shows.
TEST(VwoGeverifieerdeLoopbanen, TheDeviationRuleOverTheFourDecisions)
{
    const Vwoverificatie::TBeslissingIDs ids{1, 2, 3, 4};
    const struct
    {
        int Flags;
        int Beslissing;
        bool Afwijking;
    } cases[] = {
        {8, 3, true},   {8, 2, true},   {8, -1, false}, {8, 1, false}, {8, 4, false}, {8 | 16, 3, true},
        {0, -1, true},  {0, 4, true},   {0, 1, true},   {0, 2, false}, {0, 3, false}, {16, -1, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Vwoverificatie::IsAfwijking(c.Flags, c.Beslissing, ids), c.Afwijking)
            << c.Flags << " " << c.Beslissing;
}

// The first two cases also lack a decision, yet give one message about the dates: a failed check
// ends the fetch before the next. 31 August and 1 September 2025 are a day apart but lie in
// different school years.
TEST_F(VwogeverifieerdeloopbanenTest, TheFetchChecksItsInputInOrder)
{
    TVWOGeverifieerdeLoopbanenForm* form = Open();
    ASSERT_NE(form, nullptr);
    const struct
    {
        QDate Van, Tot;
        const char* Melding;
    } cases[] = {
        {QDate(2025, 12, 31), QDate(2025, 9, 1), "Van datum moet samen of voor de einddatum vallen"},
        {QDate(2025, 8, 31), QDate(2025, 9, 1), "Van en tot moeten binnen hetzelfde schooljaar liggen"},
        {QDate(2023, 9, 1), QDate(2023, 12, 31), "Verificatiebeslissing en/of motivering moeten ingevuld zijn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Melding);
        Datums(form, c.Van, c.Tot);
        // Drops what setting the dates may have raised, so the comparison sees the messages of
        // this fetch alone.
        FDialogs.Clear();
        Trigger(form, "AOphalen");
        EXPECT_EQ(FDialogs.Texts(), QStringList{S(c.Melding)});
        EXPECT_FALSE(form->CDSLoopbanen()->Active());
    }
}

TEST_F(VwogeverifieerdeloopbanenTest, GelijkstellenFollowsTheDecisionsCodeAndLeavesTheOthers)
{
    // A "FINANCIERBAAR" decision described otherwise, on a career without the flag.
    Exec(S("UPDATE VWOPARAMS SET VWA_OMSCHRIJVING = 'Financierbaar (departement)' WHERE VWA_ID = 99711"));
    Exec(S("UPDATE VWOLOOPBAAN SET VL_FLAGS = 0 WHERE VL_ID = 99711"));
    TVWOGeverifieerdeLoopbanenForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->BeslissingIDs().Financierbaar, 99711);
    EXPECT_EQ(form->FVWVBDefaultID(), 99714);
    Datums(form, QDate(2023, 9, 1), QDate(2023, 12, 31));
    form->findChild<TQumoLookupEdit*>(S("LUMotivering"))->SetLookupID(99716); // "DOSSIER"
    Trigger(form, "AOphalen");
    TQumoClientDataSet* ds = form->CDSLoopbanen();
    ASSERT_TRUE(ds->Active());
    EXPECT_EQ(Namen(*ds), (QStringList{S("Elst"), S("Francken"), S("Geerts")}));
    // The fetch ran on the motivation alone; the decision left empty goes to the query as -1.
    EXPECT_EQ(ds->ParamByName(S("VL_VERIFICATIEBESLISSING_FK"))->Value().toInt(), -1);
    EXPECT_FALSE(Enabled(form, "AGelijkstellen"));

    form->findChild<QCheckBox*>(S("CKAfwijkingen"))->setChecked(true);
    EXPECT_EQ(Namen(*ds), (QStringList{S("Elst"), S("Geerts")}));
    EXPECT_TRUE(ds->FieldByName(S("SELECTED"))->Visible());
    Trigger(form, "ASelectAll");
    Trigger(form, "AGelijkstellen");
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Flags(99711), 8);  // the code decides, not the description
    EXPECT_EQ(Flags(99715), 0);  // no decision: cleared (it was clear)
    EXPECT_EQ(Flags(99716), 8);  // ticked but no deviation: untouched
    // Geerts went from 0 to 8 and now agrees with the decision. Elst stays listed, since a clear
    // flag without a decision counts as a deviation.
    EXPECT_EQ(Namen(*ds), QStringList{S("Elst")});

    Trigger(form, "AClear");
    EXPECT_FALSE(ds->Active());
    EXPECT_FALSE(form->findChild<QCheckBox*>(S("CKAfwijkingen"))->isChecked());
    EXPECT_EQ(form->findChild<TQumoLookupEdit*>(S("LUMotivering"))->GetLookupID(), -1);
}

TEST_F(VwogeverifieerdeloopbanenTest, ADecisionNotFundableClearsTheFlag)
{
    TVWOGeverifieerdeLoopbanenForm* form = Open();
    ASSERT_NE(form, nullptr);
    Datums(form, QDate(2023, 9, 1), QDate(2023, 12, 31));
    form->findChild<TQumoLookupEdit*>(S("LUMotivering"))->SetLookupID(99715); // "AANWEZIGHEID"
    Trigger(form, "AOphalen");
    TQumoClientDataSet* ds = form->CDSLoopbanen();
    form->findChild<QCheckBox*>(S("CKAfwijkingen"))->setChecked(true);
    EXPECT_EQ(Namen(*ds), (QStringList{S("Bogaert"), S("Declercq")}));
    // Puts the cursor on Declercq, so the edit below ticks that row and leaves Bogaert's alone.
    ASSERT_TRUE(ds->Locate(S("LL_NAAM"), S("Declercq")));
    ds->Edit();
    ds->FieldByName(S("SELECTED"))->SetAsString(S("+"));
    // The tick must be posted before the action runs, or it is still a pending edit.
    ds->Post();
    Trigger(form, "AGelijkstellen");
    EXPECT_EQ(Flags(99714), 0);
    EXPECT_EQ(Flags(99712), 8); // not ticked
    // Bogaert keeps flag 8 against a decision that is not fundable, and so remains a deviation.
    EXPECT_EQ(Namen(*ds), QStringList{S("Bogaert")});
}
