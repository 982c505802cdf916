// The quick entry of interventions, opened from the pupil search's link
// "Nieuwe interventie" on Lotte Peeters of the demo school as a teacher
// does: the school the search had, the defaults of a new intervention, the
// question after a save, the user's schools and levels.

#include "Fralloleerlingfiche.h"
#include "Frmnieuweinterventie.h"
#include "Pupilcaretest.h"

#include "Adminprefs.h"
#include "Frmleerlingsearch.h"
#include "Dmqumoadmin.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"
#include "widgets/Dockform.h"
#include "widgets/Qumodlg.h"

#include <QAbstractButton>
#include <QAction>
#include <QPointer>

namespace {

constexpr auto cVraag = "Nog een interventie ingeven?";

class NieuweinterventieTest : public TPupilcareTest
{
protected:
    NieuweinterventieTest() : TPupilcareTest("NieuweinterventieTest") {}

    void SetUp() override
    {
        TPupilcareTest::SetUp();
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 11, 20), QTime(9, 0));
        // The motive and the status a new intervention starts with.
        Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (13445, 'TPMI', '?', 'Nog niet bepaald'), "
               "(13446, 'LIST', '?', 'Nog niet bepaald')"));
    }

    // The pupil search on Lotte (school 1 chosen when `school`), and the
    // quick entry opened from its link.
    TNieuweInterventieForm* OpenVanuitZoeken(int school)
    {
        FZoeken = dynamic_cast<TSearchLeerlingForm*>(Mgrdock::NewQumoForm(nullptr, S("TSearchLeerlingForm")));
        EXPECT_NE(FZoeken, nullptr);
        if (!FZoeken)
            return nullptr;
        FZoeken->show();
        FZoeken->ENaam()->setText(S("peeters"));
        FZoeken->EVoornaam()->setText(S("lotte"));
        if (school >= 0)
            FZoeken->LEInstelling()->SetLookupID(school);
        FZoeken->ASearch()->trigger();
        EXPECT_TRUE(FZoeken->CDSSearch()->Locate(S("LL_ID"), Lotte));
        QPointer<TQumoForm> form = FZoeken->OpenFormLink(S("Nieuwe interventie"));
        return dynamic_cast<TNieuweInterventieForm*>(form.data());
    }

    // Fills what a user fills: type, description.
    void Vul(TNieuweInterventieForm* form, const QString& omschrijving)
    {
        auto* type = Control<TQumoLookupEdit>(form, "LUType");
        type->SetLookupID(1);
        Tik(Control<QLineEdit>(form, "EOmschrijving"), omschrijving);
    }

    // The program as the user runs it: his connection and session.
    void AlsGebruiker(const QString& login)
    {
        const auto verbinding = FServer.Login(login);
        Connection::SetDefault(verbinding);
        FDM.reset();
        FDM = std::make_unique<TQumoAdminDataModule>(verbinding);
        FDM->StartSession(QString());
        FDM->LoadDBParams();
    }

    void TearDown() override
    {
        TPupilcareTest::TearDown();
        Connection::SetDefault(nullptr);
    }

    QPointer<TSearchLeerlingForm> FZoeken;
};

