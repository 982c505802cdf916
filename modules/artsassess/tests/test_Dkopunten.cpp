// The numeric points overviews of Kunstacademie Zonnedal: the point text
// and the client filter alone, then the class screen and the teacher's
// individual subjects from the menu, with their report data and prints, and
// the report page of the evaluation-report screens.

#include "Artsassesstest.h"
#include "reports/Dkopunten.h"
#include "reports/Fraafdrukrapport.h"
#include "reports/Frmdkopunten.h"

#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <tuple>

namespace {

// ------------------------------------------------------------- the rules

TEST(DkopuntenRegels, ThePointTextShowsTheTeacherTotalThePointsAndTheWholeWeight)
{
    // The first three fields go to PuntTekst in that order. They are QVariant so that a case can
    // pass no value at all, which differs from zero.
    struct Geval
    {
        QVariant punt;
        QVariant gewicht;
        int flags;
        const char* tekst;
    };
    // A point of 0 still prints, as "0/20", while an empty point leaves its place blank and an
    // empty weight prints as 0, so two empty values give "/0". Flags 6 is 4 + 2: bit 1 is set, so
    // the star appears, which flags 4 alone does not give. The decimal sign is a comma: 7.5 of 10
    // becomes "7,5/10".
    const Geval gevallen[] = {
        {7.5, 10, 2, "*7,5/10"},
        {7.5, 10, 0, "7,5/10"},
        {15, 20, 6, "*15/20"},
        {0, 20, 0, "0/20"},
        {QVariant(), 10, 0, "/10"},
        {QVariant(), 10, 2, "*/10"},
        // Only bit 1 marks the teacher total; bit 2 is the jury's.
        {8, 10, 4, "8/10"},
        {QVariant(), QVariant(), 0, "/0"},
    };
    for (const Geval& geval : gevallen)
        EXPECT_EQ(Dkopunten::PuntTekst(geval.punt, geval.gewicht, geval.flags), S(geval.tekst)) << geval.tekst;
    // The subject, when given, lands between the period and the criterium although it is the last
    // argument: 12, 345 and 7701 give "12_7701_345". The screen tests below look up their columns
    // by these names.
    EXPECT_EQ(Dkopunten::VeldNaam(12, 345), S("12_345"));
    EXPECT_EQ(Dkopunten::VeldNaam(12, 345, 7701), S("12_7701_345"));
    // True is "-1" and not "1"; the print parameters checked further down, such as
    // ToonUitgeschrevenLeerlingen=-1, have the same form.
    EXPECT_EQ(Dkopunten::Bool(true), S("-1"));
    EXPECT_EQ(Dkopunten::Bool(false), S("0"));
}

TEST(DkopuntenRegels, TheFilterLeavesOutOtherPeriodsEndedCoursesAndCriteriaOutsideTheTotal)
{
    // A fixed work date keeps the cases around the end date stable, whatever day the test runs.
    const QDate vandaag(2026, 12, 17);
    // The first three fields set the filter; rijPeriode, einde and flags describe the row that is
    // held against it.
    struct Geval
    {
        qint64 periode;        // chosen
        bool uitgeschreven;
        bool alleenTotaal;
        qint64 rijPeriode;
        QDate einde;
        int flags;
        bool toon;
    };
    // Period -1 lets all periods through. A course that ends on the work date itself still shows;
    // one that ended a day earlier, or has no end date, needs uitgeschreven. With alleenTotaal the
    // row must have flag bit 1: flags 2 passes, 0 and 4 do not.
    const Geval gevallen[] = {
        {-1, false, false, 7, vandaag, 0, true},
        {7, false, false, 7, vandaag, 0, true},
        {8, false, false, 7, vandaag, 0, false},
        {-1, false, false, 7, vandaag.addDays(-1), 0, false},
        {-1, true, false, 7, vandaag.addDays(-1), 0, true},
        // Without an end date the course counts as ended.
        {-1, false, false, 7, QDate(), 0, false},
        {-1, true, false, 7, QDate(), 0, true},
        {-1, false, true, 7, vandaag, 0, false},
        {-1, false, true, 7, vandaag, 2, true},
        {-1, false, true, 7, vandaag, 4, false},
    };
    for (const Geval& geval : gevallen) {
        // A new filter per case, so that no setting of the previous case carries over.
        Dkopunten::TPuntenFilter filter;
        filter.Periode = geval.periode;
        filter.WerkDatum = vandaag;
        filter.ToonUitgeschreven = geval.uitgeschreven;
        filter.AlleenTotaalLeerkracht = geval.alleenTotaal;
        EXPECT_EQ(Dkopunten::Toon(filter, geval.rijPeriode, geval.einde, geval.flags), geval.toon)
            << geval.periode << " " << geval.einde.toString(Qt::ISODate).toStdString() << " " << geval.flags;
    }
}

// -------------------------------------------------------------- screens

class PuntenTest : public ArtsassessTest
{
protected:
    PuntenTest() : ArtsassessTest("DkoPuntenTest") {}

