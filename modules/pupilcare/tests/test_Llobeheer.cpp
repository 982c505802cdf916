// The bulk management of interventions and guidance records: its rules
// alone, and the management screen opened from its menu entry on the demo
// school with a few old records of its own.

#include "Frmllobeheer.h"
#include "Frmllobeheerperll.h"
#include "Llobeheerregels.h"
#include "Pupilcaretest.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "db/Serverjobs.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

namespace {

TEST(LlobeheerregelsTest, TheDefaultPeriodIsTheTwoSchoolYearsBeforeTheCurrentOne)
{
    // On 15/10/2024 school year 2024-2025 is running, so the two before it span 01/09/2022 to
    // 30/06/2024. On 15/07/2024 the summer still counts as part of 2023-2024, which moves the
    // whole period back a year, to 01/09/2021 up to 30/06/2023.
    const struct
    {
        QDate Werkdatum, Van, Tot;
    } gevallen[] = {
        {QDate(2024, 10, 15), QDate(2022, 9, 1), QDate(2024, 6, 30)},
        {QDate(2024, 7, 15), QDate(2021, 9, 1), QDate(2023, 6, 30)},
    };
    for (const auto& geval : gevallen) {
        const Llobeheerregels::TPeriode periode = Llobeheerregels::StandaardPeriode(geval.Werkdatum);
        EXPECT_EQ(periode.Van, geval.Van) << geval.Werkdatum.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(periode.Tot, geval.Tot) << geval.Werkdatum.toString(Qt::ISODate).toStdString();
    }
}

TEST(LlobeheerregelsTest, ARunNeedsAChoiceAndForALevelActionALevelAboveTheBound)
{
    // Action -1 is no choice and action 0 needs no level, so it passes even with level -1. The
    // other actions need a level strictly above the bound: level 0 passes with bound -1 and fails
    // with bound 0. Both bounds matter, as the management screen accepts level 0 and the wizard
    // per pupil refuses it.
    const struct
    {
        bool Gekozen;
        int Actie, Niveau, Ondergrens;
        bool Kan;
    } gevallen[] = {
        {false, 0, 999, -1, false}, {true, -1, 999, -1, false}, {true, 0, -1, -1, true},
        {true, 1, 0, -1, true},     {true, 1, -1, -1, false},   {true, 1, 0, 0, false},
        {true, 6, 1, 0, true},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(Llobeheerregels::KanUitvoeren(g.Gekozen, g.Actie, g.Niveau, g.Ondergrens), g.Kan)
            << g.Gekozen << " " << g.Actie << " " << g.Niveau << " " << g.Ondergrens;
}

TEST(LlobeheerregelsTest, ListsQuestionAndDates)
{
    EXPECT_EQ(Llobeheerregels::ActiesBeheer(false), QStringList{S("Verwijderen")});
    // With levels in use there are six actions; without them deleting is the one that remains.
    EXPECT_EQ(Llobeheerregels::ActiesBeheer(true).size(), 6);
    EXPECT_EQ(Llobeheerregels::ActiesPerLeerling(true).last(), S("Vertrouwelijkheidsniveau verlagen met (-)"));
    // Four different numbers, so that two swapped counts show up in the text.
    EXPECT_EQ(Llobeheerregels::Bevestiging(1, 2, 3, 4),
              S("Interventies te verwijderen: 1,  bijwerken: 2\nBegeleidingen te verwijderen: 3,  bijwerken: 4\n \n"
                "Data verwerken?"));
    // The choices are sent as two parallel lists in which equal positions form a pair. The type is
    // repeated for each of its subtypes and -1 means without subtype: {3,5}, {3,-1}, {4,-1} become
    // "3,3,4" and "5,-1,-1". Removing duplicates from one list would break the pairing.
    const QList<Llobeheerregels::TTypeKeuze> keuzes{{3, 5}, {3, -1}, {4, -1}};
    EXPECT_EQ(Llobeheerregels::TypeIds(keuzes), S("3,3,4"));
    EXPECT_EQ(Llobeheerregels::SubtypeIds(keuzes), S("5,-1,-1"));
    const QDate a(2024, 1, 1), b(2024, 6, 1);
    // The to date becomes the later of the two dates and the from date the earlier, so leaving
    // either field cannot result in a period that ends before it starts.
    EXPECT_EQ(Llobeheerregels::TotNaVerlaten(b, a), b);
    EXPECT_EQ(Llobeheerregels::TotNaVerlaten(a, b), b);
    EXPECT_EQ(Llobeheerregels::VanNaVerlaten(b, a), a);
    // An empty to date becomes a date far ahead, so the job still receives a closed period without
    // an actual upper limit.
    EXPECT_EQ(Llobeheerregels::TotVoorJob(QDate()), QDate(2999, 12, 31));
    EXPECT_EQ(Llobeheerregels::TotVoorJob(b), b);
}

class LlobeheerTest : public TPupilcareTest
{
protected:
    LlobeheerTest() : TPupilcareTest("LlobeheerTest") {}

    void SetUp() override
    {
        TPupilcareTest::SetUp();
        // Has to be set before a form opens, because the default period is derived from it:
        // 01/09/2022 to 30/06/2024. The records below are dated around that period.
        Adminprefs::WerkDatum() = QDateTime(QDate(2024, 10, 15), QTime(9, 0));
        // Lotte's old records: guidance LEER with subtype REMED and without
        // subtype, SOCEMO without, and interventions GESPREK (one under the
        // first guidance) and OUDERS.
        Exec(S("INSERT INTO LEERLINGBEGELEIDING (BG_ID, BG_LEERLING_FK, BG_SCHOOL_FK, BG_TYPE_FK, BG_SUBTYPE_FK, BG_DATUM, "
               "BG_NIVEAU, BG_READONLY) VALUES (34501, 1, 1, 3, 5, '2023-02-01', 1, 1), "
               "(34502, 1, 1, 3, NULL, '2023-03-01', 1, 1), (34503, 1, 1, 4, NULL, '2023-04-01', 2, 2)"));
        // 34511 hangs under guidance 34501, so it has to go when that one is deleted. 34513 dates
        // from 2021 and falls outside the default period. Ids above 34500 let the queries keep
        // these records apart from those of the demo school.
        Exec(S("INSERT INTO LEERLINGINTERVENTIE (LI_ID, LI_LEERLING_FK, LI_SCHOOL_FK, LI_TYPE_FK, LI_BEGELEIDING_FK, LI_DATUM, "
               "LI_NIVEAU, LI_READONLY) VALUES (34511, 1, 1, 1, 34501, '2023-02-02', 1, 1), "
               "(34512, 1, 1, 2, NULL, '2023-05-01', 1, 1), (34513, 1, 1, 1, NULL, '2021-05-01', 1, 1)"));
    }

    TLLOBeheerIntBegForm* Open() { return OpenFromMenu<TLLOBeheerIntBegForm>(); }

    // Searches the whole tree and returns the first item with this code in column 0. ADD_FAILURE
    // marks the test as failed without leaving it, hence the null that follows.
    static QTreeWidgetItem* Node(QTreeWidget* tree, const QString& code)
    {
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->text(0) == code)
                return *it;
        ADD_FAILURE() << code.toStdString();
        return nullptr;
    }

    // Looks at direct children only. "Zonder" occurs under every guidance type, so a search of the
    // whole tree would stop at the first one instead of the one under this parent.
    static QTreeWidgetItem* Child(QTreeWidgetItem* parent, const QString& code)
    {
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->child(i)->text(0) == code)
                return parent->child(i);
        ADD_FAILURE() << code.toStdString();
        return nullptr;
    }

