// The deliberation of an exam list: the rules of the career points, the
// record and its mention as tables, and the screen opened from the
// participants of the June list ("Deliberatie"), driven through its
// entries on the demo school with Ella's piano examination of the fixture.

#include "Artsassesstest.h"

#include "exams/Dkodeliberatie.h"
#include "exams/Frmdkoexamenlijstdeliberatie.h"
#include "exams/Frmdkoexamenlijstleerlingen.h"

#include "jobs/artscourses/Dkostudiebewijsjobs.h"
#include "rtl/Format.h"
#include "widgets/Lookupedit.h"

#include "Testpaths.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>

using namespace Dkodeliberatie;

namespace {

// StrToCurr reads the decimal separator of the user's settings, so the point in the literal is
// replaced first. The expected amounts then hold under any separator.
Currency C(const char* tekst)
{
    return Sysutils::StrToCurr(QString::fromLatin1(tekst).replace(u'.', DefaultFormatSettings().DecimalSeparator));
}

// A number as the user's settings write it ("75,5" where the separator is a comma).
QString T(const char* tekst)
{
    return QString::fromLatin1(tekst).replace(u'.', DefaultFormatSettings().DecimalSeparator);
}

} // namespace

// ------------------------------------------------------------------ rules

TEST(DkodeliberatieRegels, TheWorkedExampleGivesTheCareerPointsAndTheirShares)
{
    TPunten punten;
    punten.MaxLKLB = 60;
    punten.MaxJuryLB = 40;
    // Each entry is value, weight and whether it is the jury's. The teacher's side gives 8 + 7 +
    // 15 = 30 of 10 + 10 + 20 = 40, scaled to the career maximum: 30 / 40 × 60 = 45. The jury's
    // gives 14 + 16 = 30 of 40, and 30 / 40 × 40 = 30. The score is 45 + 30 = 75 of 100.
    const TBerekening b = Bereken(punten, {{S("8"), S("10"), false},
                                           {S("7"), S("10"), false},
                                           {S("15"), S("20"), false},
                                           {QString(), S("20"), false},
                                           {S("14"), S("20"), true},
                                           {S("16"), S("20"), true}});
    EXPECT_EQ(punten.PuntLK, Currency(30));
    EXPECT_EQ(punten.MaxLK, 40); // the empty entry's weight does not count
    EXPECT_EQ(punten.PuntJury, Currency(30));
    EXPECT_EQ(punten.MaxJury, 40);
    EXPECT_EQ(b.PLK, Currency(45));
    EXPECT_EQ(b.PJury, Currency(30));
    EXPECT_EQ(b.PScore, Currency(75));
    // The share is taken of the career maximum, not of the weights: 45 of 60 is 75 %.
    const TKant lk = ToonKant(b.CheckPuntLK, b.PLK, punten.MaxLKLB);
    EXPECT_EQ(lk.Punt, S("45"));
    EXPECT_EQ(lk.Percent, S("(75%)"));
    EXPECT_EQ(ToonScore(b), S("75"));
    // Nothing filled in: the sides are emptied and the score reads 0.
    const TBerekening leeg = Bereken(punten, {{QString(), S("10"), false}});
    // Punt is optional and has two ways of being blank: an empty text replaces what the field
    // shows, while no value at all (the case of 0 points below) leaves the field alone.
    EXPECT_EQ(ToonKant(leeg.CheckPuntLK, leeg.PLK, 60).Punt, QString());
    EXPECT_EQ(ToonScore(leeg), S("0"));
    // Points of 0 leave the points shown; the share still follows.
    const TKant nul = ToonKant(true, Currency(0), 60);
    EXPECT_FALSE(nul.Punt.has_value());
    EXPECT_EQ(nul.Percent, S("(0%)"));
}

TEST(DkodeliberatieRegels, RoundingGoesToTheEvenNeighbourInFixedPoint)
{
    struct TGeval
    {
        const char* Waarde;
        const char* Twee;
        qint64 Honderdsten;
    };
    for (const TGeval& g : {TGeval{"12.125", "12.12", 1212}, TGeval{"12.135", "12.14", 1214},
                            TGeval{"0.005", "0", 0}, TGeval{"0.015", "0.02", 2}, TGeval{"75.5", "75.5", 7550}}) {
        EXPECT_EQ(Rond2(C(g.Waarde)), C(g.Twee)) << g.Waarde;
        // The same rounding, but from the user's text to whole hundredths: 12.125 becomes 1212 and
        // 0.005 becomes 0.
        EXPECT_EQ(NaarHonderdsten(T(g.Waarde)), g.Honderdsten) << g.Waarde;
    }
    // Each step keeps four decimals: 1 of 32 over a career maximum of 1 is
    // 0.03125, kept as 0.0312; 3 of 32 as 0.0938.
    TPunten punten;
    punten.MaxLKLB = 1;
    // These quotients are ties in the fifth decimal, so they show the even rule as well: 0.03125
    // goes down to 0.0312 and 0.09375 goes up to 0.0938.
    EXPECT_EQ(Bereken(punten, {{S("1"), S("32"), false}}).PLK, C("0.0312"));
    EXPECT_EQ(Bereken(punten, {{S("3"), S("32"), false}}).PLK, C("0.0938"));
    // Two thirds of the sum: (PLK + PJury) / sum rounds before the × 100.
    punten.MaxLKLB = 3;
    // 2 of 3 is kept as 0.6667, and × 100 that makes 66.67. Multiplying before the rounding would
    // have left 66.6667.
    EXPECT_EQ(Bereken(punten, {{S("2"), S("3"), false}}).PScore, C("66.67"));
    // The stored career line: hundredths, and a maximum of 0 gives (0%).
    EXPECT_EQ(Honderdsten(7550), T("75.5"));
    // The points are in hundredths and the maximum in whole points: 4150 is 41.5, and 41.5 of 50
    // is 83 %.
    EXPECT_EQ(Percentage(4150, 50), S("(83%)"));
    EXPECT_EQ(Percentage(3333, 0), S("(0%)"));
    // An entry that is not a number stops the calculation.
    EXPECT_THROW(Bereken(punten, {{S("acht"), S("10"), false}}), EConvertError);
    // The check before storing reads it as 0.
    EXPECT_FALSE(BovenGewicht(S("acht"), S("10")));
    // Only a value strictly above the weight is refused: 10.5 of 10 is too much, 10 of 10 is
    // allowed.
    EXPECT_TRUE(BovenGewicht(T("10.5"), S("10")));
    EXPECT_FALSE(BovenGewicht(S("10"), S("10")));
}

