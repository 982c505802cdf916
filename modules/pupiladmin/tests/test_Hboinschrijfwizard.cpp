// The HBO5 enrolment wizard on the demo school, driven through its widgets:
// the trajectory checks of the first page, the semester of the enrolment
// date, the summary and what "Uitvoeren" writes (the HBO5 enrolment and its
// course-unit careers).

#include "Frmhboinschrijfwizard.h"
#include "Regpupiladmin.h"
#include "rtl/Literal.h"

#include "Dlgiwsearchleerling.h"
#include "Moduletest.h"
#include "school/Schooljobs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The tests drive the enrolment wizard through its own widgets and then compare pages, messages
// and database rows with the expected outcome. The fixture registers the school jobs and the
// forms, and its helpers stand for the user's steps, to be called in page order: open, fill in the
// first page, search, enter the new pupil, walk to the summary, execute. Messages are read back
// from the dialog recorder of the base fixture, where an empty string means that a step went
// through silently. Results are looked up in the test database through the new pupil's id.
constexpr int cSintMichiels = 2; // SC_ID and IS_ID of the secondary school
// Part 1 has all its course units set up and can be enrolled for; part 2 is refused on the first
// page because some of its units are not set up yet.
constexpr int cTrajectdeelIngericht = 1;
constexpr int cTrajectdeelNietIngericht = 2;

class HboInschrijfwizardTest : public TModuleTest
{
protected:
    HboInschrijfwizardTest() : TModuleTest("HboInschrijfwizardTest") {}

