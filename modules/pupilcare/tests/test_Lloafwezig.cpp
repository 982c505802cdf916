// The absences view of a pupil, opened from the pupil list per institution
// on Lotte Peeters (De Zonnebloem, class calendar 2102 of the demo school)
// on the demo school: the texts of the absence rows, the class calendar
// merged into the month only when asked, the year overview outside her
// career, the week of a periodic absence, the collection of the codes by
// job 129 month by month and the actions on B-codes; and the rules alone.

#include "Calendargrid.h"
#include "Fralloleerlingfiche.h"
#include "Frmlloafwezig.h"
#include "Lloafwezigregels.h"
#include "Pupilcaretest.h"

#include "Modaldialogs.h"
#include "Pdftext.h"
#include "Qumocal.h"
#include "comn/Cliconf.h"
#include "school/Schooljobs.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "widgets/Dockform.h"
#include "widgets/Lookupform.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

using namespace Lloafwezigregels;

TEST(LloafwezigregelsTest, TheTextsOfAnAbsenceRow)
{
    const std::tuple<int, const char*, const char*> halven[] = {{0, "?", "Maandag "}, {1, "VM", "Maandag VM"},
                                                                {2, "NM", "Maandag NM"}, {3, "?", "Maandag "}};
    for (const auto& [half, naam, weekdag] : halven) {
        EXPECT_EQ(HalveDagNaam(half), S(naam)) << half;
        EXPECT_EQ(WeekdagHalf(1, half), S(weekdag)) << half;
    }
    const std::pair<int, const char*> dagen[] = {{0, "?"}, {3, "Woensdag"}, {7, "Zondag"}, {8, "?"}, {11, "Woensdag"}};
    for (const auto& [dag, naam] : dagen)
        EXPECT_EQ(WeekdagNaam(dag), S(naam)) << dag;
    EXPECT_EQ(WeekdagHalf(0, 0), S("? "));
    EXPECT_EQ(DatumHalf(QDate(2026, 12, 8), 0), S("08/12/2026 ?"));
    EXPECT_EQ(GetoondeCode(1, 1, S("Z"), S("ZD")), S("Z"));
    EXPECT_EQ(GetoondeCode(2, 1, S("Z"), S("ZD")), S("ZD"));
}

TEST(LloafwezigregelsTest, TheSlotsAndTheClassCalendarOfTheCareers)
{
    EXPECT_EQ(Slot(QDate(2026, 9, 1), 2026), 0);
    EXPECT_EQ(Slot(QDate(2026, 10, 15), 2026), 45);
    EXPECT_EQ(Slot(QDate(2027, 8, 31), 2026), 371);
    EXPECT_EQ(Slot(QDate(2027, 9, 1), 2026), -1);
    EXPECT_TRUE(InWerkjaar(QDate(2027, 8, 31), 2026));
    EXPECT_FALSE(InWerkjaar(QDate(2026, 8, 31), 2026));

    // Two careers: the second calendar from the day after the first ends.
    QStringList eerste(cSlotsPerJaar, S("A@A"));
    QStringList tweede(cSlotsPerJaar, S("B@B"));
    tweede.removeLast(); // one line short: 31 August has no code
    const QList<TLoopbaan> loopbanen{{QDate(2026, 9, 1), QDate(2026, 10, 14), eerste.join(u'\n')},
                                     {QDate(2026, 10, 15), QDate(2027, 6, 30), tweede.join(u'\n')}};
    const QStringList kalender = KlasJaarKalender(loopbanen, 2026);
    ASSERT_EQ(kalender.size(), cSlotsPerJaar);
    EXPECT_EQ(kalender.at(Slot(QDate(2026, 10, 14), 2026)), S("A@A"));
    EXPECT_EQ(kalender.at(Slot(QDate(2026, 10, 15), 2026)), S("B@B"));
    EXPECT_EQ(kalender.at(30), QString()) << "31 September";
    EXPECT_EQ(kalender.at(371), QString());
    EXPECT_EQ(KlasJaarKalender({}, 2026), QStringList(cSlotsPerJaar, QString()));
}

