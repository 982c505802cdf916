// The overviews of a delivery book's deliveries per account period on the
// demo school, from their menu entries under the delivery books: the
// default months of the work date's school year, the chained emptying of
// the choices, the footer text of the book, job 309 and its rows, the print
// parameters and the printed overview per identification; and the mailing
// of each identification's overview to the addresses its mail preferences
// allow, through a recording transport.

#include "Moduletest.h"
#include "Pdftext.h"
#include "Adminprefs.h"
#include "printing/Frmmaillev.h"
#include "printing/Frmprintlev.h"
#include "printing/Leveringregels.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "net/Massmailer.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Screenmailer.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Shared base for the form tests in this document. Tests make a real form through the form
// manager, choose values by the text a user would see, and read results back from the form, the
// job table and the recorded dialogs.
class LeveringenoverzichtTest : public TModuleTest
{
protected:
    LeveringenoverzichtTest() : TModuleTest("LeveringenoverzichtTest") {}
    // The base set-up is called explicitly because this override replaces it. The test framework
    // runs SetUp again for each test, so the pricelist and billing modules are loaded for each
    // one.
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
    }

    // T and klasse must name the same form class: the form is made from the name and then cast to
    // T, and a mismatch gives a failed expectation and nullptr. That is why callers assert the
    // result before using it. The form stays with the caller, which deletes it or closes it.
    template <class T = TPrintLevForm>
    T* Open(const char* klasse = "TPrintLevForm")
    {
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S(klasse)));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        form->show();
        // The form hangs under two browse levels: its master browser lists the delivery books, and
        // that list may have a master of its own, placed here on MG_ID 1. The conditional passes a
        // null on when the first cast fails, so nothing is dereferenced.
        auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(boeken, nullptr);
        if (auto* hoofdgroep = boeken ? dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm()) : nullptr) {
            EXPECT_TRUE(hoofdgroep->MainDataSet()->Locate(S("MG_ID"), 1));
        }
        return form;
    }

    // This has to return void, since ASSERT_TRUE leaves the enclosing function with a plain
    // return. A failed choice therefore ends this helper but not the calling test, and the trace
    // text says which value was not found.
    static void Kies(TQumoLookupEdit* lookup, const char* text) { ASSERT_TRUE(lookup->LookupText(S(text))) << text; }

    // The equals sign belongs to the prefix, so asking for "ID" cannot match a longer name that
    // starts with it. For "Datum" the value starts at position 6, which turns "Datum=20/12/2026"
    // into "20/12/2026". A missing name gives "<geen>", which stays distinct from a parameter that
    // is present with an empty value.
    static QString Param(const QStringList& params, const QString& name)
    {
        for (const QString& p : params)
            if (p.startsWith(name + QLatin1Char('=')))
                return p.mid(name.size() + 1);
        return S("<geen>");
    }

    // Takes the text before the first equals sign, so a value that contains one does no harm.
    // Order and duplicates are kept, which lets a test compare the whole sequence.
    static QStringList Namen(const QStringList& params)
    {
        QStringList namen;
        for (const QString& p : params)
            namen << p.section(QLatin1Char('='), 0, 0);
        return namen;
    }

    // The December deliveries of L1 and L2 in SJ2627.
    static void KiesDecember(TPrintLevForm* form, const char* boek = "L1")
    {
        Kies(form->LUDetailboek, boek);
        Kies(form->LURekeningperiode, "SJ2627");
    }
};

