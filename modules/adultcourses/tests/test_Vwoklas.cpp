// The class list of adult education on the demo school's centre (CVO
// Zonnedal), opened as the menu opens the participants of a class (under
// its institution list): its period menu with the dates and the label, the
// period asked in a dialog, the stored period, the search by course number
// with its errors and its switch to the school year, its links and its
// print parameters.

#include "Frmbrowsevwocursinstelling.h"
#include "Frmbrowsevwoklas.h"
#include "Frmbrowsevwoklascursisten.h"
#include "Regadultcourses.h"
#include "rtl/Literal.h"

#include "Frmdaterange.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolButton>

// GoogleTest finds a PrintTo overload through the namespace of its argument, so these overloads
// have to stand in the namespace of the Qt types. The macro opens that namespace when Qt is built
// inside one and is empty otherwise. Without them a failed comparison would print a string as a
// container of characters instead of readable text.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
// Prints {a | b} for a list of two, so the row lists compared below stay readable in a failure. An
// empty list prints {}.
static void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

constexpr int cCentrum = 7701; // IS_ID and SC_ID of CVO Zonnedal

// Fixture for the class list tests. The form under test comes from Open, a period is picked with
// Kies, and Codes turns the resulting rows into text that can be compared in one go. Input boxes
// and messages run through the inherited FDialogs: a test queues the answer first, clicks, and
// then compares the recorded texts.
class VwoklasTest : public TModuleTest
{
protected:
    VwoklasTest() : TModuleTest("VwoklasTest") {}