TEST_F(NieuweinterventieTest, AnInterventionEnteredFromTheSearchIsSavedWithItsDefaultsAndAnotherOneFollows)
{
    // A work date in the past: the intervention is dated on it.
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 10, 2), QTime(9, 0));
    TNieuweInterventieForm* form = OpenVanuitZoeken(1);
    ASSERT_NE(form, nullptr) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(form->Caption(), S("LLO Nieuwe interventie inbrengen"));
    EXPECT_EQ(form->DefaultSchoolID(), 1);
    EXPECT_FALSE(form->LockSchool());
    EXPECT_TRUE(form->Frame()->LUSchool()->isEnabled());
    TQumoClientDataSet* cds = form->Frame()->CDSInterventie();
    ASSERT_EQ(cds->State(), TDataSetState::dsInsert);
    EXPECT_EQ(cds->FieldByName(S("LI_SCHOOL_FK"))->AsInteger(), 1);
    EXPECT_EQ(form->LLOleerlingFicheFr()->CDSLLOLeerlingData()->FieldByName(S("LL_NAAM"))->AsString(), S("Peeters"));

    // The flags are named from their code table; third parties with an
    // address may be mailed.
    EXPECT_EQ(Control<QAbstractButton>(form, "CBVlag1")->text(), S("Ouders verwittigd"));
    EXPECT_FALSE(Enabled(form, "AMailDerden"));
    Tik(Control<QLineEdit>(form, "EDerden"), S("clb@zonnedal.be"));
    EXPECT_TRUE(Enabled(form, "AMailDerden"));
    // The guidance cases offered are those of the school; choosing another
    // school offers that school's (Lotte has none there).
    EXPECT_EQ(Waarden(*form->Frame()->CDSSelectBegeleiding(), "BG_ID"),
              (QStringList{S("13363"), S("13361"), S("13362")}));
    form->Frame()->LUSchool()->SetLookupID(2);
    EXPECT_EQ(form->Frame()->CDSSelectBegeleiding()->ParamByName(S("SC_ID"))->Value().toInt(), 2);
    EXPECT_TRUE(form->Frame()->CDSSelectBegeleiding()->Active());
    EXPECT_TRUE(form->Frame()->CDSSelectBegeleiding()->IsEmpty());

    Vul(form, S("Gesprek na de les"));
    FDialogs.ExpectQuestion(mrYes, S(cVraag));
    Trigger(form, "ABewaren");
    EXPECT_TRUE(FDialogs.Texts().contains(S(cVraag))) << FDialogs.Texts().join(S("|")).toStdString();
    const QString motief = Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPMI' AND P_CODE = '?'")).toString();
    const QString status = Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'LIST' AND P_CODE = '?'")).toString();
    // The administrator is no follower of Lotte: levels 0; the read level
    // left empty is the table's 0.
    EXPECT_EQ(Rows(S("SELECT LI_LEERLING_FK, LI_SCHOOL_FK, LI_TYPE_FK, LI_DATUM, LI_NIVEAU, LI_READONLY, LI_FLAGS, "
                     "LI_BETROKKENPERSOONTYPE, LI_BETROKKENPERSOON_FK, LI_MOTIEF_FKP, LI_STATUS_FKP, "
                     "LI_AANGEMAAKTDOOR = %1, LI_TIJD IS NOT NULL FROM LEERLINGINTERVENTIE "
                     "WHERE LI_OMSCHRIJVING = 'Gesprek na de les'").arg(FDM->GetUserID())),
              QStringList{S("1|2|1|2026-10-02|0|0|0|0|0|%1|%2|1|1").arg(motief, status)});

    // Ja: a new record for the same pupil; Nee after the next one: closed.
    ASSERT_EQ(cds->State(), TDataSetState::dsInsert);
    EXPECT_EQ(cds->FieldByName(S("LI_LEERLING_FK"))->AsInteger(), Lotte);
    EXPECT_TRUE(cds->FieldByName(S("LI_OMSCHRIJVING"))->AsString().isEmpty());
    QPointer<TNieuweInterventieForm> open(form);
    Vul(form, S("Tweede gesprek"));
    FDialogs.ExpectQuestion(mrNo, S(cVraag));
    Trigger(form, "ABewaren");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(open);
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM LEERLINGINTERVENTIE WHERE LI_OMSCHRIJVING IN ('Gesprek na de les', "
                     "'Tweede gesprek')")),
              QStringList{S("2")});
}

TEST_F(NieuweinterventieTest, ClosingWithAPendingInterventionSavesItWithoutTheQuestion)
{
    TNieuweInterventieForm* form = OpenVanuitZoeken(1);
    ASSERT_NE(form, nullptr);
    Vul(form, S("Bij het sluiten"));
    FDialogs.ExpectQuestion(mrYes, S("De gegevens werden gewijzigd"));
    EXPECT_TRUE(form->CloseForm());
    EXPECT_FALSE(FDialogs.Texts().contains(S(cVraag))) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(Rows(S("SELECT LI_DATUM FROM LEERLINGINTERVENTIE WHERE LI_OMSCHRIJVING = 'Bij het sluiten'")),
              QStringList{S("2026-11-20")});
}

TEST_F(NieuweinterventieTest, ExistingInterventionsAreNeitherChangedNorDeleted)
{
    TNieuweInterventieForm* form = OpenVanuitZoeken(1);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->CanEdit());
    EXPECT_FALSE(form->CanDelete());
    EXPECT_TRUE(form->CanInsert());
}

