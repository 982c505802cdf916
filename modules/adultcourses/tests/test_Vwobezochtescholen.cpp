// The schools an adult-education participant attended and the free fields
// of the participant and of his stays, opened from the participant list of
// the demo school's centre (CVO Zonnedal) as its links open them and driven
// through their widgets: the stays' school texts and picker, a new stay's
// dates, the pupil edit rule on the server, the careers a print takes, and
// the captions the school gives the free fields (label names, flag numbers
// and the stay screen's label tags with their two errors), also after
// moving to a stay of another institution.

#include "Adultcoursestest.h"
#include "Frmbrowsevwocursinstelling.h"
#include "Frmbrowsevwoinstellingcursisten.h"
#include "Frmvwocursistinuit.h"
#include "Frmvwocursistinuitvrijveld.h"
#include "Frmvwocursistvrijveld.h"
#include "Dmqumoadmin.h"
#include "Iscolor.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Typing.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

namespace {

constexpr int cCentrum = 7701;      // IS_ID and SC_ID of CVO Zonnedal
constexpr int cAydin = 97401;       // a participant with a stay at an outside school
// Ids repeat across tables: 97401 is both the participant's LL_ID (cAydin) and the IU_ID of the
// stay at the centre, and 97451 is both a stay and a school. Use the constant that belongs to the
// column being searched, because a mix-up can still find a row.
constexpr int cEigenVerblijf = 97401;
constexpr int cAnderVerblijf = 97451;
constexpr int cScheldeland = 97451; // outside adult-education schools
constexpr int cLeiestreek = 97452;

// The two helpers build on each other: Lijst opens the participant list on a chosen participant,
// and Verblijven follows that list's link to the stays. Both can return null after a recorded
// failure, so a test asserts on the pointer before using it.
class VwobezochtescholenTest : public TAdultcoursesTest
{
protected:
    VwobezochtescholenTest() : TAdultcoursesTest("VwobezochtescholenTest") {}

    // The participants enrolled in the centre, on the participant, as the
    // menu opens the list (the institution list first).
    TBrowseVWOInstellingCursistenForm* Lijst(int leerling = cAydin)
    {
        // The form comes back through a capture by reference, since RunAction runs the opening
        // inside a lambda. Starting at null matters: if nothing is opened, the cast below also
        // gives null and the helper stops there instead of reading a stray pointer.
        TQumoForm* form = nullptr;
        Qumodlg::RunAction(
            [&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, TBrowseVWOInstellingCursistenForm::StaticClassName()); });
        auto* lijst = dynamic_cast<TBrowseVWOInstellingCursistenForm*>(form);
        EXPECT_NE(lijst, nullptr);
        if (lijst == nullptr)
            return nullptr;
        // The institution is chosen in the master list first and the participant afterwards,
        // because the participant list shows the enrolments of the selected centre. The checks are
        // EXPECT, not ASSERT: ASSERT contains a bare return, which does not compile in a function
        // that returns a pointer. A failed Locate is therefore reported, yet the list is still
        // returned.
        auto* instellingen = dynamic_cast<TBrowseVWOCursInstellingForm*>(lijst->GetMasterBrowserForm());
        EXPECT_NE(instellingen, nullptr);
        if (instellingen != nullptr) {
            EXPECT_TRUE(instellingen->CDSBrowse()->Locate(S("IS_ID"), cCentrum));
        }
        EXPECT_TRUE(lijst->CDSBrowse()->Locate(S("LL_ID"), leerling));
        return lijst;
    }

    TVWOCursistInuitForm* Verblijven()
    {
        TBrowseVWOInstellingCursistenForm* lijst = Lijst();
        return lijst ? OpenLink<TVWOCursistInuitForm>(lijst, "Bezochte scholen") : nullptr;
    }

};

// --- schools attended ------------------------------------------------------------------------

