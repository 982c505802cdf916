// The screens the accounting exports derive from, driven through a plain
// export of invoices that writes nothing of its own: the school year that
// narrows the account periods, the customer-code choice per kind of
// customer, the required fields and the values job 213 receives, the
// folder's separator, the job's rows per rubric, for the total and per
// article line, the cleaning of the job when the screen closes, and the
// fiscal payer of a result row; and the customer screens' date and
// participants' captions.

#include "Moduletest.h"
#include "Typing.h"
#include "accounting/Expvelden.h"
#include "accounting/Frmexpfac.h"
#include "accounting/Frmexpklant.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// An invoice export as the concrete ones are made: its key in the create
// step; `Verborgen` hides the default revenue account as some exports do.
class TExpFacProefForm : public TExpFacForm
{
    QUMO_FORM_CLASS(TExpFacProefForm)
public:
    explicit TExpFacProefForm(QWidget* parent = nullptr) : TExpFacForm(parent) {}
    // Goes up only after the base handler has returned, so an export that throws is not counted.
    // The test of the job's values reads 1 here to show that triggering the Export action reaches
    // the overridden handler exactly once.
    int Runs = 0;

protected:
    // The base step runs first and the key is set after it, so whatever the base leaves in
    // `Toepassing` is replaced by this screen's own key.
    void QumoDBFormCreate() override
    {
        TExpFacForm::QumoDBFormCreate();
        Toepassing = S("ExportFacProef");
    }
    void BExportClick() override
    {
        TExpFacForm::BExportClick();
        ++Runs;
    }
};

// The participants' counterpart of the invoice screen above: it adds nothing but its key, so what
// the last test sees of captions, dates and hidden fields comes from TExpCursistForm.
class TExpCursistProefForm : public TExpCursistForm
{
    QUMO_FORM_CLASS(TExpCursistProefForm)
public:
    explicit TExpCursistProefForm(QWidget* parent = nullptr) : TExpCursistForm(parent) {}

protected:
    void QumoDBFormCreate() override
    {
        TExpCursistForm::QumoDBFormCreate();
        Toepassing = S("ExportCursistProAcc");
    }
};

// Shared ground for the tests that drive a real screen: SetUp makes the two test screens known by
// class, Open creates one by its class name, and Vul brings it to a state in which an export may
// run. JobRows then reads back from the database what the job wrote, independently of the screen's
// own datasets.
class ExportbasisTest : public TModuleTest
{
protected:
    ExportbasisTest() : TModuleTest("ExportbasisTest") {}

    void PrepareServer() override
    {
        // A CVO participants' book, and the invoice lines of De Zonnebloem
        // over two rubrics with their accounts.
        Exec(S("INSERT INTO DETAILBOEK (DB_ID, DB_CODE, DB_DESCRIPTION, DB_TYPE_FKP, DB_TYPEIDEN, DB_SALESPURCH, "
               "DB_MAINGROUP_FK, DB_PARTACC_FK, DB_NUMBER) VALUES (90, 'CV5', 'Facturen cursisten', (SELECT P_ID FROM "
               "PARMTAB WHERE P_TYPE = 'DBCM' AND P_CODE = '5'), 'O', 'C', 1, 1, 90)"));
        Exec(S("UPDATE COMMDET SET ARTIKELGROEP_ID = 1 WHERE CDD_ID = 1"));
        Exec(S("UPDATE COMMDET SET ARTIKELGROEP_ID = 2 WHERE CDD_ID IN (2, 3)"));
    }

