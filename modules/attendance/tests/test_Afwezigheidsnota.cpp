// The absence notes to parents: the screen of "Afwezigheidsnota aan de
// ouders" on the demo school (its dates and settings, the class list of the
// master's institution) and the pupils server job 18 lists for a period.

#include "Embeddedserver.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "comn/Cliconf.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dockform.h"
#include "rtl/Literal.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <map>

namespace {

// Joins the list to one line, so a failed comparison prints both lists readably.
std::string L(const QStringList& list)
{
    return list.join(QStringLiteral(" | ")).toStdString();
}

// Finds a widget by object name and class together: a widget with the right name but another class
// is not found. A miss is recorded as a failure and gives null.
template <class T>
T* C(QWidget* form, const char* name)
{
    T* child = form->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Class 6 belongs to institution 2, so it can be ticked only while the master stands there. The
// late code does not exist until Afwezigheden inserts it.
constexpr int cSintMichiels = 2;
constexpr int cKlas = 6;
constexpr int cCodeZ = 6;
constexpr int cCodeLaat = 90099;

// The screen under test is a detail form: Lijst supplies the master on an institution, Open
// creates the note form on it, and KiesKlas narrows the class list. Afwezigheden and Leerlingen
// belong together through FNamen, which the first fills and the second uses to pick out the pupils
// of the test.
class AfwezigheidsnotaTest : public TModuleTest
{
protected:
    AfwezigheidsnotaTest() : TModuleTest("AfwezigheidsnotaTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The module is loaded before any test asks Mgrdock for its forms by class name.
        LoadModule("attendance");
    }

    // Created at the first call and then kept, so every note form in a test shares one master.
    // Only that first call positions it; a test that moves the master must move it back itself.
    TQumoDBForm* Lijst()
    {
        if (!FLijst) {
            FLijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TAfwBrowseInstellingenForm")));
            EXPECT_NE(FLijst, nullptr);
            if (FLijst) {
                EXPECT_TRUE(FLijst->MainDataSet()->Locate(S("IS_ID"), cSintMichiels));
            }
        }
        return FLijst;
    }

    // Each call creates a new form on the shared master, which lets a test close the screen and
    // see what the next one proposes. The master already stands on its institution when the form
    // is made.
    TQumoDBForm* Open()
    {
        TQumoDBForm* lijst = Lijst();
        if (!lijst)
            return nullptr;
        auto* form = dynamic_cast<TQumoDBForm*>(
            Mgrdock::NewQumoForm(lijst, S("TAfwNotaOudersForm"), lijst->MainDataSource()));
        EXPECT_NE(form, nullptr);
        return form;
    }

    // Searches the form's own data sets by name; a miss is recorded as a failure and gives null.
    static TQumoClientDataSet* Klassen(TQumoDBForm* form)
    {
        for (TQumoClientDataSet* dataSet : form->ClientDataSets())
            if (dataSet->Name() == S("CDSKlassen"))
                return dataSet;
        ADD_FAILURE() << "CDSKlassen";
        return nullptr;
    }

    // Ticks only the class of the test.
    void KiesKlas(TQumoDBForm* form)
    {
        // Clearing every tick first makes the result independent of the ticks the list opened
        // with.
        C<QPushButton>(form, "BKlassenNiets")->click();
        TQumoClientDataSet* klassen = Klassen(form);
        // ASSERT leaves this helper at once, so a missing class never leads to ticking whichever
        // record happens to be current.
        ASSERT_TRUE(klassen->Locate(S("J_INTEGER1"), cKlas));
        klassen->Edit();
        klassen->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
        klassen->Post();
    }

    // Pupils of the class without absences of their own, with the absences
    // of the test: "ziek" two days, "twee" two records, "laat" a late arrival.
    void Afwezigheden()
    {
        // The late code goes in first because one of the absences below refers to it.
        Exec(S("INSERT INTO ABSENTIECODE (AC_ID, AC_INSTELLING_FK, AC_CODE, AC_OMSCHRIJVING, AC_ZEROZU, AC_DISCIMUS, "
               "AC_VOORRANG, AC_KALENDER, AC_LEERLING, AC_VERIFICATIEREGISTER, AC_KLEUR, AC_FLAGS, AC_RECORDTYPE) "
               "VALUES (%1, %2, 'L', 'Laattijdig aangekomen', 'L', 'L', 0, '-', '+', '+', 0, 1, 'O')")
                 .arg(cCodeLaat)
                 .arg(cSintMichiels));
        // A pupil qualifies when one class group record covers all of 14 to 18 December and the
        // enrolment has no absence at all, so every day counted later comes from this test.
        // DISTINCT avoids giving one enrolment to two names, and the order makes the choice
        // repeatable.
        const QStringList inuits = Rows(S("SELECT DISTINCT LB_INUIT_FK FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = "
                                          "LB_KLASGROEP_FK WHERE KG_KLAS_FK = %1 AND LB_VAN <= '2026-12-14' "
                                          "AND LB_TOT >= '2026-12-18' AND NOT EXISTS (SELECT 1 FROM AFWEZIGHEID "
                                          "WHERE AF_INUIT_FK = LB_INUIT_FK) ORDER BY LB_INUIT_FK")
                                           .arg(cKlas));
        // The table below uses four different names, and each takes an enrolment of its own.
        ASSERT_GE(inuits.size(), 4);
        // Chosen around the period 14 to 18 December. "twee" touches it only on the 14th and the
        // 18th, so its two longer records count for one day each. "ziek" lies wholly inside with
        // two days in one record, and "later" starts after the end and must not be listed.
        const struct
        {
            const char* Naam;
            int Code;
            const char* Van;
            const char* Tot;
        } rijen[] = {
            {"ziek", cCodeZ, "2026-12-15", "2026-12-16"},
            {"twee", cCodeZ, "2026-12-10", "2026-12-14"},
            {"twee", cCodeZ, "2026-12-18", "2026-12-22"},
            {"laat", cCodeLaat, "2026-12-17", "2026-12-17"},
            {"later", cCodeZ, "2026-12-21", "2026-12-22"},
        };
        std::map<QString, QString> inuit;
        int volgende = 0;
        int id = 92001;
        for (const auto& rij : rijen) {
            // A name takes the next free enrolment when it first appears, so both "twee" records
            // land on the same pupil.
            if (!inuit.count(S(rij.Naam)))
                inuit[S(rij.Naam)] = inuits.at(volgende++);
            Exec(S("INSERT INTO AFWEZIGHEID (AF_ID, AF_INUIT_FK, AF_CODE_FKP, AF_VAN, AF_VANUUR, AF_TOT, AF_TOTUUR, "
                   "AF_VANWEEKDAG, AF_TOTWEEKDAG) VALUES (%1, %2, %3, '%4', 1, '%5', 2, 0, 0)")
                     .arg(id++)
                     .arg(inuit[S(rij.Naam)])
                     .arg(rij.Code)
                     .arg(S(rij.Van))
                     .arg(S(rij.Tot)));
        }
        // The list of the form is keyed by pupil, not by enrolment, so each enrolment is
        // translated to its pupil ID here.
        for (const auto& [naam, iu] : inuit)
            FNamen[Value(S("SELECT IU_LEERLING_FK FROM INUIT WHERE IU_ID = %1").arg(iu)).toLongLong()] = naam;
    }

    // The listed pupils of the test: "name days records first-last".
    QStringList Leerlingen(TQumoDBForm* form)
    {
        QStringList rijen;
        // The data set is closed until pupils have been prepared; the result is then an empty
        // list.
        TDataSet* lijst = form->MainDataSet();
        if (!lijst->Active())
            return rijen;
        for (lijst->First(); !lijst->Eof(); lijst->Next()) {
            // Other pupils of the class may be listed with absences from the demo data. They are
            // skipped, so the expected lists hold only named pupils.
            const auto naam = FNamen.find(lijst->FieldByName(S("LL_ID"))->Value().toLongLong());
            if (naam == FNamen.end())
                continue;
            rijen << S("%1 %2 %3 %4-%5")
                         .arg(naam->second)
                         .arg(lijst->FieldByName(S("J_INTEGER3"))->AsInteger())
                         .arg(lijst->FieldByName(S("J_INTEGER4"))->AsInteger())
                         .arg(lijst->FieldByName(S("J_DATE1"))->AsDate().toString(S("dd/MM")))
                         .arg(lijst->FieldByName(S("J_DATE2"))->AsDate().toString(S("dd/MM")));
        }
        // Sorted by text, so the expectations are alphabetical whatever order the server lists the
        // pupils in.
        rijen.sort();
        return rijen;
    }

    TQumoDBForm* FLijst = nullptr;
    // Pupil ID to test name. Filled by Afwezigheden, or directly by a test that uses demo pupils.
    std::map<qint64, QString> FNamen;
};

} // namespace

TEST_F(AfwezigheidsnotaTest, TheDatesComeFromTheLastRunAndTheWorkDate)
{
    // The stored from-date, and the dates the screen proposes with work date
    // 17/12/2026.
    const struct
    {
        const char* VanAf;
        const char* Van;
        const char* Tot;
    } cases[] = {
        {nullptr, "10/12/2026", "17/12/2026"},
        {"2026-12-01", "01/12/2026", "17/12/2026"},
        {"2026-12-17", "17/12/2026", "17/12/2026"},
        {"2027-01-05", "05/01/2027", "05/01/2027"},
    };
    // Without a stored date the screen starts seven days before the work date: 17 December gives
    // the 10th. A stored date is taken as it is. The end is the work date, unless the start lies
    // later, as with 5 January; then the end equals the start.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.VanAf ? c.VanAf : "geen");
        {
            TMemIniFile ini(Cliconf::GetSettingsIniFileName());
            // Clearing the whole section also removes any stored state of the late arrivals' box,
            // which is why the box is expected to be ticked in every case.
            ini.EraseSection(S("TAfwNotaOudersForm.Prefs"));
            if (c.VanAf)
                ini.WriteDate(S("TAfwNotaOudersForm.Prefs"), S("VanAf"),
                              Sysutils::QDateToDateTime(QDate::fromString(S(c.VanAf), Qt::ISODate)));
            // TMemIniFile keeps its changes in memory until UpdateFile, so the date must be
            // written out before the form opens and reads it.
            ini.UpdateFile();
        }
        TQumoDBForm* form = Open();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(C<TQumoDBDateEdit>(form, "DEVan")->text(), S(c.Van));
        EXPECT_EQ(C<TQumoDBDateEdit>(form, "DETot")->text(), S(c.Tot));
        EXPECT_TRUE(C<QCheckBox>(form, "CBTeLaat")->isChecked());
        delete form;
    }