TEST_F(VwobezochtescholenTest, TheStaysShowTheTextsOfAnOwnCentreAndOfAnOutsideSchool)
{
    auto* scherm = Verblijven();
    ASSERT_NE(scherm, nullptr);
    TQumoClientDataSet* cds = scherm->CDSInuit();
    // The loop below steps once per expected row, so the count is settled first. A third stay
    // would otherwise go unnoticed, and a missing one would show up as confusing field errors.
    ASSERT_EQ(cds->RecordCount(), 2);
    // Sorted on the first enrolment: the outside school first.
    struct TRij
    {
        int IUID;
        const char* Nummer;
        const char* Code;
        const char* Naam;
        bool PickerAan;
    };
    // The order of these rows is part of the test, as the dataset is walked in step with the
    // array. The outside school has a number and a name but an empty code, while the own centre
    // also has its code ZCV.
    const TRij rijen[] = {
        {cAnderVerblijf, "131011", "", "Centrum voor Volwassenenonderwijs Scheldeland", true},
        {cEigenVerblijf, "034567", "ZCV", "CVO Zonnedal", false},
    };
    cds->First();
    for (const TRij& rij : rijen) {
        SCOPED_TRACE(rij.IUID);
        EXPECT_EQ(cds->FieldByName(S("IU_ID"))->AsInteger(), rij.IUID);
        EXPECT_EQ(cds->FieldByName(S("IU_SCHOOLNR"))->AsString(), S(rij.Nummer));
        EXPECT_EQ(cds->FieldByName(S("IU_SCHOOLCODE"))->AsString(), S(rij.Code));
        EXPECT_EQ(cds->FieldByName(S("IU_SCHOOLNAAM"))->AsString(), S(rij.Naam));
        // The picker moves only a stay at an outside school.
        EXPECT_EQ(scherm->SchoolPicker()->isEnabled(), rij.PickerAan);
        // Moving the dataset is all that happens between two rows, so the picker check above also
        // proves that the screen follows the current row without any click or refresh.
        cds->Next();
    }
    // The walk has left the cursor at the end, so the own stay is looked up again before the
    // institution's lookup text is read.
    ASSERT_TRUE(cds->Locate(S("IU_ID"), cEigenVerblijf));
    EXPECT_EQ(scherm->findChild<TQumoLookupEdit*>(S("LUInstelling"))->Text(), S("CVO Zonnedal"));
    // The own centres are those of the main structures 317 and 417.
    EXPECT_EQ(Waarden(*scherm->CDSInstellingen(), "IS_CODE"), (QStringList{S("ZCV"), S("ZHV")}));
    EXPECT_EQ(Waarden(*scherm->CDSInstellingenLookup(), "IS_CODE"), (QStringList{S("ZCV"), S("ZHV")}));
    // The two reports are printed by name only.
    ASSERT_EQ(scherm->ReportDefs().size(), 2);
    for (const TQumoReportDef& def : scherm->ReportDefs())
        EXPECT_FALSE(def.Listed) << def.Name.toStdString();
    EXPECT_EQ(scherm->DefaultReportDef(), nullptr);
}

