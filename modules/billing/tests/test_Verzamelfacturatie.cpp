// Collective invoicing from deliveries on the demo school, driven from its
// menu entry: the proposals when the screen opens, the first number, the
// enabling of "Start verwerking", the period lock, the selective pages and
// the runs that make invoices on the server from the demo deliveries of
// February 2026 in the general delivery book A3; then their output as each
// choice of "Afdruk" makes it, the prints and previews read as text through
// recording devices, the mails through a recording transport and the POM
// run through a recording POM transport.

#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "Adminprefs.h"
#include "invoicing/Frmverzamelsc.h"
#include "jobs/school/Schooljobs.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "net/Massmailer.h"
#include "net/Pomcomm.h"
#include "report/Preparedreport.h"
#include "report/Reportoutput.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Screenmailer.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The prints and previews, kept as their text.
class TAfdrukken : public TReportDevices
{
public:
    // Answers true, so the caller sees a print that succeeded although nothing reaches a printer.
    bool Print(const TPreparedReport& report, const TPrintOptions&) override
    {
        Neem(S("afdruk"), report);
        return true;
    }
    // There is no preview window to return; the kind "scherm" in Soorten is what tells a preview
    // from a print.
    QWidget* Preview(const TPreparedReport& report, QWidget*) override
    {
        Neem(S("scherm"), report);
        return nullptr;
    }
    // A fixed name keeps the tests independent of the printers installed on the machine.
    QString DefaultPrinterName() const override { return S("Testprinter"); }
    QStringList PrinterNames() const override { return {S("Testprinter")}; }

    // Entry i of Soorten and entry i of Teksten describe the same report, because Neem appends to
    // both. A test that clears just one of the lists can no longer pair them by index.
    QStringList Soorten;
    QStringList Teksten;

private:
    // Exports the report to a real PDF and reads its text back, so the tests compare what would
    // stand on the pages and not the data that went into them.
    void Neem(const QString& soort, const TPreparedReport& report)
    {
        // The files are numbered by the texts already kept: p0.pdf, then p1.pdf. After Teksten is
        // cleared the numbering starts again at p0.pdf, which does no harm since the earlier text
        // was read at once.
        const QString file = FDir.filePath(S("p%1.pdf").arg(Teksten.size()));
        Preparedreport::ExportToPDF(report, file);
        Soorten << soort;
        Teksten << Pdftext::Text(file);
    }
    // Removes the folder and its PDF files when the recorder is destroyed.
    QTemporaryDir FDir;
};

// Runs the invoicing screen with the work date, the report devices and the POM transport under the
// control of the test. These three are shared by the whole program, so SetUp and TearDown have to
// leave them as other tests expect them. The usual path is Open, Februari or Run, and then a look
// at Facturen, FDialogs and FAfdrukken.
class VerzamelfacturatieTest : public TModuleTest
{
protected:
    VerzamelfacturatieTest() : TModuleTest("VerzamelfacturatieTest") {}
    void PrepareServer() override { Schooljobs::RegisterSchoolJobs(FServer.Server()); }
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
        // WerkDatum() gives access to the shared value itself, so the old date is kept first.
        // Fixing it on 2 March 2026 makes the proposals of the screen the same on whatever day the
        // tests run.
        FWerkdatum = Adminprefs::WerkDatum();
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
        FVorigeDevices = Reportoutput::Devices();
        // The program now holds the address of a member of this fixture; TearDown must put the
        // former devices back before that member is gone.
        Reportoutput::SetDevices(&FAfdrukken);
    }
    void TearDown() override
    {
        Reportoutput::SetDevices(FVorigeDevices);
        // Done for tests without a transport of their own as well. The recording transport of the
        // POM test has lambdas that refer to local variables of that test, so it may not stay
        // behind.
        TPomComm::SetTransport(TPomTransport::Refusing());
        Adminprefs::WerkDatum() = FWerkdatum;
        TModuleTest::TearDown();
    }

    // Climbs from the screen to the books and from there to the main groups, which it puts on
    // hoofdgroep. The default 0 is the group in which the tests find A3, A5 and A6; group 1
    // proposes L1 and D1. The caller deletes the form, unless it closes it with CloseForm.
    TVerzamelSCForm* Open(int hoofdgroep = 0)
    {
        auto* form = dynamic_cast<TVerzamelSCForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TVerzamelSCForm")));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        form->show();
        auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(boeken, nullptr);
        if (auto* groepen = boeken ? dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm()) : nullptr) {
            EXPECT_TRUE(groepen->MainDataSet()->Locate(S("MG_ID"), hoofdgroep));
        }
        return form;
    }

    // The fields open with proposals, so they are emptied before the typing, which passes through
    // the field like input of a user.
    static void Zet(QLineEdit* edit, const QString& text)
    {
        edit->clear();
        Typing::Type(edit, text);
    }

    // A3 to A5 for the deliveries of February 2026, documents of April (A5
    // is locked up to March).
    static void Februari(TVerzamelSCForm* form)
    {
        ASSERT_TRUE(form->LUVanDetailboek->LookupText(S("A3")));
        ASSERT_TRUE(form->LUNaarDetailboek->LookupText(S("A5")));
        Zet(form->EDJaarVan, S("2026"));
        Zet(form->EDMaandVan, S("2"));
        Zet(form->EDJaarTot, S("2026"));
        Zet(form->EDMaandTot, S("2"));
        // The period of the new documents stands apart from that of the deliveries: deliveries of
        // 2/2026 become invoices stored under 4/2026.
        Zet(form->EDJaar, S("2026"));
        Zet(form->EDMaand, S("4"));
    }

    // Gives one text per invoice of book 8, which is A5, with the columns joined by "|". The order
    // by number makes index 0 the first number of a run. The year keeps the older invoices of the
    // book out, so the list is empty before the first run.
    QStringList Facturen()
    {
        return Rows(S("SELECT CD_DOCUMENT, ID_NAME, CD_YEAR, CD_MONTH, CD_SUMTOTAL, CD_OGM FROM COMMDOC "
                      "WHERE CD_DETAILBOOK_FK = 8 AND CD_YEAR = 2026 ORDER BY CD_DOCUMENT"));
    }

    // With false the settings are saved as they are constructed, without the host and the sender
    // that are filled in here.
    static void MailServer(bool aan = true)
    {
        TSMTPSettings smtp;
        if (aan) {
            smtp.Host = S("smtp.example.be");
            smtp.SenderAddress = S("secretariaat@example.be");
        }
        Screenmailer::SaveSettings(smtp);
    }

    // A run of all four deliveries with this output choice.
    void Run(TVerzamelSCForm* form, int afdruk)
    {
        // The output choice and the expected question have to be in place before the click: the
        // run, its output and its dialogs are finished when click() returns.
        Februari(form);
        form->CBSelectief->setCurrentIndex(1);
        form->CBAfdruk->setCurrentIndex(afdruk);
        FDialogs.ExpectQuestion(mrYes, S("Verder"));
        form->BTStart->click();
    }

    // Counts the rows that a job prepared for printing. Take the job number from the form before
    // the form is closed.
    int PrintRijen(int job) { return Value(S("SELECT COUNT(*) FROM FACTAFDRUK WHERE TN_JOBID = %1").arg(job)).toInt(); }

    QDateTime FWerkdatum;
    TAfdrukken FAfdrukken;
    TReportDevices* FVorigeDevices = nullptr;
};