TEST(LloafwezigregelsTest, TheYearOutsideTheCareersAndTheWeekOfAPeriodicRecord)
{
    const QStringList codes(cSlotsPerJaar, S("@"));
    const QStringList jaar = MarkeerNietIngeschreven(codes, {{QDate(2026, 10, 15), QDate(2027, 6, 30), {}}}, 2026);
    EXPECT_EQ(jaar.at(Slot(QDate(2026, 9, 1), 2026)), S("_@_"));
    EXPECT_EQ(jaar.at(Slot(QDate(2026, 10, 14), 2026)), S("_@_"));
    EXPECT_EQ(jaar.at(Slot(QDate(2026, 10, 15), 2026)), S("@"));
    EXPECT_EQ(jaar.at(5 * 31 + 29), S("@")) << "30 February";
    EXPECT_EQ(jaar.at(5 * 31 + 30), S("@")) << "31 February";
    EXPECT_EQ(jaar.at(Slot(QDate(2027, 7, 1), 2026)), S("_@_"));
    EXPECT_EQ(MarkeerNietIngeschreven(codes, {}, 2026).at(0), S("_@_"));

    EXPECT_EQ(EersteMaandag(QDate(2026, 12, 2)), QDate(2026, 12, 7)) << "a Wednesday";
    EXPECT_EQ(EersteMaandag(QDate(2026, 12, 7)), QDate(2026, 12, 7));
}

TEST(LloafwezigregelsTest, TheMonthsTheCodesAreCollectedFor)
{
    const auto maanden = [](const QDate& werk, const QDate& in = {}, const QDate& uit = {}) {
        QStringList lijst;
        for (const QDate& maand : VerzamelMaanden(werk, in, uit, werk))
            lijst << maand.toString(S("MM/yyyy"));
        return lijst;
    };
    EXPECT_EQ(maanden(QDate(2024, 11, 15)), (QStringList{S("09/2024"), S("10/2024"), S("11/2024")}));
    const QStringList jaar = maanden(QDate(2025, 8, 20));
    ASSERT_EQ(jaar.size(), 12);
    EXPECT_EQ(jaar.first(), S("09/2024"));
    EXPECT_EQ(jaar.last(), S("08/2025"));
    // Narrowed to the enrolment.
    EXPECT_EQ(maanden(QDate(2025, 8, 20), QDate(2025, 3, 10), QDate(2025, 5, 2)),
              (QStringList{S("03/2025"), S("04/2025"), S("05/2025")}));
    EXPECT_EQ(maanden(QDate(2025, 8, 20), QDate(2025, 3, 10), QDate(2999, 6, 30)).size(), 6);
    EXPECT_EQ(TelTot(QDate(2026, 12, 29), 2026), QDate(2026, 12, 29));
    EXPECT_EQ(TelTot(QDate(2027, 9, 2), 2026), QDate(2027, 8, 31));
}

class LloafwezigTest : public TPupilcareTest
{
protected:
    LloafwezigTest() : TPupilcareTest("LloafwezigTest") {}

    void SetUp() override
    {
        TPupilcareTest::SetUp();
        // The careers with their class calendars and the collection of the
        // codes are the school jobs'.
        Schooljobs::RegisterSchoolJobs(FServer.Server());
    }

    TLLOAfwezigForm* Open()
    {
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TBrowseLeerlingForm")));
        EXPECT_NE(lijst, nullptr);
        if (lijst == nullptr)
            return nullptr;
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("LL_ID"), Lotte));
        auto* form = dynamic_cast<TLLOAfwezigForm*>(
            Mgrdock::NewQumoForm(lijst, TLLOAfwezigForm::StaticClassName(), lijst->MainDataSource()));
        EXPECT_NE(form, nullptr) << FDialogs.Texts().join(S("|")).toStdString();
        if (form != nullptr)
            form->show();
        return form;
    }

    static QStringList Halven(TQumoCalendar* kalender, int dag)
    {
        return {kalender->GetBeforeNoonCode(dag), kalender->GetAfterNoonCode(dag)};
    }
};