TEST_F(VwobezochtescholenTest, ANewStayOffersOnlyOutsideSchoolsUntilItIsPostedOrCancelled)
{
    auto* scherm = Verblijven();
    ASSERT_NE(scherm, nullptr);
    // The full list is compared three times: before the insert, after cancelling and after
    // posting. This shows that the restriction to outside schools is lifted on both ways out of
    // the insert.
    const QStringList alle{S("034567"), S("056789"), S("131011"), S("131029")};
    EXPECT_EQ(Waarden(*scherm->CDSScholen(), "SC_INSTELLINGSNUMMER"), alle);

    Trigger(scherm, "ANieuw");
    TQumoClientDataSet* cds = scherm->CDSInuit();
    ASSERT_EQ(cds->State(), dsInsert);
    EXPECT_EQ(cds->FieldByName(S("IU_LEERLING_FK"))->AsInteger(), cAydin);
    EXPECT_EQ(cds->FieldByName(S("IU_DATUMAANMELDING"))->AsDate(), QDate(2026, 12, 17));
    EXPECT_EQ(cds->FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate(), QDate(2026, 12, 17));
    EXPECT_EQ(cds->FieldByName(S("IU_DATUMUITSCHRIJVING"))->AsDate(), QDate(2027, 8, 31));
    EXPECT_EQ(cds->FieldByName(S("IU_FLAGS"))->AsInteger(), 0);
    EXPECT_TRUE(scherm->SchoolPicker()->isEnabled());
    // Of the four schools 034567 and 056789 drop out as soon as the insert starts. The first of
    // these is the centre itself, which is why setting its id below leaves the picker at -1, no
    // choice.
    EXPECT_EQ(Waarden(*scherm->CDSScholen(), "SC_INSTELLINGSNUMMER"), (QStringList{S("131011"), S("131029")}));
    // The centre itself cannot be chosen.
    scherm->SchoolPicker()->SetLookupID(cCentrum);
    EXPECT_EQ(scherm->SchoolPicker()->GetLookupID(), -1);
    // Cancelling must clear the flag as well as the filter. If the restriction lingered, the
    // school list would stay at two rows while an existing stay is shown.
    Trigger(scherm, "AAnnuleren");
    EXPECT_FALSE(scherm->AlleenAndereScholen());
    EXPECT_EQ(Waarden(*scherm->CDSScholen(), "SC_INSTELLINGSNUMMER"), alle);

    Trigger(scherm, "ANieuw");
    // Choosing the school fills IU_SCHOOLNAAM in the row still being inserted, before anything is
    // saved. The name therefore has to come from the picker's choice and not from a reread of the
    // server.
    scherm->SchoolPicker()->SetLookupID(cLeiestreek);
    EXPECT_EQ(cds->FieldByName(S("IU_SCHOOLNAAM"))->AsString(), S("Centrum voor Volwassenenonderwijs Leiestreek"));
    Typing::Type(scherm->findChild<QLineEdit*>(S("EDStamboeknummer")), S("L26001"));
    Trigger(scherm, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    // Rows gives one text per record with the columns joined by a bar. The dates and the flags
    // were not touched in the screen, so this also shows that the defaults of the new stay reach
    // the database: 2026-12-17, 2027-08-31 and 0.
    EXPECT_EQ(Rows(S("SELECT IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, IU_STAMBOEKNUMMER, IU_FLAGS "
                     "FROM INUIT WHERE IU_LEERLING_FK = %1 AND IU_SCHOOL_FK = %2")
                      .arg(cAydin)
                      .arg(cLeiestreek)),
              QStringList{S("97452|2026-12-17|2027-08-31|L26001|0")});
    EXPECT_FALSE(scherm->AlleenAndereScholen());
    EXPECT_EQ(Waarden(*scherm->CDSScholen(), "SC_INSTELLINGSNUMMER"), alle);
}

TEST_F(VwobezochtescholenTest, TheServerRefusesAStayWriteOfAUserWhoMayNotEditTheParticipant)
{
    // The database keeps users to the pupils of their own institutions;
    // this user has the screens' rights but no institution.
    Exec(S("UPDATE PARMTAB SET P_EXTRA = '1' WHERE P_TYPE = 'DBPAR' AND P_CODE = 'LLBAES'"));
    FServer.CreateUser(S("onthaal"), {{S("TVWOCursistInuitForm"), 15}, {S("TVWOCusistInUitVrijVeldForm"), 15}});
    const auto verbinding = FServer.Login(S("onthaal"));
    // The dataset talks to the provider over the user's own connection with no screen in between.
    // A refusal here is thus the server's, whatever the buttons of the screen would have allowed.
    TQumoClientDataSet verblijven(S("DSPVWOCursistInuit"), verbinding);
    verblijven.ParamByName(S("LL_ID"))->SetValue(cAydin);
    verblijven.Open();
    ASSERT_TRUE(verblijven.Locate(S("IU_ID"), cEigenVerblijf));
    verblijven.Edit();
    verblijven.FieldByName(S("IU_STAMBOEKNUMMER"))->SetAsString(S("X"));
    EXPECT_ANY_THROW(verblijven.Post());
    // After the refused Post the row still holds the X in edit state. Cancel drops it, so that the
    // move to the other stay starts from a clean row and does not carry the refused change along.
    verblijven.Cancel();
    // The value is read back from the table itself, since an exception alone would not prove that
    // nothing was written.
    EXPECT_EQ(Value(S("SELECT IU_STAMBOEKNUMMER FROM INUIT WHERE IU_ID = %1").arg(cEigenVerblijf)).toString(), S("C00001"));
    // A stay at an outside school belongs to no institution: the same user
    // may change it, with the screens' own rights.
    ASSERT_TRUE(verblijven.Locate(S("IU_ID"), cAnderVerblijf));
    verblijven.Edit();
    verblijven.FieldByName(S("IU_STAMBOEKNUMMER"))->SetAsString(S("S19045"));
    verblijven.Post();
    EXPECT_EQ(Value(S("SELECT IU_STAMBOEKNUMMER FROM INUIT WHERE IU_ID = %1").arg(cAnderVerblijf)).toString(), S("S19045"));
    TQumoClientDataSet vrijeVelden(S("DSPInUitVrijVeld"), verbinding);
    for (const int verblijf : {cEigenVerblijf, cAnderVerblijf}) {
        SCOPED_TRACE(verblijf);
        // The stay is a parameter of the query, so the dataset is closed, given the new id and
        // opened again for each stay. Setting the parameter on an open dataset would leave the
        // previous stay's row in place.
        vrijeVelden.Close();
        vrijeVelden.ParamByName(S("IU_ID"))->SetValue(verblijf);
        vrijeVelden.Open();
        vrijeVelden.Edit();
        vrijeVelden.FieldByName(S("IU_VRIJVELD3"))->SetAsString(S("Gewijzigd"));
        if (verblijf == cEigenVerblijf) {
            EXPECT_ANY_THROW(vrijeVelden.Post());
            vrijeVelden.Cancel();
        } else {
            vrijeVelden.Post();
        }
    }
    // COALESCE turns a NULL into an empty text, so the refused stay reads as "97401|" and the
    // accepted one as "97451|Gewijzigd". Both rows come from one query, which also shows that the
    // accepted write did not touch the other stay.
    EXPECT_EQ(Rows(S("SELECT IU_ID, COALESCE(IU_VRIJVELD3, '') FROM INUIT WHERE IU_LEERLING_FK = %1 ORDER BY IU_ID").arg(cAydin)),
              (QStringList{S("97401|"), S("97451|Gewijzigd")}));
}

TEST_F(VwobezochtescholenTest, EditingAndDeletingAStayFollowTheSessionsPupilEditRule)
{
    // A user kept to the pupils of his own institutions, of which he has
    // none, with every right on the lists and the tab.
    Exec(S("UPDATE PARMTAB SET P_EXTRA = '1' WHERE P_TYPE = 'DBPAR' AND P_CODE = 'LLBAES'"));
    FServer.CreateUser(S("onthaal"), {{S("TBrowseVWOCursInstellingForm"), 15},
                                      {S("TBrowseVWOInstellingCursistenForm"), 15},
                                      {S("TVWOCursistInuitForm"), 15}});
    // LLBAES is changed before this session logs in and loads its parameters, so that it works
    // with the new rule. The pointer is local and destroys the session when the test body ends,
    // before the fixture is torn down; that is why the screens are closed inside the body.
    auto sessie = std::make_unique<TQumoAdminDataModule>(FServer.Login(S("onthaal")));
    sessie->StartSession(QString());
    sessie->LoadDBParams();
    auto* scherm = Verblijven();
    ASSERT_NE(scherm, nullptr);
    struct TRij
    {
        int IUID;
        bool Mag;
    };
    for (const TRij& rij : {TRij{cEigenVerblijf, false}, TRij{cAnderVerblijf, true}}) {
        SCOPED_TRACE(rij.IUID);
        ASSERT_TRUE(scherm->CDSInuit()->Locate(S("IU_ID"), rij.IUID));
        // The same user and the same rights give different answers per row: edit and delete are
        // off on the centre's stay and on at the outside school's. Adding stays possible on both,
        // as it does not change the selected stay.
        EXPECT_EQ(Enabled(scherm, "AWijzigen"), rij.Mag);
        EXPECT_EQ(Enabled(scherm, "AVerwijderen"), rij.Mag);
        EXPECT_TRUE(Enabled(scherm, "ANieuw"));
    }
    // The screens go before the session they asked.
    SluitAlles();
}

// LLBAES is not switched on here, so only the screen's right counts: the write to the centre's
// stay passes, whereas the earlier test with LLBAES at 1 expects the same right to be refused.
TEST_F(VwobezochtescholenTest, TheFreeFieldProvidersAcceptTheWritesOfTheseScreensRights)
{
    struct TGeval
    {
        const char* Gebruiker;
        const char* Recht;
        bool Mag;
    };
    const TGeval gevallen[] = {
        {"vrijevelden", "TVWOCursistVrijveldForm", true},
        {"verblijfvelden", "TVWOCusistInUitVrijVeldForm", true},
        {"lijsten", "TBrowseVWOAlleCursistenForm", false},
    };
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.Gebruiker);
        FServer.CreateUser(S(geval.Gebruiker), {{S(geval.Recht), 15}});
        const auto verbinding = FServer.Login(S(geval.Gebruiker));
        // The right decides which provider is tried, and the list right falls on the participant
        // side. The odd spelling "Cusist" is also that of the form class, so the text here must
        // stay equal to the one in the table above or the wrong provider is opened.
        const bool deelnemer = S(geval.Recht) != S("TVWOCusistInUitVrijVeldForm");
        TQumoClientDataSet velden(deelnemer ? S("DSPLeerlingVrijvelden") : S("DSPInUitVrijVeld"), verbinding);
        const char* veld = deelnemer ? "LL_VRIJVELD5" : "IU_VRIJVELD5";
        if (deelnemer)
            velden.ParamByName(S("LL_ID"))->SetValue(cAydin);
        else
            velden.ParamByName(S("IU_ID"))->SetValue(cEigenVerblijf);
        // Without a fitting right the provider already refuses to be read, so the failure is
        // expected at Open and the write steps are skipped.
        if (!geval.Mag) {
            EXPECT_ANY_THROW(velden.Open());
            continue;
        }
        velden.Open();
        velden.Edit();
        // The user's own name serves as the value. Each write is thereby distinct, and the
        // read-back cannot be satisfied by what was in the field before or by another case.
        velden.FieldByName(S(veld))->SetAsString(S(geval.Gebruiker));
        velden.Post();
        EXPECT_EQ(Value(deelnemer ? S("SELECT LL_VRIJVELD5 FROM LEERLING WHERE LL_ID = %1").arg(cAydin)
                                  : S("SELECT IU_VRIJVELD5 FROM INUIT WHERE IU_ID = %1").arg(cEigenVerblijf))
                      .toString(),
                  S(geval.Gebruiker));
    }
}