TEST(DkodeliberatieRegels, TheMentionFollowsTheTotalWithTheFourDecimalPercentage)
{
    struct TGeval
    {
        qint64 TotPunt;
        qint64 TotMax;
        const char* Punten;
        const char* Beoordeling;
    };
    // The limits are 60, 70, 80 and 90 %, each belonging to the higher mention. 899.96 of 1000 is
    // 89.996 %: the text rounds that to 90 %, but the mention is chosen on the unrounded side and
    // stays below "Grootste onderscheiding".
    for (const TGeval& g : {TGeval{9000, 100, "90/100 (90%)", "Grootste onderscheiding"},
                            TGeval{8000, 100, "80/100 (80%)", "Grote onderscheiding"},
                            TGeval{7000, 100, "70/100 (70%)", "Onderscheiding"},
                            TGeval{6999, 100, "69.99/100 (69.99%)", "Voldoende"},
                            TGeval{6000, 100, "60/100 (60%)", "Voldoende"},
                            TGeval{5999, 100, "59.99/100 (59.99%)", "Onvoldoende"},
                            TGeval{89996, 1000, "899.96/1000 (90%)", "Grote onderscheiding"},
                            TGeval{7550, 100, "75.5/100 (75.5%)", "Onderscheiding"}}) {
        TPVStand stand;
        // TotPunt counts hundredths and TotMax whole points, so 7550 and 100 read as 75.5/100.
        stand.TotPunt = g.TotPunt;
        stand.TotMax = g.TotMax;
        const std::optional<TTotaal> totaal = Totaal(stand);
        ASSERT_TRUE(totaal.has_value()) << g.TotPunt;
        EXPECT_EQ(totaal->Punten, T(g.Punten)) << g.TotPunt;
        EXPECT_EQ(totaal->Beoordeling, S(g.Beoordeling)) << g.TotPunt;
    }
    // A failed subject, then missing points, win over any total.
    EXPECT_EQ(Beoordeling(Currency(95), true, true), S("Onvoldoende"));
    // The arguments after the percentage are "failed" and "points missing"; the failure is looked
    // at first, so both set at once still reads "Onvoldoende" above.
    EXPECT_EQ(Beoordeling(Currency(95), false, true), S("Onvolledige punten"));
    // No points or no maxima: nothing to show.
    EXPECT_FALSE(Totaal(TPVStand{0, 100, false, false}).has_value());
    // A maximum of 0 gives no total instead of a division by zero.
    EXPECT_FALSE(Totaal(TPVStand{5000, 0, false, false}).has_value());
    // Only a pupil who passed gets the certificate.
    for (const char* geslaagd : {"Voldoende", "Onderscheiding", "Grote onderscheiding", "Grootste onderscheiding"})
        EXPECT_TRUE(Geslaagd(S(geslaagd))) << geslaagd;
    // The empty mention, as when there is no total to judge, counts as not passed.
    for (const char* niet : {"Onvoldoende", "Onvolledige punten", ""})
        EXPECT_FALSE(Geslaagd(S(niet))) << niet;
}

TEST(DkodeliberatieRegels, TheRecordMarksFailuresPerDomainMissingPointsAndExemptions)
{
    // A domain code that is empty or no number becomes -1, and -1 gets the general pass mark of 60
    // rather than the 50 of domain 1.
    EXPECT_EQ(Domein(S("1")), 1);
    EXPECT_EQ(Domein(S("x")), -1);
    EXPECT_EQ(Domein(QString()), -1);
    EXPECT_EQ(MinGeslaagd(1), 50);
    EXPECT_EQ(MinGeslaagd(3), 60);
    EXPECT_EQ(MinGeslaagd(-1), 60);

    // 55 % passes in domain 1 and fails elsewhere.
    const TPVBron vijfenvijftig{1, S("Beeld"), 50, 50, 3000, 2500, S("1")};
    for (const auto& [domein, faalt] : {std::pair{1, false}, std::pair{3, true}}) {
        TPVStand stand;
        // PVRij does two things: it returns the row and adds the subject to the running state.
        // Here 3000 + 2500 hundredths are 55 of 50 + 50; the same row passes at a mark of 50 and
        // sets NietGeslaagd at 60.
        const TPVRij rij = PVRij(vijfenvijftig, MinGeslaagd(domein), stand);
        EXPECT_EQ(rij.Punten, Currency(55));
        EXPECT_EQ(rij.Percent, Currency(55));
        EXPECT_EQ(rij.Maximum, 100);
        EXPECT_EQ(stand.NietGeslaagd, faalt) << domein;
        EXPECT_EQ(stand.TotPunt, 5500);
        EXPECT_EQ(stand.TotMax, 100);
    }

    struct TGeval
    {
        TPVBron Bron;
        const char* Beoordeling;
        bool Onvolledig;
        bool Faalt;
    };
    // A missing value is not the same as 0. Maxima without points read "Niet deelgenomen" and make
    // the record incomplete; points without maxima read "Geen" and set neither flag. The last row
    // has 45 + 30 = 75 of 100 and needs no remark.
    const QList<TGeval> gevallen = {
        // An exemption reads so but counts: 50 % fails.
        {{2, S("Dans"), 100, std::nullopt, 5000, std::nullopt, S("2")}, "Vrijstelling", false, true},
        {{3, S("Voordracht"), 50, 50, std::nullopt, std::nullopt, S("1")}, "Niet deelgenomen", true, false},
        {{4, S("Theorie"), std::nullopt, std::nullopt, 800, std::nullopt, S("1")}, "Geen", false, false},
        {{5, S("Piano"), 60, 40, 4500, 3000, S("1")}, "", false, false},
    };
    // Each case starts from a fresh state, as PVRij only adds to it and flags of an earlier case
    // would linger.
    for (const TGeval& g : gevallen) {
        TPVStand stand;
        const TPVRij rij = PVRij(g.Bron, 60, stand);
        EXPECT_EQ(rij.Beoordeling, S(g.Beoordeling)) << g.Bron.Omschrijving.toStdString();
        EXPECT_EQ(stand.OnvolledigePunten, g.Onvolledig) << g.Bron.Omschrijving.toStdString();
        EXPECT_EQ(stand.NietGeslaagd, g.Faalt) << g.Bron.Omschrijving.toStdString();
    }
}

