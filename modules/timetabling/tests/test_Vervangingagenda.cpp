// A substitution carried into the agenda, as a user does it: the
// distributions of the staff menu, the link "Vervangingen", the substitution
// wizard with its box "in het uurrooster inbrengen" ticked, on the demo
// school's embedded server; then the agenda points, lesson data, items and
// staff groups the server holds.

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Regtimetabling.h"
#include "model/Lesverdeling.h"
#include "simulation/Frmlesverdeling.h"
#include "substitution/Dlgvervangingwizard.h"
#include "substitution/Frmlesverdelingoverzicht.h"

#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dockform.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Who takes over how many hours of a line in the wizard.
struct TToekenning
{
    int Lijn;
    int Vervanger;
    int Uren = -1; // -1: all the line's hours
};

class VervangingagendaTest : public TModuleTest
{
protected:
    VervangingagendaTest() : TModuleTest("VervangingagendaTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Exec(S("DELETE FROM LESVERDELINGVERVANGING"));
    }

    TLesverdelingOverzichtForm* Open()
    {
        LoadModule(Regtimetabling::ModuleName);
        auto* overzicht =
            dynamic_cast<TLesVerdelingForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TLesVerdelingForm")));
        EXPECT_NE(overzicht, nullptr);
        if (!overzicht)
            return nullptr;
        auto* lijst = dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm());
        EXPECT_TRUE(lijst && lijst->MainDataSet()->Locate(S("IS_ID"), 2));
        EXPECT_TRUE(overzicht->CDSLesverdelingen->Locate(S("LT_ID"), 1));
        auto* form = dynamic_cast<TLesverdelingOverzichtForm*>(overzicht->OpenFormLink(S("Vervangingen")));
        EXPECT_NE(form, nullptr);
        if (form) {
            form->resize(1400, 900);
            form->show();
            QApplication::processEvents();
        }
        return form;
    }

    // A staff member (Katrien Van Acker, lines 1 and 2, unless told) is
    // absent from van to tot; the wizard gives the lines their substitutes
    // and runs with the box ticked or not.
    void Vervang(const QDate& van, const QDate& tot, const std::vector<TToekenning>& toekenningen,
                 bool uurrooster = true, int afwezige = 1)
    {
        TLesverdelingOverzichtForm* form = Open();
        ASSERT_NE(form, nullptr);
        // The wizard opens for the staff member of the current line.
        form->SelectDetail(form->AlleDetails().FindID(toekenningen.front().Lijn));
        bool uitgevoerd = false;
        Modaldialogs::OnModalWindow<TVervangingWizardDialog>([&](TVervangingWizardDialog& wizard) {
            ASSERT_EQ(wizard.GetPSID(), afwezige);
            wizard.SetVan(van);
            wizard.SetTot(tot);
            wizard.findChild<QPushButton*>(S("BVolgendePers"))->click();
            ASSERT_EQ(wizard.Pagina(), 2);
            for (const TToekenning& t : toekenningen) {
                // The line's free row gets the substitute.
                int rij = 0;
                while (rij < wizard.Grid().Count()
                       && (wizard.Grid().Lijn(rij)->FDetail->FLTDID != t.Lijn || wizard.Grid().Lijn(rij)->HeeftVervanger()))
                    ++rij;
                ASSERT_LT(rij, wizard.Grid().Count()) << "line " << t.Lijn;
                wizard.SelecteerRij(rij);
                auto* vervanger = wizard.findChild<TQumoLookupEdit*>(S("EVervanger"));
                vervanger->SetLookupID(t.Vervanger);
                ASSERT_EQ(vervanger->GetLookupID(), t.Vervanger);
                wizard.findChild<QPushButton*>(S("BToekennen"))->click();
                if (t.Uren < 0)
                    continue;
                for (rij = 0; rij < wizard.Grid().Count(); ++rij)
                    if (wizard.Grid().Lijn(rij)->FDetail->FLTDID == t.Lijn && wizard.Grid().Lijn(rij)->HeeftVervanger()
                        && wizard.Grid().Lijn(rij)->FVervanger->FPSID == t.Vervanger)
                        break;
                ASSERT_LT(rij, wizard.Grid().Count());
                wizard.SelecteerRij(rij);
                wizard.findChild<QLineEdit*>(S("EUren"))->setText(QString::number(t.Uren));
                wizard.findChild<QPushButton*>(S("BUrenAanpassen"))->click();
            }
            wizard.findChild<QPushButton*>(S("BVolgendeVervanging"))->click();
            ASSERT_EQ(wizard.Pagina(), 3);
            wizard.findChild<QCheckBox*>(S("CBUurrooster"))->setChecked(uurrooster);
            wizard.findChild<QPushButton*>(S("BUitvoeren"))->click();
            uitgevoerd = true;
        });
        Trigger(form, "AVervangingWizard");
        EXPECT_TRUE(uitgevoerd);
    }

    // Point 1 (line 1, mathematics in 1A, room A101) on another weekday and
    // period: the first lesson's day, its hours and the end of its validity.
    void ZetPunt1(const QString& dag, const QString& van, const QString& tot, const QString& geldigTot)
    {
        Exec(S("UPDATE AGENDAPUNT SET APU_VAN = '%1T%2:00.000', APU_TOT = '%1T%3:00.000', "
               "APU_GELDIGVAN = '%1T%2:00.000', APU_GELDIGTOT = '%4T00:00:00.000' WHERE APU_ID = 1")
                 .arg(dag, van, tot, geldigTot));
    }

    // The points of a line: first lesson (start and end), validity, lesson
    // data's teacher and the agendas that show the point.
    QStringList Punten(int lijn)
    {
        QStringList punten;
        for (const QString& rij :
             Rows(S("SELECT APU_ID, APU_VAN, APU_TOT, APU_GELDIGVAN, APU_GELDIGTOT, ALD_PERSONEELTYPE, ALD_PERSONEEL_FK "
                    "FROM AGENDAPUNT JOIN AGENDALESDATA ON ALD_ID = APU_AGENDALESDATA_FK "
                    "WHERE APU_BRON_FK = %1 ORDER BY APU_ID")
                      .arg(lijn))) {
            QStringList velden = rij.split(QLatin1Char('|'));
            const QString id = velden.takeFirst();
            QStringList agendas = Rows(S("SELECT AIT_AGENDA_FK FROM AGENDAITEM WHERE AIT_AGENDAPUNT_FK = %1 "
                                         "ORDER BY AIT_AGENDA_FK")
                                           .arg(id));
            punten << velden.join(QLatin1Char('|')) + S(" @") + agendas.join(QLatin1Char(','));
        }
        return punten;
    }

    static QString Punt(const QString& van, const QString& tot, const QString& geldigTot, int personeel,
                        const QString& agendas, int type = 0)
    {
        return S("%1:00.000|%2:00.000|%1:00.000|%3T00:00:00.000|%4|%5 @%6")
            .arg(van, tot, geldigTot, QString::number(type), QString::number(personeel), agendas);
    }
};