TEST_F(LeveringenoverzichtTest, ThePrintOpensFromItsMenuUnderTheDeliveryBooks)
{
    EXPECT_EQ(FormManager().FindFormDef(S("TPrintLevForm"))->MenuPath, S("Afdruk|Leveringen per rekeningperiode"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact : Afdruk-Leveringen per rekeningperiode"));
    EXPECT_EQ(form->TabCaption(), S("Afdruk"));
    auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(boeken, nullptr);
    EXPECT_EQ(boeken->ClassName(), S("ToPrintLevform"));
    EXPECT_EQ(boeken->Group(), S("Leveringen per rekeningperiode"));
    QStringList codes;
    // The loop starts where the data set stands and does not call First, so finding L1 in the
    // result also shows that opening the form left the list on its first row.
    for (TDataSet* lijst = boeken->MainDataSet(); !lijst->Eof(); lijst->Next())
        codes << lijst->FieldByName(S("DB_CODE"))->AsString();
    EXPECT_EQ(codes, (QStringList{S("L1"), S("L2")}));
    // The settings' defaults: the grouping per detail line, title, both totals.
    EXPECT_EQ(form->LUGroepering->Text(), S("1"));
    EXPECT_EQ(form->LBGroepering->text(), S("Per detaillijn"));
    EXPECT_EQ(form->EDTitel->text(), S("Rekeningoverzicht"));
    EXPECT_TRUE(form->CBSaldo->isChecked());
    EXPECT_TRUE(form->CBBetaald->isChecked());
    // isVisibleTo asks whether the control would show within the form, whatever the state of the
    // form itself. The box is hidden and yet ticked, so its value can still count.
    EXPECT_FALSE(form->CBBetaald->isVisibleTo(form));
    EXPECT_FALSE(form->EDJaarVan->isVisibleTo(form));
    // The print date comes from the system clock, unlike the hidden months, which follow the work
    // date in Adminprefs.
    EXPECT_EQ(form->EDDatumAfdruk->date(), QDate::currentDate());
    delete form;
}

TEST_F(LeveringenoverzichtTest, TheHiddenMonthsRunFromSeptemberToJuneOfTheWorkDatesSchoolYear)
{
    // The school year turns on 1 September: 31 August 2024 still gives 2023 to 2024, and one day
    // later gives 2024 to 2025. The months stay 9 and 6 in each case.
    const struct
    {
        QDate Werkdatum;
        const char* JaarVan;
        const char* JaarTot;
    } cases[] = {
        {QDate(2024, 3, 15), "2023", "2024"},
        {QDate(2024, 10, 2), "2024", "2025"},
        {QDate(2024, 8, 31), "2023", "2024"},
        {QDate(2024, 9, 1), "2024", "2025"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Werkdatum.toString(Qt::ISODate).toStdString());
        // The work date must be in place before the form is opened, because the months are filled
        // in at that moment. Each case therefore gets a new form.
        Adminprefs::WerkDatum() = QDateTime(c.Werkdatum, QTime(8, 0));
        auto* form = Open();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->EDJaarVan->text(), S(c.JaarVan));
        EXPECT_EQ(form->EDMaandVan->text(), S("9"));
        EXPECT_EQ(form->EDJaarTot->text(), S(c.JaarTot));
        EXPECT_EQ(form->EDMaandTot->text(), S("6"));
        delete form;
    }
}

TEST_F(LeveringenoverzichtTest, TheBooksFooterTextIsPreselectedAndTheBrowseEmptiesTheChoices)
{
    Exec(S("UPDATE DETAILBOEK SET DB_TEXTINVOICE_FK = 2 WHERE DB_ID = 1"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TDataSet* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm())->MainDataSet();
    // This reread has to come before the choices are made, since reopening the list clears them,
    // as the end of this test shows.
    boeken->Close();
    boeken->Open();
    Kies(form->LUDetailboek, "L1");
    EXPECT_EQ(form->LUMededeling->GetLookupID(), 2);
    EXPECT_EQ(form->LUMededeling->Text(), S("VOET"));
    // TekstVoet tells what the chosen book itself prescribes, while the lookup holds the current
    // choice. They agree for L1 and part for L2, where the book gives -1 and the lookup stays on
    // 2.
    EXPECT_EQ(form->TekstVoet(), 2);
    // A book without a footer text keeps the earlier choice.
    Kies(form->LUDetailboek, "L2");
    EXPECT_EQ(form->TekstVoet(), -1);
    EXPECT_EQ(form->LUMededeling->GetLookupID(), 2);
    Kies(form->LURekeningperiode, "SJ2627");
    EXPECT_EQ(form->LBRekeningperiode->text(), S("Schooljaar 2026-2027"));
    // Reading the browse's book list again empties the three choices.
    boeken->Close();
    boeken->Open();
    // -1 is the lookup's value for nothing chosen.
    EXPECT_EQ(form->LUDetailboek->GetLookupID(), -1);
    EXPECT_EQ(form->LURekeningperiode->GetLookupID(), -1);
    EXPECT_EQ(form->LUMededeling->GetLookupID(), -1);
    delete form;
}

TEST_F(LeveringenoverzichtTest, APrintWithoutBookPeriodOrGroupingIsRefusedWithoutAJob)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // The order of the cases matters. KiesDecember fills in the book and the period again on each
    // round but not the grouping, so the round that empties the grouping must come last; otherwise
    // later rounds would have two empty fields.
    for (int geval = 0; geval < 3; ++geval) {
        SCOPED_TRACE(geval);
        KiesDecember(form);
        if (geval == 0)
            form->LUDetailboek->SetLookupID(-1);
        else if (geval == 1)
            form->LURekeningperiode->SetLookupID(-1);
        else
            form->LUGroepering->SetLookupID(-1);
        // Clearing first makes the comparison below cover the message of this round alone.
        FDialogs.Clear();
        form->Print();
        EXPECT_EQ(FDialogs.Texts(), QStringList{S("Gelieve de nodige velden in te vullen")});
        // JobId stays -1 until a job is made, so this shows that the refusal comes before any rows
        // are written.
        EXPECT_EQ(form->JobId(), -1);
    }
    delete form;
}

TEST_F(LeveringenoverzichtTest, JobDataAndRowsOfThePrint)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    KiesDecember(form);
    Kies(form->LUMededeling, "VOET");
    form->EDDatumAfdruk->setDate(QDate(2026, 12, 20));
    ASSERT_TRUE(form->BereidVoor());
    const QVariantList& w = form->JobData();
    // An assertion rather than an expectation, because the loop below reads positions 0 to 14 and
    // would run past the end of a shorter list.
    ASSERT_EQ(w.size(), 15);
    // The positions are the contract with the job. Position 1 is the book, 2 to 5 are the first
    // year and month and the last year and month, 8 is the grouping and 11 the print date.
    // Position 14 is false for this form and true for the mailing form.
    const QVariantList verwacht{S("3"),  1,    2026, 9, 2027, 6, 1891, true, 1, 2, Adminprefs::WerkDatum(),
                                QDate(2026, 12, 20), true, 1, false};
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(w.at(i), verwacht.at(i)) << i;
    // One row per identification: the class group on the work date, the
    // address the overview goes to, the total, what was paid and the balance.
    EXPECT_EQ(Rows(S("SELECT J_INTEGER1, J_LONGTEXT1, J_INTEGER2, J_CURRENCY1, J_LONGTEXT4 FROM JOBDATA WHERE J_JOBID = "
                     "%1 AND J_JOBTYPE = 309 AND J_TYPERECORD = 1 ORDER BY J_INTEGER1")
                       .arg(form->JobId())),
              (QStringList{S("2|6A|2|126000|Betalen binnen de maand"), S("3|6A|3|82000|Betalen binnen de maand"),
                           S("4|6A|%1|41000|Betalen binnen de maand")
                               .arg(Value(S("SELECT LL_VADERADRES_FK FROM LEERLING WHERE LL_ID = 4")).toString()),
                           S("6|6A|6|41000|Betalen binnen de maand")}));
    // Record type 1 holds one row for each identification and type 2 the lines beneath it, so the
    // four rows above come with six lines in all.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 309 AND J_TYPERECORD = 2")
                        .arg(form->JobId()))
                  .toInt(),
              6);

    // Grouped per article, the lines of one article add up; hidden months
    // that are no numbers go as year 0 and month 1.
    Kies(form->LUGroepering, "2");
    form->EDJaarVan->setText(S("x"));
    form->EDMaandVan->setText(S("y"));
    ASSERT_TRUE(form->BereidVoor());
    // Positions 2 and 3 are the first year and month, the two fields that were just given letters.
    EXPECT_EQ(form->JobData().at(2).toInt(), 0);
    EXPECT_EQ(form->JobData().at(3).toInt(), 1);
    EXPECT_EQ(form->JobData().at(8).toInt(), 2);
    // The job number is asked again because the job was prepared a second time. For identification
    // 2 the third amounts add up to 18000 + 82000 + 26000 = 126000, the total in its row of type 1
    // above.
    EXPECT_EQ(Rows(S("SELECT J_INTEGER1, J_TEXT1, J_CURRENCY1, J_CURRENCY3 FROM JOBDATA WHERE J_JOBID = %1 AND "
                     "J_JOBTYPE = 309 AND J_TYPERECORD = 2 AND J_INTEGER1 = 2 ORDER BY J_TEXT1")
                       .arg(form->JobId())),
              (QStringList{S("2|SOEP|20000|18000"), S("2|WARM|20000|82000"), S("2|ZWEM|10000|26000")}));
    delete form;
}