    // Both ids are written out again in the SQL of PrepareServer, so a change here has to be made
    // there too.
    static constexpr int cKlas = 18401;
    static constexpr int cTweedeKlas = 18402;

    void PrepareServer() override
    {
        // Warre's coordination is 7,5 of 10 and counts in the teacher
        // total; his presentation is not scored and does not count.
        Exec(S("UPDATE DKOEVALUATIERESULTAAT SET DER_EVALUATIEPUNT = 7.5 WHERE DER_ID = 30313"));
        // These two flags decide the expected texts of Warre's columns: 2 gives the star in
        // "*7,5/10", 0 gives the plain "/10".
        Exec(S("UPDATE DKOEVALUATIECRITERIUM SET DEC_FLAGS = 2 WHERE DEC_ID = 30226"));
        Exec(S("UPDATE DKOEVALUATIECRITERIUM SET DEC_FLAGS = 0 WHERE DEC_ID = 30227"));
        // A class of the arts school in which Ella's piano and Warre's dance
        // courses are followed, and a second class for the dance course.
        Exec(S("INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING, KL_DKOFLAGS) "
               "VALUES (18401, 7702, 2, 'LG1', 'Lagere graad eerste leerjaar', 1)"));
        // Both courses go into one class, so that a single fetch shows two pupils whose criteria
        // differ. The class row is inserted first, so that the reference has a target.
        Exec(S("UPDATE DKOLOOPBAAN SET DKB_KLAS_FK = 18401 WHERE DKB_ID IN (14001, 14002)"));
        Exec(S("INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING, KL_DKOFLAGS) "
               "VALUES (18402, 7702, 2, 'MG1', 'Middelbare graad eerste leerjaar', 64)"));
        // Ann Smets teaches at the arts school.
        Exec(S("INSERT INTO DIENSTVERBAND (DV_ID, DV_PERSONEEL_FK, DV_SCHOOL_FK, DV_INSTELLING_FK, DV_VAN, DV_TOT) "
               "VALUES (18401, 5, 7702, 7702, '2020-09-01', NULL)"));
    }

    // The shown points table as "Naam|field=text|..." per pupil, fields in
    // column order.
    static QStringList Tabel(TDKOPuntenBaseForm* form)
    {
        // A closed table gives an empty list. Otherwise the loop walks the whole table and leaves
        // its cursor at the end.
        QStringList rijen;
        TDataSet* tabel = form->TabelPunten();
        if (!tabel->Active())
            return rijen;
        for (tabel->First(); !tabel->Eof(); tabel->Next()) {
            QStringList rij{tabel->FieldByName(S("Naam"))->AsString()};
            // The table starts with four fixed fields, so the point columns begin at index 4.
            // Empty cells are left out, which is why a pupil's text lists just the criteria that
            // pupil has, as in "Van den Broeck|...=*7,5/10|...=/10".
            for (int i = 4; i < tabel->FieldCount(); ++i)
                if (!tabel->Fields(i)->AsString().isEmpty())
                    rij << tabel->Fields(i)->FieldName() + S("=") + tabel->Fields(i)->AsString();
            rijen << rij.join(u'|');
        }
        return rijen;
    }

