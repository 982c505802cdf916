// The hour allocation of a primary school on the demo school: the fiches
// with their one active fiche (on the screen and on the server), the lines
// with their defaults and checks, the envelope filter, jobs 499 and 500
// (control and printout), the check result as a tree and the planned
// service interruptions of a staff member.

#include "hourallocation/Dlgcontrolefiche.h"
#include "hourallocation/Frmpersoneeluurverdelingdo.h"
#include "hourallocation/Frmuurverdelingbasisonderwijs.h"
#include "hourallocation/Frmuurverdelingfiche.h"
#include "rtl/Literal.h"

#include "Demojaren.h"
#include "Frajsonviewer.h"
#include "Pdftext.h"
#include "Staffmoduletest.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodbform.h"

#include <QCheckBox>
#include <QFont>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace {

// Runs the hour-allocation screens end to end: a test opens a form through the form manager, edits
// its datasets the way a user would, and reads the outcome back with SQL. PrepareServer adds rows
// with fixed ids that the tests then use as bare numbers, and OpenUurverdeling leads from the
// fiche form to the lines form for institution 1 and fiche 1. Messages shown by a screen are read
// from FDialogs.Last(), so a text has to be checked right after the call that caused it. Hours are
// integers scaled by 10000 in the tables and Currency values in the datasets: 22 hours is stored
// as 220000.
class UurverdelingTest : public TStaffModuleTest
{
protected:
    UurverdelingTest() : TStaffModuleTest("UurverdelingTest") {}

    void PrepareServer() override
    {
        // Official tables the school loads: main structures, education
        // forms, a director's post and the subjects and OOM codes the
        // envelope rules name.
        Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA) VALUES "
               "(9001, 'HOOF', '111', 'Gewoon kleuteronderwijs', NULL), (9002, 'HOOF', '211', 'Gewoon lager onderwijs', NULL), "
               "(9021, 'KGOV', '0', 'Niet van toepassing', NULL), (9031, 'TIVL', '37', 'Oekraïne', NULL), "
               "(9032, 'TIVL', '16', 'Aangekocht', NULL), (9033, 'TPDO', '901', 'Zonder type', NULL) ON CONFLICT DO NOTHING"));
        // Post 9101 is the director's post that the director cases put on a line; the other cases
        // keep post 8101.
        Exec(S("INSERT INTO AMBT (AM_ID, AM_CODE, AM_RECORDTYPE, AM_OMSCHRIJVING) VALUES (9101, '13', 'O', 'Directeur')"));
        // 'NEDX' is there because it is no number: the subject check has to let such a code pass
        // instead of stumbling over it, which one of the cases posts.
        Exec(S("INSERT INTO OFFICIEELVAK (OV_ID, OV_CODE, OV_OMSCHRIJVING, OV_RECORDTYPE) VALUES "
               "(9201, '806', 'Directie', 'O'), (9202, '436', 'Anderstalige nieuwkomers', 'O'), "
               "(9203, 'NEDX', 'Nederlands extra', 'O')"));
        // A planned interruption of Lies Claes of 10 hours of which 5 are
        // replaced, and one of type 2.
        Exec(S("INSERT INTO DOSIMULATIE (DOS_ID, DOS_PERSONEEL_FK, DOS_BEGINDATUM, DOS_EINDDATUM, DOS_CODE_FKP, DOS_FICHE_FK) "
               "VALUES (11, 6, '2027-01-04', '2027-02-26', (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'TPDO' AND P_CODE = '109'), 1), "
               "(12, 6, '2027-03-01', '2027-03-31', (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'TPDO' AND P_CODE = '001'), 1)"));
        Exec(S("INSERT INTO UURVERDELINGBIJDO (UD_ID, UD_DOSIMULATIE_FK, UD_UURVERDELING_FK, UD_UREN, UD_EINDDATUM) VALUES "
               "(11, 11, 3, 100000, '2027-02-26')"));
        Exec(S("UPDATE UURVERDELING SET UV_AANTALUREN = 200000, UV_EINDDATUM = '2027-06-30' WHERE UV_ID = 3"));
        Exec(S("INSERT INTO UURVERDELING (UV_ID, UV_FICHE_FK, UV_AMBTSOORT, UV_PERSONEEL_FK, UV_DIENSTVERBAND_FK, UV_AMBT_FK, "
               "UV_ADMTOESTAND_FKP, UV_AANTALUREN, UV_VOLLEDIGEUREN, UV_BEGINDATUM, UV_EINDDATUM, UV_OMKADERING_FKP, "
               "UV_HOOFDSTRUCTUUR_FKP, UV_TADD_FKP, UV_OPLEIDINGSVORM_FKP, UV_MELDINGRW_FKP, UV_TIVOLI_FKP, "
               "UV_VERVANGTPERSONEEL_FK, UV_DOSIMULATIE_FK, UV_VERVANGTUURVERDELING_FK) "
               "SELECT 20, 1, 0, 1, 1, 8101, UV_ADMTOESTAND_FKP, 50000, 240000, '2027-01-04', '2027-02-26', UV_OMKADERING_FKP, "
               "9002, UV_TADD_FKP, 9021, UV_MELDINGRW_FKP, UV_TIVOLI_FKP, 6, 11, 3 FROM UURVERDELING WHERE UV_ID = 2"));
    }

    // Finds a parameter's id by type and code, so that tests need not know the ids of the demo
    // data. MIN makes the result one row even when a code occurs more than once. An unknown pair
    // gives NULL, which ends up as 0.
    qint64 Code(const char* type, const char* code)
    {
        return Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = '%1' AND P_CODE = '%2'").arg(S(type), S(code)))
            .toLongLong();
    }

    // Returns the lines form, or null when a form could not be opened. The checks inside are
    // EXPECT and not ASSERT because a fatal assertion needs a function returning void; each caller
    // therefore asserts on the result before using it.
    TUurverdelingBasisonderwijsForm* OpenUurverdeling()
    {
        FFiche = dynamic_cast<TUurverdelingFicheForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TUurverdelingFicheForm")));
        EXPECT_NE(FFiche.data(), nullptr);
        // Without this return the lines below would call through a null pointer, since the failed
        // EXPECT above does not stop the function.
        if (!FFiche)
            return nullptr;
        // The institution is chosen before the fiche, because the fiches are read per institution;
        // the other order would look for fiche 1 in another institution's list.
        EXPECT_TRUE(FFiche->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), 1));
        EXPECT_TRUE(FFiche->CDSUurverdelingFiche()->Locate(S("UF_ID"), 1));
        // The link works from the current fiche, so both Locate calls have to come first.
        auto* uv = dynamic_cast<TUurverdelingBasisonderwijsForm*>(FFiche->OpenFormLink(S("Uurverdeling")));
        EXPECT_NE(uv, nullptr);
        return uv;
    }

    void Zet(TDataSet& ds, const char* field, const QVariant& value) { ds.FieldByName(S(field))->SetValue(value); }

    // Does not own the form. A QPointer turns null by itself when the form is destroyed, so it
    // cannot be left dangling.
    QPointer<TUurverdelingFicheForm> FFiche;
};

} // namespace

// --- fiches

