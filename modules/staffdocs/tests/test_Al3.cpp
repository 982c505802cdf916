// The hour-package statement AL3 of De Zonnebloem opened from the list of
// its documents: the grid's sum chain per column, the annex ratio, the
// grade totals from the hours (and as a table of the rules), the detail
// print that job 82 prepares under one job id, the staff filter of the
// details, and deleting the statement with its document.

#include "Frmal3.h"
#include "Frmdocoverzicht.h"
#include "rtl/Literal.h"
#include "staff/Al3regels.h"

#include "Embeddedserver.h"
#include "Moduletest.h"
#include "widgets/Mainform.h"
#include "Pdftext.h"
#include "Qtprint.h"
#include "Typing.h"
#include "db/Qumoclientdataset.h"
#include "staffdocs/Psdocumentjobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"

#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

constexpr int Zonnebloem = 1;
constexpr int Katrien = 1;
constexpr int Bart = 2;
// The document's DC_ID. The queries below use the same number as AL3_ID, which is a key of another
// table.
constexpr int AL3Document = 178001;

// The cases fix how loosely codes are read (" 3 " with "bso" counts as grade 3 BSO) and which
// pairs have no total. ASBO gives the same total for grades 2 and 5, while H accepts NVT or an
// empty form but not ASO.
TEST(Al3regelsTest, TheGradeAndFormOfAnHourGiveItsTotal)
{
    using namespace Al3regels;
    const struct
    {
        const char* Graad;
        const char* Vorm;
        const char* Totaal; // empty: none
    } gevallen[] = {
        {"1", "ASO", "AL3_TOTAALG1"},   {"1", "", "AL3_TOTAALG1"},     {"1", "NVT", ""},
        {"2", "TSO", "AL3_TOTAALTSO2"}, {"2", "", ""},                 {"2", "ASBO", "AL3_TOTAALASOB"},
        {" 3 ", "bso", "AL3_TOTAALBSO3"}, {"4", "KSO", "AL3_TOTAALG4"}, {"4", "NVT", ""},
        {"H", "NVT", "AL3_TOTAALGH"},   {"H", "", "AL3_TOTAALGH"},     {"H", "ASO", ""},
        {"5", "ASBO", "AL3_TOTAALASOB"}, {"X", "ASO", ""},             {"", "", ""},
    };
    for (const auto& geval : gevallen) {
        // GraadTotaal counts from 1 and uses 0 for no total, hence the minus one when the result
        // indexes the field list.
        const int totaal = GraadTotaal(GraadNummer(S(geval.Graad)), VormNummer(S(geval.Vorm)));
        EXPECT_EQ(totaal == 0 ? QString() : TotaalVelden().at(totaal - 1), S(geval.Totaal))
            << geval.Graad << "/" << geval.Vorm;
    }
}