    static QStringList Banden(TDKOPuntenBaseForm* form)
    {
        // Writes a band as "caption<parent:fields". The parent is an index into this same list, -1
        // for a band at the top, so the order of the bands matters.
        QStringList banden;
        for (const TDKOPuntBand& band : form->Banden())
            banden << S("%1<%2:%3").arg(band.Caption).arg(band.Ouder).arg(band.Velden.join(u','));
        return banden;
    }

    QString Veld(const char* periode, int criterium, int vak = -1)
    {
        // Tests name a period by its code, such as "02", and Periode turns that into the id the
        // column names are built from. A class column has no subject, so vak stays -1 there.
        return Dkopunten::VeldNaam(Periode(periode), criterium, vak);
    }

    static void Ophalen(TDKOPuntenBaseForm* form, qint64 keuze)
    {
        // The choice has to come first, because the fetch button is disabled without one. The same
        // button clears the screen once rows are shown, so call this on an empty screen. A failed
        // ASSERT here ends this helper, not the test that called it.
        Doe([&] { form->LUKeuze()->SetLookupID(keuze); });
        ASSERT_TRUE(form->BOphalen()->isEnabled());
        Doe([&] { form->BOphalen()->click(); });
    }
};

TEST_F(PuntenTest, TheClassShowsItsPupilsByCriteriaAndTheFilterRebuildsTheColumns)
{
    // One form goes through fetching, the period filter, the total filter and clearing. Each
    // filter is put back before the next is set, so that each check sees the effect of one filter
    // alone.
    auto* form = OpenFromMenu<TDKOPuntenKlasForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->LUInstelling()->GetLookupID(), cZonnedal);
    // Without a class there is nothing to fetch, and the three filters work on fetched rows, so
    // they stay disabled until then.
    EXPECT_FALSE(form->BOphalen()->isEnabled());
    EXPECT_FALSE(form->LUPeriode()->isEnabled() || form->CBAlleenTotaal()->isEnabled() ||
                 form->CBToonUitgeschreven()->isEnabled());
    Ophalen(form, cKlas);
    EXPECT_EQ(form->BOphalen()->text(), S("&Leegmaken"));
    // While rows are shown the institution and class are locked, so the table cannot come to
    // differ from the choice above it.
    EXPECT_FALSE(form->LUInstelling()->isEnabled() || form->LUKeuze()->isEnabled());
    EXPECT_TRUE(form->LUPeriode()->isEnabled() && form->CBAlleenTotaal()->isEnabled() &&
                form->CBToonUitgeschreven()->isEnabled());

    const QString houding = Veld("02", 30221);
    const QString vinger = Veld("02", 30222);
    const QString houding3 = Veld("03", 30223);
    const QString coord = Veld("02", 30226);
    const QString pres = Veld("03", 30227);
    EXPECT_EQ(Tabel(form), (QStringList{S("Van den Broeck|%1=*7,5/10|%2=/10").arg(coord, pres),
                                        S("Vermeulen|%1=*15/20|%2=*/20|%3=*/20").arg(houding, vinger, houding3)}));
    // Titles in order of appearance, a band per change of period.
    QStringList velden;
    for (const TDKOPuntTitel& titel : form->Titels())
        velden << titel.Veld;
    // The class screen does not sort its columns by period: Warre's row comes first, so his two
    // criteria lead and Ella's three follow.
    EXPECT_EQ(velden, (QStringList{coord, pres, houding, vinger, houding3}));
    // In that order the periods run 02, 03, 02, 02, 03, which makes four bands although there are
    // just two periods.
    EXPECT_EQ(Banden(form), (QStringList{S("Eerste periode<-1:%1").arg(coord), S("Tweede periode<-1:%1").arg(pres),
                                         S("Eerste periode<-1:%1,%2").arg(houding, vinger),
                                         S("Tweede periode<-1:%1").arg(houding3)}));
    EXPECT_EQ(form->TabelPunten()->FieldByName(houding)->DisplayLabel(), S("Houding aan het klavier"));
    EXPECT_TRUE(form->TabelPunten()->FieldByName(houding)->ReadOnly());
    // The grid caption stacks the band's title above the column's own, separated by a line break;
    // DisplayLabel holds the column's title alone.
    EXPECT_EQ(form->TabelPunten()->FieldByName(houding)->GridCaption(), S("Eerste periode\nHouding aan het klavier"));