TEST_F(UurverdelingTest, OnlyOneFicheOfAnInstitutionAndYearIsActiveOnTheScreenAndOnTheServer)
{
    // This case was made before the demo school got the school year 2027.
    Demojaren::ZonderSchooljaar2027([this](const QString& sql) { Exec(sql); });
    // The next school year is found by its code, not as the work year's id
    // plus one.
    Exec(S("INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_GELDIGVAN, SJ_GELDIGTOT, SJ_GELDIGEXT) "
           "VALUES (9, '2027', 'Schooljaar 2027-2028', '2027-09-01', '2028-06-30', '2028-08-31')"));
    // The form is made after the school years have been changed, so that it reads the new row 9.
    auto* fiche = dynamic_cast<TUurverdelingFicheForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TUurverdelingFicheForm")));
    ASSERT_NE(fiche, nullptr);
    ASSERT_TRUE(fiche->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), 1));
    // The year offered for a new fiche is the one after the work year. The work year 2026 has id
    // 2, so a search for id plus one would look for 3 and miss row 9.
    EXPECT_EQ(fiche->CDSSchooljaren()->FieldByName(S("SJ_ID"))->AsInteger(), 9);
    TDataSet& ds = *fiche->CDSUurverdelingFiche();
    EXPECT_EQ(fiche->Caption(), S("PS Uurverdeling Fiche"));
    ASSERT_TRUE(ds.Locate(S("UF_ID"), 1));
    EXPECT_EQ(ds.FieldByName(S("Schooljaar"))->AsString(), S("2026"));
    // The active fiche itself is stored again.
    ASSERT_TRUE(fiche->EditRecord());
    // The rule of one active fiche must not count the fiche being stored against itself, or
    // editing an active fiche would be refused.
    Zet(ds, "UF_OMSCHRIJVING", S("Uurverdeling 2026-2027 (herzien)"));
    ASSERT_TRUE(fiche->PostRecord()) << FDialogs.Last().Text.toStdString();

    ASSERT_TRUE(fiche->InsertRecord());
    // A new fiche starts inactive, in the chosen institution and in the next school year, not in
    // the work year.
    EXPECT_EQ(ds.FieldByName(S("UF_FLAGS"))->AsInteger(), 0);
    EXPECT_EQ(ds.FieldByName(S("UF_INSTELLING_FK"))->AsInteger(), 1);
    EXPECT_EQ(ds.FieldByName(S("UF_SCHOOLJAAR_FK"))->AsInteger(), 9);
    Zet(ds, "UF_CODE", S("UV2026B"));
    Zet(ds, "UF_OMSCHRIJVING", S("Tweede versie"));
    Zet(ds, "UF_SCHOOLJAAR_FK", 2);
    // Bit 2 of UF_FLAGS marks a fiche as active. Together with school year 2 and institution 1
    // this collides with fiche 1.
    Zet(ds, "UF_FLAGS", 2);
    EXPECT_FALSE(fiche->PostRecord());
    EXPECT_EQ(FDialogs.Last().Text, S("Reeds een actieve fiche bewaard voor dit schooljaar en instelling"));
    // The refused record stays in insert with its values, so clearing the flag is enough to post
    // the same record just below.
    EXPECT_EQ(ds.State(), dsInsert);
    Zet(ds, "UF_FLAGS", 0);
    ASSERT_TRUE(fiche->PostRecord()) << FDialogs.Last().Text.toStdString();
    // Kept to find this same fiche again through the second dataset and in the SQL at the end.
    const qint64 tweede = ds.FieldByName(S("UF_ID"))->AsLargeInt();

    // The server refuses what slips past the screen's check: another
    // dataset on the same provider, without the screen's reading first.
    TQumoClientDataSet rauw(S("DSPUurverdelingFiche"), FServer.Connection());
    // Gets the parameter definitions from the provider; IS_ID cannot be set by name before they
    // are known.
    rauw.FetchParams();
    rauw.ParamByName(S("IS_ID"))->SetValue(1);
    rauw.Open();
    ASSERT_TRUE(rauw.Locate(S("UF_ID"), tweede));
    rauw.Edit();
    rauw.FieldByName(S("UF_FLAGS"))->SetAsInteger(2);
    try {
        // Post has to throw here; the next statement is reached only if the server took the row.
        rauw.Post();
        ADD_FAILURE() << "a second active fiche was stored";
    } catch (const EQumoError& error) {
        // Looks for the text within the message, so anything the transport puts around the
        // server's words does not matter.
        EXPECT_TRUE(error.Message().contains(S("Reeds een actieve fiche bewaard voor dit schooljaar en instelling")))
            << error.Message().toStdString();
    }
    // Still one active fiche, so the refused post left nothing behind in the table.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM UURVERDELINGFICHE WHERE UF_INSTELLING_FK = 1 AND (UF_FLAGS & 2) <> 0")).toInt(), 1);
    // Another school year or institution may have its own.
    Exec(S("UPDATE UURVERDELINGFICHE SET UF_SCHOOLJAAR_FK = 1, UF_FLAGS = 2 WHERE UF_ID = %1").arg(tweede));
    // The count spans all years of institution 1: one active fiche in year 1 and one in year 2
    // make 2.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM UURVERDELINGFICHE WHERE UF_INSTELLING_FK = 1 AND (UF_FLAGS & 2) <> 0")).toInt(), 2);
}

// --- lines

TEST_F(UurverdelingTest, ANewLineTakesTheDefaultsOfItsSubTabAndTheSubTabStaysWhileEditing)
{
    // Opens at fiche 1, whose school year 2026 decides the default dates checked below.
    TUurverdelingBasisonderwijsForm* uv = OpenUurverdeling();
    ASSERT_NE(uv, nullptr);
    // Schooljaar gives the year itself, not the id of its row, which is 2.
    EXPECT_EQ(uv->Schooljaar(), 2026);
    struct
    {
        int Soort;
        // -1 means that the main structure is not checked for this sub-tab.
        qint64 Hoofd;
        double Volledig;
        const char* Omkadering;
        int Regels;
    } cases[] = {{0, 9002, 24, "15", 4}, {1, 9001, 24, "6", 1}, {2, -1, 36, "713", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Soort);
        // Choosing the sub-tab decides which lines the dataset holds and which defaults an insert
        // gets, so it comes before both.
        uv->SoortTabs()->setCurrentIndex(c.Soort);
        TDataSet& ds = *uv->CDSUurverdeling();
        EXPECT_EQ(ds.RecordCount(), c.Regels);
        ASSERT_TRUE(uv->InsertRecord());
        EXPECT_EQ(ds.FieldByName(S("UV_AMBTSOORT"))->AsInteger(), c.Soort);
        if (c.Hoofd != -1) {
            EXPECT_EQ(ds.FieldByName(S("UV_HOOFDSTRUCTUUR_FKP"))->AsLargeInt(), c.Hoofd);
        }
        // The full-time hours differ per sub-tab: 24 on the first two and 36 on the third. The
        // check on too many hours compares with this value.
        EXPECT_EQ(ds.FieldByName(S("UV_VOLLEDIGEUREN"))->AsCurrency(), Currency::FromDouble(c.Volledig));
        EXPECT_EQ(ds.FieldByName(S("OMKode"))->AsString(), S(c.Omkadering));
        EXPECT_EQ(ds.FieldByName(S("UV_TADD_FKP"))->AsLargeInt(), Code("TADD", "00"));
        EXPECT_EQ(ds.FieldByName(S("UV_OPLEIDINGSVORM_FKP"))->AsLargeInt(), 9021);
        EXPECT_EQ(ds.FieldByName(S("UV_MELDINGRW_FKP"))->AsLargeInt(), Code("R1RW", "NVT"));
        EXPECT_EQ(ds.FieldByName(S("OOM_Code"))->AsString(), S("00"));
        // The default period runs from 1 September to 30 June, and so ends before the school year
        // does on 31 August.
        EXPECT_EQ(ds.FieldByName(S("UV_BEGINDATUM"))->AsDate(), QDate(2026, 9, 1));
        EXPECT_EQ(ds.FieldByName(S("UV_EINDDATUM"))->AsDate(), QDate(2027, 6, 30));
        EXPECT_EQ(ds.FieldByName(S("UV_FLAGS"))->AsInteger(), 0);
        EXPECT_EQ(ds.FieldByName(S("UV_TAO"))->AsString(), S("-"));
        // The sub-tab cannot be left while the line is new.
        uv->SoortTabs()->setCurrentIndex((c.Soort + 1) % 3);
        // The attempted tab is (Soort + 1) % 3, so sub-tab 2 tries 0 and each round really asks
        // for another tab. The index has to spring back without posting or cancelling the new
        // line.
        EXPECT_EQ(uv->Soort(), c.Soort);
        EXPECT_EQ(ds.State(), dsInsert);
        // Ends the insert, since the next round could not change sub-tab otherwise.
        ASSERT_TRUE(uv->CancelRecord());
    }
}