    // The screens are registered after their module is loaded and before any test body runs,
    // because the tests ask for them by name and nothing else in this fixture announces them.
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
        FormManager().RegisterModuleForm(FormClass<TExpFacProefForm>(), S("billing"), QString(), QString());
        FormManager().RegisterModuleForm(FormClass<TExpCursistProefForm>(), S("billing"), QString(), QString());
    }

    // Creates the screen together with its chain of master browsers: the export hangs under the
    // sales books, and these hang under the main groups. Returns null when the screen can't be
    // made, so callers assert on the result before using it.
    TExpFacProefForm* Open()
    {
        auto* form = dynamic_cast<TExpFacProefForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TExpFacProefForm")));
        EXPECT_NE(form, nullptr);
        // EXPECT_NE records the failure but lets the function go on, so the null pointer needs its
        // own way out.
        if (!form)
            return nullptr;
        auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(boeken, nullptr);
        EXPECT_EQ(boeken->ClassName(), S("ToDetailboekSelFacExpForm"));
        if (auto* hoofdgroep = boeken ? dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm()) : nullptr) {
            // Main group 1 is chosen before the screen is shown, so that the books and account
            // periods looked up later are those of that school.
            EXPECT_TRUE(hoofdgroep->MainDataSet()->Locate(S("MG_ID"), 1));
        }
        form->show();
        return form;
    }

    // Book D1 in account period SJ2526, the folder and the accounts typed.
    void Vul(TExpFacProefForm* form)
    {
        // The year has to come first. It sets the filter on the account periods, and the screen
        // opens with 2026, under which a lookup of SJ2526 would find nothing.
        form->ESchooljaar->setText(S("2025"));
        // A failing ASSERT in this helper leaves Vul alone, not the test that called it, which
        // then goes on with a partly filled screen.
        ASSERT_TRUE(form->SEDetailboek->LookupText(S("D1")));
        ASSERT_TRUE(form->SERekening->LookupText(S("SJ2526")));
        form->EDirectory->setText(FMap.path());
        form->EDagboek->setText(S("VF"));
        form->EStandaard->setText(S("700000"));
        form->EKlanten->setText(S("400000"));
    }

    // Gives one string per job row, its columns joined with a bar, in the order of J_ID so that
    // lists can be compared directly. Amounts are raw currency values with four implied decimals:
    // 3800000 stands for 380.00.
    QStringList JobRows(int job)
    {
        return Rows(S("SELECT J_INTEGER5, J_INTEGER4, J_CURRENCY1, J_CURRENCY2, J_SHORTTEXT1, J_TEXT6 FROM JOBDATA "
                      "WHERE J_JOBTYPE = 213 AND J_JOBID = %1 ORDER BY J_ID")
                        .arg(job));
    }

    // A fresh folder for each test, removed with its contents when the fixture is destroyed.
    QTemporaryDir FMap;
};

TEST_F(ExportbasisTest, TheSchoolYearNarrowsTheAccountPeriodsOnlyWhenComplete)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->ESchooljaar->text(), S("2026"));
    // The filter is already on before anything is typed, so the starting year counts as a complete
    // year too.
    EXPECT_EQ(form->CDSRekening->Filter(), S("AC_Year = 2026"));
    EXPECT_TRUE(form->CDSRekening->Filtered());
    form->ESchooljaar->setText(S("2025"));
    EXPECT_EQ(form->CDSRekening->Filter(), S("AC_Year = 2025"));
    ASSERT_TRUE(form->SERekening->LookupText(S("SJ2526")));
    // One to three characters are still being typed: the filter and the
    // chosen period stay.
    for (const char* tekst : {"2", "20", "202"}) {
        form->ESchooljaar->setText(S(tekst));
        EXPECT_EQ(form->CDSRekening->Filter(), S("AC_Year = 2025")) << tekst;
        // The value -1 is the lookup's "nothing chosen", so any other value means that SJ2526
        // survived the half-typed year.
        EXPECT_NE(form->SERekening->GetLookupID(), -1) << tekst;
    }
    // An empty year is treated differently from an incomplete one: the filter goes off, the chosen
    // period is dropped and all three periods of the school can be picked again.
    form->ESchooljaar->clear();
    EXPECT_FALSE(form->CDSRekening->Filtered());
    EXPECT_EQ(form->SERekening->GetLookupID(), -1);
    EXPECT_EQ(form->CDSRekening->RecordCount(), 3);
}

TEST_F(ExportbasisTest, TheCustomerCodeShowsForPupilsAndParticipantsAndTheKindIsFolded)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // The order of the cases matters. D2 hides the code choice, so CV5 after it proves that the
    // choice comes back; C1 stands last because the caption checked after the loop is that of the
    // last book. CV5 was inserted with kind C and is expected as L, which is the folding the test
    // is named for.
    const struct
    {
        const char* Boek;
        const char* Type;
        const char* Iden;
        bool CodeKlant;
    } cases[] = {
        {"D1", "5", "L", true},
        {"D2", "5", "P", false},
        {"CV5", "5", "L", true},
        {"C1", "6", "L", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Boek);
        ASSERT_TRUE(form->SEDetailboek->LookupText(S(c.Boek)));
        EXPECT_EQ(form->TypeDetailboek, S(c.Type));
        EXPECT_EQ(form->TypeIden, S(c.Iden));
        EXPECT_EQ(form->RGIdenCode->isVisible(), c.CodeKlant);
        EXPECT_EQ(form->LIdenCode->isVisible(), c.CodeKlant);
    }
    EXPECT_EQ(form->LBDetailboek->text(), S("Creditnota's leerlingen"));
    EXPECT_TRUE(form->Export->isEnabled());
}

