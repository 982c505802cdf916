// The enrolment wizard's participant page on the demo school's centre, in a
// small screen wired as the wizard wires it: identification through the
// participant search, the job-347 preparation of a found participant, the
// saving of the job row (once inserted, then edited; the flag bits both
// ways), the checks and the editors' reactions.

#include "Fravwocursist.h"
#include "rtl/Literal.h"

#include "Modaldialogs.h"
#include "adultcourses/Vwoinschrijfwizardjobs.h"
#include "Moduletest.h"
#include <QSqlQuery>
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "Dlgvwosearchcursist.h"
#include "Dlgvwocopyidcard.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoform.h"

#include "Dlgselectbic.h"
#include "Dlgselectdeelgemeente.h"
#include "Frmlookupgemeente.h"
#include "devices/Eidcard.h"
#include "Datasetkolom.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

// The overload is static, so each test file can have its own copy and the files can still be
// linked into one program.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

constexpr int cRaes = 97418;
constexpr int cJob = 347;
// The demo school's adult-education codes.
constexpr int cHoogsteOnbekend = 97701;
constexpr int cHoogsteSO = 97702;
// A new person starts with this id when no default is set, while cWerkend is what the participant
// cRaes has stored. The tests tell a default from a stored value by this difference.
constexpr int cWerkOnbekend = 97711;
constexpr int cWerkend = 97712;
constexpr int cStatuutOnbekend = 97731;
constexpr int cBediende = 97732;
constexpr int cDiplomaSOOnbekend = 97741;
constexpr int cDiplomaSO = 97742;
// This is a country id. The nationality list also uses 1 for Belgian, but that is another list
// with its own ids; the two merely share the number.
constexpr int cBelgie = 1;

// The page reaches the server through callbacks, which the fixture ties to a small screen. Tests
// fill the editors, identify someone through the search, call SaveData and read the job row back
// by SQL. They thereby check what the server holds and not what the page believes it saved.
class FravwocursistTest : public TModuleTest
{
protected:
    FravwocursistTest() : TModuleTest("FravwocursistTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // Job handlers must be known to the server before the page or the screen sends a job.
        Vwoinschrijfwizardjobs::RegisterVwoinschrijfwizardJobs(FServer.Server());
        FScherm = std::make_unique<TQumoForm>();
        FScherm->SetConnection(FServer.Connection());
        FPagina = std::make_unique<TVWOInsCursistFrame>();
        auto* p = FPagina.get();
        auto* scherm = FScherm.get();
        p->SetConnection(FServer.Connection());
        // The callbacks keep a raw pointer to the screen, so they may be called only while FScherm
        // exists.
        p->ExecJob = [scherm](int type, int id, const QVariant& data) { return scherm->ExecuteJob(type, id, data); };
        // The data are recorded before they are forwarded, so a test can see both whether a search
        // prepared a job and with which values. The preparation itself really runs.
        p->PrepJob = [this, scherm](int type, int id, const QVariant& data) {
            FVoorbereid << data;
            scherm->PrepareJob(type, id, data);
            return QString();
        };
        p->ClrJob = [scherm](int type, int id, const QVariant& data) {
            scherm->CleanJob(type, id, data);
            return QString();
        };
        p->OnGetJobid = [scherm] { return scherm->GetJobID(); };
        FJobID = scherm->GetJobID();
        FCursist = scherm->CreateClientDataSet(S("DSPIWCursist"));
        // The id is bound before Open. No job has been prepared at this point, so the row appears
        // only after a found participant or a first save.
        FCursist->ParamByName(S("jobid"))->SetAsInteger(FJobID);
        FCursist->Open();
        p->Cursist = FCursist;
        // This date plays the part of today in the checks: an enrolment on 10 March 2026 passes
        // and one on 11 March is refused.
        p->ServerDatum = QDate(2026, 3, 10);
        p->InitFrame();
        // -1 stands for nobody chosen yet. The sequence of id, reset and load is repeated by tests
        // that start over with another participant on the same page.
        p->SetCursistID(-1);
        p->ResetData();
        p->LoadData();
    }

    void TearDown() override
    {
        // The page is destroyed before the screen its callbacks point to.
        FPagina.reset();
        FScherm.reset();
        TModuleTest::TearDown();
    }

