// The general staff documents: their name=value lines read into the fields
// and written back (names without case, numbers and dates with "." or ",",
// memos as comma text), their report parameters, and the screens on the
// demo school's pension letter and deferred-pay declaration, the
// care-credit request's contact person and the fill-in form that cannot
// print.

#include "Frmdocoverzicht.h"
#include "Frmpsalgdocument.h"
#include "Psalgdocument.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Qtprint.h"
#include "Typing.h"
#include "db/Qumoclientdataset.h"
#include "staffdocs/Psdocumentjobs.h"
#include "widgets/Dockform.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QDate>
#include <QTemporaryDir>
#include <QTime>

namespace {

using Psalgdocument::TVeld;
using Psalgdocument::TVeldSoort;

// Staff id (PS_ID) of the person whose documents are opened here. Document() writes the same 2 as
// a literal into PU_PERSONEEL_FK, so the two have to change together.
constexpr int Bart = 2;

TEST(PsalgdocumentTest, ValuesAreReadByNameWithoutCaseAndNumbersWithEitherSeparator)
{
    // The list decides both the kind of parsing and the position of the result: waarden.at(n)
    // belongs to velden.at(n).
    const QList<TVeld> velden = {{S("PensioenIngang"), TVeldSoort::Datum},
                                 {S("PensioenOntslag"), TVeldSoort::Datum},
                                 {S("Bedrag"), TVeldSoort::Getal},
                                 {S("Ambten"), TVeldSoort::Memo},
                                 {S("Uur"), TVeldSoort::Tijd},
                                 {S("Tekst"), TVeldSoort::Tekst}};
    // The second name is spelled PensioenOntSlag on purpose, to match PensioenOntslag without
    // regard to case, and both 46630,0 and 12,5 use a decimal comma.
    const QVariantList waarden = Psalgdocument::Decode(
        velden, S("PensioenIngang=46631\r\nPensioenOntSlag=46630,0\r\nBedrag=12,5\r\nAmbten=\"Leraar wiskunde\",Directeur\r\n"
                  "Uur=0.75\r\nTekst=+"));
    // Dates are day numbers counted from 30 December 1899: 46631 is 1 September 2027, and 46630
    // the day before.
    EXPECT_EQ(waarden.at(0).toDate(), QDate(2027, 9, 1));
    EXPECT_EQ(waarden.at(1).toDate(), QDate(2027, 8, 31));
    EXPECT_DOUBLE_EQ(waarden.at(2).toDouble(), 12.5);
    // The quotes keep the space inside one item; the two comma text items become two lines of the
    // memo.
    EXPECT_EQ(waarden.at(3).toString(), S("Leraar wiskunde\nDirecteur"));
    // A time is a fraction of a day: 0.75 * 24 = 18 hours.
    EXPECT_EQ(waarden.at(4).toTime(), QTime(18, 0));
    EXPECT_EQ(waarden.at(5).toString(), S("+"));

    // Written with ".", read back equal; what does not parse stays empty.
    const QString tekst = Psalgdocument::Encode(velden, waarden);
    EXPECT_TRUE(tekst.contains(S("PensioenIngang=46631\r\n"))) << tekst.toStdString();
    // The value came in as 12,5 and leaves as 12.5, so stored text moves to the "." notation once
    // it is written again.
    EXPECT_TRUE(tekst.contains(S("Bedrag=12.5\r\n"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Ambten=\"Leraar wiskunde\",Directeur\r\n"))) << tekst.toStdString();
    // The round trip also covers the fields whose text is not checked above: the second date, the
    // time and the plain text.
    EXPECT_EQ(Psalgdocument::Decode(velden, tekst), waarden);
    // Three ways to end up null: a date in display form instead of a day number, a name with
    // nothing after the "=", and names that are absent from the text, such as Ambten and Uur.
    const QVariantList leeg = Psalgdocument::Decode(velden, S("PensioenIngang=17/12/2026\r\nBedrag=\r\nTekst="));
    for (const QVariant& waarde : leeg)
        EXPECT_TRUE(waarde.isNull());

    // Unlike the stored text, the parameters carry dates as dd/mm/yyyy and times as hh:mm, so
    // 46631 becomes 01/09/2027 and 0.75 becomes 18:00. Numbers and memos keep their stored
    // notation.
    const QStringList params = Psalgdocument::RapportParameters(velden, waarden);
    EXPECT_EQ(params, (QStringList{S("PensioenIngang=01/09/2027"), S("PensioenOntslag=31/08/2027"), S("Bedrag=12.5"),
                                   S("Ambten=\"Leraar wiskunde\",Directeur"), S("Uur=18:00"), S("Tekst=+")}));
    // A null value still yields its parameter, with nothing after the "=".
    EXPECT_EQ(Psalgdocument::RapportParameters(velden, leeg).first(), S("PensioenIngang="));
    EXPECT_EQ(Psalgdocument::BijlageType(S("+")), S("2"));
    EXPECT_EQ(Psalgdocument::BijlageType(S("-")), S("1"));
    // An activity that was not filled in counts as "-", so it gives annex type 1.
    EXPECT_EQ(Psalgdocument::BijlageType(QString()), S("1"));
}

// Fixture for tests that reach a document the way a user does. Open() walks from the staff list to
// the screen, Pdf() prints that screen to text, and Document() adds rows for document types a test
// supplies itself; the other tests use ids that are already in the demo data.
class PsalgdocumentScreenTest : public TModuleTest
{
protected:
    PsalgdocumentScreenTest() : TModuleTest("PsalgdocumentScreenTest") {}