    // A run from 1 to 15 March proposes 15 March the next time, and keeps
    // the late arrivals' box.
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    Typing::Type(C<TQumoDBDateEdit>(form, "DEVan"), S("01/03/2027"));
    Typing::Type(C<TQumoDBDateEdit>(form, "DETot"), S("15/03/2027"));
    C<QCheckBox>(form, "CBTeLaat")->setChecked(false);
    // Closing the form is the step that stores the settings, so it has to succeed before the next
    // form is opened.
    ASSERT_TRUE(form->CloseForm());
    form = Open();
    ASSERT_NE(form, nullptr);
    // The stored start is the end of the previous run. It lies after the work date of 17 December
    // 2026, so the end moves along to the same day.
    EXPECT_EQ(C<TQumoDBDateEdit>(form, "DEVan")->text(), S("15/03/2027"));
    EXPECT_EQ(C<TQumoDBDateEdit>(form, "DETot")->text(), S("15/03/2027"));
    EXPECT_FALSE(C<QCheckBox>(form, "CBTeLaat")->isChecked());
}

TEST_F(AfwezigheidsnotaTest, TheDatesFollowEachOtherAndGuardPreparing)
{
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    auto* van = C<TQumoDBDateEdit>(form, "DEVan");
    auto* tot = C<TQumoDBDateEdit>(form, "DETot");
    auto* voorbereiden = C<QPushButton>(form, "BVoorbereiden");
    ASSERT_TRUE(Klassen(form)->Active());
    EXPECT_GT(Klassen(form)->RecordCount(), 0);
    EXPECT_TRUE(voorbereiden->isEnabled());

    // "&Tot" typed before "&Van": disabled until a field is left.
    van->setText(S("10/12/2026"));
    // setText does not emit editingFinished, so the fields now hold a reversed period, 10 to 9
    // December, and the button has to refuse it.
    tot->setText(S("09/12/2026"));
    EXPECT_FALSE(voorbereiden->isEnabled());
    // Emitted by hand to act as leaving the field. The field just left wins: the start moves back
    // to the 9th here, and further down a start on the 20th pulls the end forward.
    Q_EMIT tot->editingFinished();
    EXPECT_EQ(van->text(), S("09/12/2026"));
    EXPECT_TRUE(voorbereiden->isEnabled());
    van->setText(S("20/12/2026"));
    Q_EMIT van->editingFinished();
    EXPECT_EQ(tot->text(), S("20/12/2026"));
    // An empty date disables the button at once, without the field being left.
    tot->clear();
    EXPECT_FALSE(voorbereiden->isEnabled());

    // Without pupils the tab of the classes stays.
    auto* tabs = C<QTabWidget>(form, "PCNota");
    // Nothing has been prepared yet, so the switch to the second tab is turned back to the first.
    tabs->setCurrentIndex(1);
    EXPECT_EQ(tabs->currentIndex(), 0);
}

