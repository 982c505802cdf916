// The enrolment wizard's career pages, registration-register page and
// summary on the demo school: the periods of the previous careers, the
// careers of an existing pupil, the fields the administrative group opens,
// the capacities server job 360 counts, the priority periods, the to-do
// list with the summary lines and the result of "Uitvoeren".

#include "Frmleerlinginschrijfwizard.h"
#include "Regpupiladmin.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Dlgiwsearchleerling.h"
#include "Llwizardcomm.h"
#include "Moduletest.h"
#include "school/Schooljobs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// GoogleTest finds PrintTo by argument-dependent lookup, so the overload has to stand in the
// namespace of QString itself. The Qt macros open that namespace when Qt is built with one and
// expand to nothing otherwise. With it, a failing comparison prints the text between quotes
// instead of a list of characters.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

constexpr int cZonnebloem = 1;    // SC_ID of the primary school (IS_ID 1, main structure 211)
constexpr int cSintMichiels = 2;  // SC_ID of the secondary school (IS_ID 2, main structure 311)

// Reaches the wizard's own steps to call them alone.
class TWizardProbe : public TInschrijvingsWizardForm
{
public:
    using TInschrijvingsWizardForm::CalculateVorigen;
    using TInschrijvingsWizardForm::CheckCapaciteitVolzet;
    using TInschrijvingsWizardForm::GetCapaciteitVolzet;
};

// The tests drive the wizard as a user does: Child finds a widget by its object name, the helpers
// fill it in, and Volgende presses the next button and hands back the message shown. Object names
// are plain strings here, so renaming a widget in the form breaks these tests at run time and not
// when compiling. Helpers that use ASSERT leave only themselves on failure; the test that called
// them runs on.
class InschrijfwizardLoopbanenTest : public TModuleTest
{
protected:
    InschrijfwizardLoopbanenTest() : TModuleTest("InschrijfwizardLoopbanenTest") {}

    void SetUp() override
    {
        // The base class goes first, since the job registration and the insert below work on the
        // server and the form manager that it holds.
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        Regpupiladmin::Register(FormManager());
        // A school outside the database's own, as previous school.
        Exec(S("INSERT INTO SCHOOL (SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM) VALUES (9901, '099001', 'Vreemde school')"));
    }

    void TearDown() override
    {
        // The school type is set without any object, so a change outlives the test that made it.
        // The adult education test changes it; restoring it here also works when that test stops
        // halfway on an ASSERT. It comes before the base class is torn down.
        Adminprefs::TypeSchool() = tsSecundaireSchool;
        TModuleTest::TearDown();
    }

    // The id of a code, added when the demo school lacks it.
    int Code(const char* type, const char* code, const char* omschrijving = "code")
    {
        // The highest id is computed in a derived table, which yields exactly one row, and the
        // outer WHERE then keeps or drops that row. With MAX directly in the outer SELECT, an
        // existing code would still give one row, with NULL as its id. Calling this twice for the
        // same code therefore adds nothing the second time.
        Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) SELECT N, '%1', '%2', '%3' "
               "FROM (SELECT MAX(P_ID) + 1 AS N FROM PARMTAB) M WHERE NOT EXISTS (SELECT 1 FROM PARMTAB WHERE P_TYPE = '%1' AND P_CODE = '%2')")
                 .arg(S(type), S(code), S(omschrijving)));
        // MIN makes the answer fixed when a type and code occur more than once: the lowest id is
        // taken.
        return Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = '%1' AND P_CODE = '%2'").arg(S(type), S(code)))
            .toInt();
    }

    // An administrative group of a main structure that the institution
    // organises; its id.
    int Groep(int id, const char* code, const char* hoofdstructuur, int instelling)
    {
        // The main structure is looked up, or added, before the group that refers to its id.
        const int hs = Code("HOOF", hoofdstructuur);
        // Both occurrences of %2 get the code, so group "211006" is described as "Groep 211006".
        // The expected summary lines in the tests are built on that text.
        Exec(S("INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_RECORDTYPE, AG_HOOFDSTRUCTUUR_FKP) "
               "VALUES (%1, '%2', 'Groep %2', 'S', %3)")
                 .arg(id)
                 .arg(S(code))
                 .arg(hs));
        // The link row takes the group's own id as its key too, so an id passed to Groep has to be
        // free in both tables.
        Exec(S("INSERT INTO INGADMGROEP (IAG_ID, IAG_INSTELLING_FK, IAG_ADMGROEP_FK) VALUES (%1, %2, %1)")
                 .arg(id)
                 .arg(instelling));
        return id;
    }

    // Makes the wizard by its registered class name, through the form manager's route, where Probe
    // constructs its subclass directly. It is shown on return, so anything that has to be handed
    // over before showing needs the longer way of the registration test.
    TInschrijvingsWizardForm* Open()
    {
        auto* wizard = dynamic_cast<TInschrijvingsWizardForm*>(Mgrdock::NewQumoForm(nullptr, S("TInschrijvingsWizardForm")));
        EXPECT_NE(wizard, nullptr);
        // The previous-career page is off by default; these runs walk it.
        wizard->SetDoVorigeLoopbanen(true);
        wizard->show();
        return wizard;
    }

    std::unique_ptr<TWizardProbe> Probe()
    {
        // Owned by the caller: the form goes when the pointer leaves its scope, so tests with a
        // probe don't close it.
        auto probe = std::make_unique<TWizardProbe>();
        // Constructed directly, the form has to be given its connection by hand, and this happens
        // before it is shown.
        probe->SetConnection(FServer.Connection());
        probe->show();
        return probe;
    }

    template <class T>
    static T* Child(QWidget* wizard, const char* name)
    {
        // The search goes down through all pages and matches both name and type; a widget of
        // another class under the same name counts as not found.
        T* child = wizard->findChild<T*>(S(name));
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        // The name in the message tells which widget was missing.
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    static QLineEdit* Edit(QWidget* w, const char* name) { return Child<QLineEdit>(w, name); }
    static QCheckBox* Check(QWidget* w, const char* name) { return Child<QCheckBox>(w, name); }
    static void SetDate(QWidget* w, const char* name, const QDate& date) { Child<TQumoDBDateEdit>(w, name)->SetDate(date); }
    static QDate Date(QWidget* w, const char* name) { return Child<TQumoDBDateEdit>(w, name)->Date(); }

    // Fills in the first enrolment fields: the start date, the school by its SC_ID, and the moment
    // of registration. That moment is split over a date field and a text field in hours and
    // minutes, so seconds are lost.
    static void Inschrijving(QWidget* w, const QDate& datum, int school, const QDateTime& aanmelding)
    {
        SetDate(w, "DEInschrijfdatum", datum);
        Child<TQumoCustomLookupEdit>(w, "EInstelling")->SetLookupID(school);
        SetDate(w, "DEDatumAanmelding", aanmelding.date());
        Edit(w, "ETijdstipAanmelding")->setText(aanmelding.time().toString(S("HH:mm")));
    }

    static void Zoekgegevens(QWidget* w, const QDate& geboorte, const QString& rr)
    {
        // The box for an unknown birth date is cleared before the date is entered, so that the
        // date counts as known.
        Check(w, "CBGeboortedatumOngekend")->setChecked(false);
        SetDate(w, "EGeboortedatum", geboorte);
        Edit(w, "ERijksregisternummer")->setText(rr);
    }

    // Presses "Zoeken", closing a selection dialog unanswered.
    static void Zoek(QWidget* w)
    {
        // A modal dialog would keep click() from returning and hang the test. The timer keeps
        // firing inside the dialog's own event loop and closes it from there. When no dialog
        // opens, it does nothing.
        QTimer timer;
        timer.setInterval(0);
        // The test holds no pointer to the dialog, so it is looked for among the top-level
        // widgets. The test for visibility skips one that is closed but not yet deleted.
        QObject::connect(&timer, &QTimer::timeout, [] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* dialog = dynamic_cast<TIWSearchLeerlingDialog*>(top); dialog && dialog->isVisible())
                    dialog->close();
        });
        timer.start();
        Child<QPushButton>(w, "BZoeken")->click();
        // Stopped at once, so that a later dialog of the same kind isn't closed unasked.
        timer.stop();
    }

    // A new pupil (Jan Vos, 25/06/2014) enrolled from 01/10/2026.
    void NieuweLeerling(TInschrijvingsWizardForm* w, int school = cSintMichiels)
    {
        Inschrijving(w, QDate(2026, 10, 1), school, QDateTime(QDate(2026, 9, 20), QTime(10, 0)));
        // The register number has to fit the birth date: 140625 is the date, 333 the serial number
        // and 58 the check number. For births from 2000 on, a 2 goes in front: 2140625333 modulo
        // 97 is 39, and 97 - 39 = 58. Another birth date therefore needs another number.
        Zoekgegevens(w, QDate(2014, 6, 25), S("14062533358"));
        Zoek(w);
        // The name fields below are filled in for a pupil the search did not find; with any other
        // result the helper stops here.
        ASSERT_EQ(w->SearchLeerlingResult(), scNew);
        Edit(w, "ENaam")->setText(S("Vos"));
        Edit(w, "EVoornaam")->setText(S("Jan"));
        Child<QComboBox>(w, "EGeslacht")->setCurrentIndex(0);
        // Goes straight into the data set by id, without passing through a widget.
        w->data()->FieldByName(S("GebGemeente"))->SetAsInteger(1);
    }

    // Goes one page on and returns the text of the last message, or an empty string when none was
    // shown. An empty result says nothing about the page reached, so the tests check ActivePage as
    // well.
    QString Volgende(QWidget* w)
    {
        // Messages of earlier steps are dropped first; otherwise an old one would be returned as
        // the result of this step.
        FDialogs.Clear();
        Child<QAction>(w, "AVolgende")->trigger();
        return FDialogs.Count() == 0 ? QString() : FDialogs.Last().Text;
    }

    // From page Leerling over the family page and the previous careers
    // (left empty) to the current career, which gets the group.
    void NaarHuidig(TInschrijvingsWizardForm* w)
    {
        EXPECT_EQ(Volgende(w), QString());
        EXPECT_EQ(Volgende(w), QString());
        // The page is checked between the steps, so that a run with the previous careers skipped
        // fails here and not somewhere further on.
        ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgVorigeLoopbanen);
        EXPECT_EQ(Volgende(w), QString());
        ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgHuidigeLoopbaan);
    }

    static QStringList Regels(QWidget* w)
    {
        // Empty lines are kept as empty strings. The tests rely on it: they compare the blank line
        // between two parts of the summary as well.
        return Child<QPlainTextEdit>(w, "Overzicht")->toPlainText().split(QLatin1Char('\n'));
    }

    // Returns the types in the order of the list, so a comparison with the result also checks the
    // order.
    static QStringList Voorrang(QWidget* w)
    {
        QStringList types;
        auto* combo = Child<QComboBox>(w, "CBTypeVoorrang");
        for (int i = 0; i < combo->count(); ++i)
            types << combo->itemText(i);
        return types;
    }

    // The register page's moment as the user types it.
    static void Moment(QWidget* w, const QDateTime& moment)
    {
        SetDate(w, "EIRDatum", moment.date());
        Edit(w, "EIRTijd")->setText(moment.time().toString(S("HH:mm")));
        // Setting the text by code does not emit editingFinished, which Qt sends when the user
        // leaves the field or presses Enter. It is emitted by hand, so that the wizard works out
        // the priority types for the new moment.
        Q_EMIT Edit(w, "EIRTijd")->editingFinished();
    }
};

