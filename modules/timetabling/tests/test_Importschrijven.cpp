// Saving a matched weekly timetable import on the demo school's embedded
// server: the first lesson date, the exceptions of an A-week lesson, points
// that end, a room change with its derived points, orphans, the agenda items
// and the lesson data a new lesson shares.

#include "import/Importlesverdelingtijden.h"

#include "Testserver.h"
#include "comn/Idlist.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QProcess>
#include <QStandardPaths>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

#include <memory>

using namespace Importlesverdelingtijden;

namespace {

constexpr int cLTID = 1;

TDateTime Tijd(int uur, int minuut)
{
    return Sysutils::EncodeTime(uur, minuut, 0, 0);
}

} // namespace

TEST(ImportSchrijvenDatum, TheFirstLessonDateIsTheFirstDayOnTheLessonsWeekday)
{
    const struct
    {
        QDate Vanaf;
        int Dag;
        QDate Eerste;
    } cases[] = {
        {QDate(2024, 9, 4), 1, QDate(2024, 9, 9)}, // Wednesday, a Monday lesson: the next Monday
        {QDate(2024, 9, 4), 3, QDate(2024, 9, 4)}, // the day itself
        {QDate(2024, 9, 4), 2, QDate(2024, 9, 10)},
        {QDate(2024, 9, 6), 6, QDate(2024, 9, 7)}, // from a Friday, the next day's Saturday
        {QDate(2024, 9, 8), 7, QDate(2024, 9, 8)},
        {QDate(2024, 9, 8), 1, QDate(2024, 9, 9)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TTijdenImport::GeefStartDatumAgendaPunt(c.Vanaf, c.Dag), c.Eerste)
            << c.Vanaf.toString(Qt::ISODate).toStdString() << " " << c.Dag;
}

// The demo distribution's agenda (points 1 to 3, see the demo rows) with,
// for an import on Wednesday 4 November 2026 (Sofie Martens substitutes
// line 1 that month):
// - room B14 with agenda 9;
// - point 11 of line 1 on Wednesday 11 November (after the import date),
//   gone from the file, with derived point 22;
// - point 13 of line 1 on Thursdays 09:15 since September, gone from the
//   file, with derived point 23; Sofie Martens now gives that hour;
// - point 14 of line 1 on Fridays 12:00 that ended in October;
// - points 20 (after the import date) and 21 (before it) derived from point
//   1, whose lesson moves from A101 to B14.
class ImportSchrijven : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FServer.MakeDefault();
        FRun.SetLogger([this](const QString& text) { FLog << text; });
        Exec(S("INSERT INTO AGENDA (A_ID, A_OMSCHRIJVING) VALUES (9, 'Lokaal B14')"));
        Exec(S("INSERT INTO LOKAAL (LK_ID, LK_VESTIGINGSPLAATS_FK, LK_CODE, LK_OMSCHRIJVING, LK_AGENDA_FK) "
               "VALUES (70, 102, 'B14', 'Lokaal B14', 9)"));
        const char* const punten[] = {
            "(11, 1, 1, 1, 1, 'Wiskunde', '2026-11-11T10:00:00.000', '2026-11-11T10:50:00.000', "
            "'2026-11-11T10:00:00.000', '2027-08-31T00:00:00.000', NULL)",
            "(13, 1, 1, 1, 1, 'Wiskunde', '2026-09-10T09:15:00.000', '2026-09-10T10:05:00.000', "
            "'2026-09-10T09:15:00.000', '2027-08-31T00:00:00.000', NULL)",
            "(14, 1, 1, 1, 1, 'Wiskunde', '2026-09-11T12:00:00.000', '2026-09-11T12:50:00.000', "
            "'2026-09-11T12:00:00.000', '2026-10-31T00:00:00.000', NULL)",
            "(20, 2, NULL, NULL, 0, 'Toets', '2026-11-16T08:25:00.000', '2026-11-16T09:15:00.000', "
            "'2026-11-16T08:25:00.000', '2026-11-16T09:15:00.000', 1)",
            "(21, 2, NULL, NULL, 0, 'Toets', '2026-10-05T08:25:00.000', '2026-10-05T09:15:00.000', "
            "'2026-10-05T08:25:00.000', '2026-10-05T09:15:00.000', 1)",
            "(22, 2, NULL, NULL, 0, 'Uitstap', '2026-11-18T10:00:00.000', '2026-11-18T10:50:00.000', "
            "'2026-11-18T10:00:00.000', '2026-11-18T10:50:00.000', 11)",
            "(23, 2, NULL, NULL, 0, 'Herhaling', '2026-11-19T09:15:00.000', '2026-11-19T10:05:00.000', "
            "'2026-11-19T09:15:00.000', '2026-11-19T10:05:00.000', 13)",
        };
        for (const char* punt : punten)
            Exec(S("INSERT INTO AGENDAPUNT (APU_ID, APU_AGENDA_FK, APU_AGENDALESDATA_FK, APU_BRON_FK, APU_FLAGS, "
                   "APU_TITEL, APU_VAN, APU_TOT, APU_GELDIGVAN, APU_GELDIGTOT, APU_ORIGINEELPUNT_FK) VALUES ")
                 + S(punt));
        Exec(S("UPDATE GENERATORS SET GEN_WAARDE = 30 WHERE GEN_NAAM = 'GEN_AGENDAPUNT'"));
    }

    void Exec(const QString& sql) { FServer.Session()->Exec(sql); }

    QStringList Rows(const QString& sql)
    {
        QStringList rows;
        QSqlQuery q = FServer.Session()->Exec(sql);
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values << q.value(i).toString();
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }

    QVariant Value(const QString& sql)
    {
        QSqlQuery q = FServer.Session()->Exec(sql);
        return q.next() ? q.value(0) : QVariant();
    }

    TQumoClientDataSet* Open(const char* provider, bool werkdatum)
    {
        auto data = std::make_unique<TQumoClientDataSet>(S(provider));
        data->ParamByName(S("LT_ID"))->SetAsInteger(cLTID);
        if (werkdatum)
            data->ParamByName(S("werkdatum"))->SetValue(FVanaf);
        data->Open();
        FDatasets.push_back(std::move(data));
        return FDatasets.back().get();
    }

    // Loads the model as the import screen does; the points from the
    // puntenVanaf on, so that one that ended in October is among them.
    void Laad(const QDate& puntenVanaf)
    {
        FPGR = std::make_unique<TQumoClientDataSet>(S("DSPiEDTPersoneelGroepen"));
        FPGD = std::make_unique<TQumoClientDataSet>(S("DSPiEDTPersoneelGroepDetails"));
        FRun.SetCDSPGR(FPGR.get());
        FRun.SetCDSPGD(FPGD.get());
        FRun.FLTID = cLTID;
        FRun.FLTAgendaFK = 1;
        FRun.SetEDT(true);
        TQumoClientDataSet* personeel = Open("DSPiEDTpersoneel", true);
        auto agendas = std::make_unique<TQumoClientDataSet>(S("DSPAgendaPS"));
        agendas->Open();
        FRun.ReadPersoneel(*personeel, *agendas);
        FDatasets.push_back(std::move(agendas));
        FRun.ReadVakken(*Open("DSPiEDTvakken", true));
        FRun.ReadLokalen(*Open("DSPiEDTlokalen", true));
        FRun.ReadKlassen(*Open("DSPiEDTklassen", false));
        FRun.ReadKlasgroepen(*Open("DSPiEDTklasgroepen", false));
        FRun.ReadLeseenheden(*Open("DSPiEDTleseenheden", false));
        FRun.ReadLesgroepen(*Open("DSPiEDTlesgroepen", false), false);
        FLesdata = Open("DSPiEDTAgendaLesdata", false);
        FLesdata->SetIDField(S("ALD_ID"));
        FRun.ReadAgendaLesdata(*FLesdata);
        FRun.ReadLesverdeling(*Open("DSPiEDTLesverdelingVervanging", true));
        FPunten = std::make_unique<TQumoClientDataSet>(S("DSPiEDTAgendaPunten"));
        FPunten->SetIDField(S("APU_ID"));
        FPunten->ParamByName(S("LT_ID"))->SetAsInteger(cLTID);
        FPunten->ParamByName(S("werkdatum"))->SetValue(puntenVanaf);
        FRun.ReadAgendaPunten(*FPunten);
    }

    TRoosterLijn* Lijn(qint64 ps, const char* vak, int dag, TDateTime begin, TDateTime einde, const char* lokaal,
                       TWeektype week = TWeektype::weekAB)
    {
        TRoosterLijn* lijn = FRun.rooster.Add(nullptr, FRun.pers.FindID(ps), false, S(vak), {S("1A")}, week, dag,
                                              begin, einde);
        lijn->FNr = QString::number(FRun.rooster.Count());
        lijn->FLLGroep.setklas(FRun.klas.FindID(6));
        lijn->FLokaal = S(lokaal);
        return lijn;
    }

    void Schrijf()
    {
        FRun.LinkBestaande();
        FRun.LinkNieuwe();
        TQumoClientDataSet items(S("DSPiEDTAgendaItem"));
        items.SetIDField(S("AIT_ID"));
        items.SetAutoCommit(false);
        TQumoClientDataSet aanPunt(S("DSPiEDTAgendaPuntAanPunt"));
        aanPunt.SetAutoCommit(false);
        FRun.WriteTijden(*FPunten, items, aanPunt, *FLesdata, FVanaf, QDate(2027, 8, 31));
    }

    // The agendas holding a point, sorted.
    QStringList Items(qint64 apuID)
    {
        return Rows(S("SELECT AIT_AGENDA_FK, AIT_RECHTEN FROM AGENDAITEM WHERE AIT_AGENDAPUNT_FK = %1 "
                      "ORDER BY AIT_AGENDA_FK")
                        .arg(apuID));
    }

    TTestServer FServer;
    TTijdenImport FRun;
    QStringList FLog;
    QDate FVanaf = QDate(2026, 11, 4);
    std::unique_ptr<TQumoClientDataSet> FPGR;
    std::unique_ptr<TQumoClientDataSet> FPGD;
    std::unique_ptr<TQumoClientDataSet> FPunten;
    TQumoClientDataSet* FLesdata = nullptr;
    std::vector<std::unique_ptr<TQumoClientDataSet>> FDatasets;
};