    // A chosen period shows only its band.
    Doe([&] { form->LUPeriode()->SetLookupID(Periode("03")); });
    // With period 03 alone, pres and houding3 become neighbours and so share one band.
    ASSERT_EQ(form->Banden().size(), 1);
    EXPECT_EQ(form->Banden().first().Velden, (QStringList{pres, houding3}));
    // The column is really gone and not merely hidden: the filter rebuilds the fields of the
    // table.
    EXPECT_EQ(form->TabelPunten()->FindField(houding), nullptr);
    Doe([&] { form->LUPeriode()->SetLookupID(-1); });

    // Only the teacher total keeps the criteria with flag bit 1.
    Doe([&] { form->CBAlleenTotaal()->setChecked(true); });
    // pres has flags 0 and drops out, coord has flags 2 and stays.
    EXPECT_EQ(form->TabelPunten()->FindField(pres), nullptr);
    EXPECT_NE(form->TabelPunten()->FindField(coord), nullptr);
    Doe([&] { form->CBAlleenTotaal()->setChecked(false); });

    // "&Leegmaken" reverses it all and leaves only the fixed fields.
    Doe([&] { form->BOphalen()->click(); });
    EXPECT_EQ(form->BOphalen()->text(), S("&Ophalen"));
    EXPECT_TRUE(form->LUInstelling()->isEnabled() && form->LUKeuze()->isEnabled());
    EXPECT_FALSE(form->LUPeriode()->isEnabled());
    EXPECT_FALSE(form->TabelPunten()->Active());
    // These are the four fixed fields that Tabel skips; the point columns of the last fetch must
    // not linger among them.
    EXPECT_EQ(form->TabelPunten()->FieldDefs().Count(), 4);
    EXPECT_TRUE(form->Banden().isEmpty());
}

TEST_F(PuntenTest, ACourseEndedYesterdayShowsOnlyWithTheBoxAndAnotherClassLeavesNoColumns)
{
    // One day before the work date of 2026-12-17, so Warre's course counts as ended. The change is
    // made before the screen fetches.
    Exec(S("UPDATE DKOLOOPBAAN SET DKB_TOT = '2026-12-16' WHERE DKB_ID = 14002"));
    auto* form = OpenFromMenu<TDKOPuntenKlasForm>();
    ASSERT_NE(form, nullptr);
    Ophalen(form, cKlas);
    ASSERT_EQ(Tabel(form).size(), 1);
    EXPECT_TRUE(Tabel(form).first().startsWith(S("Vermeulen|")));
    // Ticking the box is enough to bring the row back; no second fetch is needed, because the
    // filter works on rows the screen already holds.
    Doe([&] { form->CBToonUitgeschreven()->setChecked(true); });
    EXPECT_EQ(Tabel(form).size(), 2);
    // Clears the screen, which frees the class choice for the next fetch.
    Doe([&] { form->BOphalen()->click(); });

    // The dance course moves to the second class: fetching it shows only
    // the dance criteria.
    Exec(S("UPDATE DKOLOOPBAAN SET DKB_KLAS_FK = 18402, DKB_TOT = '2027-06-30' WHERE DKB_ID = 14002"));
    // The new end date, 2027-06-30, lies after the work date, so the row passes with the box
    // ticked or not.
    Ophalen(form, cTweedeKlas);
    EXPECT_EQ(Tabel(form), (QStringList{S("Van den Broeck|%1=*7,5/10|%2=/10").arg(Veld("02", 30226), Veld("03", 30227))}));
    // Four fixed fields plus the two dance criteria; piano columns left over from the first class
    // would raise the count.
    EXPECT_EQ(form->TabelPunten()->FieldCount(), 4 + 2);
    EXPECT_EQ(form->TabelPunten()->FindField(Veld("02", 30221)), nullptr);
}