// A school year starts on 1 September and the career periods end on 30 June. The previous career
// of this year runs from 1 September to the day before the enrolment. For 15 January 2025 that is
// 01/09/2024 to 14/01/2025, with last year at 01/09/2023 to 30/06/2024. In mid-July the school
// year is still the old one, but there is no previous career to show in it.
TEST_F(InschrijfwizardLoopbanenTest, ThePeriodsOfThePreviousCareers)
{
    const struct
    {
        QDate Inschrijfdatum;
        int Schooljaar;
        bool ToonVorig;
        // The first pair is compared only when ToonVorig is true; the empty dates in the table
        // stand for "not checked".
        QDate VanVorig, TotVorig, VanVorigJaar, TotVorigJaar;
    } gevallen[] = {
        // 1 September: the day before is in August, no part of this year yet.
        {QDate(2025, 9, 1), 2025, false, {}, {}, QDate(2024, 9, 1), QDate(2025, 6, 30)},
        {QDate(2025, 1, 15), 2024, true, QDate(2024, 9, 1), QDate(2025, 1, 14), QDate(2023, 9, 1), QDate(2024, 6, 30)},
        {QDate(2025, 7, 15), 2024, false, {}, {}, QDate(2023, 9, 1), QDate(2024, 6, 30)},
    };
    for (const auto& g : gevallen) {
        // A new form for each case, so that no date of the case before can linger in the fields.
        auto probe = Probe();
        SetDate(probe.get(), "DEInschrijfdatum", g.Inschrijfdatum);
        // The step is called alone, without walking the pages; it needs no more than the enrolment
        // date.
        probe->CalculateVorigen();
        SCOPED_TRACE(g.Inschrijfdatum.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(probe->GetSchooljaar(), g.Schooljaar);
        EXPECT_EQ(probe->GetToonVorig(), g.ToonVorig);
        // Without a previous career this year the two fields have no agreed content, so they are
        // left out of the comparison.
        if (g.ToonVorig) {
            EXPECT_EQ(Date(probe.get(), "EDatumVanVorig"), g.VanVorig);
            EXPECT_EQ(Date(probe.get(), "EDatumTotVorig"), g.TotVorig);
        }
        EXPECT_EQ(Date(probe.get(), "EDatumVanVorigJaar"), g.VanVorigJaar);
        EXPECT_EQ(Date(probe.get(), "EDatumTotVorigJaar"), g.TotVorigJaar);
    }
}

// Walks an existing pupil to the previous careers and checks what was found and which fields are
// locked, then does the same for a new pupil, for whom nothing can be found.
TEST_F(InschrijfwizardLoopbanenTest, AnExistingPupilsCareersAreFoundAndLocked)
{
    // Lars Jacobs: at De Zonnebloem last year with a career in group 9101;
    // this year his enrolment runs on without a career.
    const int groep = Groep(9101, "211006", "211", 1);
    // Career 4 gets a group that really exists, so that the wizard can take it over for last year.
    Exec(S("UPDATE LOOPBAAN SET LB_ADMGROEP_FK = %1 WHERE LB_ID = 4").arg(groep));
    // The career of this year now starts after the enrolment date of 1 October. The period from 1
    // to 30 September so has an enrolment but no career, which is the case the test is after.
    Exec(S("UPDATE LOOPBAAN SET LB_VAN = '2026-10-15' WHERE LB_ID = 24"));
    auto* w = Open();
    Inschrijving(w, QDate(2026, 10, 1), cSintMichiels, QDateTime(QDate(2026, 9, 20), QTime(10, 0)));
    Zoekgegevens(w, QDate(2014, 1, 30), S("14013000111"));
    Zoek(w);
    ASSERT_EQ(w->SearchLeerlingResult(), scFound);
    // Nationality and form of address are filled in before the page is left, as the next step is
    // expected to give no message.
    w->data()->FieldByName(S("Nationaliteit_FK"))->SetAsInteger(1);
    w->data()->FieldByName(S("AansprekingLeerling"))->SetAsInteger(Code("AANS", "1"));
    EXPECT_EQ(Volgende(w), QString());
    EXPECT_EQ(Volgende(w), QString());
    ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgVorigeLoopbanen);
    // One enrolment covers both years, so the same id 4 comes back twice. The careers are looked
    // up apart from it: one for last year and -1, none, for this year.
    EXPECT_EQ(w->IUIDVorigJaar(), 4);
    EXPECT_EQ(w->LBIDVorigJaar(), 4);
    EXPECT_EQ(w->IUIDVorig(), 4);
    EXPECT_EQ(w->LBIDVorig(), -1);
    // Last year: school, dates and group taken and locked.
    EXPECT_EQ(w->data()->FieldByName(S("SchoolVorigJaarFK"))->AsInteger(), cZonnebloem);
    EXPECT_EQ(w->data()->FieldByName(S("AdmGroepVorigJaarFK"))->AsInteger(), groep);
    EXPECT_EQ(Child<QLabel>(w, "LSchoolNaamVorigJaar")->text(), S("Basisschool De Zonnebloem"));
    for (const char* naam : {"ESchoolVorigJaar", "EInstellingVorigJaar", "EDatumVanVorigJaar", "EAdmGroepVorigJaar",
                             "EKlasgroepVorigJaar", "EVakkenPakketVorigJaar"})
        EXPECT_FALSE(Child<QWidget>(w, naam)->isEnabled()) << naam;
    // This year: the enrolment without career locks the school only.
    EXPECT_EQ(w->data()->FieldByName(S("SchoolVorigFK"))->AsInteger(), cZonnebloem);
    EXPECT_FALSE(Child<QWidget>(w, "ESchoolvorig")->isEnabled());
    // The dates and the group stay open, because they belong to the career that is still to be
    // made.
    EXPECT_TRUE(Child<QWidget>(w, "EDatumVanVorig")->isEnabled());
    EXPECT_TRUE(Child<QWidget>(w, "EAdmGroepVorig")->isEnabled());
    // Both enrolments found: one enrolment for both years is no choice.
    EXPECT_FALSE(Check(w, "CBZelfdeAlsVorigJaar")->isEnabled());
    w->close();

    // Without the option AVI a new pupil's previous school is a foreign one.
    w = Open();
    NieuweLeerling(w);
    // The messages are not looked at here; the check of the page below shows that both steps were
    // taken.
    Volgende(w);
    Volgende(w);
    ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgVorigeLoopbanen);
    EXPECT_FALSE(Child<QWidget>(w, "EInstellingVorig")->isEnabled());
    EXPECT_FALSE(Child<QWidget>(w, "EInstellingVorigJaar")->isEnabled());
    EXPECT_TRUE(Check(w, "CBZelfdeAlsVorigJaar")->isEnabled());
    // The same enrolment as last year: last year's school, locked.
    w->data()->FieldByName(S("SchoolVorigJaarFK"))->SetAsInteger(9901);
    // The field was set in the data set and the label follows, so the wizard reacts to the change
    // of the field and not to typing.
    EXPECT_EQ(Child<QLabel>(w, "LSchoolNaamVorigJaar")->text(), S("Vreemde school"));
    // click() and not setChecked(), so that the box also sends its clicked signal, as it does for
    // a user.
    Check(w, "CBZelfdeAlsVorigJaar")->click();
    EXPECT_EQ(w->data()->FieldByName(S("SchoolVorigFK"))->AsInteger(), 9901);
    EXPECT_FALSE(Child<QWidget>(w, "ESchoolvorig")->isEnabled());
    // A second click takes the lock off again.
    Check(w, "CBZelfdeAlsVorigJaar")->click();
    EXPECT_TRUE(Child<QWidget>(w, "ESchoolvorig")->isEnabled());
    w->close();
}