    void PrepareServer() override { Psdocumentjobs::RegisterPsdocumentJobs(FServer.Server()); }

    void SetUp() override
    {
        // The base fixture is set up before the modules are loaded, and both modules are loaded
        // before Open() asks for a form by its class name.
        TModuleTest::SetUp();
        LoadModule("staffadmin");
        LoadModule("staffdocs");
    }

    // The document's screen through "Details" of the staff member's list.
    template <class T>
    T* Open(int psID, int puID)
    {
        auto* staff = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TPersoneelOverzichtForm")));
        EXPECT_NE(staff, nullptr);
        // ASSERT macros only work in functions returning void, so this helper records the failure
        // with EXPECT and returns null; callers must check the result before using it.
        if (!staff)
            return nullptr;
        Mgrdock::ShowQumoForm(*staff);
        // The link works on the current record, so the list has to stand on the staff member
        // before "Andere documenten" is opened.
        EXPECT_TRUE(staff->MainDataSet()->Locate(S("PS_ID"), psID));
        auto* lijst = dynamic_cast<TDocPerPersoneelForm*>(staff->OpenFormLink(S("Andere documenten")));
        EXPECT_NE(lijst, nullptr);
        if (!lijst)
            return nullptr;
        EXPECT_TRUE(lijst->CDSDocumenten->Locate(S("PU_ID"), puID));
        // The class of the details screen depends on the document the list stands on, hence the
        // check after Locate. It confirms the list's choice before the link creates the screen.
        EXPECT_EQ(lijst->DetailsClass().compare(T::StaticClassName(), Qt::CaseInsensitive), 0);
        auto* screen = dynamic_cast<T*>(lijst->OpenFormLink(S("Details")));
        EXPECT_NE(screen, nullptr);
        return screen;
    }

    static QString Pdf(TQumoForm* screen, const char* rapport)
    {
        // The folder and the PDF disappear when this function returns, so the text is extracted
        // here and no path is handed out.
        QTemporaryDir dir;
        const QString file = dir.filePath(S("rapport.pdf"));
        screen->ReportExport(S(rapport), S("PDF"), file, false);
        return Pdftext::Text(file);
    }