    // The job's participant rows as the server holds them.
    int Rijen()
    {
        // Record type 0 is the participant's row. The identity card has a row of type 6 under the
        // same job and must not be counted here.
        QSqlQuery q = FServer.Session()->Exec(
            S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 347 AND J_TYPERECORD = 0").arg(FJobID));
        q.next();
        return q.value(0).toInt();
    }

    // Gives one column of the participant's row as stored. Without a row the result is an invalid
    // QVariant, which reads as 0 or an empty text, so a test that expects such a value should also
    // check that the row exists. The name goes into the SQL as it is and has to be a column of
    // JOBDATA.
    QVariant Kolom(const char* kolom)
    {
        QSqlQuery q = FServer.Session()->Exec(
            S("SELECT %1 FROM JOBDATA WHERE J_JOBID = %2 AND J_JOBTYPE = 347 AND J_TYPERECORD = 0")
                .arg(S(kolom))
                .arg(FJobID));
        return q.next() ? q.value(0) : QVariant();
    }

    // setText does not emit editingFinished, so it is emitted by hand to run what the page does
    // when a field is left. Tests that want to avoid those reactions call setText alone.
    static void Typ(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        emit edit->editingFinished();
    }

    // A new person declared through the search that finds nobody.
    void NieuwePersoon()
    {
        Typ(FPagina->ENaam, S("Vandamme"));
        Typ(FPagina->EVoornaam, S("Lotte"));
        // The expected answer is queued before the click, because the question is asked during the
        // click.
        FDialogs.ExpectQuestion(mrYes, S("Er werd geen cursist met deze gegevens gevonden"));
        FPagina->BSearch->click();
        // An ASSERT in a helper leaves only the helper. The calling test goes on and will probably
        // fail again further down, so the first failure reported is the one to read.
        ASSERT_TRUE(FPagina->CursistIdentified());
    }

    // A labour status and a secondary-diploma status (a new person has
    // neither).
    void KiesStatuten()
    {
        // Next stays disabled without these two choices, so tests about other conditions call this
        // first to take them out of play.
        FPagina->LEArbeidsStatuut->SetLookupID(cBediende);
        FPagina->LEDiplomaSOStatus->SetLookupID(cDiplomaSO);
    }

    // The page is declared after the screen, so it would be destroyed first even if TearDown had
    // not reset it.
    std::unique_ptr<TQumoForm> FScherm;
    std::unique_ptr<TVWOInsCursistFrame> FPagina;
    TQumoClientDataSet* FCursist = nullptr;
    QVariantList FVoorbereid;
    int FJobID = -1;
};

TEST_F(FravwocursistTest, TheSearchNeedsABirthDateANumberOrANameOfTwoLetters)
{
    struct Geval
    {
        const char* Naam;
        const char* Voornaam;
        const char* Datum;
        const char* Nummer;
        bool Zoeken;
    };
    // A name search needs both names, one of them with at least two letters: "V" with "Lo" will
    // do, "Vandamme" without a first name will not. A birth date or an eleven-digit number is
    // enough alone. The number ends in 00, which is never a valid check pair, so only its length
    // counts here.
    const Geval gevallen[] = {
        {"V", "L", "", "", false},           {"Va", "L", "", "", true},     {"V", "Lo", "", "", true},
        {"Vandamme", "", "", "", false},     {"", "", "12/03/1985", "", true},
        {"", "", "", "85031200000", true},   {"", "", "", "8503120000", false},
    };
    EXPECT_EQ(TVWOInsCursistFrame::Titel(), S("Cursist inschrijven stap 1  -  Identificatie cursist"));
    for (const Geval& g : gevallen) {
        // The four fields are set in every round, so nothing of the previous case can enable the
        // search. The button has to follow the text itself, since no field is left here.
        FPagina->ENaam->setText(S(g.Naam));
        FPagina->EVoornaam->setText(S(g.Voornaam));
        FPagina->EGeboortedatum->setText(S(g.Datum));
        FPagina->ERijksregisterNr->setText(S(g.Nummer));
        EXPECT_EQ(FPagina->BSearch->isEnabled(), g.Zoeken) << g.Naam << "/" << g.Voornaam << "/" << g.Datum << "/"
                                                          << g.Nummer;
        EXPECT_EQ(FPagina->ASearch->isEnabled(), g.Zoeken);
    }
    // Not identified: no Next, and the other groups are hidden.
    EXPECT_FALSE(FPagina->NextOK());
    EXPECT_FALSE(FPagina->PreviousOK());
    EXPECT_EQ(FPagina->NextCaption(), S("Volgende"));
    // isHidden is asked and not isVisible: the page is never shown in these tests, so isVisible
    // would be false for every group.
    EXPECT_TRUE(FPagina->GBContact->isHidden());
}

TEST_F(FravwocursistTest, AFoundParticipantPreparesJob347AndShowsHisRow)
{
    Typ(FPagina->ENaam, S("Raes"));
    Typ(FPagina->EVoornaam, S("Stijn"));
    FPagina->EGeboortedatum->SetDate(QDate(1984, 9, 13));
    // The handler is ready before the search opens its dialog. It finds the controls by object
    // name, so renaming them in the dialog breaks these tests at run time and not when compiling.
    Modaldialogs::OnModal<TVWOSearchCursistForm>([](TVWOSearchCursistForm& dialog) {
        dialog.findChild<QRadioButton*>(S("RBBestaand"))->click();
        dialog.findChild<QPushButton*>(S("BOK"))->click();
    });
    FPagina->BSearch->click();
    ASSERT_EQ(FPagina->CursistID(), cRaes);
    EXPECT_TRUE(FPagina->CursistIdentified());
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    // Exactly one preparation is required before its data are taken out of the list.
    ASSERT_EQ(FVoorbereid.size(), 1);
    // The values are compared as text, so it does not matter whether a zero travels as an integer
    // or as a floating-point number. The participant's id is the third of the nine values.
    QStringList waarden;
    for (const QVariant& v : FVoorbereid[0].toList())
        waarden << v.toString();
    EXPECT_EQ(waarden, (QStringList{S("0"), S("0"), S("97418"), S("0"), S("-1"), S("-1"), S("-1"), S("-1"), S("0")}));
    // The server's row, reopened, is on the editors.
    EXPECT_EQ(Rijen(), 1);
    // The dataset was opened before the participant was known, so a single record here shows that
    // the page reopened it after the preparation.
    EXPECT_EQ(FCursist->RecordCount(), 1);
    EXPECT_EQ(FCursist->FieldByName(S("J_INTEGER1"))->AsInteger(), cRaes);
    // His adult-education data, with their texts.
    EXPECT_EQ(FCursist->FieldByName(S("WERKSITUATIE"))->AsString(), S("Werkend"));
    EXPECT_EQ(FCursist->FieldByName(S("DIPLOMASOSTATUS"))->AsString(), S("Diploma secundair behaald"));
    EXPECT_EQ(FCursist->FieldByName(S("DIPLOMALAND"))->AsString(), S("België"));
    EXPECT_EQ(FCursist->FieldByName(S("J_INTEGER13"))->AsInteger(), 97721);
    EXPECT_EQ(FPagina->LEVerblijfsdocument->GetLookupID(), 97721);
    EXPECT_EQ(FPagina->VerblijfsDocumentID(), 97721);
    EXPECT_EQ(FPagina->ENummerplaat->text(), S("1ABC123"));
    EXPECT_EQ(FPagina->ERijksregisterNr->text(), S("84091313541"));
    EXPECT_EQ(FPagina->EEmail->text(), S("stijn.raes@cursist.zonnedal.be"));
    EXPECT_EQ(FPagina->CBGeslacht->currentText(), S("Man"));
    EXPECT_FALSE(FPagina->GBContact->isHidden());
    // Once somebody is identified the search is off, although the names and the date would still
    // satisfy it.
    EXPECT_FALSE(FPagina->BSearch->isEnabled());
}

TEST_F(FravwocursistTest, AStoredRefusalIsShownAndKeptWhileAnUntickedBoxClearsItsBit)
{
    // Segers refused her number and is in the mailings.
    Exec(S("UPDATE LEERLING SET LL_FLAGS = %1 WHERE LL_ID = 97419").arg((1 << 16) | (1 << 12)));
    Typ(FPagina->ENaam, S("Segers"));
    Typ(FPagina->EVoornaam, S("Greet"));
    FPagina->EGeboortedatum->SetDate(QDate(1972, 12, 1));
    Modaldialogs::OnModal<TVWOSearchCursistForm>([](TVWOSearchCursistForm& dialog) {
        dialog.findChild<QRadioButton*>(S("RBBestaand"))->click();
        dialog.findChild<QPushButton*>(S("BOK"))->click();
    });
    FPagina->BSearch->click();
    ASSERT_EQ(FPagina->CursistID(), 97419);
    EXPECT_TRUE(FPagina->CBRRgeweigerd->isChecked());
    EXPECT_TRUE(FPagina->CBmailling->isChecked());
    FPagina->CBmailling->setChecked(false);
    FPagina->SaveData();
    EXPECT_TRUE(FPagina->CursistChanged());
    // The mask looks at the two bits of this test and leaves others out of the comparison. The
    // stored flags start at 65536 + 4096; unticking the mailing box takes away the 4096 and the
    // refusal's 65536 stays.
    EXPECT_EQ(Kolom("J_INTEGER9").toLongLong() & ((1 << 16) | (1 << 12)), 1 << 16);
}

TEST_F(FravwocursistTest, NobodyFoundAndYesMakesANewPersonNoCancels)
{
    Typ(FPagina->ENaam, S("Vandamme"));
    Typ(FPagina->EVoornaam, S("Lotte"));
    // After No the typed data remain but nobody is identified, so the page behaves as it did
    // before the search.
    FDialogs.ExpectQuestion(mrNo, S("Wenst U de cursist als nieuwe cursist in te voegen ?"));
    FPagina->BSearch->click();
    EXPECT_FALSE(FPagina->CursistIdentified());
    EXPECT_TRUE(FPagina->GBContact->isHidden());
    // Clears the record of the first question before the same search is made again with the other
    // answer.
    FDialogs.Clear();
    NieuwePersoon();
    // A new person keeps id -1, the same value as before the search. CursistIdentified tells the
    // two situations apart, not the id.
    EXPECT_EQ(FPagina->CursistID(), -1);
    EXPECT_FALSE(FPagina->GBContact->isHidden());
    // For a new person no job is prepared; the row is inserted by the first SaveData.
    EXPECT_TRUE(FVoorbereid.isEmpty());
}

TEST_F(FravwocursistTest, SaveInsertsTheNewPersonsRowOnceAndWritesTheFlagsBothWays)
{
    NieuwePersoon();
    // Declaring a new person writes nothing yet. This zero makes the count of one after SaveData
    // meaningful.
    EXPECT_EQ(Rijen(), 0);
    FPagina->EGeboortedatum->SetDate(QDate(1990, 5, 4));
    FPagina->CBGeslacht->setCurrentIndex(1);
    FPagina->ETelefoon->setText(S("050 11 22 33"));
    FPagina->CBCarpool->setChecked(true);
    FPagina->CBTrajectbegeleidingContacteren->setChecked(true);
    FPagina->cmbToestemmingPub->setCurrentIndex(0);
    FPagina->DEInschrijfdatum->SetDate(QDate(2026, 3, 2));
    FPagina->SaveData();
    ASSERT_EQ(Rijen(), 1);
    EXPECT_EQ(FPagina->Inschrijfdatum, QDate(2026, 3, 2));
    EXPECT_TRUE(FPagina->CursistChanged());
    struct Kolomwaarde
    {
        const char* Kolom;
        QVariant Waarde;
    };
    // The flags fill a signed 32-bit column, and bit 31 makes the number negative: 2048 + 8388608
    // + 2147483648 is stored as -2139092992. The casts through quint32 and qint32 give the
    // expected value the same sign. J_TEXT4 was never filled and has to come back empty.
    const Kolomwaarde kolommen[] = {
        {"J_INTEGER1", -1},
        {"J_INTEGER2", -1},
        {"J_INTEGER3", -1},
        {"J_TYPERECORD", 0},
        {"J_TEXT2", S("Vandamme")},
        {"J_TEXT1", S("Lotte")},
        {"J_DATE1", S("1990-05-04")},
        {"J_SHORTTEXT1", S("V")},
        {"J_SHORTTEXT2", S("-")},
        {"J_TEXT6", S("050 11 22 33")},
        {"J_TEXT4", QVariant()},
        {"J_INTEGER9", qint64(qint32(quint32((1u << 11) | (1u << 23) | (1u << 31))))},
    };
    // Both sides are turned into text, so the integer width or date type the database driver
    // returns plays no part. Null and an empty text look alike in this comparison.
    for (const Kolomwaarde& k : kolommen)
        EXPECT_EQ(Kolom(k.Kolom).toString(), k.Waarde.toString()) << k.Kolom;

    // The second Save edits the same row; an unticked box clears its bit.
    FPagina->CBCarpool->setChecked(false);
    // One box is unticked and another ticked before the same save, so that clearing and setting a
    // bit are seen together.
    FPagina->CBPloegen->setChecked(true);
    FPagina->SaveData();
    EXPECT_EQ(Rijen(), 1);
    EXPECT_TRUE(FPagina->CursistChanged());
    // Bit 11 has gone, bit 15 has come and bits 23 and 31 are untouched: the stored number is now
    // -2139062272.
    EXPECT_EQ(Kolom("J_INTEGER9").toLongLong(), qint64(qint32(quint32((1u << 15) | (1u << 23) | (1u << 31)))));
    // Nothing changed: not changed.
    FPagina->SaveData();
    // CursistChanged speaks of the latest SaveData. It goes back to false when the editors equal
    // the stored row and does not stay true after an earlier change.
    EXPECT_FALSE(FPagina->CursistChanged());
    EXPECT_EQ(Rijen(), 1);
}

TEST_F(FravwocursistTest, TheChecksStopNextOrOnlyWarnWithTheirTexts)
{
    NieuwePersoon();
    // No national number is filled in here, and with its check off the dates alone decide the
    // outcome.
    FPagina->DoeControleRR = false;
    struct Geval
    {
        QDate Geboorte;
        QDate Inschrijving;
        QString Fout;
        QStringList Berichten;
    };
    // Fout is the text of an exception that stops Next; Berichten are messages after which the
    // check passes. An enrolment after the server date stops. An age of 14 (born 1 June 2011) or
    // 106 (born 1 January 1920) only warns.
    const Geval gevallen[] = {
        {QDate(1990, 5, 4), QDate(2026, 3, 10), QString(), {}},
        {QDate(1990, 5, 4), QDate(2026, 3, 11), S("De inschrijfdatum moet op of voor vandaag liggen"), {}},
        {QDate(2011, 6, 1), QDate(2026, 3, 10), QString(), {S("Cursist is te jong")}},
        {QDate(1920, 1, 1), QDate(2026, 3, 10), QString(), {S("Cursist is te oud")}},
    };
    for (const Geval& g : gevallen) {
        FDialogs.Clear();
        FPagina->EGeboortedatum->SetDate(g.Geboorte);
        FPagina->DEInschrijfdatum->SetDate(g.Inschrijving);
        // The text stays empty when nothing is thrown. Comparing it together with the messages in
        // every round reveals a warning that turned into a stop, or the reverse.
        QString fout;
        try {
            FPagina->CheckData();
        } catch (const Exception& e) {
            fout = e.Message();
        }
        EXPECT_EQ(fout, g.Fout);
        EXPECT_EQ(FDialogs.Texts(), g.Berichten);
    }
    // An HVN registration: not before its registration date.
    FPagina->CallFromHVN = true;
    // The enrolment of 4 March lies one day before this registration date and well before the
    // server date, so only the rule for an HVN call can refuse it.
    FPagina->HVNRecord.HoogsteAanmelddatum = QDate(2026, 3, 5);
    FPagina->EGeboortedatum->SetDate(QDate(1990, 5, 4));
    FPagina->DEInschrijfdatum->SetDate(QDate(2026, 3, 4));
    FDialogs.Clear();
    try {
        FPagina->CheckData();
        // Without this line a check that throws nothing would pass unnoticed, since the comparison
        // stands in the catch block.
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S("De inschrijfdatum mag niet voor de aanmelddatum (05/03/2026) vallen"));
    }
}