// Sets a group of each main structure at a chosen date and checks which career fields open, which
// are preset and which codes the list offers. Several structures come twice with dates around a
// change: 311 opens the newcomer box from 1 September 2021 and not the day before, and IA0 opens
// the AOP box from 1 September 2024.
TEST_F(InschrijfwizardLoopbanenTest, TheGroupsMainStructureOpensTheCareerFields)
{
    // The codes are added before any form is made, so that each form can offer them. A code
    // missing from a list further on was then left out by the wizard and is not simply absent from
    // the table.
    const int fin01 = Code("FINB", "01"), finb11 = Code("FINB", "11"), finb99 = Code("FINB", "99");
    const int fins02 = Code("FINS", "02"), fins13 = Code("FINS", "13"), fins99 = Code("FINS", "99");
    const int lvbs0000 = Code("LVBS", "0000"), lvbs9999 = Code("LVBS", "9999");
    const struct
    {
        const char* HS;
        QDate Datum;
        // Some columns stand for more than one widget: Thuisloos also covers the box for the
        // travelling population, and TypeBO also the residence arrangement.
        bool AN, GAN, Thuisloos, AOP, TypeBO, Ambulant;
        int Financierbaarheid;  // the preset, -1: none (locked)
        int Levensbeschouwing;  // the code it is locked to, -1: editable
    } gevallen[] = {
        {"111", QDate(2021, 8, 31), true, true, true, false, false, false, fin01, lvbs0000},
        {"111", QDate(2021, 9, 1), true, true, true, false, false, false, fin01, lvbs0000},
        {"121", QDate(2021, 9, 1), true, false, false, false, true, false, fin01, lvbs0000},
        {"211", QDate(2020, 10, 1), true, true, true, false, false, false, fin01, -1},
        {"311", QDate(2021, 8, 31), false, false, true, false, false, false, fins02, -1},
        {"311", QDate(2021, 9, 1), true, false, true, false, false, false, fins02, -1},
        {"312", QDate(2020, 10, 1), true, false, true, false, false, false, fins02, lvbs9999},
        {"321", QDate(2022, 10, 1), true, false, false, false, true, false, fins02, -1},
        {"315", QDate(2022, 10, 1), true, false, true, false, false, false, -1, -1},
        {"315", QDate(2020, 10, 1), false, false, true, false, false, false, -1, -1},
        {"IA0", QDate(2024, 8, 31), false, false, true, false, false, true, -1, -1},
        {"IA0", QDate(2024, 9, 1), false, false, true, true, false, true, -1, -1},
    };
    // Counts up before use, so the groups are 9201 to 9212. After the loop it still holds the last
    // one, which the check without a group uses.
    int id = 9200;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.HS) + " " + g.Datum.toString(Qt::ISODate).toStdString());
        // All groups share one code, so a difference between the cases can come only from the main
        // structure and the date.
        const int groep = Groep(++id, "000000", g.HS, 1);
        auto probe = Probe();
        Inschrijving(probe.get(), g.Datum, cZonnebloem, QDateTime(g.Datum.addDays(-5), QTime(9, 0)));
        // Set last, after the date and the school, as the wizard opens the fields when the group
        // changes and the outcome depends on the date.
        probe->data()->FieldByName(S("AdmGroepFK"))->SetAsInteger(groep);
        EXPECT_EQ(Check(probe.get(), "CBAnderstaligeNieuwkomer")->isEnabled(), g.AN);
        // isHidden looks at the widget's own setting. isVisible would be false here for every
        // widget, as its page isn't the current one.
        EXPECT_EQ(!Check(probe.get(), "CBGewezenAN")->isHidden(), g.GAN);
        EXPECT_EQ(Check(probe.get(), "CBThuisloos")->isEnabled(), g.Thuisloos);
        EXPECT_EQ(Check(probe.get(), "CBTrekkendeBevolking")->isEnabled(), g.Thuisloos);
        EXPECT_EQ(Check(probe.get(), "CBAfsprkaderEnOnderstplan")->isEnabled(), g.AOP);
        EXPECT_EQ(Child<QWidget>(probe.get(), "LETypeBO")->isEnabled(), g.TypeBO);
        EXPECT_EQ(Child<QWidget>(probe.get(), "LEVerblijfsregeling")->isEnabled(), g.TypeBO);
        EXPECT_EQ(Child<QWidget>(probe.get(), "LERondtrekkendBeroep")->isEnabled(), g.Ambulant);
        auto* fin = Child<TQumoParamLookupCombo>(probe.get(), "LEFinancierbaarheid");
        // Ids are positive, so one number serves as both the expected preset and the expected
        // state: -1 means nothing chosen and locked.
        EXPECT_EQ(fin->isEnabled(), g.Financierbaarheid > 0);
        EXPECT_EQ(fin->GetLookupID(), g.Financierbaarheid);
        auto* lvbs = Child<TQumoParamLookupCombo>(probe.get(), "ELevensbeschouwing");
        EXPECT_EQ(lvbs->isEnabled(), g.Levensbeschouwing < 0);
        // For an editable field the table gives no value, so none is compared.
        if (g.Levensbeschouwing > 0) {
            EXPECT_EQ(lvbs->GetLookupID(), g.Levensbeschouwing);
        }
        // Codes 11 and 13 only for a school with flag bit 0; 99 no longer
        // in secondary education from 01/09/2021.
        if (fin->ParamType() == QLatin1String("FINB")) {
            // findData gives -1 for a value that is not in the list.
            EXPECT_EQ(fin->findData(qint64(finb11)), -1);
            EXPECT_NE(fin->findData(qint64(finb99)), -1);
        } else if (g.Financierbaarheid > 0) {
            EXPECT_EQ(fin->findData(qint64(fins13)), -1);
            // For 311 the code is offered on 31 August 2021 and gone the day after. Cases with a
            // locked field don't get here.
            EXPECT_EQ(fin->findData(qint64(fins99)) != -1, g.Datum < QDate(2021, 9, 1));
        }
    }
    // Without a group nothing is opened.
    auto probe = Probe();
    Inschrijving(probe.get(), QDate(2025, 10, 1), cZonnebloem, QDateTime(QDate(2025, 9, 20), QTime(9, 0)));
    // A group is set first and then cleared, so the checks show that the fields are locked again
    // and not just that they start that way.
    probe->data()->FieldByName(S("AdmGroepFK"))->SetAsInteger(id);
    probe->data()->FieldByName(S("AdmGroepFK"))->Clear();
    EXPECT_FALSE(Child<QWidget>(probe.get(), "ELevensbeschouwing")->isEnabled());
    EXPECT_FALSE(Child<QWidget>(probe.get(), "LEFinancierbaarheid")->isEnabled());
    EXPECT_FALSE(Check(probe.get(), "CBThuisloos")->isEnabled());
}

