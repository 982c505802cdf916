// The study certificates of Sofie Aydin at the demo school's centre (CVO
// Zonnedal), opened as the tab "Studiebewijzen" of the list of participants
// enrolled in the institution: the partial rule, the editing rules of the
// career fields, the checks before a post, the approval of the career line
// after a save and before a delete, the prints with the signer and the
// printed mark (the field and the named command), the signing interface,
// the Davinci consultation and call list; and the signing batches of the
// certificates an award leaves.

#include "Frmbrowsevwoinstellingcursisten.h"
#include "Frmvwogetuigschrift.h"
#include "Regadultcourses.h"
#include "Vwocommonclient.h"
#include "Vwoutils.h"
#include "Dlgdepartementcalls.h"
#include "Modaldialogs.h"
#include "Qumodocsign.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "devices/Docsign.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"
#include "widgets/Notifyevents.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// the Qt type itself; QT_BEGIN_NAMESPACE opens that namespace when Qt was built with one and is
// empty otherwise. Without the overloads a failing comparison would not show the text readably.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
// Puts the strings of a list on one line, so a mismatch in Rows or Requests can be read side by
// side.
static void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

constexpr int cCentrum = 7701;
// The same number serves as participant (LL_ID), as stay (VGT_INUIT_FK) and, in cLoopbaan, as
// career line (VL_ID). A test that mixes up these keys would still pass, so choose the constant by
// table and not by value.
constexpr int cAydin = 97401;
// Aydin's career line in the Dutch variant (approved by bit 3, financeable).
constexpr int cLoopbaan = 97401;
// Her certificates: the Dutch one reported to Davinci, a provisional attest
// and a partial certificate cancelled by Davinci.
constexpr int cCertificaat = 95501;
constexpr int cAttest = 95502;
constexpr int cGeannuleerd = 95503;
// Kinds are keys of VWOATTEST (VAT_ID) and not of certificates, although 95501 is also the
// certificate, the variant and the signer's contact (IC_ID). The SQL texts in the tests repeat
// these numbers literally, so a change here must be made there too.
constexpr int cKindCertNT2 = 95501;
constexpr int cKindAttest = 95503;
constexpr int cVariant221 = 95501;
// Bit 8 of VL_FLAGS. The career line starts with 8, so an approved line reads 8 | 256 = 264. The
// SQL updates in the tests write the 256 literally.
constexpr int cGoedgekeurd = 256;

// Compared character for character with the message of the exception, including the CR LF breaks
// and the spelling, so this text and that of the form must change together.
const QString cBeide = S("Behaald met loopbaan en opleidinsgvariant mogen niet samen ingevuld zijn.\r\nOpleidingsvariant "
                         "dient enkel ingevuld te worden indien deze niet ingericht wordt\r\nin het eigen centrum");
// Unlike cBeide this is a question and not an exception text: the save goes on or stops depending
// on the answer.
const QString cGeen = S("Behaald met loopbaan of opleidinsgvariant moet ingevuld zijn, om te kunnen versturen naar "
                        "DaVinci.\r\nOpleidingsvariant dient enkel ingevuld te worden indien deze niet ingericht "
                        "wordt\r\nin het eigen centrum.\r\nWilt u dit studiebewijs bewaren zonder dat dit doorgestuurd "
                        "wordt?");
const QString cGeenOndertekenaar = S("Er is geen studiebewijs ondertekenaar. Het afdrukken is geannuleerd");

// Runs the action and gives back the message of the Exception it raised, or an empty text when
// nothing was raised. An exception without a message therefore looks like success, and a type that
// does not derive from Exception passes straight through to the test.
QString Fout(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

// Shared base of the form tests: Open brings up the tab, Kies places the row, and Veld and Print
// then work on that row. Vlaggen and Loopbaanvlaggen read the tables instead, so they show only
// what was really saved.
class VwogetuigschriftenTest : public TModuleTest
{
protected:
    VwogetuigschriftenTest() : TModuleTest("VwogetuigschriftenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // Open asks for the participant list by class name, so the forms of the module have to be
        // registered before a test takes its first step.
        Regadultcourses::RegisterForms(FormManager());
    }

    // The participant list on the centre and Aydin, then its tab.
    TVWOGetuigschriftForm* Open()
    {
        // A QPointer turns null when the form is destroyed, so a list that closes itself while
        // opening ends in the null check below and not in a dangling pointer.
        QPointer<TQumoForm> form;
        Qumodlg::RunAction(
            [&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, TBrowseVWOInstellingCursistenForm::StaticClassName()); });
        auto* lijst = dynamic_cast<TBrowseVWOInstellingCursistenForm*>(form.data());
        // EXPECT is used because ASSERT needs a function that returns void. Hence the explicit
        // null return here and the ASSERT_NE on the result in the tests. The texts of the dialogs
        // shown so far are added to the failure, as they may tell why no form came.
        EXPECT_NE(lijst, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        if (!lijst)
            return nullptr;
        // The centre is placed in the master browser before the participant is sought in the list.
        // When the list has no such browser the step is skipped without a failure.
        if (auto* instellingen = dynamic_cast<TQumoDBForm*>(lijst->GetMasterBrowserForm())) {
            EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cCentrum));
        }
        EXPECT_TRUE(lijst->CDSBrowse()->Locate(S("LL_ID"), cAydin));
        QPointer<TQumoForm> tab;
        Qumodlg::RunAction([&] { tab = lijst->OpenFormLink(S("Studiebewijzen")); });
        auto* result = dynamic_cast<TVWOGetuigschriftForm*>(tab.data());
        EXPECT_NE(result, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        return result;
    }

    // Moves the cursor of the form's own dataset, which also drives the enabled state of the
    // fields and actions. A missing id is reported but does not stop the test, which then goes on
    // with whatever row is current.
    static void Kies(TVWOGetuigschriftForm* form, int vgt)
    {
        EXPECT_TRUE(form->CDSGetuigschriften()->Locate(S("VGT_ID"), vgt)) << vgt;
    }

    // Reads the current row as the form holds it, unsaved edits and calculated fields included. A
    // calculation that fails raises here, which the test of the unknown kind relies on.
    static QString Veld(TVWOGetuigschriftForm* form, const char* name)
    {
        return form->CDSGetuigschriften()->FieldByName(S(name))->AsString();
    }

    // Goes past the form's dataset to the table, so an edit that was not posted stays invisible
    // here.
    int Vlaggen(int vgt) { return Value(S("SELECT VGT_FLAGS FROM VWOGETUIGSCHRIFT WHERE VGT_ID = %1").arg(vgt)).toInt(); }
    int Loopbaanvlaggen() { return Value(S("SELECT VL_FLAGS FROM VWOLOOPBAAN WHERE VL_ID = %1").arg(cLoopbaan)).toInt(); }

    // Exports the report for the current row and returns the text of the PDF. The counter goes up
    // before the export, giving afdruk1.pdf, afdruk2.pdf and so on, so a print that writes nothing
    // cannot be taken for an earlier one. An exception from the export reaches the caller.
    QString Print(TVWOGetuigschriftForm* form, const QString& report)
    {
        const QString pdf = FDir.filePath(S("afdruk%1.pdf").arg(++FPrints));
        form->ReportExport(report, S("PDF"), pdf, false);
        return Pdftext::Text(pdf);
    }

    // Removed with its PDFs when the fixture is destroyed.
    QTemporaryDir FDir;
    int FPrints = 0;
};