// The two dates lie on either side of 1 September. On 20 August 2025 the proposal is still 9/2024
// to 8/2025, on 1 September it becomes 9/2025 to 8/2026.
TEST_F(VerzamelfacturatieTest, TheScreenOpensFromItsMenuWithTheSchoolYearsMonthsAndTheFirstBooks)
{
    EXPECT_EQ(FormManager().FindFormDef(S("TVerzamelSCForm"))->MenuPath,
              S("Facturen/creditnota's|Voorbereiding facturen vanuit leveringen"));
    const struct
    {
        QDate Werkdatum;
        const char* JaarVan;
        const char* JaarTot;
    } cases[] = {{QDate(2025, 8, 20), "2024", "2025"}, {QDate(2025, 9, 1), "2025", "2026"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Werkdatum.toString(Qt::ISODate).toStdString());
        // Must come before Open, because the proposals are made when the screen opens.
        Adminprefs::WerkDatum() = QDateTime(c.Werkdatum, QTime(8, 0));
        auto* form = Open(1);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Caption(), S("Fact : Facturen/creditnota's-Voorbereiding facturen vanuit leveringen : verwerking"));
        EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("ToVerzamelSCDbkform"));
        // The four fields are joined into one text, so a single comparison shows the whole period,
        // such as 9/2024-8/2025.
        EXPECT_EQ(form->EDMaandVan->text() + S("/") + form->EDJaarVan->text() + S("-") + form->EDMaandTot->text()
                      + S("/") + form->EDJaarTot->text(),
                  S("9/%1-8/%2").arg(S(c.JaarVan), S(c.JaarTot)));
        // The period and date of the documents follow the work date itself and not the school
        // year: 8/2025 for 20 August 2025.
        EXPECT_EQ(form->EDJaar->text(), QString::number(c.Werkdatum.year()));
        EXPECT_EQ(form->EDMaand->text(), QString::number(c.Werkdatum.month()));
        EXPECT_EQ(form->DEDatum->date(), c.Werkdatum);
        EXPECT_EQ(form->LUVanDetailboek->Text(), S("L1"));
        EXPECT_EQ(form->LUNaarDetailboek->Text(), S("D1"));
        EXPECT_EQ(form->CBSelectief->currentText(), S("Ja"));
        EXPECT_EQ(form->CBVolgorde->currentText(), S("Per groep, per sorteernaam"));
        delete form;
    }
}

// A5 has no invoices in 2024, so the number is the first of the layout, 2024300001. In 2025 the
// highest is 2025300003, which gives 2025300004. No run is needed: the number follows the year
// while it is typed.
TEST_F(VerzamelfacturatieTest, TheFirstNumberIsTheLayoutsFirstOrTheHighestPlusOne)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->LUNaarDetailboek->LookupText(S("A5")));
    const std::pair<const char*, const char*> cases[] = {{"2024", "2024300001"}, {"2025", "2025300004"}};
    for (auto [jaar, nummer] : cases) {
        Zet(form->EDJaar, S(jaar));
        EXPECT_EQ(form->EDEersteDocument->text(), S(nummer)) << jaar;
    }
    delete form;
}

// Start needs two books of the same identification type and, when target groups are in use, equal
// target groups. The message is reserved for two groups that differ: with one of them missing,
// start is disabled without a text.
TEST_F(VerzamelfacturatieTest, StartIsEnabledOnlyForMatchingBooksAndTargetGroups)
{
    Exec(S("INSERT INTO DOELGROEP (GR_ID, GR_CODE, GR_DESCRIPTION, GR_MAINGROUP_FK, GR_TYPE) VALUES "
           "(9001, 'ZZA', 'A', 1, 1), (9002, 'ZZB', 'B', 1, 1)"));
    const struct
    {
        const char* Geval;
        const char* Naar;
        const char* Iden;   // DS_USETARGETGROUPIG
        const char* VanGr;  // DB_TARGETGROUPI_FK of A3
        const char* NaarGr; // of the target book
        bool Aan;
        bool Melding;
    } cases[] = {
        {"same books", "A5", "+", "NULL", "NULL", true, false},
        {"other identification type", "A6", "+", "NULL", "NULL", false, false},
        {"target groups differ and are used", "A5", "+", "9001", "9002", false, true},
        {"one target group missing", "A5", "+", "9001", "NULL", false, false},
        {"target groups differ but are not used", "A5", "-", "9001", "9002", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Geval);
        // Switching off the second kind of target group, here and with the zeros below, leaves the
        // first kind as the one that decides.
        Exec(S("UPDATE FACTDOSSIER SET DS_USETARGETGROUPIG = '%1', DS_USETARGETGROUPAR = '-'").arg(S(c.Iden)));
        Exec(S("UPDATE DETAILBOEK SET DB_TARGETGROUPI_FK = %1, DB_TARGETGROUPA_FK = 0 WHERE DB_ID = 7").arg(S(c.VanGr)));
        // Both target books of the cases get the same value, so the update need not know which of
        // them the case chooses.
        Exec(S("UPDATE DETAILBOEK SET DB_TARGETGROUPI_FK = %1, DB_TARGETGROUPA_FK = 0 WHERE DB_ID IN (8, 9)")
                 .arg(S(c.NaarGr)));
        auto* form = Open();
        ASSERT_NE(form, nullptr);
        Februari(form);
        ASSERT_TRUE(form->LUNaarDetailboek->LookupText(S(c.Naar)));
        EXPECT_EQ(form->AStart->isEnabled(), c.Aan);
        // The button on the groups page has to follow the same rule as the action.
        EXPECT_EQ(form->BTStartGroepen->isEnabled(), c.Aan);
        EXPECT_EQ(form->LBMelding->text(),
                  c.Melding ? S("Selectie detailboeken niet aanvaard : de doelgroepen zijn niet gelijk !") : QString());
        // An empty first number disables it too.
        if (c.Aan) {
            form->EDEersteDocument->clear();
            EXPECT_FALSE(form->AStart->isEnabled());
        }
        delete form;
    }
}

