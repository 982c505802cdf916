// The official-table screens through the form manager on the demo school:
// every screen opens from its menu entry, its prints render with the rows'
// texts, new rows reach the server with their defaults, and the checks of
// countries, municipalities, school holidays, schools, administrative
// groups, external addresses and dual learning.

#include "Frmadmgroepen.h"
#include "Frmambten.h"
#include "Frmbetaalterminals.h"
#include "Frmduaal.h"
#include "Frmgemeenten.h"
#include "Frmlanden.h"
#include "Frmmodulair.h"
#include "Frmoffvakken.h"
#include "Frmofftabellen.h"
#include "Frmschoolvakanties.h"
#include "Frmscholen.h"
#include "Frastudiebewijscombinatie.h"
#include "Frmstudiebewijscombinaties.h"
#include "Offtabelfixture.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

// GoogleTest finds a PrintTo overload through the namespace of the argument's type, so these must
// stand in Qt's namespace, which the macros open only if Qt was built with one. With them a failed
// comparison shows readable text. They are static, so they stay local to this source file.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
static void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

// The tests open a screen with Open or OpenFromMenu, drive it with Trigger and Typ, and then
// compare both the screen's dataset and, through Value, what was really stored in the database.
// Messages the screens show are collected in FDialogs instead of waiting for a user.
class OfftabelschermenTest : public TModuleTest
{
protected:
    OfftabelschermenTest() : TModuleTest("OfftabelschermenTest") {}

    void SetUp() override
    {
        // The order matters: the base fixture is set up first, then the rows are inserted, and the
        // module is loaded last, so the rows are there before any of its screens opens.
        TModuleTest::SetUp();
        // An official standard trajectory with a professional and a partial
        // qualification, and one of the school's own.
        Exec(S("INSERT INTO DUAALTRAJECT (DT_ID, DT_CODE, DT_OMSCHRIJVING, DT_GELDIGVAN, DT_GELDIGTOT, "
               "DT_SOORTOVEREENKOMST, DT_RECORDTYPE) VALUES "
               "(332001, '90001', 'Logistiek assistent duaal', '1900-01-01', '2999-12-31', 1, 'O'), "
               "(332002, '90002', 'Eigen traject', '1900-01-01', '2999-12-31', 0, 'U')"));
        // Both qualifications belong to trajectory 332001, one of kind 0 and one of kind 1. The
        // test that follows the link from the trajectory counts on exactly these two.
        Exec(S("INSERT INTO DUAALKWALIFICATIE (KW_ID, KW_CODE, KW_OMSCHRIJVING, KW_DUAALTRAJECT_FK, KW_NIVEAU, "
               "KW_RECORDTYPE, KW_SOORTKWALIFICATIE, KW_FLAGS) VALUES "
               "(332001, 'BK9001', 'Logistiek assistent', 332001, 3, 'O', 0, 2), "
               "(332002, 'DK9001', 'Heftruckchauffeur', 332001, 2, 'O', 1, 2)"));
        // The helper has no access to the fixture's database, so it is handed Exec as a function
        // to run its statements with.
        Offtabelfixture::EigenRijen([this](const QString& sql) { Exec(sql); });
        LoadModule("officialtables");
    }

    void TearDown() override
    {
        // A test may have installed an opener that refers to its own local list. That list is gone
        // by now, so the opener is removed here, which also happens when an ASSERT left the test
        // early.
        Desktop::SetOpener(nullptr);
        TModuleTest::TearDown();
    }

    // The screen of that class, opened from its menu entry.
    TQumoForm* Open(const QString& klasse)
    {
        OpenFromMenu<TBaremaForm>();
        QAction* entry = FMain->FindScreenAction(klasse);
        // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
        // function with a result. A missing menu entry is reported here and gives nullptr, which
        // the callers must check.
        EXPECT_NE(entry, nullptr) << klasse.toStdString();
        if (!entry)
            return nullptr;
        entry->trigger();
        // The form comes back as its base type, so callers use dynamic_cast to reach the class
        // they need and get nullptr when another kind of form is current.
        return FMain->GetCurrentForm();
    }

    // Finds an edit by its object name and types into it as a user would, so that the checks and
    // conversions of the control run too. When the edit is missing, the ASSERT ends only this
    // function and the calling test goes on.
    template <class T>
    static void Typ(T* form, const char* naam, const char* tekst)
    {
        auto* edit = form->template findChild<QLineEdit*>(S(naam));
        ASSERT_NE(edit, nullptr) << naam;
        Typing::Type(edit, S(tekst));
    }

    // Exports a print to PDF and returns the text read back from that file.
    QString Pdf(TQumoForm* form, const QString& rapport)
    {
        const QString bestand = FConfig.filePath(S("afdruk.pdf"));
        // Every print uses the same file name. Without this removal a failed export could be
        // judged on the text of the print before it.
        QFile::remove(bestand);
        form->ReportExport(rapport, S("PDF"), bestand, false);
        return Pdftext::Text(bestand);
    }
};

