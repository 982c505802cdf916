// The two ways into the applicant file on the demo school (the search for a
// person and the selection list of Scholengroep Zonnedal), the details of a
// file (diplomas, work experience, follow-up notes) and the six prints,
// checked by their text.

#include "Frmsollicitantdetails.h"
#include "Frmsollicitanten.h"
#include "Frmzoeksollicitanten.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "Qtprint.h"
#include "Typing.h"
#include "Zoekcriteria.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Admtypescodes.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Mainform.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Keys (PS_ID) of two persons of the demo school: Lies Claes and Sofie Martens. The expected
// results below are written in terms of them.
constexpr int cLies = 6;
constexpr int cSofie = 3;

// Fixture for the applicants' screens. Tests open a form from the menu or through a link on
// another form, drive it by its actions and edit fields, then read its datasets, the database or
// the dialogs that appeared.
class ZoeksollicitantenTest : public TModuleTest
{
protected:
    ZoeksollicitantenTest() : TModuleTest("ZoeksollicitantenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The links tested below also lead to TDienstVerbandForm and TPersoneelIDCardForm, which
        // are not among the screens that the applicants module registers, so more than that one
        // module is loaded.
        LoadModule("staffadmin");
        LoadModule("badges");
        LoadModule("applicants");
    }

    // Collects the person keys of a dataset; one that is not open gives an empty list. A person
    // with two applications appears twice. The loop leaves the cursor at the end, so a test must
    // Locate again before it reads fields of a row.
    static QList<int> Ids(TDataSet* ds)
    {
        QList<int> ids;
        if (ds->Active())
            for (ds->First(); !ds->Eof(); ds->Next())
                ids << ds->FieldByName(S("PS_ID"))->AsInteger();
        // Sorted so that the expected lists do not depend on the row order of the query.
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // Exports a report of the form to PDF and returns its text. When no file was written the
    // result is empty, so a contains() check on it fails instead of reading a missing file.
    QString Afdruk(TQumoForm* form, const char* rapport)
    {
        // The counter gives each print its own name (1.pdf, 2.pdf), so a failed export cannot be
        // mistaken for the result of an earlier one.
        const QString file = FDir.filePath(S("%1.pdf").arg(++FAfdrukken));
        Qumodlg::RunAction([&] { form->ReportExport(S(rapport), S("PDF"), file, false); });
        return QFileInfo::exists(file) ? Pdftext::Text(file) : QString();
    }

    // Follows a named link of the form and returns the opened screen as T. The result is null when
    // nothing opened or when the screen is of another class, so callers assert on it before use.
    template <class T>
    T* Link(TQumoDBForm* form, const char* link)
    {
        TQumoForm* geopend = nullptr;
        Qumodlg::RunAction([&] { geopend = form->OpenFormLink(S(link)); });
        auto* scherm = dynamic_cast<T*>(geopend);
        // EXPECT instead of ASSERT, because ASSERT cannot be used in a function that returns a
        // value. The texts of the dialogs are added since they usually tell why a screen did not
        // open.
        EXPECT_NE(scherm, nullptr) << link << FDialogs.Texts().join(u'|').toStdString();
        return scherm;
    }

    // The selection list fetched as it opens, on the row of the person.
    TZoekSollicitantenForm* Lijst(int psID = -1)
    {
        auto* lijst = OpenFromMenu<TZoekSollicitantenForm>();
        if (!lijst)
            return nullptr;
        Trigger(lijst, "AOphalen");
        // With the default of -1 the cursor stays where the fetch left it. A person who is not in
        // the list fails the test here, but the list is still returned.
        if (psID >= 0)
            EXPECT_TRUE(lijst->CDSLijst()->Locate(S("PS_ID"), psID));
        return lijst;
    }

    // GoogleTest builds a new fixture object for each test, so the folder and the counter start
    // afresh and the prints are removed with the folder.
    QTemporaryDir FDir;
    int FAfdrukken = 0;
};

TEST_F(ZoeksollicitantenTest, BothMenuEntriesOpenUnderTheGoverningBodies)
{
    auto* zoek = OpenFromMenu<TNieuweSollicitantForm>();
    ASSERT_NE(zoek, nullptr);
    // The browser of governing bodies is the master of both screens, although it has no menu path
    // itself; opening either entry must bring it along.
    auto* lichamen = dynamic_cast<TSollicitantenBrowseIMForm*>(zoek->GetMasterBrowserForm());
    ASSERT_NE(lichamen, nullptr);
    EXPECT_EQ(lichamen->CDSIMOverzicht()->FieldByName(S("IM_NAAMOFFICIEEL"))->AsString(), S("Scholengroep Zonnedal vzw"));
    auto* lijst = OpenFromMenu<TZoekSollicitantenForm>();
    ASSERT_NE(lijst, nullptr);
    EXPECT_NE(dynamic_cast<TSollicitantenBrowseIMForm*>(lijst->GetMasterBrowserForm()), nullptr);
    // The demo school's work date. New diplomas and work experience take this same date as their
    // default in the tests below.
    EXPECT_EQ(lijst->DEWerkdatum()->date(), QDate(2026, 12, 17));
    // Opened on a governing body alone, the file misses its person.
    for (const char* klasse : {"TNieuweSollicitantForm", "TZoekSollicitantenForm", "TSollicitantenFicheForm"}) {
        // Cleared in each round, so that the texts compared below come from this class alone.
        FDialogs.Clear();
        TQumoForm* form = nullptr;
        // Creates the form directly on the governing body's data source, bypassing the menu and
        // the links. The search and the selection list need no more than that, whereas the file
        // also needs a person and has to say so.
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoForm(nullptr, S(klasse), lichamen->MainDataSource()); });
        if (QLatin1String(klasse) == QLatin1String("TSollicitantenFicheForm"))
            EXPECT_EQ(FDialogs.Texts(), QStringList{S("Geen Personeel-ID gevonden")}) << klasse;
        else
            EXPECT_NE(form, nullptr) << klasse;
    }
}

