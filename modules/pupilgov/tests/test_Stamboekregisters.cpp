// The pupil number registers on the demo school, from their menu entries:
// the register types of an institution, making (job 9) and showing a
// register, its year columns, the templates of its prints and the
// boarding-school register.

#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "school/Schooljobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "zerozu/Frmstamboek.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Opens the register screens from their menu entries and adds the school years that a test needs
// to the demo data.
class StamboekTest : public TModuleTest
{
protected:
    StamboekTest() : TModuleTest("StamboekTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The handlers must be on the server before a test makes a register, since that runs there
        // as a job.
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("pupilgov");
        // The institution list of the registers belongs to the pupil module.
        LoadModule("pupiladmin");
    }

    // Finds the screen by its menu path, opens it with its institution list and sets the
    // institution. T must be the class registered under that path; with another class the cast
    // gives null, which is reported and returned.
    template <class T>
    T* OpenMenu(const char* pad, int is)
    {
        TQumoFormDef* def = nullptr;
        for (TQumoFormDef* d : FormManager().FormDefs())
            if (d->MenuPath == S(pad) && d->TopMenu == S("Leerlingen"))
                def = d;
        EXPECT_NE(def, nullptr) << pad;
        if (!def)
            return nullptr;
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoFormWithBrowser(nullptr, def->ClassName()));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        form->show();
        // Choosing the institution comes last, on the shown screen; it fills the register types
        // that the tests read straight after opening.
        form->LEInstelling()->SetLookupID(is);
        return form;
    }

    TStamboekForm* Open(int is) { return OpenMenu<TStamboekForm>("Stamboekregister|Stamboekregisters", is); }

    // The texts of the box in the order shown, so that comparing them also checks the sorting and
    // finds a type that is listed twice.
    static QStringList Items(const QComboBox& box)
    {
        QStringList items;
        for (int i = 0; i < box.count(); ++i)
            items << box.itemText(i);
        return items;
    }

    // School years from `van` up to the demo's first.
    void Schooljaren(int van)
    {
        // Counts down from 2024, so later years get lower ids than earlier ones: 2024 gets the
        // first free id, 2023 the next. Code that took the order of the ids for the order of the
        // years would show wrong columns.
        for (int jaar = 2024; jaar >= van; --jaar) {
            if (jaar == 2017) // the demo's, of the arts school's old decree
                continue;
            // The first arg fills the %1 places and the second the %2 places: 2024 gives
            // "Schooljaar 2024-2025", valid from 2024-09-01 to 2025-06-30, with an extended end on
            // 2025-08-31.
            Exec(S("INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_GELDIGVAN, SJ_GELDIGTOT, SJ_GELDIGEXT) "
                   "SELECT MAX(SJ_ID) + 1, '%1', 'Schooljaar %1-%2', '%1-09-01', '%2-06-30', '%2-08-31' FROM SCHOOLJAAR")
                     .arg(jaar)
                     .arg(jaar + 1));
        }
    }

    // The caption of a year column, or "-" when it is hidden. The number is padded to two digits,
    // so 0 reads SR_KOLOM00 and 10 reads SR_KOLOM10.
    static QString Caption(TStamboekForm& form, int kolom)
    {
        TField* f = form.CDSStamboek()->FieldByName(S("SR_KOLOM%1").arg(kolom, 2, 10, QLatin1Char('0')));
        return f->Visible() ? f->DisplayLabel() : S("-");
    }
};

