// The arts-school pupil lists: the rules of the domain buttons and the
// periods, and the list of enrolled pupils opened from its menu entry
// beside the institution list on the demo school, with its period choices,
// its domain buttons, its link to the pupil file, its print and its kept
// choices.

#include "Dkofixture.h"
#include "Dkoleerlingenlijsten.h"
#include "Frmdkobrowseinstellingen.h"
#include "Frmdkoleerlingen.h"
#include "Frmdkoleerlingenpercode.h"
#include "Frmdkoleerlingenperstructuur.h"
#include "Frmdkobrowsestructuur.h"
#include "Frmdkoleerlingfiche.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Dkodemo.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Qumoclientdataset.h"
#include "comn/Cliconf.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// This key serves as institution id (IS_ID) and as school id (SC_ID): SetUp makes it the preferred
// institution, Open() and OpenLijst() locate it in the institution list, and the tests expect it
// back in the SC_ID parameter of the queries.
constexpr int cKunstacademie = 7702;
// The pupil constants are LL_ID values. Leerlingen() returns ids as text, so the tests compare
// them through QString::number.
constexpr int cElla = 13;  // music
constexpr int cWarre = 14; // dance
// Music and dance, enrolled in October, and enrolled for next school year
// too; his general music culture exempted, his workshop in class BEELD-1.
constexpr int cMathis = 12;

using Dkoleerlingenlijsten::TPeriode;

// --- the rules ---------------------------------------------------------------------------

TEST(Dkoleerlingenlijsten, TheDomainCodeIsThatOfTheFirstButtonDownInTheOrderMWDBO)
{
    // One case: which buttons are down, and the domain code that must come out.
    struct TGeval
    {
        QList<bool> Ingedrukt; // M, W, D, B, O
        const char* Code;
    };
    // The codes do not follow the button order: M gives 3, W 4, D 2, B 1 and O 5. Where several
    // are down the leftmost wins, so W with O gives 4, D with B gives 2, and all five give 3. An
    // empty list counts as nothing pressed and gives -1, which the list's query also gets as DKDO
    // when no domain is chosen.
    const TGeval gevallen[] = {
        {{false, false, false, false, false}, "-1"},
        {{}, "-1"},
        {{true, false, false, false, false}, "3"},
        {{false, true, false, false, true}, "4"},
        {{false, false, true, true, false}, "2"},
        {{false, false, false, true, false}, "1"},
        {{false, false, false, false, true}, "5"},
        {{true, true, true, true, true}, "3"},
    };
    for (const TGeval& geval : gevallen)
        EXPECT_EQ(Dkoleerlingenlijsten::DomeinCode(geval.Ingedrukt), S(geval.Code)) << geval.Code;
}

// Each button is tested twice, with its own bit alone and with its own bit missing among the
// others, so a function that looks at a wrong bit or at more than one bit fails.
TEST(Dkoleerlingenlijsten, TheInstitutionFlagsSayWhichDomainsItTeaches)
{
    // Bits 5 (M), 6 (W), 7 (D), 4 (B) and 21 (O) of IS_FLAGS.
    const int bits[] = {5, 6, 7, 4, 21};
    for (int knop = 0; knop < 5; ++knop) {
        // For button 0 the flags are 1 << 5 = 32: one domain set and nothing else. The qint64 cast
        // gives the shift the same width as the flags value.
        EXPECT_TRUE(Dkoleerlingenlijsten::DomeinIngericht(qint64(1) << bits[knop], knop)) << knop;
        // The mask 0x3FFFFF keeps bits 0 to 21, and 21 is the highest bit used here. For button 0
        // this leaves 0x3FFFDF: everything on except bit 5, so the answer must be false.
        EXPECT_FALSE(Dkoleerlingenlijsten::DomeinIngericht(~(qint64(1) << bits[knop]) & 0x3FFFFF, knop)) << knop;
    }
    // With -1 every bit is set, so false can come only from the button index: 5 lies past the last
    // button, 4, and must be refused whatever the flags say.
    EXPECT_FALSE(Dkoleerlingenlijsten::DomeinIngericht(-1, 5));
}

// The period functions work on plain dates without a form or database, so the year change and the
// missing date can be checked here apart from the lists that use them.
TEST(Dkoleerlingenlijsten, ThePeriodsOfTheLists)
{
    // Next school year after work year 2024 (ending 30 June 2025).
    EXPECT_EQ(Dkoleerlingenlijsten::VolgendSchooljaar(QDate(2025, 6, 30)),
              (TPeriode{QDate(2025, 9, 1), QDate(2026, 6, 30)}));
    // Without an end of the work year there is no next one: a null date gives a default TPeriode,
    // not a period reckoned from an invalid date.
    EXPECT_EQ(Dkoleerlingenlijsten::VolgendSchooljaar(QDate()), TPeriode{});
    // The work date lies strictly inside the year, so the two outcomes below differ in both their
    // begin and their end.
    const QDate begin(2026, 9, 1), einde(2027, 6, 30), werkdatum(2026, 12, 17);
    EXPECT_EQ(Dkoleerlingenlijsten::DitJaarOfWerkdatum(true, begin, einde, werkdatum), (TPeriode{begin, einde}));
    // The work date is a period of one day, with the same begin and end. The lists can thus use
    // the same two date parameters for both choices.
    EXPECT_EQ(Dkoleerlingenlijsten::DitJaarOfWerkdatum(false, begin, einde, werkdatum),
              (TPeriode{werkdatum, werkdatum}));
    // The stored boolean texts.
    EXPECT_TRUE(Dkoleerlingenlijsten::BoolTekst(S("-1"), false));
    // The default is the opposite of the stored value here and in the line above, so the result
    // must come from the text.
    EXPECT_FALSE(Dkoleerlingenlijsten::BoolTekst(S("0"), true));
    // Text that is neither of the stored forms falls back to the default, so a damaged setting
    // acts like an absent one.
    EXPECT_TRUE(Dkoleerlingenlijsten::BoolTekst(S("onzin"), true));
    // Writing gives the same texts that reading accepts, so a stored choice survives a round trip.
    EXPECT_EQ(Dkoleerlingenlijsten::BoolTekst(true), S("-1"));
    EXPECT_EQ(Dkoleerlingenlijsten::BoolTekst(false), S("0"));
}