TEST_F(LloafwezigTest, TheMonthShowsTheAbsencesAndTheClassCalendarOnlyWhenAsked)
{
    TLLOAfwezigForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("LLvolg Afwezigheden"));
    EXPECT_EQ(form->TabCaption(), S("Afwezigheden"));
    EXPECT_EQ(form->Group(), S("Leerling"));
    TLLOAfwezigFrame* frame = form->Frame();
    EXPECT_EQ(frame->InstellingID(), 1);
    EXPECT_EQ(form->LLOleerlingFicheFr()->CDSLLOLeerlingData()->FieldByName(S("LL_NAAM"))->AsString(), S("Peeters"));
    EXPECT_EQ(frame->LTeldatum()->text().left(11), S("Geteld tot "));
    // The code menu: clearing first, then the pupils' codes.
    const QList<QAction*> menu = frame->CodeMenu()->actions();
    ASSERT_FALSE(menu.isEmpty());
    EXPECT_EQ(menu.first()->text(), S("< Leegmaken >"));
    QStringList items;
    for (QAction* actie : menu)
        items << actie->text();
    EXPECT_TRUE(items.contains(S("Z (Ziekte (briefje van de ouders))"))) << items.join(u'|').toStdString();
    EXPECT_FALSE(items.contains(S("VA (Vakantie)")));

    // December: her flu on the 8th; the free Wednesday afternoon (the 9th)
    // and the holiday from the 21st from her class calendar.
    TQumoCalendar* kalender = frame->CDetails();
    kalender->SetDisplayDate(QDate(2026, 12, 1));
    EXPECT_EQ(Halven(kalender, 8), (QStringList{S("Z"), S("Z")}));
    EXPECT_EQ(Halven(kalender, 9), (QStringList{QString(), S("_")}));
    EXPECT_EQ(Halven(kalender, 21), (QStringList{S("VA"), S("VA")}));
    frame->CBKlaskalender()->click();
    EXPECT_FALSE(frame->CBKlaskalender()->isChecked());
    EXPECT_EQ(Halven(kalender, 8), (QStringList{S("Z"), S("Z")}));
    EXPECT_EQ(Halven(kalender, 9), (QStringList{QString(), QString()}));
    EXPECT_EQ(Halven(kalender, 21), (QStringList{QString(), QString()}));
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(S("|")).toStdString();
}