// The whole code counts, apart from case and the leading space: DEELATTEST contains both words in
// part and is still not partial, and neither is an empty code.
TEST(VwogetuigschriftRules, AttestAndDeelcertInAnyCaseArePartial)
{
    for (const char* code : {"ATTEST", "attest", "Deelcert", " DEELCERT"})
        EXPECT_TRUE(Vwocommonclient::IsDeelattest(S(code))) << code;
    for (const char* code : {"CERTNT2", "DEELATTEST", "GETUIGSCHRIFT", ""})
        EXPECT_FALSE(Vwocommonclient::IsDeelattest(S(code))) << code;
}

TEST_F(VwogetuigschriftenTest, TheTabShowsTheCertificatesOfTheStayWithTheirAttests)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO: Cursist studiebewijzen"));
    EXPECT_EQ(form->TabCaption(), S("Studiebewijzen"));
    TQumoClientDataSet* ds = form->CDSGetuigschriften();
    // The three rows are the certificate, the provisional attest and the cancelled partial
    // certificate; cancelling does not take a row out of the list.
    ASSERT_EQ(ds->RecordCount(), 3);
    Kies(form, cCertificaat);
    EXPECT_EQ(Veld(form, "VGT_Attest"), S("CERTNT2"));
    EXPECT_EQ(Veld(form, "VGT_AttestOmschr"), S("Certificaat Nederlands tweede taal richtgraad 1"));
    // The two career fields exclude each other by kind: a full certificate opens LUBehaaldMet and
    // closes LULoopbaan, and a partial one does the reverse, as the attest below shows.
    EXPECT_FALSE(form->LULoopbaan()->isEnabled());
    EXPECT_TRUE(form->LUBehaaldMet()->isEnabled());
    Kies(form, cAttest);
    EXPECT_EQ(Veld(form, "VGT_Attest"), S("ATTEST"));
    // A full certificate is described by its kind, but a partial one by its module with the
    // variant in brackets. It is the same text the career line below carries after its period.
    EXPECT_EQ(Veld(form, "VGT_AttestOmschr"),
              S("Nederlands tweede taal A1 breakthrough (Nederlands tweede taal richtgraad 1)"));
    EXPECT_TRUE(form->LULoopbaan()->isEnabled());
    EXPECT_FALSE(form->LUBehaaldMet()->isEnabled());
    EXPECT_EQ(form->CDSCurriculum()->Lookup(S("VL_ID"), cLoopbaan, S("Omschrijving")).toString(),
              S("07/09/2026-25/01/2027, Nederlands tweede taal A1 breakthrough (Nederlands tweede taal richtgraad 1)"));
}

TEST_F(VwogetuigschriftenTest, ALowerCaseAttestIsPartialAndAnUnknownKindIsNamed)
{
    // Done before Open, so the form loads the kinds with the lower-case code already in them.
    Exec(S("UPDATE VWOATTEST SET VAT_CODE = 'attest' WHERE VAT_ID = 95503"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, cAttest);
    EXPECT_TRUE(form->HuidigIsDeelattest());
    EXPECT_TRUE(form->LULoopbaan()->isEnabled());
    EXPECT_EQ(Veld(form, "VGT_AttestOmschr"),
              S("Nederlands tweede taal A1 breakthrough (Nederlands tweede taal richtgraad 1)"));
    // A kind the institution does not have stops the row's calculation.
    TQumoClientDataSet* ds = form->CDSGetuigschriften();
    // The new kind belongs to institution 2 and not to the centre 7701. The certificate can
    // therefore refer to an existing row that the form still does not find among its own kinds.
    Exec(S("INSERT INTO VWOATTEST (VAT_ID, VAT_INSTELLING_FK, VAT_CODE, VAT_OPTIES) VALUES (95511, 2, 'ANDER', 0)"));
    Exec(S("INSERT INTO VWOGETUIGSCHRIFT (VGT_ID, VGT_INUIT_FK, VGT_DATUM, VGT_VWOATTEST_FK, VGT_FLAGS) "
           "VALUES (95520, 97401, '2027-02-01', 95511, 0)"));
    // The insert went straight to the table, so the dataset has to be read again before the row
    // can be located.
    ds->Reopen();
    ASSERT_TRUE(ds->Locate(S("VGT_ID"), 95520));
    // Reopen and Locate stand outside Fout and have to succeed; the error is expected only when
    // the calculated field is read.
    EXPECT_EQ(Fout([&] { Veld(form, "VGT_AttestOmschr"); }), S("Attest niet teruggevonden in tabel"));
}

TEST_F(VwogetuigschriftenTest, PartialToFullClearsBothCareerFieldsAndTheCareerLineIsCopied)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, cAttest);
    TQumoClientDataSet* ds = form->CDSGetuigschriften();
    ds->Edit();
    // On the attest the second career field follows the first, both when it is emptied and when it
    // gets 97401.
    ds->FieldByName(S("VGT_VWOLOOPBAAN_FK"))->Clear();
    EXPECT_TRUE(ds->FieldByName(S("VGT_DAVINCIVWOLOOPBAAN_FK"))->IsNull());
    ds->FieldByName(S("VGT_VWOLOOPBAAN_FK"))->SetAsInteger(cLoopbaan);
    EXPECT_EQ(ds->FieldByName(S("VGT_DAVINCIVWOLOOPBAAN_FK"))->AsInteger(), cLoopbaan);
    // From ATTEST to CERTNT2 the row goes from partial to full. Both fields held 97401 a moment
    // ago, so finding them empty shows that the change of kind cleared them.
    ds->FieldByName(S("VGT_VWOATTEST_FK"))->SetAsInteger(cKindCertNT2);
    EXPECT_TRUE(ds->FieldByName(S("VGT_VWOLOOPBAAN_FK"))->IsNull());
    EXPECT_TRUE(ds->FieldByName(S("VGT_DAVINCIVWOLOOPBAAN_FK"))->IsNull());
    EXPECT_FALSE(form->LULoopbaan()->isEnabled());
    EXPECT_TRUE(form->LUBehaaldMet()->isEnabled());
    // Leaves the row as it was in the table; the rules above work on the edit itself, before any
    // post.
    ds->Cancel();
}