// The first three numbers of a detail are the function, grade and form, followed by the subject
// code and the hours.
TEST(Al3regelsTest, TeachersCountForReligionOnlyWhenTheirHoursReachAGradeTotal)
{
    using namespace Al3regels;
    const QList<TDetail> details = {
        {1, 1, 1, S("00000100"), Currency(12)}, // first grade ASO
        {4, 2, 2, QString(), Currency(4)},      // religion teacher, TSO 2
        {6, 5, 1, QString(), Currency(7)},      // religion teacher, H with ASO: nowhere
        {2, 3, 4, S("00000187"), Currency(5)},  // the religion subject
        {0, 1, 1, QString(), Currency(3)},      // no teacher function, whatever its grade
    };
    const TTotalen totalen = Bereken(details);
    // Stays 12 and not 15: the last detail has the same grade and form, but its 3 hours belong to
    // no teacher function.
    EXPECT_EQ(totalen.Graad.at(0), Currency(12));
    EXPECT_EQ(totalen.Graad.at(2), Currency(4));
    EXPECT_EQ(totalen.Graad.at(8), Currency(5));
    EXPECT_EQ(totalen.Graad.at(11), Currency());
    // The 4 hours of the religion teacher plus the 5 of the religion subject. The 7 hours of H
    // with ASO reach no grade total, so they are missing both here and in the total without
    // religion.
    EXPECT_EQ(totalen.Godsdienst, Currency(9));
    EXPECT_EQ(totalen.GeenGodsdienst, Currency(12));
    EXPECT_EQ(totalen.NietLeraar, Currency(3));
    // SomRij names the row that a row is added into, so the calls follow the chain 12, 13, 14; 0
    // ends it at row 16.
    EXPECT_EQ(SomRij(5), 8);
    EXPECT_EQ(SomRij(12), 13);
    EXPECT_EQ(SomRij(13), 14);
    EXPECT_EQ(SomRij(15), 16);
    EXPECT_EQ(SomRij(16), 0);
    // A package of 0.4 rounds to zero and gives no ratio at all; 50 on a package of 200 is 25
    // percent.
    EXPECT_FALSE(Aandeel(0.4, 10).has_value());
    EXPECT_DOUBLE_EQ(*Aandeel(200, 50), 25.0);
}

// Runs the screen against the embedded server with the job of the detail print wrapped, so a test
// can see with which values and under which id the job was run and cleaned.
class Al3Test : public TModuleTest
{
protected:
    Al3Test() : TModuleTest("Al3Test") {}