TEST_F(FravwocursistTest, ANewPersonIsBelgianAndBelgiumEmptiesAndDisablesTheResidenceDate)
{
    NieuwePersoon();
    // The demo nationalities: 1 "00150" Belg, 2 Nederlander, 3 Fransman.
    EXPECT_EQ(FPagina->LENationaliteit->GetLookupID(), 1);
    EXPECT_EQ(FPagina->LENationaliteit->Text(), S("Belg"));
    // The default nationality of a new person already has its effect: the residence date is
    // disabled without anyone touching the nationality.
    EXPECT_FALSE(FPagina->DEVerblijfGeldigTot->isEnabled());
    EXPECT_EQ(FPagina->VerblijfsDocumentID(), -1);
    struct Geval
    {
        qint64 Nationaliteit;
        bool Actief;
        QDate Blijft;
    };
    const QDate datum(2027, 1, 31);
    // Belgian empties and disables the date. Another nationality keeps it, and so does an empty
    // choice (-1).
    const Geval gevallen[] = {{3, true, datum}, {1, false, QDate()}, {-1, true, datum}};
    for (const Geval& g : gevallen) {
        // Every round starts from nationality 2, which enables the date editor and makes the step
        // to the tested nationality a real change. The date is filled in between, so there is
        // something to lose.
        FPagina->LENationaliteit->SetLookupID(2);
        FPagina->DEVerblijfGeldigTot->SetDate(datum);
        FPagina->LENationaliteit->SetLookupID(g.Nationaliteit);
        EXPECT_EQ(FPagina->DEVerblijfGeldigTot->isEnabled(), g.Actief) << g.Nationaliteit;
        EXPECT_EQ(FPagina->DEVerblijfGeldigTot->Date(), g.Blijft) << g.Nationaliteit;
    }
    // Next is the default button only with a nationality.
    KiesStatuten();
    // The remaining conditions for the default button are met first, so that the nationality is
    // the one thing that switches it in the lines below.
    Typ(FPagina->EStraat, S("Kerkstraat"));
    FPagina->SCAdresGemeente->SetLookupID(1);
    FPagina->LENationaliteit->SetLookupID(2);
    EXPECT_TRUE(FPagina->GetNextDefault());
    FPagina->LENationaliteit->SetLookupID(-1);
    EXPECT_FALSE(FPagina->GetNextDefault());
    // The nationality and the date are written into the row.
    FPagina->LENationaliteit->SetLookupID(2);
    FPagina->DEVerblijfGeldigTot->SetDate(datum);
    FPagina->DEInschrijfdatum->SetDate(QDate(2026, 3, 10));
    FPagina->SaveData();
    EXPECT_EQ(Kolom("J_INTEGER6").toInt(), 2);
    EXPECT_EQ(Kolom("J_DATE2").toDate(), datum);
    FPagina->SaveData();
    // A save without a change lies between the two nationalities, so the change reported
    // afterwards comes from the switch to 3 alone.
    EXPECT_FALSE(FPagina->CursistChanged());
    FPagina->LENationaliteit->SetLookupID(3);
    FPagina->SaveData();
    EXPECT_TRUE(FPagina->CursistChanged());
    EXPECT_EQ(Kolom("J_INTEGER6").toInt(), 3);
}

