// The management of the Diddit synchronisation on the demo school: the
// screen closes itself while the synchronisation is off; per kind the
// states of the records, the view filters, putting records back in the
// queue; and the comparison of the school's records with the platform's
// answer.

#include "Didditvergelijking.h"
#include "Frmdidditbeheer.h"
#include "Frmdidditlogs.h"
#include "platforms/Didditjobs.h"
#include "rtl/Literal.h"
#include "rtl/Rtlerrors.h"

#include "Dmqumoadmin.h"
#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>

namespace {

// Runs the management screen against the fixture's own server and database; the tests open it
// through the menu, as a user would.
class DidditBeheerTest : public TModuleTest
{
protected:
    DidditBeheerTest() : TModuleTest("DidditBeheerTest") {}

    void PrepareServer() override
    {
        // A fixed server day keeps the expected date "17/12/2026" and the allocation "Lesverdeling
        // 2026-2027" valid whenever the tests run.
        FServer.Server().SetServerDateTime(QDateTime(QDate(2026, 12, 17), QTime(9, 30)));
        Didditjobs::RegisterDidditJobs(FServer.Server());
    }

    TDidditBeheerForm* Open(bool aan = true)
    {
        // The order matters: the flag is written first, LoadDBParams then brings it into the
        // session, and only after that does the screen open and look at it. 25 and 24 differ in
        // the lowest bit only.
        Exec(S("UPDATE DBPARAMS SET DBP_SYNCFLAG = %1 WHERE DBP_CODE = 'DBPAR'").arg(aan ? 25 : 24));
        FDM->LoadDBParams();
        LoadModule("learnsync");
        return OpenFromMenu<TDidditBeheerForm>();
    }

    // Walks the dataset as it is currently sorted and filtered, so the result checks order as well
    // as content. The cursor is left at the end.
    static QStringList Column(TDataSet* ds, const char* field)
    {
        QStringList values;
        for (ds->First(); !ds->Eof(); ds->Next())
            values << ds->FieldByName(S(field))->AsString();
        return values;
    }
};

TEST_F(DidditBeheerTest, ClosesItselfWhileTheSynchronisationIsOff)
{
    auto* form = Open(false);
    ASSERT_NE(form, nullptr);
    // The screen may delete itself while events are handled; the QPointer then becomes null where
    // a plain pointer would dangle.
    QPointer<TDidditBeheerForm> scherm(form);
    EXPECT_EQ(FDialogs.Last().Text, S("Diddit synchronisatie is niet geactiveerd voor deze databank."));
    // The closing is not finished when Open returns. processEvents does not carry out deferred
    // deletions, so these are sent explicitly, for at most three rounds.
    for (int i = 0; i < 3 && scherm; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Destroyed, hidden or no longer listed as open all count as closed. The null test stands
    // first so that the others never use a deleted form.
    EXPECT_TRUE(scherm.isNull() || !scherm->isVisible() || !FormManager().OpenForms().contains(scherm.data()));
}

TEST_F(DidditBeheerTest, TheStatesOfEachKindOnTheActiveInstitution)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("TDidditActieveInstellingenForm"));
    EXPECT_EQ(form->LEInstelling->GetLookupID(), 2);
    EXPECT_EQ(form->LLesverdeling->text(), S("Lesverdeling 2026-2027"));
    EXPECT_EQ(form->LSituatie->text(), S("17/12/2026"));
    EXPECT_FALSE(form->ALesverdeling->isVisible());
    EXPECT_FALSE(Enabled(form, "AOphalen")); // no kind chosen yet

    struct TSoort
    {
        int Index;
        QStringList Namen;
        QStringList Statussen;
    };
    // Names and states correspond by position: for kind 1 the fourth name, Van Acker Katrien, is
    // the one with "Gemaakt". An empty string is a record without a state.
    const QList<TSoort> cases = {
        {1, {S("Coppens Pieter"), S("Martens Sofie"), S("Smets Ann"), S("Van Acker Katrien")},
         {QString(), QString(), QString(), S("Gemaakt")}},
        {2, {S("Eerste jaar A Latijn"), S("Eerste jaar A-stroom"), S("Tweede jaar A-stroom")},
         {QString(), S("Gemaakt"), QString()}},
        {3, {S("1A, 2A"), S("2A talen")}, {S("Gemaakt"), QString()}},
    };
    for (const TSoort& c : cases) {
        form->CBType->setCurrentIndex(c.Index);
        // The lesson allocation action belongs to kind 3, the study groups, and must disappear
        // again for the others.
        EXPECT_EQ(form->ALesverdeling->isVisible(), c.Index == 3);
        Trigger(form, "AOphalen");
        ASSERT_TRUE(form->CDSData->Active()) << FDialogs.Texts().join(S("|")).toStdString();
        EXPECT_EQ(form->AOphalen->text(), S("Leegmaken"));
        EXPECT_FALSE(form->CBType->isEnabled());
        EXPECT_FALSE(form->LEInstelling->isEnabled());
        EXPECT_EQ(Column(form->CDSData, "NAAM"), c.Namen) << c.Index;
        EXPECT_EQ(Column(form->CDSData, "Status"), c.Statussen) << c.Index;
        // The same action now closes the list, so that the next kind starts from a closed dataset
        // with the inputs released.
        Trigger(form, "AOphalen");
        EXPECT_FALSE(form->CDSData->Active());
        EXPECT_TRUE(form->CBType->isEnabled());
    }
}

