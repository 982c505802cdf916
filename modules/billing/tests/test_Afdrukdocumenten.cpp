// The prints of a book's documents on the demo school: the screens from
// their menu entries under the book browses, the refusals of a range, the
// job data of job 200 and its POM step, the report's condition on the
// prepared rows, the bank texts, and the export of one PDF per document.

#include "Moduletest.h"
#include "Zonderleveringendemo.h"
#include "Pdftext.h"
#include "Typing.h"
#include "printing/Afdrukregels.h"
#include "printing/Frmprintdoccsc.h"
#include "books/Frmodetailboek.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test runs on the demo school with both modules loaded and drives the real screens through
// their edits, lookups and actions. The results are read back from FACTAFDRUK by job number, from
// the recorded dialog texts and from the text of the written PDFs.
class AfdrukdocumentenTest : public TModuleTest
{
protected:
    AfdrukdocumentenTest() : TModuleTest("AfdrukdocumentenTest") {}
    void SetUp() override
    {
        // The base set-up runs first, then the modules load, and only then are rows removed, since
        // the statements need the database and its demo content in place. The fixed document
        // numbers and counts in the tests rely on that removal.
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
        // Without the December 2026 deliveries and invoices of the demo school.
        for (const QString& sql : ZonderLeveringenDemo())
            Exec(sql);
    }

    // The screen of that class from its menu entry, under main group 1.
    template <class T = TPrintDocCSCForm>
    T* Open(const char* klasse = "TPrintDocCSCForm")
    {
        // A form of another class than T gives null here. This function returns a value, so it
        // cannot use ASSERT: it records the failure and returns null, and callers check the
        // pointer themselves before using it.
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S(klasse)));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        form->show();
        // Screens hang in a chain: the print's master browser is the book browse, whose own master
        // browser is the main group browse. Standing on group 1 decides which books the lookup
        // offers, so a test that needs another group must move this browse before it chooses a
        // book.
        auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(boeken, nullptr);
        if (auto* hoofdgroep = boeken ? dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm()) : nullptr) {
            EXPECT_TRUE(hoofdgroep->MainDataSet()->Locate(S("MG_ID"), 1));
        }
        return form;
    }

    // ASSERT_TRUE leaves only this helper, not the calling test. After a text that is not found
    // the test runs on with the previous choice, so the first reported failure is the one to read.
    static void Kies(TQumoLookupEdit* lookup, const char* text) { ASSERT_TRUE(lookup->LookupText(S(text))) << text; }

    // Fills the four range edits by typing instead of setText, so the edits' own input rules
    // apply. Each edit is cleared first, because a screen opens with a default or remembered range
    // in it.
    static void Bereik(TPrintDocCSCForm* form, const char* jaarVan, const char* maandVan, const char* jaarTot,
                       const char* maandTot)
    {
        for (auto [edit, text] : {std::pair{form->EDJaarVan, jaarVan}, std::pair{form->EDMaandVan, maandVan},
                                  std::pair{form->EDJaarTot, jaarTot}, std::pair{form->EDMaandTot, maandTot}}) {
            edit->clear();
            Typing::Type(edit, S(text));
        }
    }

    // Looks up one entry in a list of name=value texts. The equals sign is part of the compared
    // prefix, so a name never matches a longer name that starts with it. For Bic=GKCCBEBB followed
    // by a blank, the value starts at position 4 and keeps that blank. A missing name gives
    // <geen>, which differs from a name with an empty value.
    static QString Param(const QStringList& params, const QString& name)
    {
        for (const QString& p : params)
            if (p.startsWith(name + QLatin1Char('=')))
                return p.mid(name.size() + 1);
        return S("<geen>");
    }

    // Reads the prepared rows of one job, sorted so that a test can compare them with a fixed
    // list. The job number must be read after the preparation, because each new print takes
    // another one.
    QStringList Documenten(int jobID)
    {
        return Rows(S("SELECT TN_DOCUMENT FROM FACTAFDRUK WHERE TN_JOBID = %1 ORDER BY TN_DOCUMENT").arg(jobID));
    }
};

TEST_F(AfdrukdocumentenTest, BothPrintsOpenFromTheirMenuUnderTheirBookBrowse)
{
    // Both prints share one form type and differ in class name, captions, browse and group, so one
    // table covers them.
    const struct
    {
        const char* Klasse;
        const char* Caption;
        const char* Browse;
        const char* BrowseCaption;
        const char* Groep;
    } cases[] = {
        {"TPrintDocCSCForm", "Fact : Afdruk-Facturen", "ToPrintCommCSCDbkForm",
         "Fact : Afdruk-Facturen : overzicht detailboeken", "Afdruk documenten verkopen"},
        {"TPrintDocCSCDetForm", "Fact : Afdruk-Facturen in lijstvorm", "ToPrintCommCSCDetDbkform",
         "Fact : Afdruk-Facturen in lijstvorm : overzicht detailboeken", "Afdruk documenten in lijstvorm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Klasse);
        auto* form = Open(c.Klasse);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Caption(), S(c.Caption));
        EXPECT_EQ(form->TabCaption(), S("Afdruk documenten"));
        // The browse is found through the form itself, which proves that opening the print also
        // opened the browse that belongs to it.
        auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        ASSERT_NE(boeken, nullptr);
        EXPECT_EQ(boeken->ClassName(), S(c.Browse));
        EXPECT_EQ(boeken->Caption(), S(c.BrowseCaption));
        EXPECT_EQ(boeken->TabCaption(), S("Detailboeken"));
        // The browse takes the print's group.
        EXPECT_EQ(boeken->Group(), S(c.Groep));
        // The codes are collected in the order of the data set, so the expected list fixes the
        // sort order too: D1 and D2 come before C1.
        QStringList codes;
        TDataSet* lijst = boeken->MainDataSet();
        for (lijst->First(); !lijst->Eof(); lijst->Next())
            codes << lijst->FieldByName(S("DB_CODE"))->AsString();
        EXPECT_EQ(codes, (QStringList{S("D1"), S("D2"), S("C1")}));
        // The default document range runs from 1 to the largest 32-bit signed integer, so it
        // excludes no number that such an integer can hold.
        EXPECT_EQ(form->EDVanDoc->text(), S("1"));
        EXPECT_EQ(form->EDTotDoc->text(), S("2147483647"));
        // Both ends default to the work date's month.
        EXPECT_EQ(form->EDJaarVan->text(), S("2026"));
        EXPECT_EQ(form->EDMaandTot->text(), S("12"));
        EXPECT_TRUE(form->UseRekeningen());
        // The print is closed before the next class opens, so both cases start without a print
        // from the loop still standing.
        delete form;
    }
    // The delivery browse is registered but has an empty menu path. A null QString equals an empty
    // one in Qt, so either would pass.
    EXPECT_EQ(FormManager().FindFormDef(S("ToPrintLevform"))->MenuPath, QString());
}