    // The screen empties this choice after a run and after a refused question, so a test has to
    // call this again before each further click on the execute button.
    static void Actie(TLLOBeheerIntBegForm* form, int index) { Control<QComboBox>(form, "CBActie")->setCurrentIndex(index); }

    QStringList Ids(const char* sql) { return Rows(S(sql)); }
};

TEST_F(LlobeheerTest, TheScreenOpensOnTheTwoSchoolYearsBeforeTheWorkDate)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Control<TQumoDBDateEdit>(form, "EVan")->Date(), QDate(2022, 9, 1));
    EXPECT_EQ(Control<TQumoDBDateEdit>(form, "ETot")->Date(), QDate(2024, 6, 30));
    // The period of pupils last unregistered needs an institution.
    auto* uitgeschreven = Control<QRadioButton>(form, "RBUitgeschreven");
    EXPECT_FALSE(uitgeschreven->isEnabled());
    auto* instelling = Control<TQumoLookupEdit>(form, "LEInstelling");
    instelling->SetLookupID(1);
    EXPECT_TRUE(uitgeschreven->isEnabled());
    uitgeschreven->setChecked(true);
    // Clearing the institution disables the option while it is chosen, so the choice must move to
    // RBAlle; otherwise an option that no longer applies would stay selected.
    instelling->SetLookupID(-1);
    EXPECT_FALSE(uitgeschreven->isEnabled());
    EXPECT_TRUE(Control<QRadioButton>(form, "RBAlle")->isChecked());
    // Every guidance type lists its subtypes and "Zonder subtype".
    auto* begeleiding = Control<QTreeWidget>(form, "TVBegeleiding");
    QTreeWidgetItem* leer = Node(begeleiding, S("LEER"));
    ASSERT_NE(leer, nullptr);
    QStringList kinderen;
    for (int i = 0; i < leer->childCount(); ++i)
        kinderen << leer->child(i)->text(0);
    EXPECT_EQ(kinderen, (QStringList{S("REMED"), S("STUDIE"), S("Zonder")}));
    // The one child is "Zonder subtype", which is there even for a type without subtypes of its
    // own.
    EXPECT_EQ(Node(begeleiding, S("SOCEMO"))->childCount(), 1);
}