TEST_F(ExportbasisTest, RequiredFieldsRefuseTheRunAndSendNothing)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form);
    // Each entry empties one required field. The folder gets three blanks instead of nothing,
    // which shows that blank text counts as empty.
    const struct
    {
        const char* Naam;
        std::function<void()> Leeg;
    } cases[] = {
        {"map", [form] { form->EDirectory->setText(S("   ")); }},
        {"boek", [form] { form->SEDetailboek->SetLookupID(-1); }},
        {"periode", [form] { form->SERekening->SetLookupID(-1); }},
        {"dagboek", [form] { form->EDagboek->clear(); }},
        {"7-rekening", [form] { form->EStandaard->clear(); }},
        {"4-rekening", [form] { form->EKlanten->clear(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Naam);
        // Refilled for every case, so that the field emptied next is the sole one missing and the
        // refusal can't be due to the case before.
        Vul(form);
        c.Leeg();
        FDialogs.Clear();
        EXPECT_EQ(form->GenereerJobData(), -1);
        EXPECT_FALSE(form->BVerder);
        EXPECT_EQ(FDialogs.Texts(), QStringList{S("Gelieve de verplichte velden in te vullen")});
        EXPECT_TRUE(JobRows(form->JobId).isEmpty());
    }
    // Hidden, the empty 7-account is sent as -1.
    Vul(form);
    form->EStandaard->clear();
    // With its row hidden the account is no longer required: the same empty field that refused the
    // run above now lets it through, and position 6 of the job's values carries -1 in its place.
    form->ToonRij(form->EStandaard, false);
    FDialogs.Clear();
    EXPECT_EQ(form->GenereerJobData(), form->JobId);
    EXPECT_TRUE(FDialogs.Texts().isEmpty());
    EXPECT_EQ(form->JobData.at(6), QVariant(-1));
}

TEST_F(ExportbasisTest, TheJobReceivesItsThirteenValues)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form);
    // Without a tag the before/after choice is off but still sent.
    EXPECT_FALSE(form->RGKenmerkBijCodeKlant->isEnabled());
    form->EKenmerk->setText(S(" K "));
    EXPECT_TRUE(form->RGKenmerkBijCodeKlant->isEnabled());
    // The choice is made while the tag is filled in. Clearing the tag disables the group but
    // leaves the second item checked, and that choice still goes to the job.
    form->RGKenmerkBijCodeKlant->Item(1)->setChecked(true);
    form->EKenmerk->clear();
    EXPECT_FALSE(form->RGKenmerkBijCodeKlant->isEnabled());
    form->RGIdenCode->Item(1)->setChecked(true);
    form->RGTegenboeking->Item(1)->setChecked(true);
    // The blanks around AN1 are typed on purpose: the expected list holds them too, so the text is
    // passed on untrimmed.
    form->EAnalytisch->setText(S(" AN1 "));
    form->Export->trigger();
    EXPECT_EQ(form->Runs, 1);
    const QVariantList& w = form->JobData;
    // Asserted rather than expected, because the loop below indexes thirteen positions and would
    // run past the end of a shorter list.
    ASSERT_EQ(w.size(), 13);
    const QVariantList verwacht{S("2"), S("1"), 1, QString(), S("VF"), 1, 700000, S(" AN1 "), S("L"), S("5"),
                                Adminprefs::WerkDatum(), 1, 1};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(w.at(i), verwacht.at(i)) << i;
    // Digits only in the accounts.
    form->EStandaard->clear();
    // Sent as keystrokes, character by character, since the test is about what the field accepts
    // while typing. From 7a0-1 the letter and the dash drop out and 701 is left; the field is
    // cleared first so that no older digits are mixed in.
    Typing::Type(form->EStandaard, S("7a0-1"));
    EXPECT_EQ(form->EStandaard->text(), S("701"));
    form->EKlanten->clear();
    Typing::Type(form->EKlanten, S("4x0"));
    EXPECT_EQ(form->EKlanten->text(), S("40"));
}