// Opening a screen is not enough here: its dataset must be active and must contain a known row,
// which shows that the screen reads the table it is meant for.
TEST_F(OfftabelschermenTest, EveryScreenOpensFromItsMenuWithTheDemoRows)
{
    // class, a text of the demo rows the screen shows
    const struct
    {
        const char* Klasse;
        const char* Veld;
        const char* Tekst;
    } cases[] = {
        {"TAdmGroepenForm", "AG_CODE", "999001"},
        {"TAmbtenForm", "AM_OMSCHRIJVING", "Leraar projectwerking (eigen ambt)"},
        {"TOffVakkenForm", "OV_CODE", "99000001"},
        {"TOffVakConcordantiesForm", "OVC_ID", "1"},
        {"TLandenForm", "LN_NAAM", "België"},
        {"TNationaliteitForm", "NA_NISCODE", "00150"},
        {"TGemeentenForm", "GM_DEELGEMEENTE", "Gent"},
        {"TScholenForm", "SC_INSTELLINGSNUMMER", "012345"},
        {"TBaremaForm", "BA_CODE", "301"},
        {"TBekwaamheidsBewijzenForm", "BB_CODE", "BALO"},
        {"TOfficieleMiddelenForm", "MT_CODE", "0201"},
        {"TModulesForm", "MO_CODE", "BASZ"},
        {"TOpleidingenModulairForm", "MO_CODE", "ZORG"},
        {"TOffClustersForm", "OCL_CODE", "CL01"},
        {"TOffCompetentiesForm", "OCO_CODE", "CO03"},
        {"TOffDuaalTrajectenForm", "DT_CODE", "90001"},
        {"TOffDuaalKwalificatiesForm", "KW_CODE", "DK9001"},
        {"TExterneAdressenForm", "EA_NAAM", "Dirk Verstraete"},
    };
    for (const auto& c : cases) {
        // The trace adds the class name to each failure inside the loop, as the line number is the
        // same for every screen.
        SCOPED_TRACE(c.Klasse);
        auto* form = dynamic_cast<TOffTabelForm*>(Open(S(c.Klasse)));
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->CDSTabel()->Active());
        EXPECT_TRUE(form->CDSTabel()->Locate(S(c.Veld), S(c.Tekst))) << c.Tekst;
    }
    auto* combinaties = dynamic_cast<TStudieBewijsCombinatiesForm*>(Open(S("TStudieBewijsCombinatiesForm")));
    EXPECT_NE(combinaties, nullptr);
    // The school year of the work date: the second one, with its day off.
    auto* vakanties = OpenFromMenu<TSchoolVakantiesForm>();
    ASSERT_NE(vakanties, nullptr);
    // The holidays are listed per school year, so the year is chosen before the row is looked up.
    vakanties->LUSchooljaar()->SetLookupID(2);
    EXPECT_TRUE(vakanties->CDSTabel()->Locate(S("VA_OMSCHRIJVING"), S("Dag van de arbeid")));
    auto* terminals = OpenFromMenu<TfPaymentTerminalForm>();
    ASSERT_NE(terminals, nullptr);
    EXPECT_EQ(terminals->LMelding()->text(), S("Beheer van betaalterminals is in deze installatie niet beschikbaar."));
    // None of the screens may have shown a message while opening. Joining the texts makes a
    // failure print the messages themselves and not just their number.
    EXPECT_EQ(FDialogs.Texts().join(S("|")).toStdString(), "");
}

// Each case names a screen, one of its reports and a text from the rows. The text is searched in
// the finished PDF, so the test covers the data and the rendering together.
TEST_F(OfftabelschermenTest, EveryPrintRendersTheRowsOfItsTable)
{
    const struct
    {
        const char* Klasse;
        const char* Rapport;
        const char* Tekst;
    } cases[] = {
        {"TAdmGroepenForm", "Fiche", "Eigen groep"},          {"TAdmGroepenForm", "Overzicht", "Eigen groep"},
        {"TAmbtenForm", "Fiche", "Leraar lager onderwijs"},   {"TAmbtenForm", "Overzicht", "projectwerking"},
        {"TNationaliteitForm", "Fiche", "Belg"},              {"TNationaliteitForm", "Overzicht", "Belg"},
        {"TBaremaForm", "Overzicht", "Leraar met masterdiploma"},
        {"TSchoolVakantiesForm", "Schoolvakanties schooljaar", "Kerstvakantie"},
        {"TSchoolVakantiesForm", "Schoolvakanties periode", "Krokusvakantie"},
        {"TOffVakkenForm", "Fiche", "Projectwerking (eigen vak)"},
        {"TScholenForm", "Overzicht", "012345"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Klasse) + " " + c.Rapport);
        auto* form = dynamic_cast<TQumoDBForm*>(Open(S(c.Klasse)));
        ASSERT_NE(form, nullptr);
        const QString tekst = Pdf(form, S(c.Rapport));
        // On a mismatch the first 1500 characters of the print are shown, usually enough to see
        // whether it was empty or held other rows.
        EXPECT_TRUE(tekst.contains(S(c.Tekst))) << tekst.left(1500).toStdString();
    }
    // The groups' prints get the main structure's code.
    auto* groepen = OpenFromMenu<TAdmGroepenForm>();
    // The parameter is derived from the current row, so the cursor has to be on the school's own
    // group before it is asked for.
    ASSERT_TRUE(groepen->CDSTabel()->Locate(S("AG_ID"), 332001));
    EXPECT_EQ(groepen->HoofdstructuurParameter(), S("Hoodstructuur=311"));
}