// Goes from the main structures of an institution to the register types in the box, and from the
// chosen type to its flags and to the two actions.
TEST_F(StamboekTest, TheMainStructuresGiveEachRegisterTypeOnce)
{
    // Sint-Michiels organises 311 and 315; with 312 (part-time, modular)
    // too, the part-time register of 312 and 315 comes once.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) "
           "SELECT MAX(P_ID) + 1, 'HOOF', '312', 'Deeltijds beroepssecundair onderwijs' FROM PARMTAB"));
    // Links the new structure to institution 2. MAX(P_ID) works as its id because the statement
    // before gave it the highest one.
    Exec(S("INSERT INTO INSTELLINGHOOF (IH_ID, IH_INSTELLING_FK, IH_HOOFDSTRUCTUUR_FKP) "
           "SELECT (SELECT MAX(IH_ID) FROM INSTELLINGHOOF) + 1, 2, MAX(P_ID) FROM PARMTAB "
           "WHERE P_TYPE = 'HOOF' AND P_CODE = '312'"));
    auto* form = Open(2);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("LL Stamboekregisters"));
    EXPECT_EQ(form->DEDatum()->Date(), QDate::currentDate());
    // Three structures lead to three types, with SBDSO listed once although 312 and 315 both ask
    // for it. 312 also brings the modular SBMO.
    EXPECT_EQ(Items(*form->CBType()),
              (QStringList{S("SBDSO  Stamboekregister deeltijds secundair onderwijs"),
                           S("SBMO   Stamboekregister modulair onderwijs"),
                           S("SBSO   Stamboekregister secundair onderwijs")}));
    // Several items: none chosen, nothing to show.
    EXPECT_EQ(form->CBType()->currentIndex(), -1);
    // Both actions need a chosen type, so they stay closed while the box has no current item.
    EXPECT_FALSE(form->ATonen()->isEnabled());
    EXPECT_FALSE(form->AAanmaken()->isEnabled());
    form->KiesType(S("SBMO"));
    EXPECT_TRUE(form->Vlaggen().Modulair);
    // The flags do not exclude each other: a modular register counts as a secondary one too, which
    // also decides the template of its prints.
    EXPECT_TRUE(form->Vlaggen().Secundair);
    EXPECT_TRUE(form->ATonen()->isEnabled());
    EXPECT_TRUE(form->AAanmaken()->isEnabled());

    // De Zonnebloem: primary and special primary, the latter no document type.
    form->LEInstelling()->SetLookupID(1);
    // The code SBBBO has no document type in the demo data. The type is still listed, with a text
    // saying that the document is unknown.
    EXPECT_EQ(Items(*form->CBType()), (QStringList{S("SBBBO  (Onbekend document)"),
                                                    S("SBBO   Stamboekregister basisonderwijs")}));
    form->KiesType(S("SBBBO"));
    EXPECT_TRUE(form->Vlaggen().BuitengewoonBasis());
    // Without a document type there is no register to show, so that action is closed. Making stays
    // open and answers with a message that names the code.
    EXPECT_FALSE(form->ATonen()->isEnabled());
    ASSERT_TRUE(form->AAanmaken()->isEnabled());
    form->AAanmaken()->trigger();
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, S("Stamboek type SBBBO komt niet voor in de parameter tabel"));
    FDialogs.Clear();
    delete form;
}

// Opens both screens through the links of the institution list, where the current row and not the
// user decides on the institution.
TEST_F(StamboekTest, TheInstitutionListsLinksOpenBothRegistersOnItsRow)
{
    auto* form = OpenFromList<TStamboekForm>("TLLStamBrowseISForm", "IS_ID", 2);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->LEInstelling()->GetLookupID(), 2);
    // The main structures are unchanged here, 311 and 315, so the modular type of the previous
    // test is missing.
    EXPECT_EQ(Items(*form->CBType()), (QStringList{S("SBDSO  Stamboekregister deeltijds secundair onderwijs"),
                                                    S("SBSO   Stamboekregister secundair onderwijs")}));
    auto* internaat = OpenFromList<TStamboekInternaatForm>("TLLStamBrowseISForm", "IS_ID", 1);
    ASSERT_NE(internaat, nullptr);
    EXPECT_EQ(internaat->LEInstelling()->GetLookupID(), 1);
}

// Nobody touches the look-up here: the institution comes from the row on which the list opens, and
// the types must follow from it all the same.
TEST_F(StamboekTest, OpenedWithItsInstitutionListTheListsRowGivesTheTypes)
{
    auto* form = dynamic_cast<TStamboekForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TStamboekForm")));
    ASSERT_NE(form, nullptr);
    form->show();
    ASSERT_GT(form->LEInstelling()->GetLookupID(), 0);
    EXPECT_GT(form->CBType()->count(), 0) << form->LEInstelling()->GetLookupID();
}