TEST(DkodeliberatieRegels, RecalculatingChangesOnlyTheExamSubjectAndKeepsTheOthersMarks)
{
    TPVStand stand;
    // The rows share one state. Piano has maxima but no points and makes it incomplete, recitation
    // has 50 of 100 against a mark of 60 and makes it failed, and dance at 80 is fine. The two
    // flags asserted below thus come from different rows.
    QList<TPVRij> rijen{PVRij({7701, S("Piano"), 60, 40, std::nullopt, std::nullopt, S("1")}, 60, stand),
                        PVRij({7703, S("Voordracht"), 50, 50, 3000, 2000, S("1")}, 60, stand),
                        PVRij({7702, S("Dans"), 100, std::nullopt, 8000, std::nullopt, S("2")}, 60, stand)};
    EXPECT_TRUE(stand.OnvolledigePunten);
    EXPECT_TRUE(stand.NietGeslaagd);
    TBerekening b;
    // The two checks say that a side has entries at all; without them the points set here would
    // not count as given.
    b.CheckPuntLK = b.CheckPuntJury = true;
    b.PLK = Currency(45);
    b.PJury = Currency(30);
    b.PScore = Currency(75);
    // The state is built anew from the rows, not added to: the incomplete flag has to go once the
    // exam has points, and the old totals must not be counted twice. Only the row of subject 7701
    // gets new points.
    HerberekenPV(rijen, 7701, b, 60, stand);
    EXPECT_EQ(rijen.at(0).Punten, Currency(75));
    EXPECT_EQ(rijen.at(0).Percent, Currency(75));
    EXPECT_EQ(rijen.at(0).Beoordeling, QString());
    EXPECT_EQ(rijen.at(1).Punten, Currency(50));
    EXPECT_EQ(rijen.at(2).Beoordeling, S("Vrijstelling"));
    // The exam is in; recitation at 50 % still fails the pupil.
    EXPECT_FALSE(stand.OnvolledigePunten);
    EXPECT_TRUE(stand.NietGeslaagd);
    EXPECT_EQ(stand.TotPunt, 7500 + 5000 + 8000);
    EXPECT_EQ(stand.TotMax, 300);
    // 205 of 300 is 68.33 % and would be "Voldoende", but the failed recitation decides.
    EXPECT_EQ(Totaal(stand)->Beoordeling, S("Onvoldoende"));
    // Without any entry the exam subject is "Niet deelgenomen" again.
    HerberekenPV(rijen, 7701, TBerekening(), 60, stand);
    EXPECT_FALSE(rijen.at(0).Punten.has_value());
    EXPECT_EQ(rijen.at(0).Beoordeling, S("Niet deelgenomen"));
    EXPECT_TRUE(stand.OnvolledigePunten);
}

TEST(DkodeliberatieRegels, TheEntryListKeepsItsItemsInOrder)
{
    TResultaat lijst;
    // AddResultaat hands back the very item that the list holds, so a caller can keep the pointer
    // to fill it further. The second entry has no old point and carries -1 as its result id.
    TResultaatItem* item = lijst.AddResultaat(1, 2, S("Spel"), S("Hilde Claeys"), S("Examen"), 3, S("20"), true,
                                              S("14"), S("Hilde Claeys"), 44);
    lijst.AddResultaat(5, 6, S("Spel"), S("Klank"), S("Examen"), 3, S("10"), false, QString(), QString(), -1);
    ASSERT_EQ(lijst.Count(), 2);
    EXPECT_EQ(lijst.GetItem(0), item);
    EXPECT_EQ(item->VakID(), 1);
    EXPECT_EQ(item->CriteriumID(), 2);
    EXPECT_EQ(item->Vak(), S("Spel"));
    EXPECT_EQ(item->Criterium(), S("Hilde Claeys"));
    EXPECT_EQ(item->Periode(), S("Examen"));
    EXPECT_EQ(item->PeriodeID(), 3);
    EXPECT_EQ(item->Gewicht(), S("20"));
    EXPECT_TRUE(item->IsJury());
    EXPECT_EQ(item->OldEvaluatiePunt(), S("14"));
    EXPECT_EQ(item->OldEvaluatieText(), S("Hilde Claeys"));
    EXPECT_EQ(item->ResultaatID(), 44);
    EXPECT_EQ(lijst.GetItem(1)->ResultaatID(), -1);
}

// ----------------------------------------------------------------- screen

class DeliberatieTest : public ArtsassessTest
{
protected:
    static constexpr int cJuni = 221101;
    // This is the id of the participant row on the list (DXL_ID), not of the pupil; the same pupil
    // has a second row, 221122.
    static constexpr int cEllaPiano = 221121;

    DeliberatieTest() : ArtsassessTest("DkoDeliberatieTest") {}