TEST_F(LlobeheerTest, ACheckedGuidanceTypeSendsEveryPairAndTheAnswerDecides)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // The screen starts on interventions: a later test ticks in the intervention tree without
    // touching a radio button.
    Control<QRadioButton>(form, "RBBegeleiding")->setChecked(true);
    auto* tree = Control<QTreeWidget>(form, "TVBegeleiding");
    auto* uitvoeren = Control<QPushButton>(form, "BUitvoeren");
    EXPECT_FALSE(uitvoeren->isEnabled());
    // A ticked type is not enough: the button stays disabled until an action is chosen as well.
    Node(tree, S("LEER"))->setCheckState(0, Qt::Checked);
    EXPECT_FALSE(uitvoeren->isEnabled());
    Actie(form, 0);
    // isVisibleTo asks whether the control would show if the form did, so the result does not
    // depend on the form being on screen. Deleting needs no level, so the box is hidden.
    EXPECT_FALSE(Control<QSpinBox>(form, "SENiveau")->isVisibleTo(form));
    ASSERT_TRUE(uitvoeren->isEnabled());

    // "Nee": nothing changes, the action list has no choice again.
    FDialogs.ExpectQuestion(mrNo, S("Data verwerken?"));
    uitvoeren->click();
    // Ticking LEER ticks its three children, and each gives a pair: 3/5 for REMED, 3/6 for STUDIE
    // and 3/-1 for no subtype.
    EXPECT_EQ(form->TypeIds(), S("3,3,3"));
    EXPECT_EQ(form->SubtypeIds(), S("5,6,-1"));
    // The two guidance records are 34501 and 34502; the one intervention is 34511, counted because
    // it hangs under 34501. SOCEMO record 34503 is left out.
    EXPECT_TRUE(FDialogs.Texts().contains(
        S("Interventies te verwijderen: 1,  bijwerken: 0\nBegeleidingen te verwijderen: 2,  bijwerken: 0\n \nData verwerken?")))
        << FDialogs.Texts().join(S("|")).toStdString();
    // After "Nee" the action must be chosen again, so a second click cannot repeat the question by
    // accident.
    EXPECT_EQ(Control<QComboBox>(form, "CBActie")->currentIndex(), -1);
    EXPECT_EQ(Ids("SELECT BG_ID FROM LEERLINGBEGELEIDING WHERE BG_ID > 34500 ORDER BY BG_ID"),
              (QStringList{S("34501"), S("34502"), S("34503")}));

    // "Ja": both LEER records and the intervention under one go.
    Actie(form, 0);
    FDialogs.ExpectQuestion(mrYes, S("Data verwerken?"));
    uitvoeren->click();
    EXPECT_EQ(Ids("SELECT BG_ID FROM LEERLINGBEGELEIDING WHERE BG_ID > 34500 ORDER BY BG_ID"), QStringList{S("34503")});
    // 34512 and 34513 belong to no guidance record, so deleting guidance must leave them alone.
    EXPECT_EQ(Ids("SELECT LI_ID FROM LEERLINGINTERVENTIE WHERE LI_ID > 34500 ORDER BY LI_ID"),
              (QStringList{S("34512"), S("34513")}));
}