// Makes registers of two types for one institution and checks that they are separate documents
// with their own date, and that making one again does not add a second.
TEST_F(StamboekTest, EachTypeMakesAndShowsItsOwnRegister)
{
    auto* form = Open(2);
    ASSERT_NE(form, nullptr);
    form->KiesType(S("SBSO"));
    form->DEDatum()->SetDate(QDate(2026, 3, 2));
    form->AAanmaken()->trigger();
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(S("|")).toStdString();
    ASSERT_TRUE(form->CDSStamboek()->Active());
    // The expected number of lines comes straight from the enrolments. The register date itself
    // counts, so a pupil enrolled on 2 March 2026 is in it.
    const int enrolled =
        Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_SCHOOL_FK = 2 AND IU_DATUMINSCHRIJVING <= '2026-03-02'")).toInt();
    // With no enrolments the comparison below would hold for an empty register as well.
    ASSERT_GT(enrolled, 0);
    EXPECT_EQ(form->CDSStamboek()->RecordCount(), enrolled);
    const int sbso = form->CDSDocument()->FieldByName(S("DC_ID"))->AsInteger();
    // The document stores the type and the date with which the register was made; showing it later
    // depends on both.
    EXPECT_EQ(Rows(S("SELECT P_CODE, DC_DATUM FROM INSTELLINGDOCUMENT JOIN PARMTAB ON P_ID = DC_TYPE_FKP "
                     "WHERE DC_ID = %1")
                       .arg(sbso)),
              QStringList{S("SBSO|2026-03-02")});
    EXPECT_EQ(Rows(S("SELECT SR_LIJNNUMMER, SR_PAGINANR FROM STAMBOEKREGISTER WHERE SR_DOCUMENT_FK = %1 "
                     "ORDER BY SR_LIJNNUMMER LIMIT 1")
                       .arg(sbso)),
              QStringList{S("1|1")});
    // Editing is refused.
    EXPECT_FALSE(form->CanEdit());

    // Another type: nothing yet, then its own register.
    form->KiesType(S("SBDSO"));
    form->ATonen()->trigger();
    // Showing a type that was not made yet gives empty data sets, not the lines of the register
    // shown before.
    EXPECT_TRUE(form->CDSDocument()->IsEmpty());
    EXPECT_TRUE(form->CDSStamboek()->IsEmpty());
    // A date other than that of the first register, so that the return to SBSO can show which date
    // the screen takes over.
    form->DEDatum()->SetDate(QDate(2026, 12, 1));
    form->AAanmaken()->trigger();
    const int sbdso = form->CDSDocument()->FieldByName(S("DC_ID"))->AsInteger();
    EXPECT_NE(sbdso, sbso);
    // Back to the first: its register and its date.
    form->KiesType(S("SBSO"));
    form->ATonen()->trigger();
    EXPECT_EQ(form->CDSDocument()->FieldByName(S("DC_ID"))->AsInteger(), sbso);
    // The date field still had 1 December from the other type. Showing the register puts back the
    // date of its document.
    EXPECT_EQ(form->DEDatum()->Date(), QDate(2026, 3, 2));
    // Making it again replaces it.
    form->AAanmaken()->trigger();
    // The count goes by institution and type, so an old document left beside the new one would
    // make it 2.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INSTELLINGDOCUMENT WHERE DC_INSTELLING_FK = 2 AND DC_TYPE_FKP = "
                      "(SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DOCT' AND P_CODE = 'SBSO')"))
                  .toInt(),
              1);
    delete form;
}