TEST_F(ExportbasisTest, TheJobWritesItsLinesPerRubricForTheTotalOrPerArticleLine)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form);
    form->Export->trigger();
    // Invoice 1: Schoolreis on rubric UITST (700100), the workbook on
    // MAALT (700200); invoice 2 one line on MAALT; the pupil's record id.
    EXPECT_EQ(JobRows(form->JobId), (QStringList{S("1|700100|3800000|4550000|1|UITST"),
                                                 S("1|700200|750000|4550000|1|MAALT"),
                                                 S("2|700200|3200000|3200000|2|MAALT")}));
    // The screen's result set must hold the same three rows as the table. The field checks that
    // follow read its current row, the first one, which belongs to Peeters.
    EXPECT_EQ(form->CDSRes->RecordCount(), 3);
    EXPECT_EQ(form->CDSRes->FieldByName(S("J_TEXT2"))->AsString(), S("Peeters"));
    EXPECT_EQ(form->CDSRes->FieldByName(S("J_TEXT1"))->AsString(), S("202512000176"));
    EXPECT_EQ(form->CDSRes->FieldByName(S("J_DATE1"))->AsDate(), QDate(2025, 11, 28));
    EXPECT_EQ(form->CDSRes->FieldByName(S("J_SHORTTEXT1"))->DisplayLabel(), S("Code identificatie"));

    // One counter-booking for the total, the tag after the code.
    form->RGTegenboeking->Item(1)->setChecked(true);
    form->EKenmerk->setText(S("LL"));
    form->RGKenmerkBijCodeKlant->Item(1)->setChecked(true);
    form->Export->trigger();
    EXPECT_EQ(JobRows(form->JobId),
              (QStringList{S("1|700000|4550000|4550000|1LL|"), S("2|700000|3200000|3200000|2LL|")}));

    // The document list: one row per document, ticks read back.
    EXPECT_EQ(form->HaalFactuurLijstOp(form->JobId), 2);
    form->CDSFactuurLijst->Last();
    form->CDSFactuurLijst->Edit();
    form->CDSFactuurLijst->FieldByName(S("RECORDSELECTED"))->SetAsString(S("+"));
    form->CDSFactuurLijst->Post();
    // Collects the ids of the ticked rows and puts the list back on its first row. The tick was
    // set on the last row, so RecNo 1 below shows that the cursor was moved back.
    form->HaalGeselecteerdeDocumentIDsOp();
    EXPECT_EQ(form->fGeselecteerdeDocumenten, QList<qint64>{2});
    EXPECT_EQ(form->CDSFactuurLijst->RecNo(), 1);

    // Per article line (the detailed exports), tag before the code.
    form->Gedetailleerd = true;
    form->RGKenmerkBijCodeKlant->Item(0)->setChecked(true);
    form->Export->trigger();
    EXPECT_EQ(form->JobData.at(5), QVariant(2));
    EXPECT_EQ(JobRows(form->JobId), (QStringList{S("1|700100|3800000|4550000|LL1|UITST"),
                                                 S("1|700200|250000|4550000|LL1|MAALT"),
                                                 S("2|700200|1600000|3200000|LL2|MAALT")}));
    EXPECT_EQ(Rows(S("SELECT J_CURRENCY3, J_CURRENCY5 FROM JOBDATA WHERE J_JOBTYPE = 213 AND J_JOBID = %1 ORDER BY "
                     "J_ID")
                       .arg(form->JobId)),
              (QStringList{S("10000|3800000"), S("30000|750000"), S("20000|3200000")}));

    // No documents in the period of the other year.
    form->ESchooljaar->setText(S("2024"));
    ASSERT_TRUE(form->SERekening->LookupText(S("SJ2425")));
    FDialogs.Clear();
    form->Export->trigger();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Geen facturen of creditnota's gevonden")});
    // The earlier run left rows in the result set; an export that finds nothing must empty it.
    EXPECT_EQ(form->CDSRes->RecordCount(), 0);
}