// --- the list of enrolled pupils ---------------------------------------------------------

class DkoleerlingenlijstenTest : public TModuleTest
{
protected:
    DkoleerlingenlijstenTest() : TModuleTest("DkoleerlingenlijstenTest") {}

    // The base class is set up first. The preferred institution is in place before the module is
    // loaded and before a test opens a form.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        LoadModule("artscourses");
    }

    // Closes the forms a test left open before the base class takes down the environment they work
    // in.
    void TearDown() override
    {
        // The open forms are first copied into guarded pointers. Deleting a form can change the
        // manager's own list, and can take other forms with it; a QPointer to such a form becomes
        // null.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        // Deleting a null pointer does nothing, so a form that already went along with another one
        // is not deleted twice.
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        TModuleTest::TearDown();
    }

    // The list from its menu entry, beside the institution list standing on
    // the arts school.
    TDKOIngeschrevenLeerlingenForm* Open()
    {
        // The helper returns a pointer, and the ASSERT macros work only in functions that return
        // void. It therefore reports with EXPECT and returns nullptr, which the tests stop on with
        // ASSERT_NE.
        auto* lijst = OpenFromMenu<TDKOIngeschrevenLeerlingenForm>();
        if (lijst == nullptr)
            return nullptr;
        auto* instellingen = dynamic_cast<TDKOBrowseLeerlingInstellingenForm*>(lijst->GetMasterBrowserForm());
        EXPECT_NE(instellingen, nullptr);
        if (instellingen == nullptr)
            return nullptr;
        EXPECT_EQ(instellingen->Caption(), S("Steekkaart overzicht LL instellingen DKO"));
        // The list is already open at this point. Moving its master to the arts school makes the
        // list ask the pupils of that school.
        EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cKunstacademie));
        return lijst;
    }

    // Gives the LL_ID values in the order of the list, so a comparison also checks the sorting.
    // Reading moves the cursor, and forms that follow the list move with it; a test that needs a
    // certain pupil as the current row must locate that row afterwards.
    static QStringList Leerlingen(TDKOLeerlingenForm* lijst)
    {
        QStringList ids;
        TDataSet& rijen = *lijst->CDSLeerlingen();
        // A closed dataset gives the marker "(dicht)" and an open one without rows gives an empty
        // list. The tests need that difference between not asked yet and nobody found.
        if (!rijen.Active())
            return {S("(dicht)")};
        for (rijen.First(); !rijen.Eof(); rijen.Next())
            ids << rijen.FieldByName(S("LL_ID"))->AsString();
        // The cursor goes back to the first row, not to the row that was current before the call.
        rijen.First();
        return ids;
    }

    // Gives the value of a query parameter as text. Dates come out as yyyy-MM-dd whatever the
    // locale; other values use their own text, so a missing domain reads as "-1".
    static QString Param(TDKOLeerlingenForm* lijst, const char* name)
    {
        const QVariant value = lijst->CDSLeerlingen()->ParamByName(S(name))->Value();
        return value.typeId() == QMetaType::QDate ? value.toDate().toString(Qt::ISODate) : value.toString();
    }
};

TEST_F(DkoleerlingenlijstenTest, TheListOpensBesideTheInstitutionsOnTheNextSchoolYearWithoutStoredChoices)
{
    auto* lijst = Open();
    ASSERT_NE(lijst, nullptr);
    EXPECT_EQ(lijst->Caption(), S("DKO Ingeschreven leerlingen"));
    EXPECT_EQ(lijst->TabCaption(), S("Ingeschreven leerlingen"));
    // The twelve links in their order; "Fiche" is the default.
    QStringList links;
    // Name and form class are joined into one text, so a single comparison covers the order, the
    // names and the targets of the links.
    for (const TQumoFormLink& link : lijst->FormLinks())
        links << link.Name + S("=") + link.FormClassName;
    EXPECT_EQ(links, (QStringList{S("Fiche=TDKOLeerlingFicheForm"), S("Gezin=TDKOLeerlingGezinForm"),
                                  S("Extra adressen=TLeerlingAdresForm"), S("Memo=TLeerlingMemoForm"),
                                  S("Vrije velden=TLeerlingVrijVeldForm"), S("Inschrijvingen=TDKOInuitForm"),
                                  S("Betalingen=TDKOBetalingForm"), S("Huur instrumenten=TDKOLeerlingInstrumentenForm"),
                                  S("Cursussen=TDKOLeerlingCursussenForm"),
                                  S("Cursussen in andere scholen=TDKOVakkenInAndereScholenForm"),
                                  S("Studiebewijzen=TDKOLeerlingStudiebewijzenForm"),
                                  S("Evaluaties=TDKOLeerlingEvaluatieFichesForm")}));
    EXPECT_EQ(lijst->DefaultLink(), S("Fiche"));
    // Without stored choices the last of the three applies: next school year.
    EXPECT_TRUE(lijst->RBVolgendJaar()->isChecked());
    EXPECT_EQ(Param(lijst, "SC_ID"), S("7702"));
    // The work year runs from 1 September 2026, so the next school year begins on 1 September 2027
    // and ends on 30 June 2028.
    EXPECT_EQ(Param(lijst, "BeginDatum"), S("2027-09-01"));
    EXPECT_EQ(Param(lijst, "EindDatum"), S("2028-06-30"));
    EXPECT_EQ(Param(lijst, "DKDO"), S("-1"));
    // Only Mathis is enrolled for it yet; the domain buttons follow the
    // institution's flags.
    EXPECT_EQ(Leerlingen(lijst), QStringList{QString::number(cMathis)});
    // The flags are read from the database instead of being written out here, so the expectation
    // keeps step with the demo data. It is the same DomeinIngericht rule the first tests check
    // with fixed bits.
    const qint64 flags = Value(S("SELECT IS_FLAGS FROM INSTELLING WHERE IS_ID = %1").arg(cKunstacademie)).toLongLong();
    for (int i = 0; i < lijst->DomeinKnoppen().size(); ++i)
        EXPECT_EQ(lijst->DomeinKnoppen().at(i)->isEnabled(), Dkoleerlingenlijsten::DomeinIngericht(flags, i)) << i;

    // Nobody enrolled: the domain buttons are off.
    Dkodemo::ZonderLateInschrijving([this](const QString& sql) { Exec(sql); });
    // The enrolments changed behind the open list. Choosing another period and coming back makes
    // the list run its query again.
    lijst->RBDitJaar()->click();
    lijst->RBVolgendJaar()->click();
    // An empty list and not "(dicht)": the query did run and found nobody.
    EXPECT_EQ(Leerlingen(lijst), QStringList());
    // The flags of the institution are unchanged, so here the empty list alone switches the
    // buttons off.
    for (QToolButton* knop : lijst->DomeinKnoppen())
        EXPECT_FALSE(knop->isEnabled()) << knop->objectName().toStdString();
}