TEST_F(VwogetuigschriftenTest, BothFilledIsRefusedAndNeitherAsksBeforeSaving)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ds = form->CDSGetuigschriften();
    Kies(form, cCertificaat);
    ds->Edit();
    ds->FieldByName(S("VGT_VWOOPLEIDINGSVARIANT_FK"))->SetAsInteger(cVariant221);
    EXPECT_EQ(Fout([&] { ds->Post(); }), cBeide);
    // A refused post leaves the row in edit, so the user can correct it. The steps below continue
    // in that same edit.
    EXPECT_EQ(ds->State(), dsEdit);

    // Neither: "Neen" keeps the row unsaved, silently; "Ja" saves it.
    ds->FieldByName(S("VGT_VWOOPLEIDINGSVARIANT_FK"))->Clear();
    ds->FieldByName(S("VGT_DAVINCIVWOLOOPBAAN_FK"))->Clear();
    // The answer must be ready before the post, because the question is asked while Post is still
    // running.
    FDialogs.ExpectQuestion(mrNo, cGeen);
    // EAbort is the silent way to stop. The table still holds 97401 afterwards, although the field
    // in the edit is empty.
    EXPECT_THROW(ds->Post(), EAbort);
    EXPECT_EQ(ds->State(), dsEdit);
    EXPECT_EQ(Value(S("SELECT VGT_DAVINCIVWOLOOPBAAN_FK FROM VWOGETUIGSCHRIFT WHERE VGT_ID = 95501")).toInt(), cLoopbaan);
    FDialogs.ExpectQuestion(mrYes, cGeen);
    ds->Post();
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_TRUE(Value(S("SELECT VGT_DAVINCIVWOLOOPBAAN_FK FROM VWOGETUIGSCHRIFT WHERE VGT_ID = 95501")).isNull());
}

// VL_FLAGS is followed through the whole test: 8 at the start, 264 once approved, and back to 8
// when the approval is cleared. The bit is set again by SQL where the next step needs something to
// clear or to leave alone.
TEST_F(VwogetuigschriftenTest, SavingAndDeletingSetAndClearTheApprovalOfTheCareerLine)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ds = form->CDSGetuigschriften();
    ASSERT_EQ(Loopbaanvlaggen(), 8);
    // A provisional attest clears the approval; a final one sets it.
    Exec(S("UPDATE VWOLOOPBAAN SET VL_FLAGS = VL_FLAGS | 256 WHERE VL_ID = 97401"));
    Kies(form, cAttest);
    ds->Edit();
    // The text itself has no part in the approval. The attest still carries VlagVoorlopig when it
    // is posted, and that takes the career line from 264 to 8.
    ds->FieldByName(S("VGT_DIPLOMATEKST"))->SetAsString(S("Voorlopig"));
    ds->Post();
    EXPECT_EQ(Loopbaanvlaggen(), 8);
    ds->Edit();
    // Without VlagVoorlopig the attest is final, so this post approves the line again: 8 | 256 =
    // 264.
    ds->FieldByName(S("VGT_FLAGS"))->SetAsInteger(0);
    ds->Post();
    EXPECT_EQ(Loopbaanvlaggen(), 8 | cGoedgekeurd);
    // A full certificate leaves the career line alone.
    Kies(form, cCertificaat);
    ds->Edit();
    // The same flag that cleared the approval through the attest does nothing here, because
    // CERTNT2 is not a partial kind: the line stays at 264.
    ds->FieldByName(S("VGT_FLAGS"))->SetAsInteger(Vwocommonclient::VlagVoorlopig);
    ds->Post();
    EXPECT_EQ(Loopbaanvlaggen(), 8 | cGoedgekeurd);

    // Deleting a final partial certificate clears it; a provisional one not.
    Kies(form, cAttest);
    // The attest was made final above, so deleting it withdraws the approval and 264 becomes 8.
    ds->Delete();
    EXPECT_EQ(Loopbaanvlaggen(), 8);
    EXPECT_TRUE(Value(S("SELECT COUNT(*) FROM VWOGETUIGSCHRIFT WHERE VGT_ID = 95502")).toInt() == 0);
    Exec(S("UPDATE VWOLOOPBAAN SET VL_FLAGS = VL_FLAGS | 256 WHERE VL_ID = 97401"));
    ds->Append();
    // A new row gets its stay and empty flags from the form; without the stay it would not belong
    // to Aydin's enrolment.
    EXPECT_EQ(ds->FieldByName(S("VGT_INUIT_FK"))->AsInteger(), cAydin);
    EXPECT_EQ(ds->FieldByName(S("VGT_FLAGS"))->AsInteger(), 0);
    ds->FieldByName(S("VGT_VWOATTEST_FK"))->SetAsInteger(cKindAttest);
    ds->FieldByName(S("VGT_VWOLOOPBAAN_FK"))->SetAsInteger(cLoopbaan);
    ds->FieldByName(S("VGT_FLAGS"))->SetAsInteger(Vwocommonclient::VlagVoorlopig);
    // The line was put back to 264 just before, so reading 8 after this post shows that a newly
    // added provisional attest clears the approval as an edited one does.
    ds->Post();
    EXPECT_EQ(Loopbaanvlaggen(), 8);
    Exec(S("UPDATE VWOLOOPBAAN SET VL_FLAGS = VL_FLAGS | 256 WHERE VL_ID = 97401"));
    // The post has cleared the bit, so it is set once more first. Otherwise a delete that wrongly
    // cleared it would leave the same 8 and go unnoticed.
    ds->Delete();
    EXPECT_EQ(Loopbaanvlaggen(), 8 | cGoedgekeurd);
}