// Only the fields listed for a screen are typed; everything else the query returns must have been
// filled in by the program. The columns are joined with '|', and since joining with NULL gives
// NULL in SQL, a default that was left out fails the comparison too.
TEST_F(OfftabelschermenTest, NewRowsReachTheServerWithTheirDefaults)
{
    // Some expected values carry a rule. A new country starts with flags 3, the two bits LandFout
    // asks of a user country. A group's full description takes over the short one. Modules and
    // modular courses share the table MODULE and differ in MO_TYPE, 1 against 2. A dual kind
    // starts at -1, nothing chosen.
    const struct
    {
        const char* Klasse;
        // Pairs of the edit's object name and the text to type, entered in this order.
        QList<std::pair<const char*, const char*>> Velden;
        const char* Controle;
        const char* Verwacht;
    } cases[] = {
        {"TAmbtenForm",
         {{"DBEAM_OMSCHRIJVING", "Nieuw ambt"}},
         "SELECT AM_CODE || '|' || AM_RECORDTYPE FROM AMBT WHERE AM_OMSCHRIJVING = 'Nieuw ambt'",
         "00000000|U"},
        {"TOffVakkenForm",
         {{"DBEOV_OMSCHRIJVING", "Nieuw vak"}},
         "SELECT OV_CODE || '|' || OV_RECORDTYPE || '|' || OV_BEGINDATUM || '|' || OV_EINDDATUM FROM OFFICIEELVAK "
         "WHERE OV_OMSCHRIJVING = 'Nieuw vak'",
         "00000000|U|1995-09-01|2999-12-31"},
        {"TAdmGroepenForm",
         {{"DBEAG_OMSCHRIJVING", "Nieuwe groep"}},
         "SELECT AG_CODE || '|' || AG_RECORDTYPE || '|' || AG_GELDIGVAN || '|' || AG_GELDIGTOT || '|' || "
         "AG_OFFOSPOPLEIDING_FK || '|' || AG_OMSCHRIJVINGVOLLEDIG FROM ADMGROEP WHERE AG_OMSCHRIJVING = 'Nieuwe groep'",
         "000000|U|1900-01-01|2999-12-31|0|Nieuwe groep"},
        {"TLandenForm",
         {{"DBELN_NISCODE", "00997"}, {"DBELN_NAAM", "Nieuw land"}},
         "SELECT LN_RECORDTYPE || '|' || LN_AANVANGSDATUM || '|' || LN_EINDDATUM || '|' || LN_FLAGS FROM LANDEN "
         "WHERE LN_NAAM = 'Nieuw land'",
         "U|1900-01-01|2999-12-31|3"},
        {"TModulesForm",
         {{"DBEMO_CODE", "NMOD"}, {"DBEMO_OMSCHRIJVING", "Nieuwe module"}},
         "SELECT MO_TYPE || '|' || MO_RECORDTYPE || '|' || MO_BEGINDATUM || '|' || MO_EINDDATUM FROM MODULE "
         "WHERE MO_OMSCHRIJVING = 'Nieuwe module'",
         "1|U|1900-09-01|2999-06-30"},
        {"TOpleidingenModulairForm",
         {{"DBEMO_CODE", "NOPL"}, {"DBEMO_OMSCHRIJVING", "Nieuwe opleiding"}},
         "SELECT MO_TYPE || '|' || MO_RECORDTYPE FROM MODULE WHERE MO_OMSCHRIJVING = 'Nieuwe opleiding'", "2|U"},
        {"TOffDuaalTrajectenForm",
         {{"DBEDT_OMSCHRIJVING", "Nieuw traject"}},
         "SELECT DT_CODE || '|' || DT_RECORDTYPE || '|' || DT_GELDIGVAN || '|' || DT_GELDIGTOT || '|' || "
         "DT_SOORTOVEREENKOMST FROM DUAALTRAJECT WHERE DT_OMSCHRIJVING = 'Nieuw traject'",
         "00000|U|1900-01-01|2999-12-31|-1"},
        {"TOffDuaalKwalificatiesForm",
         {{"DBEKW_CODE", "KWN"}},
         "SELECT KW_RECORDTYPE || '|' || KW_FLAGS || '|' || KW_SOORTKWALIFICATIE FROM DUAALKWALIFICATIE "
         "WHERE KW_CODE = 'KWN'",
         "U|2|-1"},
        {"TScholenForm",
         {{"DBESC_INSTELLINGSNUMMER", "AB1234"}, {"DBESC_NAAM", "Nieuwe school"}},
         "SELECT SC_FLAGS FROM SCHOOL WHERE SC_NAAM = 'Nieuwe school'", "0"},
        {"TExterneAdressenForm",
         {{"DBEEA_NAAM", "Nieuw adres"}},
         "SELECT EA_FLAGS FROM EXTERNADRES WHERE EA_NAAM = 'Nieuw adres'", "0"},
        {"TOffClustersForm",
         {{"DBEOCL_CODE", "CLN"}},
         "SELECT OCL_RECORDTYPE FROM OFFCLUSTER WHERE OCL_CODE = 'CLN'", "U"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Klasse);
        auto* form = dynamic_cast<TOffTabelForm*>(Open(S(c.Klasse)));
        ASSERT_NE(form, nullptr);
        Trigger(form, "ANieuw");
        for (const auto& [naam, tekst] : c.Velden)
            Typ(form, naam, tekst);
        // A kind of address is required.
        if (auto* type = form->findChild<QComboBox*>(S("PLCEA_TPAD_FKP"))) {
            // The combo box is looked up in every screen and the block is skipped where it does
            // not exist. At least two entries are needed because the second one is picked.
            ASSERT_GT(type->count(), 1);
            // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the
            // user. The signal is therefore emitted by hand, so that code listening to it sees the
            // choice.
            type->setCurrentIndex(1);
            emit type->activated(1);
        }
        Trigger(form, "ABewaren");
        // The query runs on the database and not on the screen's dataset, so it proves that the
        // row was sent. A refusal shows up in the dialog texts added to the failure.
        EXPECT_EQ(Value(S(c.Controle)).toString(), S(c.Verwacht)) << FDialogs.Texts().join(S("|")).toStdString();
    }
    EXPECT_EQ(FDialogs.Texts().join(S("|")).toStdString(), "");
}