TEST_F(LlobeheerTest, OnlyWithoutSubtypeSendsTheTypeWithMinusOneAndLevelsRise)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Control<QRadioButton>(form, "RBBegeleiding")->setChecked(true);
    auto* tree = Control<QTreeWidget>(form, "TVBegeleiding");
    // With one child ticked just the pair 3/-1 is sent. Here -1 must select records whose subtype
    // is empty, and not stand for any subtype.
    Child(Node(tree, S("LEER")), S("Zonder"))->setCheckState(0, Qt::Checked);
    Actie(form, 2);
    auto* niveau = Control<QSpinBox>(form, "SENiveau");
    EXPECT_TRUE(niveau->isVisibleTo(form));
    EXPECT_EQ(niveau->value(), 999);
    niveau->setValue(0); // level 0 is a level here
    auto* uitvoeren = Control<QPushButton>(form, "BUitvoeren");
    ASSERT_TRUE(uitvoeren->isEnabled());
    niveau->setValue(3);
    // The expected text is a part of the question. The newline closes the number, so a count such
    // as 10 or 12 would not match.
    FDialogs.ExpectQuestion(mrYes, S("bijwerken: 1\n"));
    uitvoeren->click();
    EXPECT_EQ(form->TypeIds(), S("3"));
    EXPECT_EQ(form->SubtypeIds(), S("-1"));
    // Action 2 adds to the level: 34502 goes from 1 to 1 + 3 = 4. 34501 has a subtype and 34503
    // another type, so both keep their level.
    EXPECT_EQ(Ids("SELECT BG_ID || ':' || BG_NIVEAU FROM LEERLINGBEGELEIDING WHERE BG_ID > 34500 ORDER BY BG_ID"),
              (QStringList{S("34501:1"), S("34502:4"), S("34503:2")}));
}

TEST_F(LlobeheerTest, InterventionsInThePeriodAndNothingFound)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    auto* tree = Control<QTreeWidget>(form, "TVInterventie");
    Node(tree, S("GESPREK"))->setCheckState(0, Qt::Checked);
    Actie(form, 3);
    Control<QSpinBox>(form, "SENiveau")->setValue(4);
    // Of the two GESPREK records 34511 lies in the period and 34513, from 2021, does not, which
    // leaves one to update.
    FDialogs.ExpectQuestion(mrYes, S("Interventies te verwijderen: 0,  bijwerken: 1\n"));
    Control<QPushButton>(form, "BUitvoeren")->click();
    // Action 3 sets the read level and does not add to it: 34511 goes from 1 to 4, where adding
    // would have given 5.
    EXPECT_EQ(Ids("SELECT LI_ID || ':' || LI_READONLY FROM LEERLINGINTERVENTIE WHERE LI_ID > 34500 ORDER BY LI_ID"),
              (QStringList{S("34511:4"), S("34512:1"), S("34513:1")}));

    // A type without records in the period: no question, nothing runs.
    Node(tree, S("GESPREK"))->setCheckState(0, Qt::Unchecked);
    Node(tree, S("OBSERV"))->setCheckState(0, Qt::Checked);
    Actie(form, 0);
    Control<QPushButton>(form, "BUitvoeren")->click();
    EXPECT_EQ(FDialogs.Texts().last(), S("Geen gegevens gevonden!"));
    EXPECT_EQ(Ids("SELECT COUNT(*) FROM LEERLINGINTERVENTIE WHERE LI_ID > 34500"), QStringList{S("3")});
}