    void PrepareServer() override
    {
        // The real handlers have to be registered first, because the next line fetches one of them
        // to wrap it.
        Psdocumentjobs::RegisterPsdocumentJobs(FServer.Server());
        TServerJobHandler handler = FServer.Server().JobHandler(Psdocumentjobs::JobAL3);
        // Copied out before Execute is replaced, so that the wrapper still has the real job to
        // call.
        const auto execute = handler.Execute;
        handler.Execute = [this, execute](TEmbeddedSession& session, int jobID, const QVariant& data) {
            QStringList values;
            // A value that is not set is written as "-" and a date in ISO form, so a whole run
            // compares as one string.
            for (const QVariant& v : data.toList())
                values << (!v.isValid() ? S("-") : v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate)
                                                                                    : v.toString());
            FRuns << S("%1:").arg(jobID) + values.join(u',');
            // The real job still runs, since the print test reads the rows it makes.
            return execute(session, jobID, data);
        };
        // Cleaning is only recorded here and removes no rows. Null data is written as "null" to
        // tell it from a value such as -1.
        handler.Clean = [this](TEmbeddedSession&, int jobID, const QVariant& data) {
            FCleans << S("%1:%2").arg(jobID).arg(data.isNull() ? S("null") : data.toString());
        };
        FServer.Server().RegisterJobHandler(Psdocumentjobs::JobAL3, std::move(handler));
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("staffdocs");
        // The department's grade and form codes and the eight teacher
        // functions, which the demo school leaves to the import, and the
        // demo statement's hours by them.
        Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES "
               "(178901, 'KGGR', '1', 'Eerste graad'), (178902, 'KGGR', '2', 'Tweede graad'), "
               "(178903, 'KGGR', '3', 'Derde graad'), (178904, 'KGGR', '4', 'Vierde graad'), "
               "(178905, 'KGGR', 'H', 'Hoger'), (178911, 'ONDV', 'ASO', 'ASO'), (178912, 'ONDV', 'TSO', 'TSO'), "
               "(178913, 'ONDV', 'KSO', 'KSO'), (178914, 'ONDV', 'BSO', 'BSO'), (178915, 'ONDV', 'ASBO', 'ASBO'), "
               "(178916, 'ONDV', 'NVT', 'NVT')"));
        // Function n gets id 178900 + n, so the updates below can name a function by its id:
        // 178904 is function 4.
        for (int n = 1; n <= 8; ++n)
            Exec(S("INSERT INTO AMBT (AM_ID, AM_CODE, AM_RECORDTYPE, AM_OMSCHRIJVING) VALUES (%1, '%2', 'O', 'Ambt %3')")
                     .arg(178900 + n)
                     .arg(Al3regels::AmbtCode(n))
                     .arg(n));
        // First grade ASO with function 1, an ordinary teacher.
        Exec(S("UPDATE AL3DETAIL SET AL3D_GRAAD_FKP = 178901, AL3D_ONDERWIJSVORM_FKP = 178911, AL3D_AMBT_FK = 178901 "
               "WHERE AL3D_ID = 178001"));
        // Second grade TSO with function 4, which the rules count as a religion teacher.
        Exec(S("UPDATE AL3DETAIL SET AL3D_GRAAD_FKP = 178902, AL3D_ONDERWIJSVORM_FKP = 178912, AL3D_AMBT_FK = 178904 "
               "WHERE AL3D_ID = 178002"));
        // Third grade BSO with function 2, a teacher whose hours count as religion only through
        // the subject.
        Exec(S("UPDATE AL3DETAIL SET AL3D_GRAAD_FKP = 178903, AL3D_ONDERWIJSVORM_FKP = 178914, AL3D_AMBT_FK = 178902 "
               "WHERE AL3D_ID = 178003"));
        // Gets a grade and form but no function, and its hours are expected under the total of
        // those who do not teach.
        Exec(S("UPDATE AL3DETAIL SET AL3D_GRAAD_FKP = 178903, AL3D_ONDERWIJSVORM_FKP = 178914 WHERE AL3D_ID = 178004"));
    }

    // The statement through the list of De Zonnebloem's documents, "Details".
    TAL3Form* Open()
    {
        // The entry opens the list under its institution list, which
        // comes to the front.
        if (!FMain) {
            // Built on the first call only; a later call in the same test reuses the window and
            // its menu.
            FMain = std::make_unique<TQumoMainForm>();
            FMain->SetConnection(FServer.Connection());
            FMain->ConstructMenu(FormManager().CreateMenuItems());
        }
        QAction* entry = FMain->FindScreenAction(TDocumentenPerInstellingForm::StaticClassName());
        // An expectation with a return, here and below, because the ASSERT macros of GoogleTest
        // only work in functions that return void. Callers therefore have to check the result for
        // null.
        EXPECT_NE(entry, nullptr);
        if (!entry)
            return nullptr;
        entry->trigger();
        TDocumentenPerInstellingForm* lijst = nullptr;
        for (TQumoForm* form : FormManager().OpenForms())
            if (auto* found = dynamic_cast<TDocumentenPerInstellingForm*>(form))
                lijst = found;
        EXPECT_NE(lijst, nullptr);
        if (!lijst)
            return nullptr;
        auto* instellingen = dynamic_cast<TQumoDBForm*>(lijst->GetMasterBrowserForm());
        // The institution is chosen first, so that the document is then looked up among the
        // documents of that school.
        EXPECT_TRUE(instellingen && instellingen->MainDataSet()->Locate(S("IS_ID"), Zonnebloem));
        EXPECT_TRUE(lijst->CDSDocumenten->Locate(S("DC_ID"), AL3Document));
        // The link opens the current row of the list, which is why the document had to be located
        // before.
        auto* al3 = dynamic_cast<TAL3Form*>(lijst->OpenFormLink(S("Details")));
        EXPECT_NE(al3, nullptr);
        return al3;
    }

    static void Typ(QWidget* form, const QString& field, const char* text)
    {
        auto* edit = form->findChild<QLineEdit*>(field);
        // A failure here only leaves this helper; the test itself goes on with its next step.
        ASSERT_NE(edit, nullptr) << field.toStdString();
        Typing::Type(edit, S(text));
    }

    static double Cel(TAL3Form* al3, int row, int column)
    {
        return al3->CDSAL3->FieldByName(Al3regels::CelVeld(row, column))->AsFloat();
    }

    QStringList FRuns;
    QStringList FCleans;
};