TEST_F(ZoeksollicitantenTest, TheSearchFindsPersonsByTheirNamesAndBirthDate)
{
    auto* zoek = OpenFromMenu<TNieuweSollicitantForm>();
    ASSERT_NE(zoek, nullptr);
    // Without a criterion there is nothing to search for, so the action starts disabled; each case
    // below fills in at least one criterion, which must enable it.
    EXPECT_FALSE(zoek->ASearch()->isEnabled());
    struct TGeval
    {
        const char* Naam;
        const char* Voornaam;
        bool Volledig;
        bool KlinktAls;
        const char* Geboren;
        QList<int> Gevonden;
    };
    // Martins is a deliberate misspelling: the person found is Martens. The expected code comes
    // from the same function, so the test does not fix the code itself.
    const QString soundex = QString::number(Admtypes::GetSoundEx(S("Martins")));
    // Whole word compares the complete name: acker finds person 1 as a part of Van Acker but not
    // as a whole word. The last case combines a matching name with a birth date one day off, which
    // proves that the criteria are joined by "and".
    for (const TGeval& c : {
             // capitals, blanks and accents: the sort key is contained
             TGeval{"  vAN  ácker ", "", false, false, "", {1}},
             TGeval{"acker", "", false, false, "", {1}},
             TGeval{"acker", "", true, false, "", {}},
             TGeval{"Van Acker", "", true, false, "", {1}},
             TGeval{"Martins", "", false, true, "", {cSofie}},
             TGeval{"", "LIES", false, false, "", {cLies}},
             TGeval{"", "", false, false, "17/12/1984", {cLies}},
             TGeval{"claes", "", false, false, "18/12/1984", {}},
         }) {
        SCOPED_TRACE(c.Naam);
        // Every round sets both boxes and all three texts, also when empty, so nothing of the
        // previous case is left in the search.
        zoek->CBWholeWord()->setChecked(c.Volledig);
        zoek->CBSoundEx()->setChecked(c.KlinktAls);
        Typing::Type(zoek->ENaam(), S(c.Naam));
        Typing::Type(zoek->EVoornaam(), S(c.Voornaam));
        Typing::Type(zoek->Geboorte()->DEGeboorte(), S(c.Geboren));
        ASSERT_TRUE(zoek->ASearch()->isEnabled());
        zoek->ASearch()->trigger();
        QList<int> gevonden = Ids(zoek->CDSSearch());
        // The expected lists speak of persons 1 to 6. Matches with a higher key are dropped, so
        // that other persons in the database do not upset them.
        gevonden.removeIf([](int id) { return id > 6; });
        EXPECT_EQ(gevonden, c.Gevonden);
        // The typed text reaches the server as a parameter only.
        if (c.KlinktAls)
            EXPECT_EQ(zoek->CDSSearch()->ParamByName(S("SOUNDEXNAAM"))->Value().toString(), soundex);
    }
    EXPECT_EQ(zoek->CDSSearch()->FieldByName(S("PS_STAMBOEKNUMMER"))->AsString(), QString());
    // Each box unticks and disables the other.
    zoek->CBSoundEx()->setChecked(true);
    // Ticking the sound search here must both clear and lock the whole-word box; releasing it must
    // make that box available again.
    EXPECT_FALSE(zoek->CBWholeWord()->isChecked());
    EXPECT_FALSE(zoek->CBWholeWord()->isEnabled());
    zoek->CBSoundEx()->setChecked(false);
    EXPECT_TRUE(zoek->CBWholeWord()->isEnabled());
}