TEST_F(LlobeheerTest, WithoutLevelsOnlyDeletingIsOffered)
{
    Exec(S("UPDATE PARMTAB SET P_EXTRA = '0' WHERE P_TYPE = 'DBPAR' AND P_CODE = 'LVSNIV'"));
    // The parameters are held in memory, so the update above has no effect until they are loaded
    // again. That has to happen before the screen opens and fills its action list.
    FDM->LoadDBParams();
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    auto* acties = Control<QComboBox>(form, "CBActie");
    ASSERT_EQ(acties->count(), 1);
    EXPECT_EQ(acties->itemText(0), S("Verwijderen"));
    acties->setCurrentIndex(0);
    EXPECT_FALSE(Control<QSpinBox>(form, "SENiveau")->isVisibleTo(form));
}

TEST_F(LlobeheerTest, TheServerRefusesTheJobWithoutTheEditRightOnTheScreen)
{
    // The user may open the screen but has no edit right on it.
    FServer.CreateUser(S("lezer"), {{S("TLLOBeheerIntBegForm"), 1}});
    const auto verbinding = FServer.Login(S("lezer"));
    const int jobID = Serverjobs::GetJobID(*verbinding);
    // The array is read by position, so its order is part of the agreement with the server job. It
    // is aimed at types 3 and 4 without subtype in the period of the test records, so there are
    // records it could have touched.
    const QVariant data = Serverjobs::CreateJobData({-1, 1, 0, QDate(2022, 9, 1), QDate(2024, 6, 30), 0, 999, 0, -1,
                                                     S("3,4"), S("-1,-1"), -1});
    // Called directly, without the screen, because the server itself must refuse. The unchanged
    // count of 3 then shows that nothing was deleted before the refusal.
    EXPECT_THROW(Serverjobs::ExecuteJob(*verbinding, 282, jobID, data), EQumoError);
    EXPECT_EQ(Ids("SELECT COUNT(*) FROM LEERLINGBEGELEIDING WHERE BG_ID > 34500"), QStringList{S("3")});
}

} // namespace

namespace {

// The wizard on the demo school in November 2026: Lotte's class, and an
// intervention of Lotte and of a classmate of hers.
class LlobeheerPerLLTest : public TPupilcareTest
{
protected:
    LlobeheerPerLLTest() : TPupilcareTest("LlobeheerPerLLTest") {}

    void SetUp() override
    {
        TPupilcareTest::SetUp();
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 11, 20), QTime(9, 0));
        // The class in which the pupil is placed on the work date. The date conditions must match
        // the date set above, or the code could be that of a class from another year.
        FKlas = Value(S("SELECT KL_CODE FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
                        "JOIN KLAS ON KL_ID = KG_KLAS_FK WHERE IU_LEERLING_FK = 1 AND LB_VAN <= '2026-11-20' "
                        "AND LB_TOT >= '2026-11-20'")).toString();
        // MIN picks the same classmate on every run. It also returns a row when there is none,
        // with null, which becomes 0 and is caught by the check in the test.
        FKlasgenoot = Value(S("SELECT MIN(IU_LEERLING_FK) FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK "
                              "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK JOIN KLAS ON KL_ID = KG_KLAS_FK "
                              "WHERE KL_CODE = '%1' AND IU_LEERLING_FK <> 1 AND LB_VAN <= '2026-11-20' "
                              "AND LB_TOT >= '2026-11-20'").arg(FKlas)).toInt();
        // 34521 lies years after the work date, to show that a run without dates has no upper
        // limit. 34522 belongs to the classmate and must survive.
        Exec(S("INSERT INTO LEERLINGINTERVENTIE (LI_ID, LI_LEERLING_FK, LI_SCHOOL_FK, LI_TYPE_FK, LI_DATUM, LI_NIVEAU, LI_READONLY) "
               "VALUES (34521, 1, 1, 1, '2031-02-02', 1, 1), (34522, %1, 1, 1, '2026-02-02', 1, 1)").arg(FKlasgenoot));
    }

    // The class list belongs to an institution, so that is chosen here before the tests look at
    // the classes. A form that did not open is passed on as null for the test to report.
    TLLOBeheerIntBegPerLL* Open()
    {
        auto* form = OpenFromMenu<TLLOBeheerIntBegPerLL>();
        if (form)
            Control<TQumoLookupEdit>(form, "LEInstelling")->SetLookupID(1);
        return form;
    }

    // Ticks one row as a user would: "+" is the ticked value of J_BOOLEAN1. The post matters,
    // since an edit left open would not be part of the stored rows. A failing ASSERT ends this
    // helper and not the calling test.
    static void Vink(TQumoClientDataSet* dataSet, const char* field, const QVariant& value)
    {
        ASSERT_TRUE(dataSet->Locate(S(field), value)) << field;
        dataSet->Edit();
        dataSet->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
        dataSet->Post();
    }

    QString FKlas;
    int FKlasgenoot = 0;
};

