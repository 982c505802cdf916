// Staff groups on the demo school: members entered one by one copy the
// staff member's code and names; the bulk assignment per main institution
// (job 204) lists the institution's staff ticked for the members and makes
// the ticked ones the members; another institution or closing throws the
// ticks away.

#include "Pricelisttest.h"

#include "Frmpersgroep.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

namespace {

class PersoneelsgroepenTest : public TPricelistTest
{
protected:
    // The assignment opened from the overview on the group.
    TPrsToGrpForm* OpenToewijzing(int ppID)
    {
        auto* overzicht = OpenFromMenu<ToPersGroepForm>();
        EXPECT_NE(overzicht, nullptr);
        if (!overzicht)
            return nullptr;
        EXPECT_EQ(overzicht->Caption(), S("Personeelsgroepen"));
        EXPECT_TRUE(overzicht->CDSPersGroepen->Locate(S("PP_ID"), ppID));
        return dynamic_cast<TPrsToGrpForm*>(overzicht->OpenFormLink(S("Toewijzing personeel")));
    }

    QStringList Leden(int ppID)
    {
        return Rows(S("SELECT PGL_PERSONEEL_FK FROM PERSGROEPLID WHERE PGL_PERSGROEP_FK = %1 "
                      "ORDER BY PGL_PERSONEEL_FK").arg(ppID));
    }

    static void Vink(TToewijzingBasisForm* form, const char* field, const QString& value, bool aan)
    {
        ASSERT_TRUE(form->CDSToewijzing->Locate(S(field), value));
        const int row = form->CDSToewijzing->RecNo() - 1;
        form->GRToewijzing->Model().SetRowChecked(row, aan);
    }
};

TEST_F(PersoneelsgroepenTest, TheOverviewOffersItsThreeLinks)
{
    auto* overzicht = OpenFromMenu<ToPersGroepForm>();
    ASSERT_NE(overzicht, nullptr);
    EXPECT_EQ(Column(*overzicht->CDSPersGroepen, "PP_CODE"), (QStringList{S("DIR"), S("LKR")}));
    QStringList links;
    for (const TQumoFormLink* link : overzicht->OfferedFormLinks())
        links << link->Name;
    EXPECT_EQ(links, (QStringList{S("Fiche"), S("Personeel"), S("Toewijzing personeel")}));
}

TEST_F(PersoneelsgroepenTest, AMemberCopiesTheStaffMembersCodeAndNames)
{
    auto* overzicht = OpenFromMenu<ToPersGroepForm>();
    ASSERT_TRUE(overzicht->CDSPersGroepen->Locate(S("PP_ID"), 2));
    auto* leden = dynamic_cast<TfPersGroepLidForm*>(overzicht->OpenFormLink(S("Personeel")));
    ASSERT_NE(leden, nullptr);
    EXPECT_EQ(leden->Caption(), S("Fact : Organisatie-Personeelsgroepen : personeel"));
    EXPECT_EQ(Column(*leden->CDSLeden, "PS_NAAM"), QStringList{S("Smets")});
    Trigger(leden, "ANieuw");
    leden->LEPersoneel->SetLookupID(3);
    EXPECT_EQ(leden->CDSLeden->FieldByName(S("PS_CODE"))->AsString(), S("SMA"));
    EXPECT_EQ(leden->CDSLeden->FieldByName(S("PS_NAAM"))->AsString(), S("Martens"));
    EXPECT_EQ(leden->CDSLeden->FieldByName(S("PS_VOORNAAM"))->AsString(), S("Sofie"));
    Trigger(leden, "ABewaren");
    EXPECT_EQ(Leden(2), (QStringList{S("3"), S("5")}));
}

TEST_F(PersoneelsgroepenTest, FetchTickAndProcessMakeTheTickedStaffTheMembers)
{
    auto* form = OpenToewijzing(1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Toewijzing personeel aan groepen"));
    // Nothing fetched yet: job id 0 and only "Haal op" to press.
    EXPECT_EQ(form->CDSToewijzing->ParamByName(S("J_JOBID"))->Value().toInt(), 0);
    EXPECT_NE(form->JobID(), 0);
    EXPECT_TRUE(C<QPushButton>(form, "BHaalOp")->isEnabled());
    for (const char* button : {"BSelectieAlles", "BSelectieNiets", "BVerwerk"})
        EXPECT_FALSE(C<QPushButton>(form, button)->isEnabled()) << button;
    // The first main institution: De Zonnebloem (BAZ), where Claes, De Wilde
    // and Van Acker work; the last two are members.
    EXPECT_EQ(form->LEHoofdinstelling->GetLookupID(), 1);
    Click(form, "BHaalOp");
    EXPECT_EQ(form->CDSToewijzing->ParamByName(S("J_JOBID"))->Value().toInt(), form->JobID());
    EXPECT_EQ(Column(*form->CDSToewijzing, "PS_NAAM"), (QStringList{S("Claes"), S("De Wilde"), S("Van Acker")}));
    EXPECT_EQ(Column(*form->CDSToewijzing, "J_BOOLEAN1"), (QStringList{S("-"), S("+"), S("+")}));
    EXPECT_FALSE(form->CanInsert());
    EXPECT_FALSE(form->CanDelete());
    // The job got the institution, the work date and the group.
    EXPECT_EQ(Rows(S("SELECT DISTINCT J_INTEGER2 FROM JOBDATA WHERE J_JOBTYPE = 204")), QStringList{S("1")});

    Vink(form, "PS_NAAM", S("De Wilde"), false);
    Click(form, "BVerwerk");
    EXPECT_EQ(Leden(1), QStringList{S("1")});
    EXPECT_EQ(form->CDSToewijzing->RecordCount(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 204")).toInt(), 0);

    // Another institution after "Haal op" throws the ticks away.
    Click(form, "BHaalOp");
    Click(form, "BSelectieAlles");
    EXPECT_EQ(Column(*form->CDSToewijzing, "J_BOOLEAN1"), (QStringList{S("+"), S("+"), S("+")}));
    form->LEHoofdinstelling->SetLookupID(2);
    EXPECT_EQ(form->CDSToewijzing->RecordCount(), 0);
    EXPECT_FALSE(C<QPushButton>(form, "BVerwerk")->isEnabled());
    EXPECT_EQ(Leden(1), QStringList{S("1")});

    // Closing cleans the job's rows.
    Click(form, "BHaalOp");
    EXPECT_EQ(Column(*form->CDSToewijzing, "PS_NAAM"), (QStringList{S("Coppens"), S("Martens"), S("Smets"), S("Van Acker")}));
    EXPECT_GT(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 204")).toInt(), 0);
    form->close();
    QApplication::processEvents();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 204")).toInt(), 0);
}

} // namespace
