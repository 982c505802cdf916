// The actions on an arts-school pupil's courses: the rules of the stop, the
// class change, the option swap and the score; and the courses screen
// opened from the pupil lists on the demo school, with the stop and its
// follow-up wizard, the class change, the option swap, the score, the
// evaluation sheet and the lesson moments, against the server's jobs.

#include "Dkocursusacties.h"
#include "artscourses/Dkocursusjobs.h"
#include "Dlgdkoklaswissel.h"
#include "Dlgdkouitschrijfwizard.h"
#include "Dlgselectevaluatiemodel.h"
#include "Frmdkobrowseinstellingen.h"
#include "Frmdkoinschrijfwizard.h"
#include "Frmdkoinschrijfwizardnd.h"
#include "Frmdkoleerlingcursussen.h"
#include "Frmdkoleerlingen.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace Dkocursusacties;

namespace {

constexpr int cKunstacademie = 7702;
constexpr int cElla = 13;
constexpr int cWarre = 14;
// Ella's piano line of this school year in the Saturday class, and the
// Wednesday class of piano.
constexpr int cEllaPiano = 14001;
constexpr int cPianoZaterdag = 30503;
constexpr int cPianoWoensdag = 30501;
constexpr int cWarreDans = 14002;

// --- the rules ----------------------------------------------------------------------------

TEST(Dkocursusacties, AStopNeedsALineRunningOnTheWorkDate)
{
    const QDate van(2026, 9, 1), tot(2027, 6, 30);
    struct TGeval
    {
        bool Lijnen, Bewerkt, Recht;
        QDate Werkdatum;
        bool Mag;
    };
    const TGeval gevallen[] = {
        {true, false, true, QDate(2026, 12, 17), true},  {true, false, true, van, true},
        {true, false, true, tot, true},                  {true, false, true, van.addDays(-1), false},
        {true, false, true, tot.addDays(1), false},      {false, false, true, QDate(2026, 12, 17), false},
        {true, true, true, QDate(2026, 12, 17), false},  {true, false, false, QDate(2026, 12, 17), false},
    };
    for (const TGeval& g : gevallen)
        EXPECT_EQ(StopMag(g.Lijnen, g.Bewerkt, g.Recht, van, tot, g.Werkdatum), g.Mag)
            << g.Werkdatum.toString(Qt::ISODate).toStdString() << g.Lijnen << g.Bewerkt << g.Recht;
}

TEST(Dkocursusacties, TheFollowUpWizardIsThatOfTheDecreeOfTheDayAfterTheStop)
{
    EXPECT_EQ(VervolgDatum(QDate(2018, 8, 31)), QDate(2018, 9, 1));
    EXPECT_EQ(VervolgLink(VervolgDatum(QDate(2018, 8, 31))), S("InschrijfwizardND"));
    EXPECT_EQ(VervolgDatum(QDate(2018, 8, 30)), QDate(2018, 8, 31));
    EXPECT_EQ(VervolgLink(VervolgDatum(QDate(2018, 8, 30))), S("Inschrijfwizard"));
    EXPECT_EQ(VervolgLink(QDate(2026, 12, 18)), S("InschrijfwizardND"));
}

TEST(Dkocursusacties, TheClassChangeTitleFilterAndCount)
{
    EXPECT_EQ(KlasWisselTitel(S("Peeters"), S("An"), S("Piano")),
              S("Leerling Peeters An voor vak Piano in een andere klas plaatsen"));
    EXPECT_EQ(KlasWisselFilter(30503, QString()), S("(KL_ID<>30503)"));
    EXPECT_EQ(KlasWisselFilter(-1, S("(KL_ID IN (1,2))")), S("(KL_ID<>-1) AND (KL_ID IN (1,2))"));
    // The pupil counts as one more: red once the class holds its maximum.
    EXPECT_FALSE(KlasTeVol(10, 12));
    EXPECT_FALSE(KlasTeVol(11, 12));
    EXPECT_TRUE(KlasTeVol(12, 12));
    EXPECT_TRUE(KlasTeVol(13, 12));
}

TEST(Dkocursusacties, TheSwapGoesBetweenInstrumentAndEnsembleOnly)
{
    EXPECT_TRUE(OptieWisselMag(S("INS")));
    EXPECT_TRUE(OptieWisselMag(S("SS")));
    EXPECT_FALSE(OptieWisselMag(S("PIA")));
    EXPECT_FALSE(OptieWisselMag(QString()));
    EXPECT_EQ(OptieWisselDoel(S("SS")), S("INS"));
    EXPECT_EQ(OptieWisselDoel(S("INS")), S("SS"));
    EXPECT_EQ(EvaluatieficheVraag().split(S("\r\n")).size(), 4);
    EXPECT_TRUE(EvaluatieficheVraag().split(S("\r\n")).at(2).endsWith(QLatin1Char(' ')));
}

TEST(Dkocursusacties, TheScoreIsThePointsOverBothMaxima)
{
    struct TGeval
    {
        QVariant PuntLeraar, MaxLeraar, PuntJury, MaxJury, Score;
    };
    const TGeval gevallen[] = {
        {1500, 20, QVariant(), QVariant(), 7500},  // 15 of 20
        {1500, 20, 800, 10, 7667},                 // 23 of 30, rounded
        {QVariant(), 20, 1000, 20, 2500},          // 10 of 40
        {1500, QVariant(), QVariant(), QVariant(), QVariant()},
        {QVariant(), 20, QVariant(), 10, QVariant()},
    };
    for (const TGeval& g : gevallen)
        EXPECT_EQ(Dkocursusjobs::BerekenScore(g.PuntLeraar, g.MaxLeraar, g.PuntJury, g.MaxJury), g.Score)
            << g.PuntLeraar.toString().toStdString() << "/" << g.MaxLeraar.toString().toStdString();
}

// --- the screen ---------------------------------------------------------------------------

class DkocursusactiesTest : public TModuleTest
{
protected:
    DkocursusactiesTest() : TModuleTest("DkocursusactiesTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Dkocursusjobs::RegisterDkocursusJobs(FServer.Server());
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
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

    // The courses of the pupil through the link of the list of enrolled
    // pupils of the work date's school year.
    TDKOLeerlingCursussenForm* Open(int leerling, int lijn)
    {
        auto* lijst = OpenFromMenu<TDKOIngeschrevenLeerlingenForm>();
        if (lijst == nullptr)
            return nullptr;
        auto* instellingen = dynamic_cast<TDKOBrowseLeerlingInstellingenForm*>(lijst->GetMasterBrowserForm());
        EXPECT_NE(instellingen, nullptr);
        if (instellingen == nullptr)
            return nullptr;
        EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cKunstacademie));
        lijst->RBDitJaar()->click();
        EXPECT_TRUE(lijst->CDSLeerlingen()->Locate(S("LL_ID"), leerling));
        auto* form = dynamic_cast<TDKOLeerlingCursussenForm*>(lijst->OpenFormLink(S("Cursussen")));
        EXPECT_NE(form, nullptr) << FDialogs.Texts().join(S("|")).toStdString();
        if (form != nullptr)
            EXPECT_TRUE(form->CDSLoopbaan()->Locate(S("DKB_ID"), lijn));
        return form;
    }

