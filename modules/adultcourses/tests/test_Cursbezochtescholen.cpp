// The schools a participant of the older course-participant module is
// enrolled in, opened from the module's participant list of the demo
// school's centre (CVO Zonnedal) as its link opens it and driven through
// its widgets: the school texts of an own and an outside school, a new
// enrolment's defaults, the digits-only register number, the register
// number the server gives (job 151, offered only for a browsed row without
// number), the pupil edit rule on the client and on the server, and the
// curricula the prints take.

#include "adultcourses/Cursoudemodulejobs.h"
#include "Cursoudemoduletest.h"
#include "Frmcursistinuit.h"
#include "Dmqumoadmin.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Moduletest.h"
#include "Typing.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>

namespace {

constexpr int cEigenInschrijving = 97401;
constexpr int cAndereInschrijving = 97451;
constexpr int cLeiestreek = 97452;    // an outside adult-education school

class CursbezochtescholenTest : public TCursoudemoduleTest
{
protected:
    CursbezochtescholenTest() : TCursoudemoduleTest("CursbezochtescholenTest") {}

    void SetUp() override
    {
        TCursoudemoduleTest::SetUp();
        Cursoudemodulejobs::RegisterCursoudemoduleJobs(FServer.Server());
        // Job 151 as the server runs it, its data noted first.
        NoteerJob(Cursoudemodulejobs::JobStamboeknummerToekennen, [](const QVariant& waarde) { return waarde.toString(); });
    }

    // The visited schools of the participant, as the institution list, the
    // participant list and its link open them.
    TCursistInuitForm* Inschrijvingen(int leerling = cAydin)
    {
        return Open<TCursistInuitForm>("Bezochte scholen", leerling);
    }

