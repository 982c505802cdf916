// The demo tenant's groups, opened from the menu over the tenant overview:
// the list with its filter, which single-group actions each group's kind
// and state allow, and removing a school-side member through job 464 (a
// group kind of member only after its question).

#include "Fralogboek.h"
#include "Frmo365groepen.h"
#include "Graph.Aaduserconversationmember.h"
#include "MSGraphUser.h"
#include "O365groupmemberdatasource.h"
#include "Tenantpeertest.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "widgets/Dbgrid.h"
#include "reportview/Reportpreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Drives the group form through its own widgets and datasets and checks the outcome in the form,
// in the tables of the test database and in the Graph calls that were recorded. Each form test
// calls Open(), puts CDSGroepen on a known OGR_ID with Locate and only then clicks, because the
// buttons, pages and labels follow the current group. The answer to a question has to be queued in
// FDialogs before the click that asks it. The last test needs neither form nor database: it fills
// a members data source by hand and reads its cells.
class GroepenTest : public TTenantPeerTest
{
protected:
    GroepenTest() : TTenantPeerTest("GroepenTest") {}

    // The module is loaded before its form is looked up in the menu. The result can be null, so
    // callers assert on it before touching the form.
    TO365GroepenPerTenantForm* Open()
    {
        LoadModule("cloudaccounts");
        return OpenFromMenu<TO365GroepenPerTenantForm>();
    }

    // Reads what the current filter lets through, in the order of the dataset, so a comparison
    // with a list checks selection and sorting at once. It moves the cursor to the end: a test
    // that needs a particular group has to Locate it again afterwards.
    static QStringList Column(TDataSet* ds, const char* field)
    {
        QStringList values;
        for (ds->First(); !ds->Eof(); ds->Next())
            values << ds->FieldByName(S(field))->AsString();
        return values;
    }

    // Uses EXPECT_NE because a gtest ASSERT cannot return from a function with a result. A missing
    // button counts as disabled, yet it still fails the test under its name, so a misspelled name
    // cannot slip through an EXPECT_FALSE.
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
    // The account's GUID travels with the record but is no column for the user.
    EXPECT_FALSE(groepen->FieldByName(S("OFF_GUID"))->Visible());

    auto* status = form->findChild<QComboBox*>(S("CBStatus"));
    auto* type = form->findChild<QComboBox*>(S("CBTypeGroep"));
    // Index 0 is the empty choice, so choice n sits at index n + 1: choice 3 is index 4 and leaves
    // the two groups in state "Creatie ok".
    status->setCurrentIndex(3 + 1);
    EXPECT_EQ(Column(groepen, "OGR_OMSCHRIJVING"), (QStringList{S("Leerkrachten Zonnedal"), S("Ouders klas 1A")}));
    // The state choice is still on here. Kind 6 at index 7 therefore narrows the two remaining
    // groups to one instead of searching all five again.
    type->setCurrentIndex(6 + 1);
    EXPECT_EQ(Column(groepen, "OGR_OMSCHRIJVING"), QStringList{S("Ouders klas 1A")}) << "both choices must match";
    // The filter goes off only once both boxes are back on the empty choice, and then all five
    // groups must return.
    status->setCurrentIndex(0);
    type->setCurrentIndex(0);
    EXPECT_FALSE(groepen->Filtered());
    EXPECT_EQ(groepen->RecordCount(), 5);
}

TEST_F(GroepenTest, EachActionFollowsTheGroupsKindAndState)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // One group with the four buttons expected for it. Waarom goes into the trace, so that a
    // failure names the case and not just a line in the loop.
    struct TGeval
    {
        int Groep;
        bool Maak, Ophalen, Verwijderen, Leden;
        const char* Waarom;
    };
    // Read by column: making is open to the two Office 365 groups, created or planned, and closed
    // to the other kinds. Fetching and showing members need a group that was created, also when
    // its last update failed. Deleting is left for group 1 alone, an Office 365 group that exists.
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
    // Group 4 serves here because the table above found its BMaakGroep enabled. With only the
    // rights changed, a disabled button can come from nothing else.
    form->SetRightsMask(1);
    ASSERT_TRUE(form->CDSGroepen()->Locate(S("OGR_ID"), 4));
    form->CDSGroepen()->Refresh();
    // Located again after the refresh, so that the check doesn't depend on the reload keeping its
    // place.
    ASSERT_TRUE(form->CDSGroepen()->Locate(S("OGR_ID"), 4));
    EXPECT_FALSE(Enabled(form, "BMaakGroep")) << "view rights alone";
}