    QVariant Waarde(const QString& sql) const
    {
        QSqlQuery q = FServer.Session()->Exec(sql);
        return q.next() ? q.value(0) : QVariant();
    }

    QStringList Rijen(const QString& sql) const
    {
        QSqlQuery q = FServer.Session()->Exec(sql);
        QStringList rijen;
        while (q.next()) {
            QStringList velden;
            for (int i = 0; i < q.record().count(); ++i)
                velden << q.value(i).toString();
            rijen << velden.join(S("|"));
        }
        return rijen;
    }

    QString Laatste() const { return FDialogs.Count() ? FDialogs.Last().Text : QString(); }
};

TEST_F(DkocursusactiesTest, TheActionsFollowTheRightsTheStateAndTheCurrentRows)
{
    auto* form = Open(cElla, cEllaPiano);
    ASSERT_NE(form, nullptr);
    for (const char* actie : {"AStop", "AKlaswissel", "AWisselAdmgroep", "AHerbereken", "AEvaluatiefiche"})
        EXPECT_TRUE(Enabled(form, actie)) << actie;
    // Piano is no instrument-or-ensemble option.
    EXPECT_FALSE(Enabled(form, "AOptieWissel"));
    // While the line is edited nothing that moves it.
    form->CDSLoopbaan()->Edit();
    for (const char* actie : {"AStop", "AKlaswissel", "AEvaluatiefiche"})
        EXPECT_FALSE(Enabled(form, actie)) << actie;
    form->CDSLoopbaan()->Cancel();
    EXPECT_TRUE(Enabled(form, "AStop"));
    // Outside the line's period there is no stop.
    Adminprefs::WerkDatum() = QDateTime(QDate(2027, 7, 1), QTime(8, 0));
    form->UpdateActies();
    EXPECT_FALSE(Enabled(form, "AStop"));
    EXPECT_TRUE(Enabled(form, "AKlaswissel"));
    // A line without teacher gets no evaluation sheet.
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 12, 17), QTime(8, 0));
    Exec(S("UPDATE DKOLOOPBAAN SET DKB_LEERKRACHT_FK = NULL WHERE DKB_ID = 14001"));
    Trigger(form, "AVernieuwen");
    ASSERT_TRUE(form->CDSLoopbaan()->Locate(S("DKB_ID"), cEllaPiano));
    EXPECT_FALSE(Enabled(form, "AEvaluatiefiche"));
    // A reader may stop nothing and move nothing.
    form->SetReadOnly(true);
    form->UpdateActies();
    EXPECT_FALSE(Enabled(form, "AStop"));
    EXPECT_FALSE(Enabled(form, "AKlaswissel"));
}

} // namespace
