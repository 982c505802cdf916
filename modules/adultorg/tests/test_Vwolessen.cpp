// The lessons of a class and of an organised module variant on the demo
// school's centre (CVO Zonnedal), class "SPA-1-WO" of 2028-2029 with a
// variant from September, one from February and one cancelled: opened by
// the links "Lessen" of the class screen and of the module variant screen.
// The checks before a post and job 436, the periods of a lesson, the
// read-only lessons after a cancellation, the calendar page, the
// change-lessons dialog (selection, changes, deletion, job 352), the
// calendar dialog, the defaults of new lessons and the prints.

#include "Dlgdepartementcalls.h"
#include "Dlgvwolesmomentuitkalender.h"
#include "Dlgvwozetlessen.h"
#include "Frmvwoingmodulevariant.h"
#include "Frmvwoingmodulevarlessen.h"
#include "Frmvwoklas.h"
#include "Frmvwoklaslesmomenten.h"
#include "Dlgvwolesmoment.h"
#include "Modaldialogs.h"
#include "Regadultorg.h"
#include "adultorg/Vwoimvjobs.h"
#include "adultorg/Vwoklasjobs.h"
#include "adultorg/Vwolesjobs.h"
#include "comn/Qumoutils.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "types/Dbchecks.h"

#include "Adminprefs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Planner.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>

QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
static void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

constexpr int cCentrum = 7701;
constexpr int cKlas = 99641;
constexpr int cIMVSeptember = 99641;
constexpr int cIMVFebruari = 99642;
constexpr int cIMVAfgelast = 99643;
constexpr int cLokaal = 98401;
constexpr int cLesplaats = 98401;

const QString cBuitenNiet = S("Bij een buitenschoolse activiteit mogen de lesplaats en het lokaal niet ingevuld zijn");
const QString cVerplicht = S("Lesplaats en lokaal zijn verplicht indien het geen buitenschoolse activiteit is.");
const QString cDatumVraag = S("Lesdatum valt niet binnen de periode van de klas/ingerichte modulevariant.\r\n"
                              "Datums klas/ingerichte modulevariant/loopbanen aanpassen?");