// The demo lock of A5 is replaced by one up to June 2024. November 2023 is refused although 11 is
// above 6, since the year counts first, and July 2024 is the first open month.
TEST_F(VerzamelfacturatieTest, ALockedPeriodRefusesItsMonthAndEverythingBefore)
{
    Exec(S("DELETE FROM DETAILBOEKSLOT WHERE OS_DETAILBOOK_FK = 8"));
    Exec(S("INSERT INTO DETAILBOEKSLOT (OS_ID, OS_DETAILBOOK_FK, OS_TYPE, OS_LASTYEAR, OS_LASTMONTH) "
           "VALUES (9001, 8, 2, 2024, 6)"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Februari(form);
    const struct
    {
        const char* Jaar;
        const char* Maand;
        bool Vergrendeld;
    } cases[] = {{"2024", "6", true}, {"2023", "11", true}, {"2024", "7", false}, {"2026", "4", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Maand) + "/" + c.Jaar);
        // Year and month are both typed before anything is checked, so the state halfway, a new
        // year with the old month, plays no part.
        Zet(form->EDJaar, S(c.Jaar));
        Zet(form->EDMaand, S(c.Maand));
        if (c.Vergrendeld) {
            try {
                // The lock shows in three ways that must agree: this call throws, Vergrendeld()
                // answers true and the start action is disabled.
                form->CheckVergrendeling();
                ADD_FAILURE() << "not refused";
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), S("Deze periode %1/%2 is vergrendeld, er mogen geen nieuwe facturen in aangemaakt "
                                         "worden.\rKies een andere periode.")
                                           .arg(S(c.Maand), S(c.Jaar)));
            }
        } else {
            // No try is needed here: a refusal would throw out of the test and make it fail.
            form->CheckVergrendeling();
        }
        EXPECT_EQ(form->Vergrendeld(), c.Vergrendeld);
        EXPECT_EQ(form->AStart->isEnabled(), !c.Vergrendeld);
    }
    delete form;
}

// Follows one complete run: the data sent to the server, the invoices it made, the links back to
// the deliveries and the new proposal of the screen. A second run then shows that a delivery is
// not invoiced twice.
TEST_F(VerzamelfacturatieTest, ARunOfAllIdentificationsMakesNumberedInvoicesAndProcessesTheDeliveries)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Februari(form);
    form->CBSelectief->setCurrentIndex(1);
    // Without selection the pages for groups and identifications disappear and the criteria are
    // disabled.
    EXPECT_FALSE(form->PCMain->isTabVisible(1));
    EXPECT_FALSE(form->PCMain->isTabVisible(2));
    EXPECT_FALSE(form->LUCriteria->isEnabled());
    EXPECT_EQ(form->EDEersteDocument->text(), S("2026300001"));
    ASSERT_TRUE(form->AStart->isEnabled());
    FDialogs.ExpectQuestion(mrYes, S("Verder"));
    form->BTStart->click();
    // The job reads these values by position: the delivery book at 0, the invoice book at 6, the
    // month of the documents at 9 and the first number at 11.
    const QVariantList& w = form->JobData2();
    // An ASSERT, because at() may not be used beyond the end of the list.
    ASSERT_EQ(w.size(), 24);
    EXPECT_EQ(w.at(0).toInt(), 7);
    EXPECT_EQ(w.at(6).toInt(), 8);
    EXPECT_EQ(w.at(7).toInt(), 5);
    EXPECT_EQ(w.at(11).toLongLong(), 2026300001);
    EXPECT_EQ(w.at(14).toString(), S("L"));
    EXPECT_EQ(w.at(20).toInt(), 1);
    EXPECT_EQ(w.at(21).toInt(), -1);
    EXPECT_EQ(w.at(23).toInt(), 1);
    // Per class group, per sort name: Janssens and Peeters of the first
    // class, then the two of the second.
    const QStringList facturen = Facturen();
    ASSERT_EQ(facturen.size(), 4) << facturen.join(S(" / ")).toStdString() << FDialogs.Texts().join(S(" / ")).toStdString();
    // The amounts are whole numbers in the database. The last column is the document number
    // followed by 71, which is 2026300001 modulo 97: 97 times 20889690 is 2026299930, and 71
    // remains.
    EXPECT_TRUE(facturen.at(0).startsWith(S("2026300001|Janssens|2026|4|450000|202630000171")))
        << facturen.at(0).toStdString();
    EXPECT_TRUE(facturen.at(1).startsWith(S("2026300002|Peeters|2026|4|450000|"))) << facturen.at(1).toStdString();
    EXPECT_TRUE(facturen.at(3).startsWith(S("2026300004|"))) << facturen.at(3).toStdString();
    // A delivery counts as processed when a line refers to it through CDD_COMMDOCUMENT2_FK; the
    // four deliveries of 2026 must have such a line.
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM COMMDOC L WHERE L.CD_DETAILBOOK_FK = 7 AND L.CD_YEAR = 2026 "
                     "AND EXISTS (SELECT 1 FROM COMMDET V WHERE V.CDD_COMMDOCUMENT2_FK = L.CD_ID)")),
              QStringList{S("4")});
    EXPECT_EQ(FDialogs.Last().Text, S("Documenten 2026300001 tot en met 2026300004 zijn nieuw aangemaakt"));
    // The proposal moves on to one past the last number made, ready for a next run.
    EXPECT_EQ(form->EDEersteDocument->text(), S("2026300005"));
    EXPECT_EQ(form->PCMain->currentIndex(), 0);

    // The deliveries are processed: a second run makes nothing and prints
    // nothing.
    const QStringList afdrukken = FAfdrukken.Soorten;
    FDialogs.ExpectQuestion(mrYes, S("Verder"));
    form->BTStart->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Er zijn geen nieuwe documenten aangemaakt"));
    EXPECT_EQ(Facturen().size(), 4);
    EXPECT_EQ(FAfdrukken.Soorten, afdrukken);
    delete form;
}