TEST_F(AfdrukdocumentenTest, ARangeIsRefusedInTheOrderOfItsChecks)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // The rows cover months outside 1 to 12, a start after its end, and a missing book. In the
    // fifth row 2026/1 to 2025/12 is refused although month 1 is below 12, so the year weighs
    // before the month.
    const struct
    {
        const char* Boek;
        const char* JaarVan;
        const char* MaandVan;
        const char* JaarTot;
        const char* MaandTot;
        const char* Melding;
    } cases[] = {
        {"D1", "2025", "0", "2025", "12", Afdrukregels::MaandNietCorrect},
        {"D1", "2025", "11", "2025", "13", Afdrukregels::MaandNietCorrect},
        // The month edits swallow a letter: the month stays empty.
        {"D1", "2025", "x", "2025", "12", Afdrukregels::MaandNietCorrect},
        {"D1", "2025", "12", "2025", "11", Afdrukregels::VanGroterDanTot},
        {"D1", "2026", "1", "2025", "12", Afdrukregels::VanGroterDanTot},
        {"", "2025", "11", "2025", "12", Afdrukregels::VeldenInvullen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.MaandVan);
        // An empty code stands for no book. It is set through the lookup's id -1, because choosing
        // by text requires a text that is found.
        if (*c.Boek)
            Kies(form->LUDetailboek, c.Boek);
        else
            form->LUDetailboek->SetLookupID(-1);
        Bereik(form, c.JaarVan, c.MaandVan, c.JaarTot, c.MaandTot);
        // The job number is remembered per case and the dialogs are emptied, so the checks below
        // see only what this one print did: exactly one message and no new job.
        const int vorige = form->JobId();
        FDialogs.Clear();
        form->Print();
        EXPECT_EQ(FDialogs.Texts(), QStringList{S(c.Melding)});
        // No job was taken.
        EXPECT_EQ(form->JobId(), vorige);
    }
    // Confirms what the third row of the table rests on: the typed letter never reaches the edit,
    // which the helper had just cleared, so the print really met an empty month.
    Bereik(form, "2025", "x", "2025", "12");
    EXPECT_EQ(form->EDMaandVan->text(), QString());
}

TEST_F(AfdrukdocumentenTest, TheDocumentPrintPassesTheJobDataAndRegistersTheInvoicesForPom)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form->LUDetailboek, "D1");
    EXPECT_EQ(form->DetailboekId(), 2);
    EXPECT_EQ(form->LBDetailboek->text(), S("Facturen leerlingen"));
    Bereik(form, "2025", "11", "2025", "12");
    // Prepares the rows and the job data without producing a report. Both can be inspected only
    // after this returns true.
    ASSERT_TRUE(form->BereidVoor());
    const QVariantList& w = form->JobData();
    // The size is asserted before the loop because QVariantList::at requires a valid index; a
    // shorter list must stop the test here.
    ASSERT_EQ(w.size(), 19);
    // The order is a contract, as the values are read by position: type and id of the book, from
    // year and month, to year and month, then the document range. Position 8 is -1 as long as
    // nothing is chosen, as are 12 and 16. Position 17 holds the ids of the registered rows,
    // joined by semicolons.
    const QVariantList verwacht{S("5"), 2,  2025, 11, 2025, 12, 1, 2147483647, -1, 1, 0, 0, -1,
                                Adminprefs::WerkDatum(), QVariant(), 0, -1, S("1;2"), 4};
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(w.at(i), verwacht.at(i)) << i;
    // The default range 1 to 2147483647 takes every number of the months.
    EXPECT_EQ(Documenten(form->JobId()), (QStringList{S("2025120001"), S("2025120002")}));
    // Two rows come back, one for each invoice, and both carry the plus sign of the POM step. The
    // credit notes and the list print below show the same column with a minus sign or leave the id
    // list null.
    EXPECT_EQ(Rows(S("SELECT TN_MODE, TN_POM FROM FACTAFDRUK WHERE TN_JOBID = %1").arg(form->JobId())),
              (QStringList{S("1|+"), S("1|+")}));
    EXPECT_EQ(form->Formulier(), S("RekIban.arf"));

    // A new print takes a new job; the choices travel in the job data.
    const int eerste = form->JobId();
    // Four choices change four positions of the job data: 8 and 16 go from -1 to 1, 12 from -1 to
    // 2, and 15 from 0 to 2, the index set in the combo box.
    Kies(form->LURekeningperiode, "SJ2526");
    Kies(form->LUMededeling, "VOET");
    Kies(form->LUCriteria, "BELG");
    form->CBOpenstaande->setCurrentIndex(2);
    ASSERT_TRUE(form->BereidVoor());
    EXPECT_NE(form->JobId(), eerste);
    EXPECT_EQ(form->JobData().at(8).toInt(), 1);
    EXPECT_EQ(form->JobData().at(12).toInt(), 2);
    EXPECT_EQ(form->JobData().at(15).toInt(), 2);
    EXPECT_EQ(form->JobData().at(16).toInt(), 1);
    // Without the criterion the job takes the whole range again, while the chosen text stays.
    // DISTINCT then has to give the single value 2: a row without that text would add a second
    // value, and a job without rows would give an empty list.
    form->LUCriteria->SetLookupID(-1);
    ASSERT_TRUE(form->BereidVoor());
    EXPECT_EQ(Rows(S("SELECT DISTINCT TN_TEXTINVOICE_FK FROM FACTAFDRUK WHERE TN_JOBID = %1").arg(form->JobId())),
              QStringList{S("2")});
}