// Goes through this year, the domains and the work date on one open list, so each step starts from
// the state the previous one left.
TEST_F(DkoleerlingenlijstenTest, ThePeriodAndTheDomainButtonsChooseThePupils)
{
    auto* lijst = Open();
    ASSERT_NE(lijst, nullptr);
    lijst->RBDitJaar()->click();
    // The work year, as the session has it.
    EXPECT_EQ(Param(lijst, "BeginDatum"), Adminprefs::StartOfWerkJaar().toString(Qt::ISODate));
    // The line above only proves that list and session agree. The fixed date also catches a
    // session that stands on the wrong work year.
    EXPECT_EQ(Param(lijst, "BeginDatum"), S("2026-09-01"));
    EXPECT_EQ(Param(lijst, "EindDatum"), Adminprefs::EndOfWerkJaar().toString(Qt::ISODate));
    EXPECT_EQ(Leerlingen(lijst).size(), 3);
    for (int leerling : {cElla, cWarre, cMathis})
        EXPECT_TRUE(Leerlingen(lijst).contains(QString::number(leerling))) << leerling;

    // The buttons follow the institution's flags.
    const qint64 flags = Value(S("SELECT IS_FLAGS FROM INSTELLING WHERE IS_ID = %1").arg(cKunstacademie)).toLongLong();
    for (int i = 0; i < lijst->DomeinKnoppen().size(); ++i)
        EXPECT_EQ(lijst->DomeinKnoppen().at(i)->isEnabled(), Dkoleerlingenlijsten::DomeinIngericht(flags, i)) << i;

    // A domain down: the pupils with an option of that domain.
    struct TGeval
    {
        // The index in the order M, W, D, B, O: 0 is music, 2 is dance.
        int Knop;
        QStringList Leerlingen; // by name
    };
    const QString muziek =
        Value(S("SELECT D.P_CODE FROM ADMGROEP JOIN PARMTAB D ON D.P_ID = AG_DKODOMEIN_FKP WHERE AG_ID = 7701")).toString();
    const QString dans =
        Value(S("SELECT D.P_CODE FROM ADMGROEP JOIN PARMTAB D ON D.P_ID = AG_DKODOMEIN_FKP WHERE AG_ID = 7702")).toString();
    // These two checks guard the data of the test: the option groups 7701 and 7702 must carry the
    // domain codes that buttons 0 and 2 stand for, 3 and 2. Otherwise the expected pupils below
    // would mean nothing.
    ASSERT_EQ(muziek, S("3"));
    ASSERT_EQ(dans, S("2"));
    const QString ella = QString::number(cElla), warre = QString::number(cWarre), mathis = QString::number(cMathis);
    for (const TGeval& geval : {TGeval{0, {mathis, ella}}, TGeval{2, {mathis, warre}}}) {
        QToolButton* knop = lijst->DomeinKnoppen().at(geval.Knop);
        // Clicking a disabled button does nothing, so the list would stay unfiltered. The skip
        // leaves the whole test, including the part on the work date.
        if (!knop->isEnabled())
            GTEST_SKIP() << "the demo arts school does not teach " << knop->text().toStdString();
        knop->click();
        // Mathis is expected under both domains because he follows music and dance; Ella and Warre
        // each appear under one.
        EXPECT_EQ(Leerlingen(lijst), geval.Leerlingen) << geval.Knop;
        // The second click releases the button. If music stayed down, it would still win from
        // dance by the order of the domain code.
        knop->click();
    }
    // After the last release no domain may linger in the query.
    EXPECT_EQ(Param(lijst, "DKDO"), S("-1"));

    // On the work date.
    lijst->RBOpWerkdatum()->click();
    // Both dates are the work date, 17 December 2026: the one-day period of DitJaarOfWerkdatum.
    EXPECT_EQ(Param(lijst, "BeginDatum"), S("2026-12-17"));
    EXPECT_EQ(Param(lijst, "EindDatum"), S("2026-12-17"));
    EXPECT_EQ(Leerlingen(lijst).size(), 3);
    // Before Mathis's enrolment of October.
    Exec(S("UPDATE INUIT SET IU_DATUMINSCHRIJVING = '2026-12-18' WHERE IU_ID = 28701"));
    // Mathis's enrolment now starts on 18 December, one day after the work date. Switching to the
    // year and back runs the query again with that change.
    lijst->RBDitJaar()->click();
    lijst->RBOpWerkdatum()->click();
    // He drops out on the work date. The other two stay in the order of their names, Broeck before
    // Vermeulen.
    EXPECT_EQ(Leerlingen(lijst), (QStringList{QString::number(cWarre), QString::number(cElla)}));
}