// Groups 1 and 2 have one member each: a person in the first, a class in the second. The same
// button thus meets both kinds of member, and the question must depend on the member's kind, not
// on the group.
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
    // The walk in Column ended on the only row, so the field read here is Katrien's.
    EXPECT_EQ(details->FieldByName(S("Detailtype"))->AsString(), S("Individu"));
    form->findChild<QPushButton*>(S("BVerwijderLid"))->click();
    EXPECT_EQ(FDialogs.Verify(), "") << "no question for an individual";
    EXPECT_TRUE(details->IsEmpty());
    EXPECT_FALSE(Enabled(form, "BVerwijderLid"));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM OFFICEGROEPDET WHERE OGRD_OFFICEGROEP_FK = 1")).toInt(), 0);
    // Removing a member also leaves a row that marks the group for synchronisation, next to the
    // deleted detail row.
    EXPECT_EQ(Rows(S("SELECT OGS_OFFICEGROEP_FK FROM OFFICEGROEPSYNC")), QStringList{S("1")});

    // The parents' list is built from class 1: asked, and "Neen" keeps it.
    ASSERT_TRUE(form->CDSGroepen()->Locate(S("OGR_ID"), 2));
    // The members page is still in front, so the open details follow the new group without another
    // change of page.
    ASSERT_EQ(details->RecordCount(), 1);
    EXPECT_EQ(details->FieldByName(S("Detailtype"))->AsString(), S("Klas"));
    FDialogs.ExpectQuestion(mrNo, S("niet van het type individu"));
    form->findChild<QPushButton*>(S("BVerwijderLid"))->click();
    EXPECT_EQ(FDialogs.Verify(), "");
    EXPECT_EQ(details->RecordCount(), 1);
    // Every click needs its own queued answer: the "Neen" above was used up by the first one.
    FDialogs.ExpectQuestion(mrYes, S("lid van het type groep"));
    form->findChild<QPushButton*>(S("BVerwijderLid"))->click();
    EXPECT_EQ(FDialogs.Verify(), "");
    EXPECT_TRUE(details->IsEmpty());
    // Counted without a group this time: the two members removed here were the only rows of the
    // table.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM OFFICEGROEPDET")).toInt(), 0);
}

TEST_F(GroepenTest, FetchingAGroupShowsItsInformationWithAccentsIntact)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSGroepen()->Locate(S("OGR_ID"), 1));
    form->findChild<QPushButton*>(S("BOphalenGroep"))->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Raadplegen groep met succes uitgevoerd")});
    // The list has this group as "Zonnedal", without an accent. The "é" can only come from the
    // fetched answer, which shows that the label isn't filled from the dataset and that the text
    // was decoded properly.
    EXPECT_EQ(form->findChild<QLabel*>(S("LBDisplayname"))->text(), S("Leerkrachten Zonnédal"));
    EXPECT_EQ(form->findChild<QLabel*>(S("LBNickname"))->text(), S("leerkrachten.zonnedal"));
    EXPECT_EQ(form->findChild<QLabel*>(S("LBGroupTypes"))->text(), S("Unified"));
    EXPECT_TRUE(form->findChild<QCheckBox*>(S("CBMailEnabled"))->isChecked());
    // Fetching must not move the list to another group, or the labels would describe a group that
    // isn't the current one.
    EXPECT_EQ(form->CDSGroepen()->FieldByName(S("OGR_ID"))->AsInteger(), 1);

    // Another group clears it.
    ASSERT_TRUE(form->CDSGroepen()->Locate(S("OGR_ID"), 2));
    // Fetched information belongs to one group. If it stayed after a move, the labels would sit
    // beside the wrong record.
    EXPECT_TRUE(form->findChild<QLabel*>(S("LBDisplayname"))->text().isEmpty());
}