TEST_F(VwobezochtescholenTest, APrintOfAStayTakesTheIdsOfItsCareers)
{
    auto* scherm = Verblijven();
    ASSERT_NE(scherm, nullptr);
    // The expected ids are queried instead of written out, so extra careers in the demo data do
    // not break the test. The sort on VL_VAN and then VL_ID matters, because the ids are compared
    // as one joined text.
    QStringList verwacht;
    for (const QString& rij : Rows(S("SELECT VL_ID FROM VWOLOOPBAAN JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK "
                                     "WHERE VWI_INUIT_FK = %1 ORDER BY VL_VAN, VL_ID")
                                      .arg(cEigenVerblijf)))
        verwacht << rij;
    // Without this check two empty texts would count as equal and the comparison would prove
    // nothing. The empty result is tested separately, on the outside stay.
    ASSERT_FALSE(verwacht.isEmpty());
    ASSERT_TRUE(scherm->CDSInuit()->Locate(S("IU_ID"), cEigenVerblijf));
    EXPECT_EQ(scherm->LoopbaanIDs(), verwacht.join(S(",")));
    ASSERT_TRUE(scherm->CDSInuit()->Locate(S("IU_ID"), cAnderVerblijf));
    EXPECT_EQ(scherm->LoopbaanIDs(), QString());
}