TEST_F(AfdrukdocumentenTest, TheRowsNameTheHolderOfTheOfficialAddressAndItsFormOfAddress)
{
    // The blanks around ' Familie ' are deliberate. The expected row below has the word without
    // them, so the preparation trims the form of address, as it does the name ' Peeters - Claes '.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (990001, 'AANS', 'FAMX', ' Familie '), "
           "(990003, 'AANS', 'MWX', 'Mevrouw'), (990004, 'TPAD', 'VX', 'Verblijfsadres')"));
    // The code NVT is added only when the table lacks it. Its id can therefore be the inserted one
    // or an existing one, and the next query reads back whichever applies.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) SELECT 990002, 'AANS', 'NVT', "
           "'Niet van toepassing' WHERE NOT EXISTS (SELECT 1 FROM PARMTAB WHERE P_TYPE = 'AANS' AND P_CODE = 'NVT')"));
    const QString geen = Rows(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'AANS' AND P_CODE = 'NVT'")).value(0);
    // Lotte's official address has a form of address; Wout's has the code
    // that stands for none; a second, other address never counts.
    Exec(S("UPDATE LEERLINGADRES SET LA_NAAM = ' Peeters - Claes ', LA_AANSPREKING_FKP = 990001 WHERE LA_ID = 1"));
    Exec(S("UPDATE LEERLINGADRES SET LA_NAAM = 'Janssens Koen', LA_AANSPREKING_FKP = %1 WHERE LA_ID = 2").arg(geen));
    Exec(S("INSERT INTO LEERLINGADRES (LA_ID, LA_LEERLING_FK, LA_TYPEADRES_FKP, LA_NAAM, LA_AANSPREKING_FKP) "
           "VALUES (990001, 2, 990004, 'Ander adres', 990003)"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form->LUDetailboek, "D1");
    Bereik(form, "2025", "11", "2025", "12");
    ASSERT_TRUE(form->BereidVoor());
    // COALESCE turns a NULL title into a visible text. The second row thus proves that the code
    // for no form of address leaves the title NULL instead of printing its description.
    EXPECT_EQ(Rows(S("SELECT TN_DOCUMENT, COALESCE(TN_TITLE, '<geen>'), TN_ADDITIONALNAME FROM FACTAFDRUK "
                     "WHERE TN_JOBID = %1 ORDER BY TN_DOCUMENT")
                       .arg(form->JobId())),
              (QStringList{S("2025120001|Familie|Peeters - Claes"), S("2025120002|<geen>|Janssens Koen")}));

    // A staff member's document names the holder of the staff member's
    // official address.
    const int officieel = Rows(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPAD' AND P_CODE = 'O'")).value(0).toInt();
    // Any official address already on this staff member is removed first, so the row inserted next
    // is the only one that can supply the name and the title.
    Exec(S("DELETE FROM PERSONEELADRES WHERE PA_PERSONEEL_FK = 2 AND PA_TYPEADRES_FKP = %1").arg(officieel));
    Exec(S("INSERT INTO PERSONEELADRES (PA_ID, PA_PERSONEEL_FK, PA_TYPEADRES_FKP, PA_NAAM, PA_AANSPREKING_FKP) "
           "VALUES (990001, 2, %1, 'De Wilde Bart', 990003)")
             .arg(officieel));
    auto* personeel = Open();
    ASSERT_NE(personeel, nullptr);
    auto* boeken = dynamic_cast<TQumoDBForm*>(personeel->GetMasterBrowserForm());
    ASSERT_NE(boeken, nullptr);
    auto* hoofdgroep = dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm());
    ASSERT_NE(hoofdgroep, nullptr);
    // Opening the screen puts the main group browse on group 1, while book A6 belongs to group 0.
    // The move has to come before the lookup, which offers the books of the current group only.
    ASSERT_TRUE(hoofdgroep->MainDataSet()->Locate(S("MG_ID"), 0));
    Kies(personeel->LUDetailboek, "A6");
    // December alone leaves one document. The same book over October to December gives two, as a
    // later test shows.
    Bereik(personeel, "2025", "12", "2025", "12");
    ASSERT_TRUE(personeel->BereidVoor());
    EXPECT_EQ(Rows(S("SELECT TN_DOCUMENT, TN_TITLE, TN_ADDITIONALNAME FROM FACTAFDRUK WHERE TN_JOBID = %1")
                       .arg(personeel->JobId())),
              QStringList{S("2025310002|Mevrouw|De Wilde Bart")});
}

TEST_F(AfdrukdocumentenTest, CreditNotesAndTheListPrintHaveNoPomStep)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form->LUDetailboek, "C1");
    Bereik(form, "2025", "11", "2025", "12");
    ASSERT_TRUE(form->BereidVoor());
    // Position 18 differs by kind of print: 1 for these credit notes, 2 for the list print below
    // and 4 for the invoices with a POM step. The id list before it is null here, not an empty
    // text.
    EXPECT_EQ(form->JobData().at(18).toInt(), 1);
    EXPECT_TRUE(form->JobData().at(17).isNull());
    EXPECT_EQ(Documenten(form->JobId()), (QStringList{S("2025140001"), S("2025140002"), S("2025140003")}));

    auto* lijst = Open<TPrintDocCSCForm>("TPrintDocCSCDetForm");
    ASSERT_NE(lijst, nullptr);
    EXPECT_EQ(lijst->TypeLijst(), 2);
    Kies(lijst->LUDetailboek, "D1");
    // The book is the one whose document print does register for POM. The minus signs below
    // therefore come from the list print and not from the book.
    Bereik(lijst, "2025", "11", "2025", "11");
    ASSERT_TRUE(lijst->BereidVoor());
    EXPECT_EQ(lijst->JobData().at(18).toInt(), 2);
    EXPECT_EQ(Rows(S("SELECT TN_MODE, TN_POM FROM FACTAFDRUK WHERE TN_JOBID = %1").arg(lijst->JobId())),
              (QStringList{S("2|-"), S("2|-")}));
}