// Each case starts from the same acceptable line, changes a few fields to break or just keep one
// rule, and posts. Stored lines are not removed, so the order of the cases counts wherever hours
// already assigned are added up.
TEST_F(UurverdelingTest, EachCheckRefusesTheLineWithItsTextAndKeepsItInEdit)
{
    TUurverdelingBasisonderwijsForm* uv = OpenUurverdeling();
    ASSERT_NE(uv, nullptr);
    // Looked up once, outside the table; the case lambdas refer to these locals, which outlive the
    // loop that calls them.
    const qint64 ato4 = Code("ADTS", "4");
    const qint64 ato1 = Code("ADTS", "1");
    struct TCase
    {
        const char* Naam;
        int Soort;
        // Changes the prepared line. Inside the loop c.Zet is this member and not the fixture's
        // method of the same name.
        std::function<void(TDataSet&)> Zet;
        const char* Tekst; // empty: stored
    };
    const auto omk = [this](const char* code) { return Code("SKBO", code); };
    const TCase cases[] = {
        {"uren boven volledig", 0, [](TDataSet& d) { d.FieldByName(S("UV_AANTALUREN"))->SetAsCurrency(Currency::FromDouble(25)); },
         " Aantal uren is groter dan volledig aantal uren. "},
        {"directeur punten 713", 2,
         [](TDataSet& d) { d.FieldByName(S("UV_AMBT_FK"))->SetAsInteger(9101); },
         " Geen geldige omkadering voor de ambt directeur."},
        {"directeur punten 0714 zonder OOM 07", 2,
         [&](TDataSet& d) {
             // The director cases on sub-tab 2 climb the chain of checks, each mending what the
             // one before was refused for. Here the envelope is right, but the OOM code is still
             // the default 00, so that check answers next.
             d.FieldByName(S("UV_AMBT_FK"))->SetAsInteger(9101);
             d.FieldByName(S("UV_OMKADERING_FKP"))->SetAsLargeInt(omk("0714"));
         },
         " Indien de ambt van directeur is ingegeven bij punten moet dit in combinatie met OOM-Code 07. "},
        {"directeur punten 1 zonder vak 806", 2,
         [&](TDataSet& d) {
             d.FieldByName(S("UV_AMBT_FK"))->SetAsInteger(9101);
             d.FieldByName(S("UV_OMKADERING_FKP"))->SetAsLargeInt(omk("1"));
             // OOM code 07 is now in place, and the missing subject 806 is what is left to refuse.
             d.FieldByName(S("UV_TIVOLI_FKP"))->SetAsLargeInt(Code("TIVL", "07"));
         },
         " Indien de ambt van directeur is ingegeven bij punten moet dit in combinatie met Vak-Code 806. "},
        {"directeur punten 10 uren", 2,
         [&](TDataSet& d) {
             d.FieldByName(S("UV_AMBT_FK"))->SetAsInteger(9101);
             d.FieldByName(S("UV_OMKADERING_FKP"))->SetAsLargeInt(omk("0714"));
             d.FieldByName(S("UV_TIVOLI_FKP"))->SetAsLargeInt(Code("TIVL", "07"));
             d.FieldByName(S("UV_OFFVAK_FK"))->SetAsInteger(9201);
             // Envelope, OOM code and subject are all right here, so only the hours can fail: 10
             // is neither 12 nor 24.
             d.FieldByName(S("UV_AANTALUREN"))->SetAsCurrency(Currency::FromDouble(10));
         },
         " Aantal uren niet correct. Ambt van directeur bij punten kan enkel met halftijds(12) of voltijds(24) aantal uren. "},
        {"directeur punten volledig", 2,
         [&](TDataSet& d) {
             d.FieldByName(S("UV_AMBT_FK"))->SetAsInteger(9101);
             d.FieldByName(S("UV_OMKADERING_FKP"))->SetAsLargeInt(omk("0714"));
             d.FieldByName(S("UV_TIVOLI_FKP"))->SetAsLargeInt(Code("TIVL", "07"));
             d.FieldByName(S("UV_OFFVAK_FK"))->SetAsInteger(9201);
             // 24 passes both tests on hours: it is a full director's post and it is not above the
             // 36 full-time hours of this sub-tab. The query after the loop looks for this line.
             d.FieldByName(S("UV_AANTALUREN"))->SetAsCurrency(Currency::FromDouble(24));
         },
         ""},
        {"directeur kleuter 0016_K", 1,
         [&](TDataSet& d) {
             d.FieldByName(S("UV_AMBT_FK"))->SetAsInteger(9101);
             // On sub-tab 1 a director needs only a fitting envelope; the default OOM code and the
             // absent subject are accepted, unlike on sub-tab 2.
             d.FieldByName(S("UV_OMKADERING_FKP"))->SetAsLargeInt(omk("0016_K"));
         },
         ""},
        {"directeur lager 037_L", 0,
         [&](TDataSet& d) {
             d.FieldByName(S("UV_AMBT_FK"))->SetAsInteger(9101);
             // The envelope check for directors also holds on sub-tab 0, with the same text as for
             // 713 on sub-tab 2.
             d.FieldByName(S("UV_OMKADERING_FKP"))->SetAsLargeInt(omk("037_L"));
         },
         " Geen geldige omkadering voor de ambt directeur."},
        {"OOM 37 op schalen", 0, [&](TDataSet& d) { d.FieldByName(S("UV_TIVOLI_FKP"))->SetAsLargeInt(9031); },
         " OOM-Code en omkadering komen niet overeen. Verander omkadering naar \"Lestijden Oekraïecrisis\" of selecteer "
         "een andere OOM-Code. "},
        {"vak 436 op schalen", 0, [](TDataSet& d) { d.FieldByName(S("UV_OFFVAK_FK"))->SetAsInteger(9202); },
         " Vakcode en omkadering komen niet overeen. Verander omkadering naar \"Lestijden (gewezen) anderstalige "
         "nieuwkomers\" of selecteer een andere vakcode."},
        {"vakcode die geen getal is", 0, [](TDataSet& d) { d.FieldByName(S("UV_OFFVAK_FK"))->SetAsInteger(9203); }, ""},
        {"zonder ambt", 0, [](TDataSet& d) { d.FieldByName(S("UV_AMBT_FK"))->Clear(); },
         " Het veld \"Ambt\" moet een waarde hebben"},
        {"zonder OOM-code", 0, [](TDataSet& d) { d.FieldByName(S("UV_TIVOLI_FKP"))->Clear(); },
         "Het veld OOm-code moet een waarde hebben"},
        {"TBSOB boven uren", 0, [](TDataSet& d) { d.FieldByName(S("UV_TBSOB"))->SetAsCurrency(Currency::FromDouble(13)); },
         " Het aantal uren TBSOB is groter dan aantal uren van de opdracht. "},
        {"begin buiten schooljaar", 0, [](TDataSet& d) { d.FieldByName(S("UV_BEGINDATUM"))->SetAsDate(QDate(2026, 8, 31)); },
         " Begindatum van uurverdeling ligt niet binnen het schooljaar van de uurverdelingfiche."},
        {"ATO 4 begint vroeger", 0,
         [&](TDataSet& d) {
             d.FieldByName(S("UV_ADMTOESTAND_FKP"))->SetAsLargeInt(ato4);
             // Status 4 lifts the lower bound of the school year: with status 2 one day early, 31
             // August 2026, is refused just above, while 2020 is accepted here.
             d.FieldByName(S("UV_BEGINDATUM"))->SetAsDate(QDate(2020, 9, 1));
         },
         ""},
        {"ATO 4 einde voor begin", 0,
         [&](TDataSet& d) {
             d.FieldByName(S("UV_ADMTOESTAND_FKP"))->SetAsLargeInt(ato4);
             d.FieldByName(S("UV_BEGINDATUM"))->SetAsDate(QDate(2020, 9, 1));
             // The freedom of status 4 concerns the school year only. An end one day before the
             // begin is still refused.
             d.FieldByName(S("UV_EINDDATUM"))->SetAsDate(QDate(2020, 8, 31));
         },
         " Begindatum van uurverdeling moet voor einddatum liggen"},
        {"gelijke data", 0,
         [](TDataSet& d) {
             // Begin and end on the same day are accepted, so a line may last a single day.
             d.FieldByName(S("UV_BEGINDATUM"))->SetAsDate(QDate(2027, 1, 4));
             d.FieldByName(S("UV_EINDDATUM"))->SetAsDate(QDate(2027, 1, 4));
         },
         ""},
        {"6 van 10 uren waarvan 5 vervangen", 0,
         [&](TDataSet& d) {
             d.FieldByName(S("UV_VERVANGTPERSONEEL_FK"))->SetAsInteger(6);
             d.FieldByName(S("UV_DOSIMULATIE_FK"))->SetAsInteger(11);
             d.FieldByName(S("UV_VERVANGTUURVERDELING_FK"))->SetAsInteger(3);
             d.FieldByName(S("UV_BEGINDATUM"))->SetAsDate(QDate(2027, 1, 4));
             d.FieldByName(S("UV_EINDDATUM"))->SetAsDate(QDate(2027, 2, 26));
             // 5 hours already replaced plus 6 makes 11, above the 10 of the interruption. The
             // dates equal those of the interruption, so the period check cannot answer first.
             d.FieldByName(S("UV_AANTALUREN"))->SetAsCurrency(Currency::FromDouble(6));
         },
         "Totaal aantal uren ter vervanging (11) groter dan het aantal uren (10) van dienstonderbreking. Aantal uren van "
         "dienstonderbreking reeds toegewezen aan andere personeelsleden = 5 "},
        {"5,5 van 10 uren waarvan 5 vervangen", 0,
         [&](TDataSet& d) {
             d.FieldByName(S("UV_VERVANGTPERSONEEL_FK"))->SetAsInteger(6);
             d.FieldByName(S("UV_DOSIMULATIE_FK"))->SetAsInteger(11);
             d.FieldByName(S("UV_VERVANGTUURVERDELING_FK"))->SetAsInteger(3);
             d.FieldByName(S("UV_BEGINDATUM"))->SetAsDate(QDate(2027, 1, 4));
             d.FieldByName(S("UV_EINDDATUM"))->SetAsDate(QDate(2027, 2, 26));
             // 5 + 5.5 = 10.5. The text shows it as 10,5 with a comma, while whole amounts are
             // printed without decimals.
             d.FieldByName(S("UV_AANTALUREN"))->SetAsCurrency(Currency::FromDouble(5.5));
         },
         "Totaal aantal uren ter vervanging (10,5) groter dan het aantal uren (10) van dienstonderbreking. Aantal uren "
         "van dienstonderbreking reeds toegewezen aan andere personeelsleden = 5 "},
        {"5 van 10 uren waarvan 5 vervangen", 0,
         [&](TDataSet& d) {
             d.FieldByName(S("UV_VERVANGTPERSONEEL_FK"))->SetAsInteger(6);
             d.FieldByName(S("UV_DOSIMULATIE_FK"))->SetAsInteger(11);
             d.FieldByName(S("UV_VERVANGTUURVERDELING_FK"))->SetAsInteger(3);
             d.FieldByName(S("UV_ADMTOESTAND_FKP"))->SetAsLargeInt(ato1);
             d.FieldByName(S("UV_BEGINDATUM"))->SetAsDate(QDate(2027, 1, 4));
             d.FieldByName(S("UV_EINDDATUM"))->SetAsDate(QDate(2027, 2, 26));
             // 5 + 5 = 10 fills the interruption exactly and is allowed. This case has to follow
             // the two refused ones: once stored, its 5 hours count as assigned too, and their
             // texts would no longer give 5.
             d.FieldByName(S("UV_AANTALUREN"))->SetAsCurrency(Currency::FromDouble(5));
         },
         ""},
        {"type 1 zonder te vervangen uurverdeling", 0,
         [&](TDataSet& d) {
             d.FieldByName(S("UV_VERVANGTPERSONEEL_FK"))->SetAsInteger(6);
             // Interruption 11 is of type 1, and the line to be replaced is left out on purpose.
             d.FieldByName(S("UV_DOSIMULATIE_FK"))->SetAsInteger(11);
             d.FieldByName(S("UV_BEGINDATUM"))->SetAsDate(QDate(2027, 1, 4));
             d.FieldByName(S("UV_EINDDATUM"))->SetAsDate(QDate(2027, 2, 26));
         },
         " Bij vervanging met geplande dienstonderbreking type-1 moet de te vervangen uurverdeling ingevuld worden."},
        {"type 2 zonder urentest", 0,
         [&](TDataSet& d) {
             d.FieldByName(S("UV_VERVANGTPERSONEEL_FK"))->SetAsInteger(6);
             d.FieldByName(S("UV_DOSIMULATIE_FK"))->SetAsInteger(12);
             d.FieldByName(S("UV_BEGINDATUM"))->SetAsDate(QDate(2027, 3, 1));
             d.FieldByName(S("UV_EINDDATUM"))->SetAsDate(QDate(2027, 3, 31));
             // Interruption 12 has no hours tied to it by PrepareServer, and no line to be
             // replaced is given either. For type 2 neither is asked for, so 20 hours pass.
             d.FieldByName(S("UV_AANTALUREN"))->SetAsCurrency(Currency::FromDouble(20));
         },
         ""},
        {"type 2 buiten de onderbreking", 0,
         [&](TDataSet& d) {
             d.FieldByName(S("UV_VERVANGTPERSONEEL_FK"))->SetAsInteger(6);
             d.FieldByName(S("UV_DOSIMULATIE_FK"))->SetAsInteger(12);
             // One day before interruption 12 begins on 1 March. The period is checked for type 2
             // as well, although its hours are not.
             d.FieldByName(S("UV_BEGINDATUM"))->SetAsDate(QDate(2027, 2, 28));
             d.FieldByName(S("UV_EINDDATUM"))->SetAsDate(QDate(2027, 3, 31));
         },
         " Begindatum en/of einddatum van vervanging liggen niet tussen begindatum en einddatum van dienstonderbreking"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Naam);
        uv->SoortTabs()->setCurrentIndex(c.Soort);
        TDataSet& ds = *uv->CDSUurverdeling();
        // Taken anew for each case, because accepted lines stay in the table.
        const int voor = Value(S("SELECT COUNT(*) FROM UURVERDELING")).toInt();
        ASSERT_TRUE(uv->InsertRecord());
        ds.FieldByName(S("UV_PERSONEEL_FK"))->SetAsInteger(2);
        // Setting the staff member fills UV_DIENSTVERBAND_FK by itself; the cases rely on that and
        // do not set it.
        EXPECT_EQ(ds.FieldByName(S("UV_DIENSTVERBAND_FK"))->AsInteger(), 3);
        ds.FieldByName(S("UV_AMBT_FK"))->SetAsInteger(8101);
        ds.FieldByName(S("UV_ADMTOESTAND_FKP"))->SetAsLargeInt(Code("ADTS", "2"));
        // The base line has 12 hours. That is within the full-time hours of every sub-tab, is a
        // valid half for a director, and makes 13 hours of TBSOB one too many.
        ds.FieldByName(S("UV_AANTALUREN"))->SetAsCurrency(Currency::FromDouble(12));
        // Comes last, so that a case can overrule or clear the values set above.
        c.Zet(ds);
        if (*c.Tekst) {
            EXPECT_FALSE(uv->PostRecord());
            EXPECT_EQ(FDialogs.Last().Text, S(c.Tekst));
            // A refusal must leave the line open with its values, not drop it.
            EXPECT_EQ(ds.State(), dsInsert);
            ASSERT_TRUE(uv->CancelRecord());
        } else {
            EXPECT_TRUE(uv->PostRecord()) << FDialogs.Last().Text.toStdString();
            EXPECT_EQ(Value(S("SELECT COUNT(*) FROM UURVERDELING")).toInt(), voor + 1);
            // When a post fails unexpectedly, the line is cancelled so that the remaining cases
            // can still change sub-tab and insert.
            if (ds.State() != dsBrowse)
                uv->CancelRecord();
        }
    }
    // Of the director cases on sub-tab 2 exactly one may have been stored, with 24 hours as
    // 240000; a refused one that slipped through would not have this amount or would raise the
    // count.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM UURVERDELING WHERE UV_PERSONEEL_FK = 2 AND UV_AMBT_FK = 9101 AND "
                      "UV_AMBTSOORT = 2 AND UV_AANTALUREN = 240000")).toInt(),
              1);
}

