// The overview of the study certificates awarded in an institution and the
// pupil's own certificates tab, on the demo school: the selection and its
// resets, what the list is fetched with, the checks and messages before a
// print, the template of the certificate type and the print parameters.
// Last school year (2025-2026) Sint-Michiels (institution 2) awarded the B
// of Ella Vermeulen (41801), the A of Warre Van den Broeck (41802), the
// qualification of 41803, the A of Hanne Verstraete (66201) and an A of
// Kobe Pauwels that was offered for signing (66202).

#include "Frmleerlingstudiebewijzen.h"
#include "Frmoverzichtstudiebewijzen.h"
#include "Regpupiladmin.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"
#include "widgets/Formmanager.h"

#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr int cAttestA = 41701;
constexpr int cAttestB = 41702;
constexpr int cVorigJaar = 1;

const char* const cInSigning =
    "Er zijn studiebewijzen waarbij gewerkt wordt met digitaal ondertekenen.\r\nDeze studiebewijzen moeten afgedrukt "
    "worden via\r\nLeerlingen - Hulpschermen - Evaluatie - Studiebewijzen - Beheer digitaal ondertekende\r\nom alle "
    "informatie van de digitale handtekening te bevatten.\r\nDeze studiebewijzen zullen niet opgenomen worden in de "
    "afdruk";

class OverzichtStudiebewijzenTest : public TModuleTest
{
protected:
    OverzichtStudiebewijzenTest() : TModuleTest("OverzichtStudiebewijzenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Regpupiladmin::Register(FormManager());
    }

    TOverzichtStudiebewijzenForm* Open(int instelling = 2)
    {
        return OpenFromList<TOverzichtStudiebewijzenForm>("TLLHulpBrowseISForm", "IS_ID", instelling);
    }

    // The overview of last school year, fetched for one certificate type
    // (-1: all).
    TOverzichtStudiebewijzenForm* Opgehaald(int attest, int instelling = 2)
    {
        TOverzichtStudiebewijzenForm* form = Open(instelling);
        if (!form)
            return nullptr;
        form->LESchooljaar->SetLookupID(cVorigJaar);
        form->LEAttest->SetLookupID(attest);
        form->BOphalen->click();
        return form;
    }

    // Prints to a PDF: the print parameters, the file's text (empty when
    // nothing was printed) and the dialogs shown.
    struct TAfdruk
    {
        QStringList Params;
        QString Tekst;
    };
    TAfdruk Afdrukken(TQumoForm* form, const char* report = "Afdrukken studiebewijzen")
    {
        TAfdruk afdruk;
        form->OnGetPrintParams = [&afdruk](TQumoForm&, QStringList& params) { afdruk.Params = params; };
        QTemporaryDir dir;
        const QString file = dir.filePath(S("a.pdf"));
        TQumoForm::RunUserAction([&] { form->ReportExport(S(report), S("PDF"), file, false); });
        if (QFile::exists(file))
            afdruk.Tekst = Pdftext::Text(file);
        form->OnGetPrintParams = nullptr;
        return afdruk;
    }

    static QStringList Namen(const QStringList& params)
    {
        QStringList namen;
        for (const QString& p : params)
            namen << p.section(QLatin1Char('='), 0, 0);
        return namen;
    }
};

} // namespace

TEST_F(OverzichtStudiebewijzenTest, IsInTheMenuUnderEvaluatie)
{
    const TQumoFormDef* def = FormManager().FindFormDef(S("TOverzichtStudiebewijzenForm"));
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->MenuPath, S("Hulpschermen|Evaluatie|Studiebewijzen|Overzicht toegekende studiebewijzen"));
    EXPECT_EQ(def->TopMenu, S("Leerlingen"));
}

