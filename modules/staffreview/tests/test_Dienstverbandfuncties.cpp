// Assigning functions to staff on the demo school: the function picker's
// filter, the functions of a service relation opened from the service
// relation's link "Functies" with their prints, and the holders of a
// function in an institution opened from "Toewijzen functie per
// instelling", with the levels its main structure ticks.

#include "Frmdienstverbandfuncties.h"
#include "Functietoewijzingregels.h"
#include "evaluation/Dienstverbandfunctiejobs.h"
#include "rtl/Literal.h"

#include "Datasetkolom.h"
#include "Embeddedserver.h"
#include "comn/Cliconf.h"
#include "rtl/Inifiles.h"
#include "widgets/Dockform.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// One column of a dataset as a list of strings, in the order of its rows.
const auto Column = Datasetkolom::Waarden;

// The definitions with the codes LKRBAS and LKRSEC in the demo data.
constexpr int cLeraarBasis = 154001;
constexpr int cLeraarSecundair = 154002;

// Fixture for the screens that assign functions, with helpers that open a service relation's
// functions, print to text and read the stored lines. The rule test uses plain TEST and needs none
// of this.
class DienstverbandfunctiesTest : public TModuleTest
{
protected:
    DienstverbandfunctiesTest() : TModuleTest("DienstverbandfunctiesTest") {}

    // Changes the demo data on the server's own session: without the two statements no institution
    // would be sure to tick level 2, and no function of the tests would carry two levels.
    void PrepareServer() override
    {
        Dienstverbandfunctiejobs::RegisterDienstverbandfunctieJobs(FServer.Server());
        // De Zonnebloem teaches special primary education; a third function
        // for both primary levels.
        FServer.Session()->Exec(S("UPDATE SCHOOL SET SC_HOOFDSTRUCTUUR_FKP = (SELECT MIN(P_ID) FROM PARMTAB "
                                  "WHERE P_TYPE = 'HOOF' AND P_CODE = '221') WHERE SC_ID = 1"));
        // FB_FLAGS 6 is 2 | 4, the bits of levels 1 and 2. The function therefore shows for either
        // of these boxes and is hidden when only level 3 is ticked.
        FServer.Session()->Exec(
            S("INSERT INTO FUNCTIEBESCHRIJVING (FB_ID, FB_CODE, FB_TITEL, FB_VAN, FB_TOT, FB_FLAGS, FB_TYPE) VALUES "
              "(154101, 'ZORG', 'Zorgcoördinator basisonderwijs', '2020-09-01', '2999-12-31', 6, 1)"));
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The staff list and the service relations are reached through staffadmin, the functions
        // screens belong to staffreview.
        LoadModule("staffadmin");
        LoadModule("staffreview");
    }

    // The functions screen of a service relation, opened as the user does:
    // the staff list, the person's service relations, their link "Functies".
    TDienstverbandFunctiesForm* OpenFuncties(const char* code, int dvID)
    {
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TPersoneelOverzichtForm")));
        EXPECT_NE(lijst, nullptr);
        // ASSERT cannot be used in a function with a return value, so a failed step is recorded by
        // EXPECT and left with nullptr. The caller stops on it with ASSERT_NE.
        if (!lijst)
            return nullptr;
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("PS_CODE"), S(code)));
        auto* dv = dynamic_cast<TQumoDBForm*>(lijst->OpenFormLink(S("Dienstverband")));
        EXPECT_NE(dv, nullptr);
        if (!dv)
            return nullptr;
        Mgrdock::ShowQumoForm(*dv);
        // dvID has to be a service relation of the person in code, because the screen was opened
        // from that person's row.
        EXPECT_TRUE(dv->MainDataSet()->Locate(S("DV_ID"), dvID));
        EXPECT_TRUE(dv->FindFormLink(S("Functies"))->Available);
        auto* form = dynamic_cast<TDienstverbandFunctiesForm*>(dv->OpenFormLink(S("Functies")));
        EXPECT_NE(form, nullptr);
        if (form)
            Mgrdock::ShowQumoForm(*form);
        return form;
    }

    // Exports a report of the form to a PDF and returns its text, or an empty string when no file
    // was made. An exception from the export goes through to the caller, which the test of the
    // missing template relies on.
    QString Afdruk(TQumoForm* form, const char* rapport)
    {
        // The counter goes up before each export, so a print never finds the file of an earlier
        // one: 1.pdf, 2.pdf and so on.
        const QString file = FDir.filePath(S("%1.pdf").arg(++FAfdrukken));
        form->ReportExport(S(rapport), S("PDF"), file, false);
        return QFileInfo::exists(file) ? Pdftext::Text(file) : QString();
    }

    // The stored lines of one assigned function, read from the database and not from the screen. A
    // line reads section, source, order, code, kind and flags, as in "154001|154004|10|VAK|1|0".
    // DUD_ID settles the order of lines with an equal DUD_VOLGORDE.
    QStringList Lijnen(const QString& du)
    {
        return Rows(S("SELECT DUD_SECTIE_FKP, DUD_SOURCE_FK, DUD_VOLGORDE, DUD_CODE, DUD_TYPERECORD, DUD_FLAGS "
                      "FROM DIENSTVERBANDFUNCTIEDETAIL WHERE DUD_DIENSTVERBANDFUNCTIE_FK = %1 "
                      "ORDER BY DUD_VOLGORDE, DUD_ID")
                        .arg(du));
    }

    // Each test gets a new fixture, so it has its own directory, which is deleted with its prints
    // when the test ends.
    QTemporaryDir FDir;
    int FAfdrukken = 0;
};

