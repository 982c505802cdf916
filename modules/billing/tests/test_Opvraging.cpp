// The invoices and payments per pupil and per staff member on the demo
// school, from "Opvraging|Facturen en betalingen per leerling" and "...per
// personeelslid": the institutions, the persons, the school years job 207
// builds for the current person (only when it is another one), the
// documents, invoices and open invoices of a person with their fiche, and
// the reports with their parameters.

#include "Iscolor.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "books/Frmodbk.h"
#include "documents/Frmfdocument.h"
#include "documents/Frmodocumenten.h"
#include "payments/Frmfin.h"
#include "payments/Frmopvraging.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Pins the conversion of a school year into its range of period numbers and into the text the
// reports print. The last three rows cover input that is no year: it gives the widest range
// instead of an error, so nothing is filtered out.
TEST(Opvragingregels, ASchoolYearIsItsPeriodsFromSeptemberToAugust)
{
    const struct
    {
        const char* Schooljaar;
        // A period number is year * 12 + month, so consecutive months differ by one across a
        // year's end. September 2023 is 2023 * 12 + 9 = 24285 and August 2024 is 2024 * 12 + 8 =
        // 24296, both inclusive.
        int Vanaf;
        int Tot;
        // For input without a year this is one space, not an empty text.
        const char* Tekst;
    } gevallen[] = {{"2023", 24285, 24296, "2023-09 - 2024-08"},
                    {" 2025 ", 24309, 24320, "2025-09 - 2026-08"},
                    {"-1", 1, 99999, " "},
                    {"", 1, 99999, " "},
                    {"Alle", 1, 99999, " "}};
    for (const auto& g : gevallen) {
        // The year goes in untrimmed: " 2025 " must give the same range as "2025" would, 24309 to
        // 24320.
        const Opvragingregels::TPeriodes p = Opvragingregels::Periodes(S(g.Schooljaar));
        EXPECT_EQ(p.Vanaf, g.Vanaf) << g.Schooljaar;
        EXPECT_EQ(p.Tot, g.Tot) << g.Schooljaar;
        EXPECT_EQ(Opvragingregels::PeriodeTekst(S(g.Schooljaar)), S(g.Tekst)) << g.Schooljaar;
    }
}

// Drives the screens as a user would: open a list, move its cursor, follow a form link and read
// the datasets. The helpers below move those cursors too, so a test that needs a particular row
// locates it again after calling them.
class OpvragingTest : public TModuleTest
{
protected:
    OpvragingTest() : TModuleTest("OpvragingTest") {}
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
    }

    template <class T>
    T* Find()
    {
        T* found = nullptr;
        for (TQumoForm* form : FormManager().OpenForms())
            if (auto* t = dynamic_cast<T*>(form))
                found = t;
        return found;
    }

    // The pupils of the menu entry, on the institution of the pupil.
    ToLeerlingForm* Leerlingen(int leerling)
    {
        // Opens the list together with the browser that steers it; the institutions form is
        // fetched from the list afterwards.
        auto* lijst = dynamic_cast<ToLeerlingForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("ToLeerlingForm")));
        // The fatal ASSERT macros return without a value, which a helper with a result can't do.
        // Hence an EXPECT followed by an explicit return of nullptr, which the caller turns into a
        // fatal failure.
        EXPECT_NE(lijst, nullptr);
        if (!lijst)
            return nullptr;
        lijst->show();
        auto* instellingen = dynamic_cast<ToInstellingLLForm*>(lijst->GetMasterBrowserForm());
        EXPECT_NE(instellingen, nullptr);
        if (!instellingen)
            return nullptr;
        // Takes the institution from the class the pupil is in on 17 December 2026, with both end
        // dates of the career row inclusive. That is the same date the pupils' list receives as
        // its work date, so the pupil found here is also listed there.
        const QVariant instelling = Value(S("SELECT KL_INSTELLING_FK FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK "
                                            "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK JOIN KLAS ON KL_ID = KG_KLAS_FK "
                                            "WHERE IU_LEERLING_FK = %1 AND LB_VAN <= '2026-12-17' "
                                            "AND LB_TOT >= '2026-12-17'")
                                            .arg(leerling));
        EXPECT_TRUE(instelling.isValid()) << leerling;
        // The institution goes first: the list holds the pupils of the current institution only,
        // so locating the pupil before this could miss.
        EXPECT_TRUE(instellingen->CDSInstellingen->Locate(S("IS_ID"), instelling));
        EXPECT_TRUE(lijst->CDSPersonen->Locate(S("ID_ID"), leerling)) << leerling;
        return lijst;
    }

    // Flattens each school year to one text, for example "2022 65,50 65,50 0 24273-24284": year,
    // amount, paid, running balance and period range. Amounts use the display text, so their
    // formatting is tested along with the value. The cursor has run to the end afterwards.
    static QStringList Schooljaren(ToLLSjrForm* form)
    {
        QStringList rijen;
        TQumoClientDataSet* cds = form->CDSSchooljaren;
        for (cds->First(); !cds->Eof(); cds->Next())
            rijen << cds->FieldByName(S("SCHOOLJAAR"))->AsString() + S(" ")
                         + cds->FieldByName(S("BEDRAG"))->DisplayText() + S(" ")
                         + cds->FieldByName(S("BETAALD"))->DisplayText() + S(" ")
                         + cds->FieldByName(S("CUMUL"))->DisplayText() + S(" ")
                         + cds->FieldByName(S("PERIODEVANAF"))->AsString() + S("-")
                         + cds->FieldByName(S("PERIODETOT"))->AsString();
        return rijen;
    }

    // Works for the document, invoice and open invoice screens alike, because it goes through the
    // main dataset. The last column is the caller's choice: the document total by default, "Saldo"
    // where the balance matters. The scan ends behind the last row, so callers reposition when
    // they need another one.
    static QStringList Documenten(TQumoDBForm* form, const char* extra = "CD_SUMTOTAL")
    {
        QStringList rijen;
        TDataSet* cds = form->MainDataSet();
        for (cds->First(); !cds->Eof(); cds->Next())
            rijen << cds->FieldByName(S("DB_CODE"))->AsString() + S(" ") + cds->FieldByName(S("CD_YEAR"))->AsString()
                         + S("-") + cds->FieldByName(S("CD_MONTH"))->AsString() + S(" ")
                         + cds->FieldByName(S("CD_DOCUMENT"))->AsString() + S(" ")
                         + cds->FieldByName(S(extra))->DisplayText();
        return rijen;
    }

    // Counts in the database itself rather than in the form's dataset, which also shows whether
    // rows were cleaned up after the form closed.
    int JobRijen(int jobID)
    {
        return Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 207 AND J_JOBID = %1").arg(jobID)).toInt();
    }
};

} // namespace