TEST_F(AfdrukdocumentenTest, TheReportConditionFollowsTheElectronicBoxAndTheExport)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // D1 sends electronic invoices: the box shows, unticked.
    Kies(form->LUDetailboek, "D1");
    // isVisibleTo asks whether the box would show if the form did, so the answer does not depend
    // on the state of the windows above it.
    EXPECT_TRUE(form->CBElektronisch->isVisibleTo(form));
    EXPECT_FALSE(form->CBElektronisch->isChecked());
    // The text is appended to the report's query. Unticked it drops the rows marked as electronic;
    // ticked it becomes AND 1=1, which holds for every row and keeps the query valid without a
    // special case.
    EXPECT_EQ(form->RapportFilter(), S("AND TN_EMAIL <> '+'"));
    form->CBElektronisch->setChecked(true);
    EXPECT_EQ(form->RapportFilter(), S("AND 1=1"));
    // C1 does not: hidden and ticked.
    Kies(form->LUDetailboek, "C1");
    // A book without electronic invoices gets the box ticked as well as hidden, so the condition
    // does not leave out rows through a choice the user cannot see.
    EXPECT_FALSE(form->CBElektronisch->isVisibleTo(form));
    EXPECT_TRUE(form->CBElektronisch->isChecked());
    EXPECT_EQ(form->RapportFilter(), S("AND 1=1"));

    auto* lijst = Open<TPrintDocCSCForm>("TPrintDocCSCDetForm");
    ASSERT_NE(lijst, nullptr);
    // The same book that shows the box on the document print hides it here, and the condition lets
    // every row through.
    Kies(lijst->LUDetailboek, "D1");
    EXPECT_FALSE(lijst->CBElektronisch->isVisibleTo(lijst));
    EXPECT_EQ(lijst->RapportFilter(), S("AND 1=1"));

    // With the first argument true the condition selects one row by its id, here 17, and the
    // electronic mark plays no part even though the last argument is false. This is how a file can
    // hold a single document.
    EXPECT_EQ(Afdrukregels::RapportFilter(true, 17, false), S("AND TN_ID = '17'"));
}

TEST_F(AfdrukdocumentenTest, TheParametersCarryTheBookAndItsBankTexts)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form->LUDetailboek, "D1");
    Bereik(form, "2025", "11", "2025", "12");
    ASSERT_TRUE(form->BereidVoor());
    const QStringList p = form->AfdrukParameters();
    EXPECT_EQ(Param(p, S("JOBID")), QString::number(form->JobId()));
    EXPECT_EQ(Param(p, S("FrmAmt")), S("##,###,###,##0.00"));
    EXPECT_EQ(Param(p, S("TypeDetailboek")), S("5"));
    EXPECT_EQ(Param(p, S("VerkoopAankoop")), S("C"));
    // The IBAN is shown in groups of four. The national number has the same twelve digits after
    // BE68, grouped as 3, 7 and 2: 539007547034 becomes 539-0075470-34. The trailing blanks in the
    // BIC and beneficiary texts belong to the expected values.
    EXPECT_EQ(Param(p, S("Iban")), S("BE68 5390 0754 7034"));
    EXPECT_EQ(Param(p, S("Bic")), S("GKCCBEBB "));
    EXPECT_EQ(Param(p, S("Bankrekening")), S("539-0075470-34"));
    EXPECT_EQ(Param(p, S("Begunstigde")), S("De Zonnebloem "));
    EXPECT_EQ(Param(p, S("BegunstigdeGemeente")), S("2000 Antwerpen "));
    EXPECT_EQ(Param(p, S("db_typeiden")), S("L"));
    EXPECT_EQ(Param(p, S("RapportFilter")), S("AND TN_EMAIL <> '+'"));

    // An account without a blank: the BIC is one blank.
    Exec(S("UPDATE BANKREKENINGFIRMA SET BF_ACCOUNT = 'BE68539007547034' WHERE BF_ID = 1"));
    // The account was changed directly in the database, so the open data set still holds the old
    // text. Closing and opening it reads the row again.
    dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm())->MainDataSet()->Close();
    dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm())->MainDataSet()->Open();
    // Reopening the book list empties the choice.
    EXPECT_EQ(form->LUDetailboek->GetLookupID(), -1);
    // The book must be chosen again before the parameters are asked for, because its attributes
    // are taken over at the choice. The IBAN still comes out in groups of four although it is now
    // stored without blanks.
    Kies(form->LUDetailboek, "D1");
    EXPECT_EQ(Param(form->AfdrukParameters(), S("Bic")), S(" "));
    EXPECT_EQ(Param(form->AfdrukParameters(), S("Iban")), S("BE68 5390 0754 7034"));
}