// Checks how the captions of the year columns are worked out from the register date, for a type
// with one column a year and a type with two.
TEST_F(StamboekTest, TheYearColumnsFollowTheSchoolYearsBeforeTheDate)
{
    Schooljaren(2010);
    // With this document type SBBBO becomes a known type, so its register can be shown in the
    // second half of the test.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) "
           "SELECT MAX(P_ID) + 1, 'DOCT', 'SBBBO', 'Stamboekregister buitengewoon basisonderwijs' FROM PARMTAB"));
    auto* form = Open(2);
    ASSERT_NE(form, nullptr);
    form->KiesType(S("SBSO"));
    form->DEDatum()->SetDate(QDate(2026, 3, 2));
    form->AAanmaken()->trigger();
    ASSERT_TRUE(form->CDSStamboek()->Active());
    // Mid-year: that school year heads; eleven columns for a secondary register.
    EXPECT_EQ(Caption(*form, 0), S("Schooljaar 2025-2026"));
    EXPECT_EQ(Caption(*form, 1), S("Schooljaar 2024-2025"));
    // Column n shows the school year that starts in 2025 - n, so column 10 is 2015-2016. Column 11
    // is hidden for this type.
    EXPECT_EQ(Caption(*form, 10), S("Schooljaar 2015-2016"));
    EXPECT_EQ(Caption(*form, 11), S("-"));
    // Hidden for a secondary register; the special basic register further down shows the first two
    // of these fields under captions of its own or as they are.
    EXPECT_FALSE(form->CDSStamboek()->FieldByName(S("SR_VRIJELEERLING"))->Visible());
    EXPECT_FALSE(form->CDSStamboek()->FieldByName(S("SR_VESTIGINGSPLAATS"))->Visible());
    EXPECT_FALSE(form->CDSStamboek()->FieldByName(S("SR_PAGINANR"))->Visible());
    // The server filled the heading year with the class.
    EXPECT_FALSE(Value(S("SELECT MAX(SR_KOLOM00) FROM STAMBOEKREGISTER")).toString().isEmpty());
    // After the start of the last school year: the search ends with the last.
    form->DEDatum()->SetDate(QDate(2027, 5, 1));
    // Setting the date is enough to change the captions; the register is neither made nor fetched
    // again.
    EXPECT_EQ(Caption(*form, 0), S("Schooljaar 2026-2027"));
    // Before every school year: no year, every shown column undefined.
    form->DEDatum()->SetDate(QDate(2000, 1, 1));
    EXPECT_EQ(Caption(*form, 0), S("niet gedefiniëerd"));
    // The number of shown columns follows from the type, not from the years found. The columns
    // stay visible and get this text when there is no year for them.
    EXPECT_EQ(Caption(*form, 10), S("niet gedefiniëerd"));

    // Special basic: two columns a year, at most ten years, with its own captions.
    form->LEInstelling()->SetLookupID(1);
    form->KiesType(S("SBBBO"));
    form->DEDatum()->SetDate(QDate(2026, 3, 2));
    form->ATonen()->trigger();
    // No register of this type was made, but the data set opens all the same, and the captions can
    // be read from it.
    ASSERT_TRUE(form->CDSStamboek()->Active());
    EXPECT_EQ(Caption(*form, 0), S("2025  Type"));
    EXPECT_EQ(Caption(*form, 1), S("2025  P. E."));
    // Each year takes an even and an odd column: column 18 belongs to 2025 - 18/2 = 2016 and 19 is
    // its second one, which makes ten years in twenty columns.
    EXPECT_EQ(Caption(*form, 18), S("2016  Type"));
    EXPECT_EQ(Caption(*form, 19), S("2016  P. E."));
    EXPECT_EQ(form->CDSStamboek()->FieldByName(S("SR_VRIJELEERLING"))->DisplayLabel(), S("GON"));
    EXPECT_TRUE(form->CDSStamboek()->FieldByName(S("SR_VESTIGINGSPLAATS"))->Visible());
    form->KiesType(S("SBBO"));
    form->ATonen()->trigger();
    // The same field has another caption for another type: GON for special basic, Fincode for
    // basic. It must be set again when the type changes.
    EXPECT_EQ(form->CDSStamboek()->FieldByName(S("SR_VRIJELEERLING"))->DisplayLabel(), S("Fincode"));
    delete form;
}