// Creates each screen by its class name, as the form manager registers it, and compares the
// caption exactly. It also settles which of them are reachable from the menu.
TEST_F(OpvragingTest, TheCaptionsOfBothFamilies)
{
    const struct
    {
        const char* Klasse;
        const char* Titel;
    } schermen[] = {
        {"ToInstellingLLForm", "Fact : Selectie instellingen leerlingen"},
        {"ToInstellingPSForm", "Fact : Selectie instellingen personeel"},
        {"ToLeerlingForm", "Fact : Opvraging facturen en betalingen per leerling : leerlingen"},
        {"ToPersoneelForm", "Fact : Opvraging facturen en betalingen per personeelslid : personeelsleden"},
        {"ToLLSjrForm", "Fact : Opvraging facturen en betalingen per leerling : schooljaren"},
        {"ToLLSjrPSForm", "Fact : Opvraging facturen en betalingen per personeelslid : schooljaren"},
        {"ToLLSjrDocForm", "Fact : Opvraging facturen en betalingen per leerling : documenten"},
        {"ToLLSjrDocPSForm", "Fact : Opvraging facturen en betalingen per personeelslid : documenten"},
        {"ToLLSjrFacForm", "Fact : Opvraging facturen en betalngen per leerling : facturen"},
        {"ToLLSjrFacPSForm", "Fact : Opvraging facturen en betalngen per personeelslid : facturen"},
        {"ToLLFacOpenForm", "Fact : Opvraging facturen en betalingen per leerling : openstaande facturen"},
        {"ToLLFacOpenPSForm", "Fact : Opvraging facturen en betalingen per personeelslid : openstaande facturen"},
    };
    for (const auto& s : schermen) {
        // Created bare, without browser or master, since the caption must not depend on a selected
        // person.
        auto* form = Mgrdock::NewQumoForm(nullptr, S(s.Klasse), nullptr);
        ASSERT_NE(form, nullptr) << s.Klasse;
        EXPECT_EQ(form->Caption(), S(s.Titel)) << s.Klasse;
        // Deletion waits for the event loop, so the form is still intact while the current
        // iteration finishes.
        form->deleteLater();
    }
    // The base is no screen of its own; the persons' lists are the menu's.
    EXPECT_EQ(FormManager().FindFormDef(S("ToInstellingForm")), nullptr);
    EXPECT_EQ(FormManager().FindFormDef(S("ToLeerlingForm"))->MenuPath,
              S("Opvraging|Facturen en betalingen per leerling"));
    EXPECT_EQ(FormManager().FindFormDef(S("ToPersoneelForm"))->MenuPath,
              S("Opvraging|Facturen en betalingen per personeelslid"));
    // The school years need a current person, so they are reached through a link from the persons'
    // list and have no menu path.
    EXPECT_TRUE(FormManager().FindFormDef(S("ToLLSjrForm"))->MenuPath.isEmpty());
}