TEST_F(ExportbasisTest, TheFolderGetsExactlyOneSeparator)
{
    QLineEdit edit;
    const QString sep = QDir::separator();
    const struct
    {
        QString Getypt;
        QString Verwacht;
    } cases[] = {
        {S("/tmp/export"), S("/tmp/export") + sep},
        {S("/tmp/export") + sep, S("/tmp/export") + sep},
        {QString(), QString()},
    };
    // The function returns the completed folder and writes the same text back into the field, so
    // both are compared. An empty field stays empty, because a lone separator would name the root
    // folder instead of no folder.
    for (const auto& c : cases) {
        edit.setText(c.Getypt);
        EXPECT_EQ(Expvelden::VolledigeMap(&edit), c.Verwacht);
        EXPECT_EQ(edit.text(), c.Verwacht);
    }
}

TEST_F(ExportbasisTest, ClosingCleansTheJobEvenBeforeAnyExport)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // The job number exists as soon as the screen is open. It is copied here because the form is
    // not to be touched once it has been closed.
    const int job = form->JobId;
    ASSERT_GT(job, 0);
    // Stands in for rows left by a job. No export runs in this test, so closing the screen is what
    // has to remove it.
    Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD) VALUES (990001, %1, 213, 1)").arg(job));
    EXPECT_TRUE(form->close());
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 213 AND J_JOBID = %1").arg(job)),
              QStringList{S("0")});
}