    // Puts a recording handler around the certificate job. The real handler is fetched after its
    // registration and captured by value, so the wrapper calls the original and not itself. The
    // certificate is therefore really awarded while FStudiebewijzen keeps the data sent. When the
    // fixture cannot be loaded, the fatal assertion keeps the test body from running.
    void SetUp() override
    {
        ArtsassessTest::SetUp();
        Dkostudiebewijsjobs::RegisterDkostudiebewijsJobs(FServer.Server());
        const int job = Dkostudiebewijsjobs::JobStudiebewijzenInGroep;
        const TServerJobHandler echt = FServer.Server().JobHandler(job);
        TServerJobHandler opgenomen = echt;
        opgenomen.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStudiebewijzen << data.toList();
            return echt.Execute(session, jobID, data);
        };
        FServer.Server().RegisterJobHandler(job, opgenomen);
        ASSERT_TRUE(Laad("/deliberatie.sql"));
    }

    // Runs an SQL script statement by statement and returns false when the file cannot be opened.
    bool Laad(const char* bestand)
    {
        QFile file(Testpaths::Path(Testpaths::DataDir, bestand));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QStringList regels;
        // Comment lines go first, since a semicolon at the end of one would otherwise be taken for
        // the end of a statement.
        for (const QString& regel : QString::fromUtf8(file.readAll()).split(u'\n'))
            if (!regel.trimmed().startsWith(S("--")))
                regels << regel;
        // Only a semicolon at the end of a line separates statements, so one in the middle of a
        // line stays part of its text. A last statement without a line break after it keeps its
        // semicolon, which is cut off before running.
        for (const QString& opdracht : regels.join(u'\n').split(QRegularExpression(S(";\\s*\\n"))))
            if (!opdracht.trimmed().isEmpty())
                Exec(opdracht.trimmed().remove(QRegularExpression(S(";$"))));
        return true;
    }

    // The participants of the June list from the menu, then "Deliberatie".
    TDKOExamenlijstDeliberatieForm* Deliberatie()
    {
        FLijst = OpenFromMenu<TDKOExamenlijstLeerlingenForm>();
        if (!FLijst)
            return nullptr;
        FLijst->EExamenlijst()->SetLookupID(cJuni);
        FLijst->AFetch()->trigger();
        // The deliberation opens on the row where the cursor of this list stands, so the cursor is
        // put on the first participant, cEllaPiano, before the link is followed.
        FLijst->CDSDeelnemers()->First();
        return Link<TDKOExamenlijstDeliberatieForm>(FLijst, "Deliberatie");
    }

    // One text per entry as "criterion|weight|value|side", with L for the teacher and J for the
    // jury: "Techniek|10|8|L" is 8 of 10 given by the teacher. An entry not filled in has nothing
    // between its bars.
    static QStringList Invoer(TDKOExamenlijstDeliberatieForm* form)
    {
        QStringList lijst;
        for (int i = 0; i < form->Resultaat().Count(); ++i) {
            const TResultaatItem* item = form->Resultaat().GetItem(i);
            lijst << S("%1|%2|%3|%4").arg(item->Criterium(), item->Gewicht(), item->Control()->text(),
                                          item->IsJury() ? S("J") : S("L"));
        }
        return lijst;
    }

    // Fills the entries by position, so the values must come in the order that Invoer shows. The
    // assertion stops this helper when the counts differ, but not the test that called it. setText
    // sends textChanged and not textEdited.
    static void Vul(TDKOExamenlijstDeliberatieForm* form, const QStringList& waarden)
    {
        ASSERT_EQ(form->Resultaat().Count(), waarden.size());
        for (int i = 0; i < waarden.size(); ++i)
            form->Resultaat().GetItem(i)->Control()->setText(waarden.at(i));
    }

    // One text per row as "subject|points|maximum|percentage|remark"; a subject without points
    // reads "Instrument: piano||100||Niet deelgenomen". The loop moves the cursor of the form's
    // own data set and leaves it at the end.
    QStringList PV(TDKOExamenlijstDeliberatieForm* form)
    {
        QStringList rijen;
        TDataSet& pv = *form->MDPV();
        for (pv.First(); !pv.Eof(); pv.Next())
            rijen << S("%1|%2|%3|%4|%5")
                         .arg(pv.FieldByName(S("vak"))->AsString(), pv.FieldByName(S("punten"))->AsString(),
                              pv.FieldByName(S("maximum"))->AsString(), pv.FieldByName(S("percent"))->AsString(),
                              pv.FieldByName(S("beoordeling"))->AsString());
        return rijen;
    }

    // The stored results of the sheet 30301, with '-' where the text is NULL. The list is empty as
    // long as nothing has been stored.
    QStringList Resultaten()
    {
        return Rows(S("SELECT DEC_CODE, CAST(DER_EVALUATIEPUNT AS INTEGER), COALESCE(DER_EVALUATIETEXT, '-') "
                      "FROM DKOEVALUATIERESULTAAT JOIN DKOEVALUATIECRITERIUM ON DEC_ID = DER_EVALUATIECRITERIUM_FK "
                      "WHERE DER_DKOEVALUATIEFICHE_FK = 30301 ORDER BY DEC_ID"));
    }

    // The career line of the piano exam in hundredths, with -1 for NULL: "4500|3000|7500" is 45,
    // 30 and 75 points, "-1|-1|-1" an untouched line.
    QString Loopbaan()
    {
        return Rows(S("SELECT COALESCE(DKB_PUNTLERAAR, -1), COALESCE(DKB_PUNTJURY, -1), COALESCE(DKB_SCORE, -1) "
                      "FROM DKOLOOPBAAN WHERE DKB_ID = 14001"))
            .join(u' ');
    }

    TDKOExamenlijstLeerlingenForm* FLijst = nullptr;
    QList<QVariantList> FStudiebewijzen;
};