TEST_F(ZoeksollicitantenTest, TheYearOnlyModeTurnsTwoDigitsIntoAYear)
{
    auto* zoek = OpenFromMenu<TNieuweSollicitantForm>();
    ASSERT_NE(zoek, nullptr);
    TGeboorteCriterium* geboorte = zoek->Geboorte();
    const QDate vandaag = QDate::currentDate();
    // 12 becomes 2012, while 50 and 85 fall in the previous century.
    for (const auto& [getypt, jaar] : {std::pair{"85", 1985}, std::pair{"12", 2012}, std::pair{"50", 1950}}) {
        geboorte->CBYearOnly()->setChecked(true);
        Typing::Type(geboorte->EYear(), S(getypt));
        EXPECT_TRUE(zoek->ASearch()->isEnabled());
        // Leaving year mode is what turns the typed year into a date, namely today's day and month
        // in that year, so the date is read after this step.
        geboorte->CBYearOnly()->setChecked(false);
        EXPECT_EQ(geboorte->Date(), Zoekcriteria::TodayInYear(jaar, vandaag)) << getypt;
    }
    // A year of 0 leaves the date as it was.
    const QDate vorige = geboorte->Date();
    geboorte->CBYearOnly()->setChecked(true);
    // Entering year mode fills the box with the year of the current date, here 1950 from the last
    // case.
    EXPECT_EQ(geboorte->EYear()->text(), QString::number(vorige.year()));
    Typing::Type(geboorte->EYear(), S("0"));
    geboorte->CBYearOnly()->setChecked(false);
    EXPECT_EQ(geboorte->Date(), vorige);
    // In year mode the birth year is what is searched.
    geboorte->CBYearOnly()->setChecked(true);
    Typing::Type(geboorte->EYear(), S("1984"));
    zoek->ASearch()->trigger();
    // Lies was born in 1984. The test uses contains() because other persons born in that year may
    // be found as well.
    EXPECT_TRUE(Ids(zoek->CDSSearch()).contains(cLies));
    EXPECT_FALSE(Ids(zoek->CDSSearch()).contains(cSofie));
}