TEST_F(OpvragingTest, TheInstitutionsLeaveTheUnknownOneOut)
{
    auto* lijst = Leerlingen(3);
    ASSERT_NE(lijst, nullptr);
    auto* instellingen = dynamic_cast<ToInstellingLLForm*>(lijst->GetMasterBrowserForm());
    ASSERT_NE(instellingen, nullptr);
    // The filter must be on from the start; the loop below then proves its effect on the rows
    // themselves.
    EXPECT_TRUE(instellingen->CDSInstellingen->NamedFilterActive(S("Geen onbekende instelling")));
    QStringList codes;
    for (instellingen->CDSInstellingen->First(); !instellingen->CDSInstellingen->Eof();
         instellingen->CDSInstellingen->Next()) {
        EXPECT_NE(instellingen->CDSInstellingen->FieldByName(S("IS_ID"))->AsInteger(), 0);
        codes << instellingen->CDSInstellingen->FieldByName(S("IS_CODE"))->AsString();
    }
    // Without this an empty list would pass the loop above without having checked a single row.
    EXPECT_FALSE(codes.isEmpty());
    EXPECT_NE(instellingen->CDSInstellingen->FindField(S("SC_INSTELLINGSNUMMER")), nullptr);
    // The pupils are those of the institution on the work date.
    const QString instelling = instellingen->CDSInstellingen->FieldByName(S("IS_ID"))->AsString();
    // The work date occurs twice in the query, under two parameter names, and both must be filled
    // with the same day.
    EXPECT_EQ(lijst->CDSPersonen->ParamByName(S("WERKDATUM"))->Value().toDate(), QDate(2026, 12, 17));
    EXPECT_EQ(lijst->CDSPersonen->ParamByName(S("WERKDATUM2"))->Value().toDate(), QDate(2026, 12, 17));
    // The scan above left the institutions on their last row, so this compares the pupils with
    // that institution and not with the one Noor was located on.
    for (lijst->CDSPersonen->First(); !lijst->CDSPersonen->Eof(); lijst->CDSPersonen->Next())
        EXPECT_EQ(lijst->CDSPersonen->FieldByName(S("IS_ID"))->AsString(), instelling);
}

// Follows one job through its life: the values handed to it, the rows it leaves for the form, and
// their removal when the form closes.
TEST_F(OpvragingTest, ThePupilsSchoolYearsComeFromJob207WithItsFiveValues)
{
    auto* lijst = Leerlingen(3);
    ASSERT_NE(lijst, nullptr);
    auto* jaren = dynamic_cast<ToLLSjrForm*>(lijst->OpenFormLink(S("Schooljaren")));
    ASSERT_NE(jaren, nullptr);
    // The comparison is by position: person, surname, first name, kind "L" for a pupil, and a
    // fifth value that is 1 for staff as well.
    EXPECT_EQ(jaren->JobData(), (QVariantList{qint64(3), S("Maes"), S("Noor"), S("L"), 1}));
    // Opening the form builds exactly once; a second build here would mean the link and the form's
    // own opening both trigger it.
    EXPECT_EQ(jaren->Opbouwen(), 1);
    // Noor's childcare invoices of March and September 2023, both paid.
    EXPECT_EQ(Schooljaren(jaren), (QStringList{S("2022 65,50 65,50 0 24273-24284"),
                                               S("2023 40,00 40,00 0 24285-24296")}));
    EXPECT_EQ(JobRijen(jaren->JobID()), 2);
    // Kept before closing, because the form can't be asked for its number once it is gone.
    const int jobID = jaren->JobID();
    jaren->close();
    // Lets the events pending after the close run before the rows are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(JobRijen(jobID), 0);
}

