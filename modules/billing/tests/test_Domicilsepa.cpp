// The SEPA direct-debit batch opened from its menu entry on the demo school
// (Sint-Michielscollege's books BD1, BD2 and BF1): the defaults, the rule
// that enables "Voorbereiding", the preparation by job 206, the processing
// that writes the pain.008 file (checked against the schema), books the
// collection and brings the mandates up to date, its refusals, and the
// printed list.

#include "Moduletest.h"
#include "Pdftext.h"
#include "Xmlschema.h"
#include "bankfiles/Frmdomicilsepa.h"
#include "bankfiles/Sepadomicilbestand.h"
#include "rtl/Literal.h"
#include "school/Schooljobs.h"

#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Ids of DETAILBOEK. The demo data uses the same range for mandates and invoices, so 1981 further
// down may be a book, a mandate or an invoice, depending on the table.
constexpr qint64 cLeerlingenBoek = 1981;
constexpr qint64 cPersoneelBoek = 1982;
constexpr qint64 cFinancieelBoek = 1983;
// The day the screen takes as today in these tests, a Thursday. The proposed file name and the
// execution dates below all follow from it.
const QDate cVandaag(2026, 12, 17);

// The leaf elements of a file as "path=text", the path from below Document.
QStringList Bladeren(const QByteArray& xml)
{
    // A null tekst means "nothing to report" and differs from an empty one. In
    // <Id><IBAN>x</IBAN></Id> the end of IBAN adds a line and makes tekst null again, so the end
    // of Id adds none. An element without text gives no line either.
    QStringList uit;
    QStringList pad;
    QString tekst;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            pad << reader.name().toString();
            tekst.clear();
        } else if (reader.isCharacters() && !reader.isWhitespace()) {
            // Appended, because the reader may deliver one text in several pieces.
            tekst += reader.text().toString();
        } else if (reader.isEndElement()) {
            // mid(1) takes the root element off the path.
            if (!tekst.isNull())
                uit << pad.mid(1).join(QLatin1Char('/')) + QLatin1Char('=') + tekst;
            tekst = QString();
            pad.removeLast();
        }
    }
    // atEnd() is also true after an error, so a broken file ends the loop quietly and is noticed
    // here.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return uit;
}

// The ending is compared as plain text, not per element: "MndtId" would also pick up
// "OrgnlMndtId". Put a parent in front where that matters. The values keep the order of the file,
// and a missing element gives an empty list.
QStringList Met(const QStringList& bladeren, const QString& einde)
{
    QStringList uit;
    for (const QString& blad : bladeren)
        if (blad.section(QLatin1Char('='), 0, 0).endsWith(einde))
            uit << blad.section(QLatin1Char('='), 1);
    return uit;
}

class DomicilSepaTest : public TModuleTest
{
protected:
    DomicilSepaTest() : TModuleTest("DomicilSepaTest") {}
    void SetUp() override
    {
        TModuleTest::SetUp();
        // A fatal failure in SetUp makes the test body be skipped, so no test writes to a folder
        // that doesn't exist.
        ASSERT_TRUE(FMap.isValid());
        LoadModule("pricelist");
        LoadModule("billing");
    }
    void PrepareServer() override { Schooljobs::RegisterSchoolJobs(FServer.Server()); }

    // The screen from its menu entry, under the books of Sint-Michielscollege.
    TDomicilSepaForm* Open()
    {
        auto* form =
            dynamic_cast<TDomicilSepaForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, TDomicilSepaForm::StaticClassName()));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(boeken, nullptr);
        // Two levels up: the screen hangs under the books, and the books under the main groups.
        // The group is set before the screen is shown, so that its first books are those of group
        // 2.
        if (auto* groepen = boeken ? dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm()) : nullptr) {
            EXPECT_TRUE(groepen->MainDataSet()->Locate(S("MG_ID"), 2));
        }
        form->show();
        return form;
    }

    // Ready to prepare: booking in BF1 in December, ten days ahead, into
    // the test's folder, no print.
    void Vul(TDomicilSepaForm* form, const QString& bestand = S("Batch2024.XML"), bool boeken = true)
    {
        // The order counts. Choosing a book proposes a file name of its own, so the file is filled
        // in last. Choosing to book proposes a period, so the year and month come after that
        // choice.
        form->CDetailboek->SetLookupID(cLeerlingenBoek);
        form->CFinancieelboek->SetLookupID(cFinancieelBoek);
        form->CFinancieel->setCurrentIndex(boeken ? 0 : 1);
        // Without booking the period fields are disabled and stay empty.
        if (boeken) {
            form->EJaar->setText(S("2026"));
            form->EMaand->setText(S("12"));
        }
        // 27 December 2026 is a Sunday, which lets the tests tell the chosen date from the
        // collection date in the file.
        form->DEDatumUitvoering->setDate(cVandaag.addDays(10));
        form->CAfdruk->setCurrentIndex(2);
        form->EBestand->setText(FMap.filePath(bestand));
    }

    QString Pad(const QString& bestand = S("Batch2024.XML")) const { return FMap.filePath(bestand); }

    // Each file read through here is checked against the schema first, so the tests don't need a
    // separate check.
    QByteArray Lees(const QString& pad)
    {
        EXPECT_TRUE(Xmlschema::Geldig(pad, "/sepa/pain.008.001.02.xsd"));
        QFile file(pad);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir FMap;
};