TEST_F(PuntenTest, TheReportDataFileHoldsTheShownRowsAndThePrintCarriesThem)
{
    auto* form = OpenFromMenu<TDKOPuntenKlasForm>();
    ASSERT_NE(form, nullptr);
    Ophalen(form, cKlas);
    Doe([&] { form->LUPeriode()->SetLookupID(Periode("02")); });
    // The file does not get the name that is passed in, so go on with the returned path.
    const QString bestand = form->SchrijfRapportData(FDir.filePath(S("voorstel.tmp")));
    EXPECT_EQ(QFileInfo(bestand).fileName(), S("dkoklaspunt.cds"));
    TDataSet data;
    data.LoadFromFile(bestand);
    QStringList rijen;
    // The first arg call fills %1 to %4 with texts, the second fills %5 with the number.
    for (data.First(); !data.Eof(); data.Next())
        rijen << S("%1|%2|%3|%4|%5")
                     .arg(data.FieldByName(S("Leerling"))->AsString(), data.FieldByName(S("Periode"))->AsString(),
                          data.FieldByName(S("Criterium"))->AsString(), data.FieldByName(S("Punt"))->AsString())
                     .arg(data.FieldByName(S("Volgorde"))->AsInteger());
    // The file has a row per pupil and criterium, where the screen has one per pupil. Period 02
    // leaves Warre's one criterium and Ella's two.
    ASSERT_EQ(rijen.size(), 3) << rijen.join(u'\n').toStdString();
    EXPECT_TRUE(rijen.at(0).startsWith(S("Van den Broeck Warre|"))) << rijen.at(0).toStdString();
    // The last number is Volgorde. It is 10 here and 10 again on Ella's first row, so the order
    // starts anew for each of these pupils.
    EXPECT_TRUE(rijen.at(0).endsWith(S("|Coördinatie|*7,5/10|10"))) << rijen.at(0).toStdString();
    EXPECT_TRUE(rijen.at(1).endsWith(S("|Houding aan het klavier|*15/20|10"))) << rijen.at(1).toStdString();

    // Sets the box so that the print below has one parameter that is on (-1) beside one that is
    // off (0).
    Doe([&] { form->CBToonUitgeschreven()->setChecked(true); });
    QStringList params;
    const QString tekst = Afdruk(form, "Overzicht numerieke punten klas", &params);
    EXPECT_TRUE(tekst.contains(S("Overzicht numerieke punten klas"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Vermeulen Ella")) && tekst.contains(S("Vingertechniek")) &&
                tekst.contains(S("*15/20")) && tekst.contains(S("*7,5/10")))
        << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(S("Presentatie"))) << "the chosen period only";
    EXPECT_TRUE(tekst.contains(S("* = Punten tellen mee bij totaal leerkracht")));
    for (const QString& param : {S("IS_ID=7702"), S("KL_ID=18401"), S("P_ID=%1").arg(Periode("02")),
                                 S("AlleenTotaalLeerkracht=0"), S("ToonUitgeschrevenLeerlingen=-1")})
        EXPECT_TRUE(params.contains(param)) << param.toStdString() << ": " << params.join(u'|').toStdString();
}

TEST_F(PuntenTest, TheTeachersSubjectsGetABandPerPeriodAndSubject)
{
    auto* form = OpenFromMenu<TDKOPuntenIndVakkenLeerkrachtForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->TabCaption(), S("Numerieke punten individuele vakken"));
    ASSERT_TRUE(form->CDSKeuze()->Active());
    // Teacher 5 must be in the list of choices before the screen can fetch; PrepareServer gives
    // that person an employment at the arts school.
    ASSERT_TRUE(form->CDSKeuze()->LocateID(5, S("PS_ID")));
    Ophalen(form, 5);
    // On this screen the column names carry the subject as well, 7701 for piano and 7702 for
    // dance, so that criteria of different subjects stay apart.
    const QString houding = Veld("02", 30221, 7701);
    const QString coord = Veld("02", 30226, 7702);
    const QString pres = Veld("03", 30227, 7702);
    EXPECT_EQ(Tabel(form), (QStringList{S("Van den Broeck|%1=*7,5/10|%2=/10").arg(coord, pres),
                                        S("Vermeulen|%1=*15/20|%2=*/20|%3=*/20")
                                            .arg(houding, Veld("02", 30222, 7701), Veld("03", 30223, 7701))}));
    // Titles sorted on the period: period 02 (dance, then piano), then 03.
    QStringList velden;
    for (const TDKOPuntTitel& titel : form->Titels())
        velden << titel.Veld;
    EXPECT_EQ(velden, (QStringList{coord, houding, Veld("02", 30222, 7701), pres, Veld("03", 30223, 7701)}));
    const QStringList banden = Banden(form);
    // Two periods with two subjects each: a band for the period followed by its two subject bands,
    // so 2 x (1 + 2) = 6. The period bands stand at 0 and 3, and the bands at 1 and 2 point back
    // to 0.
    ASSERT_EQ(banden.size(), 6) << banden.join(u'\n').toStdString();
    EXPECT_EQ(form->Banden().at(0).Ouder, -1);
    EXPECT_EQ(form->Banden().at(1).Ouder, 0);
    EXPECT_EQ(form->Banden().at(1).Velden, QStringList{coord});
    EXPECT_EQ(form->Banden().at(2).Ouder, 0);
    EXPECT_EQ(form->Banden().at(3).Ouder, -1);
    EXPECT_EQ(form->TabelPunten()->FieldByName(coord)->GridCaption(), S("Eerste periode\nDanstechniek\nCoördinatie"));
    // Editing is refused.
    EXPECT_TRUE(form->TabelPunten()->ReadOnly());

    QStringList params;
    const QString tekst = Afdruk(form, "Overzicht numerieke punten individuele vakken leerkracht", &params);
    EXPECT_TRUE(tekst.contains(S("Vermeulen Ella")) && tekst.contains(S("Houding aan het klavier")) &&
                tekst.contains(S("*/20")) && tekst.contains(S("Van den Broeck Warre")))
        << tekst.toStdString();
    // No period was chosen, so P_ID goes out as -1, and both boxes are off and go out as 0.
    for (const QString& param : {S("IS_ID=7702"), S("PS_ID=5"), S("P_ID=-1"), S("SJ_ID=2"),
                                 S("AlleenTotaalLeerkracht=0"), S("ToonUitgeschrevenLeerlingen=0")})
        EXPECT_TRUE(params.contains(param)) << param.toStdString() << ": " << params.join(u'|').toStdString();
}

} // namespace