// Loads the groups, ticks one class, unticks one of its pupils and runs. The choices live in rows
// of the job on the server, so the test follows them there until the screen is closed.
TEST_F(VerzamelfacturatieTest, ASelectiveRunTakesOnlyTheTickedIdentifications)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Februari(form);
    form->PCMain->setCurrentIndex(1);
    ASSERT_TRUE(form->Opladen());
    ASSERT_TRUE(form->CDSGroepen->Active());
    // Position 7 tells the server which step is wanted. It reads 2 after the groups are loaded, 3
    // after a class is ticked and 4 after the tick is taken away again.
    EXPECT_EQ(form->JobData().value(7).toInt(), 2);
    EXPECT_EQ(form->JobData().value(8).toDate(), QDate(1899, 12, 30));
    QStringList groepen;
    // The loop leaves the dataset at its end, so a Locate has to come before the next edit.
    for (form->CDSGroepen->First(); !form->CDSGroepen->Eof(); form->CDSGroepen->Next())
        groepen << form->CDSGroepen->FieldByName(S("IG_CODE"))->AsString();
    ASSERT_GE(groepen.size(), 2);
    EXPECT_EQ(form->LBAantalGroepen->text(), QString::number(groepen.size()));
    // The second class: its pupils appear ticked.
    ASSERT_TRUE(form->CDSGroepen->Locate(S("IG_ID"), 2));
    // Post is the step that counts: it brings in the pupils of the class. A tick is stored as "+"
    // and a cleared one as "-".
    form->CDSGroepen->Edit();
    form->CDSGroepen->FieldByName(S("J_BOOLEAN1"))->SetValue(S("+"));
    form->CDSGroepen->Post();
    EXPECT_EQ(form->JobData().value(7).toInt(), 3);
    form->PCMain->setCurrentIndex(2);
    ASSERT_TRUE(form->CDSIdentificaties->Active());
    // The whole class is listed, also the four pupils without deliveries.
    EXPECT_EQ(form->CDSIdentificaties->RecordCount(), 6);
    EXPECT_EQ(form->LBAantalIdentificaties->text(), S("6"));
    // One of the two with deliveries is left out.
    ASSERT_TRUE(form->CDSIdentificaties->Locate(S("ID_ID"), 8));
    // With 8 unticked, 7 is the one pupil left that has both a tick and a delivery, hence the
    // single invoice below.
    form->CDSIdentificaties->Edit();
    form->CDSIdentificaties->FieldByName(S("J_BOOLEAN1"))->SetValue(S("-"));
    form->CDSIdentificaties->Post();
    FDialogs.ExpectQuestion(mrYes, S("Verder"));
    form->BTStartIdentificaties->click();
    const QStringList facturen = Facturen();
    ASSERT_EQ(facturen.size(), 1) << facturen.join(S(" / ")).toStdString();
    EXPECT_EQ(Rows(S("SELECT ID_ID FROM COMMDOC WHERE CD_DETAILBOOK_FK = 8 AND CD_YEAR = 2026")), QStringList{S("7")});
    // With one document the first and the last number in the message are the same.
    EXPECT_EQ(FDialogs.Last().Text, S("Documenten 2026300001 tot en met 2026300001 zijn nieuw aangemaakt"));
    // Clearing the class takes its pupils out again; closing cleans the rows.
    ASSERT_TRUE(form->CDSGroepen->Locate(S("IG_ID"), 2));
    form->CDSGroepen->Edit();
    form->CDSGroepen->FieldByName(S("J_BOOLEAN1"))->SetValue(S("-"));
    form->CDSGroepen->Post();
    EXPECT_EQ(form->JobData().value(7).toInt(), 4);
    // Type 2 marks the rows of the pupils; none may stay behind once their class is cleared.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 202 AND J_JOBID = %1 AND J_TYPERECORD = 2")
                        .arg(form->JobId()))
                  .toInt(),
              0);
    // Read before CloseForm, because the form is not to be used after it has closed. That is also
    // why no delete follows.
    const int job = form->JobId();
    EXPECT_TRUE(form->CloseForm());
    // Without a condition on the record type: closing has to remove the rows of the groups too.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 202 AND J_JOBID = %1").arg(job)).toInt(), 0);
}

// The question comes before the job is started, so "no" leaves the database as it was. An empty
// list is proof enough, since A5 has no invoices of 2026 beforehand.
TEST_F(VerzamelfacturatieTest, AnAnsweredNoMakesNothing)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Februari(form);
    form->CBSelectief->setCurrentIndex(1);
    FDialogs.ExpectQuestion(mrNo, S("Verder"));
    form->BTStart->click();
    EXPECT_TRUE(Facturen().isEmpty());
    delete form;
}

// Wout's invoice (2026300001) goes out electronically: his family takes
// mail and A5 sends electronic invoices; Lotte's (2026300002) does not.
TEST_F(VerzamelfacturatieTest, TheOutputChoicesPrintShowOrLeaveOutTheElectronicInvoices)
{
    const struct
    {
        int Afdruk;
        bool Ook;
        const char* Soort;
        bool Wout;
    } cases[] = {
        {0, false, "afdruk", false},
        {0, true, "afdruk", true},
        {1, false, "scherm", false},
    };
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // One run makes the invoices. The cases then repeat the output alone with Afdruk(), which can
    // be done as often as needed for the same documents.
    Run(form, 0);
    // The run made 2026300001 to 2026300004, so DocTot is one past the last invoice. The print job
    // gets this same value as the upper end of its range.
    ASSERT_EQ(form->DocTot(), 2026300005);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Afdruk);
        SCOPED_TRACE(c.Ook);
        form->CBAfdruk->setCurrentIndex(c.Afdruk);
        form->CBElektronisch->setChecked(c.Ook);
        // Both lists are cleared, so the single text below belongs to the single kind and to this
        // case.
        FAfdrukken.Soorten.clear();
        FAfdrukken.Teksten.clear();
        form->Afdruk();
        const QVariantList& w = form->JobData3();
        ASSERT_EQ(w.size(), 19);
        EXPECT_EQ(w.at(0).toInt(), 5);
        EXPECT_EQ(w.at(1).toInt(), 8);
        EXPECT_EQ(w.at(6).toLongLong(), 2026300001);
        EXPECT_EQ(w.at(7).toLongLong(), 2026300005);
        ASSERT_EQ(FAfdrukken.Soorten, QStringList{S(c.Soort)});
        const QString tekst = FAfdrukken.Teksten.first();
        // Lotte's invoice must be in the output of each case, which shows that leaving out Wout's
        // does not empty the print.
        EXPECT_TRUE(tekst.contains(S("2026300002"))) << tekst.toStdString();
        EXPECT_EQ(tekst.contains(S("2026300001")), c.Wout) << tekst.toStdString();
        // The text of a detail line: the lines are printed and not just the heads of the invoices.
        EXPECT_TRUE(tekst.contains(S("Middagmalen februari"))) << tekst.toStdString();
    }
    delete form;
}