// Checks the list of envelope codes by searching it: a code the filter hides cannot be found by
// Locate.
TEST_F(UurverdelingTest, TheEnvelopeFilterFollowsTheSubTabAndTheReligionBox)
{
    TUurverdelingBasisonderwijsForm* uv = OpenUurverdeling();
    ASSERT_NE(uv, nullptr);
    auto* godsdienst = Child<QCheckBox>(uv, "CBGodsdienst");
    ASSERT_NE(godsdienst, nullptr);
    struct
    {
        int Soort;
        bool Godsdienst;
        QStringList Zichtbaar;
        QStringList Verborgen;
    } cases[] = {
        {0, false, {S("15"), S("684"), S("0016_L"), S("1")}, {S("22"), S("6"), S("100L"), S("0016_K"), S("711")}},
        {0, true, {S("15"), S("22")}, {S("6"), S("100L")}},
        {1, false, {S("6"), S("51"), S("0016_K")}, {S("15"), S("22"), S("0016_L")}},
    };
    for (const auto& c : cases) {
        // Puts both inputs in one number for the trace: 0, 1 and 10 for the three cases.
        SCOPED_TRACE(c.Soort * 10 + c.Godsdienst);
        uv->SoortTabs()->setCurrentIndex(c.Soort);
        godsdienst->setChecked(c.Godsdienst);
        // Switched on after the sub-tab and the box are set, so that the filter is made from the
        // values of this case.
        uv->SetOmkaderingFilter(true);
        for (const QString& code : c.Zichtbaar)
            EXPECT_TRUE(uv->CDSOmkadering()->Locate(S("P_CODE"), code)) << code.toStdString();
        for (const QString& code : c.Verborgen)
            EXPECT_FALSE(uv->CDSOmkadering()->Locate(S("P_CODE"), code)) << code.toStdString();
        uv->SetOmkaderingFilter(false);
        // With the filter off, 100L can be found again, although it is hidden on sub-tab 0. Lines
        // holding a code outside the choice can thus still look it up.
        EXPECT_TRUE(uv->CDSOmkadering()->Locate(S("P_CODE"), S("100L")));
    }
    // Punten shows its own codes only, the choice open or not.
    uv->SoortTabs()->setCurrentIndex(2);
    EXPECT_TRUE(uv->CDSOmkadering()->Locate(S("P_CODE"), S("713")));
    EXPECT_FALSE(uv->CDSOmkadering()->Locate(S("P_CODE"), S("15")));
}

