// A weekly timetable import of Sint-Michiels' distribution of this school
// year on the demo school: the model loaded through the import's providers
// as the import screen loads it, then an EDT and a GP-Untis export of the
// test data read into import lines.

#include "import/Importlesverdelingtijden.h"

#include "Testpaths.h"
#include "Testserver.h"
#include "comn/Idlist.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Rtlerrors.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTime>

#include <gtest/gtest.h>

#include <memory>

using namespace Importlesverdelingtijden;

namespace {

constexpr int cLTID = 1;
constexpr int cLeesrecht = 1; // the read bit of a rights key

QString Bestand(const char* naam)
{
    return Testpaths::Path(Testpaths::DataDir, "/weekrooster/") + S(naam);
}

QString Uur(TDateTime tijd)
{
    return Sysutils::DateTimeToQTime(tijd).toString(S("hh:mm"));
}

} // namespace

class WeekroosterImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FServer.MakeDefault();
        FRun.SetLogger([this](const QString& text) { FLog << text; });
        // A lesson group of three parts: the class 1A and the two modern
        // languages of 2A.
        Exec(S("INSERT INTO LESGROEP (LG_ID, LG_INSTELLING_FK, LG_SCHOOLJAAR_FK, LG_OMSCHRIJVING) "
               "VALUES (5, 2, 2, 'Talen 1A en 2A')"));
        Exec(S("INSERT INTO LESGROEPDETAIL (LSD_ID, LSD_LESGROEP_FK, LSD_TYPEGROEPDEEL, LSD_GROEPDEEL_FK, LSD_CODE, "
               "LSD_KLASCODE) VALUES (9, 5, 0, 6, '1A', '1A'), (10, 5, 2, 1, 'DU', '2A'), (11, 5, 2, 2, 'SP', '2A')"));
    }

    void Exec(const QString& sql) { FServer.Session()->Exec(sql); }

    // Loads the model as the import screen does, for an import date.
    void Laad(bool edt, const QDate& datum)
    {
        const auto open = [&](const char* provider, bool werkdatum) {
            auto data = std::make_unique<TQumoClientDataSet>(S(provider));
            data->ParamByName(S("LT_ID"))->SetAsInteger(cLTID);
            if (werkdatum)
                data->ParamByName(S("werkdatum"))->SetValue(datum);
            data->Open();
            FDatasets.push_back(std::move(data));
            return FDatasets.back().get();
        };
        FPGR = std::make_unique<TQumoClientDataSet>(S("DSPiEDTPersoneelGroepen"));
        FPGD = std::make_unique<TQumoClientDataSet>(S("DSPiEDTPersoneelGroepDetails"));
        FRun.SetCDSPGR(FPGR.get());
        FRun.SetCDSPGD(FPGD.get());
        FRun.FLTID = cLTID;
        FRun.SetEDT(edt);
        TQumoClientDataSet* personeel = open("DSPiEDTpersoneel", true);
        auto agendas = std::make_unique<TQumoClientDataSet>(S("DSPAgendaPS"));
        agendas->Open();
        FRun.ReadPersoneel(*personeel, *agendas);
        FDatasets.push_back(std::move(agendas));
        FRun.ReadVakken(*open("DSPiEDTvakken", true));
        FRun.ReadLokalen(*open("DSPiEDTlokalen", true));
        FRun.ReadKlassen(*open("DSPiEDTklassen", false));
        FRun.ReadKlasgroepen(*open("DSPiEDTklasgroepen", false));
        FRun.ReadLeseenheden(*open("DSPiEDTleseenheden", false));
        FRun.ReadLesgroepen(*open("DSPiEDTlesgroepen", false), !edt);
        FRun.ReadAgendaLesdata(*open("DSPiEDTAgendaLesdata", false));
        FRun.ReadLesverdeling(*open("DSPiEDTLesverdelingVervanging", true));
        auto punten = std::make_unique<TQumoClientDataSet>(S("DSPiEDTAgendaPunten"));
        punten->ParamByName(S("LT_ID"))->SetAsInteger(cLTID);
        punten->ParamByName(S("werkdatum"))->SetValue(datum.addDays(7));
        FRun.ReadAgendaPunten(*punten);
        FDatasets.push_back(std::move(punten));
    }

    TRoosterLijn* Lijn(const char* nr) const
    {
        for (int i = 0; i < FRun.rooster.Count(); ++i)
            if (FRun.rooster.GetLijn(i)->FNr == S(nr))
                return FRun.rooster.GetLijn(i);
        return nullptr;
    }

    // The log from the first line that begins with the text on.
    QStringList LogVanaf(const QString& begin) const
    {
        for (int i = 0; i < FLog.size(); ++i)
            if (FLog.at(i).startsWith(begin))
                return FLog.mid(i);
        return {};
    }

    TTestServer FServer;
    TTijdenImport FRun;
    QStringList FLog;
    std::unique_ptr<TQumoClientDataSet> FPGR;
    std::unique_ptr<TQumoClientDataSet> FPGD;
    std::vector<std::unique_ptr<TQumoClientDataSet>> FDatasets;
};