    // The base set-up goes first, because the registrations below work on its server and form
    // manager. Open() can create the wizard by name only after the last registration.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        Regpupiladmin::Register(FormManager());
        // The higher-vocational module puts the wizard in its menu.
        Frmhboinschrijfwizard::Register(FormManager(), S("pupiladmin"));
    }

    // Creates the wizard by its registered class name. A failed creation or another form type
    // gives null and a non-fatal failure, so each test asserts on the result before it goes on.
    THBOInschrijfWizardForm* Open()
    {
        auto* wizard =
            dynamic_cast<THBOInschrijfWizardForm*>(Mgrdock::NewQumoForm(nullptr, S("THBOInschrijfWizardForm")));
        EXPECT_NE(wizard, nullptr);
        if (wizard != nullptr)
            wizard->show();
        return wizard;
    }

    // Searches the whole widget tree under the wizard and matches on both object name and type.
    // The name is added to the failure, since the line alone would not tell which widget was
    // missing.
    template <class T>
    static T* Child(QWidget* wizard, const char* name)
    {
        T* child = wizard->findChild<T*>(S(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    static QLineEdit* Edit(QWidget* w, const char* name) { return Child<QLineEdit>(w, name); }

    // Enrolment data, standard trajectory and the search data of a new
    // pupil, Eva Claes.
    static void Invullen(THBOInschrijfWizardForm* w, const QDate& datum, int trajectdeel)
    {
        // The date decides which semester the wizard takes, so the tests vary it together with the
        // trajectory part; the other values are the same in each test.
        Child<TQumoDBDateEdit>(w, "DEInschrijfdatum")->SetDate(datum);
        Child<TQumoCustomLookupEdit>(w, "EInstelling")->SetLookupID(cSintMichiels);
        Child<TQumoDBDateEdit>(w, "DEDatumAanmelding")->SetDate(QDate(2026, 9, 20));
        Edit(w, "ETijdstipAanmelding")->setText(S("10:00"));
        // Both 0 and -1 leave the part empty, but -1 ticks the box: 0 means no standard
        // trajectory, -1 a standard trajectory without a chosen part. The box comes before the
        // part, because unticking it empties TrajectDeelFK.
        Child<QCheckBox>(w, "CBStandaardTraject")->setChecked(trajectdeel != 0);
        if (trajectdeel > 0)
            w->data()->FieldByName(S("TrajectDeelFK"))->SetAsInteger(trajectdeel);
        Child<QCheckBox>(w, "CBGeboortedatumOngekend")->setChecked(false);
        Child<TQumoDBDateEdit>(w, "EGeboortedatum")->SetDate(QDate(2005, 3, 14));
        // The first six digits, 050314, agree with the birth date 14 March 2005 set above. The
        // number is emptied again once the refusal box is ticked, so the search runs on a pupil
        // without a number.
        Edit(w, "ERijksregisternummer")->setText(S("05031412345"));
        Child<QCheckBox>(w, "CBWeigeringRR")->setChecked(true);
        Edit(w, "ERijksregisternummer")->clear();
    }

    // "Zoeken": the message it gave (empty when it searched).
    QString Zoek(THBOInschrijfWizardForm* w)
    {
        // Emptied first, so that a message found after the click can only come from this search.
        FDialogs.Clear();
        bool gezocht = false;
        QTimer timer;
        // An interval of 0 fires as soon as an event loop is idle, also the nested loop of a modal
        // dialog. The timer has to run before the click: while the search dialog is open, click()
        // does not return, and only this handler closes it.
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* dialog = dynamic_cast<TIWSearchLeerlingDialog*>(top); dialog && dialog->isVisible()) {
                    gezocht = true;
                    dialog->close();
                }
        });
        timer.start();
        Child<QPushButton>(w, "BZoeken")->click();
        timer.stop();
        return FDialogs.Count() == 0 ? QString() : FDialogs.Last().Text;
    }

    // Closing the search dialog without choosing a pupil counts as a new pupil, hence scNew. The
    // ASSERT macros leave only this helper when they fail, not the calling test.
    void NieuweLeerling(THBOInschrijfWizardForm* w)
    {
        ASSERT_EQ(Zoek(w), QString());
        ASSERT_EQ(w->SearchLeerlingResult(), scNew);
        // NieuweLL() finds the pupil by this surname, so the two must stay equal.
        Edit(w, "ENaam")->setText(S("Claes"));
        Edit(w, "EVoornaam")->setText(S("Eva"));
        Child<QComboBox>(w, "EGeslacht")->setCurrentIndex(1);
        w->data()->FieldByName(S("GebGemeente"))->SetAsInteger(1);
        w->data()->FieldByName(S("Nationaliteit_FK"))->SetAsInteger(1);
    }

    // Compares the number of dialogs before and after instead of clearing the recorder, so earlier
    // messages are kept. If one step gives several messages, the last one is returned.
    QString Volgende(QWidget* w)
    {
        const int voor = FDialogs.Count();
        Child<QAction>(w, "AVolgende")->trigger();
        return FDialogs.Count() == voor ? QString() : FDialogs.Last().Text;
    }

    // From the first page over the family page to the summary.
    void NaarAanmaken(THBOInschrijfWizardForm* w)
    {
        // Both steps must pass without a message. The enrolment without trajectory has a question
        // on the first step and therefore takes its steps itself.
        ASSERT_EQ(Volgende(w), QString());
        ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAdresGezin);
        ASSERT_EQ(Volgende(w), QString());
        ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAanmaken);
    }

    // On the summary page the same "next" action carries out the enrolment. The last page is
    // expected even when the HBO5 part fails; the text returned is the result label on it.
    QString Uitvoeren(THBOInschrijfWizardForm* w)
    {
        Volgende(w);
        EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAangemaakt);
        return Child<QLabel>(w, "LResultaat")->text();
    }

    // Looks the id up by type and code, so the tests hold no parameter ids. MIN gives exactly one
    // row, also when the code is absent or occurs twice.
    int Code(const char* type, const char* code)
    {
        return Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = '%1' AND P_CODE = '%2'").arg(S(type), S(code)))
            .toInt();
    }

    // The highest id is the pupil added last under that name. Without such a pupil MAX gives NULL,
    // which reads as 0.
    int NieuweLL() { return Value(S("SELECT MAX(LL_ID) FROM LEERLING WHERE LL_NAAM = 'Claes'")).toInt(); }
};