// --- jobs

TEST_F(UurverdelingTest, TheImportAddsTheAto4AssignmentsAndTheControlKeepsOneJob)
{
    TUurverdelingBasisonderwijsForm* uv = OpenUurverdeling();
    ASSERT_NE(uv, nullptr);
    // Makes the control job; its rows are stored in JOBDATA under the number that JobID returns.
    uv->ACalculateExecute();
    const int eerste = uv->JobID();
    ASSERT_GT(eerste, 0);
    // Bart De Wilde's permanent assignment in De Zonnebloem becomes a line.
    uv->AImportExecute();
    // Importing changes the lines, so the control made before no longer fits: its rows are deleted
    // and JobID goes back to -1, meaning no job.
    EXPECT_EQ(uv->JobID(), -1);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(eerste)).toInt(), 0);
    // Rows joins the fields of a row with a bar. The imported line has 24 hours and the period of
    // the school year's lines, not the begin of the assignment it came from.
    EXPECT_EQ(Rows(S("SELECT UV_PERSONEEL_FK, UV_AMBTSOORT, UV_AANTALUREN, UV_BEGINDATUM, UV_EINDDATUM FROM UURVERDELING "
                     "WHERE UV_FICHE_FK = 1 AND UV_PERSONEEL_FK = 2 AND UV_AMBTSOORT = 0 AND UV_AANTALUREN = 240000")),
              QStringList{S("2|0|240000|2026-09-01|2027-06-30")});
    // Bit 1 of UF_FLAGS is set after an import. It is separate from bit 2, which marks the active
    // fiche.
    EXPECT_EQ(Value(S("SELECT UF_FLAGS & 1 FROM UURVERDELINGFICHE WHERE UF_ID = 1")).toInt(), 1);
    // Once only.
    uv->AImportExecute();
    // The query does not name a fiche or sort, so a second copy would be counted wherever it was
    // put.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM UURVERDELING WHERE UV_PERSONEEL_FK = 2 AND UV_AANTALUREN = 240000")).toInt(), 1);

    uv->ACalculateExecute();
    const int tweede = uv->JobID();
    // Moves to the row of this envelope; the amount on the next line is read from that row.
    // CDSControle takes the same index as the sub-tabs.
    EXPECT_TRUE(uv->CDSControle(0)->Locate(S("J_LONGTEXT1"), S("15 Lestijden lager onderwijs")));
    EXPECT_EQ(uv->CDSControle(0)->FieldByName(S("J_INTEGER3"))->AsInteger(), 53);
    EXPECT_EQ(uv->CDSControle(1)->RecordCount(), 1);
    EXPECT_EQ(uv->CDSControle(2)->RecordCount(), 1);
    EXPECT_EQ(uv->CDSControle(2)->FieldByName(S("J_INTEGER5"))->AsInteger(), 6);
    uv->ACalculateExecute();
    // Calculating again gives a new number and removes the rows of the job before, so a screen
    // keeps no more than one control job.
    EXPECT_NE(uv->JobID(), tweede);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(tweede)).toInt(), 0);
    // The envelopes nobody gave are overspent: the fiche's check result.
    const QString result = Value(S("SELECT UF_CHECKRESULT FROM UURVERDELINGFICHE WHERE UF_ID = 1")).toString();
    // The quotes are part of the search, so it finds the name as a JSON string and not a word in
    // some text.
    EXPECT_TRUE(result.contains(S("\"Lager\""))) << result.toStdString();
    // The calculation stored its result in the database; the refresh brings the screen up to date
    // before it is asked whether there is a result to show.
    uv->CDSUurverdeling()->Refresh();
    EXPECT_TRUE(uv->ToonControleEnabled());
    uv->AToonControleExecute();
    ASSERT_NE(uv->ControleDialog(), nullptr);
    EXPECT_EQ(uv->ControleDialog()->Caption(), S("Controle fiche omzetting"));
    EXPECT_GT(uv->ControleDialog()->JsonViewer()->TVJson()->topLevelItemCount(), 0);
    TControleFicheDialog* dialog = uv->ControleDialog();
    // Closing only hides the dialog. It has to stay alive, since the pointer is used again below
    // and the next call must show this same dialog and not make a second one.
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    uv->AToonControleExecute();
    EXPECT_EQ(uv->ControleDialog(), dialog);
}