// --- the participant's free fields ----------------------------------------------------------

TEST_F(VwobezochtescholenTest, TheParticipantsFreeFieldsTakeTheSchoolsCaptionsByLabelNameAndFlagNumber)
{
    TBrowseVWOInstellingCursistenForm* lijst = Lijst();
    ASSERT_NE(lijst, nullptr);
    auto* scherm = OpenLink<TVWOCursistVrijveldForm>(lijst, "Vrije Velden");
    ASSERT_NE(scherm, nullptr);
    // The demo's captions: two texts, a code and a flag.
    EXPECT_EQ(Tekst(scherm, S("LVRIJVELD1")), S("Hobby"));
    EXPECT_EQ(Tekst(scherm, S("LVRIJVELD8")), S("Rijksregisternummer moeder"));
    EXPECT_EQ(Tekst(scherm, S("LVRIJPARAM1")), S("Sportclub"));
    EXPECT_EQ(Tekst(scherm, S("CBVLAG1")), S("Toestemming uitstappen"));
    // Fields without a caption in the code tables keep the text of the design. In "Vlag &7" the
    // ampersand is Qt's mark for a shortcut key and belongs to the text that is compared.
    EXPECT_EQ(Tekst(scherm, S("LVRIJVELD3")), S("Vrij veld 3"));
    EXPECT_EQ(Tekst(scherm, S("CBVLAG7")), S("Vlag &7"));
    EXPECT_EQ(scherm->findChild<QLineEdit*>(S("EDVRIJVELD1"))->text(), S("Fotografie"));
    EXPECT_TRUE(scherm->findChild<TQumoDBCheckFlags*>(S("CBVLAG1"))->isChecked());

    // New captions: one renames the third text by its name, one names no
    // label (reported, the others still apply), one renames the seventh flag.
    NieuweCode("LLVVC", "VRIJVELD3", "Beroep");
    NieuweCode("LLVVC", "ONBEKEND", "Nergens");
    // This code lacks the VRIJ of the label's name, yet it has to reach LVRIJVELD2, just as the
    // full VRIJVELD3 reaches LVRIJVELD3. Both forms must keep working.
    NieuweCode("LLVVC", "VELD2", "Schoenmaat");
    NieuweCode("LLFVC", "VLAG7", "Rijbewijs");
    // A flag code without a number is passed over in silence: the single message expected below is
    // the one for ONBEKEND.
    NieuweCode("LLFVC", "VLAGX", "Geen nummer");
    FDialogs.Clear();
    scherm->findChild<QToolButton*>(S("BVernieuwBenamingen"))->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Kon het label niet vinden voor parameter \"ONBEKEND\"")});
    EXPECT_EQ(Tekst(scherm, S("LVRIJVELD3")), S("Beroep"));
    EXPECT_EQ(Tekst(scherm, S("LVRIJVELD2")), S("Schoenmaat"));
    EXPECT_EQ(Tekst(scherm, S("LVRIJVELD1")), S("Hobby"));
    EXPECT_EQ(Tekst(scherm, S("CBVLAG7")), S("Rijbewijs"));
    EXPECT_EQ(Tekst(scherm, S("CBVLAG1")), S("Toestemming uitstappen"));
    FDialogs.Clear();

    // The fields are edited in place; the row is never inserted or deleted.
    EXPECT_FALSE(Enabled(scherm, "ANieuw"));
    EXPECT_FALSE(Enabled(scherm, "AVerwijderen"));
    Trigger(scherm, "AWijzigen");
    Typing::Type(scherm->findChild<QLineEdit*>(S("EDVRIJVELD3")), S("Bakker"));
    Typing::Type(scherm->findChild<QLineEdit*>(S("EDNummerplaat")), S("2-XYZ-987"));
    scherm->findChild<TQumoDBCheckFlags*>(S("CBVLAG7"))->click();
    Trigger(scherm, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    // Flag n is stored as bit n, counted from 0. Flag 1 was already set and gives 2, the click on
    // flag 7 adds 128, so LL_FLAGS becomes 130. The earlier flag must survive the save.
    EXPECT_EQ(Rows(S("SELECT LL_VRIJVELD3, LL_NUMMERPLAAT, LL_FLAGS FROM LEERLING WHERE LL_ID = %1").arg(cAydin)),
              QStringList{S("Bakker|2-XYZ-987|%1").arg(2 | 128)});
}