TEST_F(GroepenTest, TheLogPageShowsTheCallsOfTheCurrentGroupWhileItShows)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* log = form->Logboek()->CDSLog();
    ASSERT_TRUE(form->CDSGroepen()->Locate(S("OGR_ID"), 1));
    // The log is opened by its page and not by choosing a group, so moving through the list costs
    // no log query.
    EXPECT_FALSE(log->Active());
    auto* pages = form->findChild<QTabWidget*>(S("PCGroep"));
    pages->setCurrentIndex(3);
    EXPECT_EQ(pages->tabText(3), S("Logboek"));
    ASSERT_TRUE(log->Active());
    EXPECT_EQ(Column(log, "CL_REQUESTTYPE"), QStringList{S("44")});
    // The log has pages of its own. The details with the response text open with the second one,
    // for the call that is current in CDSLog.
    auto* logPages = form->Logboek()->findChild<QTabWidget*>(S("PCLogboek"));
    logPages->setCurrentIndex(1);
    ASSERT_TRUE(form->Logboek()->CDSLogDet()->Active());
    EXPECT_TRUE(form->Logboek()->CDSLogDet()->FieldByName(S("CL_RESPONSE"))->AsString().contains(S("leerkrachten")));
    // Another group: its own calls (none yet).
    ASSERT_TRUE(form->CDSGroepen()->Locate(S("OGR_ID"), 2));
    ASSERT_TRUE(log->Active());
    // Active but empty: the log was queried again for group 2 and not closed by the move.
    EXPECT_TRUE(log->IsEmpty());
    pages->setCurrentIndex(0);
    // Leaving the page closes both datasets, also the details that were opened one level deeper.
    EXPECT_FALSE(log->Active());
    EXPECT_FALSE(form->Logboek()->CDSLogDet()->Active());
}

TEST_F(GroepenTest, TheParentsOfAParentsGroupArePrintedOnlyForADistributionList)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // A preview window is found as a direct child of the form. With several open the last child
    // wins, so each window is deleted before the next preview is asked for.
    const auto preview = [form]() -> TReportPreviewForm* {
        TReportPreviewForm* found = nullptr;
        for (QObject* child : form->children())
            if (auto* window = dynamic_cast<TReportPreviewForm*>(child))
                found = window;
        return found;
    };
    // Joins the texts within a page and the pages themselves with the same bar. An expected
    // "a|b|c" thus demands three neighbouring texts in that order, even across a page break.
    const auto tekst = [](TReportPreviewForm* window) {
        QStringList pages;
        for (int i = 0; i < window->Report().PageCount(); ++i)
            pages << window->Report().PageTexts(i).join(u'|');
        return pages.join(u'|');
    };
    // The teachers' group is an Office 365 group: no parents to print.
    ASSERT_TRUE(form->CDSGroepen()->Locate(S("OGR_ID"), 1));
    // RunUserAction turns the refusal into false and a dialog text. Calling Preview directly here
    // would not go through that handling.
    EXPECT_FALSE(TQumoForm::RunUserAction([form] { form->Preview(S("Overzicht ouders per oudergroep")); }));
    EXPECT_EQ(FDialogs.Texts().value(0), S("Het overzicht van de ouders kan enkel voor een distributielijst."));
    EXPECT_EQ(preview(), nullptr);

    // Class 5A's parents' list: each pupil's address with a mail, named after its parent.
    ASSERT_TRUE(form->CDSGroepen()->Locate(S("OGR_ID"), 2));
    form->Preview(S("Overzicht ouders per oudergroep"));
    TReportPreviewForm* groep = preview();
    ASSERT_NE(groep, nullptr);
    const QString inhoud = tekst(groep);
    EXPECT_TRUE(inhoud.contains(S("Overzicht ouders per oudergroep"))) << inhoud.toStdString();
    EXPECT_TRUE(inhoud.contains(S("Ouders klas 1A (ouders.1a)"))) << inhoud.toStdString();
    EXPECT_TRUE(inhoud.contains(S("Janssens Wout|An Janssens|gezin.janssens@example.be"))) << inhoud.toStdString();
    // The parent's name and the address come from different people: Jan Maes stands beside the
    // mail of Els. The row is therefore no proof that the named parent owns the address.
    EXPECT_TRUE(inhoud.contains(S("Maes Noor|Jan Maes|els.maes@example.be"))) << inhoud.toStdString();
    EXPECT_TRUE(inhoud.contains(S("gezin.janssens@example.be"))) << inhoud.toStdString();
    delete groep;

    // The tenant's every parents' group, whichever group is current.
    ASSERT_TRUE(form->CDSGroepen()->Locate(S("OGR_ID"), 1));
    form->Preview(S("Overzicht ouders per oudergroep (alle ouder groepen)"));
    TReportPreviewForm* alle = preview();
    ASSERT_NE(alle, nullptr);
    EXPECT_TRUE(tekst(alle).contains(S("Overzicht ouders per oudergroep (alle ouder groepen)")));
    EXPECT_TRUE(tekst(alle).contains(S("gezin.janssens@example.be")));
    // Group 1 is current, yet it must not appear: this report picks its groups by kind and ignores
    // the cursor.
    EXPECT_FALSE(tekst(alle).contains(S("Leerkrachten Zonnedal")));
    delete alle;
}