TEST_F(LloafwezigTest, TheYearMarksTheDaysBeforeHerCareerAndAnotherSchoolsAbsenceShowsItsDepartmentCode)
{
    Exec(S("UPDATE LOOPBAAN SET LB_VAN = '2026-10-15' WHERE LB_ID = 21"));
    // A month in another school, with an absence of its own code.
    Exec(S("INSERT INTO ABSENTIECODE (AC_ID, AC_INSTELLING_FK, AC_CODE, AC_OMSCHRIJVING, AC_ZEROZU, AC_DISCIMUS, "
           "AC_VOORRANG, AC_KALENDER, AC_LEERLING, AC_VERIFICATIEREGISTER, AC_KLEUR, AC_FLAGS, AC_RECORDTYPE) "
           "VALUES (9101, 2, 'EIG', 'Eigen code', 'Z', 'ZX', 5, '-', '+', '-', 255, 1, 'U')"));
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING) "
           "VALUES (9101, 1, 2, '2026-09-01', '2026-10-14')"));
    Exec(S("INSERT INTO AFWEZIGHEID (AF_ID, AF_INUIT_FK, AF_CODE_FKP, AF_VAN, AF_TOT, AF_VANUUR, AF_TOTUUR, "
           "AF_VANWEEKDAG, AF_TOTWEEKDAG) VALUES (9101, 9101, 9101, '2026-09-21', '2026-09-21', 0, 2, 0, 0)"));
    TLLOAfwezigForm* form = Open();
    ASSERT_NE(form, nullptr);
    TLLOAfwezigFrame* frame = form->Frame();
    TQumoClientDataSet* afwezig = frame->CDSLeerlingAfwezig();
    ASSERT_TRUE(afwezig->Locate(S("AF_ID"), 9101));
    EXPECT_EQ(afwezig->FieldByName(S("AF_CODE"))->AsString(), S("ZX"));
    EXPECT_EQ(afwezig->FieldByName(S("AF_VANAF"))->AsString(), S("21/09/2026 ?"));
    EXPECT_EQ(afwezig->FieldByName(S("AF_TOTENMET"))->AsString(), S("21/09/2026 NM"));
    EXPECT_EQ(afwezig->FieldByName(S("AF_VanWeekdagDescr"))->AsString(), S("? "));
    ASSERT_TRUE(afwezig->Locate(S("AF_ID"), 101));
    EXPECT_EQ(afwezig->FieldByName(S("AF_CODE"))->AsString(), S("Z"));

    frame->Paginas()->setCurrentIndex(TLLOAfwezigFrame::tabJaar);
    TCalendarGrid* jaar = frame->COverzicht();
    EXPECT_EQ(jaar->columnWidth(0), 112);
    EXPECT_EQ(jaar->Cell(0, 1), QLocale().monthName(9, QLocale::LongFormat) + S(" 2026"));
    EXPECT_EQ(jaar->Cell(0, 5), QLocale().monthName(1, QLocale::LongFormat) + S(" 2027"));
    EXPECT_EQ(jaar->Cell(31, 0), S("31"));
    EXPECT_EQ(jaar->Cell(1, 1), S("_@_"));
    EXPECT_EQ(jaar->Cell(30, 1), S("_@_"));
    EXPECT_EQ(jaar->Cell(14, 2), S("_@_"));
    EXPECT_NE(jaar->Cell(15, 2), S("_@_"));
    EXPECT_EQ(jaar->Cell(8, 4), S("Z@Z"));
    EXPECT_EQ(jaar->Cell(30, 6), S("@"));
    EXPECT_EQ(jaar->Cell(31, 6), S("@"));
    EXPECT_EQ(jaar->Cell(1, 11), S("_@_")) << "July, after her career";

    // The dated absences leave the periodic ones out.
    frame->Paginas()->setCurrentIndex(TLLOAfwezigFrame::tabDetails);
    EXPECT_EQ(Waarden(*afwezig, "AF_ID"), (QStringList{S("9101"), S("101")}));
}

TEST_F(LloafwezigTest, APeriodicRecordFromAWednesdayShowsTheWeekFromTheNextMonday)
{
    Exec(S("INSERT INTO AFWEZIGHEID (AF_ID, AF_INUIT_FK, AF_CODE_FKP, AF_VAN, AF_TOT, AF_VANUUR, AF_TOTUUR, "
           "AF_VANWEEKDAG, AF_TOTWEEKDAG, AF_REFERENTIE) "
           "VALUES (9102, 1, 3, '2026-12-02', '2027-03-31', 1, 1, 4, 4, 'LOGO')"));
    TLLOAfwezigForm* form = Open();
    ASSERT_NE(form, nullptr);
    TLLOAfwezigFrame* frame = form->Frame();
    frame->Paginas()->setCurrentIndex(TLLOAfwezigFrame::tabPeriodisch);
    TQumoClientDataSet* afwezig = frame->CDSLeerlingAfwezig();
    EXPECT_EQ(Waarden(*afwezig, "AF_ID"), QStringList{S("9102")});
    afwezig->First();
    EXPECT_EQ(afwezig->FieldByName(S("AF_VanWeekdagDescr"))->AsString(), S("Donderdag VM"));
    TCalendarGrid* week = frame->CPeriodisch();
    const QStringList dagen{S("Maandag"), S("Dinsdag"), S("Woensdag"), S("Donderdag"), S("Vrijdag"), S("Zaterdag"),
                            S("Zondag")};
    for (int dag = 0; dag < 7; ++dag)
        EXPECT_EQ(week->Cell(dag, 0), dagen.at(dag));
    // Week of Monday 7 December: Thursday morning the 10th.
    EXPECT_EQ(week->Cell(3, 1), S("P@"));
    EXPECT_EQ(week->Cell(2, 1), S("@"));
}