TEST_F(FravwocursistTest, TheResidenceDocumentIsRequiredForForeignersAndValidOnTheEnrolmentDate)
{
    NieuwePersoon();
    // As in the test of the dates, the number is empty and its check is off.
    FPagina->DoeControleRR = false;
    FPagina->EGeboortedatum->SetDate(QDate(1990, 5, 4));
    // The demo documents: 97721 always valid, 97722 from 2010, 97723 until 2020.
    struct Geval
    {
        bool Controle;
        qint64 Nationaliteit;
        qint64 Document;
        QDate Inschrijving;
        QString Fout;
    };
    const QString verplicht = S("Verblijfsdocument is verplicht in te vullen bij een niet Belgische nationaliteit");
    const QString ongeldig = S("Verblijfsdocument is niet (meer) geldig op inschrijfdatum");
    const QDate maart(2026, 3, 10);
    // Two rules are mixed here. A document is required when the control is on and the nationality
    // is not Belgian, an empty nationality included. A chosen document must be valid on the
    // enrolment date whatever the control or nationality says. Both limits count as valid: 31
    // December 2020 for 97723 and 1 January 2010 for 97722; the day before the latter is refused.
    const Geval gevallen[] = {
        {true, 1, 0, maart, QString()},
        {true, 2, 0, maart, verplicht},
        {true, -1, 0, maart, verplicht},
        {false, 2, 0, maart, QString()},
        {true, 2, 97722, maart, QString()},
        {true, 2, 97723, maart, ongeldig},
        {false, 1, 97723, maart, ongeldig},
        {true, 2, 97723, QDate(2020, 12, 31), QString()},
        {true, 2, 97722, QDate(2010, 1, 1), QString()},
        {true, 2, 97722, QDate(2009, 12, 31), ongeldig},
    };
    for (const Geval& g : gevallen) {
        FDialogs.Clear();
        FPagina->DoenControleVerblijfsDocument = g.Controle;
        FPagina->LENationaliteit->SetLookupID(g.Nationaliteit);
        // The document is chosen while the list holds all of them (as a
        // stored row or a card gives it); the enrolment date then moves
        // without the list following, so that the check itself is seen.
        FPagina->DEInschrijfdatum->SetDate(QDate());
        // With the enrolment date empty every document is listed, so one that is invalid on the
        // tested date can still be chosen.
        FPagina->LEVerblijfsdocument->SetLookupID(g.Document);
        {
            // While the signals are blocked the list does not follow the date, which would drop
            // the invalid choice before CheckData sees it. The inner block ends the blocking
            // before the check runs.
            const QSignalBlocker stil(FPagina->DEInschrijfdatum);
            FPagina->DEInschrijfdatum->SetDate(g.Inschrijving);
        }
        QString fout;
        try {
            FPagina->CheckData();
        } catch (const Exception& e) {
            fout = e.Message();
        }
        EXPECT_EQ(fout, g.Fout) << g.Nationaliteit << " " << g.Document << " "
                                << g.Inschrijving.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(FravwocursistTest, TheEnrolmentDateFiltersTheResidenceDocumentsAndKeepsAChoiceStillListed)
{
    NieuwePersoon();
    FPagina->LENationaliteit->SetLookupID(2);
    struct Geval
    {
        QDate Inschrijving;
        qint64 Keuze;
        qint64 Blijft;
        QStringList Lijst;
    };
    // Codes and not ids: 0 belongs to 97721, 12 to 97723 and 16 to 97722.
    const QStringList alle{S("0"), S("12"), S("16")};
    // 2015 lies within the dates of both limited documents, so everything is listed. In 2021 code
    // 12 has ended and in 2009 code 16 has not begun; a choice of such a document is dropped. An
    // empty enrolment date filters nothing.
    const Geval gevallen[] = {
        {QDate(2015, 6, 1), 97723, 97723, alle},
        {QDate(2021, 1, 1), 97723, 0, {S("0"), S("16")}},
        {QDate(2009, 12, 31), 97722, 0, {S("0"), S("12")}},
        {QDate(2026, 3, 10), 97722, 97722, {S("0"), S("16")}},
        {QDate(), 97723, 97723, alle},
    };
    for (const Geval& g : gevallen) {
        // Goes back to a date on which all documents are listed. After a round with a shorter list
        // the next choice might not be available.
        FPagina->DEInschrijfdatum->SetDate(QDate(2015, 6, 1));
        FPagina->LEVerblijfsdocument->SetLookupID(g.Keuze);
        FPagina->DEInschrijfdatum->SetDate(g.Inschrijving);
        // The table writes 0 for no choice left, where the editor returns -1.
        const qint64 blijft = g.Blijft > 0 ? g.Blijft : -1;
        EXPECT_EQ(FPagina->LEVerblijfsdocument->GetLookupID(), blijft) << g.Inschrijving.toString(Qt::ISODate).toStdString();
        QStringList codes;
        TQumoClientDataSet* lijst = FPagina->CDSVerblijfsdocument();
        for (lijst->First(); !lijst->Eof(); lijst->Next())
            codes << lijst->FieldByName(S("P_CODE"))->AsString();
        // Sorted here, so the test fixes which documents are listed and not their order.
        codes.sort();
        EXPECT_EQ(codes, g.Lijst) << g.Inschrijving.toString(Qt::ISODate).toStdString();
        // The nationality stays: it is valid on every date.
        EXPECT_EQ(FPagina->LENationaliteit->GetLookupID(), 2);
    }
}

TEST_F(FravwocursistTest, AForeignBirthPlaceMustLieInItsCountrysDates)
{
    // A country that existed from 1945 to 1992, with one municipality.
    FServer.Session()->Exec(
        S("INSERT INTO LANDEN (LN_ID, LN_NISCODE, LN_RECORDTYPE, LN_NAAM, LN_ISOCODE, LN_AANVANGSDATUM, LN_EINDDATUM, "
          "LN_FLAGS, LN_ACTIEF) VALUES (977901, '00131', 'O', 'Joegoslavië', 'YU', '1945-01-01', '1992-04-27', 0, '-')"));
    FServer.Session()->Exec(
        S("INSERT INTO GEMEENTE (GM_ID, GM_POSTNUMMER, GM_DEELGEMEENTE, GM_HOOFDGEMEENTE, GM_FUSIEGEMEENTE, GM_NISCODE, "
          "GM_POSTCODE, GM_LAND_FK, GM_RECORDTYPE) VALUES (977901, '11000', 'Beograd', 'Beograd', 'Beograd', '00131', "
          "'11000', 977901, 'O')"));
    // The page loaded its lists in SetUp, before the country and its municipality were inserted,
    // and has to fetch them again.
    FPagina->ReloadFromServer();
    NieuwePersoon();
    FPagina->DoeControleRR = false;
    FPagina->CBGeslacht->setCurrentIndex(1);
    FPagina->DEInschrijfdatum->SetDate(QDate(2026, 3, 10));
    const QString fout = S("Ongeldige buitenlandse geboortegemeente voor de opgegeven geboortedatum");
    struct Geval
    {
        qint64 Gemeente;
        QDate Geboorte;
        const char* Nummer;
        QString Fout;
    };
    // Checked with python-stdnum (stdnum.be.nn): a woman born 01/06/1995.
    const char* const geldig = "95060100265";
    // Both limits are inclusive: 1 January 1945 and 27 April 1992 pass, one day outside them
    // fails. The number is valid because 950601002 leaves 32 when divided by 97 and 97 - 32 = 65,
    // its last two digits. Moving the birth date to 2 June breaks the match, so the number no
    // longer excuses the birth place.
    const Geval gevallen[] = {
        {977901, QDate(1990, 5, 4), "", QString()},
        {977901, QDate(1945, 1, 1), "", QString()},
        {977901, QDate(1992, 4, 27), "", QString()},
        {977901, QDate(1992, 4, 28), "", fout},
        {977901, QDate(1944, 12, 31), "", fout},
        {977901, QDate(1995, 6, 1), "", fout},
        // A number that passes the full check skips the birth place.
        {977901, QDate(1995, 6, 1), geldig, QString()},
        // One that does not (another birth date) does not.
        {977901, QDate(1995, 6, 2), geldig, fout},
        // Belgium and a country without end are not checked.
        {1, QDate(1890, 1, 1), "", QString()},
        {9, QDate(1995, 6, 1), "", QString()},
    };
    for (const Geval& g : gevallen) {
        FDialogs.Clear();
        FPagina->SCGebGemeente->SetLookupID(g.Gemeente);
        FPagina->EGeboortedatum->SetDate(g.Geboorte);
        // setText without leaving the field. Finishing the edit would let the number fill in the
        // birth date and so undo the case where the two disagree.
        FPagina->ERijksregisterNr->setText(S(g.Nummer));
        QString tekst;
        try {
            FPagina->CheckData();
        } catch (const Exception& e) {
            tekst = e.Message();
        }
        EXPECT_EQ(tekst, g.Fout) << g.Gemeente << " " << g.Geboorte.toString(Qt::ISODate).toStdString() << " "
                                 << g.Nummer;
    }
    // The post code editor follows the municipality editor and both hold the id of the
    // municipality, here that of the last case.
    EXPECT_EQ(FPagina->SCGebPostcode->GetLookupID(), 9);
}

TEST_F(FravwocursistTest, TheBirthDatePrefillsTheNumberAndUnknownMovesItToJanuary)
{
    FPagina->EGeboortedatum->SetDate(QDate(1985, 3, 12));
    // A click, and not setChecked, is used so that the page reacts as it does to a user.
    FPagina->CBOngekendeGeboortedatum->click();
    EXPECT_EQ(FPagina->EGeboortedatum->Date(), QDate(1985, 1, 1));
    // The year stays and month and day become zeros, while the date editor itself moves to 1
    // January 1985.
    EXPECT_EQ(FPagina->ERijksregisterNr->text(), S("850000"));
    // Without "Ongekend" the date itself.
    FPagina->CBOngekendeGeboortedatum->click();
    // The number is emptied first, so the text checked below can only come from the new prefill.
    FPagina->ERijksregisterNr->clear();
    FPagina->EGeboortedatum->SetDate(QDate(1985, 3, 12));
    emit FPagina->EGeboortedatum->editingFinished();
    EXPECT_EQ(FPagina->ERijksregisterNr->text(), S("850312"));
    // A refusal empties the number.
    FPagina->CBRRgeweigerd->click();
    // The refusal removes the prefilled digits too, so no partial number is left beside it.
    EXPECT_EQ(FPagina->ERijksregisterNr->text(), QString());
}

TEST_F(FravwocursistTest, ANationalNumberIsTrimmedCheckedAndFillsBirthDateAndGender)
{
    // Checked with python-stdnum: 84091313541 is a valid Belgian number.
    Typ(FPagina->ERijksregisterNr, S("  84091313541 "));
    EXPECT_EQ(FPagina->ERijksregisterNr->text(), S("84091313541"));
    // The first six digits, 840913, give 13 September 1984. The serial number 135 is odd, which
    // means a man, and 840913135 leaves 56 when divided by 97, so the check digits are 97 - 56 =
    // 41.
    EXPECT_EQ(FPagina->EGeboortedatum->Date(), QDate(1984, 9, 13));
    EXPECT_EQ(FPagina->CBGeslacht->currentText(), S("Man"));
    // A gender taken from the number can no longer be changed by hand.
    EXPECT_FALSE(FPagina->CBGeslacht->isEnabled());
    EXPECT_EQ(FDialogs.Count(), 0);
    // A wrong check digit is refused with the check's text.
    Typ(FPagina->ERijksregisterNr, S("84091313542"));
    ASSERT_EQ(FDialogs.Count(), 1);
    // The wording belongs to the number check, so the test only asks for some text.
    EXPECT_FALSE(FDialogs.Last().Text.isEmpty());
}

TEST_F(FravwocursistTest, AnInvalidIbanKeepsNextDisabledUntilAValidOneIsLeft)
{
    NieuwePersoon();
    FPagina->EGeboortedatum->SetDate(QDate(1990, 5, 4));
    FPagina->DEInschrijfdatum->SetDate(QDate(2026, 3, 2));
    FPagina->cmbToestemmingPub->setCurrentIndex(1);
    KiesStatuten();
    // Next has to be enabled before the wrong IBAN is typed; otherwise the disabled state below
    // would prove nothing about the IBAN.
    EXPECT_TRUE(FPagina->NextOK());
    FDialogs.Clear();
    Typ(FPagina->EBanknummer, S("BE71096123456768"));
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Checksum voor IBAN BE71096123456768 verkeerd")});
    EXPECT_FALSE(FPagina->NextOK());
    FDialogs.Clear();
    // Checked with python-stdnum: a valid IBAN, written in groups.
    Typ(FPagina->EBanknummer, S("BE71096123456769"));
    // The number is typed without spaces and is regrouped in fours when the field is left.
    EXPECT_EQ(FPagina->EBanknummer->text(), S("BE71 0961 2345 6769"));
    EXPECT_TRUE(FPagina->NextOK());
    EXPECT_EQ(FDialogs.Count(), 0);
}

// The codes of a list, in its order.
TEST_F(FravwocursistTest, ANewPersonGetsTheListDefaultsAndNextWaitsForBothStatuses)
{
    // The lists of a type; "?" is left out of three of them.
    EXPECT_EQ(Datasetkolom::Waarden(*FPagina->CDSWerkSituatie(), "P_CODE"), (QStringList{S("ONBEKEND"), S("WERK")}));
    EXPECT_EQ(Datasetkolom::Waarden(*FPagina->CDSArbeidsStatuut(), "P_CODE"), (QStringList{S("BED"), S("ONBEKEND")}));
    EXPECT_EQ(Datasetkolom::Waarden(*FPagina->CDSDiplomaSOStatus(), "P_CODE"), (QStringList{S("JA"), S("ONBEKEND")}));
    // This list keeps "?" as well as "ONBEKEND", so the default of a new person must pick the
    // right one of the two; it is checked by id further down.
    EXPECT_EQ(Datasetkolom::Waarden(*FPagina->CDSHoogsteDiploma(), "P_CODE"), (QStringList{S("?"), S("ONBEKEND"), S("SO")}));
    EXPECT_TRUE(Datasetkolom::Waarden(*FPagina->CDSMoedertaal(), "P_CODE").contains(S("?")));
    // The id is looked up by type and code and not written as a constant, so the test does not
    // depend on the numbering in the parameter table.
    const qint64 moedertaalOnbekend =
        Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'MOET' AND P_CODE = '?'")).toLongLong();
    const qint64 bijOnbekend =
        Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'PLAA' AND P_CODE = '?'")).toLongLong();
    EXPECT_EQ(FPagina->DefaultMoedertaalID(), moedertaalOnbekend);
    EXPECT_EQ(FPagina->DefaultNoodtelefoonBijID(), bijOnbekend);

    NieuwePersoon();
    EXPECT_EQ(FPagina->LEWerkSituatie->GetLookupID(), cWerkOnbekend);
    EXPECT_EQ(FPagina->LEHoogsteDiploma->GetLookupID(), cHoogsteOnbekend);
    EXPECT_EQ(FPagina->SCLandDiploma->GetLookupID(), cBelgie);
    EXPECT_EQ(FPagina->SCLandDiploma->Text(), S("België"));
    // A new person gets no value for these two lists. Not chosen may be 0 or -1, hence the
    // comparison with 0 as an upper limit.
    EXPECT_LE(FPagina->LEArbeidsStatuut->GetLookupID(), 0);
    EXPECT_LE(FPagina->LEDiplomaSOStatus->GetLookupID(), 0);

    FPagina->EGeboortedatum->SetDate(QDate(1990, 5, 4));
    FPagina->DEInschrijfdatum->SetDate(QDate(2026, 3, 2));
    FPagina->cmbToestemmingPub->setCurrentIndex(0);
    struct Geval
    {
        qint64 Werk;
        qint64 Statuut;
        qint64 Diploma;
        bool Volgende;
    };
    // Each of the first four cases lacks at least one list and keeps Next disabled. Only with all
    // three chosen is it enabled, and an "unknown" work situation counts as chosen.
    const Geval gevallen[] = {
        {cWerkOnbekend, -1, -1, false},
        {cWerkOnbekend, cBediende, -1, false},
        {cWerkOnbekend, -1, cDiplomaSO, false},
        {-1, cBediende, cDiplomaSO, false},
        {cWerkOnbekend, cBediende, cDiplomaSO, true},
    };
    for (const Geval& g : gevallen) {
        FPagina->LEWerkSituatie->SetLookupID(g.Werk);
        FPagina->LEArbeidsStatuut->SetLookupID(g.Statuut);
        FPagina->LEDiplomaSOStatus->SetLookupID(g.Diploma);
        EXPECT_EQ(FPagina->NextOK(), g.Volgende) << g.Werk << "/" << g.Statuut << "/" << g.Diploma;
    }
    // Escape clears the picture consent, and Next waits for it.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, which allows the event to live on
    // the stack. postEvent would need one made with new.
    QApplication::sendEvent(FPagina->cmbToestemmingPub, &escape);
    EXPECT_EQ(FPagina->cmbToestemmingPub->currentIndex(), -1);
    EXPECT_FALSE(FPagina->NextOK());
    // The consent is put back, because the checks of the default button and the save further on
    // need a complete page.
    FPagina->cmbToestemmingPub->setCurrentIndex(0);

    // Next is the default button with an address and every list chosen.
    Typ(FPagina->EStraat, S("Kerkstraat"));
    FPagina->SCAdresGemeente->SetLookupID(1);
    EXPECT_TRUE(FPagina->GetNextDefault());
    // An empty diploma country takes away the default button. It is restored right after so that
    // the save below stores Belgium.
    FPagina->SCLandDiploma->SetLookupID(-1);
    EXPECT_FALSE(FPagina->GetNextDefault());
    FPagina->SCLandDiploma->SetLookupID(cBelgie);

    // Saved: the lists' ids, the defaults of mother tongue and whose number.
    FPagina->SaveData();
    struct Kolomwaarde
    {
        const char* Kolom;
        qint64 Waarde;
    };
    // Fixes which column belongs to which list. J_INTEGER14 and J_INTEGER15 were never chosen on
    // the page and still receive the ids of their list defaults.
    const Kolomwaarde kolommen[] = {
        {"J_INTEGER7", cHoogsteOnbekend}, {"J_INTEGER8", cBelgie},        {"J_INTEGER12", cWerkOnbekend},
        {"J_INTEGER14", moedertaalOnbekend}, {"J_INTEGER15", bijOnbekend}, {"J_INTEGER16", cBediende},
        {"J_INTEGER17", cDiplomaSO},
    };
    for (const Kolomwaarde& k : kolommen)
        EXPECT_EQ(Kolom(k.Kolom).toLongLong(), k.Waarde) << k.Kolom;
    FPagina->SaveData();
    EXPECT_FALSE(FPagina->CursistChanged());

    // Each list is a change of the participant's data.
    const qint64 nederlands =
        Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'MOET' AND P_CODE = 'NL'")).toLongLong();
    const qint64 moeder = Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'PLAA' AND P_CODE = '01'")).toLongLong();
    struct Wijziging
    {
        TQumoLookupEdit* Editor;
        const char* Kolom;
        qint64 Waarde;
    };
    // Every new value differs from the one just saved, so each line must count as a change by
    // itself.
    const Wijziging wijzigingen[] = {
        {FPagina->LEHoogsteDiploma, "J_INTEGER7", cHoogsteSO},
        {FPagina->SCLandDiploma, "J_INTEGER8", 2},
        {FPagina->LEWerkSituatie, "J_INTEGER12", cWerkend},
        {FPagina->LEMoedertaal, "J_INTEGER14", nederlands},
        {FPagina->LENoodtelefoonBij, "J_INTEGER15", moeder},
        {FPagina->LEArbeidsStatuut, "J_INTEGER16", cStatuutOnbekend},
        {FPagina->LEDiplomaSOStatus, "J_INTEGER17", cDiplomaSOOnbekend},
    };
    // Each list is saved twice. The first save must report the change and write the right column;
    // the second must report none, which shows that the comparison starts from the newly stored
    // value.
    for (const Wijziging& w : wijzigingen) {
        w.Editor->SetLookupID(w.Waarde);
        FPagina->SaveData();
        EXPECT_TRUE(FPagina->CursistChanged()) << w.Kolom;
        EXPECT_EQ(Kolom(w.Kolom).toLongLong(), w.Waarde) << w.Kolom;
        FPagina->SaveData();
        EXPECT_FALSE(FPagina->CursistChanged()) << w.Kolom;
    }
    // After the sixteen saves of this test there is still a single participant row.
    EXPECT_EQ(Rijen(), 1);
}

TEST_F(FravwocursistTest, TheDefaultsOfTheSettingsGoToANewPerson)
{
    // Settings take effect when ResetData fills in a new person, not when they are assigned, so
    // the reset has to follow them.
    FPagina->DefaultWerkSituatie = cWerkend;
    FPagina->DefaultHoogsteDiploma = cHoogsteSO;
    FPagina->DefaultLandDiploma = 2;
    FPagina->SetCursistID(-1);
    FPagina->ResetData();
    EXPECT_EQ(FPagina->LEWerkSituatie->GetLookupID(), cWerkend);
    EXPECT_EQ(FPagina->LEHoogsteDiploma->GetLookupID(), cHoogsteSO);
    EXPECT_EQ(FPagina->SCLandDiploma->GetLookupID(), 2);
    // Without a setting, the list's default.
    FPagina->DefaultWerkSituatie = 0;
    // A setting of 0 counts as absent, and the page falls back on the default of the list itself.
    FPagina->ResetData();
    EXPECT_EQ(FPagina->LEWerkSituatie->GetLookupID(), cWerkOnbekend);
}

TEST_F(FravwocursistTest, AStoredParticipantsAdultEducationDataAreShown)
{
    const qint64 nederlands =
        Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'MOET' AND P_CODE = 'NL'")).toLongLong();
    // Changed before the search, because the preparation of the job copies the stored values into
    // the job row. One column gets a value and the other is made null to show both paths.
    Exec(S("UPDATE LEERLING SET LL_MOEDERTAAL_FKP = %1, LL_NOODTELEFOONBIJ_FKP = NULL WHERE LL_ID = 97419")
             .arg(nederlands));
    Typ(FPagina->ENaam, S("Segers"));
    Typ(FPagina->EVoornaam, S("Greet"));
    FPagina->EGeboortedatum->SetDate(QDate(1972, 12, 1));
    Modaldialogs::OnModal<TVWOSearchCursistForm>([](TVWOSearchCursistForm& dialog) {
        dialog.findChild<QRadioButton*>(S("RBBestaand"))->click();
        dialog.findChild<QPushButton*>(S("BOK"))->click();
    });
    FPagina->BSearch->click();
    ASSERT_EQ(FPagina->CursistID(), 97419);
    EXPECT_EQ(FPagina->LEWerkSituatie->GetLookupID(), cWerkOnbekend);
    EXPECT_EQ(FPagina->LEArbeidsStatuut->GetLookupID(), cStatuutOnbekend);
    EXPECT_EQ(FPagina->LEDiplomaSOStatus->GetLookupID(), cDiplomaSOOnbekend);
    EXPECT_EQ(FPagina->LEHoogsteDiploma->GetLookupID(), cHoogsteOnbekend);
    // The country of the diploma is 2, as stored. The default for a new person would have been
    // Belgium.
    EXPECT_EQ(FPagina->SCLandDiploma->GetLookupID(), 2);
    EXPECT_EQ(FPagina->LEMoedertaal->GetLookupID(), nederlands);
    EXPECT_EQ(FPagina->LEMoedertaal->Text(), S("Nederlands"));
    // The stored value is null, and the editor shows the default of the list in its place.
    EXPECT_EQ(FPagina->LENoodtelefoonBij->GetLookupID(), FPagina->DefaultNoodtelefoonBijID());
    EXPECT_EQ(FPagina->VerblijfsDocumentID(), 97722);
    // Saved as shown: whose number without a value takes the list's default,
    // which is a change; then nothing changes.
    FPagina->DEInschrijfdatum->SetDate(QDate(2026, 3, 2));
    FPagina->cmbToestemmingPub->setCurrentIndex(0);
    EXPECT_TRUE(FPagina->NextOK());
    FPagina->SaveData();
    // Nobody edited these lists, yet the save reports a change: the default has replaced the null.
    // The next save finds it stored and reports none.
    EXPECT_TRUE(FPagina->CursistChanged());
    EXPECT_EQ(Kolom("J_INTEGER15").toLongLong(), FPagina->DefaultNoodtelefoonBijID());
    EXPECT_EQ(Kolom("J_INTEGER14").toLongLong(), nederlands);
    EXPECT_EQ(Kolom("J_INTEGER16").toLongLong(), cStatuutOnbekend);
    FPagina->SaveData();
    EXPECT_FALSE(FPagina->CursistChanged());
}

TEST_F(FravwocursistTest, TheBirthPlaceLookUpListsTheCountriesOfTheBirthDate)
{
    NieuwePersoon();
    EXPECT_FALSE(FPagina->SBCardReader->icon().isNull());
    FPagina->EGeboortedatum->SetDate(QDate(1975, 6, 1));
    QDate datum;
    bool geboorteLanden = false;
    // The values are copied out while the form is open, since the form cannot be relied on once
    // Search has returned.
    Modaldialogs::OnModalWindow<TLookupGemeenteForm>([&](TLookupGemeenteForm& form) {
        datum = form.GetDatum();
        geboorteLanden = form.DoFilterNtgGeboorteLanden;
        form.PositionKeyValue(QVariant(3));
        form.BOk()->click();
    });
    EXPECT_TRUE(FPagina->SCGebGemeente->Search());
    // The form received the birth date from the page, which lets it offer the countries of that
    // time.
    EXPECT_EQ(datum, QDate(1975, 6, 1));
    EXPECT_TRUE(geboorteLanden);
    EXPECT_EQ(FPagina->SCGebGemeente->GetLookupID(), 3);
    // Choosing in one editor fills the other, as both refer to the same municipality.
    EXPECT_EQ(FPagina->SCGebPostcode->GetLookupID(), 3);
    EXPECT_EQ(FPagina->SCGebPostcode->Text(), S("9031"));
    // Cancel keeps the choice.
    Modaldialogs::OnModalWindow<TLookupGemeenteForm>([](TLookupGemeenteForm& form) { form.BAnnuleren()->click(); });
    // This search starts from the post code editor: cancelling returns false there and leaves the
    // municipality as it was.
    EXPECT_FALSE(FPagina->SCGebPostcode->Search());
    EXPECT_EQ(FPagina->SCGebGemeente->GetLookupID(), 3);
}

TEST_F(FravwocursistTest, TheIbanGivesItsBicAndBothHaveTheirPickers)
{
    NieuwePersoon();
    // The demo bank table (bank code 734: KREDBEBB); checked with
    // python-stdnum.
    FPagina->EBanknummer->setText(S("BE36734012345681"));
    // The BIC is found as soon as the text is complete. The grouping into fours waits until the
    // field is left, and it does not disturb the BIC.
    EXPECT_EQ(FPagina->EBIC->text(), S("KREDBEBB"));
    emit FPagina->EBanknummer->editingFinished();
    EXPECT_EQ(FPagina->EBanknummer->text(), S("BE36 7340 1234 5681"));
    EXPECT_EQ(FPagina->EBIC->text(), S("KREDBEBB"));

    // An old Belgian account number becomes its IBAN.
    FDialogs.ExpectInput(S("539-0075470-34"), S("Geef een geldig Belgisch bankrekeningnummer:"));
    FPagina->SBBBAN->click();
    // The IBAN check digits follow from the account number: 539007547034 followed by 111400 (B =
    // 11, E = 14, then 00) leaves 30 when divided by 97, and 98 - 30 = 68.
    EXPECT_EQ(FPagina->EBanknummer->text(), S("BE68 5390 0754 7034"));
    FDialogs.ExpectInputCancel();
    FPagina->SBBBAN->click();
    // Cancelling the input leaves the converted number alone and does not empty the field.
    EXPECT_EQ(FPagina->EBanknummer->text(), S("BE68 5390 0754 7034"));

    // The bank picker: OK takes its BIC, Cancel keeps the field.
    Modaldialogs::OnModalWindow<TSelectBICForm>([](TSelectBICForm& dialog) {
        // Puts the picker on a bank and chooses it. This BIC differs from the one derived from the
        // IBAN, so the field shows that the picker overrides it.
        dialog.SetBIC(S("GKCCBEBB"));
        dialog.Choose();
    });
    FPagina->SBSelectBIC->click();
    EXPECT_EQ(FPagina->EBIC->text(), S("GKCCBEBB"));
    Modaldialogs::OnModalWindow<TSelectBICForm>([](TSelectBICForm& dialog) { dialog.BAnnuleren()->click(); });
    FPagina->SBSelectBIC->click();
    EXPECT_EQ(FPagina->EBIC->text(), S("GKCCBEBB"));
}

} // namespace

namespace {

// An HVN applicant: the page is prefilled from the record.
class FravwocursistHVNTest : public FravwocursistTest
{
protected:
    // A work-situation code as the HVN record carries it.
    void PrepareServer() override
    {
        // The record carries the code 3 while the editor holds an id. This row links the two, so
        // the tests expect 97781 on the page.
        Exec(S("INSERT INTO VWOPARAMS (VWA_ID, VWA_TYPE, VWA_CODE, VWA_OMSCHRIJVING) "
               "VALUES (97781, 'VWWS', '3', 'Werkzoekend')"));
    }

    // SetUp has already loaded the page without a record. The record and the HVN flag are
    // therefore completed first, and only then do the reset and load run again to copy them onto
    // the page. The caller sets the telephone number beforehand if it matters.
    void StartHVN(int cursist)
    {
        // A reference to the record of the page itself, so every assignment below changes the page
        // directly.
        THVNRecord& r = FPagina->HVNRecord;
        r.LeerlingID = cursist;
        r.Naam = S("Lambrecht");
        r.Voornaam = S("Ines");
        r.GeboorteDatum = QDate(1991, 2, 3);
        r.GeboortePlaats = S("drongen");
        r.GeboorteLand = cBelgie;
        r.Postcode = S("9030");
        r.Straat = S("Molenstraat");
        r.Straatnr = S("4");
        r.Email = S("ines@voorbeeld.be");
        r.Geslacht = S("V");
        r.Nationaliteit = 2;
        r.HoogstBehaaldDiploma = cHoogsteSO;
        r.DiplomaLand = 2;
        // A list of codes, not of ids; the row inserted in PrepareServer translates the 3.
        r.WerkSituaties = {3};
        THVNAanmeldrecord aanmelding;
        aanmelding.Verblijfsdocument = 97722;
        r.AanmeldRecords = {aanmelding};
        FPagina->CallFromHVN = true;
        FPagina->SetCursistID(cursist);
        FPagina->ResetData();
        FPagina->LoadData();
    }
};

TEST_F(FravwocursistHVNTest, ANewApplicantIsCopiedOntoThePage)
{
    struct Geval
    {
        const char* Telefoon;
        const char* GSM;
        const char* Vast;
    };
    // The record has one telephone field. A number such as 0475 goes to the mobile editor and 050
    // to the fixed line, and the other editor stays empty.
    const Geval gevallen[] = {{"0475 12 34 56", "0475 12 34 56", ""}, {"050 11 22 33", "", "050 11 22 33"}};
    for (const Geval& g : gevallen) {
        // Both editors are emptied, so a number left from the first case cannot pass for a copy
        // made in the second.
        FPagina->EGSM->clear();
        FPagina->ETelefoon->clear();
        FPagina->HVNRecord.Telefoon = S(g.Telefoon);
        StartHVN(-1);
        EXPECT_EQ(FPagina->EGSM->text(), S(g.GSM));
        EXPECT_EQ(FPagina->ETelefoon->text(), S(g.Vast));
    }
    EXPECT_EQ(FPagina->ENaam->text(), S("Lambrecht"));
    EXPECT_EQ(FPagina->CBGeslacht->currentText(), S("Vrouw"));
    // Drongen (9031) by name and country; the address by its post code.
    EXPECT_EQ(FPagina->SCGebGemeente->GetLookupID(), 3);
    EXPECT_EQ(FPagina->SCGebPostcode->GetLookupID(), 3);
    // Post code 9030 gives municipality 2. The birth place was written "drongen" in lower case and
    // is still found, so that search ignores case.
    EXPECT_EQ(FPagina->SCAdresGemeente->GetLookupID(), 2);
    EXPECT_EQ(FPagina->SCAdresGemeente->Text(), S("Mariakerke"));
    EXPECT_EQ(FPagina->LENationaliteit->GetLookupID(), 2);
    EXPECT_EQ(FPagina->LEHoogsteDiploma->GetLookupID(), cHoogsteSO);
    EXPECT_EQ(FPagina->SCLandDiploma->GetLookupID(), 2);
    EXPECT_EQ(FPagina->LEWerkSituatie->GetLookupID(), 97781);
    EXPECT_EQ(FPagina->VerblijfsDocumentID(), 97722);
}

TEST_F(FravwocursistHVNTest, AKnownApplicantTakesTheRecordsListsOverHisRow)
{
    StartHVN(cRaes);
    ASSERT_TRUE(FPagina->CursistIdentified());
    // Raes's row holds 97721, 97702, 1 and 97712; the record wins.
    EXPECT_EQ(FCursist->FieldByName(S("J_INTEGER13"))->AsInteger(), 97721);
    // The record wins in the editors only. The dataset still holds the stored document, as the
    // line above shows, because nothing has been saved yet.
    EXPECT_EQ(FPagina->VerblijfsDocumentID(), 97722);
    EXPECT_EQ(FPagina->LEHoogsteDiploma->GetLookupID(), cHoogsteSO);
    EXPECT_EQ(FPagina->SCLandDiploma->GetLookupID(), 2);
    EXPECT_EQ(FPagina->LEWerkSituatie->GetLookupID(), 97781);
    // The rest from his row.
    EXPECT_EQ(FPagina->LEArbeidsStatuut->GetLookupID(), cBediende);
    EXPECT_EQ(FPagina->LEDiplomaSOStatus->GetLookupID(), cDiplomaSO);
    // The name in the record differs from the stored one and is ignored for a known participant.
    EXPECT_EQ(FPagina->ENaam->text(), S("Raes"));
}

} // namespace

namespace {

// The identity card from the framework's file source.
class FravwocursistKaartTest : public FravwocursistTest
{
protected:
    // Two sub-municipalities of one name, and one of a name of its own.
    void PrepareServer() override
    {
        // The name shared by two municipalities forces a choice, while the single one can be
        // matched without asking. The page needs no reload for them, unlike in the test that
        // inserts its municipality after SetUp.
        Exec(S("INSERT INTO GEMEENTE (GM_ID, GM_POSTNUMMER, GM_DEELGEMEENTE, GM_FUSIEGEMEENTE, GM_LAND_FK) VALUES "
               "(977001, '9990', 'Kaartdorp', 'KAARTSTAD', 1), (977002, '9991', 'Kaartdorp', 'KAARTBERG', 1), "
               "(977003, '9992', 'Eenhoek', 'EENSTAD', 1)"));
    }

    void SetUp() override
    {
        FravwocursistTest::SetUp();
        // Without a usable temporary directory the card file could not be written, and every later
        // failure would point at the wrong place.
        ASSERT_TRUE(FDir.isValid());
    }

    void TearDown() override
    {
        // The reader is shared by the whole program, and it refers to a file in a directory that
        // disappears with this fixture. It is therefore removed before the next test.
        Eidcard::SetReader(nullptr);
        FravwocursistTest::TearDown();
    }

    // Writes a card as a JSON file and installs a reader for it. It does not read the card: the
    // test does that by clicking the reader button. Calling it again overwrites the file, as if
    // another card were inserted. The address is the same on every card and belongs to
    // municipality 977003.
    void Kaart(const char* nummer, const char* type, const char* geboorteplaats, const char* nationaliteit = "Belg",
               bool foto = false)
    {
        QJsonObject id{{S("Surname"), S("Vandamme")},
                       {S("FirstNames"), S("Lotte Marie")},
                       {S("BirthDate"), S("1990-05-04")},
                       {S("BirthPlace"), S(geboorteplaats)},
                       {S("Gender"), S("V")},
                       {S("NationalNumber"), S(nummer)},
                       {S("Nationality"), S(nationaliteit)},
                       {S("DocumentType"), S(type)},
                       {S("CardNumber"), S("592123456789")},
                       {S("ChipNumber"), S("0a1b2c3d")}};
        QJsonObject kaart{{S("id"), id},
                          {S("address"), QJsonObject{{S("StreetAndNumber"), S("Kerkstraat 12")},
                                                     {S("Zip"), S("9992")},
                                                     {S("Municipality"), S("Eenstad")}}}};
        // The picture is a tiny generated JPEG beside the JSON file, which names it by its bare
        // file name.
        if (foto) {
            QImage beeld(4, 4, QImage::Format_RGB32);
            beeld.fill(Qt::red);
            beeld.save(FDir.filePath(S("foto.jpg")), "JPG");
            kaart.insert(S("picture"), S("foto.jpg"));
        }
        const QString naam = FDir.filePath(S("kaart.json"));
        QFile file(naam);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(kaart).toJson());
        // Closing writes the buffered text to disk before a reader opens the file.
        file.close();
        Eidcard::SetReader(std::make_shared<TEIDFileReader>(naam));
    }

    // Returns the number of card rows of the job (record type 6) and, as a side effect, puts the
    // national number in FKaartNummer. MAX only merges the rows into one result, so the number is
    // conclusive when the count is 1.
    int KaartRijen()
    {
        QSqlQuery q = FServer.Session()->Exec(
            S("SELECT COUNT(*), MAX(J_TEXT3) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 347 AND J_TYPERECORD = 6")
                .arg(FJobID));
        q.next();
        FKaartNummer = q.value(1).toString();
        return q.value(0).toInt();
    }

    QTemporaryDir FDir;
    QString FKaartNummer;
};

// Checked with python-stdnum (stdnum.be.nn): both numbers are valid.
constexpr const char* cLotte = "90050410254";
// Same birth date as the other number but a different serial number, so a replaced card can be
// recognised by its number alone.
constexpr const char* cLotteAnder = "90050410452";

TEST_F(FravwocursistKaartTest, TheCardsDocumentTypeGivesTheResidenceDocument)
{
    struct Geval
    {
        const char* Type;
        int Code;
    };
    // A Belgian card has code 0, which is a real code. A type that is not in the table gives -1.
    const Geval gevallen[] = {{"Belgian citizen card", 0},   {"Foreigner card type A", 11},
                              {"Foreigner card type E", 15}, {"Foreigner card type E+", 16},
                              {"Foreigner card type F+", 18}, {"Passport", -1}};
    for (const Geval& g : gevallen)
        EXPECT_EQ(TVWOInsCursistFrame::VerblijfsdocumentCode(S(g.Type)), g.Code) << g.Type;

    Kaart(cLotte, "Foreigner card type E+", "Eenhoek");
    FPagina->SBCardReader->click();
    EXPECT_EQ(FPagina->KaartVerblijfsdocument(), 16);
    EXPECT_TRUE(FPagina->VerblijfsdocumentUitKaart());
    // The editor shows the document of code 16.
    EXPECT_EQ(FPagina->LEVerblijfsdocument->GetLookupID(), 97722);
    // The chain runs from the text on the card to code 16 and from there to the document with that
    // code in the list.
    EXPECT_EQ(FPagina->LEVerblijfsdocument->Text(), S("Vreemdelingenkaart E+"));
    EXPECT_TRUE(FPagina->KaartGelezen());
    // The identity and the address are on the page.
    EXPECT_EQ(FPagina->ENaam->text(), S("Vandamme"));
    EXPECT_EQ(FPagina->EVoornaam->text(), S("Lotte"));
    // The card holds "Lotte Marie" in one field; the first word becomes the first name and the
    // rest goes to the other first names.
    EXPECT_EQ(FPagina->EAndereVoornamen->text(), S("Marie"));
    EXPECT_EQ(FPagina->ERijksregisterNr->text(), S(cLotte));
    EXPECT_EQ(FPagina->CBGeslacht->currentText(), S("Vrouw"));
    EXPECT_EQ(FPagina->SCGebGemeente->GetLookupID(), 977003);
    EXPECT_EQ(FPagina->EStraat->text(), S("Kerkstraat"));
    EXPECT_EQ(FPagina->ENr->text(), S("12"));
    EXPECT_EQ(FPagina->SCAdresGemeente->GetLookupID(), 977003);
    EXPECT_EQ(FDialogs.Texts(), QStringList());

    // A type not in the table clears the residence document.
    Kaart(cLotte, "Passport", "Eenhoek");
    // The page still shows the document of the previous card, so this reading also proves that an
    // unknown type removes an earlier choice.
    FPagina->SBCardReader->click();
    EXPECT_EQ(FPagina->KaartVerblijfsdocument(), -1);
    EXPECT_FALSE(FPagina->VerblijfsdocumentUitKaart());
    EXPECT_EQ(FPagina->VerblijfsDocumentID(), -1);
}

TEST_F(FravwocursistKaartTest, AStoredParticipantsCardIsComparedAndOnlyTheTakenGroupsStayFromTheCard)
{
    struct Geval
    {
        const char* Naam;
        QStringList Vinken; // the boxes left ticked; empty: "Sluiten"
        QString Achternaam;
        QString Geslacht;
        bool StraatUitKaart;
    };
    // The cases take two groups, one group and none. What is not taken must return to the stored
    // value, so each line mixes values from the card with values from the row.
    const Geval gevallen[] = {
        {"names and address taken", {S("cbCopyNamen"), S("cbCopyAdres")}, S("Vandamme"), S("Man"), true},
        {"gender taken", {S("cbCopyGeslacht")}, S("Raes"), S("Vrouw"), false},
        {"closed", {}, S("Raes"), S("Man"), false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        // Starts again with nobody chosen, as SetUp does, so the previous participant and card do
        // not influence this round.
        FPagina->SetCursistID(-1);
        FPagina->ResetData();
        FPagina->LoadData();
        Typ(FPagina->ENaam, S("Raes"));
        Typ(FPagina->EVoornaam, S("Stijn"));
        FPagina->EGeboortedatum->SetDate(QDate(1984, 9, 13));
        Modaldialogs::OnModal<TVWOSearchCursistForm>([](TVWOSearchCursistForm& dialog) {
            dialog.findChild<QRadioButton*>(S("RBBestaand"))->click();
            dialog.findChild<QPushButton*>(S("BOK"))->click();
        });
        FPagina->BSearch->click();
        ASSERT_EQ(FPagina->CursistID(), cRaes);
        const QString straat = FCursist->FieldByName(S("J_LONGTEXT3"))->AsString();
        // If the stored street were the same as the one on the card, the street check at the end
        // could not tell which of them was kept.
        ASSERT_NE(straat, S("Kerkstraat"));
        // His own card, read with another name and address on it.
        Kaart("84091313541", "Belgian citizen card", "Eenhoek");
        // Reading only puts the card on the page. The comparison with the stored row opens at the
        // LoadData below, so its handler may be set up after this click.
        FPagina->SBCardReader->click();
        ASSERT_TRUE(FPagina->KaartGelezen());
        QStringList db;
        QStringList id;
        Modaldialogs::OnModal<TVWOCopyIDCardDialog>([&](TVWOCopyIDCardDialog& dialog) {
            db << dialog.DBNaamVoornaam << dialog.DBGeslacht << dialog.DBAdreslijn1;
            id << dialog.IDNaamVoornaam << dialog.IDGeslacht << dialog.IDAdreslijn1;
            // Disabled boxes are left alone; the others are ticked or unticked explicitly, so the
            // result does not depend on how the dialog opens.
            for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
                if (box->isEnabled())
                    box->setChecked(g.Vinken.contains(box->objectName()));
            dialog.findChild<QPushButton*>(S(g.Vinken.isEmpty() ? "BSluiten" : "BKopieren"))->click();
        });
        // The page becomes current again: the stored row is shown.
        FPagina->LoadData();
        // Three texts mean the handler ran once. Zero means no comparison was offered, and a
        // comparison of the names would then be pointless.
        ASSERT_EQ(id.size(), 3) << "the comparison was not shown";
        EXPECT_EQ(db.value(0), S("Raes Stijn"));
        EXPECT_EQ(db.value(1), S("M"));
        // The stored address line is street, number and box with spaces between them; trimming
        // removes the spaces that empty parts leave at the end.
        EXPECT_EQ(db.value(2), (straat + S(" ") + FCursist->FieldByName(S("J_SHORTTEXT4"))->AsString() + S(" ") +
                                FCursist->FieldByName(S("J_SHORTTEXT5"))->AsString())
                                   .trimmed());
        EXPECT_EQ(id.value(0), S("Vandamme Lotte"));
        EXPECT_EQ(id.value(1), S("V"));
        EXPECT_EQ(id.value(2), S("Kerkstraat 12"));
        EXPECT_EQ(FPagina->ENaam->text(), g.Achternaam);
        EXPECT_EQ(FPagina->CBGeslacht->currentText(), g.Geslacht);
        EXPECT_EQ(FPagina->EStraat->text(), g.StraatUitKaart ? S("Kerkstraat") : straat);
        // The national number was the same on both sides.
        EXPECT_EQ(FPagina->ERijksregisterNr->text(), S("84091313541"));
    }
}

TEST_F(FravwocursistKaartTest, ASecondReadingReplacesTheJobsCardRow)
{
    Kaart(cLotte, "Belgian citizen card", "Eenhoek");
    FPagina->SBCardReader->click();
    EXPECT_EQ(KaartRijen(), 1);
    EXPECT_EQ(FKaartNummer, S(cLotte));
    Kaart(cLotteAnder, "Belgian citizen card", "Eenhoek");
    FPagina->SBCardReader->click();
    // The row of the first card has to be gone: with both rows present the count would be 2.
    EXPECT_EQ(KaartRijen(), 1);
    EXPECT_EQ(FKaartNummer, S(cLotteAnder));
    // A Belgian card still marks the document as taken from the card.
    EXPECT_EQ(FPagina->KaartVerblijfsdocument(), 0);
    // Code 0 also counts as taken from the card; only -1 means that the card gave no document.
    EXPECT_TRUE(FPagina->VerblijfsdocumentUitKaart());
}

TEST_F(FravwocursistKaartTest, ABirthPlaceOfSeveralSubMunicipalitiesAsksAndCancelLeavesItEmpty)
{
    Kaart(cLotte, "Belgian citizen card", "Kaartdorp");
    QString titel;
    // The first function starts the reading and the second handles the dialog that opens during
    // it. The result tells whether that dialog was shown.
    const bool keuze = Modaldialogs::WithModal<TSelectDeelgemeenteForm>(
        [&] { FPagina->SBCardReader->click(); },
        [&](TSelectDeelgemeenteForm& dialog) {
            titel = dialog.Titel();
            // The dialog lists the two municipalities of that name and not the third one that was
            // inserted.
            EXPECT_EQ(dialog.DS()->DataSet()->RecordCount(), 2);
            dialog.findChild<QPushButton*>(S("BAnnuleer"))->click();
        });
    EXPECT_TRUE(keuze);
    // The first message announces the choice and the second follows the cancel. The reading goes
    // on after it with an empty birth place.
    EXPECT_EQ(FDialogs.Texts(),
              (QStringList{S("Er zijn meerdere mogelijkheden voor de geboortegemeente.\r\nGelieve een keuze te maken a.u.b..\r\n"),
                           S("De geboortegemeente op de idcard, komt\r\nniet overeen met een gemeente in de databank.\r\n")}));
    EXPECT_EQ(FPagina->SCGebGemeente->GetLookupID(), -1);
    EXPECT_EQ(FPagina->SCGebPostcode->GetLookupID(), -1);
}

TEST_F(FravwocursistKaartTest, AForeignNationalityIsWarnedAndThePictureIsAPrivateFile)
{
    Kaart(cLotte, "Foreigner card type B", "Eenhoek", "Nederlander", true);
    FPagina->SBCardReader->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Opgelet, deze persoon heeft geen Belgische nationaliteit,\r\n"
                                              "gelieve dit na te kijken!\r\nNationaliteit op id-kaart: Nederlander.")});
    const QString foto = FPagina->FotoBestand();
    // An empty path would make the checks of the file below meaningless, so the test stops here.
    ASSERT_FALSE(foto.isEmpty());
    EXPECT_TRUE(foto.endsWith(S(".jpg")));
    QFileInfo info(foto);
    EXPECT_TRUE(info.exists());
    // The file holds a portrait, so neither the group nor other users may have read permission.
    // The masked result must be empty.
    EXPECT_EQ(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    // The next participant removes it.
    FPagina->ResetData();
    // The static function asks the disk again. The info object above may have kept its earlier
    // answer and could still report the deleted file.
    EXPECT_FALSE(QFileInfo::exists(foto));
    EXPECT_TRUE(FPagina->FotoBestand().isEmpty());
}

} // namespace