TEST_F(DomicilSepaTest, OpensWithTheDefaultsOfTodayAndTheFirstBooks)
{
    TDomicilSepaForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), S("Fact : Betalingen-Europese domiciliëringsopdrachten : verwerking"));
    EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("ToDomicilDbkSepaForm"));
    EXPECT_EQ(form->CDetailboek->GetLookupID(), cLeerlingenBoek);
    EXPECT_EQ(form->CFinancieelboek->GetLookupID(), cFinancieelBoek);
    EXPECT_EQ(form->BankrekeningIBAN(), S("BE68539007547034"));
    EXPECT_EQ(form->BIC(), S("GKCCBEBB"));
    EXPECT_EQ(form->LDBankrekening->text(), S("BE68539007547034"));
    // Year and month are glued together: "20269" is September 2026 and "20278" is August 2027.
    EXPECT_EQ(form->EJaarFrom->text() + form->EMaandFrom->text(), S("20269"));
    EXPECT_EQ(form->EJaarTo->text() + form->EMaandTo->text(), S("20278"));
    EXPECT_EQ(form->ESchooljaar->text(), S("2026"));
    // "Nee" by default: nothing to book, so no booking period.
    EXPECT_EQ(form->CFinancieel->currentText(), S("Nee"));
    EXPECT_FALSE(form->EJaar->isEnabled());
    EXPECT_EQ(form->EJaar->text() + form->EDocument->text(), QString());
    // Eight days ahead falls on Friday 25 December.
    EXPECT_EQ(form->DEDatumUitvoering->date(), QDate(2026, 12, 25));
    // The name is the code of the invoice book followed by the date: BD1 and 20261217.
    EXPECT_EQ(form->EBestand->text(), form->ExportMap() + S("BD120261217.XML"));
    EXPECT_EQ(form->Bestand(), S("BD120261217.XML"));
    // The second tab holds the result and stays hidden until a preparation has found something.
    EXPECT_FALSE(form->PCMain->isTabVisible(1));
    EXPECT_TRUE(form->BVoorbereid->isEnabled());
    EXPECT_TRUE(form->LDBoodschap->text().isEmpty());

    // Booking proposes the financial book's next document of the period.
    form->CFinancieel->setCurrentIndex(0);
    EXPECT_EQ(form->EJaar->text() + S("/") + form->EMaand->text(), S("2026/12"));
    EXPECT_EQ(form->EDocument->text(), S("1"));
    // Document 7 is put straight into the database, so the form can't know of it until it looks
    // for the next number again.
    Exec(S("INSERT INTO PAYMDOC (PD_ID, PD_DETAILBOOK_FK, PD_YEAR, PD_MONTH, PD_DOCUMENT, PD_DATE) "
           "VALUES (9001, 1983, 2026, 12, 7, '2026-12-01')"));
    // Setting a line edit to the text it already has sends no change signal. The detour through
    // month 1 makes the form look up the number again.
    form->EMaand->setText(S("1"));
    form->EMaand->setText(S("12"));
    EXPECT_EQ(form->EDocument->text(), S("8"));
    form->CFinancieel->setCurrentIndex(1);
    EXPECT_EQ(form->EDocument->text(), QString());
    EXPECT_TRUE(form->BVoorbereid->isEnabled());

    // Another main group: its books are listed, the chosen ones forgotten,
    // and the account periods follow.
    auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
    auto* groepen = dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm());
    ASSERT_NE(groepen, nullptr);
    // Moving the cursor of the main groups is what a user does by clicking another group; the open
    // screen has to follow by itself.
    ASSERT_TRUE(groepen->MainDataSet()->Locate(S("MG_ID"), 1));
    EXPECT_EQ(form->CDetailboek->GetLookupID(), -1);
    EXPECT_EQ(form->CFinancieelboek->GetLookupID(), -1);
    EXPECT_EQ(form->BankrekeningIBAN(), QString());
    EXPECT_FALSE(form->BVoorbereid->isEnabled());
    EXPECT_EQ(form->CDSRekeningen->ParamByName(S("MG_ID"))->AsInteger(), 1);
    form->CDetailboek->SetLookupID(2);
    form->CFinancieelboek->SetLookupID(5);
    // Here the code of the book is D1, with the same date behind it.
    EXPECT_EQ(form->EBestand->text(), form->ExportMap() + S("D120261217.XML"));
    EXPECT_TRUE(form->BVoorbereid->isEnabled());
}