TEST_F(LloafwezigTest, CollectingRunsJob129PerMonthOfTheWorkYearAndCountsTheCodes)
{
    const struct
    {
        QDate WerkDatum;
        int Maanden;
        const char* Eerste;
        const char* Laatste;
    } gevallen[] = {{QDate(2024, 11, 15), 3, "2024-09-01", "2024-11-01"}, {QDate(2025, 8, 20), 12, "2024-09-01", "2025-08-01"}};
    Exec(S("UPDATE INUIT SET IU_DATUMINSCHRIJVING = '2024-09-01' WHERE IU_ID = 1"));
    for (const auto& geval : gevallen) {
        Adminprefs::WerkDatum() = QDateTime(geval.WerkDatum, QTime(8, 0));
        TLLOAfwezigForm* form = Open();
        ASSERT_NE(form, nullptr);
        TLLOAfwezigFrame* frame = form->Frame();
        QStringList maanden;
        const auto echte = frame->ExecJob;
        frame->ExecJob = [&](int type, int id, const QVariant& data) {
            EXPECT_EQ(type, 129);
            EXPECT_EQ(id, 129);
            const QVariantList velden = data.toList();
            EXPECT_EQ(velden.value(1).toInt(), 1);
            EXPECT_EQ(velden.value(2).toInt(), 1);
            EXPECT_EQ(velden.value(3).toDate(), geval.WerkDatum);
            EXPECT_EQ(velden.value(4).toInt(), 1);
            maanden << velden.value(0).toDate().toString(Qt::ISODate);
            echte(type, id, data);
        };
        frame->Paginas()->setCurrentIndex(TLLOAfwezigFrame::tabTelling);
        Control<QAbstractButton>(form, "BVerzamelen")->click();
        EXPECT_EQ(maanden.size(), geval.Maanden) << maanden.join(u',').toStdString();
        EXPECT_EQ(maanden.value(0), S(geval.Eerste));
        EXPECT_EQ(maanden.value(maanden.size() - 1), S(geval.Laatste));
        EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(S("|")).toStdString();
        form->CloseForm();
    }

    // On the demo's work date the flu of 8 December counts two half days.
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 12, 17), QTime(8, 0));
    TLLOAfwezigForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->Frame()->Paginas()->setCurrentIndex(TLLOAfwezigFrame::tabTelling);
    Control<QAbstractButton>(form, "BVerzamelen")->click();
    TQumoClientDataSet* telling = form->Frame()->CDSLLOAfwTellingCodes();
    ASSERT_TRUE(telling->Locate(S("CODE"), S("Z"))) << Waarden(*telling, "CODE").join(u',').toStdString();
    EXPECT_GE(telling->FieldByName(S("AANTAL"))->AsInteger(), 2);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGAFWEZIGHEID WHERE LAF_INUIT_FK = 1 AND LAF_DATUM = '2026-12-08'")).toInt(), 2);
}