// Checks the rebuild rule from both sides: a refresh that ends on the same person must leave the
// rows alone, while a move to another person and back must build each time.
TEST_F(OpvragingTest, TheSchoolYearsAreRebuiltOnlyForAnotherPerson)
{
    auto* lijst = Leerlingen(1);
    ASSERT_NE(lijst, nullptr);
    // A pupil of the same list without any document or payment.
    TQumoClientDataSet* personen = lijst->CDSPersonen;
    // Stays -1 until a suitable pupil is found, which is also what stops the loop.
    int zonder = -1;
    for (personen->First(); !personen->Eof() && zonder < 0; personen->Next()) {
        const int id = personen->FieldByName(S("ID_ID"))->AsInteger();
        // Both tables must be empty for this pupil: a payment without a document would be enough
        // to spoil the expectation of no school years.
        if (Value(S("SELECT COUNT(*) FROM COMMDOC WHERE CD_IDEN_FK = %1 AND CD_TYPEIDEN = 'L'").arg(id)).toInt() == 0
            && Value(S("SELECT COUNT(*) FROM PAYMDET WHERE PDD_IDEN_FK = %1 AND PDD_TYPEIDEN = 'L'").arg(id)).toInt()
                   == 0)
            zonder = id;
    }
    // Stops here when the demo data holds no such pupil, since the rest of the test would then
    // prove nothing.
    ASSERT_GT(zonder, 0);
    // The search moved the cursor; it has to be back on Lotte before the link opens, as the form
    // builds for the current person.
    ASSERT_TRUE(personen->Locate(S("ID_ID"), 1));
    auto* jaren = dynamic_cast<ToLLSjrForm*>(lijst->OpenFormLink(S("Schooljaren")));
    ASSERT_NE(jaren, nullptr);
    EXPECT_EQ(jaren->Opbouwen(), 1);
    const QStringList lotte = Schooljaren(jaren);
    ASSERT_EQ(lotte.size(), 2);
    EXPECT_TRUE(lotte.at(0).startsWith(S("2025 "))) << lotte.join(S("; ")).toStdString();
    EXPECT_TRUE(lotte.at(1).startsWith(S("2026 "))) << lotte.join(S("; ")).toStdString();
    // The lowest row number serves as a fingerprint of the build. Together with the counter it
    // shows that the refresh neither counted a build nor replaced the rows.
    const QVariant eersteRij = Value(S("SELECT MIN(J_ID) FROM JOBDATA WHERE J_JOBTYPE = 207"));

    // The list read again stays on Lotte: nothing is built.
    personen->Refresh();
    // The refresh may leave the cursor elsewhere, so Lotte is made current again before the
    // counter is read.
    ASSERT_TRUE(personen->Locate(S("ID_ID"), 1));
    EXPECT_EQ(jaren->Opbouwen(), 1);
    EXPECT_EQ(Value(S("SELECT MIN(J_ID) FROM JOBDATA WHERE J_JOBTYPE = 207")), eersteRij);

    // The pupil without documents has no school years.
    ASSERT_TRUE(personen->Locate(S("ID_ID"), zonder));
    EXPECT_EQ(jaren->Opbouwen(), 2);
    EXPECT_TRUE(jaren->CDSSchooljaren->IsEmpty());
    // The job number is still the one Lotte's rows were stored under, so zero also proves that
    // those were removed.
    EXPECT_EQ(JobRijen(jaren->JobID()), 0);
    EXPECT_EQ(jaren->JobData().value(0).toInt(), zonder);
    // Back on Lotte: built again, on the same job.
    const int jobID = jaren->JobID();
    ASSERT_TRUE(personen->Locate(S("ID_ID"), 1));
    EXPECT_EQ(jaren->Opbouwen(), 3);
    // The number belongs to the form, not to the person: each rebuild replaces the rows under it.
    EXPECT_EQ(jaren->JobID(), jobID);
    EXPECT_EQ(Schooljaren(jaren), lotte);
}