// Katrien Van Acker (1) has agenda 2, Sofie Martens (3) agenda 3, Pieter
// Coppens (4) agenda 4; class 1A shows in agenda 6, room A101 in agenda 8.

// A Wednesday lesson point valid all school year, line 1 taken over whole
// by Sofie Martens.
struct TWoensdagGeval
{
    const char* Naam;
    QDate Van;
    QDate Tot;
    // The points of line 1 afterwards: validity of the point itself, of the
    // substitute's piece and the start of the continuation ("" for none).
    const char* PuntTot;
    const char* StukVan;
    const char* StukTot;
    const char* VervolgVan;
};

class VervangingWoensdagTest : public VervangingagendaTest, public ::testing::WithParamInterface<TWoensdagGeval>
{
};

TEST_P(VervangingWoensdagTest, ThePointIsCutIntoTheSubstitutesPieceAndAContinuation)
{
    const TWoensdagGeval& geval = GetParam();
    ZetPunt1(S("2026-09-09"), S("08:25"), S("09:15"), S("2027-08-31"));
    Vervang(geval.Van, geval.Tot, {{1, 3}});
    QStringList verwacht{Punt(S("2026-09-09T08:25"), S("2026-09-09T09:15"), S(geval.PuntTot), 1, S("2,6,8"))};
    if (*geval.StukVan) {
        verwacht << Punt(S(geval.StukVan) + S("T08:25"), S(geval.StukVan) + S("T09:15"), S(geval.StukTot), 3,
                         S("3,6,8"));
        verwacht << Punt(S(geval.VervolgVan) + S("T08:25"), S(geval.VervolgVan) + S("T09:15"), S("2027-08-31"), 1,
                         S("2,6,8"));
    }
    EXPECT_EQ(Punten(1), verwacht);
    // The substitution row, whatever the agenda.
    EXPECT_EQ(Rows(S("SELECT LTV_LESVERDELINGDETAIL_FK, LTV_VERVANGER_FK, LTV_VAN, LTV_TOT, LTV_UREN "
                     "FROM LESVERDELINGVERVANGING")),
              (QStringList{S("1|3|%1|%2|60000").arg(geval.Van.toString(Qt::ISODate), geval.Tot.toString(Qt::ISODate))}));
    // The substitute's piece has lesson data of its own: the same pupils,
    // room and subject.
    EXPECT_EQ(Rows(S("SELECT ALD_GROEP, ALD_GROEP_FK, ALD_GROEPTYPE, ALD_LOKAAL, ALD_LOKAAL_FK, ALD_VAK, ALD_VAK_FK, "
                     "ALD_PERSONEEL FROM AGENDALESDATA WHERE ALD_PERSONEEL_FK = 3 AND ALD_PERSONEELTYPE = 0")),
              *geval.StukVan ? QStringList{S("1A|6|1|A101 Lokaal A101|3|Wiskunde|13001|Sofie Martens")} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    Perioden, VervangingWoensdagTest,
    ::testing::Values(
        // Monday 10 to Friday 14: the point ends Sunday 9, one Wednesday for
        // the substitute, the point's own lesson data again from the 19th.
        TWoensdagGeval{"MaandagTotVrijdag", QDate(2027, 5, 10), QDate(2027, 5, 14), "2027-05-09", "2027-05-12",
                       "2027-05-15", "2027-05-19"},
        // Tuesday 4 to Thursday 13: two Wednesdays, the point ends Monday 3.
        TWoensdagGeval{"DinsdagTotDonderdag", QDate(2027, 5, 4), QDate(2027, 5, 13), "2027-05-03", "2027-05-05",
                       "2027-05-14", "2027-05-19"},
        // Thursday 13 to Friday 14 holds no Wednesday: nothing changes.
        TWoensdagGeval{"ZonderWoensdag", QDate(2027, 5, 13), QDate(2027, 5, 14), "2027-08-31", "", "", ""}),
    [](const ::testing::TestParamInfo<TWoensdagGeval>& info) { return std::string(info.param.Naam); });

TEST_F(VervangingagendaTest, TheSubstitutesPiecesCopyThePointAndReuseTheirLessonData)
{
    Exec(S("UPDATE AGENDAPUNT SET APU_KLEUR = 255, APU_RECURRINGDUUR = 50, APU_RECURRINGEXCEPTIONS = '20261223' "
           "WHERE APU_ID = 1"));
    ZetPunt1(S("2026-09-09"), S("08:25"), S("09:15"), S("2027-08-31"));
    Vervang(QDate(2027, 5, 10), QDate(2027, 5, 14), {{1, 3}});
    EXPECT_EQ(Rows(S("SELECT APU_AGENDA_FK, APU_BRON_FK, APU_FLAGS, APU_TITEL, APU_KLEUR, APU_RECURRING, "
                     "APU_RECURRINGDUUR, APU_RECURRINGEXCEPTIONS, APU_TYPEPUNT, COALESCE(APU_ORIGINEELPUNT_FK, 0) "
                     "FROM AGENDAPUNT WHERE APU_BRON_FK = 1 AND APU_ID <> 1 ORDER BY APU_ID")),
              QStringList(2, S("1|1|1|Wiskunde|255|FREQ=WEEKLY;UNTIL=20270831;|50|20261223|1|0")));
    const QVariant lesdata =
        Value(S("SELECT APU_AGENDALESDATA_FK FROM AGENDAPUNT WHERE APU_BRON_FK = 1 AND APU_VAN LIKE '2027-05-12%'"));
    // A second substitution of the same line later in the year finds that
    // lesson data again.
    Exec(S("DELETE FROM LESVERDELINGVERVANGING"));
    const int aantal = Value(S("SELECT COUNT(*) FROM AGENDALESDATA")).toInt();
    Vervang(QDate(2027, 6, 7), QDate(2027, 6, 11), {{1, 3}});
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM AGENDALESDATA")).toInt(), aantal);
    EXPECT_EQ(Value(S("SELECT APU_AGENDALESDATA_FK FROM AGENDAPUNT WHERE APU_BRON_FK = 1 AND APU_VAN LIKE '2027-06-09%'")),
              lesdata);
}

TEST_F(VervangingagendaTest, APointInsideThePeriodGoesToTheSubstituteWithItsDates)
{
    ZetPunt1(S("2027-05-12"), S("08:25"), S("09:15"), S("2027-05-13"));
    const int punten = Value(S("SELECT COUNT(*) FROM AGENDAPUNT")).toInt();
    Vervang(QDate(2027, 5, 10), QDate(2027, 5, 14), {{1, 3}});
    // Same point and dates; the substitute's lesson data; Katrien's item
    // moved to Sofie's agenda, the class and room items kept.
    EXPECT_EQ(Punten(1), (QStringList{Punt(S("2027-05-12T08:25"), S("2027-05-12T09:15"), S("2027-05-13"), 3,
                                           S("3,6,8"))}));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM AGENDAPUNT")).toInt(), punten);
}

TEST_F(VervangingagendaTest, AnAfternoonLessonStartingInThePeriodKeepsItsDayAndTheLastDay)
{
    // A Wednesday afternoon lesson that starts on Wednesday 5 May; the
    // substitution runs from Monday 3 to Wednesday 12 May. The lesson of the
    // 12th is the substitute's, the point itself moves to the 19th.
    ZetPunt1(S("2027-05-05"), S("13:30"), S("14:20"), S("2027-08-31"));
    Vervang(QDate(2027, 5, 3), QDate(2027, 5, 12), {{1, 3}});
    EXPECT_EQ(Punten(1),
              (QStringList{Punt(S("2027-05-19T13:30"), S("2027-05-19T14:20"), S("2027-08-31"), 1, S("2,6,8")),
                           Punt(S("2027-05-05T13:30"), S("2027-05-05T14:20"), S("2027-05-13"), 3, S("3,6,8"))}));
}

TEST_F(VervangingagendaTest, WithoutTheBoxOrWithTwoSubstitutesThePointsStay)
{
    ZetPunt1(S("2026-09-09"), S("08:25"), S("09:15"), S("2027-08-31"));
    const QStringList voor = Punten(1);
    const int punten = Value(S("SELECT COUNT(*) FROM AGENDAPUNT")).toInt();
    // Line 1 (6 hours) split: Sofie Martens 4, Pieter Coppens 2.
    Vervang(QDate(2027, 5, 10), QDate(2027, 5, 14), {{1, 3, 4}, {1, 4}});
    EXPECT_EQ(Rows(S("SELECT LTV_LESVERDELINGDETAIL_FK, LTV_VERVANGER_FK, LTV_UREN FROM LESVERDELINGVERVANGING "
                     "ORDER BY LTV_VERVANGER_FK")),
              (QStringList{S("1|3|40000"), S("1|4|20000")}));
    EXPECT_EQ(Punten(1), voor);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM AGENDAPUNT")).toInt(), punten);

    Exec(S("DELETE FROM LESVERDELINGVERVANGING"));
    Vervang(QDate(2027, 5, 10), QDate(2027, 5, 14), {{1, 3}}, false);
    EXPECT_EQ(Rows(S("SELECT LTV_VERVANGER_FK, LTV_UREN FROM LESVERDELINGVERVANGING")), (QStringList{S("3|60000")}));
    EXPECT_EQ(Punten(1), voor);
}

TEST_F(VervangingagendaTest, ARefusedCutLeavesThePointsAsTheyWereAndKeepsTheSubstitutionRow)
{
    ZetPunt1(S("2026-09-09"), S("08:25"), S("09:15"), S("2027-08-31"));
    const QStringList voor = Punten(1);
    const int punten = Value(S("SELECT COUNT(*) FROM AGENDAPUNT")).toInt();
    Exec(S("CREATE TRIGGER GEEN_WIJZIGING BEFORE UPDATE ON AGENDAPUNT BEGIN SELECT RAISE(ABORT, 'geweigerd'); END"));
    Vervang(QDate(2027, 5, 10), QDate(2027, 5, 14), {{1, 3}});
    // The server's refusal reaches the user; nothing of the agenda changed.
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("geweigerd"))) << FDialogs.Last().Text.toStdString();
    FDialogs.Clear();
    EXPECT_EQ(Punten(1), voor);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM AGENDAPUNT")).toInt(), punten);
    EXPECT_EQ(Rows(S("SELECT LTV_LESVERDELINGDETAIL_FK, LTV_VERVANGER_FK FROM LESVERDELINGVERVANGING")),
              (QStringList{S("1|3")}));
    // The screen's points are not left half edited: once the server takes
    // the change, the next substitution cuts.
    Exec(S("DROP TRIGGER GEEN_WIJZIGING"));
    Vervang(QDate(2027, 6, 7), QDate(2027, 6, 11), {{1, 3}});
    EXPECT_EQ(Punten(1).size(), 3);
}

