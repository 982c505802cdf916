// Linking users that no staff member has to staff members of an
// institution, on the link screen of the demo school.

#include "Frmpersoneellinkuser.h"
#include "rtl/Literal.h"

#include "Staffmoduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

// Both tests change the fixture's own server and read the result back with SQL, so a check does
// not rest on what the form shows alone.
class LinkUserTest : public TStaffModuleTest
{
protected:
    LinkUserTest() : TStaffModuleTest("LinkUserTest") {}

    void AddUsers()
    {
        // The full name is written by a separate update because only the user name goes to
        // CreateUser. The confirmation text checked later needs it: zwouters has to appear there
        // as Zoë Wouters.
        for (const auto& [naam, volledig] : {std::pair{"ajanssens", "An Janssens"}, std::pair{"bpeeters", "Bert Peeters"},
                                             std::pair{"zwouters", "Zoë Wouters"}}) {
            const int id = FServer.CreateUser(S(naam));
            Exec(S("UPDATE GEBRUIKER SET GB_NAAMVOLLEDIG = '%1' WHERE GB_ID = %2").arg(S(volledig)).arg(id));
        }
        // A user no longer valid is not offered.
        const int oud = FServer.CreateUser(S("oud"));
        Exec(S("UPDATE GEBRUIKER SET GB_GELDIGTOT = '2020-01-01' WHERE GB_ID = %1").arg(oud));
    }

    // With a null connection the form keeps the one it was made with. A test passes its own
    // connection to work as another user.
    TPersoneelLinkUserForm* Open(std::shared_ptr<TCustomQumoConnection> connection = nullptr)
    {
        auto* form = dynamic_cast<TPersoneelLinkUserForm*>(Mgrdock::NewQumoForm(nullptr, S("TPersoneelLinkUserForm")));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        // The connection is set before the form is shown and an institution is chosen, so that the
        // lists are loaded with the rights of that user.
        if (connection)
            form->SetConnection(connection);
        Mgrdock::ShowQumoForm(*form);
        // The staff list depends on the institution, so one must be chosen before KVA can be
        // located.
        form->LEInstelling()->SetLookupID(1);
        return form;
    }

    // Walks the whole dataset and then puts the cursor back on its old record number. The record
    // number checked after linking relies on this, because Values runs on the same dataset just
    // before it.
    static QStringList Values(TDataSet& ds, const char* field)
    {
        QStringList values;
        const int rec = ds.RecNo();
        for (ds.First(); !ds.Eof(); ds.Next())
            values << ds.FieldByName(S(field))->AsString();
        ds.SetRecNo(rec);
        return values;
    }
};

} // namespace

TEST_F(LinkUserTest, IsInTheMenuAndLinksOnePairAfterTheConfirmation)
{
    const TQumoFormDef* def = FormManager().FindFormDef(S("TPersoneelLinkUserForm"));
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->MenuPath, S("E&xtra|Beveiliging|&Gebruikers|Gebruiker koppelen aan PS fiche"));

    AddUsers();
    TPersoneelLinkUserForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Extra Gebruiker koppelen aan PS fiche"));
    EXPECT_TRUE(form->AKoppel()->isEnabled());
    const QStringList users = Values(*form->CDSGebruikers(), "U_NAAM");
    EXPECT_TRUE(users.contains(S("ajanssens")));
    EXPECT_FALSE(users.contains(S("oud")));
    ASSERT_TRUE(form->CDSPersoneel()->Locate(S("PS_CODE"), S("KVA")));

    // The last user: after linking, the cursor is on the new last user.
    form->CDSGebruikers()->Last();
    ASSERT_EQ(form->CDSGebruikers()->FieldByName(S("U_NAAM"))->AsString(), S("zwouters"));
    const int last = form->CDSGebruikers()->RecordCount();

    // Cancel changes nothing.
    FDialogs.ExpectQuestion(mrCancel);
    // The answer is queued first because the question is asked and answered inside trigger.
    form->AKoppel()->trigger();
    EXPECT_TRUE(Value(S("SELECT PS_USER_FK FROM PERSONEEL WHERE PS_ID = 1")).isNull());

    FDialogs.ExpectQuestion(mrOk);
    form->AKoppel()->trigger();
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_EQ(FDialogs.Last().Text,
              S("Personeelslid \"Van Acker Katrien\" (KVA) \r\n\r\nkoppelen met gebruiker\r\n\r\n\"Zoë Wouters\" (zwouters)"));
    EXPECT_EQ(Value(S("SELECT GB_NAAM FROM GEBRUIKER JOIN PERSONEEL ON PS_USER_FK = GB_ID WHERE PS_ID = 1")).toString(),
              S("zwouters"));
    // Both leave their lists for this visit.
    EXPECT_FALSE(Values(*form->CDSGebruikers(), "U_NAAM").contains(S("zwouters")));
    EXPECT_FALSE(Values(*form->CDSPersoneel(), "PS_CODE").contains(S("KVA")));
    EXPECT_EQ(form->CDSGebruikers()->RecordCount(), last - 1);
    // Were there 5 users with zwouters as number 5, then 4 remain and the cursor is on record 4,
    // not back on the first.
    EXPECT_EQ(form->CDSGebruikers()->RecNo(), last - 1);

    // Another institution and back: the staff list shows its members again
    // (KVA is linked now), the user stays filtered.
    form->LEInstelling()->SetLookupID(2);
    // Choosing 1 again straight away would be no change of institution, so the test goes through 2
    // to have the staff list built anew.
    form->LEInstelling()->SetLookupID(1);
    EXPECT_TRUE(form->CDSPersoneel()->Filter().isEmpty());
    EXPECT_FALSE(Values(*form->CDSGebruikers(), "U_NAAM").contains(S("zwouters")));
}

TEST_F(LinkUserTest, TheServerRefusesALinkWithoutTheRight)
{
    AddUsers();
    FServer.CreateUser(S("lezer"), {{S("TPersoneelLinkUserForm"), 1}, {S("TPSBrowseInstellingenForm"), 1}});
    // This user has right 1 on the form, enough to open it and to reach the confirmation. The
    // refusal therefore has to come after the OK, when the link is written.
    TPersoneelLinkUserForm* form = Open(FServer.Login(S("lezer")));
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSPersoneel()->Locate(S("PS_CODE"), S("KVA")));
    FDialogs.ExpectQuestion(mrOk);
    form->AKoppel()->trigger();
    EXPECT_TRUE(Value(S("SELECT PS_USER_FK FROM PERSONEEL WHERE PS_ID = 1")).isNull());
    // The last dialog must be the refusal and no longer the question. Just the word is looked for,
    // so the rest of the message may change.
    EXPECT_NE(FDialogs.Last().Text.indexOf(S("recht"), 0, Qt::CaseInsensitive), -1) << FDialogs.Last().Text.toStdString();
}