TEST_F(AfwezigheidsnotaTest, TheClassListFollowsTheInstitutionOfTheMaster)
{
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* klassen = Klassen(form);
    ASSERT_TRUE(klassen->Active());
    const int klassenHier = klassen->RecordCount();
    // The expected number is the institution's classes in the school year that contains the work
    // date. COALESCE takes SJ_GELDIGEXT as the end of the year where it is filled and SJ_GELDIGTOT
    // otherwise.
    EXPECT_EQ(klassenHier, Value(S("SELECT COUNT(*) FROM KLAS JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK "
                                   "WHERE KL_INSTELLING_FK = %1 AND '2026-12-17' BETWEEN SJ_GELDIGVAN AND "
                                   "COALESCE(SJ_GELDIGEXT, SJ_GELDIGTOT)")
                                     .arg(cSintMichiels))
                               .toInt());
    KiesKlas(form);
    EXPECT_EQ(klassen->GetCheckedCount(), 1);

    // The master's record changes within the institution: the list and its
    // ticks stay.
    Lijst()->MainDataSet()->Refresh();
    // Locating again puts the master on the same institution after the refresh, whatever record it
    // stood on. The single tick must survive both steps.
    ASSERT_TRUE(Lijst()->MainDataSet()->Locate(S("IS_ID"), cSintMichiels));
    EXPECT_TRUE(klassen->Active());
    EXPECT_EQ(klassen->GetCheckedCount(), 1);

    // Another institution brings its own classes, all ticked.
    ASSERT_TRUE(Lijst()->MainDataSet()->Locate(S("IS_ID"), 1));
    ASSERT_TRUE(klassen->Active());
    EXPECT_EQ(klassen->GetCheckedCount(), klassen->RecordCount());
    // Class 6 is not a class of institution 1, so finding it would mean that the old list had
    // stayed.
    EXPECT_FALSE(klassen->Locate(S("J_INTEGER1"), cKlas));
    ASSERT_TRUE(Lijst()->MainDataSet()->Locate(S("IS_ID"), cSintMichiels));
    EXPECT_EQ(klassen->RecordCount(), klassenHier);
    // Coming back loads the list anew: the single tick made earlier is gone and every class is
    // ticked again.
    EXPECT_EQ(klassen->GetCheckedCount(), klassenHier);
}