TEST_F(LeveringenoverzichtTest, ThePrintParametersComeInTheirOrderAndThePdfShowsEachIdentification)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    KiesDecember(form);
    form->EDTitel->setText(S("Overzicht december"));
    form->EDDatumAfdruk->setDate(QDate(2026, 12, 20));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("leveringen.pdf"));
    FDialogs.Clear();
    // No BereidVoor precedes this call: the export prepares the job itself. The parameters are
    // therefore read afterwards, when the job number exists.
    form->ReportExport(S("Leveringen"), S("PDF"), pdf, false);
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Einde afdruk")});
    const QStringList params = form->AfdrukParameters();
    // Comparing the full list of names catches a parameter that is added, dropped or moved. The
    // values are checked one by one below.
    EXPECT_EQ(Namen(params),
              (QStringList{S("J_JobId"), S("Datum"), S("DecPrc"), S("DecQty"), S("TypeDetailboek"), S("VerkoopAankoop"),
                           S("PrintPrice"), S("PrintReduction"), S("PrintDate"), S("Bankrekening"), S("Bic"), S("Iban"),
                           S("Begunstigde"), S("BegunstigdeAdres"), S("BegunstigdeGemeente"), S("DB_TypeIden1"),
                           S("DB_TypeIden2"), S("DB_TypeIden3"), S("Titel"), S("Rekening"), S("DB_TextInvoice2_FK"),
                           S("ID")}));
    EXPECT_EQ(Param(params, S("J_JobId")), QString::number(form->JobId()));
    EXPECT_EQ(Param(params, S("Datum")), S("20/12/2026"));
    EXPECT_EQ(Param(params, S("DecPrc")), S("2"));
    EXPECT_EQ(Param(params, S("TypeDetailboek")), S("3"));
    EXPECT_EQ(Param(params, S("VerkoopAankoop")), S("C"));
    // The trailing blank is part of the expected value.
    EXPECT_EQ(Param(params, S("Begunstigde")), S("De Zonnebloem "));
    EXPECT_EQ(Param(params, S("Iban")), S("BE68 5390 0754 7034"));
    EXPECT_EQ(Param(params, S("DB_TypeIden3")), S("L"));
    EXPECT_EQ(Param(params, S("Titel")), S("Overzicht december"));
    EXPECT_EQ(Param(params, S("Rekening")), S("Schooljaar 2026-2027"));
    // This test chooses no footer text and the book has none, so -1 is passed.
    EXPECT_EQ(Param(params, S("DB_TextInvoice2_FK")), S("-1"));
    // A print of all identifications passes a single blank here, not an empty value.
    EXPECT_EQ(Param(params, S("ID")), S(" "));

    const QString tekst = Pdftext::Text(pdf);
    // The amount 12,6 is the 126000 that the job holds for Wout: amounts are stored in
    // ten-thousandths. The four names show that one document carries the overviews of all
    // identifications.
    for (const char* deel : {"Overzicht december Schooljaar 2026-2027", "Leveringen van Wout Janssens 6A",
                             "Leveringen van Noor Maes", "Leveringen van Lars Jacobs", "Leveringen van Seppe Willems",
                             "Warme maaltijd", "Soep", "Zwemmen", "Totaal leveringen: 12,6", "An Janssens"})
        EXPECT_TRUE(tekst.contains(S(deel))) << deel << "\n" << tekst.toStdString();
    // The settings are kept when printing.
    form->EDTitel->setText(S("Anders"));
    // "Anders" was typed after the print and the form is deleted without printing again. The
    // reopened form must show the printed title, which proves that the settings are saved by
    // printing and not by leaving the form.
    delete form;
    auto* opnieuw = Open();
    ASSERT_NE(opnieuw, nullptr);
    EXPECT_EQ(opnieuw->EDTitel->text(), S("Overzicht december"));
    delete opnieuw;
}