TEST_F(WeekroosterImportTest, TheModelLoadsTheDistributionAndItsAgendaFromTheServer)
{
    // Half of Katrien Van Acker's mathematics line taken over, as decimals.
    Exec(S("UPDATE LESVERDELINGVERVANGING SET LTV_UREN = 25000 WHERE LTV_ID = 1"));
    Laad(true, QDate(2026, 11, 9));

    EXPECT_EQ(FRun.pers.FindID(1)->FAgendaFK, 2);
    EXPECT_EQ(FRun.pers.FindID(2)->FAgendaFK, 0);
    EXPECT_TRUE(FLog.contains(S("Geen agenda gevonden voor Bart De Wilde")));
    EXPECT_EQ(FRun.vak.FindCode(S("SMZ WISK"))->FID, 13001);
    EXPECT_EQ(FRun.lokaal.FindCode(S("A101"))->FAgendaFK, 8);
    EXPECT_EQ(FRun.klas.FindCode(S("BAZ 6A"))->FISCode, S("BAZ"));
    EXPECT_EQ(FRun.leseenheid.FindLeseenheid(S("6A"), nullptr, S("FR2"))->FPartitie, S("FRANS"));

    // The lesson group of three parts, keyed as an EDT run keys them.
    TLesGroep* talen = FRun.lesgroep.FindID(5);
    ASSERT_NE(talen, nullptr);
    EXPECT_EQ(talen->Leerlingen, (QStringList{S("1A"), S("2A^TAAL^DU"), S("2A^TAAL^SP")}));
    EXPECT_EQ(talen->LeerlingObjecten.at(1), FRun.leseenheid.FindID(1));

    // Line 1: 6 hours, 2.5 (as 2) taken over by Sofie Martens in November.
    TUur* titularis = FRun.lesverdeling.FindUurFromLTD(1, 1);
    TUur* vervanger = FRun.lesverdeling.FindUurFromLTD(1, 3);
    ASSERT_NE(titularis, nullptr);
    ASSERT_NE(vervanger, nullptr);
    EXPECT_EQ(titularis->FAantal, 4);
    EXPECT_EQ(vervanger->FAantal, 2);
    EXPECT_TRUE(vervanger->FVervanging);
    EXPECT_EQ(titularis->FVak, 13001);
    // The last line (4, Pieter Coppens, lesson group 1A, 2A) keeps its 10 hours.
    EXPECT_EQ(FRun.lesverdeling.FindUurFromLTD(4, 4)->FAantal, 10);

    // The lesson data: the staff group read by its id, with its members.
    TLesData* groepsles = FRun.Lesdata.FindID(2);
    ASSERT_NE(groepsles, nullptr);
    ASSERT_NE(groepsles->PersoneelGroep, nullptr);
    EXPECT_EQ(groepsles->PersoneelGroep->FOmschrijving, S("Katrien Van Acker, Pieter Coppens"));
    EXPECT_EQ(groepsles->PersoneelGroep->Count(), 2);
    EXPECT_EQ(groepsles->FGroep, FRun.lesgroep.FindID(2));
    EXPECT_EQ(FRun.lesgroep.FindID(2)->Leerlingen, (QStringList{S("2A^TAAL^DU"), S("2A^TAAL^SP")}));
    ASSERT_EQ(FRun.MultiPersoneel.size(), 1U);
    EXPECT_EQ(groepsles->FLesuren.Count(), 1);
    EXPECT_EQ(groepsles->FLesuren.Items(0)->FWeek, TWeektype::weekA);

    // The mathematics point hangs under line 1; the geography point's line is gone.
    ASSERT_EQ(titularis->FLesuren.Count(), 1);
    EXPECT_EQ(titularis->FLesuren.Items(0)->FID, 1);
    EXPECT_EQ(titularis->FLesuren.Items(0)->lokaalCode(), S("A101"));
    EXPECT_TRUE(FLog.contains(S("ALD_ID:3: Lesverdeling detail ID 99 niet gevonden voor Pieter Coppens (ID 4)")));
    ASSERT_EQ(FRun.FouteAgendapuntenIDs->Count(), 1);
    EXPECT_EQ(FRun.FouteAgendapuntenIDs->GetID(0), 3);
    EXPECT_EQ(FRun.FouteAgendapuntenIDs->GetObject(0), FRun.Lesdata.FindID(3));
    EXPECT_EQ(LogVanaf(S("Inlezen agendapunten")), (QStringList{S("Inlezen agendapunten"),
                                                                S("ALD_ID:3: Lesverdeling detail ID 99 niet gevonden "
                                                                  "voor Pieter Coppens (ID 4)"),
                                                                S("3 agendapunten ingelezen"), QString()}));
}

