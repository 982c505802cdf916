// The demo tenant's groups, opened from the menu over the tenant overview:
// the list with its filter, which single-group actions each group's kind
// and state allow, and removing a school-side member through job 464 (a
// group kind of member only after its question).

#include "Frmo365groepen.h"
#include "Tenantpeertest.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

namespace {

class GroepenTest : public TTenantPeerTest
{
protected:
    GroepenTest() : TTenantPeerTest("GroepenTest") {}

    TO365GroepenPerTenantForm* Open()
    {
        LoadModule("cloudaccounts");
        return OpenFromMenu<TO365GroepenPerTenantForm>();
    }

    static QStringList Column(TDataSet* ds, const char* field)
    {
        QStringList values;
        for (ds->First(); !ds->Eof(); ds->Next())
            values << ds->FieldByName(S(field))->AsString();
        return values;
    }

    static bool Enabled(QWidget* form, const char* name)
    {
        auto* button = form->findChild<QPushButton*>(S(name));
        EXPECT_NE(button, nullptr) << name;
        return button && button->isEnabled();
    }
};

TEST_F(GroepenTest, TheListShowsTheTenantsGroupsAndFiltersOnStateAndKind)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* groepen = form->CDSGroepen();
    EXPECT_EQ(Column(groepen, "OGR_OMSCHRIJVING"),
              (QStringList{S("Beveiliging klas 1A"), S("Leerkrachten Zonnedal"), S("Leerlingen klas 2B"),
                           S("Ouders klas 1A"), S("Personeel Zonnedal")}));
    ASSERT_TRUE(groepen->Locate(S("OGR_ID"), 2));
    EXPECT_EQ(groepen->FieldByName(S("Groeptype"))->AsString(), S("Klas ouders (Distri lijst)"));
    EXPECT_EQ(groepen->FieldByName(S("StatusObject"))->AsString(), S("Creatie ok"));
    EXPECT_FALSE(groepen->FieldByName(S("OFF_GUID"))->Visible());

    auto* status = form->findChild<QComboBox*>(S("CBStatus"));
    auto* type = form->findChild<QComboBox*>(S("CBTypeGroep"));
    status->setCurrentIndex(3 + 1);
    EXPECT_EQ(Column(groepen, "OGR_OMSCHRIJVING"), (QStringList{S("Leerkrachten Zonnedal"), S("Ouders klas 1A")}));
    type->setCurrentIndex(6 + 1);
    EXPECT_EQ(Column(groepen, "OGR_OMSCHRIJVING"), QStringList{S("Ouders klas 1A")}) << "both choices must match";
    status->setCurrentIndex(0);
    type->setCurrentIndex(0);
    EXPECT_FALSE(groepen->Filtered());
    EXPECT_EQ(groepen->RecordCount(), 5);
}

TEST_F(GroepenTest, EachActionFollowsTheGroupsKindAndState)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    struct TGeval
    {
        int Groep;
        bool Maak, Ophalen, Verwijderen, Leden;
        const char* Waarom;
    };
    for (const TGeval& c : {TGeval{1, true, true, true, true, "a created Office 365 group"},
                            TGeval{3, false, true, false, true, "a security group whose update failed"},
                            TGeval{4, true, false, false, false, "an Office 365 group only planned"},
                            TGeval{2, false, true, false, true, "a created distribution list"},
                            TGeval{5, false, false, false, false, "a security group whose creation failed"}}) {
        SCOPED_TRACE(c.Waarom);
        ASSERT_TRUE(form->CDSGroepen()->Locate(S("OGR_ID"), c.Groep));
        EXPECT_EQ(Enabled(form, "BMaakGroep"), c.Maak);
        EXPECT_EQ(Enabled(form, "BOphalenGroep"), c.Ophalen);
        EXPECT_EQ(Enabled(form, "BVerwijderGroep"), c.Verwijderen);
        EXPECT_EQ(Enabled(form, "BToonLeden"), c.Leden);
    }
    form->SetRightsMask(1);
    ASSERT_TRUE(form->CDSGroepen()->Locate(S("OGR_ID"), 4));
    form->CDSGroepen()->Refresh();
    ASSERT_TRUE(form->CDSGroepen()->Locate(S("OGR_ID"), 4));
    EXPECT_FALSE(Enabled(form, "BMaakGroep")) << "view rights alone";
}

TEST_F(GroepenTest, RemovingAClassMemberAsksAndAnIndividualDoesNot)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSGroepen()->Locate(S("OGR_ID"), 1));
    EXPECT_FALSE(form->CDSDetails()->Active()) << "opened with its page";
    form->findChild<QTabWidget*>(S("PCGroep"))->setCurrentIndex(1);
    TQumoClientDataSet* details = form->CDSDetails();
    ASSERT_TRUE(details->Active());
    EXPECT_EQ(Column(details, "OMSCHRIJVING"), QStringList{S("Katrien Van Acker")});
    EXPECT_EQ(details->FieldByName(S("Detailtype"))->AsString(), S("Individu"));
    form->findChild<QPushButton*>(S("BVerwijderLid"))->click();
    EXPECT_EQ(FDialogs.Verify(), "") << "no question for an individual";
    EXPECT_TRUE(details->IsEmpty());
    EXPECT_FALSE(Enabled(form, "BVerwijderLid"));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM OFFICEGROEPDET WHERE OGRD_OFFICEGROEP_FK = 1")).toInt(), 0);
    EXPECT_EQ(Rows(S("SELECT OGS_OFFICEGROEP_FK FROM OFFICEGROEPSYNC")), QStringList{S("1")});

    // The parents' list is built from class 1: asked, and "Neen" keeps it.
    ASSERT_TRUE(form->CDSGroepen()->Locate(S("OGR_ID"), 2));
    ASSERT_EQ(details->RecordCount(), 1);
    EXPECT_EQ(details->FieldByName(S("Detailtype"))->AsString(), S("Klas"));
    FDialogs.ExpectQuestion(mrNo, S("niet van het type individu"));
    form->findChild<QPushButton*>(S("BVerwijderLid"))->click();
    EXPECT_EQ(FDialogs.Verify(), "");
    EXPECT_EQ(details->RecordCount(), 1);
    FDialogs.ExpectQuestion(mrYes, S("lid van het type groep"));
    form->findChild<QPushButton*>(S("BVerwijderLid"))->click();
    EXPECT_EQ(FDialogs.Verify(), "");
    EXPECT_TRUE(details->IsEmpty());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM OFFICEGROEPDET")).toInt(), 0);
}

} // namespace