TEST_F(DomicilSepaTest, EnablingFollowsTheBooksWithTheFirstFailingCheck)
{
    // Gives the staff book the kind that the third case below expects to be refused.
    Exec(S("UPDATE DETAILBOEK SET DB_TYPEIDEN = 'O' WHERE DB_ID = 1982"));
    TDomicilSepaForm* form = Open();
    ASSERT_NE(form, nullptr);
    struct TGeval
    {
        qint64 Factuurboek;
        qint64 Financieelboek;
        const char* Melding;
    };
    // The first case has a financial book in the place of the invoices, the second an invoice book
    // in the place of the financial one, the third a kind that isn't supported. The valid pair
    // comes last, so that it also shows the message being cleared.
    for (const TGeval& geval : {TGeval{cFinancieelBoek, cFinancieelBoek, "Wil een detailboek facturen selecteren !!!"},
                                TGeval{cLeerlingenBoek, cPersoneelBoek, "Wil een detailboek financieel selecteren !!!"},
                                TGeval{cPersoneelBoek, cFinancieelBoek, "Domiciliëring nog niet voorzien voor CVO !"},
                                TGeval{cLeerlingenBoek, cFinancieelBoek, ""}}) {
        SCOPED_TRACE(geval.Melding);
        form->CDetailboek->SetLookupID(geval.Factuurboek);
        form->CFinancieelboek->SetLookupID(geval.Financieelboek);
        EXPECT_EQ(form->LDBoodschap->text(), S(geval.Melding));
        // The message is empty in the valid case alone, so its first character decides whether the
        // buttons must be enabled.
        EXPECT_EQ(form->BVoorbereid->isEnabled(), !*geval.Melding);
        EXPECT_EQ(form->BVerwerk->isEnabled(), !*geval.Melding);
    }
    // An empty choice disables both and leaves the message as it was.
    form->CDetailboek->SetLookupID(cPersoneelBoek);
    form->EBestand->clear();
    EXPECT_FALSE(form->BVoorbereid->isEnabled());
    EXPECT_FALSE(form->BVerwerk->isEnabled());
    EXPECT_EQ(form->LDBoodschap->text(), S("Domiciliëring nog niet voorzien voor CVO !"));
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(DomicilSepaTest, PreparationNeedsDirectDebitAndACreditorOnTheBook)
{
    // Each book gets one fault of its own, before the screen opens, so each message can have one
    // cause.
    Exec(S("UPDATE DETAILBOEK SET DB_DOMICIL = '-' WHERE DB_ID = 1982"));
    Exec(S("UPDATE DETAILBOEK SET DB_SCHULDEISER_FK = NULL WHERE DB_ID = 1981"));
    TDomicilSepaForm* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form);
    for (const auto& [boek, melding] :
         {std::pair{cPersoneelBoek, "In de definitie van het detailboek facturen is geen domiciliëring voorzien (zie Voet)"},
          std::pair{cLeerlingenBoek, "In de definitie van het detailboek facturen is geen schuldeiser voorzien (zie Voet)"}}) {
        FDialogs.Clear();
        form->CDetailboek->SetLookupID(boek);
        form->CFinancieelboek->SetLookupID(cFinancieelBoek);
        // The choice of the book has just replaced the file name.
        form->EBestand->setText(Pad());
        // These two faults don't keep the button disabled. They are found on the click, before the
        // second tab appears.
        ASSERT_TRUE(form->BVoorbereid->isEnabled());
        form->BVoorbereid->click();
        EXPECT_EQ(FDialogs.Texts(), QStringList{S(melding)});
        EXPECT_FALSE(form->PCMain->isTabVisible(1));
    }
}