TEST_F(VervangingagendaTest, ThePointsAreReadWithTheOverviewsRightAndWrittenWithTheTimetablesRight)
{
    // Reads the absent member's points and moves the end of point 1; the
    // server's refusal, if any.
    const auto knip = [this](const char* gebruiker) -> QString {
        TQumoClientDataSet punten(S("DSPVervangingAgendapunten"), FServer.Login(S(gebruiker)));
        punten.ParamByName(S("LT_ID"))->SetAsInteger(1);
        punten.ParamByName(S("werkdatum"))->SetAsDateTime(QDateTime(QDate(2027, 5, 10), QTime(0, 0)));
        punten.ParamByName(S("PS_ID"))->SetAsInteger(1);
        try {
            punten.Open();
            if (!punten.Locate(S("APU_ID"), 1))
                return S("punt 1 niet gelezen");
            punten.Edit();
            punten.FieldByName(S("APU_GELDIGTOT"))->SetAsDateTime(Sysutils::QDateToDateTime(QDate(2027, 5, 9)));
            punten.Post();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    };
    FServer.CreateUser(S("niemand"), {{S("TLesVerdelingForm"), 1}});
    FServer.CreateUser(S("overzicht"), {{S("TLesverdelingOverzichtForm"), 1 | 4}});
    FServer.CreateUser(S("rooster"), {{S("TLesverdelingOverzichtForm"), 1}, {S("TImportLesverdelingTijdenForm"), 1 | 4}});
    EXPECT_TRUE(knip("niemand").contains(S("Onvoldoende rechten"))) << knip("niemand").toStdString();
    EXPECT_TRUE(knip("overzicht").contains(S("Onvoldoende rechten"))) << knip("overzicht").toStdString();
    EXPECT_EQ(Value(S("SELECT APU_GELDIGTOT FROM AGENDAPUNT WHERE APU_ID = 1")).toString(), S("2027-08-31T00:00:00.000"));
    EXPECT_EQ(knip("rooster"), QString());
    EXPECT_EQ(Value(S("SELECT APU_GELDIGTOT FROM AGENDAPUNT WHERE APU_ID = 1")).toString(), S("2027-05-09T00:00:00.000"));
}

class VervangingPersoneelGroepTest : public VervangingagendaTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(VervangingPersoneelGroepTest, AStaffGroupLessonGetsAGroupWithTheSubstitute)
{
    const bool bestaandeGroep = GetParam();
    // Point 2: Katrien Van Acker and Pieter Coppens teach Dutch to the
    // lesson group "2A talen" (lesson units 1 and 2 of class 2A) on
    // Tuesdays, counted on line 2.
    Exec(S("UPDATE AGENDAPUNT SET APU_BRON_FK = 2 WHERE APU_ID = 2"));
    if (bestaandeGroep) {
        // Pieter Coppens and Sofie Martens, in the other order; and a group
        // of Sofie's with one member too many.
        Exec(S("INSERT INTO PERSONEELGROEP (PGR_ID, PGR_OMSCHRIJVING) VALUES (7, 'Drie'), (8, 'Twee')"));
        Exec(S("INSERT INTO PERSONEELGROEPDETAIL (PGD_ID, PGD_PERSONEELGROEP_FK, PGD_PERSONEEL_FK) VALUES "
               "(20, 7, 3), (21, 7, 4), (22, 7, 5), (23, 8, 4), (24, 8, 3)"));
        Exec(S("UPDATE GENERATORS SET GEN_WAARDE = 8 WHERE GEN_NAAM = 'GEN_PERSONEELGROEP'"));
        Exec(S("UPDATE GENERATORS SET GEN_WAARDE = 24 WHERE GEN_NAAM = 'GEN_PERSONEELGROEPDETAIL'"));
    }
    const int groepen = Value(S("SELECT COUNT(*) FROM PERSONEELGROEP")).toInt();
    Vervang(QDate(2027, 5, 10), QDate(2027, 5, 14), {{2, 3}});
    const QString groep =
        Value(S("SELECT ALD_PERSONEEL_FK FROM AGENDAPUNT JOIN AGENDALESDATA ON ALD_ID = APU_AGENDALESDATA_FK "
                "WHERE APU_BRON_FK = 2 AND APU_VAN LIKE '2027-05-11%'"))
            .toString();
    if (bestaandeGroep) {
        EXPECT_EQ(groep, S("8"));
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PERSONEELGROEP")).toInt(), groepen);
    } else {
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PERSONEELGROEP")).toInt(), groepen + 1);
        EXPECT_EQ(Value(S("SELECT PGR_OMSCHRIJVING FROM PERSONEELGROEP WHERE PGR_ID = %1").arg(groep)).toString(),
                  S("Sofie Martens, Pieter Coppens"));
        EXPECT_EQ(Rows(S("SELECT PGD_PERSONEEL_FK FROM PERSONEELGROEPDETAIL WHERE PGD_PERSONEELGROEP_FK = %1 "
                         "ORDER BY PGD_ID")
                           .arg(groep)),
                  (QStringList{S("3"), S("4")}));
    }
    // Tuesday's point: until Sunday 9 (its items as they were); the group's
    // piece on Tuesday 11 in the agendas of both its members, of class 2A
    // (once) and of lesson unit 2; the continuation from Tuesday 18.
    EXPECT_EQ(Punten(2), (QStringList{Punt(S("2026-09-08T10:20"), S("2026-09-08T11:10"), S("2027-05-09"), 1,
                                           S("2,4,6"), 1),
                                      Punt(S("2027-05-11T10:20"), S("2027-05-11T11:10"), S("2027-05-15"),
                                           groep.toInt(), S("3,4,7,102"), 1),
                                      Punt(S("2027-05-18T10:20"), S("2027-05-18T11:10"), S("2027-08-31"), 1,
                                           S("2,4,7,102"), 1)}));
    // The group's lesson data names the substitute.
    EXPECT_EQ(Value(S("SELECT ALD_PERSONEEL FROM AGENDALESDATA WHERE ALD_PERSONEELTYPE = 1 AND ALD_PERSONEEL_FK = %1")
                        .arg(groep))
                  .toString(),
              S("Sofie Martens"));
    // Line 1's point is not touched.
    EXPECT_EQ(Value(S("SELECT APU_GELDIGTOT FROM AGENDAPUNT WHERE APU_ID = 1")).toString(),
              S("2027-08-31T00:00:00.000"));
}

INSTANTIATE_TEST_SUITE_P(Groepen, VervangingPersoneelGroepTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "BestaandeGroep" : "NieuweGroep");
                         });

} // namespace