TEST_F(LlobeheerPerLLTest, WithoutATickedClassTheWizardStaysOnTheClasses)
{
    ASSERT_FALSE(FKlas.isEmpty());
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSKlassen()->Active());
    EXPECT_GT(form->CDSKlassen()->RecordCount(), 0);
    EXPECT_GT(form->JobID(), 0);
    // Nothing has been ticked since the form opened, so the wizard must give the message and stay
    // on page 0.
    Control<QPushButton>(form, "BVolgende")->click();
    EXPECT_EQ(FDialogs.Texts().last(), S("Er zijn geen klassen geselecteerd."));
    EXPECT_EQ(form->Pagina(), 0);
}

TEST_F(LlobeheerPerLLTest, TheTickedPupilsLoseTheirInterventionsWhateverTheirDate)
{
    ASSERT_FALSE(FKlas.isEmpty());
    ASSERT_GT(FKlasgenoot, 0);
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Vink(form->CDSKlassen(), "J_SHORTTEXT1", FKlas);
    Control<QPushButton>(form, "BVolgende")->click();
    ASSERT_EQ(form->Pagina(), 1) << FDialogs.Texts().join(S("|")).toStdString();
    // Only Lotte stays ticked.
    Control<QPushButton>(form, "BSelectNiets")->click();
    // The pupils of a ticked class arrive ticked, so they are all cleared first and one is ticked
    // again. Without that the classmate would be included in the run.
    Vink(form->CDSLeerlingen(), "LL_ID", 1);
    Control<QPushButton>(form, "BVolgende")->click();
    ASSERT_EQ(form->Pagina(), 2);

    auto* uitvoeren = Control<QPushButton>(form, "BUitvoeren");
    Control<QCheckBox>(form, "CBInterventies")->setChecked(true);
    // click() and not setChecked(), because a program change of the state does not send the
    // clicked signal.
    Control<QRadioButton>(form, "RBTussen")->click();
    Control<TQumoDBDateEdit>(form, "EVan")->SetDate(QDate(2020, 1, 1));
    EXPECT_FALSE(uitvoeren->isEnabled()); // no to date yet
    Control<QRadioButton>(form, "RBGeenDatum")->click();
    EXPECT_FALSE(uitvoeren->isEnabled()); // no action yet
    auto* acties = Control<QComboBox>(form, "CBActie");
    auto* niveau = Control<QSpinBox>(form, "SENiveau");
    // Action 1 needs a level above bound 0, so 0 keeps the button disabled and 1 enables it.
    // Action 0, chosen afterwards, deletes and needs no level.
    acties->setCurrentIndex(1);
    niveau->setValue(0);
    EXPECT_FALSE(uitvoeren->isEnabled()); // level 0 is no level here
    niveau->setValue(1);
    EXPECT_TRUE(uitvoeren->isEnabled());
    acties->setCurrentIndex(0);
    ASSERT_TRUE(uitvoeren->isEnabled());
    uitvoeren->click();
    // Counts every intervention of the pupil, so 34521 from 2031 must be gone along with those of
    // the demo school. The classmate's record, from the same class, shows that the run follows the
    // ticked pupils and not the class.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGINTERVENTIE WHERE LI_LEERLING_FK = 1")).toInt(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGINTERVENTIE WHERE LI_ID = 34522")).toInt(), 1);
    // Action and date choice are both emptied after a run, so the next one starts from a fresh
    // choice.
    EXPECT_EQ(acties->currentIndex(), -1);
    EXPECT_FALSE(Control<QRadioButton>(form, "RBGeenDatum")->isChecked());
}

} // namespace