// The same rule as LandFout, now through the screen: a refused save must leave the new row open
// for correction and the table untouched.
TEST_F(OfftabelschermenTest, AUserCountryNeedsBothFlags)
{
    auto* form = OpenFromMenu<TLandenForm>();
    ASSERT_NE(form, nullptr);
    Trigger(form, "ANieuw");
    Typ(form, "DBELN_NISCODE", "00996");
    Typ(form, "DBELN_NAAM", "Eigen eiland");
    auto* geboorte = form->findChild<QCheckBox*>(S("DBFLN_FLAGS0"));
    auto* domicilie = form->findChild<QCheckBox*>(S("DBFLN_FLAGS1"));
    // The boxes are used as plain pointers from here on, so the test has to stop if either is
    // missing.
    ASSERT_TRUE(geboorte && domicilie);
    // A new country starts with both boxes ticked, so the user meets the refusal only after
    // clearing one.
    EXPECT_TRUE(geboorte->isChecked() && domicilie->isChecked());
    const struct
    {
        QCheckBox* Uit;
        const char* Tekst;
    } cases[] = {
        {geboorte, "Voor een niet officieel land moet \"Niet toegelaten als geboorteland\" aangevinkt zijn."},
        {domicilie, "Voor een niet officieel land moet \"Niet toegelaten als domicilieland\" aangevinkt zijn."},
    };
    for (const auto& c : cases) {
        // The first click clears one box and the click at the end of the loop sets it again. Each
        // round thus misses just its own flag; otherwise the second round would still report the
        // birth country, which is checked first.
        c.Uit->click();
        Trigger(form, "ABewaren");
        EXPECT_EQ(FDialogs.Last().Text, S(c.Tekst));
        // The row is still being inserted after the refusal, so what was typed is not lost.
        EXPECT_EQ(form->CDSTabel()->State(), dsInsert);
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LANDEN WHERE LN_NAAM = 'Eigen eiland'")).toInt(), 0);
        c.Uit->click();
    }
    // With both boxes back, the row that was refused twice is saved without typing anything again,
    // with flags 1 + 2 = 3.
    Trigger(form, "ABewaren");
    EXPECT_EQ(Value(S("SELECT LN_FLAGS FROM LANDEN WHERE LN_NAAM = 'Eigen eiland'")).toInt(), 3);
    FDialogs.Clear();
}