TEST_F(OverzichtStudiebewijzenTest, TheSelectionResetsOnlyOnARealChange)
{
    TOverzichtStudiebewijzenForm* form = Open();
    ASSERT_NE(form, nullptr);
    // The master's institution and the school year of the work date.
    EXPECT_EQ(form->InstellingID(), 2);
    EXPECT_EQ(form->Hoofdstructuur(), S("311"));
    EXPECT_EQ(form->SchooljaarID(), 2);
    EXPECT_TRUE(form->LEKlas->isEnabled());
    EXPECT_TRUE(form->LEAttest->isEnabled());

    form->LEKlas->SetLookupID(6);
    form->LEAttest->SetLookupID(cAttestA);
    EXPECT_EQ(form->KlasID(), 6);
    EXPECT_EQ(form->AttestID(), cAttestA);
    // The same institution and the same year again: nothing changes.
    form->LEInstelling->SetLookupID(2);
    form->LESchooljaar->SetLookupID(2);
    EXPECT_EQ(form->KlasID(), 6);
    EXPECT_EQ(form->AttestID(), cAttestA);
    // Another year clears both, even though the certificate types stay.
    form->LESchooljaar->SetLookupID(cVorigJaar);
    EXPECT_EQ(form->KlasID(), -1);
    EXPECT_EQ(form->AttestID(), -1);
    EXPECT_EQ(form->LEKlas->GetLookupID(), -1);
    EXPECT_EQ(form->LEAttest->GetLookupID(), -1);
    // No school year: nothing to choose or fetch.
    form->LESchooljaar->SetLookupID(-1);
    EXPECT_FALSE(form->LEKlas->isEnabled());
    EXPECT_FALSE(form->AOphalen->isEnabled());
    EXPECT_FALSE(form->BOphalen->isEnabled());
}

TEST_F(OverzichtStudiebewijzenTest, FetchingAllSendsMinusOneAndLocksTheChoices)
{
    TOverzichtStudiebewijzenForm* form = Opgehaald(-1);
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* lijst = form->CDSStudiebewijzen;
    ASSERT_TRUE(lijst->Active());
    EXPECT_EQ(lijst->ParamByName(S("KL_ID"))->AsInteger(), -1);
    EXPECT_EQ(lijst->ParamByName(S("AT_ID"))->AsInteger(), -1);
    EXPECT_EQ(lijst->ParamByName(S("van"))->AsDate(), QDate(2025, 9, 1));
    EXPECT_EQ(lijst->ParamByName(S("tot"))->AsDate(), QDate(2026, 6, 30));
    QStringList rijen;
    for (lijst->First(); !lijst->Eof(); lijst->Next())
        rijen << lijst->FieldByName(S("GT_ID"))->AsString() + S(":") + lijst->FieldByName(S("GT_SIGNSTATUS"))->DisplayText();
    EXPECT_TRUE(rijen.contains(S("66202:Digitaal aangeboden"))) << rijen.join(S(",")).toStdString();
    EXPECT_TRUE(rijen.contains(S("41802:Nog niet digitaal aangeboden"))) << rijen.join(S(",")).toStdString();
    EXPECT_EQ(lijst->RecordCount(),
              Value(S("SELECT COUNT(*) FROM GETUIGSCHRIFT JOIN LOOPBAAN ON LB_ID = GT_LOOPBAAN_FK "
                      "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK JOIN KLAS ON KL_ID = KG_KLAS_FK "
                      "WHERE KL_INSTELLING_FK = 2 AND LB_VAN <= '2026-06-30' AND (LB_TOT IS NULL OR LB_TOT >= '2025-09-01')"))
                  .toInt());
    EXPECT_TRUE(form->Toont());
    EXPECT_EQ(form->BOphalen->text(), S("Leegmaken"));
    for (QWidget* keuze : {static_cast<QWidget*>(form->LEInstelling), static_cast<QWidget*>(form->LESchooljaar),
                           static_cast<QWidget*>(form->LEKlas), static_cast<QWidget*>(form->LEAttest)})
        EXPECT_FALSE(keuze->isEnabled()) << keuze->objectName().toStdString();

    form->BOphalen->click();
    EXPECT_FALSE(lijst->Active());
    EXPECT_FALSE(form->Toont());
    EXPECT_EQ(form->BOphalen->text(), S("Ophalen"));
    EXPECT_TRUE(form->LEKlas->isEnabled());
    EXPECT_TRUE(form->LEInstelling->isEnabled());
}