// Follows the print jobs by their numbers: the same number means reused, another number means made
// again, and 0 means not made yet.
TEST_F(UurverdelingTest, ThePrintoutIsMadeOncePerKindAndPrintsTheActiveKind)
{
    TUurverdelingBasisonderwijsForm* uv = OpenUurverdeling();
    ASSERT_NE(uv, nullptr);
    // Printing is offered on the printout page only, which is page 2; the screen opens on another
    // one.
    EXPECT_FALSE(uv->AllowsPrint());
    uv->Pages()->setCurrentIndex(2);
    EXPECT_TRUE(uv->AllowsPrint());
    // Turning to the page has already made the job for the kind in front, without a separate call.
    const int lager = uv->AfdrukJobID(0);
    EXPECT_GT(lager, 0);
    // The other kinds wait until their own tab is chosen.
    EXPECT_EQ(uv->AfdrukJobID(1), 0);
    EXPECT_TRUE(uv->CDSAfdruk(0)->Locate(S("PERSONEEL"), S("Van Acker Katrien")));
    // Leaves the cursor on a total row, which the font check below depends on. The Locate that
    // follows works on CDSTotaal and does not move it.
    EXPECT_TRUE(uv->CDSAfdruk(0)->Locate(S("SORTINGBIS"), 3));
    ASSERT_TRUE(uv->CDSTotaal(0)->Locate(S("VOLGORDE"), 4));
    EXPECT_EQ(uv->CDSTotaal(0)->FieldByName(S("TITEL"))->AsString(), S("Totaal"));
    // A total row is bold in the screen's own font.
    auto* grid = Child<TQumoDBgrid>(uv, "GRAfdrukLager");
    ASSERT_NE(grid, nullptr);
    // RecNo counts from 1 and the rows of the grid's model from 0. Another Locate on CDSAfdruk(0)
    // before this line would point the font check at the wrong row.
    const int totaalRij = uv->CDSAfdruk(0)->RecNo() - 1;
    const QFont font = grid->Model().data(grid->Model().index(totaalRij, 0), Qt::FontRole).value<QFont>();
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(font.family(), S("Segoe UI"));
    uv->Pages()->setCurrentIndex(0);
    uv->Pages()->setCurrentIndex(2);
    // Leaving the page and coming back reuses the job and does not calculate again.
    EXPECT_EQ(uv->AfdrukJobID(0), lager);
    uv->AfdrukPages()->setCurrentIndex(2);
    const int punten = uv->AfdrukJobID(2);
    EXPECT_GT(punten, 0);
    EXPECT_NE(punten, lager);
    // The kinds run from 0 to 2; the first number past them is refused with an exception.
    EXPECT_THROW(uv->MaakAfdruk(3), EClientError);

    QStringList params;
    // Catches the parameters as they are sent to the report, so that the test can see which job is
    // printed.
    uv->OnGetPrintParams = [&params](TQumoForm&, QStringList& sent) { params = sent; };
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("punten.pdf"));
    uv->ReportExport(QString(), S("PDF"), pdf, false);
    // Kind 2 is in front, so its job must be sent, although the job of kind 0 still exists.
    EXPECT_TRUE(params.contains(S("JOBID=%1").arg(punten))) << params.join(S(", ")).toStdString();
    EXPECT_TRUE(params.contains(S("UF_ID=1")));
    const QString text = Pdftext::Text(pdf);
    EXPECT_TRUE(text.contains(S("De Wilde Bart"))) << text.toStdString();
    // Van Acker was found in the printout of kind 0 above; her absence shows that the kinds do not
    // mix in the report.
    EXPECT_FALSE(text.contains(S("Van Acker"))) << text.toStdString();

    // Refreshing cleans what was made and makes the active kind again.
    uv->ARefreshExecute();
    // The kind that is not in front goes back to 0 and will be made when its tab is chosen; the
    // one in front has a new number at once.
    EXPECT_EQ(uv->AfdrukJobID(0), 0);
    EXPECT_GT(uv->AfdrukJobID(2), 0);
    EXPECT_NE(uv->AfdrukJobID(2), punten);
    for (int job : {lager, punten})
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0) << job;
    // The remark of the kind is the fiche's.
    uv->CDSOpmerking()->Edit();
    // The remark is edited but not posted here. Leaving the page on the next line has to store it.
    uv->CDSOpmerking()->FieldByName(S("UF_OPMERKING2"))->SetAsString(S("Punten volgens de omzendbrief."));
    uv->Pages()->setCurrentIndex(0);
    EXPECT_EQ(Value(S("SELECT UF_OPMERKING2 FROM UURVERDELINGFICHE WHERE UF_ID = 1")).toString(),
              S("Punten volgens de omzendbrief."));
    // Back on page 0, so printing is off again.
    EXPECT_FALSE(uv->AllowsPrint());
}