TEST_F(HboInschrijfwizardTest, TheScreenIsTheShortWizardWithItsOwnControls)
{
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), S("BVPK Hulpschermen Inschrijfwizard"));
    // Ordinary enrolment only; salutation "niet van toepassing".
    EXPECT_FALSE(Child<QComboBox>(w, "CBTypeInschrijving")->isEnabled());
    EXPECT_EQ(Child<QComboBox>(w, "CBTypeInschrijving")->currentText(), S("Gewone inschrijving"));
    EXPECT_EQ(w->data()->FieldByName(S("AansprekingLeerling"))->AsInteger(), Code("AANS", "NVT"));
    // The trajectory part follows "Standaardtraject".
    auto* traject = Child<QCheckBox>(w, "CBStandaardTraject");
    auto* deel = Child<TQumoLookupEdit>(w, "LCTrajectDelen");
    EXPECT_FALSE(deel->isEnabled());
    traject->setChecked(true);
    EXPECT_TRUE(deel->isEnabled());
    w->data()->FieldByName(S("TrajectDeelFK"))->SetAsInteger(cTrajectdeelIngericht);
    EXPECT_TRUE(w->Standaardtraject());
    // Unticking must also empty the chosen part, not just disable the control; otherwise a part
    // the user no longer sees would stay in the data.
    traject->setChecked(false);
    EXPECT_FALSE(deel->isEnabled());
    EXPECT_TRUE(w->data()->FieldByName(S("TrajectDeelFK"))->IsNull());
    EXPECT_FALSE(w->Standaardtraject());
    // No sibling, no family data, no other addresses.
    EXPECT_TRUE(Child<QPushButton>(w, "BAddBroerZus")->isHidden());
    const QList<QTabWidget*> gezin = w->findChildren<QTabWidget*>();
    bool andereAdressen = false;
    // The caption is compared exactly, including its two spaces. The flag stays false both when
    // the tab is hidden and when there is no such tab.
    for (QTabWidget* tabs : gezin)
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == S("Andere  adressen"))
                andereAdressen = tabs->isTabVisible(i);
    EXPECT_FALSE(andereAdressen);
    QStringList links;
    // Hidden links are left out, and the comparison covers the order of the remaining ones as
    // well.
    for (const TQumoFormLink& link : w->FormLinks())
        if (!link.Hidden)
            links << link.Name;
    EXPECT_EQ(links, (QStringList{S("Fiche"), S("Adres"), S("Vrije velden"), S("Memo"), S("Inschrijving"),
                                  S("Inschrijvingsmomenten")}));
    w->close();
}

TEST_F(HboInschrijfwizardTest, TheFirstPageRefusesWhatGivesNoHboEnrolment)
{
    // A part without any course units, to tell "has none" apart from part 2, which has units that
    // are not all set up.
    Exec(S("INSERT INTO HBOTRAJECTDEEL (HTD_ID, HTD_CODE, HTD_OMSCHRIJVING, HTD_FLAGS) VALUES (9, 'LEEG', 'Leeg', 1)"));
    const struct
    {
        const char* Naam;
        QDate Datum;
        int Trajectdeel; // 0 none, -1 standard trajectory without part
        const char* Melding;
    } gevallen[] = {
        {"zonder trajectdeel", QDate(2026, 10, 1), -1,
         "Indien Standaardtraject aangeduid is moet een trajectdeel gekozen zijn."},
        {"niet ingericht", QDate(2026, 10, 1), cTrajectdeelNietIngericht,
         "Niet alle opleidingsonderdelen van het standaardtraject zijn reeds ingericht."},
        {"geen opleidingsonderdelen", QDate(2026, 10, 1), 9, "Dit standaardtraject heeft nog geen opleidingsonderdelen."},
        // After the last semester no semester holds the date.
        {"na het laatste semester", QDate(2027, 9, 15), 0,
         "Er is geen semester dat de inschrijvingsdatum 15/09/2027 bevat of erna begint."},
        {"na het laatste semester met traject", QDate(2027, 9, 15), cTrajectdeelIngericht,
         "Er is geen semester dat de inschrijvingsdatum 15/09/2027 bevat of erna begint."},
    };
    // Each case gets a fresh wizard, so no input or search result carries over. The last two cases
    // expect the same text: a valid trajectory part does not change the refusal of the date.
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        auto* w = Open();
        ASSERT_NE(w, nullptr);
        Invullen(w, g.Datum, g.Trajectdeel);
        EXPECT_EQ(Zoek(w), S(g.Melding));
        EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgLeerling);
        // A refused search never reaches the dialog, so the result stays scCancelled instead of
        // becoming scNew.
        EXPECT_EQ(w->SearchLeerlingResult(), scCancelled);
        w->close();
    }
}