TEST_F(AfwezigheidsnotaTest, PreparingListsThePupilsOfTheTickedClassesWithAbsencesInThePeriod)
{
    Afwezigheden();
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    KiesKlas(form);
    Typing::Type(C<TQumoDBDateEdit>(form, "DEVan"), S("14/12/2026"));
    Typing::Type(C<TQumoDBDateEdit>(form, "DETot"), S("18/12/2026"));
    auto* voorbereiden = C<QPushButton>(form, "BVoorbereiden");
    ASSERT_TRUE(voorbereiden->isEnabled());
    voorbereiden->click();
    // Preparing moves the screen to the tab of the pupils by itself once there are some.
    EXPECT_EQ(C<QTabWidget>(form, "PCNota")->currentIndex(), 1);
    // Days and records within the period; the late arrival counts.
    EXPECT_EQ(L(Leerlingen(form)), L({S("laat 1 1 17/12-17/12"), S("twee 2 2 14/12-18/12"), S("ziek 2 1 15/12-16/12")}));

    // Without late arrivals.
    C<QTabWidget>(form, "PCNota")->setCurrentIndex(0);
    // Changing the box alone does not renew the list; the button has to prepare it again. Only
    // "laat" then disappears, as its one record is a late arrival.
    C<QCheckBox>(form, "CBTeLaat")->setChecked(false);
    voorbereiden->click();
    EXPECT_EQ(L(Leerlingen(form)), L({S("twee 2 2 14/12-18/12"), S("ziek 2 1 15/12-16/12")}));

    // No class ticked: nobody.
    C<QTabWidget>(form, "PCNota")->setCurrentIndex(0);
    C<QPushButton>(form, "BKlassenNiets")->click();
    // Having no class ticked does not block the button; it must give an empty list and not fall
    // back on all classes.
    voorbereiden->click();
    EXPECT_TRUE(form->MainDataSet()->IsEmpty());
}