TEST(Functietoewijzingregels, PickerFilterAndLevelsOfAMainStructure)
{
    using namespace Functietoewijzingregels;
    // Mask 0 means no level chosen and lets every function through; a text shorter than three
    // characters does not count. So "xy" shows the title and "sec" hides it. With a mask the flags
    // must share a bit with it: "lag" with mask 8 hides flags 2 and shows 2 | 8. Flags 0 share no
    // bit with a mask, so the last row stays hidden without a text.
    const struct
    {
        const char* Titel;
        int Flags;
        const char* Tekst;
        int Mask;
        bool Toont;
    } filters[] = {
        {"Leraar lager onderwijs", 2, "", 0, true},       {"Leraar lager onderwijs", 2, "ab", 0, true},
        {"Leraar lager onderwijs", 2, "xy", 0, true},     {"Leraar lager onderwijs", 2, "LAG", 0, true},
        {"Leraar lager onderwijs", 2, "sec", 0, false},   {"Leraar lager onderwijs", 2, "lag", 8, false},
        {"Leraar lager onderwijs", 2 | 8, "lag", 8, true}, {"Leraar lager onderwijs", 0, "", 2, false},
    };
    for (const auto& f : filters)
        EXPECT_EQ(FunctieToont(S(f.Titel), f.Flags, S(f.Tekst), f.Mask), f.Toont) << f.Tekst << " " << f.Mask;
    // Level 2 is the value 4: ticking it turns 0 into 4, and unticking it turns 12 into 8, leaving
    // level 3 alone.
    EXPECT_EQ(MaskNaKeuze(0, 2, true), 4);
    EXPECT_EQ(MaskNaKeuze(4 | 8, 2, false), 8);
    // The boxes a main structure ticks (bit n for level n).
    const struct
    {
        const char* Code;
        int Mask;
    } structuren[] = {{"111", 2},      {"121", 2 | 4}, {"211", 2}, {"221", 4},  {"311", 8},
                      {"321", 16},     {"C00", 128},   {"", 0},    {"999", 0}};
    // A main structure may tick more than one box, as "121" does with 2 | 4. An empty or unknown
    // code gives 0, which is no level filter at all and not an empty list.
    for (const auto& s : structuren)
        EXPECT_EQ(NiveausVanHoofdstructuur(S(s.Code)), s.Mask) << s.Code;
    // ASSERT, because at(1) below needs the list to be long enough. The list counts from 0 and the
    // levels from 1, so at(1) is the box of level 2.
    ASSERT_EQ(NiveauBoxen().size(), 7);
    EXPECT_EQ(S(NiveauBoxen().at(1).Caption), S("BuLO"));
}