TEST_F(AfdrukdocumentenTest, AClearedBookKeepsItsAttributesButRefusesThePrintAndTheExport)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    QTemporaryDir dir;
    // The export needs both a folder and a book. With the folder filled in first, the enabled
    // state below depends on the book alone.
    Typing::Type(form->EDMap, dir.path());
    Kies(form->LUDetailboek, "D1");
    EXPECT_TRUE(form->BTExport->isEnabled());
    form->LUDetailboek->SetLookupID(-1);
    EXPECT_EQ(form->DetailboekId(), -1);
    // Clearing the lookup resets the id to -1 but leaves the type of the last book, so a type that
    // is filled in does not mean that a book is chosen. The checks go by the id.
    EXPECT_EQ(form->TypeDetailboekWaarde(), S("5"));
    EXPECT_FALSE(form->BTExport->isEnabled());
    EXPECT_FALSE(form->AExport->isEnabled());
    form->Print();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S(Afdrukregels::VeldenInvullen)});
}

TEST_F(AfdrukdocumentenTest, TheDocumentPrintShowsEachDocumentAndLeavesOutTheElectronicOnes)
{
    // Wout's family takes mail at his father's address: his invoice goes
    // out electronically.
    Exec(S("UPDATE LEERLING SET LL_FLAGS = %1, LL_VADEREMAIL = 'vader.janssens@example.be' WHERE LL_ID = 2")
             .arg(0x10000000 | 0x2000000));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form->LUDetailboek, "D1");
    Bereik(form, "2025", "11", "2025", "11");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("facturen.pdf"));
    // This call prepares the job itself: the test does not call BereidVoor, yet the rows are there
    // under the form's job number afterwards.
    form->ReportExport(S("Afdruk document"), S("PDF"), pdf, false);
    // Both invoices get a row, and only the plus or minus sign tells them apart. Leaving out the
    // electronic one is thus the work of the report's condition and not of the preparation.
    EXPECT_EQ(Rows(S("SELECT TN_DOCUMENT, TN_MAILRECIPIENT1, TN_EMAIL FROM FACTAFDRUK WHERE TN_JOBID = %1 "
                     "ORDER BY TN_DOCUMENT")
                       .arg(form->JobId())),
              (QStringList{S("2025120001||-"), S("2025120002|vader.janssens@example.be|+")}));
    QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("2025120001"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(S("2025120002"))) << tekst.toStdString();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Einde afdruk")});

    // The second run writes to the same path with the box ticked, so the text is read again; both
    // documents must now be in it.
    form->CBElektronisch->setChecked(true);
    form->ReportExport(S("Afdruk document"), S("PDF"), pdf, false);
    tekst = Pdftext::Text(pdf);
    for (const char* deel : {"2025120001", "2025120002", "Lotte", "Wout", "BE68 5390 0754 7034"})
        EXPECT_TRUE(tekst.contains(S(deel))) << deel;
}