TEST_F(VwogetuigschriftenTest, ACertificateCancelledByDavinciIsNeverEdited)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, cGeannuleerd);
    // Refused before the edit begins: the dataset stays in browse and there is nothing to cancel.
    // EditRecord reports the same refusal as false, without an exception.
    EXPECT_THROW(form->CDSGetuigschriften()->Edit(), EAbort);
    EXPECT_EQ(form->CDSGetuigschriften()->State(), dsBrowse);
    EXPECT_FALSE(form->Detail()->isEnabled());
    EXPECT_FALSE(form->EditRecord());
    Kies(form, cAttest);
    // The detail follows the current row, so moving off the cancelled certificate opens it again.
    EXPECT_TRUE(form->Detail()->isEnabled());
}

TEST_F(VwogetuigschriftenTest, PrintingTheCertificateTwiceMarksItOnceWithTheSignerOnIt)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, cCertificaat);
    ASSERT_EQ(Vlaggen(cCertificaat), 0);
    const QString tekst = Print(form, S("Getuigschrift"));
    for (const char* verwacht : {"Getuigschrift", "Uitgereikt aan Sofie Aydin", "CERTNT2 - Certificaat Nederlands",
                                 "Met onderscheiding", "Studiebewijs 95501 - ondertekenaar 95501"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    EXPECT_EQ(Vlaggen(cCertificaat), Vwocommonclient::VlagAfgedrukt);
    // Marking the certificate as printed must not leave the user in an edit that was never asked
    // for.
    EXPECT_EQ(form->CDSGetuigschriften()->State(), dsBrowse);
    // The signer is asked again for the next print; the mark stays once.
    EXPECT_EQ(form->Ondertekenaar().FICID, -1);
    // Setting the same bit twice would not show in the flags, so the change stamp is compared too:
    // it has to be the same after the second print.
    const QString stempel = Value(S("SELECT VGT_VERANDERDOP FROM VWOGETUIGSCHRIFT WHERE VGT_ID = 95501")).toString();
    Print(form, S("Getuigschrift"));
    EXPECT_EQ(Vlaggen(cCertificaat), Vwocommonclient::VlagAfgedrukt);
    EXPECT_EQ(Value(S("SELECT VGT_VERANDERDOP FROM VWOGETUIGSCHRIFT WHERE VGT_ID = 95501")).toString(), stempel);

    // The kind's own form replaces the template.
    Exec(S("UPDATE VWOATTEST SET VAT_FORMULIER = 'VWO_studiebewijs_ter_vervanging.arf' WHERE VAT_ID = 95501"));
    // The kind was changed in the table, and the form takes the name of the template from its own
    // copy of the kinds, which must be read again.
    form->CDSAttesten()->Reopen();
    EXPECT_TRUE(Print(form, S("Getuigschrift")).contains(S("Attest ter vervanging van origineel")));
    // The partial certificate's supplement, with its module.
    Kies(form, cGeannuleerd);
    // The cancelled certificate refuses an edit but can still be printed. Its signer is the same
    // contact, 95501.
    const QString deel = Print(form, S("Deelcertificaatsupplement"));
    for (const char* verwacht : {"Deelcertificaatsupplement", "DEELCERT - Nederlands tweede taal A1 breakthrough",
                                 "Studiebewijs 95503 - ondertekenaar 95501"})
        EXPECT_TRUE(deel.contains(S(verwacht))) << verwacht << ": " << deel.toStdString();
    // The overview lists the stay's certificates.
    const QString overzicht = Print(form, S("Overzicht getuigschriften"));
    for (const char* verwacht : {"Overzicht getuigschriften", "Sofie Aydin - inschrijving 97401", "CERTNT2", "DEELCERT",
                                 "Nederlands tweede taal A1 breakthrough"})
        EXPECT_TRUE(overzicht.contains(S(verwacht))) << verwacht << ": " << overzicht.toStdString();
}

TEST_F(VwogetuigschriftenTest, WithoutASignerTheCertificatesStopButTheOverviewPrints)
{
    // Takes away the contacts of the centre before the form opens, so no signer can be found for
    // it.
    Exec(S("DELETE FROM INSTELLINGCP WHERE IC_INSTELLING_FK = 7701"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, cCertificaat);
    for (const char* rapport :
         {"Getuigschrift", "Diplomasupplement", "Attest ter vervanging van origineel", "Deelcertificaatsupplement"})
        EXPECT_EQ(Fout([&] { Print(form, S(rapport)); }), cGeenOndertekenaar) << rapport;
    // A print that stops for lack of a signer must not mark the certificate as printed.
    EXPECT_EQ(Vlaggen(cCertificaat), 0);
    EXPECT_TRUE(Print(form, S("Overzicht getuigschriften")).contains(S("CERTNT2")));
}

TEST_F(VwogetuigschriftenTest, TheIdListMarksThroughTheNamedCommandAndShowsAFailure)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ds = form->CDSGetuigschriften();
    EXPECT_EQ(Fout([&] { Vwocommonclient::MarkeerStudiebewijsAfgedrukt(nullptr, ds); }),
              S("Interne fout MarkeerStudiebewijsAfgedrukt: need idlist"));
    TIDList ids;
    // The list is still empty here, so the dataset is checked even when there is nothing to mark.
    EXPECT_EQ(Fout([&] { Vwocommonclient::MarkeerStudiebewijsAfgedrukt(&ids, nullptr); }),
              S("Interne fout MarkeerStudiebewijsAfgedrukt: need Qumoclientdataset"));
    // With both arguments present an empty list is accepted and raises nothing.
    Vwocommonclient::MarkeerStudiebewijsAfgedrukt(&ids, ds);
    ids.Add(cCertificaat);
    ids.Add(cGeannuleerd);
    Vwocommonclient::MarkeerStudiebewijsAfgedrukt(&ids, ds);
    EXPECT_EQ(Vlaggen(cCertificaat), Vwocommonclient::VlagAfgedrukt);
    // The mark is added to the flags already there. The cancelled certificate keeps its other bit
    // and can be marked although the form refuses to edit it.
    EXPECT_EQ(Vlaggen(cGeannuleerd), Vwocommonclient::VlagGeannuleerdDoorDavinci | Vwocommonclient::VlagAfgedrukt);
    EXPECT_EQ(Vlaggen(cAttest), Vwocommonclient::VlagVoorlopig);
    // A user without the right: the failure is shown, nothing raised.
    FServer.CreateUser(S("secretaris"), {{S("TVWOGetuigschriftForm"), urRead}});
    const auto verbinding = FServer.Login(S("secretaris"));
    ASSERT_NE(verbinding, nullptr);
    // A dataset on the connection of the read-only user, so the command runs with that user's
    // rights and not with those of the test.
    TQumoClientDataSet lezer(S("DSPVWOGetuigschriften"), verbinding);
    ids.Clear();
    ids.Add(cAttest);
    // Cleared first, so the count of one below belongs to this call alone.
    FDialogs.Clear();
    EXPECT_EQ(Fout([&] { Vwocommonclient::MarkeerStudiebewijsAfgedrukt(&ids, &lezer); }), QString());
    ASSERT_EQ(FDialogs.Count(), 1);
    // Only the fixed opening is compared; what follows it is the reason for the failure.
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Fout bij doorsturen afgedrukte studiebewijzen eigenschap:\r\n")))
        << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(Vlaggen(cAttest), Vwocommonclient::VlagVoorlopig);
    // The flags overload wants VGT_FLAGS of a client dataset.
    EXPECT_EQ(Fout([&] { Vwocommonclient::MarkeerStudiebewijsAfgedrukt(ds->FieldByName(S("VGT_ID"))); }),
              S("Interne fout: ongeldig vlagveld"));
}

TEST_F(VwogetuigschriftenTest, DavinciIsConsultedThroughAQueuedCallAndItsCallsAreListed)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, cAttest);
    // The provisional attest offers neither a consultation nor a call list; both actions follow
    // the current row.
    EXPECT_FALSE(form->ActRaadpleegDavinci()->isEnabled());
    EXPECT_FALSE(form->ActDavinciCommunicatie()->isEnabled());
    Kies(form, cCertificaat);
    ASSERT_TRUE(form->ActRaadpleegDavinci()->isEnabled());
    form->ActRaadpleegDavinci()->trigger();
    // The row reads call type 1035, certificate 95501, flags 1, status X, error code X, staff
    // member 3 and school 7701. As the whole result is compared, a second queued call would fail
    // the test too.
    EXPECT_EQ(Rows(S("SELECT WC_CALLTYPE, WC_DISCIMUSID_FK, WC_FLAGS, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_PERSONEEL_FK, "
                     "WC_SCHOOL_FK FROM WEBSERVICECALL WHERE WC_CALLTYPE = 1035")),
              QStringList{S("1035|95501|1|X|X|3|7701")});

    ASSERT_TRUE(form->ActDavinciCommunicatie()->isEnabled());
    QString kop;
    // Starts at -1, so a dialog that never opened cannot be taken for one with an empty list.
    int calls = -1;
    // Set up before the trigger, because the modal dialog holds up the test until it is closed.
    // The handler reads what it needs and then closes the dialog itself.
    Modaldialogs::OnModalWindow<TDepartementCallsDialog>([&](TDepartementCallsDialog& dialog) {
        kop = dialog.Header();
        calls = dialog.CDSCalls()->RecordCount();
        dialog.SetModalResult(mrCancel);
    });
    form->ActDavinciCommunicatie()->trigger();
    EXPECT_EQ(kop, S("Davinci communicatie voor getuigschrift Certificaat Nederlands tweede taal richtgraad 1 "));
    // The one call listed is the one queued by the consultation above.
    EXPECT_EQ(calls, 1);
}