TEST_F(DienstverbandfunctiesTest, ThePickerFiltersOnTitleAndLevelsTogether)
{
    TDienstverbandFunctiesForm* form = OpenFuncties("KVA", 1);
    ASSERT_NE(form, nullptr);
    TSelectFunctieFrame* picker = form->Picker();
    TQumoClientDataSet* lijst = picker->CDSFuncties();
    ASSERT_TRUE(lijst->Active());
    EXPECT_EQ(Column(*lijst, "FB_CODE"), (QStringList{S("LKRBAS"), S("LKRSEC"), S("ZORG")}));
    picker->EOmschrijving()->setText(S("ab"));
    // None of the three titles contains "ab", so the full count shows that two characters do not
    // filter yet.
    EXPECT_EQ(lijst->RecordCount(), 3);
    picker->EOmschrijving()->setText(S("lERA"));
    EXPECT_EQ(Column(*lijst, "FB_CODE"), (QStringList{S("LKRBAS"), S("LKRSEC")}));
    // BuLO: only the function of both primary levels is left.
    picker->CBNiveau(2)->setChecked(true);
    // The text still asks for a teacher, and neither teacher has the bit of level 2. Only when the
    // text is emptied does ZORG appear.
    EXPECT_EQ(lijst->RecordCount(), 0);
    picker->EOmschrijving()->setText(S(""));
    EXPECT_EQ(Column(*lijst, "FB_CODE"), QStringList{S("ZORG")});
    picker->CBNiveau(3)->setChecked(true);
    // Levels 2 and 3 make mask 12, and one shared bit is enough: LKRSEC has level 3 but not 2,
    // ZORG has 2 but not 3.
    EXPECT_EQ(Column(*lijst, "FB_CODE"), (QStringList{S("LKRSEC"), S("ZORG")}));
    picker->CBNiveau(2)->setChecked(false);
    picker->CBNiveau(3)->setChecked(false);
    EXPECT_EQ(picker->Mask(), 0);
    EXPECT_EQ(lijst->RecordCount(), 3);
    // The level columns show the bits.
    ASSERT_TRUE(lijst->Locate(S("FB_ID"), 154101));
    // Flags 6 again: the columns of levels 1 and 2 are true, that of level 3 is false.
    EXPECT_TRUE(lijst->FieldByName(S("NIVEAU1"))->AsBoolean());
    EXPECT_TRUE(lijst->FieldByName(S("NIVEAU2"))->AsBoolean());
    EXPECT_FALSE(lijst->FieldByName(S("NIVEAU3"))->AsBoolean());
    EXPECT_EQ(lijst->FieldByName(S("NIVEAU2"))->DisplayLabel(), S("BuLO"));
}

