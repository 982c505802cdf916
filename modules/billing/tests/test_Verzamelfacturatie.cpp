// Collective invoicing from deliveries on the demo school, driven from its
// menu entry: the proposals when the screen opens, the first number, the
// enabling of "Start verwerking", the period lock, the selective pages and
// the runs that make invoices on the server from the demo deliveries of
// February 2026 in the general delivery book A3.

#include "Moduletest.h"
#include "Typing.h"
#include "Adminprefs.h"
#include "invoicing/Frmverzamelsc.h"
#include "jobs/school/Schooljobs.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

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
        FWerkdatum = Adminprefs::WerkDatum();
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
    }
    void TearDown() override
    {
        Adminprefs::WerkDatum() = FWerkdatum;
        TModuleTest::TearDown();
    }

    TVerzamelSCForm* Open(int hoofdgroep = 0)
    {
        auto* form = dynamic_cast<TVerzamelSCForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TVerzamelSCForm")));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        form->show();
        auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(boeken, nullptr);
        if (auto* groepen = boeken ? dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm()) : nullptr)
            EXPECT_TRUE(groepen->MainDataSet()->Locate(S("MG_ID"), hoofdgroep));
        return form;
    }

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
        Zet(form->EDJaar, S("2026"));
        Zet(form->EDMaand, S("4"));
    }

    QStringList Facturen()
    {
        return Rows(S("SELECT CD_DOCUMENT, ID_NAME, CD_YEAR, CD_MONTH, CD_SUMTOTAL, CD_OGM FROM COMMDOC "
                      "WHERE CD_DETAILBOOK_FK = 8 AND CD_YEAR = 2026 ORDER BY CD_DOCUMENT"));
    }

    QDateTime FWerkdatum;
};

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
        Adminprefs::WerkDatum() = QDateTime(c.Werkdatum, QTime(8, 0));
        auto* form = Open(1);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Caption(), S("Fact : Facturen/creditnota's-Voorbereiding facturen vanuit leveringen : verwerking"));
        EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("ToVerzamelSCDbkform"));
        EXPECT_EQ(form->EDMaandVan->text() + S("/") + form->EDJaarVan->text() + S("-") + form->EDMaandTot->text()
                      + S("/") + form->EDJaarTot->text(),
                  S("9/%1-8/%2").arg(S(c.JaarVan), S(c.JaarTot)));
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
        Exec(S("UPDATE FACTDOSSIER SET DS_USETARGETGROUPIG = '%1', DS_USETARGETGROUPAR = '-'").arg(S(c.Iden)));
        Exec(S("UPDATE DETAILBOEK SET DB_TARGETGROUPI_FK = %1, DB_TARGETGROUPA_FK = 0 WHERE DB_ID = 7").arg(S(c.VanGr)));
        Exec(S("UPDATE DETAILBOEK SET DB_TARGETGROUPI_FK = %1, DB_TARGETGROUPA_FK = 0 WHERE DB_ID IN (8, 9)")
                 .arg(S(c.NaarGr)));
        auto* form = Open();
        ASSERT_NE(form, nullptr);
        Februari(form);
        ASSERT_TRUE(form->LUNaarDetailboek->LookupText(S(c.Naar)));
        EXPECT_EQ(form->AStart->isEnabled(), c.Aan);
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
        Zet(form->EDJaar, S(c.Jaar));
        Zet(form->EDMaand, S(c.Maand));
        if (c.Vergrendeld) {
            try {
                form->CheckVergrendeling();
                ADD_FAILURE() << "not refused";
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), S("Deze periode %1/%2 is vergrendeld, er mogen geen nieuwe facturen in aangemaakt "
                                         "worden.\rKies een andere periode.")
                                           .arg(S(c.Maand), S(c.Jaar)));
            }
        } else {
            form->CheckVergrendeling();
        }
        EXPECT_EQ(form->Vergrendeld(), c.Vergrendeld);
        EXPECT_EQ(form->AStart->isEnabled(), !c.Vergrendeld);
    }
    delete form;
}