TEST_F(WeekroosterImportTest, AnEdtExportBecomesImportLines)
{
    // A room whose code fills the five characters the file keeps.
    Exec(S("INSERT INTO LOKAAL (LK_ID, LK_VESTIGINGSPLAATS_FK, LK_CODE, LK_OMSCHRIJVING) "
           "VALUES (60, 102, 'LABO1', 'Labo wetenschappen')"));
    Laad(true, QDate(2026, 12, 21));
    FLog.clear();
    FRun.ReadExportEDT(Bestand("edt_weekrooster.csv"));

    const struct
    {
        const char* Nr;
        TWeektype Week;
        int Dag;
        const char* Begin;
        const char* Einde;
        int Duur;
        const char* Groep; // the pupils' description
        const char* Lokaal;
    } lijnen[] = {
        {"1", TWeektype::weekAB, 1, "08:25", "10:05", 2, "1A", "A101"},      // Wek, 1u40, maandag
        {"2", TWeektype::weekA, 1, "10:20", "10:55", 1, "1A", ""},           // third character A, 0u35, Ma., [3]1A
        {"3", TWeektype::weekAB, 7, "11:10", "11:40", 0, "2A 2A", ""},       // Wk, 0u30, MA, KLASGROEP
        {"4", TWeektype::weekB, 2, "08:25", "08:25", 0, "2A DU", ""},        // 90: no time, partition
        {"5", TWeektype::weekAB, 3, "09:15", "10:05", 1, "Talen 1A en 2A", ""},
        {"6", TWeektype::weekAB, 4, "08:25", "09:15", 1, "1A", ""},
        {"7", TWeektype::weekAB, 5, "13:00", "13:50", 1, "1A", "LABO1"},     // cut to five characters
        {"8", TWeektype::weekAB, 5, "13:50", "14:40", 1, "1A", ""},          // unknown room
        {"9", TWeektype::weekAB, 6, "08:25", "09:15", 1, "1A", ""},          // the same unknown room
        {"11", TWeektype::weekAB, 1, "14:00", "14:50", 1, "1A, 2A", ""},     // 2A,1A: lesson group as a set
        {"13", TWeektype::weekAB, 3, "08:25", "09:15", 1, "6A", "L1"},       // BAZ 6A
        {"14", TWeektype::weekAB, 3, "10:20", "11:10", 1, "6A FR1", ""},
        {"16", TWeektype::weekAB, 4, "15:00", "15:50", 1, "1A", ""},         // a101 is no room code
    };
    ASSERT_EQ(FRun.rooster.Count(), static_cast<int>(std::size(lijnen)));
    for (const auto& c : lijnen) {
        SCOPED_TRACE(c.Nr);
        TRoosterLijn* lijn = Lijn(c.Nr);
        ASSERT_NE(lijn, nullptr);
        EXPECT_EQ(lijn->FWeek, c.Week);
        EXPECT_EQ(lijn->FDag, c.Dag);
        EXPECT_EQ(Uur(lijn->FBegin), S(c.Begin));
        EXPECT_EQ(Uur(lijn->FEinde), S(c.Einde));
        EXPECT_EQ(lijn->FDuur, c.Duur);
        EXPECT_EQ(lijn->FLLGroep.Omschrijving(), S(c.Groep));
        EXPECT_EQ(lijn->FLokaal, S(c.Lokaal));
    }
    EXPECT_EQ(Lijn("3")->FKenmerk, S("R"));
    EXPECT_EQ(Lijn("1")->FVak, S("WISK"));
    EXPECT_EQ(Lijn("4")->FLL, QStringList{S("2A^TAAL^DU")});

    // Staff: one teacher, two giving their staff group and co-teaching, one
    // of two found giving that member with co-teaching.
    const struct
    {
        const char* Nr;
        qint64 PS;  // -1: none
        qint64 PGR; // -2: none
        bool Coop;
    } personeel[] = {{"1", 1, -2, false}, {"5", -1, 1, true}, {"6", 1, -2, true}, {"13", 2, -2, false}};
    for (const auto& c : personeel) {
        SCOPED_TRACE(c.Nr);
        TRoosterLijn* lijn = Lijn(c.Nr);
        EXPECT_EQ(lijn->FPers ? lijn->FPers->FID : -1, c.PS);
        EXPECT_EQ(lijn->FPG ? lijn->FPG->FID : -2, c.PGR);
        EXPECT_EQ(lijn->FCoop, c.Coop);
    }
    EXPECT_EQ(Lijn("5")->FPG->FOmschrijving, S("Katrien Van Acker, Pieter Coppens"));

    EXPECT_EQ(FRun.LokaalNietGekend, (QStringList{S("a101"), S("X999")}));
    EXPECT_EQ(FRun.cds, nullptr);

    EXPECT_EQ(FLog, (QStringList{
                        S("Inlezen EDT export bestand"),
                        S("Lijn nr 3: Verkeerde inhoud in frequentie: Wk, we gebruiken normale, wekelijkse les"),
                        S("3; MA; 11u10; 0u30; Wk; AARDR; Aardrijkskunde; Coppens; Pieter; \"<2A> <KLASGROEP> 2A\"; ; R; "),
                        S("Lijn nr 4: \"90\" is geen tijd"),
                        S("4; dinsdag; 8u25; 90; WkB; NED; Nederlands; \"Van Acker\"; Katrien; \"<2A> <TAAL> DU\"; ; ; "),
                        S("Lijn nr 6: Personeelslid Niemand Onbekend niet gevonden"),
                        S("6; Donderdag; 8u25; 0u50; Wek; WISK; Wiskunde; \"Van Acker,Onbekend\"; Katrien,Niemand; 1A; "
                          "; ; "),
                        S("Lijn nr 12: Klas \"4A\" niet gevonden in lesverdeling"),
                        S("12; dinsdag; 14u00; 0u50; Wek; AARDR; Aardrijkskunde; Coppens; Pieter; 4A; ; ; "),
                        S("Lijn nr 15: Geen bestaande lesgroep gevonden"),
                        S("15; donderdag; 14u00; 0u50; Wek; AARDR; Aardrijkskunde; Coppens; Pieter; "
                          "\"1A,<2A> <TAAL> DU\"; ; ; "),
                        S("   Onderdelen lesgroep: "),
                        S("      1A"),
                        S("      2A / TAAL / DU"),
                        S("13 roosterlijnen ingelezen"),
                        QString(),
                    }));
}