// Walks a new pupil to the register page, then changes the register in the database and has the
// places counted again from the same page. After that come the rules for a capacity declared full,
// the reuse of the job id and the summary for a refused pupil.
TEST_F(InschrijfwizardLoopbanenTest, Job360CountsTheCapacitiesThePupilCountsAgainst)
{
    // Sint-Michiels keeps the register in 2026-2027, moments typed by hand.
    Exec(S("INSERT INTO IROPTIES (IRO_ID, IRO_INSTELLING_FK, IRO_SCHOOLJAAR_FK, IRO_FLAGS) VALUES (90, 2, 2, 3)"));
    const int groep = Groep(9301, "311101", "311", 2);
    auto probe = Probe();
    // The helpers take the wizard itself; the probe is kept beside it for CheckCapaciteitVolzet.
    TInschrijvingsWizardForm* w = probe.get();
    NieuweLeerling(w);
    EXPECT_TRUE(w->GebruiktInschrijvingsregister());
    EXPECT_TRUE(w->UseManueel());
    EXPECT_TRUE(w->ShowAanmelding());
    NaarHuidig(w);
    w->data()->FieldByName(S("AdmGroepFK"))->SetAsInteger(groep);
    EXPECT_EQ(Volgende(w), QString());
    ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgInschrijvingsregister);
    // Kept to compare with later: each new count must use this same job id.
    const int jobID = w->IRJobID();
    EXPECT_GT(jobID, 0);
    // A full-time secondary school outside the groups 006246 and 006247
    // registers freely only.
    EXPECT_EQ(Voorrang(w), QStringList{S("Vrije inschrijvingen")});
    EXPECT_EQ(Child<QComboBox>(w, "CBTypeVoorrang")->currentIndex(), 0);
    EXPECT_TRUE(Child<QWidget>(w, "EIRVolgorde")->isVisibleTo(w));
    EXPECT_TRUE(Child<QWidget>(w, "LWaarschuwingVrijePlaatsen")->isVisibleTo(w));

    TDataSet* rijen = Child<TQumoDBgrid>(w, "GridCapaciteiten")->DataSet();
    // Moves to the first row and reads the texts for all places, those for indicator pupils and
    // those for the others. The data set stays the same while its rows are replaced, so the
    // position has to be set anew each time.
    const auto plaatsen = [&] {
        rijen->First();
        return QStringList{rijen->FieldByName(S("Plaatsen"))->AsString(),
                           rijen->FieldByName(S("PlaatsenIndikator"))->AsString(),
                           rijen->FieldByName(S("PlaatsenNietIndikator"))->AsString()};
    };
    // Free places are the capacity less the seated and the registered: 30 - 20 - 9 = 1, 0 is full,
    // and -2 is "2 teveel". With 4 of 10 places for indicator pupils: in all 10 - 2 - 3 = 5,
    // indicator 4 - 1 - 2 = 1, others 6 - 1 - 1 = 4. Without indicator places the last two texts
    // stay empty.
    const struct
    {
        // The Ind numbers are part of the number before them and do not come on top of it.
        int Aantal, AantalInd, Zittend, ZittendInd, Ingeschreven, IngeschrevenInd;
        QStringList Plaatsen;
    } gevallen[] = {
        {30, 0, 20, 0, 9, 0, {S("1 vrij"), QString(), QString()}},
        {30, 0, 20, 0, 10, 0, {S("volzet"), QString(), QString()}},
        {30, 0, 20, 0, 12, 0, {S("2 teveel"), QString(), QString()}},
        {10, 4, 2, 1, 3, 2, {S("5 vrij"), S("1 vrij"), S("4 vrij")}},
    };
    for (const auto& g : gevallen) {
        // Each case starts from an empty register, as the ids 90, 9001 and up, and 9999 are used
        // again.
        Exec(S("DELETE FROM IRINSCHRIJVING WHERE IRI_INSTELLING_FK = 2"));
        Exec(S("DELETE FROM IRCAPACITEIT WHERE IRC_INSTELLING_FK = 2"));
        Exec(S("INSERT INTO IRCAPACITEIT (IRC_ID, IRC_INSTELLING_FK, IRC_SCHOOLJAAR_FK, IRC_OMSCHRIJVING, IRC_AANTAL, "
               "IRC_AANTALINDICATOR, IRC_VLAGGEN) VALUES (90, 2, 2, 'Eerste graad', %1, %2, 1)")
                 .arg(g.Aantal)
                 .arg(g.AantalInd));
        int iri = 9000;
        // Adds a number of registrations of which the first few are indicator pupils. The counter
        // is shared by both calls, so the seated get 9001 and up and the registered go on from
        // there, well below 9999.
        const auto records = [&](int aantal, int indicator, int voorrangsgroep) {
            for (int i = 0; i < aantal; ++i)
                Exec(S("INSERT INTO IRINSCHRIJVING (IRI_ID, IRI_INSTELLING_FK, IRI_SCHOOLJAAR_FK, IRI_VOORRANGSGROEP, "
                       "IRI_VLAGGEN) VALUES (%1, 2, 2, %2, %3)")
                         .arg(++iri)
                         .arg(voorrangsgroep)
                         .arg(i < indicator ? 12 : 0));
        };
        // Priority group 0 is counted as seated, group 1 as registered.
        records(g.Zittend, g.ZittendInd, 0);
        records(g.Ingeschreven, g.IngeschrevenInd, 1);
        // A refused registration counts for nothing.
        Exec(S("INSERT INTO IRINSCHRIJVING (IRI_ID, IRI_INSTELLING_FK, IRI_SCHOOLJAAR_FK, IRI_VOORRANGSGROEP, "
               "IRI_VLAGGEN) VALUES (9999, 2, 2, 1, 64)"));
        Child<QPushButton>(w, "BToonCapaciteiten")->click();
        // Has to come before the next check: it puts the data set on the first row, which that
        // check reads.
        EXPECT_EQ(plaatsen(), g.Plaatsen);
        // The refused registration is in the table but not in this number: 9 stays 9.
        EXPECT_EQ(rijen->FieldByName(S("J_INTEGER8"))->AsInteger(), g.Ingeschreven);
    }
    EXPECT_EQ(w->IRJobID(), jobID);
    EXPECT_EQ(Child<QLabel>(w, "LTitelRegisters")->text(),
              S("De leerling zal op volgende inschrijvingsregisters van schooljaar 2026 toegevoegd worden:"));

    // A capacity that can be declared full: full while the declaration is
    // not lifted later; otherwise only the targets are told.
    auto* motivering = Child<QListWidget>(w, "CBMotivering");
    auto* overcapaciteit = Check(w, "CBOvercapaciteit");
    const struct
    {
        // These are pieces of SQL put into the statement as they are, quotes included, so that
        // NULL arrives as a real NULL and not as a text.
        const char* Volzet;
        const char* Opgeheven;
        // The target is 10 and the new pupil counts as well: 9 + 1 reaches it and gives the first
        // message, 10 + 1 goes over it and gives the second. With a declaration the number doesn't
        // matter.
        int Ingeschreven;
        bool Vol;
        QString Melding;
    } volzet[] = {
        {"'2026-05-04'", "NULL", 0, true, QString()},
        {"'2026-05-04'", "'2026-05-04'", 0, true, QString()},
        {"'2026-05-04'", "'2026-06-01'", 0, false, QString()},
        {"NULL", "NULL", 9, false,
         S("Met deze inschrijving wordt het richtaantal van een of meerdere groepen leerlingen voor volzet verklaring "
           "bereikt.\r\nU kan een volzet verklaring doen na de inschrijving om deze groep leerlingen te beperken.")},
        {"NULL", "NULL", 10, false,
         S("Met deze inschrijving komt u over het richtaantal van een groep leerlingen voor volzet verklaring.\r\nEr is "
           "echter nog geen volzet verklaring voor deze groep gebeurd.")},
    };
    for (const auto& g : volzet) {
        SCOPED_TRACE(g.Opgeheven);
        // Emptied for every case, since the ids from 9100 on come back.
        Exec(S("DELETE FROM IRINSCHRIJVING WHERE IRI_INSTELLING_FK = 2"));
        Exec(S("UPDATE IRCAPACITEIT SET IRC_AANTAL = 10, IRC_AANTALINDICATOR = 0, IRC_VLAGGEN = 2, IRC_DATUMVOLZET = %1, "
               "IRC_DATUMOPHEFFING = %2 WHERE IRC_ID = 90")
                 .arg(S(g.Volzet), S(g.Opgeheven)));
        for (int i = 0; i < g.Ingeschreven; ++i)
            Exec(S("INSERT INTO IRINSCHRIJVING (IRI_ID, IRI_INSTELLING_FK, IRI_SCHOOLJAAR_FK, IRI_VOORRANGSGROEP) "
                   "VALUES (%1, 2, 2, 1)")
                     .arg(9100 + i));
        // The places are counted again first, because the check below works on the rows the page
        // has.
        Child<QPushButton>(w, "BToonCapaciteiten")->click();
        // Keeps out any message from before the check.
        FDialogs.Clear();
        probe->CheckCapaciteitVolzet();
        // The second motive in the list is the one for a full capacity; the wizard ticks or clears
        // it itself.
        EXPECT_EQ(motivering->item(1)->checkState() == Qt::Checked, g.Vol);
        EXPECT_EQ(FDialogs.Count() == 0 ? QString() : FDialogs.Last().Text, g.Melding);
        // Over capacity only for a pupil who is not seated yet.
        EXPECT_EQ(overcapaciteit->isEnabled(), g.Vol);
        if (g.Vol) {
            Child<QRadioButton>(w, "RBZittend")->setChecked(true);
            EXPECT_FALSE(overcapaciteit->isEnabled());
            EXPECT_FALSE(motivering->isEnabled());
            // Back to a normal registration, so that the next case starts from the same choice.
            Child<QRadioButton>(w, "RBInschrijving")->setChecked(true);
            EXPECT_TRUE(overcapaciteit->isEnabled());
        }
    }

    // Back to the career: the job's rows go, its id stays and serves again.
    Child<QAction>(w, "AVorige")->trigger();
    EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgHuidigeLoopbaan);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt(), 0);
    EXPECT_EQ(w->IRJobID(), jobID);
    EXPECT_EQ(Volgende(w), QString());
    EXPECT_EQ(w->IRJobID(), jobID);
    // One capacity in the register, so one row: the second count did not add to rows left from the
    // first.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 360").arg(jobID)).toInt(), 1);

    // A full capacity: the summary lists no enrolment or career.
    Exec(S("UPDATE IRCAPACITEIT SET IRC_VLAGGEN = 1, IRC_DATUMVOLZET = NULL WHERE IRC_ID = 90"));
    // These come on top of the ten that the last case above left behind, under other ids, which
    // makes 22 registrations against a capacity of 10.
    for (int i = 0; i < 12; ++i)
        Exec(S("INSERT INTO IRINSCHRIJVING (IRI_ID, IRI_INSTELLING_FK, IRI_SCHOOLJAAR_FK, IRI_VOORRANGSGROEP) "
               "VALUES (%1, 2, 2, 1)")
                 .arg(9200 + i));
    // The page still shows the old count until this is pressed.
    Child<QPushButton>(w, "BToonCapaciteiten")->click();
    // Ticking the motive for a full capacity makes this a registration that is not realised, so no
    // enrolment or career follows from it.
    Child<QListWidget>(w, "CBMotivering")->item(1)->setCheckState(Qt::Checked);
    Moment(w, QDateTime(QDate(2026, 9, 20), QTime(10, 5)));
    // Sint-Michiels has two locations: one is chosen.
    Child<TQumoCustomLookupEdit>(w, "EIRVestigingsplaats")->SetLookupID(102);
    EXPECT_EQ(Volgende(w), QString());
    ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAanmaken);
    // The lines are joined to search for the words anywhere in the text, while the next check asks
    // for a whole line.
    EXPECT_FALSE(Regels(w).join(S("\n")).contains(S("Volgende inschrijvingen")));
    EXPECT_TRUE(Regels(w).contains(S("De leerling wordt op het inschrijvingsregister geplaatst voor")));
}