TEST_F(OfftabelschermenTest, AMunicipalityFollowsItsCountryAndAsksBeforeAChangeIsSaved)
{
    auto* form = OpenFromMenu<TGemeentenForm>();
    ASSERT_NE(form, nullptr);
    // An official row: its address cannot be touched.
    ASSERT_TRUE(form->CDSTabel()->Locate(S("GM_ID"), 1));
    EXPECT_FALSE(form->LULand()->isEnabled());
    // Official rows cannot be edited, so the action itself is disabled too.
    EXPECT_FALSE(Enabled(form, "AWijzigen"));

    Trigger(form, "ANieuw");
    // A new row picks among the active countries only.
    EXPECT_FALSE(form->CDSLanden()->Locate(S("LN_NAAM"), S("Joegoslavië")));
    EXPECT_TRUE(form->LULand()->isEnabled());
    // Country 1 is Belgium, the one country for which the user enters a NIS code; for the others
    // the field is locked.
    form->LULand()->SetLookupID(1);
    EXPECT_TRUE(form->ENisCode()->isEnabled());
    Typ(form, "DBEGM_NISCODE", "44084");
    // The blanks around the postal code are typed on purpose: the stored value must be "9999".
    Typ(form, "DBEGM_POSTNUMMER", " 9999 ");
    Typ(form, "DBEGM_DEELGEMEENTE", "Zonnedal");
    // Leaving Belgium overwrites the typed 44084 with 99999 at once and locks the field.
    form->LULand()->SetLookupID(2);
    EXPECT_EQ(form->CDSTabel()->FieldByName(S("GM_NISCODE"))->AsString(), S("99999"));
    EXPECT_FALSE(form->ENisCode()->isEnabled());
    // Going back does not bring 44084 back. The filler is only cleared, as NisCodeVoorLand does
    // for a Belgian country, and the user has to type the code again.
    form->LULand()->SetLookupID(1);
    EXPECT_EQ(form->CDSTabel()->FieldByName(S("GM_NISCODE"))->AsString(), QString());
    EXPECT_TRUE(form->ENisCode()->isEnabled());
    // The row is saved with a foreign country, so the stored values must be country 3 and code
    // 99999.
    form->LULand()->SetLookupID(3);
    // A new row is saved without a question, trimmed.
    Trigger(form, "ABewaren");
    EXPECT_EQ(Value(S("SELECT GM_POSTNUMMER || '|' || GM_NISCODE || '|' || GM_LAND_FK || '|' || GM_RECORDTYPE "
                      "FROM GEMEENTE WHERE GM_DEELGEMEENTE = 'Zonnedal'"))
                  .toString(),
              S("9999|99999|3|U"));
    // Once the row is saved, the list holds the inactive countries again, which older
    // municipalities may still refer to.
    EXPECT_TRUE(form->CDSLanden()->Locate(S("LN_NAAM"), S("Joegoslavië")));

    // An existing one: "Nee" keeps what the server has, "Ja" saves.
    ASSERT_TRUE(form->CDSTabel()->Locate(S("GM_DEELGEMEENTE"), S("Zonnedal")));
    Trigger(form, "AWijzigen");
    Typ(form, "DBEGM_DEELGEMEENTE", "Zonnedal-Oost");
    // The answer must be set before the save is triggered, because the question appears during
    // that call. The text given is also checked against the question.
    FDialogs.ExpectQuestion(mrNo, S("Een bestaande gemeente werd aangepast. Bent u zeker dat u de wijzigingen wilt "
                                    "opslaan?"));
    Trigger(form, "ABewaren");
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM GEMEENTE WHERE GM_DEELGEMEENTE = 'Zonnedal-Oost'")).toInt(), 0);
    // One dialog in the whole test so far: this question. Saving the new row earlier asked
    // nothing.
    EXPECT_EQ(FDialogs.Count(), 1);
    // After "Nee" the change is still pending in the screen, so the second save needs neither
    // AWijzigen nor new typing. A part of the question is enough to match it.
    FDialogs.ExpectQuestion(mrYes, S("Een bestaande gemeente"));
    Trigger(form, "ABewaren");
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM GEMEENTE WHERE GM_DEELGEMEENTE = 'Zonnedal-Oost'")).toInt(), 1);

    // "Kopieer" starts a user row from the current one.
    ASSERT_TRUE(form->CDSTabel()->Locate(S("GM_ID"), 1));
    // The copy keeps the texts of the official row but becomes a user row ("U"), which makes it
    // editable. It is cancelled further on, so it never reaches the table.
    Trigger(form, "AKopieer");
    EXPECT_EQ(form->CDSTabel()->State(), dsInsert);
    EXPECT_EQ(form->CDSTabel()->FieldByName(S("GM_DEELGEMEENTE"))->AsString(), S("Gent"));
    EXPECT_EQ(form->CDSTabel()->FieldByName(S("GM_RECORDTYPE"))->AsString(), S("U"));
    Trigger(form, "AAnnuleren");
    FDialogs.Clear();

    // Without Belgium the country list cannot tell which is Belgian.
    Exec(S("UPDATE LANDEN SET LN_NISCODE = '00151' WHERE LN_ID = 1"));
    // This form is created after the update, so it meets a country list without the Belgian code.
    // It gets no parent, which leaves the test to delete it.
    auto* zonder = dynamic_cast<TGemeentenForm*>(Mgrdock::NewQumoForm(nullptr, TGemeentenForm::StaticClassName()));
    ASSERT_NE(zonder, nullptr);
    try {
        zonder->BelgieID();
        // ADD_FAILURE is used instead of FAIL because the test must go on and delete the form.
        ADD_FAILURE() << "geen fout";
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), S("Kon het land ID voor Belgie niet bepalen!"));
    }
    delete zonder;
    FDialogs.Clear();
}