TEST_F(WeekroosterImportTest, AMissingExportIsLoggedAndGivesNoLines)
{
    Laad(true, QDate(2026, 12, 21));
    const QString weg = Bestand("bestaat_niet.csv");
    const struct
    {
        bool EDT;
        const char* Titel;
    } cases[] = {{true, "Inlezen EDT export bestand"}, {false, "Inlezen GP-Untis export bestand"}};
    for (const auto& c : cases) {
        FLog.clear();
        if (c.EDT)
            FRun.ReadExportEDT(weg);
        else
            FRun.ReadExportGPUntis(weg, QDate(2026, 12, 21));
        EXPECT_EQ(FLog, (QStringList{S(c.Titel), S("Bestand \"%1\" niet gevonden").arg(weg)}));
        EXPECT_EQ(FRun.rooster.Count(), 0);
    }
}

TEST_F(WeekroosterImportTest, AGpUntisExportJoinsCoupledLessonsUnderTheirMainLesson)
{
    Laad(false, QDate(2026, 12, 21));
    FLog.clear();
    FRun.ReadExportGPUntis(Bestand("gpuntis_weekrooster.xml"), QDate(2026, 12, 21));

    const struct
    {
        const char* Nr;
        const char* Leraar;
        const char* Groep;
        const char* Vak;
        TWeektype Week;
        int Dag;
        const char* Begin;
        const char* Einde;
        const char* Lokaal;
        int Duur;
    } lijnen[] = {
        // 12302 (SMA, 6A) and 12301 (KVA, 1A) wait for 12300 (KVA, 2A), which
        // has two times: each teacher gets a line at both.
        {"12300.0", "SMA", "6A", "FR", TWeektype::weekAB, 1, "08:25", "09:15", "A101", 1},
        {"12300.1", "SMA", "6A", "FR", TWeektype::weekAB, 3, "13:10", "14:00", "A102", 1},
        {"12300.0", "KVA", "1A, 2A", "WISK", TWeektype::weekAB, 1, "08:25", "09:15", "A101", 1},
        {"12300.1", "KVA", "1A, 2A", "WISK", TWeektype::weekAB, 3, "13:10", "14:00", "A102", 1},
        // Student groups win over classes, before or after them.
        {"200.0", "KVA", "2A DU", "NED", TWeektype::weekB, 5, "10:20", "12:00", "", 2},
        {"300.0", "KVA", "2A SP", "NED", TWeektype::weekAB, 5, "08:25", "09:15", "", 1},
        // Valid from the import date on; a time without room.
        {"400.0", "PCO", "2A", "AARDR", TWeektype::weekA, 4, "10:20", "11:10", "", 1},
        // Only the first of two rooms; the other time's start has three digits.
        {"600.1", "PCO", "2A", "AARDR", TWeektype::weekAB, 3, "09:15", "10:05", "A101", 1},
        // The coupled lesson of a main lesson whose teacher is unknown, at
        // the main lesson's time, and not again at the next main lesson's.
        {"700.0", "SMA", "6A", "FR", TWeektype::weekAB, 1, "09:00", "09:50", "", 1},
        {"800.0", "KVA", "1A", "WISK", TWeektype::weekAB, 2, "10:20", "11:10", "A102", 1},
    };
    ASSERT_EQ(FRun.rooster.Count(), static_cast<int>(std::size(lijnen)));
    for (int i = 0; i < FRun.rooster.Count(); ++i) {
        const auto& c = lijnen[i];
        SCOPED_TRACE(S("%1 %2").arg(S(c.Nr), S(c.Leraar)).toStdString());
        const TRoosterLijn* lijn = FRun.rooster.GetLijn(i);
        EXPECT_EQ(lijn->FNr, S(c.Nr));
        ASSERT_NE(lijn->FPers, nullptr);
        EXPECT_EQ(lijn->FPers->FCode, S(c.Leraar));
        EXPECT_EQ(lijn->FPG, nullptr);
        EXPECT_FALSE(lijn->FCoop);
        EXPECT_EQ(lijn->FLLGroep.Omschrijving(), S(c.Groep));
        EXPECT_EQ(lijn->FVak, S(c.Vak));
        EXPECT_EQ(lijn->FWeek, c.Week);
        EXPECT_EQ(lijn->FDag, c.Dag);
        EXPECT_EQ(Uur(lijn->FBegin), S(c.Begin));
        EXPECT_EQ(Uur(lijn->FEinde), S(c.Einde));
        EXPECT_EQ(lijn->FLokaal, S(c.Lokaal));
        EXPECT_EQ(lijn->FDuur, c.Duur);
    }
    EXPECT_EQ(FRun.rooster.GetLijn(2)->FLL, (QStringList{S("1A"), S("2A")}));
    EXPECT_EQ(FRun.rooster.GetLijn(4)->FLL, QStringList{S("2A^DU")});

    EXPECT_EQ(FLog, (QStringList{
                        S("Inlezen GP-Untis export bestand"),
                        S("Les 500 is niet meer geldig op opgegeven datum"),
                        S("geen begintijd, eindtijd of dag opgegeven in les 600.0"),
                        S("Personeelslid XX niet gevonden in lesverdeling voor les 700"),
                        S("10 roosterlijnen ingelezen"),
                        QString(),
                    }));
}