TEST_F(DienstverbandfunctiesTest, AFunctionAssignedToAServiceRelationGetsTheDefinitionsLines)
{
    TDienstverbandFunctiesForm* form = OpenFuncties("KVA", 1);
    ASSERT_NE(form, nullptr);
    // Only the page "Detail", without tabs.
    EXPECT_FALSE(form->PCDetail()->tabBar()->isVisible());
    // The pages are checked one by one, since a hidden tab bar alone does not say which page can
    // be shown.
    EXPECT_TRUE(form->PCDetail()->isTabVisible(0));
    EXPECT_FALSE(form->PCDetail()->isTabVisible(1));
    EXPECT_FALSE(form->PCDetail()->isTabVisible(2));
    TQumoClientDataSet* functies = form->CDSFuncties();
    ASSERT_TRUE(functies->Active());
    // The service relation starts without functions, so every row counted further on was added by
    // this test. With no row to remove, the remove button is off.
    EXPECT_TRUE(functies->IsEmpty());
    EXPECT_FALSE(form->BVerwijderen()->isEnabled());
    TQumoClientDataSet* lijst = form->Picker()->CDSFuncties();
    // The button adds the current row of the picker, so Locate decides which function is assigned.
    ASSERT_TRUE(lijst->Locate(S("FB_ID"), cLeraarBasis));
    ASSERT_TRUE(form->BToevoegen()->isEnabled());
    form->BToevoegen()->click();
    // Adding must raise no message; if one came up, its text is printed with the failure.
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(S("|")).toStdString();
    // A double click in the picker adds too.
    ASSERT_TRUE(lijst->Locate(S("FB_ID"), cLeraarSecundair));
    form->Picker()->DBGFuncties()->OnDblClick();
    EXPECT_EQ(Column(*functies, "DU_FUNCTIE"), (QStringList{S("Leraar lager onderwijs"), S("Leraar secundair onderwijs")}));
    EXPECT_EQ(Column(*functies, "DU_FUNTIECODE"), (QStringList{S("LKRBAS"), S("LKRSEC")}));
    EXPECT_EQ(Rows(S("SELECT DU_FUNCTIE_FK, DU_FLAGS FROM DIENSTVERBANDFUNCTIE WHERE DU_DIENSTVERBAND_FK = 1 "
                     "ORDER BY DU_FUNCTIE_FK")),
              (QStringList{S("154001|0"), S("154002|0")}));
    // The id of the new row is not known beforehand, so it is looked up by service relation and
    // function.
    const QString du = Rows(S("SELECT DU_ID FROM DIENSTVERBANDFUNCTIE WHERE DU_DIENSTVERBAND_FK = 1 AND "
                              "DU_FUNCTIE_FK = 154002"))
                           .value(0);
    // The four lines come in the order 10 to 40, with kinds 1, 1, 2 and 3, each with its own
    // source id, and all start with flags 0.
    EXPECT_EQ(Lijnen(du), (QStringList{S("154001|154004|10|VAK|1|0"), S("154001|154005|20|EVAL|1|0"),
                                       S("154002|154006|30|VAKGR|2|0"), S("154003|154007|40|ICT|3|0")}));

    // The two prints: the definition's templates, by their text.
    Exec(S("UPDATE FUNCTIEBESCHRIJVING SET FB_FORMULIER = 'pfunctiebeschr.arf' WHERE FB_ID = 154002"));
    // The report prints the current function. Its template was put in the database after the
    // function had been assigned, and the print has to find it all the same.
    ASSERT_TRUE(functies->Locate(S("DU_FUNCTIE_FK"), cLeraarSecundair));
    const QString leeg = Afdruk(form, "Lege Functiebeschrijving");
    EXPECT_TRUE(leeg.contains(S("Functiebeschrijving"))) << leeg.toStdString();
    EXPECT_TRUE(leeg.contains(S("Neemt deel aan de vakgroep."))) << leeg.toStdString();
    const QString persoonlijk = Afdruk(form, "Gepersonaliseerde functiebeschrijving");
    EXPECT_TRUE(persoonlijk.contains(S("Gepersonaliseerde functiebeschrijving"))) << persoonlijk.toStdString();
    // In the personalised print the code of the line stands before its description.
    EXPECT_TRUE(persoonlijk.contains(S("ICT Coördineert het ICT-beleid van de school."))) << persoonlijk.toStdString();
    // The primary definition has no template.
    ASSERT_TRUE(functies->Locate(S("DU_FUNCTIE_FK"), cLeraarBasis));
    // A try block instead of EXPECT_THROW, because the message is checked as well as the type.
    try {
        Afdruk(form, "Lege Functiebeschrijving");
        // Reached only when the export threw nothing, which would mean that the missing template
        // went unnoticed.
        ADD_FAILURE() << "printed without a template";
    } catch (const EClientError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), S("Geen formulier ingesteld voor afdruk van functiebeschrijving."));
    }

    // Removing: a double click in the right grid; the lines go with it.
    form->DBGFuncties()->OnDblClick();
    // The last Locate left the primary function current, so that is the one the double click
    // removes.
    EXPECT_EQ(Column(*functies, "DU_FUNCTIE_FK"), QStringList{S("154002")});
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM DIENSTVERBANDFUNCTIE WHERE DU_DIENSTVERBAND_FK = 1")), QStringList{S("1")});
}