TEST_F(Al3Test, TheSumsFollowTheRowsTheyAddUpInTheirOwnColumn)
{
    auto* al3 = Open();
    ASSERT_NE(al3, nullptr);
    EXPECT_EQ(al3->Caption(), S("PS Document AL3"));
    EXPECT_DOUBLE_EQ(Cel(al3, 3, 1), 100);
    ASSERT_TRUE(al3->EditRecord());
    // Row 15 is typed before row 4, so the balance has to follow a later change of the sum as
    // well.
    Typ(al3, S("AL3_R15K1"), "105");
    Typ(al3, S("AL3_R4K1"), "10");
    EXPECT_DOUBLE_EQ(Cel(al3, 8, 1), 10);
    // The 100 already in row 3 plus the 10 typed in row 4, which arrives through row 8.
    EXPECT_DOUBLE_EQ(Cel(al3, 14, 1), 110);
    // The 110 of row 14 less the 105 of row 15.
    EXPECT_DOUBLE_EQ(Cel(al3, 16, 1), 5);
    // Typing in column 1 must not even write a zero in the sums of column 2, hence the test on
    // null.
    for (int row : {8, 13, 14, 16})
        EXPECT_TRUE(al3->CDSAL3->FieldByName(Al3regels::CelVeld(row, 2))->IsNull()) << row;
    Typ(al3, S("AL3_R10K2"), "20");
    EXPECT_DOUBLE_EQ(Cel(al3, 13, 2), 20);
    // The 20 typed here comes on top of the 40 the column already held.
    EXPECT_DOUBLE_EQ(Cel(al3, 14, 2), 60);
    EXPECT_DOUBLE_EQ(Cel(al3, 16, 1), 5);

    // The annex ratio only when the package rounds to something.
    Typ(al3, S("AL3_BIJLAGE4"), "7");
    // There is no package yet, so the 7 typed by hand has to stay; the next entry, 200, makes the
    // ratio 50 / 200, or 25 percent.
    Typ(al3, S("AL3_BIJLAGE3"), "50");
    EXPECT_DOUBLE_EQ(al3->CDSAL3->FieldByName(S("AL3_BIJLAGE4"))->AsFloat(), 7);
    Typ(al3, S("AL3_BIJLAGE2"), "200");
    EXPECT_DOUBLE_EQ(al3->CDSAL3->FieldByName(S("AL3_BIJLAGE4"))->AsFloat(), 25);

    // An emptied director is stored as null.
    Typ(al3, S("AL3_DIRECTEUR"), "");
    ASSERT_TRUE(al3->PostRecord());
    // Amounts are stored in ten-thousandths, so 50000 is the balance of 5 and 600000 the sum of
    // 60.
    EXPECT_EQ(Rows(S("SELECT AL3_R16K1, AL3_R14K2, COALESCE(AL3_DIRECTEUR, 'null') FROM AL3 WHERE AL3_ID = 178001")),
              QStringList{S("50000|600000|null")});
    // The text is read inside the lambda because the temporary folder, and the file with it, is
    // gone when it returns.
    const QString pdf = [al3] {
        QTemporaryDir dir;
        al3->ReportExport(S("Voorblad AL3"), S("PDF"), dir.filePath(S("al3.pdf")), false);
        return Pdftext::Text(dir.filePath(S("al3.pdf")));
    }();
    EXPECT_TRUE(pdf.contains(S("BAZ 012345 De Zonnebloem"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(S("Saldobepaling: 5"))) << pdf.toStdString();
}

TEST_F(Al3Test, RecalculatingCountsTheHoursPerGradeAndFunction)
{
    auto* al3 = Open();
    ASSERT_NE(al3, nullptr);
    EXPECT_TRUE(al3->BHerberekenen->isEnabled());
    al3->BHerberekenen->click();
    // The hours are 12, 4, 10 and 3. The 4 of the religion teacher make up the religion total, 12
    // + 10 = 22 the teachers without religion, and the 3 those who do not teach.
    EXPECT_EQ(Rows(S("SELECT AL3_TOTAALG1, AL3_TOTAALTSO2, AL3_TOTAALBSO3, AL3_TOTAALGH, AL3_TOTAALGODSDIENST, "
                     "AL3_TOTAALLERAARGEENGODSDIENST, AL3_TOTAALNIETLERAAR FROM AL3 WHERE AL3_ID = 178001")),
              QStringList{S("120000|40000|100000|0|40000|220000|30000")});
    QTemporaryDir dir;
    al3->ReportExport(S("Graadtotalen"), S("PDF"), dir.filePath(S("g.pdf")), false);
    const QString pdf = Pdftext::Text(dir.filePath(S("g.pdf")));
    EXPECT_TRUE(pdf.contains(S("TSO 2: 4"))) << pdf.toStdString();

    // A function missing: nothing is changed.
    Exec(S("UPDATE AL3DETAIL SET AL3D_UREN = 990000"));
    // The hours were raised to 99 just before, so a recalculation that went through would show in
    // the totals. Function 5 is used by none of the functions given in SetUp, yet its absence has
    // to stop the whole calculation.
    Exec(S("UPDATE AMBT SET AM_CODE = 'X0000005' WHERE AM_CODE = '00000005'"));
    // Closed because an open dataset keeps the rows it has read and would still know the old code.
    // The details are reopened for the same reason, to pick up the 99 hours.
    al3->CDSAmbt->Close();
    al3->CDSDetail->Close();
    al3->CDSDetail->Open();
    al3->BHerberekenen->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Interne fout: Kon ID van ambt 00000005 niet bepalen."));
    FDialogs.Clear();
    // Still the 12 hours of the first recalculation, so nothing was written before the error.
    EXPECT_EQ(Value(S("SELECT AL3_TOTAALG1 FROM AL3 WHERE AL3_ID = 178001")).toInt(), 120000);
}

TEST_F(Al3Test, TheDetailsFollowTheChosenStaffMemberAndANewOneIsHis)
{
    auto* al3 = Open();
    ASSERT_NE(al3, nullptr);
    // Changing to this tab has to open the staff list; the next line checks that.
    al3->PCAL3->setCurrentIndex(1);
    ASSERT_TRUE(al3->CDSPersoneel->Active());
    ASSERT_TRUE(al3->CDSPersoneel->Locate(S("AL3D_PERSONEEL_FK"), Bart));
    EXPECT_EQ(al3->CDSDetail->RecordCount(), 2);
    ASSERT_TRUE(al3->CDSPersoneel->Locate(S("AL3D_PERSONEEL_FK"), Katrien));
    EXPECT_EQ(al3->CDSDetail->RecordCount(), 2);
    // Katrien is the current staff member, so the new detail must get her id without anyone
    // filling it in.
    al3->BNieuwDetail->click();
    Typ(al3, S("AL3D_UREN"), "2");
    al3->BDetailBewaren->click();
    // Looked up by its hours, the 2 typed above, which no other detail has. Its totals must be 0
    // and not null.
    EXPECT_EQ(Rows(S("SELECT AL3D_PERSONEEL_FK, AL3D_UREN, AL3D_TOTAAL, AL3D_TOTAALAMBT FROM AL3DETAIL "
                     "WHERE AL3D_AL3_FK = 178001 AND AL3D_UREN = 20000")),
              QStringList{S("1|20000|0|0")});
    EXPECT_EQ(al3->CDSDetail->RecordCount(), 3);
}

TEST_F(Al3Test, TheDetailPrintIsPreparedUnderOneJobIDCleanedBeforeEachRunAndOnClose)
{
    auto* al3 = Open();
    ASSERT_NE(al3, nullptr);
    al3->BAfdrukSamenstellen->click();
    // The id exists only once the first print has been prepared, and every later run has to keep
    // it.
    const int job = al3->JobID();
    ASSERT_GT(job, 0);
    // One run with exactly these values; the dashes are values that were not set.
    EXPECT_EQ(FRuns, QStringList{S("%1:-1,178001,8,-1,2026-10-01,-,true,-").arg(job)});
    al3->PCAL3->setCurrentIndex(3);
    al3->BAfdrukSamenstellen->click();
    // Exactly one cleaning after two runs: the first run had nothing to clean, the second cleans
    // the same job with null data.
    EXPECT_EQ(FCleans, QStringList{S("%1:null").arg(job)});
    EXPECT_EQ(FRuns.size(), 2);
    EXPECT_EQ(al3->JobID(), job);
    ASSERT_TRUE(al3->CDSPrint->Active());
    // One row for each of the four details of the statement, of both staff members.
    EXPECT_EQ(al3->CDSPrint->RecordCount(), 4);
    ASSERT_TRUE(al3->CDSPrint->Locate(S("J_FLOAT1"), 12.0));
    EXPECT_EQ(al3->CDSPrint->FieldByName(S("J_TEXT2"))->AsString(), S("Katrien"));
    EXPECT_TRUE(al3->CDSPrint->FieldByName(S("4degraad"))->IsNull());
    ASSERT_TRUE(al3->CDSPrint->Locate(S("J_CURRENCY4"), 10.0));
    EXPECT_EQ(al3->CDSPrint->FieldByName(S("J_INTEGER1"))->AsInteger(), Bart);
    // The fourth grade and H are read from their integers.
    Exec(S("UPDATE JOBDATA SET J_INTEGER5 = 25000, J_INTEGER6 = 5000 WHERE J_JOBID = %1").arg(job));
    // Reopened to read the integers just written to the job's rows. They count ten-thousandths, so
    // 25000 becomes 2.5 and 5000 becomes 0.5.
    al3->CDSPrint->Close();
    al3->CDSPrint->Open();
    EXPECT_DOUBLE_EQ(al3->CDSPrint->FieldByName(S("4degraad"))->AsFloat(), 2.5);
    EXPECT_DOUBLE_EQ(al3->CDSPrint->FieldByName(S("graadH"))->AsFloat(), 0.5);
    QTemporaryDir dir;
    al3->ReportExport(S("Details AL3"), S("PDF"), dir.filePath(S("d.pdf")), false);
    const QString pdf = Pdftext::Text(dir.filePath(S("d.pdf")));
    EXPECT_TRUE(pdf.contains(S("Details AL3 (job %1)").arg(job))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(S("Katrien"))) << pdf.toStdString();
    al3->CloseForm();
    // Closing cleans with -1, where a new run cleans with null, so the two can be told apart.
    EXPECT_EQ(FCleans.last(), S("%1:-1").arg(job));
}

TEST_F(Al3Test, DeletingTheStatementDeletesItsDocumentAndClosesTheScreen)
{
    // A QPointer becomes null when the screen is destroyed, so the last check can look at it
    // without touching a deleted object.
    QPointer<TAL3Form> al3 = Open();
    ASSERT_TRUE(al3);
    // The answer has to be ready before the delete, which asks its question during the call.
    FDialogs.ExpectQuestion(mrYes, S("Wil je dit record verwijderen?"));
    al3->DeleteRecord();
    // Handles what the delete has posted to the event queue before the result is looked at.
    QCoreApplication::processEvents();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INSTELLINGDOCUMENT WHERE DC_ID = 178001")).toInt(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM AL3 WHERE AL3_DOCUMENT_FK = 178001")).toInt(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM AL3DETAIL WHERE AL3D_AL3_FK = 178001")).toInt(), 0);
    // Either outcome counts as closed: the screen is already destroyed, or it still exists but is
    // hidden.
    EXPECT_TRUE(!al3 || !al3->isVisible());
}

} // namespace