QString Fout(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EAbort&) {
        return S("<abort>");
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

class VwolessenTest : public TModuleTest
{
protected:
    VwolessenTest() : TModuleTest("VwolessenTest") {}

    void PrepareServer() override
    {
        Vwoklasjobs::RegisterVwoklasJobs(FServer.Server());
        Vwoimvjobs::RegisterVwoimvJobs(FServer.Server());
        Vwolesjobs::RegisterVwolesJobs(FServer.Server());
        // The server's jobs record what they receive.
        for (int job : {Vwoklasjobs::JobLesdagen, Vwoimvjobs::JobDoc3BUitLesmomenten, Vwoimvjobs::JobAfstandsLestijden,
                        Vwolesjobs::JobDatumsOpschuiven}) {
            TServerJobHandler handler = FServer.Server().JobHandler(job);
            const auto execute = handler.Execute;
            handler.Execute = [this, job, execute](TEmbeddedSession& session, int jobID, const QVariant& data) {
                QStringList values;
                for (const QVariant& v : data.toList())
                    values << v.toString();
                FJobs << S("%1:%2:").arg(job).arg(jobID) + values.join(u',');
                return execute(session, jobID, data);
            };
            FServer.Server().RegisterJobHandler(job, handler);
        }
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The school year of the class.
        Adminprefs::WerkDatum() = QDateTime(QDate(2028, 12, 17), QTime(8, 0));
        LoadModule("adultorg");
    }

    TVWOKlasForm* OpenKlassen(int klas)
    {
        QPointer<TQumoForm> form;
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, S("TVWOKlasForm")); });
        auto* klassen = dynamic_cast<TVWOKlasForm*>(form.data());
        EXPECT_NE(klassen, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        if (!klassen)
            return nullptr;
        EXPECT_TRUE(klassen->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), cCentrum));
        EXPECT_TRUE(klassen->CDSVWOKlas()->Locate(S("VWK_ID"), klas));
        FKlassen = klassen;
        return klassen;
    }

    // The class screen on the class, and its link "Lessen".
    TVWOKlasLesmomentenForm* Open(int klas = cKlas)
    {
        TVWOKlasForm* klassen = OpenKlassen(klas);
        if (!klassen)
            return nullptr;
        QPointer<TQumoForm> link;
        Qumodlg::RunAction([&] { link = klassen->OpenFormLink(S("Lessen")); });
        auto* lessen = dynamic_cast<TVWOKlasLesmomentenForm*>(link.data());
        EXPECT_NE(lessen, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        return lessen;
    }

    // The module variant screen on the variant, and its link "Lessen".
    TVWOIngModuleVarLessenForm* OpenVariant(int imv, int klas = cKlas)
    {
        TVWOKlasForm* klassen = OpenKlassen(klas);
        if (!klassen)
            return nullptr;
        QPointer<TQumoForm> link;
        Qumodlg::RunAction([&] { link = klassen->OpenFormLink(S("Modulevarianten")); });
        auto* varianten = dynamic_cast<TVWOIngModuleVariantForm*>(link.data());
        EXPECT_NE(varianten, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        if (!varianten)
            return nullptr;
        EXPECT_TRUE(varianten->CDSIngModuleVariant()->Locate(S("IMV_ID"), imv));
        QPointer<TQumoForm> lessen;
        Qumodlg::RunAction([&] { lessen = varianten->OpenFormLink(S("Lessen")); });
        auto* form = dynamic_cast<TVWOIngModuleVarLessenForm*>(lessen.data());
        EXPECT_NE(form, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        return form;
    }

    template <class T>
    static T* Control(QWidget* form, const char* name)
    {
        auto* control = form->findChild<T*>(S(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // A new lesson of the variant on the date, from `van` to `tot`.
    static void NieuweLes(TDataSet& lessen, int imv, const QDate& datum, const QString& van, const QString& tot)
    {
        lessen.Append();
        lessen.FieldByName(S("VWL_INGMODULEVARIANT_FK"))->SetAsInteger(imv);
        lessen.FieldByName(S("VWL_DATUM"))->SetAsDate(datum);
        lessen.FieldByName(S("VWL_VANUUR"))->SetText(van);
        lessen.FieldByName(S("VWL_TOTUUR"))->SetText(tot);
    }

    static void PlaatsEnLokaal(TDataSet& lessen)
    {
        lessen.FieldByName(S("VWL_LOKAAL_FK"))->SetAsInteger(cLokaal);
        lessen.FieldByName(S("VWL_LESPLAATS_FK"))->SetAsInteger(cLesplaats);
    }

    int Aantal(const QString& where)
    {
        return Value(S("SELECT COUNT(*) FROM VWOLESMOMENT WHERE ") + where).toInt();
    }

    QStringList FJobs;
    QPointer<TVWOKlasForm> FKlassen;
};

// --- the periods of a lesson

// The Easter Sundays of the years the lessons fall in, as ncal -e gives
// them: the day itself still lies in the second trimester, the day after
// in the third.
TEST(VwolessenPeriode, TheCalendarTrimesterChangesAfterEasterSunday)
{
    const QDate pasen[] = {QDate(2024, 3, 31), QDate(2025, 4, 20), QDate(2026, 4, 5),
                           QDate(2027, 3, 28), QDate(2028, 4, 16), QDate(2029, 4, 1)};
    for (const QDate& p : pasen) {
        SCOPED_TRACE(p.year());
        ASSERT_EQ(p.dayOfWeek(), 7);
        EXPECT_EQ(Dbchecks::GetTrimester(p), 2);
        EXPECT_EQ(Dbchecks::GetTrimester(p.addDays(1)), 3);
        // A variant from September follows the calendar trimester.
        EXPECT_EQ(TVWOLessenForm::Periode(QDate(p.year() - 1, 9, 1), p), 2);
        EXPECT_EQ(TVWOLessenForm::Periode(QDate(p.year() - 1, 9, 1), p.addDays(1)), 3);
    }
    const struct
    {
        QDate Van;
        QDate Datum;
        int Periode;
    } cases[] = {
        // A variant from 1 February counts in steps of three months.
        {QDate(2029, 2, 1), QDate(2029, 2, 1), 1},
        {QDate(2029, 2, 1), QDate(2029, 5, 15), 2},
        // Three months after 3 February is 3 May, which is not after 3 May.
        {QDate(2029, 2, 3), QDate(2029, 5, 2), 1},
        {QDate(2029, 2, 3), QDate(2029, 5, 3), 2},
        // From September: the calendar trimester, 15 May after Easter.
        {QDate(2028, 9, 6), QDate(2028, 10, 4), 1},
        {QDate(2028, 9, 6), QDate(2029, 2, 7), 2},
        {QDate(2028, 9, 6), QDate(2029, 5, 15), 3},
        {QDate(2028, 9, 6), QDate(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TVWOLessenForm::Periode(c.Van, c.Datum), c.Periode)
            << c.Van.toString().toStdString() << " " << c.Datum.toString().toStdString();
}

// --- the lessons of a class

TEST_F(VwolessenTest, TheClassLinkShowsTheLessonsOfTheClass)
{
    auto* lessen = Open();
    ASSERT_NE(lessen, nullptr);
    EXPECT_EQ(lessen->Caption(), S("Struc VWO: klas lesmomenten"));
    TQumoClientDataSet& ds = *lessen->CDSLessen();
    EXPECT_EQ(ds.RecordCount(), 9);
    ASSERT_TRUE(ds.Locate(S("VWL_ID"), 99641));
    EXPECT_EQ(ds.FieldByName(S("VWL_INGModuleVar"))->AsString(), Value(S("SELECT VOM_CODE || ' ' || VOM_OMSCHRIJVING "
                                                                      "FROM VWOMODULE JOIN VWOMODULEVARIANT ON "
                                                                      "VMV_VWOMODULE_FK = VOM_ID WHERE VMV_ID = 97402"))
                                                                    .toString());
    EXPECT_EQ(ds.FieldByName(S("VWL_KLAS"))->AsString(), S("SPA-1-WO - Spaans 1 woensdagavond"));
    EXPECT_EQ(ds.FieldByName(S("VWL_LOKAAL"))->AsString(), S("Leslokaal Stationsstraat 101"));
    EXPECT_EQ(ds.FieldByName(S("VWL_VANUUR"))->Text(), S("18:00"));
    EXPECT_EQ(ds.FieldByName(S("VWL_Weekdag"))->AsString(), S("woensdag"));
    EXPECT_EQ(Control<QLabel>(lessen, "VELD1")->text(), S("Opmerking les"));
    EXPECT_EQ(lessen->CDSModuleVarianten()->RecordCount(), 3);
    // The Davinci call log of a lesson Davinci knows.
    EXPECT_TRUE(lessen->findChild<QAction*>(S("ADavinciCommunicatie"))->isEnabled());
    ASSERT_TRUE(ds.Locate(S("VWL_ID"), 99642));
    EXPECT_TRUE(ds.FieldByName(S("VWL_VERVALT"))->AsBoolean());
    EXPECT_FALSE(lessen->findChild<QAction*>(S("ADavinciCommunicatie"))->isEnabled());
    ASSERT_TRUE(ds.Locate(S("VWL_ID"), 99644));
    EXPECT_TRUE(ds.FieldByName(S("VWL_BUITENSCHOOLS"))->AsBoolean());
}

TEST_F(VwolessenTest, TheParticipationsLinkOpensTheAttendanceEntryOnTheLessonsDay)
{
    // The attendance entry belongs to the participants' module.
    LoadModule("adultcourses");
    auto* lessen = Open();
    ASSERT_NE(lessen, nullptr);
    ASSERT_TRUE(lessen->CDSLessen()->Locate(S("VWL_ID"), 99641));
    QPointer<TQumoForm> link;
    Qumodlg::RunAction([&] { link = lessen->OpenFormLink(S("Participaties")); });
    ASSERT_FALSE(link.isNull()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(link->ClassName(), S("TVWOOverzichtParticipatiesForm"));
    EXPECT_TRUE(link->findChild<QWidget*>(S("PNFilter"))->isHidden());
    delete link.data();
}

TEST_F(VwolessenTest, TheDavinciLogShowsTheCallsOfTheLesson)
{
    auto* lessen = Open();
    ASSERT_NE(lessen, nullptr);
    ASSERT_TRUE(lessen->CDSLessen()->Locate(S("VWL_ID"), 99641));
    bool getoond = false;
    Modaldialogs::OnModalWindow<TDepartementCallsDialog>([&](TDepartementCallsDialog& d) {
        getoond = true;
        EXPECT_EQ(d.Header(), S("Davinci communicatie voor les op 06/09/2028 van 18:00:00 tot 21:00:00"));
        EXPECT_EQ(d.CDSCalls()->ProvName(), S("DSPDavinciLes"));
        EXPECT_EQ(d.CDSCalls()->ParamByName(S("VWL_ID"))->Value().toInt(), 99641);
        EXPECT_EQ(d.CDSCalls()->RecordCount(), 1);
        d.SetModalResult(mrCancel);
    });
    Trigger(lessen, "ADavinciCommunicatie");
    EXPECT_TRUE(getoond);
}

TEST_F(VwolessenTest, TheChecksBeforeAPostRefuseWhatDoesNotFit)
{
    auto* lessen = Open();
    ASSERT_NE(lessen, nullptr);
    TQumoClientDataSet& ds = *lessen->CDSLessen();
    const int voor = Aantal(S("VWL_KLAS_FK = 99641"));
    const struct
    {
        const char* Naam;
        const char* Van;
        const char* Tot;
        int Flags;
        bool Lokaal;
        bool Lesplaats;
        const char* Lestijden;
        QString Fout;
    } cases[] = {
        {"two periods in 90 minutes", "18:00", "19:30", 0, true, true, "2", S("Lestijd van de les in minuten (100)")},
        {"extra-mural with a room", "18:00", "21:00", 1, true, false, nullptr, cBuitenNiet},
        {"extra-mural with a lesson place", "18:00", "21:00", 1, false, true, nullptr, cBuitenNiet},
        {"no room", "18:00", "21:00", 0, false, true, nullptr, cVerplicht},
        {"no lesson place", "18:00", "21:00", 0, true, false, nullptr, cVerplicht},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Naam);
        NieuweLes(ds, cIMVSeptember, QDate(2028, 10, 11), S(c.Van), S(c.Tot));
        // The new lesson has the class's room: ticking extra-mural asks.
        if (c.Flags)
            FDialogs.ExpectQuestion(mrNo, S("Wilt u lesplaats en lokaal leegmaken?"));
        ds.FieldByName(S("VWL_FLAGS"))->SetAsInteger(c.Flags);
        if (!c.Lokaal)
            ds.FieldByName(S("VWL_LOKAAL_FK"))->Clear();
        if (c.Lokaal)
            ds.FieldByName(S("VWL_LOKAAL_FK"))->SetAsInteger(cLokaal);
        if (c.Lesplaats)
            ds.FieldByName(S("VWL_LESPLAATS_FK"))->SetAsInteger(cLesplaats);
        else
            ds.FieldByName(S("VWL_LESPLAATS_FK"))->Clear();
        if (c.Lestijden)
            ds.FieldByName(S("VWL_LESUREN"))->SetAsString(S(c.Lestijden));
        EXPECT_TRUE(Fout([&] { ds.Post(); }).startsWith(c.Fout)) << Fout([&] { ds.Post(); }).toStdString();
        EXPECT_EQ(ds.State(), dsInsert);
        ds.Cancel();
    }
    // A variant that is not the class's.
    NieuweLes(ds, 97404, QDate(2028, 10, 11), S("18:00"), S("21:00"));
    PlaatsEnLokaal(ds);
    EXPECT_EQ(Fout([&] { ds.Post(); }), S("Ingerichte modulevariant niet gevonden"));
    ds.Cancel();
    EXPECT_EQ(Aantal(S("VWL_KLAS_FK = 99641")), voor);
    // The hours give the lesson periods: 3 hours are 3.6 periods.
    NieuweLes(ds, cIMVSeptember, QDate(2028, 10, 11), S("18:00"), S("21:00"));
    EXPECT_EQ(ds.FieldByName(S("VWL_LESUREN"))->AsCurrency(), Currency::FromDouble(3.6));
    ds.Cancel();
    // The variant of a saved lesson stays.
    ASSERT_TRUE(ds.Locate(S("VWL_ID"), 99645));
    ds.Edit();
    EXPECT_EQ(Fout([&] { ds.FieldByName(S("VWL_INGMODULEVARIANT_FK"))->SetAsInteger(cIMVFebruari); }),
              S("Wijzigen van een ingerichte modulevariant van een les is niet toegelaten"));
    ds.Cancel();
    EXPECT_EQ(FDialogs.Texts(), QStringList(2, S("Wilt u lesplaats en lokaal leegmaken?")));
}

TEST_F(VwolessenTest, TheDateOfALessonGivesItsPeriod)
{
    auto* lessen = Open();
    ASSERT_NE(lessen, nullptr);
    TQumoClientDataSet& ds = *lessen->CDSLessen();
    const struct
    {
        int IMV;
        QDate Datum;
        int Periode;
    } cases[] = {
        {cIMVFebruari, QDate(2029, 2, 1), 1},
        {cIMVFebruari, QDate(2029, 5, 15), 2},
        {cIMVSeptember, QDate(2029, 5, 15), 3},
        {cIMVSeptember, QDate(2028, 11, 15), 1},
    };
    for (const auto& c : cases) {
        NieuweLes(ds, c.IMV, c.Datum, S("18:00"), S("21:00"));
        EXPECT_EQ(ds.FieldByName(S("VWL_TRIMESTER"))->AsInteger(), c.Periode) << c.Datum.toString().toStdString();
        ds.Cancel();
    }
    // The date first, then the variant: the period follows the variant.
    ds.Append();
    ds.FieldByName(S("VWL_DATUM"))->SetAsDate(QDate(2029, 5, 15));
    ds.FieldByName(S("VWL_INGMODULEVARIANT_FK"))->SetAsInteger(cIMVFebruari);
    EXPECT_EQ(ds.FieldByName(S("VWL_TRIMESTER"))->AsInteger(), 2);
    ds.Cancel();
}

TEST_F(VwolessenTest, ALessonAfterTheCancellationOfItsVariantIsReadOnly)
{
    auto* lessen = Open();
    ASSERT_NE(lessen, nullptr);
    TQumoClientDataSet& ds = *lessen->CDSLessen();
    ASSERT_TRUE(ds.Locate(S("VWL_ID"), 99647));
    EXPECT_FALSE(lessen->CanEdit());
    EXPECT_FALSE(Control<QWidget>(lessen, "TSLes")->isEnabled());
    EXPECT_EQ(Fout([&] { ds.Edit(); }), S("<abort>"));
    EXPECT_EQ(ds.State(), dsBrowse);
    // The lesson of the same variant before the cancellation is not.
    ASSERT_TRUE(ds.Locate(S("VWL_ID"), 99646));
    EXPECT_TRUE(lessen->CanEdit());
    EXPECT_TRUE(Control<QWidget>(lessen, "TSLes")->isEnabled());
    ds.Edit();
    ds.FieldByName(S("VWL_VRIJVELD1"))->SetAsString(S("Parallel met SPA1-SEP"));
    ds.Post();
    EXPECT_EQ(Value(S("SELECT VWL_VRIJVELD1 FROM VWOLESMOMENT WHERE VWL_ID = 99646")).toString(),
              S("Parallel met SPA1-SEP"));
}

TEST_F(VwolessenTest, ADateOutsideThePeriodsMovesThemOnYesAndSavesNothingOnNo)
{
    auto* lessen = Open();
    ASSERT_NE(lessen, nullptr);
    TQumoClientDataSet& ds = *lessen->CDSLessen();
    const int voor = Aantal(S("VWL_KLAS_FK = 99641"));
    // No: nothing saved, no message.
    NieuweLes(ds, cIMVSeptember, QDate(2029, 2, 21), S("18:00"), S("21:00"));
    PlaatsEnLokaal(ds);
    FDialogs.ExpectQuestion(mrNo, cDatumVraag);
    EXPECT_EQ(Fout([&] { ds.Post(); }), S("<abort>"));
    EXPECT_EQ(ds.State(), dsInsert);
    ds.Cancel();
    EXPECT_EQ(Aantal(S("VWL_KLAS_FK = 99641")), voor);
    EXPECT_EQ(FDialogs.Count(), 1);
    EXPECT_TRUE(FJobs.isEmpty()) << FJobs.join(u'|').toStdString();
    // A career that ends with the variant moves along.
    Exec(S("INSERT INTO VWOLOOPBAAN (VL_ID, VL_VWOINSCHRIJVING_FK, VL_INGMODULEVARIANT_FK, VL_VAN, VL_TOT, VL_FLAGS) "
           "SELECT 99641, MIN(VWI_ID), 99641, '2028-09-06', '2029-01-31', 8 FROM VWOINSCHRIJVING"));
    Exec(S("INSERT INTO VWOLOOPBAAN (VL_ID, VL_VWOINSCHRIJVING_FK, VL_INGMODULEVARIANT_FK, VL_VAN, VL_TOT, VL_FLAGS) "
           "SELECT 99642, MIN(VWI_ID), 99641, '2028-10-01', '2028-12-20', 8 FROM VWOINSCHRIJVING"));
    FDialogs.Clear();
    // Yes: job 436 with the date and the variant, then the lesson is saved.
    NieuweLes(ds, cIMVSeptember, QDate(2029, 2, 21), S("18:00"), S("21:00"));
    PlaatsEnLokaal(ds);
    FDialogs.ExpectQuestion(mrYes, cDatumVraag);
    ds.Post();
    EXPECT_EQ(FJobs, QStringList{S("436:0:%1,99641").arg(Sysutils::QDateToDateTime(QDate(2029, 2, 21)))});
    EXPECT_EQ(Aantal(S("VWL_KLAS_FK = 99641")), voor + 1);
    EXPECT_EQ(Rows(S("SELECT IMV_VAN, IMV_TOT, IMV_LESVAN, IMV_LESTOT FROM VWOINGMODULEVARIANT WHERE IMV_ID = 99641")),
              QStringList{S("2028-09-06|2029-02-21|2028-09-06|2029-02-21")});
    EXPECT_EQ(Rows(S("SELECT VL_ID, VL_VAN, VL_TOT FROM VWOLOOPBAAN WHERE VL_ID IN (99641, 99642) ORDER BY VL_ID")),
              (QStringList{S("99641|2028-09-06|2029-02-21"), S("99642|2028-10-01|2028-12-20")}));
    // The class already covered the date; a date before the class moves it.
    EXPECT_EQ(Rows(S("SELECT VWK_VAN, VWK_TOT FROM VWOKLAS WHERE VWK_ID = 99641")),
              QStringList{S("2028-09-06|2029-06-27")});
    FJobs.clear();
    lessen->CDSModuleVarianten()->Reopen();
    NieuweLes(ds, cIMVSeptember, QDate(2028, 8, 30), S("18:00"), S("21:00"));
    PlaatsEnLokaal(ds);
    FDialogs.ExpectQuestion(mrYes, cDatumVraag);
    ds.Post();
    EXPECT_EQ(Rows(S("SELECT VWK_VAN, VWK_TOT FROM VWOKLAS WHERE VWK_ID = 99641")),
              QStringList{S("2028-08-30|2029-06-27")});
    EXPECT_EQ(Rows(S("SELECT IMV_VAN, IMV_LESVAN FROM VWOINGMODULEVARIANT WHERE IMV_ID = 99641")),
              QStringList{S("2028-08-30|2028-08-30")});
    EXPECT_EQ(Value(S("SELECT VL_VAN FROM VWOLOOPBAAN WHERE VL_ID = 99641")).toString(), S("2028-08-30"));
}

TEST_F(VwolessenTest, ANewLessonTakesTheDefaultRoomOfTheClassOrNone)
{
    auto* lessen = Open();
    ASSERT_NE(lessen, nullptr);
    TQumoClientDataSet& ds = *lessen->CDSLessen();
    Trigger(lessen, "ANieuw");
    ASSERT_EQ(ds.State(), dsInsert);
    EXPECT_EQ(ds.FieldByName(S("VWL_LOKAAL_FK"))->AsInteger(), cLokaal);
    EXPECT_EQ(ds.FieldByName(S("VWL_FLAGS"))->AsInteger(), 0);
    EXPECT_EQ(ds.FieldByName(S("VWL_KLAS_FK"))->AsInteger(), cKlas);
    ds.Cancel();
    lessen->close();
    FKlassen->close();
    // A class without a default room: the room stays empty (and so the
    // extra-mural lesson is accepted).
    Exec(S("UPDATE VWOKLAS SET VWK_STANDAARDLOKAAL_FK = NULL WHERE VWK_ID = 99641"));
    lessen = Open();
    ASSERT_NE(lessen, nullptr);
    TQumoClientDataSet& zonder = *lessen->CDSLessen();
    Trigger(lessen, "ANieuw");
    EXPECT_TRUE(zonder.FieldByName(S("VWL_LOKAAL_FK"))->IsNull());
    zonder.FieldByName(S("VWL_INGMODULEVARIANT_FK"))->SetAsInteger(cIMVSeptember);
    zonder.FieldByName(S("VWL_DATUM"))->SetAsDate(QDate(2028, 10, 18));
    zonder.FieldByName(S("VWL_VANUUR"))->SetText(S("18:00"));
    zonder.FieldByName(S("VWL_TOTUUR"))->SetText(S("21:00"));
    // The lesson place of the variant is there: ticking extra-mural asks.
    EXPECT_EQ(zonder.FieldByName(S("VWL_LESPLAATS_FK"))->AsInteger(), cLesplaats);
    FDialogs.ExpectQuestion(mrYes, S("Wilt u lesplaats en lokaal leegmaken?"));
    Control<TQumoDBCheckFlags>(lessen, "CBBuitenschools")->click();
    zonder.Post();
    EXPECT_EQ(Rows(S("SELECT COALESCE(VWL_LOKAAL_FK, 0), COALESCE(VWL_LESPLAATS_FK, 0), VWL_FLAGS, VWL_TRIMESTER "
                     "FROM VWOLESMOMENT WHERE VWL_KLAS_FK = 99641 AND VWL_DATUM LIKE '2028-10-18%'")),
              QStringList{S("0|0|1|1")});
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Wilt u lesplaats en lokaal leegmaken?")});
}

TEST_F(VwolessenTest, TickingExtraMuralAsksToEmptyRoomAndLessonPlace)
{
    auto* lessen = Open();
    ASSERT_NE(lessen, nullptr);
    TQumoClientDataSet& ds = *lessen->CDSLessen();
    ASSERT_TRUE(ds.Locate(S("VWL_ID"), 99645));
    ds.Edit();
    FDialogs.ExpectQuestion(mrYes, S("Wilt u lesplaats en lokaal leegmaken?"));
    Control<TQumoDBCheckFlags>(lessen, "CBBuitenschools")->click();
    EXPECT_TRUE(ds.FieldByName(S("VWL_LOKAAL_FK"))->IsNull());
    EXPECT_TRUE(ds.FieldByName(S("VWL_LESPLAATS_FK"))->IsNull());
    ds.Post();
    EXPECT_EQ(Rows(S("SELECT COALESCE(VWL_LOKAAL_FK, 0), VWL_FLAGS FROM VWOLESMOMENT WHERE VWL_ID = 99645")),
              QStringList{S("0|1")});
}

TEST_F(VwolessenTest, ThreeItemsInTheCalendarBecomeThreeLessons)
{
    auto* lessen = Open();
    ASSERT_NE(lessen, nullptr);
    const int voor = Aantal(S("VWL_KLAS_FK = 99641"));
    lessen->Pages()->setCurrentIndex(1);
    ASSERT_TRUE(lessen->KalenderGetoond());
    TQumoPlanner* planner = lessen->Planner();
    EXPECT_EQ(planner->Items().size(), 9);
    EXPECT_EQ(planner->Date(), QDate(2028, 9, 1));
    EXPECT_EQ(Control<QLabel>(lessen, "LMaand")->text(), S("september 2028"));
    // Each lesson on its day and hours, a lesson that lapses hatched.
    QStringList items;
    for (const TPlannerItem* item : planner->Items())
        items << item->ItemStart.toString(S("dd/MM/yyyy HH:mm")) + S("-") + item->ItemEnd.toString(S("HH:mm"))
                     + (item->Hatched ? S(" x") : QString());
    EXPECT_EQ(items.mid(0, 3), (QStringList{S("06/09/2028 18:00-21:00"), S("13/09/2028 18:00-21:00 x"),
                                            S("20/09/2028 18:00-21:00")}));
    // The editor offers the three variants.
    EXPECT_EQ(lessen->Editor().Choices().size(), 3);
    EXPECT_TRUE(lessen->Editor().Choices().contains(
        S("99641=SPA-1.1 Spaans richtgraad 1 deel 1 (06/09/2028 - 31/01/2029)"))) << lessen->Editor().Choices().join(u'|').toStdString();
    for (const QDate& dag : {QDate(2028, 10, 11), QDate(2028, 10, 18), QDate(2028, 10, 25)}) {
        Modaldialogs::OnModal<TVWOLesMomentDialoog>([](TVWOLesMomentDialoog& dialog) {
            dialog.MEVan->setText(S("18:00"));
            dialog.METot->setText(S("21:00"));
            dialog.EUren->setText(S("3"));
            dialog.CBKeuze->setCurrentIndex(0);
            dialog.accept();
        });
        planner->InsertOnDay(dag);
    }
    EXPECT_EQ(planner->Items().size(), 12) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Aantal(S("VWL_KLAS_FK = 99641")), voor);
    // Reading the variants again while the calendar shows prepares it anew.
    lessen->CDSModuleVarianten()->Reopen();
    EXPECT_EQ(planner->Items().size(), 9);
    for (const QDate& dag : {QDate(2028, 10, 11), QDate(2028, 10, 18), QDate(2028, 10, 25)}) {
        Modaldialogs::OnModal<TVWOLesMomentDialoog>([](TVWOLesMomentDialoog& dialog) {
            dialog.MEVan->setText(S("18:00"));
            dialog.METot->setText(S("21:00"));
            dialog.EUren->setText(S("3"));
            dialog.CBKeuze->setCurrentIndex(0);
            dialog.accept();
        });
        planner->InsertOnDay(dag);
    }
    // Back to the record page: the lessons are written.
    lessen->Pages()->setCurrentIndex(0);
    EXPECT_EQ(Aantal(S("VWL_KLAS_FK = 99641")), voor + 3);
    EXPECT_EQ(Rows(S("SELECT VWL_INGMODULEVARIANT_FK, VWL_TRIMESTER, VWL_LESUREN FROM VWOLESMOMENT "
                     "WHERE VWL_KLAS_FK = 99641 AND VWL_DATUM >= '2028-10-11' AND VWL_DATUM < '2028-10-26' "
                     "ORDER BY VWL_DATUM")),
              (QStringList{S("99641|1|30000"), S("99641|1|30000"), S("99641|1|30000")}));
    EXPECT_EQ(lessen->CDSLessen()->RecordCount(), voor + 3);
    // A lesson deleted in the calendar is deleted when the page is left.
    lessen->Pages()->setCurrentIndex(1);
    TPlannerItem* item = nullptr;
    for (TPlannerItem* i : planner->Items())
        if (i->ItemStart.date() == QDate(2028, 10, 18))
            item = i;
    ASSERT_NE(item, nullptr);
    planner->SelectItem(item);
    planner->DeleteSelectedItem();
    // Closing the screen on the calendar page writes it back too.
    lessen->close();
    EXPECT_EQ(Aantal(S("VWL_KLAS_FK = 99641")), voor + 2);
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(VwolessenTest, TheDistanceLessonPeriodsRunOncePerLesson)
{
    auto* lessen = Open();
    ASSERT_NE(lessen, nullptr);
    ASSERT_TRUE(lessen->CDSLessen()->Locate(S("VWL_ID"), 99645));
    Trigger(lessen, "AAfstandsmomenten");
    EXPECT_EQ(FJobs.size(), 9);
    EXPECT_EQ(FJobs.count(S("368:-1:99641")), 5);
    EXPECT_EQ(FJobs.count(S("368:-1:99643")), 2);
    EXPECT_EQ(FJobs.count(S("368:-1:99642")), 2);
    EXPECT_EQ(lessen->CDSLessen()->FieldByName(S("VWL_ID"))->AsInteger(), 99645);
}

TEST_F(VwolessenTest, ThePrintListsTheLessonsOfTheClass)
{
    auto* lessen = Open();
    ASSERT_NE(lessen, nullptr);
    ASSERT_EQ(lessen->ReportDefs().size(), 1);
    EXPECT_EQ(lessen->ReportDefs().first().Name, S("Afdruk kalender klas"));
    EXPECT_EQ(lessen->ReportDefs().first().FileName, S("vwoklaskalender.arf"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList params;
    lessen->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    lessen->ReportExport(S("Afdruk kalender klas"), S("PDF"), dir.filePath(S("kalender.pdf")), false);
    lessen->OnGetPrintParams = nullptr;
    EXPECT_TRUE(params.contains(S("VWK_ID=99641"))) << params.join(u',').toStdString();
    const QString tekst = Pdftext::Text(dir.filePath(S("kalender.pdf")));
    // The shipped layout: its title with the class, a column per item.
    EXPECT_TRUE(tekst.contains(S("Kalender klas SPA-1-WO - Spaans 1 woensdagavond"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Lesgever"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("06/09/2028"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("14/02/2029"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Spaans richtgraad 1 deel 1"))) << tekst.toStdString();
}

// --- the change-lessons dialog

class VwozetlessenTest : public VwolessenTest
{
protected:
    // Runs "Lessen wijzigen/verwijderen" on the class's lessons with the
    // dialog set up by `zet` and confirmed.
    void Wijzig(TVWOKlasLesmomentenForm* lessen, const std::function<void(TVWOZetLessenForm&)>& zet)
    {
        Modaldialogs::OnModal<TVWOZetLessenForm>([zet](TVWOZetLessenForm& dialog) {
            zet(dialog);
            dialog.BOKClick();
            if (dialog.isVisible())
                dialog.reject();
        });
        Trigger(lessen, "ALessenWijzigen");
    }
};

TEST(VwozetlessenSelectie, EveryOtherWeekFromTheWeekOfTheStartDate)
{
    TVWOZetLessenForm dialog;
    dialog.CBEnkelOp->setChecked(true);
    dialog.CBDagen[0]->setChecked(true);
    dialog.CBTweewekelijks->setChecked(true);
    const QDate van(2024, 9, 2);
    const QDate tot(2025, 6, 30);
    EXPECT_EQ(TVWOZetLessenForm::AantalBlokken(van, tot), 43);
    const struct
    {
        QDate Datum;
        bool Geselecteerd;
    } maandagen[] = {
        {QDate(2024, 9, 2), true},   {QDate(2024, 9, 9), false}, {QDate(2024, 9, 16), true},
        {QDate(2024, 9, 23), false}, {QDate(2024, 9, 30), true}, {QDate(2024, 9, 3), false},
    };
    for (const auto& m : maandagen)
        EXPECT_EQ(dialog.Geselecteerd(m.Datum, van, tot), m.Geselecteerd) << m.Datum.toString().toStdString();
    // A Sunday start: that Sunday ends the first week.
    dialog.CBDagen[0]->setChecked(false);
    dialog.CBDagen[6]->setChecked(true);
    dialog.CBTweewekelijks->setChecked(true);
    const QDate zondag(2024, 9, 1);
    EXPECT_TRUE(dialog.Geselecteerd(zondag, zondag, tot));
    EXPECT_FALSE(dialog.Geselecteerd(QDate(2024, 9, 8), zondag, tot));
    EXPECT_TRUE(dialog.Geselecteerd(QDate(2024, 9, 15), zondag, tot));
    // The weeks are rounded to the nearest: 25 days give 4 blocks, 17 give 2.
    EXPECT_EQ(TVWOZetLessenForm::AantalBlokken(QDate(2024, 9, 1), QDate(2024, 9, 26)), 4);
    EXPECT_EQ(TVWOZetLessenForm::AantalBlokken(QDate(2024, 9, 1), QDate(2024, 9, 18)), 2);
    // Without "Enkel de lessen op:" no weekday and no every other week.
    dialog.CBEnkelOp->setChecked(false);
    EXPECT_FALSE(dialog.CBDagen[6]->isChecked());
    EXPECT_FALSE(dialog.CBTweewekelijks->isChecked());
    EXPECT_FALSE(dialog.CBTweewekelijks->isEnabled());
    EXPECT_TRUE(dialog.Geselecteerd(QDate(2024, 9, 9), van, tot));
    EXPECT_FALSE(dialog.Geselecteerd(QDate(2025, 7, 1), van, tot));
}

TEST_F(VwozetlessenTest, TheChangesFollowTheDialog)
{
    auto* lessen = Open();
    ASSERT_NE(lessen, nullptr);
    const auto periode = [](TVWOZetLessenForm& d) { d.SetPeriode(QDate(2028, 9, 1), QDate(2028, 10, 31)); };
    const auto rijen = [this] {
        return Rows(S("SELECT VWL_ID, COALESCE(VWL_LOKAAL_FK, 0), COALESCE(VWL_LESPLAATS_FK, 0), VWL_FLAGS, "
                      "VWL_LESUREN, substr(VWL_VANUUR, 12, 5) FROM VWOLESMOMENT WHERE VWL_KLAS_FK = 99641 "
                      "AND VWL_INGMODULEVARIANT_FK = 99641 ORDER BY VWL_ID"));
    };
    const QStringList begin = rijen();
    ASSERT_EQ(begin.size(), 5);
    EXPECT_EQ(begin.at(3), S("99644|0|0|1|36000|18:00"));

    // The room of a lesson without a lesson place, no lesson place chosen:
    // nothing changes.
    Wijzig(lessen, [&](TVWOZetLessenForm& d) {
        periode(d);
        d.LBModules->item(1)->setCheckState(Qt::Unchecked);
        d.LBModules->item(2)->setCheckState(Qt::Unchecked);
        d.CBWLokaal->setChecked(true);
        d.LULokaal->SetLookupID(98402);
        d.CBEnkelOp->setChecked(true);
        d.CBDagen[2]->setChecked(true);
    });
    QStringList na = rijen();
    EXPECT_EQ(na.at(3), begin.at(3));
    EXPECT_EQ(na.at(0), S("99641|98402|98401|0|36000|18:00"));
    EXPECT_TRUE(FJobs.isEmpty());

    // Extra-mural: room and lesson place go, bit 0 is set.
    Wijzig(lessen, [&](TVWOZetLessenForm& d) {
        periode(d);
        d.CBWBuitenschools->setChecked(true);
        d.CBBuitenschools->setChecked(true);
        EXPECT_TRUE(d.CBWLokaal->isChecked());
        EXPECT_FALSE(d.CBWLokaal->isEnabled());
        EXPECT_EQ(d.GetID(1), -1);
    });
    EXPECT_EQ(rijen().at(0), S("99641|0|0|1|36000|18:00"));
    EXPECT_EQ(Value(S("SELECT VWL_FLAGS FROM VWOLESMOMENT WHERE VWL_ID = 99642")).toInt(), 3);
    // The lessons of the other variants in the period changed too (the
    // list of the dialog was left ticked).
    EXPECT_EQ(Value(S("SELECT VWL_FLAGS FROM VWOLESMOMENT WHERE VWL_ID = 99646")).toInt(), 1);

    // New hours with lesson periods "0": the periods stay; job 352 runs
    // once per variant of the lessons.
    Wijzig(lessen, [&](TVWOZetLessenForm& d) {
        periode(d);
        d.CBWUren->setChecked(true);
        Typing::Type(d.EVanuur, S("18:30"));
        EXPECT_EQ(d.ETotuur->text(), S("20:30"));
        Typing::Type(d.ETotuur, S("21:30"));
        d.ELestijden->setText(S("0"));
    });
    EXPECT_EQ(rijen().at(0), S("99641|0|0|1|36000|18:30"));
    EXPECT_EQ(FJobs, (QStringList{S("352:0:0,99641"), S("352:0:0,99643"), S("352:0:0,99642")}));
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(VwozetlessenTest, TheOkChecksKeepTheDialogOpen)
{
    auto* lessen = Open();
    ASSERT_NE(lessen, nullptr);
    const struct
    {
        const char* Naam;
        std::function<void(TVWOZetLessenForm&)> Zet;
        QString Fout;
    } cases[] = {
        {"delete and change",
         [](TVWOZetLessenForm& d) {
             d.CBVerwijderen->setChecked(true);
             d.CBWVervalt->setChecked(true);
         },
         S("Verwijderen én wijzigen kan niet.")},
        {"periods no number",
         [](TVWOZetLessenForm& d) {
             d.CBWUren->setChecked(true);
             d.ELestijden->setText(S("x"));
         },
         S("Lesuren bevat geen geldig aantal.")},
        {"end before start",
         [](TVWOZetLessenForm& d) {
             d.CBWUren->setChecked(true);
             d.EVanuur->setText(S("20:00"));
             d.ETotuur->setText(S("19:00"));
             d.ELestijden->setText(S("1"));
         },
         S("De starttijd moet voor de eindtijd liggen.")},
        {"less than one lesson period",
         [](TVWOZetLessenForm& d) {
             d.CBWUren->setChecked(true);
             d.EVanuur->setText(S("19:00"));
             d.ETotuur->setText(S("19:40"));
             d.ELestijden->setText(S("0"));
         },
         S("De geplande les (start- en eindtijd) moet minstens één lestijd bevatten.")},
        {"negative pause",
         [](TVWOZetLessenForm& d) {
             d.CBWUren->setChecked(true);
             d.EPauze->setText(S("-5"));
             d.ELestijden->setText(S("1"));
         },
         S("Pauze bevat geen geldig aantal.")},
        {"not extra-mural without lesson place",
         [](TVWOZetLessenForm& d) {
             d.CBWBuitenschools->setChecked(true);
             d.CBWLokaal->setChecked(true);
             d.LULokaal->SetLookupID(98401);
         },
         S("Lesplaats (en lokaal) dienen ingevuld te worden indien het geen buitenschoolse activiteit is.")},
        {"not extra-mural without room",
         [](TVWOZetLessenForm& d) {
             d.CBWBuitenschools->setChecked(true);
             d.CBWLesplaats->setChecked(true);
             d.LULesplaats->SetLookupID(98401);
         },
         S("Lokaal (en lesplaats) dienen ingevuld te worden indien het geen buitenschoolse activiteit is.")},
        {"periods alone no number",
         [](TVWOZetLessenForm& d) {
             d.CBWEnkelLestijden->setChecked(true);
             d.EEnkelLestijden->setText(S("-1"));
         },
         S("'Enkel lestijden' bevat geen geldig aantal.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Naam);
        TVWOZetLessenForm dialog(lessen);
        dialog.SetDS(2, lessen->DSLessen());
        dialog.SetPeriode(QDate(2028, 9, 1), QDate(2028, 10, 31));
        c.Zet(dialog);
        EXPECT_EQ(Fout([&] { dialog.BOKClick(); }), c.Fout);
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
    // A start after the end: no message, the dialog stays open.
    TVWOZetLessenForm dialog(lessen);
    dialog.SetPeriode(QDate(2028, 11, 1), QDate(2028, 10, 1));
    EXPECT_EQ(Fout([&] { dialog.BOKClick(); }), QString());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    dialog.SetPeriode(QDate(2028, 10, 1), QDate(2028, 11, 1));
    dialog.BOKClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(VwozetlessenTest, DeletingAsksOnlyWithTheDeletionConfirmationOn)
{
    auto* lessen = Open();
    ASSERT_NE(lessen, nullptr);
    const auto verwijder = [&](const QDate& van, const QDate& tot) {
        Wijzig(lessen, [&](TVWOZetLessenForm& d) {
            d.SetPeriode(van, tot);
            d.CBVerwijderen->setChecked(true);
        });
    };
    ASSERT_TRUE(Qumoclientdataset::ConfirmDeletion());
    FDialogs.ExpectQuestion(mrNo, S("Wilt u de geselecteerde lessen verwijderen ?"));
    verwijder(QDate(2029, 2, 1), QDate(2029, 2, 28));
    EXPECT_EQ(Aantal(S("VWL_KLAS_FK = 99641")), 9);
    FDialogs.ExpectQuestion(mrYes, S("Wilt u de geselecteerde lessen verwijderen ?"));
    verwijder(QDate(2029, 2, 1), QDate(2029, 2, 10));
    EXPECT_EQ(Aantal(S("VWL_KLAS_FK = 99641")), 8);
    EXPECT_EQ(Aantal(S("VWL_ID = 99648")), 0);
    FDialogs.Clear();
    Qumoclientdataset::ConfirmDeletion() = false;
    const auto terug = qScopeGuard([] { Qumoclientdataset::ConfirmDeletion() = true; });
    verwijder(QDate(2029, 2, 10), QDate(2029, 2, 20));
    EXPECT_EQ(Aantal(S("VWL_KLAS_FK = 99641")), 7);
    EXPECT_EQ(FDialogs.Count(), 0);
}

// --- the calendar dialog

class VwokalenderTest : public VwolessenTest
{
protected:
    // Runs "Toevoegen via kalender" with `act` in the dialog.
    void Kalender(TVWOKlasLesmomentenForm* lessen, const std::function<void(TVWOLesmomentUitKalenderForm&)>& act)
    {
        Modaldialogs::OnModal<TVWOLesmomentUitKalenderForm>([act](TVWOLesmomentUitKalenderForm& dialog) {
            act(dialog);
            if (dialog.isVisible())
                dialog.done(QDialog::Rejected);
        });
        Trigger(lessen, "AToevoegenKalender");
    }
};

TEST_F(VwokalenderTest, DatesClickedBecomeLessonsInCalendarOrder)
{
    auto* lessen = Open();
    ASSERT_NE(lessen, nullptr);
    ASSERT_TRUE(lessen->CDSLessen()->Locate(S("VWL_ID"), 99645));
    const int voor = Aantal(S("VWL_KLAS_FK = 99641"));
    Kalender(lessen, [&](TVWOLesmomentUitKalenderForm& d) {
        // The current lesson preselects.
        EXPECT_EQ(d.GetID(0), 3);
        EXPECT_EQ(d.GetID(1), cLokaal);
        EXPECT_EQ(d.GetID(3), cLesplaats);
        EXPECT_EQ(d.GetID(2), cIMVSeptember);
        EXPECT_EQ(d.Startdatum(), QDate(2028, 9, 6));
        EXPECT_EQ(d.EVanuur->text(), S("18:00"));
        EXPECT_EQ(d.ETotuur->text(), S("21:00"));
        EXPECT_FALSE(d.BToevoegen->isEnabled());
        // The same date twice leaves no item.
        d.DagDubbelklik(QDate(2028, 11, 8));
        EXPECT_EQ(d.BToevoegen->text(), S("&Toevoegen (1)"));
        d.DagDubbelklik(QDate(2028, 11, 8));
        EXPECT_EQ(d.AantalItems(), 0);
        EXPECT_EQ(d.BToevoegen->text(), S("&Toevoegen"));
        d.DagDubbelklik(QDate(2028, 11, 22));
        d.DagDubbelklik(QDate(2028, 11, 15));
        EXPECT_TRUE(d.BToevoegen->isEnabled());
        d.BToevoegen->click();
        EXPECT_EQ(d.AantalItems(), 0);
        // Extra-mural: no room and lesson place needed, bit 0.
        d.CBBuitenschools->setChecked(true);
        EXPECT_EQ(d.GetID(1), -1);
        EXPECT_FALSE(d.LULokaal->isEnabled());
        d.DagDubbelklik(QDate(2028, 11, 29));
        d.BToevoegen->click();
        d.BSluiten->click();
    });
    EXPECT_EQ(Aantal(S("VWL_KLAS_FK = 99641")), voor + 3);
    EXPECT_EQ(Rows(S("SELECT substr(VWL_DATUM, 1, 10), VWL_INGMODULEVARIANT_FK, VWL_TRIMESTER, VWL_LESUREN, "
                     "COALESCE(VWL_LOKAAL_FK, 0), VWL_FLAGS, VWL_LESGEVER_FK, substr(VWL_TOTUUR, 12, 5) "
                     "FROM VWOLESMOMENT WHERE VWL_KLAS_FK = 99641 AND VWL_DATUM >= '2028-11-08' "
                     "AND VWL_DATUM < '2028-12-01' ORDER BY VWL_ID")),
              (QStringList{S("2028-11-15|99641|1|36000|98401|0|3|21:00"), S("2028-11-22|99641|1|36000|98401|0|3|21:00"),
                           S("2028-11-29|99641|1|36000|0|1|3|21:00")}));
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(VwokalenderTest, TheChecksOfTheCalendarDialog)
{
    auto* lessen = Open();
    ASSERT_NE(lessen, nullptr);
    Kalender(lessen, [&](TVWOLesmomentUitKalenderForm& d) {
        // Start 19:00 gives the end 21:00; then an end of 18:00 is refused.
        Typing::Type(d.EVanuur, S("19:00"));
        EXPECT_EQ(d.ETotuur->text(), S("21:00"));
        EXPECT_EQ(d.EDuur->text(), Sysutils::FormatFloat(S("0.##"), 2.4));
        Typing::Type(d.ETotuur, S("18:00"));
        EXPECT_EQ(FDialogs.Last().Text, S("Het startuur (19:00) moet voor het einduur (18:00) liggen."));
        FDialogs.Clear();
        // The same times through SetUur: no complaint.
        d.SetUur(0, 19.0 / 24.0);
        d.SetUur(1, 18.0 / 24.0);
        EXPECT_EQ(FDialogs.Count(), 0);
        // A lesson-period text that is no number.
        Typing::Type(d.EDuur, S("abc"));
        EXPECT_EQ(FDialogs.Last().Text, S("\"abc\" is geen geldige duur"));
        FDialogs.Clear();
        d.SetUur(0, 18.0 / 24.0);
        d.SetUur(1, 21.0 / 24.0);
        // Without room and lesson place, not extra-mural.
        d.SetID(1, -1);
        EXPECT_EQ(Fout([&] { d.DagDubbelklik(QDate(2028, 11, 8)); }), cVerplicht);
        d.SetID(1, cLokaal);
        d.SetID(3, cLesplaats);
        // Without a variant.
        d.SetID(2, -1);
        EXPECT_EQ(Fout([&] { d.DagDubbelklik(QDate(2028, 11, 8)); }),
                  S("Gelieve een Ingerichte module variant te selecteren alvorens lesmomenten aan te maken"));
        // Too many periods for the hours.
        d.SetID(2, cIMVSeptember);
        d.EDuur->setText(S("4"));
        EXPECT_TRUE(Fout([&] { d.DagDubbelklik(QDate(2028, 11, 8)); }).startsWith(S("Lestijd van de les")));
        EXPECT_EQ(d.AantalItems(), 0);
        // Closing with three items, No: nothing is added; Cancel stays.
        d.EDuur->setText(S("3"));
        for (const QDate& dag : {QDate(2028, 11, 8), QDate(2028, 11, 15), QDate(2028, 11, 22)})
            d.DagDubbelklik(dag);
        FDialogs.ExpectQuestion(mrCancel, S("Er zijn nog 3 lesmomenten niet toegevoegd. \r\nWilt u deze nu toevoegen?"));
        d.BSluiten->click();
        EXPECT_TRUE(d.isVisible());
        FDialogs.ExpectQuestion(mrNo, S("Er zijn nog 3 lesmomenten niet toegevoegd."));
        d.BSluiten->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(Aantal(S("VWL_KLAS_FK = 99641 AND VWL_DATUM >= '2028-11-08' AND VWL_DATUM < '2028-11-23'")), 0);
}

TEST_F(VwokalenderTest, ClosingWithYesShowsAnErrorOfTheAddingAndStaysOpen)
{
    auto* lessen = Open();
    ASSERT_NE(lessen, nullptr);
    const int voor = Aantal(S("VWL_KLAS_FK = 99641"));
    Kalender(lessen, [&](TVWOLesmomentUitKalenderForm& d) {
        d.EDuur->setText(S("3"));
        // The second lesson lies after the variant's lessons: the question
        // of the date check is answered No, which stops the adding there.
        d.DagDubbelklik(QDate(2029, 1, 24));
        d.DagDubbelklik(QDate(2029, 2, 21));
        d.DagDubbelklik(QDate(2029, 3, 7));
        FDialogs.ExpectQuestion(mrYes, S("Er zijn nog 3 lesmomenten niet toegevoegd."));
        FDialogs.ExpectQuestion(mrNo, cDatumVraag);
        d.BSluiten->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.AantalItems(), 2);
        EXPECT_EQ(lessen->CDSLessen()->State(), dsBrowse);
        // Closing again: No.
        FDialogs.ExpectQuestion(mrNo, S("Er zijn nog 2 lesmomenten niet toegevoegd."));
        d.BSluiten->click();
    });
    EXPECT_EQ(Aantal(S("VWL_KLAS_FK = 99641")), voor + 1);
    // A refusal with a message shows it.
    FDialogs.Clear();
    Exec(S("UPDATE VWOKLAS SET VWK_STANDAARDLOKAAL_FK = 98401 WHERE VWK_ID = 99641"));
    Kalender(lessen, [&](TVWOLesmomentUitKalenderForm& d) {
        d.SetID(2, cIMVSeptember);
        d.EDuur->setText(S("3"));
        d.DagDubbelklik(QDate(2028, 12, 13));
        // The variant of the item is no longer one of the class's.
        lessen->CDSModuleVarianten()->SetFilter(S("IMV_ID = 99642"));
        lessen->CDSModuleVarianten()->SetFiltered(true);
        lessen->CDSModuleVarianten()->Reopen();
        FDialogs.ExpectQuestion(mrYes, S("Er zijn nog 1 lesmomenten niet toegevoegd."));
        d.BSluiten->click();
        lessen->CDSModuleVarianten()->SetFiltered(false);
        lessen->CDSModuleVarianten()->Reopen();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(lessen->CDSLessen()->State(), dsBrowse);
        EXPECT_EQ(d.AantalItems(), 1);
        FDialogs.ExpectQuestion(mrNo);
        d.BSluiten->click();
    });
    EXPECT_TRUE(FDialogs.Texts().contains(S("Ingerichte modulevariant niet gevonden")))
        << FDialogs.Texts().join(u'|').toStdString();
}

// --- the lessons of an organised module variant

TEST_F(VwolessenTest, TheVariantLinkShowsTheLessonsOfTheVariant)
{
    auto* lessen = OpenVariant(cIMVSeptember);
    ASSERT_NE(lessen, nullptr);
    EXPECT_EQ(lessen->Caption(), S("Struc VWO: Ing. module variant lessen "));
    TQumoClientDataSet& ds = *lessen->CDSLessen();
    EXPECT_EQ(ds.RecordCount(), 5);
    EXPECT_TRUE(ds.FieldByName(S("VWL_MODULEVARIANT"))->AsString().endsWith(S(" - 06/09/2028 - 31/01/2029")))
        << ds.FieldByName(S("VWL_MODULEVARIANT"))->AsString().toStdString();
    // A new lesson: the class's room, the variant's lesson place and teacher.
    Trigger(lessen, "ANieuw");
    EXPECT_EQ(ds.FieldByName(S("VWL_INGMODULEVARIANT_FK"))->AsInteger(), cIMVSeptember);
    EXPECT_EQ(ds.FieldByName(S("VWL_KLAS_FK"))->AsInteger(), cKlas);
    EXPECT_EQ(ds.FieldByName(S("VWL_LOKAAL_FK"))->AsInteger(), cLokaal);
    EXPECT_EQ(ds.FieldByName(S("VWL_LESPLAATS_FK"))->AsInteger(), cLesplaats);
    EXPECT_EQ(ds.FieldByName(S("VWL_LESGEVER_FK"))->AsInteger(), 3);
    EXPECT_FALSE(ds.FieldByName(S("PS_NAAM"))->AsString().isEmpty());
    ds.FieldByName(S("VWL_DATUM"))->SetAsDate(QDate(2028, 11, 8));
    // The hours give the lesson periods.
    const struct
    {
        const char* Tot;
        double Lestijden;
    } uren[] = {{"19:40", 2}, {"19:15", 1.5}};
    ds.FieldByName(S("VWL_VANUUR"))->SetText(S("18:00"));
    for (const auto& u : uren) {
        ds.FieldByName(S("VWL_TOTUUR"))->SetText(S(u.Tot));
        EXPECT_EQ(ds.FieldByName(S("VWL_LESUREN"))->AsCurrency(), Currency::FromDouble(u.Lestijden)) << u.Tot;
    }
    ds.Post();
    EXPECT_EQ(Rows(S("SELECT VWL_KLAS_FK, VWL_TRIMESTER, VWL_LESUREN FROM VWOLESMOMENT "
                     "WHERE VWL_INGMODULEVARIANT_FK = 99641 AND VWL_DATUM LIKE '2028-11-08%'")),
              QStringList{S("99641|1|15000")});
    // Job 325 and job 368 once, for the variant.
    Trigger(lessen, "ADoc3BUpdaten");
    // The hidden entry of the menu.
    EXPECT_FALSE(lessen->findChild<QAction*>(S("AAfstandsmomenten"))->isVisible());
    lessen->AfstandsmomentenBerekenen();
    EXPECT_EQ(FJobs, (QStringList{S("325:-1:99641"), S("368:-1:99641")}));
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(VwolessenTest, TheVariantsPeriodsCountFromItsStart)
{
    // The February variant starts on 3 February.
    Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_VAN = '2029-02-03', IMV_LESVAN = '2029-02-03' WHERE IMV_ID = 99642"));
    auto* lessen = OpenVariant(cIMVFebruari);
    ASSERT_NE(lessen, nullptr);
    TQumoClientDataSet& ds = *lessen->CDSLessen();
    for (const auto& [dag, periode] : {std::pair{QDate(2029, 5, 2), 1}, std::pair{QDate(2029, 5, 3), 2}}) {
        ds.Append();
        ds.FieldByName(S("VWL_DATUM"))->SetAsDate(dag);
        EXPECT_EQ(ds.FieldByName(S("VWL_TRIMESTER"))->AsInteger(), periode) << dag.toString().toStdString();
        ds.Cancel();
    }
}

TEST_F(VwolessenTest, ACancelledVariantTakesNoNewLessons)
{
    auto* lessen = OpenVariant(cIMVAfgelast);
    ASSERT_NE(lessen, nullptr);
    EXPECT_EQ(lessen->CDSLessen()->RecordCount(), 2);
    EXPECT_FALSE(Enabled(lessen, "AToevoegenKalender"));
    EXPECT_FALSE(Enabled(lessen, "ALessenWijzigen"));
    EXPECT_FALSE(Enabled(lessen, "ANieuw"));
    EXPECT_TRUE(Enabled(lessen, "ADoc3BUpdaten"));
    ASSERT_TRUE(lessen->CDSLessen()->Locate(S("VWL_ID"), 99647));
    EXPECT_FALSE(lessen->CanEdit());
    ASSERT_TRUE(lessen->CDSLessen()->Locate(S("VWL_ID"), 99646));
    EXPECT_TRUE(lessen->CanEdit());
}

TEST_F(VwolessenTest, TheCalendarDialogOfAVariantWithoutLessonsPreselectsItsDefaults)
{
    Exec(S("DELETE FROM VWOLESMOMENT WHERE VWL_INGMODULEVARIANT_FK = 99642"));
    auto* lessen = OpenVariant(cIMVFebruari);
    ASSERT_NE(lessen, nullptr);
    ASSERT_TRUE(lessen->CDSLessen()->IsEmpty());
    bool getoond = false;
    Modaldialogs::OnModal<TVWOLesmomentUitKalenderForm>([&](TVWOLesmomentUitKalenderForm& d) {
        getoond = true;
        EXPECT_EQ(d.GetID(0), 3);
        EXPECT_EQ(d.GetID(3), cLesplaats);
        EXPECT_EQ(d.GetID(1), cLokaal);
        EXPECT_EQ(d.GetID(2), -1);
        EXPECT_FALSE(d.LUModuleVariant->isVisibleTo(&d));
        EXPECT_EQ(d.Startdatum(), QDate(2029, 2, 1));
        d.EDuur->setText(S("2"));
        d.DagDubbelklik(QDate(2029, 2, 7));
        d.DagDubbelklik(QDate(2029, 5, 16));
        d.BToevoegen->click();
        d.BSluiten->click();
    });
    Trigger(lessen, "AToevoegenKalender");
    EXPECT_TRUE(getoond);
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Rows(S("SELECT substr(VWL_DATUM, 1, 10), VWL_TRIMESTER, VWL_KLAS_FK FROM VWOLESMOMENT "
                     "WHERE VWL_INGMODULEVARIANT_FK = 99642 ORDER BY VWL_DATUM")),
              (QStringList{S("2029-02-07|1|99641"), S("2029-05-16|2|99641")}));
}

TEST_F(VwolessenTest, ThePrintOfTheVariantListsItsLessons)
{
    auto* lessen = OpenVariant(cIMVFebruari);
    ASSERT_NE(lessen, nullptr);
    ASSERT_EQ(lessen->ReportDefs().size(), 1);
    EXPECT_EQ(lessen->ReportDefs().first().Name, S("Kalender klaseenheid"));
    EXPECT_EQ(lessen->ReportDefs().first().FileName, S("vwoingmodulevarkalender.arf"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList params;
    lessen->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    lessen->ReportExport(S("Kalender klaseenheid"), S("PDF"), dir.filePath(S("kalender.pdf")), false);
    lessen->OnGetPrintParams = nullptr;
    EXPECT_TRUE(params.contains(S("IMV_ID=99642"))) << params.join(u',').toStdString();
    const QString tekst = Pdftext::Text(dir.filePath(S("kalender.pdf")));
    EXPECT_TRUE(tekst.contains(S("Kalender klaseenheid"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Periode"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("07/02/2029"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(S("06/09/2028"))) << tekst.toStdString();
}

TEST_F(VwolessenTest, TheServerChecksTheScreensRightsOnItsJobsAndWrites)
{
    FServer.CreateUser(S("secretaris"), {{S("TVWOKlasLesmomentenForm"), urRead | urInsert | urEdit}});
    const auto verbinding = FServer.Login(S("secretaris"));
    ASSERT_NE(verbinding, nullptr);
    const QList<std::pair<int, QVariantList>> jobs = {
        {Vwolesjobs::JobDatumsOpschuiven, {S("2028-10-04"), cIMVSeptember}},
        {Vwoklasjobs::JobLesdagen, {0, cIMVSeptember}},
        {Vwoimvjobs::JobAfstandsLestijden, {cIMVSeptember}},
    };
    for (const auto& [job, data] : jobs)
        EXPECT_EQ(Fout([&] { verbinding->AppServer()->ExecuteJob(job, 0, data); }), QString()) << job;
    TQumoClientDataSet les(S("DSPVWOKlasLessen"), verbinding);
    les.RefreshParam(S("VWK_ID"), cKlas);
    ASSERT_TRUE(les.Locate(S("VWL_ID"), 99645));
    EXPECT_EQ(Fout([&] {
                  les.Edit();
                  les.FieldByName(S("VWL_VRIJVELD2"))->SetAsString(S("Lokaal 2"));
                  les.Post();
              }),
              QString());
    EXPECT_EQ(Value(S("SELECT VWL_VRIJVELD2 FROM VWOLESMOMENT WHERE VWL_ID = 99645")).toString(), S("Lokaal 2"));
    // Reading only: no job and no write.
    FServer.Server().SetUserRights(S("secretaris"), S("TVWOKlasLesmomentenForm"), urRead);
    for (const auto& [job, data] : jobs)
        EXPECT_TRUE(Fout([&] { verbinding->AppServer()->ExecuteJob(job, 0, data); }).contains(S("Onvoldoende rechten")))
            << job;
    if (les.State() != dsBrowse)
        les.Cancel();
    EXPECT_TRUE(Fout([&] {
                    les.Edit();
                    les.FieldByName(S("VWL_VRIJVELD2"))->SetAsString(S("Elders"));
                    les.Post();
                }).contains(S("Onvoldoende rechten")));
    if (les.State() != dsBrowse)
        les.Cancel();
}

} // namespace


namespace {

TEST_F(VwolessenTest, TheServerChecksTheVariantLessonsRightsOnItsJobsAndWrites)
{
    FServer.CreateUser(S("planner"), {{S("TVWOIngModuleVarLessenForm"), urRead | urInsert | urEdit}});
    const auto verbinding = FServer.Login(S("planner"));
    ASSERT_NE(verbinding, nullptr);
    const QList<std::pair<int, QVariantList>> jobs = {
        {Vwolesjobs::JobDatumsOpschuiven, {S("2028-10-04"), cIMVSeptember}},
        {Vwoklasjobs::JobLesdagen, {0, cIMVSeptember}},
        {Vwoimvjobs::JobAfstandsLestijden, {cIMVSeptember}},
        {Vwoimvjobs::JobDoc3BUitLesmomenten, {cIMVSeptember}},
    };
    for (const auto& [job, data] : jobs)
        EXPECT_EQ(Fout([&] { verbinding->AppServer()->ExecuteJob(job, 0, data); }), QString()) << job;
    // The variant's own screen runs no job of the class's lessons screen.
    EXPECT_TRUE(Fout([&] { verbinding->AppServer()->ExecuteJob(Vwoklasjobs::JobLokaalNaarLessen, 0, QVariantList{1, cKlas, cLokaal}); })
                    .contains(S("Onvoldoende rechten")));
    TQumoClientDataSet les(S("DSPVWOIngModuleVarLessen"), verbinding);
    les.SetIDField(S("VWL_ID"));
    les.RefreshParam(S("IMV_ID"), cIMVFebruari);
    ASSERT_EQ(les.RecordCount(), 2);
    EXPECT_EQ(Fout([&] {
                  les.Append();
                  les.FieldByName(S("VWL_KLAS_FK"))->SetAsInteger(cKlas);
                  les.FieldByName(S("VWL_INGMODULEVARIANT_FK"))->SetAsInteger(cIMVFebruari);
                  les.FieldByName(S("VWL_DATUM"))->SetAsDate(QDate(2029, 2, 21));
                  les.FieldByName(S("VWL_LESUREN"))->SetAsCurrency(Currency(3));
                  les.FieldByName(S("VWL_FLAGS"))->SetAsInteger(0);
                  les.Post();
              }),
              QString());
    EXPECT_EQ(Aantal(S("VWL_INGMODULEVARIANT_FK = 99642")), 3);
    // The class's lessons are not this screen's.
    TQumoClientDataSet klas(S("DSPVWOKlasLessen"), verbinding);
    EXPECT_TRUE(Fout([&] { klas.RefreshParam(S("VWK_ID"), cKlas); }).contains(S("Onvoldoende rechten")));
}

} // namespace
