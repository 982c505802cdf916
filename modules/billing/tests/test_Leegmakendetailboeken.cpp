// The emptying of delivery books on the demo school, from its menu entry:
// the book list job 225 makes per main group, the ticks on the server, the
// lock every ticked book needs (over both kinds of lock), the deletion up
// to and including the period, and the server's own refusals.

#include "Moduletest.h"
#include "Zonderleveringendemo.h"
#include "Typing.h"
#include "Facturatieregels.h"
#include "groupwise/Frmafsluitdetsc.h"
#include "jobs/school/Schooljobs.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "widgets/Formmanager.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class LeegmakendetailboekenTest : public TModuleTest
{
protected:
    LeegmakendetailboekenTest() : TModuleTest("LeegmakendetailboekenTest") {}
    void PrepareServer() override { Schooljobs::RegisterSchoolJobs(FServer.Server()); }
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
        // Without the December 2026 deliveries and invoices of the demo school.
        for (const QString& sql : ZonderLeveringenDemo())
            Exec(sql);
    }

    // Deliveries of L1 (book 1, main group 1) in May, June and July 2025,
    // the June one already on an invoice line of D1; L1 locked temporarily
    // up to June 2025; a second delivery book L9 of main group 1 without any
    // lock.
    void Fixture()
    {
        Exec(S("UPDATE DETAILBOEKSLOT SET OS_LASTYEAR = 2025, OS_LASTMONTH = 6 WHERE OS_ID = 3"));
        Exec(S("INSERT INTO DETAILBOEK (DB_ID, DB_CODE, DB_DESCRIPTION, DB_TYPE_FKP, DB_TYPEIDEN, DB_SALESPURCH, "
               "DB_MAINGROUP_FK, DB_PARTACC_FK, DB_NUMBER) VALUES (9001, 'L9', 'Leveringen uitstappen', "
               "(SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DBCM' AND P_CODE = '3'), 'L', 'C', 1, 1, 0)"));
        const struct
        {
            int Id;
            int Boek;
            int Maand;
        } documenten[] = {{9101, 1, 5}, {9102, 1, 6}, {9103, 1, 7}, {9104, 9001, 5}};
        for (const auto& d : documenten) {
            Exec(S("INSERT INTO COMMDOC (CD_ID, CD_DETAILBOOK_FK, CD_YEAR, CD_MONTH, CD_DOCUMENT, CD_DATE, "
                   "CD_DUEDATE, CD_SUMTOTAL, CD_IDEN_FK, ID_ID, ID_NAME, ID_CODE, ID_FIRSTNAME, CD_TYPEIDEN, "
                   "CD_STATUS, CD_DOMICIL) VALUES (%1, %2, 2025, %3, %1, '2025-0%3-15', '2025-0%3-15', 100000, 1, 1, "
                   "'Peeters', '1', 'Lotte', 'L', '1', '-')")
                     .arg(d.Id)
                     .arg(d.Boek)
                     .arg(d.Maand));
            Exec(S("INSERT INTO COMMDET (CDD_ID, CDD_COMMDOCUMENT_FK, CDD_SERIAL, CDD_QTY, CDD_PRICE, CDD_REDUCTION, "
                   "CDD_AMOUNT, CDT_DESCRIPTION, CDD_DATEDELIVERY) VALUES (%1, %1, 100, 10000, 100000, 0, 100000, "
                   "'Uitstap', '2025-0%2-15')")
                     .arg(d.Id)
                     .arg(d.Maand));
        }
        // The invoice line made from the June delivery.
        Exec(S("INSERT INTO COMMDET (CDD_ID, CDD_COMMDOCUMENT_FK, CDD_SERIAL, CDD_QTY, CDD_PRICE, CDD_REDUCTION, "
               "CDD_AMOUNT, CDT_DESCRIPTION, CDD_DATEDELIVERY, CDD_COMMDOCUMENT2_FK) VALUES (9201, 1, 900, 10000, "
               "100000, 0, 100000, 'Uitstap juni', '2025-06-15', 9102)"));
    }

    TAfsluitDetSCForm* Open(int hoofdgroep)
    {
        auto* form = dynamic_cast<TAfsluitDetSCForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TAfsluitDetSC3Form")));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        form->show();
        auto* groepen = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(groepen, nullptr);
        if (groepen) {
            EXPECT_TRUE(groepen->MainDataSet()->Locate(S("MG_ID"), hoofdgroep));
        }
        return form;
    }

    static QStringList Boeken(TAfsluitDetSCForm* form)
    {
        QStringList codes;
        for (form->CDSBkh->First(); !form->CDSBkh->Eof(); form->CDSBkh->Next())
            codes << form->CDSBkh->FieldByName(S("DB_CODE"))->AsString();
        return codes;
    }

    static void Vink(TAfsluitDetSCForm* form, const char* code)
    {
        ASSERT_TRUE(form->CDSBkh->Locate(S("DB_CODE"), S(code))) << code;
        form->CDSBkh->Edit();
        form->CDSBkh->FieldByName(S("J_BOOLEAN1"))->SetValue(S("+"));
        form->CDSBkh->Post();
    }

    static void Periode(TAfsluitDetSCForm* form, const char* jaar, const char* maand)
    {
        for (auto [edit, text] : {std::pair{form->EDJaar, jaar}, std::pair{form->EDMaand, maand}}) {
            edit->clear();
            Typing::Type(edit, S(text));
        }
    }

    QStringList Documenten() { return Rows(S("SELECT CD_ID FROM COMMDOC WHERE CD_ID > 9100 ORDER BY CD_ID")); }
};