TEST_F(VerzamelfacturatieTest, ARunOfAllIdentificationsMakesNumberedInvoicesAndProcessesTheDeliveries)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Februari(form);
    form->CBSelectief->setCurrentIndex(1);
    EXPECT_FALSE(form->PCMain->isTabVisible(1));
    EXPECT_FALSE(form->PCMain->isTabVisible(2));
    EXPECT_FALSE(form->LUCriteria->isEnabled());
    EXPECT_EQ(form->EDEersteDocument->text(), S("2026300001"));
    ASSERT_TRUE(form->AStart->isEnabled());
    FDialogs.ExpectQuestion(mrYes, S("Verder"));
    form->BTStart->click();
    const QVariantList& w = form->JobData2();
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
    EXPECT_TRUE(facturen.at(0).startsWith(S("2026300001|Janssens|2026|4|450000|202630000171")))
        << facturen.at(0).toStdString();
    EXPECT_TRUE(facturen.at(1).startsWith(S("2026300002|Peeters|2026|4|450000|"))) << facturen.at(1).toStdString();
    EXPECT_TRUE(facturen.at(3).startsWith(S("2026300004|"))) << facturen.at(3).toStdString();
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM COMMDOC L WHERE L.CD_DETAILBOOK_FK = 7 AND L.CD_YEAR = 2026 "
                     "AND EXISTS (SELECT 1 FROM COMMDET V WHERE V.CDD_COMMDOCUMENT2_FK = L.CD_ID)")),
              QStringList{S("4")});
    EXPECT_EQ(FDialogs.Last().Text, S("Documenten 2026300001 tot en met 2026300004 zijn nieuw aangemaakt"));
    EXPECT_EQ(form->EDEersteDocument->text(), S("2026300005"));
    EXPECT_EQ(form->PCMain->currentIndex(), 0);

    // The deliveries are processed: a second run makes nothing.
    FDialogs.ExpectQuestion(mrYes, S("Verder"));
    form->BTStart->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Er zijn geen nieuwe documenten aangemaakt"));
    EXPECT_EQ(Facturen().size(), 4);
    delete form;
}

TEST_F(VerzamelfacturatieTest, ASelectiveRunTakesOnlyTheTickedIdentifications)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Februari(form);
    form->PCMain->setCurrentIndex(1);
    ASSERT_TRUE(form->Opladen());
    ASSERT_TRUE(form->CDSGroepen->Active());
    EXPECT_EQ(form->JobData().value(7).toInt(), 2);
    EXPECT_EQ(form->JobData().value(8).toDate(), QDate(1899, 12, 30));
    QStringList groepen;
    for (form->CDSGroepen->First(); !form->CDSGroepen->Eof(); form->CDSGroepen->Next())
        groepen << form->CDSGroepen->FieldByName(S("IG_CODE"))->AsString();
    ASSERT_GE(groepen.size(), 2);
    EXPECT_EQ(form->LBAantalGroepen->text(), QString::number(groepen.size()));
    // The second class: its pupils appear ticked.
    ASSERT_TRUE(form->CDSGroepen->Locate(S("IG_ID"), 2));
    form->CDSGroepen->Edit();
    form->CDSGroepen->FieldByName(S("J_BOOLEAN1"))->SetValue(S("+"));
    form->CDSGroepen->Post();
    EXPECT_EQ(form->JobData().value(7).toInt(), 3);
    form->PCMain->setCurrentIndex(2);
    ASSERT_TRUE(form->CDSIdentificaties->Active());
    EXPECT_EQ(form->CDSIdentificaties->RecordCount(), 6);
    EXPECT_EQ(form->LBAantalIdentificaties->text(), S("6"));
    // One of the two with deliveries is left out.
    ASSERT_TRUE(form->CDSIdentificaties->Locate(S("ID_ID"), 8));
    form->CDSIdentificaties->Edit();
    form->CDSIdentificaties->FieldByName(S("J_BOOLEAN1"))->SetValue(S("-"));
    form->CDSIdentificaties->Post();
    FDialogs.ExpectQuestion(mrYes, S("Verder"));
    form->BTStartIdentificaties->click();
    const QStringList facturen = Facturen();
    ASSERT_EQ(facturen.size(), 1) << facturen.join(S(" / ")).toStdString();
    EXPECT_EQ(Rows(S("SELECT ID_ID FROM COMMDOC WHERE CD_DETAILBOOK_FK = 8 AND CD_YEAR = 2026")), QStringList{S("7")});
    EXPECT_EQ(FDialogs.Last().Text, S("Documenten 2026300001 tot en met 2026300001 zijn nieuw aangemaakt"));
    // Clearing the class takes its pupils out again; closing cleans the rows.
    ASSERT_TRUE(form->CDSGroepen->Locate(S("IG_ID"), 2));
    form->CDSGroepen->Edit();
    form->CDSGroepen->FieldByName(S("J_BOOLEAN1"))->SetValue(S("-"));
    form->CDSGroepen->Post();
    EXPECT_EQ(form->JobData().value(7).toInt(), 4);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 202 AND J_JOBID = %1 AND J_TYPERECORD = 2")
                        .arg(form->JobId()))
                  .toInt(),
              0);
    const int job = form->JobId();
    EXPECT_TRUE(form->CloseForm());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 202 AND J_JOBID = %1").arg(job)).toInt(), 0);
}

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

} // namespace