TEST_F(ImportSchrijven, PointsEndMoveAndGetTheirDerivedPointsAndItems)
{
    Laad(QDate(2026, 10, 1));
    // Monday 08:25 of line 1 now in B14; Sofie Martens on Thursday 09:15; the
    // staff group's A-week lesson as it was. Points 3, 11, 13 and 14 are gone.
    Lijn(1, "WISK", 1, Tijd(8, 25), Tijd(9, 15), "B14");
    Lijn(3, "WISK", 4, Tijd(9, 15), Tijd(10, 5), "");
    TRoosterLijn* groep = FRun.rooster.Add(FRun.PersGroepen.FindID(1), nullptr, false, S("NED"),
                                           {S("2A^TAAL^DU"), S("2A^TAAL^SP")}, TWeektype::weekA, 2, Tijd(10, 20),
                                           Tijd(11, 10));
    groep->FNr = S("9");
    groep->FLLGroep.setLesGroep(FRun.lesgroep.FindID(2));
    const QStringList punt2 = Rows(S("SELECT * FROM AGENDAPUNT WHERE APU_ID = 2"));
    Schrijf();
    EXPECT_TRUE(FLog.filter(S("Fout")).isEmpty()) << FLog.join(S("\n")).toStdString();

    const auto tot = [&](int id) { return Value(S("SELECT APU_GELDIGTOT FROM AGENDAPUNT WHERE APU_ID = %1").arg(id)); };
    // Started before the import date: ended the day before at 23:59:59.
    for (int id : {1, 3, 13})
        EXPECT_TRUE(tot(id).toString().startsWith(S("2026-11-03T23:59:59"))) << id << " " << tot(id).toString().toStdString();
    // Starting after it: deleted; ended earlier: left alone.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM AGENDAPUNT WHERE APU_ID = 11")).toInt(), 0);
    EXPECT_TRUE(tot(14).toString().startsWith(S("2026-10-31"))) << tot(14).toString().toStdString();
    // The staff group's point stays as it was.
    EXPECT_EQ(Rows(S("SELECT * FROM AGENDAPUNT WHERE APU_ID = 2")), punt2);

    // The new points: Monday from 9 November in B14, Thursday from 5 November.
    const QStringList nieuw = Rows(S("SELECT APU_ID, APU_BRON_FK, APU_FLAGS, APU_TITEL, APU_VAN, APU_TOT, APU_GELDIGVAN, "
                                     "APU_GELDIGTOT, APU_RECURRING, APU_AGENDA_FK FROM AGENDAPUNT WHERE APU_ID > 30 "
                                     "ORDER BY APU_ID"));
    ASSERT_EQ(nieuw.size(), 2) << nieuw.join(S("\n")).toStdString();
    const QStringList maandag = nieuw.at(0).split(QLatin1Char('|'));
    const QStringList donderdag = nieuw.at(1).split(QLatin1Char('|'));
    EXPECT_EQ(maandag.at(1), S("1"));
    EXPECT_EQ(maandag.at(2), S("1"));
    EXPECT_EQ(maandag.at(3), S("Wiskunde"));
    EXPECT_TRUE(maandag.at(4).startsWith(S("2026-11-09T08:25:00"))) << maandag.at(4).toStdString();
    EXPECT_TRUE(maandag.at(5).startsWith(S("2026-11-09T09:15:00")));
    EXPECT_TRUE(maandag.at(6).startsWith(S("2026-11-09T08:25:00")));
    EXPECT_TRUE(maandag.at(7).startsWith(S("2027-08-31")));
    EXPECT_EQ(maandag.at(8), S("FREQ=WEEKLY;UNTIL=20270831;"));
    EXPECT_EQ(maandag.at(9), S("1"));
    EXPECT_EQ(donderdag.at(2), S("5")); // a substitute's hours
    EXPECT_TRUE(donderdag.at(4).startsWith(S("2026-11-05T09:15:00")));
    const int maandagID = maandag.at(0).toInt();
    const int donderdagID = donderdag.at(0).toInt();

    // The items: staff, the new room (not A101's agenda 8) and class 1A; Sofie
    // Martens' point has no room.
    EXPECT_EQ(Items(maandagID), (QStringList{S("2|-1"), S("6|-1"), S("9|-1")}));
    EXPECT_EQ(Items(donderdagID), (QStringList{S("3|-1"), S("6|-1")}));

    // Derived points: 20 follows the room change, 21 (before the import
    // date) stays, 23 moves to the Thursday point of the same class, hour and
    // subject, 22 of the deleted point becomes an orphan.
    EXPECT_EQ(Rows(S("SELECT APU_ID, APU_ORIGINEELPUNT_FK, APU_FLAGS FROM AGENDAPUNT WHERE APU_ID BETWEEN 20 AND 23 "
                     "ORDER BY APU_ID")),
              (QStringList{S("20|%1|0").arg(maandagID), S("21|1|0"), S("22||512"), S("23|%1|0").arg(donderdagID)}));

    // The lesson data of the new room and of Sofie Martens.
    EXPECT_EQ(Rows(S("SELECT ALD_GROEP, ALD_GROEP_FK, ALD_GROEPTYPE, ALD_PERSONEEL, ALD_PERSONEELTYPE, "
                     "ALD_PERSONEEL_FK, ALD_VAK_FK, ALD_VAK, ALD_LOKAAL, ALD_LOKAAL_FK, ALD_FLAGS, ALD_LESVERDELING_FK "
                     "FROM AGENDALESDATA WHERE ALD_ID > 3 ORDER BY ALD_ID")),
              (QStringList{S("1A|6|1|Katrien Van Acker|0|1|13001|Wiskunde|B14 Lokaal B14|70|0|1"),
                           S("1A|6|1|Sofie Martens|0|3|13001|Wiskunde|||0|1")}));
}