// --- check result

TEST_F(UurverdelingTest, TheCheckResultTreeShowsJsonObjectsOnly)
{
    // The viewer is used on its own, without a form or data from the server.
    TJsonViewerFrame viewer;
    struct
    {
        const char* Json;
        // The texts of the nodes from top to bottom, children after their parent. An object in a
        // list is named after the list plus its place from 1, as in "Na te kijken 1", and a plain
        // value becomes "name: value" without quotes. In the second case the 7 and [1] inside "b"
        // give no node, because only objects in a list are shown.
        QStringList Knopen;
    } cases[] = {
        {R"({"Lager": {"Na te kijken": [{"UV_ID": 3, "Uren": "2"}]}, "Punten": 1})",
         {S("Lager"), S("Na te kijken"), S("Na te kijken 1"), S("UV_ID: 3"), S("Uren: 2"), S("Punten: 1")}},
        {R"({"a": [{"b": [{"c": true}, 7, [1]]}]})", {S("a"), S("a 1"), S("b"), S("b 1"), S("c: true")}},
        {"", {}},
        {R"([{"a": 1}])", {}},
        {"\"tekst\"", {}},
        {"{niet json", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Json);
        // Clears the tree between the cases, so that nodes of an earlier case cannot end up in the
        // list of this one.
        viewer.ClearTreeView();
        // Text with a list or a bare string at the top, or text that cannot be parsed, leaves the
        // tree without nodes and raises no error.
        viewer.SetJsonData(S(c.Json));
        QStringList knopen;
        // The iterator visits a parent before its children and yields null at the end, which stops
        // the loop.
        for (QTreeWidgetItemIterator it(viewer.TVJson()); *it; ++it)
            knopen << (*it)->text(0);
        EXPECT_EQ(knopen, c.Knopen);
    }
}

// --- planned interruptions