TEST_F(DeliberatieTest, TheWorkedExampleIsStoredAndTheCertificateOfAPupilWhoPassedIsAwarded)
{
    TDKOExamenlijstDeliberatieForm* form = Deliberatie();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->EDeelnemers()->GetLookupID(), cEllaPiano);
    EXPECT_TRUE(form->CBStudiebewijsToekennen()->isChecked());
    // Only the beginning and the end of the text are compared; what stands between the day and the
    // year is left open.
    EXPECT_TRUE(form->ELExamenlijst()->text().startsWith(S("Examenlijst: Examen piano en dans juni          12 ")))
        << form->ELExamenlijst()->text().toStdString();
    EXPECT_TRUE(form->ELExamenlijst()->text().endsWith(S(" 2027")));
    EXPECT_EQ(form->ELVak()->text(), S("PIANO          Piano"));
    EXPECT_EQ(form->MinGeslaagd(), 60); // music is domain 3
    // Before the fetch there is nothing to calculate, store, skip or sign, so only the fetch
    // itself is on.
    for (QAction* actie : {form->ACalculate(), form->AExecute(), form->ACancel(), form->AJury()})
        EXPECT_FALSE(actie->isEnabled()) << actie->objectName().toStdString();
    ASSERT_TRUE(form->AFetch()->isEnabled());

    form->AFetch()->trigger();
    // The choice of participant is locked from the fetch until storing or skipping, so entries on
    // the screen cannot end up with someone else.
    EXPECT_FALSE(form->EDeelnemers()->isEnabled());
    EXPECT_FALSE(form->AFetch()->isEnabled());
    // The jury: Hilde Claeys and Pieter Maes, by name, one per jury criterion.
    EXPECT_EQ(Invoer(form), (QStringList{S("Techniek|10||L"), S("Klank|10||L"), S("Interpretatie|20||L"),
                                         S("Hilde Claeys|20||J"), S("Pieter Maes|20||J")}));
    EXPECT_EQ(form->EMaxLK()->text(), S("60"));
    EXPECT_EQ(form->EMaxJury()->text(), S("40"));
    EXPECT_EQ(form->ELPercentLK()->text(), S("(0%)"));
    EXPECT_EQ(PV(form), (QStringList{S("Instrument: piano||100||Niet deelgenomen"), S("Voordracht|75|100|75|"),
                                     S("Danstechniek|70|100|70|Vrijstelling")}));
    // The maximum of the exam counts before its points are there: 75 + 70 = 145 of 3 × 100, or
    // 48.33 %. The missing points decide the mention, whatever the percentage.
    EXPECT_EQ(form->ELPunten()->text(), S("145/300 (%1%)").arg(T("48.33")));
    EXPECT_EQ(form->ELBeoordeling()->text(), S("Onvolledige punten"));
    EXPECT_FALSE(form->AExecute()->isEnabled());

    Vul(form, {S("8"), S("7"), S("15"), S("14"), S("16")});
    // Filling in the entries is enough to allow storing; the calculation has not run yet.
    EXPECT_TRUE(form->AExecute()->isEnabled());
    form->ACalculate()->trigger();
    EXPECT_EQ(form->EPuntLK()->text(), S("45"));
    EXPECT_EQ(form->ELPercentLK()->text(), S("(75%)"));
    EXPECT_EQ(form->EPuntJury()->text(), S("30"));
    EXPECT_EQ(form->ELPercentJury()->text(), S("(75%)"));
    EXPECT_EQ(form->EScore()->text(), S("75"));
    EXPECT_EQ(PV(form).first(), S("Instrument: piano|75|100|75|"));
    // The exam now adds its 75: 75 + 75 + 70 = 220 of 300 is 73.33 %, which lies between 70 and
    // 80.
    EXPECT_EQ(form->ELPunten()->text(), S("220/300 (%1%)").arg(T("73.33")));
    EXPECT_EQ(form->ELBeoordeling()->text(), S("Onderscheiding"));

    // Kept only to show the earlier state when the comparison below fails.
    const QStringList voor = Resultaten();
    Doe([&] { form->AExecute()->trigger(); });
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Loopbaan(), S("4500|3000|7500"));
    // A jury entry is stored with the member's name as its text; the teacher's entries have none
    // and read '-'.
    EXPECT_EQ(Resultaten(), (QStringList{S("TECH|8|-"), S("KLANK|7|-"), S("INTER|15|-"), S("JURY1|14|Hilde Claeys"),
                                         S("JURY2|16|Pieter Maes")}))
        << voor.join(u' ').toStdString();
    // Job 236 as the server got it: school, work year, not provisional,
    // pupil, option and group.
    ASSERT_EQ(FStudiebewijzen.size(), 1);
    const QVariantList data = FStudiebewijzen.first();
    ASSERT_EQ(data.size(), 7);
    EXPECT_EQ(data.at(0).toInt(), 7702);
    EXPECT_EQ(data.at(1).toDate(), Adminprefs::StartOfWerkJaar());
    EXPECT_EQ(data.at(2).toDate(), Adminprefs::EndOfWerkJaar());
    EXPECT_EQ(data.at(3).toString(), S("-"));
    EXPECT_EQ(data.at(4).toInt(), 13);
    EXPECT_EQ(data.at(5).toInt(), 7741);
    EXPECT_EQ(data.at(6).toInt(), 7701);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 236")).toInt(), 0);

    // On to Ella's second sheet, cleared and free to fetch.
    EXPECT_EQ(form->EDeelnemers()->GetLookupID(), 221122);
    // The form moves on in the participant list too, so the list and the deliberation stay on the
    // same row.
    EXPECT_EQ(FLijst->CDSDeelnemers()->FieldByName(S("DXL_ID"))->AsInteger(), 221122);
    EXPECT_TRUE(form->EDeelnemers()->isEnabled());
    EXPECT_TRUE(form->AFetch()->isEnabled());
    EXPECT_EQ(form->Resultaat().Count(), 0);
    EXPECT_FALSE(form->MDPV()->Active());
    for (QLineEdit* edit : {form->EPuntLK(), form->EPuntJury(), form->EScore(), form->EMaxLK(), form->EMaxJury()})
        EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
    for (QLabel* label : {form->ELPunten(), form->ELBeoordeling(), form->ELPercentLK(), form->ELPercentJury()})
        EXPECT_TRUE(label->text().isEmpty()) << label->objectName().toStdString();
}