TEST_F(WeekroosterImportTest, AGpUntisLessonNotYetValidOrMalformedIsRefused)
{
    Laad(false, QDate(2026, 12, 20));
    FLog.clear();
    FRun.ReadExportGPUntis(Bestand("gpuntis_weekrooster.xml"), QDate(2026, 12, 20));
    // The day before lesson 400's begin date and on lesson 500's end date.
    EXPECT_TRUE(FLog.contains(S("Les 400 is nog niet geldig op opgegeven datum")));
    EXPECT_FALSE(FLog.contains(S("Les 500 is niet meer geldig op opgegeven datum")));

    FLog.clear();
    EXPECT_THROW(FRun.ReadExportGPUntis(Bestand("gpuntis_foutief_id.xml"), QDate(2026, 12, 20)), EConvertError);
    EXPECT_EQ(FLog, QStringList{S("Inlezen GP-Untis export bestand")});

    // A date of eight characters or a time of four that are not all digits,
    // and a file that is no XML, end the read.
    const char* const lessen[] = {
        "<effectivebegindate>2026-9-1</effectivebegindate><times/>",
        "<times><time><assigned_day>1</assigned_day><assigned_starttime>8u25</assigned_starttime>"
        "<assigned_endtime>0915</assigned_endtime></time></times>",
    };
    QTemporaryDir map;
    for (const char* les : lessen) {
        SCOPED_TRACE(les);
        const QString naam = map.filePath(S("fout.xml"));
        QFile bestand(naam);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bestand.write("<?xml version=\"1.0\"?>\n<document><lessons><lesson id=\"LS_100\">"
                      "<lesson_teacher id=\"TR_KVA\"/><lesson_subject id=\"SU_WISK\"/><lesson_classes id=\"CL_1A\"/>");
        bestand.write(les);
        bestand.write("</lesson></lessons></document>\n");
        bestand.close();
        EXPECT_THROW(FRun.ReadExportGPUntis(naam, QDate(2026, 12, 20)), EConvertError);
    }
    const QString geenXml = map.filePath(S("geen.xml"));
    QFile bestand(geenXml);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.write("<document><lessons>");
    bestand.close();
    EXPECT_THROW(FRun.ReadExportGPUntis(geenXml, QDate(2026, 12, 20)), Exception);
}

