// The demo tenant's mail contacts, opened from the menu over the tenant
// screen, against the loopback Graph peer: removal within the rights and
// only with rows, the fetch storing the tenant's contacts and returning to
// the contact that was current, a removal in the tenant, and an error
// leaving the list as it was.

#include "Frmazureactivedirectories.h"
#include "Frmo365contactpersonen.h"
#include "Tenantpeertest.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"

#include <QAction>
#include <QPushButton>
#include <QTabWidget>

namespace {

class ContactpersonenTest : public TTenantPeerTest
{
protected:
    ContactpersonenTest() : TTenantPeerTest("ContactpersonenTest") {}

    TO365ContactpersonenForm* Open()
    {
        LoadModule("cloudaccounts");
        return OpenFromMenu<TO365ContactpersonenForm>();
    }

    static QStringList Column(TDataSet* ds, const char* field)
    {
        QStringList values;
        for (ds->First(); !ds->Eof(); ds->Next())
            values << ds->FieldByName(S(field))->AsString();
        return values;
    }
};

TEST_F(ContactpersonenTest, TheListShowsTheTenantsContactsWithTheirStateUnderTheTenantList)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* contacten = form->CDSContacten();
    EXPECT_EQ(contacten->RecordCount(), 8);
    ASSERT_TRUE(contacten->Locate(S("OFF_ID"), 15));
    EXPECT_EQ(contacten->FieldByName(S("ContactMail"))->AsString(), S("dirk.willems@ouders.example.be"));
    EXPECT_EQ(contacten->FieldByName(S("StatusObject"))->AsString(), S("Verwijdering gepland"));
    EXPECT_EQ(contacten->FieldByName(S("ContactMail"))->DisplayLabel(), S("Email"));
    EXPECT_FALSE(contacten->FieldByName(S("OFF_ID"))->Visible());
    auto* tenants = dynamic_cast<TAzureActiveDirectoriesForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(tenants, nullptr);
    EXPECT_TRUE(tenants->findChild<QTabWidget*>(S("PCFiche"))->isHidden());
    EXPECT_TRUE(tenants->CDSAzureAD()->ReadOnly());
    EXPECT_TRUE(form->findChild<QPushButton*>(S("BVerwijderContact"))->isEnabled());
    EXPECT_TRUE(form->findChild<QPushButton*>(S("BSynchroniseren"))->isHidden());

    Exec(S("DELETE FROM OFFICEID WHERE OFF_TYPE = 3"));
    contacten->Refresh();
    EXPECT_FALSE(form->findChild<QPushButton*>(S("BVerwijderContact"))->isEnabled()) << "an empty list";
}

TEST_F(ContactpersonenTest, ViewRightsAloneLeaveTheRemovalDisabled)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->SetRightsMask(1);
    form->CDSContacten()->Refresh();
    EXPECT_FALSE(form->findChild<QPushButton*>(S("BVerwijderContact"))->isEnabled());
}

TEST_F(ContactpersonenTest, TheFetchStoresTheTenantsContactsAndReturnsToTheCurrentOne)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* contacten = form->CDSContacten();
    ASSERT_TRUE(contacten->Locate(S("OFF_ID"), 14));
    form->findChild<QAction*>(S("ASynchroniseren"))->trigger();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Contacten met succces gesynchroniseerd vanuit Office 365")});
    EXPECT_EQ(contacten->FieldByName(S("OFF_ID"))->AsInteger(), 14) << "back on the contact";
    // Eva Claes was known and stays; Tom Wouters is new; the contacts with a
    // Graph id Graph no longer lists are deleted.
    EXPECT_EQ(Rows(S("SELECT OFF_USERNAME, OFF_STATUSOBJECT FROM OFFICEID WHERE OFF_TYPE = 3 AND OFF_GUID IS NOT NULL "
                     "ORDER BY OFF_USERNAME")),
              (QStringList{S("dirk.willems|6"), S("els.mertens|6"), S("eva.claes|3"), S("filip.smets|6"),
                           S("greet.goossens|6"), S("tom.wouters|3")}));
    EXPECT_EQ(Value(S("SELECT OFF_ID FROM OFFICEID WHERE OFF_USERNAME = 'tom.wouters'")).toInt(), 19);
    EXPECT_EQ(contacten->RecordCount(), 9);
    QStringList paths;
    for (const QJsonObject& call : GraphCalls())
        paths << call.value(S("method")).toString() + S(" ") + call.value(S("path")).toString();
    EXPECT_EQ(paths, QStringList{S("GET /beta/contacts")});
}

TEST_F(ContactpersonenTest, ARemovalGoesToTheTenantAndAnErrorLeavesTheListAsItWas)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* contacten = form->CDSContacten();
    ASSERT_TRUE(contacten->Locate(S("OFF_ID"), 14));
    form->findChild<QPushButton*>(S("BVerwijderContact"))->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Contact met succces verwijderd uit Office 365")});
    EXPECT_EQ(Value(S("SELECT OFF_STATUSOBJECT FROM OFFICEID WHERE OFF_ID = 14")).toInt(), 6);
    QStringList paths;
    for (const QJsonObject& call : GraphCalls())
        paths << call.value(S("method")).toString() + S(" ") + call.value(S("path")).toString();
    EXPECT_EQ(paths, QStringList{S("DELETE /beta/contacts/25caf5a6-bf68-4b6e-b1bd-4e8c2ad1e9f3")});
    EXPECT_EQ(contacten->RecordCount(), 8);

    // A contact the tenant never had (no Graph id): the server refuses, the
    // list stays on its row.
    FDialogs.Clear();
    ASSERT_TRUE(contacten->Locate(S("OFF_ID"), 11));
    Exec(S("DELETE FROM OFFICEID WHERE OFF_ID = 12"));
    form->findChild<QPushButton*>(S("BVerwijderContact"))->click();
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, S("Contact 11 heeft geen Office 365 id"));
    EXPECT_EQ(contacten->FieldByName(S("OFF_ID"))->AsInteger(), 11);
    EXPECT_EQ(contacten->RecordCount(), 8) << "not read again";
}

} // namespace