    // The forms are opened by class name, so the module has to register them before a test calls
    // Open. The base class goes first because it sets up what the registration works on.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Regadultcourses::RegisterForms(FormManager());
    }

    void TearDown() override
    {
        // Deleting one form can take another of the list with it, for instance a list opened under
        // it. The guarded pointers turn null in that case, and deleting null does nothing. The
        // separate copy also keeps the loop independent of the manager's own list while forms
        // disappear.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        // The base class comes last, so the forms are gone before it takes down its own part.
        TModuleTest::TearDown();
    }

    // The class list as the menu opens it, under its institution list on
    // the centre.
    TBrowseVWOKlasForm* Open()
    {
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, S("TBrowseVWOKlasForm")); });
        auto* klassen = dynamic_cast<TBrowseVWOKlasForm*>(form);
        // A failed opening leaves null here, as does a form of another class. The expectation then
        // adds the dialog texts recorded so far, which usually hold the reason. EXPECT does not
        // stop the test, so callers check the returned pointer themselves.
        EXPECT_NE(klassen, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        if (klassen && klassen->MasterBrowserSource()) {
            // Puts the institution list on the centre. The class list is its detail and takes its
            // SC_ID from there, which a test below checks.
            EXPECT_TRUE(klassen->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), cCentrum));
        }
        return klassen;
    }

    // Gives the rows as code/id, such as NT2-A1-MA/7703, in the order of the dataset, so a
    // comparison checks the order too. The id is needed because a code returns in another school
    // year: NT2-A1-MA is both 7701 and 7703. The walk moves the cursor and ends on the first row,
    // so a test that needs a certain row has to locate it afterwards.
    static QStringList Codes(TDataSet& ds)
    {
        QStringList codes;
        for (ds.First(); !ds.Eof(); ds.Next())
            codes << ds.FieldByName(S("VWK_CODE"))->AsString() + S("/") + ds.FieldByName(S("VWK_ID"))->AsString();
        ds.First();
        return codes;
    }

    // Looks the action up by object name, so a changed caption does not break it. The trigger runs
    // the handler before returning: for miPeriode the answer to the dialog must be prepared before
    // this call. A missing action fails the test but ends just this helper, not the calling test.
    static void Kies(TBrowseVWOKlasForm* klassen, const char* item)
    {
        QAction* action = klassen->PeriodeMenu()->findChild<QAction*>(S(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }

    // Course numbers are typed as the hexadecimal form of the id: 97404 becomes 17C7C.
    static QString Hex(int id) { return QString::number(id, 16).toUpper(); }
};

TEST_F(VwoklasTest, ThePeriodMenuGivesTheDatesAndTheLabel)
{
    // Set before the form opens, since the periods are worked out from the work date. 15/11/2024
    // lies in the school year from 01/09/2024 to 31/08/2025.
    Adminprefs::WerkDatum() = QDateTime(QDate(2024, 11, 15), QTime(9, 0));
    auto* klassen = Open();
    ASSERT_NE(klassen, nullptr);
    EXPECT_EQ(klassen->Caption(), S("VWO: Cursist Overzicht klassen"));
    ASSERT_NE(klassen->GetMasterBrowserForm(), nullptr);
    EXPECT_EQ(klassen->GetMasterBrowserForm()->ClassName(), S("TBrowseVWOCursInstellingForm"));
    auto* filter = klassen->findChild<QToolButton*>(S("SBFilter"));
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->text(), S("Zet filter..."));
    // The captions are compared with their ampersands and in menu order, so the shortcut letters
    // are fixed here as well.
    QStringList captions;
    for (QAction* action : klassen->PeriodeMenu()->actions())
        captions << action->text();
    EXPECT_EQ(captions, (QStringList{S("School&jaar"), S("1&ste semester"), S("2&de semester"), S("&Huidig"),
                                     S("&Periode"), S("&Volgend schooljaar"), S("V&orig schooljaar")}));
    auto* label = klassen->findChild<QLabel*>(S("LPeriode"));
    ASSERT_NE(label, nullptr);

    // The expected dates follow from the work date. The semesters split at 31 January and 1
    // February, and the second stops at 30 June, so July and August lie in neither. The current
    // period begins and ends on the work date itself. The school year comes last, so that it is
    // reached by a real change from another period. miPeriode is left out because it opens a
    // dialog.
    struct
    {
        const char* Item;
        TKlasPeriode Periode;
        QDate Begin;
        QDate Eind;
        const char* Label;
    } const cases[] = {
        {"mi1steSemester", kp1steSemester, QDate(2024, 9, 1), QDate(2025, 1, 31),
         "Klassen gedurende periode 01/09/2024 tot 31/01/2025"},
        {"mi2deSemester", kp2deSemester, QDate(2025, 2, 1), QDate(2025, 6, 30),
         "Klassen gedurende periode 01/02/2025 tot 30/06/2025"},
        {"miHuidig", kpHuidig, QDate(2024, 11, 15), QDate(2024, 11, 15), "Klassen op datum 15/11/2024"},
        {"miVolgend", kpVolgend, QDate(2025, 9, 1), QDate(2026, 8, 31), "Alle klassen in volgend schooljaar"},
        {"miVorig", kpVorig, QDate(2023, 9, 1), QDate(2024, 8, 31), "Alle klassen in vorig schooljaar"},
        {"miSchooljaar", kpSchooljaar, QDate(2024, 9, 1), QDate(2025, 8, 31), "Alle klassen in huidig schooljaar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Item);
        Kies(klassen, c.Item);
        EXPECT_EQ(klassen->Periode(), c.Periode);
        EXPECT_EQ(klassen->BeginDatum(), c.Begin);
        EXPECT_EQ(klassen->EindDatum(), c.Eind);
        EXPECT_EQ(label->text(), S(c.Label));
        // The list was open: it reads the period again.
        ASSERT_TRUE(klassen->CDSBrowse()->Active());
        // The dates of the form and the parameters of the query are separate values: a right label
        // above an old list would fail here.
        EXPECT_EQ(klassen->CDSBrowse()->ParamByName(S("BeginDatum"))->Value().toDate(), c.Begin);
        EXPECT_EQ(klassen->CDSBrowse()->ParamByName(S("EindDatum"))->Value().toDate(), c.Eind);
        // The menu ticks the current period when it opens.
        emit klassen->PeriodeMenu()->aboutToShow();
        // Sending the signal by hand runs the same handler as opening the menu, without a popup
        // that waits for the user.
        EXPECT_TRUE(klassen->PeriodeMenu()->findChild<QAction*>(S(c.Item))->isChecked());
    }
}

TEST_F(VwoklasTest, TheListHoldsTheCentresClassesOfThePeriod)
{
    auto* klassen = Open();
    ASSERT_NE(klassen, nullptr);
    // The school year of the work date (17/12/2026).
    EXPECT_EQ(klassen->CDSBrowse()->ParamByName(S("SC_ID"))->AsInteger(), cCentrum);
    EXPECT_EQ(Codes(*klassen->CDSBrowse()), (QStringList{S("NT2-A1-MA/7703"), S("SPA-1-DI/7704")}));
    Kies(klassen, "miVorig");
    EXPECT_EQ(Codes(*klassen->CDSBrowse()), (QStringList{S("NT2-A1-MA/7701"), S("SPA-1-DI/7702")}));
    // The second semester: the Dutch class ended on 25 January.
    Kies(klassen, "mi2deSemester");
    EXPECT_EQ(Codes(*klassen->CDSBrowse()), (QStringList{S("SPA-1-DI/7704")}));

    // A period asked in the dialog; cancelling it leaves period and list.
    QString caption;
    // Prepared before the menu item is triggered, because the trigger does not return until the
    // dialog is closed. The caption is copied out here and compared afterwards, when the dialog is
    // no longer open.
    Modaldialogs::OnModalWindow<TDateRangeForm>([&](TDateRangeForm& dialog) {
        caption = dialog.Caption();
        Typing::Type(dialog.EDBegindatum(), S("01/06/2026"));
        Typing::Type(dialog.EDEinddatum(), S("30/09/2026"));
        dialog.BOK()->click();
    });
    Kies(klassen, "miPeriode");
    EXPECT_EQ(caption, S("Klassen in periode"));
    EXPECT_EQ(klassen->Periode(), kpCustom);
    EXPECT_EQ(klassen->findChild<QLabel*>(S("LPeriode"))->text(),
              S("Klassen gedurende periode 01/06/2026 tot 30/09/2026"));
    // A class counts when it overlaps the period. June to September 2026 touches two school years,
    // so 7702 of the earlier year stands beside 7703 and 7704 of the later one, while 7701 falls
    // outside. The rows follow the code rather than the id: 7703 comes before 7702.
    EXPECT_EQ(Codes(*klassen->CDSBrowse()),
              (QStringList{S("NT2-A1-MA/7703"), S("SPA-1-DI/7702"), S("SPA-1-DI/7704")}));
    // Leaves the custom period first. Otherwise a cancelled dialog that still set kpCustom would
    // go unnoticed.
    Kies(klassen, "miHuidig");
    Modaldialogs::OnModalWindow<TDateRangeForm>([](TDateRangeForm& dialog) { dialog.BAnnuleren()->click(); });
    Kies(klassen, "miPeriode");
    EXPECT_EQ(klassen->Periode(), kpHuidig);
    EXPECT_EQ(klassen->BeginDatum(), QDate(2026, 12, 17));
    EXPECT_EQ(klassen->CDSBrowse()->RecordCount(), 2);
}

TEST_F(VwoklasTest, ThePeriodIsKeptInTheSettings)
{
    {
        auto* klassen = Open();
        ASSERT_NE(klassen, nullptr);
        Modaldialogs::OnModalWindow<TDateRangeForm>([](TDateRangeForm& dialog) {
            Typing::Type(dialog.EDBegindatum(), S("01/10/2026"));
            Typing::Type(dialog.EDEinddatum(), S("31/10/2026"));
            dialog.BOK()->click();
        });
        Kies(klassen, "miPeriode");
        // As when the list closes.
        klassen->SaveFormSettings();
        // The form has to go, so that the second Open builds a new one that can know the period
        // from the stored settings alone.
        delete klassen;
    }
    auto* klassen = Open();
    ASSERT_NE(klassen, nullptr);
    // A custom period cannot be worked out from the work date, so its two dates must be stored
    // along with its kind. October 2026 does not contain the work date of 17/12/2026 either, so a
    // fallback to a computed period would show.
    EXPECT_EQ(klassen->Periode(), kpCustom);
    EXPECT_EQ(klassen->BeginDatum(), QDate(2026, 10, 1));
    EXPECT_EQ(klassen->EindDatum(), QDate(2026, 10, 31));
    // The restored period must reach the query too, not just the fields of the form.
    EXPECT_EQ(klassen->CDSBrowse()->ParamByName(S("EindDatum"))->Value().toDate(), QDate(2026, 10, 31));
}

TEST_F(VwoklasTest, TheSearchFindsTheClassOfACourseNumber)
{
    auto* klassen = Open();
    ASSERT_NE(klassen, nullptr);
    auto* zoek = klassen->findChild<QToolButton*>(S("SBZoek"));
    ASSERT_NE(zoek, nullptr);
    // Spanish 2026-2027 (97404) is given in class 7704.
    FDialogs.ExpectInput(Hex(97404), S("Cursusnummer:"));
    // The answer is queued before the click because the input box runs inside it. One recorded
    // text afterwards means that no error message followed the question.
    zoek->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Cursusnummer:")});
    EXPECT_EQ(klassen->CDSBrowse()->FieldByName(S("VWK_ID"))->AsInteger(), 7704);
    // In small letters too.
    FDialogs.Clear();
    // 97403 is typed as 17c7b here. Clearing first keeps the text of the previous search out of a
    // later comparison.
    FDialogs.ExpectInput(Hex(97403).toLower());
    zoek->click();
    EXPECT_EQ(klassen->CDSBrowse()->FieldByName(S("VWK_ID"))->AsInteger(), 7703);

    // The Dutch course is not in the second semester: the list goes to the
    // school year and finds it there.
    Kies(klassen, "mi2deSemester");
    // Makes sure that class 7703 is really absent, so the search below cannot succeed without
    // changing the period.
    ASSERT_EQ(klassen->CDSBrowse()->RecordCount(), 1);
    FDialogs.Clear();
    FDialogs.ExpectInput(Hex(97403));
    zoek->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Cursusnummer:")});
    // The change of period stays after the search, and the label goes with it.
    EXPECT_EQ(klassen->Periode(), kpSchooljaar);
    EXPECT_EQ(klassen->findChild<QLabel*>(S("LPeriode"))->text(), S("Alle klassen in huidig schooljaar"));
    EXPECT_EQ(klassen->CDSBrowse()->FieldByName(S("VWK_ID"))->AsInteger(), 7703);
    // Cancelling the input does nothing.
    FDialogs.Clear();
    FDialogs.ExpectInputCancel();
    zoek->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Cursusnummer:")});
    // The cursor still stands on the class found by the search before.
    EXPECT_EQ(klassen->CDSBrowse()->FieldByName(S("VWK_ID"))->AsInteger(), 7703);
    FDialogs.Clear();
}

// Read as hexadecimal, 1A is 1 × 16 + 10 = 26, the IMV_ID of the row inserted below. As a decimal
// number it would be invalid, so this fixes the base in which the input is read.
TEST_F(VwoklasTest, CourseNumber1AIsModuleVariant26)
{
    // Module variant 26 in the Dutch class of 2024-2025 (of course 1B),
    // and the work date in that school year.
    Exec(S("INSERT INTO VWOINGMODULEVARIANT (IMV_ID, IMV_INGOPLEIDINGSVARIANT_FK, IMV_VWOMODULEVARIANT_FK, "
           "IMV_VWOKLAS_FK, IMV_VAN, IMV_TOT) VALUES (26, 98901, 97401, 98901, '2024-09-05', '2025-01-30')"));
    Adminprefs::WerkDatum() = QDateTime(QDate(2024, 11, 15), QTime(9, 0));
    auto* klassen = Open();
    ASSERT_NE(klassen, nullptr);
    EXPECT_EQ(Codes(*klassen->CDSBrowse()), QStringList{S("NT2-A2-DO/98901")});
    // Not in the second semester: the list goes to the school year.
    Kies(klassen, "mi2deSemester");
    // Here the search starts from an empty list, whereas the search test above still had one row.
    // The change to the school year must work from both.
    ASSERT_EQ(klassen->CDSBrowse()->RecordCount(), 0);
    FDialogs.ExpectInput(S("1A"), S("Cursusnummer:"));
    klassen->findChild<QToolButton*>(S("SBZoek"))->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Cursusnummer:")});
    EXPECT_EQ(klassen->Periode(), kpSchooljaar);
    EXPECT_EQ(klassen->CDSBrowse()->FieldByName(S("VWK_ID"))->AsInteger(), 98901);
    FDialogs.Clear();
}

TEST_F(VwoklasTest, TheSearchRefusesWhatItCannotFind)
{
    auto* klassen = Open();
    ASSERT_NE(klassen, nullptr);
    auto* zoek = klassen->findChild<QToolButton*>(S("SBZoek"));
    ASSERT_NE(zoek, nullptr);
    // The cases fail at successive stages. 0 and xyz are refused as numbers. FFFF is a valid
    // number, 65535, but gives no course for the school year. 97401, typed as 17C79, is an
    // existing course whose class is not among the rows shown.
    struct
    {
        QString Nummer;
        QString Fout;
    } const cases[] = {
        {S("0"), S("Ongeldig cursusnummer: 0")},
        {S("xyz"), S("Ongeldig cursusnummer: xyz")},
        {S(""), S("Ongeldig cursusnummer: ")},
        {S("FFFF"), S("Er zijn voor het geselecteerde schooljaar geen cursussen beschikbaar")},
        // A course of the year before: the school year's list has not its
        // class.
        {Hex(97401), S("Kon cursusnummer %1 niet vinden in de getoonde lijst").arg(Hex(97401))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Nummer.toStdString());
        FDialogs.Clear();
        FDialogs.ExpectInput(c.Nummer);
        zoek->click();
        EXPECT_EQ(FDialogs.Texts(), (QStringList{S("Cursusnummer:"), c.Fout}));
        // A failed search leaves the list as it was: the same period and both classes.
        EXPECT_EQ(klassen->Periode(), kpSchooljaar);
        EXPECT_EQ(klassen->CDSBrowse()->RecordCount(), 2);
    }
    FDialogs.Clear();

    // Without its institution list the list knows no institution.
    TQumoForm* los = nullptr;
    // Opened without a browser, the form has no master to take an institution from. The number is
    // one that the search test finds, so the message can come just from the missing institution.
    // The question is still asked first.
    Qumodlg::RunAction([&] { los = Mgrdock::NewQumoForm(nullptr, S("TBrowseVWOKlasForm"), nullptr); });
    ASSERT_NE(los, nullptr);
    FDialogs.ExpectInput(Hex(97404));
    los->findChild<QToolButton*>(S("SBZoek"))->click();
    EXPECT_EQ(FDialogs.Texts(), (QStringList{S("Cursusnummer:"), S("Geen instelling ID gevonden")}));
    FDialogs.Clear();
}

TEST_F(VwoklasTest, ARowOpensTheParticipantsOfItsClass)
{
    auto* klassen = Open();
    ASSERT_NE(klassen, nullptr);
    QStringList links;
    for (const TQumoFormLink& link : klassen->FormLinks())
        links << link.Name + S("=") + link.FormClassName;
    EXPECT_EQ(links, (QStringList{S("Cursisten=TBrowseVWOKlasCursistenForm"), S("Klas=TVWOKLASFORM")}));
    ASSERT_TRUE(klassen->CDSBrowse()->Locate(S("VWK_ID"), 7703));
    // A guarded pointer, because the form manager owns the opened list and may delete it.
    QPointer<TQumoForm> lijst;
    Qumodlg::RunAction([&] { lijst = klassen->OpenFormLink(S("Cursisten")); });
    auto* cursisten = dynamic_cast<TBrowseVWOKlasCursistenForm*>(lijst.data());
    ASSERT_NE(cursisten, nullptr);
    ASSERT_TRUE(cursisten->CDSBrowse()->Active());
    EXPECT_EQ(cursisten->CDSBrowse()->ParamByName(S("VWK_ID"))->AsInteger(), 7703);
    EXPECT_EQ(cursisten->CDSBrowse()->RecordCount(), 10);
    // Another class: the list follows.
    ASSERT_TRUE(klassen->CDSBrowse()->Locate(S("VWK_ID"), 7704));
    // The participants form is the one opened before: moving the row in the class list is enough
    // to pass it the new class.
    EXPECT_EQ(cursisten->CDSBrowse()->ParamByName(S("VWK_ID"))->AsInteger(), 7704);
    // The class screen is not there yet: the framework says so.
    FDialogs.Clear();
    Qumodlg::RunAction([&] { klassen->OpenFormLink(S("Klas")); });
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Scherm TVWOKLASFORM is niet geregistreerd")});
    FDialogs.Clear();
}

TEST_F(VwoklasTest, ThePrintsGetTheInstitutionThePeriodAndTheListType)
{
    auto* klassen = Open();
    ASSERT_NE(klassen, nullptr);
    QStringList reports;
    for (const TQumoReportDef& def : klassen->ReportDefs())
        reports << def.Name + S("=") + def.FileName;
    // The comparison is exact, so an added, renamed or moved report fails here. The edusoper
    // reports are absent because the database parameter for them is not set in this test.
    EXPECT_EQ(reports, (QStringList{S("Klaslijst=VWOCursistenlijst.arf"), S("Telefoon lijst=VWOKlaslijst.arf"),
                                    S("Email lijst=VWOKlaslijst.arf"),
                                    S("Blanco aanwezigheidslijst=VWOAanwezigheidslijst.arf"),
                                    S("Klassen aantallen=VWOklasaantal.arf"),
                                    S("Aanwezigheidslijst=VWO_Aanwezigheidslijst.arf"),
                                    S("Aanwezigheidslijst AlleKlassen=VWO_Aanwezigheidslijst_AlleKlassen.arf"),
                                    S("Lesuren cursist=VWOLesurenCursist.arf"),
                                    S("Overzicht resultaten=vwo_uitval.arf")}));
    // The telephone and email lists share one layout file, so lijsttype, 3 or 4, is what tells
    // them apart. Klaslijst has to stay last: the exports write to the same PDF, and the text
    // check after the loop reads what the last one left.
    const struct
    {
        const char* Rapport;
        int LijstType;
    } cases[] = {{"Telefoon lijst", 3}, {"Email lijst", 4}, {"Klaslijst", 0}};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Rapport);
        QStringList params;
        // The handler is called during the export and copies the finished parameters out for the
        // check below.
        klassen->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
        klassen->ReportExport(S(c.Rapport), S("PDF"), dir.filePath(S("klassen.pdf")), false);
        // The dates are the school year around the work date of 17/12/2026. Looking for single
        // entries leaves the order free and allows further parameters.
        for (const QString& verwacht : {S("IS_ID=7701"), S("BEGINDATUM=01/09/2026"), S("EINDDATUM=31/08/2027"),
                                        S("lijsttype=%1").arg(c.LijstType), S("SC_ID=7701")})
            EXPECT_TRUE(params.contains(verwacht)) << verwacht.toStdString() << ": " << params.join(u',').toStdString();
        // The handler refers to params, which ends with this pass of the loop, so it must not stay
        // attached.
        klassen->OnGetPrintParams = nullptr;
    }
    // The list without a shipped layout prints the classes.
    const QString tekst = Pdftext::Text(dir.filePath(S("klassen.pdf")));
    EXPECT_TRUE(tekst.contains(S("NT2-A1-MA"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("SPA-1-DI"))) << tekst.toStdString();
}