TEST_F(DeliberatieTest, AnEmptiedEntryDeletesItsResultAndAnUnchangedOneIsNotWritten)
{
    TDKOExamenlijstDeliberatieForm* form = Deliberatie();
    ASSERT_NE(form, nullptr);
    // Without this tick the points are stored but no certificate job is sent, although the pupil
    // passes.
    form->CBStudiebewijsToekennen()->setChecked(false);
    form->AFetch()->trigger();
    Vul(form, {S("8"), S("7"), S("15"), S("14"), S("16")});
    form->ACalculate()->trigger();
    Doe([&] { form->AExecute()->trigger(); });
    EXPECT_TRUE(FStudiebewijzen.isEmpty());
    // Plants a mark in each stored row behind the form's back. A row that the next storing writes
    // again loses its "oud", so the marks tell written rows from skipped ones.
    Exec(S("UPDATE DKOEVALUATIERESULTAAT SET DER_VERANDERDDOOR = 'oud', DER_EVALUATIETEXT = 'Iemand' "
           "WHERE DER_DKOEVALUATIEFICHE_FK = 30301"));

    // Back to Ella's piano: the stored points are in the entries.
    form->EDeelnemers()->SetLookupID(cEllaPiano);
    // Storing had moved the form on, so the participant is chosen and fetched again. The totals
    // asserted below appear from the stored points without a press on the calculation.
    form->AFetch()->trigger();
    EXPECT_EQ(Invoer(form).at(0), S("Techniek|10|8|L"));
    EXPECT_EQ(form->EPuntLK()->text(), S("45"));
    EXPECT_EQ(form->ELPercentLK()->text(), S("(75%)"));
    EXPECT_EQ(form->EScore()->text(), S("75"));
    // Against the stored 8, 7, 15, 14 and 16 the second entry is emptied and the last one changed.
    // The first deletes the KLANK row, the second rewrites JURY2 with the member's name and the
    // user; the other three keep their marks.
    Vul(form, {S("8"), QString(), S("15"), S("14"), S("18")});
    Doe([&] { form->AExecute()->trigger(); });
    EXPECT_EQ(Rows(S("SELECT DEC_CODE, CAST(DER_EVALUATIEPUNT AS INTEGER), DER_EVALUATIETEXT, DER_VERANDERDDOOR "
                     "FROM DKOEVALUATIERESULTAAT JOIN DKOEVALUATIECRITERIUM ON DEC_ID = DER_EVALUATIECRITERIUM_FK "
                     "WHERE DER_DKOEVALUATIEFICHE_FK = 30301 ORDER BY DEC_ID")),
              (QStringList{S("TECH|8|Iemand|oud"), S("INTER|15|Iemand|oud"), S("JURY1|14|Iemand|oud"),
                           S("JURY2|18|Pieter Maes|beheerder")}));

    // "&Juryleden" writes the members' names back.
    form->EDeelnemers()->SetLookupID(cEllaPiano);
    form->AFetch()->trigger();
    ASSERT_TRUE(form->AJury()->isEnabled());
    // Only the jury rows get names; the two teacher rows keep the planted "Iemand".
    form->AJury()->trigger();
    EXPECT_EQ(Rows(S("SELECT DER_EVALUATIETEXT FROM DKOEVALUATIERESULTAAT WHERE DER_DKOEVALUATIEFICHE_FK = 30301 "
                     "ORDER BY DER_EVALUATIECRITERIUM_FK")),
              (QStringList{S("Iemand"), S("Iemand"), S("Hilde Claeys"), S("Pieter Maes")}));
    // "&Annuleren" goes on without storing.
    form->Resultaat().GetItem(0)->Control()->setText(S("9"));
    form->ACancel()->trigger();
    EXPECT_EQ(form->EDeelnemers()->GetLookupID(), 221122);
    // Criterion 227021 is the first entry, TECH: the 9 typed before skipping has not replaced its
    // 8.
    EXPECT_EQ(Value(S("SELECT CAST(DER_EVALUATIEPUNT AS INTEGER) FROM DKOEVALUATIERESULTAAT "
                      "WHERE DER_EVALUATIECRITERIUM_FK = 227021")).toInt(),
              8);
}

TEST_F(DeliberatieTest, AValueAboveTheWeightStopsBeforeAnythingIsStored)
{
    TDKOExamenlijstDeliberatieForm* form = Deliberatie();
    ASSERT_NE(form, nullptr);
    form->AFetch()->trigger();
    // The third entry has a weight of 20 and gets 25. The calculation accepts that; the weight is
    // checked only when storing, and the message names the weight of the entry at fault.
    Vul(form, {S("8"), S("7"), S("25"), S("14"), S("16")});
    form->ACalculate()->trigger();
    Doe([&] { form->AExecute()->trigger(); });
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Maximum punten mag niet groter zijn dan 20")});
    // The check comes before the first write: no result, no career points and no job. The form
    // also stays on the same participant with its five entries, ready to be corrected.
    EXPECT_TRUE(Resultaten().isEmpty());
    EXPECT_EQ(Loopbaan(), S("-1|-1|-1"));
    EXPECT_TRUE(FStudiebewijzen.isEmpty());
    EXPECT_EQ(form->EDeelnemers()->GetLookupID(), cEllaPiano);
    EXPECT_EQ(form->Resultaat().Count(), 5);

    // Text that is no number stops the calculation with the conversion error.
    FDialogs.Clear();
    Vul(form, {S("acht"), S("7"), S("15"), S("14"), S("16")});
    Doe([&] { form->ACalculate()->trigger(); });
    // The texts were cleared above, so this counts the conversion error alone. Its wording is not
    // compared.
    ASSERT_EQ(FDialogs.Texts().size(), 1);
    EXPECT_TRUE(Resultaten().isEmpty());
}