TEST_F(GroepenTest, TheMembersOfEveryPageAreShownWithTheirAccentsAndCounted)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSGroepen()->Locate(S("OGR_ID"), 1));
    form->findChild<QPushButton*>(S("BToonLeden"))->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Ophalen groepsleden met succes uitgevoerd")});
    auto* grid = form->findChild<QTableView*>(S("GRLeden"));
    ASSERT_NE(grid, nullptr);
    // Two members spread over two answers: a reader that stopped after the first page would show
    // fewer rows.
    ASSERT_EQ(grid->model()->rowCount(), 2) << "both pages";
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), S("Weergavenaam"));
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), S("Zoë Peeters"));
    EXPECT_EQ(grid->model()->index(1, 1).data().toString(), S("René"));
    EXPECT_EQ(grid->model()->index(1, 4).data().toString(), S("rene.coppens@zonnedal.be"));
    auto* aantal = form->findChild<QLabel*>(S("LBAantalLeden"));
    EXPECT_EQ(aantal->text(), S("Aantal leden: 2 van 2"));
    // Typed in lower case with its accent, "rené" must still find "René". The label then counts
    // the rows shown against those fetched: 1 of 2.
    form->findChild<QLineEdit*>(S("EDZoekLid"))->setText(S("rené"));
    EXPECT_EQ(aantal->text(), S("Aantal leden: 1 van 2"));

    // Another group: the list and its search are cleared.
    ASSERT_TRUE(form->CDSGroepen()->Locate(S("OGR_ID"), 2));
    EXPECT_EQ(grid->model()->rowCount(), 0);
    EXPECT_TRUE(form->findChild<QLineEdit*>(S("EDZoekLid"))->text().isEmpty());
    // Both numbers drop to zero, so the fetched members are really gone and not merely hidden by a
    // search.
    EXPECT_EQ(aantal->text(), S("Aantal leden: 0 van 0"));
}

TEST_F(GroepenTest, TheServerFollowsEveryMemberPageAndSynchronisesTheIndividuals)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // Katrien's account in the tenant.
    Exec(S("UPDATE OFFICEID SET OFF_GUID = 'aaaaaaaa-1111-2222-3333-444444444444' WHERE OFF_ID = 3"));
    ASSERT_TRUE(form->CDSGroepen()->Locate(S("OGR_ID"), 1));
    form->findChild<QPushButton*>(S("BSynchroniseerLeden"))->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Synchronisatie leden met succes uitgevoerd")});
    QStringList paths;
    // Each call becomes "METHOD path", with a bare "?" when it carried a query. That tells the
    // follow-up page from the first one without tying the test to the exact query text.
    for (const QJsonObject& call : GraphCalls())
        paths << call.value(S("method")).toString() + S(" ") + call.value(S("path")).toString()
                     + (call.value(S("query")).toString().isEmpty() ? QString() : S("?"));
    const QString groep = S("/v1.0/groups/02bd9fd6-8f93-4758-87c3-1fb73740a315");
    // The order matters: both pages are read before anything changes, since the differences can
    // only be known from the full list. The DELETE paths end in /$ref, which takes away the
    // membership and leaves the user itself in the tenant.
    EXPECT_EQ(paths, (QStringList{S("GET ") + groep + S("/members"), S("GET ") + groep + S("/members?"),
                                  S("POST ") + groep + S("/members/$ref"),
                                  S("DELETE ") + groep + S("/members/5b1f3c2e-8d4a-4f6b-9c1e-2a7d9e4b6c10/$ref"),
                                  S("DELETE ") + groep + S("/members/87d349ed-44d7-43e1-9a83-5f2406dee5bd/$ref"),
                                  S("GET ") + groep + S("/members"), S("GET ") + groep + S("/members?")}))
        << "both pages read, Katrien added, the others removed, then the members shown";
}