TEST_F(DienstverbandfunctiesTest, HoldersOfAFunctionInAnInstitution)
{
    auto* form = OpenFromMenu<TPersoneelFunctieInGroep>();
    ASSERT_NE(form, nullptr);
    // -1 stands for no institution chosen. Without an institution and a function there is nothing
    // to fetch, so the button is off.
    EXPECT_EQ(form->InstellingID(), -1);
    EXPECT_EQ(form->Mask(), 0);
    EXPECT_FALSE(form->BOphalen()->isEnabled());
    TQumoClientDataSet* functies = form->CDSFuncties();
    ASSERT_TRUE(functies->Active());
    EXPECT_EQ(functies->RecordCount(), 3);

    // A special primary institution ticks only "BuLO".
    ASSERT_TRUE(form->LUInstelling()->LookupText(S("De Zonnebloem")));
    EXPECT_EQ(form->InstellingID(), 1);
    // Institution 1 got main structure 221 in PrepareServer, which gives mask 4 and so level 2
    // alone. Levels count from 1, hence 1 to 7.
    for (int niveau = 1; niveau <= 7; ++niveau)
        EXPECT_EQ(form->CBNiveau(niveau)->isChecked(), niveau == 2) << niveau;
    EXPECT_EQ(Column(*functies, "FB_CODE"), QStringList{S("ZORG")});
    // Unticking every box shows every function.
    form->CBNiveau(2)->setChecked(false);
    // The mask is 0 again, so the filter is gone although the institution is still chosen.
    EXPECT_EQ(functies->RecordCount(), 3);

    // Sint-Michiels (secondary): the chosen primary function is emptied.
    ASSERT_TRUE(form->LUFunctie()->LookupText(S("Leraar lager onderwijs")));
    EXPECT_EQ(form->LUFunctie()->GetLookupID(), cLeraarBasis);
    ASSERT_TRUE(form->LUInstelling()->LookupText(S("Sint-Michiels")));
    EXPECT_TRUE(form->CBNiveau(3)->isChecked());
    EXPECT_FALSE(form->CBNiveau(2)->isChecked());
    // Sint-Michiels ticks level 3, which the primary function lacks. The choice goes back to -1 so
    // that a function outside the list cannot be fetched, and the fetch button goes off with it.
    EXPECT_EQ(form->LUFunctie()->GetLookupID(), -1);
    EXPECT_FALSE(form->BOphalen()->isEnabled());
    ASSERT_TRUE(form->LUFunctie()->LookupText(S("Leraar secundair onderwijs")));
    ASSERT_TRUE(form->BOphalen()->isEnabled());
    EXPECT_TRUE(form->BOphalen()->isDefault());
    EXPECT_FALSE(form->BLeegmaken()->isEnabled());

    form->BOphalen()->click();
    // The school year of the work date (17 December 2026).
    EXPECT_EQ(form->CDSHouders()->ParamByName(S("BeginDatum"))->Value().toDate(), QDate(2026, 9, 1));
    EXPECT_EQ(form->CDSHouders()->ParamByName(S("EindDatum"))->Value().toDate(), QDate(2027, 6, 30));
    // The comparison fixes the order of the staff as well as who is in it.
    EXPECT_EQ(Column(*form->CDSPersoneel(), "PS_ID"), (QStringList{S("4"), S("3"), S("5"), S("1")}));
    // The demo's two holders.
    EXPECT_EQ(Column(*form->CDSHouders(), "PS_ID"), (QStringList{S("4"), S("3")}));
    // After fetching, the choices are locked, so that both grids keep belonging to the institution
    // and function they were fetched for. BLeegmaken is now the only way back.
    EXPECT_FALSE(form->LUInstelling()->isEnabled());
    EXPECT_FALSE(form->LUFunctie()->isEnabled());
    EXPECT_FALSE(form->CBNiveau(3)->isEnabled());
    EXPECT_FALSE(form->BOphalen()->isEnabled());
    EXPECT_FALSE(form->BOphalen()->isDefault());
    EXPECT_TRUE(form->BLeegmaken()->isEnabled());

    // Ann Smets dragged twice is added once; Katrien added with the button.
    TQumoClientDataSet* personeel = form->CDSPersoneel();
    // Located again before the second drag, so that it is surely the same person who is dragged
    // twice.
    ASSERT_TRUE(personeel->Locate(S("PS_ID"), 5));
    // The grid that gets the call is the target, its first argument the grid dragged from; the
    // current row of that grid is the one that moves.
    form->DBGHouders()->OnDragDrop(*form->DBGPersoneel(), -1);
    ASSERT_TRUE(personeel->Locate(S("PS_ID"), 5));
    form->DBGHouders()->OnDragDrop(*form->DBGPersoneel(), -1);
    ASSERT_TRUE(personeel->Locate(S("PS_ID"), 1));
    ASSERT_TRUE(form->BToevoegen()->isEnabled());
    form->BToevoegen()->click();
    // Pieter Coppens again: not allowed, nothing happens.
    ASSERT_TRUE(personeel->Locate(S("PS_ID"), 4));
    // Person 4 already holds the function. The double click does not pass through the button, so
    // it has to refuse by itself.
    EXPECT_FALSE(form->BToevoegen()->isEnabled());
    form->DBGPersoneel()->OnDblClick();
    // Two holders at the start, plus persons 5 and 1, makes four; the second drag and the double
    // click added nothing.
    EXPECT_EQ(form->CDSHouders()->RecordCount(), 4);
    EXPECT_EQ(Rows(S("SELECT DV_PERSONEEL_FK, DU_FUNCTIE_FK, DU_FLAGS FROM DIENSTVERBANDFUNCTIE "
                     "JOIN DIENSTVERBAND ON DV_ID = DU_DIENSTVERBAND_FK ORDER BY DV_PERSONEEL_FK")),
              (QStringList{S("1|154002|0"), S("3|154002|0"), S("4|154002|0"), S("5|154002|0")}));
    ASSERT_TRUE(form->CDSHouders()->Locate(S("PS_ID"), 5));
    EXPECT_EQ(form->CDSHouders()->FieldByName(S("PS_NAAM"))->AsString(), S("Smets"));
    // Compared with the value in the database, so the test does not depend on the number itself.
    EXPECT_EQ(form->CDSHouders()->FieldByName(S("PS_STAMBOEKNUMMER"))->AsString(),
              Value(S("SELECT PS_STAMBOEKNUMMER FROM PERSONEEL WHERE PS_ID = 5")).toString());
    // Taken from the row of person 5 while it is current; the id is still needed after that row
    // has been removed.
    const QString du = form->CDSHouders()->FieldByName(S("DU_ID"))->AsString();
    // Assigning through this screen copies the same four lines as assigning through the service
    // relation does.
    EXPECT_EQ(Lijnen(du).size(), 4);
    EXPECT_EQ(Lijnen(du).value(3), S("154003|154007|40|ICT|3|0"));

    // Dragging a holder back removes him.
    form->DBGPersoneel()->OnDragDrop(*form->DBGHouders(), -1);
    EXPECT_EQ(form->CDSHouders()->RecordCount(), 3);
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM DIENSTVERBANDFUNCTIEDETAIL WHERE DUD_DIENSTVERBANDFUNCTIE_FK = %1").arg(du)),
              QStringList{S("0")});

    form->BLeegmaken()->click();
    EXPECT_FALSE(form->CDSHouders()->Active());
    EXPECT_TRUE(form->LUInstelling()->isEnabled());
    EXPECT_TRUE(form->CBNiveau(3)->isEnabled());
    EXPECT_TRUE(form->BOphalen()->isDefault());
    // Fetching is possible at once, so clearing has closed the holders but kept the chosen
    // institution and function.
    EXPECT_TRUE(form->BOphalen()->isEnabled());
}