TEST_F(LeveringenoverzichtTest, ClosingCleansTheJob)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    KiesDecember(form, "L2");
    ASSERT_TRUE(form->BereidVoor());
    // The number is copied while the form exists, so the query after CloseForm does not have to
    // touch the form any more.
    const int job = form->JobId();
    EXPECT_EQ(Rows(S("SELECT J_INTEGER1, J_TEXT1, J_CURRENCY1 FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 309 "
                     "AND J_TYPERECORD = 1")
                       .arg(job)),
              QStringList{S("1|P|123000")});
    EXPECT_TRUE(form->CloseForm());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
}

// --- mailing

class LeveringenmailenTest : public LeveringenoverzichtTest
{
protected:
    // Must run before a preparation: without a stored mail server the form refuses to prepare, as
    // APreparationIsRefusedBeforeAnythingIsMade shows. The settings are stored rather than handed
    // to a form, so one call serves each form opened afterwards.
    void MailServer()
    {
        TSMTPSettings smtp;
        smtp.Host = S("smtp.example.be");
        smtp.SenderAddress = S("secretariaat@example.be");
        Screenmailer::SaveSettings(smtp);
    }

    // Opens the mailing form and replaces its transport by one that adds each message to FMails,
    // so nothing is sent. The lambda captures the fixture, so the form must not send after the
    // test object is gone.
    TMailLevForm* OpenMail()
    {
        auto* form = Open<TMailLevForm>("TMailLevForm");
        if (form)
            form->Mailer().Transport = [this](const TSMTPSettings&, const TMailMessage& message) { FMails << message; };
        return form;
    }

    // Gives each row as text, with the addresses in the order pupil or staff member, father,
    // mother, guardian. Empty fields keep their separators: a row without addressee and addresses
    // ends in five bars. The loop leaves the data set at its end, so a caller that needs a current
    // row must locate it again.
    QStringList Overzicht(TMailLevForm* form)
    {
        QStringList rijen;
        TDataSet* ds = form->CDSOverzicht;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            QStringList waarden;
            for (const char* veld : {"CODEKLASGROEP", "AAN", "MAILRECIP1", "MAILRECIP2", "MAILRECIP3", "MAILRECIP4"})
                waarden << ds->FieldByName(S(veld))->AsString();
            rijen << waarden.join(QLatin1Char('|'));
        }
        return rijen;
    }

    // Messages in the order of sending, which the mailing test relies on when it pairs them with
    // its cases by index.
    QList<TMailMessage> FMails;
};