TEST_F(ZoeksollicitantenTest, TheSelectionListFollowsItsCriteria)
{
    auto* lijst = OpenFromMenu<TZoekSollicitantenForm>();
    ASSERT_NE(lijst, nullptr);
    // The fetch action is enabled as long as the list does not match the criteria: at opening, and
    // again after a change. A fetch disables it.
    ASSERT_TRUE(lijst->AOphalen()->isEnabled());
    Trigger(lijst, "AOphalen");
    EXPECT_FALSE(lijst->AOphalen()->isEnabled());
    // CDSLijst() gives whichever of the two datasets the last fetch filled: the plain one, or the
    // one with diplomas when a diploma criterion is set.
    EXPECT_EQ(lijst->CDSLijst(), lijst->CDSSollicitanten());
    EXPECT_EQ(Ids(lijst->CDSLijst()), (QList<int>{cSofie, cLies}));
    // Ids() has moved the cursor to the end, so the row has to be found again before its fields
    // are read.
    ASSERT_TRUE(lijst->CDSLijst()->Locate(S("PS_ID"), cLies));
    EXPECT_EQ(lijst->CDSLijst()->FieldByName(S("WL_NaamVoornaam"))->AsString(), S("Claes Lies"));
    EXPECT_EQ(lijst->CDSLijst()->FieldByName(S("WL_INDIENST"))->AsString(), S("+"));
    EXPECT_EQ(lijst->CDSLijst()->FieldByName(S("DossierOK"))->AsString(), S("+"));
    EXPECT_EQ(lijst->CDSLijst()->FieldByName(S("Cat2"))->AsString(), S("+"));
    EXPECT_EQ(lijst->CDSLijst()->FieldByName(S("Cat10"))->AsString(), S("-"));

    struct TGeval
    {
        const char* Naam;
        // Sets the one criterion of the case, after reset() has cleared the others. MetDiploma
        // tells which of the two datasets must then hold the result.
        std::function<void()> Zet;
        QList<int> Gevonden;
        bool MetDiploma;
    };
    // Brings the criteria used in the cases back to their empty state; -1 is the lookup's "nothing
    // chosen".
    const auto reset = [&] {
        for (int k = 1; k <= 10; ++k)
            lijst->CBCategorie(k)->setChecked(false);
        lijst->CBDossierOK()->setChecked(false);
        lijst->CBVoldoet()->setChecked(false);
        lijst->EDSolliciteertVoor()->clear();
        lijst->EDDiploma()->clear();
        lijst->LUNiveau()->SetLookupID(-1);
    };
    // The key is looked up by type and code, so the test does not depend on how PARMTAB happens to
    // be numbered.
    const int bachelor = Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'DPNI' AND P_CODE = 'BA'")).toInt();
    for (const TGeval& c : {
             TGeval{"categorie 1", [&] { lijst->CBCategorie(1)->setChecked(true); }, {cLies}, false},
             TGeval{"categorie 10", [&] { lijst->CBCategorie(10)->setChecked(true); }, {cSofie}, false},
             TGeval{"categorie 1 en 3", [&] {
                        // Ticked categories must all be present. Category 1 alone finds Lies, so
                        // an empty result here shows that 1 and 3 are not joined by "or".
                        lijst->CBCategorie(1)->setChecked(true);
                        lijst->CBCategorie(3)->setChecked(true);
                    }, {}, false},
             TGeval{"dossier", [&] { lijst->CBDossierOK()->setChecked(true); }, {cLies}, false},
             TGeval{"voldoet", [&] { lijst->CBVoldoet()->setChecked(true); }, {cSofie, cLies}, false},
             TGeval{"wensen", [&] { lijst->EDSolliciteertVoor()->setText(S("lager")); }, {cLies}, false},
             TGeval{"diploma", [&] { lijst->EDDiploma()->setText(S("bachelor")); }, {cLies}, true},
             TGeval{"niveau", [&] { lijst->LUNiveau()->SetLookupID(bachelor); }, {cLies}, true},
             TGeval{"geen diploma", [&] { lijst->EDDiploma()->setText(S("doctoraat")); }, {}, true},
             TGeval{"niets", [] {}, {cSofie, cLies}, false},
         }) {
        SCOPED_TRACE(c.Naam);
        reset();
        c.Zet();
        // Holds for the case "niets" as well, because reset() has just removed the diploma text of
        // the case before it. As the first case it would change no criterion after the fetch
        // above, and the action would stay disabled.
        ASSERT_TRUE(lijst->AOphalen()->isEnabled());
        Trigger(lijst, "AOphalen");
        // The diploma dataset must be used exactly when the case has a diploma criterion, even if
        // it finds nobody, as with doctoraat.
        EXPECT_EQ(lijst->CDSLijst() == lijst->CDSSollicitantMetDiploma(), c.MetDiploma);
        EXPECT_EQ(Ids(lijst->CDSLijst()), c.Gevonden);
        EXPECT_FALSE(lijst->AOphalen()->isEnabled());
    }
    // The parameters in full.
    reset();
    // One diploma text, the complete-file box and one category together, so that the parameters of
    // several criteria can be checked in a single fetch.
    lijst->EDDiploma()->setText(S("Bachelor"));
    lijst->CBDossierOK()->setChecked(true);
    lijst->CBCategorie(6)->setChecked(true);
    Trigger(lijst, "AOphalen");
    TQumoClientDataSet* met = lijst->CDSSollicitantMetDiploma();
    // Reads a parameter as text, whatever its type, so that numbers and strings can be compared in
    // the same way.
    const auto param = [&](const char* naam) { return met->ParamByName(S(naam))->Value().toString(); };
    EXPECT_EQ(param("IM_ID"), S("1"));
    // Bit 0 comes from the complete-file box and bit 28 from category 6, together 268435457.
    EXPECT_EQ(param("FLAGS"), QString::number(1 + (1 << 28)));
    EXPECT_EQ(param("zoekterm"), S("%%"));
    // "+" says that there is no search term, as the pattern %% cannot tell that by itself. For the
    // diploma text, which is filled in, the flag below is "-".
    EXPECT_EQ(param("nozoekterm"), S("+"));
    EXPECT_EQ(param("zoekdiploma"), S("%Bachelor%"));
    EXPECT_EQ(param("nozoekdiploma"), S("-"));
    EXPECT_EQ(param("dossierok"), S("1"));
    EXPECT_EQ(param("voldoet"), S("0"));
    EXPECT_EQ(param("niveau"), S("-1"));
    EXPECT_EQ(param("bewijs"), S("-1"));
    // Clearing the diploma text goes back to the plain list.
    lijst->EDDiploma()->clear();
    Trigger(lijst, "AOphalen");
    EXPECT_EQ(lijst->CDSLijst(), lijst->CDSSollicitanten());
    // The category captions, again after a change of the code table.
    EXPECT_EQ(lijst->CBCategorie(1)->text(), S("Leraar lager onderwijs"));
    // Category 1 shows its description from the code table, category 3 a numbered caption. The
    // ampersand is Qt's mark for a keyboard shortcut and is part of text().
    EXPECT_EQ(lijst->CBCategorie(3)->text(), S("Categorie &3"));
    // Changes the table behind the form's back, so the new caption has to come from the click on
    // the refresh button and not from an edit on the screen.
    Exec(S("UPDATE PARMTAB SET P_OMSCHRIJVING = 'Leraar' WHERE P_TYPE = 'WSFCC' AND P_CODE = 'WSC1'"));
    lijst->findChild<QPushButton*>(S("BRefreshCaptions"))->click();
    EXPECT_EQ(lijst->CBCategorie(1)->text(), S("Leraar"));
}

