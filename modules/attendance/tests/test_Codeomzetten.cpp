// Converting or deleting one absence code between two dates: the screen
// of "In &groep omzetten" on the demo school and what server job 119 does
// with the absences around and inside the period.

#include "Moduletest.h"
#include "Typing.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "school/Schooljobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dockform.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Lists compared as one line, readable when they differ.
std::string L(const QStringList& list)
{
    return list.join(QStringLiteral(" | ")).toStdString();
}

constexpr int cSintMichiels = 2;
// AC_IDs of the codes "Z" and "D" of Sint-Michiels. Another institution can have a code with the
// same letter under its own id, such as the "Z" with id 1 used further down.
constexpr int cCodeZ = 6;
constexpr int cCodeD = 7;

// The tests put absences for one pupil straight into the table, convert or delete them through the
// screen or by calling job 119, and compare what Afwezigheden then reads back.
class CodeOmzettenTest : public TModuleTest
{
protected:
    CodeOmzettenTest() : TModuleTest("CodeOmzettenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("attendance");
        // The lowest enrolment id in class 6, so that each run works with the same pupil. Absence
        // writes its rows for this enrolment and Afwezigheden reads only those.
        FIU = Value(S("SELECT MIN(LB_INUIT_FK) FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
                      "WHERE KG_KLAS_FK = 6"))
                  .toInt();
    }