TEST_F(OverzichtStudiebewijzenTest, PrintWarnsFirstAndTellsAboutCertificatesInSigning)
{
    // Nothing fetched, then no certificate chosen: a warning, no print.
    TOverzichtStudiebewijzenForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Afdrukken(form).Tekst.isEmpty());
    EXPECT_EQ(FDialogs.Last().Text, S("Geen gegevens opgehaald"));
    EXPECT_EQ(FDialogs.Last().Type, mtWarning);
    form->LESchooljaar->SetLookupID(cVorigJaar);
    form->BOphalen->click();
    EXPECT_TRUE(Afdrukken(form).Tekst.isEmpty());
    EXPECT_EQ(FDialogs.Last().Text, S("Gelieve een attest te kiezen"));
    form->close();

    // Type A: one certificate was offered for signing, so the user is told;
    // the certificates print on the type's template.
    Exec(S("UPDATE ATTEST SET AT_FORMULIER = 'aingr.arf' WHERE AT_ID IN (%1, %2)").arg(cAttestA).arg(cAttestB));
    struct
    {
        int Attest;
        bool Melding;
        const char* Leerling;
    } const gevallen[] = {{cAttestA, true, "Warre"}, {cAttestB, false, "Ella"}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Attest);
        FDialogs.Clear();
        form = Opgehaald(g.Attest);
        ASSERT_NE(form, nullptr);
        const TAfdruk afdruk = Afdrukken(form);
        EXPECT_EQ(FDialogs.Texts().contains(S(cInSigning)), g.Melding) << FDialogs.Texts().join(S("|")).toStdString();
        EXPECT_TRUE(afdruk.Tekst.contains(S(g.Leerling))) << afdruk.Tekst.toStdString();
        EXPECT_TRUE(afdruk.Tekst.contains(S("De directeur: 0 0"))) << afdruk.Tekst.toStdString();
        // The filter of that check is off again: every row is listed.
        EXPECT_FALSE(form->CDSStudiebewijzen->Filtered());
        // Secondary school: the signer first, then the rest in order (after
        // the parameters every report of the program gets).
        const QStringList namen = Namen(afdruk.Params);
        EXPECT_EQ(namen.mid(namen.indexOf(S("IC_ID")), 14),
                  (QStringList{"IC_ID", "DSD_ID", "DAT_ID", "Duplicaat", "IS_ID", "KL_ID", "van", "tot", "AT_ID", "GT_ID",
                               "DirNaam", "DirVoornaam", "VERTIMNaam", "VERTIMVoorNaam"}));
        EXPECT_TRUE(afdruk.Params.contains(S("IC_ID=3")));
        EXPECT_TRUE(afdruk.Params.contains(S("KL_ID=-1")));
        EXPECT_TRUE(afdruk.Params.contains(S("van=01/09/2025"))) << afdruk.Params.join(S(",")).toStdString();
        EXPECT_TRUE(afdruk.Params.contains(S("AT_ID=%1").arg(g.Attest)));
        form->close();
    }
}

TEST_F(OverzichtStudiebewijzenTest, OnlyTheExactOldExtensionIsRefused)
{
    const QString wrp = S("wrp formulieren worden niet meer ondersteund.\r\nGelieve in de schoolstructuur - "
                          "studiebewijzen het formulier aan te passen.");
    for (const auto& [formulier, geweigerd] : {std::pair{"attest.wrp", true}, std::pair{"attest.WRP", false},
                                               std::pair{"attest.wrp.arf", false}}) {
        SCOPED_TRACE(formulier);
        FDialogs.Clear();
        Exec(S("UPDATE ATTEST SET AT_FORMULIER = '%1' WHERE AT_ID = %2").arg(S(formulier)).arg(cAttestB));
        TOverzichtStudiebewijzenForm* form = Opgehaald(cAttestB);
        ASSERT_NE(form, nullptr);
        const TAfdruk afdruk = Afdrukken(form);
        EXPECT_EQ(FDialogs.Texts().contains(wrp), geweigerd) << FDialogs.Texts().join(S("|")).toStdString();
        if (geweigerd) {
            EXPECT_TRUE(afdruk.Params.isEmpty());
        }
        form->close();
    }
}