TEST_F(VwoklasTest, TheCitysOwnListsAreOfferedOnlyOnItsDatabase)
{
    // Keeps the reports whose name starts with edusoper, so the standard ones do not matter here.
    // It takes the common base class and so serves both lists.
    const auto rapporten = [](const TQumoDBForm& form) {
        QStringList names;
        for (const TQumoReportDef& def : form.ReportDefs())
            if (def.Name.startsWith(S("edusoper")))
                names << def.Name + S("=") + def.FileName;
        return names;
    };
    struct
    {
        bool Vendal;
        QStringList Klassen;
        QStringList Cursisten;
    } const cases[] = {
        {false, {}, {}},
        {true,
         {S("edusoperklas=LL_VWOEdusoperklas.arf")},
         {S("edusoperklas=LL_VWOEdusoperklas.arf"), S("edusoperleerling=LL_VWOEdusoperleerling.arf")}},
    };
    // The order matters: the second case adds a parameter to the database that would still be
    // there for a case after it, so the one without it comes first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Vendal);
        if (c.Vendal) {
            // The key is one above the highest in the table, which avoids a clash with the rows of
            // the demo data.
            Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) "
                   "SELECT MAX(P_ID) + 1, 'DBPAR', 'MTWRK', 'CLASS' FROM PARMTAB"));
            // The parameters are read again before the forms are opened, so that the new row
            // counts for them.
            FDM->LoadDBParams();
        }
        auto* klassen = Open();
        ASSERT_NE(klassen, nullptr);
        EXPECT_EQ(rapporten(*klassen), c.Klassen);
        ASSERT_TRUE(klassen->CDSBrowse()->Locate(S("VWK_ID"), 7703));
        TQumoForm* lijst = nullptr;
        Qumodlg::RunAction([&] { lijst = klassen->OpenFormLink(S("Cursisten")); });
        auto* cursisten = dynamic_cast<TBrowseVWOKlasCursistenForm*>(lijst);
        ASSERT_NE(cursisten, nullptr);
        EXPECT_EQ(rapporten(*cursisten), c.Cursisten);
        // The forms are closed after each case, so the next one builds its report lists anew with
        // the parameters of that moment. The pointers are guarded for the same reason as in
        // TearDown.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
    }
}

} // namespace