TEST_F(DomicilSepaTest, ProcessesTheDemoBatchWritesTheFileBooksAndUpdatesTheMandates)
{
    TDomicilSepaForm* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form);
    ASSERT_TRUE(form->BVoorbereid->isEnabled());
    form->BVoorbereid->click();
    ASSERT_EQ(FDialogs.Texts(), QStringList());
    // Two invoices of each pupil with a mandate of the council.
    ASSERT_TRUE(form->PCMain->isTabVisible(1));
    EXPECT_EQ(form->PCMain->currentIndex(), 1);
    EXPECT_EQ(form->LFacturen->text(), S("4"));
    // Element 18 is the action of job 206: 1 prepares, 2 processes with booking and 3 processes
    // without.
    EXPECT_EQ(form->JobData().at(18).toInt(), 1);
    EXPECT_EQ(form->JobData().at(17).toInt(), 1981);
    EXPECT_EQ(form->JobData().at(5).toInt(), 0);
    // One text per row, with document, name, mandate and tick, so that a single comparison covers
    // the content and the order.
    QStringList rijen;
    for (form->CDSResultaat->First(); !form->CDSResultaat->Eof(); form->CDSResultaat->Next())
        rijen << form->CDSResultaat->FieldByName(S("JD_DOCUMENT"))->AsString() + S(" ")
                     + form->CDSResultaat->FieldByName(S("JD_NAAM"))->AsString() + S(" ")
                     + form->CDSResultaat->FieldByName(S("JD_DOMNR"))->AsString() + S(" ")
                     + form->CDSResultaat->FieldByName(S("J_BOOLEAN1"))->AsString();
    EXPECT_EQ(rijen, (QStringList{S("2026510001 Verstraete Hanne SM-LL-0017 +"), S("2026510002 Pauwels Kobe SM-LL-0018 +"),
                                  S("2026510003 Verstraete Hanne SM-LL-0017 +"), S("2026510004 Pauwels Kobe SM-LL-0018 +")}));
    // "Selectie niets" and "Selectie alles" write the flags on the server.
    form->BNiets->click();
    // DISTINCT brings equal flags down to one row, so a single "-" proves that no invoice kept its
    // tick.
    EXPECT_EQ(Rows(S("SELECT DISTINCT J_BOOLEAN1 FROM JOBDATA WHERE J_JOBID = %1").arg(form->JobId())),
              QStringList{S("-")});
    form->BAlles->click();
    EXPECT_EQ(Rows(S("SELECT DISTINCT J_BOOLEAN1 FROM JOBDATA WHERE J_JOBID = %1").arg(form->JobId())),
              QStringList{S("+")});
    ASSERT_TRUE(form->BVerwerk->isEnabled());

    form->BVerwerk->click();
    ASSERT_EQ(FDialogs.Texts(), QStringList());
    // The file name without its extension is the name of the batch. It comes back below in the
    // message id and the payment ids.
    EXPECT_EQ(form->Uniek(), S("Batch2024"));
    EXPECT_EQ(form->TelDetail(), 4);
    // Four invoices, but two mandates. The second invoice of each mandate is listed apart, because
    // it can't be a first collection any more.
    EXPECT_EQ(form->Mandaten(), (QList<int>{1981, 1982}));
    EXPECT_EQ(form->LatereFacturen(), (QList<int>{1983, 1984}));
    // After processing, the screen is back on its first tab and the same batch can't be sent again
    // without a new preparation.
    EXPECT_EQ(form->PCMain->currentIndex(), 0);
    EXPECT_FALSE(form->BVerwerk->isEnabled());
    EXPECT_EQ(form->JobData().at(18).toInt(), 2);
    EXPECT_EQ(form->JobData().at(13).toString(), S("Batch2024.XML"));

    const QStringList bladeren = Bladeren(Lees(Pad()));
    EXPECT_EQ(Met(bladeren, S("GrpHdr/MsgId")), QStringList{S("Batch2024")});
    EXPECT_EQ(Met(bladeren, S("GrpHdr/NbOfTxs")), QStringList{S("4")});
    // The sum of the four amounts below: 125 + 125 + 12.5 + 37.25.
    EXPECT_EQ(Met(bladeren, S("GrpHdr/CtrlSum")), QStringList{S("299.75")});
    EXPECT_EQ(Met(bladeren, S("InitgPty/Nm")), QStringList{S("Schoolraad Sint-Michiels")});
    // Both mandates are collected for the first time: their first invoices
    // in FRST on Monday 28 December, the later ones in FRST2 as RCUR.
    EXPECT_EQ(Met(bladeren, S("PmtInf/PmtInfId")), (QStringList{S("FRST Batch2024"), S("FRST2 Batch2024")}));
    EXPECT_EQ(Met(bladeren, S("PmtTpInf/SeqTp")), (QStringList{S("FRST"), S("RCUR")}));
    EXPECT_EQ(Met(bladeren, S("ReqdColltnDt")), (QStringList{S("2026-12-28"), S("2026-12-30")}));
    EXPECT_EQ(Met(bladeren, S("EndToEndId")), (QStringList{S("FRST Batch2024-1"), S("FRST Batch2024-2"),
                                                             S("FRST2 Batch2024-1"), S("FRST2 Batch2024-2")}));
    // Amounts are written without trailing zeros, so 12.50 appears as 12.5.
    EXPECT_EQ(Met(bladeren, S("InstdAmt")), (QStringList{S("125"), S("125"), S("12.5"), S("37.25")}));
    EXPECT_EQ(Met(bladeren, S("CdtrAcct/Id/IBAN")), (QStringList{S("BE68539007547034"), S("BE68539007547034")}));
    // "PmtInf/" is needed here: without it the ending would also match OrgnlCdtrSchmeId, which
    // holds the old number of the creditor.
    EXPECT_EQ(Met(bladeren, S("PmtInf/CdtrSchmeId/Id/PrvtId/Othr/Id")),
              (QStringList{S("BE98ZZZ0987654321"), S("BE98ZZZ0987654321")}));
    // A change to a mandate is reported once, with its first invoice in the file; the later
    // invoices of the same mandate carry "false".
    EXPECT_EQ(Met(bladeren, S("AmdmntInd")), (QStringList{S("true"), S("true"), S("false"), S("false")}));
    // Hanne moved to another bank; Kobe's Dom'80 domiciliation migrates.
    EXPECT_EQ(Met(bladeren, S("OrgnlDbtrAgt/FinInstnId/Othr/Id")), QStringList{S("SMNDA")});
    EXPECT_EQ(Met(bladeren, S("OrgnlMndtId")), QStringList{S("DOM80123456789103")});
    EXPECT_EQ(Met(bladeren, S("OrgnlCdtrSchmeId/Id/PrvtId/Othr/Id")), QStringList{S("DOM8055512345621")});
    EXPECT_EQ(Met(bladeren, S("DbtrAcct/Id/IBAN")),
              (QStringList{S("BE52734098765409"), S("BE41063012345610"), S("BE52734098765409"), S("BE41063012345610")}));
    // The document number with its rest modulo 97 behind it: 2026510001 mod 97 is 66, which gives
    // 202651000166. Consecutive documents therefore end in 66, 67, 68 and 69.
    EXPECT_EQ(Met(bladeren, S("CdtrRefInf/Ref")),
              (QStringList{S("202651000166"), S("202651000267"), S("202651000368"), S("202651000469")}));

    // Booked in BF1: one payment document per invoice, numbered from the
    // first document, the file name first in the description.
    EXPECT_EQ(Rows(S("SELECT PD_YEAR, PD_MONTH, PD_DOCUMENT, PD_DATE, PD_DESCRIPTION, PDD_INVOICE_FK, PDD_LOCALAMOUNT, "
                     "PDD_TYPEIDEN, PDD_IDEN_FK FROM PAYMDOC JOIN PAYMDET ON PDD_PAYMDOCUMENT_FK = PD_ID "
                     "WHERE PD_DETAILBOOK_FK = 1983 ORDER BY PD_DOCUMENT")),
              (QStringList{S("2026|12|1|2026-12-27|Batch2024.XML 2026510001|1981|1250000|L|17"),
                           S("2026|12|2|2026-12-27|Batch2024.XML 2026510002|1982|1250000|L|18"),
                           S("2026|12|3|2026-12-27|Batch2024.XML 2026510003|1983|125000|L|17"),
                           S("2026|12|4|2026-12-27|Batch2024.XML 2026510004|1984|372500|L|18")}));
    // Documents 1 to 4 are taken now, so the screen proposes the next one.
    EXPECT_EQ(form->EDocument->text(), S("5"));
    EXPECT_EQ(Rows(S("SELECT DBA_DETAILBOOK_FK, DBA_FINANCIAL_FK, DBA_FILE, DBA_BOOKED, COUNT(DBF_ID) FROM DOMICILBATCH "
                     "JOIN DOMICILBATCHFACTUUR ON DBF_BATCH_FK = DBA_ID GROUP BY DBA_ID")),
              QStringList{S("1981|1983|Batch2024.XML|+|4")});
    // The next collections follow, with nothing left to report.
    EXPECT_EQ(Rows(S("SELECT MD_ID, MD_EERSTE, MD_EERSTEINTERN, MD_WIJZIGBANKREKENING, MD_MIGRATIEDOM80, "
                     "MD_MIGRATIEDOM80INTERN, MD_EERSTEINVORDERING, MD_LAATSTEINVORDERING FROM MANDAAT "
                     "WHERE MD_SCHULDEISER_FK = 1981 ORDER BY MD_ID")),
              (QStringList{S("1981|-|-|-|-|-|2026-12-27|2026-12-27"), S("1982|-|-|-|-|-|2026-12-27|2026-12-27"),
                           S("1983|-|-|+|-|-|2025-10-05|2026-06-05")}));

    // The list of the batch.
    const QString pdf = FMap.filePath(S("lijst.pdf"));
    form->ReportExport(S("Domiciliëringsopdracht"), S("PDF"), pdf, false);
    ASSERT_TRUE(QFile::exists(pdf));
    const QString tekst = Pdftext::Text(pdf);
    for (const char* deel : {"Fact : Betalingen-Europese domiciliëringsopdrachten : verwerking", "2026510001",
                             "Verstraete Hanne", "Pauwels Kobe", "SM-LL-0018", "2026510004"})
        EXPECT_TRUE(tekst.contains(S(deel))) << deel << "\n" << tekst.toStdString();

    // Paid now: a new preparation finds nothing, processed or not.
    form->CHVerwerkt->setChecked(true);
    form->BVoorbereid->click();
    EXPECT_EQ(FDialogs.Texts(),
              QStringList{S("Er zijn geen facturen gevonden die in aanmerking komen voor betaling via domiciliëring.")});
    EXPECT_FALSE(form->PCMain->isTabVisible(1));

    // Closing the screen cleans its rows.
    const int jobId = form->JobId();
    EXPECT_TRUE(form->close());
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobId)), QStringList{S("0")});
}