    QString Nummer(int inuit)
    {
        return Value(S("SELECT COALESCE(IU_STAMBOEKNUMMER, '') FROM INUIT WHERE IU_ID = %1").arg(inuit)).toString();
    }
};

TEST_F(CursbezochtescholenTest, TheEnrolmentsShowTheTextsOfAnOwnAndOfAnOutsideSchool)
{
    auto* scherm = Inschrijvingen();
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->Caption(), S("Curs Cursist Overzicht CVO inschrijvingen"));
    TQumoClientDataSet* cds = scherm->CDSInuit();
    ASSERT_EQ(cds->RecordCount(), 2);
    struct TRij
    {
        int IUID;
        const char* Nummer;
        const char* Code;
        const char* Naam;
    };
    // Sorted on the first enrolment: the outside school first.
    const TRij rijen[] = {
        {cAndereInschrijving, "131011", "", "Centrum voor Volwassenenonderwijs Scheldeland"},
        {cEigenInschrijving, "034567", "ZCV", "CVO Zonnedal"},
    };
    cds->First();
    for (const TRij& rij : rijen) {
        SCOPED_TRACE(rij.IUID);
        EXPECT_EQ(cds->FieldByName(S("IU_ID"))->AsInteger(), rij.IUID);
        EXPECT_EQ(cds->FieldByName(S("IU_SCHOOLNR"))->AsString(), S(rij.Nummer));
        EXPECT_EQ(cds->FieldByName(S("IU_SCHOOLCODE"))->AsString(), S(rij.Code));
        EXPECT_EQ(cds->FieldByName(S("IU_SCHOOLNAAM"))->AsString(), S(rij.Naam));
        cds->Next();
    }
    auto* grid = scherm->findChild<TQumoDBgrid*>(S("GRInuit"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->VisibleColumns(),
              (QStringList{S("IU_SCHOOLNR"), S("IU_SCHOOLCODE"), S("IU_STAMBOEKNUMMER"), S("IU_DATUMINSCHRIJVING"),
                           S("IU_DATUMUITSCHRIJVING"), S("IU_SCHOOLNAAM")}));
    EXPECT_EQ(cds->FieldByName(S("IU_SCHOOLNR"))->DisplayLabel(), S("InstellingsNr."));
    EXPECT_EQ(cds->FieldByName(S("IU_SCHOOLCODE"))->DisplayLabel(), S("Code instelling"));
    EXPECT_EQ(cds->FieldByName(S("IU_SCHOOLNAAM"))->DisplayLabel(), S("Schoolnaam"));
    // The own institutions are those of the main structures 317 and 417,
    // in the list and in its copy for the look-up.
    EXPECT_EQ(Waarden(*scherm->CDSInstellingen(), "IS_CODE"), (QStringList{S("ZCV"), S("ZHV")}));
    EXPECT_EQ(Waarden(*scherm->CDSInstellingenLookup(), "IS_CODE"), (QStringList{S("ZCV"), S("ZHV")}));
    ASSERT_TRUE(cds->Locate(S("IU_ID"), cEigenInschrijving));
    EXPECT_EQ(scherm->InstellingCombo()->Text(), S("CVO Zonnedal"));
    ASSERT_TRUE(cds->Locate(S("IU_ID"), cAndereInschrijving));
    EXPECT_EQ(scherm->InstellingCombo()->Text(), QString());
    EXPECT_EQ(scherm->SchoolSearch()->SearchTitle(), S("Selecteer de school"));
    // The search shows the code, institution number and name of a school,
    // the combo the code, institution number and user name.
    const auto zichtbaar = [](TDataSet& dataSet) {
        QStringList velden;
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            if (dataSet.Fields(i)->Visible())
                velden << dataSet.Fields(i)->FieldName();
        return velden;
    };
    EXPECT_EQ(zichtbaar(*scherm->CDSScholen()), (QStringList{S("IS_CODE"), S("SC_INSTELLINGSNUMMER"), S("SC_NAAM")}));
    EXPECT_EQ(zichtbaar(*scherm->CDSInstellingenLookup()),
              (QStringList{S("IS_CODE"), S("IS_NAAMGEBRUIKER"), S("SC_INSTELLINGSNUMMER")}));
    // The register number carries the Zerozu colour.
    EXPECT_TRUE(scherm->StamboekEdit()->styleSheet().contains(S("background-color")));
    // The two reports are printed by name only.
    ASSERT_EQ(scherm->ReportDefs().size(), 2);
    for (const TQumoReportDef& def : scherm->ReportDefs())
        EXPECT_FALSE(def.Listed) << def.Name.toStdString();
}

TEST_F(CursbezochtescholenTest, ANewEnrolmentStartsOnTheWorkDateAndTheNumberTakesDigitsOnly)
{
    auto* scherm = Inschrijvingen();
    ASSERT_NE(scherm, nullptr);
    TQumoClientDataSet* cds = scherm->CDSInuit();
    Trigger(scherm, "ANieuw");
    ASSERT_EQ(cds->State(), dsInsert);
    EXPECT_EQ(cds->FieldByName(S("IU_LEERLING_FK"))->AsInteger(), cAydin);
    EXPECT_EQ(cds->FieldByName(S("IU_DATUMAANMELDING"))->AsDate(), QDate(2026, 12, 17));
    EXPECT_EQ(cds->FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate(), QDate(2026, 12, 17));
    EXPECT_EQ(cds->FieldByName(S("IU_DATUMUITSCHRIJVING"))->AsDate(), QDate(2027, 8, 31));
    EXPECT_EQ(cds->FieldByName(S("IU_FLAGS"))->AsInteger(), 0);
    // Not offered while a row is being entered.
    EXPECT_FALSE(scherm->GenereerAction()->isEnabled());
    scherm->SchoolSearch()->SetLookupID(cLeiestreek);
    EXPECT_EQ(cds->FieldByName(S("IU_SCHOOLNAAM"))->AsString(), S("Centrum voor Volwassenenonderwijs Leiestreek"));
    EXPECT_EQ(cds->FieldByName(S("IU_SCHOOLCODE"))->AsString(), QString());
    // Letters are refused: typed into the edit and written to the field.
    Typing::Type(scherm->StamboekEdit(), S("12ab34"));
    EXPECT_EQ(scherm->StamboekEdit()->text(), S("1234"));
    EXPECT_ANY_THROW(cds->FieldByName(S("IU_STAMBOEKNUMMER"))->SetAsString(S("12A")));
    Typing::Type(scherm->StamboekEdit(), S("2600123"));
    Trigger(scherm, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_EQ(Rows(S("SELECT IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, IU_STAMBOEKNUMMER, IU_FLAGS "
                     "FROM INUIT WHERE IU_LEERLING_FK = %1 AND IU_SCHOOL_FK = %2")
                      .arg(cAydin)
                      .arg(cLeiestreek)),
              QStringList{S("2026-12-17|2027-08-31|2600123|0")});
}

TEST_F(CursbezochtescholenTest, TheServerGivesANumberOnlyToABrowsedRowWithoutOne)
{
    // The centre's highest seven-digit number, and an enrolment without one.
    Exec(S("UPDATE INUIT SET IU_STAMBOEKNUMMER = '0004711' WHERE IU_ID = 97451"));
    Exec(S("UPDATE INUIT SET IU_STAMBOEKNUMMER = NULL WHERE IU_ID = %1").arg(cEigenInschrijving));
    qint64 hoogste = 0;
    for (const QString& nummer : Rows(S("SELECT IU_STAMBOEKNUMMER FROM INUIT WHERE IU_SCHOOL_FK = %1 "
                                        "AND IU_STAMBOEKNUMMER IS NOT NULL").arg(cCentrum)))
        if (nummer.size() == 7 && nummer.toLongLong() > 0)
            hoogste = std::max(hoogste, nummer.toLongLong());
    auto* scherm = Inschrijvingen();
    ASSERT_NE(scherm, nullptr);
    TQumoClientDataSet* cds = scherm->CDSInuit();
    // A row with a number cannot start the job.
    ASSERT_TRUE(cds->Locate(S("IU_ID"), cAndereInschrijving));
    EXPECT_FALSE(Enabled(scherm, "AGenereer"));
    ASSERT_TRUE(cds->Locate(S("IU_ID"), cEigenInschrijving));
    EXPECT_TRUE(Enabled(scherm, "AGenereer"));
    // Nor a row being edited.
    Trigger(scherm, "AWijzigen");
    EXPECT_FALSE(Enabled(scherm, "AGenereer"));
    Trigger(scherm, "AAnnuleren");
    ASSERT_TRUE(Enabled(scherm, "AGenereer"));
    Trigger(scherm, "AGenereer");
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_EQ(FJobs, QStringList{S("-1:%1,0").arg(cEigenInschrijving)});
    const QString gegeven = S("%1").arg(hoogste + 1, 7, 10, QLatin1Char('0'));
    EXPECT_EQ(Nummer(cEigenInschrijving), gegeven);
    // The rows were read again: the number shows and the job is gone.
    EXPECT_EQ(cds->FieldByName(S("IU_ID"))->AsInteger(), cEigenInschrijving);
    EXPECT_EQ(cds->FieldByName(S("IU_STAMBOEKNUMMER"))->AsString(), gegeven);
    EXPECT_FALSE(Enabled(scherm, "AGenereer"));
}

TEST_F(CursbezochtescholenTest, ANewEnrolmentInTheSameSchoolGetsTheParticipantsEarlierNumber)
{
    Exec(S("UPDATE INUIT SET IU_STAMBOEKNUMMER = '0000815' WHERE IU_ID = %1").arg(cEigenInschrijving));
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, "
           "IU_CARRIERE, IU_FLAGS) VALUES (97499, %1, %2, '2027-02-01', '2027-06-30', 3, 0)")
             .arg(cAydin)
             .arg(cCentrum));
    auto* scherm = Inschrijvingen();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(scherm->CDSInuit()->Locate(S("IU_ID"), 97499));
    Trigger(scherm, "AGenereer");
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_EQ(Nummer(97499), S("0000815"));
    // Run again on a row that has a number, the server leaves it.
    FServer.Connection()->AppServer()->ExecuteJob(Cursoudemodulejobs::JobStamboeknummerToekennen, -1,
                                     QVariantList{cAndereInschrijving, 0});
    EXPECT_EQ(Nummer(cAndereInschrijving), S("S19044"));
}