TEST_F(VwogetuigschriftenTest, TheSigningInterfaceNamesTheDocumentAndFollowsTheSigningSession)
{
    // Inserted before the form opens; the last check of this test expects the id 95691 of the
    // second row.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (95690, 'DSDT', 'VWOCERT', "
           "'Certificaat VWO'), (95691, 'DSDT', 'VWODIPLSUP', 'Diplomasupplement VWO')"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, cCertificaat);
    IQumoDocSignParent& parent = *form;
    EXPECT_EQ(parent.GetDialogClass(), S("TDocSignStaffMemberStudentDocDlg"));
    // Name of the participant, then two descriptions, which happen to be the same text for this
    // full certificate.
    EXPECT_EQ(parent.PackageName(S("Getuigschrift")),
              S("Aydin Sofie - Certificaat Nederlands tweede taal richtgraad 1 - Certificaat Nederlands tweede taal "
                "richtgraad 1"));
    EXPECT_EQ(parent.DocumentName(S("Getuigschrift")), S("CERTNT2_Certificaat Nederlands tweede taal richtgraad 1"));
    EXPECT_EQ(parent.GetPersoonID(), cAydin);
    EXPECT_EQ(parent.GetDocumentSourceId(), cCertificaat);
    EXPECT_TRUE(parent.GetNeedNewPreviewOnTemplateSwitch());
    EXPECT_EQ(form->GetInstellingIDField()->AsInteger(), cCentrum);
    // The certificate's Davinci type decides its document type.
    EXPECT_EQ(form->DocumentTypeCode(S("Getuigschrift")), S("VWOCERT"));
    EXPECT_EQ(form->DocumentTypeCode(S("Diplomasupplement")), S("VWODIPLSUP"));
    EXPECT_EQ(form->DocumentTypeCode(S("Deelcertificaatsupplement")), S("VWODCERSUP"));
    EXPECT_EQ(form->DocumentTypeCode(S("Overzicht getuigschriften")), QString());
    Kies(form, cGeannuleerd);
    EXPECT_EQ(form->DocumentTypeCode(S("Getuigschrift")), S("VWODCERT"));
    Kies(form, cCertificaat);

    // A signing session keeps its signer over the prints, with the ids the
    // dialog gave on every print.
    parent.SetCurrentDSDID(41);
    parent.SetDocSignTemplateId(42);
    EXPECT_TRUE(Notifyevents::SendNotifyEvent(Vwogetuigschrift::DocSignStart, S(Vwogetuigschrift::DocSignSender), QString()));
    // The start event chooses the signer, before any print. In an ordinary print the signer is
    // gone again afterwards (-1).
    EXPECT_EQ(form->Ondertekenaar().FICID, 95501);
    EXPECT_EQ(form->GetStafPsID(), 3);
    QStringList params;
    // Catches the parameters of the print in a local list. The handler holds that list by
    // reference, so it is taken off the form again before the test ends.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    const QString supplement = Print(form, S("Diplomasupplement"));
    EXPECT_TRUE(supplement.contains(S("Diplomasupplement"))) << supplement.toStdString();
    EXPECT_TRUE(supplement.contains(S("Studiebewijs 95501 - ondertekenaar 95501"))) << supplement.toStdString();
    for (const char* verwacht : {"VGT_ID=95501", "IU_ID=97401", "IC_ID=95501", "DSD_ID=41", "DAT_ID=42"})
        EXPECT_TRUE(params.contains(S(verwacht))) << verwacht << ": " << params.join(u',').toStdString();
    // Still set after the print: within a session only the end event below lets go of the signer.
    EXPECT_EQ(form->Ondertekenaar().FICID, 95501);
    // The diploma supplement leaves the mark alone.
    EXPECT_EQ(Vlaggen(cCertificaat), 0);
    Notifyevents::SendNotifyEvent(Vwogetuigschrift::DocSignEinde, S(Vwogetuigschrift::DocSignSender), QString());
    EXPECT_EQ(form->Ondertekenaar().FICID, -1);
    EXPECT_FALSE(form->Ondertekenaar().FDigiSigningProcess);
    form->OnGetPrintParams = nullptr;
    // The type id comes from the document-type table.
    EXPECT_EQ(parent.GetDocumentSourceType(), 95691);
}