TEST_F(DomicilSepaTest, ARecurrentStaffBatchWithoutBookingIsRecordedAndSkippedNextTime)
{
    TDomicilSepaForm* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form, S("Personeel"), false);
    form->CDetailboek->SetLookupID(cPersoneelBoek);
    // Choosing the staff book has replaced the name that Vul filled in.
    form->EBestand->setText(Pad(S("Personeel")));
    form->BVoorbereid->click();
    ASSERT_EQ(form->LFacturen->text(), S("1"));
    form->BVerwerk->click();
    ASSERT_EQ(FDialogs.Texts(), QStringList());
    // A name without a point is the batch name as it stands.
    EXPECT_EQ(form->Uniek(), S("Personeel"));
    // Action 3: processed, not booked.
    EXPECT_EQ(form->JobData().at(18).toInt(), 3);
    const QStringList bladeren = Bladeren(Lees(Pad(S("Personeel"))));
    // Mandate 1983 was collected before, in October 2025, so even its first invoice in this file
    // is a recurrent one.
    EXPECT_EQ(Met(bladeren, S("PmtTpInf/SeqTp")), QStringList{S("RCUR")});
    EXPECT_EQ(Met(bladeren, S("GrpHdr/CtrlSum")), QStringList{S("250")});
    // Ann changed her account within her bank.
    EXPECT_EQ(Met(bladeren, S("OrgnlDbtrAcct/Id/IBAN")), QStringList{S("BE62063777777761")});
    EXPECT_EQ(Met(bladeren, S("Dbtr/Nm")), QStringList{S("Smets Ann")});
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM PAYMDOC WHERE PD_DETAILBOOK_FK = 1983")), QStringList{S("0")});
    // IS NULL gives 1 when true, so the expected text means no financial book and not booked.
    EXPECT_EQ(Rows(S("SELECT DBA_FINANCIAL_FK IS NULL, DBA_BOOKED FROM DOMICILBATCH")), QStringList{S("1|-")});
    // The first collection keeps its date of 2025; the last one moves and the change of account is
    // no longer pending.
    EXPECT_EQ(Rows(S("SELECT MD_EERSTE, MD_WIJZIGBANKREKENING, MD_WIJZIGBANKREKENINGINTERN, MD_EERSTEINVORDERING, "
                     "MD_LAATSTEINVORDERING FROM MANDAAT WHERE MD_ID = 1983")),
              QStringList{S("-|-|-|2025-10-05|2026-12-27")});

    // Processed: left out, unless asked for.
    form->BVoorbereid->click();
    EXPECT_EQ(FDialogs.Texts(),
              QStringList{S("Er zijn geen facturen gevonden die in aanmerking komen voor betaling via domiciliëring.")});
    FDialogs.Clear();
    // Nothing was booked, so the invoice is still open and comes back once processed ones are let
    // in. In the batch that was booked the same tick found nothing.
    form->CHVerwerkt->setChecked(true);
    form->BVoorbereid->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_EQ(form->LFacturen->text(), S("1"));
    // The file exists: overwriting is asked.
    FDialogs.ExpectQuestion(mrNo, S("Het bestand bestaat reeds. Overschrijven ?"));
    form->BVerwerk->click();
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM DOMICILBATCH")), QStringList{S("1")});
}