TEST_F(LeveringenmailenTest, TheMailOffersOnlyTheBooksThatMailElectronically)
{
    EXPECT_EQ(FormManager().FindFormDef(S("TMailLevForm"))->MenuPath, S("Afdruk|Mailen leveringen"));
    // Done before the form is opened, so that its list is read with the changed value. Setting '-'
    // on this book takes L2 out of the list.
    Exec(S("UPDATE DETAILBOEK SET DB_ELECTRONICINVOICE = '-' WHERE DB_ID = 1891"));
    auto* form = OpenMail();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Mailen-Leveringen per rekeningperiode"));
    EXPECT_EQ(form->TabCaption(), S("Mailen leveringen"));
    EXPECT_EQ(form->PCMain->tabText(0), S("Selectie"));
    EXPECT_EQ(form->PCMain->tabText(1), S("Overzicht"));
    TDataSet* lijst = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm())->MainDataSet();
    QStringList codes;
    for (lijst->First(); !lijst->Eof(); lijst->Next())
        codes << lijst->FieldByName(S("DB_CODE"))->AsString();
    EXPECT_EQ(codes, QStringList{S("L1")});
    // Checked on both sides of KiesDecember: preparing becomes possible once a book and a period
    // are chosen.
    EXPECT_FALSE(form->BTVoorbereiden->isEnabled());
    KiesDecember(form);
    EXPECT_TRUE(form->BTVoorbereiden->isEnabled());
    // "Huidige leerlingen" is offered for pupils' books, ticked.
    EXPECT_TRUE(form->CBHuidige->isVisibleTo(form));
    EXPECT_TRUE(form->CBHuidige->isChecked());
    delete form;
}

TEST_F(LeveringenmailenTest, ABrowseWithoutTheMailFilterIsRefused)
{
    // The document books' browse has no filter "MailenToegestaan".
    auto* browse = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("ToPrintCommCSCDbkForm")));
    ASSERT_NE(browse, nullptr);
    // Stays empty when nothing is thrown, so the comparison below also fails if the form is
    // accepted. The delete in the try block disposes of the form in that case.
    QString melding;
    try {
        delete Mgrdock::NewQumoForm(browse, S("TMailLevForm"), browse->MainDataSource());
    } catch (const EQumoError& e) {
        melding = e.Message();
    }
    EXPECT_EQ(melding, S(Leveringregels::FilterNietGevonden));
    delete browse;
}

TEST_F(LeveringenmailenTest, TheOverviewShowsTheAddressesThePreferencesAllow)
{
    MailServer();
    auto* form = OpenMail();
    ASSERT_NE(form, nullptr);
    KiesDecember(form);
    // click() does nothing on a disabled button, so the book and period must have been chosen
    // first.
    form->BTVoorbereiden->click();
    ASSERT_TRUE(form->CDSOverzicht->Active());
    EXPECT_EQ(form->PCMain->currentIndex(), 1);
    EXPECT_EQ(form->JobData().at(14).toBool(), true);
    // The mother's address only, though the father's bit is set; the
    // guardian's "NVT" leaves "Aan" the name on the address; the father of
    // Lars; Seppe's family takes no mail, whatever his father's bit.
    EXPECT_EQ(Overzicht(form),
              (QStringList{S("Klasgroep 6A|Bart Jacobs||bart.jacobs@example.be||"),
                           S("Klasgroep 6A|Mevrouw (moeder) An Janssens|||an.janssens@example.be|"),
                           S("Klasgroep 6A|Jan Maes||||voogd.maes@example.be"),
                           S("Klasgroep 6A|||||")}));
    // Every row starts unticked; Seppe's row can be ticked, and a row with
    // a refused address is counted.
    EXPECT_TRUE(form->Gekozen().IsEmpty());
    // With no row ticked there is nothing to send, so the button stays off even though the
    // overview is filled.
    EXPECT_FALSE(form->BTVerzenden->isEnabled());
    // Ticks are kept by identification and not by row position: Seppe is number 6 but stands in
    // the fourth row.
    form->Gekozen().Add(6);
    EXPECT_TRUE(form->Gekozen().Contains(6));
    delete form;
}