// The pupil file is opened once and must then move along with the list, without a second double
// click.
TEST_F(DkoleerlingenlijstenTest, APupilRowOpensThePupilFileWhichFollowsTheList)
{
    auto* lijst = Open();
    ASSERT_NE(lijst, nullptr);
    lijst->RBDitJaar()->click();
    ASSERT_TRUE(lijst->CDSLeerlingen()->Locate(S("LL_ID"), cElla));
    // The signal is sent straight from the grid, with the row located above as the current one. It
    // opens the default link, "Fiche".
    emit lijst->DBGBrowse()->doubleClicked(lijst->DBGBrowse()->currentIndex());
    TDKOLeerlingFicheForm* fiche = nullptr;
    // The double click returns no form, so the pupil file is looked up among the open forms by its
    // class.
    for (TQumoForm* form : FormManager().OpenForms())
        if (auto* gevonden = dynamic_cast<TDKOLeerlingFicheForm*>(form))
            fiche = gevonden;
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->CDSLeerling()->FieldByName(S("LL_ID"))->AsInteger(), cElla);
    // The file knows the school of the list.
    EXPECT_EQ(fiche->SchoolID().toInt(), cKunstacademie);
    // Only the cursor of the list moves here; the next check shows that the file that is already
    // open takes over the new pupil.
    ASSERT_TRUE(lijst->CDSLeerlingen()->Locate(S("LL_ID"), cWarre));
    EXPECT_EQ(fiche->CDSLeerling()->FieldByName(S("LL_ID"))->AsInteger(), cWarre);
}