TEST_F(DidditBeheerTest, TheViewFiltersOfThePupils)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->CBType->setCurrentIndex(0);
    Trigger(form, "AOphalen");
    ASSERT_TRUE(form->CDSData->Active());
    struct TFilter
    {
        int Index;
        QStringList Statussen;
    };
    // The lists fit together: filter 0 shows all ten pupils, filter 1 six of them, filter 2 the
    // two without a state, and filter 3 those six and two together, leaving out "Gemaakt" and
    // "Verwijderd".
    const QList<TFilter> cases = {
        {0, {QString(), S("Gemaakt"), QString(), S("Update mislukt"), S("Klaar om te maken"), S("Aanmaken mislukt"),
             S("Nieuw"), S("Verwijdering mislukt"), S("Verwijdering gepland"), S("Verwijderd")}},
        {1, {S("Update mislukt"), S("Klaar om te maken"), S("Aanmaken mislukt"), S("Nieuw"), S("Verwijdering mislukt"),
             S("Verwijdering gepland")}},
        {2, {QString(), QString()}},
        {3, {QString(), QString(), S("Update mislukt"), S("Klaar om te maken"), S("Aanmaken mislukt"), S("Nieuw"),
             S("Verwijdering mislukt"), S("Verwijdering gepland")}},
    };
    // The filter changes while the list stays open, without fetching again.
    for (const TFilter& c : cases) {
        form->CBFilter->setCurrentIndex(c.Index);
        QStringList statussen = Column(form->CDSData, "Status");
        EXPECT_EQ(statussen, c.Statussen) << c.Index;
    }
}

TEST_F(DidditBeheerTest, ChosenRecordsGoBackInTheQueue)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->CBType->setCurrentIndex(0);
    Trigger(form, "AOphalen");
    ASSERT_TRUE(form->CDSData->Active());
    // Aerts Nore was never sent, Claes Marie was made; queued in the list's order.
    form->Geselecteerd.Add(15);
    form->Geselecteerd.Add(7);
    Trigger(form, "AOpnieuw");
    // Each row reads action, kind, record, SQA_EXTRAINT1 and whether a process time is set. The
    // pupil who was never sent gets action C, the one already made gets I.
    EXPECT_EQ(Rows(S("SELECT SQA_ACTION, SQA_SOURCETYPE, SQA_SOURCE_FK, SQA_EXTRAINT1, "
                     "CASE WHEN SQA_PROCESSTIMESTAMP IS NULL THEN 0 ELSE 1 END FROM SYNCQUEUEACTION ORDER BY SQA_ID")),
              (QStringList{S("C|1|15|2|1"), S("I|1|7|2|1")}));
    // Queueing empties the selection, so triggering the action again does not offer the same
    // records twice.
    EXPECT_TRUE(form->Geselecteerd.IsEmpty());

    Trigger(form, "ASelecteerAlles");
    // Ten is the full pupil list, as under view filter 0.
    EXPECT_EQ(form->Geselecteerd.Count(), 10);
    Trigger(form, "ASelecteerNiets");
    EXPECT_TRUE(form->Geselecteerd.IsEmpty());
}

// ---------------------------------------------------------------- comparison

