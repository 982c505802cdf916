// The older course-participant module on the demo school's centre (CVO
// Zonnedal): its participant list opened from its menu entry and from the
// institution list, the links each offers, the period choice and its
// setting, the row colours of the module's grids, and the caption rules on
// the free-field screens opened from the list (label names, flag numbers,
// label tags, numbered codes), also after moving to another institution.

#include "Cursoudemoduletest.h"
#include "Cursrijkleur.h"
#include "Frmcursistinuitvrijveld.h"
#include "Frmcursistvrijveld.h"
#include "Vrijveldcaptions.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "comn/Cliconf.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Mainform.h"
#include "widgets/Qumodlg.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QToolButton>

namespace {

// This number serves twice in the test of the move: as IS_SCHOOL_FK of the inserted institution
// and as the IU_ID looked up in the list. A new value must fit both the school and the enrolment.
constexpr int cScheldeland = 97451; // the school of Aydin's earlier enrolment
// The test of the move inserts the INSTELLING row under this key itself, so the number must be
// free in the test database.
constexpr int cAnderCentrum = 97461; // an institution the tests give Scheldeland

class CursoudemoduleTest : public TCursoudemoduleTest
{
protected:
    CursoudemoduleTest() : TCursoudemoduleTest("CursoudemoduleTest") {}
};

// The links of the list in their order, less those left out.
QStringList Zonder(const QList<int>& weg)
{
    // The numbers in weg are zero-based positions in LinkNamen(), so {0, 2} drops the first and
    // the third link. A position outside the list matches nothing, and an empty weg gives back
    // every link.
    const QStringList alle = TBrowseCursistenForm::LinkNamen();
    QStringList links;
    for (int i = 0; i < alle.size(); ++i)
        if (!weg.contains(i))
            links << alle.at(i);
    return links;
}

// --- the way in ------------------------------------------------------------------------

TEST_F(CursoudemoduleTest, TheMenuEntryOpensTheListWithoutTheInstitutionsLinks)
{
    TQumoMainForm main;
    main.SetConnection(FServer.Connection());
    main.ConstructMenu(FormManager().CreateMenuItems());
    QMenu* menu = main.FindMenu(S("VWO|Cursisten|Oude module|Cursisten"));
    ASSERT_NE(menu, nullptr);
    // The entry is looked up by form class, independent of its place in the menu. The checks on
    // the menu's actions and on the text then tie it to the path and the wording the user sees.
    QAction* entry = main.FindScreenAction(TBrowseCursistenOoitInSchoolForm::StaticClassName());
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(menu->actions().contains(entry));
    EXPECT_EQ(entry->text(), S("Ooit ingeschreven in school"));
    entry->trigger();
    // The cast gives null both when no form opened and when a form of another class is current, so
    // the one assertion below covers both.
    auto* lijst = dynamic_cast<TBrowseCursistenOoitInSchoolForm*>(main.GetCurrentForm());
    ASSERT_NE(lijst, nullptr);
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(lijst->Caption(), S("Curs cursisten ooit ingeschreven in school"));
    // isVisibleTo asks whether the box would show if the list were shown, so the answer doesn't
    // depend on the list itself being on screen.
    EXPECT_FALSE(lijst->SituatieBox()->isVisibleTo(lijst));

    // Neither the visited schools, the moments, the curricula nor the free
    // fields.
    EXPECT_EQ(Beschikbaar(*lijst), (QStringList{S("Fiche"), S("Extra adressen"), S("Intake gegevens"),
                                                S("Studiebewijzen"), S("Vrijstellingen"), S("Cursist memos"),
                                                S("Stages/Contracten")}));
    EXPECT_EQ(lijst->FindFormLink(S("Fiche"))->FormClassName, S("TFicheCursistForm"));

    // The user puts the institution list on the centre: its enrolments,
    // ever.
    auto* instellingen = dynamic_cast<TBrowseCursInstellingForm*>(lijst->GetMasterBrowserForm());
    ASSERT_NE(instellingen, nullptr);
    // Moving the institution list's current record is what fills the participant list, so the
    // names must be read after this step.
    ASSERT_TRUE(instellingen->CDSBrowse()->Locate(S("IS_ID"), cCentrum));
    const QStringList namen = Waarden(*lijst->CDSBrowse(), "LL_NAAM");
    // Aydin also has an enrolment at Scheldeland. A count of one shows that the list takes the
    // enrolments of the chosen centre and leaves that other one out.
    EXPECT_EQ(namen.count(S("Aydin")), 1);
    EXPECT_TRUE(namen.contains(S("Proost")));
    // The expected size comes straight from the enrolment table, with no condition on dates. That
    // is what "ever enrolled" means here: ended enrolments count too.
    EXPECT_EQ(namen.size(), int(Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_SCHOOL_FK = 7701")).toInt()));
    EXPECT_EQ(lijst->CDSBrowse()->FieldByName(S("IU_STAMBOEKNUMMER"))->DisplayLabel(), S("Stamboeknr"));
    EXPECT_EQ(lijst->CDSBrowse()->FieldByName(S("IU_ID"))->DisplayLabel(), S("Inschrijving ID"));
    // A link taken away stays away.
    EXPECT_FALSE(lijst->FindFormLink(S("Bezochte scholen"))->Available);
}

TEST_F(CursoudemoduleTest, FromTheInstitutionListEveryLinkIsOffered)
{
    TBrowseCursInstellingForm* instellingen = Instellingen();
    ASSERT_NE(instellingen, nullptr);
    EXPECT_EQ(instellingen->Caption(), S("Curs Cursist overzicht instellingen"));
    EXPECT_EQ(Beschikbaar(*instellingen), QStringList{S("Ooit ingeschreven cursisten")});
    TBrowseCursistenOoitInSchoolForm* lijst = Lijst();
    ASSERT_NE(lijst, nullptr);
    EXPECT_EQ(Beschikbaar(*lijst), Zonder({}));
    // The comparison above follows LinkNamen() and would still hold if a link disappeared from
    // both sides. The fixed number makes such a change fail.
    EXPECT_EQ(Beschikbaar(*lijst).size(), 12);
    // The screens of the links get the participant and his enrolment.
    QStringList gegeven;
    for (const QString& veld : {S("LL_ID"), S("IU_ID")})
        gegeven << lijst->CDSBrowse()->FieldByName(veld)->AsString();
    // In the demo data the participant and his enrolment at the centre carry the same number,
    // hence cAydin twice.
    EXPECT_EQ(gegeven, (QStringList{QString::number(cAydin), QString::number(cAydin)}));
}

TEST_F(CursoudemoduleTest, AStoredChoiceOfTwoOrThreeRestoresTheWorkDateItem)
{
    // Stored is the number written to the settings file, Shown the item the list then opens with.
    // Item 1 comes back as it was, while 2 and 3 fall back to 0, the work date.
    const struct
    {
        int Stored;
        int Shown;
    } cases[] = {{1, 1}, {2, 0}, {3, 0}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stored);
        {
            // The ini object keeps its values in memory until UpdateFile writes them to disk. That
            // has to happen before Lijst() opens the list, which reads the stored choice.
            TMemIniFile ini(Cliconf::GetSettingsIniFileName());
            ini.WriteInteger(S("TBrowseCursistenOoitInSchoolForm.Defaults"), S("SituationOn"), c.Stored);
            ini.UpdateFile();
        }
        TBrowseCursistenOoitInSchoolForm* lijst = Lijst();
        ASSERT_NE(lijst, nullptr);
        EXPECT_EQ(lijst->Situatie(), c.Shown);
        // Closing the forms makes the next round open a new list, which has to read the setting
        // just written for it.
        SluitAlles();
    }
    // The choice is kept when the list closes.
    TBrowseCursistenOoitInSchoolForm* lijst = Lijst();
    ASSERT_NE(lijst, nullptr);
    // Saving doesn't apply the fallback seen above: choice 3 is written as 3, and the turn to 0
    // happens when a list is opened.
    lijst->SetSituatie(3);
    lijst->SaveFormSettings();
    // A new ini object reads the file from disk, so the check sees what was really written. The
    // default of -1 is no valid item and would reveal a missing key.
    EXPECT_EQ(TMemIniFile(Cliconf::GetSettingsIniFileName())
                  .ReadInteger(S("TBrowseCursistenOoitInSchoolForm.Defaults"), S("SituationOn"), -1),
              3);
}

TEST_F(CursoudemoduleTest, ThePeriodItemsNameTheWorkYearAndGiveTheirDates)
{
    // Work date 17/12/2026: work year 2026.
    const QDate werkdatum(2026, 12, 17);
    // Item 0 is one day, so begin and end are equal. The others are built from the work year: for
    // 2026 the year runs from 1 September 2026 to 30 June 2027, and the semesters meet at 31
    // January and 1 February 2027.
    const struct
    {
        int Item;
        QDate Begin;
        QDate Eind;
    } cases[] = {{0, werkdatum, werkdatum},
                 {1, QDate(2026, 9, 1), QDate(2027, 6, 30)},
                 {2, QDate(2026, 9, 1), QDate(2027, 1, 31)},
                 {3, QDate(2027, 2, 1), QDate(2027, 6, 30)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Item);
        QDate begin, eind;
        TBrowseCursistenForm::Periode(c.Item, werkdatum, 2026, begin, eind);
        EXPECT_EQ(begin, c.Begin);
        EXPECT_EQ(eind, c.Eind);
    }
    for (const bool systeem : {true, false}) {
        SCOPED_TRACE(systeem);
        // The setting is changed through the returned reference and must be in place before the
        // list opens, because the captions of items 0 and 1 depend on it.
        Adminprefs::GebruikSysteemDatum() = systeem;
        TBrowseCursistenOoitInSchoolForm* lijst = Lijst();
        ASSERT_NE(lijst, nullptr);
        const QString dag = Adminprefs::WerkdatumAsString();
        // Items 0 and 1 change their wording with the setting, while the two semesters read the
        // same in both rounds. The captions of items 1 to 3 end in a space, which is part of the
        // expected text.
        EXPECT_EQ(lijst->SituatieCaption(0), (systeem ? S("Vandaag ") : S("Werkdatum ")) + dag);
        EXPECT_EQ(lijst->SituatieCaption(1), systeem ? S("Dit schooljaar 2026 - 2027 ") : S("schooljaar 2026 - 2027 "));
        EXPECT_EQ(lijst->SituatieCaption(2), S("1ste semester 2026 - 2027 "));
        EXPECT_EQ(lijst->SituatieCaption(3), S("2de semester 2026 - 2027 "));
        FDialogs.Clear();
    }
}

// --- the row colours ---------------------------------------------------------------------

// A grid over rows of one copy field and a curriculum's flags.
struct TGridFixture
{
    // Each row gives three texts in the order ID, copy field, CU_FLAGS. The name of the copy field
    // is a parameter because the colour rule is tested for several such fields.
    TGridFixture(const QString& kopie, const QList<QStringList>& rows)
        : Source(&DataSet)
    {
        for (const QString& f : {S("ID"), kopie, S("CU_FLAGS")})
            DataSet.FieldDefs().Add(f, TFieldType::ftInteger, 0);
        DataSet.CreateDataSet();
        for (const QStringList& row : rows) {
            DataSet.Append();
            DataSet.FieldByName(S("ID"))->SetAsString(row.at(0));
            // An empty text leaves the field unassigned and therefore null. That differs from "0",
            // which is a value, and the colour rule depends on the difference.
            if (!row.at(1).isEmpty())
                DataSet.FieldByName(kopie)->SetAsString(row.at(1));
            DataSet.FieldByName(S("CU_FLAGS"))->SetAsString(row.at(2));
            DataSet.Post();
        }
        // The current record is the selected row: the last one.
        DataSet.Last();
        Grid.SetDataSource(&Source);
        Cursrijkleur::Gebruik(Grid);
    }

    QColor Row(int row)
    {
        // The colour is asked from the model as the view would ask it, for the first column. A row
        // without a colour of its own gives an empty variant, which becomes the invalid QColor()
        // the test compares with.
        return Grid.Model().data(Grid.Model().index(row, 0), Qt::BackgroundRole).value<QColor>();
    }

    // The order of these members matters: the source points to the data set and the grid uses the
    // source. Members are destroyed in reverse, so the grid goes first and the data set last.
    TDataSet DataSet;
    TDataSource Source;
    TQumoDBgrid Grid;
};

TEST_F(CursoudemoduleTest, ConvertedRowsAreRedAndWaitingCurriculaInTheirColourButNeverTheSelectedRow)
{
    const QColor rood(255, 0, 0);
    const QColor wacht = Iscolor::ColorToQColor(Adminprefs::WachtlijstKleur());
    for (const QString& kopie : Cursrijkleur::KopieVelden()) {
        SCOPED_TRACE(kopie.toStdString());
        // Copy 0, copy null, null on the waiting list, a later copy, and the
        // selected row (the last) with copy 0.
        TGridFixture f(kopie, {{"1", "0", "0"}, {"2", "", "0"}, {"3", "", "1"}, {"4", "17", "1"}, {"5", "0", "0"}});
        // Copy 0 colours the row just as copy 17 does: what counts is that the field isn't null.
        // Row 3 also has the waiting-list flag, yet is red, so the copy goes before the waiting
        // list. Row 4 has the same values as row 0 and stays without colour because it is
        // selected.
        EXPECT_EQ(f.Row(0), rood);
        EXPECT_EQ(f.Row(1), QColor());
        EXPECT_EQ(f.Row(2), wacht);
        EXPECT_EQ(f.Row(3), rood);
        EXPECT_EQ(f.Row(4), QColor());
    }
}

// --- the caption rules ---------------------------------------------------------------------

// A caption table of codes and captions.
struct TCaptionTabel
{
    // Builds the table in memory with the same column names as PARMTAB, so the caption rules can
    // be tested without touching the database. The rows keep the order in which they are given.
    explicit TCaptionTabel(const QList<std::pair<const char*, const char*>>& rows)
    {
        DataSet.FieldDefs().Add(S("P_CODE"), TFieldType::ftString, 10);
        DataSet.FieldDefs().Add(S("P_OMSCHRIJVING"), TFieldType::ftString, 100);
        DataSet.CreateDataSet();
        for (const auto& [code, caption] : rows) {
            DataSet.Append();
            DataSet.FieldByName(S("P_CODE"))->SetAsString(S(code));
            DataSet.FieldByName(S("P_OMSCHRIJVING"))->SetAsString(S(caption));
            DataSet.Post();
        }
    }
    TDataSet DataSet;
};

TEST_F(CursoudemoduleTest, NumberedCodesNameFieldsAndFlagsAndAMissingNumberIsAnInternalError)
{
    // The spaces around 2 check that a code is compared by its number and not by its exact text.
    // Number 4 is left out on purpose, with 5 present after it.
    TCaptionTabel tabel({{"1", "Werkgever"}, {" 2 ", "Attest"}, {"3", "Vervoer"}, {"5", "Contact"}});
    QLabel veld1, veld2;
    QCheckBox vlag3;
    Vrijveldcaptions::PasGenummerdeCaptionsToe(tabel.DataSet, {{1, &veld1}, {2, &veld2}, {3, &vlag3}});
    EXPECT_EQ(veld1.text(), S("Werkgever"));
    EXPECT_EQ(veld2.text(), S("Attest"));
    EXPECT_EQ(vlag3.text(), S("Vervoer"));
    // Field 4 has no row: the pass stops there.
    QLabel veld4, veld5;
    try {
        // The order of the pairs matters: the missing 4 comes first, so the error is raised before
        // 5 gets its turn. With 5 in front, veld5 would already have its caption.
        Vrijveldcaptions::PasGenummerdeCaptionsToe(tabel.DataSet, {{4, &veld4}, {5, &veld5}});
        ADD_FAILURE() << "no error";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Interne fout: geen caption voor 4"));
    }
    EXPECT_EQ(veld5.text(), QString());
    // Shows that number 5 does have a caption, so veld5 stayed empty because the pass stopped and
    // not because its row was missing.
    EXPECT_EQ(Vrijveldcaptions::CaptionVoorNummer(tabel.DataSet, 5), S("Contact"));
}

TEST_F(CursoudemoduleTest, TheParticipantsFreeFieldsTakeTheirCaptionsByLabelNameAndFlagNumber)
{
    // The database's captions ("VELD1" and "VELD8" of the demo, its
    // "PARAM1" ends no label's name) and a few of the test's own.
    NieuweCode("LLVVC", "PARM2", "Taalniveau");
    NieuweCode("LLVVC", "LLVP3", "Tabel vervoer");
    NieuweCode("LLFVC", "VLAG3", "Heeft een laptop");
    NieuweCode("LLFVC", "VLAG11", "Geen vlag");
    NieuweCode("LLFVC", "VLAGX", "Geen nummer");
    TBrowseCursistenOoitInSchoolForm* lijst = Lijst();
    ASSERT_NE(lijst, nullptr);
    FDialogs.Clear();
    auto* scherm = OpenLink<TCursistVrijveldForm>(lijst, "Vrije Velden");
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->Caption(), S("Curs Cursist Vrije Velden"));
    EXPECT_EQ(scherm->CDSVrijvelden()->FieldByName(S("LL_ID"))->AsInteger(), cAydin);
    // The one code no label ends with: its box once, the others applied.
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Kon het label niet vinden voor parameter \"PARAM1\"")});
    EXPECT_EQ(Tekst(scherm, S("LEVRIJVELD1")), S("Hobby"));
    EXPECT_EQ(Tekst(scherm, S("LEVRIJVELD8")), S("Rijksregisternummer moeder"));
    // VELD1 is the end of LEVRIJVELD1 but not of LEVRIJVELD10, so this label keeps its own text. A
    // match on any part of the name would have put "Hobby" here.
    EXPECT_EQ(Tekst(scherm, S("LEVRIJVELD10")), S("Vrij veld 10"));
    EXPECT_EQ(Tekst(scherm, S("LPEVRIJPARM2")), S("Taalniveau"));
    EXPECT_EQ(Tekst(scherm, S("LA_LLVP3")), S("Tabel vervoer"));
    EXPECT_EQ(Tekst(scherm, S("CBVLAG3")), S("Heeft een laptop"));
    // Bit 11 has no box, "VLAGX" no number: nothing changes.
    for (int bit = 1; bit <= 10; ++bit) {
        EXPECT_NE(Tekst(scherm, S("CBVLAG%1").arg(bit)), S("Geen vlag"));
        EXPECT_NE(Tekst(scherm, S("CBVLAG%1").arg(bit)), S("Geen nummer"));
    }
    // The ampersand is Qt's mark for the shortcut key and belongs to the text as stored, so an
    // untouched caption still contains it.
    EXPECT_EQ(Tekst(scherm, S("CBVLAG10")), S("Vlag 1&0"));

    // The refresh button reads the tables again.
    Exec(S("UPDATE PARMTAB SET P_OMSCHRIJVING = 'Laptop' WHERE P_TYPE = 'LLFVC' AND P_CODE = 'VLAG3'"));
    Exec(S("UPDATE PARMTAB SET P_OMSCHRIJVING = 'Hobby of sport' WHERE P_TYPE = 'LLVVC' AND P_CODE = 'VELD1'"));
    // The refresh is a full pass and reports PARAM1 again. Without clearing first, the box from
    // opening the screen would be counted along with the new one.
    FDialogs.Clear();
    scherm->findChild<QToolButton*>(S("BVernieuwBenamingen"))->click();
    EXPECT_EQ(Tekst(scherm, S("CBVLAG3")), S("Laptop"));
    EXPECT_EQ(Tekst(scherm, S("LEVRIJVELD1")), S("Hobby of sport"));
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Kon het label niet vinden voor parameter \"PARAM1\"")});

    // The free fields are written to the participant.
    scherm->CDSVrijvelden()->Edit();
    scherm->CDSVrijvelden()->FieldByName(S("LL_VRIJVELD2"))->SetAsString(S("Schaken"));
    scherm->CDSVrijvelden()->Post();
    // The value is read back with a query of its own, so it proves that Post wrote to the database
    // and not just to the data set.
    EXPECT_EQ(Value(S("SELECT LL_VRIJVELD2 FROM LEERLING WHERE LL_ID = %1").arg(cAydin)).toString(), S("Schaken"));
    EXPECT_FALSE(scherm->CanInsert());
    EXPECT_FALSE(scherm->CanDelete());
}