// --- the stay's free fields -------------------------------------------------------------------

TEST_F(VwobezochtescholenTest, TheStaysFreeFieldsTakeTheCaptionsOfTheStaysInstitutionByTag)
{
    auto* verblijven = Verblijven();
    ASSERT_NE(verblijven, nullptr);
    ASSERT_TRUE(verblijven->CDSInuit()->Locate(S("IU_ID"), cEigenVerblijf));
    auto* scherm = OpenLink<TVWOCusistInUitVrijVeldForm>(verblijven, "Vrije velden bezochte scholen");
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->ParamISID(), cCentrum);
    EXPECT_EQ(scherm->LabelVoorTag(1)->text(), S("Werkgever"));
    EXPECT_EQ(scherm->LabelVoorTag(2)->text(), S("Doorverwezen door"));
    // Tags tell the two kinds of label apart by sign: a positive tag is a free text (VELD1 is 1),
    // a negative one a code field (PARM1 is -1).
    EXPECT_EQ(scherm->LabelVoorTag(-1)->text(), S("Vervoer naar het centrum"));
    EXPECT_EQ(scherm->LabelVoorTag(3)->text(), S("Vrij veld 3"));
    EXPECT_EQ(scherm->Vlag(1)->text(), S("Attest werkgever afgegeven"));
    EXPECT_EQ(scherm->Vlag(7)->text(), S("Brochure ontvangen"));
    EXPECT_EQ(Waarden(*scherm->ParamLijsten().at(0), "P_CODE"), (QStringList{S("AUTO"), S("OV")}));
    EXPECT_EQ(scherm->findChild<TQumoLookupEdit*>(S("EIU_VRIJPARAM1_FKP"))->Text(), S("Openbaar vervoer"));
    EXPECT_EQ(scherm->findChild<QLineEdit*>(S("EIU_VRIJVELD1"))->text(), S("Bakkerij De Korenaar"));
    EXPECT_FALSE(Enabled(scherm, "ANieuw"));
    EXPECT_FALSE(Enabled(scherm, "AVerwijderen"));

    // The tag rule's two errors each stop the pass (the codes are read in
    // their order: PARM1, VELD1, VELD2); the refresh buttons read the
    // caption tables first.
    struct TGeval
    {
        const char* Code;
        const char* Melding;
        const char* Tekst1;
    };
    // The sort order explains the last column. AVELD, ABC1, PARMX and PARM6 come before VELD1, so
    // the pass stops while label 1 still has its old text. VELD11 falls between VELD1 and VELD2:
    // label 1 is renewed, label 2 is not. That case has to be last, because label 1 keeps the new
    // text.
    const TGeval gevallen[] = {
        {"AVELD", "Ongekende label parameter \"AVELD\" gekregen.", "Werkgever"},
        {"ABC1", "Ongekende label parameter \"ABC1\" gekregen.", "Werkgever"},
        {"PARMX", "Ongekende label parameter \"PARMX\" gekregen.", "Werkgever"},
        {"PARM6", "Interne fout, kan label voor parameter \"PARM6\" niet vinden.", "Werkgever"},
        {"VELD11", "Interne fout, kan label voor parameter \"VELD11\" niet vinden.", "Werkgever of uitkering"},
    };
    // Both captions are changed in the table while the screen still shows the old ones. Only then
    // can a label tell whether the pass got as far as its code.
    for (const char* veld : {"VELD1", "VELD2"})
        Exec(S("UPDATE INSTELLINGPARMTAB SET IP_OMSCHRIJVING = IP_OMSCHRIJVING || ' of uitkering' "
               "WHERE IP_INSTELLING_FK = %1 AND IP_TYPE = 'IUVVC' AND IP_CODE = '%2'")
                 .arg(cCentrum)
                 .arg(S(veld)));
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.Code);
        InstellingCode(cCentrum, "IUVVC", geval.Code, "Fout");
        FDialogs.Clear();
        scherm->findChild<QToolButton*>(S("BVernieuwVelden"))->click();
        EXPECT_EQ(FDialogs.Texts(), QStringList{S(geval.Melding)});
        EXPECT_EQ(scherm->LabelVoorTag(1)->text(), S(geval.Tekst1));
        EXPECT_EQ(scherm->LabelVoorTag(2)->text(), S("Doorverwezen door"));
        // The wrong code is removed before the next case. If AVELD stayed, the pass for PARMX
        // would already stop at AVELD and report the wrong message.
        Exec(S("DELETE FROM INSTELLINGPARMTAB WHERE IP_TYPE = 'IUVVC' AND IP_CODE = '%1'").arg(S(geval.Code)));
    }
    FDialogs.Clear();
    InstellingCode(cCentrum, "IUFVC", "VLAG3", "Lidkaart");
    // With the wrong codes gone the pass runs to its end, so label 2 at last gets the text that
    // was changed before the loop, and the new flag caption arrives in the same refresh.
    scherm->findChild<QToolButton*>(S("BVernieuwParameters"))->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_EQ(scherm->LabelVoorTag(2)->text(), S("Doorverwezen door of uitkering"));
    EXPECT_EQ(scherm->Vlag(3)->text(), S("Lidkaart"));

    Trigger(scherm, "AWijzigen");
    Typing::Type(scherm->findChild<QLineEdit*>(S("EIU_VRIJVELD4")), S("Ploegwerk"));
    scherm->Vlag(3)->click();
    Trigger(scherm, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    // Flag 3 is bit 3, thus 8. The total of exactly 8 also shows that the named flags 1 and 7 were
    // not set along with it.
    EXPECT_EQ(Rows(S("SELECT IU_VRIJVELD4, IU_FLAGS FROM INUIT WHERE IU_ID = %1").arg(cEigenVerblijf)),
              QStringList{S("Ploegwerk|8")});
}