// ------------------------------------------------------- the report frame

namespace {

TEST(AfdrukRapportFrame, TheChoicesAreReadAsTheReportRunNeedsThem)
{
    // The frame is tested on its own, without a form or a server; its periods come from a dataset
    // built in memory below.
    TAfdrukRapportFrame frame;
    int wijzigingen = 0;
    frame.OnChange = [&] { ++wijzigingen; };
    EXPECT_EQ(frame.GetKeuze(), -1);
    EXPECT_TRUE(frame.GetReportName().isEmpty());
    EXPECT_EQ(frame.CBActie()->currentIndex(), -1);
    EXPECT_EQ(frame.CBActie()->count(), 4);
    // The frame is not shown in this test, so isVisible would be false for any child. isVisibleTo
    // tells whether the bar would appear if the frame were shown.
    EXPECT_FALSE(frame.PBBAR1()->isVisibleTo(&frame));

    TDataSet periodes;
    periodes.FieldDefs().Add(S("P_ID"), TFieldType::ftInteger);
    periodes.FieldDefs().Add(S("P_CODE"), TFieldType::ftString, 10);
    periodes.FieldDefs().Add(S("P_OMSCHRIJVING"), TFieldType::ftString, 80);
    periodes.CreateDataSet();
    // The first element has to name std::tuple; the type of the list is taken from it and the
    // other elements are converted to it.
    for (const auto& [id, code, omschrijving] : {std::tuple{71, "02", "Eerste periode"}, {72, "03", "Tweede periode"},
                                                 {73, "04", "Examen"}}) {
        periodes.Append();
        periodes.FieldByName(S("P_ID"))->SetValue(id);
        periodes.FieldByName(S("P_CODE"))->SetValue(S(code));
        periodes.FieldByName(S("P_OMSCHRIJVING"))->SetValue(S(omschrijving));
        periodes.Post();
    }
    frame.FillLBPeriodes(periodes);
    ASSERT_EQ(frame.CLBPeriodes()->count(), 3);
    EXPECT_EQ(frame.CLBPeriodes()->item(1)->text(), S("03 - Tweede periode"));
    EXPECT_EQ(frame.CheckCount(), 0);
    EXPECT_EQ(frame.GetPeriodes(), QString());
    // Ticked from the bottom up on purpose: GetPeriodes must still give the ids in list order,
    // "71,73".
    frame.CLBPeriodes()->item(2)->setCheckState(Qt::Checked);
    frame.CLBPeriodes()->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(frame.CheckCount(), 2);
    EXPECT_EQ(frame.GetPeriodes(), S("71,73"));
    // Filling again doubles the list: the owner fills it only while empty.
    frame.FillLBPeriodes(periodes);
    EXPECT_EQ(frame.CLBPeriodes()->count(), 6);

    // The order of this list is part of the check: the index of a button is the value GetKeuze
    // must return for it, 0 to 2.
    const std::pair<QRadioButton*, const char*> soorten[] = {
        {frame.RBVak(), "DKOEvaluatieVakRapport.arf"},
        {frame.RBAG(), "DKOEvaluatieAGRapport.arf"},
        {frame.RBDomein(), "DKOEvaluatieSRRapport.arf"},
    };
    for (int i = 0; i < 3; ++i) {
        soorten[i].first->setChecked(true);
        EXPECT_EQ(frame.GetKeuze(), i);
        EXPECT_EQ(frame.GetReportName(), S(soorten[i].second));
    }
    // Asks just that choices are reported through OnChange; how often it fires is left open.
    EXPECT_GT(wijzigingen, 0);

    frame.ShowPBars(true, 4);
    EXPECT_TRUE(frame.PBBAR1()->isVisibleTo(&frame));
    frame.StepPBar();
    frame.StepPBar();
    EXPECT_EQ(frame.PBBAR1()->value(), 2);
    EXPECT_EQ(frame.PBBAR1()->maximum(), 4);
    // Hiding the bar also sets its value back to 0, so that a next run starts from the beginning.
    frame.ShowPBars(false, 0);
    EXPECT_FALSE(frame.PBBAR1()->isVisibleTo(&frame));
    EXPECT_EQ(frame.PBBAR1()->value(), 0);

    int uitgevoerd = 0;
    frame.SetExecute([&] { ++uitgevoerd; });
    frame.BExecute()->click();
    EXPECT_EQ(uitgevoerd, 1);
}

} // namespace