    // The form is opened from the institution list with the list's data source, after the list has
    // been put on Sint-Michiels. A nullptr means a failure has been recorded already; the caller
    // only has to stop.
    TQumoDBForm* Open()
    {
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TAfwBrowseInstellingenForm")));
        EXPECT_NE(lijst, nullptr);
        if (!lijst)
            return nullptr;
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), cSintMichiels));
        auto* form =
            dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(lijst, S("TCodeOmzettenForm"), lijst->MainDataSource()));
        EXPECT_NE(form, nullptr);
        return form;
    }

    // The halves are 1 for the morning and 2 for the afternoon. The caller chooses the key, which
    // must be free. The fixed remark "griep" makes visible that the pieces of a split absence keep
    // the remark of the original.
    void Absence(int id, int code, const char* van, int vanUur, const char* tot, int totUur)
    {
        Exec(S("INSERT INTO AFWEZIGHEID (AF_ID, AF_INUIT_FK, AF_CODE_FKP, AF_VAN, AF_VANUUR, AF_TOT, AF_TOTUUR, "
               "AF_VANWEEKDAG, AF_TOTWEEKDAG, AF_COMMENTAAR) VALUES (%1, %2, %3, '%4', %5, '%6', %7, 0, 0, 'griep')")
                 .arg(id)
                 .arg(FIU)
                 .arg(code)
                 .arg(S(van))
                 .arg(vanUur)
                 .arg(S(tot))
                 .arg(totUur));
    }

    // "van/uur-tot/uur code comment", in date order.
    QStringList Afwezigheden()
    {
        // The lower bound leaves out earlier absences of this pupil. AF_TOT comes last in the
        // order because a split can leave two rows with the same start, such as those from 6 March
        // that end on the 8th and on the 10th.
        return Rows(S("SELECT AF_VAN || '/' || AF_VANUUR || '-' || AF_TOT || '/' || AF_TOTUUR || ' ' || AC_CODE "
                      "|| ' ' || AF_COMMENTAAR FROM AFWEZIGHEID JOIN ABSENTIECODE ON AC_ID = AF_CODE_FKP "
                      "WHERE AF_INUIT_FK = %1 AND AF_VAN >= '2027-03-01' ORDER BY AF_VAN, AF_VANUUR, AF_TOT")
                        .arg(FIU));
    }

    template <class T>
    static T* Child(TQumoDBForm* form, const char* name)
    {
        T* child = form->findChild<T*>(S(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    int FIU = 0;
};

} // namespace

TEST_F(CodeOmzettenTest, DeletingAndConvertingChangeOnlyTheHalfDaysBetweenTheDates)
{
    // A range across both bounds, one starting on the afternoon of the last
    // day, one after the period and one of another code inside it.
    Absence(90001, cCodeZ, "2027-03-01", 2, "2027-03-10", 1);
    // Starts on the afternoon of the last day of the period, 5 March. Only that one half day may
    // change, and the rest must go on from the morning of 6 March.
    Absence(90002, cCodeZ, "2027-03-05", 2, "2027-03-08", 2);
    Absence(90003, cCodeZ, "2027-04-01", 1, "2027-04-01", 2);
    Absence(90004, cCodeD, "2027-03-04", 1, "2027-03-04", 1);
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("LL Afwezigheden codes omzetten"));
    auto* verwerken = Child<QPushButton>(form, "BVerwerken");
    EXPECT_FALSE(verwerken->isEnabled());
    Typing::Type(Child<TQumoDBDateEdit>(form, "DEVan"), S("03/03/2027"));
    Typing::Type(Child<TQumoDBDateEdit>(form, "DETot"), S("05/03/2027"));
    Child<TQumoCustomLookupEdit>(form, "LEVanCode")->SetLookupID(cCodeZ);
    // Dates and the code to replace are filled in, but converting also needs a target, so the
    // button stays disabled until the next step.
    EXPECT_FALSE(verwerken->isEnabled());

    // Converting.
    Child<TQumoCustomLookupEdit>(form, "LENaarCode")->SetLookupID(cCodeD);
    ASSERT_TRUE(verwerken->isEnabled());
    verwerken->click();
    EXPECT_EQ(L(FDialogs.Texts()), L(QStringList{S("De codes werden omgezet.")}));
    // The dialog texts pile up, so they are cleared to let the check after the deletion see only
    // its own message.
    FDialogs.Clear();
    // Four rows become seven. The first range splits in three (before, 3 to 5 March, after) and
    // the second in two; the absence in April and the one that was "D" already stay whole. Rows
    // that now have the same code next to each other are not merged.
    EXPECT_EQ(L(Afwezigheden()), L((QStringList{S("2027-03-01/2-2027-03-02/2 Z griep"), S("2027-03-03/1-2027-03-05/2 D griep"),
                                           S("2027-03-04/1-2027-03-04/1 D griep"), S("2027-03-05/2-2027-03-05/2 D griep"),
                                           S("2027-03-06/1-2027-03-08/2 Z griep"), S("2027-03-06/1-2027-03-10/1 Z griep"),
                                           S("2027-04-01/1-2027-04-01/2 Z griep")})));

    // Deleting: no target needed; -1 goes to the server.
    Child<QRadioButton>(form, "RBVerwijderen")->click();
    EXPECT_FALSE(Child<TQumoCustomLookupEdit>(form, "LENaarCode")->isEnabled());
    Child<TQumoCustomLookupEdit>(form, "LEVanCode")->SetLookupID(cCodeD);
    Typing::Type(Child<TQumoDBDateEdit>(form, "DEVan"), S("04/03/2027"));
    Typing::Type(Child<TQumoDBDateEdit>(form, "DETot"), S("04/03/2027"));
    ASSERT_TRUE(verwerken->isEnabled());
    verwerken->click();
    EXPECT_EQ(L(FDialogs.Texts()), L(QStringList{S("De codes werden verwijderd.")}));
    FDialogs.Clear();
    // Deleting "D" on 4 March cuts the range of 3 to 5 March into the days around it and removes
    // the single morning of the 4th. One row more and one less leaves seven again.
    EXPECT_EQ(L(Afwezigheden()), L((QStringList{S("2027-03-01/2-2027-03-02/2 Z griep"), S("2027-03-03/1-2027-03-03/2 D griep"),
                                           S("2027-03-05/1-2027-03-05/2 D griep"), S("2027-03-05/2-2027-03-05/2 D griep"),
                                           S("2027-03-06/1-2027-03-08/2 Z griep"), S("2027-03-06/1-2027-03-10/1 Z griep"),
                                           S("2027-04-01/1-2027-04-01/2 Z griep")})));

    // Back to converting: the target stays empty, so nothing can run.
    Child<QRadioButton>(form, "RBOmzetten")->click();
    EXPECT_TRUE(Child<TQumoCustomLookupEdit>(form, "LENaarCode")->isEnabled());
    EXPECT_EQ(Child<TQumoCustomLookupEdit>(form, "LENaarCode")->GetLookupID(), -1);
    EXPECT_FALSE(verwerken->isEnabled());

    // Another institution brings its own codes.
    Child<TQumoLookupEdit>(form, "LEInstelling")->SetLookupID(1);
    auto* codes = dynamic_cast<TQumoClientDataSet*>(form->MainDataSet());
    ASSERT_TRUE(codes->Active());
    EXPECT_TRUE(codes->Locate(S("AC_CODE"), S("P")));
    // "B" is a code of Sint-Michiels, so not finding it shows that the list was replaced by that
    // of the other institution and not added to.
    EXPECT_FALSE(codes->Locate(S("AC_CODE"), S("B")));
}