constexpr auto cNietVergrendeld =
    "De periode met betrekking tot de te verwijderen documenten in het detailboek %1 is nog niet vergrendeld "
    "(tijdelijk of definitief). Gelieve eerst tijdelijk of definitief te vergrendelen";

TEST_F(LeegmakendetailboekenTest, OpensFromItsMenuWithTheDeliveryBooksOfTheMainGroup)
{
    EXPECT_EQ(FormManager().FindFormDef(S("TAfsluitDetSC3Form"))->MenuPath,
              S("Extra|Leegmaken detailboeken|Leveringen"));
    auto* form = Open(1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact : Extra-Leegmaken detailboeken-Leveringen"));
    EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("ToHoofdGroepSelForm"));
    EXPECT_EQ(Boeken(form), QStringList{S("L1")});
    const int job = form->JobId();
    EXPECT_GT(job, 0);
    const QVariantList lijst{1, 0, 1, 3, 3, 1, 1};
    EXPECT_EQ(form->JobData(), lijst);

    // Another main group lists its books again on the same job.
    auto* groepen = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
    ASSERT_TRUE(groepen->MainDataSet()->Locate(S("MG_ID"), 0));
    EXPECT_EQ(Boeken(form), QStringList{S("A3")});
    EXPECT_EQ(form->JobId(), job);
    EXPECT_EQ(form->JobData().at(0).toInt(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 225 AND J_JOBID = %1").arg(job)).toInt(), 1);

    // "Test op verwerkt" is hidden on "Nee"; the registered screen starts
    // with empty edits that take digits only.
    EXPECT_FALSE(form->CBTestVerwerkt->isVisibleTo(form));
    EXPECT_EQ(form->CBTestVerwerkt->currentText(), S("Nee"));
    EXPECT_TRUE(form->EDJaar->text().isEmpty());
    EXPECT_TRUE(form->EDMaand->text().isEmpty());
    EXPECT_FALSE(form->BTStart->isEnabled());
    Typing::Type(form->EDJaar, S("20a25"));
    EXPECT_EQ(form->EDJaar->text(), S("2025"));
    EXPECT_FALSE(form->BTStart->isEnabled());
    Typing::Type(form->EDMaand, S("6"));
    EXPECT_TRUE(form->BTStart->isEnabled());
    form->EDJaar->clear();
    EXPECT_FALSE(form->BTStart->isEnabled());

    // Ticks go to the job's rows at once.
    Vink(form, "A3");
    EXPECT_EQ(Value(S("SELECT J_BOOLEAN1 FROM JOBDATA WHERE J_JOBTYPE = 225 AND J_JOBID = %1").arg(job)).toString(),
              S("+"));
    form->BSelectieNiets->click();
    EXPECT_EQ(Value(S("SELECT J_BOOLEAN1 FROM JOBDATA WHERE J_JOBTYPE = 225 AND J_JOBID = %1").arg(job)).toString(),
              S("-"));
    form->BSelectieAlles->click();
    EXPECT_EQ(Value(S("SELECT J_BOOLEAN1 FROM JOBDATA WHERE J_JOBTYPE = 225 AND J_JOBID = %1").arg(job)).toString(),
              S("+"));

    // Closing cleans the job.
    form->close();
    delete form;
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 225")).toInt(), 0);
}

TEST_F(LeegmakendetailboekenTest, ATemporaryLockToJuneEmptiesUpToJuneAndNotJuly)
{
    Fixture();
    auto* form = Open(1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Boeken(form), (QStringList{S("L1"), S("L9")}));
    Vink(form, "L1");

    Periode(form, "2025", "7");
    form->BTStart->click();
    EXPECT_EQ(FDialogs.Last().Text, S(cNietVergrendeld).arg(S("L1")));
    EXPECT_EQ(Documenten().size(), 4);

    Periode(form, "2025", "6");
    FDialogs.ExpectQuestion(mrNo, S("tot en met jaar 2025 en maand 6"));
    form->BTStart->click();
    EXPECT_EQ(Documenten().size(), 4);

    FDialogs.ExpectQuestion(mrYes, S("De leveringen van de gekozen detailboeken zullen verwijderd worden tot en met "
                                     "jaar 2025 en maand 6. \r\nOpgelet : er gebeurt geen controle of de leveringen "
                                     "reeds zijn verwerkt naar facturen. \r\nVerder ?"));
    form->BTStart->click();
    EXPECT_EQ(FDialogs.Last().Text, S("De documenten tot en met jaar 2025 en maand 6 zijn verwijderd"));
    EXPECT_EQ(Documenten(), (QStringList{S("9103"), S("9104")}));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM COMMDET WHERE CDD_COMMDOCUMENT_FK IN (9101, 9102)")).toInt(), 0);
    const QVariantList verwijder{1, 2025, 6, 3, 3, 1, 2};
    EXPECT_EQ(form->JobData(), verwijder);
    // The invoice line made from the June delivery keeps its text and loses
    // only the link; the older delivery of October (already invoiced, after
    // the period) stays.
    EXPECT_EQ(Rows(S("SELECT CDT_DESCRIPTION || '/' || COALESCE(CDD_COMMDOCUMENT2_FK, 0) FROM COMMDET "
                     "WHERE CDD_ID = 9201")),
              QStringList{S("Uitstap juni/0")});
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM COMMDOC WHERE CD_ID = 3")).toInt(), 1);
    delete form;
}

TEST_F(LeegmakendetailboekenTest, ABookWithoutLockOrNotLockedFarEnoughIsNamedAndNothingIsDeleted)
{
    Fixture();
    auto* form = Open(1);
    ASSERT_NE(form, nullptr);
    Periode(form, "2025", "5");

    form->BTStart->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Gelieve minstens één detailboek te selecteren"));

    Vink(form, "L9");
    form->BTStart->click();
    EXPECT_EQ(FDialogs.Last().Text, S(cNietVergrendeld).arg(S("L9")));

    // L1 is locked far enough, L9 (the second) is not.
    Vink(form, "L1");
    form->BTStart->click();
    EXPECT_EQ(FDialogs.Last().Text, S(cNietVergrendeld).arg(S("L9")));
    EXPECT_EQ(Documenten().size(), 4);

    // The server refuses the same by itself, naming the book.
    try {
        form->ExecuteJob(225, form->JobId(), TQumoForm::CreateJobData({1, 2025, 5, 3, 3, 1, 2}));
        ADD_FAILURE() << "not refused";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S(cNietVergrendeld).arg(S("L9")));
    }
    EXPECT_EQ(Documenten().size(), 4);
    // Only delivery books are emptied.
    EXPECT_THROW(form->ExecuteJob(225, form->JobId(), TQumoForm::CreateJobData({1, 2025, 5, 5, 6, 1, 2})),
                 Exception);
    delete form;
}

TEST_F(LeegmakendetailboekenTest, AClientStillCannotDeleteADocumentOfALockedPeriodItself)
{
    Fixture();
    auto* form = Open(1);
    ASSERT_NE(form, nullptr);
    Vink(form, "L1");
    Periode(form, "2025", "5");
    FDialogs.ExpectQuestion(mrYes, S("Verder"));
    form->BTStart->click();
    EXPECT_EQ(Documenten(), (QStringList{S("9102"), S("9103"), S("9104")}));
    delete form;

    // After the job, the June delivery of the locked period is still out of
    // a user's reach, by its lines and by the document.
    TQumoClientDataSet doc(S("DSPCOMMDOC"), FServer.Connection());
    doc.ParamByName(S("CD_ID"))->SetValue(9102);
    doc.Open();
    ASSERT_FALSE(doc.IsEmpty());
    QString fout;
    try {
        doc.Delete();
        doc.ApplyUpdates(0);
    } catch (const Exception& e) {
        fout = e.Message();
    }
    EXPECT_EQ(fout, S(Facturatieregels::DocumentRefused));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM COMMDOC WHERE CD_ID = 9102")).toInt(), 1);
}

TEST_F(LeegmakendetailboekenTest, TheServerChecksTheRightsOfTheScreenItself)
{
    Fixture();
    Exec(S("UPDATE DETAILBOEK SET DB_MAINGROUP_FK = 0 WHERE DB_ID = 9001"));
    // Listing needs the edit right, deleting the delete right too.
    FServer.CreateUser(S("zonder"));
    FServer.CreateUser(S("lezer"), {{S("TAfsluitDetSC3Form"), 1 | 4}});
    FServer.CreateUser(S("secretaris"), {{S("TAfsluitDetSC3Form"), 1 | 4 | 8}});
    const QVariant lijst = Serverjobs::CreateJobData({1, 0, 1, 3, 3, 1, 1});
    const QVariant verwijder = Serverjobs::CreateJobData({1, 2025, 6, 3, 3, 1, 2});
    const auto zonder = FServer.Login(S("zonder"));
    EXPECT_ANY_THROW(Serverjobs::ExecuteJob(*zonder, 225, Serverjobs::GetJobID(*zonder), lijst));
    for (const char* gebruiker : {"lezer", "secretaris"}) {
        SCOPED_TRACE(gebruiker);
        const auto verbinding = FServer.Login(S(gebruiker));
        const int job = Serverjobs::GetJobID(*verbinding);
        Serverjobs::ExecuteJob(*verbinding, 225, job, lijst);
        Exec(S("UPDATE JOBDATA SET J_BOOLEAN1 = '+' WHERE J_JOBTYPE = 225 AND J_JOBID = %1").arg(job));
        if (S(gebruiker) == S("lezer")) {
            EXPECT_ANY_THROW(Serverjobs::ExecuteJob(*verbinding, 225, job, verwijder));
            EXPECT_EQ(Documenten().size(), 4);
        } else {
            Serverjobs::ExecuteJob(*verbinding, 225, job, verwijder);
            EXPECT_EQ(Documenten(), (QStringList{S("9103"), S("9104")}));
        }
    }
}

} // namespace
