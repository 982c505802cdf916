// The class-wise re-enrolment opened from its menu entry beside the
// institutions list on the demo school with a fixture of a class of the
// school year 2025: the four steps, the enrolments made or stretched, the
// amounts due, options and course lines the server then holds; and its
// rules.

#include "Dkofixture.h"
#include "Dkoklassikaalregels.h"
#include "Frmdkoklassikaalinschrijven.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using namespace Dkoklassikaalregels;

constexpr int cKunstacademie = 7702;

// --- the rules ---------------------------------------------------------------------------

TEST(Dkoklassikaalregels, TheYear2017TwoSubjectsAndTheClassCapacity)
{
    EXPECT_EQ(Weigering(2017), S("Klassikaal inschrijven van schooljaar 2017 naar schooljaar 2018 is niet voorzien"));
    EXPECT_EQ(Weigering(2025), QString());
    EXPECT_TRUE(KlasKiesbaar(1));
    EXPECT_FALSE(KlasKiesbaar(2));
    EXPECT_EQ(CapaciteitFout(3, 20, 18),
              S("Kan geen 3 leerlingen inschrijven.\r\nHet maximum aantal leerlingen voor de klas is 20, en er zijn "
                "reeds 18 leerlingen ingeschreven."));
    EXPECT_EQ(CapaciteitFout(2, 20, 18), QString());
    EXPECT_EQ(CapaciteitFout(300, 0, 18), QString());
}

TEST(Dkoklassikaalregels, TheFiltersOfThePupilsAndOfTheNextGradeAndYear)
{
    EXPECT_EQ(GraadLeerjaarFilter(5, 7), S("(AG_DKOGRAAD_FKP=5) AND (AG_LEERJAAR_FKP=7)"));
    EXPECT_EQ(AdmGroepFilter(9), S("(AG_ID=9)"));
    EXPECT_EQ(SelectieFilter({3, 5}), S("(DKB_ID IN (3,5))"));
    const QList<TCode> graden{{1, S("1"), S("L")}, {2, S("2"), S("M")}, {3, S("2"), S("m")}, {4, S("4"), S("S")}};
    const QList<TCode> jaren{{11, S("1"), {}}, {12, S("2"), {}}, {16, S("6"), {}}};
    // Within the grade: the next year.
    EXPECT_EQ(VolgendeGraadLeerjaarFilter(graden, jaren, 1, 11, 1, 1),
              S("(AG_DKOGRAAD_FKP IN (1) AND (AG_LEERJAAR_FKP=12))"));
    // Past the grade's last year (music has 4 years in the lower grade
    // only in the visual arts table; here domain 3 grade 2 has none, so
    // L's fourth year of the visual arts moves to M, both letters' cases).
    EXPECT_EQ(VolgendeGraadLeerjaarFilter(graden, {{11, S("1"), {}}, {14, S("4"), {}}}, 1, 14, 1, 1),
              S("(AG_DKOGRAAD_FKP IN (2, 3) AND (AG_LEERJAAR_FKP=11))"));
    // No successor: no filter, every group is shown.
    EXPECT_EQ(VolgendeGraadLeerjaarFilter(graden, jaren, 4, 16, 1, 1), QString());
}