// Goes down one pupil's chain from school year to documents, to the fiche and to the invoices
// alone, checking at each step what the current row passes on.
TEST_F(OpvragingTest, TheDocumentsOfASchoolYearListInvoicesWithTheirPaymentsAndOpenTheFiche)
{
    auto* lijst = Leerlingen(3);
    ASSERT_NE(lijst, nullptr);
    auto* jaren = dynamic_cast<ToLLSjrForm*>(lijst->OpenFormLink(S("Schooljaren")));
    ASSERT_NE(jaren, nullptr);
    // The document screen takes its range from the current school year, so the year is chosen
    // before the link is opened.
    ASSERT_TRUE(jaren->CDSSchooljaren->Locate(S("SCHOOLJAAR"), S("2023")));
    auto* documenten = dynamic_cast<ToLLSjrDocForm*>(jaren->OpenFormLink(S("Documenten")));
    ASSERT_NE(documenten, nullptr);
    // The lower bound is read from the first pair of period parameters and the upper bound from
    // the second, so one check covers both pairs being filled from the row.
    EXPECT_EQ(documenten->CDSDocumenten->ParamByName(S("PERIODEVANAF"))->AsInteger(), 24285);
    EXPECT_EQ(documenten->CDSDocumenten->ParamByName(S("PERIODETOT2"))->AsInteger(), 24296);
    // A payment is listed with a negative amount, so the column adds up to what is still due:
    // 40,00 - 40,00 = 0.
    EXPECT_EQ(Documenten(documenten), (QStringList{S("OPV 2023-9 2023410003 40,00"), S("OPB 2023-10 2 -40,00")}));
    // The payment carries the invoice it pays.
    documenten->CDSDocumenten->Last();
    EXPECT_EQ(documenten->CDSDocumenten->FieldByName(S("FCD_DOCUMENT"))->AsString(), S("2023410003"));
    EXPECT_EQ(documenten->CDSDocumenten->FieldByName(S("FDB_CODE"))->AsString(), S("OPV"));

    // Opened while the payment row is current, as the move to the last row left it.
    auto* fiche = dynamic_cast<TfDDocSCv5Form*>(documenten->OpenFormLink(S("Fiche")));
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->TypeDetailboek(), S("5"));
    EXPECT_EQ(fiche->CDSDocument->FieldByName(S("CD_ID"))->AsInteger(), 1883);
    // Pupils and staff share this fiche class but not the provider; the staff test expects
    // DSPCOMMDOCPS at this point.
    EXPECT_EQ(fiche->CDSDocument->ProvName(), S("DSPCOMMDOC"));

    // Only the invoices, with what is paid and the balance.
    auto* facturen = dynamic_cast<ToLLSjrFacForm*>(jaren->OpenFormLink(S("Enkel facturen")));
    ASSERT_NE(facturen, nullptr);
    // The payment no longer has a row of its own and shows only in the balance, which is 0 because
    // the invoice is fully paid.
    EXPECT_EQ(Documenten(facturen, "Saldo"), (QStringList{S("OPV 2023-9 2023410003 0")}));
}

// The link starts at the pupil and not at a school year, so no period limits the result and an
// invoice of March 2023 still appears.
TEST_F(OpvragingTest, TheOpenInvoicesOfAPupilOfEveryYear)
{
    // Lars paid March's childcare in part.
    auto* lijst = Leerlingen(4);
    ASSERT_NE(lijst, nullptr);
    auto* open = dynamic_cast<ToLLFacOpenForm*>(lijst->OpenFormLink(S("Openstaande facturen")));
    ASSERT_NE(open, nullptr);
    // Half is paid: 20,00 remains here and the next check finds 20,00 paid, on an invoice of
    // 40,00.
    EXPECT_EQ(Documenten(open, "Saldo"), (QStringList{S("OPV 2023-3 2023410002 20,00")}));
    // Read after the scan, which with a single row leaves that row current.
    EXPECT_EQ(open->CDSDocumenten->FieldByName(S("BETAALD"))->DisplayText(), S("20,00"));
}

// Repeats the pupils' path for a staff member. Person 1 is also a pupil's number, so the kind must
// travel with the number through every step to keep the two apart.
TEST_F(OpvragingTest, StaffMembersAreTheSameScreensWithKindP)
{
    auto* lijst = dynamic_cast<ToPersoneelForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("ToPersoneelForm")));
    ASSERT_NE(lijst, nullptr);
    lijst->show();
    // Staff are listed without an institution browser in front, so the person can be located
    // straight away.
    EXPECT_EQ(lijst->GetMasterBrowserForm(), nullptr);
    EXPECT_EQ(lijst->TypeIden(), S("P"));
    ASSERT_TRUE(lijst->CDSPersonen->Locate(S("ID_ID"), 1));
    auto* jaren = dynamic_cast<ToLLSjrPSForm*>(lijst->OpenFormLink(S("Schooljaren")));
    ASSERT_NE(jaren, nullptr);
    EXPECT_EQ(jaren->JobData(), (QVariantList{qint64(1), S("Van Acker"), S("Katrien"), S("P"), 1}));
    // Her invoices of A7 in two school years and the credit note of A6.
    EXPECT_EQ(Schooljaren(jaren), (QStringList{S("2024 80,00 0 80,00 24297-24308"),
                                               S("2025 115,00 0 195,00 24309-24320")}));
    ASSERT_TRUE(jaren->CDSSchooljaren->Locate(S("SCHOOLJAAR"), S("2025")));
    auto* documenten = dynamic_cast<ToLLSjrDocPSForm*>(jaren->OpenFormLink(S("Documenten")));
    ASSERT_NE(documenten, nullptr);
    EXPECT_EQ(Documenten(documenten), (QStringList{S("A7 2025-10 2025320001 120,00"),
                                                   S("A6 2025-11 2025310001 -5,00")}));
    // The scan ended on the credit note, so the cursor goes back to the invoice whose fiche is
    // expected.
    documenten->CDSDocumenten->First();
    auto* fiche = dynamic_cast<TfDDocSCv5Form*>(documenten->OpenFormLink(S("Fiche")));
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->CDSDocument->ProvName(), S("DSPCOMMDOCPS"));
    EXPECT_EQ(fiche->CDSDocument->FieldByName(S("CD_ID"))->AsInteger(), 2072);
    EXPECT_EQ(fiche->CDSDocument->FieldByName(S("ID_NAME"))->AsString(), S("Van Acker"));
}