TEST_F(ZoeksollicitantenTest, TheFileFollowsTheSelection)
{
    auto* lijst = Lijst(cSofie);
    ASSERT_NE(lijst, nullptr);
    auto* fiche = Link<TSollicitantenFicheForm>(lijst, "Fiche");
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->CDSPersoon()->FieldByName(S("PS_NAAM"))->AsString(), S("Martens"));
    // The file shows the application of the selected list row, here number 2 of Sofie.
    EXPECT_EQ(fiche->CDSSollicitaties()->FieldByName(S("WL_ID"))->AsInteger(), 2);
    // A second application of Lies: the list's row is shown first.
    Exec(S("INSERT INTO WACHTLIJST (WL_ID, WL_PERSONEEL_FK, WL_WERVINGSEXAMEN_FK, WL_DATUMAANMELDING, WL_GELDIGTOT, "
           "WL_VOLDOET, WL_FLAGS) VALUES (50, 6, 2, '2026-05-02', '2028-05-02', '-', 0)"));
    // Ticking and unticking leaves the criteria as they were, but it counts as a change and so
    // enables the fetch again. Without it the inserted application could not be fetched into the
    // list.
    lijst->CBVoldoet()->setChecked(true);
    lijst->CBVoldoet()->setChecked(false);
    Trigger(lijst, "AOphalen");
    // Located by application and not by person, since Lies now has two rows in the list.
    ASSERT_TRUE(lijst->CDSLijst()->Locate(S("WL_ID"), 1));
    // The file is still the form that was opened on Sofie. It must follow the cursor of the list
    // without being opened again.
    EXPECT_EQ(fiche->CDSPersoon()->FieldByName(S("PS_NAAM"))->AsString(), S("Claes"));
    EXPECT_EQ(fiche->CDSSollicitaties()->FieldByName(S("WL_ID"))->AsInteger(), 1);
    ASSERT_TRUE(lijst->CDSLijst()->Locate(S("WL_ID"), 50));
    // The person is the same as in the row before, so this proves that the file follows the
    // application too and not just a change of person.
    EXPECT_EQ(fiche->CDSSollicitaties()->FieldByName(S("WL_ID"))->AsInteger(), 50);
}

TEST_F(ZoeksollicitantenTest, TheLinksOpenTheStaffScreensOfThePerson)
{
    auto* lijst = Lijst(cLies);
    ASSERT_NE(lijst, nullptr);
    // The screen belongs to another module, so it is asked for by its base class and recognised by
    // ClassName().
    auto* dienst = Link<TQumoDBForm>(lijst, "Dienstverbanden");
    ASSERT_NE(dienst, nullptr);
    EXPECT_EQ(dienst->ClassName(), S("TDienstVerbandForm"));
    ASSERT_TRUE(dienst->MainDataSet()->Active());
    // The employment screen must open on the person of the selected row, not on the first person
    // it can find.
    EXPECT_EQ(dienst->MainDataSet()->FieldByName(S("DV_PERSONEEL_FK"))->AsInteger(), cLies);
    auto* fiche = Link<TSollicitantenFicheForm>(lijst, "Fiche");
    ASSERT_NE(fiche, nullptr);
    // This link starts from the file instead of the list, so the file has to be open first.
    auto* kaart = Link<TQumoForm>(fiche, "Identiteitskaart lezen");
    ASSERT_NE(kaart, nullptr);
    EXPECT_EQ(kaart->ClassName(), S("TPersoneelIDCardForm"));
}

// --- details -------------------------------------------------------------------------------