TEST(Dkoklassikaalregels, TheOfficialFeeRuleAndTheAmountsItAdds)
{
    const TOptie nieuw{S("3"), false, true, false, QString()};
    EXPECT_TRUE(NeedBetaling({nieuw}, S("3")).Nodig);
    // A new option with financing "01" sets the flag.
    EXPECT_TRUE(NeedBetaling({TOptie{S("3"), false, true, false, S("01")}}, S("3")).Nodig);
    // Besides an official option with "01" the new one is the only unfunded
    // one: needed; besides one with another code there are two: not needed.
    EXPECT_TRUE(NeedBetaling({TOptie{S("3"), false, false, false, S("01")}, nieuw}, S("3")).Nodig);
    EXPECT_FALSE(NeedBetaling({TOptie{S("3"), false, false, false, S("02")}, nieuw}, S("3")).Nodig);
    // Another domain does not count; a temporary project is counted apart.
    const TBetaalNood nood = NeedBetaling({TOptie{S("3"), false, false, true, S("02")}, nieuw}, S("3"));
    EXPECT_EQ(nood.Tijdelijk, 1);
    EXPECT_EQ(NeedBetaling({TOptie{S("2"), false, true, false, QString()}}, S("3")).Nodig, false);

    const Currency tien(10), vijf(5);
    const auto soorten = [](const QList<TBedrag>& bedragen) {
        QList<int> types;
        for (const TBedrag& b : bedragen)
            types << b.Type;
        return types;
    };
    EXPECT_TRUE(TeBetalenBedragen({}, {}, {}, TBetaalNood{true, 0}).isEmpty());
    EXPECT_EQ(soorten(TeBetalenBedragen(tien, vijf, {}, TBetaalNood{true, 0})), (QList<int>{0, 1}));
    EXPECT_EQ(soorten(TeBetalenBedragen(tien, {}, {}, TBetaalNood{true, 1})), (QList<int>{4}));
    EXPECT_EQ(soorten(TeBetalenBedragen(tien, {}, vijf, TBetaalNood{false, 0})), (QList<int>{1}));
    EXPECT_EQ(TeBetalenBedragen(tien, vijf, vijf, TBetaalNood{true, 0}).last().Bedrag, Currency(10));
}

// --- the screen --------------------------------------------------------------------------

class DkoklassikaalTest : public TModuleTest
{
protected:
    DkoklassikaalTest() : TModuleTest("DkoklassikaalTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 5, 20), QTime(9, 0));
        ASSERT_TRUE(Dkofixture::Laad("dkoklassikaal.sql", [this](const QString& sql) { Exec(sql); }));
        LoadModule("artscourses");
    }

    void TearDown() override
    {
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        TModuleTest::TearDown();
    }

    TDKOKlassikaalInschrijven* Open()
    {
        auto* form = OpenFromMenu<TDKOKlassikaalInschrijven>();
        if (!form)
            return nullptr;
        auto* instellingen = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(instellingen, nullptr);
        if (instellingen)
            EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cKunstacademie));
        form->SetMasterBrowser(form->MasterBrowserSource());
        return form;
    }

    // Steps 1 and 2: the class and its pupils, all checked (or those with
    // the course lines given).
    static void KiesKlasEnLeerlingen(TDKOKlassikaalInschrijven& form, int klas, const QList<int>& lijnen = {})
    {
        ASSERT_TRUE(form.CDSKlassen()->Locate(S("KL_ID"), klas));
        ASSERT_TRUE(form.BVolgende()->isEnabled());
        form.BVolgende()->click();
        ASSERT_EQ(form.Stap(), TDKOKlassikaalInschrijven::stLeerlingen);
        if (lijnen.isEmpty()) {
            form.BAlles()->click();
        } else {
            for (const int lijn : lijnen)
                form.Selectie().Add(lijn);
        }
    }

    QStringList Regels(const QString& sql) { return Rows(sql); }
};

TEST_F(DkoklassikaalTest, TheYear2017IsRefusedWhenTheScreenOpens)
{
    Adminprefs::WerkDatum() = QDateTime(QDate(2018, 3, 1), QTime(9, 0));
    TQumoForm* form = nullptr;
    Qumodlg::RunAction([&] { form = Mgrdock::NewQumoForm(nullptr, TDKOKlassikaalInschrijven::StaticClassName()); });
    EXPECT_EQ(FDialogs.Last().Text, S("Klassikaal inschrijven van schooljaar 2017 naar schooljaar 2018 is niet voorzien"));
    delete form;
}