// Calls the choice of the template directly, for six reports and four types. A cell holds either a
// template name or the message that refuses the combination.
TEST_F(StamboekTest, TheReportChoosesItsTemplateByTheRegisterType)
{
    // The three messages differ in the report they send the user to, and that depends on the type:
    // a primary register has no page print, so its message names the plain one.
    const QString a = S("Er zijn geen extra schooljaren voor de nieuwe layout van de stamboek.\r\n"
                        "Gebruik de normale afdruk \"Stamboek\"");
    const QString b = S("Er zijn geen extra schooljaren voor de nieuwe layout van de stamboek.\r\n"
                        "Gebruik de normale afdruk \"Stamboek pagina\"");
    const QString c = S("Er zijn geen extra schooljaren voor de nieuwe layout van de stamboek.\r\n"
                        "Gebruik de afdruk \"Stamboek extra schooljaren\"");
    // Codes: secondary special, secondary, not secondary special, not secondary.
    const char* codes[] = {"SBBSO", "SBSO", "SBBBO", "SBBO"};
    // The four cells stand in the order of the codes above, so cell i belongs to codes[i].
    const struct
    {
        const char* Rapport;
        QString Cellen[4];
    } tabel[] = {
        {"Stamboek", {S("SBBUSO.arf"), S("sbsec.arf"), S("SBBLO.arf"), S("sbBasis.arf")}},
        {"Stamboek pagina", {S("SBBUSOP.arf"), S("sbsecP.arf"), S("SBBLOP.arf"), a}},
        {"Stamboek extra schooljaren", {S("SBBUSOextra.arf"), S("sbsecextra.arf"), a, a}},
        {"Stamboek pagina extra schooljaren", {c, S("sbsecPextra.arf"), b, b}},
        {"Overzichtslijst (basis)", {S("VentilatieBAO.arf"), S("VentilatieBAO.arf"), S("VentilatieBAO.arf"),
                                     S("VentilatieBAO.arf")}},
        {"Overzichtslijst (BLO)", {S("VentilatieBLO.arf"), S("VentilatieBLO.arf"), S("VentilatieBLO.arf"),
                                   S("VentilatieBLO.arf")}},
    };
    for (const auto& rij : tabel)
        for (int i = 0; i < 4; ++i) {
            QString melding;
            const QString sjabloon =
                TStamboekForm::Sjabloon(S(rij.Rapport), TStamboekVlaggen::Van(S(codes[i])), &melding);
            // An empty template name means a refusal, and then the message is compared. One table
            // can thus hold both outcomes.
            EXPECT_EQ(sjabloon.isEmpty() ? melding : sjabloon, rij.Cellen[i]) << rij.Rapport << " " << codes[i];
            // The templates are Qt resources. Their names are case-sensitive, so SBBUSO.arf and
            // sbsec.arf must be spelled as they were added.
            EXPECT_TRUE(sjabloon.isEmpty() || QFile::exists(S(":/pupilgov/reports/") + sjabloon))
                << sjabloon.toStdString();
        }
    // The part-time and modular registers print as secondary ones.
    EXPECT_EQ(TStamboekForm::Sjabloon(S("Stamboek"), TStamboekVlaggen::Van(S("SBDSO"))), S("sbsec.arf"));
    EXPECT_EQ(TStamboekForm::Sjabloon(S("Stamboek"), TStamboekVlaggen::Van(S("SBMO"))), S("sbsec.arf"));
    // The school year is named after the calendar year in which it starts: March 2026 still
    // belongs to 2025, and 1 September 2026 is already 2026.
    EXPECT_EQ(TStamboekForm::Jaar(QDate(2026, 3, 2)), 2025);
    EXPECT_EQ(TStamboekForm::Jaar(QDate(2026, 9, 1)), 2026);
}