TEST_F(VwobezochtescholenTest, MovingToAStayOfAnotherInstitutionReadsThatInstitutionsCodeTables)
{
    // Before the centre the participant went to Sint-Michiels (institution
    // 2), which names the first free text and code and the first flag.
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING) "
           "VALUES (97459, %1, 2, '2000-09-01', '2006-06-30')")
             .arg(cAydin));
    // The extra stay is inserted before the screen is opened, so that it is among the rows the
    // screen reads and can be located below.
    auto* verblijven = Verblijven();
    ASSERT_NE(verblijven, nullptr);
    ASSERT_TRUE(verblijven->CDSInuit()->Locate(S("IU_ID"), cEigenVerblijf));
    auto* scherm = OpenLink<TVWOCusistInUitVrijVeldForm>(verblijven, "Vrije velden bezochte scholen");
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->LabelVoorTag(1)->text(), S("Werkgever"));
    // The count is taken once the screen is open, so that the move can be held to exactly one
    // reload, whatever opening it has cost.
    const int gelezen = scherm->ReloadCount();

    // Only the row in the stays screen moves; the free fields screen has to follow by itself and
    // replace captions, flags and code lists together.
    ASSERT_TRUE(verblijven->CDSInuit()->Locate(S("IU_ID"), 97459));
    EXPECT_EQ(scherm->ParamISID(), 2);
    EXPECT_EQ(scherm->ReloadCount(), gelezen + 1);
    EXPECT_EQ(scherm->LabelVoorTag(1)->text(), S("Kluisje"));
    EXPECT_EQ(scherm->LabelVoorTag(-1)->text(), S("Busabonnement"));
    EXPECT_EQ(scherm->Vlag(1)->text(), S("Toestemming uitstappen"));
    const QStringList codes = Waarden(*scherm->ParamLijsten().at(0), "P_CODE");
    EXPECT_TRUE(codes.contains(S("LIJN"))) << codes.join(S(",")).toStdString();
    EXPECT_FALSE(codes.contains(S("AUTO")));
    // A stay at an outside school has no institution: the tables stay.
    ASSERT_TRUE(verblijven->CDSInuit()->Locate(S("IU_ID"), cAnderVerblijf));
    EXPECT_EQ(scherm->ParamISID(), 2);
    // Back at the centre its own tables again.
    ASSERT_TRUE(verblijven->CDSInuit()->Locate(S("IU_ID"), cEigenVerblijf));
    // The tables now go from institution 2 back to 7701. Had the outside stay reset the
    // institution, or had the old captions been left standing, label 1 would not read "Werkgever"
    // again.
    EXPECT_EQ(scherm->ParamISID(), cCentrum);
    EXPECT_EQ(scherm->LabelVoorTag(1)->text(), S("Werkgever"));
    EXPECT_EQ(Waarden(*scherm->ParamLijsten().at(0), "P_CODE"), (QStringList{S("AUTO"), S("OV")}));
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(VwobezochtescholenTest, TheStaysFreeFieldsRefuseAMasterWithoutInstitution)
{
    // A participant's row serves as the master here in place of a stay, so the screen finds no
    // institution in it and must say so.
    TQumoClientDataSet leerlingen(S("DSPLeerlingVrijvelden"), FServer.Connection());
    leerlingen.ParamByName(S("LL_ID"))->SetValue(cAydin);
    leerlingen.Open();
    TDataSource bron;
    bron.SetDataSet(&leerlingen);
    FDialogs.Clear();
    // The pointer starts at null because the screen may refuse to open, and deleting null does
    // nothing. If there is a form, it is deleted before the data source and the dataset, which are
    // locals and go at the end of the test.
    TQumoForm* form = nullptr;
    Qumodlg::RunAction(
        [&] { form = Mgrdock::NewQumoForm(nullptr, TVWOCusistInUitVrijVeldForm::StaticClassName(), &bron); });
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Geen instelling gevonden")});
    delete form;
}

} // namespace