TEST_F(GroepenTest, DeletingAsksFirstAndAnEntityWithoutTenantAnswersWithItsText)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSGroepen()->Locate(S("OGR_ID"), 1));
    FDialogs.ExpectQuestion(mrNo, S("documenten"));
    form->findChild<QPushButton*>(S("BVerwijderGroep"))->click();
    EXPECT_EQ(FDialogs.Verify(), "");
    // "Neen" has to stop everything before the first call leaves for Graph.
    EXPECT_TRUE(GraphCalls().isEmpty());
    FDialogs.ExpectQuestion(mrYes, S("Bent u zeker?"));
    form->findChild<QPushButton*>(S("BVerwijderGroep"))->click();
    EXPECT_EQ(FDialogs.Verify(), "");
    EXPECT_EQ(FDialogs.Last().Text, S("Verwijderen groep met succes uitgevoerd"));
    // The group's row in OFFICEID is kept and gets another state; it isn't deleted along with the
    // group in the tenant.
    EXPECT_EQ(Value(S("SELECT OFF_STATUSOBJECT FROM OFFICEID WHERE OFF_ID = 901")).toInt(), 6);
    EXPECT_EQ(form->CDSGroepen()->FieldByName(S("OGR_ID"))->AsInteger(), 1) << "back on the group";
    // The new state reaches the buttons at once: a deleted group can no longer be fetched.
    EXPECT_FALSE(form->findChild<QPushButton*>(S("BOphalenGroep"))->isEnabled());

    // The job itself, for an entity without a tenant.
    Exec(S("UPDATE OFFICECOMMENTITEIT SET OCE_AZUREAD_FK = NULL WHERE OCE_ID = 4"));
    // Runs the job straight on the server's connection, without the form. The first value, 4, is
    // the entity that has just lost its tenant.
    const TJobResult result = Serverjobs::ExecuteJobWithResult(
        *FServer.Connection(), 420, -1, QVariantList{4, 0, S("QUMO"), 44, 2, 3});
    EXPECT_EQ(result.Text, S("Er is geen Office 365-tenant gekoppeld aan deze communicatie-entiteit"));
    // The refusal comes back as a result with status 0 and a text, not as an exception.
    EXPECT_EQ(result.Status, 0);
}

TEST(GroupMembersDataSource, TeamMembersShowNameMailAndUserIdAndTheOtherColumnsStayEmpty)
{
    // The collection is given the member class, so Add() creates items of it; the static_cast
    // below relies on that.
    TCollection team(TaadUserConversationMember::StaticClassInfo());
    auto* lid = static_cast<TaadUserConversationMember*>(team.Add());
    lid->SetdisplayName(S("Zoë Peeters"));
    lid->Setemail(S("zoe.peeters@zonnedal.be"));
    lid->SetuserId(S("8f2c6a0e-1d4b-4e8a-9b7c-3a5d2e1f0c9b"));
    TMSGraphUsers users;
    // Declared after the users and the team, so it is destroyed before the two objects whose
    // addresses it receives.
    TGroupMembersDataSource bron;
    bron.SetUsers(&users);
    bron.SetTeamMembers(&team);
    // Both sources are set, and the switch alone decides which one counts: zero users here, one
    // team member after SetNewTeamApi(true), zero again after switching back.
    EXPECT_EQ(bron.rowCount(), 0) << "the group's members until the team is asked for";
    bron.SetNewTeamApi(true);
    ASSERT_EQ(bron.rowCount(), 1);
    ASSERT_EQ(bron.columnCount(), 6);
    QStringList rij;
    // All six cells are read, so that a value landing in the wrong column is noticed as well: only
    // 0, 3 and 5 may be filled.
    for (int kolom = 0; kolom < 6; ++kolom)
        rij << bron.data(bron.index(0, kolom)).toString();
    EXPECT_EQ(rij, (QStringList{S("Zoë Peeters"), QString(), QString(), S("zoe.peeters@zonnedal.be"), QString(),
                                S("8f2c6a0e-1d4b-4e8a-9b7c-3a5d2e1f0c9b")}));
    EXPECT_FALSE(bron.setData(bron.index(0, 0), S("x"))) << "it never writes";
    bron.SetNewTeamApi(false);
    EXPECT_EQ(bron.rowCount(), 0);
}

} // namespace
