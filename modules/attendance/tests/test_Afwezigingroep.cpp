// One code for the pupils of ticked classes at once, from the institution
// list of the entry: the class list of job 14 and the assignment of job 65,
// driven through the screen's widgets on the demo school.

#include "Moduletest.h"
#include "Typing.h"
#include "db/Qumoclientdataset.h"
#include "school/Schooljobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dockform.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"

#include <QAction>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Lists compared as one line, readable when they differ.
std::string L(const QStringList& list)
{
    return list.join(QStringLiteral(" | ")).toStdString();
}

constexpr int cSintMichiels = 2;
constexpr int cCodeZ = 6; // Sint-Michiels' "Z"
constexpr int cCodeD = 7; // Sint-Michiels' "D"

class AfwezigInGroepTest : public TModuleTest
{
protected:
    AfwezigInGroepTest() : TModuleTest("AfwezigInGroepTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("attendance");
    }

    TQumoDBForm* Open()
    {
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TAfwIngaveBrowseInstForm")));
        EXPECT_NE(lijst, nullptr);
        if (!lijst)
            return nullptr;
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), cSintMichiels));
        auto* form = dynamic_cast<TQumoDBForm*>(lijst->OpenFormLink(S("In groep")));
        EXPECT_NE(form, nullptr);
        return form;
    }

    static void Datum(TQumoDBForm* form, const char* date)
    {
        Typing::Type(form->findChild<TQumoDBDateEdit*>(S("DEDatum")), S(date));
    }

    static TQumoClientDataSet* Klassen(TQumoDBForm* form)
    {
        return dynamic_cast<TQumoClientDataSet*>(form->MainDataSet());
    }

    static QString Knop(TQumoDBForm* form) { return form->findChild<QToolButton*>(S("BActie"))->text(); }

    // The pupils (enrolments) with the code on the half of the date.
    QStringList MetCode(const char* datum, int uur, int code)
    {
        return Rows(S("SELECT AF_INUIT_FK FROM AFWEZIGHEID WHERE AF_VAN = '%1' AND AF_TOT = '%1' AND AF_VANUUR = %2 "
                      "AND AF_TOTUUR = %2 AND AF_CODE_FKP = %3 ORDER BY AF_INUIT_FK")
                        .arg(S(datum))
                        .arg(uur)
                        .arg(code));
    }

    // The enrolments in the classes on the date.
    QStringList InKlassen(const char* klassen, const char* datum)
    {
        return Rows(S("SELECT DISTINCT LB_INUIT_FK FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
                      "WHERE KG_KLAS_FK IN (%1) AND LB_VAN <= '%2' AND LB_TOT >= '%2' ORDER BY LB_INUIT_FK")
                        .arg(S(klassen), S(datum)));
    }
};

} // namespace

TEST_F(AfwezigInGroepTest, TickedClassesGetTheCodeOnTheChosenHalfAndTheListFollowsTheSchoolYear)
{
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("LL Afwezigheden ingave in groep"));
    EXPECT_EQ(form->findChild<TQumoLookupEdit*>(S("LEInstelling"))->GetLookupID(), cSintMichiels);
    EXPECT_EQ(Knop(form), S("&Voorbereiden"));
    EXPECT_FALSE(Enabled(form, "AVoorbereiden"));
    Datum(form, "15/06/2027");
    Trigger(form, "AVoorbereiden");
    ASSERT_TRUE(Klassen(form)->Active());
    EXPECT_EQ(Knop(form), S("&Toekennen"));
    EXPECT_EQ(Klassen(form)->RecordCount(), 2);
    const int klasJob = Klassen(form)->ParamByName(S("J_JOBID"))->Value().toInt();

    // Only 1A ticked: "&Toekennen" waits for a code and a part of the day.
    Trigger(form, "ASelectNone");
    ASSERT_TRUE(Klassen(form)->Locate(S("J_INTEGER1"), 6));
    Klassen(form)->Edit();
    Klassen(form)->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
    Klassen(form)->Post();
    EXPECT_FALSE(Enabled(form, "AToekennen"));
    form->findChild<TQumoCustomLookupEdit*>(S("LECode"))->SetLookupID(cCodeZ);
    EXPECT_FALSE(Enabled(form, "AToekennen"));
    form->findChild<QRadioButton*>(S("RGDeel1"))->click();
    Trigger(form, "AToekennen");
    const QStringList eersteA = InKlassen("6", "2027-06-15");
    ASSERT_FALSE(eersteA.isEmpty());
    EXPECT_EQ(L(MetCode("2027-06-15", 1, cCodeZ)), L(eersteA));
    EXPECT_TRUE(MetCode("2027-06-15", 2, cCodeZ).isEmpty());

    // Both classes, another code, the whole day: the same assignment job,
    // cleaned before it runs again.
    const QVariant jobIDs = Value(S("SELECT GEN_WAARDE FROM GENERATORS WHERE GEN_NAAM = 'GEN_JOBID'"));
    Trigger(form, "ASelectAll");
    form->findChild<TQumoCustomLookupEdit*>(S("LECode"))->SetLookupID(cCodeD);
    form->findChild<QRadioButton*>(S("RGDeel0"))->click();
    Trigger(form, "AToekennen");
    EXPECT_EQ(Value(S("SELECT GEN_WAARDE FROM GENERATORS WHERE GEN_NAAM = 'GEN_JOBID'")), jobIDs);
    EXPECT_EQ(L(MetCode("2027-06-15", 1, cCodeD)), L(InKlassen("6, 7", "2027-06-15")));
    EXPECT_EQ(L(MetCode("2027-06-15", 2, cCodeD)), L(InKlassen("6, 7", "2027-06-15")));
    EXPECT_TRUE(MetCode("2027-06-15", 1, cCodeZ).isEmpty());
    // The pupils of De Zonnebloem have nothing.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM AFWEZIGHEID WHERE AF_VAN = '2027-06-15' AND AF_INUIT_FK IN (%1)")
                        .arg(InKlassen("5", "2027-06-15").join(S(","))))
                  .toInt(),
              0);

    // Within the school year the list stays; an empty date is ignored;
    // the next school year drops it.
    Datum(form, "20/06/2027");
    EXPECT_TRUE(Klassen(form)->Active());
    Datum(form, "");
    EXPECT_TRUE(Klassen(form)->Active());
    Datum(form, "02/09/2027");
    EXPECT_FALSE(Klassen(form)->Active());
    EXPECT_EQ(Knop(form), S("&Voorbereiden"));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(klasJob)).toInt(), 0);
    EXPECT_EQ(L(FDialogs.Texts()), L(QStringList()));
    EXPECT_TRUE(form->close());
    // Both jobs were cleaned as what they are: no job is left claimed.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBEIGENAAR")).toInt(), 0);
}