    // A general document of Bart at De Zonnebloem, as the wizard makes it.
    void Document(int id, int type, const char* code, const char* omschrijving, const QString& data)
    {
        // One id serves as key in all three tables and as the reference between them, so the
        // caller can use it both as PU_ID for Open() and as PO_ID in a query. The rows go in from
        // the referenced table to the referring one.
        Exec(S("INSERT INTO INSTELLINGDOCUMENT (DC_ID, DC_INSTELLING_FK, DC_DATUM, DC_OMSCHRIJVING) "
               "VALUES (%1, 1, '2026-12-01', '%2')").arg(id).arg(S(omschrijving)));
        Exec(S("INSERT INTO PERSONEELDOCUMENT (PU_ID, PU_DOCUMENT_FK, PU_PERSONEEL_FK, PU_DOCTYPE, PU_DOCCODE) "
               "VALUES (%1, %1, 2, 0, '%2')").arg(id).arg(S(code)));
        // Each arg() fills the lowest marker left: id takes both %1 places, then type takes %2 and
        // data takes %3.
        Exec(S("INSERT INTO PERSONEELALGDOCUMENT (PO_ID, PO_PERSONEELDOCUMENT_FK, PO_SOURCE_FK, PO_TYPE, PO_DATA) "
               "VALUES (%1, %1, 1, %2, '%3')").arg(id).arg(type).arg(data));
    }
};

TEST_F(PsalgdocumentScreenTest, ThePensionLetterShowsTheWizardsDaysAndWritesBackOnEveryPost)
{
    // 178002 is the PU_ID; the general document behind it has PO_ID 178001, which is the key for
    // the query below.
    auto* brief = Open<TPensioenBriefSchoolForm>(Bart, 178002);
    ASSERT_NE(brief, nullptr);
    EXPECT_EQ(brief->Caption(), S("PS Document Pensioenaanvraag - brief school"));
    EXPECT_EQ(brief->CDSRecord->FieldByName(S("PensioenIngang"))->AsDate(), QDate(2027, 9, 1));
    EXPECT_EQ(brief->CDSRecord->FieldByName(S("PensioenOntslag"))->AsDate(), QDate(2027, 8, 31));
    ASSERT_TRUE(brief->EditRecord());
    // Typed as a display date, this must come back as day number 46629, two days before the start
    // date 46631.
    Typing::Type(brief->findChild<QLineEdit*>(S("PensioenOntslag")), S("30/08/2027"));
    Typing::Type(brief->findChild<QLineEdit*>(S("PensioenIndienstAls")), S("Directeur"));
    ASSERT_TRUE(brief->PostRecord());
    const QString data = Value(S("SELECT PO_DATA FROM PERSONEELALGDOCUMENT WHERE PO_ID = 178001")).toString();
    // This field was not edited. Finding it in the text shows that a post writes the other fields
    // along with the changed ones.
    EXPECT_TRUE(data.contains(S("PensioenIngang=46631"))) << data.toStdString();
    EXPECT_TRUE(data.contains(S("PensioenOntslag=46629"))) << data.toStdString();
    EXPECT_TRUE(data.contains(S("PensioenIndienstAls=Directeur"))) << data.toStdString();
    const QString pdf = Pdf(brief, "Rustpensioen");
    EXPECT_TRUE(pdf.contains(S("Pensioen vanaf 01/09/2027, ontslag op 30/08/2027"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(S("Bart De Wilde"))) << pdf.toStdString();
}

TEST_F(PsalgdocumentScreenTest, DeferredPayPrintsItsAnnexTypeFromTheOtherActivity)
{
    auto* ub = Open<TUitgesteldeBezoldigingForm>(1, 178003);
    ASSERT_NE(ub, nullptr);
    EXPECT_EQ(ub->CDSRecord->FieldByName(S("Ambten"))->AsString(), S("Leraar algemene vakken"));
    // The report gets "+" turned into annex type 2; after "-" is posted below, a second export has
    // to show 1.
    QString pdf = Pdf(ub, "Verklaring");
    EXPECT_TRUE(pdf.contains(S("Andere activiteit: + (bijlage 2)"))) << pdf.toStdString();
    ASSERT_TRUE(ub->EditRecord());
    Typing::Type(ub->findChild<QLineEdit*>(S("AndereActiviteit")), S("-"));
    ASSERT_TRUE(ub->PostRecord());
    pdf = Pdf(ub, "Verklaring");
    EXPECT_TRUE(pdf.contains(S("(bijlage 1)"))) << pdf.toStdString();
}

TEST_F(PsalgdocumentScreenTest, DeletingTheRecordDeletesTheGeneralDocument)
{
    // Deleting the record may also destroy the screen; a QPointer then turns null, where a plain
    // pointer would dangle in the last check.
    QPointer<TPensioenBriefSchoolForm> brief = Open<TPensioenBriefSchoolForm>(Bart, 178002);
    ASSERT_TRUE(brief);
    // The answer has to be ready before DeleteRecord() asks its question.
    FDialogs.ExpectQuestion(mrYes, S("Wil je dit record verwijderen?"));
    EXPECT_TRUE(brief->DeleteRecord());
    // Lets queued events run, so that a screen that closes through the event loop is gone before
    // it is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PERSONEELALGDOCUMENT WHERE PO_ID = 178001")).toInt(), 0);
    EXPECT_TRUE(!brief || !brief->isVisible());
}

TEST_F(PsalgdocumentScreenTest, TheCareCreditRequestTakesItsContactFromTheInstitution)
{
    // Gives the contact known values before the screen opens and loads its list.
    Exec(S("UPDATE INSTELLINGCONTACT SET IC_NAAM = 'Peeters', IC_VOORNAAM = 'An', IC_EMAIL = 'an@zonnebloem.be', "
           "IC_TELEFOON = '09 111 22 33' WHERE IC_ID = 1"));
    Document(178901, 6, "OVKDO", "Aanvraag zorgkrediet", S("DO_ID=133301\r\nDO_VAN=46631\r\nAZKOpties=3"));
    auto* azk = Open<TAanvraagZorgkredietForm>(Bart, 178901);
    ASSERT_NE(azk, nullptr);
    EXPECT_EQ(azk->CDSRecord->FieldByName(S("DO_VAN"))->AsDate(), QDate(2027, 9, 1));
    ASSERT_TRUE(azk->CDSContact->Active());
    // Choosing the contact is enough to store it: the test neither starts an edit nor posts, yet
    // the next query reads the new values from the database.
    azk->LUContact->SetLookupID(1);
    const QString data = Value(S("SELECT PO_DATA FROM PERSONEELALGDOCUMENT WHERE PO_ID = 178901")).toString();
    // The line end is part of the match, so CPID=10 would not pass for CPID=1.
    EXPECT_TRUE(data.contains(S("CPID=1\r\n"))) << data.toStdString();
    EXPECT_TRUE(data.contains(S("CPNaam=Peeters\r\n"))) << data.toStdString();
    EXPECT_TRUE(data.contains(S("CPEmail=an@zonnebloem.be\r\n"))) << data.toStdString();
    // This came from the inserted data and has to survive the rewrite of the text.
    EXPECT_TRUE(data.contains(S("AZKOpties=3\r\n"))) << data.toStdString();
    const QString pdf = Pdf(azk, "Aanvraag zorgkrediet");
    EXPECT_TRUE(pdf.contains(S("Contactpersoon An Peeters"))) << pdf.toStdString();
}

TEST_F(PsalgdocumentScreenTest, AFillInFormShowsItsEntriesAndCannotPrint)
{
    Document(178902, 0, "INVUL", "Attest", S("###Filename###=attest\r\n###EditCount###=1\r\nQ.Naam=De Wilde"));
    auto* form = Open<TPersoneelInvulFormulierForm>(Bart, 178902);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSEntries->Active());
    // The text has three lines and each one is an entry, including the two whose names stand
    // between ### marks.
    EXPECT_EQ(form->CDSEntries->RecordCount(), 3);
    EXPECT_TRUE(form->CDSEntries->Locate(S("Naam"), S("Q.Naam")));
    EXPECT_EQ(form->CDSEntries->FieldByName(S("Waarde"))->AsString(), S("De Wilde"));
    // Print() has to end in a message to the user here, whereas the other screens are exported to
    // PDF.
    form->Print(S("Afdruk formulier"));
    EXPECT_EQ(FDialogs.Last().Text, S("Er is geen formulierdefinitie beschikbaar om af te drukken."));
    FDialogs.Clear();
}

} // namespace