TEST_F(HboInschrijfwizardTest, AStandardTrajectoryMakesTheEnrolmentAndACareerPerCourseUnit)
{
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    Invullen(w, QDate(2026, 10, 1), cTrajectdeelIngericht);
    NieuweLeerling(w);
    NaarAanmaken(w);
    // 1 October 2026 lies within the semester from 1 September to 31 January. The enrolment takes
    // the bounds of that semester, not the date entered.
    EXPECT_EQ(w->SemesterVan(), QDate(2026, 9, 1));
    EXPECT_EQ(w->SemesterTot(), QDate(2027, 1, 31));
    const QString overzicht = Child<QPlainTextEdit>(w, "Overzicht")->toPlainText();
    // The line breaks are part of the expected text, so the units must follow the trajectory line
    // directly and in this order.
    EXPECT_TRUE(overzicht.contains(S("Leerling wordt ingeschreven voor het trajectdeel Verpleegkunde eerste trajectdeel\n"
                                     "OLOD 1: Anatomie en fysiologie\nOLOD 2: Basiszorg verpleegkunde\n")))
        << overzicht.toStdString();

    const QString resultaat = Uitvoeren(w);
    EXPECT_TRUE(resultaat.startsWith(S("Alles is correct verlopen."))) << resultaat.toStdString();
    const int ll = NieuweLL();
    ASSERT_GT(ll, 0);
    // The control that held the summary now holds the log of the run, so it has to be read again
    // after Uitvoeren().
    const QString log = Child<QPlainTextEdit>(w, "Overzicht")->toPlainText();
    EXPECT_TRUE(log.contains(S("Aanmaken BVPK inschrijving van 01/09/2026 tot 31/01/2027"))) << log.toStdString();
    EXPECT_TRUE(log.contains(S("Aanmaken BVPK loopbanen voor opleidingsonderdelen")));
    // Exactly one row may exist for the pupil, reached through the ordinary enrolment in INUIT.
    // With a trajectory the flags are 1 and the credits taken up 30; the run without one expects 0
    // for both. COALESCE makes an unset class cohesion code compare as empty text.
    EXPECT_EQ(Rows(S("SELECT HBI_DATUMINSCHRIJVING, HBI_DATUMUITSCHRIJVING, HBI_FLAGS, HBI_OPGENOMENSTUDIEPUNTEN, "
                     "HBI_REEDSVERWORVENSTUDIEPUNTEN, HBI_BEHAALDESTUDIEPUNTEN, COALESCE(HBI_KLASCOHESIECODE, '') "
                     "FROM HBOINSCHRIJVING JOIN INUIT ON IU_ID = HBI_INUIT_FK WHERE IU_LEERLING_FK = %1")
                       .arg(ll)),
              QStringList{S("2026-09-01|2027-01-31|1|30|0|0|")});
    const int hbi = Value(S("SELECT HBI_ID FROM HBOINSCHRIJVING JOIN INUIT ON IU_ID = HBI_INUIT_FK "
                            "WHERE IU_LEERLING_FK = %1")
                              .arg(ll))
                        .toInt();
    EXPECT_EQ(w->CreatedHBIID(), hbi);
    // One career for each of the two course units, with the dates of the semester, no points yet
    // and "?" as final result, looked up as a parameter id.
    EXPECT_EQ(Rows(S("SELECT HLB_HBOINGOPLONDERDEEL_FK, HLB_VAN, HLB_TOT, HLB_PUNTEN, HLB_STAGEPUNTEN, "
                     "HLB_TOLERANTIEPUNTEN, HLB_EINDRESULTAAT_FKP, HLB_FLAGS FROM HBOLOOPBAAN "
                     "WHERE HLB_HBOINSCHRIJVING_FK = %1 ORDER BY HLB_HBOINGOPLONDERDEEL_FK")
                       .arg(hbi)),
              (QStringList{S("1|2026-09-01|2027-01-31|0|0|0|%1|1").arg(Code("ORES", "?")),
                           S("2|2026-09-01|2027-01-31|0|0|0|%1|1").arg(Code("ORES", "?"))}));
    // The documents printed after the run know the HBO5 enrolment.
    const QStringList params = w->ReportParams();
    EXPECT_TRUE(params.contains(S("HBI_ID=%1").arg(hbi))) << params.join(S(";")).toStdString();
    w->close();
}

