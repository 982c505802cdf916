// The standard group definitions of the demo school, opened from the menu
// over the institution overview: the group kinds an entity allows, the job
// data of job 423, proposals stored with the warnings the server returns,
// details filled and emptied without preparing.

#include "CommunicatieEntiteit.h"
#include "Frmo365standaardgroepen.h"
#include "Gebruikersbeheerregels.h"
#include "rtl/Literal.h"
#include "school/Schooljobs.h"

#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

using namespace Gebruikersbeheerregels;

// Fixture that opens the real screen on an embedded server and listens in on its job. The handler
// of the standard groups job is wrapped, so each preparation and execution leaves a line in
// FOntvangen before the real work runs. The tests set lookups and boxes by widget name, click the
// buttons, and then compare those lines, the dialogs shown and the rows in the database.
class StandaardgroepenTest : public TModuleTest
{
protected:
    StandaardgroepenTest() : TModuleTest("StandaardgroepenTest") {}

    void PrepareServer() override
    {
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        // The 4 is added, not combined as a bit. This gives the intended flag only while the demo
        // data does not have it yet; added twice it would carry over into 8.
        Exec(S("UPDATE DBPARAMS SET DBP_SYNCFLAG = DBP_SYNCFLAG + 4 WHERE DBP_CODE = 'DBPAR'"));
        // The job must already be registered when its handler is fetched, so this follows
        // RegisterSchoolJobs. The wrapper starts as a full copy, so that whatever is not replaced
        // below stays as it was.
        TServerJobHandler echt = FServer.Server().JobHandler(JobStandaardGroepen);
        TServerJobHandler opgenomen = echt;
        // The real handler is captured by value because the local variable is gone by the time the
        // job runs. The call is noted before it is passed on, so it is on record even when the
        // handler throws.
        opgenomen.Prepare = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            // A positive job id is written as "id", since its number is of no interest to the
            // tests; any other value shows as "-1", which marks a call without a preparation.
            FOntvangen.append(S("prepare %1: %2").arg(jobID > 0 ? S("id") : S("-1"), Tekst(data)));
            echt.Prepare(session, jobID, data);
        };
        opgenomen.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FOntvangen.append(S("execute %1: %2").arg(jobID > 0 ? S("id") : S("-1"), Tekst(data)));
            // With a text set, the real execution is skipped and nothing reaches the database; the
            // screen gets only the text back.
            if (!FAntwoord.isEmpty())
                return TJobResult{FAntwoord, 0};
            return echt.Execute(session, jobID, data);
        };
        FServer.Server().RegisterJobHandler(JobStandaardGroepen, std::move(opgenomen));
    }

    // Reads as institution, entity, group kind, school year, action and a last -1. "1,1,4,1,0,-1"
    // is institution 1, entity 1, kind 4, school year 1 and action 0.
    static QString Tekst(const QVariant& data)
    {
        QStringList waarden;
        for (const QVariant& v : data.toList())
            waarden << v.toString();
        return waarden.join(S(","));
    }

    TO365StandaardGroepsDefinitiesForm* Open()
    {
        LoadModule("cloudaccounts");
        return OpenFromMenu<TO365StandaardGroepsDefinitiesForm>();
    }

    template <class T>
    static T* Child(QWidget* form, const char* name)
    {
        // Widgets are found by object name, so renaming one in the screen breaks these tests at
        // run time and not when compiling. The failure message gives the name that was sought.
        auto* child = form->findChild<T*>(S(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    static void Klik(QWidget* form, const char* name)
    {
        auto* button = Child<QPushButton>(form, name);
        ASSERT_NE(button, nullptr);
        // Clicking a disabled QPushButton does nothing and reports nothing, so the state is
        // checked first. An ASSERT here leaves only this helper; the test itself goes on.
        ASSERT_TRUE(button->isEnabled()) << name;
        button->click();
    }

    static QStringList Kinds(QWidget* form)
    {
        auto* box = Child<QComboBox>(form, "CBGroeptype");
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }

    static QStringList Column(TDataSet* ds, const char* field)
    {
        QStringList values;
        // Walks the data set from the first record and leaves it at the end, so the current record
        // is not kept.
        for (ds->First(); !ds->Eof(); ds->Next())
            values << ds->FieldByName(S(field))->AsString();
        return values;
    }

    QStringList FOntvangen;
    // A text the server answers the execution with instead of running it.
    QString FAntwoord;
};

TEST(StandaardgroepRegels, TheAllowedKindsFollowTheEntityBitsAndNeverTheStaffSecurityGroups)
{
    const auto kinds = [](TCommunicatieEntiteitType type, int flags) {
        QList<int> result;
        for (TOfficeGroeptype kind : CommunicatieEntiteit::ToegelatenGroeptypes(type, flags))
            result << int(kind);
        return result;
    };
    const int alle = 0x7FFFFFFF;
    // With all bits on, pupils get the kinds 0 to 18 except 3, 7, 11 and 15, and exactly those
    // four are the staff kinds. No kind is offered to both types.
    EXPECT_EQ(kinds(TCommunicatieEntiteitType::cetLeerling, alle),
              (QList<int>{0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 16, 17, 18}));
    EXPECT_EQ(kinds(TCommunicatieEntiteitType::cetPersoneel, alle), (QList<int>{3, 7, 11, 15}));
    EXPECT_EQ(kinds(TCommunicatieEntiteitType::cetPersoneel, (1 << 26) | (1 << 27) | (1 << 28) | (1 << 29)),
              QList<int>{});
    // Bits 25 and 7 give the kinds 0 and 18: the result follows the order of the kinds, and a bit
    // number is not a kind number.
    EXPECT_EQ(kinds(TCommunicatieEntiteitType::cetLeerling, (1 << 25) | (1 << 7)), (QList<int>{0, 18}));
    EXPECT_EQ(kinds(TCommunicatieEntiteitType::cetLeerling, 1), QList<int>{});
}

TEST(StandaardgroepRegels, PreparingSendsTheLowSevenBitsOfTheActionOr127WithoutOne)
{
    // The action is the fifth of the six values, hence at(4).
    const auto actie = [](int index, bool voorbereiden) {
        return GroepenJobData(1, 2, -1, 3, index, voorbereiden).toList().at(4).toInt();
    };
    // The results are those of a mask with 127: -1 has all bits set and leaves 127, and 129 is 128
    // + 1 and leaves 1. Without preparing, the index goes out as it is.
    EXPECT_EQ(actie(-1, true), 127);
    EXPECT_EQ(actie(1, true), 1);
    EXPECT_EQ(actie(129, true), 1);
    EXPECT_EQ(actie(2, false), 2);
    EXPECT_EQ(GroepenJobData(1, 2, -1, 3, 0, true).toList().size(), 6);
    EXPECT_EQ(GroepenJobData(1, 2, -1, 3, 0, true).toList().at(5).toInt(), -1);
}

TEST_F(StandaardgroepenTest, AnEntityWithoutAllowedKindsSendsMinusOneAndTheServersMessageLandsInTheMemo)
{
    // 67108864 is 1 << 26, the bit of the security group for staff of an institution. It is set
    // before the screen opens, to show below that it adds no kind to the box.
    Exec(S("UPDATE OFFICECOMMENTITEIT SET OCE_FLAGS = OCE_FLAGS + 67108864 WHERE OCE_ID = 4"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Child<TQumoLookupEdit>(form, "LUInstelling")->GetLookupID(), 1);
    EXPECT_EQ(Child<TQumoLookupEdit>(form, "LUSchooljaar")->GetLookupID(), 2) << "the work date's school year";
    // The staff entity allows the teachers' class groups; its security bit is no standard group.
    Child<TQumoLookupEdit>(form, "LUEntiteit")->SetLookupID(4);
    EXPECT_EQ(Kinds(form), QStringList{S("Klas leerkrachten (Office groep)")});
    // The pupils' entity of Sint-Michiels allows none.
    Child<TQumoLookupEdit>(form, "LUInstelling")->SetLookupID(2);
    Child<TQumoLookupEdit>(form, "LUEntiteit")->SetLookupID(3);
    EXPECT_EQ(Kinds(form), QStringList{});
    // An empty box yields -1 as kind, and that value goes to the server as the third one in the
    // job data.
    EXPECT_EQ(form->Groeptype(), -1);
    Child<QComboBox>(form, "CBActie")->setCurrentIndex(0);
    Klik(form, "BVoorbereiden");
    ASSERT_EQ(FOntvangen.size(), 1);
    // The screen does not block a preparation without a kind; the refusal comes from the server
    // and lands in the memo on the warnings tab, index 3.
    EXPECT_EQ(FOntvangen.at(0), S("prepare id: 2,3,-1,2,0,-1"));
    EXPECT_EQ(Child<QPlainTextEdit>(form, "MEWaarschuwingen")->toPlainText(),
              S("Communicatie entiteit LLSMZ laat geen standaard groepen van dit type toe."));
    EXPECT_TRUE(Child<QTabWidget>(form, "PCGroepen")->isTabVisible(3));
    // After a preparation the same button serves to empty the screen, and the choices stay locked
    // until then, so they keep matching what was prepared.
    EXPECT_EQ(Child<QPushButton>(form, "BVoorbereiden")->text(), S("&Leegmaken"));
    EXPECT_FALSE(Child<TQumoLookupEdit>(form, "LUEntiteit")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(form, "BUitvoeren")->isEnabled()) << "nothing proposed";
}

TEST_F(StandaardgroepenTest, PreparingWithoutActionSends127AndOpensNoGrid)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Child<TQumoLookupEdit>(form, "LUEntiteit")->SetLookupID(1);
    Klik(form, "BVoorbereiden");
    ASSERT_EQ(FOntvangen.size(), 1);
    // Entity 1 allows two kinds, but none was chosen, so the kind is -1 here as well. The missing
    // action becomes 127.
    EXPECT_EQ(FOntvangen.at(0), S("prepare id: 1,1,-1,2,127,-1"));
    EXPECT_FALSE(form->CDSNieuw()->Active());
    EXPECT_FALSE(form->CDSDetails()->Active());
    EXPECT_TRUE(Child<QPlainTextEdit>(form, "MEWaarschuwingen")->toPlainText().isEmpty());
}

TEST_F(StandaardgroepenTest, NewDefinitionsAreStoredAndADuplicateNicknameComesBackAsAWarning)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Child<TQumoLookupEdit>(form, "LUEntiteit")->SetLookupID(1);
    EXPECT_EQ(Kinds(form), (QStringList{S("Instelling leerlingen (Beveiligingsgroep)"), S("Klas leerlingen (Beveiligingsgroep)")}));
    // This is the position in the box, not the kind: the second entry stands for kind 4, as the
    // job data below shows.
    Child<QComboBox>(form, "CBGroeptype")->setCurrentIndex(1);
    // The classes 5A and 6A of the first school year.
    Child<TQumoLookupEdit>(form, "LUSchooljaar")->SetLookupID(1);
    Child<QComboBox>(form, "CBActie")->setCurrentIndex(0);
    auto* tabs = Child<QTabWidget>(form, "PCGroepen");
    EXPECT_TRUE(tabs->isTabVisible(0));
    EXPECT_FALSE(tabs->isTabVisible(1));
    EXPECT_FALSE(tabs->isTabVisible(2));
    Klik(form, "BVoorbereiden");
    EXPECT_EQ(FOntvangen.at(0), S("prepare id: 1,1,4,1,0,-1"));
    TQumoClientDataSet* nieuw = form->CDSNieuw();
    ASSERT_TRUE(nieuw->Active());
    const QStringList namen = Column(nieuw, "J_TEXT2");
    // An ASSERT, because the names at positions 0 and 1 are used further on.
    ASSERT_EQ(namen.size(), 2) << "one per class of the school year";
    for (const QString& soort : Column(nieuw, "GROEPTYPE"))
        EXPECT_EQ(soort, S("Klas leerlingen (Beveiligingsgroep)"));
    // A group of another kind took the first name meanwhile.
    Exec(S("INSERT INTO OFFICEDEFGROEP (ODG_ID, ODG_INSTELLING_FK, ODG_OFFICECOMMENTITEIT_FK, ODG_GROEPTYPE, "
           "ODG_DETAILTYPE, ODG_CODE, ODG_OMSCHRIJVING, ODG_NICKNAME) VALUES (50, 1, 1, 5, 0, 'X', 'X', '%1')")
             .arg(namen.at(0)));
    // Clears the mark on both proposals and then sets it again, so both buttons are tried and both
    // proposals take part in the execution.
    Klik(form, "BNietsNieuw");
    EXPECT_EQ(Column(nieuw, "J_BOOLEAN1"), (QStringList{S("-"), S("-")}));
    Klik(form, "BAllesNieuw");
    Klik(form, "BUitvoeren");
    EXPECT_EQ(FOntvangen.at(1), S("execute id: 1,1,4,1,0,-1"));
    // A partly refused execution gives two dialogs, first the success and then the pointer to the
    // warnings. The texts are added to the failure message when the count differs.
    ASSERT_EQ(FDialogs.Count(), 2) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(FDialogs.Records().at(0).Text.split(u'\n').size(), 6);
    EXPECT_TRUE(FDialogs.Records().at(0).Text.startsWith(S("De standaard definities werden met succes aangepast.")));
    EXPECT_EQ(FDialogs.Records().at(1).Text, S("Er zijn waarschuwingen bij het aanmaken van de groepsdefinities.\n"
                                               "Kijk op het tabblad waarschuwingen"));
    EXPECT_EQ(Child<QPlainTextEdit>(form, "MEWaarschuwingen")->toPlainText(),
              S("De groep %1 bestaat al in de communicatie entiteit: niet aangemaakt.").arg(namen.at(0)));
    EXPECT_TRUE(tabs->isTabVisible(3));
    EXPECT_FALSE(nieuw->Active());
    // The group inserted above has kind 5 and falls outside this query. Only the second name was
    // stored with kind 4, so a nickname must be unique within the entity across kinds, and one
    // refusal does not hold back the rest.
    EXPECT_EQ(Rows(S("SELECT ODG_INSTELLING_FK, ODG_OFFICECOMMENTITEIT_FK, ODG_DETAILTYPE, ODG_NICKNAME FROM OFFICEDEFGROEP "
                     "WHERE ODG_GROEPTYPE = 4")),
              QStringList{S("1|1|0|") + namen.at(1)});

    // "Leegmaken" gives the choices back; the job id stays for the next preparation.
    const int jobID = form->JobID();
    // The button now reads "Leegmaken", so this click empties the screen and does not prepare
    // again.
    Klik(form, "BVoorbereiden");
    EXPECT_FALSE(tabs->isTabVisible(3));
    EXPECT_TRUE(Child<TQumoLookupEdit>(form, "LUEntiteit")->isEnabled());
    EXPECT_EQ(Child<QPushButton>(form, "BVoorbereiden")->text(), S("&Voorbereiden"));
    EXPECT_EQ(form->JobID(), jobID);
}

TEST_F(StandaardgroepenTest, DetailsAreFilledForTheSchoolYearAndEmptiedWithoutPreparing)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Child<TQumoLookupEdit>(form, "LUEntiteit")->SetLookupID(1);
    Child<QComboBox>(form, "CBActie")->setCurrentIndex(1);
    Klik(form, "BVoorbereiden");
    TQumoClientDataSet* details = form->CDSDetails();
    ASSERT_TRUE(details->Active());
    EXPECT_EQ(Column(details, "J_TEXT2"), QStringList{S("BAZ_leerlingen")});
    Klik(form, "BUitvoeren");
    EXPECT_EQ(FDialogs.Count(), 1);
    // Standard group 1 gets a detail of type 4 with source 1 for school year 2, the year the
    // screen proposes when it opens.
    EXPECT_EQ(Rows(S("SELECT ODGD_OFFICEDEFGROEP_FK, ODGD_DETAILTYPE, ODGD_SOURCE_FK, ODGD_SCHOOLJAAR_FK "
                     "FROM OFFICEDEFGROEPDET")),
              QStringList{S("1|4|1|2")});
    // The form is deleted so that the second half begins on a new screen without a job id; the
    // "-1" in the execution below depends on it.
    delete form;

    FOntvangen.clear();
    FDialogs.Clear();
    form = Open();
    ASSERT_NE(form, nullptr);
    Child<TQumoLookupEdit>(form, "LUEntiteit")->SetLookupID(1);
    Child<QComboBox>(form, "CBActie")->setCurrentIndex(2);
    // Emptying has nothing to propose: action 2 switches the preparation off and lets the
    // execution run at once. The single recorded line confirms that no preparation came before it.
    EXPECT_FALSE(Child<QPushButton>(form, "BVoorbereiden")->isEnabled());
    Klik(form, "BUitvoeren");
    EXPECT_EQ(FOntvangen, QStringList{S("execute -1: 1,1,-1,2,2,-1")});
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM OFFICEDEFGROEPDET")).toInt(), 0);
    EXPECT_EQ(FDialogs.Count(), 1);
}

TEST_F(StandaardgroepenTest, ATextTheExecutionReturnsIsShownAndTheProposalsStay)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Child<TQumoLookupEdit>(form, "LUEntiteit")->SetLookupID(1);
    Child<QComboBox>(form, "CBActie")->setCurrentIndex(1);
    Klik(form, "BVoorbereiden");
    // Set after the preparation, so there is a proposal on screen that could get lost when the
    // execution is turned down.
    FAntwoord = S("De scheduler is bezig: probeer later opnieuw.");
    Klik(form, "BUitvoeren");
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Type, mtError);
    EXPECT_EQ(FDialogs.Last().Text, FAntwoord);
    // Unlike after a successful execution, the data set stays open. The user can try again without
    // preparing anew, which the second click below does once the text is cleared.
    EXPECT_TRUE(form->CDSDetails()->Active()) << "still prepared";
    EXPECT_EQ(form->CDSDetails()->RecordCount(), 1);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM OFFICEDEFGROEPDET")).toInt(), 0);
    FAntwoord.clear();
    Klik(form, "BUitvoeren");
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM OFFICEDEFGROEPDET")).toInt(), 1);
}

} // namespace