// Choice 2 makes the invoices without any output. The missing print rows show that the step was
// skipped and did not merely run without result.
TEST_F(VerzamelfacturatieTest, NoPrintMakesNoPrintRowsAndNothingPrinted)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Run(form, 2);
    EXPECT_EQ(Facturen().size(), 4);
    EXPECT_EQ(PrintRijen(form->JobId()), 0);
    EXPECT_TRUE(FAfdrukken.Soorten.isEmpty());
    EXPECT_EQ(FDialogs.Last().Text, S("Documenten 2026300001 tot en met 2026300004 zijn nieuw aangemaakt"));
    delete form;
}

TEST_F(VerzamelfacturatieTest, TheExportWritesOneFilePerDocumentAndThePrintAndExportPrintsAllAfterwards)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Februari(form);
    form->CBSelectief->setCurrentIndex(1);
    form->CBAfdruk->setCurrentIndex(5);
    // isVisibleTo asks whether the field would show if the form does, so the answer does not
    // depend on the window being on the screen.
    EXPECT_TRUE(form->EDMap->isVisibleTo(form));
    // Without a folder there is no run.
    EXPECT_FALSE(form->AStart->isEnabled());
    Typing::Type(form->EDMap, map.path());
    ASSERT_TRUE(form->AStart->isEnabled());
    FDialogs.ExpectQuestion(mrYes, S("Verder"));
    form->BTStart->click();
    // The file name is made of name, first name and document number, which keeps two invoices of
    // one pupil apart.
    const QStringList bestanden = QDir(map.path()).entryList({S("*.pdf")}, QDir::Files, QDir::Name);
    ASSERT_EQ(bestanden.size(), 4) << bestanden.join(S(", ")).toStdString();
    EXPECT_TRUE(bestanden.contains(S("Janssens_Wout_2026300001.pdf"))) << bestanden.join(S(", ")).toStdString();
    const QString tekst = Pdftext::Text(QDir(map.path()).filePath(S("Janssens_Wout_2026300001.pdf")));
    EXPECT_TRUE(tekst.contains(S("2026300001"))) << tekst.toStdString();
    // Each document has its own file: the next invoice may not be in this one.
    EXPECT_FALSE(tekst.contains(S("2026300002"))) << tekst.toStdString();
    EXPECT_TRUE(FAfdrukken.Soorten.isEmpty());
    EXPECT_TRUE(FDialogs.Texts().contains(S("Einde export naar PDF")));

    // Print and export: the files again, then one print of every document.
    for (const QString& bestand : bestanden)
        QFile::remove(QDir(map.path()).filePath(bestand));
    // Afdruk() is called directly because the deliveries are already processed, so a new run would
    // make no documents. The files were removed first, so the four counted below come from this
    // second export.
    form->CBAfdruk->setCurrentIndex(6);
    form->Afdruk();
    EXPECT_EQ(QDir(map.path()).entryList({S("*.pdf")}, QDir::Files).size(), 4);
    // One print holds the four documents. Wout's electronic invoice is among them although the
    // screen has a box for it that this test leaves alone.
    ASSERT_EQ(FAfdrukken.Soorten, QStringList{S("afdruk")});
    for (const char* nummer : {"2026300001", "2026300002", "2026300003", "2026300004"})
        EXPECT_TRUE(FAfdrukken.Teksten.first().contains(S(nummer))) << nummer;
    delete form;
}