TEST_F(DkoleerlingenlijstenTest, ThePrintListsTheConsentOfThePupilsWithTheCommonParameters)
{
    auto* lijst = Open();
    ASSERT_NE(lijst, nullptr);
    lijst->RBDitJaar()->click();
    // The print parameters describe the current row, so Ella is located before the export.
    // Leerlingen() is not called in between, as it would put the cursor back on the first row.
    ASSERT_TRUE(lijst->CDSLeerlingen()->Locate(S("LL_ID"), cElla));
    QStringList params;
    // The hook receives the complete parameter list during ReportExport. It captures params by
    // reference, so params must stay alive until the export is done.
    lijst->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("toestemming.pdf"));
    lijst->ReportExport(S("Overzicht leerlingen toestemming publicatie beeldmateriaal"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    // Ella gave her consent (bit 15 of her enrolment), Warre did not.
    for (const char* verwacht : {"Toestemming publicatie beeldmateriaal", "Vermeulen", "2600001", "Ja", "Neen"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    // IU_ID is the enrolment of the current pupil and KL_ID=-1 stands for no class, since this
    // list does not hang under a class. The dates are passed as dd/MM/yyyy, unlike the ISO text
    // that Param() gives.
    for (const QString& param : {S("IS_ID=%1").arg(cKunstacademie), S("SC_ID=%1").arg(cKunstacademie),
                                 S("LL_ID=%1").arg(cElla), S("IU_ID=14001"), S("KL_ID=-1"),
                                 S("BeginDatum=01/09/2026"),
                                 S("EindDatum=%1").arg(Adminprefs::EndOfWerkJaar().toString(S("dd/MM/yyyy")))})
        EXPECT_TRUE(params.contains(param)) << param.toStdString() << " in " << params.join(u'|').toStdString();
}

// Runs in three steps: old settings are written, a list is opened that must take them over, and
// then a new choice is saved and read back from the file.
TEST_F(DkoleerlingenlijstenTest, TheChoiceIsKeptBelowTheScreensSectionAndAnOldOneTakenOver)
{
    // The section is named after the form class, so each screen keeps its own choices.
    const QString vorige = TDKOIngeschrevenLeerlingenForm::StaticClassName() + S(".Vorige");
    {
        // An older version kept the choices in the bare section.
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        ini.WriteString(S("Vorige"), S("IngeschrevenDitJaar"), S("-1"));
        ini.WriteString(S("Vorige"), S("IngeschrevenOpWerkdatum"), S("0"));
        ini.WriteString(S("Vorige"), S("IngeschrevenVolgendJaar"), S("0"));
        // TMemIniFile holds its changes in memory. Without UpdateFile the list would not find them
        // in the file.
        ini.UpdateFile();
    }
    auto* lijst = Open();
    ASSERT_NE(lijst, nullptr);
    // Without the old choice the list would start on next school year, so this button shows that
    // the bare section was read.
    EXPECT_TRUE(lijst->RBDitJaar()->isChecked());
    EXPECT_EQ(Param(lijst, "BeginDatum"), S("2026-09-01"));
    EXPECT_EQ(lijst->CDSLeerlingen()->RecordCount(), 3);
    {
        // A new object reads the file afresh and so sees what the list itself has written.
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        EXPECT_FALSE(ini.ValueExists(S("Vorige"), S("IngeschrevenDitJaar"))) << "moved, not copied";
        EXPECT_EQ(ini.ReadString(vorige, S("IngeschrevenDitJaar"), QString()), S("-1"));
    }

    // The choice of the user is what the next list starts with.
    lijst->RBOpWerkdatum()->click();
    // The click alone does not have to reach the file; the choice is saved here explicitly, before
    // the file is read again.
    lijst->SaveFormSettings();
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    // The three keys together describe one group of radio buttons: exactly one holds -1 and the
    // others 0. The key of the earlier choice must therefore be rewritten too.
    EXPECT_EQ(ini.ReadString(vorige, S("IngeschrevenDitJaar"), QString()), S("0"));
    EXPECT_EQ(ini.ReadString(vorige, S("IngeschrevenOpWerkdatum"), QString()), S("-1"));
    EXPECT_EQ(ini.ReadString(vorige, S("IngeschrevenVolgendJaar"), QString()), S("0"));
}


// --- the lists by a code of the option ----------------------------------------------------

class DkoleerlingenpercodeTest : public DkoleerlingenlijstenTest
{
protected:
    // Opens any of these lists from its menu entry and puts the institution list at the head of
    // its chain on the arts school. Callers must still check the result for nullptr.
    template <class T>
    T* OpenLijst()
    {
        auto* lijst = OpenFromMenu<T>();
        if (lijst == nullptr)
            return nullptr;
        // The institution list at the top of the chain, on the arts school.
        TQumoForm* boven = lijst->GetMasterBrowserForm();
        // A list by code can stand directly beside the institution list, while a list by class,
        // subject or teacher has a structure list in between. Climbing until the right class is
        // found handles both; the loop ends with nullptr if there is none.
        while (boven != nullptr && dynamic_cast<TDKOBrowseLeerlingInstellingenForm*>(boven) == nullptr)
            boven = boven->GetMasterBrowserForm();
        auto* instellingen = dynamic_cast<TDKOBrowseLeerlingInstellingenForm*>(boven);
        EXPECT_NE(instellingen, nullptr);
        if (instellingen != nullptr)
            EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cKunstacademie));
        return lijst;
    }

    // The ids a look-up offers (its list as filtered).
    static QStringList Aanbod(TQumoLookupEdit* edit)
    {
        // Walks the look-up's own dataset, so the result shows what the user can choose, in that
        // order. The cursor ends on the first row again.
        QStringList ids;
        TDataSet* lijst = edit->LookupDataSet();
        for (lijst->First(); !lijst->Eof(); lijst->Next())
            ids << lijst->FieldByName(S("P_ID"))->AsString();
        return ids;
    }
};

// The list needs two codes, and both must be chosen before the query runs. The test therefore
// fills them in one at a time.
TEST_F(DkoleerlingenpercodeTest, PupilsPerYearOpenOnlyWithAYearAndAGradeValidOnTheWorkDate)
{
    auto* lijst = OpenLijst<TDKOBrowseLeerlingenPerLeerjaarForm>();
    ASSERT_NE(lijst, nullptr);
    EXPECT_EQ(lijst->Caption(), S("DKO Leerlingen per leerjaar"));
    // Years with a number above 0, grades valid on the work date.
    EXPECT_EQ(Aanbod(lijst->Lookup("LeerjaarID")), (QStringList{S("7721"), S("7722"), S("7723"), S("7724")}));
    EXPECT_EQ(Aanbod(lijst->Lookup("GraadID")), (QStringList{S("7711"), S("7712"), S("7713")}));
    EXPECT_EQ(Leerlingen(lijst), QStringList{S("(dicht)")});

    lijst->Lookup("LeerjaarID")->SetLookupID(7721);
    EXPECT_EQ(Leerlingen(lijst), QStringList{S("(dicht)")}) << "no grade yet";
    lijst->Lookup("GraadID")->SetLookupID(7712);
    // With year 7721 and grade 7712 both known the list opens by itself, without a separate
    // command.
    EXPECT_EQ(Leerlingen(lijst), (QStringList{QString::number(cMathis), QString::number(cElla)}));
    EXPECT_EQ(Param(lijst, "LeerjaarID"), S("7721"));
    EXPECT_EQ(Param(lijst, "GraadID"), S("7712"));
    EXPECT_EQ(Param(lijst, "DKDO"), S("-1"));
    EXPECT_EQ(lijst->findChild<QLabel*>(S("LBGraad"))->text(), S("Tweede graad"));
    lijst->Lookup("GraadID")->SetLookupID(7711);
    // The list stays open but is empty: nobody has year 7721 together with grade 7711. A closed
    // list would have given "(dicht)".
    EXPECT_EQ(Leerlingen(lijst), QStringList());

    QStringList params;
    lijst->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    // The choice of the work date must come back in the print as opwerkdatum=-1, the stored text
    // for true.
    lijst->RBOpWerkdatum()->click();
    EXPECT_EQ(Param(lijst, "BeginDatum"), S("2026-12-17"));
    // The list has no layout of its own: the print is the list itself.
    QTemporaryDir dir;
    lijst->ReportExport(QString(), S("PDF"), dir.filePath(S("lijst.pdf")), false);
    // The comparison is case sensitive, so the parameters are spelled here exactly as they are
    // passed: graadid and opwerkdatum in lower case, LeerjaarID and KL_ID not.
    for (const char* param : {"graadid=7711", "opwerkdatum=-1", "LeerjaarID=7721", "KL_ID=-1"})
        EXPECT_TRUE(params.contains(S(param))) << param << " in " << params.join(u'|').toStdString();
}

TEST_F(DkoleerlingenpercodeTest, AStoredYearThatIsGoneLeavesTheYearEmptyAndTheListUnopened)
{
    {
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        const QString vorige = TDKOBrowseLeerlingenPerLeerjaarForm::StaticClassName() + S(".Vorige");
        ini.WriteString(vorige, S("SituatieDitJaar"), S("-1"));
        // No year in the look-up has this id; the offer holds 7721 to 7724.
        ini.WriteInteger(vorige, S("Leerjaar"), 99999);
        ini.WriteInteger(vorige, S("Graad"), 7712);
        ini.UpdateFile();
    }
    auto* lijst = OpenLijst<TDKOBrowseLeerlingenPerLeerjaarForm>();
    ASSERT_NE(lijst, nullptr);
    // -1 means that nothing is chosen. The unknown year is dropped, while the grade stored next to
    // it remains valid and is kept.
    EXPECT_EQ(lijst->GekozenID("LeerjaarID"), -1);
    EXPECT_EQ(lijst->GekozenID("GraadID"), 7712);
    // One code of the two is not enough, so the list waits instead of asking with an unknown year.
    EXPECT_EQ(Leerlingen(lijst), QStringList{S("(dicht)")});
    // A stored year that exists is taken with its grade.
    lijst->Lookup("LeerjaarID")->SetLookupID(7721);
    lijst->SaveFormSettings();
    // The first list has to go before the second is opened, so that the choices of the new one
    // come from the saved settings.
    delete lijst;
    auto* weer = OpenLijst<TDKOBrowseLeerlingenPerLeerjaarForm>();
    ASSERT_NE(weer, nullptr);
    EXPECT_EQ(weer->GekozenID("LeerjaarID"), 7721);
    // With both stored codes valid the list opens at once, without a choice by the user.
    EXPECT_EQ(Leerlingen(weer), (QStringList{QString::number(cMathis), QString::number(cElla)}));
}

// The three lists work the same way on a different code, so one table drives them through the base
// class: closed at first, filled after the choice, then printed.
TEST_F(DkoleerlingenpercodeTest, EachListByACodeListsThePupilsWithAnOptionOfThatCode)
{
    struct TGeval
    {
        const char* Naam;
        // Each case opens another form class. The function hides that type and gives the common
        // base, which is enough for the checks below.
        std::function<TDKOLeerlingenPerCodeForm*()> Open;
        const char* Param;
        qint64 Code;
        QStringList Leerlingen;
        const char* Rapport; // the print, checked by its title
    };
    const QString ella = QString::number(cElla), warre = QString::number(cWarre), mathis = QString::number(cMathis);
    const QList<TGeval> gevallen{
        {"graad", [this] { return OpenLijst<TDKOBrowseLeerlingenPerGraadForm>(); }, "GraadID", 7711, {warre, mathis},
         "Overzicht leerlingen graad"},
        {"sectie", [this] { return OpenLijst<TDKOBrowseLeerlingenPerSectieForm>(); }, "SectieID", 7731,
         {warre, ella, mathis}, "Overzicht leerlingen sectie"},
        {"optie", [this] { return OpenLijst<TDKOBrowseLeerlingenPerOptieForm>(); }, "OptieID", 7741, {ella, mathis},
         "Overzicht leerlingen optie"},
    };
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.Naam);
        TDKOLeerlingenPerCodeForm* lijst = geval.Open();
        ASSERT_NE(lijst, nullptr);
        EXPECT_EQ(Leerlingen(lijst), QStringList{S("(dicht)")});
        lijst->Lookup(geval.Param)->SetLookupID(geval.Code);
        QStringList gevonden = Leerlingen(lijst);
        QStringList verwacht = geval.Leerlingen;
        // Both sides are sorted as text, so this test checks which pupils are listed and not in
        // what order.
        gevonden.sort();
        verwacht.sort();
        EXPECT_EQ(gevonden, verwacht);
        EXPECT_EQ(Param(lijst, geval.Param), QString::number(geval.Code));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(S("lijst.pdf"));
        lijst->ReportExport(S(geval.Rapport), S("PDF"), pdf, false);
        const QString tekst = Pdftext::Text(pdf);
        EXPECT_TRUE(tekst.contains(S(geval.Rapport))) << tekst.toStdString();
        // The print must also hold a pupil and not just its title: Vermeulen (Ella) where she is
        // expected, otherwise Broeck (Warre), as in the list by grade.
        EXPECT_TRUE(tekst.contains(geval.Leerlingen.contains(ella) ? S("Vermeulen") : S("Broeck"))) << tekst.toStdString();
        // The master goes as well, so the next case starts with an institution list of its own.
        // Nothing may use lijst after this line.
        delete lijst->GetMasterBrowserForm();
    }
}