TEST_F(AfdrukdocumentenTest, TheListPrintListsEveryDocumentWithItsLines)
{
    auto* lijst = Open<TPrintDocCSCForm>("TPrintDocCSCDetForm");
    ASSERT_NE(lijst, nullptr);
    Kies(lijst->LUDetailboek, "C1");
    Bereik(lijst, "2025", "11", "2025", "12");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("lijst.pdf"));
    lijst->ReportExport(S("Afdruk facturen in lijstvorm"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    // The numbers prove that every document is listed; the two descriptions prove that the lines
    // are printed below them.
    for (const char* deel : {"2025140001", "2025140002", "2025140003", "Schoolreis niet meegegaan",
                             "Handboek wiskunde 1"})
        EXPECT_TRUE(tekst.contains(S(deel))) << deel << "\n" << tekst.toStdString();
    // The export of one file per document belongs to the document print, so the list print hides
    // its button.
    EXPECT_FALSE(lijst->BTExport->isVisibleTo(lijst));
}

TEST_F(AfdrukdocumentenTest, TheExportWritesOnePdfPerDocumentIntoTheFolder)
{
    // A name with a path separator stays in the folder.
    Exec(S("UPDATE COMMDOC SET ID_NAME = 'Janssens/../x' WHERE CD_ID = 5"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    QTemporaryDir dir;
    Typing::Type(form->EDMap, dir.path());
    Kies(form->LUDetailboek, "C1");
    Bereik(form, "2025", "11", "2025", "12");
    // The action is enabled only with a folder and a book, and both are filled in by now.
    ASSERT_TRUE(form->AExport->isEnabled());
    Trigger(form, "AExport");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Einde export")});
    EXPECT_FALSE(form->ExportBezig());
    // After the run the bar is back at 0 while its maximum keeps the number of exported documents,
    // 3.
    EXPECT_EQ(form->PBExport->value(), 0);
    EXPECT_EQ(form->PBExport->maximum(), 3);
    const QStringList bestanden = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    // The name Janssens/../x becomes Janssens___x: one underscore for the first separator, one for
    // the two dots and one for the second separator. The file name continues with the first name
    // and the document number, which keeps the two files of the same pupil apart.
    EXPECT_EQ(bestanden, (QStringList{S("Janssens___x_Wout_2025140002.pdf"), S("Peeters_Lotte_2025140001.pdf"),
                                      S("Peeters_Lotte_2025140003.pdf")}));
    // Each file is checked for its own number and for the absence of another one, so a file that
    // holds the whole job would fail.
    const struct
    {
        const char* Bestand;
        const char* Eigen;
        const char* Ander;
    } cases[] = {
        {"Peeters_Lotte_2025140001.pdf", "2025140001", "2025140003"},
        {"Janssens___x_Wout_2025140002.pdf", "2025140002", "2025140001"},
        {"Peeters_Lotte_2025140003.pdf", "2025140003", "2025140002"},
    };
    for (const auto& c : cases) {
        const QString tekst = Pdftext::Text(QDir(dir.path()).filePath(S(c.Bestand)));
        EXPECT_TRUE(tekst.contains(S(c.Eigen))) << c.Bestand;
        EXPECT_FALSE(tekst.contains(S(c.Ander))) << c.Bestand;
    }

    // No documents in the range: no file, still the end message.
    FDialogs.Clear();
    Bereik(form, "2020", "1", "2020", "2");
    QTemporaryDir leeg;
    Typing::Type(form->EDMap, leeg.path());
    Trigger(form, "AExport");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Einde export")});
    EXPECT_TRUE(QDir(leeg.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(AfdrukdocumentenTest, APrintWithACriterionKeepsTheDocumentsOfTheMatchingPupils)
{
    // Only Wout is born in Gent.
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form->LUDetailboek, "C1");
    Bereik(form, "2025", "11", "2025", "12");
    ASSERT_TRUE(form->BereidVoor());
    // The job without a criterion is the baseline. The strict comparison below makes sure that the
    // criterion really removes something; otherwise equal lists could pass unnoticed.
    const QStringList alle = Documenten(form->JobId());
    Kies(form->LUCriteria, "JONG");
    ASSERT_TRUE(form->BereidVoor());
    const QStringList gekozen = Documenten(form->JobId());
    EXPECT_LT(gekozen.size(), alle.size());
    // The expected numbers come from the tables, with the criterion written out: born from 2015
    // on, or born in municipality 1. The query names book 4 but no months, so demo documents of
    // that book outside November and December 2025 would make the two lists differ.
    const QStringList verwacht = Rows(
        S("SELECT CD_DOCUMENT FROM COMMDOC JOIN LEERLING ON LL_ID = CD_IDEN_FK WHERE CD_DETAILBOOK_FK = 4 AND "
          "(LL_GEBOORTEDATUM >= '2015-01-01' OR LL_GEBOORTEGEMEENTE_FK = 1) ORDER BY CD_DOCUMENT"));
    EXPECT_EQ(gekozen, verwacht);
}

TEST_F(AfdrukdocumentenTest, TheRangeAndOpenAmountsAreKeptInTheScreensSettings)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form->LUDetailboek, "C1");
    // The range crosses a year boundary and starts at another year and month than the work date's
    // defaults, so a screen that merely fell back to its defaults would fail below.
    Bereik(form, "2025", "9", "2026", "2");
    form->CBOpenstaande->setCurrentIndex(1);
    // A print keeps the choices.
    QTemporaryDir dir;
    form->ReportExport(S("Afdruk document"), S("PDF"), dir.filePath(S("c1.pdf")), false);
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Einde afdruk")});
    // The first screen is gone before the second opens, so the values can only come from stored
    // settings and not from a live form.
    delete form;
    auto* opnieuw = Open();
    ASSERT_NE(opnieuw, nullptr);
    EXPECT_EQ(opnieuw->EDJaarVan->text(), S("2025"));
    EXPECT_EQ(opnieuw->EDMaandVan->text(), S("9"));
    EXPECT_EQ(opnieuw->EDJaarTot->text(), S("2026"));
    EXPECT_EQ(opnieuw->EDMaandTot->text(), S("2"));
    EXPECT_EQ(opnieuw->CBOpenstaande->currentIndex(), 1);
}

TEST(Afdrukregels, DocumentNumbersAndExportNames)
{
    // Blanks around a number are accepted, and the largest 32-bit signed integer still fits. Any
    // other character makes the conversion throw instead of giving a partial number such as 12.
    EXPECT_EQ(Afdrukregels::Documentnummer(S(" 2147483647 ")), 2147483647);
    EXPECT_THROW(Afdrukregels::Documentnummer(S("12a")), std::exception);
    EXPECT_EQ(Afdrukregels::ExportBestand(S("/tmp/map"), S("De Smet"), S("An"), S("7")),
              S("/tmp/map/De Smet_An_7.pdf"));
    // Each part is cleaned by itself: in the name the two dots, the backslash and the slash each
    // become one underscore, so ..\a/b turns into __a_b. The folder is left as it is.
    EXPECT_EQ(Afdrukregels::ExportBestand(S("/tmp/map"), S("..\\a/b"), S("c"), S("1")), S("/tmp/map/__a_b_c_1.pdf"));
    // Up to four decimals are written out as asked. Values outside that range, such as -1 and 9,
    // fall back to four.
    const struct
    {
        int Decimalen;
        const char* Formaat;
    } cases[] = {{0, "##,###,###,##0"}, {1, "##,###,###,##0.0"}, {3, "##,###,###,##0.000"},
                 {4, "##,###,###,##0.0000"}, {-1, "##,###,###,##0.0000"}, {9, "##,###,###,##0.0000"}};
    for (const auto& c : cases)
        EXPECT_EQ(Afdrukregels::Formaat(c.Decimalen), S(c.Formaat)) << c.Decimalen;
    EXPECT_EQ(Afdrukregels::IdLijst({4, 5, 6}), S("4;5;6"));
    EXPECT_EQ(Afdrukregels::IdLijst({}), QString());
}

} // namespace

namespace {

TEST_F(AfdrukdocumentenTest, TheGeneralMainGroupsBooksPrintTheirDemoDocuments)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
    // Books A5 and A6 belong to main group 0, so the browse leaves the group that opening the
    // screen had set.
    ASSERT_TRUE(dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm())->MainDataSet()->Locate(S("MG_ID"), 0));
    // The staff credit notes of A6 go out electronically: Katrien takes
    // hers by mail, Bart's is printed.
    Kies(form->LUDetailboek, "A6");
    EXPECT_TRUE(form->CBElektronisch->isVisibleTo(form));
    Bereik(form, "2025", "10", "2025", "12");
    ASSERT_TRUE(form->BereidVoor());
    // The mail address and the sign go together: the row with a recipient is marked electronic,
    // the one with an empty recipient is to be printed.
    EXPECT_EQ(Rows(S("SELECT TN_DOCUMENT, TN_NAME, TN_MAILRECIPIENT1, TN_EMAIL FROM FACTAFDRUK WHERE "
                     "TN_JOBID = %1 ORDER BY TN_DOCUMENT")
                       .arg(form->JobId())),
              (QStringList{S("2025310001|Van Acker|katrien.vanacker@zonnedal.be|+"), S("2025310002|De Wilde||-")}));
    // The pupils' invoices of A5 over three months, printed to one PDF.
    Kies(form->LUDetailboek, "A5");
    // The ticked box keeps electronic invoices in the report too, so all three numbers can be
    // expected in the PDF.
    form->CBElektronisch->setChecked(true);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("a5.pdf"));
    form->ReportExport(S("Afdruk document"), S("PDF"), pdf, false);
    EXPECT_EQ(Documenten(form->JobId()), (QStringList{S("2025300001"), S("2025300002"), S("2025300003")}));
    const QString tekst = Pdftext::Text(pdf);
    for (const char* deel : {"2025300001", "2025300002", "2025300003", "Sportdag", "Zwemmen", "Scholengroep Zonnedal"})
        EXPECT_TRUE(tekst.contains(S(deel))) << deel << "\n" << tekst.toStdString();
    // Amounts with two decimals; each document names its recipient's address.
    for (const char* bedrag : {"Totaal: 15,00", "Totaal: 22,50"})
        EXPECT_TRUE(tekst.contains(S(bedrag))) << bedrag << "\n" << tekst.toStdString();
    // The addresses are read from the prepared rows instead of being fixed here, and street and
    // town are split again to be searched separately, since the layout may put them on different
    // lines.
    for (const QString& adres : Rows(S("SELECT TN_STREET || '|' || TN_TOWN FROM FACTAFDRUK WHERE TN_JOBID = %1")
                                         .arg(form->JobId()))) {
        // Every text contains the empty text, so without this check a missing street would pass
        // the search below.
        ASSERT_FALSE(adres.section(QLatin1Char('|'), 0, 0).isEmpty());
        for (const QString& deel : adres.split(QLatin1Char('|')))
            EXPECT_TRUE(tekst.contains(deel)) << deel.toStdString() << "\n" << tekst.toStdString();
    }
}