// The screen's side of VakantieFlags: the school-day bit may be set on a holiday of one day and
// disappears as soon as the period grows.
TEST_F(OfftabelschermenTest, AOneDayHolidayMayBeASchoolDayUntilItIsWidened)
{
    // The type of school is a program-wide setting and decides whether the check box is shown, so
    // it is set before the screen opens.
    Adminprefs::TypeSchool() = tsSocialePromotie;
    auto* form = OpenFromMenu<TSchoolVakantiesForm>();
    ASSERT_NE(form, nullptr);
    form->LUSchooljaar()->SetLookupID(2);
    ASSERT_TRUE(form->CDSTabel()->Locate(S("VA_ID"), 332001));
    EXPECT_FALSE(form->CBLesdag()->isHidden());
    EXPECT_TRUE(form->CBLesdag()->isEnabled());
    // Holiday 332001 lasts only 1 May 2027, so the box is enabled. The click alone puts the row in
    // edit mode, and saving stores bit 0. The dataset calls its fields VA_, the table SVA_.
    form->CBLesdag()->click();
    Trigger(form, "ABewaren");
    EXPECT_EQ(Value(S("SELECT SVA_FLAGS FROM SCHOOLVAKANTIE WHERE SVA_ID = 332001")).toInt(), 1);

    Trigger(form, "AWijzigen");
    // 30 April lies before the start on 1 May. The date is refused as soon as it is entered, not
    // at the save, and the field returns to 1 May.
    Typ(form, "DBDVA_TOT", "30/04/2027");
    EXPECT_EQ(FDialogs.Last().Text, S("VAN datum voorbij TOT datum."));
    EXPECT_EQ(form->CDSTabel()->FieldByName(S("VA_TOT"))->AsDate(), QDate(2027, 5, 1));
    // With 2 May the holiday covers two days: the flags drop from 1 to 0 and the box is disabled,
    // before anything is saved.
    Typ(form, "DBDVA_TOT", "02/05/2027");
    EXPECT_EQ(form->CDSTabel()->FieldByName(S("VA_FLAGS"))->AsInteger(), 0);
    EXPECT_FALSE(form->CBLesdag()->isEnabled());
    Trigger(form, "ABewaren");
    EXPECT_EQ(Value(S("SELECT SVA_FLAGS || '|' || SVA_TOT FROM SCHOOLVAKANTIE WHERE SVA_ID = 332001")).toString(),
              S("0|2027-05-02"));
    FDialogs.Clear();
}

TEST_F(OfftabelschermenTest, TheCheckBoxOfASchoolDayIsOnlyForAdultEducation)
{
    // The counterpart of the test above: the same screen with another type of school hides the box
    // altogether.
    Adminprefs::TypeSchool() = tsSecundaireSchool;
    auto* form = OpenFromMenu<TSchoolVakantiesForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->CBLesdag()->isHidden());
}

TEST_F(OfftabelschermenTest, SchoolsCheckTheirNumberAndAddressesOpenAsTyped)
{
    QStringList geopend;
    // The opener collects the addresses instead of starting a browser or mail program, and reports
    // success by returning true. It refers to the local list, which is why TearDown removes it.
    Desktop::SetOpener([&geopend](const QString& url) {
        geopend << url;
        return true;
    });
    auto* form = OpenFromMenu<TScholenForm>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSTabel()->Locate(S("SC_ID"), 1));
    Trigger(form, "AWijzigen");
    // Five characters, one of them a hyphen. The number is checked when saving, and the row stays
    // in edit mode, so a correction can follow directly.
    Typ(form, "DBESC_INSTELLINGSNUMMER", "12-45");
    Trigger(form, "ABewaren");
    EXPECT_EQ(FDialogs.Last().Text, S("Instellingsnummer moet bestaan uit 6 alfanumerieke tekens"));
    Typ(form, "DBESC_INSTELLINGSNUMMER", "012345");
    Typ(form, "DBESC_EMAIL", "geen adres");
    // The mail address is checked on entry, unlike the number above: a message appears at once and
    // the dataset does not take the value.
    EXPECT_FALSE(FDialogs.Last().Text.isEmpty());
    EXPECT_NE(form->CDSTabel()->FieldByName(S("SC_EMAIL"))->AsString(), S("geen adres"));
    Typ(form, "DBESC_EMAIL", "info@zonnebloem.be");
    for (const char* adres : {"https://www.Zonnebloem.be/Info", "HTTP://Zonnebloem.be", "www.zonnebloem.be/Info"}) {
        Typ(form, "DBESC_WWW", adres);
        Trigger(form, "AWeb");
    }
    Trigger(form, "AMail");
    EXPECT_EQ(geopend, (QStringList{S("https://www.zonnebloem.be/Info"), S("http://zonnebloem.be"),
                                    S("http://www.zonnebloem.be/Info"), S("mailto:info@zonnebloem.be")}));
    Trigger(form, "ABewaren");
    // The scheme is added only for opening. What is stored is the text as last typed.
    EXPECT_EQ(Value(S("SELECT SC_WWW FROM SCHOOL WHERE SC_ID = 1")).toString(), S("www.zonnebloem.be/Info"));
    FDialogs.Clear();
}