// --- the lists under a structure list, and those of the school ---------------------------

TEST_F(DkoleerlingenpercodeTest, OnTheDemoTheClassSubjectAndTeacherListsShowTheirPupils)
{
    // The demo as it stands: Ella's piano line in the Saturday class, both
    // subjects, and Warre's dance teacher under contract at the arts school.
    // As they open, the first class (BEELD-1) and the first subject (general
    // music culture) show Mathis, his workshop and his exemption.
    auto* perKlas = OpenLijst<TDKOLeerlingenPerKlasForm>();
    ASSERT_NE(perKlas, nullptr);
    TDataSet* klassen = dynamic_cast<TQumoDBForm*>(perKlas->GetMasterBrowserForm())->MainDataSet();
    EXPECT_EQ(klassen->FieldByName(S("KL_CODE"))->AsString(), S("BEELD-1"));
    EXPECT_EQ(Leerlingen(perKlas), QStringList{QString::number(cMathis)});
    // Moving the row of the class list is enough: the pupil list asks again for the class that is
    // now current.
    ASSERT_TRUE(klassen->Locate(S("KL_CODE"), S("PIA-ZA")));
    EXPECT_EQ(Leerlingen(perKlas), QStringList{QString::number(cElla)});

    auto* perVak = OpenLijst<TDKOBrowseLeerlingenPerVakForm>();
    ASSERT_NE(perVak, nullptr);
    TDataSet* vakken = dynamic_cast<TQumoDBForm*>(perVak->GetMasterBrowserForm())->MainDataSet();
    EXPECT_EQ(vakken->FieldByName(S("IV_CODE"))->AsString(), S("ALGMUZ"));
    EXPECT_EQ(Leerlingen(perVak), QStringList{QString::number(cMathis)});
    // The subjects are located out of their order in the list, so each result must come from the
    // current row and not from what was shown before.
    ASSERT_TRUE(vakken->Locate(S("IV_CODE"), S("DANST")));
    EXPECT_EQ(Leerlingen(perVak), QStringList{QString::number(cWarre)});
    ASSERT_TRUE(vakken->Locate(S("IV_CODE"), S("PIANO")));
    EXPECT_EQ(Leerlingen(perVak), QStringList{QString::number(cElla)});

    auto* perLeerkracht = OpenLijst<TDKOBrowseLeerlingPerLeerkrachtForm>();
    ASSERT_NE(perLeerkracht, nullptr);
    TDataSet* leerkrachten = dynamic_cast<TQumoDBForm*>(perLeerkracht->GetMasterBrowserForm())->MainDataSet();
    // Warre's dance teacher and Sofie Martens (Mathis's workshop and Ella's
    // piano), both under contract.
    ASSERT_EQ(leerkrachten->RecordCount(), 2);
    ASSERT_TRUE(leerkrachten->Locate(S("PS_ID"), 4));
    EXPECT_EQ(Leerlingen(perLeerkracht), QStringList{QString::number(cWarre)});
    ASSERT_TRUE(leerkrachten->Locate(S("PS_ID"), 3));
    EXPECT_EQ(Leerlingen(perLeerkracht), (QStringList{QString::number(cMathis), QString::number(cElla)}));

    // The exempted pupils of the work year, and on the work date.
    auto* vrijstellingen = OpenLijst<TDKOBrowseLeerlingenMetVrijstellingenForm>();
    ASSERT_NE(vrijstellingen, nullptr);
    EXPECT_EQ(Leerlingen(vrijstellingen), QStringList{QString::number(cMathis)});
    // Mathis's exemption falls in the work year and also covers the work date, so the narrower
    // period may not lose him.
    vrijstellingen->RBIngeschrevenOpWerkdatum()->click();
    EXPECT_EQ(Leerlingen(vrijstellingen), QStringList{QString::number(cMathis)});
}