TEST_F(OverzichtStudiebewijzenTest, OneClassSendsTheEmptyDatesAndAPrimarySchoolNoSigner)
{
    Exec(S("UPDATE ATTEST SET AT_FORMULIER = 'aingr.arf' WHERE AT_ID = %1").arg(cAttestA));
    TOverzichtStudiebewijzenForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->LESchooljaar->SetLookupID(2);
    form->LEKlas->SetLookupID(6);
    form->LEAttest->SetLookupID(cAttestA);
    form->BOphalen->click();
    const TAfdruk klas = Afdrukken(form);
    EXPECT_TRUE(klas.Params.contains(S("KL_ID=6")));
    EXPECT_TRUE(klas.Params.contains(S("van=29/12/1899"))) << klas.Params.join(S(",")).toStdString();
    EXPECT_TRUE(klas.Params.contains(S("tot=29/12/1899")));
    form->close();

    // De Zonnebloem is a primary school: no signer, no IC_ID.
    Exec(S("INSERT INTO ATTEST (AT_ID, AT_INSTELLING_FK, AT_CODE, AT_NAAMOFFICIEEL, AT_FORMULIER) "
           "VALUES (80901, 1, 'GBO', 'Getuigschrift basisonderwijs', 'aingr.arf')"));
    form = Open(1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Hoofdstructuur(), S("211"));
    form->LEAttest->SetLookupID(80901);
    form->BOphalen->click();
    FDialogs.Clear();
    const TAfdruk lager = Afdrukken(form);
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_FALSE(Namen(lager.Params).contains(S("IC_ID"))) << lager.Params.join(S(",")).toStdString();
    EXPECT_TRUE(lager.Params.contains(S("IS_ID=1")));
}

TEST_F(OverzichtStudiebewijzenTest, ThePupilTabSendsNoSignerBeforeAnyCertificatePrint)
{
    auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TBrowseLeerlingForm")));
    ASSERT_NE(lijst, nullptr);
    auto* instellingen = dynamic_cast<TQumoDBForm*>(lijst->GetMasterBrowserForm());
    ASSERT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), 2));
    ASSERT_TRUE(lijst->MainDataSet()->Locate(S("LL_ID"), 13));
    auto* form = dynamic_cast<TLeerlingStudiebewijzenForm*>(lijst->OpenFormLink(S("Overzicht studiebewijzen")));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->InstellingID(), 2);
    const TAfdruk alle = Afdrukken(form, "Overzicht alle getuigschriften leerling");
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("|")).toStdString();
    for (const char* p : {"IC_ID=0", "IS_ID=2", "KL_ID=0", "AT_ID=0", "van=29/12/1899", "tot=29/12/1899", "Duplicaat=0",
                          "DSD_ID=-1", "DAT_ID=-1"})
        EXPECT_TRUE(alle.Params.contains(S(p))) << p << " in " << alle.Params.join(S(",")).toStdString();

    // A certificate print asks for the signer; the overview then names him.
    const TAfdruk duplicaat = Afdrukken(form, "Getuigschrift (Duplicaat)");
    EXPECT_TRUE(duplicaat.Params.contains(S("IC_ID=3"))) << duplicaat.Params.join(S(",")).toStdString();
    EXPECT_TRUE(duplicaat.Params.contains(S("Duplicaat=1")));
    EXPECT_EQ(form->Ondertekenaar(), 3);
    EXPECT_TRUE(Afdrukken(form, "Overzicht alle getuigschriften leerling").Params.contains(S("IC_ID=3")));
}