namespace {

// The unique-person register, answered by a job-415 handler of the test.
class FravwocursistUniekPersoonTest : public FravwocursistKaartTest
{
protected:
    // The handler for job 415 is registered after the base SetUp has registered those of the
    // wizard, so it takes the place of the built-in one.
    void SetUp() override
    {
        FravwocursistKaartTest::SetUp();
        TServerJobHandler uniek;
        uniek.RightsKey = S("*");
        // Runs when the page asks the register. It notes the request and answers with one row
        // whose memo is FAntwoord at that moment, so a test has to set the answer before it starts
        // the search.
        uniek.Execute = [this](TEmbeddedSession& session, int jobID, const QVariant& data) -> TJobResult {
            for (const QVariant& v : data.toList())
                FRegisterData << v.toString();
            session.InsertJobRow(415, jobID, 0, {{S("J_MEMO"), FAntwoord}});
            return TJobResult{};
        };
        // Only counts the cleaning calls, which shows how often the page tidies up around one
        // request.
        uniek.Clean = [this](TEmbeddedSession&, int, const QVariant&) { ++FGekuist; };
        FServer.Server().RegisterJobHandler(415, uniek);
        FPagina->ISIDLiveCall = 7701;
        FPagina->DatabaseName = S("demo");
    }

    QString FAntwoord;
    QStringList FRegisterData;
    int FGekuist = 0;
};

TEST_F(FravwocursistUniekPersoonTest, TheAnswerAddsAMissingForeignBirthPlaceAndMatchesABelgianPostCode)
{
    // The answer is a text of name=value pairs separated by "@". The code of the birth
    // municipality is empty, so the page has to work with its description. The municipality name
    // of the address matches nothing on purpose, which leaves post code 9992 as the way to find
    // it.
    FAntwoord = S("Naam=VAN DEN BROECK@Voornaam=SARA LIEN@AdresStraat=OUDE KERKSTRAAT@AdresHuisnummer=12@"
                  "AdresBusnummer=3@Verblijfsstatusaantonen=+@NationaliteitNIS=00129@GeboortelandNIS=00129@"
                  "GeboortegemeenteOmschrijving=Zandvoort@GeboorteGemeenteNis=@GeboortelandOmschrijving=Nederland@"
                  "AdresLandNIS=00150@AdresPostcode=9992@AdresGemeenteOmschrijving=Een naam die niet past@"
                  "AdresGemeenteNIS=@AdresLandOmschrijving=Belgie");
    // A valid number alone is enough to search, so the names on the page can only come from the
    // register.
    Typ(FPagina->ERijksregisterNr, S(cLotte));
    FDialogs.ExpectQuestion(mrYes, S("Er werd geen cursist met deze gegevens gevonden"));
    FPagina->BSearch->click();
    ASSERT_TRUE(FPagina->CursistIdentified());
    // The request carries the database name and live-call id set in SetUp, with the typed number
    // between them.
    EXPECT_EQ(FRegisterData, (QStringList{S("demo"), S(cLotte), S("7701"), S("true")}));
    // Cleaned before and after.
    EXPECT_EQ(FGekuist, 2);
    // The register answers in capitals; the page turns them into names with a capital at the start
    // of each word.
    EXPECT_EQ(FPagina->ENaam->text(), S("Van Den Broeck"));
    EXPECT_EQ(FPagina->EVoornaam->text(), S("Sara Lien"));
    EXPECT_EQ(FPagina->EStraat->text(), S("Oude Kerkstraat"));
    EXPECT_EQ(FPagina->ENr->text(), S("12"));
    EXPECT_EQ(FPagina->EBus->text(), S("3"));
    // Zandvoort was added to the Netherlands (job 245) and chosen.
    QSqlQuery q = FServer.Session()->Exec(
        S("SELECT GM_ID, GM_LAND_FK FROM GEMEENTE WHERE GM_DEELGEMEENTE = 'Zandvoort'"));
    ASSERT_TRUE(q.next());
    // The new municipality hangs under country 2, found through the country code and description
    // in the answer.
    EXPECT_EQ(q.value(1).toInt(), 2);
    EXPECT_EQ(FPagina->SCGebGemeente->GetLookupID(), q.value(0).toLongLong());
    EXPECT_EQ(FPagina->SCGebPostcode->GetLookupID(), q.value(0).toLongLong());
    // The Belgian address by its post code alone.
    EXPECT_EQ(FPagina->SCAdresGemeente->GetLookupID(), 977003);
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Er werd geen cursist met deze gegevens gevonden in de databank.\r\n"
                                              "Wenst U de cursist als nieuwe cursist in te voegen ?")});
    // Check 5: the centre has to show the legal residence (a message only).
    FDialogs.Clear();
    // Gender and enrolment date are filled in so that the check gets as far as the message about
    // the residence.
    FPagina->CBGeslacht->setCurrentIndex(1);
    FPagina->DEInschrijfdatum->SetDate(QDate(2026, 3, 2));
    // An exception here would fail the test, so passing this line shows that the residence remark
    // does not stop Next.
    FPagina->CheckData();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Het resultaat van de raadpleeg uniek persoon heeft aangegeven dat\r\n"
                                              "het wettig verblijf aan te tonen is door het centrum.")});
}

TEST_F(FravwocursistUniekPersoonTest, TheEmbeddedServerSaysTheRegisterIsNotAvailable)
{
    // Registering the jobs again puts the built-in handler for job 415 back in place of the one
    // from SetUp.
    Vwoinschrijfwizardjobs::RegisterVwoinschrijfwizardJobs(FServer.Server());
    Typ(FPagina->ERijksregisterNr, S(cLotte));
    FDialogs.ExpectQuestion(mrYes, S("Er werd geen cursist met deze gegevens gevonden"));
    FPagina->BSearch->click();
    // The question whether to add the person is one dialog and the message about the register is
    // the other. The count is checked first because the text is read from the last of them.
    ASSERT_EQ(FDialogs.Count(), 2);
    EXPECT_EQ(FDialogs.Last().Text,
              S("De raadpleging uniek persoon van Davinci is niet beschikbaar op de ingebouwde server"));
}

} // namespace