TEST_F(DomicilSepaTest, AClosedPeriodIsRefusedOnlyWhenBookingAndALeadTimeUnderSevenDaysAsks)
{
    // Closes the financial book up to and including October 2026; December stays open.
    Exec(S("INSERT INTO DETAILBOEKSLOT (OS_ID, OS_DETAILBOOK_FK, OS_TYPE, OS_LASTYEAR, OS_LASTMONTH) "
           "VALUES (9001, 1983, 1, 2026, 10)"));
    TDomicilSepaForm* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form);
    // Preparing doesn't depend on the booking period. The closed month is refused when the batch
    // is processed.
    form->EMaand->setText(S("10"));
    form->BVoorbereid->click();
    FDialogs.Clear();
    form->BVerwerk->click();
    EXPECT_EQ(FDialogs.Texts(),
              QStringList{S("Met betrekking tot het financieel detailboek is er een periode gekozen die reeds is afgesloten")});
    EXPECT_FALSE(QFile::exists(Pad()));

    // The server refuses it too.
    QVariantList data = form->JobData();
    data[8] = 2026;
    data[9] = 10;
    data[18] = 2;
    // Calls the job directly, past the form's own check, so the refusal can come from the server
    // alone.
    EXPECT_THROW(form->ExecuteJob(206, form->JobId(), TQumoForm::CreateJobData(data)), std::exception);
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM PAYMDOC WHERE PD_DETAILBOOK_FK = 1983")), QStringList{S("0")});

    // Not booking: the period is not looked at. Six days ahead asks.
    FDialogs.Clear();
    form->CFinancieel->setCurrentIndex(1);
    // The limit lies between 6 and 7 calendar days, although the text of the question speaks of 6
    // working days.
    form->DEDatumUitvoering->setDate(cVandaag.addDays(6));
    FDialogs.ExpectQuestion(mrNo, S("Uitvoeringsdatum ligt best 6 werkdagen verder vooral indien er bij mandaten voor "
                                    "de eerste keer wordt ingevorderd. Verder ?"));
    form->BVerwerk->click();
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_FALSE(QFile::exists(Pad()));
    // Answering "no" leaves the preparation usable: the next click processes it without preparing
    // again.
    EXPECT_TRUE(form->BVerwerk->isEnabled());
    // Seven days ahead does not.
    FDialogs.Clear();
    form->DEDatumUitvoering->setDate(cVandaag.addDays(7));
    EXPECT_EQ(form->Uitvoeringstermijn(), 7);
    form->BVerwerk->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_TRUE(QFile::exists(Pad()));
}