TEST_F(HboInschrijfwizardTest, WithoutTrajectoryTheUserIsAskedAndNoCareersAreMade)
{
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    // Between two semesters the next one counts.
    Exec(S("UPDATE PARMTAB SET P_GELDIGVAN = '2027-02-10' WHERE P_TYPE = 'HBOSM' AND P_CODE = '2026-2'"));
    Invullen(w, QDate(2027, 2, 3), 0);
    NieuweLeerling(w);
    // The answer has to be ready before the step that asks. "No" keeps the wizard on the first
    // page with its data, so the next attempt needs no new search.
    FDialogs.ExpectQuestion(mrNo, S("Leerling wordt ingeschreven zonder OLODs, deze moeten nog bepaald worden door de "
                                    "trajectcoördinator. Wilt u verdergaan?"));
    Volgende(w);
    EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgLeerling);
    FDialogs.ExpectQuestion(mrYes, S("zonder OLODs"));
    Volgende(w);
    ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAdresGezin);
    ASSERT_EQ(Volgende(w), QString());
    ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAanmaken);
    EXPECT_EQ(w->SemesterVan(), QDate(2027, 2, 10));
    EXPECT_TRUE(Child<QPlainTextEdit>(w, "Overzicht")
                    ->toPlainText()
                    .contains(S("Leerling wordt ingeschreven zonder OLODs, deze moeten nog bepaald worden door de "
                                "trajectcoördinator\n")));
    const QString resultaat = Uitvoeren(w);
    EXPECT_TRUE(resultaat.startsWith(S("Alles is correct verlopen."))) << resultaat.toStdString();
    const int ll = NieuweLL();
    // The enrolment starts on 10 February, the start of the semester, although 3 February was
    // entered.
    EXPECT_EQ(Rows(S("SELECT HBI_DATUMINSCHRIJVING, HBI_DATUMUITSCHRIJVING, HBI_FLAGS, HBI_OPGENOMENSTUDIEPUNTEN "
                     "FROM HBOINSCHRIJVING JOIN INUIT ON IU_ID = HBI_INUIT_FK WHERE IU_LEERLING_FK = %1")
                       .arg(ll)),
              QStringList{S("2027-02-10|2027-06-30|0|0")});
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM HBOLOOPBAAN JOIN HBOINSCHRIJVING ON HBI_ID = HLB_HBOINSCHRIJVING_FK "
                      "JOIN INUIT ON IU_ID = HBI_INUIT_FK WHERE IU_LEERLING_FK = %1").arg(NieuweLL())).toInt(), 0);
    // The log may not mention careers either, so the step is skipped and not run on an empty list.
    EXPECT_FALSE(Child<QPlainTextEdit>(w, "Overzicht")->toPlainText().contains(S("loopbanen")));
    w->close();
}

TEST_F(HboInschrijfwizardTest, AFailedHboEnrolmentLeavesTheOrdinaryEnrolmentAndSaysSo)
{
    // The trigger makes each insert into HBOINSCHRIJVING fail while the other tables stay
    // writable, so only the second half of the run goes wrong.
    Exec(S("CREATE TRIGGER GEEN_HBO BEFORE INSERT ON HBOINSCHRIJVING BEGIN SELECT RAISE(ABORT, 'geweigerd'); END"));
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    Invullen(w, QDate(2026, 10, 1), cTrajectdeelIngericht);
    NieuweLeerling(w);
    NaarAanmaken(w);
    Uitvoeren(w);
    // -1 means that no HBO5 enrolment was made; after a successful run this is its HBI_ID.
    EXPECT_EQ(w->CreatedHBIID(), -1);
    EXPECT_TRUE(w->ErrorList().join(S("\n")).contains(S("Fout bij BVPK inschrijving van 01/09/2026 tot 31/01/2027: ")))
        << w->ErrorList().join(S("\n")).toStdString();
    // The ordinary enrolment is not rolled back with the failed HBO5 one: its single INUIT row
    // must still be there.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_LEERLING_FK = %1").arg(NieuweLL())).toInt(), 1);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM HBOLOOPBAAN JOIN HBOINSCHRIJVING ON HBI_ID = HLB_HBOINSCHRIJVING_FK "
                      "JOIN INUIT ON IU_ID = HBI_INUIT_FK WHERE IU_LEERLING_FK = %1").arg(NieuweLL())).toInt(), 0);
    w->close();
}

} // namespace