// Types several moments on the register page and checks which priority types are offered, then
// goes through the messages that keep the page from being left, and ends with a valid registration
// and its summary lines.
TEST_F(InschrijfwizardLoopbanenTest, ThePriorityPeriodsOfferTheTypesOfTheMoment)
{
    // De Zonnebloem's demo register, with moments typed by hand: brothers
    // and sisters and staff in January, the others in March (indicator
    // pupils of the sixth year at the Schoolstraat too), free from April.
    Exec(S("UPDATE IROPTIES SET IRO_FLAGS = 3 WHERE IRO_INSTELLING_FK = 1"));
    const int groep = Groep(9401, "211006", "211", 1);
    auto probe = Probe();
    TInschrijvingsWizardForm* w = probe.get();
    NieuweLeerling(w, cZonnebloem);
    NaarHuidig(w);
    w->data()->FieldByName(S("AdmGroepFK"))->SetAsInteger(groep);
    EXPECT_EQ(Volgende(w), QString());
    ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgInschrijvingsregister);
    // One location: chosen, and both demo capacities apply.
    EXPECT_EQ(Child<TQumoCustomLookupEdit>(w, "EIRVestigingsplaats")->GetLookupID(), 101);
    EXPECT_EQ(Child<TQumoDBgrid>(w, "GridCapaciteiten")->DataSet()->RecordCount(), 2);
    EXPECT_EQ(Voorrang(w), QStringList{S("Vrije inschrijvingen")});

    // Expected for a moment that lies in no period. In the table 5 January comes before the first
    // one, and 1 April gives the same message.
    const QString fout = S("De aanmelddatum/inschrijvingsmoment ligt niet binnen een geldige voorrangsperiode.");
    const struct
    {
        QDateTime Moment;
        QStringList Types;
        QString Fout;
    } gevallen[] = {
        {QDateTime(QDate(2026, 1, 15), QTime(9, 0)),
         {S("Kinderen van dezelfde leefentiteit (broers/zussen)"), S("Kinderen van personeel")}, QString()},
        {QDateTime(QDate(2026, 3, 10), QTime(9, 0)),
         {S("Aanmeldingen"), S("Indicator en niet-indicator leerlingen")}, QString()},
        {QDateTime(QDate(2026, 3, 25), QTime(9, 0)), {S("Aanmeldingen")}, QString()},
        {QDateTime(QDate(2026, 1, 5), QTime(9, 0)), {}, fout},
        {QDateTime(QDate(2026, 4, 1), QTime(9, 0)), {}, fout},
        {QDateTime(QDate(2027, 7, 5), QTime(9, 0)), {S("Vrije inschrijvingen")}, QString()},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Moment.toString(Qt::ISODate).toStdString());
        FDialogs.Clear();
        Moment(w, g.Moment);
        EXPECT_EQ(FDialogs.Count() == 0 ? QString() : FDialogs.Last().Text, g.Fout);
        // After an error the list of types has no agreed content, so it is not compared.
        if (g.Fout.isEmpty()) {
            EXPECT_EQ(Voorrang(w), g.Types);
            // A single type is chosen for the user; with two or more nothing is chosen, which is
            // why the first check below asks for a type.
            EXPECT_EQ(Child<QComboBox>(w, "CBTypeVoorrang")->currentIndex(), g.Types.size() == 1 ? 0 : -1);
        }
    }

    // The page's checks.
    Moment(w, QDateTime(QDate(2026, 1, 15), QTime(9, 0)));
    EXPECT_EQ(Volgende(w), S("Type voorrang dient ingevuld te worden"));
    Child<QComboBox>(w, "CBTypeVoorrang")->setCurrentIndex(0);
    auto* motivering = Child<QListWidget>(w, "CBMotivering");
    // The items are ticked by their place in the list, so a change in the order of the motives
    // changes what these checks mean.
    motivering->item(0)->setCheckState(Qt::Checked);
    motivering->item(3)->setCheckState(Qt::Checked);
    EXPECT_EQ(Volgende(w), S("Er mag maar 1 'motivering niet gerealiseerde inschrijving' opgegeven worden"));
    motivering->item(0)->setCheckState(Qt::Unchecked);
    motivering->item(3)->setCheckState(Qt::Unchecked);
    // The third motive is the exclusion: it brings up a date field, which then has to be filled
    // in, and clearing the motive hides it again.
    motivering->item(2)->setCheckState(Qt::Checked);
    EXPECT_TRUE(Child<QWidget>(w, "DEDatumUitsluiting")->isVisibleTo(w));
    EXPECT_EQ(Volgende(w), S("De startdatum van de uitsluiting moet opgegeven worden"));
    motivering->item(2)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(Child<QWidget>(w, "DEDatumUitsluiting")->isVisibleTo(w));
    // Set without editingFinished, so the types are not worked out again and only the check on
    // leaving the page sees the value. Midnight counts as no time entered.
    Edit(w, "EIRTijd")->setText(S("00:00"));
    EXPECT_EQ(Volgende(w), S("Tijd inschrijvingsmoment dient ingevuld te worden"));
    // Lotte Peeters's moment is taken.
    Moment(w, QDateTime(QDate(2026, 1, 12), QTime(9, 0)));
    // A new moment fills the list again and drops the choice, so the type is chosen after every
    // call of Moment in this part.
    Child<QComboBox>(w, "CBTypeVoorrang")->setCurrentIndex(0);
    EXPECT_EQ(Volgende(w), S("Er bestaat reeds een leerling in het inschrijvingsregister met dit inschrijvingsmoment."));
    // Half an hour later on the same day is free, which shows that the whole moment is compared
    // and not just the date.
    Moment(w, QDateTime(QDate(2026, 1, 12), QTime(9, 30)));
    Child<QComboBox>(w, "CBTypeVoorrang")->setCurrentIndex(0);
    EXPECT_EQ(Volgende(w), QString());
    ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAanmaken);
    const QStringList regels = Regels(w);
    const int begin = regels.indexOf(S("De leerling wordt op het inschrijvingsregister geplaatst voor"));
    // More than 0 and not 0, because the comparison below also takes the line before it.
    ASSERT_GT(begin, 0);
    // Takes everything up to the end, so it also shows that no line follows the register part.
    EXPECT_EQ(regels.mid(begin - 1), (QStringList{QString(), S("De leerling wordt op het inschrijvingsregister geplaatst voor"),
                                                 S("  Vestigingsplaats: Schoolstraat,"),
                                                 S("  Administratieve groep: 211006 Groep 211006,"),
                                                 S("  Ingeschreven op 12/01/2026 09:30.")}));
}