TEST_F(DomicilSepaTest, ARowWithoutBicStopsWithTheNamesButAZeroOpenAmountIsNeitherCountedNorChecked)
{
    // Pupil 18 has two invoices in the batch. The check runs per row, so the name is listed twice.
    Exec(S("UPDATE LEERLING SET LL_BANKREKENINGBIC = NULL WHERE LL_ID = 18"));
    TDomicilSepaForm* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form);
    form->BVoorbereid->click();
    ASSERT_EQ(form->LFacturen->text(), S("4"));
    form->BVerwerk->click();
    EXPECT_EQ(FDialogs.Texts(),
              QStringList{S("Geen iban of bic gevonden bij : \r\n- Pauwels Kobe \r\n- Pauwels Kobe ")});
    EXPECT_FALSE(QFile::exists(Pad()));
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM DOMICILBATCH")), QStringList{S("0")});

    // Kobe's invoices paid in the meantime: still ticked, but left out.
    Exec(S("UPDATE JOBDATA SET J_CURRENCY2 = J_CURRENCY1 WHERE J_JOBID = %1 AND J_INTEGER3 = 18").arg(form->JobId()));
    // The rows were changed behind the dataset's back; opening it again is what makes the form see
    // the new amounts.
    form->CDSResultaat->Close();
    form->CDSResultaat->Open();
    FDialogs.Clear();
    form->BVerwerk->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_EQ(form->TelDetail(), 2);
    const QStringList bladeren = Bladeren(Lees(Pad()));
    EXPECT_EQ(Met(bladeren, S("GrpHdr/NbOfTxs")), QStringList{S("2")});
    // What remains are Hanne's invoices: 125 + 12.5.
    EXPECT_EQ(Met(bladeren, S("GrpHdr/CtrlSum")), QStringList{S("137.5")});
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM DOMICILBATCHFACTUUR")), QStringList{S("2")});
    // Nothing was collected on Kobe's mandate, so its next collection must still be the first.
    EXPECT_EQ(Rows(S("SELECT MD_EERSTE FROM MANDAAT WHERE MD_ID = 1982")), QStringList{S("+")});
}

TEST_F(DomicilSepaTest, AnInvalidCollectionAndAFailingBookingLeaveNoFile)
{
    TDomicilSepaForm* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form);
    form->BVoorbereid->click();
    // Neither "+" nor "-", so the form can't tell a first collection from a later one. It is
    // changed after the preparation, which shows that the check is made again when processing.
    Exec(S("UPDATE MANDAAT SET MD_EERSTE = '?' WHERE MD_ID = 1981"));
    form->CDSResultaat->Close();
    form->CDSResultaat->Open();
    FDialogs.Clear();
    form->BVerwerk->click();
    EXPECT_EQ(FDialogs.Texts(),
              QStringList{S("Geen geldige invordering (Eerste/Volgende) bij mandaat : \r\n- SM-LL-0017\r\n- SM-LL-0017")});
    EXPECT_FALSE(QFile::exists(Pad()));
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM DOMICILBATCH")), QStringList{S("0")});

    // The server fails after the file was written: the file goes again.
    Exec(S("UPDATE MANDAAT SET MD_EERSTE = '+' WHERE MD_ID = 1981"));
    // RAISE(ABORT) undoes the failing insert, not what the job did before it. That no payment
    // document remains and the mandate keeps its flags must come from the job undoing its own
    // work.
    Exec(S("CREATE TRIGGER DOMICILBATCH_FOUT BEFORE INSERT ON DOMICILBATCH BEGIN SELECT RAISE(ABORT, 'schijf vol'); END"));
    form->CDSResultaat->Close();
    form->CDSResultaat->Open();
    FDialogs.Clear();
    form->BVerwerk->click();
    ASSERT_EQ(FDialogs.Count(), 1);
    // The start of the message is compared and the database's own text is looked for separately,
    // because the words around it may vary.
    EXPECT_TRUE(FDialogs.Texts().at(0).startsWith(
        S("De domiciliëringsopdracht werd niet verwerkt en het bestand %1 werd verwijderd.")
            .arg(QDir::toNativeSeparators(Pad()))))
        << FDialogs.Texts().at(0).toStdString();
    EXPECT_TRUE(FDialogs.Texts().at(0).contains(S("schijf vol")));
    EXPECT_FALSE(QFile::exists(Pad()));
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM PAYMDOC WHERE PD_DETAILBOOK_FK = 1983")), QStringList{S("0")});
    EXPECT_EQ(Rows(S("SELECT MD_EERSTE, MD_WIJZIGBANKREKENING FROM MANDAAT WHERE MD_ID = 1981")), QStringList{S("+|+")});
    // Back on the first tab, as after a successful run, so the batch has to be prepared again.
    EXPECT_EQ(form->PCMain->currentIndex(), 0);
    Exec(S("DROP TRIGGER DOMICILBATCH_FOUT"));
}

