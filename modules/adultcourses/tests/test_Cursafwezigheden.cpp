// The absences per curriculum of the older course-participant module, opened
// by the link "Afwezigheden" of the own-school curricula as the module's
// lists lead to them on the demo centre (CVO Zonnedal): Sofie Aydin's
// curriculum as a free participant in R1-VR with six lesson moments (the
// third lapsing) and one row of absences, her curriculum on the waiting
// list (class unit BK-VR) without absences; the letters typed on the grid,
// the slots and rows they take, saving when the rows close, the linking
// errors, the read-only screen and server job 169.

#include "adultcourses/Cursafwezighedenjobs.h"
#include "Cursoudemoduletest.h"
#include "Frmcursistcurriculum.h"
#include "Frmcurriculumafwezigheden.h"
#include "pupils/Osplesmoment.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "widgets/Qumodlg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

namespace {

constexpr int cVrijeCursist = 95701; // class unit 95702, six moments, one absence row
constexpr int cWachtlijst = 95702;   // class unit 95705, no moments, no absences
constexpr int cKlaseenheidWachtlijst = 95705;

class CursafwezighedenTest : public TCursoudemoduleTest
{
protected:
    CursafwezighedenTest() : TCursoudemoduleTest("CursafwezighedenTest") {}

    void SetUp() override
    {
        TCursoudemoduleTest::SetUp();
        Cursafwezighedenjobs::RegisterCursafwezighedenJobs(FServer.Server());
        // The job as the server runs it, its id and data noted first.
        NoteerJob(Cursafwezighedenjobs::JobVerwerkenAfwezigheden, [](const QVariant& waarde) {
            return waarde.metaType().id() == QMetaType::QDateTime ? waarde.toDateTime().date().toString(Qt::ISODate)
                                                                  : waarde.toString();
        });
    }

    // The own-school curricula of Sofie Aydin, as the institution list and
    // the participant list open them, on the curriculum.
    TCursistEigenCurriculumForm* Curricula(int curriculum)
    {
        FCurricula = TCursoudemoduleTest::Open<TCursistEigenCurriculumForm>("Curriculum eigen school");
        if (FCurricula != nullptr) {
            EXPECT_TRUE(FCurricula->CDSCurricula()->Locate(S("CU_ID"), curriculum));
        }
        return FCurricula;
    }

    // The absences of the curriculum, through the curricula's link.
    TCurriculumAfwezighedenForm* Open(int curriculum, bool readOnly = false)
    {
        if (Curricula(curriculum) == nullptr)
            return nullptr;
        if (readOnly)
            FCurricula->SetReadOnly(true);
        return OpenLink<TCurriculumAfwezighedenForm>(FCurricula, "Afwezigheden");
    }

    // A key typed on a row of the grid: a character, or "Esc".
    static void Typ(TCurriculumAfwezighedenForm* scherm, int row, const QString& toets)
    {
        scherm->Grid()->setCurrentCell(row, 0);
        const bool esc = toets == S("Esc");
        QKeyEvent press(QEvent::KeyPress, esc ? Qt::Key_Escape : 0, Qt::NoModifier, esc ? S("\x1b") : toets);
        QApplication::sendEvent(scherm->Grid(), &press);
    }

    static QStringList Kolom(const QTableWidget* grid, int kolom)
    {
        QStringList texts;
        for (int row = 0; row < grid->rowCount(); ++row)
            texts << (grid->item(row, kolom) != nullptr ? grid->item(row, kolom)->text() : S("<geen>"));
        return texts;
    }

    // The absence rows of a curriculum on the server: volgorde, aantal and
    // each slot in use as moment=code.
    QStringList Rijen(int curriculum)
    {
        QString kolommen;
        for (int i = 1; i <= 10; ++i)
            kolommen += S(", CF_MOMENT%1, CF_CODE%1").arg(i);
        QStringList rijen;
        QSqlQuery q = FServer.Session()->Exec(
            S("SELECT CF_VOLGORDE, CF_AANTAL%1 FROM CURRICULUMAFWEZIG WHERE CF_CURRICULUM_FK = %2 ORDER BY CF_VOLGORDE")
                .arg(kolommen)
                .arg(curriculum));
        while (q.next()) {
            QStringList vakken;
            for (int slot = 1; slot <= q.value(1).toInt() && slot <= 10; ++slot)
                vakken << q.value(2 * slot).toString() + S("=") + q.value(2 * slot + 1).toString();
            rijen << q.value(0).toString() + S("/") + q.value(1).toString() + S(":") + vakken.join(S(","));
        }
        return rijen;
    }