TEST_F(InschrijfwizardLoopbanenTest, TheToDoListAndTheSummary)
{
    const int groep = Groep(9501, "311101", "311", 2);
    const int groepVorig = 9502;
    // This group gets no main structure and is not linked to an institution: it is the group at
    // the previous school and is entered on the previous careers only.
    Exec(S("INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_RECORDTYPE) VALUES (%1, '211006', "
           "'Zesde leerjaar', 'S')")
             .arg(groepVorig));
    // A new pupil from a foreign school last year and another one earlier
    // this year: three enrolments; the career without group is left out.
    auto* w = Open();
    NieuweLeerling(w);
    EXPECT_EQ(Volgende(w), QString());
    EXPECT_EQ(Volgende(w), QString());
    ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgVorigeLoopbanen);
    w->data()->FieldByName(S("SchoolVorigJaarFK"))->SetAsInteger(9901);
    w->data()->FieldByName(S("AdmGroepVorigJaarFK"))->SetAsInteger(groepVorig);
    // Only the school is given for this year, not the group. So there is an enrolment line from
    // 01/09/2026 to 30/09/2026, the day before the new one starts, but no career line.
    w->data()->FieldByName(S("SchoolVorigFK"))->SetAsInteger(9901);
    EXPECT_EQ(Volgende(w), QString());
    w->data()->FieldByName(S("AdmGroepFK"))->SetAsInteger(groep);
    EXPECT_EQ(Volgende(w), QString());
    ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAanmaken);
    EXPECT_EQ(w->Todo(), tdInschr2);
    // The whole text is compared, so the order counts too: the new enrolment first, then last
    // year's, then the one earlier this year.
    EXPECT_EQ(Regels(w), (QStringList{
                             S("De volgende leerling zal aangemaakt worden:"),
                             S("     Vos   Jan   25/06/2014"),
                             QString(),
                             S("Volgende inschrijvingen zullen aangemaakt worden:"),
                             S("     023456 SMZ Sint-Michielscollege Zonnedal, van 01/10/2026 tot 30/06/2999"),
                             S("     099001 Vreemde school, van 01/09/2025 tot 30/06/2026"),
                             S("     099001 Vreemde school, van 01/09/2026 tot 30/09/2026"),
                             QString(),
                             S("Volgende loopbanen zullen aangemaakt worden:"),
                             S("     Administratieve groep 311101 Groep 311101 van 01/10/2026 tot 30/06/2027"),
                             S("     Administratieve groep 211006 Zesde leerjaar van 01/09/2025 tot 30/06/2026"),
                         }));

    // With one enrolment for both years: two enrolment lines.
    Child<QAction>(w, "AVorige")->trigger();
    Child<QAction>(w, "AVorige")->trigger();
    ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgVorigeLoopbanen);
    Check(w, "CBZelfdeAlsVorigJaar")->click();
    EXPECT_EQ(Volgende(w), QString());
    EXPECT_EQ(Volgende(w), QString());
    // The two old periods are now one, from the start of last year to the day before the new
    // enrolment.
    EXPECT_EQ(w->Todo(), tdInschr1);
    EXPECT_TRUE(Regels(w).contains(S("     099001 Vreemde school, van 01/09/2025 tot 30/09/2026")));

    // "Uitvoeren" creates the pupil (without a MiFare reader, no card).
    EXPECT_EQ(Volgende(w), QString());
    EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAangemaakt);
    EXPECT_TRUE(Child<QLabel>(w, "LResultaat")->text().startsWith(S("Alles is correct verlopen.")));
    EXPECT_FALSE(Child<QPushButton>(w, "BMiFare")->isEnabled());
    // Looks in the database itself, as the text on the last page tells only what the wizard
    // reports.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLING WHERE LL_NAAM = 'Vos'")).toInt(), 1);
    w->close();

    // Lars Jacobs left De Zonnebloem on 30/06/2026: his enrolment there is
    // extended over the first weeks of this year.
    Exec(S("UPDATE INUIT SET IU_DATUMUITSCHRIJVING = '2026-06-30' WHERE IU_ID = 4"));
    w = Open();
    Inschrijving(w, QDate(2026, 10, 1), cSintMichiels, QDateTime(QDate(2026, 9, 20), QTime(10, 0)));
    Zoekgegevens(w, QDate(2014, 1, 30), S("14013000111"));
    Zoek(w);
    ASSERT_EQ(w->SearchLeerlingResult(), scFound);
    w->data()->FieldByName(S("Nationaliteit_FK"))->SetAsInteger(1);
    w->data()->FieldByName(S("AansprekingLeerling"))->SetAsInteger(Code("AANS", "1"));
    EXPECT_EQ(Volgende(w), QString());
    EXPECT_EQ(Volgende(w), QString());
    ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgVorigeLoopbanen);
    EXPECT_EQ(w->IUIDVorigJaar(), 4);
    EXPECT_EQ(w->IUIDVorig(), -1);
    // As the old enrolment exists already, this choice moves its leaving date to 30/09/2026, the
    // day before the new start, and makes no second enrolment at the old school.
    Check(w, "CBZelfdeAlsVorigJaar")->click();
    EXPECT_EQ(Volgende(w), QString());
    w->data()->FieldByName(S("AdmGroepFK"))->SetAsInteger(groep);
    EXPECT_EQ(Volgende(w), QString());
    ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAanmaken);
    EXPECT_EQ(w->Todo(), tdUpdTot);
    const QStringList regels = Regels(w);
    EXPECT_EQ(regels.first(), S("Volgende leerling zal een nieuwe inschrijving krijgen:"));
    EXPECT_TRUE(regels.contains(S("Volgende inschrijving zal gewijzigd worden:")));
    EXPECT_TRUE(regels.contains(S("     012345 BAZ Basisschool De Zonnebloem, uitschrijvingsdatum wordt 30/09/2026")));
    // Only enrolment lines have a comma before "van"; career lines don't. One hit means that just
    // the new enrolment is made and the old one is listed as a change.
    EXPECT_EQ(regels.filter(S(", van ")).size(), 1);
    w->close();
}