TEST_F(LeveringenmailenTest, EachTickedRowGetsItsOwnOverviewUnderOneAttachmentName)
{
    MailServer();
    auto* form = OpenMail();
    ASSERT_NE(form, nullptr);
    KiesDecember(form);
    form->EDDatumMail->setDate(QDate(2026, 12, 21));
    form->BTVoorbereiden->click();
    ASSERT_EQ(form->CDSOverzicht->RecordCount(), 4);
    // Ticks all four rows, including the one without an address. Hence four ticks but three
    // messages below.
    form->BTAlles->click();
    EXPECT_TRUE(form->BTVerzenden->isEnabled());
    // The example is shown once, before the first message.
    FDialogs.ExpectQuestion(mrYes, S("versturen"));
    // The click returns after the whole mailing has run. The answer to the question must therefore
    // be queued beforehand, and FMails can be read straight away.
    form->BTVerzenden->click();

    // Seppe's row has no address: no message goes out for it.
    ASSERT_EQ(FMails.size(), 3);
    // Naam is the pupil whose overview must be attached and Ander one whose overview must not be.
    // Aan is the addressee, often a parent: the first message is addressed to Bart Jacobs and
    // carries the overview of Lars Jacobs.
    const struct
    {
        const char* Adres;
        const char* Aan;
        const char* Naam;
        const char* Ander;
    } cases[] = {
        {"bart.jacobs@example.be", "Bart Jacobs", "Lars Jacobs", "Wout Janssens"},
        {"an.janssens@example.be", "Mevrouw (moeder) An Janssens", "Wout Janssens", "Lars Jacobs"},
        {"voogd.maes@example.be", "Jan Maes", "Noor Maes", "Wout Janssens"},
    };
    QTemporaryDir dir;
    for (int i = 0; i < 3; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.Adres);
        const TMailMessage& mail = FMails.at(i);
        ASSERT_EQ(mail.To.size(), 1);
        EXPECT_EQ(mail.To.first().Address, S(c.Adres));
        EXPECT_EQ(mail.Subject, S("Leveringen Schooljaar 2026-2027 - %1").arg(S(c.Aan)));
        for (const QString& deel :
             {S("Beste,"),
              S("Gelieve in bijlage een overzicht van de reeds toegekende leveringen van de totale factuur te vinden "
                "voor %1")
                  .arg(S(c.Aan)),
              S("Datum: 21/12/2026"), S("Rekening: Schooljaar 2026-2027")})
            EXPECT_TRUE(mail.PlainBody.contains(deel)) << deel.toStdString() << "\n" << mail.PlainBody.toStdString();
        // The file name is the same in each message, so only the content can tell whether the
        // right overview was attached.
        ASSERT_EQ(mail.Attachments.size(), 1);
        EXPECT_EQ(mail.Attachments.first().FileName, S("Levering-Schooljaar 2026-2027.pdf"));
        const QString pdf = dir.filePath(S("%1.pdf").arg(i));
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(mail.Attachments.first().Data);
        // Closing writes out what is still buffered, so that the text reader finds the complete
        // file.
        file.close();
        const QString tekst = Pdftext::Text(pdf);
        EXPECT_TRUE(tekst.contains(S("Leveringen van %1").arg(S(c.Naam)))) << tekst.toStdString();
        // Together with the line above this proves that the report was limited to one
        // identification, and not made once for everybody and attached to each message.
        EXPECT_FALSE(tekst.contains(S("Leveringen van %1").arg(S(c.Ander)))) << tekst.toStdString();
    }
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Leveringen_L1"))) << FDialogs.Last().Text.toStdString();
    // After the mailing the form is back at its start: overview closed, first tab in front and the
    // job's rows removed, all without closing the form.
    EXPECT_FALSE(form->CDSOverzicht->Active());
    EXPECT_EQ(form->PCMain->currentIndex(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(form->JobId())).toInt(), 0);
    delete form;
}

TEST_F(LeveringenmailenTest, TheBooksTemplatesFillTheirPlaceholders)
{
    MailServer();
    Exec(S("UPDATE DETAILBOEK SET DB_MAILTITEL = '  Leveringen [:voornaam iden:] [:Naam Iden:]  ', "
           "DB_MAILINHOUD = 'Beste [:Aanspreking Adres:] [:NAAM ADRES:],\r\nde leveringen van [:Voornaam Iden:].  ' "
           "WHERE DB_ID = 1"));
    auto* form = OpenMail();
    ASSERT_NE(form, nullptr);
    KiesDecember(form);
    form->BTVoorbereiden->click();
    // J_INTEGER1 is the identification, the same key that Gekozen uses.
    ASSERT_TRUE(form->CDSOverzicht->Locate(S("J_INTEGER1"), 2));
    form->Gekozen().Add(2);
    // The tick was set directly and not through the grid, so the model is told that its contents
    // have changed before the button is used.
    form->GROverzicht->Model().Invalidate();
    FDialogs.ExpectQuestion(mrYes, S("versturen"));
    form->BTVerzenden->click();
    ASSERT_EQ(FMails.size(), 1);
    // Placeholders match whatever their case: "[:voornaam iden:]" and "[:Voornaam Iden:]" both
    // give "Wout". The blanks around the title are trimmed, whereas the body below keeps its two
    // trailing blanks.
    EXPECT_EQ(FMails.first().Subject, S("Leveringen Wout Janssens"));
    EXPECT_TRUE(FMails.first().PlainBody.contains(S("Beste Mevrouw (moeder) An Janssens,\r\nde leveringen van Wout.  ")))
        << FMails.first().PlainBody.toStdString();
    delete form;
}