// Exports each report to PDF and checks two things: the parameters handed to it and the text it
// printed. A report can receive the right values and still print the wrong rows, so neither check
// replaces the other.
TEST_F(OpvragingTest, TheReportsPrintWithTheirParameters)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto afdruk = [&](TQumoForm* form, const char* rapport, QStringList& params) {
        // The hook copies the final list into the caller's variable, so each print overwrites the
        // parameters of the one before. That variable has to outlive the export.
        form->OnGetPrintParams = [&params](TQumoForm&, QStringList& p) { params = p; };
        const QString pdf = dir.filePath(S("opvraging.pdf"));
        // All exports use the same path. Removing the old file first keeps a failed export from
        // being judged on the text of the previous report.
        QFile::remove(pdf);
        form->ReportExport(S(rapport), S("PDF"), pdf, false);
        return Pdftext::Text(pdf);
    };
    auto* lijst = Leerlingen(3);
    ASSERT_NE(lijst, nullptr);
    const QString instelling = lijst->CDSPersonen->FieldByName(S("IS_ID"))->AsString();
    // Name and class as one parameter: "Maes Noor (" followed by the codes of institution, school
    // year, class and class group with hyphens between. The codes come from the current row, so
    // the test doesn't fix them.
    const QString naam = S("Naam=Maes Noor (") + lijst->CDSPersonen->FieldByName(S("IS_CODE"))->AsString() + S("-")
                         + lijst->CDSPersonen->FieldByName(S("SJ_CODE"))->AsString() + S("-")
                         + lijst->CDSPersonen->FieldByName(S("KL_CODE"))->AsString() + S("-")
                         + lijst->CDSPersonen->FieldByName(S("KG_CODE"))->AsString() + S(")");
    auto* jaren = dynamic_cast<ToLLSjrForm*>(lijst->OpenFormLink(S("Schooljaren")));
    ASSERT_NE(jaren, nullptr);
    ASSERT_TRUE(jaren->CDSSchooljaren->Locate(S("SCHOOLJAAR"), S("2023")));
    QStringList namen;
    for (const TQumoReportDef& def : jaren->ReportDefs())
        namen << def.Name;
    // The order counts too, as this compares the complete list.
    EXPECT_EQ(namen, (QStringList{S("Documenten"), S("Facturen met betalingen en saldo")}));

    QStringList params;
    QString tekst = afdruk(jaren, "Documenten", params);
    // One person number goes out under four names, and the kind and the range are doubled as well.
    // PS_ID is filled even for a pupil; it is the kind "L" that tells which person is meant.
    for (const QString& p : {S("CD_Iden_FK=3"), S("PDD_Iden_FK=3"), S("LL_ID=3"), S("PS_ID=3"), S("CD_TypeIden=L"),
                             S("PDD_TypeIden=L"), S("PeriodeVanaf=24285"), S("PeriodeTot=24296"),
                             S("PeriodeVanaf2=24285"), S("PeriodeTot2=24296"), S("Periode=2023-09 - 2024-08"),
                             S("IS_ID=") + instelling})
        EXPECT_TRUE(params.contains(p)) << p.toStdString() << ": " << params.join(S("; ")).toStdString();
    EXPECT_TRUE(tekst.contains(S("schooljaren"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("2023410003"))) << tekst.toStdString();
    // The payment is a line of its own in this report; its absence is what sets the next report
    // apart.
    EXPECT_TRUE(tekst.contains(S("-40,00"))) << tekst.toStdString();

    tekst = afdruk(jaren, "Facturen met betalingen en saldo", params);
    EXPECT_TRUE(tekst.contains(S("2023410003"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(S("-40,00"))) << tekst.toStdString();

    auto* facturen = dynamic_cast<ToLLSjrFacForm*>(jaren->OpenFormLink(S("Enkel facturen")));
    ASSERT_NE(facturen, nullptr);
    tekst = afdruk(facturen, "Facturen met betalingen en saldo", params);
    // The same report started from the invoices form must get its person, period text and
    // institution there too, although that form is one step further from the pupil.
    for (const QString& p : {S("CD_Iden_FK=3"), S("Periode=2023-09 - 2024-08"), S("IS_ID=") + instelling})
        EXPECT_TRUE(params.contains(p)) << p.toStdString() << ": " << params.join(S("; ")).toStdString();
    EXPECT_TRUE(tekst.contains(S("2023410003"))) << tekst.toStdString();

    auto* open = dynamic_cast<ToLLFacOpenForm*>(lijst->OpenFormLink(S("Openstaande facturen")));
    ASSERT_NE(open, nullptr);
    tekst = afdruk(open, "Openstaande facturen leerling", params);
    // The date is today's real date, unlike the fixed work date of the lists. The amount format is
    // compared literally, as the report receives it unformatted.
    for (const QString& p : {S("Datum=") + QDate::currentDate().toString(S("dd/MM/yyyy")), S("CD_Iden_FK=3"),
                             S("CD_TypeIden=L"), naam, S("FrmAmt=##,###,###,##0.00")})
        EXPECT_TRUE(params.contains(p)) << p.toStdString() << ": " << params.join(S("; ")).toStdString();
    EXPECT_TRUE(params.contains(S("Instelling=") + lijst->CDSPersonen->FieldByName(S("IS_NAAMGEBRUIKER"))->AsString()));
    EXPECT_TRUE(tekst.contains(S("openstaande facturen"))) << tekst.toStdString();

    EXPECT_TRUE(afdruk(lijst, "", params).contains(S("Maes")));
    // Opening the other forms left the list on Noor, so its own report still gets her number.
    EXPECT_TRUE(params.contains(S("LL_ID=3"))) << params.join(S("; ")).toStdString();
}

// Covers what differs for staff: kind "P", no institution to pass on, and a report of their own
// for open invoices.
TEST_F(OpvragingTest, TheStaffReportsGiveTheirKindAndNoInstitution)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto* lijst = dynamic_cast<ToPersoneelForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("ToPersoneelForm")));
    ASSERT_NE(lijst, nullptr);
    lijst->show();
    ASSERT_TRUE(lijst->CDSPersonen->Locate(S("ID_ID"), 1));
    QStringList params;
    auto* jaren = dynamic_cast<ToLLSjrPSForm*>(lijst->OpenFormLink(S("Schooljaren")));
    ASSERT_NE(jaren, nullptr);
    ASSERT_TRUE(jaren->CDSSchooljaren->Locate(S("SCHOOLJAAR"), S("2025")));
    jaren->OnGetPrintParams = [&params](TQumoForm&, QStringList& p) { params = p; };
    jaren->ReportExport(S("Documenten"), S("PDF"), dir.filePath(S("jaren.pdf")), false);
    // Without an institution the number is -1 rather than missing, so the report still receives
    // the parameter.
    for (const char* p : {"CD_TypeIden=P", "PDD_TypeIden=P", "IS_ID=-1", "PS_ID=1"})
        EXPECT_TRUE(params.contains(S(p))) << p;
    EXPECT_TRUE(Pdftext::Text(dir.filePath(S("jaren.pdf"))).contains(S("2025320001")));

    auto* open = dynamic_cast<ToLLFacOpenPSForm*>(lijst->OpenFormLink(S("Openstaande facturen")));
    ASSERT_NE(open, nullptr);
    QStringList namen;
    for (const TQumoReportDef& def : open->ReportDefs())
        namen << def.Name;
    EXPECT_EQ(namen, QStringList{S("Openstaande facturen/betalingen per personeelslid")});
    open->OnGetPrintParams = [&params](TQumoForm&, QStringList& p) { params = p; };
    open->ReportExport(S("Openstaande facturen/betalingen per personeelslid"), S("PDF"), dir.filePath(S("open.pdf")),
                       false);
    // The institution's name is a single space here, for the same reason that its number is -1
    // above. The name also lacks the class codes that a pupil gets in brackets.
    for (const char* p : {"Naam=Van Acker Katrien", "Instelling= ", "CD_TypeIden=P", "CD_Iden_FK=1"})
        EXPECT_TRUE(params.contains(S(p))) << p << ": " << params.join(S("; ")).toStdString();
    EXPECT_TRUE(Pdftext::Text(dir.filePath(S("open.pdf"))).contains(S("2025320001")));
}