// Runs twice, first with print and then with preview for the paper invoices. The mails are kept in
// a list, so address, subject, body and the attached PDF can be checked without a mail server.
TEST_F(VerzamelfacturatieTest, TheElectronicInvoicesAreMailedWithTheBooksTextsAndThePrintLeavesThemOut)
{
    MailServer();
    // A5 without its POM sender mails.
    Exec(S("UPDATE DETAILBOEK SET DB_POMSENDER_FK = NULL WHERE DB_ID = 8"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    QList<TMailMessage> mails;
    // The lambda stores into the local list by reference, so the list has to exist for as long as
    // the form can mail.
    form->Mailer().Transport = [&](const TSMTPSettings&, const TMailMessage& message) { mails << message; };
    Februari(form);
    form->CBSelectief->setCurrentIndex(1);
    form->CBAfdruk->setCurrentIndex(3);
    ASSERT_EQ(form->CBAfdruk->currentIndex(), 3);
    EXPECT_EQ(form->LBUitleg->text(), S("Niet elektronische facturen worden afgedrukt op printer,\r"
                                        "elektronische facturen worden onmiddellijk gemaild."));
    // With a mail choice the box for also printing electronic invoices is of no use and is
    // disabled.
    EXPECT_FALSE(form->CBElektronisch->isEnabled());
    // Two questions, expected in the order in which they come: one before the run and one before
    // the mails are sent.
    FDialogs.ExpectQuestion(mrYes, S("Verder"));
    FDialogs.ExpectQuestion(mrYes, S("versturen"));
    form->BTStart->click();
    // Wout's invoice to his father's and mother's address.
    ASSERT_EQ(mails.size(), 2);
    EXPECT_EQ(mails.at(0).To.value(0).Address, S("dirk.janssens@@example.be"));
    EXPECT_EQ(mails.at(1).To.value(0).Address, S("an.janssens@example.be"));
    EXPECT_EQ(mails.at(1).Subject, S("Factuur Wout Janssens"));
    ASSERT_EQ(mails.at(1).Attachments.size(), 1);
    EXPECT_EQ(mails.at(1).Attachments.first().FileName, S("Factuur-2026300001.pdf"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("bijlage.pdf"));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(mails.at(1).Attachments.first().Data);
    // Closing writes out what is still in the buffer; the text is read from the file by name right
    // after this.
    file.close();
    const QString bijlage = Pdftext::Text(pdf);
    EXPECT_TRUE(bijlage.contains(S("2026300001"))) << bijlage.toStdString();
    EXPECT_FALSE(bijlage.contains(S("2026300002"))) << bijlage.toStdString();
    EXPECT_TRUE(FDialogs.Texts().join(S("\n")).contains(S("Facturen_A5")));
    // Then the print of the others.
    ASSERT_EQ(FAfdrukken.Soorten, QStringList{S("afdruk")});
    // The mailed invoice and the printed ones complement each other: 2026300001 is left out here
    // and 2026300002 is in.
    EXPECT_FALSE(FAfdrukken.Teksten.first().contains(S("2026300001")));
    EXPECT_TRUE(FAfdrukken.Teksten.first().contains(S("2026300002")));

    // Without templates the fixed texts.
    Exec(S("UPDATE DETAILBOEK SET DB_MAILTITEL = NULL, DB_MAILINHOUD = NULL WHERE DB_ID = 8"));
    auto* opnieuw = Open();
    ASSERT_NE(opnieuw, nullptr);
    ASSERT_TRUE(opnieuw->LUNaarDetailboek->LookupText(S("A5")));
    // Lines that refer to the deliveries go first, then the invoices. That makes the deliveries
    // free for a second run and lets the numbers start at 2026300001 again.
    Exec(S("DELETE FROM COMMDET WHERE CDD_COMMDOCUMENT2_FK IN (SELECT CD_ID FROM COMMDOC WHERE CD_DETAILBOOK_FK = 7)"));
    Exec(S("DELETE FROM COMMDOC WHERE CD_DETAILBOOK_FK = 8 AND CD_YEAR = 2026"));
    mails.clear();
    // The second form has a mailer of its own, so the recording transport has to be set again.
    opnieuw->Mailer().Transport = [&](const TSMTPSettings&, const TMailMessage& message) { mails << message; };
    Februari(opnieuw);
    opnieuw->CBSelectief->setCurrentIndex(1);
    opnieuw->CBAfdruk->setCurrentIndex(4);
    FDialogs.ExpectQuestion(mrYes, S("Verder"));
    FDialogs.ExpectQuestion(mrYes, S("versturen"));
    opnieuw->BTStart->click();
    ASSERT_EQ(mails.size(), 2);
    EXPECT_EQ(mails.at(1).Subject, S("Factuur 2026300001 - Janssens Wout"));
    for (const char* deel : {"Beste,", "Gelieve in de bijlage de factuur te vinden voor Janssens Wout", "Factuurnr: 2026300001"})
        EXPECT_TRUE(mails.at(1).PlainBody.contains(S(deel))) << deel;
    // The print of the first run is still at 0, so the preview is at 1. value() gives an empty
    // text when there is no second output, and the comparison fails without a crash.
    EXPECT_EQ(FAfdrukken.Soorten.value(1), S("scherm"));
    delete opnieuw;
    delete form;
}

// Two ways to lose a mail choice. Without a mail server the choice is refused with a message and
// the former one comes back; a change to a book without electronic invoices sets the choice back
// to the first.
TEST_F(VerzamelfacturatieTest, AMailChoiceIsRefusedWithoutAMailServerAndForABookWithoutElectronicInvoices)
{
    MailServer(false);
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Februari(form);
    form->CBAfdruk->setCurrentIndex(1);
    // Cleared between the two choices, so the first text is the one about the refused choice.
    FDialogs.Clear();
    form->CBAfdruk->setCurrentIndex(4);
    EXPECT_EQ(form->CBAfdruk->currentIndex(), 1);
    ASSERT_FALSE(FDialogs.Texts().isEmpty());
    // Only the start and the end are compared; the list of types in between is left free.
    EXPECT_TRUE(FDialogs.Texts().first().startsWith(S("Elektronisch versturen van facuren kan enkel met volgende types:")));
    EXPECT_TRUE(FDialogs.Texts().first().endsWith(S("Controleer je instellingen via voorkeurinstellingen - berichten versturen")));
    delete form;

    MailServer();
    Exec(S("UPDATE DETAILBOEK SET DB_ELECTRONICINVOICE = '-' WHERE DB_ID = 8"));
    auto* ander = Open();
    ASSERT_NE(ander, nullptr);
    ASSERT_TRUE(ander->LUNaarDetailboek->LookupText(S("A6")));
    ander->CBAfdruk->setCurrentIndex(3);
    // A6 still sends electronically, so the choice is accepted first. It is the change to A5 that
    // takes it away.
    ASSERT_EQ(ander->CBAfdruk->currentIndex(), 3);
    ASSERT_TRUE(ander->LUNaarDetailboek->LookupText(S("A5")));
    EXPECT_EQ(ander->CBAfdruk->currentIndex(), 0);
    EXPECT_FALSE(ander->CBElektronisch->isVisibleTo(ander));
    // The hidden box is checked, so that a print with this book leaves out no invoice.
    EXPECT_TRUE(ander->CBElektronisch->isChecked());
    delete ander;
}

// A5 keeps its POM sender here, whereas the mail tests remove it, and that makes the same output
// choice go through POM. The first part has a transport that records, the second the one that
// refuses.
TEST_F(VerzamelfacturatieTest, APomBookSendsThroughPomBetweenThePomStepsThenPreviews)
{
    MailServer();
    QStringList uploads;
    QStringList pom;
    // Declared before the transport because the upload lambda refers to it. It is filled by Open,
    // well before Run causes the first upload.
    TVerzamelSCForm* form = nullptr;
    TPomTransport t;
    t.AccessToken = [](const TPomAuth&) { return S("token"); };
    t.BucketUpload = [&](const QString& file, const QString&, const QString&, const QString&) {
        uploads << QFileInfo(file).fileName();
        // The print rows are read at the first upload, while the run is still busy, to catch them
        // as the POM step left them and before the next step prepares the preview.
        if (pom.isEmpty())
            pom = Rows(S("SELECT TN_DOCUMENT, TN_POM FROM FACTAFDRUK WHERE TN_JOBID = %1 ORDER BY TN_DOCUMENT")
                           .arg(form->JobId()));
    };
    t.UploadReport = [](const TPomAuth&, const QString& report, const QString&, const QString&, QString&) {
        return QFileInfo(report).completeBaseName();
    };
    // The lambdas move into the shared transport, so t is not to be used after this.
    TPomComm::SetTransport(std::move(t));
    form = Open();
    ASSERT_NE(form, nullptr);
    Run(form, 4);
    // Wout's invoice at its two addresses, after the POM step (mode 5).
    ASSERT_EQ(uploads.size(), 2) << uploads.join(S(", ")).toStdString();
    EXPECT_TRUE(uploads.at(0).startsWith(S("Factuur-2026300001-")));
    // The second address gets "_1" after the document number, which keeps the two files of one
    // invoice apart.
    EXPECT_TRUE(uploads.at(1).startsWith(S("Factuur-2026300001_1-")));
    EXPECT_TRUE(pom.contains(S("2026300001|+"))) << pom.join(S(" / ")).toStdString();
    EXPECT_TRUE(FDialogs.Texts().join(S("\n")).contains(S("Documenten werden uitgewisseld via POM.")));
    // Then mode 4 and the preview.
    EXPECT_EQ(form->JobData3().value(18).toInt(), 4);
    EXPECT_EQ(FAfdrukken.Soorten, QStringList{S("scherm")});
    delete form;

    // The program's own transport: the refusal, no POM step nor sending,
    // mode 4 and the preview all the same.
    TPomComm::SetTransport(TPomTransport::Refusing());
    // Frees the deliveries, as the second run needs something to invoice; without new documents
    // there would be no output to check.
    Exec(S("DELETE FROM COMMDET WHERE CDD_COMMDOCUMENT2_FK IN (SELECT CD_ID FROM COMMDOC WHERE CD_DETAILBOOK_FK = 7)"));
    Exec(S("DELETE FROM COMMDOC WHERE CD_DETAILBOOK_FK = 8 AND CD_YEAR = 2026"));
    uploads.clear();
    FAfdrukken.Soorten.clear();
    auto* eigen = Open();
    ASSERT_NE(eigen, nullptr);
    FDialogs.Clear();
    Run(eigen, 4);
    // Compared with the text that the program itself supplies, so a change of wording does not
    // break the test.
    EXPECT_TRUE(FDialogs.Texts().contains(PomComm::NotAvailableText())) << FDialogs.Texts().join(S(" / ")).toStdString();
    EXPECT_TRUE(uploads.isEmpty());
    EXPECT_EQ(eigen->JobData3().value(18).toInt(), 4);
    EXPECT_EQ(FAfdrukken.Soorten, QStringList{S("scherm")});
    delete eigen;
}

// Asks for the condition without a run, since it follows from the choice and the box. The texts
// are compared to the letter: "AND 1=1" and "AND 1 =1" mean the same in SQL, but the space shows
// which rule gave the answer.
TEST_F(VerzamelfacturatieTest, TheReportsConditionFollowsTheSixRulesInOrder)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    const struct
    {
        int Afdruk;
        bool Ook;
        // For choice 1 without the box, the rows marked for e-mail are left out; choice 6 takes
        // everything although the box is off, and choice 5 has no condition.
        const char* Filter;
    } cases[] = {
        {0, true, "AND 1=1"}, {1, false, "AND TN_EMAIL <> '+'"}, {6, false, "AND 1 =1"}, {5, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Afdruk);
        form->CBAfdruk->setCurrentIndex(c.Afdruk);
        form->CBElektronisch->setChecked(c.Ook);
        EXPECT_EQ(form->RapportFilter(), S(c.Filter));
    }
    delete form;
}

TEST_F(VerzamelfacturatieTest, TheTargetBooksBankAccountGivesTheMendedTextsAndTheBoxIsKept)
{
    // One field holds both codes, split at the space. BE12345678901234 becomes the IBAN in groups
    // of four, its last twelve digits 345678901234 become 345-6789012-34, and ABCDBEBB is the BIC.
    Exec(S("UPDATE BANKREKENINGFIRMA SET BF_ACCOUNT = 'BE12345678901234 ABCDBEBB' WHERE BF_ID = 2"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->LUNaarDetailboek->LookupText(S("A5")));
    const QStringList params = form->AfdrukParameters();
    // contains() on a list looks for a whole entry, so the space at the end of some of these texts
    // is part of what is expected.
    for (const char* param : {"Bankrekening=345-6789012-34", "Iban=BE12 3456 7890 1234", "Bic=ABCDBEBB ",
                              "Begunstigde=Scholengroep Zonnedal ", "TypeDetailboek=5", "VerkoopAankoop=C",
                              "TN_CommDocument_FK=0", "db_typeiden=L", "FrmAmt=##,###,###,##0.00"})
        EXPECT_TRUE(params.contains(S(param))) << param << "\n" << params.join(S("\n")).toStdString();
    // "Elektronische facturen ook afdrukken" is kept in the screen's section.
    form->CBElektronisch->setChecked(true);
    Run(form, 0);
    EXPECT_EQ(FAfdrukken.Soorten, QStringList{S("afdruk")});
    delete form;
    auto* opnieuw = Open();
    ASSERT_NE(opnieuw, nullptr);
    EXPECT_TRUE(opnieuw->CBElektronisch->isChecked());
    delete opnieuw;
}

// Choosing a locked period is undone with a message, after which the lookup is at -1, no choice.
// The school year narrows the list: one period for 2025 and none for 2024.
TEST_F(VerzamelfacturatieTest, ALockedAccountPeriodIsClearedAndTheSchoolYearFiltersThePeriods)
{
    Exec(S("UPDATE REKENINGPERIODE SET AC_LOCKED = '+' WHERE AC_ID = 3"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Typing::Type(form->EDSchooljaar, S("2025"));
    EXPECT_EQ(form->CDSRekeningen->RecordCount(), 1);
    FDialogs.Clear();
    form->LURekeningperiode->SetLookupID(3);
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("De gekozen rekeningperiode is vergrendeld en kan dus niet gebruikt worden.\n"
                                              "De gekozen selectie wordt leeg gemaakt.")});
    EXPECT_EQ(form->LURekeningperiode->GetLookupID(), -1);
    // Emptied first, because typing would otherwise add to the year that is still there.
    form->EDSchooljaar->clear();
    Typing::Type(form->EDSchooljaar, S("2024"));
    EXPECT_EQ(form->CDSRekeningen->RecordCount(), 0);
    delete form;
}

// Two classes of six pupils give twelve rows. The overview narrows what is shown to one class and
// gives the full list back at -1, whereas the box for current pupils really removes the
// selections.
TEST_F(VerzamelfacturatieTest, ChangingTheCurrentPupilsClearsTheGroupsAndTheOverviewFiltersAGroup)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Februari(form);
    EXPECT_TRUE(form->CBHuidige->isVisibleTo(form));
    form->PCMain->setCurrentIndex(1);
    ASSERT_TRUE(form->Opladen());
    for (qint64 groep : {1, 2}) {
        ASSERT_TRUE(form->CDSGroepen->Locate(S("IG_ID"), groep));
        form->CDSGroepen->Edit();
        form->CDSGroepen->FieldByName(S("J_BOOLEAN1"))->SetValue(S("+"));
        form->CDSGroepen->Post();
    }
    form->PCMain->setCurrentIndex(2);
    const int alle = form->CDSIdentificaties->RecordCount();
    EXPECT_EQ(alle, 12);
    form->LUOverzicht->SetLookupID(1);
    EXPECT_EQ(form->CDSIdentificaties->RecordCount(), 6);
    form->LUOverzicht->SetLookupID(-1);
    EXPECT_EQ(form->CDSIdentificaties->RecordCount(), alle);
    FDialogs.Clear();
    // click() and not setChecked(), since the latter does not send the clicked signal of a user's
    // action.
    form->CBHuidige->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Een voorwaarde met betrekking tot het ophalen van leerlingen is gewijzigd. "
                                              "Uw huidige selecties worden ongedaan gemaakt.")});
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 202 AND J_JOBID = %1 AND J_TYPERECORD = 2")
                        .arg(form->JobId()))
                  .toInt(),
              0);
    delete form;
}