TEST_F(LeveringenmailenTest, APreparationIsRefusedBeforeAnythingIsMade)
{
    MailServer();
    Exec(S("UPDATE DETAILBOEK SET DB_NAMEWRP = 'Leveringen.rpt' WHERE DB_ID = 1"));
    auto* form = OpenMail();
    ASSERT_NE(form, nullptr);
    KiesDecember(form);
    FDialogs.Clear();
    form->BTVoorbereiden->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S(Leveringregels::EnkelArf)});
    // No job number was given out, so the refusal came before the job was prepared.
    EXPECT_EQ(form->JobId(), -1);
    delete form;

    Exec(S("UPDATE DETAILBOEK SET DB_NAMEWRP = NULL WHERE DB_ID = 1"));
    // Default settings overwrite the stored server. The form name was emptied just before, so the
    // refusal that follows can come only from the mail settings.
    Screenmailer::SaveSettings(TSMTPSettings{});
    form = OpenMail();
    ASSERT_NE(form, nullptr);
    // The book list shows the book as it is now.
    TDataSet* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm())->MainDataSet();
    boeken->Close();
    boeken->Open();
    KiesDecember(form);
    FDialogs.Clear();
    form->BTVoorbereiden->click();
    ASSERT_EQ(FDialogs.Texts().size(), 1);
    // Only the start is compared, because the message may go on with further text.
    EXPECT_TRUE(FDialogs.Texts().first().startsWith(S(Leveringregels::MailerTypes))) << FDialogs.Texts().first().toStdString();
    EXPECT_EQ(form->JobId(), -1);
    delete form;
}

TEST_F(LeveringenmailenTest, NoDeliveriesInTheChoiceBringsBackTheSelection)
{
    MailServer();
    auto* form = OpenMail();
    ASSERT_NE(form, nullptr);
    Kies(form->LUDetailboek, "L1");
    // A valid period for which L1 has no deliveries: both fields are filled, so the preparation
    // starts and stops on the empty result.
    Kies(form->LURekeningperiode, "SJ2526");
    FDialogs.Clear();
    form->BTVoorbereiden->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S(Leveringregels::GeenLeveringen)});
    EXPECT_FALSE(form->CDSOverzicht->Active());
    EXPECT_EQ(form->PCMain->currentIndex(), 0);
    delete form;
}

TEST_F(LeveringenmailenTest, TheScreenDoesNotCloseWhileMailing)
{
    MailServer();
    auto* form = OpenMail();
    ASSERT_NE(form, nullptr);
    KiesDecember(form);
    form->BTVoorbereiden->click();
    form->BTAlles->click();
    // Three states are needed: no value means that no message was sent, false that closing was
    // refused, true that it was accepted. It also limits the attempt to the first message.
    std::optional<bool> gesloten;
    // Replaces the recording transport from OpenMail with one that tries to close the form from
    // within the sending, the one moment at which the mailing is certainly busy. The captured
    // locals outlive the click, which finishes before the test goes on.
    form->Mailer().Transport = [&](const TSMTPSettings&, const TMailMessage& message) {
        FMails << message;
        if (!gesloten)
            gesloten = form->CloseForm();
    };
    FDialogs.ExpectQuestion(mrYes, S("versturen"));
    form->BTVerzenden->click();
    ASSERT_TRUE(gesloten.has_value());
    EXPECT_FALSE(*gesloten);
    // The refusal lasts no longer than the mailing: the same call succeeds once the click has
    // returned.
    EXPECT_TRUE(form->CloseForm());
}

TEST_F(LeveringenmailenTest, AStaffMembersOverviewGoesToTheOwnAddressWithItsBit)
{
    MailServer();
    auto* form = OpenMail();
    ASSERT_NE(form, nullptr);
    KiesDecember(form, "L2");
    // Staff have no "Huidige leerlingen".
    EXPECT_FALSE(form->CBHuidige->isVisibleTo(form));
    form->BTVoorbereiden->click();
    ASSERT_EQ(form->CDSOverzicht->RecordCount(), 1);
    // "Aan" is the name on the staff member's address.
    const QString aan = Value(S("SELECT TRIM(PA_NAAM) FROM PERSONEELADRES WHERE PA_PERSONEEL_FK = 1")).toString();
    // A staff member has one address, which takes the first of the four columns; the columns for
    // the parents stay empty.
    EXPECT_EQ(Overzicht(form), QStringList{S("PersoneelsCode KVA|%1|katrien.vanacker@zonnedal.be|||").arg(aan)});
    form->BTAlles->click();
    FDialogs.ExpectQuestion(mrYes, S("versturen"));
    form->BTVerzenden->click();
    ASSERT_EQ(FMails.size(), 1);
    EXPECT_EQ(FMails.first().To.first().Address, S("katrien.vanacker@zonnedal.be"));
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Leveringen_L2"))) << FDialogs.Last().Text.toStdString();
    delete form;

    // Without the staff member's mail bit there is no address.
    Exec(S("UPDATE PERSONEEL SET PS_FLAGS = PS_FLAGS & ~2097152 WHERE PS_ID = 1"));
    // The update above masks out a single bit and leaves the other flags alone. A new form and a
    // new preparation then read the changed flags.
    form = OpenMail();
    ASSERT_NE(form, nullptr);
    KiesDecember(form, "L2");
    form->BTVoorbereiden->click();
    // The addressee is still filled in: the bit governs the mail address and not the name.
    EXPECT_EQ(Overzicht(form), QStringList{S("PersoneelsCode KVA|%1||||").arg(aan)});
    delete form;
}