TEST_F(CursbezochtescholenTest, AnotherInstitutionsEnrolmentIsRefusedByTheScreenAndByTheServer)
{
    // A user kept to the pupils of his own institutions, of which he has
    // none, with every right on the list and the tab.
    Exec(S("UPDATE PARMTAB SET P_EXTRA = '1' WHERE P_TYPE = 'DBPAR' AND P_CODE = 'LLBAES'"));
    Exec(S("UPDATE INUIT SET IU_STAMBOEKNUMMER = NULL WHERE IU_ID = %1").arg(cEigenInschrijving));
    FServer.CreateUser(S("onthaal"), {{S("TBrowseCursInstellingForm"), 15},
                                      {S("TBrowseCursistenOoitInSchoolForm"), 15},
                                      {S("TCursistInuitForm"), 15}});
    const auto verbinding = FServer.Login(S("onthaal"));
    {
        auto sessie = std::make_unique<TQumoAdminDataModule>(FServer.Login(S("onthaal")));
        sessie->StartSession(QString());
        sessie->LoadDBParams();
        auto* scherm = Inschrijvingen();
        ASSERT_NE(scherm, nullptr);
        struct TRij
        {
            int IUID;
            bool Mag;
        };
        for (const TRij& rij : {TRij{cEigenInschrijving, false}, TRij{cAndereInschrijving, true}}) {
            SCOPED_TRACE(rij.IUID);
            ASSERT_TRUE(scherm->CDSInuit()->Locate(S("IU_ID"), rij.IUID));
            EXPECT_EQ(Enabled(scherm, "AWijzigen"), rij.Mag);
            EXPECT_EQ(Enabled(scherm, "AVerwijderen"), rij.Mag);
        }
        // The screens go before the session they asked.
        SluitAlles();
    }
    // The server refuses the write and the number of the centre's enrolment,
    // and lets the outside school's through.
    TQumoClientDataSet inschrijvingen(S("DSPCursistInuit"), verbinding);
    inschrijvingen.ParamByName(S("LL_ID"))->SetValue(cAydin);
    inschrijvingen.Open();
    ASSERT_TRUE(inschrijvingen.Locate(S("IU_ID"), cEigenInschrijving));
    inschrijvingen.Edit();
    inschrijvingen.FieldByName(S("IU_DATUMUITSCHRIJVING"))->SetAsDate(QDate(2027, 6, 30));
    EXPECT_ANY_THROW(inschrijvingen.Post());
    inschrijvingen.Cancel();
    EXPECT_ANY_THROW(verbinding->AppServer()->ExecuteJob(Cursoudemodulejobs::JobStamboeknummerToekennen, -1,
                                            QVariantList{cEigenInschrijving, 0}));
    EXPECT_EQ(Nummer(cEigenInschrijving), QString());
    ASSERT_TRUE(inschrijvingen.Locate(S("IU_ID"), cAndereInschrijving));
    inschrijvingen.Edit();
    inschrijvingen.FieldByName(S("IU_STAMBOEKNUMMER"))->SetAsString(S("1904500"));
    inschrijvingen.Post();
    EXPECT_EQ(Nummer(cAndereInschrijving), S("1904500"));
}

TEST_F(CursbezochtescholenTest, ThePrintsTakeTheCurriculaOfTheEnrolment)
{
    Exec(S("INSERT INTO OSPINSCHRIJVING (OI_ID, OI_INUIT_FK, OI_OPLEIDING_FK, OI_INSCHRIJVINGOP) "
           "VALUES (97491, %1, NULL, '2026-09-01T10:00:00.000')")
             .arg(cEigenInschrijving));
    Exec(S("INSERT INTO CURRICULUM (CU_ID, CU_OSPINSCHRIJVING_FK) VALUES (97493, 97491), (97492, 97491)"));
    auto* scherm = Inschrijvingen();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(scherm->CDSInuit()->Locate(S("IU_ID"), cEigenInschrijving));
    // With the curricula of the demo moments 95101 and 95102.
    EXPECT_EQ(scherm->CurriculumIDs(), S("95101,95102,97492,97493"));
    ASSERT_TRUE(scherm->CDSInuit()->Locate(S("IU_ID"), cAndereInschrijving));
    EXPECT_EQ(scherm->CurriculumIDs(), QString());
}

} // namespace