TEST_F(WeekroosterImportTest, TheImportsProvidersNeedTheRightsOfTheImportScreen)
{
    const char* const providers[] = {
        "DSPiEDTpersoneel", "DSPAgendaPS", "DSPiEDTvakken", "DSPiEDTlokalen", "DSPiEDTklassen",
        "DSPiEDTklasgroepen", "DSPiEDTleseenheden", "DSPiEDTlesgroepen", "DSPiEDTAgendaLesdata",
        "DSPiEDTLesverdelingVervanging", "DSPiEDTAgendaPunten", "DSPiEDTPersoneelGroepen",
        "DSPiEDTPersoneelGroepDetails",
    };
    FServer.CreateUser(S("zonder"));
    FServer.CreateUser(S("lezer"), {{S("TImportLesverdelingTijdenForm"), cLeesrecht}});
    const auto zonder = FServer.Login(S("zonder"));
    const auto lezer = FServer.Login(S("lezer"));
    for (const char* provider : providers) {
        SCOPED_TRACE(provider);
        TQumoClientDataSet refused(S(provider));
        refused.SetConnection(zonder);
        EXPECT_THROW(refused.Open(), Exception);
        TQumoClientDataSet read(S(provider));
        read.SetConnection(lezer);
        read.ParamByName(S("LT_ID"))->SetAsInteger(cLTID);
        EXPECT_NO_THROW(read.Open());
        EXPECT_TRUE(read.Active());
    }
}

