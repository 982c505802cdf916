// Target groups on the demo school: a new group takes the master's main
// group and its kind; member look-ups copy codes and descriptions; the
// article assignment (job 201) and the class-group assignment (job 210)
// driven through their widgets leave exactly the ticked members.

#include "Pricelisttest.h"

#include "Frmdoelgroep.h"
#include "Frmdoelgroeptoewijzing.h"
#include "Frmhoofdgroep.h"
#include "Typing.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QLineEdit>

namespace {

// Tests target groups through their overviews, one form class per kind, and the member and
// assignment forms opened from them. Members are added one by one with a look-up, or in bulk with
// an assignment form: "Haal op" fills work rows in JOBDATA with the present members ticked, the
// ticks are changed in the grid, and "Verwerk" makes the membership equal to the ticks. The work
// rows belong to one choice of group and filter, so changing that choice discards them. Results
// are read from the membership tables with SQL instead of from the forms.
class DoelgroepenTest : public TPricelistTest
{
protected:
    // The overview of a kind through the menu, under the selection on the
    // main group, on the target group.
    template <class T>
    T* Overzicht(int mgID, int grID = -1)
    {
        auto* overzicht = OpenFromMenu<T>();
        EXPECT_NE(overzicht, nullptr);
        if (!overzicht)
            return nullptr;
        auto* selectie = dynamic_cast<ToHoofdGroepSelForm*>(overzicht->GetMasterBrowserForm());
        EXPECT_NE(selectie, nullptr);
        if (selectie) {
            EXPECT_TRUE(selectie->CDSHoofdgroepen->Locate(S("MG_ID"), mgID));
        }
        if (grID >= 0) {
            EXPECT_TRUE(overzicht->CDSDoelgroepen->Locate(S("GR_ID"), grID));
        }
        return overzicht;
    }

    // The codes of the articles stored for the group, sorted, so a comparison shows additions and
    // removals alike.
    QStringList Artikelen(int grID)
    {
        return Rows(S("SELECT AR_CODE FROM DOELGROEPARTIKEL JOIN ARTIKEL ON AR_ID = GRA_ARTICLE_FK "
                      "WHERE GRA_TARGETGROUP_FK = %1 ORDER BY AR_CODE").arg(grID));
    }

    // Gives ids and not codes; they are sorted by the column itself before Rows turns them into
    // strings.
    QStringList Groepen(int grID)
    {
        return Rows(S("SELECT GRI_IDENGROUP_FK FROM DOELGROEPIDEN WHERE GRI_TARGETGROUP_FK = %1 "
                      "ORDER BY GRI_IDENGROUP_FK").arg(grID));
    }