TEST_F(CursoudemoduleTest, TheEnrolmentsFreeFieldsTakeTheirCaptionsByTagPerInstitution)
{
    // These codes belong to one institution, unlike the PARMTAB codes of the participant's screen.
    // They are added before the screen opens, because it reads them while opening.
    InstellingCode(cCentrum, "IUVVC", "VELD3", "Lestijden per week");
    InstellingCode(cCentrum, "IUVVC", "PARM2", "Werkstatus");
    TBrowseCursistenOoitInSchoolForm* lijst = Lijst();
    ASSERT_NE(lijst, nullptr);
    TQumoForm* form = nullptr;
    Qumodlg::RunAction([&] {
        form = Mgrdock::NewQumoForm(lijst, S("TCusistInUitVrijVeldForm"), lijst->MainDataSource());
    });
    auto* scherm = dynamic_cast<TCusistInUitVrijVeldForm*>(form);
    ASSERT_NE(scherm, nullptr);
    scherm->show();
    EXPECT_EQ(scherm->Caption(), S("Curs Cursist Inschrijvingen Vrije velden"));
    EXPECT_FALSE(scherm->ContinuousParams());
    EXPECT_EQ(scherm->ParamISID(), cCentrum);
    EXPECT_EQ(scherm->CDSVrijVeld()->FieldByName(S("IU_ID"))->AsInteger(), cAydin);
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    // The tag follows from the code: VELD with a number gives that number, PARM with a number
    // gives its negative. So VELD3 lands on tag 3 and PARM2 on tag -2. Tag 4 has no code and keeps
    // its own text.
    EXPECT_EQ(scherm->LabelVoorTag(1)->text(), S("Werkgever"));
    EXPECT_EQ(scherm->LabelVoorTag(3)->text(), S("Lestijden per week"));
    EXPECT_EQ(scherm->LabelVoorTag(-1)->text(), S("Vervoer naar het centrum"));
    EXPECT_EQ(scherm->LabelVoorTag(-2)->text(), S("Werkstatus"));
    EXPECT_EQ(scherm->LabelVoorTag(4)->text(), S("Vrij veld 4"));
    EXPECT_EQ(scherm->Vlag(1)->text(), S("Attest werkgever afgegeven"));
    EXPECT_EQ(scherm->Vlag(7)->text(), S("Brochure ontvangen"));
    // The enrolment's code list is that of its institution.
    EXPECT_EQ(Waarden(*scherm->ParamLijsten().at(0), "P_CODE"), (QStringList{S("AUTO"), S("OV")}));

    // A code with neither word, and one whose number has no label.
    const struct
    {
        const char* Code;
        const char* Fout;
    } fouten[] = {{"HOBBY", "Ongekende label parameter \"HOBBY\" gekregen."},
                  {"VELD12", "Interne fout, kan label voor parameter \"VELD12\" niet vinden."},
                  {"PARMX", "Ongekende label parameter \"PARMX\" gekregen."}};
    for (const auto& c : fouten) {
        SCOPED_TRACE(c.Code);
        InstellingCode(cCentrum, "IUVVC", c.Code, "Fout");
        try {
            scherm->VernieuwBenamingen();
            ADD_FAILURE() << "no error";
        } catch (const EQumoError& e) {
            EXPECT_EQ(e.Message(), S(c.Fout));
        }
        // The faulty code is removed before the next round; otherwise the next refresh could stop
        // at this one and report the wrong message.
        Exec(S("DELETE FROM INSTELLINGPARMTAB WHERE IP_TYPE = 'IUVVC' AND IP_CODE = '%1'").arg(S(c.Code)));
    }
}