// Walks through the books as the menu does: selection, book, period, document, payments. Each link
// works on the current row of the form before it, so each level is located before the next one
// opens.
TEST_F(OpvragingTest, BetalingenOfTheInvoiceListOpensThePaymentsOfTheInvoice)
{
    // Wout's invoice of November 2025 in A5, paid in part through F1.
    auto* overzicht = dynamic_cast<ToDBkV5SCForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("ToDBkV5SCForm")));
    ASSERT_NE(overzicht, nullptr);
    overzicht->show();
    auto* selectie = dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm());
    ASSERT_NE(selectie, nullptr);
    // The selection steers the overview, so it is set before the book is looked up.
    ASSERT_TRUE(selectie->MainDataSet()->Locate(S("MG_ID"), 0));
    ASSERT_TRUE(overzicht->CDSDetailboeken->Locate(S("DB_CODE"), S("A5")));
    auto* periodes = dynamic_cast<ToDPerV5SCForm*>(overzicht->OpenFormLink(S("Periodes")));
    ASSERT_NE(periodes, nullptr);
    // Locates on two fields at once: the names are separated by a semicolon and the values follow
    // in the same order.
    ASSERT_TRUE(periodes->CDSPeriodes->Locate(S("CD_YEAR;CD_MONTH"), QVariantList{2025, 11}));
    auto* documenten = dynamic_cast<ToDDocSCv5Form*>(periodes->OpenFormLink(S("Documenten")));
    ASSERT_NE(documenten, nullptr);
    ASSERT_TRUE(documenten->CDSDocumenten->Locate(S("CD_DOCUMENT"), 2025300002));
    auto* betalingen = dynamic_cast<ToPaymDetailForm*>(documenten->OpenFormLink(S("Betalingen")));
    ASSERT_NE(betalingen, nullptr);
    QStringList rijen;
    for (betalingen->CDSBetalingen->First(); !betalingen->CDSBetalingen->Eof(); betalingen->CDSBetalingen->Next())
        rijen << betalingen->CDSBetalingen->FieldByName(S("DB_CODE"))->AsString() + S(" ")
                     + betalingen->CDSBetalingen->FieldByName(S("PD_DOCUMENT"))->AsString() + S(" ")
                     + betalingen->CDSBetalingen->FieldByName(S("PDD_LOCALAMOUNT"))->DisplayText();
    // Here the payment shows as a positive 5,00, whereas the documents of a person list payments
    // with a minus sign.
    EXPECT_EQ(rijen, QStringList{S("F1 2 5,00")});
}