TEST_F(DkoklassikaalTest, FivePupilsOfWhomOneFailsAreEnrolledIntoTheNextYear)
{
    TDKOKlassikaalInschrijven* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Klassikaal inschrijven"));
    EXPECT_EQ(form->LTitel()->text(), S("Stap 1 : Keuze klas"));
    EXPECT_FALSE(form->BVorige()->isEnabled());
    // A class with two subjects cannot be chosen.
    ASSERT_TRUE(form->CDSKlassen()->Locate(S("KL_ID"), 32102));
    EXPECT_FALSE(form->BVolgende()->isEnabled());

    KiesKlasEnLeerlingen(*form, 32101);
    EXPECT_EQ(form->LTitel()->text(), S("Stap 2 : Keuze leerlingen"));
    EXPECT_EQ(form->CDSLeerlingen()->RecordCount(), 5);
    EXPECT_EQ(form->CBGraadLeerjaar()->count(), 1);
    EXPECT_EQ(form->CBGraadLeerjaar()->itemText(0), S("L1"));
    EXPECT_EQ(form->CBAdmGroep()->itemText(0), S("KL-L1 Muziek lagere graad eerste jaar"));
    EXPECT_EQ(form->Selectie().Count(), 5);
    // The grade and year filter: the groups of the next year only.
    form->CBGraadLeerjaar()->setCurrentIndex(0);
    emit form->CBGraadLeerjaar()->activated(0);
    EXPECT_EQ(form->Selectie().Count(), 0);
    form->BAlles()->click();
    ASSERT_EQ(form->Selectie().Count(), 5);
    form->BVolgende()->click();
    ASSERT_EQ(form->Stap(), TDKOKlassikaalInschrijven::stDoelklas);
    QStringList groepen;
    for (TDataSet& g = *form->CDSAdmGroepen(); !g.Eof(); g.Next())
        groepen << g.FieldByName(S("AG_CODE"))->AsString();
    EXPECT_EQ(groepen, (QStringList{S("KL-L2"), S("KL-PRJ"), S("KL-X2")}));

    // A domain code that is no number is refused.
    Qumodlg::RunAction([form] { form->KiesDoelGroep(32103); });
    EXPECT_EQ(FDialogs.Last().Text, S("Domein \"X\" is geen herkend domein."));
    form->KiesDoelGroep(32102);
    // The classes of the second year of the lower grade; the full one
    // refuses five pupils.
    QStringList klassen;
    for (TDataSet& k = *form->CDSDoelKlas(); !k.Eof(); k.Next())
        klassen << k.FieldByName(S("KL_CODE"))->AsString();
    EXPECT_EQ(klassen, (QStringList{S("KL-VOL"), S("KL-DOEL")}));
    Qumodlg::RunAction([form] { form->KiesDoelKlas(32104); });
    EXPECT_EQ(FDialogs.Last().Text,
              S("Kan geen 5 leerlingen inschrijven.\r\nHet maximum aantal leerlingen voor de klas is 1, en er zijn "
                "reeds 0 leerlingen ingeschreven."));
    EXPECT_FALSE(form->BVolgende()->isEnabled());
    form->KiesDoelKlas(32103);
    ASSERT_TRUE(form->BVolgende()->isEnabled());

    form->BVolgende()->click();
    ASSERT_EQ(form->Stap(), TDKOKlassikaalInschrijven::stVerwerking) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(form->LResultaat()->text(), S("5 leerlingen ingeschreven, 1 fouten."));
    ASSERT_EQ(form->Results().size(), 1);
    EXPECT_TRUE(form->Results().value(32104).startsWith(S("Fout bij het inschrijven: ")))
        << form->Results().value(32104).toStdString();
    EXPECT_TRUE(form->RBNieuweKlas()->isChecked());

    // The enrolments of the next year: made for 15 and 19 (19 without a
    // register number), 16's unchanged, 17's moved back to 1 September.
    EXPECT_EQ(Regels(S("SELECT IU_LEERLING_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, COALESCE(IU_STAMBOEKNUMMER, '') "
                       "FROM INUIT WHERE IU_SCHOOL_FK = 7702 AND IU_LEERLING_FK BETWEEN 15 AND 19 "
                       "AND IU_DATUMUITSCHRIJVING = '2027-06-30' ORDER BY IU_LEERLING_FK")),
              (QStringList{S("15|2026-09-01|2027-06-30|2500015"), S("16|2025-09-01|2027-06-30|2500016"),
                           S("17|2026-09-01|2027-06-30|2500017"), S("18|2026-09-01|2027-06-30|2500018"),
                           S("19|2026-09-01|2027-06-30|")}));
    // The fee: official for the new option, an experiment fee for 17 with
    // his temporary project; none for 16, whose enrolment (running on into
    // the new year) already holds an option of the domain that was paid,
    // and none for 18, whose enrolment lacks its arts-school part.
    EXPECT_EQ(Regels(S("SELECT IU_LEERLING_FK, DKT_TYPE FROM DKOTEBETALEN JOIN DKOINUIT ON DIU_ID = DKT_DKOINUIT_FK "
                       "JOIN INUIT ON IU_ID = DIU_INUIT_FK WHERE IU_LEERLING_FK BETWEEN 15 AND 19 "
                       "AND DKT_TYPE IN (0, 4) ORDER BY IU_LEERLING_FK, DKT_TYPE")),
              (QStringList{S("15|0"), S("17|4"), S("19|0")}));
    EXPECT_EQ(Value(S("SELECT DKT_BEDRAG FROM DKOTEBETALEN JOIN DKOINUIT ON DIU_ID = DKT_DKOINUIT_FK "
                      "JOIN INUIT ON IU_ID = DIU_INUIT_FK WHERE IU_LEERLING_FK = 15 AND DKT_TYPE = 0"))
                  .toLongLong(),
              1040000);
    const auto opties = [this] {
        return Regels(S("SELECT IU_LEERLING_FK, DKV_ADMGROEP_FK FROM DKOVERIFICATIE JOIN INUIT ON IU_ID = DKV_INUIT_FK "
                        "WHERE DKV_ADMGROEP_FK = 32102 ORDER BY IU_LEERLING_FK"));
    };
    const auto lijnen = [this] {
        return Regels(S("SELECT IU_LEERLING_FK, DKB_VAN, DKB_TOT, DKB_LEERKRACHT_FK, DKB_VESTIGINGSPLAATS_FK, DKB_MAXLERAAR, "
                        "DKB_MAXJURY FROM DKOLOOPBAAN JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK "
                        "JOIN INUIT ON IU_ID = DKV_INUIT_FK WHERE DKB_KLAS_FK = 32103 ORDER BY IU_LEERLING_FK"));
    };
    EXPECT_EQ(opties(), (QStringList{S("15|32102"), S("16|32102"), S("17|32102"), S("19|32102")}));
    EXPECT_EQ(lijnen(), (QStringList{S("15|2026-09-01|2027-06-30|4|7703|80|40"), S("16|2026-09-01|2027-06-30|4|7703|80|40"),
                                     S("17|2026-09-01|2027-06-30|4|7703|80|40"), S("19|2026-09-01|2027-06-30|4|7703|80|40")}));

    // The same pupils again into the same class: nothing is added twice.
    form->RBTweedeKlas()->setChecked(true);
    form->BVolgende()->click();
    ASSERT_EQ(form->Stap(), TDKOKlassikaalInschrijven::stDoelklas);
    form->KiesDoelGroep(32102);
    form->KiesDoelKlas(32103);
    form->BVolgende()->click();
    ASSERT_EQ(form->Stap(), TDKOKlassikaalInschrijven::stVerwerking);
    EXPECT_EQ(opties().size(), 4);
    EXPECT_EQ(lijnen().size(), 4);

    // Marking the class processed.
    form->RBNieuweKlas()->setChecked(true);
    ASSERT_TRUE(form->CBAfgewerkt()->isEnabled());
    form->CBAfgewerkt()->setChecked(true);
    form->BVolgende()->click();
    EXPECT_EQ(form->Stap(), TDKOKlassikaalInschrijven::stKlassen);
    EXPECT_EQ(Value(S("SELECT KL_OVERGEZET FROM KLAS WHERE KL_ID = 32101")).toString(), S("+"));
}