TEST_F(AfdrukdocumentenTest, TheOpenAmountIsWhatThePersonOwesBesidesTheDocument)
{
    // Lotte's credit notes of the same account period, one partly paid back.
    Exec(S("INSERT INTO PAYMDOC (PD_ID, PD_DETAILBOOK_FK, PD_YEAR, PD_MONTH, PD_DOCUMENT, PD_DATE) "
           "VALUES (50, 5, 2025, 12, 2, '2025-12-20')"));
    Exec(S("INSERT INTO PAYMDET (PDD_ID, PDD_PAYMDOCUMENT_FK, PDD_IDEN_FK, PDD_TYPEIDEN, PDD_INVOICE_FK, "
           "PDD_LOCALAMOUNT) VALUES (50, 50, 1, 'L', 4, -100000)"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form->LUDetailboek, "D1");
    Bereik(form, "2025", "11", "2025", "11");
    // Choice 0 leaves the column empty. Choices 1 and 2 give the same amount for this pupil,
    // negative because the credit notes, less what was paid back, are in the pupil's favour.
    const struct
    {
        int Keuze;
        const char* Lotte;
    } cases[] = {{0, ""}, {1, "-530000"}, {2, "-530000"}};
    for (const auto& c : cases) {
        form->CBOpenstaande->setCurrentIndex(c.Keuze);
        ASSERT_TRUE(form->BereidVoor());
        EXPECT_EQ(Value(S("SELECT TN_OPENSTAAND FROM FACTAFDRUK WHERE TN_JOBID = %1 AND TN_DOCUMENT = 2025120001")
                            .arg(form->JobId()))
                      .toString(),
                  S(c.Lotte))
            << c.Keuze;
    }
    // Of the main group only: Sint-Michiels' invoice is not Wout's debt here.
    form->CBOpenstaande->setCurrentIndex(2);
    ASSERT_TRUE(form->BereidVoor());
    // The document's own amount stays out of the figure as well, so what remains for this pupil is
    // the credit of -160000.
    EXPECT_EQ(Value(S("SELECT TN_OPENSTAAND FROM FACTAFDRUK WHERE TN_JOBID = %1 AND TN_DOCUMENT = 2025120002")
                        .arg(form->JobId()))
                  .toString(),
              S("-160000"));
}

} // namespace