TEST_F(ZoeksollicitantenTest, ANewDiplomaTakesTheWorkDateAndItsDatesAreChecked)
{
    auto* diplomas = Link<TSollicitantDiplomasForm>(Lijst(cLies), "Diplomas");
    ASSERT_NE(diplomas, nullptr);
    TQumoClientDataSet* ds = diplomas->CDSDiplomas();
    ASSERT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(ds->FieldByName(S("DP_NIVEAU"))->AsString(), S("BA"));
    Trigger(diplomas, "ANieuw");
    EXPECT_EQ(ds->FieldByName(S("DP_PERIODE"))->AsDate(), QDate(2026, 12, 17));
    EXPECT_EQ(ds->FieldByName(S("DP_DATUMUITGEREIKT"))->AsDate(), QDate(2026, 12, 17));
    // 2048 is bit 11, set by default on a new diploma.
    EXPECT_EQ(ds->FieldByName(S("DP_FLAGS"))->AsInteger(), 2048);
    // Lies already has one diploma, so the new one takes the next place, 2.
    EXPECT_EQ(ds->FieldByName(S("DP_VOLGORDE"))->AsInteger(), 2);
    EXPECT_FALSE(ds->FieldByName(S("DP_TAAL_FKP"))->IsNull());
    // The qualifications of the diploma's level only.
    const int master = Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'DPNI' AND P_CODE = 'MA'")).toInt();
    // The level is set before the qualification because it narrows the list of qualifications,
    // here to a single one.
    ds->FieldByName(S("DP_NIVEAU_FKP"))->SetAsInteger(master);
    EXPECT_EQ(diplomas->CDSBewijzen()->RecordCount(), 1);
    ds->FieldByName(S("DP_BEKWAAMHEIDSBEWIJS_FK"))->SetAsInteger(2);
    // Only the key was set; the name of the certificate is filled in from the chosen
    // qualification.
    EXPECT_EQ(ds->FieldByName(S("DP_GETUIGSCHRIFT"))->AsString(), S("Specifieke lerarenopleiding"));
    ds->FieldByName(S("DP_SCHOOL_FK"))->SetAsInteger(Value(S("SELECT MIN(SC_ID) FROM SCHOOL")).toInt());
    // Choosing a school writes its name and institution number as the place of issue. Ordered by
    // SC_ID, the first row is the school with the lowest key, the one set above.
    EXPECT_EQ(ds->FieldByName(S("DP_PLAATSUITREIKING"))->AsString(),
              Value(S("SELECT SC_NAAM || ' (' || SC_INSTELLINGSNUMMER || ')' FROM SCHOOL ORDER BY SC_ID")).toString());
    ASSERT_TRUE(diplomas->PostRecord()) << FDialogs.Texts().join(u'|').toStdString();
    // After posting, the list is no longer limited to the level of the row being edited and holds
    // two qualifications.
    EXPECT_EQ(diplomas->CDSBewijzen()->RecordCount(), 2);
    // The newest diploma has the highest key, so it comes first in the descending order. Rows()
    // joins the columns with a bar.
    EXPECT_EQ(Rows(S("SELECT DP_PERIODE, DP_DATUMUITGEREIKT, DP_FLAGS, DP_VOLGORDE FROM DIPLOMA "
                     "WHERE DP_PERSONEEL_FK = 6 ORDER BY DP_ID DESC")).value(0),
              S("2026-12-17|2026-12-17|2048|2"));
    // Issued before its "from" date: refused, the row stays as typed.
    Trigger(diplomas, "AWijzigen");
    // One day before DP_PERIODE, which is still 17/12/2026.
    ds->FieldByName(S("DP_DATUMUITGEREIKT"))->SetAsDate(QDate(2026, 12, 16));
    EXPECT_FALSE(diplomas->PostRecord());
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("VAN datum voorbij TOT datum")});
    // A refused post must leave the row in edit, so that the user can correct it without typing
    // everything again. The test then cancels it to drop the invalid date.
    EXPECT_EQ(ds->State(), dsEdit);
    diplomas->CancelRecord();
}