// --- the signing batches of an award

// A screen that offers batch signing, as the award screens do; the batch
// dialog it names keeps the requests it gets.
class TBatchScherm : public TQumoDBForm, public IQumoDocSignBatchSigner
{
public:
    using TQumoDBForm::TQumoDBForm;
    // Must be the name under which the batch fixture registers its dialog class; the requests
    // reach FBatches through it.
    QString GetDocSignDialogClass() override { return S("TTestGetuigschriftBatchDlg"); }
    // This screen has no institution field; the centre is given to the batch call as an argument.
    TField* GetInstellingIDField() override { return nullptr; }
};

// One awarded row in short form, which Vul spreads over the J_ columns. The two marks are '+' or
// '-' texts: Nieuw goes to J_BOOLEAN1 and Eerder to J_BOOLEAN2, the columns SelectieFilter tests.
struct TRij
{
    const char* Nieuw;
    const char* Eerder;
    const char* Code;
    // Decides the document type of the request: CERTIFICAAT gives VWOCERT, ATTEST gives VWOATTEST
    // and DEELCERTIFICAAT gives VWODCERT.
    const char* Type;
    int VGT;
    const char* Naam;
};

class VwogetuigschriftBatchTest : public VwogetuigschriftenTest
{
protected:
    void SetUp() override
    {
        VwogetuigschriftenTest::SetUp();
        // The factory keeps the requests in the fixture and returns a plain batch dialog. It holds
        // a pointer to the fixture, so TearDown has to unregister it before the fixture is gone.
        Docsign::RegisterBatchDialogClass(S("TTestGetuigschriftBatchDlg"), [this](QWidget* owner, const QStringList& b) {
            FBatches << b;
            return std::make_unique<TDocSignBatchSignerDlg>(owner);
        });
        for (const char* veld : {"J_BOOLEAN1", "J_BOOLEAN2"})
            FRijen.FieldDefs().Add(S(veld), TFieldType::ftString, 1);
        for (const char* veld : {"J_SHORTTEXT1", "J_TEXT1", "J_TEXT2", "J_LONGTEXT1", "J_LONGTEXT2"})
            FRijen.FieldDefs().Add(S(veld), TFieldType::ftString, 100);
        for (const char* veld : {"J_INTEGER1", "J_INTEGER5"})
            FRijen.FieldDefs().Add(S(veld), TFieldType::ftInteger, 0);
        // Creates the dataset from the columns defined above, so they all have to be there first.
        FRijen.CreateDataSet();
    }

    void TearDown() override
    {
        Docsign::UnregisterBatchDialogClass(S("TTestGetuigschriftBatchDlg"));
        // The screen goes before the base class tears down. In a test that never asked for one the
        // pointer is null, and deleting null does nothing.
        delete FScherm.data();
        VwogetuigschriftenTest::TearDown();
    }