namespace {

TEST_F(AfdrukdocumentenTest, TheSchoolYearNarrowsTheAccountPeriods)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // Walks the data set instead of reading the table, so the result shows what the current filter
    // lets through.
    const auto codes = [form] {
        QStringList result;
        for (form->CDSRekeningen->First(); !form->CDSRekeningen->Eof(); form->CDSRekeningen->Next())
            result << form->CDSRekeningen->FieldByName(S("AC_CODE"))->AsString();
        return result;
    };
    EXPECT_EQ(codes(), (QStringList{S("SJ2425"), S("SJ2526")}));
    Kies(form->LURekeningperiode, "SJ2526");
    // The filter goes by the year in which the school year starts: 2024 keeps SJ2425 and drops
    // SJ2526, the period chosen just before.
    Typing::Type(form->EDSchooljaar, S("2024"));
    EXPECT_EQ(codes(), QStringList{S("SJ2425")});
    // The choice went with the filter.
    EXPECT_EQ(form->LURekeningperiode->GetLookupID(), -1);
    // Neither empty nor four characters: nothing changes.
    Kies(form->LURekeningperiode, "SJ2425");
    // Two characters count as a year still being typed, so the filter of 2024 stays on and so does
    // the choice with id 2.
    form->EDSchooljaar->setText(S("20"));
    EXPECT_EQ(codes(), QStringList{S("SJ2425")});
    EXPECT_EQ(form->LURekeningperiode->GetLookupID(), 2);
    form->EDSchooljaar->clear();
    EXPECT_EQ(codes(), (QStringList{S("SJ2425"), S("SJ2526")}));
    // An emptied edit switches the filter off altogether, instead of leaving one on that matches
    // every row.
    EXPECT_FALSE(form->CDSRekeningen->Filtered());
}

TEST_F(AfdrukdocumentenTest, TheBookListGetsItsOwnAfterOpenBackWhenThePrintCloses)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(boeken, nullptr);
    Kies(form->LUDetailboek, "D1");
    Kies(form->LUCriteria, "BELG");
    // Reopening runs the handlers on the book list. That the two lookups are emptied shows that
    // the print has its own part in that event while it is open.
    boeken->MainDataSet()->Close();
    boeken->MainDataSet()->Open();
    EXPECT_EQ(form->LUDetailboek->GetLookupID(), -1);
    EXPECT_EQ(form->LUCriteria->GetLookupID(), -1);
    // The browse's own handler still ran: its columns keep their titles.
    EXPECT_EQ(boeken->MainDataSet()->FieldByName(S("DB_CODE"))->DisplayLabel(), S("Code"));
    delete form;
    // The print is destroyed but the browse lives on. If the event still led to the destroyed
    // form, this reopening would call into freed memory; the title shows that the browse's own
    // handler is back in place.
    boeken->MainDataSet()->Close();
    boeken->MainDataSet()->Open();
    EXPECT_EQ(boeken->MainDataSet()->FieldByName(S("DB_CODE"))->DisplayLabel(), S("Code"));
}

} // namespace

namespace {

TEST_F(AfdrukdocumentenTest, TheDeliveryBrowseOffersItsMailFilterAndTheBooksTexts)
{
    // This screen is itself a book browse, so it is opened without the helper and its master
    // browser is directly the main group browse.
    auto* form = dynamic_cast<ToDetailboekForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("ToPrintLevform")));
    ASSERT_NE(form, nullptr);
    form->show();
    EXPECT_EQ(form->Caption(), S("Fact : Afdruk-Leveringen in lijstvorm : overzicht detailboeken"));
    EXPECT_EQ(form->Group(), S("Afdruk leveringen in lijstvorm"));
    ASSERT_TRUE(dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm())->MainDataSet()->Locate(S("MG_ID"), 1));
    TQumoClientDataSet& boeken = *form->CDSDetailboeken;
    QStringList codes;
    for (boeken.First(); !boeken.Eof(); boeken.Next())
        codes << boeken.FieldByName(S("DB_CODE"))->AsString();
    EXPECT_EQ(codes, QStringList{S("L1")});
    EXPECT_EQ(boeken.FieldByName(S("DB_TEXTINVOICE_FK"))->DisplayLabel(), S("Id Tekst voet"));
    EXPECT_EQ(boeken.FieldByName(S("DB_TEXTINVOICE2_FK"))->DisplayLabel(), S("Id Tekst hoofding"));
    // The flag is needed because the checks sit inside the loop: without a filter of that name
    // they would never run and the test would pass. The filter starts hidden and inactive, so code
    // has to switch it on.
    bool gevonden = false;
    for (const TQumoNamedFilter& filter : boeken.NamedFilters())
        if (filter.Name == S("MailenToegestaan")) {
            gevonden = true;
            EXPECT_FALSE(filter.Visible);
            EXPECT_FALSE(filter.Active);
        }
    EXPECT_TRUE(gevonden);
    // Switched on, it keeps the books that mail electronically: the demo
    // school's L1, and none once L1 stops mailing.
    boeken.SetNamedFilterActive(S("MailenToegestaan"), true);
    ASSERT_EQ(boeken.RecordCount(), 1);
    EXPECT_EQ(boeken.FieldByName(S("DB_CODE"))->AsString(), S("L1"));
    Exec(S("UPDATE DETAILBOEK SET DB_ELECTRONICINVOICE = '-' WHERE DB_ID = 1"));
    // Reopening reads the changed row, and the count of 0 also shows that the named filter stays
    // active across closing and opening.
    boeken.Close();
    boeken.Open();
    EXPECT_EQ(boeken.RecordCount(), 0);
}

} // namespace