TEST_F(DkoklassikaalTest, PupilsWithoutASuccessorSeeEveryGroup)
{
    TDKOKlassikaalInschrijven* form = Open();
    ASSERT_NE(form, nullptr);
    KiesKlasEnLeerlingen(*form, 32105);
    form->CBGraadLeerjaar()->setCurrentIndex(0);
    emit form->CBGraadLeerjaar()->activated(0);
    form->BAlles()->click();
    form->BVolgende()->click();
    ASSERT_EQ(form->Stap(), TDKOKlassikaalInschrijven::stDoelklas) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(form->CDSAdmGroepen()->RecordCount(),
              Value(S("SELECT COUNT(*) FROM INGADMGROEP WHERE IAG_INSTELLING_FK = 7702")).toInt());
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
}

// On the demo school itself, on its work date: Ella's Saturday piano class of
// 2026 goes on to the second year of the second grade in 2027, with the fee
// of 2027.
class DkoklassikaalDemoTest : public TModuleTest
{
protected:
    DkoklassikaalDemoTest() : TModuleTest("DkoklassikaalDemoTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("artscourses");
    }

    void TearDown() override
    {
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        TModuleTest::TearDown();
    }
};

TEST_F(DkoklassikaalDemoTest, TheDemosPianoClassIsReEnrolledIntoNextYear)
{
    auto* form = OpenFromMenu<TDKOKlassikaalInschrijven>();
    ASSERT_NE(form, nullptr);
    auto* instellingen = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(instellingen, nullptr);
    ASSERT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cKunstacademie));
    form->SetMasterBrowser(form->MasterBrowserSource());

    ASSERT_TRUE(form->CDSKlassen()->Locate(S("KL_ID"), 30503)) << FDialogs.Texts().join(u'|').toStdString();
    ASSERT_TRUE(form->BVolgende()->isEnabled());
    form->BVolgende()->click();
    ASSERT_EQ(form->Stap(), TDKOKlassikaalInschrijven::stLeerlingen);
    form->BAlles()->click();
    ASSERT_EQ(form->Selectie().Count(), 1);
    EXPECT_EQ(form->CDSLeerlingen()->FieldByName(S("LL_VOORNAAM"))->AsString(), S("Ella"));
    form->BVolgende()->click();
    ASSERT_EQ(form->Stap(), TDKOKlassikaalInschrijven::stDoelklas) << FDialogs.Texts().join(u'|').toStdString();
    form->KiesDoelGroep(32121);
    ASSERT_TRUE(form->CDSDoelKlas()->Locate(S("KL_ID"), 32121));
    form->KiesDoelKlas(32121);
    ASSERT_TRUE(form->BVolgende()->isEnabled()) << FDialogs.Texts().join(u'|').toStdString();
    form->BVolgende()->click();
    ASSERT_EQ(form->Stap(), TDKOKlassikaalInschrijven::stVerwerking) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(form->LResultaat()->text(), S("1 leerlingen ingeschreven, 0 fouten."))
        << form->Results().values().join(u'|').toStdString();

    // Her enrolment of 2027 with the youth fee of 2027 and its extra, the option of the
    // next year and its line in the class of 2027.
    EXPECT_EQ(Rows(S("SELECT IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, IU_STAMBOEKNUMMER FROM INUIT "
                     "WHERE IU_LEERLING_FK = 13 AND IU_SCHOOL_FK = 7702 AND IU_DATUMINSCHRIJVING > '2027-01-01'")),
              QStringList{S("2027-09-01|2028-06-30|2600001")});
    EXPECT_EQ(Rows(S("SELECT DKT_TYPE, DKT_BEDRAG FROM DKOTEBETALEN JOIN DKOINUIT ON DIU_ID = DKT_DKOINUIT_FK "
                     "JOIN INUIT ON IU_ID = DIU_INUIT_FK WHERE IU_LEERLING_FK = 13 "
                     "AND IU_DATUMINSCHRIJVING > '2027-01-01'")),
              (QStringList{S("0|1060000"), S("1|350000")}));
    EXPECT_EQ(Rows(S("SELECT DKV_ADMGROEP_FK, DKB_VAN, DKB_TOT, DKB_INGERICHTVAK_FK FROM DKOLOOPBAAN "
                     "JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK WHERE DKB_KLAS_FK = 32121")),
              QStringList{S("32121|2027-09-01|2028-06-30|7701")});
}

} // namespace