TEST_F(ZoeksollicitantenTest, WorkExperienceCannotEndBeforeItBegins)
{
    auto* ervaring = Link<TSollicitantWerkErvaringForm>(Lijst(cLies), "Werkervaring");
    ASSERT_NE(ervaring, nullptr);
    TQumoClientDataSet* ds = ervaring->CDSWerkErvaring();
    EXPECT_EQ(ds->RecordCount(), 2);
    // Sorted by "from"; bit 11 is experience in education.
    ds->First();
    // The row with the earliest start comes first, and it lies outside education.
    EXPECT_EQ(ds->FieldByName(S("PC_NAAMBEDRIJF"))->AsString(), S("Jeugddienst Gent"));
    EXPECT_EQ(ds->FieldByName(S("PC_ONDERWIJS"))->AsString(), S("-"));
    ds->Next();
    EXPECT_EQ(ds->FieldByName(S("PC_ONDERWIJS"))->AsString(), S("+"));
    Trigger(ervaring, "ANieuw");
    // Both dates start on the work date, which is an allowed period of one day; from there a shift
    // by one day in the wrong direction is enough to be refused.
    EXPECT_EQ(ds->FieldByName(S("PC_VAN"))->AsDate(), QDate(2026, 12, 17));
    EXPECT_EQ(ds->FieldByName(S("PC_TOT"))->AsDate(), QDate(2026, 12, 17));
    // Whichever date changes last, "until" cannot lie before "from".
    Typing::Type(ervaring->findChild<QLineEdit*>(S("DETot")), S("16/12/2026"));
    // The "until" date of the line before was refused and is 17/12 again, so 18/12 is now one day
    // too late for "from". Each field has its own message, and they appear in the order of typing.
    Typing::Type(ervaring->findChild<QLineEdit*>(S("DEVan")), S("18/12/2026"));
    EXPECT_EQ(FDialogs.Texts(), (QStringList{S("TOT datum kleiner dan VAN datum"), S("VAN datum voorbij TOT datum")}));
    // Both refused dates are put back, so the row still holds the allowed period from before.
    EXPECT_EQ(ds->FieldByName(S("PC_VAN"))->AsDate(), QDate(2026, 12, 17));
    EXPECT_EQ(ds->FieldByName(S("PC_TOT"))->AsDate(), QDate(2026, 12, 17));
    // The user corrects both.
    Typing::Type(ervaring->findChild<QLineEdit*>(S("DEVan")), S("01/12/2026"));
    Typing::Type(ervaring->findChild<QLineEdit*>(S("DETot")), S("17/12/2026"));
    ds->FieldByName(S("PC_NAAMBEDRIJF"))->SetAsString(S("Stad Gent"));
    // A real click, so that the change goes through the box to the flags as it does for a user;
    // bit 11 then gives the 2048 in the saved row.
    ervaring->findChild<QCheckBox*>(S("CBOnderwijs"))->click();
    ASSERT_TRUE(ervaring->PostRecord()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Rows(S("SELECT PC_VAN, PC_TOT, PC_FLAGS FROM PERSONEELWERKERVARING WHERE PC_NAAMBEDRIJF = 'Stad Gent'")),
              QStringList{S("2026-12-01|2026-12-17|2048")});
}

TEST_F(ZoeksollicitantenTest, AFollowUpNoteShowsItsAuthor)
{
    // A second user, so that the author of an existing note can be told apart from the user who is
    // logged in.
    Exec(S("INSERT INTO GEBRUIKER (GB_ID, GB_NAAM, GB_SALT, GB_HASH, GB_ITERATIES) VALUES (77, 'secretariaat', X'00', X'00', 1)"));
    // The note hangs on application 1, the one of Lies that the list below selects.
    Exec(S("INSERT INTO WACHTLIJSTOPVOLGING (WO_ID, WO_WACHTLIJST_FK, WO_INGEBRACHTDOOR_FK, WO_INGEBRACHTOP, WO_OPMERKING) "
           "VALUES (40, 1, 77, '2026-10-01T09:00:00.000', 'Diploma ontvangen')"));
    auto* fiche = Link<TSollicitantenFicheForm>(Lijst(cLies), "Fiche");
    ASSERT_NE(fiche, nullptr);
    auto* opvolging = Link<TSollicitantOpvolgingForm>(fiche, "Opvolging");
    ASSERT_NE(opvolging, nullptr);
    TQumoClientDataSet* ds = opvolging->CDSOpvolging();
    ASSERT_TRUE(ds->Locate(S("WO_ID"), 40));
    // The row stores just the key of the author, 77; the name shown is looked up from it.
    EXPECT_EQ(ds->FieldByName(S("WO_INGEBRACHTDOORTEXT"))->AsString(), S("secretariaat"));
    EXPECT_EQ(opvolging->findChild<QLineEdit*>(S("EDDoor"))->text(), S("secretariaat"));
    Trigger(opvolging, "ANieuw");
    const int gebruiker = FDM->GetUserID();
    // A new note takes the logged-in user as its author at once, key and name both, before
    // anything is saved.
    EXPECT_EQ(ds->FieldByName(S("WO_INGEBRACHTDOOR_FK"))->AsInteger(), gebruiker);
    EXPECT_EQ(ds->FieldByName(S("WO_INGEBRACHTDOORTEXT"))->AsString(), FDM->GetUserName());
    ds->FieldByName(S("WO_OPMERKING"))->SetAsString(S("Uitgenodigd voor gesprek"));
    ASSERT_TRUE(opvolging->PostRecord()) << FDialogs.Texts().join(u'|').toStdString();
    // The key of the new note is not known here, so the saved row is found by its text. This shows
    // that the author has reached the database and not just the screen.
    EXPECT_EQ(Value(S("SELECT WO_INGEBRACHTDOOR_FK FROM WACHTLIJSTOPVOLGING WHERE WO_OPMERKING = 'Uitgenodigd voor gesprek'"))
                  .toInt(),
              gebruiker);
}