TEST_F(UurverdelingTest, PlannedInterruptionsOfALineStaffMember)
{
    TUurverdelingBasisonderwijsForm* uv = OpenUurverdeling();
    ASSERT_NE(uv, nullptr);
    ASSERT_TRUE(uv->CDSUurverdeling()->Locate(S("UV_ID"), 3));
    auto* dos = dynamic_cast<TPersoneelUurverdelingDOForm*>(uv->OpenFormLink(S("Dienstonderbrekingen")));
    ASSERT_NE(dos, nullptr);
    // The period covers the whole school year up to 31 August, longer than the default period of a
    // line, which stops at 30 June.
    EXPECT_EQ(dos->Titel(), S("Simulatie dienstonderbrekingen gedurende periode 01/09/2026 tot 31/08/2027"));
    EXPECT_EQ(dos->PersoneelTekst(), S("Personeel:  Claes Lies"));
    TDataSet& ds = *dos->CDSDOSimulatie();
    EXPECT_EQ(ds.RecordCount(), 2);
    ASSERT_TRUE(ds.Locate(S("DOS_ID"), 11));
    EXPECT_EQ(ds.FieldByName(S("DOS_OMSCHRIJVING"))->AsString(), S("Verminderde prestaties wegens ziekte (109)"));
    // The type is derived from the code of the current interruption: 109 gives type 1, so Locate
    // has to come before.
    EXPECT_EQ(dos->DOType(), 1);

    // The period's bounds.
    struct
    {
        // The first row takes the outermost allowed days and is accepted, which shows that both
        // bounds are inclusive. The next two go one day past the begin and one day past the end.
        QDate Begin;
        QDate Einde;
        // A fiche of 0 counts as not filled in, just like a field left open.
        QVariant Fiche;
        const char* Tekst;
    } cases[] = {
        {QDate(2026, 9, 1), QDate(2027, 8, 31), 1, ""},
        {QDate(2026, 8, 31), QDate(2026, 9, 30), 1, "Periode van dienstonderbreking valt niet binnen het schooljaar van de uurverdeling"},
        {QDate(2026, 10, 1), QDate(2027, 9, 1), 1, "Periode van dienstonderbreking valt niet binnen het schooljaar van de uurverdeling"},
        {QDate(2026, 10, 2), QDate(2026, 10, 1), 1, "Begindatum van dienstonderbreking moet voor de einddatum liggen."},
        {QDate(2026, 10, 1), QDate(2026, 10, 2), 0, "Uurverdelingsfiche moet ingevuld zijn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Tekst);
        ASSERT_TRUE(dos->InsertRecord());
        EXPECT_EQ(ds.FieldByName(S("DOS_BEGINDATUM"))->AsDate(), QDate(2026, 9, 1));
        EXPECT_EQ(ds.FieldByName(S("DOS_FICHE_FK"))->AsInteger(), 1);
        // Without a code the description shows a fixed text instead of staying blank. The cases
        // leave the code open, so a missing code does not stop an interruption from being stored.
        EXPECT_EQ(ds.FieldByName(S("DOS_OMSCHRIJVING"))->AsString(), S("(onbekende code)"));
        ds.FieldByName(S("DOS_BEGINDATUM"))->SetAsDate(c.Begin);
        ds.FieldByName(S("DOS_EINDDATUM"))->SetAsDate(c.Einde);
        ds.FieldByName(S("DOS_FICHE_FK"))->SetValue(c.Fiche);
        if (*c.Tekst) {
            EXPECT_FALSE(dos->PostRecord());
            EXPECT_EQ(FDialogs.Last().Text, S(c.Tekst));
            EXPECT_EQ(ds.State(), dsInsert);
            // Ends the refused insert so that the next round can start a new one.
            ASSERT_TRUE(dos->CancelRecord());
        } else {
            ASSERT_TRUE(dos->PostRecord()) << FDialogs.Last().Text.toStdString();
        }
    }
    // Finds the one interruption the loop stored. It is recognised by its missing code, and MAX
    // takes the newest should there be more.
    const qint64 zonderCode = Value(S("SELECT MAX(DOS_ID) FROM DOSIMULATIE WHERE DOS_CODE_FKP IS NULL")).toLongLong();

    // Interrupted lines: only type 1 or no code.
    const int uurverdelingen = dos->Pages()->indexOf(Child<QWidget>(dos, "TSUurverdelingen"));
    // For type 2 the tab is closed to the user, and the dataset refuses a new row by itself too,
    // so the rule does not hang on the tab alone.
    ASSERT_TRUE(ds.Locate(S("DOS_ID"), 12));
    EXPECT_FALSE(dos->Pages()->isTabEnabled(uurverdelingen));
    // Opened by hand, because the tab that normally opens it is not chosen here, and closed again
    // before moving to another interruption.
    dos->CDSUurverdelingBijDO()->Open();
    EXPECT_THROW(dos->CDSUurverdelingBijDO()->Append(), EClientError);
    dos->CDSUurverdelingBijDO()->Close();
    ASSERT_TRUE(ds.Locate(S("DOS_ID"), zonderCode));
    dos->CDSUurverdelingBijDO()->Open();
    EXPECT_NO_THROW(dos->CDSUurverdelingBijDO()->Append());
    // Only the permission to add was tested; the row is dropped so that nothing is stored.
    dos->CDSUurverdelingBijDO()->Cancel();
    dos->CDSUurverdelingBijDO()->Close();

    ASSERT_TRUE(ds.Locate(S("DOS_ID"), 11));
    EXPECT_TRUE(dos->Pages()->isTabEnabled(uurverdelingen));
    // Choosing the tab opens the dataset, which the check on Active confirms.
    dos->Pages()->setCurrentIndex(uurverdelingen);
    TDataSet& ud = *dos->CDSUurverdelingBijDO();
    ASSERT_TRUE(ud.Active());
    EXPECT_EQ(ud.RecordCount(), 1);
    ud.Append();
    EXPECT_EQ(ud.FieldByName(S("UD_DOSIMULATIE_FK"))->AsInteger(), 11);
    // Lies's Kleuter line ends after the interruption: the interruption's end.
    ud.FieldByName(S("UD_UURVERDELING_FK"))->SetAsInteger(4);
    // Choosing a line fills in the end date: the earlier of the line's end and the interruption's
    // end, here 26 February.
    EXPECT_EQ(ud.FieldByName(S("UD_EINDDATUM"))->AsDate(), QDate(2027, 2, 26));
    EXPECT_EQ(ud.FieldByName(S("UV_AANTALUREN"))->AsCurrency(), Currency::FromDouble(22));
    // The interruption ending after the line: the line's end.
    ds.Edit();
    ds.FieldByName(S("DOS_EINDDATUM"))->SetAsDate(QDate(2027, 7, 31));
    ud.FieldByName(S("UD_UURVERDELING_FK"))->SetAsInteger(3);
    EXPECT_EQ(ud.FieldByName(S("UD_EINDDATUM"))->AsDate(), QDate(2027, 6, 30));
    ds.FieldByName(S("DOS_EINDDATUM"))->SetAsDate(QDate(2027, 2, 26));
    ud.FieldByName(S("UD_UURVERDELING_FK"))->SetAsInteger(4);
    struct
    {
        // Each row goes just past one limit: 23 against 22 hours, or one day beyond a bound. 1
        // July lies after both the line's end and the interruption's end, and the text shows that
        // the line's end is checked first.
        double Uren;
        QDate Einde;
        const char* Tekst;
    } checks[] = {
        {23, QDate(2027, 2, 26), "Aantal uren dienstonderbreking moet kleiner of gelijk zijn aan aantal uren opdracht (22,00)."},
        {0, QDate(2027, 2, 26), "Aantal uren dienstonderbreking moet groter zijn dan 0."},
        {22, QDate(2027, 7, 1), "Einde opdrachtgebonden dienstonderbreking moet voor einde opdracht (30/06/2027) liggen."},
        {22, QDate(2027, 3, 1), "Einde opdrachtgebonden dienstonderbreking moet voor einde dienstonderbreking (26/02/2027) liggen."},
        {22, QDate(2026, 8, 31), "Einde opdrachtgebonden dienstonderbreking moet na begin opdracht (01/09/2026) liggen."},
    };
    for (const auto& c : checks) {
        SCOPED_TRACE(c.Tekst);
        ud.FieldByName(S("UD_UREN"))->SetAsCurrency(Currency::FromDouble(c.Uren));
        ud.FieldByName(S("UD_EINDDATUM"))->SetAsDate(c.Einde);
        // The detail rows are posted directly on the dataset, so a refusal arrives as an exception
        // and not as a message in FDialogs.
        try {
            ud.Post();
            ADD_FAILURE() << "stored";
        } catch (const EClientError& error) {
            EXPECT_EQ(error.Message(), S(c.Tekst));
        }
        // The row is still open after a refusal, and the next round simply overwrites its hours
        // and end date.
        EXPECT_EQ(ud.State(), dsInsert);
    }
    // Exactly the limits: all 22 hours of the line, up to the last day of the interruption. Both
    // are allowed.
    ud.FieldByName(S("UD_UREN"))->SetAsCurrency(Currency::FromDouble(22));
    ud.FieldByName(S("UD_EINDDATUM"))->SetAsDate(QDate(2027, 2, 26));
    ud.Post();
    EXPECT_EQ(Value(S("SELECT UD_UREN FROM UURVERDELINGBIJDO WHERE UD_DOSIMULATIE_FK = 11 AND UD_UURVERDELING_FK = 4")).toInt(),
              220000);
    // Drops the edit of the interruption that was opened for the end dates; the rows below are
    // reached without storing it.
    ds.Cancel();

    // The replacements, read once per interruption.
    const int vervangers = dos->Pages()->indexOf(Child<QWidget>(dos, "TSVervangers"));
    dos->Pages()->setCurrentIndex(vervangers);
    // Counts how often the replacements were read. Choosing the tab reads them for interruption
    // 11, the first time.
    EXPECT_EQ(dos->VervangersGeladen(), 1);
    EXPECT_TRUE(dos->CDSVervangers()->Locate(S("PS_CODE"), S("KVA")));
    ASSERT_TRUE(ds.Locate(S("DOS_ID"), 12));
    // Finding the same interruption a second time must not read again: the count goes from 1 to 2
    // for the move from 11 to 12, and not to 3.
    ASSERT_TRUE(ds.Locate(S("DOS_ID"), 12));
    EXPECT_EQ(dos->VervangersGeladen(), 2);
    // No line replaces anybody for interruption 12, so the list must be emptied and not keep the
    // rows of interruption 11.
    EXPECT_TRUE(dos->CDSVervangers()->IsEmpty());
    // The reports take the planned interruption as DO_ID.
    QStringList params;
    dos->OnGetPrintParams = [&params](TQumoForm&, QStringList& sent) { params = sent; };
    QTemporaryDir dir;
    dos->ReportExport(QString(), S("PDF"), dir.filePath(S("dos.pdf")), false);
    // The parameter follows the current interruption, which is 12 after the Locate above.
    EXPECT_TRUE(params.contains(S("DO_ID=12"))) << params.join(S(", ")).toStdString();
}