// Sends the job directly, so the checks of the screen cannot stop it first. Each case breaks one
// rule: March is locked but 2026300100 is free, and April is open but 2026300004 is taken.
TEST_F(VerzamelfacturatieTest, TheServerRefusesALockedPeriodAndANumberInUse)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Run(form, 2);
    ASSERT_EQ(Facturen().size(), 4);
    // A copy, so month and first number can be replaced at 9 and 11 while the form keeps its own
    // list.
    QVariantList w = form->JobData2();
    const struct
    {
        const char* Geval;
        int Maand;
        qint64 Eerste;
        const char* Melding;
    } cases[] = {
        {"locked", 3, 2026300100, "Deze periode 3/2026 is vergrendeld"},
        {"in use", 4, 2026300004, "Document 2026300004 bestaat al"},
    };
    // New deliveries to invoice again.
    Exec(S("DELETE FROM COMMDET WHERE CDD_COMMDOCUMENT2_FK IN (SELECT CD_ID FROM COMMDOC WHERE CD_DETAILBOOK_FK = 7)"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Geval);
        w[9] = c.Maand;
        w[11] = c.Eerste;
        try {
            // The deliveries are free again at this point, so a job that was not refused could
            // make invoices; the count below would then rise above four.
            form->ExecuteJob(203, form->JobId(), TQumoForm::CreateJobData(w));
            ADD_FAILURE() << "not refused";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(S(c.Melding))) << e.Message().toStdString();
        }
        EXPECT_EQ(Facturen().size(), 4);
    }
    delete form;
}