TEST(Leveringregels, MailAddressesFollowTheBitsAndTheAddressOfTheOverview)
{
    using namespace Leveringregels;
    // Each parent has a separate address number, so AdresId decides whose mail address may be
    // used. The blanks around the pupil's address check that results are trimmed.
    TLeerlingAdressen basis;
    basis.AdresId = 11;
    basis.VaderAdres = 10;
    basis.MoederAdres = 11;
    basis.VoogdAdres = 12;
    basis.Eigen = S(" kind@x.be ");
    basis.Vader = S("vader@x.be");
    basis.Moeder = S("moeder@x.be");
    basis.Voogd = S("voogd@x.be");
    // A parent's address needs three things: the family's bit, the parent's own bit and an
    // overview that goes to that parent's address. In the second case all bits are set and the
    // address is 10, the father's, so the pupil and the father remain while the mother (11) and
    // the guardian (12) drop out.
    const struct
    {
        int Flags;
        qint64 Adres;
        std::array<const char*, 4> Verwacht;
    } cases[] = {
        // To the mother's address: the father's bit does not count.
        {MailGezin | MailVader | MailMoeder, 11, {"", "", "moeder@x.be", ""}},
        {MailGezin | MailEigen | MailVader | MailMoeder | MailVoogd, 10, {"kind@x.be", "vader@x.be", "", ""}},
        {MailGezin | MailVoogd, 12, {"", "", "", "voogd@x.be"}},
        // Without the family's bit no address at all.
        {MailEigen | MailVader | MailMoeder | MailVoogd, 11, {"", "", "", ""}},
        // An address that is no parent's: only the pupil's own.
        {MailGezin | MailEigen | MailVader | MailMoeder, 99, {"kind@x.be", "", "", ""}},
    };
    for (const auto& c : cases) {
        // Works on a copy, so that the flags and address of one case do not carry over into the
        // next.
        TLeerlingAdressen a = basis;
        a.Flags = c.Flags;
        a.AdresId = c.Adres;
        const std::array<QString, 4> adressen = MailAdressenLL(a);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(adressen[i], S(c.Verwacht[i])) << c.Flags << " " << i;
    }
    // Staff have one bit and one address, trimmed and put in the first place; the other three stay
    // empty. Without the bit the first place is empty too.
    EXPECT_EQ(MailAdressenPS(MailPersoneel, S(" p@x.be ")), (std::array<QString, 4>{S("p@x.be"), {}, {}, {}}));
    EXPECT_EQ(MailAdressenPS(0, S("p@x.be"))[0], QString());
}

TEST(Leveringregels, AddresseeAndCodeOfARow)
{
    using namespace Leveringregels;
    // The code decides, not the description: "?" and "NVT" give no salutation even though a
    // description is present. Another code, such as "5", gives its description without the
    // surrounding blanks.
    EXPECT_EQ(Aanspreking(S("?"), S("Onbekend")), QString());
    EXPECT_EQ(Aanspreking(S("NVT"), S("Niet van toepassing")), QString());
    EXPECT_EQ(Aanspreking(S("5"), S(" Mevrouw ")), S("Mevrouw"));
    // Without a salutation the result must not begin with the separating blank.
    EXPECT_EQ(Aan(QString(), S(" Jan Maes ")), S("Jan Maes"));
    EXPECT_EQ(Aan(S("Mevrouw"), S("An Janssens ")), S("Mevrouw An Janssens"));
    EXPECT_EQ(CodeKlasgroepLL(S(" 6A "), 2), S("Klasgroep 6A"));
    // A pupil without a class group is shown by number instead, so the column is never left blank.
    EXPECT_EQ(CodeKlasgroepLL(QString(), 2), S("LeerlingID 2"));
    EXPECT_EQ(CodeKlasgroepPS(S(" KVA")), S("PersoneelsCode KVA"));
    // These types count as pupils' books. P, the type found in the job of staff book L2, does not.
    for (const char* type : {"L", "O", "V", "D"})
        EXPECT_TRUE(IsLeerlingType(S(type))) << type;
    EXPECT_FALSE(IsLeerlingType(S("P")));
    // A book without a form name of its own falls back on this default, which is an .arf form and
    // so passes the check on the form type when mailing.
    EXPECT_EQ(Formulier(QString()), S("LevDetPer.arf"));
    EXPECT_EQ(Bijlage(S("SJ")), S("Levering-SJ.pdf"));
}

} // namespace