TEST_F(DienstverbandfunctiesTest, TheSplitterIsKeptInTheScreensOwnSectionTakenOverFromTheOldOne)
{
    {
        // The block ends before the screen opens, so this copy of the settings is gone by then.
        // TMemIniFile keeps its changes in memory until UpdateFile writes them.
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        ini.WriteInteger(S("Settings"), S("Splitter1"), 333);
        ini.UpdateFile();
    }
    auto* form = OpenFromMenu<TPersoneelFunctieInGroep>();
    ASSERT_NE(form, nullptr);
    {
        // A new object, because one made earlier would still hold the settings as it read them.
        // The default 0 differs from 333, so a missing key is noticed.
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        EXPECT_EQ(ini.ReadInteger(S("TPersoneelFunctieInGroep"), S("Splitter1"), 0), 333);
        EXPECT_FALSE(ini.ValueExists(S("Settings"), S("Splitter1"))) << "moved, not copied";
    }
    EXPECT_TRUE(form->CloseForm());
    // Lets the events that closing left in the queue run before the settings are read again.
    QCoreApplication::processEvents();
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    // Only greater than 0: the width on closing depends on the layout of the screen and need not
    // be 333.
    EXPECT_GT(ini.ReadInteger(S("TPersoneelFunctieInGroep"), S("Splitter1"), 0), 0);
}

} // namespace