// Asks the grid models for their background instead of looking at pixels. The current row has no
// colour from the model, so each check first makes sure the row it reads is not the current one.
TEST_F(OpvragingTest, TheRowsOfTheInstitutionsAndPupilsTakeTheInstitutionsColour)
{
    auto* lijst = Leerlingen(3);
    ASSERT_NE(lijst, nullptr);
    auto* instellingen = dynamic_cast<ToInstellingLLForm*>(lijst->GetMasterBrowserForm());
    ASSERT_NE(instellingen, nullptr);
    const int instelling = instellingen->CDSInstellingen->FieldByName(S("IS_ID"))->AsInteger();
    const QColor kleur = Iscolor::ColorToQColor(Iscolor::GetISColorFromID(instelling));
    // Row 0 becomes the current one below, so a second row is needed to see a colour at all.
    ASSERT_GE(lijst->CDSPersonen->RecordCount(), 2);
    // A row other than the current one is painted in its institution's colour.
    lijst->CDSPersonen->First();
    const auto achtergrond = [](TQumoDBgrid* grid, int rij) {
        return grid->model()->data(grid->model()->index(rij, 0), Qt::BackgroundRole);
    };
    EXPECT_EQ(achtergrond(lijst->GRPersonen, 1).value<QColor>(), kleur);
    // An invalid value means the model leaves the background of the current row to the grid.
    EXPECT_FALSE(achtergrond(lijst->GRPersonen, 0).isValid());
    // Record numbers start at 1 and grid rows at 0, so record 3 is row 2. It is taken before the
    // cursor moves, and after the pupils' checks, because moving the institutions changes which
    // pupils are listed.
    const int rij = instellingen->CDSInstellingen->RecNo() - 1;
    instellingen->CDSInstellingen->First();
    // When the institution is itself the first row it has just become current and has no colour to
    // compare, so the check is skipped.
    if (rij > 0) {
        EXPECT_EQ(achtergrond(instellingen->GRInstellingen, rij).value<QColor>(), kleur);
    }
}