TEST_F(ExportbasisTest, TheFiscalPayerComesFromItsKindWithItsThreeRefusals)
{
    // Lotte's parents, guardian and other payer with their addresses.
    Exec(S("INSERT INTO LEERLINGADRES (LA_ID, LA_LEERLING_FK, LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, LA_GEMEENTE_FK, "
           "LA_NAAM) VALUES (990001, 1, 'Kerkstraat', '12', 'b', (SELECT MIN(GM_ID) FROM GEMEENTE), 'Jan Van den Berg')"));
    Exec(S("INSERT INTO LEERLINGADRES (LA_ID, LA_LEERLING_FK, LA_STRAAT, LA_NAAM) VALUES (990002, 1, 'Zonder', 'X')"));
    // Prepares one outcome per kind of payer: a complete father, a mother whose address row lacks
    // number and municipality, a guardian without a name, and another payer whose names are long
    // enough to be cut.
    Exec(S("UPDATE LEERLING SET LL_VADERNAAM = 'Peeters', LL_VADERVOORNAAM = 'Jan Karel', LL_VADERGSM = '0470', "
           "LL_VADEREMAIL = 'jan@x.be', LL_RIJKSREGISTERNRVADER = '80010112345', LL_VADERADRES_FK = 990001, "
           "LL_MOEDERNAAM = 'De Smet', LL_MOEDERVOORNAAM = 'An', LL_MOEDERADRES_FK = 990002, LL_VOOGDNAAM = '', "
           "LL_VOOGDVOORNAAM = '', LL_LASTENDRAGER = 'Van Oostveldebeke-Zuid', LL_LASTENDRAGERVOORNAAM = 'Marie-Louise Anna', "
           "LL_RIJKSREGISTERNRLASTENDRAGER = '75020254321', LL_LASTENDRAGERADRES_FK = 990001 WHERE LL_ID = 1"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form);
    form->Export->trigger();
    // The payer is worked out for the current result row, so the cursor has to stand on the
    // prepared pupil before any of the calls below.
    ASSERT_TRUE(form->CDSRes->Locate(S("J_INTEGER7"), 1));
    const QString gemeente = Rows(S("SELECT GM_DEELGEMEENTE, GM_POSTNUMMER FROM GEMEENTE WHERE GM_ID = (SELECT "
                                    "MIN(GM_ID) FROM GEMEENTE)"))
                                 .value(0);

    form->getFiscaleLastendrager(S("1"));
    EXPECT_EQ(form->naamFiscaleLastendrager, S("Peeters Jan Karel"));
    // The number is family name and first name joined by an underscore, with the blanks inside
    // each part removed: Jan Karel becomes JanKarel.
    EXPECT_EQ(form->nummerDebLastendrager, S("Peeters_JanKarel"));
    EXPECT_EQ(form->emailFiscaleLastendrager, S("jan@x.be"));
    EXPECT_EQ(form->gsmnrFiscaleLasterdrager, S("0470"));
    EXPECT_EQ(form->rijksRegNrFiscaleLastendrager, S("80010112345"));
    EXPECT_EQ(form->straatLastendrager, S("Kerkstraat"));
    EXPECT_EQ(form->straatNrLastendrager, S("12"));
    EXPECT_EQ(form->straatBusLastendrager, S("b"));
    EXPECT_EQ(form->gemeenteLastendrager + S("|") + form->gemeentePostnummerLastendrager, gemeente);
    EXPECT_EQ(form->landCodeBet, S("BE"));

    form->getFiscaleLastendrager(S("4"));
    EXPECT_EQ(form->naamFiscaleLastendrager, S("Van Oostveldebeke-Zuid Marie-Louise Anna"));
    // Both parts are cut after the blanks are removed: the family name to 15 characters,
    // VanOostveldebek, and the first name to 10, Marie-Loui. The empty e-mail just below shows
    // that nothing of the father is carried over from the call before.
    EXPECT_EQ(form->nummerDebLastendrager, S("VanOostveldebek_Marie-Loui"));
    EXPECT_EQ(form->emailFiscaleLastendrager, QString());
    EXPECT_EQ(form->rijksRegNrFiscaleLastendrager, S("75020254321"));

    // A part payer: the address's name, blanks as underscores.
    form->GetDeelbetalerdata(990001);
    EXPECT_EQ(form->naamFiscaleLastendrager, S("Jan Van den Berg"));
    // Here the whole name is one part: blanks turn into underscores and the result is cut to 15
    // characters, which drops the g of Berg.
    EXPECT_EQ(form->nummerDebLastendrager, S("Jan_Van_den_Ber"));
    EXPECT_EQ(form->rijksRegNrFiscaleLastendrager, QString());
    EXPECT_FALSE(form->CDSAdresLastendrager->Active());

    // An unknown kind changes nothing but the address.
    form->getFiscaleLastendrager(S("7"));
    EXPECT_EQ(form->naamFiscaleLastendrager, S("Jan Van den Berg"));
    EXPECT_EQ(form->straatLastendrager, QString());

    const struct
    {
        const char* Code;
        const char* Fout;
    } fouten[] = {
        {"?", "De fiscale lastendrager mag niet onbekend zijn."},
        {"3", "De naam van de ficale lastendrager is verplicht."},
        {"2", "Het adres van de lastendrager is verplicht."},
    };
    for (const auto& f : fouten) {
        SCOPED_TRACE(f.Code);
        try {
            form->getFiscaleLastendrager(S(f.Code));
            // Reached only when the call did not throw; without it a missing refusal would pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), S(f.Fout));
        }
    }
    // The address dataset must be closed on the way out of a refusal as well, not just after a
    // normal return.
    EXPECT_FALSE(form->CDSAdresLastendrager->Active());
}

TEST_F(ExportbasisTest, TheCustomerScreensStartAtTheSchoolYearAndNameTheParticipantsDate)
{
    // A school year begins on 1 September: 31 August still belongs to the year begun the September
    // before, 1 September itself opens the new one, and January looks back to the previous
    // calendar year.
    EXPECT_EQ(Expklant::BeginSchooljaar(QDate(2026, 8, 31)), QDate(2025, 9, 1));
    EXPECT_EQ(Expklant::BeginSchooljaar(QDate(2026, 9, 1)), QDate(2026, 9, 1));
    EXPECT_EQ(Expklant::BeginSchooljaar(QDate(2027, 1, 5)), QDate(2026, 9, 1));

    auto* form =
        dynamic_cast<TExpCursistProefForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TExpCursistProefForm")));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("ToInstellingLLForm"));
    form->show();
    EXPECT_EQ(form->EDatum->date(), Expklant::BeginSchooljaar(QDate::currentDate()));
    EXPECT_EQ(form->LDatum->text(), S("Vanaf begindatum vwoloopbaan"));
    // Participants have one way of being identified, so the first item of the choice stays and the
    // second is hidden, unlike on the invoice screen, where the tests pick the second.
    EXPECT_TRUE(form->RGIdenCode->Item(0)->isVisible());
    EXPECT_FALSE(form->RGIdenCode->Item(1)->isVisible());
    EXPECT_FALSE(form->EKlanten->isVisible());
    EXPECT_NE(form->SEInstelling->GetLookupID(), -1);
    form->OpenExport();
    EXPECT_TRUE(form->CDSExport->Active());
}

} // namespace