    void Vul(std::initializer_list<TRij> rijen)
    {
        // Raised before use, so the first row gets participant 97401 and the third 97403. The
        // expected texts show these numbers after the @, which proves that a package keeps its own
        // participant.
        int leerling = 97400;
        for (const TRij& rij : rijen) {
            FRijen.Append();
            FRijen.FieldByName(S("J_BOOLEAN1"))->SetAsString(S(rij.Nieuw));
            FRijen.FieldByName(S("J_BOOLEAN2"))->SetAsString(S(rij.Eerder));
            FRijen.FieldByName(S("J_SHORTTEXT1"))->SetAsString(S(rij.Code));
            FRijen.FieldByName(S("J_TEXT2"))->SetAsString(S(rij.Type));
            // Template and name are derived from the code, so rows with the same code agree:
            // CERTSPA gives FormCERTSPA.arf and "Naam CERTSPA".
            FRijen.FieldByName(S("J_TEXT1"))->SetAsString(S("Form%1.arf").arg(S(rij.Code)));
            FRijen.FieldByName(S("J_LONGTEXT1"))->SetAsString(S("Naam %1").arg(S(rij.Code)));
            FRijen.FieldByName(S("J_LONGTEXT2"))->SetAsString(S(rij.Naam));
            FRijen.FieldByName(S("J_INTEGER1"))->SetAsInteger(++leerling);
            FRijen.FieldByName(S("J_INTEGER5"))->SetAsInteger(rij.VGT);
            FRijen.Post();
        }
    }

    // "type|report|name|signers|package;package" per request.
    QStringList Requests() const
    {
        QStringList result;
        for (const QString& batch : FBatches) {
            // Text that is not valid JSON gives an empty object, so the comparison fails on zeros
            // and blanks and the test does not crash.
            const QJsonObject o = QJsonDocument::fromJson(batch.toUtf8()).object();
            QStringList signers;
            // A signer reads as person/type, so "3/2" is staff member 3 with signer type 2.
            for (const QJsonValue& s : o.value(S("Signers")).toArray())
                signers << S("%1/%2").arg(s.toObject().value(S("PersoonID")).toInt()).arg(
                    s.toObject().value(S("SignerType")).toInt());
            QStringList packages;
            for (const QJsonValue& p : o.value(S("Packages")).toArray()) {
                QStringList params;
                for (const QJsonValue& v : p.toObject().value(S("ReportParams")).toArray())
                    params << v.toString();
                packages << S("%1 #%2 @%3 [%4]")
                                .arg(p.toObject().value(S("PackageName")).toString())
                                .arg(p.toObject().value(S("DocumentSourceID")).toInt())
                                .arg(p.toObject().value(S("PersoonID")).toInt())
                                .arg(params.join(u' '));
            }
            // Six parts in this order: person type, document type, report, document name, signers
            // and packages. The five texts go in with a single arg call, so a percent sign inside
            // one of them is not taken for a later place.
            result << S("%1|%2|%3|%4|%5|%6")
                          .arg(o.value(S("PersonType")).toInt())
                          .arg(o.value(S("DocumentType")).toString(), o.value(S("ReportDefinition")).toString(),
                               o.value(S("DocumentName")).toString(), signers.join(u','), packages.join(u';'));
        }
        return result;
    }

    // One screen per test; the test's end closes it with the others.
    TBatchScherm* Scherm()
    {
        // Made at the first request and then reused, so both selections of one test run on the
        // same screen.
        if (!FScherm)
            FScherm = new TBatchScherm;
        return FScherm.data();
    }

    TDataSet FRijen;
    QStringList FBatches;
    QPointer<TBatchScherm> FScherm;
};

TEST_F(VwogetuigschriftBatchTest, ThreeCodesGiveThreeRequestsInTheOrderTheyFirstCome)
{
    // Six rows with four codes. Bram comes third but joins the CERTSPA request that Tom opened,
    // ahead of ATTEST. Pieter has neither mark, so his code GEEN gives no request.
    Vul({{"+", "-", "CERTSPA", "CERTIFICAAT", 95504, "Bogaert Tom"},
         {"+", "-", "ATTEST", "ATTEST", 95601, "Ceulemans Ines"},
         {"-", "+", "CERTSPA", "CERTIFICAAT", 95505, "Declercq Bram"},
         {"+", "-", "DEELCERT", "DEELCERTIFICAAT", 95602, "Elst Hanne"},
         {"-", "-", "GEEN", "SECUNDAIR", 95603, "Francken Pieter"},
         {"+", "-", "ATTEST", "ATTEST", 95604, "Geerts Lien"}});
    // All six rows pass this filter, so it hides nothing. It is there to be found again, text and
    // switch, after the call has used its own.
    FRijen.SetFilter(S("J_INTEGER5 > 0"));
    FRijen.SetFiltered(true);
    const struct
    {
        TGetuigschriftSelection Selectie;
        QStringList Verwacht;
    } cases[] = {
        {gtAlle,
         {S("4|VWOCERT|FormCERTSPA.arf|CERTSPA - 2A|3/2|Bogaert Tom - CERTSPA - Naam CERTSPA #95504 @97401 [IC_ID=95501 "
            "VGT_ID=95504];Declercq Bram - CERTSPA - Naam CERTSPA #95505 @97403 [IC_ID=95501 VGT_ID=95505]"),
          S("4|VWOATTEST|FormATTEST.arf|ATTEST - 2A|3/2|Ceulemans Ines - ATTEST - Naam ATTEST #95601 @97402 "
            "[IC_ID=95501 VGT_ID=95601];Geerts Lien - ATTEST - Naam ATTEST #95604 @97406 [IC_ID=95501 VGT_ID=95604]"),
          S("4|VWODCERT|FormDEELCERT.arf|DEELCERT - 2A|3/2|Elst Hanne - DEELCERT - Naam DEELCERT #95602 @97404 "
            "[IC_ID=95501 VGT_ID=95602]")}},
        // Awarded before: left out.
        {gtNieuwUitgereikt,
         {S("4|VWOCERT|FormCERTSPA.arf|CERTSPA - 2A|3/2|Bogaert Tom - CERTSPA - Naam CERTSPA #95504 @97401 [IC_ID=95501 "
            "VGT_ID=95504]"),
          S("4|VWOATTEST|FormATTEST.arf|ATTEST - 2A|3/2|Ceulemans Ines - ATTEST - Naam ATTEST #95601 @97402 "
            "[IC_ID=95501 VGT_ID=95601];Geerts Lien - ATTEST - Naam ATTEST #95604 @97406 [IC_ID=95501 VGT_ID=95604]"),
          S("4|VWODCERT|FormDEELCERT.arf|DEELCERT - 2A|3/2|Elst Hanne - DEELCERT - Naam DEELCERT #95602 @97404 "
            "[IC_ID=95501 VGT_ID=95602]")}},
    };
    // Both selections run over the same rows, so requests and dialogs are emptied each time. With
    // gtNieuwUitgereikt only Bram drops out, and CERTSPA goes from two packages to one.
    for (const auto& c : cases) {
        FBatches.clear();
        FDialogs.Clear();
        TVwoUtils::DocSignGetuigschriftBatch(*Scherm(), FRijen, c.Selectie, cCentrum, S("2A"));
        EXPECT_EQ(Requests(), c.Verwacht) << int(c.Selectie);
        // The signing service is not reachable here: the user is told.
        EXPECT_EQ(FDialogs.Count(), 1);
        EXPECT_EQ(FRijen.Filter(), S("J_INTEGER5 > 0"));
        EXPECT_TRUE(FRijen.Filtered());
    }
}