TEST_F(CodeOmzettenTest, CodesOfAnotherInstitutionAreRefusedAndNothingChanges)
{
    Absence(90001, cCodeZ, "2027-03-01", 1, "2027-03-02", 2);
    // Taken before the jobs run; the check at the end confirms that the test started from one
    // unsplit range of two days.
    const QStringList voor = Afwezigheden();
    // De Zonnebloem's "Z" (1) as the target, then as the code to replace.
    EXPECT_ANY_THROW(
        FServer.Session()->ExecuteJob(119, -1, QVariantList{cSintMichiels, QDate(2027, 3, 1), QDate(2027, 3, 1), cCodeZ, 1}));
    EXPECT_ANY_THROW(
        FServer.Session()->ExecuteJob(119, -1, QVariantList{cSintMichiels, QDate(2027, 3, 1), QDate(2027, 3, 1), 1, -1}));
    // Reversed dates mean the same period.
    FServer.Session()->ExecuteJob(119, -1, QVariantList{cSintMichiels, QDate(2027, 3, 3), QDate(2027, 3, 2), cCodeZ, cCodeD});
    EXPECT_EQ(L(voor), L(QStringList{S("2027-03-01/1-2027-03-02/2 Z griep")}));
    // The reversed dates, 3 and 2 March, convert 2 March. That 1 March is still "Z" also proves
    // that the two refused jobs, which aimed at that day, changed nothing.
    EXPECT_EQ(L(Afwezigheden()), L((QStringList{S("2027-03-01/1-2027-03-01/2 Z griep"), S("2027-03-02/1-2027-03-02/2 D griep")})));
}

TEST_F(CodeOmzettenTest, EachGroupJobNeedsTheEditRightOfItsScreen)
{
    Absence(90001, cCodeZ, "2027-03-01", 1, "2027-03-01", 2);
    // The order is institution, from, to, code to replace, target, and a target of -1 deletes. The
    // same data go to both users, so the difference in outcome comes from their rights alone.
    const QVariant omzetten = Serverjobs::CreateJobData({cSintMichiels, QDate(2027, 3, 1), QDate(2027, 3, 1), cCodeZ, -1});
    // This user has value 1 for the three screens and is refused by all three jobs; the second
    // user has 15 and is let through for the two jobs tried.
    FServer.CreateUser(S("lezer"), {{S("TCodeOmzettenForm"), 1}, {S("TAfwezigInGroepForm"), 1}, {S("TAfwImportForm"), 1}});
    const auto lezer = FServer.Login(S("lezer"));
    EXPECT_ANY_THROW(Serverjobs::ExecuteJob(*lezer, 119, -1, omzetten));
    EXPECT_ANY_THROW(Serverjobs::ExecuteJob(*lezer, 65, 129001, Serverjobs::CreateJobData({1, QDate(2027, 3, 1), 0, cCodeZ})));
    EXPECT_ANY_THROW(Serverjobs::PrepareJob(*lezer, 17, 129002, Serverjobs::CreateJobData({-1, QDate(2027, 3, 1), 0, S("13")})));
    // Checked before the second user starts: the refused deletion must have left the absence in
    // place, or the empty list at the end would prove nothing.
    EXPECT_EQ(L(Afwezigheden()), L({S("2027-03-01/1-2027-03-01/2 Z griep")}));

    FServer.CreateUser(S("secretariaat"), {{S("TCodeOmzettenForm"), 15}, {S("TAfwImportForm"), 15}});
    const auto secretariaat = FServer.Login(S("secretariaat"));
    EXPECT_NO_THROW(Serverjobs::PrepareJob(*secretariaat, 17, 129003,
                                           Serverjobs::CreateJobData({-1, QDate(2027, 3, 1), 0, S("13")})));
    EXPECT_NO_THROW(Serverjobs::ExecuteJob(*secretariaat, 119, -1, omzetten));
    EXPECT_EQ(L(Afwezigheden()), L({}));
}