// Adds a known structure of classes, subjects and teachers on top of the demo, so these tests can
// rely on fixed keys such as class 12501 and 12502.
class DkoleerlingenperstructuurTest : public DkoleerlingenpercodeTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the statements below need its database. If loading
        // the script fails, the ASSERT ends the set-up and Google Test does not run the test
        // itself.
        DkoleerlingenpercodeTest::SetUp();
        // The classes, subjects and teachers of the arts school; Ella's piano
        // line in class PIA-2A, Warre's dance line exempted.
        ASSERT_TRUE(Dkofixture::Laad("dko_structuur.sql", [this](const QString& sql) { Exec(sql); }));
        Exec(S("UPDATE DKOLOOPBAAN SET DKB_KLAS_FK = 12501 WHERE DKB_ID = 14001"));
        // Warre's line gets both a class and an exemption, so he appears in the list of class
        // 12502 and in the list of exemptions.
        Exec(S("UPDATE DKOLOOPBAAN SET DKB_KLAS_FK = 12502, DKB_VRIJSTELLING_FKP = 7772 WHERE DKB_ID = 14002"));
    }

    // The link's list on the row of that key of the structure list.
    template <class T>
    T* OpenVanuit(TQumoDBForm* structuur, const char* key, int id, const char* link)
    {
        // EXPECT reports the missing form but does not stop, so the check below it returns before
        // the pointer is used.
        EXPECT_NE(structuur, nullptr);
        if (structuur == nullptr)
            return nullptr;
        // The link opens for the current row, so the row has to be located first.
        EXPECT_TRUE(structuur->MainDataSet()->Locate(S(key), id)) << key << "=" << id;
        // OpenFormLink gives a general form. The cast yields nullptr when the link opened another
        // class than expected, which the next check reports with the name of the link.
        auto* lijst = dynamic_cast<T*>(structuur->OpenFormLink(S(link)));
        EXPECT_NE(lijst, nullptr) << link;
        return lijst;
    }
};

TEST_F(DkoleerlingenperstructuurTest, TheClassAndSubjectListsShowThePupilsOfTheirCourseLines)
{
    // From its menu entry, beside the class list; the class list's link
    // opens the same list.
    auto* perKlas = OpenLijst<TDKOLeerlingenPerKlasForm>();
    ASSERT_NE(perKlas, nullptr);
    auto* klassen = dynamic_cast<TDKOBrowseKlassenForm*>(perKlas->GetMasterBrowserForm());
    ASSERT_NE(klassen, nullptr);
    ASSERT_TRUE(klassen->MainDataSet()->Locate(S("KL_ID"), 12501));
    EXPECT_EQ(perKlas->Caption(), S("DKO leerlingen per klas"));
    EXPECT_EQ(Leerlingen(perKlas), QStringList{QString::number(cElla)});
    EXPECT_EQ(Param(perKlas, "KL_ID"), S("12501"));
    EXPECT_EQ(Param(perKlas, "BeginDatum"), S("2026-09-01"));
    // The dance class on the work date.
    ASSERT_TRUE(klassen->MainDataSet()->Locate(S("KL_ID"), 12502));
    // The pupil list was opened on the other class and changes from Ella to Warre because its
    // master moved.
    EXPECT_EQ(Leerlingen(perKlas), QStringList{QString::number(cWarre)});
    perKlas->RBIngeschrevenOpWerkdatum()->click();
    EXPECT_EQ(Param(perKlas, "EindDatum"), S("2026-12-17"));
    EXPECT_EQ(Leerlingen(perKlas), QStringList{QString::number(cWarre)});
    QStringList params;
    perKlas->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("klas.pdf"));
    perKlas->ReportExport(S("Overzicht van leerlingen in klas"), S("PDF"), pdf, false);
    EXPECT_TRUE(Pdftext::Text(pdf).contains(S("Overzicht van leerlingen in klas")));
    EXPECT_TRUE(Pdftext::Text(pdf).contains(S("Broeck"))) << Pdftext::Text(pdf).toStdString();
    EXPECT_TRUE(params.contains(S("KL_ID=12502"))) << params.join(u'|').toStdString();
    // Lists without a class pass KL_ID=-1. Here the real class must take its place and not stand
    // beside it, as two values for one name would contradict each other.
    EXPECT_FALSE(params.contains(S("KL_ID=-1")));

    // The helper moves the class list back from 12502 to 12501 before it opens the link, so Ella
    // is expected again.
    auto* vanLink = OpenVanuit<TDKOLeerlingenPerKlasForm>(klassen, "KL_ID", 12501, "Leerlingen per klas");
    ASSERT_NE(vanLink, nullptr);
    EXPECT_EQ(Leerlingen(vanLink), QStringList{QString::number(cElla)});

    auto* perVak = OpenLijst<TDKOBrowseLeerlingenPerVakForm>();
    ASSERT_NE(perVak, nullptr);
    auto* vakken = dynamic_cast<TDKOBrowseVakkenForm*>(perVak->GetMasterBrowserForm());
    ASSERT_NE(vakken, nullptr);
    ASSERT_TRUE(vakken->MainDataSet()->Locate(S("IV_ID"), 7701));
    ASSERT_NE(perVak, nullptr);
    EXPECT_EQ(Leerlingen(perVak), QStringList{QString::number(cElla)});
    EXPECT_EQ(Param(perVak, "IV_ID"), S("7701"));
}