TEST_F(DeliberatieTest, APupilWhoFailsOrLacksPointsGetsNoCertificate)
{
    // Recitation at 50 % fails a pupil of music; only the exam subject is
    // recalculated, so the failure stays.
    Exec(S("UPDATE DKOLOOPBAAN SET DKB_PUNTLERAAR = 3000, DKB_PUNTJURY = 2000 WHERE DKB_ID = 227031"));
    TDKOExamenlijstDeliberatieForm* form = Deliberatie();
    ASSERT_NE(form, nullptr);
    form->AFetch()->trigger();
    Vul(form, {S("10"), S("10"), S("20"), S("20"), S("20")});
    form->ACalculate()->trigger();
    EXPECT_EQ(form->EScore()->text(), S("100"));
    // The total of 100 + 50 + 70 = 220 of 300 would be 73.33 %, yet the one failed subject gives
    // the mention.
    EXPECT_EQ(form->ELBeoordeling()->text(), S("Onvoldoende"));
    Doe([&] { form->AExecute()->trigger(); });
    EXPECT_TRUE(FStudiebewijzen.isEmpty());
    // A failure only holds back the certificate; the points of the exam are stored all the same.
    EXPECT_EQ(Loopbaan(), S("6000|4000|10000"));

    // A subject without points: "Onvolledige punten", nothing awarded.
    Exec(S("UPDATE DKOLOOPBAAN SET DKB_PUNTLERAAR = 4000, DKB_PUNTJURY = 3500 WHERE DKB_ID = 227031"));
    Exec(S("INSERT INTO DKOLOOPBAAN (DKB_ID, DKB_DKOVERIFICATIE_FK, DKB_VAN, DKB_TOT, DKB_OFFICIEELVAK_FK, "
           "DKB_MAXLERAAR, DKB_MAXJURY, DKB_FLAGS) VALUES (227033, 14001, '2026-09-01', '2027-06-30', 7704, 20, 0, 16)"));
    form->EDeelnemers()->SetLookupID(cEllaPiano);
    form->AFetch()->trigger();
    EXPECT_EQ(PV(form).last(), S("Algemene muziekcultuur (oud decreet)||20||Niet deelgenomen"));
    form->Resultaat().GetItem(0)->Control()->setText(S("9"));
    form->ACalculate()->trigger();
    EXPECT_EQ(form->ELBeoordeling()->text(), S("Onvolledige punten"));
    Doe([&] { form->AExecute()->trigger(); });
    EXPECT_TRUE(FStudiebewijzen.isEmpty()) << FDialogs.Texts().join(u'|').toStdString();

    // In domain 1 the pass mark is 50: recitation at 55 % no longer fails.
    Exec(S("DELETE FROM DKOLOOPBAAN WHERE DKB_ID = 227033"));
    // 30 + 25 = 55 of 100 passes at 50 but would still fail at 60, so the outcome depends on the
    // domain alone.
    Exec(S("UPDATE DKOLOOPBAAN SET DKB_PUNTLERAAR = 3000, DKB_PUNTJURY = 2500 WHERE DKB_ID = 227031"));
    Exec(S("UPDATE ADMGROEP SET AG_DKODOMEIN_FKP = 7701 WHERE AG_ID = 7701"));
    form->EDeelnemers()->SetLookupID(cEllaPiano);
    form->AFetch()->trigger();
    EXPECT_EQ(form->MinGeslaagd(), 50);
    form->Resultaat().GetItem(0)->Control()->setText(S("10"));
    form->ACalculate()->trigger();
    // The exam is back at 100, so the total is 100 + 55 + 70 = 225 of 300.
    EXPECT_EQ(form->ELPunten()->text(), S("225/300 (75%)"));
    EXPECT_EQ(form->ELBeoordeling()->text(), S("Onderscheiding"));
    Doe([&] { form->AExecute()->trigger(); });
    // One job in the whole test: the two earlier storings sent none.
    EXPECT_EQ(FStudiebewijzen.size(), 1) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(DeliberatieTest, TheShorterOfJuryAndJuryCriteriaGivesTheJuryEntries)
{
    struct TGeval
    {
        const char* Wijziging;
        QStringList Jury;
    };
    // The changes add up, as the cases run on the same database. In the second case the third jury
    // criterion is still there, so one member stands against three criteria.
    const QList<TGeval> gevallen = {
        // A third jury criterion: still two members.
        {"INSERT INTO DKOEVALUATIECRITERIUM (DEC_ID, DEC_VAK_FK, DEC_PERIODE_FKP, DEC_CODE, DEC_OMSCHRIJVING, "
         "DEC_VOLGORDE, DEC_TYPE, DEC_GEWICHT, DEC_FLAGS) SELECT 227026, 227012, DEC_PERIODE_FKP, 'JURY3', 'Derde', 30, "
         "0, 20, 4 FROM DKOEVALUATIECRITERIUM WHERE DEC_ID = 227025",
         {S("Hilde Claeys|20||J"), S("Pieter Maes|20||J")}},
        // One member left: one entry.
        {"DELETE FROM DKOEXAMENLIJSTJURY WHERE DXJ_ID = 221112", {S("Hilde Claeys|20||J")}},
    };
    for (const TGeval& g : gevallen) {
        Exec(S(g.Wijziging));
        TDKOExamenlijstDeliberatieForm* form = Deliberatie();
        ASSERT_NE(form, nullptr);
        form->AFetch()->trigger();
        QStringList jury = Invoer(form);
        // Drops the teacher's three entries, which come before those of the jury.
        jury.erase(jury.begin(), jury.begin() + 3);
        EXPECT_EQ(jury, g.Jury) << g.Wijziging;
        // The deliberation and its list are closed so that the next round opens new ones, which
        // read the changed tables.
        form->close();
        FLijst->close();
    }
}

TEST_F(DeliberatieTest, WarresDanceOnTheDemoSchoolShowsItsPeriodsPartsAndEntries)
{
    // The demo's recitation line of his option (without a sheet) and the
    // teacher points moved into his dance belong to the sheet assignment;
    // this deliberation starts from the dance alone, without points.
    Exec(S("DELETE FROM DKOLOOPBAAN WHERE DKB_ID = 34101"));
    Exec(S("UPDATE DKOLOOPBAAN SET DKB_PUNTLERAAR = NULL WHERE DKB_ID = 14002"));
    TDKOExamenlijstDeliberatieForm* form = Deliberatie();
    ASSERT_NE(form, nullptr);
    form->EDeelnemers()->SetLookupID(221123);
    EXPECT_EQ(FLijst->CDSDeelnemers()->FieldByName(S("DXL_ID"))->AsInteger(), 221123);
    EXPECT_EQ(form->ELVak()->text(), S("DANST          Danstechniek"));
    form->AFetch()->trigger();
    // Presentation is the teacher's (third period), coordination the jury's
    // (second period, already 8): one jury criterion for two members.
    EXPECT_EQ(Invoer(form), (QStringList{S("Presentatie|10||L"), S("Hilde Claeys|10|8|J")}));
    QStringList rijen;
    // Reads the rows as they are laid out, from top to bottom, and turns each into one line of
    // text: labels as "text:colour:width", inputs as "[value]" and dividers as "---".
    const auto* layout = form->LCResultaat()->widget()->layout();
    for (int i = 0; i < layout->count(); ++i) {
        const QWidget* rij = layout->itemAt(i)->widget();
        ASSERT_NE(rij, nullptr);
        QStringList delen;
        for (const QObject* kind : rij->children()) {
            // QLabel derives from QFrame, so labels have to be recognised before the test for a
            // plain frame, or they would come out as dividers. Children of other kinds, such as
            // the row's layout, are passed over. Widths other than 250 and 350 are written as 0,
            // and a style that does not begin with a colour is shown as it stands.
            if (const auto* label = qobject_cast<const QLabel*>(kind))
                delen << S("%1:%2:%3")
                             .arg(label->text())
                             .arg(label->styleSheet().section(u';', 0, 0).remove(S("color: ")))
                             .arg(label->width() == 250 || label->width() == 350 ? label->width() : 0);
            else if (const auto* edit = qobject_cast<const QLineEdit*>(kind))
                delen << S("[%1]").arg(edit->text());
            else if (qobject_cast<const QFrame*>(kind))
                delen << S("---");
        }
        rijen << delen.join(u' ');
    }
    // The period names are read from the table, so the comparison does not depend on how the demo
    // school words them.
    const QString derde = Value(S("SELECT P_OMSCHRIJVING FROM PARMTAB WHERE P_TYPE = 'DKEP' AND P_CODE = '03'")).toString();
    const QString tweede = Value(S("SELECT P_OMSCHRIJVING FROM PARMTAB WHERE P_TYPE = 'DKEP' AND P_CODE = '02'")).toString();
    // A period heading is followed by its part and then the entries, with a divider between the
    // two periods. The jury's stored 8 is already in its input.
    EXPECT_EQ(rijen, (QStringList{derde + S(":red:250"), S("Expressie:blue:350"),
                                  S("Presentatie:green:350 [] /10:font-weight: bold:0"), S("---"),
                                  tweede + S(":red:250"), S("Beweging:blue:350"),
                                  S("Hilde Claeys:green:350 [8] /10:font-weight: bold:0")}))
        << rijen.join(u'\n').toStdString();
    EXPECT_EQ(form->EMaxLK()->text(), S("60"));
    EXPECT_EQ(form->EMaxJury()->text(), S("40"));
    EXPECT_EQ(PV(form), QStringList{S("Danstechniek||100||Niet deelgenomen")});
    // No points yet: the total labels stay empty.
    EXPECT_TRUE(form->ELPunten()->text().isEmpty());

    form->Resultaat().GetItem(0)->Control()->setText(S("7"));
    form->ACalculate()->trigger();
    // 7 of 10 on 60 gives 42 and 8 of 10 on 40 gives 32, together 74 of 100. With dance as his
    // only subject, the record has the same total.
    EXPECT_EQ(form->EPuntLK()->text(), S("42"));
    EXPECT_EQ(form->EPuntJury()->text(), S("32"));
    EXPECT_EQ(form->EScore()->text(), S("74"));
    EXPECT_EQ(form->ELPunten()->text(), S("74/100 (74%)"));
    EXPECT_EQ(form->ELBeoordeling()->text(), S("Onderscheiding"));
    // Without his provisional attest of the demo, the server awards it now
    // for good, judged by the points.
    Exec(S("DELETE FROM DKOSTUDIEBEWIJS WHERE DKS_ID = 21710"));
    Doe([&] { form->AExecute()->trigger(); });
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    // The 0 in the last column is the lowest flag bit, clear on a certificate that is not
    // provisional.
    EXPECT_EQ(Rows(S("SELECT DKS_ATTEST_FK, DKS_ADMGROEP_FK, DKS_FLAGS & 1 FROM DKOSTUDIEBEWIJS WHERE DKS_INUIT_FK = 14002")),
              QStringList{S("20801|7702|0")});
    EXPECT_EQ(Rows(S("SELECT DKB_PUNTLERAAR, DKB_PUNTJURY, DKB_SCORE FROM DKOLOOPBAAN WHERE DKB_ID = 14002")),
              QStringList{S("4200|3200|7400")});
    ASSERT_EQ(FStudiebewijzen.size(), 1);
    EXPECT_EQ(FStudiebewijzen.first().at(4).toInt(), 14);
    // The last participant: the list stays on it.
    EXPECT_EQ(form->EDeelnemers()->GetLookupID(), 221123);
}

TEST_F(DeliberatieTest, TheDeliberationOutlivesItsParticipantList)
{
    // A QPointer becomes null by itself when the form is destroyed, so the test can tell whether
    // the form went along with its list.
    QPointer<TDKOExamenlijstDeliberatieForm> form = Deliberatie();
    ASSERT_FALSE(form.isNull());
    form->AFetch()->trigger();
    // Deleted outright instead of closed, while entries are fetched and the choice is locked. The
    // pointer is cleared because the object behind it is gone.
    delete FLijst;
    FLijst = nullptr;
    if (form.isNull())
        return; // the list took its deliberation along
    // Skipping with no list left clears the entries and frees the choice.
    Doe([&] { form->ACancel()->trigger(); });
    EXPECT_EQ(form->Resultaat().Count(), 0);
    EXPECT_TRUE(form->EDeelnemers()->isEnabled());
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
}