TEST_F(VwogetuigschriftBatchTest, ACodeAwardedOnlyBeforeGivesNoNewRequest)
{
    // The only CERTSPA row was awarded before. The code has to disappear altogether and not leave
    // a request without packages.
    Vul({{"-", "+", "CERTSPA", "CERTIFICAAT", 95504, "Bogaert Tom"},
         {"+", "-", "ATTEST", "ATTEST", 95601, "Ceulemans Ines"}});
    TVwoUtils::DocSignGetuigschriftBatch(*Scherm(), FRijen, gtNieuwUitgereikt, cCentrum, S("2A"));
    ASSERT_EQ(Requests().size(), 1);
    EXPECT_TRUE(Requests().first().startsWith(S("4|VWOATTEST|"))) << Requests().first().toStdString();
    EXPECT_EQ(TVwoUtils::SelectieFilter(gtAlle), S("((J_BOOLEAN1 = '+') OR (J_BOOLEAN2 = '+'))"));
    EXPECT_EQ(TVwoUtils::SelectieFilter(gtNieuwUitgereikt), S("(J_BOOLEAN1 = '+')"));
}

TEST_F(VwogetuigschriftBatchTest, WithoutAStaffMemberItStopsAndWithoutASignerItSaysNothing)
{
    Vul({{"+", "-", "ATTEST", "ATTEST", 95601, "Ceulemans Ines"}});
    FRijen.SetFilter(S("J_BOOLEAN1 = '+'"));
    // The text of the filter is set but the filter is off, so both have to be restored separately:
    // turning it on again would be as wrong as losing the text.
    FRijen.SetFiltered(false);
    // A contact person whose staff link holds 0, as an old import left it:
    // the signer has a contact but no staff member.
    Exec(S("PRAGMA foreign_keys = OFF"));
    // No staff member has id 0, so SQLite would refuse this update while foreign keys are
    // enforced.
    Exec(S("UPDATE INSTELLINGCP SET IC_PERSONEEL_FK = 0 WHERE IC_ID = 95501"));
    Exec(S("PRAGMA foreign_keys = ON"));
    EXPECT_EQ(Fout([&] { TVwoUtils::DocSignGetuigschriftBatch(*Scherm(), FRijen, gtAlle, cCentrum, S("2A")); }),
              S("Kon geen PS_ID bepalen voor deze contactpersoon"));
    EXPECT_TRUE(FBatches.isEmpty());
    EXPECT_EQ(FRijen.Filter(), S("J_BOOLEAN1 = '+'"));
    EXPECT_FALSE(FRijen.Filtered());

    // Without any contact there is no signer at all, and the call returns quietly. It is not
    // wrapped in Fout, so an exception would fail the test.
    Exec(S("DELETE FROM INSTELLINGCP WHERE IC_INSTELLING_FK = 7701"));
    FDialogs.Clear();
    TVwoUtils::DocSignGetuigschriftBatch(*Scherm(), FRijen, gtAlle, cCentrum, S("2A"));
    EXPECT_TRUE(FBatches.isEmpty());
    EXPECT_EQ(FDialogs.Count(), 0);
    EXPECT_EQ(FRijen.Filter(), S("J_BOOLEAN1 = '+'"));
}

TEST_F(VwogetuigschriftBatchTest, TheFilterIsBackAfterAMissingColumnAndAFailingSender)
{
    Vul({{"+", "-", "ATTEST", "ATTEST", 95601, "Ceulemans Ines"}});
    FRijen.SetFilter(S("J_INTEGER5 > 0"));
    FRijen.SetFiltered(true);
    // A screen that cannot sign batches: the framework refuses after the rows
    // are back.
    TQumoDBForm gewoon;
    // A plain TQumoDBForm does not implement IQumoDocSignBatchSigner. Only the presence of a
    // message is checked and not its wording.
    EXPECT_FALSE(Fout([&] { TVwoUtils::DocSignGetuigschriftBatch(gewoon, FRijen, gtAlle, cCentrum, S("2A")); }).isEmpty());
    EXPECT_EQ(FRijen.Filter(), S("J_INTEGER5 > 0"));
    EXPECT_TRUE(FRijen.Filtered());
    EXPECT_EQ(FRijen.RecordCount(), 1);

    TDataSet zonder;
    // The selection for gtAlle also tests J_BOOLEAN2, which this dataset does not have.
    zonder.FieldDefs().Add(S("J_BOOLEAN1"), TFieldType::ftString, 1);
    zonder.CreateDataSet();
    EXPECT_FALSE(Fout([&] { TVwoUtils::DocSignGetuigschriftBatch(*Scherm(), zonder, gtAlle, cCentrum, S("2A")); })
                     .isEmpty());
    // Covers both failing calls: neither of them brought a request to the batch dialog.
    EXPECT_TRUE(FBatches.isEmpty());
}

} // namespace