TEST_F(CursoudemoduleTest, MovingToAnotherInstitutionReadsItsCodeTablesAndCaptions)
{
    // Scheldeland becomes an adult-education institution of the database,
    // with captions of its own.
    Exec(S("INSERT INTO INSTELLING (IS_ID, IS_CODE, IS_NAAMGEBRUIKER, IS_SCHOOL_FK, IS_HOOFDSTRUCTUUR, IS_FLAGS) "
           "VALUES (%1, 'SCH', 'CVO Scheldeland', %2, '317', 0)")
             .arg(cAnderCentrum)
             .arg(cScheldeland));
    // One code for each thing the screen reads per institution: a label, a flag and the first code
    // list. Each differs from the centre's own, so a table that wasn't read again shows up in the
    // checks below.
    InstellingCode(cAnderCentrum, "IUVVC", "VELD1", "Stagebedrijf");
    InstellingCode(cAnderCentrum, "IUFVC", "VLAG1", "Stagecontract");
    InstellingCode(cAnderCentrum, "IUVP1", "FIETS", "Met de fiets");
    for (const bool continu : {false, true}) {
        SCOPED_TRACE(continu);
        TBrowseCursistenOoitInSchoolForm* lijst = Lijst();
        ASSERT_NE(lijst, nullptr);
        auto* instellingen = dynamic_cast<TBrowseCursInstellingForm*>(lijst->GetMasterBrowserForm());
        ASSERT_NE(instellingen, nullptr);
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] {
            form = Mgrdock::NewQumoForm(lijst, S("TCusistInUitVrijVeldForm"), lijst->MainDataSource());
        });
        auto* scherm = dynamic_cast<TCusistInUitVrijVeldForm*>(form);
        ASSERT_NE(scherm, nullptr);
        // Set before the screen is shown, and in both rounds the same results are expected: moving
        // to another institution must reload the tables whatever this setting is.
        scherm->SetContinuousParams(continu);
        scherm->show();
        // Fixes the starting point: the screen first shows the centre's caption, so the other text
        // further down can come from nothing but the move.
        ASSERT_EQ(scherm->LabelVoorTag(1)->text(), S("Werkgever"));

        // The list follows the other institution's school; the screen its
        // enrolment there, with that institution's tables.
        ASSERT_TRUE(instellingen->CDSBrowse()->Locate(S("IS_ID"), cAnderCentrum));
        ASSERT_TRUE(lijst->CDSBrowse()->Locate(S("IU_ID"), cScheldeland));
        EXPECT_EQ(scherm->CDSVrijVeld()->FieldByName(S("IU_ID"))->AsInteger(), cScheldeland);
        EXPECT_EQ(scherm->ParamISID(), cAnderCentrum);
        EXPECT_EQ(scherm->LabelVoorTag(1)->text(), S("Stagebedrijf"));
        EXPECT_EQ(scherm->Vlag(1)->text(), S("Stagecontract"));
        EXPECT_EQ(Waarden(*scherm->ParamLijsten().at(0), "P_CODE"), QStringList{S("FIETS")});
        EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
        SluitAlles();
    }
}

TEST_F(CursoudemoduleTest, WithoutAnInstitutionTheEnrolmentsFreeFieldsRefuseToOpen)
{
    // A data set with just the enrolment's key, and no form as owner: neither a field nor a list
    // from which the screen could get an institution.
    TDataSet inschrijving;
    inschrijving.FieldDefs().Add(S("IU_ID"), TFieldType::ftInteger, 0);
    inschrijving.CreateDataSet();
    inschrijving.Append();
    inschrijving.FieldByName(S("IU_ID"))->SetAsInteger(cAydin);
    inschrijving.Post();
    TDataSource bron(&inschrijving);
    try {
        // The call is made directly, without RunAction, so the exception arrives at the catch
        // below. It comes while the form is being created, before anything is shown.
        Mgrdock::NewQumoForm(nullptr, S("TCusistInUitVrijVeldForm"), &bron);
        ADD_FAILURE() << "no error";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Geen instelling gevonden"));
    }
}

} // namespace