TEST_F(AfwezigheidsnotaTest, TheNotesArePrintedForTheTickedPupils)
{
    QTemporaryDir dir;
    Afwezigheden();
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    KiesKlas(form);
    Typing::Type(C<TQumoDBDateEdit>(form, "DEVan"), S("14/12/2026"));
    Typing::Type(C<TQumoDBDateEdit>(form, "DETot"), S("18/12/2026"));
    C<QPushButton>(form, "BVoorbereiden")->click();
    TDataSet* lijst = form->MainDataSet();
    // FNamen is keyed by pupil ID, so the two IDs are found by walking through it. A name that is
    // missing leaves -1, and Locate then stops the test.
    qint64 ziek = -1;
    qint64 twee = -1;
    for (const auto& [id, naam] : FNamen) {
        if (naam == S("ziek"))
            ziek = id;
        if (naam == S("twee"))
            twee = id;
    }
    // All pupils are unticked and only "ziek" is ticked again, so "twee" stays in the list but
    // must not get a note.
    C<QPushButton>(form, "BLeerlingenNiets")->click();
    ASSERT_TRUE(lijst->Locate(S("LL_ID"), ziek));
    lijst->Edit();
    lijst->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
    lijst->Post();
    const QString pdf = dir.filePath(S("nota.pdf"));
    form->ReportExport(QString(), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    // The note carries the pupil's name from LEERLING, not the label of the test, so the expected
    // text is read from the table.
    const auto naam = [this](qint64 id) {
        return Value(S("SELECT LL_VOORNAAM || ' ' || LL_NAAM FROM LEERLING WHERE LL_ID = %1").arg(id)).toString();
    };
    EXPECT_TRUE(tekst.contains(S("Aan de ouders van ") + naam(ziek))) << tekst.toStdString();
    // The dates are those of the form, while the 2 days are the pupil's own, 15 and 16 December.
    EXPECT_TRUE(tekst.contains(S("Van 14/12/2026 tot 18/12/2026 was uw kind 2 dag(en) afwezig"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Te laat meegeteld: +"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(naam(twee))) << tekst.toStdString();
    // The list shows every pupil again.
    EXPECT_TRUE(lijst->Locate(S("LL_ID"), twee));
}

TEST_F(AfwezigheidsnotaTest, ClosingCleansBothJobsWithTheirData)
{
    QStringList schoonmaak;
    for (int job : {14, 18}) {
        TServerJobHandler handler = FServer.Server().JobHandler(job);
        ASSERT_TRUE(handler.Prepare) << job;
        // The registered step is copied before handler.Clean is replaced, so the wrapper can still
        // call it and the real cleaning goes on.
        const TServerJobHandler::TStep clean = handler.Clean;
        handler.Clean = [&schoonmaak, clean, job](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
            QStringList waarden;
            for (const QVariant& waarde : jobData.toList())
                waarden << (waarde.metaType().id() == QMetaType::QDate ? waarde.toDate().toString(Qt::ISODate)
                                                                       : waarde.toString());
            // Each entry is the job number, a colon and the job data joined by commas; empty data
            // leaves only "18:".
            schoonmaak << QString::number(job) + QLatin1Char(':') + waarden.join(QLatin1Char(','));
            if (clean)
                clean(session, jobID, jobData);
        };
        // Registered again before the form opens, so the preparing and cleaning of both jobs run
        // through the changed handlers.
        FServer.Server().RegisterJobHandler(job, handler);
    }
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    // Job 18 has to have run as well, so that closing finds two jobs to clean.
    C<QPushButton>(form, "BVoorbereiden")->click();
    ASSERT_TRUE(form->MainDataSet()->Active());
    ASSERT_TRUE(form->CloseForm());
    // The comparison covers order and number too: job 18 is cleaned first, job 14 after it with
    // institution 2 and the work date in its data, and each just once.
    EXPECT_EQ(schoonmaak, (QStringList{S("18:"), S("14:2,2026-12-17,1,+,-")}));
}

// The demo school on its own: class 2A's two weeks of absences and late
// arrivals give each of its pupils a note.
TEST_F(AfwezigheidsnotaTest, TheDemoClass2AHasNotesForItsAbsencesAndLateArrivals)
{
    constexpr int cKlas2A = 7;
    // Afwezigheden is not called here; the names are set by pupil ID so that Leerlingen reports
    // the demo pupils.
    FNamen = {{13, S("Ella")}, {14, S("Warre")}, {15, S("Nore")}, {16, S("Rune")}};
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    C<QPushButton>(form, "BKlassenNiets")->click();
    TQumoClientDataSet* klassen = Klassen(form);
    // The same ticking as in KiesKlas, for class 7.
    ASSERT_TRUE(klassen->Locate(S("J_INTEGER1"), cKlas2A));
    klassen->Edit();
    klassen->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
    klassen->Post();
    Typing::Type(C<TQumoDBDateEdit>(form, "DEVan"), S("07/12/2026"));
    Typing::Type(C<TQumoDBDateEdit>(form, "DETot"), S("18/12/2026"));
    auto* voorbereiden = C<QPushButton>(form, "BVoorbereiden");
    ASSERT_TRUE(voorbereiden->isEnabled());
    voorbereiden->click();
    EXPECT_EQ(L(Leerlingen(form)), L({S("Ella 1 1 10/12-10/12"), S("Nore 4 3 08/12-18/12"),
                                      S("Rune 4 2 09/12-14/12"), S("Warre 3 2 07/12-16/12")}));

    // Without late arrivals.
    C<QTabWidget>(form, "PCNota")->setCurrentIndex(0);
    C<QCheckBox>(form, "CBTeLaat")->setChecked(false);
    voorbereiden->click();
    // Leaving out late arrivals changes the totals and the dates alike. Nore goes from 4 days in 3
    // records to 2 days in 1, and her first date moves from the 8th to the 17th. Rune loses one
    // day and one record, and the last date becomes the 11th. Ella and Warre have no late arrivals
    // and stay the same.
    EXPECT_EQ(L(Leerlingen(form)), L({S("Ella 1 1 10/12-10/12"), S("Nore 2 1 17/12-18/12"),
                                      S("Rune 3 1 09/12-11/12"), S("Warre 3 2 07/12-16/12")}));
}