    // Lesson moments of the waiting-list curriculum's class unit on dates
    // relative to today.
    void Lesmomenten(const QList<int>& dagen)
    {
        int nummer = 0;
        for (int dag : dagen) {
            ++nummer;
            const QString datum = QDate::currentDate().addDays(dag).toString(Qt::ISODate);
            Exec(S("INSERT INTO KLASEENHEDENLESMOMENTEN (KM_ID, KM_KLASEENHEID_FK, KM_LESMOMENT, KM_DATUM, KM_VANUUR, "
                   "KM_TOTUUR, KM_LESUREN, KM_TRIMESTER, KM_VERVALT) VALUES (%1, %2, %3, '%4', '%4T09:00:00.000', "
                   "'%4T12:00:00.000', 30000, 1, ' ')")
                     .arg(96800 + nummer)
                     .arg(cKlaseenheidWachtlijst)
                     .arg(nummer)
                     .arg(datum));
        }
    }

    TCursistEigenCurriculumForm* FCurricula = nullptr;
};

// --- showing -----------------------------------------------------------------------------------

TEST_F(CursafwezighedenTest, TheLinkShowsTheMomentsOfTheClassUnitWithTheirAbsences)
{
    auto* scherm = Open(cVrijeCursist);
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->Caption(), S("CVO Afwezigheden per curriculum"));
    EXPECT_EQ(scherm->TabCaption(), S("Afwezigheden per curriculum"));
    EXPECT_EQ(scherm->Group(), S("CVO"));
    const QTableWidget* grid = scherm->Grid();
    QStringList koppen;
    for (int kolom = 0; kolom < grid->columnCount(); ++kolom)
        koppen << grid->horizontalHeaderItem(kolom)->text();
    EXPECT_EQ(koppen, (QStringList{S("Lesmoment"), S("Datum/tijd"), S("Code afwezigheid")}));
    EXPECT_EQ(Kolom(grid, 0), (QStringList{S("1"), S("2"), S("3 (Vervalt:X)"), S("4"), S("5"), S("6")}));
    EXPECT_EQ(Kolom(grid, 1).mid(0, 2),
              (QStringList{S("05/02/2027: 18:30 - 21:30"), S("12/02/2027: 18:30 - 21:30")}));
    EXPECT_EQ(Kolom(grid, 2), (QStringList{S("A"), S(""), S(""), S(""), S("Z"), S("")}));
    EXPECT_EQ(scherm->Afwezigheden()->Count(), 2);
    ASSERT_EQ(scherm->VrijeAfwezigheden()->Count(), 1);
    EXPECT_EQ(scherm->VrijeAfwezigheden()->GetVrijeAfwezigheid(0)->Moment()->FieldName(), S("CF_MOMENT2"));
    EXPECT_FALSE(scherm->UpdateKnop()->isHidden());
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(CursafwezighedenTest, AClassUnitWithoutMomentsShowsOneEmptyRowAndIgnoresKeys)
{
    auto* scherm = Open(cWachtlijst);
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->Grid()->rowCount(), 1);
    EXPECT_EQ(Kolom(scherm->Grid(), 0), QStringList{S("")});
    Typ(scherm, 0, S("A"));
    EXPECT_EQ(scherm->CDSAfwezigheden()->RecordCount(), 0);
    ASSERT_TRUE(scherm->CloseForm());
    EXPECT_EQ(Rijen(cWachtlijst), QStringList());
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(CursafwezighedenTest, WithoutAClassUnitFieldInTheMastersTheScreenRefusesToOpen)
{
    TQumoForm* form = nullptr;
    Qumodlg::RunAction([&] { form = Mgrdock::NewQumoForm(nullptr, S("TBrowseCursInstellingForm")); });
    auto* instellingen = dynamic_cast<TQumoDBForm*>(form);
    ASSERT_NE(instellingen, nullptr);
    Qumodlg::RunAction([&] {
        Mgrdock::NewQumoForm(instellingen, S("TCurriculumAfwezighedenForm"), instellingen->MainDataSource());
    });
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Kan veld CU_KLASEENHEID_FK niet vinden.")});
}

TEST_F(CursafwezighedenTest, SlotsThatDoNotMatchTheMomentsAreRefusedOnOpening)
{
    const struct
    {
        const char* Rij;
        const char* Fout;
    } cases[] = {
        // A second row naming the first lesson again.
        {"(96702, 95701, 2, 1, 1, 'B')", "Lesmoment 1 heeft meerdere afwezigheden gekregen (B en A)"},
        // A lesson the class unit does not have.
        {"(96702, 95701, 2, 1, 9, 'q')", "Lesmoment 9 voor afwezigheidscode q bestaat niet (meer)."},
    };
    for (const auto& c : cases) {
        Exec(S("DELETE FROM CURRICULUMAFWEZIG WHERE CF_ID = 96702"));
        Exec(S("INSERT INTO CURRICULUMAFWEZIG (CF_ID, CF_CURRICULUM_FK, CF_VOLGORDE, CF_AANTAL, CF_MOMENT1, CF_CODE1) "
               "VALUES ") + S(c.Rij));
        FDialogs.Clear();
        auto* scherm = Open(cVrijeCursist);
        ASSERT_NE(scherm, nullptr);
        EXPECT_EQ(FDialogs.Texts(), QStringList{S(c.Fout)}) << c.Rij;
        // Nothing is shown, so nothing can be typed on it.
        EXPECT_EQ(scherm->Grid()->rowCount(), 0) << c.Rij;
        Typ(scherm, 0, S("A"));
        EXPECT_EQ(scherm->CDSAfwezigheden()->ChangeCount(), 0) << c.Rij;
        SluitAlles();
    }
}

// --- typing ------------------------------------------------------------------------------------

TEST_F(CursafwezighedenTest, ElevenLettersFillARowOfTenAndASecondRowKeepingTheCaseTyped)
{
    Lesmomenten({-80, -73, -66, -59, -52, -45, -38, -31, -24, -17, -10});
    auto* scherm = Open(cWachtlijst);
    ASSERT_NE(scherm, nullptr);
    ASSERT_EQ(scherm->Grid()->rowCount(), 11);
    const QString letters = S("ABCDEFGHIJk");
    for (int row = 0; row < letters.size(); ++row)
        Typ(scherm, row, letters.mid(row, 1));
    // Not a letter: nothing happens.
    Typ(scherm, 0, S("5"));
    EXPECT_EQ(Kolom(scherm->Grid(), 2), (QStringList{S("A"), S("B"), S("C"), S("D"), S("E"), S("F"), S("G"), S("H"),
                                                     S("I"), S("J"), S("k")}));
    // Held on the client until the rows close.
    EXPECT_EQ(Rijen(cWachtlijst), QStringList());
    ASSERT_TRUE(scherm->CloseForm());
    EXPECT_EQ(Rijen(cWachtlijst),
              (QStringList{S("1/10:1=A,2=B,3=C,4=D,5=E,6=F,7=G,8=H,9=I,10=J"), S("2/1:11=k")}));
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(CursafwezighedenTest, AFreedTenthSlotIsSlotTenByItsFieldName)
{
    Lesmomenten({-80, -73, -66, -59, -52, -45, -38, -31, -24, -17, -10});
    QString kolommen;
    QString waarden;
    for (int slot = 1; slot <= 10; ++slot) {
        kolommen += S(", CF_MOMENT%1, CF_CODE%1").arg(slot);
        waarden += slot < 10 ? S(", %1, 'A'").arg(slot) : S(", -1, ' '");
    }
    Exec(S("INSERT INTO CURRICULUMAFWEZIG (CF_ID, CF_CURRICULUM_FK, CF_VOLGORDE, CF_AANTAL%1) VALUES (96703, %2, 1, 10%3)")
             .arg(kolommen)
             .arg(cWachtlijst)
             .arg(waarden));
    auto* scherm = Open(cWachtlijst);
    ASSERT_NE(scherm, nullptr);
    Typ(scherm, 10, S("M"));
    ASSERT_EQ(scherm->Afwezigheden()->Count(), 10);
    EXPECT_EQ(scherm->Afwezigheden()->getAfwezigheid(9)->Nummer(), 10);
    ASSERT_TRUE(scherm->CloseForm());
    EXPECT_EQ(Rijen(cWachtlijst), QStringList{S("1/10:1=A,2=A,3=A,4=A,5=A,6=A,7=A,8=A,9=A,11=M")});
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(CursafwezighedenTest, ALetterOnAnAbsenceChangesItsCode)
{
    auto* scherm = Open(cVrijeCursist);
    ASSERT_NE(scherm, nullptr);
    Typ(scherm, 4, S("b"));
    EXPECT_EQ(Kolom(scherm->Grid(), 2), (QStringList{S("A"), S(""), S(""), S(""), S("b"), S("")}));
    ASSERT_TRUE(scherm->CloseForm());
    EXPECT_EQ(Rijen(cVrijeCursist), QStringList{S("1/3:1=A,-1= ,5=b")});
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(CursafwezighedenTest, EscBlanksOneOfSeveralAbsencesAndTheNextLetterReusesAFreeSlot)
{
    auto* scherm = Open(cVrijeCursist);
    ASSERT_NE(scherm, nullptr);
    Typ(scherm, 0, S("Esc"));
    EXPECT_EQ(Kolom(scherm->Grid(), 2), (QStringList{S(""), S(""), S(""), S(""), S("Z"), S("")}));
    ASSERT_EQ(scherm->VrijeAfwezigheden()->Count(), 2);
    // The free slot found on opening comes first, then the one freed.
    Typ(scherm, 3, S("P"));
    Typ(scherm, 5, S("Q"));
    // Esc on a moment without an absence does nothing.
    Typ(scherm, 1, S("Esc"));
    EXPECT_EQ(Kolom(scherm->Grid(), 2), (QStringList{S(""), S(""), S(""), S("P"), S("Z"), S("Q")}));
    EXPECT_EQ(scherm->VrijeAfwezigheden()->Count(), 0);
    ASSERT_TRUE(scherm->CloseForm());
    EXPECT_EQ(Rijen(cVrijeCursist), QStringList{S("1/3:6=Q,4=P,5=Z")});
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(CursafwezighedenTest, DeletingTheLastAbsenceOfARowDeletesTheRowAndItsFreeSlots)
{
    auto* scherm = Open(cVrijeCursist);
    ASSERT_NE(scherm, nullptr);
    Typ(scherm, 0, S("Esc"));
    Typ(scherm, 4, S("Esc"));
    EXPECT_EQ(scherm->CDSAfwezigheden()->RecordCount(), 0);
    EXPECT_EQ(scherm->VrijeAfwezigheden()->Count(), 0);
    // The next absence opens a new first row.
    Typ(scherm, 1, S("C"));
    ASSERT_TRUE(scherm->CloseForm());
    EXPECT_EQ(Rijen(cVrijeCursist), QStringList{S("1/1:2=C")});
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM CURRICULUMAFWEZIG WHERE CF_ID = 96701")).toInt(), 0);
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(CursafwezighedenTest, TheRowsAreSavedWhenTheMasterMovesToAnotherCurriculum)
{
    auto* scherm = Open(cVrijeCursist);
    ASSERT_NE(scherm, nullptr);
    Typ(scherm, 1, S("D"));
    EXPECT_EQ(Rijen(cVrijeCursist), QStringList{S("1/3:1=A,-1= ,5=Z")});
    ASSERT_TRUE(FCurricula->CDSCurricula()->Locate(S("CU_ID"), cWachtlijst));
    EXPECT_EQ(Rijen(cVrijeCursist), QStringList{S("1/3:1=A,2=D,5=Z")});
    // Now on the other curriculum.
    EXPECT_EQ(scherm->CDSAfwezigheden()->ParamByName(S("CU_ID"))->Value().toInt(), cWachtlijst);
    EXPECT_EQ(scherm->Grid()->rowCount(), 1);
    // And back: the moments of the first class unit again, with the letter.
    ASSERT_TRUE(FCurricula->CDSCurricula()->Locate(S("CU_ID"), cVrijeCursist));
    EXPECT_EQ(Kolom(scherm->Grid(), 2), (QStringList{S("A"), S("D"), S(""), S(""), S("Z"), S("")}));
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(CursafwezighedenTest, ReadOnlyTheButtonIsHiddenAndTypingDoesNothing)
{
    auto* scherm = Open(cVrijeCursist, true);
    ASSERT_NE(scherm, nullptr);
    EXPECT_TRUE(scherm->ReadOnly());
    EXPECT_TRUE(scherm->UpdateKnop()->isHidden());
    Typ(scherm, 1, S("D"));
    Typ(scherm, 0, S("Esc"));
    EXPECT_EQ(Kolom(scherm->Grid(), 2), (QStringList{S("A"), S(""), S(""), S(""), S("Z"), S("")}));
    EXPECT_EQ(scherm->CDSAfwezigheden()->ChangeCount(), 0);
    ASSERT_TRUE(scherm->CloseForm());
    EXPECT_EQ(Rijen(cVrijeCursist), QStringList{S("1/3:1=A,-1= ,5=Z")});
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

// --- Zerozu and M@trix ---------------------------------------------------------------------------

TEST_F(CursafwezighedenTest, TheUpdateSendsTheLastLessonDateOrTodayAndTheServerRecordsTheAbsences)
{
    const struct
    {
        const char* Naam;
        QList<int> Dagen;
        int Verwacht; // days from today of the date sent
    } cases[] = {
        {"a last lesson next month", {-14, 30}, 30},
        {"every lesson past", {-30, -7}, 0},
    };
    for (const auto& c : cases) {
        Exec(S("DELETE FROM KLASEENHEDENLESMOMENTEN WHERE KM_KLASEENHEID_FK = %1").arg(cKlaseenheidWachtlijst));
        Exec(S("DELETE FROM CURRICULUMAFWEZIG WHERE CF_CURRICULUM_FK = %1").arg(cWachtlijst));
        Lesmomenten(c.Dagen);
        FJobs.clear();
        auto* scherm = Open(cWachtlijst);
        ASSERT_NE(scherm, nullptr) << c.Naam;
        const QDate verwacht = QDate::currentDate().addDays(c.Verwacht);
        EXPECT_EQ(scherm->Meldingsdatum(), verwacht) << c.Naam;
        // Typed and not saved yet: the server counts it all the same.
        Typ(scherm, 0, S("A"));
        Typ(scherm, 1, S("b"));
        scherm->UpdateKnop()->click();
        EXPECT_EQ(FJobs, QStringList{S("0:%1,2,7,%2").arg(cWachtlijst).arg(verwacht.toString(Qt::ISODate))}) << c.Naam;
        EXPECT_EQ(Rows(S("SELECT CU_AANTALAFWEZIGHEDEN, CU_LAATSTEMELDINGAFWEZIGHEDEN FROM CURRICULUM WHERE CU_ID = %1")
                           .arg(cWachtlijst)),
                  QStringList{S("2|") + verwacht.toString(Qt::ISODate)})
            << c.Naam;
        EXPECT_EQ(Rows(S("SELECT CM_WAARDE2, CM_WAARDE3, CM_DATUM, CM_AANTAL, CM_VERANDERDDOOR FROM "
                         "CURRICULUMAFWEZIGMELDING WHERE CM_CURRICULUM_FK = %1 ORDER BY CM_ID DESC")
                       .arg(cWachtlijst))
                      .value(0),
                  S("2|7|%1|2|%2").arg(verwacht.toString(Qt::ISODate), TTestServer::AdminName))
            << c.Naam;
        SluitAlles();
    }
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(CursafwezighedenTest, TheJobRefusesAnUnknownCurriculumAndAUserWithoutTheRight)
{
    const int job = Cursafwezighedenjobs::JobVerwerkenAfwezigheden;
    const QVariantList data{99999, 2, 7, QDateTime(QDate(2027, 3, 12), QTime(0, 0))};
    try {
        FServer.Session()->ExecuteJob(job, 0, data);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), S("Serverjob 169: curriculum 99999 bestaat niet"));
    }
    FServer.CreateUser(S("lezer"), {{S("TCurriculumAfwezighedenForm"), 1}});
    auto verbinding = FServer.Login(S("lezer"));
    const QVariantList eigen{cVrijeCursist, 2, 7, QDateTime(QDate(2027, 3, 12), QTime(0, 0))};
    EXPECT_THROW(Serverjobs::ExecuteJob(*verbinding, job, 0, eigen), std::exception);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM CURRICULUMAFWEZIGMELDING")).toInt(), 0);
}

} // namespace
