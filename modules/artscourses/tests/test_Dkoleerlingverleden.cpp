// An arts-school pupil's course history: the rules of a passed line, an
// exemption, the score and the colour of its school year, and the history
// screen the enrolment wizard's "D&KO verleden" opens on the demo school.

#include "Dkoleerlingverleden.h"
#include "Fradkoinschrijfwizardbase.h"
#include "Frmdkoinschrijfwizardnd.h"
#include "Frmdkoleerlingverleden.h"
#include "Dkofixture.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Iscolor.h"
#include "Moduletest.h"
#include "comn/Cliconf.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "widgets/Dockform.h"

#include <QAction>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

constexpr int cKunstacademie = 7702;
constexpr int cElla = 13;

TEST(Dkoleerlingverleden, APassedLineNeedsFiftyInVisualArtsAndSixtyElsewhere)
{
    struct TGeval
    {
        int Score;
        const char* Domein;
        const char* Geslaagd;
    };
    const TGeval gevallen[] = {
        {5000, "1", "+"}, {4999, "1", "-"}, {5000, "2", "-"}, {5999, "3", "-"}, {6000, "3", "+"}, {10000, "4", "+"},
        {0, "", "-"},
    };
    for (const TGeval& geval : gevallen)
        EXPECT_EQ(Dkoleerlingverleden::VakGeslaagd(geval.Score, S(geval.Domein)), S(geval.Geslaagd))
            << geval.Score << " " << geval.Domein;
    EXPECT_EQ(Dkoleerlingverleden::Vrijgesteld(S("2")), S("+"));
    EXPECT_EQ(Dkoleerlingverleden::Vrijgesteld(S("1")), S("-"));
    EXPECT_EQ(Dkoleerlingverleden::Vrijgesteld(S("3")), S("-"));
    EXPECT_DOUBLE_EQ(Dkoleerlingverleden::Score(8750), 87.5);
    // The school year of the start: 2025 is odd (colour 1), 2026 even.
    EXPECT_EQ(Dkoleerlingverleden::KleurIndex(QDate(2025, 10, 1)), 1);
    EXPECT_EQ(Dkoleerlingverleden::KleurIndex(QDate(2026, 3, 1)), 1);
    EXPECT_EQ(Dkoleerlingverleden::KleurIndex(QDate(2026, 9, 1)), 2);
}

class DkoleerlingverledenTest : public TModuleTest
{
protected:
    DkoleerlingverledenTest() : TModuleTest("DkoleerlingverledenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        // Ella's piano line scored 55.00; a line of the school year before,
        // with 52.00 and exempted.
        Exec(S("UPDATE DKOLOOPBAAN SET DKB_SCORE = 5500 WHERE DKB_ID = 14001"));
        Exec(S("INSERT INTO DKOLOOPBAAN (DKB_ID, DKB_DKOVERIFICATIE_FK, DKB_VAN, DKB_TOT, DKB_OFFICIEELVAK_FK, "
               "DKB_LEERKRACHT_FK, DKB_VRIJSTELLING_FKP, DKB_SCORE, DKB_FLAGS) "
               "VALUES (14091, 14001, '2025-09-01', '2026-06-30', 7701, 3, 7772, 5200, 0)"));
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

TEST_F(DkoleerlingverledenTest, TheWizardsHistoryButtonShowsEveryLineOfThePupil)
{
    {
        // The courses screen's colours.
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        ini.WriteInteger(S("TDKOLeerlingCursussenForm"), S("Kleur1"), 0x00FF00);
        ini.UpdateFile();
    }
    // Her two earlier years in the demo's other academy.
    ASSERT_TRUE(Dkofixture::Laad("dkoverleden.sql", [this](const QString& sql) { Exec(sql); }));
    auto* wizard = dynamic_cast<TDKOInschrijfWizardNDForm*>(
        Mgrdock::NewQumoFormWithBrowser(nullptr, TDKOInschrijfWizardNDForm::StaticClassName()));
    ASSERT_NE(wizard, nullptr);
    wizard->SetleerlingID(cElla);
    wizard->StartWizard();
    TDKOInschrijfWizardBaseFrame& w = *wizard->Wizard();
    ASSERT_TRUE(w.ADetails->isEnabled());
    w.ADetails->trigger();
    auto* verleden = dynamic_cast<TDKOLeerlingVerledenForm*>(w.VerledenForm());
    ASSERT_NE(verleden, nullptr);
    EXPECT_EQ(verleden->Caption(), S("DKO Leerling loopbanen"));
    EXPECT_FALSE(w.ADetails->isEnabled()) << "open once";
    EXPECT_TRUE(verleden->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    TQumoClientDataSet& rijen = *verleden->CDSVerleden();
    ASSERT_TRUE(rijen.Active());
    QStringList gezien;
    for (rijen.First(); !rijen.Eof(); rijen.Next())
        gezien << QStringList{rijen.FieldByName(S("DKB_ID"))->AsString(), rijen.FieldByName(S("DOMEIN"))->AsString(),
                              rijen.FieldByName(S("SCORE"))->DisplayText(),
                              rijen.FieldByName(S("VAKGESLAAGD"))->AsString(),
                              rijen.FieldByName(S("VRIJGESTELD"))->AsString(),
                              rijen.FieldByName(S("LEERKRACHT"))->AsString().isEmpty() ? S("-") : S("leerkracht")}
                      .join(u'|');
    // Music needs 60.00: neither line here passed, the older one was
    // exempted; her two years in the demo's other academy passed.
    EXPECT_EQ(gezien, (QStringList{S("18921|3|72,00|+|-|-"), S("14091|3|52,00|-|+|leerkracht"),
                                   S("18922|3|64,50|+|-|-"), S("14001|3|55,00|-|-|leerkracht")}));

    // The colours follow the school year of the start.
    EXPECT_EQ(verleden->Kleur1(), Iscolor::ColorToQColor(0x00FF00));
    EXPECT_EQ(verleden->Kleur2(), Iscolor::ColorToQColor(0x00FFFF));
    ASSERT_TRUE(rijen.Locate(S("DKB_ID"), 14091));
    EXPECT_EQ(verleden->RijKleur(), verleden->Kleur1());
    ASSERT_TRUE(rijen.Locate(S("DKB_ID"), 14001));
    EXPECT_EQ(verleden->RijKleur(), verleden->Kleur2());
}

} // namespace