// Exports real PDF files and reads the text back, to show that the chosen template, the title and
// the year reach the paper.
TEST_F(StamboekTest, TheRegisterPrintsWithItsParametersOrRefusesWithTheMessage)
{
    auto* form = Open(2);
    ASSERT_NE(form, nullptr);
    form->KiesType(S("SBSO"));
    form->DEDatum()->SetDate(QDate(2026, 3, 2));
    form->AAanmaken()->trigger();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("stamboek.pdf"));
    form->ReportExport(S("Stamboek"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Stamboekregister secundair onderwijs"))) << tekst.toStdString();
    // The year is worked out from the register date, 2 March 2026, and is not the calendar year of
    // that date.
    EXPECT_TRUE(tekst.contains(S("Schooljaar 2025 - Gevolgde leerjaren in de school"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Vermeulen")));

    // The part-time register names its own course.
    form->KiesType(S("SBDSO"));
    form->AAanmaken()->trigger();
    const QString deeltijds = dir.filePath(S("deeltijds.pdf"));
    form->ReportExport(S("Stamboek pagina"), S("PDF"), deeltijds, false);
    // SBDSO uses the secondary template, so this text does not come from a template of its own but
    // depends on the register type.
    EXPECT_TRUE(Pdftext::Text(deeltijds).contains(S("Gevolgde opleiding in het Centrum")));

    // A primary register has no page print: the message, and no file.
    form->LEInstelling()->SetLookupID(1);
    form->KiesType(S("SBBO"));
    form->AAanmaken()->trigger();
    const QString geen = dir.filePath(S("geen.pdf"));
    form->ReportExport(S("Stamboek pagina"), S("PDF"), geen, false);
    ASSERT_EQ(FDialogs.Count(), 1) << FDialogs.Texts().join(S("|")).toStdString();
    // The closing quote counts: the message for special basic ends in "Stamboek pagina" and would
    // not pass.
    EXPECT_TRUE(FDialogs.Last().Text.endsWith(S("Gebruik de normale afdruk \"Stamboek\"")));
    EXPECT_FALSE(QFile::exists(geen));
    FDialogs.Clear();
    const QString basis = dir.filePath(S("basis.pdf"));
    // The same register does print under the report that the message names.
    form->ReportExport(S("Stamboek"), S("PDF"), basis, false);
    const QString basisTekst = Pdftext::Text(basis);
    EXPECT_TRUE(basisTekst.contains(S("Stamboekregister basisonderwijs"))) << basisTekst.toStdString();
    // The heading about the years followed belongs to the secondary prints and must be missing
    // from the primary one.
    EXPECT_FALSE(basisTekst.contains(S("Gevolgde")));
    delete form;
}

// The boarding register shows an enrolment or leaving date when it falls in the chosen school year
// and leaves it empty otherwise; the pupil is listed in both cases.
TEST_F(StamboekTest, TheBoardingRegisterShowsOnlyTheDatesOfTheChosenYear)
{
    // The demo pupil gets a second first name, and another enrolment gets a leaving date inside
    // the school year 2026-2027, so that both columns have something to show.
    Exec(S("UPDATE LEERLING SET LL_VOORNAAM2 = 'Marie' WHERE LL_ID = 13"));
    Exec(S("UPDATE INUIT SET IU_DATUMUITSCHRIJVING = '2027-03-31' WHERE IU_ID = 14"));
    auto* form = OpenMenu<TStamboekInternaatForm>("Stamboekregister|Stamboekregisters internaat", 2);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("LL Stamboekregisters internaat"));
    // The work year's school year is chosen.
    EXPECT_EQ(form->LESchooljaar()->GetLookupID(), 2);
    ASSERT_TRUE(form->BOphalen()->isEnabled());
    form->BOphalen()->click();
    TQumoClientDataSet* ds = form->CDSLijnen();
    ASSERT_TRUE(ds->Active());
    ASSERT_TRUE(ds->Locate(S("LL_ID"), 13));
    // The first names are joined with a comma and no space.
    EXPECT_EQ(ds->FieldByName(S("Voornamen"))->AsString(), S("Ella,Marie"));
    // Enrolled the year before: empty here.
    EXPECT_TRUE(ds->FieldByName(S("Datum inschrijving"))->IsNull());
    ASSERT_TRUE(ds->Locate(S("IU_ID"), 14));
    // 31 March 2027 falls in the chosen school year, so this date is shown, while the enrolment
    // date of pupil 13 is not.
    EXPECT_EQ(ds->FieldByName(S("Datum uitschrijving"))->AsDate(), QDate(2027, 3, 31));
    // In its own year the enrolment date shows.
    form->LESchooljaar()->SetLookupID(1);
    form->BOphalen()->click();
    // The data set is the same object after the second fetch, but its rows are new, so the pupil
    // has to be located again.
    ASSERT_TRUE(ds->Locate(S("LL_ID"), 13));
    EXPECT_EQ(ds->FieldByName(S("Datum inschrijving"))->AsDate(), QDate(2025, 9, 1));
    EXPECT_TRUE(ds->FieldByName(S("Datum uitschrijving"))->IsNull());

    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("internaat.pdf"));
    // No report name is given here, unlike for the pupil number registers; the export then makes
    // the overview of the boarding school.
    form->ReportExport(QString(), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Overzicht stamboekregister internaat"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Ella,Marie")));
    EXPECT_TRUE(tekst.contains(S("schooljaar 1")));
    delete form;
}

} // namespace