// The same job data is used twice: for a user with too few rights, who must be refused, and for
// the wizard's own user, whose counts are then compared.
TEST_F(InschrijfwizardLoopbanenTest, Job360AndTheRegisterRecordsNeedTheWizardsRights)
{
    const QVariant data = Serverjobs::CreateJobData({1, QDateTime(QDate(2026, 3, 10), QTime(9, 0)), QDate(2026, 9, 1), 0,
                                                     -1, 101, -1, -1, -1, QString(), -1, S("-"), QDate(2020, 3, 1)});
    // This user gets level 1 on the wizard's form: enough to open the records below, not enough to
    // run the job or change a record.
    FServer.CreateUser(S("lezer"), {{S("TInschrijvingsWizardForm"), 1}});
    auto lezer = FServer.Login(S("lezer"));
    const int jobID = Serverjobs::GetJobID(*lezer);
    EXPECT_ANY_THROW(Serverjobs::PrepareJob(*lezer, 360, jobID, data));
    TQumoClientDataSet records(S("DSPIRInschrijving"), lezer);
    records.ParamByName(S("IS_ID"))->SetValue(1);
    records.ParamByName(S("van"))->SetValue(QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    records.ParamByName(S("tot"))->SetValue(QDateTime(QDate(2026, 12, 31), QTime(0, 0)));
    records.Open();
    EXPECT_EQ(records.RecordCount(), 2);
    records.First();
    records.Edit();
    records.FieldByName(S("IRI_AANMELDINGSNUMMER"))->SetAsInteger(7);
    // A post goes to the server at once, which refuses it.
    EXPECT_ANY_THROW(records.Post());
    // Takes the data set out of edit mode after the refused post.
    records.Cancel();
    // Read over the server's own database: the 7 did not get through.
    EXPECT_EQ(Value(S("SELECT IRI_AANMELDINGSNUMMER FROM IRINSCHRIJVING WHERE IRI_ID = 1")).toInt(), 1);

    // The wizard's user: De Zonnebloem's two capacities in 2026-2027, with
    // Lotte seated and Wout a registered indicator pupil at the Schoolstraat.
    const int eigen = Serverjobs::GetJobID(*FServer.Connection());
    Serverjobs::PrepareJob(*FServer.Connection(), 360, eigen, data);
    // Each row becomes one text: the capacity's id, then its places, the seated and the
    // registered, each as total/indicator. "2:26/6 1/0 1/1" is capacity 2 with 26 places, 6 of
    // them for indicator pupils, one seated pupil and one registered indicator pupil. The last two
    // numbers are compared as they are.
    EXPECT_EQ(Rows(S("SELECT J_INTEGER1 || ':' || J_INTEGER2 || '/' || J_INTEGER3 || ' ' || J_INTEGER5 || '/' || "
                     "J_INTEGER6 || ' ' || J_INTEGER8 || '/' || J_INTEGER9 || ' ' || J_INTEGER11 || ' ' || J_INTEGER12 "
                     "FROM JOBDATA WHERE J_JOBTYPE = 360 AND J_JOBID = %1 ORDER BY J_INTEGER1")
                       .arg(eigen)),
              (QStringList{S("1:180/0 1/0 1/1 2 2"), S("2:26/6 1/0 1/1 1 2")}));
    // Another location: the sixth year's capacity is not the pupil's.
    QVariantList anders = data.toList();
    // Element 5 of the job data is the location. The list is a copy, so the data above stays as it
    // was.
    anders[5] = 102;
    // Runs under the same job id; the single row below shows that the two rows of the run before
    // were replaced.
    Serverjobs::PrepareJob(*FServer.Connection(), 360, eigen, Serverjobs::CreateJobData(anders));
    EXPECT_EQ(Rows(S("SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBTYPE = 360 AND J_JOBID = %1").arg(eigen)),
              QStringList{S("1")});
}

// Hands the wizard a registration made beforehand and checks that its data lands in the fields and
// the summary, without the search for a pupil and without the register page.
TEST_F(InschrijfwizardLoopbanenTest, ARegistrationGivesTheCareerAndSkipsTheRegisterPage)
{
    Exec(S("INSERT INTO IROPTIES (IRO_ID, IRO_INSTELLING_FK, IRO_SCHOOLJAAR_FK, IRO_FLAGS) VALUES (90, 2, 2, 2)"));
    // The group links everything here: the registration names it, the subject package belongs to
    // it, and the class group follows from the package.
    const int groep = Groep(9601, "311102", "311", 2);
    // The Latin package is the group's; its one class group is 1AL.
    Exec(S("UPDATE VAKKENPAKKET SET VK_ADMGROEP_FK = %1 WHERE VK_ID = 2105").arg(groep));
    const int verslag = Code("TLLV", "1");
    // Not through Open, because that shows the form at once, and the registration has to be filled
    // in before.
    auto* w = dynamic_cast<TInschrijvingsWizardForm*>(Mgrdock::NewQumoForm(nullptr, S("TInschrijvingsWizardForm")));
    ASSERT_NE(w, nullptr);
    w->SetDoVorigeLoopbanen(true);
    TInschrijfRegInfo* info = Llwizardcomm::GetIRInfoFromWizard(w);
    info->SetISID(2);
    info->SetTijdstip(QDateTime(QDate(2026, 9, 10), QTime(9, 30)));
    // Without a time Qt takes midnight. This date, and not the moment of registration, becomes the
    // start of the career in the summary.
    info->SetBeginDatum(QDateTime(QDate(2026, 9, 15), QTime()));
    info->SetAGID(groep);
    info->SetIndicatorLL(true);
    info->SetDatumInschrijvingsverslag(QDateTime(QDate(2026, 9, 1), QTime()));
    // An existing pupil, which is why the wizard starts on the pupil's page with the data present
    // and no search is done.
    info->SetLLID(4);
    w->show();
    ASSERT_TRUE(w->HeeftIRInfo());
    w->data()->FieldByName(S("Nationaliteit_FK"))->SetAsInteger(1);
    w->data()->FieldByName(S("AansprekingLeerling"))->SetAsInteger(Code("AANS", "1"));
    EXPECT_EQ(Volgende(w), QString());
    EXPECT_EQ(Volgende(w), QString());
    ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgVorigeLoopbanen);
    EXPECT_EQ(Volgende(w), QString());
    ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgHuidigeLoopbaan);
    EXPECT_EQ(w->data()->FieldByName(S("AdmGroepFK"))->AsInteger(), groep);
    // Neither was in the registration: the wizard chose the package and the class group itself, as
    // there is one of each for this group.
    EXPECT_EQ(Child<TQumoCustomLookupEdit>(w, "EVakkenPakket")->GetLookupID(), 2105);
    EXPECT_EQ(Child<TQumoCustomLookupEdit>(w, "EKlasgroep")->GetLookupID(), 2101);
    EXPECT_TRUE(Check(w, "CBIndicatorLL")->isChecked());
    EXPECT_FALSE(Check(w, "CBAnderstaligeNieuwkomer")->isChecked());
    EXPECT_EQ(Date(w, "EDatumInschrVerslag"), QDate(2026, 9, 1));
    // The registration gives the date of the report but not its kind, so that is chosen by hand
    // before the page is left.
    Child<TQumoParamLookupCombo>(w, "LEVerslagSoort")->SetLookupID(verslag);
    // The register is kept, but the registration is known already.
    EXPECT_EQ(Volgende(w), QString());
    ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAanmaken);
    // No job id was asked for, as the register page was not opened.
    EXPECT_EQ(w->IRJobID(), 0);
    EXPECT_EQ(w->NieuweLoopbaan().klas, 2101);
    // Compares the end only, so what stands before the class in the text is left free.
    EXPECT_TRUE(w->NieuweLoopbaan().klastext.endsWith(S("1A - 1AL Eerste jaar A Latijn (Eerste jaar A-stroom)")));
    EXPECT_EQ(Regels(w).last(), S("Er wordt gezorgd dat de leerling een status GEREALISEERD krijgt."));
    EXPECT_TRUE(Regels(w).contains(
        S("     Klasgroep 1A - 1AL Eerste jaar A Latijn (Eerste jaar A-stroom), Vakkenpakket 1ALAT Eerste jaar A-stroom "
          "Latijn van 15/09/2026 tot 30/06/2027")));
    w->close();
}