TEST_F(DidditBeheerTest, TheComparisonWithThePlatformsAnswer)
{
    using Didditvergelijking::LeesDiddit;
    using Didditvergelijking::Vergelijk;
    // Pupils: deleted ones do not count; a code that is no number is -1.
    const QList<Didditvergelijking::TDidditItem> pupils = LeesDiddit(
        0,
        S(R"([{"pupil_code":{"sms_code":"7"}},{"pupil_code":{"sms_code":"99"}},)"
          R"({"pupil_code":{"sms_code":"15"},"is_active":false},{"pupil_code":{"sms_code":"x"}}])"),
        123, 2026);
    QList<qint64> ids;
    for (const auto& item : pupils)
        ids << item.ID;
    // The answer's order is kept: 15 drops out because is_active is false, and the code "x"
    // becomes -1.
    EXPECT_EQ(ids, (QList<qint64>{7, 99, -1}));
    // 7 is on both sides and drops out. 15 counts as absent from Diddit because its pupil is
    // inactive there, and 16 does not occur in the answer at all.
    const auto verschil = Vergelijk({15, 7, 16}, pupils);
    EXPECT_EQ(verschil.InQumo, (QList<qint64>{15, 16}));
    ids.clear();
    for (const auto& item : verschil.InDiddit)
        ids << item.ID;
    // The differences come out in ascending order, although the answer had 99 before -1.
    EXPECT_EQ(ids, (QList<qint64>{-1, 99}));

    // Class groups of another institution or school year are not there.
    const auto groepen = LeesDiddit(
        2,
        S(R"([{"class_group_code":"6","name":"1A","year_start":2026,"institute":{"institute_code":123}},)"
          R"({"class_group_code":"7","name":"2A","year_start":2025,"institute":{"institute_code":123}},)"
          R"({"class_group_code":"2101","name":"1L","year_start":2026,"institute":{"institute_code":456}},)"
          R"({"class_group_code":"50","name":"9Z","year_start":2026,"institute":{"institute_code":123}}])"),
        123, 2026);
    // Group 7 is of school year 2025 and 2101 of institution 456, so reading for 123 and 2026
    // leaves only 6 and 50. With 6 on both sides, 7 and 2101 remain on the school's side and 50 on
    // the platform's.
    const auto kg = Vergelijk({2101, 6, 7}, groepen);
    EXPECT_EQ(kg.InQumo, (QList<qint64>{7, 2101}));
    ASSERT_EQ(kg.InDiddit.size(), 1);
    EXPECT_EQ(kg.InDiddit[0].ID, 50);
    EXPECT_EQ(kg.InDiddit[0].Tekst, S("9Z"));

    // Study groups are shown by their code.
    const auto sg = LeesDiddit(
        3, S(R"([{"study_group_code":"8","name":"x","year_start":2026,"institute":{"institute_code":123}}])"), 123, 2026);
    ASSERT_EQ(sg.size(), 1);
    // The name "x" is ignored here, whereas the class group above was shown by its name "9Z".
    EXPECT_EQ(sg[0].Tekst, S("8"));
    try {
        // The answer is an empty list, so the error comes from the kind itself and not from an
        // item. Without an exception, ADD_FAILURE fails the test.
        LeesDiddit(4, S("[]"), 123, 2026);
        ADD_FAILURE();
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Type 4 is niet gekend."));
    }
}

TEST_F(DidditBeheerTest, TheComparisonDialogNamesTheRecords)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->CBType->setCurrentIndex(2);
    Trigger(form, "AOphalen");
    TDidditCompareForm dialog;
    dialog.FType = S("Klasgroep");
    // 6 is in the open class group list and gives its NAAM; 77 is not, so its line is made from
    // FType and the id.
    dialog.SetInQumo({6, 77}, form->CDSData);
    EXPECT_EQ(dialog.MInQumo->toPlainText(), S("Eerste jaar A-stroom\nKlasgroep met ID 77"));
    dialog.SetInDiddit({{50, S("9Z")}, {51, S("9Y")}});
    EXPECT_EQ(dialog.MInDiddit->toPlainText(), S("9Z\n9Y"));
    try {
        dialog.SetInQumo({6}, nullptr);
        ADD_FAILURE();
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Er is geen QumoData ingesteld"));
    }
}

TEST_F(DidditBeheerTest, WithoutThePlatformsAddressNothingIsQueued)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->CBType->setCurrentIndex(2);
    Trigger(form, "AOphalen");
    // Cleared so that the message checked below can only come from the comparison.
    FDialogs.Clear();
    Trigger(form, "AVergelijk");
    // An assertion, because Last() below needs at least one dialog.
    ASSERT_FALSE(FDialogs.Texts().isEmpty());
    EXPECT_TRUE(FDialogs.Last().Text.contains(
        S("Diddit is niet bereikbaar: er is geen adres ingesteld (Diddit, BasisAdres)")))
        << FDialogs.Last().Text.toStdString();
    // The failed comparison must leave the queue untouched.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM SYNCQUEUEACTION")).toInt(), 0);
}

} // namespace