// --- prints ----------------------------------------------------------------------------------

TEST_F(ZoeksollicitantenTest, TheSixPrintsShowTheirApplicants)
{
    auto* lijst = Lijst(cLies);
    ASSERT_NE(lijst, nullptr);
    // Printed before a criterion is set, so both applicants must be in it.
    const QString overzicht = Afdruk(lijst, "Overzicht selectiebestand");
    EXPECT_TRUE(overzicht.contains(S("Overzicht selectiebestand"))) << overzicht.toStdString();
    EXPECT_TRUE(overzicht.contains(S("Claes Lies")));
    EXPECT_TRUE(overzicht.contains(S("Martens Sofie")));
    lijst->CBCategorie(1)->setChecked(true);
    // The filtered print works on the fetched selection, so the tick alone is not enough: the list
    // must be fetched again first.
    Trigger(lijst, "AOphalen");
    const QString gefilterd = Afdruk(lijst, "Overzicht gefilterd selectiebestand");
    EXPECT_TRUE(gefilterd.contains(S("Overzicht gefilterd selectiebestand"))) << gefilterd.toStdString();
    EXPECT_TRUE(gefilterd.contains(S("Claes Lies")));
    // Checks the surname alone, so that Sofie is noticed in whatever form her name would be
    // printed.
    EXPECT_FALSE(gefilterd.contains(S("Martens")));
    // The plain list still holds every application.
    EXPECT_TRUE(Afdruk(lijst, "Overzicht selectiebestand").contains(S("Martens Sofie")));
    // After the fetch on category 1 Lies is the one applicant left in the list, so the file is
    // printed for her.
    const QString fiche = Afdruk(lijst, "Fiche sollicitant");
    EXPECT_TRUE(fiche.contains(S("Claes Lies (Code: LC84A)"))) << fiche.toStdString();
    EXPECT_TRUE(fiche.contains(S("Spontane sollicitaties")));

    auto* zoek = OpenFromMenu<TNieuweSollicitantForm>();
    ASSERT_NE(zoek, nullptr);
    // This print belongs to the search screen and takes its person from the search result, so a
    // search must come first.
    Typing::Type(zoek->ENaam(), S("Martens"));
    zoek->ASearch()->trigger();
    const QString sollicitatie = Afdruk(zoek, "Sollicitatiefiche");
    // The report is called Sollicitatiefiche, but the title on paper is Fiche sollicitant.
    EXPECT_TRUE(sollicitatie.contains(S("Fiche sollicitant"))) << sollicitatie.toStdString();
    EXPECT_TRUE(sollicitatie.contains(S("Martens Sofie")));
    EXPECT_TRUE(sollicitatie.contains(S("Administratie secretariaat")));

    // Puts the list back on Lies explicitly, as the two detail screens below open for the person
    // of its current row.
    ASSERT_TRUE(lijst->CDSLijst()->Locate(S("PS_ID"), cLies));
    auto* diplomas = Link<TSollicitantDiplomasForm>(lijst, "Diplomas");
    ASSERT_NE(diplomas, nullptr);
    const QString dipl = Afdruk(diplomas, "Overzicht diplomas");
    EXPECT_TRUE(dipl.contains(S("Overzicht diplomas"))) << dipl.toStdString();
    EXPECT_TRUE(dipl.contains(S("Bachelor in het onderwijs: lager onderwijs")));
    EXPECT_TRUE(dipl.contains(S("Claes Lies")));
    auto* ervaring = Link<TSollicitantWerkErvaringForm>(lijst, "Werkervaring");
    ASSERT_NE(ervaring, nullptr);
    const QString beroep = Afdruk(ervaring, "Overzicht beroepservaring");
    EXPECT_TRUE(beroep.contains(S("Overzicht beroepservaring"))) << beroep.toStdString();
    EXPECT_TRUE(beroep.contains(S("Leerkracht lager onderwijs bij Basisschool De Linde")));
    // The print of the work experience must leave out the diplomas. The full file, printed next
    // from the same screen, must contain both.
    EXPECT_FALSE(beroep.contains(S("Bachelor")));
    const QString volledig = Afdruk(ervaring, "Fiche sollicitant");
    EXPECT_TRUE(volledig.contains(S("Bachelor in het onderwijs")) && volledig.contains(S("Basisschool De Linde")))
        << volledig.toStdString();
}

} // namespace