TEST_F(InschrijfwizardLoopbanenTest, AdultEducationAsksNoPreviousCareers)
{
    // Set before the form is made. TearDown puts the usual type back.
    Adminprefs::TypeSchool() = tsSocialePromotie;
    auto* w = Open();
    // The page is asked for explicitly, so that leaving it out below can come only from the school
    // type.
    w->SetDoVorigeLoopbanen(true);
    NieuweLeerling(w);
    EXPECT_EQ(Volgende(w), QString());
    EXPECT_EQ(Volgende(w), QString());
    EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgHuidigeLoopbaan);
    // Going back has to skip the page as well and end on the family page.
    Child<QAction>(w, "AVorige")->trigger();
    EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAdresGezin);
    w->close();
}

// The register counts a toddler born late in the year, who may start only
// after the Monday after Ascension, in the school year before. Ascension
// is Easter Sunday plus 39 days; the Easter dates are those of ncal -e.
TEST(InschrijvingsregisterSchooljaar, ToddlersBornInNovemberOrDecemberAroundAscension)
{
    const struct
    {
        int Jaar;
        QDate Pasen;
    } pasen[] = {{2025, QDate(2025, 4, 20)}, {2026, QDate(2026, 4, 5)}, {2027, QDate(2027, 3, 28)}};
    for (const auto& p : pasen) {
        SCOPED_TRACE(p.Jaar);
        // Ascension is a Thursday, so four days more give the Monday after it. For 2025: 20 April
        // + 43 days = 2 June.
        const QDate maandag = p.Pasen.addDays(39 + 4);
        ASSERT_EQ(maandag.dayOfWeek(), 1);
        const QDate eersteSeptember(p.Jaar, 9, 1);
        const QDate referentie(p.Jaar, 3, 1);
        // Two and a half on that Monday: the school year of the date.
        const QDate opMaandag = maandag.addMonths(-30);
        // The rule is about births in November and December; a year whose Monday led to an earlier
        // month would test nothing here.
        ASSERT_GE(opMaandag.month(), 11);
        EXPECT_EQ(Dbchecks::GetIRDatumInSchooljaarFrom(opMaandag, referentie, eersteSeptember), eersteSeptember);
        EXPECT_EQ(Dbchecks::GetIRDatumInSchooljaarFrom(opMaandag.addDays(1), referentie, eersteSeptember),
                  QDate(p.Jaar - 1, 9, 1));
        // Born late in December of Y - 3: two and a half only at the end
        // of June, the school year before.
        EXPECT_EQ(Dbchecks::GetIRDatumInSchooljaarFrom(QDate(p.Jaar - 3, 12, 31), referentie, eersteSeptember),
                  QDate(p.Jaar - 1, 9, 1));
        // Born on 1 November: two and a half on 1 May, before the Monday.
        EXPECT_EQ(Dbchecks::GetIRDatumInSchooljaarFrom(QDate(p.Jaar - 3, 11, 1), referentie, eersteSeptember),
                  eersteSeptember);
        // Born earlier, or the reference date after 30 June: unchanged.
        EXPECT_EQ(Dbchecks::GetIRDatumInSchooljaarFrom(QDate(p.Jaar - 3, 10, 31), referentie, eersteSeptember),
                  eersteSeptember);
        // Here it is the reference date that decides in 2026 and 2027: two and a half on 1 June is
        // after the Monday in those years. In 2025 the Monday is 2 June, so this birth date stays
        // in the same school year anyway.
        EXPECT_EQ(Dbchecks::GetIRDatumInSchooljaarFrom(QDate(p.Jaar - 3, 12, 1), QDate(p.Jaar, 7, 1), eersteSeptember),
                  eersteSeptember);
    }
}

} // namespace