// Tries to close the screen from within the mail transport, the one moment at which the mailing is
// surely busy. Afterwards the same call has to succeed and remove the print rows.
TEST_F(VerzamelfacturatieTest, TheScreenDoesNotCloseWhileMailingAndCleansItsJobsWhenItCloses)
{
    MailServer();
    Exec(S("UPDATE DETAILBOEK SET DB_POMSENDER_FK = NULL WHERE DB_ID = 8"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // An optional tells "was not tried" from "answered false", and limits the attempt to the first
    // mail.
    std::optional<bool> gesloten;
    std::optional<bool> start;
    form->Mailer().Transport = [&](const TSMTPSettings&, const TMailMessage&) {
        if (!gesloten) {
            gesloten = form->CloseForm();
            start = form->AStart->isEnabled();
        }
    };
    Februari(form);
    form->CBSelectief->setCurrentIndex(1);
    form->CBAfdruk->setCurrentIndex(3);
    FDialogs.ExpectQuestion(mrYes, S("Verder"));
    FDialogs.ExpectQuestion(mrYes, S("versturen"));
    form->BTStart->click();
    ASSERT_TRUE(gesloten.has_value());
    EXPECT_FALSE(*gesloten);
    EXPECT_FALSE(*start);
    const int job = form->JobId();
    // There have to be rows before closing, or the zero afterwards would prove nothing.
    EXPECT_GT(PrintRijen(job), 0);
    EXPECT_TRUE(form->CloseForm());
    EXPECT_EQ(PrintRijen(job), 0);
}

// The form still holds the number range of its run when the documents are deleted, so the export
// looks for invoices that are no longer there.
TEST_F(VerzamelfacturatieTest, AnExportWithoutDocumentsSaysSo)
{
    QTemporaryDir map;
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Run(form, 2);
    form->CBAfdruk->setCurrentIndex(5);
    Typing::Type(form->EDMap, map.path());
    // The new documents are gone again: nothing to export.
    Exec(S("DELETE FROM COMMDET WHERE CDD_COMMDOCUMENT_FK IN (SELECT CD_ID FROM COMMDOC WHERE CD_DETAILBOOK_FK = 8 "
           "AND CD_YEAR = 2026)"));
    // The lines were deleted before their documents, as they refer to them.
    Exec(S("DELETE FROM COMMDOC WHERE CD_DETAILBOOK_FK = 8 AND CD_YEAR = 2026"));
    FDialogs.Clear();
    form->Afdruk();
    // The closing message comes even when there was nothing to export. The extra parentheses keep
    // the comma inside the braces from splitting the argument of the macro.
    EXPECT_EQ(FDialogs.Texts(), (QStringList{S("Geen facturen om te exporteren"), S("Einde export naar PDF")}));
    EXPECT_TRUE(QDir(map.path()).entryList({S("*.pdf")}, QDir::Files).isEmpty());
    delete form;
}

} // namespace