    // Ticks or unticks the row with the given value. RecNo counts from 1 and the grid's model from
    // 0, so the second record is model row 1; this holds as long as the grid shows the rows in
    // dataset order. A failed ASSERT leaves this helper but not the test that called it.
    static void Vink(TToewijzingBasisForm* form, const char* field, const QString& value, bool aan)
    {
        ASSERT_TRUE(form->CDSToewijzing->Locate(S(field), value)) << value.toStdString();
        form->GRToewijzing->Model().SetRowChecked(form->CDSToewijzing->RecNo() - 1, aan);
    }
};

TEST_F(DoelgroepenTest, ANewGroupTakesTheMastersMainGroupAndItsKind)
{
    auto* overzicht = Overzicht<ToDoelgroep4SCForm>(2);
    ASSERT_NE(overzicht, nullptr);
    EXPECT_EQ(overzicht->Caption(), S("Fact : Organisatie-Doelgroepen-Doelgroepen artikelen : overzicht"));
    auto* fiche = dynamic_cast<TfDoelgroepForm*>(overzicht->OpenFormLink(S("Fiche")));
    ASSERT_NE(fiche, nullptr);
    Trigger(fiche, "ANieuw");
    Typing::Type(C<QLineEdit>(fiche, "EDCode"), S("BOEKEN"));
    Typing::Type(C<QLineEdit>(fiche, "EDOmschrijving"), S("Handboeken"));
    Trigger(fiche, "ABewaren");
    // Neither the 2 nor the 4 was typed: the main group comes from the selection and the kind from
    // the overview the fiche was opened from.
    EXPECT_EQ(Rows(S("SELECT GR_MAINGROUP_FK, GR_TYPE, GR_DESCRIPTION FROM DOELGROEP WHERE GR_CODE = 'BOEKEN'")),
              QStringList{S("2|4|Handboeken")});
}

TEST_F(DoelgroepenTest, MemberLookupsCopyCodesAndDescriptions)
{
    auto* overzicht = Overzicht<ToDoelgroep1SCForm>(1, 1);
    ASSERT_NE(overzicht, nullptr);
    auto* leden = dynamic_cast<TfDoelgroepIGSCForm*>(overzicht->OpenFormLink(S("Klasgroepen")));
    ASSERT_NE(leden, nullptr);
    EXPECT_EQ(leden->TabCaption(), S("Groepen (Voor laatste toestand, druk 'Gegevens hernieuwen')"));
    EXPECT_EQ(leden->GRLeden->toolTip(), S("Druk 'Gegevens vernieuwen' voor laatste overzicht"));
    EXPECT_EQ(Column(*leden->CDSLeden, "IG_CODE"), (QStringList{S("5A"), S("6A")}));
    Trigger(leden, "ANieuw");
    // Choosing group 3 must fill in its code and description at once, while the record is still
    // unsaved.
    leden->LEGroep->SetLookupID(3);
    EXPECT_EQ(leden->CDSLeden->FieldByName(S("IG_CODE"))->AsString(), S("1A"));
    EXPECT_EQ(leden->CDSLeden->FieldByName(S("IG_DESCRIPTION"))->AsString(), S("Eerste jaar A-stroom"));
    Trigger(leden, "ABewaren");
    EXPECT_EQ(Groepen(1), (QStringList{S("1"), S("2"), S("3")}));

    auto* artikelOverzicht = Overzicht<ToDoelgroep4SCForm>(1, 3);
    auto* artikelen = dynamic_cast<TfDoelgroepARSCForm*>(artikelOverzicht->OpenFormLink(S("Artikelen")));
    ASSERT_NE(artikelen, nullptr);
    // The articles of the master's main group.
    EXPECT_EQ(Column(*artikelen->CDSArtikelen, "AR_CODE"),
              (QStringList{S("SOEP"), S("THEA"), S("WARM"), S("ZOO"), S("ZWEM")}));
    Trigger(artikelen, "ANieuw");
    artikelen->LEArtikel->SetLookupID(5);
    // The article brings its own code and description and also those of its rubric, so one look-up
    // fills four fields.
    for (const auto& [field, value] : {std::pair{"AR_CODE", "SOEP"}, std::pair{"AR_DESCRIPTION", "Soep"},
                                       std::pair{"AG_CODE", "MAALT"}, std::pair{"AG_DESCRIPTION", "Maaltijden"}})
        EXPECT_EQ(artikelen->CDSLeden->FieldByName(S(field))->AsString(), S(value)) << field;
    Trigger(artikelen, "ABewaren");
    EXPECT_EQ(Artikelen(3), (QStringList{S("SOEP"), S("THEA"), S("ZOO")}));
}

TEST_F(DoelgroepenTest, ArticlesOfARubricTickedAndProcessedAreExactlyTheGroupsArticles)
{
    auto* overzicht = Overzicht<ToDoelgroep4SCForm>(1, 3);
    ASSERT_NE(overzicht, nullptr);
    auto* form = dynamic_cast<TArtToTGSCForm*>(overzicht->OpenFormLink(S("Toewijzing artikelen")));
    ASSERT_NE(form, nullptr);
    // The first rubric of the main group is chosen.
    EXPECT_EQ(form->LERubriek->GetLookupID(), 2);
    EXPECT_EQ(Column(*form->CDSRubrieken, "AG_CODE"), (QStringList{S("MAALT"), S("UITST")}));
    // Nothing has been fetched yet, so there is nothing to tick or process.
    for (const char* button : {"BSelectieAlles", "BSelectieNiets", "BVerwerk"})
        EXPECT_FALSE(C<QPushButton>(form, button)->isEnabled()) << button;

    form->LERubriek->SetLookupID(1);
    Click(form, "BHaalOp");
    // Job 201 got the rubric and the group.
    EXPECT_EQ(Column(*form->CDSToewijzing, "AR_CODE"), (QStringList{S("THEA"), S("ZOO"), S("ZWEM")}));
    // The ticks start as the present membership: THEA and ZOO are in group 3, ZWEM is not.
    EXPECT_EQ(Column(*form->CDSToewijzing, "J_BOOLEAN1"), (QStringList{S("+"), S("+"), S("-")}));
    // DISTINCT reduces the work rows to one value, so each of them carries target group 3.
    EXPECT_EQ(Rows(S("SELECT DISTINCT J_INTEGER2 FROM JOBDATA WHERE J_JOBTYPE = 201")), QStringList{S("3")});
    Vink(form, "AR_CODE", S("ZOO"), false);
    Vink(form, "AR_CODE", S("ZWEM"), true);
    Click(form, "BVerwerk");
    // One article removed and one added in the same run; THEA, which was left alone, stays.
    EXPECT_EQ(Artikelen(3), (QStringList{S("THEA"), S("ZWEM")}));
    EXPECT_EQ(form->CDSToewijzing->RecordCount(), 0);

    // Another rubric before "Verwerk" discards the ticks.
    Click(form, "BHaalOp");
    // Unticking everything and then processing would empty the group. The new rubric has to drop
    // these ticks, so the articles read below are still THEA and ZWEM.
    Click(form, "BSelectieNiets");
    form->LERubriek->SetLookupID(2);
    EXPECT_EQ(form->CDSToewijzing->RecordCount(), 0);
    EXPECT_FALSE(form->Prepared());
    // The work rows must leave the server as well as the grid.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 201")).toInt(), 0);
    EXPECT_EQ(Artikelen(3), (QStringList{S("THEA"), S("ZWEM")}));

    // Another target group in the master does the same; closing cleans.
    Click(form, "BHaalOp");
    EXPECT_EQ(Column(*form->CDSToewijzing, "AR_CODE"), (QStringList{S("SOEP"), S("WARM")}));
    Exec(S("INSERT INTO DOELGROEP (GR_ID, GR_CODE, GR_DESCRIPTION, GR_MAINGROUP_FK, GR_TYPE) "
           "VALUES (30, 'ZZ', 'Andere', 1, 4)"));
    // The group was inserted with SQL, so the overview has to read its rows again before it can
    // find it.
    overzicht->CDSDoelgroepen->Reopen();
    ASSERT_TRUE(overzicht->CDSDoelgroepen->Locate(S("GR_ID"), 30));
    EXPECT_EQ(form->CDSToewijzing->RecordCount(), 0);
    Click(form, "BHaalOp");
    // Makes sure there are work rows to clean up, as the zero after closing would otherwise prove
    // nothing.
    EXPECT_GT(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 201")).toInt(), 0);
    form->close();
    // Handles events that closing the form may have queued before the table is counted.
    QApplication::processEvents();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 201")).toInt(), 0);
}

TEST_F(DoelgroepenTest, ClassGroupAssignmentSkipsTheUnknownInstitutionAndSendsItsFourValues)
{
    auto* overzicht = Overzicht<ToDoelgroep1SCForm>(1, 1);
    ASSERT_NE(overzicht, nullptr);
    auto* form = dynamic_cast<TGrpToTGSCForm*>(overzicht->OpenFormLink(S("Toewijzing klasgroepen")));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CDSInstellingen->FieldByName(S("IS_CODE"))->AsString(), S("BAZ"));
    EXPECT_EQ(form->LEInstelling->GetLookupID(), 1);
    EXPECT_FALSE(Column(*form->CDSInstellingen, "IS_CODE").contains(S("?")));
    // The work date lies in 2026-2027.
    EXPECT_EQ(form->LESchooljaar->GetLookupID(), Adminprefs::WerkJaarID());
    form->LESchooljaar->SetLookupID(1);
    Click(form, "BHaalOp");
    EXPECT_EQ(Column(*form->CDSToewijzing, "J_TEXT1"), (QStringList{S("5A"), S("6A")}));
    EXPECT_EQ(Column(*form->CDSToewijzing, "J_BOOLEAN1"), (QStringList{S("+"), S("+")}));
    // Institution, school year, kind and group, as the rows show them.
    EXPECT_EQ(Rows(S("SELECT DISTINCT J_SHORTTEXT1, J_INTEGER2 FROM JOBDATA WHERE J_JOBTYPE = 210")),
              QStringList{S("L|1")});
    // 5A stays ticked and 6A goes, which leaves id 1 of the ids 1 and 2.
    Vink(form, "J_TEXT1", S("6A"), false);
    Click(form, "BVerwerk");
    EXPECT_EQ(Groepen(1), QStringList{S("1")});

    // Another school year after "Haal op" empties the grid.
    Click(form, "BHaalOp");
    form->LESchooljaar->SetLookupID(2);
    EXPECT_EQ(form->CDSToewijzing->RecordCount(), 0);
}

TEST_F(DoelgroepenTest, TheClassVariantsListTheirOwnKindOfClass)
{
    auto* overzicht = Overzicht<ToDoelgroep6SCForm>(1, 5);
    ASSERT_NE(overzicht, nullptr);
    auto* klassen = dynamic_cast<ToDoelgroepVwoForm*>(overzicht->OpenFormLink(S("Klassen")));
    ASSERT_NE(klassen, nullptr);
    // The member form shows what is in the group already, and the assignment form further down
    // also offers NT2-A1-MA, unticked.
    EXPECT_EQ(Column(*klassen->CDSKlassen, "IG_CODE"), QStringList{S("SPA-1-DI")});
    auto* form = dynamic_cast<TGrpToTGSCVForm*>(overzicht->OpenFormLink(S("Toewijzing klassen")));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GroupKind(), S("V"));
    EXPECT_EQ(Column(*form->CDSInstellingen, "IS_CODE"), (QStringList{S("ZCV"), S("ZHV")}));
    form->LESchooljaar->SetLookupID(1);
    Click(form, "BHaalOp");
    EXPECT_EQ(Column(*form->CDSToewijzing, "J_TEXT1"), (QStringList{S("NT2-A1-MA"), S("SPA-1-DI")}));
    EXPECT_EQ(Column(*form->CDSToewijzing, "J_BOOLEAN1"), (QStringList{S("-"), S("+")}));
    Click(form, "BSelectieAlles");
    Click(form, "BVerwerk");
    // One class was a member before, so ticking both and processing adds the other without storing
    // the first one twice.
    EXPECT_EQ(Groepen(5), (QStringList{S("7701"), S("7702")}));

    // The other kind of overview has a link with the same name, but it leads to another form class
    // with group kind O in place of V.
    auto* cvo = Overzicht<ToDoelgroep5SCForm>(1, 4);
    auto* klas = dynamic_cast<TGrpToTGSCKForm*>(cvo->OpenFormLink(S("Toewijzing klassen")));
    ASSERT_NE(klas, nullptr);
    EXPECT_EQ(klas->Caption(), S("Toewijzing klassen aan doelgroepen"));
    EXPECT_EQ(klas->GroupKind(), S("O"));
}

} // namespace