TEST_F(DomicilSepaTest, Job206ChecksTheRightsOfEachAction)
{
    // The job data of a batch of BD1 booked in BF1 in December.
    QVariantList data(19);
    data[0] = 1981;
    data[1] = 2026;
    data[2] = 9;
    data[3] = 2027;
    data[4] = 8;
    data[5] = 0;
    data[7] = 1983;
    data[8] = 2026;
    data[9] = 12;
    data[10] = QDate(2026, 12, 28);
    data[11] = 1;
    data[12] = false;
    data[13] = S("rechten.xml");
    data[16] = S("L");
    data[17] = 1981;
    // Works on a copy, so the calls differ in their action alone.
    const auto met = [&](int mode) {
        QVariantList waarden = data;
        waarden[18] = mode;
        return Serverjobs::CreateJobData(waarden);
    };
    // The two users differ in their rights on this screen: "inzage" can prepare but not process,
    // while "invordering" can also process. Neither has been given rights on the payment
    // documents.
    FServer.CreateUser(S("inzage"), {{S("TDomicilSepaForm"), 1}});
    FServer.CreateUser(S("invordering"), {{S("TDomicilSepaForm"), 15}});
    auto inzage = FServer.Login(S("inzage"));
    const int job = Serverjobs::GetJobID(*inzage);
    Serverjobs::ExecuteJob(*inzage, 206, job, met(1));
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_TYPERECORD = 1").arg(job)),
              QStringList{S("4")});
    // This would succeed for the other user with the same data, as the last call shows, so it is
    // the rights that stop it.
    EXPECT_ANY_THROW(Serverjobs::ExecuteJob(*inzage, 206, job, met(3)));
    // Booking also needs the rights on the payment documents.
    auto invordering = FServer.Login(S("invordering"));
    const int job2 = Serverjobs::GetJobID(*invordering);
    Serverjobs::ExecuteJob(*invordering, 206, job2, met(1));
    EXPECT_ANY_THROW(Serverjobs::ExecuteJob(*invordering, 206, job2, met(2)));
    // The refused booking must not leave a batch behind, or the next call could not be told apart
    // from it.
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM DOMICILBATCH")), QStringList{S("0")});
    // The refusal did not use up the job: the rows prepared under this number can still be
    // processed without booking.
    Serverjobs::ExecuteJob(*invordering, 206, job2, met(3));
    EXPECT_EQ(Rows(S("SELECT DBA_BOOKED, DBA_FILE FROM DOMICILBATCH")), QStringList{S("-|rechten.xml")});
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM PAYMDOC WHERE PD_DETAILBOOK_FK = 1983")), QStringList{S("0")});
}

TEST_F(DomicilSepaTest, KeepsItsChoicesAndTheLeadTime)
{
    {
        TDomicilSepaForm* form = Open();
        ASSERT_NE(form, nullptr);
        form->CFinancieel->setCurrentIndex(0);
        form->CAfdruk->setCurrentIndex(1);
        form->DEDatumUitvoering->setDate(cVandaag.addDays(12));
        form->EBestand->setText(FMap.filePath(S("eigen.xml")));
        // The choices are saved on closing, so the second screen can be opened in the same test.
        form->close();
    }
    TDomicilSepaForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CFinancieel->currentIndex(), 0);
    EXPECT_EQ(form->CAfdruk->currentIndex(), 1);
    // The screen keeps the number of days, not the date: 17 December plus 12 gives the 29th.
    EXPECT_EQ(form->Uitvoeringstermijn(), 12);
    EXPECT_EQ(form->DEDatumUitvoering->date(), QDate(2026, 12, 29));
    EXPECT_EQ(form->ExportMap(), QDir::toNativeSeparators(FMap.path()) + QDir::separator());
    // The folder is kept but the name "eigen.xml" is not; a new name is proposed from the book and
    // the date.
    EXPECT_EQ(form->EBestand->text(), form->ExportMap() + S("BD120261217.XML"));
}

} // namespace