// The teacher's key comes from the list right above, the school from the institution list one step
// higher. Both must reach the query, or pupils of the teacher at other schools could be mixed in.
TEST_F(DkoleerlingenperstructuurTest, TheTeacherListAsksThePupilsOfTheSchoolOfItsChain)
{
    auto* lijst = OpenLijst<TDKOBrowseLeerlingPerLeerkrachtForm>();
    ASSERT_NE(lijst, nullptr);
    auto* leerkrachten = dynamic_cast<TDKOBrowseLeerkrachtenInJaarForm*>(lijst->GetMasterBrowserForm());
    ASSERT_NE(leerkrachten, nullptr);
    ASSERT_TRUE(leerkrachten->MainDataSet()->Locate(S("PS_ID"), 3));
    EXPECT_EQ(Param(lijst, "SC_ID"), S("7702"));
    EXPECT_EQ(Param(lijst, "PS_ID"), S("3"));
    // Ella's piano and Mathis's workshop.
    EXPECT_EQ(Leerlingen(lijst), (QStringList{QString::number(cMathis), QString::number(cElla)}));
    // Only the teacher changes here; the school further up the chain stays the same.
    ASSERT_TRUE(leerkrachten->MainDataSet()->Locate(S("PS_ID"), 4));
    EXPECT_EQ(Leerlingen(lijst), QStringList{QString::number(cWarre)});
}

TEST_F(DkoleerlingenperstructuurTest, ExemptionsAndFormerPupilsOfTheSchool)
{
    auto* vrijstellingen = OpenLijst<TDKOBrowseLeerlingenMetVrijstellingenForm>();
    ASSERT_NE(vrijstellingen, nullptr);
    // Mathis's general music culture on an attest, Warre's dance.
    EXPECT_EQ(Leerlingen(vrijstellingen), (QStringList{QString::number(cMathis), QString::number(cWarre)}));
    QStringList params;
    vrijstellingen->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    vrijstellingen->ReportExport(S("Overzicht leerlingen met vrijstellingen"), S("PDF"), dir.filePath(S("v.pdf")),
                                 false);
    // OpWerkDatum=0 says the list covers the year, and DKB_VAN is then the first day of that work
    // year.
    for (const char* param : {"OpWerkDatum=0", "DKB_VAN=01/09/2026", "IS_ID=7702"})
        EXPECT_TRUE(params.contains(S(param))) << param << " in " << params.join(u'|').toStdString();

    // Ella left the year before and came back; pupil 15 left for good, as
    // Ines did after the old decree's 2016.
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, "
           "IU_STAMBOEKNUMMER, IU_FLAGS) VALUES (12591, %1, 7702, '2025-09-01', '2026-06-30', '2500001', 0), "
           "(12592, 15, 7702, '2024-09-01', '2025-06-30', '2400007', 0)").arg(cElla));
    // Opened after the inserts, so its first query already sees the added enrolments.
    auto* oud = OpenLijst<TDKOOudLeerlingenForm>();
    ASSERT_NE(oud, nullptr);
    EXPECT_EQ(oud->Caption(), S("DKO Oud-leerlingen"));
    // The limit is the first day of the work year: former pupils are judged against that date.
    EXPECT_EQ(Param(oud, "LaatsteDatum"), S("2026-09-01"));
    // Ella has an enrolment that ended on 30 June 2026 but is enrolled again, so she is not a
    // former pupil. One closed enrolment is not enough to be listed.
    EXPECT_EQ(Leerlingen(oud), (QStringList{S("15"), S("97403")}));
}


// The exemptions list normally finds its school by way of its masters. Here its master has a pupil
// but no school, which must lead to a message and not to a query without a school.
TEST_F(DkoleerlingenperstructuurTest, WithoutASchoolInTheMastersTheExemptionsListWarnsAndStaysClosed)
{
    // The pupil file opened on its own knows no school.
    auto* fiche = dynamic_cast<TDKOLeerlingFicheForm*>(
        Mgrdock::NewQumoForm(nullptr, TDKOLeerlingFicheForm::StaticClassName()));
    ASSERT_NE(fiche, nullptr);
    // The file does get a valid pupil, so the school is the one thing missing.
    fiche->CDSLeerling()->RefreshParam(S("LL_ID"), cWarre);
    // Starts with an empty record of dialogs, so the comparison below sees just the message of the
    // list being opened.
    FDialogs.Clear();
    auto* lijst = dynamic_cast<TDKOBrowseLeerlingenMetVrijstellingenForm*>(
        Mgrdock::NewQumoForm(nullptr, TDKOBrowseLeerlingenMetVrijstellingenForm::StaticClassName(), fiche->DSLeerling()));
    ASSERT_NE(lijst, nullptr);
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Kon de school niet bepalen")});
    // The list stays closed and not merely empty, so nobody can take it for a school without
    // exemptions.
    EXPECT_EQ(Leerlingen(lijst), QStringList{S("(dicht)")});
    FDialogs.Clear();
    // The list was opened on the data source of the pupil file, so it goes first and the file
    // after it.
    delete lijst;
    delete fiche;
}

} // namespace