TEST_F(LloafwezigTest, AnActionIsKeptWithinTheWorkYearWithAPersonFromTheStaff)
{
    TLLOAfwezigForm* form = Open();
    ASSERT_NE(form, nullptr);
    TLLOAfwezigFrame* frame = form->Frame();
    EXPECT_FALSE(form->CanInsert());
    frame->Paginas()->setCurrentIndex(TLLOAfwezigFrame::tabActies);
    EXPECT_EQ(form->MainDataSource(), frame->DSLLOAfwActies());
    ASSERT_TRUE(form->InsertRecord());
    TQumoClientDataSet* acties = frame->CDSLLOAfwActies();
    EXPECT_EQ(acties->FieldByName(S("AO_LEERLING_FK"))->AsInteger(), Lotte);
    EXPECT_THROW(acties->FieldByName(S("AO_DATUM"))->SetAsDate(QDate(2026, 8, 31)), EQumoError);
    Tik(Control<QLineEdit>(form, "EDDatum"), S("01/09/2027"));
    EXPECT_TRUE(FDialogs.Texts().contains(S("Datum \"01/09/2027\" ligt niet in huidig schooljaar!")))
        << FDialogs.Texts().join(S("|")).toStdString();
    Tik(Control<QLineEdit>(form, "EDDatum"), S("14/12/2026"));
    acties->FieldByName(S("AO_ACTIE"))->SetAsString(S("Gesprek met de moeder"));
    frame->SetPersoonKnoppenZichtbaar(true);
    Modaldialogs::OnModal<TLookupForm>([](TLookupForm& dialog) {
        EXPECT_TRUE(dialog.Search(S("Van A")));
        dialog.accept();
    });
    Control<QAbstractButton>(form, "BPers")->click();
    EXPECT_EQ(acties->FieldByName(S("AO_PERSOON"))->AsString(), S("Van Acker Katrien"));
    EXPECT_FALSE(frame->CDSPersoneel()->Active());
    ASSERT_TRUE(form->PostRecord()) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(Rows(S("SELECT AO_DATUM, AO_ACTIE, AO_PERSOON FROM LEERLINGAFWACTIE WHERE AO_LEERLING_FK = 1")),
              QStringList{S("2026-12-14|Gesprek met de moeder|Van Acker Katrien")});

    // The prints: the overview of her actions and the current one.
    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    for (const char* rapport : {"Overzicht acties leerling", "Fiche actie"}) {
        const QString pdf = dir.filePath(S("acties.pdf"));
        form->ReportExport(S(rapport), S("PDF"), pdf, false);
        const QString t = Pdftext::Text(pdf);
        for (const char* s : {"Lotte Peeters", "14/12/2026", "Gesprek met de moeder", "Van Acker Katrien"})
            EXPECT_TRUE(t.contains(S(s))) << rapport << ": " << s << "\n" << t.toStdString();
        EXPECT_TRUE(t.contains(S(rapport))) << t.toStdString();
    }
    form->OnGetPrintParams = nullptr;
    for (const char* p : {"LL_ID=1", "IS_ID=1", "IU_ID=1"})
        EXPECT_TRUE(params.contains(S(p))) << p << ": " << params.join(u',').toStdString();
    EXPECT_TRUE(params.contains(S("AO_ID=") + acties->FieldByName(S("AO_ID"))->AsString()));
}

TEST_F(LloafwezigTest, TheClassCalendarSettingIsTheScreensOwnAndTakesOverTheOldOne)
{
    {
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        ini.WriteBool(S("Prefs"), S("ShowKalender"), false);
        ini.UpdateFile();
    }
    TLLOAfwezigForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->Frame()->CBKlaskalender()->isChecked());
    EXPECT_FALSE(TMemIniFile(Cliconf::GetSettingsIniFileName()).ValueExists(S("Prefs"), S("ShowKalender")));
    form->Frame()->CBKlaskalender()->setChecked(true);
    form->SaveFormSettings();
    EXPECT_TRUE(TMemIniFile(Cliconf::GetSettingsIniFileName())
                    .ReadBool(S("TLLOAfwezigForm.Prefs"), S("ShowKalender"), false));
}

} // namespace