// The schools of the user: his service contracts decide which are offered
// and whether one is preset.
TEST_F(NieuweinterventieTest, OneSchoolIsPresetAndWithTwoTheUserMustChoose)
{
    struct Geval
    {
        const char* Login;
        int PersoneelID; // the staff member the login is
        QStringList Scholen;
        int Voorgezet;
    };
    // Staff member 2 works for school 1 only, staff member 1 for schools 1 and 2.
    const Geval gevallen[] = {{"eenschool", 2, {S("1")}, 1}, {"tweescholen", 1, {S("1"), S("2")}, -1}};
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.Login);
        const int user = FServer.CreateUser(S(geval.Login), {{S("TNieuweInterventieForm"), 15}, {S("TLeerlingBrowseForm"), 15},
                                                             {S("TSearchLeerlingForm"), 15}});
        Exec(S("UPDATE PERSONEEL SET PS_USER_FK = NULL WHERE PS_USER_FK = %1 OR PS_ID = %2").arg(user).arg(geval.PersoneelID));
        Exec(S("UPDATE PERSONEEL SET PS_USER_FK = %1 WHERE PS_ID = %2").arg(user).arg(geval.PersoneelID));
        AlsGebruiker(S(geval.Login));
        TNieuweInterventieForm* form = OpenVanuitZoeken(-1);
        ASSERT_NE(form, nullptr) << FDialogs.Texts().join(S("|")).toStdString();
        EXPECT_EQ(Waarden(*form->Frame()->CDSSchool(), "SC_ID"), geval.Scholen);
        TQumoClientDataSet* cds = form->Frame()->CDSInterventie();
        EXPECT_EQ(cds->FieldByName(S("LI_SCHOOL_FK"))->IsNull() ? -1 : cds->FieldByName(S("LI_SCHOOL_FK"))->AsInteger(),
                  geval.Voorgezet);
        if (geval.Voorgezet < 0) {
            // No school: the post is refused and the record stays.
            Vul(form, S("Zonder school"));
            EXPECT_FALSE(form->PostRecord());
            EXPECT_EQ(cds->State(), TDataSetState::dsInsert);
            EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGINTERVENTIE WHERE LI_OMSCHRIJVING = 'Zonder school'")).toInt(), 0);
            form->Frame()->LUSchool()->SetLookupID(2);
            FDialogs.ExpectQuestion(mrNo, S(cVraag));
            EXPECT_TRUE(form->PostRecord()) << FDialogs.Texts().join(S("|")).toStdString();
            EXPECT_EQ(Value(S("SELECT LI_SCHOOL_FK FROM LEERLINGINTERVENTIE WHERE LI_OMSCHRIJVING = 'Zonder school'")).toInt(), 2);
        } else {
            // Nothing typed: nothing to save.
            EXPECT_TRUE(form->CloseForm());
        }
        if (FZoeken)
            FZoeken->close();
    }
}

// The levels: the highest of the user's roles for the pupil, 0 outside his
// pupils, hidden and 0 without levels.
TEST_F(NieuweinterventieTest, TheLevelsFollowTheUsersRolesForThePupil)
{
    struct Geval
    {
        const char* Naam;
        bool Volger;   // Lotte is among his pupils as teacher
        bool Niveaus;  // LVSNIV on
        int Getikt;    // the edit level typed
        int Niveau;    // LI_NIVEAU saved
    };
    const Geval gevallen[] = {
        {"volger", true, true, 5, 1},
        {"vreemde", false, true, 5, 0},
        {"zonderniveaus", true, false, -1, 0},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.Naam);
        Exec(S("UPDATE PARMTAB SET P_EXTRA = '%1' WHERE P_TYPE = 'DBPAR' AND P_CODE = 'LVSNIV'").arg(geval.Niveaus ? 1 : 0));
        const int user = FServer.CreateUser(S(geval.Naam), {{S("TNieuweInterventieForm"), 15}, {S("TSearchLeerlingForm"), 15}});
        if (geval.Volger)
            Exec(S("INSERT INTO MIJNLEERLING (FA_ID, FA_GB_FK, FA_SOURCE_FK, FA_SOURCE2_FK, FA_SOURCE3_FK, FA_EXTRADATA) "
                   "VALUES (%1, %2, 1, 1, 1, 2)").arg(13500 + user).arg(user));
        AlsGebruiker(S(geval.Naam));
        TNieuweInterventieForm* form = OpenVanuitZoeken(1);
        ASSERT_NE(form, nullptr) << FDialogs.Texts().join(S("|")).toStdString();
        EXPECT_EQ(Control(form, "EMachtigingsNiveau")->isVisibleTo(form), geval.Niveaus);
        EXPECT_EQ(Control(form, "EInzageNiveau")->isVisibleTo(form), geval.Niveaus);
        TQumoClientDataSet* cds = form->Frame()->CDSInterventie();
        EXPECT_TRUE(cds->FieldByName(S("LI_READONLY"))->IsNull());
        if (geval.Getikt >= 0)
            Tik(Control<QLineEdit>(form, "EMachtigingsNiveau"), QString::number(geval.Getikt));
        Vul(form, S("Niveau %1").arg(S(geval.Naam)));
        FDialogs.ExpectQuestion(mrNo, S(cVraag));
        EXPECT_TRUE(form->PostRecord()) << FDialogs.Texts().join(S("|")).toStdString();
        EXPECT_EQ(Value(S("SELECT LI_NIVEAU FROM LEERLINGINTERVENTIE WHERE LI_OMSCHRIJVING = 'Niveau %1'").arg(S(geval.Naam))).toInt(),
                  geval.Niveau);
        if (FZoeken)
            FZoeken->close();
    }
}

TEST_F(NieuweinterventieTest, AMasterWithoutAPupilDoesNotStartTheScreen)
{
    TQumoClientDataSet scholen(S("DSPSelectInstellingSchool"), FServer.Connection());
    scholen.Open();
    TDataSource bron(&scholen);
    QString melding;
    try {
        FormManager().CreateForm(nullptr, TNieuweInterventieForm::StaticClassName(), &bron, FServer.Connection());
    } catch (const Exception& e) {
        melding = e.Message();
    }
    EXPECT_EQ(melding, S("Geen LEERLING-ID gevonden"));
}

} // namespace