TEST_F(ImportSchrijven, AnAWeekLessonGetsTheOtherWeeksAsExceptionsAndNewLessonDataIsStoredOnce)
{
    Laad(FVanaf.addDays(7));
    // Even weeks from the week of 1 September 2026 (Monday 31 August) are A weeks.
    FRun.FWekenA = 0x5555555555555555LL;
    FRun.FWekenB = ~FRun.FWekenA;
    Lijn(1, "WISK", 1, Tijd(8, 25), Tijd(9, 15), "A101");
    Lijn(1, "WISK", 5, Tijd(10, 0), Tijd(10, 50), "B14", TWeektype::weekA);
    Lijn(1, "WISK", 5, Tijd(11, 0), Tijd(11, 50), "B14", TWeektype::weekB);
    Lijn(1, "WISK", 3, Tijd(11, 0), Tijd(11, 50), "B14");
    Schrijf();
    EXPECT_TRUE(FLog.filter(S("Fout")).isEmpty()) << FLog.join(S("\n")).toStdString();

    QStringList uitzonderingenA;
    QStringList uitzonderingenB;
    const QDate maandag0(2026, 8, 31);
    for (QDate vrijdag(2026, 11, 6); vrijdag < QDate(2027, 9, 1); vrijdag = vrijdag.addDays(7)) {
        const int week = static_cast<int>(maandag0.daysTo(vrijdag) / 7);
        if (week % 2 == 1)
            uitzonderingenA << vrijdag.toString(S("yyyyMMdd")) + S("T100000");
        else
            uitzonderingenB << vrijdag.toString(S("yyyyMMdd")) + S("T110000");
    }
    const QStringList punten = Rows(S("SELECT APU_FLAGS, APU_RECURRINGEXCEPTIONS, APU_AGENDALESDATA_FK, APU_VAN "
                                      "FROM AGENDAPUNT WHERE APU_ID > 30 ORDER BY APU_ID"));
    ASSERT_EQ(punten.size(), 3) << punten.join(S("\n")).toStdString();
    const QStringList a = punten.at(0).split(QLatin1Char('|'));
    const QStringList b = punten.at(1).split(QLatin1Char('|'));
    const QStringList elkeWeek = punten.at(2).split(QLatin1Char('|'));
    EXPECT_EQ(a.at(0), S("1025"));
    EXPECT_EQ(a.at(1), uitzonderingenA.join(QLatin1Char(';')));
    EXPECT_TRUE(a.at(1).startsWith(S("20261106T100000;20261120T100000;"))) << a.at(1).toStdString();
    EXPECT_TRUE(a.at(3).startsWith(S("2026-11-06T10:00:00")));
    EXPECT_EQ(b.at(0), S("3073"));
    EXPECT_EQ(b.at(1), uitzonderingenB.join(QLatin1Char(';')));
    EXPECT_EQ(elkeWeek.at(0), S("1"));
    EXPECT_EQ(elkeWeek.at(1), QString());
    EXPECT_TRUE(elkeWeek.at(3).startsWith(S("2026-11-04T11:00:00")));
    // The three new points share one lesson data record.
    EXPECT_EQ(a.at(2), b.at(2));
    EXPECT_EQ(a.at(2), elkeWeek.at(2));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM AGENDALESDATA WHERE ALD_LOKAAL_FK = 70")).toInt(), 1);
    // As RFC 5545 values (python-dateutil reads them, the trailing ";"
    // dropped) the A-week point falls exactly on the A-week Fridays.
    const QString python = QStandardPaths::findExecutable(S("python3"));
    if (!python.isEmpty()) {
        const QString recurring = Value(S("SELECT APU_RECURRING FROM AGENDAPUNT WHERE APU_ID = 31")).toString();
        QProcess proces;
        proces.start(python, {S("-c"), S(R"(import sys
from dateutil.rrule import rrulestr
dtstart, rrule, exdates = sys.stdin.read().split('\n')[:3]
regels = 'DTSTART:' + dtstart + '\nRRULE:' + rrule.rstrip(';')
if exdates:
    regels += '\nEXDATE:' + exdates.replace(';', ',')
for d in rrulestr(regels, forceset=True):
    print(d.strftime('%Y%m%d'))
)")});
        proces.write((S("20261106T100000\n") + recurring + S("\n") + a.at(1) + S("\n")).toUtf8());
        proces.closeWriteChannel();
        ASSERT_TRUE(proces.waitForFinished(60000));
        ASSERT_EQ(proces.exitCode(), 0) << proces.readAllStandardError().toStdString();
        QStringList weekA;
        for (QDate vrijdag(2026, 11, 6); vrijdag <= QDate(2027, 8, 31); vrijdag = vrijdag.addDays(7))
            if (maandag0.daysTo(vrijdag) / 7 % 2 == 0)
                weekA << vrijdag.toString(S("yyyyMMdd"));
        EXPECT_EQ(QString::fromUtf8(proces.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                  weekA);
        EXPECT_EQ(weekA.size(), 21);
    }

    // Point 1 keeps its room and stays as it was.
    EXPECT_TRUE(Value(S("SELECT APU_GELDIGTOT FROM AGENDAPUNT WHERE APU_ID = 1")).toString().startsWith(S("2027-08-31")));
}

TEST_F(ImportSchrijven, ANewStaffGroupIsStoredWithItsMembersAndItsLessonData)
{
    Laad(FVanaf.addDays(7));
    // Katrien Van Acker and Sofie Martens together: no such group yet.
    TIDList leden;
    leden.Add(3);
    leden.Add(1);
    TPersoneelGroep* groep = FRun.FindPersoneelGroep(leden);
    ASSERT_EQ(groep->FID, -1);
    TRoosterLijn* lijn = FRun.rooster.Add(groep, nullptr, true, S("NED"), {S("1A")}, TWeektype::weekAB, 2,
                                          Tijd(13, 0), Tijd(13, 50));
    lijn->FNr = S("1");
    lijn->FLLGroep.setklas(FRun.klas.FindID(6));
    const int groepen = Value(S("SELECT COUNT(*) FROM PERSONEELGROEP")).toInt();
    Schrijf();
    EXPECT_TRUE(FLog.filter(S("Fout")).isEmpty()) << FLog.join(S("\n")).toStdString();

    ASSERT_EQ(Value(S("SELECT COUNT(*) FROM PERSONEELGROEP")).toInt(), groepen + 1);
    const int pgrID = Value(S("SELECT MAX(PGR_ID) FROM PERSONEELGROEP")).toInt();
    EXPECT_EQ(groep->FID, pgrID);
    EXPECT_EQ(Value(S("SELECT PGR_OMSCHRIJVING FROM PERSONEELGROEP WHERE PGR_ID = %1").arg(pgrID)).toString(),
              groep->FOmschrijving);
    EXPECT_EQ(Rows(S("SELECT PGD_PERSONEEL_FK FROM PERSONEELGROEPDETAIL WHERE PGD_PERSONEELGROEP_FK = %1 "
                     "ORDER BY PGD_PERSONEEL_FK")
                       .arg(pgrID)),
              (QStringList{S("1"), S("3")}));
    const QStringList punt = Rows(S("SELECT APU_ID, APU_BRON_FK, APU_TITEL, ALD_PERSONEELTYPE, ALD_PERSONEEL_FK, "
                                    "ALD_PERSONEEL, ALD_VAK FROM AGENDAPUNT JOIN AGENDALESDATA ON "
                                    "ALD_ID = APU_AGENDALESDATA_FK WHERE APU_ID > 30"));
    ASSERT_EQ(punt.size(), 1);
    const QStringList velden = punt.at(0).split(QLatin1Char('|'));
    EXPECT_EQ(velden.mid(1), (QStringList{QString(), S("Nederlands"), S("1"), QString::number(pgrID),
                                          groep->FOmschrijving, S("Nederlands")}));
    // Both members' agendas and the class's.
    EXPECT_EQ(Items(velden.at(0).toLongLong()), (QStringList{S("2|-1"), S("3|-1"), S("6|-1")}));
}