TEST_F(WeekroosterImportTest, StaffGroupsAreReadByGroupOrByMemberAndNoneWithoutEither)
{
    const struct
    {
        int PS;
        int PGR;
        int Groepen;
        int Leden;
    } cases[] = {{-1, -1, 0, 0}, {-1, 1, 1, 2}, {4, -1, 1, 2}, {3, -1, 0, 0}, {4, 1, 1, 2}, {4, 2, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(S("PS %1 PGR %2").arg(c.PS).arg(c.PGR).toStdString());
        TQumoClientDataSet groepen(S("DSPiEDTPersoneelGroepen"));
        TQumoClientDataSet leden(S("DSPiEDTPersoneelGroepDetails"));
        for (TQumoClientDataSet* data : {&groepen, &leden}) {
            data->ParamByName(S("PS_ID"))->SetAsInteger(c.PS);
            data->ParamByName(S("PGR_ID"))->SetAsInteger(c.PGR);
            data->Open();
        }
        EXPECT_EQ(groepen.RecordCount(), c.Groepen);
        EXPECT_EQ(leden.RecordCount(), c.Leden);
    }
}

TEST_F(WeekroosterImportTest, AStaffGroupOfTheFileComesWithTheGroupsOfItsFirstMemberOrIsMade)
{
    Exec(S("INSERT INTO PERSONEELGROEP (PGR_ID, PGR_OMSCHRIJVING) VALUES (2, 'Pieter Coppens, Ann Smets')"));
    Exec(S("INSERT INTO PERSONEELGROEPDETAIL (PGD_ID, PGD_PERSONEELGROEP_FK, PGD_PERSONEEL_FK) VALUES (3, 2, 4), (4, 2, 5)"));
    // A run that knows three staff members: Ann Smets is not among them.
    TQumoClientDataSet personeel;
    for (const char* veld : {"PS_ROEPNAAM", "PS_VOORNAAM", "PS_NAAM", "PS_CODE"})
        personeel.FieldDefs().Add(S(veld), TFieldType::ftString, 50);
    personeel.FieldDefs().Add(S("PS_ID"), TFieldType::ftInteger);
    personeel.CreateDataSet();
    const struct
    {
        int ID;
        const char* Voornaam;
        const char* Naam;
        const char* Code;
    } leden[] = {{1, "Katrien", "Van Acker", "KVA"}, {3, "Sofie", "Martens", "SMA"}, {4, "Pieter", "Coppens", "PCO"}};
    for (const auto& lid : leden) {
        personeel.Append();
        personeel.FieldByName(S("PS_ID"))->SetAsInteger(lid.ID);
        personeel.FieldByName(S("PS_VOORNAAM"))->SetAsString(S(lid.Voornaam));
        personeel.FieldByName(S("PS_NAAM"))->SetAsString(S(lid.Naam));
        personeel.FieldByName(S("PS_CODE"))->SetAsString(S(lid.Code));
        personeel.Post();
    }
    TQumoClientDataSet agendas(S("DSPAgendaPS"));
    FRun.ReadPersoneel(personeel, agendas);
    FPGR = std::make_unique<TQumoClientDataSet>(S("DSPiEDTPersoneelGroepen"));
    FPGD = std::make_unique<TQumoClientDataSet>(S("DSPiEDTPersoneelGroepDetails"));
    FRun.SetCDSPGR(FPGR.get());
    FRun.SetCDSPGD(FPGD.get());

    // The groups of the first member are read: his group with Katrien Van
    // Acker is the one, the other keeps the member the run knows.
    TIDList ids;
    ids.Add(4);
    ids.Add(1);
    FLog.clear();
    TPersoneelGroep* groep = FRun.FindPersoneelGroep(ids);
    ASSERT_NE(groep, nullptr);
    EXPECT_EQ(groep->FID, 1);
    EXPECT_EQ(groep->FOmschrijving, S("Katrien Van Acker, Pieter Coppens"));
    EXPECT_EQ(FLog, QStringList{S("Personeelslid met ID 5 niet teruggevonden in lesverdeling, maar zit in een "
                                  "personeelgroep van een agendapunt")});
    EXPECT_TRUE(FRun.PSingelezenPersgroepen->Contains(4));
    ASSERT_EQ(FRun.PersGroepen.Count(), 2);
    EXPECT_EQ(FRun.PersGroepen.FindID(2)->Count(), 1);
    EXPECT_EQ(FRun.FindPersoneelGroep(2), FRun.PersGroepen.FindID(2));
    EXPECT_FALSE(FPGR->Active());
    EXPECT_FALSE(FPGD->Active());

    // No stored group of these two: a new one, described by staff code.
    TIDList nieuw;
    nieuw.Add(4);
    nieuw.Add(3);
    TPersoneelGroep* gemaakt = FRun.FindPersoneelGroep(nieuw);
    EXPECT_EQ(gemaakt->FID, -1);
    EXPECT_EQ(gemaakt->FOmschrijving, S("Pieter Coppens, Sofie Martens"));
    EXPECT_EQ(FRun.PersGroepen.Count(), 3);

    // A group read by its id that the run does not know yet.
    TTijdenImport tweede;
    tweede.ReadPersoneel(personeel, agendas);
    tweede.SetCDSPGR(FPGR.get());
    tweede.SetCDSPGD(FPGD.get());
    TPersoneelGroep* gelezen = tweede.FindPersoneelGroep(2);
    ASSERT_NE(gelezen, nullptr);
    EXPECT_EQ(gelezen->FOmschrijving, S("Pieter Coppens, Ann Smets"));
    EXPECT_EQ(gelezen->Count(), 1);
    EXPECT_EQ(tweede.FindPersoneelGroep(7), nullptr);
}

TEST_F(WeekroosterImportTest, AnEdtExportWithoutOneOfItsColumnsEndsTheRead)
{
    Laad(true, QDate(2026, 12, 21));
    QTemporaryDir map;
    const QString naam = map.filePath(S("zonder_begeleiding.csv"));
    QFile bestand(naam);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.write("volgnummer;dag;begin-u;duur;frequentie;vak_code;vak_omschrijving;leerkracht_naam;"
                  "leerkracht_voornaam;klas;lokaal;afwisseling\n"
                  "1;maandag;8u25;0u50;Wek;WISK;Wiskunde;Van Acker;Katrien;1A;A101;\n");
    bestand.close();
    FLog.clear();
    EXPECT_THROW(FRun.ReadExportEDT(naam), Exception);
    EXPECT_EQ(FRun.cds, nullptr);
    EXPECT_EQ(FRun.rooster.Count(), 0);
    EXPECT_EQ(FLog, QStringList{S("Inlezen EDT export bestand")});
}