TEST_F(OfftabelschermenTest, ExternalAddressesNameTheirFreeFieldsAndRewritePhones)
{
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (332101, 'DBPAR', 'FTEL', '')"));
    // The parameter was inserted directly in the table, so the parameters are loaded again before
    // the screen opens and uses them.
    FDM->LoadDBParams();
    auto* form = OpenFromMenu<TExterneAdressenForm>();
    ASSERT_NE(form, nullptr);
    // The numbers follow VrijVeldTag: positive for "VELD", negative for "PARM". Field 2 has no
    // name of its own here and falls back to the general caption with its number.
    EXPECT_EQ(form->VrijLabel(1)->text(), S("Contactpersoon"));
    EXPECT_EQ(form->VrijLabel(-1)->text(), S("Sector"));
    EXPECT_EQ(form->VrijLabel(2)->text(), S("Vrij veld 2:"));
    ASSERT_TRUE(form->CDSTabel()->Locate(S("EA_ID"), 2));
    Trigger(form, "AWijzigen");
    // The number is regrouped on entry: 0475123456 becomes "0475 12 34 56", and that spaced form
    // is also what gets stored.
    Typ(form, "DBEEA_GSM", "0475123456");
    EXPECT_EQ(form->CDSTabel()->FieldByName(S("EA_GSM"))->AsString(), S("0475 12 34 56"));
    Trigger(form, "ABewaren");
    EXPECT_EQ(Value(S("SELECT EA_GSM FROM EXTERNADRES WHERE EA_ID = 2")).toString(), S("0475 12 34 56"));
}

TEST_F(OfftabelschermenTest, AdministrativeGroupsFillTheFullDescriptionAndAllowOneDay)
{
    auto* form = OpenFromMenu<TAdmGroepenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->POSPOpleiding()->isHidden());
    ASSERT_TRUE(form->CDSTabel()->Locate(S("AG_ID"), 332001));
    Trigger(form, "AWijzigen");
    // Start and end on the same day form a valid period of one day, so this save must succeed.
    Typ(form, "DBDAG_GELDIGVAN", "01/09/2026");
    Typ(form, "DBDAG_GELDIGTOT", "01/09/2026");
    Trigger(form, "ABewaren");
    // The two dates are joined without a separator, hence the run of digits in the expected text.
    EXPECT_EQ(Value(S("SELECT AG_GELDIGVAN || AG_GELDIGTOT FROM ADMGROEP WHERE AG_ID = 332001")).toString(),
              S("2026-09-012026-09-01"));
    Trigger(form, "AWijzigen");
    // One day before the start of 1 September. This check runs at the save, and the edit is then
    // cancelled so that the refused date does not stay behind.
    Typ(form, "DBDAG_GELDIGTOT", "31/08/2026");
    Trigger(form, "ABewaren");
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("moet voor datum"))) << FDialogs.Last().Text.toStdString();
    Trigger(form, "AAnnuleren");
    // The code takes six digits only.
    auto* code = form->findChild<QLineEdit*>(S("DBEAG_CODE"));
    ASSERT_NE(code, nullptr);
    // validate takes its text and position as references it may change, so these have to be
    // variables and not temporary values.
    int pos = 0;
    QString zeven = S("1234567");
    QString letter = S("12a");
    // Invalid, and not Intermediate, is what counts: a line edit refuses input that would make its
    // text invalid, so a seventh digit or a letter cannot be typed.
    EXPECT_EQ(code->validator()->validate(zeven, pos), QValidator::Invalid);
    EXPECT_EQ(code->validator()->validate(letter, pos), QValidator::Invalid);
    // The certificate combinations follow the group while their page shows.
    form->Paginas()->setCurrentIndex(form->Paginas()->count() - 1);
    // The frame sits on the last page, and selecting that page must have initialised it.
    EXPECT_TRUE(form->FrameCombinaties()->Initialized());
    FDialogs.Clear();
}

TEST_F(OfftabelschermenTest, DualKindsShowTheirDescriptionAndAreStoredAsIndex)
{
    auto* form = OpenFromMenu<TOffDuaalTrajectenForm>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSTabel()->Locate(S("DT_ID"), 332001));
    // The database holds the position in OvereenkomstCodes: 1 gives the second code, "OAO".
    // Trajectory 332002 holds 0 and so shows the first description.
    EXPECT_EQ(form->CBSoort()->currentText(), S("OAO"));
    EXPECT_EQ(form->LSoort()->text(), S("Overeenkomst alternerende opleiding"));
    ASSERT_TRUE(form->CDSTabel()->Locate(S("DT_ID"), 332002));
    EXPECT_EQ(form->LSoort()->text(), S("Stageovereenkomst alternerende opleiding"));
    // Choosing position 2 ("DA") changes the label right away and also starts the edit, so the
    // save needs no AWijzigen first. The stored value is the position, 2.
    form->CBSoort()->setCurrentIndex(2);
    EXPECT_EQ(form->LSoort()->text(), S("Deeltijdse arbeidsovereenkomst"));
    Trigger(form, "ABewaren");
    EXPECT_EQ(Value(S("SELECT DT_SOORTOVEREENKOMST FROM DUAALTRAJECT WHERE DT_ID = 332002")).toInt(), 2);
    // The qualifications of the trajectory, through its link.
    ASSERT_TRUE(form->CDSTabel()->Locate(S("DT_ID"), 332001));
    // The link opens the qualifications of the current trajectory, so the cursor must be back on
    // 332001, which owns both rows.
    auto* kwalificaties = dynamic_cast<TOffDuaalKwalificatiesForm*>(form->OpenFormLink(S("Kwalificaties")));
    ASSERT_NE(kwalificaties, nullptr);
    EXPECT_EQ(kwalificaties->CDSTabel()->RecordCount(), 2);
    ASSERT_TRUE(kwalificaties->CDSTabel()->Locate(S("KW_CODE"), S("DK9001")));
    EXPECT_EQ(kwalificaties->LSoort()->text(), S("Deelkwalificatie"));
}

// The offices a user can choose are filtered by the main structure of the row and follow it when
// it changes.
TEST_F(OfftabelschermenTest, TheOfficesOfASubjectAreThoseAllowedForItsMainStructure)
{
    // Office 8101 is allowed in main structure 211, 8102 in 311.
    Exec(S("INSERT INTO AMBTCONTROLE (AC_ID, AC_RECORDTYPE, AC_AMBT_FK, AC_HOOFDSTRUCTUUR_FKP) VALUES "
           "(332001, 'O', 8101, 9002), (332002, 'O', 8102, 9003)"));
    // The subject gets one existing combination, office 8102 in main structure 311 (parameter
    // 9003), to start from.
    Exec(S("INSERT INTO OFFICIEELVAKAMBT (OA_ID, OA_RECORDTYPE, OA_OFFICIEELVAK_FK, OA_AMBT_FK, OA_HOOFDSTRUCTUUR_FKP) "
           "VALUES (332001, 'U', 332001, 8102, 9003)"));
    auto* ambten = OpenFromMenu<TAmbtenForm>();
    ASSERT_TRUE(ambten->CDSTabel()->Locate(S("AM_ID"), 8101));
    auto* controle = dynamic_cast<TAmbtControleForm*>(ambten->OpenFormLink(S("Controle")));
    ASSERT_NE(controle, nullptr);
    // Two control rows exist, but the link shows only the one of office 8101.
    EXPECT_EQ(controle->CDSTabel()->RecordCount(), 1);

    auto* vakken = OpenFromMenu<TOffVakkenForm>();
    ASSERT_TRUE(vakken->CDSTabel()->Locate(S("OV_ID"), 332001));
    auto* form = dynamic_cast<TOffVakAmbtForm*>(vakken->OpenFormLink(S("Vak - Ambt combinaties")));
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->CDSTabel()->RecordCount(), 1);
    // Walks through the office list and collects the ids, so that the whole filtered content is
    // compared and not just one row. The list's cursor is left at the end.
    const auto ambtenNu = [form] {
        QStringList ids;
        TQumoClientDataSet* lijst = form->CDSAmbten();
        for (lijst->First(); !lijst->Eof(); lijst->Next())
            ids << lijst->FieldByName(S("AM_ID"))->AsString();
        return ids;
    };
    EXPECT_EQ(ambtenNu(), QStringList{S("8102")});
    EXPECT_EQ(form->LAmbt()->text(), S("Leraar secundair onderwijs graad 1"));
    // Another main structure narrows the list again.
    Trigger(form, "AWijzigen");
    // The value is set in the dataset and not in a control: the list has to react to the field
    // itself. Parameter 9002 is main structure 211, so only 8101 remains.
    form->CDSTabel()->FieldByName(S("OA_HOOFDSTRUCTUUR_FKP"))->SetAsInteger(9002);
    EXPECT_EQ(ambtenNu(), QStringList{S("8101")});
    Trigger(form, "AAnnuleren");
    // A new row of the subject, its dates checked before it is stored.
    Trigger(form, "ANieuw");
    // The new row takes its subject from the row the link was opened from, so the user does not
    // choose it again.
    EXPECT_EQ(form->CDSTabel()->FieldByName(S("OA_OFFICIEELVAK_FK"))->AsInteger(), 332001);
    EXPECT_EQ(form->CDSTabel()->FieldByName(S("OA_GELIJKSTELLING"))->AsString(), S("-"));
    // An end of registration in the year 3000 breaks the order of the dates. The save is refused
    // with a message and the row is cancelled.
    Typing::Type(form->findChild<QLineEdit*>(S("DBDOA_EINDEREGISTRATIE")), S("01/01/3000"));
    Trigger(form, "ABewaren");
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("moet voor datum"))) << FDialogs.Last().Text.toStdString();
    Trigger(form, "AAnnuleren");
    FDialogs.Clear();
}

} // namespace
